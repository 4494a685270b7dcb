// A worksheet page that holds a topic wizard: what the page hands to its wizard, and what the base
// wizard does with the page's calls.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "document/ExplainWidget.h"
#include "document/NodeXml.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Legend.h"
#include "graph/Plot.h"
#include "problem/ProblemCommands.h"
#include "support/CountingPageWindow.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordingWizard.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardPage.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A wizard page of one topic in a window that counts the workspace changes;
// message boxes are answered by the recorder.
class WizardSheet
{
public:
    explicit WizardSheet(int topic = 8) : factory(WizardType(topic))
    {
        window.kind = 0;
        page = PaperForWizard(&factory, nullptr, &window);
        // The page is never shown by this class, so it gets a fixed size here to give the painting
        // and the mouse points a defined viewport.
        page->resize(640, 480);
        wizard = dynamic_cast<RecordingWizard *>(page->wizard);
    }
    // The page is deleted in the destructor's body, before the members go, so the factory, the
    // window and the recorder are still there while the page and its wizard are taken down.
    ~WizardSheet() { delete page; }
    // The page is owned through a plain pointer, so a copy of the sheet would delete it a second
    // time.
    WizardSheet(const WizardSheet &) = delete;
    WizardSheet &operator=(const WizardSheet &) = delete;

    // The wizard's solution gets count more lines, as its Simplify would make them.
    void Solve(int count) { wizard->AddSolutionLines(count); }
    int Lines() const { return static_cast<int>(page->data->lines.size()); }
    Tree_Object *Line(int index) const
    {
        return page->data->lines[static_cast<size_t>(index)].get();
    }
    // A contents point inside the line at index.
    QPoint On(int index) const
    {
        const Tree_Object *line = Line(index);
        // The point lies 2 to the right of the line's left edge and on its baseline, in contents
        // coordinates. Mouse turns such a point into viewport coordinates, so tests pass it on
        // unchanged.
        return QPoint(line->size.x + 2, line->size.baseline);
    }
    void Mouse(QEvent::Type type, QPoint contents)
    {
        const QPoint at = page->ContentsToViewport(contents);
        QMouseEvent event(type, at, page->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent handles the event before it returns, so a test can check the result right
        // after calling Mouse, without an event loop.
        QApplication::sendEvent(page->viewport(), &event);
    }

    // Being declared first, the recorder is destroyed last, so it is there to answer a message box
    // at any time in the page's life.
    TestSupport::MessageBoxRecorder recorder;
    CountingPageWindow window;
    WizardFactoryFor<RecordingWizard> factory;
    Paper *page = nullptr;
    RecordingWizard *wizard = nullptr;
};

// A PDF printer in a folder of its own, a painter on it, and the print
// setup the page prints against, 700 pixels wide.
class PdfPrintout
{
public:
    PdfPrintout() : setup(nullptr, nullptr)
    {
        // The wizard is handed this width when it prints, which is why the expected calls below
        // read "PrintWithoutExplanation 700".
        setup.pageWidth = 700;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        // Format and file name have to be set before this, since a printer does not take such
        // changes once a painter is active on it.
        painter.begin(&printer);
    }

    // The members are destroyed from the last to the first: the painter ends its work while the
    // printer still exists, and the folder is removed after both.
    QTemporaryDir dir;
    PrintSetup setup;
    QPrinter printer;
    QPainter painter;
};

// These numbers belong to this test alone. They stand in the data table as int, and
// runCommandsGoToTheWizard turns them back into calls on the page.
enum Command { Simplify, SimplifyAll, Graph, GraphAll, CheckSolution };

} // namespace

class TestWizardPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wizardPageHoldsItsWizard();
    void preFilledWizardTakesItsData();
    void wizardThatCannotReuseDataStartsEmpty();
    void runCommandsGoToTheWizard_data();
    void runCommandsGoToTheWizard();
    void simplifyAllStopsWhenNoLineIsAdded_data();
    void simplifyAllStopsWhenNoLineIsAdded();
    void paintingFramesTheLines();

    void keysGoToTheWizardFirst();
    void tabMovesAlongTheInputs();
    void tabWithoutInputsFocusesNothing();
    void mousePressGoesToTheWizardFirst();
    void doubleClickAsksTheWizard();
    void stepEditRules_data();
    void stepEditRules();

    void copyGoesToTheWizardFirst();
    void explanationChoices();
    void newProblemEmptiesTheInputs();
    void visibilityChange();
    void solutionSettingsAndNotation();
    void clearSolutionByTopic();
    void defaultStepLayout();
    void stepIntroductions_data();
    void stepIntroductions();
    void trialPassRunsTheWizardsStep_data();
    void trialPassRunsTheWizardsStep();
    void wizardsTrialGivesTheProblemsStateBack_data();
    void wizardsTrialGivesTheProblemsStateBack();
    void restartByTopic_data();
    void restartByTopic();

    void printing();
    void printingWithExplanations();

    void pageElementRoundTripsItsTopic();
    void loadingReplaysSavedSteps_data();
    void loadingReplaysSavedSteps();
    void damagedCountReplaysAtMostTheBound();
    void unknownWizardIsRefusedWithItsMessage();

    void graphWindowOutlivesItsWizard();
};

