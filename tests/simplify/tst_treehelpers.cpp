// Node predicates, sign helpers and tree helpers of the rules: free factors, constants, complex
// forms, brackets, numbers, log domains.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/NodePath.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

// Checks the helpers that simplification rules use to judge, sign, wrap, unwrap and replace nodes
// of an expression tree. Trees are written as text such as +Plus(+Value 2, +Literal x), handed to
// one helper, and judged by its result or by the tree written back to text. Most checks come in
// pairs: a _data slot fills a table, and Qt Test runs the slot of the same name once per row.
// Helpers that reshape a tree mostly work on a TreeText::Line, whose links are checked as well.
// StepPurpose is made known to the meta-type system so that a table column can carry it.
Q_DECLARE_METATYPE(StepPurpose)

class TreeHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void decimalFractionTexts_data();
    void decimalFractionTexts();
    void freeFactor_data();
    void freeFactor();
    void nonConstant_data();
    void nonConstant();
    void complexSum_data();
    void complexSum();
    void stripImaginaryUnit_data();
    void stripImaginaryUnit();
    void zeroKeepsItsSignAndIsZeroWithEither();
    void powerOfLog_data();
    void powerOfLog();

    void normalize_data();
    void normalize();
    void wrappedSumInSumHandsItsSignToTheBracket();
    void unwrapAndSwap();
    void detachCloneLeavesOneUnlinkedCopy();
    void clearDoneFlagsStopsAtKeptNodes();

    void replaceWithNumber_data();
    void replaceWithNumber();
    void simplifyDetachedLeavesTheTree();

    void logDomain_data();
    void logDomain();
};

// Qt Test calls this before each test function and, for a table, before each row, so both settings
// are true again whatever ran earlier. They live outside the test object and would otherwise carry
// over from one test to the next.
void TreeHelpersTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

// The path gives child indexes from the root, parted by slashes: "0/0" in the second row goes to
// the numerator and then to its first factor, the 2.
void TreeHelpersTest::freeFactor_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<StepPurpose>("purpose");
    QTest::addColumn<bool>("free");

    QTest::newRow("numerator") << "+Dive(+Value 2, +Literal x)"
                               << "0" << StepPurpose::Simplify << false;
    // The same product standing alone has a free 2 (row "factor of a product"). Here the product
    // is itself a numerator, so looking at the direct parent is not enough; the position further
    // up counts too.
    QTest::newRow("factor of a numerator") << "+Dive(+Multiply(+Value 2, +Literal x), +Literal y)"
                                           << "0/0" << StepPurpose::Simplify << false;
    QTest::newRow("base of a power") << "+Power(+Value 2, +Literal x)"
                                     << "0" << StepPurpose::Simplify << false;
    QTest::newRow("radicand") << "+Root(+Value 2, +Value 2)"
                              << "0" << StepPurpose::Simplify << false;
    QTest::newRow("term of a sum") << "+Plus(+Value 2, +Literal x)"
                                   << "0" << StepPurpose::Simplify << true;
    QTest::newRow("factor of a product") << "+Multiply(+Value 2, +Literal x)"
                                         << "0" << StepPurpose::Simplify << true;
    // Tree and path repeat the row "term of a sum", so the purpose alone turns the answer from
    // true to false.
    QTest::newRow("held back by the purpose") << "+Plus(+Value 2, +Literal x)"
                                              << "0" << StepPurpose::NumbersApart << false;
    // clang-format on
}

void TreeHelpersTest::freeFactor()
{
    QFETCH(QString, tree);
    QFETCH(QString, path);
    QFETCH(StepPurpose, purpose);
    QFETCH(bool, free);
    ScratchTree t(tree);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    // The helper reads the purpose from the context, so it has to be set before the call.
    context.purpose = purpose;
    QCOMPARE(IsFreeFactor(&context, NodePath::Below(t.node, path)), free);
}

