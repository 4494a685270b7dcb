// Keys a pupil types into a wizard and onto a worksheet, as the main window built by start-up
// takes them: a minus sign typed over a selected value, the keys typed while a message box of a
// value box is open (a refused character, the question before a solution goes), a worksheet that
// goes on taking keys after a check that had nothing to check, and the explanation panel F6 opens
// on the steps of completing the square.
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/SizeRecord.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/LineSheet.h"
#include "support/ModalDriver.h"
#include "support/ProgramPackages.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/WindowState.h"
#include "support/WizardBoxes.h"
#include "support/WizardInWindow.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/WizardObject.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestSupport::WizardInWindow;

namespace {

const QString kNumericOnly = QStringLiteral("Only numeric values can be entered.");
const QString kPointExpected = QStringLiteral("A decimal point is expected.");
const QString kLoseOldProblem =
    QStringLiteral("You will lose the old problem.\nDo you wish to continue?");
const QString kNotApplicable = QStringLiteral("Solution check is not applicable.");
const QString kNumberTooLong = QStringLiteral("Number too long.");
const QString kOnlyThreeValues =
    QStringLiteral("You can enter only three values.\nThe remaining one will be calculated.");

// The widget that has the keyboard in the window (the window itself when
// none has it), where the next key goes.
QWidget *KeyTarget(QWidget *window)
{
    QWidget *focused = window->focusWidget();
    return focused ? focused : window;
}

// Types keys one by one, each into the widget that has the focus at that
// moment, as a keyboard does: \t is Tab, \b BackSpace, \x01 Ctrl+A, \x16
// Ctrl+V; every other character is its own key.
void TypeKeys(QWidget *window, const QString &keys)
{
    for (const QChar key : keys) {
        QWidget *target = KeyTarget(window);
        if (key == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab);
        else if (key == QLatin1Char('\b'))
            QTest::keyClick(target, Qt::Key_Backspace);
        else if (key == QChar(0x01))
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        else if (key == QChar(0x16))
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(target, key.toLatin1());
    }
}

// Ends a test that waits on a modal box nobody answers.
void CloseStrayBoxes()
{
    QTimer::singleShot(10000, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
}

// The texts of the wizard's boxes in Tab order.
QStringList BoxTexts(const WizardObject &wizard)
{
    QStringList texts;
    for (const InputBox *box : TestSupport::WizardBoxes(wizard))
        texts << box->text();
    return texts;
}

// A topic started from the chooser in the window, which is made the active
// window so that its shortcuts work.
class TopicSheet : public WizardInWindow
{
public:
    explicit TopicSheet(const QString &title) : WizardInWindow(title, true)
    {
        if (!window)
            return;
        window->activateWindow();
        active = QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); });
    }
    // Types the texts into the boxes in Tab order, as FillWizardBoxes does.
    void FillBoxes(const QStringList &texts) { Fill(texts); }
    bool active = false;
    InputBox *Box(int index) const { return TestSupport::WizardBoxes(*wizard).value(index); }
    QString Report() const
    {
        return LineSheetView::ShownLines(page->data).join(QStringLiteral(" | ")) +
               QStringLiteral("\nboxes: ") + BoxTexts(*wizard).join(QStringLiteral(", ")) +
               QStringLiteral("\nmessages: ") + Messages() + QStringLiteral("\nfailures: ") +
               check.failures.join('\n');
    }
};

} // namespace

class TestWizardKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void minusTypedOverASelectedValue_data();
    void minusTypedOverASelectedValue();
    void misplacedMinusIsSaid_data();
    void misplacedMinusIsSaid();
    void keysTypedWhileARefusalIsOpen_data();
    void keysTypedWhileARefusalIsOpen();
    void keysTypedWhileTheOldProblemIsAskedFor_data();
    void keysTypedWhileTheOldProblemIsAskedFor();
    void refusalSaidOnceForTheKeysTypedMeanwhile_data();
    void refusalSaidOnceForTheKeysTypedMeanwhile();
    void clickMadeWhileAMessageIsOpen_data();
    void clickMadeWhileAMessageIsOpen();
    void pasteIntoAValueBox_data();
    void pasteIntoAValueBox();
    void checkWithNothingToCheckLeavesTheLineTyping_data();
    void checkWithNothingToCheckLeavesTheLineTyping();
    void keysTypedWhileALineRefusalIsOpen_data();
    void keysTypedWhileALineRefusalIsOpen();
    void explainOnTheStepsOfCompletingTheSquare_data();
    void explainOnTheStepsOfCompletingTheSquare();

