// The problem's graph and check commands without a page and on a stand-in page: graph steps and the
// graph window at their end, the graphable-form tests, Check solution and "Check your work".
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphStepRunner.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QMessageBox>
#include <QtTest>

namespace {

// Replaces line's tree by the parsed text.
void SetLineText(Tree_Object *line, const QString &text)
{
    // The parser gets the line the tree will belong to, and its result is tested before the line
    // is touched, so a line keeps its old tree until a new one exists.
    Node_Object *tree = ParseLine(text, line);
    // A null tree stops the whole test program: a row whose text can't be parsed must not run on
    // with the line's previous tree and be judged as if it were that row.
    if (!tree)
        qFatal("unreadable problem text: %s", qPrintable(text));
    // The old root has to be remembered first, because after ReplaceNode line->root is the new
    // tree and nothing else here points to the old one.
    Node_Object *old = line->root;
    line->ReplaceNode(old, tree, false);
    // Released only after it has been replaced, so the line never holds a root that is already
    // gone. Other tests below swap a tree by hand in the same order.
    line->ReleaseSubtree(old, tree);
}

// A stand-in page whose problem is the parsed text; solving chooses the
// solving mode, otherwise the page graphs.
struct ProblemPage : FakePage
{
    // Solving and graphing are set as opposites from the one flag: solveMode on the page and graph
    // mode in the problem must not both be on. The text goes in last, when the settings and the
    // graphing step are in place.
    ProblemPage(const QString &text, bool solving)
    {
        // The problem only points at the page's own runner, so it can make graph steps as long as
        // the page lives.
        data->graphing = &graphing;
        solveMode = solving;
        data->EditSettings().visibilityLevel = kVisibilityMedium;
        data->SetGraphMode(!solving);
        SetLineText(data->FirstLine(), text);
    }

    // The printed trees of the lines after the first.
    QStringList Steps() const
    {
        QStringList steps;
        for (int i = 1; i <= data->LastIndex(); ++i)
            steps << TreeText::Write(data->lines[i]->root);
        return steps;
    }
    // Appends the user's own step reading text, as "Check your work" and
    // typing make it.
    void TypeStep(const QString &text)
    {
        // The step is appended first, so that LastLine() below is the new line; its tree is then
        // replaced by the typed text while the earlier lines stay as they were.
        ProblemCommands(*data).AppendUserStep();
        SetLineText(data->LastLine(), text);
    }

    // The graphing step, as a page hands it to its problem.
    GraphStepRunner graphing;
};

// Expected texts go through the parser too, so a row can say "x=5" and still be compared with the
// printed tree of a line.
QString Typed(const QString &text)
{
    return ParsedText(text);
}

// Builds the expected list from the catalogue, so the tests hold codes and not wording. Compared
// with the recorder's texts as a whole list, it checks the number and order of the boxes as well
// as what they say.
QStringList Messages(std::initializer_list<int> codes)
{
    QStringList texts;
    for (int code : codes)
        texts << MessageText(code);
    return texts;
}

} // namespace

// Drives ProblemCommands in two settings: on ProblemPage, where opened graphs, message boxes and
// the busy count can be read back, and on a bare StepHarness problem without a page. Tests that
// expect silence compare the recorded boxes with an empty list, so an extra message fails them
// just as a missing one does.
class GraphCheckCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void graphableForm_data();
    void graphableForm();
    void graphableResult_data();
    void graphableResult();
    void graphableResultKeepsTheProblemAsItWas();

    void graphStepsEndInTheGraphWindow_data();
    void graphStepsEndInTheGraphWindow();
    void withoutGraphWindowTheEndIsQuiet();
    void endWithoutGraphableForm_data();
    void endWithoutGraphableForm();
    void aSystemLinesRefusalReachesTheUser_data();
    void aSystemLinesRefusalReachesTheUser();
    void matricesAreNotGraphed();
    void pageLessProblemGraphsWithoutShowingAnything();
    void simplifyGraphsWhatCannotBeSimplified();
    void graphAfterSolutionGraphsTheSolution();

    void checkSolutionSubstitutesTheSolution_data();
    void checkSolutionSubstitutesTheSolution();
    void checkSolutionNeedsAFinishedSolution();

    void checkYourWork_data();
    void checkYourWork();
    void checkYourWorkOnAnUnfinishedLineGoesOn();

private:
    // For the problems made by StepHarness, which get their graphing step assigned in the test; a
    // ProblemPage brings its own.
    GraphStepRunner graphing;
};

void GraphCheckCommandsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

// --- Graphable forms -----------------------------------------------------------

void GraphCheckCommandsTest::graphableForm_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Whether the relation can be graphed exactly as it stands, with no step made first.
    QTest::addColumn<bool>("graphable");
    QTest::newRow("slope-intercept line") << "y=2x+1" << true;
    QTest::newRow("vertical line") << "x=3" << true;
    // False here although the same text is true in graphableResult_data: it is not solved for y
    // yet, and this test asks about the form and not about what steps can reach.
    QTest::newRow("line in standard form") << "2x+3y=6" << false;
    QTest::newRow("parabola") << "y=x^2" << true;
    QTest::newRow("two explicit lines") << "y=2x+1, y=3-x" << true;
    QTest::newRow("expression") << "2x+1" << false;
    QTest::newRow("relation without variables") << "3=4" << false;
    // clang-format on
}

// Asks about the root of the first line directly; no command is run on the problem before the
// question.
void GraphCheckCommandsTest::graphableForm()
{
    QFETCH(QString, text);
    QFETCH(bool, graphable);
    StepHarness harness(text);
    Data &problem = harness.problem;
    problem.graphing = &graphing;
    // The names a and b occur in none of the rows, so if the form test left its own x or y behind,
    // the comparisons at the end would show it.
    problem.SetVariableName(QStringLiteral("a"), 1);
    problem.SetVariableName(QStringLiteral("b"), 2);
    QCOMPARE(ProblemCommands(problem).IsGraphableForm(problem.FirstLine()->root), graphable);
    // The test assigns graph variables of its own and gives the old ones back.
    QCOMPARE(problem.VariableName1(), QStringLiteral("a"));
    QCOMPARE(problem.VariableName2(), QStringLiteral("b"));
}

void GraphCheckCommandsTest::graphableResult_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("graphable");
    // 2x + 3y = 6 becomes y = -(2/3)x + 2 by graph steps, so the result is graphable though the
    // typed form is not.
    QTest::newRow("line in standard form") << "2x+3y=6" << true;
    QTest::newRow("line already explicit") << "y=2x+1" << true;
    QTest::newRow("inequality") << "2y<4x+2" << true;
    QTest::newRow("sum of numbers") << "2+3" << false;
    QTest::newRow("relation without variables") << "3=4" << false;
    // clang-format on
}

// Asks whether graph steps would lead to something graphable. The harness must report no faults
// afterwards, in the rows answered false as well.
void GraphCheckCommandsTest::graphableResult()
{
    QFETCH(QString, text);
    QFETCH(bool, graphable);
    StepHarness harness(text);
    harness.problem.graphing = &graphing;
    QCOMPARE(ProblemCommands(harness.problem).IsGraphableResult(), graphable);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// The question is put to a problem whose solve letter, check mode, pending message and result tree
// have all been set beforehand. Each is read again afterwards, so a trial run that forgets to
// restore one of them is caught.
void GraphCheckCommandsTest::graphableResultKeepsTheProblemAsItWas()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("2x+3y=6"), true);
    Data &problem = *page.data;
    const QString before = TreeText::Write(problem.LastLine()->root);
    problem.SetSolveFor(QStringLiteral("x"));
    problem.EnterCheck();
    problem.ReportMessage(23);
    problem.SetResultTree(ParseLine(QStringLiteral("x=3"), problem.FirstLine()), true);
    Node_Object *result = problem.ResultTree();
    // Set to zero after the preparations, so the final comparison measures only what
    // IsGraphableResult does to the count.
    page.busy = 0;

    QVERIFY(ProblemCommands(problem).IsGraphableResult());
    QCOMPARE(TreeText::Write(problem.LastLine()->root), before);
    QCOMPARE(problem.LastIndex(), 0);
    QCOMPARE(problem.SolveFor(), QStringLiteral("x"));
    QVERIFY(problem.CheckMode());
    QCOMPARE(problem.PendingMessage(), 23);
    // Compares the pointers: the problem must still hold the very same result tree, not an equal
    // one made anew.
    QCOMPARE(problem.ResultTree(), result);
    QCOMPARE(page.busy, 0);
    QVERIFY(boxes.texts().isEmpty());
}

// --- One graph step ------------------------------------------------------------

