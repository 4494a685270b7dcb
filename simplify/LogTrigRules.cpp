// Trigonometric and logarithm rules, and the expansion pass of logarithms.
#include "simplify/LogTrigRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationLog.h"
#include "explain/texts/ExplanationMultiply.h"
#include "explain/texts/ExplanationPower.h"
#include "explain/texts/ExplanationTrigonometry.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/LeafRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The last rule stage of the logarithm machine (the stage after it finishes the machine).
constexpr int kLastLogStage = 2;
// Levels of the rules' steps.
constexpr int kLogLevel = 4;
constexpr int kTrigLevel = 4;
// The stage that evaluated a logarithm leaves its number at.
constexpr int kEvaluatedNumberStage = 2;
// One degree in radians. Only the function's value is rounded: an angle
// rounded to eight decimals in radians (30° as 0.52359877) moves the value
// in its eighth decimal, and cos 30 would read 0.86602541.
constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
// A sum argument of a logarithm whose factoring stage is running.
constexpr int kSumFactoringStage = 5;

// The signed value of a number, or of a bracketed number with both signs.
double ArgumentValue(const Node_Object *argument)
{
    const Node_Object *inside = ThroughAnyBracket(argument);
    double value = SignedValue(inside);
    if (inside != argument && argument->sign == '-')
        value = -value;
    return value;
}

// A new logarithm to a copy of log's base, of argument (in brackets).
Node_Object *NewLogOf(const Node_Object *log, Node_Object *argument)
{
    Node_Object *made = log->Clone(false);
    made->stage = 0;
    made->done = false;
    made->sign = '+';
    auto *bracket = new Par_Object(0, log->owner, false);
    AppendChild(bracket, argument);
    AppendChild(made, bracket);
    AppendChild(made, DetachedCopy(log->lastChild));
    return made;
}

// A logarithm term of a sum that holds another logarithm term of the same
// base: the sum rules combine them before anything is evaluated. A
// logarithm of another base is never joined with it and does not wait
// (log_8(2) + log_25(125) is 1/3 + 3/2).
bool HasLogSiblingOfItsBase(Node_Object *log)
{
    Node_Object *term = IsParenthesis(log->parent) ? log->parent : log;
    if (!IsPlus(term->parent))
        return false;
    for (Node_Object *other = term->parent->firstChild; other; other = other->next) {
        Node_Object *otherLog = ThroughAnyBracket(other);
        if (other != term && IsLog(otherLog) && otherLog->childCount == 2 &&
            otherLog->String() == log->String() && EqualTrees(otherLog->lastChild, log->lastChild))
            return true;
    }
    return false;
}

// The signed value of a part of a fraction written with numbers only, as
// the fraction rules write its primes: a number, a power of numbers, or a
// product of those; false for anything else.
bool NumberPartValue(const Node_Object *part, double &value)
{
    if (IsValue(part)) {
        value = SignedValue(part);
        return true;
    }
    if (IsPower(part) && part->childCount == 2 && IsValue(part->firstChild) &&
        IsValue(part->lastChild)) {
        value = std::pow(SignedValue(part->firstChild), SignedValue(part->lastChild));
        if (part->sign == '-')
            value = -value;
        return true;
    }
    if (!IsMultiply(part) || !part->firstChild)
        return false;
    value = part->sign == '-' ? -1.0 : 1.0;
    for (const Node_Object *factor = part->firstChild; factor; factor = factor->next) {
        double factorValue = 0.0;
        if (!NumberPartValue(factor, factorValue))
            return false;
        value *= factorValue;
    }
    return true;
}

// The signed value of a fraction written with numbers only (1/27, 1/3^3),
// or of a bracket around one; false for anything else.
bool QuotientValue(const Node_Object *argument, double &value)
{
    const Node_Object *inside = ThroughAnyBracket(argument);
    double numerator = 0.0;
    double denominator = 0.0;
    if (!IsDive(inside) || inside->childCount != 2 ||
        !NumberPartValue(inside->firstChild, numerator) ||
        !NumberPartValue(inside->lastChild, denominator) || denominator == 0.0)
        return false;
    value = numerator / denominator;
    if (inside->sign == '-')
        value = -value;
    if (inside != argument && argument->sign == '-')
        value = -value;
    return true;
}

