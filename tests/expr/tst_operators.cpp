// Operator and relation nodes: values, MathML, sign sizes, clicks on signs, the multiplication dot.
#include "expr/Data.h"
#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Symbol_Object.h"
#include "support/FakePage.h"
#include "support/TreeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

// Checks operator and relation nodes from tree text down to single signs. Slots ending in _data
// fill a table, and Qt Test runs the slot of the same name once per row. Tests of whole
// expressions parse tree text into a line through TreeText and ask its root for a value or MathML.
// Tests of a single sign build it by hand on a Tree_Object without a page and compare its box with
// font metrics or fixed pixel offsets. The drawing test needs a FakePage, because the colour of an
// empty row depends on the page's current line.
class OperatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void mathML_data();
    void mathML();
    void negativeBracketFactorGetsNoExtraBrackets();
    void copyKeepsTextLevelAndGraphMark();

    void measuredWidths_data();
    void measuredWidths();
    void compactWidths_data();
    void compactWidths();
    void compactSizeLeavesPlusAndMinusAlone();

    void clickOnSignLandsBeside_data();
    void clickOnSignLandsBeside();
    void placeSymbolMovesPendingClickOff();

    void multiplySign_data();
    void multiplySign();

    void arrowsOnAnEmptyLineMoveTheCursor();
    void emptySystemLineIsGreyWithoutCursor();
    void lineHasMinusGlyphAndBlankRoot();
};

// The sign before a node name belongs to that node, so "-Plus(+Value 2, +Literal x)" with x = 5 is
// -(2 + 5) = -7, while "-Literal x" inside a sum contributes -5.
void OperatorsTest::evaluate_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<double>("value"); // NaN: no value
    QTest::newRow("2 + (-x), x = 5") << "+Plus(+Value 2, -Literal x)" << -3.0;
    QTest::newRow("negative sum") << "-Plus(+Value 2, +Literal x)" << -7.0;
    QTest::newRow("product with one negative factor")
        << "+Multiply(+Value 2, +Value 3, -Value 4)" << -24.0;
    QTest::newRow("product of x and a sum") << "+Multiply(+Literal x, +Plus(+Value 1, +Value 2))"
                                            << 15.0;
    // Operators without operands give their neutral element: 0 for a sum, 1 for a product.
    QTest::newRow("empty sum") << "+Plus()" << 0.0;
    QTest::newRow("empty product") << "+Multiply()" << 1.0;
    // Relations, the division sign and an undefined operator are no numbers, so the expected
    // result is NaN even where both operands have values.
    QTest::newRow("equation") << "+Equal(+Literal x, +Value 5)" << qQNaN();
    QTest::newRow("division sign") << "+Divide(+Value 6, +Value 3)" << qQNaN();
    QTest::newRow("undefined operator") << "+Undefined(+Value 6, +Value 3)" << qQNaN();
    // clang-format on
}

void OperatorsTest::evaluate()
{
    QFETCH(QString, tree);
    QFETCH(double, value);
    auto line = TreeText::Line(tree);
    const double result = line->root->EvaluateSigned(QStringLiteral("x"), 5.0);
    // NaN is not equal to itself under ==, so rows without a value are tested with isnan and not
    // compared.
    if (std::isnan(value))
        QVERIFY(std::isnan(result));
    else
        QCOMPARE(result, value);
}

