// Squares and cubes of binomials, the square of a trinomial, and the completing terms that make a
// square appear.
#pragma once

class FactoringRules;
class Node_Object;

// The methods of the factoring states 5 to 7, 18, 19 and 25 to 28. Each
// takes the sum by reference (it follows the replacement), sets changed
// when it recorded a step, and sets the sum's factoring state to the state
// to run next. A rewrite is made only after the new form has been checked
// to have the sum's value.

// State 5 (binomial mode) and through state 18 (trinomial mode): a sum of
// three or four terms that is the square or cube of a binomial (six terms,
// the square of a trinomial) is written in expansion order, as a step when
// the order or sign had to change; a negated expansion stands in a negated
// bracket. Matched: state 6 on the sum. Not: state 8. Two terms: state 25;
// more than four terms in binomial mode: state 8.
void ArrangeForSquareOrCube(FactoringRules &rules, Node_Object *&sum, bool trinomialMode,
                            bool &changed);
// State 6: a square written as A^2 + 2·A·B + B^2 with A and B explicit
// (9x^2 → (3x)^2), as a step unless it already reads so; a cube goes on at
// once. State 7.
void WriteSquareTermsExplicitly(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 7: A^2 + 2·A·B + B^2 → (A + B)^2, and the four terms of a cube
// → (A + B)^3, as a step. A sum that is neither goes on to state 8.
void FactorBinomialPower(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 18: six terms tried as the square of a trinomial (state 19), else
// grouping 3+3 (state 20); any other count ends factoring (32).
void TryTrinomialSquare(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 19: A^2 + B^2 + C^2 + 2·A·B + 2·B·C + 2·A·C → (A + B + C)^2, as a step.
void FactorTrinomialSquare(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 25: A^2 + B^2 → A^2 + 2·A·B + B^2 − 2·A·B when 2·A·B is a perfect
// square (x^4 + 4 → x^4 + 4·x^2 + 4 − 4·x^2), as a step; state 13. Otherwise 32.
void CompleteSumOfSquares(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 26: A^2 + A·B + B^2 → A^2 + A·B + B^2 + A·B − A·B when A·B is a
// perfect square, as a step; state 27. Otherwise 32.
void CompleteTrinomialSquare(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 27: P + R + Q + T − T → P + R + T + Q − T, as a step; state 28.
void MovePositiveLikeTerm(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 28: P + R + T + Q − T → P + 2·T + Q − T (R equal to T), as a step; state 11.
void CombineCompletingTerms(FactoringRules &rules, Node_Object *&sum, bool &changed);
