// The line wizard: its forms, the presses that check the inputs and start the solution, and the
// step engine that appends each next shown line.
#include "wizard/geometry/WizardLine.h"
#include "problem/ProblemCommands.h"
#include "solve/StepPass.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Forest_Object.h"
#include "graph/GraphData.h"
#include "graph/GraphKind.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "simplify/VariableTerms.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/LineTopics.h"
#include "wizard/geometry/LineTrees.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <memory>

using namespace LineTopics;

namespace {

// The form's texts stand in this colour; the title at (100, 50).
const QColor kFormPen(200, 0, 0);

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"), 16);
    font.setBold(true);
    font.setItalic(false);
    return font;
}

} // namespace

// --- Construction ---------------------------------------------------------------

WizardLine::WizardLine(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputs();
    Refresh();
    // x1Box stays null for topics without point boxes, and a busy paper keeps the focus where it
    // is.
    if (x1Box && !problem->IsPaperBusy())
        x1Box->setFocus();
}

WizardLine::~WizardLine()
{
    // A window closed here reports back while the list is being emptied.
    const QList<QPointer<GraphData>> windows = graphWindows;
    // The member is emptied before the deletes, so a window that reports back finds no entry to
    // change while the loop walks the copy.
    graphWindows.clear();
    for (const QPointer<GraphData> &window : windows)
        delete window.data();
    ClearPointsTable();
    DeleteWidgets();
}

// The focus chain goes first, since it would otherwise point at deleted boxes. The box lists are
// emptied and the deletes run on a copy, so a callback during a delete sees no row that is half
// gone.
void WizardLine::DeleteWidgets()
{
    focusChain.clear();
    QList<QPointer<InputBox>> boxes{x1Box, y1Box, x2Box, y2Box, slopeBox};
    boxes << xBoxes << yBoxes;
    xBoxes.clear();
    yBoxes.clear();
    for (const QPointer<InputBox> &box : boxes)
        delete box.data();
    delete addButton.data();
    delete removeButton.data();
}

// --- The form ------------------------------------------------------------------------

void WizardLine::CreateInputs()
{
    // The topic decides which inputs exist. Boxes a topic does not use stay null, which BoxText
    // reads as empty and ResetWidgetPos skips, so the code that reads them need not ask which were
    // made.
    if (IsTwoPointTopic(topic)) {
        CreatePointBoxes();
        ResetWidgetPos();
    } else if (topic == WizardLinePointSlope) {
        CreatePointSlopeBoxes();
        ResetWidgetPos();
    } else if (InRange(topic, 6, 8)) {
        CreateEquationLine(200);
        substitutionPending = false;
    } else if (topic == WizardLineDetermineIfHorizontal || topic == WizardLineDetermineIfVertical) {
        CreateEquationLine(150);
    } else if (IsLinePairTopic(topic)) {
        CreateTwoEquationLine();
    } else if (IsPointLineTopic(topic)) {
        CreatePointEquationInputs();
        ResetWidgetPos();
    } else if (topic == WizardEvaluateLinearEquation) {
        CreateEvaluateInputs();
    }
}

void WizardLine::CreatePointBoxes()
{
    InputBox *x1 = nullptr;
    InputBox *y1 = nullptr;
    InputBox *x2 = nullptr;
    InputBox *y2 = nullptr;
    CreateFourInputBoxes(x1, y1, x2, y2);
    x1Box = x1;
    y1Box = y1;
    x2Box = x2;
    y2Box = y2;
}

void WizardLine::CreatePointSlopeBoxes()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    x1Box = new InputBox(this, viewport, true);
    y1Box = new InputBox(this, viewport, true);
    slopeBox = new InputBox(this, viewport, true);
    AddToFocusChain(x1Box);
    AddToFocusChain(y1Box);
    AddToFocusChain(slopeBox);
}

void WizardLine::AppendEmptyLine(int y)
{
    auto *line = new Tree_Object(page ? page->leftMargin : 60, y, page ? page->style : nullptr,
                                 page, nullptr);
    Paper::PlaceLine(line, page ? page->leftMargin : 60, y);
    problem->AppendLine(line, true);
}

void WizardLine::CreateEquationLine(int y)
{
    AppendEmptyLine(y);
    if (page)
        AddToFocusChain(page);
}

