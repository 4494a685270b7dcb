// Every move of the caret through the tree: left, right, up, down, into parts, line ends, out of
// brackets.
#include "expr/Tree_Object.h"

#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/edit/ClosingBracket.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// The caret at the end of node: a number's caret after its text, a
// literal's head caret after the head, otherwise the right side.
bool AtEnd(Node_Object *node)
{
    if (node->type == NodeType::Value) {
        auto *number = static_cast<Value_Object *>(node);
        return number->textRecord.caret == number->text.length();
    }
    if (node->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(node);
        return literal->headRecord.caret > 0 && literal->headRecord.caret == literal->head.length();
    }
    return node->cursorSide == 2;
}

// Toward the last (or first) children until a leaf, a composite or an empty
// undefined operator is reached.
Node_Object *DescendToStop(Node_Object *node, bool towardEnd)
{
    while (node && !IsLeaf(node) && !IsComposite(node) && !IsEmptyUndefined(node)) {
        Node_Object *child = towardEnd ? node->lastChild : node->firstChild;
        if (!child)
            break;
        node = child;
    }
    return node;
}

// The matrix that holds a row, when it is one of the matrix classes.
Matrix_Object *MatrixOfRow(Node_Object *row)
{
    Node_Object *matrix = row ? row->parent : nullptr;
    if (!matrix)
        return nullptr;
    switch (matrix->type) {
    case NodeType::Matrix:
    case NodeType::MatrixDet:
    case NodeType::MatrixInv:
        return static_cast<Matrix_Object *>(matrix);
    default:
        return nullptr;
    }
}

} // namespace

namespace {

// The moves share these steps on their line.
class Mover
{
public:
    explicit Mover(Tree_Object *line) : line(line) {}

    void Place(Node_Object *node, bool atEnd)
    {
        line->cursorNode = node;
        line->SetCursorAtEdge(atEnd);
        line->UpdateCursorLeftNode();
    }

    void PlaceOnSide(Node_Object *node, bool rightSide)
    {
        line->cursorNode = node;
        line->currentNode = node;
        node->cursorSide = rightSide ? 2 : 1;
    }

    // A matrix row stands for its matrix, which remembers the row.
    void PlaceOnRowMatrix(Node_Object *row, bool rightSide)
    {
        Node_Object *matrix = row->parent;
        if (!matrix)
            return;
        if (Matrix_Object *holder = MatrixOfRow(row))
            holder->RememberRow(row);
        PlaceOnSide(matrix, rightSide);
    }

    // An operator or relation met while stepping: an empty undefined one
    // takes the cursor itself, any other is entered at the near end of its
    // chain of children.
    void EnterOperator(Node_Object *node, bool fromRight)
    {
        if (IsEmptyUndefined(node)) {
            line->cursorNode = node;
            line->currentNode = node;
            return;
        }
        Place(ChainEnd(node, fromRight), fromRight);
    }

    // Before a neighbour under parent is entered: a selection stays inside
    // a system's line, and leaves a matrix row only as the whole matrix.
    // True when the move ends here.
    bool StopsBeforeNeighbour(Node_Object *parent, bool toRight, bool select)
    {
        if (parent && parent->type == NodeType::Forest && select)
            return true;
        if (line->selecting && parent && parent->type == NodeType::MatrixRow) {
            PlaceOnSide(parent->parent, toRight);
            line->UpdateCursorLeftNode();
            return true;
        }
        return false;
    }

    // The target of a climb, on the side found.
    void EnterTarget(Node_Object *target, bool atEnd)
    {
        if (target->type == NodeType::MatrixRow)
            PlaceOnRowMatrix(target, atEnd);
        else if (IsOperatorOrRelation(target))
            EnterOperator(target, atEnd);
        else if (IsLeaf(target))
            Place(target, atEnd);
        else if (IsComposite(target))
            PlaceOnSide(target, atEnd);
    }

    Tree_Object *line;
};

// With no neighbour in its own row on the side the cursor moves to, the
// cursor climbs towards the root and enters the first composite or
// neighbour it meets. False when the move ends on the way: a selection
// stays inside a system's line, and leaves a matrix row only as the whole
// matrix.
bool ClimbOut(Mover &mover, Node_Object *p, bool toRight, bool select)
{
    Node_Object *target = nullptr;
    bool rightSide = toRight;
    for (Node_Object *n = p; n && !target; n = n->parent) {
        if (IsComposite(n)) {
            target = n;
            break;
        }
        Node_Object *neighbour = toRight ? n->next : n->previous;
        if (!neighbour)
            continue;
        Node_Object *q = n->parent;
        if (mover.StopsBeforeNeighbour(q, toRight, select))
            return false;
        if (q && IsComposite(q) && q->type != NodeType::MatrixRow) {
            target = q;
        } else {
            target = neighbour;
            rightSide = !toRight;
        }
    }
    if (!target)
        return false;
    mover.EnterTarget(target, rightSide);
    return true;
}

} // namespace

