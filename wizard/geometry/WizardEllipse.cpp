// The ellipse wizard: its form, the tests of its inputs, the axis option, the flow of its Simplify
// commands and its graph windows.
#include "wizard/geometry/WizardEllipse.h"

#include "app/MessageCodes.h"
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

using GeometryForm::SameNumber;

// v lies between the ends, both included.
bool Between(double v, double end1, double end2)
{
    // The ends may come in either order, and each is widened by 1e-12 to absorb rounding. With
    // ends 5 and 1, the value 3 passes as 3 >= 1 and 3 <= 5.
    return v >= std::min(end1, end2) - 1e-12 && v <= std::max(end1, end2) + 1e-12;
}

// The labels of the forms, translated in the context WizardEllipse.
const char *const kFoci = QT_TRANSLATE_NOOP("WizardEllipse", "Foci");
const char *const kPointOnEllipse = QT_TRANSLATE_NOOP("WizardEllipse", "Point on the ellipse");
const char *const kMajorEndpoints =
    QT_TRANSLATE_NOOP("WizardEllipse", "Endpoints of the major axis");
const char *const kMinorEndpoints =
    QT_TRANSLATE_NOOP("WizardEllipse", "Endpoints of the minor axis");
const char *const kMinorLength =
    QT_TRANSLATE_NOOP("WizardEllipse", "Length of the minor axis (2b)");
const char *const kMajorLength =
    QT_TRANSLATE_NOOP("WizardEllipse", "Length of the major axis (2a)");
const char *const kCenter = QT_TRANSLATE_NOOP("WizardEllipse", "Center of the ellipse");
const char *const kLengths =
    QT_TRANSLATE_NOOP("WizardEllipse", "Lengths of the major and minor axes");
const char *const kMajorAxis = QT_TRANSLATE_NOOP("WizardEllipse", "Major axis (2a)");
const char *const kMinorAxis = QT_TRANSLATE_NOOP("WizardEllipse", "Minor axis (2b)");

// Topics 36 and 37: the endpoints of one axis on two rows, the length of
// the other to their right.
ConicForm EndpointsForm(const char *endpoints, const char *length)
{
    // The boxes are listed as x1, y1, x2, y2, length, the order Boxes() returns them in. The
    // length, at index 4, is stored under fx1, the attribute that holds the third point's x in the
    // foci form. Both attribute lists hold the same pairs, in a different order.
    return {{Label(endpoints, 100, 100), Name("x", 1, 100, 150), Name("y", 1, 275, 150),
             Name("x", 2, 100, 200), Name("y", 2, 275, 200), Label(length, 500, 100)},
            {{150, 150}, {325, 150}, {150, 200}, {325, 200}, {550, 150}},
            {Label(endpoints, 100, 0), Label(length, 500, 0), Name("x", 1, 100, 50),
             Name("y", 1, 275, 50), Name("x", 2, 100, 100), Name("y", 2, 275, 100)},
            {{150, 50}, {325, 50}, {150, 100}, {325, 100}, {550, 50}},
            {{"y1", 1}, {"x1", 0}, {"y2", 3}, {"x2", 2}, {"fx1", 4}},
            {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}, {"fx1", 4}},
            300,
            400};
}

