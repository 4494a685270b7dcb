// Measuring, placing, painting and clicking a whole line; rectangle selection and step highlights.
#include "expr/Data.h"
#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/EditorPage.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The editor page; the line measures with the window's fonts.
struct Page : EditorPage
{
    using EditorPage::EditorPage;

    // Expected widths are computed from the font the window hands out for this entry, not from
    // fixed pixel numbers, so the tests hold on whatever font the platform supplies.
    QFontMetrics Metrics(int entry) const { return QFontMetrics(window.Font(entry)); }
    // The width a number or a variable's head takes in font entry 0.
    int TextWidth(const QString &text) const { return Metrics(0).horizontalAdvance(text) + 5; }
};

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage &image)
{
    // A default QRect is null and united() with a null rectangle returns the other one, so the
    // first inked pixel starts the bounds by itself. An image with no ink gives back the null
    // rectangle, which callers detect with isEmpty().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact and includes alpha: a faint grey from antialiasing counts as
            // ink, and so would a transparent pixel. The image therefore has to start out filled
            // with opaque white.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
}

// Leaves in the order they are drawn.
Node_Object *Leaf(Tree_Object *line, int index)
{
    // Operators are not leaves, so for 2x+3 the indexes are 0 for the 2, 1 for the x and 2 for the
    // 3. An index past the end yields a null pointer from value(), and the caller would then
    // dereference it.
    return NodePath::Leaves(line->root).value(index);
}

// The product is nested in the sum, so the line has three leaves but five items once the two
// operators are counted. Tests that index leaves 0 to 2 depend on this shape.
const QString kTwoXPlusThree = QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Value 3)");

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the slot of the same name ending
// in _data, once per row. Every test builds its own line or page, so none depends on what another
// left behind. Positions are in page pixels, and expected values are mostly derived from the
// measured size records.
class LineDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void multiplySign_data();
    void multiplySign();

    void lineWidthIsItemsGapsAndMargins();
    void paintStaysInsideMeasuredBox();
    void emptyLineMeasuresItsOperator();
    void undefinedOperatorKeepsMinusApart();
    void clickInsideNumberSetsCaret_data();
    void clickInsideNumberSetsCaret();
    void clickOutsideLineGoesToEnd();
    void clickWithOpenDecimalPointOnlyFlagsThePage();
    void clickOnLiteralActivatesHead();
    void leadingPlaceholderBeforeNegativeTermIsDropped();
    void rectangleSelectsTheItemsItMeets();
    void highlightRootSelectsWholeLine();
    void highlightNegativeNumberIncludesMinus();
    void highlightMissingStepHighlightsWholeLine();
    void systemPaintsItsRowsInsideItsBox();
    void systemIsOneBoxWhileExplanationShown();
};

// In these rows a literal on the left hides the sign whatever follows it, a placeholder on the
// left shows it, and a number on the left hides it only before the literal x. The rows with 2 and
// 3 in both orders show that the values of the numbers play no part.
void LineDisplayTest::multiplySign_data()
{
    // clang-format off
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("sign");
    QTest::newRow("2x") << "+Multiply(+Value 2, +Literal x)" << false;
    QTest::newRow("2*3") << "+Multiply(+Value 2, +Value 3)" << true;
    QTest::newRow("xy") << "+Multiply(+Literal x, +Literal y)" << false;
    QTest::newRow("x(a+b)") << "+Multiply(+Literal x, +Parenthesis(+Plus(+Literal a, +Literal b)))"
                            << false;
    QTest::newRow("2*placeholder") << "+Multiply(+Value 2, +Terminal)" << true;
    QTest::newRow("placeholder*x") << "+Multiply(+Terminal, +Literal x)" << true;
    QTest::newRow("x times e") << "+Multiply(+Literal x, +Literal exp)" << false;
    QTest::newRow("e times placeholder") << "+Multiply(+Literal exp, +Terminal)" << false;
    QTest::newRow("3 times 2") << "+Multiply(+Value 3, +Value 2)" << true;
    // clang-format on
}

