// Step texts of the sum rules: numerical terms added, fractions added over their LCD.
#include "explain/texts/ExplanationPlus.h"

#include "explain/Explanation.h"
#include "explain/glossary/DefinitionTexts.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/Node_Object.h"

void ExplanationPlus::NumericalTermsAdded(Explanation &step)
{
    step.highlightMinus = true;
    step.html = QStringLiteral("<center>") +
                tr("<p>Numerical <a href = \"#TERM\">terms</a> in this <a href = "
                   "\"#EXPRESSION\">expression</a></p><p>have been added.</p>") +
                QStringLiteral("</center>");
}

void ExplanationPlus::AddFractions(Explanation &step, Node_Object *lcd, int nonFractional)
{
    const QString acronym = DefinitionTexts::LcdAcronym();
    const QString formula = step.AddFormulaImage(
        QStringLiteral("A/B + C/D = ('%1'/B * A + '%2'/D * C)/'%3'").arg(acronym, acronym, acronym));
    const int terms = step.target ? step.target->childCount : 0;
    QString html = QStringLiteral("<center>") +
                   tr("<p>We need to add <a href = \"#FRACTION\">fractions</a>.</p>") +
                   ExplanationGeneral::RuleApplied(formula) +
                   tr("<p>This example involves %n terms.</p>", "NOTE: %1 is the number of terms.",
                      terms);
    if (nonFractional > 0)
        html += tr("<p>Note that %n non-fractional <a href = \"#TERM\">terms</a> are "
                   "treated</p><p>as fractions with <a href = \"#DENOMINATOR\">denominator</a> "
                   "equal to %2.",
                   nullptr, nonFractional)
                    .arg(QStringLiteral("1"));
    html += tr("<p>The <a href = \"#LCD\">%1</a> is equal to:</p>",
               "NOTE: %1 is the 'Least Common Denominator' acronym.")
                .arg(acronym);
    html += (lcd ? step.AddNodeImage(lcd) : QString()) + QStringLiteral("</center>");
    step.html = html;
}
