// Step text of dropping the denominator of an equation N/D = 0.
#pragma once

#include <QCoreApplication>

class Explanation;

// A translation context with no instances.
class ExplanationEquation
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationEquation)

public:
    ExplanationEquation() = delete;

    static void DropDenominator(Explanation &step);
};