void Tree_Object::MoveCursorLeft(bool select)
{
    Mover mover(this);
    Node_Object *c = cursorNode ? cursorNode : root;
    if (!c)
        return;
    Node_Object *p = c->parent;

    if (p && IsComposite(p) && p->type != NodeType::Mixed && p->type != NodeType::MatrixRow) {
        // Leaving a part: the cursor goes before the whole structure.
        mover.PlaceOnSide(p, false);
    } else if (c->previous) {
        Node_Object *b = c->previous;
        if (mover.StopsBeforeNeighbour(p, false, select))
            return;
        if (IsOperatorOrRelation(b)) {
            mover.EnterOperator(b, true);
        } else if (IsLeaf(b)) {
            cursorNode = b;
            currentNode = p;
            if (IsMultiply(p) && !ShowsMultiplySign(b, c)) {
                // The end of b is the place where the cursor stood: skip it.
                if (b->type == NodeType::Value) {
                    auto *number = static_cast<Value_Object *>(b);
                    number->textRecord.caret = qMax(0, number->text.length() - 1);
                } else {
                    SetCursorAtEdge(false);
                }
            } else {
                SetCursorAtEdge(true);
            }
        } else if (b->Category() == NodeCategory::LineList) {
            return;
        } else {
            const bool wasAtEnd = AtEnd(c);
            cursorNode = b;
            currentNode = b;
            if (IsMultiply(p) && !ShowsMultiplySign(b, c) && !wasAtEnd) {
                if (select)
                    b->cursorSide = 1;
                else
                    MoveCursorToEnd();
            } else {
                b->cursorSide = 2;
            }
        }
    } else if (!ClimbOut(mover, p, false, select)) {
        return;
    }

    // A fraction inside a mixed number is not a place of its own from the left.
    Node_Object *fraction = cursorNode;
    if (fraction && fraction->type == NodeType::Dive && fraction->parent &&
        fraction->parent->type == NodeType::Mixed) {
        if (select)
            mover.PlaceOnSide(fraction->parent, false);
        else if (fraction->cursorSide == 1)
            MoveCursorLeft(select);
        else if (fraction->cursorSide == 2)
            MoveCursorToEnd();
    }
}

void Tree_Object::MoveCursorRight(bool select)
{
    Mover mover(this);
    Node_Object *c = cursorNode ? cursorNode : root;
    if (!c)
        return;
    Node_Object *p = c->parent;

    if (p && IsComposite(p) && p->type != NodeType::Mixed && p->type != NodeType::MatrixRow) {
        mover.PlaceOnSide(p, true);
    } else if (c->next) {
        Node_Object *d = c->next;
        if (mover.StopsBeforeNeighbour(p, true, select))
            return;
        if (IsOperatorOrRelation(d)) {
            mover.EnterOperator(d, false);
        } else if (IsLeaf(d)) {
            cursorNode = d;
            currentNode = p;
            const bool joined = IsMultiply(p) && !ShowsMultiplySign(c, d);
            if (joined && d->type == NodeType::Value) {
                // The place after c is the place before d: go one digit on.
                static_cast<Value_Object *>(d)->textRecord.caret = 1;
            } else if (IsMultiply(p) && d->next && !ShowsMultiplySign(d, d->next) &&
                       !IsLeaf(d->next)) {
                MoveCursorRight(select);
                return;
            } else {
                SetCursorAtEdge(joined);
            }
        } else if (d->Category() == NodeCategory::LineList) {
            return;
        } else {
            const bool wasAtEnd = AtEnd(c);
            cursorNode = d;
            currentNode = d;
            if (IsMultiply(p) && !ShowsMultiplySign(c, d) && wasAtEnd) {
                if (d->type == NodeType::Power && IsLeaf(c))
                    d->cursorSide = select ? 2 : 1;
                else if (select)
                    d->cursorSide = 2;
                else
                    MoveCursorToStart();
            } else {
                d->cursorSide = 1;
            }
        }
    } else if (!ClimbOut(mover, p, true, select)) {
        return;
    }

    // A fraction inside a mixed number is entered rather than stopped before.
    Node_Object *fraction = cursorNode;
    if (fraction && fraction->type == NodeType::Dive && fraction->parent &&
        fraction->parent->type == NodeType::Mixed) {
        if (select)
            mover.PlaceOnSide(fraction->parent, true);
        else if (fraction->cursorSide == 1)
            MoveCursorToStart();
        else if (fraction->cursorSide == 2)
            MoveCursorRight(select);
    }
}