void OperatorsTest::mathML_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("mathML");
    // The two forms differ in the form attribute: a negative sum that opens its row writes a
    // prefix minus, while a minus after other content, or inside brackets the product adds, is
    // written plain.
    const QString minus = "<mo>&#x2212;</mo>";
    const QString prefixMinus = "<mo form=\"prefix\">&#x2212;</mo>";
    QTest::newRow("2x: invisible times") << "+Multiply(+Value 2, +Literal x)"
                                         << "<mn>2</mn><mo>&#x2062;</mo><mi>x</mi>";
    QTest::newRow("2·3: dot") << "+Multiply(+Value 2, +Value 3)"
                              << "<mn>2</mn><mo>&#x00B7;</mo><mn>3</mn>";
    // The brackets around a negative factor already separate it from the 2, so neither a dot nor
    // an invisible times is written.
    QTest::newRow("2·(−x): brackets, no operator")
        << "+Multiply(+Value 2, -Literal x)"
        << "<mn>2</mn><mo> ( </mo>" + minus + "<mi>x</mi><mo> ) </mo>";
    QTest::newRow("sum with a subtracted term")
        << "+Plus(+Literal x, -Value 1)" << "<mi>x</mi>" + minus + "<mn>1</mn>";
    QTest::newRow("negative sum first in its row")
        << "-Plus(+Literal a, +Literal b)" << prefixMinus + "<mi>a</mi><mo>+</mo><mi>b</mi>";
    // The same negative sum that stands bare at the start of a row needs brackets here; without
    // them x·(−(a+b)) would read as x − a + b.
    QTest::newRow("negative sum after another term")
        << "+Multiply(+Literal x, -Plus(+Literal a, +Literal b))"
        << "<mi>x</mi><mo> ( </mo>" + minus + "<mi>a</mi><mo>+</mo><mi>b</mi><mo> ) </mo>";
    QTest::newRow("equal") << "+Equal(+Literal x, +Value 3)" << "<mi>x</mi><mo>=</mo><mn>3</mn>";
    QTest::newRow("less than") << "+LessThan(+Literal x, +Value 3)"
                               << "<mi>x</mi><mo>&lt;</mo><mn>3</mn>";
    QTest::newRow("greater than") << "+GreaterThan(+Literal x, +Value 3)"
                                  << "<mi>x</mi><mo>&gt;</mo><mn>3</mn>";
    QTest::newRow("at most") << "+LessThanOrEqual(+Literal x, +Value 3)"
                             << "<mi>x</mi><mo>&#x2264;</mo><mn>3</mn>";
    QTest::newRow("at least") << "+GreaterThanOrEqual(+Literal x, +Value 3)"
                              << "<mi>x</mi><mo>&#x2265;</mo><mn>3</mn>";
    QTest::newRow("division sign") << "+Divide(+Value 6, +Value 3)"
                                   << "<mn>6</mn><mo>&#x00F7;</mo><mn>3</mn>";
    QTest::newRow("negative right side") << "+Equal(+Literal x, -Value 3)"
                                         << "<mi>x</mi><mo>=</mo>" + minus + "<mn>3</mn>";
    // clang-format on
}

void OperatorsTest::mathML()
{
    QFETCH(QString, tree);
    QFETCH(QString, mathML);
    auto line = TreeText::Line(tree);
    QCOMPARE(line->root->ToMathML(), mathML);
    // WriteMathML appends to the string it is given, so the text already there must survive in
    // front of the output.
    QString written = QStringLiteral("<math>");
    line->root->WriteMathML(written);
    QCOMPARE(written, QStringLiteral("<math>") + mathML);
}

void OperatorsTest::negativeBracketFactorGetsNoExtraBrackets()
{
    auto line = TreeText::Line("+Multiply(+Value 2, -Parenthesis(+Literal x))");
    // The expected right part is the bracket node's own MathML. This pins what the product adds,
    // an invisible times and nothing else, without fixing how the bracket writes its minus.
    QCOMPARE(line->root->ToMathML(),
             "<mn>2</mn><mo>&#x2062;</mo>" + line->root->lastChild->ToMathML());
}

void OperatorsTest::copyKeepsTextLevelAndGraphMark()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Equation relation(QStringLiteral("<="), NodeType::LessThanOrEqual, &line);
    relation.level = 2;
    relation.graphMark = true;
    relation.tagType = 4;
    // The clone is a separate heap node that the test owns and deletes. The cast below relies on
    // the copy having the same class as the original.
    Node_Object *copy = relation.CloneSubtree();
    auto *copied = static_cast<Equation *>(copy);
    QCOMPARE(copied->text, QStringLiteral("<="));
    QCOMPARE(copied->level, 2);
    QVERIFY(copied->graphMark);
    QCOMPARE(copied->tagType, 4);
    delete copy;
}

