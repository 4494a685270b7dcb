// A test case whose lines measure with a fresh main window's fonts, through a stand-in window, for
// node tests.
#include "support/WindowTestCase.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/FakeWindow.h"
#include "support/TreeText.h"

namespace {

// Shared by the static helpers below. It is set only between initTestCase and cleanupTestCase, so
// lines have to be made inside that span.
FakeWindow *window = nullptr;

} // namespace

FakeWindow *WindowTestCase::Window()
{
    return window;
}

std::unique_ptr<Tree_Object> WindowTestCase::LineOf(Node_Object *root)
{
    return std::make_unique<Tree_Object>(0, 0, window, nullptr, root);
}

std::unique_ptr<Tree_Object> WindowTestCase::Line(const QString &text)
{
    Node_Object *root = TreeText::Read(text, nullptr);
    // The tree text serves as the assertion's message, so a text that cannot be read is named in
    // the failure.
    Q_ASSERT_X(root, "Line", qPrintable(text));
    return LineOf(root);
}

std::unique_ptr<Tree_Object> WindowTestCase::LaidOutAt(const QString &text, int x, int y)
{
    auto line = Line(text);
    line->root->Measure();
    line->root->SetPosition(x, y);
    return line;
}

void WindowTestCase::Click(Tree_Object *line, Node_Object *node, QPoint point)
{
    // The pending click is set before ClickAt, which runs while the line holds it, and cleared
    // afterwards so that it does not carry over into the next click.
    line->clickPending = true;
    line->clickPoint = point;
    node->ClickAt(point.x(), point.y());
    line->clickPending = false;
}

void WindowTestCase::initTestCase()
{
    window = new FakeWindow;
}

void WindowTestCase::cleanupTestCase()
{
    delete window;
    window = nullptr;
}
