// The manipulations of an expression the user selected: combining, fractions, factoring, expanding,
// brackets, signs and evaluation.
#include "solve/ExpressionManipulations.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationAuxiliary.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "explain/texts/ExplanationFactorize.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/FactoringRules.h"
#include "simplify/FractionPartRules.h"
#include "simplify/FractionRules.h"
#include "simplify/LcdRules.h"
#include "simplify/LeafRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NegativeExponentRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PowerForms.h"
#include "simplify/PowerRules.h"
#include "simplify/ProductRules.h"
#include "simplify/RationalizeRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TermRules.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/Manipulations.h"
#include "solve/SolveScope.h"
#include "solve/TreeSearch.h"

namespace {

// Applies a chosen rewrite to the selected node of an expression tree and tells the caller whether
// it took effect. Most of the Manipulate functions check the node's kind, refuse with a message
// code when it does not fit, then give a rule object the shared StepContext and the target by
// reference. A rule may put another node in the target's place, so kinds are tested again between
// rules and the caller's pointer follows the result. Larger rewrites open a RewriteStep first and
// record one explanation for the whole. Two pieces of shared state need care: context.changed,
// which is reset before the part that counts, and the problem's factoring-pending flag.
bool HasSeveralChildren(const Node_Object *node)
{
    return node && node->childCount > 1;
}

// Reads node without a null test. Both callers reach it only after HasSeveralChildren, which
// rejects null, so the order of their conditions matters.
bool HasFractionChild(const Node_Object *node)
{
    // A fraction among factors keeps the brackets it was typed with.
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (IsDive(ThroughAnyBracket(child)))
            return true;
    }
    return false;
}

bool IsUnfactoredSum(const Node_Object *node)
{
    return IsPlus(node) && node->mark != NodeMark::NoFactoringLeft;
}

// ManipulateFactor uses this both to accept a bracketed sum and, afterwards, to see whether the
// result still holds one that is not marked NoFactoringLeft.
bool IsBracketedUnfactoredSum(const Node_Object *node)
{
    return IsParenthesis(node) && IsUnfactoredSum(node->firstChild);
}

// Runs rule with the node's parent link cut, so that the rule treats the
// node as standing alone; the link is put back afterwards. A replacement
// takes over the sibling links, so only the parent's ends need mending.
template <typename Rule>
void Detached(Node_Object *&node, Rule rule)
{
    // The parent must be remembered here because the rule may replace node, and the replacement is
    // what gets linked back. Callers therefore capture the same pointer by reference in their
    // lambda.
    Node_Object *parent = node->parent;
    node->parent = nullptr;
    rule();
    // A rule may leave no node at all, and a node without a parent has no ends to mend.
    if (!node || !parent)
        return;
    node->parent = parent;
    // With no previous sibling the node is the first child, and the parent may still point at the
    // node it replaced. The last child is handled the same way below.
    if (!node->previous)
        parent->firstChild = node;
    if (!node->next)
        parent->lastChild = node;
}

// Accepts a plain value, or a tree in which each child is numeric, and turns down relations such
// as 2 = 2. ManipulateEvaluate asks this both before and after substitution.
bool IsNumericExpression(const Node_Object *node)
{
    if (!node || node->Category() == NodeCategory::Relation)
        return false;
    if (IsValue(node))
        return true;
    // A leaf that got this far is no value, for instance a variable. A node without children is
    // refused too, since the loop below would otherwise accept it without having checked anything.
    if (node->Category() == NodeCategory::Leaf || !node->firstChild)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsNumericTree(child, true))
            return false;
    }
    return true;
}

// A value assignment of a list: a plain variable equal to a numeric value.
bool IsValueAssignment(const Node_Object *item)
{
    // The literal must carry a plus, so −x = 3 is no assignment, and the two ends must differ, so
    // that there is a right side to take the value from. IsLiteral comes before the sign is read.
    if (!item || item->type != NodeType::Equal || !IsLiteral(item->firstChild) ||
        item->firstChild->sign != '+' || item->firstChild == item->lastChild)
        return false;
    return IsNumericExpression(item->lastChild);
}

