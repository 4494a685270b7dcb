// The ellipse wizard: its form, the tests of its inputs, the axis option, the flow of its Simplify
// commands and its graph windows.
#include "wizard/geometry/WizardEllipse.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/WizardData.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Catalogue messages of this wizard.
const int kNoEllipse = 151;
const int kNegativeMinorAxis = 152;
const int kMinorAxisTooLong = 153;
const int kNegativeMajorAxis = 154;
const int kMajorAxisTooShort = 155;

// Where the first line stands.
int FirstStepY(int topic)
{
    return topic == WizardEllipseFociPoint ? 400 : 300;
}

bool Same(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// v lies between the ends, both included.
bool Between(double v, double end1, double end2)
{
    return v >= std::min(end1, end2) - 1e-12 && v <= std::max(end1, end2) + 1e-12;
}

} // namespace

WizardEllipse::WizardEllipse(WizardType topic, Paper *page, Data *problem)
    : WizardConic(page, topic, problem)
{
    CreateInputs();
    Refresh();
    if (page)
        page->ResizeContents(900, 400);
}

WizardEllipse::WizardEllipse(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardConic(page, topic, problem)
{
    CreateInputs();
    if (data) {
        RestoreFromWizardData(data);
        delete data;
    }
    Refresh();
}

WizardEllipse::~WizardEllipse()
{
    graphs.CloseAll();
    delete optionDialog.data();
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    for (InputBox *box : Boxes())
        delete box;
}

// --- The form ------------------------------------------------------------------------

void WizardEllipse::CreateInputs()
{
    switch (topic) {
    case WizardEllipseFociPoint:
        for (InputBox **box : {&box1, &box2, &box3, &box4, &box5, &box6})
            *box = NewBox();
        break;
    case WizardEllipseEndpointsMajorAxis:
    case WizardEllipseEndpointsMinorAxis:
        CreateFiveInputBoxes();
        break;
    case WizardEllipseAxesAndCenter:
        CreateFourInputBoxes(box1, box2, box3, box4);
        break;
    default:
        break;
    }
    ResetWidgetPos();
}

void WizardEllipse::CreateFiveInputBoxes()
{
    for (InputBox **box : {&box1, &box2, &box3, &box4, &box5})
        *box = NewBox();
}

QList<InputBox *> WizardEllipse::Boxes() const
{
    switch (topic) {
    case WizardEllipseFociPoint:
        return {box1, box2, box3, box4, box5, box6};
    case WizardEllipseEndpointsMajorAxis:
    case WizardEllipseEndpointsMinorAxis:
        return {box1, box2, box3, box4, box5};
    case WizardEllipseAxesAndCenter:
        return {box1, box2, box3, box4};
    default:
        return {};
    }
}

void WizardEllipse::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    const auto pointRows = [&]() {
        DrawIndexedName(x, 1, painter, QPoint(100, 150));
        DrawIndexedName(y, 1, painter, QPoint(275, 150));
        DrawIndexedName(x, 2, painter, QPoint(100, 200));
        DrawIndexedName(y, 2, painter, QPoint(275, 200));
    };
    switch (topic) {
    case WizardEllipseFociPoint:
        DrawIndexedName(tr("Foci"), 0, painter, QPoint(100, 100));
        pointRows();
        DrawIndexedName(tr("Point on the ellipse"), 0, painter, QPoint(100, 250));
        DrawIndexedName(x, 3, painter, QPoint(100, 300));
        DrawIndexedName(y, 3, painter, QPoint(275, 300));
        break;
    case WizardEllipseEndpointsMajorAxis:
        DrawIndexedName(tr("Endpoints of the major axis"), 0, painter, QPoint(100, 100));
        pointRows();
        DrawIndexedName(tr("Length of the minor axis (2b)"), 0, painter, QPoint(500, 100));
        break;
    case WizardEllipseEndpointsMinorAxis:
        DrawIndexedName(tr("Endpoints of the minor axis"), 0, painter, QPoint(100, 100));
        pointRows();
        DrawIndexedName(tr("Length of the major axis (2a)"), 0, painter, QPoint(500, 100));
        break;
    case WizardEllipseAxesAndCenter:
        DrawIndexedName(tr("Center of the ellipse"), 0, painter, QPoint(100, 100));
        DrawIndexedName(x, -1, painter, QPoint(100, 150));
        DrawIndexedName(y, -1, painter, QPoint(100, 200));
        DrawIndexedName(tr("Lengths of the major and minor axes"), 0, painter, QPoint(400, 100));
        DrawIndexedName(tr("Major axis (2a)"), 0, painter, QPoint(400, 150));
        DrawIndexedName(tr("Minor axis (2b)"), 0, painter, QPoint(400, 200));
        break;
    default:
        break;
    }
    painter->restore();
}

