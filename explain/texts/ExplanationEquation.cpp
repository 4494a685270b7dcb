// Step text of dropping the denominator of an equation N/D = 0.
#include "explain/texts/ExplanationEquation.h"

#include "explain/Explanation.h"

void ExplanationEquation::DropDenominator(Explanation &step)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>Since the right side of this <a href = \"#EQUATION\">equation</a> is equal "
                   "to zero,</p><p>we can get rid of the <a href = \"#DENOMINATOR\">denominator"
                   "<a/></p><p>on the left side.</p>") +
                QStringLiteral("</center>");
}
