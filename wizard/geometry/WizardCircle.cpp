// The circle wizard: its form, the tests of its inputs, the flow of its Simplify commands and its
// graph windows.
#include "wizard/geometry/WizardCircle.h"
#include "solve/StepPass.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/GraphKind.h"
#include "graph/GraphTerms.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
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

// Catalogue messages of this wizard.
const int kEquationNotInXAndY = 127;
const int kRadiusNotPositive = 134;
const int kEnterCircleEquation = 135;
const int kDiameterNotPositive = 249;
const int kPointsOnOneLine = 261;

// Where the typed equation of topics 32 and 33 and the first solution line stand.
const int kEquationLineY = 200;
const int kFirstStepY = 350;
const int kStepSpacing = 100;

// Two values are the same number, up to the rounding of their texts.
bool SameNumber(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace

WizardCircle::WizardCircle(WizardType topic, Paper *page, Data *problem)
    : WizardConic(page, topic, problem)
{
    CreateInputs();
    Refresh();
    stage = 0;
}

WizardCircle::WizardCircle(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardConic(page, topic, problem)
{
    CreateInputs();
    if (data) {
        RestoreFromWizardData(data);
        delete data;
    }
    Refresh();
    stage = 0;
}

WizardCircle::~WizardCircle()
{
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

void WizardCircle::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
        DrawIndexedName(tr("Center"), 0, painter, QPoint(100, 100));
        DrawIndexedName(x, 1, painter, QPoint(100, 150));
        DrawIndexedName(y, 1, painter, QPoint(300, 150));
        DrawIndexedName(topic == WizardCircleCenterRadius ? tr("Radius") : tr("Diameter"), 0,
                        painter, QPoint(100, 200));
        break;
    case WizardCircleCenterPoint:
        DrawIndexedName(tr("Center"), 0, painter, QPoint(100, 100));
        DrawIndexedName(x, 1, painter, QPoint(100, 150));
        DrawIndexedName(y, 1, painter, QPoint(300, 150));
        DrawIndexedName(tr("Point on the circle"), 0, painter, QPoint(100, 200));
        DrawIndexedName(x, 2, painter, QPoint(100, 250));
        DrawIndexedName(y, 2, painter, QPoint(300, 250));
        break;
    case WizardCircleEndPointsDiameter:
        DrawIndexedName(tr("Endpoints of a diameter"), 0, painter, QPoint(100, 100));
        DrawIndexedName(x, 1, painter, QPoint(100, 150));
        DrawIndexedName(y, 1, painter, QPoint(300, 150));
        DrawIndexedName(x, 2, painter, QPoint(100, 200));
        DrawIndexedName(y, 2, painter, QPoint(300, 200));
        break;
    case WizardCircleFindRadius:
    case WizardCircleFindCenter:
        DrawIndexedName(tr("Enter the equation of a circle",
                           "NOTE: 'Enter' is in imperative mood, and should be translated "
                           "accordingly."),
                        0, painter, QPoint(100, 100));
        break;
    case WizardCircleThreePoints:
        DrawIndexedName(tr("Point 1"), 0, painter, QPoint(100, 100));
        DrawIndexedName(tr("Point 2"), 0, painter, QPoint(300, 100));
        DrawIndexedName(tr("Point 3"), 0, painter, QPoint(500, 100));
        for (int i = 1; i <= 3; ++i) {
            DrawIndexedName(x, i, painter, QPoint(100 + 200 * (i - 1), 150));
            DrawIndexedName(y, i, painter, QPoint(100 + 200 * (i - 1), 200));
        }
        break;
    default:
        break;
    }
    painter->restore();
}

void WizardCircle::ResetWidgetPos()
{
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 350, 150);
        GeometryForm::PlaceBox(this, topic == WizardCircleCenterRadius ? radiusBox : diameterBox,
                               150, 250);
        break;
    case WizardCircleCenterPoint:
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 350, 150);
        GeometryForm::PlaceBox(this, box3, 150, 250);
        GeometryForm::PlaceBox(this, box4, 350, 250);
        break;
    case WizardCircleEndPointsDiameter:
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 350, 150);
        GeometryForm::PlaceBox(this, box3, 150, 200);
        GeometryForm::PlaceBox(this, box4, 350, 200);
        break;
    case WizardCircleThreePoints:
        // Each point is a column: x above y.
        GeometryForm::PlaceBox(this, box1, 150, 150);
        GeometryForm::PlaceBox(this, box2, 150, 200);
        GeometryForm::PlaceBox(this, box3, 350, 150);
        GeometryForm::PlaceBox(this, box4, 350, 200);
        GeometryForm::PlaceBox(this, box5, 550, 150);
        GeometryForm::PlaceBox(this, box6, 550, 200);
        break;
    default:
        break;
    }
    GeometryForm::FocusBox(this, box1);
}

void WizardCircle::Refresh()
{
    GeometryForm::UpdateSolveActions(this, TypesEquation() || GeometryForm::AllFilled(Boxes()));
}

// --- Commands -------------------------------------------------------------------------

