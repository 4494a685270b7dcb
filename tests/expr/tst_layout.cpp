// Layout and drawing primitives: box rectangles, stacked, script and radical boxes, brackets,
// labels.
#include "expr/BoxLayout.h"
#include "expr/BracketLayout.h"
#include "expr/TextLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

PartRecord Part(int width, int ascent, int descent)
{
    PartRecord part;
    part.width = width;
    part.ascent = ascent;
    part.descent = descent;
    return part;
}

BoxLayout Stacked(PartRecord upper, PartRecord lower)
{
    BoxLayout layout;
    layout.part = {upper, lower};
    layout.settings = {2, 2, 0, 2}; // the fraction's settings
    return layout;
}

BoxLayout Script(PartRecord base, PartRecord exponent)
{
    BoxLayout layout;
    layout.part = {base, exponent};
    // With these values the exponent overlaps the base by one pixel and its baseline lies four
    // below the base's top. A base 20 wide with ascent 10 puts it at x = 19, y = -6.
    layout.settings = {0, -1, -4, 0}; // the power's settings
    return layout;
}

BoxLayout Radical(PartRecord radicand, PartRecord index)
{
    BoxLayout layout;
    layout.part = {radicand, index};
    // The last entry is an output: LayoutRadicalBox overwrites the 0 with the x offset of the
    // radicand.
    layout.settings = {1, 0, 4, 0}; // the radical's settings
    layout.contentWidth = 1;
    return layout;
}

// The radical sign over a radicand of the size, placed where the layout
// measures the sign.
RadicalGeometry SignOver(int width, int ascent, int descent)
{
    SizeRecord radicand;
    radicand.width = width;
    radicand.ascent = ascent;
    radicand.descent = descent;
    radicand.x = radicand.baseline = 1000;
    return RadicalSignGeometry(BoxRect(radicand));
}

} // namespace

// Checks the box arithmetic on hand-made parts, so that expected values can be worked out on
// paper, and the drawing code by reading pixels back. Qt Test runs the private slots; a slot
// ending in _data runs first and fills the table whose rows the slot of the same name fetches one
// by one. The layout functions return the whole box and leave the offsets in the parts, so both
// are compared.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void boxRectIncludesBothEdges();
    void partBoxAndOffset();

    void stackedBox_data();
    void stackedBox();
    void fractionBarRectangle();

    void scriptBox_data();
    void scriptBox();
    void scriptClosesUpOnBaseRoom();

    void radicalGeometryIsConsistent();
    void radicalNarrowIndexAddsNothing();
    void radicalWideIndexPushesRight();

    void bracketSize_data();
    void bracketSize();
    void bracketKindByContentHeight_data();
    void bracketKindByContentHeight();
    void drawnBracketsPaintBesideTheContent();

    void measureText();
};

void LayoutTest::boxRectIncludesBothEdges()
{
    SizeRecord size;
    size.width = 10;
    size.ascent = 8;
    size.descent = 3;
    size.x = 5;
    size.baseline = 20;
    // The baseline row counts to the descent: rows 20 - 8 = 12 to 20 + 3 - 1 = 22 are 11 rows, and
    // columns 5 to 5 + 10 - 1 = 14 are 10. QRect::bottomRight() is that last pixel, not one past
    // it.
    const QRect rect = BoxRect(size);
    QCOMPARE(rect.topLeft(), QPoint(5, 12));
    QCOMPARE(rect.bottomRight(), QPoint(14, 22));
}

void LayoutTest::partBoxAndOffset()
{
    BoxLayout layout;
    layout.x = 100;
    layout.y = 50;
    SizeRecord size;
    size.width = 7;
    size.ascent = 5;
    size.descent = 2;
    size.x = 3;
    size.baseline = -9;
    // The x and baseline of the size become the part's offsets from the layout's position.
    // PartOffset wraps the index too, so 1 and 3 both give 100 + 3 and 50 - 9.
    SetPartBox(layout, 3, size); // part 3 mod 2 = 1
    QCOMPARE(layout.part[1].width, 7);
    QCOMPARE(layout.part[1].xOffset, 3);
    QCOMPARE(layout.part[1].yOffset, -9);
    QCOMPARE(PartOffset(layout, 1), QPoint(103, 41));
    QCOMPARE(PartOffset(layout, 3), QPoint(103, 41));
}

