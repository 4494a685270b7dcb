// The wizards' numeric input boxes: the key rules, the length limits, nothing pasted past the
// rules, Return and Tab between boxes, the focus of a solved wizard, and a click that discards a
// solution.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "support/CountingPageWindow.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordingWizard.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include <memory>

namespace {

// The two key messages are compared with the recorder's list in full, whereas the last text is
// checked as a beginning, so the question may go on after it.
const QString kDecimalPointText = QStringLiteral("A decimal point is expected.");
const QString kNumericOnlyText = QStringLiteral("Only numeric values can be entered.");
const QString kLoseProblemText = QStringLiteral("You will lose the old problem.");

// A wizard page of one topic with boxes on its viewport; message boxes go
// to the recorder.
class BoxSheet
{
public:
    // The factory takes its topic in the initializer list, but the page has to wait for the body:
    // it is given the addresses of the factory and the window, and both must be complete by then.
    explicit BoxSheet(int topic = 8) : factory(WizardType(topic))
    {
        window.kind = 0;
        page.reset(PaperForWizard(&factory, nullptr, &window));
        page->resize(640, 480);
        // The page made the wizard through the factory. The cast gives the tests the recording
        // type, with its calls list and settable flags, and would yield null for a wizard of
        // another class.
        wizard = dynamic_cast<RecordingWizard *>(page->wizard);
    }

    // The order of the calls is the order of the focus chain, so the first box added is the one
    // the last leads back to. The viewport is the box's Qt parent and deletes it, so callers keep
    // a plain pointer and must not delete it.
    InputBox *AddBox()
    {
        auto *box = new InputBox(wizard, page->viewport(), true);
        wizard->AddToFocusChain(box);
        return box;
    }
    // The wizard shows count solution lines, as its Simplify makes them.
    void Solve(int count) { wizard->AddSolutionLines(count); }
    int Lines() const { return static_cast<int>(page->data->lines.size()); }

    // Members are destroyed from the bottom up. The page goes before the factory and the window it
    // was given pointers to, and the recorder goes last, so a message box raised while the page is
    // torn down still has it in place. Keep this order when adding members.
    TestSupport::MessageBoxRecorder recorder;
    CountingPageWindow window;
    WizardFactoryFor<RecordingWizard> factory;
    std::unique_ptr<Paper> page;
    // Points at the page's own wizard and is not owned here. It is valid as long as the page is.
    RecordingWizard *wizard = nullptr;
};

// A wizard with one box made as a topic makes it, for the window tests.
class OneBoxWizard : public RecordingWizard
{
    Q_OBJECT
public:
    // The box is created in the initializer list, after the base class, because it is handed this
    // wizard and the base part must exist by then. The viewport is its parent, as in
    // BoxSheet::AddBox.
    OneBoxWizard(WizardType topic, Paper *page, Data *problem)
        : RecordingWizard(topic, page, problem), box(new InputBox(this, page->viewport(), true))
    {
        AddToFocusChain(box);
    }
    // The base runs first and does its usual work, then the main window is put into wizard mode. A
    // page without a main window skips that second step.
    void Refresh() override
    {
        RecordingWizard::Refresh();
        if (page->mainWindow)
            page->mainWindow->SetWizardMode(true);
    }

    InputBox *box;
};

} // namespace

// Each slot builds its own BoxSheet, so recorded messages and wizard calls start afresh for every
// data row. A slot ending in _data fills the table for the slot of the same name, which Qt Test
// then runs once per row. The shortcut test is the exception: it needs a real ApplicationWindow,
// because a lone page has no window actions to reach.
class TestInputBox : public QObject
{
    Q_OBJECT

private slots:
    void boxShape();
    void keyRules_data();
    void keyRules();
    void lengthLimits_data();
    void lengthLimits();
    void contextMenuHasNoPaste();
    void controlKeysReachTheWindowShortcuts();

    void returnGoesToTheNextBox();
    void tabGoesRoundFourBoxes();
    void focusFollowsTheInputsEditableFlag();

    void clickOnASolvedWizard_data();
    void clickOnASolvedWizard();
    void clickWithoutASolutionClearsUnasked();
    void releaseWithoutPressIsSwallowed();
    void clickOnTheRelationTopic_data();
    void clickOnTheRelationTopic();
};