// log_b(x) is a whole number k: b^k is x (log_3(27) = 3, log_3(1/27) = −3).
bool IsPowerOfBase(double x, double b, double value)
{
    const double k = std::round(value);
    if (std::fabs(value - k) > 1e-9)
        return false;
    return std::fabs(std::pow(b, k) - x) <= 1e-12 * std::max(1.0, std::fabs(x));
}

// value, the logarithm of x to base, is a fraction p/q with a small q:
// b^p = x^q holds exactly (log_4(8) = 3/2, log_8(4) = 2/3), so the value is
// no rounding; p and q receive it in lowest terms.
bool IsExactLogValue(double x, const Node_Object *base, double value, double &p, int &q)
{
    constexpr int kLargestDenominator = 12;
    const double b = IsConstantE(base) ? std::exp(1.0) : SignedValue(base);
    for (q = 1; q <= kLargestDenominator; ++q) {
        p = std::round(value * q);
        if (std::fabs(value * q - p) > 1e-9)
            continue;
        const double left = std::pow(b, p);
        const double right = std::pow(x, q);
        return std::fabs(left - right) <= 1e-9 * std::max(1.0, std::fabs(right));
    }
    return false;
}

// The exact value p/q of an evaluated logarithm in log's place: a whole
// number, or the fraction of two whole numbers with the sign of the value
// (log_8(2) is 1/3, not the 0.33333333 that a decimal would round it to).
Node_Object *ReplaceWithExactValue(Node_Object *log, StepContext &context, double p, int q)
{
    if (q == 1)
        return ReplaceWithSignedNumber(log, &context, p);
    Tree_Object *line = log->owner;
    Node_Object *fraction =
        NewFraction(new Value_Object(std::fabs(p), line), new Value_Object(q, line), line);
    fraction->sign = '+';
    ReplaceSubtree(log, fraction);
    if (p < 0.0)
        FlipSign(fraction);
    context.changed = true;
    return fraction;
}

// log_b(n) → its value, n and b numbers (or b = e); log_b(b^k) → k also
// for an argument written as a fraction, and also beside other logarithms;
// in Integer arithmetic only an exact value
void EvaluateLog(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    StepContext &context = *simplifier.context;
    Node_Object *argument = log->firstChild;
    Node_Object *inside = ThroughAnyBracket(argument);
    double x = 0.0;
    const bool number = IsValue(inside);
    const bool quotient = !number && QuotientValue(argument, x);
    // A number written with radicals (√5, 2√2, ∛4): its logarithm is
    // written only where it is exact, a power of the base with a fraction
    // exponent (log_5(√5) = 1/2, log_2(2√2) = 3/2).
    const bool radical = !number && !quotient && ContainsRoot(inside) &&
                         IsNumericTree(inside, true) &&
                         Node_Object::CountType(inside, NodeType::Log) == 0 &&
                         Node_Object::CountType(inside, NodeType::Trig) == 0;
    if (number)
        x = ArgumentValue(argument);
    if (radical) {
        x = inside->EvaluateSigned(QString(), 0.0);
        if (inside != argument && argument->sign == '-')
            x = -x;
        if (!std::isfinite(x))
            return;
    }
    if ((number || quotient || radical) && x <= 0.0) {
        context.RefuseUnlessPending(kLogOfNonPositive);
        return;
    }
    Node_Object *base = log->lastChild;
    if (!(number || quotient || radical) || !(IsValue(base) || IsConstantE(base)))
        return;
    // The domain test on the number itself, as a bracket would hide it.
    if (IsValue(base) && SignedValue(base) <= 0.0) {
        context.problem->PostMessage(kNegativeLogBase);
        log->done = true;
        return;
    }
    if (IsValue(base) && SignedValue(base) == 1.0) {
        context.problem->PostMessage(kLogBaseOne);
        log->done = true;
        return;
    }
    const double value =
        IsConstantE(base) ? std::log(x) : std::log(x) / std::log(SignedValue(base));
    // In Integer arithmetic only an exact value is written, as the whole
    // number or fraction it is (log_2(8) = 3, log_4(8) = 3/2, log_8(4) =
    // 2/3, log_8(1/4) = −2/3); log_2(5) stays as it is, a decimal being the
    // Real arithmetic's answer. A decimal rounded from 2/3 would be taken
    // for the fraction 66666667/100000000.
    double p = 0.0;
    int q = 1;
    const bool exact = IsExactLogValue(x, base, value, p, q);
    // A whole value is the answer itself, and so is an exact fraction of a
    // fraction in Integer arithmetic; any other waits for the sum rules to
    // join the logarithms beside it, unless the problem is expanding them,
    // when they stay apart for good.
    const bool whole = IsValue(base) && IsPowerOfBase(x, SignedValue(base), value);
    const bool exactOfQuotient = quotient && exact && !context.numeric;
    if (radical && !exact)
        return;
    if (!whole && !exactOfQuotient && !radical &&
        (quotient || (HasLogSiblingOfItsBase(log) && !context.problem->ExpansionStarted())))
        return;
    if (!context.numeric && !exact) {
        log->done = true;
        return;
    }
    Node_Object *before = DetachedCopy(log);
    RewriteStep step(context, log, "EvaluateLog", kLogLevel);
    Node_Object *result = context.numeric
                              ? ReplaceWithSignedNumber(log, &context, RoundToEightDecimals(value))
                              : ReplaceWithExactValue(log, context, p, q);
    // A fraction starts its own machine from the beginning.
    if (IsValue(result))
        result->stage = kEvaluatedNumberStage;
    log = result;
    changed = true;
    step.Record(result, [before](Explanation &explanation) {
        ExplanationLog::Evaluate(explanation, before);
    });
    Node_Object::DeleteSubtree(before);
}

