// "Add numbers": its titles, its steps applied to the table, the carry animation and the result
// line.
#include "wizard/basicops/WizardBasicOpsAddNumbers.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersTable.h"

#include <QPainter>
#include <QTimer>

namespace {

// The result line stands this far below the table.
const int kResultGap = 70;
// The animation's ticks: the carry shows at the first, the actions come
// back after the last.
const int kLastAnimationTick = 2;

// What the addition differs in: its titles, prompt, signs and letter.
const ColumnOperation kAddition = {
    "WizardBasicOpsAddNumbers",
    QT_TRANSLATE_NOOP3("WizardBasicOpsAddNumbers", "Add numbers", "NOTE: Title of the wizard."),
    QT_TRANSLATE_NOOP3(
        "WizardBasicOpsAddNumbers", "Enter the numbers that you wish to add",
        "NOTE: Sub-title of the wizard. 'Enter' is in imperative mood, and should be "
        "translated accordingly."),
    "+",
    "+",
    "+",
    NodeType::Plus,
    'S'};

} // namespace

WizardBasicOpsAddNumbers::WizardBasicOpsAddNumbers(WizardType topic, Paper *page, Data *problem)
    : WizardBasicOps(page, topic, problem, kAddition)
{
    // Runs here rather than in the base constructor because it calls InitSteps, which is pure
    // virtual there; by now the call reaches this class's override.
    StartNewWizard();
}

WizardBasicOpsAddNumbers::~WizardBasicOpsAddNumbers() = default;

QString WizardBasicOpsAddNumbers::getTranslatedTopic(WizardType)
{
    return kAddition.TranslatedTitle();
}

QString WizardBasicOpsAddNumbers::getOriginalTopic(WizardType)
{
    return kAddition.OriginalTitle();
}

void WizardBasicOpsAddNumbers::InitSteps()
{
    // The table goes too, so the next ApplyCurrentStep checks the operands and builds a new one.
    // The old timer is released, so no tick of an earlier animation can reach the new steps.
    ResetStepState(std::make_unique<WizardBasicOpsAddNumbersSolver>(), true);
    ticks = 0;
}

WizardBasicOpsAddNumbersTable *WizardBasicOpsAddNumbers::AddTable() const
{
    // The cast holds because ApplyCurrentStep puts only an addition table here; before the first
    // step the result is null.
    return static_cast<WizardBasicOpsAddNumbersTable *>(table.get());
}

// --- Applying steps ------------------------------------------------------------------

void WizardBasicOpsAddNumbers::ShowAppliedStep()
{
    WizardBasicOpsAddNumbersTable *addTable = AddTable();
    // Called twice for an animated carry: by ApplyCurrentStep for the column itself, then by the
    // timer when current already stands on the following step. A step the table does not take
    // leaves layout and focus as they were.
    if (!addTable || !addTable->ApplyStep(steps, current))
        return;
    addTable->MeasureCells();
    addTable->Layout();
    FocusTable();
}

void WizardBasicOpsAddNumbers::ApplyCurrentStep()
{
    // A missing table marks the first call. Refused operands leave it missing, so the next call
    // checks them again.
    if (!table) {
        if (!PrepareSteps())
            return;
        auto addTable = std::make_unique<WizardBasicOpsAddNumbersTable>(page);
        addTable->Build(steps);
        table = std::move(addTable);
    }
    if (current == steps.end())
        return;
    switch (current->kind) {
    case BasicOpsKind::WriteOperands:
    case BasicOpsKind::DecimalColumn:
    case BasicOpsKind::IntegerColumn:
        ShowAppliedStep();
        // With solvingAll set no timer starts, and the step that shows the carry is applied by the
        // next call like any other.
        if (!solvingAll && current->subKind == BasicOpsSubKind::ColumnWithCarry && animationTimer) {
            LockStepActions(true);
            if (!animationTimer->isActive()) {
                ticks = 1;
                animationTimer->start();
            }
        }
        break;
    default:
        ApplyOpeningOrResult(*current);
        break;
    }
    // After a carrying column this moves to the step the timer will show. If the column is step 1,
    // current becomes 2 here, the first tick applies step 2 and the second moves current to 3.
    ++current;
    if (page)
        page->UpdateContents();
}

void WizardBasicOpsAddNumbers::timerAnimation()
{
    // A cleared solution leaves nothing to animate.
    if (!table || current == steps.end()) {
        if (animationTimer)
            animationTimer->stop();
        // Without this the actions locked at the start of the animation would stay off.
        LockStepActions(false);
        return;
    }
    ++ticks;
    // ticks starts at 1, so the first timeout makes it 2 and shows the carry; the second makes it
    // 3, which ends the animation.
    if (ticks > kLastAnimationTick) {
        animationTimer->stop();
        // The carry step was drawn by the previous tick without advancing, so it is counted as
        // applied only now.
        ++current;
        LockStepActions(false);
    } else {
        ShowAppliedStep();
    }
    if (page)
        page->UpdateContents();
}

void WizardBasicOpsAddNumbers::AppendResultLine(const BasicOpsStep &step)
{
    // Leaves before any node is created, since the nodes get an owner only through the line.
    if (!page)
        return;
    Tree_Object *line = NewEquationLine(new Value_Object(DigitsText(step.first), nullptr),
                                        new Value_Object(DigitsText(step.second), nullptr),
                                        new Value_Object(DigitsText(step.result), nullptr));
    const int x = firstOperand ? page->ChildPos(firstOperand).x() : 100;
    // A table with its top at 200 and a height of 120 puts the line at 200 + 120 + 70 = 390.
    const int y = table ? table->top + table->Height(table->rows) + kResultGap : 0;
    PlaceResultLine(line, x, y);
}
