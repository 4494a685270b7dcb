// The value of an expression that may hold matrices, for the equality check of steps.
#pragma once

#include <QMap>
#include <QString>

#include <vector>

class Node_Object;

// A value is a number or a grid of numbers. Matrices are added, multiplied
// (by numbers and by each other), raised to whole powers and inverted (an
// exponent of −1) entry by entry; a determinant is its number; the
// augmented matrix [L | R] of an inversion stands for L⁻¹·R, which every
// row operation keeps. Anything else holding a matrix has no value.
struct MatrixValue
{
    using Point = QMap<QString, double>;

    int rows = 0; // 0 for a number
    int columns = 0;
    std::vector<double> entries; // one for a number; row by row for a grid

    // The value of node at the point; scalar evaluates a part that holds no
    // matrix. A value with no meaning is a number NaN.
    static MatrixValue Of(const Node_Object *node, const Point &point,
                          double (*scalar)(const Node_Object *, const Point &));
    static MatrixValue Number(double value);
    bool IsNumber() const { return rows == 0; }
    // Whether node has a matrix, determinant or augmented matrix inside.
    static bool HoldsMatrix(const Node_Object *node);
};
