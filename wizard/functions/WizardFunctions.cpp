// The function wizard's form: the input line, the relation topic's widgets and points table, the
// value names of the evaluation topic, and what the framework asks of it between the steps.
#include "wizard/functions/WizardFunctions.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/functions/RelationTable.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/geometry/LineTrees.h"

#include <QComboBox>
#include <QPainter>

namespace {

// Where the input line stands and the form's texts begin.
const int kInputLineY = 200;
const QPoint kPromptPosition(100, 100);
const QPoint kSecondPromptPosition(100, 150);
// The relation topic's widgets: x, and the row each one's bottom edge ends on.
const int kWidgetX = 400;
// Bottom edges, not tops: ResetWidgetPos subtracts the height, so the combo box of height 25
// starts at y = 102 - 25 = 77.
const int kComboBottom = 102;
const int kCountBoxBottom = 150;
const int kComboHeight = 25;
const QPoint kTablePosition(100, 175);
// The value line of the evaluation topic stands this far right of line 0.
const int kValueLineIndent = 50;
const int kLineBelowGap = 100;
// The largest count ReadPointCount accepts. With the label column such a table has 11 columns and
// is 75 * 11 + 2 = 827 wide.
const int kMaxPoints = 10;

// The range test relies on the order of the WizardType enumerators: a topic inserted between these
// two would be treated as an operation on two functions.
bool IsOperationTopic(int topic)
{
    return topic >= WizardAddFunctions && topic <= WizardComposeFunctions;
}

// Topics whose first line is one function, so that it can be carried from one to another. The
// relation topic is in neither this group nor the operations.
bool IsSingleFunctionTopic(int topic)
{
    return topic == WizardEvaluateFunction || topic == WizardFunctionDomain ||
           topic == WizardFunctionRange || topic == WizardInverseFunction;
}

} // namespace

// Builds the form for one of two layouts: the relation topic starts with widgets and no line,
// every other topic with an input line. The fields are reset first because CreateRelationInputs
// then sets pointsMode, and Refresh comes last because it reads the widgets and lines created
// here.
WizardFunctions::WizardFunctions(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    ResetFields();
    if (topic == WizardRelationIsFunction) {
        CreateRelationInputs();
    } else {
        CreateInputLine(page ? page->leftMargin : 60, kInputLineY);
        MakeTwoFunctionRows(problem->FirstLine());
        if (page) {
            if (page->mainWindow)
                page->mainWindow->RestartBlinkTimer();
            page->caretOn = true;
            page->UpdateContents();
            AddToFocusChain(page);
        }
    }
    // The domain and range are written as intervals wherever the package allows it.
    if (topic == WizardFunctionDomain || topic == WizardFunctionRange) {
        problem->EditSettings().intervalNotation = true;
        if (page && page->mainWindow)
            page->mainWindow->SetInequalityNotation(1);
    }
    if (page && page->mainWindow) {
        page->mainWindow->SetSolveActionsEnabled(true);
        page->mainWindow->SetManipulateEnabled(false);
    }
    Refresh();
}

