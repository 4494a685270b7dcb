// The empty placeholder: the box that stands where an operand is still missing.
#include "expr/nodes/Terminal_Object.h"

#include "app/MessageCodes.h"
#include "expr/LineHost.h"
#include "expr/NodeMathML.h"
#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeySelection.h"
#include "expr/nodes/LeafSteps.h"
#include "expr/predicates/NodeKinds.h"

#include <QPainter>

// The member text is a single space, so caret 1 stands after its one character. The record needs
// its owner set here because its in-class initialiser passes the text and size but no node.
Terminal_Object::Terminal_Object(Tree_Object *owner) : Node_Object(owner)
{
    type = NodeType::Terminal;
    textRecord.owner = this;
    textRecord.active = true;
    textRecord.caret = 1;
}

// The text record works through a pointer to a text, so the copy builds its record on its own text
// member and takes the rest from the source's record. Sharing the source's pointer would tie this
// node to a text that can be destroyed before it.
Terminal_Object::Terminal_Object(const Terminal_Object &source, bool deep)
    : Node_Object(source, deep), text(source.text), textRecord(&text, source.textRecord)
{
    textRecord.owner = this;
}

Terminal_Object::~Terminal_Object() = default;

QColor Terminal_Object::Color(int)
{
    return owner ? owner->NodePenColor(0) : QColor(0, 0, 0, 255);
}

QFont Terminal_Object::Font(int part)
{
    return owner ? owner->NodeFont(part == 2 ? 1 : 0) : QFont();
}

void Terminal_Object::HandleKey(KeyInput key)
{
    // This test comes before the Shift and arrow handling, so an operator typed into the empty
    // argument of a logarithm or named function is used up here. The key is dropped even when
    // there is no host to show the message.
    if (key.operatorKey && parent &&
        (parent->type == NodeType::Log || parent->type == NodeType::Trig)) {
        // "Can not insert the operator here."
        if (owner && owner->host)
            owner->host->ShowError(kCannotInsertOperator);
        return;
    }
    // The comparison is for Shift alone. Shift together with another modifier falls through to the
    // plain arrow handling below. In this branch the two horizontal arrows only select and never
    // reach InsertInput.
    if (key.state == Qt::ShiftModifier) {
        if (key.key == Qt::Key_Right)
            SelectRight();
        else if (key.key == Qt::Key_Left)
            SelectLeft();
        else
            InsertInput(key);
        return;
    }
    if (owner) {
        switch (key.key) {
        case Qt::Key_Left:
            owner->MoveCursorLeft(false);
            break;
        case Qt::Key_Right:
            owner->MoveCursorRight(false);
            break;
        case Qt::Key_Up:
            owner->MoveCursorUp();
            break;
        case Qt::Key_Down:
            owner->MoveCursorDown();
            break;
        default:
            break;
        }
    }
    InsertInput(key);
}

namespace {

// The band from left to right (both included) over the node's height.
QRect Band(int left, int right, const Node_Object *node)
{
    // Both corners belong to a QRect built from two points, hence the -1 at the bottom. With
    // baseline 50, ascent 12 and descent 4 the band covers rows 38 to 53, which is 16 rows.
    return QRect(QPoint(left, node->size.baseline - node->size.ascent),
                 QPoint(right, node->size.baseline + node->size.descent - 1));
}

} // namespace

