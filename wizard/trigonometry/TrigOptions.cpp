// The window in which the user of the right-triangle wizard picks the quantities to calculate.
#include "wizard/trigonometry/TrigOptions.h"

#include "ui_TrigOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using Wizard = WizardGeometryTrigonometryRightTriangles;

// Sets up the panel without showing it: the wizard still has to add boxes through Add or
// SyncFunctionBoxes and then call ShowButtons or ShowForRatioAndSide. Qt::Dialog makes it a window
// of its own although the page is its parent, so the page still deletes it if it goes first. The
// texts are looked up in the wizard's translation context, not in the panel's.
TrigOptions::TrigOptions(WizardGeometryTrigonometryRightTriangles *wizard, QWidget *page)
    : QWidget(page, Qt::Dialog), form(std::make_unique<Ui::TrigOptions>()), wizard(wizard)
{
    form->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(WizardGeometryTrigonometryRightTriangles::tr(
        "Select the options",
        "NOTE: 'Select' is in imperative mood, and should be translated accordingly."));
    okButton = form->okButton;
    cancelButton = form->cancelButton;
    buttonGroup = form->valuesGroup;
    okButton->setText(WizardGeometryTrigonometryRightTriangles::tr("&OK"));
    cancelButton->setText(WizardGeometryTrigonometryRightTriangles::tr("&Cancel"));
    buttonGroup->setTitle(WizardGeometryTrigonometryRightTriangles::tr(
        "Select the values that you wish to calculate",
        "NOTE: 'Select' is in imperative mood, and should be translated accordingly."));
    okButton->setEnabled(false);
    connect(okButton, &QPushButton::clicked, this, &TrigOptions::OkPressed);
    connect(cancelButton, &QPushButton::clicked, this, &TrigOptions::CancelPressed);
}

// The widgets are the panel's children; only the form record is ours.
TrigOptions::~TrigOptions() = default;

// The text is also the key by which OkPressed finds a box's quantity again, so no two quantities
// may share one, in a translation either. A value without a case gives an empty string.
QString TrigOptions::CheckBoxText(Quantity quantity)
{
    switch (quantity) {
    case Wizard::SinA:
        return QCoreApplication::translate("Functions", "sin") + QStringLiteral(" A");
    case Wizard::SinB:
        return QCoreApplication::translate("Functions", "sin") + QStringLiteral(" B");
    case Wizard::CosA:
        return QCoreApplication::translate("Functions", "cos") + QStringLiteral(" A");
    case Wizard::CosB:
        return QCoreApplication::translate("Functions", "cos") + QStringLiteral(" B");
    case Wizard::TanA:
        return QCoreApplication::translate("Functions", "tan") + QStringLiteral(" A");
    case Wizard::TanB:
        return QCoreApplication::translate("Functions", "tan") + QStringLiteral(" B");
    case Wizard::SideA:
        return WizardGeometryTrigonometryRightTriangles::tr("Side %1",
                                                            "NOTE: %1 is the side's name")
            .arg(QStringLiteral("a"));
    case Wizard::SideB:
        return WizardGeometryTrigonometryRightTriangles::tr("Side %1",
                                                            "NOTE: %1 is the side's name")
            .arg(QStringLiteral("b"));
    case Wizard::SideC:
        return WizardGeometryTrigonometryRightTriangles::tr("Side %1",
                                                            "NOTE: %1 is the side's name")
            .arg(QStringLiteral("c"));
    case Wizard::AngleA:
        return WizardGeometryTrigonometryRightTriangles::tr("Angle %1",
                                                            "NOTE: %1 is the angle's name")
            .arg(QStringLiteral("A"));
    case Wizard::AngleB:
        return WizardGeometryTrigonometryRightTriangles::tr("Angle %1",
                                                            "NOTE: %1 is the angle's name")
            .arg(QStringLiteral("B"));
    default:
        return QString();
    }
}

