// The transformations the user picks for the selected part of the last line: the dispatch of the 44
// manipulations and its clean-up.
#include "solve/Manipulations.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationLCMGCF.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/LcdRules.h"
#include "simplify/LeafRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/ExpressionManipulations.h"
#include "solve/MoveTerms.h"
#include "solve/RelationManipulations.h"
#include "solve/SolveScope.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers stay apart while the factors of list items are multiplied.
constexpr int kLcmGcfLevel = 4;
// Stages 0 to 3 each do work. A list whose stage has reached this value is finished, and
// ComputeLcmGcf no longer enters its loop for it.
constexpr int kLastStage = 4;
constexpr int kScaleLevel = 5;

// The silent clean-up after every manipulation: trivial parts go, the
// brackets the layout needs come back.
void CleanUp(StepContext &context, Node_Object *&target, bool suspendExplain)
{
    if (!target)
        return;
    // The state returned here is needed again at the end: ResumeExplain gets it back only when the
    // explanations were suspended in this call.
    const bool saved = suspendExplain ? context.SuspendExplain() : context.explain;
    {
        NodeSimplifier simplifier(&context);
        // The flag covers RemoveTrivialities alone. It has to be cleared before the tree is
        // normalized, because the context is shared with whatever the caller runs next.
        context.tidyPass = true;
        RemoveTrivialities(simplifier, target);
        context.tidyPass = false;
    }
    NormalizeTree(&context, target);
    target = TidyNode(target, false);
    if (suspendExplain)
        context.ResumeExplain(saved);
}

// Hands the code to its handler and returns whether that handler changed anything. The target goes
// by reference because a handler may put another node in its place, so callers must go on with the
// updated pointer. An unlisted code changes nothing and gives false.
bool Dispatch(int code, StepContext &context, Node_Object *&target)
{
    switch (code) {
    case kCombineTerms:
        return ManipulateCombineTerms(context, target);
    case kCombineFactors:
        return ManipulateCombineFactors(context, target);
    case kCombinePowers:
        return ManipulateCombinePowers(context, target);
    case kDistributePower:
        return ManipulateDistributePower(context, target);
    case kFracAdd:
        return ManipulateFracAdd(context, target);
    case kFracMultiply:
        return ManipulateFracMultiply(context, target);
    case kFracDivide:
        return ManipulateFracDivide(context, target);
    case kFracReduce:
        return ManipulateFracReduce(context, target);
    case kRationalize:
        return ManipulateRationalize(context, target);
    case kFactor:
        return ManipulateFactor(context, target);
    case kFactorAll:
        return ManipulateFactorAll(context, target);
    case kExpand:
        return ManipulateExpand(context, target);
    case kRemoveParenthesis:
        return ManipulateRemoveParenthesis(context, target);
    case kRemoveSpecial:
        return ManipulateRemoveSpecial(context, target);
    case kRemoveRadicals:
        return ManipulateRemoveRadicals(context, target);
    case kNegativePowers:
        return ManipulateNegativePowers(context, target);
    case kNegativeBaseSign:
        return ManipulateNegativeBaseSign(context, target);
    case kNegativeNumDenSign:
        return ManipulateNegativeNumDenSign(context, target);
    case kCommonForm:
        return ManipulateCommonForm(context, target);
    case kEvaluate: {
        // A separate flag tells an expression that cannot be evaluated from one that merely stayed
        // the same, so the message appears only in the first case.
        bool notNumeric = false;
        const bool changed = ManipulateEvaluate(context, target, notNumeric);
        if (notNumeric)
            context.problem->PostMessage(kOnlyNumericEvaluated);
        return changed;
    }
    case kLcm:
    case kGcf: {
        // ManipulateLcmGcf runs several passes and reports through a reference, which is turned
        // into the return value here. The code goes along because both operations share all stages
        // but the last choice in ReplaceListByResult.
        bool changed = false;
        ManipulateLcmGcf(context, target, changed, code);
        return changed;
    }
    case kSubtractCommon:
        return ManipulateSubtractCommon(context, target);
    case kMultiplyBDenom:
        return ManipulateMultiplyBDenom(context, target);
    case kDivideCommon:
        return ManipulateDivideCommon(context, target);
    case kDivideByCoeff:
        return ManipulateDivideByCoeff(context, target);
    // Both directions share one handler, and the comparison tells it which side was asked for. The
    // exponent pair below works the same way.
    case kRemoveRadicalLeft:
    case kRemoveRadicalRight:
        return ManipulateRemoveRadical(context, target, code == kRemoveRadicalLeft);
    case kRemoveExponentLeft:
    case kRemoveExponentRight:
        return ManipulateRemoveExponent(context, target, code == kRemoveExponentLeft);
    // Of the two flags, the first is true for a move to the right and the second is true for
    // variable terms, false for constants. The four cases cover all the combinations.
    case kMoveVariableRight:
        return ManipulateMoveTerms(context, target, true, true);
    case kMoveVariableLeft:
        return ManipulateMoveTerms(context, target, false, true);
    case kMoveConstantRight:
        return ManipulateMoveTerms(context, target, true, false);
    case kMoveConstantLeft:
        return ManipulateMoveTerms(context, target, false, false);
    case kMakeBaseEqual:
        return ManipulateMakeBaseEqual(context, target);
    case kQuadraticForm:
        return ManipulateQuadraticForm(context, target);
    case kZeroProductTheorem:
        return ManipulateZeroProductTheorem(context, target);
    case kCramersRule:
        return ManipulateCramersRule(context, target);
    case kSwitchSides:
        return ManipulateSwitchSides(context, target);
    case kSwitchEquations:
        return ManipulateSwitchEquations(context, target);
    case kAddEquations:
        return ManipulateAddEquations(context, target);
    case kSubstituteVariable:
        return ManipulateSubstituteVariable(context, target);
    default:
        return false;
    }
}

