// Typesetting of explanation pictures: the multiplication-dot rule, box sizes, painting.
#include "explain/ExplainDive.h"
#include "explain/ExplainLiteral.h"
#include "explain/ExplainLog.h"
#include "explain/ExplainMatrix.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainPar.h"
#include "explain/ExplainPow.h"
#include "explain/ExplainRoot.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTree.h"
#include "explain/ExplainTrig.h"
#include "explain/ExplainValue.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "support/TreeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The 75 goes in as QFont's weight argument. letterGlyphs compares the pictures' font weight with
// the same number, so the two must change together.
QFont Bold(const QString &family, int points, bool italic = false)
{
    return QFont(family, points, 75, italic);
}

// Gives the distance to the next glyph's start, not the width of the ink. The expected box widths
// below are this advance plus a fixed padding.
int Advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// Made after the application, so that the font resolves as the pictures' fonts do.
QFont Arial12()
{
    return Bold(QStringLiteral("Arial"), 12);
}

// Boxes built by hand from a short notation: "2" a number, "x" a letter,
// "R" the real numbers, "(x)" brackets, "|a|" an absolute value, "x^2",
// "(x)^2", "2^2" powers, "1/2" a fraction, "log" a logarithm, "mix" a mixed
// number, "term" a placeholder.
ExplainNode *Box(const QString &spec, ExplainTree *tree)
{
    // The whole words come first: "term", "mix" and "log" start with a letter and would otherwise
    // fall through to the plain letter at the end.
    if (spec == QLatin1String("term"))
        return new ExplainNode(tree, NodeType::Terminal);
    if (spec == QLatin1String("mix"))
        return new ExplainNode(tree, NodeType::Mixed);
    if (spec == QLatin1String("log"))
        return new ExplainNode(tree, NodeType::Log);
    if (spec == QLatin1String("R"))
        return new ExplainLiteral(QStringLiteral("real"), tree);
    // Must come before the bracket test, since "(x)^2" also starts with a bracket. The split is at
    // the first ^, giving "(x)" and "2". A ^ or / inside brackets would be split too, so the
    // notation cannot express it.
    if (spec.contains(QLatin1Char('^'))) {
        auto *power = new ExplainPow(tree);
        power->AppendChild(Box(spec.section(QLatin1Char('^'), 0, 0), tree));
        power->AppendChild(Box(spec.section(QLatin1Char('^'), 1), tree));
        return power;
    }
    if (spec.contains(QLatin1Char('/'))) {
        auto *fraction = new ExplainDive(tree);
        fraction->AppendChild(Box(spec.section(QLatin1Char('/'), 0, 0), tree));
        fraction->AppendChild(Box(spec.section(QLatin1Char('/'), 1), tree));
        return fraction;
    }
    // Cuts off the first and last character and builds the rest: "|a|" has size 3, so mid(1, 1)
    // leaves "a". The closing character itself is not looked at.
    if (spec.startsWith(QLatin1Char('(')) || spec.startsWith(QLatin1Char('|'))) {
        auto *brackets = new ExplainPar(
            tree, spec.startsWith(QLatin1Char('|')) ? NodeType::Abs : NodeType::Parenthesis);
        brackets->AppendChild(Box(spec.mid(1, spec.size() - 2), tree));
        return brackets;
    }
    // Reads the first character, so neither the spec nor any piece split from it may be empty.
    if (spec.at(0).isDigit())
        return new ExplainValue(spec, tree);
    return new ExplainLiteral(spec, tree);
}

// A picture of a line read from tree text.
struct Picture
{
    // Builds the boxes from the line's nodes and lays them out at origin (0, 0). Sizes and
    // positions may be read only after Layout, which is why it belongs to the constructor.
    explicit Picture(const QString &text) : line(TreeText::Line(text)), tree(0, 0)
    {
        tree.SetRoot(tree.BuildNode(line->root, false));
        tree.Layout();
    }

    // Declared before the tree, so it is created first, for BuildNode to read, and destroyed last,
    // after the boxes made from it.
    std::unique_ptr<Tree_Object> line;
    ExplainTree tree;
};

