// The worksheet page of one problem: it shows the problem's lines on ruled paper, takes keys and
// clicks, and reports to the user.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "app/ProductIdentity.h"
#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "document/SelectLCMGCFDialog.h"
#include "document/SelectMatrixDimensionDialog.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/NodeText.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/MatrixInverseRules.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QPainter>

#include <algorithm>

namespace {

// The baseline is the reference height of a line: its top lies ascent above it and its bottom
// descent below it.
int LineTop(const Tree_Object *line)
{
    return line->size.baseline - line->size.ascent;
}

// The ruling of the paper and its red margin.
const QColor kRuleColour(220, 220, 240);
const QColor kMarginColour(200, 0, 0);
const int kRuleSpacing = 25;
const int kMarginX = 35;
const QColor kCaretColour(10, 10, 10);
// Colour-table entry of the band behind the current line.
const int kFocusedStepBackground = 4;

// The inverse of the last line's singular matrix was asked for: its
// determinant is offered in a worksheet of the window's own.
void OfferDeterminant(Data *problem, PageWindow *window)
{
    // The determinant belongs to this function until OpenWithDeterminant takes it. Each path that
    // does not hand it over has to delete it, as no line holds it.
    const Tree_Object *last = problem ? problem->LastLine() : nullptr;
    Node_Object *determinant = last ? InverseDeterminant(last->root) : nullptr;
    if (!determinant)
        return;
    MessageBox box(ProgramCaption,
                   MessageBox::tr("The matrix is not invertible since its determinant is 0.\n"
                                  "Would you like to calculate the determinant?\n"),
                   QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::Default,
                   QMessageBox::No | QMessageBox::Escape, 0, nullptr);
    if (box.Run() != QMessageBox::Yes || !window) {
        Node_Object::DeleteSubtree(determinant);
        return;
    }
    window->OpenWithDeterminant(determinant);
}

} // namespace

// SetUp has to run first, since it creates the problem that the first line is appended to.
// UpdateProblem then measures that line and sizes the contents for it.
Paper::Paper(QWidget *parent, PageWindow *window)
    : ScrollView(parent), mainWindow(window), style(window), data(nullptr)
{
    SetUp();
    data->AppendLine(new Tree_Object(leftMargin, topMargin, style, this, nullptr), true);
    UpdateProblem(data->CurrentLine());
    if (mainWindow && mainWindow->WorkspaceKind() == kWorksheetWorkspace)
        mainWindow->EnableSolveActions(true);
    setFocus();
}

// Multiplying before dividing keeps the fraction of the resolution: at 96 dots to the inch the
// sheet is 96 * 297 / 25 = 1140 wide, where 96 / 25 first would give 3 * 297 = 891. This
// constructor appends no line itself.
Paper::Paper(QWidget *parent, PageWindow *window, const PageWizardMaker &makeWizard,
             bool enableSolveActions)
    : ScrollView(parent), mainWindow(window), style(window), data(nullptr)
{
    SetUp();
    // A sheet 297 wide and 600 long in the page's own resolution, from
    // millimetres at 25 to the inch as the forms were drawn.
    setGeometry(0, 0, logicalDpiX() * 297 / 25, logicalDpiY() * 600 / 25);
    // The window itself switches them on only for a worksheet workspace.
    if (enableSolveActions && mainWindow)
        mainWindow->EnableSolveActions(true);
    // The maker is handed the problem, so it can run only after SetUp has created it. The page
    // owns the result and deletes it in its destructor.
    if (makeWizard)
        wizard = makeWizard(this, data);
    show();
}

void Paper::SetUp()
{
    // The page paints every exposed pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    if (mainWindow) {
        mainWindow->SetUndoEnabled(false);
        mainWindow->SetRedoEnabled(false);
    }
    setFrameStyle(0);
    data = new Data(this);
    // The problem keeps a pointer to a member of the page, so it must not outlive the page; the
    // destructor deletes it before the members go.
    data->graphing = &graphing;
    // A new problem shows its steps at the level the user chose for
    // worksheets; problem sets, templates and exams show answers only.
    if (mainWindow && mainWindow->WorkspaceKind() == kWorksheetWorkspace)
        data->EditSettings().visibilityLevel = mainWindow->VisibilityLevel();
}

