// The line list of a system: row heights and widths, row placing, Tab, clicks and row-bounded
// selection.
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/FakeWindow.h"
#include "support/FixedBox.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"
#include "support/WindowTestCase.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Sizes are given before the margin of 1 on each side: {30, 14, 4} measures 32 wide with ascent 15
// and descent 5, so the expected figures below are larger than the ones passed in.
struct RowBox
{
    int width;
    int ascent;
    int descent;
};

// A system whose rows are each one box of the given size.
std::unique_ptr<Tree_Object> SystemOf(const std::vector<RowBox> &rows)
{
    // With false the list starts without its two empty rows, so its rows are exactly the boxes
    // inserted here. The "one row" case of height() depends on that.
    auto *forest = new Forest_Object(nullptr, false);
    // lastChild is read again on each pass, which keeps the rows in the order of the vector. It is
    // null on the first pass, and the box then becomes the first row.
    for (const RowBox &row : rows)
        Node_Object::InsertChildAfter(new FixedBox(nullptr, row.width, row.ascent, row.descent),
                                      forest, forest->lastChild);
    return WindowTestCase::LineOf(forest);
}

// The system x+y=3, x-y=1. Several tests rely on its shape: a row's lastChild is the number on the
// right, which tab() casts to Value_Object, and a row's firstChild->firstChild is the letter x.
const QString kSystem = QStringLiteral("+Forest(+Equal(+Plus(+Literal x, +Literal y), +Value 3), "
                                       "+Equal(+Plus(+Literal x, -Literal y), +Value 1))");

} // namespace

// Uses two kinds of list: SystemOf gives rows of fixed size, so positions come out as plain
// numbers, while kSystem gives real formulas for Tab, clicks beside the list, painting and MathML.
// Measure sets the sizes and Arrange or Draw then sets x and the baselines, so a test that reads
// positions has to run them in that order.
class SystemTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void newSystemHasTwoEmptyRows();
    void height_data();
    void height();
    void width_data();
    void width();
    void rowsPlacedTwentyPixelsApart();
    void tab_data();
    void tab();
    void otherKeysIgnored();
    void selectionCutToOneRow();
    void spansRows();
    void clickOnEmptyRow();
    void clickBeside_data();
    void clickBeside();
    void drawPaintsEveryRow();
    void mathML();
};

void SystemTest::newSystemHasTwoEmptyRows()
{
    auto line = LineOf(nullptr); // the empty line
    Forest_Object forest(line.get());
    QCOMPARE(forest.type, int(NodeType::Forest));
    QCOMPARE(forest.childCount, 2);
    for (Node_Object *row = forest.firstChild; row; row = row->next) {
        QCOMPARE(row->type, int(NodeType::Undefined));
        QCOMPARE(static_cast<Symbol_Object *>(row)->text, QStringLiteral(" "));
        QCOMPARE(row->childCount, 0);
    }
    // An empty row still takes room so that it can be clicked.
    forest.Measure();
    // A separate symbol with the same text and type serves as the yardstick, so the expected size
    // doesn't depend on the font. The list adds a margin of 1 on both sides and 5 more to the
    // width.
    Symbol_Object empty(QStringLiteral(" "), NodeType::Undefined, line.get());
    empty.Measure();
    QCOMPARE(forest.size.width, empty.size.width + 2 + 5);
    QCOMPARE(forest.size.ascent, empty.size.ascent + 1);
    // The forest is on the stack and its rows are freed by hand. The second row goes first because
    // it is reached through the first row's next link. Clearing the links and the count then
    // leaves the forest without pointers to freed nodes.
    Node_Object::DeleteSubtree(forest.firstChild->next);
    Node_Object::DeleteSubtree(forest.firstChild);
    forest.firstChild = forest.lastChild = nullptr;
    forest.childCount = 0;

    // Inside a system no further rows are made.
    auto system = Line(kSystem);
    // This line's tree already has a Forest as its root, unlike the empty line above. The new list
    // gets no rows, so there is nothing to free here.
    Forest_Object inner(system.get());
    QCOMPARE(inner.childCount, 0);
}