void TreeHelpersTest::nonConstant_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("nonConstant");

    QTest::newRow("pi") << "+Multiply(+Value 2, +Literal pi)" << false;
    QTest::newRow("e") << "+Literal exp" << false;
    // These symbols are Literal nodes just as x is, so the node type alone cannot decide; the name
    // has to be looked at.
    QTest::newRow("set symbols") << "+Plus(+Literal belongsto, +Literal real, +Literal null)" << false;
    QTest::newRow("variable") << "+Plus(+Value 2, +Literal x)" << true;
    // The imaginary unit counts as non-constant although it is a fixed number, unlike pi and e
    // above. A caller that wants only variables cannot rely on this predicate alone.
    QTest::newRow("imaginary unit") << "+Multiply(+Value 2, +Literal img)" << true;
    QTest::newRow("numbers") << "+Dive(+Value 2, +Value 3)" << false;
    // clang-format on
}

void TreeHelpersTest::nonConstant()
{
    QFETCH(QString, tree);
    QFETCH(bool, nonConstant);
    ScratchTree t(tree);
    QCOMPARE(ContainsNonConstant(t.node), nonConstant);
}

// The accepted form is strict: two terms, the real one first and the imaginary one second. So 2 +
// 3i passes, while i + 2 fails on order alone and 2 + i + i fails on its number of terms.
void TreeHelpersTest::complexSum_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("complex");

    QTest::newRow("real part first") << "+Plus(+Value 2, +Multiply(+Value 3, +Literal img))" << true;
    QTest::newRow("imaginary term first") << "+Plus(+Literal img, +Value 2)" << false;
    QTest::newRow("no imaginary part") << "+Plus(+Value 2, +Literal x)" << false;
    QTest::newRow("three terms") << "+Plus(+Value 2, +Literal img, +Literal img)" << false;
    // clang-format on
}

void TreeHelpersTest::complexSum()
{
    QFETCH(QString, tree);
    QFETCH(bool, complex);
    ScratchTree t(tree);
    QCOMPARE(IsComplexSum(t.node), complex);
}

void TreeHelpersTest::stripImaginaryUnit_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("stripped");

    // Taking i out leaves a product of one factor. The helper does not collapse it, so a caller
    // has to expect +Multiply(+Value 3) rather than a bare 3.
    QTest::newRow("i last") << "+Multiply(+Value 3, +Literal img)" << "+Multiply(+Value 3)";
    // Regression: the last factor went whatever it was, so i·√3 lost its √3.
    QTest::newRow("regression: i first")
        << "+Multiply(+Literal img, +Root(+Value 3, +Value 2))"
        << "+Multiply(+Root(+Value 3, +Value 2))";
    // The minus sits on the factor that disappears, so it has to move to the product: 2·(-i)·x is
    // -(2·x)·i, and B is -(2·x). Without the move the term would change its sign.
    QTest::newRow("regression: i between, with a minus")
        << "+Multiply(+Value 2, -Literal img, +Literal x)" << "-Multiply(+Value 2, +Literal x)";
    // With no other factor to leave behind, the node becomes the number 1, since i = 1·i.
    QTest::newRow("i alone") << "+Literal img" << "+Value 1";
    QTest::newRow("regression: -i alone keeps its minus") << "-Literal img" << "-Value 1";
    // clang-format on
}

// The term B·i gives B, with every sign of the term kept.
void TreeHelpersTest::stripImaginaryUnit()
{
    QFETCH(QString, tree);
    QFETCH(QString, stripped);
    ScratchTree t(tree);
    // The helper works on a copy that is not part of the scratch tree, so the copy is deleted by
    // hand at the end.
    Node_Object *term = DetachedCopy(t.node);
    StripImaginaryUnit(term);
    QCOMPARE(TreeText::Write(term), stripped);
    Node_Object::DeleteSubtree(term);
}

// Signs stand beside the number, which makes +0 and -0 different nodes of equal value. Flipping
// skips the zero: -0, +3, -x becomes -0, -3, +x. IsZero has to accept the zero with its minus.
void TreeHelpersTest::zeroKeepsItsSignAndIsZeroWithEither()
{
    ScratchTree t(QStringLiteral("+Plus(-Value 0, +Value 3, -Literal x)"));
    FlipChildSigns(t.node);
    QCOMPARE(TreeText::Write(t.node), QStringLiteral("+Plus(-Value 0, -Value 3, +Literal x)"));
    QVERIFY(IsZero(t.node->firstChild));
    QVERIFY(!IsZero(t.node->ChildAt(1)));
    // The number in the node is 3 and its sign is apart; SignedValue joins them to -3. This holds
    // only after the flip above, as the tree started with +3.
    QCOMPARE(SignedValue(t.node->ChildAt(1)), -3.0);
    // A bare literal carries no number, so its coefficient is 1 with the sign of the term: 1 for
    // +x after the flip, where -x before it would stand for -1.
    QCOMPARE(TermSignedCoefficient(t.node->lastChild), 1.0);
}

