// The size of a new matrix or determinant, asked of the user and remembered for the run.
#include "expr/edit/MatrixSizeChoice.h"

#include "expr/LineHost.h"

int MatrixSizeChoice::lastRows = 2;
int MatrixSizeChoice::lastColumns = 2;
std::function<bool(bool, int &, int &)> MatrixSizeChoice::answerer;

bool MatrixSizeChoice::Ask(LineHost *host, bool square, int &rows, int &columns)
{
    rows = lastRows;
    columns = lastColumns;
    if (answerer)
        return answerer(square, rows, columns);
    return host && host->AskMatrixSize(square, rows, columns);
}

void MatrixSizeChoice::Remember(int rows, int columns)
{
    lastRows = rows;
    lastColumns = columns;
}
