// A stand-in for the main window as a page sees it, which counts the times the workspace was marked
// changed.
#include "support/CountingPageWindow.h"

QFont CountingPageWindow::Font(int index) const
{
    return look.Font(index);
}

QColor CountingPageWindow::ColorEntry(int index) const
{
    return look.ColorEntry(index);
}

void CountingPageWindow::UpdateSelectionActions(bool, bool) {}

// Tests choose the answer through the public field, as ConicSheet does before it makes its page.
int CountingPageWindow::WorkspaceKind() const
{
    return kind;
}

void CountingPageWindow::MarkChanged()
{
    // Nothing here resets the count, so a test compares it before and after an action.
    ++changes;
}

void CountingPageWindow::EnableSolveActions(bool) {}
void CountingPageWindow::SetUndoEnabled(bool) {}
void CountingPageWindow::SetRedoEnabled(bool) {}
void CountingPageWindow::RestartBlinkTimer() {}
void CountingPageWindow::StopBlinkTimer() {}

bool CountingPageWindow::BlinkTimerActive() const
{
    // Restart and stop requests are ignored, so the timer reads as stopped even just after a
    // restart.
    return false;
}

void CountingPageWindow::ShowStatusMessage(const QString &) {}
void CountingPageWindow::ShowNextTab() {}
void CountingPageWindow::RemoveWorksheet() {}

int CountingPageWindow::VisibilityLevel() const
{
    // SetVisibilityLevel does not alter this answer; ConicSheet sets its level in the page's data
    // settings instead.
    return 2;
}

void CountingPageWindow::SetVisibilityLevel(int) {}

void CountingPageWindow::EnableWizardAction(WizardAction action, bool on)
{
    wizardActions[action] = on;
}

void CountingPageWindow::EnableVisibilityControl(bool on)
{
    visibilityControl = on;
}
