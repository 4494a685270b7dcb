// The small modal dialog that asks whether the least common multiple or the greatest common factor
// of a list is wanted.
#pragma once

#include <QDialog>

#include <memory>

class QRadioButton;

namespace Ui {
class SelectLCMGCFDialog;
}

// Shown by the page when Simplify meets a list of expressions; Accept ends
// it accepted, Cancel (or closing it) rejected.
class SelectLCMGCFDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SelectLCMGCFDialog(QWidget *parent);
    ~SelectLCMGCFDialog() override;

    // 1 for LCM, 2 for GCF, 0 when neither is checked.
    int Choice() const;

    std::unique_ptr<Ui::SelectLCMGCFDialog> form;
    QRadioButton *lcmButton; // owned by the form's widgets
    QRadioButton *gcfButton;
};
