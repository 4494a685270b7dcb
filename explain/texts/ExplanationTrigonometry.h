// Step text of an evaluated trigonometric function.
#pragma once

#include "app/CachedTranslate.h"

#include <QCoreApplication>

class Explanation;

// A translation context with no instances.
class ExplanationTrigonometry
{
    QUELVAR_CACHED_TR_FUNCTIONS(ExplanationTrigonometry)

public:
    ExplanationTrigonometry() = delete;

    static void Evaluated(Explanation &step);
};
