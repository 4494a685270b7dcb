// A worksheet line with every two-dimensional node, painted offscreen: no part's box overlaps
// another.
#include "expr/Tree_Object.h"
#include "expr/edit/NodeText.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "support/FakeWindow.h"
#include "support/InkBoxes.h"
#include "support/TreeText.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// (x+1)/(x-1) = √2 + 3² + |x| + 2½, built by hand.
const QString kLine = QStringLiteral(
    "+Equal(+Dive(+Plus(+Literal x, +Value 1), +Plus(+Literal x, -Value 1)), "
    "+Plus(+Root/hidden(+Value 2, +Value 2), +Power(+Value 3, +Value 2), +Abs(+Literal x), "
    "+Mixed(+Value 2, +Dive(+Value 1, +Value 2))))");

// Depth-first walk that appends leaves left to right, so a power's base always comes before its
// exponent. IsExponentOverBase depends on that order when it gets pairs with the lower index
// first. The node must not be null.
void CollectLeaves(Node_Object *node, std::vector<Node_Object *> &leaves)
{
    if (node->Category() == NodeCategory::Leaf)
        leaves.push_back(node);
    for (Node_Object *child = node->firstChild; child; child = child->next)
        CollectLeaves(child, leaves);
}

// Text for failure messages: the subtree as TreeText writes it, then its box, in the form "... at
// (120, 60) 12x20".
QString Describe(Node_Object *node)
{
    const QRect box = BoxRect(node->size);
    return QStringLiteral("%1 at (%2, %3) %4x%5")
        .arg(TreeText::Write(node))
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// Counts the dark pixels of the image inside the rectangle. The threshold of 160 leaves out the
// white background, whose grey is 255, and the palest edge pixels of smoothed strokes.
int InkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    // Clipping keeps pixel() within the image. If nothing is left, bottom() is less than top(),
    // the loops do not run and the result is 0.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

// A failed QVERIFY2 returns only from this helper, so the calling test is marked as failed but
// still goes on to its later checks.
void VerifyDisjoint(const QRect &a, const QRect &b, const char *what)
{
    QVERIFY2(!a.intersects(b), what);
}

// A one-leaf exponent and the leaf that ends its power's base: the exponent
// closes up over the blank end of the base's box.
bool IsExponentOverBase(const Node_Object *base, const Node_Object *exponent)
{
    // The base must itself be the power's first child. A leaf deeper inside a compound base, such
    // as the 1 in (x+1)², does not match and gets the strict no-overlap check.
    const Node_Object *power = exponent->parent;
    return power && power->type == NodeType::Power && power->lastChild == exponent &&
           power->firstChild == base;
}

} // namespace

// Lays out and paints one line once, in initTestCase, then checks it from several sides: node
// boxes, leaf boxes, the records each node keeps for its parts, and the painted pixels.
class WorksheetRenderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void itemsOfTheRowFollowEachOther();
    void leavesNeverOverlap();
    void partsOfEachNodeApart();
    void everyVisibleLeafIsPainted();

private:
    FakeWindow *window = nullptr;
    std::unique_ptr<Tree_Object> line;
    QImage image;
    // These five point into the tree held by line. They are valid only while line lives, and
    // nothing here deletes them.
    Node_Object *fraction = nullptr;
    Root_Object *radical = nullptr;
    Pow_Object *power = nullptr;
    Par_Object *absolute = nullptr;
    Mixed_Object *mixed = nullptr;
};

