// Tree tidying: redundant brackets and containers, incomplete expressions, divisions in products,
// line counts.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QtTest>

// Checks how an expression tree is cleaned up and how its number of lines is set, by comparing
// trees written as text. A test parses a text into a line, calls one operation on it, writes the
// tree back and compares it with the expected text, often along with the links, the cursor and the
// message boxes shown. The bulk of the cases are table rows that a data slot feeds to the test
// slot of the same name. Tests that can raise messages or depend on page state share one fake
// page, made before the first test and deleted after the last, so flags changed on it must be put
// back.
class TidyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs the slots by name: the one ending in _data fills the table, then the other
    // runs once for each row. Renaming one without the other breaks the pair.
    void tidyParentheses_data();
    void tidyParentheses();
    void emptyContainerAtTheRootLeavesNoRoot();

    void tidy_data();
    void tidy();
    void emptyLineMessageFollowsSolveMode();
    void incompleteFractionPutsCursorOnThePlaceholder();
    void placeholderAfterRemovedLeadingOneIsStillRefused();
    void undefinedRowOfASystemGivesTheCurrentNodeToTheList();

    void bracketDivisionsInProducts_data();
    void bracketDivisionsInProducts();

    void lineCount_data();
    void lineCount();
    void lineCountTakesASnapshot();
    void threeLinesFromAnEquationStopsAtTwo();
    void ninthLineIsRefused();
    void cleanupTestCase();

private:
    FakePage *page = nullptr;
};

void TidyTest::initTestCase()
{
    // Set before the page and the trees are made. Nothing here resets it, so all tests run with it
    // on.
    PackageValues()[QStringLiteral("type/system")] = true;
    page = new FakePage(nullptr);
}

