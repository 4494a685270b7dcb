// Step text of an evaluated trigonometric function.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationTrigonometry.h"

#include "explain/Explanation.h"

void ExplanationTrigonometry::Evaluated(Explanation &step)
{
    step.html = QStringLiteral("<center><p>") +
                tr("The trigonometric function has been evaluated.") +
                QStringLiteral("</p></center>");
}
