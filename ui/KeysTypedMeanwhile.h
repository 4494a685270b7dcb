// Keeps what the user types while a message box is open, for the field the box interrupted.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QMessageBox;
class QWidget;

// While alive (and until HandOn), the keys that type into a field and that
// reach a message box are held instead of being lost in it: characters,
// Backspace, Delete, and Tab where the box has one button. The keys that
// answer the box (Return, Enter, Escape, Space, a button's letter, and Tab
// between several buttons) still answer it. A user who goes on typing while
// a box says what was wrong with the last key gets those keys back in the
// field once the box is answered.
class KeysTypedMeanwhile : public QObject
{
public:
    KeysTypedMeanwhile();
    ~KeysTypedMeanwhile() override;
    KeysTypedMeanwhile(const KeysTypedMeanwhile &) = delete;
    KeysTypedMeanwhile &operator=(const KeysTypedMeanwhile &) = delete;

    // Stops holding and types the held keys, in order, into the widget that
    // has the focus in target's window, as the keyboard would (a Tab moves
    // on first); the keys from the first one whose widget takes is false
    // on are dropped.
    void HandOn(QWidget *target, const std::function<bool(QWidget *)> &takes);
    // The held keys, as their texts (tests and reports).
    QStringList Held() const;

    // A key that types into a field, not one of the box's own.
    static bool TypesIntoField(const QMessageBox &box, const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Key
    {
        int key = 0;
        int modifiers = 0;
        QString text;
    };
    void Stop();

    QList<Key> keys_;
    bool holding_ = true;
};