// In the tree text a node is a sign, a type, an optional name and its children in brackets.
// Results are compared as exact text, so spacing and signs in a row matter.
void TidyTest::tidyParentheses_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("keepTop");
    QTest::addColumn<QString>("result");

    const QString sum = "+Plus(+Literal a, +Literal b)";
    QTest::newRow("double brackets leave one")
        << "+Parenthesis(+Parenthesis(" + sum + "))" << false << "+Parenthesis(" + sum + ")";
    QTest::newRow("(3) in a sum is 3")
        << "+Plus(+Literal x, +Parenthesis(+Value 3))" << false << "+Plus(+Literal x, +Value 3)";
    // Unlike (3), a negative number after another term keeps its bracket: x + (-3) must not turn
    // into x + -3. Alone on the line, as in the next row, there is no sign before it and the
    // bracket can go.
    QTest::newRow("(-3) in a sum keeps its bracket")
        << "+Plus(+Literal x, +Parenthesis(-Value 3))" << false
        << "+Plus(+Literal x, +Parenthesis(-Value 3))";
    QTest::newRow("(-3) alone is -3") << "+Parenthesis(-Value 3)" << false << "-Value 3";
    QTest::newRow("(-3) alone kept with keepTop")
        << "+Parenthesis(-Value 3)" << true << "+Parenthesis(-Value 3)";
    QTest::newRow("(a+b) alone is a+b") << "+Parenthesis(" + sum + ")" << false << sum;
    QTest::newRow("(a+b) alone kept with keepTop")
        << "+Parenthesis(" + sum + ")" << true << "+Parenthesis(" + sum + ")";
    // The minus belongs to the bracket and applies to the whole sum, so the bracket can't be
    // dropped as it is for a positive (a+b).
    QTest::newRow("-(a+b) alone keeps its bracket")
        << "-Parenthesis(" + sum + ")" << false << "-Parenthesis(" + sum + ")";
    QTest::newRow("-(-3) stays as written") << "-Parenthesis(-Value 3)" << false
                                            << "-Parenthesis(-Value 3)";
    // Signs of factors are gathered on the product: one minus gives a negative product, while in
    // the next row minus times minus gives plus and both factors end up positive.
    QTest::newRow("minus of a factor goes to the product")
        << "+Multiply(+Value 2, -Literal x)" << false << "-Multiply(+Value 2, +Literal x)";
    QTest::newRow("two negative factors cancel")
        << "+Multiply(-Value 2, -Literal x)" << false << "+Multiply(+Value 2, +Literal x)";
    // The factor here is the bracket, whose own sign is plus. The minus sits inside it, so there
    // is nothing to move to the product.
    QTest::newRow("2(-x) keeps its bracket and no sign moves")
        << "+Multiply(+Value 2, +Parenthesis(-Literal x))" << false
        << "+Multiply(+Value 2, +Parenthesis(-Literal x))";
    QTest::newRow("minus of a numerator goes to the fraction")
        << "+Dive(-Value 1, +Value 2)" << false << "-Dive(+Value 1, +Value 2)";
    QTest::newRow("minus of a divisor goes to the division")
        << "+Divide(+Value 6, -Value 3)" << false << "-Divide(+Value 6, +Value 3)";
    QTest::newRow("a sum keeps the signs of its terms")
        << "+Plus(+Value 6, -Value 3)" << false << "+Plus(+Value 6, -Value 3)";
    // With the belongsto literal among its children, a Multiply is not treated as an ordinary
    // product, and even the bracket around the single literal stays.
    QTest::newRow("set membership is left alone")
        << "+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Literal a))" << false
        << "+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Literal a))";
    // Two nested brackets merge into one whose sign is the product of both: minus times minus is
    // plus. A bracket is still needed because the content is a sum.
    QTest::newRow("-(-(a+b)) in a sum is (a+b)")
        << "+Plus(+Literal x, -Parenthesis(-Parenthesis(" + sum + ")))" << false
        << "+Plus(+Literal x, +Parenthesis(" + sum + "))";
    QTest::newRow("sum of one negative term") << "+Plus(-Literal x)" << false << "-Literal x";
    // The sum keeps its Plus node although one term is left, whereas a sum that starts with one
    // term, as in the row above, is replaced by that term.
    QTest::newRow("empty bracket goes")
        << "+Plus(+Literal x, +Parenthesis())" << false << "+Plus(+Literal x)";
    QTest::newRow("absolute value stays, bracket inside goes")
        << "+Abs(+Parenthesis(+Literal x))" << false << "+Abs(+Literal x)";
    QTest::newRow("function argument bracket stays")
        << "+Trig(+Parenthesis(+Literal x))" << false << "+Trig(+Parenthesis(+Literal x))";
    QTest::newRow("logarithm argument bracket stays")
        << "+Log(+Parenthesis(+Literal x), +Value 10)" << false
        << "+Log log(+Parenthesis(+Literal x), +Value 10)";
    // The fraction bar already groups the numerator, so its bracket is redundant; keepTop in the
    // next row preserves it.
    QTest::newRow("numerator bracket goes")
        << "+Dive(+Parenthesis(" + sum + "), +Value 2)" << false << "+Dive(" + sum + ", +Value 2)";
    QTest::newRow("numerator bracket kept with keepTop")
        << "+Dive(+Parenthesis(" + sum + "), +Value 2)" << true
        << "+Dive(+Parenthesis(" + sum + "), +Value 2)";
    // The minus moves from the bracket to the fraction, yet the bracket stays even though it is
    // positive afterwards.
    QTest::newRow("negative numerator bracket stays")
        << "+Dive(-Parenthesis(" + sum + "), +Value 2)" << false
        << "-Dive(+Parenthesis(" + sum + "), +Value 2)";
    QTest::newRow("exponent bracket goes")
        << "+Power(+Literal x, +Parenthesis(" + sum + "))" << false << "+Power(+Literal x, " + sum + ")";
    // An exponent is set apart by its position, but a base is not: without the bracket (a+b)^2
    // would read as a+b^2.
    QTest::newRow("base bracket stays")
        << "+Power(+Parenthesis(" + sum + "), +Value 2)" << false
        << "+Power(+Parenthesis(" + sum + "), +Value 2)";
    QTest::newRow("side of an equation")
        << "+Equal(+Parenthesis(" + sum + "), +Value 2)" << false << "+Equal(" + sum + ", +Value 2)";
    QTest::newRow("bracket around a number in a radical goes")
        << "+Root(+Parenthesis(+Value 3), +Value 2)" << false << "+Root(+Value 3, +Value 2)";
    QTest::newRow("bracket around a number in a radical kept with keepTop")
        << "+Root(+Parenthesis(+Value 3), +Value 2)" << true
        << "+Root(+Parenthesis(+Value 3), +Value 2)";
    // The minus of the container can't be merged into a sum, so the one-child Multiply turns into
    // a bracket that carries it.
    QTest::newRow("negative one-term container over a sum becomes a negative bracket")
        << "-Multiply(" + sum + ")" << false << "-Parenthesis(" + sum + ")";
    // A container and its only child multiply their signs.
    QTest::newRow("-(-x) at the root is x") << "-Multiply(-Literal x)" << false << "+Literal x";
    QTest::newRow("-(x) at the root is -x") << "-Multiply(+Literal x)" << false << "-Literal x";
    QTest::newRow("-(-x) on a side is x")
        << "+Equal(-Undefined(-Literal x), +Value 3)" << false << "+Equal(+Literal x, +Value 3)";
    QTest::newRow("a bracketed sum as a factor stays")
        << "+Multiply(+Value 2, +Parenthesis(" + sum + "))" << false
        << "+Multiply(+Value 2, +Parenthesis(" + sum + "))";
    // Nothing is redundant here, so the tree must come back the same and the change flag must stay
    // false.
    QTest::newRow("a negative fraction of a tidy line stays")
        << "+Equal(-Dive(+Value 1, " + sum + "), +Root(+Value 3, +Value 2))" << false
        << "+Equal(-Dive(+Value 1, " + sum + "), +Root(+Value 3, +Value 2))";
    // clang-format on
}

