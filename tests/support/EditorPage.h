// A page whose current line holds an expression, measured and placed, for editor tests.
#pragma once

#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/MessageBoxRecorder.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class Node_Object;
class Tree_Object;

// The line is read from a tree text (an empty text gives an empty line) and
// sits at (20, 60) on the page; message boxes are answered by the recorder.
class EditorPage
{
public:
    explicit EditorPage(const QString &text = QString());
    EditorPage(const EditorPage &) = delete;
    EditorPage &operator=(const EditorPage &) = delete;

    // Measures the line again and puts it back in its place.
    void Layout();
    // The node at a NodePath path of the line.
    Node_Object *At(const QString &path) const;
    // The line's leaves in drawing order.
    QList<Node_Object *> Leaves() const;
    // The cursor on the node at path: a leaf's caret index, else its side.
    void PutCursor(const QString &path, int caret);
    // A mouse drag over a rectangle, as the page runs it: the marks come
    // with one paint, then the ends and the cursor.
    void DragOver(QRect area);
    // A drag over the boxes of two nodes, kept off their neighbours.
    void Drag(const QString &from, const QString &to);

    // The line painted on a white 400 by 200 image, as the page paints it.
    QImage Painted() const;

    QString Tree() const;
    // Messages shown so far, by their texts.
    QStringList Messages() const;

    TestSupport::MessageBoxRecorder recorder;
    FakeWindow window;
    FakePage paper{&window};
    Tree_Object *line = nullptr; // owned by the page's problem
};
