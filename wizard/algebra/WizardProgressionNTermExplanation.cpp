// The explanations of the first line of the n-th term wizards: the general term's formula and the
// three values put into it.
#include "wizard/algebra/WizardProgressionNTermExplanation.h"

#include "explain/texts/ExplanationGeneral.h"

namespace {

// The formula paragraph, centred, then "In our example," and the values.
void SetTexts(Explanation *step, const QString &paragraph, Node_Object *a1, Node_Object *d,
              Node_Object *n)
{
    step->html = QStringLiteral("<center>") + paragraph + QStringLiteral("</center>");
    ExplanationGeneral::InOurExample(step);
    ExplanationGeneral::IsEqualTo3(step, QStringLiteral("<b>a<sub>1</sub></b>"), a1,
                                   QStringLiteral("<b>d</b>"), d, QStringLiteral("<b>n</b>"), n);
}

} // namespace

WizardProgressionArithmeticNTermExplanation::WizardProgressionArithmeticNTermExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionArithmeticNTermExplanation::~WizardProgressionArithmeticNTermExplanation() =
    default;

void WizardProgressionArithmeticNTermExplanation::SetFormulaText(Node_Object *a1, Node_Object *d,
                                                                 Node_Object *n)
{
    const QString formula = AddFormulaImage(QStringLiteral("a_n = a_1 + (n-1)*d"));
    SetTexts(this,
             tr("<p>In order to find the nth term of an <a href=\"#ARITHPROG\">arithmetic "
                "progression</a></p><p>we need to apply the following formula:</p><p>%1.</p>")
                 .arg(formula, 0, QLatin1Char(' ')),
             a1, d, n);
}

WizardProgressionGeometricNTermExplanation::WizardProgressionGeometricNTermExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionGeometricNTermExplanation::~WizardProgressionGeometricNTermExplanation() = default;

void WizardProgressionGeometricNTermExplanation::SetFormulaText(Node_Object *a1, Node_Object *d,
                                                                Node_Object *n)
{
    const QString formula = AddFormulaImage(QStringLiteral("a_n = a_1 * d^(n-1)"));
    SetTexts(this,
             tr("<p>In order to find the nth term of a <a href=\"#GEOMPROG\">geometric "
                "progression</a></p><p>we need to apply the following formula:</p><p>%1.</p>")
                 .arg(formula, 0, QLatin1Char(' ')),
             a1, d, n);
}
