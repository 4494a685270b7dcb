// Step text of an evaluated trigonometric function.
#pragma once

#include "app/Translators.h"

class Explanation;

// A translation context with no instances.
class ExplanationTrigonometry
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationTrigonometry)

public:
    ExplanationTrigonometry() = delete;

    static void Evaluated(Explanation &step);
};
