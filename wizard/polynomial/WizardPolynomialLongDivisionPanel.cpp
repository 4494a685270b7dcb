// The long-division wizard's page: its form and diagram painted, the shown step and its marks,
// clicks, arrow keys and the explanation panel beside the diagram.
#include "wizard/polynomial/WizardPolynomialLongDivision.h"

#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/polynomial/DivisionTemplateKeys.h"
#include "wizard/polynomial/WizardPolynomialLongDivisionExplanation.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

using Kind = LongDivisionStepKind;

const QPoint kPromptPosition(100, 100);
const QColor kTitleColour(200, 0, 0);
// Colour-table entries the page paints with.
const int kFocusedStepBackground = 4;
const int kArrowColourEntry = 7;
const int kSelectionColourEntry = 8;
// The panel stands this far right of the diagram and its marked cells;
// the page reaches this far beyond it.
const int kPanelGap = 30;
// Added past the panel's right and bottom edges when the contents are resized and scrolled, so the
// panel never touches the page's border.
const int kPanelMargin = 21;

// Union of the cells' frames, each moved by its reference's offset. References without a cell are
// skipped, and an empty list gives a null rectangle, which ShowOwnExplanation tests before using
// the box.
QRect CellsBox(const QList<CellRef> &cells)
{
    QRect box;
    for (const CellRef &ref : cells)
        if (ref.cell)
            box = box.united(ref.cell->rect.translated(ref.x, ref.y));
    return box;
}

// Each cell is selected through its own whole frame at its offset, so the selection covers the
// complete cell.
void SelectCells(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->SelectInRect(false, ref.cell->rect.translated(ref.x, ref.y));
}

} // namespace

// Painting can happen before the page or its style is set; a default-constructed colour table
// answers then.
QColor WizardPolynomialLongDivision::ColourEntry(int entry) const
{
    return page && page->style ? page->style->ColorEntry(entry) : ColorTable().Entry(entry);
}

// --- Painting -----------------------------------------------------------------------------

void WizardPolynomialLongDivision::PaintTexts(QPainter *painter)
{
    if (!painter)
        return;
    painter->save();
    // The connectors end at the panel's left edge, so they are drawn only while a panel is open.
    // The marks' rectangles below need no panel.
    if (panel && marks && page) {
        painter->setPen(ColourEntry(kArrowColourEntry));
        painter->setBrush(ColourEntry(kArrowColourEntry));
        PaintDivisionMarks(painter, *marks, page->ChildPos(panel).x());
    }
    if (marks) {
        painter->setPen(ColourEntry(kSelectionColourEntry));
        painter->setBrush(ColourEntry(kSelectionColourEntry));
        for (const QRect &rectangle : marks->rectangles)
            painter->drawRect(rectangle);
    }
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setBold(true);
    painter->setFont(titleFont);
    painter->setPen(kTitleColour);
    const QString title = getTranslatedTopic(topic);
    painter->drawText(TitlePosition(title, QFontMetrics(titleFont)), title);
    DrawIndexedName(
        tr("Enter the dividend and the divisor",
           "NOTE: Sub-title of the wizard. 'Enter' is in imperative mood, and should be "
           "translated accordingly."),
        0, painter, kPromptPosition);
    if (diagramShown && layout)
        PaintLayout(*layout, painter, true);
    // Painted after the diagram, so the bubble lies over it.
    if (panel)
        panel->PaintBubble(painter);
    painter->restore();
}

void WizardPolynomialLongDivision::PaintBackground(QPainter *painter)
{
    if (!painter || !page || diagramSelected != 1 || !layout || !diagramShown)
        return;
    // Right edge of the visible part in contents coordinates: scrolled by 200 in a viewport 800
    // wide, the band runs from 0 to 1000.
    const int right = page->ContentsX() + page->viewport()->width();
    painter->fillRect(QRect(0, layout->origin.y(), right, LayoutHeight(*layout)),
                      ColourEntry(kFocusedStepBackground));
}

// --- The shown step -------------------------------------------------------------------------

