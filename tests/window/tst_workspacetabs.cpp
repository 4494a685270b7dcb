// Main window services and workspace tabs: numbering, moving, names and titles.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/TestAnswerTable.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/StepHarness.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/TabBar.h"
#include "window/TabWidget.h"

#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

namespace {

// Ends a test that waits on a modal dialog nobody answers: the dialog is
// closed, so the test fails instead of hanging.
void CloseStrayDialogs()
{
    // The timer fires inside the event loop that the modal dialog itself runs, so it still works
    // while the test is blocked in a call such as RenameWorksheet. When no modal dialog is active
    // after the ten seconds, nothing happens.
    QTimer::singleShot(10000, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
}

// Drops tab drag data on the bar at a point, as a drag from pressed ends.
bool DropOnBar(TabBar *bar, QPoint pressed, QPoint at)
{
    // The drop data below is the same for every tab and names no source, so this press is what
    // tells the bar where the drag began. The release follows at the same point, so that no button
    // is still held when the drop arrives.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, pressed);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, pressed);
    QMimeData data;
    data.setData(QString::fromLatin1(TabBar::DragType), QByteArray(TabBar::DragText));
    // The event is handed over through QObject, where event() is public; QWidget declares it
    // protected. Virtual dispatch still reaches the bar's own handler.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The application hands a drop only to the target of a running drag,
    // so the bar gets it directly.
    static_cast<QObject *>(bar)->event(&drop);
    // Accepted does not mean that a tab moved: a drop beside the tabs is accepted and leaves the
    // order as it was.
    return drop.isAccepted();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a _data partner once
// per row of that table. Tests that need a window build their own, but PackageValues and
// ProgramWindowCaption are global and outlive a single test, so a test that depends on them sets
// them first.
class TestWorkspaceTabs : public QObject
{
    Q_OBJECT

private slots:
    void numbersAreNeverReused();
    void moveTabKeepsLabelAndSelects();
    void captionFollowsWorkspace();
    void examAndWorkspaceNames_data();
    void examAndWorkspaceNames();
    void toolBarNames();
    void contextMenuByKind_data();
    void contextMenuByKind();
    void pageTitle();
    void dragMovesTabs_data();
    void dragMovesTabs();
    void dragAcceptsOnlyTabData();
    void renameDoublesAmpersands();
    void renameAsksAgainForAnEmptyName();
    void clearStartsTheProblemAfresh_data();
    void clearStartsTheProblemAfresh();
    void removingTheLastWorksheetClosesTheWorkspace_data();
    void removingTheLastWorksheetClosesTheWorkspace();
    void examProblemPageIsNamedAfterItsSource();
    void newProblemOfAProblemSetHasTheDefaultAnswers();
    void addProblemByWorkspace_data();
    void addProblemByWorkspace();
    void notationChangeChecksTheAnswers();
};

void TestWorkspaceTabs::numbersAreNeverReused()
{
    ApplicationWindow window;
    window.NewWorksheet();
    window.NewWorksheet();
    window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(1), QString("Problem 2"));
    // QTabWidget::removeTab takes the page out without deleting it, so the pointer is fetched
    // while index 1 still refers to it and the page is deleted by hand.
    QWidget *second = tabs->widget(1);
    tabs->removeTab(1);
    delete second;
    window.NewWorksheet();
    QCOMPARE(tabs->count(), 3);
    // Two tabs were left before this worksheet was added, so a label derived from the tab count
    // would repeat "Problem 3". The label 4 shows that numbering goes on from the highest number
    // given out.
    QCOMPARE(tabs->tabText(2), QString("Problem 4"));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(window.PageAt(2), qobject_cast<Paper *>(tabs->widget(2)));
    // An index beyond the last tab gives a null page.
    QVERIFY(!window.PageAt(7));
}

void TestWorkspaceTabs::moveTabKeepsLabelAndSelects()
{
    ApplicationWindow window;
    for (int i = 0; i < 3; ++i)
        window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    QWidget *first = tabs->widget(0);
    // Moving index 0 to 2 shifts the other two one place left, so the order 1, 2, 3 becomes 2, 3,
    // 1.
    tabs->moveTab(0, 2);
    QCOMPARE(tabs->widget(2), first);
    QCOMPARE(tabs->tabText(2), QString("Problem 1"));
    QCOMPARE(tabs->tabText(0), QString("Problem 2"));
    // The newest page, Problem 3, was current and is now at index 1. A current index of 2
    // therefore shows that the move selected the page it moved.
    QCOMPARE(tabs->currentIndex(), 2);
    // With three tabs, index 5 does not exist; the call must leave the order alone.
    tabs->moveTab(5, 0);
    QCOMPARE(tabs->widget(2), first);
}

void TestWorkspaceTabs::captionFollowsWorkspace()
{
    // The caption is a global, so it gets a known text before the window reads it.
    ProgramWindowCaption = QStringLiteral("Quelvar for Students - 5.1 rc1");
    ApplicationWindow window;
    window.setCaptionMain();
    QCOMPARE(window.windowTitle(), ProgramWindowCaption);
    // The first worksheet also opens a workspace, and its name then goes in front of the program
    // caption.
    window.NewWorksheet();
    QCOMPARE(window.windowTitle(), QString("Unnamed Workspace - Quelvar for Students - 5.1 rc1"));
}

void TestWorkspaceTabs::examAndWorkspaceNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("examName");
    // Without a title, the exam is called after its file with the suffix removed. In the next row
    // the title wins, while the base name still comes from the path.
    QTest::newRow("untitled exam") << "/home/t/exams/unit3.qve" << "" << "unit3.qve" << "unit3";
    QTest::newRow("titled exam") << "/home/t/exams/unit3.qve" << "Final" << "unit3.qve" << "Final";
    // Backslashes separate folders on every platform, so the base name is not the whole string.
    QTest::newRow("backslashes") << "C:\\exams\\unit4.qve" << "" << "unit4.qve" << "unit4";
    // Just the last suffix is dropped: "b.c.qve" gives "b.c", not "b".
    QTest::newRow("two dots") << "a/b.c.qve" << "" << "b.c.qve" << "b.c";
    // clang-format on
}

void TestWorkspaceTabs::examAndWorkspaceNames()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, baseName);
    QFETCH(QString, examName);
    ApplicationWindow window;
    TestSupport::WindowState::UnnamedFile(window, file);
    TestSupport::WindowState::ExamTitle(window, title);
    QCOMPARE(window.WorkspaceBaseName(), baseName);
    QCOMPARE(window.ExamName(), examName);
}

