// Leaf, bracket, absolute-value and mixed-number rules, and the silent clean-up of trivial parts.
#include "simplify/LeafRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationAbsoluteValue.h"
#include "explain/texts/ExplanationAuxiliary.h"
#include "explain/texts/ExplanationConvert.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/InsertPrimitives.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExactPrimes.h"
#include "simplify/FractionRules.h"
#include "simplify/LogTrigRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PowerRules.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;
// pi inside a trigonometric function when angles are in degrees.
constexpr double kPiDegrees = 180.0;
// Levels of the rules' steps.
constexpr int kConstantELevel = 4;
constexpr int kConstantPiLevel = 1;
constexpr int kMixedLevel = 4;
// Marks that keep the silent clean-up off a node's children.
constexpr NodeMark kKeepChildrenMarks[] = {NodeMark::FactorPowerDifference,
                                           NodeMark::FactorBinomialPower,
                                           NodeMark::FactorQuadraticTrinomial};
// The last rule stage of the number machine.
constexpr int kLastValueStage = 1;

// Both sides of the node's relation are powers: the exponential equations
// write b as b^1 and 1 as b^0 on purpose, for the exponents to be equated.
bool IsSideOfPowers(const Node_Object *node)
{
    const Node_Object *relation = node->parent;
    return IsRelation(relation) && IsPower(relation->firstChild) && IsPower(relation->lastChild);
}

// A unit power whose value is known whatever its parts still become: A^1
// (a radical of index 1), and of numbers 1^n and 0^n (n not 0). b^0, and
// a side of an equation of powers, are left to the power's own stage.
bool IsUnitPower(const Node_Object *node)
{
    const bool radical = IsType(node, NodeType::Root);
    if ((!IsPower(node) && !radical) || IsSideOfPowers(node))
        return false;
    const Node_Object *base = node->firstChild;
    const Node_Object *exponent = node->lastChild;
    if (base == exponent || !IsValue(exponent) || exponent->sign != '+')
        return false;
    if (IsOne(exponent))
        return true;
    if (radical || !IsValue(base) || base->sign != '+')
        return false;
    return !IsZero(exponent) && (IsOne(base) || IsZero(base));
}

Node_Object *MarkDone(StepContext &context, Node_Object *node)
{
    context.changed = false;
    node->done = true;
    return node;
}

// The parent, seen through one bracket.
Node_Object *OuterParent(const Node_Object *node)
{
    Node_Object *parent = node->parent;
    return IsParenthesis(parent) ? parent->parent : parent;
}

bool InsideTrig(const Node_Object *node)
{
    for (const Node_Object *up = node->parent; up; up = up->parent) {
        if (up->type == NodeType::Trig)
            return true;
    }
    return false;
}

// A constant becomes its decimal value, as a step.
Node_Object *ConstantToNumber(StepContext &context, Node_Object *node, double value,
                              const char *rule, int level,
                              void (*text)(Explanation &, Node_Object *))
{
    Node_Object *before = DetachedCopy(node);
    RewriteStep step(context, node, rule, level);
    Node_Object *number = ReplaceWithNumber(node, &context, RoundToEightDecimals(value));
    step.Record(number, [before, text](Explanation &explanation) { text(explanation, before); });
    Node_Object::DeleteSubtree(before);
    return number;
}

// A number, or a fraction of two positive numbers: its absolute value is
// itself without its outer sign.
bool IsPlainNumber(const Node_Object *node)
{
    if (IsValue(node))
        return true;
    return IsDive(node) && IsValue(node->firstChild) && IsValue(node->lastChild) &&
           node->firstChild->sign == '+' && node->lastChild->sign == '+';
}

// A radical of numbers, or a number to a fractional power, somewhere in
// node: a value no sum or product of the numbers rules writes as one
// number.
bool HoldsRadicalOfNumbers(const Node_Object *node)
{
    if (!node)
        return false;
    if (IsType(node, NodeType::Root) || (IsPower(node) && IsDive(node->lastChild)))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsRadicalOfNumbers(child))
            return true;
    }
    return false;
}

