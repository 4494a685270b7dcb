// Element-of answers: empty set, interval and set-list tests, repeated elements, degenerate
// intervals, grouping, bound order.
#include "app/PackageValues.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/SetAnswers.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"

#include <QtTest>

using AnswerLines::Canonical;
using AnswerLines::Line;

namespace {

// x ∈ <set part>.
QString Answer(const QString &set)
{
    // The set part goes in unchanged as the third child, after x and the belongsto literal, so the
    // caller must pass a complete node text with its own sign.
    return QStringLiteral("+Multiply(+Literal x, +Literal belongsto, %1)").arg(set);
}

// (a, b) with the bracket kind of style: 0 '(' ')', 1 '[' ']', 2 '{' '}'.
QString Bracket(int style, const QString &content)
{
    // Style 0 is written without a suffix, the others with one: style 2 gives +Parenthesis/2. The
    // interval collapse rows compare these texts directly with what TreeText::Write prints, so the
    // spelling has to match the writer's.
    const QString type =
        style == 0 ? QStringLiteral("+Parenthesis") : QStringLiteral("+Parenthesis/%1").arg(style);
    // The two-argument arg() fills both places in one pass, so a percent sign inside the content
    // is not taken for another place marker.
    return QStringLiteral("%1(%2)").arg(type, content);
}

// Separators are child nodes of the product, not punctuation: {a, b} becomes three children, a,
// the comma literal and b. A single element gives a product with one child and no comma.
QString List(const QStringList &elements)
{
    return QStringLiteral("+Multiply(%1)").arg(elements.join(QStringLiteral(", +Literal comma, ")));
}

// The bounds are written in the order given and are not checked, which lets the rows build
// reversed or equal bounds. With style 2 the same two values read as the listed set {a, b}.
QString Interval(const QString &a, const QString &b, int style = 0)
{
    return Bracket(style, List({a, b}));
}

// The product is flat with five children: x, belongsto, first, union, second. Regrouping is what
// later puts the last three under one inner product.
QString Union(const QString &first, const QString &second)
{
    return QStringLiteral("+Multiply(+Literal x, +Literal belongsto, %1, +Literal union, %2)")
        .arg(first, second);
}

} // namespace

// Checks the functions that recognise and reshape "x belongs to a set" lines. Each data row holds
// a tree as text; the test turns it into a line, calls the function under test on the root, and
// compares a flag or the tree written back as text. Tests that reshape a tree also compare its
// link report, because matching text covers only what the writer prints. The helpers above build
// the row texts, so a change to the tree notation has to be made there first.
class SetAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void answerShapes_data();
    void answerShapes();

    void repeatedElements_data();
    void repeatedElements();

    void collapseDegenerateInterval_data();
    void collapseDegenerateInterval();

    void regroupAndSplit_data();
    void regroupAndSplit();
    void splitKeepsFirstOfOddGroup();

    void unionOverlap_data();
    void unionOverlap();

    void boundsOrdered_data();
    void boundsOrdered();
};

void SetAnswersTest::initTestCase()
{
    // Qt Test runs this once before the first test function, so the setting is in place for every
    // row, and nothing in this class resets it.
    AnswerLines::EnableAllTypes();
}

