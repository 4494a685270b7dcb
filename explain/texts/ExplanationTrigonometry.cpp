// Step text of an evaluated trigonometric function.
#include "explain/texts/ExplanationTrigonometry.h"

#include "explain/Explanation.h"

void ExplanationTrigonometry::Evaluated(Explanation &step)
{
    step.html = QStringLiteral("<center><p>") +
                tr("The trigonometric function has been evaluated.") +
                QStringLiteral("</p></center>");
}
