// Perfect powers and roots of terms: whether a term is a perfect e-th power, and the term rewritten
// as (R)^e, for the factoring methods of squares, cubes and sums and differences of powers.
#include "simplify/PerfectPowers.h"

#include "expr/Gcd.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExactPrimes.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PowerRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace {
// Binomials of powers up to this degree are looked for.
constexpr int kHighestDegree = 14;

// The integer part of the number is divisible by e.
bool IntegerPartDivisible(double value, int e)
{
    return e > 0 && std::fmod(std::trunc(value), static_cast<double>(e)) == 0.0;
}

void SetValue(Node_Object *number, double value)
{
    auto *valueNode = static_cast<Value_Object *>(number);
    valueNode->value = value;
    valueNode->UpdateText();
}

// A power's exponent divided by e: the power itself for e, else the
// exponent changed in place.
void RootOfPower(Node_Object *&power, int e)
{
    Node_Object *exponent = power->lastChild;
    if (IsValue(exponent)) {
        // x^(-2) is (x^(-1))^2: only the exponent e itself leaves the base.
        if (ValueOf(exponent) == e && exponent->sign == '+') {
            const char sign = power->sign;
            Node_Object *base = Unlinked(power->firstChild);
            ReplaceSubtree(power, base);
            base->sign = sign == base->sign ? '+' : '-';
            power = base;
        } else {
            SetValue(exponent, ValueOf(exponent) / e);
        }
        return;
    }
    DivideExponent(exponent, e);
}

// The term in brackets raised to e takes its place; a minus goes outside.
void WrapAsPower(Node_Object *&term, int e)
{
    FoldNumericFactors(term);
    Tree_Object *line = term->owner;
    auto *power = new Pow_Object(line);
    Node_Object *bracket = NodeBuilder::EmptyHolder(line);
    AppendChild(power, bracket);
    AppendChild(power, new Value_Object(static_cast<double>(e), line));
    const char sign = term->sign;
    MoveUnder(term, power);
    ReplaceSubtree(bracket, InBracket(term))->sign = '+';
    power->sign = sign;
    term = power;
}

} // namespace

PerfectPowerTest IsExponentDivisible(const Node_Object *exponent, int e)
{
    PerfectPowerTest test;
    if (IsValue(exponent)) {
        test.ok = IntegerPartDivisible(ValueOf(exponent), e);
        test.rewrite = ValueOf(exponent) != e || exponent->sign == '-';
    } else if (IsNumberLedTerm(exponent)) {
        test.ok = IntegerPartDivisible(ValueOf(exponent->firstChild), e);
        test.rewrite = true;
    }
    return test;
}

PerfectPowerTest HasDivisibleExponent(const Node_Object *node, int e)
{
    PerfectPowerTest test;
    if (!IsPower(node) || !node->lastChild)
        return test;
    const Node_Object *exponent = node->lastChild;
    if (!IsPlus(exponent))
        return IsExponentDivisible(exponent, e);
    test.ok = true;
    for (const Node_Object *term = exponent->firstChild; term && test.ok; term = term->next)
        test.ok = IsExponentDivisible(term, e).ok;
    test.rewrite = test.ok;
    return test;
}

PerfectPowerTest IsPerfectPowerNumber(FactoringRules &rules, const Node_Object *number, int e)
{
    Q_UNUSED(rules);
    PerfectPowerTest test;
    if (!IsValue(number))
        return test;
    if (IsOne(number)) {
        test.ok = test.rewrite = true;
        return test;
    }
    // The exponents of the primes, as prime factorisation writes them: the
    // primes come in ascending order, so each prime's exponent is the length
    // of its run.
    const std::vector<double> primes = PrimeFactors(ValueOf(number));
    if (primes.empty())
        return test;
    if (primes.size() == 1)
        return test; // a prime (or a number left whole)
    test.ok = true;
    for (size_t i = 0; i < primes.size();) {
        size_t end = i;
        while (end < primes.size() && primes[end] == primes[i])
            ++end;
        const int exponent = static_cast<int>(end - i);
        // A prime that occurs once spoils a product, and any exponent e
        // does not divide spoils the whole.
        if (exponent == 1 || exponent % e != 0)
            test.ok = false;
        i = end;
    }
    test.rewrite = test.ok;
    return test;
}