Paper::~Paper()
{
    if (mainWindow)
        mainWindow->StopBlinkTimer();
    // The wizard may still reach the page and its problem while it goes.
    PageWizard *ownWizard = wizard;
    // Clearing the member before the delete makes HasWizard and the other tests of wizard answer
    // "none" to calls that arrive while the wizard is being destroyed.
    wizard = nullptr;
    delete ownWizard;
    // The panels report to the page while they go, so they go first.
    delete definitionView;
    definitionView = nullptr;
    delete explainPanel;
    explainPanel = nullptr;
    // The problem goes last, because the wizard and the panels deleted above work on its lines.
    delete data;
    data = nullptr;
}

void Paper::ShowError(int code)
{
    // Catalogue codes are positive: kNoMessage, or 0, shows nothing.
    if (code <= 0)
        return;
    // The wait cursor is taken off even when busy then suppresses the box. Each call undoes one
    // setOverrideCursor and does nothing when none is set.
    QApplication::restoreOverrideCursor();
    // A busy page shows no box, so a run such as the replay of a file is not halted by a question.
    // The determinant offer comes after this test for the same reason.
    if (busy)
        return;
    if (code == kOfferDeterminant) {
        OfferDeterminant(data, mainWindow);
        return;
    }
    MessageBox(ProgramCaption, code, this).Run();
}

void Paper::ShowMessage(const QString &text)
{
    QApplication::restoreOverrideCursor();
    if (busy)
        return;
    MessageBox::Information(this, ProgramCaption, text);
}

// Unlike ShowError and ShowMessage, this and AskQuestion do not look at busy: they ask in any
// case, and any answer but Yes counts as no.
bool Paper::AskYesNo(QWidget *parent, int code)
{
    QApplication::restoreOverrideCursor();
    return MessageBox::Confirm(parent, code) == QMessageBox::Yes;
}

bool Paper::AskQuestion(QWidget *parent, int code)
{
    QApplication::restoreOverrideCursor();
    return MessageBox::Ask(parent, code) == QMessageBox::Yes;
}

// Call this after a line has changed or moved. It measures the line, places its nodes by a trial
// paint, fits the contents, scrolls to the caret and repaints. A line that is not in the problem
// is ignored, so append it first.
void Paper::UpdateProblem(Tree_Object *line)
{
    const int oldHeight = ContentsHeight();
    if (!line || !data || data->IndexOfLine(line) < 0)
        return;
    line->Measure();
    line->MoveTo(line->rect.left(), line->rect.top() + line->ascent);
    // One paint positions every node as painting on the page would. Only
    // the positions are wanted, so a surface of one pixel takes it: a line
    // can be far larger than any page (brackets nested deeply grow with
    // every level), and a surface of its size would cost its whole area.
    {
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        // The shift brings the line's top left corner onto the single pixel of the image. It
        // changes only where the painter draws; the exposed view is still given in contents
        // coordinates.
        painter.translate(-line->rect.left(), -line->rect.top());
        // What lies beside the view keeps the places the placing gave it,
        // which are the painted ones, so a key on a long line costs what
        // can be seen.
        const QRect view(ContentsX(), ContentsY(), viewport()->width(), viewport()->height());
        line->PaintExposed(&painter, view);
    }
    const int bottom = line->BoundingRect(true).bottom() + 2;
    // The width follows the widest visible line of the whole problem, not just the line updated,
    // so the contents can become narrower again when a long line shrinks or is hidden.
    int right = 0;
    for (const auto &each : data->lines) {
        if (!each->visible)
            continue;
        each->Measure();
        right = std::max(right, each->size.x + each->size.width);
    }
    ResizeContents(right + 15, oldHeight);
    // The height only grows here: with contents 400 high, a line ending at 412 makes them 427,
    // while one ending at 390 leaves them at 400.
    if (bottom > oldHeight)
        ResizeContents(right + 15, bottom + 15);
    Tree_Object *current = data->CurrentLine();
    // With an explanation panel open the view is not scrolled to the caret, since the layout calls
    // this for one line after another and the view would jump away from the panel.
    if (!explainPanel && current && current->cursorNode) {
        const Node_Object *cursor = current->cursorNode;
        // A cursorSide of 1 puts the caret at the node's left edge, any other value at its right
        // edge: for a node at 120 that is 30 wide, the view is scrolled to show 120 or 150.
        const bool leftSide = cursor->cursorSide == 1;
        EnsureVisible(cursor->size.x + (leftSide ? 0 : cursor->size.width),
                      current->size.baseline + current->size.descent);
    }
    line->dirtyRect = line->rect;
    UpdateContents();
}

