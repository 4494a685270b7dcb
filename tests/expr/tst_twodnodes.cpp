// Fractions, powers, radicals and mixed numbers: part rows, geometry, clicks, selection, values and
// MathML.
#include "expr/Data.h"
#include "expr/PartRows.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/FixedBox.h"
#include "support/TreeText.h"
#include "support/WindowTestCase.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Expected result in evaluate_data for a division by zero such as 1/x at 0, and for a power too
// large for a double such as 10^400.
const double kInf = std::numeric_limits<double>::infinity();

// A two-part node holding a fixed box of the given size in each part.
template <class Node>
Node *WithBoxes(Node *node, QSize first, int firstAscent, QSize second, int secondAscent)
{
    // A null third argument puts the child first, and the second call names that child so its box
    // lands after it. The node must arrive without parts of its own, because the tests take
    // firstChild and lastChild to be these two boxes. The descent is what the ascent leaves of the
    // height: QSize(10, 10) with ascent 8 gives a box of 8 above and 2 below the baseline.
    Node_Object::InsertChildAfter(
        new FixedBox(nullptr, first.width(), firstAscent, first.height() - firstAscent), node,
        nullptr);
    Node_Object::InsertChildAfter(
        new FixedBox(nullptr, second.width(), secondAscent, second.height() - secondAscent), node,
        node->firstChild);
    return node;
}

// The cast is unchecked, so pass only a node the test itself created as a FixedBox. It gives
// access to the box's measuredLevel and clicks.
FixedBox *Box(Node_Object *node)
{
    return static_cast<FixedBox *>(node);
}

// What a placeholder measures at a level, as one item of a row.
SizeRecord PlaceholderSize(Tree_Object *line, int level)
{
    Terminal_Object placeholder(line);
    // The totals start at zero so that what comes back is this one item's share of the row.
    int width = 0, ascent = 0, descent = 0, count = 0;
    placeholder.MeasureInRow(level, width, ascent, descent, count);
    SizeRecord size;
    size.width = width;
    size.ascent = ascent;
    size.descent = descent;
    return size;
}

// Counts the dark pixels, those with a grey value below 128, inside the rectangle. The rectangle
// is clipped to the image first, and one that lies wholly outside gives an empty area and a count
// of 0. QRect's bottom() and right() are the last row and column inside it, hence the <= in both
// loops.
int InkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

// A line holding a mixed number: a whole part box 10 wide of the ascent,
// and a fraction of two 8 by 10 boxes.
std::unique_ptr<Tree_Object> MixedOfBoxes(int wholeAscent)
{
    // Passing false leaves the mixed number without parts, so the box becomes its first child and
    // the fraction its second. With the default argument it would start with placeholders, as
    // newMixedNumber shows.
    auto *mixed = new Mixed_Object(nullptr, false);
    Node_Object::InsertChildAfter(new FixedBox(nullptr, 10, wholeAscent, 2), mixed, nullptr);
    Node_Object::InsertChildAfter(
        WithBoxes(new Dive_Object(nullptr), QSize(8, 10), 8, QSize(8, 10), 8), mixed,
        mixed->firstChild);
    return WindowTestCase::LineOf(mixed);
}

// A fraction that records the keys it hands on to the insertion logic.
class RecordingFraction : public Dive_Object
{
public:
    RecordingFraction() : Dive_Object(nullptr) {}
    // Recording instead of inserting keeps the tree as the test built it. After a digit the cursor
    // is therefore still on the fraction, and fractionKeys can tell the keys that HandleKey dealt
    // with alone from those it passed on.
    bool InsertInput(KeyInput key) override
    {
        forwarded.push_back(key.key);
        return true;
    }
    // Key codes in the order they arrived. It stays empty when HandleKey keeps the key to itself.
    std::vector<int> forwarded;
};

// Builds the key press that the tests pass to HandleKey. Keys other than digits keep KeyInput's
// defaults for all fields but the code and the modifier state.
KeyInput MakeKey(int code, bool shift)
{
    KeyInput key;
    key.key = code;
    key.state = shift ? int(Qt::ShiftModifier) : 0;
    // Digits also need their character and flags: Qt::Key_4 gives the ascii code of '4', the text
    // "4", digitKey set and editingKey cleared. The subtraction works because Qt numbers the digit
    // keys consecutively.
    if (code >= Qt::Key_0 && code <= Qt::Key_9) {
        key.ascii = '0' + (code - Qt::Key_0);
        key.text = QString(QChar(key.ascii));
        key.digitKey = true;
        key.editingKey = false;
    }
    return key;
}

} // namespace

// Qt Test runs the private slots in order, and a slot with a partner ending in _data once for each
// row of that table. Layout tests put FixedBox parts into a node, so that sizes can be worked out
// by hand, then call Measure, then SetPosition, Arrange, Paint or Draw, and compare the part
// records. Other tests read a tree from text: a sign, a node name, an optional flag after a slash,
// then a value or the children in brackets, as in "+Root/hidden(+Value 9, +Value 2)".
class TwoDNodesTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    // Fraction
    void newFractionHoldsPlaceholders();
    void fractionGeometry_data();
    void fractionGeometry();
    void fractionInScriptKeepsAxis();
    void fractionClicks_data();
    void fractionClicks();
    void fractionSelection_data();
    void fractionSelection();
    void fractionPaintedSelectedWhenBoundsMeetBar();

    // Power
    void powerGeometry_data();
    void powerGeometry();
    void exponentLevel();
    void nestedPowerLeavesScriptFont();
    void powerClickBesideParts();

    // Radical
    void hiddenIndexReservesSpaceButIsNotDrawn();
    void indexBecomesVisibleForGood();
    void radicalFromPlaceholders();
    void radicalSelectionFromLeft();

    // Mixed number
    void newMixedNumber();
    void tallWholePartDoesNotRaiseMixed();
    void mixedClickOnNoItem();

    // Keys
    void fractionKeys_data();
    void fractionKeys();
    void mixedLeftFromTheRightEntersFraction();
    void keyAtEndOfMixedFractionGoesAfterMixed();

    // Shared by all
    void cursorLines_data();
    void cursorLines();
    void evaluate_data();
    void evaluate();
    void mathML_data();
    void mathML();
    void clonesKeepTheirFields();
};

