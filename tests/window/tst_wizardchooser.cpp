// The topic chooser: opened by the Wizard button and Ctrl+A, its chapter and alphabetical views,
// the topics it starts, what it remembers for the next opening, and an empty catalogue.
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "startup/ScrollBarStyle.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordingWizard.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/AlphabeticalView.h"
#include "window/ApplicationWindow.h"
#include "window/ChapterView.h"
#include "window/Wizard.h"
#include "wizard/WizardFactory.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using TestSupport::ChooserRoad;

// Drives the topic chooser through simulated clicks and keys, then checks what the window, the
// chooser and a stubbed process starter show afterwards. Before each test or data row, init() sets
// the package values and builds a recording catalogue from them; Window() creates the application
// window on first use and hands it that catalogue. The tests open the chooser through a
// TestSupport road, act on its chapter tree or sorted list, and look at the page count, the page's
// recording wizard and the started arguments. Choosers are held in a QPointer, which turns null
// once the chooser is really deleted, so posted deletions are flushed by hand before that is
// checked. The declare line lets the road travel through a QtTest data column.
Q_DECLARE_METATYPE(TestSupport::ChooserRoad)

namespace {

// Every wizard chapter with all its entries, and the window's Wizard
// action on the standard toolbar.
void SetPackage(bool chapters)
{
    // The values are shared by the whole process, so a key set by an earlier test would otherwise
    // still count here.
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve", "action/SolveAll"})
        PackageValues()[QLatin1String(name)] = true;
    // With chapters false these keys are present but false, while the toolbar and action keys
    // above stay true. The chooser can then still be opened although no titled chapter is left,
    // which hiddenChapterOnly relies on.
    for (const char *key :
         {"wizard/line", "wizard/parabola", "wizard/circle", "wizard/ellipse", "wizard/graphing",
          "wizard/basicops", "wizard/prealgebra", "wizard/polynomials", "wizard/functions",
          "wizard/sequences", "wizard/geometry", "wizard/statistics", "type/Root", "type/Trig"})
        PackageValues()[QLatin1String(key)] = chapters;
}

// Reads column 0 of the top level only, so the result has one title for each chapter in tree order
// and no topics.
QStringList TopLevelTitles(QTreeWidget *view)
{
    QStringList titles;
    for (int index = 0; index < view->topLevelItemCount(); ++index)
        titles << view->topLevelItem(index)->text(0);
    return titles;
}

// Entry n belongs to top-level row n, so the result compares directly with a vector of expected
// flags.
QVector<bool> Expanded(QTreeWidget *view)
{
    QVector<bool> open;
    for (int index = 0; index < view->topLevelItemCount(); ++index)
        open << view->topLevelItem(index)->isExpanded();
    return open;
}

// Gives a null string when nothing is selected. It reads the selection and not the current item,
// since Qt tracks the two separately.
QString SelectedTitle(QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

RecordingWizard *CurrentWizard(const ApplicationWindow &window)
{
    // The result is null both without a current page and when the page's wizard is not a
    // RecordingWizard, so a caller cannot tell the two apart.
    Paper *page = window.CurrentPage();
    return page ? dynamic_cast<RecordingWizard *>(page->wizard) : nullptr;
}

void ClickTab(QTabWidget *tabs, int index)
{
    // The tab rectangle is in the bar's own coordinates, so the click must go to the bar and not
    // to the tab widget. Clicking, unlike setCurrentIndex, takes the same path as a user's mouse.
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

} // namespace

// QtTest runs the private slots in order of declaration and calls a test once for each row of its
// _data function, with init() and cleanup() around every row. The members are therefore rebuilt
// for each row, except the temporary directory, which lasts for the whole run.
class TestWizardChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheWindow_data();
    void opensFromTheWindow();
    void nextOnAChapterOpensIt();
    void chapterScrollBarShowsItsHandleAtTheTop();
    void startsTheChosenTopic_data();
    void startsTheChosenTopic();
    void problemSetStartsANewInstance();
    void filterSelectsTheFirstMatch_data();
    void filterSelectsTheFirstMatch();
    void rememberedTabAndChapters();
    void hiddenChapterOnly();
    void nothingChosenStartsNothing_data();
    void nothingChosenStartsNothing();
    void escapeClosesLikeCancel_data();
    void escapeClosesLikeCancel();

private:
    // The window of the test, as start-up builds it, with the catalogue.
    ApplicationWindow &Window();

    QTemporaryDir home;
    // The window is given the address of this member, so it has to outlive the window. Being
    // declared first, it is also destroyed after it.
    WizardChapters catalogue;
    // Empty until the first call of Window(), and emptied again by cleanup().
    std::unique_ptr<ApplicationWindow> window;
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
    // Filled only by the process starter set in Window(), so an empty list means that no new
    // instance was asked for.
    QStringList started; // the arguments of a started instance
};

void TestWizardChooser::initTestCase()
{
    // Both settings below point into this directory, so the run stops here if it could not be
    // created.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
}

void TestWizardChooser::init()
{
    // The package values come before the catalogue because the catalogue's chapters depend on
    // them: with the chapter keys off, hiddenChapterOnly gets a catalogue of a single chapter.
    SetPackage(true);
    catalogue = TestSupport::RecordingCatalogue();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
    started.clear();
}

void TestWizardChooser::cleanup()
{
    // The window goes first, while the catalogue it points to and the message box recorder still
    // exist. Deletions it posted are then delivered at once, before the catalogue is cleared,
    // because no event loop runs here to do it.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
    catalogue.clear();
    PackageValues().clear();
}

ApplicationWindow &TestWizardChooser::Window()
{
    // Creating the window late lets a test change the package values and the catalogue first, as
    // hiddenChapterOnly does. Later calls in the same test return the same window.
    if (!window) {
        window = TestSupport::StartedWindow();
        window->SetWizardCatalogue(&catalogue);
        window->SetProcessStarter([this](const QString &, const QStringList &arguments) {
            // Keeps what follows the "--" separator: from "x", "--", "wzd", "title" it stores
            // "wzd", "title". Without a separator indexOf gives -1, so mid(0) keeps the whole
            // list.
            started = arguments.mid(arguments.indexOf(QStringLiteral("--")) + 1);
            // Reports a successful start although no process is launched.
            return true;
        });
    }
    return *window;
}

void TestWizardChooser::opensFromTheWindow_data()
{
    // clang-format off
    QTest::addColumn<ChooserRoad>("road");
    QTest::newRow("toolbar button") << ChooserRoad::ToolBarButton;
    QTest::newRow("Ctrl+A") << ChooserRoad::Shortcut;
    // clang-format on
}

void TestWizardChooser::opensFromTheWindow()
{
    QFETCH(ChooserRoad, road);
    ApplicationWindow &window = Window();
    // No tabs exist before the first page. The same check after the chooser closes therefore shows
    // that no page was made.
    QVERIFY(!window.Tabs());
    QVERIFY(window.Actions().wizard->isEnabled());
    QCOMPARE(window.Actions().wizard->shortcut(), QKeySequence(QStringLiteral("CTRL+A")));

    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, road);
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(),
             ProgramName + QLatin1Char(' ') + ProgramAudience + QStringLiteral(" - Wizards"));
    QCOMPARE(chooser->pos(), QPoint(40, 40));
    QVERIFY(chooser->isWindow());
    // The chooser has the window as parent and is still a top-level window of its own, so both
    // facts are checked.
    QCOMPARE(chooser->parentWidget(), &window);
    QCOMPARE(chooser->windowModality(), Qt::ApplicationModal);
    QCOMPARE(chooser->titleLabel->text(), QStringLiteral("Select a topic"));
    QCOMPARE(chooser->tabs->count(), 2);
    QCOMPARE(chooser->tabs->tabText(0), QStringLiteral("Chapter View"));
    QCOMPARE(chooser->tabs->tabText(1), QStringLiteral("Alphabetical View"));
    QCOMPARE(chooser->nextButton->text(), QStringLiteral("&Next >"));
    QCOMPARE(chooser->cancelButton->text(), QStringLiteral("&Cancel"));
    TestSupport::KeepPicture(chooser, QStringLiteral("wizardchooser"));
    // The spacings are thousandths of a new window's 640 x 480.
    QCOMPARE(chooser->titleLabel->pos(), QPoint(12, 24));
    // QRect::bottom() is the last row inside the rectangle, so one is added to reach the first row
    // below it. The gap of 24 is 50 thousandths of 480.
    QCOMPARE(chooser->tabs->y(), chooser->titleLabel->geometry().bottom() + 1 + 24);
    QCOMPARE(chooser->nextButton->y(), chooser->tabs->geometry().bottom() + 1 + 24);
    // The one taken off again allows for right() being the last column inside. A gap of 19 is no
    // whole number of thousandths of 640: 30 of them make 19.2, and the fraction is dropped.
    QCOMPARE(chooser->cancelButton->x() - chooser->nextButton->geometry().right() - 1, 19);
    QCOMPARE(chooser->width() - chooser->cancelButton->geometry().right() - 1, 32);
    QCOMPARE(chooser->height() - chooser->cancelButton->geometry().bottom() - 1, 9);
    QCOMPARE(chooser->titleLabel->font().family(), QStringLiteral("Arial"));
    QCOMPARE(chooser->titleLabel->font().pointSize(), 14);
    QVERIFY(chooser->titleLabel->font().bold());
    // The casts give the tree and the list one common type, which the braced list needs. The font
    // is read from the inner list, not from the view around it.
    for (QWidget *view : {static_cast<QWidget *>(chooser->chapterView),
                          static_cast<QWidget *>(chooser->alphabeticalView->list)}) {
        QCOMPARE(view->font().family(), QStringLiteral("Arial"));
        QCOMPARE(view->font().pointSize(), 12);
        QVERIFY(view->font().bold());
    }

    // The chapter tab, every titled chapter in catalogue order and closed,
    // with the titles of its topics; nothing chosen yet.
    QCOMPARE(chooser->tabs->currentWidget(), chooser->chapterView);
    ChapterView *view = chooser->chapterView;
    QCOMPARE(view->headerItem()->text(0), QStringLiteral("Topic"));
    QStringList chapters;
    // The test is isNull(), not isEmpty(): only a chapter whose title is a null string is kept out
    // of the tree.
    for (const WizardChapter &chapter : catalogue)
        if (!chapter.title.isNull())
            chapters << chapter.title;
    QCOMPARE(chapters.size(), 9);
    QCOMPARE(TopLevelTitles(view), chapters);
    QCOMPARE(Expanded(view), QVector<bool>(chapters.size(), false));
    // Row 2 is the third titled chapter, and child 4 below is its fifth topic.
    QTreeWidgetItem *circle = view->topLevelItem(2);
    QCOMPARE(circle->text(0), QStringLiteral("Circle"));
    QCOMPARE(circle->childCount(), 7);
    QCOMPARE(circle->child(4)->text(0),
             QStringLiteral("Equation of a circle passing through 3 points"));
    QVERIFY(!circle->icon(0).isNull());
    QVERIFY(!circle->child(0)->icon(0).isNull());
    // QIcon has no comparison, so both icons are drawn at 16 pixels and their images compared.
    // Chapters and topics must look different.
    QVERIFY(circle->icon(0).pixmap(16).toImage() != circle->child(0)->icon(0).pixmap(16).toImage());
    QVERIFY(!chooser->nextButton->isEnabled());

    // The alphabetical tab lists every topic of those chapters once.
    int topics = 0;
    // The expected count adds up the factories of the titled chapters, so a topic left out or
    // listed twice changes the list's count.
    for (const WizardChapter &chapter : catalogue)
        if (!chapter.title.isNull())
            topics += static_cast<int>(chapter.factories.size());
    QListWidget *list = chooser->alphabeticalView->list;
    QCOMPARE(list->count(), topics);
    // hiddenChapterOnly finds this same title in the chapter without a title, so a list that also
    // took in that chapter could show it twice.
    QCOMPARE(list->findItems(QStringLiteral("Evaluate a function"), Qt::MatchExactly).size(), 1);

    // Cancel makes nothing and the chooser goes.
    QTest::mouseClick(chooser->cancelButton, Qt::LeftButton);
    // The chooser is hidden as soon as Cancel is clicked, but the object lives until its posted
    // deletion is delivered. That is why the pointer is checked only after the flush.
    QVERIFY(!chooser->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());
    QVERIFY(!window.Tabs());
    QVERIFY(started.isEmpty());

    // The way opens again.
    QVERIFY(TestSupport::OpenChooser(window, road));
}

