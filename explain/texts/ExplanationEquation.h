// Step texts of the equation solver: moving terms, dividing, switching sides, the non-linear steps.
#pragma once

#include <QCoreApplication>

class Explanation;
class Node_Object;

// A translation context with no instances.
class ExplanationEquation
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationEquation)

public:
    ExplanationEquation() = delete;

    static void DropDenominator(Explanation &step);

    // moved is the sum of the moved terms, each with its changed sign: the
    // first fromLeft from the left side, the others from the right side.
    // The wording follows the target relation (an equation or not).
    static void MoveTerms(Explanation &step, Node_Object *moved, int total, int fromLeft,
                          bool nonLinear, bool radical, bool elimination, bool graphable);
};
