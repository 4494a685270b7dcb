// The explanation visibility level: the menu and button show it, problem sets hide it and show
// answers only, and a page adopts a new level only when the user agrees to lose its steps.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "support/AnswerLines.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

namespace {

// The positions of the checked entries of the visibility menu.
QList<int> Checked(const ApplicationWindow &window)
{
    // The whole list is returned, not just the first hit, so a comparison with {level} also fails
    // if a second entry is checked.
    QList<int> positions;
    const QList<QAction *> items = window.VisibilityMenu()->actions();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            positions << i;
    return positions;
}

// Returns nullptr when the window has no button, since casting a null pointer gives null.
QToolButton *Button(const ApplicationWindow &window)
{
    return qobject_cast<QToolButton *>(window.Actions().visibilityButton);
}

} // namespace

class TestVisibilityLevel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void levelShowsOnMenuAndButton_data();
    void levelShowsOnMenuAndButton();
    void withoutTheSwitchThereIsNoButton();
    void problemSetHidesTheLevelUntilWorksheetsComeBack();
    void pageWithStepsAsksBeforeTakingTheLevel_data();
    void pageWithStepsAsksBeforeTakingTheLevel();
    void pageWithoutStepsTakesTheLevelAtOnce();
    void newProblemShowsItsStepsAtTheWindowsLevel_data();
    void newProblemShowsItsStepsAtTheWindowsLevel();
};

// Runs before every test and every data row. The switch must be set before a window is built, as
// the button is made only if the switch is on by then.
void TestVisibilityLevel::init()
{
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/Visibility")] = true;
}

void TestVisibilityLevel::levelShowsOnMenuAndButton_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("tip");
    QTest::newRow("none") << 0 << QList<int>{0} << "None - Show only the answer";
    QTest::newRow("medium") << 2 << QList<int>{2} << "Medium - Show standard steps";
    QTest::newRow("all") << 4 << QList<int>{4} << "All - Show every step";
    // Outside the range only the checks go; the button keeps the last level.
    QTest::newRow("out of range") << 5 << QList<int>() << "High - Show many steps";
    // clang-format on
}

void TestVisibilityLevel::levelShowsOnMenuAndButton()
{
    QFETCH(int, level);
    QFETCH(QList<int>, checked);
    QFETCH(QString, tip);
    ApplicationWindow window;
    // Level 3 comes first to give the out-of-range row a last valid level: after 5 the button
    // still says "High", although the window reports level 5 and no entry is checked.
    window.SetVisibilityLevel(3);
    window.SetVisibilityLevel(level);
    QCOMPARE(window.VisibilityLevel(), level);
    QCOMPARE(Checked(window), checked);
    QToolButton *button = Button(window);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->menu(), window.VisibilityMenu());
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    const QList<QAction *> items = window.VisibilityMenu()->actions();
    QCOMPARE(items.size(), 5);
    // Equal cache keys mean the very same icon, not one that looks alike. The guard is needed
    // because level 5 has no entry in a menu of five.
    if (!checked.isEmpty())
        QCOMPARE(button->icon().cacheKey(), items.at(level)->icon().cacheKey());
}

void TestVisibilityLevel::withoutTheSwitchThereIsNoButton()
{
    PackageValues().remove(QStringLiteral("action/Visibility"));
    ApplicationWindow window;
    QVERIFY(!window.Actions().visibilityButton);
    // The menu is there all the same, and every state skips the button.
    QCOMPARE(window.VisibilityMenu()->actions().size(), 5);
    // The rest of the test walks through calls that would normally update the button, which is
    // null here.
    window.SetVisibilityLevel(4);
    QCOMPARE(window.VisibilityLevel(), int(kVisibilityAll));
    window.NewWorksheet();
    TestSupport::WindowState::OfKind(window, kProblemSetWorkspace);
    window.SetProblemSetActions();
    // Without a button a problem set leaves the level alone; with one, the window goes to None, as
    // the next test shows.
    QCOMPARE(window.VisibilityLevel(), int(kVisibilityAll));
}

