// Numeric evaluation in Real arithmetic: operations on numbers become one number.
#include "simplify/NumericEvaluation.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "explain/texts/ExplanationMultiply.h"
#include "explain/texts/ExplanationPlus.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FractionRules.h"
#include "simplify/LeafRules.h"
#include "simplify/LogTrigRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {

// Results closer to 0 than this are 0: rounding noise of decimal sums.
constexpr double kTiny = 1e-06;
// Powers of ten from this exponent on stay powers in Real arithmetic.
constexpr double kKeptPowerOfTen = 9.0;

// Step levels of the evaluators.
constexpr int kSumLevel = 2;
constexpr int kProductLevel = 2;
constexpr int kQuotientLevel = 3;
constexpr int kPowerLevel = 4;

// NaN and infinity fail the comparison and pass through unchanged, so PutResult can still report
// them. A value of exactly 1e-06 is kept.
double Settle(double value)
{
    return std::fabs(value) < kTiny ? 0.0 : value;
}

// A number's text as shown, with a leading minus when it is negative.
QString SignedText(const Node_Object *number)
{
    // The text holds no minus of its own; the sign lives on the node, which is why it has to be
    // joined on here.
    const QString text = static_cast<const Value_Object *>(number)->text;
    return number->sign == '-' ? QLatin1Char('-') + text : text;
}

// The answer for "nothing to do here": the same node comes back, marked done, and the context is
// told that no change was made, even if an earlier call had set the flag.
Node_Object *Done(StepContext &context, Node_Object *node)
{
    context.changed = false;
    node->done = true;
    return node;
}

// The ending the four evaluators share: the value r takes the node's place
// as one number, or as mantissa·10^e when it needs an exponent; an overflow
// is reported and leaves the node.
Node_Object *PutResult(NodeSimplifier &simplifier, Node_Object *node, double r, const char *rule,
                       int level, const StepText &text)
{
    StepContext &context = *simplifier.context;
    // This test comes before any formatting, because the text of an infinity or NaN has no
    // mantissa and exponent for NumberFromScientific to take apart.
    if (std::isinf(r) || std::isnan(r)) {
        context.problem->PostMessage(kNumericOverflow);
        return Done(context, node);
    }
    if (WrittenWithExponent(r)) {
        // Nine significant digits are kept, so 1234567891234 is written 1.23456789e+12 and becomes
        // 1.23456789·10^12.
        const QString written = QString::number(r, 'g', 9);
        // Outside Real arithmetic there is no exponent form to fall back on, so such a value
        // counts as an overflow too and the node stays.
        if (!context.problem->RealArithmetic()) {
            context.problem->PostMessage(kNumericOverflow);
            return Done(context, node);
        }
        RewriteStep step(context, node, rule, 0);
        const char sign = node->sign;
        Node_Object *tree = NumberFromScientific(written, node->owner);
        // The sign from the text is saved before it is overwritten below. Two minuses cancel: a
        // node with '-' and a result of -2e+12 end as +2·10^12.
        const char own = tree->sign;
        ReplaceSubtree(node, tree);
        // The replaced node's own minus stays in front of the value.
        tree->sign = (own == '-') != (sign == '-') ? '-' : '+';
        tree->done = true;
        step.Record(tree, text);
        return tree;
    }
    RewriteStep step(context, node, rule, level);
    Node_Object *number = ReplaceWithSignedNumber(node, &context, r);
    step.Record(number, text);
    return number;
}

Node_Object *NewNumber(const QString &text, Tree_Object *line)
{
    auto *number = new Value_Object(text, line);
    number->done = true;
    return number;
}

} // namespace

Node_Object *EvaluateNumeric(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    // Cleared up front because the default case below returns without touching the flag, and a
    // leftover true would look like a change made by this call.
    context.changed = false;
    switch (node->type) {
    case NodeType::Literal:
        if (IsConstantE(node))
            return ReplaceE(simplifier, node);
        if (IsConstantPi(node))
            return ReplacePi(simplifier, node);
        return Done(context, node);
    case NodeType::Value:
        return Done(context, node);
    case NodeType::Plus:
        return EvaluateSum(simplifier, node);
    case NodeType::Multiply:
        return EvaluateProduct(simplifier, node);
    case NodeType::Dive:
        return EvaluateQuotient(simplifier, node);
    case NodeType::Root:
    case NodeType::Power:
        return EvaluatePowerRoot(simplifier, node);
    case NodeType::Parenthesis:
        return SimplifyParenthesis(simplifier, node);
    case NodeType::Abs:
        return SimplifyAbs(simplifier, node);
    case NodeType::Mixed:
        return SimplifyMixed(simplifier, node);
    case NodeType::Log:
        return SimplifyLog(simplifier, node);
    case NodeType::Trig:
        return EvaluateTrigFunction(simplifier, node);
    case NodeType::Divide: {
        FractionRules rules(&context);
        return SimplifyDivide(rules, node);
    }
    // A type without a numeric rule comes back as it is, and unlike a plain number it is not
    // marked done.
    default:
        return node;
    }
}