// Passes until the numeric expression settles; true when it changed.
bool EvaluateNumeric(StepContext &context, Node_Object *&target)
{
    RewriteStep step(context, target, "EvaluateExpression", 0);
    // Resimplify rewrites the target in place, so a copy is kept to compare with. The comparison
    // looks at the outcome: passes that end in the same tree count as no change and record no
    // step.
    Node_Object *saved = DetachedCopy(target);
    Resimplify(&context, target, StepPurpose::Simplify, true);
    const bool changed = !EqualTrees(target, saved);
    Node_Object::DeleteSubtree(saved);
    if (changed)
        step.Record(target,
                    [](Explanation &text) { ExplanationEvaluate::ExpressionEvaluated(text); });
    return changed;
}

} // namespace

bool ManipulateCombineTerms(StepContext &context, Node_Object *&target)
{
    if (!IsPlus(target) || !HasSeveralChildren(target))
        return RefuseManipulation(context, kSelectionNotAnExpression);
    NodeSimplifier simplifier(&context);
    bool like = false;
    bool ordered = false;
    bool combined = false;
    target = MakeLikeFactors(simplifier, target, like);
    OrganizeTerms(simplifier.termRules, target, ordered);
    // The two calls before may have put another kind of node in place of the sum, so the kind is
    // checked again before terms are combined.
    if (IsPlus(target))
        CombineLikeTerms(simplifier.termRules, target, combined);
    // Bringing factors into like form or reordering the terms is enough to count as a change, even
    // when nothing was combined.
    return ReportUnchanged(context, like || ordered || combined);
}

// Follows the same order as ManipulateCombineTerms: like factors first, then ordering, then
// combining, the last only while the target is still a product.
bool ManipulateCombineFactors(StepContext &context, Node_Object *&target)
{
    if (!IsMultiply(target) || !HasSeveralChildren(target))
        return RefuseManipulation(context, kSelectionNotATerm);
    NodeSimplifier simplifier(&context);
    bool like = false;
    bool ordered = false;
    bool combined = false;
    target = MakeLikeFactors(simplifier, target, like);
    OrganizeTerms(simplifier.termRules, target, ordered);
    if (IsMultiply(target))
        CombineLikeFactors(simplifier.termRules, target, combined);
    const bool changed = like || ordered || combined;
    // The children are simplified only after a real change. Otherwise the selection could be
    // altered by a call that reports it as unchanged.
    if (changed)
        ResimplifyChildren(&context, target, StepPurpose::Simplify);
    return ReportUnchanged(context, changed);
}

bool ManipulateCombinePowers(StepContext &context, Node_Object *&target)
{
    if (!IsPower(target))
        return RefuseManipulation(context, kNotAPower);
    NodeSimplifier simplifier(&context);
    bool changed = false;
    PowerOfPower(simplifier, target, changed);
    if (changed)
        ResimplifyChildren(&context, target, StepPurpose::Simplify);
    return ReportUnchanged(context, changed);
}

// Raises each part of a product or quotient to the power, as in (a·b)^2 → a^2·b^2. The base may
// stand bare or in a bracket with a single child.
bool ManipulateDistributePower(StepContext &context, Node_Object *&target)
{
    if (!IsPower(target))
        return RefuseManipulation(context, kNotAPower);
    Node_Object *base = target->firstChild;
    const bool bracketed = IsParenthesis(base) && base->childCount == 1;
    // A refused power is left exactly as it was, bracket included.
    const Node_Object *held = bracketed ? base->firstChild : base;
    // This test looks through the bracket without touching the tree, so the refusal comes before
    // the first edit.
    if (!IsMultiply(held) && !IsDive(held))
        return RefuseManipulation(context, kPowerNotDistributable);
    if (bracketed) {
        // The bracket only groups the base; the rule wants what it holds.
        const char sign = base->sign;
        // The content is unlinked from the bracket before it takes the bracket's place as base of
        // the power.
        Node_Object *inside = Unlinked(base->firstChild);
        ReplaceSubtree(base, inside);
        // A minus on the bracket would vanish with it, so it passes to the content: a bracket with
        // − around a content with + leaves a content with −, and two minus signs give +.
        if (sign == '-')
            FlipSign(inside);
    }
    NodeSimplifier simplifier(&context);
    bool changed = false;
    PowerOfProductOrQuotient(simplifier, target, changed);
    return ReportUnchanged(context, changed);
}

