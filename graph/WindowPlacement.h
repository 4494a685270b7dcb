// Where a new top-level window opens so that it leaves a given part of the screen uncovered.
#pragma once

#include <QRect>
#include <QSize>

namespace WindowPlacement {

// Pixels between the kept part and the window beside it.
constexpr int kGap = 10;

// The window's frame (size, with its title bar and borders) beside keep:
// to its right, to its left, below it or above it, the first of these that
// lies wholly on the screen. When none does, the one that covers the least
// of keep, pulled onto the screen as far as the window's size lets it.
// An empty keep gives an invalid rectangle: the window manager chooses.
QRect Beside(const QRect &keep, const QSize &frame, const QRect &screen);

} // namespace WindowPlacement
