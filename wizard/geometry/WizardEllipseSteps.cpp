// The ellipse wizard's solution lines: the first line of each topic built from the inputs, and the
// stages of the foci topic before the graphing passes.
#include "solve/StepPass.h"
#include "wizard/geometry/WizardEllipse.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ConicTrees;

namespace {

// Shown at every visibility level but None.
const int kBuiltLevel = 4;

// Each call parses the text of the box anew, so the caller gets a node of its own that a builder
// may take over or discard.
Node_Object *Input(const InputBox *box, Tree_Object *line)
{
    return WizardObject::StringToNode(box ? box->text() : QString(), line);
}

// Null counts as 0. The node is not taken over, so the builders below read its value first and
// discard it afterwards.
double ValueOf(Node_Object *node)
{
    return node ? node->EvaluateSigned(QStringLiteral("x"), 0) : 0.0;
}

void RaiseLevel(Tree_Object *line)
{
    // The level can go up but never down, so calling this more than once on a line does no harm.
    line->stepLevel = std::max(line->stepLevel, kBuiltLevel);
}

// A node that stood in no line yet goes.
void Discard(Node_Object *node)
{
    if (node)
        Node_Object::DeleteSubtree(node);
}

// A tree of numbers alone.
bool IsNumbersOnly(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Value)
        return true;
    // A letter, or any other leaf that is not a value, rules the tree out. So 3^2 passes, while
    // a^2 fails at its base.
    if (node->type == NodeType::Literal || !node->firstChild)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (!IsNumbersOnly(child))
            return false;
    return true;
}

// One pass of local on part alone; whether it changed part.
bool PartPass(StepContext &local, Node_Object *part)
{
    // Done flags and the changed flag are reset first, so the answer speaks for this part and this
    // pass alone. A caller with several parts has to gather the answers itself.
    ClearDoneFlags(part);
    local.changed = false;
    local.RunOnSubtree(part);
    return local.changed;
}

// The numbers of a standard equation still to work out, a term at a time:
// (x − 1)^2/3^2 + (y − (−2))^2/5^2 = 1 reads (x − 1)^2/9 + (y + 2)^2/25 = 1
// after one pass on each denominator of numbers and on each bracketed
// base whose shift is a number. The graphing passes would take such a line
// back to its general form and complete its squares again.
bool StandardFormNumbersPass(Tree_Object *line, StepContext &local)
{
    // Anything but a sum on the left of an equation is refused here, and the caller goes on to the
    // graphing pass.
    Node_Object *left = line->root ? line->root->firstChild : nullptr;
    if (!left || line->root->type != NodeType::Equal || left->type != NodeType::Plus)
        return false;
    // Parts are collected first and worked on after the walk, so a pass cannot disturb the sibling
    // links being followed. It also means that an unsuitable later term ends the method before
    // anything was changed.
    std::vector<Node_Object *> parts;
    for (Node_Object *term = left->firstChild; term; term = term->next) {
        if (term->type != NodeType::Dive || term->childCount != 2)
            return false;
        Node_Object *square = term->firstChild;
        Node_Object *denominator = term->lastChild;
        // A denominator that is already a single value needs no work; 3^2 is collected, 9 is not.
        // Once nothing is left to collect the method returns false, which lets the graphing passes
        // begin.
        if (denominator->type != NodeType::Value && IsNumbersOnly(denominator))
            parts.push_back(denominator);
        Node_Object *base = square->type == NodeType::Power ? square->firstChild : nullptr;
        Node_Object *shifted =
            base && base->type == NodeType::Parenthesis ? base->firstChild : nullptr;
        // The shift must itself stand in brackets, as in y - (-2). A plain shift such as x - 1 is
        // finished and is left alone.
        if (shifted && shifted->type == NodeType::Plus && shifted->childCount == 2 &&
            shifted->lastChild->type == NodeType::Parenthesis &&
            IsNumbersOnly(shifted->lastChild->firstChild))
            parts.push_back(shifted);
    }
    bool changed = false;
    // PartPass stands before the || on purpose: with the operands swapped, the first change would
    // short-circuit the rest and leave the later parts undone.
    for (Node_Object *part : parts)
        changed = PartPass(local, part) || changed;
    return changed;
}

} // namespace