// The picture painted into a transparent image with a red pen.
QImage Paint(ExplainTree &tree)
{
    // The image has no horizontal shift, so a box's x is also its image column. The spare 10
    // pixels leave room for ink that runs over the edge, which differencePicture looks for.
    QImage image(tree.bounds.right() + 10, tree.bounds.height() + 10, QImage::Format_ARGB32);
    // The searches for ink test alpha alone, so the ground must start fully transparent. The pen's
    // colour plays no part in them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(200, 0, 0));
    // Image rows start at the picture's top.
    painter.translate(0, -tree.bounds.top());
    tree.Paint(&painter);
    // Ends the painting before the image is returned, so that no painter is still active on it
    // when it is handed out.
    painter.end();
    return image;
}

// Columns of the image that hold a painted pixel, between x0 and x1.
bool PaintedBetween(const QImage &image, int x0, int x1)
{
    // The range includes x0 but not x1 and is clamped to the image, so pixel() gets valid columns.
    // An empty range gives false, just like a range without ink.
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// A box of a fixed size, for the picture's own rules.
class FixedBox : public ExplainNode
{
public:
    // Keeps the wanted sizes aside; they become the box's width, ascent and descent only when
    // Layout runs.
    FixedBox(ExplainTree *tree, int w, int a, int d) : ExplainNode(tree, NodeType::Dive)
    {
        fixedWidth = w;
        fixedAscent = a;
        fixedDescent = d;
    }
    void Layout() override
    {
        width = fixedWidth;
        ascent = fixedAscent;
        descent = fixedDescent;
    }
    // Passes the fixed sizes on to the base class's row helper, so the picture's own margins and
    // placing are tested without any font metrics.
    void Measure(bool normal, int &w, int &a, int &d, int &count) override
    {
        MeasureItem(normal, w, a, d, count);
    }
    void Place(int &atX, int &atY) override { PlaceItem(atX, atY); }
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override
    {
        PlaceAndPaintComposite(atX, atY, painter);
    }
    int fixedWidth;
    int fixedAscent;
    int fixedDescent;
};

} // namespace

// Qt Test runs each private slot as a test and calls the matching _data slot first to fill its
// table. Expected sizes are computed from font metrics at run time, not written as pixel numbers,
// so they follow whatever font the platform resolves.
class TestTypesetter : public QObject
{
    Q_OBJECT

private slots:
    void needsDot_data();
    void needsDot();
    void numberPicture();
    void negativeLetterPicture();
    void differencePicture();
    void dotsInProducts_data();
    void dotsInProducts();
    void splitLetterPicture();
    void inverseSinePicture();
    void functionFromNode();
    void logarithmPicture();
    void matrixIsDrawnThroughItsCopy();
    void symbolWidths_data();
    void symbolWidths();
    void squareRootHidesIndex();
    void emptyOperatorPicture();
    void tallPictureMovesDown_data();
    void tallPictureMovesDown();
    void letterGlyphs_data();
    void letterGlyphs();
};