void WizardLine::CreateTwoEquationLine()
{
    AppendTwoRowLine();
    if (page)
        AddToFocusChain(page);
}

// Builds the system as a Forest with exactly two empty rows, the shape CheckTwoLineEquations
// demands. A null predecessor makes the first holder the first child, and the second is put after
// it.
void WizardLine::AppendTwoRowLine()
{
    const int left = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(left, 150, page ? page->style : nullptr, page, nullptr);
    auto *system = new Forest_Object(line, false);
    Node_Object *first = NodeBuilder::EmptyHolder(line);
    Node_Object::InsertChildAfter(first, system, nullptr);
    Node_Object::InsertChildAfter(NodeBuilder::EmptyHolder(line), system, first);
    LineTrees::SetRoot(line, system);
    line->PlaceCursorIn(first);
    Paper::PlaceLine(line, left, 150);
    problem->AppendLine(line, true);
    // The cursor is set to the first row again after the append and the change of current line, so
    // typing starts in the first equation whatever those calls did with it.
    problem->SetCurrentIndex(0);
    line->currentNode = first;
    line->cursorNode = first;
}

void WizardLine::CreatePointEquationInputs()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    x1Box = new InputBox(this, viewport, true);
    y1Box = new InputBox(this, viewport, true);
    AddToFocusChain(x1Box);
    AddToFocusChain(y1Box);
    AppendEmptyLine(200);
    if (page)
        AddToFocusChain(page);
}

void WizardLine::ResetWidgetPos()
{
    if (!page)
        return;
    // Turns a text baseline into a top edge, so a widget ends level with its label: a box 30 high
    // on baseline 100 starts at 70. Widgets the topic did not make are skipped.
    auto place = [this](QWidget *widget, int x, int baseline) {
        if (widget)
            page->AddChild(widget, x, baseline - widget->height());
    };
    if (IsTwoPointTopic(topic)) {
        place(x1Box, 150, 100);
        place(y1Box, 350, 100);
        place(x2Box, 150, 150);
        place(y2Box, 350, 150);
    } else if (topic == WizardLinePointSlope) {
        place(x1Box, 175, 100);
        // The box gives way to the label's length: five letters put it at 125 + 16 * 5 = 205, and
        // a longer translation moves it further right.
        place(slopeBox, 125 + 16 * tr("Slope").length(), 150);
        place(y1Box, 350, 100);
    } else if (IsPointLineTopic(topic)) {
        place(x1Box, 150, 100);
        place(y1Box, 350, 100);
    } else if (topic == WizardEvaluateLinearEquation) {
        const int rows = static_cast<int>(xBoxes.size());
        for (int row = 0; row < rows; ++row) {
            const int baseline = 200 + 50 * row;
            place(xBoxes.at(row), 150, baseline);
            place(yBoxes.at(row), 300, baseline);
        }
        // The first free baseline after the rows. Two rows give 300: the buttons end at 255, the
        // lines start at 350 and the contents reach 400. PaintTexts puts the equation label at the
        // same 300.
        const int end = 200 + 50 * rows;
        place(addButton, 400, end - 45);
        place(removeButton, 550, end - 45);
        page->ResizeContents(600, end + 100);
        if (rows > 1 && removeButton) {
            removeButton->setDown(false);
            removeButton->show();
        }
        LayoutLines(page->leftMargin, end + 50);
    }
}