bool ManipulateFracAdd(StepContext &context, Node_Object *&target)
{
    // One fraction among the terms is enough, so 1/2 + 3 is accepted as well as 1/2 + 1/3.
    if (!IsPlus(target) || !HasSeveralChildren(target) || !HasFractionChild(target))
        return RefuseManipulation(context, kNoFractionsToAdd);
    NodeSimplifier simplifier(&context);
    bool changed = false;
    AddFractionsOverLCD(simplifier.lcdRules, target, false, changed);
    return ReportUnchanged(context, changed);
}

bool ManipulateFracMultiply(StepContext &context, Node_Object *&target)
{
    if (!IsMultiply(target) || !HasSeveralChildren(target) || !HasFractionChild(target))
        return RefuseManipulation(context, kNoFractionsToMultiply);
    NodeSimplifier simplifier(&context);
    bool changed = false;
    MultiplyFractions(simplifier, target, changed);
    return ReportUnchanged(context, changed, kTermNotChanged);
}

// One call applies one of two rules: a fraction with a fraction directly above or below the bar
// goes to the first, a written division to the second. The parts are tested as they stand, without
// looking through brackets as HasFractionChild does.
bool ManipulateFracDivide(StepContext &context, Node_Object *&target)
{
    FractionRules rules(&context);
    bool changed = false;
    if (IsDive(target) && (IsDive(target->firstChild) || IsDive(target->lastChild)))
        ComplexFractionToDivision(rules, target, changed);
    else if (target && target->type == NodeType::Divide)
        DivisionToMultiplication(rules, target, changed);
    else
        return RefuseManipulation(context, kNoFractionsToDivide);
    return ReportUnchanged(context, changed);
}

bool ManipulateFracReduce(StepContext &context, Node_Object *&target)
{
    if (!IsDive(target))
        return RefuseManipulation(context, kSelectionNotAFraction);
    FractionRules rules(&context);
    // The parts are written in their primes and factored first, so that
    // the common factor shows; only the reduction counts as the change.
    bool prepared = false;
    FactorPartNumbers(rules, target, prepared);
    // Writing the numbers in primes may have replaced the fraction, so its kind is tested before
    // each further rule.
    if (IsDive(target))
        FactorFractionParts(rules, target, prepared);
    // Wipes out what the preparation reported. For 12/18 the parts become 2·2·3 and 2·3·3, and
    // only cancelling 2·3 to reach 2/3 counts.
    context.changed = false;
    bool changed = false;
    if (IsDive(target))
        ReduceFraction(rules, target, changed);
    return ReportUnchanged(context, changed);
}

bool ManipulateRationalize(StepContext &context, Node_Object *&target)
{
    if (!IsDive(target))
        return RefuseManipulation(context, kSelectionNotAFraction);
    FractionRules rules(&context);
    bool changed = false;
    // The fraction is taken as standing alone, wherever it stands.
    Detached(target, [&]() { RationalizeDenominator(rules, target, changed); });
    return ReportUnchanged(context, changed);
}

