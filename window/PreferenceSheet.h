// A settings page of the preferences window, applied when the window's OK is pressed.
#pragma once

#include <QWidget>

class PreferencesWindow;

class PreferenceSheet : public QWidget
{
    Q_OBJECT
public:
    // The page applies itself on the window's ok().
    PreferenceSheet(PreferencesWindow *window, QWidget *parent);

public slots:
    virtual void OkPressed() = 0;
    // Makes this page the one the window shows.
    void ShowPage();

protected:
    PreferencesWindow *preferences;
};
