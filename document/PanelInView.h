// Keeps an explanation panel that stands in a page's contents whole in the page's view.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;
class ScrollView;

// A panel's bubble reaches 10 pixels beyond it on the left and top, and its
// shadow 23 beyond it on the right and bottom; what the user must see is
// the panel with both.
namespace PanelInView {

// The least text a panel squeezed by a small window still shows.
constexpr int kLeastBrowser = 40;

// The largest panel the page's view shows whole with its bubble and shadow,
// but never lower than least; an invalid size while the view is not shown,
// as it has no size of its own to fit to then.
QSize Room(const ScrollView *page, int least);

// The panel with its bubble and shadow, in the page's contents coordinates.
QRect Outer(const ScrollView *page, const QWidget *panel);

// Scrolls the page as little as needed to show the panel with its bubble
// and shadow, growing the contents where they stop short of them. Where
// the panel is larger than the view, its bottom, which holds the buttons,
// and its left edge win.
void Reveal(ScrollView *page, QWidget *panel);

} // namespace PanelInView
