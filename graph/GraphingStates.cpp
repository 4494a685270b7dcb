// The graphing state machine of one relation: its state lives in the relation node, so each call
// resumes where the last one stopped.
#include "graph/GraphingStates.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Gcd.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/ConicGrouping.h"
#include "graph/ConicMoves.h"
#include "graph/ConicStandardForm.h"
#include "graph/ExplicitCoefficients.h"
#include "graph/FunctionGraphs.h"
#include "graph/GraphKind.h"
#include "graph/GraphStep.h"
#include "graph/LineFormSteps.h"
#include "graph/VariableScope.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

namespace {

constexpr int kLineClassified = 8;
constexpr int kConicClassified = 37;
constexpr int kGraphableForm = 43;
constexpr int kTrigonometricPath = 44;
constexpr int kLogarithmicPath = 46;
constexpr int kFunctionClassified = 48;
// Above the last state; a loop that ran this often has passed every state.
constexpr int kStateBound = 64;

bool IsFinalState(int state)
{
    return state == kLineClassified || state == kConicClassified || state == kGraphableForm ||
           state == kFunctionClassified;
}

// A recognised graphable form ends the process; anything else fails.
void ClassifyOrFail(VariableScope &scope, Node_Object *relation, bool &done, bool &failed)
{
    int kind = 0;
    if (ClassifyGraphKind(scope, relation, kind))
        done = true;
    else
        failed = true;
}

// The first fraction of two whole numbers in the subtree that still
// reduces, or null.
Node_Object *ReducibleFraction(Node_Object *node)
{
    if (IsReducibleFraction(node))
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        if (Node_Object *fraction = ReducibleFraction(child))
            return fraction;
    return nullptr;
}

// A function graph recognised as it stands may still hold a decimal that the
// step pass wrote as a fraction over a power of ten (y = 5/10·x^3): the
// fraction is reduced as the line path reduces a coefficient, one step.
void ReduceRecognisedFunction(VariableScope &scope, Node_Object *relation, int kind, bool &changed)
{
    if (kind != GraphKind::GeneralFunction && kind != GraphKind::RationalFunction)
        return;
    Node_Object *fraction = ReducibleFraction(relation->lastChild);
    if (!fraction)
        return;
    const bool coefficient = fraction->parent && fraction->parent->type == NodeType::Multiply &&
                             fraction->parent->firstChild == fraction;
    SimplifyCoefficient(scope, fraction, changed, coefficient);
}

// Every fraction of two whole numbers in the subtree that reduces, written
// in lowest terms (5/10 as 1/2, 4/2 as 2); node follows a replaced top.
void ReduceWholeFractions(Node_Object *&node)
{
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *place = child;
        ReduceWholeFractions(place);
        child = place->next;
    }
    if (!IsReducibleFraction(node))
        return;
    const double top = ValueOf(node->firstChild);
    const double bottom = ValueOf(node->lastChild);
    const double divisor =
        bottom == 1.0 ? 1.0 : Gcd(static_cast<int>(top), static_cast<int>(bottom));
    Tree_Object *line = node->owner;
    auto *numerator = new Value_Object(top / divisor, line);
    numerator->sign = node->firstChild->sign;
    if (bottom / divisor == 1.0) {
        const bool flipped = numerator->sign != node->lastChild->sign;
        numerator->sign = flipped == (node->sign == '-') ? '+' : '-';
        node = ReplaceSubtree(node, numerator);
        return;
    }
    ReplaceSubtree(node->firstChild, numerator);
    auto *denominator = new Value_Object(bottom / divisor, line);
    denominator->sign = node->lastChild->sign;
    ReplaceSubtree(node->lastChild, denominator);
}

// y = 5/10·x + 1, as a decimal slope is written in Integer arithmetic: the
// line's slope form once its fractions are reduced. The fraction is then
// reduced, one step, and the next call recognises the line as it stands,
// instead of moving every term to the left and solving for y again.
void ReduceLineSlope(VariableScope &scope, Node_Object *relation, bool &changed)
{
    Node_Object *fraction = ReducibleFraction(relation->lastChild);
    if (!fraction)
        return;
    Node_Object *copy = relation->CloneSubtree();
    DetachClone(copy, false);
    Tree_Object scratch(0, 0, nullptr, nullptr, copy);
    Node_Object::SetOwnerRecursive(&scratch, copy);
    Node_Object *side = copy->lastChild;
    ReduceWholeFractions(side);
    int kind = 0;
    if (!IsLineKind(scope, copy, kind))
        return;
    const bool coefficient = fraction->parent && fraction->parent->type == NodeType::Multiply &&
                             fraction->parent->firstChild == fraction;
    SimplifyCoefficient(scope, fraction, changed, coefficient);
}