// Stage 0 of LCM and GCF: every item in factored form.
bool FactorListItems(StepContext &context, Node_Object *list)
{
    bool changed = false;
    FactoringRules rules(&context);
    // The rules get a local pointer they may redirect to a new node. The walk goes on from that
    // pointer, since the old item may no longer be in the list, and it ends if the pointer comes
    // back null.
    for (Node_Object *item = list->firstChild; item;) {
        Node_Object *place = item;
        bool here = false;
        if (IsPlus(place)) {
            here = ManipulateFactorAll(context, place);
        } else {
            FactorIntegers(rules, place, here);
        }
        // Factoring can leave a product as the first factor of a product, as in (2^2*3)*x.
        // Unwrapping it gives the flat form 2^2*3*x, which the later stages go through factor by
        // factor. This counts as a change even if the factoring itself reported none.
        if (IsMultiply(place) && IsMultiply(place->firstChild)) {
            UnwrapNode(place->firstChild);
            here = true;
        }
        changed = changed || here;
        item = place ? place->next : nullptr;
    }
    return changed;
}

// Stage 1: the factors of each product item multiplied, numbers apart.
bool MultiplyListItems(StepContext &context, Node_Object *list)
{
    // The purpose belongs to the shared context, so it is saved here and put back before
    // returning. Otherwise later rules would go on keeping numbers apart.
    const StepPurpose purpose = context.purpose;
    context.purpose = StepPurpose::NumbersApart;
    // The product rules report through the context, not through a return value. Clearing the flag
    // first makes the value read after the loop stand for this stage alone.
    context.changed = false;
    NodeSimplifier simplifier(&context);
    for (Node_Object *item = list->firstChild; item;) {
        Node_Object *place = item;
        // The product rules evaluate numbers whatever the purpose: a product
        // of numbers alone would be multiplied back out of its primes.
        if (IsMultiply(place) && !IsNumericTree(place, false))
            place = MultiplyRules(simplifier, place);
        item = place ? place->next : nullptr;
    }
    const bool changed = context.changed;
    context.purpose = purpose;
    return changed;
}