// Runs each row through both overloads of TidyParentheses: first for the resulting tree, then on a
// fresh copy for the change flag.
void TidyTest::tidyParentheses()
{
    QFETCH(QString, tree);
    QFETCH(bool, keepTop);
    QFETCH(QString, result);
    auto line = TreeText::Line(tree);
    Node_Object *top = line->TidyParentheses(line->root, keepTop);
    // Tidying may replace the root node itself, as when (a+b) becomes a+b. The returned node must
    // then be the line's new root.
    QCOMPARE(top, line->root);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    // The cursor may have stood in a node that was removed, so it must have been moved to one that
    // is still in the tree.
    QVERIFY(line->CursorWithin(line->root));

    // The tidy reports a change exactly when the tree no longer equals the
    // one it was handed: a step pass that hears of none reads a record of
    // the tree made before the tidy.
    auto again = TreeText::Line(tree);
    // The tidy edits its tree in place, so the comparison needs a second tree parsed from the same
    // text. For (3) in a sum the two differ and the flag must be true; for -(-3) they are equal
    // and it must be false.
    const auto before = TreeText::Line(tree);
    bool changed = false;
    Node_Object *tidied = again->TidyParentheses(again->root, keepTop, changed);
    QCOMPARE(tidied, again->root);
    QCOMPARE(changed, !EqualTrees(again->root, before->root));
}

// When nothing is left, the call returns null and the root, the cursor node and the current node
// are null as well. Code that tidies a whole line has to be ready for a line without a root.
void TidyTest::emptyContainerAtTheRootLeavesNoRoot()
{
    auto line = TreeText::Line("+Parenthesis()");
    QCOMPARE(line->TidyParentheses(line->root, false), nullptr);
    QCOMPARE(line->root, nullptr);
    QCOMPARE(line->cursorNode, nullptr);
    QCOMPARE(line->currentNode, nullptr);
}

