// The point-finding steps of the line wizard: the intercepts (topics 6 and 7) and the points of a
// line given one coordinate (topic 15), one substitution or solving pass at a time.
#include "problem/ProblemCommands.h"
#include "wizard/geometry/WizardLine.h"

#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/VariableTerms.h"
#include "solve/TreeSearch.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/LineTrees.h"
#include "wizard/geometry/WizardLineExplanation.h"

#include <algorithm>
#include <cmath>

namespace {

// The substituted line shows from the Low visibility level on.
const int kSubstitutionLevel = 4;

// A null node gives false. A quotient passes only when both its ends are plain values: 3/4 does,
// a/4 does not.
bool IsFractionOfNumbers(const Node_Object *node)
{
    return node && node->type == NodeType::Dive && IsType(node->firstChild, NodeType::Value) &&
           IsType(node->lastChild, NodeType::Value);
}

// Whether a relation of two numeric sides holds.
bool Holds(Node_Object *relation)
{
    // Anything but a relation with exactly two children counts as not holding, so the calls on its
    // sides below always have a node.
    if (!relation || relation->childCount != 2)
        return false;
    const double left = relation->firstChild->EvaluateSigned(QString(), 0.0);
    const double right = relation->lastChild->EvaluateSigned(QString(), 0.0);
    // An infinite side would make the tolerance below infinite too, and an equality with it would
    // then hold. Such a relation is false instead.
    if (!std::isfinite(left) || !std::isfinite(right))
        return false;
    // The tolerance is 1e-9 for sides up to 1 in size and grows with larger ones. For 2000 and
    // 2000.000001 it is about 2e-6, so the two count as equal.
    const double tolerance = 1e-9 * std::max({1.0, std::fabs(left), std::fabs(right)});
    switch (relation->type) {
    case NodeType::Equal:
        return std::fabs(left - right) <= tolerance;
    case NodeType::LessThan:
        // The strict relations demand more than the tolerance and the non-strict ones forgive it.
        // A point on the boundary but for rounding therefore fails < and passes <=.
        return left < right - tolerance;
    case NodeType::GreaterThan:
        return left > right + tolerance;
    case NodeType::LessThanOrEqual:
        return left <= right + tolerance;
    case NodeType::GreaterThanOrEqual:
        return left >= right - tolerance;
    default:
        return false;
    }
}

// What stands for a given coordinate inside the equation: a negative
// value in brackets of its own, so that 2x with x = −1 reads 2·(−1).
// value is taken over.
Node_Object *SubstitutedValue(Node_Object *value, Tree_Object *owner)
{
    return value->sign == '-' ? LineTrees::Bracket(value, owner) : value;
}

} // namespace

// Handles the rows that have both coordinates, which EvaluateStep leaves alone. Each one puts its
// point into the typed equation and adds a step to the last line saying whether the equation holds
// there. Nothing is solved and no line is added.
void WizardLine::ExplainGivenPoints()
{
    const Tree_Object *typed = problem->FirstLine();
    Tree_Object *last = problem->LastLine();
    if (!typed || !typed->root || !last || !last->root)
        return;
    const QString yName = problem->VariableName1();
    const QString xName = problem->VariableName2();
    for (int row = 0; row < xBoxes.size(); ++row) {
        const QString x = RowText(xBoxes, row);
        const QString y = RowText(yBoxes, row);
        if (x.isEmpty() || y.isEmpty())
            continue;
        Node_Object *xValue = TextToNode(x, last);
        Node_Object *yValue = TextToNode(y, last);
        // The equation comes from the typed line but is given to last, the line that carries the
        // step. A second clone takes the values, so that the text can still show the equation with
        // its variables.
        Node_Object *equation = typed->root->CloneSubtree();
        Node_Object::SetOwnerRecursive(last, equation);
        Node_Object *substituted = equation->CloneSubtree();
        Node_Object *xPut = SubstitutedValue(TextToNode(x, last), last);
        Node_Object *yPut = SubstitutedValue(TextToNode(y, last), last);
        SubstituteVariable(substituted, xPut, xName);
        SubstituteVariable(substituted, yPut, yName);
        Node_Object::SetOwnerRecursive(last, substituted);
        auto *step = AttachLineStep<WizardLineEvaluateExplanation>(last);
        // For y = 2x + 1 the point (1, 3) gives 3 = 2·1 + 1, which holds. The point (1, 4) gives 4
        // = 2·1 + 1, and that false relation goes into the text as well.
        if (Holds(substituted))
            step->PointFoundGivenXText(equation, xValue, yValue);
        else
            step->PointNotOnLineText(equation, xValue, yValue, substituted);
        // All six trees belong to this loop pass. Deleting xPut and yPut apart from substituted
        // relies on SubstituteVariable having put in copies of them.
        for (Node_Object *made : {xValue, yValue, xPut, yPut, equation, substituted})
            Node_Object::DeleteSubtree(made);
        explanationReady = true;
        panelPending = true;
    }
}

