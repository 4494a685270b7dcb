// How the steps of the matrix rules show their parts: on the line they made, the entry they
// produced; on the line before, the entries, rows and blocks they worked on, marked in place.
#pragma once

#include "explain/Explanation.h"

// Each finder is made by the text builder of its kind of step, with the
// numbers that step knows; rows and columns are 0-based. The steps of sums
// and products are recorded on the entries they produced, and find the
// matrix that holds them through its own path.
namespace MatrixStepFinders {

// The entry (row, column) of a sum of matrices.
std::unique_ptr<StepFinder> Add(const Explanation &step, int row, int column);
// The entry (row, column) of a matrix multiplied by scalars.
std::unique_ptr<StepFinder> MultiplyScalar(const Explanation &step, int row, int column);
// The entry (row, column) of a product of two matrices of inner size n.
std::unique_ptr<StepFinder> MultiplyMatrices(const Explanation &step, int row, int column,
                                             int inner);
// The term of column (1-based) in a top-row expansion of an n by n determinant.
std::unique_ptr<StepFinder> DeterminantByRow(const Explanation &step, int column, int size,
                                             bool zero);
// A row moved to the pivot's place from sourceRow.
std::unique_ptr<StepFinder> InverseMoveRow(int sourceRow);
// A row from which a multiple of the pivot row was subtracted.
std::unique_ptr<StepFinder> InverseSubtract(int pivot);
// The check product: the inverse on its own line.
std::unique_ptr<StepFinder> InverseCheck();

} // namespace MatrixStepFinders
