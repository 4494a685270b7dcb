// The rule object of fractions and divisions, and the staged machines of the two node types.
#include "simplify/FractionRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "explain/texts/ExplanationFraction.h"
#include "expr/Data.h"
#include "expr/InlineList.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeMarks.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FractionPartRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/RationalizeRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {
// The last rule stage of a fraction (the stage after it finishes the machine).
constexpr int kLastFractionStage = 11;
constexpr int kLastDivideStage = 0;
// The stage that evaluates the numbers of the parts.
constexpr int kEvaluatePartsStage = 7;
constexpr int kTrivialLevel = 1;
constexpr int kSignsLevel = 2;
constexpr int kComplexFractionLevel = 2;
constexpr int kReciprocalLevel = 3;
constexpr int kReduceLevel = 4;
// A whole number a double holds has fewer prime factors than this.
constexpr int kMostPrimeFactors = 64;

char CombinedSign(char a, char b)
{
    return (a == '-') != (b == '-') ? '-' : '+';
}

// Negative as a part of a fraction: its own minus, or a sum of negative terms only.
bool IsNegativePart(const Node_Object *part)
{
    return part->sign == '-' || (IsPlus(part) && AllChildrenNegative(part));
}

void MakePositive(Node_Object *part)
{
    if (part->sign == '-')
        FlipSign(part);
    else
        FlipChildSigns(part);
}

Node_Object *NewNumber(double value, Tree_Object *line, char sign)
{
    auto *number = new Value_Object(value, line);
    number->sign = sign;
    return number;
}

// The numerator and denominator of an operand of a division, as unlinked
// copies; the operand's overall sign goes into the numerator.
void SplitOperand(const Node_Object *operand, Node_Object *&numerator, Node_Object *&denominator)
{
    if (IsDive(operand)) {
        numerator = DetachedCopy(operand->firstChild);
        denominator = DetachedCopy(operand->lastChild);
    } else {
        numerator = DetachedCopy(ThroughAnyBracket(operand));
        numerator->sign = '+';
        denominator = NewNumber(1.0, operand->owner, '+');
    }
    numerator->sign = CombinedSign(numerator->sign, operand->sign);
}

bool IsUnsignedOne(const Node_Object *node)
{
    return IsValue(node) && static_cast<const Value_Object *>(node)->value == 1.0;
}

// A bracket around a fraction gives way to the fraction; the bracket's
// own sign and the content's are kept together on what stays.
void LiftBracketedOperand(Node_Object *operand)
{
    if (!IsParenthesis(operand) || !operand->firstChild)
        return;
    Node_Object *content = operand->firstChild;
    const char sign = CombinedSign(operand->sign, content->sign);
    content->sign = '+';
    if (IsDive(content)) {
        Unlinked(content);
        ReplaceSubtree(operand, content);
        content->sign = sign;
    } else {
        operand->sign = sign;
    }
}

} // namespace

