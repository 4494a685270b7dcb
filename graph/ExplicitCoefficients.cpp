// Explicit coefficients of a line or parabola y = (m·x + b)/D, and their reduction.
#include "graph/ExplicitCoefficients.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Data.h"
#include "expr/Gcd.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/FractionRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {

// Rewrites a relation such as y = (2x - 3)/4 into y = 2/4·x - 3/4, then brings the two number
// fractions to their simplest form. ExplicitCoefficientsStep does the first part: it frees the
// left side, pushes a fraction's minus sign into its sum, lets SplitFraction build a new right
// side from copies and swaps that in. SimplifyCoefficientsStep does the second part on the
// resulting tree and is meant to be called repeatedly, since a call leaves some follow-up work to
// a later one. A sign is held on the node it applies to, so code that moves or copies a node has
// to carry its sign along explicitly.
constexpr int kGraphingStepLevel = 4;

char Toggled(char sign)
{
    return sign == '-' ? '+' : '-';
}

// A copy of node, standing alone, with the sign '+'.
Node_Object *PlainCopy(const Node_Object *node)
{
    // The sign is lost here, so callers work node's own sign into the fraction they build;
    // otherwise (x - 3)/4 would end in + 3/4.
    Node_Object *copy = DetachedCopy(node);
    copy->sign = '+';
    return copy;
}

// top / bottom with both parts '+' and the sign on the fraction.
Node_Object *Fraction(Tree_Object *line, Node_Object *top, Node_Object *bottom, char sign)
{
    auto *fraction = new Dive_Object(line);
    AppendChild(fraction, top);
    AppendChild(fraction, bottom);
    fraction->sign = sign;
    return fraction;
}

// The coefficient fraction of a term joins the term: a product whose
// factors are the fraction and the rest, the fraction's sign on the term.
Node_Object *Term(Tree_Object *line, Node_Object *coefficient, Node_Object *rest)
{
    // The sign goes to the product and the coefficient becomes '+', so -(1/4) times x is stored as
    // -(1/4·x). The coefficient node itself is reused, which keeps the caller's pointer to it
    // valid inside the new term.
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    product->sign = coefficient->sign;
    coefficient->sign = '+';
    AppendChild(product, coefficient);
    // The factors of a product are moved one by one, so that 2/3 times (x·z) gives one flat
    // product of three factors instead of a product nested in another.
    if (IsMultiply(rest)) {
        while (Node_Object *factor = rest->firstChild) {
            Node_Object::Unlink(factor, false);
            // The old links are cleared before the factor is appended to its new parent; the loop
            // ends when rest has no children left, and the empty shell is then deleted.
            factor->parent = factor->next = factor->previous = nullptr;
            AppendChild(product, factor);
        }
        Node_Object::DeleteSubtree(rest);
    } else {
        AppendChild(product, rest);
    }
    return product;
}

Node_Object *Sum(Tree_Object *line, Node_Object *first, Node_Object *second)
{
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(sum, first);
    AppendChild(sum, second);
    return sum;
}

Node_Object *OneValue(Tree_Object *line)
{
    return new Value_Object(QStringLiteral("1"), line);
}

// c·y / c on the left (left over from the division by c) becomes y.
bool FreeLeftSide(Node_Object *relation)
{
    Node_Object *left = relation->firstChild;
    if (!IsDive(left) || !IsMultiply(left->firstChild) || left->firstChild->childCount < 2)
        return false;
    Node_Object *numerator = left->firstChild;
    if (!EqualTrees(numerator->firstChild, left->lastChild))
        return false;
    // With two factors, 3·y/3 leaves the single factor y; with more, 3·x·y/3 leaves a copy of the
    // product without its first factor. The copy is made before the old left side is replaced.
    Node_Object *rest = numerator->childCount == 2 ? numerator->lastChild : nullptr;
    Node_Object *freed = rest ? DetachedCopy(rest) : DetachedCopy(numerator);
    if (!rest)
        RemoveSubtree(freed->firstChild);
    freed->sign = left->sign;
    ReplaceSubtree(left, freed);
    return true;
}

