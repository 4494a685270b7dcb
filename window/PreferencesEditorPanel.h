// The editor page of the preferences: basic or advanced editing of exponents.
#pragma once

#include "window/PreferenceSheet.h"

class QButtonGroup;

class PreferencesEditorPanel : public PreferenceSheet
{
    Q_OBJECT
public:
    // Adds its toolbar button and its page to the window.
    explicit PreferencesEditorPanel(PreferencesWindow *window);

    // 0 basic, 1 advanced.
    QButtonGroup *Choice() const { return choice; }

public slots:
    // Stores the choice in the package value "editor/advanced/power".
    void OkPressed() override;

private:
    QButtonGroup *choice;
};
