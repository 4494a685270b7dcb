// The program's message boxes and its remembered confirmations.
#pragma once

#include "app/MessagePresenter.h"

#include <QMessageBox>
#include <QString>

#include <memory>

class QCheckBox;
class QSettings;
class QuelvarSettings;

// Every box of the program is one of these: Arial 10 bold and modal.
class MessageBox : public QMessageBox
{
    Q_OBJECT
public:
    // A numbered message with an OK button.
    MessageBox(const QString &caption, int code, QWidget *parent);
    // A free text with the program caption and an OK button.
    MessageBox(const QString &text, QWidget *parent);
    // The general form. Buttons are QMessageBox values, optionally or-ed with
    // QMessageBox::Default or QMessageBox::Escape; 0 means no button.
    MessageBox(const QString &caption, const QString &text, Icon icon, int button0, int button1,
               int button2, QWidget *parent);
    ~MessageBox() override;

    static void Init(QMessageBox *box);

    // Runs the box modally and returns the button that closed it. With a test
    // answerer installed (MessagePresenter::SetTestAnswerer), or with
    // QUELVAR_AUTOANSWER set in the environment (default button, caption and
    // text written to stderr), nothing is shown.
    int Run();

    static int Information(QWidget *parent, const QString &caption, const QString &text);
    static int Warning(QWidget *parent, const QString &caption, const QString &text);
    static int Critical(const QString &caption, const QString &text);
    // Over the parent window, whose icon it takes.
    static int Critical(QWidget *parent, const QString &caption, const QString &text);
    // Yes/No question on a numbered message.
    static int Ask(QWidget *parent, int code);
    // Like Ask, with "Do not show this message again."; a Yes given with the
    // box ticked is remembered and later calls return Yes without asking.
    static int Confirm(QWidget *parent, int code);

    // Shows what code below the windows asks of MessagePresenter::Show.
    static int Present(const QString &caption, const QString &text, int icon, int button0,
                       int button1, int button2);
};

// The settings store opened on the group "Confirmation".
std::unique_ptr<QuelvarSettings> ConfirmationSettings();
void RememberConfirmation(QSettings &store, int code);
// Brings back every silenced question.
void ResetConfirmations();
