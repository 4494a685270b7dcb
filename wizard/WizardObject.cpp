// The base class of every topic wizard: focus chain, clearing and editing the solution, and the
// neutral answers to the page's calls.
#include "wizard/WizardObject.h"

#include "app/MessageCodes.h"
#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeyInput.h"
#include "wizard/InputBox.h"
#include "wizard/WizardFactory.h"

#include <QApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace {

// Colour-table entries of the input boxes.
const int kFocusedInputEntry = 4;
const int kInputEntry = 5;
// Lines of LayoutSteps stand this far below the previous line's bottom.
const int kStepSpacing = 100;
// The lines a wizard writes as its inputs or results show at every level.
const int kWizardLineLevel = 5;

// A key that changes what a line holds: a character it writes, or one
// that erases.
bool WritesIntoLine(const KeyInput &key)
{
    if (key.state & Qt::ControlModifier)
        return false;
    return key.digitKey || key.letterKey || key.symbolKey || key.operatorKey || key.pointKey ||
           key.key == Qt::Key_Backspace || key.key == Qt::Key_Delete;
}

bool IsOneOf(int topic, std::initializer_list<int> topics)
{
    for (const int each : topics)
        if (topic == each)
            return true;
    return false;
}

// The topics whose first line the user types: the given line, parabola or graph.
bool KeepsTypedFirstLine(int topic)
{
    return IsOneOf(topic, {13, 14, 15, 17, 18, 62});
}

// The topics whose steps are never opened for editing.
bool StepsAreFixed(int topic)
{
    return (topic >= WizardLineMidpoint && topic <= WizardLinePointSlope) ||
           topic == WizardParabolaVertexFocus ||
           (topic >= WizardEllipseFociPoint && topic <= WizardEllipseAxesAndCenter) ||
           (topic >= WizardRatios && topic <= WizardRightTriangles);
}

} // namespace

WizardObject::WizardObject(Paper *page, WizardType topic, Data *problem)
    : QObject(page), page(page), problem(problem), topic(topic)
{
    if (!page)
        return;
    if (page->mainWindow)
        page->mainWindow->RestartBlinkTimer();
    page->caretOn = true;
    page->UpdateContents();
    page->editable = true;
}

WizardObject::~WizardObject()
{
    // A box of this wizard that keeps the focus would hear that it lost it
    // (its page hides or closes) once the wizard is gone.
    auto *focused = dynamic_cast<InputBox *>(QApplication::focusWidget());
    if (focused && focused->owner == this)
        focused->clearFocus();
    focusChain.clear();
    stepPositions.clear();
}

// --- The focus chain -----------------------------------------------------------

void WizardObject::AddToFocusChain(QWidget *widget)
{
    focusChain.append(widget);
}

void WizardObject::RemoveFromFocusChain(QWidget *widget)
{
    focusChain.removeAll(widget);
}

int WizardObject::FocusChainIndex(QWidget *widget) const
{
    return focusChain.indexOf(widget);
}

int WizardObject::FocusInputAt(int index)
{
    if (focusChain.isEmpty()) {
        focusIndex = 0;
        return focusIndex;
    }
    const int count = focusChain.size();
    focusIndex = index % count;
    if (focusIndex < 0)
        focusIndex += count;
    if (QWidget *widget = focusChain.at(focusIndex))
        widget->setFocus();
    return focusIndex;
}

void WizardObject::FocusFirstInput()
{
    if (page) {
        page->setFocus();
        page->viewport()->setFocus();
    }
    FocusInputAt(focusIndex);
}

// --- Input boxes -------------------------------------------------------------------

void WizardObject::CreateFourInputBoxes(InputBox *&first, InputBox *&second, InputBox *&third,
                                        InputBox *&fourth)
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    for (InputBox **box : {&first, &second, &third, &fourth})
        *box = new InputBox(this, viewport, true);
    for (InputBox *box : {first, second, third, fourth})
        AddToFocusChain(box);
}

void WizardObject::SolutionDiscardedByInput() {}

bool WizardObject::HasRelationResult()
{
    return false;
}

void WizardObject::DiscardRelationResult() {}

// --- The solution ----------------------------------------------------------------

int WizardObject::SolutionIndex() const
{
    return KeepsTypedFirstLine(topic) ? 1 : 0;
}

bool WizardObject::HasSolution() const
{
    return problem && problem->LastIndex() >= SolutionIndex();
}

void WizardObject::FitContentsTo(const Tree_Object *line)
{
    if (page && line)
        page->ResizeContents(line->rect.right() + 15, line->rect.bottom() + 17);
}

void WizardObject::ClearSolution()
{
    if (page)
        page->CloseExplanation();
    if (KeepsTypedFirstLine(topic))
        problem->RemoveLinesFrom(1);
    else if (topic == WizardProgressionTopic)
        ConfirmClearSteps();
    else
        problem->RemoveLinesFrom(0);
    if (!page)
        return;
    if (page->mainWindow)
        page->mainWindow->MarkChanged();
    const int last = problem->LastVisibleIndex();
    if (last >= 0) {
        FitContentsTo(problem->lines[static_cast<size_t>(last)].get());
    } else {
        page->ResizeContents(0, 0);
        ResetWidgetPos();
    }
}

