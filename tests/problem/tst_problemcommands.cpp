// The Simplify and Simplify all commands of a problem on a stand-in page: shown lines, the variable
// to solve for, lists, reports and the busy flag.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/IntervalNotation.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// A stand-in page whose problem is the parsed text, in solving mode.
struct ProblemPage : FakePage
{
    // Takes the typed problem and the visibility level. The rows below name the levels: 0 None, 1
    // Low, 2 Medium, 4 All, so a test that passes none runs at Medium. StartProblem comes last, so
    // the problem starts with solving mode and the level already in place.
    explicit ProblemPage(const QString &text, int visibility = 2)
    {
        solveMode = true;
        data->EditSettings().visibilityLevel = visibility;
        StartProblem(text);
    }
    // The tests hold references and pointers into page.data, so a page stays one object for the
    // whole test.
    ProblemPage(const ProblemPage &) = delete;
    ProblemPage &operator=(const ProblemPage &) = delete;

    // Keeps what the page is told as text: "x" with asked false is stored as "x", with asked true
    // as "x (asked)". The tests expect the plain form, so a signal wrongly marked as asked fails
    // the comparison too.
    void SolveForChanged(const QString &text, bool asked) override
    {
        solveForSignals << text + (asked ? QStringLiteral(" (asked)") : QString());
    }

    // The printed trees of the shown lines after the first.
    QStringList ShownLines() const
    {
        QStringList shown;
        for (int i = 1; i <= data->LastIndex(); ++i) {
            if (data->lines[i]->visible)
                shown << TreeText::Write(data->lines[i]->root);
        }
        return shown;
    }

    // In order of arrival and with repeats kept, so a choice told twice fails as surely as one not
    // told.
    QStringList solveForSignals;
};

} // namespace

class ProblemCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the tests and pairs a slot with its table by name: the
    // slot ending in _data fills the rows of the slot without that ending. Rename both together,
    // or the test loses its rows.
    void initTestCase();
    void solveForIsChosenOnTheFirstStep_data();
    void solveForIsChosenOnTheFirstStep();
    void aMatrixEquationIsNotSolved();
    void finishedLineEndsWithItsMessageAndNoNewLine_data();
    void finishedLineEndsWithItsMessageAndNoNewLine();
    void systemResultMessage_data();
    void systemResultMessage();
    void simplifyAllReportsOnceAtTheEnd();
    void simplifyAllEndsAtTheValue_data();
    void simplifyAllEndsAtTheValue();
    void solveAllEndsAtTheSolution_data();
    void solveAllEndsAtTheSolution();
    void simplifyAllShowsWhatEachSimplifyShows_data();
    void simplifyAllShowsWhatEachSimplifyShows();
    void incompleteFirstLineStaysEditable();
    void listAsksForLcmOrGcf_data();
    void listAsksForLcmOrGcf();
    void commandsGiveBackTheBusyFlag_data();
    void commandsGiveBackTheBusyFlag();
    void finishedInequalityTakesTheChosenNotation_data();
    void finishedInequalityTakesTheChosenNotation();
    void intervalLineIsTakenBackWhenTheNotationIsOff();
    void threeEquationSystemsAreSolvedByEveryMethod_data();
    void threeEquationSystemsAreSolvedByEveryMethod();
    void aTrialPassLeavesTheProblemAsItWas();
    void simplifyTellsASimpleRelation_data();
    void simplifyTellsASimpleRelation();
    void aFinalLineKeepsTheMessageOfItsNextPass_data();
    void aFinalLineKeepsTheMessageOfItsNextPass();
    void checkOfASystemEndsWithItsVerdict();
};

void ProblemCommandsTest::initTestCase()
{
    // Every kind of object is offered, as in the full program.
    AnswerLines::EnableAllTypes();
}

