// Radical and exponential equations: both sides raised to remove a root or power, both sides as
// powers of one base, the exponents equated, and a relation without the variable brought to zero.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/Data.h"
#include "expr/Gcd.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeMarks.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExactPrimes.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/CollectTerms.h"
#include "solve/EquationStages.h"
#include "solve/ExponentRewrites.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"
#include "solve/TreeSearch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace {

constexpr int kStepLevel = 4;
// The highest degree of a polynomial that raising both sides may make.
constexpr int kHighestDegree = 4;
constexpr int kZeroProductStage = 14;
constexpr int kExponentsStage = 24;
constexpr int kClearDenominatorsStage = 2;

// The exponent that undoes the power or radical: q for p/q, the index of a
// radical, 1/e for any other exponent e.
Node_Object *UndoingExponent(Node_Object *outer, bool &radical)
{
    Tree_Object *line = outer->owner;
    Node_Object *exponent = outer->lastChild;
    radical = IsType(outer, NodeType::Root);
    if (radical)
        return DetachedCopy(exponent);
    if (IsDive(exponent))
        return DetachedCopy(exponent->lastChild);
    return NewFraction(new Value_Object(1, line), DetachedCopy(exponent), line);
}

// The relation's second case: a copy with the right side's sign changed.
Node_Object *OppositeCase(const Node_Object *relation)
{
    Node_Object *copy = DetachedCopy(relation);
    FlipSign(copy->lastChild);
    copy->stage = 0;
    return copy;
}

// The case x = i^(p/q)·v of the case x = v: the n-th roots of a negative
// number, n even, are ±v·i^(4k/n) for k from 0 to n/2 − 1 (x^4 = -c has
// ±v and ±i·v; x^6 = -1 has ±v, ±i^(2/3)·v and ±i^(4/3)·v).
Node_Object *ImaginaryCase(const Node_Object *relation, int p, int q)
{
    Node_Object *copy = DetachedCopy(relation);
    Tree_Object *line = relation->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    Node_Object *unit = new Literal_Object(QChar('i'), line);
    if (q != 1)
        unit = NewPower(unit,
                        NewFraction(new Value_Object(static_cast<double>(p), line),
                                    new Value_Object(static_cast<double>(q), line), line),
                        line);
    AppendChild(product, unit);
    AppendChild(product, Unlinked(copy->lastChild));
    AppendChild(copy, product);
    Node_Object::SetOwnerRecursive(line, copy);
    copy->stage = 0;
    return copy;
}

// Both sides simplified quietly until stable, the right one settled.
void QuietSides(SolveScope &scope, Node_Object *relation)
{
    Node_Object *left = relation->firstChild;
    scope.context->RunUntilStableQuiet(left, StepPurpose::Simplify);
    Node_Object *right = relation->lastChild;
    SettleSide(scope, right);
}

bool HasExponentWithName(SolveScope &scope, Node_Object *relation, const QString &names)
{
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        if (IsPower(side) && ContainsVariable(scope.context, names, side->lastChild))
            return true;
    }
    return false;
}

// Both bases are positive numbers: then a^f = b^f with a ≠ b needs f = 0.
bool IsPositiveBase(const Node_Object *a, const Node_Object *b)
{
    return IsNumber(a) && IsNumber(b) && Node_Object::NumericValue(a) > 0 &&
           Node_Object::NumericValue(b) > 0;
}

// The exponent read as a whole number times the rest: 6x is 6 and x, x is
// 1 and x; null rest for an exponent not so read (a sign of its own, a
// number alone). The rest is a new copy.
OwnedNode SplitWholeCoefficient(const Node_Object *exponent, double &coefficient)
{
    coefficient = 1.0;
    if (exponent->sign != '+' || IsValue(exponent))
        return Owned(nullptr);
    if (!IsMultiply(exponent) || !IsValue(exponent->firstChild))
        return Owned(DetachedCopy(exponent));
    const Node_Object *number = exponent->firstChild;
    if (number->sign != '+' || !IsWholeNumber(ValueOf(number)) || ValueOf(number) < 1.0)
        return Owned(nullptr);
    coefficient = ValueOf(number);
    Node_Object *rest = DetachedCopy(exponent);
    RemoveSubtree(rest->firstChild);
    if (rest->childCount == 1) {
        Node_Object *single = Unlinked(rest->firstChild);
        Node_Object::DeleteSubtree(rest);
        rest = single;
    }
    return Owned(rest);
}

// 3^x = 2^(2x) → 3^x = 4^x, 3^(3x) = 2^(6x) → 3^(3x) = 4^(3x): side, a
// power of a whole number whose exponent is a whole multiple k of the
// exponent of other, a power too, is written with the other's exponent,
// its base raised to k, so that the exponents can be equated. False when
// side is no such power.
bool RaiseBaseToMultiple(Node_Object *&side, const Node_Object *other)
{
    if (!IsPower(side) || !IsPower(other) || side->sign != '+' || !IsValue(side->firstChild) ||
        side->firstChild->sign != '+' || !IsWholeNumber(ValueOf(side->firstChild)) ||
        ValueOf(side->firstChild) < 2.0)
        return false;
    double own = 1.0;
    double others = 1.0;
    const OwnedNode rest = SplitWholeCoefficient(side->lastChild, own);
    const OwnedNode otherRest = SplitWholeCoefficient(other->lastChild, others);
    if (!rest || !otherRest || own <= others || std::fmod(own, others) != 0.0 ||
        !SameValueFactors(rest.get(), otherRest.get()))
        return false;
    const double raised = std::pow(ValueOf(side->firstChild), own / others);
    if (raised > kLargestExactWhole)
        return false;
    Tree_Object *line = side->owner;
    Node_Object *power =
        NewPower(new Value_Object(raised, line), DetachedCopy(other->lastChild), line);
    Node_Object::DeleteSubtree(side);
    side = power;
    return true;
}

// Both sides are powers of one sign, and the part of each that part names
// (the base, firstChild, or the exponent, lastChild) is the same, sign and all.
bool PowersSharing(const Node_Object *left, const Node_Object *right,
                   Node_Object *Node_Object::*part)
{
    return IsPower(left) && IsPower(right) && left->sign == right->sign &&
           SameValueFactors(left->*part, right->*part) &&
           (left->*part)->sign == (right->*part)->sign;
}

// Both sides are powers of the same base, free of the variable, with the
// variable in an exponent, and of one sign.
bool PowersOfOneBase(SolveScope &scope, const Node_Object *relation, const QString &names)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (!PowersSharing(left, right, &Node_Object::firstChild) ||
        ContainsVariable(scope.context, names, left->firstChild))
        return false;
    return ContainsVariable(scope.context, names, left->lastChild) ||
           ContainsVariable(scope.context, names, right->lastChild);
}

// A copy of the node simplified until stable on its own, for comparing.
OwnedNode Settled(SolveScope &scope, const Node_Object *node)
{
    OwnedNode copy = Owned(DetachedCopy(node));
    Node_Object *work = copy.release();
    StepContext quiet(*scope.context);
    quiet.explain = false;
    quiet.RunUntilStableQuiet(work, StepPurpose::Simplify);
    return Owned(work);
}

// Both sides are powers of positive numbers under one exponent with the
// variable, a fraction base among them or not: (2/3)^y = 2^y needs y = 0
// whatever the bases.
bool PowersOfOneExponent(SolveScope &scope, const Node_Object *relation, const QString &names)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (!PowersSharing(left, right, &Node_Object::lastChild) ||
        !ContainsVariable(scope.context, names, left->lastChild))
        return false;
    const OwnedNode leftBase = Settled(scope, left->firstChild);
    const OwnedNode rightBase = Settled(scope, right->firstChild);
    return IsPositiveBase(leftBase.get(), rightBase.get());
}

// Both sides one number, not zero, over a power with the variable in its
// exponent, the same number, base and sign on each: 2/3^(2x + 2) = 2/3^x,
// -2/3^(2x + 2) = -2/3^x.
bool OneNumberOverPowers(SolveScope &scope, const Node_Object *relation, const QString &names)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    for (const Node_Object *side : {left, right}) {
        if (!IsDive(side) || side->childCount != 2 || side->sign != left->sign ||
            !IsValue(side->firstChild) || IsZero(side->firstChild) || !IsPower(side->lastChild) ||
            side->lastChild->sign != '+' ||
            ContainsVariable(scope.context, names, side->lastChild->firstChild) ||
            !ContainsVariable(scope.context, names, side->lastChild->lastChild))
            return false;
    }
    if (left->firstChild->sign != right->firstChild->sign ||
        ValueOf(left->firstChild) != ValueOf(right->firstChild))
        return false;
    const OwnedNode leftBase = Settled(scope, left->lastChild->firstChild);
    const OwnedNode rightBase = Settled(scope, right->lastChild->firstChild);
    return SameValueFactors(leftBase.get(), rightBase.get()) && leftBase->sign == rightBase->sign;
}