// Expected width is the advance of measuredText plus extra pixels. "<=" is measured as "<", and a
// minus as two hyphens plus 3 with a descent 2 deeper than the font's.
void OperatorsTest::measuredWidths_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("measuredText");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("extraDescent");
    QTest::newRow("plus") << "+" << "+" << 5 << 0;
    QTest::newRow("at most: as wide as <") << "<=" << "<" << 5 << 0;
    QTest::newRow("at least: as wide as >") << ">=" << ">" << 5 << 0;
    QTest::newRow("division sign") << "/:" << "-" << 12 << 0;
    QTest::newRow("minus: a long dash") << "-" << "--" << 3 << 2;
    QTest::newRow("equal") << "=" << "=" << 5 << 0;
    // clang-format on
}

void OperatorsTest::measuredWidths()
{
    QFETCH(QString, text);
    QFETCH(QString, measuredText);
    QFETCH(int, extra);
    QFETCH(int, extraDescent);
    // Level 0 is measured with font 0 and level 2 with the smaller-level font 1, so both runs need
    // their own metrics.
    for (int level : {0, 2}) {
        Tree_Object line(0, 0, nullptr, nullptr, nullptr);
        Symbol_Object sign(text, NodeType::Plus, &line);
        sign.level = level;
        // Measuring sets the extent but not the position: the x given here must still be 11
        // afterwards.
        sign.size.x = 11;
        sign.Measure();
        const QFontMetrics metrics(line.NodeFont(level == 2 ? 1 : 0));
        QCOMPARE(sign.size.width, metrics.horizontalAdvance(measuredText) + extra);
        QCOMPARE(sign.size.ascent, metrics.ascent());
        QCOMPARE(sign.size.descent, metrics.descent() + extraDescent);
        QCOMPARE(sign.size.x, 11);
    }
}

// The compact size has its own paddings: "<=" gets 8 extra pixels here but 5 from Measure, while
// "=" gets 5 in both.
void OperatorsTest::compactWidths_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("measuredText"); // empty: a fixed width
    QTest::addColumn<int>("extra");
    // With nothing to measure, the expected width is 0 + 1 = 1 pixel.
    QTest::newRow("invisible times") << "*" << "" << 1;
    QTest::newRow("at most") << "<=" << "<" << 8;
    QTest::newRow("at least") << ">=" << ">" << 8;
    QTest::newRow("equal") << "=" << "=" << 5;
    QTest::newRow("less than") << "<" << "<" << 8;
    QTest::newRow("blank") << " " << " " << 0;
    QTest::newRow("division sign") << "/:" << "-" << 12;
    // clang-format on
}

void OperatorsTest::compactWidths()
{
    QFETCH(QString, text);
    QFETCH(QString, measuredText);
    QFETCH(int, extra);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    // The node type is the same in all rows, so the differing widths come from the text alone.
    Symbol_Object sign(text, NodeType::Multiply, &line);
    sign.level = 2; // the compact size is always the normal one
    Symbol_Object::CalcSymbolSize(&sign);
    const QFontMetrics metrics(line.NodeFont(0));
    const int width = measuredText.isEmpty() ? 0 : metrics.horizontalAdvance(measuredText);
    QCOMPARE(sign.size.width, width + extra);
    QCOMPARE(sign.size.ascent, metrics.ascent());
}

void OperatorsTest::compactSizeLeavesPlusAndMinusAlone()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    for (const char *text : {"+", "-"}) {
        Symbol_Object sign(QString::fromLatin1(text), NodeType::Plus, &line);
        // Arbitrary values that a font would hardly give for both signs; they must come through
        // unchanged, since plus and minus are not handled by the compact sizing.
        sign.size.width = 17;
        sign.size.ascent = 3;
        sign.size.descent = 2;
        Symbol_Object::CalcSymbolSize(&sign);
        QCOMPARE(sign.size.width, 17);
        QCOMPARE(sign.size.ascent, 3);
        QCOMPARE(sign.size.descent, 2);
    }
}

