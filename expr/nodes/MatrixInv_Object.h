// The augmented matrix of an inversion, with a dashed line between its two halves.
#pragma once

#include "expr/nodes/Matrix_Object.h"

// The line separates the left half of the columns from the right half. The
// caller links the rows in.
class MatrixInv_Object : public Matrix_Object
{
public:
    MatrixInv_Object(int rows, int columns, Tree_Object *owner);
    MatrixInv_Object(const MatrixInv_Object &source, bool deep);

    void Measure() override;
    void Paint(int &x, int &baseline, QPainter *painter) override;

    int separatorX = 0; // from the node's x to the dashed line
};
