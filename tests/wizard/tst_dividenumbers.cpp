// "Divide numbers": the long division on digit strings checked against exact arithmetic, its
// table, its texts, and the wizard as a user meets it (opened from the chooser of the started
// window, solved step by step, the decimal places changed, steps clicked and explained, saved,
// reopened and printed).
#include "app/PackageValues.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/ExactDecimal.h"
#include "support/MessageBoxRecorder.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/CellArrows.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardFactory.h"
#include "wizard/basicops/DigitStrings.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbers.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersTable.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QFontMetricsF>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// One text serves as the topic in the chooser, the key for findWizardFactory and the type
// attribute of a saved worksheet, so a changed title shows up in several tests.
const QString kTitle = QStringLiteral("Divide numbers");

void SetPackage()
{
    // The map is shared by the whole process. Emptying it first leaves exactly the entries listed
    // here, whatever an earlier test put in.
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve", "action/SolveAll",
          "action/Explain", "action/Print", "wizard/basicops"})
        PackageValues()[QLatin1String(name)] = true;
}

QString Red(const QString &text)
{
    // The step texts are compared character by character as HTML, so this markup has to agree with
    // theirs down to the missing quotes around the colour.
    return QStringLiteral("<font color=#d10000><b>") + text + QStringLiteral("</b></font>");
}

QString Centre(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// a x b = c as the texts write it.
QString Times(const QString &a, const QString &b, const QString &c)
{
    // Each of the five parts is coloured on its own, with uncoloured blanks between them. Once the
    // markup is gone, 5, 3 and 15 read "5 x 3 = 15".
    return QStringList{Red(a), Red("x"), Red(b), Red("="), Red(c)}.join(QLatin1Char(' '));
}

// The digits and points of a list as written (zeros kept).
QString Written(const DigitList &cells)
{
    QString text;
    // Apart from points, each cell writes its value, so a two-digit cell gives two characters. The
    // points may be decimal points or, in lastCells, the separators between groups.
    for (const DigitCell &cell : cells)
        text += cell.kind == DigitCell::Point ? QStringLiteral(".") : QString::number(cell.value);
    return text;
}

DigitList Cells(const QString &text)
{
    DigitList cells;
    // Here "|" stands for a point cell: "5|12" gives 5, point, 1, 2. A "." must not be used,
    // because digitValue() is -1 for it and a digit cell of that value would result.
    for (const QChar character : text)
        cells.push_back(character == QLatin1Char('|')
                            ? DigitCell{DigitCell::Point, 0}
                            : DigitCell{DigitCell::Digit, character.digitValue()});
    return cells;
}

BasicOpsSteps Divide(const QString &dividend, const QString &divisor, int precision,
                     int *code = nullptr)
{
    // precision is a field of the solver and must be set before Solve. Solve fills the list
    // through its reference parameter, and its return value goes to code if the caller passed one;
    // a zero divisor gives 1 and no steps.
    WizardBasicOpsDivideNumbersSolver solver;
    solver.precision = precision;
    BasicOpsSteps steps;
    const int answer = solver.Solve(dividend, divisor, steps);
    if (code)
        *code = answer;
    return steps;
}

// Each step: its kind, and the digit (or "." for a point) it writes.
QString StepList(const BasicOpsSteps &steps)
{
    QStringList parts;
    for (const BasicOpsStep &step : steps) {
        // These five kinds write a single cell: 25 a quotient digit, 22 a product digit, 18 a
        // difference digit, 19 a digit brought down, 20 an appended zero. The kinds 1, 17 and 2
        // (operands, rule, result) appear as bare numbers.
        switch (step.kind) {
        case 25:
        case 22:
        case 18:
        case 19:
        case 20:
            // extra3 holds the kind of the cell written and extra4 its digit, so a quotient digit
            // 2 reads "25:2" and the quotient's point "25:.".
            parts << QStringLiteral("%1:%2").arg(step.kind).arg(step.extra3 == DigitCell::Point
                                                                    ? QStringLiteral(".")
                                                                    : QString::number(step.extra4));
            break;
        default:
            parts << QString::number(step.kind);
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The result line as read aloud: a ÷ b = q + r ÷ b.
QString LineText(const Node_Object *node)
{
    // A missing node reads as empty text, which lets Result() answer "" while no line has been
    // written.
    if (!node)
        return QString();
    // The tree is read from left to right without brackets: an Equal over a Divide of 10 by 3 and
    // a Plus gives "10 ÷ 3 = 3.33 + 0.01 ÷ 3".
    switch (node->type) {
    case NodeType::Equal:
        return LineText(node->firstChild) + QStringLiteral(" = ") + LineText(node->lastChild);
    case NodeType::Divide:
        return LineText(node->firstChild) + QStringLiteral(" ÷ ") + LineText(node->lastChild);
    case NodeType::Plus:
        return LineText(node->firstChild) + QStringLiteral(" + ") + LineText(node->lastChild);
    default:
        if (const auto *value = dynamic_cast<const Value_Object *>(node))
            return value->text;
        // An unexpected node becomes "?", so a line of the wrong structure fails its comparison
        // visibly instead of passing with a part left out.
        return QStringLiteral("?");
    }
}

// The text of a cell: its digit, "." for a point, "" for none.
QString CellText(const Tree_Object *cell)
{
    // No cell gives "", and a cell with neither a value nor a literal at its root gives "?", so
    // the two cases stay distinguishable in a failed comparison.
    if (!cell)
        return QString();
    if (const auto *value = dynamic_cast<const Value_Object *>(cell->root))
        return value->text;
    if (const auto *literal = dynamic_cast<const Literal_Object *>(cell->root))
        return literal->Text();
    return QStringLiteral("?");
}

// The started window with the wizard opened from the chooser.
class DivideSheet
{
public:
    DivideSheet()
    {
        // If the topic cannot be started, wizard stays null. A constructor cannot end the test
        // function, so the tests ask Ready() before they touch anything else.
        window = TestSupport::StartedWindow();
        if (!TestSupport::StartTopic(*window, kTitle))
            return;
        Take();
    }
    // Takes over a window that already shows a worksheet, as after loading a file; the sheet owns
    // it from here on.
    explicit DivideSheet(std::unique_ptr<ApplicationWindow> started) : window(std::move(started))
    {
        Take();
    }

    bool Ready() const { return wizard != nullptr; }
    void Type(const QString &dividend, const QString &divisor)
    {
        // The keys go to the boxes themselves and are added to what they hold, so this suits empty
        // boxes. wizard is used unchecked, hence the Ready() test beforehand.
        QTest::keyClicks(wizard->firstOperand, dividend);
        QTest::keyClicks(wizard->secondOperand, divisor);
    }
    // Texts no key could type, as a file or another program sets them.
    void Seed(const QString &dividend, const QString &divisor)
    {
        // setText does not pass through the key handling of the boxes, so texts such as "-12" or
        // "12." get in. Refresh is then called by hand on the wizard.
        wizard->firstOperand->setText(dividend);
        wizard->secondOperand->setText(divisor);
        wizard->Refresh();
    }
    // The user picks a number of decimal places in the box.
    void ChoosePrecision(int places)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is raised by name afterwards. The index equals the number of places because the
        // box lists 0 to 10 in order.
        QComboBox *box = wizard->precisionBox;
        box->setCurrentIndex(places);
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, places)));
    }
    const WindowActions &Actions() { return window->Actions(); }
    void SolveStep() { Actions().solveStep->trigger(); }
    void SolveAll() { Actions().solveAll->trigger(); }
    void Explain() { Actions().explain->trigger(); }
    WizardBasicOpsDivideNumbersTable *Table() const { return wizard->DivideTable(); }
    Tree_Object *Cell(int row, int column) const
    {
        // Without a table there is no cell, so Row() and the step tests can ask before the first
        // press of Solve.
        return Table() ? Table()->Cell(row, column) : nullptr;
    }
    // A row as "column:text" for each cell.
    QString Row(int row) const
    {
        // Columns without a cell are left out, which makes gaps visible through the numbers: "0:5
        // 2:1" says that column 1 is empty. No table gives an empty text.
        QStringList cells;
        for (int column = 0; Table() && column < Table()->columns; ++column)
            if (Tree_Object *cell = Cell(row, column))
                cells << QStringLiteral("%1:%2").arg(column).arg(CellText(cell));
        return cells.join(QLatin1Char(' '));
    }
    QString Result() const
    {
        // Reads the first line below the table, where the result is written; an empty text means
        // the division has not been finished.
        return LineText(page->data->FirstLine() ? page->data->FirstLine()->root : nullptr);
    }
    void Click(QPoint contents)
    {
        // Cell rectangles are in page coordinates, while QTest clicks in those of the widget, so
        // the point is converted for the scrolled viewport.
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->ContentsToViewport(contents));
    }
    void ClickCell(int row, int column)
    {
        Tree_Object *cell = Cell(row, column);
        // Names the place in the failure message. QVERIFY2 leaves just this helper, which keeps
        // the null cell from being used in the line below.
        QVERIFY2(cell, qPrintable(QStringLiteral("no cell at %1, %2").arg(row).arg(column)));
        Click(cell->rect.center());
    }
    int MarkedPosition() const
    {
        if (!wizard->marks)
            return -1;
        // Converted to a const iterator first so that both arguments of std::distance have the
        // same type. Marks that stand at the end give the number of steps, and no marks at all
        // give -1.
        BasicOpsSteps::const_iterator step = wizard->marks->step;
        return static_cast<int>(std::distance(wizard->steps.cbegin(), step));
    }
    const BasicOpsStep *Marked() const
    {
        // Null without marks and also when they stand at the end of the steps, since that iterator
        // must not be dereferenced.
        return wizard->marks && wizard->marks->step != wizard->steps.end() ? &*wizard->marks->step
                                                                           : nullptr;
    }
    // The further cells of the marks as "row:column", separators as "|".
    QString Further() const
    {
        QStringList places;
        // Keeps the order of the operands, so "2:2 2:3 | 1:2 1:3" shows both which cells are
        // marked and how they are grouped. A null cell is the separator. marks is used unchecked,
        // so a step must be selected first.
        for (const CellRef &ref : wizard->marks->operands) {
            if (!ref.cell) {
                places << QStringLiteral("|");
                continue;
            }
            for (int row = 0; row < Table()->rows; ++row)
                for (int column = 0; column < Table()->columns; ++column)
                    if (Cell(row, column) == ref.cell)
                        places << QStringLiteral("%1:%2").arg(row).arg(column);
        }
        return places.join(QLatin1Char(' '));
    }
    QString PopupText() const
    {
        // The browser's plain text, without markup, so tests can look for wording across coloured
        // parts; empty when no popup is open.
        return wizard->popup ? wizard->popup->browser->toPlainText() : QString();
    }

    std::unique_ptr<ApplicationWindow> window;
    // Plain pointers found through the window and valid as long as it lives. When the window is
    // handed to another sheet, that sheet looks them up again in Take().
    Paper *page = nullptr;
    WizardBasicOpsDivideNumbers *wizard = nullptr;

private:
    void Take()
    {
        page = window->CurrentPage();
        // The cast gives null for another kind of wizard too, so Ready() also tells that the right
        // one was opened.
        wizard = page ? dynamic_cast<WizardBasicOpsDivideNumbers *>(page->wizard) : nullptr;
        // A fixed page size keeps the layout, the popup's position and the points the tests click
        // the same from run to run.
        if (page)
            page->resize(1100, 900);
    }
};

