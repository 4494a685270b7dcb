// Answers the program's message boxes in tests and keeps what they showed.
#pragma once

#include "app/MessagePresenter.h"

#include <QList>
#include <QStringList>

namespace TestSupport {
// While alive, every message box is answered without being shown: with the
// next queued answer, else with the box's default button. The check box of a
// confirmation is ticked when tickCheckBox is set.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    void QueueAnswer(int button) { answers_ << button; }
    bool tickCheckBox = false;
    const QList<MessageBoxRecord> &shown() const { return shown_; }
    // The texts of the boxes shown so far, in order.
    QStringList texts() const;
    void clear() { shown_.clear(); }
    // While paused the boxes are shown as the program shows them, modal,
    // for a test to answer as a user does (ModalDriver); nothing is kept.
    void Pause();
    void Resume();

private:
    void Install();

    QList<int> answers_;
    QList<MessageBoxRecord> shown_;
};
} // namespace TestSupport
