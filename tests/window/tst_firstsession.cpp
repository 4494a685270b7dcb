// The window as a user meets it after the program's own start-up: a first run at the Medium level,
// the welcome page and back, undo after a transformation, printing with no printer, the window's
// place between runs, and the action states on the way.
#include "app/PackageValues.h"
#include "app/QuelvarSettings.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "platform/Shell.h"
#include "startup/Quelvar.h"
#include "support/AnswerText.h"
#include "support/LineSheet.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/PictureText.h"
#include "support/ProgramPackages.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/StartPage.h"
#include "window/StartPageTopics.h"
#include "window/TabWidget.h"
#include "window/TransformationMenu.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Every line of the page, hidden ones too, in the tree form.
QStringList AllTrees(const Paper *page)
{
    // Hidden lines count too, so comparing two of these lists also notices a change in a step that
    // the current level does not show.
    QStringList trees;
    for (const auto &line : page->data->lines)
        trees << TreeText::Write(line->root);
    return trees;
}

// The window's start page, null when none is shown.
StartPage *ShownStartPage(ApplicationWindow &window)
{
    // A page left with deleteLater() exists until its delete event is handled. The pending deletes
    // are carried out here, so a page that was just left is not reported as still shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.CurrentStartPage();
}

} // namespace

// Each test starts from empty settings, freshly loaded packages and a new recorder, all set up in
// init(). The test then calls Start() and works through real keys and clicks. Press, NewSheet and
// ClickLine act on the window that Start() stored, so they may only be used after it.
class TestFirstSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunShowsTheStepsAndExplainsThem();
    void explainAtLevelNoneSaysWhy();
    void rejectedRootIsSaidOnTheFirstPage_data();
    void rejectedRootIsSaidOnTheFirstPage();
    void welcomePageGivesTheWindowBack_data();
    void welcomePageGivesTheWindowBack();
    void askingWithoutAMailProgramGivesTheAddress();
    void transformationsAndStepsKeepWhatUndoFinds_data();
    void transformationsAndStepsKeepWhatUndoFinds();
    void undoAndRedoOfTypingRestoreTheLine();
    void printingWithoutAPrinterWritesAPdf();
    void printingToAFolderThatIsNotThereSaysSo();
    void windowComesBackWhereItWasLeft();
    void placeOffTheScreenComesBackOnIt();
    void maximizedWindowComesBackMaximized();
    void freshSheetHasNothingToUndo();
    void checkingOneSheetLeavesTheOthersTheirLevel();
    void keyboardSelectionKeepsTheFormulaToolbars();
    void relationKeysWorkBesideTheSplitButtons_data();
    void relationKeysWorkBesideTheSplitButtons();
    void tutorsMenuShowsOnlyWithTutors();
    void lookingAtAnExampleLeavesNothingToSave();
    void fileThatCannotOpenStartsNoOtherProgram_data();
    void fileThatCannotOpenStartsNoOtherProgram();
    void worksheetWithoutAReadablePageLeavesNothingToSolve();

private:
    // The window as start-up builds it, active, so that its keys work.
    ApplicationWindow &Start();
    // A new worksheet through Ctrl+N with the keys typed on its first line.
    Paper *NewSheet(const QString &keys);
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left click on the middle of the shown line at index.
    void ClickLine(Paper *page, int index);

    // Holds settings and user data for the whole run; init() empties the settings before each test
    // but does not replace the folder.
    QTemporaryDir home;
    // Shared by all tests and not emptied between them, so each test or row has to use file names
    // of its own.
    QTemporaryDir files;
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
    // Null until Start(), and again after a test has ended a run itself. Declared after the
    // recorder, so it would also be destroyed before it.
    std::unique_ptr<ApplicationWindow> window;
};

void TestFirstSession::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(files.isValid());
    TestSupport::IsolateUserSettings(home.path());
    // XDG_DATA_HOME is where Linux desktop programs keep user data; pointed at the temporary
    // folder, it keeps such files out of the real home.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
}