void TwoDNodesTest::newFractionHoldsPlaceholders()
{
    // The constructor that takes a form fills both parts with placeholders. The one that takes
    // only the line leaves the fraction empty, which is what WithBoxes needs.
    auto line = LineOf(new Dive_Object(1, nullptr));
    auto *fraction = static_cast<Dive_Object *>(line->root);
    QCOMPARE(fraction->type, int(NodeType::Dive));
    QCOMPARE(fraction->form, 1);
    QCOMPARE(fraction->childCount, 2);
    QCOMPARE(fraction->firstChild->type, int(NodeType::Terminal));
    QCOMPARE(fraction->lastChild->type, int(NodeType::Terminal));
    QVERIFY(TreeText::LinkErrors(fraction).isEmpty());

    fraction->Measure();
    const SizeRecord placeholder = PlaceholderSize(line.get(), 0);
    // The extra 2 in width is one pixel of margin on each side; the ascent and the descent take
    // one pixel each.
    QCOMPARE(fraction->numeratorRecord.width, placeholder.width + 2);
    QCOMPARE(fraction->numeratorRecord.ascent, placeholder.ascent + 1);
    QCOMPARE(fraction->numeratorRecord.descent, placeholder.descent + 1);
    QCOMPARE(fraction->denominatorRecord.width, placeholder.width + 2);
}

// In all rows the width is the wider part plus two insets of 4, and the height above the axis is
// the numerator's part plus 2. For equal parts of 10 by 10, each part is 12 by 12, the width is 12
// + 8 = 20 and the height 12 + 2 = 14.
void TwoDNodesTest::fractionGeometry_data()
{
    // clang-format off
    QTest::addColumn<QSize>("numerator"); // width, ascent + descent
    QTest::addColumn<int>("numeratorAscent");
    QTest::addColumn<QSize>("denominator");
    QTest::addColumn<int>("denominatorAscent");
    // Expected boxes, worked out by hand: x from the page, y from the axis
    // (the fraction's baseline less its axis height); the fraction's own
    // box as its width, its height above the axis and its descent below
    // the baseline.
    QTest::addColumn<QRect>("upper");
    QTest::addColumn<QRect>("lower");
    QTest::addColumn<QSize>("whole");
    QTest::addColumn<int>("descent");

    // Each part is its row with a margin of 1 all round, side insets are 4.
    QTest::newRow("equal parts") << QSize(10, 10) << 8 << QSize(10, 10) << 8
                                 << QRect(104, -12, 12, 12) << QRect(104, 0, 12, 12)
                                 << QSize(20, 14) << 5;
    // The parts are 12 and 15 wide. The narrower one is centred with the half pixel dropped, (15 -
    // 12) / 2 = 1, so it starts at 104 + 1 = 105. The whole width is 15 + 8 = 23.
    QTest::newRow("numerator 3 narrower") << QSize(10, 10) << 8 << QSize(13, 10) << 8
                                          << QRect(105, -12, 12, 12) << QRect(104, 0, 15, 12)
                                          << QSize(23, 14) << 5;
    // Here the denominator is centred: its part is 9 wide against 32, (32 - 9) / 2 = 11, so it
    // starts at 104 + 11 = 115. The height is 42 + 2 = 44. The descent follows the denominator's
    // height, 7 for 14 rows where the rows above have 5 for 12.
    QTest::newRow("denominator narrower, tall") << QSize(30, 40) << 25 << QSize(7, 12) << 9
                                                << QRect(104, -42, 32, 42)
                                                << QRect(115, 0, 9, 14) << QSize(40, 44) << 7;
    // clang-format on
}

void TwoDNodesTest::fractionGeometry()
{
    QFETCH(QSize, numerator);
    QFETCH(int, numeratorAscent);
    QFETCH(QSize, denominator);
    QFETCH(int, denominatorAscent);
    QFETCH(QRect, upper);
    QFETCH(QRect, lower);
    QFETCH(QSize, whole);
    QFETCH(int, descent);
    auto line = LineOf(WithBoxes(new Dive_Object(nullptr), numerator, numeratorAscent, denominator,
                                 denominatorAscent));
    auto *fraction = static_cast<Dive_Object *>(line->root);
    fraction->Measure();
    // Placing comes after measuring, since the parts are centred and stacked by their measured
    // sizes.
    fraction->SetPosition(100, 200);
    // The axis height is asked of the fraction, not written into the table, so the expected boxes
    // hold y values relative to the axis and are shifted here.
    const int axis = 200 - fraction->AxisHeight();
    QCOMPARE(BoxRect(fraction->numeratorRecord), upper.translated(0, axis));
    QCOMPARE(BoxRect(fraction->denominatorRecord), lower.translated(0, axis));
    // A QRect made from two points includes both corners, hence 99 and 199. A width of 20 from x
    // 100 ends at column 119, and a descent of 5 below baseline 200 ends at row 204.
    QCOMPARE(BoxRect(fraction->size),
             QRect(QPoint(100, axis - whole.height()), QPoint(99 + whole.width(), 199 + descent)));
    // Items start one margin inside their part.
    QCOMPARE(fraction->firstChild->size.x, upper.x() + 1);
    QCOMPARE(fraction->lastChild->size.x, lower.x() + 1);
}

// Measures the same fraction at level 0 and at level 2. The level is handed on unchanged to both
// parts, but the axis height must not shrink with it, and since the boxes keep their size, the
// ascent must come out equal too.
void TwoDNodesTest::fractionInScriptKeepsAxis()
{
    auto line = LineOf(WithBoxes(new Dive_Object(nullptr), QSize(10, 10), 8, QSize(10, 10), 8));
    auto *fraction = static_cast<Dive_Object *>(line->root);
    int width = 0, ascent = 0, descent = 0, count = 0;
    fraction->MeasureInRow(0, width, ascent, descent, count);
    const int normalAxis = fraction->AxisHeight();
    const int normalAscent = fraction->size.ascent;

    // The totals belong to the row and are passed by reference, so they are cleared before the
    // second measurement. Otherwise the count of 1 and the width checked below would include the
    // first one.
    width = ascent = descent = count = 0;
    fraction->MeasureInRow(2, width, ascent, descent, count);
    QCOMPARE(fraction->sizeLevel, 2);
    QCOMPARE(Box(fraction->firstChild)->measuredLevel, 2);
    QCOMPARE(Box(fraction->lastChild)->measuredLevel, 2);
    QCOMPARE(fraction->AxisHeight(), normalAxis);
    QCOMPARE(fraction->size.ascent, normalAscent);
    // A fraction counts as a single item of its row although it holds two boxes.
    QCOMPARE(count, 1);
    QCOMPARE(width, fraction->size.width);
}

// The two parts differ in what a click on their margin does. Beside the numerator's item it
// changes nothing, while beside the denominator's item it puts the cursor on the fraction itself,
// on side 1 (left) or 2 (right). Side 0 means that the click went to an item inside.
void TwoDNodesTest::fractionClicks_data()
{
    // clang-format off
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("cursorSide"); // -1: the cursor stays where it was
    QTest::addColumn<bool>("hit");

    QTest::newRow("numerator item") << "numerator item" << 0 << true;
    QTest::newRow("denominator item") << "denominator item" << 0 << true;
    QTest::newRow("numerator margin") << "numerator margin" << -1 << false;
    QTest::newRow("denominator left margin") << "denominator left" << 1 << false;
    QTest::newRow("denominator right margin") << "denominator right" << 2 << false;
    // clang-format on
}

