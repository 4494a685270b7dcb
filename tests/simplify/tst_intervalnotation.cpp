// Interval notation: inequalities written as x ∈ intervals and back, unions merged, infinite
// bounds, the interval sets' intersection and points taken out of them.
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/IntervalNotation.h"
#include "simplify/StepContext.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A bound as it reads: a number, ∞ or -∞, or the tree text of anything else.
QString BoundText(const Node_Object *bound)
{
    // A number node keeps its minus in sign and its size in the value, so -Value 2 becomes "-"
    // followed by "2", and a negative infinite bound becomes "-inf". The size is printed with up
    // to nine significant digits.
    if (IsValue(bound)) {
        const double value = ValueOf(bound);
        const QString magnitude =
            std::isinf(value) ? QStringLiteral("inf") : QString::number(value, 'g', 9);
        return (bound->sign == '-' ? QStringLiteral("-") : QString()) + magnitude;
    }
    // A bound that is not a plain number has no short form here, so its whole tree text stands in
    // for it and a comparison still shows what it was.
    return TreeText::Write(bound);
}

// x ∈ [1, 5) ∪ (7, inf) written plainly, brackets included.
QString StatementText(Node_Object *statement)
{
    // The statement's children are read in order: the variable, the belongsto sign, then brackets
    // with union signs between them. Each child gives one part.
    QStringList parts;
    for (Node_Object *child = statement->firstChild; child; child = child->next) {
        if (IsParenthesis(child)) {
            // The bracket characters are stored on the Par_Object, so the cast is needed to tell [
            // from (. The parenthesis holds one product of lower bound, comma and upper bound;
            // taking its first and last child steps over the comma.
            const auto *bracket = static_cast<const Par_Object *>(child);
            const Node_Object *bounds = child->firstChild;
            parts << QString(QLatin1Char(bracket->open)) + BoundText(bounds->firstChild) +
                         QStringLiteral(", ") + BoundText(bounds->lastChild) +
                         QLatin1Char(bracket->close);
        } else {
            // "+Literal x" read as "x"
            parts << TreeText::Write(child).mid(9);
        }
    }
    // Single spaces between the parts give texts such as "x belongsto (-inf, -2) union (3, inf)",
    // and the expected statements in the tables must be spaced the same way.
    return parts.join(QLatin1Char(' '));
}

// A problem whose line is the tree text; its conversions run on copies of it.
struct Converted
{
    // The problem is given as tree text, not as typed mathematics, so a row fixes the exact nodes,
    // signs and nesting that the conversion receives.
    explicit Converted(const QString &tree) : harness(tree, false, 2, StepHarness::Tree)
    {
        harness.problem.SetSolveFor(QStringLiteral("x"));
    }
    // The rule gets the root by reference and may put another node in its place. Its outcome is
    // handed to the problem before the changed flag goes back to Transform, because the refusal
    // tests read the message from the problem afterwards.
    bool ToInterval()
    {
        return harness.Transform([](StepContext &context, Node_Object *&root) {
            const RuleOutcome outcome = ToIntervalNotation(context, root);
            context.problem->ReportOutcome(outcome);
            return outcome.changed;
        });
    }
    // The way back works on the last line, so a round trip calls ToInterval first and this second
    // on the same Converted.
    bool ToInequality()
    {
        return harness.Transform([](StepContext &context, Node_Object *&root) {
            const RuleOutcome outcome = ToInequalityNotation(context, root);
            context.problem->ReportOutcome(outcome);
            return outcome.changed;
        });
    }
    QString Last() { return StatementText(harness.problem.LastLine()->root); }
    StepHarness harness;
};

// The set symbols are written by their signs.
const QString kReals = QStringLiteral("x belongsto R");
// The empty set sign is character 198, appended by its code. It follows the same variable and
// belongsto words as an interval would, but has no bracket after it.
const QString kEmpty = QStringLiteral("x belongsto ") + QChar(198);

