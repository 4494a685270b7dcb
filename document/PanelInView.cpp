// Keeps an explanation panel that stands in a page's contents whole in the page's view.
#include "document/PanelInView.h"

#include "document/ScrollView.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kBubbleBefore = 10;
constexpr int kShadowAfter = 23;

} // namespace

namespace PanelInView {

// Both margins, 33 pixels together, come off each side of the view: a view of 800 by 600 leaves
// 767 by 567, while one 60 high leaves 27, which least raises.
QSize Room(const ScrollView *page, int least)
{
    if (!page || !page->viewport()->isVisible())
        return QSize();
    const QWidget *view = page->viewport();
    const int spare = kBubbleBefore + kShadowAfter;
    return QSize(std::max(view->width() - spare, least), std::max(view->height() - spare, least));
}

QRect Outer(const ScrollView *page, const QWidget *panel)
{
    const QPoint at = page->ChildPos(panel);
    return QRect(at.x() - kBubbleBefore, at.y() - kBubbleBefore,
                 panel->width() + kBubbleBefore + kShadowAfter,
                 panel->height() + kBubbleBefore + kShadowAfter);
}

void Reveal(ScrollView *page, QWidget *panel)
{
    if (!page || !panel || !panel->isVisible())
        return;
    const QRect outer = Outer(page, panel);
    // QRect's right and bottom are the last pixels inside, so an outer right of 422 needs contents
    // 423 wide. Growing comes first, as the scrolling below needs contents to scroll to.
    if (outer.right() >= page->ContentsWidth() || outer.bottom() >= page->ContentsHeight())
        page->ResizeContents(std::max(page->ContentsWidth(), outer.right() + 1),
                             std::max(page->ContentsHeight(), outer.bottom() + 1));
    const QWidget *view = page->viewport();
    int left = page->ContentsX();
    int top = page->ContentsY();
    // The later test overrides the earlier one, so the order decides which edge wins: left after
    // right, and bottom after top.
    if (outer.right() >= left + view->width())
        left = outer.right() + 1 - view->width();
    if (outer.left() < left)
        left = outer.left();
    if (outer.top() < top)
        top = outer.top();
    if (outer.bottom() >= top + view->height())
        top = outer.bottom() + 1 - view->height();
    // A panel at 0 has its bubble at -10, so the position is held at 0.
    page->SetContentsPos(std::max(left, 0), std::max(top, 0));
}

} // namespace PanelInView