void LineDisplayTest::multiplySign()
{
    QFETCH(QString, product);
    QFETCH(bool, sign);
    auto line = TreeText::Line(product);
    Node_Object *op = line->root;
    // The operands go in as left, then right, and the order matters: 2 before a placeholder shows
    // the sign while exp before a placeholder does not.
    QCOMPARE(ShowsMultiplySign(op->firstChild, op->lastChild), sign);
    // With no left operand the sign is expected in every row, including those whose real left
    // operand hides it.
    QVERIFY(ShowsMultiplySign(nullptr, op->lastChild));
}

void LineDisplayTest::lineWidthIsItemsGapsAndMargins()
{
    Page page(kTwoXPlusThree);
    Tree_Object *line = page.line;
    // Items: 2, the hidden product sign (1 pixel), x, the plus sign, 3.
    const int plus = page.TextWidth(QStringLiteral("+"));
    // The product sign of 2x is not shown but still takes part in the layout as an item one pixel
    // wide. Leaving out that 1 would make the expected width too small.
    const int items = page.TextWidth(QStringLiteral("2")) + 1 +
                      page.TextWidth(QStringLiteral("x")) + plus +
                      page.TextWidth(QStringLiteral("3"));
    QCOMPARE(line->itemCount, 5);
    // Five items have four gaps between them, and the margin is added once on the left and once on
    // the right.
    QCOMPARE(line->size.width, items + 4 * line->itemGap + 2 * line->margin);
    const QFontMetrics metrics = page.Metrics(0);
    QCOMPARE(line->size.ascent, metrics.ascent() + line->margin);
    // A number's box reaches two pixels below the font's descent.
    QCOMPARE(line->size.descent, metrics.descent() + 2 + line->margin);
    // The line sits at x 20 with its baseline at y 60, so the top of the rectangle is the baseline
    // minus the ascent and the height is ascent plus descent.
    QCOMPARE(line->rect, QRect(20, 60 - line->size.ascent, line->size.width,
                               line->size.ascent + line->size.descent));

    // The items stand side by side, one gap apart, after the margin.
    Node_Object *two = Leaf(line, 0);
    Node_Object *x = Leaf(line, 1);
    Node_Object *three = Leaf(line, 2);
    // The left edge 20 plus a margin of one pixel gives 21.
    QCOMPARE(two->size.x, 21);
    QCOMPARE(two->size.baseline, 60);
    // The three ones are the gap after the 2, the hidden product sign and the gap before the x.
    // Around the plus sign there are likewise two gaps, but the sign has its full text width.
    QCOMPARE(x->size.x, two->size.x + two->size.width + 1 + 1 + 1);
    QCOMPARE(three->size.x, x->size.x + x->size.width + 1 + plus + 1);
    // The last item plus a margin of one pixel must end exactly at the right edge of the line,
    // which ties the positions to the measured width.
    QCOMPARE(three->size.x + three->size.width + 1, 20 + line->size.width);
}

void LineDisplayTest::paintStaysInsideMeasuredBox()
{
    Page page(kTwoXPlusThree);
    const QImage image = page.Painted();
    const QRect ink = InkBounds(image);
    // A page that painted nothing fails here, apart from the message below that reports ink
    // outside the box.
    QVERIFY(!ink.isEmpty());
    QVERIFY2(page.line->rect.contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside box %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(page.line->rect.x())
                            .arg(page.line->rect.y())
                            .arg(page.line->rect.width())
                            .arg(page.line->rect.height())));
    // Each digit is drawn inside its own box.
    for (int i = 0; i < 3; ++i) {
        // Cropping the image to the box of one leaf leaves out the ink of its neighbours, so an
        // item drawn in the wrong place shows up even when all ink is still inside the line.
        const QRect box = BoxRect(Leaf(page.line, i)->size);
        QVERIFY(!InkBounds(image.copy(box)).isEmpty());
    }
}

