// A topic wizard for tests that records the page's calls and answers them as a test sets.
#include "support/RecordingWizard.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "simplify/StepContext.h"
#include "support/TreeText.h"
#include "wizard/WizardData.h"

#include <QDomDocument>
#include <QDomElement>

// Stands in for a topic wizard in tests: most operations append an entry to calls, some with an
// argument, then do nothing more, answer from a field the test set, or pass on to WizardObject.
// Where the base is called, the entry is made first, so anything the base triggers is listed after
// it. CanReuseData, CreateWizardData and HasRelationResult leave no entry, so asking them does not
// disturb a comparison of calls.
RecordingWizard::RecordingWizard(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
}

RecordingWizard::RecordingWizard(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    // Only the first value is kept; a null or empty record leaves input empty.
    if (data && !data->values.isEmpty())
        input = data->values.first();
    // The record ends here even when it held no values, so the caller must not use it afterwards.
    delete data;
}

RecordingWizard::~RecordingWizard() = default;

void RecordingWizard::PaintTexts(QPainter *)
{
    calls << QStringLiteral("PaintTexts");
}

void RecordingWizard::PaintBackground(QPainter *)
{
    calls << QStringLiteral("PaintBackground");
}

void RecordingWizard::ResetWidgetPos()
{
    calls << QStringLiteral("ResetWidgetPos");
}

void RecordingWizard::Refresh()
{
    calls << QStringLiteral("Refresh");
    WizardObject::Refresh();
}

bool RecordingWizard::CopyToClipboard()
{
    calls << QStringLiteral("CopyToClipboard");
    return copies;
}

void RecordingWizard::SolveStep()
{
    calls << QStringLiteral("SolveStep");
    WizardObject::SolveStep();
}

void RecordingWizard::OkPressed()
{
    // The two texts are counted apart: Count matches whole entries, so Count("OkPressed") leaves
    // out the editable calls.
    calls << (inputsEditable ? QStringLiteral("OkPressed(editable)") : QStringLiteral("OkPressed"));
    if (linesToAdd <= 0)
        return;
    --linesToAdd;
    // Each step a number, so that no line is an empty step the problem drops.
    const int count = static_cast<int>(problem->lines.size());
    // With one line present the new one reads 2 and is placed at height 300 + 100 * 1 = 400.
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Value %1").arg(count + 1), page);
    line->style = page ? page->style : nullptr;
    Paper::PlaceLine(line.get(), 60, 300 + 100 * count);
    // release ends the unique_ptr's hold, so the line is not deleted when this method returns.
    problem->AppendLine(line.release(), true);
}

void RecordingWizard::AddSolutionLines(int count)
{
    // Replaces any count still pending. With 3, the three calls below take it to 0, so a later
    // OkPressed from the page is recorded but adds no line.
    linesToAdd = count;
    for (int i = 0; i < count; ++i)
        OkPressed();
    calls.clear();
}

void RecordingWizard::SimplifyAll()
{
    calls << QStringLiteral("SimplifyAll");
    WizardObject::SimplifyAll();
}

bool RecordingWizard::ShowOwnExplanation()
{
    calls << QStringLiteral("ShowOwnExplanation");
    return ownExplanation;
}

bool RecordingWizard::MousePressed(QMouseEvent *)
{
    calls << QStringLiteral("MousePressed");
    return takeMouse;
}

bool RecordingWizard::KeyPressed(QKeyEvent *event)
{
    calls << QStringLiteral("KeyPressed");
    // With takeKeys set the base never sees the event.
    return takeKeys || WizardObject::KeyPressed(event);
}

void RecordingWizard::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    // The flags are written as 1 or 0; a null context gives 0 for both.
    calls << QStringLiteral("SimplifyStep graph %1 explain %2")
                 .arg(context && context->graph)
                 .arg(context && context->explain);
    if (stepChanges && step) {
        // The old tree is freed before root is overwritten, or it would leak. The step object
        // stays the same, but pointers to its former nodes are no longer valid.
        Node_Object::DeleteSubtree(step->root);
        step->root = TreeText::Read(QStringLiteral("+Value 0"), step);
    }
}

bool RecordingWizard::CanReuseData(WizardType)
{
    return reusable;
}

WizardData *RecordingWizard::CreateWizardData()
{
    // A null result suits the pre-filled constructor, which checks for it.
    if (!givesData)
        return nullptr;
    auto *data = new WizardData(topic);
    WizardData::AddValue(data, input);
    return data;
}

void RecordingWizard::WriteXml(QDomDocument &document, QDomElement &element)
{
    calls << QStringLiteral("WriteXml");
    // ReadXml looks for the same element and attribute names, so they must change together.
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("op1"), input);
    element.appendChild(values);
    WriteCount(document, element, static_cast<int>(problem->lines.size()));
}