void TestFirstSession::init()
{
    // Every test is a first run: nothing in the settings store.
    QuelvarSettings().clear();
    // Loaded here and not in Start(), so that a test can change a package value before the window
    // is built, as explainAtLevelNoneSaysWhy does.
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestFirstSession::cleanup()
{
    // The window may be missing: a test can fail before Start() or reset it at its own end.
    if (window) {
        // Nobody is there to answer the save question.
        TestSupport::WindowState::Saved(*window);
        window.reset();
    }
    // Objects waiting for deletion go now, while the recorder and the URL opener they might still
    // use are in place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
    // Drops the opener that askingWithoutAMailProgramGivesTheAddress installs, which would
    // otherwise stay for the tests after it.
    Platform::SetUrlOpener({});
    PackageValues().clear();
}

ApplicationWindow &TestFirstSession::Start()
{
    // The assignment destroys an earlier window only after the new one is built. A test that plays
    // a second run therefore resets window first, so that the two never exist side by side.
    window = TestSupport::StartedWindow();
    window->activateWindow();
    // QVERIFY contains a plain return, which a function returning a reference cannot have, so it
    // sits in a lambda. A failure is recorded, but Start() still goes on and returns the window.
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    return *window;
}

void TestFirstSession::Press(int key, Qt::KeyboardModifiers modifiers)
{
    // The key goes where a real one would, to the widget with the focus. Without one the window
    // itself gets it, which still reaches its shortcuts.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

Paper *TestFirstSession::NewSheet(const QString &keys)
{
    // QVERIFY cannot be used in a function that returns a pointer, so a sheet that did not appear
    // is reported as null and the callers check it. The count must grow by exactly one: from 1
    // page to 2, for example.
    const int before = window->PageCount();
    Press(Qt::Key_N, Qt::ControlModifier);
    if (window->PageCount() != before + 1)
        return nullptr;
    Paper *page = window->CurrentPage();
    // Typed straight into the sheet's viewport, wherever the focus is. An empty string types
    // nothing and leaves a fresh sheet.
    QTest::keyClicks(page->viewport(), keys);
    return page;
}

void TestFirstSession::ClickLine(Paper *page, int index)
{
    // The index is used without a check, so it must belong to an existing line.
    const Tree_Object *line = page->data->lines[static_cast<size_t>(index)].get();
    // The point lies 4 pixels right of the line's left edge and 2 above its baseline, so it hits
    // the start of the line even when the line is short.
    const QPoint inside(line->size.x + 4, line->size.baseline - 2);
    // Scrolling comes first, because the conversion to viewport coordinates depends on the scroll
    // position.
    page->EnsureVisible(inside.x(), inside.y());
    QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->ContentsToViewport(inside));
}

void TestFirstSession::firstRunShowsTheStepsAndExplainsThem()
{
    ApplicationWindow &started = Start();
    // Nothing is stored yet, so this level can only come from the program's defaults.
    QCOMPARE(started.VisibilityLevel(), int(kVisibilityMedium));
    Paper *page = NewSheet(QStringLiteral("2x+3=7"));
    QVERIFY(page);
    QCOMPARE(page->data->UserSettings().visibilityLevel, int(kVisibilityMedium));
    Press(Qt::Key_F3, Qt::ShiftModifier);
    const QStringList shown = LineSheetView::ShownLines(page->data);
    // Medium shows the steps between the equation and its solution, including the division by 2
    // and 4 written as 2^2. At level None the same equation shows two lines only, as the next test
    // checks.
    QCOMPARE(shown, (QStringList{QStringLiteral("2x + 3 = 7"), QStringLiteral("2x = 4"),
                                 QStringLiteral("2x/2 = 4/2"), QStringLiteral("x = 2^2/2"),
                                 QStringLiteral("x = 2")}));
    QVERIFY(recorder->texts().isEmpty());

    // Looks for the shown line "2x = 4" by its text. Hidden lines are skipped, because a click can
    // only reach a visible one. If several matched, the last would win; -1 would mean that none
    // did.
    int stepIndex = -1;
    for (int i = 0; i < static_cast<int>(page->data->lines.size()); ++i)
        if (page->data->lines[static_cast<size_t>(i)]->visible &&
            AnswerText::Write(page->data->lines[static_cast<size_t>(i)]->root) ==
                QLatin1String("2x = 4"))
            stepIndex = i;
    ClickLine(page, stepIndex);
    // The click has to make the line current first, since F6 explains the current line.
    QCOMPARE(page->data->IndexOfLine(page->data->CurrentLine()), stepIndex);
    Press(Qt::Key_F6);
    QVERIFY(page->explainPanel);
    // Compares the objects, not their text, so an equal line elsewhere on the sheet would not do.
    QCOMPARE(page->explainPanel->line, page->data->lines[static_cast<size_t>(stepIndex)].get());
    QVERIFY2(page->explainPanel->browser->toPlainText().contains(QStringLiteral("linear equation")),
             qPrintable(page->explainPanel->browser->toPlainText()));
    QVERIFY(recorder->texts().isEmpty());

    // The level goes into the saved worksheet.
    const QDomDocument document = started.WorkspaceDocument(false);
    // The level is saved per problem, as the number 2 for Medium, so the document is followed from
    // its root through Problem to visibility.
    QCOMPARE(document.documentElement()
                 .firstChildElement(QStringLiteral("Problem"))
                 .firstChildElement(QStringLiteral("visibility"))
                 .text(),
             QStringLiteral("2"));
}

void TestFirstSession::explainAtLevelNoneSaysWhy()
{
    // Set after init() has loaded the packages and before Start(), so that the window and its
    // first sheet already begin at None.
    PackageValues()[QStringLiteral("visibility/default")] = 0;
    Start();
    Paper *page = NewSheet(QStringLiteral("2x+3=7"));
    QVERIFY(page);
    QCOMPARE(page->data->UserSettings().visibilityLevel, int(kVisibilityNone));
    Press(Qt::Key_F3, Qt::ShiftModifier);
    // The steps between are hidden, so only the typed equation and its result remain, and there is
    // no step to explain.
    QCOMPARE(LineSheetView::ShownLines(page->data),
             (QStringList{QStringLiteral("2x + 3 = 7"), QStringLiteral("x = 2")}));
    Press(Qt::Key_F6);
    // No panel opens. Exactly one message takes its place, and only its beginning is compared.
    QVERIFY(!page->explainPanel);
    QCOMPARE(recorder->texts().size(), 1);
    QVERIFY2(recorder->texts().first().startsWith(
                 QStringLiteral("The explanation visibility level is None")),
             qPrintable(recorder->texts().first()));
}

void TestFirstSession::rejectedRootIsSaidOnTheFirstPage_data()
{
    // clang-format off
    QTest::addColumn<bool>("all"); // Simplify all, else Simplify until the line shows
    QTest::newRow("Simplify all (Shift+F3)") << true;
    QTest::newRow("Simplify (F3)") << false;
    // clang-format on
}

// √(x+1) = x − 1 squared has the roots 0 and 3. The line where the check of
// 0 comes to 1 = −1 opens its explanation on the page that says that 0 is
// rejected, and why.
void TestFirstSession::rejectedRootIsSaidOnTheFirstPage()
{
    QFETCH(bool, all);
    Start();
    // The sheet starts empty because the root has to be made with a shortcut before anything is
    // typed into it.
    Paper *page = NewSheet(QString());
    QVERIFY(page);
    Press(Qt::Key_R, Qt::ControlModifier); // a new root
    QTest::keyClicks(page->viewport(), QStringLiteral("x+1"));
    // Leaves the root; without it "=x-1" would be typed under the root sign instead of on the
    // other side of the equation.
    Press(Qt::Key_Right);
    QTest::keyClicks(page->viewport(), QStringLiteral("=x-1"));
    // The root's index is left empty, as the square root is typed.
    QCOMPARE(AllTrees(page).first(), QStringLiteral("+Equal(+Root(+Plus(+Literal x, +Value 1), "
                                                    "+Terminal), +Plus(+Literal x, -Value 1))"));
    // Gives the index of the first visible "1 = -1", or -1. That line is the check of 0: the root
    // of 0+1 is 1, while 0-1 is -1. It is a lambda because it has to search again after each step
    // has added lines.
    const auto rejectedAt = [page] {
        for (int i = 0; i <= page->data->LastIndex(); ++i) {
            const Tree_Object *line = page->data->lines[static_cast<size_t>(i)].get();
            if (line->visible && AnswerText::Write(line->root) == QLatin1String("1 = -1"))
                return i;
        }
        return -1;
    };
    if (all) {
        Press(Qt::Key_F3, Qt::ShiftModifier);
        // Only 3 is left as the answer: the root of 3+1 is 2, and 3-1 is 2 as well.
        QCOMPARE(LineSheetView::ShownLines(page->data).last(), QStringLiteral("x = 3"));
    } else {
        // Steps until the line shows, but at most 30 times, so a solver that stops making progress
        // ends in the check below instead of running forever.
        for (int press = 0; press < 30 && rejectedAt() < 0; ++press)
            Press(Qt::Key_F3);
    }
    // Simplify all shows no message; Simplify none before the verdict.
    QVERIFY2(recorder->texts().isEmpty(), qPrintable(recorder->texts().join('\n')));
    const int index = rejectedAt();
    QVERIFY2(index > 0, qPrintable(LineSheetView::ShownLines(page->data).join('\n')));
    Tree_Object *line = page->data->lines[static_cast<size_t>(index)].get();

    ClickLine(page, index);
    Press(Qt::Key_F6);
    QVERIFY(page->explainPanel);
    QCOMPARE(page->explainPanel->line, line);
    // The explanation opens on its first page, so the reader sees the rejection without turning
    // pages.
    QCOMPARE(page->explainPanel->current, 0);
    // simplified() turns line breaks and runs of blanks into single blanks, so the comparison does
    // not depend on how the browser wraps the text.
    const QString shown = page->explainPanel->browser->toPlainText().simplified();
    QVERIFY2(shown.startsWith(QStringLiteral("The value")) &&
                 shown.contains(QStringLiteral("is rejected: it is not a solution of the original "
                                               "equation. After the substitution the two sides "
                                               "have different values")),
             qPrintable(shown));
    // The rejected value is drawn as a picture and so is missing from the plain text, which is why
    // the sentence above is checked in two pieces. The picture itself has to show 0.
    QCOMPARE(PictureText::Picture(*Explanation::Of(line, 0), 1), QStringLiteral("+Value 0"));
    // Closed before the next F3, so that the key goes back to the sheet.
    page->explainPanel->CloseClicked();

    // Only solving step by step still has the verdict ahead of it; Simplify all has already passed
    // it without a message.
    if (!all) {
        // The verdict on 0, as the check gives it: not valid, the answer
        // updated, the next value to check.
        Press(Qt::Key_F3);
        QCOMPARE(recorder->texts(),
                 (QStringList{QStringLiteral("The original solution is not valid."),
                              QStringLiteral("The solution set will be updated."),
                              QStringLiteral("There are more solutions to check.")}));
        QCOMPARE(LineSheetView::ShownLines(page->data).last(), QStringLiteral("x = 3"));
    }
}

void TestFirstSession::welcomePageGivesTheWindowBack_data()
{
    // clang-format off
    QTest::addColumn<QString>("leave");
    // The short word chooses the way out of the page and also becomes part of the name of the file
    // saved at the end.
    QTest::newRow("Close") << QStringLiteral("close");
    QTest::newRow("Manual") << QStringLiteral("manual");
    QTest::newRow("Ask us a question") << QStringLiteral("question");
    // clang-format on
}

void TestFirstSession::welcomePageGivesTheWindowBack()
{
    QFETCH(QString, leave);
    ApplicationWindow &started = Start();
    Paper *page = NewSheet(QStringLiteral("2x+3=7"));
    QVERIFY(page);
    Press(Qt::Key_F3, Qt::ShiftModifier);
    ClickLine(page, page->data->LastIndex());
    Press(Qt::Key_F6);
    QVERIFY(page->explainPanel);
    page->explainPanel->CloseClicked();

    // The entry is found by its text in the Help menu, as a user would find it; null means that it
    // is gone or has been renamed.
    QAction *welcome = nullptr;
    for (QAction *entry : started.Actions().helpMenu->actions())
        if (entry->text() == QLatin1String("Welcome page"))
            welcome = entry;
    QVERIFY(welcome);
    welcome->trigger();
    StartPage *startPage = ShownStartPage(started);
    QVERIFY(startPage);
    // The page takes over the whole window, so menus and actions must be off while it is shown.
    // Leaving it has to switch each of them on again, which is checked below.
    QVERIFY(!started.menuBar()->isEnabled());
    QVERIFY(!started.Actions().newWorksheet->isEnabled());

    // Both roads out of the program are replaced by a counter, so no browser or mail program
    // starts, and the test can tell that the link called its handler exactly once.
    int asked = 0;
    started.Support().manual = [&asked] { ++asked; };
    started.Support().techSupport = [&asked] { ++asked; };
    if (leave == QLatin1String("close")) {
        QTest::mouseClick(startPage->CloseButton(), Qt::LeftButton);
    } else {
        const QString text = leave == QLatin1String("manual") ? QStringLiteral("Manual")
                                                              : QStringLiteral("Ask us a question");
        StartPageTopics *link = nullptr;
        for (StartPageTopics *topic : startPage->findChildren<StartPageTopics *>())
            if (topic->Text() == text)
                link = topic;
        QVERIFY(link);
        // Clicks 5 pixels from the left edge at half height, where the text begins, because the
        // widget may be wider than its words.
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, link->height() / 2));
        QCOMPARE(asked, 1);
    }
    // ShownStartPage carries out pending deletes first, so a page that only waits for its deletion
    // does not count as shown.
    QVERIFY(!ShownStartPage(started));

    QVERIFY(started.menuBar()->isEnabled());
    QVERIFY(started.Actions().standardToolBar->isEnabled());
    for (QAction *action :
         {started.Actions().newWorksheet, started.Actions().save, started.Actions().print,
          started.Actions().open, started.Actions().close})
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(started.Tabs()->isEnabled());
    QVERIFY(started.Actions().visibilityButton->isEnabled());

    // Ctrl+N and Ctrl+S answer again.
    QVERIFY(NewSheet(QStringLiteral("x+1=2")));
    QCOMPARE(started.PageCount(), 2);
    // The row's word is in the name, so a file written by an earlier row cannot satisfy the check
    // that this one was saved.
    const QString file = files.filePath(QStringLiteral("welcome-%1.qvw").arg(leave));
    started.SetFileDialog(
        [&file](bool, const QString &, const QString &, const QString &) { return file; });
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(started.File().saved);
}

