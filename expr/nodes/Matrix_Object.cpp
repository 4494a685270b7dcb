// The matrix: a grid of cells, each an expression, between square brackets.
#include "expr/nodes/Matrix_Object.h"

#include "expr/NodeMathML.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/CompositeKeys.h"
#include "expr/nodes/Row_Object.h"

#include <QPainter>

#include <algorithm>

namespace {

// Lays out, paints and edits a grid whose children are rows and whose grandchildren are cell
// expressions. Measure reads the shape from the linked rows, finds column widths and row offsets,
// centres the grid on the baseline and sizes the brackets around it. SetPosition and Paint both go
// through PlaceRows, which relies on those widths and offsets, so a measure must come first. Keys
// work through the owner's cursor, and the remembered row decides where the cursor enters the
// grid.
PartRow CellRow(Row_Object *row)
{
    PartRow cell = MakePartRow(row, row->sizeLevel, row->itemGap, row->innerMargin);
    cell.openingMinusHugs = true;
    return cell;
}

// Only rows are walked: anything else linked under a matrix is not part of the grid.
Row_Object *AsRow(Node_Object *node)
{
    return node && node->type == NodeType::MatrixRow ? static_cast<Row_Object *>(node) : nullptr;
}

void FillHighlightBoxes(Node_Object *node, QPainter *painter)
{
    for (int i = 0; i < 4; ++i) {
        if (node->boxMarked[i])
            painter->fillRect(node->boxRect[i], QBrush(node->boxColor[i], Qt::SolidPattern));
    }
}

// The pen of a matrix or of one of its rows: white on the highlight of a
// selected node, dark red while an explanation step points at it.
void SetNodePen(Node_Object *node, QPainter *painter)
{
    Tree_Object *line = node->owner;
    // Selection is tested first, so a node that is both selected and explained gets the highlight
    // and the white pen.
    if (node->selected) {
        painter->fillRect(
            BoxRect(node->size),
            QBrush(line ? line->NodeTextColor() : QColor(0, 0, 0, 255), Qt::SolidPattern));
        painter->setPen(QColor(255, 255, 255, 255));
    } else if (node->explain) {
        painter->setPen(QColor(200, 0, 0, 255));
    } else {
        painter->setPen(line ? line->NodePenColor(1) : QColor(0, 0, 0, 255));
    }
}

// The ancestor of node that is a cell of some row; for a node outside any
// row, its topmost ancestor.
Node_Object *CellOrTop(Node_Object *node)
{
    if (!node)
        return nullptr;
    // The climb stops at the nearest row, so inside nested matrices the result is a cell of the
    // innermost one.
    while (node->parent) {
        if (node->parent->type == NodeType::MatrixRow)
            return node;
        node = node->parent;
    }
    return node;
}

} // namespace

Matrix_Object::Matrix_Object(int rows, int columns, Tree_Object *owner, bool withCells)
    : Node_Object(owner), columns(std::max(columns, 0)), rows(std::max(rows, 0))
{
    // The parameters hide the members of the same name; the code below uses this-> to get the
    // counts already clamped to zero or more.
    InitSettings();
    columnWidths.assign(this->columns, 0);
    rowOffsets.assign(this->rows, 0);
    if (withCells) {
        for (int i = 0; i < this->rows; ++i)
            InsertChildAfter(new Row_Object(this->columns, owner, true), this, lastChild);
    }
    // Null when the matrix was built without cells; RememberedRow then falls back to the first row
    // linked in later.
    rememberedRow = AsRow(firstChild);
}

Matrix_Object::Matrix_Object(const Matrix_Object &source, bool deep)
    : Node_Object(source, deep), columnWidths(source.columnWidths), rowOffsets(source.rowOffsets),
      open(source.open), close(source.close), innerMargin(source.innerMargin),
      itemGap(source.itemGap), rowGap(source.rowGap), layout(source.layout),
      clickHit(source.clickHit), columns(source.columns), rows(source.rows)
{
    sizeLevel = source.sizeLevel;
    // The source's remembered row is a child of the source, so the copy starts with its own first
    // row instead.
    rememberedRow = AsRow(firstChild);
}

Matrix_Object::~Matrix_Object() = default;

