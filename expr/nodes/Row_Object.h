// One row of a matrix: its children are the cells in column order.
#pragma once

#include "expr/Node_Object.h"

// The matrix measures, places and paints its rows; a row has no layout slots
// of its own.
class Row_Object : public Node_Object
{
public:
    // With withCells and columns > 0, columns new placeholders.
    Row_Object(int columns, Tree_Object *owner, bool withCells);
    Row_Object(const Row_Object &source, bool deep);
    ~Row_Object() override;

    // The cells as "<mtd>" elements.
    void WriteMathML(QString &out) override;

    int innerMargin = 0;
    int itemGap = 1;    // between the items inside a cell
    int columnGap = 12; // between neighbouring columns
    int columns = 0;
};
