// The preferences window: a toolbar of pages, the page stack and OK / Cancel; nothing changes until
// OK.
#include "window/PreferencesWindow.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "ui/EmbeddedImages.h"
#include "ui/IconImages.h"
#include "window/ApplicationWindow.h"
#include "window/ColorLabel.h"
#include "window/PreferencesColorPanel.h"
#include "window/PreferencesEditorPanel.h"

#include "ui_PreferencesWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

// Gathers the preference pages in one stack and carries their values out on OK. The package flag
// "editor/advanced" decides whether there is a second page and hence toolbar buttons to switch by.
// Colours are edited in the swatches of the colour page and copied to the main window by
// OkPressed, while other pages are told through the signal ok(). Closing deletes the window, so it
// must be created with new.
PreferencesWindow::PreferencesWindow(ApplicationWindow *window)
    : QMainWindow(window, Qt::Dialog), ui(new Ui::PreferencesWindow), mainWindow(window)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Preferences", "NOTE: %1 is the program's name.").arg(ProgramName));

    const bool editorPage = PackageFlag("editor/advanced");
    if (editorPage) {
        QAction *colors = ui->toolBar->addAction(IconTriple(QStringLiteral("color")), QString());
        colors->setObjectName(QStringLiteral("ColorPreferences"));
        // The text belongs to the translation context of the colour panel; tr() would look it up
        // under PreferencesWindow.
        colors->setStatusTip(
            QCoreApplication::translate("PreferencesColorPanel", "Color Preferences"));
        connect(colors, &QAction::triggered, this, &PreferencesWindow::ShowColorPref);
    } else {
        // One page needs no choosing: the picture only says where the user is.
        auto *picture = new QLabel(ui->toolBar);
        picture->setPixmap(qPixmapFromMimeSource(QStringLiteral("colorN.png")));
        ui->toolBar->addWidget(picture);
    }

    colorPage = new PreferencesColorPanel(ui->pages, this, window);
    ui->pages->addWidget(colorPage);
    // No pointer is kept: the panel adds its own button and page, and the stack owns it as its
    // parent.
    if (editorPage)
        new PreferencesEditorPanel(this);
    ShowColorPref();
    show();
}

PreferencesWindow::~PreferencesWindow()
{
    delete ui;
}

QStackedWidget *PreferencesWindow::Pages() const
{
    return ui->pages;
}

QToolBar *PreferencesWindow::ToolBar() const
{
    return ui->toolBar;
}

QPushButton *PreferencesWindow::OkButton() const
{
    return ui->okButton;
}

QPushButton *PreferencesWindow::CancelButton() const
{
    return ui->cancelButton;
}

void PreferencesWindow::ShowColorPref()
{
    ui->pages->setCurrentWidget(colorPage);
}

void PreferencesWindow::OkPressed()
{
    // Swatch i belongs to colour i of the main window; unchanged colours are written too.
    for (int i = 0; i < ColorTable::Count; ++i)
        mainWindow->SetColor(i, colorPage->Swatch(i)->Color());
    emit ok();
    // Closing comes last because it starts the deletion of the window and its pages.
    close();
}

void PreferencesWindow::CancelPressed()
{
    close();
}