void TestInputBox::boxShape()
{
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    QCOMPARE(box->size(), QSize(80, 24));
    QCOMPARE(box->maxLength(), 6);
    QVERIFY(!box->hasFrame());
    QCOMPARE(box->font().family(), QStringLiteral("Arial"));
    QCOMPARE(box->font().pointSize(), 14);
    QVERIFY(!box->font().bold());
    QCOMPARE(box->parentWidget(), sheet.page->viewport());
    QCOMPARE(box->palette().color(QPalette::Base), sheet.wizard->InputColor());
    // The page is not shown here, so isVisible() would be false for every box. isHidden() tells
    // whether the box itself was hidden, which is what the constructor's last argument decides.
    QVERIFY(!box->isHidden());
    QVERIFY(!box->acceptDrops());

    // These two live on the stack although the viewport is their parent. Being declared after the
    // sheet, they are destroyed before it and take themselves off the parent's list, so nothing is
    // deleted twice.
    InputBox hidden(sheet.wizard, sheet.page->viewport(), false);
    QVERIFY(hidden.isHidden());
    LongInputBox wide(sheet.wizard, sheet.page->viewport());
    QCOMPARE(wide.size(), QSize(225, 24));
    QCOMPARE(wide.maxLength(), 50);
    QVERIFY(!wide.isHidden());
}

