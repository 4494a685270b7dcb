// "Multiply numbers" as a user meets it: opened from the topic chooser of the started window,
// solved by the window's Solve step and Solve all, its steps checked digit by digit against the
// exact product, its texts, the marking of steps and the popup, saving, reloading and printing.
#include "app/PackageValues.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/BasicOpsSheet.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/WizardFactory.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbers.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersTable.h"

#include <QAction>
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

using Table = WizardBasicOpsMultiplyNumbersTable;

// The same string finds the factory, opens the sheet and is expected as the saved wizard's type
// attribute, so a changed title has to hold in all three places.
const QString kTitle = QStringLiteral("Multiply numbers");

// Leaves exactly the eight names below switched on. The map is cleared first, so an entry that an
// earlier test added or changed cannot reach the next one.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve", "action/SolveAll",
          "action/Explain", "action/Print", "wizard/basicops"})
        PackageValues()[QLatin1String(name)] = true;
}

// The expected texts are compared as whole HTML strings, so this tag has to match the
// explanation's markup character by character, down to the unquoted colour.
QString Red(const QString &text)
{
    return QStringLiteral("<font color=#d10000><b>") + text + QStringLiteral("</b></font>");
}

QString Centre(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// The exact product of two digit strings with points, written as the
// multiplication writes it: the decimal places of both operands, zeros
// after the point kept, none in front of the first digit but one before
// the point; a product of zeros only reads "0".
QString ExactProduct(QString a, QString b)
{
    // Works on the operand in place: the text loses its point and the return value says how many
    // digits stood after it. "2.50" becomes "2.5", then "25" with 1 returned; "5.0" becomes "5."
    // and then "5" with 0 returned. Without a point the text is left alone, because the zeros of
    // "100" count.
    const auto places = [](QString &text) {
        const int point = text.indexOf(QLatin1Char('.'));
        if (point < 0)
            return 0;
        // Zeros at the end of a decimal part are not read.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // Taken before the point is removed, since the position found above refers to the text
        // that still has it. The trimming loop stops at the point at the latest, so that position
        // stays valid.
        const int count = text.size() - point - 1;
        text.remove(point, 1);
        return count;
    };
    // Both calls also strip the points from a and b. They have to run before the digit array is
    // sized and before the loops below treat each character as a digit.
    const int decimals = places(a) + places(b);
    // A product of m and n digits has at most m + n digits, so the array cannot run out of places;
    // unused ones stay 0 at the front and are removed further down.
    std::vector<int> digits(static_cast<size_t>(a.size() + b.size()), 0);
    // Schoolbook multiplication without carries: digit i of a times digit j of b belongs to place
    // i + j + 1, with the ones in the last place. 47 and 36 give 0, 12, 45, 42.
    for (int i = a.size() - 1; i >= 0; --i)
        for (int j = b.size() - 1; j >= 0; --j)
            digits[static_cast<size_t>(i + j + 1)] +=
                (a.at(i).unicode() - '0') * (b.at(j).unicode() - '0');
    // Carries are settled from right to left so that each place has received its carry before it
    // is split. 0, 12, 45, 42 becomes 1, 6, 9, 2. Place 0 needs no split, because the whole
    // product fits into the array.
    for (int k = static_cast<int>(digits.size()) - 1; k > 0; --k) {
        digits[static_cast<size_t>(k - 1)] += digits[static_cast<size_t>(k)] / 10;
        digits[static_cast<size_t>(k)] %= 10;
    }
    QString text;
    for (const int digit : digits)
        text += QChar('0' + digit);
    // The point goes in before the leading zeros come off, because a small product needs those
    // zeros: 0.1 times 0.1 has the digits 0001 and 2 decimals, giving "00.01" and then "0.01".
    if (decimals > 0)
        text.insert(text.size() - decimals, QLatin1Char('.'));
    // Stops at a zero that has the point right behind it, and at the last remaining character, so
    // "005.00" becomes "5.00" and "0000" becomes "0".
    while (text.size() > 1 && text.startsWith(QLatin1Char('0')) && text.at(1) != QLatin1Char('.'))
        text.remove(0, 1);
    // A zero product with decimals would still read "0.0" here, as for 0.5 times 0, while the
    // equation shows a bare "0".
    bool allZero = true;
    for (const QChar character : text)
        allZero = allZero && (character == QLatin1Char('0') || character == QLatin1Char('.'));
    return allZero ? QStringLiteral("0") : text;
}

// Every digit step states a true equation: factor × factor + the carry it
// received is the carry it passes on and its digit; a sum column's digits
// and carry likewise. Returns the failures.
QStringList FalseSteps(const BasicOpsSteps &steps)
{
    // An empty list means that no step failed. Tests compare with an empty list instead of a flag,
    // so a failing run prints the steps that are wrong.
    QStringList failures;
    int position = 0;
    for (const BasicOpsStep &step : steps) {
        // Counted before any step is skipped, so the number in a message is the place in the whole
        // list, starting at 1. StepAt and StepText count from 0.
        ++position;
        // A hidden step has its digit covered by the two-digit step before it, and a decimal point
        // has no value, so neither states an equation of its own.
        if (step.extra1 == 1 || step.extra3 == DigitCell::Point)
            continue;
        int left = step.carryIn;
        if (step.kind == BasicOpsKind::PartialProductDigit) {
            // The product below reads the first and the last cell. With a single cell both would
            // be the same one and its value would be squared, so the count is checked first.
            if (step.lastCells.size() != 2) {
                failures << QStringLiteral("step %1: %2 factors")
                                .arg(position)
                                .arg(step.lastCells.size());
                continue;
            }
            // For the 4 of 47 times the 6 of 36 this gives 4 + 6 × 4 = 28, which has to appear as
            // carryOut 2 and digit 8. A step that writes both digits is held to the same equation.
            left += step.lastCells.front().value * step.lastCells.back().value;
        } else if (step.kind == BasicOpsKind::SumDigit) {
            for (const DigitCell &digit : step.lastCells)
                left += digit.value;
        } else {
            continue;
        }
        // The range of the digit is tested as well, because the equation alone would accept 28 as
        // carry 1 and digit 18.
        if (left != step.carryOut * 10 + step.extra4 || step.extra4 > 9 || step.extra4 < 0)
            failures << QStringLiteral("step %1 (kind %2): %3 written as %4 and %5")
                            .arg(position)
                            .arg(step.kind)
                            .arg(left)
                            .arg(step.carryOut)
                            .arg(step.extra4);
    }
    return failures;
}

// The started window with the wizard opened from the chooser.
class MultiplySheet : public BasicOpsSheet
{
public:
    // The base class opens the wizard first; the cast then narrows its pointer and gives null when
    // another wizard, or none, was opened. The level is passed on unchanged.
    explicit MultiplySheet(int level = -1)
        : BasicOpsSheet(kTitle, level), wizard(dynamic_cast<WizardBasicOpsMultiplyNumbers *>(base))
    {
    }

    // To be checked right after construction: the accessors below use the wizard pointer without
    // testing it.
    bool Ready() const { return wizard != nullptr; }
    // Asked from the wizard on each call and null until operands have been accepted, as the test
    // with bad operands shows.
    Table *MulTable() const { return wizard->MultiplyTable(); }
    // The page shows the product sign as a raised dot; the equation reads
    // here as typed.
    QString Result() const
    {
        // Only the sign is exchanged, with a space on each side, so that an expected equation can
        // be written with the same "*" the user types.
        return BasicOpsSheet::Result().replace(QChar(0x00B7), QStringLiteral(" * "));
    }
    // The step kinds, "h" for a hidden step and "w" for one writing two
    // digits.
    QString Kinds() const
    {
        // Gives the whole plan in one comparable line. "22w 22h" is one partial product digit
        // written with two digits, followed by the hidden step that belongs to it.
        QStringList kinds;
        for (const BasicOpsStep &step : wizard->steps)
            kinds << QString::number(step.kind) + (step.extra1 == 1   ? QStringLiteral("h")
                                                   : step.extra1 == 2 ? QStringLiteral("w")
                                                                      : QString());
        return kinds.join(QLatin1Char(' '));
    }
    // Counts from 0 and walks the list without a range check, so the position has to be below the
    // number of steps when the result is read.
    StepIterator StepAt(int position) { return std::next(wizard->steps.begin(), position); }
    QString StepText(int position)
    {
        // Builds the text with an explanation object of its own, so a step's wording can be
        // checked without opening the popup or changing what is marked.
        WizardBasicOpsMultiplyNumbersExplanation text;
        text.SetStepText(wizard->steps, StepAt(position));
        return text.html;
    }
    // The first shown step of the kind at the table place; −1 for none.
    int StepOf(int kind, int row, int column)
    {
        // Hidden steps are counted but never returned, so the result can be passed to StepAt and
        // StepText and compared with a marked position.
        int position = 0;
        for (const BasicOpsStep &step : wizard->steps) {
            if (step.kind == kind && step.cellRow == row && step.cellColumn == column &&
                step.extra1 != 1)
                return position;
            ++position;
        }
        return -1;
    }
    QString PopupText() const
    {
        // An empty string stands for a missing popup. A test that expects some text then fails
        // normally, but one that expects a text to be absent would pass, so check first that the
        // popup is shown.
        return wizard->popup ? wizard->popup->browser->toPlainText() : QString();
    }

    WizardBasicOpsMultiplyNumbers *wizard = nullptr;
};

} // namespace

