// Moving terms across a relation, the numbers moved right, reversing relations, and the term marks
// they rest on.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "solve/MoveNumbersRight.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// The marks of both sides of the harness's relation for the name.
void MarkBothSides(StepContext &context, Node_Object *relation, const QString &name,
                   TermMarks &left, TermMarks &right)
{
    VariableLocation where;
    MarkTermsWithVariable(&context, name, relation->firstChild, left, where);
    MarkTermsWithVariable(&context, name, relation->lastChild, right, where);
}

} // namespace

// Rows hold a relation as text. Each test lets StepHarness build it, runs a solver call on the
// root of the last line, and compares what TreeText writes with the expected tree. The move tests
// need their term marks taken first, because MoveTermsStep receives both sides' marks as
// arguments.
class MoveTermsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data, and runs it once for each
    // row the _data slot adds.
    void moveTermsStep_data();
    void moveTermsStep();
    void nothingToMoveKeepsTheRelation();
    void moveTermsText();

    void moveNumbersRight_data();
    void moveNumbersRight();

    void reverseAndNegate_data();
    void reverseAndNegate();
    void flattenNestedSystems();

    void markTermsWithVariable();
    void variableNames();
};

void MoveTermsTest::moveTermsStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("graph");
    QTest::addColumn<bool>("nonLinear");
    QTest::addColumn<QString>("moved");

    // Gathering x on the left moves the left 1 and the right 2x, two terms; gathering on the right
    // moves the left x and the right 3, also two. The tie goes left, so -1-2x is added to both
    // sides.
    QTest::newRow("a tie gathers on the left")
        << "x+1=2x+3" << false << false << ParsedText("x+1+(-1-2x)=2x+3+(-1-2x)");
    // Gathering left would move 3 and x, two terms, while gathering right moves just the 2, so the
    // right side wins. The added parenthesis holds a Plus with the single term -2.
    QTest::newRow("fewer moves gather on the right")
        << "3=x+2" << false << false
        << "+Equal(+Plus(+Value 3, +Parenthesis(+Plus(-Value 2))), +Plus(+Literal x, +Value 2, "
           "+Parenthesis(+Plus(-Value 2))))";
    // Shared by the next two rows. Either flag overrides the count of moves: both 3 and x are
    // moved, although gathering on the right would need one move.
    const QString leftGathered = ParsedText("3+(-3-x)=x+2+(-3-x)");
    QTest::newRow("graphing gathers on the left") << "3=x+2" << true << false << leftGathered;
    QTest::newRow("non-linear gathers on the left") << "3=x+2" << false << true << leftGathered;
    // The 0 is a term without x on the gathering side, yet it causes no move, so the relation
    // keeps its text.
    QTest::newRow("a zero term is never moved")
        << "2x+0=4" << false << false << ParsedText("2x+0=4");
    // Gathering left moves one term, the right x, against two for the other direction. The -x
    // stays wrapped in a one-term Plus inside a parenthesis on both sides.
    QTest::newRow("a single negative term stays in its sum")
        << "2x=x+4" << false << false
        << "+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Parenthesis(+Plus(-Literal x))), "
           "+Plus(+Literal x, +Value 4, +Parenthesis(+Plus(-Literal x))))";
    // Moving -4 adds +4, which joins each side directly, with no parenthesis around it.
    QTest::newRow("a single positive term is added alone")
        << "x-4=3" << false << false << ParsedText("x-4+4=3+4");
    // clang-format on
}