void TwoDNodesTest::fractionClicks()
{
    QFETCH(QString, where);
    QFETCH(int, cursorSide);
    QFETCH(bool, hit);
    auto line = LineOf(WithBoxes(new Dive_Object(nullptr), QSize(20, 10), 8, QSize(30, 10), 8));
    auto *fraction = static_cast<Dive_Object *>(line->root);
    fraction->Measure();
    fraction->SetPosition(50, 100);
    FixedBox *numerator = Box(fraction->firstChild);
    FixedBox *denominator = Box(fraction->lastChild);
    // The records include the margin, so their edge columns lie just outside the item boxes. The
    // parts are 22 and 32 wide, so the numerator's record starts at 50 + 4 + (32 - 22) / 2 = 59
    // and its box at 60: a click at x 59 misses the item.
    const QRect n = BoxRect(fraction->numeratorRecord);
    const QRect d = BoxRect(fraction->denominatorRecord);
    QPoint point;
    if (where == "numerator item")
        point = BoxRect(numerator->size).center();
    else if (where == "denominator item")
        point = BoxRect(denominator->size).center();
    else if (where == "numerator margin")
        point = QPoint(n.left(), n.center().y());
    else if (where == "denominator left")
        point = QPoint(d.left(), d.center().y());
    else
        point = QPoint(d.right(), d.center().y());

    Node_Object *before = line->cursorNode;
    fraction->cursorSide = 7; // not a side: shows whether the click set it
    Click(line.get(), fraction, point);
    QCOMPARE(fraction->clickHit, hit);
    if (where == "numerator item")
        QCOMPARE(numerator->clicks, 1);
    if (where == "denominator item")
        QCOMPARE(denominator->clicks, 1);
    // A side of -1 means that the click must leave all of this untouched, so the marker value 7
    // and the old cursor node have to survive.
    if (cursorSide < 0) {
        QCOMPARE(fraction->cursorSide, 7);
        QCOMPARE(line->cursorNode, before);
    } else {
        QCOMPARE(fraction->cursorSide, cursorSide);
    }
    // Only a click beside an item makes the fraction the cursor node. The casts give both
    // arguments of QCOMPARE the same type, which its template requires.
    if (cursorSide > 0) {
        QCOMPARE(line->cursorNode, static_cast<Node_Object *>(fraction));
        QCOMPARE(line->currentNode, static_cast<Node_Object *>(fraction));
    }
}

// The fraction is selected as a whole when the rectangle comes from outside across its edge and
// reaches a part. A rectangle that stays inside one part does not select it.
void TwoDNodesTest::fractionSelection_data()
{
    // clang-format off
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<bool>("whole");

    QTest::newRow("across the left edge into the numerator") << "left" << true;
    QTest::newRow("across the right edge into the denominator") << "right" << true;
    QTest::newRow("inside the numerator") << "inside" << false;
    QTest::newRow("left of the fraction, touching nothing") << "outside" << false;
    // clang-format on
}

void TwoDNodesTest::fractionSelection()
{
    QFETCH(QString, rectangle);
    QFETCH(bool, whole);
    auto line = LineOf(WithBoxes(new Dive_Object(nullptr), QSize(20, 10), 8, QSize(20, 10), 8));
    auto *fraction = static_cast<Dive_Object *>(line->root);
    fraction->Measure();
    int x = 50, y = 100;
    // The first Arrange places the parts so that the rectangles can be built from their boxes. It
    // also moves x past the fraction: parts 22 wide give a width of 30, and one more pixel takes x
    // from 50 to 81.
    fraction->Arrange(x, y);
    QCOMPARE(x, 50 + fraction->size.width + 1);
    const QRect n = BoxRect(fraction->numeratorRecord);
    const QRect d = BoxRect(fraction->denominatorRecord);
    // The fraction covers x 50 to 79 and the parts start at 54. "left" runs from 40 to 57, "right"
    // from three columns inside the denominator to 110, and "outside" ends at 29, short of the
    // fraction.
    QRect rect;
    if (rectangle == "left")
        rect = QRect(QPoint(40, n.top() + 2), QPoint(n.left() + 3, n.top() + 4));
    else if (rectangle == "right")
        rect =
            QRect(QPoint(d.right() - 3, d.top() + 2), QPoint(fraction->size.x + 60, d.top() + 4));
    else if (rectangle == "inside")
        rect = n.adjusted(2, 2, -2, -2);
    else
        rect = QRect(10, n.top(), 20, 5);

    // Selection is worked out during the next Arrange, so the rectangle must be set before it. The
    // bounds are cleared so that whatever they contain afterwards comes from that call.
    line->selecting = true;
    line->selectionRect = rect;
    line->selectionBounds = QRect();
    // The first Arrange moved x on; without the reset the fraction would land further right, away
    // from the rectangle built from its old place.
    x = 50;
    fraction->Arrange(x, y);
    // The bounds must take in the fraction's full box only when it is selected as a whole.
    // Selecting items inside a part may still fill them with something smaller.
    QCOMPARE(line->selectionBounds.contains(BoxRect(fraction->size)), whole);
}

void TwoDNodesTest::fractionPaintedSelectedWhenBoundsMeetBar()
{
    auto line = LineOf(WithBoxes(new Dive_Object(nullptr), QSize(20, 10), 8, QSize(20, 10), 8));
    auto *fraction = static_cast<Dive_Object *>(line->root);
    fraction->Measure();
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 50, y = 100;
    fraction->Paint(x, y, &painter);
    QVERIFY(!fraction->selected);
    QVERIFY(fraction->layout.barRect.isValid());
    // The bar is drawn at the axis, between the parts.
    QCOMPARE(fraction->layout.barRect.top(), 100 - fraction->AxisHeight() - 1);

    // The bar lies in the numerator's bottom margin, the row just above the axis, and the
    // numerator's box ends one row higher. Bounds equal to that box therefore do not meet the bar,
    // and the fraction is painted normally.
    line->selecting = true;
    line->selectionBounds = BoxRect(fraction->firstChild->size);
    x = 50;
    fraction->Paint(x, y, &painter);
    QVERIFY(!fraction->selected); // the numerator's items stop above the bar

    // The full box contains the bar, so this time the fraction counts as selected and is painted
    // inverted.
    line->selectionBounds = BoxRect(fraction->size);
    x = 50;
    fraction->Paint(x, y, &painter);
    QVERIFY(fraction->selected);
    painter.end();
    // Inverse video: the box is filled dark, the bar drawn white.
    const QRect bar = fraction->layout.barRect;
    // The first pixel is on the bar. The second lies in the fraction's left inset, where neither
    // part draws, so it shows the background fill.
    QCOMPARE(qGray(image.pixel(bar.center())), 255);
    QVERIFY(qGray(image.pixel(fraction->size.x + 1, fraction->size.baseline)) < 128);
}

