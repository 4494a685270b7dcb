// The parts of a fraction factored so that common factors show, and their numbers evaluated again
// where the fraction needs a finished value.
#include "simplify/FractionPartRules.h"

#include "expr/Data.h"
#include "expr/Gcd.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/FactoringTests.h"
#include "simplify/FractionRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/PowerRules.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <vector>

namespace {

// The parent, or the grandparent through a bracket.
const Node_Object *OuterParent(const Node_Object *node)
{
    const Node_Object *parent = node->parent;
    return IsParenthesis(parent) ? parent->parent : parent;
}

bool IsFractionOfPowers(const Node_Object *node)
{
    return IsDive(node) && IsPower(node->firstChild) && IsPower(node->lastChild);
}

// Whether a number of one part (the part itself, or a product's factors)
// equals a number of the other: the parts are read where they stand, on
// every pass that meets the fraction.
bool EqualNumbersFace(const Node_Object *top, const Node_Object *bottom)
{
    const auto anyNumber = [](const Node_Object *part, const auto &test) {
        if (IsValue(part))
            return test(part);
        if (IsMultiply(part)) {
            for (const Node_Object *factor = part->firstChild; factor; factor = factor->next) {
                if (IsValue(factor) && test(factor))
                    return true;
            }
        }
        return false;
    };
    return anyNumber(top, [&](const Node_Object *a) {
        return anyNumber(bottom, [a](const Node_Object *b) { return ValueOf(a) == ValueOf(b); });
    });
}

// The numbers of one node evaluated: a power of numbers, the powers among
// a product's factors and then its numbers, a sum's numbers.
void EvaluatePartNumbers(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    if (IsPower(node)) {
        node = EvaluatePower(node, changed, simplifier);
        return;
    }
    if (IsMultiply(node)) {
        for (Node_Object *factor = node->firstChild; factor;) {
            bool one = false;
            factor = EvaluatePower(factor, one, simplifier)->next;
            changed = changed || one;
        }
        if (changed)
            return;
    }
    EvaluateNumbersOneLevel(simplifier, node, changed);
}

bool HasOtherFractionTerm(const Node_Object *sum, const Node_Object *fraction)
{
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        const Node_Object *inner = ThroughAnyBracket(term);
        if (inner != fraction && term != fraction && IsDive(inner))
            return true;
    }
    return false;
}

// A whole number written with its digits alone, from 1 to what an int holds,
// without a minus: its primes are those of its value.
int PlainWholeNumber(const Node_Object *node)
{
    if (!IsValue(node) || node->sign != '+' || node->firstChild)
        return 0;
    const auto *number = static_cast<const Value_Object *>(node);
    if (number->text.isEmpty() || number->text.size() > 9)
        return 0;
    // Nine digits at most: the value fits an int as it is read.
    int value = 0;
    for (const QChar digit : number->text) {
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return 0;
        value = value * 10 + (digit.unicode() - '0');
    }
    return value >= 1 && double(value) == number->value ? value : 0;
}

// Whether FactorNumbersOfPart would change the part.
bool HasNumbersToFactor(const Node_Object *part)
{
    if (IsValue(part))
        return FactorIntegerWouldAct(part);
    if (IsMultiply(part)) {
        for (const Node_Object *factor = part->firstChild; factor; factor = factor->next)
            if (IsValue(factor) && FactorIntegerWouldAct(factor))
                return true;
    }
    return false;
}

// The greatest common divisor of a fraction of two plain whole numbers; 0
// for any other fraction.
int WholePartsDivisor(const Node_Object *fraction)
{
    const int numerator = PlainWholeNumber(fraction->firstChild);
    const int denominator = numerator ? PlainWholeNumber(fraction->lastChild) : 0;
    if (!numerator || !denominator || fraction->childCount != 2)
        return 0;
    return Gcd(numerator, denominator);
}

} // namespace

bool IsCoprimeWholeFraction(const Node_Object *fraction)
{
    return WholePartsDivisor(fraction) == 1;
}

bool IsInLowestTerms(FractionRules &rules, const Node_Object *fraction)
{
    // Two whole numbers share a factor exactly when their divisor is more
    // than 1; neither a copy nor their primes are needed for that.
    if (const int divisor = WholePartsDivisor(fraction))
        return divisor == 1;

    // Parts without a number to write in its primes read as their factored
    // copy would: the search runs on them where they stand.
    if (IsDive(fraction) && fraction->childCount == 2 && fraction->firstChild &&
        fraction->firstChild->next && !HasNumbersToFactor(fraction->firstChild) &&
        !HasNumbersToFactor(fraction->lastChild)) {
        return CommonFactorIsOne(rules.factoringRules, fraction);
    }

    // The numbers in their primes first, on a copy: 3^(x + 2)/9 shares 3^2,
    // which 9 as it stands does not show.
    Node_Object *copy = DetachedCopy(fraction);
    StepContext *context = rules.context;
    const bool saved = context ? context->SuspendExplain() : false;
    // Work on the copy is no change of the tree.
    const bool changedBefore = context && context->changed;
    for (Node_Object *part : {copy->firstChild, copy->lastChild}) {
        bool changed = false;
        FactorNumbersOfPart(rules, part, changed);
        if (changed && IsMultiply(part))
            FlattenProduct(part, context);
    }
    if (context) {
        context->ResumeExplain(saved);
        context->changed = changedBefore;
    }
    // The copy is ours alone, so the search runs on it in place.
    return ScratchFractionIsReduced(copy, rules.factoringRules);
}

