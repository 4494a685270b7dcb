// Terms that stand on both sides removed, and a relation's fractions cleared by multiplying both
// sides by their least common denominator.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/LcdRules.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/ExponentRewrites.h"
#include "solve/IsolateVariable.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionOrder.h"
#include "solve/SolveScope.h"

#include <memory>
#include <vector>

namespace {

constexpr int kEqualTermsLevel = 2;
// The clearing is a step of its own from Medium on: 15 + x/4 = 40 shows
// x + 60 = 160 and its multiplier before the 60 is moved.
constexpr int kClearLevel = 3;
constexpr int kTrigCheckStage = 4;
// The stages of the exponential path that a regrouped equation goes on at.
constexpr int kCommonFactorStage = 21;
constexpr int kRefactorStage = 22;
constexpr int kBasesStage = 23;
// The stage that simplifies both sides.
constexpr int kSimplifyStage = 1;

// A matched term leaves its side: a side that is the term, or a sum of the
// term alone, becomes the number 0.
void RemoveTerm(Node_Object *term)
{
    Node_Object *parent = term->parent;
    if (IsRelation(parent) || (IsPlus(parent) && parent->childCount == 1)) {
        Node_Object *zero =
            ReplaceSubtree(term, new Value_Object(QStringLiteral("0"), term->owner));
        zero->sign = '+';
        return;
    }
    RemoveSubtree(term);
}

// A number times one power of the variable, 27x^12 or √2·x^2: divided by
// the number, the power stands alone and its root can be taken.
bool IsNumberTimesPower(StepContext *context, const QString &names, const Node_Object *side)
{
    if (!IsMultiply(side))
        return false;
    int powers = 0;
    for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
        if (IsNumber(factor) || IsNumericTree(factor, true))
            continue;
        if (!IsPower(factor) || factor->sign != '+' ||
            !ContainsVariable(context, names, factor->firstChild) ||
            ContainsVariable(context, names, factor->lastChild))
            return false;
        ++powers;
    }
    return powers == 1;
}

// A sum side led by the number 0 shows it without a sign.
void PlusOnLeadingZero(Node_Object *side)
{
    if (IsPlus(side) && IsZero(side->firstChild))
        side->firstChild->sign = '+';
}

// The terms of a side for matching: a sum's terms, or the side as one term.
// A sum written with a minus, -(a + b), is one term: its terms a and b stand
// on the side as -a and -b, and (a + b) = -(a + b) shares no term.
void MatchableTerms(Node_Object *side, SideTermList &terms)
{
    if (IsPlus(side) && side->sign == '-')
        terms.push_back(side);
    else
        SideTerms(side, terms);
}

bool IsSumOfTerms(const Node_Object *side)
{
    return IsPlus(side) && side->sign != '-';
}

// The pairs of structurally equal terms (signs included) of the two sides:
// each left term meets the first right term equal to it that is not yet
// taken; a side that is no sum is one term. Zeros never pair: taking 0 from
// both sides of 0 >= 0 leaves 0 >= 0, a step that changes nothing.
std::vector<std::pair<Node_Object *, Node_Object *>> MatchingTerms(Node_Object *left,
                                                                   Node_Object *right)
{
    std::vector<std::pair<Node_Object *, Node_Object *>> pairs;
    // Every pass of the equation machine asks, and most sides have a few
    // terms: the lists stand in place rather than in two new blocks.
    SideTermList leftTerms;
    SideTermList rightTerms;
    MatchableTerms(left, leftTerms);
    MatchableTerms(right, rightTerms);
    for (Node_Object *term : leftTerms) {
        if (IsZero(term))
            continue;
        for (Node_Object *&candidate : rightTerms) {
            if (candidate && EqualTrees(term, candidate)) {
                pairs.emplace_back(term, candidate);
                candidate = nullptr;
                break;
            }
        }
        // A single side matches once.
        if (!IsSumOfTerms(left) && !pairs.empty())
            break;
    }
    return pairs;
}

// A fraction side to clear: one of numbers that cannot be reduced is a
// constant (3/4 = 1/2 is left as it stands), and so is one of numbers
// alone (|x| > 1/27^(1/12) is not multiplied by 27^(1/12), only to be
// divided by it again).
Node_Object *NonConstantFraction(Node_Object *side)
{
    return IsDive(side) && !Node_Object::IsConstant(side, false) && !IsNumericTree(side, true)
               ? side
               : nullptr;
}