enum class FactoringRound { Progress, UndoneBySolving, UndoesFactoring };

// What the stage's two rewrites make of the new relation, tried on a copy:
// solving takes it back to the old relation (the factoring is undone on
// the next pass), or factoring does (the solving undid a factoring).
FactoringRound ReplayFactoring(SolveScope &scope, const Node_Object *relation, Node_Object *old,
                               const QString &names)
{
    Node_Object *copy = DetachedCopy(relation);
    bool solved = false;
    {
        // A trial: an answer it comes to (2 = -2^x has none) is no answer
        // of the problem.
        StepStateKeeper keeper(*scope.context->problem, StepStateKeeper::ResultForRun::Copy);
        SolveForVariable(scope, copy, names, solved);
    }
    FactoringRound round = FactoringRound::Progress;
    if (EqualTrees(copy, old)) {
        round = FactoringRound::UndoneBySolving;
    } else if (!solved) {
        copy->firstChild->done = false;
        copy->lastChild->done = false;
        bool factored = false;
        Node_Object *left = copy->firstChild;
        FactorSideIntoPrimes(scope, left, factored);
        Node_Object *right = copy->lastChild;
        FactorSideIntoPrimes(scope, right, factored);
        if (EqualTrees(copy, old))
            round = FactoringRound::UndoesFactoring;
    }
    Node_Object::DeleteSubtree(copy);
    return round;
}

// The kept relation takes the place of the current one again.
void PutBack(Node_Object *&relation, Node_Object *kept)
{
    Node_Object::SetOwnerRecursive(relation->owner, kept);
    const bool placed = relation->parent || (relation->owner && relation->owner->root == relation);
    if (placed)
        ReplaceSubtree(relation, kept);
    else
        Node_Object::DeleteSubtree(relation);
    relation = kept;
}

// The primes of the numbers that stand on a side as factors or as bases of
// powers (not those of exponents); false where the side holds anything
// else that factoring could write in primes, a sum say.
bool CollectBasePrimes(const Node_Object *node, std::set<std::uint64_t> &primes)
{
    if (IsValue(node)) {
        const double value = ValueOf(node);
        if (!IsWholeNumber(value) || value < 1.0 || value > kLargestExactWhole)
            return false;
        for (const std::uint64_t prime : ExactPrimeFactors(static_cast<std::uint64_t>(value)))
            primes.insert(prime);
        return true;
    }
    if (IsLiteral(node))
        return true;
    if (IsPower(node))
        return CollectBasePrimes(node->firstChild, primes);
    if (!IsMultiply(node) && !IsDive(node) && !IsParenthesis(node))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!CollectBasePrimes(child, primes))
            return false;
    }
    return true;
}

// The numbers of the two sides share no prime: written in primes, no base
// of one side could meet a base of the other, and 7^(x + 2) = 10^(x + 1)
// would only show 10 split into 2·5 before the solving ends.
bool SidesSharePrimes(const Node_Object *relation)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (IsZero(left) || IsZero(right))
        return true;
    // a^f = b^f: its exponents are equated as they stand; 6^(x + 3) =
    // 2^(x + 3) split into primes would only be gathered back.
    if (IsPower(left) && IsPower(right) && IsValue(left->firstChild) &&
        IsValue(right->firstChild) && SameValueFactors(left->lastChild, right->lastChild) &&
        left->lastChild->sign == right->lastChild->sign)
        return false;
    std::set<std::uint64_t> leftPrimes;
    std::set<std::uint64_t> rightPrimes;
    if (!CollectBasePrimes(left, leftPrimes) || !CollectBasePrimes(right, rightPrimes))
        return true;
    // 1 is p^0 of every prime p: against it, a side of one prime is written
    // in that prime, 4·2^x = 1 → 2^2·2^x = 1, whose powers then join.
    if ((IsPositiveOne(right) && leftPrimes.size() == 1) ||
        (IsPositiveOne(left) && rightPrimes.size() == 1))
        return true;
    return std::any_of(leftPrimes.begin(), leftPrimes.end(),
                       [&](std::uint64_t prime) { return rightPrimes.count(prime) > 0; });
}

// A factor b^f, or a number b (its first power), of a positive number base
// other than 1: never zero, whatever f. The sign of a side that is such a
// power itself stays with the side (-3^x = -2^2·3^x).
bool IsPositiveBasePower(const Node_Object *factor, bool wholeSide)
{
    const Node_Object *base = PowerBase(factor);
    return (wholeSide || factor->sign == '+') && IsValue(base) && base->sign == '+' &&
           ValueOf(base) > 0.0 && !IsOne(base) && (IsValue(factor) || IsPower(factor));
}

// The exponent of such a factor, a new node: f of b^f, 1 of a number.
Node_Object *ExponentOfFactor(const Node_Object *factor)
{
    return IsPower(factor) ? DetachedCopy(factor->lastChild) : new Value_Object(1, factor->owner);
}

// The whole number of a side: its value, or the product of a product's
// number factors, as its primes stand after the factoring (2·3·2^x has
// 6); 0 for a side without one or with another number.
int LeadingWhole(const Node_Object *side)
{
    double whole = 1.0;
    bool found = false;
    for (const Node_Object *number = IsMultiply(side) ? side->firstChild : side; number;
         number = IsMultiply(side) ? number->next : nullptr) {
        if (!IsValue(number))
            continue;
        if (!IsWholeNumber(ValueOf(number)))
            return 0;
        whole *= ValueOf(number);
        found = true;
    }
    if (!found || whole > 1e9)
        return 0;
    return static_cast<int>(whole);
}

// The greatest common factor of the sides' whole numbers, 1 when they
// share none.
int CommonWholeFactor(const Node_Object *relation)
{
    const int a = LeadingWhole(relation->firstChild);
    const int b = LeadingWhole(relation->lastChild);
    return a > 0 && b > 0 ? Gcd(a, b) : 1;
}

// The whole k with value = b^k for the number base b (a whole number of
// at least 2), or 0.
int WholeExponentOf(double value, const Node_Object *base)
{
    if (!IsValue(base) || base->sign != '+' || !IsWholeNumber(ValueOf(base)) ||
        ValueOf(base) < 2.0 || !IsWholeNumber(value))
        return 0;
    double power = ValueOf(base);
    for (int k = 1; k <= 64 && power <= value; ++k, power *= ValueOf(base)) {
        if (power == value)
            return k;
    }
    return 0;
}