void TestTypesetter::needsDot_data()
{
    // clang-format off
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("dot");

    // The row name shows the product that is meant, while the columns may hold a simpler form of
    // the same kinds: "2(x+1)" is tested as "2" and "(x)".
    QTest::newRow("2x") << "2" << "x" << false;
    QTest::newRow("3x^2") << "3" << "x^2" << false;
    QTest::newRow("2(x+1)") << "2" << "(x)" << false;
    QTest::newRow("x(x+1)") << "x" << "(x)" << false;
    QTest::newRow("(a+b)(a-b)") << "(a)" << "(b)" << false;
    QTest::newRow("x^2y") << "x^2" << "y" << false;
    QTest::newRow("(1/2)x") << "1/2" << "x" << false;
    QTest::newRow("xy") << "x" << "y" << false;
    QTest::newRow("x R") << "x" << "R" << false;
    QTest::newRow("R x") << "R" << "x" << false;
    QTest::newRow("(a)^2 b") << "(a)^2" << "2" << false;
    QTest::newRow("2 log") << "2" << "log" << false;
    QTest::newRow("1/2 x^2") << "1/2" << "x^2" << false;
    QTest::newRow("x^2 y^2") << "x^2" << "y^2" << false;
    QTest::newRow("2*3") << "2" << "3" << true;
    // For a power on the right its base decides: 3 before x^2 takes no dot, but 2 before 3^2 does,
    // as the digits would run together.
    QTest::newRow("2*3^2") << "2" << "3^2" << true;
    QTest::newRow("x*2") << "x" << "2" << true;
    // Absolute values differ from brackets here: (a)(b) stands without a dot, |a| and |b| need
    // one.
    QTest::newRow("|a|*|b|") << "|a|" << "|b|" << true;
    // The order of the factors matters. The fraction 1/2 before x needs no dot, the same fraction
    // after x does.
    QTest::newRow("x*(1/2)") << "x" << "1/2" << true;
    QTest::newRow("2*mixed") << "2" << "mix" << true;
    QTest::newRow("x*placeholder") << "x" << "term" << true;
    // A placeholder asks for a dot even before brackets, where a number or a letter goes without.
    QTest::newRow("placeholder*(x)") << "term" << "(x)" << true;
    // clang-format on
}

void TestTypesetter::needsDot()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, dot);
    ExplainTree tree(0, 0);
    // These boxes are not handed over with SetRoot, so the test frees them itself. Being declared
    // after the tree, they are destroyed before it.
    std::unique_ptr<ExplainNode> left(Box(a, &tree));
    std::unique_ptr<ExplainNode> right(Box(b, &tree));
    QCOMPARE(ExplainNode::NeedsDot(left.get(), right.get()), dot);
    // Without a right neighbour the answer is true, whatever the left box is; this is checked
    // again for every row.
    QVERIFY(ExplainNode::NeedsDot(left.get(), nullptr));
}

void TestTypesetter::numberPicture()
{
    Picture picture(QStringLiteral("+Value 5"));
    const QFontMetrics metrics(Arial12());
    // 5 is the number box's padding and 2 the picture's margin, 1 on each side. With an advance of
    // 9 the picture would be 9 + 5 + 2 = 16 wide.
    QCOMPARE(picture.tree.size.width, Advance(Arial12(), QStringLiteral("5")) + 5 + 2);
    QCOMPARE(picture.tree.size.ascent, metrics.ascent() + 1);
    // The box's descent is the font's less 1, and the picture's margin adds 1 again. Both steps
    // are written out to show the two rules.
    QCOMPARE(picture.tree.size.descent, metrics.descent() - 1 + 1);
    // The origin is the left end of the baseline, so with origin (0, 0) the top lies at minus the
    // ascent.
    QCOMPARE(picture.tree.bounds, QRect(0, -picture.tree.size.ascent, picture.tree.size.width,
                                        picture.tree.size.ascent + picture.tree.size.descent));
}

void TestTypesetter::negativeLetterPicture()
{
    Picture picture(QStringLiteral("-Literal x"));
    // The minus box is measured with two hyphens plus 3, not with the single sign.
    const int minus = Advance(Arial12(), QStringLiteral("--")) + 3;
    const int letter = Advance(Arial12(), QStringLiteral("x")) + 4;
    QCOMPARE(picture.tree.size.width, minus + 1 + letter + 2);
    // x stands the minus box's width + 1 right of the minus box.
    QCOMPARE(picture.tree.minusBox->x, 1);
    QCOMPARE(picture.tree.Root()->x, 1 + minus + 1);
}