// -(a + b)/D → (-a - b)/D.
void SpreadFractionSign(Node_Object *side)
{
    // Has to run before SplitFraction, whose branch for sums reads the signs of the terms and of
    // the denominator but not that of the fraction. For example, -(x + 2)/3 becomes (-x - 2)/3,
    // which then splits into -(1/3·x) - 2/3.
    if (IsDive(side) && side->sign == '-' && IsPlus(side->firstChild)) {
        FlipChildSigns(side->firstChild);
        side->sign = '+';
    }
}

// A copy of the product's factors after its first, standing alone with the
// sign '+': the one factor itself, or a product of them.
Node_Object *FactorsAfterFirst(const Node_Object *product)
{
    Node_Object *rest = DetachedCopy(product);
    rest->sign = '+';
    RemoveSubtree(rest->firstChild);
    // With several factors left the product is returned; a single one is copied out with the sign
    // it had inside the product, and the emptied product is deleted.
    if (rest->childCount != 1)
        return rest;
    Node_Object *factor = DetachedCopy(rest->firstChild);
    factor->sign = rest->firstChild->sign;
    Node_Object::DeleteSubtree(rest);
    return factor;
}

// The parts of a split fraction. right owns the other two nodes, which are only pointers into it,
// so deleting right means resetting the whole struct.
struct Split
{
    Node_Object *right = nullptr;       // the new right side, standing alone
    Node_Object *coefficient = nullptr; // inside right; null without a variable term
    Node_Object *constant = nullptr;    // inside right; null without a constant term
    // Set when the variable part is itself a power; the exponent isn't examined. It only selects
    // the wording of the explanation.
    bool parabola = false;
};

// R = N/D split by the shape of N; an empty split for shapes left alone.
Split SplitFraction(Node_Object *fraction)
{
    Split split;
    Tree_Object *line = fraction->owner;
    Node_Object *numerator = fraction->firstChild;
    Node_Object *denominator = fraction->lastChild;
    const char d = denominator->sign;

    // Only sums of exactly two terms are split, and the order is taken as it stands: the first
    // term counts as the variable term and the second as the constant. A sum of three terms falls
    // through to the empty split.
    if (IsPlus(numerator) && numerator->childCount == 2) {
        Node_Object *t = numerator->firstChild;
        Node_Object *b = numerator->lastChild;
        // Equal signs of constant and denominator give plus, different ones minus: (x - 3)/(-4)
        // has '-' and '-', so the constant becomes +3/4.
        split.constant =
            Fraction(line, PlainCopy(b), PlainCopy(denominator), b->sign == '-' ? Toggled(d) : d);
        if (IsMultiply(t) && t->childCount >= 2) {
            // -(m·x) counts as (-m)·x.
            const char m = t->sign == '-' ? Toggled(t->firstChild->sign) : t->firstChild->sign;
            Node_Object *restTerm = FactorsAfterFirst(t);
            split.parabola = IsPower(restTerm);
            split.coefficient = Fraction(line, PlainCopy(t->firstChild), PlainCopy(denominator),
                                         m == '-' ? Toggled(d) : d);
            split.right = Sum(line, Term(line, split.coefficient, restTerm), split.constant);
        } else {
            split.parabola = IsPower(t);
            // A bare variable or power has no number in front, so a 1 is supplied: (x + 3)/4 gives
            // 1/4·x + 3/4.
            split.coefficient = Fraction(line, OneValue(line), PlainCopy(denominator),
                                         t->sign == '-' ? Toggled(d) : d);
            split.right = Sum(line, Term(line, split.coefficient, PlainCopy(t)), split.constant);
        }
        return split;
    }
    if (IsMultiply(numerator) && numerator->childCount >= 2) {
        const char m = numerator->firstChild->sign;
        // Signs of the first factor and the denominator are combined first, then the product's own
        // sign toggles the result. For -(2·x) over -3 the first comparison gives '-', the toggle
        // gives '+', and the term is 2/3·x.
        const char sign = (m == '-') != (d == '-') ? '-' : '+';
        Node_Object *restTerm = FactorsAfterFirst(numerator);
        split.parabola = IsPower(restTerm);
        split.coefficient = Fraction(line, PlainCopy(numerator->firstChild), PlainCopy(denominator),
                                     numerator->sign == '-' ? Toggled(sign) : sign);
        split.right = Term(line, split.coefficient, restTerm);
        return split;
    }
    if (IsPower(numerator) || IsLiteral(numerator)) {
        split.parabola = IsPower(numerator);
        const char sign = (numerator->sign == '-') != (d == '-') ? '-' : '+';
        split.coefficient = Fraction(line, OneValue(line), PlainCopy(denominator), sign);
        split.right = Term(line, split.coefficient, PlainCopy(numerator));
        return split;
    }
    if (IsValue(numerator)) {
        // Zero over anything becomes a plain 0, with coefficient and constant left null.
        if (IsZero(numerator)) {
            split.right = new Value_Object(QStringLiteral("0"), line);
            return split;
        }
        // An odd number of minus signs among numerator, denominator and fraction makes the result
        // negative: -((-6)/(-4)) counts three and gives -6/4, while (-6)/(-4) counts two and gives
        // 6/4.
        const int minus = int(numerator->sign == '-') + int(d == '-') + int(fraction->sign == '-');
        split.constant = Fraction(line, PlainCopy(numerator), PlainCopy(denominator),
                                  minus % 2 == 1 ? '-' : '+');
        // right and constant being the same node is how ExplicitCoefficientsStep recognises a
        // fraction of mere numbers.
        split.right = split.constant;
    }
    return split;
}

