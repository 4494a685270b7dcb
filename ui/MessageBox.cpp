// The program's message boxes and its remembered confirmations.
#include "ui/MessageBox.h"

#include "app/MessageCatalogue.h"
#include "app/ProductIdentity.h"
#include "app/QuelvarSettings.h"
#include "ui/KeysTypedMeanwhile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QPushButton>

#include <cstdio>

namespace {

// Each value joins one button with a flag saying which key picks it: Default for Return, Escape
// for the Escape key. The constructors take the two together in one int, and a 0 in a button's
// place adds no button.
constexpr int kOkDefault = QMessageBox::Ok | QMessageBox::Default;
constexpr int kYesDefault = QMessageBox::Yes | QMessageBox::Default;
constexpr int kNoEscape = QMessageBox::No | QMessageBox::Escape;

// The layers below the windows name the icons and buttons without them.
static_assert(int(MessageIcon::Information) == int(QMessageBox::Information) &&
                  int(MessageIcon::Warning) == int(QMessageBox::Warning) &&
                  int(MessageIcon::Critical) == int(QMessageBox::Critical) &&
                  int(MessageIcon::Question) == int(QMessageBox::Question),
              "MessageIcon holds QMessageBox's icon values");
// Present casts its icon and hands its button numbers straight to QMessageBox, so a value that
// drifted apart would show the wrong box; here it stops the build instead.
static_assert(int(MessageButton::Ok) == int(QMessageBox::Ok) &&
                  int(MessageButton::Yes) == int(QMessageBox::Yes) &&
                  int(MessageButton::No) == int(QMessageBox::No) &&
                  int(MessageButton::Default) == int(QMessageBox::Default) &&
                  int(MessageButton::Escape) == int(QMessageBox::Escape),
              "MessageButton holds QMessageBox's button values");

// The plain button number without the Default or Escape flag; 0 stands for no button, or for one
// that is not a standard button.
int ButtonValue(const QMessageBox &box, QAbstractButton *button)
{
    return button ? static_cast<int>(box.standardButton(button)) : 0;
}

// Describes the box without showing it, for the ways out of Run that open no window. A box from
// Confirm gives Yes and No as buttons, Yes as default, No as escape, and the text of its check
// box.
MessageBoxRecord RecordOf(const QMessageBox &box)
{
    MessageBoxRecord record;
    record.caption = box.windowTitle();
    record.text = box.text();
    record.icon = int(box.icon());
    const QList<QAbstractButton *> buttons = box.buttons();
    for (QAbstractButton *button : buttons)
        record.buttons << ButtonValue(box, button);
    record.defaultButton = ButtonValue(box, box.defaultButton());
    record.escapeButton = ButtonValue(box, box.escapeButton());
    if (box.checkBox())
        record.checkBoxText = box.checkBox()->text();
    record.hasParent = box.parentWidget() != nullptr;
    return record;
}

// Confirm reads and RememberConfirmation writes under this name, the code in decimal (code 120
// gives "120"). Another form would orphan the answers already stored.
QString ConfirmationKey(int code)
{
    return QString::number(code);
}

} // namespace

MessageBox::MessageBox(const QString &caption, int code, QWidget *parent)
    : MessageBox(caption, MessageText(code), QMessageBox::Information, kOkDefault, 0, 0, parent)
{
}

MessageBox::MessageBox(const QString &text, QWidget *parent)
    : MessageBox(ProgramCaption, text, QMessageBox::Information, kOkDefault, 0, 0, parent)
{
}

// The other constructors delegate to this one, so Init runs once for every box.
MessageBox::MessageBox(const QString &caption, const QString &text, Icon icon, int button0,
                       int button1, int button2, QWidget *parent)
    : QMessageBox(caption, text, icon, button0, button1, button2, parent)
{
    Init(this);
}

MessageBox::~MessageBox() = default;

// KeysTypedMeanwhile::Exec later replaces this modality with its own when keys are being held.
void MessageBox::Init(QMessageBox *box)
{
    box->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    box->setModal(true);
}

