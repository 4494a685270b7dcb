// The editor page of the preferences: basic or advanced editing of exponents.
#pragma once

#include "window/PreferenceSheet.h"

class QButtonGroup;

namespace Ui {
class PreferencesEditorPanel;
}

class PreferencesEditorPanel : public PreferenceSheet
{
    Q_OBJECT
public:
    // Adds its toolbar button and its page to the window.
    explicit PreferencesEditorPanel(PreferencesWindow *window);
    ~PreferencesEditorPanel() override;

    // 0 basic, 1 advanced.
    QButtonGroup *Choice() const { return choice; }

public slots:
    // Stores the choice in the package value "editor/advanced/power".
    void OkPressed() override;

private:
    Ui::PreferencesEditorPanel *ui;
    QButtonGroup *choice;
};