// --- First lines ------------------------------------------------------------------------------

void WizardEllipse::BuildFirstStepTree(Tree_Object *line)
{
    switch (topic) {
    case WizardEllipseFociPoint:
        // The equation is built before its explanation in each topic, since an explanation
        // attaches to the root of the line.
        BuildFociPointEquation(Input(box1, line), Input(box2, line), Input(box3, line),
                               Input(box4, line), Input(box5, line), Input(box6, line), line);
        ExplainFociPointFormula(line);
        break;
    case WizardEllipseEndpointsMajorAxis:
    case WizardEllipseEndpointsMinorAxis:
        // One builder serves both endpoint topics: it places the half-axes by the direction of the
        // given axis and need not know which is the longer. The explanation does depend on that,
        // hence the split below.
        BuildEndpointsEquation(Input(box1, line), Input(box2, line), Input(box3, line),
                               Input(box4, line), Input(box5, line), line);
        if (topic == WizardEllipseEndpointsMajorAxis)
            ExplainMajorAxisEndpoints(line);
        else
            ExplainMinorAxisEndpoints(line);
        break;
    case WizardEllipseAxesAndCenter:
        BuildCenterLengthsEquation(Input(box1, line), Input(box2, line), Input(box3, line),
                                   Input(box4, line), line);
        // With an option outside 0 to 3 the builder leaves the line without an expression, and
        // there is nothing to explain.
        if (line->root)
            ExplainAxesLengthsCenter(line);
        break;
    default:
        break;
    }
}

Node_Object *WizardEllipse::BuildDistanceRoot(Node_Object *p1, Node_Object *p2, Node_Object *q1,
                                              Node_Object *q2, Tree_Object *line)
{
    RaiseLevel(line);
    // For 1, 4 and 2, 6 in parameter order this builds √((4 - 1)^2 + (6 - 2)^2), which is 5. The
    // tree is returned and not set on the line, so the caller can combine two of them.
    return SquareRoot(Sum(line, {Square(Bracket(Sum(line, {p2, Subtracted(p1)}))),
                                 Square(Bracket(Sum(line, {q2, Subtracted(q1)})))}));
}

void WizardEllipse::BuildStandardEquation(Node_Object *x0, Node_Object *y0, Node_Object *a,
                                          Node_Object *b, Tree_Object *line, bool numeric)
{
    // A null centre also gives the bare square of the letter. A zero centre is dropped only when
    // numeric; otherwise its bracket stays. An unused centre node is discarded because the builder
    // owns it.
    const auto term = [&](const QString &name, Node_Object *centre) {
        if (centre && (!numeric || ValueOf(centre) != 0.0))
            return Square(Bracket(Sum(line, {Letter(name, line), Subtracted(centre)})));
        Discard(centre);
        return Square(Letter(name, line));
    };
    const auto denominator = [&](Node_Object *half) {
        if (!numeric)
            return Square(half);
        // The value is read before the node goes. A half-axis of 3 becomes the single number 9
        // here, whereas the non-numeric form keeps the node and shows 3^2.
        const double value = ValueOf(half);
        Discard(half);
        return SignedNumber(value * value, line);
    };
    Node_Object *xTerm = term(QStringLiteral("x"), x0);
    Node_Object *yTerm = term(QStringLiteral("y"), y0);
    // Parameter a is the half-axis under x and b the one under y, whichever is longer. Callers
    // with a vertical major axis therefore pass the two swapped.
    Node_Object *left =
        Sum(line, {Fraction(xTerm, denominator(a)), Fraction(yTerm, denominator(b))});
    SetExpression(line, Equals(left, Number(QStringLiteral("1"), line)));
    RaiseLevel(line);
}