// Does not look for a box that is already there, and OkPressed would count a quantity twice if
// both its boxes were checked. Call it once per quantity.
void TrigOptions::Add(Quantity quantity)
{
    auto *box = new QCheckBox(CheckBoxText(quantity), buttonGroup);
    form->valuesLayout->addWidget(box);
    checkBoxes.append(box);
    connect(box, &QCheckBox::stateChanged, this, &TrigOptions::ChkBoxClicked);
}

// Runs once per panel: NewPanel calls it for most cases, while ShowForRatioAndSide calls it itself
// and therefore gets a panel made without NewPanel.
void TrigOptions::SyncFunctionBoxes()
{
    // Counts on the six ratios being neighbours in the enum, from SinA to TanB.
    for (int ratio = Wizard::SinA; ratio <= Wizard::TanB; ++ratio) {
        const auto quantity = static_cast<Quantity>(ratio);
        if (!wizard || !wizard->HasText(quantity))
            Add(quantity);
        else
            wizard->CheckRatio(quantity);
    }
}

void TrigOptions::ShowForRatioAndSide()
{
    SyncFunctionBoxes();
    bool ratioGiven = false;
    // With sin A and side c given, the call above has added the other five ratios; this loop adds
    // a and b and notes the ratio, and the angles follow, nine boxes in all.
    for (int quantity = Wizard::SinA; quantity <= Wizard::SideC; ++quantity) {
        const bool given = wizard && wizard->HasText(static_cast<Quantity>(quantity));
        if (quantity <= Wizard::TanB)
            ratioGiven = ratioGiven || given;
        else if (!given)
            Add(static_cast<Quantity>(quantity));
    }
    // The angles need no test for text, since the wizard sends a side given together with an angle
    // to another panel.
    if (ratioGiven) {
        Add(Wizard::AngleA);
        Add(Wizard::AngleB);
    }
    ShowButtons();
}

void TrigOptions::ShowButtons()
{
    // Comes before the move, which needs the final size: a page of 800 x 600 has its centre at
    // (399, 299) and a panel of 200 x 100 at (99, 49), so the panel lands at (300, 250) from the
    // page's corner.
    adjustSize();
    // Over the middle of the page, which a plain top-level window would not be.
    if (QWidget *page = parentWidget())
        move(page->mapToGlobal(page->rect().center()) - rect().center());
    show();
}

// Looks at all boxes again on each change, so unchecking the last one disables OK.
void TrigOptions::ChkBoxClicked()
{
    bool anyChecked = false;
    for (QCheckBox *box : checkBoxes)
        anyChecked = anyChecked || box->isChecked();
    okButton->setEnabled(anyChecked);
}

// The marks have to be set before ComputeNextStep, which builds the line for the first wanted
// quantity it can reach.
void TrigOptions::OkPressed()
{
    if (wizard) {
        for (QCheckBox *box : checkBoxes) {
            if (!box->isChecked())
                continue;
            for (int quantity = 0; quantity < Wizard::QuantityCount; ++quantity) {
                // Boxes carry no quantity of their own, so the text is compared with that of each
                // quantity in turn.
                if (box->text() == CheckBoxText(static_cast<Quantity>(quantity))) {
                    wizard->wanted[static_cast<size_t>(quantity)] = true;
                    ++wizard->quantityCount;
                    break;
                }
            }
        }
    }
    // The modal panel leaves the screen first, because the next call may show an error message or,
    // after a solve-all, run the whole solution.
    hide();
    if (wizard)
        wizard->ComputeNextStep();
    // Deferred because this slot runs inside the clicked signal of a button that the panel owns.
    deleteLater();
}

// ResetValues drops the marks and flags but leaves the typed texts, so the next press sorts the
// same input into its case again. The close leads to closeEvent, which disposes of the panel.
void TrigOptions::CancelPressed()
{
    if (wizard)
        wizard->ResetValues();
    close();
}

void TrigOptions::closeEvent(QCloseEvent *event)
{
    hide();
    deleteLater();
    event->accept();
}