void LineDisplayTest::emptyLineMeasuresItsOperator()
{
    FakeWindow window;
    FakePage paper(&window);
    Tree_Object *line = paper.data->CurrentLine();
    // Sizes are filled in by Measure(), so it has to run before they are read, and MoveTo() has to
    // run before the clicks because they are aimed relative to the line's rectangle.
    line->Measure();
    Node_Object *op = line->root;
    QCOMPARE(line->itemCount, 1);
    QCOMPARE(line->size.width, op->size.width + 2 * line->margin);
    QCOMPARE(line->size.ascent, op->size.ascent + line->margin);

    line->MoveTo(60, 100);
    // This point is beyond the right edge and above the top. With no operand to go to, the
    // operator takes the cursor and is the current node as well, just as it is for a click in the
    // middle of the box.
    line->ClickAt(line->rect.right() + 50, line->rect.top() - 30);
    QCOMPARE(line->cursorNode, op);
    QCOMPARE(line->currentNode, op);
    line->ClickAt(line->rect.center().x(), line->rect.center().y());
    QCOMPARE(line->cursorNode, op);
}

void LineDisplayTest::undefinedOperatorKeepsMinusApart()
{
    Page sum(QStringLiteral("-Plus(+Literal a, +Literal b)"));
    Page undecided(QStringLiteral("-Undefined(+Literal a, +Literal b)"));
    const int sumSign = static_cast<Symbol_Object *>(sum.line->root)->size.width;
    const int undecidedSign = static_cast<Symbol_Object *>(undecided.line->root)->size.width;
    // The two operators may measure differently, so the width of each is taken off its own line
    // first. What remains is a difference of 7 pixels, and the next check finds the same 7 pixels
    // before the first operand.
    QCOMPARE(undecided.line->size.width - undecidedSign, sum.line->size.width - sumSign + 7);
    QCOMPARE(Leaf(undecided.line, 0)->size.x - Leaf(sum.line, 0)->size.x, 7);
}

// The left half of digit n puts the caret at n and the right half at n + 1: for the third digit of
// 1234, index 2, that is 2 or 3. Digit 4 does not exist in the text and stands for the spot just
// behind the last digit.
void LineDisplayTest::clickInsideNumberSetsCaret_data()
{
    // clang-format off
    QTest::addColumn<int>("digit");     // the digit clicked, from 0
    QTest::addColumn<bool>("rightHalf");
    QTest::addColumn<int>("caret");
    QTest::newRow("left half of first") << 0 << false << 0;
    QTest::newRow("right half of first") << 0 << true << 1;
    QTest::newRow("left half of third") << 2 << false << 2;
    QTest::newRow("right half of third") << 2 << true << 3;
    QTest::newRow("right half of last") << 3 << true << 4;
    QTest::newRow("just right of last") << 4 << false << 4;
    // clang-format on
}

void LineDisplayTest::clickInsideNumberSetsCaret()
{
    QFETCH(int, digit);
    QFETCH(bool, rightHalf);
    QFETCH(int, caret);
    Page page(QStringLiteral("+Plus(+Value 1234, +Literal y)"));
    Tree_Object *line = page.line;
    // The cursor starts on the other operand, so the click has to move it to the number and not
    // merely change the caret.
    line->cursorNode = line->root->lastChild;
    auto *number = static_cast<Value_Object *>(Leaf(line, 0));
    const QFontMetrics metrics(page.window.Font(0));
    // The width of the text before the digit gives its left edge; for digit 2 that is the width of
    // "12" added to the start of the number.
    const int left = number->size.x + metrics.horizontalAdvance(number->text.left(digit));
    int x;
    if (digit == 4) {
        x = left + 3; // the last cell reaches 4 pixels past the last digit
    } else {
        const int width = metrics.horizontalAdvance(number->text.mid(digit, 1));
        // The last pixel column of a digit is its left edge plus its width minus 1; one pixel
        // further would already belong to the next digit.
        x = rightHalf ? left + width - 1 : left;
    }
    line->ClickAt(x, number->size.baseline - 2);
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(number));
    // The cursor rests on the leaf, while the current node is the operator that holds it.
    QCOMPARE(line->currentNode, line->root);
    QCOMPARE(number->textRecord.caret, caret);
    QVERIFY(!line->clickPending);
    QVERIFY(!page.paper.caretOn);
}

