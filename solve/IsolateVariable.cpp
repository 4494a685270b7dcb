// Simplifying the two sides of a relation while solving, and the forms that change the solving
// path.
#include "solve/IsolateVariable.h"

#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationLog.h"
#include "explain/texts/ExplanationMultiply.h"
#include "explain/texts/ExplanationPower.h"
#include "expr/Data.h"
#include "expr/Gcd.h"
#include "expr/LineStep.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeMarks.h"
#include "expr/Node_Object.h"
#include "expr/StepFieldKeeper.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TreeShape.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/CycleGuard.h"
#include "simplify/ExpansionRules.h"
#include "simplify/LogTrigRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/MoveNumbersRight.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStepLevel = 4;
// Stages of the equation machine this step reads or writes.
constexpr int kRemoveEqualTermsStage = 4;
constexpr int kSimplifyAfterMoveStage = 6;
constexpr int kQuotientStage = 7;
constexpr int kZeroProductStage = 13;
constexpr int kExponentialStage = 19;
constexpr int kFactorBothStage = 20;
constexpr int kCommonFactorStage = 21;
constexpr int kEqualBasesStage = 22;
constexpr int kEquateExponentsStage = 24;
constexpr int kInequalityZeroProductStage = 40;
constexpr int kLogarithmStage = 48;
// Two number sides closer than this are taken for equal.
constexpr double kEqualSides = 0.00002;
// The same after rounding to eight decimals, in Real arithmetic.
constexpr double kEqualRounded = 0.00000002;
// Whole powers tried before a base counts as no power of the value.
constexpr int kMaxWholeExponent = 2048;

bool HoldsName(const StepContext *context, const QString &names, const Node_Object *node)
{
    return ContainsVariable(context, names, node);
}

bool IsNumberZero(const Node_Object *node)
{
    return IsValue(node) && IsZero(node);
}

// The literal e that stands for Euler's number.
bool IsEulerNumber(const Node_Object *node)
{
    return IsLiteral(node) && static_cast<const Literal_Object *>(node)->special &&
           static_cast<const Literal_Object *>(node)->Text() == QLatin1String("e");
}

// Products and powers of sums multiplied out in the relation.
void ExpandRelation(SolveScope &scope, Node_Object *&relation, bool &changed)
{
    ExpansionRules rules(scope.context);
    ExpandTerm(rules, relation, changed);
}

// A bracketed fraction of two positive whole numbers other than 1: (3/4).
bool IsWholeFractionBase(const Node_Object *base)
{
    const Node_Object *inside = ThroughAnyBracket(base);
    if (inside == base || !IsDive(inside) || base->sign != '+' || inside->sign != '+')
        return false;
    const Node_Object *p = inside->firstChild;
    const Node_Object *q = inside->lastChild;
    return IsValue(p) && IsValue(q) && p->sign == '+' && q->sign == '+' &&
           IsWholeNumber(ValueOf(p)) && IsWholeNumber(ValueOf(q)) && ValueOf(p) > 0.0 &&
           ValueOf(q) > 0.0 && ValueOf(p) != ValueOf(q);
}

// Such a base in lowest terms: (3/4), (1/9), not (5/10).
bool IsLowestFractionBase(const Node_Object *base)
{
    if (!IsWholeFractionBase(base))
        return false;
    const Node_Object *inside = ThroughAnyBracket(base);
    const double p = ValueOf(inside->firstChild);
    const double q = ValueOf(inside->lastChild);
    return p < 1e9 && q < 1e9 && Gcd(static_cast<int>(p), static_cast<int>(q)) == 1;
}

// A power of a number (or of e) whose exponent holds a solve-for name, and
// only the exponent.
bool IsExponentialOfName(const StepContext *context, const QString &names, const Node_Object *node)
{
    if (!IsPower(node) || !HoldsName(context, names, node->lastChild) ||
        HoldsName(context, names, node->firstChild))
        return false;
    const Node_Object *base = node->firstChild;
    return IsValue(base) || IsEulerNumber(base);
}

// b^f with b a positive number or e, other than 1, and f holding the
// variable: a power that is positive for every value of the variable.
bool IsPositiveBaseExponential(const StepContext *context, const QString &names,
                               const Node_Object *power)
{
    if (!IsPower(power) || !HoldsName(context, names, power->lastChild) ||
        HoldsName(context, names, power->firstChild))
        return false;
    const Node_Object *base = power->firstChild;
    const Node_Object *inside = ThroughAnyBracket(base);
    return IsEulerNumber(base) ||
           (IsValue(base) && base->sign == '+' && ValueOf(base) > 0.0 && !IsOne(base)) ||
           (IsDive(inside) && base->sign == '+' && inside->sign == '+' &&
            IsNumericTree(inside, true) &&
            const_cast<Node_Object *>(inside)->EvaluateSigned(QString(), 0.0) > 0.0);
}

// power, b^f with b a positive number or e and f holding the variable (or
// its opposite), against value, a number of the other sign or zero, or
// another such power of the other sign.
bool NeverEqualsPower(const StepContext *context, const QString &names, const Node_Object *power,
                      Node_Object *value)
{
    if (!IsPositiveBaseExponential(context, names, power))
        return false;
    // 6^x = -3^x: two powers of positive bases of opposite signs.
    if (IsPositiveBaseExponential(context, names, value))
        return power->sign != value->sign;
    if (!IsNumericTree(value, true))
        return false;
    const double c = value->EvaluateSigned(QString(), 0.0);
    if (!std::isfinite(c))
        return false;
    return power->sign == '-' ? c >= 0.0 : c <= 0.0;
}

// A sum of positive terms, one of them at least a power with the variable:
// each term a positive number or such a power of a positive base, or a
// positive number times one. (4/9)^x + 2·(2/3)^x + 11 is above zero for
// every x.
bool IsPositiveExponentialSum(const StepContext *context, const QString &names,
                              const Node_Object *sum)
{
    if (!IsPlus(sum) || sum->sign != '+')
        return false;
    int powers = 0;
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        if (term->sign != '+')
            return false;
        const Node_Object *power = term;
        if (IsMultiply(term) && term->childCount == 2 && IsValue(term->firstChild) &&
            term->firstChild->sign == '+' && ValueOf(term->firstChild) > 0.0 &&
            term->lastChild->sign == '+')
            power = term->lastChild;
        if (IsPositiveBaseExponential(context, names, power)) {
            ++powers;
            continue;
        }
        if (HoldsName(context, names, term) || !IsValue(term) || !(ValueOf(term) > 0.0))
            return false;
    }
    return powers > 0;
}

// The value of the positive base of such a power: 4 for 4^x, 4/9 for
// (4/9)^x, e for e^x.
double PositiveBaseValue(const Node_Object *power)
{
    const Node_Object *base = power->firstChild;
    if (IsEulerNumber(base))
        return std::exp(1.0);
    if (IsValue(base))
        return ValueOf(base);
    return const_cast<Node_Object *>(ThroughAnyBracket(base))->EvaluateSigned(QString(), 0.0);
}

