// Numbers as digit cells, the step lists of the column wizards, the alignment of two operands and
// the arrows that point at cells.
#include "wizard/CellArrows.h"
#include "wizard/basicops/BasicOpsStep.h"
#include "wizard/basicops/DigitList.h"
#include "wizard/basicops/WizardBasicOpsSolver.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// A list written as its cells: digits, "." for a point, "_" for a filler,
// separated by blanks; a two-digit cell keeps its two digits.
QString Cells(const DigitList &list)
{
    QStringList cells;
    for (const DigitCell &cell : list) {
        // Kind is tested before value, so a point or filler prints its sign whatever number it
        // holds; a digit cell prints its value in full, {Digit, 10} as "10".
        if (cell.kind == DigitCell::Point)
            cells << QStringLiteral(".");
        else if (cell.kind == DigitCell::Filler)
            cells << QStringLiteral("_");
        else
            cells << QString::number(cell.value);
    }
    return cells.join(QLatin1Char(' '));
}

// The reverse, for lists a test writes by hand.
DigitList Parse(const QString &cells)
{
    DigitList list;
    // SkipEmptyParts makes "" an empty list, which the "empty" rows need. Without it the split
    // would give one empty part, toInt() would read it as 0, and the list would hold a zero.
    for (const QString &cell : cells.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (cell == QLatin1String("."))
            list.push_back(DigitCell{DigitCell::Point, 0});
        else if (cell == QLatin1String("_"))
            list.push_back(DigitCell{DigitCell::Filler, 0});
        else
            list.push_back(DigitCell{DigitCell::Digit, cell.toInt()});
    }
    return list;
}

// count cells of one digit.
QString Repeated(const char *digit, int count)
{
    QStringList cells;
    // A count of 0 leaves the list empty, and join puts no blank at either end, so the text
    // matches what Cells returns cell for cell.
    for (int i = 0; i < count; ++i)
        cells << QLatin1String(digit);
    return cells.join(QLatin1Char(' '));
}

BasicOpsSteps StepsOfKinds(const QList<int> &kinds)
{
    BasicOpsSteps steps;
    for (const int kind : kinds) {
        BasicOpsStep step;
        step.kind = kind;
        step.cellRow = 1;
        // size() is read before push_back and so equals the step's own index: the kinds {1, 4, 4,
        // 2} stand at columns 0 to 3 of row 1.
        step.cellColumn = static_cast<int>(steps.size());
        steps.push_back(step);
    }
    return steps;
}

// The pixels of an image that the arrow colour covers, row by row.
QImage Arrow(const std::function<void(QPainter *)> &draw)
{
    QImage image(120, 60, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The white ground must be laid before draw runs, since the
    // tests also check which pixels stay free.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    draw(&painter);
    return image;
}

bool Black(const QImage &image, int x, int y)
{
    // The comparison is exact: a pixel in a blended shade does not count as black, so a negated
    // check means "not fully covered" rather than "untouched".
    return image.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

class TestDigitList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first to fill a table, then runs the slot of the same
    // name once for each row. The two names must stay in step.
    void textToDigits_data();
    void textToDigits();
    void digitsToText_data();
    void digitsToText();
    void trimming_data();
    void trimming();
    void numbersToDigits_data();
    void numbersToDigits();
    void cellComparison();
    void cellsBeforePoint_data();
    void cellsBeforePoint();
    void textWithPlaces_data();
    void textWithPlaces();
    void leadingZerosOfText_data();
    void leadingZerosOfText();
    void cellIteratorStaysInTheList();

    void alignOperands_data();
    void alignOperands();

    void stepLookups();
    void countParts_data();
    void countParts();

    void leftArrow();
    void rightArrowAndCornerBars();
};

void TestDigitList::textToDigits_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cells");
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("two zeros") << "00" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("comma is a point") << "1,5" << "1 . 5";
    QTest::newRow("trailing point goes") << "12." << "1 2";
    // With neither a digit before nor after the point there is still a number to show, so the list
    // ends as a single zero instead of empty.
    QTest::newRow("lone point") << "." << "0";
    // Both runs of zeros go, but the point stays because the 5 still follows it; in "3.000"
    // nothing is left behind the point and it goes too.
    QTest::newRow("leading and trailing zeros") << "007.500" << "7 . 5";
    QTest::newRow("point first") << ".5" << "0 . 5";
    QTest::newRow("whole fraction of zeros") << "3.000" << "3";
    // Fifty nines are far beyond a 64-bit integer, so this row holds only if the text is taken
    // over character by character.
    QTest::newRow("fifty digits") << QString(50, QLatin1Char('9')) << Repeated("9", 50);
    // clang-format on
}