// The imaginary unit, or a product of it with numbers (radicals of numbers
// among them): b·i, a complex number whose real part is 0.
bool IsImaginaryNumber(const Node_Object *node)
{
    if (IsImaginaryUnit(node))
        return true;
    if (!ProductHasImaginaryUnit(node) || !HasSingleImaginaryUnit(node))
        return false;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (!IsImaginaryUnit(factor) && !IsNumericTree(factor, true))
            return false;
    }
    return true;
}

// A power of the imaginary unit with a number for its exponent, i^q, or a
// radical of i: on the unit circle, its absolute value 1.
bool IsPowerOfImaginaryUnit(const Node_Object *node)
{
    if ((!IsPower(node) && !IsType(node, NodeType::Root)) || node->childCount != 2)
        return false;
    const Node_Object *base = node->firstChild;
    if (IsParenthesis(base) && base->childCount == 1 && base->sign == '+')
        base = base->firstChild;
    return IsImaginaryUnit(base) && IsNumericTree(node->lastChild, false) &&
           !ContainsImaginaryUnit(node->lastChild);
}

// (b·i)^q or the n-th root of b·i, b numbers and q a number: joined from
// the root of b and the root of i, whose absolute value is the root of |b|.
bool IsPowerOfImaginaryNumber(const Node_Object *node)
{
    if ((!IsPower(node) && !IsType(node, NodeType::Root)) || node->childCount != 2)
        return false;
    const Node_Object *base = node->firstChild;
    if (IsParenthesis(base) && base->childCount == 1 && base->sign == '+')
        base = base->firstChild;
    return !IsImaginaryUnit(base) && IsImaginaryNumber(base) &&
           IsNumericTree(node->lastChild, false) && !ContainsImaginaryUnit(node->lastChild);
}

// r·i^q: numbers (radicals of numbers among them) times one power of the
// imaginary unit, or that power alone, ∜12·√i say.
bool IsRealTimesPowerOfImaginaryUnit(const Node_Object *node)
{
    if (IsPowerOfImaginaryUnit(node))
        return true;
    if (!IsMultiply(node))
        return false;
    int powers = 0;
    for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
        if (IsPowerOfImaginaryUnit(factor))
            ++powers;
        else if (!IsNumericTree(factor, true) || ContainsImaginaryUnit(factor))
            return false;
    }
    return powers == 1;
}

// Below this size the sign of a value is not taken from its double.
constexpr double kKnownSign = 1e-9;

// −0 → 0.
void WriteNegativeZeroAsZero(StepContext &context, Node_Object *node)
{
    if (!IsZero(node) || node->sign != '-')
        return;
    RewriteStep step(context, node, "NegativeZero", 0);
    node->sign = '+';
    step.Record(node,
                [](Explanation &explanation) { ExplanationEvaluate::NegativeZero(explanation); });
}

// 0/(-1), -(0/1) and -0/1 → 0/1.
void DropSignsOfZeroFraction(StepContext &context, Node_Object *fraction)
{
    Node_Object *numerator = fraction->firstChild;
    Node_Object *denominator = fraction->lastChild;
    if (fraction->sign != '-' && numerator->sign != '-' && denominator->sign != '-')
        return;
    RewriteStep step(context, fraction, "NegativeZero", 0);
    fraction->sign = '+';
    numerator->sign = '+';
    denominator->sign = '+';
    step.Record(numerator,
                [](Explanation &explanation) { ExplanationEvaluate::NegativeZero(explanation); });
}

Node_Object *Square(Node_Object *base, Tree_Object *line)
{
    auto *power = new Pow_Object(line);
    if (base->Category() != NodeCategory::Leaf || base->sign == '-') {
        auto *bracket = new Par_Object(0, line, false);
        base = AppendChild(bracket, base);
    }
    AppendChild(power, base);
    AppendChild(power, NewSignedValue(line, 2.0));
    return power;
}

} // namespace

