// Powers, fractions and matrix cells painted offscreen, checked by the boxes of their ink.
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "support/FakeWindow.h"
#include "support/InkBoxes.h"
#include "support/TreeText.h"
#include "support/WindowTestCase.h"

#include <QtTest>

#include <memory>

namespace {

// A line of the window at (20, 60) holding the tree of text, measured.
std::unique_ptr<Tree_Object> Measured(const QString &text)
{
    Node_Object *root = TreeText::Read(text, nullptr);
    Q_ASSERT_X(root, "Measured", qPrintable(text));
    auto line = std::make_unique<Tree_Object>(20, 60, WindowTestCase::Window(), nullptr, root);
    line->Measure();
    return line;
}

QString Where(const char *what, const QRect &ink)
{
    return QStringLiteral("%1 ink at (%2, %3) %4x%5")
        .arg(QLatin1String(what))
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height());
}

// Blank columns between the ink of a left and a right box.
int ColumnsBetween(const QRect &left, const QRect &right)
{
    return right.left() - left.right() - 1;
}

const QString kXSquared = QStringLiteral("+Power(+Literal x, +Value 2)");

} // namespace

class RenderInkTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void exponentClosesUpOnItsBase_data();
    void exponentClosesUpOnItsBase();
    void squareInDenominatorStandsLikeItsBase();
    void fractionBarIsWhollyVisible_data();
    void fractionBarIsWhollyVisible();
    void selectedFractionBarIsEvenlyThick();
    void negativeMatrixCellKeepsItsMinusClose();
};

void RenderInkTest::exponentClosesUpOnItsBase_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::newRow("letter") << kXSquared;
    QTest::newRow("number") << QStringLiteral("+Power(+Value 3, +Value 2)");
    QTest::newRow("letter with a number exponent")
        << QStringLiteral("+Power(+Literal a, +Value 10)");
    QTest::newRow("closing bracket")
        << QStringLiteral("+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 2)");
    QTest::newRow("two closing brackets") << QStringLiteral(
        "+Power(+Parenthesis(+Parenthesis(+Plus(+Literal x, +Value 1))), +Value 2)");
    // clang-format on
}

// "x ²": the exponent used to stand 6 pixels right of a letter and 10 after
// a bracket, the room a base's box keeps for the caret.
void RenderInkTest::exponentClosesUpOnItsBase()
{
    QFETCH(QString, tree);
    auto line = Measured(tree);
    InkBoxes::Painted(line.get());
    Node_Object *power = line->root;
    const QRect base = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), power->firstChild));
    const QRect exponent = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), power->lastChild));
    const QString where = Where("base", base) + ", " + Where("exponent", exponent);
    QVERIFY2(!base.isEmpty() && !exponent.isEmpty(), qPrintable(where));
    const int gap = ColumnsBetween(base, exponent);
    QVERIFY2(gap >= 0 && gap <= 3, qPrintable(QStringLiteral("gap %1: ").arg(gap) + where));
    // Raised: over the base's middle, reaching above its top.
    QVERIFY2(exponent.bottom() < base.center().y(), qPrintable(where));
    QVERIFY2(exponent.top() < base.top(), qPrintable(where));
    // The power's box still holds all its ink.
    const QRect box = BoxRect(power->size);
    QVERIFY2(box.contains(base) && box.contains(exponent), qPrintable(where));
    // The exponent's box now reaches over the blank end of the base's: a
    // click on the exponent's first column is still the exponent's.
    line->ClickAt(exponent.left(), exponent.center().y());
    QCOMPARE(line->cursorNode, power->lastChild);
}

// In 1/x² the exponent sat right under the bar and the x hung 10 pixels
// lower than in 1/x, the 2 floating 5 pixels over it.
void RenderInkTest::squareInDenominatorStandsLikeItsBase()
{
    auto plain = Measured(QStringLiteral("+Dive(+Value 1, +Literal x)"));
    auto squared = Measured(QStringLiteral("+Dive(+Value 1, ") + kXSquared + ")");
    InkBoxes::Painted(plain.get());
    InkBoxes::Painted(squared.get());
    auto *plainFraction = static_cast<Dive_Object *>(plain->root);
    auto *squaredFraction = static_cast<Dive_Object *>(squared->root);
    Node_Object *plainX = plain->root->lastChild;
    Node_Object *power = squared->root->lastChild;
    Node_Object *squaredX = power->firstChild;

    const int plainDrop = plainX->size.baseline - plainFraction->layout.barRect.bottom();
    const int squaredDrop = squaredX->size.baseline - squaredFraction->layout.barRect.bottom();
    QVERIFY2(squaredDrop >= plainDrop && squaredDrop <= plainDrop + 5,
             qPrintable(
                 QStringLiteral("x %1 below the bar, %2 in 1/x").arg(squaredDrop).arg(plainDrop)));

    const QRect x = InkBoxes::Bounds(InkBoxes::PaintedAlone(squared.get(), squaredX));
    const QRect exponent =
        InkBoxes::Bounds(InkBoxes::PaintedAlone(squared.get(), power->lastChild));
    const QString where = Where("x", x) + ", " + Where("exponent", exponent);
    QVERIFY2(exponent.bottom() + 1 >= x.top() - 1, qPrintable(where));
    QVERIFY2(exponent.top() > squaredFraction->layout.barRect.bottom() + 1, qPrintable(where));
}