void TestFirstSession::askingWithoutAMailProgramGivesTheAddress()
{
    ApplicationWindow &started = Start();
    // The program's own road to the mail program, which here finds none.
    Platform::SetUrlOpener([](const QUrl &) { return false; });
    // Unlike the counters in welcomePageGivesTheWindowBack, this handler runs the program's real
    // mail function, so its failure message is what gets tested.
    started.Support().techSupport = [] {
        ComposeSupportMail(PackageValues()[QStringLiteral("release/techsupport/email")].toString(),
                           QStringLiteral("question"));
    };
    started.ShowWelcomePage();
    StartPage *startPage = ShownStartPage(started);
    QVERIFY(startPage);
    StartPageTopics *question = nullptr;
    for (StartPageTopics *topic : startPage->findChildren<StartPageTopics *>())
        if (topic->Text() == QLatin1String("Ask us a question"))
            question = topic;
    QVERIFY(question);
    QTest::mouseClick(question, Qt::LeftButton, Qt::NoModifier, QPoint(5, question->height() / 2));
    const QString address = PackageValues()[QStringLiteral("release/techsupport/email")].toString();
    // An empty address would make the comparison below pass with a message that tells the user
    // nothing.
    QVERIFY(!address.isEmpty());
    QCOMPARE(recorder->texts(),
             QStringList{
                 QStringLiteral(
                     "No e-mail program could be started for your question.\nPlease write to %1.")
                     .arg(address)});
}

