// "Add numbers" as a user meets it: opened from the topic chooser of the started window, solved by
// the window's Solve step and Solve all, with its carry animation, its texts, the marking of steps
// and the popup, saving and printing.
#include "app/PackageValues.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/BasicOpsSheet.h"
#include "support/MessageBoxRecorder.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardFactory.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsAddNumbers.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersTable.h"

#include <QAction>
#include <QDomDocument>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// The one spelling of the topic for the whole test: it is looked up in the catalogue, chosen in
// the chooser, expected as the saved page's type and expected as the printed heading.
const QString kTitle = QStringLiteral("Add numbers");

// The map is cleared first, so a value set by an earlier test cannot linger; afterwards exactly
// the eight names listed here are true.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve", "action/SolveAll",
          "action/Explain", "action/Print", "wizard/basicops"})
        PackageValues()[QLatin1String(name)] = true;
}

// The texts are compared character by character, so this markup must match what the explanation
// code writes, down to the missing quotes round the colour.
QString Red(const QString &text)
{
    return QStringLiteral("<font color=#d10000><b>") + text + QStringLiteral("</b></font>");
}

QString Centre(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// The red equation of a column's step text: the terms joined by "+", then
// "=" and the sum, one blank between them.
QString Equation(const QStringList &terms, const QString &sum)
{
    QStringList parts;
    // Each term, each sign and the sum gets its own red tag, with the blanks left outside the
    // tags. The terms 1, 2, 1 with the sum 4 thus read "1 + 2 + 1 = 4" once the markup is gone.
    for (const QString &term : terms)
        parts << Red(term);
    return QStringLiteral("<p>In our example, we have:</p><p><center>") +
           parts.join(QLatin1Char(' ') + Red(QStringLiteral("+")) + QLatin1Char(' ')) +
           QLatin1Char(' ') + Red(QStringLiteral("=")) + QLatin1Char(' ') + Red(sum) +
           QStringLiteral("</p></center>");
}

// Expected between the opening sentence and the equation of a column that carries. A column
// without a carry, and the leftmost column even when its sum is 10 or more, has no such sentence.
const QString kCarrySentence = Centre(QStringLiteral(
    "<p>If the sum of the digits is larger than 9,</p><p>we only place the ones digit of the sum "
    "under the line</p><p>and carry 1 to the next column on the left.</p>"));

// The started window with the wizard opened from the chooser.
class AddSheet : public BasicOpsSheet
{
public:
    // The base class has to open the topic first, because base is read here. The cast gives null
    // when the page holds another kind of wizard, and Ready() reports that.
    AddSheet() : BasicOpsSheet(kTitle), wizard(dynamic_cast<WizardBasicOpsAddNumbers *>(base)) {}

    // To be checked before any other helper, since the others use the wizard without testing it.
    bool Ready() const { return wizard != nullptr; }
    // Calls the timer's slot by name, so a test moves the animation on by one phase without
    // waiting for the interval. A failed QVERIFY leaves only this function, not the test that
    // called it.
    void Tick() { QVERIFY(QMetaObject::invokeMethod(wizard, "timerAnimation")); }
    // Null as long as no step is applied, which the tests use to see that a refused or reset
    // addition left nothing behind.
    WizardBasicOpsAddNumbersTable *Table() const { return wizard->AddTable(); }
    // The kinds of the steps, a column step with its sub-kind ("4:6").
    QString Kinds() const
    {
        // Kind 1 is the opening step, 3 a column right of the decimal point, 4 a column left of it
        // and 2 the final step. Sub-kind 5 is a column that carries nothing onwards, 6 one that
        // carries, and 7 the repeat in which that carry appears. So 25 + 17 gives "1 4:6 4:7 4:5
        // 2".
        QStringList kinds;
        for (const BasicOpsStep &step : wizard->steps) {
            const bool column = step.kind == 3 || step.kind == 4;
            kinds << (column ? QStringLiteral("%1:%2").arg(step.kind).arg(step.subKind)
                             : QString::number(step.kind));
        }
        return kinds.join(QLatin1Char(' '));
    }
    // Positions count from 0 at the opening step and include the repeat steps. The position must
    // lie inside the list, as std::next does not check it.
    StepIterator StepAt(int position) { return std::next(wizard->steps.begin(), position); }
    QString StepText(int position)
    {
        // A fresh explanation object is filled for each call, so a step's text can be read without
        // opening the popup or marking anything.
        WizardBasicOpsAddNumbersExplanation text;
        text.SetStepText(wizard->steps, StepAt(position));
        return text.html;
    }

    // The same object as base, under its own type; the constructor's cast replaces this null.
    WizardBasicOpsAddNumbers *wizard = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration: initTestCase once, init and
// cleanup around each test function and each data row. A slot ending in _data supplies the rows
// for the test of the same name.
class TestAddNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheChooser();
    void solveAllWritesTheEquation_data();
    void solveAllWritesTheEquation();
    void fiftyDigitsAddExactly();
    void badOperandsComputeNothing_data();
    void badOperandsComputeNothing();
    void carryAnimation();
    void solveAllShowsNoAnimation();
    void resetDuringTheAnimationStopsIt();
    void savedPageReopensAsItWas();

    void columnTexts();
    void oneTermAndLeftmostTexts();
    void printedTexts();

    void clicksMarkTheirSteps();
    void popupMovesThroughTheShownSteps();
    void popupPicture();

    void printingTheSolution();
    void printingBeforeTheFirstStep();

private:
    // Lives as long as the test object, because settings and data of all the tests are directed
    // into it.
    QTemporaryDir home;
    // New for each test, so the texts it holds come from that test alone.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

void TestAddNumbers::initTestCase()
{
    QVERIFY(home.isValid());
    // Settings and data directory are redirected before the first catalogue lookup, so that the
    // run neither reads nor changes the user's own files.
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // The program's catalogue is built once, from the package as it is now.
    SetPackage();
    QVERIFY(findWizardFactory(kTitle));
}

void TestAddNumbers::init()
{
    // Set again for each test, as the values are shared by the whole program and a test could have
    // changed them.
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestAddNumbers::cleanup()
{
    // Objects given to deleteLater() die only when their event is delivered, and no event loop
    // runs between the tests. Delivering these events here, while the recorder still exists, keeps
    // them from reaching into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
}

void TestAddNumbers::opensFromTheChooser()
{
    WizardFactory *factory = findWizardFactory(kTitle);
    QVERIFY(factory);
    QCOMPARE(factory->getOriginalTopic(), kTitle);
    QCOMPARE(factory->getTranslatedTopic(), kTitle);
    // The topic's number is expected to be 0.
    QCOMPARE(int(factory->topic()), 0);

    AddSheet sheet;
    QVERIFY(sheet.Ready());
    QCOMPARE(sheet.wizard->getTranslatedTopic(), kTitle);
    QCOMPARE(sheet.wizard->SubTitle(), QStringLiteral("Enter the numbers that you wish to add"));
    QCOMPARE(sheet.wizard->OperationLetter(), 'S');
    // The cursor waits in the first box, so a user can type at once.
    QCOMPARE(sheet.page->focusWidget(), sheet.wizard->firstOperand);
    // With empty boxes there is nothing to solve; the action comes on once both numbers are in.
    QVERIFY(!sheet.Actions().solveStep->isEnabled());
    // Real key events go through the box's own input checks, unlike Seed(), which puts the texts
    // in directly.
    QTest::keyClicks(sheet.wizard->firstOperand, QStringLiteral("25"));
    sheet.wizard->secondOperand->setFocus();
    QTest::keyClicks(sheet.wizard->secondOperand, QStringLiteral("17"));
    QVERIFY(sheet.Actions().solveStep->isEnabled());
    QVERIFY(sheet.Actions().solveAll->isEnabled());
    // Two numbers are enough for solving, but an explanation needs at least one applied step, so
    // this action comes on only after the solving below.
    QVERIFY(!sheet.Actions().explain->isEnabled());
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("25 + 17 = 42"));
    QVERIFY(sheet.Actions().explain->isEnabled());
    QVERIFY(recorder->texts().isEmpty());
}

void TestAddNumbers::solveAllWritesTheEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    // The equation shows the operands after zeros were trimmed or added, the result row is the
    // bottom row of the table, and the kinds are written as Kinds() gives them.
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("resultRow");
    QTest::addColumn<QString>("kinds");
    // Hundredths 0 + 5 = 5 carry nothing (3:5). Tenths 7 + 6 = 13 carry (3:6, 3:7), ones 1 + 5 + 8
    // = 14 carry (4:6, 4:7), and tens 1 + 4 = 5 end the columns (4:5).
    QTest::newRow("45.7 + 8.65") << "45.7" << "8.65" << "45.70 + 8.65 = 54.35" << "54.35"
                                 << "1 3:5 3:6 3:7 4:6 4:7 4:5 2";
    // 12 becomes 12.0, so the tenths have a column on both sides: 0 + 5, then 2 + 3, then the lone
    // 1 of the tens.
    QTest::newRow("12 + 3.5: point and zero added") << "12" << "3.5" << "12.0 + 3.5 = 15.5"
                                                    << "15.5" << "1 3:5 4:5 4:5 2";
    // Leading zeros and the closing zero of the decimals go before the columns are counted: 7.0 +
    // 1.5 needs just two column steps.
    QTest::newRow("007 + 1.50: zeros trimmed") << "007" << "1.50" << "7.0 + 1.5 = 8.5" << "8.5"
                                               << "1 3:5 4:5 2";
    // A single 0 is not trimmed away, so one column step remains.
    QTest::newRow("0 + 0") << "0" << "0" << "0 + 0 = 0" << "0" << "1 4:5 2";
    // Ones and tens both make 10 and carry. The hundreds make 10 as well, but nothing stands to
    // their left, so that step writes 1 and 0 at once and has no repeat: 4:5.
    QTest::newRow("999 + 1: leftmost sum fills two cells") << "999" << "1" << "999 + 1 = 1000"
                                                            << "1000" << "1 4:6 4:7 4:6 4:7 4:5 2";
    // The zeros added for the alignment are kept in the equation, although 4.00 has a form that
    // could be trimmed; each decimal place has its own step.
    QTest::newRow("4 + 0.25: aligned zeros stay") << "4" << "0.25" << "4.00 + 0.25 = 4.25"
                                                   << "4.25" << "1 3:5 3:5 4:5 2";
    // 5 + 8 = 13 carries; 1 + 9 = 10 is the leftmost sum and fills two cells in one step.
    QTest::newRow("95 + 8") << "95" << "8" << "95 + 8 = 103" << "103" << "1 4:6 4:7 4:5 2";
    // clang-format on
}

void TestAddNumbers::solveAllWritesTheEquation()
{
    // The names fetched must equal the column names of the data function, otherwise the test stops
    // with a failure.
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, equation);
    QFETCH(QString, resultRow);
    QFETCH(QString, kinds);
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    // 007 cannot be typed (a digit after a leading 0 is refused): the texts
    // come as a file gives them.
    sheet.Seed(first, second);
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), equation);
    // Row 0 of the table holds the carries, rows 1 and 2 the operands and row 3 the sum.
    QCOMPARE(sheet.Row(3), resultRow);
    QCOMPARE(sheet.Kinds(), kinds);
    QVERIFY(recorder->texts().isEmpty());
    // The equation stands below the table, at the boxes' left edge.
    Tree_Object *line = sheet.page->data->FirstLine();
    QCOMPARE(line->originX, 100);
    QVERIFY(line->rect.top() > sheet.Table()->top + sheet.Table()->Height(4));
}