bool ManipulateFactor(StepContext &context, Node_Object *&target)
{
    FactoringRules rules(&context);
    rules.quotientAsWritten = true;
    Data *problem = context.problem;
    // A bare sum is accepted whatever its mark, while a bracketed one is accepted only if its sum
    // is not yet marked NoFactoringLeft.
    if (IsPlus(target) || IsBracketedUnfactoredSum(target)) {
        Node_Object *bracket = IsParenthesis(target) ? target : nullptr;
        // With a bracket the rule works on the content, and the bracket stays the target. Without
        // one, work may be replaced and becomes the new target at the end.
        Node_Object *work = bracket ? bracket->firstChild : target;
        bool changed = false;
        FactorPolynomial(rules, work, changed);
        // A sum split into groups still owes its common factor: left to a
        // pass, the groups would be multiplied out again.
        const bool more = (IsPlus(work) && work->mark != NodeMark::NoFactoringLeft) ||
                          IsBracketedUnfactoredSum(work);
        problem->SetFactoringPending(more);
        target = bracket ? bracket : work;
        return ReportUnchanged(context, changed);
    }
    if (IsValue(target)) {
        bool changed = false;
        FactorInteger(rules, target, changed);
        // For an integer the pending flag is set whether or not factors were found, unlike the
        // polynomial case, where it depends on what is left.
        problem->SetFactoringPending(true);
        return ReportUnchanged(context, changed);
    }
    return RefuseManipulation(context, kTransformationNoEffect);
}

// Factors a whole expression and records it as one step. A fraction is handled by calling itself
// on numerator and denominator, while a relation or a null target just returns false without a
// message.
bool ManipulateFactorAll(StepContext &context, Node_Object *&target)
{
    if (!target)
        return false;
    if (IsDive(target) && target->firstChild && target->firstChild != target->lastChild) {
        Node_Object *numerator = target->firstChild;
        const bool top = ManipulateFactorAll(context, numerator);
        Node_Object *denominator = target->lastChild;
        const bool bottom = ManipulateFactorAll(context, denominator);
        // Both parts are processed before the results are joined, so a numerator that factors does
        // not skip the denominator. The flag is set anew because the second call may have cleared
        // it after the first succeeded.
        context.changed = top || bottom;
        return context.changed;
    }
    if (target->Category() == NodeCategory::Relation)
        return false;
    // The factoring runs out of sight; the whole of it is one step.
    RewriteStep step(context, target, "FactorAll", 0);
    Node_Object *saved = DetachedCopy(target);
    target->mark = NodeMark::FirstFactoring;
    bool factored = true;
    // Zero skips the detour through a fraction and goes straight to the integer case below.
    if (!(IsValue(target) && IsZero(target))) {
        // The fraction rules factor a numerator while they look for factors
        // it shares with its denominator; a blank denominator shares none.
        Tree_Object *line = target->owner;
        // The sign is kept aside and given back to the target once it sits under the new fraction,
        // which itself gets a plus. The whole sign thus rests on the numerator.
        const char sign = target->sign;
        Node_Object *fraction = new Dive_Object(line);
        MoveUnder(target, fraction);
        target->sign = sign;
        fraction->sign = '+';
        AppendChild(fraction, target);
        AppendChild(fraction, new Literal_Object(QStringLiteral(" "), line, false));
        Node_Object::SetOwnerRecursive(line, fraction);
        Resimplify(&context, fraction, StepPurpose::Simplify, true);
        // The result is used only if the fraction still stands over its blank denominator. If the
        // passes turned it into something else, the saved copy is put back.
        if (IsDive(fraction) && LiteralShows(fraction->lastChild, QStringLiteral(" "))) {
            Node_Object *numerator = fraction->firstChild;
            // The two signs are multiplied into one as the fraction is dissolved: equal signs give
            // +, different ones give −.
            const char numeratorSign = numerator->sign == fraction->sign ? '+' : '-';
            ReplaceSubtree(fraction, Unlinked(numerator));
            numerator->sign = numeratorSign;
            target = numerator;
        } else {
            context.changed = false;
            Node_Object *back = saved;
            // The saved copy now belongs to the tree, so the pointer is cleared and the early
            // return below has nothing to delete.
            saved = nullptr;
            ReplaceSubtree(fraction, back);
            back->sign = sign;
            target = back;
            factored = false;
        }
    }
    if (!factored)
        return false;
    FactoringRules rules(&context);
    if (IsValue(target)) {
        bool changed = false;
        FactorInteger(rules, target, changed);
        context.problem->SetFactoringPending(true);
    } else if (IsMultiply(target)) {
        // Numeric factors of a product are split one by one. FactorInteger may replace the factor,
        // so the next one is read from whatever node now holds its place, and the loop ends if
        // none does.
        for (Node_Object *factor = target->firstChild; factor;) {
            Node_Object *place = factor;
            if (IsValue(place)) {
                bool changed = false;
                FactorInteger(rules, place, changed);
            }
            factor = place ? place->next : nullptr;
        }
    }
    const bool changed = !EqualTrees(target, saved);
    Node_Object::DeleteSubtree(saved);
    if (changed)
        step.Record(target,
                    [](Explanation &text) { ExplanationFactorize::FactoredCompletely(text); });
    return changed;
}