private:
    QTemporaryDir settingsDir;
};

void TestWizardKeys::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
}

void TestWizardKeys::init()
{
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
}

void TestWizardKeys::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWizardKeys::minusTypedOverASelectedValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values"); // typed into the boxes in Tab order
    QTest::addColumn<QList<int>>("negated"); // the boxes whose value is selected, then "-" typed
    QTest::addColumn<QStringList>("boxes");  // the boxes' texts then
    QTest::addColumn<QString>("shown");      // a text of the shown lines after Solve all
    QTest::newRow("Mode: -2 typed over the selected 2s")
        << "Mode of a data set" << QStringList{"5", "2", "2", "7"} << QList<int>{1, 2}
        << QStringList{"5", "-2", "-2", "7"} << "-2";
    QTest::newRow("Proportion: -3 over a selected 3 gives x = -8")
        << "Calculate proportions" << QStringList{"3", "4", "6", ""} << QList<int>{0}
        << QStringList{"-3", "4", "6", ""} << "x = -8";
    QTest::newRow("Proportion: -4 over a selected 4 in a denominator")
        << "Calculate proportions" << QStringList{"3", "4", "6", ""} << QList<int>{1}
        << QStringList{"3", "-4", "6", ""} << "x = -8";
    QTest::newRow("Ratio: -6 over a selected 6") << "Calculate ratios" << QStringList{"6", "4"}
        << QList<int>{0} << QStringList{"-6", "4"} << "-3/2";
    // clang-format on
}

// Ctrl+A selects the value; the minus sign and the digits typed then take
// its place, and the wizard solves with the negative value.
void TestWizardKeys::minusTypedOverASelectedValue()
{
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, negated);
    QFETCH(QStringList, boxes);
    QFETCH(QString, shown);
    TopicSheet sheet(title);
    QVERIFY(sheet.wizard && sheet.active);
    sheet.FillBoxes(values);
    for (int index : negated) {
        InputBox *box = sheet.Box(index);
        QVERIFY(box);
        const QString value = box->text();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), value);
        QTest::keyClicks(box, QLatin1Char('-') + value);
    }
    QCOMPARE(BoxTexts(*sheet.wizard), boxes);
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Report()));
    sheet.SolveAll();
    QVERIFY2(LineSheetView::ShownLines(sheet.page->data).join(QLatin1Char('\n')).contains(shown),
             qPrintable(sheet.Report()));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardKeys::misplacedMinusIsSaid_data()
{
    // clang-format off
    QTest::addColumn<QString>("before"); // typed into the first box
    QTest::addColumn<QString>("after");  // its text after a "-" at the end
    QTest::newRow("after the digits") << "12" << "12";
    QTest::newRow("after a fraction") << "1/2" << "1/2";
    QTest::newRow("a second minus") << "-3" << "-3";
    // clang-format on
}

// A minus sign that cannot stand where it is typed is said as a letter is
// said, not dropped without a word.
void TestWizardKeys::misplacedMinusIsSaid()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    TopicSheet sheet(QStringLiteral("Calculate proportions"));
    QVERIFY(sheet.wizard && sheet.active);
    InputBox *box = sheet.Box(0);
    box->setFocus();
    QTest::keyClicks(box, before);
    QVERIFY(sheet.Messages().isEmpty());
    QTest::keyClick(box, '-');
    QCOMPARE(box->text(), after);
    QCOMPARE(sheet.recorder.texts(), QStringList{kNumericOnly});
}

