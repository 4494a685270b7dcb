// The conversions of notation the user picks for the selected part of the last line: numbers,
// fractions, radicals, logarithms, intervals.
#include "solve/NotationConversions.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationConvert.h"
#include "explain/texts/ExplanationLog.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalNotation.h"
#include "simplify/LeafRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/PowerRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/Manipulations.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"

#include <cmath>

namespace {

// Rewrites one selected subtree from one notation into another, chosen by a code. ApplyConversion
// is the entry: it tidies the target, hands it to one conversion and then runs a quiet clean-up on
// the node that results. A conversion typically tests the form it needs, posts a refusal when that
// form is absent, and otherwise builds the new subtree itself or leaves the work to a simplifier
// rule. The target pointer and the changed flag travel by reference along this path, so a caller
// must go on with target as it stands afterwards, not with a copy taken before.
constexpr int kConversionLevel = 5;
// At this visibility level ApplyConversion leaves out RemoveTrivialities.
constexpr int kAllVisible = 4;

// The null result doubles as the type test: the decimal and scientific conversions refuse when
// they get it.
Value_Object *AsValue(Node_Object *node)
{
    return IsValue(node) ? static_cast<Value_Object *>(node) : nullptr;
}

// Builds the number from its digits rather than from a double, so the written form, such as
// 0.00045, is what the node holds.
Node_Object *NewNumber(const QString &text, Tree_Object *line)
{
    auto *number = new Value_Object(text, line);
    number->UpdateValue();
    return number;
}

// The magnitude of a number node as a whole number; false for any other node.
bool WholeValue(const Node_Object *node, double &value)
{
    if (!IsValue(node))
        return false;
    // The value is a magnitude; a minus is kept in node->sign, so callers must count signs
    // themselves.
    value = static_cast<const Value_Object *>(node)->value;
    // The bound stays below 2^53 (about 9.007e15), up to which a double holds each whole number
    // exactly, so the floor and fmod in ConvertImproperToMixed lose no units.
    return std::isfinite(value) && value >= 0 && value == std::floor(value) && value < 9e15;
}

} // namespace

// The order of the factors counts: 4.5·10^3 passes, 10^3·4.5 does not. The size of the first
// factor is not tested, so 45·10^2 passes as well.
bool IsScientificProduct(const Node_Object *node)
{
    if (!IsMultiply(node) || node->childCount != 2 || !IsNumericTree(node, false) ||
        !IsValue(node->firstChild))
        return false;
    const Node_Object *second = node->lastChild;
    if (IsValue(second))
        return ValueOf(second) == 10.0 && second->sign == '+';
    // The exponent's sign is left open because ValueOf is compared apart from it; 10^-4 passes and
    // ConvertToStandard reads the minus from the node.
    return IsPower(second) && IsValue(second->firstChild) && ValueOf(second->firstChild) == 10.0 &&
           second->firstChild->sign == '+' && IsValue(second->lastChild) &&
           ValueOf(second->lastChild) != 0.0;
}

void ConvertDecimalToFractionByHand(StepContext &context, Node_Object *&target, bool &changed)
{
    Value_Object *number = AsValue(target);
    // The test looks at the text, not the value, so a number written 2.0 counts as a decimal.
    if (!number || !number->text.contains(QLatin1Char('.')))
        return (void)RefuseManipulation(context, kNotADecimalNumber);
    target = DecimalsToFractions(&context, target, changed);
    ReportUnchanged(context, changed);
}

void ConvertFractionToDecimalByHand(StepContext &context, Node_Object *&target, bool &changed)
{
    // Equal first and last children mean that the fraction lacks one of its two parts. Parts that
    // are fractions themselves are refused, so only a single quotient of two numbers reaches
    // EvaluateQuotient.
    if (!IsDive(target) || target->firstChild == target->lastChild ||
        !IsNumber(target->firstChild) || !IsNumber(target->lastChild) ||
        IsDive(target->firstChild) || IsDive(target->lastChild))
        return (void)RefuseManipulation(context, kNotANumericalFraction);
    // The rule reports through the shared context.changed. Clearing it first makes the flag speak
    // for this quotient alone; the earlier value is put back below and the outcome leaves only
    // through changed.
    const bool saved = context.changed;
    context.changed = false;
    NodeSimplifier simplifier(&context);
    target = EvaluateQuotient(simplifier, target);
    changed = context.changed;
    context.changed = saved;
    ReportUnchanged(context, changed);
}

