// Step texts of the sum rules: numerical terms added, fractions added over their LCD.
#pragma once

#include <QCoreApplication>

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given.
class ExplanationPlus
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationPlus)

public:
    ExplanationPlus() = delete;

    static void NumericalTermsAdded(Explanation &step);
    // The target is the sum before it goes over the LCD; nonFractional terms
    // were put over 1.
    static void AddFractions(Explanation &step, Node_Object *lcd, int nonFractional);
};