// A copy of the item with its numeric factors multiplied into one number
// in front: the common-multiple and common-factor rules compare numbers as
// whole numbers, not as products of prime powers.
Node_Object *WithNumbersFolded(Node_Object *item)
{
    // All the folding is done on a copy, so the list on the line keeps its factored items if no
    // result is found.
    Node_Object *copy = DetachedCopy(item);
    // An item made of numbers alone becomes a single value: 2^2*3 turns into 12. An item that is
    // already a plain value skips this and is returned as the copy.
    if (IsNumericTree(copy, false) && !IsValue(copy)) {
        const double value = copy->EvaluateSigned(QString(), 0.0);
        // The owner is read before the copy is deleted, as the new value still needs it.
        Tree_Object *line = copy->owner;
        Node_Object::DeleteSubtree(copy);
        return NewSignedValue(line, value);
    }
    if (!IsMultiply(copy))
        return copy;
    // For 2^2*3*x the loop multiplies 1 by 4 and then by 3, removes both factors and leaves x. The
    // 12 is then put in front, giving 12*x.
    double value = 1.0;
    int numbers = 0;
    for (Node_Object *factor = copy->firstChild; factor;) {
        // The successor is taken first because the factor may be removed from the chain below.
        Node_Object *following = factor->next;
        if (IsNumericTree(factor, false)) {
            value *= factor->EvaluateSigned(QString(), 0.0);
            ++numbers;
            RemoveSubtree(factor);
        }
        factor = following;
    }
    // A product of exactly 1 is not written back, so its numeric factors simply vanish.
    if (numbers > 0 && value != 1.0) {
        Node_Object::InsertChildAfter(NewSignedValue(copy->owner, value), copy, nullptr);
    }
    // A product with one factor left gives way to that factor. The sign of the product must not be
    // lost, so a minus on it flips the sign of the factor: minus on both gives plus.
    if (copy->childCount == 1) {
        Node_Object *single = Unlinked(copy->firstChild);
        if (copy->sign == '-')
            single->sign = single->sign == '-' ? '+' : '-';
        Node_Object::DeleteSubtree(copy);
        return single;
    }
    return copy;
}

// Stage 2: the list gives way to its least common multiple or greatest
// common factor.
bool ReplaceListByResult(StepContext &context, Node_Object *&list, int code)
{
    Node_Object *result = nullptr;
    NodeSimplifier simplifier(&context);
    // A scratch list takes the folded copies. It is built and deleted within this function, and
    // the real list is only touched once a result exists.
    Node_Object *folded = new Forest_Object(list->owner, false);
    for (Node_Object *item = list->firstChild; item; item = item->next)
        AppendChild(folded, WithNumbersFolded(item));
    if (code == kLcm) {
        BuildLCDCandidate(folded, result, simplifier.lcdRules, false);
    } else {
        bool found = false;
        Node_Object *common = FindCommonFactor(simplifier.factoringRules, folded, 0, &found);
        // Getting the scratch list itself back does not count as a common factor. A result that
        // still hangs inside the scratch list is copied out, because deleting that list would take
        // it along.
        result = found && common && common != folded ? common : nullptr;
        if (result && result->parent)
            result = DetachedCopy(result);
    }
    Node_Object::DeleteSubtree(folded);
    // With no result the list stays as it was. The caller sees no change and moves on to stage 3.
    if (!result)
        return false;
    // Owner and stage are read while the old list is still in place, because the replacement below
    // takes it out of the tree.
    Tree_Object *line = list->owner;
    const int stage = list->stage;
    RewriteStep step(context, list, code == kLcm ? "LeastCommonMultiple" : "GreatestCommonFactor",
                     kLcmGcfLevel);
    Node_Object::SetOwnerRecursive(line, result);
    Node_Object::ClearFlagsRecursive(result);
    result->stage = stage;
    step.Replace(list, result, [code](Explanation &text) {
        if (code == kLcm)
            ExplanationLCMGCF::LeastCommonMultiple(text);
        else
            ExplanationLCMGCF::GreatestCommonFactor(text);
    });
    // The level of the line is only ever raised here: a line at 2 goes to 4, a line at 5 stays at
    // 5.
    if (line)
        line->stepLevel = std::max(line->stepLevel, kLcmGcfLevel);
    list = result;
    // The result goes on with the step passes: another round of this stage
    // would take the result for a list of its own factors.
    list->stage = 3;
    return true;
}

} // namespace