Node_Object *SimplifyValue(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    if (node->stage > kLastValueStage + 1)
        node->stage = 0;
    while (!context.changed && node->stage <= kLastValueStage + 1) {
        bool finished = false;
        switch (node->stage) {
        case 0: // −0 → 0
            WriteNegativeZeroAsZero(context, node);
            break;
        case 1: { // a radicand number → its prime factors (factoring rules)
            bool factored = false;
            FactorIntegerUnderRoot(simplifier.factoringRules, node, factored);
            // Whole numbers beyond 64 bits have no exact arithmetic here.
            std::uint64_t whole = 0;
            bool tooLarge = false;
            if (!factored && IsValue(node) &&
                !ReadWholeNumber(static_cast<Value_Object *>(node)->text, whole, tooLarge) &&
                tooLarge)
                context.Refuse(kNumberTooLong);
            break;
        }
        default: // finished
            finished = true;
            break;
        }
        ++node->stage;
        if (finished)
            break;
    }
    node->done = true;
    node->stage = 0;
    return node;
}

Node_Object *SimplifyParenthesis(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    node->done = true;
    Node_Object *parent = node->parent;
    Node_Object *content = node->firstChild;
    if (!content)
        return node;
    const bool bracketMinus = node->sign == '-';
    const bool contentMinus = content->sign == '-';
    const bool isExponent = IsPower(parent) && parent->lastChild == node;
    const bool stacked = IsDive(parent) || IsType(parent, NodeType::Root);
    const bool plain =
        parent && ((!bracketMinus && (stacked || IsRelation(parent) || isExponent)) ||
                   (content->Category() == NodeCategory::Leaf && !contentMinus &&
                    parent->Category() == NodeCategory::Stacked));

    // The content takes the bracket's place; newSign is its sign afterwards,
    // flipTerms moves a minus into a sum's terms instead.
    auto unwrap = [&](char newSign, bool flipTerms, bool flipped) {
        RewriteStep step(context, node, "RemoveParentheses", 0);
        ReplaceSubtree(node, content);
        content->sign = newSign;
        if (flipTerms)
            FlipChildSigns(content);
        step.Record(content, [content, flipped](Explanation &explanation) {
            ExplanationAuxiliary::RemoveParentheses(explanation, content, flipped);
        });
        return content;
    };

    // (A) → A where the bracket groups nothing: the whole line, under a
    // fraction bar, a radical, a relation, as an exponent, or a leaf in a
    // stacked node; −(A) there moves its minus into A: −(−8) → 8,
    // −(y + 7) → −y − 7
    if (!parent || IsRelation(parent) || plain) {
        if (!bracketMinus)
            return unwrap(content->sign, false, false);
        if (IsPlus(content))
            return unwrap(content->sign, true, true);
        return unwrap(contentMinus ? '+' : '-', false, true);
    }
    // (A + B) in a sum: the sum's own first stage takes it out
    if (IsPlus(parent) && IsPlus(content))
        return node;
    // (A) → A where A may stand there without brackets
    if (!bracketMinus && !contentMinus) {
        if (!IsOperator(parent) || !parent->owner)
            return node;
        Tree_Object *line = parent->owner;
        Node_Object *current = line->currentNode;
        line->currentNode = parent;
        const int fits = ClassifyForInsert(line, content);
        line->currentNode = current;
        if (fits != 1)
            return node;
        return unwrap('+', false, false);
    }
    // (−A) stays under a product, fraction, radical, power or division,
    // except as an exponent: (−A) → −A there
    if (IsMultiply(parent) || parent->Category() == NodeCategory::Stacked ||
        IsType(parent, NodeType::Divide)) {
        if (!bracketMinus && isExponent)
            return unwrap(content->sign, false, false);
        return node;
    }
    // −(A) → −A, (−A) → −A elsewhere (sums above all)
    if (((IsType(parent, NodeType::Trig) || IsLog(parent)) && parent->firstChild == node) ||
        (IsMultiply(parent->parent) && bracketMinus))
        return node;
    const char newSign = bracketMinus != contentMinus ? '-' : '+';
    Node_Object *previous = node->previous;
    if (IsPlus(content) && bracketMinus)
        unwrap(content->sign, true, true);
    else
        unwrap(newSign, false, bracketMinus);
    // The walk of the parent's children goes on with the content itself.
    return previous ? previous : parent->firstChild;
}