void TestTypesetter::differencePicture()
{
    // a - 2x: no "+" before the negative product, whose minus comes first.
    Picture picture(QStringLiteral("+Plus(+Literal a, -Multiply(+Value 2, +Literal x))"));
    const int a = Advance(Arial12(), QStringLiteral("a")) + 4;
    const int minus = Advance(Arial12(), QStringLiteral("--")) + 3;
    const int two = Advance(Arial12(), QStringLiteral("2")) + 5;
    const int x = Advance(Arial12(), QStringLiteral("x")) + 4;
    // A hidden dot still takes up 1 pixel as an item of the row, the same 1 that symbolWidths
    // expects for "*" without its dot.
    const int hiddenDot = 1;
    // Five items stand in the row: a, the minus, 2, the hidden dot and x. That makes four gaps of
    // 1, and the margins add 2.
    QCOMPARE(picture.tree.size.width, a + minus + two + hiddenDot + x + 4 + 2);
    ExplainNode *product = picture.tree.Root()->lastChild;
    // Left margin, a, gap, minus, gap. With a 12 wide and the minus 13 wide, the 2 would start at
    // 1 + 12 + 1 + 13 + 1 = 28.
    QCOMPARE(product->firstChild->x, 1 + a + 1 + minus + 1);

    // The drawing stays inside the picture.
    const QImage image = Paint(picture.tree);
    // Shows that something was painted at all; without this the next check would also pass for an
    // empty image.
    QVERIFY(PaintedBetween(image, 0, picture.tree.size.width));
    // The image is 9 columns wider than the picture, because right() is width - 1 and Paint adds
    // 10. One column beyond the edge is tolerated, the rest must stay empty.
    QVERIFY(!PaintedBetween(image, picture.tree.size.width + 1, image.width()));
}

void TestTypesetter::dotsInProducts_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("dot");
    QTest::newRow("2*3") << "+Multiply(+Value 2, +Value 3)" << true;
    QTest::newRow("2x") << "+Multiply(+Value 2, +Literal x)" << false;
    // With brackets around it the product is the root's child, so the test steps down one level
    // before it takes the factors.
    QTest::newRow("pair of numbers") << "+Parenthesis(+Multiply(+Value 2, +Value 5))" << true;
    QTest::newRow("pair of letters") << "+Parenthesis(+Multiply(+Literal a, +Literal b))" << false;
    // clang-format on
}

void TestTypesetter::dotsInProducts()
{
    QFETCH(QString, tree);
    QFETCH(bool, dot);
    Picture picture(tree);
    ExplainNode *product = picture.tree.Root();
    if (product->type == NodeType::Parenthesis)
        product = product->firstChild;
    const ExplainNode *left = product->firstChild;
    const ExplainNode *right = product->lastChild;
    // Between the factors: the sign's place, drawn only with a dot.
    const QImage image = Paint(picture.tree);
    // Without a dot the factors are 3 pixels apart: gap, hidden dot, gap. The range then holds one
    // column, the hidden dot's own. With a dot the range widens along with the sign.
    QCOMPARE(PaintedBetween(image, left->x + left->width + 1, right->x - 1), dot);
}

void TestTypesetter::splitLetterPicture()
{
    Picture picture(QStringLiteral("+Literal x1"));
    auto *letter = dynamic_cast<ExplainLiteral *>(picture.tree.Root());
    QVERIFY(letter);
    QCOMPARE(letter->text, QStringLiteral("x"));
    QCOMPARE(letter->subscript, QStringLiteral("1"));
    const QFontMetrics metrics(Arial12());
    // The subscript's width is measured in the 12 point font, although its height below comes from
    // the 10 point one.
    QCOMPARE(letter->width,
             Advance(Arial12(), QStringLiteral("x")) + 4 + Advance(Arial12(), QStringLiteral("1")));
    QCOMPARE(letter->ascent, metrics.ascent());
    // The subscript is raised 8 pixels into the letter's descent. With a descent of 4 and a 10
    // point height of 16 the result is 4 - 8 + 16 = 12.
    QCOMPARE(letter->descent,
             metrics.descent() - 8 + QFontMetrics(Bold(QStringLiteral("Arial"), 10)).height());
    QCOMPARE(picture.tree.size.width, letter->width + 2);
    QCOMPARE(picture.tree.size.descent, letter->descent + 1);
}