// log_b(b^n) → n·log_b(b); anything but log_b(b) skips the next stage
void CheckLogOfBase(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    Node_Object *argument = ThroughAnyBracket(log->firstChild);
    if (EqualTrees(argument, log->lastChild))
        return;
    if (IsPower(argument) && EqualTrees(argument->firstChild, log->lastChild)) {
        LogPowerRule(simplifier, log, changed);
        if (changed)
            log->restart = true;
        return;
    }
    ++log->stage;
}

// log_b(b) → 1, whatever b is
void LogOfBase(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    StepContext &context = *simplifier.context;
    RewriteStep step(context, log, "LogOfBase", kLogLevel);
    log = ReplaceWithNumber(log, &context, 1.0);
    changed = true;
    step.Record(log, [](Explanation &explanation) { ExplanationLog::LogOfBase(explanation); });
}

// One of the expansion rules for the argument's type, or the machine for a number.
void ExpandLog(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    changed = false;
    Node_Object *argument = ThroughAnyBracket(log->firstChild);
    switch (argument->type) {
    case NodeType::Value:
        log = SimplifyLog(simplifier, log);
        changed = simplifier.context->changed;
        break;
    case NodeType::Multiply:
        LogProductRule(simplifier, log, changed);
        break;
    case NodeType::Dive:
        // log_3(1/27) is −3 at once: a power of the base needs no splitting.
        EvaluateLog(simplifier, log, changed);
        if (!changed)
            LogQuotientRule(simplifier, log, changed);
        break;
    case NodeType::Root:
        LogOfRoot(simplifier, log, changed);
        break;
    case NodeType::Power:
        LogPowerRule(simplifier, log, changed);
        break;
    default:
        break;
    }
}

// The trigonometric function's value, in the angle unit; NaN outside its domain.
double TrigValue(const Trig_Object *trig, double x, bool degrees)
{
    if (trig->inverse) {
        double angle = std::nan("");
        if (trig->name == QLatin1String("sin"))
            angle = std::asin(x);
        else if (trig->name == QLatin1String("cos"))
            angle = std::acos(x);
        else if (trig->name == QLatin1String("tan"))
            angle = std::atan(x);
        return degrees ? angle * kDegreesPerRadian : angle;
    }
    if (degrees)
        x *= kRadiansPerDegree;
    if (trig->name == QLatin1String("sin"))
        return std::sin(x);
    if (trig->name == QLatin1String("cos"))
        return std::cos(x);
    if (trig->name == QLatin1String("tan"))
        return std::tan(x);
    return std::nan("");
}

} // namespace