// Here complete is the expected return value of Tidy, and message is the number given to
// MessageText. The refused rows expect their tree back unchanged.
void TidyTest::tidy_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("message"); // 0: none

    QTest::newRow("lone operand at the root")
        << "+Undefined(+Literal x)" << true << "+Literal x" << 0;
    QTest::newRow("negative lone operand keeps its minus")
        << "-Undefined(+Literal x)" << true << "-Literal x" << 0;
    // An Undefined node is a container of loose operands: with one child it is replaced by that
    // child, with two it becomes a Multiply.
    QTest::newRow("operands side by side are a product")
        << "+Undefined(+Value 2, +Literal x)" << true << "+Multiply(+Value 2, +Literal x)" << 0;
    QTest::newRow("empty line") << "+Undefined()" << false << "+Undefined()" << 6;
    QTest::newRow("one-term sum") << "+Plus(+Value 1, +Plus(+Value 2))" << true
                                  << "+Plus(+Value 1, +Value 2)" << 0;
    // The empty slot before the minus is dropped. That leaves one term, so the sum goes too; with
    // a further term, as in the next row, the Plus stays.
    QTest::newRow("leading empty slot before a subtraction")
        << "+Plus(+Terminal, -Literal x)" << true << "-Literal x" << 0;
    QTest::newRow("leading empty slot before two terms")
        << "+Plus(+Terminal, -Literal x, +Value 2)" << true << "+Plus(-Literal x, +Value 2)" << 0;
    // An empty index or logarithm base has a default and counts as complete. The index 2 that is
    // filled in is marked hidden.
    QTest::newRow("empty radical index is a hidden 2")
        << "+Root(+Value 3, +Terminal)" << true << "+Root/hidden(+Value 3, +Value 2)" << 0;
    QTest::newRow("empty logarithm base is 10")
        << "+Log(+Parenthesis(+Value 100), +Terminal)" << true
        << "+Log log(+Parenthesis(+Value 100), +Value 10)" << 0;
    // The natural logarithm is rewritten as a log with the base spelled out as the literal Ex.
    QTest::newRow("empty natural logarithm base is e")
        << "+Log ln(+Parenthesis(+Value 100), +Terminal)" << true
        << "+Log log(+Parenthesis(+Value 100), +Literal Ex)" << 0;
    // A denominator has no default, so the slot stays empty and Tidy returns false with message 7.
    QTest::newRow("empty denominator") << "+Dive(+Value 1, +Terminal)" << false
                                       << "+Dive(+Value 1, +Terminal)" << 7;
    QTest::newRow("complete equation") << "+Equal(+Plus(+Literal x, +Value 1), +Value 3)" << true
                                       << "+Equal(+Plus(+Literal x, +Value 1), +Value 3)" << 0;
    // clang-format on
}

void TidyTest::tidy()
{
    QFETCH(QString, tree);
    QFETCH(bool, complete);
    QFETCH(QString, result);
    QFETCH(int, message);
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line(tree, page);
    QCOMPARE(line->Tidy(line->root), complete);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    // Compares the whole list, so a second box fails the row just as a missing one does.
    QCOMPARE(boxes.texts(), message ? QStringList{MessageText(message)} : QStringList());
    QVERIFY(line->CursorWithin(line->root));
}

// In solve mode an empty line gives message 5 instead of the 6 in the table above, and the refusal
// makes the page editable again.
void TidyTest::emptyLineMessageFollowsSolveMode()
{
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line("+Undefined()", page);
    page->solveMode = true;
    page->editable = false;
    QVERIFY(!line->Tidy(line->root));
    page->solveMode = false;
    QCOMPARE(boxes.texts(), QStringList{MessageText(5)});
    QVERIFY(page->editable);

    // A busy page shows nothing.
    boxes.clear();
    page->busy = 1;
    // The line is still refused while the page is busy; just the message is left out.
    QVERIFY(!line->Tidy(line->root));
    page->busy = 0;
    QVERIFY(boxes.shown().isEmpty());
}

void TidyTest::incompleteFractionPutsCursorOnThePlaceholder()
{
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line("+Plus(+Value 1, +Dive(+Value 1, +Terminal))", page);
    QVERIFY(!line->Tidy(line->root));
    // Paths count children from zero: 1/1 is the second term, the fraction, and then its
    // denominator. The current node becomes the fraction that holds the slot.
    QCOMPARE(line->cursorNode, NodePath::Below(line->root, "1/1"));
    QCOMPARE(line->currentNode, NodePath::Below(line->root, "1"));
}