// A power of one positive base on both sides by which both are divided, as
// a copy; null when there is none. Both sides a single power of one base
// are left for their exponents to be equated. Powers of equal exponents go
// first; of two exponents that differ by a number only, the power of the
// side with more factors is taken, so that it leaves that side and the
// other keeps a number power of the base: 2^x·3^x = 3^(x − 3) is divided by
// 3^x. Exponents that differ by the variable are left to the bases' own
// rewrites (2^x·3^x = 2^2·3^2 is (2·3)^x = (2·3)^2).
Node_Object *CommonPowerDivisor(SolveScope &scope, const Node_Object *relation,
                                const QString &names)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (!IsMultiply(left) && !IsMultiply(right))
        return nullptr;
    const auto factors = [](const Node_Object *side) {
        std::vector<const Node_Object *> list;
        for (const Node_Object *factor = IsMultiply(side) ? side->firstChild : side; factor;
             factor = IsMultiply(side) ? factor->next : nullptr) {
            if (IsPositiveBasePower(factor, factor == side))
                list.push_back(factor);
        }
        return list;
    };
    const std::vector<const Node_Object *> leftPowers = factors(left);
    const std::vector<const Node_Object *> rightPowers = factors(right);
    const int leftCount = IsMultiply(left) ? left->childCount : 1;
    const int rightCount = IsMultiply(right) ? right->childCount : 1;
    for (const bool equalExponents : {true, false}) {
        for (const Node_Object *a : leftPowers) {
            for (const Node_Object *b : rightPowers) {
                if (ValueOf(PowerBase(a)) != ValueOf(PowerBase(b)))
                    continue;
                const OwnedNode first = Owned(ExponentOfFactor(a));
                const OwnedNode second = Owned(ExponentOfFactor(b));
                const bool same =
                    SameValueFactors(first.get(), second.get()) && first->sign == second->sign;
                if (same != equalExponents)
                    continue;
                const Node_Object *divisor = same || leftCount >= rightCount ? a : b;
                if (!same) {
                    Tree_Object *line = relation->owner;
                    Node_Object *difference = NodeBuilder::Operator(NodeType::Plus, line);
                    AppendChild(difference, DetachedCopy(first.get()));
                    Node_Object *subtracted = DetachedCopy(second.get());
                    FlipSign(subtracted);
                    AppendChild(difference, subtracted);
                    const OwnedNode settled = Owned(difference);
                    if (ContainsVariable(scope.context, names, Settled(scope, settled.get()).get()))
                        continue;
                }
                Node_Object *copy = DetachedCopy(divisor);
                copy->sign = '+';
                return copy;
            }
        }
    }
    // A side that is one power of the variable, whose base a factor of the
    // other side has too: the side is divided by it and comes to 1, so that
    // 2^(2x)·3^(2x) = 3^x is 2^(2x)·3^x = 1, whose bases make one power.
    // Not where the quotient of the two powers is a number over a power of
    // the variable: 2^(2x) = 2^(x + 3)·3^(x + 3) would come to 1 =
    // 8·3^(x + 3)/2^x, whose denominator the solver multiplies across to
    // 2^x = 2^3·3^(x + 3), which is divided so again. A quotient 1/3^x
    // leaves no power of the base behind: 12^x = 3^(2x) is 2^(2x)·3^x =
    // 3^(2x), then 2^(2x)/3^x = 1 and 2^(2x) = 3^x.
    const auto numberOverPower = [&](const Node_Object *factor, const Node_Object *single) {
        Tree_Object *line = relation->owner;
        Node_Object *difference = NodeBuilder::Operator(NodeType::Plus, line);
        AppendChild(difference, ExponentOfFactor(factor));
        Node_Object *subtracted = DetachedCopy(single->lastChild);
        FlipSign(subtracted);
        AppendChild(difference, subtracted);
        Node_Object *quotient = new Pow_Object(line);
        AppendChild(quotient, DetachedCopy(PowerBase(factor)));
        AppendChild(quotient, difference);
        const OwnedNode owned = Owned(quotient);
        const OwnedNode settled = Settled(scope, owned.get());
        return IsDive(settled.get()) && settled->childCount == 2 &&
               !IsPositiveOne(settled->firstChild) &&
               ContainsVariable(scope.context, names, settled->lastChild);
    };
    for (const bool leftSingle : {true, false}) {
        const Node_Object *single = leftSingle ? left : right;
        const std::vector<const Node_Object *> &others = leftSingle ? rightPowers : leftPowers;
        if (IsMultiply(single) || !IsPower(single) || single->sign != '+' ||
            (leftSingle ? leftPowers : rightPowers).empty() ||
            !ContainsVariable(scope.context, names, single->lastChild))
            continue;
        for (const Node_Object *factor : others) {
            // A number that is a whole power b^k of the base b is divided
            // out where the power keeps an exponent that is not below zero
            // at 0: 2^(x + 1) = 2·3^x is 2^x = 3^x, 2^(3(x + 1)) = 8·3^x is
            // 2^(3x) = 3^x. Divided by the power, 1 = 2·3^x/2^(x + 1) would
            // only be multiplied back.
            int k = IsValue(factor) ? WholeExponentOf(ValueOf(factor), PowerBase(single)) : 0;
            // The number as its primes stand after the factoring: 2^3.
            const Node_Object *power = IsPower(factor) ? factor->lastChild : nullptr;
            if (power && IsValue(power) && power->sign == '+' && IsWholeNumber(ValueOf(power)) &&
                ValueOf(power) >= 1.0 && ValueOf(power) <= 64.0 &&
                ValueOf(PowerBase(factor)) == ValueOf(PowerBase(single)))
                k = static_cast<int>(ValueOf(power));
            if (k > 0) {
                Tree_Object *line = relation->owner;
                Node_Object *lowered = NodeBuilder::Operator(NodeType::Plus, line);
                AppendChild(lowered, DetachedCopy(single->lastChild));
                Node_Object *one = new Value_Object(k, line);
                one->sign = '-';
                AppendChild(lowered, one);
                const OwnedNode owned = Owned(lowered);
                const double atZero = lowered->EvaluateSigned(names, 0.0);
                if (std::isfinite(atZero) && atZero >= 0.0) {
                    Node_Object *copy = DetachedCopy(factor);
                    copy->sign = '+';
                    return copy;
                }
            }
            if (ValueOf(PowerBase(factor)) != ValueOf(PowerBase(single)) ||
                numberOverPower(factor, single))
                continue;
            // A number must not be left beside a power whose exponent falls
            // as the variable grows: 2·3^y = 2^(3y) divided by 2^(3y) leaves
            // 2^(1 − 3y), which the sides write as 2/2^(3y), a power in a
            // denominator that the clearing multiplies back. 2^(2x)·3^x =
            // 3^(2x) leaves 2^(2x)·3^(−x) = 1, whose bases make one power.
            Tree_Object *line = relation->owner;
            Node_Object *difference = NodeBuilder::Operator(NodeType::Plus, line);
            AppendChild(difference, ExponentOfFactor(factor));
            Node_Object *subtracted = DetachedCopy(single->lastChild);
            FlipSign(subtracted);
            AppendChild(difference, subtracted);
            const OwnedNode owned = Owned(difference);
            const double atZero = difference->EvaluateSigned(names, 0.0);
            const double atOne = difference->EvaluateSigned(names, 1.0);
            if (std::isfinite(atZero) && std::isfinite(atOne) && atOne < atZero && atZero != 0.0)
                continue;
            return DetachedCopy(single);
        }
    }
    return nullptr;
}

// The rewritten sides lead on: both are powers whose bases or whose
// exponents are now equal. A side only raised to 1, or a product of
// powers only gathered under its common exponent, makes no base equal.
bool BasesMeet(SolveScope &scope, const Node_Object *left, const Node_Object *right)
{
    if (!IsPower(left) || !IsPower(right))
        return false;
    const OwnedNode leftBase = Settled(scope, left->firstChild);
    const OwnedNode rightBase = Settled(scope, right->firstChild);
    return (SameValueFactors(leftBase.get(), rightBase.get()) &&
            leftBase->sign == rightBase->sign) ||
           (SameValueFactors(left->lastChild, right->lastChild) &&
            left->lastChild->sign == right->lastChild->sign);
}

// A product of a number and powers of that number as one power: 2·2^x →
// 2^(1 + x), so that its exponent can be equated. Anything else stays.
void JoinPowersOfOneBase(Node_Object *&side)
{
    if (!IsMultiply(side) || side->sign != '+')
        return;
    const Node_Object *base = nullptr;
    bool power = false;
    for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
        const Node_Object *b = PowerBase(factor);
        if (factor->sign != '+' || !IsValue(b) || b->sign != '+')
            return;
        if (base && ValueOf(b) != ValueOf(base))
            return;
        base = b;
        power = power || IsPower(factor);
    }
    if (!base || !power)
        return;
    Tree_Object *line = side->owner;
    Node_Object *exponent = NodeBuilder::Operator(NodeType::Plus, line);
    for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
        Node_Object *term =
            IsPower(factor) ? DetachedCopy(factor->lastChild) : new Value_Object(1, line);
        AppendChild(exponent, term);
    }
    Node_Object *joined = NewPower(DetachedCopy(base), exponent, line);
    Node_Object::SetOwnerRecursive(line, joined);
    Node_Object::DeleteSubtree(side);
    side = joined;
}

} // namespace