void TestWizardChooser::chapterScrollBarShowsItsHandleAtTheTop()
{
    // The style the program runs with.
    QStyle *kept = QApplication::style();
    // QApplication::setStyle deletes the previous style if the application is its parent. Taking
    // the parent away keeps the style alive, so it can be put back at the end.
    kept->setParent(nullptr);
    // The new style wraps a fresh instance of the running style, created by its object name, and
    // not the kept object itself. The application takes ownership of the wrapper.
    QApplication::setStyle(new ScrollBarStyle(QStyleFactory::create(kept->objectName())));
    ApplicationWindow &window = Window();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    // The bar is measured from its picture, so the chooser must first be on screen with its layout
    // done.
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QScrollBar *bar = chooser->chapterView->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);
    // The handle, at the top of the groove, is its darkest part: the upper
    // quarter of the groove is darker than the lower one.
    const QImage picture = bar->grab().toImage();
    // Each arrow button is taken to be as high as the bar is wide. A bar 16 wide and 216 high
    // leaves a groove of 216 - 32 = 184.
    const int arrow = bar->width();
    const int groove = picture.height() - 2 * arrow;
    // Mean lightness of the rows from "from" up to but not including "to". The range needs at
    // least one row, or the division is by zero.
    const auto lightness = [&](int from, int to) {
        qint64 sum = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < picture.width(); ++x)
                sum += QColor(picture.pixel(x, y)).lightness();
        return double(sum) / ((to - from) * picture.width());
    };
    // With the groove of 184 starting at row 16, this covers rows 16 to 61 and the next line rows
    // 154 to 199.
    const double top = lightness(arrow, arrow + groove / 4);
    const double bottom = lightness(arrow + groove * 3 / 4, arrow + groove);
    TestSupport::KeepPicture(chooser, QStringLiteral("chooser-scroll-bar"));
    chooser->close();
    // The old style goes back before the comparison, because a failing QVERIFY2 returns from the
    // function at once. This call also deletes the wrapper style, which now belongs to the
    // application.
    QApplication::setStyle(kept);
    QVERIFY2(top < bottom, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
}