void TestWorkspaceTabs::toolBarNames()
{
    QCOMPARE(ApplicationWindow::ToolBarName(1), QString("Standard toolbar"));
    QCOMPARE(ApplicationWindow::ToolBarName(4), QString("Advanced toolbar"));
    // A number without a toolbar gets a fallback text instead of an empty string.
    QCOMPARE(ApplicationWindow::ToolBarName(0), QString("unknown toolbar"));
}

void TestWorkspaceTabs::contextMenuByKind_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("entries");
    // The ampersands belong to the expected text: they mark the shortcut letter, as in "Re&name",
    // where it is the n.
    const QStringList worksheet{"Clear Worksheet", "Re&name Worksheet", "&Remove Worksheet"};
    const QStringList problem{"Clear Problem", "Re&name Problem", "&Remove Problem"};
    QTest::newRow("worksheets") << 0 << worksheet;
    QTest::newRow("template") << 1 << problem;
    QTest::newRow("problem set") << 2 << problem;
    // Both exam kinds offer no entries, but the bar must still return a menu, because the test
    // calls actions() on it without a null check.
    QTest::newRow("student exam") << 3 << QStringList();
    QTest::newRow("teacher exam") << 4 << QStringList();
    // clang-format on
}

void TestWorkspaceTabs::contextMenuByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, entries);
    ApplicationWindow window;
    TestSupport::WindowState::OfKind(window, kind);
    // This tab widget is built after the kind has been set, so its menu is made for that kind.
    TabWidget tabs(&window);
    QStringList texts;
    for (QAction *action : tabs.bar()->contextMenu()->actions())
        texts << action->text();
    QCOMPARE(texts, entries);
}

void TestWorkspaceTabs::pageTitle()
{
    ApplicationWindow window;
    QCOMPARE(window.PageTitle(nullptr), QString());
    window.NewWorksheet();
    Paper *page = window.PageAt(0);
    QCOMPARE(window.PageTitle(page), QString("Problem 1"));
    // Setting the field is enough to change the title; neither the tab nor its label is touched
    // here.
    page->worksheetName = "Homework";
    QCOMPARE(window.PageTitle(page), QString("Homework"));
}

