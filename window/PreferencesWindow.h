// The preferences window: a toolbar of pages, the page stack and OK / Cancel; nothing changes until
// OK.
#pragma once

#include <QMainWindow>

class ApplicationWindow;
class PreferencesColorPanel;
class QPushButton;
class QStackedWidget;
class QToolBar;

namespace Ui {
class PreferencesWindow;
}

class PreferencesWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Builds and shows the window, modal over the whole program; it deletes
    // itself when closed.
    explicit PreferencesWindow(ApplicationWindow *window);
    ~PreferencesWindow() override;

    QStackedWidget *Pages() const;
    QToolBar *ToolBar() const;
    PreferencesColorPanel *ColorPage() const { return colorPage; }
    QPushButton *OkButton() const;
    QPushButton *CancelButton() const;

signals:
    // Every page applies its settings.
    void ok();

public slots:
    void ShowColorPref();
    // The colours go to the main window, the pages apply themselves, the window closes.
    void OkPressed();
    void CancelPressed();

private:
    Ui::PreferencesWindow *ui;
    ApplicationWindow *mainWindow;
    PreferencesColorPanel *colorPage;
};
