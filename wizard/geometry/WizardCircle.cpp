// The circle wizard: its form, the tests of its inputs, the flow of its Simplify commands and its
// graph windows.
#include "wizard/geometry/WizardCircle.h"
#include "app/MessageCodes.h"
#include "solve/StepPass.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/GraphKind.h"
#include "graph/GraphTerms.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/VariableTerms.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Where the typed equation of topics 32 and 33 and the first solution line stand.
const int kEquationLineY = 200;
const int kFirstStepY = 350;

// The labels of the forms, translated in the context WizardCircle.
const char *const kCenter = QT_TRANSLATE_NOOP("WizardCircle", "Center");
const char *const kRadius = QT_TRANSLATE_NOOP("WizardCircle", "Radius");
const char *const kDiameter = QT_TRANSLATE_NOOP("WizardCircle", "Diameter");
const char *const kPointOnCircle = QT_TRANSLATE_NOOP("WizardCircle", "Point on the circle");
const char *const kEndpoints = QT_TRANSLATE_NOOP("WizardCircle", "Endpoints of a diameter");
// The NOOP3 macro yields the source text together with its translator's note in braces, so this
// constant is a ConicText and not a plain character pointer like the labels above.
const ConicText kEnterEquation = QT_TRANSLATE_NOOP3(
    "WizardCircle", "Enter the equation of a circle",
    "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
const char *const kPoints[3] = {QT_TRANSLATE_NOOP("WizardCircle", "Point 1"),
                                QT_TRANSLATE_NOOP("WizardCircle", "Point 2"),
                                QT_TRANSLATE_NOOP("WizardCircle", "Point 3")};

// Topics 28 and 29: the centre on one row, the length one row below its
// label.
ConicForm CenterLengthForm(const char *length, const char *attribute)
{
    // The numbers paired with the names count the inputs from 0 in the order Boxes() returns them:
    // x1 is 0, y1 is 1 and the length is 2. A change of that order has to be made in both places.
    return {{Label(kCenter, 100, 100), Name("x", 1, 100, 150), Name("y", 1, 300, 150),
             Label(length, 100, 200)},
            {{150, 150}, {350, 150}, {150, 250}},
            {Label(kCenter, 100, 0), Name("x", 1, 100, 25), Name("y", 1, 300, 25),
             Label(length, 100, 75)},
            {{150, 25}, {350, 25}, {200, 75}},
            {{"y1", 1}, {"x1", 0}, {attribute, 2}},
            {{"x1", 0}, {"y1", 1}, {attribute, 2}},
            kFirstStepY,
            250};
}

// The form of each topic.
const ConicForm &FormOf(int topic)
{
    // The forms are built on the first call and live until the program ends, so the reference
    // handed to the base class stays valid for every wizard.
    static const ConicForm centerRadius = CenterLengthForm(kRadius, "Radius");
    static const ConicForm centerDiameter = CenterLengthForm(kDiameter, "Diameter");
    // Topics 30 and 31: each point a row, x left of y.
    static const ConicForm centerPoint = {
        {Label(kCenter, 100, 100), Name("x", 1, 100, 150), Name("y", 1, 300, 150),
         Label(kPointOnCircle, 100, 200), Name("x", 2, 100, 250), Name("y", 2, 300, 250)},
        {{150, 150}, {350, 150}, {150, 250}, {350, 250}},
        {Label(kCenter, 100, 0), Name("x", 1, 100, 25), Name("y", 1, 300, 25),
         Label(kPointOnCircle, 100, 75), Name("x", 2, 100, 100), Name("y", 2, 300, 100)},
        {{150, 25}, {350, 25}, {150, 100}, {350, 100}},
        {{"y1", 1}, {"x1", 0}, {"y2", 3}, {"x2", 2}},
        {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}},
        kFirstStepY,
        250};
    // The same four boxes as for a centre and a point, so the name and index pairs are the same;
    // only the labels and the rows differ.
    static const ConicForm endpoints = {
        {Label(kEndpoints, 100, 100), Name("x", 1, 100, 150), Name("y", 1, 300, 150),
         Name("x", 2, 100, 200), Name("y", 2, 300, 200)},
        {{150, 150}, {350, 150}, {150, 200}, {350, 200}},
        {Label(kEndpoints, 100, 0), Name("x", 1, 100, 25), Name("y", 1, 300, 25),
         Name("x", 2, 100, 75), Name("y", 2, 300, 75)},
        {{150, 25}, {350, 25}, {150, 75}, {350, 75}},
        {{"y1", 1}, {"x1", 0}, {"y2", 3}, {"x2", 2}},
        {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}},
        kFirstStepY,
        250};
    // Topics 32 and 33: the equation typed into line 0.
    static const ConicForm typed = {{Label(kEnterEquation, 100, 100)},
                                    {},
                                    {Label(kEnterEquation, 100, 0)},
                                    {},
                                    {},
                                    {},
                                    kEquationLineY,
                                    0};
    // Topic 34: each point a column, x above y.
    static const ConicForm threePoints = ThreePointsForm(
        kPoints, 50, 100, {{"y1", 1}, {"x1", 0}, {"y2", 3}, {"x2", 2}, {"y3", 5}, {"x3", 4}},
        {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}, {"x3", 4}, {"y3", 5}}, kFirstStepY);
    // An unknown topic gets an empty form, so that the function can return a reference in every
    // case.
    static const ConicForm none;
    switch (topic) {
    case WizardCircleCenterRadius:
        return centerRadius;
    case WizardCircleCenterDiameter:
        return centerDiameter;
    case WizardCircleCenterPoint:
        return centerPoint;
    case WizardCircleEndPointsDiameter:
        return endpoints;
    case WizardCircleFindRadius:
    case WizardCircleFindCenter:
        return typed;
    case WizardCircleThreePoints:
        return threePoints;
    default:
        return none;
    }
}

} // namespace