const char *const kLess = "+LessThan(+Literal x, +Value 2)";

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data has filled
// in. The conversion tests go through Converted and so through a whole problem with its lines and
// messages; the tests of bounds, intersections and removed points call the functions directly on
// parsed trees.
class IntervalNotationTest : public QObject
{
    Q_OBJECT

private slots:
    void toIntervalNotation_data();
    void toIntervalNotation();
    void toIntervalRefusals();
    void toInequalityNotation_data();
    void toInequalityNotation();
    void toInequalityRefusals_data();
    void toInequalityRefusals();
    void isIntervalNotation();
    void addInfiniteBound_data();
    void addInfiniteBound();
    void intersectIntervalSets_data();
    void intersectIntervalSets();
    void pointsLeaveIntervalSets_data();
    void pointsLeaveIntervalSets();
};

void IntervalNotationTest::toIntervalNotation_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("statement");
    // One relation gives one bound; the missing end is filled with an infinity, which takes a
    // round bracket.
    QTest::newRow("x<2") << kLess << "x belongsto (-inf, 2)";
    QTest::newRow("x>=3") << "+GreaterThanOrEqual(+Literal x, +Value 3)"
                          << "x belongsto [3, inf)";
    QTest::newRow("list x<-2, x>3")
        << "+Forest(+LessThan(+Literal x, -Value 2), +GreaterThan(+Literal x, +Value 3))"
        << "x belongsto (-inf, -2) union (3, inf)";
    // The two rays overlap on [1, 2] and together cover the line, so the result is the sign for
    // all numbers and not (-inf, inf).
    QTest::newRow("x<=2 or x>=1 is every number")
        << "+Forest(+LessThanOrEqual(+Literal x, +Value 2), "
           "+GreaterThanOrEqual(+Literal x, +Value 1))"
        << kReals;
    QTest::newRow("inner interval dropped")
        << "+Forest(+LessThan(+Value 1, +LessThan(+Literal x, +Value 5)), "
           "+LessThan(+Value 2, +LessThan(+Literal x, +Value 3)))"
        << "x belongsto (1, 5)";
    // The lower bound 3 lies above the upper bound 1, so no number fits. The next row is the limit
    // case: equal bounds with both ends included still hold the one number 2.
    QTest::newRow("3<x<1 is empty")
        << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 1))" << kEmpty;
    QTest::newRow("2<=x<=2 is the point")
        << "+LessThanOrEqual(+Value 2, +LessThanOrEqual(+Literal x, +Value 2))"
        << "x belongsto [2, 2]";
    // The union is sorted by lower bound, whatever the order of the lines.
    QTest::newRow("regression: union out of order")
        << "+Forest(+GreaterThan(+Literal x, +Value 3), +LessThan(+Literal x, -Value 2))"
        << "x belongsto (-inf, -2) union (3, inf)";
    // Sorted by lower bound the intervals are (0, 1), [1, 5) and (4, 6). The first two join
    // because 1 belongs to the second, giving (0, 5); 4 lies below 5, so the third joins as well
    // and the end moves to 6.
    QTest::newRow("regression: union of three merged through the middle")
        << "+Forest(+LessThan(+Value 4, +LessThan(+Literal x, +Value 6)), "
           "+LessThan(+Value 0, +LessThan(+Literal x, +Value 1)), "
           "+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 5)))"
        << "x belongsto (0, 6)";
    // The number 1 belongs to neither ray, so joining them would add a solution. The row above
    // joins at 1 only because one side includes it.
    QTest::newRow("regression: touching ends join only when one is included")
        << "+Forest(+LessThan(+Literal x, +Value 1), +GreaterThan(+Literal x, +Value 1))"
        << "x belongsto (-inf, 1) union (1, inf)";
    // Both intervals end at 5 and the lower bounds give (1, 5). Since 5 belongs to the second
    // interval it belongs to the union, and the end must be closed.
    QTest::newRow("regression: a closed end wins on equal bounds")
        << "+Forest(+LessThan(+Value 1, +LessThan(+Literal x, +Value 5)), "
           "+LessThan(+Value 3, +LessThanOrEqual(+Literal x, +Value 5)))"
        << "x belongsto (1, 5]";
    // 5 > x >= 1 names its upper bound first. The ends have to be exchanged together with their
    // brackets: 1 with >= becomes "[1" and 5 with > becomes "5)".
    QTest::newRow("regression: descending double inequality")
        << "+GreaterThan(+Value 5, +GreaterThanOrEqual(+Literal x, +Value 1))"
        << "x belongsto [1, 5)";
    QTest::newRow("regression: descending line of a union")
        << "+Forest(+GreaterThanOrEqual(+Value 9, +GreaterThan(+Literal x, +Value 7)), "
           "+LessThan(+Literal x, +Value 0))"
        << "x belongsto (-inf, 0) union (7, 9]";
    // clang-format on
}

