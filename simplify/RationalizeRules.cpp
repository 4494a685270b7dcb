// Rationalising denominators and the standard complex form of a fraction.
#include "simplify/RationalizeRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationExpand.h"
#include "explain/texts/ExplanationFraction.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/FractionRules.h"
#include "simplify/GroupFactoring.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
#include "simplify/PowerForms.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <vector>

namespace {
constexpr int kRationalizeLevel = 4;
// Private passes that must not factor the sums they simplify.

// The radical factor of a denominator: the radical itself, or the first
// radical factor of a product.
Node_Object *RadicalOf(Node_Object *denominator)
{
    if (IsType(denominator, NodeType::Root))
        return denominator;
    for (Node_Object *factor = IsMultiply(denominator) ? denominator->firstChild : nullptr; factor;
         factor = factor->next)
        if (IsType(factor, NodeType::Root))
            return factor;
    return nullptr;
}

// A number b among the completing factors whose power b^n, the radicand the
// completed denominator comes to, is beyond the whole numbers a double holds
// exactly (5^24 for the 24th root of 5): b·b^(n - 1) is never written as
// that power, the radical never leaves, and each pass would complete the
// denominator again.
bool CompletesBeyondExactWholes(Node_Object *completing, double n)
{
    const bool product = IsMultiply(completing);
    for (Node_Object *factor = product ? completing->firstChild : completing; factor;
         factor = product ? factor->next : nullptr) {
        const Node_Object *base = ThroughAnyBracket(IsPower(factor) ? factor->firstChild : factor);
        if (IsValue(base) && std::pow(ValueOf(base), n) > kLargestExactWhole)
            return true;
    }
    return false;
}

// b^(n - e) for a factor b^e (or b) of a radicand under index n, evaluated
// when both are numbers.
Node_Object *CompletingPower(const Node_Object *factor, double n, Tree_Object *line)
{
    const Node_Object *base = IsPower(factor) ? factor->firstChild : factor;
    double e = 1.0;
    if (IsPower(factor)) {
        if (!IsValue(factor->lastChild) || factor->lastChild->sign != '+')
            return nullptr;
        e = ValueOf(factor->lastChild);
    }
    // A whole multiple of the index needs nothing more.
    double missing = std::fmod(n - std::fmod(e, n), n);
    if (missing == 0.0)
        return nullptr;
    Node_Object *copy = DetachedCopy(base);
    copy->sign = '+';
    if (missing == 1.0)
        return copy;
    WrapBase(copy);
    auto *power = new Pow_Object(line);
    AppendChild(power, copy);
    AppendChild(power, new Value_Object(missing, line));
    return power;
}

// Numbers are looked at in their primes: the radicand alone, or the
// numbers among its factors (8·√2 is 2^3·√2).
void FactorRadicandNumbers(FractionRules &rules, Node_Object *&radicand)
{
    StepContext *context = rules.context;
    const bool explain = context ? context->SuspendExplain() : false;
    const bool wasChanged = context ? context->changed : false;
    bool factored = false;
    if (IsValue(radicand)) {
        FactorInteger(rules.factoringRules, radicand, factored);
    } else if (IsMultiply(radicand)) {
        for (Node_Object *factor = radicand->firstChild; factor;) {
            Node_Object *next = factor->next;
            if (IsValue(factor))
                FactorInteger(rules.factoringRules, factor, factored);
            factor = next;
        }
    }
    if (context) {
        context->changed = wasChanged;
        context->ResumeExplain(explain);
    }
}

// The completing powers of the factors of a product radicand, a factor
// that is a product of primes looked into. A radical factor is left out:
// its power, (√2)^2 = 2 beside the 2 of ∛(2√2), would be a number before it
// met the radical it completes, and the fraction would be reduced back to
// the same.
void AppendCompletingPowers(Node_Object *product, double n, Node_Object *completing,
                            Tree_Object *line)
{
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        Node_Object *inside = ThroughAnyBracket(factor);
        if (IsMultiply(inside))
            AppendCompletingPowers(inside, n, completing, line);
        else if (IsType(factor, NodeType::Root))
            continue;
        else if (Node_Object *part = CompletingPower(factor, n, line))
            AppendChild(completing, part);
    }
}