double RoundToEightDecimals(double x)
{
    if (x > -9e-07 && x < 9e-07)
        return 0.0;
    double t = x * 1e9;
    t += x >= 0.0 ? 5.0 : -5.0;
    t /= 10.0;
    return std::trunc(t) / 1e8;
}

bool IsConstantE(const Node_Object *node)
{
    if (!IsLiteral(node))
        return false;
    const auto *literal = static_cast<const Literal_Object *>(node);
    return literal->constant && literal->text == QLatin1String("e");
}

bool IsConstantPi(const Node_Object *node)
{
    if (!IsLiteral(node))
        return false;
    const auto *literal = static_cast<const Literal_Object *>(node);
    return literal->constant && literal->text == QLatin1String("p");
}

Node_Object *SimplifyLog(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    bool finished = false;
    if (node->stage > kLastLogStage + 1)
        node->stage = 0;
    while (node && !context.changed && !node->done && node->stage <= kLastLogStage + 1 &&
           node->type == NodeType::Log) {
        bool changed = false;
        switch (node->stage) {
        case 0: // log_b(n) → its value, n and b numbers
            EvaluateLog(simplifier, node, changed);
            break;
        case 1: // log_b(b^n) → n·log_b(b); stage 2 only for log_b(b)
            CheckLogOfBase(simplifier, node, changed);
            break;
        case 2: // log_b(b) → 1
            LogOfBase(simplifier, node, changed);
            break;
        default: // finished
            finished = true;
            break;
        }
        ++node->stage;
        if (finished)
            break;
    }
    if (node->restart) {
        node->stage = 0;
        node->restart = false;
    }
    if (finished)
        node->done = true;
    // A logarithm left as it is (log_3(6) in Integer arithmetic) has ended
    // its machine as surely as one that ran every stage: when a rule later
    // gives it a new argument and clears its done flag (2·log_3(6) →
    // log_3(6^2)), it starts again from the evaluation.
    if (node && node->type == NodeType::Log && node->done)
        node->stage = kLastLogStage + 2;
    return node;
}

Node_Object *EvaluateTrigFunction(NodeSimplifier &simplifier, Node_Object *node)
{
    StepContext &context = *simplifier.context;
    context.changed = false;
    Node_Object *argument = node->firstChild;
    if (!argument || !IsValue(ThroughAnyBracket(argument))) {
        node->done = true;
        return node;
    }
    const bool degrees = context.problem->AngleUnit() == kAngleDegrees;
    const double x = RoundToEightDecimals(ArgumentValue(argument));
    const double value = TrigValue(static_cast<Trig_Object *>(node), x, degrees);
    if (!std::isfinite(value)) {
        node->done = true;
        return node;
    }
    RewriteStep step(context, node, "EvaluateTrigFunction", kTrigLevel);
    Tree_Object *line = node->owner;
    Node_Object *number = NewSignedValue(line, RoundToEightDecimals(value));
    Node_Object *result = number;
    if (number->sign == '-') {
        result = new Par_Object(0, line, false);
        AppendChild(result, number);
    }
    step.Replace(node, result,
                 [](Explanation &explanation) { ExplanationTrigonometry::Evaluated(explanation); });
    return result;
}