// The marks of the shown step painted alone on a white page, as the page
// paints them under its table.
QImage MarksPicture(DivideSheet &sheet)
{
    QImage picture(1600, 1400, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    WizardBasicOpsDivideNumbers *wizard = sheet.wizard;
    // The arrows and highlighted cells are painted only while a popup explains a step, in the
    // colour of entry 7. The last argument is the popup's left edge on the page.
    if (wizard->popup && wizard->marks) {
        const QColor arrow = ColorTable().Entry(7);
        painter.setPen(arrow);
        painter.setBrush(arrow);
        wizard->PaintStepMarks(&painter, wizard->marks.get(), wizard->table.get(),
                               sheet.page->ChildPos(wizard->popup).x());
    }
    // Painted with or without a popup; the black box around a clicked product in stepMarks comes
    // from this call.
    wizard->PaintCurrentCell(&painter);
    return picture;
}

// The table painted alone on a white page, as the page paints it.
QImage TablePicture(WizardBasicOpsDivideNumbersTable *table)
{
    QImage picture(1200, 900, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The offset is 0, 0, so the table keeps its place on the page and cell rectangles can be used
    // on the picture directly. Rule positions are relative to the table and need its left and top
    // added.
    table->Paint(&painter, true, 0, 0);
    return picture;
}

// The darkest grey level (0 black, 255 white) within the rectangle.
int Darkest(const QImage &picture, const QRect &area)
{
    // One dark pixel decides, so soft edges of a digit do not matter. An area outside the picture
    // leaves 255, which reads as blank paper.
    int darkest = 255;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

// How many pixels of the colour follow each other on row y from x on.
int RunFrom(const QImage &picture, int x, int y, const QColor &colour)
{
    int run = 0;
    // Stops at the right edge of the picture and at the first pixel of another colour. The match
    // is exact, so a run of 0 means the start itself is wrong.
    while (x + run < picture.width() && picture.pixelColor(x + run, y) == colour)
        ++run;
    return run;
}

int CountColour(const QImage &picture, const QRect &area, const QColor &colour)
{
    // Compared with width times height of an area, the count proves that the area is filled
    // without a gap.
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixelColor(x, y) == colour)
                ++count;
    return count;
}

} // namespace

class TestDivideNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test function and each of
    // its data rows, so each row starts with a fresh recorder.
    void initTestCase();
    void init();
    void cleanup();

    void digitStrings();
    void quotientsAndRemainders_data();
    void quotientsAndRemainders();
    void quotientsMatchExactArithmetic();
    void divisorMadeWhole_data();
    void divisorMadeWhole();
    void zeroDivisorMakesNoSteps_data();
    void zeroDivisorMakesNoSteps();
    void stepsOfAWholeDivision();

    void tableLayout();
    void rulesAndGreyCells();
    void pointsStandBetweenTheirDigits();
    void connectorShapes_data();
    void connectorShapes();
    void stepTexts();
    void openingTexts_data();
    void openingTexts();
    void printedTexts();

    void opensFromTheChooser();
    void resultLines_data();
    void resultLines();
    void badOperandsDivideNothing_data();
    void badOperandsDivideNothing();
    void divisorRetypedAfterZeroDivides();
    void solveStepShowsOneStepAtATime();
    void morePlacesAfterTheResult();
    void fewerPlacesOrAnUnfinishedDivisionClear();

    void clicksSelectTheirSteps();
    void popupMovesThroughTheShownSteps();
    void stepMarks();

    void savedDivisionReopensAtItsPrecision();
    void printingTheSolution();

private:
    // Holds the settings and data of the test run and is deleted with this object, so it has to be
    // a member and not a local of initTestCase.
    QTemporaryDir home;
    // Takes the place of the user at message boxes: it keeps their texts and gives the queued
    // answers.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

void TestDivideNumbers::initTestCase()
{
    // Checked first because the settings are sent to this folder right after; without it the run
    // could not be kept apart from the user's own files.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    SetPackage();
    // If the wizard is not registered, the whole run stops here with one clear failure instead of
    // one in each test that opens it.
    QVERIFY(findWizardFactory(kTitle));
}

void TestDivideNumbers::init()
{
    // Set again for each test, so a change to the shared package values cannot leak into the next
    // one.
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestDivideNumbers::cleanup()
{
    // No event loop runs between test functions, so objects handed to deleteLater would linger.
    // They are destroyed here, while the recorder still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
}

// --- The arithmetic ------------------------------------------------------------------------

void TestDivideNumbers::digitStrings()
{
    // Leading zeros do not count in a comparison. An empty string, however, ranks below "0", so
    // the two are not interchangeable here.
    QCOMPARE(CompareDigitStrings("0012", "12"), 0);
    QCOMPARE(CompareDigitStrings("100", "99"), 1);
    QCOMPARE(CompareDigitStrings("45", "78"), -1);
    QCOMPARE(CompareDigitStrings("", "0"), -1);
    QCOMPARE(CompareDigitStrings("000", "0"), 0);
    QCOMPARE(SubtractDigitStrings("1000", "1"), QStringLiteral("999"));
    QCOMPARE(SubtractDigitStrings("456", "390"), QStringLiteral("66"));
    // A difference of nothing is the empty string and not "0"; code that shows or compares it has
    // to allow for that.
    QCOMPARE(SubtractDigitStrings("25", "25"), QString());
    QCOMPARE(SubtractDigitStrings("0120", "3"), QStringLiteral("117"));
    QString count = QStringLiteral("999");
    IncrementDigitString(count);
    // The carry runs through all three nines and lengthens the string; an empty string counts as
    // zero and becomes "1".
    QCOMPARE(count, QStringLiteral("1000"));
    QString empty;
    IncrementDigitString(empty);
    QCOMPARE(empty, QStringLiteral("1"));
    QString current = QStringLiteral("456");
    // Takes the divisor away as often as it fits and leaves the rest in current: 456 - 5 x 78 =
    // 66. The argument is therefore both input and output.
    QCOMPARE(NextQuotientDigit(current, "78"), QStringLiteral("5"));
    QCOMPARE(current, QStringLiteral("66"));
    QCOMPARE(Written(MultiplyDigitsByDigit(Cells("78"), 5)), QStringLiteral("390"));
    // Times 0 gives a single zero and not one for each digit, which matches the one-cell product
    // written under a zero in the quotient.
    QCOMPARE(Written(MultiplyDigitsByDigit(Cells("78"), 0)), QStringLiteral("0"));
    // The factor 10 must work as well: the text for a quotient digit 9 shows the next trial, which
    // is 10 times the divisor.
    QCOMPARE(Written(MultiplyDigitsByDigit(Cells("99"), 10)), QStringLiteral("990"));
    DigitList number = Cells("5");
    // Missing digits are filled with zeros behind the point, 5 with two places giving .05, but no
    // zero is put in front of it.
    InsertPointFromRight(number, 2);
    QCOMPARE(Written(number), QStringLiteral(".05"));
    DigitList tidy = Cells("00|050");
    TidyDigitList(tidy);
    // One zero stays before the point and the zeros behind it are kept, since a remainder shows
    // its full scale.
    QCOMPARE(Written(tidy), QStringLiteral("0.050"));
    DigitList whole = Cells("0012|");
    TidyDigitList(whole);
    // Without a fraction the point at the end goes as well as the leading zeros.
    QCOMPARE(Written(whole), QStringLiteral("12"));
}

void TestDivideNumbers::quotientsAndRemainders_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::newRow("10 / 3 truncated") << "10" << "3" << 2 << "3.33" << "0.01";
    // 456 / 78 is 5.846..., cut to 5.8 and not rounded up at the next digit in any way; 78 x 5.8 =
    // 452.4 leaves 3.6.
    QTest::newRow("456 / 78 not rounded") << "456" << "78" << 1 << "5.8" << "3.6";
    QTest::newRow("801 / 8 zeros inside") << "801" << "8" << 0 << "100" << "1";
    QTest::newRow("1000 / 8 brought down only") << "1000" << "8" << 0 << "125" << "0";
    // A zero dividend still gets the places asked for, in the quotient and in the remainder.
    QTest::newRow("0 / 5") << "0" << "5" << 2 << "0.00" << "0.00";
    QTest::newRow("1 / 4") << "1" << "4" << 2 << "0.25" << "0.00";
    QTest::newRow("12 / 3 whole") << "12" << "3" << 0 << "4" << "0";
    QTest::newRow("12 / 3 to two places") << "12" << "3" << 2 << "4.00" << "0.00";
    QTest::newRow("12.5 / 4") << "12.5" << "4" << 2 << "3.12" << "0.02";
    // Divided as 74 / 75: 74.00 - 73.50 leaves 0.50. The point moves back one place for the
    // original scale, so the remainder is written 0.050 with its last zero.
    QTest::newRow("7.4 / 7.5") << "7.4" << "7.5" << 2 << "0.98" << "0.050";
    // 60 / 2 leaves 0, and moving the point back one place makes it 0.0: the divisor's decimal
    // place shows in the remainder even at precision 0.
    QTest::newRow("6 / 0.2 whole") << "6" << "0.2" << 0 << "30" << "0.0";
    // Two places of the quotient and two of the divisor add up to the four of the remainder.
    QTest::newRow("7.5 / 0.25") << "7.5" << "0.25" << 2 << "30.00" << "0.0000";
    QTest::newRow("0.05 / 0.5") << "0.05" << "0.5" << 2 << "0.10" << "0.000";
    QTest::newRow("divisor 007") << "21" << "007" << 0 << "3" << "0";
    // The quotient stops after two places, but the digits of the dividend that were not reached
    // remain part of the remainder: 1.2345 - 1.23 = 0.0045.
    QTest::newRow("dividend digits past the places") << "1.2345" << "1" << 2 << "1.23" << "0.0045";
    // The remainder in the dividend's own scale, also when the shift drops
    // the dividend's leading zero or a typed one.
    QTest::newRow("0.07 / 0.5") << "0.07" << "0.5" << 1 << "0.1" << "0.02";
    QTest::newRow("007.5 / 0.2") << "007.5" << "0.2" << 0 << "37" << "0.1";
    QTest::newRow("ten places") << "2" << "3" << 10 << "0.6666666666" << "0.0000000002";
    // clang-format on
}

void TestDivideNumbers::quotientsAndRemainders()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, precision);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    const BasicOpsSteps steps = Divide(dividend, divisor, precision);
    QVERIFY(!steps.empty());
    QCOMPARE(steps.back().kind, int(BasicOpsKind::WriteResult));
    // The closing step carries both answers, the quotient in result and the remainder in
    // moreCells.
    QCOMPARE(Written(steps.back().result), quotient);
    QCOMPARE(Written(steps.back().moreCells), remainder);
    // Checks the table's own expectation against exact arithmetic, so a slip in a row is not
    // mistaken for correct behaviour.
    QCOMPARE(quotient, TestSupport::ExactTruncatedQuotient(dividend, divisor, precision));
    using TestSupport::ExactDecimal;
    // Uses the operands as typed, not the shifted ones, so it fails if the remainder is left in
    // the scale of the whole divisor.
    QVERIFY(ExactDecimal(divisor) * ExactDecimal(quotient) + ExactDecimal(remainder) ==
            ExactDecimal(dividend));
}

void TestDivideNumbers::quotientsMatchExactArithmetic()
{
    using TestSupport::ExactDecimal;
    // Numbers as a user types them: digits, perhaps a point inside, up to
    // fifty characters; the quotient truncated at every precision.
    QRandomGenerator random(20240607);
    // The seed above is fixed, so each run draws the same numbers. The point, put in about half
    // the time, goes to a position from 1 to length - 1 and thus has a digit on both sides.
    const auto number = [&random](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar('0' + int(random.bounded(10)));
        if (length > 1 && random.bounded(2) == 0)
            text.insert(1 + int(random.bounded(length - 1)), QLatin1Char('.'));
        return text;
    };
    // Operands picked by hand for their length and for extreme size on either side; none of them
    // fits a built-in number type exactly.
    QList<QPair<QString, QString>> cases = {
        {QString(50, QLatin1Char('9')), QStringLiteral("7")},
        {QStringLiteral("1234567890123456789012345678901234567890.123456789"),
         QStringLiteral("0.0000000000000000000000000000000000000000000000003")},
        {QStringLiteral("31415926535897932384626433832795028841971693993751"),
         QStringLiteral("27182818284590452353602874713526624977572470936999")},
        {QStringLiteral("0.00000000000000000000000000000000000000000000000001"),
         QStringLiteral("3")},
    };
    // The first 350 pairs are short, a divisor of up to 6 digits and a dividend of up to 8; the
    // last 50 go up to 50 digits each.
    for (int i = 0; i < 400; ++i) {
        QString divisor = number(1 + int(random.bounded(i < 350 ? 6 : 50)));
        // A text of zeros would be a zero divisor and give no steps, so a 7 is appended: "0.0"
        // becomes "0.07".
        if (!divisor.contains(QRegExp(QStringLiteral("[1-9]"))))
            divisor += QLatin1Char('7');
        // The divisor is drawn before the dividend. Swapping the two would change which numbers
        // the fixed seed yields.
        cases.append({number(1 + int(random.bounded(i < 350 ? 8 : 50))), divisor});
    }
    int checked = 0;
    for (const auto &[dividend, divisor] : cases) {
        // Runs through 0 to 10 again and again, the same range as the precision box offers.
        const int precision = checked % 11;
        const BasicOpsSteps steps = Divide(dividend, divisor, precision);
        QVERIFY(!steps.empty());
        const QString quotient = Written(steps.back().result);
        const QString remainder = Written(steps.back().moreCells);
        const QString message = dividend + QStringLiteral(" / ") + divisor +
                                QStringLiteral(" at ") + QString::number(precision) +
                                QStringLiteral(": ") + quotient + QStringLiteral(" r ") + remainder;
        // The message names the operands, the precision and what came out, because the loop has no
        // data rows to tell a failing case by.
        QVERIFY2(quotient == TestSupport::ExactTruncatedQuotient(dividend, divisor, precision),
                 qPrintable(message));
        QVERIFY2(ExactDecimal(divisor) * ExactDecimal(quotient) + ExactDecimal(remainder) ==
                     ExactDecimal(dividend),
                 qPrintable(message));
        // Truncated: one more unit in the last place would be too much.
        const ExactDecimal unit(precision == 0 ? QStringLiteral("1")
                                               : QStringLiteral("0.") +
                                                     QString(precision - 1, QLatin1Char('0')) +
                                                     QLatin1Char('1'));
        // With precision 2 the unit is 0.01. For 10 / 3 the remainder 0.01 is below 3 x 0.01 =
        // 0.03, whereas a quotient of 3.32 would leave 0.04 and be caught.
        QVERIFY2(ExactDecimal(remainder) < ExactDecimal(divisor) * unit, qPrintable(message));
        // Every product and difference is what the record says it is.
        for (const BasicOpsStep &step : steps)
            QVERIFY2(step.kind != BasicOpsKind::DifferenceDigit || step.extra4 >= 0,
                     qPrintable(message));
        ++checked;
    }
    // Confirms that the loop went through the four fixed pairs and the 400 drawn ones.
    QCOMPARE(checked, cases.size());
}