// The base may be the logarithm itself or a bracket around it; both count. The logarithm has to be
// the base of a power, so one standing alone is refused.
void TreeHelpersTest::powerOfLog_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("powerOfLog");

    QTest::newRow("bracketed logarithm squared")
        << "+Power(+Parenthesis(+Log log(+Literal x, +Value 10)), +Value 2)" << true;
    QTest::newRow("logarithm squared") << "+Power(+Log log(+Literal x, +Value 10), +Value 2)"
                                       << true;
    QTest::newRow("power of a variable") << "+Power(+Literal x, +Value 2)" << false;
    QTest::newRow("logarithm alone") << "+Log log(+Literal x, +Value 10)" << false;
    // clang-format on
}

void TreeHelpersTest::powerOfLog()
{
    QFETCH(QString, tree);
    QFETCH(bool, powerOfLog);
    ScratchTree t(tree);
    QCOMPARE(IsPowerOfLog(t.node), powerOfLog);
    // The predicate has to look through the bracket without removing it, so the tree must still
    // read as it did before the call.
    QCOMPARE(TreeText::Write(t.node), tree);
}

// Brackets are added where the written form would otherwise be misread: around function arguments,
// around sums used as a factor or base, and around a negative later factor or base. In the last
// two cases the minus stays inside the bracket, so (-x)^2 does not turn into -(x^2).
void TreeHelpersTest::normalize_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("function argument")
        << "+Plus(+Trig sin(+Literal x), +Value 2)"
        << "+Plus(+Trig sin(+Parenthesis(+Literal x)), +Value 2)";
    // Only the first child, the argument, is bracketed; the second child, the base 10, stays bare.
    QTest::newRow("logarithm argument")
        << "+Log log(+Literal x, +Value 10)"
        << "+Log log(+Parenthesis(+Literal x), +Value 10)";
    QTest::newRow("negative factor") << "+Multiply(+Value 3, -Value 2)"
                                     << "+Multiply(+Value 3, +Parenthesis(-Value 2))";
    QTest::newRow("sum in a product")
        << "+Multiply(+Value 2, +Plus(+Literal x, +Value 1))"
        << "+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 1)))";
    QTest::newRow("sum as a base")
        << "+Power(+Plus(+Literal x, +Value 1), +Value 2)"
        << "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 2)";
    QTest::newRow("negative base") << "+Power(-Literal x, +Value 2)"
                                   << "+Power(+Parenthesis(-Literal x), +Value 2)";
    // The comma literal among the factors makes this product a list. Its -2 is an entry and not a
    // factor, so it gets no bracket, unlike the -2 in the row "negative factor".
    QTest::newRow("number list keeps its negative entries")
        << "+Multiply(+Value 1, +Literal comma, -Value 2)"
        << "+Multiply(+Value 1, +Literal comma, -Value 2)";
    QTest::newRow("nothing needed") << "+Plus(+Literal x, -Value 2)" << "+Plus(+Literal x, -Value 2)";
    // clang-format on
}

void TreeHelpersTest::normalize()
{
    QFETCH(QString, tree);
    QFETCH(QString, normalized);
    auto line = TreeText::Line(tree);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    NormalizeTree(&context, line->root);
    QCOMPARE(TreeText::Write(line->root), normalized);
    // Putting a bracket in place changes parent and sibling links, so these are checked besides
    // the text.
    QVERIFY2(TreeText::LinkErrors(line->root).isEmpty(),
             qPrintable(TreeText::LinkErrors(line->root)));
}

// The minus belongs to the whole sum and moves out to the new bracket, while the sum inside
// becomes positive: -(x + 1) keeps its value. A minus left on both would cancel itself.
void TreeHelpersTest::wrappedSumInSumHandsItsSignToTheBracket()
{
    auto line = TreeText::Line(QStringLiteral("+Plus(+Literal a, -Plus(+Literal x, +Value 1))"));
    Node_Object *sum = line->root->lastChild;
    WrapInParentheses(sum);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Plus(+Literal a, -Parenthesis(+Plus(+Literal x, +Value 1)))"));
    // After the call the caller's pointer stands for the bracket, the node now in the sum's old
    // place, so work that goes on from it starts at the outer node.
    QCOMPARE(sum, line->root->lastChild);
}