void ProblemCommandsTest::solveForIsChosenOnTheFirstStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // What SolveFor() holds after one Simplify. With at least as many equations as variables the
    // names are taken without asking; with fewer, it stays empty while the question is open. The
    // inequality takes x without a question, and the page is not told.
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<int>("boxes"); // choice boxes of the question; 0 = none asked
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("told"); // what the page was told of the choice
    QTest::newRow("one equation in x")
        << "2x+4=10" << "x" << 0 << QStringList() << QStringList{"x"};
    QTest::newRow("inequality in two variables")
        << "x+y<3" << "x" << 0 << QStringList() << QStringList();
    QTest::newRow("three equations in x and y")
        << "x+y=3, x-y=1, 2x+y=5" << "x,y" << 0 << QStringList() << QStringList{"x,y"};
    QTest::newRow("equation in two variables")
        << "x+y=3" << "" << 1 << QStringList{"x", "y"} << QStringList();
    QTest::newRow("two equations in x, y and z")
        << "x+y=3, y-z=1" << "" << 2 << QStringList{"x", "y", "z"} << QStringList();
    // clang-format on
}

// Runs a single Simplify on a fresh problem and reads both sides of the choice: the names stored
// in the problem, and the question and signal that reached the page.
void ProblemCommandsTest::solveForIsChosenOnTheFirstStep()
{
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    QFETCH(int, boxes);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, told);
    TestSupport::MessageBoxRecorder boxesShown;
    ProblemPage page(text);
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->SolveFor(), solveFor);
    QCOMPARE(page.solveForBoxes, boxes);
    QCOMPARE(page.solveForNames, offered);
    // The asked flag must follow the question: set in the rows with choice boxes, clear where the
    // variable was taken without one.
    QCOMPARE(page.data->SolveForAsked(), boxes > 0);
    QCOMPARE(page.solveForSignals, told);
    if (boxes > 0) {
        // The question ends the command until the user has chosen.
        QCOMPARE(page.data->LastIndex(), 0);
        // The question goes through the page, which counts it in solveForBoxes, so no message box
        // may appear beside it.
        QVERIFY(boxesShown.texts().isEmpty());
    }
}

// Calls SelectSolveFor directly, without a Simplify around it, to see its whole refusal: it
// returns false, sets cancelled, marks the run as failed and shows one message.
void ProblemCommandsTest::aMatrixEquationIsNotSolved()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("x=1"));
    Tree_Object *first = page.data->FirstLine();
    Node_Object *matrix = TreeText::Read(QStringLiteral("+Matrix()"), first);
    // The last child of the equation is its right side, so x = 1 becomes x = matrix while the rest
    // of the parsed line stays as it was.
    Node_Object::ReplaceBy(first->root->lastChild, matrix, true);
    // Starts false, so the true checked below can come only from the call.
    bool cancelled = false;
    QVERIFY(!page.data->SelectSolveFor(&page, cancelled, first));
    QVERIFY(cancelled);
    QVERIFY(page.data->RunFailed());
    QCOMPARE(boxes.texts(), QStringList{MessageText(258)});
}

void ProblemCommandsTest::finishedLineEndsWithItsMessageAndNoNewLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solveFor");
    QTest::addColumn<bool>("checkMode");
    // The message left waiting on the problem before the command; -1 means none.
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("message");
    QTest::newRow("a prime number") << "13" << "" << false << -1 << 46;
    QTest::newRow("a lone variable") << "x" << "" << false << -1 << 46;
    QTest::newRow("a finished solution") << "x=3" << "x" << true << -1 << 45;
    // Same line and mode as the row above, with a message already waiting: that message is shown
    // in place of 45.
    QTest::newRow("a finished solution with the solver's message")
        << "x=3" << "x" << true << int(kDivisionByZero) << int(kDivisionByZero);
    QTest::newRow("a finished system") << "x=3, y=1" << "x,y" << true << -1 << 16;
    // clang-format on
}

// Puts the problem by hand into the state a finished solution has, then runs one Simplify. The
// solver need not work, so a failure here points at how the command ends, not at the solving.
void ProblemCommandsTest::finishedLineEndsWithItsMessageAndNoNewLine()
{
    QFETCH(QString, text);
    QFETCH(QString, solveFor);
    QFETCH(bool, checkMode);
    QFETCH(int, pending);
    QFETCH(int, message);
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text);
    page.data->SetSolveFor(solveFor);
    page.data->SetCheckMode(checkMode);
    page.data->ReportMessage(pending);
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), 0);
    // Comparing the whole list also proves that exactly one box was shown.
    QCOMPARE(boxes.texts(), QStringList{MessageText(message)});
}

