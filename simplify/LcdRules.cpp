// The rule object of adding fractions over their least common denominator.
#include "simplify/LcdRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationPlus.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"
#include "simplify/FactoringRules.h"
#include "simplify/FractionRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <numeric>

namespace {

constexpr int kAddFractionsLevel = 4;

// A sum goes into a bracket of its own; anything else stays as it is.
Node_Object *BracketedIfSum(Node_Object *node)
{
    return IsPlus(node) ? InBracket(node) : node;
}

// −(A/B) → (−A)/B: the minus of a fraction term goes into its numerator,
// a sum numerator first bracketed. The other terms t become t/1. Returns
// how many were put over 1, or −1 when no term is a fraction.
int PrepareSumForLCD(Node_Object *sum)
{
    if (sum->childCount < 2)
        return -1;
    bool anyFraction = false;
    for (Node_Object *term = sum->firstChild; term; term = term->next)
        anyFraction = anyFraction || IsDive(term);
    if (!anyFraction)
        return -1;
    int overOne = 0;
    for (Node_Object *term = sum->firstChild; term;) {
        Node_Object *following = term->next;
        if (IsDive(term)) {
            if (term->sign == '-') {
                term->sign = '+';
                Node_Object *numerator = term->firstChild;
                if (IsPlus(numerator)) {
                    Node_Object *bracket = new Par_Object(0, term->owner, false);
                    Node_Object::InsertChildAfter(bracket, term, numerator);
                    AppendChild(bracket, Unlinked(numerator));
                    numerator = bracket;
                }
                FlipSign(numerator);
            }
        } else {
            // t → t/1
            const char sign = term->sign;
            Node_Object *fraction = new Dive_Object(term->owner);
            Node_Object::InsertChildAfter(fraction, sum, term);
            Node_Object *numerator = Unlinked(term);
            numerator->sign = '+';
            AppendChild(fraction, numerator);
            AppendChild(fraction, new Value_Object(1.0, fraction->owner));
            fraction->sign = sign;
            if (sign == '-') {
                fraction->sign = '+';
                FlipSign(numerator);
            }
            ++overOne;
        }
        term = following;
    }
    return overOne;
}

// The value of a number or of a fraction of two numbers, without sign.
double UnsignedNumber(const Node_Object *node)
{
    if (IsDive(node) && node->childCount == 2 && ValueOf(node->lastChild) != 0.0)
        return ValueOf(node->firstChild) / ValueOf(node->lastChild);
    return ValueOf(node);
}

// The term takes a matching entry when it is larger; a term that matches
// none is added, a number entry kept last.
void MergeLargerExponentTerm(LcdRules &rules, FactoringRules &factoring, const Node_Object *term)
{
    std::vector<Node_Object *> &entries = rules.exponentTerms;
    bool matched = false;
    for (Node_Object *&entry : entries) {
        if (!ExponentTermsMatch(factoring, entry, term))
            continue;
        matched = true;
        bool replace = false;
        if (IsNumber(entry)) {
            replace = UnsignedNumber(term) > UnsignedNumber(entry);
        } else if (IsMultiply(term)) {
            replace = !IsValue(entry->firstChild) ||
                      (IsValue(term->firstChild) &&
                       ValueOf(term->firstChild) >= ValueOf(entry->firstChild));
        } else {
            replace = true;
        }
        if (replace) {
            Node_Object::DeleteSubtree(entry);
            entry = DetachedCopy(term);
        }
    }
    if (matched)
        return;
    entries.push_back(DetachedCopy(term));
    const size_t last = entries.size() - 1;
    if (last > 0 && IsValue(entries[last - 1]))
        std::swap(entries[last], entries[last - 1]);
}

// The exponent terms of a power: a sum's terms, else the exponent itself.
std::vector<const Node_Object *> ExponentTerms(const Node_Object *exponent)
{
    std::vector<const Node_Object *> terms;
    if (IsPlus(exponent)) {
        for (const Node_Object *t = exponent->firstChild; t; t = t->next)
            terms.push_back(t);
    } else {
        terms.push_back(exponent);
    }
    return terms;
}

// a^m and a^n → a^max: the lcd factor is replaced by the larger power of
// the pair (exponent terms merged one by one).
void LargerPowerOfPair(LcdRules &rules, FactoringRules &factoring, Node_Object *&lcdFactor,
                       const Node_Object *factor)
{
    if (!IsPower(factor))
        return;
    if (!IsPower(lcdFactor)) {
        Node_Object *copy = DetachedCopy(factor);
        if (lcdFactor->parent) {
            copy->sign = lcdFactor->sign;
            ReplaceSubtree(lcdFactor, copy);
        } else {
            Node_Object::DeleteSubtree(lcdFactor);
        }
        lcdFactor = copy;
        return;
    }
    for (const Node_Object *t : ExponentTerms(lcdFactor->lastChild))
        rules.exponentTerms.push_back(DetachedCopy(t));
    for (const Node_Object *t : ExponentTerms(factor->lastChild))
        MergeLargerExponentTerm(rules, factoring, t);
    Tree_Object *line = lcdFactor->owner;
    Node_Object *exponent = nullptr;
    if (rules.exponentTerms.size() == 1) {
        exponent = rules.exponentTerms.front();
    } else {
        exponent = NodeBuilder::Operator(NodeType::Plus, line);
        for (Node_Object *t : rules.exponentTerms)
            AppendChild(exponent, t);
    }
    rules.exponentTerms.clear();
    ReplaceSubtree(lcdFactor->lastChild, exponent);
}

// The lcd factor takes the factor when both have one base.
bool RaiseToCommonBase(LcdRules &rules, Node_Object *&lcdFactor, const Node_Object *factor)
{
    StepContext *context = rules.context;
    const bool saved = context ? context->SuspendExplain() : false;
    FactoringRules factoring(context);
    const bool taken = FactorBasesMatch(factoring, lcdFactor, factor);
    if (taken)
        LargerPowerOfPair(rules, factoring, lcdFactor, factor);
    if (context)
        context->ResumeExplain(saved);
    return taken;
}

// Each term N/D of the numerator becomes (L/D)·(N), L/D reduced at once.
void ScaleTermToLCD(LcdRules &rules, Node_Object *term, const Node_Object *lcd)
{
    if (!IsDive(term))
        return;
    Tree_Object *line = term->owner;
    Node_Object *numerator = Unlinked(term->firstChild);
    Node_Object *denominator = Unlinked(term->firstChild);
    Node_Object *scale = NewFraction(DetachedCopy(lcd), denominator, line);
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, InBracket(scale));
    AppendChild(product, InBracket(numerator));
    const char sign = term->sign;
    ReplaceSubtree(term, product);
    product->sign = sign;

