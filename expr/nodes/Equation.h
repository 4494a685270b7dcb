// The node of a relation: equal and the four inequalities; its children are the sides.
#pragma once

#include "expr/nodes/Symbol_Object.h"

class Equation : public Symbol_Object
{
public:
    Equation(const QString &text, int type, Tree_Object *owner);
    Equation(const Equation &source, bool deep);
    ~Equation() override;

    // The relation type (<, >, <=, >=) that the zeros of an inequality's
    // factor carry when this equation stands for them; 0 otherwise.
    int tagType = 0;
    // On such an equation: another line of its system stands for the same
    // zeros, so that each of them bounds the test intervals an even number
    // of times, as the zero of an even power does.
    bool zeroTwice = false;
    // Solving for the vertical variable makes the relation a function graph:
    // the graphing process graphs it by solving.
    bool graphMark = false;
};