// The step of the relation's state; a state without a step only advances.
void RunState(VariableScope &scope, Node_Object *&relation, bool &changed, bool &failed, bool &done)
{
    switch (relation->stage) {
    case 0: // decimals written as fractions, a line's slope reduced
        relation = DecimalsToFractions(scope.context, relation, changed);
        if (!changed)
            ReduceLineSlope(scope, relation, changed);
        break;
    case 1: // every term moved to the left side
        MoveAllTermsLeftStep(scope, relation, changed);
        break;
    case 2: // the sides simplified, the cancelled moved terms shown as their move
        SimplifyMovedSidesStep(scope, relation, changed);
        break;
    case 4: // the sides simplified
        SolveForHorizontalStep(scope, relation, changed);
        break;
    case 3: // the vertical variable's terms collected; other shapes go on at the conic states
        CollectTermsStep(scope, relation, changed, failed);
        break;
    case 5: // both sides divided by the coefficient (advances by itself after a division)
        DivideByCoefficientStep(scope, relation, changed);
        break;
    case kExplicitCoefficientsState: // (m·x + b)/D split into explicit coefficients
                                     // (advances by itself)
    case 41:
        ExplicitCoefficientsStep(scope, relation, changed);
        break;
    case 7: // the coefficients reduced or evaluated
    case 42:
        SimplifyCoefficientsStep(scope, relation, changed);
        break;
    case kLineClassified: // the sides simplified once more, then the line classified
        SolveForHorizontalStep(scope, relation, changed);
        if (!changed)
            ClassifyOrFail(scope, relation, done, failed);
        break;
    case 20: // the terms ordered by variable and power (may fail, or jump to 36)
        RearrangeTermsStep(scope, relation, changed, failed);
        break;
    case 21: // the terms of each variable grouped (advances by itself)
        GroupTermsStep(scope, relation, changed);
        break;
    case 22: // the leading coefficients factored out of the groups
        FreeSquareTermsStep(scope, relation, changed);
        break;
    case 23:
        SimplifyGroupsStep(scope, relation, changed);
        break;
    case 24:
        CompleteSquareStep(scope, relation, changed);
        break;
    case 25: // the completed groups folded into squares (advances by itself)
        FoldSquaresStep(scope, relation, changed);
        break;
    case 26: // the numbers moved to the right (advances by itself)
        NumbersRightStep(scope, relation, changed);
        break;
    case 27:
    case 29:
        SimplifyBinomialsAndRightSide(scope, relation, changed);
        break;
    case 28: // a parabola's linear term isolated (may jump to 39)
        IsolateLinearTermStep(scope, relation, changed);
        break;
    case 32: // positive squares, then the reciprocal multiplied in (advances by itself)
        MultiplyByReciprocalStep(scope, relation, changed, failed);
        break;
    case 33: // the coefficients' numbers grouped (advances by itself)
        GroupCoefficientsStep(scope, relation, changed);
        break;
    case 34:
        EvaluateCoefficientsStep(scope, relation, changed);
        break;
    case 35:
        ReduceCoefficientsStep(relation, scope, changed);
        break;
    case 36: // the coefficients turned into divisors (may fail; advances by itself)
        DivideByCoefficientsStep(relation, scope, changed, failed);
        break;
    case 40: // a linear left side divided by its coefficient (always advances)
        DivideLinearTermStep(scope, relation, changed);
        break;
    case kConicClassified: // a conic in standard form classified
    case kFunctionClassified:
        ClassifyOrFail(scope, relation, done, failed);
        break;
    case kGraphableForm: // graphable form reached
        done = true;
        break;
    case kTrigonometricPath: // a trigonometric function solved for the vertical variable
        TrigSolveStep(relation, scope, changed, failed);
        break;
    case 45: // the same pass once more
        SolveForVerticalStep(scope, relation, changed);
        break;
    case kLogarithmicPath: // a logarithmic function solved for the other variable
        LogSolveStep(relation, scope, changed, failed);
        break;
    case 47: // the same pass once more
        SolveForOtherStep(scope, relation, changed);
        break;
    default: // a state without a step
        break;
    }
}

} // namespace

RuleOutcome RunGraphingStates(VariableScope &scope, Node_Object *&relation, bool &failed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    const StepChangeScope change(context->changed);
    bool &changed = change.flag;
    failed = false;

    // Entry: a finished relation, a refusal or a recognised form needs no step.
    bool done = false;
    int kind = 0;
    bool recognised = false;
    RuleOutcome outcome;
    if (!IsFinalState(relation->stage))
        outcome = RefuseNonRelation(scope, relation);
    if (IsFinalState(relation->stage) || outcome.Stopped()) {
        done = true;
    } else if (ClassifyGraphKind(scope, relation, kind)) {
        done = true;
        recognised = true;
    } else {
        bool logFailed = false;
        if (IsLogFunctionGraph(scope, relation, logFailed)) {
            relation->stage = kLogarithmicPath;
        } else if (logFailed) {
            return LeaveGraphingWith(context, kGraphLogarithmic);
        }
    }
    failed = false;
    bool trigFailed = false;
    if (IsTrigFunctionGraph(scope, relation, trigFailed)) {
        // A trigonometric function graph always starts its path afresh.
        relation->stage = kTrigonometricPath;
        done = false;
    } else if (trigFailed) {
        return LeaveGraphingWith(context, kGraphTrigonometric);
    } else if (done) {
        if (recognised) {
            ReduceRecognisedFunction(scope, relation, kind, changed);
            if (changed)
                return outcome.Changed(changed);
        }
        relation->done = true;
        return outcome.Changed(changed);
    }

    for (int round = 0; !done && !changed && round < kStateBound; ++round) {
        RunState(scope, relation, changed, failed, done);
        if (failed) {
            if (context->explain && problem->LastIndex() <= 0) {
                outcome = LeaveGraphingWith(context, kGraphTrySolvingFirst);
                problem->SetSolveFor(QString());
            }
            done = true;
        }
        if (changed || done)
            break;
        ++relation->stage;
    }
    relation->done = done;
    return outcome.Changed(changed);
}

RuleOutcome LeaveGraphingWith(StepContext *context, int message)
{
    context->graph = false;
    return RuleOutcome::Stop(message);
}