// The order matters. SaidAlready also notes the text of a one-button box for the keepers that hold
// keys, so it is called once per showing and before any other way out; a repeated refusal then
// reaches neither the test answerer, the log nor the screen.
int MessageBox::Run()
{
    // Keys typed while a refusal was open, handed on now, are refused
    // again without a box for each: the user has read it once.
    if (KeysTypedMeanwhile::SaidAlready(*this))
        return MessagePresenter::UnattendedAnswer(RecordOf(*this));
    const MessageBoxAnswerer &answerer = MessagePresenter::TestAnswerer();
    if (answerer) {
        bool tick = false;
        // The tick is put on the real check box, so that Confirm reads it just as if the user had
        // set it.
        const int result = answerer(RecordOf(*this), &tick);
        if (checkBox())
            checkBox()->setChecked(tick);
        return result;
    }
    // Scripted runs and CI must never wait for a hand on the keyboard.
    if (qEnvironmentVariableIsSet("QUELVAR_AUTOANSWER")) {
        const MessageBoxRecord record = RecordOf(*this);
        std::fprintf(stderr, "%s: %s\n", record.caption.toLocal8Bit().constData(),
                     record.text.toLocal8Bit().constData());
        std::fflush(stderr);
        // The check box stays unticked on this path, so an unattended run never stores a
        // confirmation.
        return MessagePresenter::UnattendedAnswer(record);
    }
    // Keys typed (and clicks made) while a box of a key is open are kept.
    if (KeysTypedMeanwhile::Holding())
        return KeysTypedMeanwhile::Exec(*this);
    return exec();
}

int MessageBox::Information(QWidget *parent, const QString &caption, const QString &text)
{
    MessageBox box(caption, text, QMessageBox::Information, kOkDefault, 0, 0, parent);
    return box.Run();
}

int MessageBox::Warning(QWidget *parent, const QString &caption, const QString &text)
{
    MessageBox box(caption, text, QMessageBox::Warning, kOkDefault, 0, 0, parent);
    return box.Run();
}

int MessageBox::Critical(const QString &caption, const QString &text)
{
    // Without a parent, a box run while keys are held is not centred over a window.
    return Critical(nullptr, caption, text);
}

int MessageBox::Critical(QWidget *parent, const QString &caption, const QString &text)
{
    MessageBox box(caption, text, QMessageBox::Critical, kOkDefault, 0, 0, parent);
    return box.Run();
}

// Nothing is stored, so the question comes up each time, unlike in Confirm.
int MessageBox::Ask(QWidget *parent, int code)
{
    MessageBox box(ProgramCaption, MessageText(code), QMessageBox::Question, kYesDefault, kNoEscape,
                   0, parent);
    return box.Run();
}

// A remembered code returns Yes before a box exists, so the test answerer does not see it either.
int MessageBox::Confirm(QWidget *parent, int code)
{
    std::unique_ptr<QuelvarSettings> store = ConfirmationSettings();
    if (store->value(ConfirmationKey(code), false).toBool())
        return Yes;
    MessageBox box(ProgramCaption, MessageText(code), QMessageBox::Question, kYesDefault, kNoEscape,
                   0, parent);
    // The box owns the check box and places it above the buttons, right of
    // the icon.
    box.setCheckBox(new QCheckBox(tr("Do not show this message again.")));
    const int result = box.Run();
    // Only Yes is remembered. A ticked No is dropped, since a stored entry can only mean Yes and
    // would turn the refusal into consent next time.
    if (result == Yes && box.checkBox()->isChecked())
        RememberConfirmation(*store, code);
    return result;
}

// Takes plain ints so that callers need not know QMessageBox; the box has no parent window.
int MessageBox::Present(const QString &caption, const QString &text, int icon, int button0,
                        int button1, int button2)
{
    MessageBox box(caption, text, static_cast<Icon>(icon), button0, button1, button2, nullptr);
    return box.Run();
}

std::unique_ptr<QuelvarSettings> ConfirmationSettings()
{
    return std::make_unique<QuelvarSettings>(QStringLiteral("Confirmation"));
}

void RememberConfirmation(QSettings &store, int code)
{
    store.setValue(ConfirmationKey(code), true);
}

// Confirm then finds no entry, falls back to false and asks every question again.
void ResetConfirmations()
{
    std::unique_ptr<QuelvarSettings> store = ConfirmationSettings();
    // The empty key inside the group removes every key of the group.
    store->remove(QString());
}
