// Draws the program's embedded pictures (splash, About box, window icons, tool buttons and their
// captions, action and list icons) and their resource list.
//
// Usage: qvimages <output folder>
// The pictures are plain vector drawing and text, so changing one means
// changing this file and running the "update_images" target, which writes
// into resources/images/. Captions need the fonts "Liberation Sans",
// "Liberation Sans Narrow" and, for Korean, "NanumGothic".
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// One palette serves the toolbar, action, list and window pictures alike, so a changed value here
// recolours many files at the next run. The lighter and darker tones are mostly derived from these
// with lighter() and darker().
const QColor kBlue(42, 111, 181);
const QColor kDarkBlue(24, 62, 110);
const QColor kRed(199, 24, 24);
const QColor kGreen(46, 155, 74);
const QColor kOrange(224, 138, 30);
const QColor kYellow(247, 200, 60);
const QColor kInk(51, 51, 51);
const QColor kPaper(255, 255, 255);

// A new QImage holds undefined pixels, so the fill is what makes the unpainted area transparent.
// The format is straight ARGB, with colours not multiplied by alpha.
QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Round caps and joins reach half the pen width beyond the given points, so a drawing must leave
// that margin to the image edge. The 6-pixel handle in Magnifier, for example, ends at 42 but inks
// up to 45.
QPen Outline(const QColor &color, qreal width = 2.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The sheet is a rectangle with its top right corner cut off and a grey flap laid over the cut.
// The fold measures 9 pixels whatever the size of r, so r has to be wider and taller than that;
// the smallest sheets drawn here are 11 pixels wide. The painter is left with this pen and a grey
// brush, so callers set their own again afterwards.
void Page(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const qreal fold = 9;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Outline(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(path);
    // The flap is left an open path: filling closes it implicitly, while the stroke adds just its
    // two inner edges, because the slanted one was already drawn as part of the sheet's outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(corner);
}

// Coordinates are fixed for the 48 x 48 picture, with the axes crossing at (12, 38). Curves drawn
// on top have to use that same baseline, as the parabolas with bottom 38 do.
void Axes(QPainter &p)
{
    p.setPen(Outline(kInk, 1.5));
    p.drawLine(QPointF(6, 38), QPointF(44, 38));
    p.drawLine(QPointF(12, 44), QPointF(12, 5));
    // The grid is painted after the axes, so its lines stop a pixel short of them, at y 37 and x
    // 13, instead of running across the dark strokes. The loops give x 20, 28, 36, 44 and y 30,
    // 22, 14, 6.
    p.setPen(QPen(QColor(190, 200, 215), 1));
    for (int x = 20; x <= 44; x += 8)
        p.drawLine(QPointF(x, 6), QPointF(x, 37));
    for (int y = 30; y >= 6; y -= 8)
        p.drawLine(QPointF(13, y), QPointF(44, y));
}

// Returns an open arch of 40 straight pieces whose two feet stand on bottom and whose top lies
// height above it. With (28, 38, 13, 30) it runs from (15, 38) over (28, 8) to (41, 38). Being
// open, it gets no base line when stroked; a caller who wants a closed region closes it itself.
QPainterPath Parabola(qreal cx, qreal bottom, qreal halfWidth, qreal height)
{
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        // The parameter t goes from -1 to 1 in steps of 0.05. The factor 1 - t * t is 0 at both
        // ends and 1 in the middle, and it is subtracted because y grows downwards.
        const qreal t = -1.0 + i / 20.0;
        const QPointF point(cx + t * halfWidth, bottom - height * (1 - t * t));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// The shaft runs right up to the tip and the filled head is laid over its end. Both pens are set
// from the given colour, so nothing of the caller's pen or brush survives the call.
void Arrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    p.setPen(Outline(color, 3));
    p.drawLine(from, to);
    // The back corners of the head lie 7 pixels from the tip, turned 0.5 radians to either side of
    // the shaft. For a level arrow ending at (33, 22) they fall at about (26.9, 25.4) and (26.9,
    // 18.6). Using atan2 makes this work for any direction, vertical ones included.
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const qreal size = 7;
    QPolygonF head;
    head << to << to - QPointF(size * std::cos(angle - 0.5), size * std::sin(angle - 0.5))
         << to - QPointF(size * std::cos(angle + 0.5), size * std::sin(angle + 0.5));
    p.setBrush(color);
    p.setPen(Outline(color, 1));
    p.drawPolygon(head);
}

// The argument at is the top left corner of the mark, not its centre, and size is its width. For
// (24, 22) and 20 the stroke goes (24, 32), (31.6, 39.6), (44, 22) with a pen 4 wide, so the mark
// keeps its proportions at other sizes.
void Check(QPainter &p, QPointF at, qreal size, const QColor &color)
{
    QPainterPath path;
    path.moveTo(at + QPointF(0, size * 0.5));
    path.lineTo(at + QPointF(size * 0.38, size * 0.88));
    path.lineTo(at + QPointF(size, 0));
    // Without this the brush left by an earlier shape would fill the open angle of the mark.
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(color, size / 5));
    p.drawPath(path);
}

// Boxes 8 high are placed every 10 pixels, which leaves a gap of 2 between them. Three boxes from
// y 9 therefore end at y 37. The two blues alternate, starting with the darker one.
void Stack(QPainter &p, qreal x, qreal y, int count)
{
    p.setPen(Outline(kDarkBlue, 1.5));
    for (int i = 0; i < count; ++i) {
        p.setBrush(i % 2 ? QColor(160, 200, 240) : QColor(120, 170, 225));
        p.drawRoundedRect(QRectF(x, y + i * 10, 12, 8), 2, 2);
    }
}

// The argument bars carries two meanings: from 0 to 4 it is the number of green bars under the
// eye, and a negative value strikes the eye out in red and leaves the bars away.
void Eye(QPainter &p, int bars)
{
    QPainterPath eye;
    eye.moveTo(4, 20);
    eye.quadTo(24, 2, 44, 20);
    eye.quadTo(24, 38, 4, 20);
    p.setPen(Outline(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(eye);
    QRadialGradient iris(QPointF(24, 20), 8);
    iris.setColorAt(0, kBlue.lighter(140));
    iris.setColorAt(1, kDarkBlue);
    p.setBrush(iris);
    p.drawEllipse(QPointF(24, 20), 7.5, 7.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(24, 20), 3, 3);
    if (bars < 0) {
        p.setPen(Outline(kRed, 3));
        p.drawLine(QPointF(8, 36), QPointF(40, 4));
        return;
    }
    // Four bars are drawn whatever the count, the ones from index bars upwards in light grey, so
    // the level reads as a share of four. They stand on y 44 with heights 2.5, 5, 7.5 and 10; the
    // tallest begins at y 34, below the lower lid, which reaches about y 29.
    for (int i = 0; i < 4; ++i) {
        const QRectF bar(9 + i * 8, 44 - (i + 1) * 2.5, 6, (i + 1) * 2.5);
        p.setPen(Outline(kInk, 1));
        p.setBrush(i < bars ? kGreen : QColor(225, 225, 225));
        p.drawRect(bar);
    }
}

void Magnifier(QPainter &p, bool plus)
{
    // The handle comes first so that the lens, painted next, covers its inner end; the round cap
    // there reaches inside the circle of radius 14 around (20, 20).
    p.setPen(Outline(kInk, 6));
    p.drawLine(QPointF(30, 30), QPointF(42, 42));
    p.setPen(Outline(kInk, 2.5));
    QRadialGradient glass(QPointF(16, 14), 18);
    glass.setColorAt(0, QColor(235, 245, 255));
    glass.setColorAt(1, QColor(170, 205, 240));
    p.setBrush(glass);
    p.drawEllipse(QPointF(20, 20), 14, 14);
    // The pen set here also draws the upright stroke, so the plus differs from the minus by that
    // one line alone.
    p.setPen(Outline(kDarkBlue, 3.5));
    p.drawLine(QPointF(13, 20), QPointF(27, 20));
    if (plus)
        p.drawLine(QPointF(20, 13), QPointF(20, 27));
}

// Changes the painter's font and pen and leaves them so, which means that a shape drawn afterwards
// needs its own pen. The flags are Qt alignment flags and centre the text in the box unless told
// otherwise.
void Text(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
          const QColor &color, int flags = Qt::AlignCenter)
{
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, flags, text);
}

using Drawing = std::function<void(QPainter &)>;

// Each tool button's picture on the top 48 x 48 square of a 48 x 64 image.
std::map<QString, Drawing> Pictures()
{
    // The keys become file names, key + "-icon.png", and the names in the caption table are the
    // same set, so a button added or renamed here needs the same change there. The functions are
    // called later, on a fresh antialiased painter, and so have to set every pen and brush they
    // rely on.
    std::map<QString, Drawing> pictures;
    pictures["new"] = [](QPainter &p) {
        Page(p, QRectF(11, 5, 26, 36));
        p.setPen(Outline(kYellow.darker(120), 1));
        p.setBrush(kYellow);
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between radius 9 and radius 4 and give a
        // five-pointed star. The start at -90 degrees points upwards because y grows downwards:
        // the first corner is (34, 27).
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 4 : 9;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(34 + r * std::cos(a), 36 + r * std::sin(a));
        }
        p.drawPolygon(star);
    };
    pictures["open"] = [](QPainter &p) {
        p.setPen(Outline(kOrange.darker(140), 1.5));
        p.setBrush(kOrange.darker(110));
        QPainterPath back;
        back.moveTo(4, 12);
        back.lineTo(17, 12);
        back.lineTo(21, 16);
        back.lineTo(40, 16);
        back.lineTo(40, 40);
        back.lineTo(4, 40);
        back.closeSubpath();
        p.drawPath(back);
        // The sheet goes between the back and the front of the folder, so that the front flap
        // hides its lower part. Page replaces the pen and brush, which is why the orange outline
        // is set again below.
        Page(p, QRectF(12, 6, 22, 26));
        QPolygonF front;
        front << QPointF(4, 40) << QPointF(11, 22) << QPointF(46, 22) << QPointF(40, 40);
        p.setPen(Outline(kOrange.darker(140), 1.5));
        p.setBrush(kYellow);
        p.drawPolygon(front);
    };
    pictures["save"] = [](QPainter &p) {
        p.setPen(Outline(kDarkBlue, 1.5));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(7, 5, 34, 36), 3, 3);
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(14, 5, 18, 12));
        p.setBrush(kDarkBlue);
        p.drawRect(QRectF(25, 7, 4, 8));
        p.setBrush(kPaper);
        p.drawRect(QRectF(12, 23, 24, 16));
        p.setPen(Outline(QColor(170, 170, 170), 1));
        // The bound gives two lines, at y 28 and 32; the next value, 36, is already past it.
        for (int y = 28; y <= 35; y += 4)
            p.drawLine(QPointF(15, y), QPointF(33, y));
    };
    pictures["print"] = [](QPainter &p) {
        // The sheet reaches down to y 21 while the printer's body starts at 18, so the body, drawn
        // later, hides its lower edge and the paper seems to stand in the slot.
        Page(p, QRectF(13, 3, 22, 18));
        p.setPen(Outline(kInk, 1.5));
        p.setBrush(QColor(150, 155, 165));
        p.drawRoundedRect(QRectF(4, 18, 40, 16), 4, 4);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(38, 24), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(12, 28, 24, 15));
        p.setPen(Outline(QColor(150, 150, 150), 1));
        p.drawLine(QPointF(15, 33), QPointF(33, 33));
        p.drawLine(QPointF(15, 37), QPointF(29, 37));
    };
    pictures["simplify"] = [](QPainter &p) {
        Stack(p, 4, 9, 3);
        Arrow(p, QPointF(19, 22), QPointF(33, 22), kRed);
        p.setPen(Outline(kDarkBlue, 1.5));
        p.setBrush(QColor(120, 170, 225));
        p.drawRoundedRect(QRectF(35, 17, 10, 10), 2, 2);
    };
    pictures["simplifyAll"] = [](QPainter &p) {
        Stack(p, 2, 9, 3);
        // The second shaft starts at 24, inside the head of the first arrow that ends at 26, so
        // the two read as one double arrow.
        Arrow(p, QPointF(16, 22), QPointF(26, 22), kRed);
        Arrow(p, QPointF(24, 22), QPointF(34, 22), kRed);
        p.setPen(Outline(kDarkBlue, 1.5));
        p.setBrush(QColor(120, 170, 225));
        p.drawRoundedRect(QRectF(36, 17, 10, 10), 2, 2);
    };
    pictures["explain"] = [](QPainter &p) {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(4, 4, 40, 30), 10, 10);
        QPolygonF tail;
        tail << QPointF(12, 32) << QPointF(10, 44) << QPointF(22, 33);
        // Uniting the tail with the rounded box gives a single outline; drawn as two shapes, the
        // bubble would show a line where they meet. The tail's two upper corners lie inside the
        // box for the same reason. The lambda, called on the spot, turns the polygon into the path
        // that united() takes.
        bubble = bubble.united([&] {
            QPainterPath t;
            t.addPolygon(tail);
            return t;
        }());
        p.setPen(Outline(kDarkBlue, 1.5));
        p.setBrush(QColor(219, 255, 193));
        p.drawPath(bubble);
        QFont font("Liberation Serif");
        font.setPixelSize(26);
        font.setBold(true);
        Text(p, QRectF(4, 4, 40, 30), "?", font, kDarkBlue);
    };
    pictures["graph"] = [](QPainter &p) {
        Axes(p);
        p.setBrush(Qt::NoBrush);
        p.setPen(Outline(kRed, 2.5));
        p.drawPath(Parabola(28, 38, 13, 30));
    };
    pictures["graphAll"] = [](QPainter &p) {
        Axes(p);
        // The closed copy is used for the fill and the open curve is stroked separately
        // afterwards, since stroking the closed path would put a red line on the x axis. The fill
        // has alpha 60 of 255, so the grid shows through it.
        QPainterPath region = Parabola(28, 38, 13, 30);
        region.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(199, 24, 24, 60));
        p.drawPath(region);
        p.setBrush(Qt::NoBrush);
        p.setPen(Outline(kRed, 2.5));
        p.drawPath(Parabola(28, 38, 13, 30));
        p.setPen(Outline(kBlue, 2.5));
        p.drawLine(QPointF(13, 34), QPointF(44, 10));
    };
    pictures["chksolution"] = [](QPainter &p) {
        p.setPen(Outline(kGreen.darker(130), 1.5));
        QRadialGradient disc(QPointF(20, 16), 24);
        disc.setColorAt(0, QColor(225, 250, 225));
        disc.setColorAt(1, QColor(170, 225, 175));
        p.setBrush(disc);
        p.drawEllipse(QPointF(24, 23), 19, 19);
        // The mark is painted after the disc and in a darker green, as otherwise it would be
        // covered or hardly stand out.
        Check(p, QPointF(13, 14), 22, kGreen.darker(120));
    };
    pictures["chkwork"] = [](QPainter &p) {
        Page(p, QRectF(6, 4, 28, 38));
        p.setPen(Outline(QColor(150, 150, 150), 1));
        for (int y = 13; y <= 33; y += 5)
            p.drawLine(QPointF(10, y), QPointF(29, y));
        Check(p, QPointF(24, 22), 20, kGreen);
    };
    pictures["support"] = [](QPainter &p) {
        p.setPen(Outline(kInk, 1.5));
        // Four quarter rings, red and white in turn, make up the life ring. A quarter follows the
        // outer circle of radius 19 for 90 degrees, then the inner one of radius 9 backwards, and
        // is closed. QPainterPath counts angles in degrees, unlike the sixteenths of a degree of
        // drawChord and drawArc.
        for (int i = 0; i < 4; ++i) {
            QPainterPath part;
            // Moves to the start of the arc first; arcTo on an empty path would add a line from
            // the origin.
            part.arcMoveTo(QRectF(5, 4, 38, 38), i * 90);
            part.arcTo(QRectF(5, 4, 38, 38), i * 90, 90);
            part.arcTo(QRectF(15, 14, 18, 18), i * 90 + 90, -90);
            part.closeSubpath();
            p.setBrush(i % 2 ? kPaper : kRed);
            p.drawPath(part);
        }
    };
    pictures["visibilityNone"] = [](QPainter &p) { Eye(p, -1); };
    pictures["visibilityLow"] = [](QPainter &p) { Eye(p, 1); };
    pictures["visibilityMedium"] = [](QPainter &p) { Eye(p, 2); };
    pictures["visibilityHigh"] = [](QPainter &p) { Eye(p, 3); };
    pictures["visibilityAll"] = [](QPainter &p) { Eye(p, 4); };
    pictures["wizard"] = [](QPainter &p) {
        p.setPen(Outline(kInk, 5));
        p.drawLine(QPointF(8, 42), QPointF(30, 20));
        // A white stroke 3 wide on the black one of 5 leaves a dark rim of a pixel on both sides,
        // which makes the light tip of the wand.
        p.setPen(Outline(kPaper, 3));
        p.drawLine(QPointF(27, 23), QPointF(30, 20));
        p.setPen(Outline(kOrange.darker(130), 1));
        p.setBrush(kYellow);
        const QPointF centres[] = {QPointF(35, 12), QPointF(20, 9), QPointF(41, 28)};
        const qreal sizes[] = {9, 5, 5};
        // The two arrays are matched by index and the bound 3 is their common length, so a further
        // star needs an entry in both and a new bound.
        for (int k = 0; k < 3; ++k) {
            QPolygonF star;
            // Eight corners, 45 degrees apart, with the odd ones pulled in to 35 % of the radius:
            // a four-pointed star with its tips to the right, bottom, left and top. For the large
            // star the radii are 9 and 3.15.
            for (int i = 0; i < 8; ++i) {
                const qreal r = i % 2 ? sizes[k] * 0.35 : sizes[k];
                const qreal a = i * M_PI / 4;
                star << centres[k] + QPointF(r * std::cos(a), r * std::sin(a));
            }
            p.drawPolygon(star);
        }
    };
    pictures["manual"] = [](QPainter &p) {
        p.setPen(Outline(kDarkBlue, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(12, 8, 30, 36));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(7, 4, 30, 36), 2, 2);
        p.setBrush(kDarkBlue);
        p.drawRect(QRectF(7, 4, 5, 36));
        QFont font("Liberation Serif");
        font.setPixelSize(22);
        font.setBold(true);
        // The box starts at x 12, where the spine ends, so the question mark is centred on the
        // visible cover and not on the whole book.
        Text(p, QRectF(12, 4, 25, 36), "?", font, kPaper);
    };
    pictures["tutor"] = [](QPainter &p) {
        p.setPen(Outline(kInk, 1.5));
        p.setBrush(QColor(250, 215, 180));
        p.drawEllipse(QPointF(24, 27), 10, 11);
        p.setBrush(kBlue);
        // The angles are in sixteenths of a degree, so this is the upper half of the ellipse. Its
        // flat edge lies at y 48, the lower end of the picture's square, and its top at 36 covers
        // the chin, which reaches y 38.
        p.drawChord(QRectF(10, 36, 28, 24), 0, 180 * 16);
        QPolygonF cap;
        cap << QPointF(24, 6) << QPointF(44, 14) << QPointF(24, 22) << QPointF(4, 14);
        p.setBrush(kInk);
        p.drawPolygon(cap);
        p.setPen(Outline(kYellow, 1.5));
        p.drawLine(QPointF(40, 15), QPointF(40, 26));
    };
    pictures["zoomIn"] = [](QPainter &p) { Magnifier(p, true); };
    pictures["zoomOut"] = [](QPainter &p) { Magnifier(p, false); };
    return pictures;
}

