// The common base of the four column-arithmetic wizards: operand boxes, checks, the Solve step and
// Solve all drivers, the window's actions, the worksheet element and the form's painting.
#include "wizard/basicops/WizardBasicOps.h"

#include "app/MessageCodes.h"
#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsSolver.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <iterator>

namespace {

// The form: the operand row, the gap for the sign between the boxes, the
// prompt and the option label.
const int kInputRowY = 150;
const int kBoxesLeft = 100;
const int kSignGap = 30;
const QPoint kPromptPosition(100, 100);
const QPoint kOptionLabelPosition(100, 150);

// PaintTexts draws the label and AfterOptionLabel measures it with this one font, so the measured
// position fits what is drawn.
QFont OptionLabelFont()
{
    return QFont(QStringLiteral("Arial"), 12);
}

const QColor kTitleColour(200, 0, 0);
const int kAnimationInterval = 500;

// Colour-table entries the page paints with.
const int kFocusedStepBackground = 4;
const int kArrowColourEntry = 7;
const int kSelectionColourEntry = 8;

// Digits with at most one point inside: what the boxes let through, and
// what a worksheet file or another program must give too.
bool IsWrittenNumber(const QString &text)
{
    // Refusing a point at either end means that a single point always has digits on both sides:
    // 1.5 passes, .5 and 5. do not. A minus sign fails here as well, which is why ValidateOperands
    // looks for it first.
    if (text.isEmpty() || text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.')))
        return false;
    int points = 0;
    for (const QChar character : text) {
        if (character == QLatin1Char('.'))
            ++points;
        else if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    return points <= 1;
}

} // namespace

// current takes its value from steps, so steps must be declared before current in the class, as
// members are constructed in order of declaration.
WizardBasicOps::WizardBasicOps(Paper *page, WizardType topic, Data *problem,
                               const ColumnOperation &operation)
    : WizardObject(page, topic, problem), operation(operation), current(steps.end())
{
}

WizardBasicOps::~WizardBasicOps()
{
    if (animationTimer)
        animationTimer->stop();
    // The popup is deleted at once here, whereas ResetStepState defers it with deleteLater. With
    // no popup open this deletes null, which does nothing.
    delete popup.data();
    // The marks refer to the table's cells: they go first.
    marks.reset();
    table.reset();
}

// --- The form -------------------------------------------------------------------

void WizardBasicOps::CreateInputBoxes()
{
    // Without a page no boxes are made, so code that may run in that state tests the box pointers
    // first.
    if (!page)
        return;
    firstOperand = new LongInputBox(this, page->viewport());
    secondOperand = new LongInputBox(this, page->viewport());
    AddToFocusChain(firstOperand);
    AddToFocusChain(secondOperand);
    ResetWidgetPos();
    firstOperand->setFocus();
}

void WizardBasicOps::ResetWidgetPos()
{
    if (!page || !firstOperand || !secondOperand)
        return;
    // Subtracting each box's height puts the lower edges on the input row even if the heights
    // differ. The second box follows the first one's width: with a width of 120 it starts at 100 +
    // 120 + 30 = 250.
    page->AddChild(firstOperand, kBoxesLeft, InputRowY() - firstOperand->height());
    page->AddChild(secondOperand, kBoxesLeft + firstOperand->width() + kSignGap,
                   InputRowY() - secondOperand->height());
}

QColor WizardBasicOps::ColourEntry(int entry) const
{
    // Without a page or a style the colour comes from a default-constructed table, so painting
    // always has one to use.
    return page && page->style ? page->style->ColorEntry(entry) : ColorTable().Entry(entry);
}

void WizardBasicOps::PaintTexts(QPainter *painter)
{
    if (!painter)
        return;
    // Pens, brushes and fonts are changed freely below, and the matching restore gives the caller
    // its painter back unchanged. There must be no return between the two.
    painter->save();
    // What is painted later covers what came earlier: arrows and selection rectangles come first,
    // the table over them and the popup's bubble last.
    if (popup && marks) {
        painter->setPen(ColourEntry(kArrowColourEntry));
        painter->setBrush(ColourEntry(kArrowColourEntry));
        PaintStepMarks(painter, marks.get(), table.get(), page->ChildPos(popup).x());
    }
    if (marks) {
        painter->setPen(ColourEntry(kSelectionColourEntry));
        painter->setBrush(ColourEntry(kSelectionColourEntry));
        for (const QRect &rectangle : marks->rectangles)
            painter->drawRect(rectangle);
    }
    PaintCurrentCell(painter);

    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setBold(true);
    painter->setFont(titleFont);
    painter->setPen(kTitleColour);
    const QString title = getTranslatedTopic();
    painter->drawText(TitlePosition(title, QFontMetrics(titleFont)), title);
    if (OperationLetter() == 'D') {
        painter->setFont(OptionLabelFont());
        painter->drawText(kOptionLabelPosition, OptionLabel());
    }
    painter->setPen(Qt::black);
    DrawIndexedName(SubTitle(), 0, painter, kPromptPosition);
    if (firstOperand) {
        const char letter = OperationLetter();
        // The gap between the boxes runs from the first box's width + 100 to its width + 130, so
        // either offset puts the sign's x inside it.
        const int x = firstOperand->width() + (letter == 'S' ? 109 : 111);
        const int y = letter == 'D' ? 195 : letter == 'M' ? 148 : 144;
        PaintOperatorSign(painter, x, y);
    }
    if (tableShown && table) {
        // The layout is redone at each paint, just before the cells are drawn, so no change to the
        // table has to ask for it separately.
        table->Layout();
        table->Paint(painter, true, 0, 0);
    }
    PaintTableExtras(painter);
    if (popup)
        popup->PaintBubble(painter);
    painter->restore();
    // The first paint after ReadXml ends the loading state. From then on HandleReplayCall returns
    // false and the commands work as normal solving.
    if (loaded) {
        loaded = false;
        SetSolveActionsEnabled(true);
    }
}

void WizardBasicOps::PaintBackground(QPainter *painter)
{
    if (!painter || !page || tableFocused != 1 || steps.empty() || !table)
        return;
    // With no step applied, or all of them, the band is measured with the table's last row.
    // Otherwise it follows the last applied step: current is the next one to apply, so that is the
    // one before it, and begin is excluded because nothing precedes it.
    int n = table->rows - 1;
    if (current != steps.end() && current != steps.begin())
        n = std::prev(current)->cellColumn;
    const int right = page->ContentsX() + page->viewport()->width();
    painter->fillRect(QRect(0, table->top, right, table->Height(n)),
                      ColourEntry(kFocusedStepBackground));
}

void WizardBasicOps::PaintOperatorSign(QPainter *painter, int x, int y)
{
    DrawIndexedName(QString::fromLatin1(operation.signText), 0, painter, QPoint(x, y));
}

bool WizardBasicOps::IsOperatorNode(Node_Object *node) const
{
    return operation.IsOperatorNode(node);
}

Node_Object *WizardBasicOps::NewOperatorNode(Tree_Object *owner) const
{
    return operation.NewOperatorNode(owner);
}

QString WizardBasicOps::SubTitle() const
{
    return operation.TranslatedSubTitle();
}

QString WizardBasicOps::OperatorText() const
{
    return QString::fromLatin1(operation.operatorText);
}

char WizardBasicOps::OperationLetter() const
{
    return operation.letter;
}

// Called by PaintTexts after the selection rectangles and before the title. The base paints
// nothing.
void WizardBasicOps::PaintCurrentCell(QPainter *) {}

void WizardBasicOps::PaintTableExtras(QPainter *) {}

// --- What the operations refine -------------------------------------------------

void WizardBasicOps::FocusTable()
{
    // Makes the table visible as well as focused; ShowTableStep sets just the focus.
    problem->LeaveCurrentLine();
    tableFocused = 1;
    tableShown = true;
}

void WizardBasicOps::ApplyOpeningOrResult(const BasicOpsStep &step)
{
    // The opening step shows and focuses the table, the result step takes the focus away and
    // writes the line below. A step of any other kind changes nothing here.
    if (step.kind == BasicOpsKind::WriteOperands) {
        FocusTable();
    } else if (step.kind == BasicOpsKind::WriteResult) {
        tableFocused = 0;
        AppendResultLine(step);
    }
}

void WizardBasicOps::ShowTableStep(std::optional<QPoint> cell)
{
    problem->LeaveCurrentLine();
    tableFocused = 1;
    // Without a cell the table just takes the focus.
    if (cell)
        TableClicked(cell->x(), cell->y());
}

void WizardBasicOps::ShowLineStep(Tree_Object *line)
{
    problem->SetCurrentLine(line);
    TableClicked(-1, -1);
}

QString WizardBasicOps::getTranslatedTopic() const
{
    return operation.TranslatedTitle();
}

QString WizardBasicOps::getOriginalTopic() const
{
    return operation.OriginalTitle();
}

QString WizardBasicOps::OptionLabel() const
{
    return QString();
}

int WizardBasicOps::AfterOptionLabel() const
{
    const QFontMetrics metrics(OptionLabelFont());
    // The x position one space behind the label, for something placed on the same line. With the
    // base's empty label it is 100 plus the width of a space.
    return kOptionLabelPosition.x() + metrics.horizontalAdvance(OptionLabel() + QLatin1Char(' '));
}

QString WizardBasicOps::OptionValueText() const
{
    return QString();
}

int WizardBasicOps::InputRowY() const
{
    return kInputRowY;
}

QString WizardBasicOps::ErrorMessage(int code) const
{
    // ValidateOperands sets the codes 4, 7 and 8. A code without a case gives an empty text.
    switch (code) {
    case 1:
        return tr("Please, enter terms in only one line.");
    case 3:
        return tr("This operation should have two arguments.");
    case 4:
        return tr("Please, enter two numbers.");
    case 5:
        return tr("Exponents must be decimal numbers.");
    case 6:
        return tr("The arguments contain forbidden operators.");
    case 7:
        return tr("Negative numbers are not allowed.");
    case 8:
        return tr("Please, enter valid numbers.");
    default:
        return QString();
    }
}

void WizardBasicOps::PrecisionChanged(int) {}

// Receives the ticks of the timer that ResetStepState creates; the base does nothing with them.
void WizardBasicOps::timerAnimation() {}

// --- Steps ----------------------------------------------------------------------------

void WizardBasicOps::ResetStepState(std::unique_ptr<WizardBasicOpsSolver> newSolver, bool animated)
{
    // A timer left running would tick over the new, empty step list.
    if (animationTimer) {
        animationTimer->stop();
        // Deferred deletion lets a tick that is still being delivered finish before the timer
        // object goes.
        animationTimer->deleteLater();
        animationTimer = nullptr;
    }
    if (popup) {
        // popup is cleared before the widget is hidden, so whatever hiding sets off already finds
        // no popup open.
        ExplanationWidget *closing = popup;
        popup = nullptr;
        closing->hide();
        closing->deleteLater();
    }
    marks.reset();
    table.reset();
    steps.clear();
    // Clearing the list leaves current without a valid step to point to, so it has to be set again
    // before anything compares or counts with it.
    current = steps.end();
    tableShown = false;
    resultLine = nullptr;
    errorCode = 0;
    tableFocused = 0;
    solver = std::move(newSolver);
    // The timer is only prepared here, with its interval and slot; it does not run until it is
    // started elsewhere.
    if (animated) {
        animationTimer = new QTimer(this);
        animationTimer->setInterval(kAnimationInterval);
        connect(animationTimer, &QTimer::timeout, this, &WizardBasicOps::timerAnimation);
    }
    solvingAll = false;
    loaded = false;
    // −1 means that no step count from a worksheet is waiting to be replayed.
    replayCount = -1;
}

void WizardBasicOps::StartNewWizard()
{
    // The order matters: ResetInputs enables the solve actions, so the call that disables them for
    // the still empty boxes has to come last.
    InitSteps();
    ResetInputs();
    CreateInputBoxes();
    SetSolveActionsEnabled(false);
}

bool WizardBasicOps::PrepareSteps()
{
    // Steps that already exist are kept and just rewound to the first one; the operands are
    // checked and solved only for an empty list.
    if (steps.empty()) {
        if (!ValidateOperands()) {
            // The message outlives ResetInputs' call to ClearSteps, which clears it only when
            // there are steps, and here there are none.
            finalMessage = operandMessage;
            ResetInputs();
            if (firstOperand)
                firstOperand->setFocus();
            return false;
        }
        finalMessage = SolveOperands();
    }
    current = steps.begin();
    if (steps.empty()) {
        // Operands the solver refused (a zero divisor) give no steps and no
        // table: the boxes take the focus again, so that the pupil can mend
        // one and solve again.
        if (page)
            page->editable = true;
        SetSolveActionsEnabled(true);
        return false;
    }
    return true;
}

QString WizardBasicOps::SolveOperands()
{
    // Both boxes must exist. PrepareSteps makes sure of it through ValidateOperands, which reads a
    // missing box as empty text and refuses it. The empty return value means there is no closing
    // message.
    solver->Solve(firstOperand->text(), secondOperand->text(), steps);
    return QString();
}

Tree_Object *WizardBasicOps::NewEquationLine(Node_Object *first, Node_Object *second,
                                             Node_Object *result) const
{
    auto *equation = new Equation(QStringLiteral("="), NodeType::Equal, nullptr);
    // This local name hides the member operation; NewOperatorNode still uses the member. For 12 +
    // 7 = 19 the operator node holds 12 and 7, and the equals node holds that operator followed by
    // 19.
    Node_Object *operation = NewOperatorNode(nullptr);
    Node_Object::InsertChildAfter(first, operation, nullptr);
    Node_Object::InsertChildAfter(second, operation, first);
    Node_Object::InsertChildAfter(operation, equation, nullptr);
    Node_Object::InsertChildAfter(result, equation, operation);
    auto *line = new Tree_Object(0, 0, page ? page->style : nullptr, page, equation);
    line->Measure();
    return line;
}

void WizardBasicOps::PlaceResultLine(Tree_Object *line, int x, int y)
{
    Paper::PlaceLine(line, x, y);
    // resultLine just remembers a line that is also in the problem, so it has to be reset whenever
    // the problem's lines are removed, as ClearSteps does.
    resultLine = line;
    problem->AppendLine(line, true);
    page->UpdateProblem(line);
    // The scroll comes after the placing because it needs the line's final lower edge.
    ScrollToPoint(0, line->rect.bottom());
}

void WizardBasicOps::ClearSteps(bool keepMessage)
{
    // VisibilityChanged passes true, so its call leaves the steps and the closing message alone
    // here and takes down only what is shown.
    if (!keepMessage && !steps.empty()) {
        steps.clear();
        current = steps.end();
        finalMessage.clear();
    }
    problem->RemoveLinesFrom(0);
    resultLine = nullptr;
    if (popup)
        closeClicked();
    // The marks point at cells of the table, so they are cleared while it still exists.
    ClearMarkedCells(true);
    tableShown = false;
    table.reset();
    tableFocused = 0;
}

void WizardBasicOps::ResetInputs()
{
    // Noted before ClearSteps destroys the table. The focus goes back to the first box only if
    // there was a solution to take away.
    const bool hadTable = table != nullptr;
    ClearSteps(false);
    InitSteps();
    // Nothing but the form is left: the page shows it from the top, not
    // from where a popup of the old solution had scrolled it.
    if (page) {
        page->ResizeContents(0, 0);
        page->SetContentsPos(0, 0);
    }
    SetSolveActionsEnabled(true);
    if (hadTable && firstOperand)
        firstOperand->setFocus();
}

bool WizardBasicOps::ShowsTable() const
{
    return table != nullptr && tableShown;
}

int WizardBasicOps::AppliedSteps() const
{
    // std::distance needs two iterators of one type, so current is copied into a const one. As
    // current is the next step to apply, its distance from the beginning is the number already
    // applied.
    BasicOpsSteps::const_iterator applied = current;
    return static_cast<int>(std::distance(steps.cbegin(), applied));
}

bool WizardBasicOps::AnimationRunning() const
{
    return animationTimer && animationTimer->isActive();
}

int WizardBasicOps::VisibilityLevel() const
{
    // The window's level takes precedence; the problem's own serves when there is no window, and 0
    // when there is no problem either.
    if (page && page->mainWindow)
        return page->mainWindow->VisibilityLevel();
    return problem ? problem->VisibilityLevel() : 0;
}

// --- The window's actions --------------------------------------------------------------

void WizardBasicOps::SetSolveActionsEnabled(bool on)
{
    if (page && page->mainWindow) {
        PageWindow *window = page->mainWindow;
        window->SetSolveActionsEnabled(on);
        window->EnableWizardAction(WizardAction::SolveStep, on);
        window->EnableWizardAction(WizardAction::SolveAll, on);
        // There is nothing to explain before steps exist, so on alone does not enable this action.
        window->EnableWizardAction(WizardAction::Explain, on && !steps.empty());
        // These actions, and the three controls after them, stay off for this wizard whatever on
        // says.
        for (const WizardAction action : {WizardAction::GraphAll, WizardAction::Graph,
                                          WizardAction::CheckWork, WizardAction::CheckSolution})
            window->EnableWizardAction(action, false);
        window->SetManipulateEnabled(false);
        window->EnableVisibilityControl(false);
        window->EnableEditingToolBars(false);
    }
    // A shown table is a solution: a click into a box asks before it goes.
    inputsEditable = !ShowsTable();
}

void WizardBasicOps::LockStepActions(bool popupOpen)
{
    if (!page || !page->mainWindow)
        return;
    // Refresh also locks with true while an animation runs, so the parameter covers more than an
    // open popup. Without a window there is nothing to lock.
    for (const WizardAction action :
         {WizardAction::SolveAll, WizardAction::SolveStep, WizardAction::Explain})
        page->mainWindow->EnableWizardAction(action, !popupOpen);
}

void WizardBasicOps::Refresh()
{
    // Only emptiness is tested here; whether the texts are numbers is left to ValidateOperands
    // when solving begins.
    const bool complete = firstOperand && secondOperand && !firstOperand->text().isEmpty() &&
                          !secondOperand->text().isEmpty();
    SetSolveActionsEnabled(complete && !popup);
    // An animation holds the step actions until it ends.
    if (AnimationRunning())
        LockStepActions(true);
}

// The operands go into boxes; the page's lines are the table's.
bool WizardBasicOps::TypesOnPage() const
{
    return false;
}

bool WizardBasicOps::ExplanationShown()
{
    return popup != nullptr;
}

// --- Checking the operands -------------------------------------------------------------

bool WizardBasicOps::ValidateOperands()
{
    // The old code is kept so that the window's actions are switched off only when the error
    // changes, not each time the same one is found again.
    const int previous = errorCode;
    const QString a = firstOperand ? firstOperand->text() : QString();
    const QString b = secondOperand ? secondOperand->text() : QString();
    int code = 0;
    int box = 0;
    // The first matching case decides both the message and the box to focus. The minus tests stand
    // before the number tests because -5 would otherwise be reported as an invalid number (8)
    // instead of a negative one (7).
    if (a.isEmpty() || b.isEmpty()) {
        code = 4;
        box = 1;
    } else if (a.startsWith(QLatin1Char('-'))) {
        code = 7;
        box = 1;
    } else if (b.startsWith(QLatin1Char('-'))) {
        code = 7;
        box = 2;
    } else if (!IsWrittenNumber(a)) {
        code = 8;
        box = 1;
    } else if (!IsWrittenNumber(b)) {
        code = 8;
        box = 2;
    }
    errorCode = code;
    focusBox = box;
    if (code == 0) {
        operandMessage = ErrorMessage(4);
        return true;
    }
    operandMessage = ErrorMessage(code);
    if (code != previous && page && page->mainWindow)
        page->mainWindow->SetSolveActionsEnabled(false);
    return false;
}

LongInputBox *WizardBasicOps::OperandBox(int box) const
{
    // Any number other than 1 gives the second box. The result can be null, so ShowOperandError
    // tests it.
    return box == 1 ? firstOperand : secondOperand;
}

void WizardBasicOps::ShowOperandError()
{
    if (!page)
        return;
    page->ShowMessage(operandMessage);
    page->editable = true;
    if (page->mainWindow)
        page->mainWindow->SetSolveActionsEnabled(true);
    SetSolveActionsEnabled(true);
    // Must follow SetSolveActionsEnabled, which sets this flag from whether a table is shown.
    // After an error the boxes have to be editable in any case, so that the operand can be mended.
    inputsEditable = true;
    if (LongInputBox *box = OperandBox(focusBox))
        box->setFocus();
}

void WizardBasicOps::OfferExplanation()
{
    if (!steps.empty() && !AnimationRunning() && page && page->mainWindow)
        page->mainWindow->EnableWizardAction(WizardAction::Explain, true);
}

void WizardBasicOps::ShowFinalMessage()
{
    // The message waits until the last step is applied. An empty step list also has current at its
    // end, so the message for refused operands appears at once.
    if (finalMessage.isEmpty() || current != steps.end())
        return;
    if (page)
        page->ShowMessage(finalMessage);
    // Clearing the text makes sure the message is shown only once.
    finalMessage.clear();
    errorCode = 0;
}

// --- Solve step and Solve all --------------------------------------------------------

bool WizardBasicOps::BeginSolving(bool all)
{
    // A replayed command has done its work inside HandleReplayCall and must not solve any further.
    // A running animation applies the steps itself, so a command is ignored meanwhile.
    if (HandleReplayCall() || AnimationRunning())
        return false;
    solvingAll = all;
    ValidateOperands();
    ClearMarkedCells(true);
    // errorCode carries the result of ValidateOperands past ClearMarkedCells, so old marks go even
    // when the operands are refused.
    if (errorCode != 0) {
        ShowOperandError();
        solvingAll = false;
        return false;
    }
    // A filled list with current at its end means that all steps have been applied. An empty list
    // also has current at its end, but there the solving has yet to begin.
    if (!steps.empty() && current == steps.end()) {
        if (page)
            page->ShowError(kProblemAlreadySolved);
        solvingAll = false;
        return false;
    }
    return true;
}

void WizardBasicOps::ApplySteps(int count)
{
    // count is a total, not a number of further steps. Before the first step there is no table and
    // current may already be at the end of an empty list, so the end test applies only once a
    // table exists. The guard limits the passes in any case.
    for (int guard = 0;
         guard < kMaxSolutionSteps && AppliedSteps() < count && (!table || current != steps.end());
         ++guard) {
        // Progress is either one more applied step or a table that has appeared or gone, so a pass
        // that merely creates the table does not end the run.
        const int before = AppliedSteps();
        const bool hadTable = table != nullptr;
        ApplyCurrentStep();
        // A step that cannot be made (its operands were refused) ends the run.
        if (AppliedSteps() == before && (table != nullptr) == hadTable)
            break;
    }
}

void WizardBasicOps::OkPressed()
{
    if (!BeginSolving(false))
        return;
    if (!table) {
        // Without a table a single call is made; the search for the next shown step starts only
        // once the table is there.
        ApplyCurrentStep();
    } else {
        // One shown step, with the hidden steps before it.
        const StepIterator target = NextStepIterator(steps, current, VisibilityLevel());
        // The distance from the beginning is the total that ApplySteps expects: with 3 steps
        // applied and the target at position 5, two more are made.
        ApplySteps(static_cast<int>(std::distance(steps.begin(), target)));
    }
    OfferExplanation();
    ShowFinalMessage();
}

void WizardBasicOps::SimplifyAll()
{
    if (!BeginSolving(true))
        return;
    // The limit stands for all steps: the loop stops earlier, when current reaches the end.
    ApplySteps(kMaxSolutionSteps);
    OfferExplanation();
    ShowFinalMessage();
    solvingAll = false;
}

void WizardBasicOps::ReplaySteps(int count)
{
    solvingAll = true;
    // Refused operands are passed over without a message, since ShowOperandError is called only
    // from BeginSolving. A count of 0 or less applies nothing.
    if (count > 0 && ValidateOperands())
        ApplySteps(count);
    OfferExplanation();
    solvingAll = false;
}

bool WizardBasicOps::HandleReplayCall()
{
    // Only the page's reading of a worksheet runs commands while it is busy.
    if (!loaded || !page || !page->IsBusy())
        return false;
    if (replayCount >= 0) {
        const int count = replayCount;
        // Reset before the replay, so that the count is used once. Further commands during the
        // same reading find −1, do nothing and still report that they were handled.
        replayCount = -1;
        ReplaySteps(count);
    }
    return true;
}

void WizardBasicOps::SolveStep()
{
    if (!HandleReplayCall())
        OkPressed();
}

bool WizardBasicOps::ConfirmClearSteps()
{
    return false;
}

// --- The worksheet file --------------------------------------------------------------

void WizardBasicOps::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page ? page->SolveMode() : false, document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("op1"), firstOperand ? firstOperand->text() : QString());
    values.setAttribute(QStringLiteral("op2"), secondOperand ? secondOperand->text() : QString());
    element.appendChild(values);
    // The number of steps applied is stored, not the steps themselves. ReadXml reads it back, and
    // the same number is applied again to the same operands.
    WriteCount(document, element, AppliedSteps());
}