void TestDigitList::textToDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, cells);
    DigitList list;
    TextToDigits(text, list);
    QCOMPARE(Cells(list), cells);
}

void TestDigitList::digitsToText_data()
{
    // clang-format off
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("text");
    // A value of zero shrinks to "0" although its cells have three places, while the zeros of 1.50
    // below are kept.
    QTest::newRow("zeros after the point") << "0 . 0 0 0" << "0";
    QTest::newRow("fillers only") << "_ _" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("kept zeros") << "1 . 5 0" << "1.50";
    QTest::newRow("filler in front") << "_ 8 . 6 5" << "8.65";
    // A cell of value 10 contributes two characters: 10, 0, 0 reads as 1000, not as 100.
    QTest::newRow("two-digit cell") << "10 0 0" << "1000";
    // clang-format on
}

void TestDigitList::digitsToText()
{
    QFETCH(QString, cells);
    QFETCH(QString, text);
    QString out;
    DigitsToText(Parse(cells), out);
    QCOMPARE(out, text);
}

void TestDigitList::trimming_data()
{
    // clang-format off
    QTest::addColumn<QString>("cells");
    // Both expectations belong to the same input: one for trimming in front, one for trimming
    // behind, each applied to its own list.
    QTest::addColumn<QString>("leading");
    QTest::addColumn<QString>("trailing");
    QTest::newRow("007.5") << "0 0 7 . 5" << "7 . 5" << "0 0 7 . 5";
    QTest::newRow("0.5") << "0 . 5" << "0 . 5" << "0 . 5";
    QTest::newRow("000") << "0 0 0" << "0" << "0 0 0";
    // Trimming in front also supplies the zero missing before a point; trimming behind leaves the
    // start of the list alone.
    QTest::newRow(".5") << ". 5" << "0 . 5" << ". 5";
    QTest::newRow("2.500") << "2 . 5 0 0" << "2 . 5 0 0" << "2 . 5";
    QTest::newRow("3.000") << "3 . 0 0 0" << "3 . 0 0 0" << "3";
    QTest::newRow("0.0") << "0 . 0" << "0 . 0" << "0";
    // Trailing zeros are dropped only after a point. Without one they carry place value, and 100
    // must not become 1.
    QTest::newRow("no point keeps zeros") << "1 0 0" << "1 0 0" << "1 0 0";
    // The two functions differ on an empty list: the leading one leaves a zero, the trailing one
    // leaves it empty.
    QTest::newRow("empty") << "" << "0" << "";
    // clang-format on
}

void TestDigitList::trimming()
{
    QFETCH(QString, cells);
    QFETCH(QString, leading);
    QFETCH(QString, trailing);
    DigitList front = Parse(cells);
    TrimLeadingZeros(front);
    QCOMPARE(Cells(front), leading);
    // Parsed afresh because the trimming works in place and front has already lost its zeros.
    DigitList back = Parse(cells);
    TrimTrailingZeros(back);
    QCOMPARE(Cells(back), trailing);
}

void TestDigitList::numbersToDigits_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("doubleCells");
    // Nine cells are kept, the point counted among them, and the rest is cut, not rounded:
    // 1234567.891 ends in .8 where rounding would give .9.
    QTest::newRow("nine cells") << 1234567.891 << "1 2 3 4 5 6 7 . 8";
    QTest::newRow("hundred keeps its zeros") << 100.0 << "1 0 0";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("half") << 0.5 << "0 . 5";
    QTest::newRow("two places") << 12.25 << "1 2 . 2 5";
    QTest::newRow("nine integer digits") << 123456789.0 << "1 2 3 4 5 6 7 8 9";
    // clang-format on
}