void TreeHelpersTest::unwrapAndSwap()
{
    auto line = TreeText::Line(
        QStringLiteral("+Plus(+Literal a, +Parenthesis(+Literal x, +Literal y), +Literal b)"));
    // The bracket's two children take its place in order, and the result is the node after them,
    // here b. A loop over the siblings can go on from there without meeting x and y again.
    Node_Object *following = UnwrapNode(line->root->ChildAt(1));
    QCOMPARE(following, line->root->lastChild);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Plus(+Literal a, +Literal x, +Literal y, +Literal b)"));
    QVERIFY(TreeText::LinkErrors(line->root).isEmpty());

    auto relation = TreeText::Line(QStringLiteral("+Equal(+Literal x, +Value 1)"));
    SwapSides(relation->root);
    QCOMPARE(TreeText::Write(relation->root), QStringLiteral("+Equal(+Value 1, +Literal x)"));
    QVERIFY(TreeText::LinkErrors(relation->root).isEmpty());
}

// The middle term is copied because it has a parent and a sibling on either side, so all three
// pointers are set on the original and have to be null on the copy.
void TreeHelpersTest::detachCloneLeavesOneUnlinkedCopy()
{
    ScratchTree t(QStringLiteral("+Plus(+Literal a, +Value 2, +Literal b)"));
    Node_Object *copy = t.node->ChildAt(1)->Clone(true);
    DetachClone(copy, true);
    QVERIFY(!copy->parent && !copy->next && !copy->previous);
    QCOMPARE(TreeText::Write(copy), QStringLiteral("+Value 2"));
    // Nothing links to the copy any more, so it is deleted on its own, apart from the scratch
    // tree.
    Node_Object::DeleteSubtree(copy);
}

void TreeHelpersTest::clearDoneFlagsStopsAtKeptNodes()
{
    ScratchTree t(QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Literal y)"));
    // The list names all five nodes of the tree, so a flag found cleared later was cleared by one
    // of the two calls below.
    for (Node_Object *node : {t.node, t.node->firstChild, t.node->firstChild->firstChild,
                              t.node->firstChild->lastChild, t.node->lastChild})
        node->done = true;
    // Keep on the product shields the product and what lies under it: at the end both it and its
    // factor 2 are still done.
    t.node->firstChild->mark = NodeMark::Keep;
    // This call clears the root sum but leaves the leaf y done. The wider ClearDoneFlags below
    // clears y too, and still stops at the kept product.
    ClearInnerDoneFlags(t.node);
    QVERIFY(!t.node->done);
    QVERIFY(t.node->lastChild->done);
    ClearDoneFlags(t.node);
    QVERIFY(!t.node->lastChild->done);
    QVERIFY(t.node->firstChild->done);
    QVERIFY(t.node->firstChild->firstChild->done);
}

void TreeHelpersTest::replaceWithNumber_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("withSign");
    QTest::addColumn<QString>("result");

    QTest::newRow("zero on a negative node") << 0.0 << false << "+Plus(+Literal a, +Value 0)";
    QTest::newRow("keeps the node's sign") << 4.0 << false << "+Plus(+Literal a, -Value 4)";
    QTest::newRow("signed value folds in") << -4.0 << true << "+Plus(+Literal a, +Value 4)";
    QTest::newRow("signed positive value") << 2.5 << true << "+Plus(+Literal a, -Value 2.5)";
    // clang-format on
}

void TreeHelpersTest::replaceWithNumber()
{
    QFETCH(double, value);
    QFETCH(bool, withSign);
    QFETCH(QString, result);
    auto line =
        TreeText::Line(QStringLiteral("+Plus(+Literal a, -Multiply(+Value 2, +Literal x))"));
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    Node_Object *product = line->root->lastChild;
    Node_Object *number = withSign ? ReplaceWithSignedNumber(product, &context, value)
                                   : ReplaceWithNumber(product, &context, value);
    // The helper itself marks the change on the context, so its caller need not do so.
    QVERIFY(context.changed);
    // The returned node is the one now standing in the product's place; later work should go on
    // from it and not from the pointer that was passed in.
    QCOMPARE(number, line->root->lastChild);
    QCOMPARE(TreeText::Write(line->root), result);
    QVERIFY(TreeText::LinkErrors(line->root).isEmpty());
}