// Posts the message and gives false, so that a handler can refuse and return in one statement.
bool RefuseManipulation(StepContext &context, int code)
{
    context.problem->PostMessage(code);
    return false;
}

// Passes the result through and posts the message only when nothing changed.
bool ReportUnchanged(StepContext &context, bool changed, int code)
{
    if (!changed)
        context.problem->PostMessage(code);
    return changed;
}

// The count is tested before the children are read, so both pointers exist by then. Both relations
// must be equalities: a pair with an inequality does not qualify.
bool IsTwoEquationSystem(const Node_Object *node)
{
    return node && node->type == NodeType::Forest && node->childCount == 2 &&
           node->firstChild->type == NodeType::Equal && node->lastChild->type == NodeType::Equal;
}

// Only the first child is examined, and one relation in the list is enough. An empty list gives
// false.
bool IsSystemOfRelations(const Node_Object *node)
{
    return node && node->type == NodeType::Forest && node->firstChild &&
           node->firstChild->Category() == NodeCategory::Relation;
}

// A null node or one without children passes, as there is no item to object to. A relation or a
// nested list among the children makes it fail.
bool HasOnlySimpleItems(const Node_Object *node)
{
    for (const Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        const int category = child->Category();
        if (category != NodeCategory::Operator && category != NodeCategory::Leaf &&
            category != NodeCategory::Stacked)
            return false;
    }
    return true;
}

// Tidies the target, dispatches the code and cleans up. The result tells only what the
// manipulation did: changes made by the tidying before or after it are not reported.
bool ApplyManipulation(int code, StepContext &context, Node_Object *&target)
{
    if (!target)
        return false;
    // A selected bracket is what RemoveParenthesis works on: it must not be
    // tidied away first.
    if (code != kRemoveParenthesis)
        target = TidyNode(target, false);
    context.changed = false;
    bool changed = false;
    // This range test relies on the order of the code constants: a manipulation numbered outside
    // these two ends would never reach Dispatch. For such a code only the tidying takes place.
    if (code >= kCombineTerms && code <= kSubstituteVariable)
        changed = Dispatch(code, context, target);
    CleanUp(context, target, true);
    return changed;
}

// Marks the paper as busy while the manipulation runs. The earlier state is restored instead of
// plain false, so a call made while the paper is already busy does not end that state too early.
bool RunManipulation(StepContext &context, Node_Object *&target, int code)
{
    Data *problem = context.problem;
    const bool busy = problem->IsPaperBusy();
    problem->SetPaperBusy(true);
    const bool changed = ApplyManipulation(code, context, target);
    problem->SetPaperBusy(busy);
    return changed;
}

