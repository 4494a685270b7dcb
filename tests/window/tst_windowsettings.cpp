// The main window's settings: first-run defaults, a round trip through the store, the maximized
// window, the visibility level kept while a problem set is open, and saving only when the package
// allows it.
#include "app/PackageValues.h"
#include "app/QuelvarSettings.h"
#include "support/AnswerLines.h"
#include "support/TestSupport.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every key of the store, as "group/key".
QStringList StoredKeys()
{
    QuelvarSettings settings;
    return settings.allKeys();
}

// Tests start from an empty store, so a key found later must have been written by the test itself.
void ClearStore()
{
    QuelvarSettings settings;
    settings.clear();
}

// The window after reading the store; the stored size in width and height.
void Load(ApplicationWindow &window, int *width = nullptr, int *height = nullptr)
{
    // LoadSettings fills both sizes, so locals receive them even when the caller passes no
    // pointers and wants only the window's own state.
    int storedWidth = 0;
    int storedHeight = 0;
    window.LoadSettings(storedWidth, storedHeight);
    if (width)
        *width = storedWidth;
    if (height)
        *height = storedHeight;
}

// Flattens the parameters into a list that QCOMPARE can compare and print in one go. The graph
// flag becomes 1 or 0, so a set with the graph on ends in 1.
QList<int> Values(const SolutionParameters &p)
{
    return {p.quadraticMethod,    p.systemMethod, p.arithmetic,
            p.inequalityNotation, p.angleUnit,    p.showGraph ? 1 : 0};
}

} // namespace

// Qt Test runs the private slots: initTestCase once at the start, init before each data row, and a
// slot ending in _data to supply the rows of the test with the same name.
class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstRunDefaults_data();
    void firstRunDefaults();
    void roundTrip();
    void recentListWritesOnlyItsEntries();
    void maximizedWindowOpensMaximized();
    void problemSetKeepsTheWorksheetLevel();
    void closingSavesOnlyWhenThePackageSaysSo_data();
    void closingSavesOnlyWhenThePackageSaysSo();
    void editorValuesGoBackToThePackage();
    void closingOffersToSaveAChangedWorkspace_data();
    void closingOffersToSaveAChangedWorkspace();
    void nextProgramsDialogsStartInTheLastFolder_data();
    void nextProgramsDialogsStartInTheLastFolder();

private:
    // A member, so the folder outlives every test and is removed with the test object. It holds
    // the isolated settings and the workspace file of the closing test.
    QTemporaryDir home;
};

// Has to come before the first settings object or window is made. If the folder could not be
// created, the failed check here keeps Qt Test from running the tests.
void TestWindowSettings::initTestCase()
{
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
}

// The package values are shared by the whole process, so a row that sets "savesettings" would leak
// into the next one without the clear. The visibility action is set after the clear, which would
// drop it.
void TestWindowSettings::init()
{
    ClearStore();
    PackageValues().clear();
    PackageValues()[QStringLiteral("action/Visibility")] = true;
}

void TestWindowSettings::firstRunDefaults_data()
{
    // clang-format off
    QTest::addColumn<QVariant>("packageLevel");
    QTest::addColumn<int>("level");
    // The invalid QVariant means that the package names no level, so the expected 2 comes from the
    // settings' own default.
    QTest::newRow("stored default") << QVariant() << 2;
    // The package's level wins even when it is 0.
    QTest::newRow("package level 0") << QVariant(0) << 0;
    QTest::newRow("package level 4") << QVariant(4) << 4;
    // clang-format on
}

void TestWindowSettings::firstRunDefaults()
{
    QFETCH(QVariant, packageLevel);
    QFETCH(int, level);
    // isValid() tells "not set" from zero: QVariant(0) is valid, so that row stores 0 and expects
    // level 0, not 2.
    if (packageLevel.isValid())
        PackageValues()[QStringLiteral("visibility/default")] = packageLevel;
    ApplicationWindow window;
    // Both flags are turned off before loading, so finding them on afterwards proves that the load
    // set them and that they are not just left over from construction.
    window.SetShowStartPage(false);
    window.SetAutoUpdate(false);
    int width = 0;
    int height = 0;
    Load(window, &width, &height);
    QCOMPARE(width, 800);
    QCOMPARE(height, 600);
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(window.VisibilityLevel(), level);
    QCOMPARE(window.Choices().graph, 2);
    QCOMPARE(window.Choices().brace, 0);
    QVERIFY(window.ShowsStartPage());
    QVERIFY(window.AutoUpdate());
    QVERIFY(window.File().recentWorkspaces.isEmpty());
    QVERIFY(window.statusBar()->isHidden());
    QCOMPARE(Values(window.Parameters()), QList<int>({0, 3, 0, 1, 0, 0}));
    QCOMPARE(window.ColorEntry(2), QColor(209, 0, 0));
    QCOMPARE(window.ColorEntry(9), QColor(255, 255, 185));
    // Reading writes nothing.
    QVERIFY(StoredKeys().isEmpty());
}