Node_Object *SimplifyAbs(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    Node_Object *content = node->firstChild;
    if (!content)
        return MarkDone(context, node);
    Node_Object *number = IsParenthesis(content) ? content->firstChild : content;
    // |a| → a without its sign, a a number
    if (IsPlainNumber(number)) {
        RewriteStep step(context, node, "AbsoluteValueOfNumber", 0);
        // The bars' sign goes to the number; 0 has none (−|0| is 0, never
        // −0, which a relation would only turn round and round).
        const char sign = IsZero(number) ? '+' : node->sign;
        ReplaceSubtree(node, number);
        number->sign = sign;
        step.Record(number, [](Explanation &explanation) {
            ExplanationAbsoluteValue::Definition(explanation);
        });
        return number;
    }
    // |a| → a when a > 0, −a when a < 0, a numbers with a radical: the sign
    // of |1 − 2√5| is that of its value, and kept under the bars such a
    // number is never added to the rest of its line.
    if (IsNumericTree(content, true) && HoldsRadicalOfNumbers(content) &&
        !ContainsImaginaryUnit(content)) {
        const double value = content->EvaluateSigned(QString(), 0.0);
        if (std::isfinite(value) && std::fabs(value) > kKnownSign) {
            RewriteStep step(context, node, "AbsoluteValueOfNumber", 0);
            Node_Object *magnitude =
                IsParenthesis(content) && content->sign == '+' ? content->firstChild : content;
            // The magnitude's own sign, then that of the bars.
            bool negative = (magnitude->sign == '-') != (value < 0.0);
            negative = negative != (node->sign == '-');
            Node_Object *result = Unlinked(magnitude);
            if (IsPlus(result)) {
                result->sign = '+';
                result = InBracket(result);
            }
            ReplaceSubtree(node, result);
            result->sign = negative ? '-' : '+';
            step.Record(result, [](Explanation &explanation) {
                ExplanationAbsoluteValue::Definition(explanation);
            });
            return result;
        }
    }
    // |r·i^q| → |r|, r numbers and q a number; |i^q| → 1; |(b·i)^q| → |b|^q
    Node_Object *inner = IsParenthesis(content) ? content->firstChild : content;
    if (ContainsImaginaryUnit(content) &&
        (IsRealTimesPowerOfImaginaryUnit(inner) || IsPowerOfImaginaryNumber(inner))) {
        RewriteStep step(context, node, "ModulusOfPowerOfImaginaryUnit", 0);
        Tree_Object *line = node->owner;
        Node_Object *result = nullptr;
        if (IsPowerOfImaginaryNumber(inner)) {
            // |√(2i)| → √|2|
            result = DetachedCopy(inner);
            result->sign = '+';
            Node_Object *base = result->firstChild;
            Node_Object *real =
                IsParenthesis(base) ? DetachedCopy(base->firstChild) : DetachedCopy(base);
            StripImaginaryUnit(real);
            real->sign = '+';
            auto *bars = new Par_Object(3, line, false);
            AppendChild(bars, real);
            ReplaceSubtree(base, bars);
            // The root of |b| is simplified anew, its bars first.
            ClearDoneFlags(result);
        } else if (IsMultiply(inner)) {
            Node_Object *real = DetachedCopy(inner);
            real->sign = '+';
            for (Node_Object *factor = real->firstChild; factor; factor = factor->next) {
                if (IsPowerOfImaginaryUnit(factor)) {
                    RemoveSubtree(factor);
                    break;
                }
            }
            if (real->childCount == 1) {
                Node_Object *only = Unlinked(real->firstChild);
                Node_Object::DeleteSubtree(real);
                real = only;
            }
            result = new Par_Object(3, line, false);
            AppendChild(result, real);
        } else {
            result = new Value_Object(1.0, line);
        }
        Node_Object::SetOwnerRecursive(line, result);
        const char sign = node->sign;
        const bool ofPower = IsPowerOfImaginaryNumber(inner);
        result = step.Replace(node, result, [ofPower](Explanation &explanation) {
            ExplanationAbsoluteValue::ModulusOfPowerOfImaginaryUnit(explanation, ofPower);
        });
        result->sign = sign;
        return result;
    }
    // |a + b·i| → sqrt(a^2 + b^2), and |b·i| → sqrt(0^2 + b^2)
    if (ContainsImaginaryUnit(content)) {
        Node_Object *sum = IsParenthesis(content) ? content->firstChild : content;
        const bool imaginaryOnly = !IsComplexSum(sum) && IsImaginaryNumber(sum);
        // Any other content keeps its bars; left undone, it would hold up
        // its parent's rules for ever.
        if (!IsComplexSum(sum) && !imaginaryOnly)
            return MarkDone(context, node);
        RewriteStep step(context, node, "ComplexModulus", 0);
        Tree_Object *line = node->owner;
        Node_Object *real =
            imaginaryOnly ? new Value_Object(0.0, line) : DetachedCopy(sum->firstChild);
        Node_Object *imaginary = DetachedCopy(imaginaryOnly ? sum : sum->lastChild);
        StripImaginaryUnit(imaginary);
        if (sum->sign == '-' && !imaginaryOnly)
            FlipSign(real);
        auto *radical = new Root_Object(line, false);
        Node_Object *squares = NodeBuilder::Operator(NodeType::Plus, line);
        AppendChild(squares, Square(real, line));
        AppendChild(squares, Square(imaginary, line));
        AppendChild(radical, squares);
        AppendChild(radical, NewSignedValue(line, 2.0));
        step.Replace(node, radical, [](Explanation &explanation) {
            ExplanationAbsoluteValue::ComplexModulus(explanation);
        });
        return radical;
    }
    return MarkDone(context, node);
}