// Visibility None and Low show the clearing and its simplification as one step.
struct ExplainScope
{
    ExplainScope(StepContext *context, bool suspend)
        : context(context), saved(suspend ? context->SuspendExplain() : false), active(suspend)
    {
    }
    ~ExplainScope() { Resume(); }
    ExplainScope(const ExplainScope &) = delete;
    ExplainScope &operator=(const ExplainScope &) = delete;
    void Resume()
    {
        if (active)
            context->ResumeExplain(saved);
        active = false;
    }
    StepContext *context;
    bool saved;
    bool active;
};

// The least common denominator of the two sides as a new node, null when
// it is 1 (nothing to clear) or cannot be built.
Node_Object *CommonDenominator(StepContext *context, Node_Object *relation)
{
    Tree_Object *line = relation->owner;
    OwnedNode sum = Owned(NodeBuilder::Operator(NodeType::Plus, line));
    // Only fraction sides bring a denominator: a whole side such as x + 1
    // in x/2 = x + 1 would otherwise count as one and give a false root.
    for (const Node_Object *side : {relation->firstChild, relation->lastChild})
        if (IsDive(side))
            AppendChild(sum.get(), DetachedCopy(side));
    if (!sum->firstChild)
        return nullptr;
    LcdRules rules(context);
    Node_Object *lcd = nullptr;
    BuildLCDCandidate(sum.get(), lcd, rules, true);
    // A decimal denominator (Real arithmetic) is divided out, not cleared:
    // multiplying by it only moves the decimal into the numerator.
    const bool decimal = IsValue(lcd) && !IsWholeNumber(ValueOf(lcd));
    if (lcd && (IsOne(lcd) || IsZero(lcd) || lcd->sign == '-' || decimal)) {
        Node_Object::DeleteSubtree(lcd);
        return nullptr;
    }
    if (lcd)
        Node_Object::SetOwnerRecursive(line, lcd);
    return lcd;
}

// The fractions in node whose denominator is no number.
int CountLetterDenominators(const Node_Object *node)
{
    int count = IsDive(node) && node->childCount == 2 && !IsNumericTree(node->lastChild, true);
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        count += CountLetterDenominators(child);
    return count;
}

// Both sides multiplied by lcd (taken over) as one move across the
// relation; the step that records it wraps this.
void MultiplyBothSides(SolveScope &scope, Node_Object *&relation, Node_Object *lcd)
{
    MoveTermAcross(scope, NodeBuilder::Operator(NodeType::Multiply, relation->owner), relation,
                   lcd);
}

// A side N/D·D, a fraction times its own denominator, is N: 8/2^(y/2)·2^(y/2)
// = 4·2^(y/2) is 8 = 4·2^(y/2). Left to the sides' rules, the number and
// the multiplier would be joined into one power over the denominator first,
// 2^((y + 6)/2)/2^(y/2), which they do not divide.
void CancelMultipliedDenominators(Node_Object *relation)
{
    for (Node_Object *side = relation->firstChild; side;) {
        Node_Object *following = side->next;
        Node_Object *fraction =
            IsMultiply(side) && side->childCount == 2 ? side->firstChild : nullptr;
        if (IsDive(fraction) && fraction->childCount == 2 &&
            EqualTrees(fraction->lastChild, side->lastChild)) {
            Node_Object *numerator = Unlinked(fraction->firstChild);
            const bool negative =
                (side->sign == '-') != (fraction->sign == '-') != (numerator->sign == '-');
            ReplaceSubtree(side, numerator)->sign = negative ? '-' : '+';
            ClearDoneFlags(numerator);
        }
        side = following;
    }
}

// The sides simplified quietly after the clearing.
void SimplifySidesQuietly(StepContext *context, Node_Object *relation)
{
    const bool saved = context->SuspendExplain();
    Node_Object *left = relation->firstChild;
    context->RunUntilStableQuiet(left, StepPurpose::Simplify);
    Node_Object *right = relation->lastChild;
    context->RunUntilStableQuiet(right, StepPurpose::Simplify);
    context->ResumeExplain(saved);
}

// What a clearing may have to give back: the relation as it stood, the
// steps and step level of its line, the changed flag and the whole step
// state. A denominator that the simplifier cannot cancel against the
// multiplier, x(a − 1)/(a − 1), would otherwise be multiplied again on every
// pass; the clearing itself is the trial, so that the sides are simplified
// once.
class ClearingUndo
{
public:
    ClearingUndo(StepContext *context, const Node_Object *relation)
        : context(context), line(relation->owner), saved(Owned(DetachedCopy(relation))),
          steps(line ? line->explanations.size() : 0), level(line ? line->stepLevel : 0),
          changed(context->changed), state(*context->problem, StepStateKeeper::ResultForRun::Copy)
    {
    }
    ClearingUndo(const ClearingUndo &) = delete;
    ClearingUndo &operator=(const ClearingUndo &) = delete;

