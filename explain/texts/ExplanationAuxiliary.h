// Step texts shared by several rule families: unlike terms or factors made alike, brackets around
// an expression removed.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances.
class ExplanationAuxiliary
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationAuxiliary)

public:
    ExplanationAuxiliary() = delete;

    // first is the first member of a group, rewritten a copy of a member as
    // it was before it was made like first.
    static void MakeLikeFactors(Explanation &step, Node_Object *first, Node_Object *rewritten);
    // A further member rewritten in the same step, as it was.
    static void AppendItem(Explanation &step, Node_Object *rewritten);
    // content is what the bracket held, as it now stands; negative: a minus
    // in front of the bracket changed the signs inside.
    static void RemoveParentheses(Explanation &step, Node_Object *content, bool negative);
};