void TestWizardChooser::nextOnAChapterOpensIt()
{
    ApplicationWindow &window = Window();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    ChapterView *view = chooser->chapterView;
    QTreeWidgetItem *line = view->topLevelItem(0);

    // A selected chapter that is closed turns Next on, and Next then expands it instead of
    // starting a topic.
    TestSupport::ClickItem(view, line);
    QCOMPARE(view->selectedItems(), QList<QTreeWidgetItem *>{line});
    QVERIFY(chooser->nextButton->isEnabled());
    QTest::mouseClick(chooser->nextButton, Qt::LeftButton);
    QVERIFY(line->isExpanded());
    // Next is off while the selected chapter is open. A mouse click on the disabled button would
    // do nothing, so the following step calls NextClicked() directly to reach the closing branch.
    QVERIFY(!chooser->nextButton->isEnabled());
    QVERIFY(chooser->isVisible());
    QVERIFY(!window.Tabs());

    // Next on the open chapter closes it again.
    chooser->NextClicked();
    QVERIFY(!line->isExpanded());
    QVERIFY(chooser->nextButton->isEnabled());

    // A topic enables Next; a double click on a chapter only opens it.
    TestSupport::ClickItem(view, line->child(0));
    QVERIFY(chooser->nextButton->isEnabled());
    QTreeWidgetItem *parabola = view->topLevelItem(1);
    // The double click must leave the chooser open and start nothing, unlike one on a topic in
    // startsTheChosenTopic.
    TestSupport::DoubleClickItem(view, parabola);
    QVERIFY(parabola->isExpanded());
    TestSupport::KeepPicture(chooser, QStringLiteral("wizardchooser-open"));
    QVERIFY(chooser->isVisible());
    QVERIFY(!window.Tabs());
    QVERIFY(started.isEmpty());
}