    // The clearing stands: what it did to the step state stays.
    void Keep() { state.Release(); }

    // The relation goes back to its place as it stood, with no trace of
    // the clearing on its line or its problem.
    void Restore(Node_Object *&relation)
    {
        if (line) {
            line->explanations.resize(steps);
            line->stepLevel = level;
        }
        context->changed = changed;
        state.Restore();
        relation = ReplaceSubtree(relation, saved.release());
    }

private:
    StepContext *context;
    Tree_Object *line;
    OwnedNode saved;
    size_t steps;
    int level;
    bool changed;
    StepStateKeeper state;
};

// An inequality keeps its direction when both sides are multiplied by a
// positive number or expression (x^2 + 1), and by nothing else: 1/(11x) >
// 1/5 does not give 5 > 11x, which is false for every x < 0.
bool MayClearInequality(SolveScope &scope, Node_Object *relation, const QString &names)
{
    const OwnedNode lcd = Owned(CommonDenominator(scope.context, relation));
    return !lcd || SignOfExpression(scope.context, names, lcd.get()) == KnownSign::Positive;
}

// A side that is an absolute value of the variable alone, |x| = x/3: the
// absolute-value path divides such a side by its coefficient before it
// splits the cases, so a cleared 3|x| = x would only be divided back.
bool HasLoneAbsoluteValueSide(StepContext *context, const Node_Object *relation,
                              const QString &names)
{
    for (const Node_Object *side : {relation->firstChild, relation->lastChild}) {
        if (IsType(side, NodeType::Abs) && ContainsVariable(context, names, side))
            return true;
    }
    return false;
}

// A side that is no fraction holds the variable under a radical: clearing
// the other side's denominator makes that denominator its coefficient.
bool HasRadicalSideWithoutFraction(StepContext *context, const QString &names,
                                   Node_Object *relation)
{
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        TermMarks marks;
        VariableLocation places;
        MarkTermsWithVariable(context, names, side, marks, places);
        if (places.underRadical && !IsDive(side))
            return true;
    }
    return false;
}

} // namespace

void RemoveEqualTerms(SolveScope &scope, Node_Object *&relation, const QString &names,
                      bool &changed)
{
    changed = false;
    if (relation->stage == kTrigCheckStage && StopOnTrigVariable(relation, names))
        return;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (!left || !right)
        return;
    const auto pairs = MatchingTerms(left, right);
    if (pairs.empty())
        return;

    // x + 3 = x + 5 → 3 = 5
    std::vector<OwnedNode> removed;
    RewriteStep step(*scope.context, relation, "RemoveEqualTerms", kEqualTermsLevel);
    for (const auto &pair : pairs) {
        removed.push_back(Owned(DetachedCopy(pair.first)));
        RemoveTerm(pair.first);
        RemoveTerm(pair.second);
    }
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        PlusOnLeadingZero(side);
        if (IsPlus(side) && side->childCount == 1)
            TidyNode(side, false);
    }
    changed = true;
    step.Record(relation, [&removed](Explanation &text) {
        ExplanationEquation::RemoveEqualTerms(text, static_cast<int>(removed.size()));
        for (const auto &term : removed)
            ExplanationEquation::TermPicture(text, term.get());
    });
}