// a·B^f + c·b^f + d = k with B = b^2, or a·b^(2f) + c·b^f + d = k, both
// bases positive, a > 0, d − k > 0 and c^2 < 4a(d − k): in u = b^f the
// left side less k is the trinomial a·u^2 + c·u + (d − k), which has no
// real root and is above zero for every u. (4/9)^x − 4·(2/3)^x + 6 = 0
// has no solution; split into powers of its primes first, 2^(2x) −
// 4·3^x·2^x + 6·3^(2x) = 0, it would be solved in 2^x with powers of 3
// for coefficients, which goes round.
bool IsQuadraticInPowerWithoutRoot(const StepContext *context, const QString &names,
                                   const Node_Object *sum, Node_Object *value)
{
    if (!IsPlus(sum) || sum->sign != '+' || !IsNumericTree(value, true))
        return false;
    const double k = value->EvaluateSigned(QString(), 0.0);
    if (!std::isfinite(k))
        return false;
    const Node_Object *powers[2] = {nullptr, nullptr};
    double coefficients[2] = {0.0, 0.0};
    int count = 0;
    double constant = -k;
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        double factor = term->sign == '-' ? -1.0 : 1.0;
        const Node_Object *power = term;
        if (IsMultiply(term) && term->childCount == 2 && IsValue(term->firstChild)) {
            factor *= term->firstChild->sign == '-' ? -ValueOf(term->firstChild)
                                                    : ValueOf(term->firstChild);
            power = term->lastChild;
        }
        if (IsPositiveBaseExponential(context, names, power)) {
            if (count == 2)
                return false;
            if (power != term && power->sign == '-')
                factor = -factor;
            powers[count] = power;
            coefficients[count] = factor;
            ++count;
            continue;
        }
        if (HoldsName(context, names, term) || !IsValue(term))
            return false;
        constant += term->sign == '-' ? -ValueOf(term) : ValueOf(term);
    }
    if (count != 2)
        return false;
    const double b0 = PositiveBaseValue(powers[0]);
    const double b1 = PositiveBaseValue(powers[1]);
    if (!std::isfinite(b0) || !std::isfinite(b1) || b0 <= 0.0 || b1 <= 0.0)
        return false;
    const auto isSquareOf = [](double square, double root) {
        return std::fabs(square - root * root) <= 1e-12 * square;
    };
    // 2·f, the exponent of b^(2f) beside b^f.
    const auto isTwice = [](Node_Object *twice, Node_Object *once) {
        return IsMultiply(twice) && twice->sign == '+' && twice->childCount == 2 &&
               IsValue(twice->firstChild) && twice->firstChild->sign == '+' &&
               ValueOf(twice->firstChild) == 2.0 && EqualTrees(twice->lastChild, once);
    };
    Node_Object *f0 = powers[0]->lastChild;
    Node_Object *f1 = powers[1]->lastChild;
    int squared = -1;
    if (EqualTrees(f0, f1)) {
        // (4/9)^x beside (2/3)^x.
        if (isSquareOf(b0, b1))
            squared = 0;
        else if (isSquareOf(b1, b0))
            squared = 1;
    } else if (std::fabs(b0 - b1) <= 1e-12 * b0) {
        // (2/3)^(2x) beside (2/3)^x.
        if (isTwice(f0, f1))
            squared = 0;
        else if (isTwice(f1, f0))
            squared = 1;
    }
    if (squared < 0)
        return false;
    const double a = coefficients[squared];
    const double c = coefficients[1 - squared];
    return a > 0.0 && constant > 0.0 && c * c < 4.0 * a * constant;
}

// b^f + c = d with b a fraction of whole numbers, (3/4)^x + 1 = 2: the
// left side is a sum of numbers and one such power of the variable (or a
// number times it), the right side numbers alone.
bool IsFractionPowerAmongNumbers(const StepContext *context, const QString &names,
                                 const Node_Object *relation)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (relation->type != NodeType::Equal || !IsPlus(left) || HoldsName(context, names, right) ||
        !IsNumericTree(right, true))
        return false;
    int powers = 0;
    for (const Node_Object *term = left->firstChild; term; term = term->next) {
        const Node_Object *power = term;
        if (IsMultiply(term) && term->childCount == 2 && IsValue(term->firstChild))
            power = term->lastChild;
        if (IsPower(power) && IsWholeFractionBase(power->firstChild) &&
            HoldsName(context, names, power->lastChild))
            ++powers;
        else if (HoldsName(context, names, term) || !IsMovableNumber(term))
            return false;
    }
    return powers == 1;
}

// A positive number, a power of one (or of e), or a product of such
// factors, its own sign aside: of one sign wherever it has a value.
bool IsPositiveExponentialProduct(const Node_Object *node)
{
    const auto positive = [](const Node_Object *factor) {
        const Node_Object *base = IsPower(factor) ? factor->firstChild : factor;
        return IsEulerNumber(base) ||
               (IsValue(base) && (base == factor || base->sign == '+') && ValueOf(base) > 0.0);
    };
    if (!IsMultiply(node))
        return positive(node);
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next)
        if (factor->sign != '+' || !positive(factor))
            return false;
    return true;
}

// 3^(3x) = −3^2·2^(6x): both sides such products, the variable in an
// exponent, and of opposite signs.
bool SidesOfOppositeSigns(const StepContext *context, const QString &names,
                          const Node_Object *relation)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    return left->sign != right->sign && IsPositiveExponentialProduct(left) &&
           IsPositiveExponentialProduct(right) &&
           (HoldsName(context, names, left) || HoldsName(context, names, right));
}

// b^f = c with b positive and c zero or negative: no solution.
void WriteNoExponentialSolution(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    Node_Object *statement = NewSetStatement(names, QStringLiteral("null"), relation->owner);
    RewriteStep step(*scope.context, relation, "ExponentialNoSolution", kStepLevel);
    relation = step.Replace(relation, statement,
                            [](Explanation &text) { ExplanationLog::ExponentialNoSolution(text); });
    EndSolvingWith(scope, relation);
}

// (3/4)^x = 64/27: a number that is a power of the fraction base, with a
// whole or fraction exponent k, is written as that power, (3/4)^(−3), and
// the exponents are equated next. Split into its primes first, the base
// would leave quotients of powers of two bases on each side.
bool PowerOfFractionBase(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    if (!relation || relation->type != NodeType::Equal)
        return false;
    Node_Object *power = relation->firstChild;
    Node_Object *value = relation->lastChild;
    if (!IsPower(power) || power->sign != '+' || !HoldsName(context, names, power->lastChild) ||
        HoldsName(context, names, power->firstChild) || HoldsName(context, names, value) ||
        !IsNumericTree(value, true) || IsPower(value))
        return false;
    const Node_Object *base = ThroughAnyBracket(power->firstChild);
    if (!IsDive(base) || base->sign != '+' || !IsValue(base->firstChild) ||
        !IsValue(base->lastChild) || base->firstChild->sign != '+' || base->lastChild->sign != '+')
        return false;
    const double p = ValueOf(base->firstChild);
    const double q = ValueOf(base->lastChild);
    if (!IsWholeNumber(p) || !IsWholeNumber(q) || p <= 0.0 || q <= 0.0 || p == q)
        return false;
    const double c = value->EvaluateSigned(QString(), 0.0);
    // Zero or a negative number: no solution, which the logarithm's step
    // writes.
    if (!std::isfinite(c) || c <= 0.0)
        return false;
    const double b = p / q;
    const double k = std::log(c) / std::log(b);
    // k = m/n exactly: b^m = c^n.
    constexpr int kLargestDenominator = 12;
    int n = 1;
    double m = 0.0;
    for (; n <= kLargestDenominator; ++n) {
        m = std::round(k * n);
        if (std::fabs(k * n - m) <= 1e-9 &&
            std::fabs(std::pow(b, m) - std::pow(c, n)) <= 1e-9 * std::max(1.0, std::pow(c, n)))
            break;
    }
    if (n > kLargestDenominator)
        return false;
    Tree_Object *line = relation->owner;
    Node_Object *exponent = new Value_Object(std::fabs(m), line);
    if (n != 1)
        exponent = NewFraction(exponent, new Value_Object(n, line), line);
    if (m < 0.0)
        exponent->sign = '-';
    Node_Object *written = NewPower(InBracket(DetachedCopy(base)), exponent, line);
    Node_Object::SetOwnerRecursive(line, written);
    RewriteStep step(*context, relation, "MakeBasesEqual", kStepLevel);
    ReplaceSubtree(value, written);
    relation->stage = kEquateExponentsStage;
    step.Record(relation, [](Explanation &text) { ExplanationEquation::BasesMadeEqual(text); });
    return true;
}