Node_Object *SimplifyFraction(FractionRules &rules, Node_Object *node)
{
    // A fraction starts over from its first stage in every pass.
    node->restart = true;
    if (IsType(node->parent, NodeType::Mixed)) {
        node->done = true;
        return node;
    }
    return RunStagedMachine(
        *rules.context, node, NodeType::Dive, kLastFractionStage,
        [&rules](int stage, Node_Object *&fraction) {
            bool changed = false;
            switch (stage) {
            case 0: // A/0 → message; A/1 → A; 0/A → 0
                SimplifyTrivialFraction(rules, fraction, changed);
                break;
            case 1: // (−A)/B → −(A/B); (−A)/(−B) → A/B
                FractionSigns(rules, fraction, changed);
                break;
            case 2: // (A/B)/C → (A/B) ÷ C
                ComplexFractionToDivision(rules, fraction, changed);
                break;
            case 3: // the parts' numbers in their primes
                FactorPartNumbers(rules, fraction, changed);
                break;
            case 4: // a·X/b → (a/b)·X with a decimal; else
                    // (g·a)/(g·b) → a/b, g the common factor
                DivideDecimalCoefficient(rules, fraction, changed);
                if (!changed)
                    ReduceFraction(rules, fraction, changed);
                break;
            case 6:
                ReduceFraction(rules, fraction, changed);
                break;
            case 5: // the parts factored, one step
                FactorFractionParts(rules, fraction, changed);
                break;
            case 7: // numbers of the parts evaluated where a value is due
                EvaluateFractionParts(rules, fraction, changed);
                break;
            case 8: { // numbers under a radical part evaluated one level
                NodeSimplifier simplifier(rules.context);
                EvaluateNumbersStage(simplifier, fraction, changed);
                break;
            }
            case 9: // radicals and i out of the denominator
                RationalizeDenominator(rules, fraction, changed);
                break;
            case 10: // (a + b)·(a - b) below → a^2 - b^2
                ConjugateProductToPowers(rules, fraction, changed);
                break;
            case 11: // (A + B·i)/C → A/C + (B/C)·i
                SplitComplexFraction(rules, fraction, changed);
                break;
            default:
                break;
            }
            // Parts that were evaluated are evaluated again
            // in the next pass, until they are final.
            if (stage == kEvaluatePartsStage && changed && fraction)
                fraction->stage = kEvaluatePartsStage - 1;
        },
        [](int, Node_Object *&fraction) {
            // A new run factors sum parts from their first method.
            for (Node_Object *part = fraction->firstChild; part; part = part->next) {
                if (IsPlus(part) && part->mark != NodeMark::Keep)
                    part->mark = NodeMark::FirstFactoring;
            }
        });
}

Node_Object *SimplifyDivide(FractionRules &rules, Node_Object *node)
{
    node->restart = false;
    return RunStagedMachine(*rules.context, node, NodeType::Divide, kLastDivideStage,
                            [&rules](int stage, Node_Object *&division) {
                                bool changed = false;
                                switch (stage) {
                                case 0: // A ÷ (C/D) → A·(D/C)
                                    DivisionToMultiplication(rules, division, changed);
                                    break;
                                default:
                                    break;
                                }
                            });
}

namespace {

// A fraction over the number 1.
bool IsOverOne(const Node_Object *fraction)
{
    return IsDive(fraction) && fraction->childCount == 2 && IsUnsignedOne(fraction->lastChild) &&
           fraction->lastChild->sign == '+';
}

// A/1 → A; −(A/1) → −(A), the numerator keeping its own sign. Returns the
// node in the fraction's place.
Node_Object *DropDenominatorOne(Node_Object *fraction)
{
    Node_Object *numerator = fraction->firstChild;
    const char fractionSign = fraction->sign;
    Unlinked(numerator);
    const char own = numerator->sign;
    Node_Object *result = fractionSign == '-' ? InBracket(numerator) : numerator;
    ReplaceSubtree(fraction, result);
    result->sign = fractionSign == '-' ? '-' : own;
    // ((6b + 3)/1)/2: the numerator is the part of a fraction again, whose
    // reduction its factoring serves as well. The numbers it has written
    // in their primes stay so: multiplied back, 2·3·b → 6b, the factoring
    // would write them in primes once more, a line gone round.
    const Node_Object *place =
        IsParenthesis(result->parent) ? result->parent->parent : result->parent;
    if (IsDive(place))
        return result;
    ClearInnerDoneFlags(result);
    // The factoring a sum was in served the fraction's reduction, which is
    // over: left under way, it would factor the sum standing alone (2b + 6
    // → 2(b + 3)), which the expansion multiplies out again.
    Node_Object *sum = ThroughAnyBracket(numerator);
    if (IsPlus(sum) && sum->mark > NodeMark::FirstFactoring &&
        sum->mark <= NodeMark::NoFactoringLeft)
        sum->mark = NodeMark::Plain;
    return result;
}

} // namespace

