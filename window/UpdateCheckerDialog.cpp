// The "please wait" dialog of a manual update check.
#include "window/UpdateCheckerDialog.h"

#include "ui_UpdateCheckerDialog.h"

#include "window/UpdateNotifier.h"

// Puts up a waiting message and turns a click on the cancel button into reject(). Closing deletes
// the dialog, so it has to be created with new.
UpdateCheckerDialog::UpdateCheckerDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateCheckerDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UpdateDialogTitle(tr("Update", "NOTE: Title for the update download window.")));
    ui->waitLabel->setText(tr("Looking for updates. Please wait...") +
                           QString(20, QLatin1Char(' ')));
    ui->cancelButton->setText(tr("&Cancel"));
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

UpdateCheckerDialog::~UpdateCheckerDialog()
{
    // The form object is no QObject child, so nothing else deletes it.
    delete ui;
}