void LayoutTest::stackedBox_data()
{
    // clang-format off
    QTest::addColumn<int>("upperWidth");
    QTest::addColumn<int>("lowerWidth");
    QTest::addColumn<int>("upperX");
    QTest::addColumn<int>("lowerX");
    QTest::addColumn<int>("width");
    QTest::newRow("equal widths") << 12 << 12 << 4 << 4 << 20;
    // The wider part sets the width, 15 + 8 = 23, and stands at 4. The other is centred over it
    // with the half difference rounded down: 4 + 5 / 2 = 6.
    QTest::newRow("narrow numerator, odd difference") << 10 << 15 << 6 << 4 << 23;
    QTest::newRow("narrow denominator") << 20 << 8 << 4 << 10 << 28;
    // clang-format on
}

void LayoutTest::stackedBox()
{
    QFETCH(int, upperWidth);
    QFETCH(int, lowerWidth);
    QFETCH(int, upperX);
    QFETCH(int, lowerX);
    QFETCH(int, width);
    BoxLayout layout = Stacked(Part(upperWidth, 8, 3), Part(lowerWidth, 9, 4));
    // A value other than 0 shows that the layout resets x, so a caller has to place the layout
    // after measuring it.
    layout.x = 40;
    const SizeRecord box = LayoutStackedBox(layout, 6);
    QCOMPARE(layout.x, 0);
    QCOMPARE(layout.axisHeight, 6);
    QCOMPARE(layout.contentWidth, std::max(upperWidth, lowerWidth));
    QCOMPARE(box.width, width);
    // With the axis 6 above the baseline the numerator's baseline lands at -9 and the
    // denominator's at 3. The numerator's top is then 9 + 8 = 17 up, and the ascent of 19 leaves 2
    // free above it.
    QCOMPARE(box.ascent, 8 + 3 + 0 + 2 + 6);
    QCOMPARE(box.descent, 9 + 4 - 7);
    QCOMPARE(layout.part[0].xOffset, upperX);
    QCOMPARE(layout.part[1].xOffset, lowerX);
    QCOMPARE(layout.part[0].yOffset, -(3 + 0 + 6));
    QCOMPARE(layout.part[1].yOffset, 9 - 6 + 0);
}