void SystemTest::height_data()
{
    // clang-format off
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");

    // Rows of ascent 14 and descent 4 before the margin of 1: 15 and 5.
    QTest::newRow("one row") << 1 << 15 << 5;
    // The list's ascent is that of its first row, and all else counts as descent: 5 + 20 + 15 + 5
    // = 45. A third row adds 20 + 15 + 5 = 40 more, which gives 85.
    QTest::newRow("two rows: 60 pixels high") << 2 << 15 << 45;
    QTest::newRow("three rows") << 3 << 15 << 85;
    // clang-format on
}

void SystemTest::height()
{
    QFETCH(int, rows);
    QFETCH(int, ascent);
    QFETCH(int, descent);
    auto line = SystemOf(std::vector<RowBox>(rows, RowBox{30, 14, 4}));
    line->root->Measure();
    QCOMPARE(line->root->size.ascent, ascent);
    QCOMPARE(line->root->size.descent, descent);
}

void SystemTest::width_data()
{
    // clang-format off
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("width");

    // Widths with the margins: 100 and 104, 100 and 106, 100 and 90.
    QTest::newRow("second within 5 pixels") << 98 << 102 << 105;
    QTest::newRow("second wider by 6") << 98 << 104 << 111;
    QTest::newRow("second narrower") << 98 << 88 << 105;
    // clang-format on
}

void SystemTest::width()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, width);
    auto line = SystemOf({{first, 10, 3}, {second, 10, 3}});
    line->root->Measure();
    QCOMPARE(line->root->size.width, width);
}

void SystemTest::rowsPlacedTwentyPixelsApart()
{
    auto line = SystemOf({{40, 10, 3}, {30, 20, 6}, {20, 8, 2}});
    Node_Object *forest = line->root;
    forest->Measure();
    int x = 10, y = 50;
    forest->Arrange(x, y);
    QCOMPARE(x, 10); // the list does not advance the line
    Node_Object *row0 = forest->ChildAt(0);
    Node_Object *row1 = forest->ChildAt(1);
    Node_Object *row2 = forest->ChildAt(2);
    QCOMPARE(row0->size.baseline, 50);
    // With margins the rows have ascent and descent 11/4, 21/7 and 9/3. The second baseline is 50
    // + 4 + 20 + 21 = 95 and the third 95 + 7 + 20 + 9 = 131, so the list ends at 134.
    QCOMPARE(row1->size.baseline, 50 + 4 + 20 + 21);
    QCOMPARE(row2->size.baseline, row1->size.baseline + 7 + 20 + 9);
    for (Node_Object *row = row0; row; row = row->next)
        QCOMPARE(row->size.x, 10 + 1);
    // The gap between one row's bottom and the next row's top is 20.
    QCOMPARE((row1->size.baseline - 21) - (row0->size.baseline + 4), 20);
    // The whole height is the list's box.
    QCOMPARE(50 + forest->size.descent, row2->size.baseline + 3);
}

void SystemTest::tab_data()
{
    // clang-format off
    QTest::addColumn<QString>("start"); // "row 0", "row 1", "list"
    QTest::addColumn<int>("row");       // the row whose last leaf gets the cursor

    // Tab goes to the next row and wraps round after the last. With the cursor on the list itself,
    // it goes down to the last leaf of the last row.
    QTest::newRow("from the last row back to the first") << "row 1" << 0;
    QTest::newRow("from the first row to the second") << "row 0" << 1;
    QTest::newRow("from the list itself down only") << "list" << 1;
    // clang-format on
}

void SystemTest::tab()
{
    QFETCH(QString, start);
    QFETCH(int, row);
    auto line = Line(kSystem);
    Node_Object *forest = line->root;
    if (start == "list")
        line->cursorNode = forest;
    else
        line->cursorNode = forest->ChildAt(start == "row 0" ? 0 : 1);
    forest->HandleKey(KeyScript::Plain(Qt::Key_Tab));
    Node_Object *leaf = forest->ChildAt(row)->lastChild;
    // Both node pointers have to move together, and the caret goes behind the last digit. For the
    // row ending in 3 that is caret position 1.
    QCOMPARE(line->cursorNode, leaf);
    QCOMPARE(line->currentNode, leaf);
    auto *number = static_cast<Value_Object *>(leaf);
    QCOMPARE(number->textRecord.caret, number->text.length());
    QVERIFY(line->IsCursorAtEnd());
}

