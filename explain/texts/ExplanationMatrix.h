// Step texts of the matrix rules: opposite, sums, products, powers, determinants and inverses.
#pragma once

#include <QString>

class Explanation;
class Node_Object;

// No instances. Each builder appends a whole text to the step; every text is
// translated in the context named after its kind of step
// ("ExplanationMatrixAdd", "ExplanationMatrixInverseDivide", ...). Rows,
// columns and positions are given 0-based and shown 1-based.
class ExplanationMatrix
{
public:
    ExplanationMatrix() = delete;

    // entry is the entry after its sign was changed.
    static void Opposite(Explanation &step, Node_Object *entry);
    static void Add(Explanation &step, int row, int column, Node_Object *entry);
    // scalar is the product of the scalar factors; element the entry as it was.
    static void MultiplyScalar(Explanation &step, Node_Object *scalar, Node_Object *element);
    // The product has rows × columns entries and inner is the shared size.
    static void MultiplyMatrices(Explanation &step, int rows, int inner, int columns, int row,
                                 int column);
    static void Power(Explanation &step, int exponent);
    // An entry written as its value: before = after, in pictures only.
    static void EntryValue(Explanation &step, Node_Object *before, Node_Object *after);

    // The determinant of a 1 by 1 matrix: result is the entry.
    static void DeterminantOfOne(Explanation &step, Node_Object *result);
    // The determinant of a 2 by 2 matrix: result is the sum a·d − b·c.
    static void DeterminantOfTwo(Explanation &step, Node_Object *result);
    // One term (column c, 1-based) of the expansion along the top row; with
    // zero the short text for a zero element.
    static void DeterminantByRow(Explanation &step, int column, bool zero, Node_Object *term);

    // start is the first form of the inverse of an n by n matrix.
    static void InverseStart(Explanation &step, int size, Node_Object *start);
    static void InverseMoveRow(Explanation &step, int pivot, int sourceRow, Node_Object *row);
    static void InverseDivide(Explanation &step, int pivot, Node_Object *divisor);
    static void InverseSubtract(Explanation &step, int pivot, int row, Node_Object *factor);
    static void InverseEnd(Explanation &step);
    static void InverseCheck(Explanation &step);
};