void ConvertImproperToMixed(StepContext &context, Node_Object *&target, bool &changed)
{
    // Only whole numbers make a mixed number: 7.5/2 is no 3 1/2.
    double numerator = 0;
    double denominator = 0;
    // The comparison is strict, so 4/4 is refused while 7/2 goes on. The test for a positive
    // denominator also guards the division and fmod below.
    if (!IsDive(target) || target->firstChild == target->lastChild ||
        !WholeValue(target->firstChild, numerator) || !WholeValue(target->lastChild, denominator) ||
        denominator <= 0 || !(denominator < numerator))
        return (void)RefuseManipulation(context, kNotAnImproperFraction);
    Tree_Object *line = target->owner;
    // For 17/5 the whole part is 3 and the remainder 2, which gives 3 2/5. Both come from
    // magnitudes, hence the separate count of minus signs.
    const double whole = std::floor(numerator / denominator);
    const double remainder = std::fmod(numerator, denominator);
    // A minus on a part belongs to the whole mixed number.
    int negatives = (target->sign == '-') + (target->firstChild->sign == '-') +
                    (target->lastChild->sign == '-');
    auto *mixed = new Mixed_Object(line, false);
    AppendChild(mixed, new Value_Object(whole, line));
    AppendChild(mixed, NewFraction(new Value_Object(remainder, line),
                                   new Value_Object(denominator, line), line));
    RewriteStep step(context, target, "ImproperToMixed", kConversionLevel);
    step.Replace(target, mixed,
                 [](Explanation &text) { ExplanationConvert::ImproperToMixed(text); });
    // Minus signs cancel in pairs: (-7)/2 counts one and becomes -3 1/2, (-7)/(-2) counts two and
    // becomes 3 1/2.
    mixed->sign = negatives % 2 ? '-' : '+';
    mixed->done = true;
    target = mixed;
    changed = true;
}

void ConvertMixedToImproper(StepContext &context, Node_Object *&target, bool &changed)
{
    if (!target || target->type != NodeType::Mixed)
        return (void)RefuseManipulation(context, kNotAMixedNumber);
    NodeSimplifier simplifier(&context);
    const bool saved = context.changed;
    context.changed = false;
    target = SimplifyMixed(simplifier, target);
    changed = context.changed;
    // Here a change is merged into the shared flag, while a change noted before the call is kept.
    // The flag must be cleared before SimplifyMixed, or an older change would pass for this one.
    context.changed = saved || changed;
    if (changed)
        context.RunUntilStableQuiet(target, StepPurpose::Simplify);
    ReportUnchanged(context, changed);
}

void ConvertToScientific(StepContext &context, Node_Object *&target, bool &changed)
{
    Value_Object *number = AsValue(target);
    if (!number)
        return (void)RefuseManipulation(context, kNotIntegerOrDecimal);
    QString s = number->text;
    const int point = s.indexOf(QLatin1Char('.'));
    // One digit before the point is scientific already; a number written
    // with an exponent, or 0, has no other form here.
    if ((point == 1 && s.at(0) != QLatin1Char('0')) ||
        s.contains(QLatin1Char('e'), Qt::CaseInsensitive) || number->value == 0.0)
        return (void)ReportUnchanged(context, false);
    int exponent = 0;
    if (point >= 0) {
        // Dropping the point multiplies the number by a power of ten; the exponent makes up for it
        // with minus the count of decimals. 0.00045 has length 7 and its point at 1, so this gives
        // -5.
        exponent = point - s.length() + 1;
        s.remove(point, 1);
    }
    // Leading zeros can go without touching the exponent, which is counted from the right end of
    // the digits.
    while (s.startsWith(QLatin1Char('0')))
        s.remove(0, 1);
    // The insertion after the first digit needs at least one digit left.
    if (s.isEmpty())
        return (void)ReportUnchanged(context, false);
    // Putting the point behind the first digit divides by ten once for each further digit. 45 with
    // exponent -5 ends at -4; 4500 with exponent 0 ends at 3.
    exponent += s.length() - 1;
    s.insert(1, QLatin1Char('.'));
    // Zeros may be stripped only now: the exponent has already counted them, and the inserted
    // point stops the loop. 4.500 becomes 4.5, and 5.000 becomes "5.", whose point goes next.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    Tree_Object *line = target->owner;
    auto *mantissa = new Value_Object(s, line);
    mantissa->UpdateValue();
    auto *power = new Pow_Object(line);
    AppendChild(power, new Value_Object(10.0, line));
    AppendChild(power, NewSignedValue(line, exponent));
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, mantissa);
    AppendChild(product, power);
    RewriteStep step(context, target, "ToScientific", kConversionLevel);
    step.Replace(target, product,
                 [](Explanation &text) { ExplanationConvert::ToScientific(text); });
    product->done = true;
    target = product;
    changed = true;
}

