// The preferences window: a toolbar of pages, the page stack and OK / Cancel; nothing changes until OK.
#include "window/PreferencesWindow.h"

#include "app/EmbeddedImages.h"
#include "app/IconImages.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "window/ApplicationWindow.h"
#include "window/ColorLabel.h"
#include "window/PreferencesColorPanel.h"
#include "window/PreferencesEditorPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

PreferencesWindow::PreferencesWindow(ApplicationWindow *window)
    : QMainWindow(window, Qt::Dialog), mainWindow(window)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Preferences", "NOTE: %1 is the program's name.").arg(ProgramName));
    setFixedSize(700, 480);
    setFont(QFont(QStringLiteral("Arial"), 10));

    toolBar = addToolBar(QString());
    toolBar->setIconSize(QSize(48, 64));
    const bool editorPage = PackageFlag("editor/advanced");
    if (editorPage) {
        QAction *colors = toolBar->addAction(IconTriple(QStringLiteral("color")), QString());
        colors->setObjectName(QStringLiteral("ColorPreferences"));
        colors->setStatusTip(QCoreApplication::translate("PreferencesColorPanel", "Color Preferences"));
        connect(colors, &QAction::triggered, this, &PreferencesWindow::ShowColorPref);
    } else {
        // One page needs no choosing: the picture only says where the user is.
        auto *picture = new QLabel(toolBar);
        picture->setPixmap(qPixmapFromMimeSource(QStringLiteral("colorN.png")));
        toolBar->addWidget(picture);
    }

    auto *frame = new QWidget(this);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(5, 5, 5, 5);
    pages = new QStackedWidget(frame);
    column->addWidget(pages);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch();
    okButton = new QPushButton(tr("&OK"), frame);
    cancelButton = new QPushButton(tr("&Cancel"), frame);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);
    setCentralWidget(frame);
    connect(okButton, &QPushButton::clicked, this, &PreferencesWindow::OkPressed);
    connect(cancelButton, &QPushButton::clicked, this, &PreferencesWindow::CancelPressed);

    colorPage = new PreferencesColorPanel(pages, this, window);
    pages->addWidget(colorPage);
    if (editorPage)
        new PreferencesEditorPanel(this);
    ShowColorPref();
    show();
}

void PreferencesWindow::ShowColorPref()
{
    pages->setCurrentWidget(colorPage);
}

void PreferencesWindow::OkPressed()
{
    for (int i = 0; i < ColorTable::Count; ++i)
        mainWindow->SetColor(i, colorPage->Swatch(i)->Color());
    emit ok();
    close();
}

void PreferencesWindow::CancelPressed()
{
    close();
}
