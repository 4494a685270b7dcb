// Step texts of the radical rules: a numeric root evaluated.
#include "explain/texts/ExplanationRoot.h"

#include "explain/Explanation.h"

void ExplanationRoot::RootEvaluated(Explanation &step, const QString &base, const QString &index)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>The base %1 has been <a href = \"#EXPONENTIATE\">exponentiated</a></p><p>by "
                   "the <a href = \"#RECIPROCAL\">reciprocal</a> of the <a href = "
                   "\"#ROOT\">root</a> index %2.</p>",
                   "NOTE: %1 represents the base and %2 represents the exponent.")
                    .arg(base, index) +
                QStringLiteral("</center>");
}