void ConvertToStandard(StepContext &context, Node_Object *&target, bool &changed)
{
    if (!IsScientificProduct(target))
        return (void)RefuseManipulation(context, kNotScientificNotation);
    const Node_Object *ten = target->lastChild;
    // The default serves a plain factor 10, which IsScientificProduct accepts beside a power.
    int e = 1;
    if (IsPower(ten)) {
        e = static_cast<int>(ValueOf(ten->lastChild));
        if (ten->lastChild->sign == '-')
            e = -e;
    }
    changed = true;
    if (e > 0) {
        // 4.5·10^3 → 4500, evaluated out of sight as one step.
        RewriteStep step(context, target, "ToStandard", kConversionLevel);
        // Numeric mode is on only for this evaluation. Afterwards it is set from the problem's own
        // arithmetic setting, not from a saved copy.
        context.numeric = true;
        Resimplify(&context, target, StepPurpose::Simplify, true);
        context.numeric = context.problem->RealArithmetic();
        step.Record(target, [](Explanation &text) { ExplanationConvert::ToStandard(text); });
        return;
    }
    // For a negative exponent the point is moved left within the text, which keeps the digits as
    // written instead of dividing.
    QString s = static_cast<Value_Object *>(target->firstChild)->text;
    int p = s.indexOf(QLatin1Char('.'));
    // A whole number has its point behind the last digit, so 45 starts with p = 2.
    if (p < 0)
        p = s.length();
    else
        s.remove(p, 1);
    const int n = -e;
    // With too few digits before the point, zeros fill up to one leading 0. For 4.5·10^-4 the
    // digits are 45, p = 1 and n = 4: four zeros give 000045, then 0.00045. With p equal to n,
    // 45·10^-2 gets one zero and becomes 0.45.
    if (p <= n) {
        s.prepend(QString(n - p + 1, QLatin1Char('0')));
        s.insert(1, QLatin1Char('.'));
    } else {
        // Enough digits stand before the point: 450·10^-2 has p = 3 and n = 2, so the point goes
        // in at 1 and gives 4.50.
        s.insert(p - n, QLatin1Char('.'));
    }
    Node_Object *number = NewNumber(s, target->owner);
    // Signs of the product and its first factor combine; the ten is known to be positive. They
    // must be read before Replace puts the new number in the product's place.
    const char sign = target->firstChild->sign == target->sign ? '+' : '-';
    RewriteStep step(context, target, "ToStandard", kConversionLevel);
    step.Replace(target, number, [](Explanation &text) { ExplanationConvert::ToStandard(text); });
    number->sign = sign;
    target = number;
}