// Builds the empty form first and then fills it from data, which this constructor owns and
// deletes. The second Refresh is needed because a copied point count can change whether solving is
// enabled.
WizardFunctions::WizardFunctions(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardFunctions(topic, page, problem)
{
    CopyWizardData(data);
    Refresh();
    delete data;
}

WizardFunctions::~WizardFunctions()
{
    // The variables and savedLeftSide are expression trees held by plain pointers, so they are
    // freed by hand. The points table is a child of the page's viewport and would otherwise stay
    // on the page after the wizard is gone.
    ForgetVariables(true, true, true);
    Node_Object::DeleteSubtree(savedLeftSide);
    savedLeftSide = nullptr;
    ResetDomainState();
    delete pointsTable.data();
}

// --- The form ----------------------------------------------------------------------

void WizardFunctions::ResetFields()
{
    pointsMode = false;
    conditionCount = 0;
    conditionIndex = 0;
    domainState = 0;
    pointCount = 0;
    expandProducts = true;
    secondComposition = false;
    finished = false;
    inverseMark = -1;
}

// Appends a new empty line to the problem, which takes it over, and makes it the current one with
// the cursor in it. The index is set after the append, since LastIndex must already count the new
// line.
void WizardFunctions::CreateInputLine(int x, int y)
{
    auto *line = new Tree_Object(x, y, page ? page->style : nullptr, page, nullptr);
    Paper::PlaceLine(line, x, y);
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    line->PlaceCursorIn(line->root);
    if (page)
        page->UpdateProblem(line);
}

// For an operation topic the line's root becomes a Forest_Object with two empty holders, one per
// function, and the cursor goes into the first. For other topics the root stays as it is and only
// the cursor is set.
void WizardFunctions::MakeTwoFunctionRows(Tree_Object *line)
{
    if (!line)
        return;
    Node_Object *cursor = line->root;
    if (IsOperationTopic(topic)) {
        auto *system = new Forest_Object(line, false);
        Node_Object *first = NodeBuilder::EmptyHolder(line);
        Node_Object::InsertChildAfter(first, system, nullptr);
        // Inserting after first keeps the order of the rows; the null sibling above put first at
        // the front.
        Node_Object::InsertChildAfter(NodeBuilder::EmptyHolder(line), system, first);
        LineTrees::SetRoot(line, system);
        cursor = first;
    }
    line->Measure();
    line->PlaceCursorIn(cursor);
    line->currentNode = cursor;
    line->cursorNode = cursor;
    Node_Object::SetOwnerRecursive(line, line->root);
}

// The order of the two items matters: SelectionChanged, Refresh and ClearWorksheet take index 0 as
// entering points and index 1 as entering an expression.
void WizardFunctions::CreateRelationInputs()
{
    pointsMode = true;
    QWidget *viewport = page ? page->viewport() : nullptr;
    modeCombo = new QComboBox(viewport);
    modeCombo->setEditable(false);
    modeCombo->setFixedHeight(kComboHeight);
    modeCombo->addItem(tr("Relation points",
                          "NOTE: option: allows to enter the points that are in the relation."));
    modeCombo->addItem(
        tr("Relation expression",
           "NOTE: option: allows to enter a function that represents the relation."));
    // activated is emitted for a choice by the user and not for setCurrentIndex, so
    // SelectionChanged can put the old choice back without calling itself.
    connect(modeCombo.data(), QOverload<int>::of(&QComboBox::activated), this,
            &WizardFunctions::SelectionChanged);
    modeCombo->show();
    pointCountBox = new InputBox(this, viewport, true);
    AddToFocusChain(modeCombo);
    AddToFocusChain(pointCountBox);
    // The page focuses the chain's current input once it is shown: the count.
    focusIndex = FocusChainIndex(pointCountBox);
    ResetWidgetPos();
    // While the page is busy the focus is left where it is.
    if (page && !page->IsBusy())
        pointCountBox->setFocus();
}

void WizardFunctions::ResetWidgetPos()
{
    if (!page)
        return;
    if (modeCombo)
        page->AddChild(modeCombo, kWidgetX, kComboBottom - modeCombo->height());
    if (pointCountBox)
        GeometryForm::PlaceBox(this, pointCountBox, kWidgetX, kCountBoxBottom);
    if (pointsTable)
        page->AddChild(pointsTable, kTablePosition.x(), kTablePosition.y());
}

// Line n only gives the position; the new line is appended at the end of the problem. An n outside
// the existing lines does nothing.
void WizardFunctions::AddLineBelow(int n)
{
    if (n < 0 || n > problem->LastIndex())
        return;
    Tree_Object *above = problem->lines[static_cast<size_t>(n)].get();
    // Measured first, so that the rectangle fits the line's present content. A line whose bottom
    // is at 230 puts the new one at y = 330.
    above->Measure();
    const int y = above->rect.bottom() + kLineBelowGap;
    // True only while the definition is the problem's sole line, so just the line for the values
    // is indented from it; later lines start at the left margin.
    const bool valueLine = topic == WizardEvaluateFunction && problem->LastIndex() < 1;
    const int left = page ? page->leftMargin : 60;
    CreateInputLine(valueLine ? above->rect.left() + kValueLineIndent : left, y);
}

// Accepts a whole decimal number from 1 to 10, spaces around it ignored: " 5 " gives 5, while an
// empty box, "0", "11" or "2.5" is refused. On refusal pointCount keeps its former value.
bool WizardFunctions::ReadPointCount()
{
    bool ok = false;
    const int count = pointCountBox ? pointCountBox->text().trimmed().toInt(&ok, 10) : 0;
    if (!ok || count < 1 || count > kMaxPoints)
        return false;
    pointCount = count;
    return true;
}

// Replaces any earlier table, with what was typed in it, by an empty one sized from pointCount, so
// ReadPointCount has to succeed first. Three points give 2 rows and 4 columns, the first column
// being the labels.
void WizardFunctions::CreatePointsTable()
{
    delete pointsTable.data();
    auto *table = new RelationTable(pointCount, page ? page->viewport() : nullptr);
    pointsTable = table;
    ResetWidgetPos();
    table->show();
    // Cell (0, 1) is the x of the first point, as column 0 holds the labels.
    if (page && !page->IsBusy())
        table->StartTyping(0, 1);
    else
        table->setCurrentCell(0, 1);
}

// Without a table the cast gives null and the text is empty, so callers need not test for the
// table first.
QString WizardFunctions::CellText(int row, int column) const
{
    const auto *table = qobject_cast<const RelationTable *>(pointsTable.data());
    return table ? table->CellText(row, column) : QString();
}

// Keys are kept from the wizard's own handling while the focus is on the points table or inside
// it. The ancestor test is needed because an open cell's editor is a separate widget within the
// table.
bool WizardFunctions::KeyPressed(QKeyEvent *event)
{
    QWidget *focused = page ? page->focusWidget() : nullptr;
    if (pointsTable && focused &&
        (focused == pointsTable.data() || pointsTable->isAncestorOf(focused)))
        return false;
    return WizardObject::KeyPressed(event);
}

// The existence of the table is itself the state: CreatePointsTable makes this true and
// DiscardRelationResult makes it false again.
bool WizardFunctions::HasRelationResult()
{
    return pointsTable != nullptr;
}

void WizardFunctions::DiscardRelationResult()
{
    delete pointsTable.data();
    pointsTable = nullptr;
    if (page)
        page->UpdateContents();
}

// --- Painting --------------------------------------------------------------------------

void WizardFunctions::PaintTexts(QPainter *painter)
{
    // The pen is changed for the form's texts, so the painter's state is saved here and restored
    // at the end for whoever paints next.
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    const char *imperative =
        "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.";
    const QString prompt = PromptText();
    if (topic == WizardRelationIsFunction) {
        DrawIndexedName(
            tr("Select an option",
               "NOTE: 'Select' is in imperative mood, and should be translated accordingly."),
            0, painter, kPromptPosition);
        // The second prompt follows pointsMode, not the combo box, so SelectionChanged must keep
        // the two in step.
        DrawIndexedName(pointsMode ? tr("Enter the number of points", imperative)
                                   : tr("Enter the equation that you wish to classify", imperative),
                        0, painter, kSecondPromptPosition);
    } else if (!prompt.isEmpty()) {
        DrawIndexedName(prompt, 0, painter, kPromptPosition);
    }
    if (topic == WizardEvaluateFunction && problem->LastIndex() >= 1)
        PaintValueNames(painter);
    painter->restore();
}

// The relation topic falls to the default and gets an empty string; PaintTexts writes its two
// prompts itself.
QString WizardFunctions::PromptText() const
{
    const char *imperative =
        "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.";
    switch (topic) {
    case WizardEvaluateFunction:
        return tr("Enter the function to be evaluated", imperative);
    case WizardFunctionDomain:
        return tr("Enter the function whose domain you wish to find", imperative);
    case WizardFunctionRange:
        return tr("Enter the function whose range you wish to find", imperative);
    case WizardAddFunctions:
        return tr("Enter the two functions to be added", imperative);
    case WizardSubtractFunctions:
        return tr("Enter the two functions to be subtracted", imperative);
    case WizardMultiplyFunctions:
        return tr("Enter the two functions to be multiplied", imperative);
    case WizardDivideFunctions:
        return tr("Enter the two functions to be divided", imperative);
    case WizardComposeFunctions:
        return tr("Enter the two functions that you wish to compose", imperative);
    case WizardInverseFunction:
        return tr("Enter the function whose inverse you wish to find", imperative);
    default:
        return QString();
    }
}

void WizardFunctions::PaintValueNames(QPainter *painter)
{
    Tree_Object *line = problem->lines[1].get();
    line->Measure();
    const int left = page ? page->leftMargin : 60;
    // The baseline of a row; a filled slot's first child carries it.
    auto baselineOf = [line](Node_Object *row) {
        if (!row)
            return line->size.baseline;
        // An Undefined node that has been filled wraps its content, so the step down to the first
        // child is taken only when there is one; an empty slot uses its own baseline.
        if (row->type == NodeType::Undefined && row->firstChild)
            row = row->firstChild;
        return row->size.baseline;
    };
    Node_Object *root = line->root;
    const bool system = root && root->type == NodeType::Forest;
    // A variable that is not set is skipped, so the calls below need no test of their own.
    auto draw = [&](Literal_Object *variable, int baseline) {
        if (variable)
            DrawIndexedName(variable->Text() + QStringLiteral(" = "), 0, painter,
                            QPoint(left, baseline));
    };
    draw(variable1, system ? baselineOf(root->firstChild) : line->size.baseline);
    if (system) {
        draw(variable2, baselineOf(root->ChildAt(1)));
        if (variable3)
            draw(variable3, baselineOf(root->lastChild));
    }
}

// --- Solve actions and the framework's calls ------------------------------------------

void WizardFunctions::Refresh()
{
    // Decides whether solving is offered. In points mode any text in the count box is enough, even
    // "0" or "11", because the range is checked only in ReadPointCount; otherwise the problem must
    // have at least one line.
    bool enabled = true;
    if (topic == WizardRelationIsFunction) {
        if (!modeCombo)
            enabled = false;
        else if (modeCombo->currentIndex() == 0)
            enabled = pointCountBox && !pointCountBox->text().isEmpty();
        else
            enabled = problem->LastIndex() >= 0;
    } else {
        enabled = problem->LastIndex() >= 0;
    }
    if (page && page->mainWindow)
        page->mainWindow->SetWizardMode(enabled);
}

void WizardFunctions::PlaceFirstStep()
{
    Tree_Object *line = problem->FirstLine();
    if (!line)
        return;
    Paper::PlaceLine(line, page ? page->leftMargin : 60, kInputLineY);
    line->ClearMarks();
    line->Measure();
    if (page)
        page->UpdateProblem(line);
}

// Tells whether the present input is worth carrying to another topic. Data moves only within a
// group: addition to composition, or domain to range, but not addition to domain.
bool WizardFunctions::CanReuseData(WizardType other)
{
    if (IsOperationTopic(topic)) {
        if (!IsOperationTopic(other))
            return false;
        const Tree_Object *line = problem->FirstLine();
        const Node_Object *root = line ? line->root : nullptr;
        if (!root || root->type != NodeType::Forest || root->childCount != 2)
            return false;
        // One filled function is enough; reuse is refused only when both slots are empty.
        return !(IsEmptyUndefined(root->firstChild) && IsEmptyUndefined(root->lastChild));
    }
    if (topic == WizardRelationIsFunction)
        return other == WizardRelationIsFunction && pointCountBox &&
               !pointCountBox->text().isEmpty();
    if (!IsSingleFunctionTopic(topic) || !IsSingleFunctionTopic(other))
        return false;
    const Tree_Object *line = problem->FirstLine();
    return line && line->root && line->root->type != NodeType::Undefined;
}

// The caller owns the result. The tree is cloned, so the data stays valid after this wizard and
// its lines are gone. For the relation topic only the text of the count box is saved, not the
// points or an expression.
WizardData *WizardFunctions::CreateWizardData()
{
    auto *data = new WizardData(topic);
    if (topic == WizardRelationIsFunction) {
        WizardData::AddValue(data, pointCountBox ? pointCountBox->text() : QString());
    } else if (const Tree_Object *line = problem->FirstLine()) {
        if (line->root)
            data->savedStep = line->root->CloneSubtree();
    }
    return data;
}

// The counterpart of CreateWizardData. Data from a topic of another group is ignored and the form
// stays empty. data is only read here; the constructor that calls this deletes it.
void WizardFunctions::CopyWizardData(WizardData *data)
{
    if (!data)
        return;
    const bool bothOperations = IsOperationTopic(topic) && IsOperationTopic(data->topic);
    const bool bothSingle = IsSingleFunctionTopic(topic) && IsSingleFunctionTopic(data->topic);
    if ((bothOperations || bothSingle) && data->savedStep) {
        Tree_Object *line = problem->FirstLine();
        if (!line)
            return;
        // Cloned once more because the line takes over its root while savedStep remains with data;
        // sharing one tree would leave it with two owners.
        Node_Object *copy = data->savedStep->CloneSubtree();
        LineTrees::SetRoot(line, copy);
        line->PlaceCursorIn(copy);
        line->Measure();
        if (page)
            page->UpdateProblem(line);
    } else if (topic == WizardRelationIsFunction && data->topic == WizardRelationIsFunction &&
               pointCountBox && !data->values.isEmpty()) {
        pointCountBox->setText(data->values.first());
    }
}

void WizardFunctions::ForgetVariables(bool first, bool second, bool third)
{
    // Taken by reference, so that the member itself becomes null: FunctionVariable and
    // PaintValueNames test it, and a repeated call must not delete the same tree twice.
    auto forget = [](Literal_Object *&variable) {
        Node_Object::DeleteSubtree(variable);
        variable = nullptr;
    };
    if (first)
        forget(variable1);
    if (second)
        forget(variable2);
    if (third)
        forget(variable3);
}

// Only false has an effect: it returns the fields that describe the solution's progress to their
// starting values. The typed lines are left alone.
void WizardFunctions::SetSolved(bool solved)
{
    if (solved)
        return;
    inverseMark = -1;
    expressionVerdict = -1;
    finished = false;
    secondComposition = false;
    expandProducts = true;
    ResetDomainState();
    // Once a second line exists the variables are kept, since in the evaluation topic their names
    // are painted beside its values.
    if (problem->LastIndex() < 1)
        ForgetVariables(true, true, true);
}

QString WizardFunctions::FunctionVariable()
{
    return variable1 ? variable1->Text() : QString();
}

// Empties the input and sets the form up again as the topic or the chosen relation mode needs it.
// SetSolved comes last, when the remaining lines are settled, because it looks at their count.
void WizardFunctions::ClearWorksheet()
{
    problem->RemoveLinesFrom(topic == WizardEvaluateFunction ? 1 : 0);
    ForgetVariables(true, true, true);
    Node_Object::DeleteSubtree(savedLeftSide);
    savedLeftSide = nullptr;
    const int left = page ? page->leftMargin : 60;
    auto caret = [this]() {
        if (!page)
            return;
        if (page->mainWindow)
            page->mainWindow->RestartBlinkTimer();
        page->caretOn = true;
        page->UpdateContents();
    };
    if (topic != WizardRelationIsFunction) {
        // The evaluation topic keeps its definition and starts its values anew.
        if (problem->LastIndex() < 0) {
            CreateInputLine(left, kInputLineY);
            MakeTwoFunctionRows(problem->FirstLine());
        }
        caret();
    } else if (modeCombo && modeCombo->currentIndex() == 1) {
        CreateInputLine(left, kInputLineY);
        caret();
    } else {
        // Points mode has no input line, so its start is an empty count box, no table and the
        // focus in the box.
        if (pointCountBox)
            pointCountBox->clear();
        DiscardRelationResult();
        if (pointCountBox && page && !page->IsBusy())
            pointCountBox->setFocus();
    }
    SetSolved(false);
}

bool WizardFunctions::ChangeVisibility()
{
    return ConfirmDropLaterSteps(kVisibilityResolve);
}

bool WizardFunctions::AllowSolutionChange()
{
    return ConfirmDropLaterSteps(kLoseOldProblem);
}

// Returns true when the change may go ahead, asking the user only if there is something to lose. A
// "no" leaves all lines and state untouched.
bool WizardFunctions::ConfirmDropLaterSteps(int question)
{
    const int askFrom = topic == WizardEvaluateFunction ? 2 : 1;
    if (problem->LastIndex() < askFrom)
        return true;
    if (!Paper::AskYesNo(page, question))
        return false;
    problem->RemoveLinesFrom(2);
    // variable1 survives only in the evaluation topic when the question is not about visibility.
    // SetSolved below does not remove it, because at least two lines remain at this point.
    ForgetVariables(topic != WizardEvaluateFunction || question == kVisibilityResolve, true, false);
    SetSolved(false);
    RecoverStepState();
    if (page)
        page->UpdateContents();
    return true;
}

void WizardFunctions::VisibilityChanged()
{
    RecoverStepState();
}

void WizardFunctions::StepLoaded(Tree_Object *step)
{
    Tree_Object *first = problem->FirstLine();
    if (!step || !first || step == first || !ParseDefinition(first->root))
        return;
    Paper::PlaceLine(step, step->originX + kValueLineIndent, step->originY);
    if (page) {
        page->editable = true;
        page->caretOn = true;
        page->UpdateContents();
    }
}

// --- The relation topic's mode ----------------------------------------------------------

void WizardFunctions::SelectionChanged(int index)
{
    const int left = page ? page->leftMargin : 60;
    if (index == 0) {
        const Tree_Object *line = problem->FirstLine();
        // A line whose root is still an empty slot counts as nothing typed, so it is dropped
        // without a question.
        const bool typed = line && line->root && !IsEmptyUndefined(line->root);
        if (typed) {
            if (Paper::AskYesNo(page, kLoseOldProblem)) {
                problem->RemoveLinesFrom(0);
                ClearSolution();
                pointsMode = true;
                // The box was hidden when the expression mode was entered, so it has to be shown
                // before it can take the focus.
                if (pointCountBox) {
                    pointCountBox->show();
                    if (page && !page->IsBusy())
                        pointCountBox->setFocus();
                }
                SetSolved(false);
                inputsEditable = true;
            } else {
                pointsMode = false;
                // Only the displayed choice changes here; the expression line has not been
                // touched, and the page gets the focus back for typing in it.
                modeCombo->setCurrentIndex(1);
                if (page)
                    page->setFocus();
            }
        } else if (pointCountBox) {
            pointsMode = true;
            problem->RemoveLinesFrom(0);
            pointCountBox->show();
            if (page && !page->IsBusy())
                pointCountBox->setFocus();
        }
    } else {
        // Shared by the confirmed switch and the one with nothing to lose. Clearing the count
        // means a later return to points mode starts with an empty box.
        auto toExpression = [this, left]() {
            if (pointCountBox) {
                pointCountBox->clear();
                pointCountBox->hide();
            }
            pointsMode = false;
            DiscardRelationResult();
            problem->RemoveLinesFrom(0);
            CreateInputLine(left, kInputLineY);
            if (page) {
                if (page->mainWindow)
                    page->mainWindow->RestartBlinkTimer();
                page->caretOn = true;
                page->setFocus();
                page->editable = true;
                page->UpdateContents();
            }
        };
        // The text in the count box is what decides whether there is input to lose.
        if (pointCountBox && !pointCountBox->text().isEmpty()) {
            if (Paper::AskYesNo(page, kLoseOldProblem)) {
                toExpression();
                SetSolved(false);
            } else {
                modeCombo->setCurrentIndex(0);
                pointsMode = true;
            }
        } else {
            toExpression();
        }
    }
    if (page)
        page->UpdateContents();
    // Last, since the choice, the count text and the lines it reads may all have changed above.
    Refresh();
}