void TestInputBox::keyRules_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1 selects the whole text
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message"); // empty for none
    // Counts the Refresh calls the key causes. The three rows that expect the decimal point
    // message expect 0. Every other row expects 1, even where the key was refused and the text
    // stayed as it was.
    QTest::addColumn<int>("refreshes");

    const QString none;
    // With the cursor in front of the zero the result would be 50, a proper number, yet the digit
    // is refused: the rule looks at the lone zero and not at the cursor. Once the zero is selected
    // the digit replaces it and is accepted.
    QTest::newRow("digit after a lone zero") << "0" << 0 << int(Qt::Key_5) << "5" << "0"
                                             << kDecimalPointText << 0;
    QTest::newRow("digit after a lone zero, cursor after it")
        << "0" << 1 << int(Qt::Key_5) << "5" << "0" << kDecimalPointText << 0;
    QTest::newRow("digit over a selected zero") << "0" << -1 << int(Qt::Key_5) << "5" << "5" << none
                                                << 1;
    QTest::newRow("digit after minus zero") << "-0" << 2 << int(Qt::Key_3) << "3" << "-0"
                                            << kDecimalPointText << 0;
    QTest::newRow("point after minus zero") << "-0" << 2 << int(Qt::Key_Period) << "." << "-0."
                                            << none << 1;
    QTest::newRow("digit after a number") << "5" << 1 << int(Qt::Key_0) << "0" << "50" << none << 1;
    QTest::newRow("first point") << "12" << 2 << int(Qt::Key_Period) << "." << "12." << none << 1;
    // A surplus point is dropped without a message, unlike a misplaced minus, but the wizard is
    // still refreshed.
    QTest::newRow("second point") << "1.5" << 3 << int(Qt::Key_Period) << "." << "1.5" << none << 1;
    QTest::newRow("point in the denominator") << "1.5/2" << 5 << int(Qt::Key_Period) << "."
                                              << "1.5/2." << none << 1;
    // Points are counted on each side of the bar by itself. In 1.5/2 the cursor at 2 stands in the
    // numerator, which has its point already, so the key is refused; at 5 it stands in the
    // denominator and gives 1.5/2. as the row above expects.
    QTest::newRow("second point in the numerator")
        << "1.5/2" << 2 << int(Qt::Key_Period) << "." << "1.5/2" << none << 1;
    // Cursor 1 is right before the bar and still belongs to the numerator. The point in 3.5 does
    // not count against it, so the text becomes 2./3.5.
    QTest::newRow("point in the numerator") << "2/3.5" << 1 << int(Qt::Key_Period) << "."
                                            << "2./3.5" << none << 1;
    QTest::newRow("second point in the denominator")
        << "2/3.5" << 5 << int(Qt::Key_Period) << "." << "2/3.5" << none << 1;
    QTest::newRow("point beside a bar") << "2/3" << 3 << int(Qt::Key_Period) << "." << "2/3."
                                        << none << 1;
    QTest::newRow("slash at the start") << "12" << 0 << int(Qt::Key_Slash) << "/" << "12" << none
                                        << 1;
    QTest::newRow("slash after the digits") << "12" << 2 << int(Qt::Key_Slash) << "/" << "12/"
                                            << none << 1;
    QTest::newRow("second slash") << "12/" << 3 << int(Qt::Key_Slash) << "/" << "12/" << none << 1;
    QTest::newRow("minus at the start") << "3" << 0 << int(Qt::Key_Minus) << "-" << "-3" << none
                                        << 1;
    QTest::newRow("second minus at the start") << "-3" << 0 << int(Qt::Key_Minus) << "-" << "-3"
                                               << kNumericOnlyText << 1;
    QTest::newRow("minus inside") << "3" << 1 << int(Qt::Key_Minus) << "-" << "3"
                                  << kNumericOnlyText << 1;
    QTest::newRow("minus after a fraction") << "1/2" << 3 << int(Qt::Key_Minus) << "-" << "1/2"
                                            << kNumericOnlyText << 1;
    // With everything selected the minus takes the place of the whole text, so it is judged as the
    // first character. That is why the next row accepts it over -5, although a second minus in
    // front of -3 is refused.
    QTest::newRow("minus over a selected value") << "5" << -1 << int(Qt::Key_Minus) << "-" << "-"
                                                 << none << 1;
    QTest::newRow("minus over a selected negative value")
        << "-5" << -1 << int(Qt::Key_Minus) << "-" << "-" << none << 1;
    QTest::newRow("point over a selected decimal") << "1.5" << -1 << int(Qt::Key_Period) << "."
                                                   << "." << none << 1;
    // The slash would become the first character, where it is not allowed. The refused key must
    // leave the selected text in place: the result is 1/2 and not an empty box.
    QTest::newRow("slash over a selected fraction, at the start")
        << "1/2" << -1 << int(Qt::Key_Slash) << "/" << "1/2" << none << 1;
    QTest::newRow("letter") << "12" << 2 << int(Qt::Key_A) << "a" << "12" << kNumericOnlyText << 1;
    QTest::newRow("plus sign") << "12" << 2 << int(Qt::Key_Plus) << "+" << "12" << kNumericOnlyText
                               << 1;
    QTest::newRow("backspace") << "12" << 2 << int(Qt::Key_Backspace) << "" << "1" << none << 1;
    QTest::newRow("delete") << "12" << 0 << int(Qt::Key_Delete) << "" << "2" << none << 1;
    // A function key brings no text, so there is nothing to judge: no message appears and the text
    // stays, but the refresh still happens.
    QTest::newRow("key without text") << "12" << 2 << int(Qt::Key_F5) << "" << "12" << none << 1;
    // clang-format on
}

void TestInputBox::keyRules()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(int, refreshes);
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    box->setText(text);
    if (cursor < 0)
        box->selectAll();
    else
        box->setCursorPosition(cursor);
    // Calls recorded while the box was being made and filled are dropped, so that the Refresh
    // count belongs to the key alone.
    sheet.wizard->calls.clear();

    // The key code and its text are passed separately because the rows need both: F5, Backspace
    // and Delete come with an empty text, which the box has to tell from a refused character.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), typed, Qt::NoModifier);
    QCOMPARE(box->text(), result);
    QCOMPARE(sheet.recorder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(sheet.wizard->Count(QStringLiteral("Refresh")), refreshes);
}

void TestInputBox::lengthLimits_data()
{
    // clang-format off
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("limit");
    QTest::newRow("input box") << false << 6;
    QTest::newRow("long input box") << true << 50;
    // clang-format on
}