void WorksheetRenderTest::initTestCase()
{
    window = new FakeWindow;
    Node_Object *root = TreeText::Read(kLine, nullptr);
    QVERIFY(root);
    line = std::make_unique<Tree_Object>(20, 90, window, nullptr, root);
    // Measuring has to come before the image is created, because the image takes its size from the
    // measured rectangle, with a margin to the right and below.
    line->Measure();
    image = QImage(line->rect.right() + 40, line->rect.bottom() + 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    line->Paint(&painter);
    // Painting is ended explicitly so that the image is complete before any test reads its pixels.
    painter.end();

    fraction = root->firstChild;
    Node_Object *sum = root->lastChild;
    radical = dynamic_cast<Root_Object *>(sum->ChildAt(0));
    power = dynamic_cast<Pow_Object *>(sum->ChildAt(1));
    absolute = dynamic_cast<Par_Object *>(sum->ChildAt(2));
    mixed = dynamic_cast<Mixed_Object *>(sum->ChildAt(3));
    // The fraction stays a plain Node_Object pointer. This check is what permits the later
    // static_casts to Dive_Object.
    QVERIFY(dynamic_cast<Dive_Object *>(fraction));
    QVERIFY(radical && power && absolute && mixed);
}

void WorksheetRenderTest::cleanupTestCase()
{
    // The tree was given the window pointer, so it is destroyed before the window.
    line.reset();
    delete window;
}

void WorksheetRenderTest::itemsOfTheRowFollowEachOther()
{
    const std::vector<Node_Object *> items = {fraction, radical, power, absolute, mixed};
    for (size_t i = 0; i < items.size(); ++i) {
        const QRect box = BoxRect(items[i]->size);
        // An empty box would intersect nothing and pass the overlap checks unnoticed.
        QVERIFY2(box.width() > 0 && box.height() > 0, qPrintable(Describe(items[i])));
        QVERIFY2(line->rect.contains(box), qPrintable(Describe(items[i])));
        // Everything stands on the line's baseline.
        QCOMPARE(items[i]->size.baseline, line->size.baseline);
        if (i == 0)
            continue;
        const QRect before = BoxRect(items[i - 1]->size);
        QVERIFY2(!before.intersects(box), qPrintable(Describe(items[i])));
        // Room for the sign between the two, with a gap on each side.
        QVERIFY2(box.left() > before.right() + 3, qPrintable(Describe(items[i])));
    }
    // The equal sign stands between the fraction and the radical.
    Node_Object *equal = line->root;
    // The size of the relation node is compared here as the box of its sign alone, not of the
    // whole equation.
    const QRect sign = BoxRect(equal->size);
    QVERIFY(sign.left() > BoxRect(fraction->size).right());
    QVERIFY(sign.right() < BoxRect(radical->size).left());
}

void WorksheetRenderTest::leavesNeverOverlap()
{
    std::vector<Node_Object *> leaves;
    CollectLeaves(line->root, leaves);
    // Four leaves in the fraction, two each in the root and the power, one in the absolute value
    // and three in the mixed number: 4 + 2 + 2 + 1 + 3 = 12. The hidden index counts too, and must
    // have a box of its own.
    QCOMPARE(int(leaves.size()), 12);
    for (size_t i = 0; i < leaves.size(); ++i) {
        const QRect a = BoxRect(leaves[i]->size);
        QVERIFY2(a.width() > 0, qPrintable(Describe(leaves[i])));
        QVERIFY2(line->rect.contains(a), qPrintable(Describe(leaves[i])));
        // Starting at i + 1 takes each pair once and never compares a leaf with itself.
        for (size_t j = i + 1; j < leaves.size(); ++j) {
            const QString pair = Describe(leaves[i]) + " and " + Describe(leaves[j]);
            const QRect b = BoxRect(leaves[j]->size);
            if (!IsExponentOverBase(leaves[i], leaves[j])) {
                QVERIFY2(!a.intersects(b), qPrintable(pair));
                continue;
            }
            // Only over the room the base keeps after its text, and never ink on ink.
            QVERIFY2(a.intersected(b).width() <= NodeText::kTrailingRoom, qPrintable(pair));
            const QRect inkA = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), leaves[i]));
            const QRect inkB = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), leaves[j]));
            // The emptiness checks matter because an empty rectangle intersects nothing, so a leaf
            // that painted no ink would otherwise pass.
            QVERIFY2(!inkA.isEmpty() && !inkB.isEmpty() && !inkA.intersects(inkB),
                     qPrintable(pair));
        }
        // A leaf lies inside every two-dimensional node that holds it.
        for (Node_Object *up = leaves[i]->parent; up; up = up->parent) {
            // Operators and relations are passed over because their operands stand beside the
            // sign, outside its box. The climb continues to the nodes above them.
            if (up->Category() == NodeCategory::Operator ||
                up->Category() == NodeCategory::Relation)
                continue;
            QVERIFY2(BoxRect(up->size).contains(a),
                     qPrintable(Describe(leaves[i]) + " outside " + Describe(up)));
        }
    }
}

