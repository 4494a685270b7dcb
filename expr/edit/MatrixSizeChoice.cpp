// The size of a new matrix or determinant, asked of the user and remembered for the run.
#include "expr/edit/MatrixSizeChoice.h"

#include "expr/nodes/SelectMatrixDimensionDialog.h"

int MatrixSizeChoice::lastRows = 2;
int MatrixSizeChoice::lastColumns = 2;
std::function<bool(bool, int &, int &)> MatrixSizeChoice::answerer;

bool MatrixSizeChoice::Ask(bool square, int &rows, int &columns)
{
    rows = lastRows;
    columns = lastColumns;
    if (answerer)
        return answerer(square, rows, columns);
    SelectMatrixDimensionDialog dialog;
    dialog.set_nrows(rows);
    dialog.set_ncols(columns);
    dialog.set_square(square);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rows = dialog.Rows();
    columns = dialog.Columns();
    return true;
}

void MatrixSizeChoice::Remember(int rows, int columns)
{
    lastRows = rows;
    lastColumns = columns;
}
