// "Subtract numbers" as a user meets it: opened from the topic chooser of the started window,
// solved by the window's Solve step and Solve all, with its borrow animation, its exchange of a
// smaller minuend, its texts, the marking of steps and the popup, saving and printing.
#include "app/PackageValues.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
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
#include "wizard/basicops/WizardBasicOpsSubtractNumbers.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersTable.h"

#include <QAction>
#include <QDomDocument>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// The same title is the key into the wizard catalogue, the topic picked in the chooser, the type
// attribute of a saved wizard and a text on the printout, so changing it affects all of these
// checks.
const QString kTitle = QStringLiteral("Subtract numbers");

// Empties the process-wide package table before filling it, so names missing from the list have no
// entry. It must run before the first catalogue lookup, and init repeats it so that each test
// starts from the same table.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve", "action/SolveAll",
          "action/Explain", "action/Print", "wizard/basicops"})
        PackageValues()[QLatin1String(name)] = true;
}

// The expected texts are compared as whole HTML strings, so this markup has to match character by
// character, including the colour written without quotes.
QString Red(const QString &text)
{
    return QStringLiteral("<font color=#d10000><b>") + text + QStringLiteral("</b></font>");
}

// Centre(a) + Centre(b) is not the same string as Centre(a + b). The text for a continued borrow
// consists of two such blocks.
QString Centre(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// "7 tens": the digit in red with its column's name.
QString Count(int digit, const char *place)
{
    // The blank and the column's name stay outside the red markup: Count(7, "tens") is a red 7
    // followed by plain " tens".
    return Red(QString::number(digit)) + QLatin1Char(' ') + QLatin1String(place);
}

// Builds three separate red pieces with plain blanks between them. One red run around the whole
// difference would look the same but would not compare equal.
QString RedMinus(const QString &x, const QString &y)
{
    return Red(x) + QLatin1Char(' ') + Red(QStringLiteral("-")) + QLatin1Char(' ') + Red(y);
}

// This passage follows the set-up text on screen and closes the printed opening. In both places it
// stands inside the same centre block as the text before it.
const QString kProcess = QStringLiteral(
    "<p>The subtraction process proceeds from right to left,</p><p>subtracting the bottom digit "
    "from the top digit</p><p>in each respective column.</p><p>If the bottom digit is greater "
    "than the top digit,</p><p>we must begin a borrowing process</p><p>in order to be able to "
    "perform the subtraction.</p><p>The result of the subtraction</p><p>is displayed below the "
    "horizontal line.</p>");
// Closes the explanation of each subtraction. After an exchange of the operands, the note about
// the minus sign follows it within the same centre block.
const QString kFinal =
    QStringLiteral("<p>We finally write the result</p><p>of the given subtraction.</p>");

// Takes the numbers as they stand in the table, the larger one on top. For 7 - 10 it is therefore
// called with "10" and "7".
QString SetUp(const QString &top, const QString &bottom)
{
    return QStringLiteral(
               "<p>In order to subtract the given numbers,</p><p>we write the minuend (") +
           Red(top) + QStringLiteral(")</p><p>and the subtrahend (") + Red(bottom) +
           QStringLiteral(")</p><p>in such a way that their respective digits</p><p>of equal "
                          "weight are aligned</p><p>(ones under ones, tens under tens, etc.).</p>");
}

// A column's text with a greater (or equal) top digit.
QString ColumnText(int top, int bottom, int result, const char *column)
{
    // Expects top to be at least bottom, as it is once borrowing is done; anything not greater is
    // worded as equal. The caller passes the result as a number of its own, as in 12, 7 and 5 for
    // the ones of 52 - 17, so the text is not checked against a sum made here.
    return Centre(
        QStringLiteral("<p>Since ") + Red(QString::number(top)) +
        (top > bottom ? QStringLiteral(" is greater than ") : QStringLiteral(" is equal to ")) +
        Red(QString::number(bottom)) + QStringLiteral(",</p><p>we subtract ") +
        RedMinus(QString::number(top), QString::number(bottom)) +
        QStringLiteral("</p><p>and place the result, ") + Red(QString::number(result)) +
        QStringLiteral(",</p><p>in ") + QLatin1String(column) + QStringLiteral(".</p>"));
}

// --- Digit-string arithmetic, independent of the wizard's -----------------------------------

// A non-negative decimal without leading zeros (one stays before the
// point), trailing fraction zeros or a point left last.
QString Canonical(QString text)
{
    // Zeros at the end are cut just when there is a point, so 120 keeps its zero while 5.20
    // becomes 5.2. A fraction of zeros goes completely, and the point after it: 5.00 becomes 5.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A leading zero goes unless it is the last character or stands right before the point: 0996
    // becomes 996, 007 becomes 7, and 0.5 stays as it is.
    while (text.size() > 1 && text.startsWith(QLatin1Char('0')) && text.at(1) != QLatin1Char('.'))
        text.remove(0, 1);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The sum of two non-negative decimals, digit by digit.
QString AddDecimals(const QString &a, const QString &b)
{
    // A number without a point gets an empty fraction, which the padding below fills with zeros.
    const auto split = [](const QString &text, QString &whole, QString &fraction) {
        const int point = text.indexOf(QLatin1Char('.'));
        whole = point < 0 ? text : text.left(point);
        fraction = point < 0 ? QString() : text.mid(point + 1);
    };
    QString wholeA, fractionA, wholeB, fractionB;
    split(a, wholeA, fractionA);
    split(b, wholeB, fractionB);
    // Both numbers are brought to the same count of whole digits and of places. After that the
    // same index means the same weight in both strings, and the point can be left out until the
    // end.
    const int places = std::max(fractionA.size(), fractionB.size());
    const int wholes = std::max(wholeA.size(), wholeB.size());
    // For 0.75 + 9.75 the padded strings are "075" and "975". Adding from the right gives 0 carry
    // 1, 5 carry 1 and 0 carry 1, so the sum reads "1050" once the last carry is put in front. The
    // point goes in before the last two digits, and 10.50 is trimmed to 10.5.
    const QString x = wholeA.rightJustified(wholes, QLatin1Char('0')) +
                      fractionA.leftJustified(places, QLatin1Char('0'));
    const QString y = wholeB.rightJustified(wholes, QLatin1Char('0')) +
                      fractionB.leftJustified(places, QLatin1Char('0'));
    QString sum;
    int carry = 0;
    for (int i = x.size() - 1; i >= 0; --i) {
        const int digit = x.at(i).digitValue() + y.at(i).digitValue() + carry;
        sum.prepend(QChar('0' + digit % 10));
        carry = digit / 10;
    }
    // Two digits and a carry make at most 9 + 9 + 1 = 19, so the carry left at the end is either 0
    // or 1.
    if (carry)
        sum.prepend(QLatin1Char('1'));
    // The position is counted from the right end, so an extra digit from the last carry does not
    // shift the point.
    if (places > 0)
        sum.insert(sum.size() - places, QLatin1Char('.'));
    return Canonical(sum);
}

// A decimal number as the boxes take it: 1 to maxLength characters, digits
// with at most one point inside.
QString RandomOperand(QRandomGenerator &random, int maxLength)
{
    // bounded(n) yields 0 to n − 1, so the length lies between 1 and maxLength.
    const int length = 1 + random.bounded(maxLength);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar('0' + random.bounded(10));
    // The point replaces a digit, so the length stays the same. Its index runs from 1 to length −
    // 2, which keeps a digit on both sides; with three characters the middle one is the sole
    // choice. Leading zeros may remain, which is why the checks compare canonical forms.
    if (length >= 3 && random.bounded(2) == 0)
        text[1 + random.bounded(length - 2)] = QLatin1Char('.');
    return text;
}

// The started window with the wizard opened from the chooser.
class SubtractSheet
{
public:
    // If the topic does not start or another wizard opens, wizard stays null and Ready returns
    // false. A constructor cannot end the test itself, so each test asks Ready first.
    SubtractSheet()
    {
        window = TestSupport::StartedWindow();
        if (!TestSupport::StartTopic(*window, kTitle))
            return;
        page = window->CurrentPage();
        wizard = page ? dynamic_cast<WizardBasicOpsSubtractNumbers *>(page->wizard) : nullptr;
        // The extra room is needed by tests that click far from the table, as at (900, 700), and
        // by popups that stand to the right of it.
        if (page)
            page->resize(1000, 800);
    }

    // The helpers below use wizard and page without testing them, so no other helper should be
    // called before this one has returned true.
    bool Ready() const { return wizard != nullptr; }
    // The operands typed into the boxes, key by key.
    void Type(const QString &first, const QString &second)
    {
        // The operands arrive as key events, as from a user, and no Refresh is called here. Seed
        // replaces the texts directly and then refreshes the wizard itself.
        QTest::keyClicks(wizard->firstOperand, first);
        QTest::keyClicks(wizard->secondOperand, second);
    }
    // Texts no key could type, as a file or another program sets them.
    void Seed(const QString &first, const QString &second)
    {
        wizard->firstOperand->setText(first);
        wizard->secondOperand->setText(second);
        wizard->Refresh();
    }
    const WindowActions &Actions() { return window->Actions(); }
    void SolveStep() { Actions().solveStep->trigger(); }
    void SolveAll() { Actions().solveAll->trigger(); }
    void Explain() { Actions().explain->trigger(); }
    // Calls the timer's slot by name, so a test moves the animation on without waiting for the
    // real timer. invokeMethod returns false when there is no such slot, so a renamed slot shows
    // up here. The QVERIFY marks the test as failed but returns from Tick, not from the calling
    // test.
    void Tick() { QVERIFY(QMetaObject::invokeMethod(wizard, "timerAnimation")); }
    // A borrow's animation to its end.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick();
    }
    // The result can be null, for instance before the first step or after a reset. Row copes with
    // that; ClickCell does not.
    WizardBasicOpsSubtractNumbersTable *Table() const { return wizard->SubtractTable(); }
    // The cells of a table row as they read, "" for an empty place.
    QString Row(int row) const
    {
        QString text;
        WizardBasicOpsSubtractNumbersTable *table = Table();
        // The table is tested in the loop condition, so a row reads as "" when there is no table.
        // Empty places leave no gap in the text: a 4 and a 12 in neighbouring columns read as
        // "412".
        for (int column = 0; table && column < table->columns; ++column) {
            Tree_Object *cell = table->Cell(row, column);
            if (!cell)
                continue;
            // Cells hold either a value or a literal as their root; a cell with another root adds
            // nothing to the text.
            if (auto *value = dynamic_cast<Value_Object *>(cell->root))
                text += value->text;
            else if (auto *literal = dynamic_cast<Literal_Object *>(cell->root))
                text += literal->Text();
        }
        return text;
    }
    QString Line(int index) const
    {
        // An index past the end gives an empty string, so a missing line fails a comparison
        // instead of being read out of range.
        const auto &lines = page->data->lines;
        return index < static_cast<int>(lines.size())
                   ? AnswerText::Write(lines[static_cast<size_t>(index)]->root)
                   : QString();
    }
    // The result line: the last line of the problem.
    QString Result() const
    {
        // While the exchange is the sole step done, the last line is the rewritten difference,
        // such as -(13.75 - 5.20), and not yet an equation.
        const auto &lines = page->data->lines;
        return lines.empty() ? QString() : AnswerText::Write(lines.back()->root);
    }
    // The kinds of the steps, a borrow step with its sub-kind ("11:13").
    QString Kinds() const
    {
        // For 52 - 17 the list reads "1 11:13 11:15 11:16 10 10 2": the operands written, the
        // three parts of one borrow, two columns and the result. The strings in the test data have
        // this form.
        QStringList kinds;
        for (const BasicOpsStep &step : wizard->steps)
            kinds << (SubtractStep::IsBorrow(step)
                          ? QStringLiteral("%1:%2").arg(step.kind).arg(step.subKind)
                          : QString::number(step.kind));
        return kinds.join(QLatin1Char(' '));
    }
    int MarkedPosition() const
    {
        // −1 means that nothing is marked, which cannot be mistaken for position 0, the first
        // step.
        if (!wizard->marks)
            return -1;
        // The copy into a const_iterator gives both arguments of std::distance the same type, as
        // its template needs.
        BasicOpsSteps::const_iterator step = wizard->marks->step;
        return static_cast<int>(std::distance(wizard->steps.cbegin(), step));
    }
    // A left click on the page at a point of its contents.
    void Click(QPoint contents)
    {
        // Cell rectangles are in the coordinates of the page's contents, while mouse events go to
        // the viewport. The conversion keeps clicks right when the page is scrolled.
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->ContentsToViewport(contents));
    }
    void ClickCell(int row, int column)
    {
        // The cell must exist, since its rectangle tells where to click. For an empty place the
        // QVERIFY fails the test and leaves this helper without a click.
        Tree_Object *cell = Table()->Cell(row, column);
        QVERIFY(cell);
        Click(cell->rect.center());
    }
    // The position is not checked against the list's length, so it must be smaller than the number
    // of steps if the iterator is to be read.
    StepIterator StepAt(int position) { return std::next(wizard->steps.begin(), position); }
    QString StepText(int position)
    {
        // A new explanation object is used for each call, so the HTML holds the text of this step
        // and nothing from one asked for before.
        WizardBasicOpsSubtractNumbersExplanation text;
        SubtractionStepText(&text, wizard->steps, StepAt(position));
        return text.html;
    }
    QString PrintedText(int which)
    {
        // 'R' is the letter that the wizard's OperationLetter returns. With which = 1 the printed
        // opening comes back and with 2 the closing text; 3 leaves the HTML empty.
        WizardBasicOpsExplanation text;
        BuildPrintedExplanation('R', wizard->steps, which, &text);
        return text.html;
    }
    QImage Screen()
    {
        // Scrolling to the origin first puts the table in view at a known place. The viewport is
        // then painted straight into the image, so the picture does not depend on a repaint still
        // waiting in the event queue.
        page->SetContentsPos(0, 0);
        QImage picture(page->viewport()->size(), QImage::Format_ARGB32);
        page->viewport()->render(&picture);
        return picture;
    }
    // Pixels of exactly the colour inside a page rectangle.
    int PixelsOf(const QImage &picture, const QRect &area, const QColor &colour) const
    {
        int count = 0;
        // QRect's right and bottom are the last pixels inside the rectangle, hence the <= in both
        // loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at = page->ContentsToViewport(QPoint(x, y));
                // Points outside the picture are skipped, as pixelColor needs a valid position.
                // The colour must match exactly, so the mixed shades at smoothed edges do not
                // count. That is why callers ask for a low number such as more than 3 pixels for a
                // thin stroke.
                if (picture.rect().contains(at) && picture.pixelColor(at) == colour)
                    ++count;
            }
        return count;
    }

    // Keep the window alive as long as page and wizard are in use: both are plain pointers to
    // objects reached through it.
    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardBasicOpsSubtractNumbers *wizard = nullptr;
};

} // namespace