void Matrix_Object::InitSettings()
{
    type = NodeType::Matrix;
    layout.verticalMargin = 1;
    layout.bracketGap = 2;
    layout.setting2 = 1;
    layout.setting3 = 0;
}

Row_Object *Matrix_Object::RememberedRow() const
{
    // The stored pointer is only compared with the linked children, not followed, so a row that
    // has been removed since is not read through it.
    for (Node_Object *child = firstChild; child; child = child->next) {
        if (child == rememberedRow)
            return rememberedRow;
    }
    return AsRow(firstChild);
}

void Matrix_Object::RememberRow(Node_Object *row)
{
    if (row && row->parent == this && row->type == NodeType::MatrixRow)
        rememberedRow = static_cast<Row_Object *>(row);
}

Node_Object *Matrix_Object::CellHolding(Node_Object *node) const
{
    // Climbs until the grandparent is this matrix. A node in a nested matrix therefore yields the
    // outer cell around that matrix, while a row, the matrix itself or a node elsewhere yields
    // null.
    for (; node && node->parent; node = node->parent) {
        if (node->parent->parent == this && node->parent->type == NodeType::MatrixRow)
            return node;
    }
    return nullptr;
}

void Matrix_Object::FitShape()
{
    int rowCount = 0;
    int widest = 0;
    for (Node_Object *child = firstChild; child; child = child->next) {
        // Children that are not rows are counted too, which keeps the running index in Measure and
        // PlaceRows inside rowOffsets.
        ++rowCount;
        int cells = 0;
        for (Node_Object *cell = child->firstChild; cell; cell = cell->next)
            ++cells;
        widest = std::max(widest, cells);
    }
    // The steps that build matrices link rows in after construction; the
    // arrays follow what is linked, never what the constructor was told.
    rows = rowCount;
    // Rows of 2 and 3 cells give 3 columns. With no rows linked, columns keeps its former count
    // while rowOffsets becomes empty.
    if (rowCount > 0)
        columns = widest;
    columnWidths.resize(std::max(columns, 0), 0);
    rowOffsets.resize(rows, 0);
}

int Matrix_Object::CellWidth(Row_Object *row, Node_Object *cell) const
{
    return MeasurePart(CellRow(row), cell).width;
}

void Matrix_Object::MeasureRow(Row_Object *row)
{
    int ascent = 0;
    int descent = 0;
    int column = 0;
    for (Node_Object *cell = row->firstChild; cell; cell = cell->next, ++column) {
        const SizeRecord content = MeasurePart(CellRow(row), cell);
        // Widths only grow here, so Measure has to clear them before the first row.
        columnWidths[column] = std::max(columnWidths[column], content.width);
        ascent = std::max(ascent, content.ascent);
        descent = std::max(descent, content.descent);
    }
    // Every column counts, even those this row has no cell for. Column widths 10 and 20, a
    // columnGap of 12 and an inner margin of 1 give 10 + 20 + 12 + 2 = 44.
    int width = 0;
    for (int w : columnWidths)
        width += w;
    if (!columnWidths.empty())
        width += (static_cast<int>(columnWidths.size()) - 1) * row->columnGap;
    row->size.width = width + 2 * row->innerMargin;
    row->size.ascent = ascent + row->innerMargin;
    row->size.descent = descent + row->innerMargin;
}