void TestDigitList::numbersToDigits()
{
    QFETCH(double, value);
    QFETCH(QString, doubleCells);
    DigitList list;
    DoubleToDigits(list, value);
    QCOMPARE(Cells(list), doubleCells);

    DigitList appended;
    AppendDoubleDigits(appended, 12.25);
    // The appending form leaves the padding in place: 12.25 gets seven decimal places, whereas
    // DoubleToDigits gives 1 2 . 2 5 for the same value.
    QCOMPARE(Cells(appended), QStringLiteral("1 2 . 2 5 0 0 0 0 0"));

    // Zero must still give one cell, and zeros inside or at the end of a number must survive: 40
    // and 1005.
    for (const auto &[n, cells] : {std::make_pair(0, "0"), std::make_pair(40, "4 0"),
                                   std::make_pair(7, "7"), std::make_pair(1005, "1 0 0 5")}) {
        DigitList digits;
        IntToDigits(n, digits);
        QCOMPARE(Cells(digits), QString::fromLatin1(cells));
    }
    QVERIFY(HasDecimalPoint(Parse("1 . 5")));
    QVERIFY(!HasDecimalPoint(Parse("1 5")));
}

void TestDigitList::cellComparison()
{
    // Two points are equal whatever value they hold; for other cells the kind must agree before
    // equal values count.
    QVERIFY(DigitCellEquals(DigitCell{DigitCell::Point, 7}, DigitCell{DigitCell::Point, 0}));
    QVERIFY(!DigitCellEquals(DigitCell{DigitCell::Digit, 5}, DigitCell{DigitCell::Filler, 5}));
    QVERIFY(!DigitCellEquals(DigitCell{DigitCell::Digit, 0}, DigitCell{DigitCell::Point, 0}));
    QVERIFY(DigitCellEquals(DigitCell{DigitCell::Digit, 5}, DigitCell{DigitCell::Digit, 5}));
}

void TestDigitList::cellsBeforePoint_data()
{
    // clang-format off
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    // The point is at index 2 and the offset is added to it: 10 + 2 = 12. A result of 0 stands for
    // "no point found", whatever the offset.
    QTest::newRow("point within") << "1 2 . 5" << 4 << 10 << 12;
    QTest::newRow("no point") << "1 2 5" << 3 << 10 << 0;
    // n limits the search to the first n cells. With n = 2 just the cells 1 and 2 are looked at,
    // so the point at index 2 is missed.
    QTest::newRow("point past n") << "1 2 . 5" << 2 << 10 << 0;
    QTest::newRow("n zero") << "1 . 5" << 0 << 10 << 0;
    // A negative n is not treated like n = 0: the offset itself comes back, 10, and not 0.
    QTest::newRow("n negative") << "1 . 5" << -1 << 10 << 10;
    QTest::newRow("n past the end") << "1 2" << 9 << 10 << 0;
    // clang-format on
}

void TestDigitList::cellsBeforePoint()
{
    QFETCH(QString, cells);
    QFETCH(int, n);
    QFETCH(int, offset);
    QFETCH(int, count);
    const DigitList list = Parse(cells);
    QCOMPARE(CellsBeforePoint(list.cbegin(), list.cend(), n, offset), count);
}

void TestDigitList::textWithPlaces_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("cells");
    // The point uses up one of the places, so 3 keeps ".34" and 1 keeps the bare point.
    QTest::newRow("three places keep two digits") << "12.3456" << 3 << "1 2 . 3 4";
    QTest::newRow("one place keeps the point") << "12.34" << 1 << "1 2 .";
    QTest::newRow("no point") << "1200" << 2 << "1 2 0 0";
    // More places than the text has add no zeros, and the zeros in front stay, unlike with
    // TextToDigits.
    QTest::newRow("no trimming") << "007.5" << 5 << "0 0 7 . 5";
    // clang-format on
}

void TestDigitList::textWithPlaces()
{
    QFETCH(QString, text);
    QFETCH(int, places);
    QFETCH(QString, cells);
    DigitList list;
    TextToDigitsWithPlaces(text, places, list);
    QCOMPARE(Cells(list), cells);
}

void TestDigitList::leadingZerosOfText_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("007") << "007" << "7";
    QTest::newRow("0.5") << "0.5" << "0.5";
    QTest::newRow("000") << "000" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("00.25") << "00.25" << "0.25";
    // clang-format on
}

void TestDigitList::leadingZerosOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    // Works on the fetched copy in place, so text holds the result afterwards. The last zero
    // before a point or at the end must remain: "00.25" gives "0.25".
    StripLeadingZerosText(text);
    QCOMPARE(text, stripped);
}