void GraphCheckCommandsTest::graphStepsEndInTheGraphWindow_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // The printed tree expected twice: as the one graph the window was given and as the problem's
    // last line.
    QTest::addColumn<QString>("graphed");
    // False means that the typed line is graphed itself and the problem still has only that line.
    QTest::addColumn<bool>("stepsMade");
    QTest::addColumn<int>("mostSteps"); // the lines the process may add; -1 any number
    // Solved for y: 3y = 6 - 2x, so y = -(2/3)x + 2. The minus sign belongs to the product, which
    // is why the tree reads -Multiply with a positive 2/3 inside.
    QTest::newRow("line in standard form")
        << "2x+3y=6"
        << "+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 2, +Value 3), +Literal x), +Value 2))"
        << true << -1;
    QTest::newRow("line already explicit") << "y=2x+1" << Typed(QStringLiteral("y=2x+1")) << false
                                           << 0;
    // The subscript typed as x_1 is part of the letter's name and prints as x1; the letter takes
    // the place of x in the graph.
    QTest::newRow("line in a letter with a subscript")
        << "2x_1+3y=6"
        << "+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 2, +Value 3), +Literal x1), +Value 2))"
        << true << -1;
    QTest::newRow("subscripted letter solved for")
        << "2x+3y_1=6"
        << "+Equal(+Literal y1, +Plus(-Multiply(+Dive(+Value 2, +Value 3), +Literal x), +Value 2))"
        << true << -1;
    // The decimal slope is written as a fraction and reduced; the line
    // keeps its slope form (no terms moved left and solved for y again).
    QTest::newRow("regression: y = 0.5x + 1 keeps its slope form")
        << "y=0.5x+1"
        << "+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 1, +Value 2), +Literal x), +Value 1))"
        << true << 2;
    // 0.25 is 1/4, and the minus stays on the product. With at most two added lines there is no
    // room for a detour through another form of the line.
    QTest::newRow("y = -0.25x + 3 keeps its slope form")
        << "y=-0.25x+3"
        << "+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 1, +Value 4), +Literal x), +Value 3))"
        << true << 2;
    // The slope is already the fraction 1/2, so there is nothing to rewrite: no line is added and
    // the first command opens the window.
    QTest::newRow("y = 1/2x + 1 is graphed as it stands")
        << "y=1/2*x+1"
        << "+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 1, +Value 2), +Literal x), +Value 1))"
        << false << 0;
    // clang-format on
}

// Repeats the Graph command as a user would and checks the end state: one graph, equal to the last
// line, with no message and no failed run.
void GraphCheckCommandsTest::graphStepsEndInTheGraphWindow()
{
    QFETCH(QString, text);
    QFETCH(QString, graphed);
    QFETCH(bool, stepsMade);
    QFETCH(int, mostSteps);
    TestSupport::MessageBoxRecorder boxes;
    EqualityCheck check;
    ProblemPage page(text, false);
    // Watching starts before the first command, so that the steps made by the loop are covered by
    // the check.
    check.Watch(*page.data);
    Data &problem = *page.data;

    // Each Graph adds the next shown step until the process ends; the
    // end opens the graph window on the last line and adds nothing.
    int graphCommands = 0;
    // No line has the index -1, so the loop runs at least once. For y = 2x + 1 the index is 0
    // before and after the first command, and the loop ends after that one.
    int before = -1;
    while (before != problem.LastIndex() && graphCommands < 20) {
        before = problem.LastIndex();
        ProblemCommands(problem).MakeGraphStep();
        ++graphCommands;
        // One command must end on a line the user can see; hidden lines may lie between two shown
        // ones.
        QVERIFY(problem.LastLine()->visible);
    }
    QCOMPARE(problem.LastIndex() > 0, stepsMade);
    if (mostSteps >= 0)
        QVERIFY2(problem.LastIndex() <= mostSteps, qPrintable(page.Steps().join('\n')));
    // A list of exactly one entry: the window must not open at a step in between, nor twice at the
    // end.
    QCOMPARE(page.graphs, QStringList{graphed});
    QCOMPARE(TreeText::Write(problem.LastLine()->root), graphed);
    QVERIFY(!problem.RunFailed());
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// With the setting off, the end of the process is still a success: no graph, no message in its
// place, and the run is not marked as failed.
void GraphCheckCommandsTest::withoutGraphWindowTheEndIsQuiet()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("y=2x+1"), false);
    page.data->EditSettings().openGraphWindow = false;
    ProblemCommands(*page.data).MakeGraphStep();
    QCOMPARE(page.data->LastIndex(), 0);
    QVERIFY(page.graphs.isEmpty());
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY(!page.data->RunFailed());
}