namespace {

// Numbers only, below zero (-9, -3^2, -18/2): its even roots are
// imaginary.
bool IsNegativeConstant(Node_Object *node)
{
    // 6(√15 + 2)/(2 − √15) is a number too, though a radicand stands in it.
    return IsNumericTree(node, true) && node->EvaluateSigned(QString(), 0.0) < 0.0;
}

// Raising both sides of an inequality to the power that undoes outer keeps
// its direction only where that power increases on every real number: an
// odd whole exponent or an odd index. x^(-1) > 9 holds for 0 < x < 1/9,
// not for x > 1/9.
bool UndoingKeepsOrder(const Node_Object *outer)
{
    const Node_Object *exponent = outer->lastChild;
    if (!IsValue(exponent) || exponent->sign != '+')
        return false;
    const double n = ValueOf(exponent);
    return n >= 1.0 && IsWholeNumber(n) && !IsEvenPositiveNumber(exponent);
}

// A radical (or a power with a fractional exponent) of the variable sits
// somewhere in node.
bool RadicalOfVariableInside(SolveScope &scope, const Node_Object *node, const QString &names)
{
    if (!node)
        return false;
    if (IsRadicalForm(node) && ContainsVariable(scope.context, names, node->firstChild))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (RadicalOfVariableInside(scope, child, names))
            return true;
    }
    return false;
}

// The topmost radical (or power with a fractional exponent) of the
// variable in node, or null.
Node_Object *FirstRadicalOfVariable(SolveScope &scope, Node_Object *node, const QString &names)
{
    if (!node)
        return nullptr;
    if (IsRadicalForm(node) && ContainsVariable(scope.context, names, node->firstChild))
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (Node_Object *found = FirstRadicalOfVariable(scope, child, names))
            return found;
    }
    return nullptr;
}

// The variable occurs in node somewhere outside part.
bool VariableOutside(SolveScope &scope, const Node_Object *node, const Node_Object *part,
                     const QString &names)
{
    if (!node || node == part)
        return false;
    if (!node->firstChild)
        return ContainsVariable(scope.context, names, node);
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (VariableOutside(scope, child, part, names))
            return true;
    }
    return false;
}

// The power or radical whose undoing both sides are raised for. An even
// root of both sides undoes a power only where that power holds the
// variable wherever it stands on its side: the root of x^2·√(x − 1) is
// x·∜(x − 1), which the next step squares back, in two cases each time.
// There a radical of the variable is squared instead, or nothing is raised.
Node_Object *PowerToUndo(SolveScope &scope, Node_Object *side, Node_Object *outer,
                         const QString &names)
{
    if (!outer || IsRadicalForm(outer) || !IsEvenPositiveNumber(outer->lastChild) ||
        !VariableOutside(scope, side, outer, names))
        return outer;
    return FirstRadicalOfVariable(scope, side, names);
}

// A sum stands between the power and its side (the side itself counting).
bool InsideSumOfSide(const Node_Object *side, const Node_Object *power)
{
    for (const Node_Object *node = power->parent; node; node = node->parent) {
        if (IsPlus(node))
            return true;
        if (node == side)
            break;
    }
    return false;
}

// The degree of a polynomial in the variable: sums, products, whole powers
// and fractions over numbers of it; -1 for anything else that holds it.
int PolynomialDegree(const StepContext *context, const Node_Object *node, const QString &names)
{
    if (!ContainsVariable(context, names, node))
        return 0;
    if (IsType(node, NodeType::Literal))
        return 1;
    if (IsParenthesis(node) && node->childCount == 1)
        return PolynomialDegree(context, node->firstChild, names);
    if (IsDive(node)) {
        if (ContainsVariable(context, names, node->lastChild))
            return -1;
        return PolynomialDegree(context, node->firstChild, names);
    }
    if (IsPower(node)) {
        const Node_Object *exponent = node->lastChild;
        const int base = PolynomialDegree(context, node->firstChild, names);
        if (base < 0 || !IsValue(exponent) || exponent->sign != '+' ||
            !IsWholeNumber(ValueOf(exponent)) || ValueOf(exponent) > kHighestDegree)
            return -1;
        return base * static_cast<int>(ValueOf(exponent));
    }
    if (!IsPlus(node) && !IsMultiply(node))
        return -1;
    int degree = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        const int part = PolynomialDegree(context, child, names);
        if (part < 0)
            return -1;
        degree = IsPlus(node) ? std::max(degree, part) : degree + part;
    }
    return degree;
}

// Raising the side, a sum that holds the variable, to the whole power of
// the multiplier makes a polynomial past what the solving can do: of a
// degree above the quartics that some methods here factor, or with
// coefficients past the whole numbers a number holds exactly (the sum of
// the sizes of the side's terms, raised to the power, bounds them).
bool RaisedPastReach(SolveScope &scope, Node_Object *side, const Node_Object *multiplier,
                     const QString &names)
{
    const StepContext *context = scope.context;
    if (!IsValue(multiplier) || multiplier->sign != '+' || ValueOf(multiplier) < 2.0 ||
        !IsWholeNumber(ValueOf(multiplier)) || !IsPlus(ThroughAnyBracket(side)) ||
        !ContainsVariable(context, names, side))
        return false;
    const double power = ValueOf(multiplier);
    const int degree = PolynomialDegree(context, side, names);
    // No polynomial (−¹²√x·x − x − 1): raised past the quartics, the terms
    // multiplied out still hold what the root was to remove.
    if (degree < 0)
        return power > kHighestDegree;
    if (degree * power > kHighestDegree)
        return true;
    double size = 0.0;
    for (Node_Object *term = ThroughAnyBracket(side)->firstChild; term; term = term->next)
        size += std::fabs(term->EvaluateSigned(names, 1.0));
    return std::isfinite(size) && std::pow(size, power) > kLargestExactWhole;
}

// A whole power, 2 or more, of a sum that holds the variable.
bool IsWholePowerOfSum(const StepContext *context, const QString &names, const Node_Object *node)
{
    if (!IsPower(node) || node->sign != '+')
        return false;
    const Node_Object *exponent = node->lastChild;
    const Node_Object *base = ThroughAnyBracket(node->firstChild);
    return IsValue(exponent) && exponent->sign == '+' && IsWholeNumber(ValueOf(exponent)) &&
           ValueOf(exponent) >= 2.0 && IsPlus(base) && ContainsVariable(context, names, base);
}

// A number other than 0 times such a power: 27(x + 1)^3.
bool IsNumberTimesPowerOfSum(const StepContext *context, const QString &names,
                             const Node_Object *node)
{
    return IsMultiply(node) && node->childCount == 2 && IsValue(node->firstChild) &&
           !IsZero(node->firstChild) && IsWholePowerOfSum(context, names, node->lastChild);
}

// An equation A^n = 0 that stands alone in its system for the zeros of an
// inequality's factor.
bool IsEvenZeroOfFactor(const Node_Object *relation)
{
    if (!IsType(relation, NodeType::Equal) || !IsZero(relation->lastChild) ||
        !IsType(relation->parent, NodeType::Forest))
        return false;
    const auto *equation = static_cast<const Equation *>(relation);
    return equation->tagType != 0 && !equation->zeroTwice;
}

// −(x − 1)^2 = −4 → (x − 1)^2 = 4: the power is raised only once its minus
// has gone, or −4 would pass for the value of a square; −x^4 > −16 turns
// into x^4 < 16.
void MakePowerPositive(StepContext &context, Node_Object *&relation)
{
    RewriteStep step(context, relation, "MakeVariablePositive", kStepLevel);
    bool negated = false;
    NegateBothSides(relation, negated);
    step.Record(relation,
                [](Explanation &text) { ExplanationEquation::MakeVariablePositive(text); });
}

// Raising both sides to undo outer would lead nowhere: the relation only
// starts its way again.
bool RaisingGoesNowhere(SolveScope &scope, const Node_Object *relation, const Node_Object *side,
                        const Node_Object *outer, const QString &names)
{
    if (!IsRadicalForm(outer) && InsideSumOfSide(side, outer)) {
        // 8x/(∛x − 10x) rationalised holds 1000x^3 among the terms of its
        // denominator: a root of both sides cannot free the variable from
        // a power inside a sum, and the sides raised and rooted again grow
        // for ever, x^(5/3), x^(5/9) ... Nor can it when the power is the
        // variable's only place: (-x^2 + 6)^(1/2) = 0 simplifies back to
        // -x^2 + 6 = 0, whose number the collecting of terms moves instead.
        return true;
    }
    if (!IsType(outer, NodeType::Root) && relation->mark == NodeMark::Keep &&
        RadicalOfVariableInside(scope, outer->firstChild, names)) {
        // The sides were just raised to remove a radical that is no whole
        // term of its side (2·(i·√x − √2·x)·√2/2 = 1): the radical is still
        // there inside the power, and the root of both sides would only
        // bring back the relation before, again and again, each time in two
        // cases.
        return true;
    }
    if (IsRadicalForm(outer) && relation->mark == NodeMark::Keep) {
        // Both sides were raised once already and the radical still stands
        // on the other side as well (-900x^2·√x = ... − 9900x·√x ...):
        // raising them again leaves it there, in a relation of twice the
        // degree, for ever.
        Node_Object *other =
            side == relation->firstChild ? relation->lastChild : relation->firstChild;
        const OwnedNode pattern = Owned(DetachedCopy(outer));
        if (FindSubtree(other, pattern.get()))
            return true;
    }
    return false;
}