void WorksheetRenderTest::partsOfEachNodeApart()
{
    auto *stacked = static_cast<Dive_Object *>(fraction);
    const QRect numerator = BoxRect(stacked->numeratorRecord);
    const QRect denominator = BoxRect(stacked->denominatorRecord);
    VerifyDisjoint(numerator, denominator, "numerator and denominator");
    // The bar lies between the two rows' items.
    const QRect bar = stacked->layout.barRect;
    // An invalid bar could pass the disjointness checks below without proving anything.
    QVERIFY(bar.isValid());
    // Both rows are sums, so their items are the children: x and 1 above, x and -1 below. A row
    // made of a single leaf would have no children to check here.
    for (Node_Object *part : {stacked->firstChild, stacked->lastChild}) {
        for (Node_Object *item = part->firstChild; item; item = item->next)
            VerifyDisjoint(bar, BoxRect(item->size), "bar and a part's item");
    }
    // Stronger than being disjoint: the numerator must be the upper one, as y grows downwards.
    QVERIFY(numerator.bottom() < denominator.top());

    VerifyDisjoint(BoxRect(radical->radicandRecord), BoxRect(radical->indexRecord),
                   "radicand and index");
    QVERIFY(!radical->indexVisible);

    // The exponent closes up on what its base shows; their ink stays apart.
    const QRect baseInk = InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), power->firstChild));
    const QRect exponentInk =
        InkBoxes::Bounds(InkBoxes::PaintedAlone(line.get(), power->lastChild));
    QVERIFY(exponentInk.left() > baseInk.right());
    // With base ink ending at column 30, the exponent's ink must start between columns 31 and 34,
    // leaving at most three blank columns.
    QVERIFY(exponentInk.left() <= baseInk.right() + 4);
    // A smaller baseline value is higher on the page, so this is what makes the exponent raised.
    QVERIFY(power->exponentRecord.baseline < power->baseRecord.baseline);
    // The exponent's box starts before the base's box ends, which is why leavesNeverOverlap makes
    // an exception for this pair.
    QVERIFY(power->exponentRecord.x < power->baseRecord.x + power->baseRecord.width);

    // The bars enclose the content.
    const QRect content = BoxRect(absolute->contentRecord);
    QVERIFY(BoxRect(absolute->size).contains(content));
    // contains() also accepts a shared edge, so this asks for at least one column on the left for
    // the bar.
    QVERIFY(content.left() > absolute->size.x);

    VerifyDisjoint(BoxRect(mixed->wholeRecord), BoxRect(mixed->fractionRecord),
                   "whole part and fraction part");
    QCOMPARE(mixed->wholeRecord.baseline, mixed->fractionRecord.baseline);
}

void WorksheetRenderTest::everyVisibleLeafIsPainted()
{
    std::vector<Node_Object *> leaves;
    CollectLeaves(line->root, leaves);
    for (Node_Object *leaf : leaves) {
        // This reads the picture of the whole line, so for the hidden index zero ink also means
        // that no stroke of the radical crosses its box.
        const int ink = InkIn(image, BoxRect(leaf->size));
        if (leaf == radical->lastChild)
            QVERIFY2(ink == 0, qPrintable(Describe(leaf))); // the hidden index
        else
            QVERIFY2(ink > 0, qPrintable(Describe(leaf)));
    }
    // The fraction bar is drawn.
    QVERIFY(InkIn(image, static_cast<Dive_Object *>(fraction)->layout.barRect) > 0);
}

QTEST_MAIN(WorksheetRenderTest)
#include "tst_worksheetrender.moc"