// Multiplies out a product or a power. What follows the expansion depends on whether steps are
// being explained and at which visibility level.
bool ManipulateExpand(StepContext &context, Node_Object *&target)
{
    if (!IsMultiply(target) && !IsPower(target))
        return RefuseManipulation(context, kCannotExpandSelection);
    Node_Object *base = target->firstChild;
    if (IsPower(target) && IsParenthesis(base) && IsPlus(base->firstChild)) {
        // The terms are put in order first, out of sight: that is no step
        // of the expansion.
        const bool saved = context.SuspendExplain();
        NodeSimplifier simplifier(&context);
        bool ignored = false;
        Node_Object *sum = MakeLikeFactors(simplifier, base->firstChild, ignored);
        OrganizeTerms(simplifier.termRules, sum, ignored);
        context.ResumeExplain(saved);
        // The silent ordering may have set the flag, and it must not pass for an expansion.
        context.changed = false;
        // (a + b·i)^(2N) → ((a + b·i)^2)^N: a complex binomial is squared
        // first, so that i^2 = −1 keeps the expansion short.
        bool split = false;
        SplitEvenComplexPower(simplifier, target, split);
        // The split is the whole result of this call, for example (1 + i)^6 → ((1 + i)^2)^3, and
        // the expansion proper is not started.
        if (split)
            return true;
    }
    ExpansionRules rules(&context);
    bool changed = false;
    ExpandTermPass(rules, target, changed, true);
    target = TidyNode(target, false);
    if (changed && target) {
        // Without explanations the children are simplified once. With them, the silent passes run
        // only at visibility level none, and at other levels the expanded form is left as it is.
        if (!context.explain) {
            ResimplifyChildren(&context, target, StepPurpose::Simplify);
        } else if (context.problem->VisibilityLevel() == kVisibilityNone) {
            const bool saved = context.SuspendExplain();
            StepContext::RepeatPasses(
                *context.problem,
                [&]() {
                    // Each pass gets a fresh context, so pass.changed speaks for that pass alone.
                    // A further pass is asked for only if this one changed something, a target
                    // remains and the problem is not in check mode.
                    StepContext pass =
                        context.Nested(context.problem, context.graph, context.numeric);
                    pass.explain = false;
                    target = pass.RunOnSubtree(target);
                    return pass.changed && target && !context.problem->CheckMode();
                },
                [&]() -> const Node_Object * { return target; });
            context.ResumeExplain(saved);
        }
    }
    return ReportUnchanged(context, changed);
}

