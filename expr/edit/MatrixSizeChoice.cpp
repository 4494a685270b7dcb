// The size of a new matrix or determinant, asked of the user; the size the question starts from.
#include "expr/edit/MatrixSizeChoice.h"

#include "expr/LineHost.h"

bool MatrixSizeChoice::Ask(LineHost *host, bool square, int &rows, int &columns)
{
    const MatrixSizeChoice *last = host ? host->MatrixSizes() : nullptr;
    const MatrixSizeChoice start;
    rows = last ? last->Rows() : start.Rows();
    columns = last ? last->Columns() : start.Columns();
    return host && host->AskMatrixSize(square, rows, columns);
}

void MatrixSizeChoice::Remember(LineHost *host, int rows, int columns)
{
    if (MatrixSizeChoice *last = host ? host->MatrixSizes() : nullptr)
        last->Accept(rows, columns);
}

void MatrixSizeChoice::Accept(int rows, int columns)
{
    this->rows = rows;
    this->columns = columns;
}