// Here y is the baseline, not the top. The node positions are not brought up to date by this
// alone, so the layouts call UpdateProblem on the line afterwards.
void Paper::PlaceLine(Tree_Object *line, int x, int y)
{
    line->originX = x;
    line->originY = y;
    line->Measure();
}

void Paper::PlaceBelow(Tree_Object *above, Tree_Object *newLine)
{
    if (!above || !newLine)
        return;
    // The upper line is measured first, so that the new line is placed by its present size and not
    // by the one it had before an edit. With a baseline of 100 and a descent of 12, the new y is
    // 112 plus lineGap.
    above->Measure();
    newLine->MoveTo(leftMargin, above->size.baseline + above->size.descent + lineGap);
    newLine->originX = leftMargin;
    newLine->originY = above->size.baseline + above->size.descent + lineGap;
}

void Paper::SetWorksheetName(const QString &name)
{
    MarkChanged();
    worksheetName = name;
    emit SetWorksheetNameSignal(name);
}

QString Paper::WorksheetName() const
{
    return worksheetName;
}

void Paper::UpdateView()
{
    UpdateContents();
}

void Paper::SetCaretVisible(bool visible)
{
    caretOn = visible;
    UpdateContents();
}

Data *Paper::Problem() const
{
    return data;
}

Tree_Object *Paper::CurrentLine() const
{
    return data ? data->CurrentLine() : nullptr;
}

bool Paper::ExplanationPanelOpen() const
{
    return explainPanel != nullptr;
}

bool Paper::HasWizard() const
{
    return wizard != nullptr;
}

// False means there is no wizard and step is untouched, so the caller has to make the step itself.
// The pointer goes by reference because the wizard may put another line in its place.
bool Paper::WizardTrialStep(Tree_Object *&step, StepContext *context)
{
    if (!wizard)
        return false;
    wizard->SimplifyStep(step, context);
    return true;
}

// On a wizard page the wizard's answer alone counts, so this can differ from ExplanationPanelOpen,
// which looks only at the page's own panel.
bool Paper::ExplanationShown() const
{
    return wizard ? wizard->ExplanationShown() : explainPanel != nullptr;
}

void Paper::ExpectDigit()
{
    digitExpected = true;
}

bool Paper::IsBusy() const
{
    return busy != 0;
}

bool Paper::SolveMode() const
{
    return solveMode;
}

void Paper::SetSolveMode(bool solving)
{
    solveMode = solving;
}

void Paper::SetEditable(bool editable)
{
    this->editable = editable;
}

// The values passed in are what the dialog starts from. They are overwritten only when the user
// accepts; after a cancel they are as they were.
bool Paper::AskMatrixSize(bool square, int &rows, int &columns)
{
    SelectMatrixDimensionDialog dialog;
    dialog.set_nrows(rows);
    dialog.set_ncols(columns);
    dialog.set_square(square);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rows = dialog.Rows();
    columns = dialog.Columns();
    return true;
}

// The choice lives in the window and is shared by its pages. The caller must not delete it and
// must expect null on a page without a window.
MatrixSizeChoice *Paper::MatrixSizes()
{
    return mainWindow ? &mainWindow->LastMatrixSize() : nullptr;
}

void Paper::UndoRingsChanged(bool canUndo, bool canRedo)
{
    if (!mainWindow)
        return;
    mainWindow->SetUndoEnabled(canUndo);
    mainWindow->SetRedoEnabled(canRedo);
}

void Paper::MarkChanged()
{
    if (mainWindow)
        mainWindow->MarkChanged();
}

