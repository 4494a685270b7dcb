// A column-arithmetic wizard for tests whose solver makes a fixed list of steps, so that the
// common base can be driven without any real operation.
#include "support/ColumnTestWizard.h"

#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsSolver.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QPushButton>

#include <iterator>

namespace {

// Runs the column-arithmetic base on a fixed script instead of a real calculation. FixedSolver
// supplies the steps, and ApplyCurrentStep carries out one per call, putting digits into
// OneRowTable and finally appending a result line. The iterator current stands on the next step to
// apply, so the steps before it are the applied ones. Clicks, step navigation and the popup share
// marks, which holds the step being shown and is replaced whenever another is chosen.
class FixedSolver : public WizardBasicOpsSolver
{
public:
    // The operands are ignored. Steps are appended without clearing the list, so the caller must
    // pass an empty one.
    int Solve(const QString &, const QString &, BasicOpsSteps &steps) override
    {
        BasicOpsStep opening;
        opening.kind = BasicOpsKind::WriteOperands;
        steps.push_back(opening);
        for (int column = 1; column <= 3; ++column) {
            BasicOpsStep step;
            step.kind = BasicOpsKind::IntegerColumn;
            step.column = column;
            step.cellRow = 0;
            step.cellColumn = column;
            // The digit equals the column number, so the finished row reads 123.
            step.result = DigitList{DigitCell{DigitCell::Digit, column}};
            steps.push_back(step);
        }
        BasicOpsStep last;
        last.kind = BasicOpsKind::WriteResult;
        steps.push_back(last);
        return 0;
    }
};

class OneRowTable : public WizardBasicOpsTable
{
public:
    // No step writes to column 0; columns 1 to 3 take the digits.
    explicit OneRowTable(Paper *page) : WizardBasicOpsTable(page) { Resize(1, 4); }
    void Paint(QPainter *painter, bool, int, int) override
    {
        for (int column = 0; column < columns; ++column)
            if (Tree_Object *cell = Cell(0, column))
                cell->Paint(painter);
    }
    void Layout() override
    {
        left = 180;
        top = 250;
        // Measuring comes before placing, which reads the column widths.
        MeasureCells(18);
        int x = left;
        for (int column = 0; column < columns; ++column) {
            if (Tree_Object *cell = Cell(0, column))
                cell->MoveTo(x, top + 20);
            // Advances past empty cells as well, so a digit keeps its place whichever of its
            // neighbours are filled.
            x += columnWidths.value(column);
        }
    }
};

// The base's record; the overrides below answer for the texts and signs
// themselves, and no sign stands between the boxes.
const ColumnOperation kTestOperation = {"ColumnTestWizard",
                                        {"Test columns", ""},
                                        {"Enter two numbers", ""},
                                        "#",
                                        "",
                                        "+",
                                        NodeType::Plus,
                                        'T'};

} // namespace

ColumnTestWizard::ColumnTestWizard(WizardType topic, Paper *page, Data *problem)
    : WizardBasicOps(page, topic, problem, kTestOperation)
{
    // Called from a constructor, this runs the version of this class, even if a derived class
    // overrides it.
    InitSteps();
    ResetInputs();
    CreateInputBoxes();
    SetSolveActionsEnabled(false);
}

ColumnTestWizard::~ColumnTestWizard() = default;

QString ColumnTestWizard::getTranslatedTopic(WizardType)
{
    return QStringLiteral("Test columns");
}

QString ColumnTestWizard::getOriginalTopic(WizardType)
{
    return QStringLiteral("Test columns");
}

QString ColumnTestWizard::getTranslatedTopic() const
{
    // Passing the topic selects the static overload; without an argument the call would come back
    // here.
    return getTranslatedTopic(topic);
}

QString ColumnTestWizard::getOriginalTopic() const
{
    return getOriginalTopic(topic);
}

void ColumnTestWizard::InitSteps()
{
    ResetStepState(std::make_unique<FixedSolver>(), false);
}

QString ColumnTestWizard::SubTitle() const
{
    return QStringLiteral("Enter two numbers");
}

QString ColumnTestWizard::OperatorText() const
{
    return QStringLiteral("#");
}

Node_Object *ColumnTestWizard::NewOperatorNode(Tree_Object *owner) const
{
    return new Symbol_Object(QStringLiteral("+"), NodeType::Plus, owner);
}

bool ColumnTestWizard::IsOperatorNode(Node_Object *node) const
{
    return node && node->type == NodeType::Plus;
}

char ColumnTestWizard::OperationLetter() const
{
    return 'T';
}

