// The main window's layout and the user's choices kept in the per-user settings store between runs.
#include "window/ApplicationWindow.h"

#include "app/PackageValues.h"
#include "app/QuelvarSettings.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace {

// The store's keys as the window writes them: a leading slash, and groups
// begun and ended around them.
QString Key(const char *name)
{
    return QLatin1Char('/') + QLatin1String(name);
}

// The toolbars in the order of their keys; null for those not built.
struct ToolBarKey
{
    const char *key;
    QWidget *toolBar;
};

// The split buttons' choices in the order of their keys.
struct ButtonKey
{
    const char *key;
    int ButtonChoices::*choice;
};
const ButtonKey kButtonKeys[] = {
    {"Brace", &ButtonChoices::brace},           {"BraceSel", &ButtonChoices::braceSelection},
    {"Graph", &ButtonChoices::graph},           {"Fraction", &ButtonChoices::fraction},
    {"Power", &ButtonChoices::power},           {"Advanced1", &ButtonChoices::advanced1},
    {"Advanced2", &ButtonChoices::advanced2},   {"Advanced3L", &ButtonChoices::advanced3L},
    {"Advanced3G", &ButtonChoices::advanced3G},
};

// The numbered solution choices in the order of their keys; the graph
// flag follows them.
struct SolutionKey
{
    const char *key;
    int SolutionParameters::*value;
};
const SolutionKey kSolutionKeys[] = {
    {"Reals", &SolutionParameters::arithmetic},
    {"IntervalNotation", &SolutionParameters::inequalityNotation},
    {"SimultaneousEqs", &SolutionParameters::systemMethod},
    {"Quadratic", &SolutionParameters::quadraticMethod},
    {"Angle", &SolutionParameters::angleUnit},
};

} // namespace

void ApplicationWindow::LoadSettings(int &width, int &height)
{
    QuelvarSettings settings;

    settings.beginGroup(Key("ToolBars"));
    for (const ToolBarKey &item : {ToolBarKey{"Standard", actions.standardToolBar},
                                   {"Editor", actions.editorToolBar},
                                   {"Math", actions.mathToolBar},
                                   {"Advanced", actions.advancedToolBar}})
        if (item.toolBar)
            item.toolBar->setHidden(settings.value(Key(item.key), false).toBool());
    // The status bar starts hidden; one toggle shows it.
    statusBar()->hide();
    Bars().statusBarEntry->setChecked(false);
    if (settings.value(Key("Status"), false).toBool())
        ToggleStatusBar();
    settings.endGroup();

    settings.beginGroup(Key("Recent Workspace"));
    QStringList recent;
    for (int i = 1; i <= 5; ++i) {
        const QString entry = settings.value(Key("Workspace") + QString::number(i)).toString();
        if (!entry.isEmpty())
            recent << entry;
    }
    fileCommands.RestoreRecent(recent);
    settings.endGroup();

    settings.beginGroup(Key("ButtonIndex"));
    const ButtonChoices defaults;
    for (const ButtonKey &item : kButtonKeys)
        buttonChoices.*item.choice = settings.value(Key(item.key), defaults.*item.choice).toInt();
    settings.endGroup();
    ApplyButtonChoices();

    settings.beginGroup(Key("SolutionPara"));
    int level = settings.value(Key("Visibility"), 2).toInt();
    // The package's level wins, even when it is 0.
    const auto packageLevel = PackageValues().constFind(QStringLiteral("visibility/default"));
    if (packageLevel != PackageValues().constEnd())
        level = packageLevel->toInt();
    SetVisibilityLevel(level);
    const SolutionParameters solution;
    for (const SolutionKey &item : kSolutionKeys)
        solutionParameters.*item.value =
            settings.value(Key(item.key), solution.*item.value).toInt();
    solutionParameters.showGraph = settings.value(Key("Graph"), solution.showGraph).toBool();
    settings.endGroup();

    settings.beginGroup(Key("Colors"));
    const ColorTable colorDefaults;
    for (int i = 0; i < ColorTable::Count; ++i) {
        settings.beginGroup(Key("Color") + QString::number(i + 1));
        const QColor color = colorDefaults.Entry(i);
        SetColor(i, QColor(settings.value(Key("Red"), color.red()).toInt(),
                           settings.value(Key("Green"), color.green()).toInt(),
                           settings.value(Key("Blue"), color.blue()).toInt()));
        settings.endGroup();
    }
    settings.endGroup();

    if (PackageFlag("editor/advanced")) {
        settings.beginGroup(Key("Editor"));
        QVariant &power = PackageValues()[QStringLiteral("editor/advanced/power")];
        power = settings.value(Key("Advanced_Power"), power.toBool()).toBool();
        QVariant &answers = PackageValues()[QStringLiteral("editor/advanced/answers")];
        answers = settings.value(Key("Exam_Answers"), answers.toInt()).toInt();
        settings.endGroup();
    }

    settings.beginGroup(Key("Misc"));
    showStartPage = settings.value(Key("StartPage"), true).toBool();
    // The first window is 800 x 600, or as wide as its toolbars need in the
    // fonts of this machine, so that none of them folds its buttons away.
    const int toolBarsWidth = layout() ? layout()->sizeHint().width() : 0;
    height = settings.value(Key("WindowHeight"), 600).toInt();
    width = settings.value(Key("WindowWidth"), std::max(800, toolBarsWidth)).toInt();
    move(settings.value(Key("XPosition"), 0).toInt(), settings.value(Key("YPosition"), 0).toInt());
    savedWindowGeometry = settings.value(Key("WindowGeometry")).toByteArray();
    fileCommands.StartDialogsIn(settings.value(Key("FilePath")).toString());
    autoUpdate = settings.value(Key("Updates"), true).toBool();
    settings.endGroup();
}

