// The point topics of the line wizard: the first formula built from the boxes, its explanation,
// and the step each later press takes on it.
#include "solve/StepPass.h"
#include "wizard/geometry/WizardLine.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "graph/GraphingStates.h"
#include "graph/VariableScope.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/VariableTerms.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/LineTrees.h"
#include "wizard/geometry/WizardLineExplanation.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace LineTrees;

namespace {

// A pass of the step engine that simplifies; the context handed in may be
// the problem's trial, which graphs.
StepContext SimplifyingPass(const StepContext *context)
{
    StepContext pass(*context);
    pass.graph = false;
    return pass;
}

// The line with the simplified slope shows at every visibility level: it
// is the step the two-point formula is made for.
const int kAlwaysShown = 5;

// The line y − y1 = m(x − x1) is graphed by solving it for y, as a function
// of x typed on a worksheet is: the solver's steps bring y alone to the
// left side, without the road through a right side of 0 and back. Once y
// stands alone, the graphing states go on from the explicit coefficients.
void TakeSolvingRoad(Node_Object *root, const QString &vertical, const QString &horizontal)
{
    auto *relation = dynamic_cast<Equation *>(root);
    if (!relation || relation->type != NodeType::Equal || !relation->firstChild)
        return;
    Node_Object *left = relation->firstChild;
    const bool alone = Node_Object::IsBareLiteral(left) &&
                       static_cast<Literal_Object *>(left)->Text() == vertical &&
                       !HasOtherVariable(horizontal, relation->lastChild);
    if (!alone) {
        relation->graphMark = true;
        return;
    }
    if (relation->graphMark || relation->stage < kExplicitCoefficientsState)
        relation->stage = kExplicitCoefficientsState;
    relation->graphMark = false;
}

} // namespace

// --- First lines ----------------------------------------------------------------------------

void WizardLine::BuildMidpointTree(Tree_Object *line)
{
    Node_Object *xs = Sum(line, {BoxNode(x1Box, line), BoxNode(x2Box, line)});
    Node_Object *ys = Sum(line, {BoxNode(y1Box, line), BoxNode(y2Box, line)});
    SetRoot(line, Point(Fraction(xs, Number(2.0, line), line),
                        Fraction(ys, Number(2.0, line), line), line));
}

Node_Object *WizardLine::BuildDistanceTree(Tree_Object *line, Node_Object *x1, Node_Object *y1,
                                           Node_Object *x2, Node_Object *y2)
{
    // A negative number is written by its size and a minus sign.
    if (y2->type == NodeType::Value && static_cast<Value_Object *>(y2)->value < 0) {
        auto *number = static_cast<Value_Object *>(y2);
        number->value = -number->value;
        number->sign = number->sign == '-' ? '+' : '-';
        number->UpdateText();
    }
    Node_Object *dy = Sum(line, {Guarded(y2), Subtracted(y1)});
    Node_Object *dx = Sum(line, {Guarded(x2), Subtracted(x1)});
    auto *root = new Root_Object(line, false);
    root->indexVisible = true;
    Node_Object *radicand = Sum(line, {Power(Bracket(dy, line), Number(2.0, line), line),
                                       Power(Bracket(dx, line), Number(2.0, line), line)});
    Node_Object::InsertChildAfter(radicand, root, nullptr);
    Node_Object::InsertChildAfter(Number(2.0, line), root, radicand);
    return Equality(Name(QStringLiteral("d"), line), root, line);
}

void WizardLine::BuildSlopeTree(Tree_Object *line)
{
    Node_Object *dy = Sum(line, {Guarded(BoxNode(y2Box, line)), Subtracted(BoxNode(y1Box, line))});
    Node_Object *dx = Sum(line, {Guarded(BoxNode(x2Box, line)), Subtracted(BoxNode(x1Box, line))});
    SetRoot(line, Equality(Name(QStringLiteral("m"), line), Fraction(dy, dx, line), line));
}

void WizardLine::BuildTwoPointTree(Tree_Object *line)
{
    Node_Object *y1 = Subtracted(BoxNode(y1Box, line));
    Node_Object *x1 = Subtracted(BoxNode(x1Box, line));
    Node_Object *dy = Sum(line, {Guarded(BoxNode(y2Box, line)), Copy(y1, line)});
    Node_Object *dx = Sum(line, {Guarded(BoxNode(x2Box, line)), Copy(x1, line)});
    Node_Object *left = Sum(line, {Name(QStringLiteral("y"), line), y1});
    Node_Object *right =
        Product(line, {Fraction(dy, dx, line),
                       Bracket(Sum(line, {Name(QStringLiteral("x"), line), x1}), line)});
    SetRoot(line, Equality(left, right, line));
}

void WizardLine::BuildPointSlopeTree(Tree_Object *line)
{
    Node_Object *left =
        Sum(line, {Name(QStringLiteral("y"), line), Subtracted(BoxNode(y1Box, line))});
    Node_Object *right = Product(
        line,
        {Guarded(BoxNode(slopeBox, line)),
         Bracket(Sum(line, {Name(QStringLiteral("x"), line), Subtracted(BoxNode(x1Box, line))}),
                 line)});
    SetRoot(line, Equality(left, right, line));
}

// --- Explanations of the first lines ------------------------------------------------------------

