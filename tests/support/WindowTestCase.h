// A test case whose lines measure with a fresh main window's fonts, through a stand-in window, for
// node tests.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class FakeWindow;
class Node_Object;
class Tree_Object;

// Leaves take their sizes from the main window's fonts, so the window lives
// for the whole test case: a test class derives from this one and gets it
// made before its first test and deleted after its last.
class WindowTestCase : public QObject
{
    Q_OBJECT

public:
    // The window while the test case runs, else null.
    static FakeWindow *Window();
    // A line of the window (no page) that owns root.
    static std::unique_ptr<Tree_Object> LineOf(Node_Object *root);
    // A line of the window holding the tree read from a tree text.
    static std::unique_ptr<Tree_Object> Line(const QString &text);
    // Such a line with its tree measured and placed at (x, y).
    static std::unique_ptr<Tree_Object> LaidOutAt(const QString &text, int x, int y);
    // A click at point handed to node while the line holds it as pending.
    static void Click(Tree_Object *line, Node_Object *node, QPoint point);

private slots:
    void initTestCase();
    void cleanupTestCase();
};
