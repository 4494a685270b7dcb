// Step texts of the sum rules: terms organised into groups of like terms, like terms combined,
// numbers and zeros added, complex terms grouped, fractions added over their LCD.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given. Groups of like terms are read from the groupNext
// links of a node's children.
class ExplanationPlus
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationPlus)

public:
    ExplanationPlus() = delete;

    static void ZerosAdded(Explanation &step);
    static void NumericalTermsAdded(Explanation &step);
    // The target is the sum before it goes over the LCD; nonFractional terms
    // were put over 1.
    static void AddFractions(Explanation &step, Node_Object *lcd, int nonFractional);
    // The target is the organised sum.
    static void OrganizeTerms(Explanation &step, bool numbersMoved, bool complexMoved,
                              bool functionsMoved, bool regrouped);
    // Appends one line per group of node's children: its label and the
    // pictures of its members; number groups only with includeNumbers.
    static void ListGroups(Explanation &step, Node_Object *node, bool includeNumbers);
    // before is the sum as it was, its groups still linked.
    static void CombineLikeTerms(Explanation &step, Node_Object *before, bool numbersAdded);
    // node's children are the complex terms.
    static void GroupComplexTerms(Explanation &step, Node_Object *node);

    // The label of the group at place (counted from 1) in a list of groups.
    static QString GroupLabel(int place);
    // The number of groups among node's children (numbers only with
    // includeNumbers).
    static int CountGroups(const Node_Object *node, bool includeNumbers);
};