void TestDigitList::cellIteratorStaysInTheList()
{
    DigitList list = Parse("1 2 . 5");
    QCOMPARE(CellIteratorAt(0, list)->value, 1);
    // The point takes up a position of its own: in 1 2 . 5 the index 3 is the 5.
    QCOMPARE(CellIteratorAt(3, list)->value, 5);
    // Positions outside the list are clamped, past the end to end() and below zero to begin(), so
    // callers get an iterator of this list in either case.
    QVERIFY(CellIteratorAt(9, list) == list.end());
    QVERIFY(CellIteratorAt(-2, list) == list.begin());
    DigitList empty;
    QVERIFY(CellIteratorAt(1, empty) == empty.end());
}

void TestDigitList::alignOperands_data()
{
    // clang-format off
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("alignedA");
    QTest::addColumn<QString>("alignedB");
    QTest::addColumn<bool>("fraction");
    // The shorter whole part is filled with fillers, which print nothing as digits, and the
    // shorter fraction with real zeros: 5.2 beside 13.75 becomes _ 5 . 2 0.
    QTest::newRow("filler and zero") << "5 . 2" << "1 3 . 7 5" << "_ 5 . 2 0" << "1 3 . 7 5" << true;
    QTest::newRow("point added") << "7" << "2 . 5" << "7 . 0" << "2 . 5" << true;
    QTest::newRow("12 and 3.5") << "1 2" << "3 . 5" << "1 2 . 0" << "_ 3 . 5" << true;
    QTest::newRow("whole numbers") << "9 9 9" << "1" << "9 9 9" << "_ _ 1" << false;
    QTest::newRow("45.7 and 8.65") << "4 5 . 7" << "8 . 6 5" << "4 5 . 7 0" << "_ 8 . 6 5" << true;
    QTest::newRow("equal") << "0" << "0" << "0" << "0" << false;
    // clang-format on
}

void TestDigitList::alignOperands()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, alignedA);
    QFETCH(QString, alignedB);
    QFETCH(bool, fraction);
    DigitList first = Parse(a);
    DigitList second = Parse(b);
    // Both lists are changed in place; the answer tells whether the aligned numbers have a
    // fraction, so it is false for 999 and 1.
    QCOMPARE(WizardBasicOpsSolver::AlignOperands(first, second), fraction);
    QCOMPARE(Cells(first), alignedA);
    QCOMPARE(Cells(second), alignedB);
    // Equal lengths are what lets a caller walk both operands column by column.
    QCOMPARE(first.size(), second.size());
}

void TestDigitList::stepLookups()
{
    BasicOpsSteps steps = StepsOfKinds({1, 4, 4, 2});
    QVERIFY(FindStepOfKind(steps.begin(), steps.end(), 3) == steps.end());
    QVERIFY(FindStepOfKind(steps.begin(), steps.end(), 2) == std::prev(steps.end()));
    // The first step of the range is itself examined, and of the two steps of kind 4 the earlier
    // one is returned.
    QVERIFY(FindStepOfKind(std::next(steps.begin()), steps.end(), 4) == std::next(steps.begin()));

    // A click on a place no step wrote marks nothing.
    auto column = std::next(steps.begin(), 2);
    column->cellRow = 3;
    column->cellColumn = 5;
    QVERIFY(FindStepAt(steps.begin(), steps.end(), 3, 5) == column);
    QVERIFY(FindStepAt(steps.begin(), steps.end(), 1, 0) == steps.begin());
    // The step at 1, 0 lies before this range, so it must not be found.
    QVERIFY(FindStepAt(std::next(steps.begin()), steps.end(), 1, 0) == steps.end());
    QVERIFY(FindStepAt(steps.begin(), steps.end(), 4, 4) == steps.end());
    // Here column is the excluded end of the range. Getting it back means "not found", although
    // that very step stands at 3, 5.
    QVERIFY(FindStepAt(steps.begin(), column, 3, 5) == column);

    QVERIFY(StepIteratorAt(0, steps) == steps.begin());
    QVERIFY(StepIteratorAt(2, steps) == column);
    QVERIFY(StepIteratorAt(7, steps) == steps.end());
    QVERIFY(StepIteratorAt(-1, steps) == steps.begin());
    BasicOpsSteps none;
    QVERIFY(StepIteratorAt(0, none) == none.end());

    QVERIFY(ReachesBefore(steps.begin(), column, steps.end()));
    // A step reaches itself. The end does not count as reached, as the last check of this function
    // shows.
    QVERIFY(ReachesBefore(column, column, steps.end()));
    QVERIFY(!ReachesBefore(column, steps.begin(), steps.end()));
    QVERIFY(!ReachesBefore(steps.begin(), steps.end(), steps.end()));
}