// Nearly all tests build a SubtractSheet, enter two operands, run the solver through the window's
// actions and then read the table, the lines, the step list or the painted page. Windows are not
// shared between tests. What they have in common is the home directory, the package table and the
// message recorder, and the last two are renewed before each test.
class TestSubtractNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheChooser();
    void solveAllWritesTheEquation_data();
    void solveAllWritesTheEquation();
    void borrowsKeepTheMinuend();
    void resultsMatchDigitArithmetic();
    void fiftyDigitsCompareExactly();
    void badOperandsComputeNothing_data();
    void badOperandsComputeNothing();
    void borrowAnimation();
    void chainOfBorrows();
    void solveAllShowsNoAnimation();
    void resetDuringTheAnimationStopsIt();
    void savedPageReopensAsItWas();

    void setUpAndColumnTexts();
    void borrowTexts();
    void chainTextsAcrossThePoint();
    void exchangedTexts();
    void printedTexts();

    void clicksMarkTheirSteps();
    void popupOnTheSetUp();
    void popupMovesOverBorrows();
    void popupAfterAReversal();
    void laterStepsPaintGrey();

    void printingTheSolution();

private:
    // Settings and data are redirected here, so the directory has to outlast all the windows the
    // tests open.
    QTemporaryDir home;
    // Made anew before each test row, so counting its texts starts from zero.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

void TestSubtractNumbers::initTestCase()
{
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // The program's catalogue is built once, from the package as it is now.
    SetPackage();
    // Looks the title up once before the tests start. If initTestCase fails, Qt Test runs none of
    // the test functions, so a missing wizard gives one clear failure.
    QVERIFY(findWizardFactory(kTitle));
}

void TestSubtractNumbers::init()
{
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestSubtractNumbers::cleanup()
{
    // Delivers the delete events left behind by deleteLater while the recorder still exists;
    // without a running event loop the objects would live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
}

void TestSubtractNumbers::opensFromTheChooser()
{
    WizardFactory *factory = findWizardFactory(kTitle);
    QVERIFY(factory);
    QCOMPARE(factory->getOriginalTopic(), kTitle);
    QCOMPARE(factory->getTranslatedTopic(), kTitle);
    QCOMPARE(int(factory->topic()), 0);

    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    QCOMPARE(sheet.wizard->getTranslatedTopic(), kTitle);
    QCOMPARE(sheet.wizard->SubTitle(),
             QStringLiteral("Enter the numbers that you wish to subtract"));
    QCOMPARE(sheet.wizard->OperationLetter(), 'R');
    QCOMPARE(sheet.wizard->OperatorText(), QStringLiteral("-"));
    // The first box has the focus as soon as the wizard opens, so a user can type without
    // clicking.
    QCOMPARE(sheet.page->focusWidget(), sheet.wizard->firstOperand);
    // Solve step is off while the boxes are empty and goes on once both hold a number. Explain
    // stays off until a step has been done, because before that there is nothing to explain.
    QVERIFY(!sheet.Actions().solveStep->isEnabled());
    QTest::keyClicks(sheet.wizard->firstOperand, QStringLiteral("52"));
    sheet.wizard->secondOperand->setFocus();
    QTest::keyClicks(sheet.wizard->secondOperand, QStringLiteral("17"));
    QVERIFY(sheet.Actions().solveStep->isEnabled());
    QVERIFY(!sheet.Actions().explain->isEnabled());
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("52 - 17 = 35"));
    QVERIFY(sheet.Actions().explain->isEnabled());
    QVERIFY(recorder->texts().isEmpty());
}

