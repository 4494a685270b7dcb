// What a worksheet page and the window tell each other: the "Solve for" choice and menu, and the
// solution settings when another tab shows.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/StringVectorSelector.h"
#include "expr/Data.h"
#include "support/AnswerLines.h"
#include "support/ModalDriver.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using TestSupport::ModalDriver;

namespace {

// Texts come in menu order, so the tests can take first() as the top entry and look for the others
// by text.
QStringList MenuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class TestPageSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void chosenVariableSolvesAndShowsInTheMenu();
    void cancelledChoiceAddsNoStep();
    void tabChangeGivesTheWindowThePagesSettings();
    void tabChangeKeepsAHiddenIntervalNotation();
    void formulaForAWhileKeepsTheChosenMethod();
};

// QtTest calls this before each test function. The package values are shared by the whole process,
// so without the clear() a key set by one test would still hold in the next. Clearing comes first
// because it would also drop the Solve flag set here. Tests that need further keys add them before
// they build their window.
void TestPageSettings::init()
{
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/Solve")] = true;
}

void TestPageSettings::chosenVariableSolvesAndShowsInTheMenu()
{
    // Two variables and nothing chosen yet: Simplify() cannot know which one to solve for and has
    // to ask.
    WindowWorksheet sheet(QStringLiteral("x+y=3"));
    QString title;
    QStringList offered;
    ModalDriver user;
    // Queued before Simplify(), because the selector is modal and the test only gets control back
    // once it is closed. What the dialog shows is copied into locals outside the handler, so the
    // checks below never touch a dialog that may be gone.
    user.Then("StringVectorSelector", [&](QWidget *dialog) {
        auto *selector = static_cast<StringVectorSelector *>(dialog);
        title = selector->windowTitle();
        QComboBox *box = selector->boxes.first();
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        box->setCurrentIndex(box->findText(QStringLiteral("y")));
        // QComboBox emits textActivated only for a choice made by the user, not for
        // setCurrentIndex(), so the signal is sent by hand to reach whatever listens to it.
        emit box->textActivated(QStringLiteral("y"));
        selector->okButton->click();
        return true;
    });
    sheet.window.Simplify();
    // Tells a dialog that was answered from one that never came up; without it the empty title and
    // list would be the first sign.
    QVERIFY(user.Finished());
    QVERIFY(title.endsWith(QStringLiteral(" - Solve")));
    QCOMPARE(offered, QStringList({"x", "y"}));
    QCOMPARE(sheet.page->data->SolveFor(), QStringLiteral("y"));
    // The page must let go of its selector once the choice is made.
    QVERIFY(!sheet.page->solveForSelector);
    // The command that asked went on with the choice.
    QVERIFY(sheet.LineCount() > 1);
    // The chosen variable heads the menu, although the dialog offered it second.
    QCOMPARE(MenuTexts(sheet.window.SolveForMenu()).first(), QStringLiteral("y"));
    QVERIFY(MenuTexts(sheet.window.SolveForMenu()).contains(QStringLiteral("Others...")));
    QVERIFY(sheet.window.SolveForMenu()->menuAction()->isEnabled());
}

void TestPageSettings::cancelledChoiceAddsNoStep()
{
    // Same equation as in the test above, so the only difference is the answer given to the
    // dialog.
    WindowWorksheet sheet(QStringLiteral("x+y=3"));
    ModalDriver user;
    user.Then("StringVectorSelector", [](QWidget *dialog) {
        static_cast<QDialog *>(dialog)->reject();
        return true;
    });
    sheet.window.Simplify();
    QVERIFY(user.Finished());
    // The one line is the equation itself. With a choice made, the same command brings the count
    // above 1.
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(sheet.page->data->SolveFor().isEmpty());
    // With no variable chosen the menu stays disabled, the opposite of the state after a choice.
    QVERIFY(!sheet.window.SolveForMenu()->menuAction()->isEnabled());
}