void TestAddNumbers::fiftyDigitsAddExactly()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    const QString nines(50, QLatin1Char('9'));
    sheet.Type(nines, QStringLiteral("1"));
    sheet.SolveAll();
    // Fifty nines plus 1 carry through every column, giving a 1 followed by fifty zeros.
    const QString sum = QLatin1Char('1') + QString(50, QLatin1Char('0'));
    QCOMPARE(sheet.Result(), nines + QStringLiteral(" + 1 = ") + sum);
    QCOMPARE(sheet.Row(3), sum);
    // The sum has 51 digits, and one more column at the left holds the plus sign.
    QCOMPARE(sheet.Table()->columns, 52);

    // Forty-eight digits on both sides, with points: no double would keep them.
    AddSheet other;
    QVERIFY(other.Ready());
    const QString a = QStringLiteral("12345678901234567890123456789.0123456789012345678");
    const QString b = QStringLiteral("98765432109876543210987654321.9876543210987654321");
    // Both numbers have 29 digits before the point and 19 after it. Each pair of decimals adds up
    // to 9, so the sum ends in nineteen nines and a single digit lost to rounding would show.
    other.Type(a, b);
    other.SolveAll();
    QCOMPARE(other.Result(),
             a + QStringLiteral(" + ") + b +
                 QStringLiteral(" = 111111111011111111101111111110.9999999999999999999"));
}