// The message depends on the shape of the result tree: a forest of plain equations gives 16, the
// same code the finished system above expects, while a row stating membership is judged by the set
// it names.
void ProblemCommandsTest::systemResultMessage_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("message");
    // The common start of a membership row: the letter and the belongs-to sign, with the set still
    // to be added by the row.
    const QString x = QStringLiteral("+Literal x, +Literal belongsto, ");
    QTest::newRow("no membership row")
        << "+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal y, +Value 1))" << 16;
    QTest::newRow("x belongs to the empty set")
        << QStringLiteral("+Forest(+Multiply(%1+Literal %2))").arg(x, QChar(198)) << 223;
    // With %1 filled in, the tree reads +Forest(+Multiply(+Literal x, +Literal belongsto, +Literal
    // real)), which must give 17.
    QTest::newRow("x belongs to the reals")
        << QStringLiteral("+Forest(+Multiply(%1+Literal real))").arg(x) << 17;
    // clang-format on
}

void ProblemCommandsTest::systemResultMessage()
{
    QFETCH(QString, tree);
    QFETCH(int, message);
    auto line = TreeText::Line(tree);
    QCOMPARE(ProblemCommands::SystemResultMessage(line->root), message);
}

// Simplify all repeats its passes, so a message could come from more than one of them. For 13,
// where there is nothing to do, it must appear once, no line may be added, and the page must be
// left idle.
void ProblemCommandsTest::simplifyAllReportsOnceAtTheEnd()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("13"));
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.data->LastIndex(), 0);
    QCOMPARE(boxes.texts(), QStringList{MessageText(46)});
    QCOMPARE(page.busy, 0);
}

void ProblemCommandsTest::simplifyAllEndsAtTheValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QStringList>("shown");
    const QString sum = QStringLiteral("+Plus(+Value 2, +Value 12)");
    const QString value = QStringLiteral("+Value 14");
    QTest::newRow("2 + 3*4 at None") << "2 + 3*4" << 0 << QStringList{value};
    QTest::newRow("2 + 3*4 at Medium") << "2 + 3*4" << 2 << QStringList{value};
    // The run goes 2 + 3*4, then 2 + 12, then 14. The middle line shows at level 4 alone; at 0 and
    // 2 it is made but hidden, so the list holds just the value.
    QTest::newRow("2 + 3*4 at All") << "2 + 3*4" << 4 << QStringList{sum, value};
    // clang-format on
}

void ProblemCommandsTest::simplifyAllEndsAtTheValue()
{
    QFETCH(QString, text);
    QFETCH(int, visibility);
    QFETCH(QStringList, shown);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text, visibility);
    // Watching starts before the command, so that the steps it makes are seen.
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.ShownLines(), shown);
    // ShownLines leaves hidden lines out, so this also proves that the last line made is the last
    // one shown, even at level 0.
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), shown.last());
    QCOMPARE(page.data->CurrentLine(), page.data->LastLine());
    // Without a checked step the empty failure list on the next line would prove nothing.
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    // Nothing is reported after a run that made lines.
    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(page.busy, 0);
}

void ProblemCommandsTest::solveAllEndsAtTheSolution_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("answer");
    const QString three = QStringLiteral("+Equal(+Literal x, +Value 3)");
    QTest::newRow("2x+4=10 at None") << "2x+4=10" << 0 << three;
    QTest::newRow("2x+4=10 at Medium") << "2x+4=10" << 2 << three;
    QTest::newRow("2x+4=10 at All") << "2x+4=10" << 4 << three;
    // The variable stands on the right here. The answer must have it on the left, and 7/2 must
    // stay a fraction rather than become 3.5.
    QTest::newRow("7=2x at Medium")
        << "7=2x" << 2 << QStringLiteral("+Equal(+Literal x, +Dive(+Value 7, +Value 2))");
    // clang-format on
}