void TestWizardKeys::keysTypedWhileARefusalIsOpen_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");     // \t is Tab; the last key brings up the message
    QTest::addColumn<QString>("meanwhile"); // typed into the message box before Return
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("last");      // the last shown line after Solve all
    QTest::newRow("4.5/6 = ?/14: the unknown typed as ?, Tab and 14 follow")
        << "Calculate proportions" << "4.5\t6\t?" << "\t14"
        << QStringList{"4.5", "6", "", "14"} << "x = 21/2";
    QTest::newRow("7/12 = 21/?: x typed in the third box, 21 follows")
        << "Calculate proportions" << "7\t12\tx" << "21"
        << QStringList{"7", "12", "21", ""} << "x = 36";
    QTest::newRow("a minus after the digits, the digit typed on goes on the number")
        << "Calculate proportions" << "3\t4\t6-" << "0"
        << QStringList{"3", "4", "60", ""} << "x = 80";
    QTest::newRow("percentage: x for the base, 50 follows")
        << "Calculate percentages" << "20\tx" << "50" << QStringList{"20", "50", ""} << "10";
    QTest::newRow("addition: a letter after 12, then 3, Tab and 45")
        << "Add numbers" << "12x" << "3\t45" << QStringList{"123", "45"} << "123 + 45 = 168";
    QTest::newRow("a digit after a lone zero: the point and the 5 typed meanwhile")
        << "Calculate proportions" << "3\t4\t05" << ".5" << QStringList{"3", "4", "0.5", ""}
        << "x = 2/3";
    QTest::newRow("a BackSpace typed meanwhile") << "Calculate proportions" << "3\t4\t65?" << "\b"
        << QStringList{"3", "4", "6", ""} << "x = 8";
    // clang-format on
}

// "Only numeric values can be entered." (or "A decimal point is expected.")
// interrupts the typing; what is typed while it is open is not lost: it
// goes into the boxes once it is answered with Return.
void TestWizardKeys::keysTypedWhileARefusalIsOpen()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, boxes);
    QFETCH(QString, last);
    TopicSheet sheet(title);
    QVERIFY(sheet.wizard && sheet.active);
    sheet.Box(0)->setFocus();
    sheet.recorder.Pause();
    QString said;
    bool stayedOpen = false;
    TestSupport::ModalDriver user;
    user.Then("QMessageBox", [&](QWidget *dialog) {
        // The keyboard reaches the box once it is the active window.
        if (QApplication::activeWindow() != dialog)
            return false;
        auto *box = static_cast<QMessageBox *>(dialog);
        said = box->text();
        TypeKeys(box, meanwhile);
        stayedOpen = box->isVisible();
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        return true;
    });
    CloseStrayBoxes();
    TypeKeys(sheet.window.get(), typed);
    QVERIFY(user.Finished());
    sheet.recorder.Resume();
    QCOMPARE(said, typed.endsWith(QLatin1String("05")) ? kPointExpected : kNumericOnly);
    QVERIFY(stayedOpen);
    QCOMPARE(BoxTexts(*sheet.wizard), boxes);
    sheet.SolveAll();
    QCOMPARE(AnswerText::Write(sheet.page->data->LastLine()->root), last);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardKeys::keysTypedWhileTheOldProblemIsAskedFor_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("meanwhile"); // typed into the question
    QTest::addColumn<QString>("answer");    // "yes" clicks Yes, "y" types it, "no" clicks No
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("last");      // in the last shown line after Solve all
    const QStringList proportion{"3", "4", "6", ""};
    QTest::newRow("proportion, Yes: 5 instead of 3") << "Calculate proportions" << proportion
        << "\b5" << "yes" << QStringList{"5", "4", "6", ""} << "x = 24/5";
    QTest::newRow("proportion, Yes typed as Y: 9 after the 3") << "Calculate proportions"
        << proportion << "9" << "y" << QStringList{"39", "4", "6", ""} << "x = 8/13";
    QTest::newRow("proportion, No: the old problem stays") << "Calculate proportions"
        << proportion << "\b5" << "no" << proportion << "x = 8";
    QTest::newRow("addition, Yes: 5 after the 12") << "Add numbers" << QStringList{"12", "34"}
        << "5" << "yes" << QStringList{"125", "34"} << "159";
    // Ctrl+A typed into the question is kept with the keys after it: what
    // follows takes the place of the selected value.
    const QStringList six{"6", "4", "3", ""};
    QTest::newRow("proportion, Yes: Ctrl+A and -2 over the 6") << "Calculate proportions" << six
        << "\x01-2" << "yes" << QStringList{"-2", "4", "3", ""} << "x = -6";
    QTest::newRow("proportion, Yes: Ctrl+A and -5 over the 6") << "Calculate proportions" << six
        << "\x01-5" << "yes" << QStringList{"-5", "4", "3", ""} << "x = -12/5";
    QTest::newRow("proportion, Yes typed as Y: Ctrl+A and 9 over the 6")
        << "Calculate proportions" << six << "\x01" "9" << "y" << QStringList{"9", "4", "3", ""}
        << "x = 4/3";
    QTest::newRow("proportion, No: Ctrl+A and -2 go with the answer") << "Calculate proportions"
        << six << "\x01-2" << "no" << six << "x = 2";
    QTest::newRow("addition, Yes: Ctrl+A and 7 over the 12") << "Add numbers"
        << QStringList{"12", "34"} << "\x01" "7" << "yes" << QStringList{"7", "34"} << "41";
    // clang-format on
}