void TestWizardChooser::startsTheChosenTopic_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    // Compared with the topic number that the recording wizard on the new page holds.
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("twoPages"); // a worksheet workspace is open already
    QTest::newRow("chapter double click") << "chapter double click" << "Radius of a circle" << 32 << false;
    QTest::newRow("chapter Return") << "chapter Return" << "Vertex of a parabola" << 19 << false;
    QTest::newRow("chapter Next") << "chapter Next" << "Find the domain of a function" << 40 << false;
    QTest::newRow("chapter Next, open workspace")
        << "chapter Next" << "Synthetic division" << 61 << true;
    QTest::newRow("list double click") << "list double click" << "Conversion of units" << 52 << false;
    QTest::newRow("list Return") << "list Return" << "Center of a circle" << 33 << false;
    QTest::newRow("filter Return") << "filter Return" << "Directrix of a parabola" << 21 << false;
    QTest::newRow("alphabetical Next") << "alphabetical Next" << "Solve right triangles" << 56 << false;
    // clang-format on
}

void TestWizardChooser::startsTheChosenTopic()
{
    QFETCH(QString, how);
    QFETCH(QString, title);
    QFETCH(int, topic);
    QFETCH(bool, twoPages);
    ApplicationWindow &window = Window();
    if (twoPages)
        window.NewWorkspace();
    // Counted after the optional workspace, so the check for one more page holds with and without
    // it.
    const int pages = window.PageCount();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::Shortcut);
    QVERIFY(chooser);
    ChapterView *view = chooser->chapterView;
    AlphabeticalView *alphabetical = chooser->alphabeticalView;

    // The first word of the row picks the tab: "chapter" rows work on the tree, all others on the
    // alphabetical list.
    if (how.startsWith(QLatin1String("chapter"))) {
        QTreeWidgetItem *item = TestSupport::TopicItem(view, title);
        QVERIFY(item);
        if (how == QLatin1String("chapter double click")) {
            TestSupport::DoubleClickItem(view, item);
        } else {
            TestSupport::ClickItem(view, item);
            QVERIFY(chooser->nextButton->isEnabled());
            if (how == QLatin1String("chapter Return"))
                QTest::keyClick(view, Qt::Key_Return);
            else
                QTest::mouseClick(chooser->nextButton, Qt::LeftButton);
        }
    } else {
        ClickTab(chooser->tabs, 1);
        QCOMPARE(chooser->tabs->currentWidget(), alphabetical);
        QListWidget *list = alphabetical->list;
        QListWidgetItem *item = TestSupport::ListItem(list, title);
        QVERIFY(item);
        if (how == QLatin1String("list double click")) {
            TestSupport::DoubleClickItem(list, item);
        } else if (how == QLatin1String("list Return")) {
            list->setCurrentItem(item);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            // Four letters in lower case must be enough to select the title: "Directrix of a
            // parabola" is typed as "dire" and "Solve right triangles" as "solv". A new row needs
            // a title that comes first among those sharing its four letters.
            QTest::keyClicks(alphabetical->filter, title.left(4).toLower());
            QCOMPARE(SelectedTitle(list), title);
            if (how == QLatin1String("filter Return"))
                QTest::keyClick(alphabetical->filter, Qt::Key_Return);
            else
                QTest::mouseClick(chooser->nextButton, Qt::LeftButton);
        }
    }

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());
    QCOMPARE(window.PageCount(), pages + 1);
    RecordingWizard *wizard = CurrentWizard(window);
    QVERIFY(wizard);
    QCOMPARE(static_cast<int>(wizard->topic), topic);
    // Besides the number, the wizard must come from the very factory that a lookup of the title in
    // the catalogue returns.
    QCOMPARE(wizard->factory, findWizardFactory(title, catalogue));
    QVERIFY(started.isEmpty());
    QVERIFY(recorder->texts().isEmpty());
}