// The variable is chosen on the first step; the last line, shown, is the
// answer, kept as the result for the check.
void ProblemCommandsTest::solveAllEndsAtTheSolution()
{
    QFETCH(QString, text);
    QFETCH(int, visibility);
    QFETCH(QString, answer);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text, visibility);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.data->SolveFor(), QStringLiteral("x"));
    // One entry although the run makes many passes: the choice is made and told once.
    QCOMPARE(page.solveForSignals, QStringList{"x"});
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), answer);
    QVERIFY(page.data->LastLine()->visible);
    QVERIFY(page.data->CheckMode());
    QCOMPARE(TreeText::Write(page.data->ResultTree()), answer);
    // Puts the answer back into the typed line, here 2·3 + 4 = 10, so a wrong root is caught even
    // if each step passed its own check. An empty list means that it holds.
    QCOMPARE(SubstitutionFailures(page.data->FirstLine()->root, page.data->LastLine()->root),
             QStringList());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());
}

// Several problems come at more than one level, since the level changes which lines are hidden and
// so how often Simplify all must decide whether a hidden line is final.
void ProblemCommandsTest::simplifyAllShowsWhatEachSimplifyShows_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("visibility");
    QTest::newRow("a sum of fractions at Medium") << "1/2 + 1/3 + 1/4" << 2;
    QTest::newRow("a sum of fractions at None") << "1/2 + 1/3 + 1/4" << 0;
    QTest::newRow("a linear equation at None") << "3(x-2) + 4 = 2x + 7" << 0;
    QTest::newRow("a linear equation at Low") << "3(x-2) + 4 = 2x + 7" << 1;
    QTest::newRow("an equation with two roots at Medium") << "x^2=9" << 2;
    QTest::newRow("an equation with a radical at Medium") << "√(x+3) = x - 3" << 2;
    QTest::newRow("an equation with x in a denominator at Low") << "2/x + 1 = 3/x" << 1;
    QTest::newRow("an inequality at Medium") << "2x - 3 < 5x + 6" << 2;
    QTest::newRow("an absolute value equation at None") << "|2x - 1| = 5" << 0;
    QTest::newRow("a system at Medium") << "x+y=10;x-y=2" << 2;
    QTest::newRow("a product of powers at Low") << "(2x^2)^3*x/(4x)" << 1;
    QTest::newRow("a polynomial at None") << "(x+1)(x-1) - x^2" << 0;
    // The last line is final with the refusal its next pass would give.
    QTest::newRow("powers of two bases and a number at Medium") << "2^(x+1)=5^x+1" << 2;
    QTest::newRow("powers of two bases and a number at All") << "2^(x+1)=5^x+1" << 4;
    QTest::newRow("a power of the variable to itself at Low") << "2*x^2+3=x^x" << 1;
    // clang-format on
}

// Simplify all decides whether a hidden line is final from the pass after
// it; every line, its level, whether it shows and its explanation, and the
// state the problem ends in are those one Simplify after another makes.
void ProblemCommandsTest::simplifyAllShowsWhatEachSimplifyShows()
{
    QFETCH(QString, text);
    QFETCH(int, visibility);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage all(text, visibility);
    check.Watch(*all.data);
    ProblemCommands(*all.data).SimplifyAll();
    // A second page with the same text and level, so that neither run can see state left by the
    // other. The message boxes are not compared, because the Simplify that ends the loop below may
    // report where Simplify all did not.
    ProblemPage each(text, visibility);
    check.Watch(*each.data);
    // Runs Simplify until one adds no line. The index is compared with its earlier value, not with
    // one more, since a single command may add several lines, hidden ones included. The bound of
    // 100 keeps a problem that never settles from hanging the test.
    for (int command = 0; command < 100; ++command) {
        const int before = each.data->LastIndex();
        ProblemCommands(*each.data).Simplify();
        if (each.data->LastIndex() == before)
            break;
    }
    // Turns a problem into a list of texts, one for each line and a last one for its end state, so
    // that a failed comparison points at the first entry that differs.
    const auto describe = [](const Data &problem) {
        QStringList lines;
        for (const auto &line : problem.lines) {
            QString rules;
            for (const auto &step : line->explanations) {
                // A step that is no Explanation, or has no rule, is written as "-". It still takes
                // its place in the list, so a missing or extra step shows as a difference.
                const auto *explanation = dynamic_cast<const Explanation *>(step.get());
                rules += QLatin1Char(' ') +
                         QLatin1String(explanation && explanation->rule ? explanation->rule : "-");
            }
            // The arg calls bind to the format text before the tree is joined on, so a percent
            // sign in the written tree cannot be taken for a placeholder.
            lines << TreeText::Write(line->root) + QStringLiteral(" level %1 %2%3")
                                                       .arg(line->stepLevel)
                                                       .arg(line->visible ? "shown" : "hidden")
                                                       .arg(rules);
        }
        // State that no line shows but the next command would act on: a waiting message, the two
        // check flags and the stored result. A missing result tree is written as empty text rather
        // than read.
        lines << QStringLiteral("pending %1 check %2 %3 result %4")
                     .arg(problem.PendingMessage())
                     .arg(problem.CheckMode())
                     .arg(problem.CheckDone())
                     .arg(problem.ResultTree() ? TreeText::Write(problem.ResultTree()) : QString());
        return lines;
    };
    // Two problems that made no line at all would also compare equal; this rules that out.
    QVERIFY(all.data->LastIndex() > 0);
    QCOMPARE(describe(*all.data), describe(*each.data));
    QCOMPARE(all.data->CurrentLine(), all.data->LastLine());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void ProblemCommandsTest::incompleteFirstLineStaysEditable()
{
    TestSupport::MessageBoxRecorder boxes;
    FakePage page;
    // Set to false first, so the test passes only if Simplify itself makes the page editable
    // again. No problem is started here: the first line is the one FakePage begins with.
    page.editable = false;
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), 0);
    QVERIFY(page.editable);
    QVERIFY(page.data->SolveFor().isEmpty());
}