std::vector<LongDivisionStepIt> WizardPolynomialLongDivision::ShownSteps() const
{
    std::vector<LongDivisionStepIt> shown;
    // Only steps before nextStep count as replayed. They are cut into groups by the visibility
    // level, and the last step of a group stands for the whole group.
    const LongDivisionStepIt replayedEnd = nextStep;
    const int level = VisibilityLevel();
    LongDivisionStepIt group = steps.begin();
    while (group != replayedEnd && group != steps.end()) {
        // The group must hold at least one step: the scan below starts at its second step, and
        // std::prev(end) has to stay inside it.
        LongDivisionStepIt end = AdvanceByVisibility(group, level);
        // A worksheet may have been saved within a group.
        for (LongDivisionStepIt it = std::next(group); it != end; ++it) {
            // The group is cut where the replay ends: a group of steps 3 to 6 with step 5 not yet
            // replayed ends at 5, and step 4 stands for it.
            if (it == replayedEnd) {
                end = replayedEnd;
                break;
            }
        }
        const LongDivisionStepIt last = std::prev(end);
        // A rule is shown with the differences under it.
        if (last->kind != Kind::SubtractStart)
            shown.push_back(last);
        group = end;
    }
    return shown;
}

namespace {

// Position counted from the first step, which is 0. The stepping and the button checks order steps
// by this number.
int Index(const LongDivisionSteps &steps, LongDivisionStepIt it)
{
    return static_cast<int>(std::distance(steps.cbegin(), it));
}

} // namespace

// Shows the first shown step after position, which need not be a shown step itself: with shown
// steps 1, 4 and 7, both 4 and 5 lead to 7, and 7 leads nowhere. Only the selection and the marks
// change; the caller rebuilds the panel.
void WizardPolynomialLongDivision::NextStep(LongDivisionStepIt position)
{
    if (position == steps.end())
        return;
    const int at = Index(steps, position);
    for (const LongDivisionStepIt it : ShownSteps()) {
        if (Index(steps, it) > at) {
            ShowStep(it);
            return;
        }
    }
}

// The mirror of NextStep, searching from the back to find the nearest earlier step: with shown
// steps 1, 4 and 7, position 5 leads to 4 and position 1 leaves everything as it is.
void WizardPolynomialLongDivision::PreviousStep(LongDivisionStepIt position)
{
    if (position == steps.end())
        return;
    const int at = Index(steps, position);
    const std::vector<LongDivisionStepIt> shown = ShownSteps();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (Index(steps, *it) < at) {
            ShowStep(*it);
            return;
        }
    }
}

// Selects the line or diagram cell that belongs to step and leaves it to UpdateMarks to derive the
// marks from that selection, the same way as for a mouse click.
void WizardPolynomialLongDivision::ShowStep(LongDivisionStepIt step)
{
    if (step == steps.end())
        return;
    diagramSelected = 0;
    const auto lineAt = [this](size_t index) -> Tree_Object * {
        return index < problem->lines.size() ? problem->lines[index].get() : nullptr;
    };
    switch (step->kind) {
    case Kind::Simplified:
        if (Tree_Object *line = lineAt(1))
            problem->SetCurrentLine(line);
        break;
    case Kind::ZerosWritten:
        if (Tree_Object *line = lineAt(step == steps.begin() ? 1 : 2))
            problem->SetCurrentLine(line);
        break;
    case Kind::SetUp:
    case Kind::QuotientTerm:
    case Kind::Product:
    case Kind::Difference: {
        // UpdateMarks looks at the current line before the diagram, so a line left current here
        // would win over the cell.
        problem->LeaveCurrentLine();
        diagramSelected = 1;
        const Tree_Object *cell = layout ? StepCell(steps, *layout, step) : nullptr;
        // The cell's frame is relative to the layout, while UpdateMarks expects page coordinates
        // and subtracts the origin again. The centre of the cell thus acts like a click on it.
        if (cell)
            UpdateMarks(cell->rect.center() + layout->origin);
        else
            UpdateMarks(std::nullopt);
        return;
    }
    case Kind::Result:
        if (firstResultLine)
            problem->SetCurrentLine(firstResultLine);
        break;
    case Kind::ZerosRemoved:
        // If no separate line without zero terms exists, the last line can be the first result
        // line, and UpdateMarks then marks the Result step.
        if (Tree_Object *line = problem->LastLine())
            problem->SetCurrentLine(line);
        break;
    case Kind::SubtractStart:
        return;
    }
    UpdateMarks(std::nullopt);
}