// Each row names the one message expected; the last two show that a point without digits after it
// and a letter get the same answer.
void TestAddNumbers::badOperandsComputeNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "5" << "" << "Please, enter two numbers.";
    QTest::newRow("negative") << "5" << "-5" << "Negative numbers are not allowed.";
    QTest::newRow("malformed") << "5." << "1" << "Please, enter valid numbers.";
    QTest::newRow("not digits") << "12a" << "1" << "Please, enter valid numbers.";
    // clang-format on
}

void TestAddNumbers::badOperandsComputeNothing()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    // Seeded rather than typed, so that the texts reach the wizard's own check whatever the boxes
    // would accept from the keyboard.
    sheet.Seed(first, second);
    sheet.SolveStep();
    // The whole list is compared, so a second message would fail the test as well.
    QCOMPARE(recorder->texts(), QStringList{message});
    // A refused start must leave no trace: neither steps nor table nor result line, so the user
    // can correct the numbers and try again.
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.Table());
    QVERIFY(!sheet.page->data->FirstLine());
}

void TestAddNumbers::carryAnimation()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveStep();
    // The first step only writes the operands; the sign takes the cell left of the second one.
    QCOMPARE(sheet.Row(1), QStringLiteral("25"));
    QCOMPARE(sheet.Row(2), QStringLiteral("+17"));
    QVERIFY(!sheet.wizard->AnimationRunning());

    // The ones column carries: its digit at once, the carry after a tick.
    sheet.SolveStep();
    // 5 + 7 = 12, so the 2 stands in the sum row already while the carry row is still empty.
    QCOMPARE(sheet.Row(3), QStringLiteral("2"));
    QCOMPARE(sheet.Row(0), QString());
    QVERIFY(sheet.wizard->AnimationRunning());
    QCOMPARE(sheet.wizard->animationTimer->interval(), 500);
    // While the carry is on its way the actions are off, so no further step can start in the
    // middle of it.
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(!action->isEnabled());
    // Kept from before the tick, because the carry row makes the table grow upwards: its top then
    // has a smaller y.
    const int tableTop = sheet.Table()->top;
    sheet.Tick();
    QCOMPARE(sheet.Row(0), QStringLiteral("1"));
    QVERIFY(sheet.Table()->carryShown);
    QVERIFY(sheet.Table()->top < tableTop);
    // The first tick shows the carry, but the animation is not over yet; it takes the second tick
    // to release the actions.
    QVERIFY(!sheet.Actions().solveStep->isEnabled());
    sheet.Tick();
    QVERIFY(!sheet.wizard->AnimationRunning());
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(action->isEnabled());
    // Opening, ones column and its repeat: the animation itself has applied the repeat step, so
    // the next Solve step goes straight to the tens.
    QCOMPARE(sheet.wizard->AppliedSteps(), 3);

    // The tens column carries nothing: no animation.
    sheet.SolveStep();
    // 1 + 2 + 1 = 4 joins the 2 that was already there.
    QCOMPARE(sheet.Row(3), QStringLiteral("42"));
    QVERIFY(!sheet.wizard->AnimationRunning());
    sheet.SolveStep();
    QCOMPARE(sheet.Result(), QStringLiteral("25 + 17 = 42"));
    // Emptied so that the comparison below sees only what the step after the end reports.
    recorder->clear();
    sheet.SolveStep();
    QCOMPARE(recorder->texts(),
             QStringList{QStringLiteral("This problem has already been solved.")});
}

