// The power rules: the staged machine of a power (type Power), its special cases and numeric
// powers.
#include "simplify/PowerRules.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationPower.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/ImaginaryUnitRules.h"
#include "simplify/LogTrigRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/PerfectPowers.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {
// The last rule stage of the power machine (the stage after it finishes the machine).
constexpr int kLastPowerStage = 8;
// Step levels: the special cases, and a power evaluated to a number.
constexpr int kSpecialCaseLevel = 1;
constexpr int kEvaluationLevel = 2;
// The stage of the sum machine that factors its terms; powers wait for it.
constexpr int kSumFactoringStage = 6;

// A whole number above 1 whose primes each occur once (6 = 2·3), or a prime.
bool IsSquareFreeWhole(double value)
{
    return value > 1.0 && value <= kLargestExactWhole && IsWholeNumber(value) &&
           !SomePrimeRepeats(value, 2.0);
}

// A power b^f with a letter in f, one side of an equation whose other side
// is a whole number or a power of one that shares with b a whole base of
// several primes: 12^(x − 1) = 144, 12^(x + 2) = 12.
bool IsSideOverCommonBase(const Node_Object *power, const Node_Object *base)
{
    const Node_Object *relation = power->parent;
    if (!IsType(relation, NodeType::Equal) || relation->childCount != 2 || power->sign != '+' ||
        IsNumericTree(power->lastChild, true))
        return false;
    const Node_Object *other =
        relation->firstChild == power ? relation->lastChild : relation->firstChild;
    const Node_Object *number = IsPower(other) ? other->firstChild : other;
    if (other->sign != '+' || !IsValue(number) || number->sign != '+' || base->sign != '+')
        return false;
    double common = 0.0;
    int baseExponent = 0;
    int otherExponent = 0;
    return CommonWholeBase(ValueOf(base), ValueOf(number), common, baseExponent, otherExponent) &&
           HasSeveralPrimes(common);
}

// The parent, or the grandparent when the parent is a bracket.
const Node_Object *UpThroughBracket(const Node_Object *node)
{
    const Node_Object *parent = node ? node->parent : nullptr;
    if (IsParenthesis(parent))
        parent = parent->parent;
    return parent;
}

// The node itself, or the bracket that holds it.
const Node_Object *PlaceOf(const Node_Object *node)
{
    return IsParenthesis(node->parent) ? node->parent : node;
}

// The next sibling, or the previous one at the end.
const Node_Object *SiblingOf(const Node_Object *node)
{
    return node->next ? node->next : node->previous;
}

bool IsRelationType(int type)
{
    return type == NodeType::Equal || IsInequalityType(type);
}

// A number to a fraction of numbers, 8^(2/3): no place evaluates it, but
// wherever it stands its base may be written in its primes, so that a root
// of a perfect power is taken (8^(2/3) = (2^3)^(2/3) = 2^2), beside the
// numbers of a fraction (8^(2/3)/4, 2/27^(1/3)) as beside those of a sum.
bool IsRootOfNumber(const Node_Object *power)
{
    const Node_Object *base = power->firstChild;
    const Node_Object *exponent = ThroughAnyBracket(power->lastChild);
    return IsValue(base) && base->sign == '+' && IsDive(exponent) && exponent->sign == '+' &&
           IsValue(exponent->firstChild) && IsValue(exponent->lastChild);
}

// A refusal ends the pass once; met again (a parent restarted the
// machine) it no longer reports a change, so it cannot keep a pass going.
void Refuse(StepContext &context, int code, bool &changed)
{
    changed = context.PendingAfterRefusal() != code;
    context.Refuse(code);
    context.changed = context.changed || changed;
}

// The number in the power's place, explained by text.
void ReplaceByNumberStep(StepContext &context, Node_Object *&node, double value, const char *rule,
                         const StepText &text)
{
    RewriteStep step(context, node, rule, kSpecialCaseLevel);
    node = ReplaceWithNumber(node, &context, value);
    step.Record(node, text);
}

} // namespace