void RecordingWizard::ReadXml(const QDomElement &element)
{
    calls << QStringLiteral("ReadXml");
    // A missing element or attribute gives an empty string, so input is then cleared and does not
    // keep its old text.
    input = element.firstChildElement(QStringLiteral("values")).attribute(QStringLiteral("op1"));
}

bool RecordingWizard::ExplanationNeeded()
{
    calls << QStringLiteral("ExplanationNeeded");
    return explains;
}

bool RecordingWizard::StepChangeRequest(Tree_Object *step, int index)
{
    calls << QStringLiteral("StepChangeRequest %1").arg(index);
    // A negative stepChange leaves the decision to the base; otherwise 1 accepts and any other
    // value refuses.
    return stepChange < 0 ? WizardObject::StepChangeRequest(step, index) : stepChange == 1;
}

void RecordingWizard::PrintWithoutExplanation(QPainter &, QPrinter &, int pageWidth)
{
    calls << QStringLiteral("PrintWithoutExplanation %1").arg(pageWidth);
}

void RecordingWizard::PrintFirstExplanation(int &pageCounter, QPainter &, QPrinter &, PrintSetup &)
{
    // Records the counter as it came in and leaves it unchanged, so no page is added.
    calls << QStringLiteral("PrintFirstExplanation %1").arg(pageCounter);
}

void RecordingWizard::PrintStepExtra(int index, int, int &, QPainter &, QPrinter &, PrintSetup &)
{
    calls << QStringLiteral("PrintStepExtra %1").arg(index);
}

bool RecordingWizard::PrintsItself()
{
    calls << QStringLiteral("PrintsItself");
    return printsItself;
}

void RecordingWizard::PrintSolution(QPainter &, QPrinter &, int)
{
    calls << QStringLiteral("PrintSolution");
}

void RecordingWizard::PlaceFirstStep()
{
    calls << QStringLiteral("PlaceFirstStep");
}

void RecordingWizard::SetSolved(bool solved)
{
    calls << QStringLiteral("SetSolved %1").arg(solved);
}

void RecordingWizard::ClearWorksheet()
{
    calls << QStringLiteral("ClearWorksheet");
}

bool RecordingWizard::ChangeVisibility()
{
    calls << QStringLiteral("ChangeVisibility");
    // The answer field is shared with AllowSolutionChange, so a test that sets it decides both.
    return answer < 0 ? WizardObject::ChangeVisibility() : answer == 1;
}

void RecordingWizard::VisibilityChanged()
{
    calls << QStringLiteral("VisibilityChanged");
}

bool RecordingWizard::AllowSolutionChange()
{
    calls << QStringLiteral("AllowSolutionChange");
    return answer < 0 ? WizardObject::AllowSolutionChange() : answer == 1;
}

void RecordingWizard::NotationChanged()
{
    calls << QStringLiteral("NotationChanged");
}

void RecordingWizard::StepLoaded(Tree_Object *step)
{
    // The step is recorded by its index in the problem, which a test can compare without holding
    // the pointer.
    calls << QStringLiteral("StepLoaded %1").arg(problem->IndexOfLine(step));
}

void RecordingWizard::RestoreStepPositions()
{
    calls << QStringLiteral("RestoreStepPositions");
    WizardObject::RestoreStepPositions();
}

void RecordingWizard::StoreStepPositions()
{
    calls << QStringLiteral("StoreStepPositions");
    WizardObject::StoreStepPositions();
}

void RecordingWizard::UpdateGraph(GraphData *window)
{
    calls << QStringLiteral("UpdateGraph");
    // The window is used unchecked, so it must not be null.
    window->ShowWithPoint(1, 3);
}

void RecordingWizard::GraphClosed(GraphData *window)
{
    calls << QStringLiteral("GraphClosed");
    // Only the closing of the remembered window clears the pointer, which would otherwise dangle;
    // closing another window leaves it alone.
    if (graphWindow == window)
        graphWindow = nullptr;
}

void RecordingWizard::OptionSelected(int option)
{
    calls << QStringLiteral("OptionSelected %1").arg(option);
}

void RecordingWizard::SolutionDiscardedByInput()
{
    calls << QStringLiteral("SolutionDiscardedByInput");
}

bool RecordingWizard::HasRelationResult()
{
    return relationResult;
}

void RecordingWizard::DiscardRelationResult()
{
    calls << QStringLiteral("DiscardRelationResult");
    // From here HasRelationResult answers false until the test sets the field again.
    relationResult = false;
}
