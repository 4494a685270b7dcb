// "Subtract numbers": its titles, its steps applied to the table, the borrow animation and the
// reversal and result lines.
#include "wizard/basicops/WizardBasicOpsSubtractNumbers.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersTable.h"

#include <QPainter>
#include <QTimer>

namespace {

// The result line stands this far below the table; the reversal line
// stands between the form and the table.
const int kResultGap = 70;
const QPoint kReversedLineAt(100, 225);
// The animation's ticks: the lender's new digit at the second, the
// receiver's at the third, the actions back at the fourth.
const int kLastAnimationTick = 4;

// A number of the line; the subtrahend and a negative result carry the
// minus as their sign, so that the line reads as the subtraction it shows.
Value_Object *Number(const DigitList &cells, bool negative)
{
    auto *number = new Value_Object(DigitsText(cells), nullptr);
    if (negative)
        number->sign = '-';
    return number;
}

// What the subtraction differs in: its titles, prompt, signs and letter.
const ColumnOperation kSubtraction = {
    "WizardBasicOpsSubtractNumbers",
    QT_TRANSLATE_NOOP3("WizardBasicOpsSubtractNumbers", "Subtract numbers",
                       "NOTE: Title of the wizard."),
    QT_TRANSLATE_NOOP3(
        "WizardBasicOpsSubtractNumbers", "Enter the numbers that you wish to subtract",
        "NOTE: Sub-title of the wizard. 'Enter' is in imperative mood, and should be "
        "translated accordingly."),
    "-",
    "-",
    "-",
    NodeType::Plus,
    'R'};

} // namespace

WizardBasicOpsSubtractNumbers::WizardBasicOpsSubtractNumbers(WizardType topic, Paper *page,
                                                             Data *problem)
    : WizardBasicOps(page, topic, problem, kSubtraction)
{
    StartNewWizard();
}

WizardBasicOpsSubtractNumbers::~WizardBasicOpsSubtractNumbers() = default;

QString WizardBasicOpsSubtractNumbers::getTranslatedTopic(WizardType)
{
    return kSubtraction.TranslatedTitle();
}

QString WizardBasicOpsSubtractNumbers::getOriginalTopic(WizardType)
{
    return kSubtraction.OriginalTitle();
}

void WizardBasicOpsSubtractNumbers::InitSteps()
{
    ResetStepState(std::make_unique<WizardBasicOpsSubtractNumbersSolver>(), true);
    reversedLine = nullptr;
    ticks = 0;
}

WizardBasicOpsSubtractNumbersTable *WizardBasicOpsSubtractNumbers::SubtractTable() const
{
    return static_cast<WizardBasicOpsSubtractNumbersTable *>(table.get());
}

// --- Applying steps ------------------------------------------------------------------

void WizardBasicOpsSubtractNumbers::ApplyToTable()
{
    WizardBasicOpsSubtractNumbersTable *subtractTable = SubtractTable();
    if (!subtractTable || current == steps.end())
        return;
    if (subtractTable->ApplyStep(current)) {
        subtractTable->Measure();
        subtractTable->Layout();
        FocusTable();
    }
    // Current moves with every part of a borrow, so that a worksheet
    // saved during an animation counts exactly what the table shows.
    ++current;
}

void WizardBasicOpsSubtractNumbers::ApplyCurrentStep()
{
    if (!table) {
        if (!PrepareSteps())
            return;
        auto subtractTable = std::make_unique<WizardBasicOpsSubtractNumbersTable>(page);
        subtractTable->InitGrid(steps);
        table = std::move(subtractTable);
    }
    if (current == steps.end())
        return;
    switch (current->kind) {
    case BasicOpsKind::WriteOperands:
    case BasicOpsKind::SubtractDecimalColumn:
    case BasicOpsKind::SubtractIntegerColumn:
        ApplyToTable();
        break;
    case BasicOpsKind::FirstBorrow:
    case BasicOpsKind::FurtherBorrow:
        if (solvingAll) {
            // Solve all and a replay: one part of the borrow per call, so
            // that a replay stops exactly where the worksheet was saved.
            ApplyToTable();
        } else if (current->subKind == BorrowSubKind::CrossOut) {
            ApplyToTable();
            if (animationTimer) {
                LockStepActions(true);
                if (!animationTimer->isActive()) {
                    ticks = 1;
                    animationTimer->start();
                }
            }
        } else {
            // A borrow saved half shown: its other parts at once.
            do {
                ApplyToTable();
            } while (current != steps.end() && SubtractStep::IsBorrow(*current) &&
                     current->subKind != BorrowSubKind::CrossOut);
        }
        break;
    case BasicOpsKind::WriteResult:
        ApplyOpeningOrResult(*current);
        ++current;
        break;
    case BasicOpsKind::Reversal:
        tableFocused = 0;
        reversedLine = MakeReversedLine(*current);
        if (reversedLine) {
            Paper::PlaceLine(reversedLine, kReversedLineAt.x(), kReversedLineAt.y());
            AppendLine(reversedLine);
        }
        ++current;
        break;
    default:
        // Kinds of the other operations.
        ++current;
        break;
    }
    if (page)
        page->UpdateContents();
}

void WizardBasicOpsSubtractNumbers::timerAnimation()
{
    ++ticks;
    // A cleared solution leaves nothing to animate.
    if (ticks >= kLastAnimationTick || !table || current == steps.end()) {
        if (animationTimer)
            animationTimer->stop();
        LockStepActions(false);
    } else if (SubtractStep::IsBorrow(*current) && current->subKind != BorrowSubKind::CrossOut) {
        ApplyToTable();
    }
    if (page)
        page->UpdateContents();
}

// --- The lines of the problem ----------------------------------------------------------

Tree_Object *WizardBasicOpsSubtractNumbers::MakeResultLine(const BasicOpsStep &step)
{
    if (!page)
        return nullptr;
    // The solver's exact comparison of the digits decides the sign.
    return NewEquationLine(Number(step.first, false), Number(step.second, true),
                           Number(step.result, step.subKind == BasicOpsSubKind::Exchanged));
}

Tree_Object *WizardBasicOpsSubtractNumbers::MakeReversedLine(const BasicOpsStep &step)
{
    if (!page)
        return nullptr;
    auto *bracket = new Par_Object(0, nullptr, false);
    bracket->sign = '-';
    Node_Object *difference = NewOperatorNode(nullptr);
    Value_Object *larger = Number(step.first, false);
    Node_Object::InsertChildAfter(larger, difference, nullptr);
    Node_Object::InsertChildAfter(Number(step.second, true), difference, larger);
    Node_Object::InsertChildAfter(difference, bracket, nullptr);
    auto *line = new Tree_Object(0, 0, page->style, page, bracket);
    line->Measure();
    return line;
}

void WizardBasicOpsSubtractNumbers::AppendResultLine(const BasicOpsStep &step)
{
    resultLine = MakeResultLine(step);
    if (resultLine)
        PlaceResultLine(resultLine, firstOperand ? page->ChildPos(firstOperand).x() : 100,
                        table->top + table->Height(table->rows) + kResultGap);
}

void WizardBasicOpsSubtractNumbers::AppendLine(Tree_Object *line)
{
    line->Measure();
    problem->AppendLine(line, true);
    page->UpdateProblem(line);
}
