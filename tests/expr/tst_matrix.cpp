// The matrix nodes: grid layout, right-aligned cells, cells by Tab, the inverse's separator,
// MathML, storage.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/MatrixInv_Object.h"
#include "expr/nodes/MatrixMul_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/FakeWindow.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"
#include "support/WindowTestCase.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The tree text of a matrix written "1 2; 3 4" (rows split by ';').
QString MatrixText(const QString &typeName, const QString &cells)
{
    // Each cell becomes a +Value, except that "_" becomes an empty +Terminal. For example,
    // typeName "Matrix" with "1 _; 2 3" gives "+Matrix(+MatrixRow(+Value 1, +Terminal),
    // +MatrixRow(+Value 2, +Value 3))".
    QStringList rows;
    // Splitting at ';' leaves a blank in front of each later row, as in " 3 4". The inner split
    // skips empty parts, so that blank does not turn into an extra cell.
    for (const QString &row : cells.split(QLatin1Char(';'))) {
        QStringList items;
        for (const QString &cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            items << (cell == QLatin1String("_") ? QStringLiteral("+Terminal")
                                                 : QStringLiteral("+Value ") + cell);
        rows << QStringLiteral("+MatrixRow(") + items.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("+") + typeName + QLatin1Char('(') + rows.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// A line of the main window holding the tree, measured and placed at (100, 50).
std::unique_ptr<Tree_Object> LaidOut(const QString &text)
{
    // The returned pointer owns the whole tree. Nodes taken from line->root are borrowed and must
    // not be used after the line is gone. twoByTwoLayout counts its cell positions from the x of
    // 100 given here.
    return WindowTestCase::LaidOutAt(text, 100, 50);
}

// Row and column count from 0. The result is borrowed from the matrix, so callers do not delete
// it.
Node_Object *Cell(Node_Object *matrix, int row, int column)
{
    return matrix->GrandchildAt(row, column);
}

// A number measured on its own, as a cell measures it.
SizeRecord NumberSize(const QString &text)
{
    // The number gets a line of its own, so measuring it cannot disturb the matrix under test.
    std::unique_ptr<Tree_Object> line = LaidOut(QStringLiteral("+Value ") + text);
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int count = 0;
    // The four counters are passed in as variables for the call to fill, and they start at 0 so
    // that the result describes this number alone.
    line->root->MeasureInRow(0, width, ascent, descent, count);
    // Only width, ascent and descent are filled in. The position fields say nothing about the
    // number, so callers must not compare them.
    SizeRecord size;
    size.width = width;
    size.ascent = ascent;
    size.descent = descent;
    return size;
}

// Puts the cursor at the start or the end of a node without sending keys. The node is assigned
// first because the two calls after it are given no node of their own.
void PutCursor(Tree_Object *line, Node_Object *node, bool atEnd)
{
    line->cursorNode = node;
    line->SetCursorAtEdge(atEnd);
    line->UpdateCursorLeftNode();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own trees, so the slots do not depend on their
// order.
class MatrixTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void constructorsBuildTheGrid();
    void twoByTwoLayout();
    void cellsAreRightAligned();
    void baselineBetweenFirstAndLastRow_data();
    void baselineBetweenFirstAndLastRow();
    void storageFollowsLinkedRows();
    void tabAndBacktab_data();
    void tabAndBacktab();
    void tabThroughKeyHandler();
    void arrowsEnterTheRememberedRow();
    void inverseSeparator();
    void mathML();
    void copiesKeepClassAndFields();
    void productOfTwoMatrices();
    void selectionInsideOneCell_data();
    void selectionInsideOneCell();
};

// Checks what the constructors link in by themselves: with true as the last argument the matrix is
// filled with +Terminal cells, while the inverse and a row made with false start without children.
void MatrixTest::constructorsBuildTheGrid()
{
    std::unique_ptr<Tree_Object> line(new Tree_Object(0, 0, nullptr, nullptr, nullptr));
    auto *matrix = new Matrix_Object(2, 3, line.get(), true);
    QCOMPARE(TreeText::Write(matrix),
             QStringLiteral("+Matrix(+MatrixRow(+Terminal, +Terminal, +Terminal), "
                            "+MatrixRow(+Terminal, +Terminal, +Terminal))"));
    // LinkErrors reports problems in the node links as text, so an empty string is the passing
    // result.
    QCOMPARE(TreeText::LinkErrors(matrix), QString());
    QCOMPARE(matrix->open, '[');
    QCOMPARE(matrix->close, ']');
    // Before any cursor movement the remembered row is the first one.
    QCOMPARE(matrix->RememberedRow(), static_cast<Row_Object *>(matrix->firstChild));
    QCOMPARE(int(matrix->columnWidths.size()), 3);
    QCOMPARE(int(matrix->rowOffsets.size()), 2);
    // The matrix was never linked into the line's tree, so the test has to delete it itself. The
    // same holds for the two nodes below.
    Node_Object::DeleteSubtree(matrix);

    auto *det = new MatrixDet_Object(3, 3, line.get(), true);
    QCOMPARE(det->type, int(NodeType::MatrixDet));
    QCOMPARE(det->open, '|');
    QCOMPARE(det->close, '|');
    QCOMPARE(det->childCount, 3);
    Node_Object::DeleteSubtree(det);

    auto *inverse = new MatrixInv_Object(2, 4, line.get());
    QCOMPARE(inverse->type, int(NodeType::MatrixInv));
    // The inverse is told 2 rows and 4 columns but links none, so code that walks its children
    // must cope with an empty grid.
    QCOMPARE(inverse->childCount, 0);
    Node_Object::DeleteSubtree(inverse);

    Row_Object row(4, line.get(), false);
    QCOMPARE(row.childCount, 0);
    // This is the gap between columns that the layout tests below add as a plain 12.
    QCOMPARE(row.columnGap, 12);
}

// Checks the whole geometry against one measured digit. With a digit 8 wide, 10 up and 3 down,
// step is 8 + 10 + 3 = 21 and half is 10, so the row offsets are -10 and 11. The grid is then 36
// wide, with ascent 24 and descent 18.
void MatrixTest::twoByTwoLayout()
{
    std::unique_ptr<Tree_Object> line =
        LaidOut(MatrixText(QStringLiteral("Matrix"), QStringLiteral("1 2; 3 4")));
    auto *matrix = static_cast<Matrix_Object *>(line->root);
    // One measurement stands for all four cells, so the expected numbers hold only while the
    // digits 1 to 4 measure alike in the test's font.
    const SizeRecord digit = NumberSize(QStringLiteral("1"));

    QCOMPARE(matrix->columnWidths, (std::vector<int>{digit.width, digit.width}));
    // 8 pixels between the rows: the second row's top lies 8 below the first's bottom.
    const int step = 8 + digit.ascent + digit.descent;
    // Integer division: an odd step puts the spare pixel below the middle, which is why the second
    // offset is written step - half and not half.
    const int half = step / 2;
    QCOMPARE(matrix->rowOffsets, (std::vector<int>{-half, step - half}));
    // Part 0 is the grid with its margins, and parts 1 and 2 are the brackets, whose widths enter
    // the total at the end of this test.
    const PartRecord &grid = matrix->layout.part[0];
    // 12 pixels between the columns, 4 between the grid and the brackets.
    QCOMPARE(grid.width, 2 * digit.width + 12 + 8);
    QCOMPARE(grid.ascent, digit.ascent + 4 + half);
    // The last row's baseline lies step - half below the middle, and its own descent and the
    // margin of 4 come on top of that.
    QCOMPARE(grid.descent, digit.descent + step + 4 - half);

    Node_Object *a = Cell(matrix, 0, 0);
    Node_Object *b = Cell(matrix, 0, 1);
    Node_Object *c = Cell(matrix, 1, 0);
    // The cell starts one pixel to the left of the grid's edge plus its margin, hence the - 1. The
    // other cells are checked relative to this one.
    QCOMPARE(a->size.x, 100 + grid.xOffset + 4 - 1);
    QCOMPARE(b->size.x, a->size.x + digit.width + 12);
    QCOMPARE(c->size.x, a->size.x);
    QCOMPARE(c->size.baseline - a->size.baseline, step);
    // The baseline lies halfway between the rows' baselines, the halving
    // truncated.
    const int middle = matrix->size.baseline + grid.yOffset;
    // Row offsets are measured from this middle line, so the first row sits half above it and the
    // second step - half below it.
    QCOMPARE(middle - a->size.baseline, half);
    QCOMPARE(c->size.baseline - middle, step - half);
    // Both rows get the full width.
    QCOMPARE(matrix->firstChild->size.width, 2 * digit.width + 12);
    QCOMPARE(matrix->lastChild->size.width, 2 * digit.width + 12);
    QCOMPARE(matrix->size.width,
             grid.width + matrix->layout.part[1].width + matrix->layout.part[2].width + 2 * 2);
}

void MatrixTest::cellsAreRightAligned()
{
    std::unique_ptr<Tree_Object> line =
        LaidOut(MatrixText(QStringLiteral("Matrix"), QStringLiteral("7 1; 123 1")));
    auto *matrix = static_cast<Matrix_Object *>(line->root);
    Node_Object *seven = Cell(matrix, 0, 0);
    Node_Object *wide = Cell(matrix, 1, 0);
    // The widest cell sets the column's width, here "123" in the second row.
    QCOMPARE(matrix->columnWidths[0], NumberSize(QStringLiteral("123")).width);
    // Equal right edges alone would also hold if the 7 had been stretched to the column's width. A
    // larger x shows that the cell kept its own width and was moved.
    QVERIFY(seven->size.x > wide->size.x);
    QCOMPARE(seven->size.x + seven->size.width, wide->size.x + wide->size.width);
    // The second column starts after the widest cell and the column gap.
    QCOMPARE(Cell(matrix, 0, 1)->size.x, wide->size.x + wide->size.width + 12);
}

void MatrixTest::baselineBetweenFirstAndLastRow_data()
{
    // clang-format off
    QTest::addColumn<QString>("cells");
    // The expected row count is given beside the text, so the test does not have to derive it from
    // the same string.
    QTest::addColumn<int>("rows");
    QTest::newRow("3x3") << "1 2 3; 4 5 6; 7 8 9" << 3;
    QTest::newRow("2x3") << "1 2 3; 4 5 6" << 2;
    QTest::newRow("1x1") << "5" << 1;
    // Placeholders and numbers are mixed so that the rows can differ in height. The halving rule
    // must still hold, but the middle row need not lie at 0.
    QTest::newRow("rows of unequal height") << "1 _; 2 3; _ 4" << 3;
    // clang-format on
}

void MatrixTest::baselineBetweenFirstAndLastRow()
{
    QFETCH(QString, cells);
    QFETCH(int, rows);
    std::unique_ptr<Tree_Object> line = LaidOut(MatrixText(QStringLiteral("Matrix"), cells));
    auto *matrix = static_cast<Matrix_Object *>(line->root);
    QCOMPARE(matrix->rows, rows);
    QCOMPARE(int(matrix->rowOffsets.size()), rows);
    // Only the first and last offsets define the baseline. Offsets of -10 and 11 differ by 21, and
    // 21 / 2 is 10, so the first must be -10. With a single row both are the same entry, and the
    // rule demands 0.
    const int first = matrix->rowOffsets.front();
    const int last = matrix->rowOffsets.back();
    // Halfway, the halving truncated toward the first row.
    QCOMPARE(first, -((last - first) / 2));
    // With three rows of equal height the steps above and below the middle row are the same, so
    // its offset is exactly 0. Rows with placeholders are left out because their steps may differ.
    if (rows == 3 && !cells.contains(QLatin1Char('_')))
        QCOMPARE(matrix->rowOffsets[1], 0);
    for (Node_Object *row = matrix->firstChild; row; row = row->next)
        QVERIFY(row->size.ascent > 0);
}

void MatrixTest::storageFollowsLinkedRows()
{
    // A matrix made for one cell that later gets more rows and columns, as
    // the steps that build matrices link them in.
    std::unique_ptr<Tree_Object> line(new Tree_Object(0, 0, nullptr, nullptr, nullptr));
    auto *matrix = new Matrix_Object(1, 1, line.get(), true);
    Node_Object *firstRow = matrix->firstChild;
    // The first row already holds one placeholder, so it ends up with four cells, fewer than the
    // five in each row added next.
    for (int i = 0; i < 3; ++i)
        Node_Object::InsertChildAfter(new Value_Object(double(i), line.get()), firstRow,
                                      firstRow->lastChild);
    // The new rows have five cells, so the column count must come from the rows as linked and not
    // from the first row or the constructor's 1.
    for (int r = 0; r < 2; ++r) {
        auto *row = new Row_Object(5, line.get(), true);
        Node_Object::InsertChildAfter(row, matrix, matrix->lastChild);
    }
    Node_Object *old = line->root;
    // From here the matrix is the line's root, so unlike the unlinked inverse below it is not
    // deleted by hand.
    line->ReplaceNode(old, matrix, true);
    // Measuring comes before placing and painting, because the width tables have to match the
    // added rows and columns before they are used.
    matrix->Measure();
    matrix->SetPosition(0, 40);
    QCOMPARE(matrix->rows, 3);
    QCOMPARE(matrix->columns, 5);
    QCOMPARE(int(matrix->columnWidths.size()), 5);
    QCOMPARE(int(matrix->rowOffsets.size()), 3);
    QImage image(400, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    int x = 0;
    int baseline = 40;
    matrix->Paint(x, baseline, &painter);
    // Paint moves the caller's x on, to one pixel past the matrix's width.
    QCOMPARE(x, matrix->size.width + 1);

    // Fewer rows than the constructor was told: nothing is read past them.
    auto *inverse = new MatrixInv_Object(4, 6, line.get());
    // There is no child to insert after yet, hence the null. One row of two cells must replace the
    // 4 and 6 given to the constructor once the inverse is measured.
    Node_Object::InsertChildAfter(new Row_Object(2, line.get(), true), inverse, nullptr);
    inverse->Measure();
    QCOMPARE(inverse->rows, 1);
    QCOMPARE(inverse->columns, 2);
    Node_Object::DeleteSubtree(inverse);
}

// The coordinates refer to the grid of 2 rows and 3 columns built in the test, so column 2 is the
// last in a row and (1, 2) is the last cell.
void MatrixTest::tabAndBacktab_data()
{
    // clang-format off
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::newRow("Tab to the next cell") << 0 << 0 << false << 0 << 1;
    QTest::newRow("Tab to the next row") << 0 << 2 << false << 1 << 0;
    QTest::newRow("Tab from the last cell wraps to the first") << 1 << 2 << false << 0 << 0;
    QTest::newRow("Backtab to the cell before") << 1 << 2 << true << 1 << 1;
    QTest::newRow("Backtab to the row before") << 1 << 0 << true << 0 << 2;
    QTest::newRow("Backtab from the first cell wraps to the last") << 0 << 0 << true << 1 << 2;
    // clang-format on
}

void MatrixTest::tabAndBacktab()
{
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(bool, backward);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    std::unique_ptr<Tree_Object> line = TreeText::Line(
        QStringLiteral("+Matrix(+MatrixRow(+Value 1, +Plus(+Literal a, +Literal b), +Value 3), "
                       "+MatrixRow(+Value 4, +Value 5, +Multiply(+Value 2, +Literal x)))"));
    auto *matrix = static_cast<Matrix_Object *>(line->root);
    // Following the last children leads from cell (0, 1), a sum, down to its literal b. This shows
    // that the move finds the enclosing cell from a nested node.
    Node_Object *from = Cell(matrix, fromRow, fromColumn);
    // The cursor may stand deep inside the cell.
    while (from->lastChild)
        from = from->lastChild;
    PutCursor(line.get(), from, true);
    QVERIFY(matrix->MoveToNeighbourCell(backward));
    // The cursor must land on the first leaf of the target cell, for Backtab too. Going back from
    // (0, 0) reaches the product in (1, 2) and stops at the start of its 2.
    Node_Object *expected = Cell(matrix, toRow, toColumn);
    while (expected->firstChild)
        expected = expected->firstChild;
    QCOMPARE(line->cursorNode, expected);
    QVERIFY(!line->IsCursorAtEnd());
    // currentNode must follow the cursor. For a plain cell that is the row, for a compound cell
    // the operator around the leaf.
    QCOMPARE(line->currentNode, expected->parent);
}

void MatrixTest::tabThroughKeyHandler()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(MatrixText(QStringLiteral("Matrix"), QStringLiteral("_ _; _ _")));
    auto *matrix = static_cast<Matrix_Object *>(line->root);
    PutCursor(line.get(), Cell(matrix, 1, 1), false);
    matrix->HandleKey(KeyScript::Plain(Qt::Key_Tab));
    QCOMPARE(line->cursorNode, Cell(matrix, 0, 0));
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the event carries both.
    matrix->HandleKey(KeyScript::Plain(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(line->cursorNode, Cell(matrix, 1, 1));

    // Not in a cell: the cursor on the matrix itself or on one of its rows.
    PutCursor(line.get(), matrix, false);
    QVERIFY(!matrix->MoveToNeighbourCell(false));
    // Only cursorNode is changed here. The call must return false and leave the cursor on the row,
    // as the last check confirms.
    line->cursorNode = matrix->firstChild;
    QVERIFY(!matrix->MoveToNeighbourCell(false));
    QCOMPARE(line->cursorNode, matrix->firstChild);
}

void MatrixTest::arrowsEnterTheRememberedRow()
{
    std::unique_ptr<Tree_Object> line = TreeText::Line(
        QStringLiteral("+Plus(+Literal a, ") +
        MatrixText(QStringLiteral("Matrix"), QStringLiteral("1 2; 3 4; 5 6")) + QLatin1Char(')'));
    auto *matrix = static_cast<Matrix_Object *>(line->root->lastChild);

    // Leaving the matrix to the left from the second row remembers it.
    PutCursor(line.get(), Cell(matrix, 1, 0), false);
    // From the start of a row's first cell there is nothing further left inside the grid, so the
    // cursor moves onto the matrix itself, with cursorSide 1 for the left side.
    line->MoveCursorLeft(false);
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(matrix));
    QCOMPARE(matrix->cursorSide, 1);
    QCOMPARE(matrix->RememberedRow(), static_cast<Row_Object *>(matrix->ChildAt(1)));
    // Entering from the left goes to the start of the remembered row's first cell, so the cursor
    // returns to where it came from instead of to the first row.
    matrix->HandleKey(KeyScript::Plain(Qt::Key_Right));
    QCOMPARE(line->cursorNode, Cell(matrix, 1, 0));
    QVERIFY(!line->IsCursorAtEnd());

    // Down moves to the third row and remembers it; Right from its last
    // cell leaves the matrix, and Left comes back into that row's end.
    line->MoveCursorDown();
    QCOMPARE(line->cursorNode, Cell(matrix, 2, 0));
    QCOMPARE(matrix->RememberedRow(), static_cast<Row_Object *>(matrix->ChildAt(2)));
    PutCursor(line.get(), Cell(matrix, 2, 1), true);
    line->MoveCursorRight(false);
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(matrix));
    // Side 2 is the right side. The key handler needs the side to tell whether an arrow leads into
    // the grid.
    QCOMPARE(matrix->cursorSide, 2);
    matrix->HandleKey(KeyScript::Plain(Qt::Key_Left));
    QCOMPARE(line->cursorNode, Cell(matrix, 2, 1));
    QVERIFY(line->IsCursorAtEnd());

    // A remembered row that is gone gives the first row.
    Node_Object *third = matrix->ChildAt(2);
    // The row is unlinked before it is deleted, so the matrix keeps no link to a freed child.
    // RememberedRow must then fall back instead of returning the deleted row.
    Node_Object::Unlink(third, false);
    Node_Object::DeleteSubtree(third);
    QCOMPARE(matrix->RememberedRow(), static_cast<Row_Object *>(matrix->firstChild));
}

void MatrixTest::inverseSeparator()
{
    // The left half is the matrix and the right half the identity. The same cells are laid out in
    // a plain matrix too, so each difference between the two comes from the separator.
    const QString cells = QStringLiteral("1 2 1 0; 3 4 0 1");
    std::unique_ptr<Tree_Object> plain = LaidOut(MatrixText(QStringLiteral("Matrix"), cells));
    std::unique_ptr<Tree_Object> line = LaidOut(MatrixText(QStringLiteral("MatrixInv"), cells));
    auto *reference = static_cast<Matrix_Object *>(plain->root);
    auto *inverse = static_cast<MatrixInv_Object *>(line->root);
    const int digit = NumberSize(QStringLiteral("1")).width;

    QCOMPARE(inverse->columns, 4);
    // Two columns of the left half, each with its gap of 12 and 1.
    QCOMPARE(inverse->separatorX, inverse->layout.part[1].width + 2 * (digit + 13));
    // The third column is 11 pixels wider than its content needs.
    QCOMPARE(inverse->columnWidths[2], digit + 11);
    QCOMPARE(inverse->columnWidths[3], digit);
    // The extra 11 pixels must reach both the row's width and the total width, or the closing
    // bracket would no longer fit the grid.
    QCOMPARE(inverse->size.width, reference->size.width + 11);
    QCOMPARE(inverse->firstChild->size.width, reference->firstChild->size.width + 11);
    // The line stands between the second and the third column.
    const int lineX = inverse->size.x + inverse->separatorX;
    Node_Object *second = Cell(inverse, 0, 1);
    Node_Object *third = Cell(inverse, 0, 2);
    QVERIFY(lineX > second->size.x + second->size.width);
    QVERIFY(lineX < third->size.x);
    // Cells are right-aligned, so all of the added width lies to the left of the third cell's
    // digit, and that is the room the line stands in.
    QCOMPARE(third->size.x - Cell(reference, 0, 2)->size.x, 11);

    // The dashed line is drawn in the pen colour between the rows' extent.
    QImage image(400, 200, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled with white first. Otherwise the count of
    // dark pixels would mean nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Paint changes the x it is given, so it gets copies and the inverse's stored position stays
    // as laid out.
    int x = inverse->size.x;
    int baseline = inverse->size.baseline;
    inverse->Paint(x, baseline, &painter);
    // Painting is ended before the pixels are read back.
    painter.end();
    int dark = 0;
    const PartRecord &grid = inverse->layout.part[0];
    // Scans the separator's single pixel column and leaves out the 4 pixel margins at the top and
    // bottom of the grid.
    for (int y = inverse->size.baseline - grid.ascent + 4;
         y < inverse->size.baseline + grid.descent - 4; ++y) {
        if (qGray(image.pixel(lineX, y)) < 128)
            ++dark;
    }
    // The line is dashed, so some pixels stay white. The test asks only for more than 4 dark ones
    // and not for an exact count.
    QVERIFY2(dark > 4, qPrintable(QString::number(dark)));
}

void MatrixTest::mathML()
{
    std::unique_ptr<Tree_Object> det =
        TreeText::Line(MatrixText(QStringLiteral("MatrixDet"), QStringLiteral("1 2; 3 4")));
    // The expected text takes each cell's own MathML, so this comparison covers only the table,
    // row and cell tags and the bars around them.
    QString cells;
    for (Node_Object *row = det->root->firstChild; row; row = row->next) {
        cells += QStringLiteral("<mtr>");
        for (Node_Object *cell = row->firstChild; cell; cell = cell->next)
            cells += QStringLiteral("<mtd>") + cell->ToMathML() + QStringLiteral("</mtd>");
        cells += QStringLiteral("</mtr>");
    }
    QCOMPARE(det->root->ToMathML(), QStringLiteral("<mrow><mo>|</mo><mtable>") + cells +
                                        QStringLiteral("</mtable><mo>|</mo></mrow>"));

    // mid(1) drops the leading '+' of the matrix text so that '-' takes its place, giving
    // "+Plus(+Value 1, -Matrix(+MatrixRow(+Value 5)))".
    std::unique_ptr<Tree_Object> negative = TreeText::Line(
        QStringLiteral("+Plus(+Value 1, -") +
        MatrixText(QStringLiteral("Matrix"), QStringLiteral("5")).mid(1) + QLatin1Char(')'));
    // The sign belongs to the matrix node, so the minus must appear in front of the opening
    // bracket's mrow and not inside it.
    const QString text = negative->root->lastChild->ToMathML();
    QVERIFY2(text.startsWith(QStringLiteral("<mo>&#x2212;</mo><mrow><mo>[</mo><mtable><mtr><mtd>")),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("</mtd></mtr></mtable><mo>]</mo></mrow>")));
}

void MatrixTest::copiesKeepClassAndFields()
{
    std::unique_ptr<Tree_Object> line =
        LaidOut(MatrixText(QStringLiteral("MatrixInv"), QStringLiteral("1 2 1 0; 3 4 0 1")));
    auto *inverse = static_cast<MatrixInv_Object *>(line->root);
    Node_Object *copy = inverse->CloneSubtree();
    QCOMPARE(TreeText::Write(copy), TreeText::Write(inverse));
    QCOMPARE(TreeText::LinkErrors(copy), QString());
    auto *inverseCopy = static_cast<MatrixInv_Object *>(copy);
    // The copy has not been measured, so these values can match only if cloning carries over the
    // stored layout.
    QCOMPARE(inverseCopy->separatorX, inverse->separatorX);
    QCOMPARE(inverseCopy->columnWidths, inverse->columnWidths);
    // The remembered row must be one of the copy's own children, not a row that belongs to the
    // source.
    QCOMPARE(inverseCopy->RememberedRow(), static_cast<Row_Object *>(copy->firstChild));
    Node_Object::DeleteSubtree(copy);

    std::unique_ptr<Tree_Object> det =
        TreeText::Line(MatrixText(QStringLiteral("MatrixDet"), QStringLiteral("1 2; 3 4")));
    Node_Object *detCopy = det->root->CloneSubtree();
    QCOMPARE(static_cast<Matrix_Object *>(detCopy)->open, '|');
    QCOMPARE(detCopy->type, int(NodeType::MatrixDet));
    Node_Object::DeleteSubtree(detCopy);
}

void MatrixTest::productOfTwoMatrices()
{
    std::unique_ptr<Tree_Object> line(new Tree_Object(0, 0, nullptr, nullptr, nullptr));
    Node_Object *a = TreeText::Read(
        MatrixText(QStringLiteral("Matrix"), QStringLiteral("1 2 3; 4 5 6")), line.get());
    Node_Object *b =
        TreeText::Read(MatrixText(QStringLiteral("Matrix"), QStringLiteral("7; 8; 9")), line.get());
    // A 2 by 3 matrix times a 3 by 1 matrix gives 2 rows and 1 column. The factors stay with the
    // caller and are still compared and deleted below.
    auto *product = new MatrixMul_Object(static_cast<Matrix_Object *>(a),
                                         static_cast<Matrix_Object *>(b), line.get());
    // The product reports the plain matrix type, so code that goes by type treats it as any other
    // matrix. The shallow clone below must keep that.
    QCOMPARE(product->type, int(NodeType::Matrix));
    QCOMPARE(product->rows, 2);
    QCOMPARE(product->columns, 1);
    // The products after the first come in reverse: k = 0, 2, 1.
    QCOMPARE(TreeText::Write(Cell(product, 0, 0)),
             QStringLiteral("+Plus(+Multiply(+Value 1, +Value 7), +Multiply(+Value 3, +Value 9), "
                            "+Multiply(+Value 2, +Value 8))"));
    Node_Object *shallow = product->Clone(false);
    QCOMPARE(shallow->type, int(NodeType::Matrix));
    QCOMPARE(shallow->childCount, 0);
    Node_Object::DeleteSubtree(shallow);
    QCOMPARE(TreeText::Write(product->leftFactor), TreeText::Write(a));
    QCOMPARE(TreeText::LinkErrors(product), QString());
    // Both factors are deleted while the product still exists, so deleting the product must not
    // depend on them.
    Node_Object::DeleteSubtree(a);
    Node_Object::DeleteSubtree(b);
    Node_Object::DeleteSubtree(product);
}

void MatrixTest::selectionInsideOneCell_data()
{
    // clang-format off
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endColumn");
    QTest::addColumn<bool>("whole");
    // An end of (0, 0) stands for the last literal of the cursor's own cell, so the selection runs
    // from a to b within one sum.
    QTest::newRow("inside the cursor's cell") << 0 << 0 << false;
    QTest::newRow("into a second cell") << 1 << 1 << true;
    // clang-format on
}

void MatrixTest::selectionInsideOneCell()
{
    QFETCH(int, endRow);
    QFETCH(int, endColumn);
    QFETCH(bool, whole);
    std::unique_ptr<Tree_Object> line =
        LaidOut(QStringLiteral("+Matrix(+MatrixRow(+Plus(+Literal a, +Literal b), +Value 2), "
                               "+MatrixRow(+Value 3, +Value 4))"));
    auto *matrix = static_cast<Matrix_Object *>(line->root);
    Node_Object *cell = Cell(matrix, 0, 0);
    PutCursor(line.get(), cell->lastChild, true);
    line->selecting = true;
    // The bounds cover the whole matrix in both cases, so only the start and end nodes can tell a
    // selection inside one cell from one that spans two.
    line->selectionBounds = BoxRect(matrix->size);
    line->selectionStart = cell->firstChild;
    // The column matters only when the end lies in another row.
    line->selectionEnd = endRow == 0 ? cell->lastChild : Cell(matrix, endRow, endColumn);
    QImage image(400, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    int x = matrix->size.x;
    int baseline = matrix->size.baseline;
    matrix->Paint(x, baseline, &painter);
    // The mark is read after Paint, because painting is the step that decides whether the matrix
    // counts as selected as a whole.
    QCOMPARE(matrix->selected, whole);
    line->selecting = false;
    line->ClearMarks();
}

// Supplies main() and runs the class's slots. The .moc file is included below because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(MatrixTest)
#include "tst_matrix.moc"
