// Leaves, brackets, mixed numbers, numeric evaluation and products: each problem stepped to its
// end, every step an equality.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/ProductRules.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "support/CommandRun.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchTree.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

// Drives the simplifier's number and product rules through problems whose outcome is known
// beforehand. A table slot ending in _data fills rows that Qt Test hands one by one to the slot of
// the same name, so column names and QFETCH names must agree. Table problems are stepped by
// StepHarness until nothing more happens, and then the last line, the recorded rules and the
// faults are checked. Refusals are checked twice, as a message pending in the problem and as the
// message a user gets from Simplify all. The remaining slots look at one step, or call a rule or
// tree builder directly where the harness would hide the detail.
class NumberRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void steps_data();
    void steps();
    void refusals_data();
    void refusals();
    void refusalsReachTheUserThroughSimplifyAll_data();
    void refusalsReachTheUserThroughSimplifyAll();

    void zeroFactorIsExplainedAsZeroTimesA();
    void unitFactorsAreCounted();
    void mixedNumberIsShownOnlyAtVisibilityAll();
    void overflowMessageIsPostedOncePerProblem();
    void integerArithmeticLeavesTooLargeProductAlone();
    void removedFactorUnderTheCursorLeavesNoStaleCursor();
    void scientificNumberTree_data();
    void scientificNumberTree();
};

// Qt Test calls this before each test function and again before each data row, so a row starts
// with both entries true whatever ran before it.
void NumberRulesTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

