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

} // namespace

KeysTypedMeanwhile::KeysTypedMeanwhile()
{
    qApp->installEventFilter(this);
}

KeysTypedMeanwhile::~KeysTypedMeanwhile()
{
    Stop();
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
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Between two buttons Tab chooses the answer.
        return box.buttons().size() <= 1;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    return !AnswersByLetter(box, event.key());
}

bool KeysTypedMeanwhile::eventFilter(QObject *watched, QEvent *event)
{
    if (!holding_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    QMessageBox *box = BoxOf(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!box || !TypesIntoField(*box, *key))
        return false;
    if (event->type() == QEvent::KeyPress)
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
    QPointer<QWidget> window(target ? target->window() : nullptr);
    for (const Key &key : keys) {
        // The window may be inactive still: the box has just closed.
        QWidget *receiver = window ? window->focusWidget() : nullptr;
        if (!receiver || !takes(receiver))
            return;
        const auto modifiers = Qt::KeyboardModifiers(key.modifiers);
        // Sent, not typed, a key press is announced first by the
        // application as the keyboard's would be: the widget and its parents
        // may claim it (the page takes Tab for the wizard's boxes).
        QKeyEvent press(QEvent::KeyPress, key.key, modifiers, key.text);
        QApplication::sendEvent(receiver, &press);
        receiver = window ? window->focusWidget() : nullptr;
        if (!receiver)
            return;
        QKeyEvent release(QEvent::KeyRelease, key.key, modifiers, key.text);
        QApplication::sendEvent(receiver, &release);
    }
}