// A factor of the radicand (b^e or b, a product looked into) is an
// absolute value whose completing power b^(n - e) would be even: the power
// rules take the bars off it, |A|^2 = A^2, and the radicals never make a
// perfect power of the index again: ∛|x| times ∛(|x|^2) became ∛|x|·∛(x^2).
bool CompletesBarsToEvenPower(Node_Object *radicand, double n)
{
    Node_Object *inner = ThroughAnyBracket(radicand);
    if (IsMultiply(inner)) {
        for (Node_Object *factor = inner->firstChild; factor; factor = factor->next)
            if (CompletesBarsToEvenPower(factor, n))
                return true;
        return false;
    }
    Node_Object *base = IsPower(inner) ? inner->firstChild : inner;
    if (!IsType(ThroughAnyBracket(base), NodeType::Abs))
        return false;
    double e = 1.0;
    if (IsPower(inner)) {
        if (!IsValue(inner->lastChild))
            return false;
        e = ValueOf(inner->lastChild);
    }
    const double missing = std::fmod(n - std::fmod(e, n), n);
    return missing > 0.0 && std::fmod(missing, 2.0) == 0.0;
}

// The radical that makes the radicand a perfect power of the index: for
// root[n](b^e·c) it is root[n](b^(n-e)·c^(n-1)); null when nothing is missing.
Node_Object *CompletingRadical(FractionRules &rules, Node_Object *denominator)
{
    Node_Object *radical = RadicalOf(denominator);
    if (!radical || !IsValue(radical->lastChild) || !IsWholeNumber(ValueOf(radical->lastChild)))
        return nullptr;
    const double n = ValueOf(radical->lastChild);
    if (CompletesBarsToEvenPower(radical->firstChild, n))
        return nullptr;
    Tree_Object *line = radical->owner;
    Node_Object *radicand = DetachedCopy(radical->firstChild);
    radicand->sign = '+';
    FactorRadicandNumbers(rules, radicand);
    Node_Object *completing = NodeBuilder::Operator(NodeType::Multiply, line);
    Node_Object *inner = ThroughAnyBracket(radicand);
    if (IsMultiply(inner))
        AppendCompletingPowers(inner, n, completing, line);
    else if (Node_Object *part = CompletingPower(inner, n, line))
        AppendChild(completing, part);
    Node_Object::DeleteSubtree(radicand);
    if (completing->childCount == 0 || CompletesBeyondExactWholes(completing, n)) {
        Node_Object::DeleteSubtree(completing);
        return nullptr;
    }
    Node_Object *newRadicand = completing;
    if (completing->childCount == 1) {
        newRadicand = Unlinked(completing->firstChild);
        Node_Object::DeleteSubtree(completing);
    }
    // A radicand of numbers is one number: the cube root of 2 is completed
    // by the cube root of 4, not of 2^2, which would leave the radical. A
    // number too long for its digits stays a power: 11^11 written as
    // 2.85311671e+11 is no longer 11^11, and the radicals never make 11^12.
    const double value = WholeValueOf(newRadicand);
    if (value >= 0.0 && !WrittenWithExponent(value)) {
        Node_Object::DeleteSubtree(newRadicand);
        newRadicand = new Value_Object(value, line);
    }
    Node_Object *result = DetachedCopy(radical);
    result->sign = '+';
    ReplaceSubtree(result->firstChild, newRadicand)->sign = '+';
    result->stage = 0;
    ClearDoneFlags(result);
    return result;
}

