// Factoring by grouping: sums of four, five and six terms rearranged and split into groups that
// factor, and constant terms bracketed.
#pragma once

#include <QString>

class FactoringRules;
class Node_Object;

// The methods of the factoring states 11 to 31. Each takes the sum by
// reference (it follows the replacement), sets changed when it recorded a
// step, and sets the sum's factoring state to the state to run next.
// A rearrangement that keeps the order records nothing, so the grouping
// follows in the same dispatcher call.

// State 11, four terms: an order whose first two and last two terms
// factor to a common factor (state 12), else one whose first three terms
// are a perfect square and the whole a difference of squares (state 13);
// none: state 31. Not four terms: state 15.
void RearrangeTwoTwo(FactoringRules &rules, Node_Object *&sum, bool &changed);
// States 12 and 13: grouped 2+2 or 3+1 and the groups factored; state 14.
// Pairs are factored as far as their shared factor lies; pairs that share
// none are not grouped (state 31).
void FactorGroupsOfFour(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 15, five terms: an order for 3+2 grouping (state 16); none: state
// 31. Not five terms: state 18.
void RearrangeThreeTwo(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 16: grouped 3+2, the square of a binomial and a factored pair.
void FactorThreeTwo(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 20, six terms: an order for 3+3 grouping (state 21); none: 23.
void RearrangeThreeThree(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 21: grouped 3+3 and each group factored once.
void FactorThreeThree(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 23, six terms: an order for 3+2+1 grouping (state 24); none: 32.
void RearrangeThreeTwoOne(FactoringRules &rules, Node_Object *&sum, bool &changed);
// State 24: grouped 3+2+1, the first two groups factored; state 14. Sets
// no change flag of its own, so the dispatcher goes on at once.
void FactorThreeTwoOne(FactoringRules &rules, Node_Object *&sum);
// State 31: in an equation solved by the formula, the terms without the
// solve-for variable are bracketed when that leaves a trinomial to factor,
// and terms of one power of the variable with a letter among their
// coefficients are gathered when that leaves a trinomial for the formula
// (state 1); otherwise state 32.
void TryConstantGroup(FactoringRules &rules, Node_Object *&sum, bool &changed);

// A copy of the sum with its terms in order and grouped by sizes.
Node_Object *MakeGroupedCopy(FactoringRules &rules, const Node_Object *sum, const QString &order,
                             const QString &sizes);
// The terms without the solve-for variable move, in order, into a
// bracketed sum appended after the last term.
void GroupConstantTerms(Node_Object *&sum, FactoringRules &rules);
// a·x^k + b·x^k → (a + b)·x^k where a coefficient holds a letter (g·x + 8x →
// (g + 8)·x), name being the variable; the gathered term takes the place of
// the first. True when it gathered any.
bool GroupLikeVariableTerms(Node_Object *sum, const QString &name);