void SimplifyTrivialFraction(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    StepContext &context = *rules.context;
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return;
    Node_Object *numerator = fraction->firstChild;
    Node_Object *denominator = fraction->lastChild;
    // A/0: not rewritten; the message waits for a pass that adds no line.
    if (IsZero(denominator)) {
        context.RefuseUnlessPending(kDivisionByZero);
        context.problem->EnterCheck();
        context.changed = true;
        changed = true;
        return;
    }
    // A/1 → A; −(A/1) → −(A), the numerator keeping its own sign.
    if (IsOverOne(fraction)) {
        RewriteStep step(context, fraction, "SimplifyTrivialFraction", kTrivialLevel);
        Node_Object *result = DropDenominatorOne(fraction);
        fraction = result;
        changed = true;
        step.Record(result, [](Explanation &e) { ExplanationFraction::TrivialFraction(e, 1); });
        return;
    }
    // 0/A → 0.
    if (IsZero(numerator)) {
        RewriteStep step(context, fraction, "SimplifyTrivialFraction", kTrivialLevel);
        fraction = ReplaceWithNumber(fraction, &context, 0.0);
        changed = true;
        step.Record(fraction, [](Explanation &e) { ExplanationFraction::TrivialFraction(e, 2); });
    }
}

void FractionSigns(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return;
    const bool fractionNegative = fraction->sign == '-';
    const bool numeratorNegative =
        IsNegativePart(fraction->firstChild) && !IsZero(fraction->firstChild);
    const bool denominatorNegative = IsNegativePart(fraction->lastChild);
    if (!numeratorNegative && !denominatorNegative)
        return;
    RewriteStep step(*rules.context, fraction, "FractionSigns", kSignsLevel);
    if (numeratorNegative) {
        MakePositive(fraction->firstChild);
        FlipSign(fraction);
    }
    if (denominatorNegative) {
        MakePositive(fraction->lastChild);
        FlipSign(fraction);
    }
    changed = true;
    step.Record(fraction, [=](Explanation &e) {
        ExplanationFraction::CombineSigns(e, numeratorNegative, denominatorNegative,
                                          fractionNegative);
    });
}

void ComplexFractionToDivision(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    StepContext &context = *rules.context;
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2 ||
        (!IsDive(fraction->firstChild) && !IsDive(fraction->lastChild)))
        return;
    RewriteStep step(context, fraction, "ComplexFractionToDivision", kComplexFractionLevel);
    Node_Object *division = NodeBuilder::Operator(NodeType::Divide, fraction->owner);
    for (int i = 0; i < 2; ++i) {
        Node_Object *part = fraction->firstChild;
        Unlinked(part);
        AppendChild(division, part);
    }
    ReplaceSubtree(fraction, division);
    division->restart = true;
    fraction = division;
    changed = true;
    step.Record(division,
                [](Explanation &e) { ExplanationFraction::ComplexFractionToDivision(e); });

    // Coarser views see the product in the same line, explained as the complex fraction.
    const int visibility = context.problem->VisibilityLevel();
    if (visibility != kVisibilityHigh && visibility != kVisibilityAll) {
        const bool saved = context.SuspendExplain();
        bool multiplied = false;
        DivisionToMultiplication(rules, fraction, multiplied);
        context.ResumeExplain(saved);
    }
}

void DivisionToMultiplication(FractionRules &rules, Node_Object *&division, bool &changed)
{
    StepContext &context = *rules.context;
    changed = false;
    if (!IsType(division, NodeType::Divide) || division->childCount != 2)
        return;
    RewriteStep step(context, division, "DivisionToMultiplication", kReciprocalLevel);
    LiftBracketedOperand(division->lastChild);
    LiftBracketedOperand(division->firstChild);
    Node_Object *dividend = division->firstChild;
    Node_Object *divisor = division->lastChild;
    Tree_Object *line = division->owner;

    Node_Object *parts[4] = {};
    SplitOperand(dividend, parts[0], parts[1]);
    SplitOperand(divisor, parts[2], parts[3]);

    Node_Object *first = nullptr;
    if (IsUnsignedOne(parts[0]) && IsUnsignedOne(parts[1]) && parts[1]->sign == '+') {
        first = NewNumber(1.0, line, parts[0]->sign);
        Node_Object::DeleteSubtree(parts[0]);
        Node_Object::DeleteSubtree(parts[1]);
    } else {
        first = InBracket(NewFraction(parts[0], parts[1], line));
    }
    // The reciprocal; the divisor's sign goes with its new denominator.
    Node_Object *second = nullptr;
    if (IsUnsignedOne(parts[2]) && IsUnsignedOne(parts[3]) && parts[3]->sign == '+') {
        second = NewNumber(1.0, line, parts[2]->sign);
        Node_Object::DeleteSubtree(parts[2]);
        Node_Object::DeleteSubtree(parts[3]);
    } else {
        second = InBracket(NewFraction(parts[3], parts[2], line));
    }
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, first);
    AppendChild(product, second);
    ReplaceSubtree(division, product);
    division = product;
    changed = true;
    if (context.problem->VisibilityLevel() <= kVisibilityLow)
        product->restart = true;
    step.Record(product, [](Explanation &e) { ExplanationFraction::DivideByReciprocal(e); });
}

