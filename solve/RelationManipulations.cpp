// The manipulations of a relation or a system the user selected: the solver's steps taken one at a
// time by hand.
#include "solve/RelationManipulations.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/LeafRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/ProductRules.h"
#include "simplify/QuadraticTrinomialRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TermRules.h"
#include "simplify/TreeHelpers.h"
#include "solve/CramersRule.h"
#include "solve/EquationStages.h"
#include "solve/Manipulations.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"
#include "solve/SolverRecord.h"
#include "solve/SystemSteps.h"
#include "solve/TreeSearch.h"

#include <QStringList>

namespace {

// Raised steps of the user's own choosing are always worth a line.
constexpr int kManipulationLevel = 5;

// The relation the step works on: the target, or a list's first line; null
// (after message 83) for anything else.
Node_Object *RelationOf(StepContext &context, Node_Object *target)
{
    // A relation is returned as it stands, so relation and target are then the same node. For a
    // list they differ. Follow and ManipulateZeroProductTheorem tell the two cases apart by
    // comparing these pointers.
    if (target && target->Category() == NodeCategory::Relation)
        return target;
    if (IsSystemOfRelations(target))
        return target->firstChild;
    RefuseManipulation(context, kOnlyOnRelations);
    return nullptr;
}

// A step that replaces the relation in a list leaves the list in place; a
// target that was the relation itself follows it.
void Follow(Node_Object *&target, Node_Object *before, Node_Object *relation)
{
    // before is only compared and not read, so it does not matter whether the step has deleted
    // that node.
    if (target == before)
        target = relation;
}

// SolveForVariable on the whole target until it settles.
void IsolationSweep(StepContext &context, Node_Object *&target)
{
    SolveScope scope(&context);
    // The sweep gets the whole list of names to solve for, while the single steps below work with
    // the first name alone.
    const QString names = context.problem->SolveFor();
    StepContext::RepeatPasses(
        *context.problem,
        [&]() {
            // The flag starts afresh on each pass, so the sweep goes on only while the latest pass
            // changed something. A target that has become null ends it too.
            bool changed = false;
            SolveForVariable(scope, target, names, changed);
            return changed && target;
        },
        [&]() -> const Node_Object * { return target; });
}

// The copies of the side's terms that hold the variable (wantVariable) or
// do not, as one negated term: a bracketed sum when there are several.
Node_Object *CollectTermsToMove(StepContext &context, Node_Object *side, bool wantVariable)
{
    const QString name = context.FirstSolveFor();
    Node_Object *collected = nullptr;
    if (!IsPlus(side)) {
        // A side that is no sum counts as a single term: it is moved whole or not at all.
        if (ContainsVariable(&context, name, side) == wantVariable)
            collected = DetachedCopy(side);
    } else {
        // The terms are copied into a sum of their own and the side stays as it is. The originals
        // go later, when the added opposite cancels them.
        Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, side->owner);
        for (Node_Object *term = side->firstChild; term; term = term->next) {
            if (ContainsVariable(&context, name, term) == wantVariable)
                AppendChild(sum, DetachedCopy(term));
        }
        // An empty sum means that no term qualified, and collected stays null. For x + 3 - y with
        // x as the variable and wantVariable false, 3 and -y are gathered into (3 - y), which the
        // sign flip turns into -(3 - y). For x + 3 the lone 3 comes back as -3 without a bracket.
        if (!sum->firstChild) {
            Node_Object::DeleteSubtree(sum);
        } else if (sum->childCount == 1) {
            // The term has to leave the sum before the sum is deleted, or it would be deleted
            // along with it.
            collected = Unlinked(sum->firstChild);
            Node_Object::DeleteSubtree(sum);
        } else {
            collected = InBracket(sum);
        }
    }
    // What is added to both sides is the opposite of what is moved: a
    // negative term comes back positive.
    if (collected)
        FlipSign(collected);
    // Null tells the caller that there is nothing to move. Otherwise the caller takes over the new
    // term.
    return collected;
}