void TestWizardChooser::problemSetStartsANewInstance()
{
    ApplicationWindow &window = Window();
    // In a problem set workspace the chosen topic goes to the process starter and does not become
    // a page here. The page count and workspace kind taken now must be the same afterwards.
    window.NewExam();
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
    const int pages = window.PageCount();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    QTreeWidgetItem *item = TestSupport::TopicItem(chooser->chapterView,
                                                   QStringLiteral("Find the domain of a function"));
    QVERIFY(item);
    TestSupport::ClickItem(chooser->chapterView, item);
    QTest::mouseClick(chooser->nextButton, Qt::LeftButton);

    // The untranslated title goes to the new instance.
    QCOMPARE(started, (QStringList{"wzd", "Domain of a function"}));
    QCOMPARE(window.PageCount(), pages);
    QCOMPARE(window.File().workspaceKind, int(kProblemSetWorkspace));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());
}

void TestWizardChooser::filterSelectsTheFirstMatch_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected"); // the title that the filter leaves selected
    QTest::addColumn<bool>("next");        // whether a title matches, so Next is on
    // The Line chapter's "Evaluate a linear equation" comes first in the
    // catalogue, the function's first in sorted order.
    QTest::newRow("upper case") << "EVAL" << "Evaluate a function" << true;
    // The circle's fifth topic is the first in sorted order.
    QTest::newRow("lower case") << "equation of a c" << "Equation of a circle passing through 3 points" << true;
    // Neither the typed text nor the title is in the other's case, so this matches only if case is
    // ignored.
    QTest::newRow("mixed case") << "rAdI" << "Radius of a circle" << true;
    QTest::newRow("whole title") << "Vertex of a parabola" << "Vertex of a parabola" << true;
    // A prefix no title has keeps the selection of the last one that matched.
    QTest::newRow("no title") << "zq" << "Add functions" << false;
    // The filter reacts to each key: the selection reaches the title while its letters are typed,
    // then "!" matches nothing, so the selection stays and Next goes off.
    QTest::newRow("longer than any title") << "Vertex of a parabola!" << "Vertex of a parabola" << false;
    // clang-format on
}