void WizardBasicOps::ReadXml(const QDomElement &element)
{
    solvingAll = true;
    // Marks the wizard as being read in. Together with a busy page this makes HandleReplayCall
    // treat the next command as a replay, until the first paint clears it.
    loaded = true;
    if (page)
        page->setFocus();
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    if (!values.isNull()) {
        if (firstOperand)
            firstOperand->setText(values.attribute(QStringLiteral("op1")));
        if (secondOperand)
            secondOperand->setText(values.attribute(QStringLiteral("op2")));
    }
    // The page replays the count through the wizard's commands; the steps
    // go in at its first call, however it calls.
    bool number = false;
    const int count = element.firstChildElement(QStringLiteral("count")).text().toInt(&number);
    // A count of 5 is kept, and one above the limit is cut to the limit. Zero, a negative number,
    // a missing element or a text that is no number gives −1, and nothing is replayed.
    replayCount = number && count > 0 ? qMin(count, int(kMaxSolutionSteps)) : -1;
    SetSolveActionsEnabled(true);
    ResetWidgetPos();
}

// --- Other commands --------------------------------------------------------------------

void WizardBasicOps::ClearWorksheet()
{
    if (popup)
        ClosePopup();
    InitSteps();
    problem->RemoveLinesFrom(0);
    if (firstOperand)
        firstOperand->clear();
    if (secondOperand)
        secondOperand->clear();
    SetSolveActionsEnabled(false);
}

