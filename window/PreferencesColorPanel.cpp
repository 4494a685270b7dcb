// The colour page of the preferences: ten swatches of the window's display colours and five themes.
#include "window/PreferencesColorPanel.h"

#include "window/ApplicationWindow.h"
#include "window/ColorLabel.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct NotedText
{
    const char *source;
    const char *comment;
};

const NotedText kLabels[ColorTable::Count] = {
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Normal font:", "NOTE: label to select the text and numbers color."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Operator font:", "NOTE: label to select the operators color."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Current editable step:",
                       "NOTE: label to select the color of the selected expression (solve step) being edited."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Correct edited step:",
                       "NOTE: label to select the color of the expression that was correctly edited."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Focused step background:",
                       "NOTE: label to select the background color of the focused expression."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Explanation window:",
                       "NOTE: label to select the explanations window base color."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Explanation shadow:",
                       "NOTE: label to select the explanations window shadow color."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Explanation arrows:",
                       "NOTE: label to select the explanation arrows color."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Explanation selection:",
                       "NOTE: label to select the background color used to indicate the selected expression part "
                       "that is being explained."),
    QT_TRANSLATE_NOOP3("PreferencesColorPanel", "Definition window:",
                       "NOTE: label to select the background color of definitions window."),
};

QString Translated(const NotedText &text)
{
    return QCoreApplication::translate("PreferencesColorPanel", text.source, text.comment);
}

} // namespace

PreferencesColorPanel::PreferencesColorPanel(QWidget *parent, PreferencesWindow *preferences,
                                             ApplicationWindow *window)
    : QWidget(parent)
{
    Q_UNUSED(preferences);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    QGroupBox *groups[2] = {new QGroupBox(tr("Font and Steps"), this),
                            new QGroupBox(tr("Explanation and Selection"), this)};
    for (QGroupBox *group : groups) {
        auto *column = new QVBoxLayout(group);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(5);
    }
    for (int i = 0; i < ColorTable::Count; ++i) {
        QGroupBox *group = groups[i < 5 ? 0 : 1];
        auto *row = new QHBoxLayout;
        row->setContentsMargins(7, 7, 7, 7);
        row->setSpacing(20);
        row->addWidget(new QLabel(Translated(kLabels[i]), group));
        row->addStretch();
        auto *swatch = new ColorLabel(window->ColorEntry(i), group);
        row->addWidget(swatch);
        static_cast<QVBoxLayout *>(group->layout())->addLayout(row);
        swatches[static_cast<size_t>(i)] = swatch;
    }

    auto *themes = new QGroupBox(tr("Available Color Themes"), this);
    auto *themeRow = new QHBoxLayout(themes);
    themeRow->setContentsMargins(10, 10, 10, 10);
    themeRow->setSpacing(10);
    const std::pair<QString, void (PreferencesColorPanel::*)()> buttons[] = {
        {tr("&Default"), &PreferencesColorPanel::SetPastel},
        {tr("&Classic"), &PreferencesColorPanel::SetDefault},
        {tr("&Black && White",
            "NOTE: '&&' means 'and'. This can be changed by the translation of 'and' or can be kept as '&&'."),
         &PreferencesColorPanel::SetBlackWhite},
        {tr("B&lue"), &PreferencesColorPanel::SetBlue},
        {tr("&Neon"), &PreferencesColorPanel::SetNeon},
    };
    for (size_t i = 0; i < 5; ++i) {
        auto *button = new QPushButton(buttons[i].first, themes);
        connect(button, &QPushButton::clicked, this, buttons[i].second);
        themeRow->addWidget(button);
        themeButtons[i] = button;
    }

    auto *colorRow = new QHBoxLayout;
    colorRow->setContentsMargins(5, 5, 5, 5);
    colorRow->setSpacing(30);
    colorRow->addWidget(groups[0]);
    colorRow->addWidget(groups[1]);
    auto *themeLine = new QHBoxLayout;
    themeLine->setContentsMargins(5, 5, 5, 5);
    themeLine->setSpacing(10);
    themeLine->addWidget(themes);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->addLayout(colorRow);
    page->addLayout(themeLine);
}

void PreferencesColorPanel::SetTheme(ColorThemes::Theme theme)
{
    const auto colors = ColorThemes::Colors(theme);
    for (size_t i = 0; i < colors.size(); ++i)
        swatches[i]->SetColor(colors[i]);
}

void PreferencesColorPanel::SetPastel() { SetTheme(ColorThemes::Default); }
void PreferencesColorPanel::SetDefault() { SetTheme(ColorThemes::Classic); }
void PreferencesColorPanel::SetBlackWhite() { SetTheme(ColorThemes::BlackWhite); }
void PreferencesColorPanel::SetBlue() { SetTheme(ColorThemes::Blue); }
void PreferencesColorPanel::SetNeon() { SetTheme(ColorThemes::Neon); }
