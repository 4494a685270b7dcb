// A main window with one worksheet whose first line holds typed keys, for window command tests.
#pragma once

#include "support/MessageBoxRecorder.h"
#include "window/ApplicationWindow.h"

#include <QString>

class Paper;
class Tree_Object;

// The keys reach the page as the keyboard sends them. Message boxes go to
// the recorder, so no command can wait for a click.
class WindowWorksheet
{
public:
    explicit WindowWorksheet(const QString &keys);
    WindowWorksheet(const WindowWorksheet &) = delete;
    WindowWorksheet &operator=(const WindowWorksheet &) = delete;

    // Runs Solve all, so that the problem has steps to lose.
    void SolveAll();
    // The current line's tree in the TreeText form.
    QString Current() const;
    int LineCount() const;

    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    Paper *page = nullptr;
    Tree_Object *typed = nullptr; // the line that took the keys
};
