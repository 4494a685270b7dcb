// A worksheet page in a main window, driven by real key and mouse events and painted into images,
// for canvas tests.
#pragma once

#include "document/Paper.h"
#include "support/MessageBoxRecorder.h"
#include "window/ApplicationWindow.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class Node_Object;
class QPainter;

// The page with its painting reachable from outside.
class PaintedPaper : public Paper
{
public:
    using Paper::Paper;
    void PaintArea(QPainter *painter, QRect area);
};

// The page is 640 by 480 and not shown; events go to its viewport, as the
// window system sends them. Message boxes are answered by the recorder.
class CanvasPage
{
public:
    CanvasPage();
    CanvasPage(const CanvasPage &) = delete;
    CanvasPage &operator=(const CanvasPage &) = delete;

    // Types the characters one key event each; {Name} stands for a named
    // key (Left, Right, Home, End, Delete, Backspace, Tab), {S-Name} for it with Shift.
    void Type(const QString &keys);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press, move and release of the left button at contents points.
    void Press(QPoint point);
    void Move(QPoint point);
    void Release(QPoint point);
    void Click(QPoint point);
    // A drag over the boxes of the nodes at two paths of the current line,
    // kept off their neighbours.
    void Drag(const QString &from, const QString &to);
    // The page's painting of a contents rectangle on a white image of the
    // rectangle's size, as the page paints an exposed area.
    QImage Painted(QRect area);
    Tree_Object *Line() const;
    Node_Object *At(const QString &path) const;
    // The current line's tree in the TreeText form.
    QString Tree() const;

    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    PaintedPaper page{nullptr, &window};
};