// problem (typed, or in tree text with form Tree), the arithmetic, the last
// line in tree text, and a rule that must have recorded one of the steps.
void NumberRulesTest::steps_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // The enum travels as an int, because an enum column would first need a metatype declaration;
    // steps() casts it back to StepHarness::Form.
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("real");
    // An empty result means that no step at all may be taken.
    QTest::addColumn<QString>("result");
    // An empty rule skips the check of the recorded rules, which suits rows where only the last
    // line matters.
    QTest::addColumn<QString>("rule");

    const int typed = StepHarness::Typed;
    const int tree = StepHarness::Tree;
    // The numbers give 2 + 3 = 5, and the sum is expected behind x although both numbers were
    // typed before it.
    QTest::newRow("numbers of a sum added, after the other terms")
        << "2 + 3 + x" << typed << false << ParsedText("x + 5") << "CombineLikeTerms";
    QTest::newRow("zero factor") << "3*0*x" << typed << false << ParsedText("0")
                                 << "RemoveUnitFactors";
    QTest::newRow("unit factor") << "2*1*x" << typed << false << ParsedText("2*x")
                                 << "RemoveUnitFactors";
    QTest::newRow("numbers of a product multiplied")
        << "x + 2*3*y" << typed << false << ParsedText("x + 6*y") << "MultiplyNumericFactors";
    QTest::newRow("two fractions multiplied")
        << "(a/b)*(c/d)" << typed << false
        << "+Dive(+Multiply(+Literal a, +Literal c), +Multiply(+Literal b, +Literal d))"
        << "MultiplyFractions";
    QTest::newRow("a factor times a fraction")
        << "2*(a/b)" << typed << false << "+Dive(+Multiply(+Value 2, +Literal a), +Literal b)"
        << "MultiplyFractions";
    // The minus of -3 ends on the product itself and 2·3 is folded to 6, so the sign is carried by
    // the Multiply node and not by a factor.
    QTest::newRow("negative factors give their signs to the term")
        << "2*(-3)*x" << typed << false << "-Multiply(+Value 6, +Literal x)"
        << "RemoveProductParentheses";
    // Two and one third is (2·3 + 1)/3 = 7/3. Tree text is used to state the Mixed node directly.
    QTest::newRow("mixed number") << "+Mixed(+Value 2, +Dive(+Value 1, +Value 3))" << tree
                                  << false << "+Dive(+Value 7, +Value 3)"
                                  << "MixedNumber";
    QTest::newRow("absolute value of a number") << "+Abs(-Value 3)" << tree << false
                                                << "+Value 3" << "AbsoluteValueOfNumber";
    QTest::newRow("bracketed number in a sum loses its bracket")
        << "+Plus(+Literal x, +Parenthesis(-Value 3))" << tree << false
        << "+Plus(+Literal x, -Value 3)" << "RemoveParentheses";
    // The squares under the root are evaluated and added in later steps.
    QTest::newRow("modulus of a complex number")
        << "+Abs(+Plus(+Value 3, +Multiply(+Value 4, +Literal img)))" << tree << false
        << "+Value 5" << "ComplexModulus";
    QTest::newRow("bracketed exponent loses its bracket")
        << "+Power(+Literal x, +Parenthesis(+Plus(+Literal y, +Value 1)))" << tree << false
        << "+Power(+Literal x, +Plus(+Literal y, +Value 1))" << QString();
    // Both roots have index 2, so √2·√3 becomes one root over 2·3 = 6.
    QTest::newRow("radicals of one index combined")
        << "+Multiply(+Root(+Value 2, +Value 2), +Root(+Value 3, +Value 2))" << tree << false
        << "+Root/hidden(+Value 6, +Value 2)" << "CombineRadicalFactors";
    // Joined under one root, √(x·x) would lose the sign x has where √x is real.
    QTest::newRow("equal square roots gathered as a square")
        << "+Multiply(+Root(+Literal x, +Value 2), +Root(+Literal x, +Value 2))" << tree << false
        << "+Literal x" << "GatherEqualRadicals";
    // Three factors are needed for index 3: the cube of the cube root of 5 is 5.
    QTest::newRow("three equal cube roots gathered as a cube")
        << "+Multiply(+Root(+Value 5, +Value 3), +Root(+Value 5, +Value 3), +Root(+Value 5, +Value 3))"
        << tree << false << "+Value 5" << "GatherEqualRadicals";
    // An even exponent makes the bars needless, since |x|^2 = x^2; the bracket around them has to
    // go as well.
    QTest::newRow("an even power of bars in a bracket")
        << "+Plus(+Power(+Parenthesis(+Abs(+Literal x)), +Value 2), +Literal y)" << tree << false
        << "+Plus(+Power(+Literal x, +Value 2), +Literal y)" << "EvenPowerOfAbsoluteValue";
    // Indexes 2 and 3 do not fit under one root, so each radical is written as a power:
    // 2^(1/2)·3^(1/3).
    QTest::newRow("radicals of different indexes as powers")
        << "+Multiply(+Root(+Value 2, +Value 2), +Root(+Value 3, +Value 3))" << tree << false
        << "+Multiply(+Power(+Value 2, +Dive(+Value 1, +Value 2)), +Power(+Value 3, +Dive(+Value 1, +Value 3)))"
        << "CombineRadicalFactors";
    // Real arithmetic turns a lone e into 2.71828183, as a later row shows. Inside ln that would
    // spoil the exact answer 1, so the logarithm has to be recognised while e is still a letter.
    QTest::newRow("ln(e) keeps its e in Real arithmetic")
        << "+Log ln(+Parenthesis(+Literal exp), +Literal exp)" << tree << true << "+Value 1"
        << "LogOfBase";
    // In binary floating point 0.1 + 0.2 - 0.3 leaves about 5.6e-17. The row demands a plain 0, so
    // that remainder must not reach the line.
    QTest::newRow("decimal sum evaluates to 0")
        << "0.1 + 0.2 - 0.3" << typed << true << "+Value 0" << "EvaluateSum";
    // 2^40 = 1099511627776, which is 1.09951163·10^12 at nine significant digits. The result is a
    // tree of mantissa and power, not one Value node.
    QTest::newRow("large power as a product tree")
        << "2^40" << typed << true
        << "+Multiply(+Value 1.09951163, +Power(+Value 10, +Value 12))" << "EvaluatePower";
    // The empty result demands that 10^12 is left as it stands; it already has the shape in which
    // large values are written.
    QTest::newRow("power of ten stays a power") << "10^12" << typed << true << QString() << QString();
    QTest::newRow("decimal quotient") << "3/4" << typed << true << "+Value 0.75"
                                      << "EvaluateQuotient";
    // An odd index allows a negative radicand: (-2)^3 = -8. The square root of -4 is among the
    // refusals instead.
    QTest::newRow("cube root of a negative number")
        << "+Root(-Value 8, +Value 3)" << tree << true << "-Value 2" << "EvaluateRoot";
    // The expected digits show the order of rounding: π goes in as 3.14159265 and is then doubled
    // to 6.2831853. Doubling the full π first and rounding to nine digits would give 6.28318531.
    QTest::newRow("pi in Real arithmetic") << "+Multiply(+Value 2, +Literal pi)" << tree << true
                                           << "+Value 6.2831853" << "ConstantPi";
    QTest::newRow("e in Real arithmetic") << "+Literal exp" << tree << true
                                          << "+Value 2.71828183" << "ConstantE";
    // The same tree as in the Real row above, but without Real arithmetic no step may touch it.
    QTest::newRow("pi stays a letter in Integer arithmetic")
        << "+Multiply(+Value 2, +Literal pi)" << tree << false << QString() << QString();
    // The run of numbers becomes mantissa·10^e and x stays beside it.
    QTest::newRow("large product keeps its other factors")
        << "100000*100000*x" << typed << true
        << "+Multiply(+Power(+Value 10, +Value 10), +Literal x)" << "MultiplyNumericFactors";
    // 300000·400000 = 1.2·10^11. Mantissa, power and x become factors of one product, and the
    // minus moves to that product.
    QTest::newRow("large negative product keeps its other factors")
        << "-300000*400000*x" << typed << true
        << "-Multiply(+Value 1.2, +Power(+Value 10, +Value 11), +Literal x)"
        << "MultiplyNumericFactors";
    // clang-format on
}