// The exponent both sides are raised to, and the kind of root it takes.
struct UndoingRoot
{
    // Owned here until it is linked into the relation or deleted.
    Node_Object *multiplier = nullptr;
    // The power undone is a radical: the multiplier is its index.
    bool radical = false;
    // The multiplier is a fraction with an even positive denominator.
    bool evenRoot = false;
    // evenRoot, or an even negative index in an equation: two values.
    bool evenEquationRoot = false;
    // n for x^n = -c, n even from 4 to 8, whose n roots are written out; else 0.
    int rootsOfNegative = 0;
};

UndoingRoot RootToTake(Node_Object *outer, const Node_Object *relation)
{
    UndoingRoot root;
    root.multiplier = UndoingExponent(outer, root.radical);
    const Node_Object *multiplier = root.multiplier;
    root.evenRoot = IsDive(multiplier) && IsEvenPositiveNumber(multiplier->lastChild);
    // x^(-2) = 3 → x = ±3^(-1/2): an even root by a negative index has
    // two values all the same.
    const Node_Object *index = IsDive(multiplier) ? multiplier->lastChild : nullptr;
    const bool evenInverseRoot = index && relation->type == NodeType::Equal && IsValue(index) &&
                                 index->sign == '-' && std::fmod(ValueOf(index), 2.0) == 0.0;
    root.evenEquationRoot = root.evenRoot || evenInverseRoot;
    // x^n = -c, n even: the n roots of a negative number are ±v and
    // ±v·i^(4k/n) (x^4 = -c: ±v and ±i·v); written out up to the eighth.
    root.rootsOfNegative = root.evenEquationRoot && index && IsValue(index) &&
                                   IsWholeNumber(ValueOf(index)) && ValueOf(index) >= 4.0 &&
                                   ValueOf(index) <= 8.0 && IsNegativeConstant(relation->lastChild)
                               ? static_cast<int>(ValueOf(index))
                               : 0;
    return root;
}

// A radical of an index above the quartics that stays a term of a sum
// (x − 12·¹²√x + 1 = −¹²√x·x): the side raised by the index is a polynomial
// in the radical of that degree, which still holds it, and multiplying it
// out alone takes longer than any pupil waits.
bool RadicalInSumPastReach(const Node_Object *side, const Node_Object *outer,
                           const UndoingRoot &root)
{
    const Node_Object *index = root.multiplier;
    return root.radical && outer != side && IsPlus(ThroughSingleChildBracket(side)) &&
           IsValue(index) && ValueOf(index) > kHighestDegree;
}

// The root cannot be taken: its values cannot be written, or the raised
// other side grows past reach. Returns the message the step stops with,
// the multiplier deleted; no message when the root can be taken.
RuleOutcome RootOutOfReach(SolveScope &scope, const Node_Object *relation, const Node_Object *side,
                           const Node_Object *outer, Node_Object *other, UndoingRoot &root,
                           const QString &names)
{
    Data *problem = scope.context->problem;
    if (root.evenEquationRoot && IsNegativeConstant(relation->lastChild)) {
        // x^2 = -4: the roots are ±2i.
        problem->MarkNonRealSolutions();
        if (!PackageFlag("type/Literal/Im")) {
            // Without i the roots cannot be written; an answer built
            // from (-4)^(1/2) would be no answer at all.
            Node_Object::DeleteSubtree(root.multiplier);
            return RuleOutcome::Stop(kComplexNumbersOff);
        }
    }
    if (RaisedPastReach(scope, other, root.multiplier, names) ||
        RadicalInSumPastReach(side, outer, root)) {
        // ∛7 + x − ∜5 = ¹²√x: the twelfth power of the left side is a
        // polynomial that no method here solves, and multiplying it out
        // alone takes longer than any pupil waits.
        Node_Object::DeleteSubtree(root.multiplier);
        return RuleOutcome::Stop(kCannotSolveEquationType);
    }
    return {};
}

// An inequality whose whole side is a plain power, raised by an even root,
// against a number not below zero.
bool RootKeepsOnlySize(const UndoingRoot &root, const Node_Object *relation,
                       const Node_Object *side, const Node_Object *outer, Node_Object *other)
{
    return root.evenRoot && !root.radical && IsInequalityType(relation->type) && outer == side &&
           side->sign == '+' && IsNumericTree(other, true) &&
           other->EvaluateSigned(QString(), 0.0) >= 0.0;
}

// x^2 > 9 → |x| > 9^(1/2): an even root of both sides keeps only the size
// of the base, which the absolute-value rules then split into its two sides.
void RaiseToSize(StepContext &context, Node_Object *&relation, bool useLeft, Node_Object *outer,
                 Node_Object *other, Node_Object *multiplier)
{
    Tree_Object *line = relation->owner;
    Node_Object::SetOwnerRecursive(line, multiplier);
    const OwnedNode shown = Owned(DetachedCopy(multiplier));
    RewriteStep step(context, relation, "ExponentiateBothSides", kStepLevel);
    auto *bars = new Par_Object(3, line, false);
    AppendChild(bars, DetachedCopy(ThroughAnyBracket(outer->firstChild)));
    bars->firstChild->sign = ThroughAnyBracket(outer->firstChild)->sign;
    Node_Object *root = NewPower(InBracket(DetachedCopy(other)), multiplier, line);
    Node_Object *replacement = NodeBuilder::Relation(relation->type, line);
    AppendChild(replacement, useLeft ? bars : root);
    AppendChild(replacement, useLeft ? root : bars);
    relation = step.Replace(relation, replacement, [&](Explanation &text) {
        ExplanationEquation::ExponentiateByReciprocal(text, shown.get(), false, true);
    });
}

// The relation raised by an even root and its other cases.
struct RootCases
{
    // Where the step is recorded: the relation, or the system that took its place.
    Node_Object *target = nullptr;
    // The case with the right side's sign changed.
    Node_Object *second = nullptr;
    // The imaginary cases of a negative number's roots, each with its opposite.
    std::vector<Node_Object *> more;
};

// x^2 = 9 → x = 9^(1/2) or x = −9^(1/2): a relation alone becomes a system of
// its cases; within a system the cases are inserted after the relation.
RootCases SplitIntoCases(Node_Object *&relation, int rootsOfNegative)
{
    RootCases cases;
    cases.target = relation;
    cases.second = OppositeCase(relation);
    Node_Object *second = cases.second;
    if (!relation->parent) {
        auto *system = new Forest_Object(relation->owner, false);
        // The first case starts its way again as a relation that
        // stays alone does: a copy still standing at this stage
        // would raise its sides once more, ((x^2)^(1/2))^2 = …,
        // undoing the root just taken.
        relation->stage = 1;
        Node_Object *first = DetachedCopy(relation);
        AppendChild(system, first);
        AppendChild(system, second);
        Node_Object::SetOwnerRecursive(relation->owner, system);
        relation = ReplaceSubtree(relation, system);
        cases.target = system;
    } else {
        Node_Object::SetOwnerRecursive(relation->owner, second);
        Node_Object::InsertChildAfter(second, relation->parent, relation);
    }
    // x^4 = -1/2 → x = ±(-1/2)^(1/4) or x = ±i·(-1/2)^(1/4)
    const Node_Object *principal = second->previous;
    Node_Object *after = second;
    for (int k = 1; 2 * k < rootsOfNegative; ++k) {
        const int divisor = std::gcd(4 * k, rootsOfNegative);
        Node_Object *turned = ImaginaryCase(principal, 4 * k / divisor, rootsOfNegative / divisor);
        Node_Object *opposite = OppositeCase(turned);
        Node_Object::InsertChildAfter(turned, after->parent, after);
        Node_Object::InsertChildAfter(opposite, turned->parent, turned);
        cases.more.push_back(turned);
        cases.more.push_back(opposite);
        after = opposite;
    }
    return cases;
}