void SetAnswersTest::answerShapes_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // The three flags are separate questions about one tree, not alternatives; a row may set two
    // of them or none.
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("membership");
    QTest::addColumn<bool>("setList");
    // The null literal as set part is the empty set, and it also counts as a membership answer,
    // but not as a set list.
    QTest::newRow("x in empty set") << Answer("+Literal null") << true << true << false;
    // Braces around a product with no children are a set list of zero elements. Only the null
    // literal counts as the empty set, so the first flag stays false.
    QTest::newRow("x in {} is not the empty set")
        << Answer(Bracket(2, "+Multiply()")) << false << true << true;
    QTest::newRow("x in (1, 2)") << Answer(Interval("+Value 1", "+Value 2")) << false << true
                                 << false;
    QTest::newRow("x in (1, 2) u (3, 4)")
        << Union(Interval("+Value 1", "+Value 2"), Interval("+Value 3", "+Value 4")) << false
        << true << false;
    QTest::newRow("x in {1}") << Answer(Bracket(2, List({"+Value 1"}))) << false << true << true;
    QTest::newRow("x in {1, 2}") << Answer(Bracket(2, List({"+Value 1", "+Value 2"}))) << false
                                 << true << true;
    // The third element makes the difference: lists of none, one or two elements are membership
    // answers, while this one is still a set list but no longer a membership answer.
    QTest::newRow("x in {1, 2, 3}")
        << Answer(Bracket(2, List({"+Value 1", "+Value 2", "+Value 3"}))) << false << false
        << true;
    QTest::newRow("x in R") << Answer("+Literal real") << false << false << false;
    // The set part is a plain interval that passes elsewhere, so the refusal comes from the number
    // standing where the variable belongs.
    QTest::newRow("2 in (1, 3): the first child is a number")
        << "+Multiply(+Value 2, +Literal belongsto, " + Interval("+Value 1", "+Value 3") + ")"
        << false << false << false;
    // This is the shape RegroupMembershipAnswer produces for one interval; it has to be classed
    // like the flat form.
    QTest::newRow("grouped set part")
        << Answer("+Multiply(" + Interval("+Value 1", "+Value 2") + ")") << false << true
        << false;
    // The null literal is in third place, as in the empty set row, but the second child is not
    // belongsto, so no flag is set.
    QTest::newRow("a product without element-of")
        << "+Multiply(+Literal x, +Literal y, +Literal null)" << false << false << false;
    // clang-format on
}

void SetAnswersTest::answerShapes()
{
    QFETCH(QString, tree);
    QFETCH(bool, empty);
    QFETCH(bool, membership);
    QFETCH(bool, setList);
    auto line = Line(tree);
    QCOMPARE(IsEmptySetAnswer(line->root), empty);
    QCOMPARE(IsMembershipAnswer(line->root), membership);
    QCOMPARE(IsSetListAnswer(line->root), setList);
}

void SetAnswersTest::repeatedElements_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("repeated");
    // The two equal elements are not neighbours, so comparing each element only with the next one
    // would miss them.
    QTest::newRow("{1, 2, 1}")
        << Answer(Bracket(2, List({"+Value 1", "+Value 2", "+Value 1"}))) << true;
    // The first interval has no repeat; the equal bounds of the second are enough to make the
    // whole union report one.
    QTest::newRow("(1, 2) u (4, 4)")
        << Union(Interval("+Value 1", "+Value 2"), Interval("+Value 4", "+Value 4")) << true;
    QTest::newRow("(3, 3)") << Answer(Interval("+Value 3", "+Value 3")) << true;
    QTest::newRow("{1, 2}") << Answer(Bracket(2, List({"+Value 1", "+Value 2"}))) << false;
    QTest::newRow("(1, 2)") << Answer(Interval("+Value 1", "+Value 2")) << false;
    // Both elements are worth one half, but a fraction node and a value node differ in structure.
    // The collapse of an interval, tested below, compares by number instead.
    QTest::newRow("{1/2, 0.5}: equality is structural")
        << Answer(Bracket(2, List({"+Dive(+Value 1, +Value 2)", "+Value 0.5"}))) << false;
    // The sign is part of the comparison: the two nodes hold the same 1 and differ only in sign.
    QTest::newRow("{1, -1}") << Answer(Bracket(2, List({"+Value 1", "-Value 1"}))) << false;
    // The two children are equal, yet a sum is not an element-of line, so they are not looked at
    // as elements.
    QTest::newRow("not an answer") << "+Plus(+Value 1, +Value 1)" << false;
    // clang-format on
}

