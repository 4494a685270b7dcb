// The problem's commands when a loop of passes reaches its bound: each loop reports the tree as it
// stands, and the commands end with their lines intact.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/CycleGuard.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "support/AnswerLines.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProblemText.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

enum class Command { SimplifyAll, CheckAfterSolving, Graph, Factor, LcmOfList };

// A solving page whose problem is text as StartProblemText reads it, at
// visibility Medium.
struct BoundPage : FakePage
{
    explicit BoundPage(const QString &text)
    {
        solveMode = true;
        data->EditSettings().visibilityLevel = kVisibilityMedium;
        TestSupport::StartProblemText(*this, text);
    }
    BoundPage(const BoundPage &) = delete;
    BoundPage &operator=(const BoundPage &) = delete;
};

} // namespace

Q_DECLARE_METATYPE(Command)

class PassBoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsEndAtTheBound_data();
    void commandsEndAtTheBound();
    void simplifyAllStopsAtTheNestingBound_data();
    void simplifyAllStopsAtTheNestingBound();
    void simplifyAllTellsWhereTheLinesGoRound_data();
    void simplifyAllTellsWhereTheLinesGoRound();
};

void PassBoundTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void PassBoundTest::commandsEndAtTheBound_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("reaches"); // some loop of the command reaches the bound
    // Regression: these crashed with a use after free when a loop reached
    // its bound: the report read a tree the passes had deleted.
    QTest::newRow("regression: x/0 = 1, Simplify all")
        << "x/0=1" << Command::SimplifyAll << 1 << false;
    QTest::newRow("regression: x = -∞, Simplify all")
        << "+Equal(+Literal x, -Value ∞)" << Command::SimplifyAll << 1 << false;
    QTest::newRow("a linear equation, Simplify all")
        << "2x+4=10" << Command::SimplifyAll << 1 << true;
    QTest::newRow("a linear equation, Simplify all, bound 2")
        << "2(x+1)+4=10" << Command::SimplifyAll << 2 << true;
    // Whole coefficients up to 10000 give the discriminant without a loop;
    // larger ones take the simplifier's loop, which reaches the bound.
    QTest::newRow("a quadratic equation, Simplify all")
        << "x^2-5x+6=0" << Command::SimplifyAll << 2 << false;
    QTest::newRow("a quadratic equation, large coefficients, Simplify all")
        << "x^2-10001x+10000=0" << Command::SimplifyAll << 2 << true;
    QTest::newRow("an expression, Simplify all")
        << "6x/(x-1)+2/(x+1)" << Command::SimplifyAll << 1 << true;
    QTest::newRow("an inequality, Simplify all") << "x^2-1<0" << Command::SimplifyAll << 2 << true;
    QTest::newRow("a system, Simplify all") << "x+y=10;x-y=2" << Command::SimplifyAll << 2 << true;
    QTest::newRow("a radical equation, Simplify all")
        << "+Equal(+Root/hidden(+Plus(+Literal x, +Value 3), +Value 2), +Plus(+Literal x, +Value "
           "1))"
        << Command::SimplifyAll << 2 << true;
    QTest::newRow("a system, Check") << "x+y=10;x-y=2" << Command::CheckAfterSolving << 1 << false;
    QTest::newRow("an equation, Check") << "2x-3=7" << Command::CheckAfterSolving << 1 << true;
    QTest::newRow("a line, Graph") << "2y-4x=2" << Command::Graph << 1 << false;
    QTest::newRow("a sum, Factor") << "x^2-5x+6" << Command::Factor << 1 << false;
    QTest::newRow("a sum, large coefficients, Factor")
        << "x^2-10001x+10000" << Command::Factor << 1 << true;
    QTest::newRow("a list, LCM") << "12, 18, 30" << Command::LcmOfList << 1 << true;
    // clang-format on
}

