// A worksheet page in a main window, driven by real key and mouse events and painted into images,
// for canvas tests.
#include "support/CanvasPage.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QPainter>
#include <QtTest>

namespace {

// Drives a worksheet page as a user would and reads back what came of it. Key names become Qt key
// codes, mouse points are converted from contents to viewport coordinates, and both kinds of event
// go to the page's viewport. Line, At and Tree look at the current line afterwards, and Painted
// renders a part of the page into an image.
int NamedKey(const QString &name)
{
    if (name == QLatin1String("Left"))
        return Qt::Key_Left;
    if (name == QLatin1String("Right"))
        return Qt::Key_Right;
    if (name == QLatin1String("Home"))
        return Qt::Key_Home;
    if (name == QLatin1String("End"))
        return Qt::Key_End;
    if (name == QLatin1String("Delete"))
        return Qt::Key_Delete;
    if (name == QLatin1String("Backspace"))
        return Qt::Key_Backspace;
    if (name == QLatin1String("Tab"))
        return Qt::Key_Tab;
    return 0;
}

void SendMouse(Paper &page, QEvent::Type type, QPoint contents, Qt::MouseButtons buttons)
{
    const QPoint at = page.ContentsToViewport(contents);
    // The buttons argument is the state after the event: left while pressing and moving, none on
    // release.
    QMouseEvent event(type, at, page.viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the page has handled the event when this returns.
    QApplication::sendEvent(page.viewport(), &event);
}

} // namespace

void PaintedPaper::PaintArea(QPainter *painter, QRect area)
{
    drawContents(painter, area.x(), area.y(), area.width(), area.height());
}

CanvasPage::CanvasPage()
{
    page.resize(640, 480);
}

void CanvasPage::Type(const QString &keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        // In "a{S-Left}b" the brace is at 1 and its partner at 8, so the name is the six
        // characters "S-Left". A '{' starts a key name and so cannot be typed itself.
        if (keys.at(i) == QLatin1Char('{')) {
            const int close = keys.indexOf(QLatin1Char('}'), i);
            const QString name = keys.mid(i + 1, close - i - 1);
            if (name.startsWith(QLatin1String("S-")))
                Key(NamedKey(name.mid(2)), Qt::ShiftModifier);
            else
                Key(NamedKey(name));
            // Set on the closing brace; the loop's increment then steps past it.
            i = close;
            continue;
        }
        // The character goes out as a single char, which limits typed text to Latin-1.
        QTest::keyClick(page.viewport(), keys.at(i).toLatin1());
    }
}

void CanvasPage::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(page.viewport(), Qt::Key(key), modifiers);
}

void CanvasPage::Press(QPoint point)
{
    SendMouse(page, QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void CanvasPage::Move(QPoint point)
{
    SendMouse(page, QEvent::MouseMove, point, Qt::LeftButton);
}

void CanvasPage::Release(QPoint point)
{
    SendMouse(page, QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void CanvasPage::Click(QPoint point)
{
    Press(point);
    Release(point);
}

void CanvasPage::Drag(const QString &from, const QString &to)
{
    Node_Object *first = At(from);
    Node_Object *last = At(to);
    QVERIFY(first && last);
    // Drawn in by one pixel on each side: a box at (10, 20) of 30 by 40 is dragged from (11, 21)
    // to (38, 58).
    const QRect area = BoxRect(first->size).united(BoxRect(last->size)).adjusted(1, 1, -1, -1);
    Press(area.topLeft());
    Move(area.bottomRight());
    Release(area.bottomRight());
}

QImage CanvasPage::Painted(QRect area)
{
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Painting uses contents coordinates, so the area's corner is moved to the image's origin: for
    // an area at (100, 50), the point (110, 60) lands at (10, 10).
    painter.translate(-area.topLeft());
    page.PaintArea(&painter, area);
    return image;
}

Tree_Object *CanvasPage::Line() const
{
    return page.data->CurrentLine();
}

Node_Object *CanvasPage::At(const QString &path) const
{
    return Line() ? NodePath::At(Line()->root, path) : nullptr;
}

QString CanvasPage::Tree() const
{
    return Line() ? TreeText::Write(Line()->root) : QStringLiteral("null");
}
