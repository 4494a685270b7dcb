// A line measured again after each key has the boxes of the same line measured afresh; painting the
// exposed part of a long line draws what painting all of it draws there.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/EditorPage.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Every node of the line in pre-order with its box: size and place.
QStringList Boxes(const Node_Object *node)
{
    QStringList boxes;
    if (!node)
        return boxes;
    const SizeRecord &size = node->size;
    boxes << QStringLiteral("%1 %2 %8: %3 %4 %5 at %6,%7")
                 .arg(node->type)
                 .arg(QChar::fromLatin1(node->sign))
                 .arg(size.width)
                 .arg(size.ascent)
                 .arg(size.descent)
                 .arg(size.x)
                 .arg(size.baseline)
                 .arg(const_cast<Node_Object *>(node)->String());
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        boxes << Boxes(child);
    return boxes;
}

// The line's boxes once the cursor has gone to its end, where a page
// reading the same tree puts it too.
QStringList BoxesWithCursorAtEnd(EditorPage &page)
{
    page.line->PlaceCursorAtEnd();
    page.Layout();
    return Boxes(page.line->root);
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// A long line of every kind of box: brackets, fractions, powers, roots,
// logarithms, absolute values, negative terms and an equation.
QString LongLine()
{
    QString keys;
    for (int i = 0; i < 12; ++i)
        keys += QStringLiteral("+3x^2{Right}-(x-%1)/(x+2){Right}{Right}+|a-b|").arg(i + 1);
    return QStringLiteral("y=") + keys;
}

} // namespace

class IncrementalLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void keyByKeyEqualsFromScratch_data();
    void keyByKeyEqualsFromScratch();
    void fontChangeIsMeasured();
    void exposedPaintDrawsTheSame_data();
    void exposedPaintDrawsTheSame();
};

void IncrementalLayoutTest::keyByKeyEqualsFromScratch_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::newRow("sum typed") << QStringLiteral("2x+3y-4z+5");
    QTest::newRow("digits typed and deleted")
        << QStringLiteral("123+456{Backspace}{Backspace}78+9{Left}{Left}{Left}{Delete}1");
    QTest::newRow("fraction and power") << QStringLiteral("(x+1)/(x-1){Right}{Right}+x^3{Right}-7");
    QTest::newRow("brackets in brackets") << QStringLiteral("((a+b)(a-b))^2{Right}-1{Left}{Left}{Left}{Left}7");
    QTest::newRow("equation edited in the middle")
        << QStringLiteral("3x+4=10{Home}{Right}{Right}{Right}5{End}0");
    QTest::newRow("long line") << LongLine();
    // clang-format on
}

void IncrementalLayoutTest::keyByKeyEqualsFromScratch()
{
    // Each key measures the line again and keeps what did not change; the
    // boxes must be those of the finished line measured from nothing.
    QFETCH(QString, keys);
    EditorPage typed;
    KeyScript::Type(typed.line, keys);
    const QStringList afterKeys = BoxesWithCursorAtEnd(typed);
    EditorPage fresh(TreeText::Write(typed.line->root));
    QCOMPARE(afterKeys, BoxesWithCursorAtEnd(fresh));
}

void IncrementalLayoutTest::fontChangeIsMeasured()
{
    // A box that keeps its size from the last measuring must still follow a
    // change of the line's fonts.
    EditorPage page;
    KeyScript::Type(page.line, QStringLiteral("12x+345-(a+b)/7"));
    page.line->PlaceCursorAtEnd();
    page.Layout();
    const int before = page.line->size.width;
    QFont larger = page.window.Font(0);
    larger.setPointSize(larger.pointSize() * 2);
    page.window.SetFont(larger);
    const QStringList changed = BoxesWithCursorAtEnd(page);
    QVERIFY(page.line->size.width > before);

    EditorPage fresh(TreeText::Write(page.line->root));
    fresh.window.SetFont(larger);
    QCOMPARE(changed, BoxesWithCursorAtEnd(fresh));
}

void IncrementalLayoutTest::exposedPaintDrawsTheSame_data()
{
    // clang-format off
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::newRow("start of the line") << 0 << 300;
    QTest::newRow("middle") << 700 << 250;
    QTest::newRow("a narrow strip") << 1203 << 17;
    QTest::newRow("end of the line") << 2600 << 2000;
    // clang-format on
}

void IncrementalLayoutTest::exposedPaintDrawsTheSame()
{
    // Painting for the page's view passes over what lies outside the exposed
    // columns; inside them it must draw what painting the whole line draws,
    // and leave every box where painting the whole line leaves it.
    QFETCH(int, left);
    QFETCH(int, width);
    EditorPage page;
    KeyScript::Type(page.line, LongLine());
    page.line->PlaceCursorAtEnd();
    page.Layout();
    const QRect bounds = page.line->BoundingRect(true);
    QVERIFY2(bounds.width() > 2500, "the line is long enough to reach past the strips");
    const QRect exposed(left, 0, width, bounds.bottom() + 20);

    QImage whole = Blank(bounds.right() + 40, exposed.height());
    {
        QPainter painter(&whole);
        page.line->Paint(&painter);
    }
    const QStringList wholeBoxes = Boxes(page.line->root);

    page.Layout();
    QImage part = Blank(whole.width(), whole.height());
    {
        QPainter painter(&part);
        painter.setClipRect(exposed);
        page.line->PaintExposed(&painter, exposed);
    }
    const QRect shown = exposed.intersected(whole.rect());
    QCOMPARE(part.copy(shown), whole.copy(shown));
    QCOMPARE(Boxes(page.line->root), wholeBoxes);
}

QTEST_MAIN(IncrementalLayoutTest)
#include "tst_incrementallayout.moc"
