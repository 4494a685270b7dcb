// The pieces of HTML and the formulas that the line wizard's explanation texts share.
#pragma once

#include <QString>

namespace LineTextParts {

// A block of a step, and the gap between two blocks of one step.
inline const QString kCenter = QStringLiteral("<center>");
inline const QString kCenterEnd = QStringLiteral("</center>");
inline const QString kGap = QStringLiteral("<p> <br> </p>");
// The slopes of two lines, as bold names.
inline const QString kM1 = QStringLiteral("<b>m<sub>1</sub></b>");
inline const QString kM2 = QStringLiteral("<b>m<sub>2</sub></b>");
// y = m·x + b, as the formula pictures write it.
inline const QString kExplicitForm = QStringLiteral("y = m*x + b");

} // namespace LineTextParts