void TwoDNodesTest::powerGeometry_data()
{
    // clang-format off
    QTest::addColumn<QSize>("base");
    QTest::addColumn<int>("baseAscent");
    QTest::addColumn<QSize>("exponent");
    QTest::addColumn<int>("exponentAscent");
    // Expected boxes at (20, 80), worked out by hand: the exponent starts on
    // the base's last column, its baseline 4 pixels below the base's top,
    // raised by its own descent when that reaches half the base's height.
    QTest::addColumn<QRect>("baseBox");
    QTest::addColumn<QRect>("exponentBox");
    // The exponent shares one column with the base, so the width is 12 + 8 - 1 = 19. The box runs
    // from the higher top of the two parts down to the base's last row.
    QTest::addColumn<QRect>("whole");

    // Records: base (12, 9, 3); exponent (8, 6, d + 1). Half the base's height is 6.
    QTest::newRow("short exponent") << QSize(10, 10) << 8 << QSize(6, 6) << 5
                                    << QRect(20, 71, 12, 12) << QRect(31, 69, 8, 8)
                                    << QRect(20, 69, 19, 14);
    // With the descent at 5, still below 6, the exponent is not raised. Its baseline is the base's
    // top plus 4, 71 + 4 = 75, and its ascent of 6 puts its top at 69. Its last row is 79, inside
    // the base's rows, so the whole box is as in the row above.
    QTest::newRow("exponent descent just under half")
        << QSize(10, 10) << 8 << QSize(6, 9) << 5 << QRect(20, 71, 12, 12)
        << QRect(31, 69, 8, 11) << QRect(20, 69, 19, 14);
    // One more pixel makes the descent 6 and reaches the limit. The baseline moves up by those 6,
    // from 75 to 69, and the top from 69 to 63. The whole box then spans rows 63 to 82, a height
    // of 20.
    QTest::newRow("exponent descent half the base")
        << QSize(10, 10) << 8 << QSize(6, 10) << 5 << QRect(20, 71, 12, 12)
        << QRect(31, 63, 8, 12) << QRect(20, 63, 19, 20);
    // clang-format on
}

void TwoDNodesTest::powerGeometry()
{
    QFETCH(QSize, base);
    QFETCH(int, baseAscent);
    QFETCH(QSize, exponent);
    QFETCH(int, exponentAscent);
    QFETCH(QRect, baseBox);
    QFETCH(QRect, exponentBox);
    QFETCH(QRect, whole);
    auto line =
        LineOf(WithBoxes(new Pow_Object(nullptr), base, baseAscent, exponent, exponentAscent));
    auto *power = static_cast<Pow_Object *>(line->root);
    power->Measure();
    power->SetPosition(20, 80);
    QCOMPARE(BoxRect(power->baseRecord), baseBox);
    QCOMPARE(BoxRect(power->exponentRecord), exponentBox);
    QCOMPARE(BoxRect(power->size), whole);
    // The power has no baseline of its own: it takes the base's, and the exponent only adds height
    // above.
    QCOMPARE(power->baseRecord.baseline, 80);
}

void TwoDNodesTest::exponentLevel()
{
    // x^(y^z): the inner power's exponent is at level 2 as well.
    auto *inner = WithBoxes(new Pow_Object(nullptr), QSize(8, 8), 6, QSize(8, 8), 6);
    auto *outer = new Pow_Object(nullptr);
    Node_Object::InsertChildAfter(new FixedBox(nullptr, 10, 8, 2), outer, nullptr);
    Node_Object::InsertChildAfter(inner, outer, outer->firstChild);
    auto line = LineOf(outer);
    // Measuring the outer power at level 0 measures its exponent at level 2. The level does not
    // add up with depth, so the inner exponent gets 2 again, not 4.
    outer->Measure();
    QCOMPARE(Box(outer->firstChild)->measuredLevel, 0);
    QCOMPARE(inner->sizeLevel, 2);
    QCOMPARE(Box(inner->firstChild)->measuredLevel, 2);
    QCOMPARE(Box(inner->lastChild)->measuredLevel, 2);
    QCOMPARE(outer->sizeLevel, 0); // restored after the exponent

    // A placeholder measures smaller in an exponent than in the base.
    auto square = Line(QStringLiteral("+Power(+Terminal, +Terminal)"));
    auto *power = static_cast<Pow_Object *>(square->root);
    power->Measure();
    // Both parts hold the same kind of node, so the difference in height can only come from the
    // level. Fixed boxes could not show this, as they do not shrink.
    QVERIFY(power->exponentRecord.ascent + power->exponentRecord.descent <
            power->baseRecord.ascent + power->baseRecord.descent);
}

// Drawing the exponent changes the painter's font, and what is drawn next in the row relies on the
// font that is left behind. The power must therefore end with the font of its own level:
// NodeFont(1) when it is itself in a script at level 2, NodeFont(0) at level 0.
void TwoDNodesTest::nestedPowerLeavesScriptFont()
{
    auto line = LineOf(WithBoxes(new Pow_Object(nullptr), QSize(8, 8), 6, QSize(8, 8), 6));
    auto *power = static_cast<Pow_Object *>(line->root);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);

    // Setting the level by hand stands for a power that sits inside another exponent. Measure and
    // Draw both work from it, and Draw must leave it as it was.
    power->sizeLevel = 2;
    power->Measure();
    power->Draw(&painter, 10, 50);
    QCOMPARE(painter.font().pointSize(), line->NodeFont(1).pointSize());
    QCOMPARE(power->sizeLevel, 2);

    power->sizeLevel = 0;
    power->Measure();
    power->Draw(&painter, 10, 50);
    QCOMPARE(painter.font().pointSize(), line->NodeFont(0).pointSize());
}