// A part of a fraction base written as the product of its primes, 2·3 or
// 5^2: whole numbers and whole powers of them. Its value, or 0 for any
// other part.
double WholeProductValue(const Node_Object *part)
{
    if (part->sign != '+')
        return 0.0;
    if (IsValue(part))
        return IsWholeNumber(ValueOf(part)) && ValueOf(part) >= 1.0 ? ValueOf(part) : 0.0;
    if (IsPower(part)) {
        const Node_Object *exponent = part->lastChild;
        const double base = WholeProductValue(part->firstChild);
        if (!IsValue(exponent) || exponent->sign != '+' || !IsWholeNumber(ValueOf(exponent)) ||
            base == 0.0)
            return 0.0;
        const double value = std::pow(base, ValueOf(exponent));
        return value < 1e9 ? value : 0.0;
    }
    if (!IsMultiply(part))
        return 0.0;
    double value = 1.0;
    for (const Node_Object *factor = part->firstChild; factor; factor = factor->next) {
        const double own = WholeProductValue(factor);
        value *= own;
        if (own == 0.0 || value >= 1e9)
            return 0.0;
    }
    return value;
}

// The first power in node whose exponent holds the variable and whose base
// is a fraction of whole numbers with a part written as its primes:
// (2·3/5)^x, as the reduction of 12/10 or of the decimal 1.2 leaves it.
Node_Object *PowerOfFactoredFraction(const StepContext *context, const QString &names,
                                     Node_Object *node)
{
    if (IsPower(node) && HoldsName(context, names, node->lastChild) &&
        !HoldsName(context, names, node->firstChild)) {
        const Node_Object *base = ThroughAnyBracket(node->firstChild);
        if (base != node->firstChild && IsDive(base) && base->childCount == 2 &&
            base->sign == '+' && (!IsValue(base->firstChild) || !IsValue(base->lastChild)) &&
            WholeProductValue(base->firstChild) > 0.0 && WholeProductValue(base->lastChild) > 0.0)
            return node;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (Node_Object *found = PowerOfFactoredFraction(context, names, child))
            return found;
    }
    return nullptr;
}

// (2·3/5)^x = 3 → (6/5)^x = 3: a number base stays one base. Its power
// distributed over the primes of its parts, 2^x·3^x/5^x, would leave
// powers of three bases, which no step brings back to one; written as one
// fraction of whole numbers, its logarithm is taken, or its power is
// equated with the value, as for a base typed so.
bool MultiplyOutFractionBase(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    if (!relation || !IsRelation(relation))
        return false;
    Node_Object *power = PowerOfFactoredFraction(context, names, relation);
    if (!power)
        return false;
    Node_Object *base = ThroughAnyBracket(power->firstChild);
    Tree_Object *line = relation->owner;
    const double numerator = WholeProductValue(base->firstChild);
    const double denominator = WholeProductValue(base->lastChild);
    RewriteStep step(*context, relation, "MultiplyNumericFactors", kStepLevel);
    Node_Object *fraction =
        NewFraction(new Value_Object(numerator, line), new Value_Object(denominator, line), line);
    Node_Object::SetOwnerRecursive(line, fraction);
    ReplaceSubtree(base, fraction)->sign = '+';
    power->done = false;
    step.Record(relation,
                [](Explanation &text) { ExplanationMultiply::NumericalFactorsMultiplied(text); });
    return true;
}

// (1/q)^f, a side or a factor of a product side, f holding the variable
// and q a whole number: the power of 1/q as a power of q.
Node_Object *PowerOfReciprocalBase(const StepContext *context, const QString &names,
                                   Node_Object *side)
{
    for (Node_Object *factor = IsMultiply(side) ? side->firstChild : side; factor;
         factor = IsMultiply(side) ? factor->next : nullptr) {
        if (!IsPower(factor) || !HoldsName(context, names, factor->lastChild) ||
            HoldsName(context, names, factor->firstChild))
            continue;
        const Node_Object *base = ThroughAnyBracket(factor->firstChild);
        if (base == factor->firstChild || !IsDive(base) || base->childCount != 2 ||
            base->sign != '+' || factor->firstChild->sign != '+')
            continue;
        const Node_Object *one = base->firstChild;
        const Node_Object *q = base->lastChild;
        if (IsValue(one) && IsOne(one) && one->sign == '+' && IsValue(q) && q->sign == '+' &&
            IsWholeNumber(ValueOf(q)) && ValueOf(q) >= 2.0)
            return factor;
    }
    return nullptr;
}

// 2·(1/2)^(−x) = 6 → 2·2^x = 6: a base 1/q is q^(−1), and its power a
// power of q. Written so, a number times the power is divided out and the
// power's logarithm taken, or its bases made equal, as for a whole base;
// the sides' rules would write it 1/2^(−x), a power in a denominator that
// clearing only turns back into a fraction. A power among other terms
// keeps its base: the numbers beside it go right first.
bool ReciprocalBaseAsPower(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    if (!relation || relation->type != NodeType::Equal)
        return false;
    // Only against a number, and only a power that the sides' rules would
    // put in a denominator: a number times it, or an exponent of its own
    // sign or a sum. (1/2)^x = 3 has its logarithm taken as it stands.
    Node_Object *power = nullptr;
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        Node_Object *other =
            side == relation->firstChild ? relation->lastChild : relation->firstChild;
        Node_Object *found = PowerOfReciprocalBase(context, names, side);
        if (found && IsNumericTree(other, true) &&
            (IsMultiply(side) || found->lastChild->sign == '-' || IsPlus(found->lastChild))) {
            power = found;
            break;
        }
    }
    if (!power)
        return false;
    Tree_Object *line = relation->owner;
    Node_Object *q = ThroughAnyBracket(power->firstChild)->lastChild;
    const OwnedNode shownBase = Owned(DetachedCopy(q));
    OwnedNode shownOne = Owned(new Value_Object(1, line));
    shownOne->sign = '-';
    const OwnedNode shownExponent = Owned(DetachedCopy(power->lastChild));
    RewriteStep step(*context, relation, "ReciprocalBaseAsPower", kStepLevel);
    Node_Object *exponent = power->lastChild;
    // (1/q)^(x − 3) → q^(−x + 3), (1/q)^(−x) → q^x
    if (IsPlus(exponent) && exponent->sign == '+')
        FlipChildSigns(exponent);
    else
        FlipSign(exponent);
    ClearDoneFlags(exponent);
    Node_Object *whole = DetachedCopy(q);
    Node_Object::SetOwnerRecursive(line, whole);
    ReplaceSubtree(power->firstChild, whole)->sign = '+';
    power->done = false;
    step.Record(relation, [&](Explanation &text) {
        ExplanationPower::PowerOfPower(text, shownBase.get(), shownOne.get(), shownExponent.get());
    });
    return true;
}

