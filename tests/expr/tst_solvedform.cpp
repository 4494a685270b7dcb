// Solved-form tests: variable equal to a constant, element-of lines, solved systems, double
// inequalities, dropping finished lines.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/StepContext.h"
#include "solve/NodeTests.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"

#include <QtTest>

using AnswerLines::Line;

namespace {

// The literal is the first child and the number the second. That order matters, as the row "5 = x"
// shows.
const char *const kXEquals5 = "+Equal(+Literal x, +Value 5)";

} // namespace

// Checks the predicates that decide whether a line or system counts as solved, and
// DropTrivialLines, which removes finished lines from a system. A system is a Forest node whose
// children are its lines, and most tables pair single lines with systems to show where the rules
// part. The predicates are compared by flag; the dropping step edits the tree in place, so its
// test compares text, links and root. Two of the predicates also need a StepContext, which their
// tests build over an empty problem.
class SolvedFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void literalEqualsConstant_data();
    void literalEqualsConstant();

    void finalAnswer_data();
    void finalAnswer();

    void twoEquationSystem_data();
    void twoEquationSystem();

    void constantRelations_data();
    void constantRelations();

    void solvedForVariable_data();
    void solvedForVariable();

    void variableTest_data();
    void variableTest();

    void chainedInequality_data();
    void chainedInequality();

    void consistentDoubleInequality_data();
    void consistentDoubleInequality();

    void dropTrivialLines_data();
    void dropTrivialLines();
};

void SolvedFormTest::initTestCase()
{
    // Runs once before all rows; the setting stays in force for the whole program.
    AnswerLines::EnableAllTypes();
}

void SolvedFormTest::literalEqualsConstant_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // An input, not an expected result: it is handed to the predicate as its second argument.
    QTest::addColumn<bool>("numbersOnly");
    QTest::addColumn<bool>("result");
    // The constant is a plain char pointer; Qt Test's stream operator turns it into the QString
    // that the tree column expects.
    QTest::newRow("x = 5") << kXEquals5 << true << true;
    QTest::newRow("5 = x") << "+Equal(+Value 5, +Literal x)" << false << false;
    QTest::newRow("x < 5: the type is not examined")
        << "+LessThan(+Literal x, +Value 5)" << true << true;
    // The right side is a constant but not a finished one, since 2/4 still reduces to 1/2.
    QTest::newRow("x = 2/4 can be reduced")
        << "+Equal(+Literal x, +Dive(+Value 2, +Value 4))" << false << false;
    QTest::newRow("x = 1/2") << "+Equal(+Literal x, +Dive(+Value 1, +Value 2))" << false << true;
    // The same tree as in the row above. With the flag set, a fraction no longer counts and only a
    // plain number would do.
    QTest::newRow("x = 1/2, numbers only")
        << "+Equal(+Literal x, +Dive(+Value 1, +Value 2))" << true << false;
    // The left side must be the variable with a plus sign; -x = 5 still needs a step.
    QTest::newRow("-x = 5") << "+Equal(-Literal x, +Value 5)" << true << false;
    QTest::newRow("x = y") << "+Equal(+Literal x, +Literal y)" << false << false;
    // clang-format on
}

void SolvedFormTest::literalEqualsConstant()
{
    QFETCH(QString, tree);
    QFETCH(bool, numbersOnly);
    QFETCH(bool, result);
    auto line = Line(tree);
    QCOMPARE(IsLiteralEqualsConstant(line->root, numbersOnly), result);
}

void SolvedFormTest::finalAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("final");
    QTest::addColumn<bool>("allSolved");
    // The two answers part here: one solved line is a final answer, but AllLinesSolved is true
    // only for a system.
    QTest::newRow("single line x = 3") << "+Equal(+Literal x, +Value 3)" << true << false;
    // An element-of line is accepted beside x = 1 for a final answer, but does not count as a
    // solved line.
    QTest::newRow("system x = 1, x in R")
        << "+Forest(+Equal(+Literal x, +Value 1), "
           "+Multiply(+Literal x, +Literal belongsto, +Literal real))"
        << true << false;
    // The right side of the second line is a variable and not a constant, so neither test passes.
    QTest::newRow("system x = 1, y = x")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Literal x))" << false
        << false;
    QTest::newRow("system x = 1, y = 2")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << true << true;
    // An empty system has no unsolved line and passes as final, yet AllLinesSolved wants at least
    // one line.
    QTest::newRow("empty system") << "+Forest()" << true << false;
    QTest::newRow("element-of line") << "+Multiply(+Literal x, +Literal belongsto, +Literal null)"
                                     << true << false;
    // A product counts as final only in its element-of form; 2x is an ordinary product.
    QTest::newRow("product 2x") << "+Multiply(+Value 2, +Literal x)" << false << false;
    // clang-format on
}

