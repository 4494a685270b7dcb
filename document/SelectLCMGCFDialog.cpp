// The small modal dialog that asks whether the least common multiple or the greatest common factor
// of a list is wanted.
#include "document/SelectLCMGCFDialog.h"

#include "app/ProductIdentity.h"

#include "ui_SelectLCMGCFDialog.h"

SelectLCMGCFDialog::SelectLCMGCFDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::SelectLCMGCFDialog>())
{
    form->setupUi(this);
    //: NOTE: 'Select' is in imperative mood, and should be translated accordingly.
    setObjectName(tr("Select an option"));
    setWindowTitle(ProgramCaption);
    lcmButton = form->lcmButton;
    gcfButton = form->gcfButton;
}

// The widgets are the dialog's children; only the form record is ours.
SelectLCMGCFDialog::~SelectLCMGCFDialog() = default;

int SelectLCMGCFDialog::Choice() const
{
    if (lcmButton->isChecked())
        return 1;
    if (gcfButton->isChecked())
        return 2;
    return 0;
}