// Qt Test runs this once before the other tests, so the entries hold for the whole run and the
// loading tests depend on them.
void TestWizardPage::initTestCase()
{
    // Saved lines are read only in the node types the packages allow.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

void TestWizardPage::wizardPageHoldsItsWizard()
{
    // The sheet is held by a pointer so that it can be destroyed in the middle of the test.
    auto sheet = std::make_unique<WizardSheet>();
    QVERIFY(sheet->wizard);
    QCOMPARE(sheet->wizard->parent(), sheet->page);
    QCOMPARE(sheet->wizard->problem, sheet->page->data);
    QCOMPARE(sheet->Lines(), 0);
    QVERIFY(sheet->page->HasWizard());
    QVERIFY(sheet->page->editable);
    // The guarded pointer turns null when the wizard is deleted, which proves below that the
    // wizard goes with its page.
    QPointer<RecordingWizard> wizard = sheet->wizard;
    sheet.reset();
    QVERIFY(wizard.isNull());

    // A long sheet at the page's own resolution (1140 by 2304 at 96 dpi).
    Paper page(nullptr, nullptr, PageWizardMaker(), false);
    // The product is formed before the division, which drops the remainder: 96 * 297 = 28512, and
    // 28512 / 25 = 1140. Dividing first would give 3 * 297 = 891.
    QCOMPARE(page.size(), QSize(page.logicalDpiX() * 297 / 25, page.logicalDpiY() * 600 / 25));
}

void TestWizardPage::preFilledWizardTakesItsData()
{
    CountingPageWindow window;
    WizardFactoryFor<RecordingWizard> factory(WizardType(14));
    // The data comes from topic 13 while the factory makes topic 14, so the checks can tell the
    // two sources apart: the topic follows the factory, the input follows the data.
    auto *data = new WizardData(WizardType(13));
    WizardData::AddValue(data, QStringLiteral("y=3x-1"));
    // The page is declared after the window and the factory it uses, so it is deleted before them.
    std::unique_ptr<Paper> page(PaperForWizardData(&factory, data, nullptr, &window));
    auto *wizard = dynamic_cast<RecordingWizard *>(page->wizard);
    QVERIFY(wizard);
    QCOMPARE(wizard->factory, &factory);
    QCOMPARE(int(wizard->topic), 14);
    QCOMPARE(wizard->input, QStringLiteral("y=3x-1"));
}

void TestWizardPage::wizardThatCannotReuseDataStartsEmpty()
{
    // Like the column-arithmetic wizards: no constructor takes another
    // worksheet's inputs.
    class PlainWizard : public WizardObject
    {
    public:
        PlainWizard(WizardType topic, Paper *page, Data *problem)
            : WizardObject(page, topic, problem)
        {
        }
    };
    CountingPageWindow window;
    WizardFactoryFor<PlainWizard> factory(WizardType(8));
    auto *data = new WizardData(WizardType(8));
    WizardData::AddValue(data, QStringLiteral("12"));
    // The data also carries a saved step, a tree that needs freeing of its own when no wizard
    // takes the data over.
    data->savedStep = TreeText::Read(QStringLiteral("+Value 12"), nullptr);
    // The data and its saved step are freed (the sanitizer run sees no leak).
    std::unique_ptr<Paper> page(PaperForWizardData(&factory, data, nullptr, &window));
    auto *wizard = dynamic_cast<PlainWizard *>(page->wizard);
    QVERIFY(wizard);
    QCOMPARE(wizard->factory, &factory);
    QCOMPARE(int(wizard->topic), 8);
    // A last index of -1 means a problem without lines: neither the value nor the saved step has
    // found its way into the new wizard's problem.
    QCOMPARE(wizard->problem->LastIndex(), -1);
}

void TestWizardPage::runCommandsGoToTheWizard_data()
{
    // clang-format off
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("calls");
    // Simplify and Graph look the same from the wizard's side: both arrive as one press of OK.
    QTest::newRow("Simplify") << int(Simplify) << QStringList{"OkPressed"};
    QTest::newRow("Graph") << int(Graph) << QStringList{"OkPressed"};
    // A run of all steps is announced by SimplifyAll before the first press. Graph all sends the
    // same announcement, so the wizard cannot tell the two apart by that call.
    QTest::newRow("Simplify all") << int(SimplifyAll) << QStringList{"SimplifyAll", "OkPressed"};
    // Graph all leaves the inputs as they are.
    QTest::newRow("Graph all") << int(GraphAll) << QStringList{"SimplifyAll", "OkPressed(editable)"};
    // Checking a solution does not reach the wizard, so the list is empty and the test leaves out
    // its check of the editable state.
    QTest::newRow("Check solution") << int(CheckSolution) << QStringList{};
    // clang-format on
}

void TestWizardPage::runCommandsGoToTheWizard()
{
    QFETCH(int, command);
    QFETCH(QStringList, calls);
    WizardSheet sheet;
    switch (command) {
    case Simplify:
        sheet.page->Simplify();
        break;
    case SimplifyAll:
        sheet.page->SimplifyAll();
        break;
    case Graph:
        sheet.page->Graph();
        break;
    case GraphAll:
        sheet.page->GraphAll();
        break;
    default:
        sheet.page->CheckSolution();
        break;
    }
    QCOMPARE(sheet.wizard->calls, calls);
    // The page has stopped being editable by the end of each command that reaches the wizard. This
    // holds for Graph all too, although its OK was recorded while the page was still editable.
    if (!calls.isEmpty())
        QVERIFY(!sheet.page->editable);
    // The page remembers a run of all steps for Simplify all alone. Graph all leaves the flag
    // false even though the wizard saw the SimplifyAll call.
    QCOMPARE(sheet.page->lastRunAll, command == SimplifyAll);
    QVERIFY(sheet.recorder.shown().isEmpty());
}

void TestWizardPage::simplifyAllStopsWhenNoLineIsAdded_data()
{
    // clang-format off
    QTest::addColumn<int>("lines");
    QTest::newRow("nothing to add") << 0;
    QTest::newRow("three steps") << 3;
    // clang-format on
}

void TestWizardPage::simplifyAllStopsWhenNoLineIsAdded()
{
    QFETCH(int, lines);
    WizardSheet sheet;
    // The recording wizard adds this many lines, one for a press of OK, and none after that.
    sheet.wizard->linesToAdd = lines;
    sheet.page->SimplifyAll();
    // The run goes on while a press adds a line, and it takes one more press to find that nothing
    // came: 3 lines need 4 presses, and 0 lines need 1.
    QCOMPARE(sheet.wizard->Count(QStringLiteral("OkPressed")), lines + 1);
    QCOMPARE(sheet.Lines(), lines);
}

void TestWizardPage::paintingFramesTheLines()
{
    WizardSheet sheet;
    // Grabbing the viewport makes it paint at once, even though the page is not on the screen.
    sheet.page->viewport()->grab();
    const QStringList &calls = sheet.wizard->calls;
    QVERIFY(calls.contains(QStringLiteral("PaintBackground")));
    // A call that is not in the list has index -1. A missing PaintTexts therefore fails this
    // comparison, while a missing PaintBackground would pass it and needs the check above.
    QVERIFY(calls.indexOf(QStringLiteral("PaintBackground")) <
            calls.indexOf(QStringLiteral("PaintTexts")));
}

void TestWizardPage::keysGoToTheWizardFirst()
{
    WizardSheet sheet;
    sheet.Solve(1);
    sheet.page->editable = true;
    Tree_Object *line = sheet.Line(0);
    // The tree is kept as text, because typing changes the nodes in place and a pointer to them
    // would not show it.
    const QString before = TreeText::Write(line->root);

    sheet.wizard->takeKeys = true;
    QTest::keyClick(sheet.page->viewport(), 'x');
    QCOMPARE(sheet.wizard->Count(QStringLiteral("KeyPressed")), 1);
    QCOMPARE(TreeText::Write(line->root), before);

    // A key the wizard refuses is typed into the current line.
    sheet.wizard->takeKeys = false;
    QTest::keyClick(sheet.page->viewport(), 'x');
    // The count rises for the refused key as well: the wizard is asked first, and its answer
    // decides whether the page types the character.
    QCOMPARE(sheet.wizard->Count(QStringLiteral("KeyPressed")), 2);
    QVERIFY(TreeText::Write(line->root).contains(QStringLiteral("Literal x")));
}

void TestWizardPage::tabMovesAlongTheInputs()
{
    WizardSheet sheet;
    QList<QLineEdit *> boxes;
    for (int i = 0; i < 3; ++i) {
        // The boxes are children of the viewport, so they are deleted with the page and need no
        // cleanup here.
        boxes << new QLineEdit(sheet.page->viewport());
        boxes.last()->show();
        // The order of these calls is the order in which Tab visits the boxes.
        sheet.wizard->AddToFocusChain(boxes.last());
    }
    boxes.at(2)->setFocus();
    // Qt sends a ShortcutOverride ahead of the key press itself. Accepting it claims the key, so
    // Tab is tested at this early stage and not as an ordinary press.
    QKeyEvent tab(QEvent::ShortcutOverride, Qt::Key_Tab, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(sheet.page, &tab));
    QVERIFY(tab.isAccepted());
    // The focus was on the last box, index 2, so Tab goes round to index 0. Backtab below goes
    // from 0 back round to 2.
    QCOMPARE(sheet.wizard->focusIndex, 0);
    // The page's own focusWidget is asked and not the application's, because it gives an answer
    // even when the window is not active.
    QCOMPARE(sheet.page->focusWidget(), boxes.at(0));

    QKeyEvent backtab(QEvent::ShortcutOverride, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(QApplication::sendEvent(sheet.page, &backtab));
    QCOMPARE(sheet.wizard->focusIndex, 2);
    QCOMPARE(sheet.page->focusWidget(), boxes.at(2));

    // From a widget outside the chain Tab goes to the first input.
    sheet.page->viewport()->setFocus();
    QKeyEvent again(QEvent::ShortcutOverride, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(sheet.page, &again);
    QCOMPARE(sheet.page->focusWidget(), boxes.at(0));

    // With the middle box gone the chain closes up, and the box that had index 2 now has index 1.
    sheet.wizard->RemoveFromFocusChain(boxes.at(1));
    QCOMPARE(sheet.wizard->FocusChainIndex(boxes.at(2)), 1);
    // Two boxes are left. An index before the first and one far behind the last both end at index
    // 1, the last box, and the method returns the index it settled on.
    QCOMPARE(sheet.wizard->FocusInputAt(-1), 1);
    QCOMPARE(sheet.wizard->FocusInputAt(5), 1);
}

void TestWizardPage::tabWithoutInputsFocusesNothing()
{
    WizardSheet sheet;
    // The index is set to a value that fits no box, as an emptied chain could leave it. Tab has to
    // bring it back to 0.
    sheet.wizard->focusIndex = 3;
    sheet.page->viewport()->setFocus();
    QWidget *focused = sheet.page->focusWidget();
    // Without this check the comparison below could pass on two null pointers and prove nothing.
    QVERIFY(focused);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The wizard takes Tab even when it has no box to go to, and the focus stays where it was.
    QVERIFY(sheet.wizard->KeyPressed(&tab));
    QCOMPARE(sheet.wizard->focusIndex, 0);
    QCOMPARE(sheet.page->focusWidget(), focused);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A key other than Tab is refused by the base wizard, which leaves it for the page to type.
    QVERIFY(!sheet.wizard->KeyPressed(&other));
}

void TestWizardPage::mousePressGoesToTheWizardFirst()
{
    WizardSheet sheet;
    sheet.Solve(1);
    // The count is taken after the line was added, so the comparisons below measure the mouse
    // events alone.
    const int changes = sheet.window.changes;
    sheet.wizard->takeMouse = true;
    sheet.Mouse(QEvent::MouseButtonPress, sheet.On(0));
    QCOMPARE(sheet.wizard->Count(QStringLiteral("MousePressed")), 1);
    QCOMPARE(sheet.window.changes, changes);
    // The first click is completed before the page's button state is checked, so a pressed state
    // seen later can come from the second press alone.
    sheet.Mouse(QEvent::MouseButtonRelease, sheet.On(0));

    // A press the wizard leaves is the page's: it may start a selection
    // there, and a press alone changes nothing that is saved.
    QVERIFY(!sheet.page->buttonDown);
    sheet.wizard->takeMouse = false;
    sheet.Mouse(QEvent::MouseButtonPress, sheet.On(0));
    QCOMPARE(sheet.wizard->Count(QStringLiteral("MousePressed")), 2);
    QVERIFY(sheet.page->buttonDown);
    // The page keeps the press point in contents coordinates: Mouse converted the point to the
    // viewport, and the page has converted it back.
    QCOMPARE(sheet.page->pressPoint, sheet.On(0));
    QCOMPARE(sheet.window.changes, changes);
}

void TestWizardPage::doubleClickAsksTheWizard()
{
    WizardSheet sheet;
    sheet.Solve(2);
    // The page starts as not editable, so a change to editable further down must come from the
    // double click the wizard agreed to.
    sheet.page->editable = false;
    sheet.wizard->stepChange = 0;
    sheet.Mouse(QEvent::MouseButtonDblClick, sheet.On(1));
    // The number in the call is the index of the line that was hit. On a refusal nothing follows:
    // the wizard is not set back to unsolved and the page stays closed to typing.
    QCOMPARE(sheet.wizard->calls, QStringList{"StepChangeRequest 1"});
    QVERIFY(!sheet.page->editable);

    sheet.wizard->calls.clear();
    sheet.wizard->stepChange = 1;
    sheet.Mouse(QEvent::MouseButtonDblClick, sheet.On(0));
    // Once the wizard agrees, the page tells it that the problem is no longer solved, opens itself
    // for typing and makes the clicked line the current one.
    QCOMPARE(sheet.wizard->calls, QStringList({"StepChangeRequest 0", "SetSolved 0"}));
    QVERIFY(sheet.page->editable);
    QCOMPARE(sheet.page->data->CurrentLine(), sheet.Line(0));
}

void TestWizardPage::stepEditRules_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer"); // queued answer, 0 for none
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<int>("linesAfter");
    QTest::addColumn<QString>("message");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // A topic with fixed steps refuses at once. A message is shown but no question is asked, so no
    // answer is queued.
    QTest::newRow("fixed steps") << 3 << 1 << 0 << false << 0 << false << 1 << MessageText(200);
    // A single step has nothing after it that could be lost, so the change is allowed without a
    // question.
    QTest::newRow("first step alone") << 6 << 1 << 0 << false << 0 << true << 1 << QString();
    QTest::newRow("first step, No") << 6 << 3 << 0 << false << no << false << 3 << MessageText(270);
    // Yes removes the lines after the changed one, which leaves index + 1 of them: 1 line for
    // index 0 here, and 3 of the 4 lines for index 2 below. No leaves them all.
    QTest::newRow("first step, Yes") << 6 << 3 << 0 << false << yes << true << 1 << MessageText(270);
    QTest::newRow("edited step, No") << 8 << 4 << 2 << true << no << false << 4 << MessageText(270);
    QTest::newRow("edited step, Yes") << 8 << 4 << 2 << true << yes << true << 3 << MessageText(270);
    QTest::newRow("edited last step") << 8 << 3 << 2 << true << 0 << true << 3 << QString();
    // A line the wizard generated and nobody typed cannot be edited in this topic, and the refusal
    // comes without a message.
    QTest::newRow("generated step") << 8 << 3 << 1 << false << 0 << false << 3 << QString();
    // clang-format on
}

void TestWizardPage::stepEditRules()
{
    QFETCH(int, topic);
    QFETCH(int, lines);
    QFETCH(int, index);
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(bool, agreed);
    QFETCH(int, linesAfter);
    QFETCH(QString, message);
    WizardSheet sheet(topic);
    sheet.Solve(lines);
    // The lines come from the wizard, so the flag is set by hand to make one of them look like a
    // line the user typed.
    sheet.Line(index)->typed = typed;
    // The answer has to be in the queue before the request, because the box opens and is answered
    // inside that call.
    if (answer)
        sheet.recorder.QueueAnswer(answer);
    // The wizard is asked directly, without a double click, so the rules are tested apart from
    // what the page does with the answer.
    QCOMPARE(sheet.wizard->StepChangeRequest(sheet.Line(index), index), agreed);
    QCOMPARE(sheet.Lines(), linesAfter);
    const QStringList shown = sheet.recorder.texts();
    // A row without a message expects no box at all; otherwise a box must have appeared.
    QCOMPARE(shown.isEmpty(), message.isEmpty());
    // The comparison uses the message up to its first line break, which is enough to tell which
    // message it was.
    if (!message.isEmpty())
        QVERIFY2(shown.first().startsWith(message.section(QLatin1Char('\n'), 0, 0)),
                 qPrintable(shown.first()));
}

void TestWizardPage::copyGoesToTheWizardFirst()
{
    WizardSheet sheet;
    sheet.Solve(1);
    // This text is a marker. Had the page gone on to copy its own line, the clipboard would no
    // longer hold it.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    sheet.wizard->copies = true;
    // 28 asks the page to copy and 27 to cut. The wizard reports the copy as done, so the page
    // must not add its own.
    sheet.page->ClipboardOp(28);
    QCOMPARE(sheet.wizard->Count(QStringLiteral("CopyToClipboard")), 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    // Cut is never the wizard's.
    sheet.page->ClipboardOp(27);
    QCOMPARE(sheet.wizard->Count(QStringLiteral("CopyToClipboard")), 1);
}

void TestWizardPage::explanationChoices()
{
    WizardSheet sheet;
    sheet.Solve(2);
    // The level is set on the problem directly, which avoids the wizard calls that a change
    // through SetVisibilityLevel brings.
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    sheet.wizard->ownExplanation = true;
    sheet.page->Explanation(false);
    // A wizard that shows an explanation of its own keeps the page from opening its panel.
    QVERIFY(!sheet.page->explainPanel);
    QCOMPARE(sheet.wizard->calls, QStringList{"ShowOwnExplanation"});

    // The wizard explains its line itself, the first line too.
    sheet.wizard->ownExplanation = false;
    sheet.wizard->explains = true;
    // The first line has no line before it to be derived from. The panel opens all the same,
    // because the wizard supplies the text, and its previousLine stays null.
    sheet.page->data->SetCurrentIndex(0);
    sheet.page->Explanation(false);
    QVERIFY(sheet.page->explainPanel);
    QVERIFY(!sheet.page->explainPanel->previousLine);
    QVERIFY(sheet.wizard->ExplanationShown());
    sheet.wizard->calls.clear();
    sheet.page->CloseExplanation();
    QVERIFY(!sheet.page->explainPanel);
    // Closing the panel has the wizard refresh itself, since the panel and the wizard share the
    // same page.
    QVERIFY(sheet.wizard->calls.contains(QStringLiteral("Refresh")));

    // Otherwise a generated line without steps gets the page's message.
    sheet.wizard->explains = false;
    sheet.page->data->SetCurrentIndex(1);
    sheet.page->Explanation(false);
    QVERIFY(!sheet.page->explainPanel);
    // This counts the boxes of the whole test, so it also shows that the two earlier ways of
    // explaining brought up none.
    QCOMPARE(sheet.recorder.texts().size(), 1);
}

void TestWizardPage::newProblemEmptiesTheInputs()
{
    WizardSheet sheet;
    sheet.Solve(2);
    sheet.page->NewProblem();
    // The page hands the emptying over to the wizard and removes no line itself, which is why both
    // lines are still there after the recorded call.
    QCOMPARE(sheet.wizard->calls, QStringList{"ClearWorksheet"});
    QCOMPARE(sheet.Lines(), 2);
    QVERIFY(sheet.page->editable);
}

void TestWizardPage::visibilityChange()
{
    WizardSheet sheet;
    // The page gets this variable by reference and writes the new level into it when the change
    // goes through. Its value therefore tells whether the change was accepted.
    int stored = 2;
    sheet.page->SetVisibilityLevel(3, stored);
    // Without a solution there is nothing to lose, so the wizard is not asked and is simply set
    // back to unsolved.
    QCOMPARE(sheet.wizard->calls, QStringList{"SetSolved 0"});
    QCOMPARE(stored, 3);
    QCOMPARE(sheet.page->data->UserSettings().visibilityLevel, int(kVisibilityHigh));

    sheet.Solve(2);
    // The wizard now refuses. The page must leave the stored level at 3 and keep both lines.
    sheet.wizard->answer = 0;
    sheet.page->SetVisibilityLevel(1, stored);
    QCOMPARE(sheet.wizard->calls, QStringList{"ChangeVisibility"});
    QCOMPARE(stored, 3);
    QCOMPARE(sheet.Lines(), 2);

    // The base wizard asks 269 and drops the solution on Yes.
    sheet.wizard->calls.clear();
    sheet.wizard->answer = -1;
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    sheet.page->SetVisibilityLevel(1, stored);
    QCOMPARE(stored, 1);
    // Accepting the new level costs the whole solution, because its lines were made for the old
    // one.
    QCOMPARE(sheet.Lines(), 0);
    QVERIFY(sheet.wizard->calls.contains(QStringLiteral("VisibilityChanged")));
    QVERIFY(sheet.recorder.texts().last().startsWith(
        MessageText(269).section(QLatin1Char('\n'), 0, 0)));
}

void TestWizardPage::solutionSettingsAndNotation()
{
    WizardSheet sheet;
    // A page without a solution may restart without asking, so the wizard hears nothing.
    QVERIFY(sheet.page->ConfirmRestart());
    QVERIFY(sheet.wizard->calls.isEmpty());

    sheet.Solve(1);
    // One line is not enough for the wizard to be told of a new notation; with the second line
    // added below it is.
    sheet.page->ApplyNotation();
    QVERIFY(!sheet.wizard->calls.contains(QStringLiteral("NotationChanged")));
    sheet.Solve(1);
    sheet.page->ApplyNotation();
    QCOMPARE(sheet.wizard->calls, QStringList{"NotationChanged"});

    sheet.wizard->calls.clear();
    sheet.wizard->answer = 0;
    // The wizard's refusal becomes the page's answer, and the lines stay as they are.
    QVERIFY(!sheet.page->ConfirmRestart());
    QCOMPARE(sheet.wizard->calls, QStringList{"AllowSolutionChange"});
    QCOMPARE(sheet.Lines(), 2);

    sheet.wizard->calls.clear();
    sheet.page->UpdateActions();
    QCOMPARE(sheet.wizard->calls, QStringList{"Refresh"});
}

void TestWizardPage::clearSolutionByTopic()
{
    // A topic whose first line is typed keeps it.
    WizardSheet typedFirst(15);
    typedFirst.Solve(3);
    QVERIFY(typedFirst.wizard->HasSolution());
    typedFirst.wizard->ClearSolution();
    QCOMPARE(typedFirst.Lines(), 1);
    // The typed line that is left does not count as a solution. In topic 1 below, a single line
    // already does.
    QVERIFY(!typedFirst.wizard->HasSolution());
    const QRect first = typedFirst.Line(0)->rect;
    // The contents shrink to the line that is left, with a margin of 15 at the right and 17 at the
    // bottom.
    QCOMPARE(typedFirst.page->ContentsWidth(), first.right() + 15);
    QCOMPARE(typedFirst.page->ContentsHeight(), first.bottom() + 17);
    // A line is still shown, so the inputs are not put back in their starting place. That happens
    // below, where clearing leaves the page empty.
    QVERIFY(!typedFirst.wizard->calls.contains(QStringLiteral("ResetWidgetPos")));

    WizardSheet other(1);
    other.Solve(1);
    QVERIFY(other.wizard->HasSolution());
    other.wizard->ClearSolution();
    QCOMPARE(other.Lines(), 0);
    // With no line left the contents drop to nothing and no margin is added.
    QCOMPARE(other.page->ContentsWidth(), 0);
    QCOMPARE(other.page->ContentsHeight(), 0);
    QCOMPARE(other.wizard->calls, QStringList{"ResetWidgetPos"});
}

void TestWizardPage::defaultStepLayout()
{
    WizardSheet sheet;
    sheet.Solve(2);
    // The contents start out small, so a height that reaches the last line can come from the
    // layout alone.
    sheet.page->ResizeContents(100, 100);
    sheet.wizard->LayoutSteps(60, 300);
    const Tree_Object *first = sheet.Line(0);
    const Tree_Object *second = sheet.Line(1);
    QCOMPARE(first->originX, 60);
    QCOMPARE(first->originY, 300);
    // The second line starts 100 below the first line's descent. With a descent of 20, for
    // example, it would be placed at 300 + 20 + 100 = 420.
    QCOMPARE(second->originY, 300 + first->size.descent + 100);
    // The contents reach down to the last line's bottom.
    QVERIFY(sheet.page->ContentsHeight() >= second->size.baseline + second->size.descent);
}

void TestWizardPage::stepIntroductions_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("second"); // the second line's tree
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("words"); // empty: no introduction
    // Trees are written as a sign and a node name, with the parts in brackets, so this one stands
    // for x + 1 and the next for y = x + 1.
    const QString sum = QStringLiteral("+Plus(+Literal x, +Value 1)");
    const QString equation = QStringLiteral("+Equal(+Literal y, +Plus(+Literal x, +Value 1))");
    QTest::newRow("degree") << 57 << sum << 1 << "degree";
    // For this topic an equation in the second line brings no introduction, while the plain
    // expression in the row above does.
    QTest::newRow("degree of an equation") << 57 << equation << 1 << "";
    QTest::newRow("degree on the first line") << 57 << sum << 0 << "";
    QTest::newRow("leading coefficient") << 58 << sum << 1 << "leading coefficient";
    QTest::newRow("type") << 59 << equation << 1 << "type of the given";
    QTest::newRow("inverse") << 47 << sum << 2 << "inverse function";
    QTest::newRow("inverse too early") << 47 << sum << 1 << "";
    QTest::newRow("other topic") << 8 << sum << 1 << "";
    // clang-format on
}

void TestWizardPage::stepIntroductions()
{
    QFETCH(int, topic);
    QFETCH(QString, second);
    QFETCH(int, current);
    QFETCH(QString, words);
    WizardSheet sheet(topic);
    sheet.Solve(3);
    std::unique_ptr<Tree_Object> line = TreeText::Line(second, sheet.page);
    Tree_Object *replaced = sheet.Line(1);
    // The roots are exchanged and not overwritten, so the page's line object stays in place and
    // both trees keep an owner.
    std::swap(replaced->root, line->root);
    sheet.page->data->SetCurrentIndex(current);
    const QString text = sheet.wizard->StepIntroText();
    if (words.isEmpty()) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
    } else {
        // The text must be centred and contain the expected words. The rest of the sentence is
        // left open.
        QVERIFY2(text.startsWith(QStringLiteral("<center>")) && text.contains(words),
                 qPrintable(text));
    }
    // The trees go back to where they came from before the helper line is destroyed at the end of
    // the test.
    std::swap(replaced->root, line->root);
}

void TestWizardPage::printing()
{
    WizardSheet sheet;
    sheet.Solve(2);
    // Printing moves the lines to fit the paper, so the place of the second line is noted here to
    // see whether it comes back.
    const QPoint second(sheet.Line(1)->originX, sheet.Line(1)->originY);
    PdfPrintout out;
    sheet.page->Print(out.painter, out.printer, out.setup);
    // The order is part of the rule: positions are stored before anything moves and restored as
    // the last step. In between, the wizard is called once for each line, with the line's index.
    QCOMPARE(sheet.wizard->calls,
             QStringList({"StoreStepPositions", "PrintWithoutExplanation 700", "PrintStepExtra 0",
                          "PrintStepExtra 1", "PlaceFirstStep", "RestoreStepPositions"}));
    QCOMPARE(QPoint(sheet.Line(1)->originX, sheet.Line(1)->originY), second);
}

void TestWizardPage::printingWithExplanations()
{
    WizardSheet sheet;
    sheet.Solve(2);
    PdfPrintout out;
    sheet.page->PrintWithExplanations(out.painter, out.printer, out.setup);
    // Two calls are added to those of plain printing: the wizard is first asked whether it prints
    // the page itself, and it gets a call for the first explanation before the steps.
    QCOMPARE(sheet.wizard->calls,
             QStringList({"StoreStepPositions", "PrintsItself", "PrintWithoutExplanation 700",
                          "PrintFirstExplanation 1", "PrintStepExtra 0", "PrintStepExtra 1",
                          "PlaceFirstStep", "RestoreStepPositions"}));

    sheet.wizard->calls.clear();
    sheet.wizard->printsItself = true;
    sheet.page->PrintWithExplanations(out.painter, out.printer, out.setup);
    // A wizard that prints itself gets one call in place of those for the single steps. Storing
    // and restoring the positions still encloses it.
    QCOMPARE(sheet.wizard->calls,
             QStringList({"StoreStepPositions", "PrintsItself", "PrintSolution", "PlaceFirstStep",
                          "RestoreStepPositions"}));
}

void TestWizardPage::pageElementRoundTripsItsTopic()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    {
        // This sheet lives in a block of its own, so nothing but the XML is left of it when the
        // page is read back.
        WizardSheet sheet(3);
        sheet.wizard->input = QStringLiteral("(1,2) (3,4)");
        sheet.page->worksheetName = QStringLiteral("Sheet 4");
        sheet.Solve(2);
        sheet.page->SaveXml(document, root);
        QCOMPARE(sheet.wizard->calls, QStringList{"WriteXml"});
    }
    const QDomElement element = root.firstChildElement();
    QCOMPARE(element.tagName(), QStringLiteral("wizard"));
    // The untranslated title, in its older wording.
    QCOMPARE(element.attribute(QStringLiteral("type")),
             QStringLiteral("Slope of a line joining two points"));
    QCOMPARE(element.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Sheet 4"));
    // The count is the number of solution lines. The lines are not expected back from the file;
    // the loading page makes them again by pressing OK that many times.
    QCOMPARE(element.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("2"));

    // The saved title names the factory of the page read back.
    WizardChapters chapters;
    chapters.emplace_back();
    chapters.back().factories.push_back(
        std::make_unique<WizardFactoryFor<RecordingWizard>>(WizardType(3)));
    // The title in the file is the only link to the topic, so the lookup has to accept the older
    // wording that was saved.
    WizardFactory *factory = findWizardFactory(element.attribute(QStringLiteral("type")), chapters);
    QVERIFY(factory);
    RecordingWizard *wizard = nullptr;
    CountingPageWindow window;
    Paper page(
        nullptr, &window,
        [&](Paper *onPage, Data *problem) {
            // The page calls this while it is being built. Keeping the pointer here gives the test
            // a typed view of the wizard; the cast holds because the one factory in the list makes
            // this type.
            wizard = static_cast<RecordingWizard *>(factory->create(onPage, problem));
            // The wizard could add 5 lines, but the file says 2. Two presses and two lines below
            // show that the saved count ends the replay.
            wizard->linesToAdd = 5;
            return wizard;
        },
        true);
    QVERIFY(page.LoadXml(element, nullptr));
    // The inputs are read before the first press, because the replayed steps are worked out from
    // them.
    QCOMPARE(wizard->calls, QStringList({"ReadXml", "OkPressed", "OkPressed"}));
    QCOMPARE(wizard->input, QStringLiteral("(1,2) (3,4)"));
    QCOMPARE(page.data->lines.size(), size_t(2));
    QCOMPARE(page.WorksheetName(), QStringLiteral("Sheet 4"));
    QVERIFY(!page.busy);
}

void TestWizardPage::loadingReplaysSavedSteps_data()
{
    // clang-format off
    QTest::addColumn<bool>("solving");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("calls");
    // The saved lines come first, then the replay. A count of 2 means two presses of OK on top of
    // the loaded lines.
    QTest::newRow("graph replays") << false << "2"
                                   << QStringList({"ReadXml", "StepLoaded 1", "OkPressed", "OkPressed"});
    // In solve mode SolveStep comes ahead of each press. That is the one difference from the row
    // above.
    QTest::newRow("solving replays")
        << true << "2"
        << QStringList({"ReadXml", "StepLoaded 1", "SolveStep", "OkPressed", "SolveStep", "OkPressed"});
    // A count of zero replays nothing. A negative number and a text that is no number are treated
    // the same way, and loading still succeeds.
    QTest::newRow("zero") << false << "0" << QStringList({"ReadXml", "StepLoaded 1"});
    QTest::newRow("negative") << false << "-4" << QStringList({"ReadXml", "StepLoaded 1"});
    QTest::newRow("not a number") << false << "two" << QStringList({"ReadXml", "StepLoaded 1"});
    // clang-format on
}

void TestWizardPage::loadingReplaysSavedSteps()
{
    QFETCH(bool, solving);
    QFETCH(QString, count);
    QFETCH(QStringList, calls);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    document.appendChild(element);
    auto given = TreeText::Line(QStringLiteral("+Literal x"));
    // The tree is converted twice because an XML element can have only one parent: appending the
    // same element again would move it and leave a single line.
    element.appendChild(TreeToXml(given->root, document));
    element.appendChild(TreeToXml(given->root, document));
    QDomElement steps = document.createElement(QStringLiteral("count"));
    steps.appendChild(document.createTextNode(count));
    element.appendChild(steps);

    WizardSheet sheet(13);
    // The mode is set before loading, since it decides during the replay whether SolveStep is
    // called.
    sheet.page->solveMode = solving;
    QString error;
    QVERIFY2(sheet.page->LoadXml(element, &error), qPrintable(error));
    QCOMPARE(sheet.wizard->calls, calls);
    // Both lines come from the two saved trees. The replayed presses add none, because this wizard
    // was not told to add lines.
    QCOMPARE(sheet.Lines(), 2);
    QVERIFY(!sheet.Line(0)->typed);
    QVERIFY(sheet.Line(1)->typed);
    QVERIFY(sheet.recorder.shown().isEmpty());
}

void TestWizardPage::damagedCountReplaysAtMostTheBound()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    document.appendChild(element);
    QDomElement steps = document.createElement(QStringLiteral("count"));
    // Two thousand million still fits in an int, whose limit is 2147483647. The text is thus read
    // as a real number, and the bound alone has to stop the replay.
    steps.appendChild(document.createTextNode(QStringLiteral("2000000000")));
    element.appendChild(steps);

    WizardSheet sheet;
    QString error;
    QVERIFY2(sheet.page->LoadXml(element, &error), qPrintable(error));
    // Unlike Simplify all, the replay does not end at a press that adds no line: this wizard adds
    // none and is still pressed up to the bound.
    QCOMPARE(sheet.wizard->Count(QStringLiteral("OkPressed")), PageWizard::kMaxSolutionSteps);
    // The value itself is pinned too, because the line above would hold for whatever bound was
    // set.
    QCOMPARE(PageWizard::kMaxSolutionSteps, 10000);
    QVERIFY(!sheet.page->IsBusy());
    QVERIFY(sheet.recorder.shown().isEmpty());
}

