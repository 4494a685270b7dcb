// The determinant: a matrix between vertical bars.
#include "expr/nodes/MatrixDet_Object.h"

// Takes the grid from the base class and changes only the node type and bracket characters; copies
// inherit both bars.
MatrixDet_Object::MatrixDet_Object(int rows, int columns, Tree_Object *owner, bool withCells)
    : Matrix_Object(rows, columns, owner, withCells)
{
    type = NodeType::MatrixDet;
    open = close = '|';
}

MatrixDet_Object::MatrixDet_Object(const MatrixDet_Object &source, bool deep)
    : Matrix_Object(source, deep)
{
}