void TestSubtractNumbers::solveAllWritesTheEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The problem's lines joined by " | " in their order on the page. After an exchange the
    // rewritten difference comes first and the equation second.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("minuendRow");
    // The result row has a digit for every column of the minuend, so leading zeros show here that
    // the equation drops: 0996 in the table, 996 in the line.
    QTest::addColumn<QString>("resultRow");
    // In these strings 1 writes the operands, 2 writes the result and 8 is the exchange. 9
    // subtracts a column after the point and 10 one before it. 11 begins a borrow and 12 carries
    // it on to the next column, and each of them comes in three parts, 13, 15 and 16.
    QTest::addColumn<QString>("kinds");
    // The ones 2 are less than 7, so the 5 becomes 4 and the 2 becomes 12. Then 12 - 7 = 5 and 4 -
    // 1 = 3.
    QTest::newRow("52 - 17") << "52" << "17" << "52 - 17 = 35" << "52" << "35"
                             << "1 11:13 11:15 11:16 10 10 2";
    // The 5 is less than 9 and both zeros have nothing to lend, so the thousands lend first: 1 0 0
    // 5 becomes 0 10 0 5, then 0 9 10 5, then 0 9 9 15. The columns give 15 - 9 = 6, then 9, 9 and
    // 0.
    QTest::newRow("1005 - 9: a chain through two zeros")
        << "1005" << "9" << "1005 - 9 = 996" << "1005" << "0996"
        << "1 11:13 11:15 11:16 12:13 12:15 12:16 12:13 12:15 12:16 10 10 10 10 2";
    // 5.2 is the smaller number and gets a zero to match the two places of 13.75. The fraction
    // needs no borrow, 5 - 0 and 7 - 2. The ones do: 3 becomes 13 and the tens' 1 becomes 0, so
    // the row ends as 08.55.
    QTest::newRow("5.2 - 13.75: exchanged, a zero added")
        << "5.2" << "13.75" << "-(13.75 - 5.20) | 5.20 - 13.75 = -8.55" << "13.75" << "08.55"
        << "8 1 9 9 11:13 11:15 11:16 10 10 2";
    // The hundredths take from the tenths, 5 to 4 and 0 to 10. Now the tenths have 4 against 7 and
    // must borrow themselves, through the 0 in the ones: the tens go 1 to 0, the ones 0 to 10 and
    // then 9, the tenths 4 to 14. The columns give 5, 7, 9 and 0.
    QTest::newRow("10.5 - 0.75: a lender that received first")
        << "10.5" << "0.75" << "10.50 - 0.75 = 9.75" << "10.50" << "09.75"
        << "1 11:13 11:15 11:16 9 11:13 11:15 11:16 12:13 12:15 12:16 9 10 10 2";
    QTest::newRow("5 - 5: no minus sign") << "5" << "5" << "5 - 5 = 0" << "5" << "0" << "1 10 2";
    QTest::newRow("7 - 2.5: minuend 7.0") << "7" << "2.5" << "7.0 - 2.5 = 4.5" << "7.0" << "4.5"
                                          << "1 11:13 11:15 11:16 9 10 2";
    // The same digits as 52 - 17 with the operands swapped: step 8 comes in front, the table is
    // the same, and the equation alone carries the minus.
    QTest::newRow("17 - 52") << "17" << "52" << "-(52 - 17) | 17 - 52 = -35" << "52" << "35"
                             << "8 1 11:13 11:15 11:16 10 10 2";
    QTest::newRow("123 - 3: fillers below") << "123" << "3" << "123 - 3 = 120" << "123" << "120"
                                            << "1 10 10 10 2";
    // The tens lend 1 to the ones and keep 0, which is less than 2. They then receive 10 from the
    // hundreds, so the same column is crossed out once as a lender and later gets a new digit as a
    // receiver.
    QTest::newRow("110 - 21: a column that lent receives") << "110" << "21" << "110 - 21 = 89"
                                                          << "110" << "089"
                                                          << "1 11:13 11:15 11:16 10 11:13 11:15 "
                                                             "11:16 10 10 2";
    QTest::newRow("0 - 0") << "0" << "0" << "0 - 0 = 0" << "0" << "0" << "1 10 2";
    // The table keeps its point and reads 0.0, while the equation writes plain 0.
    QTest::newRow("5.5 - 5.5: zero without a point") << "5.5" << "5.5" << "5.5 - 5.5 = 0" << "5.5"
                                                     << "0.0" << "1 9 10 2";
    // 007 and 0.50 enter the table as 7.0 and 0.5: outer zeros are dropped first, and then the
    // shorter fraction is filled up again. The 7 lends and becomes 6, 10 - 5 = 5, and the result
    // is 6.5.
    QTest::newRow("007 - 0.50: zeros trimmed") << "007" << "0.50" << "7.0 - 0.5 = 6.5" << "7.0"
                                               << "6.5" << "1 11:13 11:15 11:16 9 10 2";
    // clang-format on
}

void TestSubtractNumbers::solveAllWritesTheEquation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, lines);
    QFETCH(QString, minuendRow);
    QFETCH(QString, resultRow);
    QFETCH(QString, kinds);
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Seed(first, second);
    sheet.SolveAll();
    QStringList written;
    for (const auto &line : sheet.page->data->lines)
        written << AnswerText::Write(line->root);
    QCOMPARE(written.join(QStringLiteral(" | ")), lines);
    QCOMPARE(sheet.Row(SubtractRow::Minuend), minuendRow);
    QCOMPARE(sheet.Row(SubtractRow::Result), resultRow);
    QCOMPARE(sheet.Kinds(), kinds);
    QVERIFY(recorder->texts().isEmpty());
    // Every step knows its place in the list.
    int index = 0;
    // The running index also shows that no step is missing or stored twice.
    for (const BasicOpsStep &step : sheet.wizard->steps)
        QCOMPARE(SubtractStep::Index(step), index++);
    // The equation stands below the table at the boxes' left edge; a
    // reversal line stands at (100, 225).
    Tree_Object *result = sheet.page->data->lines.back().get();
    QCOMPARE(result->originX, 100);
    QVERIFY(result->rect.top() > sheet.Table()->top + sheet.Table()->Height(5));
    // The equation holds as the problem reads it, and the rewritten
    // -(b - a) has the value of the difference.
    QCOMPARE(EqualityCheck::HoldsAt(result->root, {}), 1);
    // The line exists just for the rows that exchange their operands. For 17 - 52 both sides
    // compared here are −35: -(52 - 17) and the right side of the equation, which is the last
    // child of its root.
    if (sheet.wizard->reversedLine) {
        QVERIFY(EqualityCheck::SameValue(
            EqualityCheck::EvaluateAt(sheet.wizard->reversedLine->root, {}),
            EqualityCheck::EvaluateAt(result->root->lastChild, {})));
        QCOMPARE(sheet.page->data->FirstLine(), sheet.wizard->reversedLine);
        QCOMPARE(QPoint(sheet.wizard->reversedLine->originX, sheet.wizard->reversedLine->originY),
                 QPoint(100, 225));
    }
}

void TestSubtractNumbers::borrowsKeepTheMinuend()
{
    // 52 - 17 as the solver records it.
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveAll();
    // Steps 1 to 3 are the three parts of the one borrow. Each carries the full set of marks, so
    // the same comparisons hold for all three.
    for (int position = 1; position <= 3; ++position) {
        const BasicOpsStep &borrow = *sheet.StepAt(position);
        QVERIFY(borrow.borrow);
        QCOMPARE(SubtractStep::Position(borrow), 1);
        QCOMPARE(borrow.borrow->count, 1);
        // Writes each mark as (row, position, value) so that a list compares as one string.
        // Positions count from the right, starting at 0 for the last column.
        const auto marks = [](const QList<CellMark> &list) {
            QStringList text;
            for (const CellMark &mark : list)
                text << QStringLiteral("(%1,%2,%3)")
                            .arg(mark.row)
                            .arg(mark.position)
                            .arg(mark.value);
            return text.join(QLatin1Char(' '));
        };
        // In row 2, the minuend, the tens' 5 and the ones' 2 are replaced. The 4 and the 12 stand
        // in row 1 above them. The comparison that led to the borrow is the 2 in row 2 against the
        // 7 in row 3, both at position 0.
        QCOMPARE(marks(borrow.borrow->crossed), QStringLiteral("(2,1,5) (2,0,2)"));
        QCOMPARE(marks(borrow.borrow->written), QStringLiteral("(1,1,4) (1,0,12)"));
        QCOMPARE(marks(borrow.borrow->compared), QStringLiteral("(2,0,2) (3,0,7)"));
    }
    // The three parts own their marks.
    QVERIFY(sheet.StepAt(1)->borrow != sheet.StepAt(2)->borrow);

    // Every borrow of every kind of chain is an equality: the lender gives
    // 1 of its place, the column on its right gets 10 of its own.
    for (const auto &[a, b] : {std::pair<const char *, const char *>{"1005", "9"},
                               {"10.5", "0.75"},
                               {"110", "21"},
                               {"100.001", "0.9"},
                               {"5.2", "13.75"},
                               {"90000000000000000000000000000000000000000000000001", "2"}}) {
        // Each pair gets a sheet of its own. Between them they cover a chain over zeros, a lender
        // that has received, a column that lends and then receives, a borrow across the point,
        // exchanged operands and a very long chain.
        SubtractSheet chain;
        QVERIFY(chain.Ready());
        chain.Seed(QLatin1String(a), QLatin1String(b));
        chain.SolveAll();
        for (const BasicOpsStep &step : chain.wizard->steps) {
            if (!SubtractStep::IsBorrow(step))
                continue;
            const BorrowMarks &marks = *step.borrow;
            // Entry 0 of each list is the lender and entry 1 the receiver; the checks below rely
            // on this order.
            QCOMPARE(marks.crossed.size(), 2);
            QCOMPARE(marks.written.size(), 2);
            // Taking 1 from the lender and adding 10 to its right neighbour leaves the number's
            // value the same: 5 tens and 2 ones are 4 tens and 12 ones.
            QCOMPARE(marks.written.at(0).value, marks.crossed.at(0).value - 1);
            QCOMPARE(marks.written.at(1).value, marks.crossed.at(1).value + 10);
            // A lender must have held at least 1. A column with 0 has to receive before it can
            // lend.
            QVERIFY(marks.written.at(0).value >= 0);
            // Neighbours, the point passed over.
            const int gap = marks.crossed.at(0).position - marks.crossed.at(1).position;
            // The point takes up a position of its own. In 10.50 the tenths are at 1, the point at
            // 2 and the ones at 3, so a borrow from ones to tenths spans 2 and any other spans 1.
            QVERIFY2(gap == 1 || gap == 2, a);
            // A new digit goes one row up.
            for (int i = 0; i < 2; ++i)
                QCOMPARE(marks.written.at(i).row, marks.crossed.at(i).row - 1);
        }
        // Every column subtracts a digit it can.
        for (const BasicOpsStep &step : chain.wizard->steps) {
            if (!SubtractStep::IsColumn(step))
                continue;
            // The digit as it stands after all borrows, which can be up to 19 and need not be the
            // one first written in the minuend.
            const int top = SubtractStep::CurrentTop(step);
            // Where the subtrahend has no digit in this column, its cell is of another kind and
            // counts as 0.
            const int bottom =
                step.second.front().kind == DigitCell::Digit ? step.second.front().value : 0;
            QCOMPARE(step.result.front().value, top - bottom);
        }
    }
}