// A transparent image of that size with the drawing on it.
QImage Drawn(int width, int height, const Drawing &drawing)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing starts from the painter's default pen and brush with antialiasing already on;
    // whatever it changes ends with this painter and cannot reach the next picture.
    drawing(p);
    p.end();
    return image;
}

// The 22 x 22 pictures of the formula, edit and symbol actions. Each is
// saved in three forms: base + "N.png" (normal), "D.png" (disabled) and
// "A.png" (active).
void Slot(QPainter &p, const QRectF &r, bool filled)
{
    // A blue slot singles out one operand of a formula and a white one stands for an empty place;
    // the icon pairs such as newRoot and makeRoot differ in this alone.
    p.setPen(Outline(kBlue, 1.2));
    p.setBrush(filled ? kBlue : kPaper);
    p.drawRect(r);
}

// The size is given in pixels, not points, so the glyph does not depend on the screen resolution
// that the platform reports.
void Glyph(QPainter &p, const QRectF &box, const QString &text, int pixelSize, const QColor &color,
           const char *family = "Liberation Serif", bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    Text(p, box, text, font, color);
}

// The argument filled selects the blue slot: 1 the upper, 2 the lower, and any other value, such
// as the 0 of newFraction, leaves both white.
void FractionIcon(QPainter &p, int filled)
{
    Slot(p, QRectF(7, 2.5, 8, 6.5), filled == 1);
    // Set after the first slot, because Slot replaces the pen with its thin blue one.
    p.setPen(Outline(kInk, 1.6));
    p.drawLine(QPointF(4, 11), QPointF(18, 11));
    Slot(p, QRectF(7, 13, 8, 6.5), filled == 2);
}