void WizardObject::WriteCount(QDomDocument &document, QDomElement &element, int count)
{
    QDomElement child = document.createElement(QStringLiteral("count"));
    child.appendChild(document.createTextNode(QString::number(count)));
    element.appendChild(child);
}

void WizardObject::LayoutSteps(int x, int y)
{
    if (!page || problem->lines.empty())
        return;
    PlaceSteps(x, y);
    page->UpdateContents();
}

void WizardObject::PlaceSteps(int x, int y)
{
    if (!page || problem->lines.empty())
        return;
    Tree_Object *line = nullptr;
    for (const auto &owned : problem->lines) {
        line = owned.get();
        Paper::PlaceLine(line, x, y);
        page->UpdateProblem(line);
        y += line->size.descent + kStepSpacing;
    }
    if (line->size.baseline > page->ContentsHeight())
        page->ResizeContents(page->ContentsWidth(), line->size.baseline + line->size.descent);
}

// --- What the page reads -------------------------------------------------------------

int WizardObject::Topic() const
{
    return topic;
}

QString WizardObject::SavedTopicTitle() const
{
    return factory ? factory->getOriginalTopic() : getOriginalTopic(topic);
}

void WizardObject::SetInputsEditable(bool editable)
{
    inputsEditable = editable;
}

// --- The page's calls ---------------------------------------------------------------------

void WizardObject::PaintTexts(QPainter *) {}

void WizardObject::PaintBackground(QPainter *) {}

void WizardObject::ResetWidgetPos() {}

void WizardObject::Refresh()
{
    if (page && page->mainWindow)
        page->mainWindow->EnableAllActions(false);
}

bool WizardObject::ExplanationShown()
{
    return page && page->explainPanel != nullptr;
}

bool WizardObject::CopyToClipboard()
{
    return false;
}

bool WizardObject::PasteFromClipboard()
{
    auto *box = qobject_cast<InputBox *>(QApplication::focusWidget());
    if (!box || box->owner != this)
        return false;
    box->PasteClipboard();
    return true;
}

void WizardObject::SolveStep()
{
    OkPressed();
}

void WizardObject::OkPressed() {}

void WizardObject::SimplifyAll()
{
    for (int round = 0; round < kMaxSolutionSteps; ++round) {
        const int before = problem->LastIndex();
        OkPressed();
        if (problem->LastIndex() == before)
            return;
    }
}

bool WizardObject::ConfirmClearSteps()
{
    if (problem->LastIndex() < 1)
        return true;
    if (!Paper::AskYesNo(page, kDeleteAllSteps))
        return false;
    problem->RemoveLinesFrom(1);
    Refresh();
    return true;
}

bool WizardObject::ShowOwnExplanation()
{
    return false;
}

bool WizardObject::MousePressed(QMouseEvent *)
{
    editDeclined = false;
    return false;
}

bool WizardObject::KeyPressed(QKeyEvent *event)
{
    int step = 0;
    if (event->key() == Qt::Key_Backtab ||
        (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)))
        step = -1;
    else if (event->key() == Qt::Key_Tab)
        step = 1;
    if (!page)
        return false;
    if (step == 0)
        return AskBeforeEditingTypedLine(event);
    QWidget *focused = page->focusWidget();
    if (!focused)
        return false;
    // A widget outside the chain has index -1: Tab goes to the first input.
    FocusInputAt(FocusChainIndex(focused) + step);
    return true;
}

bool WizardObject::AskBeforeEditingTypedLine(QKeyEvent *event)
{
    // Keys reach a solved problem's lines only as scrolling: a key that would
    // write into a line the user typed (the first, or one marked typed) asks
    // first, as a click into a box of a solved wizard does.
    if (page->editable || page->explainPanel || StepsAreFixed(topic) ||
        !WritesIntoLine(KeyInput::FromKeyEvent(*event)))
        return false;
    const int index = problem->currentIndex;
    Tree_Object *line = problem->CurrentLine();
    if (!line || index >= problem->LastIndex())
        return false;
    // The first line is the user's unless the wizard wrote it (at the level
    // of its own lines); a later one when it is marked typed.
    if (index == 0 ? line->stepLevel >= kWizardLineLevel : !line->typed)
        return false;
    if (editDeclined)
        return true;
    if (!AllowSolutionChange()) {
        // The old problem stays; this key and the next ones go nowhere.
        editDeclined = true;
        page->setFocus();
        return true;
    }
    // The solution is gone: the line takes this key and the ones after it.
    if (index >= static_cast<int>(problem->lines.size()))
        return true;
    page->ReopenWizardLine(problem->lines[static_cast<size_t>(index)].get());
    Refresh();
    return false;
}

void WizardObject::SimplifyStep(Tree_Object *&, StepContext *) {}

void WizardObject::Graph(StepContext *, int) {}

void WizardObject::OptionSelected(int) {}

