// A wizard topic in the main window as start-up builds it, driven as a user drives it.
#pragma once

#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class ApplicationWindow;
class Paper;
class Tree_Object;
class WizardObject;

namespace TestSupport {

// The window started, the topic chosen from the chooser; with watchSteps
// the page's lines are watched by the equality check. Message boxes are
// recorded, not shown.
class WizardInWindow
{
public:
    explicit WizardInWindow(const QString &title, bool watchSteps = false);
    ~WizardInWindow();
    WizardInWindow(const WizardInWindow &) = delete;
    WizardInWindow &operator=(const WizardInWindow &) = delete;

    // Types the texts into the input boxes in Tab order; a box that is not
    // there yet is added by the wizard's next Add button.
    void Fill(const QStringList &texts);
    // The keys as the keyboard sends them to the page's current line:
    // characters, {Right} for the arrow that leaves an exponent, {Down} for
    // the next row, {Back} for BackSpace.
    void Type(const QString &keys);
    // A left click at a point of the page's contents.
    void Click(QPoint contents);
    // The level picked in the window's visibility menu (2 Medium, 4 All).
    void ShowLevel(int level);
    // The window's Solve step and Solve all; the orientation dialog, where
    // the topic asks, is answered with option.
    void Press();
    void SolveAll();
    // Presses until a press adds no line, at most limit times.
    void PressToEnd(int limit = 40);

    Tree_Object *Line(int index) const;
    int Lines() const;
    QString Messages() const;

    int option = 0;
    MessageBoxRecorder recorder;
    EqualityCheck check;
    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardObject *wizard = nullptr;

private:
    bool AnswerOptionDialog();
};

} // namespace TestSupport