// As in FractionIcon, the number picks the blue slot: 1 is the base, 2 the raised exponent, 0
// neither.
void PowerIcon(QPainter &p, int filled)
{
    Slot(p, QRectF(3, 8, 10, 11), filled == 1);
    Slot(p, QRectF(14, 3, 6, 6), filled == 2);
}

void RootIcon(QPainter &p, bool filled)
{
    p.setPen(Outline(kInk, 1.6));
    // drawPath also fills an open path with the current brush, so the brush is switched off to
    // keep the root sign a plain line.
    p.setBrush(Qt::NoBrush);
    QPainterPath sign;
    sign.moveTo(2, 12);
    sign.lineTo(5, 11);
    sign.lineTo(8, 19);
    sign.lineTo(11, 3.5);
    sign.lineTo(20.5, 3.5);
    p.drawPath(sign);
    Slot(p, QRectF(12, 7, 7.5, 10), filled);
}

// The argument kind indexes the table unchecked and must lie from 0 to 3. The first character of
// the pair goes to the left strip, the last to the right one; the strips of 7 pixels and the slot
// of 8 between them add up to the 22 of the icon.
void Fences(QPainter &p, int kind, bool filled)
{
    static const char *const fences[] = {"()", "[]", "{}", "||"};
    const QString pair = QString::fromLatin1(fences[kind]);
    Glyph(p, QRectF(0, -1, 7, 22), pair.left(1), 19, kInk, "Liberation Sans");
    Glyph(p, QRectF(15, -1, 7, 22), pair.right(1), 19, kInk, "Liberation Sans");
    Slot(p, QRectF(7, 5.5, 8, 10), filled);
}