// The form of each topic; the printed form moves the page's rows 100,
// 150 ... 300 to 0, 50 ... 200 below the title.
const ConicForm &FormOf(int topic)
{
    // The records are static because the wizard's base keeps only a reference to the one returned
    // here; a local record would be gone before the first paint.
    static const ConicForm fociPoint = {
        {Label(kFoci, 100, 100), Name("x", 1, 100, 150), Name("y", 1, 275, 150),
         Name("x", 2, 100, 200), Name("y", 2, 275, 200), Label(kPointOnEllipse, 100, 250),
         Name("x", 3, 100, 300), Name("y", 3, 275, 300)},
        {{150, 150}, {325, 150}, {150, 200}, {325, 200}, {150, 300}, {325, 300}},
        {Label(kFoci, 100, 0), Name("x", 1, 100, 50), Name("y", 1, 275, 50), Name("x", 2, 100, 100),
         Name("y", 2, 275, 100), Label(kPointOnEllipse, 100, 150), Name("x", 3, 100, 200),
         Name("y", 3, 275, 200)},
        {{150, 50}, {325, 50}, {150, 100}, {325, 100}, {150, 200}, {325, 200}},
        {{"y1", 1}, {"x1", 0}, {"y2", 3}, {"x2", 2}, {"fx1", 4}, {"fy1", 5}},
        {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}, {"fx1", 4}, {"fy1", 5}},
        400,
        400};
    static const ConicForm majorEndpoints = EndpointsForm(kMajorEndpoints, kMinorLength);
    static const ConicForm minorEndpoints = EndpointsForm(kMinorEndpoints, kMajorLength);
    // Topic 38: the centre in a column, the two lengths in another.
    static const ConicForm axesAndCenter = {
        {Label(kCenter, 100, 100), Name("x", -1, 100, 150), Name("y", -1, 100, 200),
         Label(kLengths, 400, 100), Label(kMajorAxis, 400, 150), Label(kMinorAxis, 400, 200)},
        {{150, 150}, {150, 200}, {550, 150}, {550, 200}},
        {Label(kCenter, 100, 0), Label(kLengths, 400, 0), Label(kMajorAxis, 400, 50),
         Label(kMinorAxis, 400, 100), Name("x", -1, 100, 50), Name("y", -1, 100, 100)},
        {{150, 50}, {150, 100}, {550, 50}, {550, 100}},
        {{"y1", 1}, {"x1", 0}, {"y2", 3}, {"x2", 2}},
        {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}},
        300,
        400};
    // Other topics get an empty record, which agrees with the empty list Boxes() returns for them.
    static const ConicForm none;
    switch (topic) {
    case WizardEllipseFociPoint:
        return fociPoint;
    case WizardEllipseEndpointsMajorAxis:
        return majorEndpoints;
    case WizardEllipseEndpointsMinorAxis:
        return minorEndpoints;
    case WizardEllipseAxesAndCenter:
        return axesAndCenter;
    default:
        return none;
    }
}

} // namespace

WizardEllipse::WizardEllipse(WizardType topic, Paper *page, Data *problem)
    : WizardConic(page, topic, problem, "WizardEllipse", FormOf(topic))
{
    // The boxes are made here and not in the base constructor, where Boxes() is still pure virtual
    // and could not be called.
    CreateInputs();
    Refresh();
    if (page)
        page->ResizeContents(900, 400);
}