void TestPageSettings::tabChangeGivesTheWindowThePagesSettings()
{
    WindowWorksheet sheet(QStringLiteral("x=1"));
    ApplicationWindow &window = sheet.window;
    window.NewWorksheet();
    Paper *second = window.PageAt(1);
    QVERIFY(second);
    auto *tabs = window.findChild<TabWidget *>();
    // The first page is made current before the second one's settings change. Selecting a page
    // that is already current is no tab change, so the later switch would then hand nothing over.
    tabs->setCurrentWidget(sheet.page);
    // The settings are written straight into the page's data, past the window's own controls. The
    // window can therefore only learn of them when the tab changes.
    second->data->EditSettings().realArithmetic = true;
    second->data->EditSettings().quadraticMethod = kQuadraticFormula;
    second->data->EditSettings().systemMethod = kSystemSubstitution;
    second->data->EditSettings().angleUnit = kAngleRadians;
    second->data->EditSettings().intervalNotation = false;
    second->data->EditSettings().graphAfterSolution = true;
    tabs->setCurrentWidget(second);
    // The window keeps numbers where the page keeps flags: realArithmetic true is expected as 1,
    // and intervalNotation false as 0.
    QCOMPARE(window.Parameters().arithmetic, 1);
    QCOMPARE(window.Parameters().quadraticMethod, int(kQuadraticFormula));
    QCOMPARE(window.Parameters().systemMethod, int(kSystemSubstitution));
    QCOMPARE(window.Parameters().angleUnit, int(kAngleRadians));
    QCOMPARE(window.Parameters().inequalityNotation, 0);
    QVERIFY(window.Parameters().showGraph);
    // The first page's own settings come back with its tab.
    tabs->setCurrentWidget(sheet.page);
    // Compared with what the page itself holds instead of fixed values, so the test does not
    // depend on the defaults of a new worksheet.
    QCOMPARE(window.Parameters().arithmetic,
             sheet.page->data->UserSettings().realArithmetic ? 1 : 0);
    QCOMPARE(window.Parameters().quadraticMethod, sheet.page->data->UserSettings().quadraticMethod);
    // Going back must not write the first page's method into the page just left.
    QCOMPARE(second->data->UserSettings().quadraticMethod, int(kQuadraticFormula));
}

// With the notation switch hidden by the package, a tab change read the
// page's choice as "off" and wrote that back into the page and the window.
void TestPageSettings::tabChangeKeepsAHiddenIntervalNotation()
{
    // Set before the window is built, so the switch is already hidden when the window first reads
    // its settings.
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    WindowWorksheet sheet(QStringLiteral("x=1"));
    ApplicationWindow &window = sheet.window;
    window.NewWorksheet();
    Paper *second = window.PageAt(1);
    QVERIFY(second);
    second->data->EditSettings().intervalNotation = true;
    auto *tabs = window.findChild<TabWidget *>();
    // Away and back, so the second page's setting is read on a real change of tab and not merely
    // left as it was.
    tabs->setCurrentWidget(sheet.page);
    tabs->setCurrentWidget(second);
    // Both sides are checked: the page must keep its true, and the window must show it as 1.
    QVERIFY(second->data->UserSettings().intervalNotation);
    QCOMPARE(window.Parameters().inequalityNotation, 1);
}

// An equation whose trinomial does not factor goes on by the formula, and
// the problem's later steps keep to it as the run's own choice: the tab
// change gives the window, and the worksheet saves, the method the user chose.
void TestPageSettings::formulaForAWhileKeepsTheChosenMethod()
{
    PackageValues()[QStringLiteral("settings/quadratic")] = true;
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
    // The discriminant is 3*3 - 4*1*1 = 5, which is no perfect square, so the trinomial has no
    // rational factors and the run must turn to the formula.
    WindowWorksheet sheet(QStringLiteral("x^2+3x+1=0"));
    ApplicationWindow &window = sheet.window;
    // The starting point for the rest: the user's method is factoring before anything is solved.
    QCOMPARE(window.Parameters().quadraticMethod, int(kQuadraticFactoring));
    sheet.SolveAll();
    Data *problem = sheet.page->data;
    QVERIFY(problem->LastIndex() > 0);
    // Two values are kept apart here. QuadraticMethod() is what the run now works with, while
    // UserSettings() still holds what was chosen. Checking only one of them would not show that
    // they differ.
    QCOMPARE(problem->QuadraticMethod(), int(kQuadraticFormula));
    QCOMPARE(problem->UserSettings().quadraticMethod, int(kQuadraticFactoring));

    window.NewWorksheet();
    auto *tabs = window.findChild<TabWidget *>();
    tabs->setCurrentWidget(window.PageAt(1));
    tabs->setCurrentWidget(sheet.page);
    // Coming back to the tab reads the user's choice into the window, and the run's own formula
    // survives that same change.
    QCOMPARE(window.Parameters().quadraticMethod, int(kQuadraticFactoring));
    QCOMPARE(problem->QuadraticMethod(), int(kQuadraticFormula));

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    // elementsByTagName() searches all levels below the root, so the check does not depend on
    // where the page nests its settings. Exactly one entry is allowed, or at(0) might not be the
    // one that counts.
    const QDomNodeList methods = root.elementsByTagName(QStringLiteral("quadratic"));
    QCOMPARE(methods.size(), 1);
    QCOMPARE(methods.at(0).toElement().text(), QString::number(kQuadraticFactoring));
}

QTEST_MAIN(TestPageSettings)
#include "tst_pagesettings.moc"