Node_Object *EvaluateSum(NodeSimplifier &simplifier, Node_Object *sum)
{
    if (!AllChildrenAreNumbers(sum))
        return Done(*simplifier.context, sum);
    // The running sum is settled after each addition, not just at the end: 0.1 + 0.2 - 0.3 leaves
    // about 5.6e-17, which becomes exactly 0.
    double r = 0.0;
    for (Node_Object *term = sum->firstChild; term; term = term->next)
        r = Settle(NumberOperation('+', r, SignedValue(term)));
    return PutResult(simplifier, sum, r, "EvaluateSum", kSumLevel, [](Explanation &explanation) {
        ExplanationPlus::NumericalTermsAdded(explanation);
    });
}

Node_Object *EvaluateProduct(NodeSimplifier &simplifier, Node_Object *product)
{
    StepContext &context = *simplifier.context;
    // A zero factor decides the product before the other factors are looked at, so 0·x becomes 0
    // although x is no number. Without a zero, every factor must be a number.
    bool zero = false;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next)
        zero = zero || IsZero(factor);
    double r = 0.0;
    if (!zero) {
        // Flattening has to come before the test, since AllChildrenAreNumbers looks at direct
        // children only and a nested product would fail it.
        FlattenProduct(product, &context);
        if (!AllChildrenAreNumbers(product))
            return Done(context, product);
        r = 1.0;
        for (Node_Object *factor = product->firstChild; factor; factor = factor->next)
            r = Settle(MultiplyNumbers(r, SignedValue(factor)));
    }
    return PutResult(simplifier, product, r, "EvaluateProduct", kProductLevel,
                     [](Explanation &explanation) {
                         ExplanationMultiply::NumericalFactorsMultiplied(explanation);
                     });
}

Node_Object *EvaluateQuotient(NodeSimplifier &simplifier, Node_Object *fraction)
{
    StepContext &context = *simplifier.context;
    Node_Object *numerator = fraction->firstChild;
    Node_Object *denominator = fraction->lastChild;
    // A fraction inside a mixed number is left alone, because the mixed number as a whole is
    // handled by SimplifyMixed.
    if (IsType(fraction->parent, NodeType::Mixed) || !IsValue(numerator) || !IsValue(denominator))
        return Done(context, fraction);
    // Tested before the reciprocal is taken; otherwise the infinite or NaN result would be
    // reported by PutResult as an overflow instead of a division by zero.
    if (ValueOf(denominator) == 0.0) {
        context.Refuse(kDivisionByZero);
        return Done(context, fraction);
    }
    const double r =
        Settle(MultiplyNumbers(SignedValue(numerator), 1.0 / SignedValue(denominator)));
    // Both texts are copied now and captured by value, so the explanation does not depend on
    // operand nodes that PutResult replaces.
    const QString top = SignedText(numerator);
    const QString bottom = SignedText(denominator);
    return PutResult(simplifier, fraction, r, "EvaluateQuotient", kQuotientLevel,
                     [top, bottom](Explanation &explanation) {
                         ExplanationEvaluate::QuotientEvaluated(explanation, top, bottom);
                     });
}