// (√a)^f, a side or a factor of a product side, f holding the variable
// and a a whole number under a radical of a whole index.
Node_Object *PowerOfRadicalBase(const StepContext *context, const QString &names, Node_Object *side)
{
    for (Node_Object *factor = IsMultiply(side) ? side->firstChild : side; factor;
         factor = IsMultiply(side) ? factor->next : nullptr) {
        if (!IsPower(factor) || !HoldsName(context, names, factor->lastChild) ||
            HoldsName(context, names, factor->firstChild) || factor->firstChild->sign != '+')
            continue;
        const Node_Object *root = ThroughAnyBracket(factor->firstChild);
        if (!IsType(root, NodeType::Root) || root->childCount != 2 || root->sign != '+')
            continue;
        const Node_Object *radicand = root->firstChild;
        const Node_Object *index = root->lastChild;
        if (IsValue(radicand) && radicand->sign == '+' && IsWholeNumber(ValueOf(radicand)) &&
            ValueOf(radicand) >= 2.0 && IsValue(index) && index->sign == '+' &&
            IsWholeNumber(ValueOf(index)) && ValueOf(index) >= 2.0)
            return factor;
    }
    return nullptr;
}

// (√2)^(2x + 3) = 4 → 2^((2x + 3)/2) = 4: a radical of a number is a power
// of it, and its power a power of that number, whose bases can be made
// equal or whose logarithm taken. Raised as it stands, the radical would
// take in the power, √(2^(2x + 3)), whose radicand its own rules split and
// join again without end.
bool RadicalBaseAsPower(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    if (!relation || relation->type != NodeType::Equal)
        return false;
    Node_Object *power = PowerOfRadicalBase(context, names, relation->firstChild);
    if (!power)
        power = PowerOfRadicalBase(context, names, relation->lastChild);
    if (!power)
        return false;
    Tree_Object *line = relation->owner;
    Node_Object *root = ThroughAnyBracket(power->firstChild);
    const OwnedNode shownBase = Owned(DetachedCopy(root->firstChild));
    const OwnedNode shownRoot =
        Owned(NewFraction(new Value_Object(1, line), DetachedCopy(root->lastChild), line));
    const OwnedNode shownExponent = Owned(DetachedCopy(power->lastChild));
    RewriteStep step(*context, relation, "RadicalBaseAsPower", kStepLevel);
    Node_Object *exponent = Unlinked(power->lastChild);
    const char sign = exponent->sign;
    exponent->sign = '+';
    Node_Object *quotient = NewFraction(exponent, DetachedCopy(root->lastChild), line);
    quotient->sign = sign;
    Node_Object *number = DetachedCopy(root->firstChild);
    Node_Object::SetOwnerRecursive(line, number);
    ReplaceSubtree(power->firstChild, number)->sign = '+';
    Node_Object::SetOwnerRecursive(line, quotient);
    AppendChild(power, quotient);
    ClearDoneFlags(power);
    step.Record(relation, [&](Explanation &text) {
        ExplanationPower::PowerOfPower(text, shownBase.get(), shownRoot.get(), shownExponent.get());
    });
    return true;
}

// A number, or a number to a number exponent as the factoring into primes
// writes it: 2^2·3^(3x + 6) = 1 has the coefficient 4.
bool IsNumberFactor(const Node_Object *factor)
{
    return IsValue(factor) ||
           (IsPower(factor) && IsValue(factor->firstChild) && IsValue(factor->lastChild));
}

// c·b^f = d and d = c·b^f: the exponential goes left and its coefficient is
// divided out, so that b^f stands alone and its logarithm can be taken.
bool IsolateExponential(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    if (!relation || relation->type != NodeType::Equal)
        return false;
    // A fraction base of whole numbers counts too, 4·(2/3)^(y − 2) = 1/2:
    // simplified with its number, the base would be split into powers of
    // its primes, 2^(y − 2)·2^2/3^(y − 2), that no later step joins again.
    // A base 1/q keeps its way: its power is a reciprocal to clear.
    const auto exponential = [context, &names](const Node_Object *node) {
        return IsExponentialOfName(context, names, node) ||
               (IsPower(node) && IsLowestFractionBase(node->firstChild) &&
                !IsOne(ThroughAnyBracket(node->firstChild)->firstChild) &&
                HoldsName(context, names, node->lastChild));
    };
    const auto scaled = [&](const Node_Object *side) {
        if (!IsMultiply(side))
            return false;
        int exponentials = 0;
        for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
            if (exponential(factor))
                ++exponentials;
            else if (HoldsName(context, names, factor) || !IsNumberFactor(factor))
                return false;
        }
        return exponentials == 1;
    };
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    // Where the value is a power of the base with a whole exponent below 1
    // (2·2^x = 1, 1 = 4·2^x) the bases are made equal instead, the number
    // joining the power; the answer is that whole number.
    const bool variableLeft = HoldsName(context, names, left);
    const Node_Object *scaledSide = variableLeft ? left : right;
    const Node_Object *valueSide = variableLeft ? right : left;
    double base = 0.0;
    for (const Node_Object *factor = IsMultiply(scaledSide) ? scaledSide->firstChild : scaledSide;
         factor; factor = IsMultiply(scaledSide) ? factor->next : nullptr) {
        if (exponential(factor))
            base = const_cast<Node_Object *>(factor->firstChild)->EvaluateSigned(QString(), 0.0);
    }
    // Most relations have no such power: their sides are not evaluated.
    if (!(base > 0.0) || base == 1.0)
        return false;
    double coefficient = 1.0;
    for (const Node_Object *factor = IsMultiply(scaledSide) ? scaledSide->firstChild : scaledSide;
         factor; factor = IsMultiply(scaledSide) ? factor->next : nullptr) {
        if (!exponential(factor))
            coefficient *= const_cast<Node_Object *>(factor)->EvaluateSigned(QString(), 0.0);
    }
    const double value =
        const_cast<Node_Object *>(valueSide)->EvaluateSigned(QString(), 0.0) / coefficient;
    if (!(value > 0.0) || !std::isfinite(value))
        return false;
    // A fraction base stays whole: its power written as the value is
    // equated next, whatever the exponent.
    const Node_Object *fractionPower = nullptr;
    for (const Node_Object *factor = IsMultiply(scaledSide) ? scaledSide->firstChild : scaledSide;
         factor; factor = IsMultiply(scaledSide) ? factor->next : nullptr) {
        if (exponential(factor) && !IsExponentialOfName(context, names, factor))
            fractionPower = factor;
    }
    const double exponent = std::log(value) / std::log(base);
    if (!fractionPower && std::fabs(exponent - std::round(exponent)) < 1e-9 &&
        std::round(exponent) < 1.0)
        return false;
    if (!variableLeft && HoldsName(context, names, right) &&
        (scaled(right) || exponential(right))) {
        RewriteStep step(*context, relation, "SwitchSides", kStepLevel);
        SwapSides(relation);
        step.Record(relation, [](Explanation &text) { ExplanationEquation::SwitchSides(text); });
        return true;
    }
    if (!scaled(left) || HoldsName(context, names, right))
        return false;
    OwnedNode power = Owned(fractionPower ? DetachedCopy(fractionPower) : nullptr);
    bool changed = false;
    DivideByCoefficient(scope, relation, names, changed);
    // 4·(2/3)^(y − 2)/4 = (1/2)/4 is shown as (2/3)^(y − 2) = (1/2)/4: the
    // sides' rules would multiply the fraction base into its number before
    // the 4 cancels, splitting it into powers of its primes.
    if (changed && power && IsDive(relation->firstChild) && relation->firstChild->sign == '+') {
        Node_Object *alone = power.release();
        alone->sign = '+';
        Node_Object::SetOwnerRecursive(relation->owner, alone);
        ReplaceSubtree(relation->firstChild, alone);
    }
    return changed;
}

