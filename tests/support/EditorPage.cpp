// A page whose current line holds an expression, measured and placed, for editor tests.
#include "support/EditorPage.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

EditorPage::EditorPage(const QString &text)
{
    Node_Object *root = text.isEmpty() ? nullptr : TreeText::Read(text, nullptr);
    // With assertions on, a text that cannot be read stops the test and shows that text, instead
    // of passing for an empty line.
    Q_ASSERT_X(root || text.isEmpty(), "EditorPage", qPrintable(text));
    line = new Tree_Object(20, 60, &window, &paper, root);
    paper.data->AppendLine(line, true);
    Layout();
}

// Drag takes its area from the nodes' boxes, so lay the line out again after changing its tree.
void EditorPage::Layout()
{
    line->Measure();
    line->MoveTo(20, 60);
}

Node_Object *EditorPage::At(const QString &path) const
{
    return NodePath::At(line->root, path);
}

QList<Node_Object *> EditorPage::Leaves() const
{
    return NodePath::Leaves(line->root);
}

void EditorPage::PutCursor(const QString &path, int caret)
{
    NodePath::PutCursor(line, path, caret);
}

void EditorPage::DragOver(QRect area)
{
    line->SelectInRect(false, area);
    // The page marks the selection while painting, so the drag needs one paint.
    QImage image(600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The picture itself is thrown away; SelectRange has to come after this paint because it needs
    // the marks.
    line->Paint(&painter);
    line->SelectRange(line->root);
    line->FinishMouseSelection();
}

void EditorPage::Drag(const QString &from, const QString &to)
{
    Node_Object *first = At(from);
    Node_Object *last = At(to);
    // On failure QVERIFY returns from this method only, so the calling test goes on without a
    // drag.
    QVERIFY(first && last);
    // The area spans both boxes and all between them, less one pixel on each side: boxes 10 wide
    // at x = 20 and x = 40 give a drag from 21, 28 wide.
    DragOver(BoxRect(first->size).united(BoxRect(last->size)).adjusted(1, 1, -1, -1));
}

QImage EditorPage::Painted() const
{
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The whole image is given as the exposed area; whatever reaches beyond 400 by 200 is cut off.
    line->PaintExposed(&painter, image.rect());
    return image;
}

QString EditorPage::Tree() const
{
    return TreeText::Write(line->root);
}

QStringList EditorPage::Messages() const
{
    return recorder.texts();
}
