// A settings page of the preferences window, applied when the window's OK is pressed.
#include "window/PreferenceSheet.h"

#include "window/PreferencesWindow.h"

#include <QStackedWidget>

PreferenceSheet::PreferenceSheet(PreferencesWindow *window, QWidget *parent)
    : QWidget(parent), preferences(window)
{
    connect(window, &PreferencesWindow::ok, this, &PreferenceSheet::OkPressed);
}

void PreferenceSheet::ShowPage()
{
    preferences->Pages()->setCurrentWidget(this);
}
