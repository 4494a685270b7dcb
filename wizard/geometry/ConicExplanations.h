// How the circle, ellipse and parabola wizards attach their own explanation steps to their lines.
#pragma once

#include "expr/Tree_Object.h"

// A new step of the explanation class T explaining target (the line's root
// when none is named), appended to the line, which owns it.
template <class T>
T *NewStep(Tree_Object *line, Node_Object *target = nullptr)
{
    auto *step = new T(target ? target : line->root);
    line->explanations.emplace_back(step);
    return step;
}