void TestFirstSession::transformationsAndStepsKeepWhatUndoFinds_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("kind"); // -1: a solve step
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result");
    // The kinds are passed as plain int, so that -1 can stand for a solve step, which has no kind
    // of its own; its code is not used.
    const int manipulation = TransformationMenu::Manipulation;
    const int conversion = TransformationMenu::Conversion;
    QTest::newRow("expand") << QStringLiteral("(x+1)^2") << manipulation << 12 << QStringLiteral("x^2 + 2x + 1");
    // The 4 is written as 2^2 and the sum stays a sum, so this row tests the undo state after such
    // a step, not a factored product.
    QTest::newRow("factor") << QStringLiteral("2x+4") << manipulation << 10 << QStringLiteral("2x + 2^2");
    QTest::newRow("combine terms") << QStringLiteral("2x+3x") << manipulation << 1 << QStringLiteral("5x");
    QTest::newRow("fraction to decimal") << QStringLiteral("1/4") << conversion << 2 << QStringLiteral("0.25");
    QTest::newRow("solve step") << QStringLiteral("2x+3=7") << -1 << 0 << QStringLiteral("2x = 4");
    // clang-format on
}

void TestFirstSession::transformationsAndStepsKeepWhatUndoFinds()
{
    QFETCH(QString, keys);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, result);
    ApplicationWindow &started = Start();
    Paper *page = NewSheet(keys);
    QVERIFY(page);
    // The typed line as a tree, to show later that the step has not changed the line it grew from.
    const QString typed = TreeText::Write(page->data->FirstLine()->root);
    QVERIFY(started.Actions().undo->isEnabled());

    // A negative kind is the solve step, done with its key. The other rows call Transform
    // directly, without going through the menu.
    if (kind < 0)
        Press(Qt::Key_F3);
    else
        started.Transform(TransformationMenu::Kind(kind), code);
    // The result goes on a new line, so there must be at least two. If not, the recorded messages
    // usually tell why, so they are printed.
    QVERIFY2(page->data->lines.size() >= 2, qPrintable(recorder->texts().join(QLatin1Char('|'))));
    QCOMPARE(AnswerText::Write(page->data->LastLine()->root), result);
    const QStringList after = AllTrees(page);
    QCOMPARE(after.first(), typed);
    // What the typing left to undo belongs to a line the step has grown from.
    QVERIFY(!started.Actions().undo->isEnabled());
    QVERIFY(!started.Actions().redo->isEnabled());

    // Neither key may change anything. Were the typing of "2x+3=7" undone here, the line "2x = 4"
    // below it would no longer follow from the line above.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(AllTrees(page), after);
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(AllTrees(page), after);
}

