// The line list: the rows of a system of equations or of a case answer, stacked in one line.
#include "expr/nodes/Forest_Object.h"

#include "expr/NodeBuilder.h"
#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"

#include <QPainter>

#include <vector>

namespace {

// Vertical space between the bottom of one row and the top of the next.
constexpr int kRowSpacing = 20;

bool IsEmptyRow(const Node_Object *row)
{
    return row->type == NodeType::Undefined && row->childCount == 0 && !row->firstChild;
}

} // namespace

Forest_Object::Forest_Object(Tree_Object *owner, bool withRows) : Node_Object(owner)
{
    type = NodeType::Forest;
    if (withRows && owner && owner->root && owner->root->type != NodeType::Forest) {
        InsertChildAfter(NodeBuilder::EmptyHolder(owner), this, nullptr);
        InsertChildAfter(NodeBuilder::EmptyHolder(owner), this, firstChild);
    }
}

Forest_Object::Forest_Object(const Forest_Object &source, bool deep)
    : Node_Object(source, deep), rowMargin(source.rowMargin), itemGap(source.itemGap),
      clickHit(source.clickHit)
{
    sizeLevel = source.sizeLevel;
}

Forest_Object::~Forest_Object() = default;

PartRow Forest_Object::Rules() const
{
    PartRow row = MakePartRow(const_cast<Forest_Object *>(this), 0, itemGap, rowMargin);
    row.emptyRootCounts = true;
    return row;
}

SizeRecord Forest_Object::MeasureRowBox(Node_Object *row, int &count)
{
    int ascent = 0;
    int descent = 0;
    int width = 0;
    count = 0;
    MeasurePartRow(Rules(), row, ascent, descent, width, count);
    SizeRecord box;
    box.width = width + 2 * rowMargin;
    box.ascent = ascent + rowMargin;
    box.descent = descent + rowMargin;
    return box;
}

template <typename Step>
void Forest_Object::WalkRows(int y, Step step)
{
    int rowBaseline = y;
    int previousDescent = 0;
    int count = 0;
    for (Node_Object *row = firstChild; row; row = row->next) {
        SizeRecord box = MeasureRowBox(row, count);
        if (row != firstChild)
            rowBaseline += previousDescent + kRowSpacing + box.ascent;
        previousDescent = box.descent;
        if (step(row, box, rowBaseline, count))
            return;
    }
}

void Forest_Object::Measure()
{
    size.width = size.ascent = size.descent = 0;
    int count = 0;
    for (Node_Object *row = firstChild; row; row = row->next) {
        const SizeRecord box = MeasureRowBox(row, count);
        rowRecord.width = box.width;
        rowRecord.ascent = box.ascent;
        rowRecord.descent = box.descent;
        if (row == firstChild) {
            size.descent += box.descent;
            size.ascent = box.ascent;
        } else {
            size.descent += box.ascent + box.descent + kRowSpacing;
        }
        // A row only a little wider than an earlier one keeps the width.
        if (box.width > size.width)
            size.width = box.width + 5;
    }
}

void Forest_Object::SetPosition(int x, int baseline)
{
    Node_Object::SetPosition(x, baseline);
    const PartRow rules = Rules();
    WalkRows(baseline, [&](Node_Object *row, SizeRecord &, int rowBaseline, int) {
        int runX = 0;
        int runY = 0;
        ArrangePartRow(rules, row, runX, runY, x, rowBaseline, rowRecord);
        return false;
    });
}

void Forest_Object::Arrange(int &x, int &baseline)
{
    SetPosition(x, baseline);
    if (!owner)
        return;
    if (owner->clickPending && BoxRect(size).contains(owner->clickPoint))
        ClickRows(owner->clickPoint.x(), owner->clickPoint.y(), x, baseline);
    if (!owner->selecting)
        return;
    // A rectangle selection never spans two rows: it is cut down to the
    // last row that it meets.
    int top = baseline;
    int met = 0;
    QRect lastBand;
    int count = 0;
    for (Node_Object *row = firstChild; row; row = row->next) {
        const SizeRecord box = MeasureRowBox(row, count);
        const QRect band(QPoint(x, top - box.ascent - 10),
                         QPoint(x + box.width - 1, top + box.descent - 1));
        if (band.intersects(owner->selectionRect)) {
            ++met;
            lastBand = band;
        }
        top += box.ascent + box.descent + kRowSpacing;
    }
    if (met > 1) {
        owner->selectionBounds = lastBand;
        owner->selectionRect = lastBand;
    }
}