void MoveTermsTest::moveTermsStep()
{
    QFETCH(QString, relation);
    QFETCH(bool, graph);
    QFETCH(bool, nonLinear);
    QFETCH(QString, moved);
    StepHarness harness(relation);
    // The graph flag travels in the context, while nonLinear travels in MoveOptions below.
    StepContext context(&harness.problem, graph, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *root = harness.problem.LastLine()->root;
    TermMarks left;
    TermMarks right;
    MarkBothSides(context, root, QStringLiteral("x"), left, right);
    bool changed = true;
    MoveOptions options;
    options.nonLinear = nonLinear;
    MoveTermsStep(scope, root, QStringLiteral("x"), changed, left, right, 5, options);
    QCOMPARE(TreeText::Write(root), moved);
    QCOMPARE(harness.Faults(), QString());
}

void MoveTermsTest::nothingToMoveKeepsTheRelation()
{
    // With x already alone on the left and a number alone on the right, gathering left needs no
    // move at all.
    StepHarness harness("2x=4");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *root = harness.problem.LastLine()->root;
    // Set to the same 5 that is passed as the stage below. A step that does move terms leaves 6,
    // so the later check for 5 shows that the stage was not advanced.
    root->stage = 5;
    TermMarks left;
    TermMarks right;
    MarkBothSides(context, root, QStringLiteral("x"), left, right);
    // Starts true so that the check below proves the step clears the flag, not merely that it
    // leaves it alone.
    bool changed = true;
    MoveTermsStep(scope, root, QStringLiteral("x"), changed, left, right, 5, MoveOptions());
    QVERIFY(!changed);
    QCOMPARE(root, harness.problem.LastLine()->root);
    QCOMPARE(root->stage, 5);
    QVERIFY(harness.problem.LastLine()->explanations.empty());
}

// The step on x + 1 = 2x + 3 lists one term moved each way, with the text
// the solver shows; the relation resumes after the caller's stage.
void MoveTermsTest::moveTermsText()
{
    StepHarness harness("x+1=2x+3");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Tree_Object *line = harness.problem.LastLine();
    Node_Object *root = line->root;
    TermMarks left;
    TermMarks right;
    MarkBothSides(context, root, QStringLiteral("x"), left, right);
    bool changed = true;
    MoveTermsStep(scope, root, QStringLiteral("x"), changed, left, right, 5, MoveOptions());
    QVERIFY(changed);
    // One past the stage 5 passed in.
    QCOMPARE(root->stage, 6);
    // A failed QCOMPARE returns from the test, so reading explanation 0 below is reached only when
    // exactly one exists.
    QCOMPARE(line->explanations.size(), size_t(1));
    QVERIFY(line->stepLevel >= 4);
    const Explanation *step = Explanation::Of(line, 0);
    QCOMPARE(QString(step->rule), QStringLiteral("MoveTerms"));
    QVERIFY(step->highlightMinus);
    // The comparison is exact, markup and spacing included. The first count is the left 1 going
    // right, the second is the right 2x going left, and each has its own numbered image.
    QCOMPARE(
        step->html,
        QStringLiteral(
            "<center><p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
            "\"#LINEAR\">linear equation</a>,</p><p>we need to group all the <a href = "
            "\"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on one side,</p><p>and "
            "all the <a href = \"#CONSTANT\">constant</a> terms on the other side</p><p>of the "
            "equation.</p></center><p>In our example,</p>"
            "<p> - 1 terms  <img source=\"IMAGE1\"> will be moved to the right side.</p>"
            "<p> - 1 terms  <img source=\"IMAGE2\"> will be moved to the left side.</p>"
            "<center><p>Notice that a term changes sign when it 'moves'</p><p>from one side "
            "of the equation to the other.</p></center>"));
}

void MoveTermsTest::moveNumbersRight_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QString>("moved");

    // The moved -4 takes the place of the 0; no -4+0 is left behind.
    QTest::newRow("one number replaces a zero right side")
        << "x^2+y^2+4=0" << true << ParsedText("x^2+y^2=-4");
    QTest::newRow("two numbers over zero")
        << "x^2+y^2+4-5=0" << true << ParsedText("x^2+y^2=-4+5");
    // With a nonzero right side the two moved numbers stay grouped in front of it, as (-4+5)+7.
    QTest::newRow("two numbers over a right side")
        << "x^2+y^2+4-5=7" << true << ParsedText("x^2+y^2=(-4+5)+7");
    // 2*3 holds no variable, so it moves as one term and takes a single minus sign. The left side
    // shrinks from a sum to plain x.
    QTest::newRow("a product of two numbers moves") << "x+2*3=1" << true << ParsedText("x=-2*3+1");
    QTest::newRow("a product with a variable stays") << "2x+y=1" << false << ParsedText("2x+y=1");
    // Numbers are taken out of a sum on the left, so a lone 5 stays and changed remains false.
    QTest::newRow("a left side that is no sum") << "5=x" << false << ParsedText("5=x");
    // clang-format on
}

void MoveTermsTest::moveNumbersRight()
{
    QFETCH(QString, relation);
    QFETCH(bool, changes);
    QFETCH(QString, moved);
    StepHarness harness(relation);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    Node_Object *root = harness.problem.LastLine()->root;
    bool changed = false;
    {
        // The step is opened before the rewrite and closed by the end of this block, so the checks
        // below run after its destructor. Record is called only when something moved.
        RewriteStep step(context, root, "MoveNumbersRight", 4);
        MoveNumbersRight(context, root, changed, IsMovableNumber);
        if (changed)
            step.Record(root, nullptr);
    }
    QCOMPARE(changed, changes);
    QCOMPARE(TreeText::Write(root), moved);
    QCOMPARE(harness.Faults(), QString());
}