// A power of letters whose exponent is p/3 (x^(2/3), as the quiet
// simplification writes the square of ∛x) written as the cube root ∛(x^p):
// under the fraction bar it meets the cube roots of the denominator, ∛x·∛(x^2)
// joining into x, where ∛x·x^(2/3) would stay apart for good.
void CubeRootsOfPowers(Node_Object *sum)
{
    for (Node_Object *term = IsPlus(sum) ? sum->firstChild : nullptr; term; term = term->next) {
        if (!IsPower(term) || IsNumericTree(term->firstChild, true))
            continue;
        const Node_Object *exponent = term->lastChild;
        if (!IsDive(exponent) || exponent->sign != '+' || !IsValue(exponent->firstChild) ||
            !IsValue(exponent->lastChild) || ValueOf(exponent->lastChild) != 3.0 ||
            !IsWholeNumber(ValueOf(exponent->firstChild)))
            continue;
        Tree_Object *line = term->owner;
        const double p = ValueOf(exponent->firstChild);
        Node_Object *base = DetachedCopy(term->firstChild);
        base->sign = '+';
        Node_Object *radicand = base;
        if (p != 1.0) {
            WrapBase(base);
            radicand = NewPower(base, new Value_Object(p, line), line);
        }
        auto *radical = new Root_Object(line, false);
        radical->indexVisible = true;
        AppendChild(radical, radicand);
        AppendChild(radical, new Value_Object(3.0, line));
        const char sign = term->sign;
        term = ReplaceSubtree(term, radical);
        term->sign = sign;
    }
}

// a^2 − a·b + b^2 for a + b (and a^2 + a·b + b^2 for a − b), simplified
// quietly: the factor that completes a sum or difference of cubes. Written
// to multiply the fraction (asRadicals), the cube roots of letters stay
// radicals.
Node_Object *CubeRootMultiplier(FractionRules &rules, const Node_Object *binomial, bool asRadicals)
{
    Tree_Object *line = binomial->owner;
    const Node_Object *a = binomial->firstChild;
    const Node_Object *b = binomial->lastChild;
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    for (const Node_Object *term : {a, b}) {
        Node_Object *base = DetachedCopy(term);
        base->sign = '+';
        WrapBase(base);
        if (term == b) {
            Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
            AppendChild(product, DetachedCopy(a));
            AppendChild(product, DetachedCopy(b));
            product->firstChild->sign = product->lastChild->sign = '+';
            product->sign = a->sign == b->sign ? '-' : '+';
            AppendChild(sum, product);
        }
        AppendChild(sum, NewPower(base, new Value_Object(2.0, line), line));
    }
    SimplifyQuietly(rules.factoringRules, sum, StepPurpose::NoSumFactoring);
    if (asRadicals)
        CubeRootsOfPowers(sum);
    return sum;
}

// (a + b) − c for a + b + c, c the last radical term: the conjugate of
// the grouped sum (a + b) + c. The product with it, (a + b)^2 − c^2,
// leaves fewer radical terms behind: (1 + √2)^2 − 3 = 2√2 for 1 + √2 + √3.
Node_Object *ThreeTermMultiplier(const Node_Object *sum)
{
    Tree_Object *line = sum->owner;
    std::vector<Node_Object *> terms;
    int radical = -1;
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        double index = 0.0;
        if (RootIndexOf(term, index))
            radical = static_cast<int>(terms.size());
        terms.push_back(DetachedCopy(term));
    }
    if (radical >= 0) {
        Node_Object *last = terms[static_cast<size_t>(radical)];
        terms.erase(terms.begin() + radical);
        terms.push_back(last);
    }
    Node_Object *pair = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(pair, terms[0]);
    AppendChild(pair, terms[1]);
    Node_Object *multiplier = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(multiplier, InBracket(pair));
    AppendChild(multiplier, terms[2]);
    FlipSign(terms[2]);
    ClearDoneFlags(multiplier);
    return multiplier;
}

// A copy of the sum with its last term's sign turned.
Node_Object *Conjugate(const Node_Object *sum)
{
    Node_Object *copy = DetachedCopy(sum);
    copy->sign = '+';
    FlipSign(copy->lastChild);
    ClearDoneFlags(copy);
    return copy;
}

// N/D → (N·M)/(D·M'), the part first and the multiplier second.
void MultiplyNumeratorAndDenominator(Node_Object *fraction, Node_Object *multiplier)
{
    Tree_Object *line = fraction->owner;
    for (Node_Object *part : {fraction->firstChild, fraction->lastChild}) {
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        MoveUnder(part, product);
        const char sign = product->sign;
        product->sign = '+';
        part->sign = sign;
        if (IsPlus(part))
            part = InBracket(part);
        AppendChild(product, part);
        Node_Object *factor = DetachedCopy(multiplier);
        if (IsPlus(factor))
            factor = InBracket(factor);
        AppendChild(product, factor);
        ClearDoneFlags(product);
    }
}