void TestTypesetter::inverseSinePicture()
{
    ExplainTree tree(0, 0);
    auto *sine = new ExplainTrig(QStringLiteral("sinInv"), &tree);
    sine->AppendChild(new ExplainLiteral(QStringLiteral("x"), &tree));
    tree.SetRoot(sine);
    tree.Layout();

    // The ending "Inv" is taken off the name and kept as a flag; the exponent -1 is drawn in its
    // place.
    QVERIFY(sine->inverse);
    QCOMPARE(sine->name, QStringLiteral("sin"));
    // The function's name and its -1 are in normal weight, while the argument stays bold, so each
    // part needs metrics of its own.
    const QFont label(QStringLiteral("Arial"), 12, QFont::Normal);
    const QFont mark(QStringLiteral("Arial"), 10, QFont::Normal);
    const int labelWidth = QFontMetrics(label).horizontalAdvance(QStringLiteral("sin")) + 7;
    const int markWidth = QFontMetrics(mark).horizontalAdvance(QStringLiteral("-1"));
    const int argument = Advance(Arial12(), QStringLiteral("x")) + 4 + 2;
    // The parts overlap by 3. With a label of 27, a mark of 12 and an argument of 14 the box is 27
    // + 12 + 14 - 3 = 50 wide.
    QCOMPARE(sine->width, labelWidth + markWidth + argument - 3);
    // The taller side wins: the argument with its margin, or the name with the raised -1, which
    // reaches 5 pixels down into it.
    QCOMPARE(sine->ascent,
             std::max(QFontMetrics(Arial12()).ascent() + 1,
                      QFontMetrics(label).ascent() + QFontMetrics(mark).ascent() - 5));
    QCOMPARE(tree.size.width, sine->width + 2);
    // The argument ends inside the box.
    QCOMPARE(sine->firstChild->x + sine->firstChild->width + 1, sine->x + sine->width);

    ExplainTrig plain(QStringLiteral("cos"), &tree);
    QVERIFY(!plain.inverse);
}

void TestTypesetter::functionFromNode()
{
    // This line only serves as the tree that the nodes are created for; its value 1 does not
    // appear in the picture.
    auto line = TreeText::Line(QStringLiteral("+Value 1"));
    auto *sine = new Trig_Object(QStringLiteral("sinInv"), line.get(), false);
    Node_Object::InsertChildAfter(new Literal_Object(QStringLiteral("x"), line.get(), true), sine,
                                  nullptr);
    ExplainTree tree(0, 0);
    tree.SetRoot(tree.BuildNode(sine, false));
    tree.Layout();
    // The function was not inserted into the line, so it is deleted by hand. The checks that
    // follow read the boxes alone.
    Node_Object::DeleteSubtree(sine);

    // The same function put together from boxes gives the reference sizes, so inverseSinePicture's
    // formula need not be repeated.
    ExplainTree byHand(0, 0);
    auto *handSine = new ExplainTrig(QStringLiteral("sinInv"), &byHand);
    handSine->AppendChild(new ExplainLiteral(QStringLiteral("x"), &byHand));
    byHand.SetRoot(handSine);
    byHand.Layout();

    auto *box = dynamic_cast<ExplainTrig *>(tree.Root());
    QVERIFY(box);
    QVERIFY(box->inverse);
    QCOMPARE(tree.size.width, byHand.size.width);
    QCOMPARE(tree.size.ascent, byHand.size.ascent);
    QCOMPARE(tree.size.descent, byHand.size.descent);
}

void TestTypesetter::logarithmPicture()
{
    Picture picture(QStringLiteral("+Log log(+Literal x, +Value 2)"));
    auto *log = dynamic_cast<ExplainLog *>(picture.tree.Root());
    QVERIFY(log);
    // Unlike the name of a trigonometric function, the logarithm's is bold italic.
    const QFont label = Bold(QStringLiteral("Arial"), 12, true);
    const int labelWidth = Advance(label, QStringLiteral("log"));
    // The base is a number box in the smaller 10 point font: its advance, 5 of padding and a
    // margin of 1 on each side.
    const int base = Advance(Bold(QStringLiteral("Arial"), 10), QStringLiteral("2")) + 5 + 2;
    const int argument = Advance(Arial12(), QStringLiteral("x")) + 4 + 2;
    QCOMPARE(log->width, labelWidth + base + argument - 3);
    QCOMPARE(log->ascent, QFontMetrics(Arial12()).ascent() + 1);
    // The base hangs below the name, the argument follows the base.
    QCOMPARE(log->lastChild->y, log->y + QFontMetrics(label).descent() + 1);
    QCOMPARE(log->firstChild->x, log->x + labelWidth + base - 3 + 1);
}