Node_Object *SimplifyMixed(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    Node_Object *whole = node->firstChild;
    Node_Object *fraction = node->lastChild;
    if (!whole || !IsDive(fraction) || fraction->childCount != 2)
        return MarkDone(context, node);
    // A B/C → (A·C + B)/C
    RewriteStep step(context, node, "MixedNumber", kMixedLevel);
    Tree_Object *line = node->owner;
    const char fractionSign = fraction->sign;
    Node_Object *numerator = fraction->firstChild;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    Node_Object::Unlink(whole, false);
    whole->parent = whole->previous = whole->next = nullptr;
    AppendChild(product, whole);
    AppendChild(product, DetachedCopy(fraction->lastChild));
    auto *bracket = new Par_Object(0, line, false);
    AppendChild(bracket, product);
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    Node_Object::InsertChildAfter(sum, fraction, numerator);
    Node_Object::Unlink(numerator, false);
    numerator->parent = numerator->previous = numerator->next = nullptr;
    numerator->sign = fractionSign;
    AppendChild(sum, bracket);
    AppendChild(sum, numerator);
    ReplaceSubtree(node, fraction);
    Node_Object::SetOwnerRecursive(line, fraction);
    ClearDoneFlags(fraction);
    if (line)
        line->stepLevel = std::max(line->stepLevel, kMixedLevel);
    step.Record(fraction,
                [](Explanation &explanation) { ExplanationConvert::MixedNumber(explanation); });
    return fraction;
}

