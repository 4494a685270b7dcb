// Message boxes as the layers below the windows see them: what a box says and who answers it.
#pragma once

#include <QList>
#include <QString>

#include <functional>

// The icon and button values of Qt's message boxes (QMessageBox), which the
// program's boxes take as they are; the engine names them without the widgets.
namespace MessageIcon {
enum : int { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
}
namespace MessageButton {
// Default and Escape are or-ed into a button value: the button Enter and Escape press.
enum : int { Ok = 0x400, Yes = 0x4000, No = 0x10000, Default = 0x100, Escape = 0x200 };
} // namespace MessageButton

// What a box would have shown, handed to the test answerer.
struct MessageBoxRecord
{
    QString caption;
    QString text;
    int icon = MessageIcon::NoIcon;
    QList<int> buttons;    // standard button values, in the box's order
    int defaultButton = 0; // 0 when none
    int escapeButton = 0;  // 0 when none
    QString checkBoxText;  // empty when the box has no check box
    bool hasParent = false;
};

// Answers a box instead of the user: returns the button value and may tick
// the box's check box through *tickCheckBox.
using MessageBoxAnswerer = std::function<int(const MessageBoxRecord &box, bool *tickCheckBox)>;

// Code below the windows (a failed allocation, the stand-in page of the
// engine's tests) shows its boxes here; the program's message boxes
// (ui/MessageBox) present them once start-up has installed them.
namespace MessagePresenter {
// Buttons are MessageButton values, or-ed with Default or Escape; 0 means no
// button.
using Presenter = std::function<int(const QString &caption, const QString &text, int icon,
                                    int button0, int button1, int button2)>;

// Shows a box without parent and returns the button that closed it: through
// the installed presenter; without one, the test answerer answers, or else
// the caption and text go to standard error and the default button answers.
int Show(const QString &caption, const QString &text, int icon, int button0, int button1 = 0,
         int button2 = 0);

// Start-up installs the program's message boxes; an empty function removes them.
void Install(Presenter presenter);

// Tests only: every box of the program is answered through answerer instead
// of being shown. An empty function restores the normal behaviour.
void SetTestAnswerer(MessageBoxAnswerer answerer);
const MessageBoxAnswerer &TestAnswerer();

// The button that answers a box nobody is there to answer: its default,
// else its first.
int UnattendedAnswer(const MessageBoxRecord &box);
} // namespace MessagePresenter