// Takes for granted that target is a root, radicand first and index last; ApplyConversion tests
// this before the call. A cube root of x becomes x^(1/3).
void ConvertRadicalToPower(StepContext &context, Node_Object *&target, bool &changed)
{
    Tree_Object *line = target->owner;
    RewriteStep step(context, target, "RadicalToPower", kConversionLevel);
    Node_Object *radicand = target->firstChild;
    Node_Object *index = target->lastChild;
    // The signs are noted before the parts are detached and written back after, so that -8 under a
    // cube root is still -8 as the base of the power.
    const char radicandSign = radicand->sign;
    const char indexSign = index->sign;
    Unlinked(radicand);
    Unlinked(index);
    radicand->sign = radicandSign;
    index->sign = indexSign;
    auto *power = new Pow_Object(line);
    AppendChild(power, radicand);
    AppendChild(power, NewFraction(new Value_Object(1.0, line), index, line));
    step.Replace(target, power, [](Explanation &text) { ExplanationRoot::RadicalToPower(text); });
    target = power;
    changed = true;
}

void ConvertPowerToRadical(StepContext &context, Node_Object *&target, bool &changed)
{
    if (!IsPower(target) || !IsDive(target->lastChild) ||
        target->lastChild->firstChild == target->lastChild->lastChild)
        return (void)RefuseManipulation(context, kNoFractionalExponent);
    // Only the sign in front of the whole fraction is tested; signs on its numerator and
    // denominator move along with those parts.
    if (target->lastChild->sign != '+')
        return (void)RefuseManipulation(context, kNegativeExponentToRadical);
    Tree_Object *line = target->owner;
    RewriteStep step(context, target, "PowerToRadical", kConversionLevel);
    Node_Object *base = target->firstChild;
    Node_Object *exponent = target->lastChild;
    Node_Object *m = exponent->firstChild;
    Node_Object *n = exponent->lastChild;
    const char baseSign = base->sign;
    const char mSign = m->sign;
    const char nSign = n->sign;
    Unlinked(base);
    Unlinked(m);
    Unlinked(n);
    base->sign = baseSign;
    m->sign = mSign;
    n->sign = nSign;
    // The numerator stays as a power under the radical and the denominator becomes the index:
    // x^(2/3) turns into the cube root of x^2.
    auto *power = new Pow_Object(line);
    AppendChild(power, base);
    AppendChild(power, m);
    auto *radical = new Root_Object(line, false);
    AppendChild(radical, power);
    AppendChild(radical, n);
    // The index is hidden only for a plain 2, the usual square root; a letter, a -2 or a 3 is
    // shown.
    radical->indexVisible = !(IsValue(n) && ValueOf(n) == 2.0 && n->sign == '+');
    step.Replace(target, radical, [](Explanation &text) { ExplanationRoot::PowerToRadical(text); });
    target = radical;
    changed = true;
    // A^1 under the radical is A; neither counts as a change of its own.
    const bool explain = context.SuspendExplain();
    NodeSimplifier simplifier(&context);
    bool ignored = false;
    Node_Object *radicand = target->firstChild;
    // The inner power goes first, so that the check of the whole radical sees the radicand already
    // reduced.
    PowerSpecialCases(simplifier, radicand, ignored);
    PowerSpecialCases(simplifier, target, ignored);
    context.ResumeExplain(explain);
}

void ConvertToExponential(StepContext &context, Node_Object *&target, bool &changed)
{
    if (!target || target->Category() != NodeCategory::Relation || !IsLogEquation(target, true))
        return (void)RefuseManipulation(context, kNotALogEquation);
    {
        // The scope gives the problem back the chosen variable it read: the
        // rewrite chooses none.
        SolveScope scope(&context);
        LogToExponentialForm(scope, target, QStringLiteral(" "), changed);
    }
    ReportUnchanged(context, changed);
}