void TwoDNodesTest::powerClickBesideParts()
{
    auto line = LineOf(WithBoxes(new Pow_Object(nullptr), QSize(20, 10), 8, QSize(10, 8), 6));
    auto *power = static_cast<Pow_Object *>(line->root);
    power->Measure();
    power->SetPosition(30, 60);
    // Bottom-right corner: under the exponent, right of the base.
    const QRect box = BoxRect(power->size);
    // The base covers x 30 to 51 and rows 51 to 62, the exponent x 51 to 62 and rows 48 to 57. The
    // corner at (62, 62) is in neither, and the cursor goes to the right side of the power.
    Click(line.get(), power, box.bottomRight());
    QCOMPARE(power->cursorSide, 2);
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(power));
    // The top left corner at (30, 48) is above the base and left of the exponent, so it too misses
    // both parts and gives side 1.
    Click(line.get(), power, box.topLeft());
    QCOMPARE(power->cursorSide, 1);

    // A click on an item goes down to that item and resets the power's own side to 0, which was 1
    // from the click before.
    Click(line.get(), power, BoxRect(power->lastChild->size).center());
    QVERIFY(power->clickHit);
    QCOMPARE(power->cursorSide, 0);
    QCOMPARE(Box(power->lastChild)->clicks, 1);
}

// The same radical is built twice, with the index 2 hidden and shown. The sizes must match, so
// that revealing the index does not shift the rest of the row, and only the painted pixels may
// differ.
void TwoDNodesTest::hiddenIndexReservesSpaceButIsNotDrawn()
{
    auto hidden = Line(QStringLiteral("+Root/hidden(+Value 9, +Value 2)"));
    auto shown = Line(QStringLiteral("+Root(+Value 9, +Value 2)"));
    auto *hiddenRoot = static_cast<Root_Object *>(hidden->root);
    auto *shownRoot = static_cast<Root_Object *>(shown->root);
    QVERIFY(!hiddenRoot->ShowLastChild());
    QVERIFY(shownRoot->ShowLastChild());
    hiddenRoot->Measure();
    shownRoot->Measure();
    // A width above 2 means that the index was measured as a real item and did not collapse to its
    // margins.
    QVERIFY(hiddenRoot->indexRecord.width > 2);
    QCOMPARE(hiddenRoot->size.width, shownRoot->size.width);
    QCOMPARE(hiddenRoot->size.ascent, shownRoot->size.ascent);

    // Each call paints on a fresh white image, so the count holds the ink of one radical only. The
    // radical must be measured beforehand.
    auto paint = [](Root_Object *root) {
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        int x = 20, y = 80;
        root->Paint(x, y, &painter);
        painter.end();
        // The index's own item box, clear of the sign's strokes.
        return InkIn(image, BoxRect(root->lastChild->size));
    };
    QCOMPARE(paint(hiddenRoot), 0);
    QVERIFY(paint(shownRoot) > 0);
    // Painting with the index still at 2 must not switch the index on.
    QVERIFY(!hiddenRoot->indexVisible);
}

// An index other than 2 sets indexVisible, and nothing in the later steps clears it. Going from 2
// to 3 and back to 2 leaves the index shown, unlike a radical that was hidden from the start and
// never changed.
void TwoDNodesTest::indexBecomesVisibleForGood()
{
    auto line = Line(QStringLiteral("+Root/hidden(+Value 8, +Value 2)"));
    auto *root = static_cast<Root_Object *>(line->root);
    auto *index = static_cast<Value_Object *>(root->lastChild);
    QImage image(120, 120, QImage::Format_ARGB32);
    QPainter painter(&image);
    root->Measure();
    root->Draw(&painter, 10, 80);
    QVERIFY(!root->indexVisible);

    // The new value is followed by UpdateText, then Measure, then Draw, so that text, size and
    // picture all follow the value.
    index->value = 3;
    index->UpdateText();
    root->Measure();
    root->Draw(&painter, 10, 80);
    QVERIFY(root->indexVisible);

    index->value = 2;
    index->UpdateText();
    root->Measure();
    root->Draw(&painter, 10, 80);
    QVERIFY(root->indexVisible);
    // The index is drawn in a smaller script, so the level and the painter's font must be back at
    // the radical's own when Draw returns.
    QCOMPARE(root->sizeLevel, 0);
    QCOMPARE(painter.font().pointSize(), line->NodeFont(0).pointSize());
}

void TwoDNodesTest::radicalFromPlaceholders()
{
    auto line = LineOf(new Root_Object(nullptr));
    auto *root = line->root;
    QCOMPARE(root->childCount, 2);
    QCOMPARE(root->lastChild->type, int(NodeType::Terminal));
    // A placeholder index is shown so that it can be filled in, yet while it is empty the MathML
    // is that of a plain square root.
    QVERIFY(root->ShowLastChild());
    QVERIFY(root->ToMathML().startsWith(QStringLiteral("<mrow><msqrt>")));
}

void TwoDNodesTest::radicalSelectionFromLeft()
{
    // The false argument leaves the radical empty; the first box then becomes the radicand and the
    // second the index.
    auto line =
        LineOf(WithBoxes(new Root_Object(nullptr, false), QSize(30, 12), 9, QSize(6, 6), 5));
    auto *root = static_cast<Root_Object *>(line->root);
    root->Measure();
    int x = 40, y = 80;
    root->Arrange(x, y);
    const QRect radicand = BoxRect(root->radicandRecord);
    // The rectangle starts at x 30, left of the radical at 40, and ends in the middle of the
    // radicand. Crossing the sign in this way selects the radical as a whole.
    line->selecting = true;
    line->selectionRect =
        QRect(QPoint(30, radicand.top() + 2), QPoint(radicand.center().x(), radicand.bottom()));
    line->selectionBounds = QRect();
    x = 40;
    root->Arrange(x, y);
    QVERIFY(line->selectionBounds.contains(BoxRect(root->size)));

    // Inside the radicand alone it is left to the radicand's items.
    line->selectionRect = radicand.adjusted(3, 2, -10, -2);
    line->selectionBounds = QRect();
    x = 40;
    root->Arrange(x, y);
    QVERIFY(!line->selectionBounds.contains(BoxRect(root->size)));
}

void TwoDNodesTest::newMixedNumber()
{
    // By default the constructor builds the complete tree: a placeholder for the whole part, and a
    // fraction that has two placeholders of its own.
    auto line = LineOf(new Mixed_Object(nullptr));
    auto *mixed = line->root;
    QCOMPARE(mixed->type, int(NodeType::Mixed));
    QCOMPARE(mixed->childCount, 2);
    QCOMPARE(mixed->firstChild->type, int(NodeType::Terminal));
    QCOMPARE(mixed->lastChild->type, int(NodeType::Dive));
    QCOMPARE(mixed->lastChild->childCount, 2);
    QVERIFY(TreeText::LinkErrors(mixed).isEmpty());
}