// Builds the marks for the current line or, with the diagram selected, for the cell at point in
// page coordinates. When nothing is found, or the same step is found in the same way, the old
// marks object is kept.
void WizardPolynomialLongDivision::UpdateMarks(std::optional<QPoint> point)
{
    // Cleared before the new marks are made; SelectMarkedCells at the end selects again whatever
    // remains valid.
    if (marks)
        marks->ClearCellMarks();
    std::unique_ptr<LongDivisionMarks> fresh;
    Tree_Object *current = problem->CurrentLine();
    if (current) {
        for (size_t i = 1; i < problem->lines.size(); ++i) {
            Tree_Object *line = problem->lines[i].get();
            if (line == firstResultLine)
                break;
            if (line == current && i - 1 < steps.size()) {
                fresh = std::make_unique<LongDivisionMarks>(
                    0, 0, line, std::next(steps.cbegin(), static_cast<int>(i - 1)));
                break;
            }
        }
    }
    if (!fresh && layout) {
        if (diagramSelected == 1) {
            if (point) {
                fresh = MarksForPoint(steps, *layout, point->x() - layout->origin.x(),
                                      point->y() - layout->origin.y(), LineAboveDiagram());
                if (fresh) {
                    // Also set when ShowStep picked the cell, since it comes through the same
                    // path. It keeps the marked cells selected without a panel.
                    fresh->chosenByClick = true;
                    if (page && page->mainWindow) {
                        page->mainWindow->EnableWizardAction(WizardAction::Explain, !panel);
                        page->mainWindow->EnableWizardAction(WizardAction::Copy, true);
                    }
                }
            }
        } else if (current && current == firstResultLine) {
            const LongDivisionStepIt result =
                FindStepForward(steps.begin(), steps.end(), Kind::Result);
            if (result != steps.end())
                fresh = std::make_unique<LongDivisionMarks>(0, 0, current, result);
        } else if (current && current == secondResultLine) {
            const LongDivisionStepIt removed =
                FindStepForward(steps.begin(), steps.end(), Kind::ZerosRemoved);
            if (removed != steps.end()) {
                // The removal concerns two lines: the marks are built on the result with its zero
                // terms, and the line without them is appended. Lines already stand in page
                // coordinates, hence the zero offset.
                fresh = std::make_unique<LongDivisionMarks>(0, 0, firstResultLine, removed);
                fresh->marked.append(CellRef{0, 0, secondResultLine});
            }
        }
    }
    // A step shown on a line is not tied to a diagram row, so the diagram gets all its rows back.
    if (fresh && !fresh->chosenByClick && layout) {
        layout->shownRows = layout->rowCount;
        layout->partial = false;
    }
    // An unchanged step keeps the old object, and MousePressed relies on this: it compares
    // pointers to see whether the click chose something new.
    if (fresh &&
        (!marks || fresh->step != marks->step || fresh->chosenByClick != marks->chosenByClick))
        marks = std::move(fresh);
    SelectMarkedCells();
}

void WizardPolynomialLongDivision::SelectMarkedCells()
{
    if (!marks)
        return;
    // Marked cells are selected with a panel open or after a choice in the diagram; the operands
    // only with a panel, whose text refers to them.
    if (panel || marks->chosenByClick)
        SelectCells(marks->marked);
    if (panel)
        SelectCells(marks->operands);
}

void WizardPolynomialLongDivision::DeleteMarks()
{
    if (!marks)
        return;
    // The cells must be cleared while the marks still know them; after the reset nothing remembers
    // which ones were selected.
    marks->ClearCellMarks();
    marks.reset();
}

// --- The panel ----------------------------------------------------------------------------

