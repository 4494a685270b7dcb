// One row of a matrix: its children are the cells in column order.
#include "expr/nodes/Row_Object.h"

#include "expr/NodeMathML.h"
#include "expr/nodes/Terminal_Object.h"

#include <algorithm>

// A negative column count becomes 0, which leaves the row without cells.
Row_Object::Row_Object(int columns, Tree_Object *owner, bool withCells)
    : Node_Object(owner), columns(std::max(columns, 0))
{
    type = NodeType::MatrixRow;
    if (withCells) {
        // Each new cell goes after the current last child, which keeps column order; on the first
        // pass there is none and null is passed.
        for (int i = 0; i < this->columns; ++i)
            InsertChildAfter(new Terminal_Object(owner), this, lastChild);
    }
}

Row_Object::Row_Object(const Row_Object &source, bool deep)
    : Node_Object(source, deep), innerMargin(source.innerMargin), itemGap(source.itemGap),
      columnGap(source.columnGap), columns(source.columns)
{
}

Row_Object::~Row_Object() = default;

void Row_Object::WriteMathML(QString &out)
{
    // Writes the cells alone; the element around the row is left to the caller.
    WriteEachMathML(out, firstChild, QLatin1String("<mtd>"), QLatin1String("</mtd>"));
}