// The term after a removed leading placeholder is looked at too: an empty
// slot there is an incomplete expression.
void TidyTest::placeholderAfterRemovedLeadingOneIsStillRefused()
{
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line("+Plus(+Terminal, -Terminal, +Value 2)", page);
    QVERIFY(!line->Tidy(line->root));
    QCOMPARE(boxes.texts(), QStringList{MessageText(7)});
    // The first slot is gone and the second has moved to the front with its minus. The removal
    // stays in the tree although the line is refused.
    QCOMPARE(line->cursorNode, line->root->firstChild);
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Plus(-Terminal, +Value 2)"));
}

// Tidying replaces the Undefined row by its operand, so the current node can't stay on it and
// moves up to the Forest. The cursor is placed in the other row, away from the replaced node.
void TidyTest::undefinedRowOfASystemGivesTheCurrentNodeToTheList()
{
    auto line =
        TreeText::Line("+Forest(+Undefined(+Literal x), +Equal(+Literal y, +Value 1))", page);
    line->currentNode = line->root->firstChild;
    line->cursorNode = line->root->lastChild->lastChild;
    QVERIFY(line->Tidy(line->root));
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Forest(+Literal x, +Equal(+Literal y, +Value 1))"));
    QCOMPARE(line->currentNode, line->root);
}

// A division that is a factor gets a bracket at whatever depth the product lies; in a sum or on
// its own it is left alone.
void TidyTest::bracketDivisionsInProducts_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("result");
    const QString division = "+Divide(+Value 6, +Value 3)";
    QTest::newRow("in a product") << "+Multiply(+Value 2, " + division + ")"
                                  << "+Multiply(+Value 2, +Parenthesis(" + division + "))";
    // The new bracket takes over the minus and the division inside becomes positive, so the sign
    // is not counted twice.
    QTest::newRow("the sign goes to the bracket")
        << "+Multiply(+Value 2, -Divide(+Value 6, +Value 3))"
        << "+Multiply(+Value 2, -Parenthesis(" + division + "))";
    QTest::newRow("deep in a product") << "+Plus(+Literal x, +Multiply(" + division + ", +Value 2))"
                                       << "+Plus(+Literal x, +Multiply(+Parenthesis(" + division +
                                              "), +Value 2))";
    QTest::newRow("in a sum nothing changes") << "+Plus(+Value 2, " + division + ")"
                                              << "+Plus(+Value 2, " + division + ")";
    QTest::newRow("alone nothing changes") << division << division;
    // clang-format on
}

void TidyTest::bracketDivisionsInProducts()
{
    QFETCH(QString, tree);
    QFETCH(QString, result);
    auto line = TreeText::Line(tree);
    line->BracketDivisionsInProducts(line->root);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

// Commands 31, 32 and 33 ask for one, two and three lines; 30 does nothing. The cursor column is a
// path in the tree before the call, newCursor a path in the tree after it.
void TidyTest::lineCount_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("newCursor"); // path in the result
    QTest::addColumn<bool>("cursorAtEnd");

    const QString x = "+Equal(+Literal x, +Value 1)";
    const QString y = "+Equal(+Literal y, +Value 2)";
    const QString z = "+Equal(+Literal z, +Value 3)";
    const QString three = "+Forest(" + x + ", " + y + ", " + z + ")";
    // The cursor's line is cut away, so the cursor goes to the end of the last line that remains:
    // from 2/1 to node 1 of the x equation.
    QTest::newRow("one line, cursor in the third")
        << three << "2/1" << 31 << x << "1" << true;
    QTest::newRow("one line, cursor in the first stays")
        << three << "0/0" << 31 << x << "0" << false;
    QTest::newRow("two lines, cursor in the third")
        << three << "2/0" << 32 << "+Forest(" + x + ", " + y + ")" << "1/1" << true;
    QTest::newRow("two lines, cursor in the second stays")
        << three << "1/0" << 32 << "+Forest(" + x + ", " + y + ")" << "1/0" << false;
    // The cursor goes to the first line added. It is an empty Undefined node, for which lineCount
    // does not compare cursorAtEnd, so that column has no effect here or in the next two rows.
    QTest::newRow("one line becomes two")
        << x << "1" << 32 << "+Forest(" + x + ", +Undefined())" << "1" << false;
    const QString sum = "+Plus(+Literal x, +Value 1)";
    QTest::newRow("one expression becomes three lines")
        << sum << "1" << 33 << "+Forest(" + sum + ", +Undefined(), +Undefined())" << "1" << true;
    QTest::newRow("two lines become three")
        << "+Forest(" + x + ", " + y + ")" << "1/1" << 33
        << "+Forest(" + x + ", " + y + ", +Undefined())" << "2" << true;
    QTest::newRow("one line of one line stays")
        << x << "1" << 31 << x << "1" << false;
    QTest::newRow("other commands change nothing")
        << three << "1/0" << 30 << three << "1/0" << false;
    // clang-format on
}