void TestTypesetter::matrixIsDrawnThroughItsCopy()
{
    auto line = TreeText::Line(QStringLiteral("+Value 1"));
    std::unique_ptr<Node_Object> matrix(new Matrix_Object(2, 2, line.get(), true));
    ExplainTree tree(0, 0);
    tree.SetRoot(tree.BuildNode(matrix.get(), false));
    auto *box = dynamic_cast<ExplainMatrix *>(tree.Root());
    QVERIFY(box);
    QVERIFY(box->copy);
    QVERIFY(box->copy != matrix.get());
    // The picture outlives the matrix and its line.
    Node_Object::DeleteSubtree(matrix.release());
    // The line goes after the matrix that was created for it. release() has emptied the pointer,
    // so the matrix is not deleted a second time at the end.
    line.reset();
    // Layout runs only now, so a box that still pointed to the deleted matrix would fail here, not
    // pass unnoticed.
    tree.Layout();
    QCOMPARE(tree.size.width, box->copy->size.width + 2);
    QVERIFY(box->width > 0);
    Paint(tree);
}

void TestTypesetter::symbolWidths_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("withoutDot");
    // The sign is measured as "<" alone. With an advance of 9 it is 14 wide after Layout and 17
    // after LayoutWithoutDot.
    QTest::newRow("<=") << "<=" << Advance(Arial12(), "<") + 5 << Advance(Arial12(), "<") + 8;
    QTest::newRow(">=") << ">=" << Advance(Arial12(), ">") + 5 << Advance(Arial12(), ">") + 8;
    QTest::newRow("division") << "/:" << Advance(Arial12(), "-") + 12 << Advance(Arial12(), "/:");
    QTest::newRow("minus") << "-" << Advance(Arial12(), "--") + 3 << Advance(Arial12(), "-");
    QTest::newRow("product") << "*" << Advance(Arial12(), "*") + 5 << 1;
    QTest::newRow("equal") << "=" << Advance(Arial12(), "=") + 5 << Advance(Arial12(), "=") + 5;
    QTest::newRow("less") << "<" << Advance(Arial12(), "<") + 5 << Advance(Arial12(), "<") + 8;
    QTest::newRow("comma") << "," << Advance(Arial12(), ",") + 5 << Advance(Arial12(), ",");
    // clang-format on
}

void TestTypesetter::symbolWidths()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, withoutDot);
    ExplainTree tree(0, 0);
    // All rows use the type Multiply, so the differences between the expected widths come from the
    // text alone.
    ExplainSymbol symbol(text, NodeType::Multiply, &tree);
    symbol.Layout();
    QCOMPARE(symbol.width, width);
    // Called on the same symbol after Layout: it has to replace the width, not add to it, as the
    // row for "=" with its two equal widths shows.
    symbol.LayoutWithoutDot();
    QCOMPARE(symbol.width, withoutDot);
}