// A click into the first box of a solved wizard asks whether the old
// problem may go; the keys typed while the question is open follow the
// answer Yes into the box.
void TestWizardKeys::keysTypedWhileTheOldProblemIsAskedFor()
{
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    QFETCH(QString, meanwhile);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QString, last);
    TopicSheet sheet(title);
    QVERIFY(sheet.wizard && sheet.active);
    sheet.FillBoxes(values);
    sheet.SolveAll();
    const QStringList solved = LineSheetView::ShownLines(sheet.page->data);
    QVERIFY2(!solved.isEmpty(), qPrintable(sheet.Report()));

    sheet.recorder.Pause();
    QString asked;
    bool stayedOpen = false;
    TestSupport::ModalDriver user;
    user.Then("QMessageBox", [&](QWidget *dialog) {
        if (QApplication::activeWindow() != dialog)
            return false;
        auto *box = static_cast<QMessageBox *>(dialog);
        asked = box->text();
        TypeKeys(box, meanwhile);
        stayedOpen = box->isVisible();
        // What the keys bring up after the answer is kept, not shown.
        sheet.recorder.clear();
        sheet.recorder.Resume();
        if (answer == QLatin1String("y"))
            QTest::keyClick(KeyTarget(box), Qt::Key_Y);
        else
            QTest::mouseClick(
                box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No),
                Qt::LeftButton);
        return true;
    });
    CloseStrayBoxes();
    InputBox *first = sheet.Box(0);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    QVERIFY(user.Finished());
    sheet.recorder.Resume();
    QCOMPARE(asked, kLoseOldProblem);
    QVERIFY(stayedOpen);
    QCOMPARE(BoxTexts(*sheet.wizard), boxes);
    // The keys typed meanwhile go in as typed, none refused.
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Report()));
    if (answer == QLatin1String("no")) {
        QCOMPARE(LineSheetView::ShownLines(sheet.page->data), solved);
        QVERIFY(LineSheetView::ShownLines(sheet.page->data).last().contains(last));
        return;
    }
    QVERIFY(LineSheetView::ShownLines(sheet.page->data) != solved);
    sheet.SolveAll();
    QVERIFY2(LineSheetView::ShownLines(sheet.page->data).last().contains(last),
             qPrintable(sheet.Report()));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardKeys::refusalSaidOnceForTheKeysTypedMeanwhile_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");     // into the proportion; the last key is refused
    QTest::addColumn<QString>("meanwhile"); // typed into the message before Return
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("last");
    QTest::newRow("thirty digits into the fourth box: one message")
        << "4.5\t6\t14\t1" << "23456789012345678901234567890" << kOnlyThreeValues
        << QStringList{"4.5", "6", "14", ""} << "x = 56/3";
    QTest::newRow("two digits into the fourth box: one message")
        << "4.5\t6\t14\t1" << "2" << kOnlyThreeValues << QStringList{"4.5", "6", "14", ""}
        << "x = 56/3";
    QTest::newRow("letters after a letter: one message, the digit after them goes in")
        << "3\t4\t6x" << "yzw2" << kNumericOnly << QStringList{"3", "4", "62", ""}
        << "x = 248/3";
    QTest::newRow("digits after a lone zero: one message, the point and 5 go in")
        << "3\t4\t05" << "55.5" << kPointExpected << QStringList{"3", "4", "0.5", ""}
        << "x = 2/3";
    // clang-format on
}

