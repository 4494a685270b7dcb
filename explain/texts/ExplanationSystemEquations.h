// Step texts of reordering a system of linear equations before elimination.
#pragma once

#include "app/Translators.h"

#include <QString>

class Explanation;
class Node_Object;

// A translation context with no instances. A system is a line list whose
// children are its equations.
class ExplanationSystemEquations
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationSystemEquations)

public:
    ExplanationSystemEquations() = delete;

    // reordered is the system after the reordering, before a copy taken
    // before it. Each equation that changed place is named with its
    // variables; nothing is written unless both are systems of the same
    // size.
    static void FewestVariablesFirst(Explanation &step, Node_Object *reordered,
                                     Node_Object *before);
    // equation is the solved equation moved to the front.
    static void SolvedFirst(Explanation &step, Node_Object *equation);
    static void AlphabeticalVariables(Explanation &step);
    // The solved lines put in alphabetical order.
    static void AlphabeticalSolutions(Explanation &step);
    static void Consistent(Explanation &step);
    static void Inconsistent(Explanation &step);
    static void Dependent(Explanation &step);
    // The equations of the system put in another order.
    static void EquationsReordered(Explanation &step);
    static void ExplicitFirst(Explanation &step);
    // Two equations; the target is the system. name is the variable.
    static void SubstituteSecondIntoFirst(Explanation &step, const QString &name);
    static void MatchTermOrder(Explanation &step);
    // The name is shown as a formula picture.
    static void EliminateVariable(Explanation &step, const QString &name);
    static void AddEquations(Explanation &step);
    // LS1 = RS1, LS2 = RS2, LS3 = RS3, one paragraph each.
    static QString ThreeEquationForm();

    // Two equations; the target is the system after both were multiplied:
    // a left side that is a product names its last factor as the multiplier.
    static void EliminationMultipliers(Explanation &step, const QString &name);
    // Three equations: the two equations multiplied and their factors.
    static void EliminationMultipliers3(Explanation &step, const QString &name,
                                        Node_Object *equationA, double factorA,
                                        Node_Object *equationB, double factorB);
    // Three equations; changedEquation became the sum of itself and
    // addedEquation (both lines of the target system).
    static void AddEquationsOfThree(Explanation &step, Node_Object *changedEquation,
                                    Node_Object *addedEquation);
    // The right side of equation source (1, 2 or 3; 3 is the last line)
    // replaces the name in equation target.
    static void SubstituteEquation(Explanation &step, const QString &name, int target, int source);
    // The same, to leave an equation of count variables.
    static void SubstituteToReduce(Explanation &step, int count, const QString &name, int target,
                                   int source);
    // equation is the false constant equation reached; names the solve-for list.
    static void InvalidEquation(Explanation &step, const QString &names, Node_Object *equation);
    // The rule for two equations with the coefficients read from the system;
    // c1 and c2 are copies of the right sides.
    static void CramersRuleTwo(Explanation &step, const QString &name0, const QString &name1,
                               Node_Object *c1, Node_Object *c2, double a1, double b1, double a2,
                               double b2);
    // The rule for three equations; the target is the new system of the
    // three quotients, d1 to d3 copies of the right sides, coefficients row
    // by row.
    static void CramersRuleThree(Explanation &step, Node_Object *d1, Node_Object *d2,
                                 Node_Object *d3, const double (&coefficients)[9]);
};