void TestWizardPage::unknownWizardIsRefusedWithItsMessage()
{
    // The recorder must exist before the workspace is loaded, or the message boxes would wait for
    // a user.
    TestSupport::MessageBoxRecorder recorder;
    ApplicationWindow window;
    QDomDocument document;
    // The unknown page stands before a readable one, so the test can show that a failure does not
    // end the loading.
    QVERIFY(document.setContent(
        QStringLiteral("<workspace><wizard type=\"No such topic\"><name>Sheet 2</name></wizard>"
                       "<Problem><name>Sheet 3</name></Problem></workspace>")));
    window.LoadWorkspace(document.documentElement(), QStringLiteral("test.qvw"));
    const QStringList texts = recorder.texts();
    // One box reports the page that failed, and one follows when the loading is over; the readable
    // page adds none.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.first().contains(QStringLiteral("Error loading worksheet 'Sheet 2'.")),
             qPrintable(texts.first()));
    QVERIFY2(texts.first().contains(QStringLiteral("Unknown wizard: 'No such topic'.")),
             qPrintable(texts.first()));
    // Once the rest is open, the user hears that Save will not write the file
    // without the page.
    QCOMPARE(texts.last(),
             QStringLiteral("test.qvw opened without the pages it could not read: 'Sheet 2'.\n\n"
                            "Saving asks for a name, so that the file keeps these pages."));
    // The pages after it still load.
    QCOMPARE(window.PageCount(), 1);
}