// Each test opens its own started window and drives it through typing, actions, clicks and keys.
// Shared between tests are only the temporary home, which lasts for the whole run, and the message
// box recorder, which is renewed for each test.
class TestMultiplyNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheChooser();
    void solveAllWritesTheEquation_data();
    void solveAllWritesTheEquation();
    void everyStepIsTrueAndTheProductExact();
    void fiftyDigitsMultiplyExactly();
    void badOperandsComputeNothing_data();
    void badOperandsComputeNothing();
    void stepsInOrder();
    void oneDigitMultiplierAndZeroDigits();
    void pointColumns();

    void digitTexts();
    void columnTexts();
    void pointTexts();
    void openingFinalAndPrintedTexts();

    void clicksMarkTheirSteps();
    void popupMovesThroughTheShownSteps();
    void popupPicture();

    void reloadShowsTheSavedSteps();
    void printingTheSolution();

private:
    QTemporaryDir home;
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

void TestMultiplyNumbers::initTestCase()
{
    // The settings and the data directory are moved into the temporary home before the first
    // window starts, so neither the user's saved settings influence a test nor does a test write
    // into them.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    SetPackage();
    // Without a factory for the title no sheet could open, so the run stops here instead of
    // failing in each test.
    QVERIFY(findWizardFactory(kTitle));
}

void TestMultiplyNumbers::init()
{
    // The package values are global and are set afresh for each test. The new recorder starts with
    // no texts, so an empty list at the end of a test means that this test raised no message.
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestMultiplyNumbers::cleanup()
{
    // Widgets handed to deleteLater by the closed window are destroyed now. Otherwise they would
    // live on into the next test, as no event loop returns between the two.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
}

void TestMultiplyNumbers::opensFromTheChooser()
{
    // The factory is checked before any window exists; the sheet then goes the user's way through
    // the chooser to the same wizard.
    WizardFactory *factory = findWizardFactory(kTitle);
    QVERIFY(factory);
    QCOMPARE(factory->getOriginalTopic(), kTitle);
    QCOMPARE(factory->getTranslatedTopic(), kTitle);
    QCOMPARE(int(factory->topic()), 0);

    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    QCOMPARE(sheet.wizard->SubTitle(),
             QStringLiteral("Enter the numbers that you wish to multiply"));
    QCOMPARE(sheet.wizard->OperationLetter(), 'M');
    QCOMPARE(sheet.wizard->OperatorText(), QStringLiteral("*"));
    QCOMPARE(sheet.page->focusWidget(), sheet.wizard->firstOperand);
    // The actions follow the state: nothing can be solved before both operands are typed, and
    // nothing explained before a step is shown.
    QVERIFY(!sheet.Actions().solveStep->isEnabled());
    QVERIFY(!sheet.wizard->animationTimer);
    sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
    QVERIFY(sheet.Actions().solveStep->isEnabled());
    QVERIFY(!sheet.Actions().explain->isEnabled());
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("47 * 36 = 1692"));
    Tree_Object *line = sheet.page->data->FirstLine();
    // The root is the equation and its first child the left side, so this proves that the product
    // was written as a real multiplication node and not as plain text.
    QCOMPARE(line->root->firstChild->type, NodeType::Multiply);
    QCOMPARE(line->originX, 100);
    // RowBottom counts from the table's top. Row 5 is the sum, the last row for a two-digit
    // multiplier, so the equation has to start below the finished diagram.
    QVERIFY(line->rect.top() > sheet.MulTable()->top + sheet.MulTable()->RowBottom(5));
    QVERIFY(sheet.Actions().explain->isEnabled());
    QVERIFY(recorder->texts().isEmpty());
    // The form paints the "x" between the boxes.
    PaintRecorder paper;
    {
        QPainter painter(&paper);
        sheet.wizard->PaintTexts(&painter);
    }
    QVERIFY(paper.Texts().contains(QStringLiteral("x")));
    QVERIFY(paper.Texts().contains(kTitle));
    recorder->clear();
    // All steps are already applied, so one more press must answer with a message instead of
    // computing again.
    sheet.SolveStep();
    QCOMPARE(recorder->texts(),
             QStringList{QStringLiteral("This problem has already been solved.")});
}

