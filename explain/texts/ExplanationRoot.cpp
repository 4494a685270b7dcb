// Step texts of the radical rules and radical equations: a numeric root evaluated, both sides raised to the index.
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

void ExplanationRoot::ExponentiateByIndex(Explanation &step, Node_Object *index)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>In this <a href = \"#RADICAL\">radical</a> <a href = "
                   "\"#EQUATION\">equation</a>,</p><p>the <a href = \"#VARIABLE\">variable</a> "
                   "needs to be isolated.</p><p>This is accomplished</p><p>when both sides are <a "
                   "href = \"#EXPONENTIATE\">exponentiated</a></p><p>by the <a href = "
                   "\"#RADICAL\">radical</a> index,</p><p>which in our example, is equal to "
                   "%1.</p>",
                   "NOTE: %1 is an expression.")
                    .arg(step.AddNodeImage(index)) +
                QStringLiteral("</center>");
}
