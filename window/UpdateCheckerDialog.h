// The "please wait" dialog of a manual update check.
#pragma once

#include <QDialog>

namespace Ui {
class UpdateCheckerDialog;
}

class UpdateCheckerDialog : public QDialog
{
    Q_OBJECT
public:
    // Cancel, Escape and the close button all end in rejected().
    explicit UpdateCheckerDialog(QWidget *parent = nullptr);
    ~UpdateCheckerDialog() override;

private:
    Ui::UpdateCheckerDialog *ui;
};
