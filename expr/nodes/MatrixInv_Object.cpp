// The augmented matrix of an inversion, with a dashed line between its two halves.
#include "expr/nodes/MatrixInv_Object.h"

#include "expr/Tree_Object.h"
#include "expr/nodes/Row_Object.h"

#include <QPainter>

// Adds a dashed vertical line in the middle of a matrix's columns. Measuring runs the base layout
// first, then widens the first column of the right half and stores the line's distance from the
// node's left edge. Painting draws the base matrix and then the line at that stored distance, so a
// measure must come before a paint.
MatrixInv_Object::MatrixInv_Object(int rows, int columns, Tree_Object *owner)
    : Matrix_Object(rows, columns, owner, false)
{
    type = NodeType::MatrixInv;
}

MatrixInv_Object::MatrixInv_Object(const MatrixInv_Object &source, bool deep)
    : Matrix_Object(source, deep), separatorX(source.separatorX)
{
}

void MatrixInv_Object::Measure()
{
    Matrix_Object::Measure();
    const int half = columns / 2;
    const Node_Object *firstRow = firstChild;
    const int step = firstRow && firstRow->type == NodeType::MatrixRow
                         ? static_cast<const Row_Object *>(firstRow)->columnGap +
                               static_cast<const Row_Object *>(firstRow)->itemGap
                         : 13;
    // The line's offset is the opening bracket plus the left half: with 4 columns, half is 2, so
    // two column widths and two steps are added.
    separatorX = layout.part[1].width;
    for (int k = 0; k < half && k < static_cast<int>(columnWidths.size()); ++k)
        separatorX += columnWidths[k] + step;
    // True only for a grid without columns; a single column has half 0 and is itself widened.
    if (half >= static_cast<int>(columnWidths.size()))
        return;
    // The right half moves away from the line by the difference between a
    // column gap and an item gap.
    const int extra = 12 - itemGap;
    // Cells are right-aligned, so a wider column pushes its content away from the line. With an
    // itemGap of 1 the extra is 11. The base measure clears the widths first, so repeated measures
    // do not add it up.
    columnWidths[half] += extra;
    size.width += extra;
    layout.part[0].width += extra;
    for (Node_Object *row = firstChild; row; row = row->next)
        row->size.width += extra;
}

void MatrixInv_Object::Paint(int &x, int &baseline, QPainter *painter)
{
    Matrix_Object::Paint(x, baseline, painter);
    const PartRecord &grid = layout.part[0];
    const int lineX = size.x + separatorX;
    const bool printing = owner && owner->printing;
    const QColor color = owner ? owner->NodePenColor(1) : QColor(0, 0, 0, 255);
    const QPen savedPen = painter->pen();
    painter->setPen(
        QPen(QBrush(color), printing ? 1 : 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(lineX, size.baseline - grid.ascent + innerMargin, lineX,
                      size.baseline + grid.descent - innerMargin);
    painter->setPen(savedPen);
}