void LineDisplayTest::clickOutsideLineGoesToEnd()
{
    Page page(kTwoXPlusThree);
    Tree_Object *line = page.line;
    line->cursorNode = Leaf(line, 0);
    // The point lies outside the rectangle to the lower right. The cursor has to leave the first
    // leaf for the last one, with caret 1, which is behind the single digit of 3.
    line->ClickAt(line->rect.right() + 40, line->rect.bottom() + 40);
    auto *three = static_cast<Value_Object *>(Leaf(line, 2));
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(three));
    QCOMPARE(three->textRecord.caret, 1);
    QCOMPARE(line->currentNode, line->root);
    QVERIFY(!page.window.editActions.selectionActionsOn);
    QVERIFY(page.window.editActions.templateActionsOn);
}

void LineDisplayTest::clickWithOpenDecimalPointOnlyFlagsThePage()
{
    Page page(QStringLiteral("+Plus(+Value 3., +Literal y)"));
    Tree_Object *line = page.line;
    Node_Object *number = Leaf(line, 0);
    Node_Object *y = Leaf(line, 1);
    line->cursorNode = number;
    // The click is aimed inside y, which would normally take the cursor. Because the number under
    // the cursor ends in an open decimal point, the cursor stays there, digitExpected is raised on
    // the page and no click is left pending.
    line->ClickAt(y->size.x + 1, y->size.baseline - 2);
    QVERIFY(page.paper.digitExpected);
    QCOMPARE(line->cursorNode, number);
    QVERIFY(!line->clickPending);
}

void LineDisplayTest::clickOnLiteralActivatesHead()
{
    Page page(QStringLiteral("+Plus(+Literal x12, +Value 5)"));
    Tree_Object *line = page.line;
    auto *literal = static_cast<Literal_Object *>(Leaf(line, 0));
    // The subscript is made the active part beforehand, so that the click on the head has to
    // switch both flags.
    literal->headRecord.active = false;
    literal->subscriptRecord.active = true;
    line->cursorNode = literal;
    // The right half of the head puts the caret after it.
    line->ClickAt(literal->size.x + literal->headRecord.size.width - 2, literal->size.baseline - 3);
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(literal));
    QVERIFY(literal->headRecord.active);
    QVERIFY(!literal->subscriptRecord.active);
    QCOMPARE(literal->headRecord.caret, 1);
    line->ClickAt(literal->size.x + 1, literal->size.baseline - 3);
    QCOMPARE(literal->headRecord.caret, 0);
    QCOMPARE(line->currentNode, line->root);
}

void LineDisplayTest::leadingPlaceholderBeforeNegativeTermIsDropped()
{
    Page page(QStringLiteral("+Plus(+Terminal, -Multiply(+Value 2, +Literal x))"));
    Tree_Object *line = page.line;
    // The cursor starts on the placeholder that is about to go, so it has to be moved as part of
    // the removal. It ends up before the 2, with caret 0, and the product becomes the current
    // node. The sum stays in the tree although it has one term left.
    line->cursorNode = line->root->firstChild;
    line->DropLeadingPlaceholder();
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Plus(-Multiply(+Value 2, +Literal x))"));
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QCOMPARE(line->cursorNode, Leaf(line, 0));
    QCOMPARE(static_cast<Value_Object *>(line->cursorNode)->textRecord.caret, 0);
    QCOMPARE(line->currentNode, line->root->firstChild);

    // A placeholder before a positive term stays.
    Page kept(QStringLiteral("+Plus(+Terminal, +Literal x)"));
    kept.line->cursorNode = kept.line->root->firstChild;
    kept.line->DropLeadingPlaceholder();
    QCOMPARE(kept.line->root->childCount, 2);
}