void TestMultiplyNumbers::solveAllWritesTheEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    // The equation and the table's last row are separate columns because they can differ: the row
    // keeps zeros that the equation drops, such as "05.00" against "5.00" or "000" against "0".
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("47 * 36") << "47" << "36" << "47 * 36 = 1692" << "1692";
    // The partial products are 35, 7 and 49, each shifted one place. The third column holds only
    // the 9, and with the carry from 3 + 7 it becomes 10 and has to carry again.
    QTest::newRow("7 * 715: an inner one-digit column carries") << "7" << "715"
                                                                << "7 * 715 = 5005" << "5005";
    // 99 and the shifted 198 give 9 + 8 = 17 in the second column, then 9 + 1 = 10 in the third,
    // where only one row has a digit.
    QTest::newRow("99 * 21: a one-digit column carries") << "99" << "21" << "99 * 21 = 2079"
                                                         << "2079";
    // 891 and the shifted 99 end with 8 + 9 + 1 = 18. No row reaches the fourth column, so the
    // carry makes up its digit alone.
    QTest::newRow("99 * 19: a carry alone in the leftmost column") << "99" << "19"
                                                                   << "99 * 19 = 1881" << "1881";
    // 11 and the shifted 99 give 1 + 9 = 10, then 9 + 1 = 10 in the leftmost column, which writes
    // both digits instead of carrying into an empty column.
    QTest::newRow("11 * 91: the leftmost column written whole") << "11" << "91"
                                                                << "11 * 91 = 1001" << "1001";
    QTest::newRow("0.1 * 0.1") << "0.1" << "0.1" << "0.1 * 0.1 = 0.01" << "0.01";
    QTest::newRow("0.05 * 0.05") << "0.05" << "0.05" << "0.05 * 0.05 = 0.0025" << "0.0025";
    QTest::newRow("12.5 * 0.4: zeros after the point stay") << "12.5" << "0.4"
                                                            << "12.5 * 0.4 = 5.00" << "05.00";
    QTest::newRow("0.5 * 0: zeros only") << "0.5" << "0" << "0.5 * 0 = 0" << "0.0";
    QTest::newRow("100 * 0") << "100" << "0" << "100 * 0 = 0" << "000";
    QTest::newRow("1.5 * 0.25: points in different columns") << "1.5" << "0.25"
                                                             << "1.5 * 0.25 = 0.375" << "0.375";
    QTest::newRow("9.9 * 9.99: the product reaches column 1") << "9.9" << "9.99"
                                                              << "9.9 * 9.99 = 98.901" << "98.901";
    QTest::newRow("2.25 * 1.5") << "2.25" << "1.5" << "2.25 * 1.5 = 3.375" << "3.375";
    QTest::newRow("1.5 * 2.5: points in one column") << "1.5" << "2.5" << "1.5 * 2.5 = 3.75"
                                                     << "3.75";
    // The calculation works with 7 and 2.5, hence one decimal place in 17.5, while the equation
    // repeats the operands with their zeros.
    QTest::newRow("007 * 2.50: zeros trimmed, operands as typed") << "007" << "2.50"
                                                                  << "007 * 2.50 = 17.5" << "17.5";
    // clang-format on
}

void TestMultiplyNumbers::solveAllWritesTheEquation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, equation);
    QFETCH(QString, lastRow);
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Seed(first, second);
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), equation);
    // The row is read from the table's cells and the equation from the page, so a digit put into
    // the wrong place shows even when the result itself is right.
    QCOMPARE(sheet.Row(sheet.MulTable()->LastRow()), lastRow);
    QVERIFY(recorder->texts().isEmpty());
    QCOMPARE(FalseSteps(sheet.wizard->steps), QStringList());
    // The answer put into the written equation makes it hold.
    QCOMPARE(EqualityCheck::HoldsAt(sheet.page->data->FirstLine()->root, {}), 1);
    // The digits of the last step are compared with the independent calculation, which shares no
    // code with the solver and works on the operands as typed.
    QCOMPARE(DigitsText(sheet.wizard->steps.back().result), ExactProduct(first, second));
}

void TestMultiplyNumbers::everyStepIsTrueAndTheProductExact()
{
    // The solver on its own over many operands; the window over a few.
    QRandomGenerator random(77);
    // The fixed seed repeats the same operands on every run, so a failing pair can be found again
    // from its label.
    const auto number = [&random]() {
        // The upper bound is exclusive: the first digit is 1 to 9 and up to five more follow, so a
        // number never starts with a superfluous zero.
        QString text = QString::number(random.bounded(1, 10));
        const int digits = random.bounded(0, 6);
        for (int each = 0; each < digits; ++each)
            text += QString::number(random.bounded(10));
        // The point lands behind the first digit at the earliest. It may also land at the very
        // end, which the solver's input rules reject, so it is then taken off again.
        if (random.bounded(3) == 0)
            text.insert(random.bounded(1, text.size() + 1), QLatin1Char('.'));
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        // Gives some operands below 1, such as 407 becoming 0.407, so products with zeros around
        // the point are covered too.
        if (random.bounded(4) == 0 && !text.contains(QLatin1Char('.')))
            text.prepend(QStringLiteral("0."));
        return text;
    };
    for (int each = 0; each < 300; ++each) {
        const QString a = number();
        const QString b = number();
        BasicOpsSteps steps;
        WizardBasicOpsMultiplyNumbersSolver solver;
        // The solver runs without a window here; 0 is its answer for operands it accepts, and the
        // steps are filled in through the last argument.
        QCOMPARE(solver.Solve(a, b, steps), 0);
        const QString label = a + QStringLiteral(" * ") + b;
        QVERIFY2(FalseSteps(steps).isEmpty(), qPrintable(label + FalseSteps(steps).join(", ")));
        QVERIFY2(DigitsText(steps.back().result) == ExactProduct(a, b),
                 qPrintable(label + QStringLiteral(" gave ") + DigitsText(steps.back().result)));
        QCOMPARE(steps.front().kind, int(BasicOpsKind::WriteOperands));
        QCOMPARE(steps.back().kind, int(BasicOpsKind::WriteResult));
        // At most one two-digit write in the sum, in its leftmost column.
        int wholeColumns = 0;
        // Partial product steps are left out of the count, because each of their rows may end with
        // a two-digit write of its own. The sum has one leftmost column.
        for (const BasicOpsStep &step : steps)
            if (step.kind == BasicOpsKind::SumDigit && step.extra1 == 2)
                ++wholeColumns;
        QVERIFY(wholeColumns <= 1);
    }
    for (const auto &pair : {std::make_pair("987.65", "43.21"), std::make_pair("5", "5"),
                             std::make_pair("0.999", "999")}) {
        MultiplySheet sheet;
        QVERIFY(sheet.Ready());
        sheet.Seed(QLatin1String(pair.first), QLatin1String(pair.second));
        sheet.SolveAll();
        QCOMPARE(sheet.Result(), QLatin1String(pair.first) + QStringLiteral(" * ") +
                                     QLatin1String(pair.second) + QStringLiteral(" = ") +
                                     ExactProduct(pair.first, pair.second));
    }
}