void MatrixIcon(QPainter &p, bool determinant)
{
    p.setPen(Outline(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    // Plain upright lines mark the determinant; the matrix gets the same lines with short hooks
    // turned inwards at both ends.
    if (determinant) {
        p.drawLine(QPointF(2.5, 2), QPointF(2.5, 20));
        p.drawLine(QPointF(19.5, 2), QPointF(19.5, 20));
    } else {
        p.drawPolyline(
            QPolygonF({QPointF(5, 2), QPointF(2.5, 2), QPointF(2.5, 20), QPointF(5, 20)}));
        p.drawPolyline(
            QPolygonF({QPointF(17, 2), QPointF(19.5, 2), QPointF(19.5, 20), QPointF(17, 20)}));
    }
    // Two columns and two rows give four white cells of 5 x 5.5, which stay between the side lines
    // at 2.5 and 19.5.
    for (qreal x : {5.5, 11.5})
        for (qreal y : {4.5, 11.5})
            Slot(p, QRectF(x, y, 5, 5.5), false);
}

void Scissors(QPainter &p)
{
    p.setPen(Outline(kInk, 1.6));
    p.drawLine(QPointF(5, 2), QPointF(15, 15));
    p.drawLine(QPointF(17, 2), QPointF(7, 15));
    p.setPen(Outline(kRed, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 14, 6, 6));
    p.drawEllipse(QRectF(14, 14, 6, 6));
}

void Turn(QPainter &p, bool back)
{
    p.save();
    // The forward arrow is the backward one mirrored in the 22-pixel width. A point is first
    // flipped and then shifted, so x becomes 22 - x and the arrow's tip moves from (2, 5) to (20,
    // 5). The save and restore around it keep the mirrored coordinates from affecting later
    // drawing on the same painter.
    if (!back) {
        p.translate(22, 0);
        p.scale(-1, 1);
    }
    p.setPen(Outline(kBlue, 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(6, 9);
    arc.cubicTo(QPointF(12, 3), QPointF(21, 6), QPointF(18, 15));
    arc.lineTo(15, 18);
    p.drawPath(arc);
    p.setBrush(kBlue);
    p.setPen(Outline(kBlue, 1));
    p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(9, 4), QPointF(6, 12)}));
    p.restore();
}

std::map<QString, Drawing> ActionIcons()
{
    // The keys are the base names of the saved files, to which the letter of the form is added.
    // The key "saveAs" is also compared in main, which gives its files another ending, so renaming
    // it takes a change in both places.
    std::map<QString, Drawing> icons;
    icons["undo"] = [](QPainter &p) { Turn(p, true); };
    icons["redo"] = [](QPainter &p) { Turn(p, false); };
    // The function already has the signature of Drawing and is stored as it is; the others need a
    // lambda to supply their further arguments.
    icons["cut"] = Scissors;
    icons["copy"] = [](QPainter &p) {
        Page(p, QRectF(2, 2, 11, 14));
        // The front sheet comes second and covers part of the first.
        Page(p, QRectF(8, 6, 11, 14));
    };
    icons["paste"] = [](QPainter &p) {
        p.setPen(Outline(kOrange.darker(150), 1.2));
        p.setBrush(kOrange);
        p.drawRoundedRect(QRectF(2, 3, 13, 17), 2, 2);
        p.setBrush(kInk);
        p.drawRect(QRectF(5.5, 1.5, 6, 3));
        Page(p, QRectF(9, 8, 11, 13));
    };
    icons["saveAs"] = [](QPainter &p) {
        p.setPen(Outline(kDarkBlue, 1.2));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(2, 2, 15, 17), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 2, 9, 6));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(5, 12, 9, 7));
        p.setPen(Outline(kOrange.darker(130), 2.4));
        p.drawLine(QPointF(11, 20), QPointF(20, 10));
        p.setPen(Outline(kInk, 1));
        p.drawLine(QPointF(10, 21), QPointF(11, 20));
    };
    icons["mixed"] = [](QPainter &p) {
        Glyph(p, QRectF(0, 2, 10, 18), "1", 17, kInk);
        Slot(p, QRectF(11, 2.5, 7, 6), false);
        p.setPen(Outline(kInk, 1.4));
        p.drawLine(QPointF(10, 11), QPointF(19, 11));
        Slot(p, QRectF(11, 13.5, 7, 6), false);
    };
    icons["newFraction"] = [](QPainter &p) { FractionIcon(p, 0); };
    icons["makeNum"] = [](QPainter &p) { FractionIcon(p, 1); };
    icons["makeDeno"] = [](QPainter &p) { FractionIcon(p, 2); };
    icons["newPower"] = [](QPainter &p) { PowerIcon(p, 0); };
    icons["makeBase"] = [](QPainter &p) { PowerIcon(p, 1); };
    icons["makePower"] = [](QPainter &p) { PowerIcon(p, 2); };
    icons["newRoot"] = [](QPainter &p) { RootIcon(p, false); };
    icons["makeRoot"] = [](QPainter &p) { RootIcon(p, true); };
    icons["abs"] = [](QPainter &p) { Fences(p, 3, false); };
    icons["makeAbs"] = [](QPainter &p) { Fences(p, 3, true); };
    icons["brace1"] = [](QPainter &p) { Fences(p, 0, false); };
    icons["brace2"] = [](QPainter &p) { Fences(p, 1, false); };
    icons["brace3"] = [](QPainter &p) { Fences(p, 2, false); };
    icons["makeBrace1"] = [](QPainter &p) { Fences(p, 0, true); };
    icons["makeBrace2"] = [](QPainter &p) { Fences(p, 1, true); };
    icons["makeBrace3"] = [](QPainter &p) { Fences(p, 2, true); };
    icons["matrix"] = [](QPainter &p) { MatrixIcon(p, false); };
    icons["determinant"] = [](QPainter &p) { MatrixIcon(p, true); };
    icons["subs"] = [](QPainter &p) {
        Glyph(p, QRectF(1, 0, 13, 18), "x", 18, kInk, "Liberation Serif", true);
        Slot(p, QRectF(13, 12, 6.5, 7.5), false);
    };
    // These narrow literals are decoded with fromUtf8 below, so the compiler has to store the
    // escapes as UTF-8; under another execution character set the signs would come out wrong.
    const std::pair<const char *, const char *> symbols[] = {{"divide", "\u00f7"},
                                                             {"lThanE", "\u2264"},
                                                             {"gThanE", "\u2265"},
                                                             {"lThan", "<"},
                                                             {"gThan", ">"}};
    for (const auto &symbol : symbols) {
        const QString text = QString::fromUtf8(symbol.second);
        // The text is captured by value because the function runs after the loop and this call
        // have ended, when a reference to the local would no longer be valid.
        icons[symbol.first] = [text](QPainter &p) {
            Glyph(p, QRectF(0, -1, 22, 22), text, 20, kDarkBlue, "DejaVu Sans");
        };
    }
    const std::pair<const char *, const char *> letters[] = {
        {"e", "e"}, {"i", "i"}, {"pi", "\u03c0"}};
    for (const auto &letter : letters) {
        const QString text = QString::fromUtf8(letter.second);
        icons[letter.first] = [text](QPainter &p) {
            Glyph(p, QRectF(0, -1, 22, 22), text, 20, kInk, "Liberation Serif", true);
        };
    }
    // The word serves both as the key and as the text drawn. Three letters get 10 pixels to fit
    // the width, so "ln" is the one drawn at 12.
    for (const char *name : {"log", "ln", "sin", "sen", "cos", "tan"}) {
        const QString text = QString::fromLatin1(name);
        icons[name] = [text](QPainter &p) {
            Glyph(p, QRectF(0, 0, 22, 22), text, text.size() > 2 ? 10 : 12, kInk,
                  "Liberation Sans Narrow");
        };
    }
    return icons;
}