// Tries the general bracket rule first. Failing that, it dissolves a bracketed sum that is itself
// a term of a sum, and for a selected sum it hands the job to RemoveSumParentheses.
bool ManipulateRemoveParenthesis(StepContext &context, Node_Object *&target)
{
    if (IsParenthesis(target)) {
        NodeSimplifier simplifier(&context);
        context.changed = false;
        Node_Object *bracket = target;
        target = SimplifyParenthesis(simplifier, target);
        if (context.changed)
            return true;
        // Nothing changed, so the bracket is the target again, whatever the rule returned.
        target = bracket;
        Node_Object *sum = bracket->parent;
        if (!IsPlus(bracket->firstChild) || !IsPlus(sum))
            return RefuseManipulation(context, kTransformationNoEffect);
        // a − (b + c) → a − b − c
        RewriteStep step(context, sum, "RemoveParenthesis", 0);
        const bool flip = bracket->sign == '-';
        // The terms as they come out of the bracket, for the text.
        Node_Object *shown = DetachedCopy(bracket->firstChild);
        if (flip)
            FlipChildSigns(shown);
        // The terms go in behind the bracket's left neighbour, each after the one before, which
        // keeps their order. In a − (b − c) the copies −b and +c follow a, giving a − b + c.
        Node_Object *before = bracket->previous;
        Node_Object *after = before;
        Node_Object *first = nullptr;
        for (Node_Object *term = bracket->firstChild->firstChild; term; term = term->next) {
            // Copies are inserted and the originals stay in the bracket, so the walk along
            // term->next is not disturbed. The bracket is removed only after the loop.
            Node_Object *copy = DetachedCopy(term);
            if (flip)
                copy->sign = copy->sign == '-' ? '+' : '-';
            Node_Object::InsertChildAfter(copy, sum, after);
            Node_Object::SetOwnerRecursive(sum->owner, copy);
            after = copy;
            if (!first)
                first = copy;
        }
        RemoveSubtree(bracket);
        ClearDoneFlags(sum);
        step.Record(sum, [shown, flip](Explanation &text) {
            ExplanationAuxiliary::RemoveParentheses(text, shown, flip);
        });
        // The text callback holds a bare pointer to this copy, so it may be freed only after
        // Record has returned.
        Node_Object::DeleteSubtree(shown);
        // The selected bracket is gone, so the target moves to the term before it, or to the first
        // inserted term if the bracket opened the sum.
        target = before ? before : first;
        return true;
    }
    if (IsPlus(target)) {
        NodeSimplifier simplifier(&context);
        bool changed = false;
        RemoveSumParentheses(simplifier, target, changed);
        return ReportUnchanged(context, changed);
    }
    return RefuseManipulation(context, kSelectionNotParentheses);
}

// Picks the rule for trivial cases by the kind of node: zero terms in a sum, unit factors in a
// product, and special cases of fractions, powers and roots.
bool ManipulateRemoveSpecial(StepContext &context, Node_Object *&target)
{
    NodeSimplifier simplifier(&context);
    bool changed = false;
    if (IsPlus(target)) {
        RemoveZeroTerms(simplifier, target, changed);
    } else if (IsMultiply(target)) {
        RemoveUnitFactors(simplifier, target, changed);
    } else if (IsDive(target)) {
        SimplifyTrivialFraction(simplifier.fractionRules, target, changed);
    } else if (IsPower(target) || (target && target->type == NodeType::Root)) {
        PowerSpecialCases(simplifier, target, changed);
    } else {
        return RefuseManipulation(context, kSelectionNotValid);
    }
    return ReportUnchanged(context, changed);
}

// Has no rule of its own for the root: it runs general passes over the subtree until one changes
// nothing.
bool ManipulateRemoveRadicals(StepContext &context, Node_Object *&target)
{
    if (!target || target->type != NodeType::Root)
        return RefuseManipulation(context, kSelectionNotARadical);
    StepContext pass = context.Nested(context.problem, context.graph, context.numeric);
    pass.explain = context.explain;
    pass.changed = true;
    bool changed = false;
    StepContext::RepeatPasses(
        *context.problem,
        [&]() {
            pass.changed = false;
            target = pass.RunOnSubtree(target);
            // The result is gathered over all passes, because the one that ends the loop normally
            // reports no change and pass.changed is cleared before each.
            changed = changed || pass.changed;
            return pass.changed && target;
        },
        [&]() -> const Node_Object * { return target; });
    return ReportUnchanged(context, changed);
}