void IntervalNotationTest::toIntervalNotation()
{
    QFETCH(QString, tree);
    QFETCH(QString, statement);
    Converted problem(tree);
    QVERIFY(problem.ToInterval());
    QCOMPARE(problem.Last(), statement);
    // The root must also be marked done; the right text alone does not pass.
    QVERIFY(problem.harness.problem.LastLine()->root->done);
    QCOMPARE(problem.harness.Faults(), QString());
}

void IntervalNotationTest::toIntervalRefusals()
{
    Converted equation(QStringLiteral("+Equal(+Literal x, +Value 2)"));
    QVERIFY(!equation.ToInterval());
    QCOMPARE(equation.harness.problem.PendingMessage(), int(kNotAnInequality));
    // Index 0 is the line the problem started with, so a refusal must not have added a line.
    QCOMPARE(equation.harness.problem.LastIndex(), 0);

    // No variable in the middle of the interval: said only to the caller that asks.
    const QString numbers = QStringLiteral("+LessThan(+Value 1, +Value 2)");
    // The rule is called directly here because ToInterval does not pass the optional flag. With
    // the flag given, the caller learns of the missing variable through it and no message is left
    // pending, which reads as -1.
    Converted silent(numbers);
    bool noVariable = false;
    QVERIFY(!silent.harness.Transform([&noVariable](StepContext &context, Node_Object *&root) {
        const RuleOutcome outcome = ToIntervalNotation(context, root, &noVariable);
        context.problem->ReportOutcome(outcome);
        return outcome.changed;
    }));
    QVERIFY(noVariable);
    QCOMPARE(silent.harness.problem.PendingMessage(), -1);
    // The same input without the flag is reported as a message instead, and the line keeps its
    // tree.
    Converted told(numbers);
    QVERIFY(!told.ToInterval());
    QCOMPARE(told.harness.problem.PendingMessage(), int(kTransformationNoEffect));
    QCOMPARE(TreeText::Write(told.harness.problem.LastLine()->root), numbers);
}

void IntervalNotationTest::toInequalityNotation_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("inequalities");
    QTest::newRow("[1, 5)") << "+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 5))"
                            << "+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 5))";
    // The infinite end has no counterpart in the inequality: (-inf, 2] must come back as the
    // single relation x <= 2, not as a double one with -∞ on its left.
    QTest::newRow("(-inf, 2]") << "+LessThanOrEqual(+Literal x, +Value 2)"
                               << "+LessThanOrEqual(+Literal x, +Value 2)";
    QTest::newRow("(1, inf)") << "+GreaterThan(+Literal x, +Value 1)"
                              << "+GreaterThan(+Literal x, +Value 1)";
    QTest::newRow("[3, inf)") << "+GreaterThanOrEqual(+Literal x, +Value 3)"
                              << "+GreaterThanOrEqual(+Literal x, +Value 3)";
    QTest::newRow("union")
        << "+Forest(+LessThan(+Literal x, +Value 2), +GreaterThan(+Literal x, +Value 3))"
        << "+Forest(+LessThan(+Literal x, +Value 2), +GreaterThan(+Literal x, +Value 3))";
    // clang-format on
}

// Written in interval notation and back, the inequalities are as they were.
void IntervalNotationTest::toInequalityNotation()
{
    QFETCH(QString, tree);
    QFETCH(QString, inequalities);
    Converted problem(tree);
    QVERIFY(problem.ToInterval());
    // This checks the halfway form. Without it, a first conversion that left the inequality alone
    // could pass for a successful round trip.
    QVERIFY(IsIntervalNotation(problem.harness.problem.LastLine()->root));
    QVERIFY(problem.ToInequality());
    QCOMPARE(TreeText::Write(problem.harness.problem.LastLine()->root), inequalities);
    QCOMPARE(problem.harness.Faults(), QString());
}

void IntervalNotationTest::toInequalityRefusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // Both rows convert to a statement without brackets, one with the sign for all numbers and one
    // with the empty set sign. There are no bounds to turn back into relations, so the way back
    // has to refuse.
    QTest::newRow("every number") << "+Forest(+LessThanOrEqual(+Literal x, +Value 2), "
                                     "+GreaterThanOrEqual(+Literal x, +Value 1))";
    QTest::newRow("no number") << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 1))";
    // clang-format on
}