// The raised sides simplified quietly, every case's.
void SettleCases(SolveScope &scope, Node_Object *relation, const RootCases &cases)
{
    if (IsType(relation, NodeType::Forest)) {
        for (Node_Object *line = relation->firstChild; line; line = line->next)
            QuietSides(scope, line);
        return;
    }
    // Within a system, the case inserted after the relation
    // too: neither case lags behind the other.
    QuietSides(scope, relation);
    if (cases.second)
        QuietSides(scope, cases.second);
    for (Node_Object *inserted : cases.more)
        QuietSides(scope, inserted);
}

// (x − 1)^2 = 0 standing for a factor of an inequality: its zero entered
// twice.
void EnterZeroTwice(Node_Object *relation)
{
    relation->stage = 1;
    relation->restart = true;
    static_cast<Equation *>(relation)->zeroTwice = true;
    Node_Object *twin = DetachedCopy(relation);
    Node_Object::SetOwnerRecursive(relation->owner, twin);
    Node_Object::InsertChildAfter(twin, relation->parent, relation);
}

// Both sides raised to the exponent that undoes outer, the power or radical
// over the variable in side, by root, against other. False when the
// relation keeps its stage: an inequality whose order the root would not
// keep; true when the sides were raised.
bool RaiseBothSides(SolveScope &scope, Node_Object *&relation, bool useLeft, Node_Object *side,
                    Node_Object *outer, Node_Object *other, UndoingRoot &root)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (RootKeepsOnlySize(root, relation, side, outer, other)) {
        RaiseToSize(*context, relation, useLeft, outer, other, root.multiplier);
        return true;
    }
    if (IsInequalityType(relation->type) && !UndoingKeepsOrder(outer)) {
        Node_Object::DeleteSubtree(root.multiplier);
        return false;
    }
    Node_Object::SetOwnerRecursive(relation->owner, root.multiplier);
    if (root.radical) {
        outer->mark = NodeMark::Plain;
        outer->done = false;
        relation->mark = NodeMark::Keep;
    }
    const bool twoSolutions = root.evenEquationRoot && !IsZero(relation->lastChild);
    // (x − 1)^2 = 0, standing for a factor of an inequality whose zero
    // it bounds the test intervals at: the product keeps its sign through
    // that zero, so x − 1 = 0 is entered twice, as the zero product does
    // with an even power it finds among the factors.
    const bool zeroTwice = root.evenRoot && !root.radical && IsEvenZeroOfFactor(relation);
    if (relation->lastChild->sign == '-')
        problem->StopNumericEvaluation();

    // √(x + 3) = x − 3 → (√(x + 3))^2 = (x − 3)^2
    const OwnedNode shown = Owned(DetachedCopy(root.multiplier));
    RewriteStep step(*context, relation, "ExponentiateBothSides", kStepLevel);
    const int stage = relation->stage;
    const NodeMark mark = relation->mark;
    MoveTermAcross(scope, new Pow_Object(relation->owner), relation, root.multiplier);
    relation->stage = stage;
    relation->mark = mark;
    RootCases cases;
    cases.target = relation;
    if (twoSolutions)
        cases = SplitIntoCases(relation, root.rootsOfNegative);
    step.Record(cases.target, [&](Explanation &text) {
        if (root.radical)
            ExplanationRoot::ExponentiateByIndex(text, shown.get());
        else
            ExplanationEquation::ExponentiateByReciprocal(text, shown.get(), twoSolutions,
                                                          root.evenEquationRoot);
    });
    if (problem->VisibilityLevel() < kVisibilityHigh)
        SettleCases(scope, relation, cases);
    if (zeroTwice)
        EnterZeroTwice(relation);
    return true;
}

} // namespace

RuleOutcome ExponentiateBothSides(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    VariableLocation leftPlaces;
    LocateVariable(context, names, relation->firstChild, leftPlaces);
    const bool useLeft = (leftPlaces.found && leftPlaces.underRadical) ||
                         !ContainsVariable(context, names, relation->lastChild);
    Node_Object *side = useLeft ? relation->firstChild : relation->lastChild;
    Node_Object *variable = LocateVariableNode(context, side, names);
    Node_Object *outer =
        PowerToUndo(scope, side, variable ? OutermostPowerOrRadical(variable) : nullptr, names);
    RuleOutcome refusal;
    // Whether the sides were rewritten: the power made positive, or both
    // sides raised.
    bool changed = false;
    if (outer && outer == side && side->sign == '-') {
        MakePowerPositive(*context, relation);
        changed = true;
    } else if (outer && !RaisingGoesNowhere(scope, relation, side, outer, names)) {
        UndoingRoot root = RootToTake(outer, relation);
        Node_Object *other = useLeft ? relation->lastChild : relation->firstChild;
        refusal = RootOutOfReach(scope, relation, side, outer, other, root, names);
        if (!refusal.Stopped()) {
            changed = RaiseBothSides(scope, relation, useLeft, side, outer, other, root);
            if (!changed)
                return RuleOutcome::Went(false);
        }
    }
    relation->stage = 1;
    relation->restart = true;
    return refusal.Changed(changed);
}

RuleOutcome RootOfPowerSide(SolveScope &scope, Node_Object *&relation, const QString &names)
{
    StepContext *context = scope.context;
    if (!relation || relation->type != NodeType::Equal)
        return RuleOutcome::Went(false);
    // (x^2 − 4)^3 = 1 → x^2 − 4 = 1^(1/3): a whole power of a sum that holds
    // every place of the variable loses its power first. The sides' own rules
    // would factor the sum and multiply the power out, leaving a polynomial
    // of n times the degree that no step here solves; and simplified after
    // the root, the power's base would still be factored as a base.
    const bool powerLeft = !ContainsVariable(context, names, relation->lastChild);
    Node_Object *side = powerLeft ? relation->firstChild : relation->lastChild;
    Node_Object *other = powerLeft ? relation->lastChild : relation->firstChild;
    // A power equal to zero has the zero product's own path: A^n = 0 is A = 0.
    if (ContainsVariable(context, names, other) || IsZero(other))
        return RuleOutcome::Went(false);
    // 1 = 27(x + 1)^3: the number goes first, (x + 1)^3 = 1/27, and the
    // power's root follows; multiplied out, the power would leave a cubic.
    if (IsNumberTimesPowerOfSum(context, names, side)) {
        bool moved = false;
        if (powerLeft)
            DivideByCoefficient(scope, relation, names, moved);
        else
            VariableToLeftSide(scope, relation, names, moved);
        return RuleOutcome::Went(moved);
    }
    if (!IsPower(side) || side->sign != '+')
        return RuleOutcome::Went(false);
    const Node_Object *exponent = side->lastChild;
    const Node_Object *base = ThroughAnyBracket(side->firstChild);
    if (!IsWholePowerOfSum(context, names, side))
        return RuleOutcome::Went(false);
    const bool even = IsEvenPositiveNumber(exponent);
    if (even && IsNegativeConstant(other)) {
        // No real root: the radical path says so, or writes the complex ones.
        return ExponentiateBothSides(scope, relation, names);
    }
    const bool twoSolutions = even && !IsZero(other);
    Tree_Object *line = relation->owner;
    bool radical = false;
    Node_Object *multiplier = UndoingExponent(side, radical);
    Node_Object::SetOwnerRecursive(line, multiplier);
    const OwnedNode shown = Owned(DetachedCopy(multiplier));
    if (other->sign == '-')
        context->problem->StopNumericEvaluation();

    RewriteStep step(*context, relation, "RootOfPowerSide", kStepLevel);
    // A = c^(1/n), the sides where they stood; for an even n also A = −c^(1/n).
    const auto rootCase = [&](bool opposite) {
        Node_Object *part = DetachedCopy(base);
        part->sign = base->sign;
        Node_Object *root =
            NewPower(InBracket(DetachedCopy(other)), DetachedCopy(multiplier), line);
        if (opposite)
            FlipSign(root);
        Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
        AppendChild(equation, powerLeft ? part : root);
        AppendChild(equation, powerLeft ? root : part);
        Node_Object::SetOwnerRecursive(line, equation);
        equation->stage = 1;
        return equation;
    };
    Node_Object *replacement = rootCase(false);
    Node_Object *second = nullptr;
    if (twoSolutions) {
        second = rootCase(true);
        if (!relation->parent) {
            auto *system = new Forest_Object(line, false);
            AppendChild(system, replacement);
            AppendChild(system, second);
            Node_Object::SetOwnerRecursive(line, system);
            replacement = system;
        } else {
            Node_Object::InsertChildAfter(second, relation->parent, relation);
        }
    }
    Node_Object::DeleteSubtree(multiplier);
    relation = step.Replace(relation, replacement, [&](Explanation &text) {
        ExplanationEquation::ExponentiateByReciprocal(text, shown.get(), twoSolutions, even);
    });
    // As for any root of both sides, coarser views see both cases with
    // their sides settled in the same step, so that neither lags behind.
    if (context->problem->VisibilityLevel() < kVisibilityHigh) {
        QuietSides(scope, IsType(relation, NodeType::Forest) ? relation->firstChild : relation);
        if (second)
            QuietSides(scope, second);
    }
    relation->stage = 1;
    relation->restart = true;
    return RuleOutcome::Went(true);
}