// FormOf is a free function that needs nothing but the topic, so it can run before any member of
// the wizard exists.
WizardCircle::WizardCircle(WizardType topic, Paper *page, Data *problem)
    : WizardConic(page, topic, problem, "WizardCircle", FormOf(topic))
{
    CreateInputs();
    Refresh();
    stage = 0;
}

WizardCircle::WizardCircle(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardConic(page, topic, problem, "WizardCircle", FormOf(topic))
{
    // The inputs are created before the restore, since until then the box pointers of the topic
    // have nothing to point at.
    CreateInputs();
    if (data) {
        RestoreFromWizardData(data);
        // The constructor takes ownership of data: the caller must not use it afterwards. Null
        // data leaves a fresh form.
        delete data;
    }
    Refresh();
    // Whatever the restore did, the wizard starts at stage 0.
    stage = 0;
}

WizardCircle::~WizardCircle()
{
    // The graph windows are closed while the boxes, whose values MarkGraph reads, still exist.
    graphs.CloseAll();
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    for (InputBox *box : Boxes())
        delete box;
}

bool WizardCircle::TypesEquation() const
{
    return topic == WizardCircleFindRadius || topic == WizardCircleFindCenter;
}

bool WizardCircle::HasBoxesOnly(int topic)
{
    // The range test relies on the order of the topic values: 28 to 31 lie inside it, 32 and 33
    // take a typed equation, and 34 has boxes again and is named by itself.
    return (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter) ||
           topic == WizardCircleThreePoints;
}

// --- The form ----------------------------------------------------------------------

void WizardCircle::CreateInputs()
{
    switch (topic) {
    case WizardCircleCenterRadius:
        CreateRadiusInputs();
        break;
    case WizardCircleCenterDiameter:
        CreateDiameterInputs();
        break;
    case WizardCircleCenterPoint:
    case WizardCircleEndPointsDiameter:
        CreateFourInputBoxes(box1, box2, box3, box4);
        break;
    case WizardCircleThreePoints:
        CreateSixInputBoxes();
        break;
    case WizardCircleFindRadius:
    case WizardCircleFindCenter:
        CreateEquationLine();
        break;
    default:
        break;
    }
    // Placing the inputs comes last, when all of them have been created.
    ResetWidgetPos();
}

void WizardCircle::CreateRadiusInputs()
{
    box1 = NewBox();
    box2 = NewBox();
    radiusBox = NewBox();
}

void WizardCircle::CreateDiameterInputs()
{
    box1 = NewBox();
    box2 = NewBox();
    diameterBox = NewBox();
}

void WizardCircle::CreateSixInputBoxes()
{
    // The boxes go in pairs, x before y: box1 and box2 are point 1, box3 and box4 point 2, box5
    // and box6 point 3. PointsAreCollinear and MarkGraph read them in this order.
    for (InputBox **box : {&box1, &box2, &box3, &box4, &box5, &box6})
        *box = NewBox();
}

void WizardCircle::CreateEquationLine()
{
    GeometryForm::AppendTypedLine(this, kEquationLineY);
    if (page)
        AddToFocusChain(page);
}

QList<InputBox *> WizardCircle::Boxes() const
{
    // The typed topics fall to the default and give an empty list, so loops over the boxes, such
    // as the one in the destructor, do nothing for them.
    switch (topic) {
    case WizardCircleCenterRadius:
        return {box1, box2, radiusBox};
    case WizardCircleCenterDiameter:
        return {box1, box2, diameterBox};
    case WizardCircleCenterPoint:
    case WizardCircleEndPointsDiameter:
        return {box1, box2, box3, box4};
    case WizardCircleThreePoints:
        return {box1, box2, box3, box4, box5, box6};
    default:
        return {};
    }
}

// --- Commands -------------------------------------------------------------------------

void WizardCircle::OkPressed()
{
    // This comes before the tests of the values: a NaN compares false with <= 0 and would pass for
    // a positive radius.
    if (HasBoxesOnly(topic) && !GeometryForm::CheckFinite(this, Boxes()))
        return;
    if (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter) {
        // A last index of 0 or more means that the solution has begun, so the radius or diameter
        // is tested just for the command that creates the first line.
        if (problem->LastIndex() >= 0) {
            NextStep();
        } else if (CheckRadiusOrDiameter()) {
            CreateFirstStep();
            if (page)
                page->UpdateContents();
        }
    } else if (TypesEquation()) {
        Tree_Object *first = problem->FirstLine();
        if (!first || !first->root)
            return;
        if (problem->LastIndex() == 0) {
            // An empty or unfinished line says nothing; Tidy has told what is missing.
            if (!Node_Object::IsComplete(first->root) || !first->Tidy(first->root))
                return;
            if (!CheckCircleEquation(first->root)) {
                // A refused equation can be edited again, so that the user can correct it in
                // place.
                if (page)
                    page->SetEditable(true);
                return;
            }
        }
        NextStep();
    } else if (topic == WizardCircleThreePoints) {
        // Unlike the radius test, this one runs on every command, also in the middle of a
        // solution.
        if (PointsAreCollinear()) {
            GeometryForm::Refuse(this, kPointsOnOneLine);
            return;
        }
        // CreateFirstStep serves twice here: with no line (last index -1) it builds the general
        // system, and with that line alone (last index 0) the first step tree. From then on
        // ThreePointStep goes on.
        if (problem->LastIndex() < 1) {
            CreateFirstStep();
            if (page)
                page->UpdateContents();
        } else {
            ThreePointStep();
        }
    }
}

bool WizardCircle::CheckRadiusOrDiameter()
{
    switch (topic) {
    case WizardCircleCenterRadius:
        // Zero is refused as well as a negative number, and the box at fault is passed along with
        // the message.
        if (GeometryForm::Value(radiusBox) <= 0)
            return GeometryForm::Refuse(this, kRadiusNotPositive, radiusBox);
        return true;
    case WizardCircleCenterDiameter:
        if (GeometryForm::Value(diameterBox) <= 0)
            return GeometryForm::Refuse(this, kDiameterNotPositive, diameterBox);
        return true;
    case WizardCircleCenterPoint:
    case WizardCircleEndPointsDiameter:
        // A point on the circle at its centre, or a diameter of equal
        // endpoints, leaves a circle of radius 0.
        if (GeometryForm::SameNumber(GeometryForm::Value(box1), GeometryForm::Value(box3)) &&
            GeometryForm::SameNumber(GeometryForm::Value(box2), GeometryForm::Value(box4)))
            return GeometryForm::Refuse(this, kRadiusNotPositive, box3);
        return true;
    default:
        return true;
    }
}

bool WizardCircle::PointsAreCollinear()
{
    const double x1 = GeometryForm::Value(box1), y1 = GeometryForm::Value(box2);
    const double x2 = GeometryForm::Value(box3), y2 = GeometryForm::Value(box4);
    const double x3 = GeometryForm::Value(box5), y3 = GeometryForm::Value(box6);
    // Equal slopes of the segments 1-2 and 2-3, multiplied out so that vertical segments need no
    // division. (0,0), (1,1), (2,2) give 1 and 1, on one line; (0,0), (1,0), (0,1) give 1 and 0,
    // not on one. Two equal points also give equal products, and when both are 0 the <= below
    // still holds, so they are refused too.
    const double first = (x2 - x1) * (y3 - y2);
    const double second = (y2 - y1) * (x3 - x2);
    // The two products are equal for points on one line; typed decimals
    // such as 0.1 and 0.3 are not exact in binary, so they are compared
    // relative to their size.
    return std::fabs(first - second) <= 1e-9 * (std::fabs(first) + std::fabs(second));
}

bool WizardCircle::CheckCircleEquation(Node_Object *expression)
{
    // An equation in other letters is told so before its form is looked at.
    if (HasOtherVariable(QStringLiteral("xy"), expression) &&
        HasOtherVariable(QStringLiteral("XY"), expression))
        return GeometryForm::Refuse(this, kOnlyXAndY);
    // The graphing rewrites the tree it works on, so it gets a clone and the typed line stays as
    // the user wrote it.
    Tree_Object scratch(0, 0, nullptr, nullptr, expression->CloneSubtree());
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    // The trial run is there for its result alone, so no explanations are wanted.
    context.explain = false;
    BusyGuard busy(*problem, true);
    GraphToTheEnd(context, scratch);
    bool circle = false;
    // Two squares whose sum is a number of no positive value: the form of a
    // circle whose radius is 0 (a point) or no number (nothing at all).
    bool squares = false;
    double h = 0, k = 0, square = 0;
    {
        VariableScope scope(&context);
        int kind = 0;
        Node_Object *root = scratch.root;
        // A circle is classified as an ellipse; what tells it from other ellipses is that both
        // terms on the left are shifted squares, the horizontal variable first and the vertical
        // one second.
        circle = root && ClassifyGraphKind(scope, root, kind) && kind == GraphKind::Ellipse &&
                 root->Category() == NodeCategory::Relation && root->firstChild &&
                 root->firstChild->type == NodeType::Plus &&
                 IsShiftedSquare(scope, scope.horizontal, root->firstChild->firstChild) &&
                 IsShiftedSquare(scope, scope.vertical, root->firstChild->lastChild);
        // This test does not ask for a known kind of curve, because x^2 + y^2 = 0 or x^2 + y^2 =
        // -4 has no curve to classify. It looks at the shape alone: a sum of two terms equal to a
        // number.
        squares = root && root->type == NodeType::Equal && root->childCount == 2 &&
                  root->firstChild->type == NodeType::Plus && root->firstChild->childCount == 2 &&
                  IsNumericTree(root->lastChild, true);
        if (squares) {
            // The graphing names the variables only of a curve it knows.
            const QString across =
                scope.horizontal.isEmpty() ? QStringLiteral("x") : scope.horizontal;
            const QString up = scope.vertical.isEmpty() ? QStringLiteral("y") : scope.vertical;
            Node_Object *first = root->firstChild->firstChild;
            Node_Object *second = root->firstChild->lastChild;
            // The second pair tries capital letters, since the names filled in above are small
            // ones while an equation in X and Y is accepted too.
            squares =
                (IsShiftedSquare(scope, across, first) && IsShiftedSquare(scope, up, second)) ||
                (IsShiftedSquare(scope, across.toUpper(), first) &&
                 IsShiftedSquare(scope, up.toUpper(), second));
        }
        if (squares) {
            square = root->lastChild->EvaluateSigned(QString(), 0.0);
            // A positive number on the right is left to the circle test, and a value that is
            // infinite or not a number says nothing about a point.
            squares = std::isfinite(square) && square <= 0;
        }
        if (squares) {
            // The two coordinate nodes belong to this function: their values are read and the
            // nodes deleted before the block ends.
            Node_Object *across = CenterCoordinate(root->firstChild->firstChild, &scratch);
            Node_Object *up = CenterCoordinate(root->firstChild->lastChild, &scratch);
            h = across->EvaluateSigned(QString(), 0.0);
            k = up->EvaluateSigned(QString(), 0.0);
            Node_Object::DeleteSubtree(across);
            Node_Object::DeleteSubtree(up);
        }
    }
    // The guard would otherwise last until the function returns; the busy state ends here, before
    // any message is shown.
    busy.Restore();
    // Messages left by the trial graphing are dropped, so that they do not mix with the verdict
    // given below.
    problem->ClearMessage();
    if (squares) {
        // The inputs are unlocked even when there is no page, or a busy one, to show the message.
        inputsEditable = true;
        if (page && !page->IsBusy()) {
            const auto number = [](double value) {
                // Minus zero compares equal to 0 and is replaced by plain 0, so a centre at the
                // origin reads (0, 0) and not (-0, 0). Other values get up to six significant
                // digits: 1/3 becomes 0.333333.
                return QString::number(value == 0 ? 0.0 : value, 'g', 6);
            };
            page->ShowMessage(
                square == 0
                    ? tr("This equation is not the equation of a circle:\nonly the point (%1, %2) "
                         "satisfies it, since its radius would be 0.",
                         "NOTE: %1 and %2 are the coordinates of the point.")
                          .arg(number(h), number(k))
                    : tr("This equation is not the equation of a circle:\nno point satisfies it, "
                         "since a sum of two squares can not be equal to %1.",
                         "NOTE: %1 is the negative number the squares would add up to.")
                          .arg(number(square)));
        }
        return false;
    }
    if (!circle)
        return GeometryForm::Refuse(this, kEnterCircleEquation);
    return true;
}

void WizardCircle::CreateFirstStep()
{
    if (!page)
        return;
    auto *line = new Tree_Object(page->leftMargin, NextLineY(), page->style, page, nullptr);
    // The check of the last index tells the two calls for three points apart: the general system
    // is built just while the problem has no line.
    if (topic == WizardCircleThreePoints && problem->LastIndex() < 0)
        BuildGeneralSystem(line);
    else
        BuildFirstStepTree(line);
    AttachExplanation(line);
    // Raises the level to at least 5 and keeps a higher one: 3 becomes 5, 7 stays 7.
    line->stepLevel = std::max(line->stepLevel, 5);
    GeometryForm::AppendFirstLine(this, line);
}

void WizardCircle::NextStep()
{
    const RunStepsEnd end = RunStepsToEnd(this, false);
    // Any other result means that the run did something for this command; just an unchanged
    // solution goes on to the graph.
    if (end != RunStepsEnd::Unchanged)
        return;
    // The solution is complete: each further command opens a graph window.
    problem->LeaveCheck();
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    Graph(&context, problem->LastIndex());
}

// --- The graph windows ------------------------------------------------------------------

void WizardCircle::Graph(StepContext *, int lineIndex)
{
    // The index is tested against both ends because the lines are indexed directly below, without
    // a check of their own.
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    Tree_Object *line = problem->lines[static_cast<size_t>(lineIndex)].get();
    Node_Object *expression = line->root;
    // Owns the graphed copy. It is declared outside the branch because expression points into it
    // and must stay valid until OpenGraph has returned.
    std::unique_ptr<Tree_Object> graphed;
    if (TypesEquation()) {
        // The typed equation, carried through the whole graphing process.
        graphed = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr,
                                                problem->FirstLine()->root->CloneSubtree());
        StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
        {
            // The inner block ends the busy state before the message is cleared and the window
            // opened.
            BusyGuard busy(*problem, true);
            GraphToTheEnd(context, *graphed);
        }
        problem->ClearMessage();
        // The root is read after the graphing, which may have put another node in its place.
        expression = graphed->root;
    }
    SetGraphVariables();
    OpenGraph(expression);
}