void TestAddNumbers::solveAllShowsNoAnimation()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("999"), QStringLiteral("1"));
    sheet.SolveAll();
    QVERIFY(!sheet.wizard->AnimationRunning());
    // The carries stand above the tens and the hundreds. The 1 of the last sum, 1 + 9 = 10, goes
    // into the sum row instead.
    QCOMPARE(sheet.Row(0), QStringLiteral("11"));
    QCOMPARE(sheet.Row(3), QStringLiteral("1000"));
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(action->isEnabled());

    // Solve all in the middle of a solution goes on from there, at once.
    AddSheet half;
    QVERIFY(half.Ready());
    half.Type(QStringLiteral("999"), QStringLiteral("1"));
    half.SolveStep();
    half.SolveAll();
    QVERIFY(!half.wizard->AnimationRunning());
    QCOMPARE(half.Result(), QStringLiteral("999 + 1 = 1000"));
}

void TestAddNumbers::resetDuringTheAnimationStopsIt()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveStep();
    sheet.SolveStep();
    QVERIFY(sheet.wizard->AnimationRunning());
    // A QPointer turns null when its object is destroyed, which lets the test see the old timer's
    // end after the wizard has let go of it.
    QPointer<QTimer> running = sheet.wizard->animationTimer;
    // The answer has to wait in the queue before the click, since the click on a box asks whether
    // to give up the solution and goes on at once with the reply.
    recorder->QueueAnswer(QMessageBox::Yes);
    QTest::mouseClick(sheet.wizard->firstOperand, Qt::LeftButton);
    QCOMPARE(recorder->texts().size(), 1);
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.Table());
    QVERIFY(!sheet.wizard->AnimationRunning());
    // The timer is removed by a deferred delete, so it is gone only after these events are
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!running);
    // No other timer of the wizard may still run either, or a late tick would meet a table that no
    // longer exists.
    for (QTimer *timer : sheet.wizard->findChildren<QTimer *>())
        QVERIFY(!timer->isActive());
    QCOMPARE(sheet.page->focusWidget(), sheet.wizard->firstOperand);
    // The operands stay, and the addition starts afresh.
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("25 + 17 = 42"));
}