namespace {

// b^(log_b(x) + c) → b^(log_b(x))·b^c, c numbers: the power of the
// logarithm's base is then taken to x, and b^c worked out, as factors of
// their own (3^(log_3(30) − 1) = 30·3^(−1), 2^(log_2(12) + 1) = 12·2).
void SplitExponentOverLogBase(NodeSimplifier &simplifier, Node_Object *&power, bool &changed)
{
    StepContext &context = *simplifier.context;
    Node_Object *exponent = power->lastChild;
    Node_Object *sum = ThroughAnyBracket(exponent);
    if (!IsPlus(sum) || sum->sign != '+' || (sum != exponent && exponent->sign != '+'))
        return;
    Node_Object *base = ThroughAnyBracket(power->firstChild);
    Node_Object *logTerm = nullptr;
    for (Node_Object *term = sum->firstChild; term; term = term->next) {
        if (!logTerm && IsLog(term) && term->sign == '+' && EqualTrees(term->lastChild, base))
            logTerm = term;
        else if (!IsNumericTree(term, false) || Node_Object::CountType(term, NodeType::Log) > 0)
            return;
    }
    if (!logTerm || sum->childCount < 2)
        return;
    Tree_Object *line = power->owner;
    RewriteStep step(context, power, "PowerOfLogBaseSplitExponent", 2);
    Node_Object *log = Unlinked(logTerm);
    // What is left of the exponent: its one number, or the sum of the rest.
    Node_Object *restExponent = Unlinked(sum->childCount == 1 ? sum->firstChild : sum);
    if (IsPlus(restExponent))
        restExponent = InBracket(restExponent);
    Node_Object *first = NewPower(DetachedCopy(power->firstChild), log, line);
    Node_Object *second = NewPower(DetachedCopy(power->firstChild), restExponent, line);
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, first);
    AppendChild(product, second);
    Node_Object::SetOwnerRecursive(line, product);
    product->sign = power->sign;
    step.Replace(power, product, [](Explanation &explanation) {
        ExplanationPower::ExponentSumToProduct(explanation);
    });
    ClearDoneFlags(product);
    power = product;
    changed = true;
}

} // namespace

void PowerOfLogBase(NodeSimplifier &simplifier, Node_Object *&power, bool &changed)
{
    StepContext &context = *simplifier.context;
    if (!IsPower(power))
        return;
    SplitExponentOverLogBase(simplifier, power, changed);
    if (changed)
        return;
    Node_Object *log = ThroughAnyBracket(power->lastChild);
    if (!IsLog(log))
        return;
    Node_Object *base = ThroughAnyBracket(power->firstChild);
    Node_Object *logBase = log->lastChild;
    // (2·3)^(log_6(x)): the base is evaluated first, as a step of its own.
    if (IsMultiply(base)) {
        Node_Object *copy = DetachedCopy(base);
        Tree_Object scratch(0, 0, nullptr, nullptr, copy);
        const bool saved = context.SuspendExplain();
        const bool wasChanged = context.changed;
        bool evaluated = false;
        NodeSimplifier quiet(&context);
        EvaluateNumbersRecursive(quiet, scratch.root, evaluated);
        context.changed = wasChanged;
        context.ResumeExplain(saved);
        copy = scratch.root;
        scratch.root = nullptr;
        if (evaluated && EqualTrees(copy, logBase)) {
            RewriteStep step(context, base, "PowerOfLogBaseEvaluated", 2);
            copy->done = true;
            step.Replace(base, copy, [](Explanation &explanation) {
                ExplanationMultiply::NumericalFactorsMultiplied(explanation);
            });
            Node_Object::SetOwnerRecursive(power->owner, copy);
            --power->stage;
            changed = true;
            return;
        }
        Node_Object::DeleteSubtree(copy);
    }
    if (!EqualTrees(base, logBase))
        return;
    // b^(log_b(x)) → x
    Node_Object *argument = log->firstChild;
    Node_Object *result = argument;
    if (IsParenthesis(argument) && argument->sign == '+' && argument->firstChild)
        result = argument->firstChild;
    const char sign = result->sign;
    RewriteStep step(context, power, "PowerOfLogBase", 0);
    Node_Object *baseCopy = DetachedCopy(base);
    step.Replace(power, result, [baseCopy](Explanation &explanation) {
        ExplanationLog::PowerOfBase(explanation, baseCopy);
    });
    Node_Object::DeleteSubtree(baseCopy);
    // The power's own minus stays in front of the result.
    result->sign = (sign == '-') != (result->sign == '-') ? '-' : '+';
    ClearDoneFlags(result);
    power = result;
    changed = true;
}