void SolvedFormTest::finalAnswer()
{
    QFETCH(QString, tree);
    QFETCH(bool, final);
    QFETCH(bool, allSolved);
    auto line = Line(tree);
    QCOMPARE(IsFinalAnswer(line->root, false), final);
    QCOMPARE(AllLinesSolved(line->root, false), allSolved);
}

void SolvedFormTest::twoEquationSystem_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("solved");
    QTest::newRow("x = 1, y = 2")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))" << true;
    // Both lines are solved, but for the same variable, so the system does not give two values.
    QTest::newRow("x = 1, x = 2")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal x, +Value 2))" << false;
    // A sum or product with a single child is looked through to the literal inside. Both wrappers
    // hold x here, so this is again one variable given twice.
    QTest::newRow("wrapped literals of one name")
        << "+Forest(+Equal(+Plus(+Literal x), +Value 1), +Equal(+Multiply(+Literal x), +Value 2))"
        << false;
    QTest::newRow("wrapped literals of two names")
        << "+Forest(+Equal(+Plus(+Literal x), +Value 1), +Equal(+Literal y, +Value 2))" << true;
    // Both lines must be equations; the inequality fails although its sides fit.
    QTest::newRow("an inequality")
        << "+Forest(+Equal(+Literal x, +Value 1), +LessThan(+Literal y, +Value 2))" << false;
    // The count must be exactly two: the third line fails the system even though it is solved.
    QTest::newRow("three lines")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2), "
           "+Equal(+Literal z, +Value 3))"
        << false;
    QTest::newRow("a side not constant")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Literal x))" << false;
    // clang-format on
}

void SolvedFormTest::twoEquationSystem()
{
    QFETCH(QString, tree);
    QFETCH(bool, solved);
    auto line = Line(tree);
    QCOMPARE(IsTwoEquationSystemSolved(line->root, true), solved);
    // Null is answered with false.
    QVERIFY(!IsTwoEquationSystemSolved(nullptr, true));
}

void SolvedFormTest::constantRelations_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // The two flags are not opposites. A row may leave both false, which means that neither
    // function reaches a verdict on the line.
    QTest::addColumn<bool>("trueEquation");
    QTest::addColumn<bool>("falseRelation");
    QTest::newRow("3 = 3") << "+Equal(+Value 3, +Value 3)" << true << false;
    QTest::newRow("1/2 = 1/2") << "+Equal(+Dive(+Value 1, +Value 2), +Dive(+Value 1, +Value 2))"
                               << true << false;
    // The sides are equal in value, but 2/4 can still be reduced, so the line is called neither
    // true nor false yet.
    QTest::newRow("2/4 = 1/2") << "+Equal(+Dive(+Value 2, +Value 4), +Dive(+Value 1, +Value 2))"
                               << false << false;
    QTest::newRow("0 = 5") << "+Equal(+Value 0, +Value 5)" << false << true;
    // What counts is that the two constants differ; the kind of relation is not examined, so 3 < 5
    // is reported here as well.
    QTest::newRow("3 < 5: any type") << "+LessThan(+Value 3, +Value 5)" << false << true;
    // Equal sides rule out the false verdict, and the true one is kept for Equal nodes, so both
    // flags stay false.
    QTest::newRow("3 < 3 is no equation") << "+LessThan(+Value 3, +Value 3)" << false << false;
    QTest::newRow("x = 3") << "+Equal(+Literal x, +Value 3)" << false << false;
    // clang-format on
}

void SolvedFormTest::constantRelations()
{
    QFETCH(QString, tree);
    QFETCH(bool, trueEquation);
    QFETCH(bool, falseRelation);
    auto line = Line(tree);
    QCOMPARE(IsTrueConstantEquation(line->root, false), trueEquation);
    QCOMPARE(IsFalseConstantRelation(line->root, false), falseRelation);
}

void SolvedFormTest::solvedForVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("variables");
    // One name or several separated by commas; a line may be solved for any one of them.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("solved");
    // The line is solved for x, while y was asked for and stands only on the right.
    QTest::newRow("x = 2y for y") << "y"
                                  << "+Equal(+Literal x, +Multiply(+Value 2, +Literal y))" << false;
    QTest::newRow("y = 2x for y") << "y"
                                  << "+Equal(+Literal y, +Multiply(+Value 2, +Literal x))" << true;
    // The left side is y alone, but y comes back on the right, so the line is not solved for it.
    QTest::newRow("y = 2y + 1 for y")
        << "y" << "+Equal(+Literal y, +Plus(+Multiply(+Value 2, +Literal y), +Value 1))" << false;
    QTest::newRow("a list of names") << "x,y" << "+LessThan(+Literal y, +Value 3)" << true;
    // z is not in the list, so it may appear on the right side like a constant.
    QTest::newRow("system, every line solved")
        << "x,y" << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Literal z))"
        << true;
    // The second line is y = x, and x is itself one of the listed names, so that line is not
    // solved.
    QTest::newRow("system, a line not solved")
        << "x,y" << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Literal x))"
        << false;
    // An empty system is refused here, whereas IsFinalAnswer accepts it.
    QTest::newRow("empty system") << "x" << "+Forest()" << false;
    QTest::newRow("not a relation") << "x" << "+Literal x" << false;
    // clang-format on
}