// a·X/b → (a/b)·X, a and b numbers one of which is a decimal: decimals
// have no prime factors to cancel, so the numbers are divided; X/b counts
// a as 1, and a quotient 1 leaves X alone.
void DivideDecimalCoefficient(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return;
    Node_Object *numerator = fraction->firstChild;
    Node_Object *denominator = fraction->lastChild;
    if (!IsValue(denominator) || IsZero(denominator) || IsValue(numerator) || IsPlus(numerator) ||
        IsParenthesis(numerator))
        return;
    Node_Object *coefficient =
        IsMultiply(numerator) && IsValue(numerator->firstChild) ? numerator->firstChild : nullptr;
    const double a = coefficient ? SignedValue(coefficient) : 1.0;
    const double b = SignedValue(denominator);
    if (IsWholeNumber(a) && IsWholeNumber(b))
        return;
    const double quotient = a / b;
    if (!std::isfinite(quotient) || quotient == 0.0)
        return;
    Tree_Object *line = fraction->owner;
    RewriteStep step(*rules.context, fraction, "DivideDecimalCoefficient", kReduceLevel);
    bool negative = ((quotient < 0.0) != (fraction->sign == '-')) != (numerator->sign == '-');
    Node_Object *result = DetachedCopy(numerator);
    result->sign = '+';
    if (coefficient)
        RemoveSubtree(result->firstChild);
    if (IsMultiply(result) && result->childCount == 1) {
        Node_Object *only = DetachedCopy(result->firstChild);
        Node_Object::DeleteSubtree(result);
        result = only;
        negative = negative != (result->sign == '-');
        result->sign = '+';
    }
    if (std::fabs(quotient) != 1.0) {
        if (!IsMultiply(result)) {
            Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
            AppendChild(product, result);
            result = product;
        }
        Node_Object::InsertChildAfter(NewNumber(std::fabs(quotient), line, '+'), result, nullptr);
    }
    result->sign = negative ? '-' : '+';
    Node_Object::SetOwnerRecursive(line, result);
    const QString top = QString::number(a);
    const QString bottom = QString::number(b);
    ReplaceSubtree(fraction, result);
    fraction = result;
    changed = true;
    step.Record(result, [top, bottom](Explanation &e) {
        ExplanationEvaluate::QuotientEvaluated(e, top, bottom);
    });
}