void TestWizardPage::trialPassRunsTheWizardsStep_data()
{
    // clang-format off
    QTest::addColumn<bool>("solving");
    QTest::addColumn<bool>("stepChanges");
    QTest::addColumn<bool>("final");
    // A line is final when a further step would leave it as it is, so an unchanged trial gives
    // true and a changed one false, in solve mode and in graph mode alike.
    QTest::newRow("solving, unchanged") << true << false << true;
    QTest::newRow("graphing, unchanged") << false << false << true;
    QTest::newRow("solving, changed") << true << true << false;
    // clang-format on
}

void TestWizardPage::trialPassRunsTheWizardsStep()
{
    QFETCH(bool, solving);
    QFETCH(bool, stepChanges);
    QFETCH(bool, final);
    WizardSheet sheet;
    sheet.Solve(1);
    Data *problem = sheet.page->data;
    sheet.page->solveMode = solving;
    problem->SetSolveFor(QStringLiteral("x"));
    sheet.wizard->stepChanges = stepChanges;
    Tree_Object *line = sheet.Line(0);
    const QString before = TreeText::Write(line->root);

    // The question is answered by running the wizard's step once as a trial on the line.
    QCOMPARE(ProblemCommands(*problem).IsFinalLine(line), final);
    // The graph flag is the opposite of solve mode, and a bool is written as a number here:
    // solving gives "graph 0", graphing gives "graph 1".
    QCOMPARE(sheet.wizard->calls,
             QStringList{QStringLiteral("SimplifyStep graph %1 explain 0").arg(!solving)});
    // The trial line is thrown away, and a wizard's line is no answer to check.
    QCOMPARE(TreeText::Write(line->root), before);
    // The trial must leave no trace: no check mode, no result tree and no busy page.
    QVERIFY(!problem->CheckMode());
    QVERIFY(!problem->ResultTree());
    QVERIFY(!sheet.page->IsBusy());
}