void WizardCircle::OkPressed()
{
    if (HasBoxesOnly(topic) && !GeometryForm::CheckFinite(this, Boxes()))
        return;
    if (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter) {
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
                if (page)
                    page->SetEditable(true);
                return;
            }
        }
        NextStep();
    } else if (topic == WizardCircleThreePoints) {
        if (PointsAreCollinear()) {
            GeometryForm::Refuse(this, kPointsOnOneLine);
            return;
        }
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
        if (SameNumber(GeometryForm::Value(box1), GeometryForm::Value(box3)) &&
            SameNumber(GeometryForm::Value(box2), GeometryForm::Value(box4)))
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
        return GeometryForm::Refuse(this, kEquationNotInXAndY);
    Tree_Object scratch(0, 0, nullptr, nullptr, expression->CloneSubtree());
    StepContext context(problem, true, problem->realArithmetic, &RunStepPass);
    context.explain = false;
    const bool wasBusy = problem->IsPaperBusy();
    problem->SetPaperBusy(true);
    StepContext::RepeatPasses(
        *problem,
        [&]() {
            context.changed = false;
            scratch.root = RunStepPass(context, scratch.root);
            return context.changed;
        },
        [&]() -> const Node_Object * { return scratch.root; });
    bool circle = false;
    {
        VariableScope scope(&context);
        int kind = 0;
        Node_Object *root = scratch.root;
        circle = root && ClassifyGraphKind(scope, root, kind) && kind == GraphKind::Ellipse &&
                 root->Category() == NodeCategory::Relation && root->firstChild &&
                 root->firstChild->type == NodeType::Plus &&
                 IsShiftedSquare(scope, scope.horizontal, root->firstChild->firstChild) &&
                 IsShiftedSquare(scope, scope.vertical, root->firstChild->lastChild);
    }
    problem->SetPaperBusy(wasBusy);
    problem->ClearMessage();
    if (!circle)
        return GeometryForm::Refuse(this, kEnterCircleEquation);
    return true;
}

void WizardCircle::CreateFirstStep()
{
    if (!page)
        return;
    int y = kFirstStepY;
    if (Tree_Object *last = problem->LastLine())
        y = last->originY + last->size.descent + kStepSpacing;
    auto *line = new Tree_Object(page->leftMargin, y, page->style, page, nullptr);
    if (topic == WizardCircleThreePoints && problem->LastIndex() < 0)
        BuildGeneralSystem(line);
    else
        BuildFirstStepTree(line);
    AttachExplanation(line);
    line->stepLevel = std::max(line->stepLevel, 5);
    GeometryForm::AppendFirstLine(this, line);
}

void WizardCircle::NextStep()
{
    const RunStepsEnd end = RunStepsToEnd(this, false);
    if (end != RunStepsEnd::Unchanged)
        return;
    // The solution is complete: each further command opens a graph window.
    problem->LeaveCheck();
    StepContext context(problem, false, problem->realArithmetic, &RunStepPass);
    Graph(&context, problem->LastIndex());
}

// --- The graph windows ------------------------------------------------------------------

void WizardCircle::Graph(StepContext *, int lineIndex)
{
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    Tree_Object *line = problem->lines[static_cast<size_t>(lineIndex)].get();
    Node_Object *expression = line->root;
    std::unique_ptr<Tree_Object> graphed;
    if (TypesEquation()) {
        // The typed equation, carried through the whole graphing process.
        graphed = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr,
                                                problem->FirstLine()->root->CloneSubtree());
        StepContext context(problem, true, problem->realArithmetic, &RunStepPass);
        const bool wasBusy = problem->IsPaperBusy();
        problem->SetPaperBusy(true);
        StepContext::RepeatPasses(
            *problem,
            [&]() {
                context.changed = false;
                graphed->root = RunStepPass(context, graphed->root);
                return context.changed;
            },
            [&]() -> const Node_Object * { return graphed->root; });
        problem->SetPaperBusy(wasBusy);
        problem->ClearMessage();
        expression = graphed->root;
    }
    SetGraphVariables();
    OpenGraph(expression);
}

void WizardCircle::MarkGraph(GraphData *window)
{
    using GeometryForm::Value;
    switch (topic) {
    case WizardCircleCenterRadius:
    case WizardCircleCenterDiameter:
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

void WizardCircle::PlaceFirstStep()
{
    PlaceFirstStepAt(this, TypesEquation() ? kEquationLineY : kFirstStepY);
}

void WizardCircle::SetSolved(bool flag)
{
    solved = flag;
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
    GeometryForm::FocusBox(this, box1);
}

bool WizardCircle::RestartIfAgreed(int question)
{
    if (topic >= WizardCircleCenterRadius && topic <= WizardCircleEndPointsDiameter) {
        if (!Paper::AskYesNo(page, question))
            return false;
        ClearSolution();
        SetSolved(false);
        return true;
    }
    if (TypesEquation()) {
        if (problem->LastIndex() < 1)
            return true;
        if (!Paper::AskYesNo(page, question))
            return false;
        if (page)
            page->CloseExplanation();
        problem->RemoveLinesFrom(1);
        problem->SetCurrentIndex(0);
        SetSolved(false);
        return true;
    }
    if (topic == WizardCircleThreePoints) {
        if (problem->LastIndex() < 0)
            return false;
        if (!Paper::AskYesNo(page, question))
            return false;
        ClearSolution();
        SetSolved(false);
        stage = 0;
        return true;
    }
    return false;
}

void WizardCircle::SolutionDiscardedByInput()
{
    stage = 0;
}