// Raises both sides of the relation to the exponent (taken over).
void RaiseBothSides(StepContext &context, Node_Object *&relation, Node_Object *exponent,
                    const char *rule)
{
    SolveScope scope(&context);
    // The exponent itself goes into the tree below, so the explanation gets its own copy, made
    // beforehand.
    Node_Object *shown = DetachedCopy(exponent);
    // The step is opened while the relation still has its old form, and Record is given the new
    // one. The rewriting has to stay between the two.
    RewriteStep step(context, relation, rule, kManipulationLevel);
    // The empty power node tells MoveTermAcross which operation joins each side with the exponent;
    // ManipulateMoveTerms passes a sum instead. The relation goes in by reference and may come
    // back as another node, which is why the callers use Follow.
    MoveTermAcross(scope, new Pow_Object(relation->owner), relation, exponent);
    step.Record(relation, [shown](Explanation &text) {
        ExplanationEquation::ExponentiateByReciprocal(text, shown, false, false);
    });
    // The lambda holds only the pointer, so the copy must outlive the Record call.
    Node_Object::DeleteSubtree(shown);
}

// Puts a product side in order out of sight: the product stages from
// radicals to like factors, until one of them changes it.
void OrderProductQuietly(StepContext &context, Node_Object *&side)
{
    NodeSimplifier simplifier(&context);
    StepContext::RepeatPasses(
        *context.problem,
        [&]() {
            bool any = false;
            // The side is tested again before each stage, because a stage can leave something that
            // is no longer a product, or null. Stages that change nothing hand on to the next one.
            for (int stage = 3; stage <= 7 && IsMultiply(side) && !IsSettled(side); ++stage) {
                bool changed = false;
                switch (stage) {
                case 3:
                    CombineRadicalFactors(simplifier, side, changed);
                    break;
                case 4:
                    RemoveProductParentheses(simplifier, side, changed);
                    break;
                case 5:
                    side = MakeLikeFactors(simplifier, side, changed);
                    break;
                case 6:
                    OrganizeTerms(simplifier.termRules, side, changed);
                    break;
                case 7:
                    CombineLikeFactors(simplifier.termRules, side, changed);
                    break;
                }
                // The breaks above leave only the switch, so the tidying runs after every stage,
                // whether or not it changed the side.
                side = TidyNode(side, false);
                if (changed) {
                    any = true;
                    // This leaves the stage loop, so the next pass starts again from radicals. A
                    // change made by the like factors of stage 5, for instance, is followed by
                    // stage 3 and not by stage 6.
                    break;
                }
            }
            return any && side;
        },
        [&]() -> const Node_Object * { return side; });
}

Node_Object *NewNumber(double magnitude, Tree_Object *line)
{
    return new Value_Object(magnitude, line);
}

} // namespace

// RemoveEqualTerms does the work for the first name to solve for, and its changed flag becomes the
// result by way of ReportUnchanged.
bool ManipulateSubtractCommon(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    SolveScope scope(&context);
    Node_Object *before = relation;
    bool changed = false;
    RemoveEqualTerms(scope, relation, context.FirstSolveFor(), changed);
    Follow(target, before, relation);
    return ReportUnchanged(context, changed);
}

// ClearDenominators runs with the visibility level set to kVisibilityLow. The keeper is confined
// to the inner block, so ReportUnchanged runs after its end.
bool ManipulateMultiplyBDenom(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    bool changed = false;
    {
        StepFieldKeeper level(context.problem->RunVisibilityLevelField(), int(kVisibilityLow));
        SolveScope scope(&context);
        Node_Object *before = relation;
        const RuleOutcome cleared = ClearDenominators(scope, relation, context.FirstSolveFor());
        changed = cleared.changed;
        // The whole outcome is handed over, not just its changed flag, so a message that stopped
        // the step is kept with the context.
        context.Refuse(cleared);
        Follow(target, before, relation);
    }
    return ReportUnchanged(context, changed);
}