void Matrix_Object::Measure()
{
    FitShape();
    std::fill(columnWidths.begin(), columnWidths.end(), 0);
    int runWidth = 0;
    int runAscent = 0;
    int runDescent = 0;
    int i = 0;
    // Stacks the rows downwards from the first baseline; runDescent is the depth reached so far.
    // With three rows of ascent 10 and descent 5 and a rowGap of 8, the offsets become 0, then 8 +
    // 10 + 5 = 23, then 8 + 10 + 28 = 46.
    for (Node_Object *child = firstChild; child; child = child->next, ++i) {
        Row_Object *row = AsRow(child);
        if (!row)
            continue;
        row->sizeLevel = sizeLevel;
        MeasureRow(row);
        if (i == 0) {
            runWidth = row->size.width;
            runAscent = row->size.ascent;
            runDescent = row->size.descent;
            rowOffsets[i] = 0;
        } else {
            runWidth = std::max(runWidth, row->size.width);
            rowOffsets[i] = rowGap + row->size.ascent + runDescent;
            runDescent += rowGap + row->size.ascent + row->size.descent;
        }
    }
    // The first rows were measured before the later ones widened the
    // columns: every row gets the full width.
    for (Node_Object *child = firstChild; child; child = child->next) {
        // Only the row sizes change in this pass, as the column widths already hold their maximum.
        // runWidth needs no update, because the last row was measured with the final widths.
        if (Row_Object *row = AsRow(child))
            MeasureRow(row);
    }

    PartRecord &grid = layout.part[0];
    grid.width = runWidth + 2 * innerMargin;
    grid.ascent = runAscent + innerMargin;
    grid.descent = runDescent + innerMargin;
    // The matrix's baseline lies halfway between its first and last rows.
    if (!rowOffsets.empty()) {
        // Continuing the example of three rows: half is 23, the offsets become -23, 0 and 23, and
        // with an innerMargin of 4 the grid gets ascent 14 + 23 = 37 and descent 55 - 23 = 32. The
        // total height of 69 is unchanged by the shift.
        const int half = (rowOffsets.back() + rowOffsets.front()) / 2;
        grid.ascent += half;
        grid.descent -= half;
        for (int &offset : rowOffsets)
            offset -= half;
    }
    // The grid part must be final at this point, since the brackets are measured from the layout
    // that contains it.
    const SizeRecord box = MeasureBrackets(layout, sizeLevel, open, close);
    size.width = box.width;
    size.ascent = box.ascent;
    size.descent = box.descent;
}

void Matrix_Object::PlaceRows(QPainter *painter)
{
    // Rows or cells linked in since the last measure get zero entries here, which keeps the
    // indexes below in range until Measure supplies real sizes.
    FitShape();
    const PartRecord &grid = layout.part[0];
    int i = 0;
    for (Node_Object *child = firstChild; child; child = child->next, ++i) {
        Row_Object *row = AsRow(child);
        if (!row)
            continue;
        const int rowX = size.x + grid.xOffset + innerMargin;
        const int rowBaseline = size.baseline + grid.yOffset + rowOffsets[i];
        row->size.x = rowX;
        row->size.baseline = rowBaseline;
        if (painter) {
            // Marks pass down from the matrix to its rows and from each row to its cells, but only
            // while painting. Selection takes precedence over an explanation mark at both levels.
            if (selected) {
                row->selected = true;
                MarkHighlighted(row);
            } else if (explain)
                row->explain = true;
            // Comes after the row is marked, because the marks decide the pen, and before the
            // cells, because a selected row's fill would otherwise cover them.
            SetNodePen(row, painter);
            for (Node_Object *cell = row->firstChild; cell; cell = cell->next) {
                if (row->selected)
                    MarkHighlighted(cell);
                else if (row->explain)
                    cell->explain = true;
            }
        }
        int columnStart = rowX + row->innerMargin - row->itemGap;
        int column = 0;
        for (Node_Object *cell = row->firstChild; cell; cell = cell->next, ++column) {
            // Cells are right-aligned in their columns.
            const int start = columnStart + columnWidths[column] - CellWidth(row, cell);
            // These running values start anew for each cell and are dropped afterwards: the column
            // widths, not the previous cell's end, decide where the next cell begins.
            int x = 0;
            int baseline = 0;
            SizeRecord record;
            if (painter)
                PaintPartRow(CellRow(row), cell, painter, x, baseline, start, rowBaseline, record);
            else
                ArrangePartRow(CellRow(row), cell, x, baseline, start, rowBaseline, record);
            columnStart += columnWidths[column] + row->columnGap;
        }
    }
}

void Matrix_Object::SetPosition(int x, int baseline)
{
    // The bracket layout keeps its own origin, so it has to move together with the node's size
    // record.
    layout.x = x;
    layout.y = baseline;
    size.x = x;
    size.baseline = baseline;
    PlaceRows(nullptr);
}

void Matrix_Object::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    CompositeMeasureInRow(level, width, ascent, descent, count);
}

