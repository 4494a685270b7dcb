// The dialog that confirms an exam's teacher account and student options.
#include "document/exam/TestPropertiesDialog.h"

#include "ui_TestPropertiesDialog.h"

TestPropertiesDialog::TestPropertiesDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::TestPropertiesDialog>())
{
    form->setupUi(this);
    // Only the width may grow: a user name can be long.
    setFixedHeight(sizeHint().height());
}

// The widgets are the dialog's children; only the form record is ours.
TestPropertiesDialog::~TestPropertiesDialog() = default;

void TestPropertiesDialog::languageChange()
{
    form->retranslateUi(this);
}
