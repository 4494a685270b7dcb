// Factoring by completing the square: a grouped trinomial (a·R^2 + b·R) + c of an equation solved
// by completing the square.
#include "simplify/CompletingSquareRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/RewriteStep.h"
#include "simplify/SquareCompletion.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TreeHelpers.h"

namespace {

// Both rules of this file record their steps at this level.
constexpr int kSquareLevel = 4;

} // namespace

// Works over up to two passes: (2·x^2 + 8·x) + 3 first becomes 2·(x^2 + 4·x) + 3, and the next
// pass, finding a product instead of a bracket in front, goes on to complete the square.
void CompleteSquareInTrinomial(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    const QString variable = context.SolveFor();
    Node_Object *first = sum->firstChild;
    RewriteStep step(context, sum, "CompleteSquareInTrinomial", kSquareLevel);

    if (IsParenthesis(first) && IsPlus(first->firstChild) &&
        IsMultiply(first->firstChild->firstChild)) {
        Node_Object *content = first->firstChild;
        bool factored = false;
        FactorLeadingCoefficient(content, factored);
        if (factored && IsMultiply(content)) {
            // Equal signs of bracket and content give plus, different ones minus; this is worked
            // out before the product's own sign is overwritten.
            const char sign = first->sign == content->sign ? '+' : '-';
            Node_Object *product = Unlinked(content);
            ReplaceSubtree(first, product);
            product->sign = sign;
            product->done = true;
            changed = true;
            step.Record(product, [&variable](Explanation &text) {
                ExplanationFactorize::CompleteSquareCoefficient(text, variable);
            });
            // The mark is left as it was, so this state runs again on the new product.
            return;
        }
    }
    first = sum->firstChild;
    bool completed = false;
    CanCompleteSquare(first, variable, completed);
    // Set before the result is tested, so the next state follows even when no square was
    // completed; changed then stays false.
    sum->mark = NodeMark::FoldCompletedSquare;
    if (!completed)
        return;
    changed = true;
    // With a coefficient in front, the step points at the last factor, not at the whole product.
    Node_Object *target = IsMultiply(first) ? first->lastChild : first;
    step.Record(target, [&variable](Explanation &text) {
        ExplanationGraph::CompleteTheSquare(text, variable, QString(), true, false);
    });
}

void FoldCompletedSquare(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    NodeSimplifier simplifier(&context);
    RewriteStep step(context, sum, "FoldCompletedSquare", kSquareLevel);
    Node_Object *first = sum->firstChild;
    bool found = false;
    // The return value decides whether to fold, while found decides whether a step is recorded.
    if (IsPerfectSquareGroup(first, found))
        FoldPerfectSquare(simplifier, first);
    if (found) {
        // Explaining is off while brackets are removed, so that the removal belongs to the single
        // step recorded below; the earlier setting is then restored.
        const bool explain = context.SuspendExplain();
        bool removed = false;
        RemoveSumParentheses(simplifier, sum, removed);
        context.ResumeExplain(explain);
        changed = true;
        step.Record(
            sum, [](Explanation &text) { ExplanationGraph::PerfectSquareRule(text, true, false); });
        if (sum->firstChild)
            sum->firstChild->done = true;
    }
    // Reached with or without a fold, so this state never repeats.
    sum->mark = NodeMark::NoFactoringLeft;
}