void Terminal_Object::SelectRight()
{
    // Without a line there are no bounds to change, and a placeholder that is already selected
    // leaves both the cursor and the bounds as they are.
    if (!owner || selected)
        return;
    Tree_Object *line = owner;
    QRect &bounds = line->selectionBounds;
    const int top = size.baseline - size.ascent;
    if (line->selecting && bounds.left() > size.x) {
        // The selection lies to the right and shrinks from its left edge.
        line->MoveCursorRight(false);
        Node_Object *n = line->cursorNode;
        if (n->type == NodeType::Terminal) {
            // The cursor has just passed this placeholder, so its whole box leaves the selection
            // and the new left edge is its right end. Any other node keeps its box inside, with
            // the edge at its x.
            bounds.setLeft(n->size.x + n->size.width);
            n->selected = false;
        } else {
            bounds.setLeft(n->size.x);
        }
        bounds.setBottom(n->size.baseline + n->size.descent);
        KeySelection::NarrowCheck(line);
    } else if (line->selecting) {
        line->MoveCursorRight(false);
        Node_Object *n = line->cursorNode;
        // The selection grows over the placeholder itself and the gap up to the node reached. From
        // x 20 to a node at x 45 it adds columns 20 to 44, hung from this node's top but as tall
        // as the node reached.
        bounds =
            bounds.united(QRect(QPoint(size.x, top),
                                QPoint(n->size.x - 1, top + n->size.ascent + n->size.descent - 1)));
    } else {
        line->selecting = true;
        line->MoveCursorRight(false);
        Node_Object *n = line->cursorNode;
        // A composite node is taken whole. Next to a leaf only the gap is added: a placeholder at
        // 20 with width 10 and a leaf at 38 give columns 30 to 37, so neither of the two boxes is
        // covered yet.
        if (IsComposite(n))
            bounds = bounds.united(BoxRect(n->size));
        else
            bounds = bounds.united(Band(size.x + size.width, n->size.x - 1, n));
    }
}

void Terminal_Object::SelectLeft()
{
    if (!owner || selected)
        return;
    Tree_Object *line = owner;
    QRect &bounds = line->selectionBounds;
    // This mirrors SelectRight: bounds that begin left of the placeholder mean that moving left
    // takes something away, so the right edge moves instead of the left one.
    if (line->selecting && bounds.left() < size.x) {
        // The selection lies to the left and shrinks from its right edge.
        line->MoveCursorLeft(false);
        Node_Object *n = line->cursorNode;
        bounds.setRight(n->type == NodeType::Terminal ? n->size.x : n->size.x + n->size.width);
        bounds.setBottom(n->size.baseline + n->size.descent);
        selected = false;
        KeySelection::NarrowCheck(line);
    } else if (line->selecting) {
        line->MoveCursorLeft(false);
        Node_Object *n = line->cursorNode;
        // The added band runs from the end of the node reached through the last column of this
        // placeholder, so the placeholder joins the selection.
        bounds = bounds.united(Band(n->size.x + n->size.width, size.x + size.width - 1, n));
    } else {
        line->selecting = true;
        line->MoveCursorLeft(false);
        Node_Object *n = line->cursorNode;
        if (IsComposite(n))
            bounds = bounds.united(BoxRect(n->size));
        else
            bounds = bounds.united(Band(n->size.x + n->size.width, size.x - 1, n));
    }
}

void Terminal_Object::Measure()
{
    textRecord.Measure();
    // The whole record is copied, position included. That is why SetPosition writes x and baseline
    // into the text record as well: an outdated position there would return to the node at the
    // next Measure.
    size = textRecord.size;
}

void Terminal_Object::SetPosition(int x, int baseline)
{
    Node_Object::SetPosition(x, baseline);
    textRecord.size.x = x;
    textRecord.size.baseline = baseline;
}

void Terminal_Object::Draw(QPainter *painter)
{
    // An empty logarithm base or radical index stays invisible until the
    // cursor reaches it.
    const bool hidden = parent && (parent->type == NodeType::Log || parent->type == NodeType::Root);
    if (!HasCursor() && !hidden)
        painter->fillRect(BoxRect(size), QColor(220, 220, 220, 255));
    textRecord.Paint(painter, false, false);
}

void Terminal_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    // The level has to be stored before Measure runs, because the record measures for the font
    // part it holds. Level 2 leads to the script font through Font.
    textRecord.fontPart = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void Terminal_Object::Arrange(int &x, int &baseline)
{
    if (PlaceLeaf(this, x, baseline)) {
        // The side the cursor had on the placeholder stays as it was.
        owner->cursorNode = this;
        owner->UpdateCursorLeftNode();
    }
}

void Terminal_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    PaintLeaf(this, x, baseline, painter);
}

void Terminal_Object::WriteMathML(QString &out)
{
    // The sign is kept apart from the text, so it is written in front of the white square that
    // stands for the missing operand.
    out += MathMLMinus(this);
    out += QStringLiteral("<mi>&#x25a1;</mi>");
}