    // L/D → its lowest terms; A/1 → A.
    FractionRules fractionRules(rules.context);
    Node_Object *fraction = scale;
    bool changed = false;
    ReduceFraction(fractionRules, fraction, changed);
    fraction = TidyNode(fraction, false);
    if (IsDive(fraction))
        SimplifyTrivialFraction(fractionRules, fraction, changed);
    TidyNode(fraction, false);
}

// A number with a whole value that a double holds exactly, above 0.
bool IsWholeValue(const Node_Object *node)
{
    if (!IsValue(node))
        return false;
    const double value = ValueOf(node);
    return value > 0.0 && value <= kLargestExactWhole && IsIntegral(value);
}

// The whole number of a denominator: itself, or its first whole-number factor.
Node_Object *WholeNumberOf(Node_Object *lcd)
{
    if (IsWholeValue(lcd))
        return lcd;
    if (IsMultiply(lcd)) {
        for (Node_Object *f = lcd->firstChild; f; f = f->next) {
            if (IsWholeValue(f))
                return f;
        }
    }
    return nullptr;
}

// The value of a whole number, or of a power of one with a whole exponent
// (2^2), when a double holds it exactly; 0 for anything else.
double WholePowerValue(const Node_Object *node)
{
    if (IsWholeValue(node))
        return ValueOf(node);
    if (!IsPower(node) || node->childCount != 2 || !IsWholeValue(node->firstChild) ||
        !IsWholeValue(node->lastChild) || node->firstChild->sign == '-' ||
        node->lastChild->sign == '-')
        return 0.0;
    const double value = std::pow(ValueOf(node->firstChild), ValueOf(node->lastChild));
    return value <= kLargestExactWhole ? value : 0.0;
}

