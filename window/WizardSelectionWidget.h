// The choice between an empty wizard worksheet and one seeded by an open related worksheet.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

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
// makes an empty wizard all the same. The dialog opens while the user may
// still be typing for the new worksheet: keys that come before it has been
// on the screen for kUnseenMilliseconds are dropped, so that neither a digit
// nor Return meant for the wizard chooses the data of an old problem.
class WizardSelectionWidget : public QDialog
{
    Q_OBJECT
public:
    WizardSelectionWidget(TabWidget *parent, const QStringList &names, WizardFactory *factory);
    ~WizardSelectionWidget() override;

    // The box position chosen: 0 the empty worksheet, i the related page
    // at position i - 1.
    int ChosenIndex() const;

    static constexpr int kUnseenMilliseconds = 500;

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

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs from the moment the dialog is shown.
    QElapsedTimer shown;
};
