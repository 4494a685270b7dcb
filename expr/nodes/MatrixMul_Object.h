// The product of two matrices, shown as the matrix of its sums of products.
#pragma once

#include "expr/nodes/Matrix_Object.h"

// From A (r × n) and B (n × c): an r × c matrix whose cell (i, j) is the sum
// of the products A(i, k)·B(k, j). It keeps copies of both factors; A and B
// themselves stay the caller's.
class MatrixMul_Object : public Matrix_Object
{
public:
    MatrixMul_Object(Matrix_Object *left, Matrix_Object *right, Tree_Object *owner);
    ~MatrixMul_Object() override;

    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;

    Node_Object *leftFactor = nullptr;  // owned copy of A
    Node_Object *rightFactor = nullptr; // owned copy of B
};
