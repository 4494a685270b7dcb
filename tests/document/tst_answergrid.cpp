// The answer table's grid and labels, and the message that names answers written in the other
// notation.
#include "document/exam/AnswerGrid.h"
#include "document/exam/AnswerNotation.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// Builds count identical cells, so a test row can describe a whole table with a few numbers. The
// defaults put 5 of the 20 units of height below the ascent, a figure that returns in the baseline
// sums of rowHeights_data.
std::vector<AnswerCellSize> Cells(int count, int width, int height = 20, int ascent = 15,
                                  bool picture = false)
{
    // Parentheses select the count-and-value constructor. The count must not be negative, since
    // the cast would turn it into a huge size.
    return std::vector<AnswerCellSize>(size_t(count),
                                       AnswerCellSize{width, height, ascent, picture});
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each test once per row of the
// slot with the same name plus _data. Every QFETCH must match its column in name and type.
class AnswerGridTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void gridShape_data();
    void gridShape();
    void rowHeights_data();
    void rowHeights();
    void emptyTableHasNoGrid();

    void labelsStartAgainAfterZ_data();
    void labelsStartAgainAfterZ();

    void notationMessage_data();
    void notationMessage();
    void offendingAnswers_data();
    void offendingAnswers();
};

// Qt Test calls this once, before the first test, so the setting is in place when offendingAnswers
// parses its lines.
void AnswerGridTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void AnswerGridTest::gridShape_data()
{
    // clang-format off
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("rows");

    // Three cells of 253 take 759 of the 760 available.
    QTest::newRow("three narrow answers: one row of three") << 3 << 200 << 3 << 253 << 1;
    QTest::newRow("five narrow answers: two rows") << 5 << 200 << 3 << 253 << 2;
    // The column count stays 3 although the lone cell gets the full 760, so cellWidth cannot be
    // derived from columns alone.
    QTest::newRow("a single answer spans the grid") << 1 << 100 << 3 << 760 << 1;
    // The cell stays at 760 for a 900 wide answer: the grid does not grow with its content.
    QTest::newRow("a wide single answer overflows its cell") << 1 << 900 << 1 << 760 << 1;
    QTest::newRow("two wide answers: one per row") << 2 << 500 << 1 << 760 << 2;
    // clang-format on
}

void AnswerGridTest::gridShape()
{
    AnswerGrid grid;
    QFETCH(int, count);
    QFETCH(int, width);
    // Only the width varies here; height and ascent keep the defaults of Cells.
    grid.Compute(Cells(count, width));
    QFETCH(int, columns);
    QCOMPARE(grid.columns, columns);
    QFETCH(int, cellWidth);
    QCOMPARE(grid.cellWidth, cellWidth);
    QFETCH(int, rows);
    QCOMPARE(grid.RowCount(), rows);
}

void AnswerGridTest::rowHeights_data()
{
    // clang-format off
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("baseline");

    // 2 x 253 / 3 = 168, above 150: low rows are 150 high.
    QTest::newRow("low lines: at least 150")
        << 200 << 20 << false << 150 << 15 + (150 - 5 - 15 - 38) / 2;
    QTest::newRow("a picture: 175") << 200 << 20 << true << 175 << 15 + (175 - 5 - 15 - 38) / 2;
    // Here the content decides: 140 - 15 = 125 below the ascent, plus 15 and 38, makes 178, which
    // exceeds the picture minimum of 175. No spare height is left, so the baseline is 15.
    QTest::newRow("a tall line with a picture")
        << 200 << 140 << true << 178 << 15 + (178 - 125 - 15 - 38) / 2;
    // clang-format on
}

void AnswerGridTest::rowHeights()
{
    QFETCH(int, height);
    AnswerGrid grid;
    QFETCH(int, width);
    QFETCH(bool, picture);
    grid.Compute(Cells(3, width, height, 15, picture));
    QFETCH(int, rowHeight);
    // Three cells 200 wide fill a single row, so each vector holds one entry.
    QCOMPARE(grid.rowHeights, std::vector<int>{rowHeight});
    QFETCH(int, baseline);
    QCOMPARE(grid.rowBaselines, std::vector<int>{baseline});
}

