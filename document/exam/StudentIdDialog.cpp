// The modal dialog in which a student gives an identification before taking an exam.
#include "document/exam/StudentIdDialog.h"

#include "ui_StudentIdDialog.h"

#include <QKeySequence>

StudentIdDialog::StudentIdDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::StudentIdDialog>())
{
    // setupUi creates the widgets, so idEditor can be taken from the form only afterwards, and the
    // buttons have no shortcuts to clear before it.
    form->setupUi(this);
    idEditor = form->idEditor;
    ClearButtonShortcuts();
}

// Defined here because the unique_ptr needs the complete Ui type to delete the form.
StudentIdDialog::~StudentIdDialog() = default;

QString StudentIdDialog::StudentId() const
{
    return idEditor->text();
}

QString StudentIdDialog::TitleFor(const QString &examTitle)
{
    return tr("Take exam: %1", "NOTE: %1 is the exam's title.").arg(examTitle);
}

void StudentIdDialog::languageChange()
{
    // Setting a button text with an underlined letter sets its shortcut again, so the shortcuts
    // must be cleared after each translation.
    form->retranslateUi(this);
    ClearButtonShortcuts();
}

void StudentIdDialog::ClearButtonShortcuts()
{
    form->buttonOk->setShortcut(QKeySequence());
    form->buttonCancel->setShortcut(QKeySequence());
}
