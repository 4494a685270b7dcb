// The question whether to download a new version or more demo movies.
#include "window/UpdateNotifier.h"

#include "ui_UpdateNotifier.h"

#include "app/ProductIdentity.h"

// Builds the common title of the update dialogs, then asks one yes-or-no question. Yes hides the
// dialog, emits Update and closes; No only closes. The check box reports through SetAutoUpdate at
// each click, without waiting for an answer. Closing deletes the dialog, so it must be created
// with new.
QString UpdateDialogTitle(const QString &word)
{
    return ProgramCaption + QStringLiteral(" - ") + word;
}

UpdateNotifier::UpdateNotifier(const QString &text, bool withCheckBox, QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateNotifier)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UpdateDialogTitle(tr("Update", "NOTE: Title for the update download window.")));
    // The text may carry a line from the update server: never markup.
    ui->questionLabel->setTextFormat(Qt::PlainText);
    ui->questionLabel->setText(text);
    ui->yesButton->setText(tr("&Yes"));
    ui->noButton->setText(tr("&No"));
    ui->autoCheckBox->setText(tr("Don't show this message again."));
    ui->autoCheckBox->setVisible(withCheckBox);
    connect(ui->yesButton, &QPushButton::clicked, this, &UpdateNotifier::onYesPress);
    connect(ui->noButton, &QPushButton::clicked, this, &UpdateNotifier::onNoPress);
    connect(ui->autoCheckBox, &QCheckBox::clicked, this, &UpdateNotifier::onCheckPress);
}

UpdateNotifier::~UpdateNotifier()
{
    delete ui;
}

QString UpdateNotifier::Question() const
{
    return ui->questionLabel->text();
}

QString UpdateNotifier::Hint() const
{
    return ui->hintLabel->text();
}

void UpdateNotifier::onYesPress()
{
    // Hidden before the signal, so the question is off the screen while directly connected slots
    // run.
    hide();
    emit Update();
    close();
}

void UpdateNotifier::onNoPress()
{
    close();
}

void UpdateNotifier::onCheckPress()
{
    const bool ticked = ui->autoCheckBox->isChecked();
    if (ticked)
        ui->hintLabel->setText(QStringLiteral("<font color=red>") +
                               tr("You can check for updates in the future using\n'Check for "
                                  "updates' button under the Help menu.",
                                  "NOTE: \\n represents an end of line.") +
                               QStringLiteral("</font>"));
    else
        ui->hintLabel->clear();
    // The signal carries the opposite of the tick: ticking the box emits false, clearing it emits
    // true.
    emit SetAutoUpdate(!ticked);
    // The hint has just appeared or gone, so the dialog is fitted to its new content.
    adjustSize();
}