void AnswerGridTest::emptyTableHasNoGrid()
{
    AnswerGrid grid;
    // An empty table yields zero columns, so code dividing by columns has to handle this case
    // first.
    grid.Compute({});
    QCOMPARE(grid.columns, 0);
    QCOMPARE(grid.RowCount(), 0);
    QCOMPARE(grid.Height(), 0);
}

void AnswerGridTest::labelsStartAgainAfterZ_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letter");

    QTest::newRow("first") << 0 << "a";
    QTest::newRow("26th") << 25 << "z";
    // Letters repeat with a period of 26, so index 26 gives the same label as index 0 and a label
    // alone does not identify an answer in a longer table.
    QTest::newRow("27th") << 26 << "a";
    // clang-format on
}

void AnswerGridTest::labelsStartAgainAfterZ()
{
    QFETCH(int, index);
    QFETCH(QString, letter);
    QCOMPARE(AnswerNotation::Letter(index), letter);
}

void AnswerGridTest::notationMessage_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("interval");
    QTest::addColumn<QString>("message");

    // QString equality treats null and empty alike, so either result passes.
    QTest::newRow("none") << QList<int>() << true << QString();
    // Indexes are zero-based, so 1 becomes b. The flag selects the notation the answers should
    // have used, and a single answer takes the singular wording without a colon.
    QTest::newRow("one") << QList<int>{1} << true << "Answer b is not in interval notation.";
    QTest::newRow("two") << QList<int>{0, 1} << false
                         << "Answers: a and b are not in inequality notation.";
    QTest::newRow("three") << QList<int>{1, 2, 4} << true
                           << "Answers: b, c and e are not in interval notation.";
    QTest::newRow("four") << QList<int>{0, 1, 2, 3} << false
                          << "Answers: a, b, c and d are not in inequality notation.";
    // clang-format on
}

void AnswerGridTest::notationMessage()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, interval);
    QFETCH(QString, message);
    QCOMPARE(AnswerNotation::Message(answers, interval), message);
}

void AnswerGridTest::offendingAnswers_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("interval");
    QTest::addColumn<bool>("offending");

    // This set is written as a serialized tree instead of a typed line; its leading plus sign is
    // what offendingAnswers uses to pick the reader.
    const QString member =
        QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Parenthesis(+Multiply(+Value 1, "
                       "+Literal comma, +Value 4)))");
    QTest::newRow("inequality, interval notation") << "x<5" << false << true << true;
    // A picture excuses an inequality when intervals are wanted, but the pictured set below still
    // offends when inequalities are wanted.
    QTest::newRow("pictured inequality, interval notation") << "x<5" << true << true << false;
    QTest::newRow("equation, interval notation") << "x=5" << false << true << false;
    QTest::newRow("set, inequality notation") << member << false << false << true;
    QTest::newRow("pictured set, inequality notation") << member << true << false << true;
    QTest::newRow("inequality, inequality notation") << "x<5" << false << false << false;
    // clang-format on
}

void AnswerGridTest::offendingAnswers()
{
    QFETCH(QString, answer);
    // Both readers receive the address of this stack object, so it is declared before the tree and
    // outlives it.
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = answer.startsWith(QLatin1Char('+')) ? TreeText::Read(answer, &line)
                                                            : ParseLine(answer, &line);
    // Stops a failed read here, before a null tree reaches IsOffending.
    QVERIFY(tree);
    QFETCH(bool, picture);
    QFETCH(bool, interval);
    QFETCH(bool, offending);
    QCOMPARE(AnswerNotation::IsOffending(tree, picture, interval), offending);
    // The test owns the tree and releases it itself.
    Node_Object::DeleteSubtree(tree);
}

QTEST_GUILESS_MAIN(AnswerGridTest)
#include "tst_answergrid.moc"
