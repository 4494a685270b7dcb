// The paragraph that explains the first line of the complement wizard.
#include "wizard/trigonometry/WizardGeometryTrigonometryComplementExplanation.h"

#include "expr/SolutionParameters.h"

// Builds the centred HTML paragraph for the first line of the complement wizard, worded for the
// problem's angle unit by SetText, which has to be called after construction.
WizardGeometryTrigonometryComplementExplanation::WizardGeometryTrigonometryComplementExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardGeometryTrigonometryComplementExplanation::
    ~WizardGeometryTrigonometryComplementExplanation() = default;

void WizardGeometryTrigonometryComplementExplanation::SetText(int angleUnit)
{
    // The first arg fills %1 and the second %2, so their order is fixed even where a translation
    // swaps the markers.
    const QString paragraph =
        tr("<p>The complement of an <a href = \"#ACUTE_ANGLE\">acute angle</a> %1</p><p>is the "
           "angle %2.</p>",
           "NOTE: %1 is the angle's name, and %2 is the angle's value (including the 'º' symbol if "
           "it corresponds).")
            .arg(QStringLiteral("<b>A</b>"))
            .arg(angleUnit == kAngleDegrees ? QStringLiteral("<b>90<sup>o</sup> - A</b>")
                                            : QStringLiteral("<b>1.57 - A</b>"));
    // The centring tags are added afterwards and so stay out of the translated text.
    html = QStringLiteral("<center>") + paragraph + QStringLiteral("</center>");
}