// Runs one row to its end. With a result given, the last line must equal it and the named rule
// must appear among the rules of the steps, not necessarily in the last one: for the modulus of 3
// + 4i the root is still evaluated after ComplexModulus. Faults are checked for rows without steps
// too.
void NumberRulesTest::steps()
{
    QFETCH(QString, problem);
    QFETCH(int, form);
    QFETCH(bool, real);
    QFETCH(QString, result);
    QFETCH(QString, rule);

    StepHarness harness(problem, real, 2, StepHarness::Form(form));
    const QStringList lines = harness.Run();
    if (result.isEmpty()) {
        QCOMPARE(lines, QStringList{});
    } else {
        // A failed QVERIFY2 returns from the slot, which keeps the next line from calling last()
        // on an empty list.
        QVERIFY2(!lines.isEmpty(), "no step was taken");
        QCOMPARE(lines.last(), result);
        QVERIFY2(rule.isEmpty() || harness.AllRules().contains(rule),
                 qPrintable(harness.AllRules().join(' ')));
    }
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// Problems that stop with a message shown when no further step exists.
void NumberRulesTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // Message codes are stored as int to match the type that PendingMessage() is compared with.
    QTest::addColumn<int>("message");

    QTest::newRow("division by zero") << "5/0" << int(kDivisionByZero);
    QTest::newRow("zero to a negative power") << "0^(-2)" << int(kZeroToNonPositivePower);
    // A square root is refused with the same message as a negative base under a decimal exponent;
    // the next row asks for (-8)^0.5 in that form.
    QTest::newRow("square root of a negative number")
        << "+Root(-Value 4, +Value 2)" << int(kNegativeBaseDecimalExponent);
    QTest::newRow("negative base, decimal exponent")
        << "+Power(+Parenthesis(-Value 8), +Value 0.5)" << int(kNegativeBaseDecimalExponent);
    // clang-format on
}

