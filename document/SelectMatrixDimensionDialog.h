// The small modal dialog that asks for the rows and columns of a new matrix or determinant.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectMatrixDimensionDialog;
}

// The inserting command sets the starting values and the square mode, runs
// the dialog and, when it was accepted, reads "spin_rows" and "spin_cols".
class SelectMatrixDimensionDialog : public QDialog
{
    Q_OBJECT
public:
    SelectMatrixDimensionDialog();
    ~SelectMatrixDimensionDialog() override;

    int Rows() const;
    int Columns() const;

    std::unique_ptr<Ui::SelectMatrixDimensionDialog> form;
    // Only equal numbers of rows and columns are accepted (determinants).
    bool square = false;

public slots:
    void set_ncols(int ncols);
    void set_nrows(int nrows);
    // The OK button: refuses a non-square size in square mode, else accepts.
    void verify();
    void set_square(bool s);
};