// Runs in three phases: the product sides are put in order without explanations, the common factor
// is divided out with them, and IsolationSweep works on the result. The answer comes from
// comparing the whole target with a copy made before the first phase, so changes that undo each
// other do not count.
bool ManipulateDivideCommon(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    Node_Object *saved = DetachedCopy(target);
    // The former state is kept and handed back to ResumeExplain, so a caller that had already
    // suspended explanations finds them as it left them.
    const bool explain = context.SuspendExplain();
    for (Node_Object *side = relation->firstChild; side;) {
        // Ordering can replace the side's node, so it works through a pointer of its own, and the
        // next side is read from the node that now stands in that place, not from the old one.
        Node_Object *place = side;
        if (IsMultiply(place)) {
            place->stage = 3;
            OrderProductQuietly(context, place);
        }
        side = place ? place->next : nullptr;
    }
    context.ResumeExplain(explain);
    {
        SolveScope scope(&context);
        Node_Object *before = relation;
        // The step needs a flag to write to, but it is not read here: the comparison with the
        // saved copy decides.
        bool changed = false;
        DivideByCommonFactor(scope, relation, context.FirstSolveFor(), changed);
        Follow(target, before, relation);
    }
    IsolationSweep(context, target);
    // Only a line that differs is a new line: nothing divided out, nothing
    // to show.
    const bool changed = !EqualTrees(target, saved);
    Node_Object::DeleteSubtree(saved);
    return ReportUnchanged(context, changed);
}

// The left side must be a product that holds the variable: 3·x = 6 qualifies, x + 3 = 6 does not.
// The variable is tested first, so 6 = 3·x is refused for the missing variable and not for its
// shape.
bool ManipulateDivideByCoeff(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    const QString name = context.FirstSolveFor();
    if (!ContainsVariable(&context, name, relation->firstChild))
        return RefuseManipulation(context, kNoVariableOnLeft);
    if (!IsMultiply(relation->firstChild))
        return RefuseManipulation(context, kLeftSideNotATerm);
    SolveScope scope(&context);
    Node_Object *before = relation;
    bool changed = false;
    DivideByCoefficient(scope, relation, name, changed);
    Follow(target, before, relation);
    // The sweep follows only a division that took place. What the sweep itself does is not counted
    // in the result.
    if (changed)
        IsolationSweep(context, target);
    return ReportUnchanged(context, changed);
}

// Both sides are raised to the root's index, its last child: √(x + 1) = 3 becomes (√(x + 1))^2 =
// 3^2, and the sweep carries on from there. No changed flag is needed, since raising the sides
// always rewrites the relation.
bool ManipulateRemoveRadical(StepContext &context, Node_Object *&target, bool left)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    Node_Object *side = left ? relation->firstChild : relation->lastChild;
    // The root has to be the whole side: √x + 1 = 3 is refused, because its left side is a sum.
    if (!side || side->type != NodeType::Root)
        return RefuseManipulation(context, left ? kNoRadicalLeft : kNoRadicalRight);
    Node_Object *before = relation;
    // The index is copied because RaiseBothSides takes over its exponent, while the original still
    // belongs to the root.
    RaiseBothSides(context, relation, DetachedCopy(side->lastChild), "RemoveRadical");
    Follow(target, before, relation);
    IsolationSweep(context, target);
    return true;
}