// A fraction alone or as a side of a relation.
bool StandsAlone(const Node_Object *fraction)
{
    return !fraction->parent || IsRelation(fraction->parent);
}

} // namespace

double CommonRootIndex(const Node_Object *sum)
{
    double index = 0.0;
    for (const Node_Object *term = sum ? sum->firstChild : nullptr; term; term = term->next) {
        double termIndex = 0.0;
        if (!RootIndexOf(term, termIndex))
            continue;
        if (index == 0.0)
            index = termIndex;
        else if (termIndex != index)
            return 0.0;
    }
    return index;
}

DenominatorKind ClassifyDenominator(const Node_Object *denominator)
{
    if (IsType(denominator, NodeType::Root))
        return DenominatorKind::RadicalFactor;
    if (IsMultiply(denominator)) {
        double index = 0.0;
        if (ProductRootIndex(denominator, index))
            return DenominatorKind::RadicalFactor;
        bool found = false;
        Node_Object *imaginary = FindImaginaryChild(const_cast<Node_Object *>(denominator), found);
        if (!found)
            return DenominatorKind::Other;
        return IsPlus(ThroughAnyBracket(imaginary)) ? DenominatorKind::ComplexFactor
                                                    : DenominatorKind::ImaginaryUnit;
    }
    if (IsLiteral(denominator))
        return IsImaginaryUnit(denominator) ? DenominatorKind::ImaginaryUnit
                                            : DenominatorKind::Other;
    if (IsPlus(denominator)) {
        const double index = CommonRootIndex(denominator);
        if (index > 0.0) {
            if (denominator->childCount == 2 && index == 2.0)
                return DenominatorKind::SquareRootSum;
            if (denominator->childCount == 2 && index == 3.0)
                return DenominatorKind::CubeRootSum;
            if (denominator->childCount == 3 && index == 2.0)
                return DenominatorKind::ThreeTermSum;
            return DenominatorKind::Other;
        }
        if (IsComplexSum(denominator))
            return DenominatorKind::ComplexSum;
    }
    return DenominatorKind::Other;
}

void RationalizeDenominator(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    StepContext &context = *rules.context;
    changed = false;
    const int saved = fraction->stage;
    if (!context.rationalize || !IsDive(fraction) || fraction->childCount != 2 ||
        !StandsAlone(fraction)) {
        fraction->stage = saved + 1;
        return;
    }
    Node_Object *denominator = fraction->lastChild;
    const DenominatorKind kind = ClassifyDenominator(denominator);
    Node_Object *multiplier = nullptr;
    switch (kind) {
    case DenominatorKind::RadicalFactor:
        multiplier = CompletingRadical(rules, denominator);
        break;
    case DenominatorKind::SquareRootSum:
    case DenominatorKind::ComplexSum:
        // -a + b is written b - a first, so that the conjugate is b + a.
        if (kind == DenominatorKind::SquareRootSum && denominator->firstChild->sign == '-' &&
            denominator->lastChild->sign == '+')
            SwapSides(denominator);
        multiplier = Conjugate(denominator);
        break;
    case DenominatorKind::CubeRootSum:
        multiplier = CubeRootMultiplier(rules, denominator, true);
        break;
    case DenominatorKind::ThreeTermSum:
        multiplier = ThreeTermMultiplier(denominator);
        break;
    case DenominatorKind::ImaginaryUnit:
        multiplier = new Literal_Object(QChar('i'), fraction->owner);
        break;
    case DenominatorKind::ComplexFactor: {
        bool found = false;
        Node_Object *factor = FindImaginaryChild(denominator, found);
        multiplier = found ? Conjugate(ThroughAnyBracket(factor)) : nullptr;
        break;
    }
    default:
        break;
    }
    // In a relation, a conjugate that holds a variable may be zero where the
    // denominator is not (x − √2 for 1/(x + √2) > 0): multiplied in, its zero
    // would become a point where the relation has no value, and an end of
    // the answer's intervals or a root to reject.
    if (multiplier && fraction->parent &&
        (kind == DenominatorKind::SquareRootSum || kind == DenominatorKind::ThreeTermSum) &&
        ContainsNonConstant(multiplier)) {
        Node_Object::DeleteSubtree(multiplier);
        multiplier = nullptr;
    }
    fraction->restart = false;
    if (!multiplier) {
        fraction->stage = saved + 1;
        return;
    }
    const int kindCode = static_cast<int>(kind);
    {
        // The text shows the fraction as it was.
        RewriteStep step(context, fraction, "RationalizeDenominator", kRationalizeLevel);
        Node_Object *before = DetachedCopy(fraction);
        MultiplyNumeratorAndDenominator(fraction, multiplier);
        step.Record(fraction, [before, multiplier, kindCode](Explanation &explanation) {
            Node_Object *target = explanation.target;
            explanation.target = before;
            ExplanationFraction::RealDenominator(explanation, multiplier, kindCode);
            explanation.target = target;
        });
        Node_Object::DeleteSubtree(before);
    }
    Node_Object::DeleteSubtree(multiplier);
    fraction->stage = saved;
    fraction->restart = true;
    changed = true;
    if (context.problem->VisibilityLevel() <= kVisibilityLow) {
        // The pass may replace the part and free its old neighbours: the
        // walk goes on from what took the part's place.
        for (Node_Object *part = fraction->firstChild; part;) {
            Resimplify(&context, part, StepPurpose::Simplify, true);
            part = part ? part->next : nullptr;
        }
    }
}