RuleOutcome ClearDenominators(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    // The step's change, on the pass's flag: the rewrites it records mark
    // it too.
    const StepChangeScope change(context->changed);
    bool &changed = change.flag;
    // The refusal of both sides raised, the step's own whatever it does
    // after it.
    RuleOutcome raised;
    if (!VariableOccursPlainly(context, names, relation)) {
        for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
            Node_Object *other =
                side == relation->firstChild ? relation->lastChild : relation->firstChild;
            if (IsPower(side) && ContainsVariable(context, names, side->firstChild) &&
                !ContainsVariable(context, names, side->lastChild) &&
                !ContainsVariable(context, names, other)) {
                raised = ExponentiateBothSides(scope, relation, names);
                changed = raised.changed;
                if (changed)
                    return raised;
                break;
            }
        }
        // 27x^12 > 1 → x^12 > 1/27: a number of known sign divides an
        // inequality, and the power's root follows; expanded to
        // 27x^12 − 1 > 0 it would be factored into factors without zeros.
        if (IsInequalityType(relation->type)) {
            const bool left = IsNumberTimesPower(context, names, relation->firstChild) &&
                              !ContainsVariable(context, names, relation->lastChild);
            const bool right = IsNumberTimesPower(context, names, relation->lastChild) &&
                               !ContainsVariable(context, names, relation->firstChild);
            if (left) {
                DivideByCoefficient(scope, relation, names, changed);
                // The quotients are simplified before any denominator is
                // cleared again.
                if (changed)
                    relation->stage = kSimplifyStage;
            } else if (right) {
                VariableToLeftSide(scope, relation, names, changed);
            }
            if (changed)
                return raised.Changed(changed);
        }
    }
    if (IsIsolatedForm(relation, context, names) ||
        HasLoneAbsoluteValueSide(context, relation, names))
        return raised.Changed(changed);
    const bool inequality = IsInequalityType(relation->type);
    // An inequality with the variable under a radical is refused when its
    // terms are gathered, and the division by the coefficient that comes
    // first takes a denominator cleared into the radical's side back:
    // √x >= x/5 to 5√x >= x and back.
    if (inequality && HasRadicalSideWithoutFraction(context, names, relation))
        return raised.Changed(changed);
    if (!IsReciprocalEquation(relation) || inequality) {
        bool regrouped = false;
        const bool exponential = RegroupExponentialFactors(scope, relation, names, regrouped);
        changed = regrouped;
        const bool mayClear = inequality ? MayClearInequality(scope, relation, names)
                                         : MayDropDenominator(relation, scope, names);
        if (exponential || !mayClear) {
            if (!IsInequalityType(relation->type))
                relation->stage = changed ? kBasesStage : kRefactorStage;
            // 5·2^(3x) = 40·2^(x + 4): a number or power both sides share
            // is divided out before the bases are made equal, as on the
            // path's own way there: 2^(3x) = 8·2^(x + 4), whose numbers are
            // factored next.
            if (exponential && !changed && relation->type == NodeType::Equal &&
                !IsZero(relation->firstChild) && !IsZero(relation->lastChild)) {
                // After the division the next pass looks for a common
                // power too: 2·9^x = 4·3^x is 9^x = 2·3^x, then 3^x = 2.
                relation->stage = kCommonFactorStage - 1;
                DivideByCommonFactor(scope, relation, names, changed);
                if (!changed)
                    relation->stage = kRefactorStage;
            }
            return raised.Changed(changed);
        }
    }

    Node_Object *fraction = NonConstantFraction(relation->firstChild);
    if (!fraction)
        fraction = NonConstantFraction(relation->lastChild);
    if (!fraction)
        return raised.Changed(changed);
    const bool coarse = problem->VisibilityLevel() <= kVisibilityLow;
    ExplainScope quiet(context, coarse);

    // The numbers of the fraction sides are written as their prime factors
    // first, where the view shows that as a step of its own.
    bool factored = false;
    FactoringRules factoring(context);
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        if (!IsDive(side))
            continue;
        bool sideFactored = false;
        FactorIntegers(factoring, side, sideFactored);
        factored = factored || sideFactored;
    }
    if (factored && !coarse) {
        changed = true;
        return raised.Changed(changed);
    }
    quiet.Resume();

    Node_Object *lcd = CommonDenominator(context, relation);
    if (!lcd)
        return raised.Changed(changed);
    // (x + 1)/3 = x/2 → (x + 1)/3 · 6 = x/2 · 6, the fractions then cancelled
    const int fractions = Node_Object::CountType(relation, NodeType::Dive);
    const int letterDenominators = CountLetterDenominators(relation);
    ClearingUndo undo(context, relation);
    const bool changedBefore = changed;
    Node_Object *shown = DetachedCopy(lcd);
    RewriteStep step(*context, relation, "ClearDenominators", kClearLevel);
    MultiplyBothSides(scope, relation, lcd);
    changed = true;
    step.Record(relation, [shown](Explanation &text) {
        ExplanationEquation::ClearDenominators(text, shown);
    });
    Node_Object::DeleteSubtree(shown);
    CancelMultipliedDenominators(relation);
    SimplifySidesQuietly(context, relation);
    // No fewer fractions: the clearing is given back. A fraction of numbers
    // that the sides' rules write in place of a power with a negative
    // exponent counts for less than the denominator it leaves: 2^(x − 2) =
    // 2^2/2^(x + 1) cleared is 2^(2x)/2 = 4.
    if (Node_Object::CountType(relation, NodeType::Dive) >= fractions &&
        CountLetterDenominators(relation) >= letterDenominators) {
        undo.Restore(relation);
        changed = changedBefore;
    } else {
        undo.Keep();
    }
    return raised.Changed(changed);
}
