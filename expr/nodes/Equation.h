// The node of a relation: equal and the four inequalities; its children are the sides.
#pragma once

#include "expr/nodes/Symbol_Object.h"

class Equation : public Symbol_Object
{
public:
    Equation(const QString &text, int type, Tree_Object *owner);
    Equation(const Equation &source, bool deep);
    ~Equation() override;

    int reservedInt = 0;
    // Solving for the vertical variable makes the relation a function graph:
    // the graphing process graphs it by solving.
    bool graphMark = false;
};