Node_Object *SimplifyPower(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Power, kLastPowerStage,
                            [&simplifier](int stage, Node_Object *&power) {
                                bool changed = false;
                                switch (stage) {
                                case 0: // 0^A, A^0, 1^A, A^1; numbers evaluated
                                    PowerSpecialCases(simplifier, power, changed);
                                    break;
                                case 1: // (-A)^N → ±A^N by the parity of N
                                    NegativeBaseRules(simplifier, power, changed);
                                    break;
                                case 2: // b^(log_b(x)) → x
                                    PowerOfLogBase(simplifier, power, changed);
                                    break;
                                case 3: // (A·B)^C → A^C·B^C; (A/B)^C → A^C/B^C
                                    PowerOfProductOrQuotient(simplifier, power, changed);
                                    break;
                                case 4: // (A^D)^C → A^(D·C)
                                    PowerOfPower(simplifier, power, changed);
                                    break;
                                case 5: // A^(-B) → 1/A^B standing alone
                                    NegativeExponentStage(simplifier, power, changed);
                                    break;
                                case 6: // (a + b·i)^(2N) → ((a + b·i)^2)^N
                                    SplitEvenComplexPower(simplifier, power, changed);
                                    break;
                                case 7: // (a + b·i)^2 multiplied out
                                    ExpandComplexSquare(simplifier, power, changed);
                                    break;
                                case 8: // M^2 → M·M; M^-1 → the start of the inverse
                                    MatrixPowerRule(simplifier, power, changed);
                                    break;
                                default:
                                    break;
                                }
                            });
}

void PowerSpecialCases(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (!node || !node->firstChild || node->firstChild == node->lastChild)
        return;
    const bool radical = node->type == NodeType::Root;
    Node_Object *base = node->firstChild;
    Node_Object *exponent = node->lastChild;

    // 0^A → 0, A not 0 and without a minus; 0^0 and 0^(-A) are refused.
    if (IsZero(base)) {
        if (IsZero(exponent) || exponent->sign == '-') {
            Refuse(context, kZeroToNonPositivePower, changed);
            return;
        }
        Node_Object *copy = DetachedCopy(exponent);
        ReplaceByNumberStep(context, node, 0.0, "PowerZeroBase",
                            [copy](Explanation &step) { ExplanationPower::ZeroBase(step, copy); });
        Node_Object::DeleteSubtree(copy);
        changed = true;
        return;
    }

    // 1^A → 1 and A^0 → 1 (the 1 keeps the power's sign); a radical of
    // index 0 is refused. A matrix to the power 0 is the identity matrix,
    // which the matrix stage writes.
    const bool oneBase = IsOne(base) && base->sign == '+';
    const bool zeroExponent = IsZero(exponent) && !IsType(base, NodeType::Matrix);
    if (oneBase || zeroExponent) {
        if (radical && zeroExponent) {
            Refuse(context, kZeroRootIndex, changed);
            return;
        }
        Node_Object *copy = DetachedCopy(oneBase ? exponent : base);
        ReplaceByNumberStep(
            context, node, 1.0, "PowerOneBaseOrZeroExponent", [=](Explanation &step) {
                ExplanationPower::ZeroExponentOrOneBase(step, oneBase, zeroExponent, copy, radical);
            });
        Node_Object::DeleteSubtree(copy);
        changed = true;
        return;
    }

    // Even roots of -1 and powers of i, while complex numbers are on.
    if (ClassifyImaginaryPower(node) != ImaginaryPowerKind::None) {
        if (!PackageFlag("type/Literal/Im")) {
            context.Refuse(kComplexNumbersOff);
            return;
        }
        ImaginaryUnitRule(simplifier, node, changed);
        // A parent machine looks again at what took the power's place.
        if (changed && node && node->type != NodeType::Power && node->parent)
            node->parent->stage = 0;
        return;
    }

    // |A|^n → A^n, n an even whole number: an even power of A is never
    // negative, so the bars change nothing; A goes in brackets unless it is
    // a plain literal or number. The bars may stand in the bracket of a
    // base that was a radical: (√(x^2))^2, both sides of √(x^2) = x - 1
    // squared, is (|x|)^2 once the root is taken.
    Node_Object *bars = base;
    if (IsParenthesis(base) && base->sign == '+' && base->firstChild &&
        base->firstChild == base->lastChild && base->firstChild->sign == '+' &&
        IsType(base->firstChild, NodeType::Abs))
        bars = base->firstChild;
    if (!radical && IsType(bars, NodeType::Abs) && bars->firstChild && IsValue(exponent) &&
        exponent->sign == '+' && IsWholeNumber(ValueOf(exponent)) &&
        std::fmod(ValueOf(exponent), 2.0) == 0.0 && ValueOf(exponent) > 0.0) {
        RewriteStep step(context, node, "EvenPowerOfAbsoluteValue", kSpecialCaseLevel);
        Tree_Object *line = node->owner;
        Node_Object *inner = Unlinked(bars->firstChild);
        const bool plain =
            (IsType(inner, NodeType::Literal) || IsValue(inner)) && inner->sign == '+';
        Node_Object *newBase = plain ? inner : InBracket(inner);
        newBase->sign = base->sign;
        Node_Object::SetOwnerRecursive(line, newBase);
        ReplaceSubtree(base, newBase);
        ClearDoneFlags(node);
        step.Record(node, [](Explanation &explanation) {
            ExplanationPower::EvenPowerOfAbsoluteValue(explanation);
        });
        changed = true;
        return;
    }

    // A^1 → A (and the first root of A is A); a minus on the power and
    // one on A cancel.
    if (IsOne(exponent) && exponent->sign == '+') {
        RewriteStep step(context, node, "PowerExponentOne", kSpecialCaseLevel);
        Node_Object *result = ReplaceByFirstChild(node, &context);
        ClearDoneFlags(result);
        // No longer a base: a sum's factoring begun for the power (6a + 2
        // of 1 > (6a + 2)^1 had its numbers written in primes) is not
        // carried on where it now stands.
        Node_Object *content = ThroughAnyBracket(result);
        if (IsPlus(content))
            content->mark = NodeMark::Plain;
        step.Record(result,
                    [](Explanation &explanation) { ExplanationPower::ExponentOne(explanation); });
        node = result;
        changed = true;
        return;
    }

    EvaluatePowerInContext(node, simplifier, base, changed);
    if (changed && node)
        node->done = false;
}