// Both sides are raised to the reciprocal of the side's exponent: 1/3 for x^3, and 3/2 for
// x^(2/3).
bool ManipulateRemoveExponent(StepContext &context, Node_Object *&target, bool left)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    Node_Object *side = left ? relation->firstChild : relation->lastChild;
    if (!IsPower(side))
        return RefuseManipulation(context, left ? kNoExponentLeft : kNoExponentRight);
    Tree_Object *line = relation->owner;
    const Node_Object *exponent = side->lastChild;
    Node_Object *reciprocal = nullptr;
    // A fraction is turned over instead of being put under 1, which would give 1/(2/3). The two
    // child pointers must differ, so that there really is a numerator and a denominator to
    // exchange.
    if (IsDive(exponent) && exponent->firstChild != exponent->lastChild) {
        reciprocal = NewFraction(DetachedCopy(exponent->lastChild),
                                 DetachedCopy(exponent->firstChild), line);
        // The sign of a fraction stands on the fraction node and is not copied with its parts:
        // -2/3 has to become -3/2. In the other branch the sign stays on the copied exponent,
        // below the 1.
        reciprocal->sign = exponent->sign;
    } else {
        reciprocal = NewFraction(NewNumber(1.0, line), DetachedCopy(exponent), line);
    }
    Node_Object *before = relation;
    RaiseBothSides(context, relation, reciprocal, "RemoveExponent");
    Follow(target, before, relation);
    IsolationSweep(context, target);
    return true;
}

// The terms are moved by adding their opposite to both sides. For x + 3 = 5 with left set and
// variable clear, CollectTermsToMove gives -3, which makes x + 3 - 3 = 5 - 3, and then the left
// side is simplified to x.
bool ManipulateMoveTerms(StepContext &context, Node_Object *&target, bool left, bool variable)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    Node_Object *side = left ? relation->firstChild : relation->lastChild;
    Node_Object *moved = CollectTermsToMove(context, side, variable);
    if (!moved) {
        // The first index is the side (1 for left), the second the kind of term (1 for those with
        // the variable).
        static const int refusals[2][2] = {{kNoConstantTermsRight, kNoVariableTermsRight},
                                           {kNoConstantTermsLeft, kNoVariableTermsLeft}};
        return RefuseManipulation(context, refusals[left ? 1 : 0][variable ? 1 : 0]);
    }
    SolveScope scope(&context);
    Node_Object *shown = DetachedCopy(moved);
    Node_Object *before = relation;
    {
        RewriteStep step(context, relation, "MoveTermsByHand", kManipulationLevel);
        MoveTermAcross(scope, NodeBuilder::Operator(NodeType::Plus, relation->owner), relation,
                       moved);
        step.Record(relation, [shown, left](Explanation &text) {
            ExplanationEquation::MoveTerms(text, shown, 1, left ? 1 : 0, false, false, false,
                                           false);
        });
    }
    Node_Object::DeleteSubtree(shown);
    Follow(target, before, relation);
    // The moved terms cancel on the side they left.
    Node_Object *searched = left ? relation->firstChild : relation->lastChild;
    // Only this side is simplified here. It was looked up again in the relation, since the move
    // may have put another node in its place.
    context.RunUntilStableQuiet(searched, StepPurpose::Simplify);
    return true;
}