// A mixed number takes its ascent and descent from the fraction alone; only the width adds up both
// parts. A whole part with an ascent of 60 therefore sticks out above the mixed number's box, so
// that box must not be taken as the limit of everything drawn.
void TwoDNodesTest::tallWholePartDoesNotRaiseMixed()
{
    auto line = MixedOfBoxes(60);
    auto *node = static_cast<Mixed_Object *>(line->root);
    node->Measure();
    // Makes sure that the whole part really is the taller one; otherwise the next check would
    // prove nothing.
    QVERIFY(node->wholeRecord.ascent > node->fractionRecord.ascent);
    QCOMPARE(node->size.ascent, node->fractionRecord.ascent);
    QCOMPARE(node->size.descent, node->fractionRecord.descent);
    QCOMPARE(node->size.width, node->wholeRecord.width + node->fractionRecord.width);

    node->SetPosition(10, 100);
    // The fraction follows the whole part without a gap, on the same baseline, and the fraction
    // node starts one margin pixel inside its record.
    QCOMPARE(node->fractionRecord.x, 10 + node->wholeRecord.width);
    QCOMPARE(node->fractionRecord.baseline, 100);
    QCOMPARE(node->lastChild->size.x, node->fractionRecord.x + 1);
}

void TwoDNodesTest::mixedClickOnNoItem()
{
    auto line = MixedOfBoxes(8);
    auto *node = static_cast<Mixed_Object *>(line->root);
    node->Measure();
    node->SetPosition(10, 100);
    const QRect box = BoxRect(node->size);

    // The fraction reaches higher than the short whole part, so the box's top left corner is above
    // the whole part, and its top right corner is in the fraction's side inset. Neither point is
    // on an item, and the cursor goes to the nearer side of the mixed number.
    Click(line.get(), node, box.topLeft());
    QVERIFY(!node->clickHit);
    QCOMPARE(node->cursorSide, 1);
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(node));
    Click(line.get(), node, box.topRight());
    QCOMPARE(node->cursorSide, 2);

    // An item of the fraction's denominator is reached through the fraction's parts.
    Node_Object *denominator = node->lastChild->lastChild;
    Click(line.get(), node, BoxRect(denominator->size).center());
    QVERIFY(node->clickHit);
    QCOMPARE(node->cursorSide, 0);
    QCOMPARE(Box(denominator)->clicks, 1);
}

// "forwarded" tells whether the key reached InsertInput. Some keys are finished in HandleKey,
// while others move the cursor there and are still passed on. An empty "cursor" means that the
// position is not checked.
void TwoDNodesTest::fractionKeys_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("forwarded");
    QTest::addColumn<QString>("cursor"); // "fraction", "inside", "outside"

    QTest::newRow("Down only moves") << int(Qt::Key_Down) << false << 2 << false << "";
    QTest::newRow("Up moves and goes on") << int(Qt::Key_Up) << false << 2 << true << "";
    QTest::newRow("Left from the right enters") << int(Qt::Key_Left) << false << 2 << true
                                                << "inside";
    QTest::newRow("Right from the left enters") << int(Qt::Key_Right) << false << 1 << true
                                                << "inside";
    // Left on the left side has nowhere to go inside the fraction, so the cursor moves out, to the
    // term before it in the sum.
    QTest::newRow("Left from the left leaves") << int(Qt::Key_Left) << false << 1 << true
                                               << "outside";
    QTest::newRow("Shift+Down goes on only") << int(Qt::Key_Down) << true << 2 << true
                                             << "fraction";
    // Shift+Right from the left side selects the fraction as one unit and moves the cursor to its
    // right side. It is finished there and not passed on.
    QTest::newRow("Shift+Right selects the fraction") << int(Qt::Key_Right) << true << 1
                                                      << false << "fraction";
    QTest::newRow("a digit goes on") << int(Qt::Key_5) << false << 2 << true << "fraction";
    // clang-format on
}

void TwoDNodesTest::fractionKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, side);
    QFETCH(bool, forwarded);
    QFETCH(QString, cursor);
    auto *fraction = new RecordingFraction;
    Node_Object::InsertChildAfter(new Value_Object(QStringLiteral("1"), nullptr), fraction,
                                  nullptr);
    Node_Object::InsertChildAfter(new Value_Object(QStringLiteral("2"), nullptr), fraction,
                                  fraction->firstChild);
    // The fraction is the second term of a + 1/2, so that the cursor has a place to go when it
    // leaves on the left.
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    Node_Object::InsertChildAfter(new Literal_Object(QStringLiteral("a"), nullptr, true), sum,
                                  nullptr);
    Node_Object::InsertChildAfter(fraction, sum, sum->firstChild);
    auto line = LineOf(sum);
    line->Measure();
    line->MoveTo(10, 50);
    // Both pointers have to name the fraction, and the side is set as well, to put the line in the
    // state it has with the cursor beside the fraction.
    line->cursorNode = line->currentNode = fraction;
    fraction->cursorSide = side;

    fraction->HandleKey(MakeKey(key, shift));
    QCOMPARE(!fraction->forwarded.empty(), forwarded);
    if (forwarded)
        QCOMPARE(fraction->forwarded.front(), key);
    // For "inside" the cursor must be within the fraction's subtree but not on the fraction
    // itself, which is why the node is compared as well.
    if (cursor == "fraction")
        QCOMPARE(line->cursorNode, static_cast<Node_Object *>(fraction));
    else if (cursor == "inside")
        QVERIFY(line->cursorNode != fraction && line->CursorWithin(fraction));
    else if (cursor == "outside")
        QVERIFY(!line->CursorWithin(fraction));
    if (shift && key == Qt::Key_Right) {
        QVERIFY(fraction->selected);
        QCOMPARE(fraction->cursorSide, 2);
    }
}

void TwoDNodesTest::mixedLeftFromTheRightEntersFraction()
{
    auto line = Line(QStringLiteral("+Mixed(+Value 2, +Dive(+Value 1, +Value 2))"));
    Node_Object *mixed = line->root;
    line->Measure();
    line->MoveTo(10, 50);
    line->cursorNode = line->currentNode = mixed;
    // Side 2 is the right end of the mixed number. Its neighbour there is the fraction, so Left
    // has to enter the last child and not jump over it to the whole part.
    mixed->cursorSide = 2;
    KeyInput left;
    left.key = Qt::Key_Left;
    mixed->HandleKey(left);
    QVERIFY(line->cursorNode != mixed);
    QVERIFY(line->CursorWithin(mixed->lastChild));
}