void TestSubtractNumbers::resultsMatchDigitArithmetic()
{
    // One sheet serves all 120 rounds, so the test also shows that ResetInputs leaves nothing of
    // the previous solution behind.
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    // The fixed seed gives the same operands on each run, so a failing pair comes up again.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 120; ++round) {
        // Long and short operands, with and without points.
        const int maxLength = round % 3 == 0 ? 50 : round % 3 == 1 ? 12 : 4;
        // Rounds 0, 3, 6 and so on allow up to 50 characters, rounds 1, 4, 7 up to 12, and the
        // others up to 4. The short ones make equal numbers and results of zero more likely.
        const QString a = RandomOperand(random, maxLength);
        const QString b = RandomOperand(random, maxLength);
        sheet.wizard->ResetInputs();
        sheet.Seed(a, b);
        sheet.SolveAll();
        const QString line = sheet.Result();
        const QString context = a + QStringLiteral(" - ") + b + QStringLiteral(": ") + line;
        // The equals sign with its blanks is three characters long, so the difference starts at
        // equals + 3. If it is missing, the check stops the test before a wrong piece is cut out.
        const int equals = line.indexOf(QStringLiteral(" = "));
        QVERIFY2(equals > 0, qPrintable(context));
        // The result is checked by adding, so the test does not need a subtraction of its own. For
        // 52 - 17 = 35 it checks 17 + 35 = 52; for 5.2 - 13.75 = -8.55 it checks 5.2 + 8.55 =
        // 13.75.
        const QString difference = line.mid(equals + 3);
        QVERIFY2(difference != QStringLiteral("-0"), qPrintable(context));
        // a - b = c checked by adding: b + c = a, or a + |c| = b.
        if (difference.startsWith(QLatin1Char('-')))
            QVERIFY2(AddDecimals(a, difference.mid(1)) == Canonical(b), qPrintable(context));
        else
            QVERIFY2(AddDecimals(b, difference) == Canonical(a), qPrintable(context));
        // The table's result row says the same, with its leading zeros.
        QCOMPARE(Canonical(sheet.Row(SubtractRow::Result)),
                 Canonical(QString(difference).remove(QLatin1Char('-'))));
        // Solve all must leave no timer running, or a late tick could reach the next round's
        // table.
        QVERIFY(!sheet.wizard->AnimationRunning());
    }
    QVERIFY(recorder->texts().isEmpty());
}

void TestSubtractNumbers::fiftyDigitsCompareExactly()
{
    // Equal in the first 49 digits: no double tells them apart.
    const QString smaller = QStringLiteral("12345678901234567890123456789012345678901234567890");
    const QString larger = QStringLiteral("12345678901234567890123456789012345678901234567891");
    QCOMPARE(smaller.size(), 50);
    {
        SubtractSheet sheet;
        QVERIFY(sheet.Ready());
        sheet.Type(larger, smaller);
        sheet.SolveAll();
        QCOMPARE(sheet.Result(), larger + QStringLiteral(" - ") + smaller + QStringLiteral(" = 1"));
        QVERIFY(!sheet.wizard->reversedLine);
        QCOMPARE(sheet.Row(SubtractRow::Minuend), larger);
        // The subtraction leaves a single 1, and the row still shows the 49 zeros before it.
        // Canonical form is not used here, so their number is checked as well.
        QCOMPARE(sheet.Row(SubtractRow::Result), QString(49, QLatin1Char('0')) + QLatin1Char('1'));
    }
    {
        // Swapped, the larger goes on top after a reversal, and the result
        // carries the minus.
        SubtractSheet sheet;
        QVERIFY(sheet.Ready());
        sheet.Type(smaller, larger);
        sheet.SolveAll();
        // The exchange has to be the first step, because the table that follows is built with the
        // larger number on top.
        QCOMPARE(sheet.wizard->steps.front().kind, int(BasicOpsKind::Reversal));
        QCOMPARE(sheet.Line(0), QStringLiteral("-(") + larger + QStringLiteral(" - ") + smaller +
                                    QLatin1Char(')'));
        QCOMPARE(sheet.Result(),
                 smaller + QStringLiteral(" - ") + larger + QStringLiteral(" = -1"));
        QCOMPARE(sheet.Row(SubtractRow::Minuend), larger);
    }
    {
        // A borrow through 48 zeros, with a point among fifty characters.
        SubtractSheet sheet;
        QVERIFY(sheet.Ready());
        // The 1, the 47 zeros and ".1" make 1 + 47 + 2 = 50 characters. The tenths have 1 against
        // 2, and the nearest digit able to lend is the leading 1. The tenths become 11 - 2 = 9,
        // every zero on the way ends as 9, and the leading 1 becomes 0, which the equation drops.
        const QString a =
            QStringLiteral("1") + QString(47, QLatin1Char('0')) + QStringLiteral(".1");
        QCOMPARE(a.size(), 50);
        sheet.Type(a, QStringLiteral("0.2"));
        sheet.SolveAll();
        QCOMPARE(sheet.Result(), a + QStringLiteral(" - 0.2 = ") + QString(47, QLatin1Char('9')) +
                                     QStringLiteral(".9"));
    }
}

void TestSubtractNumbers::badOperandsComputeNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "5" << "" << "Please, enter two numbers.";
    QTest::newRow("negative") << "5" << "-5" << "Negative numbers are not allowed.";
    QTest::newRow("malformed") << "5." << "1" << "Please, enter valid numbers.";
    QTest::newRow("two points") << "1.2.3" << "1" << "Please, enter valid numbers.";
    QTest::newRow("a slash") << "1/2" << "1" << "Please, enter valid numbers.";
    // clang-format on
}

void TestSubtractNumbers::badOperandsComputeNothing()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    // Seed is used because some of these texts could not be typed into the boxes.
    sheet.Seed(first, second);
    sheet.SolveStep();
    // The whole list is compared, so a second message about the same operands would fail as well.
    QCOMPARE(recorder->texts(), QStringList{message});
    // A refused problem must leave nothing behind: no steps, no table and no line on the page.
    // Otherwise a corrected operand would meet remains of the failed attempt.
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.Table());
    QVERIFY(!sheet.page->data->FirstLine());
    // Cleared so that the message from Solve all is counted by itself. Both actions must refuse
    // the operands in the same words.
    recorder->clear();
    sheet.SolveAll();
    QCOMPARE(recorder->texts(), QStringList{message});
    QVERIFY(sheet.wizard->steps.empty());
}

// Follows one borrow through its whole course. Solve step strikes out the lender and starts the
// timer, the first tick writes the lender's new digit, the second the receiver's, and the third
// ends the animation and gives the actions back.
void TestSubtractNumbers::borrowAnimation()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveStep();
    QCOMPARE(sheet.Row(SubtractRow::Minuend), QStringLiteral("52"));
    QCOMPARE(sheet.Row(SubtractRow::Subtrahend), QStringLiteral("-17"));
    QCOMPARE(sheet.Table()->top, 300);
    QVERIFY(!sheet.wizard->AnimationRunning());

    // The borrow: the 5 struck out at once, 4 and 12 at the next ticks.
    sheet.SolveStep();
    QCOMPARE(sheet.Table()->crossed.size(), 1);
    QCOMPARE(sheet.Row(SubtractRow::FirstBorrow), QString());
    QVERIFY(sheet.wizard->AnimationRunning());
    // The interval is in milliseconds. The test reads it but does not wait for it, as Tick calls
    // the slot directly.
    QCOMPARE(sheet.wizard->animationTimer->interval(), 500);
    // While the borrow is being drawn, none of the three actions may be used, so no second step
    // can start on a half-written table.
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(!action->isEnabled());
    // Strikes are red; the 5 stays in its place.
    Tree_Object *five = sheet.Table()->Cell(SubtractRow::Minuend, 1);
    // A strike is a thin line, so a few pixels of pure red are enough. The cell is still there to
    // be measured, which shows that the digit was crossed out and not removed.
    QVERIFY(sheet.PixelsOf(sheet.Screen(), five->rect, QColor(Qt::red)) > 3);
    sheet.Tick();
    QCOMPARE(sheet.Row(SubtractRow::FirstBorrow), QStringLiteral("4"));
    QVERIFY(!sheet.Actions().solveStep->isEnabled());
    sheet.Tick();
    // Two cells, 4 over the tens and 12 over the ones, which Row joins without a gap.
    QCOMPARE(sheet.Row(SubtractRow::FirstBorrow), QStringLiteral("412"));
    QVERIFY(sheet.wizard->AnimationRunning());
    QVERIFY(!sheet.Actions().solveAll->isEnabled());
    // This tick adds no digit. Until it comes, the timer counts as running and the actions stay
    // off, even though both digits are already written.
    sheet.Tick();
    QVERIFY(!sheet.wizard->AnimationRunning());
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(action->isEnabled());
    // The small digits stand above the minuend, the 12 over the 2; the
    // minuend stays where it was.
    Tree_Object *twelve = sheet.Table()->Cell(SubtractRow::FirstBorrow, 2);
    QVERIFY(twelve);
    // The 12 has to end above the 2; an overlap of up to 2 pixels is allowed.
    QVERIFY(twelve->rect.bottom() <= sheet.Table()->Cell(SubtractRow::Minuend, 2)->rect.top() + 2);
    QCOMPARE(five->rect.top(), 300);
    // The set-up and the three parts of the borrow make four, although the user pressed Solve step
    // just twice.
    QCOMPARE(sheet.wizard->AppliedSteps(), 4);

    sheet.SolveStep();
    // Columns are filled from the right, so the row reads 5 first and 35 after the next step.
    QCOMPARE(sheet.Row(SubtractRow::Result), QStringLiteral("5"));
    QVERIFY(!sheet.wizard->AnimationRunning());
    sheet.SolveStep();
    QCOMPARE(sheet.Row(SubtractRow::Result), QStringLiteral("35"));
    sheet.SolveStep();
    QCOMPARE(sheet.Result(), QStringLiteral("52 - 17 = 35"));
    // Emptied so that the next comparison sees just the message for a Solve step after the end.
    recorder->clear();
    sheet.SolveStep();
    QCOMPARE(recorder->texts(),
             QStringList{QStringLiteral("This problem has already been solved.")});
}

