// Step texts of numbers evaluated: a quotient divided out, a power raised, a zero without its sign.
#pragma once

#include "app/Translators.h"

#include <QString>

class Explanation;

// A translation context with no instances. The texts are number texts as
// shown, with a leading minus for a negative number.
class ExplanationEvaluate
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationEvaluate)

public:
    ExplanationEvaluate() = delete;

    static void QuotientEvaluated(Explanation &step, const QString &numerator,
                                  const QString &denominator);
    static void PowerEvaluated(Explanation &step, const QString &base, const QString &exponent);
    // −0 written as 0.
    static void NegativeZero(Explanation &step);
    // The values listed after an expression put in for its variables.
    static void ValuesSubstituted(Explanation &step);
    // A numerical expression evaluated at once, at the user's choice.
    static void ExpressionEvaluated(Explanation &step);
};