// Follows level 3 through a change of workspace: the problem set hides the button and drops the
// level to None, and going back to worksheets has to bring 3 back from what the window remembered.
void TestVisibilityLevel::problemSetHidesTheLevelUntilWorksheetsComeBack()
{
    ApplicationWindow window;
    window.NewWorksheet();
    window.SetVisibilityLevel(3);
    QVERIFY(Button(window)->isEnabled());
    QVERIFY(window.VisibilityButtonShown());
    TestSupport::WindowState::OfKind(window, kProblemSetWorkspace);
    window.SetProblemSetActions();
    QVERIFY(!window.VisibilityButtonShown());
    QCOMPARE(window.VisibilityLevel(), int(kVisibilityNone));
    QCOMPARE(Checked(window), QList<int>{0});
    TestSupport::WindowState::OfKind(window, kWorksheetWorkspace);
    window.SetWorksheetActions();
    QVERIFY(window.VisibilityButtonShown());
    QCOMPARE(window.VisibilityLevel(), int(kVisibilityHigh));
    QCOMPARE(Checked(window), QList<int>{3});
}

// The level is 1 before the question and the user picks 4. Yes gives 4 and restarts the page; No
// leaves both the level and the lines as they were.
void TestVisibilityLevel::pageWithStepsAsksBeforeTakingTheLevel_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 4 << true;
    QTest::newRow("no keeps the old level") << int(QMessageBox::No) << 1 << false;
    // clang-format on
}

void TestVisibilityLevel::pageWithStepsAsksBeforeTakingTheLevel()
{
    QFETCH(int, answer);
    QFETCH(int, level);
    QFETCH(bool, restarted);
    WindowWorksheet sheet(QStringLiteral("2+3*4"));
    sheet.window.SetVisibilityLevel(1);
    sheet.SolveAll();
    const int lines = sheet.LineCount();
    // Makes sure there are steps to lose; with a single line the question would not be asked.
    QVERIFY(lines > 1);
    // Queued beforehand, because trigger() does not return until the question has been answered.
    sheet.recorder.QueueAnswer(answer);
    sheet.window.VisibilityMenu()->actions().at(4)->trigger();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kVisibilityResolve)});
    QCOMPARE(sheet.window.VisibilityLevel(), level);
    // Picking the entry can already have moved the check mark, so after No the mark has to be back
    // on entry 1.
    QCOMPARE(Checked(sheet.window), QList<int>{level});
    // A restart leaves just the problem's own line.
    QCOMPARE(sheet.LineCount(), restarted ? 1 : lines);
    if (restarted)
        QCOMPARE(sheet.page->data->UserSettings().visibilityLevel, int(kVisibilityAll));
}

void TestVisibilityLevel::pageWithoutStepsTakesTheLevelAtOnce()
{
    WindowWorksheet sheet(QStringLiteral("2+3*4"));
    sheet.window.SetVisibilityLevel(1);
    // Marks the file as saved, so that the unsaved state at the end can only come from the change
    // of level.
    TestSupport::WindowState::Saved(sheet.window);
    sheet.window.VisibilityMenu()->actions().at(3)->trigger();
    // Nothing has been solved yet, so no steps would be lost and no question appears.
    QVERIFY(sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.window.VisibilityLevel(), int(kVisibilityHigh));
    QCOMPARE(sheet.page->data->UserSettings().visibilityLevel, int(kVisibilityHigh));
    QVERIFY(!sheet.window.File().saved);
}

void TestVisibilityLevel::newProblemShowsItsStepsAtTheWindowsLevel_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    QTest::newRow("low") << 1;
    QTest::newRow("medium") << 2;
    QTest::newRow("all") << 4;
    // clang-format on
}

// A new problem used to start at None whatever the window showed, so it
// hid its steps and refused its explanations until the level was changed.
void TestVisibilityLevel::newProblemShowsItsStepsAtTheWindowsLevel()
{
    QFETCH(int, level);
    ApplicationWindow window;
    // Set before the page exists: the page must take its level from the window when it is made,
    // with no later change of level to pass it on.
    window.SetVisibilityLevel(level);
    window.NewWorksheet();
    QCOMPARE(window.PageAt(0)->data->UserSettings().visibilityLevel, level);
    QCOMPARE(window.VisibilityLevel(), level);
}

QTEST_MAIN(TestVisibilityLevel)
#include "tst_visibilitylevel.moc"