void TestInputBox::lengthLimits()
{
    QFETCH(bool, wide);
    QFETCH(int, limit);
    BoxSheet sheet;
    std::unique_ptr<InputBox> box(wide ? new LongInputBox(sheet.wizard, sheet.page->viewport())
                                       : new InputBox(sheet.wizard, sheet.page->viewport(), true));
    // One digit more than fits is typed, running from 1 to 9 and round again. No zero occurs, so
    // the lone zero rule cannot interfere. For limit 6 the keys are 1 to 7 and the text must end
    // in 6; for limit 50 it must end in 5, while the surplus key is a 6. A box that overwrote its
    // last character would therefore be noticed.
    for (int i = 0; i < limit + 1; ++i)
        QTest::keyClick(box.get(), '1' + char(i % 9));
    QCOMPARE(box->text().size(), limit);
    QCOMPARE(box->text().right(1), QString(QChar('1' + (limit - 1) % 9)));
    QVERIFY(sheet.recorder.texts().isEmpty());
}

void TestInputBox::contextMenuHasNoPaste()
{
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    box->setText(QStringLiteral("12"));
    box->setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("abc"));

    // Qt's own menu serves as the measure: the box's menu must have exactly one action fewer. The
    // caller owns both menus, hence the smart pointers.
    std::unique_ptr<QMenu> standard(box->createStandardContextMenu());
    std::unique_ptr<QMenu> menu(box->CreateContextMenu());
    QStringList names;
    // Qt may put the shortcut after a tab in the action's text. Cutting there leaves the bare
    // label, with its mnemonic ampersand, to compare.
    for (QAction *action : menu->actions())
        names << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(!names.contains(QStringLiteral("&Paste")), qPrintable(names.join(' ')));
    QVERIFY2(names.contains(QStringLiteral("&Copy")), qPrintable(names.join(' ')));
    QCOMPARE(menu->actions().size(), standard->actions().size() - 1);
    // Nothing the menu offers brings the clipboard's text in.
    for (QAction *action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator())
            action->trigger();
        QCOMPARE(box->text(), QStringLiteral("12"));
    }
    // Nor does the paste key, which judges the text as typed and refuses it.
    box->deselect();
    // An action such as Select All may have left the text selected, and a typed character would
    // then replace it, so the selection is lifted first. Clearing the recorder leaves the paste
    // key's message as the sole entry.
    sheet.recorder.clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(sheet.recorder.texts(), QStringList{kNumericOnlyText});
}

void TestInputBox::controlKeysReachTheWindowShortcuts()
{
    // These values are shared by the whole process, so they are emptied before use and again at
    // the end. The three entries are written before the factory and the window are built, so that
    // whatever those read while being built finds them.
    PackageValues().clear();
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Save"})
        PackageValues()[QLatin1String(name)] = true;
    TestSupport::MessageBoxRecorder recorder;
    // Declared before the window, which receives its address, so that it is destroyed after the
    // window.
    WizardFactoryFor<OneBoxWizard> factory{WizardType(8)};
    ApplicationWindow window;
    window.OpenWorkspaceTabs(&factory);
    auto *wizard = dynamic_cast<OneBoxWizard *>(window.CurrentPage()->wizard);
    QVERIFY(wizard);
    window.show();
    window.activateWindow();
    // Shortcuts and QApplication::focusWidget() both depend on an active window, so the test waits
    // for it before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    wizard->box->setFocus();
    QCOMPARE(QApplication::focusWidget(), wizard->box);
    QVERIFY(window.Actions().newWorksheet->isEnabled());
    const int pages = window.PageCount();

    // One more page shows that the window's action received Ctrl+N. The empty recorder shows that
    // the box did not also judge it as a typed letter, which would have brought up the numeric
    // message.
    QTest::keyClick(wizard->box, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window.PageCount(), pages + 1);
    QVERIFY(recorder.texts().isEmpty());
    PackageValues().clear();
}

void TestInputBox::returnGoesToTheNextBox()
{
    BoxSheet sheet;
    QList<InputBox *> boxes{sheet.AddBox(), sheet.AddBox(), sheet.AddBox()};
    boxes.at(0)->setFocus();
    // The page's own focusWidget() is asked because it remembers the focus inside an unshown page,
    // where QApplication::focusWidget() would not name the box.
    QCOMPARE(sheet.page->focusWidget(), boxes.at(0));
    QTest::keyClick(boxes.at(0), Qt::Key_Return);
    QCOMPARE(sheet.page->focusWidget(), boxes.at(1));
    QTest::keyClick(boxes.at(1), Qt::Key_Enter);
    QCOMPARE(sheet.page->focusWidget(), boxes.at(2));
    // From the last box round to the first, never onto the page's viewport.
    QTest::keyClick(boxes.at(2), Qt::Key_Return);
    QCOMPARE(sheet.page->focusWidget(), boxes.at(0));
    // Nothing was cleared beforehand, so the three key presses account for all refreshes: one each
    // for Return, Enter and Return, and none for adding or focusing boxes.
    QCOMPARE(sheet.wizard->Count(QStringLiteral("Refresh")), 3);
}