bool HasNumericCoefficient(const Node_Object *node)
{
    return IsValue(node) || (IsMultiply(node) && IsValue(node->firstChild));
}

bool HasNoSumFactor(const Node_Object *node)
{
    for (const Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        const Node_Object *factor = ThroughAnyBracket(child);
        // A power of a sum is a sum factor too: 3(x − 3)^2 is no monomial.
        if (IsPower(factor))
            factor = ThroughAnyBracket(factor->firstChild);
        if (IsPlus(factor))
            return false;
    }
    return true;
}

bool IsExponentialEquationSide(const Node_Object *fraction)
{
    if (!IsDive(fraction) || !IsRelation(fraction->parent))
        return false;
    if (IsPower(fraction->next) || IsPower(fraction->previous))
        return true;
    if (IsDive(fraction->next))
        return IsFractionOfPowers(fraction->next);
    return IsFractionOfPowers(fraction->previous);
}

namespace {

// The lowest-terms verdict of one fraction, found on first asking: a rule
// asks it several times while the fraction stays as it is, and each
// finding factors a copy.
class LowestTerms
{
public:
    LowestTerms(FractionRules &rules, const Node_Object *fraction)
        : rules(rules), fraction(fraction)
    {
    }
    bool operator()()
    {
        if (verdict < 0)
            verdict = IsInLowestTerms(rules, fraction) ? 1 : 0;
        return verdict == 1;
    }

private:
    FractionRules &rules;
    const Node_Object *fraction;
    int verdict = -1;
};

bool MayFactorParts(const Node_Object *fraction, LowestTerms &lowest)
{
    const Node_Object *numerator = fraction->firstChild;
    const Node_Object *denominator = fraction->lastChild;
    const bool simple = (HasNumericCoefficient(numerator) && HasNoSumFactor(numerator)) ||
                        (HasNumericCoefficient(denominator) && HasNoSumFactor(denominator));
    if (!simple)
        return !SumHasImaginaryPart(numerator) && !SumHasImaginaryPart(denominator);
    if (!lowest())
        return true;
    if (IsBaseOfPowerOrRoot(fraction) || IsExponentialEquationSide(fraction))
        return true;
    // A term or factor keeps its parts factored for what its neighbours
    // need (a common denominator), unless it lists values or is complex.
    const Node_Object *parent = OuterParent(fraction);
    if (!(IsPlus(parent) || IsMultiply(parent) || IsType(parent, NodeType::Divide)))
        return false;
    if (ContainsCommaSymbol(parent))
        return false;
    // A term of a sum is factored for a common denominator only when
    // another term is a fraction to be added with it.
    if (IsPlus(parent) && !HasOtherFractionTerm(parent, fraction))
        return false;
    for (const Node_Object *child = parent->firstChild; child; child = child->next)
        if (IsImaginaryOrComplex(child))
            return false;
    return true;
}

} // namespace

bool MayFactorParts(FractionRules &rules, const Node_Object *fraction)
{
    LowestTerms lowest(rules, fraction);
    return MayFactorParts(fraction, lowest);
}

void FactorNumbersOfPart(FractionRules &rules, Node_Object *&part, bool &changed)
{
    bool factored = false;
    if (IsValue(part)) {
        FactorInteger(rules.factoringRules, part, factored);
    } else if (IsMultiply(part)) {
        for (Node_Object *factor = part->firstChild; factor;) {
            Node_Object *next = factor->next;
            if (IsValue(factor)) {
                bool one = false;
                FactorInteger(rules.factoringRules, factor, one);
                factored = factored || one;
            }
            factor = next;
        }
    }
    // A prime power stays as written; a product of primes is looked at again.
    part->done = !factored || IsPower(part);
    changed = changed || factored;
}

namespace {

// Numbers in their primes serve a reduction, a common denominator with the
// fractions beside, or the comparison of a base or an exponent; anywhere
// else they would only be multiplied back, (3·5)·(x + 1) → 15(x + 1) → ...
bool PrimesServe(const Node_Object *fraction, LowestTerms &lowest)
{
    if (!lowest())
        return true;
    if (IsBaseOfPowerOrRoot(fraction) || IsExponentialEquationSide(fraction))
        return true;
    const Node_Object *parent = OuterParent(fraction);
    return IsPlus(parent) && HasOtherFractionTerm(parent, fraction);
}

} // namespace