void SplitComplexFraction(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    StepContext &context = *rules.context;
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2 || !StandsAlone(fraction) ||
        !IsPlus(fraction->firstChild))
        return;
    Node_Object *numerator = fraction->firstChild;
    Node_Object *imaginary = nullptr;
    int count = 0;
    for (Node_Object *term = numerator->firstChild; term && count < 2; term = term->next) {
        if (ContainsImaginaryUnit(term)) {
            imaginary = term;
            ++count;
        }
    }
    // The term must be B·i: a term with i only inside a power or a root
    // (3·i^(1/2)) is no multiple of i, and joined to i it changed its value.
    if (count != 1 || numerator->childCount < 2 ||
        !(IsImaginaryUnit(imaginary) || ProductHasImaginaryUnit(imaginary)))
        return;
    // (A + B·i)/C → A/C + (B/C)·i
    RewriteStep step(context, fraction, "SplitComplexFraction", kRationalizeLevel);
    Tree_Object *line = fraction->owner;
    Node_Object *b = Unlinked(imaginary);
    StripImaginaryUnit(b);
    if (IsMultiply(b) && b->childCount == 1) {
        Node_Object *only = Unlinked(b->firstChild);
        only->sign = only->sign == b->sign ? '+' : '-';
        Node_Object::DeleteSubtree(b);
        b = only;
    }
    Node_Object *a = DetachedCopy(numerator);
    if (a->childCount == 1) {
        Node_Object *only = Unlinked(a->firstChild);
        Node_Object::DeleteSubtree(a);
        a = only;
    }
    Node_Object *realPart = NewFraction(a, DetachedCopy(fraction->lastChild), line);
    Node_Object *imaginaryFraction = NewFraction(b, DetachedCopy(fraction->lastChild), line);
    Node_Object *imaginaryPart = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(imaginaryPart, imaginaryFraction);
    AppendChild(imaginaryPart, new Literal_Object(QChar('i'), line));
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(sum, realPart);
    AppendChild(sum, imaginaryPart);
    if (fraction->sign == '-') {
        FlipSign(realPart);
        FlipSign(imaginaryPart);
    }
    // The sum machine goes on past its common-denominator stage, which
    // would join the two fractions again.
    sum->stage = 9;
    fraction = step.Replace(fraction, sum, [realPart, imaginaryFraction](Explanation &explanation) {
        ExplanationFraction::ComplexStandardForm(explanation, realPart, imaginaryFraction);
    });
    fraction->sign = '+';
    changed = true;
    if (context.problem->VisibilityLevel() < kVisibilityHigh) {
        const bool numeric = context.numeric;
        context.numeric = false;
        ResimplifyChildren(&context, fraction, StepPurpose::Simplify);
        context.numeric = numeric;
    }
}

