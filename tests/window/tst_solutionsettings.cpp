// The solution settings window: which groups a package shows, the choices it starts from, Reset and
// Cancel, and what OK stores on a worksheet (a restart question for a changed method, none for the
// notation alone).
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "support/AnswerLines.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/SolnSettingsWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// A package shows or hides each settings group, and the graph box, through one of these keys. The
// first test sets them all to false and ShowAllSettings sets them all to true, so a key left out
// here would keep whatever an absent value means in both.
const char *const kSettingKeys[] = {"settings/quadratic",   "settings/system",
                                    "settings/arithmetics", "settings/inequality",
                                    "settings/angle",       "settings/graph"};

// Brings the package to a known state before a test builds its windows. The clearing has to come
// first, since it would wipe the flags set after it.
void ShowAllSettings()
{
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    for (const char *key : kSettingKeys)
        PackageValues()[QLatin1String(key)] = true;
}

// The checked ids of the five groups and the graph box, in group order.
QList<int> Shown(const SolnSettingsWidget &settings)
{
    QList<int> ids;
    // Group numbers run from 0 to GroupCount - 1, which is what makes the cast valid. A group with
    // no checked button gives -1, so a lost choice shows up in the comparison instead of passing
    // as id 0.
    for (int group = 0; group < SolnSettingsWidget::GroupCount; ++group)
        ids << settings.Choices(SolnSettingsWidget::Group(group))->checkedId();
    ids << (settings.GraphBox()->isChecked() ? 1 : 0);
    return ids;
}

// Uses the same order as Shown, so what the settings window displays and what the application
// window stores can be held against the same list: {2, 1, 1, 0, 1, true} becomes 2, 1, 1, 0, 1, 1.
QList<int> Values(const SolutionParameters &p)
{
    return {p.quadraticMethod,    p.systemMethod, p.arithmetic,
            p.inequalityNotation, p.angleUnit,    p.showGraph ? 1 : 0};
}

// Clicks the button instead of setting its state, so the signals of a user's click are sent too.
// The id must exist in the group, because button() returns null for an unknown one.
void Choose(SolnSettingsWidget *settings, SolnSettingsWidget::Group group, int id)
{
    settings->Choices(group)->button(id)->click();
}

