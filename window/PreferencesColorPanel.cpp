// The colour page of the preferences: ten swatches of the window's display colours and five themes.
#include "window/PreferencesColorPanel.h"

#include "window/ApplicationWindow.h"
#include "window/ColorLabel.h"

#include "ui_PreferencesColorPanel.h"

#include <QPushButton>

// Fills the swatches from the window's current colours, then lets a theme replace them. Each theme
// slot passes one theme to SetTheme, which changes the swatches and not the window's own colours.
PreferencesColorPanel::PreferencesColorPanel(QWidget *parent, PreferencesWindow *preferences,
                                             ApplicationWindow *window)
    : QWidget(parent), ui(new Ui::PreferencesColorPanel)
{
    Q_UNUSED(preferences);
    ui->setupUi(this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Position is meaning here: swatch i shows colour entry i, both in the loop below and in
    // SetTheme, so reordering this list would mix up the colours.
    swatches = {ui->swatch0, ui->swatch1, ui->swatch2, ui->swatch3, ui->swatch4,
                ui->swatch5, ui->swatch6, ui->swatch7, ui->swatch8, ui->swatch9};
    for (int i = 0; i < ColorTable::Count; ++i)
        swatches[static_cast<size_t>(i)]->SetColor(window->ColorEntry(i));
    themeButtons = {ui->defaultButton, ui->classicButton, ui->blackWhiteButton, ui->blueButton,
                    ui->neonButton};
}

PreferencesColorPanel::~PreferencesColorPanel()
{
    delete ui;
}

void PreferencesColorPanel::SetTheme(ColorThemes::Theme theme)
{
    const auto colors = ColorThemes::Colors(theme);
    // The theme's size sets the bound, so a theme may not hold more colours than there are
    // swatches.
    for (size_t i = 0; i < colors.size(); ++i)
        swatches[i]->SetColor(colors[i]);
}

void PreferencesColorPanel::SetPastel()
{
    // The slot names and theme names are shifted: SetPastel applies Default, while SetDefault
    // applies Classic.
    SetTheme(ColorThemes::Default);
}
void PreferencesColorPanel::SetDefault()
{
    SetTheme(ColorThemes::Classic);
}
void PreferencesColorPanel::SetBlackWhite()
{
    SetTheme(ColorThemes::BlackWhite);
}
void PreferencesColorPanel::SetBlue()
{
    SetTheme(ColorThemes::Blue);
}
void PreferencesColorPanel::SetNeon()
{
    SetTheme(ColorThemes::Neon);
}
