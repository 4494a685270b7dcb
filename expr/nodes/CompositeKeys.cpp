// The key handling that the fraction, power, radical, mixed number, bracket, function and matrix
// nodes share.
#include "expr/nodes/CompositeKeys.h"

#include "app/MessageCodes.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/BoxKeySelection.h"
#include "expr/predicates/NodeKinds.h"

namespace CompositeKeys {

namespace {

// A key typed at the end of a mixed number's fraction is typed after the
// mixed number.
void LeaveMixedFraction(Node_Object *node, const KeyInput &key)
{
    Tree_Object *line = node->owner;
    if (node->parent && !key.editingKey && node->parent->type == NodeType::Mixed &&
        line->IsCursorAtEnd()) {
        line->cursorNode = node->parent;
        line->SetCursorAtEdge(true);
    }
}

// The argument bracket of a logarithm or a function is left only from its
// end; false when the key is to be dropped.
bool LeaveArgument(Node_Object *node, const KeyInput &key)
{
    Node_Object *holder = node->parent;
    if (!holder || holder->firstChild != node || key.editingKey ||
        (holder->type != NodeType::Log && holder->type != NodeType::Trig))
        return true;
    Tree_Object *line = node->owner;
    if (!line->IsCursorAtEnd()) {
        if (line->host)
            line->host->ShowError(kCannotInsertOperator);
        return false;
    }
    if (line->currentNode == node)
        line->currentNode = holder;
    line->cursorNode = holder;
    line->SetCursorAtEdge(true);
    return true;
}

} // namespace

bool JoinPairAsProduct(Node_Object *node, const KeyInput &key)
{
    Tree_Object *line = node->owner;
    Node_Object *holder = node->parent;
    if (!line || key.symbolKey || !IsUndefinedPair(holder))
        return true;
    const int side = node->cursorSide;
    if (!line->JoinPairAsProduct(node))
        return false;
    line->cursorNode = node;
    line->currentNode = node;
    node->cursorSide = side;
    return true;
}

void HandleKey(Node_Object *node, KeyInput key, Family family)
{
    Tree_Object *line = node->owner;
    if (!line) {
        if (family != Function)
            Node_Object::ForwardKey(node, key);
        return;
    }
    if (!JoinPairAsProduct(node, key))
        return;
    if (family == Fraction)
        LeaveMixedFraction(node, key);
    if (family == Bracket && !LeaveArgument(node, key))
        return;
    if (key.state & Qt::ShiftModifier) {
        // Functions and logarithms do not take a matrix whole when a
        // selection starts beside them; the other boxes do.
        ShiftKey(node, key, family != Function);
        return;
    }
    switch (key.key) {
    case Qt::Key_Left:
        if (node->cursorSide == 2) {
            if (family == Mixed && node->lastChild) {
                line->cursorNode = node->lastChild;
                line->currentNode = node->lastChild;
            }
            line->MoveCursorToEnd();
        } else {
            line->MoveCursorLeft(false);
        }
        break;
    case Qt::Key_Right:
        if (node->cursorSide == 1)
            line->MoveCursorToStart();
        else
            line->MoveCursorRight(false);
        break;
    default:
        break;
    }
    MoveVerticallyOrForward(node, key);
}

void ShiftKey(Node_Object *node, const KeyInput &key, bool matrixRule)
{
    if (key.key == Qt::Key_Right)
        BoxKeySelection::ShiftRight(node, matrixRule);
    else if (key.key == Qt::Key_Left)
        BoxKeySelection::ShiftLeft(node, matrixRule);
    else
        Node_Object::ForwardKey(node, key);
}

void MoveVerticallyOrForward(Node_Object *node, const KeyInput &key)
{
    Tree_Object *line = node->owner;
    if (key.key == Qt::Key_Up) {
        line->MoveCursorUp();
    } else if (key.key == Qt::Key_Down) {
        line->MoveCursorDown();
        return;
    }
    Node_Object::ForwardKey(node, key);
}

} // namespace CompositeKeys
