// The conic states that move terms across: numbers to the right, the right side simplified, a
// parabola's linear term isolated.
#include "graph/ConicMoves.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/ExplicitCoefficients.h"
#include "graph/GraphTerms.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TreeHelpers.h"
#include "solve/MoveNumbersRight.h"

namespace {

// Carries terms of a conic equation from one side to the other and tidies what results. The steps
// rewrite the relation's tree and report through changed, while relation->stage holds the state
// reached. NumbersRightStep and IsolateLinearTermStep share MoveNumbersRight and differ in the
// test that picks the terms to move; both set the stage themselves. SimplifyBinomialsAndRightSide
// leaves the stage alone and runs a separate StepContext on chosen nodes instead.
constexpr int kGraphingStepLevel = 4;
constexpr int kLinearTermAlone = 39;

// The fraction that ends the bracketed base of a squared binomial, or null.
Node_Object *EndingFraction(Node_Object *power)
{
    if (!IsPower(power) || power->childCount != 2)
        return nullptr;
    // Only the last term of the base counts: (x + 3/4)^2 gives 3/4, while (3/4 + x)^2 gives null.
    Node_Object *base = ThroughAnyBracket(power->firstChild);
    Node_Object *last = IsPlus(base) ? base->lastChild : nullptr;
    return IsDive(last) ? last : nullptr;
}

// One pass of a private context on the node where it stands.
bool PassOn(StepContext &pass, Node_Object *node)
{
    // Cleared first because one pass serves several nodes, and the result has to tell about this
    // node alone.
    pass.changed = false;
    // The node that the pass returns is dropped here, so a caller that goes on working must fetch
    // its node from the parent again.
    pass.RunOnSubtree(node);
    return pass.changed;
}

} // namespace

bool IsSquareTermOfEither(VariableScope &scope, Node_Object *term)
{
    return IsSquareTermOrShifted(scope, scope.horizontal, term) ||
           IsSquareTermOrShifted(scope, scope.vertical, term);
}

bool IsLinearTermOfEither(VariableScope &scope, Node_Object *node)
{
    bool coefficient = false;
    return IsLinearTerm(scope.horizontal, node, coefficient) ||
           IsLinearTerm(scope.vertical, node, coefficient);
}

void NumbersRightStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "NumbersToRightSide", kGraphingStepLevel);
    changed = false;
    MoveNumbersRight(*context, relation, changed, IsMovableNumber);
    if (!changed)
        return;
    // The stage moves on only after a real move; the return above leaves it as it was.
    ++relation->stage;
    step.Record(relation, [](Explanation &text) {
        ExplanationGraph::NumbersToRightSide(text, true, QString());
    });
}

void SimplifyBinomialsAndRightSide(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    const bool graphing = context->graph;
    // The graph flag stays off for the passes and for EvaluateCoefficient, and is restored on the
    // last line. A return added in between would leave it off for the caller.
    context->graph = false;
    StepContext pass(context->problem, false, context->numeric, context->stepPass);
    pass.explain = context->explain;
    changed = false;

    if (context->problem->RealArithmetic()) {
        Node_Object *left = relation->firstChild;
        Node_Object *fractions[2] = {nullptr, nullptr};
        if (IsPower(left)) {
            fractions[0] = EndingFraction(left);
        } else if (IsPlus(left)) {
            fractions[0] = EndingFraction(left->firstChild);
            // A sum with a single child would otherwise yield the same fraction twice.
            if (left->lastChild != left->firstChild)
                fractions[1] = EndingFraction(left->lastChild);
        }
        for (Node_Object *fraction : fractions) {
            if (!fraction)
                continue;
            ClearDoneFlags(fraction);
            // PassOn stands before the || so that it runs even when an earlier fraction has
            // already changed.
            changed = PassOn(pass, fraction) || changed;
        }
    }
    changed = PassOn(pass, relation->lastChild) || changed;
    if (!changed) {
        // The evaluation rules record their own steps.
        Node_Object *right = relation->lastChild;
        EvaluateCoefficient(scope, right, changed, false);
    }
    context->graph = graphing;
}

void IsolateLinearTermStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    Node_Object *left = relation->firstChild;
    // Squares at both ends, as in an ellipse or a hyperbola, leave no linear term to isolate; the
    // stage stays unchanged.
    if (!IsPlus(left) || (IsSquareTermOfEither(scope, left->firstChild) &&
                          IsSquareTermOfEither(scope, left->lastChild)))
        return;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "IsolateLinearTerm", kGraphingStepLevel);
    // The move, the bracket removal and the tidying count as one step, so explaining pauses here
    // and resumes before Record.
    const bool explain = context->SuspendExplain();
    // The test picks the squares instead of numbers: in x^2 − 4y = 8 it accepts x^2 and leaves −4y
    // on the left.
    MoveNumbersRight(*context, relation, changed, [&scope](const Node_Object *term) {
        return IsSquareTermOfEither(scope, const_cast<Node_Object *>(term));
    });
    if (changed) {
        Node_Object *right = relation->lastChild;
        if (IsPlus(right)) {
            bool removed = false;
            RemoveSumParentheses(*scope.simplifier, right, removed);
        }
        // TidyNode may hand back a different node as the relation, so the stage is saved and set
        // again.
        const int state = relation->stage;
        relation = TidyNode(relation, false);
        relation->stage = state;
    }
    context->ResumeExplain(explain);
    // Nothing moved: the line stays as it is, and a linear left side still
    // goes on to its division.
    const int next =
        IsLinearTermOfEither(scope, relation->firstChild) ? kLinearTermAlone : relation->stage + 1;
    if (!changed) {
        // One below the target: 39 − 1 = 38 for a linear left side, else the present stage. A
        // single advance outside this function then reaches next.
        relation->stage = next - 1;
        return;
    }
    relation->stage = next;
    step.Record(relation, [](Explanation &text) { ExplanationGraph::IsolateLinearTerm(text); });
}