void LineDisplayTest::rectangleSelectsTheItemsItMeets()
{
    Page page(kTwoXPlusThree);
    Tree_Object *line = page.line;
    Node_Object *three = Leaf(line, 2);
    const QRect box = BoxRect(three->size);
    // The rectangle is drawn in by 2 pixels on each side to meet just this item. The resulting
    // bounds are nevertheless the item's full box, since a touched item is taken whole.
    line->SelectInRect(false, box.adjusted(2, 2, -2, -2));
    QVERIFY(line->selecting);
    QCOMPARE(line->selectionBounds, box);
    QCOMPARE(line->dragAnchor, line->cursorNode);
    // The bounds are ready straight after SelectInRect(), but the selected flags of the items are
    // read after a paint.
    page.Painted();
    QVERIFY(three->selected);
    QVERIFY(!Leaf(line, 0)->selected);
    QVERIFY(!Leaf(line, 1)->selected);

    line->SelectionChanged(0, 0);
    // The leaf alone is not a selection that the edit actions can cut.
    QVERIFY(!page.window.editActions.selectionActionsOn);

    // A rectangle over the minus glyph selects the glyph with its number.
    Page negative(QStringLiteral("+Plus(+Literal a, -Value 4)"));
    Node_Object *four = Leaf(negative.line, 1);
    // A line has one minus glyph that serves its negative terms. Here 4 is the sole negative term,
    // so the glyph's size record holds the place of its minus.
    const QRect glyph = BoxRect(negative.line->MinusGlyph()->size);
    negative.line->SelectInRect(false, QRect(glyph.left() + 1, glyph.top() + 1, 2, 2));
    QVERIFY(negative.line->selectionBounds.contains(glyph.left() + 1, glyph.top() + 1));
    negative.Painted();
    QVERIFY(four->signSelected);
}

void LineDisplayTest::highlightRootSelectsWholeLine()
{
    Page page(kTwoXPlusThree);
    Tree_Object *line = page.line;
    Tree_Object::HighlightNode(line->root, line, false, false);
    QVERIFY(line->selecting);
    // The bounds equal the measured box of the line, margins included, and not just the span from
    // the first item to the last.
    QCOMPARE(line->selectionBounds, BoxRect(line->size));
    QCOMPARE(line->selectionRect, line->selectionBounds);
    for (int i = 0; i < 3; ++i)
        QVERIFY(Leaf(line, i)->selected);
}

void LineDisplayTest::highlightNegativeNumberIncludesMinus()
{
    Page page(QStringLiteral("+Plus(+Literal a, -Value 4)"));
    Tree_Object *line = page.line;
    Node_Object *four = Leaf(line, 1);
    Tree_Object::HighlightNode(four, line, true, false);
    QVERIFY(four->selected);
    QVERIFY(four->signSelected);
    const SizeRecord &s = four->size;
    // A QRect built from two points includes both corners, so the right and bottom edges need the
    // minus 1: a box at x 10 that is 8 wide ends at 17.
    QCOMPARE(line->selectionBounds,
             QRect(QPoint(s.x - 4, s.baseline - s.ascent),
                   QPoint(s.x - 4 + s.width - 1, s.baseline + s.descent - 1)));
    // With the third argument false the highlight starts at the number itself. The second call
    // replaces the bounds of the first without any clearing in between.
    Tree_Object::HighlightNode(four, line, false, false);
    QCOMPARE(line->selectionBounds.left(), s.x);

    // A sum's highlight spans from its first item to its last.
    Page sum(QStringLiteral("+Equal(+Plus(+Literal a, +Value 4), +Value 7)"));
    // Leaves 0 and 1 of the line are the operands of this sum, and leaf 2 is the 7 on the other
    // side of the equation, which must stay out of the bounds.
    Node_Object *plus = sum.line->root->firstChild;
    Tree_Object::HighlightNode(plus, sum.line, false, false);
    const SizeRecord &a = Leaf(sum.line, 0)->size;
    const SizeRecord &b = Leaf(sum.line, 1)->size;
    QCOMPARE(sum.line->selectionBounds,
             QRect(QPoint(a.x, a.baseline - a.ascent),
                   QPoint(b.x + b.width - 1, b.baseline + b.descent - 1)));
}