void SolvedFormTest::solvedForVariable()
{
    QFETCH(QString, variables);
    QFETCH(QString, tree);
    QFETCH(bool, solved);
    Data problem(nullptr);
    // The context takes the address of problem, so problem has to be declared first; locals are
    // destroyed in reverse order and it then outlives the context.
    StepContext context(&problem, false, false, &RunStepPass);
    auto line = Line(tree);
    QCOMPARE(IsSolvedForVariable(variables, line->root, &context), solved);
}

void SolvedFormTest::variableTest_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("passes");
    QTest::newRow("plain") << "+LessThan(+Multiply(+Value 2, +Literal x), +Value 3)" << true;
    // A line without the tested variable has nothing to object to and passes.
    QTest::newRow("absent") << "+LessThan(+Literal y, +Value 3)" << true;
    // This row and the next two place x under a power, in a denominator and under a radical. Each
    // of these positions fails the test.
    QTest::newRow("under a power")
        << "+LessThan(+Power(+Literal x, +Value 2), +Value 3)" << false;
    QTest::newRow("in a denominator")
        << "+LessThan(+Dive(+Value 1, +Literal x), +Value 3)" << false;
    QTest::newRow("under a radical") << "+LessThan(+Root(+Literal x, +Value 2), +Value 3)" << false;
    // The first line is plain; the denominator in the second is enough to fail the system.
    QTest::newRow("system, one line not plain")
        << "+Forest(+LessThan(+Literal x, +Value 3), +Equal(+Dive(+Value 1, +Literal x), +Value 3))"
        << false;
    QTest::newRow("system, plain") << "+Forest(+LessThan(+Literal x, +Value 3), "
                                      "+GreaterThan(+Literal x, +Value 1))"
                                   << true;
    QTest::newRow("empty system") << "+Forest()" << true;
    // clang-format on
}

void SolvedFormTest::variableTest()
{
    QFETCH(QString, tree);
    QFETCH(bool, passes);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    auto line = Line(tree);
    // The tested name is fixed to x for all rows, which is why the row with only y stands for an
    // absent variable.
    QCOMPARE(LinesPassVariableTest(&context, line->root, QStringLiteral("x")), passes);
}

void SolvedFormTest::chainedInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("chained");
    // A chain is stored as a relation whose second child is another relation, so 1 < x < 5 reads
    // as 1 < (x < 5).
    QTest::newRow("1 < x < 5")
        << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))" << true;
    // The two relations need not be of the same type: an inclusive and a strict one still form a
    // chain.
    QTest::newRow("5 >= x > 1")
        << "+GreaterThanOrEqual(+Value 5, +GreaterThan(+Literal x, +Value 1))" << true;
    QTest::newRow("1 < x") << "+LessThan(+Value 1, +Literal x)" << false;
    // Nesting alone is not enough. This row has an equation inside and the next one has it
    // outside, and both are refused.
    QTest::newRow("1 < (x = 2)") << "+LessThan(+Value 1, +Equal(+Literal x, +Value 2))" << false;
    QTest::newRow("1 = (x < 2)") << "+Equal(+Value 1, +LessThan(+Literal x, +Value 2))" << false;
    // clang-format on
}

void SolvedFormTest::chainedInequality()
{
    QFETCH(QString, tree);
    QFETCH(bool, chained);
    auto line = Line(tree);
    QCOMPARE(IsChainedInequality(line->root), chained);
    QVERIFY(!IsChainedInequality(nullptr));
}