void TestDivideNumbers::divisorMadeWhole_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("precision");
    // Three numbers: which case applies (1 nothing to do, 2 zeros added, 3 point moved and zeros
    // added, 4 point moved), how many places the point moves, and how many zeros are added.
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("shifted");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("quotient");
    QTest::newRow("whole divisor") << "125" << "5" << 0 << "1 0 0" << "125" << "5" << "25";
    QTest::newRow("point moved") << "0.05" << "0.5" << 2 << "4 1 0" << "0.5" << "5" << "0.10";
    // 0.25 needs two places. The point of 7.5 can move over one digit, giving 75, and one zero
    // makes 750: hence 3, 1, 1.
    QTest::newRow("point moved, zeros added") << "7.5" << "0.25" << 2 << "3 1 1" << "750" << "25"
                                              << "30.00";
    QTest::newRow("zeros added") << "6" << "0.2" << 0 << "2 0 1" << "60" << "2" << "30";
    QTest::newRow("1.5 / 0.25") << "1.5" << "0.25" << 2 << "3 1 1" << "150" << "25" << "6.00";
    // Leading zeros are dropped from the divisor without counting as a shift, so this is still
    // case 1.
    QTest::newRow("divisor 007") << "21" << "007" << 0 << "1 0 0" << "21" << "7" << "3";
    // The last zero of 2.50 does not count: one place makes 25, and 5 gets one zero, not two.
    QTest::newRow("trailing zeros of 2.50") << "5" << "2.50" << 1 << "2 0 1" << "50" << "25"
                                            << "2.0";
    // clang-format on
}

void TestDivideNumbers::divisorMadeWhole()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, precision);
    QFETCH(QString, shift);
    QFETCH(QString, shifted);
    QFETCH(QString, whole);
    QFETCH(QString, quotient);
    const BasicOpsSteps steps = Divide(dividend, divisor, precision);
    QVERIFY(!steps.empty());
    // The first record holds the shifted operands in first and second and the shift in lastCells;
    // the texts of the opening are built from it.
    const BasicOpsStep &opening = steps.front();
    QCOMPARE(opening.kind, int(BasicOpsKind::WriteOperands));
    QStringList values;
    // The values are joined with blanks because a count could have more than one digit.
    for (const DigitCell &cell : opening.lastCells)
        values << QString::number(cell.value);
    QCOMPARE(values.join(QLatin1Char(' ')), shift);
    QCOMPARE(Written(opening.first), shifted);
    QCOMPARE(Written(opening.second), whole);
    QCOMPARE(Written(steps.back().result), quotient);
}

void TestDivideNumbers::zeroDivisorMakesNoSteps_data()
{
    // clang-format off
    QTest::addColumn<QString>("divisor");
    // The same text names the row and serves as the divisor, and covers zeros with and without a
    // point and with several digits.
    for (const char *zero : {"0", "0.0", "00", "000.000"})
        QTest::newRow(zero) << zero;
    // clang-format on
}

void TestDivideNumbers::zeroDivisorMakesNoSteps()
{
    QFETCH(QString, divisor);
    int code = 0;
    QVERIFY(Divide("12", divisor, 2, &code).empty());
    // The code distinguishes a refused zero divisor from an ordinary division; code started at 0,
    // so the 1 comes from the solver.
    QCOMPARE(code, 1);
}

void TestDivideNumbers::stepsOfAWholeDivision()
{
    // 12 takes 5 twice; the product 10 is written from the right, 0 then 1, then the rule, the
    // difference 2 and the 5 brought down. 25 takes it five times, product 5 then 2, and the
    // difference 0 leads to the result.
    QCOMPARE(StepList(Divide("125", "5", 0)),
             QStringLiteral("1 25:2 22:0 22:1 17 18:2 19:5 25:5 22:5 22:2 17 18:0 2"));
    // Leading zeros of a difference are not written; the zero comes when
    // the dividend's digits are used up.
    QCOMPARE(StepList(Divide("1", "4", 2)),
             QStringLiteral("1 25:0 22:0 17 18:1 25:. 20:0 25:2 22:8 17 18:2 20:0 25:5 22:0 22:2 "
                            "17 18:0 2"));
    const BasicOpsSteps steps = Divide("456", "78", 1);
    // 5 x 78 = 390 leaves 66; the point and a zero make 660, 8 x 78 = 624 leaves 36. Differences
    // are written from the right as well, hence 6 before 3.
    QCOMPARE(StepList(steps),
             QStringLiteral("1 25:5 22:0 22:9 22:3 17 18:6 18:6 25:. 20:0 25:8 22:4 22:2 22:6 17 "
                            "18:6 18:3 2"));
    // The first partial dividend is 456: the product's last digit stands
    // under the 6.
    auto product = std::next(steps.begin(), 2);
    // Row 2 is the first product's row. Column 6 is the dividend's third digit: two columns for
    // the divisor, a gap, and one column kept for the quotient's point.
    QCOMPARE(product->cellRow, 2);
    QCOMPARE(product->cellColumn, 6);
    QCOMPARE(std::next(steps.begin())->carryOut, 6);
    // A 0 in the quotient is worked out like other digits: it gets a product of one zero, a rule
    // and a difference before the next digit comes down.
    QCOMPARE(StepList(Divide("801", "8", 0)),
             QStringLiteral("1 25:1 22:8 17 18:0 19:0 25:0 22:0 17 18:0 19:1 25:0 22:0 17 18:1 2"));
    // 10 - 8 = 2, 20 - 16 = 4, 40 - 40 = 0: the zeros of the dividend are brought down with kind
    // 19 and none is appended with kind 20.
    QCOMPARE(StepList(Divide("1000", "8", 0)),
             QStringLiteral("1 25:1 22:8 17 18:2 19:0 25:2 22:6 22:1 17 18:4 19:0 25:5 22:0 "
                            "22:4 17 18:0 2"));
    // 10 / 3: the last step before the result is the difference 1.
    const BasicOpsSteps thirds = Divide("10", "3", 2);
    QCOMPARE(std::prev(thirds.end(), 2)->kind, int(BasicOpsKind::DifferenceDigit));
    QCOMPARE(std::prev(thirds.end(), 2)->extra4, 1);
    // Every record carries its own lists.
    QCOMPARE(Written(std::next(thirds.begin(), 1)->result), QStringLiteral("3"));
    // Each step keeps the quotient as far as it had grown at that point, "3" at the first digit
    // and "3.33" at the last difference. A list shared between the steps would show 3.33 in both.
    QCOMPARE(Written(std::prev(thirds.end(), 2)->result), QStringLiteral("3.33"));
}

// --- The table ---------------------------------------------------------------------------

void TestDivideNumbers::tableLayout()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    // The box starts at 2 places. Choosing 0 before a table exists asks no question and keeps this
    // layout free of a point.
    sheet.ChoosePrecision(0);
    sheet.Type("125", "5");
    sheet.SolveAll();
    // The divisor is in column 0, column 1 is the gap under the bracket, and the dividend starts
    // in column 2.
    QCOMPARE(sheet.Row(1), QStringLiteral("0:5 2:1 3:2 4:5"));
    // The quotient begins above the dividend's first digit, not above the last digit of the
    // partial dividend 12.
    QCOMPARE(sheet.Row(0), QStringLiteral("2:2 3:5"));
    QCOMPARE(sheet.Row(2), QStringLiteral("2:1 3:0"));
    // The difference 2 and the digit 5 brought down share a row and together form the next partial
    // dividend, 25.
    QCOMPARE(sheet.Row(3), QStringLiteral("3:2 4:5"));
    QCOMPARE(sheet.Row(4), QStringLiteral("3:2 4:5"));
    QCOMPARE(sheet.Row(5), QStringLiteral("4:0"));
    WizardBasicOpsDivideNumbersTable *table = sheet.Table();
    QCOMPARE(table->columnWidths.at(1), 10);
    // Column 5 lies past the dividend's last digit and holds nothing here, so it takes no width.
    QCOMPARE(table->columnWidths.at(5), 0);
    // The rows of the two products, 10 and 25; a rule is drawn below each of them.
    QCOMPARE(table->lineRows, (QList<int>{2, 4}));
    // The rule under the product 10 spans its two columns.
    QCOMPARE(table->lineStarts.at(1).x(), table->columnWidths.at(0) + 10);
    const int digitWidth = table->columnWidths.at(2);
    // The picture tests count pixels on the basis of this width: a rule over two columns is 36
    // long.
    QCOMPARE(digitWidth, 18);
    QCOMPARE(table->columnWidths.at(3), digitWidth);
    // The cells stand centred in their columns, on their rows' baselines.
    QCOMPARE(sheet.Cell(2, 2)->rect.left(), sheet.Cell(1, 2)->rect.left());
    // Two pixels of overlap are allowed, since the rectangles of neighbouring rows may touch
    // slightly.
    QVERIFY(sheet.Cell(2, 2)->rect.top() > sheet.Cell(1, 2)->rect.bottom() - 2);

    // 12.5 / 4: the quotient's point in column 3, the dividend's in 5.
    DivideSheet point;
    QVERIFY(point.Ready());
    point.Type("12.5", "4");
    point.SolveAll();
    // Column 3 is missing here because the quotient's point has it to itself; in the quotient's
    // row column 5 is missing for the dividend's point.
    QCOMPARE(point.Row(1), QStringLiteral("0:4 2:1 4:2 5:. 6:5"));
    QCOMPARE(point.Row(0), QStringLiteral("2:3 3:. 4:1 6:2"));
    // A column that holds a point is 2 wide instead of 18, so the digits on both sides stay close
    // together.
    QCOMPARE(point.Table()->columnWidths.at(3), 2);
    QCOMPARE(point.Table()->columnWidths.at(5), 2);
    // The difference 0 stands under the 2 and the 5 brought down under the 5; the dividend's point
    // column between them stays empty.
    QCOMPARE(point.Row(3), QStringLiteral("4:0 6:5"));
    QCOMPARE(point.Result(), QStringLiteral("12.5 ÷ 4 = 3.12 + 0.02 ÷ 4"));

    // 456 / 78: the product 390 passes over the quotient's point column.
    DivideSheet wide;
    QVERIFY(wide.Ready());
    wide.ChoosePrecision(1);
    wide.Type("456", "78");
    wide.SolveAll();
    QCOMPARE(wide.Row(0), QStringLiteral("3:5 4:. 5:8"));
    // 390 needs three digit columns and so skips column 4; its digits stay under those of 456.
    QCOMPARE(wide.Row(2), QStringLiteral("3:3 5:9 6:0"));

    // 1 / 4: the zeros appended stand under the 2 and the 5 of the quotient.
    DivideSheet small;
    QVERIFY(small.Ready());
    small.Type("1", "4");
    small.SolveAll();
    QCOMPARE(small.Row(0), QStringLiteral("2:0 3:. 4:2 5:5"));
    // The 1 left over stands in column 2 and the appended zero in column 4, under the quotient's
    // 2, because column 3 belongs to the point.
    QCOMPARE(small.Row(3), QStringLiteral("2:1 4:0"));
    QCOMPARE(small.Row(5), QStringLiteral("4:2 5:0"));
    // The table's height is what the result line stands below.
    Tree_Object *line = small.page->data->FirstLine();
    // The result line follows the height in use at that moment, 70 below it, so it moves down as a
    // longer division fills more rows.
    QCOMPARE(line->originY, small.Table()->top + small.Table()->UsedHeight() + 70);
}