namespace {

// Both parts divided by factor as a whole, or neither (false). The division
// works on copies, so the parts handed in are only read; owned says they
// are the caller's own copies, which the divided ones replace.
bool DivideBothAtOnce(Node_Object *&numerator, Node_Object *&denominator, const Node_Object *factor,
                      bool owned)
{
    Node_Object *top = DetachedCopy(numerator);
    Node_Object *bottom = DetachedCopy(denominator);
    if (!DivideOutFactor(top, factor) || !DivideOutFactor(bottom, factor)) {
        Node_Object::DeleteSubtree(top);
        Node_Object::DeleteSubtree(bottom);
        return false;
    }
    if (owned) {
        Node_Object::DeleteSubtree(numerator);
        Node_Object::DeleteSubtree(denominator);
    }
    numerator = top;
    denominator = bottom;
    return true;
}

bool IsBracketedProduct(const Node_Object *node)
{
    return IsParenthesis(node) && IsMultiply(node->firstChild);
}

// A copy of a product part with its bracketed products opened: (x·(x +
// 2))·(4x^2 + 1) reads x·(x + 2)·(4x^2 + 1), and (2·(x − 2)) reads 2·(x −
// 2), the minus of an opened bracket going to the part. Null when the
// part neither is nor holds one: the product rules keep such a bracket
// before a bracketed sum, and there it would hide x + 2 from the search
// for a common factor.
Node_Object *WithProductsOpened(const Node_Object *part)
{
    const bool whole = IsBracketedProduct(part);
    const Node_Object *product = whole ? part->firstChild : part;
    if (!IsMultiply(product))
        return nullptr;
    bool any = whole;
    for (const Node_Object *factor = product->firstChild; factor && !any; factor = factor->next)
        any = IsBracketedProduct(factor);
    if (!any)
        return nullptr;
    Node_Object *copy = DetachedCopy(product);
    if (whole && part->sign == '-')
        FlipSign(copy);
    for (Node_Object *factor = copy->firstChild; factor;) {
        Node_Object *next = factor->next;
        if (IsBracketedProduct(factor)) {
            Node_Object *inner = Unlinked(factor->firstChild);
            if ((factor->sign == '-') != (inner->sign == '-'))
                FlipSign(copy);
            for (Node_Object *at = factor; inner->firstChild;) {
                Node_Object *moved = Unlinked(inner->firstChild);
                if (moved->sign == '-') {
                    moved->sign = '+';
                    FlipSign(copy);
                }
                Node_Object::InsertChildAfter(moved, copy, at);
                at = moved;
            }
            Node_Object::DeleteSubtree(inner);
            RemoveSubtree(factor);
        }
        factor = next;
    }
    return copy;
}

// The common factor of the two parts once their bracketed products are
// opened, and the opened parts in numerator and denominator; null, with
// the parts untouched, when opening shows no factor to divide out.
Node_Object *CommonFactorOfOpenedParts(FractionRules &rules, const Node_Object *fraction,
                                       Node_Object *&numerator, Node_Object *&denominator)
{
    Node_Object *top = WithProductsOpened(fraction->firstChild);
    Node_Object *bottom = WithProductsOpened(fraction->lastChild);
    if (!top && !bottom)
        return nullptr;
    if (!top)
        top = DetachedCopy(fraction->firstChild);
    if (!bottom)
        bottom = DetachedCopy(fraction->lastChild);
    Node_Object *opened = NewFraction(top, bottom, fraction->owner);
    bool found = false;
    Node_Object *common = CommonFactorOfChildren(rules.factoringRules, opened, &found);
    if (!common || IsPositiveOne(common) || IsZero(common)) {
        Node_Object::DeleteSubtree(common);
        Node_Object::DeleteSubtree(opened);
        return nullptr;
    }
    numerator = Unlinked(opened->firstChild);
    denominator = Unlinked(opened->firstChild);
    Node_Object::DeleteSubtree(opened);
    return common;
}

} // namespace