void TestSubtractNumbers::chainOfBorrows()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("1005"), QStringLiteral("9"));
    sheet.SolveStep();
    // Kept to compare with later: the table grows upwards as borrow rows come into use, so a
    // smaller value means a higher top edge.
    const int flatTop = sheet.Table()->top;
    // Three borrows, each in three ticks of the timer.
    sheet.SolveStep();
    sheet.Ticks(3);
    // The thousands' 1 became 0 and the hundreds' 0 became 10, which read together as "010".
    QCOMPARE(sheet.Row(SubtractRow::FirstBorrow), QStringLiteral("010"));
    const int oneRowTop = sheet.Table()->top;
    QVERIFY(oneRowTop < flatTop);
    sheet.SolveStep();
    QVERIFY(sheet.wizard->AnimationRunning());
    sheet.Ticks(3);
    // The hundreds had already received their 10 in the first borrow row, so the 9 that is left
    // after lending goes one row higher.
    QCOMPARE(sheet.Row(SubtractRow::SecondBorrow), QStringLiteral("9"));
    // Both borrow rows in use: the top moves up again.
    QVERIFY(sheet.Table()->top < oneRowTop);
    sheet.SolveStep();
    sheet.Ticks(3);
    QCOMPARE(sheet.Row(SubtractRow::SecondBorrow), QStringLiteral("99"));
    // The cells are 0, 10, 10 and 15 from left to right. The second row holds the 9s of the
    // hundreds and the tens, which both received and then lent.
    QCOMPARE(sheet.Row(SubtractRow::FirstBorrow), QStringLiteral("0101015"));
    // One strike for each borrow, on its lender: the 1 of the thousands and then the two 10s.
    QCOMPARE(sheet.Table()->crossed.size(), 3);
    QVERIFY(!sheet.wizard->AnimationRunning());
    // Four columns without a borrow between them, each done in a single step: 6, 9, 9 and 0.
    for (int column = 0; column < 4; ++column)
        sheet.SolveStep();
    QCOMPARE(sheet.Row(SubtractRow::Result), QStringLiteral("0996"));
    QVERIFY(!sheet.wizard->AnimationRunning());
    sheet.SolveStep();
    QCOMPARE(sheet.Result(), QStringLiteral("1005 - 9 = 996"));
    // The minuend's row never moved.
    QCOMPARE(sheet.Table()->Cell(SubtractRow::Minuend, 1)->rect.top(), 300);
}

void TestSubtractNumbers::solveAllShowsNoAnimation()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("1005"), QStringLiteral("9"));
    sheet.SolveAll();
    QVERIFY(!sheet.wizard->AnimationRunning());
    // Both borrow rows are filled just as after the animated way, so Solve all skips the waiting
    // and not the marks.
    QCOMPARE(sheet.Row(SubtractRow::SecondBorrow), QStringLiteral("99"));
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(action->isEnabled());

    // Solve all in the middle of a solution goes on from there, at once.
    SubtractSheet half;
    QVERIFY(half.Ready());
    half.Type(QStringLiteral("1005"), QStringLiteral("9"));
    half.SolveStep();
    half.SolveAll();
    QVERIFY(!half.wizard->AnimationRunning());
    QCOMPARE(half.Result(), QStringLiteral("1005 - 9 = 996"));
    // Three borrows give three strikes and, with two new digits each, six written ones. Higher
    // numbers would mean that a step had been applied twice when Solve all took over.
    QCOMPARE(half.Table()->crossed.size(), 3);
    QCOMPARE(half.Table()->written.size(), 6);
}

void TestSubtractNumbers::resetDuringTheAnimationStopsIt()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveStep();
    sheet.SolveStep();
    QVERIFY(sheet.wizard->AnimationRunning());
    // A QPointer turns null when its object is destroyed, so the timer can be asked about after it
    // may be gone.
    QPointer<QTimer> running = sheet.wizard->animationTimer;
    // The answer has to be waiting before the click, because the click brings up the question
    // whether to reset and the recorder answers it at once.
    recorder->QueueAnswer(QMessageBox::Yes);
    QTest::mouseClick(sheet.wizard->firstOperand, Qt::LeftButton);
    QCOMPARE(recorder->texts().size(), 1);
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.Table());
    QVERIFY(!sheet.wizard->AnimationRunning());
    // The stopped timer is deleted later and not at once, so the pending delete event is delivered
    // before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!running);
    // Any timer the wizard still has must be idle, so no tick can reach the table that is now
    // gone.
    for (QTimer *timer : sheet.wizard->findChildren<QTimer *>())
        QVERIFY(!timer->isActive());
    // Nothing is typed again: the reset cleared the solution but left the operands in their boxes,
    // so the problem can be solved anew.
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("52 - 17 = 35"));
}

void TestSubtractNumbers::savedPageReopensAsItWas()
{
    // Declared outside the block so that the first window is closed before the document is loaded
    // into another one.
    QDomDocument document;
    QString savedRow;
    {
        SubtractSheet sheet;
        QVERIFY(sheet.Ready());
        sheet.Type(QStringLiteral("1005"), QStringLiteral("9"));
        sheet.SolveStep();
        sheet.SolveStep();
        // Saved in the middle of the animation: the lender's new digit
        // shows, the receiver's not yet.
        sheet.Tick();
        savedRow = sheet.Row(SubtractRow::FirstBorrow);
        QCOMPARE(savedRow, QStringLiteral("0"));
        document = sheet.window->WorkspaceDocument(false);
    }
    const QDomElement element =
        document.documentElement().firstChildElement(QStringLiteral("wizard"));
    QCOMPARE(element.attribute(QStringLiteral("type")), kTitle);
    // Three applied steps: the set-up, the strike and the lender's new digit. The receiver's part
    // was still to come when the page was saved.
    QCOMPARE(element.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("3"));

    auto window = TestSupport::StartedWindow();
    QVERIFY(window->LoadWorkspace(document.documentElement(), QStringLiteral("borrows.qvw")));
    auto *wizard = dynamic_cast<WizardBasicOpsSubtractNumbers *>(window->CurrentPage()->wizard);
    QVERIFY(wizard);
    QCOMPARE(wizard->secondOperand->text(), QStringLiteral("9"));
    QCOMPARE(wizard->AppliedSteps(), 3);
    QVERIFY(!wizard->AnimationRunning());
    // The same table: one strike and the one new digit, each once.
    QCOMPARE(wizard->SubtractTable()->crossed.size(), 1);
    QCOMPARE(wizard->SubtractTable()->written.size(), 1);
    // Column 1 is the thousands, which lent, and column 2 the hundreds, which have not received
    // yet. Column 0 belongs to the sign.
    QVERIFY(wizard->SubtractTable()->Cell(SubtractRow::FirstBorrow, 1));
    QVERIFY(!wizard->SubtractTable()->Cell(SubtractRow::FirstBorrow, 2));
    QVERIFY(recorder->texts().isEmpty());
    // The first paint switches the actions on; the next step finishes the
    // borrow at once, the one after it animates again.
    QImage screen(window->CurrentPage()->viewport()->size(), QImage::Format_ARGB32);
    window->CurrentPage()->viewport()->render(&screen);
    QVERIFY(window->Actions().solveStep->isEnabled());
    // The third part of the borrow was left open, so this step writes the 10 over the hundreds and
    // brings the count to 4. No timer starts for it.
    window->Actions().solveStep->trigger();
    QVERIFY(!wizard->AnimationRunning());
    QVERIFY(wizard->SubtractTable()->Cell(SubtractRow::FirstBorrow, 2));
    QCOMPARE(wizard->AppliedSteps(), 4);
    // This begins the next borrow of the chain, a new strike, so the animation runs as usual after
    // reopening.
    window->Actions().solveStep->trigger();
    QVERIFY(wizard->AnimationRunning());

    // A finished subtraction reopens finished.
    QDomDocument finished;
    {
        // Operands that were exchanged and filled up with a zero, so the reversal line and the
        // changed text 5.20 have to survive saving too.
        SubtractSheet sheet;
        QVERIFY(sheet.Ready());
        sheet.Type(QStringLiteral("5.2"), QStringLiteral("13.75"));
        sheet.SolveAll();
        finished = sheet.window->WorkspaceDocument(false);
    }
    auto other = TestSupport::StartedWindow();
    QVERIFY(other->LoadWorkspace(finished.documentElement(), QStringLiteral("done.qvw")));
    auto *done = dynamic_cast<WizardBasicOpsSubtractNumbers *>(other->CurrentPage()->wizard);
    QVERIFY(done);
    // current at the end of the list means that no step is left to do.
    QCOMPARE(done->current, done->steps.end());
    QCOMPARE(AnswerText::Write(other->CurrentPage()->data->lines.back()->root),
             QStringLiteral("5.20 - 13.75 = -8.55"));
    QVERIFY(done->reversedLine);
}

