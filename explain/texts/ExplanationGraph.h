// Step texts of the graphing process: graphable form, rearranging and grouping terms, completing
// squares, conic coefficients.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances. Every builder appends to the
// step's text, except CompleteTheSquare and PerfectSquareRule, which set it.
// Where a builder has an equation and an inequality wording, the step's
// target decides: an "=" relation is an equation.
class ExplanationGraph
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationGraph)

public:
    ExplanationGraph() = delete;

    // coefficient and constant may be null; parabola chooses the wording of
    // a parabola over that of a line.
    static void GraphableForm(Explanation &step, Node_Object *coefficient, Node_Object *constant,
                              bool parabola);
    static void RearrangeTerms(Explanation &step, int xTerms, int yTerms, int constants,
                               bool xFirst);
    // left is the grouped left side; an empty second name is factoring's
    // one-variable wording.
    static void GroupTermsForSquare(Explanation &step, Node_Object *left, const QString &first,
                                    const QString &second);
    static void FreeSquareTerms(Explanation &step, bool x, bool y);
    static void CompleteTheSquare(Explanation &step, const QString &first, const QString &second,
                                  bool firstGroup, bool secondGroup);
    static void PerfectSquareRule(Explanation &step, bool firstFolded, bool secondFolded);
    // graphable: the graphing wording; otherwise the solver's, naming variable.
    static void NumbersToRightSide(Explanation &step, bool graphable, const QString &variable);
    static void IsolateLinearTerm(Explanation &step);
    static void PositiveSquareTerms(Explanation &step);
    static void MultiplyByReciprocal(Explanation &step, bool identical, bool sameSign);
    static void GroupCoefficients(Explanation &step);
    static void DivideByCoefficients(Explanation &step);
};