// The cursor is on the right side of the inner fraction, which is also the end of the mixed
// number. The digit must not become a third child of the mixed number; instead the mixed number
// gets a product as its parent and the digit as its next sibling.
void TwoDNodesTest::keyAtEndOfMixedFractionGoesAfterMixed()
{
    auto line = Line(QStringLiteral("+Mixed(+Value 2, +Dive(+Value 1, +Value 2))"));
    Node_Object *mixed = line->root;
    Node_Object *fraction = mixed->lastChild;
    line->cursorNode = line->currentNode = fraction;
    fraction->cursorSide = 2;
    fraction->HandleKey(MakeKey(Qt::Key_4, false));
    // The digit is typed after the mixed number, as a factor.
    QCOMPARE(mixed->parent ? mixed->parent->type : 0, int(NodeType::Multiply));
    // The null checks turn a missing parent or sibling into a failed comparison with a readable
    // message where there would otherwise be a crash.
    QCOMPARE(mixed->next ? TreeText::Write(mixed->next) : QString(), QStringLiteral("+Value 4"));
    QCOMPARE(line->cursorNode, mixed->next);
}

// On the right the cursor line is at x + width for each kind of node tested. On the left it is at
// x for fractions, radicals and mixed numbers, but 3 pixels before a power and 2 before a bracket.
void TwoDNodesTest::cursorLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("offset"); // from x; 1000 stands for x + width

    const QString fraction = QStringLiteral("+Dive(+Value 1, +Value 2)");
    QTest::newRow("fraction, left") << fraction << 1 << 0;
    QTest::newRow("fraction, right") << fraction << 2 << 1000;
    QTest::newRow("radical, left") << "+Root(+Value 2, +Value 3)" << 1 << 0;
    QTest::newRow("mixed number, left") << "+Mixed(+Value 2, " + fraction + ")" << 1 << 0;
    QTest::newRow("power, left: 3 pixels before") << "+Power(+Value 3, +Value 2)" << 1 << -3;
    QTest::newRow("power, right") << "+Power(+Value 3, +Value 2)" << 2 << 1000;
    QTest::newRow("bracket, left: 2 pixels before") << "+Parenthesis(+Value 3)" << 1 << -2;
    QTest::newRow("bracket, right") << "+Parenthesis(+Value 3)" << 2 << 1000;
    // clang-format on
}

void TwoDNodesTest::cursorLines()
{
    QFETCH(QString, tree);
    QFETCH(int, side);
    QFETCH(int, offset);
    // The cursor shows only on the page's current line.
    FakePage page(Window());
    auto *line = new Tree_Object(0, 0, Window(), &page, TreeText::Read(tree, nullptr));
    // The line is handed to the page's data, so the test keeps only a plain pointer to it and does
    // not delete it.
    page.data->AppendLine(line, true);
    Node_Object *node = line->root;
    line->Measure();
    line->MoveTo(20, 60);
    line->cursorNode = node;
    node->cursorSide = side;
    QVERIFY(node->HasCursor());

    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Black on white gives InkIn something to count.
    painter.setPen(Qt::black);
    node->DrawCursor(&painter, node->size.x, node->size.baseline);
    painter.end();
    const int lineX = offset == 1000 ? node->size.x + node->size.width : node->size.x + offset;
    // The line may stop up to 2 pixels short of the node's top and bottom. The rows from top to
    // bottom number bottom - top + 1, so the check below also allows for one missing pixel.
    const int top = node->size.baseline - node->size.ascent + 2;
    const int bottom = node->size.baseline + node->size.descent - 2;
    QVERIFY(InkIn(image, QRect(QPoint(lineX, top), QPoint(lineX, bottom))) >= bottom - top);
    // All ink in the image must be in that single column: the line is one pixel wide, and
    // DrawCursor draws nothing else.
    QCOMPARE(InkIn(image, image.rect()), InkIn(image, QRect(QPoint(lineX, 0), QPoint(lineX, 119))));

    // No side, no cursor line.
    node->cursorSide = 0;
    image.fill(Qt::white);
    QPainter again(&image);
    node->DrawCursor(&again, node->size.x, node->size.baseline);
    again.end();
    QCOMPARE(InkIn(image, image.rect()), 0);
}

void TwoDNodesTest::evaluate_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected"); // NaN: NaN expected

    const double nan = std::nan("");
    QTest::newRow("6/4") << "+Dive(+Value 6, +Value 4)" << 0.0 << 1.5;
    QTest::newRow("1/x at 0") << "+Dive(+Value 1, +Literal x)" << 0.0 << kInf;
    QTest::newRow("0/0") << "+Dive(+Value 0, +Value 0)" << 0.0 << nan;
    // A placeholder has no value, and its NaN carries through the division.
    QTest::newRow("placeholder denominator") << "+Dive(+Value 1, +Terminal)" << 0.0 << nan;
    QTest::newRow("negative fraction") << "-Dive(+Value 1, +Value 4)" << 0.0 << -0.25;
    // The sign belongs to the node it stands before. Here the base itself is negative, (-2) * (-2)
    // = 4, while in the next row the minus is applied to the finished power and gives -4.
    QTest::newRow("(-2)^2") << "+Power(-Value 2, +Value 2)" << 0.0 << 4.0;
    QTest::newRow("-(2^2)") << "-Power(+Value 2, +Value 2)" << 0.0 << -4.0;
    // A negative base with a fractional exponent gives NaN, even where a real root exists. Only
    // the radical with an odd whole index takes that root, as the cube root of -8 shows further
    // down.
    QTest::newRow("(-8)^(1/3)") << "+Power(-Value 8, +Dive(+Value 1, +Value 3))" << 0.0 << nan;
    QTest::newRow("0^-1") << "+Power(+Value 0, -Value 1)" << 0.0 << kInf;
    // The largest double is about 1.8 * 10^308, so this overflows to infinity.
    QTest::newRow("10^400") << "+Power(+Value 10, +Value 400)" << 0.0 << kInf;
    QTest::newRow("0^0") << "+Power(+Value 0, +Value 0)" << 0.0 << 1.0;
    QTest::newRow("x^2 at 3") << "+Power(+Literal x, +Value 2)" << 3.0 << 9.0;
    QTest::newRow("sqrt 9") << "+Root/hidden(+Value 9, +Value 2)" << 0.0 << 3.0;
    QTest::newRow("cube root of -8") << "+Root(-Value 8, +Value 3)" << 0.0 << -2.0;
    QTest::newRow("sqrt -4") << "+Root/hidden(-Value 4, +Value 2)" << 0.0 << nan;
    // An index that is not a whole number is neither odd nor even, so a negative radicand has no
    // result.
    QTest::newRow("index 2.5 of -1") << "+Root(-Value 1, +Value 2.5)" << 0.0 << nan;
    QTest::newRow("placeholder index") << "+Root(+Value 4, +Terminal)" << 0.0 << nan;
    QTest::newRow("2 1/2") << "+Mixed(+Value 2, +Dive(+Value 1, +Value 2))" << 0.0 << 2.5;
    // The minus covers both parts: -(2 + 0.5) = -2.5, not -2 + 0.5 = -1.5.
    QTest::newRow("-(2 1/2)") << "-Mixed(+Value 2, +Dive(+Value 1, +Value 2))" << 0.0 << -2.5;
    // clang-format on
}