// The variable occurs in node, and only under radicals (∛x + 1, but not
// x + ∛x).
bool VariableOnlyUnderRadicals(const StepContext *context, const QString &names,
                               const Node_Object *node)
{
    if (!HoldsName(context, names, node))
        return false;
    if (IsRadicalForm(node))
        return true;
    if (!node->firstChild)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HoldsName(context, names, child) && !VariableOnlyUnderRadicals(context, names, child))
            return false;
    return true;
}

// A side that is a fraction whose denominator holds the variable only under
// radicals is solved by clearing that denominator, which leaves the radical
// to be isolated; the conjugate or the completion of a sum of cubes that
// rationalising multiplies in would only bury the variable in a longer
// relation (1/(∛x + 1) = 2 a cubic in ∛x).
void SimplifySolvingSide(Node_Object *&side, SolveScope &scope, const QString &names,
                         bool &sideChanged, StepPurpose purpose, bool explain,
                         bool numericEvaluation)
{
    StepContext *context = scope.context;
    const bool radicalBelow = IsDive(side) && side->childCount == 2 &&
                              VariableOnlyUnderRadicals(context, names, side->lastChild);
    SimplifySideInCopy(side, scope, sideChanged, purpose, explain, numericEvaluation,
                       context->rationalize && !radicalBelow);
}

// A side of numbers alone in a relation whose variable stands in no
// exponent: its negative exponents, kept for the bases an exponential
// equation makes equal, are evaluated like any other (x/343 = 2^(-2), the
// power the exponential form of a logarithm leaves, is x/343 = 1/4).
bool IsPlainNumberSide(SolveScope &scope, Node_Object *relation, const Node_Object *side,
                       const QString &names)
{
    if (!IsNumericTree(side, false))
        return false;
    VariableLocation location;
    LocateVariable(scope.context, names, relation, location);
    return location.found && !location.inExponent;
}

// (x + 1)·|x| = 6: an equation whose one side is a product of an absolute
// value and other factors of the variable, against a number other than 0.
// The absolute-value steps divide it by the factors beside the bars and
// split the bars' cases; multiplied out, |x|·x + |x| = 6, the bars would
// stand in two terms, which no case split takes.
bool IsAbsoluteValueTimesVariable(const StepContext *context, const QString &names,
                                  const Node_Object *relation)
{
    if (!IsType(relation, NodeType::Equal) || relation->childCount != 2 ||
        Node_Object::CountType(relation, NodeType::Abs) != 1)
        return false;
    for (const Node_Object *side : {relation->firstChild, relation->lastChild}) {
        const Node_Object *other =
            side == relation->firstChild ? relation->lastChild : relation->firstChild;
        if (!IsMultiply(side) || HoldsName(context, names, other) ||
            !Node_Object::IsConstant(other, context->numeric) || IsZero(other))
            continue;
        int bars = 0;
        int others = 0;
        for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
            if (!HoldsName(context, names, factor))
                continue;
            if (IsType(factor, NodeType::Abs))
                ++bars;
            else
                ++others;
        }
        if (bars == 1 && others > 0)
            return true;
    }
    return false;
}

} // namespace