void WizardEllipse::ResetWidgetPos()
{
    switch (topic) {
    case WizardEllipseFociPoint:
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 325, 150);
        GeometryForm::PlaceBox(this, box3, 150, 200);
        GeometryForm::PlaceBox(this, box4, 325, 200);
        GeometryForm::PlaceBox(this, box5, 150, 300);
        GeometryForm::PlaceBox(this, box6, 325, 300);
        break;
    case WizardEllipseEndpointsMajorAxis:
    case WizardEllipseEndpointsMinorAxis:
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 325, 150);
        GeometryForm::PlaceBox(this, box3, 150, 200);
        GeometryForm::PlaceBox(this, box4, 325, 200);
        GeometryForm::PlaceBox(this, box5, 550, 150);
        break;
    case WizardEllipseAxesAndCenter:
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 150, 200);
        GeometryForm::PlaceBox(this, box3, 550, 150);
        GeometryForm::PlaceBox(this, box4, 550, 200);
        break;
    default:
        break;
    }
    GeometryForm::FocusBox(this, box1);
}

void WizardEllipse::Refresh()
{
    GeometryForm::UpdateSolveActions(this, GeometryForm::AllFilled(Boxes()));
}

// --- Commands -------------------------------------------------------------------------

void WizardEllipse::OkPressed()
{
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return;
    if (!GeometryForm::CheckFinite(this, Boxes()))
        return;
    if (problem->LastIndex() >= 0) {
        const int before = problem->LastIndex();
        NextStep();
        if (problem->LastIndex() != before)
            ++presses;
        return;
    }
    presses = 0;
    bool accepted = false;
    switch (topic) {
    case WizardEllipseFociPoint:
        accepted = CheckFociAndPoint();
        break;
    case WizardEllipseEndpointsMajorAxis:
        accepted = CheckMajorAxisEndpoints();
        break;
    case WizardEllipseEndpointsMinorAxis:
        accepted = CheckMinorAxisEndpoints();
        break;
    default:
        accepted = CheckAxesLengths();
        break;
    }
    if (!accepted) {
        if (page)
            page->UpdateContents();
        return;
    }
    if (topic != WizardEllipseAxesAndCenter) {
        CreateFirstStep();
    } else if (page && !page->IsBusy()) {
        // The first line waits for the orientation; a dialog closed without
        // OK leaves the next command to ask again.
        delete optionDialog.data();
        optionDialog = new WizardOptionDialog(page, this, topic);
    }
    if (page)
        page->UpdateContents();
}

bool WizardEllipse::CheckFociAndPoint()
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double x3 = Value(box5), y3 = Value(box6);
    bool refused = false;
    if (Same(x1, x2) && Same(y1, y2))
        refused = true; // one focus twice
    else if (Same(x1, x2))
        refused = Same(x3, x1) && Between(y3, y1, y2);
    else if (Same(y1, y2))
        refused = Same(y3, y1) && Between(x3, x1, x2);
    else
        refused = true; // foci on a slanted line
    return refused ? GeometryForm::Refuse(this, kNoEllipse) : true;
}

bool WizardEllipse::CheckMajorAxisEndpoints()
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double minor = Value(box5);
    if (!Same(x1, x2) && !Same(y1, y2))
        return GeometryForm::Refuse(this, kNoEllipse);
    const double d = Same(x1, x2) ? std::fabs(y1 - y2) : std::fabs(x1 - x2);
    if (minor < 0)
        return GeometryForm::Refuse(this, kNegativeMinorAxis);
    // An axis of length 0 leaves no ellipse, and a zero denominator.
    if (minor == 0 || d == 0)
        return GeometryForm::Refuse(this, kNoEllipse);
    if (d < minor)
        return GeometryForm::Refuse(this, kMinorAxisTooLong, box5);
    return true;
}

