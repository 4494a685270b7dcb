// The choice between an empty wizard worksheet and one seeded by an open related worksheet.
#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStringList;
class TabWidget;
class WizardFactory;

namespace Ui {
class WizardSelectionWidget;
}

// Lists "Empty Worksheet" and then the names of the related worksheets, the
// last one current. It is accepted only by OK on a worksheet; "Empty
// Worksheet", Cancel and the close button reject it, and the caller then
// makes an empty wizard all the same.
class WizardSelectionWidget : public QDialog
{
    Q_OBJECT
public:
    WizardSelectionWidget(TabWidget *parent, const QStringList &names, WizardFactory *factory);
    ~WizardSelectionWidget() override;

    // The box position chosen: 0 the empty worksheet, i the related page
    // at position i - 1.
    int ChosenIndex() const;

public slots:
    void OkPressed();
    void CancelPressed();

public:
    std::unique_ptr<Ui::WizardSelectionWidget> form;
    // The form's widgets, children of the dialog.
    QLabel *label;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QComboBox *worksheetBox;
    TabWidget *tabWidget;   // the parent
    WizardFactory *factory; // the new topic's; not owned
};