void SolveForVariable(SolveScope &scope, Node_Object *&relation, const QString &names,
                      bool &changed)
{
    changed = false;
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (!relation || !relation->firstChild || !relation->lastChild)
        return;
    if (MultiplyOutFractionBase(scope, relation, names) ||
        ReciprocalBaseAsPower(scope, relation, names) ||
        RadicalBaseAsPower(scope, relation, names) || IsolateExponential(scope, relation, names) ||
        PowerOfFractionBase(scope, relation, names) ||
        ExponentialToLogarithm(scope, relation, names)) {
        changed = true;
        return;
    }
    // (3/4)^x + 1 = 2: the numbers go right before the sides are simplified.
    // Simplified as a term of its sum, the power's base would be split into
    // powers of its primes, 3^x/2^(2x), and the sum put over their common
    // denominator, where no base stands alone.
    // The numbers they join on the right are added up at once.
    if (IsFractionPowerAmongNumbers(context, names, relation)) {
        MoveNumbersRightStep(scope, relation, names, changed);
        if (changed) {
            const bool numericEvaluation = NumericEvaluationApplies(scope, relation);
            StepContext::RepeatPasses(
                *problem,
                [&]() {
                    Node_Object *right = relation->lastChild;
                    bool rightChanged = false;
                    SimplifySolvingSide(right, scope, names, rightChanged, StepPurpose::Simplify,
                                        context->explain, numericEvaluation);
                    return rightChanged;
                },
                [&relation]() -> const Node_Object * { return relation->lastChild; });
            return;
        }
    }
    if (ContainsRoot(relation) && relation->mark != NodeMark::Keep) {
        bool found = false;
        KeepEvenRootOfEvenPower(scope, relation, names, found);
    }

    bool leftChanged = false;
    bool rightChanged = false;
    // The stage written is the equation machine's: an inequality's own
    // machine has no path of equal bases.
    const bool equalBases =
        !IsInequalityType(relation->type) && IsEqualBasesExponential(scope, relation, names);
    if (equalBases) {
        relation->stage = kCommonFactorStage;
    } else {
        // A side keeps its own stage only where its rules wait for the
        // next pass: after a move, or a product or quotient at its last stage.
        for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
            const bool waiting =
                side->stage == kSimplifyAfterMoveStage ||
                ((IsMultiply(side) || IsDive(side)) && side->stage == kQuotientStage);
            if (!waiting)
                side->stage = 0;
        }

        const bool leftFirst = IsNumberZero(relation->lastChild) ||
                               IsVariableNamed(relation, names) || context->markerSeen;
        // After a move neither side's powers are expanded; a side taken
        // second keeps its negative exponents.
        const bool afterMove = relation->stage == kSimplifyAfterMoveStage;
        const StepPurpose leftPurpose =
            afterMove ? (leftFirst ? StepPurpose::KeepPowers : StepPurpose::KeepExponentsAndPowers)
                      : (leftFirst ? StepPurpose::Simplify : StepPurpose::KeepNegativeExponents);
        const StepPurpose rightPurpose =
            leftFirst || IsPlainNumberSide(scope, relation, relation->lastChild, names)
                ? StepPurpose::Simplify
                : StepPurpose::KeepNegativeExponents;
        Node_Object *left = relation->firstChild;
        SimplifySolvingSide(left, scope, names, leftChanged,
                            leftPurpose == StepPurpose::KeepNegativeExponents &&
                                    IsPlainNumberSide(scope, relation, left, names)
                                ? StepPurpose::Simplify
                                : leftPurpose,
                            context->explain, NumericEvaluationApplies(scope, relation));
        if (!leftChanged && IsNumericTree(relation->firstChild, false) &&
            IsNumberZero(relation->lastChild)) {
            Node_Object *numbers = relation->firstChild;
            Resimplify(context, numbers, StepPurpose::Simplify, true);
        }
        if (!relation->done) {
            Node_Object *right = relation->lastChild;
            // The side's record is read only after a lone letter's side,
            // which simplifying the other side leaves as it is.
            const bool letterLeft = IsLiteral(relation->firstChild);
            const TreeShape before = letterLeft ? TreeShape(right) : TreeShape();
            SimplifySolvingSide(right, scope, names, rightChanged, rightPurpose, context->explain,
                                NumericEvaluationApplies(scope, relation));
            if (!rightChanged && letterLeft && IsNumericTree(relation->lastChild, false)) {
                Node_Object *numbers = relation->lastChild;
                Resimplify(context, numbers, StepPurpose::Simplify, false);
                rightChanged = !before.Equals(relation->lastChild);
            }
        }
        const int stage = relation->stage;
        if ((stage == kExponentialStage || stage == kLogarithmStage) && !leftChanged &&
            !rightChanged) {
            ClearInnerDoneFlags(relation);
            Node_Object *left2 = relation->firstChild;
            SimplifySolvingSide(left2, scope, names, leftChanged, StepPurpose::Simplify,
                                context->explain, NumericEvaluationApplies(scope, relation));
            if (!relation->done) {
                Node_Object *right2 = relation->lastChild;
                SimplifySolvingSide(right2, scope, names, rightChanged, StepPurpose::Simplify,
                                    context->explain, NumericEvaluationApplies(scope, relation));
            }
        }
        changed = leftChanged || rightChanged;

        if (!changed) {
            // A fraction over zero: only its numerator can be zero.
            if (IsNumberZero(relation->lastChild)) {
                Node_Object *left3 = relation->firstChild;
                DropDenominatorOverZero(left3, scope, names, changed);
            } else if (IsNumberZero(relation->firstChild)) {
                Node_Object *right3 = relation->lastChild;
                DropDenominatorOverZero(right3, scope, names, changed);
            }
        }
        if (!changed && relation->stage != kFactorBothStage) {
            Node_Object *left = relation->firstChild;
            Node_Object *right = relation->lastChild;
            if (IsProductOrPowerOverZero(left, right) || IsProductOrPowerOverZero(right, left)) {
                // The zero product theorem follows; nothing is multiplied out.
                if (HasSeveralVariableFactors(relation, context, names))
                    relation->stage = relation->type == NodeType::Equal
                                          ? kZeroProductStage
                                          : kInequalityZeroProductStage;
            } else if (!IsAbsoluteValueTimesVariable(context, names, relation)) {
                StepFieldKeeper solveFor(problem->SolveForField(), names);
                ExpandRelation(scope, relation, changed);
            }
        }
    }

    if (!changed) {
        Node_Object *left = relation->firstChild;
        Node_Object *right = relation->lastChild;
        if (relation->stage == kExponentialStage && IsPlus(left) && left->childCount == 2)
            relation->stage = kRemoveEqualTermsStage;
        // Sides that agree up to rounding: the equal values cancel.
        if (!equalBases && IsValue(left) && IsValue(right) && !IsZero(left) && !IsZero(right) &&
            std::fabs(SignedValue(left) - SignedValue(right)) < kEqualSides) {
            // In the check of one equation the verdict follows the two
            // equal values at once: there 0 = 0 shows at the level All only.
            const bool verdictNext = context->markerSeen && problem->CheckDone() &&
                                     !IsType(relation->parent, NodeType::Forest);
            RewriteStep step(*context, relation, "EqualSidesCancel", verdictNext ? 0 : kStepLevel);
            // The cancelled value is only pictured: a pass that explains
            // nothing needs no copy of it.
            Node_Object *cancelled =
                context->explain && relation->owner ? right->CloneSubtree() : nullptr;
            ReplaceWithNumber(left, context, 0.0);
            ReplaceWithNumber(relation->lastChild, context, 0.0);
            step.Record(relation, [&](Explanation &text) {
                ExplanationEquation::RemoveEqualTerms(text, 1);
                ExplanationEquation::TermPicture(text, cancelled);
            });
            Node_Object::DeleteSubtree(cancelled);
            changed = true;
            ++relation->stage;
        }
        return;
    }
    if (context->numeric && IsValue(relation->firstChild) && IsValue(relation->lastChild)) {
        const double left = RoundToEightDecimals(SignedValue(relation->firstChild));
        const double right = RoundToEightDecimals(SignedValue(relation->lastChild));
        if (std::fabs(left - right) <= kEqualRounded) {
            ReplaceWithSignedNumber(relation->firstChild, context, left);
            ReplaceWithSignedNumber(relation->lastChild, context, left);
        }
    }
}

void SimplifySideInCopy(Node_Object *&side, SolveScope &scope, bool &sideChanged,
                        StepPurpose purpose, bool explain, bool numericEvaluation, bool rationalize)
{
    sideChanged = false;
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Tree_Object *line = side ? side->owner : nullptr;
    if (!side || !line)
        return;
    const TreeShape before(side);
    const size_t start = line->explanations.size();
    const auto run = [&]() {
        const size_t runStart = line->explanations.size();
        bool runChanged = false;
        SimplifySubtreeNow(scope, runChanged, purpose, explain, numericEvaluation, rationalize,
                           side);
        if (!runChanged)
            return false;
        sideChanged = true;
        // Only the last run that showed something keeps its steps.
        if (line->explanations.size() > runStart && runStart > start)
            line->explanations.erase(line->explanations.begin() + static_cast<long>(start),
                                     line->explanations.begin() + static_cast<long>(runStart));
        const bool hidden = line->stepLevel <= kVisibilityAll - problem->VisibilityLevel();
        // A side that ends the problem (x/0 sets check mode) is simplified no further.
        return explain && hidden && !problem->CheckMode() && !SimplifyDetached(context, side);
    };
    // The record of the side stands for it before the first pass, too. The
    // loop gets a closure of one reference, which its function object keeps
    // in place instead of allocating a copy of the run's on every side.
    CycleGuard::RepeatPassesFrom(
        *problem, before, [&run]() { return run(); },
        [&side]() -> const Node_Object * { return side; });
    if (sideChanged || numericEvaluation)
        return;
    context->FinishStep(side);
    sideChanged = !before.Equals(side);
}

void SimplifySubtreeNow(SolveScope &scope, bool &changed, StepPurpose purpose, bool explain,
                        bool numericEvaluation, bool rationalize, Node_Object *&subtree)
{
    StepContext *context = scope.context;
    StepContext pass = context->Nested(context->problem, context->graph, context->numeric);
    pass.explain = explain;
    pass.purpose = purpose;
    pass.markerSeen = context->markerSeen;
    pass.rationalize = rationalize;
    NodeSimplifier simplifier(&pass);
    subtree = simplifier.SimplifyNode(subtree, numericEvaluation);
    NormalizeTree(&pass, subtree);
    subtree = TidyNode(subtree, false);
    changed = pass.changed;
}

bool NumericEvaluationApplies(SolveScope &scope, const Node_Object *relation)
{
    const StepContext *context = scope.context;
    if (!context->numeric || !IsRelation(relation) || context->problem->NoNumericEvaluation())
        return false;
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (!IsLiteral(left) && ContainsNonConstant(left))
        return false;
    return !ContainsNonConstant(right) && ContainsDecimal(right, true) &&
           !NegativeNumberUnderRadical(relation);
}