void TestMultiplyNumbers::fiftyDigitsMultiplyExactly()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    const QString a = QStringLiteral("12345678901234567890123456789012345678901234567890");
    const QString b = QStringLiteral("9876543210987654321098765432109876543.109876543210");
    // These sizes count characters. The second operand has a point among its 50, so 49 digits
    // remain, and 48 after its last zero is dropped.
    QCOMPARE(a.size(), 50);
    QCOMPARE(b.size(), 50);
    sheet.Type(a, b);
    sheet.SolveAll();
    QCOMPARE(sheet.Result(),
             a + QStringLiteral(" * ") + b + QStringLiteral(" = ") + ExactProduct(a, b));
    QCOMPARE(FalseSteps(sheet.wizard->steps), QStringList());
    // The multiplier's trailing 0 after the point is not read: 48 partial products.
    QCOMPARE(sheet.MulTable()->rows, 48 + 4);
}

void TestMultiplyNumbers::badOperandsComputeNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    // Each row has one faulty operand, in first or second place, and names the message it leads
    // to. Signs, fractions and unfinished products have to be refused before any step is made.
    QTest::newRow("empty") << "5" << "" << "Please, enter two numbers.";
    QTest::newRow("negative") << "-5" << "3" << "Negative numbers are not allowed.";
    QTest::newRow("5. as the multiplier") << "3" << "5." << "Please, enter valid numbers.";
    QTest::newRow("a fraction") << "1/2" << "3" << "Please, enter valid numbers.";
    QTest::newRow("a product") << "2*3" << "3" << "Please, enter valid numbers.";
    // clang-format on
}

void TestMultiplyNumbers::badOperandsComputeNothing()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Seed(first, second);
    sheet.SolveStep();
    QCOMPARE(recorder->texts(), QStringList{message});
    QVERIFY(sheet.wizard->steps.empty());
    // Refused operands leave no trace: no steps, no table and no line on the page, so corrected
    // operands start from a clean state.
    QVERIFY(!sheet.MulTable());
    QVERIFY(!sheet.page->data->FirstLine());
    recorder->clear();
    // Solve all has to stop at the same check and show the message once, not once for each step it
    // would have taken.
    sheet.SolveAll();
    QCOMPARE(recorder->texts(), QStringList{message});
    QVERIFY(sheet.wizard->steps.empty());
}

void TestMultiplyNumbers::stepsInOrder()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
    // The first press computes the whole list of steps but applies just the first, which is why
    // all kinds can be read while the table shows only the operands and the first rule.
    sheet.SolveStep();
    QCOMPARE(sheet.Kinds(), QStringLiteral("1 22 22w 22h 24 22 22w 22h 24 23 25 25 25 25 2"));
    QCOMPARE(sheet.Row(1), QStringLiteral("47"));
    QCOMPARE(sheet.Row(2), QStringLiteral("x36"));
    QCOMPARE(sheet.MulTable()->lineRows, QList<int>{2});
    QCOMPARE(sheet.MulTable()->rows, 6);
    // Each press and what the table shows after it, "carries|row 3|row 4|sum":
    // 6 × 7 = 42 (the 2, the 4 carried), 6 × 4 + 4 = 28 written whole, the
    // carries go; 3 × 7 = 21, 3 × 4 + 2 = 14, the carries go; the second
    // rule; the sum 2 + 0, 8 + 1, 2 + 4, 1.
    const QStringList expected = {"4|2||",       "4|282||",      "|282||",       "2|282|1|",
                                  "2|282|141|",  "|282|141|",    "|282|141|",    "|282|141|2",
                                  "|282|141|92", "|282|141|692", "|282|141|1692"};
    // Eleven presses cover thirteen steps, because each hidden leading digit appears together with
    // the step before it. The state "|282|141|" comes twice: one press clears the carries and the
    // next adds the rule, which changes no digit.
    for (const QString &state : expected) {
        sheet.SolveStep();
        QCOMPARE(sheet.Row(0) + QLatin1Char('|') + sheet.Row(3) + QLatin1Char('|') + sheet.Row(4) +
                     QLatin1Char('|') + sheet.Row(5),
                 state);
    }
    QCOMPARE(sheet.MulTable()->lineRows, (QList<int>{2, 4}));
    // Even with the sum complete the page has no equation yet; writing it is a step of its own and
    // takes one more press.
    QVERIFY(!sheet.page->data->FirstLine());
    sheet.SolveStep();
    QCOMPARE(sheet.Result(), QStringLiteral("47 * 36 = 1692"));
    // The sum's columns: 2 + 0, 8 + 1, 2 + 4, 1.
    QStringList columns;
    // The cells a sum step remembers include a 0 for the place that the shifted second row leaves
    // empty on the right, hence "2+0" in the first column. The leftmost column lists just its own
    // digit.
    for (const BasicOpsStep &step : sheet.wizard->steps)
        if (step.kind == BasicOpsKind::SumDigit) {
            QStringList digits;
            for (const DigitCell &digit : step.lastCells)
                digits << QString::number(digit.value);
            columns << digits.join(QLatin1Char('+'));
        }
    QCOMPARE(columns, (QStringList{"2+0", "8+1", "2+4", "1"}));
}

void TestMultiplyNumbers::oneDigitMultiplierAndZeroDigits()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("23"), QStringLiteral("4"));
    sheet.SolveAll();
    // With one partial product there is nothing to add, so the second rule and the sum are missing
    // and row 3 is already the result. The carry from 4 × 3 = 12 still gets its clearing step.
    QCOMPARE(sheet.Kinds(), QStringLiteral("1 22 22 24 2"));
    QCOMPARE(sheet.MulTable()->rows, 4);
    QCOMPARE(sheet.MulTable()->lineRows, QList<int>{2});
    QCOMPARE(sheet.Row(3), QStringLiteral("92"));
    QCOMPARE(sheet.Result(), QStringLiteral("23 * 4 = 92"));

    MultiplySheet zeros;
    QVERIFY(zeros.Ready());
    zeros.Type(QStringLiteral("105"), QStringLiteral("203"));
    zeros.SolveAll();
    QCOMPARE(zeros.Result(), QStringLiteral("105 * 203 = 21315"));
    // A 0 in the multiplier keeps its row and writes one 0 for each of the three digits above, so
    // the row for the 2 stays shifted by two places. With three partial products the sum moves to
    // row 6.
    QCOMPARE(zeros.Row(4), QStringLiteral("000"));
    int zeroRowSteps = 0;
    for (const BasicOpsStep &step : zeros.wizard->steps)
        if (step.kind == BasicOpsKind::PartialProductDigit && step.cellRow == 4)
            ++zeroRowSteps;
    QCOMPARE(zeroRowSteps, 3);
    QCOMPARE(zeros.Row(6), QStringLiteral("21315"));
}