void IntervalNotationTest::toInequalityRefusals()
{
    QFETCH(QString, tree);
    Converted problem(tree);
    QVERIFY(problem.ToInterval());
    QVERIFY(!IsIntervalNotation(problem.harness.problem.LastLine()->root));
    QVERIFY(!problem.ToInequality());
    QCOMPARE(problem.harness.problem.PendingMessage(), int(kNotIntervalNotation));

    // A relation that was never converted is refused with the same message. This part does not
    // depend on the row.
    Converted relation(QString::fromLatin1(kLess));
    QVERIFY(!relation.ToInequality());
    QCOMPARE(relation.harness.problem.PendingMessage(), int(kNotIntervalNotation));
}

void IntervalNotationTest::isIntervalNotation()
{
    QVERIFY(!IsIntervalNotation(nullptr));
    // A set in braces is no interval.
    const auto set = TreeText::Line(QStringLiteral(
        "+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2(+Multiply(+Value 1, "
        "+Literal comma, +Value 2)))"));
    QVERIFY(!IsIntervalNotation(set->root));
    // This tree differs from the one before only in the kind of bracket, so it is the braces that
    // made the first one fail.
    const auto interval = TreeText::Line(
        QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Multiply(+Value 1, "
                       "+Literal comma, +Value 2)))"));
    QVERIFY(IsIntervalNotation(interval->root));
    // The bounds are compared too: with 3 before 2 the shape is right, but it is not accepted as
    // an interval.
    const auto reversed = TreeText::Line(
        QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Multiply(+Value 3, "
                       "+Literal comma, +Value 2)))"));
    QVERIFY(!IsIntervalNotation(reversed->root));
}

void IntervalNotationTest::addInfiniteBound_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("interval");
    // The relation is turned round so that x stands in the middle: x >= 2 becomes 2 <= x < ∞. The
    // finite end keeps its equality, while the infinite end is strict.
    QTest::newRow("x>=2") << "+GreaterThanOrEqual(+Literal x, +Value 2)"
                          << "+LessThanOrEqual(+Value 2, +LessThan(+Literal x, +Value ∞))";
    QTest::newRow("x<5") << "+LessThan(+Literal x, +Value 5)"
                         << "+LessThan(-Value ∞, +LessThan(+Literal x, +Value 5))";
    // A relation that already has two bounds must come out unchanged.
    QTest::newRow("double stays") << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))"
                                  << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))";
    // clang-format on
}

void IntervalNotationTest::addInfiniteBound()
{
    QFETCH(QString, tree);
    QFETCH(QString, interval);
    const auto line = TreeText::Line(tree);
    Node_Object *relation = line->root;
    AddInfiniteBound(relation);
    // The bound is added to the node itself, so a caller's pointer to the relation and the line's
    // root must still agree afterwards.
    QCOMPARE(line->root, relation);
    QCOMPARE(TreeText::Write(relation), interval);
    QCOMPARE(TreeText::LinkErrors(relation), QString());
}

void IntervalNotationTest::intersectIntervalSets_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("result");
    // The larger lower bound and the smaller upper bound win, each with its own sign: 3 < from the
    // second interval and < 5 from the first.
    QTest::newRow("overlap")
        << "+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 5))"
        << "+LessThan(+Value 3, +LessThanOrEqual(+Literal x, +Value 7))" << true
        << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 5))";
    // Ends that meet count as success and give 3 < x < 3, which no number satisfies. A true result
    // therefore does not mean that a solution is left.
    QTest::newRow("touching")
        << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 3))"
        << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 5))" << true
        << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 3))";
    // Each interval of the list is cut with the single one: x < 1 with (0, 5) leaves (0, 1), and x
    // > 3 leaves (3, 5).
    QTest::newRow("list with one")
        << "+Forest(+LessThan(-Value ∞, +LessThan(+Literal x, +Value 1)), "
           "+LessThan(+Value 3, +LessThan(+Literal x, +Value ∞)))"
        << "+LessThan(+Value 0, +LessThan(+Literal x, +Value 5))" << true
        << "+Forest(+LessThan(+Value 0, +LessThan(+Literal x, +Value 1)), "
           "+LessThan(+Value 3, +LessThan(+Literal x, +Value 5)))";
    // With nothing in common the result is false, yet the tree is an empty Forest and not null.
    QTest::newRow("apart") << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 2))"
                           << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 4))" << false
                           << "+Forest()";
    QTest::newRow("equal bounds")
        << "+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 5))"
        << "+LessThan(+Value 1, +LessThanOrEqual(+Literal x, +Value 5))" << true
        << "+LessThanOrEqual(+Value 1, +LessThanOrEqual(+Literal x, +Value 5))";
    // clang-format on
}

