// The dialog in which a teacher chooses what a student installation offers.
#pragma once

#include "document/exam/StudentFeatures.h"

#include <QDialog>

#include <memory>

namespace Ui {
class EnabledFeaturesDialog;
}

class EnabledFeaturesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EnabledFeaturesDialog(QWidget *parent = nullptr);
    ~EnabledFeaturesDialog() override;

    // The choice as the dialog shows it.
    StudentFeatures Choice() const;

    std::unique_ptr<Ui::EnabledFeaturesDialog> form;

public slots:
    // Re-applies the translated texts.
    virtual void languageChange();
};