void ProblemCommandsTest::listAsksForLcmOrGcf_data()
{
    // clang-format off
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("lcm");
    QTest::addColumn<bool>("gcf");
    QTest::newRow("cancelled") << 0 << false << false;
    QTest::newRow("LCM") << 1 << true << false;
    QTest::newRow("GCF") << 2 << false << true;
    // clang-format on
}

// Covers the question and its memory: the answer sets at most one of the two modes, a cancel sets
// neither, and a second Simplify shows whether the choice was kept.
void ProblemCommandsTest::listAsksForLcmOrGcf()
{
    QFETCH(int, choice);
    QFETCH(bool, lcm);
    QFETCH(bool, gcf);
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("12, 18"));
    QVERIFY(ProblemCommands(*page.data).IsExpressionList());
    // Sets the page's reply before Simplify runs, since the command asks during its run.
    page.lcmGcfChoice = choice;
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.lcmGcfQuestions, 1);
    QCOMPARE(page.data->LcmMode(), lcm);
    QCOMPARE(page.data->GcfMode(), gcf);
    QCOMPARE(page.busy, 0);
    // A cancelled question must leave no trace: no new line and no message.
    if (choice == 0) {
        QCOMPARE(page.data->LastIndex(), 0);
        QVERIFY(boxes.texts().isEmpty());
    }
    // Once chosen, the mode is not asked again.
    ProblemCommands(*page.data).Simplify();
    // The counter runs over both commands. After a cancel no mode is set, so the second Simplify
    // asks again and the count is 2; after a choice it stays at 1.
    QCOMPARE(page.lcmGcfQuestions, choice == 0 ? 2 : 1);
}

void ProblemCommandsTest::commandsGiveBackTheBusyFlag_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lcmGcfChoice");
    QTest::addColumn<bool>("all");
    for (int busy = 0; busy <= 1; ++busy) {
        // The first word of the row name is more than a label: the test reads it back to decide
        // whether the page starts busy. Change it here and in the test together.
        const char *page = busy ? "busy page" : "idle page";
        QTest::addRow("%s: nothing more to do", page) << "14" << 0 << false;
        QTest::addRow("%s: list choice cancelled", page) << "12, 18" << 0 << false;
        QTest::addRow("%s: list choice made", page) << "12, 18" << 2 << false;
        QTest::addRow("%s: solve-for question", page) << "x+y=3" << 0 << false;
        QTest::addRow("%s: simplify all", page) << "14" << 0 << true;
    }
    // clang-format on
}

