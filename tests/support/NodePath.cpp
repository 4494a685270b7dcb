// Nodes of a tree found by their paths of child positions, and the cursor put on them, for tests.
#include "support/NodePath.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QStringList>
#include <QtTest>

#include <functional>

namespace NodePath {

Node_Object *At(Node_Object *root, const QString &path)
{
    Node_Object *node = root;
    // Needed before the split: splitting an empty string yields one empty part, which toInt reads
    // as 0, so "" would lead to the first child instead of the root.
    if (path.isEmpty())
        return node;
    for (const QString &part : path.split(QLatin1Char('.')))
        node = node ? node->ChildAt(part.toInt()) : nullptr;
    return node;
}

// Empty parts are skipped, so "" takes no step and returns node itself. Once a step fails, the
// remaining ones keep the null.
Node_Object *Below(Node_Object *node, const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        node = node ? node->ChildAt(step.toInt()) : nullptr;
    return node;
}

// Climbs to the root and puts each position in front of those found so far: the second child of
// the root's first child collects 1, then 0, giving "0.1". The root and null both give "".
QString Of(const Node_Object *node)
{
    QStringList parts;
    for (; node && node->parent; node = node->parent) {
        int index = 0;
        for (const Node_Object *sibling = node->parent->firstChild; sibling != node;
             sibling = sibling->next)
            ++index;
        parts.prepend(QString::number(index));
    }
    return parts.join(QLatin1Char('.'));
}

QList<Node_Object *> Leaves(Node_Object *root)
{
    QList<Node_Object *> leaves;
    // A std::function, because the lambda has to call itself by name. Visiting a node before its
    // children, from first to last, gives the order of the list.
    std::function<void(Node_Object *)> walk = [&](Node_Object *node) {
        if (node->Category() == NodeCategory::Leaf)
            leaves << node;
        for (Node_Object *child = node->firstChild; child; child = child->next)
            walk(child);
    };
    walk(root);
    return leaves;
}

int CaretOf(const Node_Object *node)
{
    if (node->type == NodeType::Value)
        return static_cast<const Value_Object *>(node)->textRecord.caret;
    if (node->type == NodeType::Literal)
        return static_cast<const Literal_Object *>(node)->headRecord.caret;
    return node->cursorSide;
}

void SetCaret(Node_Object *node, int caret)
{
    // Leaves keep their caret in their text record; other nodes only know a side.
    if (node->type == NodeType::Value)
        static_cast<Value_Object *>(node)->textRecord.caret = caret;
    else if (node->type == NodeType::Literal)
        static_cast<Literal_Object *>(node)->headRecord.caret = caret;
    else
        node->cursorSide = caret;
}

void PutCursor(Tree_Object *line, const QString &path, int caret)
{
    Node_Object *node = At(line->root, path);
    // On failure QVERIFY2 returns from this function only; the calling test runs on with the
    // line's cursor unchanged.
    QVERIFY2(node, qPrintable(path));
    line->cursorNode = node;
    SetCaret(node, caret);
    // Called last, once the cursor node and its caret are both in place.
    line->UpdateCursorLeftNode();
}

void Select(Tree_Object *line, const QString &path)
{
    Node_Object *node = At(line->root, path);
    QVERIFY2(node, qPrintable(path));
    line->MarkSubtree(node);
    // Both ends are the same node, so the selection covers exactly this subtree.
    line->selectionStart = node;
    line->selectionEnd = node;
}

} // namespace NodePath