void TestSubtractNumbers::setUpAndColumnTexts()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveAll();
    QCOMPARE(sheet.StepText(0), Centre(SetUp("52", "17") + kProcess));
    // The ones column subtracts from the 12 it received, the tens from the 4.
    QCOMPARE(sheet.StepText(4), ColumnText(12, 7, 5, "the ones column"));
    QCOMPARE(sheet.StepText(5), ColumnText(4, 1, 3, "the tens column"));
    QCOMPARE(sheet.StepText(6), Centre(kFinal));

    // 45 - 3: the tens have no second digit; 5 - 5: equal digits.
    SubtractSheet filler;
    QVERIFY(filler.Ready());
    filler.Type(QStringLiteral("45"), QStringLiteral("3"));
    filler.SolveAll();
    // Step 0 is the set-up, step 1 the ones and step 2 the tens, where 3 has no digit. The text
    // for that case differs from an ordinary subtraction.
    QCOMPARE(filler.StepText(2),
             Centre(QStringLiteral("<p>Since the second number does not have</p><p>any digit in "
                                   "the tens column,</p><p>we simply move the ") +
                    Red(QStringLiteral("4")) + QStringLiteral(" to the result.</p>")));
    SubtractSheet equal;
    QVERIFY(equal.Ready());
    equal.Type(QStringLiteral("5"), QStringLiteral("5"));
    equal.SolveAll();
    QCOMPARE(equal.StepText(1), ColumnText(5, 5, 0, "the ones column"));
    QCOMPARE(equal.StepText(2), Centre(kFinal));

    // 1005 - 9: the thousands moves its 0, reduced by the borrow.
    SubtractSheet chain;
    QVERIFY(chain.Ready());
    chain.Type(QStringLiteral("1005"), QStringLiteral("9"));
    chain.SolveAll();
    // Step 13 follows from the set-up at 0, nine borrow parts at 1 to 9, and the ones, tens and
    // hundreds at 10 to 12. The 0 is what remains of the 1 after lending.
    QVERIFY(
        chain.StepText(13).contains(QStringLiteral("any digit in the thousands column,</p><p>we "
                                                   "simply move the ") +
                                    Red(QStringLiteral("0"))));
    QVERIFY(chain.StepText(12).contains(QStringLiteral("the hundreds column,</p><p>we simply move "
                                                       "the ") +
                                        Red(QStringLiteral("9"))));

    // A kind of another operation leaves the text as it was.
    WizardBasicOpsSubtractNumbersExplanation other;
    // A text put in beforehand shows whether SetStepText touches the HTML: an empty one could not
    // tell "left alone" from "cleared".
    other.html = QStringLiteral("kept");
    BasicOpsSteps foreign(1);
    foreign.front().kind = BasicOpsKind::IntegerColumn;
    other.SetStepText(foreign, foreign.begin());
    QCOMPARE(other.html, QStringLiteral("kept"));
}

void TestSubtractNumbers::borrowTexts()
{
    // 52 - 17: the lender is the left neighbour, so no extension.
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveAll();
    // The receiver's new value is the 10 it borrowed plus the 2 it had, hence 12 ones. The
    // lender's 5 tens become 4.
    const QString borrow = Centre(
        QStringLiteral("<p>We need to subtract ") + Count(7, "ones") +
        QStringLiteral("</p><p>from ") + Count(2, "ones") + QStringLiteral(".</p><p>Since ") +
        Red(QStringLiteral("2")) + QStringLiteral(" is smaller than ") + Red(QStringLiteral("7")) +
        QStringLiteral(",</p><p>we must begin a borrowing process.</p><p>In order to have ") +
        Count(10, "ones") + QStringLiteral(",</p><p>we borrow ") + Count(1, "tens") +
        QStringLiteral(".</p><p>In our example, we borrow ") + Count(1, "tens") +
        QStringLiteral(",</p><p>which leaves us ") + Count(4, "tens") +
        QStringLiteral("</p><p>and gives us ") + Count(12, "ones") + QStringLiteral(".</p>"));
    // The three parts of the borrow share the text.
    for (int position = 1; position <= 3; ++position)
        QCOMPARE(sheet.StepText(position), borrow);

    // 300 - 7: the tens hold 0, the borrow goes on to the hundreds.
    SubtractSheet zeros;
    QVERIFY(zeros.Ready());
    zeros.Type(QStringLiteral("300"), QStringLiteral("7"));
    zeros.SolveAll();
    // Fixes the positions used below: step 1 opens the borrow from the hundreds, and step 4
    // carries it on from the tens to the ones.
    QCOMPARE(zeros.Kinds(), QStringLiteral("1 11:13 11:15 11:16 12:13 12:15 12:16 10 10 10 2"));
    // The ones ask the tens, which have 0, so the text goes on to the hundreds. Their 3 becomes 2
    // and the tens receive 10; the ones have gained nothing yet.
    QCOMPARE(zeros.StepText(1),
             Centre(QStringLiteral("<p>We need to subtract ") + Count(7, "ones") +
                    QStringLiteral("</p><p>from ") + Count(0, "ones") +
                    QStringLiteral(".</p><p>Since ") + Red(QStringLiteral("0")) +
                    QStringLiteral(" is smaller than ") + Red(QStringLiteral("7")) +
                    QStringLiteral(",</p><p>we must begin a borrowing process.</p><p>In order to "
                                   "have ") +
                    Count(10, "ones") + QStringLiteral(",</p><p>we borrow ") + Count(1, "tens") +
                    QStringLiteral(".</p><p>In this case, we have ") + Count(0, "tens") +
                    QStringLiteral(".</p><p>Therefore, we must extend the borrowing "
                                   "process</p><p>to the hundreds column.</p><p>In our example, "
                                   "we borrow ") +
                    Count(1, "hundreds") + QStringLiteral(",</p><p>which leaves us ") +
                    Count(2, "hundreds") + QStringLiteral("</p><p>and gives us ") +
                    Count(10, "tens") + QStringLiteral(".</p>")));
    // The subtraction still reads 0 minus 7 at this point. One of the 10 tens is passed on, which
    // leaves 9 and gives the ones 0 + 10 = 10. This text is two centre blocks, one after the
    // other.
    QCOMPARE(zeros.StepText(4),
             Centre(QStringLiteral("<p>We are not ready to subtract ") + Red(QStringLiteral("0")) +
                    QStringLiteral(" minus ") + Red(QStringLiteral("7")) +
                    QStringLiteral(", yet.</p><p>We need to go on with the borrowing "
                                   "process.</p>")) +
                 Centre(QStringLiteral("<p>In our example,</p><p>we cross out the ") +
                        Red(QStringLiteral("10")) +
                        QStringLiteral(" in the tens column,</p><p>leave a ") +
                        Red(QStringLiteral("9")) +
                        QStringLiteral(" in the tens column and finally</p><p>place a ") +
                        Red(QStringLiteral("10")) +
                        QStringLiteral(" in the ones column</p><p>(this is because ") +
                        Count(1, "tens") + QStringLiteral(" = ") + Count(10, "ones") +
                        QStringLiteral(").</p>")));
}

void TestSubtractNumbers::chainTextsAcrossThePoint()
{
    // 10.5 - 0.75: the tenths, which lent to the hundredths, borrow from
    // the tens through the ones.
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("10.5"), QStringLiteral("0.75"));
    sheet.SolveAll();
    // Steps 1 to 3 are the borrow for the hundredths and step 4 subtracts them, so step 5 opens
    // the borrow for the tenths. They show 4 and not 5, because they have lent once.
    const QString first = sheet.StepText(5);
    QVERIFY(first.contains(QStringLiteral("<p>We need to subtract ") + Count(7, "tenths") +
                           QStringLiteral("</p><p>from ") + Count(4, "tenths")));
    QVERIFY(first.contains(QStringLiteral("<p>In order to have ") + Count(10, "tenths") +
                           QStringLiteral(",</p><p>we borrow ") + Count(1, "ones")));
    QVERIFY(first.contains(QStringLiteral("<p>In this case, we have ") + Count(0, "ones") +
                           QStringLiteral(".</p><p>Therefore, we must extend the borrowing "
                                          "process</p><p>to the tens column.</p>")));
    QVERIFY(first.endsWith(QStringLiteral("<p>In our example, we borrow ") + Count(1, "tens") +
                           QStringLiteral(",</p><p>which leaves us ") + Count(0, "tens") +
                           QStringLiteral("</p><p>and gives us ") + Count(10, "ones") +
                           QStringLiteral(".</p></center>")));
    // Step 8 passes the borrow on from the ones to the tenths: the ones keep 10 - 1 = 9 and the
    // tenths get 4 + 10 = 14.
    QVERIFY(sheet.StepText(8).endsWith(
        QStringLiteral("<p>In our example,</p><p>we cross out the ") + Red(QStringLiteral("10")) +
        QStringLiteral(" in the ones column,</p><p>leave a ") + Red(QStringLiteral("9")) +
        QStringLiteral(" in the ones column and finally</p><p>place a ") +
        Red(QStringLiteral("14")) +
        QStringLiteral(" in the tenths column</p><p>(this is because ") + Count(1, "ones") +
        QStringLiteral(" = ") + Count(10, "tenths") + QStringLiteral(").</p></center>")));
    QCOMPARE(sheet.StepText(11), ColumnText(14, 7, 7, "the tenths column"));
    // 0.75 has a written 0 in the ones, so the normal text with "9 is greater than 0" applies, and
    // not the one for a missing digit.
    QCOMPARE(sheet.StepText(12), ColumnText(9, 0, 9, "the ones column"));
}

