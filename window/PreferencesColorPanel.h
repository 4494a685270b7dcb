// The colour page of the preferences: ten swatches of the window's display colours and five themes.
#pragma once

#include "expr/ColorTable.h"
#include "window/ColorThemes.h"

#include <QWidget>

#include <array>

class ApplicationWindow;
class ColorLabel;
class PreferencesWindow;
class QPushButton;

namespace Ui {
class PreferencesColorPanel;
}

class PreferencesColorPanel : public QWidget
{
    Q_OBJECT
public:
    // The swatches start with the window's colours, which stay untouched until OK.
    PreferencesColorPanel(QWidget *parent, PreferencesWindow *preferences,
                          ApplicationWindow *window);
    ~PreferencesColorPanel() override;

    ColorLabel *Swatch(int index) const { return swatches[static_cast<size_t>(index)]; }
    // The theme buttons in the order of ColorThemes::Theme.
    QPushButton *ThemeButton(ColorThemes::Theme theme) const { return themeButtons[theme]; }

public slots:
    // Each sets the ten swatches to a theme: SetPastel gives the "&Default"
    // theme, SetDefault the "&Classic" one.
    void SetDefault();
    void SetBlackWhite();
    void SetBlue();
    void SetNeon();
    void SetPastel();

private:
    void SetTheme(ColorThemes::Theme theme);

    Ui::PreferencesColorPanel *ui;
    std::array<ColorLabel *, ColorTable::Count> swatches{};
    std::array<QPushButton *, 5> themeButtons{};
};