void WizardLine::AttachFirstExplanation(Tree_Object *line)
{
    if (!line || !line->root)
        return;
    // The values are pictured from fresh nodes of the box texts.
    auto node = [this, line](const InputBox *box) { return BoxNode(box, line); };
    std::vector<Node_Object *> made;
    auto keep = [&made](Node_Object *value) {
        made.push_back(value);
        return value;
    };
    switch (topic) {
    case WizardLineMidpoint:
        AttachLineStep<WizardLineMidpointExplanation>(line)->IntroText(
            keep(node(x1Box)), keep(node(y1Box)), keep(node(x2Box)), keep(node(y2Box)));
        break;
    case WizardLineDistanceTwoPoints: {
        Tree_Object formula(0, 0, line->style, line->host, nullptr);
        Node_Object *general = BuildDistanceTree(
            &formula, Name(QStringLiteral("x1"), &formula, true),
            Name(QStringLiteral("y1"), &formula, true), Name(QStringLiteral("x2"), &formula, true),
            Name(QStringLiteral("y2"), &formula, true));
        SetRoot(&formula, general);
        AttachLineStep<WizardLineDistanceTwoPointsExplanation>(line)->IntroText(
            formula.root, keep(node(x1Box)), keep(node(y1Box)), keep(node(x2Box)),
            keep(node(y2Box)));
        break;
    }
    case WizardLineSlopeTwoPoints:
        AttachLineStep<WizardLineSlopeLineTwoPointsExplanation>(line)->IntroText(
            keep(node(x1Box)), keep(node(y1Box)), keep(node(x2Box)), keep(node(y2Box)));
        break;
    case WizardLineThroughTwoPoints:
        AttachLineStep<WizardLineThroughTwoPointsExplanation>(line)->IntroText(
            keep(node(x1Box)), keep(node(y1Box)), keep(node(x2Box)), keep(node(y2Box)));
        break;
    case WizardLinePointSlope:
        AttachLineStep<WizardLinePointSlopeExplanation>(line)->IntroText(
            keep(node(slopeBox)), keep(node(x1Box)), keep(node(y1Box)));
        break;
    default:
        break;
    }
    for (Node_Object *value : made)
        Node_Object::DeleteSubtree(value);
}

void WizardLine::ExplainVerticalTwoPoints(Tree_Object *line)
{
    if (line && line->root)
        AttachLineStep<WizardLineThroughTwoPointsExplanation>(line)->VerticalText();
}

// --- Later steps ------------------------------------------------------------------------------

void WizardLine::MidpointStep(Tree_Object *line, StepContext *context)
{
    // (a, b): a pass on a, then one on b.
    Node_Object *bracket = line->root;
    Node_Object *pair = bracket ? bracket->firstChild : nullptr;
    if (!pair || pair->type != NodeType::Multiply || pair->childCount != 3)
        return;
    StepContext pass = SimplifyingPass(context);
    pass.RunOnSubtree(pair->firstChild);
    const bool first = pass.changed;
    pass.RunOnSubtree(pair->lastChild);
    context->changed = first || pass.changed;
}

void WizardLine::SlopeStep(Tree_Object *line, StepContext *context)
{
    Node_Object *root = line->root;
    if (!root || root->Category() != NodeCategory::Relation || !root->lastChild)
        return;
    StepContext pass = SimplifyingPass(context);
    // A pass may report a change it did not make (a zero denominator it
    // refuses): the trees tell.
    Node_Object *before = root->lastChild->CloneSubtree();
    Node_Object *right = pass.RunOnSubtree(root->lastChild);
    const bool changed = !EqualTrees(before, right);
    Node_Object::DeleteSubtree(before);
    context->changed = changed;
    if (changed || !context->explain || !right || right->type != NodeType::Dive ||
        !IsZero(right->lastChild))
        return;
    // m = a/0: the line through the points is vertical.
    Node_Object *infinity = Number(std::numeric_limits<double>::infinity(), line);
    line->ReplaceNode(right, infinity, false);
    line->ReleaseSubtree(right, infinity);
    infinity->sign = '+';
    AttachLineStep<WizardLineFindSlopeExplanation>(line)->VerticalNoSlopeText();
    context->changed = true;
}

void WizardLine::TwoPointLineStep(Tree_Object *line, StepContext *context)
{
    if (phase != 0) {
        SolveForY(line, context);
        return;
    }
    // The slope's numbers first, all at once.
    Node_Object *root = line->root;
    Node_Object *right = root ? root->lastChild : nullptr;
    Node_Object *slope = right && right->type == NodeType::Multiply ? right->firstChild : nullptr;
    StepContext pass = SimplifyingPass(context);
    const bool explain = pass.SuspendExplain();
    bool any = false;
    StepContext::RepeatPasses(
        *pass.problem,
        [&]() {
            slope = pass.RunOnSubtree(slope);
            any = any || pass.changed;
            return slope && pass.changed;
        },
        [&]() -> const Node_Object * { return root; });
    pass.ResumeExplain(explain);
    context->changed = any;
    if (slope && context->explain)
        AttachLineStep<WizardLineThroughTwoPointsExplanation>(line, slope)->SimplifyTermsText();
    // The slope as one number is the first step the user sees.
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    phase = 2;
}

void WizardLine::SolveForY(Tree_Object *line, StepContext *context)
{
    VariableScope scope(context);
    const bool capitals = HasOtherVariable(QStringLiteral("xy"), line->root);
    const QString vertical = capitals ? QStringLiteral("Y") : QStringLiteral("y");
    const QString horizontal = capitals ? QStringLiteral("X") : QStringLiteral("x");
    problem->SetVariableName(vertical, 1);
    problem->SetVariableName(horizontal, 2);
    problem->SetSolveFor(vertical);
    if (topic == WizardLineThroughTwoPoints || topic == WizardLinePointSlope)
        TakeSolvingRoad(line->root, vertical, horizontal);
    context->changed = false;
    StepContext pass(problem, true, context->numeric, context->stepPass);
    pass.explain = context->explain;
    line->root = RunStepPass(pass, line->root);
    context->changed = pass.changed;
    problem->SetSolveFor(QString());
}