void SystemTest::otherKeysIgnored()
{
    auto line = Line(kSystem);
    Node_Object *row = line->root->ChildAt(1);
    // The cursor is put on the row node rather than on a leaf, so even a step down inside the same
    // row would show as a change.
    line->cursorNode = row;
    KeyInput key;
    key.key = Qt::Key_Down;
    line->root->HandleKey(key);
    QCOMPARE(line->cursorNode, row);
}

void SystemTest::selectionCutToOneRow()
{
    auto line = SystemOf({{40, 10, 3}, {30, 12, 4}});
    Node_Object *forest = line->root;
    forest->Measure();
    int x = 10, y = 50;
    forest->Arrange(x, y);
    const QRect row0 = BoxRect(forest->ChildAt(0)->size);
    const QRect row1 = BoxRect(forest->ChildAt(1)->size);

    line->selecting = true;
    // The rectangle runs from the middle of one row to the middle of the other, so it touches
    // both. With selecting set, Arrange does the cutting, and it changes the selection's bounds as
    // well as its rectangle.
    line->selectionRect = QRect(row0.center(), row1.center());
    line->selectionBounds = line->selectionRect;
    forest->Arrange(x, y);
    // Row 1's band: its top reckoned from the rows' heights, 10 pixels higher.
    const int top1 = 50 + 11 + 4 + 20;
    const QRect band(QPoint(10, top1 - 13 - 10), QPoint(10 + 32 - 1, top1 + 5 - 1));
    QCOMPARE(line->selectionRect, band);
    QCOMPARE(line->selectionBounds, band);

    // A rectangle inside one row is left alone.
    const QRect inside = row0.adjusted(2, 2, -2, -2);
    line->selectionRect = inside;
    forest->Arrange(x, y);
    QCOMPARE(line->selectionRect, inside);
}

void SystemTest::spansRows()
{
    auto line = SystemOf({{40, 10, 3}, {30, 12, 4}});
    auto *forest = static_cast<Forest_Object *>(line->root);
    forest->Measure();
    int x = 10, y = 50;
    forest->Arrange(x, y);
    const QRect row0 = BoxRect(forest->ChildAt(0)->size);
    const QRect row1 = BoxRect(forest->ChildAt(1)->size);
    // The last two arguments repeat the position given to Arrange. A rectangle equal to a row's
    // whole box still counts as lying in one row.
    QVERIFY(!forest->SpansRows(row0.adjusted(1, 1, -1, -1), 10, 50));
    QVERIFY(!forest->SpansRows(row1, 10, 50));
    QVERIFY(forest->SpansRows(QRect(row0.center(), row1.center()), 10, 50));
}

void SystemTest::clickOnEmptyRow()
{
    auto *forest = new Forest_Object(nullptr, false);
    Node_Object::InsertChildAfter(new FixedBox(nullptr, 40, 10, 3), forest, nullptr);
    Node_Object::InsertChildAfter(
        new Symbol_Object(QStringLiteral(" "), NodeType::Undefined, nullptr), forest,
        forest->firstChild);
    auto line = LineOf(forest);
    forest->Measure();
    int x = 10, y = 50;
    forest->Arrange(x, y);
    Node_Object *empty = forest->lastChild;
    QVERIFY(empty->size.width > 0);

    // A click is handled during Arrange, so two passes are needed: the first gives the empty row a
    // box to aim at, the second finds the pending click in it. The click count of the first row
    // shows that it did not get the click too.
    line->clickPending = true;
    line->clickPoint = BoxRect(empty->size).center();
    forest->Arrange(x, y);
    line->clickPending = false;
    QCOMPARE(line->cursorNode, empty);
    QCOMPARE(static_cast<FixedBox *>(forest->firstChild)->clicks, 0);
}