// The keys typed while a refusal is open that would each be refused the same
// way are refused without the message again: it was read once.
void TestWizardKeys::refusalSaidOnceForTheKeysTypedMeanwhile()
{
    QFETCH(QString, typed);
    QFETCH(QString, meanwhile);
    QFETCH(QString, said);
    QFETCH(QStringList, boxes);
    QFETCH(QString, last);
    TopicSheet sheet(QStringLiteral("Calculate proportions"));
    QVERIFY(sheet.wizard && sheet.active);
    sheet.Box(0)->setFocus();
    sheet.recorder.Pause();
    QStringList shown;
    TestSupport::ModalDriver user;
    user.Then("QMessageBox", [&](QWidget *dialog) {
        if (QApplication::activeWindow() != dialog)
            return false;
        auto *box = static_cast<QMessageBox *>(dialog);
        shown << box->text();
        TypeKeys(box, meanwhile);
        sheet.recorder.clear();
        sheet.recorder.Resume();
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        return true;
    });
    CloseStrayBoxes();
    TypeKeys(sheet.window.get(), typed);
    QVERIFY(user.Finished());
    sheet.recorder.Resume();
    QCOMPARE(shown, QStringList{said});
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Report()));
    QCOMPARE(BoxTexts(*sheet.wizard), boxes);
    sheet.SolveAll();
    QCOMPARE(AnswerText::Write(sheet.page->data->LastLine()->root), last);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardKeys::clickMadeWhileAMessageIsOpen_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("solved"); // a solved proportion whose first box is clicked
    QTest::addColumn<QString>("typed");      // else typed into it; the last key is refused
    QTest::addColumn<QString>("before");     // typed into the message before the click
    QTest::addColumn<int>("clicked");        // the box clicked on while the message is open
    QTest::addColumn<QString>("after");      // typed after the click, then Return (or Yes)
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("last");
    const QStringList typed;
    QTest::newRow("4.5/6 = ?/14: x refused, a click on the bottom right box, 14")
        << typed << "4.5\t6\tx" << "" << 3 << "14" << QStringList{"4.5", "6", "", "14"}
        << "x = 21/2";
    QTest::newRow("x refused, 1 typed, a click on the bottom right box, 4")
        << typed << "4.5\t6\tx" << "1" << 3 << "4" << QStringList{"4.5", "6", "1", "4"}
        << "";
    QTest::newRow("7/12 = 21/?: 21 typed, a click on the first box, Ctrl+A and 8")
        << typed << "7\t12\tx" << "21" << 0 << "\x01" "8" << QStringList{"8", "12", "21", ""}
        << "x = 63/2";
    QTest::newRow("a solved proportion: a click on the third box, Ctrl+A and 9, Yes")
        << QStringList{"3", "4", "6", ""} << "" << "" << 2 << "\x01" "9"
        << QStringList{"3", "4", "9", ""} << "x = 12";
    // clang-format on
}