void TestMultiplyNumbers::pointColumns()
{
    DigitList a;
    DigitList b;
    TextToDigits(QStringLiteral("1.5"), a);
    TextToDigits(QStringLiteral("0.25"), b);
    // Columns are counted from the left and each point gets a column of its own. The last digits
    // share column 8, so 1.5 has its point in 7, 0.25 in 5 and the product 0.375 in 3.
    const MultiplyColumns columns = MultiplyPointColumns(a, b);
    QCOMPARE(columns.total, 8);
    QCOMPARE(columns.pointA, 7);
    QCOMPARE(columns.pointB, 5);
    QCOMPARE(columns.pointR, 3);
    // Stepping from digit to digit jumps over a point's column: 8 to 6 passes column 7, 4 to 2
    // passes column 3, and back from 4 to 6 passes column 5.
    QCOMPARE(columns.StepLeft(8), 6);
    QCOMPARE(columns.StepLeft(4), 2);
    QCOMPARE(columns.StepRight(4), 6);

    // Only the multiplicand has a point: the multiplier skips no column and
    // the product's point falls into the multiplicand's column.
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("1.5"), QStringLiteral("23"));
    sheet.SolveAll();
    Table *table = sheet.MulTable();
    // One decimal place in the multiplicand and none in the multiplier leave one in the product,
    // so both points fall into the same column. The 0 for pointB stands for no point.
    QCOMPARE(table->place.pointA, table->place.pointR);
    QCOMPARE(table->place.pointB, 0);
    QVERIFY(Table::IsPointCell(table->Cell(1, table->place.pointA)));
    QVERIFY(Table::IsPointCell(table->Cell(table->LastRow(), table->place.pointA)));
    // The multiplier's 2 stands under the multiplicand's 1, past the
    // point's column.
    QCOMPARE(sheet.Row(2), QStringLiteral("x23"));
    // The column kept for the multiplicand's point stays empty in the multiplier's row. Its 3 is
    // in the last column and its 2 two columns further left.
    QVERIFY(!table->Cell(2, table->place.total - 1));
    QVERIFY(table->Cell(2, table->place.total - 2));
    // A point's column is narrower than one for digits. The offset checked next counts from the
    // table's left edge, so the table's position is taken off the cell's rectangle.
    QCOMPARE(table->columnWidths.at(table->place.pointA), 3);
    QCOMPARE(table->PointOffset(),
             table->Cell(table->LastRow(), table->place.pointA)->rect.left() - table->left);
    QCOMPARE(sheet.Result(), QStringLiteral("1.5 * 23 = 34.5"));
}

void TestMultiplyNumbers::digitTexts()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("23"), QStringLiteral("4"));
    sheet.SolveAll();
    // Step 1 is 4 × 3 = 12, which adds the sentence about carrying. Step 2 is 4 × 2 + 1 = 9, which
    // names the carry it received but passes none on.
    QCOMPARE(sheet.StepText(1),
             Centre(QStringLiteral("<p>") + Red("4") + QStringLiteral(" times ") + Red("3") +
                    QStringLiteral(" equals ") + Red("12") + QStringLiteral(".</p><p>Since ") +
                    Red("12") + QStringLiteral(" is greater than ") + Red("9") +
                    QStringLiteral(",</p><p>we will have to carry the ") + Red("1") +
                    QStringLiteral(".</p>")));
    QCOMPARE(sheet.StepText(2),
             Centre(QStringLiteral("<p>") + Red("4") + QStringLiteral(" times ") + Red("2") +
                    QStringLiteral(" equals ") + Red("8") + QStringLiteral(",</p><p>plus ") +
                    Red("1") + QStringLiteral(" that we carried equals ") + Red("9") +
                    QStringLiteral(".</p>")));

    // 8 × 7 as a row's last digit writes 56 whole; 7 × 8 + 5 carries 6.
    MultiplySheet last;
    QVERIFY(last.Ready());
    last.Type(QStringLiteral("78"), QStringLiteral("7"));
    last.SolveAll();
    // 7 × 8 = 56 writes the 6 and carries the 5. Then 7 × 7 + 5 = 54 ends the row and is written
    // whole, so its text stops at the sum and has no sentence about carrying.
    QCOMPARE(last.Kinds(), QStringLiteral("1 22 22w 22h 24 2"));
    QVERIFY(last.StepText(1).contains(QStringLiteral("we will have to carry the ") + Red("5")));
    QCOMPARE(last.StepText(2),
             Centre(QStringLiteral("<p>") + Red("7") + QStringLiteral(" times ") + Red("7") +
                    QStringLiteral(" equals ") + Red("49") + QStringLiteral(",</p><p>plus ") +
                    Red("5") + QStringLiteral(" that we carried equals ") + Red("54") +
                    QStringLiteral(".</p>")));
    MultiplySheet inner;
    QVERIFY(inner.Ready());
    inner.Type(QStringLiteral("188"), QStringLiteral("7"));
    inner.SolveAll();
    // Here 7 × 8 + 5 = 61 is not the end of the row, since the 1 of 188 is still to be multiplied,
    // so the 6 is carried and the text says so.
    QVERIFY(inner.StepText(2).endsWith(QStringLiteral("<p>Since ") + Red("61") +
                                       QStringLiteral(" is greater than ") + Red("9") +
                                       QStringLiteral(",</p><p>we will have to carry the ") +
                                       Red("6") + QStringLiteral(".</p></center>")));
}