void TestDivideNumbers::rulesAndGreyCells()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(0);
    sheet.Type("125", "5");
    sheet.SolveAll();
    WizardBasicOpsDivideNumbersTable *table = sheet.Table();
    // lineStarts are measured from the table's corner; the cell rectangles are already in page
    // coordinates and do not need this offset.
    const QPoint origin(table->left, table->top);
    QImage picture = TablePicture(table);
    // The rule under the product 10 spans its two 18-pixel columns; the
    // pen's square caps reach one pixel further at each end.
    const QPoint first = origin + table->lineStarts.at(1);
    // Entry 0 of lineStarts is the bracket, so the rules of the products start at entry 1.
    const QPoint second = origin + table->lineStarts.at(2);
    QCOMPARE(RunFrom(picture, first.x() - 1, first.y(), Qt::black), 36 + 2);
    QCOMPARE(RunFrom(picture, second.x() - 1, second.y(), Qt::black), 36 + 2);
    // The second product ends one digit further right, so its rule starts one column of 18 later.
    QCOMPARE(second.x() - first.x(), 18);
    // The bracket's stroke and its line over the whole dividend area.
    const QPoint bracket = origin + table->lineStarts.at(0);
    // The stroke begins 3 pixels left of the line's start and one more for the pen's cap, which
    // gives 3 + the dividend's width + 2.
    QCOMPARE(RunFrom(picture, bracket.x() - 3 - 1, bracket.y(), Qt::black),
             3 + table->DividendAreaWidth() + 2);
    for (int row : {0, 1, 2, 3, 4, 5})
        for (int column = 0; column < table->columns; ++column)
            if (Tree_Object *cell = sheet.Cell(row, column))
                QVERIFY(Darkest(picture, cell->rect) < 60);

    // Explaining the quotient's 5: the cells before the number it divides
    // stay black; the cells after it and the rule under its product turn
    // grey (the marked cells keep the selection's look).
    sheet.ClickCell(0, 3);
    // Explains the step chosen by the click before; without a selection the last step shown would
    // be explained instead.
    sheet.Explain();
    QVERIFY(table->explaining);
    picture = TablePicture(table);
    QCOMPARE(RunFrom(picture, first.x() - 1, first.y(), Qt::black), 36 + 2);
    // Starts at the rule itself and not one pixel earlier, and asks for at least 36, so the caps
    // are left out of the count in grey.
    QVERIFY(RunFrom(picture, second.x(), second.y(), QColor(Qt::gray)) >= 36);
    // The divisor, the quotient's 5 and the partial dividend in row 3 are in neither list, because
    // they are marked and keep their own look.
    const QStringList black = {"0:2", "1:2", "1:3", "1:4", "2:2", "2:3"};
    const QStringList grey = {"4:3", "4:4", "5:4"};
    for (const QString &place : black + grey) {
        const QStringList parts = place.split(QLatin1Char(':'));
        Tree_Object *cell = sheet.Cell(parts.at(0).toInt(), parts.at(1).toInt());
        // A marked cell in one of the lists would make the check of its shade meaningless, so that
        // is ruled out first.
        QVERIFY2(cell && !cell->selecting, qPrintable(place));
        const int darkest = Darkest(picture, cell->rect);
        // The two limits leave a gap between 60 and 100, so a shade in between fails for both
        // lists.
        QVERIFY2(black.contains(place) ? darkest < 60 : darkest > 100, qPrintable(place));
    }
    // Closed, all is black again.
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);
    picture = TablePicture(table);
    // The last difference was grey a moment ago; black again shows that closing the popup ended
    // the greying.
    QVERIFY(Darkest(picture, sheet.Cell(5, 4)->rect) < 60);
}

void TestDivideNumbers::pointsStandBetweenTheirDigits()
{
    // 12.5 / 4: the quotient's point between its 3 and 1, the dividend's
    // between its 2 and 5, each in a 2-pixel column, yet drawn apart from
    // both digits: three runs of ink with white between them.
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type("12.5", "4");
    sheet.SolveAll();
    WizardBasicOpsDivideNumbersTable *table = sheet.Table();
    const QImage picture = TablePicture(table);
    // The points are pairs of row and column, not positions: x is the row and y the column.
    for (const QPoint &place : {QPoint(0, 3), QPoint(1, 5)}) {
        const int row = place.x();
        const int column = place.y();
        QCOMPARE(CellText(sheet.Cell(row, column)), QStringLiteral("."));
        QCOMPARE(table->columnWidths.at(column), 2);
        Tree_Object *before = sheet.Cell(row, column - 1);
        Tree_Object *after = sheet.Cell(row, column + 1);
        // Both neighbours are needed because the band to scan runs from the left one to the right
        // one.
        QVERIFY(before && after);
        // The band above the rules, where the digits and the point stand.
        const QRect band(QPoint(before->rect.left(), before->rect.top() + 3),
                         QPoint(after->rect.right(), before->rect.bottom() - 3));
        // Collects the edges of the inked runs, start and first white column in turn: 0 and 1 for
        // the first digit, 2 and 3 for the point, 4 and 5 for the second digit.
        QList<int> runs;
        bool inked = false;
        for (int x = band.left(); x <= band.right(); ++x) {
            // A column counts as inked if one of its pixels in the band is darker than 128, so the
            // height at which the dot stands does not matter.
            const bool ink = Darkest(picture, QRect(x, band.top(), 1, band.height())) < 128;
            if (ink && !inked)
                runs << x;
            else if (!ink && inked)
                runs << x;
            // Remembered for the next column; an edge is where the state changes, not where there
            // is ink.
            inked = ink;
        }
        // Six edges mean three separate runs. A point touching a digit would give four, so the
        // check guards the gap and not just the dot's presence.
        QVERIFY2(runs.size() == 6,
                 qPrintable(QStringLiteral("row %1: %2 edges").arg(row).arg(runs.size())));
        // The point is a small dot with at least two white pixels on each side.
        QVERIFY(runs.at(3) - runs.at(2) <= 4);
        QVERIFY(runs.at(2) - runs.at(1) >= 2);
        QVERIFY(runs.at(4) - runs.at(3) >= 2);
        // A click on the quotient's dot selects the point's step.
        if (row == 0) {
            // The end edge is the first white column after the dot, hence the 1 taken off before
            // halving.
            sheet.Click(QPoint((runs.at(2) + runs.at(3) - 1) / 2, band.center().y()));
            QVERIFY(sheet.Marked());
            QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::QuotientDigit));
            QCOMPARE(sheet.Marked()->extra3, int(DigitCell::Point));
        }
    }
}

void TestDivideNumbers::connectorShapes_data()
{
    // clang-format off
    QTest::addColumn<int>("shape");
    // Pixels that must be covered and pixels that must stay white, chosen right at the edges, so a
    // shift by one pixel in either direction is noticed.
    QTest::addColumn<QList<QPoint>>("inked");
    QTest::addColumn<QList<QPoint>>("blank");
    // From (10, 30) to the tip at (90, 30): the shaft to 74, 7 above and 6
    // below the middle, then the head 30 high.
    QTest::newRow("right arrow") << 0 << QList<QPoint>{{10, 23}, {74, 36}, {76, 16}, {88, 30}}
                                 << QList<QPoint>{{9, 30}, {40, 22}, {40, 37}, {91, 30}};
    // Too short for a shaft: the head alone.
    QTest::newRow("right arrow, head only")
        << 1 << QList<QPoint>{{76, 30}, {88, 30}} << QList<QPoint>{{74, 30}, {91, 30}};
    // A bar from 20 to 60 and none when its ends are the wrong way round.
    QTest::newRow("bar") << 2 << QList<QPoint>{{20, 23}, {59, 36}}
                         << QList<QPoint>{{19, 30}, {60, 30}, {40, 22}, {40, 37}};
    QTest::newRow("bar backwards") << 3 << QList<QPoint>{}
                                   << QList<QPoint>{{20, 30}, {40, 30}, {60, 30}};
    // Down from (20, 10) to the corner at y 40, right to 100, no head.
    QTest::newRow("elbow") << 4 << QList<QPoint>{{13, 3}, {26, 39}, {13, 46}, {99, 33}, {99, 46}}
                           << QList<QPoint>{{12, 20}, {27, 20}, {20, 2}, {100, 40}, {50, 47},
                                            {50, 32}};
    // Up from 14 below y 40 to the corner at (20, 15), right to the tip at 100.
    QTest::newRow("elbow up and right")
        << 5 << QList<QPoint>{{13, 8}, {26, 54}, {92, 21}, {86, 5}, {98, 15}}
        << QList<QPoint>{{12, 30}, {27, 40}, {20, 55}, {50, 7}, {50, 22}, {101, 15}};
    // clang-format on
}