void WizardLine::PaintTexts(QPainter *painter)
{
    painter->setPen(kFormPen);
    // Set before TitlePosition reads the painter's metrics, which would otherwise measure the
    // title in another font.
    painter->setFont(TitleFont());
    const QString title = getTranslatedTopic(topic);
    painter->drawText(TitlePosition(title, painter->fontMetrics()), title);
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    if (IsTwoPointTopic(topic)) {
        DrawIndexedName(x, 1, painter, QPoint(100, 100));
        DrawIndexedName(y, 1, painter, QPoint(300, 100));
        DrawIndexedName(x, 2, painter, QPoint(100, 150));
        DrawIndexedName(y, 2, painter, QPoint(300, 150));
    } else if (topic == WizardLinePointSlope) {
        DrawIndexedName(x, 1, painter, QPoint(125, 100));
        DrawIndexedName(y, 1, painter, QPoint(300, 100));
        DrawIndexedName(tr("Slope"), 0, painter, QPoint(125, 150));
    } else if (IsOneLineTopic(topic)) {
        DrawIndexedName(EnterLineText(), 0, painter, QPoint(100, 100));
    } else if (IsLinePairTopic(topic)) {
        DrawIndexedName(EnterTwoLinesText(), 0, painter, QPoint(100, 100));
    } else if (IsPointLineTopic(topic)) {
        DrawIndexedName(x, 1, painter, QPoint(100, 100));
        DrawIndexedName(y, 1, painter, QPoint(300, 100));
        DrawIndexedName(EnterLineText(), 0, painter, QPoint(100, 150));
    } else if (topic == WizardEvaluateLinearEquation) {
        DrawIndexedName(EnterPointsText(), 0, painter, QPoint(100, 125));
        const int rows = static_cast<int>(xBoxes.size());
        for (int row = 1; row <= rows; ++row) {
            const int baseline = 200 + 50 * (row - 1);
            DrawIndexedName(x, row, painter, QPoint(100, baseline));
            DrawIndexedName(y, row, painter, QPoint(250, baseline));
        }
        DrawIndexedName(EnterLineText(), 0, painter, QPoint(100, 200 + 50 * rows));
        if (tableShown && tableRows > 0) {
            LayoutPointsTable(false, false);
            DrawIndexedName(tr("List of points:"), 0, painter, QPoint(100, tableOrigin.y() - 35));
            PaintPointsTable(painter);
        }
    }
}

