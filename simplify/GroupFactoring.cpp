// Quiet factoring of one group of terms for factoring by grouping, through the dispatcher's own
// methods.
#include "simplify/GroupFactoring.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/PrivatePass.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

namespace {

// Runs the method of one state on the sum.
void RunState(FactoringRules &rules, Node_Object *&sum, NodeMark state, bool &changed)
{
    // The mark chooses the method that runs, and the method can leave another mark or put another
    // node in place of the sum, so callers look at both again afterwards.
    sum->mark = state;
    RunFactoringMethod(rules, sum, changed);
}

// The bracket gives way to its content, which takes '-' when its sign and
// the bracket's differ: a minus that went outside the bracket when its
// sum was negated, x·(−(x^3 + 1)), stays with the factored content.
void LiftContent(Node_Object *bracket)
{
    Node_Object *content = Unlinked(bracket->firstChild);
    // Equal signs cancel and differing ones give a minus: −(−A) becomes A, while −(A) and +(−A)
    // both become −A. The sign is worked out while the bracket is still in the tree.
    const char sign = bracket->sign != content->sign ? '-' : '+';
    ReplaceSubtree(bracket, content);
    content->sign = sign;
}

} // namespace

void SimplifyQuietly(FactoringRules &rules, Node_Object *&node, StepPurpose purpose)
{
    StepContext &context = *rules.context;
    // The switches below are set on this nested context only, so the caller's own explain and
    // purpose settings stay as they were.
    StepContext pass = context.Nested(context.problem, context.graph, context.numeric);
    pass.explain = false;
    pass.purpose = purpose;
    ClearDoneFlags(node);
    StepContext::RepeatPasses(
        *context.problem,
        [&]() {
            // Cleared before each pass, so the result speaks for that pass alone; a quiet pass or
            // a null node ends the repetition.
            pass.changed = false;
            node = RunPrivatePass(pass, node);
            return pass.changed && node;
        },
        [&]() -> const Node_Object * { return node; });
}

bool TryPowerDifference(FactoringRules &rules, Node_Object *&group)
{
    if (!IsPlus(group))
        return false;
    StepContext &context = *rules.context;
    const bool saved = context.SuspendExplain();
    bool prepared = false;
    RunState(rules, group, NodeMark::PreparePowerDifference, prepared);
    bool factored = false;
    // Preparation may have turned the group into something other than a sum, so its type is tested
    // again before factoring.
    if (IsPlus(group))
        RunState(rules, group, NodeMark::FactorPowerDifference, factored);
    context.ResumeExplain(saved);
    return prepared || factored;
}

bool FactorGroupAsPowerDifference(FactoringRules &rules, Node_Object *&group)
{
    // The probe is only asked whether a common factor comes out.
    Node_Object *probe = DetachedCopy(group);
    // The trial runs on a detached copy because it rewrites what it is given; the group itself
    // must stay whole for the branch without a common factor.
    const bool common = QuietTakeOutGCF(rules, probe);
    Node_Object::DeleteSubtree(probe);
    if (!common) {
        const bool factored = TryPowerDifference(rules, group);
        // Tidied even when nothing was factored, since the preparation alone may have altered the
        // group.
        group = TidyNode(group, false);
        return factored;
    }
    QuietFactorOutGCF(rules, group);
    Node_Object *bracket = IsMultiply(group) ? group->lastChild : nullptr;
    if (!IsParenthesis(bracket) || !bracket->firstChild)
        return true;
    Node_Object *content = bracket->firstChild;
    SimplifyQuietly(rules, content, StepPurpose::Simplify);
    if (!IsPlus(content))
        return false;
    // The bracket is dropped only if the factored content still sits directly in it.
    if (TryPowerDifference(rules, content) && content->parent == bracket)
        LiftContent(bracket);
    return true;
}

void FactorGroupAsBinomialSquare(FactoringRules &rules, Node_Object *&group, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    const bool saved = context.SuspendExplain();
    bool common = false;
    FactorOutGCF(rules, group, common);
    if (common) {
        Node_Object *last = group->lastChild;
        SimplifyQuietly(rules, last, StepPurpose::Simplify);
        if (IsParenthesis(last) && last->firstChild) {
            Node_Object *content = last->firstChild;
            bool squared = false;
            FactorBinomialPowerNow(rules, content, squared);
            if (squared) {
                // Fetched again from the group, because factoring worked through the content
                // pointer and did not update this one.
                last = group->lastChild;
                SimplifyQuietly(rules, last, StepPurpose::Simplify);
                if (IsParenthesis(last) && last->firstChild)
                    LiftContent(last);
                // A common factor taken out without a square leaves this false, although the group
                // has been rewritten by then.
                changed = true;
            }
        }
    } else {
        FactorBinomialPowerNow(rules, group, changed);
        // The simplification does not factor the group again.
        SimplifyQuietly(rules, group, StepPurpose::NoSumFactoring);
    }
    context.ResumeExplain(saved);
}

void FactorBinomialPowerNow(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum))
        return;
    bool arranged = false;
    RunState(rules, sum, NodeMark::ArrangeSquareOrCube, arranged);
    // The mark left by the arranging method decides, not its changed flag. RunState has just
    // overwritten any older mark, so this value can only come from that run. Setting
    // FactorBinomialPower in its place skips the explicit-terms step.
    if (IsPlus(sum) && sum->mark == NodeMark::WriteSquareTermsExplicitly)
        RunState(rules, sum, NodeMark::FactorBinomialPower, changed);
}
