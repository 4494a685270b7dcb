// Step texts of the sum rules: numerical terms added.
#pragma once

#include <QCoreApplication>

class Explanation;

// A translation context with no instances; each builder writes the HTML of
// the step it is given.
class ExplanationPlus
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationPlus)

public:
    ExplanationPlus() = delete;

    static void NumericalTermsAdded(Explanation &step);
};