// A click on the sign lands 6 pixels outside its box at normal size and 4 at script size. With the
// box from 100 to 120, that gives 94 or 126, and 96 or 124.
void OperatorsTest::clickOnSignLandsBeside_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("clickX");
    QTest::addColumn<int>("landX");
    // The sign spans x 100 to 119 (width 20): its middle is 110.
    QTest::newRow("left half, normal size") << 0 << 109 << 94;
    // The middle counts as the right half: 110 goes to 120 + 6 = 126.
    QTest::newRow("middle, normal size") << 0 << 110 << 126;
    QTest::newRow("left half, script size") << 2 << 101 << 96;
    QTest::newRow("right half, script size") << 2 << 118 << 124;
    // clang-format on
}

void OperatorsTest::clickOnSignLandsBeside()
{
    QFETCH(int, level);
    QFETCH(int, clickX);
    QFETCH(int, landX);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Symbol_Object plus(QStringLiteral("+"), NodeType::Plus, &line);
    plus.level = level;
    plus.size.x = 100;
    plus.size.width = 20;
    // The shift is horizontal only, so y stays 33.
    QCOMPARE(plus.MoveClickOff(clickX, 33), QPoint(landX, 33));
}

void OperatorsTest::placeSymbolMovesPendingClickOff()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Symbol_Object plus(QStringLiteral("+"), NodeType::Plus, &line);
    int x = 50;
    int baseline = 40;
    line.clickPending = true;
    // The click lies one pixel inside the left edge of the sign about to be placed at 50, so it
    // moves to 50 - 6 = 44.
    line.clickPoint = QPoint(51, 38);
    // x is passed by reference and advanced past the sign: by its width plus the gap of 1 given
    // last.
    Symbol_Object::PlaceSymbol(&plus, 0, x, baseline, 1);
    QCOMPARE(plus.size.x, 50);
    QCOMPARE(x, 50 + plus.size.width + 1);
    QCOMPARE(line.clickPoint, QPoint(44, 38));
    QVERIFY(!BoxRect(plus.size).contains(line.clickPoint));

    // In selecting state a sign that meets the dragged rectangle grows the bounds.
    line.clickPending = false;
    line.selecting = true;
    line.selectionRect = QRect(0, 0, 200, 100);
    // The first call moved x on, so it is set back to place the sign at 50 again.
    x = 50;
    Symbol_Object::PlaceSymbol(&plus, 0, x, baseline, 1);
    QCOMPARE(line.selectionBounds, BoxRect(plus.size));
}

// In these rows a number on the right brings the dot, also as the base of a power, since 2 3²
// would read as 23². A letter or a bracket on the right needs none. A placeholder gets a dot after
// a number but not after the constant.
void OperatorsTest::multiplySign_data()
{
    // clang-format off
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2x") << "+Value 2" << "+Literal x" << false;
    QTest::newRow("xy") << "+Literal x" << "+Literal y" << false;
    QTest::newRow("2·3") << "+Value 2" << "+Value 3" << true;
    QTest::newRow("x(a+b)") << "+Literal x" << "+Parenthesis(+Plus(+Literal a, +Literal b))"
                            << false;
    QTest::newRow("2·placeholder") << "+Value 2" << "+Terminal" << true;
    QTest::newRow("mixed number") << "+Value 2" << "+Mixed()" << true;
    QTest::newRow("constant beside a placeholder") << "+Literal img" << "+Terminal" << false;
    QTest::newRow("x²y") << "+Power(+Literal x, +Value 2)" << "+Literal y" << false;
    QTest::newRow("2x²") << "+Value 2" << "+Power(+Literal x, +Value 2)" << false;
    QTest::newRow("2·3²") << "+Value 2" << "+Power(+Value 3, +Value 2)" << true;
    QTest::newRow("2(a+b)²") << "+Value 2" << "+Power(+Parenthesis(+Literal a), +Value 2)" << false;
    QTest::newRow("2 log x") << "+Value 2" << "+Log()" << false;
    QTest::newRow("fraction then x") << "+Dive(+Value 1, +Value 2)" << "+Literal x" << false;
    QTest::newRow("x²y²") << "+Power(+Literal x, +Value 2)" << "+Power(+Literal y, +Value 2)"
                          << false;
    QTest::newRow("x·2") << "+Literal x" << "+Value 2" << true;
    QTest::newRow("fraction then number") << "+Dive(+Value 1, +Value 2)" << "+Value 3" << true;
    // clang-format on
}

