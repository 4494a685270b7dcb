// The small modal dialog that asks for the rows and columns of a new matrix or determinant.
#include "document/SelectMatrixDimensionDialog.h"

#include "app/ProductIdentity.h"
#include "ui/MessageBox.h"

#include "ui_SelectMatrixDimensionDialog.h"

SelectMatrixDimensionDialog::SelectMatrixDimensionDialog()
    : QDialog(nullptr), form(std::make_unique<Ui::SelectMatrixDimensionDialog>())
{
    // The form sizes the dialog, fixes it, makes it modal and wires OK to
    // verify() and Cancel to reject().
    form->setupUi(this);
}

// The widgets are the dialog's children; only the form record is ours.
SelectMatrixDimensionDialog::~SelectMatrixDimensionDialog() = default;

int SelectMatrixDimensionDialog::Rows() const
{
    return form->spin_rows->value();
}

int SelectMatrixDimensionDialog::Columns() const
{
    return form->spin_cols->value();
}

void SelectMatrixDimensionDialog::set_ncols(int ncols)
{
    form->spin_cols->setValue(ncols);
}

void SelectMatrixDimensionDialog::set_nrows(int nrows)
{
    form->spin_rows->setValue(nrows);
}

void SelectMatrixDimensionDialog::verify()
{
    if (square && Rows() != Columns()) {
        // The dialog stays open so that the user can correct the size.
        MessageBox box(ProgramCaption, 244, this);
        box.Run();
        return;
    }
    accept();
}

void SelectMatrixDimensionDialog::set_square(bool s)
{
    square = s;
}