// The context's changed flag around a simplifier call: reports what the
// call changed, keeps what was set before.
template <typename Call>
bool ChangedBy(StepContext *context, Call call)
{
    // The flag is cleared so that a change made by the call can be told from an earlier one. If it
    // was set before and the call does nothing, the result is false but the context's flag ends up
    // true again.
    const bool before = context->changed;
    context->changed = false;
    call();
    const bool changed = context->changed;
    context->changed = before || changed;
    return changed;
}

// Passes on the node in its place until one changes nothing. A
// coefficient's own simplifying reports nothing of the line: its messages
// are its own (StepContext::Detached), and what the line's own rules
// refused with stays waiting in context.
bool SimplifyInPlace(StepContext *context, Node_Object *&node)
{
    StepContext pass = context->Detached();
    pass.graph = false;
    return StepContext::RepeatPasses(
        *context->problem,
        [&]() {
            // A pass may hand back a different node; since node is a reference, the caller's
            // pointer follows each replacement.
            node = pass.RunOnSubtree(node);
            return pass.changed;
        },
        [&]() -> const Node_Object * { return node; });
}

Node_Object *ThroughOneBracket(Node_Object *node)
{
    return IsParenthesis(node) && node->childCount == 1 ? node->firstChild : node;
}

} // namespace

// Works in two stages: cheap shape tests first, then the edits. changed and relation->stage move
// together: the stage advances only if the left side was freed or the right side replaced.
void ExplicitCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    changed = false;
    Node_Object *right = relation->lastChild;
    // The same comparison FreeLeftSide makes, done ahead so that no rewrite step is opened for a
    // relation with nothing to do.
    const bool leftFreed =
        IsDive(relation->firstChild) && IsMultiply(relation->firstChild->firstChild) &&
        EqualTrees(relation->firstChild->firstChild->firstChild, relation->firstChild->lastChild);
    const bool fractionRight = IsDive(right) && right->childCount == 2;
    if (!leftFreed && !fractionRight)
        return;

    RewriteStep step(*context, relation, "ExplicitCoefficients", kGraphingStepLevel);
    if (leftFreed)
        changed = FreeLeftSide(relation);
    SpreadFractionSign(relation->firstChild);
    SpreadFractionSign(relation->lastChild);
    right = relation->lastChild;

    Split split;
    if (fractionRight)
        split = SplitFraction(right);
    // A fraction of numbers that keeps its signs is already explicit.
    if (split.right && split.right == split.constant && EqualTrees(split.right, right) &&
        split.right->sign == right->sign) {
        // y = 3/4 yields an identical 3/4, and replacing it would report a change forever. The
        // copy is deleted and the split reset, so no pointer into it remains. y = 3/(-4) does get
        // through, as its minus moves to the fraction.
        Node_Object::DeleteSubtree(split.right);
        split = Split();
    }
    if (split.right) {
        ReplaceSubtree(right, split.right);
        changed = true;
    }
    if (!changed)
        return;
    // Recorded after the edits, while the split's pointers lead into the new right side. They are
    // null when only the left side was freed.
    step.Record(relation, [&](Explanation &text) {
        ExplanationGraph::GraphableForm(text, split.coefficient, split.constant, split.parabola);
    });
    ++relation->stage;
}