void WizardEllipse::BuildFociPointEquation(Node_Object *x1, Node_Object *y1, Node_Object *x2,
                                           Node_Object *y2, Node_Object *x3, Node_Object *y3,
                                           Tree_Object *line)
{
    // The point occurs in both roots, and BuildDistanceRoot takes its nodes over, so the copies
    // must exist before the first root is built.
    Node_Object *x3Copy = CopyFor(x3, line);
    Node_Object *y3Copy = CopyFor(y3, line);
    Node_Object *first = BuildDistanceRoot(x1, x3, y1, y3, line);
    Node_Object *second = BuildDistanceRoot(x2, x3Copy, y2, y3Copy, line);
    Node_Object *twoA =
        Product(line, {Number(QStringLiteral("2"), line), Letter(QStringLiteral("a"), line)});
    // Foci (-3, 0) and (3, 0) with the point (5, 0) give the distances 8 and 2, so 8 + 2 = 2a and
    // a = 5. The letter a is what stage 0 of SimplifyStep solves for.
    SetExpression(line, Equals(Sum(line, {first, second}), twoA));
    RaiseLevel(line);
}

void WizardEllipse::BuildEndpointsEquation(Node_Object *x1, Node_Object *y1, Node_Object *x2,
                                           Node_Object *y2, Node_Object *length, Tree_Object *line)
{
    // All coordinates are read up front, because below the nodes are either moved into the
    // equation or discarded.
    const double vx1 = ValueOf(x1), vy1 = ValueOf(y1), vx2 = ValueOf(x2), vy2 = ValueOf(y2);
    const double half = ValueOf(length) / 2;
    Node_Object *x0 = nullptr, *y0 = nullptr, *a = nullptr, *b = nullptr;
    if (vx1 == vx2) {
        // The given axis is vertical.
        x0 = x1;
        Discard(y1);
        // Endpoints (2, -1) and (2, 5) with length 4 give the centre (2, 2), 2 under x from the
        // length and 3 under y from the endpoints: (x - 2)^2/4 + (y - 2)^2/9 = 1.
        y0 = SignedNumber((vy1 + vy2) / 2, line);
        a = SignedNumber(half, line);
        b = SignedNumber(std::fabs(vy1 - vy2) / 2, line);
    } else {
        // Here the endpoints supply the half-axis under x. With (1, 2), (7, 2) and length 4 the
        // centre is (4, 2), and the denominators are 9 and 4.
        x0 = SignedNumber((vx1 + vx2) / 2, line);
        y0 = y1;
        Discard(x1);
        a = SignedNumber(std::fabs(vx1 - vx2) / 2, line);
        b = SignedNumber(half, line);
    }
    Discard(x2);
    Discard(y2);
    Discard(length);
    BuildStandardEquation(x0, y0, a, b, line, true);
}

void WizardEllipse::BuildCenterLengthsEquation(Node_Object *x0, Node_Object *y0,
                                               Node_Object *majorAxis, Node_Object *minorAxis,
                                               Tree_Object *line)
{
    // Half-lengths are taken before the length nodes are discarded. In this method a is the major
    // half-axis and b the minor one, whatever their place in the equation.
    Node_Object *a = SignedNumber(ValueOf(majorAxis) / 2, line);
    Node_Object *b = SignedNumber(ValueOf(minorAxis) / 2, line);
    Discard(majorAxis);
    Discard(minorAxis);
    switch (option) {
    case 0:
    case 3: // major axis parallel to the x-axis
        BuildStandardEquation(x0, y0, a, b, line, true);
        break;
    case 1:
    case 2: // major axis parallel to the y-axis
        // The minor half-axis goes under x. The equation is not numeric here, so squares such as
        // 3^2 and 5^2 stay visible until StandardFormNumbersPass works them out at a later
        // command.
        BuildStandardEquation(x0, y0, b, a, line, false);
        break;
    default:
        // No equation is made, so the four nodes have no owner and are freed; the line keeps its
        // missing root, which BuildFirstStepTree checks.
        Discard(x0);
        Discard(y0);
        Discard(a);
        Discard(b);
        break;
    }
}

