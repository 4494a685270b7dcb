// The line wizard's topics by the kind of form they read.
#pragma once

#include "wizard/WizardType.h"

namespace LineTopics {

// topic lies in first..last.
constexpr bool InRange(int topic, int first, int last)
{
    return topic >= first && topic <= last;
}
// Two points (1 to 4), or one point and a slope (5): every line is built.
constexpr bool IsPointTopic(int topic)
{
    return InRange(topic, WizardLineMidpoint, WizardLinePointSlope);
}
constexpr bool IsTwoPointTopic(int topic)
{
    return InRange(topic, WizardLineMidpoint, WizardLineThroughTwoPoints);
}
// A typed line alone (6 to 10).
constexpr bool IsOneLineTopic(int topic)
{
    return InRange(topic, WizardLineXIntercept, WizardLineDetermineIfVertical);
}
// Two typed lines (11 and 12).
constexpr bool IsLinePairTopic(int topic)
{
    return topic == WizardLineDetermineIfParallel || topic == WizardLineDetermineIfPerpendicular;
}
// A point and a typed line (13 and 14).
constexpr bool IsPointLineTopic(int topic)
{
    return topic == WizardLineParallelThroughPoint || topic == WizardLinePerpendicularThroughPoint;
}

} // namespace LineTopics