namespace {

// A sum over 0 led by a minus that the sides' simplification gave back as
// it was: −3·3^(2x) + 4·3^x + 1 = 0, its trinomial arranged as
// −(3·3^(2x) − 4·3^x − 1), stands in a bracket where the quadratic formula
// does not reach it, and the bracket is taken off again. Its minus is
// dropped, as a polynomial's is: 3·3^(2x) − 4·3^x − 1 = 0. The steps the
// simplification explained are forgotten with it.
bool DropMinusOfLeadingTerm(StepContext &context, Node_Object *&relation, size_t stepsBefore)
{
    Node_Object *left = relation->firstChild;
    if (!IsType(relation, NodeType::Equal) || !IsZero(relation->lastChild) || !IsPlus(left) ||
        left->sign != '+' || left->firstChild->sign != '-')
        return false;
    Tree_Object *line = relation->owner;
    if (line && line->explanations.size() > stepsBefore)
        line->explanations.resize(stepsBefore);
    RewriteStep step(context, relation, "DropNegativeSign", kStepLevel);
    FlipChildSigns(left);
    ClearDoneFlags(left);
    step.Record(relation, [](Explanation &text) { ExplanationEquation::DropNegativeSign(text); });
    return true;
}

} // namespace

namespace {

// A side of the relation is a fraction whose denominator holds the variable.
bool HoldsVariableDenominator(SolveScope &scope, const Node_Object *relation, const QString &names)
{
    for (const Node_Object *side = relation->firstChild; side; side = side->next) {
        if (IsDive(side) && side->childCount == 2 &&
            ContainsVariable(scope.context, names, side->lastChild))
            return true;
    }
    return false;
}

} // namespace

void FactorBothSides(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed)
{
    changed = false;
    // Powers of one base, (3/2)^(2x) = (3/2)^x, have their exponents
    // equated as they stand: simplified, a fraction base would be split
    // into powers of its primes, 3^(2x)/2^(2x) = 3^x/2^x, which the bases
    // made equal only give back.
    // Powers of two positive bases under one exponent, (2/3)^y = 2^y, have
    // their exponents equated too: split into primes, 2^y/3^y = 2^y, the
    // sides' own rules would gather the fraction's powers back.
    if (PowersOfOneBase(scope, relation, names) || PowersOfOneExponent(scope, relation, names))
        return;
    // 4·2^x = 4·3^(9x): a number both sides share is divided out before
    // the numbers are written as primes, which would join it with a power
    // of its base, 2^(x + 2) = 2^2·3^(9x).
    if (CommonWholeFactor(relation) > 1 &&
        (IsMultiply(relation->firstChild) || IsMultiply(relation->lastChild)) &&
        !IsZero(relation->firstChild) && !IsZero(relation->lastChild)) {
        DivideByCommonFactor(scope, relation, names, changed);
        if (changed)
            return;
    }
    StepContext *context = scope.context;
    Tree_Object *line = relation->owner;
    const size_t stepsBefore = line ? line->explanations.size() : 0;
    OwnedNode before = Owned(DetachedCopy(relation));
    bool solved = false;
    SolveForVariable(scope, relation, names, solved);
    if (solved && EqualTrees(relation, before.get()) &&
        DropMinusOfLeadingTerm(*context, relation, stepsBefore)) {
        changed = true;
        return;
    }
    bool leftFactored = false;
    bool rightFactored = false;
    bool rewritten = false;
    // Sides on one base of several primes (6^(x − 3) = 216) are written as
    // powers of it instead: split into primes, 6^(x − 3) would become
    // 2^(x − 3)·3^(x − 3) and then 2^x·3^x/(2^3·3^3).
    if (!solved && !WriteSidesOverCommonBase(scope, relation, names, rewritten) &&
        SidesSharePrimes(relation)) {
        relation->firstChild->done = false;
        relation->lastChild->done = false;
        Node_Object *left = relation->firstChild;
        FactorSideIntoPrimes(scope, left, leftFactored);
        Node_Object *right = relation->lastChild;
        FactorSideIntoPrimes(scope, right, rightFactored);
        // A power of primes among a side's factors, 2·(2·5)^x, is
        // simplified on as the power of a side is: (2·5)^x → 2^x·5^x.
        for (Node_Object *side : {left, right}) {
            for (Node_Object *factor = IsMultiply(side) ? side->firstChild : nullptr; factor;
                 factor = factor->next) {
                if (IsPower(factor))
                    factor->done = false;
            }
        }
    }
    changed = solved || rewritten || leftFactored || rightFactored;
    if (changed) {
        // The sides' own rules multiply prime factors out again, and the
        // factoring undoes that in turn: a rewrite that only leads back to
        // the relation as it was is no progress.
        const bool explain = context->SuspendExplain();
        const FactoringRound round = ReplayFactoring(scope, relation, before.get(), names);
        context->ResumeExplain(explain);
        if (round == FactoringRound::UndoneBySolving) {
            ++relation->stage;
        } else if (round == FactoringRound::UndoesFactoring) {
            // 2^x·3^x = 36 → 2^x·3^x = 2^2·3^2 → 2^x·3^x = 36: the factored
            // relation stays.
            if (line && line->explanations.size() > stepsBefore)
                line->explanations.resize(stepsBefore);
            PutBack(relation, before.release());
            changed = false;
            return;
        }
    }
    // (1/5)^x = 1/5 → 1/5^x = 1/5: no longer powers of one base, but
    // reciprocals, whose denominators are cleared on the next pass.
    if (changed && IsReciprocalEquation(relation))
        relation->stage = kClearDenominatorsStage;
    // 2·(1/4)^x = 2 came to 2/2^(2x) = 2 only after the machine had passed
    // the clearing of denominators: the power in the denominator is
    // multiplied across as it is for a relation typed so, the stage after
    // this one being the clearing stage.
    if (!changed && HoldsVariableDenominator(scope, relation, names))
        relation->stage = kClearDenominatorsStage - 1;
    if (!changed && IsZero(relation->lastChild)) {
        const bool productOrPower =
            IsMultiply(relation->firstChild) || IsPower(relation->firstChild);
        relation->stage = productOrPower ? kZeroProductStage : kExponentsStage;
    }
}

namespace {

// A side left as a quotient over the power it was divided by, where its
// product holds a power of the same base: the exponents are subtracted in
// place. 2^(y + 2)·3^y/2^(2(−y + 1)) is 2^(3y)·3^y; the sides' rules keep
// an exponent such as 2(−y + 1) as it stands on a side, and the quotient
// would be multiplied back by the clearing of denominators.
void CancelPowerOfBase(SolveScope &scope, Node_Object *side, Node_Object *divisor)
{
    if (!IsDive(side) || side->childCount != 2 || !EqualTrees(side->lastChild, divisor) ||
        !IsPower(divisor) || !IsValue(divisor->firstChild))
        return;
    Node_Object *numerator = side->firstChild;
    for (Node_Object *factor = IsMultiply(numerator) ? numerator->firstChild : numerator; factor;
         factor = IsMultiply(numerator) ? factor->next : nullptr) {
        if (!IsPower(factor) || factor->sign != '+' || !IsValue(factor->firstChild) ||
            ValueOf(factor->firstChild) != ValueOf(divisor->firstChild))
            continue;
        Tree_Object *line = side->owner;
        Node_Object *difference = NodeBuilder::Operator(NodeType::Plus, line);
        AppendChild(difference, DetachedCopy(factor->lastChild));
        Node_Object *subtracted = DetachedCopy(divisor->lastChild);
        FlipSign(subtracted);
        AppendChild(difference, subtracted);
        OwnedNode owned = Owned(difference);
        OwnedNode exponent = Settled(scope, owned.get());
        Node_Object::SetOwnerRecursive(line, exponent.get());
        const char sign = exponent->sign;
        ReplaceSubtree(factor->lastChild, exponent.release())->sign = sign;
        Node_Object *kept = Unlinked(side->firstChild);
        const char keptSign = (side->sign == '-') != (kept->sign == '-') ? '-' : '+';
        ReplaceSubtree(side, kept)->sign = keptSign;
        ClearDoneFlags(kept);
        return;
    }
}

} // namespace