void TestWizardPage::wizardsTrialGivesTheProblemsStateBack_data()
{
    // clang-format off
    QTest::addColumn<bool>("intervalSolution");
    QTest::addColumn<bool>("stepChanges");
    QTest::newRow("a solution, unchanged") << false << false;
    QTest::newRow("a solution, changed") << false << true;
    QTest::newRow("through test intervals, unchanged") << true << false;
    QTest::newRow("through test intervals, changed") << true << true;
    // clang-format on
}

// The wizard's trial step may work on the problem itself: the problem's
// result, its lines and its step state are its own again after the trial,
// whatever the verdict.
void TestWizardPage::wizardsTrialGivesTheProblemsStateBack()
{
    QFETCH(bool, intervalSolution);
    QFETCH(bool, stepChanges);
    WizardSheet sheet;
    // With two lines and the question put to the first, a trial that shortened the list or added
    // to it would show in the last index.
    sheet.Solve(2);
    Data *problem = sheet.page->data;
    sheet.page->solveMode = true;
    problem->SetSolveFor(QStringLiteral("x"));
    if (intervalSolution)
        problem->MarkIntervalSolution();
    const QString result = QStringLiteral("+Equal(+Literal x, +Value 2)");
    problem->SetResultTree(TreeText::Read(result, nullptr), true);
    // The address is kept as well as the text. Together they show that the problem still holds the
    // very same tree and that its content is unchanged.
    const Node_Object *tree = problem->ResultTree();
    const int last = problem->LastIndex();
    sheet.wizard->stepChanges = stepChanges;

    // The verdict differs between the rows, but the checks after it are the same for both: the
    // state comes back whichever way the trial ends.
    QCOMPARE(ProblemCommands(*problem).IsFinalLine(sheet.Line(0)), !stepChanges);
    QCOMPARE(problem->LastIndex(), last);
    QCOMPARE(problem->ResultTree(), tree);
    QCOMPARE(TreeText::Write(problem->ResultTree()), result);
    QCOMPARE(problem->IntervalSolution(), intervalSolution);
    QCOMPARE(problem->SolveFor(), QStringLiteral("x"));
    QVERIFY(!problem->CheckMode());
    QVERIFY(!sheet.page->IsBusy());
}