void ProblemCommandsTest::commandsGiveBackTheBusyFlag()
{
    QFETCH(QString, text);
    QFETCH(int, lcmGcfChoice);
    QFETCH(bool, all);
    // True becomes 1 and false 0, the values page.busy is set to and compared with.
    const int busy = QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("busy"));
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text);
    page.lcmGcfChoice = lcmGcfChoice;
    // Set after the page is built, so the problem itself starts on an idle page and just the
    // command meets the busy flag.
    page.busy = busy;
    if (all)
        ProblemCommands(*page.data).SimplifyAll();
    else
        ProblemCommands(*page.data).Simplify();
    // The flag must return to what it was, not simply to 0: a command run inside another one may
    // not clear the outer one's flag.
    QCOMPARE(page.busy, busy);
    // A busy page shows nothing.
    if (busy)
        QVERIFY(boxes.texts().isEmpty());
}

// The main function needs just the class declaration above, so the tests defined after this line
// run as well, their slots being declared there.
QTEST_MAIN(ProblemCommandsTest)
namespace {

// A problem whose solution is final: its solve-for variable is chosen and the
// next Simplify would only check or report.
void MarkFinished(ProblemPage &page, const QString &variable)
{
    page.data->SetSolveFor(variable);
    page.data->EnterCheck();
    // A clone, so the stored result and the line each have their own tree and a change to one does
    // not reach the other.
    page.data->SetResultTree(page.data->LastLine()->root->CloneSubtree(), true);
}

} // namespace

void ProblemCommandsTest::finishedInequalityTakesTheChosenNotation_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("intervalNotation");
    QTest::addColumn<bool>("intervalLine");
    QTest::newRow("inequality, interval notation on") << "x > 2" << true << true;
    QTest::newRow("inequality, interval notation off") << "x > 2" << false << false;
    // Shows that the setting concerns inequalities alone: a finished equation gets no interval
    // line even with the notation on.
    QTest::newRow("equation, interval notation on") << "x = 3" << true << false;
    // clang-format on
}

void ProblemCommandsTest::finishedInequalityTakesTheChosenNotation()
{
    QFETCH(QString, text);
    QFETCH(bool, intervalNotation);
    QFETCH(bool, intervalLine);
    // Set in both tests that need it, so either can be run alone.
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text);
    page.data->EditSettings().intervalNotation = intervalNotation;
    MarkFinished(page, QStringLiteral("x"));

    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), intervalLine ? 1 : 0);
    QCOMPARE(page.busy, 0);
    if (!intervalLine) {
        QCOMPARE(boxes.texts(), QStringList{MessageText(45)});
        return;
    }
    Tree_Object *last = page.data->LastLine();
    QVERIFY(IsIntervalNotation(last->root));
    QCOMPARE(page.data->CurrentLine(), last);
    QCOMPARE(last->explanations.size(), size_t(1));
    QVERIFY(page.data->CheckMode());
    // The stored result must move to the interval form with the line; otherwise the check would go
    // on with the inequality.
    QCOMPARE(TreeText::Write(page.data->ResultTree()), TreeText::Write(last->root));
    QVERIFY(boxes.texts().isEmpty());
    // The interval line is the answer: the next Simplify only reports.
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), 1);
    // A single message over both commands: the first added the line and reported nothing.
    QCOMPARE(boxes.texts(), QStringList{MessageText(45)});
}

// Follows the result both ways: the interval line is added, then removed once the setting is off,
// and the stored result must go back to the inequality with it.
void ProblemCommandsTest::intervalLineIsTakenBackWhenTheNotationIsOff()
{
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("x <= -1"));
    page.data->EditSettings().intervalNotation = true;
    MarkFinished(page, QStringLiteral("x"));
    // Written out before the first call, because the result tree is replaced by the interval form.
    const QString inequality = TreeText::Write(page.data->LastLine()->root);
    QVERIFY(ProblemCommands(*page.data).AdjustResultNotation());
    QCOMPARE(page.data->LastIndex(), 1);

    page.data->EditSettings().intervalNotation = false;
    // False means that no interval line was added, not that nothing changed: this very call
    // removes one.
    QVERIFY(!ProblemCommands(*page.data).AdjustResultNotation());
    QCOMPARE(page.data->LastIndex(), 0);
    QCOMPARE(page.data->CurrentLine(), page.data->LastLine());
    QCOMPARE(TreeText::Write(page.data->ResultTree()), inequality);
    QVERIFY(page.data->CheckMode());
    // Nothing further to take back.
    QVERIFY(!ProblemCommands(*page.data).AdjustResultNotation());
    QCOMPARE(page.data->LastIndex(), 0);
}