void TestWorkspaceTabs::dragMovesTabs_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from"); // -1: a press beside the last tab
    QTest::addColumn<int>("to");   // -1: a drop beside the last tab
    QTest::addColumn<QStringList>("order");
    // Kept apart from the order, because a drop can be accepted without moving anything.
    QTest::addColumn<bool>("accepted");

    const QStringList unchanged = {"Problem 1", "Problem 2", "Problem 3"};
    QTest::newRow("first to last") << 0 << 0 << 2 << QStringList{"Problem 2", "Problem 3", "Problem 1"} << true;
    QTest::newRow("last to first") << 0 << 2 << 0 << QStringList{"Problem 3", "Problem 1", "Problem 2"} << true;
    QTest::newRow("onto itself") << 0 << 1 << 1 << unchanged << true;
    QTest::newRow("drop beside the tabs") << 0 << 1 << -1 << unchanged << true;
    // A drag that starts outside every tab has nothing to move.
    QTest::newRow("press beside the tabs") << 0 << -1 << 0 << unchanged << true;
    // Nothing is dropped in front of a problem set's information page.
    QTest::newRow("problem set: onto the first tab") << 2 << 2 << 0 << unchanged << false;
    // Index 1 is the foremost place a problem can take in a problem set, so Problem 3 lands
    // between 1 and 2.
    QTest::newRow("problem set: behind the first tab")
        << 2 << 2 << 1 << QStringList{"Problem 1", "Problem 3", "Problem 2"} << true;
    // clang-format on
}

void TestWorkspaceTabs::dragMovesTabs()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    QFETCH(bool, accepted);
    ApplicationWindow window;
    // The tab rectangles used below need a laid-out bar, and the width leaves free space to the
    // right of three tabs.
    window.resize(800, 600);
    window.show();
    for (int i = 0; i < 3; ++i)
        window.NewWorksheet();
    // The kind changes only after the pages exist, so that each row starts from the same three
    // worksheets.
    TestSupport::WindowState::OfKind(window, kind);
    TabBar *bar = window.Tabs()->bar();
    const QRect last = bar->tabRect(2);
    const QPoint beside(last.right() + 40, last.center().y());
    // Guards the rows that use -1: if the point hit a tab, they would test an ordinary drag
    // instead.
    QVERIFY(bar->tabAt(beside) < 0);
    auto point = [&](int index) { return index < 0 ? beside : bar->tabRect(index).center(); };
    QCOMPARE(DropOnBar(bar, point(from), point(to)), accepted);
    QStringList labels;
    for (int i = 0; i < bar->count(); ++i)
        labels << bar->tabText(i);
    QCOMPARE(labels, order);
}

void TestWorkspaceTabs::dragAcceptsOnlyTabData()
{
    ApplicationWindow window;
    window.NewWorksheet();
    TabBar *bar = window.Tabs()->bar();
    QMimeData other;
    other.setData(QStringLiteral("action"), QByteArray("something else"));
    QDragEnterEvent foreign(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Clearing the flag first means that an accepted event was accepted during delivery, not from
    // the start. sendEvent delivers at once, so the flag can be read on return.
    foreign.ignore();
    QApplication::sendEvent(bar, &foreign);
    QVERIFY(!foreign.isAccepted());
    QMimeData tab;
    tab.setData(QString::fromLatin1(TabBar::DragType), QByteArray(TabBar::DragText));
    QDragEnterEvent own(QPoint(5, 5), Qt::CopyAction, &tab, Qt::LeftButton, Qt::NoModifier);
    own.ignore();
    QApplication::sendEvent(bar, &own);
    QVERIFY(own.isAccepted());
}

void TestWorkspaceTabs::renameDoublesAmpersands()
{
    ApplicationWindow window;
    window.NewWorksheet();
    Paper *page = window.PageAt(0);
    TestSupport::ModalDriver driver;
    // RenameWorksheet blocks until its dialog is answered, so both answers are queued before the
    // first call.
    driver.Then("QInputDialog", [](QWidget *dialog) {
        static_cast<QInputDialog *>(dialog)->setTextValue(QStringLiteral("Tom & Jerry"));
        static_cast<QInputDialog *>(dialog)->accept();
        return true;
    });
    QString offered;
    // The second step reads the text the dialog opens with before it cancels.
    driver.Then("QInputDialog", [&offered](QWidget *dialog) {
        offered = static_cast<QInputDialog *>(dialog)->textValue();
        static_cast<QInputDialog *>(dialog)->reject();
        return true;
    });
    CloseStrayDialogs();
    window.Tabs()->bar()->RenameWorksheet();
    // In a tab label a single ampersand marks a shortcut letter and is not shown, while a doubled
    // one appears as one. The name is therefore stored doubled.
    QCOMPARE(page->worksheetName, QString("Tom && Jerry"));
    QCOMPARE(window.Tabs()->tabText(0), QString("Tom && Jerry"));
    // The dialog offers the name as typed; Cancel keeps it.
    window.Tabs()->bar()->RenameWorksheet();
    QVERIFY(driver.Finished());
    // The doubling is undone for editing; otherwise accepting the same name again would double it
    // once more.
    QCOMPARE(offered, QString("Tom & Jerry"));
    QCOMPARE(page->worksheetName, QString("Tom && Jerry"));
}

void TestWorkspaceTabs::renameAsksAgainForAnEmptyName()
{
    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    window.NewWorksheet();
    TestSupport::ModalDriver driver;
    // Both answers serve a single rename call: the empty text brings up the message and a second
    // dialog, which then takes "Quiz".
    for (const char *text : {"", "Quiz"}) {
        // The text is captured by value, because the step runs after the loop has ended.
        driver.Then("QInputDialog", [text](QWidget *dialog) {
            static_cast<QInputDialog *>(dialog)->setTextValue(QLatin1String(text));
            static_cast<QInputDialog *>(dialog)->accept();
            return true;
        });
    }
    CloseStrayDialogs();
    window.Tabs()->bar()->RenameWorksheet();
    QVERIFY(driver.Finished());
    // Exactly one message proves that the empty name was refused and that "Quiz" passed without
    // complaint.
    QCOMPARE(recorder.texts(), QStringList{MessageText(kEnterWorksheetName)});
    QCOMPARE(window.Tabs()->tabText(0), QString("Quiz"));
}

void TestWorkspaceTabs::clearStartsTheProblemAfresh_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("worksheets") << 0 << true;
    QTest::newRow("template") << 1 << true;
    QTest::newRow("student exam") << 3 << false;
    QTest::newRow("teacher exam") << 4 << false;
    // clang-format on
}