void TestWizardChooser::filterSelectsTheFirstMatch()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(bool, next);
    ApplicationWindow &window = Window();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    AlphabeticalView *alphabetical = chooser->alphabeticalView;
    QListWidget *list = alphabetical->list;

    // The tab opens on the first title with Next on, the filter taking the keys.
    ClickTab(chooser->tabs, 1);
    // The filter must have the focus right after the tab click, so a user can type without
    // clicking into it.
    QCOMPARE(QApplication::focusWidget(), alphabetical->filter);
    const QString first = QStringLiteral("Add functions");
    QCOMPARE(list->item(0)->text(), first);
    QCOMPARE(SelectedTitle(list), first);
    QVERIFY(chooser->nextButton->isEnabled());
    // Uses the items' own less-than, the one QListWidget sorts by. Asking that no row is less than
    // the one before allows equal titles.
    for (int row = 1; row < list->count(); ++row)
        QVERIFY2(!(*list->item(row) < *list->item(row - 1)), qPrintable(list->item(row)->text()));

    QTest::keyClicks(alphabetical->filter, typed);
    QCOMPARE(SelectedTitle(list), selected);
    // The current item has to move along with the selection, because Qt lets the two differ.
    QCOMPARE(list->currentItem()->text(), selected);
    QCOMPARE(chooser->nextButton->isEnabled(), next);

    // Clearing the filter comes back to the first title.
    alphabetical->filter->selectAll();
    QTest::keyClick(alphabetical->filter, Qt::Key_Backspace);
    QVERIFY(alphabetical->filter->text().isEmpty());
    QCOMPARE(SelectedTitle(list), first);
    QVERIFY(chooser->nextButton->isEnabled());
    QVERIFY(!window.Tabs());
}

