// "Multiply numbers": its titles, its steps applied to the table and the result line.
#include "wizard/basicops/WizardBasicOpsMultiplyNumbers.h"

#include "document/Paper.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersTable.h"

#include <QPainter>

#include <iterator>

namespace {

using Table = WizardBasicOpsMultiplyNumbersTable;

// The result line's left edge, and its distance below the last step's row.
const int kResultX = 100;
const int kResultGap = 70;
// The page grows this far right of the table.
const int kTableMargin = 20;
// Index handed to ColourEntry for the band that PaintBackground fills behind the table.
const int kFocusedStepBackground = 4;

// What the multiplication differs in: its titles, prompt, signs and letter.
const ColumnOperation kMultiplication = {
    "WizardBasicOpsMultiplyNumbers",
    QT_TRANSLATE_NOOP3("WizardBasicOpsMultiplyNumbers", "Multiply numbers",
                       "NOTE: Title of the wizard."),
    QT_TRANSLATE_NOOP3(
        "WizardBasicOpsMultiplyNumbers", "Enter the numbers that you wish to multiply",
        "NOTE: Sub-title of the wizard. 'Enter' is in imperative mood, and should be "
        "translated accordingly."),
    "*",
    "x",
    "*",
    NodeType::Multiply,
    'M'};

} // namespace

// StartNewWizard runs in this body and not in the base constructor, because virtual calls made
// while the base is being built do not reach this class's overrides.
WizardBasicOpsMultiplyNumbers::WizardBasicOpsMultiplyNumbers(WizardType topic, Paper *page,
                                                             Data *problem)
    : WizardBasicOps(page, topic, problem, kMultiplication)
{
    StartNewWizard();
}

WizardBasicOpsMultiplyNumbers::~WizardBasicOpsMultiplyNumbers() = default;

QString WizardBasicOpsMultiplyNumbers::getTranslatedTopic(WizardType)
{
    return kMultiplication.TranslatedTitle();
}

QString WizardBasicOpsMultiplyNumbers::getOriginalTopic(WizardType)
{
    return kMultiplication.OriginalTitle();
}

// ResetStepState takes ownership of a fresh solver on each call, so no solver state carries over
// from earlier steps.
void WizardBasicOpsMultiplyNumbers::InitSteps()
{
    ResetStepState(std::make_unique<WizardBasicOpsMultiplyNumbersSolver>(), false);
}

// The cast is unchecked and relies on ApplyCurrentStep being the place where the table is made,
// always as the multiplication's type. Before the first successful step the result is null, so
// callers test it.
WizardBasicOpsMultiplyNumbersTable *WizardBasicOpsMultiplyNumbers::MultiplyTable() const
{
    return static_cast<WizardBasicOpsMultiplyNumbersTable *>(table.get());
}

void WizardBasicOpsMultiplyNumbers::PaintBackground(QPainter *painter)
{
    Table *multiplyTable = MultiplyTable();
    if (!painter || !page || tableFocused != 1 || steps.empty() || !multiplyTable)
        return;
    // The whole table is the default band; it holds when current stands at the end or at the
    // beginning of the list.
    int row = multiplyTable->LastRow();
    // current names the step to apply next, so the one before it was passed last. The test against
    // begin is needed because the first step has no predecessor to step back to.
    if (current != steps.end() && current != steps.begin())
        row = std::prev(current)->cellRow;
    const int right = page->ContentsX() + page->viewport()->width();
    // The rectangle starts at page x 0, so the right edge also serves as its width. RowBottom
    // counts from the table's top and is therefore the height as it stands.
    painter->fillRect(QRect(0, multiplyTable->top, right, multiplyTable->RowBottom(row)),
                      ColourEntry(kFocusedStepBackground));
}

// --- Applying steps ------------------------------------------------------------------

void WizardBasicOpsMultiplyNumbers::ApplyCurrentStep()
{
    if (!table) {
        // On failure the table stays null, so the next call tries the preparation again.
        if (!PrepareSteps())
            return;
        // The finished table is measured once, so that no column or row
        // changes its size while the steps fill it.
        auto multiplyTable = std::make_unique<Table>(page);
        // Steps with extra1 equal to 1 are left out just as they are when the steps are played one
        // by one, so the measured table holds the same cells as the finished one.
        for (const BasicOpsStep &step : steps)
            if (step.extra1 != 1)
                multiplyTable->ApplyStep(step);
        multiplyTable->MeasureCells();
        multiplyTable->DeleteCells();
        table = std::move(multiplyTable);
    }
    // Once every step is applied a further call changes nothing; the test also protects the
    // dereferences of current below.
    if (current == steps.end())
        return;
    Table *multiplyTable = MultiplyTable();
    // Layout comes before scrolling so that the new cells are in place when the page moves to
    // them. A step that leaves the table unchanged causes neither.
    if (multiplyTable->ApplyStep(*current)) {
        multiplyTable->Layout();
        ScrollToPoint(multiplyTable->left + multiplyTable->Width() + kTableMargin,
                      multiplyTable->top + multiplyTable->RowBottom(current->cellRow));
    }
    // This must come before current advances, since it works on the step just applied.
    ApplyOpeningOrResult(*current);
    ++current;
    // The leading digit of a row is written with the row's last digit.
    if (current != steps.end() && current->extra1 == 1)
        ++current;
    OfferExplanation();
    if (page)
        page->UpdateContents();
}

void WizardBasicOpsMultiplyNumbers::AppendResultLine(const BasicOpsStep &step)
{
    if (!page)
        return;
    Tree_Object *line = NewEquationLine(
        new Value_Object(firstOperand ? firstOperand->text() : QString(), nullptr),
        new Value_Object(secondOperand ? secondOperand->text() : QString(), nullptr),
        new Value_Object(DigitsText(step.result), nullptr));
    // The line's top is derived from the result step's own row: with the table at 250 and that
    // row's bottom at 200, y is 250 + 200 + 70 = 520. Without a table it is 0.
    const int y = MultiplyTable()
                      ? MultiplyTable()->top + MultiplyTable()->RowBottom(step.cellRow) + kResultGap
                      : 0;
    PlaceResultLine(line, kResultX, y);
}