void ApplicationWindow::RememberLastFolder(const QString &folder)
{
    if (folder.isEmpty() || folder == File().lastFolder)
        return;
    fileCommands.StartDialogsIn(folder);
    // Kept at once, not only when the window closes: a second file is opened
    // by another program instance, whose dialogs start where this one's
    // last dialog ended.
    if (!PackageFlag("savesettings"))
        return;
    QuelvarSettings settings;
    settings.beginGroup(Key("Misc"));
    settings.setValue(Key("FilePath"), File().lastFolder);
    settings.endGroup();
}

void ApplicationWindow::SaveSettings()
{
    // Only what changed is written: a session that changed nothing leaves
    // the file as it is.
    QuelvarSettings settings;

    settings.beginGroup(Key("ToolBars"));
    for (const ToolBarKey &item : {ToolBarKey{"Standard", actions.standardToolBar},
                                   {"Editor", actions.editorToolBar},
                                   {"Math", actions.mathToolBar},
                                   {"Advanced", actions.advancedToolBar}})
        if (item.toolBar)
            WriteSetting(settings, Key(item.key), item.toolBar->isHidden());
    WriteSetting(settings, Key("Status"), !statusBar()->isHidden());
    settings.endGroup();

    settings.beginGroup(Key("Recent Workspace"));
    for (int i = 0; i < File().recentWorkspaces.size(); ++i)
        if (!File().recentWorkspaces.at(i).isEmpty())
            WriteSetting(settings, Key("Workspace") + QString::number(i + 1),
                         File().recentWorkspaces.at(i));
    settings.endGroup();

    settings.beginGroup(Key("ButtonIndex"));
    for (const ButtonKey &item : kButtonKeys)
        WriteSetting(settings, Key(item.key), buttonChoices.*item.choice);
    settings.endGroup();

    settings.beginGroup(Key("SolutionPara"));
    if (PackageFlag("action/Visibility")) {
        // A problem set hides the button and shows level 0; the level to
        // keep is the one the user had on worksheets.
        const bool hidden = actions.visibilityButton && !Bars().visibilityButtonShown;
        WriteSetting(settings, Key("Visibility"), hidden ? savedVisibilityLevel : visibilityLevel);
    }
    for (const SolutionKey &item : kSolutionKeys)
        WriteSetting(settings, Key(item.key), solutionParameters.*item.value);
    WriteSetting(settings, Key("Graph"), solutionParameters.showGraph);
    settings.endGroup();

    settings.beginGroup(Key("Colors"));
    for (int i = 0; i < ColorTable::Count; ++i) {
        settings.beginGroup(Key("Color") + QString::number(i + 1));
        const QColor color = ColorEntry(i);
        WriteSetting(settings, Key("Red"), color.red());
        WriteSetting(settings, Key("Green"), color.green());
        WriteSetting(settings, Key("Blue"), color.blue());
        settings.endGroup();
    }
    settings.endGroup();

    if (PackageFlag("editor/advanced")) {
        settings.beginGroup(Key("Editor"));
        WriteSetting(settings, Key("Advanced_Power"), PackageFlag("editor/advanced/power"));
        WriteSetting(settings, Key("Exam_Answers"),
                     PackageValues()[QStringLiteral("editor/advanced/answers")].toInt());
        settings.endGroup();
    }

    settings.beginGroup(Key("Misc"));
    WriteSetting(settings, Key("StartPage"), showStartPage);
    const bool maximized = isMaximized();
    WriteSetting(settings, Key("WindowHeight"), maximized ? -1 : geometry().height());
    WriteSetting(settings, Key("WindowWidth"), maximized ? -1 : geometry().width());
    WriteSetting(settings, Key("XPosition"), pos().x());
    WriteSetting(settings, Key("YPosition"), pos().y());
    // The frame's place and the window's size and state in one, as the
    // window system reports them: restored, the window comes back where it was.
    WriteSetting(settings, Key("WindowGeometry"), saveGeometry());
    WriteSetting(settings, Key("FilePath"), File().lastFolder);
    WriteSetting(settings, Key("Updates"), autoUpdate);
    settings.endGroup();
}

void ApplicationWindow::KeepOnScreen()
{
    // A place saved on another screen layout (or saved badly by an older
    // version) must not hide the title bar and the menu bar.
    const QPoint place = pos();
    QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // At least this much of the window stays on the screen to be taken hold of.
    const int grip = 100;
    const QPoint kept(qBound(room.left(), place.x(), std::max(room.left(), room.right() - grip)),
                      qBound(room.top(), place.y(), std::max(room.top(), room.bottom() - grip)));
    if (kept != place)
        move(kept);
}