void TestDivideNumbers::connectorShapes()
{
    QFETCH(int, shape);
    QFETCH(QList<QPoint>, inked);
    QFETCH(QList<QPoint>, blank);
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        // The numbers are those of the data rows, and a new row needs its own case here: anything
        // unknown falls to the default and draws the elbow that goes up.
        switch (shape) {
        case 0:
            DrawRightArrow(&painter, 10, 90, 30);
            break;
        case 1:
            DrawRightArrow(&painter, 80, 90, 30);
            break;
        case 2:
            DrawBar(&painter, 20, 60, 30);
            break;
        case 3:
            // The same bar with its ends swapped. It must leave the picture white and not draw the
            // bar in reverse.
            DrawBar(&painter, 60, 20, 30);
            break;
        case 4:
            DrawElbowArrow(&painter, 20, 10, 40, 100);
            break;
        default:
            // The arguments are the corner's x, the tip's x, the corner's y and the lower y, so
            // the order differs from DrawElbowArrow.
            DrawElbowUpRightArrow(&painter, 20, 100, 15, 40);
            break;
        }
    }
    for (const QPoint &point : inked)
        QVERIFY2(picture.pixelColor(point) == QColor(Qt::black),
                 qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
    for (const QPoint &point : blank)
        QVERIFY2(picture.pixelColor(point) == QColor(Qt::white),
                 qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
}

// --- The texts ---------------------------------------------------------------------------

void TestDivideNumbers::stepTexts()
{
    // The selection puts the digits a step works with into its lastCells;
    // here they are put there as it would.
    BasicOpsSteps steps = Divide("125", "5", 0);
    // The positions used below follow the step list of 125 / 5: 1 is the quotient's 2, 2 and 3 the
    // product 10, 4 the rule, 5 the difference, 6 the 5 brought down, 7 the quotient's 5.
    auto firstDigit = std::next(steps.begin());
    // Two groups, the divisor and the partial dividend it goes into, with the point cell between
    // them.
    firstDigit->lastCells = Cells("5|12");
    WizardBasicOpsDivideNumbersExplanation text;
    text.SetStepText(steps, firstDigit);
    // The trial shown as too large is one more than the quotient digit: 5 x 3 = 15 is above 12,
    // and 5 x 2 = 10 is not.
    QCOMPARE(text.html,
             Centre("<p>We need to choose the minimum number of digits</p><p>from the dividend (" +
                    Red("125") + ")</p><p>such that the divisor (" + Red("5") +
                    ") is smaller</p><p>than the number formed by these digits.</p><p>In our "
                    "example, we must choose 2 digits,</p><p>giving us the number " +
                    Red("12") + ".</p>") +
                 Centre("<p>We find that " + Red("5") + " goes into " + Red("12") +
                        " no more than 2 times</p><p>(" + Times("5", "3", "15") +
                        " is greater than " + Red("12") + ", however</p>") +
                 Centre("<p>" + Times("5", "2", "10") + " is less than or equal to " + Red("12") +
                        "),</p><p>so we place a " + Red("2") + " above the " + Red("125") +
                        "</p><p>as the first digit in our quotient.</p>"));
    // Read back through a document as the popup would show it. The paragraphs turn into line
    // breaks, and simplified() makes them blanks, so sentences running over several paragraphs can
    // be checked whole.
    QTextDocument plain;
    plain.setHtml(text.html);
    QVERIFY(plain.toPlainText().simplified().contains(
        "We find that 5 goes into 12 no more than 2 times (5 x 3 = 15 is greater than 12, "
        "however 5 x 2 = 10 is less than or equal to 12), so we place a 2 above the 125 as the "
        "first digit in our quotient."));

    // The second digit is the next one; a difference reads its three groups.
    auto secondDigit = std::next(steps.begin(), 7);
    secondDigit->lastCells = Cells("5|25");
    // The choice of how many digits to take is explained for the first digit alone, so this text
    // starts directly with the trial.
    text.SetStepText(steps, secondDigit);
    QVERIFY(text.html.startsWith("<center><p>We find that " + Red("5") + " goes into " + Red("25") +
                                 " no more than 5 times</p><p>(" + Times("5", "6", "30") +
                                 " is greater than " + Red("25")));
    QVERIFY(text.html.endsWith("as the next digit in our quotient.</p></center>"));
    auto difference = std::next(steps.begin(), 5);
    // Three groups in the order product, partial dividend, difference, which the sentence turns
    // round: 12 minus 10 gives 2.
    difference->lastCells = Cells("10|12|2");
    text.SetStepText(steps, difference);
    QCOMPARE(text.html, Centre("<p>We subtract " + Red("12") + " minus " + Red("10") +
                               " and</p><p>write the result, " + Red("2") +
                               " in the diagram.</p><p>Observe that no minus sign is drawn "
                               "in</p><p>the diagram for this subtraction.</p>"));
    // No lastCells are set for this step: the text finds the 5, the 2 and the 25 from the steps
    // themselves.
    text.SetStepText(steps, std::next(steps.begin(), 6));
    QCOMPARE(text.html,
             Centre("<p>We need to go on performing the division.</p><p>We place the next unused "
                    "digit of the dividend,</p><p>which in our example, is the number " +
                    Red("5") +
                    ",</p><p>next to the result of the last subtraction,</p><p>which "
                    "in our example, is the number " +
                    Red("2") +
                    ".</p><p>Now we are ready to go on with the division "
                    "process,</p><p>that consists of dividing the number " +
                    Red("25") + "</p><p>by the divisor " + Red("5") + ".</p>"));
    text.SetStepText(steps, std::prev(steps.end()));
    QCOMPARE(text.html, Centre("<p>We finally write the result</p><p>of the given division.</p>"));
    // The rule under a product has no text of its own.
    text.html = QStringLiteral("kept");
    // The html was set to "kept" just before, so the comparison proves that a rule leaves the text
    // alone and does not clear it.
    text.SetStepText(steps, std::next(steps.begin(), 4));
    QCOMPARE(text.html, QStringLiteral("kept"));

    // 84 / 4: one digit chosen, the product 4 x 2 = 8.
    BasicOpsSteps eighty = Divide("84", "4", 0);
    std::next(eighty.begin())->lastCells = Cells("4|8");
    text.SetStepText(eighty, std::next(eighty.begin()));
    // The count is put in without regard to singular and plural, so "1 digits" is the wording to
    // expect.
    QVERIFY(text.html.contains(
        "In our example, we must choose 1 digits,</p><p>giving us the number " + Red("8")));
    auto eightyProduct = std::next(eighty.begin(), 2);
    // For a product the groups are the quotient digit, the divisor and the partial dividend: 2, 4
    // and 8.
    eightyProduct->lastCells = Cells("2|4|8");
    text.SetStepText(eighty, eightyProduct);
    QCOMPARE(text.html, Centre("<p>We have already discovered that " + Red("4") +
                               "</p><p>goes into " + Red("8") + " no more than " + Red("2") +
                               " times.</p><p>We now calculate that " + Times("4", "2", "8") +
                               ",</p><p>so we place " + Red("8") + " underneath " + Red("8") +
                               ". Now we</p><p>must find the difference between " + Red("8") +
                               " and " + Red("8") + ".</p>"));

    // 3 / 4: the dividend is smaller; then the point before the zeros.
    BasicOpsSteps three = Divide("3", "4", 2);
    std::next(three.begin())->lastCells = Cells("4|3");
    text.SetStepText(three, std::next(three.begin()));
    // When the whole dividend is smaller than the divisor, the text cannot speak of a minimum
    // number of digits and takes the entire dividend. The start and the end are checked as two
    // separate halves.
    QVERIFY(text.html.startsWith(
        Centre("<p>We want to choose the minimum number of digits</p><p>from the dividend (" +
               Red("3") + ")</p><p>such that the divisor (" + Red("4") +
               ") is smaller</p><p>than the number formed by these digits.</p><p>Here, however, "
               "the dividend is the smaller number,</p><p>so we choose the entire dividend (" +
               Red("3") + ").</p>")));
    QVERIFY(text.html.endsWith(Centre("<p>Since " + Red("4") + " is larger than " + Red("3") +
                                      ",</p><p>we place a " + Red("0") + " above the " + Red("3") +
                                      "</p><p>as the next digit in our quotient.</p><p>This zero "
                                      "means that " +
                                      Red("4") + " does not go into " + Red("3") + ".</p>")));
    // Before it come the operands, the 0, its product, the rule and the difference 3, so the point
    // is at position 5.
    auto threePoint = std::next(three.begin(), 5);
    QCOMPARE(threePoint->extra3, int(DigitCell::Point));
    text.SetStepText(three, threePoint);
    // The 2 is the precision the division was solved with, found from the steps alone.
    QVERIFY(text.html.contains("<p>correct to 2 decimal places.</p>"));
    // The zero appended to the remainder 3.
    text.SetStepText(three, std::next(threePoint));
    QCOMPARE(text.html, Centre("<p>Since we have used all the digits of the divisor,</p><p>we add "
                               "a 0 next to the last remainder, " +
                               Red("3") + ".</p><p>We are ready to divide this new number, " +
                               Red("30") + ",</p><p>by the divisor, " + Red("4") + ".</p>"));

    // 12.5 / 4: the point comes before the 5 brought down after the difference 0.
    BasicOpsSteps twelve = Divide("12.5", "4", 2);
    // One position later than for 3 / 4, because the product 12 takes two records.
    auto twelvePoint = std::next(twelve.begin(), 6);
    QCOMPARE(twelvePoint->extra3, int(DigitCell::Point));
    text.SetStepText(twelve, twelvePoint);
    QVERIFY(text.html.contains("that we need to use, " + Red("5") +
                               ", is the first digit after the decimal point."));
    text.SetStepText(twelve, std::next(twelvePoint));
    QVERIFY(text.html.contains("is the number " + Red("0") + ".</p>"));
    // The zero left by 12 - 12 stays in front of the digit brought down, so the text says 05 and
    // not 5.
    QVERIFY(text.html.contains("dividing the number " + Red("05") + "</p>"));

    // 408 / 4: a zero in the middle of the quotient.
    BasicOpsSteps four = Divide("408", "4", 0);
    // The search starts behind the first quotient digit at position 1; starting at the beginning
    // would find that one instead of the zero.
    auto zero = std::find_if(std::next(four.begin(), 2), four.end(), [](const BasicOpsStep &step) {
        return step.kind == BasicOpsKind::QuotientDigit;
    });
    zero->lastCells = Cells("4|0");
    text.SetStepText(four, zero);
    QCOMPARE(text.html, Centre("<p>Since " + Red("4") + " is larger than " + Red("0") +
                               ",</p><p>we place a " + Red("0") + " above the " + Red("408") +
                               "</p><p>as the next digit in our quotient.</p><p>This zero means "
                               "that " +
                               Red("4") + " does not go into " + Red("0") + ".</p>"));

    // A quotient digit 9: the trial multiplies by 10.
    BasicOpsSteps nine = Divide("9", "1", 0);
    std::next(nine.begin())->lastCells = Cells("1|9");
    text.SetStepText(nine, std::next(nine.begin()));
    // A digit above 9 exists for this trial only: 1 x 10 = 10 is shown as greater than 9.
    QVERIFY(text.html.contains(Times("1", "10", "10")));
}

void TestDivideNumbers::openingTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QStringList>("parts");
    // The introduction shared by the three rows whose divisor has a point; a whole divisor gets a
    // shorter text without it.
    const QString begin = Centre(
        "<p>As we begin to divide the given numbers, we first make certain</p><p>that the divisor "
        "is an integer. If we multiply the</p><p>divisor by some number in order to convert it to "
        "an integer,</p><p>then we must also multiply the dividend by that same number.</p>");
    // The popup gives the factor as a power of ten with the exponent raised, while the printed
    // text writes 10 or 100 out.
    const QString power1 = Red("10<sup>1</sup>");
    const QString power2 = Red("10<sup>2</sup>");
    // The operands appear trimmed, 2.5 for "2.50" and 7 for "007", and no factor is mentioned
    // because the divisor is whole.
    QTest::newRow("whole divisor, as read")
        << "2.50" << "007"
        << QStringList{Centre("<p>In order to divide the given numbers we write both of "
                              "them,</p><p>" +
                              Red("2.5") + " (dividend)</p><p>and " + Red("7") +
                              " (divisor),</p><p>side by side, as shown in the diagram.</p><p>The "
                              "resulting quotient will be written above the dividend.</p>")};
    // With no point in the dividend the shift is told purely as zeros added: 12 becomes 120.
    QTest::newRow("12 / 0.3: zeros added")
        << "12" << "0.3"
        << QStringList{begin,
                       Centre("<p>In this example, if we multiply by " + power1 +
                              " we obtain:</p><p>" + Times("0.3", "10<sup>1</sup>", "3") +
                              " for the divisor and</p><p>" +
                              Times("12", "10<sup>1</sup>", "120") + " for the dividend.</p>"),
                       Centre("<p>Notice that multiplying the dividend by " + power1 +
                              "</p><p>is equivalent to adding 1 zeros at the end of " + Red("12") +
                              ",</p><p>which leads us to " + Red("120") + ".</p>"),
                       Centre("<p>That is why the diagram shows " + Red("120") + " and " +
                              Red("3") + "</p><p>instead of showing the given numbers " + Red("12") +
                              " and " + Red("0.3") + ".</p>"),
                       Centre("<p><br></p><p>Finally, we divide " + Red("120") + " divided by " +
                              Red("3") + ",</p><p>and write the final result above " + Red("120") +
                              ".</p>")};
    // The shift is told in two stages, 7.5 to 75 by moving the point and 75 to 750 by adding a
    // zero, so the number in between has to appear.
    QTest::newRow("7.5 / 0.25: point moved and a zero added")
        << "7.5" << "0.25"
        << QStringList{begin,
                       Centre("<p>In this example, if we multiply by " + power2 +
                              " we obtain:</p><p>" + Times("0.25", "10<sup>2</sup>", "25") +
                              " for the divisor and</p><p>" +
                              Times("7.5", "10<sup>2</sup>", "750") + " for the dividend.</p>"),
                       Centre("<p>Notice that multiplying the dividend by " + power2 +
                              "</p><p>is equivalent to moving the decimal point</p><p>1 places to "
                              "the right in " +
                              Red("7.5") + "</p><p>and then adding 1 zeros at the end of " +
                              Red("75") + ",</p><p>which leads us to " + Red("750") + ".</p>"),
                       Centre("<p>That is why the diagram shows " + Red("750") + " and " +
                              Red("25") + "</p><p>instead of showing the given numbers " +
                              Red("7.5") + " and " + Red("0.25") + ".</p>"),
                       Centre("<p><br></p><p>Finally, we divide " + Red("750") + " divided by " +
                              Red("25") + ",</p><p>and write the final result above " + Red("750") +
                              ".</p>")};
    // The dividend keeps a point, 12.5, and no zero is added. Its closing paragraph begins "We
    // divide", where the other two begin "Finally, we divide".
    QTest::newRow("1.25 / 0.5: point moved")
        << "1.25" << "0.5"
        << QStringList{begin,
                       Centre("<p>In this example, if we multiply by " + power1 +
                              " we obtain:</p><p>" + Times("0.5", "10<sup>1</sup>", "5") +
                              " for the divisor and</p><p>" +
                              Times("1.25", "10<sup>1</sup>", "12.5") + " for the dividend.</p>"),
                       Centre("<p>Notice that multiplying the dividend by " + power1 +
                              "</p><p>is equivalent to moving the decimal point</p><p>1 places to "
                              "the right in " +
                              Red("1.25") + "</p><p>which changes it to " + Red("12.5") + ".</p>"),
                       Centre("<p>That is why the diagram shows " + Red("12.5") + " and " +
                              Red("5") + "</p><p>instead of showing the given numbers " +
                              Red("1.25") + " and " + Red("0.5") + ".</p>"),
                       Centre("<p><br></p><p>We divide " + Red("12.5") + " divided by " + Red("5") +
                              ",</p><p>and write the final result above " + Red("12.5") +
                              ".</p>")};
    // clang-format on
}