void TestWizardPage::restartByTopic_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("linesAfter");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("inputsPlaced");
    // Restarting keeps the first of the three lines and makes it the current one.
    QTest::newRow("steps go") << 8 << 3 << 1 << 0 << false;
    // This topic keeps all three lines, and the current line is the second one, not the first.
    QTest::newRow("evaluate a function keeps its values") << 39 << 3 << 3 << 1 << false;
    // With no lines at all the page goes back to its empty state, so the inputs are placed anew.
    // The other rows expect no such call.
    QTest::newRow("nothing left to show") << 8 << 0 << 0 << 0 << true;
    // clang-format on
}

void TestWizardPage::restartByTopic()
{
    QFETCH(int, topic);
    QFETCH(int, lines);
    QFETCH(int, linesAfter);
    QFETCH(int, current);
    QFETCH(bool, inputsPlaced);
    WizardSheet sheet(topic);
    sheet.Solve(lines);
    // The contents are made far larger than the lines need, so the restart has to shrink them
    // visibly.
    sheet.page->ResizeContents(2000, 3000);
    sheet.page->data->SetSolveFor(QStringLiteral("x"));

    sheet.page->RestartProblem(true);
    QCOMPARE(sheet.Lines(), linesAfter);
    QCOMPARE(sheet.page->data->currentIndex, current);
    // The variable to solve for belongs to the old run and is cleared with it.
    QVERIFY(sheet.page->data->SolveFor().isEmpty());
    QCOMPARE(sheet.wizard->Count(QStringLiteral("ResetWidgetPos")), inputsPlaced ? 1 : 0);
    if (inputsPlaced) {
        QCOMPARE(sheet.page->ContentsWidth(), 0);
        QCOMPARE(sheet.page->ContentsHeight(), 0);
    } else {
        // The contents end just after the last line shown.
        const Tree_Object *last = sheet.Line(sheet.page->data->LastVisibleIndex());
        // The margin of 17 below the last visible line is the same one that ClearSolution leaves.
        QCOMPARE(sheet.page->ContentsHeight(), last->rect.bottom() + 17);
    }
}

