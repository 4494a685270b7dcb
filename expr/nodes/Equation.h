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
    bool graphMark = false; // set by the graphing steps on the relation they classify
};