void IntervalNotationTest::intersectIntervalSets()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, success);
    QFETCH(QString, result);
    const auto one = TreeText::Line(first);
    const auto two = TreeText::Line(second);
    Node_Object *intersection = nullptr;
    QCOMPARE(IntersectIntervalSets(one->root, two->root, intersection, QStringLiteral("x")),
             success);
    QCOMPARE(TreeText::Write(intersection), result);
    // The intersection is a tree of its own, outside both parsed lines, so the test has to delete
    // it.
    Node_Object::DeleteSubtree(intersection);
}

void IntervalNotationTest::pointsLeaveIntervalSets_data()
{
    // clang-format off
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("result");
    const QString whole = "+LessThan(-Value ∞, +LessThan(+Literal x, +Value ∞))";
    const QString split = "+Forest(+LessThan(-Value ∞, +LessThan(+Literal x, +Value 2)), "
                          "+LessThan(+Value 2, +LessThan(+Literal x, +Value ∞)))";
    const QString open = "+LessThan(+Value 0, +LessThan(+Literal x, +Value 5))";
    QTest::newRow("inside point splits") << whole << "+Equal(+Literal x, +Value 2)" << split;
    // The point 2 is already left out by both open ends, so taking it out a second time must
    // neither split an interval nor add an empty one.
    QTest::newRow("open end found again") << split << "+Equal(+Literal x, +Value 2)" << split;
    // A point on a closed end only changes <= to <; the interval stays in one piece.
    QTest::newRow("closed lower end opens")
        << "+LessThanOrEqual(+Value 0, +LessThan(+Literal x, +Value 5))"
        << "+Equal(+Literal x, +Value 0)" << open;
    QTest::newRow("closed upper end opens")
        << "+LessThan(+Value 0, +LessThanOrEqual(+Literal x, +Value 5))"
        << "+Equal(+Literal x, +Value 5)" << open;
    QTest::newRow("point outside") << open << "+Equal(+Literal x, +Value 9)" << open;
    // The elements come as 3, then 1. Cutting (0, 5) at both gives (0, 1), (1, 3) and (3, 5),
    // listed in ascending order although the set is not.
    QTest::newRow("every element of a set")
        << open
        << "+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2(+Multiply(+Value 3, "
           "+Literal comma, +Value 1)))"
        << "+Forest(+LessThan(+Value 0, +LessThan(+Literal x, +Value 1)), "
           "+LessThan(+Value 1, +LessThan(+Literal x, +Value 3)), "
           "+LessThan(+Value 3, +LessThan(+Literal x, +Value 5)))";
    QTest::newRow("a set in round brackets names no points")
        << open
        << "+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Multiply(+Value 3, "
           "+Literal comma, +Value 1)))"
        << open;
    // Only equations and sets in braces name points here; an inequality leaves the intervals as
    // they are.
    QTest::newRow("no statement of points") << open << "+LessThan(+Literal x, +Value 2)" << open;
    // clang-format on
}

void IntervalNotationTest::pointsLeaveIntervalSets()
{
    QFETCH(QString, set);
    QFETCH(QString, statement);
    QFETCH(QString, result);
    const auto line = TreeText::Line(set);
    const auto points = TreeText::Line(statement);
    Node_Object *intervals = line->root;
    IntervalListFromSet(points->root, intervals);
    // When one interval splits, the top of the tree changes from a relation to a Forest. The
    // line's root and the caller's pointer must still name the same node.
    QCOMPARE(line->root, intervals);
    QCOMPARE(TreeText::Write(intervals), result);
    QCOMPARE(TreeText::LinkErrors(intervals), QString());
}

// The macro supplies main. The moc file is included after it because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(IntervalNotationTest)
#include "tst_intervalnotation.moc"