bool ManipulateNegativePowers(StepContext &context, Node_Object *&target)
{
    if (!IsPower(target) && !IsMultiply(target))
        return RefuseManipulation(context, kNotPowerNorTerm);
    NodeSimplifier simplifier(&context);
    bool changed = false;
    // A single power goes to the exponent rule directly, while a product is handed over whole.
    if (IsPower(target))
        NegativeExponentRule(simplifier, target, changed);
    else
        MakeExponentsPositive(simplifier, target, changed);
    return ReportUnchanged(context, changed);
}

bool ManipulateNegativeBaseSign(StepContext &context, Node_Object *&target)
{
    if (!IsPower(target))
        return RefuseManipulation(context, kNotAPower);
    NodeSimplifier simplifier(&context);
    bool changed = false;
    NegativeBaseRules(simplifier, target, changed);
    return ReportUnchanged(context, changed);
}

bool ManipulateNegativeNumDenSign(StepContext &context, Node_Object *&target)
{
    if (!IsDive(target))
        return RefuseManipulation(context, kNoFractionSelected);
    FractionRules rules(&context);
    bool changed = false;
    // The rule runs with the parent link cut, so signs are settled within the fraction, without
    // regard to what surrounds it.
    Detached(target, [&]() { FractionSigns(rules, target, changed); });
    return ReportUnchanged(context, changed);
}

// Never refuses by kind: a node that is no sum, product or fraction simply ends as unchanged.
bool ManipulateCommonForm(StepContext &context, Node_Object *&target)
{
    NodeSimplifier simplifier(&context);
    bool changed = false;
    if (IsPlus(target) || IsMultiply(target)) {
        bool like = false;
        bool ordered = false;
        target = MakeLikeFactors(simplifier, target, like);
        OrganizeTerms(simplifier.termRules, target, ordered);
        changed = like || ordered;
        // Complex terms are grouped only when ordering had nothing to do, so a sum that needs both
        // takes two calls.
        if (!changed && IsPlus(target))
            GroupComplexTerms(simplifier, target, changed);
    }
    // Tested on its own, not as an alternative to the branch above, so a sum or product that has
    // just become a fraction is split too.
    if (IsDive(target))
        Detached(target,
                 [&]() { SplitComplexFraction(simplifier.fractionRules, target, changed); });
    return ReportUnchanged(context, changed);
}

// Evaluates a numeric expression directly, or a list made of an expression followed by
// assignments. For the list x^2 + 1, x = 3 the substitution gives 3^2 + 1, which is then evaluated
// to 10.
bool ManipulateEvaluate(StepContext &context, Node_Object *&target, bool &notNumeric)
{
    SolveScope scope(&context);
    notNumeric = false;
    if (IsNumericExpression(target))
        return EvaluateNumeric(context, target);
    if (!target || target->type != NodeType::Forest || !target->firstChild) {
        notNumeric = true;
        return false;
    }
    Node_Object *first = target->firstChild;
    if (first->Category() == NodeCategory::Relation)
        return RefuseManipulation(context, kCanOnlyEvaluateExpression);
    bool changed = false;
    RewriteStep step(context, target, "EvaluateAssignments", 0);
    // Items that are not a plain variable set equal to a numeric value are passed over without a
    // message.
    for (Node_Object *item = first->next; item; item = item->next) {
        if (!IsValueAssignment(item))
            continue;
        const QString name = static_cast<Literal_Object *>(item->firstChild)->Text();
        // The expression may be the variable itself, in which case substitution replaces the whole
        // node. The slot carries the new node back into first.
        Node_Object *slot = first;
        SubstituteVariable(slot, item->lastChild, name);
        first = slot;
        changed = true;
    }
    // The expression still hangs under the list that is about to be replaced, so a copy takes the
    // list's place.
    Node_Object *expression = DetachedCopy(first);
    step.Replace(target, expression,
                 [](Explanation &text) { ExplanationEvaluate::ValuesSubstituted(text); });
    target = expression;
    bool evaluated = false;
    if (IsNumericExpression(target))
        evaluated = EvaluateNumeric(context, target);
    else
        notNumeric = true;
    // With a variable left over, notNumeric is set and the result can still be true, because the
    // substitution stands. Callers have to look at both.
    return changed || evaluated;
}