void TestMultiplyNumbers::columnTexts()
{
    // Puts together the middle part of a column's text. The plus and equals signs are red like the
    // numbers, and a single term gives "1 = 1" without a plus.
    const auto equation = [](const QStringList &terms, const QString &sum) {
        QStringList red;
        for (const QString &term : terms)
            red << Red(term);
        return QStringLiteral("<p>In our example, we have:</p><p><center>") +
               red.join(QLatin1Char(' ') + Red(QStringLiteral("+")) + QLatin1Char(' ')) +
               QLatin1Char(' ') + Red(QStringLiteral("=")) + QLatin1Char(' ') + Red(sum) +
               QStringLiteral("</center></p>");
    };
    const QString absence = QStringLiteral(
        "<p>Note that the absence of a digit in</p><p>one position should be treated</p><p>as if "
        "there were a zero in that position.</p>");
    // Expected only where a column's sum exceeds 9; the note on missing digits belongs to each
    // column's text.
    const QString twoDigits = Centre(QStringLiteral(
        "<p>If the sum of the digits is larger than 9,</p><p>we only place the ones digit of the "
        "sum under</p><p>the line and carry 1 to the next column on the left.</p>"));

    // 49 × 29: the third column adds the carry 1, the 4 and the 9.
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("49"), QStringLiteral("29"));
    sheet.SolveAll();
    // 441 and the shifted 98 stand in rows 3 and 4 with the sum in row 5. Without points, two
    // columns left of the last one is the hundreds column, where 1 + 4 + 9 = 14.
    const int third = sheet.StepOf(BasicOpsKind::SumDigit, 5, sheet.MulTable()->place.total - 2);
    QVERIFY(third > 0);
    QCOMPARE(sheet.StepText(third),
             Centre(QStringLiteral("<p>Now we add the third column.</p>") + absence) +
                 equation({"1", "4", "9"}, "14") + twoDigits +
                 Centre(QStringLiteral("<p>Therefore, we place the ") + Red("4") +
                        QStringLiteral(" in the hundreds column</p><p>and carry the ") + Red("1") +
                        QStringLiteral(" by placing it</p><p>on top of the thousands "
                                       "column.</p>")));
    // The carry alone fills the next column.
    QCOMPARE(sheet.StepText(third + 1),
             Centre(QStringLiteral("<p>Now we add the fourth column.</p>") + absence) +
                 equation({"1"}, "1") +
                 Centre(QStringLiteral("<p>Therefore, we place the ") + Red("1") +
                        QStringLiteral(" in the thousands column.</p>")));
    // The second row starts one place further left, so the first column shows 1 + 0 = 1, and its
    // text opens with different words from the later ones.
    const int first = sheet.StepOf(BasicOpsKind::SumDigit, 5, sheet.MulTable()->place.total);
    QVERIFY(sheet.StepText(first).startsWith(
        Centre(QStringLiteral("<p>We start by adding the first column.</p>") + absence) +
        equation({"1", "0"}, "1")));

    // 99 × 21: a column sum of 17 in the tens column; with points the
    // columns are counted.
    for (const auto &[a, b, here, left] :
         {std::make_tuple("99", "21", "the tens column", "the hundreds column"),
          std::make_tuple("9.9", "2.1", "the second column", "the third column")}) {
        MultiplySheet tens;
        QVERIFY(tens.Ready());
        tens.Type(QLatin1String(a), QLatin1String(b));
        tens.SolveAll();
        // The search uses the step's own column number, which counts digit columns from the right
        // and passes over points. The same loop therefore finds the 9 + 8 = 17 in both pairs,
        // although the table columns differ.
        int position = -1;
        int index = 0;
        for (const BasicOpsStep &step : tens.wizard->steps) {
            if (step.kind == BasicOpsKind::SumDigit && step.column == 2)
                position = index;
            ++index;
        }
        QVERIFY(position > 0);
        QCOMPARE(tens.StepText(position),
                 Centre(QStringLiteral("<p>Now we add the second column.</p>") + absence) +
                     equation({"9", "8"}, "17") + twoDigits +
                     Centre(QStringLiteral("<p>Therefore, we place the ") + Red("7") +
                            QStringLiteral(" in ") + QLatin1String(here) +
                            QStringLiteral("</p><p>and carry the ") + Red("1") +
                            QStringLiteral(" by placing it</p><p>on top of ") +
                            QLatin1String(left) + QStringLiteral(".</p>")));
    }

    // 11 × 91: the leftmost column writes its 10 whole.
    MultiplySheet whole;
    QVERIFY(whole.Ready());
    whole.Type(QStringLiteral("11"), QStringLiteral("91"));
    whole.SolveAll();
    // No partial product carries here, so no clearing step follows either row. The sum does carry,
    // and its clearing step stands between the last column and the result.
    QCOMPARE(whole.Kinds(), QStringLiteral("1 22 22 22 22 23 25 25 25w 24 2"));
    // Step 8 is the leftmost column, 9 + 1 = 10. Both digits are placed at once, so the text names
    // two columns and has no carrying sentence at the end.
    QVERIFY(whole.StepText(8).endsWith(
        twoDigits + Centre(QStringLiteral("<p>Therefore, we place the ") + Red("0") +
                           QStringLiteral(" in the hundreds column</p><p>and the ") + Red("1") +
                           QStringLiteral(" in the thousands column.</p>"))));
    QCOMPARE(whole.StepText(5),
             Centre(QStringLiteral(
                 "<p>We are going to calculate final result by adding intermediate results.</p>")));
}

void TestMultiplyNumbers::pointTexts()
{
    const QString opening = Centre(QStringLiteral(
        "<p>In order to find the place</p><p>where the decimal point goes,</p><p>we need to add "
        "the number of decimal places</p><p>of the multiplicand and the multiplier.</p>"));
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("1.5"), QStringLiteral("0.25"));
    sheet.SolveAll();
    // The product's point is set after the last digit and right before the result is written,
    // which makes it the last step but one.
    const int point = static_cast<int>(sheet.wizard->steps.size()) - 2;
    QCOMPARE(sheet.StepAt(point)->extra3, int(DigitCell::Point));
    // The decimals are counted on the operands, 1 + 2 = 3. The wording differs by position: one
    // place of the multiplicand is spelled out, while the multiplier's count is a figure, as the
    // swapped case below shows.
    QCOMPARE(sheet.StepText(point),
             opening +
                 Centre(QStringLiteral("<p>In our example,</p><p>") + Red("1.5") +
                        QStringLiteral(" has one decimal place and</p><p>") + Red("0.25") +
                        QStringLiteral(" has 2 decimal places.</p>")) +
                 Centre(QStringLiteral(
                     "<p>Therefore, our result will have 1 + 2 = 3</p><p>decimal places.</p>")));

    MultiplySheet other;
    QVERIFY(other.Ready());
    other.Type(QStringLiteral("2.25"), QStringLiteral("1.5"));
    other.SolveAll();
    const int otherPoint = static_cast<int>(other.wizard->steps.size()) - 2;
    QCOMPARE(other.StepText(otherPoint),
             opening +
                 Centre(QStringLiteral("<p>In our example,</p><p>") + Red("2.25") +
                        QStringLiteral(" has 2 decimal places and</p><p>") + Red("1.5") +
                        QStringLiteral(" has 1 decimal places.</p>")) +
                 Centre(QStringLiteral(
                     "<p>Therefore, our result will have 2 + 1 = 3</p><p>decimal places.</p>")));
}

void TestMultiplyNumbers::openingFinalAndPrintedTexts()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("0047"), QStringLiteral("36"));
    sheet.Seed(QStringLiteral("0047"), QStringLiteral("36"));
    sheet.SolveAll();
    // The text names the multiplicand as 47 although 0047 was entered: it shows the digits the
    // calculation works with, without the leading zeros.
    const QString opening = Centre(
        QStringLiteral(
            "<p>In order to multiply the given numbers</p><p>we write the multiplicand (") +
        Red("47") + QStringLiteral(")</p><p>and the multiplier (") + Red("36") +
        QStringLiteral(")</p><p>as shown in the diagram.</p><p>The multiplication process consists "
                       "of multiplying</p><p>the multiplicand by each of the digits in the "
                       "multiplier</p><p>and writing each multiplication result on a separate "
                       "line.</p><p>The multiplication result produced by any given digit "
                       "in</p><p>the multiplier is written such that the least "
                       "significant</p><p>digit of that result is right-aligned with the digit "
                       "of the</p><p>multiplier used for that multiplication.</p><p>Lastly, to "
                       "obtain the product, we add the multiplication results.</p><p><br></p>"
                       "<p>The result of the product of the given numbers</p><p>is displayed "
                       "below the second horizontal line.</p>"));
    const QString closing = Centre(
        QStringLiteral("<p>We finally write the result</p><p>of the given multiplication.</p>"));
    QCOMPARE(sheet.StepText(0), opening);
    QCOMPARE(sheet.StepText(static_cast<int>(sheet.wizard->steps.size()) - 1), closing);
    WizardBasicOpsExplanation printedOpening;
    // The printed page gets its texts through the operation's letter instead of the wizard's
    // popup. Part 1 is the opening and part 2 the closing, and both have to equal the texts of the
    // first and last step.
    BuildPrintedExplanation('M', sheet.wizard->steps, 1, &printedOpening);
    QCOMPARE(printedOpening.html, opening);
    WizardBasicOpsExplanation printedClosing;
    BuildPrintedExplanation('M', sheet.wizard->steps, 2, &printedClosing);
    QCOMPARE(printedClosing.html, closing);
    // A kind of another operation leaves the text as it was.
    WizardBasicOpsMultiplyNumbersExplanation other;
    // A marker text shows that an unknown kind leaves the object untouched; an empty string could
    // not be told apart from a text that was cleared.
    other.html = QStringLiteral("kept");
    BasicOpsSteps foreign(1);
    foreign.front().kind = BasicOpsKind::Reversal;
    other.SetStepText(foreign, foreign.begin());
    QCOMPARE(other.html, QStringLiteral("kept"));
}

