// The editor page of the preferences: basic or advanced editing of exponents.
#include "window/PreferencesEditorPanel.h"

#include "app/PackageValues.h"
#include "ui/IconImages.h"
#include "window/PreferencesWindow.h"

#include "ui_PreferencesEditorPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolBar>

// Shows two radio buttons for one package flag: the constructor checks the button matching the
// stored flag and hooks the page into the window's toolbar and stack, and OkPressed writes the
// checked button back.
PreferencesEditorPanel::PreferencesEditorPanel(PreferencesWindow *window)
    : PreferenceSheet(window, window->Pages()), ui(new Ui::PreferencesEditorPanel),
      choice(new QButtonGroup(this))
{
    ui->setupUi(this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // These ids are what OkPressed reads through checkedId: 0 is stored as false, 1 as true.
    choice->addButton(ui->basicButton, 0);
    choice->addButton(ui->advancedButton, 1);
    (PackageFlag("editor/advanced/power") ? ui->advancedButton : ui->basicButton)->setChecked(true);

    QAction *show = window->ToolBar()->addAction(IconTriple(QStringLiteral("editor")), QString());
    show->setObjectName(QStringLiteral("EditorPreferences"));
    show->setStatusTip(tr("Editor preferences"));
    connect(show, &QAction::triggered, this, &PreferenceSheet::ShowPage);
    window->Pages()->addWidget(this);
}

PreferencesEditorPanel::~PreferencesEditorPanel()
{
    delete ui;
}

void PreferencesEditorPanel::OkPressed()
{
    // One button is checked from construction on, so checkedId gives 0 or 1 here, not the -1 of an
    // empty group.
    PackageValues()[QStringLiteral("editor/advanced/power")] = choice->checkedId() != 0;
}
