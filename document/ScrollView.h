// A scroll area with a contents coordinate system: the page draws and places widgets in contents
// coordinates.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QPainter;

// The contents are a plane of ContentsWidth() by ContentsHeight() pixels,
// larger than the viewport; the scroll bars choose which part is seen.
// Subclasses paint the exposed part in drawContents and get mouse events
// with contents positions. Widgets placed with AddChild keep their contents
// position while the view scrolls.
class ScrollView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    // The contents point seen at the viewport's top left.
    int ContentsX() const;
    int ContentsY() const;
    int ContentsWidth() const;
    int ContentsHeight() const;
    void ResizeContents(int width, int height);
    // Scrolls so that (x, y) of the contents is the viewport's top left,
    // as far as the contents reach.
    void SetContentsPos(int x, int y);
    void ScrollBy(int dx, int dy);
    // Scrolls as little as needed to show (x, y) with the margins around it.
    void EnsureVisible(int x, int y, int xMargin = 50, int yMargin = 50);
    // Places a widget of the viewport at (x, y) of the contents.
    void AddChild(QWidget *child, int x, int y);
    // Moves a widget placed with AddChild to (x, y) of the contents.
    void MoveChild(QWidget *child, int x, int y);
    // The contents position of a widget placed with AddChild.
    QPoint ChildPos(const QWidget *child) const;
    // Repaints all of the visible contents, or one contents rectangle of them.
    void UpdateContents();
    void UpdateContents(const QRect &area);
    QPoint ViewportToContents(const QPoint &point) const;
    QPoint ContentsToViewport(const QPoint &point) const;

protected:
    // Paints the exposed contents rectangle (cx, cy, cw, ch); the painter
    // works in contents coordinates and is clipped to that rectangle.
    virtual void drawContents(QPainter *painter, int cx, int cy, int cw, int ch);
    // Mouse events of the viewport, their positions in contents coordinates.
    virtual void contentsMousePressEvent(QMouseEvent *event);
    virtual void contentsMouseReleaseEvent(QMouseEvent *event);
    virtual void contentsMouseDoubleClickEvent(QMouseEvent *event);
    virtual void contentsMouseMoveEvent(QMouseEvent *event);

    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The scroll bars follow the contents and the viewport.
    void UpdateScrollRanges();
    // Hands a mouse event of the viewport on with its contents position.
    void DispatchMouse(QMouseEvent *event);

    QSize contentsSize{0, 0};
};