void WizardEllipse::BuildAxesRelation(Node_Object *a, Node_Object *b, Node_Object *c,
                                      Tree_Object *line)
{
    // The nodes are taken over and the old expression of the line is replaced, so a must not still
    // be part of that expression. SimplifyStep passes a copy for this reason.
    SetExpression(line, Equals(Square(a), Sum(line, {Square(b), Square(c)})));
    RaiseLevel(line);
}

bool WizardEllipse::FociHorizontal() const
{
    // Foci with equal x count as vertical, including two that coincide, for which the
    // half-distance is 0.
    return GeometryForm::Value(box1) != GeometryForm::Value(box3);
}

double WizardEllipse::FocalHalfDistance() const
{
    using GeometryForm::Value;
    // One coordinate difference is enough because the foci share the other coordinate: (1, 2) and
    // (7, 2) give |1 - 7|/2 = 3.
    return FociHorizontal() ? std::fabs(Value(box1) - Value(box3)) / 2
                            : std::fabs(Value(box2) - Value(box4)) / 2;
}

void WizardEllipse::BuildFociFinalEquation(Tree_Object *line)
{
    using GeometryForm::Value;
    const double x1 = Value(box1), y1 = Value(box2), x2 = Value(box3), y2 = Value(box4);
    const double x3 = Value(box5), y3 = Value(box6);
    // Both half-axes are computed afresh from the boxes, so the result does not depend on the form
    // of the solved line. Foci (-3, 0) and (3, 0) with the point (5, 0) give a = (8 + 2)/2 = 5, c
    // = 3 and b = √(25 - 9) = 4.
    const double d1 = std::hypot(x1 - x3, y1 - y3);
    const double d2 = std::hypot(x2 - x3, y2 - y3);
    const double a = (d1 + d2) / 2;
    const double c = FocalHalfDistance();
    // For a point on the segment between the foci a equals c, and rounding may push the difference
    // just below 0. The clamp then gives b = 0 instead of a NaN.
    const double b = std::sqrt(std::max(a * a - c * c, 0.0));
    // Vertical foci put b under x and a under y. The shared coordinate is parsed from its box, and
    // the other one is the midpoint.
    if (!FociHorizontal())
        BuildStandardEquation(Input(box1, line), SignedNumber((y1 + y2) / 2, line),
                              SignedNumber(b, line), SignedNumber(a, line), line, true);
    else
        BuildStandardEquation(SignedNumber((x1 + x2) / 2, line), Input(box2, line),
                              SignedNumber(a, line), SignedNumber(b, line), line, true);
    RaiseLevel(line);
}

// --- The next line
// ---------------------------------------------------------------------------------

bool WizardEllipse::RightSidePass(Tree_Object *line, StepContext &local)
{
    Node_Object *root = line->root;
    if (!root || !root->lastChild)
        return false;
    // The solver has just worked on the same problem, so its check state and result tree are
    // cleared before the simplifier runs on the right side.
    problem->LeaveCheck();
    problem->SetResultTree(nullptr, true);
    ClearDoneFlags(root->lastChild);
    local.changed = false;
    local.RunOnSubtree(root->lastChild);
    return local.changed;
}