// Treats three shapes of the right side: a sum (first term's coefficient and last term), a product
// (its first factor) and a lone fraction. Nodes are fetched again from the relation after edits,
// because simplifying can replace them.
void SimplifyCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    NodeSimplifier &simplifier = *scope.simplifier;
    changed = false;
    Node_Object *right = relation->lastChild;

    if (IsPlus(right) && right->childCount >= 2) {
        Node_Object *first = right->firstChild;
        bool coefficientChanged = false;
        if (IsMultiply(first)) {
            Node_Object *factor = first->firstChild;
            SimplifyCoefficient(scope, factor, coefficientChanged, true);
        }
        Node_Object *b = right->lastChild;
        bool constantChanged = false;
        if (!b->done) {
            SimplifyCoefficient(scope, b, constantChanged, false);
            // Second attempt for a constant SimplifyCoefficient left alone. A bracketed number
            // that is already reduced, such as (3/4), is exempt and keeps its bracket.
            if (!constantChanged &&
                (!IsParenthesis(b) || !IsReducedNumber(scope, ThroughOneBracket(b))))
                constantChanged =
                    ChangedBy(context, [&]() { b = simplifier.SimplifyNodeReported(b, false); });
        }
        first = right->firstChild;
        // Runs only if the coefficient didn't change in this call, so a coefficient that has just
        // become 1 stays visible as 1·x and is dropped by a later call.
        if (!coefficientChanged && IsMultiply(first))
            RemoveUnitFactors(simplifier, first, coefficientChanged);
        // Last attempt, also reached by a constant that was already done. Flags are cleared first;
        // single leaves and nodes whose outer children are both numbers, such as 3/4, are skipped.
        if (!constantChanged) {
            b = right->lastChild;
            Node_Object::ClearFlagsRecursive(b);
            if (!IsLeaf(b) && !(IsValue(b->firstChild) && IsValue(b->lastChild))) {
                // The graph mode is off just for this call and is set to true afterwards, whatever
                // it was before.
                context->graph = false;
                constantChanged =
                    ChangedBy(context, [&]() { b = simplifier.SimplifyNodeReported(b, false); });
                context->graph = true;
            }
        }
        changed = coefficientChanged || constantChanged;
    } else if (IsMultiply(right)) {
        Node_Object *factor = right->firstChild;
        SimplifyCoefficient(scope, factor, changed, true);
        factor = relation->lastChild->firstChild;
        if (IsValue(factor)) {
            // A number that was a plain factor all along lets the whole product be simplified; one
            // that this call has just produced, as 2 from 4/2, is marked done instead.
            if (!changed)
                changed = ChangedBy(context, [&]() {
                    Node_Object *product = relation->lastChild;
                    simplifier.SimplifyNodeReported(product, false);
                });
            else
                factor->done = true;
        }
    } else if (IsDive(right)) {
        // Passing true has no effect on the sign here: the fraction's parent is the relation, not
        // a product, so LiftNegativeSign leaves it alone.
        SimplifyCoefficient(scope, right, changed, true);
    } else if (IsValue(right) && IsMultiply(relation->firstChild) &&
               IsValue(relation->firstChild->firstChild)) {
        // c·y = number: the process starts again from its first state.
        relation->stage = 0;
    }
}