// A click on another box while a message (or the question before a solution
// goes) is open is kept with the keys, in their order: the keys after it go
// into the box clicked.
void TestWizardKeys::clickMadeWhileAMessageIsOpen()
{
    QFETCH(QStringList, solved);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    QFETCH(int, clicked);
    QFETCH(QString, after);
    QFETCH(QStringList, boxes);
    QFETCH(QString, last);
    TopicSheet sheet(QStringLiteral("Calculate proportions"));
    QVERIFY(sheet.wizard && sheet.active);
    if (!solved.isEmpty()) {
        sheet.FillBoxes(solved);
        sheet.SolveAll();
        QVERIFY2(sheet.Lines() > 0, qPrintable(sheet.Report()));
        // Back to the boxes, as the user scrolls to click into them.
        sheet.page->ScrollBy(0, -sheet.page->ContentsHeight());
    } else {
        sheet.Box(0)->setFocus();
    }
    sheet.recorder.Pause();
    QStringList shown;
    bool seen = false; // the box clicked on was in sight
    TestSupport::ModalDriver user;
    user.Then("QMessageBox", [&](QWidget *dialog) {
        if (QApplication::activeWindow() != dialog)
            return false;
        auto *box = static_cast<QMessageBox *>(dialog);
        shown << box->text();
        TypeKeys(box, before);
        // The click as the mouse makes it on the window, not on the box.
        InputBox *target = sheet.Box(clicked);
        seen = !target->visibleRegion().isEmpty();
        QWidget *window = sheet.window.get();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(window, target->rect().center()));
        TypeKeys(KeyTarget(box)->window(), after);
        sheet.recorder.clear();
        sheet.recorder.Resume();
        if (box->buttons().size() > 1)
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else
            QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        return true;
    });
    CloseStrayBoxes();
    if (solved.isEmpty()) {
        TypeKeys(sheet.window.get(), typed);
    } else {
        InputBox *first = sheet.Box(0);
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    }
    QVERIFY(user.Finished());
    sheet.recorder.Resume();
    QCOMPARE(shown, QStringList{solved.isEmpty() ? kNumericOnly : kLoseOldProblem});
    QVERIFY(seen);
    if (last.isEmpty()) {
        // All four boxes filled: the proportion says so once.
        QCOMPARE(sheet.recorder.texts(), QStringList{kOnlyThreeValues});
        return;
    }
    QVERIFY2(sheet.Messages().isEmpty(), qPrintable(sheet.Report()));
    QCOMPARE(BoxTexts(*sheet.wizard), boxes);
    sheet.SolveAll();
    QCOMPARE(AnswerText::Write(sheet.page->data->LastLine()->root), last);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardKeys::pasteIntoAValueBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values"); // typed into the boxes in Tab order
    QTest::addColumn<int>("index");          // the box pasted into, its value selected
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("how");        // "shift+insert", "ctrl+v" or "menu" (Edit, Paste)
    QTest::addColumn<QString>("text");       // the box's text then
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("shown");      // a text of the shown lines after Solve all
    const QString mean = QStringLiteral("Mean of a data set");
    const QStringList pair{"", "4"};
    const QStringList none;
    for (const char *how : {"shift+insert", "ctrl+v", "menu"}) {
        const QString by = QLatin1String(" by ") + QLatin1String(how);
        QTest::newRow(qPrintable("mean: 7x+2 refused" + by)) << mean << pair << 0 << "7x+2" << how
            << "" << QStringList{kNumericOnly} << "";
        QTest::newRow(qPrintable("mean: 2,5 refused" + by)) << mean << pair << 0 << "2,5" << how
            << "" << QStringList{kNumericOnly} << "";
        QTest::newRow(qPrintable("mean: 123456789 is too long" + by)) << mean << pair << 0
            << "123456789" << how << "" << QStringList{kNumberTooLong} << "";
        QTest::newRow(qPrintable("mean: 2.5 taken" + by)) << mean << pair << 0 << "2.5" << how
            << "2.5" << none << "13/4";
        QTest::newRow(qPrintable("mean: -3/4 taken over the selected 8" + by)) << mean
            << QStringList{"8", "4"} << 0 << "-3/4" << how << "-3/4" << none << "13/8";
    }
    QTest::newRow("mean: a number with a line end taken") << mean << pair << 0 << " 12\n"
        << "ctrl+v" << "12" << none << "m = 8";
    QTest::newRow("mean: 123456 just fits") << mean << pair << 0 << "123456" << "ctrl+v"
        << "123456" << none << "m = 61730";
    QTest::newRow("mean: a second point refused") << mean << pair << 0 << "1.2.3" << "ctrl+v"
        << "" << QStringList{kNumericOnly} << "";
    QTest::newRow("mean: a minus after a digit refused") << mean << pair << 0 << "5-" << "ctrl+v"
        << "" << QStringList{kNumericOnly} << "";
    QTest::newRow("mean: a leading zero wants the point") << mean << pair << 0 << "05"
        << "shift+insert" << "" << QStringList{kPointExpected} << "";
    QTest::newRow("proportion: 4.5 into the first box") << "Calculate proportions"
        << QStringList{"", "6", "", "14"} << 0 << "4.5" << "ctrl+v" << "4.5" << none
        << "x = 21/2";
    QTest::newRow("proportion: 4,5 refused") << "Calculate proportions"
        << QStringList{"", "6", "", "14"} << 0 << "4,5" << "menu" << "" << QStringList{kNumericOnly}
        << "";
    // clang-format on
}