void FactorPartNumbers(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return;
    LowestTerms lowest(rules, fraction);
    if (!MayFactorParts(fraction, lowest) || !PrimesServe(fraction, lowest))
        return;
    // Equal numbers facing each other are divided out as they stand.
    if (EqualNumbersFace(fraction->firstChild, fraction->lastChild))
        return;
    Node_Object *numerator = fraction->firstChild;
    FactorNumbersOfPart(rules, numerator, changed);
    Node_Object *denominator = fraction->lastChild;
    FactorNumbersOfPart(rules, denominator, changed);
}

void FactorFractionParts(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return;
    LowestTerms lowest(rules, fraction);
    if (!MayFactorParts(fraction, lowest))
        return;
    bool numeratorChanged = false;
    Node_Object *numerator = fraction->firstChild;
    const bool savedKeep = rules.factoringRules.keepSharedNumbers;
    rules.factoringRules.keepSharedNumbers = lowest();
    FactorPolynomial(rules.factoringRules, numerator, numeratorChanged);
    if (numeratorChanged && IsPlus(numerator))
        ++numerator->stage;
    bool denominatorChanged = false;
    // A radical denominator is left to the rationalising stage.
    Node_Object *denominator = fraction->lastChild;
    if (!numeratorChanged && !ContainsRoot(denominator)) {
        FactorPolynomial(rules.factoringRules, denominator, denominatorChanged);
        if (denominatorChanged && IsPlus(denominator))
            ++denominator->stage;
    }
    rules.factoringRules.keepSharedNumbers = savedKeep;
    changed = numeratorChanged || denominatorChanged;
}

bool ShouldEvaluateParts(FractionRules &rules, Node_Object *node)
{
    Q_UNUSED(rules);
    if (!IsDive(node))
        return true;
    const Node_Object *parent = node->parent;
    const Node_Object *outer = OuterParent(node);
    const Node_Object *sibling = node->next ? node->next : node->previous;
    const bool evaluate = !parent || IsType(parent, NodeType::MatrixRow) ||
                          IsExponentOrIndex(node) || IsComplexFraction(node) ||
                          (IsRelation(parent) && IsLeaf(sibling)) || IsLog(outer) ||
                          IsType(outer, NodeType::Trig) || IsType(outer, NodeType::Abs);
    if (!evaluate) {
        node->firstChild->done = true;
        node->lastChild->done = true;
    }
    return evaluate;
}

namespace {

// A power of numbers whose value has no plain digits in Integer arithmetic
// (5^14), as a term or factor of the node: the part that holds it can never
// be worked out to one number.
bool HoldsUnwritablePower(const Node_Object *node, bool realArithmetic)
{
    if (IsPower(node) && IsValue(node->firstChild) && IsValue(node->lastChild) &&
        node->firstChild->sign == '+' && node->lastChild->sign == '+') {
        const double value = std::pow(ValueOf(node->firstChild), ValueOf(node->lastChild));
        if (!std::isfinite(value) || (!realArithmetic && WrittenWithExponent(value)))
            return true;
    }
    // A radicand, a base or an exponent is not worked out where it stands
    // (the 11^11 of ¹²√(11^11)/11).
    if (IsPower(node) || IsType(node, NodeType::Root))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsUnwritablePower(child, realArithmetic))
            return true;
    }
    return false;
}

} // namespace

void EvaluateFractionParts(FractionRules &rules, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!ShouldEvaluateParts(rules, node))
        return;
    // A fraction with a power too long to write keeps its parts as they
    // are, and says so: its other powers worked out (2^14 of 2^14·5^14/2^2)
    // would only be written in their primes again for the reduction.
    if (IsDive(node) && HoldsUnwritablePower(node, rules.context->problem->RealArithmetic())) {
        RefuseLongNumber(*rules.context);
        node->firstChild->done = true;
        node->lastChild->done = true;
        return;
    }
    node->restart = !IsDive(node);
    if (!IsLeaf(node)) {
        for (Node_Object *child = node->firstChild; child;) {
            Node_Object *next = child->next;
            bool below = false;
            EvaluateFractionParts(rules, child, below);
            changed = changed || below;
            child = next;
        }
        if (!changed) {
            // The deepest level with numbers left goes first.
            const bool done = node->done;
            node->done = false;
            NodeSimplifier simplifier(rules.context);
            EvaluatePartNumbers(simplifier, node, changed);
            node->done = done;
        }
    }
    if (IsDive(node)) {
        node->firstChild->done = true;
        node->lastChild->done = true;
    }
}
