// Message boxes as the layers below the windows see them: what a box says and who answers it.
#include "app/MessagePresenter.h"

#include <cstdio>

namespace {

MessagePresenter::Presenter &InstalledPresenter()
{
    static MessagePresenter::Presenter presenter;
    return presenter;
}

MessageBoxAnswerer &Answerer()
{
    static MessageBoxAnswerer answerer;
    return answerer;
}

// The record of the box the arguments describe, as the program's boxes
// record it: the buttons in order, the flagged default and Escape buttons.
MessageBoxRecord RecordOf(const QString &caption, const QString &text, int icon,
                          std::initializer_list<int> buttons)
{
    constexpr int kFlags = MessageButton::Default | MessageButton::Escape;
    MessageBoxRecord record;
    record.caption = caption;
    record.text = text;
    record.icon = icon;
    for (const int button : buttons) {
        if (!button)
            continue;
        record.buttons << (button & ~kFlags);
        if (button & MessageButton::Default)
            record.defaultButton = button & ~kFlags;
        if (button & MessageButton::Escape)
            record.escapeButton = button & ~kFlags;
    }
    return record;
}

} // namespace

int MessagePresenter::Show(const QString &caption, const QString &text, int icon, int button0,
                           int button1, int button2)
{
    if (InstalledPresenter())
        return InstalledPresenter()(caption, text, icon, button0, button1, button2);
    const MessageBoxRecord record = RecordOf(caption, text, icon, {button0, button1, button2});
    if (Answerer()) {
        bool tick = false;
        return Answerer()(record, &tick);
    }
    // Nobody can answer a box without the windows: the message is not lost.
    std::fprintf(stderr, "%s: %s\n", record.caption.toLocal8Bit().constData(),
                 record.text.toLocal8Bit().constData());
    std::fflush(stderr);
    return UnattendedAnswer(record);
}

void MessagePresenter::Install(Presenter presenter)
{
    InstalledPresenter() = std::move(presenter);
}

void MessagePresenter::SetTestAnswerer(MessageBoxAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

const MessageBoxAnswerer &MessagePresenter::TestAnswerer()
{
    return Answerer();
}

int MessagePresenter::UnattendedAnswer(const MessageBoxRecord &box)
{
    if (box.defaultButton)
        return box.defaultButton;
    return box.buttons.isEmpty() ? 0 : box.buttons.first();
}