void LayoutTest::fractionBarRectangle()
{
    BoxLayout layout = Stacked(Part(10, 8, 3), Part(15, 9, 4));
    LayoutStackedBox(layout, 6);
    // Set after the layout, which clears x. The axis is then at y = 50 - 6 = 44, and the
    // denominator, the wider part, covers columns 104 to 118.
    layout.x = 100;
    layout.y = 50;
    QImage image(200, 100, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without the fill the check for stray ink would
    // compare garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawFractionBar(layout, &painter, Qt::black);
    painter.end();
    // Two rows straddling the axis, over the items of the wider part (its
    // box less the margin on each side), and not a pixel of ink beyond.
    QCOMPARE(layout.barRect.topLeft(), QPoint(105, 43));
    QCOMPARE(layout.barRect.bottomRight(), QPoint(117, 44));
    for (int y = 40; y < 48; ++y) {
        for (int x = 100; x < 125; ++x) {
            const QColor expected = layout.barRect.contains(x, y) ? Qt::black : Qt::white;
            QCOMPARE(QColor(image.pixel(x, y)), expected);
        }
    }
}

void LayoutTest::scriptBox_data()
{
    // clang-format off
    QTest::addColumn<int>("exponentDescent");
    QTest::addColumn<int>("raise");
    QTest::newRow("short exponent stays") << 2 << 0;
    QTest::newRow("just below half the base") << 6 << 0;
    // The base is 10 + 4 = 14 high. A descent of 7 reaches half of that and lifts the exponent by
    // its whole descent, so the raise jumps from 0 to 7 instead of growing gradually.
    QTest::newRow("half the base raises by the descent") << 7 << 7;
    QTest::newRow("deep exponent") << 9 << 9;
    // clang-format on
}

void LayoutTest::scriptBox()
{
    QFETCH(int, exponentDescent);
    QFETCH(int, raise);
    BoxLayout layout = Script(Part(20, 10, 4), Part(8, 6, exponentDescent));
    const SizeRecord box = LayoutScriptBox(layout);
    QCOMPARE(box.width, 20 + 8 - 1);
    QCOMPARE(box.ascent, 6 - 4 + 10 + raise);
    QCOMPARE(box.descent, 4);
    QCOMPARE(layout.part[0].xOffset, 0);
    QCOMPARE(layout.part[0].yOffset, 0);
    QCOMPARE(layout.part[1].xOffset, 19);
    QCOMPARE(layout.part[1].yOffset, -(10 - 4 + raise));
}

void LayoutTest::scriptClosesUpOnBaseRoom()
{
    // A base 20 wide showing 15 of them and its letters 13 of its ascent 18.
    BoxLayout layout = Script(Part(20, 18, 4), Part(8, 13, 2));
    ScriptBaseRoom room;
    // The room is empty space inside the base's box, taken off before the script is placed: 20 - 5
    // = 15 across and 18 - 5 = 13 up.
    room.right = 5;
    room.above = 5;
    const SizeRecord box = LayoutScriptBox(layout, room);
    // The script starts one pixel over what the base shows, its baseline
    // 4 below the top of the letters.
    QCOMPARE(layout.part[1].xOffset, 14);
    QCOMPARE(layout.part[1].yOffset, -(13 - 4));
    QCOMPARE(box.width, 14 + 8);
    QCOMPARE(box.ascent, 13 - 4 + 13);
    QCOMPARE(box.descent, 4);

    // A short script never makes the box lower or narrower than its base.
    layout = Script(Part(20, 18, 4), Part(3, 2, 1));
    // The script would end at 14 + 3 = 17 across and 9 + 2 = 11 up, so the full base box decides,
    // empty room included.
    const SizeRecord small = LayoutScriptBox(layout, room);
    QCOMPARE(small.ascent, 18);
    QCOMPARE(small.width, 20);
}

void LayoutTest::radicalGeometryIsConsistent()
{
    const RadicalGeometry sign = RadicalSignGeometry(QRect(1000, 1000, 30, 20));
    const auto &p = sign.point;
    QCOMPARE(p[0], QPoint(1030, 1000));
    QCOMPARE(p[1], QPoint(1000, 1000));
    // The foot is about the rectangle's height down and leans left by 10°.
    QVERIFY(qAbs(p[2].y() - 1020) <= 1);
    QVERIFY(p[2].x() < 1000 && p[2].x() >= 1000 - 4);
    // The hook goes half way up and to the left, the tick down and left.
    QVERIFY(p[3].y() < p[2].y() && p[3].x() < p[2].x());
    QVERIFY(p[4].y() > p[3].y() && p[4].x() < p[3].x());
    QCOMPARE(sign.strokeHeight, p[2].y() - p[1].y());
    QCOMPARE(sign.totalWidth, p[0].x() - p[4].x());
    QCOMPARE(sign.hookRise, p[2].y() - p[3].y());
    QCOMPARE(sign.hookSpan, p[2].x() - p[4].x());
    QCOMPARE(sign.signWidth, p[1].x() - p[4].x());
    // Angle 0 points straight down, as y grows downwards, and 90 points right.
    QCOMPARE(PointOnCircle(10, 10, 5, 0), QPoint(10, 15));
    QCOMPARE(PointOnCircle(10, 10, 5, 90), QPoint(15, 10));
}

void LayoutTest::radicalNarrowIndexAddsNothing()
{
    BoxLayout layout = Radical(Part(30, 12, 8), Part(1, 5, 2));
    const SizeRecord box = LayoutRadicalBox(layout);
    const RadicalGeometry sign = SignOver(30, 12, 8);
    QVERIFY(1 < sign.hookSpan);
    QCOMPARE(box.width, 2 * 1 + 0 + 4 + sign.totalWidth);
    const int descent = sign.strokeHeight - 12;
    QCOMPARE(box.descent, descent + 1);
    // The taller side wins: the radicand's ascent of 12, or the index with its height of 5 + 2, a
    // gap of 4 and the hook below it, counted from the baseline.
    QCOMPARE(box.ascent, std::max(12, 5 + 2 + 4 + sign.hookRise - descent) + 1 + 4);
    QCOMPARE(layout.part[0].xOffset, sign.signWidth + 1 + 0 + 4);
    QCOMPARE(layout.settings[3], layout.part[0].xOffset);
    QCOMPARE(layout.part[0].yOffset, 0);
    QCOMPARE(layout.part[1].xOffset, 1);
    // The hook's top is at descent - hookRise below the baseline; the index's baseline goes 4 for
    // the gap and 2 for its own descent above that.
    QCOMPARE(layout.part[1].yOffset, descent - 4 - 2 - sign.hookRise);
}

void LayoutTest::radicalWideIndexPushesRight()
{
    BoxLayout narrow = Radical(Part(30, 12, 8), Part(1, 5, 2));
    const SizeRecord narrowBox = LayoutRadicalBox(narrow);
    const int hookSpan = SignOver(30, 12, 8).hookSpan;
    // Just the part of the index beyond the hook, here 9, widens the box. It pushes the radicand
    // right by the same 9 while the index keeps its place at the left.
    BoxLayout wide = Radical(Part(30, 12, 8), Part(hookSpan + 9, 5, 2));
    const SizeRecord wideBox = LayoutRadicalBox(wide);
    QCOMPARE(wideBox.width, narrowBox.width + 9);
    QCOMPARE(wide.part[0].xOffset, narrow.part[0].xOffset + 9);
    QCOMPARE(wide.part[1].xOffset, narrow.part[1].xOffset);
}

void LayoutTest::bracketSize_data()
{
    // clang-format off
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");
    QTest::addColumn<int>("boxAscent");
    QTest::addColumn<int>("boxDescent");
    QTest::newRow("10 and 5") << 10 << 5 << 14 << 8; // 10 × 1.2 + 2, 5 × 1.25 + 2 = 8.25
    // 30 × 1.2 + 2 = 38 and 12 × 1.25 + 2 = 17. The content is 42 high, past the limit of 40, so
    // drawn brackets follow the same growth as glyphs.
    QTest::newRow("tall drawn") << 30 << 12 << 38 << 17;
    // clang-format on
}

void LayoutTest::bracketSize()
{
    QFETCH(int, ascent);
    QFETCH(int, descent);
    QFETCH(int, boxAscent);
    QFETCH(int, boxDescent);
    BracketLayout layout;
    layout.verticalMargin = 1;
    layout.bracketGap = 2;
    layout.part[0] = Part(50, ascent, descent);
    const SizeRecord box = MeasureBrackets(layout, 2, '(', ')');
    QCOMPARE(box.ascent, boxAscent);
    QCOMPARE(box.descent, boxDescent);
    QCOMPARE(box.width, layout.part[2].width + 4 + 50 + layout.part[1].width);
    QCOMPARE(layout.part[0].xOffset, layout.part[1].width + 2);
    QCOMPARE(layout.part[0].yOffset, 1);
    QCOMPARE(layout.part[1].ascent, ascent);
    QCOMPARE(layout.part[2].descent, descent);
}

void LayoutTest::bracketKindByContentHeight_data()
{
    // clang-format off
    QTest::addColumn<int>("height");
    QTest::addColumn<char>("open");
    QTest::addColumn<char>("close");
    QTest::addColumn<int>("openWidth"); // -1: the glyph's width
    QTest::addColumn<int>("closeWidth");
    QTest::newRow("39: glyphs") << 39 << '(' << ')' << -1 << -1;
    QTest::newRow("40: drawn parentheses") << 40 << '(' << ')' << 10 << 10;
    QTest::newRow("40: drawn braces") << 40 << '{' << '}' << 20 << 20;
    QTest::newRow("40: drawn bars") << 40 << '|' << '|' << 10 << 10;
    // Each side takes the width of its own character: 20 for the brace, 10 for the square bracket.
    QTest::newRow("40: brace opens a square close") << 40 << '{' << ']' << 20 << 10;
    // clang-format on
}

void LayoutTest::bracketKindByContentHeight()
{
    QFETCH(int, height);
    QFETCH(char, open);
    QFETCH(char, close);
    QFETCH(int, openWidth);
    QFETCH(int, closeWidth);
    BracketLayout layout;
    layout.verticalMargin = 1;
    layout.bracketGap = 2;
    layout.part[0] = Part(50, height - 10, 10);
    MeasureBrackets(layout, 0, open, close);
    // Glyph widths depend on the fonts of the machine, so the expected values are computed here
    // instead of being written into the table.
    if (openWidth < 0) {
        // The glyph font grows from 14 points until it is as tall as the content.
        QFont font(QStringLiteral("Arial"), 14);
        while (QFontMetrics(font).height() < height)
            font.setPointSize(font.pointSize() + 1);
        openWidth = QFontMetrics(font).horizontalAdvance(QLatin1Char(open));
        closeWidth = QFontMetrics(font).horizontalAdvance(QLatin1Char(close));
    }
    QCOMPARE(layout.part[1].width, openWidth);
    QCOMPARE(layout.part[2].width, closeWidth);
}

void LayoutTest::drawnBracketsPaintBesideTheContent()
{
    BracketLayout layout;
    layout.verticalMargin = 1;
    layout.bracketGap = 2;
    layout.part[0] = Part(40, 30, 20);
    MeasureBrackets(layout, 0, '[', ']');
    layout.x = 20;
    layout.y = 60;
    QImage image(140, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    DrawBrackets(layout, &painter, '[', ']');
    painter.end();
    const int left = 20 + 4;
    // The closing bracket begins after 10 + 2 + 40 + 2 = 54 pixels and its stroke is 4 further in,
    // at 78. The content is 50 high, so the brackets are drawn, not glyphs.
    const int right = 20 + 10 + 40 + 8;
    QCOMPARE(QColor(image.pixel(left, 60)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(right, 60)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel((left + right) / 2, 60)), QColor(Qt::white));
}

void LayoutTest::measureText()
{
    const QFont font(QStringLiteral("Arial"), 14);
    const QFontMetrics metrics(font);
    TextLabel label;
    label.margin = 3;
    label.x = 7;
    SizeRecord empty = MeasureText(label, QString(), font);
    // Empty text gets no side margins, so its width is 0 and textX stays 0, but it keeps the
    // height of a line with the margin of 3 above and below.
    QCOMPARE(empty.width, 0);
    QCOMPARE(empty.ascent, metrics.ascent() + 3);
    QCOMPARE(empty.descent, metrics.descent() + 3);
    QCOMPARE(label.x, 0);
    QCOMPARE(label.textX, 0);

    SizeRecord log = MeasureText(label, QStringLiteral("log"), font);
    QCOMPARE(log.width, metrics.horizontalAdvance(QStringLiteral("log")) + 6);
    QCOMPARE(label.textX, 3);
    QCOMPARE(label.textY, 0);
    QCOMPARE(label.text, QStringLiteral("log"));
}

// QTEST_MAIN creates the application object that fonts and QFontMetrics need.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