void TestMultiplyNumbers::clicksMarkTheirSteps()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
    sheet.SolveAll();
    Table *table = sheet.MulTable();
    const int total = table->place.total; // 5: columns 2 to 5 hold digits
    QCOMPARE(total, 5);
    // An operand digit marks the first step.
    sheet.ClickCell(2, total - 1);
    QCOMPARE(sheet.MarkedPosition(), 0);
    QVERIFY(sheet.wizard->marks->chosenByClick);
    // A digit of a partial product marks its step; the leading digit its
    // row's last digit.
    sheet.ClickCell(3, total);
    QCOMPARE(sheet.MarkedPosition(), 1);
    QVERIFY(table->Cell(3, total)->selecting);
    // The leading 2 of 282 was written by the hidden step 3, which has no explanation. The click
    // goes to step 2 instead, and both digits of the 28 are marked.
    sheet.ClickCell(3, total - 2);
    QCOMPARE(sheet.MarkedPosition(), 2);
    QCOMPARE(table->markedColumn, total - 1);
    QCOMPARE(sheet.wizard->marks->marked.size(), 2);
    // The same rule in the second row: the leading 1 of 141 leads to step 6, 3 × 4 + 2 = 14, and
    // not to the hidden step 7.
    sheet.ClickCell(4, total - 3);
    QCOMPARE(sheet.MarkedPosition(), 6);
    // A sum digit its column.
    sheet.ClickCell(5, total - 1);
    QCOMPARE(sheet.MarkedPosition(), sheet.StepOf(BasicOpsKind::SumDigit, 5, total - 1));
    // Beside every cell nothing is marked.
    sheet.Click(QPoint(table->left + table->Width() + 200, table->top + 60));
    QCOMPARE(sheet.MarkedPosition(), -1);

    // With the popup open a click beside the cells keeps its step.
    sheet.ClickCell(4, total - 1);
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    const int explained = sheet.MarkedPosition();
    QCOMPARE(explained, 5);
    QVERIFY(sheet.PopupText().contains(QStringLiteral("3 times 7 equals 21.")));
    // Below the last row but still near the table. While the popup is open a stray click must not
    // leave it without a step to explain.
    sheet.Click(QPoint(table->left + 5, table->top + table->RowBottom(5) + 40));
    QVERIFY(sheet.wizard->ExplanationShown());
    QCOMPARE(sheet.MarkedPosition(), explained);
    // The step's factors are marked while the popup is open: the 3 of the
    // multiplier, the 7 of the multiplicand.
    QVERIFY(table->Cell(2, total - 1)->selecting);
    QVERIFY(table->Cell(1, total)->selecting);
    // Another digit moves the popup to its step.
    sheet.ClickCell(4, total - 2);
    QCOMPARE(sheet.MarkedPosition(), 6);
    QVERIFY(sheet.PopupText().contains(QStringLiteral("plus 2 that we carried equals 14.")));
    // The carry it received is back above the multiplicand's 4.
    Tree_Object *carry = table->Cell(0, total - 1);
    QVERIFY(carry);
    QVERIFY(carry->selecting);
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.wizard->ExplanationShown());
}

void TestMultiplyNumbers::popupMovesThroughTheShownSteps()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
    // Shown: the operands, 6 × 7, 6 × 4 + 4 (its hidden step), the clear,
    // 3 × 7.
    for (int press = 0; press < 5; ++press)
        sheet.SolveStep();
    // Five presses apply six steps, because the third press brings the hidden leading digit of 28
    // along.
    QCOMPARE(sheet.wizard->AppliedSteps(), 6);
    // Explain with nothing marked explains the last shown step.
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    QCOMPARE(sheet.MarkedPosition(), 5);
    // Solving further while an explanation is open would change the table under it, so the three
    // actions are off until the popup closes.
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(!action->isEnabled());
    // Next on the last shown step stays there.
    QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
    QCOMPARE(sheet.MarkedPosition(), 5);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.MarkedPosition(), 5);
    // Previous passes the clear and the hidden step.
    QTest::mouseClick(sheet.wizard->popup->previousButton, Qt::LeftButton);
    // From step 5 the way back leads over the clearing step 4 and the hidden step 3, which have no
    // texts, to step 2. Its 28 is written whole, hence no sentence starting with "Since".
    QCOMPARE(sheet.MarkedPosition(), 2);
    QVERIFY(sheet.PopupText().contains(QStringLiteral("6 times 4 equals 24,")));
    QVERIFY(!sheet.PopupText().contains(QStringLiteral("Since")));
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.MarkedPosition(), 1);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Up);
    QCOMPARE(sheet.MarkedPosition(), 0);
    // On the first step the button is disabled and the Left key does nothing. Left and Up move
    // back, Right and Down forward.
    QVERIFY(!sheet.wizard->popup->previousButton->isEnabled());
    QVERIFY(sheet.wizard->popup->nextButton->isEnabled());
    QVERIFY(sheet.PopupText().contains(QStringLiteral("In order to multiply the given numbers")));
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.MarkedPosition(), 0);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Down);
    QCOMPARE(sheet.MarkedPosition(), 1);
    // From step 1 two presses lead to 2 and then, past 3 and 4, to 5, which is the last step shown
    // so far.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Down);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Down);
    QCOMPARE(sheet.MarkedPosition(), 5);
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.wizard->ExplanationShown());
    QVERIFY(sheet.Actions().solveStep->isEnabled());

    // Solved: Next from the last partial-product digit passes the clear and
    // the second rule to the first column of the sum; the result's popup
    // has no working Next.
    sheet.SolveAll();
    sheet.ClickCell(4, sheet.MulTable()->place.total - 2);
    sheet.Explain();
    QCOMPARE(sheet.MarkedPosition(), 6);
    // From step 6 this passes the hidden step 7, the clearing step 8 and the second rule 9, and
    // reaches the first column of the sum at 10.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::SumDigit));
    QCOMPARE(sheet.wizard->marks->step->column, 1);
    QVERIFY(sheet.PopupText().contains(QStringLiteral("We start by adding the first column.")));
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.MarkedPosition(), 6);
    // Five presses lead from step 6 over the four columns to the result; the sixth has nowhere to
    // go and must leave the marking where it is.
    for (int press = 0; press < 6; ++press)
        QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.wizard->marks->step->kind, int(BasicOpsKind::WriteResult));
    QVERIFY(!sheet.wizard->popup->nextButton->isEnabled());
    QVERIFY(sheet.PopupText().contains(QStringLiteral("of the given multiplication.")));
}

