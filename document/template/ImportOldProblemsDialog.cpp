// The dialog in which the user picks the block of twenty problems to import from a long old
// worksheet.
#include "document/template/ImportOldProblemsDialog.h"

#include "document/template/OldWorksheet.h"

#include "ui_ImportOldProblemsDialog.h"

#include <QButtonGroup>
#include <QRadioButton>

// Offers one radio button per block of problems and hands the choice to a callback. The
// constructor numbers the buttons in the order of OldWorksheet::BlockLabels, so a button's id is
// also its block index; RadioClicked keeps that id, and OkPressed passes it on with the lines
// before closing through CancelPressed. A count of 90 means 45 problems and the ids 0, 1 and 2.
ImportOldProblemsDialog::ImportOldProblemsDialog(QWidget *parent, const QStringList &lines,
                                                 int count, Import import)
    : QWidget(parent, Qt::Dialog), form(std::make_unique<Ui::ImportOldProblemsDialog>()),
      lines(lines), import(std::move(import)), blocks(new QButtonGroup(this))
{
    form->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    form->label->setFixedSize(form->label->sizeHint());
    const QStringList labels = OldWorksheet::BlockLabels(count / 2);
    for (int id = 0; id < labels.size(); ++id) {
        auto *button = new QRadioButton(tr(labels.at(id).toUtf8().constData()), form->group);
        form->blockLayout->addWidget(button);
        blocks->addButton(button, id);
    }
    connect(blocks, &QButtonGroup::idPressed, this, &ImportOldProblemsDialog::RadioClicked);
    connect(form->helpButton, &QPushButton::pressed, this, &ImportOldProblemsDialog::HelpPressed);
    connect(form->okButton, &QPushButton::pressed, this, &ImportOldProblemsDialog::OkPressed);
    connect(form->cancelButton, &QPushButton::pressed, this,
            &ImportOldProblemsDialog::CancelPressed);
    // Selects the first block at the start; without any block there is no button 0 and nothing
    // happens.
    RadioClicked(0);
}

// Defined here because the header only declares the form's class, and unique_ptr needs the
// complete type to delete it.
ImportOldProblemsDialog::~ImportOldProblemsDialog() = default;

QList<QRadioButton *> ImportOldProblemsDialog::BlockButtons() const
{
    QList<QRadioButton *> buttons;
    for (QAbstractButton *button : blocks->buttons())
        buttons << static_cast<QRadioButton *>(button);
    return buttons;
}

void ImportOldProblemsDialog::OkPressed()
{
    if (import)
        import(selected, lines);
    CancelPressed();
}

void ImportOldProblemsDialog::CancelPressed()
{
    // Hiding is not closing, so WA_DeleteOnClose does not act here and the deletion is asked for
    // explicitly.
    hide();
    deleteLater();
}

void ImportOldProblemsDialog::HelpPressed() {}

void ImportOldProblemsDialog::RadioClicked(int id)
{
    QAbstractButton *button = blocks->button(id);
    if (!button)
        return;
    selected = id;
    button->setFocus();
    button->setChecked(true);
}
