// The synthetic-division wizard's page life: its division template, form, file element, the
// hand-over of the template and the visibility it keeps.
#include "wizard/algebra/WizardPolynomialSynDivision.h"

#include "app/MessageCodes.h"
#include "document/NodeXml.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "wizard/WizardData.h"
#include "wizard/algebra/WizardPolynomial.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/polynomial/DivisionTemplateKeys.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

const int kTemplateY = 200;
const QPoint kPromptPosition(100, 100);
// The level the table's steps are shown at: all of them.
const int kAllSteps = 4;

} // namespace

WizardPolynomialSynDivision::WizardPolynomialSynDivision(WizardType topic, Paper *page,
                                                         Data *problem)
    : WizardObject(page, topic, problem),
      context(std::make_unique<StepContext>(problem, false, false, &RunStepPass))
{
    CreateDivisionTemplate();
    WizardPolynomial::Refresh(page);
}

// The template has to exist before the saved step is copied, because CopyWizardData writes into
// the problem's first line. data is deleted here whether or not it was used, so the caller must
// not touch it afterwards; null leaves the empty template.
WizardPolynomialSynDivision::WizardPolynomialSynDivision(WizardType topic, WizardData *data,
                                                         Paper *page, Data *problem)
    : WizardObject(page, topic, problem),
      context(std::make_unique<StepContext>(problem, false, false, &RunStepPass))
{
    CreateDivisionTemplate();
    if (data) {
        CopyWizardData(data);
        delete data;
    }
    WizardPolynomial::Refresh(page);
}

// Defined here because the header only forward-declares StepContext, and unique_ptr needs the
// complete type to delete it.
WizardPolynomialSynDivision::~WizardPolynomialSynDivision() = default;

void WizardPolynomialSynDivision::CreateDivisionTemplate()
{
    // Without a page the line still gets a usable position, a left margin of 60, and no style.
    const int x = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(x, kTemplateY, page ? page->style : nullptr, page, nullptr);
    Node_Object *division = NodeBuilder::Operator(NodeType::Divide, line);
    AppendChild(division, new Par_Object(0, line));
    AppendChild(division, new Par_Object(0, line));
    Node_Object *empty = line->root;
    // The division takes the place of the line's initial root. That old root is released only
    // after line->root points at the division, so the line never refers to a freed node.
    line->ReplaceNode(empty, division, false);
    line->root = division;
    line->ReleaseSubtree(empty, division);
    Node_Object::SetOwnerRecursive(line, division);
    // The caret starts in the first bracket, the dividend's.
    bool found = false;
    line->CursorToPlaceholder(division->firstChild, found);
    AppendTypedLine(line);
}

void WizardPolynomialSynDivision::CopyWizardData(const WizardData *data)
{
    Tree_Object *first = problem->FirstLine();
    if (data->topic == topic && data->savedStep && first)
        TakeCopyIntoLine(first, data->savedStep);
}

void WizardPolynomialSynDivision::Refresh()
{
    WizardPolynomial::Refresh(page);
    ShowAllSteps();
}

void WizardPolynomialSynDivision::ShowAllSteps()
{
    // Every step of the table is shown: the level cannot be chosen here.
    // Only while this page is in front: a call that reaches the wizard of a
    // page left behind must not show All over the page in front.
    if (page && page->mainWindow && page->mainWindow->CurrentPage() == page) {
        page->mainWindow->EnableVisibilityControl(false);
        page->mainWindow->SetVisibilityLevel(kAllSteps);
    }
}

// --- The form ------------------------------------------------------------------------

void WizardPolynomialSynDivision::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    DrawIndexedName(tr("Enter the dividend and the divisor"), 0, painter, kPromptPosition);
    painter->restore();
    // The table is placed by snapshot 0's position whichever snapshot is current, so it stays put
    // while its cells fill up.
    if (Current())
        PaintTable(snapshots.front().position.x(), currentSnapshot, snapshots.front().position.y(),
                   painter);
    ShowAllSteps();
}

