// The node of a relation: equal and the four inequalities; its children are the sides.
#include "expr/nodes/Equation.h"

Equation::Equation(const QString &text, int type, Tree_Object *owner)
    : Symbol_Object(text, type, owner)
{
}

Equation::Equation(const Equation &source, bool deep)
    : Symbol_Object(source, deep), tagType(source.tagType), zeroTwice(source.zeroTwice),
      graphMark(source.graphMark)
{
}

Equation::~Equation() = default;
