// Start page: centred over the window with the window's actions off until it closes; links, the
// tick box and the support area.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "support/TestSupport.h"
#include "ui/EmbeddedImages.h"
#include "window/ApplicationWindow.h"
#include "window/StartPage.h"
#include "window/StartPageTopics.h"
#include "window/TabWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

namespace {

// Looks only at actions that are direct children of the window, so those owned by menus, bars or
// pages don't count, and skips unnamed ones, which a list of names can't tell apart. Sorting makes
// two snapshots comparable whatever the order of the children.
QStringList EnabledActions(const ApplicationWindow &window)
{
    QStringList names;
    for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (!action->objectName().isEmpty() && action->isEnabled())
            names << action->objectName();
    names.sort();
    return names;
}

// Builds the package that each test starts from: the values are emptied first, then the listed
// features are switched on, and everything else stays unset.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name :
         {"teacher", "exam", "transformation", "toolbar/standard", "toolbar/editor", "toolbar/math",
          "toolbar/advanced", "action/Wizard", "action/Graph"})
        PackageValues()[QLatin1String(name)] = true;
}

// Carries out pending deleteLater() calls at once. A test function doesn't return to the event
// loop between its steps, so a closed page would otherwise still exist when its guarded pointer is
// checked.
void Gone()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test puts up the page with ShowWelcomePage() and reaches it through CurrentStartPage().
// Closing has two stages that the checks keep apart: CurrentStartPage() becomes null at once,
// while the object itself may live on until Gone() runs.
class TestStartPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void centredWithTheWindowOffUntilClosed_data();
    void centredWithTheWindowOffUntilClosed();
    void captionsArePaintedOverThePicture();
    void linksCloseThePageFirst();
    void releaseOutsideALinkDoesNothing();
    void linkUnderThePointerIsUnderlined();
    void tickBoxDecidesTheNextStart();
    void supportAreaAsksForSupport();
    void onePageAtATime();
    void newWorkspaceCommandsCloseThePage_data();
    void newWorkspaceCommandsCloseThePage();
};

// Runs before each test and each data row, ahead of the window's construction, so the window is
// built with these package values.
void TestStartPage::init()
{
    SetPackage();
}

// Empties the shared values again, even after a failed test.
void TestStartPage::cleanup()
{
    PackageValues().clear();
}

void TestStartPage::centredWithTheWindowOffUntilClosed_data()
{
    // clang-format off
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("large window") << QSize(1000, 800);
    // Smaller than the picture: centred all the same, partly outside.
    QTest::newRow("small window") << QSize(500, 400);
    // clang-format on
}

