// The dialog that confirms an exam's teacher account and student options.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TestPropertiesDialog;
}

class TestPropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TestPropertiesDialog(QWidget *parent = nullptr);
    ~TestPropertiesDialog() override;

    std::unique_ptr<Ui::TestPropertiesDialog> form;

public slots:
    // Re-applies the translated texts.
    virtual void languageChange();
};