void Matrix_Object::Arrange(int &x, int &baseline)
{
    SetPosition(x, baseline);
    // Advanced before the owner test, so that the next item in the row is placed correctly even
    // for a matrix without an owner.
    x += itemGap + size.width;
    Tree_Object *line = owner;
    if (!line)
        return;
    // Uses the position that SetPosition has just stored, so clicks and drags are tested against
    // the current place.
    const QRect box = BoxRect(size);
    if (line->clickPending && box.contains(line->clickPoint))
        ClickAt(line->clickPoint.x(), line->clickPoint.y());
    if (line->selecting && line->selectionRect.intersects(box)) {
        const QRect &drag = line->selectionRect;
        // The matrix joins the selection bounds only when the drag reaches its left or right edge.
        // For a matrix at x 100 with width 50, a drag from 110 of width 20 stays inside and adds
        // nothing, while one starting at 90 adds the whole box.
        if (drag.left() <= size.x || drag.left() + drag.width() + 1 >= size.x + size.width)
            line->selectionBounds = line->selectionBounds.united(box);
    }
}

bool Matrix_Object::SelectedAsWhole() const
{
    // Requires an owner; Paint tests for one before calling.
    Tree_Object *line = owner;
    Node_Object *startCell = CellOrTop(line->selectionStart);
    Node_Object *endCell = CellOrTop(line->selectionEnd);
    Node_Object *cursorCell = CellOrTop(line->cursorNode);
    int selectedCells = 0;
    for (Node_Object *row = firstChild; row; row = row->next) {
        for (Node_Object *cell = row->firstChild; cell; cell = cell->next) {
            if (cell->selected)
                ++selectedCells;
        }
    }
    // True only if the cursor's cell lies directly in this grid; a cell of a matrix nested in it
    // does not count.
    const bool cursorInHere = cursorCell && CellHolding(cursorCell) == cursorCell;
    // While a click is pending, only a cursor in this grid with at most one selected cell avoids
    // selecting the whole matrix at once.
    if (line->clickPending && !(selectedCells <= 1 && cursorInHere))
        return true;
    // An end of the selection in another cell than the cursor selects the whole matrix; an end
    // that is not set is ignored.
    return (startCell && startCell != cursorCell) || (endCell && endCell != cursorCell);
}

void Matrix_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    // Must precede the selection test, which compares the selection bounds with the node's current
    // box.
    SetPosition(x, baseline);
    Tree_Object *line = owner;
    // A selection inside the one cell that holds the cursor leaves the
    // matrix itself unselected.
    if (line && line->selecting && line->selectionBounds.intersects(BoxRect(size)) &&
        SelectedAsWhole())
        selected = true;

    // Painted first, so that the brackets and cells appear on top of the marked boxes.
    FillHighlightBoxes(this, painter);
    layout.x = size.x;
    layout.y = size.baseline;
    // PlaceRows sets a pen for each row, so the caller's pen is kept here and put back after the
    // cells.
    const QPen savedPen = painter->pen();
    SetNodePen(this, painter);
    DrawBrackets(layout, painter, open, close);
    PlaceRows(painter);
    painter->setPen(savedPen);
    x += itemGap + size.width;
}

void Matrix_Object::DrawCursor(QPainter *painter, int x, int baseline)
{
    if (!HasCursor())
        return;
    // Side 1 is the left edge and side 2 the right. With a bracket of ascent 37 and descent 32 the
    // line runs from 39 above the baseline to 34 below it.
    if (cursorSide == 1) {
        const PartRecord &bracket = layout.part[1];
        painter->drawLine(x, baseline - bracket.ascent - 2, x, baseline + bracket.descent + 2);
    } else if (cursorSide == 2) {
        const PartRecord &bracket = layout.part[2];
        const int right = x + size.width;
        painter->drawLine(right, baseline - bracket.ascent - 2, right,
                          baseline + bracket.descent + 2);
    }
}

void Matrix_Object::ClickAt(int x, int y)
{
    // Collects the hits over all rows, so that EndPartClick learns whether any part took the
    // click.
    clickHit = false;
    for (Node_Object *child = firstChild; child; child = child->next) {
        if (Row_Object *row = AsRow(child))
            HitPartRow(CellRow(row), row, x, y, clickHit);
    }
    EndPartClick(this, clickHit, x, y);
}