void TestWizardChooser::rememberedTabAndChapters()
{
    // Every window starts on the chapter tab with every chapter closed.
    std::array<bool, 21> fresh{};
    // Slot 0 says whether the chapter tab is in front, and slot n whether chapter n, counted from
    // 1, is open.
    fresh[0] = true;
    QCOMPARE(ApplicationWindow().TopicChooserState(), fresh);
    ApplicationWindow &window = Window();
    QCOMPARE(window.TopicChooserState(), fresh);
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    ChapterView *view = chooser->chapterView;
    // Chapter 1 by Next, chapter 3 by a double click.
    TestSupport::ClickItem(view, view->topLevelItem(0));
    QTest::mouseClick(chooser->nextButton, Qt::LeftButton);
    TestSupport::DoubleClickItem(view, view->topLevelItem(2));
    ClickTab(chooser->tabs, 1);
    QTest::mouseClick(chooser->cancelButton, Qt::LeftButton);

    // Leaving from the alphabetical tab clears slot 0. Tree rows 0 and 2 were opened, so slots 1
    // and 3 are set, and slot 2 stays false for the untouched chapter between them. Cancel keeps
    // this state although it starts no topic.
    QCOMPARE(window.TopicChooserState()[0], false);
    QCOMPARE(window.TopicChooserState()[1], true);
    QCOMPARE(window.TopicChooserState()[2], false);
    QCOMPARE(window.TopicChooserState()[3], true);

    chooser = TestSupport::OpenChooser(window, ChooserRoad::Shortcut);
    QVERIFY(chooser);
    QCOMPARE(chooser->tabs->currentWidget(), chooser->alphabeticalView);
    QVector<bool> expected(chooser->chapterView->topLevelItemCount(), false);
    // This vector counts tree rows from 0, so entries 0 and 2 here stand for slots 1 and 3 of the
    // remembered state.
    expected[0] = expected[2] = true;
    QCOMPARE(Expanded(chooser->chapterView), expected);

    // Back on the chapter tab, closed by the window's own close: the chapter
    // tab is remembered, and a chapter closed meanwhile.
    ClickTab(chooser->tabs, 0);
    chooser->chapterView->topLevelItem(0)->setExpanded(false);
    // The chapter was closed in code, with neither Next nor a double click, so the state has to
    // follow the tree as it stands when the chooser closes.
    QVERIFY(chooser->close());
    QCOMPARE(window.TopicChooserState()[0], true);
    QCOMPARE(window.TopicChooserState()[1], false);
    QCOMPARE(window.TopicChooserState()[3], true);
    chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    QCOMPARE(chooser->tabs->currentWidget(), chooser->chapterView);
    expected[0] = false;
    QCOMPARE(Expanded(chooser->chapterView), expected);
    QVERIFY(!window.Tabs());
}

void TestWizardChooser::hiddenChapterOnly()
{
    // Replaces the values and catalogue from init(). This has to come before Window(), so that the
    // window is built with the reduced package.
    SetPackage(false);
    catalogue = TestSupport::RecordingCatalogue();
    QCOMPARE(catalogue.size(), size_t(1));
    QVERIFY(catalogue.front().title.isNull());
    const QString hidden = QStringLiteral("Evaluate a function");
    QCOMPARE(catalogue.front().factories.front()->getTranslatedTopic(), hidden);

    ApplicationWindow &window = Window();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::Shortcut);
    QVERIFY(chooser);
    QCOMPARE(chooser->chapterView->topLevelItemCount(), 0);
    QVERIFY(!TestSupport::TopicItem(chooser->chapterView, hidden));
    QVERIFY(!chooser->nextButton->isEnabled());
    // Next is disabled, so the slot is called directly to show that it copes with an empty tree
    // and no selection.
    chooser->NextClicked();

    ClickTab(chooser->tabs, 1);
    AlphabeticalView *alphabetical = chooser->alphabeticalView;
    QCOMPARE(alphabetical->list->count(), 0);
    QVERIFY(!chooser->nextButton->isEnabled());
    // "Eval" begins the hidden chapter's title, so it would select something if that topic had
    // reached the list.
    QTest::keyClicks(alphabetical->filter, QStringLiteral("Eval"));
    QVERIFY(!chooser->nextButton->isEnabled());
    QTest::keyClick(alphabetical->filter, Qt::Key_Return);
    chooser->NextClicked();
    QVERIFY(chooser->isVisible());
    QVERIFY(!window.Tabs());
    QVERIFY(started.isEmpty());
}

void TestWizardChooser::nothingChosenStartsNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::newRow("Next, chapter tab, no selection") << "chapter Next";
    QTest::newRow("Return, chapter tab, no current item") << "chapter Return";
    QTest::newRow("unknown topic, chapter double click") << "chapter unknown";
    QTest::newRow("unknown topic, list double click") << "list unknown";
    QTest::newRow("unknown topic, filter Return") << "filter unknown";
    QTest::newRow("unknown topic, alphabetical Next") << "alphabetical unknown";
    // clang-format on
}