bool WizardBasicOps::ChangeVisibility()
{
    return true;
}

void WizardBasicOps::VisibilityChanged()
{
    // Counted first, because the calls below take the solution down. The same number of steps is
    // then applied again under the new visibility level.
    const int shown = AppliedSteps();
    ClearSteps(true);
    InitSteps();
    ReplaySteps(shown);
    SetSolveActionsEnabled(true);
    if (page)
        page->UpdateContents();
}

bool WizardBasicOps::AllowSolutionChange()
{
    // If the user declines, nothing has been touched yet and the solution stays.
    if (!Paper::AskYesNo(page, kLoseOldProblem))
        return false;
    ResetInputs();
    return true;
}

// --- The page's contents -----------------------------------------------------------------

void WizardBasicOps::GrowContents(int w, int h)
{
    if (!page)
        return;
    // The scroll position is noted before the contents change size.
    savedScrollX = page->ContentsX();
    savedScrollY = page->ContentsY();
    // The contents never shrink here: a request for 500 on a page 800 wide leaves it at 800.
    page->ResizeContents(std::max(w, page->ContentsWidth()), std::max(h, page->ContentsHeight()));
}

void WizardBasicOps::ScrollToPoint(int x, int y)
{
    // The contents are enlarged first so that the point lies inside them when the page is asked to
    // show it.
    GrowContents(x, y);
    if (page)
        page->EnsureVisible(x, y);
}

void WizardBasicOps::FitPopup()
{
    if (!page || !popup)
        return;
    const QPoint at = page->ChildPos(popup);
    // Leaves a margin of 20 to the right of the popup and below it: at (300, 200) with a size of
    // 250 by 100, the contents become at least 570 by 320.
    GrowContents(at.x() + popup->width() + 20, at.y() + popup->height() + 20);
}
