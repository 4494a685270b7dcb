// The window in which the user of the right-triangle wizard picks the quantities to calculate.
#pragma once

#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QPushButton;

namespace Ui {
class TrigOptions;
}

// The wizard's first press makes one panel over the page, adds a check box
// for each quantity its case allows and shows it; the panel is modal while
// shown but the press does not wait for it. OK marks the checked
// quantities wanted and starts the solution, Cancel starts the wizard
// afresh; either way, and when the window is closed, the panel deletes
// itself. Panel and wizard know each other through guarded pointers, so
// either may go first.
class TrigOptions : public QWidget
{
    Q_OBJECT
public:
    using Quantity = WizardGeometryTrigonometryRightTriangles::Quantity;

    // Not shown yet; OK disabled until a box is checked.
    TrigOptions(WizardGeometryTrigonometryRightTriangles *wizard, QWidget *page);
    ~TrigOptions() override;

    // One check box for the quantity, after the ones added before.
    void Add(Quantity quantity);
    // A box for every ratio whose input box is empty, in the order sin A,
    // sin B, cos A, cos B, tan A, tan B; a ratio with text is read again.
    void SyncFunctionBoxes();
    // A ratio and a side of its own definition were given: the ratios, the
    // empty sides and, with a ratio given, both angles; then shown.
    void ShowForRatioAndSide();
    // Lays the panel out over the page and shows it.
    void ShowButtons();
    // The text of a quantity's check box: "sin A", "Side a", "Angle B".
    static QString CheckBoxText(Quantity quantity);

    std::unique_ptr<Ui::TrigOptions> form;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QList<QCheckBox *> checkBoxes; // in the order added
    QGroupBox *buttonGroup;
    QPointer<WizardGeometryTrigonometryRightTriangles> wizard; // not owned

private slots:
    // OK is enabled while a box is checked.
    void ChkBoxClicked();
    void OkPressed();
    void CancelPressed();

protected:
    // Closing the window resets nothing; the panel goes.
    void closeEvent(QCloseEvent *event) override;
};