// Turns an equation such as 2^x = 2^3 into x = 3. It is tried without factoring first, then with
// factoring on what the first try left, and last with factoring on the original equation. The
// target must be the equation itself; a list is refused.
bool ManipulateMakeBaseEqual(StepContext &context, Node_Object *&target)
{
    if (!target || target->type != NodeType::Equal)
        return RefuseManipulation(context, kOnlyOnEquation);
    const QString name = context.FirstSolveFor();
    VariableLocation location;
    LocateVariable(&context, name, target, location);
    // The variable has to stand in an exponent: 2^x = 8 goes on, x^2 = 9 is refused.
    if (!location.inExponent)
        return RefuseManipulation(context, kTransformationNoEffect);
    SolveScope scope(&context);
    auto sequence = [&](Node_Object *&relation, bool factoring) {
        bool changed = false;
        if (factoring) {
            // The sides' rules may turn a base back and forth between a
            // number and its primes (6^(2x) and (2·3)^(2x)); the factoring
            // ends when a relation comes round again.
            OwnedNode earlier = Owned(nullptr);
            OwnedNode previous = Owned(DetachedCopy(relation));
            StepContext::RepeatPasses(
                *context.problem,
                [&]() {
                    bool factored = false;
                    FactorBothSides(scope, relation, name, factored);
                    changed = changed || factored;
                    // The relation is compared with the one two passes back, since comparing with
                    // the last one would miss an alternation. Starting at 6^(2x), the first pass
                    // gives (2·3)^(2x) and the second 6^(2x) again, which equals earlier and ends
                    // the loop.
                    if (!factored || !relation || EqualTrees(relation, earlier.get()))
                        return false;
                    earlier = std::move(previous);
                    previous = Owned(DetachedCopy(relation));
                    return true;
                },
                [&]() -> const Node_Object * { return relation; });
        }
        bool ignored = false;
        MakeBasesEqual(scope, relation, name, ignored);
        // Only equated exponents count as success. Factored sides or rewritten bases alone make
        // the sequence return false, which sends the caller on to its next attempt.
        bool equated = false;
        EquateExponents(scope, relation, name, equated);
        return equated;
    };
    // Factoring is tried out of sight first: a failed trial leaves no trace
    // on the line.
    const auto factoringWorks = [&](const Node_Object *relation) {
        // The sequence rewrites the tree it is given, so the trial runs on a copy, with
        // explanations suspended, and only the verdict is kept.
        Node_Object *trial = DetachedCopy(relation);
        const bool explain = context.SuspendExplain();
        const bool worked = sequence(trial, true);
        context.ResumeExplain(explain);
        Node_Object::DeleteSubtree(trial);
        return worked;
    };
    Tree_Object *line = target->owner;
    // The count marks where this manipulation's explanations begin, so that those of a failed
    // first try can be cut off again.
    const size_t stepsBefore = line ? line->explanations.size() : 0;
    // The copy has to be made before the first try, which rewrites target even when it does not
    // succeed.
    OwnedNode original = Owned(DetachedCopy(target));
    bool changed = sequence(target, false);
    if (!changed && factoringWorks(target)) {
        changed = sequence(target, true);
    } else if (!changed && factoringWorks(original.get())) {
        // The bases the first try rewrote can stand in the way of the
        // factoring (2^(2x)·3^(2x) = 36 gave (2·3)^(2x)): the equation as
        // it was is factored instead, and the first try leaves no step.
        if (line && line->explanations.size() > stepsBefore)
            line->explanations.resize(stepsBefore);
        // The tree takes over the copy, so the smart pointer must give it up, or it would be
        // deleted twice.
        Node_Object *restored = original.release();
        Node_Object::SetOwnerRecursive(line, restored);
        target = ReplaceSubtree(target, restored);
        changed = sequence(target, true);
    }
    return ReportUnchanged(context, changed);
}