void WizardPolynomialLongDivision::FillPanel(ExplanationWidget *widget)
{
    // The caller must have set marks. The pictures belong to this local text, so the pointers
    // handed to the widget are valid only until the function returns.
    LongDivisionExplanationText text;
    WizardPolynomialLongDivisionExplanation::StepExplanationText(
        steps, marks->step, dividendVariable, divisorVariable, VisibilityLevel(), page, text);
    widget->SetContent(text.text, text.Pictures());
}

// Builds a new panel for the marked step on each call, replacing an open one. Without marks it
// tries the current selection first, then the last replayed step, and gives up quietly if neither
// yields marks.
bool WizardPolynomialLongDivision::ShowOwnExplanation()
{
    if (!page)
        return true;
    if (!marks)
        UpdateMarks(std::nullopt);
    if (!marks && replayedCount > 0 && nextStep != steps.begin()) {
        LongDivisionStepIt position = std::prev(nextStep);
        // With the diagram selected, the explanation stays in the diagram: from a result step it
        // goes back to the latest difference.
        if (diagramSelected == 1 &&
            (position->kind == Kind::Result || position->kind == Kind::ZerosRemoved))
            position = FindStepBackward(position, steps.begin(), Kind::Difference);
        ShowStep(position);
    }
    if (!marks)
        return true;
    // The old panel goes; the greying of the newly marked step stays.
    RemovePanel();
    const std::vector<LongDivisionStepIt> shown = ShownSteps();
    const int at = Index(steps, marks->step);
    const bool hasPrevious = std::any_of(
        shown.begin(), shown.end(), [&](LongDivisionStepIt it) { return Index(steps, it) < at; });
    // Below All the result and the result without its zero terms are one
    // shown step, whose line the zero-free step marks as the result again:
    // nothing follows the result there.
    const bool resultIsLast =
        marks->step->kind == Kind::Result && VisibilityLevel() < kVisibilityAll;
    const bool hasNext =
        !resultIsLast && std::any_of(shown.begin(), shown.end(),
                                     [&](LongDivisionStepIt it) { return Index(steps, it) > at; });
    auto *widget = new ExplanationWidget(page, page->viewport(), hasNext, hasPrevious);
    // Set before SelectMarkedCells runs below, which selects the operands only when a panel
    // exists.
    panel = widget;
    if (hasPrevious)
        connect(widget->previousButton, &QPushButton::clicked, this,
                &WizardPolynomialLongDivision::prevClicked);
    if (hasNext)
        connect(widget->nextButton, &QPushButton::clicked, this,
                &WizardPolynomialLongDivision::nextClicked);
    connect(widget->closeButton, &QPushButton::clicked, this,
            &WizardPolynomialLongDivision::closeClicked);
    connect(widget->browser, &ExplainBrowser::linkClicked, this,
            &WizardPolynomialLongDivision::linkClicked);
    FillPanel(widget);
    SelectMarkedCells();

    const QRect box = CellsBox(marks->marked);
    if (!box.isNull())
        widget->GrowTo(box.height());
    // The panel clears both the marked cells and the diagram: cells ending at 180 and a diagram
    // from 60 with width 200 give 260, so the panel starts at 290.
    int right = box.isNull() ? 0 : box.right();
    if (layout && diagramShown)
        right = std::max(right, layout->origin.x() + LayoutWidth(*layout));
    const int x = right + kPanelGap;
    const int y = std::max(0, box.isNull() ? 0 : box.top());
    page->AddChild(widget, x, y);
    // The contents only grow here. A panel 300 wide at 290 needs 290 + 300 + 21 = 611.
    page->ResizeContents(std::max(page->ContentsWidth(), x + widget->width() + kPanelMargin),
                         std::max(page->ContentsHeight(), y + widget->height() + kPanelMargin));
    page->EnsureVisible(x + widget->width() + kPanelMargin, y + widget->height() + kPanelMargin);
    // Last the top of the diagram, where the connectors to the quotient run.
    page->EnsureVisible(x, layout && diagramShown ? std::min(y, layout->origin.y()) : y);
    if (layout)
        layout->partial = true;
    // Solving is disabled while the panel is open; RemovePanel enables it again.
    if (page->mainWindow)
        for (const WizardAction action :
             {WizardAction::SolveAll, WizardAction::SolveStep, WizardAction::Explain})
            page->mainWindow->EnableWizardAction(action, false);
    widget->show();
    page->UpdateContents();
    return true;
}