void MoveTermsTest::reverseAndNegate_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<int>("operation"); // 0 reverse, 1 negate, 2 drop the left minus
    QTest::addColumn<QString>("result");

    // Only the relation sign turns round, so the result is not equivalent by itself: x=4 satisfies
    // x<=5 but not x>=5. A caller has to swap or negate the sides as well.
    QTest::newRow("reverse keeps the sides") << "x<=5" << 0 << ParsedText("x>=5");
    QTest::newRow("reverse leaves equations") << "x=5" << 0 << ParsedText("x=5");
    // Both sides change sign and the relation turns, which keeps the meaning: x=4 gives -4>=-5.
    QTest::newRow("negate") << "x<=5" << 1 << ParsedText("-x>=-5");
    // The minus is spread over the terms, giving -x+2 instead of a negated parenthesis.
    QTest::newRow("negate a sum term by term") << "x-2<3" << 1 << ParsedText("-x+2>-3");
    // Zero has no sign to change, so dropping the minus needs just the relation reversed.
    QTest::newRow("minus over zero") << "-x>0" << 2 << ParsedText("x<0");
    QTest::newRow("minus over zero in an equation") << "-x=0" << 2 << ParsedText("x=0");
    // With 1 on the right, dropping the minus would also require negating the 1, so the relation
    // is left as it is.
    QTest::newRow("no zero right side") << "-x>1" << 2 << ParsedText("-x>1");
    // clang-format on
}

void MoveTermsTest::reverseAndNegate()
{
    QFETCH(QString, relation);
    QFETCH(int, operation);
    QFETCH(QString, result);
    StepHarness harness(relation);
    Node_Object *root = harness.problem.LastLine()->root;
    bool changed = false;
    if (operation == 0)
        ReverseRelation(root);
    else if (operation == 1)
        NegateBothSides(root, changed);
    else
        DropLeftMinusOverZero(root, changed);
    QCOMPARE(TreeText::Write(root), result);
    // The line must still hold the same root node, so these calls edit the relation in place.
    QCOMPARE(harness.problem.LastLine()->root, root);
}

void MoveTermsTest::flattenNestedSystems()
{
    auto line = TreeText::Line("+Forest(+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, "
                               "+Value 2)), +Equal(+Literal z, +Value 3))");
    // The inner system's equations take its place in the outer one, so the order x, y, z is kept.
    FlattenNestedSystems(line->root);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2), "
                            "+Equal(+Literal z, +Value 3))"));
}

// 3 + 2x - y with the name x: only the middle term holds it.
void MoveTermsTest::markTermsWithVariable()
{
    StepHarness harness("3+2x-y=0");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    Node_Object *relation = harness.problem.LastLine()->root;
    TermMarks marks;
    VariableLocation where;
    MarkTermsWithVariable(&context, QStringLiteral("x"), relation->firstChild, marks, where);
    QCOMPARE(marks.flags, (std::vector<bool>{false, true, false}));
    QCOMPARE(marks.with, 1);
    QCOMPARE(marks.without, 2);

    // A side of more than ten terms keeps a mark for each.
    StepHarness longer("1+x+2+x+3+x+4+x+5+x+6+x=0");
    Node_Object *side = longer.problem.LastLine()->root->firstChild;
    // The marks object still holds the three-term result. Getting 12 flags and a count of 6, not
    // 15 and 7, shows that the call starts afresh.
    MarkTermsWithVariable(&context, QStringLiteral("x"), side, marks, where);
    QCOMPARE(marks.flags.size(), size_t(12));
    QCOMPARE(marks.with, 6);

    TermMarks left;
    TermMarks right;
    // No name is given here: all three left terms count as candidates, 3 and y among them, while
    // the 0 on the right counts as none.
    MarkAllCandidates(relation, left, right);
    QCOMPARE(left.with, 3);
    QCOMPARE(right.with, 0);
}

void MoveTermsTest::variableNames()
{
    QCOMPARE(IndexInCommaList(QStringLiteral("x,y"), QStringLiteral("y")), 1);
    QCOMPARE(IndexInCommaList(QStringLiteral("x,y"), QStringLiteral("z")), -1);
    // Names match whole sections between commas, so x is not found inside xy.
    QVERIFY(!NameInCommaList(QStringLiteral("xy,z"), QStringLiteral("x")));

    StepHarness harness("x=3");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    Node_Object *relation = harness.problem.LastLine()->root;
    QVERIFY(IsIsolatedForm(relation, &context, QStringLiteral("x")));
    // Takes the relation itself, not its left side.
    QVERIFY(IsVariableNamed(relation, QStringLiteral("x")));
    StepHarness notIsolated("x=3x");
    // x stands alone on the left but occurs again in 3x, so the form is not isolated.
    QVERIFY(!IsIsolatedForm(notIsolated.problem.LastLine()->root, &context, QStringLiteral("x")));
    StepHarness reciprocal("1/x=1/2");
    QVERIFY(IsReciprocalEquation(reciprocal.problem.LastLine()->root));
    QString found;
    // The list has two names and the relation holds just x; found reports which name matched.
    QVERIFY(ContainsVariableName(&context, QStringLiteral("y,x"), relation, found));
    QCOMPARE(found, QStringLiteral("x"));
}

QTEST_MAIN(MoveTermsTest)
#include "tst_moveterms.moc"
