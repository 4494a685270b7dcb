// Step texts of reordering a system of linear equations before elimination.
#pragma once

#include <QCoreApplication>
#include <QString>

class Explanation;
class Node_Object;

// A translation context with no instances. A system is a line list whose
// children are its equations.
class ExplanationSystemEquations
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationSystemEquations)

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
    static void ExplicitFirst(Explanation &step);
    // Two equations; the target is the system. name is the variable.
    static void SubstituteSecondIntoFirst(Explanation &step, const QString &name);
    static void MatchTermOrder(Explanation &step);
    // The name is shown as a formula picture.
    static void EliminateVariable(Explanation &step, const QString &name);
    static void AddEquations(Explanation &step);
    // LS1 = RS1, LS2 = RS2, LS3 = RS3, one paragraph each.
    static QString ThreeEquationForm();
};