void TestInputBox::tabGoesRoundFourBoxes()
{
    BoxSheet sheet;
    InputBox *first = nullptr;
    InputBox *second = nullptr;
    InputBox *third = nullptr;
    InputBox *fourth = nullptr;
    // The pointers are filled by reference; starting from null lets the loop below notice one that
    // was not set. The call also puts the boxes into the focus chain, so AddToFocusChain is not
    // needed here.
    sheet.wizard->CreateFourInputBoxes(first, second, third, fourth);
    const QList<InputBox *> boxes{first, second, third, fourth};
    for (InputBox *box : boxes) {
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), sheet.page->viewport());
        QVERIFY(!box->isHidden());
        QCOMPARE(box->owner, sheet.wizard);
    }
    QCOMPARE(sheet.wizard->focusChain.size(), 4);

    first->setFocus();
    // Step 1 presses Tab in box 0 and expects box 1; step 4 presses it in box 3 and expects box 0
    // again. The focus is then on the first box, from which Backtab must wrap to the fourth.
    for (int step = 1; step <= 4; ++step) {
        QTest::keyClick(boxes.at((step - 1) % 4), Qt::Key_Tab);
        QCOMPARE(sheet.page->focusWidget(), boxes.at(step % 4));
    }
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(sheet.page->focusWidget(), fourth);
}

void TestInputBox::focusFollowsTheInputsEditableFlag()
{
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    // The page is not active, so setting the focus would not deliver these events. They are built
    // by hand and sent straight to the box.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);

    QApplication::sendEvent(box, &in);
    QCOMPARE(box->palette().color(QPalette::Base), sheet.wizard->FocusedInputColor());
    QApplication::sendEvent(box, &out);
    QCOMPARE(box->palette().color(QPalette::Base), sheet.wizard->InputColor());

    // A solved wizard's box hands the focus to the page and keeps its colour.
    sheet.wizard->inputsEditable = false;
    box->setFocus();
    QApplication::sendEvent(box, &in);
    QCOMPARE(sheet.page->focusWidget(), sheet.page.get());
    QCOMPARE(box->palette().color(QPalette::Base), sheet.wizard->InputColor());
}

void TestInputBox::clickOnASolvedWizard_data()
{
    // clang-format off
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("locked"); // the page's solve left the inputs locked
    QTest::newRow("no keeps the solution") << false << false;
    QTest::newRow("yes discards it") << true << false;
    QTest::newRow("no keeps a solution the page locked") << false << true;
    QTest::newRow("yes frees the inputs the page locked") << true << true;
    // clang-format on
}