void LogProductRule(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    Node_Object *product = ThroughAnyBracket(log->firstChild);
    if (!IsMultiply(product))
        return;
    RewriteStep step(*simplifier.context, log, "LogProductRule", kLogLevel);
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, log->owner);
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next)
        AppendChild(sum, NewLogOf(log, DetachedCopy(factor)));
    // A minus on the product goes to its first factor's logarithm argument.
    if (product->sign == '-' && sum->firstChild)
        FlipSign(sum->firstChild->firstChild->firstChild);
    step.Replace(log, sum,
                 [](Explanation &explanation) { ExplanationLog::ProductRule(explanation); });
    log = sum;
    changed = true;
}

void LogQuotientRule(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    Node_Object *fraction = ThroughAnyBracket(log->firstChild);
    if (!IsDive(fraction))
        return;
    RewriteStep step(*simplifier.context, log, "LogQuotientRule", kLogLevel);
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, log->owner);
    Node_Object *numerator = DetachedCopy(fraction->firstChild);
    if (fraction->sign == '-')
        FlipSign(numerator);
    AppendChild(sum, NewLogOf(log, numerator));
    Node_Object *second = NewLogOf(log, DetachedCopy(fraction->lastChild));
    second->sign = '-';
    AppendChild(sum, second);
    step.Replace(log, sum,
                 [](Explanation &explanation) { ExplanationLog::QuotientRule(explanation); });
    log = sum;
    changed = true;
}

void LogPowerRule(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    Node_Object *power = ThroughAnyBracket(log->firstChild);
    if (!IsPower(power))
        return;
    RewriteStep step(*simplifier.context, log, "LogPowerRule", kLogLevel);
    Tree_Object *line = log->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    Node_Object *exponent = DetachedCopy(power->lastChild);
    if (IsOperator(exponent)) {
        auto *bracket = new Par_Object(0, line, false);
        exponent = AppendChild(bracket, exponent);
    }
    AppendChild(product, exponent);
    AppendChild(product, NewLogOf(log, DetachedCopy(ThroughAnyBracket(power->firstChild))));
    if (power->sign == '-')
        FlipSign(product->lastChild->firstChild->firstChild);
    step.Replace(log, product,
                 [](Explanation &explanation) { ExplanationLog::PowerRule(explanation); });
    log = product;
    changed = true;
}

void LogOfRoot(NodeSimplifier &simplifier, Node_Object *&log, bool &changed)
{
    Node_Object *radical = ThroughAnyBracket(log->firstChild);
    if (!IsType(radical, NodeType::Root))
        return;
    RewriteStep step(*simplifier.context, log, "LogOfRoot", kLogLevel);
    Tree_Object *line = log->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    auto *share = new Dive_Object(line);
    AppendChild(share, new Value_Object(1.0, line));
    AppendChild(share, DetachedCopy(radical->lastChild));
    AppendChild(product, share);
    AppendChild(product, NewLogOf(log, DetachedCopy(radical->firstChild)));
    step.Replace(log, product,
                 [](Explanation &explanation) { ExplanationLog::PowerRule(explanation); });
    log = product;
    changed = true;
}

void ExpansionPass(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    if (!node)
        return;
    changed = false;
    switch (node->type) {
    case NodeType::Multiply:
        RemoveProductParentheses(simplifier, node, changed);
        break;
    case NodeType::Parenthesis:
        if (!IsLog(node->parent)) {
            node = SimplifyParenthesis(simplifier, node);
            changed = simplifier.context->changed;
        }
        break;
    default:
        break;
    }
    if (!changed && IsLog(node)) {
        Node_Object *argument = ThroughAnyBracket(node->firstChild);
        const bool factoring = IsPlus(argument) && argument->stage == kSumFactoringStage &&
                               argument->mark != NodeMark::NoFactoringLeft;
        if (!factoring) {
            simplifier.SimplifyNode(argument, false);
            changed = simplifier.context->changed;
        }
        if (!changed)
            ExpandLog(simplifier, node, changed);
    }
    if (!changed) {
        for (Node_Object *child = node->firstChild; child;) {
            bool one = false;
            ExpansionPass(simplifier, child, one);
            changed = changed || one;
            child = child ? child->next : nullptr;
        }
    }
    if (!changed)
        EvaluateNumbersOneLevel(simplifier, node, changed);
}