void ProblemCommandsTest::threeEquationSystemsAreSolvedByEveryMethod_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("answer");
    // The position in this list is the number given to systemMethod, so the order must match the
    // setting's values.
    const char *const methods[] = {"Elimination", "Substitution", "Cramer's Rule", "Smart choice"};
    // The first system unwinds from z = 1 to y = 2 and x = 3. The third has fractions: 2·16/5 - 6
    // + 3/5 = 1. With four methods each, the three systems make twelve rows.
    const struct {
        const char *text;
        const char *answer;
    } systems[] = {
        {"x+y+z=6;z=1;y+z=3", "x=3;y=2;z=1"},
        {"x+y+z=6;x-y+z=2;2x+y-z=1", "x=1;y=2;z=3"},
        {"2x+3y-z=1;x-y+2z=4;3x+y+z=7", "x=16/5;y=-2;z=-3/5"},
    };
    for (const auto &system : systems) {
        for (int method = 0; method < 4; ++method) {
            // ParsedText brings the typed answer into the form TreeText::Write gives, so the two
            // can be compared as text.
            QTest::addRow("%s by %s", system.text, methods[method])
                << system.text << method << ParsedText(QString::fromLatin1(system.answer));
        }
    }
    // clang-format on
}

// Regression: the trial pass that decides whether a line shows left the
// system solver's choice of variable and order behind on the problem, so
// Substitution and Smart choice answered x = 2, y = 3 for the first system,
// refused the second as non-linear and never ended the third.
void ProblemCommandsTest::threeEquationSystemsAreSolvedByEveryMethod()
{
    QFETCH(QString, text);
    QFETCH(int, method);
    QFETCH(QString, answer);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text);
    check.Watch(*page.data);
    page.data->EditSettings().systemMethod = method;
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), answer);
    // Elimination may order the variables as its equations hold them; the
    // names solved for stay the system's own.
    QStringList names = page.data->SolveFor().split(QLatin1Char(','));
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    QVERIFY(page.data->LastLine()->visible);
    QVERIFY(page.data->CheckMode());
    QCOMPARE(SubstitutionFailures(page.data->FirstLine()->root, page.data->LastLine()->root),
             QStringList());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());
}

void ProblemCommandsTest::aTrialPassLeavesTheProblemAsItWas()
{
    ProblemPage page(QStringLiteral("x+y+z=6;z=1;y+z=3"));
    Data &problem = *page.data;
    // Chosen by hand, so the trial has its variables and need not ask for them.
    problem.SetSolveFor(QStringLiteral("x,y,z"));
    problem.EditSettings().systemMethod =
        kSystemSubstitution; // Substitution: the solver chooses and reorders
    // Read before the trial and compared after it, so the test does not depend on what the
    // starting value is.
    const int anchor = problem.ExplanationAnchor();
    const Tree_Object *first = problem.FirstLine();
    // The pointer and the text catch different harm: the pointer a tree swapped for an equal copy,
    // the text a tree changed in place.
    const Node_Object *typed = first->root;
    const QString text = TreeText::Write(typed);
    // A pass on the typed system would reorder it: the line is not final.
    QVERIFY(!ProblemCommands(problem).IsFinalLine(problem.FirstLine()));
    // The trial works on the problem itself: its lines and trees stay its own.
    QCOMPARE(problem.FirstLine(), first);
    QCOMPARE(first->root, typed);
    QCOMPARE(TreeText::Write(first->root), text);
    QCOMPARE(problem.UserSettings().systemMethod, int(kSystemSubstitution));
    QCOMPARE(problem.ChosenVariable(), -1);
    QCOMPARE(problem.SolveFor(), QStringLiteral("x,y,z"));
    QCOMPARE(problem.PendingMessage(), -1);
    QVERIFY(!problem.CheckMode());
    QVERIFY(!problem.CheckDone());
    QCOMPARE(problem.ResultTree(), nullptr);
    QCOMPARE(problem.ExplanationAnchor(), anchor);
    QCOMPARE(problem.LastIndex(), 0);
    QCOMPARE(page.busy, 0);
}