void PassBoundTest::commandsEndAtTheBound()
{
    QFETCH(QString, text);
    QFETCH(Command, command);
    QFETCH(int, bound);
    QFETCH(bool, reaches);
    TestSupport::MessageBoxRecorder boxes;
    BoundPage page(text);
    StepCheckRecord record;
    record.passBound = bound;
    page.data->checks = &record;
    switch (command) {
    case Command::SimplifyAll:
        ProblemCommands(*page.data).SimplifyAll();
        break;
    case Command::CheckAfterSolving:
        record.passBound = StepContext::kMaxPasses;
        ProblemCommands(*page.data).SimplifyAll();
        record.passBound = bound;
        for (int i = 0; i < 5; ++i)
            ProblemCommands(*page.data).CheckSolution();
        break;
    case Command::Graph:
        page.data->EnterGraphMode();
        for (int i = 0; i < 3; ++i)
            ProblemCommands(*page.data).Simplify();
        break;
    case Command::Factor:
        ProblemCommands(*page.data).Manipulate(kFactorAll, true);
        ProblemCommands(*page.data).SimplifyAll();
        break;
    case Command::LcmOfList:
        page.lcmGcfChoice = 1;
        for (int i = 0; i < 3; ++i)
            ProblemCommands(*page.data).Simplify();
        break;
    }
    QCOMPARE(record.boundHits > 0, reaches);
    // The lines are whole: each can be written and copied.
    for (const auto &line : page.data->lines) {
        QVERIFY(line->root);
        QVERIFY(!TreeText::Write(line->root).isEmpty());
    }
    QCOMPARE(page.busy, 0);
}

void PassBoundTest::simplifyAllStopsAtTheNestingBound_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("reaches"); // some private pass runs deeper than the bound
    // A sum under a fraction is factored by passes run inside the
    // fraction's, which simplify the completing term inside them.
    QTest::newRow("an exponential equation, bound 1") << "(1+2^(2x)*8)/2^(2x)=9" << 1 << true;
    QTest::newRow("an exponential equation, bound 3") << "(1+2^(2x)*8)/2^(2x)=9" << 3 << false;
    QTest::newRow("an exponential equation, the built-in bound")
        << "(1+2^(2x)*8)/2^(2x)=9" << StepCheckRecord::kMaxNesting << false;
    QTest::newRow("a linear equation, bound 0") << "2(x+1)+4=10" << 0 << true;
    QTest::newRow("a linear equation, the built-in bound")
        << "2(x+1)+4=10" << StepCheckRecord::kMaxNesting << false;
    // clang-format on
}

// A rule whose private passes come back to it would recurse until the
// stack is gone: past the bound every private pass of the run is refused,
// and Simplify all stops as at a cycle, its lines whole.
void PassBoundTest::simplifyAllStopsAtTheNestingBound()
{
    QFETCH(QString, text);
    QFETCH(int, bound);
    QFETCH(bool, reaches);
    TestSupport::MessageBoxRecorder boxes;
    BoundPage page(text);
    StepCheckRecord record;
    record.nestingBound = bound;
    page.data->checks = &record;
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(record.boundHits > 0, reaches);
    if (reaches) {
        QVERIFY(!boxes.texts().isEmpty());
        QCOMPARE(boxes.texts().last(), MessageText(kUnableToSimplify));
    } else {
        QVERIFY(!boxes.texts().contains(MessageText(kUnableToSimplify)));
    }
    for (const auto &line : page.data->lines) {
        QVERIFY(line->root);
        QVERIFY(!TreeText::Write(line->root).isEmpty());
    }
    QCOMPARE(page.busy, 0);
}

void PassBoundTest::simplifyAllTellsWhereTheLinesGoRound_data()
{
    QTest::addColumn<QString>("text");
    // Each comes back to a line it made before: the guard of the command
    // drops that line, and the user is told why the steps end.
    QTest::newRow("8^(-x-1)=8*9^(x+1)") << "8^(-x-1)=8*9^(x+1)";
    QTest::newRow("27^(-x-1)=9*4^(x+1)") << "27^(-x-1)=9*4^(x+1)";
    QTest::newRow("12^(-x-1)=4*3^(x/2)") << "12^(-x-1)=4*3^(x/2)";
}

void PassBoundTest::simplifyAllTellsWhereTheLinesGoRound()
{
    QFETCH(QString, text);
    TestSupport::MessageBoxRecorder boxes;
    BoundPage page(text);
    StepCheckRecord record;
    page.data->checks = &record;
    ProblemCommands(*page.data).SimplifyAll();
    QVERIFY(record.cycles > 0);
    QVERIFY(!boxes.texts().isEmpty());
    QCOMPARE(boxes.texts().last(), MessageText(kUnableToSimplify));
    QCOMPARE(page.busy, 0);
}

QTEST_MAIN(PassBoundTest)
#include "tst_passbound.moc"