void WizardCircle::MarkGraph(GraphData *window)
{
    using GeometryForm::Value;
    // The marks come from the current values of the boxes, not from the solution lines; the centre
    // of a typed circle is the exception and is read from the last line.
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
        // The centre is the one point these two topics know, so the length is not marked.
        window->ShowWithPoint(Value(box1), Value(box2));
        break;
    case WizardCircleCenterPoint:
        window->ShowWithTwoPoints(Value(box1), Value(box2), Value(box3), Value(box4));
        break;
    case WizardCircleEndPointsDiameter:
        window->ShowDiameter(Value(box1), Value(box2), Value(box3), Value(box4));
        break;
    case WizardCircleFindRadius:
        window->ShowCurves();
        break;
    case WizardCircleFindCenter:
        // A problem without lines passes null for the root.
        window->ShowCircleCenter(problem->LastLine() ? problem->LastLine()->root : nullptr);
        break;
    case WizardCircleThreePoints:
        window->ShowWithThreePoints(Value(box1), Value(box2), Value(box3), Value(box4), Value(box5),
                                    Value(box6));
        break;
    default:
        break;
    }
}

void WizardCircle::SetGraphVariables()
{
    // The other topics keep the variable names they have. Here they are set before OpenGraph: name
    // 1 is the vertical variable and name 2 the horizontal one, as VertexFormStep reads them too.
    if (topic != WizardCircleThreePoints)
        return;
    problem->SetSolveFor(QStringLiteral("y"));
    problem->SetVariableName(QStringLiteral("y"), 1);
    problem->SetVariableName(QStringLiteral("x"), 2);
}