// Picks one treatment by the node's kind and the arithmetic mode, then tidies the slot. changed is
// only ever raised here, so callers set it to false beforehand.
void SimplifyCoefficient(VariableScope &scope, Node_Object *&slot, bool &changed, bool coefficient)
{
    StepContext *context = scope.context;
    NodeSimplifier &simplifier = *scope.simplifier;
    Node_Object *node = ThroughOneBracket(slot);
    const bool bracketed = node != slot;
    bool stepped = false;

    if (IsDive(node) && context->numeric) {
        // Real arithmetic: the fraction becomes its decimal value. A zero
        // denominator is refused: the simplifier of the quotient reports it
        // as it goes, before the coefficient goes on.
        stepped = ChangedBy(context, [&]() {
            NodeSimplifier quotient(simplifier.context);
            node = EvaluateQuotient(quotient, node);
        });
        node->done = true;
    } else if (IsDive(node)) {
        FractionRules rules(context);
        // Explanations are paused while signs are moved within the fraction, and the former
        // setting is restored right after.
        const bool explain = context->SuspendExplain();
        bool signs = false;
        FractionSigns(rules, node, signs);
        context->ResumeExplain(explain);
        stepped = signs;
        // Reducing takes place even if signs were moved just before; evaluating the parts is tried
        // only when neither happened.
        if (IsReducibleFraction(node)) {
            SimplifyInPlace(context, node);
            Node_Object::ClearFlagsRecursive(node);
            stepped = true;
        } else if (!stepped) {
            EvaluateCoefficient(scope, node, stepped, false);
        }
    }
    if (!stepped && IsPower(node)) {
        EvaluateNumbersRecursive(simplifier, node, stepped);
    }
    if (coefficient)
        LiftNegativeSign(node);
    // Behind a bracket the slot must keep pointing to the bracket, whose content was worked on;
    // otherwise it takes the possibly replaced node.
    if (!bracketed)
        slot = node;
    slot = TidyNode(slot, false);
    context->graph = true;
    changed = changed || stepped;
}

bool IsReducibleFraction(const Node_Object *node)
{
    if (!IsDive(node) || !IsValue(node->firstChild) || !IsValue(node->lastChild))
        return false;
    const double top = ValueOf(node->firstChild);
    const double bottom = ValueOf(node->lastChild);
    // Over 1 counts as reducible for any numerator, even a decimal: 2.5/1 can drop its
    // denominator.
    if (bottom == 1.0)
        return true;
    // The limit of 2e9 keeps both values within the range of int for the casts below. Larger or
    // fractional numbers count as not reducible.
    if (!IsWholeNumber(top) || !IsWholeNumber(bottom) || std::fabs(top) > 2e9 ||
        std::fabs(bottom) > 2e9)
        return false;
    // 6/4 has the common factor 2 and is reducible; 3/4 has only 1 and isn't.
    return Gcd(static_cast<int>(top), static_cast<int>(bottom)) > 1;
}

bool IsReducedNumber(VariableScope &, const Node_Object *node)
{
    if (IsValue(node))
        return true;
    // 2.5/4 counts as reduced too, because IsReducibleFraction turns down decimals.
    return IsDive(node) && IsValue(node->firstChild) && IsValue(node->lastChild) &&
           !IsReducibleFraction(node);
}

void EvaluateCoefficient(VariableScope &scope, Node_Object *&slot, bool &changed,
                         bool removeUnitFactor)
{
    EvaluateCoefficientNumbers(*scope.simplifier, slot, changed, removeUnitFactor);
}

void LiftNegativeSign(Node_Object *node)
{
    // -a·b = a·(-b) = -(a·b): the sign moves from the first factor to the
    // product. Under any other parent the move would change the value.
    if (!node || node->sign != '-' || !IsMultiply(node->parent) || node->parent->firstChild != node)
        return;
    // Flipping both signs keeps the value: (-2)·x becomes -(2·x), and a product that was already
    // negative becomes positive.
    FlipSign(node);
    FlipSign(node->parent);
}