void TestDigitList::countParts_data()
{
    // clang-format off
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("point") << "_ 5 . 2 0" << 2 << 2;
    QTest::newRow("no point") << "1 2 3" << 3 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    // clang-format on
}

void TestDigitList::countParts()
{
    QFETCH(QString, cells);
    QFETCH(int, before);
    QFETCH(int, after);
    // Started at -1 so that the "empty" row, which expects 0 and 0, fails if CountParts leaves its
    // outputs untouched.
    int b = -1;
    int a = -1;
    CountParts(Parse(cells), b, a);
    QCOMPARE(b, before);
    QCOMPARE(a, after);
}

void TestDigitList::leftArrow()
{
    // Tip at x 20, y 30: the head covers 20..35, the shaft from 35 on.
    const QImage full = Arrow([](QPainter *painter) { DrawLeftArrow(painter, 20, 80, 30); });
    QVERIFY(Black(full, 22, 30));
    // The shaft is not symmetric about y 30: it covers 7 rows above and 6 below, 23 to 36,
    // fourteen in all.
    QVERIFY(Black(full, 60, 30 - 7));
    QVERIFY(Black(full, 60, 30 + 6));
    QVERIFY(!Black(full, 60, 30 - 8));
    QVERIFY(!Black(full, 60, 30 + 7));
    QVERIFY(!Black(full, 81, 30));

    // Too short for a shaft: the whole head, nothing beyond it.
    const QImage headOnly = Arrow([](QPainter *painter) { DrawLeftArrow(painter, 20, 30, 30); });
    QVERIFY(Black(headOnly, 22, 30));
    // The head spreads 14 pixels to both sides near its base, about twice the shaft's reach.
    QVERIFY(Black(headOnly, 34, 30 - 14));
    QVERIFY(Black(headOnly, 34, 30 + 14));
    QVERIFY(!Black(headOnly, 37, 30));
    // The cell arrow named by its ends is the same drawing.
    QCOMPARE(Arrow([](QPainter *painter) { DrawCellArrowLeft(painter, 80, 20, 30); }), full);
}

void TestDigitList::rightArrowAndCornerBars()
{
    const QImage right = Arrow([](QPainter *painter) { DrawCellArrowRight(painter, 10, 90, 30); });
    QVERIFY(Black(right, 10, 30));
    QVERIFY(Black(right, 88, 30));
    QVERIFY(!Black(right, 9, 30));
    QVERIFY(!Black(right, 91, 30));
    const QImage stub = Arrow([](QPainter *painter) { DrawCellArrowRight(painter, 80, 90, 30); });
    // From 80 to 90 is shorter than a head, so the head starts left of 80; even so it must not
    // stretch back as far as 70.
    QVERIFY(!Black(stub, 70, 30));
    QVERIFY(Black(stub, 88, 30));

    const QImage bars = Arrow([](QPainter *painter) { DrawCornerBars(painter, 20, 20, 50, 100); });
    // Both bars are centred on the corner 20, 20 with 7 pixels before and 6 after it, so the outer
    // corner is at 13, 13. The far ends 50 and 100 are excluded.
    QVERIFY(Black(bars, 13, 13));
    QVERIFY(Black(bars, 26, 49));
    QVERIFY(!Black(bars, 26, 50));
    QVERIFY(Black(bars, 99, 26));
    QVERIFY(!Black(bars, 100, 26));
    QVERIFY(!Black(bars, 40, 40));

    // Left unfilled because no pixel is read; the image merely gives the painter something to be
    // active on.
    QImage scratch(4, 4, QImage::Format_RGB32);
    QPainter painter(&scratch);
    SetThickPen(&painter);
    QCOMPARE(painter.pen().widthF(), 2.0);
    QCOMPARE(painter.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(painter.pen().joinStyle(), Qt::BevelJoin);
    QCOMPARE(painter.pen().color(), QColor(Qt::black));
    QCOMPARE(painter.brush().style(), Qt::SolidPattern);
}

// Supplies main() with the application object. The moc file has to be included below because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestDigitList)
#include "tst_digitlist.moc"