// Powers and roots share one path: the signs are settled first, then a root's index is turned into
// its reciprocal and std::pow does the rest. The cube root of -8 sets negate, computes 8^(1/3) = 2
// and returns -2; (-2)^4 drops the minus and gives 16.
Node_Object *EvaluatePowerRoot(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    const bool radical = node->type == NodeType::Root;
    Node_Object *base = node->firstChild;
    Node_Object *top = node->lastChild;
    // A bracketed number as the base counts with the bracket's sign; the
    // bracket goes with the node it belongs to.
    Node_Object *number = IsParenthesis(base) ? base->firstChild : base;
    if (!IsValue(number) || !IsValue(top))
        return Done(context, node);
    double b = SignedValue(number);
    if (number != base && base->sign == '-')
        b = -b;
    double e = SignedValue(top);
    // 10^8 is evaluated, while 10^9 and 10^(-9) stay. PutResult itself builds such powers, so
    // evaluating them could only write the same power again.
    if (context.problem->RealArithmetic() && !radical && b == 10.0 && IsWholeNumber(e) &&
        std::fabs(e) >= kKeptPowerOfTen)
        return Done(context, node);
    // Refusals leave the node and its message for the end of the steps.
    auto refuse = [&context, node](int code) {
        // Unlike Done, a refusal leaves context.changed true.
        context.Refuse(code);
        node->done = true;
        context.changed = true;
        return node;
    };
    // This catches 0^0 and 0^(-2). A root of 0 passes: index 0 is refused further down, and a
    // negative index makes std::pow infinite, which PutResult reports.
    if (b == 0.0 && e <= 0.0 && !radical)
        return refuse(kZeroToNonPositivePower);
    bool negate = false;
    if (b < 0.0) {
        // std::fmod keeps the sign of its first argument, so -3 gives -1; std::fabs lets negative
        // odd exponents count as odd.
        if (IsWholeNumber(e) && std::fabs(std::fmod(e, 2.0)) == 1.0) {
            negate = true;
            b = -b;
        } else if (IsWholeNumber(e) && !radical) {
            // An even whole exponent makes the minus vanish, so the result needs no sign of its
            // own.
            b = -b;
        } else {
            // What remains are fractional exponents and roots whose index is even or not whole;
            // they have no real value for a negative base by these rules.
            return refuse(kNegativeBaseDecimalExponent);
        }
    }
    if (radical) {
        if (e == 0.0)
            return refuse(kZeroRootIndex);
        e = 1.0 / e;
    }
    // The base is never negative here. The result is not settled to 0 as in the other evaluators,
    // so 0.001^3 keeps its small value.
    double r = std::pow(b, e);
    if (negate)
        r = -r;
    const QString baseText = (b < 0.0 || negate ? QStringLiteral("-") : QString()) +
                             static_cast<Value_Object *>(number)->text;
    const QString topText = SignedText(top);
    if (radical)
        return PutResult(simplifier, node, r, "EvaluateRoot", kPowerLevel,
                         [baseText, topText](Explanation &explanation) {
                             ExplanationRoot::RootEvaluated(explanation, baseText, topText);
                         });
    return PutResult(simplifier, node, r, "EvaluatePower", kPowerLevel,
                     [baseText, topText](Explanation &explanation) {
                         ExplanationEvaluate::PowerEvaluated(explanation, baseText, topText);
                     });
}

// The text must contain an 'e' followed by an explicit sign, as QString::number writes it, because
// one character after the 'e' is dropped unconditionally. "-1.5e+12" splits into '-', "1.5", '+'
// and "12"; "1e-07" gives the bare power 10^(-7).
Node_Object *NumberFromScientific(const QString &text, Tree_Object *line)
{
    QString rest = text;
    char sign = '+';
    if (rest.startsWith(QLatin1Char('-'))) {
        sign = '-';
        rest.remove(0, 1);
    }
    const int at = rest.indexOf(QLatin1Char('e'));
    const QString mantissa = rest.left(at);
    QString exponent = rest.mid(at + 1);
    const char exponentSign = exponent.startsWith(QLatin1Char('-')) ? '-' : '+';
    exponent.remove(0, 1);
    // Leading zeros go, but the last digit stays, so "07" becomes "7" and "00" becomes "0".
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);

    auto *power = new Pow_Object(line);
    AppendChild(power, NewNumber(QStringLiteral("10"), line));
    Node_Object *exponentNumber = NewNumber(exponent, line);
    exponentNumber->sign = exponentSign;
    AppendChild(power, exponentNumber);
    power->done = true;
    Node_Object *tree = power;
    if (mantissa != QLatin1String("1")) {
        tree = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(tree, NewNumber(mantissa, line));
        AppendChild(tree, power);
        tree->done = true;
    }
    // The sign belongs to the outermost node, be it the product or the bare power; PutResult reads
    // it from there.
    tree->sign = sign;
    return tree;
}

double MultiplyNumbers(double a, double b)
{
    return NumberOperation('*', a, b);
}

bool AllChildrenAreNumbers(const Node_Object *node)
{
    // Without this, a node with no children would pass, and an empty sum would turn into 0 and an
    // empty product into 1.
    if (!node->firstChild)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsValue(child))
            return false;
    }
    return true;
}