void TestAddNumbers::savedPageReopensAsItWas()
{
    // Declared outside the block, so the saved page outlives the first window and the second one
    // has nothing but the document to work from.
    QDomDocument document;
    {
        AddSheet sheet;
        QVERIFY(sheet.Ready());
        sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
        sheet.SolveStep();
        sheet.SolveStep();
        // Saved in the middle of the animation: the carry not yet shown.
        document = sheet.window->WorkspaceDocument(false);
    }
    const QDomElement element =
        document.documentElement().firstChildElement(QStringLiteral("wizard"));
    QCOMPARE(element.attribute(QStringLiteral("type")), kTitle);
    // Two applied steps are saved, the opening and the ones column; the repeat that would show the
    // carry is not among them.
    QCOMPARE(element.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("2"));

    auto window = TestSupport::StartedWindow();
    QVERIFY(window->LoadWorkspace(document.documentElement(), QStringLiteral("sums.qvw")));
    auto *wizard = dynamic_cast<WizardBasicOpsAddNumbers *>(window->CurrentPage()->wizard);
    QVERIFY(wizard);
    QCOMPARE(wizard->firstOperand->text(), QStringLiteral("25"));
    // Reopening applies the saved steps without starting the animation again, so the carry stays
    // hidden until the next step.
    QCOMPARE(wizard->AppliedSteps(), 2);
    QVERIFY(!wizard->AnimationRunning());
    QVERIFY(!wizard->AddTable()->carryShown);
    QVERIFY(recorder->texts().isEmpty());
    // The first paint switches the actions on; the next step writes the
    // carry without animation, as the repeat it is.
    QImage screen(window->CurrentPage()->viewport()->size(), QImage::Format_ARGB32);
    window->CurrentPage()->viewport()->render(&screen);
    QVERIFY(window->Actions().solveStep->isEnabled());
    window->Actions().solveStep->trigger();
    QVERIFY(wizard->AddTable()->carryShown);
    QVERIFY(!wizard->AnimationRunning());
}

void TestAddNumbers::columnTexts()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveAll();
    // Fixes the positions used below: 1 is the ones column, 2 its repeat, 3 the tens and 4 the
    // final step.
    QCOMPARE(sheet.Kinds(), QStringLiteral("1 4:6 4:7 4:5 2"));
    // 5 + 7 = 12 is split into the 2 that stays in the column and the 1 that is carried to the
    // tens.
    QCOMPARE(sheet.StepText(1),
             Centre(QStringLiteral("<p>We start by adding the ones column.</p>")) + kCarrySentence +
                 Equation({"5", "7"}, "12") +
                 Centre(QStringLiteral("<p>Therefore, we place the ") + Red("2") +
                        QStringLiteral(" in the ones column</p><p>and carry the ") + Red("1") +
                        QStringLiteral(" by placing it</p><p>on top of the tens column.</p>")));
    // The carry comes first among the terms, then the digits from top to bottom: 1, 2, 1. As 4 is
    // no larger than 9, the sentence about carrying is missing.
    QCOMPARE(sheet.StepText(3), Centre(QStringLiteral("<p>Now we add the tens column.</p>")) +
                                    Equation({"1", "2", "1"}, "4") +
                                    Centre(QStringLiteral("<p>Therefore, we place the ") +
                                           Red("4") + QStringLiteral(" in the tens column.</p>")));
    QCOMPARE(
        sheet.StepText(0),
        Centre(QStringLiteral("<p>In order to add the given numbers,</p><p>we write the augend (") +
               Red("25") + QStringLiteral(")</p><p>and the addend (") + Red("17") +
               QStringLiteral(")</p><p>such that their respective digits</p><p>of equal weight "
                              "are aligned</p><p>(ones under ones, tens under tens, etc.).</p>"
                              "<p>The addition process proceeds from right to left,</p><p>"
                              "adding the digits which appear</p><p>in each respective "
                              "column.</p><p>If the sum of the added digits is greater than "
                              "9,</p><p>we carry the excess value</p><p>into the next column "
                              "to the left.</p><p>The result of the addition is displayed</p>"
                              "<p>below the horizontal line.</p>")));
    QCOMPARE(sheet.StepText(4),
             Centre(QStringLiteral("<p>We finally write the result</p><p>of the given sum.</p>")));

    // A kind of another operation leaves the text as it was.
    WizardBasicOpsAddNumbersExplanation other;
    // Given a text beforehand, because an empty one could not show whether the call left it alone.
    other.html = QStringLiteral("kept");
    BasicOpsSteps foreign(1);
    foreign.front().kind = 9;
    other.SetStepText(foreign, foreign.begin());
    QCOMPARE(other.html, QStringLiteral("kept"));
}