bool WizardEllipse::CheckMinorAxisEndpoints()
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double major = Value(box5);
    if (!Same(x1, x2) && !Same(y1, y2))
        return GeometryForm::Refuse(this, kNoEllipse);
    const double d = Same(x1, x2) ? std::fabs(y1 - y2) : std::fabs(x1 - x2);
    if (major < 0)
        return GeometryForm::Refuse(this, kNegativeMajorAxis);
    if (major == 0 || d == 0)
        return GeometryForm::Refuse(this, kNoEllipse);
    if (d > major)
        return GeometryForm::Refuse(this, kMajorAxisTooShort, box5);
    return true;
}

bool WizardEllipse::CheckAxesLengths()
{
    using GeometryForm::Value;
    const double major = Value(box3), minor = Value(box4);
    // Lengths are positive before they are compared: 2a = 4 with 2b = −6
    // would make the "major" axis the shorter one.
    if (major <= 0)
        return GeometryForm::Refuse(this, kNegativeMajorAxis, box3);
    if (minor <= 0)
        return GeometryForm::Refuse(this, kNegativeMinorAxis, box4);
    if (minor >= major)
        return GeometryForm::Refuse(this, kMajorAxisTooShort);
    return true;
}

void WizardEllipse::OptionSelected(int chosen)
{
    option = chosen;
    if (problem->LastIndex() < 0)
        CreateFirstStep();
    if (page)
        page->UpdateContents();
}

void WizardEllipse::CreateFirstStep()
{
    if (!page)
        return;
    auto *line = new Tree_Object(page->leftMargin, FirstStepY(topic), page->style, page, nullptr);
    BuildFirstStepTree(line);
    if (!line->root) {
        delete line;
        return;
    }
    GeometryForm::AppendFirstLine(this, line);
}

void WizardEllipse::NextStep()
{
    if (RunStepsToEnd(this, false) != RunStepsEnd::Unchanged)
        return;
    // The solution is complete: each further command opens a graph window.
    StepContext context(problem, false, problem->realArithmetic, &RunStepPass);
    Graph(&context, problem->LastIndex());
}

// --- The graph windows ---------------------------------------------------------------------

void WizardEllipse::Graph(StepContext *, int lineIndex)
{
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    Node_Object *expression = problem->lines[static_cast<size_t>(lineIndex)]->root;
    OpenGraph(expression);
}

void WizardEllipse::MarkGraph(GraphData *window)
{
    using GeometryForm::Value;
    switch (topic) {
    case WizardEllipseFociPoint:
        window->ShowWithThreePoints(Value(box1), Value(box2), Value(box3), Value(box4), Value(box5),
                                    Value(box6));
        break;
    case WizardEllipseEndpointsMajorAxis:
    case WizardEllipseEndpointsMinorAxis:
        window->ShowWithTwoPoints(Value(box1), Value(box2), Value(box3), Value(box4));
        break;
    case WizardEllipseAxesAndCenter:
        window->ShowWithPoint(Value(box1), Value(box2));
        break;
    default:
        break;
    }
}

// --- Lifecycle -------------------------------------------------------------------------------

bool WizardEllipse::ExplanationNeeded()
{
    return problem->currentIndex == 0;
}

void WizardEllipse::PlaceFirstStep()
{
    PlaceFirstStepAt(this, FirstStepY(topic));
}

void WizardEllipse::SetSolved(bool flag)
{
    if (flag)
        return;
    stage = 0;
    presses = 0;
    inputsEditable = true;
    problem->SetResultTree(nullptr, true);
    problem->ResetState(true);
}

void WizardEllipse::ClearWorksheet()
{
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    QList<InputBox *> boxes = Boxes();
    // The length of topics 36 and 37 stays for the next pair of endpoints.
    if (topic == WizardEllipseEndpointsMajorAxis || topic == WizardEllipseEndpointsMinorAxis)
        boxes.removeAll(box5);
    GeometryForm::ClearBoxes(boxes);
    Refresh();
    GeometryForm::FocusBox(this, box1);
}

bool WizardEllipse::RestartIfAgreed(int question)
{
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return false;
    if (!Paper::AskYesNo(page, question))
        return false;
    ClearSolution();
    SetSolved(false);
    return true;
}