// The result equals context->changed: true while the solver still altered the line, false once it
// has nothing left to do. Callers take false as the sign to move on to substituting or concluding.
// The solve-for variable stays set to variable after the call.
bool WizardLine::SolvingPass(StepContext *context, Tree_Object *line, const QString &variable)
{
    BusyGuard busy(*problem, true);
    problem->SetSolveFor(variable);
    context->changed = ProblemCommands(*context->problem)
                           .SolveWizardLine(line, WizardSolveOptions::LikeContext(*context));
    return context->changed;
}

// The current row decides the work. With x = 2 and y blank the line is solved for y at 2, with
// only y filled it is solved for x, and with both blank it is solved for y in general. A row with
// both filled does nothing here.
void WizardLine::EvaluateStep(Tree_Object *&line, StepContext *context)
{
    const QString x = RowText(xBoxes, currentRow);
    const QString y = RowText(yBoxes, currentRow);
    if (!x.isEmpty() && y.isEmpty())
        SolveAtGivenX(context, line, x);
    else if (x.isEmpty() && !y.isEmpty())
        SolveAtGivenY(context, line, y);
    else if (x.isEmpty() && y.isEmpty())
        SolveForY(line, context);
}

// Topic 15 substitutes first and then solves, while the intercept topics first isolate the given
// variable. The true passed on says that x is the known coordinate.
void WizardLine::SolveAtGivenX(StepContext *context, Tree_Object *&line, const QString &given)
{
    if (topic == WizardEvaluateLinearEquation)
        EvaluatePointStep(context, line, true, given);
    else
        InterceptStep(context, line, true, given);
}

void WizardLine::SolveAtGivenY(StepContext *context, Tree_Object *&line, const QString &given)
{
    if (topic == WizardEvaluateLinearEquation)
        EvaluatePointStep(context, line, false, given);
    else
        InterceptStep(context, line, false, given);
}

// Puts the given text in place of variable throughout the line and clears the pending flag, so
// that the next EvaluatePointStep goes on to solving.
void WizardLine::SubstituteGiven(Tree_Object *line, const QString &variable, const QString &given)
{
    substitutionPending = false;
    // SubstitutedValue takes over the parsed node, so value is the one tree to delete afterwards,
    // with or without its bracket.
    Node_Object *value = SubstitutedValue(TextToNode(given, line), line);
    SubstituteVariable(line->root, value, variable);
    Node_Object::DeleteSubtree(value);
    Node_Object::SetOwnerRecursive(line, line->root);
    // The level is only ever raised: 2 becomes 4, while 6 stays 6.
    line->stepLevel = std::max(line->stepLevel, kSubstitutionLevel);
}

// Here v is the known variable and u the one sought. One call puts the value in for v, and later
// calls each make one solving pass for u. When a pass changes nothing, the line is judged and the
// point, or the lack of one, is written down.
void WizardLine::EvaluatePointStep(StepContext *context, Tree_Object *&line, bool givenX,
                                   const QString &given)
{
    context->graph = false;
    const QString v = givenX ? problem->VariableName2() : problem->VariableName1();
    const QString u = givenX ? problem->VariableName1() : problem->VariableName2();
    bool conclude = false;
    if (substitutionPending) {
        if (ContainsVariableNamed(line->root, v)) {
            SubstituteGiven(line, v, given);
            if (context->explain)
                AttachEquationExplanation(line);
            context->changed = true;
            return;
        }
        // The line does not contain v, as in y = 3 with x given, so there is nothing to
        // substitute. The flag stays set, and later calls come back here until a pass changes
        // nothing.
        conclude = !SolvingPass(context, line, u);
    } else {
        const bool changed = SolvingPass(context, line, u);
        if (line->root->type == NodeType::Multiply) {
            // The solver's set answer: no value of u solves the substituted
            // line (no such point), or every value does (the line is the axis).
            if (changed) {
                if (context->explain && IsEmptySetAnswer(line->root)) {
                    if (givenX) {
                        ExplainNoYIntercept(line);
                    } else {
                        ExplainNoXIntercept(line);
                        solved = true;
                    }
                } else if (context->explain) {
                    if (givenX)
                        ExplainYAxis(line);
                    else
                        ExplainXAxis(line);
                }
                return;
            }
            conclude = true;
        } else {
            conclude = !changed;
        }
    }
    // If the pass altered the line, context->changed is already true and the judging waits for a
    // later call. Without explanations no conclusion is drawn at all.
    if (!conclude || !context->explain)
        return;
    graphStepIndex = problem->LastIndex();
    Node_Object *left = line->root->firstChild;
    Node_Object *right = line->root->lastChild;
    // The unknown has dropped out. Equal numbers, as in 3 = 3, leave the line as it is, while 0 =
    // 5, from y = 5 with y = 0 given, means that no such point exists.
    if (IsNumber(left) && IsNumber(right)) {
        if (Node_Object::NumericValue(left) == Node_Object::NumericValue(right))
            return;
        BuildNoPointResult(line, u);
        if (givenX) {
            ExplainNoYIntercept(line);
        } else {
            ExplainNoXIntercept(line);
            solved = true;
        }
        context->changed = true;
        return;
    }
    if (!IsLiteral(left) || !right)
        return;
    // A letter on both sides, as in y = a, ends the solution without a result point.
    if (IsLiteral(right)) {
        solved = true;
        return;
    }
    // With x given, any quotient will do for y, even a/2. With y given, x must be a plain value or
    // a quotient of two plain values.
    const bool accepted =
        IsValue(right) || (givenX ? right->type == NodeType::Dive : IsFractionOfNumbers(right));
    if (!accepted)
        return;
    solved = true;
    ConcludePoint(context, line, givenX, given);
}