void Matrix_Object::HandleKey(KeyInput key)
{
    Tree_Object *line = owner;
    if (!line)
        return;
    // A false result means that handling of this key ends here.
    if (!CompositeKeys::JoinPairAsProduct(this, key))
        return;
    if (key.state & Qt::ShiftModifier) {
        // Unlike the other boxes, a matrix starts a selection without the
        // matrix rule.
        CompositeKeys::ShiftKey(this, key, false);
    } else {
        switch (key.key) {
        // Left enters the grid only from the right side, and Right only from the left side; from
        // any other side the owner moves the cursor on.
        case Qt::Key_Left:
            if (cursorSide == 2)
                EnterRememberedRow(true);
            else
                line->MoveCursorLeft(false);
            break;
        case Qt::Key_Right:
            if (cursorSide == 1)
                EnterRememberedRow(false);
            else
                line->MoveCursorRight(false);
            break;
        default:
            break;
        }
        CompositeKeys::MoveVerticallyOrForward(this, key);
    }
    // Tested after both branches, because Qt reports Shift+Tab as Key_Backtab, normally with the
    // Shift modifier set, and that takes the Shift branch above.
    if (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab)
        MoveToNeighbourCell(key.key == Qt::Key_Backtab);
}

void Matrix_Object::EnterRememberedRow(bool atEnd)
{
    Node_Object *row = RememberedRow();
    auto edgeChild = [atEnd](Node_Object *node) {
        return atEnd ? node->lastChild : node->firstChild;
    };
    Node_Object *node = row ? edgeChild(row) : nullptr;
    // Follows the same edge at each level: entering at the end of a last cell a + b goes from the
    // plus node to b. An operator without children is itself the stopping point, and an empty row
    // leaves the cursor where it was.
    while (node && node->Category() == NodeCategory::Operator && edgeChild(node))
        node = edgeChild(node);
    if (!node)
        return;
    owner->cursorNode = node;
    owner->UpdateCursorLeftNode();
    owner->SetCursorAtEdge(atEnd);
}

bool Matrix_Object::MoveToNeighbourCell(bool backward)
{
    Tree_Object *line = owner;
    if (!line || !line->cursorNode || line->cursorNode == this || line->cursorNode->parent == this)
        return false;
    Node_Object *cell = CellHolding(line->cursorNode);
    if (!cell)
        return false;
    // The cells in reading order, wrapping around the grid; rows without
    // cells are passed over.
    Node_Object *target = backward ? cell->previous : cell->next;
    Node_Object *row = cell->parent;
    // In a 2 by 2 grid, forward from the end of the first row leads to the start of the second,
    // and from the last cell back to the first. The limit of childCount + 1 steps allows a full
    // round back to the starting row.
    for (int step = 0; !target && step <= childCount; ++step) {
        if (backward) {
            row = row->previous ? row->previous : lastChild;
            target = row->lastChild;
        } else {
            row = row->next ? row->next : firstChild;
            target = row->firstChild;
        }
    }
    if (!target)
        return false;
    // Descends by first children in both directions, since Backtab also puts the cursor at a
    // cell's start. Relations are passed through here as well as operators.
    while ((target->Category() == NodeCategory::Operator ||
            target->Category() == NodeCategory::Relation) &&
           target->firstChild)
        target = target->firstChild;
    // The cursor node is set first, because the two calls after it work on the owner's current
    // cursor.
    line->cursorNode = target;
    line->UpdateCursorLeftNode();
    line->SetCursorAtEdge(false);
    return true;
}

void Matrix_Object::WriteMathML(QString &out)
{
    out += MathMLMinus(this);
    out += QStringLiteral("<mrow><mo>");
    // Written from the bracket fields, so a determinant puts out vertical bars through this same
    // method.
    out += QLatin1Char(open);
    out += QStringLiteral("</mo><mtable>");
    WriteEachMathML(out, firstChild, QLatin1String("<mtr>"), QLatin1String("</mtr>"));
    out += QStringLiteral("</mtable><mo>");
    out += QLatin1Char(close);
    out += QStringLiteral("</mo></mrow>");
}
