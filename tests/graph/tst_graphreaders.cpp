// Numbers read off relations in graphable form, and the asymptote list handed to the plot.
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/AsymptoteList.h"
#include "graph/GraphReaders.h"
#include "graph/Plot.h"
#include "support/StepHarness.h"

#include <QtTest>

#include <memory>

namespace {

// The parsed text on a line of its own that owns it.
std::unique_ptr<Tree_Object> Parsed(const QString &text)
{
    // Serves only as the line that ParseLine asks for. The root that comes back goes to the line
    // built below, and this one is gone on return.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    return std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, ParseLine(text, &scratch));
}

} // namespace

// The readers take the root of a parsed line. Some answer by return value, others write into
// reference arguments or a list, so those tests pick start values that reveal what was written and
// what was left alone.
class TestGraphReaders : public QObject
{
    Q_OBJECT

private slots:
    void termCoefficient_data();
    void termCoefficient();
    void squareShift_data();
    void squareShift();
    void constantValue_data();
    void constantValue();
    void degreeAndLeadingCoefficient_data();
    void degreeAndLeadingCoefficient();
    void asymptoteListGrowsByFive();
    void solvedZerosInTheSolversOrder_data();
    void solvedZerosInTheSolversOrder();
};

void TestGraphReaders::termCoefficient_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("coefficient");
    QTest::newRow("3x") << "3x" << 3.0;
    // A coefficient that is not written counts as 1 and takes the sign of the term.
    QTest::newRow("-x") << "-x" << -1.0;
    QTest::newRow("x") << "x" << 1.0;
    QTest::newRow("-2x") << "-2x" << -2.0;
    // clang-format on
}

void TestGraphReaders::termCoefficient()
{
    QFETCH(QString, text);
    QFETCH(double, coefficient);
    auto line = Parsed(text);
    QCOMPARE(TermCoefficient(line->root), coefficient);
}

void TestGraphReaders::squareShift_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("shift");
    QTest::newRow("(x-3)^2") << "(x-3)^2" << 3.0;
    // The shift is the zero of the expression inside the square: 2x - 4 = 0 gives 2, and x + 1 = 0
    // gives -1.
    QTest::newRow("(2x-4)^2") << "(2x-4)^2" << 2.0;
    QTest::newRow("(x+1)^2") << "(x+1)^2" << -1.0;
    QTest::newRow("2(x-5)^2 last factor") << "2(x-5)^2" << 5.0;
    QTest::newRow("x^2 keeps the start") << "x^2" << 0.0;
    // clang-format on
}

void TestGraphReaders::squareShift()
{
    QFETCH(QString, text);
    QFETCH(double, shift);
    auto line = Parsed(text);
    // The row x^2 depends on this start value, since a square without a shift leaves it as it is.
    double h = 0;
    SquareShift(line->root, true, h);
    QCOMPARE(h, shift);
}

void TestGraphReaders::constantValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "4" << 4.0;
    QTest::newRow("negative") << "-4" << -4.0;
    QTest::newRow("fraction") << "3/4" << 0.75;
    // What is not a number reads as 1, so a caller can't tell this case from a real 1 by the
    // result.
    QTest::newRow("not a number") << "x" << 1.0;
    // clang-format on
}

void TestGraphReaders::constantValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    auto line = Parsed(text);
    QCOMPARE(ConstantValue(line->root), value);
}

void TestGraphReaders::degreeAndLeadingCoefficient_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("degree");
    QTest::addColumn<double>("lead");
    QTest::newRow("x") << "x" << 1 << 1.0;
    // The leading coefficient is 0 here although the test starts it at 1, so it must be written
    // even when no variable occurs.
    QTest::newRow("number") << "7" << 0 << 0.0;
    QTest::newRow("2x+1") << "2x+1" << 1 << 2.0;
    QTest::newRow("x-3") << "x-3" << 1 << 1.0;
    QTest::newRow("0.5x+1") << "0.5x+1" << 1 << 0.5;
    // The highest power decides: 3x^2 gives degree 2 and coefficient 3, and the x after it is
    // passed over.
    QTest::newRow("3x^2+x") << "3x^2+x" << 2 << 3.0;
    QTest::newRow("-x+4") << "-x+4" << 1 << -1.0;
    // In a product the degrees add and the coefficients multiply: 1 + 1 = 2 and 1 * 1 = 1.
    QTest::newRow("(x-1)(x+2)") << "(x-1)(x+2)" << 2 << 1.0;
    QTest::newRow("x^3") << "x^3" << 3 << 1.0;
    // clang-format on
}

void TestGraphReaders::degreeAndLeadingCoefficient()
{
    QFETCH(QString, text);
    QFETCH(int, degree);
    QFETCH(double, lead);
    auto line = Parsed(text);
    int d = 0;
    double c = 1;
    DegreeAndLeadingCoefficient(line->root, d, c);
    QCOMPARE(d, degree);
    QCOMPARE(c, lead);
}

void TestGraphReaders::asymptoteListGrowsByFive()
{
    std::vector<double> list = NewAsymptoteList();
    QCOMPARE(list.size(), size_t(5));
    for (int i = 0; i < 7; ++i)
        AppendAsymptote(list, i);
    // Appending fills free slots before the list grows. Five values use up the first five slots,
    // the sixth adds five more and the seventh takes one of those, so three of the ten stay free.
    QCOMPARE(list.size(), size_t(10));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(list[size_t(i)], double(i));
    // Free slots hold kNoAsymptote, which marks the end of the values; the size of the list is not
    // their number.
    for (size_t i = 7; i < 10; ++i)
        QCOMPARE(list[i], Plot::kNoAsymptote);
}

void TestGraphReaders::solvedZerosInTheSolversOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("zeros");
    QTest::newRow("x=3") << "x=3" << QList<double>{3};
    QTest::newRow("x=-1/2") << "x=-1/2" << QList<double>{-0.5};
    // The values keep the order of the lines, 1 before -2, and are not sorted.
    QTest::newRow("system") << "x=1;x=-2" << QList<double>{1, -2};
    QTest::newRow("no number") << "x=y" << QList<double>{};
    // clang-format on
}

void TestGraphReaders::solvedZerosInTheSolversOrder()
{
    QFETCH(QString, text);
    QFETCH(QList<double>, zeros);
    auto line = Parsed(text);
    std::vector<double> list = NewAsymptoteList();
    ReadSolvedZeros(line->root, list);
    for (int i = 0; i < zeros.size(); ++i)
        QCOMPARE(list[size_t(i)], zeros[i]);
    // The slot after the last expected zero must still be free, which catches a surplus value; for
    // "x=y" that is slot 0. A row needs fewer than five zeros for this index to stay within the
    // initial slots.
    QCOMPARE(list[size_t(zeros.size())], Plot::kNoAsymptote);
}

QTEST_MAIN(TestGraphReaders)
#include "tst_graphreaders.moc"