// The first successful call also solves and creates the table before it applies the opening step.
// Later calls apply one step each, and once current is at the end a call changes nothing.
void ColumnTestWizard::ApplyCurrentStep()
{
    if (!table) {
        // Steps already in the list are kept, as solving again would append a second set.
        if (steps.empty()) {
            if (!ValidateOperands())
                return;
            solver->Solve(firstOperand->text(), secondOperand->text(), steps);
        }
        // Taken after solving, when the list's beginning is the opening step.
        current = steps.begin();
        table = std::make_unique<OneRowTable>(page);
        tableShown = true;
    }
    if (current == steps.end())
        return;
    // Both records are written before the step takes effect and include the opening step, which
    // writes no digit. Entries at the same index belong together.
    applied.append(current->kind);
    withoutAnimation.append(solvingAll);
    if (current->kind == BasicOpsKind::IntegerColumn) {
        table->SetDigit(0, current->cellColumn, current->column);
    } else if (current->kind == BasicOpsKind::WriteResult) {
        AppendResultLine(*current);
    }
    table->Layout();
    // Moves on only after the step has been used, since AppendResultLine above takes it by
    // reference.
    ++current;
}

// The step is not read: the line is "1" whatever the operands. resultLine keeps a pointer to the
// line that was appended to the problem.
void ColumnTestWizard::AppendResultLine(const BasicOpsStep &)
{
    auto *line = new Tree_Object(100, 400, page->style, page,
                                 new Value_Object(QStringLiteral("1"), nullptr));
    line->Measure();
    Paper::PlaceLine(line, 100, 400);
    problem->AppendLine(line, true);
    resultLine = line;
}

int ColumnTestWizard::MarkedPosition() const
{
    if (!marks)
        return -1;
    BasicOpsSteps::const_iterator step = marks->step;
    return static_cast<int>(std::distance(steps.cbegin(), step));
}

void ColumnTestWizard::TableClicked(int x, int y)
{
    // Old marks go first, so a click beside the cells leaves nothing marked.
    ClearMarkedCells(true);
    if (!table)
        return;
    for (int column = 1; column < table->columns; ++column) {
        Tree_Object *cell = table->Cell(0, column);
        if (cell && cell->rect.contains(x, y)) {
            // The search covers the steps before current only, and getting current back means none
            // was found. A cell whose step is still to come is therefore not marked.
            const StepIterator step = FindStepAt(steps.begin(), current, 0, column);
            if (step != current)
                marks = std::make_unique<StepMarks>(0, 0, cell, step);
            return;
        }
    }
}

StepIterator ColumnTestWizard::NextStepIterator(BasicOpsSteps &list, StepIterator it, int level)
{
    if (it == list.end())
        return it;
    StepIterator next = std::next(it);
    const auto isColumn = [&list](StepIterator step) {
        return step != list.end() && step->kind == BasicOpsKind::IntegerColumn;
    };
    // At level 0 a column step followed by another is passed over. From position 0 the walk goes
    // to 2, then 3, then 4: step 3 stays because the final step follows it. The order of the tests
    // matters, as std::next(next) is reached only when next is not the end.
    if (level == 0 && isColumn(next) && isColumn(std::next(next)))
        ++next;
    return next;
}

StepIterator ColumnTestWizard::PreviousStepIterator(BasicOpsSteps &list, StepIterator it, int)
{
    // Stays on the first step, and going back skips nothing at any level: from 2 it goes to 1.
    return it == list.begin() ? it : std::prev(it);
}

void ColumnTestWizard::ShowStep(StepIterator it)
{
    ClearMarkedCells(true);
    // The end iterator only clears the marks. Unlike a click on the table, this marks a step
    // without a cell.
    if (it != steps.end())
        marks = std::make_unique<StepMarks>(0, 0, nullptr, it);
}

void ColumnTestWizard::PreviousStep(StepIterator it)
{
    // The level passed has no effect, since PreviousStepIterator above ignores it.
    ShowStep(PreviousStepIterator(steps, it, 0));
}

void ColumnTestWizard::PaintStepMarks(QPainter *, StepMarks *, WizardBasicOpsTable *, int) {}

bool ColumnTestWizard::ShowOwnExplanation()
{
    // Without marks the last applied step is explained, the one just before current.
    if (!marks && current != steps.begin())
        ShowStep(std::prev(current));
    // No step has been applied, so there is nothing to explain and no popup is opened.
    if (!marks)
        return true;
    // The old popup is closed before its pointer is overwritten below.
    if (popup)
        ClosePopup();
    auto *widget = new ExplanationWidget(page, page->viewport());
    popup = widget;
    connect(widget->previousButton, &QPushButton::clicked, this, &ColumnTestWizard::prevClicked);
    connect(widget->nextButton, &QPushButton::clicked, this, &ColumnTestWizard::nextClicked);
    connect(widget->closeButton, &QPushButton::clicked, this, &ColumnTestWizard::closeClicked);
    widget->SetContent(QStringLiteral("<p>step %1</p>").arg(MarkedPosition()), {});
    page->AddChild(widget, 500, 250);
    widget->show();
    LockStepActions(true);
    return true;
}