// The marks object survives this call with its cells cleared; closeClicked deletes it afterwards.
void WizardPolynomialLongDivision::ClosePanel()
{
    RemovePanel();
    if (layout) {
        layout->partial = false;
        layout->shownRows = layout->rowCount;
    }
    if (marks)
        marks->ClearCellMarks();
}

void WizardPolynomialLongDivision::RemovePanel()
{
    if (panel) {
        // The panel's own Close button may be what called: it goes once
        // its click is over.
        ExplanationWidget *closing = panel;
        panel = nullptr;
        closing->hide();
        closing->deleteLater();
        if (page && page->mainWindow) {
            for (const WizardAction action : {WizardAction::SolveAll, WizardAction::SolveStep})
                page->mainWindow->EnableWizardAction(action, true);
            page->mainWindow->EnableWizardAction(WizardAction::Explain, !steps.empty());
        }
    }
}

bool WizardPolynomialLongDivision::KeyPressed(QKeyEvent *event)
{
    // Without a panel, keys go to the typed division's template first and then to the base class.
    // With one, only the arrow keys are taken, and typing does not reach the template.
    if (!panel || !event) {
        if (DivisionTemplateKeys::Handle(page, problem->FirstLine(), event))
            return true;
        return WizardObject::KeyPressed(event);
    }
    if (!marks)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        PreviousStep(marks->step);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        NextStep(marks->step);
        break;
    default:
        return false;
    }
    // The step functions only move the marks, and the panel takes its text and buttons from them,
    // so it has to be rebuilt.
    ShowOwnExplanation();
    return true;
}

bool WizardPolynomialLongDivision::MousePressed(QMouseEvent *event)
{
    if (!event || !page)
        return false;
    const QPoint at = event->pos();
    diagramSelected = 0;
    for (size_t i = 1; i < problem->lines.size(); ++i) {
        const QRect frame = problem->lines[i]->rect;
        if (frame.top() <= at.y() && at.y() <= frame.bottom()) {
            problem->SetCurrentIndex(static_cast<int>(i));
            break;
        }
    }
    // The diagram's band takes precedence over a line at the same height: with its origin at 120
    // and height 80 it covers 120 to 199. A click that leaves no line current also counts as one
    // on the diagram.
    if ((layout && diagramShown && at.y() >= layout->origin.y() &&
         at.y() < layout->origin.y() + LayoutHeight(*layout)) ||
        !problem->CurrentLine()) {
        diagramSelected = 1;
        problem->LeaveCurrentLine();
    }
    // Kept only for comparing addresses. UpdateMarks creates new marks while the old ones still
    // exist, so a different step always has a different address.
    const LongDivisionMarks *old = marks.get();
    UpdateMarks(at);
    if (panel) {
        if (marks.get() == old) {
            SelectMarkedCells();
        } else {
            ShowOwnExplanation();
        }
    }
    page->UpdateContents();
    return panel != nullptr;
}

// --- The panel's buttons and links ------------------------------------------------------------

void WizardPolynomialLongDivision::prevClicked()
{
    if (!panel || !marks)
        return;
    PreviousStep(marks->step);
    ShowOwnExplanation();
    KeysBackToPage();
}

void WizardPolynomialLongDivision::nextClicked()
{
    if (!panel || !marks)
        return;
    NextStep(marks->step);
    ShowOwnExplanation();
    KeysBackToPage();
}

void WizardPolynomialLongDivision::KeysBackToPage()
{
    // The clicked button went with the old panel; the arrow keys step the
    // panel from the page.
    if (page)
        page->setFocus();
}

void WizardPolynomialLongDivision::linkClicked(const QString &link)
{
    if (!panel || !page)
        return;
    ShowLinkDefinition(page, panel, link);
}

void WizardPolynomialLongDivision::closeClicked()
{
    // The panel goes first, since removing it restores the diagram's rows and the wizard actions.
    // With the marks deleted too, the next explanation starts from the current selection or the
    // last replayed step.
    ClosePanel();
    DeleteMarks();
    if (page)
        page->UpdateContents();
}
