// The About dialog: program name and audience, version and copyright.
#pragma once

#include <QDialog>

namespace Ui {
class AboutBox;
}

class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);
    ~AboutBox() override;

    // The rich text of the main label, built from the identity texts.
    static QString MainText();

private:
    Ui::AboutBox *ui;
};
