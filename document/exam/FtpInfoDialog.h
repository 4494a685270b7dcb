// The dialog that asks for the FTP host, the user name, the password and the port.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FtpInfoDialog;
}

class FtpInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FtpInfoDialog(QWidget *parent = nullptr);
    ~FtpInfoDialog() override;

    std::unique_ptr<Ui::FtpInfoDialog> form;

public slots:
    // Re-applies the translated texts.
    virtual void languageChange();
};