// The greyed form: grey levels at 45 % of the opacity.
QImage DisabledForm(const QImage &normal)
{
    // The pixels are read as straight ARGB below, so another format is converted first. Writing
    // through scanLine detaches the copy, and the caller's image keeps its colours for the active
    // form.
    QImage image = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // qGray weighs the channels as (11 r + 16 g + 5 b) / 32. An opaque pixel of (42, 111,
            // 181) becomes grey 98 with alpha 255 * 45 / 100 = 114, in whole numbers. A
            // transparent pixel keeps alpha 0, so the background stays clear.
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 45 / 100);
        }
    }
    return image;
}

// The active form: the picture on a soft highlight.
QImage ActiveForm(const QImage &normal)
{
    QImage image = Blank(normal.width(), normal.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight is painted before the picture, which then blends over it by its own alpha. The
    // half-pixel inset puts the 1-pixel border exactly on the outermost row and column of pixels
    // instead of spreading it over two.
    p.setPen(QPen(QColor(120, 160, 210), 1));
    p.setBrush(QColor(214, 230, 248));
    p.drawRoundedRect(QRectF(0.5, 0.5, normal.width() - 1, normal.height() - 1), 3, 3);
    p.drawImage(0, 0, normal);
    p.end();
    return image;
}

// The 16 x 16 pictures of list entries: the FTP file dialog's files and
// folders, and the topic chooser's chapters (a closed book) and topics (an
// open one).
std::map<QString, Drawing> ListIcons()
{
    // Many coordinates end in .5 because a 1-pixel line centred there fills one row or column of
    // pixels; on whole numbers antialiasing would smear it over two, which is plainly visible at
    // 16 x 16.
    std::map<QString, Drawing> icons;
    icons["book-close"] = [](QPainter &p) {
        // Page edges behind the cover, then the cover with its spine.
        p.setPen(Outline(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 2.5, 10, 12));
        p.setPen(Outline(kDarkBlue, 1));
        p.setBrush(kBlue);
        p.drawRect(QRectF(2.5, 1.5, 10.5, 12));
        p.setBrush(kDarkBlue);
        p.drawRect(QRectF(2.5, 1.5, 2.5, 12));
        p.setPen(Outline(kYellow, 1.2));
        p.drawLine(QPointF(7, 5), QPointF(11, 5));
        p.drawLine(QPointF(7, 7.5), QPointF(11, 7.5));
    };
    icons["book-open"] = [](QPainter &p) {
        // Two pages spread from the spine over the cover's edge.
        p.setPen(Outline(kDarkBlue, 1));
        p.setBrush(kBlue);
        QPolygonF cover;
        cover << QPointF(0.5, 4) << QPointF(8, 6) << QPointF(15.5, 4) << QPointF(15.5, 14.5)
              << QPointF(8, 15.5) << QPointF(0.5, 14.5);
        p.drawPolygon(cover);
        p.setPen(Outline(kInk, 1));
        p.setBrush(kPaper);
        QPolygonF left;
        left << QPointF(1.5, 2.5) << QPointF(8, 4.5) << QPointF(8, 14) << QPointF(1.5, 12.5);
        QPolygonF right;
        right << QPointF(14.5, 2.5) << QPointF(8, 4.5) << QPointF(8, 14) << QPointF(14.5, 12.5);
        p.drawPolygon(left);
        p.drawPolygon(right);
        p.setPen(Outline(QColor(150, 150, 150), 0.8));
        // The outer end of a text line lies a pixel higher than the end at the spine, which
        // follows the slope of the page edges, from 2.5 outside to 4.5 in the middle.
        for (const qreal y : {6.0, 8.5, 11.0}) {
            p.drawLine(QPointF(3, y - 1), QPointF(6.5, y));
            p.drawLine(QPointF(9.5, y), QPointF(13, y - 1));
        }
    };
    icons["ftp_folder"] = [](QPainter &p) {
        p.setPen(Outline(kOrange.darker(140), 1));
        p.setBrush(kYellow);
        QPolygonF folder;
        folder << QPointF(1.5, 3.5) << QPointF(6, 3.5) << QPointF(7.5, 5) << QPointF(14.5, 5)
               << QPointF(14.5, 13.5) << QPointF(1.5, 13.5);
        p.drawPolygon(folder);
    };
    // Page cannot serve here: its 9-pixel fold would take up the whole width of this 9-pixel
    // sheet, so the corner is cut by 3 pixels and has no flap.
    const auto smallPage = [](QPainter &p) {
        QPolygonF page;
        page << QPointF(3.5, 1.5) << QPointF(9.5, 1.5) << QPointF(12.5, 4.5) << QPointF(12.5, 14.5)
             << QPointF(3.5, 14.5);
        p.setPen(Outline(kInk, 1));
        p.setBrush(kPaper);
        p.drawPolygon(page);
    };
    icons["ftp_file"] = smallPage;
    // The lambda keeps its own copy of smallPage, as the local one is gone by the time the map's
    // functions are called.
    icons["ftp_qvw"] = [smallPage](QPainter &p) {
        smallPage(p);
        p.setPen(Outline(kBlue, 1.5));
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    };
    return icons;
}

// One caption in one language. The name ties it to the button picture of the same key, and the
// language code both picks the font and becomes part of the file name.
struct Caption
{
    QString name;
    QString language;
    QString text;
};

QList<Caption> Captions()
{
    // The English text is required, since it is added without a test. A null in es or ko means
    // that no picture is made for that language: "manual" yields an English and a Korean one,
    // "tutor" an English and a Spanish one. The texts are decoded as UTF-8, so the source file has
    // to be saved and compiled as such.
    const struct
    {
        const char *name;
        const char *en;
        const char *es;
        const char *ko;
    } table[] = {
        {"chksolution", "Check", "Comprobar", "검산"},
        {"chkwork", "My work", "Mi trabajo", "풀이 확인"},
        {"explain", "Explain", "Explicar", "설명"},
        {"graphAll", "Graph all", "Graf. todo", "전체 그래프"},
        {"graph", "Graph", "Graficar", "그래프"},
        {"new", "New", "Nuevo", "새로"},
        {"open", "Open", "Abrir", "열기"},
        {"print", "Print", "Imprimir", "인쇄"},
        {"save", "Save", "Guardar", "저장"},
        {"simplifyAll", "Simplify all", "Simpl. todo", "모두 간단히"},
        {"simplify", "Simplify", "Simplificar", "간단히"},
        {"support", "Support", "Soporte", "지원"},
        {"visibilityAll", "All", "Todo", "모두"},
        {"visibilityHigh", "High", "Alto", "높음"},
        {"visibilityLow", "Low", "Bajo", "낮음"},
        {"visibilityMedium", "Medium", "Medio", "중간"},
        {"visibilityNone", "None", "Nada", "없음"},
        {"wizard", "Wizards", "Asistentes", "마법사"},
        {"manual", "Manual", nullptr, "설명서"},
        {"tutor", "Tutor", "Tutor", nullptr},
        {"zoomIn", "Zoom in", "Acercar", nullptr},
        {"zoomOut", "Zoom out", "Alejar", nullptr},
    };
    QList<Caption> captions;
    for (const auto &row : table) {
        captions.append({row.name, "en", QString::fromUtf8(row.en)});
        if (row.es)
            captions.append({row.name, "es", QString::fromUtf8(row.es)});
        if (row.ko)
            captions.append({row.name, "ko", QString::fromUtf8(row.ko)});
    }
    return captions;
}

// A caption on the bottom band of a 48 x 64 image, shrunk until it fits one line.
QImage CaptionImage(const Caption &caption)
{
    // The image has the full size of a button picture though just its lowest 16 rows are painted.
    // Icons keep to the top 48, so a caption can be laid over an icon at the same origin.
    QImage image = Blank(48, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The Korean texts need a font that has Hangul; the other two languages share the narrow one,
    // which leaves room for longer words.
    QFont font(caption.language == "ko" ? "NanumGothic" : "Liberation Sans Narrow");
    font.setBold(true);
    int size = 11;
    // Tries 11, 10, 9 and 8 pixels and stops at the first size at which the text is at most 47
    // wide. If none fits, the loop ends with size 7, which is used without being measured, so a
    // very long text can still run over the band.
    for (; size > 7; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(caption.text) <= 47)
            break;
    }
    // Needed for the case where the loop ran out: the font then still has size 8 while size is
    // already 7.
    font.setPixelSize(size);
    const QRectF band(0, 48, 48, 16);
    // A light halo keeps the text readable on any toolbar colour.
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 170));
    // Four translucent copies, each moved by one pixel to one side, form the halo. They have to
    // come before the dark text, which would otherwise be veiled by them.
    for (const QPointF &offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        p.drawText(band.translated(offset), Qt::AlignCenter, caption.text);
    p.setPen(kInk);
    p.drawText(band, Qt::AlignCenter, caption.text);
    return image;
}