void TestDivideNumbers::openingTexts()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QStringList, parts);
    const BasicOpsSteps steps = Divide(dividend, divisor, 2);
    WizardBasicOpsDivideNumbersExplanation text;
    text.SetStepText(steps, steps.begin());
    // The text is all parts joined without a separator, so a missing, extra or reordered paragraph
    // fails the row.
    QCOMPARE(text.html, parts.join(QString()));
    // 1.5 / 0.25: the point moves one place and one zero follows.
    const BasicOpsSteps other = Divide("1.5", "0.25", 2);
    text.SetStepText(other, other.begin());
    QVERIFY(text.html.contains("1 places to the right in " + Red("1.5") +
                               "</p><p>and then adding 1 zeros at the end of " + Red("15") +
                               ",</p><p>which leads us to " + Red("150")));
}

void TestDivideNumbers::printedTexts()
{
    const BasicOpsSteps steps = Divide("7.5", "0.25", 2);
    WizardBasicOpsExplanation opening;
    // The third argument selects the text, 1 for the opening and 2 for the result, the same
    // numbers as the kinds of those steps. 'D' is the letter of the division.
    BuildPrintedExplanation('D', steps, 1, &opening);
    // Differs from the popup for the same operands: the factor reads 100, and the shift is told as
    // two places to the right without a word about the added zero.
    QCOMPARE(opening.html,
             Centre("<p>In order to divide the given numbers, we first make certain</p><p>that the "
                    "divisor is an integer. If we multiply the</p><p>divisor by some number in "
                    "order to convert it to an integer,</p><p>then we must also multiply the "
                    "dividend by that same number.</p><p>In our example, if we multiply by " +
                    Red("100") + " we obtain:</p><p>" + Times("0.25", "100", "25") +
                    " for the divisor and</p><p>" + Times("7.5", "100", "750") +
                    " for the dividend.</p>") +
                 Centre("<p>Notice that multiplying the dividend by " + Red("100") +
                        "</p><p>is equivalent to moving the decimal point</p><p>2 places to the "
                        "right in " +
                        Red("7.5") + "</p><p>which changes it to " + Red("750") + ".</p>") +
                 Centre("<p>That is why the diagram shows " + Red("750") + " and " + Red("25") +
                        "</p><p>instead of showing the given numbers " + Red("7.5") + " and " +
                        Red("0.25") + ".</p>") +
                 Centre("<p>Finally, we divide " + Red("750") + " divided by " + Red("25") +
                        ",</p><p>and write the final result above " + Red("750") + ".</p>"));
    WizardBasicOpsExplanation closing;
    BuildPrintedExplanation('D', steps, 2, &closing);
    QCOMPARE(closing.html,
             Centre("<p>We finally write the result</p><p>of the given division.</p>"));
    // A whole divisor prints the opening as the popup shows it.
    const BasicOpsSteps whole = Divide("84", "4", 0);
    WizardBasicOpsExplanation plain;
    BuildPrintedExplanation('D', whole, 1, &plain);
    WizardBasicOpsDivideNumbersExplanation popup;
    popup.SetStepText(whole, whole.begin());
    // Compared with the popup's text and not with a copy of the wording, so the two must agree
    // whatever the wording is.
    QCOMPARE(plain.html, popup.html);
}

// --- The wizard --------------------------------------------------------------------------

void TestDivideNumbers::opensFromTheChooser()
{
    WizardFactory *factory = findWizardFactory(kTitle);
    QVERIFY(factory);
    QCOMPARE(factory->getOriginalTopic(), kTitle);
    // The topic number is 0 here, so the title is what tells this wizard apart, as the search by
    // title above does.
    QCOMPARE(int(factory->topic()), 0);
    // Set once a factory with this title turns up inside the chapter on basic operations; the same
    // title in another chapter would not count.
    bool listed = false;
    for (const WizardChapter &chapter : wizardChapters())
        for (const auto &each : chapter.factories)
            listed = listed || (chapter.title == QStringLiteral("Basic Operations with Numbers") &&
                                each->getOriginalTopic() == kTitle);
    QVERIFY(listed);

    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    QCOMPARE(sheet.wizard->SubTitle(), QStringLiteral("Enter the dividend and the divisor"));
    // This letter is what BuildPrintedExplanation is given to choose the texts of a division.
    QCOMPARE(sheet.wizard->OperationLetter(), 'D');
    QCOMPARE(sheet.wizard->precisionBox->currentText(), QStringLiteral("2"));
    // Eleven entries, 0 to 10, which is why ChoosePrecision can use the number of places as the
    // index.
    QCOMPARE(sheet.wizard->precisionBox->count(), 11);
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->precisionBox), QPoint(300, 125));
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->firstOperand).y() +
                 sheet.wizard->firstOperand->height(),
             200);
    QCOMPARE(sheet.page->focusWidget(), sheet.wizard->firstOperand);
    // Nothing has been typed yet, so there is nothing to solve; the buttons come alive with the
    // operands.
    QVERIFY(!sheet.Actions().solveStep->isEnabled());
    sheet.Type("10", "3");
    QVERIFY(sheet.Actions().solveAll->isEnabled());
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("10 ÷ 3 = 3.33 + 0.01 ÷ 3"));
    QVERIFY(recorder->texts().isEmpty());

    // The start-up command "wzd" opens the same wizard by its title.
    DivideSheet command(TestSupport::StartedWindow());
    command.window->OpenWorkspaceTabs(findWizardFactory(QStringLiteral("Divide numbers")));
    // Wrapped again around the same window, because the pointers to page and wizard were taken
    // before the wizard was opened.
    command = DivideSheet(std::move(command.window));
    QVERIFY(command.Ready());
}

void TestDivideNumbers::resultLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("equation");
    QTest::newRow("10 / 3") << "10" << "3" << 2 << "10 ÷ 3 = 3.33 + 0.01 ÷ 3";
    // At precision 0 a remainder of 0 is left out of the line altogether.
    QTest::newRow("12 / 3 whole") << "12" << "3" << 0 << "12 ÷ 3 = 4";
    // With decimal places a zero remainder is still written, in its full scale, as 0.00 ÷ 3.
    QTest::newRow("12 / 3 zero with places") << "12" << "3" << 2 << "12 ÷ 3 = 4.00 + 0.00 ÷ 3";
    QTest::newRow("456 / 78") << "456" << "78" << 1 << "456 ÷ 78 = 5.8 + 3.6 ÷ 78";
    QTest::newRow("1 / 4") << "1" << "4" << 2 << "1 ÷ 4 = 0.25 + 0.00 ÷ 4";
    QTest::newRow("0 / 5") << "0" << "5" << 2 << "0 ÷ 5 = 0.00 + 0.00 ÷ 5";
    // Precision 0 again, but the divisor's decimal place makes the remainder 0.0, and that is
    // written out, unlike the plain 0 above.
    QTest::newRow("6 / 0.2") << "6" << "0.2" << 0 << "6 ÷ 0.2 = 30 + 0.0 ÷ 0.2";
    QTest::newRow("0.07 / 0.5") << "0.07" << "0.5" << 1 << "0.07 ÷ 0.5 = 0.1 + 0.02 ÷ 0.5";
    // clang-format on
}

void TestDivideNumbers::resultLines()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, precision);
    QFETCH(QString, equation);
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    // Chosen before typing, while there is no table, so no question comes up and the check for an
    // empty recorder holds.
    sheet.ChoosePrecision(precision);
    sheet.Type(dividend, divisor);
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), equation);
    QVERIFY(recorder->texts().isEmpty());
    Tree_Object *line = sheet.page->data->FirstLine();
    QCOMPARE(line->originX, 100);
    // The new result line also becomes the current line of the page.
    QCOMPARE(sheet.page->data->CurrentLine(), line);
}

void TestDivideNumbers::badOperandsDivideNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("message");
    for (const char *zero : {"0", "0.0", "00", "000.000"})
        QTest::newRow(zero) << "12" << zero << "Cannot divide by zero.";
    QTest::newRow("negative") << "-12" << "3" << "Negative numbers are not allowed.";
    QTest::newRow("negative divisor") << "12" << "-3" << "Negative numbers are not allowed.";
    QTest::newRow("malformed") << "12." << "3" << "Please, enter valid numbers.";
    // An empty box has its own message, different from the one for a malformed number.
    QTest::newRow("empty") << "12" << "" << "Please, enter two numbers.";
    // clang-format on
}

void TestDivideNumbers::badOperandsDivideNothing()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, message);
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    // Seeded and not typed, because the boxes would not take some of these texts from the
    // keyboard.
    sheet.Seed(dividend, divisor);
    sheet.SolveStep();
    QCOMPARE(recorder->texts(), QStringList{message});
    QVERIFY(sheet.wizard->steps.empty());
    // Neither a table nor a result line may be left behind by a refused division.
    QVERIFY(!sheet.wizard->ShowsTable());
    QVERIFY(!sheet.page->data->FirstLine());
    // Further presses add nothing.
    recorder->clear();
    sheet.SolveAll();
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.page->data->FirstLine());
    sheet.Explain();
    // Explaining has no step to start from, so the popup must stay closed.
    QVERIFY(!sheet.wizard->ExplanationShown());
}

void TestDivideNumbers::divisorRetypedAfterZeroDivides()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(0);
    sheet.Type("12", "0");
    sheet.SolveStep();
    QCOMPARE(recorder->texts(), QStringList{"Cannot divide by zero."});
    recorder->clear();
    // The pupil mends the divisor where it stands and goes on.
    QTest::mouseClick(sheet.wizard->secondOperand, Qt::LeftButton);
    // After the refusal a click into the box is enough to make the operands editable again, and
    // the focus goes to the box clicked.
    QVERIFY(sheet.wizard->inputsEditable);
    QCOMPARE(sheet.page->focusWidget(), sheet.wizard->secondOperand);
    // The click may leave the cursor anywhere in the text, so End comes first and Backspace then
    // surely removes the 0.
    QTest::keyClick(sheet.wizard->secondOperand, Qt::Key_End);
    QTest::keyClick(sheet.wizard->secondOperand, Qt::Key_Backspace);
    QTest::keyClicks(sheet.wizard->secondOperand, "3");
    QCOMPARE(sheet.wizard->secondOperand->text(), QStringLiteral("3"));
    sheet.SolveAll();
    // The texts are shown on failure, since a second refusal would otherwise be visible just as a
    // missing result.
    QVERIFY2(recorder->texts().isEmpty(), qPrintable(recorder->texts().join('|')));
    QCOMPARE(sheet.Result(), QStringLiteral("12 \u00F7 3 = 4"));
}