void TestSubtractNumbers::exchangedTexts()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("7"), QStringLiteral("10"));
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("7 - 10 = -3"));
    // The string stops in the middle of the markup around the last 7. The comparison below adds
    // the closing tags together with the blank and the bracket.
    const QString identity =
        QStringLiteral("<p>In order to subtract ") + Red(QStringLiteral("<i>a - b</i>")) +
        QStringLiteral("</p><p>when ") + Red(QStringLiteral("<i>a</i>")) +
        QStringLiteral(" is smaller than ") + Red(QStringLiteral("<i>b</i>")) +
        QStringLiteral(",</p><p>we need to apply the following identity:</p><p>") +
        Red(QStringLiteral("<i>a - b = -(b - a)</i>")) +
        QStringLiteral(".</p><p>In our example, we rewrite</p><p>") +
        RedMinus(QStringLiteral("7"), QStringLiteral("10")) + QStringLiteral("</p><p>as</p><p>") +
        QStringLiteral("<font color=#d10000><b>-(</b></font><font color=#d10000><b>10</b></font> "
                       "<font color=#d10000><b>-</b></font> <font color=#d10000><b>7");
    // The rewriting step: a blank before the bracket.
    QCOMPARE(
        sheet.StepText(0),
        Centre(identity + QStringLiteral("</b></font> <font color=#d10000><b>)</b></font>.</p>")));
    // The set-up writes the larger number on top.
    QCOMPARE(sheet.StepText(1), Centre(SetUp("10", "7") + kProcess));
    // The result: the minus sign joined to the result, one full stop.
    QCOMPARE(sheet.StepText(static_cast<int>(sheet.wizard->steps.size()) - 1),
             Centre(kFinal + QStringLiteral("<p>Note that the minus sign in the answer, ") +
                    Red(QStringLiteral("-")) + Red(QStringLiteral("3")) +
                    QStringLiteral(",</p><p>appears because in the first step</p><p>we rewrote ") +
                    RedMinus(QStringLiteral("7"), QStringLiteral("10")) + QStringLiteral(" as ") +
                    QStringLiteral("<font color=#d10000><b>-(</b></font><font color=#d10000><b>10"
                                   "</b></font> <font color=#d10000><b>-</b></font> "
                                   "<font color=#d10000><b>7</b></font><font color=#d10000><b>)"
                                   "</b></font>.</p>")));
}

void TestSubtractNumbers::printedTexts()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveAll();
    // Without an exchange the printed opening is the same text as the set-up step on screen, and
    // the closing text is that of the last step.
    QCOMPARE(sheet.PrintedText(1), Centre(SetUp("52", "17") + kProcess));
    QCOMPARE(sheet.PrintedText(2), Centre(kFinal));

    // Exchanged: the printed opening says "less than", its "a" is not red.
    SubtractSheet exchanged;
    QVERIFY(exchanged.Ready());
    exchanged.Type(QStringLiteral("5.2"), QStringLiteral("13.75"));
    exchanged.SolveAll();
    // The printed form has no blank before the closing bracket, unlike the rewriting step on
    // screen. It is used in both printed texts.
    const QString bracket = QStringLiteral(
        "<font color=#d10000><b>-(</b></font><font color=#d10000><b>13.75</b></font> "
        "<font color=#d10000><b>-</b></font> <font color=#d10000><b>5.20</b></font>"
        "<font color=#d10000><b>)</b></font>");
    QCOMPARE(
        exchanged.PrintedText(1),
        Centre(QStringLiteral("<p>In order to subtract ") + Red(QStringLiteral("<i>a - b</i>")) +
               QStringLiteral("</p><p>when <i>a</i> is less than ") +
               Red(QStringLiteral("<i>b</i>")) +
               QStringLiteral(",</p><p>we need to apply the following identity:</p><p>") +
               Red(QStringLiteral("<i>a - b = -(b - a)</i>")) +
               QStringLiteral(".</p><p>In our example, we rewrite</p><p>") +
               RedMinus(QStringLiteral("5.20"), QStringLiteral("13.75")) +
               QStringLiteral("</p><p>as</p><p>") + bracket + QStringLiteral(".</p>") + kProcess));
    // The numbers appear as they stand in the table, so the first operand is 5.20 and not the 5.2
    // that was typed. The minus sign and 8.55 are two red pieces next to each other.
    QCOMPARE(exchanged.PrintedText(2),
             Centre(kFinal + QStringLiteral("<p>Note that the minus sign in the answer, ") +
                    Red(QStringLiteral("-")) + Red(QStringLiteral("8.55")) +
                    QStringLiteral(",</p><p>appears because in the first step</p><p>we rewrote ") +
                    RedMinus(QStringLiteral("5.20"), QStringLiteral("13.75")) +
                    QStringLiteral(" as ") + bracket + QStringLiteral(".</p>")));
    // There are just two printed texts for a subtraction, the opening and the closing one, so a
    // third request gives nothing.
    QVERIFY(exchanged.PrintedText(3).isEmpty());
}

void TestSubtractNumbers::clicksMarkTheirSteps()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveAll();
    // Columns: 0 the sign, 1 the tens, 2 the ones. Steps: 0 set-up, 1 to 3
    // the borrow's parts, 4 ones, 5 tens, 6 result.
    WizardBasicOpsSubtractNumbersTable *table = sheet.Table();
    // The struck 5 belongs to the first part of the borrow, the strike. The 4 and the 12 clicked
    // further on belong to the second and third part, so each cell leads to its own step.
    sheet.ClickCell(SubtractRow::Minuend, 1);
    QCOMPARE(sheet.MarkedPosition(), 1);
    QVERIFY(sheet.wizard->marks->chosenByClick);
    // With the popup closed only the part's own cell is selected.
    QVERIFY(table->Cell(SubtractRow::Minuend, 1)->selecting);
    QVERIFY(!table->Cell(SubtractRow::FirstBorrow, 1)->selecting);
    sheet.ClickCell(SubtractRow::FirstBorrow, 1);
    QCOMPARE(sheet.MarkedPosition(), 2);
    QVERIFY(table->Cell(SubtractRow::FirstBorrow, 1)->selecting);
    QVERIFY(!table->Cell(SubtractRow::Minuend, 1)->selecting);
    sheet.ClickCell(SubtractRow::FirstBorrow, 2);
    QCOMPARE(sheet.MarkedPosition(), 3);
    QVERIFY(table->Cell(SubtractRow::FirstBorrow, 2)->selecting);
    sheet.ClickCell(SubtractRow::Result, 2);
    QCOMPARE(sheet.MarkedPosition(), 4);
    sheet.ClickCell(SubtractRow::Result, 1);
    QCOMPARE(sheet.MarkedPosition(), 5);
    // An operand digit that lent nothing, and a point among the operands
    // but on no cell, mark the set-up.
    sheet.ClickCell(SubtractRow::Subtrahend, 2);
    QCOMPARE(sheet.MarkedPosition(), 0);
    // Taken from the table so that the next click can be placed beside the digits but still inside
    // the operand area.
    const QRect operands = table->OperandsRect();
    const QRect two = table->Cell(SubtractRow::Minuend, 2)->rect;
    const QRect one = table->Cell(SubtractRow::Subtrahend, 1)->rect;
    // Marks step 4 first. Step 0 was already marked, and without this click the check below would
    // pass even if the next click did nothing.
    sheet.ClickCell(SubtractRow::Result, 2);
    // The point lies at the right edge of the area, halfway between the bottom of the 2 and the
    // top of the row below it.
    sheet.Click(QPoint(operands.right(), (two.bottom() + one.top()) / 2));
    QCOMPARE(sheet.MarkedPosition(), 0);
    // A click away from the table and its lines marks nothing.
    sheet.Click(QPoint(900, 700));
    // Either there are no marks at all or they were not chosen by a click; both count as nothing
    // marked.
    QVERIFY(!sheet.wizard->marks || !sheet.wizard->marks->chosenByClick);
}

void TestSubtractNumbers::popupOnTheSetUp()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveStep();
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    ExplanationWidget *popup = sheet.wizard->popup;
    QCOMPARE(sheet.MarkedPosition(), 0);
    // The set-up is the first step, as there was no exchange, so there is nothing to go back to.
    QVERIFY(!popup->previousButton->isEnabled());
    QVERIFY(popup->nextButton->isEnabled());
    QVERIFY(
        popup->browser->toPlainText().contains(QStringLiteral("In order to subtract the given")));
    const QPoint box = sheet.page->ChildPos(sheet.wizard->secondOperand);
    // The popup stands 40 pixels to the right of the second box, at a fixed height. The box's
    // position is read from the page, so the check follows a change of the layout.
    QCOMPARE(sheet.page->ChildPos(popup),
             QPoint(box.x() + sheet.wizard->secondOperand->width() + 40, 125));
    for (int row : {int(SubtractRow::Minuend), int(SubtractRow::Subtrahend)})
        for (int column = 1; column < sheet.Table()->columns; ++column)
            QVERIFY(sheet.Table()->Cell(row, column)->selecting);
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(!action->isEnabled());
    // The operand area is filled in the selection colour, and arrows in
    // their colour run to the popup.
    const QImage picture = sheet.Screen();
    TestSupport::KeepPicture(sheet.page, QStringLiteral("subtractnumbers-setup"));
    const QRect area = sheet.Table()->OperandsRect();
    // The digits cover part of the area, so the test asks for more than a quarter of its pixels
    // and not for all of them.
    QVERIFY(sheet.PixelsOf(picture, area, ColorTable().Entry(8)) >
            area.width() * area.height() / 4);
    // The arrows are looked for between the table's right edge and 11 pixels before the popup,
    // which keeps the popup's own pixels out of the count.
    const int tableRight = sheet.Table()->left + sheet.Table()->Width();
    QVERIFY(sheet.PixelsOf(
                picture,
                QRect(QPoint(tableRight, 100), QPoint(sheet.page->ChildPos(popup).x() - 11, 400)),
                ColorTable().Entry(7)) > 200);
    // Next onto a step not performed yet does nothing.
    QTest::mouseClick(popup->nextButton, Qt::LeftButton);
    QCOMPARE(sheet.MarkedPosition(), 0);
    QTest::mouseClick(popup->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.wizard->ExplanationShown());
    QVERIFY(sheet.Actions().solveStep->isEnabled());
}