void TestWindowSettings::roundTrip()
{
    {
        // The first window is gone before the second is built, so the values checked below can
        // only have come through the store.
        ApplicationWindow window;
        Load(window);
        window.SetVisibilityLevel(4);
        window.SetParameters({2, 1, 1, 0, 1, true});
        window.RememberChoice(SplitButton::Graph, 0);
        window.RememberChoice(SplitButton::Bracket, 3);
        window.RememberChoice(SplitButton::Greater, 1);
        window.SetColor(5, QColor(1, 2, 3));
        window.SetShowStartPage(false);
        window.SetAutoUpdate(false);
        window.RememberLastFolder(QStringLiteral("/home/t/algebra"));
        // This flips the status bar and does not set it. After loading an empty store the bar is
        // hidden, so one toggle shows it, and the test expects it visible at the end.
        window.ToggleStatusBar();
        window.resize(700, 500);
        window.move(30, 40);
        window.SaveSettings();
    }
    ApplicationWindow window;
    int width = 0;
    int height = 0;
    Load(window, &width, &height);
    QCOMPARE(width, 700);
    QCOMPARE(height, 500);
    QCOMPARE(window.pos(), QPoint(30, 40));
    QCOMPARE(window.VisibilityLevel(), int(kVisibilityAll));
    QCOMPARE(Values(window.Parameters()), QList<int>({2, 1, 1, 0, 1, 1}));
    QCOMPARE(window.Choices().graph, 0);
    QCOMPARE(window.Choices().brace, 3);
    QCOMPARE(window.Choices().advanced3G, 1);
    QCOMPARE(window.ColorEntry(5), QColor(1, 2, 3));
    QVERIFY(!window.ShowsStartPage());
    QVERIFY(!window.AutoUpdate());
    QCOMPARE(window.File().lastFolder, QString("/home/t/algebra"));
    QVERIFY(!window.statusBar()->isHidden());
    // The store is also read by key. If a key were renamed in both saving and loading, the round
    // trip would still pass, but existing stores would lose the value.
    QuelvarSettings settings;
    QCOMPARE(settings.value("SolutionPara/Visibility").toInt(), 4);
    QCOMPARE(settings.value("Misc/WindowWidth").toInt(), 700);
    // Stored colours count from 1 while ColorEntry counts from 0, so entry 5 is kept as Color6,
    // and its blue part is 3.
    QCOMPARE(settings.value("Colors/Color6/Blue").toInt(), 3);
    QCOMPARE(settings.value("ToolBars/Status").toBool(), true);
}

void TestWindowSettings::recentListWritesOnlyItsEntries()
{
    {
        ApplicationWindow window;
        TestSupport::WindowState::RecentFiles(window, {"/w/a.qvw", "/w/b.qvw", "/w/c.qvw"});
        window.SaveSettings();
    }
    QuelvarSettings settings;
    settings.beginGroup("Recent Workspace");
    // Three files give exactly three keys, numbered from 1. Padding the list with empty entries
    // would fail here.
    QCOMPARE(settings.childKeys(), QStringList({"Workspace1", "Workspace2", "Workspace3"}));
    settings.endGroup();
    ApplicationWindow window;
    Load(window);
    QCOMPARE(window.File().recentWorkspaces, QStringList({"/w/a.qvw", "/w/b.qvw", "/w/c.qvw"}));
}

void TestWindowSettings::maximizedWindowOpensMaximized()
{
    {
        ApplicationWindow window;
        window.showMaximized();
        QVERIFY(window.isMaximized());
        window.SetAutoUpdate(false);
        window.SaveSettings();
    }
    QuelvarSettings settings;
    // A maximized window stores -1 for both sides in place of a size.
    QCOMPARE(settings.value("Misc/WindowHeight").toInt(), -1);
    QCOMPARE(settings.value("Misc/WindowWidth").toInt(), -1);
    WindowStart start;
    start.progress = [](const QString &) {};
    start.finish = [](QWidget *) {};
    // No Load call follows: a window built with a WindowStart reads the store itself, which is why
    // it is already maximized. Auto update was saved as off, so no update checker exists either.
    ApplicationWindow window(start);
    QVERIFY(window.isMaximized());
    QVERIFY(!window.CurrentUpdateChecker());
}

void TestWindowSettings::problemSetKeepsTheWorksheetLevel()
{
    ApplicationWindow window;
    window.NewWorksheet();
    // The level must be set while the worksheet is open, because this is the value that saving has
    // to keep once the problem set lowers the visible level.
    window.SetVisibilityLevel(4);
    TestSupport::WindowState::OfKind(window, kProblemSetWorkspace);
    window.SetProblemSetActions();
    QCOMPARE(window.VisibilityLevel(), int(kVisibilityNone));
    QVERIFY(!window.VisibilityButtonShown());
    window.SaveSettings();
    QuelvarSettings settings;
    QCOMPARE(settings.value("SolutionPara/Visibility").toInt(), 4);
}

void TestWindowSettings::closingSavesOnlyWhenThePackageSaysSo_data()
{
    // clang-format off
    QTest::addColumn<bool>("save");
    QTest::newRow("savesettings on") << true;
    QTest::newRow("savesettings off") << false;
    // clang-format on
}

