// Conversions of the notation of a number: a fraction of two numbers as a decimal, a decimal as a
// fraction.
#include "simplify/Conversions.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <QString>

#include <cmath>

RuleOutcome ConvertFractionToDecimal(Node_Object *&node)
{
    if (!node || node->type != NodeType::Dive || !IsValue(node->firstChild) ||
        !IsValue(node->lastChild))
        return RuleOutcome::Stop(kNotANumericalFraction);
    const double numerator = node->firstChild->EvaluateSigned(QString(), 0.0);
    const double denominator = node->lastChild->EvaluateSigned(QString(), 0.0);
    if (denominator == 0.0)
        return RuleOutcome::Stop(kDivisionByZero);
    double result = numerator * (1.0 / denominator);
    if (std::fabs(result) < 1e-06)
        result = 0.0;
    if (node->sign == '-')
        result = -result;
    // A value that needs an exponent has no plain decimal form.
    if (!std::isfinite(result) || QString::number(result, 'g', 9).contains(QLatin1Char('e')))
        return RuleOutcome::Stop(kNumericOverflow);
    auto *number = new Value_Object(result, node->owner);
    Node_Object::ReplaceBy(node, number, true);
    number->sign = result < 0 ? '-' : '+';
    node = number;
    return RuleOutcome::Went(true);
}

RuleOutcome ConvertDecimalToFraction(Node_Object *&node, StepContext *context)
{
    if (!IsValue(node))
        return RuleOutcome::Stop(kNotADecimalNumber);
    QString numerator;
    QString denominator;
    if (!DecimalFractionTexts(static_cast<Value_Object *>(node)->text, numerator, denominator))
        return RuleOutcome::Stop(kNotADecimalNumber);
    if (denominator == QLatin1String("1")) {
        // "5." has no decimal places: nothing to write as a fraction.
        return RuleOutcome::Stop(kTransformationNoEffect);
    }
    node = DecimalToFraction(node, context, numerator, denominator);
    return RuleOutcome::Went(true);
}