void TestWizardChooser::nothingChosenStartsNothing()
{
    QFETCH(QString, how);
    ApplicationWindow &window = Window();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    ChapterView *view = chooser->chapterView;
    const QString unknown = QStringLiteral("No such topic");
    // Makes sure that the made-up title really has no factory; the rows below would otherwise
    // prove nothing.
    QVERIFY(!findWizardFactory(unknown, catalogue));

    if (how == QLatin1String("chapter Next")) {
        QVERIFY(view->selectedItems().isEmpty());
        chooser->NextClicked();
    } else if (how == QLatin1String("chapter Return")) {
        // Clears the current item, so that Return arrives with nothing to act on.
        view->setCurrentItem(nullptr);
        QTest::keyClick(view, Qt::Key_Return);
    } else if (how == QLatin1String("chapter unknown")) {
        QTreeWidgetItem *item = view->topLevelItem(0)->child(0);
        // Renaming a real topic gives an item that can be clicked and selected while its text
        // finds no factory.
        item->setText(0, unknown);
        TestSupport::DoubleClickItem(view, item);
        // The four ways to start a topic run one after another on the same item, which works only
        // because each leaves the chooser open.
        TestSupport::ClickItem(view, item);
        QTest::keyClick(view, Qt::Key_Return);
        QTest::mouseClick(chooser->nextButton, Qt::LeftButton);
    } else {
        ClickTab(chooser->tabs, 1);
        QListWidget *list = chooser->alphabeticalView->list;
        QListWidgetItem *item = list->item(0);
        item->setText(unknown);
        if (how == QLatin1String("list unknown")) {
            TestSupport::DoubleClickItem(list, item);
        } else if (how == QLatin1String("filter unknown")) {
            // The renamed first row is found by "no such" whatever its case, so the filter has to
            // search the text the items show now.
            QTest::keyClicks(chooser->alphabeticalView->filter, QStringLiteral("no such"));
            QCOMPARE(SelectedTitle(list), unknown);
            QTest::keyClick(chooser->alphabeticalView->filter, Qt::Key_Return);
        } else {
            list->setCurrentItem(item);
            QVERIFY(chooser->nextButton->isEnabled());
            QTest::mouseClick(chooser->nextButton, Qt::LeftButton);
        }
    }
    // If the chooser had closed itself, this flush would delete it and the pointer would be null.
    // Without it, the next check could pass on a chooser about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    QVERIFY(!window.Tabs());
    QVERIFY(started.isEmpty());
    // An unknown topic is passed over silently, without a message box.
    QVERIFY(recorder->texts().isEmpty());
}

void TestWizardChooser::escapeClosesLikeCancel_data()
{
    // clang-format off
    QTest::addColumn<QString>("focus");
    QTest::newRow("chapter view") << "chapter";
    QTest::newRow("alphabetical list") << "list";
    QTest::newRow("filter line") << "filter";
    // clang-format on
}

// Escape left the chooser open; only Cancel closed it.
void TestWizardChooser::escapeClosesLikeCancel()
{
    QFETCH(QString, focus);
    ApplicationWindow &window = Window();
    QPointer<Wizard> chooser = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(chooser);
    // Opens a chapter so there is a state to remember, checked through the second chooser at the
    // end.
    chooser->chapterView->topLevelItem(2)->setExpanded(true);
    QWidget *target = chooser->chapterView;
    if (focus != QLatin1String("chapter")) {
        ClickTab(chooser->tabs, 1);
        target = focus == QLatin1String("list")
                     ? static_cast<QWidget *>(chooser->alphabeticalView->list)
                     : static_cast<QWidget *>(chooser->alphabeticalView->filter);
    }
    // The key goes straight to the chosen widget, so each row tests how Escape gets from that
    // widget to the chooser.
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!chooser->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());
    QVERIFY(!window.Tabs());
    QVERIFY(started.isEmpty());
    QVERIFY(recorder->texts().isEmpty());
    // Closed as by Cancel: the next chooser opens on the same tab and chapters.
    QPointer<Wizard> again = TestSupport::OpenChooser(window, ChooserRoad::ToolBarButton);
    QVERIFY(again);
    // Comparing the two conditions covers every row: the chapter tab must be in front for
    // "chapter", and must not be for "list" and "filter".
    QCOMPARE(again->tabs->currentWidget() == again->chapterView, focus == QLatin1String("chapter"));
    QVERIFY(again->chapterView->topLevelItem(2)->isExpanded());
}

// Supplies a main() that creates the QApplication the widgets need and runs the tests of the
// class.
QTEST_MAIN(TestWizardChooser)
#include "tst_wizardchooser.moc"