void TestStartPage::centredWithTheWindowOffUntilClosed()
{
    QFETCH(QSize, windowSize);
    ApplicationWindow window;
    window.resize(windowSize);
    window.show();
    // The page is a child of the window and counts as visible only while the window is, so the
    // window has to be on screen before the page is checked.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList before = EnabledActions(window);
    // Guards the comparisons below: with an empty list to start from, "all off" and "all back on"
    // would both pass without proving anything.
    QVERIFY(before.contains("NewWorksheet"));
    window.ShowWelcomePage();
    QPointer<StartPage> page = window.CurrentStartPage();
    QVERIFY(page);
    QCOMPARE(page->size(), QSize(643, 486));
    // For the large window this gives (178, 157). For the small one the differences are negative,
    // -143 and -86, and integer division rounds toward zero, giving (-71, -43).
    QCOMPARE(page->pos(), QPoint((windowSize.width() - 643) / 2, (windowSize.height() - 486) / 2));
    QVERIFY(page->isVisible());
    QVERIFY(!window.menuBar()->isEnabled());
    QVERIFY(!window.findChild<QToolBar *>(QStringLiteral("StandardToolBar"))->isEnabled());
    // Only the relation actions are left alone, and this package has none.
    QCOMPARE(EnabledActions(window), QStringList());
    // The row's tag becomes part of the name, with dashes for blanks, as in
    // start-page-large-window, so the two rows don't share one name.
    TestSupport::KeepPicture(&window,
                             QStringLiteral("start-page-") +
                                 QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    // The page must be hidden and forgotten by the window as soon as the click returns; its
    // deletion is checked only after Gone().
    page->CloseButton()->click();
    QVERIFY(!page->isVisible());
    QVERIFY(!window.CurrentStartPage());
    Gone();
    QVERIFY(!page);
    QVERIFY(window.menuBar()->isEnabled());
    // Compares with the snapshot instead of expecting everything on, since actions that were off
    // before the page came up must stay off.
    QCOMPARE(EnabledActions(window), before);
}

void TestStartPage::captionsArePaintedOverThePicture()
{
    ApplicationWindow window;
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ShowWelcomePage();
    StartPage *page = window.CurrentStartPage();
    QVERIFY(page);
    // The picture with its two captions painted onto it.
    QPixmap painted =
        QPixmap::fromImage(qPixmapFromMimeSource(QStringLiteral("StartPage.png")).toImage().copy());
    // Equal sizes mean that page coordinates can be used on the picture without scaling.
    QCOMPARE(painted.size(), page->size());
    {
        // The inner block ends the painter before the pixmap is read below.
        QPainter painter(&painted);
        // Pens, fonts, rectangles and alignment must match what the page uses, because the areas
        // are compared pixel by pixel. A change to the captions there has to be repeated here.
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Verdana"), 13));
        painter.drawText(QRect(0, 0, 650, 28), Qt::AlignCenter, StartPage::tr("Welcome Page"));
        painter.setPen(QColor(107, 107, 107));
        painter.setFont(QFont(QStringLiteral("Verdana"), 10));
        painter.drawText(QRect(70, 437, 130, 45), Qt::AlignCenter,
                         StartPage::tr("Get Free\nTechnical Support"));
    }
    // Both images are brought to one format, so that a difference can come only from the pixels.
    const QImage expected = painted.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn =
        page->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The title band (within its rounded corners) and the support caption,
    // where no child draws; the captions make the picture differ there.
    for (const QRect &area : {QRect(20, 0, 603, 28), QRect(70, 437, 130, 45)}) {
        // The title area starts at x = 20 and is 603 wide, which leaves 20 pixels free on either
        // side of the 643 wide page for the corners.
        QCOMPARE(drawn.copy(area), expected.copy(area));
        // Makes sure the expected captions left a mark. If the text drew nothing, the comparison
        // above would also pass for a page without captions.
        QVERIFY(expected.copy(area) != qPixmapFromMimeSource(QStringLiteral("StartPage.png"))
                                           .toImage()
                                           .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                           .copy(area));
    }
}

void TestStartPage::linksCloseThePageFirst()
{
    ApplicationWindow window;
    window.resize(900, 700);
    window.ShowWelcomePage();
    QPointer<StartPage> page = window.CurrentStartPage();
    QCOMPARE(page->Topics().size(), 5);
    QCOMPARE(page->Topics().at(0)->Text(), QStringLiteral("New worksheet"));
    QTest::mouseClick(page->Topics().at(0), Qt::LeftButton);
    // The new worksheet is not covered by the page, and its actions are on.
    QVERIFY(!window.CurrentStartPage());
    QVERIFY(window.CurrentPage());
    Gone();
    QVERIFY(!page);
    QVERIFY(window.Actions().close->isEnabled());
    QVERIFY(window.menuBar()->isEnabled());

    // The manual and the support question go to the application's links,
    // each after the page is gone.
    QStringList opened;
    // The handler notes whether the page is still up at the moment it is called, so the final list
    // checks the order of closing and opening as well as which link was used.
    window.Support().manual = [&] {
        opened << (window.CurrentStartPage() ? "manual over page" : "manual");
    };
    window.Support().techSupport = [&] {
        opened << (window.CurrentStartPage() ? "mail over page" : "mail");
    };
    // A link closes its page, so each round needs a new page and must fetch the pointer again.
    for (int link : {2, 3}) {
        window.ShowWelcomePage();
        page = window.CurrentStartPage();
        QTest::mouseClick(page->Topics().at(link), Qt::LeftButton);
        QVERIFY(!window.CurrentStartPage());
        Gone();
    }
    QCOMPARE(opened, QStringList({"manual", "mail"}));
}

void TestStartPage::releaseOutsideALinkDoesNothing()
{
    ApplicationWindow window;
    window.ShowWelcomePage();
    StartPage *page = window.CurrentStartPage();
    StartPageTopics *link = page->Topics().at(0);
    // The press lands on the link and the release, still sent to the link, lies below it at y =
    // 60. A link that acted on the press, or on any release, would fail the checks that follow.
    QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
    QCOMPARE(window.CurrentStartPage(), page);
    QVERIFY(!window.CurrentPage());
}

// The links are drawn in the page's quiet grey, which read as disabled text;
// under the pointer a link shows itself underlined.
void TestStartPage::linkUnderThePointerIsUnderlined()
{
    ApplicationWindow window;
    window.ShowWelcomePage();
    StartPage *page = window.CurrentStartPage();
    StartPageTopics *link = page->Topics().at(1);
    QVERIFY(link->isEnabled());
    // Taken before the pointer enters, this picture serves twice: it must differ while hovering
    // and match again after leaving.
    const QImage plain = link->grab().toImage();
    // The events are sent by hand, so the result doesn't depend on where the real pointer is.
    // sendEvent() doesn't take ownership, which allows an event on the stack.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(link, &enter);
    QVERIFY(link->Hovered());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->grab().toImage() != plain);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QVERIFY(!link->Hovered());
    QCOMPARE(link->grab().toImage(), plain);
}

