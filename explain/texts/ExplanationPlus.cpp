// Step texts of the sum rules: numerical terms added.
#include "explain/texts/ExplanationPlus.h"

#include "explain/Explanation.h"

void ExplanationPlus::NumericalTermsAdded(Explanation &step)
{
    step.highlightMinus = true;
    step.html = QStringLiteral("<center>") +
                tr("<p>Numerical <a href = \"#TERM\">terms</a> in this <a href = "
                   "\"#EXPRESSION\">expression</a></p><p>have been added.</p>") +
                QStringLiteral("</center>");
}