Node_Object *ReplaceE(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    if (!context.numeric)
        return MarkDone(context, node);
    Node_Object *outer = OuterParent(node);
    // ln(e) keeps its e: the logarithm rules know it.
    if (IsLog(outer) && IsConstantE(outer->lastChild))
        return MarkDone(context, node);
    Node_Object *power = IsParenthesis(node->parent) ? node->parent->parent : node->parent;
    if (IsBaseOfPowerOrRoot(node) && !IsType(power, NodeType::Root) && power &&
        IsNumericTree(node->next ? node->next : (node->parent ? node->parent->next : nullptr),
                      false)) {
        Node_Object *around = OuterParent(power);
        // e^2 inside ln keeps both.
        if (IsLog(around) && IsConstantE(around->lastChild)) {
            power->done = true;
            return MarkDone(context, node);
        }
    }
    return ConstantToNumber(context, node, kE, "ConstantE", kConstantELevel,
                            &ExplanationConvert::ConstantE);
}

Node_Object *ReplacePi(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    const bool inTrig = InsideTrig(node);
    const bool degrees = context.problem->AngleUnit() == kAngleDegrees;
    // Inside sin, cos and tan in degrees, pi is 180 whatever the arithmetic;
    // elsewhere only Real arithmetic writes it as a decimal.
    if (inTrig && degrees)
        return ConstantToNumber(context, node, kPiDegrees, "ConstantPi", kConstantPiLevel,
                                &ExplanationConvert::PiRadians);
    if (!context.numeric)
        return MarkDone(context, node);
    return ConstantToNumber(context, node, kPi, "ConstantPi", kConstantPiLevel,
                            &ExplanationConvert::ConstantPi);
}

void RemoveTrivialities(NodeSimplifier &simplifier, Node_Object *&root)
{
    if (!root)
        return;
    for (Node_Object *child = root->firstChild; child;) {
        Node_Object *place = child;
        RemoveTrivialities(simplifier, place);
        child = place ? place->next : nullptr;
    }
    // Only products, fractions over 1 and unit powers are tidied here: every
    // other node of the tree is passed before its parent's marks are looked at.
    // A/(-1) too: the layout's tidy after this clean-up would move its
    // minus onto the fraction and show -(A)/1, as rationalising 1/(√3 + 2)
    // gave -(√3 - 2)/1.
    const bool overOne = IsDive(root) && root->childCount == 2 && IsOne(root->lastChild);
    const bool power = IsUnitPower(root);
    if (!IsMultiply(root) && !overOne && !power)
        return;
    const Node_Object *parent = root->parent;
    if (parent && std::find(std::begin(kKeepChildrenMarks), std::end(kKeepChildrenMarks),
                            parent->mark) != std::end(kKeepChildrenMarks))
        return;
    if (overOne) {
        // A/1 → A, as the fraction machine's first stage writes it; A/(-1)
        // is -(A/1) first, but 0/(-1) is 0/1: a minus moved out would stay
        // on the zero, and the line would show -0.
        if (IsZero(root->firstChild)) {
            DropSignsOfZeroFraction(*simplifier.context, root);
        } else if (root->lastChild->sign == '-') {
            root->lastChild->sign = '+';
            FlipSign(root);
        }
        bool dropped = false;
        SimplifyTrivialFraction(simplifier.fractionRules, root, dropped);
    } else if (power) {
        // A^1 → A, 1^n → 1: the unit power a rule has just built (1/6^1
        // from 6^(−1), 1^2 of a square multiplied out) is never shown. A
        // power of a part not yet simplified waits for its own stage, after
        // that part: (x − x)^0 is no 1.
        bool changed = false;
        PowerSpecialCases(simplifier, root, changed);
    } else if (root->mark == NodeMark::ShowAsBuilt) {
        root->mark = NodeMark::Plain;
    } else {
        bool changed = false;
        RemoveUnitFactors(simplifier, root, changed);
    }
}
