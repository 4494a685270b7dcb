// The determinant: a matrix between vertical bars.
#pragma once

#include "expr/nodes/Matrix_Object.h"

class MatrixDet_Object : public Matrix_Object
{
public:
    MatrixDet_Object(int rows, int columns, Tree_Object *owner, bool withCells);
    MatrixDet_Object(const MatrixDet_Object &source, bool deep);
};