bool NegativeNumberUnderRadical(const Node_Object *subtree)
{
    if (!subtree)
        return false;
    if (IsValue(subtree) && subtree->sign == '-' && IsRadicalForm(subtree->parent))
        return true;
    for (const Node_Object *child = subtree->firstChild; child; child = child->next) {
        if (NegativeNumberUnderRadical(child))
            return true;
    }
    return false;
}

namespace {

// value, a whole number to a whole power, shares no prime with the whole
// base of power: 2^(2x) = 3^2, left when a common power was divided out,
// has no bases to make equal, and its logarithm is taken as of 9.
bool IsPowerOfOtherPrimes(const Node_Object *power, const Node_Object *value)
{
    const Node_Object *base = power->firstChild;
    const Node_Object *number = value->firstChild;
    const Node_Object *exponent = value->lastChild;
    if (!IsValue(base) || !IsValue(number) || !IsValue(exponent) || base->sign != '+' ||
        number->sign != '+' || value->sign != '+')
        return false;
    const double a = ValueOf(base);
    const double b = ValueOf(number);
    if (!IsWholeNumber(a) || !IsWholeNumber(b) || !IsWholeNumber(ValueOf(exponent)) || a < 2.0 ||
        b < 2.0 || a > 1e9 || b > 1e9)
        return false;
    return Gcd(static_cast<int>(a), static_cast<int>(b)) == 1;
}

// The base of power is e or a positive number other than 1: the power is
// positive whatever its exponent.
bool HasPositiveNumberBase(const Node_Object *power)
{
    const Node_Object *base = power->firstChild;
    return IsEulerNumber(base) ||
           (IsValue(base) && base->sign == '+' && ValueOf(base) > 0.0 && !IsOne(base));
}

// The exponent has a value for every real number: the variable stands in
// no radical, denominator, logarithm or trigonometric function of it.
bool DefinedForEveryNumber(const StepContext *context, const QString &names,
                           const Node_Object *node)
{
    if (!HoldsName(context, names, node))
        return true;
    if (IsRadicalForm(node) || IsLog(node) || IsType(node, NodeType::Trig))
        return false;
    if (IsDive(node) && HoldsName(context, names, node->lastChild))
        return false;
    if (IsPower(node) && HoldsName(context, names, node->firstChild) &&
        (!IsValue(node->lastChild) || node->lastChild->sign != '+' ||
         !IsWholeNumber(ValueOf(node->lastChild))))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!DefinedForEveryNumber(context, names, child))
            return false;
    }
    return true;
}

// b^f R c, or c R b^f, with b e or a positive number and c a number. The
// power is positive: against a c not above zero the inequality holds for
// every number or for none. Otherwise the logarithm to the base b of both
// sides gives f R log_b(c), whose order a base below 1 reverses; -b^f R c
// is b^f R' -c with the order reversed. As for an equation, the logarithm
// is taken only of a power on the left against a right side that is no
// power, and not where c is a whole power of b (2^x > 8), whose bases an
// equation makes equal instead.
bool ExponentialInequalityToLogarithm(SolveScope &scope, Node_Object *&relation,
                                      const QString &names)
{
    StepContext *context = scope.context;
    const bool powerLeft = IsExponentialOfName(context, names, relation->firstChild);
    Node_Object *power = powerLeft ? relation->firstChild : relation->lastChild;
    Node_Object *value = powerLeft ? relation->lastChild : relation->firstChild;
    if (!IsExponentialOfName(context, names, power) || !HasPositiveNumberBase(power) ||
        HoldsName(context, names, value) || !IsNumericTree(value, true))
        return false;
    // b^f T a: the power on the left with its sign taken to the other side.
    int type = powerLeft ? relation->type : OppositeType(relation->type);
    const OwnedNode argument = Owned(DetachedCopy(value));
    if (power->sign == '-') {
        FlipSign(argument.get());
        type = OppositeType(type);
    }
    const double a = argument->EvaluateSigned(QString(), 0.0);
    if (!std::isfinite(a))
        return false;
    Tree_Object *line = relation->owner;
    Node_Object *exponent = power->lastChild;
    if (a <= 0.0) {
        // 2^x > -3 → x ∈ ℝ; 2^x < 0 → x ∈ ∅
        const bool allReals = IsGreaterType(type);
        if (allReals && !DefinedForEveryNumber(context, names, exponent))
            return false;
        Node_Object *statement = NewSetStatement(
            names, allReals ? QStringLiteral("real") : QStringLiteral("null"), line);
        RewriteStep step(*context, relation, "ExponentialInequalityAnswered", kStepLevel);
        relation = step.Replace(relation, statement, [allReals](Explanation &text) {
            ExplanationLog::ExponentialInequalityAnswered(text, allReals);
        });
        EndSolvingWith(scope, relation);
        return true;
    }
    // The logarithm is taken as for an equation: of a power on the left
    // against a right side that is no power.
    if (!powerLeft || IsPower(value))
        return false;
    Node_Object *base = power->firstChild;
    const bool euler = IsEulerNumber(base);
    if (!euler && !IsNotIntegerPowerOf(base, argument.get()))
        return false;
    double common = 0.0;
    int baseExponent = 0;
    int valueExponent = 0;
    if (!euler && IsValue(argument.get()) &&
        CommonWholeBase(ValueOf(base), ValueOf(argument.get()), common, baseExponent,
                        valueExponent))
        return false;
    const bool reversed = !euler && ValueOf(base) < 1.0;
    if (reversed)
        type = OppositeType(type);

    // b^f T a → f T log_b(a), b > 1; f T' log_b(a), 0 < b < 1
    RewriteStep step(*context, relation, "ExponentialToLogarithm", kStepLevel);
    Node_Object *inequality = NodeBuilder::Relation(type, line);
    auto *logarithm = new Log_Object(line);
    AppendChild(logarithm, DetachedCopy(argument.get()));
    AppendChild(logarithm, DetachedCopy(base));
    AppendChild(inequality, DetachedCopy(exponent));
    AppendChild(inequality, logarithm);
    Node_Object::SetOwnerRecursive(line, inequality);
    relation = step.Replace(relation, inequality, [reversed](Explanation &text) {
        ExplanationLog::ExponentialInequality(text, reversed);
    });
    return true;
}

} // namespace