void LineDisplayTest::highlightMissingStepHighlightsWholeLine()
{
    Page page(kTwoXPlusThree);
    // Both a null first argument and, below, a different line asked for step 3 are expected to end
    // in a highlight of the whole target line instead of no highlight.
    Tree_Object::HighlightStepTarget(nullptr, page.line, 0, PanelPlacement::Beside);
    QCOMPARE(page.line->selectionBounds, BoxRect(page.line->size));
    Page other(kTwoXPlusThree);
    Tree_Object::HighlightStepTarget(other.line, page.line, 3, PanelPlacement::Beside);
    QCOMPARE(page.line->selectionBounds, BoxRect(page.line->size));
}

void LineDisplayTest::systemPaintsItsRowsInsideItsBox()
{
    Page page(
        QStringLiteral("+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal y, +Value 12))"));
    Tree_Object *line = page.line;
    Node_Object *system = line->root;
    // The system counts as one item of the line however many rows it has. Its leaves are numbered
    // through the rows: x is 0, 3 is 1, y is 2 and 12 is 3.
    QCOMPARE(line->itemCount, 1);
    QCOMPARE(line->size.width, system->size.width + 2 * line->margin);
    QCOMPARE(line->size.descent, system->size.descent + line->margin);
    const QImage image = page.Painted();
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    QVERIFY(line->rect.contains(ink));
    // The second row is drawn below the first.
    QVERIFY(Leaf(line, 2)->size.baseline > Leaf(line, 0)->size.baseline);

    // A click left of the frame at the height of the second row goes to its start.
    Node_Object *y = Leaf(line, 2);
    // The point is 20 pixels left of the frame, so the height alone decides the row. Caret 0 means
    // that the cursor stands before y.
    line->ClickAt(line->rect.left() - 20, y->size.baseline - 2);
    QCOMPARE(line->cursorNode, y);
    QCOMPARE(static_cast<Literal_Object *>(y)->headRecord.caret, 0);
}

void LineDisplayTest::systemIsOneBoxWhileExplanationShown()
{
    const QString system =
        QStringLiteral("+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal y, +Value 12))");
    // A rectangle over both rows: the system arranging itself keeps the
    // selection to one row.
    Page closed(system);
    const QRect both = closed.line->rect;
    closed.line->SelectInRect(false, both);
    // Leaf 0 is the x of the first row. The rectangle covers the whole line, yet the bounds must
    // not touch this box, so the first row has been dropped from the selection.
    const QRect firstRow = BoxRect(Leaf(closed.line, 0)->size);
    QVERIFY(!closed.line->selectionBounds.intersects(firstRow));

    // While an explanation is shown the system is placed as one box and its
    // rows keep every item the rectangle meets.
    Page shown(system);
    // The flag has to be up before SelectInRect(), because the way the system is placed during
    // that call depends on it.
    shown.paper.explanationPanelOpen = true;
    shown.line->SelectInRect(false, shown.line->rect);
    // Leaf 0 opens the first row and leaf 3 closes the second, so meeting both boxes proves that
    // neither row was dropped.
    QVERIFY(shown.line->selectionBounds.intersects(BoxRect(Leaf(shown.line, 0)->size)));
    QVERIFY(shown.line->selectionBounds.intersects(BoxRect(Leaf(shown.line, 3)->size)));
    QCOMPARE(shown.line->root->size.x, shown.line->rect.left() + shown.line->margin);
    shown.paper.explanationPanelOpen = false;
}

// The macro supplies main() and creates the application object before any test runs, which fonts
// and painting need. The moc output is included after it because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(LineDisplayTest)
#include "tst_linedisplay.moc"