void ReduceFraction(FractionRules &rules, Node_Object *&fraction, bool &changed)
{
    changed = false;
    if (!IsDive(fraction) || fraction->childCount != 2 || IsZero(fraction->lastChild))
        return;
    // The search below would build the number 1 to say so, on every pass
    // that meets the fraction.
    if (IsCoprimeWholeFraction(fraction))
        return;
    Tree_Object *line = fraction->owner;
    // The parts are read where they stand until a factor leaves both: the
    // division copies what it divides, and a copy of a detached copy is the
    // copy of the part itself. Parts whose bracketed products hide a
    // factor are divided as opened copies, which are the rule's own.
    Node_Object *numerator = fraction->firstChild;
    Node_Object *denominator = fraction->lastChild;
    Node_Object *common = CommonFactorOfOpenedParts(rules, fraction, numerator, denominator);
    bool copied = common != nullptr;
    // Otherwise the two parts are searched as the two terms of a sum,
    // where they stand; they are copied only when there is a factor to
    // divide out.
    if (!common) {
        bool found = false;
        common = CommonFactorOfChildren(rules.factoringRules, fraction, &found);
    }
    if (!common || IsPositiveOne(common) || IsZero(common)) {
        Node_Object::DeleteSubtree(common);
        return;
    }
    // The factors of the common factor, in place: a reduction meets a few.
    InlineList<Node_Object *, 8> factors;
    if (IsMultiply(common)) {
        for (Node_Object *f = common->firstChild; f; f = f->next)
            factors.push_back(f);
    } else {
        factors.push_back(common);
    }
    // The search matches each factor of one part on its own, so a factor
    // the other part holds once may be found twice: (S·S)/(2S) shares S·S.
    // Such a repeat is left out when the parts no longer both hold it, and
    // the explanation names what was divided; any other factor that does
    // not divide both parts leaves the fraction as it is.
    Node_Object *taken = NodeBuilder::Operator(NodeType::Multiply, line);
    const auto repeatsTaken = [taken](Node_Object *factor) {
        for (Node_Object *done = taken->firstChild; done; done = done->next)
            if (EqualTrees(done, factor))
                return true;
        return false;
    };
    bool divided = true;
    bool skipped = false;
    for (Node_Object *factor : factors) {
        // p^k goes out one p at a time: the parts may hold p^2·p. A part
        // that holds p to a fractional power gives up p^k at once
        // (2^(7/3)/2^2 = 2^(1/3)): one p at a time would leave it an
        // exponent 7/3 − 1 that the next p cannot divide.
        const bool primePower = IsPower(factor) && IsValue(factor->firstChild) &&
                                IsValue(factor->lastChild) && factor->lastChild->sign == '+';
        if (primePower && DivideBothAtOnce(numerator, denominator, factor, copied)) {
            copied = true;
            AppendChild(taken, DetachedCopy(factor));
            continue;
        }
        const int times = primePower ? static_cast<int>(ValueOf(factor->lastChild)) : 1;
        const Node_Object *divisor = primePower ? factor->firstChild : factor;
        for (int i = 0; i < times && i < kMostPrimeFactors; ++i) {
            if (DivideBothAtOnce(numerator, denominator, divisor, copied)) {
                copied = true;
                AppendChild(taken, DetachedCopy(divisor));
                continue;
            }
            divided = repeatsTaken(const_cast<Node_Object *>(divisor));
            skipped = true;
            break;
        }
        if (!divided)
            break;
    }
    if (!divided || taken->childCount == 0) {
        Node_Object::DeleteSubtree(common);
        Node_Object::DeleteSubtree(taken);
        if (copied) {
            Node_Object::DeleteSubtree(numerator);
            Node_Object::DeleteSubtree(denominator);
        }
        return;
    }
    if (skipped) {
        Node_Object::DeleteSubtree(common);
        common = taken;
        if (taken->childCount == 1) {
            common = Unlinked(taken->firstChild);
            Node_Object::DeleteSubtree(taken);
        }
    } else {
        Node_Object::DeleteSubtree(taken);
    }
    // A divided factor may leave an exponent to work out (2·x^(1 − 1/2)),
    // which a part marked done as a whole would hide from the next pass.
    numerator->done = false;
    denominator->done = false;
    RewriteStep step(*rules.context, fraction, "ReduceFraction", kReduceLevel);
    Node_Object *reduced = NewFraction(numerator, denominator, line);
    // The reduced fraction starts over from its first stage in the next
    // pass, as the fraction it replaces would: 0/x goes at once.
    reduced->restart = true;
    ReplaceSubtree(fraction, reduced);
    // All of the denominator cancelled: 2x/2 reads x, and 6/6 reads 1, in
    // this step, not x/1 and 1/1 for a pass of their own.
    if (IsOverOne(reduced))
        reduced = DropDenominatorOne(reduced);
    fraction = reduced;
    changed = true;
    step.Record(reduced,
                [common](Explanation &e) { ExplanationFraction::ReduceToLowestTerms(e, common); });
    Node_Object::DeleteSubtree(common);
}