void TidyTest::lineCount()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursor);
    QFETCH(int, command);
    QFETCH(QString, result);
    QFETCH(QString, newCursor);
    QFETCH(bool, cursorAtEnd);
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line(tree, page);
    line->cursorNode = NodePath::Below(line->root, cursor);
    // The cursor starts at the front edge of its node, so a row that expects it at the end shows
    // that SetLineCount moved it.
    line->SetCursorAtEdge(false);
    line->SetLineCount(command);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QCOMPARE(line->cursorNode, NodePath::Below(line->root, newCursor));
    if (line->cursorNode->type != NodeType::Undefined)
        QCOMPARE(line->IsCursorAtEnd(), cursorAtEnd);
    QVERIFY(boxes.shown().isEmpty());
}

void TidyTest::lineCountTakesASnapshot()
{
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line("+Equal(+Literal x, +Value 1)", page);
    line->cursorNode = line->root->lastChild;
    // SetLineCount changes the tree, so the expected state is cloned first. The clone belongs to
    // the test and is deleted below.
    Node_Object *before = line->root->CloneSubtree();
    line->SetLineCount(33);
    QVERIFY(EqualTrees(line->snapshot, before));
    Node_Object::DeleteSubtree(before);
}

// The second new line would follow an empty line in a system of relations:
// the insertion asks for the equation first.
void TidyTest::threeLinesFromAnEquationStopsAtTwo()
{
    TestSupport::MessageBoxRecorder boxes;
    auto line = TreeText::Line("+Equal(+Literal x, +Value 1)", page);
    line->cursorNode = line->root->lastChild;
    line->SetLineCount(33);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Forest(+Equal(+Literal x, +Value 1), +Undefined())"));
    // The first new line is kept and holds the cursor; the refusal of the second does not undo it.
    QCOMPARE(line->cursorNode, line->root->lastChild);
    QCOMPARE(boxes.texts(), QStringList{MessageText(6)});
}

void TidyTest::ninthLineIsRefused()
{
    TestSupport::MessageBoxRecorder boxes;
    QString rows;
    // Builds eight sums, from x+0 to x+7, with a comma before each except the first.
    for (int i = 0; i < 8; ++i)
        rows += QStringLiteral("%1+Plus(+Literal x, +Value %2)").arg(i ? ", " : "").arg(i);
    auto line = TreeText::Line("+Forest(" + rows + ")", page);
    line->cursorNode = line->root->lastChild->lastChild;
    line->SetCursorAtEdge(true);
    line->SetLineCount(33);
    // The rows are sums, not equations as in the lineCount table, and they are not cut down to
    // three. No line is added either, and message 9 comes twice, matching the two lines that 33
    // adds to a single expression.
    QCOMPARE(line->root->childCount, 8);
    QCOMPARE(boxes.texts(), (QStringList{MessageText(9), MessageText(9)}));
}

void TidyTest::cleanupTestCase()
{
    delete page;
}

// Supplies main, which runs the private slots in the order they are declared, with initTestCase
// first and cleanupTestCase last. The class is declared in a source file, so its moc output has to
// be included below.
QTEST_MAIN(TidyTest)
#include "tst_tidy.moc"