WizardEllipse::WizardEllipse(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardConic(page, topic, problem, "WizardEllipse", FormOf(topic))
{
    CreateInputs();
    // The wizard takes over data and deletes it once the texts are restored, so the caller must
    // not use it afterwards. A null pointer leaves the new boxes as they were made.
    if (data) {
        RestoreFromWizardData(data);
        delete data;
    }
    // Refreshing comes last, so that it sees the restored texts and not the empty boxes.
    Refresh();
}

WizardEllipse::~WizardEllipse()
{
    // The windows close while the boxes still exist: MarkGraph reads the boxes, and a window
    // marked later would reach deleted ones.
    graphs.CloseAll();
    // The dialog was given a pointer to this wizard and must not outlive it. If none is open the
    // pointer is null, and deleting null does nothing.
    delete optionDialog.data();
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    for (InputBox *box : Boxes())
        delete box;
}

// --- The form ------------------------------------------------------------------------

void WizardEllipse::CreateInputs()
{
    // Each case must create exactly the boxes that Boxes() lists for the same topic; a box listed
    // there but not made here would reach the form code without an object.
    switch (topic) {
    case WizardEllipseFociPoint:
        // The loop runs over the addresses of the members so that it can assign them. NewBox
        // appends to the focus chain, so this order is also the order of the focus.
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

// The form's indices count in this list. Index 4, for example, is box5: the point's x in the foci
// topic, but the length of the other axis in the two endpoint topics. Changing the order would
// place, save and read texts in the wrong boxes.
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

// --- Commands -------------------------------------------------------------------------

void WizardEllipse::OkPressed()
{
    // The range test relies on the four ellipse topics having consecutive enum values, with the
    // foci topic first and the axes topic last.
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return;
    // Tested ahead of both paths, since the later checks compare doubles: every ordering
    // comparison with NaN is false, so a test such as major <= 0 would let it through.
    if (!GeometryForm::CheckFinite(this, Boxes()))
        return;
    // An existing line means the inputs were already accepted, so the command continues the
    // solution instead of checking them again.
    if (problem->LastIndex() >= 0) {
        const int before = problem->LastIndex();
        NextStep();
        // Only a command that changes the last index counts as a press. One that merely opens a
        // graph window leaves the index alone and is not counted.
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
        // The range test at the top leaves only the axes and centre topic for this case.
        accepted = CheckAxesLengths();
        break;
    }
    if (!accepted) {
        if (page)
            page->UpdateContents();
        return;
    }
    if (topic != WizardEllipseAxesAndCenter) {
        // In these topics the points fix the direction of the axes: equal x coordinates mean a
        // vertical line through them. A centre with two lengths fits both a horizontal and a
        // vertical ellipse, so that topic has to ask first.
        CreateFirstStep();
    } else if (page && !page->IsBusy()) {
        // The first line waits for the orientation; a dialog closed without
        // OK leaves the next command to ask again.
        delete optionDialog.data();
        // No line exists yet at this point; OptionSelected creates it once the orientation is
        // known.
        optionDialog = new WizardOptionDialog(page, this, topic);
    }
    if (page)
        page->UpdateContents();
}

// The foci must share an x or a y, and the point must not lie on the segment between them, where
// its distances add up to just the focal distance and the ellipse collapses. With foci (0, -3) and
// (0, 3), the point (0, 2) gives 1 + 5 = 6 and is refused. (4, 0) gives 5 + 5 = 10 and passes, as
// does (0, 5) with 8 + 2 = 10, because it lies beyond the segment.
bool WizardEllipse::CheckFociAndPoint()
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double x3 = Value(box5), y3 = Value(box6);
    bool refused = false;
    if (SameNumber(x1, x2) && SameNumber(y1, y2))
        refused = true; // one focus twice
    else if (SameNumber(x1, x2))
        refused = SameNumber(x3, x1) && Between(y3, y1, y2);
    else if (SameNumber(y1, y2))
        refused = SameNumber(y3, y1) && Between(x3, x1, x2);
    else
        refused = true; // foci on a slanted line
    return refused ? GeometryForm::Refuse(this, kNoEllipse) : true;
}

bool WizardEllipse::CheckMajorAxisEndpoints()
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double minor = Value(box5);
    if (!SameNumber(x1, x2) && !SameNumber(y1, y2))
        return GeometryForm::Refuse(this, kNoEllipse);
    // d is the length of the major axis, taken along the coordinate that differs. The endpoints
    // (-5, 0) and (5, 0) give d = 10; two equal endpoints give 0 and are refused below.
    const double d = SameNumber(x1, x2) ? std::fabs(y1 - y2) : std::fabs(x1 - x2);
    // The sign is tested before zero because the messages differ: -2 is reported as a negative
    // axis, 0 as no ellipse.
    if (minor < 0)
        return GeometryForm::Refuse(this, kNegativeMinorAxis);
    // An axis of length 0 leaves no ellipse, and a zero denominator.
    if (minor == 0 || d == 0)
        return GeometryForm::Refuse(this, kNoEllipse);
    // With d = 10, a minor axis of 6 passes and 12 is refused at its own box. Equal lengths pass
    // this test.
    if (d < minor)
        return GeometryForm::Refuse(this, kMinorAxisTooLong, box5);
    return true;
}

bool WizardEllipse::CheckMinorAxisEndpoints()
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double major = Value(box5);
    if (!SameNumber(x1, x2) && !SameNumber(y1, y2))
        return GeometryForm::Refuse(this, kNoEllipse);
    // Here d is the minor axis, so the comparison with the typed length is the reverse of the one
    // for major endpoints: (0, -3) and (0, 3) give d = 6, which a major axis of 10 accepts and one
    // of 4 does not.
    const double d = SameNumber(x1, x2) ? std::fabs(y1 - y2) : std::fabs(x1 - x2);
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
    // Only the lengths are tested, since any finite centre will do. In this topic the third box
    // holds 2a and the fourth 2b.
    const double major = Value(box3), minor = Value(box4);
    // Lengths are positive before they are compared: 2a = 4 with 2b = −6
    // would make the "major" axis the shorter one.
    if (major <= 0)
        return GeometryForm::Refuse(this, kNegativeMajorAxis, box3);
    if (minor <= 0)
        return GeometryForm::Refuse(this, kNegativeMinorAxis, box4);
    // Equal lengths are refused as well: 2a = 2b = 4 is a circle, for which the choice of
    // orientation would mean nothing.
    if (minor >= major)
        return GeometryForm::Refuse(this, kMajorAxisTooShort);
    return true;
}