// A paste into a wizard's value box goes through the box's rules: the
// value is taken whole, or refused whole with the box's message.
void TestWizardKeys::pasteIntoAValueBox()
{
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    QFETCH(int, index);
    QFETCH(QString, clipboard);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QStringList, said);
    QFETCH(QString, shown);
    TopicSheet sheet(title);
    QVERIFY(sheet.wizard && sheet.active);
    sheet.FillBoxes(values);
    InputBox *box = sheet.Box(index);
    QVERIFY(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(clipboard);
    sheet.recorder.clear();
    if (how == QLatin1String("shift+insert")) {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == QLatin1String("ctrl+v")) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Edit, Paste: the window's command, as the menu item runs it.
        QAction *paste = sheet.window->Actions().paste;
        QVERIFY(paste->isEnabled());
        QVERIFY(sheet.window->Actions().editMenu->actions().contains(paste));
        paste->trigger();
    }
    QCOMPARE(box->text(), text);
    QCOMPARE(sheet.recorder.texts(), said);
    QCOMPARE(QApplication::focusWidget(), box);
    if (shown.isEmpty())
        return;
    sheet.SolveAll();
    QVERIFY2(LineSheetView::ShownLines(sheet.page->data).join(QLatin1Char('\n')).contains(shown),
             qPrintable(sheet.Report()));
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.Report()));
}

void TestWizardKeys::checkWithNothingToCheckLeavesTheLineTyping_data()
{
    // clang-format off
    QTest::addColumn<QString>("before"); // typed on the new worksheet before F5
    QTest::addColumn<QString>("after");  // typed after the message
    QTest::addColumn<QString>("line");   // the first line then
    QTest::newRow("an empty worksheet") << "" << "x+2" << "x + 2";
    QTest::newRow("an expression not yet simplified") << "x+2" << "=5" << "x + 2 = 5";
    QTest::newRow("an equation not yet solved") << "2x=4" << "+1" << "2x = 4 + 1";
    // clang-format on
}

// Check solution on a problem that has nothing to check says so and adds
// no line; the line being typed keeps the caret and the keys that follow.
void TestWizardKeys::checkWithNothingToCheckLeavesTheLineTyping()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, line);
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    QTest::keyClick(KeyTarget(window.get()), Qt::Key_N, Qt::ControlModifier);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    QTest::keyClicks(page->viewport(), before);
    QTest::keyClick(KeyTarget(window.get()), Qt::Key_F5);
    QCOMPARE(recorder.texts(), QStringList{kNotApplicable});
    QCOMPARE(page->data->lines.size(), size_t(1));
    QVERIFY(page->editable);
    QTest::keyClicks(KeyTarget(window.get()), after);
    QCOMPARE(AnswerText::Write(page->data->FirstLine()->root), line);
    QCOMPARE(recorder.texts(), QStringList{kNotApplicable});
    TestSupport::WindowState::Saved(*window);
}

void TestWizardKeys::keysTypedWhileALineRefusalIsOpen_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");     // on a new worksheet; the last key is refused
    QTest::addColumn<QString>("meanwhile"); // typed into the message before Return
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("line");      // the first line then
    QTest::newRow("a tenth digit, then +1") << "1000000000" << "+1" << kNumberTooLong
        << "100000000 + 1";
    QTest::newRow("a tenth digit, then *3") << "1000000000" << "*3" << kNumberTooLong
        << "100000000·3";
    QTest::newRow("a tenth and an eleventh digit, then *3: one message")
        << "1234567890" << "1*3" << kNumberTooLong << "123456789·3";
    QTest::newRow("a tenth character of a decimal, then +x") << "1.23456789" << "+x"
        << kNumberTooLong << "1.2345678 + x";
    QTest::newRow("a tenth digit of a second term, then =5") << "x-1000000000" << "=5"
        << kNumberTooLong << "x - 100000000 = 5";
    QTest::newRow("a second point, then 5+1") << "3.2." << "5+1"
        << QStringLiteral("Double decimal point not allowed.") << "3.25 + 1";
    // clang-format on
}

