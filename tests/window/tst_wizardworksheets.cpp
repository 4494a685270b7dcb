// Wizard worksheets in the main window: opening one, seeding it from a related worksheet, reading
// it back from a workspace document, and the window's actions around a wizard's explanation.
#include "app/PackageValues.h"
#include "document/ExplainWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/RecordingWizard.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "window/WizardSelectionWidget.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardFactoryFor.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// The factory, the catalogue and the expected values share this one topic, so a page saved by one
// window is found again in another window's catalogue. The unknown-topic test relies on legacy
// number 1 mapping to something else.
const WizardType kTopic = WizardType(8);

// A recording wizard with one input box, whose inputs count as complete:
// it puts the window into wizard mode whenever it refreshes.
class InputWizard : public RecordingWizard
{
    Q_OBJECT
public:
    InputWizard(WizardType topic, Paper *page, Data *problem)
        : RecordingWizard(topic, page, problem)
    {
        AddInput();
    }
    InputWizard(WizardType topic, WizardData *data, Paper *page, Data *problem)
        : RecordingWizard(topic, data, page, problem)
    {
        // Both constructors add the box, so the wizard has its input whether or not it is built
        // from existing data.
        AddInput();
    }
    void Refresh() override
    {
        RecordingWizard::Refresh();
        // Without a main window only the base refresh runs, since there is no mode to switch.
        if (page->mainWindow)
            page->mainWindow->SetWizardMode(true);
    }

    // Owned by the page's viewport as its Qt parent, so the wizard must not delete it.
    QLineEdit *box = nullptr;

private:
    void AddInput()
    {
        box = new QLineEdit(page->viewport());
        // Joining the focus chain is what lets openWizardWorksheet expect the focus in this box
        // after the page opens.
        AddToFocusChain(box);
    }
};

// Gives null for a null page, a page without a wizard and a wizard of another class, so one
// QVERIFY on the result covers all three cases.
InputWizard *WizardOf(Paper *page)
{
    return page ? dynamic_cast<InputWizard *>(page->wizard) : nullptr;
}

void SetPackage()
{
    // The values are shared state that outlives a window, so they are emptied first and a test
    // sees just the entries listed here.
    PackageValues().clear();
    for (const char *name :
         {"transformation", "toolbar/standard", "toolbar/editor", "toolbar/math", "action/Wizard",
          "action/Graph", "action/Solve", "action/SolveAll", "action/Save"})
        PackageValues()[QLatin1String(name)] = true;
}

// A catalogue of one chapter whose one entry is the test topic.
WizardChapters OneTopicCatalogue()
{
    WizardChapters chapters(1);
    chapters.front().title = QStringLiteral("Chapter");
    chapters.front().factories.push_back(std::make_unique<WizardFactoryFor<InputWizard>>(kTopic));
    return chapters;
}

// Ends a test that waits on a modal dialog nobody answers.
void CloseStrayDialogs()
{
    // The timer fires inside the dialog's own event loop. If a driver step never answers, the
    // blocked OpenWorkspaceTabs call returns after ten seconds and the check on driver.Finished()
    // can fail, instead of the run hanging.
    QTimer::singleShot(10000, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
}

} // namespace

class TestWizardWorksheets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openWizardWorksheet_data();
    void openWizardWorksheet();
    void relatedWorksheetChooser_data();
    void relatedWorksheetChooser();
    void keysBeforeTheChooserIsSeenChooseNothing();
    void savedWizardPageReadsBack();
    void unknownLegacyNumberIsNamedByItsTopic();
    void explanationTakesTheActionsAndGivesThemBack();

private:
    // Windows get a pointer to this factory. As a member of the test object it outlives the
    // windows, which are locals of the test functions.
    WizardFactoryFor<InputWizard> factory{kTopic};
    // Made anew for each test and data row, so its texts hold the messages of the current run
    // alone.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