void TestAddNumbers::oneTermAndLeftmostTexts()
{
    // 95 + 8: the tens column adds the carry and the 9 and keeps its 10.
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("95"), QStringLiteral("8"));
    sheet.SolveAll();
    // Only two terms, as 8 has no tens digit. The sum 10 is larger than 9, yet the text says where
    // both digits go and not that one is carried, because this is the leftmost column.
    QCOMPARE(sheet.StepText(3),
             Centre(QStringLiteral("<p>Now we add the tens column.</p>")) +
                 Equation({"1", "9"}, "10") +
                 Centre(QStringLiteral("<p>Therefore, we place the ") + Red("0") +
                        QStringLiteral(" in the tens column</p><p>and the ") + Red("1") +
                        QStringLiteral(" in the hundreds column.</p>")));

    // 4 + 0.5: the tenths hold one digit.
    AddSheet half;
    QVERIFY(half.Ready());
    half.Type(QStringLiteral("4"), QStringLiteral("0.5"));
    half.SolveAll();
    // 4 is aligned as 4.0, but the added zero does not count as a digit: the text names the 5
    // alone and shows no equation.
    QCOMPARE(half.StepText(1),
             Centre(QStringLiteral("<p>We start by adding the tenths column.</p>")) +
                 QStringLiteral("<p>In our example, we have only one digit: ") + Red("5") +
                 QStringLiteral("</p>") +
                 Centre(QStringLiteral("<p>Therefore, we place the ") + Red("5") +
                        QStringLiteral(" in the tenths column.</p>")));

    // 0.7 + 0.6: the tenths carry onto the ones column.
    AddSheet tenths;
    QVERIFY(tenths.Ready());
    tenths.Type(QStringLiteral("0.7"), QStringLiteral("0.6"));
    tenths.SolveAll();
    // 7 + 6 = 13 carries across the decimal point; the point itself is not a column, so the next
    // one is the ones column.
    QVERIFY(tenths.StepText(1).endsWith(
        Centre(QStringLiteral("<p>Therefore, we place the ") + Red("3") +
               QStringLiteral(" in the tenths column</p><p>and carry the ") + Red("1") +
               QStringLiteral(" by placing it</p><p>on top of the ones column.</p>"))));
    QVERIFY(tenths.StepText(3).contains(QStringLiteral("<p>Now we add the ones column.</p>")));
}

void TestAddNumbers::printedTexts()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveAll();
    WizardBasicOpsExplanation opening;
    // The letter 'S' chooses the addition, as OperationLetter() returns it; 1 asks for the opening
    // text and 2, below, for the closing one.
    BuildPrintedExplanation('S', sheet.wizard->steps, 1, &opening);
    QVERIFY(opening.html.startsWith(
        QStringLiteral(
            "<center><p>In order to add the given numbers,</p><p>we write the augend (") +
        Red("25")));
    // The printed opening starts like the one on the screen but ends with its own summary of the
    // column rule.
    QVERIFY(opening.html.endsWith(
        QStringLiteral("<p>Then, we add digits that appear</p><p>in the same column, from right to "
                       "left.</p><p>If the sum of the column digits is larger than 9,</p><p>we "
                       "place the ones digit of the sum under the line</p><p>and carry 1 to the "
                       "next column on the left.</p><p>The sum of the given numbers is "
                       "displayed</p><p>below the horizontal line.</p></center>")));
    WizardBasicOpsExplanation closing;
    BuildPrintedExplanation('S', sheet.wizard->steps, 2, &closing);
    QCOMPARE(closing.html,
             Centre(QStringLiteral("<p>We finally write the result</p><p>of the given sum.</p>")));
    WizardBasicOpsExplanation unknown;
    // For a letter without texts the explanation stays empty.
    BuildPrintedExplanation('X', sheet.wizard->steps, 1, &unknown);
    QVERIFY(unknown.html.isEmpty());
}