void TestDivideNumbers::solveStepShowsOneStepAtATime()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(0);
    sheet.Type("125", "5");
    // What each press adds, as row:column:digit.
    const QStringList presses = {
        "1:0:5 1:2:1 1:3:2 1:4:5",
        "0:2:2",
        "2:2:1 2:3:0",
        "3:3:2",
        "3:4:5",
        "0:3:5",
        "4:3:2 4:4:5",
        "5:4:0",
    };
    // A snapshot of the whole table as texts. It must cope with a missing table, because it is
    // taken once before the first press.
    const auto all = [&sheet]() {
        QStringList cells;
        for (int row = 0; sheet.Table() && row < sheet.Table()->rows; ++row)
            for (int column = 0; column < sheet.Table()->columns; ++column)
                if (Tree_Object *cell = sheet.Cell(row, column))
                    cells << QStringLiteral("%1:%2:%3").arg(row).arg(column).arg(CellText(cell));
        return cells;
    };
    for (const QString &expected : presses) {
        const QStringList before = all();
        // One press may cover several records: all the operands, or a whole product with its rule.
        // The thirteen records of 125 / 5 thus need eight presses here and a ninth for the result.
        sheet.SolveStep();
        QStringList added;
        for (const QString &cell : all())
            if (!before.contains(cell))
                added << cell;
        QCOMPARE(added.join(QLatin1Char(' ')), expected);
        // The result line belongs to the last press and must not appear while digits are still
        // being written.
        QVERIFY(!sheet.page->data->FirstLine());
    }
    // The rules came along with the products although no press was spent on them.
    QCOMPARE(sheet.Table()->lineRows, (QList<int>{2, 4}));
    sheet.SolveStep();
    QCOMPARE(sheet.Result(), QStringLiteral("125 ÷ 5 = 25"));
    recorder->clear();
    sheet.SolveStep();
    QCOMPARE(recorder->texts(),
             QStringList{QStringLiteral("This problem has already been solved.")});
}

void TestDivideNumbers::morePlacesAfterTheResult()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type("10", "3");
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("10 ÷ 3 = 3.33 + 0.01 ÷ 3"));
    // Counts records and includes the one that writes the result, which matters for the comparison
    // further down.
    const int shown = sheet.wizard->AppliedSteps();

    // No: the box goes back, the solution stays.
    recorder->QueueAnswer(QMessageBox::No);
    // The answer has to be queued before this call, because the question is asked and answered
    // inside it.
    sheet.ChoosePrecision(4);
    QCOMPARE(recorder->texts().size(), 1);
    QVERIFY(recorder->texts().first().contains(
        "Would you like to change the number of decimal places of the result?"));
    // The box had already moved to 4, so refusing has to set it back as well as leave the
    // precision alone.
    QCOMPARE(sheet.wizard->precisionBox->currentText(), QStringLiteral("2"));
    QCOMPARE(sheet.wizard->precision, 2);
    QCOMPARE(sheet.Result(), QStringLiteral("10 ÷ 3 = 3.33 + 0.01 ÷ 3"));

    // Yes: divided again and shown up to the last difference shown before.
    recorder->clear();
    recorder->QueueAnswer(QMessageBox::Yes);
    sheet.ChoosePrecision(4);
    QCOMPARE(recorder->texts().size(), 1);
    QCOMPARE(sheet.wizard->precision, 4);
    QVERIFY(!sheet.page->data->FirstLine());
    // One less than before: the result's record is taken back, and the records up to the last
    // difference are the same for two places as for four.
    QCOMPARE(sheet.wizard->AppliedSteps(), shown - 1);
    // current points at the next record to be shown, so the one before it is the last in the
    // table.
    const BasicOpsStep &last = *std::prev(sheet.wizard->current);
    QCOMPARE(last.kind, int(BasicOpsKind::DifferenceDigit));
    QCOMPARE(sheet.Row(0), QStringLiteral("2:3 3:. 4:3 5:3"));
    // Further presses go on with two more places and a new result line.
    sheet.SolveStep();
    // This press appends a zero to the remainder, which leaves the quotient's row as it was; the
    // new digit comes with the next press.
    QCOMPARE(sheet.Row(0), QStringLiteral("2:3 3:. 4:3 5:3"));
    sheet.SolveStep();
    QCOMPARE(sheet.Row(0), QStringLiteral("2:3 3:. 4:3 5:3 6:3"));
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("10 ÷ 3 = 3.3333 + 0.0001 ÷ 3"));

    // Before any table the precision is just taken.
    DivideSheet fresh;
    QVERIFY(fresh.Ready());
    recorder->clear();
    fresh.ChoosePrecision(5);
    QVERIFY(recorder->texts().isEmpty());
    QCOMPARE(fresh.wizard->precision, 5);
    fresh.Type("1", "8");
    fresh.SolveAll();
    // The division comes out even after three places, yet the zeros up to the fifth are written in
    // the quotient and the remainder.
    QCOMPARE(fresh.Result(), QStringLiteral("1 ÷ 8 = 0.12500 + 0.00000 ÷ 8"));
}

void TestDivideNumbers::fewerPlacesOrAnUnfinishedDivisionClear()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(4);
    sheet.Type("10", "3");
    sheet.SolveAll();
    // 4 → 2 after the result: 268; No keeps everything.
    recorder->QueueAnswer(QMessageBox::No);
    sheet.ChoosePrecision(2);
    QCOMPARE(recorder->texts().size(), 1);
    // A smaller number of places asks a different question from a larger one, because the digits
    // shown can no longer be kept.
    QVERIFY(recorder->texts().first().contains("You will lose the old problem."));
    QCOMPARE(sheet.wizard->precisionBox->currentText(), QStringLiteral("4"));
    QCOMPARE(sheet.Result(), QStringLiteral("10 ÷ 3 = 3.3333 + 0.0001 ÷ 3"));
    // Yes clears the solution; the operands stay.
    recorder->clear();
    recorder->QueueAnswer(QMessageBox::Yes);
    sheet.ChoosePrecision(2);
    QCOMPARE(recorder->texts().size(), 1);
    QCOMPARE(sheet.wizard->precision, 2);
    // The steps go along with the table and the line, so the next press starts a division at the
    // new precision.
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.wizard->ShowsTable());
    QVERIFY(!sheet.page->data->FirstLine());
    // Clearing keeps the operands in their boxes, which lets SolveAll run again without typing.
    QCOMPARE(sheet.wizard->firstOperand->text(), QStringLiteral("10"));
    sheet.SolveAll();
    QCOMPARE(sheet.Result(), QStringLiteral("10 ÷ 3 = 3.33 + 0.01 ÷ 3"));

    // During the division any change asks 268.
    DivideSheet half;
    QVERIFY(half.Ready());
    half.Type("10", "3");
    half.SolveStep();
    half.SolveStep();
    recorder->clear();
    recorder->QueueAnswer(QMessageBox::No);
    // Three places are more than two, but without a finished result this is not offered as a
    // continuation.
    half.ChoosePrecision(3);
    QCOMPARE(recorder->texts().size(), 1);
    QCOMPARE(half.wizard->precisionBox->currentText(), QStringLiteral("2"));
    // The operands and the first quotient digit, still in place after the refusal.
    QCOMPARE(half.wizard->AppliedSteps(), 2);
    recorder->QueueAnswer(QMessageBox::Yes);
    half.ChoosePrecision(3);
    QVERIFY(!half.wizard->ShowsTable());
    half.SolveAll();
    // Solved from the start at three places with the operands kept from before.
    QCOMPARE(half.Result(), QStringLiteral("10 ÷ 3 = 3.333 + 0.001 ÷ 3"));
}

// --- Selecting and explaining steps ----------------------------------------------------------

void TestDivideNumbers::clicksSelectTheirSteps()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(0);
    sheet.Type("125", "5");
    sheet.SolveAll();
    // With the popup open, the clicks below move the explanation from step to step instead of just
    // selecting.
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    // The quotient's 2: the divisor and 12; its 5: the divisor and row 3.
    sheet.ClickCell(0, 2);
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::QuotientDigit));
    // The first quotient digit uses the divisor and the first two digits of the dividend, 12, as
    // they stand in row 1.
    QCOMPARE(sheet.Further(), QStringLiteral("1:0 1:2 1:3"));
    // Written shows the separator between the divisor and the partial dividend as a point; this is
    // 5 and 12, not a decimal number.
    QCOMPARE(Written(sheet.Marked()->lastCells), QStringLiteral("5.12"));
    QVERIFY(sheet.PopupText().contains("giving us the number 12."));
    sheet.ClickCell(0, 3);
    QCOMPARE(sheet.Further(), QStringLiteral("1:0 3:3 3:4"));
    QVERIFY(sheet.PopupText().contains("5 goes into 25 no more than 5 times"));
    // Any digit of a product selects the whole product.
    sheet.ClickCell(4, 4);
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::PartialProductDigit));
    // The click hit the 5 of 25, but both digits are marked, since a product is explained as a
    // whole.
    QCOMPARE(sheet.wizard->marks->marked.size(), 2);
    // The factors: the quotient digit first, then the divisor.
    QCOMPARE(sheet.Further(), QStringLiteral("0:3 1:0"));
    QVERIFY(sheet.PopupText().contains("We now calculate that 5 x 5 = 25"));
    // A difference digit: the whole difference, the product and the partial dividend.
    sheet.ClickCell(3, 3);
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::DifferenceDigit));
    // The product 10 and the partial dividend 12, kept apart by a separator so that the text can
    // tell the two numbers from each other.
    QCOMPARE(sheet.Further(), QStringLiteral("2:2 2:3 | 1:2 1:3"));
    QVERIFY(sheet.PopupText().contains("We subtract 12 minus 10 and"));
    // The digit brought down.
    sheet.ClickCell(3, 4);
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::BringDownDigit));
    // The 5 in the dividend, where the digit comes from, and the difference 2 it is placed beside.
    QCOMPARE(sheet.Further(), QStringLiteral("1:4 3:3"));
    // An empty place keeps the explained step.
    sheet.Click(QPoint(900, 800));
    QVERIFY(sheet.wizard->ExplanationShown());
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::BringDownDigit));
    // Anywhere in the operands' band: the opening, beside the boxes, all grey.
    sheet.Click(QPoint(sheet.Table()->left - 30, sheet.Cell(1, 0)->rect.center().y()));
    // The click lies left of the table and still selects the opening, so the height on the page
    // decides and not the cell.
    QCOMPARE(sheet.MarkedPosition(), 0);
    // The divisor's one digit and the three of the dividend.
    QCOMPARE(sheet.wizard->marks->marked.size(), 4);
    QCOMPARE(sheet.page->ChildPos(sheet.wizard->popup).y(), 150);
    QVERIFY(sheet.page->ChildPos(sheet.wizard->popup).x() >=
            2 * sheet.wizard->firstOperand->width() + 36 + 170);
    QVERIFY(sheet.Table()->explaining);
    // A marked row of 0 puts the whole table after the marked step, which greys it completely.
    QCOMPARE(sheet.Table()->markedRow, 0);
    QVERIFY(
        sheet.PopupText().contains("In order to divide the given numbers we write both of them"));

    // 1 / 4: the quotient's point marks the zero appended once it is shown.
    DivideSheet quarter;
    QVERIFY(quarter.Ready());
    quarter.Type("1", "4");
    // Five presses show the operands, the 0, its product, the difference 1 and the point, but not
    // the zero appended next.
    for (int press = 0; press < 5; ++press)
        quarter.SolveStep();
    QCOMPARE(quarter.Row(0), QStringLiteral("2:0 3:."));
    quarter.ClickCell(0, 3);
    QVERIFY(quarter.Marked());
    QCOMPARE(quarter.Marked()->extra3, int(DigitCell::Point));
    // The step the point refers to exists in the list but is not on the table yet, so there is no
    // cell to mark.
    QVERIFY(quarter.wizard->marks->operands.isEmpty());
    quarter.SolveStep();
    quarter.ClickCell(0, 3);
    // After the sixth press the appended zero stands in row 3, column 4, and the same click marks
    // it.
    QCOMPARE(quarter.Further(), QStringLiteral("3:4"));
}