// Runs each row in Real arithmetic and expects the walk to end with the row's message still
// pending in the problem. No message box is involved here; delivery to the user is tested
// separately.
void NumberRulesTest::refusals()
{
    QFETCH(QString, problem);
    QFETCH(int, message);

    // The leading plus tells the two notations apart: tree text in this table starts with the sign
    // of its root, typed problems start with a digit. A new row has to keep to that, or it is read
    // in the wrong notation.
    const bool tree = problem.startsWith(QLatin1Char('+'));
    StepHarness harness(problem, true, 2, tree ? StepHarness::Tree : StepHarness::Typed);
    // Taken before Run(), so that the starting line can still be compared afterwards.
    const QString before = harness.Line(0);
    harness.Run();
    QCOMPARE(harness.problem.PendingMessage(), message);
    // The refused part itself is left as it was.
    QVERIFY(harness.Line().contains(QStringLiteral("Value 0")) ||
            harness.Line().contains(QStringLiteral("Value 4")) ||
            harness.Line().contains(QStringLiteral("Value 8")) || harness.Line() == before);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// Most problems hide the refused part in a sum, a product or under a minus, so the message has to
// come up from inside the tree and not just from its root. In (8/2)/0 the numerator could be
// evaluated by itself, yet the division by zero must still be reported.
void NumberRulesTest::refusalsReachTheUserThroughSimplifyAll_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("real");
    QTest::addColumn<int>("message");
    QTest::newRow("5/0") << "5/0" << false << int(kDivisionByZero);
    QTest::newRow("5/0 in Real arithmetic") << "5/0" << true << int(kDivisionByZero);
    QTest::newRow("3+7/0 in Real arithmetic") << "3+7/0" << true << int(kDivisionByZero);
    QTest::newRow("2*(-4/0)") << "2*(-4/0)" << false << int(kDivisionByZero);
    QTest::newRow("x+5/0 in Real arithmetic") << "x+5/0" << true << int(kDivisionByZero);
    QTest::newRow("-6/0 in Real arithmetic") << "-6/0" << true << int(kDivisionByZero);
    QTest::newRow("(8/2)/0 in Real arithmetic") << "(8/2)/0" << true << int(kDivisionByZero);
    QTest::newRow("0^(-2)") << "0^(-2)" << false << int(kZeroToNonPositivePower);
    QTest::newRow("0^(-2) in Real arithmetic") << "0^(-2)" << true << int(kZeroToNonPositivePower);
    // clang-format on
}

// The rule that refuses hands its message to the walk; the user sees it
// when Simplify all ends, in either arithmetic.
void NumberRulesTest::refusalsReachTheUserThroughSimplifyAll()
{
    QFETCH(QString, problem);
    QFETCH(bool, real);
    QFETCH(int, message);
    CommandRun run(problem);
    // The arithmetic has to be chosen before SimplifyAll(), because the command runs to its end in
    // that one call.
    run.page.data->EditSettings().realArithmetic = real;
    run.SimplifyAll();
    // Comparing with a list of one message also fails when the same message is shown twice.
    QCOMPARE(run.Messages(), QStringList{MessageText(message)});
}

// Only one step is taken, so the rule list and the first text both describe the removal of the
// zero factor.
void NumberRulesTest::zeroFactorIsExplainedAsZeroTimesA()
{
    StepHarness harness(QStringLiteral("3*0*x"));
    QVERIFY(harness.Step());
    QCOMPARE(harness.Rules(1), QStringList{"RemoveUnitFactors"});
    const QString text = harness.AllTexts().first();
    QVERIFY2(text.contains(QStringLiteral("can be replaced by 0")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("explicitly")));
}

// All three 1s of 1*x*1*y*1 must go in a single step, with the text giving their number; one step
// per factor would leave a longer line after the first Step().
void NumberRulesTest::unitFactorsAreCounted()
{
    StepHarness harness(QStringLiteral("1*x*1*y*1"));
    QVERIFY(harness.Step());
    QCOMPARE(harness.Line(), ParsedText("x*y"));
    QVERIFY(harness.AllTexts().first().contains(QStringLiteral("applied three times")));
}