void GraphCheckCommandsTest::endWithoutGraphableForm_data()
{
    // clang-format off
    QTest::addColumn<bool>("solving");
    QTest::addColumn<int>("message");
    QTest::newRow("graph page") << false << int(kNotGraphableForm);
    QTest::newRow("solving page") << true << int(kNoFurtherSolution);
    // clang-format on
}

// 3 = 4 has no variable, so the first command already fails. The same command words its refusal by
// the page's mode, and on both pages the run counts as failed.
void GraphCheckCommandsTest::endWithoutGraphableForm()
{
    QFETCH(bool, solving);
    QFETCH(int, message);
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("3=4"), solving);
    ProblemCommands(*page.data).MakeGraphStep();
    QCOMPARE(page.data->LastIndex(), 0);
    QVERIFY(page.graphs.isEmpty());
    QCOMPARE(boxes.texts(), Messages({message}));
    QVERIFY(page.data->RunFailed());
}

void GraphCheckCommandsTest::aSystemLinesRefusalReachesTheUser_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("message");
    // The lines added before the refusal. Where the other relation is in standard form, steps are
    // still made for it, so the refusal comes only after them.
    QTest::addColumn<int>("steps");
    QTest::newRow("numbers before a line") << "3=4, y=2x" << int(kGraphNoGraphableForm) << 0;
    QTest::newRow("numbers before a line in standard form") << "3=4, 2x+3y=6" << int(kGraphNoGraphableForm) << 6;
    QTest::newRow("numbers after a line in standard form") << "x+y=1, 3=4" << int(kGraphNoGraphableForm) << 3;
    QTest::newRow("an absolute value before a line") << "x<|x|, y=2" << int(kSymbolicCoefficients) << 0;
    // clang-format on
}

// One relation of the system can't be graphed. The refusal must reach the user once, at the
// command that adds no further line, and no window may open for the relation that could be drawn.
void GraphCheckCommandsTest::aSystemLinesRefusalReachesTheUser()
{
    QFETCH(QString, text);
    QFETCH(int, message);
    QFETCH(int, steps);
    // Graph all: graph steps until one adds no line.
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text, false);
    // Ends at the first command that leaves the last index unchanged; the -1 makes sure that one
    // command runs even when the row expects 0 steps.
    for (int before = -1; before != page.data->LastIndex();) {
        before = page.data->LastIndex();
        ProblemCommands(*page.data).MakeGraphStep();
    }
    QCOMPARE(page.data->LastIndex(), steps);
    QVERIFY(page.graphs.isEmpty());
    QCOMPARE(boxes.texts(), Messages({message}));
    QVERIFY(page.data->RunFailed());
}

// The matrix is put in by hand as the right side of y = 1. The refusal has a message of its own
// and comes before any line is added.
void GraphCheckCommandsTest::matricesAreNotGraphed()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("y=1"), false);
    Tree_Object *first = page.data->FirstLine();
    Node_Object *side = first->root->lastChild;
    Node_Object *matrix = TreeText::Read(QStringLiteral("+Matrix()"), first);
    first->ReplaceNode(side, matrix, false);
    first->ReleaseSubtree(side, matrix);
    ProblemCommands(*page.data).MakeGraphStep();
    QCOMPARE(page.data->LastIndex(), 0);
    QCOMPARE(boxes.texts(), Messages({kGraphMatrices}));
    QVERIFY(page.data->RunFailed());
}

// Without a page there is no window to open, so success is read from the problem: lines were
// added, the last one has a graphable form, and the run did not fail.
void GraphCheckCommandsTest::pageLessProblemGraphsWithoutShowingAnything()
{
    TestSupport::MessageBoxRecorder boxes;
    StepHarness harness(QStringLiteral("2x+3y=6"));
    Data &problem = harness.problem;
    problem.graphing = &graphing;
    problem.EnterGraphMode();
    int before = -1;
    // The bound of 20 keeps a process that never settles from hanging the test.
    for (int i = 0; i < 20 && before != problem.LastIndex(); ++i) {
        before = problem.LastIndex();
        ProblemCommands(problem).MakeGraphStep();
    }
    QVERIFY(problem.LastIndex() > 0);
    QVERIFY(ProblemCommands(problem).IsGraphableForm(problem.LastLine()->root));
    QVERIFY(!problem.RunFailed());
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GraphCheckCommandsTest::simplifyGraphsWhatCannotBeSimplified()
{
    // A relation the solver can do nothing with, but graph passes can: the
    // problem turns to graphing by itself.
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("y=2x+1"), true);
    // y already stands alone on its side, so solving for y leaves the solver no step to make.
    page.data->SetSolveFor(QStringLiteral("y"));
    ProblemCommands(*page.data).Simplify();
    QVERIFY(page.data->GraphMode());
    // A single Simplify both switches the mode and opens the window; no second command is needed.
    QCOMPARE(page.graphs, QStringList{Typed(QStringLiteral("y=2x+1"))});
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
}