namespace {

// The target part of an Up or Down step from child c of p, or null when p
// does not lead anywhere in that direction.
Node_Object *VerticalTarget(Node_Object *p, Node_Object *c, bool up)
{
    switch (p->type) {
    case NodeType::Dive:
    case NodeType::Log:
        if (up)
            return c != p->firstChild ? p->firstChild : nullptr;
        return c != p->lastChild ? p->lastChild : nullptr;
    case NodeType::Power:
    case NodeType::Root:
        if (up)
            return c != p->lastChild ? p->lastChild : nullptr;
        return c != p->firstChild ? p->firstChild : nullptr;
    case NodeType::Forest:
        if (up)
            return c != p->firstChild ? c->previous : nullptr;
        return c != p->lastChild ? c->next : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

// Up and Down climb from the cursor to the first structure that has a part
// in that direction, and land at the start of that part.
static void MoveVertically(Tree_Object *line, bool up)
{
    Mover mover(line);
    Node_Object *c = line->cursorNode ? line->cursorNode : line->root;
    if (!c)
        return;
    const bool cursorAtEnd = line->IsCursorAtEnd();
    for (Node_Object *p = c->parent; p; c = p, p = p->parent) {
        if (p->type == NodeType::MatrixRow) {
            Node_Object *row = up ? p->previous : p->next;
            if (!row)
                return;
            // The cell in the same column, or the row's last cell.
            Node_Object *cell = row->firstChild;
            for (Node_Object *before = c->previous; before && cell && cell->next;
                 before = before->previous)
                cell = cell->next;
            if (!cell)
                return;
            mover.Place(DescendToStop(cell, cursorAtEnd), cursorAtEnd);
            if (Matrix_Object *matrix = MatrixOfRow(row))
                matrix->RememberRow(row);
            return;
        }
        if (Node_Object *target = VerticalTarget(p, c, up)) {
            mover.Place(DescendToStop(target, false), false);
            return;
        }
    }
}

void Tree_Object::MoveCursorUp()
{
    MoveVertically(this, true);
}

void Tree_Object::MoveCursorDown()
{
    Node_Object *c = cursorNode;
    if (c && c->previous && c->parent && !IsCursorAtEnd() && IsMultiply(c->parent) &&
        !ShowsMultiplySign(c->previous, c) && c->previous->type == NodeType::Literal &&
        !static_cast<Literal_Object *>(c->previous)->subscript.isEmpty()) {
        // In x₁y, Down before y goes into the subscript of x.
        Node_Object *literal = c->previous;
        cursorNode = literal;
        SetCursorAtEdge(true);
        UpdateCursorLeftNode();
        KeyInput down;
        down.key = Qt::Key_Down;
        literal->HandleKey(down);
        return;
    }
    MoveVertically(this, false);
}

// From a structure into its first part, at the far end or the start of
// the part's chain: the two moves differ only in the direction.
static void MoveIntoFirstPart(Tree_Object *line, bool atEnd)
{
    Node_Object *node = line->cursorNode ? line->cursorNode->firstChild : nullptr;
    if (!node)
        return;
    Mover(line).Place(ChainEnd(node, atEnd), atEnd);
}

void Tree_Object::MoveCursorToEnd()
{
    MoveIntoFirstPart(this, true);
}

void Tree_Object::MoveCursorToStart()
{
    MoveIntoFirstPart(this, false);
}

Node_Object *Tree_Object::TopOfPart(Node_Object *node)
{
    if (!node)
        return root;
    if (IsComposite(node) && node != cursorNode && cursorNode)
        return cursorNode;
    for (; node->parent; node = node->parent) {
        switch (node->parent->type) {
        case NodeType::Dive:
        case NodeType::Root:
        case NodeType::Parenthesis:
        case NodeType::Power:
        case NodeType::Log:
        case NodeType::Abs:
        case NodeType::Trig:
        case NodeType::MatrixRow:
            return node;
        default:
            break;
        }
    }
    return root;
}

// End and Home share everything but the direction.
static void MoveToLineEdge(Tree_Object *line, KeyInput key, bool atEnd)
{
    Node_Object *start = line->currentLine ? line->currentLine : line->root;
    if (!start)
        return;
    if (line->cursorNode == start && IsEmptyUndefined(start))
        return;
    if (key.state & Qt::AltModifier)
        start = line->TopOfPart(line->currentNode ? line->currentNode : line->cursorNode);
    if (!start)
        return;
    Mover mover(line);
    if (IsLeaf(start)) {
        mover.Place(start, atEnd);
        return;
    }
    if (IsComposite(start) && (start == line->currentLine || start == line->root ||
                               (start->parent && IsComposite(start->parent)))) {
        mover.PlaceOnSide(start, atEnd);
        return;
    }
    mover.Place(DescendToStop(start, atEnd), atEnd);
}

void Tree_Object::MoveCursorToLineEnd(KeyInput key)
{
    MoveToLineEdge(this, key, true);
}

void Tree_Object::MoveCursorToLineStart(KeyInput key)
{
    MoveToLineEdge(this, key, false);
}

bool Tree_Object::StepOverClosingBracket(int kind)
{
    Node_Object *bracket = BracketEndingAtCursor(this);
    if (!bracket || bracket->Style() != kind)
        return false;
    Node_Object *content = bracket->firstChild;
    while (content && content->Category() == NodeCategory::Operator && content->lastChild)
        content = content->lastChild;
    if (!content)
        return false;
    cursorNode = content;
    SetCursorAtEdge(true);
    UpdateCursorLeftNode();
    MoveCursorRight(false);
    return true;
}

void Tree_Object::CursorToEndDeep(Node_Object *subtree)
{
    Node_Object *node = subtree ? subtree : cursorNode;
    if (!node)
        return;
    while (node->lastChild)
        node = node->lastChild;
    cursorNode = node;
    currentNode = node;
    SetCursorAtEdge(true);
}