void WizardPolynomialSynDivision::PrintWithoutExplanation(QPainter &painter, QPrinter &printer,
                                                          int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    // The wrapped title may take several lines, so the prompt's height comes from the value
    // returned here instead of kPromptPosition.
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    DrawIndexedName(tr("Enter the dividend and the divisor"), 0, &painter,
                    QPoint(kPromptPosition.x(), y));
    painter.restore();
    if (Current())
        PaintTable(snapshots.front().position.x(), currentSnapshot, snapshots.front().position.y(),
                   &painter);
}

// --- The worksheet file and reuse ----------------------------------------------------------

void WizardPolynomialSynDivision::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    const Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return;
    element.appendChild(TreeToXml(first->root, document));
    // The presses loading replays: one a generated line, one an arithmetic
    // step, and the one that built the table.
    const int count = problem->LastIndex() + currentSnapshot + (snapshots.empty() ? 0 : 1);
    // With LastIndex() 1 and currentSnapshot 4 on a built table the count is 1 + 4 + 1 = 6. Before
    // the table is built the last 1 is left out.
    WriteCount(document, element, count);
}

WizardData *WizardPolynomialSynDivision::CreateWizardData()
{
    return FirstLineData();
}

// --- The solution's guards ---------------------------------------------------------------

bool WizardPolynomialSynDivision::ExplanationNeeded()
{
    return problem->currentIndex != 0 && tableShown;
}

// Only false has an effect: it drops the table and puts the state machine back to kCheck. A call
// with true returns at once and leaves the solved field as it is.
void WizardPolynomialSynDivision::SetSolved(bool flag)
{
    if (flag)
        return;
    snapshots.clear();
    snapshotPositions.clear();
    solved = false;
    state = kCheck;
    degree = 0;
    currentSnapshot = 0;
    tableShown = false;
    variable.clear();
    // Laid out last, when the snapshots are already gone.
    LayoutTable();
}

bool WizardPolynomialSynDivision::KeyPressed(QKeyEvent *event)
{
    // The template's own keys come first; the base class sees a key only if they did not handle
    // it.
    return DivisionTemplateKeys::Handle(page, problem->FirstLine(), event) ||
           WizardObject::KeyPressed(event);
}

// The table state is reset before the lines go. RemoveLinesFrom(0) takes the typed line too, so a
// new template must follow for there to be a line to type in.
void WizardPolynomialSynDivision::ClearWorksheet()
{
    SetSolved(false);
    problem->RemoveLinesFrom(0);
    CreateDivisionTemplate();
    if (page)
        page->editable = true;
}

bool WizardPolynomialSynDivision::ChangeVisibility()
{
    return false;
}

bool WizardPolynomialSynDivision::AllowSolutionChange()
{
    return false;
}

// Stores positions up to and including the current snapshot: with currentSnapshot 3 and at least
// four snapshots, those of 0 to 3. The old list is cleared first so that repeated calls do not
// pile up.
void WizardPolynomialSynDivision::StoreStepPositions()
{
    WizardObject::StoreStepPositions();
    snapshotPositions.clear();
    for (int i = 0; i <= currentSnapshot && i < int(snapshots.size()); ++i)
        snapshotPositions.append(snapshots[size_t(i)].position);
}

void WizardPolynomialSynDivision::RestoreStepPositions()
{
    WizardObject::RestoreStepPositions();
    // The table may have grown or been cleared since the positions were stored, so only indexes
    // present in both lists are restored.
    const int count = std::min(snapshotPositions.size(), int(snapshots.size()));
    for (int i = 0; i < count; ++i)
        snapshots[size_t(i)].position = snapshotPositions.at(i);
}

const TableSnapshot *WizardPolynomialSynDivision::Current() const
{
    if (snapshots.empty())
        return nullptr;
    // An index past the end falls back to the last snapshot: 7 with five snapshots gives index 4.
    // The pointer leads into the vector, so it must not be kept across a change to snapshots.
    return &snapshots[size_t(std::min(currentSnapshot, int(snapshots.size()) - 1))];
}

void WizardPolynomialSynDivision::Refuse(int code)
{
    if (page)
        page->ShowError(code);
    // The inputs are opened again even without a page. stepFinished then marks this OK's step as
    // done, while stop is the separate signal for Simplify all.
    SetInputsEditable(true);
    stop = true;
    stepFinished = true;
}
