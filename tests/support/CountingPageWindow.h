// A stand-in for the main window as a page sees it, which counts the times the workspace was marked
// changed.
#pragma once

#include "document/PageWindow.h"
#include "support/FakeWindow.h"

#include <QMap>

// Fonts and colours of a fresh window; every other request is ignored.
class CountingPageWindow : public PageWindow
{
public:
    QFont Font(int index) const override;
    QColor ColorEntry(int index) const override;
    void UpdateSelectionActions(bool hasSelection, bool wholeSelection) override;
    int WorkspaceKind() const override;
    void MarkChanged() override;
    void EnableSolveActions(bool on) override;
    void SetUndoEnabled(bool on) override;
    void SetRedoEnabled(bool on) override;
    void RestartBlinkTimer() override;
    void StopBlinkTimer() override;
    bool BlinkTimerActive() const override;
    void ShowStatusMessage(const QString &text) override;
    void ShowNextTab() override;
    void RemoveWorksheet() override;
    int VisibilityLevel() const override;
    void SetVisibilityLevel(int level) override;
    // Each switched action keeps its last state.
    void EnableWizardAction(WizardAction action, bool on) override;
    void EnableVisibilityControl(bool on) override;
    // The last state of an action; false for one never switched.
    bool ActionOn(WizardAction action) const { return wizardActions.value(action, false); }

    FakeWindow look;
    QMap<WizardAction, bool> wizardActions;
    bool visibilityControl = true;
    int kind = 2;    // a problem set
    int changes = 0; // MarkChanged calls so far
};
