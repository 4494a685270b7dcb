// Keeps what the user types while a message box is open, for the field the box interrupted.
#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QKeyEvent;
class QMessageBox;
class QWidget;

// While alive (and until HandOn), the keys that reach a message box and are
// not the box's own are held instead of being lost in it: characters,
// Backspace, Delete, the arrows, Home and End, keys with Control (Select
// All, Paste ...) and Tab where the box has one button. The keys that answer
// the box (Return, Enter, Escape, Space, a button's letter or mnemonic, and
// Tab between several buttons) still answer it, and Copy copies its text. A
// user who goes on typing while a box says what was wrong with the last key
// gets every one of those keys back, in order, once the box is answered.
//
// A message box run through Exec while keys are held leaves the window free
// of its modality, so that the clicks on the window (a box of a wizard, the
// page) are held too, in their order among the keys, and the box stays in
// front.
//
// The keys handed on are refused as they would be when typed; a box of one
// button that the user answered while its keys were held is not shown again
// for them: thirty digits typed after a refused one are one refusal.
class KeysTypedMeanwhile : public QObject
{
public:
    KeysTypedMeanwhile();
    ~KeysTypedMeanwhile() override;
    KeysTypedMeanwhile(const KeysTypedMeanwhile &) = delete;
    KeysTypedMeanwhile &operator=(const KeysTypedMeanwhile &) = delete;

    // Stops holding and types the held keys, in order, into the widget that
    // has the focus in target's window, as the keyboard would (a Tab moves
    // on first), and makes the held clicks on the widgets they were made on,
    // which take the focus first; the keys and clicks from the first one
    // whose widget takes is false on are dropped.
    void HandOn(QWidget *target, const std::function<bool(QWidget *)> &takes);
    // The held keys, as their texts (tests and reports).
    QStringList Held() const;

    // A key that types into a field, not one of the box's own.
    static bool TypesIntoField(const QMessageBox &box, const QKeyEvent &event);
    // A message box is about to be shown. True when it has one button and
    // says again what a box already answered while the keys now handed on
    // were held: it is not shown again. Otherwise its text is kept for the
    // keepers that hold keys now, and false.
    static bool SaidAlready(const QMessageBox &box);
    // Whether a keeper holds keys now.
    static bool Holding();
    // Runs a box while keys are held: modal to none of the program's
    // windows, over its parent's window; the window's clicks and keys are
    // held until it is answered.
    static int Exec(QDialog &box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key press, or a press or release of a mouse button on a window.
    struct Input
    {
        QEvent::Type type = QEvent::KeyPress;
        int key = 0;
        int modifiers = 0;
        QString text;
        QPointer<QWidget> window; // a click's window, at a point of it
        QPoint at;
        int button = 0;
        int buttons = 0;
    };
    void Stop();
    // The box Exec runs; null when none.
    static QPointer<QDialog> &OpenBox();

    // The keepers alive, innermost last.
    static QList<KeysTypedMeanwhile *> &Keepers();

    QList<Input> inputs_;
    QStringList said_; // the one-button boxes shown while holding
    bool holding_ = true;
    bool handing_ = false; // HandOn is typing the held keys
};
