// The program's message boxes and its remembered confirmations.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QSettings;
class QuelvarSettings;

// What a box would have shown, handed to the test answerer.
struct MessageBoxRecord
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<int> buttons;    // standard button values, in the box's order
    int defaultButton = 0; // 0 when none
    int escapeButton = 0;  // 0 when none
    QString checkBoxText;  // empty when the box has no check box
    bool hasParent = false;
};

// Answers a box instead of the user: returns the button value and may tick
// the box's check box through *tickCheckBox.
using MessageBoxAnswerer = std::function<int(const MessageBoxRecord &box, bool *tickCheckBox)>;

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
    // answerer installed, or with QUELVAR_AUTOANSWER set in the environment
    // (default button, caption and text written to stderr), nothing is shown.
    int Run();

    static int Information(QWidget *parent, const QString &caption, const QString &text);
    static int Warning(QWidget *parent, const QString &caption, const QString &text);
    static int Critical(const QString &caption, const QString &text);
    // Yes/No question on a numbered message.
    static int Ask(QWidget *parent, int code);
    // Like Ask, with "Do not show this message again."; a Yes given with the
    // box ticked is remembered and later calls return Yes without asking.
    static int Confirm(QWidget *parent, int code);

    // Tests only: answer every box through answerer instead of showing it.
    // An empty function restores the normal behaviour.
    static void SetTestAnswerer(MessageBoxAnswerer answerer);
};

// The settings store opened on the group "Confirmation".
std::unique_ptr<QuelvarSettings> ConfirmationSettings();
void RememberConfirmation(QSettings &store, int code);
// Brings back every silenced question.
void ResetConfirmations();
