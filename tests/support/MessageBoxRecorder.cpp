// Answers the program's message boxes in tests and keeps what they showed.
#include "support/MessageBoxRecorder.h"

namespace TestSupport {
MessageBoxRecorder::MessageBoxRecorder()
{
    Install();
}

void MessageBoxRecorder::Install()
{
    // The answerer holds a pointer to this recorder, so it must be taken out before the recorder
    // dies, as the destructor does.
    MessagePresenter::SetTestAnswerer([this](const MessageBoxRecord &box, bool *tick) {
        shown_ << box;
        *tick = tickCheckBox;
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        // A default button of 0 counts as none: the first button answers then, or 0 when the box
        // has no buttons.
        if (box.defaultButton)
            return box.defaultButton;
        return box.buttons.isEmpty() ? 0 : box.buttons.first();
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    MessagePresenter::SetTestAnswerer(MessageBoxAnswerer());
}

void MessageBoxRecorder::Pause()
{
    MessagePresenter::SetTestAnswerer(MessageBoxAnswerer());
}

// Answers still queued and boxes kept before the pause carry on unchanged.
void MessageBoxRecorder::Resume()
{
    Install();
}

QStringList MessageBoxRecorder::texts() const
{
    QStringList all;
    for (const MessageBoxRecord &box : shown_)
        all << box.text;
    return all;
}
} // namespace TestSupport