void WizardEllipse::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    if (!step || !step->root)
        return;
    // The pass runs in a context of its own, and its outcome is copied to the caller's changed
    // flag. A path that returns without setting that flag reports that nothing was done.
    StepContext local(problem, false, context->numeric, context->stepPass);
    local.explain = context->explain;
    context->changed = false;
    if (topic != WizardEllipseFociPoint) {
        if (StandardFormNumbersPass(step, local)) {
            context->changed = true;
            return;
        }
        // Every later line is one step of the graphing process.
        local.graph = true;
        // A pass may put another node at the top, so the returned root has to be stored back.
        step->root = RunStepPass(local, step->root);
        context->changed = local.changed;
        return;
    }
    // The stages move on only in a real pass: the trial pass that decides a
    // line's visibility must leave them where they are.
    const bool real = context->explain;
    // The solver's own check of its answer is no part of this solution.
    WizardSolveOptions solving;
    solving.numeric = context->numeric;
    solving.explain = context->explain;
    solving.solveNotCheck = true;
    // A stage with nothing left to do moves on, and the next round runs its successor within the
    // same command, so the user still gets a new line. Two rounds are enough for this; the limit
    // is just a bound.
    for (int round = 0; round < 5; ++round) {
        switch (stage) {
        case 0: { // solve the focal-distance equation for a
            problem->SetSolveFor(QStringLiteral("a"));
            context->changed = ProblemCommands(*problem).SolveWizardLine(step, solving);
            if (context->changed)
                return;
            const bool numberRight =
                step->root->lastChild && step->root->lastChild->type == NodeType::Value;
            // The solver had nothing more to do, but the right side is not yet a single number, so
            // it is simplified by itself and the command ends with that line.
            if (!numberRight && RightSidePass(step, local)) {
                context->changed = true;
                return;
            }
            if (!real)
                return;
            // The break below leaves the switch and not the loop, so the axes relation is built in
            // this same command.
            stage = 1;
            break;
        }
        case 1: { // a^2 = b^2 + c^2 with the values of a and c
            // The solved line reads a = value. Its right side is copied now because
            // BuildAxesRelation replaces the expression, and the plus sign is forced since a
            // half-axis is a length.
            Node_Object *a = CopyFor(step->root->lastChild, step);
            a->sign = '+';
            BuildAxesRelation(a, Letter(QStringLiteral("b"), step),
                              SignedNumber(FocalHalfDistance(), step), step);
            ExplainAxesRelation(step);
            context->changed = true;
            if (real)
                stage = 2;
            return;
        }
        case 2: { // solve the relation for b
            // The result tree left from solving for a is cleared before the solver is pointed at
            // b.
            problem->SetResultTree(nullptr, true);
            problem->SetSolveFor(QStringLiteral("b"));
            context->changed = ProblemCommands(*problem).SolveWizardLine(step, solving);
            const bool numberRight =
                step->root->lastChild && step->root->lastChild->type == NodeType::Value;
            // This command has just produced the value of b, so the stage moves on at once and the
            // next command goes straight to the standard equation.
            if (numberRight && real && context->changed) {
                stage = 3;
                return;
            }
            if (context->changed)
                return;
            if (!numberRight && RightSidePass(step, local)) {
                context->changed = true;
                return;
            }
            if (!real)
                return;
            // Neither the solver nor the right-side pass found work, so the next round builds the
            // standard equation in this command.
            stage = 3;
            break;
        }
        case 3: // the standard equation from the foci and a, b
            BuildFociFinalEquation(step);
            // The explanation comes after the new equation because it attaches to the root of the
            // line.
            ExplainFociCenter(step);
            context->changed = true;
            if (real)
                stage = 4;
            return;
        default: // graphing passes
            problem->LeaveCheck();
            problem->SetResultTree(nullptr, true);
            local.graph = true;
            // The earlier stages solved for a and b; the graphing passes work on an equation in x
            // and y, so both names are set again before each pass.
            problem->SetVariableName(QStringLiteral("y"), 1);
            problem->SetVariableName(QStringLiteral("x"), 2);
            step->root = RunStepPass(local, step->root);
            context->changed = local.changed;
            return;
        }
    }
}