QString WizardLine::EnterLineText()
{
    return tr("Enter the line equation",
              "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
}

QString WizardLine::EnterPointsText()
{
    return tr("Enter the points",
              "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
}

QString WizardLine::EnterTwoLinesText()
{
    return tr("Enter two line equations",
              "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
}

// --- Reading the boxes -----------------------------------------------------------------

QString WizardLine::BoxText(const InputBox *box)
{
    return box ? box->text() : QString();
}

double WizardLine::BoxValue(const InputBox *box) const
{
    return StringToDouble(BoxText(box));
}

Node_Object *WizardLine::BoxNode(const InputBox *box, Tree_Object *owner) const
{
    return StringToNode(BoxText(box), owner);
}

bool WizardLine::InputsComplete() const
{
    // Topics that need no box leave the list empty and count as complete.
    QList<const InputBox *> needed;
    if (IsTwoPointTopic(topic))
        needed = {x1Box, x2Box, y1Box, y2Box};
    else if (topic == WizardLinePointSlope)
        needed = {x1Box, y1Box, slopeBox};
    else if (IsPointLineTopic(topic))
        needed = {x1Box, y1Box};
    for (const InputBox *box : needed)
        if (BoxText(box).isEmpty())
            return false;
    return true;
}

void WizardLine::ReportMissingValues()
{
    if (page)
        page->ShowMessage(tr("Enter all values before solving or graphing the problem.",
                             "NOTE: 'Enter' is in imperative mood, and should be translated "
                             "accordingly."));
}

bool WizardLine::InputsFinite()
{
    // Takes in the boxes of all topics, since null and empty ones are passed over. The first box
    // whose value is infinite or not a number stops the search, gets the focus and blocks the
    // press.
    QList<InputBox *> boxes{x1Box, y1Box, x2Box, y2Box, slopeBox};
    for (int row = 0; row < xBoxes.size(); ++row)
        boxes << xBoxes.at(row) << yBoxes.at(row);
    for (InputBox *box : boxes) {
        // An empty box is no value yet; the completeness rules see to it.
        if (!box || box->text().isEmpty() || std::isfinite(BoxValue(box)))
            continue;
        if (page)
            page->ShowError(kDivisionByZero);
        SetInputsEditable(true);
        box->setFocus();
        return false;
    }
    return true;
}

// --- Action state ------------------------------------------------------------------------

void WizardLine::Refresh()
{
    if (!page || !page->mainWindow)
        return;
    PageWindow *window = page->mainWindow;
    if (IsPointTopic(topic) || IsPointLineTopic(topic)) {
        if (InputsComplete())
            window->SetWizardMode(true);
        else
            window->SetSolveActionsEnabled(false);
        return;
    }
    if (topic == WizardEvaluateLinearEquation) {
        // One coordinate a row is enough, as the equation supplies the other: rows (3, empty) and
        // (empty, 5) are complete, a row with both boxes empty is not.
        bool complete = xBoxes.size() == yBoxes.size();
        for (int row = 0; complete && row < xBoxes.size(); ++row)
            complete = !BoxText(xBoxes.at(row)).isEmpty() || !BoxText(yBoxes.at(row)).isEmpty();
        window->SetWizardMode(complete);
        return;
    }
    window->SetWizardMode(true);
}

// --- Presses ------------------------------------------------------------------------------

void WizardLine::OkPressed()
{
    // The state is noted before the press, so that presses counts when a line, the table or the
    // move of phase from 0 to 1 came of it. A press refused for its inputs changes none of these.
    const int linesBefore = problem->LastIndex();
    const bool tableBefore = tableShown;
    const int phaseBefore = phase;
    if (IsPointTopic(topic))
        PressPointTopic();
    else if (topic == WizardEvaluateLinearEquation)
        PressEvaluateTopic();
    else
        PressEquationTopic();
    // The presses a saved worksheet replays: those that added to the
    // solution; the press that opens the graph window is not one of them.
    if (problem->LastIndex() != linesBefore || tableShown != tableBefore ||
        (phase == 1 && phaseBefore == 0))
        ++presses;
    // The step explained the line it left: the panel shows it now.
    if (panelPending) {
        // Cleared before the panel opens, so one request shows it once, and a request met by a
        // busy paper is dropped rather than kept.
        panelPending = false;
        if (page && !problem->IsPaperBusy())
            page->Explanation(true);
    }
}

void WizardLine::PressPointTopic()
{
    if (problem->LastIndex() >= 0) {
        NextStep();
        return;
    }
    if (!InputsComplete()) {
        CreateFirstStep(); // says what is missing
        SetInputsEditable(true);
        return;
    }
    if (!InputsFinite())
        return;
    // Points are the same when their values are, however they were typed.
    const bool sameX = BoxValue(x1Box) == BoxValue(x2Box);
    // The order of the tests matters: (2, 3) twice is no line and is refused here, while (2, 3)
    // and (2, 5) go on to the vertical branch below, or for the slope topic to its ordinary first
    // step.
    if ((topic == WizardLineSlopeTwoPoints || topic == WizardLineThroughTwoPoints) && sameX &&
        BoxValue(y1Box) == BoxValue(y2Box)) {
        if (page)
            page->ShowError(kTwoDifferentPoints);
        SetInputsEditable(true);
        return;
    }
    // With equal x values the slope would divide by x2 - x1 = 0, so the line is written down as x
    // = x1 at once.
    if (topic == WizardLineThroughTwoPoints && sameX) {
        CreateVerticalLineStep();
        ExplainVerticalTwoPoints(problem->FirstLine());
    } else {
        CreateFirstStep();
        if (problem->LastIndex() >= 0)
            AttachFirstExplanation(problem->FirstLine());
    }
    if (page)
        page->UpdateContents();
}

bool WizardLine::TypedLineValid()
{
    Tree_Object *first = problem->FirstLine();
    if (!first)
        return false;
    {
        // An empty or unfinished line is left to the user without a word.
        BusyGuard quiet(*problem, true);
        if (!first->Tidy(first->root))
            return false;
    }
    // The quiet guard has ended with its block, before this call, whose messages are meant to be
    // seen.
    return ValidateTypedLine(first->root);
}

void WizardLine::PressEquationTopic()
{
    if (IsPointLineTopic(topic)) {
        if (!InputsComplete()) {
            ReportMissingValues();
            SetInputsEditable(true);
            return;
        }
        if (!InputsFinite() || !TypedLineValid())
            return;
        NextStep();
        return;
    }
    if (problem->LastIndex() >= 1) {
        NextStep();
        return;
    }
    if (!TypedLineValid())
        return;
    NextStep();
}

void WizardLine::PressEvaluateTopic()
{
    if (!InputsFinite())
        return;
    if (problem->LastIndex() < 1) {
        if (!problem->FirstLine()) {
            SetInputsEditable(true);
            return;
        }
        if (!TypedLineValid())
            return;
        // Moves to a row before the first step, because RunTopicStep chooses its work by
        // currentRow.
        AdvanceToNextPoint();
        NextStep();
        return;
    }
    const int rows = static_cast<int>(xBoxes.size());
    // solved with rows left means one point is done and another waits. The test is repeated after
    // NextStep, which can set solved itself, so the next point's line may start in the same press.
    if (solved && currentRow < rows)
        StartPointLine();
    NextStep();
    if (solved && currentRow < rows)
        StartPointLine();
}

// Repeats the user's press until one adds no line, with kMaxSolutionSteps as the bound. Other
// topics are finished by that idle press; the evaluate topic may have spent it on the table, hence
// the extra press, which is skipped when a graph window is already visible.
void WizardLine::SimplifyAll()
{
    for (int round = 0; round < kMaxSolutionSteps; ++round) {
        const int before = problem->LastIndex();
        OkPressed();
        if (problem->LastIndex() == before)
            break;
    }
    if (topic != WizardEvaluateLinearEquation || problem->LastIndex() < 1)
        return;
    // The last press showed the results table; the graph follows it.
    for (const QPointer<GraphData> &window : graphWindows)
        if (window && window->isVisible())
            return;
    OkPressed();
}

// --- The first lines of the point topics -------------------------------------------------

void WizardLine::CreateFirstStep()
{
    if (!InputsComplete()) {
        ReportMissingValues();
        return;
    }
    const int left = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(left, 300, page ? page->style : nullptr, page, nullptr);
    BuildFirstStepTree(line);
    Paper::PlaceLine(line, left, 300);
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    line->PlaceCursorIn(line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    if (page)
        page->UpdateProblem(line);
}

void WizardLine::BuildFirstStepTree(Tree_Object *line)
{
    switch (topic) {
    case WizardLineMidpoint:
        BuildMidpointTree(line);
        break;
    case WizardLineDistanceTwoPoints: {
        Node_Object *y2 = BoxNode(y2Box, line);
        LineTrees::SetRoot(line, BuildDistanceTree(line, BoxNode(x1Box, line), BoxNode(y1Box, line),
                                                   BoxNode(x2Box, line), y2));
        break;
    }
    case WizardLineSlopeTwoPoints:
        BuildSlopeTree(line);
        break;
    case WizardLineThroughTwoPoints:
        BuildTwoPointTree(line);
        break;
    case WizardLinePointSlope:
        BuildPointSlopeTree(line);
        break;
    default:
        break;
    }
}

void WizardLine::CreateVerticalLineStep()
{
    const int left = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(left, 300, page ? page->style : nullptr, page, nullptr);
    LineTrees::SetRoot(line, LineTrees::Equality(LineTrees::Name(QStringLiteral("x"), line),
                                                 BoxNode(x1Box, line), line));
    Paper::PlaceLine(line, left, 300);
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    if (page) {
        page->UpdateProblem(line);
        page->UpdateContents();
    }
    // Marks the line as final, so the next press skips SimplifyStep, finds its copy equal to the
    // last line and goes through FinishSolution to the graph.
    solved = true;
}

// --- The step engine ------------------------------------------------------------------------

void WizardLine::NextStep()
{
    // Each round appends one line; hidden lines lead to the next round.
    for (int round = 0; round < StepContext::kMaxPasses; ++round) {
        const int last = problem->LastIndex();
        if (last < 0)
            return;
        const int lastVisible = problem->LastVisibleIndex();
        auto context =
            std::make_unique<StepContext>(problem, false, problem->RealArithmetic(), &RunStepPass);
        Tree_Object *lastLine = problem->LastLine();
        if (!lastLine->Tidy(lastLine->root))
            return;
        std::unique_ptr<Tree_Object> copy(problem->NewLine(last, lastVisible));
        if (!copy)
            return;
        if (!solved) {
            Tree_Object *step = copy.get();
            SimplifyStep(step, context.get());
            // A step may put another line in the place of the one it was given. reset() then
            // deletes the old copy and takes the new one over, so a step must not delete the line
            // it replaces.
            if (step != copy.get())
                copy.reset(step);
            // A solver's check of its answer is no step of this wizard.
            problem->LeaveCheck();
        }
        if (copy->root)
            copy->PlaceCursorIn(copy->root);
        if (!EqualTrees(copy->root, lastLine->root)) {
            // Ownership passes to the problem with the append; until then an early return frees
            // the copy.
            Tree_Object *line = copy.release();
            ProblemCommands(*problem).UpdateLineVisibility(line, true);
            problem->AppendLine(line, true);
            if (!line->visible)
                continue;
            if (page) {
                page->UpdateProblem(line);
                page->UpdateContents();
            }
            return;
        }
        // Nothing changed: the solution is complete.
        problem->LeaveCheck();
        copy.reset();
        FinishSolution(std::move(context), last);
        return;
    }
}

void WizardLine::FinishSolution(std::unique_ptr<StepContext> context, int last)
{
    // Line pairs graph the line stored in graphStepIndex rather than the last one, and with phase
    // at 1 the press ends here without a graph.
    if (IsLinePairTopic(topic)) {
        if (phase != 1) {
            Graph(context.get(), graphStepIndex);
            solved = true;
        }
        return;
    }
    if (phase == 1)
        return;
    if (topic == WizardEvaluateLinearEquation && !tableShown && AnyPointGiven()) {
        // Set before the return, so this press ends with the table, and the next one fails the
        // test above and reaches Graph. The table is thus shown one press ahead of the graph.
        tableShown = true;
        if (resultX.isEmpty()) {
            tableRows = 0;
            const Tree_Object *line = problem->LastLine();
            // Half of top + bottom is the middle of the last line: for 400 and 440 that is 420,
            // and the table's bottom comes to 620.
            tableBottom = (line->rect.top() + line->rect.bottom()) / 2 + 200;
            GrowContents(tableBottom);
            if (page) {
                page->EnsureVisible(100, tableBottom);
                page->UpdateContents();
            }
        } else {
            BuildPointsTable();
            LayoutPointsTable(true, true);
        }
        ExplainGivenPoints();
        return;
    }
    Graph(context.get(), last);
    solved = true;
}

void WizardLine::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    if (!step || !step->root || !context)
        return;
    // explain tells a real step from a trial: with it off the same topic code runs, but the
    // progress and graphStepIndex are put back afterwards.
    if (!context->explain) {
        TrialStep(step, context);
        return;
    }
    RunTopicStep(step, context);
}

void WizardLine::TrialStep(Tree_Object *&step, StepContext *context)
{
    // The problem asks whether the step would change a line; the answer
    // must leave the solution where it stands: its progress and the line it
    // graphs. The problem keeps its own step state around the trial.
    StepFieldsKeeper kept(StepField<WizardLineProgress>(*this), StepField<int>(graphStepIndex));
    RunTopicStep(step, context);
}

void WizardLine::RunTopicStep(Tree_Object *&step, StepContext *context)
{
    switch (topic) {
    case WizardLineMidpoint:
        MidpointStep(step, context);
        break;
    case WizardLineDistanceTwoPoints: {
        // Works on a copy of the context, so that turning graph off does not reach the caller's.
        // The copy's changed flag has to be carried back by hand, or the caller would miss the
        // step. The pass is run on the root's last child alone.
        StepContext pass(*context);
        pass.graph = false;
        pass.RunOnSubtree(step->root->lastChild);
        context->changed = pass.changed;
        break;
    }
    case WizardLineSlopeTwoPoints:
        SlopeStep(step, context);
        break;
    case WizardLineThroughTwoPoints:
        TwoPointLineStep(step, context);
        break;
    case WizardLinePointSlope:
        SolveForY(step, context);
        break;
    case WizardLineXIntercept:
        // The x intercept lies at y = 0: y = 2x - 4 gives 0 = 2x - 4 and so x = 2.
        SolveAtGivenY(context, step, QStringLiteral("0"));
        break;
    case WizardLineYIntercept:
        // The y intercept lies at x = 0, where y = 2x - 4 gives y = -4.
        SolveAtGivenX(context, step, QStringLiteral("0"));
        break;
    case WizardLineFindSlope:
        FindSlopeStep(step, context);
        break;
    case WizardLineDetermineIfHorizontal:
        HorizontalStep(step, context);
        break;
    case WizardLineDetermineIfVertical:
        VerticalStep(step, context);
        break;
    case WizardLineDetermineIfParallel:
    case WizardLineDetermineIfPerpendicular:
        TwoLinesStep(step, context);
        break;
    case WizardLineParallelThroughPoint:
    case WizardLinePerpendicularThroughPoint:
        LineThroughPointStep(step, context);
        break;
    case WizardEvaluateLinearEquation:
        // While rows remain the step works on the current point; past the last row the line itself
        // is solved for y.
        if (currentRow < xBoxes.size())
            EvaluateStep(step, context);
        else
            SolveForY(step, context);
        break;
    default:
        break;
    }
}

// --- Validation of a typed line -------------------------------------------------------------

bool WizardLine::ValidateTypedLine(Node_Object *root)
{
    if (!root)
        return false;
    // The passes rewrite a clone, so the user's typed line keeps its form whatever the check
    // finds.
    Tree_Object scratch(0, 0, page ? page->style : nullptr, page, root->CloneSubtree());
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    const bool explain = context.SuspendExplain();
    {
        // The graphing passes say nothing; the wizard's message says it all.
        BusyGuard busy(*problem, true);
        // Repeats a pass while it changes something and leaves a tree, so the check judges the
        // reduced form of the equation and not the way it was typed.
        StepContext::RepeatPasses(
            *problem,
            [&]() {
                scratch.root = RunStepPass(context, scratch.root);
                return context.changed && scratch.root;
            },
            [&]() -> const Node_Object * { return scratch.root; });
        // A message or failure left by these trial passes would otherwise stay with the problem
        // and be taken for a result of the user's press.
        problem->ClearMessage();
        problem->ClearRunFailed();
    }
    bool valid = false;
    {
        VariableScope scope(&context);
        valid = IsLinePairTopic(topic) ? CheckTwoLineEquations(scope, scratch.root)
                                       : CheckLineEquation(scope, scratch.root);
    }
    context.ResumeExplain(explain);
    return valid;
}

bool WizardLine::CheckLineEquation(VariableScope &scope, Node_Object *node)
{
    int code = kNoMessage;
    int kind = 0;
    // Both tests must hit: x + Y = 1 has a letter outside xy and one outside XY and is refused,
    // while x + y = 1 fits the first set and X + Y = 1 the second. The first matching branch sets
    // the code, so one message is shown.
    if (HasOtherVariable(QStringLiteral("xy"), node) &&
        HasOtherVariable(QStringLiteral("XY"), node))
        code = kOnlyXAndY;
    else if (!node || node->Category() != NodeCategory::Relation)
        code = kEnterLineEquation;
    else if (!IsLineKind(scope, node, kind))
        code = kNotALine;
    if (code == kNoMessage)
        return true;
    if (page)
        page->ShowError(code);
    return false;
}

bool WizardLine::CheckTwoLineEquations(VariableScope &scope, Node_Object *node)
{
    if (!node || node->type != NodeType::Forest || node->childCount != 2) {
        if (page)
            page->ShowError(kEnterTwoLineEquations);
        return false;
    }
    for (Node_Object *row = node->firstChild; row; row = row->next)
        if (!CheckLineEquation(scope, row))
            return false;
    return true;
}

// --- Solved state ------------------------------------------------------------------------------

void WizardLine::SetSolved(bool value)
{
    // true merely sets the flag. false starts the topic afresh: progress, graph line and press
    // count go back to zero, and for the evaluate topic also the results, the table and the
    // current row.
    solved = value;
    if (value)
        return;
    graphStepIndex = 0;
    phase = 0;
    presses = 0;
    explanationReady = false;
    SetInputsEditable(true);
    if (topic != WizardEvaluateLinearEquation)
        return;
    resultX.clear();
    resultY.clear();
    // -1 stands before the first row; PressEvaluateTopic advances from it before its first step.
    currentRow = -1;
    substitutionPending = true;
    tableShown = false;
    ClearPointsTable();
    // The table may have stretched the page, so the contents are set to end 60 below the origin of
    // the last visible line: an origin of 350 gives 410.
    const int last = problem->LastVisibleIndex();
    if (page && last >= 0)
        page->ResizeContents(page->ContentsWidth(),
                             problem->lines[static_cast<size_t>(last)]->originY + 60);
}

bool WizardLine::ExplanationNeeded()
{
    // Point topics have their first line written by the wizard, so an explanation is due while
    // that line is current. The null test matters: with no lines, CurrentLine and FirstLine could
    // both be null and compare equal.
    if (IsPointTopic(topic))
        return page && problem->CurrentLine() && problem->CurrentLine() == problem->FirstLine();
    return explanationReady;
}