// Every measure is a share of the box, so the same mark serves at 30, 48, 52 and 64 pixels. The
// box should be square, because the red stroke takes its vertical offsets from the width too.
void Logo(QPainter &p, const QRectF &box)
{
    // The light centre sits above and to the left of the middle, which makes the flat disc look
    // like a lit ball.
    QRadialGradient disc(box.topLeft() + QPointF(box.width() * 0.35, box.height() * 0.3),
                         box.width() * 0.8);
    disc.setColorAt(0, kBlue.lighter(150));
    disc.setColorAt(1, kDarkBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(box);
    QFont font("Liberation Serif");
    font.setItalic(true);
    font.setBold(true);
    font.setPixelSize(qRound(box.height() * 0.62));
    // Raising just the top of the box by 6 % of its height moves the centred letter up by half of
    // that, about 2 pixels in a box of 64.
    Text(p, box.adjusted(0, -box.height() * 0.06, 0, 0), "x", font, kPaper);
    const qreal w = box.width();
    // The stroke is a twelfth of the width, 2.5 pixels at 30; the lower limit of 1.5 takes effect
    // for boxes narrower than 18.
    p.setPen(QPen(kRed, qMax<qreal>(1.5, w / 12), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.center() + QPointF(w * 0.18, w * 0.18),
               box.bottomRight() - QPointF(w * 0.04, w * 0.04));
}

QImage AppIcon(bool graph)
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (!graph) {
        Logo(p, QRectF(1, 1, 30, 30));
        return image;
    }
    // The graph window's icon has axes of its own, as those of Axes are laid out for 48 pixels.
    // The arch stands on the x axis at y 24, from x 9 to 27, with its top at (18, 5), so moving
    // the axis means moving the curve as well.
    p.setPen(Outline(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    p.setPen(Outline(kInk, 1));
    p.drawLine(QPointF(4, 24), QPointF(28, 24));
    p.drawLine(QPointF(8, 28), QPointF(8, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(kRed, 2));
    p.drawPath(Parabola(18, 24, 9, 19));
    return image;
}

// The point is the left end of the text's baseline, not the corner of a box as in Text, so the
// letters rise above its y.
void Formula(QPainter &p, QPointF at, const QString &text, int pixelSize, const QColor &color)
{
    QFont font("Liberation Serif");
    font.setItalic(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(color);
    p.drawText(at, text);
}

QImage Background(int width, int height, qreal radius)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(253, 253, 253));
    fill.setColorAt(1, QColor(214, 226, 240));
    p.setPen(QPen(QColor(140, 165, 195), 2));
    p.setBrush(fill);
    // The border pen is 2 wide and centred on the edge, so the rectangle is drawn in by 1 pixel to
    // keep the outer half from being cut off. What lies outside the rounded corners stays
    // transparent.
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), radius, radius);
    return image;
}

QImage SplashScreen()
{
    QImage image = Background(540, 379, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint graph paper on the left, kept clear of the caption on the right.
    p.setPen(QPen(QColor(190, 205, 225), 1));
    for (int x = 24; x <= 204; x += 18)
        p.drawLine(QPointF(x, 150), QPointF(x, 352));
    for (int y = 154; y <= 352; y += 18)
        p.drawLine(QPointF(24, y), QPointF(204, y));
    // The axes lie on lines of the grid: y 298 is 154 + 8 * 18 and x 60 is 24 + 2 * 18. A change
    // of the spacing or of the start values has to keep that.
    p.setPen(Outline(kInk, 1.5));
    p.drawLine(QPointF(24, 298), QPointF(204, 298));
    p.drawLine(QPointF(60, 352), QPointF(60, 150));
    QPainterPath curve;
    for (int i = 0; i <= 60; ++i) {
        const qreal x = 30 + i * 3;
        // The curve opens downwards on the screen with its top at (132, 178), 120 pixels above the
        // axis. It crosses the axis where u * u is 2.6, that is at x of about 74 and 190.
        const qreal u = (x - 132) / 36.0;
        const QPointF point(x, 298 - 120 + 120 * u * u / 2.6);
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    // Further out the curve falls far below the graph paper, to a y of about 548 at x 30, so it is
    // clipped to the grid. The clip has to be lifted before the logo and the formulas, which lie
    // above this area.
    p.setClipRect(QRectF(24, 150, 180, 202));
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(kRed, 3));
    p.drawPath(curve);
    p.setPen(Outline(kBlue, 3));
    p.drawLine(QPointF(30, 340), QPointF(200, 190));
    p.setClipping(false);

    Logo(p, QRectF(26, 24, 64, 64));
    // The three lines are steps of one solution and belong together: 2 + 3 gives the 5 and 2 * 3
    // the 6 of the first line.
    Formula(p, QPointF(110, 48), QString::fromUtf8("x² − 5x + 6 = 0"), 24, kDarkBlue);
    Formula(p, QPointF(150, 80), QString::fromUtf8("(x − 2)(x − 3) = 0"), 20, QColor(90, 110, 140));
    Formula(p, QPointF(190, 108), QString::fromUtf8("x = 2  or  x = 3"), 18, QColor(130, 145, 170));
    return image;
}

QImage AboutBox()
{
    QImage image = Background(350, 350, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Logo(p, QRectF(20, 20, 48, 48));
    // The graph stands beside the logo, above the texts, which the box
    // writes from y 130 down.
    p.setPen(QPen(QColor(190, 205, 225), 1));
    for (int x = 90; x <= 330; x += 20)
        p.drawLine(QPointF(x, 30), QPointF(x, 110));
    for (int y = 30; y <= 110; y += 20)
        p.drawLine(QPointF(90, y), QPointF(330, y));
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(kRed, 2.5));
    QPainterPath wave;
    for (int i = 0; i <= 48; ++i) {
        const qreal x = 90 + i * 5;
        // One full period of the sine spans the 240 pixels of the grid, swinging 30 around y 70:
        // the crest is at (150, 40) and the trough at (270, 100), both inside the grid from 30 to
        // 110. The minus sign turns the crest upwards.
        const QPointF point(x, 70 - 30 * std::sin((x - 90) / 240.0 * 2 * M_PI));
        if (i == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    p.drawPath(wave);
    return image;
}

// The 48 x 64 page buttons of the preferences window, in three forms like the actions.
std::map<QString, Drawing> PreferenceIcons()
{
    std::map<QString, Drawing> icons;
    icons["color"] = [](QPainter &p) {
        // A painter's palette with five dabs of the themes' colours.
        p.setPen(Outline(kOrange.darker(160), 1.5));
        p.setBrush(QColor(236, 205, 150));
        QPainterPath board;
        board.addEllipse(QRectF(4, 12, 40, 32));
        QPainterPath hole;
        hole.addEllipse(QRectF(26, 32, 8, 7));
        // The hole is taken out of the shape, not painted over it, so it stays transparent and the
        // active form's highlight shows through it.
        p.drawPath(board.subtracted(hole));
        const QColor dabs[] = {kRed, kBlue, kGreen, kYellow, QColor(219, 255, 193)};
        const QPointF places[] = {{14, 20}, {24, 17}, {34, 21}, {12, 31}, {20, 37}};
        p.setPen(Outline(kInk, 0.8));
        // Colours and places are matched by index and the bound is their common length, so another
        // dab needs an entry in both arrays and a new bound.
        for (int i = 0; i < 5; ++i) {
            p.setBrush(dabs[i]);
            p.drawEllipse(places[i], 4, 4);
        }
    };
    icons["editor"] = [](QPainter &p) {
        // A base with a boxed exponent and a pencil.
        Glyph(p, QRectF(4, 16, 22, 28), "x", 26, kInk, "Liberation Serif", true);
        Slot(p, QRectF(24, 10, 12, 12), true);
        p.setPen(Outline(kOrange.darker(130), 4));
        p.drawLine(QPointF(26, 46), QPointF(42, 28));
        // The thin dark stroke begins where the thick orange one ends, at (26, 46), and makes the
        // pencil's point.
        p.setPen(Outline(kInk, 1.5));
        p.drawLine(QPointF(24, 48), QPointF(26, 46));
    };
    return icons;
}

// The start page: a panel with a title band, a picture on the left and
// room for the links on the right; the corners are transparent, so the
// page takes the rounded outline.
QImage StartPage()
{
    const int width = 643;
    const int height = 486;
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The path is kept because it is used twice: for the panel itself and as the clip for the
    // title band.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, width - 2, height - 2), 18, 18);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(253, 253, 253));
    fill.setColorAt(1, QColor(225, 233, 243));
    p.setPen(QPen(QColor(140, 165, 195), 2));
    p.setBrush(fill);
    p.drawPath(outline);
    // The title band, for the white "Welcome Page".
    p.save();
    // Without the clip the square corners of the band would stick out of the rounded panel and
    // spoil its transparent corners. The restore afterwards lifts the clip again for the rest of
    // the page.
    p.setClipPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(0, 0, width, 30));
    p.restore();
    // The links' side: a white card.
    p.setPen(QPen(QColor(200, 212, 228), 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(300, 60, 320, 230), 10, 10);
    // The picture: graph paper with a parabola and a line, and the logo.
    p.setPen(QPen(QColor(190, 205, 225), 1));
    // The spacing of 20 is one unit of the graph, and both axes fall on grid lines. The spacing,
    // the axes and the function at below have to be changed together.
    for (int x = 30; x <= 270; x += 20)
        p.drawLine(QPointF(x, 110), QPointF(x, 370));
    for (int y = 110; y <= 370; y += 20)
        p.drawLine(QPointF(30, y), QPointF(270, y));
    p.setPen(Outline(kInk, 1.5));
    p.drawLine(QPointF(30, 290), QPointF(270, 290));
    p.drawLine(QPointF(110, 370), QPointF(110, 110));
    // y = x² − 4x + 3 and y = x − 1, 20 pixels a unit, the origin at (110, 290).
    const auto at = [](qreal x, qreal y) { return QPointF(110 + 20 * x, 290 - 20 * y); };
    QPainterPath curve;
    for (int i = 0; i <= 50; ++i) {
        // The range from -0.5 to 4.5 is symmetric about the vertex at 2. Both ends have the value
        // 5.25, which is pixel row 185, so the curve stays on the graph paper without a clip.
        const qreal x = -0.5 + i * 0.1;
        const QPointF point = at(x, x * x - 4 * x + 3);
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(kRed, 3));
    p.drawPath(curve);
    p.setPen(Outline(kBlue, 3));
    // The line meets the parabola at (1, 0) and (4, 3), where x² − 5x + 4 is 0.
    p.drawLine(at(-2.5, -3.5), at(7, 6));
    Logo(p, QRectF(30, 46, 52, 52));
    // The text names the curve computed above, so the two must be changed together.
    Formula(p, QPointF(96, 84), QString::fromUtf8("y = x² − 4x + 3"), 22, kDarkBlue);
    // The support corner: a life ring beside the painted caption.
    p.setPen(QPen(QColor(200, 212, 228), 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(21, 437, 182, 45), 8, 8);
    p.setPen(Outline(kRed, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(46, 459.5), 13, 13);
    p.setPen(Outline(kPaper, 5));
    // The white arcs run over the same circle as the red ring, centre (46, 459.5) and radius 13.
    // The last argument is the length of the arc, not its end, again in sixteenths of a degree:
    // the gaps cover 30 to 60 and 210 to 240 degrees.
    p.drawArc(QRectF(33, 446.5, 26, 26), 30 * 16, 30 * 16);
    p.drawArc(QRectF(33, 446.5, 26, 26), 210 * 16, 30 * 16);
    return image;
}

// How a picture's undecoded pixels are kept. Straight colour, as the PNG
// holds it, for the pictures that the program composes into others (the
// tool-button icons); premultiplied, the form a pixmap keeps, for the large
// pictures that are only ever drawn (the splash screen, the About box and the
// start page): the program then draws them from the resource as they are,
// without a copy.
enum class Pixels { Straight, Premultiplied };

// The undecoded form of a picture (the 8-byte tag, "QVIMAGE1" for straight
// and "QVIMAGE2" for premultiplied pixels, width and height as 32-bit
// little-endian numbers, then the ARGB rows); the pixel resource list keeps
// them uncompressed.
bool SaveRaw(const QImage &image, const QDir &folder, const QString &name, Pixels form,
             QStringList &names)
{
    // The pixel format chosen here and the tag written next must agree, because a reader can tell
    // the two forms apart by the tag alone.
    const QImage pixels = image.convertToFormat(
        form == Pixels::Straight ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
    // The explicit length takes exactly 8 characters, without a terminating zero. With the two
    // sizes after it the header is 16 bytes long.
    QByteArray bytes(form == Pixels::Straight ? "QVIMAGE1" : "QVIMAGE2", 8);
    // Bytes are split off by shifting, lowest first, so the file is the same whatever the byte
    // order of the building machine. A width of 540, hex 21C, is stored as 1C 02 00 00.
    for (const quint32 value : {quint32(pixels.width()), quint32(pixels.height())})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    // Rows are copied by width, one 4-byte word a pixel in the order blue, green, red, alpha, with
    // no padding between them. The splash screen of 540 x 379 thus gives 16 + 818640 bytes.
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                bytes.append(char((row[x] >> shift) & 0xff));
    }
    QFile file(folder.filePath(name));
    // A short write counts as a failure just like a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "qvimages: cannot write %s\n", qPrintable(folder.filePath(name)));
        return false;
    }
    // The name is recorded after the write has succeeded, so the resource lists are built from
    // names whose files were written.
    names << name;
    return true;
}

// Every picture is written twice: as a PNG, the form to look at and the one
// the program falls back on, and undecoded, the form it reads.
bool Save(const QImage &image, const QDir &folder, const QString &name, QStringList &names,
          Pixels form = Pixels::Straight)
{
    if (!image.save(folder.filePath(name), "PNG")) {
        std::fprintf(stderr, "qvimages: cannot write %s\n", qPrintable(folder.filePath(name)));
        return false;
    }
    names << name;
    // Cuts off the last four characters without looking at them, so a name has to end in ".png":
    // "appIcon.png" becomes "appIcon.argb". The PNG is written from the image as given; the form
    // affects the undecoded file alone.
    return SaveRaw(image, folder, name.left(name.size() - 4) + ".argb", form, names);
}

// The normal, disabled and active forms: base + "N", "D" or "A" + suffix.
bool SaveTriple(const QImage &normal, const QDir &folder, const QString &base,
                const QString &suffix, QStringList &names)
{
    // Stops at the first form that fails. The suffix has to end in ".png" for Save to derive the
    // second name: "undo" gives undoN.png, undoD.png and undoA.png with an .argb beside each.
    return Save(normal, folder, base + "N" + suffix, names) &&
           Save(DisabledForm(normal), folder, base + "D" + suffix, names) &&
           Save(ActiveForm(normal), folder, base + "A" + suffix, names);
}

// A resource list under the prefix "/images". The attributes go on every
// file: threshold="100" keeps the undecoded pictures uncompressed, which
// compressed would be inflated at every start.
bool WriteResourceList(const QDir &folder, const char *listName, const QStringList &names,
                       const char *attributes)
{
    // The list lies in the same folder as the pictures, so bare file names are enough for the
    // resource compiler, which resolves them relative to the list.
    QFile list(folder.filePath(QString::fromLatin1(listName)));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "qvimages: cannot write %s\n", qPrintable(list.fileName()));
        return false;
    }
    // The stream is declared after the file and so is destroyed first, which flushes its text
    // while the file is still open.
    QTextStream out(&list);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
    // The attributes are pasted directly after the tag name, so a non-empty value must begin with
    // a space. Names go in without XML escaping and must not contain characters such as & or <.
    for (const QString &name : names)
        out << "    <file" << attributes << ">" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}

} // namespace

// Draws and saves the pictures group by group while their file names gather in one list, and
// writes the resource lists from it at the end. Returns 0 on success, 1 when something could not
// be created or written and 2 for wrong usage.
int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because that removes the options Qt itself
    // understands from argc and argv; what remains should be the program name and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvimages <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with any missing parents and also succeeds when it is already there.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "qvimages: cannot create %s\n", argv[1]);
        return 1;
    }
    QStringList names;
    // The first failure clears ok, and the short-circuit in this chain and in the loops below then
    // skips the remaining saves. The three large pictures ask for premultiplied pixels; the others
    // take the straight default.
    bool ok = Save(SplashScreen(), folder, "SplashScreen.png", names, Pixels::Premultiplied) &&
              Save(AboutBox(), folder, "AboutBox.png", names, Pixels::Premultiplied) &&
              Save(StartPage(), folder, "StartPage.png", names, Pixels::Premultiplied) &&
              Save(AppIcon(false), folder, "appIcon.png", names) &&
              Save(AppIcon(true), folder, "appIconGraph.png", names);
    const auto pictures = Pictures();
    // A key such as "open" gives open-icon.png and open-icon.argb. The map is ordered by key, so
    // the order of the work is the same in each run.
    for (const auto &entry : pictures)
        ok = ok && Save(Drawn(48, 64, entry.second), folder, entry.first + "-icon.png", names);
    for (const auto &entry : ListIcons())
        ok = ok && Save(Drawn(16, 16, entry.second), folder, entry.first + ".png", names);
    for (const auto &entry : ActionIcons()) {
        // Drawn once, since the disabled and active forms are computed from this image and not
        // drawn anew.
        const QImage normal = Drawn(22, 22, entry.second);
        // The Save as files carry an "s" after the form letter.
        const QString suffix = entry.first == "saveAs" ? "s.png" : ".png";
        ok = ok && SaveTriple(normal, folder, entry.first, suffix, names);
    }
    for (const auto &entry : PreferenceIcons())
        ok = ok && SaveTriple(Drawn(48, 64, entry.second), folder, entry.first, ".png", names);
    // The language stands between the name and the extension, as in chkwork-text.ko.png.
    for (const Caption &caption : Captions())
        ok = ok && Save(CaptionImage(caption), folder,
                        caption.name + "-text." + caption.language + ".png", names);
    // Leaves before the lists are written, so a failed run does not produce lists that name
    // missing pictures.
    if (!ok)
        return 1;

    // Two resource lists: the PNGs, and the undecoded pixels. Every
    // undecoded file is a whole number of 32-bit words and the resource
    // compiler puts each file after a 32-bit length, so in a list of their
    // own every picture's rows start on a word, as an image's rows must for
    // the program to draw them in place.
    names.sort();
    QStringList pngs, pixels;
    // The conditional yields one of the two lists itself, not a copy, and the name is appended to
    // it. Both lists keep the sorted order, so they do not depend on the order in which the
    // pictures were saved.
    for (const QString &name : names)
        (name.endsWith(QLatin1String(".argb")) ? pixels : pngs) << name;
    // The second list is written just when the first succeeded, and the exit code is 0 if both
    // did.
    return WriteResourceList(folder, "images.qrc", pngs, "") &&
                   WriteResourceList(folder, "pixels.qrc", pixels, " threshold=\"100\"")
               ? 0
               : 1;
}