void Forest_Object::Draw(QPainter *painter, int x, int y)
{
    Node_Object::SetPosition(x, y);
    if (selected) {
        for (Node_Object *row = firstChild; row; row = row->next)
            MarkHighlighted(row);
        const QColor fill = owner ? owner->NodeTextColor() : QColor(0, 0, 0, 255);
        painter->fillRect(BoxRect(size).adjusted(0, 0, 1, 0), QBrush(fill, Qt::SolidPattern));
    }
    const PartRow rules = Rules();
    WalkRows(y, [&](Node_Object *row, SizeRecord &, int rowBaseline, int) {
        int runX = 0;
        int runY = 0;
        PaintPartRow(rules, row, painter, runX, runY, x, rowBaseline, rowRecord);
        return false;
    });
}

void Forest_Object::PutCursorOn(Node_Object *node)
{
    owner->cursorNode = node;
    owner->UpdateCursorLeftNode();
    owner->PlaceCursorIn(node);
}

void Forest_Object::PutCursorAtRowStart(Node_Object *row)
{
    // Down to the row's first leaf, so the cursor stands before it.
    for (Node_Object *node = row; node; node = IsEmptyRow(row) ? nullptr : node->firstChild)
        PutCursorOn(node);
}

void Forest_Object::ClickRows(int clickX, int clickY, int x, int y)
{
    clickHit = false;
    const PartRow rules = Rules();
    WalkRows(y, [&](Node_Object *row, SizeRecord &box, int rowBaseline, int) {
        int runX = 0;
        int runY = 0;
        ArrangePartRow(rules, row, runX, runY, x, rowBaseline, rowRecord);
        rowRecord.width = box.width;
        rowRecord.ascent = box.ascent;
        rowRecord.descent = box.descent;
        const QRect rowBox = BoxRect(rowRecord);
        if (!rowBox.contains(clickX, clickY)) {
            // Beside a shorter row, at its height: the row takes the click at
            // its nearer end, as the line takes a click beside it. Else the
            // cursor stays in the row it was in, and what is typed next goes
            // there.
            if (owner && clickY >= rowBox.top() && clickY <= rowBox.bottom()) {
                if (IsEmptyRow(row) || clickX < rowBox.left())
                    PutCursorAtRowStart(row);
                else
                    owner->PlaceCursorAtEnd(row);
            }
            return false;
        }
        // The items of other rows resolved the click while they were placed.
        if (IsEmptyRow(row) && owner)
            PutCursorOn(row);
        else
            row->ClickAt(clickX, clickY);
        return false;
    });
}

bool Forest_Object::SpansRows(QRect rectangle, int x, int y)
{
    const PartRow rules = Rules();
    int met = 0;
    bool spans = false;
    WalkRows(y, [&](Node_Object *row, SizeRecord &box, int rowBaseline, int count) {
        int runX = 0;
        int runY = 0;
        ArrangePartRow(rules, row, runX, runY, x, rowBaseline, rowRecord);
        // Unlike the height, the width here counts the row's item gaps.
        if (count > 1)
            box.width += (count - 1) * itemGap;
        box.x = x;
        box.baseline = rowBaseline;
        spans = rectangle.intersects(BoxRect(box)) && ++met > 1;
        return spans;
    });
    return spans;
}

void Forest_Object::ClickBeside(int, int clickY, QRect frame)
{
    if (!owner)
        return;
    int top = frame.top();
    int count = 0;
    for (Node_Object *row = firstChild; row; row = row->next) {
        const SizeRecord box = MeasureRowBox(row, count);
        const int bottom = top + box.ascent + box.descent;
        if (clickY > top && clickY < bottom) {
            PutCursorAtRowStart(row);
            return;
        }
        top = bottom + kRowSpacing;
    }
}

void Forest_Object::HandleKey(KeyInput key)
{
    if (key.key != Qt::Key_Tab || !owner || !owner->cursorNode)
        return;
    Node_Object *cursor = owner->cursorNode;
    if (cursor->next)
        cursor = cursor->next;
    else if (cursor->previous && cursor->parent)
        cursor = cursor->parent->firstChild;
    while (cursor->firstChild)
        cursor = cursor->lastChild;
    owner->cursorNode = cursor;
    owner->currentNode = cursor;
    owner->SetCursorAtEdge(true);
}

void Forest_Object::WriteMathML(QString &out)
{
    // The equations of a system stand at the left, one below the other, as
    // on the worksheet.
    out += QStringLiteral("<mtable columnalign=\"left\">");
    WriteEachMathML(out, firstChild, QLatin1String("<mtr><mtd>"), QLatin1String("</mtd></mtr>"));
    out += QStringLiteral("</mtable>");
}
