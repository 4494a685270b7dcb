// Step texts of the solution check: the preliminary solution, the copy that starts the check, the
// substituted values and the values it rejects.
#pragma once

#include "app/Translators.h"

#include <QString>

class Explanation;
class Node_Object;

// problem is the original problem's root; the wording follows the step's
// target (an equation, or a set statement x ∈ {...}); any other target
// keeps the text.
void ExplainPreliminarySolution(Explanation &step, Node_Object *problem);
// The target is the root of the copied first line.
void ExplainStartCheck(Explanation &step);

// A translation context with no instances.
class ExplanationCheckSolution
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationCheckSolution)

public:
    ExplanationCheckSolution() = delete;

    static void SubstituteValue(Explanation &step, Node_Object *value, const QString &name);
    // The name a solved line gives a value: its first child's literal, or
    // that child's own first literal; empty when there is none.
    static QString SolutionVariableName(Node_Object *line);
    // solution is the solved system, each line a name equal to a value.
    static void SubstituteIntoSystem(Explanation &step, Node_Object *solution);
    // index counts from 1.
    static void SubstituteNthSolution(Explanation &step, int index, Node_Object *value,
                                      const QString &name);
    static void TestIntervalValue(Explanation &step, Node_Object *value, const QString &name);
    // The texts of a value that the check rejects say first that the value
    // is rejected, then why; value is the value substituted (null: it is not
    // named).
    // It makes a denominator zero (logarithm false) or a logarithm's argument
    // zero or negative (logarithm true).
    static void OutsideDomain(Explanation &step, Node_Object *value, bool logarithm);
    // It is not a real number, where the cases of an absolute value were
    // solved for real numbers only.
    static void NotRealForAbsoluteValue(Explanation &step, Node_Object *value);
    // It makes an even root of a negative number, which has no real value.
    static void EvenRootOfNegative(Explanation &step, Node_Object *value);
    // The substituted sides have come to two different values: relation is
    // that line (1 = -1), shown in the text.
    static void SidesNotEqual(Explanation &step, Node_Object *value, Node_Object *relation);
    // A case of the solving, relation (x^2 = -4), is an even power equal to a
    // negative number: it has no real solution and gives the answer none.
    static void EvenPowerOfNegative(Explanation &step, Node_Object *relation);

private:
    // The opening of those texts: the value is rejected.
    static QString Rejected(Explanation &step, Node_Object *value);
};
