// Step texts of the inequality solver: powers compared with zero, double-sided and absolute-value
// inequalities, systems.
#pragma once

#include "app/Translators.h"

#include <QList>
#include <QString>

class Explanation;
class Node_Object;

// A translation context with no instances. Every builder writes the HTML of
// the step it is given and leaves the caller's nodes as they were; the
// relations are read as the solver builds them: left side first, right side
// last, a double-sided inequality a R x R b being the relation R with the
// children a and (x R b).
class ExplanationInequality
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationInequality)

public:
    ExplanationInequality() = delete;

    // x^n compared with zero, n even; the target is the answer.
    static void EvenPowerAllReals(Explanation &step);
    static void EvenPowerSolution(Explanation &step);
    // The target is the list x < 0, x > 0; its variable names the excluded x = 0.
    static void EvenPowerNonZero(Explanation &step);
    static void EvenPowerEmpty(Explanation &step);
    // n odd: the conclusion follows the target relation's type.
    static void OddPower(Explanation &step);

    // a R x R b split into two inequalities; variable is the plain name.
    static void SplitSimultaneous(Explanation &step, const QString &variable);
    // given is the double-sided inequality before the step, equation x = a
    // the result; the text lists given's own two halves. Writes nothing
    // unless given is a double-sided inequality.
    static void ReducedToEquality(Explanation &step, Node_Object *given, Node_Object *equation);
    // Writes nothing unless given is a double-sided inequality.
    static void DoubleSidedNoSolution(Explanation &step, Node_Object *given);
    static void IntervalNotation(Explanation &step);
    // inequality is the rewritten a R x R b with "<" or "<=" signs.
    static void OrderDoubleSided(Explanation &step, Node_Object *inequality);
    // |A| R B split into the list split; a and b are A and B, type the code
    // of R. Writes nothing for a type that is not an inequality.
    static void AbsoluteValueSplit(Explanation &step, Node_Object *split, Node_Object *a,
                                   Node_Object *b, int type);

    // The statement built by the solver is the solution set.
    static void EquationSolutionSet(Explanation &step);
    static void InequalitySolutionSet(Explanation &step);
    // |A| = B with nothing that solves it, and |A| R B that every number solves.
    static void AbsoluteValueNoSolution(Explanation &step);
    static void AbsoluteValueAllReals(Explanation &step);
    // The target lists the candidate intervals that relation's zeros and
    // undefined points cut the number line into.
    static void TestPoints(Explanation &step, Node_Object *relation);
    // A line of a list that does not change its solution set, left out.
    static void LineLeftOut(Explanation &step);
    // A list of one line written as that line.
    static void SingleLine(Explanation &step);
    // name is the variable as text.
    static void SimultaneousSolution(Explanation &step, const QString &name);
    // The answer cut to the values where the even roots of the variable are
    // real; name is the variable as text.
    // equation: the problem is an equation that holds for every x where it
    // has a value.
    static void RootDomain(Explanation &step, const QString &name, bool equation = false);
    // The answer kept to the values where the given relation has a value:
    // denominators not 0, logarithms of positive numbers to a positive
    // base other than 1, even roots of numbers not negative.
    static void ValueDomain(Explanation &step, const QString &name, bool equation);

    // Systems of inequalities in one variable. system is a copy of the
    // solved system (a line list of x R v); upper, lower and equal are the
    // bounds and the common value found in it.
    // The opening that names the variable; leaves the centred block open.
    static void SystemIntro(Explanation &step, Node_Object *variable);
    static void SystemSingleNumber(Explanation &step, Node_Object *system, Node_Object *answer);
    static void SystemBetween(Explanation &step, Node_Object *system, Node_Object *answer,
                              Node_Object *upper, Node_Object *lower);
    static void SystemSingleInequality(Explanation &step, Node_Object *system, Node_Object *answer);
    static void ConflictLessGreater(Explanation &step, Node_Object *system, Node_Object *upper,
                                    Node_Object *lower);
    // values are the right sides of the system's equations in order; the
    // text names the first and the first later one that differs from it.
    static void ConflictEqualEqual(Explanation &step, Node_Object *system,
                                   const QList<Node_Object *> &values);
    static void ConflictLessEqual(Explanation &step, Node_Object *system, Node_Object *upper,
                                  Node_Object *equal);
    static void ConflictGreaterEqual(Explanation &step, Node_Object *system, Node_Object *lower,
                                     Node_Object *equal);
    static void ConflictGreaterLessEqual(Explanation &step, Node_Object *system, Node_Object *upper,
                                         Node_Object *lower, Node_Object *equal);
};