void TestWorkspaceTabs::clearStartsTheProblemAfresh()
{
    QFETCH(int, kind);
    QFETCH(bool, cleared);
    // Cleared at both ends: a failing QCOMPARE returns at once and skips the last clear, so the
    // test cannot rely on an earlier one having tidied up.
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    WindowWorksheet sheet(QStringLiteral("2+3*4"));
    sheet.SolveAll();
    const int lines = sheet.LineCount();
    // Solving must have added lines, or a count of 1 after clearing would prove nothing.
    QVERIFY(lines > 1);
    // The kind is set after solving, so every row clears the same worked problem.
    TestSupport::WindowState::OfKind(sheet.window, kind);
    sheet.window.Tabs()->bar()->ClearWorksheet();
    QCOMPARE(sheet.LineCount(), cleared ? 1 : lines);
    // The remaining line must be an empty expression, not the original 2+3*4.
    if (cleared)
        QCOMPARE(sheet.Current(), QString("+Undefined()"));
    PackageValues().clear();
}

void TestWorkspaceTabs::removingTheLastWorksheetClosesTheWorkspace_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closed");
    // Agreeing to the removal leads to a second question, about saving. Declining it still closes
    // the workspace.
    QTest::newRow("yes, then no save") << int(QMessageBox::Yes)
                                       << QStringList{MessageText(279), "Do you want to save the changes in unit.qvw?"}
                                       << true;
    QTest::newRow("no") << int(QMessageBox::No) << QStringList{MessageText(279)} << false;
    // clang-format on
}

void TestWorkspaceTabs::removingTheLastWorksheetClosesTheWorkspace()
{
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, closed);
    PackageValues().clear();
    PackageValues()[QStringLiteral("action/Save")] = true;
    WindowWorksheet sheet{QString()};
    TestSupport::WindowState::UnnamedFile(sheet.window, QStringLiteral("/nowhere/unit.qvw"));
    TestSupport::WindowState::Unsaved(sheet.window);
    sheet.recorder.QueueAnswer(answer);
    // Used up only in the "yes" row; after a "no" the save question is not asked.
    sheet.recorder.QueueAnswer(QMessageBox::No);
    sheet.window.RemoveWorksheet();
    QCOMPARE(sheet.recorder.texts(), asked);
    // A null tab widget is the sign that the workspace is closed.
    QCOMPARE(!sheet.window.Tabs(), closed);
    PackageValues().clear();
}

void TestWorkspaceTabs::examProblemPageIsNamedAfterItsSource()
{
    ApplicationWindow window;
    window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    ExamProblem source;
    source.name = QStringLiteral("Linear");
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    source.question = ParseLine(QStringLiteral("x+2=5"), &scratch);
    // The scratch tree serves only the parse and is destroyed before source, so the nodes must not
    // keep it as their owner.
    Node_Object::ClearOwnerRecursive(source.question);
    ProblemPaper *page = tabs->AddExamProblemPage(true, true, &source, 2);
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(page));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Linear"));
    QCOMPARE(page->answerTable->rowCount, 2);
    QCOMPARE(page->data->FirstLine()->cursorNode, nullptr);
    ProblemPaper *unnamed = tabs->AddExamProblemPage(true, true, nullptr, 1);
    // The worksheet took number 1 and the page named "Linear" used up 2 without showing it, so the
    // page without a source becomes 3.
    QCOMPARE(tabs->tabText(tabs->indexOf(unnamed)), QStringLiteral("Problem 3"));
}

