// Step texts shared by several rule families: brackets around an expression removed.
#pragma once

#include <QCoreApplication>

class Explanation;
class Node_Object;

// A translation context with no instances.
class ExplanationAuxiliary
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationAuxiliary)

public:
    ExplanationAuxiliary() = delete;

    // content is what the bracket held, as it now stands; negative: a minus
    // in front of the bracket changed the signs inside.
    static void RemoveParentheses(Explanation &step, Node_Object *content, bool negative);
};
