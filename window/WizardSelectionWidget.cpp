// The choice between an empty wizard worksheet and one seeded by an open related worksheet.
#include "window/WizardSelectionWidget.h"

#include "app/ProductIdentity.h"
#include "window/TabWidget.h"

#include "ui_WizardSelectionWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>

// Asks whether a new worksheet starts empty or takes its data from one of the named worksheets.
// The box lists the empty choice at index 0 and the names after it, so index n stands for names[n
// - 1]. The buttons end the dialog through accept or reject, and an accepted dialog always has a
// ChosenIndex of at least 1. Key events pass through a filter that drops them until the dialog has
// been shown for a short while, timed from showEvent.
WizardSelectionWidget::WizardSelectionWidget(TabWidget *parent, const QStringList &names,
                                             WizardFactory *factory)
    : QDialog(parent), form(std::make_unique<Ui::WizardSelectionWidget>()), tabWidget(parent),
      factory(factory)
{
    form->setupUi(this);
    label = form->label;
    okButton = form->okButton;
    cancelButton = form->cancelButton;
    worksheetBox = form->worksheetBox;

    setWindowTitle(ProgramName + QLatin1Char(' ') + ProgramAudience);
    label->setText(
        tr("There are %n related worksheets from which you can use data for new "
           "worksheet.\nPlease select empty worksheet if you do not want to use the data.",
           "NOTE: %n is the number of worksheets", static_cast<int>(names.size())));
    // The size hint depends on the text, so this and the sizes below must follow setText.
    label->setFixedSize(label->sizeHint());
    worksheetBox->addItem(tr("Empty Worksheet"));
    worksheetBox->addItems(names);
    // Preselects the last name: three names make four entries and index 3. Without names, index 0
    // remains, the empty worksheet.
    worksheetBox->setCurrentIndex(worksheetBox->count() - 1);
    worksheetBox->setMinimumWidth(label->sizeHint().width());
    connect(okButton, &QPushButton::released, this, &WizardSelectionWidget::OkPressed);
    connect(cancelButton, &QPushButton::released, this, &WizardSelectionWidget::CancelPressed);
    setFixedSize(label->sizeHint().width() + 20, label->sizeHint().height() +
                                                     worksheetBox->sizeHint().height() +
                                                     okButton->sizeHint().height() + 50);
    okButton->setFocus();
    // Key events go to the widget with the focus, so a filter on the dialog alone would miss keys
    // sent to the focused OK button.
    const QList<QWidget *> typedInto{this, okButton, cancelButton, worksheetBox};
    for (QWidget *widget : typedInto)
        widget->installEventFilter(this);
}

void WizardSelectionWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restarts at every show; until the first one the timer is invalid and the filter drops all
    // keys.
    shown.start();
}

bool WizardSelectionWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Typed before the user could see the dialog: meant for the worksheet.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        (!shown.isValid() || shown.elapsed() < kUnseenMilliseconds))
        return true;
    return QDialog::eventFilter(watched, event);
}

// The widgets are the dialog's children; only the form record is ours.
WizardSelectionWidget::~WizardSelectionWidget() = default;

int WizardSelectionWidget::ChosenIndex() const
{
    return worksheetBox->currentIndex();
}

void WizardSelectionWidget::OkPressed()
{
    // The empty worksheet (0) and no selection (-1) end like Cancel, so the caller sees acceptance
    // only when there is a worksheet to take data from.
    if (worksheetBox->currentIndex() <= 0)
        reject();
    else
        accept();
}

void WizardSelectionWidget::CancelPressed()
{
    reject();
}
