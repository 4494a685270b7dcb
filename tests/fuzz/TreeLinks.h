// What every fuzz target checks of a tree it was given: each link agrees with the others.
#pragma once

#include "expr/Node_Object.h"

#include <cstdlib>

namespace FuzzChecks {

// A fault aborts the run, so that libFuzzer keeps the input.
inline void CheckLinks(const Node_Object *node)
{
    if (!node)
        return;
    int count = 0;
    const Node_Object *previous = nullptr;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (child->parent != node || child->previous != previous)
            std::abort();
        previous = child;
        ++count;
        CheckLinks(child);
    }
    if (previous != node->lastChild || count != node->childCount)
        std::abort();
}

} // namespace FuzzChecks