void OperatorsTest::multiplySign()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, shown);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *a = TreeText::Read(left, &line);
    Node_Object *b = TreeText::Read(right, &line);
    QCOMPARE(ShowsMultiplySign(a, b), shown);
    // Without a right neighbour the sign counts as shown.
    QVERIFY(ShowsMultiplySign(a, nullptr));
    // The trees were read with the line as owner but not linked below its root, so the test has to
    // delete them itself.
    Node_Object::DeleteSubtree(a);
    Node_Object::DeleteSubtree(b);
}

void OperatorsTest::arrowsOnAnEmptyLineMoveTheCursor()
{
    // The second row of the system is an Undefined node without children, which stands for an
    // empty line.
    auto line = TreeText::Line("+Forest(+Equal(+Literal x, +Value 1), +Undefined())");
    Node_Object *emptyRow = line->root->lastChild;
    KeyInput left;
    left.key = Qt::Key_Left;

    // Shift+Left is the insertion logic's, not a move.
    line->cursorNode = emptyRow;
    left.state = Qt::ShiftModifier;
    emptyRow->HandleKey(left);
    QCOMPARE(line->cursorNode, emptyRow);

    left.state = 0;
    emptyRow->HandleKey(left);
    // The cursor goes to the end of the row above: the last child of its equation, the value 1.
    QCOMPARE(line->cursorNode, line->root->firstChild->lastChild);
    QVERIFY(line->IsCursorAtEnd());
}

void OperatorsTest::emptySystemLineIsGreyWithoutCursor()
{
    FakePage page(nullptr);
    Tree_Object *line = page.data->CurrentLine();
    Node_Object *system =
        TreeText::Read("+Forest(+Equal(+Literal x, +Value 1), +Undefined())", line);
    // The root the line came with is deleted before its pointer is overwritten, otherwise nothing
    // would refer to it any more.
    Node_Object::DeleteSubtree(line->root);
    line->root = system;
    auto *row = static_cast<Symbol_Object *>(system->lastChild);
    // The box is complete only after both calls, one for the extent and one for the position, so
    // BoxRect is read after them.
    row->Measure();
    row->SetPosition(20, 40);
    const QRect box = BoxRect(row->size);

    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With the cursor in the first row, the empty second row is filled grey.
    line->cursorNode = system->firstChild->firstChild;
    row->Draw(&painter);
    QCOMPARE(QColor(image.pixel(box.center())), QColor(220, 220, 220));

    // The image is wiped, because the grey from the first drawing would otherwise still be at the
    // centre.
    image.fill(Qt::white);
    line->cursorNode = row; // the line is the page's current line
    row->Draw(&painter);
    painter.end();
    QCOMPARE(QColor(image.pixel(box.center())), QColor(Qt::white));
}

void OperatorsTest::lineHasMinusGlyphAndBlankRoot()
{
    // A new line is usable at once: its root is a blank childless sign, and cursor, current node
    // and current line point to it rather than being null.
    Tree_Object line(5, 7, nullptr, nullptr, nullptr);
    QCOMPARE(line.MinusGlyph()->text, QStringLiteral("-"));
    // The minus glyph has the type Multiply, so code that looks for it must go by its text and not
    // by its type.
    QCOMPARE(line.MinusGlyph()->type, int(NodeType::Multiply));
    auto *root = static_cast<Symbol_Object *>(line.root);
    QCOMPARE(root->type, int(NodeType::Undefined));
    QCOMPARE(root->text, QStringLiteral(" "));
    QCOMPARE(root->childCount, 0);
    QCOMPARE(line.cursorNode, line.root);
    QCOMPARE(line.currentNode, line.root);
    QCOMPARE(line.currentLine, line.root);
}

// Supplies main with an application object, which the font metrics need. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(OperatorsTest)
#include "tst_operators.moc"