bool ExponentialToLogarithm(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    if (relation && IsInequalityType(relation->type) && relation->firstChild && relation->lastChild)
        return ExponentialInequalityToLogarithm(scope, relation, names);
    StepContext *context = scope.context;
    Node_Object *power = relation ? relation->firstChild : nullptr;
    Node_Object *value = relation ? relation->lastChild : nullptr;
    // A power of a positive base is positive: 2^x = -8, -4 = 2^x, 2^x = 0
    // and 6^x = -3^x have no solution, and the logarithm of -8 or 0 no
    // value.
    if (relation && relation->type == NodeType::Equal &&
        (NeverEqualsPower(context, names, power, value) ||
         NeverEqualsPower(context, names, value, power) ||
         (IsPositiveExponentialSum(context, names, power) && IsNumericTree(value, true) &&
          value->EvaluateSigned(QString(), 0.0) <= 0.0) ||
         IsQuadraticInPowerWithoutRoot(context, names, power, value) ||
         SidesOfOppositeSigns(context, names, relation))) {
        WriteNoExponentialSolution(scope, relation, names);
        return true;
    }
    if (!IsPower(power) || (IsPower(value) && !IsPowerOfOtherPrimes(power, value)))
        return false;
    Node_Object *base = power->firstChild;
    const bool euler = IsEulerNumber(base);
    // (3/4)^x = 13/4: a fraction base of whole numbers has its logarithm as
    // a number base has; split into its primes it would leave quotients of
    // powers of two bases, 2^2·3^x = 13·2^(2x), which no step solves.
    // A base in higher terms (5/10) is not read so: reduced, it is split
    // and cleared of its denominator, as a base 1/q is (1/q^x = c), unless
    // the exponent is negative, 1/q^(−x), which no step clears.
    if (!euler && !IsValue(base) &&
        (!IsLowestFractionBase(base) ||
         (IsOne(ThroughAnyBracket(base)->firstChild) && power->lastChild->sign != '-')))
        return false;
    // 1^f and 0^f have no logarithm to their base: the power rules write
    // them as the number they are, and the relation has no variable left.
    if (!euler && (IsOne(base) || IsZero(base)))
        return false;
    if (HoldsName(context, names, value) || !HoldsName(context, names, power))
        return false;
    // -2^x = -5 is 2^x = 5: the logarithm is of the value with its sign
    // changed.
    const bool negativePower = power->sign == '-';
    const OwnedNode argument = Owned(DetachedCopy(value));
    if (negativePower)
        FlipSign(argument.get());
    if (!euler && !IsNotIntegerPowerOf(base, argument.get()))
        return false;
    // 8^x = 4: both are powers of 2, and x = 2/3 comes from equating the
    // exponents of 2^(3x) = 2^2 exactly; a logarithm would give a rounded
    // decimal.
    double common = 0.0;
    int baseExponent = 0;
    int valueExponent = 0;
    if (!euler && IsValue(base) && IsValue(argument.get()) && base->sign == '+' &&
        argument->sign == '+' &&
        CommonWholeBase(ValueOf(base), ValueOf(argument.get()), common, baseExponent,
                        valueExponent))
        return false;

    // b^f = c → f = log_b(c)
    Tree_Object *line = relation->owner;
    RewriteStep step(*context, relation, "ExponentialToLogarithm", kStepLevel);
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
    auto *logarithm = new Log_Object(line);
    AppendChild(logarithm, DetachedCopy(argument.get()));
    AppendChild(logarithm, DetachedCopy(base));
    AppendChild(equation, DetachedCopy(power->lastChild));
    AppendChild(equation, logarithm);
    Node_Object::SetOwnerRecursive(line, equation);
    relation = step.Replace(relation, equation,
                            [](Explanation &text) { ExplanationLog::ExponentialEquation(text); });
    return true;
}

bool IsNotIntegerPowerOf(const Node_Object *base, const Node_Object *value)
{
    if (!IsValue(base) || !IsValue(value))
        return true;
    const double b = SignedValue(base);
    const double c = SignedValue(value);
    // No whole power of a base between -1 and 1 grows toward c.
    if (c <= 0.0 || std::fabs(b) <= 1.0)
        return true;
    double power = b;
    for (int n = 1; n <= kMaxWholeExponent; ++n) {
        if (power == c)
            return false;
        if (!(power < c))
            break;
        power *= b;
    }
    return true;
}

bool IsEqualBasesExponential(SolveScope &scope, const Node_Object *relation, const QString &names)
{
    if (!relation || relation->stage == kEqualBasesStage)
        return false;
    const StepContext *context = scope.context;
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    const auto variableExponent = [&](const Node_Object *side) {
        return IsPower(side) && HoldsName(context, names, side->lastChild);
    };
    if (!variableExponent(left) && !variableExponent(right))
        return false;
    const Node_Object *leftBase = PowerBase(left);
    const Node_Object *rightBase = PowerBase(right);
    const bool bothOne = IsOne(leftBase) && IsOne(rightBase) && leftBase->sign == rightBase->sign;
    if (SameValueFactors(leftBase, rightBase) && !bothOne)
        return true;
    return IsPower(left) && IsPower(right) && SameValueFactors(left->lastChild, right->lastChild);
}

void DropDenominatorOverZero(Node_Object *&side, SolveScope &scope, const QString &names,
                             bool &changed)
{
    StepContext *context = scope.context;
    if (!IsDive(side) || IsZero(side->lastChild) || !MayDropDenominator(side->parent, scope, names))
        return;
    // An inequality is multiplied by the denominator's size: only a
    // denominator of known sign goes, and a negative one leaves its minus
    // with the numerator (N/D < 0 → -N < 0 for D < 0).
    Node_Object *relation = side->parent;
    const KnownSign denominator = IsInequalityType(relation->type)
                                      ? SignOfExpression(context, names, side->lastChild)
                                      : KnownSign::Positive;
    if (!HasStrictSign(denominator))
        return;
    // N/D = 0 → N = 0
    RewriteStep step(*context, side, "DropDenominator", kStepLevel);
    Node_Object *numerator = side->firstChild;
    const bool negative = (side->sign == '-') != (numerator->sign == '-');
    const char sign = negative != (denominator == KnownSign::Negative) ? '-' : '+';
    // A sum keeps its minus outside a bracket, -(A + B): a sum's own sign
    // would read as the sign of its first term.
    if (sign == '-' && IsPlus(numerator)) {
        Unlinked(numerator)->sign = '+';
        side = ReplaceSubtree(side, InBracket(numerator));
        // Its terms come out of the bracket with their signs turned, to be
        // simplified again.
        ClearDoneFlags(side);
    } else {
        side = ReplaceSubtree(side, numerator);
    }
    side->sign = sign;
    const bool negativeDenominator = denominator == KnownSign::Negative;
    step.Record(relation, [negativeDenominator](Explanation &text) {
        ExplanationEquation::DropDenominator(text, negativeDenominator);
    });
    changed = true;
}

bool MayDropDenominator(const Node_Object *relation, SolveScope &scope, const QString &names)
{
    if (!relation || !IsInequalityType(relation->type))
        return true;
    VariableLocation location;
    LocateVariable(scope.context, names, const_cast<Node_Object *>(relation), location);
    return !location.inDenominator;
}

bool IsProductOrPowerOverZero(const Node_Object *a, const Node_Object *b)
{
    return (IsMultiply(a) || IsPower(a)) && IsNumberZero(b);
}

bool HasSeveralVariableFactors(const Node_Object *relation, const StepContext *context,
                               const QString &names)
{
    const Node_Object *side =
        IsNumberZero(relation->firstChild) ? relation->lastChild : relation->firstChild;
    if (!IsMultiply(side))
        return true;
    int holding = 0;
    for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
        if (HoldsName(context, names, factor))
            ++holding;
    }
    return holding > 1;
}

void KeepEvenRootOfEvenPower(SolveScope &scope, Node_Object *node, const QString &names,
                             bool &found)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child && !found;
         child = child->next) {
        if (!IsType(child, NodeType::Root)) {
            if (!IsRadicalForm(child))
                KeepEvenRootOfEvenPower(scope, child, names, found);
            continue;
        }
        Node_Object *radicand = child->firstChild;
        if (IsPlus(radicand) || !IsEvenPositiveNumber(child->lastChild))
            continue;
        Node_Object *variable = LocateVariableNode(scope.context, radicand, names);
        Node_Object *power = variable ? variable->parent : nullptr;
        if (IsPower(power) && power->firstChild == variable &&
            IsEvenPositiveNumber(power->lastChild)) {
            child->mark = NodeMark::Keep;
            child->done = true;
            found = true;
        }
    }
}