// --- Lifecycle ------------------------------------------------------------------------------

bool WizardCircle::ExplanationNeeded()
{
    if (topic == WizardCircleThreePoints)
        return true;
    if (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter)
        return problem->currentIndex == 0;
    return false;
}

void WizardCircle::SetSolved(bool flag)
{
    solved = flag;
    // Setting the flag to true leaves the inputs as they are; only taking it back unlocks them.
    if (!flag)
        inputsEditable = true;
}

void WizardCircle::ClearWorksheet()
{
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    if (TypesEquation()) {
        CreateEquationLine();
        return;
    }
    GeometryForm::ClearBoxes(Boxes());
    stage = 0;
    Refresh();
    // The focus goes to the first box last, after the boxes have been emptied and the form
    // refreshed.
    GeometryForm::FocusBox(this, box1);
}

bool WizardCircle::RestartIfAgreed(int question)
{
    // The result is true when the old solution is gone or there was none in the way, and false
    // when the user declines and everything stays as it was.
    if (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter) {
        if (!Paper::AskYesNo(page, question))
            return false;
        ClearSolution();
        SetSolved(false);
        return true;
    }
    if (TypesEquation()) {
        // The equation alone is no solution yet, so there is nothing to lose and no question is
        // asked.
        if (problem->LastIndex() < 1)
            return true;
        if (!Paper::AskYesNo(page, question))
            return false;
        if (page)
            page->CloseExplanation();
        problem->RemoveLinesFrom(1);
        // The current index may have stood on a removed line, so it goes back to the one that is
        // left.
        problem->SetCurrentIndex(0);
        SetSolved(false);
        return true;
    }
    if (topic == WizardCircleThreePoints) {
        // Without a line there is nothing to restart, and the answer is false without a question.
        if (problem->LastIndex() < 0)
            return false;
        if (!Paper::AskYesNo(page, question))
            return false;
        ClearSolution();
        SetSolved(false);
        // The steps for three points start over together with their lines.
        stage = 0;
        return true;
    }
    return false;
}

void WizardCircle::SolutionDiscardedByInput()
{
    // The lines of the old solution no longer count, so its stage must not carry over into the
    // next one.
    stage = 0;
}
