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

namespace {

void Post(StepContext *context, int code)
{
    if (context && context->problem)
        context->problem->ReportMessage(code);
}

} // namespace

void ConvertFractionToDecimal(Node_Object *&node, StepContext *context, bool &changed)
{
    if (!node || node->type != NodeType::Dive || !IsValue(node->firstChild) ||
        !IsValue(node->lastChild)) {
        Post(context, kNotANumericalFraction);
        return;
    }
    const double numerator = node->firstChild->EvaluateSigned(QString(), 0.0);
    const double denominator = node->lastChild->EvaluateSigned(QString(), 0.0);
    if (denominator == 0.0) {
        Post(context, kDivisionByZero);
        return;
    }
    double result = numerator * (1.0 / denominator);
    if (std::fabs(result) < 1e-06)
        result = 0.0;
    if (node->sign == '-')
        result = -result;
    // A value that needs an exponent has no plain decimal form.
    if (!std::isfinite(result) || QString::number(result, 'g', 9).contains(QLatin1Char('e'))) {
        Post(context, kNumericOverflow);
        return;
    }
    auto *number = new Value_Object(result, node->owner);
    Node_Object::ReplaceBy(node, number, true);
    number->sign = result < 0 ? '-' : '+';
    node = number;
    changed = true;
}

void ConvertDecimalToFraction(Node_Object *&node, StepContext *context, bool &changed)
{
    if (!IsValue(node)) {
        Post(context, kNotADecimalNumber);
        return;
    }
    QString numerator;
    QString denominator;
    if (!DecimalFractionTexts(static_cast<Value_Object *>(node)->text, numerator, denominator)) {
        Post(context, kNotADecimalNumber);
        return;
    }
    if (denominator == QLatin1String("1")) {
        // "5." has no decimal places: nothing to write as a fraction.
        Post(context, kTransformationNoEffect);
        return;
    }
    node = DecimalToFraction(node, context, numerator, denominator);
    changed = true;
}