// Finds a button by its exact text and returns null if there is none. Most tests use the result
// unchecked, so a changed caption would crash them; the first test checks the three captions
// properly.
QPushButton *Button(SolnSettingsWidget *settings, const QString &text)
{
    for (QPushButton *button : settings->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, apart from cleanup() and the _data slot, which
// supplies rows. A typical test prepares the package, builds a window, opens the settings on it,
// presses buttons, then reads the window's Parameters() and, where there is a page, the problem's
// UserSettings().
class TestSolutionSettings : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void packageWithoutSettingsShowsOnlyTheButtons();
    void startsFromTheWindowsChoices();
    void resetThenCancelKeepsTheOldValues();
    void resetThenOkStoresTheDefaults();
    void notationAloneIsStoredWithoutRestart();
    void changedMethodOnWorksheetAsksToRestart_data();
    void changedMethodOnWorksheetAsksToRestart();
    void otherWorkspacesStoreWithoutQuestion();
    void settersClampAndReachTheCurrentProblem();
    void newPageTakesTheWindowsChoices();
};

// Runs after each test and each data row, also when a failed check has left the test early. The
// package values outlive a single test, so flags would otherwise leak into the next one.
void TestSolutionSettings::cleanup()
{
    PackageValues().clear();
}

void TestSolutionSettings::packageWithoutSettingsShowsOnlyTheButtons()
{
    PackageValues().clear();
    for (const char *key : kSettingKeys)
        PackageValues()[QLatin1String(key)] = false;
    ApplicationWindow window;
    // Nothing here calls show(), so the checks below expect the constructor to put up the modal
    // window by itself.
    QPointer<SolnSettingsWidget> settings = new SolnSettingsWidget(&window);
    QVERIFY(settings->isVisible());
    QVERIFY(settings->isModal());
    QCOMPARE(settings->windowTitle(), QString("Settings"));
    // A child of a hidden window also counts as not visible. The visibility check above is what
    // makes these checks mean that the boxes themselves are hidden.
    for (int group = 0; group < SolnSettingsWidget::GroupCount; ++group)
        QVERIFY(!settings->Box(SolnSettingsWidget::Group(group))->isVisible());
    QVERIFY(!settings->GraphBox()->isVisible());
    for (const char *text : {"OK", "Cancel", "Reset"}) {
        QPushButton *button = Button(settings, text);
        QVERIFY2(button && button->isVisible(), text);
    }
    Button(settings, "Cancel")->click();
    // The widget is expected to delete itself once closed, possibly only when events are
    // processed. The macro runs the event loop for up to two seconds while it waits for the
    // guarded pointer to become null.
    QTRY_VERIFY_WITH_TIMEOUT(settings.isNull(), 2000);
}

void TestSolutionSettings::startsFromTheWindowsChoices()
{
    ShowAllSettings();
    ApplicationWindow window;
    // Each of the six values differs from what Reset selects (0, 3, 0, 1, 0, 0), so a settings
    // window that started from the defaults would fail in every position.
    window.SetParameters({2, 1, 1, 0, 1, true});
    // No button closes this one, so the scoped pointer deletes it. Being declared after the
    // window, it goes first.
    QScopedPointer<SolnSettingsWidget> settings(new SolnSettingsWidget(&window));
    for (int group = 0; group < SolnSettingsWidget::GroupCount; ++group)
        QVERIFY(settings->Box(SolnSettingsWidget::Group(group))->isVisible());
    QVERIFY(settings->GraphBox()->isVisible());
    QCOMPARE(Shown(*settings), QList<int>({2, 1, 1, 0, 1, 1}));
    // The arithmetic and notation groups show id 1 first.
    const QList<QAbstractButton *> arithmetic =
        settings->Choices(SolnSettingsWidget::Arithmetic)->buttons();
    // buttons() lists the buttons in the order they were added, not by id.
    QCOMPARE(arithmetic.first()->text(), QString("Real (use decimal numbers)"));
    QCOMPARE(settings->Choices(SolnSettingsWidget::Notation)->buttons().first()->text(),
             QString("Interval"));
}

void TestSolutionSettings::resetThenCancelKeepsTheOldValues()
{
    ShowAllSettings();
    ApplicationWindow window;
    window.SetParameters({2, 1, 1, 0, 1, true});
    QPointer<SolnSettingsWidget> settings = new SolnSettingsWidget(&window);
    Button(settings, "Reset")->click();
    // Factoring, Smart choice, Integer, Interval, Degrees, no graph.
    QCOMPARE(Shown(*settings), QList<int>({0, 3, 0, 1, 0, 0}));
    Button(settings, "Cancel")->click();
    // The boxes showed the defaults just before Cancel, so finding the old values here proves that
    // Reset alone writes nothing to the window.
    QCOMPARE(Values(window.Parameters()), QList<int>({2, 1, 1, 0, 1, 1}));
    QTRY_VERIFY_WITH_TIMEOUT(settings.isNull(), 2000);
}

void TestSolutionSettings::resetThenOkStoresTheDefaults()
{
    ShowAllSettings();
    ApplicationWindow window;
    window.SetParameters({2, 1, 1, 0, 1, true});
    QPointer<SolnSettingsWidget> settings = new SolnSettingsWidget(&window);
    Button(settings, "Reset")->click();
    Button(settings, "OK")->click();
    // Ties the choices made by Reset to a default-constructed SolutionParameters; changing a
    // default in only one of the two places fails here.
    QCOMPARE(Values(window.Parameters()), Values(SolutionParameters()));
    QTRY_VERIFY_WITH_TIMEOUT(settings.isNull(), 2000);
}

void TestSolutionSettings::notationAloneIsStoredWithoutRestart()
{
    ShowAllSettings();
    WindowWorksheet sheet(QStringLiteral("2+3*4"));
    sheet.SolveAll();
    // A restarted worksheet has one line. Requiring more than one beforehand makes the unchanged
    // count below real evidence that the solution was kept.
    const size_t lines = sheet.page->data->lines.size();
    QVERIFY(lines > 1);
    QVERIFY(sheet.page->data->UserSettings().intervalNotation);
    auto *settings = new SolnSettingsWidget(&sheet.window);
    Choose(settings, SolnSettingsWidget::Notation, 0);
    settings->GraphBox()->setChecked(true);
    Button(settings, "OK")->click();
    // The recorder collects the texts of the questions asked, so an empty list means OK went
    // through silently.
    QVERIFY(sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.page->data->lines.size(), lines);
    QCOMPARE(sheet.window.Parameters().inequalityNotation, 0);
    QVERIFY(!sheet.page->data->UserSettings().intervalNotation);
    QVERIFY(sheet.window.Parameters().showGraph);
    QVERIFY(sheet.page->data->UserSettings().graphAfterSolution);
}

void TestSolutionSettings::changedMethodOnWorksheetAsksToRestart_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("restarted");
    // The second column is the method expected afterwards, not the one chosen: both rows choose 2,
    // and a refusal leaves 0.
    QTest::newRow("yes") << int(QMessageBox::Yes) << 2 << true;
    QTest::newRow("no keeps the old method") << int(QMessageBox::No) << 0 << false;
    // clang-format on
}

