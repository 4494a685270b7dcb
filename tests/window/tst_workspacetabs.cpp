// Main window services and workspace tabs: numbering, moving, names and titles.
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "window/ApplicationWindow.h"
#include "window/TabBar.h"
#include "window/TabWidget.h"

#include <QMenu>
#include <QtTest>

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
    QWidget *second = tabs->widget(1);
    tabs->removeTab(1);
    delete second;
    window.NewWorksheet();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QString("Problem 4"));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(window.PageAt(2), qobject_cast<Paper *>(tabs->widget(2)));
    QVERIFY(!window.PageAt(7));
}

void TestWorkspaceTabs::moveTabKeepsLabelAndSelects()
{
    ApplicationWindow window;
    for (int i = 0; i < 3; ++i)
        window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    QWidget *first = tabs->widget(0);
    tabs->moveTab(0, 2);
    QCOMPARE(tabs->widget(2), first);
    QCOMPARE(tabs->tabText(2), QString("Problem 1"));
    QCOMPARE(tabs->tabText(0), QString("Problem 2"));
    QCOMPARE(tabs->currentIndex(), 2);
    tabs->moveTab(5, 0);
    QCOMPARE(tabs->widget(2), first);
}

void TestWorkspaceTabs::captionFollowsWorkspace()
{
    ProgramWindowCaption = QStringLiteral("Quelvar for Students - 5.1 rc1");
    ApplicationWindow window;
    window.setCaptionMain();
    QCOMPARE(window.windowTitle(), ProgramWindowCaption);
    window.NewWorksheet();
    QCOMPARE(window.windowTitle(), QString("Unnamed Workspace - Quelvar for Students - 5.1 rc1"));
}

void TestWorkspaceTabs::examAndWorkspaceNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("examName");
    QTest::newRow("untitled exam") << "/home/t/exams/unit3.qve" << "" << "unit3.qve" << "unit3";
    QTest::newRow("titled exam") << "/home/t/exams/unit3.qve" << "Final" << "unit3.qve" << "Final";
    QTest::newRow("backslashes") << "C:\\exams\\unit4.qve" << "" << "unit4.qve" << "unit4";
    QTest::newRow("two dots") << "a/b.c.qve" << "" << "b.c.qve" << "b.c";
}

void TestWorkspaceTabs::examAndWorkspaceNames()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, baseName);
    QFETCH(QString, examName);
    ApplicationWindow window;
    window.workspaceFileName = file;
    window.examTitle = title;
    QCOMPARE(window.WorkspaceBaseName(), baseName);
    QCOMPARE(window.ExamName(), examName);
}

void TestWorkspaceTabs::toolBarNames()
{
    QCOMPARE(ApplicationWindow::ToolBarName(1), QString("Standard toolbar"));
    QCOMPARE(ApplicationWindow::ToolBarName(4), QString("Advanced toolbar"));
    QCOMPARE(ApplicationWindow::ToolBarName(0), QString("unknown toolbar"));
}

void TestWorkspaceTabs::contextMenuByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("entries");
    const QStringList worksheet{"Clear Worksheet", "Re&name Worksheet", "&Remove Worksheet"};
    const QStringList problem{"Clear Problem", "Re&name Problem", "&Remove Problem"};
    QTest::newRow("worksheets") << 0 << worksheet;
    QTest::newRow("template") << 1 << problem;
    QTest::newRow("problem set") << 2 << problem;
    QTest::newRow("student exam") << 3 << QStringList();
    QTest::newRow("teacher exam") << 4 << QStringList();
}

void TestWorkspaceTabs::contextMenuByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, entries);
    ApplicationWindow window;
    window.workspaceKind = kind;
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
    page->worksheetName = "Homework";
    QCOMPARE(window.PageTitle(page), QString("Homework"));
}

QTEST_MAIN(TestWorkspaceTabs)
#include "tst_workspacetabs.moc"
