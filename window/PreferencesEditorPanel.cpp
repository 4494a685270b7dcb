// The editor page of the preferences: basic or advanced editing of exponents.
#include "window/PreferencesEditorPanel.h"

#include "app/IconImages.h"
#include "app/PackageValues.h"
#include "window/PreferencesWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

PreferencesEditorPanel::PreferencesEditorPanel(PreferencesWindow *window)
    : PreferenceSheet(window, window->Pages()), choice(new QButtonGroup(this))
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *title = new QLabel(tr("Basic vs. Advanced Editing"), this);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(12);
    font.setBold(true);
    title->setFont(font);
    auto *titleRow = new QVBoxLayout;
    titleRow->setContentsMargins(15, 15, 15, 15);
    titleRow->addWidget(title);

    auto *group = new QGroupBox(tr("Power"), this);
    auto *buttons = new QVBoxLayout(group);
    auto *basic = new QRadioButton(tr("Basic: allow only simple expression in exponent"), group);
    auto *advanced = new QRadioButton(tr("Advanced: allow complex expressions in exponent"), group);
    buttons->addWidget(basic);
    buttons->addWidget(advanced);
    choice->addButton(basic, 0);
    choice->addButton(advanced, 1);
    (PackageFlag("editor/advanced/power") ? advanced : basic)->setChecked(true);

    auto *page = new QVBoxLayout(this);
    page->addLayout(titleRow);
    page->addWidget(group);
    page->addStretch();

    QAction *show = window->ToolBar()->addAction(IconTriple(QStringLiteral("editor")), QString());
    show->setObjectName(QStringLiteral("EditorPreferences"));
    show->setStatusTip(tr("Editor preferences"));
    connect(show, &QAction::triggered, this, &PreferenceSheet::ShowPage);
    window->Pages()->addWidget(this);
}

void PreferencesEditorPanel::OkPressed()
{
    PackageValues()[QStringLiteral("editor/advanced/power")] = choice->checkedId() != 0;
}