void TestAddNumbers::clicksMarkTheirSteps()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveAll();
    // Columns: 0 the sign, 1 the tens, 2 the ones. Steps: 0 opening,
    // 1 ones, 2 its repeat, 3 tens, 4 final.
    sheet.ClickCell(0, 1);
    QCOMPARE(sheet.MarkedPosition(), 1);
    QVERIFY(sheet.wizard->marks->chosenByClick);
    // A digit of an operand belongs to the opening step, which wrote it.
    sheet.ClickCell(1, 2);
    QCOMPARE(sheet.MarkedPosition(), 0);
    // A digit of the sum marks the step of its column. The ones digit leads to position 1, the
    // step that wrote it, not to the repeat at 2.
    sheet.ClickCell(3, 1);
    QCOMPARE(sheet.MarkedPosition(), 3);
    sheet.ClickCell(3, 2);
    QCOMPARE(sheet.MarkedPosition(), 1);
    // With the popup closed only the clicked digit is selected.
    QVERIFY(sheet.Table()->Cell(3, 2)->selecting);
    QVERIFY(!sheet.Table()->Cell(0, 1)->selecting);
    QVERIFY(!sheet.Table()->Cell(1, 2)->selecting);

    // 999 + 1: the leftmost sum's 1 stands in a column of its own and
    // belongs to the leftmost column step.
    AddSheet wide;
    QVERIFY(wide.Ready());
    wide.Type(QStringLiteral("999"), QStringLiteral("1"));
    wide.SolveAll();
    wide.ClickCell(3, 1);
    QCOMPARE(wide.wizard->marks->step->kind, 4);
    // The step's column is 3, the hundreds, third from the right, while the clicked cell is in
    // column 1 of the table, right after the sign.
    QCOMPARE(wide.wizard->marks->step->column, 3);
    QCOMPARE(wide.wizard->marks->marked.size(), 2);
}

void TestAddNumbers::popupMovesThroughTheShownSteps()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveAll();
    sheet.ClickCell(3, 1);
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    // Used only before the first move. The lines after it read the popup from the wizard again, so
    // they hold whether or not a move makes a new widget.
    ExplanationWidget *popup = sheet.wizard->popup;
    // The plain text has lost the red tags, which leaves the equation with single blanks.
    QVERIFY(popup->browser->toPlainText().contains(QStringLiteral("1 + 2 + 1 = 4")));
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(!action->isEnabled());
    // Operand cells are selected only while the popup is open.
    QVERIFY(sheet.Table()->Cell(1, 1)->selecting);

    // The arrow keys go past the repeat step of the carrying column.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    // From the tens at 3 the step back lands on 1, past the repeat at 2.
    QCOMPARE(sheet.MarkedPosition(), 1);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.MarkedPosition(), 0);
    QVERIFY(!sheet.wizard->popup->previousButton->isEnabled());
    QVERIFY(sheet.wizard->popup->nextButton->isEnabled());
    // Previous on the first step stays there.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Up);
    QCOMPARE(sheet.MarkedPosition(), 0);
    // The button is disabled on the first step, so the click must have no effect.
    QTest::mouseClick(sheet.wizard->popup->previousButton, Qt::LeftButton);
    QCOMPARE(sheet.MarkedPosition(), 0);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.MarkedPosition(), 1);
    // Right and Down move forward, Left and Up back; from 1 the next stop is 3, again past the
    // repeat.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Down);
    QCOMPARE(sheet.MarkedPosition(), 3);
    QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
    QCOMPARE(sheet.MarkedPosition(), 4);
    QVERIFY(!sheet.wizard->popup->nextButton->isEnabled());
    QVERIFY(sheet.wizard->popup->previousButton->isEnabled());
    // On the last step a further key press changes nothing, just as on the first.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.MarkedPosition(), 4);
    QVERIFY(sheet.wizard->popup->browser->toPlainText().contains(
        QStringLiteral("We finally write the result")));

    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.wizard->ExplanationShown());
    // Closing also takes the marks away, turns the actions on again and clears the selection of
    // the operand cells.
    QVERIFY(!sheet.wizard->marks);
    QVERIFY(sheet.Actions().solveStep->isEnabled());
    QVERIFY(!sheet.Table()->Cell(1, 1)->selecting);
}

void TestAddNumbers::popupPicture()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveStep();
    sheet.SolveStep();
    // Both ticks are needed: until the animation has ended, Explain is disabled and the popup
    // could not be opened.
    sheet.Tick();
    sheet.Tick();
    sheet.ClickCell(3, 2);
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    // Scrolled to the start, so that the table and the popup lie in the part that is painted.
    sheet.page->SetContentsPos(0, 0);
    QImage picture(sheet.page->size(), QImage::Format_ARGB32);
    sheet.page->render(&picture);
    // The picture is written to a file only when this variable names a folder; the checks below do
    // not depend on it.
    if (qEnvironmentVariableIsSet("QUELVAR_TEST_PICTURES"))
        picture.save(QString::fromLocal8Bit(qgetenv("QUELVAR_TEST_PICTURES")) +
                     QStringLiteral("/addnumbers-popup.png"));
    // Arrows in their colour run between the table and the popup.
    const QColor arrow = ColorTable().Entry(7);
    const QPoint popupAt = sheet.page->ChildPos(sheet.wizard->popup);
    const int tableRight = sheet.Table()->left + sheet.Table()->Width();
    int arrowPixels = 0;
    // Scans 200 rows of pixels from the table's top, between its right edge and 10 pixels before
    // the popup, in the page's contents coordinates. Only pixels of exactly the arrow colour
    // count, so blended edge pixels are left out and a clear number must remain.
    for (int y = sheet.Table()->top; y < sheet.Table()->top + 200; ++y)
        for (int x = tableRight; x < popupAt.x() - 10; ++x)
            if (picture.pixelColor(sheet.page->ContentsToViewport(QPoint(x, y))) == arrow)
                ++arrowPixels;
    QVERIFY(arrowPixels > 100);
    // The carry is painted small and bold above the tens.
    Tree_Object *carry = sheet.Table()->Cell(0, 1);
    QVERIFY(carry);
    // The carry must end above the tens digit; an overlap of up to 2 pixels is allowed.
    QVERIFY(carry->rect.bottom() <= sheet.Table()->Cell(1, 1)->rect.top() + 2);
}