// The order of painting is the order of the layers: white, the wizard's background, the current
// line's band, the ruling, the lines, the explanation frame, the wizard's texts and last the
// caret. Something painted earlier can be covered by what follows.
void Paper::drawContents(QPainter *painter, int cx, int cy, int cw, int ch)
{
    const QRect exposed(cx, cy, cw, ch);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The viewport is set to opaque painting, so Qt clears nothing beforehand; without this fill
    // the old pixels would stay.
    painter->fillRect(exposed, Qt::white);
    if (wizard)
        wizard->PaintBackground(painter);
    const QRect band = CurrentLineBand();
    if (!band.isNull() && style)
        painter->fillRect(band, style->ColorEntry(kFocusedStepBackground));

    painter->setPen(kRuleColour);
    // Rounding down to a multiple of the spacing keeps the rules at fixed places in the contents,
    // whatever part is exposed: from cy 130 the first is drawn at 130 / 25 * 25 = 125.
    for (int y = cy / kRuleSpacing * kRuleSpacing; y < cy + ch; y += kRuleSpacing)
        painter->drawLine(cx, y, cx + cw - 1, y);
    painter->setPen(kMarginColour);
    painter->drawLine(kMarginX, cy, kMarginX, cy + ch);

    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const auto &line : data->lines) {
        if (line->visible && line->rect.intersects(exposed))
            line->Paint(painter);
    }
    DrawExplanationFrame(painter);
    if (wizard)
        wizard->PaintTexts(painter);
    // Smoothing is for the lines only; the caret, one pixel wide, would blur with it.
    painter->setRenderHint(QPainter::Antialiasing, false);
    DrawCaret(painter);
}

QRect Paper::CurrentLineBand() const
{
    const Tree_Object *line = data ? data->CurrentLine() : nullptr;
    if (!line || !line->visible)
        return QRect();
    // The band reaches past the view even for a short line: with x 40, width 300 and a view 800
    // wide, the larger of 350 and 810 counts, less 1 because the corner of a QRect lies inside it.
    const int right = std::max(line->size.x + line->size.width + 10, viewport()->width() + 10) - 1;
    return QRect(QPoint(0, line->size.baseline - line->size.ascent - 2),
                 QPoint(right, line->size.baseline + line->size.descent - 1));
}

bool Paper::PageHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || focus == viewport());
}

void Paper::DrawCaret(QPainter *painter)
{
    Tree_Object *line = data->CurrentLine();
    if (!line || !line->cursorNode || !editable)
        return;
    if (!hasFocus() && !viewport()->hasFocus())
        return;
    QPen pen(Qt::SolidLine);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    QColor colour = kCaretColour;
    // In the dark half of the blink the caret is still drawn, but in the colour of the band behind
    // it, so that it disappears.
    if (!caretOn)
        colour = style ? style->ColorEntry(kFocusedStepBackground) : QColor(Qt::white);
    pen.setColor(colour);
    painter->setPen(pen);
    // Operators, relations and line lists show no caret of their own: the
    // node above them decides.
    for (Node_Object *node = line->cursorNode; node; node = line->cursorNode) {
        // A case that returns has found the node whose caret is shown. The others fall through to
        // the category test below, which may move on to the parent and try again.
        switch (node->type) {
        case NodeType::Literal: {
            auto *literal = static_cast<Literal_Object *>(node);
            literal->headRecord.DrawCaret(painter, literal->headRecord.size.x,
                                          literal->headRecord.size.baseline);
            literal->subscriptRecord.DrawCaret(painter, literal->subscriptRecord.size.x,
                                               literal->subscriptRecord.size.baseline);
            return;
        }
        case NodeType::Value: {
            NodeText *record = &static_cast<Value_Object *>(node)->textRecord;
            record->DrawCaret(painter, record->size.x, record->size.baseline);
            return;
        }
        case NodeType::Terminal: {
            NodeText *record = &static_cast<Terminal_Object *>(node)->textRecord;
            record->DrawCaret(painter, record->size.x, record->size.baseline);
            return;
        }
        case NodeType::Undefined:
        case NodeType::Dive:
        case NodeType::Root:
        case NodeType::Parenthesis:
        case NodeType::Power:
        case NodeType::Log:
        case NodeType::Abs:
        case NodeType::Mixed:
        case NodeType::Trig:
        case NodeType::Matrix:
        case NodeType::MatrixDet:
            node->DrawCursor(painter, node->size.x, node->size.baseline);
            return;
        default:
            break;
        }
        const int category = node->Category();
        if (category != NodeCategory::Operator && category != NodeCategory::Relation &&
            category != NodeCategory::LineList)
            return;
        if (!node->parent)
            return;
        // This changes the line's cursor for good, not just for this painting: later code finds it
        // on the ancestor that shows the caret. At a node without a parent the cursor stays where
        // it is.
        line->cursorNode = node->parent;
    }
}

