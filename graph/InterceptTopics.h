// The topics whose intercept the graph window marks on the x axis.
#pragma once

// The intercept openers of the graph window mark the intercept of these two
// topics on the x axis and that of the other intercept topics (the y
// intercepts of a line and of a parabola) on the y axis. The wizards' topic
// codes take their numbers from here.
namespace InterceptTopic {
enum : int { LineXIntercept = 6, ParabolaXIntercept = 23 };
} // namespace InterceptTopic