PerfectPowerTest IsPerfectPowerTerm(FactoringRules &rules, const Node_Object *term, int e)
{
    PerfectPowerTest test;
    if (IsPower(term)) {
        test = HasDivisibleExponent(term, e);
        test.powerForm = true;
    } else if (IsValue(term)) {
        test = IsPerfectPowerNumber(rules, term, e);
        test.powerForm = true;
    } else if (IsMultiply(term)) {
        test.ok = true;
        for (const Node_Object *factor = term->firstChild; factor && test.ok;
             factor = factor->next) {
            if (IsValue(factor))
                test.ok = IsPerfectPowerNumber(rules, factor, e).ok;
            else if (IsLiteral(factor))
                test.ok = false;
            else
                test.ok = HasDivisibleExponent(factor, e).ok;
        }
        test.rewrite = test.ok;
    }
    return test;
}

bool IsNumberLedTerm(const Node_Object *node)
{
    return (IsMultiply(node) || IsDive(node)) && IsValue(node->firstChild);
}

int FindCommonPowerDegree(FactoringRules &rules, const Node_Object *binomial, bool isDifference,
                          PerfectPowerTest &first, PerfectPowerTest &second)
{
    if (!binomial || !binomial->firstChild || binomial->firstChild == binomial->lastChild)
        return 0;
    const Node_Object *a = binomial->firstChild;
    const Node_Object *b = binomial->lastChild;
    auto test = [&rules](const Node_Object *term, int n) {
        if (IsOne(term)) {
            PerfectPowerTest one;
            one.ok = one.powerForm = true;
            return one;
        }
        return IsPerfectPowerTerm(rules, term, n);
    };
    for (int n = 2; n <= kHighestDegree; ++n) {
        first = test(a, n);
        second = test(b, n);
        if (!first.ok || !second.ok || (!isDifference && n % 2 == 0))
            continue;
        // 1 is written as 1^n.
        if (IsOne(a))
            first.rewrite = true;
        if (IsOne(b))
            second.rewrite = true;
        return n;
    }
    return 0;
}

void TakeRootOfTerm(FactoringRules &rules, Node_Object *&term, int e, const PerfectPowerTest &test)
{
    if (!test.rewrite || !term)
        return;
    Tree_Object *line = term->owner;
    if (test.powerForm && IsValue(term)) {
        if (IsOne(term)) {
            auto *power = NewPower(new Value_Object(1.0, line),
                                   new Value_Object(static_cast<double>(e), line), line);
            term = ReplaceSubtree(term, power);
        } else {
            TakeRootOfNumber(rules, term);
        }
        return;
    }
    if (test.powerForm && IsPower(term)) {
        RootOfPower(term, e);
    } else if (IsMultiply(term)) {
        for (Node_Object *factor = term->firstChild; factor;) {
            Node_Object *next = factor->next;
            // 36 in 36y^2 goes in as its root 6: written in its primes,
            // 2^2·3^2, it would stand in the base still squared.
            const double root = IsValue(factor) ? WholeRootOf(ValueOf(factor), e) : -1.0;
            if (root >= 0.0)
                SetValue(factor, root);
            else if (IsValue(factor))
                TakeRootOfNumber(rules, factor);
            if (IsPower(factor))
                RootOfPower(factor, e);
            factor = next;
        }
    } else {
        return;
    }
    WrapAsPower(term, e);
}