void SystemTest::clickBeside_data()
{
    // clang-format off
    QTest::addColumn<int>("offset"); // from the top of the second row's band; -1: none
    QTest::addColumn<bool>("moves");

    QTest::newRow("at the second row") << 3 << true;
    QTest::newRow("in the space between the rows") << -10 << false;
    // The edge itself does not belong to the band, so a click has to lie below it to reach the
    // second row.
    QTest::newRow("on the second band's top edge") << 0 << false;
    // clang-format on
}

void SystemTest::clickBeside()
{
    QFETCH(int, offset);
    QFETCH(bool, moves);
    auto line = Line(kSystem);
    auto *forest = static_cast<Forest_Object *>(line->root);
    line->Measure();
    forest->Measure();
    Node_Object *firstRow = forest->ChildAt(0);
    // The cursor starts on the last leaf of the first row. A click that changes nothing can thus
    // be told from one that moves to the second row.
    line->cursorNode = firstRow->lastChild;
    int x = 0, y = 100;
    forest->Arrange(x, y);
    // After measuring, the row record holds the last row: the first row's
    // descent is what remains of the list's descent.
    const int ascent0 = forest->size.ascent;
    // With two rows of 15 and 5, as in height(), this would be 45 - 15 - 5 - 20 = 5, the first
    // row's descent.
    const int descent0 =
        forest->size.descent - forest->rowRecord.ascent - forest->rowRecord.descent - 20;
    const QRect frame(0, 40, 300, 200);
    const int top = frame.top() + ascent0 + descent0 + 20;
    // At x = -5 the point is left of the frame and hits no row's box, so its height alone picks
    // the row. Heights are reckoned from the top of the frame, not from the baseline given to
    // Arrange. Coming from the left, the cursor lands on the row's first leaf.
    forest->ClickBeside(-5, top + offset, frame);
    Node_Object *secondFirstLeaf = forest->ChildAt(1)->firstChild->firstChild;
    if (moves)
        QCOMPARE(line->cursorNode, secondFirstLeaf);
    else
        QCOMPARE(line->cursorNode, firstRow->lastChild);
}

void SystemTest::drawPaintsEveryRow()
{
    auto line = Line(kSystem);
    auto *forest = static_cast<Forest_Object *>(line->root);
    forest->Measure();
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Arrange is not called here: Draw itself places the rows, as the baselines checked below
    // show.
    forest->Draw(&painter, 10, 40);
    painter.end();
    Node_Object *x0 = forest->ChildAt(0)->firstChild->firstChild;
    Node_Object *x1 = forest->ChildAt(1)->firstChild->firstChild;
    QCOMPARE(x0->size.baseline, 40);
    QVERIFY(x1->size.baseline > 40 + 20);
    QCOMPARE(x0->size.x, x1->size.x);
    // Each row left ink on the image.
    auto ink = [&image](const QRect &rect) {
        // Counts dark pixels on the white ground. The loops run up to and including bottom() and
        // right(), since QRect counts both as inside, and the box has to lie within the image for
        // pixel() to be valid.
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++count;
        return count;
    };
    QVERIFY(ink(BoxRect(x0->size)) > 0);
    QVERIFY(ink(BoxRect(x1->size)) > 0);
}

void SystemTest::mathML()
{
    auto line = Line(kSystem);
    Node_Object *forest = line->root;
    const QString first = forest->ChildAt(0)->ToMathML();
    const QString second = forest->ChildAt(1)->ToMathML();
    // The rows' own output is used for the expected text, so this checks just the table around
    // them. The test for the equal sign below makes sure that the rows did not come out empty.
    QCOMPARE(forest->ToMathML(), "<mtable columnalign=\"left\"><mtr><mtd>" + first +
                                     "</mtd></mtr><mtr><mtd>" + second + "</mtd></mtr></mtable>");
    QVERIFY(first.contains(QStringLiteral("<mo>=</mo>")));
}

QTEST_MAIN(SystemTest)
#include "tst_system.moc"