// Both trees are x plus a number. With 0.5 the attempt is refused and must leave no trace, neither
// in the tree nor as an explanation on its line; with 2 it succeeds.
void TreeHelpersTest::simplifyDetachedLeavesTheTree()
{
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    auto decimal = TreeText::Line(QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
    QVERIFY(!SimplifyDetached(&context, decimal->root));
    QCOMPARE(TreeText::Write(decimal->root), QStringLiteral("+Plus(+Literal x, +Value 0.5)"));
    QVERIFY(decimal->explanations.empty());
    auto plain = TreeText::Line(QStringLiteral("+Plus(+Literal x, +Value 2)"));
    QVERIFY(SimplifyDetached(&context, plain->root));
}

// Children are argument, then base. Argument 0 or below gives message 47, base 0 or below gives
// 48, and base 1 gives 49. A message of -1 stands for no message at all.
void TreeHelpersTest::logDomain_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("message");

    QTest::newRow("log base 2 of 8") << "+Log log(+Value 8, +Value 2)" << true << -1;
    // The value of x is not known, so the check cannot refuse it and lets it pass.
    QTest::newRow("variable argument") << "+Log log(+Literal x, +Value 2)" << true << -1;
    QTest::newRow("argument 0") << "+Log log(+Value 0, +Value 2)" << false << 47;
    QTest::newRow("negative argument") << "+Log log(-Value 3, +Value 2)" << false << 47;
    QTest::newRow("negative base") << "+Log log(+Value 8, -Value 2)" << false << 48;
    // log base 0 never evaluates; it was let through before.
    QTest::newRow("logBaseZeroIsRefused") << "+Log log(+Value 5, +Value 0)" << false << 48;
    // Base 1 is positive and so passes the sign check, yet ln 1 = 0 leaves no quotient ln 5 / ln
    // 1; it has a message of its own.
    QTest::newRow("base 1") << "+Log log(+Value 5, +Value 1)" << false << 49;
    // clang-format on
}

void TreeHelpersTest::logDomain()
{
    QFETCH(QString, tree);
    QFETCH(bool, valid);
    QFETCH(int, message);
    ScratchTree t(tree);
    FakePage page;
    // The recorder has to exist before the check runs, since it collects the boxes shown during
    // the call.
    TestSupport::MessageBoxRecorder boxes;
    StepContext context(page.data, false, false, &RunStepPass);
    QCOMPARE(CheckLogDomain(t.node, &context), valid);
    // Comparing whole lists also pins the count: a refusal shows exactly one box, and a valid
    // logarithm shows none.
    QCOMPARE(boxes.texts(), message < 0 ? QStringList{} : QStringList{MessageText(message)});
}

void TreeHelpersTest::decimalFractionTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    // The numerator is the text without its point, leading zero included, and the denominator is 1
    // with a zero for each decimal place: 0.25 has two places and gives 025 over 100.
    QTest::newRow("places") << "0.25" << true << "025" << "100";
    QTest::newRow("whole") << "5" << false << QString() << QString();
    // The point alone makes the text a decimal. With no places after it the denominator stays 1,
    // so the value is 5/1.
    QTest::newRow("point only") << "5." << true << "5" << "1";
    // Moving the point through an exponent would multiply the value by ten.
    QTest::newRow("exponent") << "1.5e+21" << false << QString() << QString();
    QTest::newRow("capital exponent") << "1.5E308" << false << QString() << QString();
    // clang-format on
}

void TreeHelpersTest::decimalFractionTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, decimal);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QString top;
    QString bottom;
    QCOMPARE(DecimalFractionTexts(text, top, bottom), decimal);
    // Both output texts count only when the call returns true; after a refusal the test expects
    // nothing of them.
    if (decimal) {
        QCOMPARE(top, numerator);
        QCOMPARE(bottom, denominator);
    }
}

QTEST_MAIN(TreeHelpersTest)
#include "tst_treehelpers.moc"
