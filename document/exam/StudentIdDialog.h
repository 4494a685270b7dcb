// The modal dialog in which a student gives an identification before taking an exam.
#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class StudentIdDialog;
}

class StudentIdDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StudentIdDialog(QWidget *parent);
    ~StudentIdDialog() override;

    // The identification as typed.
    QString StudentId() const;
    // "Take exam: %1" with the exam's title.
    static QString TitleFor(const QString &examTitle);

    std::unique_ptr<Ui::StudentIdDialog> form;
    QLineEdit *idEditor; // owned by the form's widgets

protected slots:
    // The form's texts again, in the current language.
    virtual void languageChange();

private:
    // The underlined letters of the buttons are no shortcuts: only Enter
    // (the default button) and Escape act.
    void ClearButtonShortcuts();
};
