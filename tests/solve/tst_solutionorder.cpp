// Solved lines put in name order and numbered by subscripts, the checked system 0 = 0, and the stop
// on a variable inside a trigonometric function.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "simplify/StepContext.h"
#include "solve/SolutionOrder.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

// Checks the rewrites that tidy a solved system and the tests that end solving early. The
// data-driven cases pair a _data slot, which fills a table, with a slot of the same name that Qt
// Test runs once per row. System text goes through a StepHarness, and the tree under its last line
// is handed straight to the function being checked, while relations written as tree text skip the
// harness parser. The rewriting functions are checked by their returned flag and by the tree or
// stage they leave behind.
class SolutionOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sortSolutionsByName_data();
    void sortSolutionsByName();
    void solvedSystemIsReordered();
    void numberSolutionsBySubscript_data();
    void numberSolutionsBySubscript();
    void bothEquationsZero_data();
    void bothEquationsZero();
    void stopOnTrigVariable_data();
    void stopOnTrigVariable();
    void sidesAgreeOnVariable();
};

void SolutionOrderTest::initTestCase()
{
    // Qt Test calls this slot once before the others, so the setting is in place for every row.
    AnswerLines::EnableAllTypes();
}

void SolutionOrderTest::sortSolutionsByName_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("sorted");
    // The flag serves twice: it is the expected return of the sort, and its opposite is the
    // expected answer of SolutionsInOrder before the sort.
    QTest::addColumn<bool>("moved");
    QTest::newRow("y = 1, x = 2") << "y=1,x=2" << "x,y" << "x=2,y=1" << true;
    QTest::newRow("already in order") << "x=2,y=1" << "x,y" << "x=2,y=1" << false;
    QTest::newRow("three lines") << "z=3,y=2,x=1" << "x,y,z" << "x=1,y=2,z=3" << true;
    // The list x,y ranks only the lines it names. So a=1, typed first, ends up behind x=3 and y=2.
    QTest::newRow("names outside the list come last")
        << "a=1,y=2,x=3" << "x,y" << "x=3,y=2,a=1" << true;
    QTest::newRow("one line") << "x=1" << "x" << "x=1" << false;
    // clang-format on
}

void SolutionOrderTest::sortSolutionsByName()
{
    QFETCH(QString, system);
    QFETCH(QString, names);
    QFETCH(QString, sorted);
    QFETCH(bool, moved);
    StepHarness harness(system);
    Node_Object *root = harness.problem.LastLine()->root;
    // This must run before the sort, which rearranges the same tree and would make the order check
    // true for every row.
    QCOMPARE(SolutionsInOrder(root, names), !moved);
    QCOMPARE(SortSolutionsByName(root, names), moved);
    QCOMPARE(TreeText::Write(root), ParsedText(sorted));
    // Moving lines means relinking siblings, and the written text alone need not show a wrong
    // link, so the links are checked separately.
    QCOMPARE(TreeText::LinkErrors(root), QString());
    QVERIFY(SolutionsInOrder(root, names));
}

// The solver's last step on a solved system puts its lines in order.
void SolutionOrderTest::solvedSystemIsReordered()
{
    StepHarness harness("y=1,x=2");
    harness.problem.SetSolveFor(QStringLiteral("x,y"));
    QVERIFY(harness.Step());
    QCOMPARE(harness.Line(), ParsedText("x=2,y=1"));
    QCOMPARE(harness.Rules(), QStringList{"AlphabeticalSolutions"});
    // Compares the typed system with the reordered one, so a line lost or altered by the move
    // would show up as a failure.
    QCOMPARE(
        SubstitutionFailures(harness.problem.FirstLine()->root, harness.problem.LastLine()->root),
        QStringList());
    QCOMPARE(harness.Faults(), QString());
}

void SolutionOrderTest::numberSolutionsBySubscript_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("numbering");
    QTest::addColumn<bool>("numbered");
    QTest::newRow("two roots") << "x=2,x=3" << true << true;
    QTest::newRow("not while roots are not numbered") << "x=2,x=3" << false << false;
    QTest::newRow("another name") << "x=2,y=3" << true << false;
    QTest::newRow("a line that is no equation") << "x=2,x<3" << true << false;
    // clang-format on
}

