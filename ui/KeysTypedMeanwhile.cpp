// Keeps what the user types while a message box is open, for the field the box interrupted.
#include "ui/KeysTypedMeanwhile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

// The message box a widget belongs to; null for any other window.
QMessageBox *BoxOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget ? qobject_cast<QMessageBox *>(widget->window()) : nullptr;
}

// The letter that presses one of the box's buttons, as the box reads its
// keys: the button's shortcut without its modifier.
bool AnswersByLetter(const QMessageBox &box, int key)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    for (const QAbstractButton *button : buttons) {
        const QKeySequence shortcut = button->shortcut();
        if (!shortcut.isEmpty() && key == int(shortcut[0] & ~Qt::MODIFIER_MASK))
            return true;
    }
    return false;
}

// The keys that only change the modifiers of the next one.
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
    case 0:
        return true;
    default:
        return false;
    }
}

} // namespace

KeysTypedMeanwhile::KeysTypedMeanwhile()
{
    qApp->installEventFilter(this);
    Keepers() << this;
}

KeysTypedMeanwhile::~KeysTypedMeanwhile()
{
    Stop();
    Keepers().removeOne(this);
}

QList<KeysTypedMeanwhile *> &KeysTypedMeanwhile::Keepers()
{
    static QList<KeysTypedMeanwhile *> keepers;
    return keepers;
}

bool KeysTypedMeanwhile::SaidAlready(const QMessageBox &box)
{
    if (box.buttons().size() != 1)
        return false;
    const QString text = box.text();
    for (const KeysTypedMeanwhile *keeper : Keepers()) {
        if (keeper->handing_ && keeper->said_.contains(text))
            return true;
    }
    for (KeysTypedMeanwhile *keeper : Keepers()) {
        if (keeper->holding_)
            keeper->said_ << text;
    }
    return false;
}

void KeysTypedMeanwhile::Stop()
{
    if (!holding_)
        return;
    holding_ = false;
    qApp->removeEventFilter(this);
}

bool KeysTypedMeanwhile::TypesIntoField(const QMessageBox &box, const QKeyEvent &event)
{
    // Alt and Meta with a letter are the buttons' mnemonics.
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event.key();
    if (IsModifierKey(key))
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Between two buttons Tab chooses the answer.
        return box.buttons().size() <= 1;
    default:
        break;
    }
    // The box copies its own text.
    if (event.matches(QKeySequence::Copy))
        return false;
    // Select All, Paste and the other keys with Control, the arrows, Home,
    // End, Backspace and Delete are the field's (or the window's) as much as
    // the characters are.
    if (event.modifiers() & Qt::ControlModifier)
        return true;
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;
    return !AnswersByLetter(box, key);
}

bool KeysTypedMeanwhile::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!holding_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
                      type != QEvent::ShortcutOverride))
        return false;
    QMessageBox *box = BoxOf(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!box || !TypesIntoField(*box, *key))
        return false;
    // A held key is no shortcut while the box is open: it comes as a key
    // press, to be held, and the field's shortcuts see it when handed on.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress)
        keys_ << Key{key->key(), int(key->modifiers()), key->text()};
    return true;
}

QStringList KeysTypedMeanwhile::Held() const
{
    QStringList texts;
    for (const Key &key : keys_)
        texts << key.text;
    return texts;
}

void KeysTypedMeanwhile::HandOn(QWidget *target, const std::function<bool(QWidget *)> &takes)
{
    Stop();
    const QList<Key> keys = keys_;
    keys_.clear();
    handing_ = true;
    QPointer<QWidget> window(target ? target->window() : nullptr);
    for (const Key &key : keys) {
        // The window may be inactive still: the box has just closed.
        QWidget *receiver = window ? window->focusWidget() : nullptr;
        if (!receiver || !takes(receiver))
            break;
        const auto modifiers = Qt::KeyboardModifiers(key.modifiers);
        // Sent, not typed, a key press is announced first by the
        // application as the keyboard's would be: the widget and its parents
        // may claim it (the page takes Tab for the wizard's boxes).
        QKeyEvent press(QEvent::KeyPress, key.key, modifiers, key.text);
        QApplication::sendEvent(receiver, &press);
        receiver = window ? window->focusWidget() : nullptr;
        if (!receiver)
            break;
        QKeyEvent release(QEvent::KeyRelease, key.key, modifiers, key.text);
        QApplication::sendEvent(receiver, &release);
    }
    handing_ = false;
}