namespace {

// (a + b) and (a - b): two-term sums whose first terms are equal and whose
// last terms are equal up to their opposite signs.
bool AreConjugates(Node_Object *first, Node_Object *second)
{
    if (!IsPlus(first) || !IsPlus(second) || first->childCount != 2 || second->childCount != 2)
        return false;
    if (first->firstChild->sign != second->firstChild->sign ||
        !EqualTrees(first->firstChild, second->firstChild))
        return false;
    Node_Object *b = first->lastChild;
    Node_Object *c = second->lastChild;
    if (b->sign == c->sign)
        return false;
    const char saved = c->sign;
    c->sign = b->sign;
    const bool equal = EqualTrees(b, c);
    c->sign = saved;
    return equal;
}

// The power k that a denominator (a + b)·(c) turns into: 2 when c is the
// conjugate a − b, 3 when c is a^2 − a·b + b^2 (a^2 + a·b + b^2 for
// a − b); 0 for any other denominator.
int ConjugatePower(FractionRules &rules, Node_Object *denominator)
{
    if (!IsMultiply(denominator) || denominator->childCount != 2 ||
        !IsParenthesis(denominator->firstChild) || !IsParenthesis(denominator->lastChild) ||
        denominator->firstChild->sign != '+' || denominator->lastChild->sign != '+')
        return 0;
    Node_Object *binomial = ThroughAnyBracket(denominator->firstChild);
    Node_Object *other = ThroughAnyBracket(denominator->lastChild);
    if (AreConjugates(binomial, other))
        return 2;
    if (!IsPlus(binomial) || binomial->childCount != 2 || !IsPlus(other) || other->childCount != 3)
        return 0;
    Node_Object *completion = CubeRootMultiplier(rules, binomial, false);
    Node_Object *written = DetachedCopy(other);
    SimplifyQuietly(rules.factoringRules, written, StepPurpose::NoSumFactoring);
    bool equal = false;
    bool rewrite = false;
    MatchFactors(written, completion, 0, equal, rewrite);
    const bool completes = equal && completion->factorFlag;
    Node_Object::DeleteSubtree(completion);
    Node_Object::DeleteSubtree(written);
    return completes ? 3 : 0;
}

// A part that is a product gets one run of the product machine.
bool RunProductRules(FractionRules &rules, Node_Object *part)
{
    if (!IsMultiply(part))
        return false;
    NodeSimplifier simplifier(rules.context);
    rules.context->changed = false;
    MultiplyRules(simplifier, part);
    const bool changed = rules.context->changed;
    return changed;
}

} // namespace

void ConjugateProductToPowers(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    StepContext &context = *rules.context;
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return;
    const bool numeratorChanged = RunProductRules(rules, fraction->firstChild);
    if (numeratorChanged) {
        changed = true;
        return;
    }
    Node_Object *denominator = fraction->lastChild;
    const int k = ConjugatePower(rules, denominator);
    if (k == 0) {
        changed = RunProductRules(rules, denominator);
        return;
    }
    // (a + b)·(a - b) → a^2 - b^2; (a + b)·(a^2 - a·b + b^2) → a^3 + b^3
    RewriteStep step(context, denominator, "ConjugateProductToPowers", 2);
    Tree_Object *line = denominator->owner;
    Node_Object *binomial = ThroughAnyBracket(denominator->firstChild);
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    int position = 0;
    for (Node_Object *term = binomial->firstChild; term; term = term->next, ++position) {
        Node_Object *base = DetachedCopy(term);
        base->sign = '+';
        WrapBase(base);
        auto *power = new Pow_Object(line);
        AppendChild(power, base);
        AppendChild(power, new Value_Object(static_cast<double>(k), line));
        if (k == 2)
            power->sign = position == 0 ? '+' : '-';
        else
            power->sign = term->sign;
        AppendChild(sum, power);
    }
    Node_Object *result = step.Replace(denominator, sum, [sum](Explanation &explanation) {
        ExplanationExpand::DifferenceOfSquaresProduct(explanation, sum);
    });
    result->sign = '+';
    changed = true;
}