void GraphCheckCommandsTest::graphAfterSolutionGraphsTheSolution()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("2x-3=7"), true);
    page.data->EditSettings().graphAfterSolution = true;
    ProblemCommands(*page.data).SimplifyAll();
    // Check mode is the sign that the solution is finished; the next Simplify depends on it to
    // graph instead of solve.
    QVERIFY(page.data->CheckMode());
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), Typed(QStringLiteral("x=5")));
    // Drops whatever SimplifyAll reported, so that the empty list expected below speaks for the
    // graphing alone.
    boxes.clear();
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.graphs, QStringList{Typed(QStringLiteral("x=5"))});
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    // The solution is still the problem's: graphing left it as it was.
    QVERIFY(page.data->CheckMode());
    QCOMPARE(page.data->SolveFor(), QStringLiteral("x"));
}

// --- Check solution --------------------------------------------------------------

void GraphCheckCommandsTest::checkSolutionSubstitutesTheSolution_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solution");
    // 2x = 7 + 3 = 10, so x = 5; put back in, 2·5 - 3 = 7 holds and the verdict is valid.
    QTest::newRow("2x - 3 = 7") << "2x-3=7" << "x=5";
    // A letter with a subscript is a variable like any other.
    QTest::newRow("2x1 - 3 = 7") << "2x_1-3=7" << "x_1=5";
    // clang-format on
}

// Follows the check from its first command to its verdict, then once past it. The state moves from
// check mode to check done at the first command, and that is why a check can't be started twice on
// one solution.
void GraphCheckCommandsTest::checkSolutionSubstitutesTheSolution()
{
    QFETCH(QString, text);
    QFETCH(QString, solution);
    TestSupport::MessageBoxRecorder boxes;
    EqualityCheck check;
    ProblemPage page(text, true);
    check.Watch(*page.data);
    Data &problem = *page.data;
    ProblemCommands(problem).SimplifyAll();
    QCOMPARE(TreeText::Write(problem.LastLine()->root), Typed(solution));
    // Remembers where the solution stands: the check appends its lines after it, so its copy of
    // the problem is at solved + 1.
    const int solved = problem.LastIndex();
    boxes.clear();

    // The first command copies the problem and substitutes the solution.
    ProblemCommands(problem).CheckSolution();
    QCOMPARE(TreeText::Write(problem.lines[solved + 1]->root), Typed(text));
    QVERIFY(problem.CheckDone());
    QVERIFY(!problem.CheckMode());
    // The next ones work the substituted sides out to the verdict.
    for (int i = 0; i < 10 && boxes.texts().isEmpty(); ++i)
        ProblemCommands(problem).CheckSolution();
    QCOMPARE(boxes.texts(), Messages({kCheckedSolutionValid}));
    // The check closes with the solution as the last line again, not with the equal numbers that
    // proved it.
    QCOMPARE(TreeText::Write(problem.LastLine()->root), Typed(solution));
    // Once the verdict is given there is nothing more to check.
    boxes.clear();
    ProblemCommands(problem).CheckSolution();
    QCOMPARE(boxes.texts(), Messages({kCheckNotApplicable}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// One Simplify is not enough to solve 2x - 3 = 7, so the problem is not in check mode. The command
// must then refuse with a message and leave the lines as they are.
void GraphCheckCommandsTest::checkSolutionNeedsAFinishedSolution()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("2x-3=7"), true);
    ProblemCommands(*page.data).Simplify();
    QVERIFY(!page.data->CheckMode());
    const int lines = page.data->LastIndex();
    ProblemCommands(*page.data).CheckSolution();
    QCOMPARE(boxes.texts(), Messages({kCheckNotApplicable}));
    QCOMPARE(page.data->LastIndex(), lines);
}

// --- Check your work ---------------------------------------------------------------

void GraphCheckCommandsTest::checkYourWork_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // to the question asked; 0 when none is asked
    QTest::addColumn<int>("message");
    // What CheckYourWork returns: true when the user is to go on typing, by the answer yes.
    QTest::addColumn<bool>("goesOn");
    // The problem and the typed step make 2. Going on after a correct step adds a line for the
    // next one, 3; giving up on a wrong or unchanged step removes it, 1.
    QTest::addColumn<int>("lines"); // the problem's lines afterwards
    QTest::addColumn<bool>("lastIsCurrent");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // Adding 3 to both sides of 2x - 3 = 7 gives 2x = 10, which has the same solution x = 5.
    QTest::newRow("correct step, another one") << "2x=10" << yes << int(kManipulationCorrect) << true << 3 << true;
    QTest::newRow("correct step, enough") << "2x=10" << no << int(kManipulationCorrect) << false << 2 << true;
    // 2x = 4 gives x = 2, not 5. On a retry the wrong line stays, to be corrected where it is.
    QTest::newRow("wrong step, retry") << "2x=4" << yes << int(kManipulationIncorrect) << true << 2 << true;
    QTest::newRow("wrong step, give up") << "2x=4" << no << int(kManipulationIncorrect) << false << 1 << true;
    QTest::newRow("unchanged copy, try") << "2x-3=7" << yes << int(kStepNotManipulated) << true << 2 << true;
    QTest::newRow("unchanged copy, give up") << "2x-3=7" << no << int(kStepNotManipulated) << false << 1 << true;
    // Nothing is left to work out, so no question is asked and the work does not go on; it is also
    // the row where the current line is not the last one.
    QTest::newRow("final answer") << "x=5" << 0 << int(kWorkCorrectToTheEnd) << false << 2 << false;
    // clang-format on
}