long long WholeOf(double value)
{
    return static_cast<long long>(value);
}

void SetWholeValue(Node_Object *number, double value)
{
    auto *node = static_cast<Value_Object *>(number);
    node->value = value;
    node->UpdateText();
}

// A power of a whole number beside the whole number of the denominator: the
// number keeps only what the power does not hold (6 beside 2^2 becomes 3, so
// that the product is 3·2^2 = 12, not 6·2^2), and goes when nothing is
// left. True when the power is taken with that.
bool PowerBesideWholeNumber(Node_Object *&lcd, const Node_Object *power)
{
    Node_Object *number = WholeNumberOf(lcd);
    const double raised = WholePowerValue(power);
    if (!number || IsValue(power) || raised == 0.0)
        return false;
    const long long value = WholeOf(ValueOf(number));
    const long long whole = WholeOf(raised);
    if (value % whole == 0)
        return true;
    const long long left = value / std::gcd(value, whole);
    if (left > 1) {
        SetWholeValue(number, static_cast<double>(left));
        return false;
    }
    Node_Object *copy = DetachedCopy(power);
    if (number->parent) {
        copy->sign = number->sign;
        ReplaceSubtree(number, copy);
    } else {
        Node_Object::DeleteSubtree(number);
        lcd = copy;
    }
    return true;
}

// What the powers of whole numbers in the denominator already hold of a
// whole number: beside 2^2, 6 adds only 3. Returns what is left of it.
double WholeNumberLeftBesidePowers(const Node_Object *lcd, double value)
{
    long long left = WholeOf(value);
    const auto divide = [&left](const Node_Object *f) {
        if (IsValue(f))
            return;
        if (const double raised = WholePowerValue(f); raised != 0.0)
            left /= std::gcd(left, WholeOf(raised));
    };
    if (IsMultiply(lcd)) {
        for (const Node_Object *f = lcd->firstChild; f; f = f->next)
            divide(f);
    } else {
        divide(lcd);
    }
    return static_cast<double>(left);
}

} // namespace

LcdRules::~LcdRules()
{
    for (Node_Object *term : exponentTerms)
        Node_Object::DeleteSubtree(term);
}

void MultiplyByMissingFactor(LcdRules &rules, Node_Object *&lcd, const Node_Object *factor)
{
    // A factor of a base the denominator already has raises it to the
    // larger power; denominators written in their primes meet here.
    if (IsMultiply(lcd)) {
        for (Node_Object *f = lcd->firstChild; f; f = f->next) {
            if (RaiseToCommonBase(rules, f, factor))
                return;
        }
    } else if (RaiseToCommonBase(rules, lcd, factor)) {
        return;
    }
    if (PowerBesideWholeNumber(lcd, factor))
        return;
    // A whole number brings only what the powers of whole numbers of the
    // denominator lack, and joins its one whole number by their least
    // common multiple: 2 and 4 give 4, not 2·4.
    double whole = IsWholeValue(factor) ? WholeNumberLeftBesidePowers(lcd, ValueOf(factor)) : 0.0;
    if (whole == 1.0)
        return;
    if (Node_Object *number = WholeNumberOf(lcd); number && whole != 0.0) {
        const double multiple =
            static_cast<double>(std::lcm(WholeOf(ValueOf(number)), WholeOf(whole)));
        if (multiple <= kLargestExactWhole) {
            SetWholeValue(number, multiple);
            return;
        }
    }
    Tree_Object *line = lcd->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, BracketedIfSum(lcd));
    Node_Object *copy = DetachedCopy(factor);
    if (whole != 0.0)
        SetWholeValue(copy, whole);
    AppendChild(product, BracketedIfSum(copy));
    PullFactorSigns(product);
    lcd = product;
}

