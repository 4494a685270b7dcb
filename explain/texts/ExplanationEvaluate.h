// Step texts of numbers evaluated: a quotient divided out, a power raised.
#pragma once

#include <QCoreApplication>
#include <QString>

class Explanation;

// A translation context with no instances. The texts are number texts as
// shown, with a leading minus for a negative number.
class ExplanationEvaluate
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationEvaluate)

public:
    ExplanationEvaluate() = delete;

    static void QuotientEvaluated(Explanation &step, const QString &numerator,
                                  const QString &denominator);
    static void PowerEvaluated(Explanation &step, const QString &base, const QString &exponent);
};