void TestDivideNumbers::popupMovesThroughTheShownSteps()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(0);
    sheet.Type("125", "5");
    // The operands, the quotient's 2, the product 10 and the difference 2; the 5 has not come down
    // yet.
    for (int press = 0; press < 4; ++press)
        sheet.SolveStep();
    // Nothing selected: the last step shown.
    sheet.Explain();
    QVERIFY(sheet.wizard->ExplanationShown());
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::DifferenceDigit));
    for (QAction *action :
         {sheet.Actions().solveStep, sheet.Actions().solveAll, sheet.Actions().explain})
        QVERIFY(!action->isEnabled());
    // Next cannot go past what the table shows.
    QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
    // The records go on, but the popup stops at the last one the table shows.
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::DifferenceDigit));
    // Back through the product (one step), the quotient digit, the opening.
    QStringList kinds;
    // Four presses for three steps, so the last one tries to go back beyond the opening and must
    // stay there.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(sheet.wizard->popup->previousButton, Qt::LeftButton);
        kinds << QString::number(sheet.Marked()->kind);
    }
    // The product appears once although it consists of two records, because the popup moves over
    // it as one step.
    QCOMPARE(kinds, (QStringList{"22", "25", "1", "1"}));
    QVERIFY(!sheet.wizard->popup->previousButton->isEnabled());
    // While the opening is explained every cell is grey.
    QCOMPARE(sheet.Table()->markedRow, 0);
    QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::QuotientDigit));
    // The right arrow key on the page does the same as the popup's Next button.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::PartialProductDigit));
    // Moving to a product by key marks both its digits, just as a click does.
    QCOMPARE(sheet.wizard->marks->marked.size(), 2);
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.wizard->ExplanationShown());
    QVERIFY(!sheet.Table()->explaining);
    // Closing the popup gives back the actions that were switched off while it was open.
    QVERIFY(sheet.Actions().solveStep->isEnabled());

    // After the result the explanation is the result's, beside its line.
    sheet.SolveAll();
    sheet.Explain();
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::WriteResult));
    // The result stands below the table, so no cell is greyed while it is explained.
    QVERIFY(!sheet.Table()->explaining);
    QVERIFY(!sheet.wizard->popup->nextButton->isEnabled());
    QVERIFY(sheet.PopupText().contains("We finally write the result"));
    QTest::mouseClick(sheet.wizard->popup->previousButton, Qt::LeftButton);
    // Going back from the result returns to the last difference in the table, 25 - 25.
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::DifferenceDigit));
    QVERIFY(sheet.PopupText().contains("We subtract 25 minus 25 and"));
}

void TestDivideNumbers::stepMarks()
{
    // Entry 7 colours the arrows and entry 8 the marked cells; the pixels below are compared with
    // exactly these two.
    const QColor arrow = ColorTable().Entry(7);
    const QColor selection = ColorTable().Entry(8);
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.ChoosePrecision(0);
    sheet.Type("125", "5");
    sheet.SolveAll();

    // Without the popup a clicked product is boxed in black.
    sheet.ClickCell(2, 2);
    QVERIFY(!sheet.wizard->ExplanationShown());
    QImage picture = MarksPicture(sheet);
    const QRect product = sheet.Cell(2, 2)->rect.united(sheet.Cell(2, 3)->rect);
    // The picture holds the marks without the table's digits, so a box over the product must fill
    // the rectangle around both cells completely.
    QCOMPARE(CountColour(picture, product, Qt::black), product.width() * product.height());
    QVERIFY(sheet.Cell(2, 3)->selecting);

    // The opening: the box over both operand boxes, an arrow from them.
    sheet.Click(QPoint(sheet.Table()->left + 5, sheet.Cell(1, 0)->rect.center().y()));
    sheet.Explain();
    QCOMPARE(sheet.MarkedPosition(), 0);
    picture = MarksPicture(sheet);
    const int boxes = sheet.wizard->firstOperand->width() + sheet.wizard->secondOperand->width();
    // The band covers both operand boxes and the space between them; its width follows from the
    // boxes and is not a fixed number.
    const QRect band(QPoint(97, 167), QPoint(boxes + 132, 206));
    QCOMPARE(CountColour(picture, band, selection), band.width() * band.height());
    // One pixel left of the band has to be white, which pins down where the box begins.
    QCOMPARE(picture.pixelColor(96, 170), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(boxes + 140, sheet.wizard->firstOperand->height() + 160), arrow);
    // Keeps a picture of the page under this name, for looking at the popup with one's own eyes.
    TestSupport::KeepPicture(sheet.page, QStringLiteral("divide-opening-popup"));

    // The first quotient digit: the arrow from the divisor, no elbow.
    sheet.ClickCell(0, 2);
    picture = MarksPicture(sheet);
    Tree_Object *divisor = sheet.Cell(1, 0);
    // The middle of the divisor's cell, where an elbow would leave it and run downwards.
    const int divisorMiddle = (divisor->rect.left() + divisor->rect.right()) / 2;
    const int row2 = sheet.Cell(2, 2)->rect.center().y();
    const int row3 = sheet.Cell(3, 3)->rect.center().y();
    QCOMPARE(picture.pixelColor(sheet.Cell(1, 4)->rect.center().x(), divisor->rect.center().y()),
             arrow);
    // The first partial dividend stands in the divisor's own row, so the arrow goes straight
    // across and nothing may run down through row 2.
    QVERIFY(picture.pixelColor(divisorMiddle, row2) != arrow);
    // The second: the elbow from the divisor down to row 3 and right.
    sheet.ClickCell(0, 3);
    picture = MarksPicture(sheet);
    // The second partial dividend is in row 3, and the way down to it passes row 2 below the
    // divisor.
    QCOMPARE(picture.pixelColor(divisorMiddle, row2), arrow);
    // Just left of the difference 2 the elbow must have turned to the right and reached the
    // partial dividend.
    QCOMPARE(picture.pixelColor(sheet.Cell(3, 3)->rect.left() - 3, row3), arrow);
    // The divisor and the partial dividend in the selection colour.
    QCOMPARE(picture.pixelColor(divisor->rect.center()), selection);
    QCOMPARE(picture.pixelColor(sheet.Cell(3, 4)->rect.center()), selection);
    TestSupport::KeepPicture(sheet.page, QStringLiteral("divide-quotient-popup"));

    // The result: the arrow ends at the right end of the result line.
    sheet.Click(sheet.page->data->FirstLine()->rect.center());
    QCOMPARE(sheet.Marked()->kind, int(BasicOpsKind::WriteResult));
    picture = MarksPicture(sheet);
    Tree_Object *line = sheet.page->data->FirstLine();
    QCOMPARE(
        picture.pixelColor(line->rect.right() + 30, (line->rect.top() + line->rect.bottom()) / 2),
        arrow);
    // The arrow points at the end of the line from the right and must not run over the text.
    QVERIFY(picture.pixelColor(line->rect.right() - 5,
                               (line->rect.top() + line->rect.bottom()) / 2) != arrow);

    // The page as it shows: the table over the marks, in its colours.
    QImage screen(sheet.page->viewport()->size(), QImage::Format_ARGB32);
    sheet.page->viewport()->render(&screen);
    QVERIFY(!screen.isNull());
}

// --- Saving and printing -------------------------------------------------------------------

void TestDivideNumbers::savedDivisionReopensAtItsPrecision()
{
    QDomDocument document;
    QStringList rows;
    {
        DivideSheet sheet;
        QVERIFY(sheet.Ready());
        sheet.ChoosePrecision(4);
        sheet.Type("10", "3");
        // Six presses stop in the middle of 10 / 3, after the first appended zero, so the saved
        // state is neither empty nor finished.
        for (int press = 0; press < 6; ++press)
            sheet.SolveStep();
        for (int row = 0; row < sheet.Table()->rows; ++row)
            rows << sheet.Row(row);
        // Taken while the window still exists. The block then destroys the sheet, so what is read
        // back can come only from the document.
        document = sheet.window->WorkspaceDocument(false);
    }
    const QDomElement element =
        document.documentElement().firstChildElement(QStringLiteral("wizard"));
    QCOMPARE(element.attribute(QStringLiteral("type")), kTitle);
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    // Saved as an attribute beside the operands; the last part of this test takes it away to see
    // what happens without it.
    QCOMPARE(values.attribute(QStringLiteral("precision")), QStringLiteral("4"));
    QCOMPARE(values.attribute(QStringLiteral("op1")), QStringLiteral("10"));

    auto window = TestSupport::StartedWindow();
    QVERIFY(window->LoadWorkspace(document.documentElement(), QStringLiteral("division.qvw")));
    // The sheet takes over the loaded window, and its constructor finds the wizard that the
    // loading created.
    DivideSheet reopened(std::move(window));
    QVERIFY(reopened.Ready());
    QCOMPARE(reopened.wizard->precision, 4);
    QCOMPARE(reopened.wizard->precisionBox->currentText(), QStringLiteral("4"));
    QStringList again;
    for (int row = 0; row < reopened.Table()->rows; ++row)
        again << reopened.Row(row);
    // Row by row the same cells as before saving, so the table is rebuilt to the same step and not
    // from the start or to the end.
    QCOMPARE(again, rows);
    QVERIFY(recorder->texts().isEmpty());
    QImage screen(reopened.page->viewport()->size(), QImage::Format_ARGB32);
    reopened.page->viewport()->render(&screen);
    // Goes on from the reopened state; four places in the result show that the steps not yet shown
    // were also worked out at the saved precision.
    reopened.SolveAll();
    QCOMPARE(reopened.Result(), QStringLiteral("10 ÷ 3 = 3.3333 + 0.0001 ÷ 3"));

    // A worksheet without the attribute divides at two places.
    QDomDocument old = document.cloneNode(true).toDocument();
    // Works on a deep copy, because QDom objects share their content and removing the attribute
    // from a plain copy would change document too.
    old.documentElement()
        .firstChildElement(QStringLiteral("wizard"))
        .firstChildElement(QStringLiteral("values"))
        .removeAttribute(QStringLiteral("precision"));
    auto oldWindow = TestSupport::StartedWindow();
    QVERIFY(oldWindow->LoadWorkspace(old.documentElement(), QStringLiteral("old.qvw")));
    DivideSheet older(std::move(oldWindow));
    QVERIFY(older.Ready());
    // Two places are the value a new wizard starts with, and a worksheet that says nothing about
    // precision gets the same.
    QCOMPARE(older.wizard->precision, 2);
    older.page->viewport()->render(&screen);
    older.SolveAll();
    QCOMPARE(older.Result(), QStringLiteral("10 ÷ 3 = 3.33 + 0.01 ÷ 3"));
}

void TestDivideNumbers::printingTheSolution()
{
    DivideSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Type("7.5", "0.25");
    sheet.SolveAll();
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("division.pdf")));
    PrintSetup setup(nullptr, nullptr);
    // The width the printed text is laid out to, independent of the paper size of the PDF printer.
    setup.pageWidth = 1000;
    PaintRecorder paper;
    {
        // Painted on a recorder first: it keeps each text with its position, which could not be
        // read from the PDF as exactly. The block ends the painter before the texts are examined.
        QPainter painter(&paper);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QStringList texts = paper.Texts();
    const QString joined = paper.Joined();
    for (const char *heading : {"STEP 1", "STEP 2", "STEP 3"})
        QVERIFY2(texts.contains(QLatin1String(heading)), heading);
    QVERIFY(texts.contains(QStringLiteral("Number of decimal places:")));
    QVERIFY(texts.contains(QStringLiteral("2")));
    // The precision follows its label, clear of it in the printer's font.
    const int label = texts.indexOf(QStringLiteral("Number of decimal places:"));
    // indexOf gives -1 for a missing label and value(0) would then be tested, but the label's
    // presence has already been verified above.
    QCOMPARE(texts.value(label + 1), QStringLiteral("2"));
    const QFontMetricsF metrics(QFont(QStringLiteral("Arial"), 12), &paper);
    // The label is measured with the recorder's own font metrics, including one blank at its end,
    // so the number must start at least that far to the right.
    QVERIFY(paper.drawn.at(label + 1).at.x() >=
            paper.drawn.at(label).at.x() +
                metrics.horizontalAdvance(QStringLiteral("Number of decimal places: ")));
    QVERIFY(texts.contains(QStringLiteral("7.5  /  0.25")));
    // The wording of the printed opening; the popup begins "As we begin to divide the given
    // numbers" for the same operands.
    QVERIFY(joined.contains(
        QStringLiteral("In order to divide the given numbers, we first make certain")));
    QVERIFY(joined.contains(QStringLiteral("Finally, we divide")));
    QVERIFY(joined.contains(QStringLiteral("We finally write the result")));
    {
        // The same solution on a real printer. The painter has to be gone before the file is read,
        // since ending it is what completes the PDF.
        QPainter painter(&printer);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QString pdf = TestSupport::PdfText(folder.filePath(QStringLiteral("division.pdf")));
    // The last step is looked for, so output that breaks off early is noticed; the whole text is
    // shown if it fails.
    QVERIFY2(pdf.contains(QStringLiteral("STEP 3")), qPrintable(pdf));
    QVERIFY(pdf.contains(QStringLiteral("of the given division.")));
}

// Brings the main() that runs the slots in the order of their declaration. The moc output is
// included after it because the test class lives in this .cpp.
QTEST_MAIN(TestDivideNumbers)
#include "tst_dividenumbers.moc"