// Needs an equation with a sum on the left and 0 on the right: x^2 + 2x - 3 = 0 qualifies, x^2 +
// 2x = 3 does not. The mark that the arranging leaves on the left side then decides which steps
// follow.
bool ManipulateQuadraticForm(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    // RelationOf lets inequalities through as well, so they are turned away here.
    if (relation->type != NodeType::Equal)
        return RefuseManipulation(context, kOnlyOnEquation);
    if (!IsPlus(relation->firstChild))
        return RefuseManipulation(context, kLeftSideNotAnExpression);
    if (!IsValue(relation->lastChild) || !IsZero(relation->lastChild))
        return RefuseManipulation(context, kRightSideNotZero);
    // The formula is applied whatever method the user chose; the choice is
    // put back afterwards.
    Data &problem = *context.problem;
    bool changed = false;
    bool solved = false;
    // These results are declared outside the block, so that the refusal or the report comes after
    // the changed settings are put back.
    NodeMark mark = NodeMark::Plain;
    {
        StepFieldsKeeper kept(problem.RunQuadraticMethodField().During(int(kQuadraticFormula)),
                              problem.RootNumberingField().During(true),
                              problem.QuadraticFormulaRequestedField().During(true));
        FactoringRules rules(&context);
        Node_Object *left = relation->firstChild;
        left->mark = NodeMark::ArrangeQuadraticTrinomial;
        ArrangeQuadraticTrinomial(rules, left, changed);
        // A bracket left around the sum is removed, because the factoring below accepts only a
        // sum.
        if (IsParenthesis(left)) {
            NodeSimplifier simplifier(&context);
            left = SimplifyParenthesis(simplifier, left);
        }
        // The mark is read once, before the next step can alter it or replace the node.
        // MakeTrinomialSquareExplicit leads to both steps, FactorQuadraticTrinomial to the second
        // alone, and any other mark to the refusal below.
        mark = left ? left->mark : NodeMark::Plain;
        if (mark == NodeMark::MakeTrinomialSquareExplicit) {
            bool explicitSquare = false;
            MakeTrinomialSquareExplicit(rules, left, explicitSquare);
            changed = changed || explicitSquare;
        }
        if ((mark == NodeMark::MakeTrinomialSquareExplicit ||
             mark == NodeMark::FactorQuadraticTrinomial) &&
            IsPlus(left))
            FactorQuadraticTrinomial(rules, left, solved);
    }
    if (mark != NodeMark::MakeTrinomialSquareExplicit && mark != NodeMark::FactorQuadraticTrinomial)
        return RefuseManipulation(context, kQuadraticFormulaNotApplicable);
    return ReportUnchanged(context, changed || solved);
}

// Splits a product or quotient that equals 0 into relations for its factors, as (x - 1)·(x + 2) =
// 0 into x - 1 = 0 and x + 2 = 0. The kind of relation is not tested, so inequalities reach the
// same solver step. Any other left side ends in ReportUnchanged.
bool ManipulateZeroProductTheorem(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    bool changed = false;
    const Node_Object *left = relation->firstChild;
    if (IsMultiply(left) || IsDive(left)) {
        if (!IsZero(relation->lastChild)) {
            context.problem->PostMessage(kZeroProductRightSideNotZero);
        } else {
            SolveScope scope(&context);
            Node_Object *before = relation;
            const RuleOutcome split =
                SolveNonlinearInequality(scope, relation, context.FirstSolveFor());
            changed = split.changed;
            context.Refuse(split);
            // After this, target and relation differ only if the relation was a line of a list,
            // which is what the test below relies on.
            Follow(target, before, relation);
            // The factors' equations of a list's first line take its place
            // as lines of the list, as the solver lays out its split lines.
            if (changed && target != relation)
                FlattenNestedSystems(target);
        }
    }
    return ReportUnchanged(context, changed);
}

// Works on the list as a whole, so no Follow is needed: the rule gets target itself by reference.
// Every line must be an equation; a single inequality among them refuses the list.
bool ManipulateCramersRule(StepContext &context, Node_Object *&target)
{
    if (!target || target->type != NodeType::Forest || !target->firstChild)
        return RefuseManipulation(context, kOnlySystemOfEquations);
    for (const Node_Object *row = target->firstChild; row; row = row->next) {
        if (row->type != NodeType::Equal)
            return RefuseManipulation(context, kOnlySystemOfEquations);
    }
    // A list of another length is well formed, so it is reported as unchanged and not refused as
    // the wrong kind of target.
    if (target->childCount != 2 && target->childCount != 3)
        return ReportUnchanged(context, false);
    SolveScope scope(&context);
    SolverRecord record{&scope, &context, target->childCount == 3};
    const RuleOutcome outcome = target->childCount == 3
                                    ? CramersRule3(record, target, context.SolveFor())
                                    : CramersRule2(record, target, context.SolveFor());
    context.Refuse(outcome);
    return ReportUnchanged(context, outcome.changed);
}