void EvaluatePowerInContext(Node_Object *&node, NodeSimplifier &simplifier, Node_Object *base,
                            bool &changed)
{
    StepContext &context = *simplifier.context;
    if (context.tidyPass || node->type == NodeType::Root)
        return;
    // The sum's factoring stage is due: its factors stay as they are.
    const Node_Object *parent = node->parent;
    if (IsPlus(parent) && parent->stage == kSumFactoringStage)
        return;
    if (IsMultiply(parent) && IsPlus(parent->parent) && parent->parent->stage == kSumFactoringStage)
        return;
    if (MayEvaluatePower(node) || IsTermOfRadicalFraction(node)) {
        node = EvaluatePower(node, changed, simplifier);
        if (changed)
            return;
    } else if (!IsRootOfNumber(node)) {
        // A power of numbers stays for the fraction (or the power) it
        // stands in: 5/2^3 keeps its 2^3 for the common denominator.
        return;
    }
    if (!IsValue(base) || !IsPower(node))
        return;
    // The base of a logarithm of the same base stays whole.
    const Node_Object *up = UpThroughBracket(node);
    const Node_Object *log = up && IsLog(up->parent) ? up->parent : up;
    if (IsLog(log) && EqualTrees(log->lastChild, base))
        return;
    // So does the base of b^(log_b(x)), which the power rules take to x:
    // written in its primes it would only be multiplied back.
    const Node_Object *exponent = ThroughAnyBracket(node->lastChild);
    if (IsLog(exponent) && EqualTrees(exponent->lastChild, base))
        return;
    // 6^(1/2) stays whole: written in its primes, (2·3)^(1/2) lets no
    // prime out and is only multiplied back.
    if (IsDive(exponent) && IsValue(exponent->firstChild) && IsValue(exponent->lastChild)) {
        const double top = ValueOf(exponent->firstChild);
        const double index = ValueOf(exponent->lastChild);
        if (top > 0.0 && top < index && IsWholeNumber(index) &&
            !SomePrimeRepeats(ValueOf(base), index))
            return;
    }
    // So does a base whose primes each occur once, whatever the exponent:
    // (2·3)^A joins no two primes, and its product of numbers is multiplied
    // back at once (6^(-1) → (2·3)^(-1) → 6^(-1)).
    if (IsSquareFreeWhole(ValueOf(base)))
        return;
    // So does the base of a side of an exponential equation that stands on
    // one base of several primes with its other side: the solving writes
    // both as powers of that base and equates the exponents, where
    // (2^2·3)^(x − 1) would be spread into 2^(2(x − 1))·3^(x − 1).
    if (IsSideOverCommonBase(node, base))
        return;
    Node_Object *number = base;
    FactorInteger(simplifier.factoringRules, number, changed);
}