void RenderInkTest::fractionBarIsWhollyVisible_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::newRow("empty fraction") << QStringLiteral("+Dive(+Terminal, +Terminal)");
    QTest::newRow("numbers") << QStringLiteral("+Dive(+Value 1, +Value 2)");
    QTest::newRow("wider denominator") << QStringLiteral("+Dive(+Terminal, +Value 12345)");
    QTest::newRow("squares") << QStringLiteral("+Dive(") + kXSquared + ", " + kXSquared + ")";
    // clang-format on
}

// The placeholder's grey covered the bar's top row, and the bar stood out
// 2 pixels on the left of the grey boxes and none on the right.
void RenderInkTest::fractionBarIsWhollyVisible()
{
    QFETCH(QString, tree);
    auto line = Measured(tree);
    const QImage image = InkBoxes::Painted(line.get());
    auto *fraction = static_cast<Dive_Object *>(line->root);
    const QRect bar = fraction->layout.barRect;
    const QRgb barColour = line->NodePenColor(1).rgb();
    auto isBar = [barColour](QRgb pixel) { return pixel == barColour; };

    // Every pixel of the bar is the bar's, and nothing of its colour lies
    // beyond it: evenly thick, nothing painted over it.
    QCOMPARE(InkBoxes::Bounds(image, QRect(), isBar), bar);
    QCOMPARE(InkBoxes::Count(image, bar, isBar), bar.width() * bar.height());
    QCOMPARE(bar.height(), 2);

    // The bar spans the items of the wider part, as far on each side.
    Node_Object *wider = fraction->numeratorRecord.width >= fraction->denominatorRecord.width
                             ? fraction->firstChild
                             : fraction->lastChild;
    const QRect items = BoxRect(wider->size);
    QCOMPARE(bar.left() - items.left(), items.right() - bar.right());
    // Both parts stay off the bar's rows.
    for (Node_Object *part : {fraction->firstChild, fraction->lastChild})
        QVERIFY(!BoxRect(part->size).intersects(bar));
}

// Selected, the bar is drawn white over the fill, and the numerator's
// fill covered its top row in the middle: thick ends, thin middle.
void RenderInkTest::selectedFractionBarIsEvenlyThick()
{
    auto line = Measured(QStringLiteral("+Dive(+Value 12, +Value 3)"));
    InkBoxes::Painted(line.get());
    auto *fraction = static_cast<Dive_Object *>(line->root);
    line->SelectInRect(false, BoxRect(fraction->size).adjusted(-2, -2, 2, 2));
    const QImage image = InkBoxes::Painted(line.get());
    QVERIFY(fraction->selected);
    const QRect bar = fraction->layout.barRect;
    auto isWhite = [](QRgb pixel) { return qGray(pixel) > 240; };
    for (int x = bar.left(); x <= bar.right(); ++x) {
        const QRect column(x, bar.top() - 3, 1, bar.height() + 6);
        QVERIFY2(InkBoxes::Count(image, column, isWhite) == bar.height(),
                 qPrintable(QStringLiteral("column %1").arg(x)));
        QVERIFY2(InkBoxes::Count(image, QRect(x, bar.top(), 1, bar.height()), isWhite) ==
                     bar.height(),
                 qPrintable(QStringLiteral("column %1").arg(x)));
    }
}

// "[1  − 4]": the minus of a negative cell kept a subtraction's gap and
// read as 1 − 4 across the columns; within a cell a subtraction keeps it.
void RenderInkTest::negativeMatrixCellKeepsItsMinusClose()
{
    auto line = Measured(QStringLiteral("+Matrix(+MatrixRow(+Value 1, -Value 4), "
                                        "+MatrixRow(+Plus(+Literal x, -Value 4), +Value 2))"));
    Node_Object *negative = line->root->GrandchildAt(0, 1);
    Node_Object *difference = line->root->GrandchildAt(1, 0);

    const QImage whole = InkBoxes::Painted(line.get());
    const QRect four = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), negative));
    // The minus is the ink left of the 4 in its row, right of the first column.
    const QRect firstColumn =
        InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), line->root->GrandchildAt(0, 0)));
    const QRect minus = InkBoxes::Bounds(whole, QRect(QPoint(firstColumn.right() + 1, four.top()),
                                                      QPoint(four.left() - 1, four.bottom())));
    QVERIFY2(!minus.isEmpty(), qPrintable(Where("4", four)));
    const int gap = ColumnsBetween(minus, four);
    QVERIFY2(gap >= 1 && gap <= 2, qPrintable(QStringLiteral("gap %1: ").arg(gap) +
                                              Where("minus", minus) + ", " + Where("4", four)));

    // x − 4 in a cell: the minus stands apart from both terms.
    Node_Object *x = difference->firstChild;
    Node_Object *secondFour = difference->lastChild;
    const QRect xInk = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), x));
    const QRect fourInk = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), secondFour));
    const QRect sign = InkBoxes::Bounds(whole, QRect(QPoint(xInk.right() + 1, fourInk.top()),
                                                     QPoint(fourInk.left() - 1, fourInk.bottom())));
    QVERIFY(!sign.isEmpty());
    QVERIFY2(ColumnsBetween(sign, fourInk) >= 4,
             qPrintable(Where("minus", sign) + ", " + Where("4", fourInk)));
}

QTEST_MAIN(RenderInkTest)
#include "tst_renderink.moc"
