// A scroll area with a contents coordinate system: the page draws and places widgets in contents
// coordinates.
#include "document/ScrollView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Where a child placed in the contents stands there; widgets without it
// are the viewport's own and do not scroll.
const char *const kContentsPos = "contentsPos";

} // namespace

// Shows a window onto a larger plane, with the two scroll bar values as the only record of the
// offset between contents and viewport. Viewport events enter through viewportEvent, which shifts
// paint and mouse positions by that offset before calling the virtual handlers. Child widgets
// carry their contents position as a property, from which scrollContentsBy places them again after
// a scroll. ResizeContents and resizeEvent both lead to UpdateScrollRanges, which keeps the offset
// within the contents.
ScrollView::ScrollView(QWidget *parent) : QAbstractScrollArea(parent)
{
    horizontalScrollBar()->setSingleStep(10);
    verticalScrollBar()->setSingleStep(10);
}

ScrollView::~ScrollView() = default;

int ScrollView::ContentsX() const
{
    return horizontalScrollBar()->value();
}

int ScrollView::ContentsY() const
{
    return verticalScrollBar()->value();
}

int ScrollView::ContentsWidth() const
{
    return contentsSize.width();
}

int ScrollView::ContentsHeight() const
{
    return contentsSize.height();
}

void ScrollView::ResizeContents(int width, int height)
{
    // Negative sizes count as 0; an unchanged size returns early and causes no repaint.
    const QSize size(std::max(width, 0), std::max(height, 0));
    if (size == contentsSize)
        return;
    contentsSize = size;
    UpdateScrollRanges();
    viewport()->update();
}

// The scroll bars clamp the values to their ranges, so contents that grow must be resized before
// scrolling into the new part.
void ScrollView::SetContentsPos(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void ScrollView::ScrollBy(int dx, int dy)
{
    SetContentsPos(ContentsX() + dx, ContentsY() + dy);
}

// In a view 400 wide at left 0 with margin 50, x = 380 lies past 350, so left becomes 380 - 400 +
// 50 + 1 = 31. The point then stands at 349, the last column that needs no scrolling.
void ScrollView::EnsureVisible(int x, int y, int xMargin, int yMargin)
{
    const int width = viewport()->width();
    const int height = viewport()->height();
    // A margin larger than half the view would make the view jump back and forth.
    xMargin = std::min(xMargin, width / 2);
    yMargin = std::min(yMargin, height / 2);
    int left = ContentsX();
    int top = ContentsY();
    if (x < left + xMargin)
        left = x - xMargin;
    else if (x >= left + width - xMargin)
        left = x - width + xMargin + 1;
    if (y < top + yMargin)
        top = y - yMargin;
    else if (y >= top + height - yMargin)
        top = y - height + yMargin + 1;
    // Only the lower end is limited here; the scroll bars limit the upper one.
    SetContentsPos(std::max(left, 0), std::max(top, 0));
}

void ScrollView::AddChild(QWidget *child, int x, int y)
{
    if (!child)
        return;
    // Qt hides a widget when its parent changes, so the caller has to show it after it was placed
    // here.
    if (child->parentWidget() != viewport())
        child->setParent(viewport());
    MoveChild(child, x, y);
}

void ScrollView::MoveChild(QWidget *child, int x, int y)
{
    if (!child)
        return;
    // The property holds the lasting position and the widget's own is derived from it: x = 500
    // with ContentsX() at 120 puts the widget at 380.
    child->setProperty(kContentsPos, QPoint(x, y));
    child->move(x - ContentsX(), y - ContentsY());
}

QPoint ScrollView::ChildPos(const QWidget *child) const
{
    if (!child)
        return QPoint();
    const QVariant stored = child->property(kContentsPos);
    // A widget that was never placed has no property, so its present place is converted instead.
    return stored.isValid() ? stored.toPoint() : ViewportToContents(child->pos());
}

void ScrollView::UpdateContents()
{
    viewport()->update();
}

void ScrollView::UpdateContents(const QRect &area)
{
    viewport()->update(area.translated(-ContentsX(), -ContentsY()));
}

QPoint ScrollView::ViewportToContents(const QPoint &point) const
{
    return point + QPoint(ContentsX(), ContentsY());
}

QPoint ScrollView::ContentsToViewport(const QPoint &point) const
{
    return point - QPoint(ContentsX(), ContentsY());
}

void ScrollView::drawContents(QPainter *, int, int, int, int) {}

// The default handlers ignore the event; DispatchMouse passes that on, so Qt can offer it to the
// parent widget.
void ScrollView::contentsMousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void ScrollView::contentsMouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void ScrollView::contentsMouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

void ScrollView::contentsMouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

bool ScrollView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        const QRect exposed = static_cast<QPaintEvent *>(event)->rect();
        const QRect area = exposed.translated(ContentsX(), ContentsY());
        QPainter painter(viewport());
        painter.translate(-ContentsX(), -ContentsY());
        // Set after the translation, so the clip is in contents coordinates like the area given to
        // drawContents. With ContentsY() at 300, an exposed top of 0 becomes 300.
        painter.setClipRect(area);
        drawContents(&painter, area.x(), area.y(), area.width(), area.height());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        DispatchMouse(static_cast<QMouseEvent *>(event));
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void ScrollView::DispatchMouse(QMouseEvent *event)
{
    // The handlers get a new event with the shifted position; window and screen positions stay as
    // they were.
    QMouseEvent moved(event->type(), ViewportToContents(event->pos()), event->windowPos(),
                      event->screenPos(), event->button(), event->buttons(), event->modifiers(),
                      event->source());
    // Starts accepted, so a handler has to call ignore() to refuse the event.
    moved.setAccepted(true);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        contentsMousePressEvent(&moved);
        break;
    case QEvent::MouseButtonRelease:
        contentsMouseReleaseEvent(&moved);
        break;
    case QEvent::MouseButtonDblClick:
        contentsMouseDoubleClickEvent(&moved);
        break;
    // viewportEvent sends four event types here, so what remains is a mouse move.
    default:
        contentsMouseMoveEvent(&moved);
        break;
    }
    event->setAccepted(moved.isAccepted());
}

// Ignores the distances and computes each place from the stored position and the new scroll bar
// values, so errors cannot add up. Children without the property stay where they are.
void ScrollView::scrollContentsBy(int, int)
{
    const auto children =
        viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        const QVariant stored = child->property(kContentsPos);
        if (stored.isValid())
            child->move(stored.toPoint() - QPoint(ContentsX(), ContentsY()));
    }
    viewport()->update();
}

void ScrollView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

void ScrollView::UpdateScrollRanges()
{
    const QSize visible = viewport()->size();
    // Contents 1000 wide in a viewport of 400 give the range 0 to 600. Contents that fit give 0 to
    // 0, which also brings the view back to the origin.
    horizontalScrollBar()->setRange(0, std::max(0, contentsSize.width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setRange(0, std::max(0, contentsSize.height() - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
}