void TakeRootOfNumber(FactoringRules &rules, Node_Object *&number)
{
    Q_UNUSED(rules);
    if (!IsValue(number))
        return;
    std::map<double, int> exponents;
    for (double prime : PrimeFactors(ValueOf(number)))
        ++exponents[prime];
    if (exponents.empty() || (exponents.size() == 1 && exponents.begin()->second == 1))
        return; // 1, 0, a prime or a number left whole
    Tree_Object *line = number->owner;
    auto primePower = [line](double prime, int k) -> Node_Object * {
        if (k == 1)
            return new Value_Object(prime, line);
        return NewPower(new Value_Object(prime, line), new Value_Object(k, line), line);
    };
    Node_Object *written = nullptr;
    if (exponents.size() == 1) {
        const double prime = exponents.begin()->first;
        const int k = exponents.begin()->second;
        if (k % 2 == 0 && k != 2)
            written = NewPower(new Value_Object(std::pow(prime, k / 2), line),
                               new Value_Object(2.0, line), line);
        else
            written = primePower(prime, k);
    } else {
        written = NodeBuilder::Operator(NodeType::Multiply, line);
        for (const auto &entry : exponents)
            AppendChild(written, primePower(entry.first, entry.second));
    }
    number = ReplaceSubtree(number, written);
}

void DivideExponent(Node_Object *&exponent, int e)
{
    if (!IsPlus(exponent)) {
        DivideExponentTerm(exponent, e);
        return;
    }
    for (Node_Object *term = exponent->firstChild; term;) {
        Node_Object *next = term->next;
        DivideExponentTerm(term, e);
        term = next;
    }
}

void DivideExponentTerm(Node_Object *&term, int e)
{
    if (IsValue(term)) {
        SetValue(term, ValueOf(term) / e);
        return;
    }
    if (!IsNumberLedTerm(term))
        return;
    Node_Object *number = term->firstChild;
    if (ValueOf(number) == e && IsMultiply(term)) {
        // 2·k over 2 is k: the product keeps its sign, the number's minus
        // moves onto it.
        if (number->sign == '-')
            FlipSign(term);
        RemoveSubtree(number);
        term = TidyNode(term, false);
        return;
    }
    SetValue(number, ValueOf(number) / e);
}

void FoldNumericFactors(Node_Object *&product)
{
    if (!IsMultiply(product))
        return;
    Node_Object *first = nullptr;
    double folded = 1.0;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *next = factor->next;
        if (IsValue(factor)) {
            folded *= SignedValue(factor);
            if (!first)
                first = factor;
            else
                RemoveSubtree(factor);
        }
        factor = next;
    }
    if (!first)
        return;
    SetValue(first, std::fabs(folded));
    first->sign = folded < 0.0 ? '-' : '+';
}

void SplitNumericExponent(FactoringRules &rules, Node_Object *&node, bool &changed)
{
    if (!node || IsParenthesis(node) || !IsPlus(node->lastChild) || !node->firstChild)
        return;
    Node_Object *exponent = node->lastChild;
    bool found = false;
    Node_Object *number = nullptr;
    for (Node_Object *term = exponent->firstChild; term && !found; term = term->next) {
        if (IsValue(term)) {
            number = term;
            found = true;
        }
    }
    if (!found)
        return;
    changed = true;
    Tree_Object *line = node->owner;
    Node_Object *power = NewPower(DetachedCopy(node->firstChild), Unlinked(number), line);
    if (exponent->childCount == 1)
        ReplaceSubtree(exponent, Unlinked(exponent->firstChild));
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    MoveUnder(node, product);
    AppendChild(product, power);
    AppendChild(product, node);
    node = TidyNode(product, false);
    if (!rules.context)
        return;
    // A^n is a number where it can be.
    StepContext &context = *rules.context;
    const bool explain = context.SuspendExplain();
    const bool wasChanged = context.changed;
    NodeSimplifier simplifier(&context);
    bool evaluated = false;
    Node_Object *result = EvaluatePower(power, evaluated, simplifier);
    result->done = true;
    context.changed = wasChanged;
    context.ResumeExplain(explain);
}