bool ManipulateSwitchSides(StepContext &context, Node_Object *&target)
{
    Node_Object *relation = RelationOf(context, target);
    if (!relation)
        return false;
    Node_Object *before = relation;
    RewriteStep step(context, relation, "SwitchSidesByHand", kManipulationLevel);
    SwapSides(relation);
    // Exchanging the sides alone would change the meaning of an inequality: 3 < x must become x >
    // 3.
    ReverseRelation(relation);
    ClearDoneFlags(relation);
    step.Record(relation, [](Explanation &text) { ExplanationEquation::SwitchSides(text); });
    Follow(target, before, relation);
    return true;
}

bool ManipulateSwitchEquations(StepContext &context, Node_Object *&target)
{
    if (!IsTwoEquationSystem(target))
        return RefuseManipulation(context, kOnlyTwoEquationSystem);
    RewriteStep step(context, target, "SwitchEquations", kManipulationLevel);
    Node_Object *first = target->firstChild;
    Node_Object::Unlink(first, false);
    // With two lines, moving the first behind the last exchanges them. The last child is read
    // after the unlinking, so it is the other equation.
    Node_Object::InsertChildAfter(first, target, target->lastChild);
    step.Record(target,
                [](Explanation &text) { ExplanationSystemEquations::EquationsReordered(text); });
    return true;
}

bool ManipulateAddEquations(StepContext &context, Node_Object *&target)
{
    if (!IsTwoEquationSystem(target))
        return RefuseManipulation(context, kOnlyTwoEquationSystem);
    SolveScope scope(&context);
    SolverRecord record{&scope, &context, false};
    bool changed = false;
    AddEquationsStep(record, target, changed, context.SolveFor());
    // The flag is returned directly, without the ReportUnchanged call that other manipulations
    // make.
    return changed;
}

// Looks for a line that gives one of the first two variables by itself and puts its value into the
// other line: y = 2x + 1 with 3x + y = 6 gives 3x + (2x + 1) = 6. The line that gave the value
// stays in the list.
bool ManipulateSubstituteVariable(StepContext &context, Node_Object *&target)
{
    if (!IsTwoEquationSystem(target))
        return RefuseManipulation(context, kOnlyTwoEquationSystem);
    const QStringList names = context.problem->SolveFor().split(QLatin1Char(','));
    // value() gives an empty string for a missing entry, so a single name to solve for is no
    // error; the search skips empty names.
    const QString firstName = names.value(0);
    const QString secondName = names.value(1);
    Node_Object *equations[2] = {target->firstChild, target->lastChild};
    Node_Object *source = nullptr;
    QString name;
    for (Node_Object *equation : equations) {
        for (const QString &candidate : {firstName, secondName}) {
            // The first match is kept: the first line goes before the second, and within a line
            // the first name before the second.
            if (!source && !candidate.isEmpty() && IsVariableNamed(equation, candidate)) {
                source = equation;
                name = candidate;
            }
        }
    }
    if (!source)
        return RefuseManipulation(context, kVariableNotExplicit);
    // The variable may stand on either side, x = 5 or 5 = x, and the value is the side opposite to
    // it. The pointer leads into the source line and is not a copy.
    const Node_Object *value =
        IsPlusLiteralNamed(source->firstChild, name) ? source->lastChild : source->firstChild;
    Node_Object *other = source == equations[0] ? equations[1] : equations[0];
    if (!ContainsVariable(&context, name, other))
        return RefuseManipulation(context, kTransformationNoEffect);
    RewriteStep step(context, target, "SubstituteVariableByHand", kManipulationLevel);
    // The substitution may replace the node it is given, so slot follows the result, and the flags
    // are cleared on the new equation.
    Node_Object *slot = other;
    SubstituteVariable(slot, value, name);
    ClearDoneFlags(slot);
    step.Record(target, [name](Explanation &text) {
        ExplanationSystemEquations::SubstituteSecondIntoFirst(text, name);
    });
    return true;
}