void TestWorkspaceTabs::newProblemOfAProblemSetHasTheDefaultAnswers()
{
    ApplicationWindow window;
    window.NewExam();
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
    // Set before the page is made, because a new problem takes its number of answer rows from this
    // default.
    TestSupport::WindowState::DefaultAnswers(window, 3);
    window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    // NewExam already brings one page, so the new problem is the second, at index 1.
    QCOMPARE(tabs->count(), 2);
    auto *page = qobject_cast<ProblemPaper *>(tabs->widget(1));
    QVERIFY(page);
    QVERIFY(page->editable);
    QCOMPARE(page->answerTable->rowCount, 3);
}

void TestWorkspaceTabs::addProblemByWorkspace_data()
{
    // clang-format off
    QTest::addColumn<int>("open"); // -1: no workspace, else its kind
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("started");
    // The message appears and a problem set is opened with its first page only; no problem is
    // added yet.
    QTest::newRow("no workspace") << -1 << 1
                                  << QStringList{"Before entering problems, you need to define "
                                                 "test properties."}
                                  << QStringList();
    QTest::newRow("problem set") << 2 << 2 << QStringList() << QStringList();
    // A plain workspace is left as it is, and another process is started with these arguments
    // instead.
    QTest::newRow("worksheets") << 0 << 1 << QStringList() << QStringList{"--", "npr"};
    // clang-format on
}

void TestWorkspaceTabs::addProblemByWorkspace()
{
    QFETCH(int, open);
    QFETCH(int, pages);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, started);
    ApplicationWindow window;
    QStringList arguments;
    // Stands in for the real launch: it keeps the arguments for the comparison and reports
    // success, so no process starts.
    window.SetProcessStarter([&arguments](const QString &, const QStringList &given) {
        arguments = given;
        return true;
    });
    if (open == 0)
        window.NewWorkspace();
    else if (open == 2)
        window.NewExam();
    TestSupport::WindowState::DefaultAnswers(window, 2);
    // Created after the setup, so that it records only what addProblem shows.
    TestSupport::MessageBoxRecorder recorder;
    window.addProblem();
    QCOMPARE(recorder.texts(), messages);
    QCOMPARE(arguments, started);
    QVERIFY(window.Tabs());
    QCOMPARE(window.Tabs()->count(), pages);
    QCOMPARE(window.File().workspaceKind, open == 0 ? 0 : 2);
    if (open == 2) {
        auto *page = qobject_cast<ProblemPaper *>(window.Tabs()->widget(1));
        QVERIFY(page);
        QVERIFY(page->editable && page->enabled);
        QCOMPARE(page->answerTable->rowCount, 2);
    } else if (open < 0) {
        QCOMPARE(window.File().workspaceFileName, QString("Unnamed Exam"));
    }
}

// The window's notation refresh reaches a problem page, whose table names
// the answers written the other way.
void TestWorkspaceTabs::notationChangeChecksTheAnswers()
{
    ApplicationWindow window;
    window.NewExam();
    TestSupport::WindowState::DefaultAnswers(window, 2);
    window.addProblem();
    auto *page = qobject_cast<ProblemPaper *>(window.Tabs()->widget(1));
    // RefreshCurrentPage works on the selected tab, so the problem page has to be the current one.
    window.Tabs()->setCurrentWidget(page);
    TestAnswerTable::ReplaceLineTree(page->data, 1, AnswerLines::Parsed(QStringLiteral("x=1")));
    TestAnswerTable::ReplaceLineTree(page->data, 2, AnswerLines::Parsed(QStringLiteral("x<3")));
    page->data->EditSettings().intervalNotation = true;
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    TestSupport::MessageBoxRecorder recorder;
    window.RefreshCurrentPage();
    // Reset before the comparison, because a failing QCOMPARE would return and leave the global
    // setting on for later code.
    PackageValues()[QStringLiteral("settings/inequality")] = QVariant();
    QCOMPARE(recorder.texts(), QStringList{"Answer b is not in interval notation."});
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestWorkspaceTabs)
#include "tst_workspacetabs.moc"