void WizardObject::OptionAnswered(int option)
{
    const int before = problem ? problem->LastIndex() : -1;
    OptionSelected(option);
    // The question was asked by a Solve all when that was the page's last
    // run command; a Solve step asks it for one line only.
    if (page && !page->IsBusy() && page->lastRunAll && problem && problem->LastIndex() > before)
        SimplifyAll();
}

void WizardObject::WriteXml(QDomDocument &, QDomElement &) {}

void WizardObject::ReadXml(const QDomElement &) {}

bool WizardObject::ExplanationNeeded()
{
    return false;
}

bool WizardObject::StepChangeRequest(Tree_Object *step, int index)
{
    if (StepsAreFixed(topic)) {
        if (page)
            page->ShowError(kStepCannotBeEdited);
        return false;
    }
    if (!step)
        return false;
    if (index == 0) {
        if (!ConfirmClearSteps())
            return false;
        FitContentsTo(problem->FirstLine());
        return true;
    }
    if (step->typed && index < problem->LastIndex()) {
        if (!Paper::AskYesNo(page, kDeleteAllSteps))
            return false;
        problem->RemoveLinesFrom(index + 1);
        FitContentsTo(step);
        return true;
    }
    return step->typed;
}

void WizardObject::PrintWithoutExplanation(QPainter &, QPrinter &, int) {}

void WizardObject::PrintFirstExplanation(int &, QPainter &, QPrinter &, PrintSetup &) {}

void WizardObject::PrintStepExtra(int, int, int &, QPainter &, QPrinter &, PrintSetup &) {}

bool WizardObject::ShouldPrintInputs()
{
    return true;
}

bool WizardObject::PrintsItself()
{
    return false;
}

void WizardObject::PrintSolution(QPainter &, QPrinter &, int) {}

void WizardObject::PlaceFirstStep() {}

bool WizardObject::CanReuseData(WizardType)
{
    return false;
}

WizardData *WizardObject::CreateWizardData()
{
    return nullptr;
}

void WizardObject::SetSolved(bool) {}

QString WizardObject::FunctionVariable()
{
    return QString();
}

void WizardObject::ClearWorksheet() {}

bool WizardObject::ChangeVisibility()
{
    return DropSolutionIfAgreed(kVisibilityResolve);
}

void WizardObject::VisibilityChanged() {}

bool WizardObject::AllowSolutionChange()
{
    return DropSolutionIfAgreed(kLoseOldProblem);
}

bool WizardObject::DropSolutionIfAgreed(int question)
{
    if (!Paper::AskYesNo(page, question))
        return false;
    ClearSolution();
    SetSolved(false);
    return true;
}

void WizardObject::NotationChanged() {}

QColor WizardObject::FocusedInputColor()
{
    return page && page->style ? page->style->ColorEntry(kFocusedInputEntry)
                               : ColorTable().Entry(kFocusedInputEntry);
}

QColor WizardObject::InputColor()
{
    return page && page->style ? page->style->ColorEntry(kInputEntry)
                               : ColorTable().Entry(kInputEntry);
}

void WizardObject::StepLoaded(Tree_Object *) {}

void WizardObject::LayoutWithExplanation() {}

void WizardObject::LayoutWithoutExplanation() {}

void WizardObject::StoreStepPositions()
{
    stepPositions.clear();
    for (const auto &line : problem->lines)
        stepPositions.append(QPoint(line->originX, line->originY));
}

void WizardObject::RestoreStepPositions()
{
    const int count = std::min(stepPositions.size(), static_cast<int>(problem->lines.size()));
    for (int i = 0; i < count; ++i) {
        Tree_Object *line = problem->lines[static_cast<size_t>(i)].get();
        const QPoint at = stepPositions.at(i);
        line->originX = at.x();
        line->originY = at.y();
        line->MoveTo(at.x(), at.y());
    }
}

// --- The graph window's calls ---------------------------------------------------------

QObject *WizardObject::GraphClientObject()
{
    return this;
}

void WizardObject::UpdateGraph(GraphData *) {}

void WizardObject::GraphClosed(GraphData *) {}

// --- A wizard's own explanation panel ----------------------------------------------------

void WizardObject::ShowLinkDefinition(Paper *page, const ExplanationWidget *panel,
                                      const QString &link)
{
    if (!page || !panel)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (page->definitionView) {
        page->definitionView->hide();
        page->ReleaseExplainView();
    }
    auto *definition = new DefinitionWidget(page, page->viewport());
    page->definitionView = definition;
    definition->ShowDefinition(link);
    definition->adjustSize();
    const QWidget *view = page->viewport();
    int x = panel->x() + 10 + panel->browser->mouseX;
    int y = panel->y() + 20 + panel->browser->mouseY;
    if (x + definition->width() + 10 > view->width())
        x = view->width() - 10 - definition->width();
    if (y + definition->height() + 20 > view->height())
        y = view->height() - 10 - definition->height();
    definition->move(std::max(x, 0), std::max(y, 0));
    definition->show();
    QApplication::restoreOverrideCursor();
}