void SetAnswersTest::repeatedElements()
{
    QFETCH(QString, tree);
    QFETCH(bool, repeated);
    auto line = Line(tree);
    QCOMPARE(AnswerHasRepeatedElements(line->root), repeated);
    // Null input is answered with false by both functions, so callers need no check of their own.
    QVERIFY(!AnswerHasRepeatedElements(nullptr));
    QVERIFY(!ElementListHasRepeats(nullptr));
}

void SetAnswersTest::collapseDegenerateInterval_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("after");
    QTest::newRow("[2, 2] becomes {2}") << Answer(Interval("+Value 2", "+Value 2", 1))
                                        << Answer(Bracket(2, List({"+Value 2"})));
    // Only square brackets collapse; equal bounds in round brackets are left as they are.
    QTest::newRow("(2, 2) stays") << Answer(Interval("+Value 2", "+Value 2"))
                                  << Answer(Interval("+Value 2", "+Value 2"));
    QTest::newRow("[2, 3] stays") << Answer(Interval("+Value 2", "+Value 3", 1))
                                  << Answer(Interval("+Value 2", "+Value 3", 1));
    // The bounds are equal as numbers though written differently, and the one that survives is the
    // first, in its own form: {1/2}, not {0.5}.
    QTest::newRow("[1/2, 0.5]: equality is numeric")
        << Answer(Interval("+Dive(+Value 1, +Value 2)", "+Value 0.5", 1))
        << Answer(Bracket(2, List({"+Dive(+Value 1, +Value 2)"})));
    // The bounds share the magnitude 2 but not the sign, so they are not equal and nothing
    // changes.
    QTest::newRow("[-2, 2] stays") << Answer(Interval("-Value 2", "+Value 2", 1))
                                   << Answer(Interval("-Value 2", "+Value 2", 1));
    // clang-format on
}

void SetAnswersTest::collapseDegenerateInterval()
{
    QFETCH(QString, tree);
    QFETCH(QString, after);
    auto line = Line(tree);
    // The returned node is the root that was passed in, also when the interval is replaced, so the
    // line's pointer stays good.
    QCOMPARE(CollapseDegenerateInterval(line->root), line->root);
    QCOMPARE(TreeText::Write(line->root), after);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void SetAnswersTest::regroupAndSplit_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("grouped");
    const QString a = Interval("+Value 1", "+Value 2");
    // One interval is open and the other closed, so a regroup that lost a bracket style or swapped
    // the two would show in the text.
    const QString b = Interval("+Value 3", "+Value 5", 1);
    // Even a single interval gets its own inner product, here with one child.
    QTest::newRow("one interval") << Answer(a) << Answer("+Multiply(" + a + ")");
    QTest::newRow("two intervals")
        << Union(a, b) << Answer("+Multiply(" + a + ", +Literal union, " + b + ")");
    // The empty set and a listed set are passed over by both steps, so the expected grouped text
    // equals the start.
    QTest::newRow("empty set unchanged") << Answer("+Literal null") << Answer("+Literal null");
    const QString set = Answer(Bracket(2, List({"+Value 1", "+Value 2"})));
    QTest::newRow("set list unchanged") << set << set;
    // clang-format on
}

void SetAnswersTest::regroupAndSplit()
{
    QFETCH(QString, tree);
    QFETCH(QString, grouped);
    auto line = Line(tree);
    Node_Object *root = line->root;
    RegroupMembershipAnswer(root);
    // The root was saved before the call; regrouping must work beneath it and not replace it.
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::Write(root), Canonical(grouped));
    QCOMPARE(TreeText::LinkErrors(root), QString());
    SplitMembershipProduct(root);
    // Splitting is the inverse of regrouping: the children of the inner product move back up, and
    // the starting text must return.
    QCOMPARE(TreeText::Write(root), Canonical(tree));
    QCOMPARE(TreeText::LinkErrors(root), QString());
}