void DivideByCommonFactor(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (IsZero(left) || IsZero(right)) {
        relation->stage += 2;
        return;
    }
    // Only a common factor free of the variable is divided out: a factor
    // holding it may be zero, and x² = 3x would lose its root 0.
    const int common = CommonWholeFactor(relation);
    if (common > 1 && (IsMultiply(left) || IsMultiply(right))) {
        // 2x² = 4x → 2x²/2 = 4x/2 → x² = 2x
        Tree_Object *line = relation->owner;
        const int stage = relation->stage;
        const OwnedNode shown = Owned(new Value_Object(common, line));
        RewriteStep step(*context, relation, "DivideByCommonFactor", kStepLevel);
        MoveTermAcross(scope, new Dive_Object(line), relation, new Value_Object(common, line));
        relation->stage = stage + 1;
        changed = true;
        step.Record(relation, [&shown](Explanation &text) {
            ExplanationEquation::DivideByCoefficient(text, shown.get());
        });
        QuietSides(scope, relation);
        return;
    }
    // A power of a positive base is never zero either: 2·5^x = 2^x·5^x →
    // 2·5^x/5^x = 2^x·5^x/5^x → 2 = 2^x. The stage stays, for a further
    // common power.
    if (Node_Object *divisor = CommonPowerDivisor(scope, relation, names)) {
        Tree_Object *line = relation->owner;
        Node_Object::SetOwnerRecursive(line, divisor);
        const int stage = relation->stage;
        const OwnedNode shown = Owned(DetachedCopy(divisor));
        RewriteStep step(*context, relation, "DivideByCommonFactor", kStepLevel);
        MoveTermAcross(scope, new Dive_Object(line), relation, divisor);
        relation->stage = stage;
        changed = true;
        step.Record(relation, [&shown](Explanation &text) {
            ExplanationEquation::DivideByCoefficient(text, shown.get());
        });
        // The powers of the quotient are simplified afresh, their exponents
        // too: 2^(y + 2)·3^y/2^(2(−y + 1)) is 2^(3y)·3^y.
        QuietSides(scope, relation);
        for (Node_Object *side = relation->firstChild; side;) {
            Node_Object *following = side->next;
            CancelPowerOfBase(scope, side, shown.get());
            side = following;
        }
        return;
    }
    for (Node_Object *side : {relation->firstChild, relation->lastChild}) {
        if (!IsMultiply(side))
            continue;
        NodeSimplifier simplifier(context);
        bool removed = false;
        Node_Object *product = side;
        RemoveUnitFactors(simplifier, product, removed);
        changed = changed || removed;
    }
}

void MakeBasesEqual(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed)
{
    changed = false;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    if (left->sign != right->sign)
        return;
    if (SameValueFactors(left->firstChild, right->firstChild) && left->firstChild &&
        left->firstChild->sign == right->firstChild->sign) {
        return;
    }
    // The rewrites are tried on copies; the relation changes only when they
    // bring an exponent with the variable into view.
    Tree_Object *line = relation->owner;
    OwnedNode newLeft = Owned(DetachedCopy(left));
    OwnedNode newRight = Owned(DetachedCopy(right));
    Node_Object *l = newLeft.release();
    Node_Object *r = newRight.release();
    JoinPowersOfOneBase(l);
    JoinPowersOfOneBase(r);
    bool leftChanged = false;
    bool rightChanged = false;
    ExtractExponentGcf(scope, l, leftChanged);
    ExtractExponentGcf(scope, r, rightChanged);
    bool oneLeft = false;
    bool oneRight = false;
    OneAsPowerOfBase(l, r, oneLeft);
    OneAsPowerOfBase(r, l, oneRight);
    if (!leftChanged && !rightChanged && !oneLeft && !oneRight) {
        oneLeft = RaiseBaseToMultiple(l, r);
        oneRight = !oneLeft && RaiseBaseToMultiple(r, l);
    }
    newLeft.reset(l);
    newRight.reset(r);
    const bool nameInExponent =
        (IsPower(l) && ContainsVariable(scope.context, names, l->lastChild)) ||
        (IsPower(r) && ContainsVariable(scope.context, names, r->lastChild));
    const bool rewritten = leftChanged || rightChanged || oneLeft || oneRight;
    if (rewritten && nameInExponent && BasesMeet(scope, l, r)) {
        // 2^x = 1 → 2^x = 2^0
        RewriteStep step(*scope.context, relation, "MakeBasesEqual", kStepLevel);
        Node_Object::SetOwnerRecursive(line, l);
        Node_Object::SetOwnerRecursive(line, r);
        ReplaceSubtree(left, newLeft.release());
        ReplaceSubtree(right, newRight.release());
        relation->firstChild->sign = '+';
        relation->lastChild->sign = '+';
        changed = true;
        step.Record(relation, [](Explanation &text) { ExplanationEquation::BasesMadeEqual(text); });
    }
    if (changed || !HasExponentWithName(scope, relation, names))
        ++relation->stage;
}

void EquateExponents(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed)
{
    changed = false;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    // 2/3^(2x + 2) = 2/3^x: one number, not zero, over powers of one base
    // on both sides; the powers are equal where the quotients are.
    if (OneNumberOverPowers(scope, relation, names)) {
        left = left->lastChild;
        right = right->lastChild;
    }
    if (!IsPower(left) || !IsPower(right) || left->sign != right->sign)
        return;
    const OwnedNode leftBase = Settled(scope, left->firstChild);
    const OwnedNode rightBase = Settled(scope, right->firstChild);
    const bool basesEqual = SameValueFactors(leftBase.get(), rightBase.get());
    const bool exponentsEqual = SameValueFactors(left->lastChild, right->lastChild) &&
                                ContainsVariable(scope.context, names, left->lastChild);
    if (!basesEqual && !exponentsEqual)
        return;
    if (!basesEqual && !IsPositiveBase(leftBase.get(), rightBase.get()))
        return;
    // 2^x = 2^3 → x = 3; 2^x = 3^x → x = 0
    RewriteStep step(*scope.context, relation, "EquateExponents", kStepLevel);
    Tree_Object *line = relation->owner;
    Node_Object *newLeft = Unlinked(left->lastChild);
    Node_Object *newRight = nullptr;
    if (exponentsEqual && !basesEqual)
        newRight = new Value_Object(0, line);
    else
        newRight = Unlinked(right->lastChild);
    // The exponents keep their own signs in their new places.
    const char leftSign = newLeft->sign;
    const char rightSign = newRight->sign;
    ReplaceSubtree(relation->firstChild, newLeft)->sign = leftSign;
    ReplaceSubtree(relation->lastChild, newRight)->sign = rightSign;
    relation->stage = 0;
    changed = true;
    const bool basesDiffer = !basesEqual;
    step.Record(relation, [basesDiffer](Explanation &text) {
        ExplanationEquation::EquateExponents(text, basesDiffer);
    });
}

void SubtractRightSide(SolveScope &scope, Node_Object *&relation, const QString &, bool &changed)
{
    changed = false;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    Tree_Object *line = relation->owner;
    if (SameValueFactors(left, right) && left->sign == right->sign) {
        // a = a → 0 = 0
        RewriteStep step(*scope.context, relation, "SubtractRightSide", kStepLevel);
        ReplaceSubtree(left, new Value_Object(0, line))->sign = '+';
        ReplaceSubtree(right, new Value_Object(0, line))->sign = '+';
        changed = true;
        step.Record(relation,
                    [](Explanation &text) { ExplanationEquation::RightSideSubtracted(text); });
        return;
    }
    if (IsZero(left) || IsZero(right))
        return;
    // a = 2b → a + (−2b) = 0
    RewriteStep step(*scope.context, relation, "SubtractRightSide", kStepLevel);
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    Node_Object *opposite = DetachedCopy(right);
    FlipSign(opposite);
    AppendChild(sum, DetachedCopy(left));
    AppendChild(sum, opposite);
    ReplaceSubtree(left, sum);
    sum->sign = '+';
    ReplaceSubtree(relation->lastChild, new Value_Object(0, line))->sign = '+';
    relation->stage = 29;
    changed = true;
    step.Record(relation,
                [](Explanation &text) { ExplanationEquation::RightSideSubtracted(text); });
}