// Qt Test calls this before each test function and each data row, so the package values are in
// place before a test builds its first window.
void TestWizardWorksheets::init()
{
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestWizardWorksheets::cleanup()
{
    recorder.reset();
    PackageValues().clear();
}

// A new worksheet workspace already has one page, so the wizard makes it two. With nothing open
// the wizard page is the only one. A problem set keeps its single page and the wizard goes to
// another program instance.
void TestWizardWorksheets::openWizardWorksheet_data()
{
    // clang-format off
    QTest::addColumn<int>("workspace"); // -1 none, else the kind of the open workspace
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("newInstance");
    QTest::newRow("no workspace") << -1 << 1 << false;
    QTest::newRow("worksheets") << 0 << 2 << false;
    QTest::newRow("problem set") << 2 << 1 << true;
    // clang-format on
}

void TestWizardWorksheets::openWizardWorksheet()
{
    QFETCH(int, workspace);
    QFETCH(int, pages);
    QFETCH(bool, newInstance);
    ApplicationWindow window;
    QStringList started;
    // Stands in for starting a real process: it keeps the arguments and reports success, so the
    // test can compare them without a second program running.
    window.SetProcessStarter([&started](const QString &, const QStringList &arguments) {
        started = arguments;
        return true;
    });
    if (workspace == 0)
        window.NewWorkspace();
    else if (workspace == 2)
        window.NewExam();
    // The start page is shown over whatever workspace is open, and opening the wizard must remove
    // it in every row, even when the wizard itself goes elsewhere.
    window.ShowWelcomePage();
    QVERIFY(window.CurrentStartPage());

    window.OpenWorkspaceTabs(&factory);
    QVERIFY(!window.CurrentStartPage());
    QVERIFY(window.Tabs());
    QCOMPARE(window.PageCount(), pages);
    const QStringList instance =
        newInstance ? QStringList{"wzd", factory.getOriginalTopic()} : QStringList();
    // Takes what follows the "--" separator. If nothing was started, indexOf gives -1, mid(0)
    // returns the whole empty list, and that equals the empty expectation. A list of "--", "wzd"
    // and the topic leaves the last two.
    QCOMPARE(started.mid(started.indexOf(QStringLiteral("--")) + 1), instance);
    if (newInstance)
        return;
    Paper *page = window.CurrentPage();
    InputWizard *wizard = WizardOf(page);
    QVERIFY(wizard);
    // The number follows the page count: "Problem 1" with no workspace before, "Problem 2" beside
    // the page that a new workspace brings.
    const QString title = QStringLiteral("Problem %1").arg(pages);
    QCOMPARE(window.Tabs()->tabText(window.Tabs()->currentIndex()), title);
    QCOMPARE(page->WorksheetName(), title);
    // Asks the window rather than the application, because a window remembers its focus child even
    // when the platform has not made it active.
    QCOMPARE(window.focusWidget(), wizard->box);
    window.Tabs()->ResetWidgetPos();
    QCOMPARE(wizard->Count(QStringLiteral("ResetWidgetPos")), 1);
    // Opening a wizard with no workspace has to create one, and it must be an unnamed worksheet
    // workspace that can be saved.
    if (workspace < 0) {
        QCOMPARE(window.File().workspaceFileName, QStringLiteral("Unnamed Workspace"));
        QVERIFY(window.File().unnamed);
        QCOMPARE(window.File().workspaceKind, int(kWorksheetWorkspace));
        QVERIFY(window.Actions().save->isEnabled());
    }
}

// Position 0 is the empty worksheet, so choice 1 means the first source and the preselected
// position 2 the second. Cancelling, or choosing a source that gives no data, still opens a page,
// but with empty input.
void TestWizardWorksheets::relatedWorksheetChooser_data()
{
    // clang-format off
    QTest::addColumn<int>("choice");     // the box position chosen; -1 keeps the preselected one
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("givesData"); // the related wizards hand their inputs on
    QTest::addColumn<QString>("input");  // of the new wizard
    QTest::newRow("preselected last") << -1 << false << true << "second";
    QTest::newRow("first worksheet") << 1 << false << true << "first";
    QTest::newRow("empty worksheet") << 0 << false << true << "";
    QTest::newRow("cancel") << 1 << true << true << "";
    QTest::newRow("no data to give") << 1 << false << false << "";
    // clang-format on
}

void TestWizardWorksheets::relatedWorksheetChooser()
{
    QFETCH(int, choice);
    QFETCH(bool, cancel);
    QFETCH(bool, givesData);
    QFETCH(QString, input);
    ApplicationWindow window;
    window.OpenWorkspaceTabs(&factory);
    window.Tabs()->AddWorksheetPage(&factory);
    window.NewWorksheet(); // a plain worksheet is never related
    const QStringList sources{"first", "second"};
    // Pages 0 and 1 are the wizards and page 2 is the plain worksheet. They become reusable only
    // now, after all pages exist, so the setup itself raises no chooser.
    for (int index = 0; index < 2; ++index) {
        InputWizard *wizard = WizardOf(window.PageAt(index));
        wizard->reusable = true;
        wizard->givesData = givesData;
        wizard->input = sources.at(index);
    }

    QStringList offered;
    int preselected = -1;
    QString label;
    TestSupport::ModalDriver driver;
    // The step is queued before OpenWorkspaceTabs, because that call does not return until the
    // chooser is closed.
    driver.Then("WizardSelectionWidget", [&](QWidget *widget) {
        auto *dialog = static_cast<WizardSelectionWidget *>(widget);
        for (int i = 0; i < dialog->worksheetBox->count(); ++i)
            offered << dialog->worksheetBox->itemText(i);
        // Read before setCurrentIndex below, which would otherwise replace the preselection with
        // the row's choice.
        preselected = dialog->worksheetBox->currentIndex();
        label = dialog->label->text();
        if (choice >= 0)
            dialog->worksheetBox->setCurrentIndex(choice);
        QTest::mouseClick(cancel ? dialog->cancelButton : dialog->okButton, Qt::LeftButton);
        return true;
    });
    CloseStrayDialogs();
    window.OpenWorkspaceTabs(&factory);
    QVERIFY(driver.Finished());
    QCOMPARE(offered, (QStringList{"Empty Worksheet", "Problem 1", "Problem 2"}));
    QCOMPARE(preselected, 2);
    QVERIFY(label.startsWith(QStringLiteral("There are 2 related worksheets")));

    // Three pages from the setup plus the new one, in the cancel row too. The plain page counts in
    // the numbering, hence "Problem 4".
    QCOMPARE(window.PageCount(), 4);
    InputWizard *made = WizardOf(window.CurrentPage());
    QVERIFY(made);
    QCOMPARE(made->input, input);
    QCOMPARE(window.Tabs()->tabText(3), QStringLiteral("Problem 4"));
    QVERIFY(window.Tabs()->RelatedWorksheetNames().isEmpty());
}

void TestWizardWorksheets::keysBeforeTheChooserIsSeenChooseNothing()
{
    ApplicationWindow window;
    window.OpenWorkspaceTabs(&factory);
    InputWizard *old = WizardOf(window.PageAt(0));
    old->reusable = true;
    old->givesData = true;
    old->input = QStringLiteral("old");

    bool stayedOpen = false;
    int chosenMeanwhile = -1;
    TestSupport::ModalDriver driver;
    // The user still types for the new worksheet: a value and Return.
    driver.Then("WizardSelectionWidget", [&](QWidget *widget) {
        auto *dialog = static_cast<WizardSelectionWidget *>(widget);
        // Keys go where a user's typing would land, or to the dialog itself when none of its
        // children has the focus.
        QWidget *focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClicks(focused, QStringLiteral("7"));
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(focused, Qt::Key_Down);
        // Had Return been accepted, the dialog would be hidden or no longer the active modal
        // widget by now.
        stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        chosenMeanwhile = dialog->ChosenIndex();
        return true;
    });
    // Once it has been seen, Return takes the choice shown.
    driver.Then("WizardSelectionWidget", [&](QWidget *widget) {
        // The wait is derived from the dialog's own constant plus a 100 ms margin, so it follows a
        // change of that delay. qWait keeps events running, so the dialog's timing can proceed.
        QTest::qWait(WizardSelectionWidget::kUnseenMilliseconds + 100);
        auto *dialog = static_cast<WizardSelectionWidget *>(widget);
        QTest::keyClick(dialog->okButton, Qt::Key_Return);
        return true;
    });
    CloseStrayDialogs();
    window.OpenWorkspaceTabs(&factory);
    QVERIFY(driver.Finished());
    QVERIFY(stayedOpen);
    // With one related worksheet the positions are 0 for empty and 1 for the old page, so 1 means
    // the preselection survived the keys.
    QCOMPARE(chosenMeanwhile, 1);
    QCOMPARE(window.PageCount(), 2);
    InputWizard *made = WizardOf(window.CurrentPage());
    QVERIFY(made);
    QCOMPARE(made->input, QStringLiteral("old"));
}

void TestWizardWorksheets::savedWizardPageReadsBack()
{
    // Declared outside the block so that it survives the first window. That window is gone before
    // loading starts, and the document alone carries the page across.
    QDomDocument document;
    {
        ApplicationWindow window;
        window.OpenWorkspaceTabs(&factory);
        WizardOf(window.CurrentPage())->input = QStringLiteral("7");
        // A name unlike the default "Problem 1" shows that the tab title comes from the document
        // and was not generated again.
        window.CurrentPage()->SetWorksheetName(QStringLiteral("Sevens"));
        document = window.WorkspaceDocument(false);
    }
    const WizardChapters chapters = OneTopicCatalogue();
    ApplicationWindow window;
    window.SetWizardCatalogue(&chapters);
    QVERIFY(window.LoadWorkspace(document.documentElement(), QStringLiteral("work.qvw")));
    QCOMPARE(window.PageCount(), 1);
    InputWizard *wizard = WizardOf(window.PageAt(0));
    QVERIFY(wizard);
    QCOMPARE(wizard->topic, kTopic);
    QCOMPARE(wizard->input, QStringLiteral("7"));
    QCOMPARE(window.Tabs()->tabText(0), QStringLiteral("Sevens"));
    QVERIFY(recorder->texts().isEmpty());
}

void TestWizardWorksheets::unknownLegacyNumberIsNamedByItsTopic()
{
    const QString type = QStringLiteral("1");
    const QString named = WizardObject::getTranslatedTopic(wizardTypeFromNumber(type));
    QVERIFY(!named.isEmpty());
    QDomDocument document;
    {
        ApplicationWindow window;
        window.OpenWorkspaceTabs(&factory);
        window.CurrentPage()->SetWorksheetName(QStringLiteral("Quiz"));
        window.Tabs()->AddWorksheetPage(&factory);
        document = window.WorkspaceDocument(false);
    }
    QDomElement wizardElement =
        document.documentElement().firstChildElement(QStringLiteral("wizard"));
    // A QDomElement refers to the node inside the document, so this changes the document itself.
    // Only the first wizard element is altered; the second page keeps a topic the catalogue knows.
    wizardElement.setAttribute(QStringLiteral("type"), type);
    const WizardChapters chapters = OneTopicCatalogue();
    // Guards the setup: if the number mapped to the catalogue's topic, the page would load and the
    // test would prove nothing.
    QVERIFY(wizardTypeFromNumber(type) != kTopic);

    ApplicationWindow window;
    window.SetWizardCatalogue(&chapters);
    // Loading still succeeds when a page is left out; the loss is told through messages and the
    // file state.
    QVERIFY(window.LoadWorkspace(document.documentElement(), QStringLiteral("work.qvw")));
    // The user hears which page stayed out, and that Save will not write
    // the file without it.
    QCOMPARE(
        recorder->texts(),
        (QStringList{
            QStringLiteral("Error loading worksheet 'Quiz'.\n\nUnknown wizard: '%1'.").arg(named),
            QStringLiteral("work.qvw opened without the pages it could not read: 'Quiz'.\n\n"
                           "Saving asks for a name, so that the file keeps these pages.")}));
    QVERIFY(window.File().unnamed);
    QVERIFY(!window.File().saved);
    // The page after it still opens.
    QCOMPARE(window.PageCount(), 1);
    QCOMPARE(window.PageAt(0)->WorksheetName(), QStringLiteral("Problem 2"));
}

void TestWizardWorksheets::explanationTakesTheActionsAndGivesThemBack()
{
    ApplicationWindow window;
    window.OpenWorkspaceTabs(&factory);
    Paper *page = window.CurrentPage();
    InputWizard *wizard = WizardOf(page);
    // Set before OkPressed, so that the page has a line to select and the solve step has something
    // to work on.
    wizard->linesToAdd = 1;
    wizard->OkPressed();
    page->data->EditSettings().visibilityLevel = kVisibilityAll;
    page->data->SetCurrentIndex(0);
    // Brings the actions up to date with the visibility and selection just set.
    window.TabChanged(page);
    const WindowActions &actions = window.Actions();
    QVERIFY(actions.solveStep->isEnabled());
    // Graph is off before the explanation opens. The last check of this test finds it still off,
    // so closing restores the earlier state and does not simply enable everything.
    QVERIFY(!actions.graph->isEnabled());
    QVERIFY(!actions.checkWork->isEnabled());

    wizard->explains = true;
    page->Explanation(false);
    QVERIFY(page->explainPanel);
    QVERIFY(!window.menuBar()->isEnabled());
    for (QAction *action : {actions.solveStep, actions.save, actions.cut})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));

    page->CloseExplanation();
    QVERIFY(window.menuBar()->isEnabled());
    for (QAction *action : {actions.solveStep, actions.save, actions.newWorksheet})
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(!actions.graph->isEnabled());
}

// Supplies a main with the QApplication that widgets need. The moc include after it is required
// because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestWizardWorksheets)
#include "tst_wizardworksheets.moc"