void TestInputBox::clickOnASolvedWizard()
{
    QFETCH(bool, yes);
    QFETCH(bool, locked);
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    sheet.Solve(2);
    // A step other than 0 makes the reset visible: Yes must bring it to 0 and No must leave it at
    // 1.
    sheet.wizard->graphStepIndex = 1;
    // The topic's reset leaves the flag alone, as several topics' do.
    if (locked) {
        sheet.wizard->inputsEditable = false;
        // Shown and active, so that the press gives the focus as a real one does.
        sheet.page->show();
        QApplication::setActiveWindow(sheet.page.get());
        QVERIFY(QTest::qWaitForWindowActive(sheet.page.get()));
    }
    // The question is answered while the click is being handled, so the answer has to be waiting
    // before the click is sent.
    sheet.recorder.QueueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sheet.recorder.texts().size(), 1);
    QVERIFY(sheet.recorder.texts().first().startsWith(kLoseProblemText));
    // A question, not a confirmation that can be silenced.
    QVERIFY(sheet.recorder.shown().first().checkBoxText.isEmpty());
    // After No nothing of the solution may have changed, and the focus lies with the page, not the
    // box. The filter matches SetSolved with any argument, so not even a call that set it again
    // would pass.
    if (!yes) {
        QCOMPARE(sheet.Lines(), 2);
        QCOMPARE(sheet.wizard->graphStepIndex, 1);
        QCOMPARE(sheet.page->focusWidget(), sheet.page.get());
        QVERIFY(sheet.wizard->calls.filter(QStringLiteral("SetSolved")).isEmpty());
        QCOMPARE(sheet.wizard->Count(QStringLiteral("SolutionDiscardedByInput")), 0);
        return;
    }
    QCOMPARE(sheet.Lines(), 0);
    QCOMPARE(sheet.wizard->graphStepIndex, 0);
    QCOMPARE(sheet.wizard->Count(QStringLiteral("SetSolved 0")), 1);
    QCOMPARE(sheet.wizard->Count(QStringLiteral("SolutionDiscardedByInput")), 1);
    QCOMPARE(sheet.page->focusWidget(), box);
    QVERIFY(!box->pressed);
    // The box takes the keys typed after the click.
    QVERIFY(sheet.wizard->inputsEditable);
    // Just the locked rows show and activate the page, so the application-wide focus can be
    // checked there alone.
    if (locked)
        QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("12"));
}

void TestInputBox::clickWithoutASolutionClearsUnasked()
{
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    // There are no solution lines here, so nothing is lost and no question is due. The step still
    // goes from 3 to 0 and SetSolved 0 is still called, but no solution is reported as discarded.
    sheet.wizard->graphStepIndex = 3;
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.wizard->graphStepIndex, 0);
    QCOMPARE(sheet.wizard->Count(QStringLiteral("SetSolved 0")), 1);
    QCOMPARE(sheet.wizard->Count(QStringLiteral("SolutionDiscardedByInput")), 0);
    QCOMPARE(sheet.page->focusWidget(), box);
}

void TestInputBox::releaseWithoutPressIsSwallowed()
{
    BoxSheet sheet;
    InputBox *box = sheet.AddBox();
    sheet.Solve(1);
    // With a solution line present a full click would bring up the question, so its absence shows
    // that the lone release did nothing. The empty call list covers the setup too.
    QTest::mouseRelease(box, Qt::LeftButton);
    QVERIFY(sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(sheet.wizard->calls.isEmpty());
}

void TestInputBox::clickOnTheRelationTopic_data()
{
    // clang-format off
    QTest::addColumn<bool>("result"); // the topic shows a relation result
    QTest::addColumn<bool>("yes");
    // Yes is queued here but goes unused: without a result there is no question, and the inputs
    // stay locked.
    QTest::newRow("no result: nothing asked") << false << true;
    QTest::newRow("result kept") << true << false;
    QTest::newRow("result discarded") << true << true;
    // clang-format on
}

void TestInputBox::clickOnTheRelationTopic()
{
    QFETCH(bool, result);
    QFETCH(bool, yes);
    BoxSheet sheet(WizardRelationIsFunction);
    InputBox *box = sheet.AddBox();
    sheet.Solve(1);
    sheet.wizard->relationResult = result;
    // Starting locked, the flag can become true just by the discard, which is what the check on it
    // relies on.
    sheet.wizard->inputsEditable = false;
    sheet.recorder.QueueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sheet.recorder.texts().size(), result ? 1 : 0);
    const bool discarded = result && yes;
    QCOMPARE(sheet.wizard->Count(QStringLiteral("DiscardRelationResult")), discarded ? 1 : 0);
    QCOMPARE(sheet.wizard->inputsEditable, discarded);
    if (result)
        QCOMPARE(sheet.page->focusWidget() == box, discarded);
    // The relation topic's lines are not its result: they stay.
    QCOMPARE(sheet.Lines(), 1);
    // This topic discards through DiscardRelationResult, so SetSolved stays out of it even in the
    // row that answers Yes.
    QVERIFY(sheet.wizard->calls.filter(QStringLiteral("SetSolved")).isEmpty());
}

QTEST_MAIN(TestInputBox)
#include "tst_inputbox.moc"
