// Keeps what the user types while a message box is open, for the field the box interrupted.
#include "ui/KeysTypedMeanwhile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The message box a widget belongs to; null for any other window.
QMessageBox *BoxOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget ? qobject_cast<QMessageBox *>(widget->window()) : nullptr;
}

// The program's window (not a message box) that a window of the window
// system shows; null for any other object.
QWidget *OtherWindowOf(QObject *object)
{
    auto *window = qobject_cast<QWindow *>(object);
    if (!window)
        return nullptr;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (widget->windowHandle() == window)
            return qobject_cast<QMessageBox *>(widget) ? nullptr : widget;
    }
    return nullptr;
}

bool IsClick(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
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

QPointer<QDialog> &KeysTypedMeanwhile::OpenBox()
{
    static QPointer<QDialog> box;
    return box;
}

bool KeysTypedMeanwhile::Holding()
{
    for (const KeysTypedMeanwhile *keeper : Keepers()) {
        if (keeper->holding_)
            return true;
    }
    return false;
}

int KeysTypedMeanwhile::Exec(QDialog &box)
{
    // Modal to no window of the program's, so that the clicks on the window
    // come to the keepers, which hold them with the keys; the box stands
    // over the window as it would as its child.
    QWidget *parent = box.parentWidget();
    QWidget *over = parent ? parent->window() : nullptr;
    box.setParent(nullptr, box.windowFlags());
    box.setWindowModality(Qt::WindowModal);
    if (over) {
        box.adjustSize();
        box.move(over->geometry().center() - box.rect().center());
    }
    const QPointer<QDialog> outer = OpenBox();
    OpenBox() = &box;
    const int result = box.exec();
    OpenBox() = outer;
    return result;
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
    if (!holding_)
        return false;
    const QEvent::Type type = event->type();
    // Only what the user does on the window is held, not what the program
    // sends it; a shortcut override comes from the application for a typed
    // key as well.
    QDialog *open = event->spontaneous() || type == QEvent::ShortcutOverride ? OpenBox() : nullptr;
    if (open && IsClick(type)) {
        // A click on the window while the box is open: held, and the box
        // comes back to the front.
        QWidget *window = OtherWindowOf(watched);
        if (!window)
            return false;
        if (type != QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            Input input;
            input.type = type;
            input.window = window;
            input.at = mouse->pos();
            input.button = int(mouse->button());
            input.buttons = int(mouse->buttons());
            input.modifiers = int(mouse->modifiers());
            inputs_ << input;
        }
        open->raise();
        open->activateWindow();
        return true;
    }
    if (open && (type == QEvent::Wheel || type == QEvent::ContextMenu) && OtherWindowOf(watched))
        return true;
    if (open && type == QEvent::Close && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow() && !BoxOf(watched)) {
        // The window stays while its box is open.
        event->ignore();
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    QMessageBox *box = BoxOf(watched);
    if (box) {
        if (!TypesIntoField(*box, *key))
            return false;
    } else if (!open || !watched->isWidgetType() || IsModifierKey(key->key())) {
        return false;
    }
    // A held key is no shortcut while the box is open: it comes as a key
    // press, to be held, and the field's shortcuts see it when handed on.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        Input input;
        input.key = key->key();
        input.modifiers = int(key->modifiers());
        input.text = key->text();
        inputs_ << input;
    }
    return true;
}

QStringList KeysTypedMeanwhile::Held() const
{
    QStringList texts;
    for (const Input &input : inputs_) {
        if (input.type == QEvent::KeyPress)
            texts << input.text;
    }
    return texts;
}

void KeysTypedMeanwhile::HandOn(QWidget *target, const std::function<bool(QWidget *)> &takes)
{
    Stop();
    const QList<Input> inputs = inputs_;
    inputs_.clear();
    handing_ = true;
    QPointer<QWidget> window(target ? target->window() : nullptr);
    QPointer<QWidget> pressed; // the widget the last press went to
    for (const Input &input : inputs) {
        if (input.type == QEvent::MouseButtonPress) {
            QWidget *top = input.window;
            QWidget *clicked = top ? top->childAt(input.at) : nullptr;
            if (!clicked || !takes(clicked))
                break;
            pressed = clicked;
            // As the mouse gives the focus before the press.
            if (clicked->focusPolicy() & Qt::ClickFocus)
                clicked->setFocus(Qt::MouseFocusReason);
            const QPoint at = clicked->mapFrom(top, input.at);
            QMouseEvent press(QEvent::MouseButtonPress, at, clicked->mapToGlobal(at),
                              Qt::MouseButton(input.button), Qt::MouseButtons(input.buttons),
                              Qt::KeyboardModifiers(input.modifiers));
            QApplication::sendEvent(clicked, &press);
            continue;
        }
        if (input.type == QEvent::MouseButtonRelease) {
            QWidget *top = input.window;
            if (!top || !pressed)
                continue;
            const QPoint at = pressed->mapFrom(top, input.at);
            QMouseEvent release(QEvent::MouseButtonRelease, at, pressed->mapToGlobal(at),
                                Qt::MouseButton(input.button), Qt::MouseButtons(input.buttons),
                                Qt::KeyboardModifiers(input.modifiers));
            QApplication::sendEvent(pressed, &release);
            pressed = nullptr;
            continue;
        }
        // The window may be inactive still: the box has just closed.
        QWidget *receiver = window ? window->focusWidget() : nullptr;
        if (!receiver || !takes(receiver))
            break;
        const auto modifiers = Qt::KeyboardModifiers(input.modifiers);
        // Sent, not typed, a key press is announced first by the
        // application as the keyboard's would be: the widget and its parents
        // may claim it (the page takes Tab for the wizard's boxes).
        QKeyEvent press(QEvent::KeyPress, input.key, modifiers, input.text);
        QApplication::sendEvent(receiver, &press);
        receiver = window ? window->focusWidget() : nullptr;
        if (!receiver)
            break;
        QKeyEvent release(QEvent::KeyRelease, input.key, modifiers, input.text);
        QApplication::sendEvent(receiver, &release);
    }
    handing_ = false;
}