// Each row types one step below 2x - 3 = 7 and answers the question that follows. The message, the
// returned value and the remaining lines together tell the outcomes apart.
void GraphCheckCommandsTest::checkYourWork()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(int, message);
    QFETCH(bool, goesOn);
    QFETCH(int, lines);
    QFETCH(bool, lastIsCurrent);
    TestSupport::MessageBoxRecorder boxes;
    // The answer must be queued before the command, which asks its question while it runs. Both
    // buttons have values other than 0, so 0 is free to mean that no question is expected.
    if (answer)
        boxes.QueueAnswer(answer);
    ProblemPage page(QStringLiteral("2x-3=7"), true);
    Data &problem = *page.data;
    page.TypeStep(typed);
    QVERIFY(problem.LastLine()->typed);
    QCOMPARE(problem.SolveFor(), QStringLiteral("x"));

    QCOMPARE(ProblemCommands(problem).CheckYourWork(), goesOn);
    QCOMPARE(boxes.texts(), Messages({message}));
    QCOMPARE(int(problem.lines.size()), lines);
    QCOMPARE(problem.CurrentLine() == problem.LastLine(), lastIsCurrent);
    // Only the row that goes on after a correct step leaves three lines; the new one must be a
    // typed line holding a copy of that step.
    if (lines == 3) {
        // Another try starts from the user's correct step.
        QVERIFY(problem.LastLine()->typed);
        QCOMPARE(TreeText::Write(problem.LastLine()->root), Typed(typed));
    }
    // Whatever way the command ends, the page must not be left busy.
    QCOMPARE(page.busy, 0);
}

// An unfinished line is a reason to let the user continue, not a wrong step: the command returns
// true, asks nothing and keeps the line.
void GraphCheckCommandsTest::checkYourWorkOnAnUnfinishedLineGoesOn()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("2x-3=7"), true);
    ProblemCommands(*page.data).AppendUserStep();
    Tree_Object *line = page.data->LastLine();
    Node_Object *typed = line->root;
    // An Undefined node as the whole tree plays the part of a line in which nothing has been
    // entered yet.
    Node_Object *empty = TreeText::Read(QStringLiteral("+Undefined()"), line);
    line->ReplaceNode(typed, empty, false);
    line->ReleaseSubtree(typed, empty);
    QVERIFY(ProblemCommands(*page.data).CheckYourWork());
    // Only the line's own complaint: nothing was compared.
    QCOMPARE(boxes.texts(), Messages({kEnterEquationOrExpression}));
    QCOMPARE(page.data->LastIndex(), 1);
}

QTEST_MAIN(GraphCheckCommandsTest)
#include "tst_graphcheckcommands.moc"