void Paper::SetBusy(bool busy)
{
    // A flag and not a count: after two calls with true, a single call with false ends the busy
    // state, so nested runs have to restore the earlier state themselves.
    this->busy = busy ? 1 : 0;
}

int Paper::ChooseLcmOrGcf()
{
    // While saved steps are replayed the stored answer stands in for the user's, and no dialog
    // opens. Otherwise 0 means that the user cancelled.
    if (replayAnswers.active)
        return replayAnswers.listMode;
    SelectLCMGCFDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return dialog.Choice();
}

int Paper::AskScaleFactor()
{
    if (replayAnswers.active)
        return scaleFactorGiven = replayAnswers.scaleFactor;
    // The factor is cleared before asking, so a cancel leaves 0 in the member and not the answer
    // to an earlier question.
    scaleFactorGiven = 0;
    // Each refusal of 0 asks again; only the user ends the loop.
    for (;;) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(ProgramCaption);
        dialog.setLabelText(
            tr("Enter the number by which you wish to multiply or divide the FIRST equation."));
        dialog.setInputMode(QInputDialog::IntInput);
        // The lower limit leaves out -2147483648, whose opposite does not fit in an int.
        dialog.setIntRange(-2147483647, 2147483647);
        dialog.setIntStep(1);
        dialog.setIntValue(0);
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        if (dialog.intValue() != 0)
            return scaleFactorGiven = dialog.intValue();
        ShowError(kScaleByZero);
    }
}

void Paper::CloseExplanation()
{
    if (!explainPanel)
        return;
    // The layout reads the explained line and the one before it from the panel, so it has to run
    // before the pointer is cleared. Cleared first, the current line would be treated as a line
    // without a predecessor.
    LayoutWithoutExplanation();
    ExplainWidget *panel = explainPanel;
    // With the member cleared before the delete, a call to CloseExplanation from the dying panel
    // returns at once instead of deleting it again.
    explainPanel = nullptr;
    delete panel;
    if (wizard) {
        if (mainWindow)
            mainWindow->WizardExplanationClosed();
        wizard->Refresh();
        if (wizard->Topic() == PageWizardTopic::EvaluateLinearEquation ||
            wizard->Topic() == PageWizardTopic::SyntheticDivision)
            wizard->RestoreStepPositions();
    } else {
        SetActionsForExplanation(false);
    }
    viewport()->update();
}

void Paper::LayoutWithExplanation()
{
    if (!explainPanel || !explainPanel->line)
        return;
    // The table and the result lines of synthetic division move with the
    // lines; the wizard knows where they stand.
    if (wizard && wizard->Topic() == PageWizardTopic::SyntheticDivision) {
        wizard->LayoutWithExplanation();
        return;
    }
    Tree_Object *line = explainPanel->line;
    Tree_Object *previous = explainPanel->previousLine;
    // Without a previous line there is nothing to move apart. The contents only widen to hold the
    // line and the panel side by side: a line of 300 and a panel of 400 need leftMargin plus 725.
    if (!previous) {
        line->Measure();
        ResizeContents(leftMargin + line->size.width + explainPanel->width() + 25,
                       ContentsHeight());
        return;
    }
    // The explained line's bottom goes one viewport height below the top
    // of the previous line; the panel stands between them.
    previous->Measure();
    line->Measure();
    // The y passed is a baseline, hence the descent is taken off: with the previous top at 50, a
    // view 600 high and a descent of 10, the baseline is 640 and the line ends at 650.
    PlaceLine(line, leftMargin, LineTop(previous) + viewport()->height() - line->size.descent);
    UpdateProblem(line);
    const int index = data->IndexOfLine(line);
    if (index < 0)
        return;
    // Read after UpdateProblem, which has measured the line at its new place; the lines that
    // follow are then stacked below it.
    int y = line->size.baseline + line->size.descent + lineGap;
    const int count = static_cast<int>(data->lines.size());
    for (int i = index + 1; i < count; ++i) {
        Tree_Object *next = data->lines[static_cast<size_t>(i)].get();
        PlaceLine(next, leftMargin, y);
        UpdateProblem(next);
        const bool last = i + 1 == count;
        const int bottom = last ? y + next->size.descent : y;
        if (bottom > ContentsHeight())
            ResizeContents(ContentsWidth(), bottom);
        if (!last)
            y += next->size.descent + lineGap;
    }
}