void NegateInside(Node_Object *&node)
{
    FlipChildSigns(node);
    if (!IsPlus(node)) {
        FlipSign(node);
        return;
    }
    if (IsParenthesis(node->parent)) {
        FlipSign(node->parent);
        return;
    }
    // The bracket takes the sum's place and sign, and the opposite sign
    // makes up for the terms' new signs.
    auto *bracket = new Par_Object(0, node->owner, false);
    if (node->parent) {
        MoveUnder(node, bracket);
    } else {
        bracket->sign = node->sign;
        node->sign = '+';
    }
    AppendChild(bracket, node);
    FlipSign(bracket);
    node = bracket;
}

double WholeValueOf(const Node_Object *node)
{
    if (!node)
        return -1.0;
    double value = -1.0;
    if (IsValue(node)) {
        value = IsWholeNumber(ValueOf(node)) ? ValueOf(node) : -1.0;
    } else if (IsPower(node) && IsValue(node->firstChild) && IsValue(node->lastChild) &&
               node->firstChild->sign == '+' && node->lastChild->sign == '+' &&
               IsWholeNumber(ValueOf(node->firstChild)) &&
               IsWholeNumber(ValueOf(node->lastChild))) {
        value = std::pow(ValueOf(node->firstChild), ValueOf(node->lastChild));
    } else if (IsMultiply(node)) {
        value = 1.0;
        for (const Node_Object *factor = node->firstChild; factor && value >= 0.0;
             factor = factor->next) {
            const double part = factor->sign == '+' ? WholeValueOf(factor) : -1.0;
            value = part < 0.0 ? -1.0 : value * part;
        }
    }
    return value >= 0.0 && value <= kLargestExactWhole ? value : -1.0;
}

namespace {

// The primes of a whole number of at least 2 with their exponents; empty
// for anything else.
std::map<std::uint64_t, int> PrimeExponents(double value)
{
    std::map<std::uint64_t, int> exponents;
    if (!(value >= 2.0) || value > kLargestExactWhole || !IsWholeNumber(value))
        return exponents;
    for (std::uint64_t prime : ExactPrimeFactors(static_cast<std::uint64_t>(value)))
        ++exponents[prime];
    return exponents;
}

} // namespace

bool CommonWholeBase(double a, double b, double &base, int &aExponent, int &bExponent)
{
    const std::map<std::uint64_t, int> first = PrimeExponents(a);
    const std::map<std::uint64_t, int> second = PrimeExponents(b);
    if (first.empty() || first.size() != second.size())
        return false;
    // a = r^m with r no power itself: r's prime exponents are a's over
    // their common factor m; b must be r^n for one whole n.
    int m = 0;
    for (const auto &entry : first)
        m = Gcd(m, entry.second);
    int n = 0;
    for (const auto &entry : first) {
        const auto match = second.find(entry.first);
        const int step = entry.second / m;
        if (match == second.end() || match->second % step != 0)
            return false;
        if (n == 0)
            n = match->second / step;
        else if (match->second / step != n)
            return false;
    }
    // The largest base they share is r^gcd(m, n).
    const int shared = Gcd(m, n);
    base = 1.0;
    for (const auto &entry : first)
        base *= std::pow(static_cast<double>(entry.first), entry.second / m * shared);
    aExponent = m / shared;
    bExponent = n / shared;
    return true;
}

bool HasSeveralPrimes(double value)
{
    return PrimeExponents(value).size() >= 2;
}

double WholeRootOf(double value, double n)
{
    if (value < 0.0 || n < 2.0 || !IsWholeNumber(value) || !IsWholeNumber(n))
        return -1.0;
    const double guess = std::round(std::pow(value, 1.0 / n));
    // The rounded guess and its neighbours: pow may miss by one either way.
    for (double r = std::max(0.0, guess - 1.0); r <= guess + 1.0; r += 1.0) {
        if (std::pow(r, n) == value)
            return r;
    }
    return -1.0;
}