// A key the line refuses with a message does not take the keys typed while
// the message is open with it: they go on onto the line once it is answered.
void TestWizardKeys::keysTypedWhileALineRefusalIsOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, meanwhile);
    QFETCH(QString, said);
    QFETCH(QString, line);
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    QTest::keyClick(KeyTarget(window.get()), Qt::Key_N, Qt::ControlModifier);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    page->viewport()->setFocus();
    recorder.Pause();
    QStringList shown;
    TestSupport::ModalDriver user;
    user.Then("QMessageBox", [&](QWidget *dialog) {
        if (QApplication::activeWindow() != dialog)
            return false;
        auto *box = static_cast<QMessageBox *>(dialog);
        shown << box->text();
        TypeKeys(box, meanwhile);
        recorder.clear();
        recorder.Resume();
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        return true;
    });
    CloseStrayBoxes();
    TypeKeys(window.get(), typed);
    QVERIFY(user.Finished());
    recorder.Resume();
    QCOMPARE(shown, QStringList{said});
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(AnswerText::Write(page->data->FirstLine()->root), line);
    TestSupport::WindowState::Saved(*window);
}

void TestWizardKeys::explainOnTheStepsOfCompletingTheSquare_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed"); // {Right} leaves the exponent
    QTest::newRow("2x^2 + 6x") << "2x^2{Right}+6x";
    QTest::newRow("x^2 + 6x") << "x^2{Right}+6x";
    QTest::newRow("6x + x^2") << "6x+x^2";
    // clang-format on
}

// After Solve all, F6 on every shown step opens its explanation; Next and
// Previous are offered only where they lead to another step, Next then
// shows it, and Escape still closes the panel.
void TestWizardKeys::explainOnTheStepsOfCompletingTheSquare()
{
    QFETCH(QString, typed);
    TopicSheet sheet(QStringLiteral("Completing the square"));
    QVERIFY(sheet.wizard && sheet.active);
    sheet.Type(typed);
    sheet.SolveAll();
    QVERIFY2(sheet.Lines() > 1, qPrintable(sheet.Report()));
    sheet.recorder.clear();
    int explained = 0;
    for (int index = 1; index < sheet.Lines(); ++index) {
        Tree_Object *line = sheet.Line(index);
        if (!line->visible)
            continue;
        sheet.Click(BoxRect(line->size).center());
        QCOMPARE(sheet.page->data->CurrentLine(), line);
        QTest::keyClick(KeyTarget(sheet.window.get()), Qt::Key_F6);
        ExplainWidget *panel = sheet.page->explainPanel;
        QVERIFY2(panel, qPrintable(sheet.Report()));
        QCOMPARE(panel->line, line);
        ++explained;
        const int steps = static_cast<int>(line->explanations.size());
        QVERIFY(steps >= 1);
        QVERIFY(!panel->previousButton->isEnabled());
        QCOMPARE(panel->nextButton->isEnabled(), steps > 1);
        if (steps > 1) {
            const QString first = panel->browser->toPlainText();
            QTest::mouseClick(panel->nextButton, Qt::LeftButton);
            QCOMPARE(panel->current, 1);
            QVERIFY(panel->browser->toPlainText() != first);
            QVERIFY(panel->previousButton->isEnabled());
        }
        QTest::keyClick(KeyTarget(sheet.window.get()), Qt::Key_Escape);
        QVERIFY(!sheet.page->explainPanel);
    }
    QVERIFY(explained >= 1);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.Report()));
}

QTEST_MAIN(TestWizardKeys)
#include "tst_wizardkeys.moc"