void Paper::LayoutWithoutExplanation()
{
    Tree_Object *current = data->CurrentLine();
    // Without a panel the current line is tidied as one that has no previous line: its marks go
    // and the width is fitted, but no line is moved.
    Tree_Object *line = explainPanel ? explainPanel->line : current;
    Tree_Object *previous = explainPanel ? explainPanel->previousLine : nullptr;
    if (!line)
        return;
    line->ClearMarks();
    // The table and the result lines of synthetic division go back to
    // where the wizard placed them.
    if (wizard && wizard->Topic() == PageWizardTopic::SyntheticDivision) {
        if (previous) {
            previous->ClearMarks();
            UpdateProblem(previous);
        }
        UpdateProblem(line);
        wizard->LayoutWithoutExplanation();
        viewport()->update();
        return;
    }
    if (!previous) {
        line->Measure();
        ResizeContents(leftMargin + line->size.width + 10, ContentsHeight());
        UpdateProblem(line);
        viewport()->update();
        return;
    }
    previous->ClearMarks();
    UpdateProblem(previous);
    previous->Measure();
    int y = previous->size.baseline + previous->size.descent + lineGap;
    const int index = data->IndexOfLine(line);
    const int count = static_cast<int>(data->lines.size());
    // A line no longer in the problem has index -1; the loop then does not run, and the max only
    // keeps the start valid for the cast to size_t.
    for (int i = std::max(index, 0); index >= 0 && i < count; ++i) {
        Tree_Object *next = data->lines[static_cast<size_t>(i)].get();
        // Hidden lines are passed over without advancing y, so the visible ones close up with no
        // gap.
        if (!next->visible)
            continue;
        next->ClearMarks();
        PlaceLine(next, leftMargin, y);
        UpdateProblem(next);
        if (i + 1 < count)
            y = next->size.baseline + lineGap + next->size.descent;
        else
            ResizeContents(ContentsWidth(), y + 2 * next->size.descent);
    }
    viewport()->update();
}

void Paper::ReleaseExplainView()
{
    DefinitionWidget *view = definitionView;
    definitionView = nullptr;
    delete view;
}

void Paper::LinkClicked(const QString &link)
{
    if (!explainPanel)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only one definition is open at a time: following a link inside the explanation replaces the
    // one before.
    if (definitionView) {
        definitionView->hide();
        ReleaseExplainView();
        UpdateContents();
    }
    definitionView = new DefinitionWidget(this, viewport());
    definitionView->ShowDefinition(link);
    // The size has to be settled before the placing below, which reads the view's width and
    // height.
    definitionView->adjustSize();
    // Beside the clicked link, kept inside the viewport.
    int x = explainPanel->x() + 10 + explainPanel->browser->mouseX;
    int y = explainPanel->y() + 20 + explainPanel->browser->mouseY;
    // A view that would run over the right edge is moved back until 10 pixels remain: at x 600 and
    // 300 wide in a viewport of 800, it goes to 490.
    if (x + definitionView->width() + 10 > viewport()->width())
        x = viewport()->width() - 10 - definitionView->width();
    if (y + definitionView->height() > viewport()->height() - 20)
        y = viewport()->height() - 10 - definitionView->height();
    // A definition larger than the viewport would get a negative place; 0 keeps its top left
    // corner in sight.
    definitionView->move(std::max(x, 0), std::max(y, 0));
    definitionView->show();
    definitionView->update();
    QApplication::restoreOverrideCursor();
}

void Paper::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so that the panel is placed again after the scroll view has dealt
    // with the new size.
    ScrollView::resizeEvent(event);
    if (explainPanel)
        explainPanel->Reposition();
}