void SetAnswersTest::splitKeepsFirstOfOddGroup()
{
    const QString a = Interval("+Value 1", "+Value 2");
    const QString b = Interval("+Value 3", "+Value 4");
    // The inner product holds two intervals with no union literal between them, a shape that
    // regrouping does not produce in the rows above. Splitting keeps (1, 2) and drops (3, 4).
    auto line = Line(Answer("+Multiply(" + a + ", " + b + ")"));
    Node_Object *root = line->root;
    SplitMembershipProduct(root);
    QCOMPARE(TreeText::Write(root), Answer(a));
    QCOMPARE(TreeText::LinkErrors(root), QString());
}

void SetAnswersTest::unionOverlap_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("(1, 3) u (2, 5)")
        << Union(Interval("+Value 1", "+Value 3"), Interval("+Value 2", "+Value 5")) << true;
    // Sharing the bound 2 counts as overlap, even though both brackets are open and 2 lies in
    // neither interval.
    QTest::newRow("(1, 2) u (2, 5): touching bounds")
        << Union(Interval("+Value 1", "+Value 2"), Interval("+Value 2", "+Value 5")) << true;
    QTest::newRow("(1, 2) u (3, 5)")
        << Union(Interval("+Value 1", "+Value 2"), Interval("+Value 3", "+Value 5")) << false;
    QTest::newRow("x in (1, 2)") << Answer(Interval("+Value 1", "+Value 2")) << false;
    // The first bracket has no bounds to compare, so the answer is false.
    QTest::newRow("empty bracket content")
        << Union(Bracket(0, "+Multiply()"), Interval("+Value 3", "+Value 5")) << false;
    // clang-format on
}

void SetAnswersTest::unionOverlap()
{
    QFETCH(QString, tree);
    QFETCH(bool, overlap);
    auto line = Line(tree);
    QCOMPARE(UnionIntervalsOverlap(line->root), overlap);
}

void SetAnswersTest::boundsOrdered_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("ordered");
    QTest::newRow("(1, 2)") << Answer(Interval("+Value 1", "+Value 2")) << true;
    // The order is strict: equal bounds are not in order.
    QTest::newRow("(2, 2)") << Answer(Interval("+Value 2", "+Value 2")) << false;
    QTest::newRow("(3, 1)") << Answer(Interval("+Value 3", "+Value 1")) << false;
    // The bounds are compared with their signs: -3 is below -1, though 3 is above 1.
    QTest::newRow("(-3, -1)") << Answer(Interval("-Value 3", "-Value 1")) << true;
    QTest::newRow("x in empty set") << Answer("+Literal null") << true;
    // A listed set has no bounds: the roots {3, 2} of a quadratic were
    // refused in their own order, so every distractor listed its roots
    // rising beside the correct answer.
    QTest::newRow("{3, 2}") << Answer(Interval("+Value 3", "+Value 2", 2)) << true;
    QTest::newRow("{1, -3}") << Answer(Interval("+Value 1", "-Value 3", 2)) << true;
    QTest::newRow("[3, 2] is no interval") << Answer(Interval("+Value 3", "+Value 2", 1)) << false;
    QTest::newRow("(1, 2) u (3, 4)")
        << Union(Interval("+Value 1", "+Value 2"), Interval("+Value 3", "+Value 4")) << true;
    QTest::newRow("union with a reversed first interval")
        << Union(Interval("+Value 1", "-Value 1"), Interval("+Value 2", "+Value 3")) << false;
    // Each interval of a union is checked by itself, so one reversed pair, first or second, fails
    // the line.
    QTest::newRow("union with a reversed second interval")
        << Union(Interval("+Value 1", "+Value 2"), Interval("+Value 4", "+Value 3")) << false;
    // clang-format on
}

void SetAnswersTest::boundsOrdered()
{
    QFETCH(QString, tree);
    QFETCH(bool, ordered);
    auto line = Line(tree);
    QCOMPARE(IntervalBoundsOrdered(line->root), ordered);
}

// Generates main() for this class. The moc output is included after it because the Q_OBJECT class
// is declared in a .cpp file and not in a header.
QTEST_MAIN(SetAnswersTest)
#include "tst_setanswers.moc"
