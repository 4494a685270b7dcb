// Quiet factoring of one group of terms for factoring by grouping, through the dispatcher's own
// methods.
#pragma once

class FactoringRules;
enum class StepPurpose : int;
class Node_Object;

// Each operation works with the context's explanations suspended and
// follows the group (a sum, usually the content of a group's bracket)
// through its replacement.

// A^n ± B^n prepared and factored; true when either changed the group.
bool TryPowerDifference(FactoringRules &rules, Node_Object *&group);
// The greatest common factor taken out, and a difference or sum of powers
// left in its bracket factored too; without a common factor the group as
// a difference or sum of powers. True when the group was factored; false
// also when the common factor left no sum behind.
bool FactorGroupAsPowerDifference(FactoringRules &rules, Node_Object *&group);
// A three-term group as the square of a binomial, after its common factor
// when it has one; changed tells whether it was.
void FactorGroupAsBinomialSquare(FactoringRules &rules, Node_Object *&group, bool &changed);
// The sum arranged as the square or cube of a binomial and factored at
// once, without the step that makes its terms explicit; changed tells
// whether it was factored.
void FactorBinomialPowerNow(FactoringRules &rules, Node_Object *&sum, bool &changed);
// Passes of a private context without explanations, until one changes
// nothing; node follows the result.
void SimplifyQuietly(FactoringRules &rules, Node_Object *&node, StepPurpose purpose);