// Looks at the intermediate line that the table row for the same number does not compare: (2·3) +
// 1 over 3, still unevaluated. The harness gets 4 as its third argument here, and the step must
// carry that same level.
void NumberRulesTest::mixedNumberIsShownOnlyAtVisibilityAll()
{
    StepHarness harness(QStringLiteral("+Mixed(+Value 2, +Dive(+Value 1, +Value 3))"), false, 4,
                        StepHarness::Tree);
    QVERIFY(harness.Step());
    QCOMPARE(harness.Line(),
             QStringLiteral("+Dive(+Plus(+Parenthesis(+Multiply(+Value 2, +Value 3)), +Value 1), "
                            "+Value 3)"));
    QCOMPARE(harness.problem.LastLine()->stepLevel, 4);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void NumberRulesTest::overflowMessageIsPostedOncePerProblem()
{
    TestSupport::MessageBoxRecorder boxes;
    // Declared before the harness, so it is destroyed after it and the host pointer set below
    // stays valid for the harness's whole life.
    FakePage page;
    StepHarness harness(QStringLiteral("100000*100000*x + 100000*100000*y"));
    harness.problem.host = &page;
    harness.Run();
    // Both terms hold the product 100000·100000 = 10^10, so without suppression a second box would
    // be possible already in this first run.
    QCOMPARE(boxes.shown().size(), 1);
    QVERIFY(boxes.texts().first().contains(QStringLiteral("Numeric overflow")));
    QVERIFY(harness.problem.MessagesSuppressed());

    // The same overflow met again in later passes shows nothing more.
    ClearDoneFlags(harness.problem.LastLine()->root);
    harness.Run();
    // The recorder has been counting since the top of the test, so 1 here means that the second
    // run added no box.
    QCOMPARE(boxes.shown().size(), 1);
}

// The counterpart of the Real row that turns this product into 10^10·x: here no line may be
// written, and that must not count as a fault.
void NumberRulesTest::integerArithmeticLeavesTooLargeProductAlone()
{
    StepHarness harness(QStringLiteral("100000*100000*x"));
    QCOMPARE(harness.Run(), QStringList{});
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

namespace {

// Searches depth first by address. The node looked for is compared but never dereferenced, so even
// a pointer to a deleted node can be asked about. A null tree holds nothing, except that null
// matches null, which is why the callers test for null first.
bool InTree(const Node_Object *tree, const Node_Object *node)
{
    if (tree == node)
        return true;
    for (const Node_Object *child = tree ? tree->firstChild : nullptr; child; child = child->next) {
        if (InTree(child, node))
            return true;
    }
    return false;
}

} // namespace

// Calls the rule directly instead of stepping a harness, because the cursor has to be placed on a
// chosen node beforehand.
void NumberRulesTest::removedFactorUnderTheCursorLeavesNoStaleCursor()
{
    auto line = TreeText::Line(QStringLiteral("+Multiply(+Value 2, +Value 1, +Literal x)"));
    // The second child is the 1, the very factor the rule will take out of 2·1·x.
    line->cursorNode = line->root->firstChild->next;
    line->currentNode = line->cursorNode;
    // Problem, context and simplifier are declared in the order in which each is given the address
    // of the one before, so none is destroyed while a later one still exists.
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    NodeSimplifier simplifier(&context);
    bool changed = false;
    RemoveUnitFactors(simplifier, line->root, changed);
    QVERIFY(changed);
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Multiply(+Value 2, +Literal x)"));
    // Either outcome is accepted: the cursor is cleared, or it moves to a node that is still in
    // the tree. What must not remain is a pointer to the removed factor.
    QVERIFY(!line->cursorNode || InTree(line->root, line->cursorNode));
    QVERIFY(!line->currentNode || InTree(line->root, line->currentNode));
}

void NumberRulesTest::scientificNumberTree_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    QTest::newRow("mantissa and power") << "1.09951163e+12"
                                        << "+Multiply(+Value 1.09951163, +Power(+Value 10, +Value 12))";
    // A mantissa of 1 is dropped, so the root is the Power node itself and not a product with a
    // factor 1.
    QTest::newRow("mantissa 1 is a power alone") << "1e+10" << "+Power(+Value 10, +Value 10)";
    // The two signs go to different places: the value's minus to the product, the exponent's minus
    // to the Value 7. The leading zero of 07 disappears.
    QTest::newRow("negative value, negative exponent")
        << "-2.5e-07" << "-Multiply(+Value 2.5, +Power(+Value 10, -Value 7))";
    // clang-format on
}

void NumberRulesTest::scientificNumberTree()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);

    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    // The line's initial root is freed before the pointer is overwritten, as the assignment alone
    // would not release it.
    Node_Object::DeleteSubtree(line.root);
    line.root = NumberFromScientific(text, &line);
    QCOMPARE(TreeText::Write(line.root), tree);
    // The builder has to hand its tree back already marked done.
    QVERIFY(line.root->done);
}

// Supplies main() for this test program. The moc file included after it is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(NumberRulesTest)
#include "tst_numberrules.moc"