// Each call does one piece of the work. With 2x + y = 4 and y = 0 given, passes for y lead to y =
// 4 − 2x, one call turns this into 0 = 4 − 2x, and passes for x lead to x = 2. Then the point is
// concluded.
void WizardLine::InterceptStep(StepContext *context, Tree_Object *&line, bool givenX,
                               const QString &given)
{
    context->graph = false;
    const QString v = givenX ? problem->VariableName2() : problem->VariableName1();
    const QString u = givenX ? problem->VariableName1() : problem->VariableName2();
    if (ContainsVariableNamed(line->root, v)) {
        if (SolvingPass(context, line, v))
            return;
        if (ContainsVariableNamed(line->root, u)) {
            SubstituteGiven(line, v, given);
            // The root still carries its marks from being solved for v. They are cleared, and the
            // solve-for variable and the result tree reset, so that solving for u starts afresh on
            // the next call.
            line->root->stage = 0;
            line->root->done = false;
            if (context->explain)
                AttachEquationExplanation(line);
            problem->LeaveCheck();
            problem->SetSolveFor(u);
            problem->SetResultTree(nullptr, true);
            context->changed = true;
            return;
        }
        // v = c: an axis, or parallel to it.
        if (!context->explain)
            return;
        const int lastVisible = problem->LastVisibleIndex();
        if (lastVisible < 0)
            return;
        Tree_Object *shown = problem->lines[static_cast<size_t>(lastVisible)].get();
        Node_Object *constant = line->root->lastChild;
        // With x given, x = 0 is the y-axis itself, while x = 3 runs parallel to it and has no
        // y-intercept. With y given the roles are swapped.
        const bool axis = IsType(constant, NodeType::Value) && IsZero(constant);
        if (axis && givenX)
            ExplainYAxis(shown);
        else if (axis)
            ExplainXAxis(shown);
        else if (givenX)
            ExplainNoYIntercept(shown);
        else
            ExplainNoXIntercept(shown);
        // For the intercept topics Graph reads this flag too, and calls page->Explanation(true)
        // before opening its window.
        substitutionPending = true;
        if (lastVisible == 0)
            explanationReady = true;
        return;
    }
    // A line without either variable is left alone. A pass that altered the line ends the call, so
    // that its result stands as a step of its own.
    if (!ContainsVariableNamed(line->root, u) || SolvingPass(context, line, u))
        return;
    if (!context->explain)
        return;
    // Taken before the result line is built, so it points at the solved equation. UpdateGraph
    // later marks the intercept from that line.
    graphStepIndex = problem->LastIndex();
    ConcludePoint(context, line, givenX, given);
}

// Reached after a solving pass that changed nothing, so context->changed is set to true here to
// make the new result line count as a step. The line is built before its explanation.
void WizardLine::ConcludePoint(StepContext *context, Tree_Object *line, bool givenX,
                               const QString &given)
{
    if (givenX) {
        BuildPointGivenX(line, given);
        ExplainFoundPointGivenX(line);
    } else {
        BuildPointGivenY(line, given);
        ExplainFoundPointGivenY(line);
    }
    context->changed = true;
}