bool ScaleEquation(Node_Object *&target, StepContext &context, int code, double factor)
{
    // Zero is refused for both operations: multiplying by it would turn every equation into 0 = 0,
    // and dividing by it is undefined. No message is posted.
    if (!target || factor == 0.0)
        return false;
    target = TidyNode(target, false);
    // In a system only the first relation is scaled.
    Node_Object *relation = target->type == NodeType::Forest ? target->firstChild : target;
    if (!relation || relation->Category() != NodeCategory::Relation)
        return false;
    Tree_Object *line = target->owner;
    Node_Object *number = NewSignedValue(line, factor);
    Node_Object *operation = code == kMultiplyEquationBy
                                 ? NodeBuilder::Operator(NodeType::Multiply, line)
                                 : static_cast<Node_Object *>(new Dive_Object(line));
    SolveScope scope(&context);
    Node_Object *equation = relation;
    // This has to be settled before the move, which may redirect the equation pointer. Afterwards
    // the target follows the equation only if it was the relation itself; for a system it stays
    // the enclosing list.
    const bool wasTarget = equation == target;
    RewriteStep step(context, equation,
                     code == kMultiplyEquationBy ? "MultiplyEquation" : "DivideEquation",
                     kScaleLevel);
    // The number itself is handed over to the move, so the explanation works with its own copy.
    // That copy is deleted only after Record has returned.
    Node_Object *shown = DetachedCopy(number);
    MoveTermAcross(scope, operation, equation, number);
    const bool multiply = code == kMultiplyEquationBy;
    step.Record(equation, [shown, multiply](Explanation &text) {
        ExplanationEquation::BothSidesScaled(text, shown, multiply);
    });
    Node_Object::DeleteSubtree(shown);
    if (wasTarget)
        target = equation;
    CleanUp(context, target, false);
    return true;
}

void ManipulateLcmGcf(StepContext &context, Node_Object *&list, bool &changed, int code)
{
    changed = false;
    context.changed = false;
    // The progress is kept in the list node itself. Starting from 0 makes a list left over from an
    // earlier run go through all the stages again.
    if (list)
        list->stage = 0;
    StepContext::RepeatPasses(
        *context.problem,
        [&]() {
            // Each pass has its own flag, which decides whether another pass is wanted, while the
            // outer one remembers whether any pass changed something. The final pass, which finds
            // nothing left to do, therefore does not wipe out the result.
            bool stage = false;
            list = ComputeLcmGcf(context, list, stage, code);
            changed = changed || stage;
            return stage && list;
        },
        [&]() -> const Node_Object * { return list; });
}

// Runs the stages from the one stored in the list until one of them changes something, then cleans
// up and returns. For the items 12 and 18, stage 0 first writes 2^2*3 and 2*3^2. Later passes find
// nothing more in stages 0 and 1, and stage 2 folds the numbers back and puts 36 or 6 in place of
// the list.
Node_Object *ComputeLcmGcf(StepContext &context, Node_Object *&list, bool &changed, int code)
{
    changed = false;
    if (!list)
        return list;
    if (list->stage == 0) {
        // Anything but a list has no items to compare, so it goes straight to the step passes.
        if (list->type != NodeType::Forest) {
            list->stage = 3;
        } else if (!HasOnlySimpleItems(list)) {
            // The refusal leaves the flag false, which also ends the passes in ManipulateLcmGcf.
            context.problem->PostMessage(kOnlyOnSetOfTerms);
            return list;
        }
    }
    while (list->stage < kLastStage && !changed) {
        switch (list->stage) {
        case 0:
            changed = FactorListItems(context, list);
            break;
        case 1:
            changed = MultiplyListItems(context, list);
            break;
        case 2:
            changed = ReplaceListByResult(context, list, code);
            break;
        case 3: {
            // The steps run in a nested context, so their change flag is separate from the outer
            // one. The explain setting is copied over by hand to match the current state.
            StepContext pass = context.Nested(context.problem, context.graph, context.numeric);
            pass.explain = context.explain;
            list = pass.RunOnSubtree(list);
            changed = pass.changed;
            // The pass may return another node, so the stage is set again. Without a change it is
            // then raised to 4 and the loop ends; with one, the next pass comes back to this
            // stage.
            list->stage = 3;
            break;
        }
        }
        // A stage is left only once it finds nothing more to do, so one that made a change is
        // tried again in the next pass.
        if (!changed)
            ++list->stage;
    }
    CleanUp(context, list, false);
    return list;
}