void TestStartPage::tickBoxDecidesTheNextStart()
{
    ApplicationWindow window;
    window.ShowWelcomePage();
    QCheckBox *box = window.CurrentStartPage()->TickBox();
    // A tick means "don't show at the next start". The three clicks turn it on, off and on again,
    // so ShowsStartPage() gives false, true and false, and closing the page must keep the last
    // answer.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QVERIFY(!window.ShowsStartPage());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(window.ShowsStartPage());
    QTest::mouseClick(box, Qt::LeftButton);
    window.CurrentStartPage()->CloseButton()->click();
    QVERIFY(!window.ShowsStartPage());
    Gone();
    // Asking for the page again lets it show at the next start too.
    window.ShowWelcomePage();
    QVERIFY(window.ShowsStartPage());
}

void TestStartPage::supportAreaAsksForSupport()
{
    ApplicationWindow window;
    window.ShowWelcomePage();
    StartPage *page = window.CurrentStartPage();
    int mails = 0;
    // Set while the page is already up, so the click has to reach the handler as it is then, not
    // one fetched when the page was made.
    window.Support().techSupport = [&] { ++mails; };
    StartPageTopics *area = page->Topics().last();
    // The clickable area spans x from 21 to 203 and so covers the painted caption, which lies
    // between 70 and 200 at the same height.
    QCOMPARE(area->geometry(), QRect(21, 437, 182, 45));
    QTest::mouseClick(area, Qt::LeftButton);
    QCOMPARE(mails, 1);
    QVERIFY(!window.CurrentStartPage());
}

void TestStartPage::onePageAtATime()
{
    ApplicationWindow window;
    window.ShowWelcomePage();
    StartPage *first = window.CurrentStartPage();
    // The second request must keep the existing page. The pointer shows that the current page is
    // the same, and the child count that no second one was created beside it.
    window.ShowWelcomePage();
    QCOMPARE(window.CurrentStartPage(), first);
    QCOMPARE(window.findChildren<StartPage *>().size(), 1);
}

using WindowCommand = void (ApplicationWindow::*)();
// A test data column can hold only types known to Qt's meta-type system. The macro needs a single
// name at global scope, hence the alias for the member function pointer.
Q_DECLARE_METATYPE(WindowCommand)

void TestStartPage::newWorkspaceCommandsCloseThePage_data()
{
    // clang-format off
    QTest::addColumn<WindowCommand>("command");
    // "nws" on the command line runs the first one right after the start
    // page was put up.
    QTest::newRow("new worksheet") << &ApplicationWindow::NewWorksheet;
    QTest::newRow("new workspace") << &ApplicationWindow::NewWorkspace;
    QTest::newRow("new template") << &ApplicationWindow::NewTemplate;
    // clang-format on
}

// The start page was left over the new workspace's tabs, which then stayed
// disabled under it.
void TestStartPage::newWorkspaceCommandsCloseThePage()
{
    QFETCH(WindowCommand, command);
    ApplicationWindow window;
    window.resize(900, 700);
    window.show();
    window.ShowWelcomePage();
    QPointer<StartPage> page = window.CurrentStartPage();
    QVERIFY(page);
    (window.*command)();
    // Gone() is not called here, so the page must already be destroyed when the command returns.
    // Hiding it and leaving the deletion for later would fail.
    QVERIFY(!page);
    QVERIFY(!window.CurrentStartPage());
    QVERIFY(window.findChildren<StartPage *>().isEmpty());
    QVERIFY(window.menuBar()->isEnabled());
    auto *tabs = window.findChild<TabWidget *>();
    QVERIFY(tabs);
    QVERIFY(tabs->isEnabled());
    // The window had no worksheet before, so exactly one tab shows that the command ran once and
    // opened its workspace.
    QCOMPARE(tabs->count(), 1);
    QVERIFY(window.CurrentPage());
    QVERIFY(window.CurrentPage()->isEnabled());
    QVERIFY(window.Actions().close->isEnabled());
}

QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