// The first Simplify on a typed line tells whether it holds at most one
// inequality and none in a system: graphing a solution depends on it.
void ProblemCommandsTest::simplifyTellsASimpleRelation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("simple");
    QTest::newRow("expression") << "2+3*4" << true;
    QTest::newRow("equation") << "2x+1=7" << true;
    QTest::newRow("one inequality") << "2x+1<7" << true;
    QTest::newRow("inequality in a system") << "x+y<3;x-y=1" << false;
    QTest::newRow("two inequalities in a system") << "x<3;x>1" << false;
    // Two relation signs on one line count as two inequalities, even though it is no system.
    QTest::newRow("double inequality") << "1<x<3" << false;
    QTest::newRow("system of equations") << "x+y=3;x-y=1" << true;
}

void ProblemCommandsTest::simplifyTellsASimpleRelation()
{
    QFETCH(QString, text);
    QFETCH(bool, simple);
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text);
    // Starts from the opposite of the expected value, so a Simplify that leaves the flag alone
    // fails in all rows.
    page.data->SetSimpleRelation(!simple);
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->SimpleRelation(), simple);
}

// The next pass would leave x^2 = -1 as it is and say why: without complex
// numbers the problem reports that message when nothing more comes. So does
// an equation of a kind the solver has no method for, once its terms are
// moved to one side.
void ProblemCommandsTest::aFinalLineKeepsTheMessageOfItsNextPass_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("imaginary");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("message");
    QTest::newRow("x^2 + 1 = 0 without complex numbers")
        << "x^2+1=0" << false << "x^2=-1" << int(kComplexNumbersOff);
    QTest::newRow("x^2 + 4 = 0 without complex numbers")
        << "x^2+4=0" << false << "x^2=-4" << int(kComplexNumbersOff);
    QTest::newRow("y^2 + 9 = 0 without complex numbers")
        << "y^2+9=0" << false << "y^2=-9" << int(kComplexNumbersOff);
    // Moving all terms to the left turns 2^(x+1) = 5^x + 1 into 2^(x+1) - 5^x - 1 = 0. Complex
    // numbers are on in this row and the next, so the refusal cannot come from that setting.
    QTest::newRow("powers of two bases and a number")
        << "2^(x+1)=5^x+1" << true << "2^(x+1)-5^x-1=0" << int(kCannotSolveEquationType);
    QTest::newRow("a power of the variable to itself")
        << "2*x^2+3=x^x" << true << "2*x^2-x^x+3=0" << int(kCannotSolveEquationType);
    // clang-format on
}

void ProblemCommandsTest::aFinalLineKeepsTheMessageOfItsNextPass()
{
    QFETCH(QString, text);
    QFETCH(bool, imaginary);
    QFETCH(QString, last);
    QFETCH(int, message);
    // It needs a name: an unnamed object would be gone at the end of this statement, before the
    // problem is solved.
    PackageFlagSetting complexNumbers(QStringLiteral("type/Literal/Im"), imaginary);
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(text);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText(last));
    // The message stays on the problem after it was shown, so it can be read here as well as in
    // the box.
    QCOMPARE(page.data->PendingMessage(), message);
    // Unlike a run that ends at a value, this one reports although it made lines, because its last
    // line carries a refusal.
    QCOMPARE(boxes.texts(), QStringList{MessageText(message)});
}

// The check ends with both equations 0 = 0; the next Check says that the
// solution is valid.
void ProblemCommandsTest::checkOfASystemEndsWithItsVerdict()
{
    TestSupport::MessageBoxRecorder boxes;
    ProblemPage page(QStringLiteral("x+y=10;x-y=2"));
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText(QStringLiteral("x=6;y=4")));
    QVERIFY(boxes.texts().isEmpty());
    // No line has index -1, so the loop runs at least once.
    int before = -1;
    // Each check that adds lines calls for another; the one that adds none is the one that gives
    // the verdict. The bound of 10 ends a check that would go on adding lines.
    for (int i = 0; i < 10 && page.data->LastIndex() != before; ++i) {
        before = page.data->LastIndex();
        ProblemCommands(*page.data).CheckSolution();
    }
    QCOMPARE(TreeText::Write(page.data->LastLine()->root), ParsedText(QStringLiteral("0=0;0=0")));
    QCOMPARE(boxes.texts(), QStringList{MessageText(kOriginalSolutionValid)});
}

#include "tst_problemcommands.moc"