void TestFirstSession::undoAndRedoOfTypingRestoreTheLine()
{
    ApplicationWindow &started = Start();
    Paper *page = NewSheet(QStringLiteral("(x+1)^2"));
    QVERIFY(page);
    // The same line object is used throughout, so undo and redo have to restore the tree inside it
    // and may not put another line in its place.
    Tree_Object *line = page->data->FirstLine();
    const QString whole = TreeText::Write(line->root);
    QTest::keyClicks(page->viewport(), QStringLiteral("+3"));
    const QString longer = TreeText::Write(line->root);
    // If typing had changed nothing, the comparisons after undo and redo would pass without
    // meaning.
    QVERIFY(longer != whole);

    // Two keys were typed, "+" and "3", and each is undone by itself, so it takes two presses to
    // get back and two more to return.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TreeText::Write(line->root), whole);
    QVERIFY(started.Actions().redo->isEnabled());
    Press(Qt::Key_Y, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(TreeText::Write(line->root), longer);
    // A tree may read correctly and still have wrong links between its nodes, so these are checked
    // as well; an empty string means that none was found.
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void TestFirstSession::printingWithoutAPrinterWritesAPdf()
{
    // A missing tool fails the test instead of skipping it, so that a machine without it is
    // noticed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps installs poppler-utils");
    ApplicationWindow &started = Start();
    Paper *page = NewSheet(QStringLiteral("2x+3=7"));
    QVERIFY(page);
    Press(Qt::Key_F3, Qt::ShiftModifier);

    const QString file = files.filePath(QStringLiteral("worksheet.pdf"));
    // Each question adds four entries: save or open, title, filter and suggested path. Four in all
    // therefore means that the file was asked for exactly once.
    QStringList offered;
    started.SetFileDialog(
        [&](bool save, const QString &title, const QString &filter, const QString &start) {
            offered << (save ? QStringLiteral("save") : QStringLiteral("open")) << title << filter
                    << start;
            return file;
        });
    // The print dialog keeps Ctrl+P from returning until it is closed, so the step that handles it
    // is queued before the key is pressed.
    TestSupport::ModalDriver driver;
    driver.Then("PrintSetup", [](QWidget *dialog) {
        auto *setup = static_cast<PrintSetup *>(dialog);
        // What Qt makes of a printer when the system has none.
        setup->printer.setOutputFormat(QPrinter::PdfFormat);
        // PDF output without a file name is the state without a printer. Setting it by hand makes
        // the test run alike on a machine that has one.
        setup->printer.setOutputFileName(QString());
        setup->SetTitle(QStringLiteral("Homework without a printer"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("printButton")),
                          Qt::LeftButton);
        return true;
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(driver.Finished());

    QCOMPARE(offered.size(), 4);
    QCOMPARE(offered.at(0), QStringLiteral("save"));
    QCOMPARE(offered.at(1), QStringLiteral("Print to PDF"));
    QCOMPARE(offered.at(2), QStringLiteral("PDF Document (*.pdf)"));
    // Only the end is compared, since the suggested folder depends on the machine; the name is the
    // sheet's caption with .pdf added.
    QVERIFY2(offered.at(3).endsWith(QStringLiteral("/Problem 1.pdf")), qPrintable(offered.at(3)));
    QVERIFY(recorder->texts().isEmpty());
    const QString text = TestSupport::PdfText(file);
    QVERIFY2(text.contains(QStringLiteral("Homework without a printer")), qPrintable(text));
    QVERIFY2(text.simplified().contains(QStringLiteral("x=2")), qPrintable(text));
}

void TestFirstSession::printingToAFolderThatIsNotThereSaysSo()
{
    ApplicationWindow &started = Start();
    QVERIFY(NewSheet(QStringLiteral("2x+3=7")));
    // None of these folders is ever made, so the file cannot be created even though the name
    // itself is valid.
    const QString file = files.filePath(QStringLiteral("no/such/folder/worksheet.pdf"));
    started.SetFileDialog(
        [&file](bool, const QString &, const QString &, const QString &) { return file; });
    // The dialog is not shown: OkPressed() is called directly, and its result tells whether the
    // printing was done.
    PrintSetup setup(&started, &started);
    setup.printer.setOutputFormat(QPrinter::PdfFormat);
    setup.printer.setOutputFileName(QString());
    // The printing trace is off unless a rule turns it on.
    QLoggingCategory::setFilterRules(QStringLiteral("quelvar.print.debug=true"));
    // QtTest fails the test if an announced message never comes, so this also checks that the
    // trace is written. That is why the rule above has to turn the category on first.
    QTest::ignoreMessage(QtDebugMsg, "Print cancelled");
    QVERIFY(!setup.OkPressed());
    QCOMPARE(recorder->texts(),
             QStringList{QStringLiteral("The printout could not be written to %1.")
                             .arg(QDir::toNativeSeparators(file))});

    // A cancelled file question prints nothing and says nothing.
    recorder->clear();
    started.SetFileDialog(
        [](bool, const QString &, const QString &, const QString &) { return QString(); });
    // A new dialog, so nothing carries over from the failed print; the empty name from the file
    // question means that the user cancelled.
    PrintSetup cancelled(&started, &started);
    cancelled.printer.setOutputFormat(QPrinter::PdfFormat);
    cancelled.printer.setOutputFileName(QString());
    QVERIFY(!cancelled.OkPressed());
    QVERIFY(recorder->texts().isEmpty());
}

void TestFirstSession::windowComesBackWhereItWasLeft()
{
    QPoint place;
    QSize size;
    // Five runs, because a window that moves a little each time, say by the height of its title
    // bar, shows it only when opened again and again.
    for (int run = 1; run <= 5; ++run) {
        ApplicationWindow &started = Start();
        QVERIFY(!started.isMaximized());
        if (run == 1) {
            // The first run starts at the stored defaults; the user moves
            // and sizes the window once.
            started.resize(700, 500);
            started.move(60, 70);
            // A window manager may carry out a move later, so the position is waited for instead
            // of read at once.
            QTRY_COMPARE(started.pos(), QPoint(60, 70));
            place = started.pos();
            // The size the window really got is noted, not the one asked for, because the window
            // may not be able to take exactly 700 by 500.
            size = started.size();
        } else {
            QCOMPARE(started.pos(), place);
            QCOMPARE(started.size(), size);
        }
        // Closed and destroyed before the next Start(), so the next window can know its place only
        // from the stored settings.
        QVERIFY(started.close());
        window.reset();
    }
}

void TestFirstSession::placeOffTheScreenComesBackOnIt()
{
    // A place saved by a version that crept upwards, without the window's
    // own record: the title bar comes back on the screen.
    {
        // The block ends the life of the settings object before the window starts and reads the
        // values.
        QuelvarSettings settings;
        settings.setValue(QStringLiteral("Misc/XPosition"), -3);
        // A negative y lies above the top edge of the primary screen, where the title bar could no
        // longer be grabbed with the mouse.
        settings.setValue(QStringLiteral("Misc/YPosition"), -60);
    }
    ApplicationWindow &started = Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry() includes the title bar, unlike geometry(), and availableGeometry() leaves
    // out panels, so the corner must be on a part of the screen the user can reach.
    QVERIFY2(screen.contains(started.frameGeometry().topLeft()),
             qPrintable(QStringLiteral("%1,%2").arg(started.x()).arg(started.y())));
}

void TestFirstSession::maximizedWindowComesBackMaximized()
{
    {
        // The reference is limited to this block, because it is no longer valid once
        // window.reset() has destroyed the window.
        ApplicationWindow &started = Start();
        started.resize(640, 480);
        started.move(30, 40);
        // The normal place must have taken effect before the window is maximized, as it is the
        // place expected back at the end.
        QTRY_COMPARE(started.pos(), QPoint(30, 40));
        started.showMaximized();
        QTRY_VERIFY(started.isMaximized());
        QVERIFY(started.close());
        window.reset();
    }
    QuelvarSettings settings;
    // A maximized window is stored with -1 for both width and height instead of the size of the
    // screen.
    QCOMPARE(settings.value(QStringLiteral("Misc/WindowWidth")).toInt(), -1);
    QCOMPARE(settings.value(QStringLiteral("Misc/WindowHeight")).toInt(), -1);

    ApplicationWindow &started = Start();
    QVERIFY(started.isMaximized());
    // Out of maximized, the window takes the place and size it had before.
    started.showNormal();
    // Both the change of state and the new size may arrive later, so each is waited for before the
    // position is compared.
    QTRY_VERIFY(!started.isMaximized());
    QTRY_COMPARE(started.geometry().size(), QSize(640, 480));
    QCOMPARE(started.pos(), QPoint(30, 40));
}

void TestFirstSession::freshSheetHasNothingToUndo()
{
    ApplicationWindow &started = Start();
    QVERIFY(NewSheet(QString()));
    QVERIFY(!started.Actions().undo->isEnabled());
    QVERIFY(!started.Actions().redo->isEnabled());
    QVERIFY(NewSheet(QStringLiteral("x")));
    QVERIFY(started.Actions().undo->isEnabled());
    // The sheet with the "x" is still open and still has something to undo, so the action has to
    // follow the sheet in front and not the window as a whole.
    QVERIFY(NewSheet(QString()));
    QVERIFY(!started.Actions().undo->isEnabled());
}

void TestFirstSession::checkingOneSheetLeavesTheOthersTheirLevel()
{
    ApplicationWindow &started = Start();
    QVERIFY(NewSheet(QStringLiteral("2x+3=7")));
    Paper *checked = NewSheet(QStringLiteral("2x+4=10"));
    QVERIFY(checked);
    QWidget *level = started.Actions().visibilityButton;
    QVERIFY(level->isEnabled());
    // F7 starts checking on the sheet in front, the second one. On a checked sheet the level can
    // no longer be chosen.
    Press(Qt::Key_F7);
    QVERIFY(started.Actions().checkWork->isChecked());
    QVERIFY(!level->isEnabled());

    // Changing the tab has to set the actions anew from the sheet that comes to the front; the
    // first sheet was never checked, so solving and the level are free there.
    started.Tabs()->setCurrentIndex(0);
    QVERIFY(level->isEnabled());
    QVERIFY(started.Actions().solveAll->isEnabled());
    QVERIFY(!started.Actions().checkWork->isChecked());

    // Back on the checked sheet, its own work stays to be checked.
    started.Tabs()->setCurrentIndex(1);
    QVERIFY(!level->isEnabled());
    QVERIFY(!started.Actions().solveAll->isEnabled());
    QVERIFY(started.Actions().checkWork->isChecked());
    // The check action itself stays enabled while the others are off, so the user has a way out of
    // checking.
    QVERIFY(started.Actions().checkWork->isEnabled());
}

void TestFirstSession::keyboardSelectionKeepsTheFormulaToolbars()
{
    ApplicationWindow &started = Start();
    Paper *page = NewSheet(QStringLiteral("x+12"));
    QVERIFY(page);
    QWidget *editor = started.Actions().editorToolBar;
    QWidget *math = started.Actions().mathToolBar;
    // Shift+Left from the end takes 12, then "+ 12" (whose start the editor
    // cannot cut at), then the whole line.
    const bool cuttable[] = {true, false, true};
    int width = 0;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(page->viewport(), Qt::Key_Left, Qt::ShiftModifier);
        // The selection must grow with each press. Otherwise the three rounds could look at the
        // same selection, and the expected states would mean nothing.
        const int grown = page->data->CurrentLine()->selectionBounds.width();
        QVERIFY(grown > width);
        width = grown;
        QVERIFY2(editor->isEnabled() && math->isEnabled(), qPrintable(QString::number(i)));
        // Cut, copy and makeRoot go together, and newRoot is their opposite. In the second round,
        // with "+ 12" selected, the first three are off and newRoot is on, while both toolbars
        // stay usable.
        QVERIFY2(started.Actions().cut->isEnabled() == cuttable[i], qPrintable(QString::number(i)));
        QCOMPARE(started.Actions().copy->isEnabled(), cuttable[i]);
        QCOMPARE(started.Actions().makeRoot->isEnabled(), cuttable[i]);
        QCOMPARE(started.Actions().newRoot->isEnabled(), !cuttable[i]);
    }
}

void TestFirstSession::relationKeysWorkBesideTheSplitButtons_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("line");
    // The plain keys give the relations with equality, and the shifted characters give the strict
    // ones.
    QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << QStringLiteral("x <= 1");
    QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << QStringLiteral("x >= 1");
    QTest::newRow("Ctrl+<") << int(Qt::Key_Less) << QStringLiteral("x < 1");
    QTest::newRow("Ctrl+>") << int(Qt::Key_Greater) << QStringLiteral("x > 1");
    // clang-format on
}

void TestFirstSession::relationKeysWorkBesideTheSplitButtons()
{
    QFETCH(int, key);
    QFETCH(QString, line);
    ApplicationWindow &started = Start();
    // The buttons have to be there for the test to mean anything: it is about shortcuts that still
    // work while split buttons offer the same relations.
    QVERIFY(PackageValues()[QStringLiteral("button/adv3")].toBool());
    QVERIFY(started.SplitButtonOf(SplitButton::Less));
    Paper *page = NewSheet(QStringLiteral("x"));
    QVERIFY(page);
    // The relation is put in behind the typed x, and the cursor then stands on its right side, so
    // the 1 completes the line, as in "x <= 1".
    Press(key, Qt::ControlModifier);
    QTest::keyClicks(page->viewport(), QStringLiteral("1"));
    QCOMPARE(AnswerText::Write(page->data->FirstLine()->root), line);
}

void TestFirstSession::tutorsMenuShowsOnlyWithTutors()
{
    ApplicationWindow &started = Start();
    QTemporaryDir folder;
    // An empty folder stands in for the program's own, so the result does not depend on which
    // tutors are installed.
    started.SetProgramFolder(folder.path());
    QMenu *help = started.Actions().helpMenu;
    QMenu *tutors = started.DemosMenu();
    // Emitted by hand in place of opening the menu. The same signal is sent again after the list
    // is written, which shows that the menu looks at the folder each time and not only once.
    emit help->aboutToShow();
    QVERIFY(!tutors->menuAction()->isVisible());

    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("demos")));
    QFile list(folder.filePath(QStringLiteral("demos/demo_menu.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("@Solving Equations\n");
    // Closing writes out what QFile still holds in its buffer; before that the menu could read an
    // empty list.
    list.close();
    emit help->aboutToShow();
    QVERIFY(tutors->menuAction()->isVisible());
    QCOMPARE(tutors->actions().size(), 1);
}

void TestFirstSession::lookingAtAnExampleLeavesNothingToSave()
{
    ApplicationWindow &started = Start();
    const QString example = TestSupport::ProgramDir() +
                            QStringLiteral("/Problems/Linear equations/Two-step equation.qvw");
    // Checked first, so that a moved or renamed example is reported as such and not as a window
    // without a page.
    QVERIFY(QFileInfo::exists(example));
    started.ShowProblem(example, QStringLiteral("Problems/Linear_equations/Two-step_equation"));
    Paper *page = started.CurrentPage();
    QVERIFY(page);
    QVERIFY(started.File().saved);
    // Setting the cursor on a line or clicking elsewhere on the sheet is looking, not editing, so
    // the saved state has to survive both clicks.
    ClickLine(page, 0);
    QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QVERIFY(started.File().saved);
    QVERIFY(started.close());
    QVERIFY(recorder->texts().isEmpty());
    window.reset();
}

void TestFirstSession::fileThatCannotOpenStartsNoOtherProgram_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // none: the file is not there
    QTest::addColumn<QString>("message");  // empty: the other program opens it
    // A default QByteArray is null, which tells the test to create no file; an empty but non-null
    // one would create an empty file.
    QTest::newRow("gone since it was used") << "gone.qvw" << QByteArray() << "Opening file failed: ";
    // The word "folder" is a marker for the test, not file content: a folder is made under that
    // name instead.
    QTest::newRow("a folder") << "folder.qvw" << QByteArray("folder") << "Opening file failed: ";
    QTest::newRow("not a document") << "picture.qvw" << QByteArray("\x89PNG\r\n") << "was unable to open picture.qvw";
    // The other program would have said so and stayed open, empty.
    QTest::newRow("a worksheet without a page") << "empty.qvw" << QByteArray("<workspace/>") << "It holds no page.";
    QTest::newRow("a worksheet") << "sheet.qvw" << QByteArray("<workspace><Problem><name>A</name></Problem></workspace>") << "";
    // clang-format on
}

void TestFirstSession::fileThatCannotOpenStartsNoOtherProgram()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    ApplicationWindow &started = Start();
    QStringList arguments;
    // Stands in for starting a second program: it keeps the arguments and claims success, so no
    // process is started.
    started.SetProcessStarter([&arguments](const QString &, const QStringList &given) {
        arguments = given;
        return true;
    });
    // With a sheet already open, a readable file goes to another program instead of into this
    // window, which is why one page must remain at the end.
    QVERIFY(NewSheet(QStringLiteral("x")));
    const QString file = files.filePath(name);
    if (bytes == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (!bytes.isNull()) {
        // The block closes the file, so its bytes are written before OpenFile reads them.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    started.OpenFile(file, QString(), QString(), true);
    if (message.isEmpty()) {
        QVERIFY(recorder->texts().isEmpty());
        // Only the last three arguments are fixed. The "--" ends the options, so a file name that
        // begins with a dash is still taken as a name.
        QCOMPARE(arguments.mid(arguments.size() - 3),
                 (QStringList{QStringLiteral("-readonly"), QStringLiteral("--"), file}));
    } else {
        // The file is examined before a program is started for it, so the failure is reported
        // here, once, and no empty second window appears.
        QVERIFY(arguments.isEmpty());
        QCOMPARE(recorder->texts().size(), 1);
        QVERIFY2(recorder->texts().first().contains(message),
                 qPrintable(recorder->texts().first()));
    }
    QCOMPARE(started.PageCount(), 1);
}

void TestFirstSession::worksheetWithoutAReadablePageLeavesNothingToSolve()
{
    ApplicationWindow &started = Start();
    const QString file = files.filePath(QStringLiteral("unreadable.qvw"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The document is well formed and does hold a Problem, but no node type is called Bogus, so
    // the page is found and cannot be read. That differs from the worksheet without any page in
    // the test before.
    out.write("<workspace><Problem><name>A</name><node><type>Bogus</type><sign>+</sign></node>"
              "<count>0</count></Problem></workspace>");
    out.close();
    started.OpenFile(file, QString(), QString(), true);
    // The page that failed must not leave an empty tab behind; the window is back to having no
    // document.
    QVERIFY(!started.Tabs());
    QCOMPARE(recorder->texts().size(), 1);
    // These actions all need a page to work on, so with none open each has to be off. The action's
    // object name is printed to tell which one was not.
    for (QAction *action :
         {started.Actions().solveStep, started.Actions().solveAll, started.Actions().graph,
          started.Actions().checkSolution, started.Actions().explain, started.Actions().checkWork,
          started.Actions().save, started.Actions().print})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    // A new worksheet needs no open page, so the user can go on from here.
    QVERIFY(started.Actions().newWorksheet->isEnabled());
}

QTEST_MAIN(TestFirstSession)
#include "tst_firstsession.moc"