void TwoDNodesTest::evaluate()
{
    QFETCH(QString, tree);
    QFETCH(double, x);
    QFETCH(double, expected);
    auto line = Line(tree);
    QVERIFY(line->root);
    // EvaluateSigned applies the root's own sign, which the rows with a leading minus depend on.
    // The name and the number give the value used for x in the tree.
    const double value = line->root->EvaluateSigned(QStringLiteral("x"), x);
    // NaN is not equal to itself, so it is tested with isnan.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
    else
        QCOMPARE(value, expected);
}

void TwoDNodesTest::mathML_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("child"); // -1 the root, else the root's child
    QTest::addColumn<QString>("expected");

    // The minus sign is written in two ways: with the prefix form when the node comes first in its
    // row or stands alone, and as a plain operator when another term precedes it.
    const QString minusFirst = QStringLiteral("<mo form=\"prefix\">&#x2212;</mo>");
    const QString minusAfter = QStringLiteral("<mo>&#x2212;</mo>");
    // The markup of the plain numbers is taken from Value nodes, so these rows test only what the
    // two-dimensional nodes put around their parts and do not break if the number markup changes.
    const QString two = QStringLiteral("<mrow>") +
                        Line(QStringLiteral("+Value 2"))->root->ToMathML() +
                        QStringLiteral("</mrow>");
    const QString three = QStringLiteral("<mrow>") +
                          Line(QStringLiteral("+Value 3"))->root->ToMathML() +
                          QStringLiteral("</mrow>");
    QTest::newRow("fraction") << "+Dive(+Value 2, +Value 3)" << -1
                              << "<mfrac>" + two + three + "</mfrac>";
    QTest::newRow("negative fraction first")
        << "+Plus(-Dive(+Value 2, +Value 3), +Value 2)" << 0
        << minusFirst + "<mfrac>" + two + three + "</mfrac>";
    QTest::newRow("negative fraction after")
        << "+Plus(+Value 2, -Dive(+Value 2, +Value 3))" << 1
        << minusAfter + "<mfrac>" + two + three + "</mfrac>";
    QTest::newRow("power") << "+Power(+Value 3, +Value 2)" << -1
                           << "<msup>" + three + two + "</msup>";
    QTest::newRow("negative power after") << "+Plus(+Value 2, -Power(+Value 3, +Value 2))" << 1
                                          << minusAfter + "<msup>" + three + two + "</msup>";
    // An index of 2 is written as a square root whether it is shown or hidden, as this row and the
    // next one prove. Any difference between the two is lost in the MathML.
    QTest::newRow("square root, hidden 2") << "+Root/hidden(+Value 3, +Value 2)" << -1
                                           << "<mrow><msqrt>" + three + "</msqrt></mrow>";
    QTest::newRow("square root, shown 2") << "+Root(+Value 3, +Value 2)" << -1
                                          << "<mrow><msqrt>" + three + "</msqrt></mrow>";
    // The radicand is written first and the index second, the order in which the node keeps its
    // children.
    QTest::newRow("cube root") << "+Root(+Value 2, +Value 3)" << -1
                               << "<mrow><mroot>" + two + three + "</mroot></mrow>";
    QTest::newRow("negative radical first") << "-Root(+Value 2, +Value 3)" << -1
                                            << minusFirst + "<mrow><mroot>" + two + three +
                                                   "</mroot></mrow>";
    // Despite its name this is the markup of two over two, which matches the trees in the rows
    // below.
    const QString half = "<mfrac>" + two + two + "</mfrac>";
    QTest::newRow("mixed") << "+Mixed(+Value 3, +Dive(+Value 2, +Value 2))" << -1
                           << "<mrow>" + three + "<mrow>" + half + "</mrow></mrow>";
    QTest::newRow("negative mixed first")
        << "+Plus(-Mixed(+Value 3, +Dive(+Value 2, +Value 2)), +Value 2)" << 0
        << minusFirst + "<mrow>" + three + "<mrow>" + half + "</mrow></mrow>";
    // A negative mixed number after another term uses the ASCII hyphen, while fractions and powers
    // in that place use U+2212. Changing it to match them breaks this row.
    QTest::newRow("negative mixed after: hyphen-minus")
        << "+Plus(+Value 2, -Mixed(+Value 3, +Dive(+Value 2, +Value 2)))" << 1
        << "<mo>-</mo><mrow>" + three + "<mrow>" + half + "</mrow></mrow>";
    // clang-format on
}

void TwoDNodesTest::mathML()
{
    QFETCH(QString, tree);
    QFETCH(int, child);
    QFETCH(QString, expected);
    auto line = Line(tree);
    QVERIFY(line->root);
    // The child is written while it sits in its row, because its place there decides the form of
    // the minus sign.
    Node_Object *node = child < 0 ? line->root : line->root->ChildAt(child);
    QCOMPARE(node->ToMathML(), expected);
}

void TwoDNodesTest::clonesKeepTheirFields()
{
    auto line = Line(QStringLiteral(
        "+Plus(+Dive(+Value 1, +Literal x), +Power(+Literal x, +Value 2), "
        "+Root/hidden(+Value 9, +Value 2), +Mixed(+Value 2, +Dive(+Value 1, +Value 2)))"));
    // The form is set by hand to a value that the clone can only have by copying it, and is
    // compared on its own below.
    line->root->firstChild->form = 1;
    Node_Object *copy = line->root->CloneSubtree();
    QCOMPARE(TreeText::Write(copy), TreeText::Write(line->root));
    QVERIFY(TreeText::LinkErrors(copy).isEmpty());
    // The casts check that each clone has the right C++ class, which equal text alone would not
    // prove.
    QVERIFY(dynamic_cast<Dive_Object *>(copy->ChildAt(0)));
    QCOMPARE(copy->ChildAt(0)->form, 1);
    QVERIFY(dynamic_cast<Pow_Object *>(copy->ChildAt(1)));
    auto *root = dynamic_cast<Root_Object *>(copy->ChildAt(2));
    QVERIFY(root);
    QVERIFY(!root->indexVisible);
    QVERIFY(dynamic_cast<Mixed_Object *>(copy->ChildAt(3)));
    // The copy was never put into a line, so nothing else frees it.
    Node_Object::DeleteSubtree(copy);
}

// Generates main(), which creates the application object before running the slots; the fonts and
// images used here depend on it.
QTEST_MAIN(TwoDNodesTest)
#include "tst_twodnodes.moc"