void WizardEllipse::OptionSelected(int chosen)
{
    // Stored before the first line is built, because that line depends on the orientation.
    option = chosen;
    // If the solution already has lines, the choice is only remembered; the lines stay as they
    // are.
    if (problem->LastIndex() < 0)
        CreateFirstStep();
    if (page)
        page->UpdateContents();
}

void WizardEllipse::CreateFirstStep()
{
    if (!page)
        return;
    auto *line = new Tree_Object(page->leftMargin, form.firstLineY, page->style, page, nullptr);
    BuildFirstStepTree(line);
    // Until AppendFirstLine receives it, the line belongs to this method, so one without a tree is
    // deleted here. The problem then stays empty, and the next command starts again with the input
    // checks.
    if (!line->root) {
        delete line;
        return;
    }
    GeometryForm::AppendFirstLine(this, line);
}

void WizardEllipse::NextStep()
{
    // Any result but Unchanged ends the command, so the one that still moves the solution on opens
    // no window.
    if (RunStepsToEnd(this, false) != RunStepsEnd::Unchanged)
        return;
    // The solution is complete: each further command opens a graph window.
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    // The last line is the one graphed. Graph leaves its context parameter unnamed and does not
    // use it.
    Graph(&context, problem->LastIndex());
}

// --- The graph windows ---------------------------------------------------------------------

void WizardEllipse::Graph(StepContext *, int lineIndex)
{
    // The bounds matter because the subscript below is unchecked: -1 cast to size_t would become a
    // huge index. A busy page gets no window.
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    Node_Object *expression = problem->lines[static_cast<size_t>(lineIndex)]->root;
    OpenGraph(expression);
}

// The coordinates are read from the boxes at each call and kept nowhere else, so marking a window
// again uses the texts the boxes hold at that moment.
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
        // The fifth box is left out, as it holds a length and not a coordinate; the next topic
        // leaves out its two lengths for the same reason.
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

// Only false has an effect: it takes the wizard back to the state before the first line, with
// editable inputs. It removes no lines itself and leaves the chosen option as it is; both callers
// below clear the solution first.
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
    // OkPressed tells a new solution from a running one by the last index, so removing every line
    // makes the next command check the inputs afresh.
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    // The list is a copy, so taking box5 out of it below spares that box from clearing without
    // affecting the wizard's own boxes.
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
    // For a topic outside the range the change is refused without asking.
    if (topic < WizardEllipseFociPoint || topic > WizardEllipseAxesAndCenter)
        return false;
    if (!Paper::AskYesNo(page, question))
        return false;
    // Reached only after a Yes; a No has returned above with the solution and its state untouched.
    ClearSolution();
    SetSolved(false);
    return true;
}
