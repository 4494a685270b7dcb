// The fonts of explanation pictures: bold, 12 points in normal size and 10 in small size.
#pragma once

#include "expr/FontRequests.h"

#include <QFont>
#include <QString>

namespace ExplainFonts {

constexpr int kNormalPoints = 12;
constexpr int kSmallPoints = 10;
constexpr int kBold = 75;

inline int Points(bool normal)
{
    return normal ? kNormalPoints : kSmallPoints;
}

// A font of the pictures by family, size, weight and slant.
inline QFont Make(const QString &family, int points, int weight, bool italic)
{
    FontRequests::Count();
    QFont font(family, points, weight, italic);
    return font;
}

// Numbers and operator signs: "Arial", bold, upright.
inline QFont Leaf(bool normal)
{
    return Make(QStringLiteral("Arial"), Points(normal), kBold, false);
}

} // namespace ExplainFonts