void TestAddNumbers::printingTheSolution()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    sheet.SolveAll();
    sheet.ClickCell(3, 1);
    // Noted before printing, to see afterwards that the page's own layout was not moved.
    const QPoint resultAt(sheet.page->data->FirstLine()->originX,
                          sheet.page->data->FirstLine()->originY);

    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("sum.pdf")));
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 1000;
    // Records the texts that are painted, so the printout can be checked without reading a PDF.
    PaintRecorder paper;
    {
        QPainter painter(&paper);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QStringList texts = paper.Texts();
    const QString joined = paper.Joined();
    // The solution has five steps on the screen, but the printout is checked for three headings:
    // the opening, the adding of the columns and the result.
    for (const char *heading : {"STEP 1", "STEP 2", "STEP 3"})
        QVERIFY2(texts.contains(QLatin1String(heading)), heading);
    QVERIFY(texts.indexOf(QStringLiteral("STEP 1")) < texts.indexOf(QStringLiteral("STEP 2")));
    QVERIFY(texts.indexOf(QStringLiteral("STEP 2")) < texts.indexOf(QStringLiteral("STEP 3")));
    // Sentences are looked for in the joined text, headings and the line of the form among the
    // single painted texts.
    QVERIFY(joined.contains(QStringLiteral("In order to add the given numbers,")));
    QVERIFY(joined.contains(QStringLiteral("Then, we add digits that appear")));
    QVERIFY(joined.contains(QStringLiteral("We finally write the result")));
    QVERIFY(texts.contains(QStringLiteral("25  +  17")));
    QVERIFY(texts.contains(kTitle));
    // The page is as it was: the line in its place, the marks back.
    QCOMPARE(QPoint(sheet.page->data->FirstLine()->originX, sheet.page->data->FirstLine()->originY),
             resultAt);
    // The digit clicked before printing is selected again.
    QVERIFY(sheet.Table()->Cell(3, 1)->selecting);

    // On a real printer the same run makes a file.
    {
        QPainter painter(&printer);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    // The painter of the block above has ended by now, which completes the PDF; only then is its
    // size worth asking for.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("sum.pdf"))).size() > 0);
}

void TestAddNumbers::printingBeforeTheFirstStep()
{
    AddSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("25"), QStringLiteral("17"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir folder;
    printer.setOutputFileName(folder.filePath(QStringLiteral("form.pdf")));
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 1000;
    PaintRecorder paper;
    {
        QPainter painter(&paper);
        // No step has been solved, so only the form is printed: title, subtitle and the two
        // numbers, without a step heading.
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QStringList texts = paper.Texts();
    QVERIFY(texts.contains(kTitle));
    QVERIFY(texts.contains(QStringLiteral("Enter the numbers that you wish to add")));
    QVERIFY(texts.contains(QStringLiteral("25  +  17")));
    QVERIFY(!paper.Joined().contains(QStringLiteral("STEP")));
    // In colour the title is red and the numbers are black.
    QCOMPARE(paper.ColourOf(kTitle), QColor(200, 0, 0));
    QCOMPARE(paper.ColourOf(QStringLiteral("25  +  17")), QColor(Qt::black));

    // A grey-scale printer prints the form in black.
    printer.setColorMode(QPrinter::GrayScale);
    PaintRecorder grey;
    {
        QPainter painter(&grey);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    QCOMPARE(grey.ColourOf(kTitle), QColor(Qt::black));
    // The same printer serves the last part too, so its colour mode is put back.
    printer.setColorMode(QPrinter::Color);

    // Without explanations: the form and the table as shown.
    sheet.SolveStep();
    PaintRecorder plain;
    {
        QPainter painter(&plain);
        sheet.page->Print(painter, printer, setup);
    }
    QVERIFY(plain.Texts().contains(QStringLiteral("25  +  17")));
    QVERIFY(!plain.Joined().contains(QStringLiteral("STEP")));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestAddNumbers)
#include "tst_addnumbers.moc"
