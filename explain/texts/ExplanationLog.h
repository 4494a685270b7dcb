// Step texts of the logarithm rules and of the steps between exponential and logarithmic equations.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances. A logarithm node has the
// argument (possibly in brackets) first and the base last; each builder
// reads the values of its example from the step's target as its caller
// built it.
class ExplanationLog
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationLog)

public:
    ExplanationLog() = delete;

    // The target is the sum of one logarithm per factor.
    static void ProductRule(Explanation &step);
    // The target is the sum of two logarithms, the second subtracted.
    static void QuotientRule(Explanation &step);
    // The target is the product exponent * logarithm.
    static void PowerRule(Explanation &step);
    // The target is the logarithm whose argument is now the power.
    static void CoefficientToExponent(Explanation &step);
    // logarithm is a copy of the logarithm before evaluation; the target
    // is the number.
    static void Evaluate(Explanation &step, Node_Object *logarithm);
    static void LogOfBase(Explanation &step);
    // a^(log_a(b)) = b; base is a copy of a, the target is b.
    static void PowerOfBase(Explanation &step, Node_Object *base);
    // The logarithms of one base grouped by their signs, the target the sum.
    static void GroupBySign(Explanation &step);
    // argument is the combined argument: a product, or a quotient.
    static void CombineSum(Explanation &step, Node_Object *argument);
    static void CombineDifference(Explanation &step, Node_Object *argument);
    // The target is c = log_a(b).
    static void ExponentialEquation(Explanation &step);
    // The target is the statement that a^c = b, b zero or negative, has no
    // solution.
    static void ExponentialNoSolution(Explanation &step);
    // The target is c > log_a(b) (or another inequality) made from a^c > b;
    // reversed when the base lies between 0 and 1 and the sign turned.
    static void ExponentialInequality(Explanation &step, bool reversed);
    // The target is the statement that a^c compared with b, b zero or
    // negative, holds for every real number (allReals) or for none.
    static void ExponentialInequalityAnswered(Explanation &step, bool allReals);
    // The target is a^c = b (or an inequality of that form).
    static void LogarithmicEquation(Explanation &step);
    // The target is the relation whose logarithms to powers of a base b now
    // stand to b itself.
    static void LogsToOneBase(Explanation &step);
};