void TestTypesetter::squareRootHidesIndex()
{
    Picture square(QStringLiteral("+Root(+Value 9, +Value 2)"));
    // Only the index differs. The equal widths expected below rely on 2 and 3 being equally wide
    // in the font.
    Picture cube(QStringLiteral("+Root(+Value 9, +Value 3)"));
    // Both are laid out alike; only the cube root draws its index.
    QCOMPARE(square.tree.size.width, cube.tree.size.width);
    const ExplainNode *index = cube.tree.Root()->lastChild;
    QVERIFY(!index->normalSize);
    // y is the index's baseline; less the ascent it is the top, and less bounds.top() an image
    // row. With y -8, ascent 10 and top -20 the row is -8 - 10 + 20 = 2.
    const QRect indexRect(index->x, index->y - index->ascent - cube.tree.bounds.top(), index->width,
                          index->ascent + index->descent);
    const QImage squareImage = Paint(square.tree);
    const QImage cubeImage = Paint(cube.tree);
    // Both ends of the rectangle count, because QRect's right() and bottom() are the last pixels
    // inside it. valid() skips points outside the image.
    auto paintedIn = [](const QImage &image, const QRect &rect) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = std::max(0, rect.top()); y <= rect.bottom(); ++y)
                if (image.valid(x, y) && qAlpha(image.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    // The index sits over the sign's hook, left of the radicand.
    const QRect hook = indexRect.intersected(QRect(0, 0, cube.tree.Root()->firstChild->x, 1000));
    QVERIFY(paintedIn(cubeImage, hook));
    // The bottom four rows are left out here, so a stroke of the root sign itself that reaches
    // into them is not taken for an index.
    QVERIFY(!paintedIn(squareImage, hook.adjusted(0, 0, 0, -4)));
}

void TestTypesetter::emptyOperatorPicture()
{
    Picture picture(QStringLiteral("+Undefined()"));
    auto *symbol = dynamic_cast<ExplainSymbol *>(picture.tree.Root());
    QVERIFY(symbol);
    QCOMPARE(picture.tree.size.width, symbol->width + 2);
    const QImage image = Paint(picture.tree);
    QVERIFY(!PaintedBetween(image, 0, image.width()));
}

void TestTypesetter::tallPictureMovesDown_data()
{
    // clang-format off
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("baseline");
    // Origin (3, 50); the picture's ascent with its margin is ascent + 1.
    QTest::newRow("89 stays") << 88 << 50;
    // Ascent 89 and the margin make 90, which moves the baseline from 50 to 50 + 90 - 3 + 10 =
    // 147. One pixel less leaves it at 50.
    QTest::newRow("90 moves down") << 89 << 50 + 90 - 3 + 10;
    // clang-format on
}

void TestTypesetter::tallPictureMovesDown()
{
    QFETCH(int, ascent);
    QFETCH(int, baseline);
    ExplainTree tree(3, 50);
    tree.SetRoot(new FixedBox(&tree, 20, ascent, 5));
    tree.Layout();
    QCOMPARE(tree.totalAscent, ascent + 1);
    QCOMPARE(tree.Root()->y, baseline);
    // The top follows the baseline: 147 - 90 = 57 for the moved picture, 50 - 89 = -39 for the one
    // that stays.
    QCOMPARE(tree.bounds.top(), baseline - tree.totalAscent);
    QCOMPARE(tree.bounds.left(), 3);
}

void TestTypesetter::letterGlyphs_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("noDot");
    QTest::newRow("img") << "img" << "Times New Roman" << true << false;
    QTest::newRow("real") << "real" << "Times New Roman" << false << true;
    QTest::newRow("pi") << "pi" << "Symbol" << false << false;
    QTest::newRow("comma") << "comma" << "Arial" << false << true;
    QTest::newRow("letter") << "y" << "Arial" << false << false;
    // clang-format on
}

void TestTypesetter::letterGlyphs()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(bool, noDot);
    ExplainTree tree(0, 0);
    ExplainLiteral letter(name, &tree);
    const QFont font = letter.ChooseFont();
    // family() returns the name that was asked for, not that of a substitute, so the check also
    // holds where the font is not installed.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.weight(), 75);
    QCOMPARE(letter.noDotGlyph, noDot);
    letter.Layout();
    // 4 is the padding of a letter box, so a greater width means that the glyph itself has a
    // width.
    QVERIFY(letter.width > 4);
    if (name == QLatin1String("pi"))
        QCOMPARE(letter.DrawnText(), QString(QChar(0x03C0)));
}

// Creates the application object before any test runs, which font metrics need. The moc include
// has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTypesetter)
#include "tst_typesetter.moc"