void TestWizardPage::graphWindowOutlivesItsWizard()
{
    // The problem and the tree for the graph come from this harness and not from the page, so they
    // are still there when the page is gone.
    StepHarness harness(QStringLiteral("y=2x+1"));
    auto sheet = std::make_unique<WizardSheet>(4);
    RecordingWizard *wizard = sheet->wizard;
    // The window is given both the page and the wizard, yet it must survive them. The guarded
    // pointer would show if the page had taken it along.
    QPointer<GraphData> window = new GraphData(sheet->page, wizard, QStringLiteral("Line"),
                                               &harness.problem, harness.problem.LastLine()->root);
    // The marked point is set while the wizard exists and is looked for again at the end, after
    // the page has gone.
    window->ShowWithPoint(1, 3);
    window->resize(700, 600);
    window->PlotWidget()->zoomIn();
    // While the wizard lives, work in the window is reported to it. This shows that there is a
    // link which has to be cut later.
    QVERIFY(wizard->Count(QStringLiteral("UpdateGraph")) > 0);
    // A window that goes first tells its wizard.
    delete new GraphData(sheet->page, wizard, QStringLiteral("Line"), &harness.problem,
                         harness.problem.LastLine()->root);
    // The second window was deleted first and reported this to the wizard once. The first window
    // is still open and has not added to the count.
    QCOMPARE(wizard->Count(QStringLiteral("GraphClosed")), 1);

    // The page goes, and its wizard with it; the window works on alone.
    sheet.reset();
    // Zooming and resizing are the actions that reached the wizard before. If the window still
    // held its pointer, they would now call into a deleted object.
    window->PlotWidget()->zoomIn();
    window->resize(600, 700);
    window->LegendButtons().at(0)->click();
    window->PlotWidget()->replot();
    // The point given to ShowWithPoint is still marked, so the window's content did not depend on
    // the page.
    QCOMPARE(window->PlotWidget()->MarkedPoints().size(), size_t(1));
    window->close();
    // Closing does not delete the window, and no page is left to own it, so the test deletes it
    // itself.
    delete window;
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestWizardPage)
#include "tst_wizardpage.moc"
