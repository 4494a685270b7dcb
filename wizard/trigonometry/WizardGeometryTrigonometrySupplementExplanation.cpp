// The paragraph that explains the first line of the supplement wizard.
#include "wizard/trigonometry/WizardGeometryTrigonometrySupplementExplanation.h"

#include "expr/SolutionParameters.h"

WizardGeometryTrigonometrySupplementExplanation::WizardGeometryTrigonometrySupplementExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardGeometryTrigonometrySupplementExplanation::
    ~WizardGeometryTrigonometrySupplementExplanation() = default;

void WizardGeometryTrigonometrySupplementExplanation::SetText(int angleUnit)
{
    // This one flag drives all three conditional values below, so the upper bound and the
    // supplement stay in the same unit: 180 with 180 - A, or 3.14 with 3.14 - A.
    const bool degrees = angleUnit == kAngleDegrees;
    const QString name = QStringLiteral("<b>A</b>");
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in %1 to %5 order,
    // though a translation may move the markers. The NOTE is part of the translation lookup key,
    // not displayed text.
    const QString paragraph =
        tr("<p>For any <a href = \"#ANGLE\">angle</a> %1 between %2 and %3,</p><p>the supplement "
           "of %4 is %5.</p>",
           "NOTE: %1 and %4 are angle's name, %2 and %3 are angles' values (e.g. '0º', '180º', "
           "'3.14', etc.).")
            .arg(name)
            .arg(degrees ? QStringLiteral("<b>0<sup>o</sup></b>") : QStringLiteral("<b>0</b>"))
            .arg(degrees ? QStringLiteral("<b>180<sup>o</sup></b>") : QStringLiteral("<b>3.14</b>"))
            .arg(name)
            .arg(degrees ? QStringLiteral("<b>180<sup>o</sup> - A</b>")
                         : QStringLiteral("<b>3.14 - A</b>"));
    // Assigns rather than appends, so calling again with another unit replaces the paragraph.
    html = QStringLiteral("<center>") + paragraph + QStringLiteral("</center>");
}