void TestWindowSettings::closingSavesOnlyWhenThePackageSaysSo()
{
    QFETCH(bool, save);
    PackageValues()[QStringLiteral("savesettings")] = save;
    ApplicationWindow window;
    window.show();
    QVERIFY(window.close());
    // Misc/StartPage serves as the sign that settings were saved: init emptied the store, so the
    // key is there only if closing wrote it.
    QCOMPARE(StoredKeys().contains("Misc/StartPage"), save);
}

void TestWindowSettings::editorValuesGoBackToThePackage()
{
    PackageValues()[QStringLiteral("editor/advanced")] = true;
    PackageValues()[QStringLiteral("editor/advanced/power")] = true;
    PackageValues()[QStringLiteral("editor/advanced/answers")] = 4;
    {
        QuelvarSettings settings;
        // Only the answers count is stored, so loading should change 4 to 6 and leave the power
        // flag as the package set it.
        settings.setValue("Editor/Exam_Answers", 6);
    }
    ApplicationWindow window;
    Load(window);
    // A missing key keeps the package's value.
    QCOMPARE(PackageValues()[QStringLiteral("editor/advanced/power")].toBool(), true);
    QCOMPARE(PackageValues()[QStringLiteral("editor/advanced/answers")].toInt(), 6);
}

void TestWindowSettings::closingOffersToSaveAChangedWorkspace_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes saves and closes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no closes without saving") << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel keeps the window and its work") << int(QMessageBox::Cancel) << false << false;
    // clang-format on
}

void TestWindowSettings::closingOffersToSaveAChangedWorkspace()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/Save")] = true;
    PackageValues()[QStringLiteral("savesettings")] = true;
    const QString file = QDir(home.path()).filePath(QStringLiteral("algebra.qvw"));
    // The rows share this path. The file written by the "yes" row would otherwise still exist in
    // the "no" row, which expects none.
    QFile::remove(file);
    WindowWorksheet sheet(QStringLiteral("2+3"));
    TestSupport::WindowState::NamedFile(sheet.window, file);
    // Guards the setup: the question on closing is about unsaved changes, so the workspace must
    // count as changed first.
    QVERIFY(!sheet.window.File().saved);
    // Queued before close(), since the question is asked and answered inside that call.
    sheet.recorder.QueueAnswer(answer);
    QCOMPARE(sheet.window.close(), closed);
    QCOMPARE(sheet.recorder.texts(),
             QStringList{"Do you want to save the changes in algebra.qvw?"});
    QCOMPARE(QFileInfo::exists(file), written);
    // A closed window has no tabs left, while cancelling keeps them together with the worksheet.
    QCOMPARE(!sheet.window.Tabs(), closed);
    // The settings are kept only when the window really closes.
    QCOMPARE(StoredKeys().contains("Misc/StartPage"), closed);
    QVERIFY(sheet.window.File().closing == closed);
}

void TestWindowSettings::nextProgramsDialogsStartInTheLastFolder_data()
{
    // clang-format off
    QTest::addColumn<bool>("save"); // the package value "savesettings"
    QTest::addColumn<bool>("saveDialog");
    QTest::newRow("open dialog") << true << false;
    QTest::newRow("save dialog") << true << true;
    QTest::newRow("settings not kept") << false << false;
    // clang-format on
}

// A second file opens in another program, which read its settings while
// this one still ran: its file dialogs started in the folder the store held
// from the session before, not in the one the user had just used.
void TestWindowSettings::nextProgramsDialogsStartInTheLastFolder()
{
    QFETCH(bool, save);
    QFETCH(bool, saveDialog);
    PackageValues()[QStringLiteral("savesettings")] = save;
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("algebra.qvw"));
    ApplicationWindow first;
    Load(first);
    // Stands in for the real dialog and returns the chosen path at once. The file need not exist,
    // as only its folder matters here.
    first.SetFileDialog(
        [&](bool, const QString &, const QString &, const QString &) { return chosen; });
    const QString filter = QStringLiteral("Quelvar Workspace (*.qvw)");
    QCOMPARE(saveDialog ? first.AskSaveFileName(filter, QStringLiteral("Save"), QString())
                        : first.AskOpenFileName(filter, QStringLiteral("Open"), QString()),
             chosen);
    QCOMPARE(first.File().lastFolder, QFileInfo(chosen).absolutePath());

    // The first window is still open and SaveSettings was never called, so the folder must have
    // reached the store when the file was chosen.
    ApplicationWindow next;
    Load(next);
    QString startedIn;
    // The fourth argument is the folder the dialog would open in. Returning a null string acts as
    // a cancelled dialog, and the caller must get that null back.
    next.SetFileDialog([&](bool, const QString &, const QString &, const QString &start) {
        startedIn = start;
        return QString();
    });
    QVERIFY(next.AskOpenFileName(filter, QStringLiteral("Open"), QString()).isNull());
    // With saving off the second window finds no stored folder, so its dialog gets an empty start.
    QCOMPARE(startedIn, save ? QFileInfo(chosen).absolutePath() : QString());
}

// Supplies main() with the application object the windows need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
