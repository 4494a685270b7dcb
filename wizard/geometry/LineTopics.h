// The line wizard's topics by the kind of form they read.
#pragma once

namespace LineTopics
{

// topic lies in first..last.
constexpr bool InRange(int topic, int first, int last)
{
    return topic >= first && topic <= last;
}
// Two points (1 to 4), or one point and a slope (5): every line is built.
constexpr bool IsPointTopic(int topic)
{
    return InRange(topic, 1, 5);
}
constexpr bool IsTwoPointTopic(int topic)
{
    return InRange(topic, 1, 4);
}
// A typed line alone (6 to 10).
constexpr bool IsOneLineTopic(int topic)
{
    return InRange(topic, 6, 10);
}
// Two typed lines (11 and 12).
constexpr bool IsLinePairTopic(int topic)
{
    return topic == 11 || topic == 12;
}
// A point and a typed line (13 and 14).
constexpr bool IsPointLineTopic(int topic)
{
    return topic == 13 || topic == 14;
}

} // namespace LineTopics