void BuildLCDCandidate(const Node_Object *sum, Node_Object *&lcd, LcdRules &rules,
                       bool denominators)
{
    lcd = nullptr;
    if (!sum || !sum->firstChild)
        return;
    const auto item = [denominators](const Node_Object *term) {
        return denominators && IsDive(term) ? term->lastChild : term;
    };
    lcd = DetachedCopy(item(sum->firstChild));
    lcd->sign = '+';
    for (const Node_Object *term = sum->firstChild->next; term; term = term->next) {
        const Node_Object *next = item(term);
        if (IsMultiply(next)) {
            for (const Node_Object *f = next->firstChild; f; f = f->next)
                MultiplyByMissingFactor(rules, lcd, f);
        } else {
            MultiplyByMissingFactor(rules, lcd, next);
        }
    }
}

namespace {

// Numbers, and sums, products, brackets and fractions of numbers only
// (3/2 − 1): no common factor or radical in it can nest its sum again.
bool IsRationalArithmetic(const Node_Object *node)
{
    if (IsValue(node))
        return true;
    if (!IsPlus(node) && !IsMultiply(node) && !IsDive(node) && !IsParenthesis(node))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsRationalArithmetic(child))
            return false;
    }
    return node->firstChild != nullptr;
}

} // namespace

void AddFractionsOverLCD(LcdRules &rules, Node_Object *&sum, bool noResimplify, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    // While the parts of a sum just added are finished, its fractions wait
    // for the next pass, but a sum of numbers is added at once: left as it
    // stands, the exponent of x^(3/2 − 1) is split and factored in the
    // meantime.
    if (!IsPlus(sum) || IsComplexSum(sum) ||
        (context.finishingParts > 0 && !IsRationalArithmetic(sum)))
        return;
    {
        bool anyFraction = false;
        for (Node_Object *term = sum->firstChild; term; term = term->next)
            anyFraction = anyFraction || IsDive(term);
        if (!anyFraction || sum->childCount < 2)
            return;
    }
    RewriteStep step(context, sum, "AddFractionsOverLCD", kAddFractionsLevel);
    const int overOne = PrepareSumForLCD(sum);
    changed = true;

    Node_Object *lcd = nullptr;
    BuildLCDCandidate(sum, lcd, rules, true);
    if (IsMultiply(lcd)) {
        const bool saved = context.SuspendExplain();
        NodeSimplifier simplifier(&context);
        bool ones = false;
        RemoveUnitFactors(simplifier, lcd, ones);
        context.ResumeExplain(saved);
    }

    // The sum moves under the new fraction: taken out, not deleted.
    Tree_Object *line = sum->owner;
    Dive_Object *fraction = new Dive_Object(line);
    MoveUnder(sum, fraction);
    AppendChild(fraction, sum);
    AppendChild(fraction, lcd);
    fraction->restart = true;

    {
        const bool saved = context.SuspendExplain();
        {
            StepFieldKeeper visibility(context.problem->RunVisibilityLevelField(),
                                       int(kVisibilityNone));
            for (Node_Object *term = sum->firstChild; term;) {
                Node_Object *following = term->next;
                ScaleTermToLCD(rules, term, lcd);
                term = following;
            }
        }
        context.ResumeExplain(saved);
    }
    // The new numerator is not factored again.
    sum->mark = NodeMark::NoFactoringLeft;
    ClearDoneFlags(sum);
    Node_Object *result = TidyNode(fraction, false);
    if (IsDive(result) && IsPlus(result->firstChild))
        result->firstChild->stage = 0;
    Node_Object *denominator = IsDive(result) ? result->lastChild : nullptr;
    step.Record(result, [denominator, overOne](Explanation &e) {
        ExplanationPlus::AddFractions(e, denominator, overOne);
    });

    // Coarser views see numerator and denominator finished in the same step.
    const int visibility = context.problem->VisibilityLevel();
    if ((visibility == kVisibilityNone || visibility == kVisibilityLow) && !noResimplify &&
        context.purpose != StepPurpose::KeepPowers && IsDive(result)) {
        ++context.finishingParts;
        result = TidyNode(result, false);
        for (Node_Object *part = result->firstChild; part;) {
            Node_Object *following = part->next;
            bool any = false;
            ClearDoneFlags(part);
            context.RunUntilStable(part, any, StepPurpose::Simplify);
            part = following;
        }
        --context.finishingParts;
    }
    sum = result;
}
