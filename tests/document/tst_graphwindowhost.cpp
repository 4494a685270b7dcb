// The worksheet page as the host of its graph windows: the window's title, and a window that
// outlives its page.
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Legend.h"
#include "graph/Plot.h"
#include "support/CanvasPage.h"
#include "support/StepHarness.h"
#include "support/WindowState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QtTest>

namespace {

// The page's first line becomes the parsed text.
void SetFirstLine(Paper &page, const QString &text)
{
    Tree_Object *line = page.data->FirstLine();
    line->ReplaceNode(line->root, ParseLine(text, line), true);
}

// The graph window the page opened last.
GraphData *OpenedWindow()
{
    GraphData *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<GraphData *>(widget))
            found = window;
    return found;
}

} // namespace

class TestGraphWindowHost : public QObject
{
    Q_OBJECT

private slots:
    void titleNamesWorkspaceAndWorksheet();
    void graphWindowOutlivesItsPage();
};

void TestGraphWindowHost::titleNamesWorkspaceAndWorksheet()
{
    CanvasPage canvas;
    TestSupport::WindowState::UnnamedFile(canvas.window,
                                          QStringLiteral("/home/student/algebra.qvw"));
    canvas.page.SetWorksheetName(QStringLiteral("Lines"));
    SetFirstLine(canvas.page, QStringLiteral("y<2x+1"));
    canvas.page.ShowGraph(canvas.page.data->FirstLine()->root);
    QPointer<GraphData> window = OpenedWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("algebra.qvw - Lines - %1 - Graph").arg(ProgramName));
    QVERIFY(window->isVisible());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestGraphWindowHost::graphWindowOutlivesItsPage()
{
    auto *page = new Paper(nullptr, nullptr);
    SetFirstLine(*page, QStringLiteral("x=3"));
    page->ShowGraph(page->data->FirstLine()->root);
    QPointer<GraphData> window = OpenedWindow();
    QVERIFY(window);
    delete page;
    // Every use of the window after its page went: moves, resizes, zoom,
    // the number-line switch, the legend, closing.
    window->move(40, 40);
    window->resize(700, 650);
    window->ZoomInAction()->trigger();
    window->ZoomOutAction()->trigger();
    window->NumberLineBox()->setChecked(false);
    window->LegendButtons().at(0)->click();
    window->LegendButtons().at(0)->click();
    QCOMPARE(window->PlotWidget()->FunctionCount(), 1);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestGraphWindowHost)
#include "tst_graphwindowhost.moc"