void TestMultiplyNumbers::popupPicture()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
    sheet.SolveAll();
    sheet.ClickCell(5, sheet.MulTable()->place.total - 1);
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    // Scrolled to the origin so that the table and the popup lie where the coordinates below look
    // for them in the picture.
    sheet.page->SetContentsPos(0, 0);
    QImage picture(sheet.page->size(), QImage::Format_ARGB32);
    sheet.page->render(&picture);
    // The picture is written only when the variable names a folder, for looking at it by eye; the
    // checks below do not depend on it.
    if (qEnvironmentVariableIsSet("QUELVAR_TEST_PICTURES"))
        picture.save(QString::fromLocal8Bit(qgetenv("QUELVAR_TEST_PICTURES")) +
                     QStringLiteral("/multiplynumbers-popup.png"));
    // Connectors in their colour run between the table and the popup.
    const QColor arrow = ColorTable().Entry(7);
    const QPoint popupAt = sheet.page->ChildPos(sheet.wizard->popup);
    Table *table = sheet.MulTable();
    const int tableRight = table->left + table->Width();
    int arrowPixels = 0;
    // Only the gap between the table and the popup is searched, ending 10 pixels before the popup
    // so that its frame cannot be counted as a connector.
    for (int y = table->top; y < table->top + table->RowBottom(6); ++y)
        for (int x = tableRight; x < popupAt.x() - 10; ++x) {
            const QPoint at = sheet.page->ContentsToViewport(QPoint(x, y));
            // The position is tested first, because a part of the gap may lie outside the picture,
            // where no pixel can be read.
            if (picture.rect().contains(at) && picture.pixelColor(at) == arrow)
                ++arrowPixels;
        }
    // The threshold asks for drawn lines and not for a few stray pixels of the same colour.
    QVERIFY(arrowPixels > 100);
    QVERIFY(popupAt.x() > tableRight);
}

void TestMultiplyNumbers::reloadShowsTheSavedSteps()
{
    QDomDocument document;
    QStringList shown;
    int applied = 0;
    {
        // The first window lives only in this block. What is needed later is copied out, so the
        // second window can take its contents from the document alone.
        MultiplySheet sheet(0);
        QVERIFY(sheet.Ready());
        QCOMPARE(sheet.page->data->UserSettings().visibilityLevel, int(kVisibilityNone));
        sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
        for (int press = 0; press < 4; ++press)
            sheet.SolveStep();
        applied = sheet.wizard->AppliedSteps();
        for (int row = 0; row < sheet.MulTable()->rows; ++row)
            shown << sheet.Row(row);
        document = sheet.window->WorkspaceDocument(false);
    }
    // Four presses applied five steps: one of them the hidden leading digit.
    QCOMPARE(applied, 5);
    // The fourth press cleared the carries, so row 0 is empty again while 282 stays. The row for
    // the second product and the sum's row exist but hold nothing yet.
    QCOMPARE(shown, (QStringList{"", "47", "x36", "282", "", ""}));
    const QDomElement element =
        document.documentElement().firstChildElement(QStringLiteral("wizard"));
    QCOMPARE(element.attribute(QStringLiteral("type")), kTitle);
    // The document stores how many steps were applied, counting the hidden one, so that loading
    // can bring the table back to the same state.
    QCOMPARE(element.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("5"));

    auto window = TestSupport::StartedWindow();
    QVERIFY(window->LoadWorkspace(document.documentElement(), QStringLiteral("products.qvw")));
    auto *wizard = dynamic_cast<WizardBasicOpsMultiplyNumbers *>(window->CurrentPage()->wizard);
    QVERIFY(wizard);
    QCOMPARE(window->CurrentPage()->data->UserSettings().visibilityLevel, int(kVisibilityNone));
    QCOMPARE(wizard->AppliedSteps(), applied);
    QStringList reread;
    for (int row = 0; row < wizard->MultiplyTable()->rows; ++row)
        reread << TableRowText(wizard->MultiplyTable(), row);
    QCOMPARE(reread, shown);
    QVERIFY(recorder->texts().isEmpty());
    // And the next press goes on with 3 × 7.
    QImage screen(window->CurrentPage()->viewport()->size(), QImage::Format_ARGB32);
    window->CurrentPage()->viewport()->render(&screen);
    window->Actions().solveStep->trigger();
    // The reloaded wizard goes on where the saved one stopped instead of starting again. The next
    // step, 3 × 7, has no hidden partner, so the count rises by one.
    QCOMPARE(wizard->AppliedSteps(), applied + 1);
    // The current iterator stands on the step that comes next, so the one just applied is right
    // before it; row 4 is the second partial product.
    QCOMPARE(std::prev(wizard->current)->cellRow, 4);
}

void TestMultiplyNumbers::printingTheSolution()
{
    MultiplySheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("47"), QStringLiteral("36"));
    sheet.SolveAll();
    // Declared before the printer and therefore destroyed after it, so the folder still exists
    // while the printer may be using its file.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("product.pdf")));
    PrintSetup setup(nullptr, nullptr);
    // A fixed page width keeps the layout, and with it the recorded texts, independent of the
    // machine's printer settings.
    setup.pageWidth = 1000;
    PaintRecorder paper;
    {
        // The first pass paints into the recorder, because text cannot easily be read back from a
        // PDF; the second pass below uses the printer itself.
        QPainter painter(&paper);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QStringList texts = paper.Texts();
    const QString joined = paper.Joined();
    for (const char *heading : {"STEP 1", "STEP 2", "STEP 3"})
        QVERIFY2(texts.contains(QLatin1String(heading)), heading);
    QVERIFY(joined.contains(QStringLiteral("In order to multiply the given numbers")));
    QVERIFY(joined.contains(QStringLiteral("of the given multiplication.")));
    QVERIFY(texts.contains(QStringLiteral("47  *  36")));
    {
        // The painter has to end with this block: the PDF is completed when painting ends, and
        // only then does the file's size say anything.
        QPainter painter(&printer);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("product.pdf"))).size() > 0);
}

// Supplies main with an application object, which the windows need. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMultiplyNumbers)
#include "tst_multiplynumbers.moc"