void SolutionOrderTest::numberSolutionsBySubscript()
{
    QFETCH(QString, system);
    QFETCH(bool, numbering);
    QFETCH(bool, numbered);
    StepHarness harness(system);
    // The numbering flag is set before the call below, because the same system x=2,x=3 is numbered
    // or left alone depending on it.
    StepFieldKeeper numberingForRun(harness.problem.RootNumberingField(), numbering);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    Node_Object *root = harness.problem.LastLine()->root;
    // Text taken before the call, so that a refusal can be shown to leave the tree unchanged.
    const QString before = TreeText::Write(root);
    QCOMPARE(NumberSolutionsBySubscript(&context, root, QStringLiteral("x")), numbered);
    if (!numbered) {
        QCOMPARE(TreeText::Write(root), before);
        return;
    }
    int index = 0;
    for (Node_Object *line = root->firstChild; line; line = line->next) {
        const auto *name = static_cast<const Literal_Object *>(line->firstChild);
        QCOMPARE(name->head, QStringLiteral("x"));
        // The name stays x in head and only the subscript is filled, counting from 1: x=2,x=3
        // gives subscripts "1" and "2".
        QCOMPARE(name->subscript, QString::number(++index));
    }
    // Numbered names are not numbered again.
    QVERIFY(!NumberSolutionsBySubscript(&context, root, QStringLiteral("x")));
}

void SolutionOrderTest::bothEquationsZero_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("zero");
    QTest::newRow("0 = 0, 0 = 0") << "0=0,0=0" << true;
    QTest::newRow("0 = 0, 0 = 1") << "0=0,0=1" << false;
    // A zero on one side is not enough; x=0 still holds a variable, so the pair fails.
    QTest::newRow("x = 0, 0 = 0") << "x=0,0=0" << false;
    // clang-format on
}

void SolutionOrderTest::bothEquationsZero()
{
    QFETCH(QString, system);
    QFETCH(bool, zero);
    StepHarness harness(system);
    QCOMPARE(BothEquationsZero(harness.problem.LastLine()->root), zero);
    // A null root is accepted and answers false.
    QVERIFY(!BothEquationsZero(nullptr));
}

void SolutionOrderTest::stopOnTrigVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("sin(x) = x") << "+Equal(+Trig sin(+Literal x), +Literal x)" << true;
    // The sine holds y while x is being solved for, so x standing outside the function does not
    // stop the solving.
    QTest::newRow("sin(y) = x") << "+Equal(+Trig sin(+Literal y), +Literal x)" << false;
    QTest::newRow("2x = 4") << "+Equal(+Multiply(+Value 2, +Literal x), +Value 4)" << false;
    // clang-format on
}

void SolutionOrderTest::stopOnTrigVariable()
{
    QFETCH(QString, relation);
    QFETCH(bool, stopped);
    auto line = TreeText::Line(relation);
    // A start value other than 17 lets the last check tell a stage set by the stop from one left
    // untouched.
    line->root->stage = 4;
    QCOMPARE(StopOnTrigVariable(line->root, QStringLiteral("x")), stopped);
    QCOMPARE(line->root->stage, stopped ? 17 : 4);
}

void SolutionOrderTest::sidesAgreeOnVariable()
{
    // The harness only supplies a problem for the context; its x=2 is not one of the relations
    // compared below.
    StepHarness harness("x=2");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    const QString x = QStringLiteral("x");
    auto both = TreeText::Line("+Equal(+Literal x, +Plus(+Literal x, +Value 1))");
    auto neither = TreeText::Line("+Equal(+Value 3, +Value 1)");
    auto one = TreeText::Line("+Equal(+Literal x, +Value 1)");
    QVERIFY(SidesAgreeOnVariable(&context, both->root, x));
    // Agreement means that x is on both sides or on neither, so 3=1 passes although it is false as
    // an equation.
    QVERIFY(SidesAgreeOnVariable(&context, neither->root, x));
    QVERIFY(!SidesAgreeOnVariable(&context, one->root, x));
}

QTEST_MAIN(SolutionOrderTest)
#include "tst_solutionorder.moc"
