// The solve step of the wizards whose later lines come from the step engine: hidden lines up to the
// first shown one, message 46 at the end, and a bound for a step that never settles.
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordingWizard.h"
#include "support/TreeText.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardPage.h"

#include <QtTest>

#include <memory>

namespace {

const QString kNoFurtherText = QStringLiteral("Further simplification is not possible.");

// The pre-algebra wizards' way: each step is one pass of the step engine.
class EngineWizard : public RecordingWizard
{
    Q_OBJECT
public:
    using RecordingWizard::RecordingWizard;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override
    {
        calls << QStringLiteral("SimplifyStep");
        // The page's trial pass asks for a graphing step; this wizard only simplifies.
        StepContext pass(*context);
        pass.graph = false;
        step->root = RunStepPass(pass, step->root);
    }
};

// A step rule that never settles: every step adds one to the number.
class EndlessWizard : public RecordingWizard
{
    Q_OBJECT
public:
    using RecordingWizard::RecordingWizard;
    void SimplifyStep(Tree_Object *&step, StepContext *) override
    {
        auto *number = static_cast<Value_Object *>(step->root);
        number->value += 1;
        number->UpdateText();
    }
};

// A wizard page whose problem starts with the given line.
template <class W>
class StepSheet
{
public:
    explicit StepSheet(const QString &firstLine, int visibility) : factory(WizardType(49))
    {
        window.kind = 0;
        page.reset(PaperForWizard(&factory, nullptr, &window));
        wizard = dynamic_cast<W *>(page->wizard);
        page->data->EditSettings().visibilityLevel = visibility;
        if (firstLine.isEmpty())
            return;
        std::unique_ptr<Tree_Object> line = TreeText::Line(firstLine, page.get());
        line->style = page->style;
        line->stepLevel = 5;
        Paper::PlaceLine(line.get(), 60, 300);
        page->data->AppendLine(line.release(), true);
        wizard->calls.clear();
    }
    int Lines() const { return static_cast<int>(page->data->lines.size()); }
    Tree_Object *Line(int index) const
    {
        return page->data->lines[static_cast<size_t>(index)].get();
    }

    TestSupport::MessageBoxRecorder recorder;
    CountingPageWindow window;
    WizardFactoryFor<W> factory;
    std::unique_ptr<Paper> page;
    W *wizard = nullptr;
};

const QString kSumOfProducts =
    QStringLiteral("+Plus(+Multiply(+Value 2, +Value 3), +Multiply(+Value 4, +Value 5))");

} // namespace

class TestRunStepsToEnd : public QObject
{
    Q_OBJECT

private slots:
    void withoutLinesNothingHappens();
    void unchangedStepEndsTheSolution();
    void hiddenLinesUpToTheFirstShownOne_data();
    void hiddenLinesUpToTheFirstShownOne();
    void incompleteLineEndsTheStep();
    void endlessStepStopsAtTheBound();
};

void TestRunStepsToEnd::withoutLinesNothingHappens()
{
    StepSheet<RecordingWizard> sheet(QString(), 0);
    sheet.wizard->calls.clear();
    RunStepsToEnd(sheet.wizard);
    QCOMPARE(sheet.Lines(), 0);
    QVERIFY(sheet.wizard->calls.isEmpty());
    QVERIFY(sheet.recorder.texts().isEmpty());
}

void TestRunStepsToEnd::unchangedStepEndsTheSolution()
{
    StepSheet<RecordingWizard> sheet(QStringLiteral("+Value 7"), 4);
    for (int call = 1; call <= 2; ++call) {
        RunStepsToEnd(sheet.wizard);
        QCOMPARE(sheet.Lines(), 1);
        QCOMPARE(sheet.recorder.texts().size(), call);
        QVERIFY(sheet.recorder.texts().filter(kNoFurtherText).size() == call);
    }
    // One step each time, from the solve context: graph off, explanations on.
    const QString step = QStringLiteral("SimplifyStep graph 0 explain 1");
    QCOMPARE(sheet.wizard->calls, (QStringList{step, step}));
}

void TestRunStepsToEnd::hiddenLinesUpToTheFirstShownOne_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QStringList>("steps"); // the lines after the first, in order
    QTest::addColumn<QList<int>>("calls");   // lines appended by each Solve step
    const QStringList steps{"+Plus(+Value 6, +Value 20)", "+Value 26"};
    QTest::newRow("none: one step to the answer") << 0 << steps << QList<int>{2};
    QTest::newRow("all: one line a step") << 4 << steps << QList<int>{1, 1};
    // clang-format on
}

void TestRunStepsToEnd::hiddenLinesUpToTheFirstShownOne()
{
    QFETCH(int, visibility);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, calls);
    StepSheet<EngineWizard> sheet(kSumOfProducts, visibility);
    EqualityCheck check;
    check.Watch(*sheet.page->data);
    int lines = 1;
    for (int appended : calls) {
        RunStepsToEnd(sheet.wizard);
        QCOMPARE(sheet.Lines(), lines + appended);
        // Every line this step appended is hidden but the last.
        for (int i = lines; i < sheet.Lines(); ++i)
            QCOMPARE(sheet.Line(i)->visible, i == sheet.Lines() - 1);
        QCOMPARE(sheet.page->data->CurrentLine(), sheet.Line(sheet.Lines() - 1));
        lines = sheet.Lines();
        QVERIFY(sheet.recorder.texts().isEmpty());
    }
    QStringList made;
    for (int i = 1; i < sheet.Lines(); ++i)
        made << TreeText::Write(sheet.Line(i)->root);
    QCOMPARE(made, steps);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(check.stepsChecked > 0);

    // The answer changes no more: the end of the solution.
    RunStepsToEnd(sheet.wizard);
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.recorder.texts(), QStringList{kNoFurtherText});
}

void TestRunStepsToEnd::incompleteLineEndsTheStep()
{
    StepSheet<RecordingWizard> sheet(QStringLiteral("+Plus(+Value 1, +Undefined())"), 4);
    sheet.wizard->stepChanges = true;
    RunStepsToEnd(sheet.wizard);
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(sheet.wizard->calls.isEmpty());
    QVERIFY(!sheet.recorder.texts().contains(kNoFurtherText));
}

void TestRunStepsToEnd::endlessStepStopsAtTheBound()
{
    StepSheet<EndlessWizard> sheet(QStringLiteral("+Value 1"), 0);
    StepCheckRecord record;
    sheet.page->data->checks = &record;
    RunStepsToEnd(sheet.wizard);
    QCOMPARE(sheet.Lines(), 1 + StepContext::kMaxPasses);
    QCOMPARE(record.boundHits, 1);
    QCOMPARE(TreeText::Write(sheet.Line(sheet.Lines() - 1)->root),
             QStringLiteral("+Value %1").arg(1 + StepContext::kMaxPasses));
    QVERIFY(sheet.recorder.texts().isEmpty());
}

QTEST_MAIN(TestRunStepsToEnd)
#include "tst_runstepstoend.moc"
