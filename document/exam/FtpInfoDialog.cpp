// The dialog that asks for the FTP host, the user name, the password and the port.
#include "document/exam/FtpInfoDialog.h"

#include "ui_FtpInfoDialog.h"

FtpInfoDialog::FtpInfoDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::FtpInfoDialog>())
{
    form->setupUi(this);
    // Only the width may grow: the host name can be long.
    setFixedHeight(sizeHint().height());
}

// The widgets are the dialog's children; only the form record is ours.
FtpInfoDialog::~FtpInfoDialog() = default;

void FtpInfoDialog::languageChange()
{
    form->retranslateUi(this);
}
