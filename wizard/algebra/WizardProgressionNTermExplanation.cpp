// The explanations of the first line of the n-th term wizards: the general term's formula and the
// three values put into it.
#include "wizard/algebra/WizardProgressionNTermExplanation.h"

#include "explain/texts/ExplanationGeneral.h"

#include <QCoreApplication>

namespace {

// The formula paragraph of the twin, centred, then "In our example," and
// the values: the texts in each twin's class context.
void SetFormulaTexts(Explanation *step, bool geometric, Node_Object *a1, Node_Object *d,
                     Node_Object *n)
{
    // The text returned here takes the place of %1 in the paragraph, so the picture has to be
    // added first.
    const QString formula = step->AddFormulaImage(
        geometric ? QStringLiteral("a_n = a_1 * d^(n-1)") : QStringLiteral("a_n = a_1 + (n-1)*d"));
    // Context and text are written out as literals in both calls because lupdate can't collect
    // strings from variables. A translation has to keep the link target and %1.
    const QString paragraph =
        geometric
            ? QCoreApplication::translate(
                  "WizardProgressionGeometricNTermExplanation",
                  "<p>In order to find the nth term of a <a href=\"#GEOMPROG\">geometric "
                  "progression</a></p><p>we need to apply the following formula:</p><p>%1.</p>")
            : QCoreApplication::translate(
                  "WizardProgressionArithmeticNTermExplanation",
                  "<p>In order to find the nth term of an <a href=\"#ARITHPROG\">arithmetic "
                  "progression</a></p><p>we need to apply the following formula:</p><p>%1.</p>");
    // This replaces whatever html held before, so it has to come before the example and its values
    // are added below.
    step->html = QStringLiteral("<center>") + paragraph.arg(formula, 0, QLatin1Char(' ')) +
                 QStringLiteral("</center>");
    ExplanationGeneral::InOurExample(step);
    // Labels and nodes go in pairs, in the order a1, d, n; a node moved without its label would
    // show a value under the wrong name.
    ExplanationGeneral::IsEqualTo3(step, QStringLiteral("<b>a<sub>1</sub></b>"), a1,
                                   QStringLiteral("<b>d</b>"), d, QStringLiteral("<b>n</b>"), n);
}

} // namespace

// BuildFormulaLine passes the root of the first line as target, so the explanation belongs to the
// whole equation. The constructor sets no text; SetFormulaText does that.
WizardProgressionArithmeticNTermExplanation::WizardProgressionArithmeticNTermExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionGeometricNTermExplanation::WizardProgressionGeometricNTermExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionArithmeticNTermExplanation::~WizardProgressionArithmeticNTermExplanation() =
    default;

WizardProgressionGeometricNTermExplanation::~WizardProgressionGeometricNTermExplanation() = default;

// The class name in the helper's translate call has to match this class, as the false here selects
// it.
void WizardProgressionArithmeticNTermExplanation::SetFormulaText(Node_Object *a1, Node_Object *d,
                                                                 Node_Object *n)
{
    SetFormulaTexts(this, false, a1, d, n);
}

// True selects the power formula and the geometric texts.
void WizardProgressionGeometricNTermExplanation::SetFormulaText(Node_Object *a1, Node_Object *d,
                                                                Node_Object *n)
{
    SetFormulaTexts(this, true, a1, d, n);
}