bool MayEvaluatePower(const Node_Object *power)
{
    if (IsExponentOrIndex(power))
        return true;
    const Node_Object *place = PlaceOf(power);
    const Node_Object *parent = UpThroughBracket(power);
    const Node_Object *direct = power->parent;
    // a: the base of a power or radical.
    if (ParentIsType(power, NodeType::Power) || ParentIsType(power, NodeType::Root))
        return false;
    // b: a part of a fraction, unless over or under a bare 1 in a fraction
    // that stands alone.
    if (IsDive(parent)) {
        const Node_Object *sibling = SiblingOf(place);
        // The fraction's place is looked at through its bracket too: the 3^2
        // of (1/3^2)^4, evaluated, is only written in its primes again.
        const Node_Object *outer = UpThroughBracket(parent);
        const bool alone =
            !outer || !(IsRelationType(outer->type) || IsPower(outer) ||
                        outer->type == NodeType::Root || IsPlus(outer) || IsMultiply(outer));
        if (!(IsOne(sibling) && alone))
            return false;
    }
    // c: a factor of a product that is the base of a power or radical.
    if ((ParentChainIs(power, NodeType::Multiply, NodeType::Power) ||
         ParentChainIs(power, NodeType::Multiply, NodeType::Root)) &&
        direct && direct->parent && direct->parent->firstChild == direct)
        return false;
    // d: a factor of a product that is a part of a fraction.
    if (ParentChainIs(power, NodeType::Multiply, NodeType::Dive))
        return false;
    // e: a factor of a term of a sum in a fraction, beside letters.
    if (ParentChainIs3(power, NodeType::Multiply, NodeType::Plus, NodeType::Dive) && direct &&
        direct->parent && !IsNumericTree(direct->parent, false))
        return false;
    // f: a factor of a factor of a product in a fraction.
    if (ParentChainIs3(power, NodeType::Multiply, NodeType::Multiply, NodeType::Dive))
        return false;
    // g: one side of an equation whose other side is a power.
    if (ParentIsType(power, NodeType::Equal) && IsPower(SiblingOf(place)))
        return false;
    // h: a number power as a factor of an equation's side led by a number.
    if (IsValue(power->firstChild) && IsValue(power->lastChild) &&
        ParentChainIs(power, NodeType::Multiply, NodeType::Equal) && direct && direct->parent &&
        !IsLiteral(direct->parent->firstChild))
        return false;
    return true;
}

bool IsTermOfRadicalFraction(const Node_Object *power)
{
    if (!IsPlus(UpThroughBracket(power)))
        return false;
    const Node_Object *sum = power->parent ? power->parent->parent : nullptr;
    if (!IsPlus(sum) || !IsDive(UpThroughBracket(sum)))
        return false;
    return ContainsRoot(sum->parent);
}

Node_Object *EvaluatePower(Node_Object *node, bool &changed, NodeSimplifier &simplifier)
{
    StepContext &context = *simplifier.context;
    if (!IsPower(node))
        return node;
    Node_Object *base = node->firstChild;
    Node_Object *exponent = node->lastChild;
    if (!IsValue(base) || base->sign != '+' || !IsValue(exponent) || exponent->sign != '+')
        return node;
    // A power of a product's factor in a fraction's denominator stays for
    // the fraction rules, when the product is the base of a power there:
    // 1/(2·3^2)^x. A product that is the exponent, 1/y^(2·2^2), is worked
    // out as any other exponent.
    if (ParentChainIs3(node, NodeType::Multiply, NodeType::Power, NodeType::Dive) &&
        IsBaseOfPowerOrRoot(UpThroughBracket(node))) {
        const Node_Object *part = node->parent;
        while (part && part->parent && !IsDive(part->parent))
            part = part->parent;
        if (part && part->parent && part->parent->lastChild == part)
            return node;
    }

    // a^b → the number; pow() takes decimal exponents too, and a result
    // too large for a double is refused instead of shown as infinity.
    const double value = RoundToEightDecimals(std::pow(ValueOf(base), ValueOf(exponent)));
    if (!std::isfinite(value)) {
        context.problem->PostMessage(kNumericOverflow);
        return node;
    }
    Node_Object *copy = DetachedCopy(node);
    const auto explain = [copy](Explanation &step) { ExplanationPower::EvaluatePower(step, copy); };
    Node_Object *result = nullptr;
    // The value's text is only read for its exponent form: the usual powers
    // are told without writing one.
    if (WrittenWithExponent(value)) {
        const QString text = QString::number(value, 'g', 9);
        if (!context.problem->RealArithmetic()) {
            context.problem->PostMessage(kNumericOverflow);
            Node_Object::DeleteSubtree(copy);
            return node;
        }
        Node_Object *scientific = NumberFromScientific(text, node->owner);
        if (EqualTrees(scientific, node)) {
            Node_Object::DeleteSubtree(scientific);
            Node_Object::DeleteSubtree(copy);
            return node;
        }
        const char sign = node->sign;
        RewriteStep step(context, node, "EvaluatePowerInPlace", kEvaluationLevel);
        result = step.Replace(node, scientific, explain);
        result->sign = sign;
    } else {
        RewriteStep step(context, node, "EvaluatePowerInPlace", kEvaluationLevel);
        result = ReplaceWithNumber(node, &context, value);
        step.Record(result, explain);
    }
    Node_Object::DeleteSubtree(copy);
    changed = true;
    return result;
}

Node_Object *EvaluatePowersOfChildren(Node_Object *node, bool &changed, NodeSimplifier &simplifier)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child;) {
        changed = false;
        child = EvaluatePower(child, changed, simplifier)->next;
    }
    return node;
}