void ConvertToLog(StepContext &context, Node_Object *&target, bool &changed)
{
    if (!target || target->type != NodeType::Equal || target->firstChild == target->lastChild)
        return (void)RefuseManipulation(context, kNotAnExponentialEquation);
    Tree_Object *line = target->owner;
    RewriteStep step(context, target, "ToLog", kConversionLevel);
    // The rewrite below needs a power on the right. If only the left side is one, the sides are
    // swapped; if neither is, the right side R becomes R^1, so x = 5 is read as x = 5^1 and ends
    // as 1 = log_5(x). When both are powers, the right one is taken apart.
    if (!IsPower(target->lastChild)) {
        if (IsPower(target->firstChild)) {
            SwapSides(target);
        } else {
            Node_Object *right = target->lastChild;
            auto *power = new Pow_Object(line);
            // The minus of the right side stays with the base, and the new power around it is
            // positive, so the side keeps its value.
            const char sign = right->sign;
            MoveUnder(right, power);
            right->sign = sign;
            power->sign = '+';
            AppendChild(power, right);
            AppendChild(power, NewSignedValue(line, 1.0));
        }
    }
    // L = B^C → C = log_B(L)
    Node_Object *left = Unlinked(target->firstChild);
    Node_Object *power = target->lastChild;
    Node_Object *base = Unlinked(power->firstChild);
    Node_Object *exponent = Unlinked(power->lastChild);
    auto *log = new Log_Object(line);
    // The argument is the log's first child and the base its second. An argument already in
    // parentheses is not wrapped again. 8 = 2^3 ends as 3 = log_2(8).
    AppendChild(log, IsParenthesis(left) ? left : InBracket(left));
    AppendChild(log, base);
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(equation, exponent);
    AppendChild(equation, log);
    step.Replace(target, equation,
                 [](Explanation &text) { ExplanationLog::ExponentialEquation(text); });
    target = equation;
    changed = true;
}

bool ApplyConversion(StepContext &context, Node_Object *&target, int code)
{
    if (!target)
        return false;
    // An interval is spared this first tidying, so IsIntervalNotation below tests the tree as it
    // was selected.
    if (code != kToInequality)
        target = TidyNode(target, false);
    bool changed = false;
    switch (code) {
    case kDeciToFrac:
        ConvertDecimalToFractionByHand(context, target, changed);
        break;
    case kFracToDeci:
        ConvertFractionToDecimalByHand(context, target, changed);
        break;
    case kImproperToMixed:
        ConvertImproperToMixed(context, target, changed);
        break;
    case kMixedToImproper:
        ConvertMixedToImproper(context, target, changed);
        break;
    case kToScientific:
        ConvertToScientific(context, target, changed);
        break;
    case kToStandard:
        ConvertToStandard(context, target, changed);
        break;
    case kRadicalToPower:
        // The type is tested here because ConvertRadicalToPower has no test of its own.
        if (target->type == NodeType::Root)
            ConvertRadicalToPower(context, target, changed);
        else
            RefuseManipulation(context, kNoRadicalSelected);
        break;
    case kPowerToRadical:
        ConvertPowerToRadical(context, target, changed);
        break;
    case kToExponential:
        ConvertToExponential(context, target, changed);
        break;
    case kToLog:
        ConvertToLog(context, target, changed);
        break;
    case kToInterval:
        if (!ContainsInequality(target)) {
            RefuseManipulation(context, kNotAnInequality);
        } else {
            // The conversion's message waits for the simplifier below,
            // which reports it as the command ends.
            const RuleOutcome written = ToIntervalNotation(context, target);
            context.Refuse(written);
            changed = written.changed;
            if (!changed)
                ReportUnchanged(context, false);
        }
        break;
    case kToInequality:
        if (!IsIntervalNotation(target)) {
            RefuseManipulation(context, kNotIntervalNotation);
        } else {
            const RuleOutcome written = ToInequalityNotation(context, target);
            context.Refuse(written);
            changed = written.changed;
            if (!changed)
                ReportUnchanged(context, false);
        }
        break;
    default:
        // An unknown code ends here without the clean-up below, though the first tidying has
        // already run.
        return false;
    }
    if (!target)
        return changed;
    NodeSimplifier simplifier(&context);
    // A refused conversion also comes through here, since the cases break instead of returning.
    // tidyPass is raised just around RemoveTrivialities and must be lowered again before later
    // work.
    if (code != kImproperToMixed && code != kToInterval) {
        context.tidyPass = true;
        if (context.problem->VisibilityLevel() != kAllVisible)
            RemoveTrivialities(simplifier, target);
        context.tidyPass = false;
    }
    if (code != kToInterval) {
        NormalizeTree(&context, target);
        target = TidyNode(target, false);
    }
    // The result speaks for the conversion alone; what the clean-up alters is not added to it.
    return changed;
}