void SolvedFormTest::consistentDoubleInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("consistent");
    // Writes a, then the nested relation of x and b: chain("LessThan", "1", "LessThan", "3") gives
    // +LessThan(+Value 1, +LessThan(+Literal x, +Value 3)). Both bounds get a plus sign, so
    // negative bounds have to be written out by hand, as in the last row.
    auto chain = [](const char *outer, const char *a, const char *inner, const char *b) {
        return QStringLiteral("+%1(+Value %2, +%3(+Literal x, +Value %4))")
            .arg(QLatin1String(outer), QLatin1String(a), QLatin1String(inner), QLatin1String(b));
    };
    QTest::newRow("1 < x < 3") << chain("LessThan", "1", "LessThan", "3") << true;
    QTest::newRow("3 < x < 1") << chain("LessThan", "3", "LessThan", "1") << false;
    // With equal bounds only x = 2 could fit, and the strict left side excludes it. The next row
    // has both sides inclusive and passes.
    QTest::newRow("2 < x <= 2") << chain("LessThan", "2", "LessThanOrEqual", "2") << false;
    QTest::newRow("2 <= x <= 2") << chain("LessThanOrEqual", "2", "LessThanOrEqual", "2") << true;
    QTest::newRow("3 > x > 1") << chain("GreaterThan", "3", "GreaterThan", "1") << true;
    // For a falling chain the first bound has to be the larger one: nothing is below 1 and above 3
    // at once.
    QTest::newRow("1 > x > 3") << chain("GreaterThan", "1", "GreaterThan", "3") << false;
    // The relations point in different directions and ask for x > 1 and x > 5, which can both
    // hold, so the order of the bounds does not matter.
    QTest::newRow("1 < x > 5") << chain("LessThan", "1", "GreaterThan", "5") << true;
    QTest::newRow("3 < 5") << "+LessThan(+Value 3, +Value 5)" << false;
    QTest::newRow("x = 4") << "+Equal(+Literal x, +Value 4)" << true;
    // An expression that is no relation contains no contradiction and passes.
    QTest::newRow("not a relation") << "+Plus(+Value 3, +Value 5)" << true;
    // The signs are taken into account: -1 is above -3, so no x fits, though the magnitudes 1 and
    // 3 would look well ordered.
    QTest::newRow("-1 < x < -3 with signed bounds")
        << "+LessThan(-Value 1, +LessThan(+Literal x, -Value 3))" << false;
    // clang-format on
}

void SolvedFormTest::consistentDoubleInequality()
{
    QFETCH(QString, tree);
    QFETCH(bool, consistent);
    auto line = Line(tree);
    QCOMPARE(IsConsistentDoubleInequality(line->root), consistent);
}

void SolvedFormTest::dropTrivialLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("after");
    // With one line left the Forest node goes too, and the result is a single line instead of a
    // system of one.
    QTest::newRow("0 = 0, y = 2x")
        << "+Forest(+Equal(+Value 0, +Value 0), +Equal(+Literal y, +Multiply(+Value 2, +Literal x)))"
        << "+Equal(+Literal y, +Multiply(+Value 2, +Literal x))";
    // Both lines are trivial, but the last one stays so that the result is never empty.
    QTest::newRow("0 = 0, 1 = 1 keeps the last line")
        << "+Forest(+Equal(+Value 0, +Value 0), +Equal(+Value 1, +Value 1))"
        << "+Equal(+Value 1, +Value 1)";
    // Two lines remain after the drop, so the Forest stays, with the lines in their old order.
    QTest::newRow("element-of line dropped")
        << "+Forest(+Multiply(+Literal x, +Literal belongsto, +Literal real), "
           "+Equal(+Literal y, +Literal x), +LessThan(+Literal y, +Value 3))"
        << "+Forest(+Equal(+Literal y, +Literal x), +LessThan(+Literal y, +Value 3))";
    // When the Forest disappears its minus would be lost, so it passes to the line that takes its
    // place.
    QTest::newRow("system sign goes to the line")
        << "-Forest(+Equal(+Value 2, +Value 2), +Equal(+Literal y, +Literal x))"
        << "-Equal(+Literal y, +Literal x)";
    // Only systems are reduced; the same trivial equation standing alone is kept.
    QTest::newRow("single line untouched") << "+Equal(+Value 0, +Value 0)"
                                           << "+Equal(+Value 0, +Value 0)";
    QTest::newRow("nothing to drop")
        << "+Forest(+Equal(+Literal y, +Literal x), +Equal(+Literal y, +Value 1))"
        << "+Forest(+Equal(+Literal y, +Literal x), +Equal(+Literal y, +Value 1))";
    // clang-format on
}

void SolvedFormTest::dropTrivialLines()
{
    QFETCH(QString, tree);
    QFETCH(QString, after);
    auto line = Line(tree);
    Node_Object *root = line->root;
    DropTrivialLines(root);
    // The root keeps its address even when a Forest turns into a single Equal, so pointers to it
    // held by the line stay good.
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::Write(root), after);
    QCOMPARE(TreeText::LinkErrors(root), QString());
    // The surviving line was a child of the Forest; once it is the root it must not point to a
    // parent.
    QVERIFY(!root->parent);
}

// Generates main(); the moc output has to follow in this file because the Q_OBJECT class is
// declared here.
QTEST_MAIN(SolvedFormTest)
#include "tst_solvedform.moc"