void TestSubtractNumbers::popupMovesOverBorrows()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("1005"), QStringLiteral("9"));
    sheet.SolveAll();
    // Column 4 holds the ones' 5, a digit that lent nothing, so the click marks the set-up and the
    // popup opens there.
    sheet.ClickCell(SubtractRow::Minuend, 4);
    QCOMPARE(sheet.MarkedPosition(), 0);
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    // Each borrow is one step: its first part.
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
        seen << sheet.MarkedPosition();
    }
    // The three borrows begin at steps 1, 4 and 7 and the ones column is step 10. Steps in between
    // are parts of a borrow and share its text, so Next passes over them.
    QCOMPARE(seen, (QList<int>{1, 4, 7, 10}));
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::SubtractIntegerColumn));
    QVERIFY(sheet.wizard->popup->browser->toPlainText().contains(QStringLiteral("15 - 9")));
    // A borrow's popup stands beside the table, a little above its top.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.MarkedPosition(), 7);
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->popup),
             QPoint(sheet.Table()->Width() + 220, sheet.Table()->top - 25));
    QVERIFY(sheet.wizard->popup->browser->toPlainText().contains(
        QStringLiteral("We are not ready to subtract 5 minus 9, yet.")));
    // Its cells: the struck 10, the 9 above it and the 15 it gives.
    QCOMPARE(sheet.wizard->marks->marked.size(), 3);
    QCOMPARE(sheet.wizard->marks->operands.size(), 2);
    QTest::mouseClick(sheet.wizard->popup->previousButton, Qt::LeftButton);
    QCOMPARE(sheet.MarkedPosition(), 4);
    // To the end: the result's popup has Previous only.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::WriteResult));
    QVERIFY(!sheet.wizard->popup->nextButton->isEnabled());
    QVERIFY(sheet.wizard->popup->previousButton->isEnabled());
    // No step follows the result, so no part of the table has to be painted grey.
    QVERIFY(!sheet.Table()->explaining);
    // Beside the result line, 105 above its middle.
    Tree_Object *result = sheet.wizard->resultLine;
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->popup).y(),
             (result->rect.top() + result->rect.bottom()) / 2 - 105);

    // During the animation the last step is the borrow being shown; Next
    // onto the column not yet subtracted does nothing.
    SubtractSheet running;
    QVERIFY(running.Ready());
    running.Type(QStringLiteral("52"), QStringLiteral("17"));
    running.SolveStep();
    running.SolveStep();
    // The animation has to be over before Explain can be used, since the actions are off while it
    // runs.
    running.Ticks(3);
    running.Explain();
    // Four steps have been applied and the last is the third part of the borrow, yet the popup
    // opens at 1, the borrow's first part.
    QCOMPARE(running.MarkedPosition(), 1);
    QTest::mouseClick(running.wizard->popup->nextButton, Qt::LeftButton);
    QCOMPARE(running.MarkedPosition(), 1);
}

void TestSubtractNumbers::popupAfterAReversal()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("5.2"), QStringLiteral("13.75"));
    sheet.SolveStep();
    // Just the rewritten difference is on the page after this step; the table does not show until
    // the next one.
    QCOMPARE(sheet.Result(), QStringLiteral("-(13.75 - 5.20)"));
    QVERIFY(!sheet.wizard->tableShown);
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::Reversal));
    QVERIFY(!sheet.wizard->popup->previousButton->isEnabled());
    QVERIFY(sheet.wizard->popup->nextButton->isEnabled());
    const QPoint box = sheet.page->ChildPos(sheet.wizard->secondOperand);
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->popup),
             QPoint(box.x() + sheet.wizard->secondOperand->width() + 40, 125));
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);

    sheet.SolveStep();
    QCOMPARE(sheet.Row(SubtractRow::Minuend), QStringLiteral("13.75"));
    QCOMPARE(sheet.Row(SubtractRow::Subtrahend), QStringLiteral("-5.20"));
    // The points of both rows stand in one column.
    QVERIFY(sheet.Table()->Cell(SubtractRow::Minuend, sheet.Table()->pointColumn));
    QVERIFY(sheet.Table()->Cell(SubtractRow::Subtrahend, sheet.Table()->pointColumn));
    sheet.Explain();
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::WriteOperands));
    // In contrast to a subtraction without an exchange, the set-up has a step before it here, so
    // Previous is on.
    QVERIFY(sheet.wizard->popup->previousButton->isEnabled());
    QVERIFY(sheet.wizard->popup->nextButton->isEnabled());
    // With the reversal line on the page the set-up's popup takes its place from the table's width
    // and not from the second box.
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->popup), QPoint(sheet.Table()->Width() + 220, 200));
    // The set-up also marks the reversal line.
    QVERIFY(
        std::any_of(sheet.wizard->marks->operands.cbegin(), sheet.wizard->marks->operands.cend(),
                    [&](const CellRef &ref) { return ref.cell == sheet.wizard->reversedLine; }));
    QTest::mouseClick(sheet.wizard->popup->previousButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::Reversal));
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);

    sheet.SolveAll();
    QCOMPARE(sheet.Row(SubtractRow::Result), QStringLiteral("08.55"));
    QCOMPARE(sheet.Result(), QStringLiteral("5.20 - 13.75 = -8.55"));
    // The result line is the second line: its popup stands beside it.
    QCOMPARE(sheet.page->data->lines.size(), size_t(2));
    sheet.Explain();
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::WriteResult));
    // The text names the numbers with the zero that was added, 5.20, as the table and the lines
    // show them.
    QVERIFY(sheet.wizard->popup->browser->toPlainText().contains(
        QStringLiteral("we rewrote 5.20 - 13.75 as -(13.75 - 5.20).")));
}

void TestSubtractNumbers::laterStepsPaintGrey()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("52"), QStringLiteral("17"));
    sheet.SolveAll();
    WizardBasicOpsSubtractNumbersTable *table = sheet.Table();
    Tree_Object *five = table->Cell(SubtractRow::Minuend, 1);
    // First made sure that the strike is red without a popup, so that the missing red further down
    // means something.
    QVERIFY(sheet.PixelsOf(sheet.Screen(), five->rect, QColor(Qt::red)) > 3);
    // Explaining the set-up: the borrow's strike is grey, not red.
    sheet.ClickCell(SubtractRow::Subtrahend, 1);
    sheet.Explain();
    QCOMPARE(sheet.MarkedPosition(), 0);
    QVERIFY(table->explaining);
    QImage picture = sheet.Screen();
    // Not one pure red pixel may remain, while the grey ones checked next show that the strike is
    // still drawn and has just changed its colour.
    QCOMPARE(sheet.PixelsOf(picture, five->rect, QColor(Qt::red)), 0);
    QVERIFY(sheet.PixelsOf(picture, five->rect, QColor(Qt::gray)) > 3);
    // The result digits are grey too, and the 12 above the 2.
    const QRect three = table->Cell(SubtractRow::Result, 1)->rect;
    QVERIFY(sheet.PixelsOf(picture, three, QColor(Qt::gray)) > 3);
    // Without this check a digit painted black with some grey in it would pass.
    QCOMPARE(sheet.PixelsOf(picture, three, QColor(Qt::black)), 0);
    // On the borrow itself the strike is red again.
    QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
    QCOMPARE(sheet.MarkedPosition(), 1);
    picture = sheet.Screen();
    TestSupport::KeepPicture(sheet.page, QStringLiteral("subtractnumbers-borrow"));
    QVERIFY(sheet.PixelsOf(picture, five->rect, QColor(Qt::red)) > 3);
    // The borrow comes before the columns, so the result digits remain later steps and stay grey
    // while the strike is red again.
    QVERIFY(sheet.PixelsOf(picture, three, QColor(Qt::gray)) > 3);
    // The connectors run under the table from the popup.
    const int popupX = sheet.page->ChildPos(sheet.wizard->popup).x();
    // Looks in a strip 50 to 70 pixels below the struck 5, which ends 11 pixels before the popup
    // so that its frame is not counted.
    QVERIFY(sheet.PixelsOf(picture,
                           QRect(QPoint(five->rect.left(), five->rect.bottom() + 50),
                                 QPoint(popupX - 11, five->rect.bottom() + 70)),
                           ColorTable().Entry(7)) > 200);
}

void TestSubtractNumbers::printingTheSolution()
{
    SubtractSheet sheet;
    QVERIFY(sheet.Ready());
    // The operands need an exchange, so the printed texts include the opening with "is less than"
    // and the note about the minus sign.
    sheet.Type(QStringLiteral("7"), QStringLiteral("10"));
    sheet.SolveAll();
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("difference.pdf")));
    PrintSetup setup(nullptr, nullptr);
    // The width is set by hand, so the layout does not depend on a printer.
    setup.pageWidth = 1000;
    PaintRecorder paper;
    {
        // The solution is painted twice. The first time it goes to a recorder whose texts can be
        // compared one by one, the second time into a real PDF file. The block ends the painter
        // before the recorder is read.
        QPainter painter(&paper);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QStringList texts = paper.Texts();
    const QString joined = paper.Joined();
    for (const char *heading : {"STEP 1", "STEP 2", "STEP 3"})
        QVERIFY2(texts.contains(QLatin1String(heading)), heading);
    QVERIFY(texts.contains(kTitle));
    // The problem is printed as it was entered, 7 before 10, with two blanks on each side of the
    // sign.
    QVERIFY(texts.contains(QStringLiteral("7  -  10")));
    QVERIFY(joined.contains(QStringLiteral("is less than")));
    QVERIFY(joined.contains(QStringLiteral("The subtraction process proceeds")));
    QVERIFY(joined.contains(QStringLiteral("Note that the minus sign in the answer,")));
    {
        // The painter must be destroyed before the file is read: ending it completes the PDF.
        QPainter painter(&printer);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QString pdf = TestSupport::PdfText(folder.filePath(QStringLiteral("difference.pdf")));
    QVERIFY2(pdf.contains(QStringLiteral("We finally write the result")), qPrintable(pdf));
}

QTEST_MAIN(TestSubtractNumbers)
#include "tst_subtractnumbers.moc"