void TestSolutionSettings::changedMethodOnWorksheetAsksToRestart()
{
    QFETCH(int, answer);
    QFETCH(int, method);
    QFETCH(bool, restarted);
    ShowAllSettings();
    WindowWorksheet sheet(QStringLiteral("2+3*4"));
    sheet.SolveAll();
    const size_t lines = sheet.page->data->lines.size();
    // The answer has to be queued before OK is pressed, because the question comes up during that
    // click.
    sheet.recorder.QueueAnswer(answer);
    auto *settings = new SolnSettingsWidget(&sheet.window);
    Choose(settings, SolnSettingsWidget::Quadratic, 2);
    // Notation alone would be stored without a question. Changed together with the method, it must
    // share the fate of the answer.
    Choose(settings, SolnSettingsWidget::Notation, 0);
    Button(settings, "OK")->click();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kLoseOldProblem)});
    QCOMPARE(sheet.window.Parameters().quadraticMethod, method);
    QCOMPARE(sheet.page->data->UserSettings().quadraticMethod, method);
    // A refusal stores none of the choices.
    QCOMPARE(sheet.window.Parameters().inequalityNotation, restarted ? 0 : 1);
    QCOMPARE(sheet.page->data->lines.size(), restarted ? size_t(1) : lines);
}

void TestSolutionSettings::otherWorkspacesStoreWithoutQuestion()
{
    ShowAllSettings();
    WindowWorksheet sheet(QStringLiteral("2+3*4"));
    sheet.SolveAll();
    const size_t lines = sheet.page->data->lines.size();
    // Switches the workspace kind only after solving, so the solved lines are there to be lost if
    // OK restarted the problem.
    TestSupport::WindowState::OfKind(sheet.window, kProblemSetWorkspace);
    auto *settings = new SolnSettingsWidget(&sheet.window);
    Choose(settings, SolnSettingsWidget::System, 1);
    Choose(settings, SolnSettingsWidget::Arithmetic, 1);
    Choose(settings, SolnSettingsWidget::Angle, 1);
    Button(settings, "OK")->click();
    QVERIFY(sheet.recorder.texts().isEmpty());
    // System goes from 3 to 1, arithmetic and angle from 0 to 1; quadratic, notation and graph
    // keep their defaults 0, 1 and 0.
    QCOMPARE(Values(sheet.window.Parameters()), QList<int>({0, 1, 1, 1, 1, 0}));
    QCOMPARE(sheet.page->data->UserSettings().systemMethod, int(kSystemSubstitution));
    QVERIFY(sheet.page->data->UserSettings().realArithmetic);
    QCOMPARE(sheet.page->data->UserSettings().angleUnit, int(kAngleRadians));
    QCOMPARE(sheet.page->data->lines.size(), lines);
}

void TestSolutionSettings::settersClampAndReachTheCurrentProblem()
{
    PackageValues().clear();
    ApplicationWindow window;
    // Without a page only the window's values change.
    window.SetQuadraticMethod(-3);
    window.SetSystemMethod(-1);
    window.SetAngleUnits(1);
    QCOMPARE(window.Parameters().quadraticMethod, int(kQuadraticFactoring));
    QCOMPARE(window.Parameters().systemMethod, int(kSystemElimination));
    QCOMPARE(window.Parameters().angleUnit, int(kAngleRadians));
    window.NewWorksheet();
    Data *problem = window.CurrentPage()->data;
    // The pending message serves as a probe. Setting the graph flag to false changes nothing, so
    // the message must survive; setting it to true is a real change and must drop it, leaving -1.
    problem->ReportMessage(kConsistentIndependentSystem);
    window.SetShowGraph(false);
    QCOMPARE(problem->PendingMessage(), int(kConsistentIndependentSystem));
    window.SetShowGraph(true);
    QCOMPARE(problem->PendingMessage(), -1);
    window.SetArithmetics(1);
    QVERIFY(problem->UserSettings().realArithmetic);
    window.SetInequalityNotation(0);
    QVERIFY(!problem->UserSettings().intervalNotation);
}

void TestSolutionSettings::newPageTakesTheWindowsChoices()
{
    PackageValues().clear();
    ApplicationWindow window;
    // Set before any page exists, so the new problem can get these values only from the window.
    // Again each one differs from its default.
    window.SetParameters({1, 2, 1, 0, 1, true});
    window.NewWorksheet();
    Data *problem = window.CurrentPage()->data;
    QCOMPARE(problem->UserSettings().quadraticMethod, int(kQuadraticCompletingSquare));
    QCOMPARE(problem->UserSettings().systemMethod, int(kSystemCramersRule));
    QVERIFY(problem->UserSettings().realArithmetic);
    QVERIFY(!problem->UserSettings().intervalNotation);
    QCOMPARE(problem->UserSettings().angleUnit, int(kAngleRadians));
    QVERIFY(problem->UserSettings().graphAfterSolution);
}

// The class with Q_OBJECT lives in a .cpp file, so the generated moc code has to be included after
// it.
QTEST_MAIN(TestSolutionSettings)
#include "tst_solutionsettings.moc"
