// The function and logarithm nodes: names, values, MathML, layout and clicks.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "support/FakeWindow.h"
#include "support/TreeText.h"
#include "support/WindowTestCase.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// A line of the main window holding the tree, measured and placed at (10, 50).
std::unique_ptr<Tree_Object> LaidOut(const QString &text)
{
    // The origin is not zero, so a record left relative to its node would not match the absolute
    // positions that the tests below compute from size.x and size.baseline.
    return WindowTestCase::LaidOutAt(text, 10, 50);
}

} // namespace

// Trees are written as text such as "+Trig sin(+Parenthesis(+Literal x))", built into a line, and
// then asked for their value, their markup, their boxes or their answer to clicks and keys. Tests
// that compare placed boxes, send input or paint go through LaidOut; the others build the line
// with TreeText::Line or construct a node directly. Nodes made with new outside a line are freed
// by the test itself through DeleteSubtree. In both node types the first child is the argument,
// and the second child of a logarithm is its base. A cursorSide of 1 means before the node, 2
// after it.
class FunctionsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void trigNames_data();
    void trigNames();
    void trigEditorConstructorHoldsBracket();
    void copiesKeepNameAndFlag();
    void evaluate_data();
    void evaluate();
    void naturalLogarithmBeforeAndAfterTidying();
    void logarithmConstructors();
    void trigMathML();
    void logMathML();
    void inverseArgumentEndsWithTheNode_data();
    void inverseArgumentEndsWithTheNode();
    void scriptLevelUsesSmallFont();
    void logDepthFollowsTheBase();
    void clickOnNamePutsCursorBefore();
    void shiftArrowsSelectTheWholeNode();
    void arrowKeysMoveAroundAndInto();
    void paintStaysInsideTheBox_data();
    void paintStaysInsideTheBox();
};

// Each row gives the constructor's text and what must come out of it: the name left once "Inv" is
// taken away, the flag, and the text that String() writes back. "sinInv" and "Invsin" both end as
// name "sin" with the flag set, and both are written back with the marker at the end.
void FunctionsTest::trigNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QString>("string");
    QTest::newRow("sin") << "sin" << "sin" << false << "sin";
    QTest::newRow("sinInv") << "sinInv" << "sin" << true << "sinInv";
    QTest::newRow("Inv in front") << "Invsin" << "sin" << true << "sinInv";
    // The marker is recognised in capitals too, while the rest of the name keeps its case.
    // "SININV" leaves "SIN", and String() adds the marker in its usual spelling, giving "SINInv".
    QTest::newRow("capitals") << "SININV" << "SIN" << true << "SINInv";
    // The constructor does not check the name against the functions that can be evaluated. The
    // same name yields NaN in the evaluate rows.
    QTest::newRow("another name") << "sec" << "sec" << false << "sec";
    // clang-format on
}

void FunctionsTest::trigNames()
{
    QFETCH(QString, given);
    QFETCH(QString, name);
    QFETCH(bool, inverse);
    QFETCH(QString, string);
    // With false as the third argument no bracket is created, so the node has no children and can
    // live on the stack.
    Trig_Object node(given, nullptr, false);
    QCOMPARE(node.type, int(NodeType::Trig));
    QCOMPARE(node.name, name);
    QCOMPARE(node.inverse, inverse);
    QCOMPARE(node.String(), string);
    QCOMPARE(node.childCount, 0);
    // The file's "string" attribute builds the same node again.
    Trig_Object again(node.String(), nullptr, false);
    // Reading back what String() wrote must reach the same state even when the first spelling
    // differed: "Invsin" becomes "sinInv", which again gives "sin" and the flag.
    QCOMPARE(again.name, name);
    QCOMPARE(again.inverse, inverse);
}

void FunctionsTest::trigEditorConstructorHoldsBracket()
{
    // Without the third argument the constructor adds the bracket and an empty place inside it,
    // which gives the cursor somewhere to go.
    auto *node = new Trig_Object(QStringLiteral("cos"), nullptr);
    QCOMPARE(TreeText::Write(node), QStringLiteral("+Trig cos(+Parenthesis(+Terminal))"));
    // LinkErrors describes broken links between nodes in words, so an empty string means that the
    // subtree hangs together.
    QCOMPARE(TreeText::LinkErrors(node), QString());
    // No line owns this node, so the test has to free it together with the children that the
    // constructor made.
    Node_Object::DeleteSubtree(node);
}

void FunctionsTest::copiesKeepNameAndFlag()
{
    // The ln has a filled base of 2, so the natural flag cannot be told from an empty base and has
    // to be carried over by the copy itself.
    std::unique_ptr<Tree_Object> line = TreeText::Line(
        QStringLiteral("+Plus(-Trig tanInv(+Parenthesis(+Value 1)), +Log ln(+Value 3, +Value 2))"));
    Node_Object *copy = line->root->CloneSubtree();
    // Comparing the written form covers structure, signs and names in one step. The flags are then
    // read directly from the copied nodes.
    QCOMPARE(TreeText::Write(copy), TreeText::Write(line->root));
    auto *trig = static_cast<Trig_Object *>(copy->firstChild);
    QVERIFY(trig->inverse);
    QCOMPARE(trig->name, QStringLiteral("tan"));
    QVERIFY(static_cast<Log_Object *>(copy->lastChild)->natural);
    // The copy is separate from the line that held the original and must be freed on its own.
    Node_Object::DeleteSubtree(copy);
}

// The expected column selects the kind of check: a number is compared within 1e-12, NaN demands
// NaN, and infinity stands for any value that is not finite. The x column is handed to Evaluate in
// every row, but it matters only where the tree contains the literal x.
void FunctionsTest::evaluate_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = 3.141592653589793;
    QTest::newRow("sin of x at 0") << "+Trig sin(+Parenthesis(+Literal x))" << 0.0 << 0.0;
    QTest::newRow("sin in radians") << "+Trig sin(+Parenthesis(+Literal x))" << pi / 2 << 1.0;
    QTest::newRow("cos of 0") << "+Trig cos(+Value 0)" << 0.0 << 1.0;
    // Here the minus belongs to the value inside the bracket, so it is part of the argument and
    // the function receives -1.
    QTest::newRow("tan of a negative argument") << "+Trig tan(+Parenthesis(-Value 1))" << 0.0 << std::tan(-1.0);
    QTest::newRow("arcsin evaluates asin") << "+Trig sinInv(+Parenthesis(+Value 1))" << 0.0 << pi / 2;
    QTest::newRow("arccos evaluates acos") << "+Trig cosInv(+Value 1)" << 0.0 << 0.0;
    QTest::newRow("arctan evaluates atan") << "+Trig tanInv(+Value 1)" << 0.0 << pi / 4;
    // Evaluate leaves out the minus of the node it is called on. The row expects sin(1), about
    // 0.841, and the test then expects -0.841 from EvaluateSigned.
    QTest::newRow("the node's own sign is the holder's") << "-Trig sin(+Value 1)" << 0.0 << std::sin(1.0);
    // The constructor turns this into the name "SIN" with the inverse flag. That name differs in
    // case from "sin", so the result is NaN and not the arcsine of 1.
    QTest::newRow("names compare exactly") << "+Trig SININV(+Value 1)" << 0.0 << nan;
    QTest::newRow("an unknown name has no value") << "+Trig sec(+Value 1)" << 0.0 << nan;
    QTest::newRow("a function without argument") << "+Trig sin()" << 0.0 << nan;
    // The argument comes first and the base second: ln 8 / ln 2 = 3. With the two exchanged the
    // result would be 1/3.
    QTest::newRow("log base 2 of 8") << "+Log(+Parenthesis(+Value 8), +Value 2)" << 0.0 << 3.0;
    QTest::newRow("log base 10 of 100") << "+Log(+Parenthesis(+Value 100), +Value 10)" << 0.0 << 2.0;
    QTest::newRow("log base 2 of x") << "+Log(+Parenthesis(+Literal x), +Value 2)" << 32.0 << 5.0;
    // The logarithm of the base is 0, so the quotient has no finite value. The test asks only for
    // a value that is not finite, without fixing its sign or kind.
    QTest::newRow("log base 1 is not finite") << "+Log(+Parenthesis(+Value 5), +Value 1)" << 0.0 << std::numeric_limits<double>::infinity();
    // An empty place has no value, and that carries through to the whole logarithm. FillEmptyBase
    // is what gives such a node a usable base.
    QTest::newRow("an empty base has no value") << "+Log(+Parenthesis(+Value 8), +Terminal)" << 0.0 << nan;
    QTest::newRow("a logarithm with one child") << "+Log(+Value 8)" << 0.0 << nan;
    // clang-format on
}

void FunctionsTest::evaluate()
{
    QFETCH(QString, tree);
    QFETCH(double, x);
    QFETCH(double, expected);
    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    const double value = line->root->Evaluate(QStringLiteral("x"), x);
    // NaN compares false with everything, and infinity minus infinity is NaN, so neither could
    // pass the difference test in the last branch. Both are picked out first.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
    else if (std::isinf(expected))
        QVERIFY2(!std::isfinite(value), qPrintable(QString::number(value)));
    else
        QVERIFY2(std::fabs(value - expected) < 1e-12, qPrintable(QString::number(value)));
    // Holds only for the row whose root has a minus. It shows the split between the two methods:
    // Evaluate gives the bare value and EvaluateSigned applies the sign.
    if (line->root->sign == '-')
        QCOMPARE(line->root->EvaluateSigned(QStringLiteral("x"), x), -value);
}

// An ln with an empty base has no value until FillEmptyBase puts one in. The flag, not the name,
// decides between e and 10, and it outlives the change of name from "ln" to "log".
void FunctionsTest::naturalLogarithmBeforeAndAfterTidying()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Log ln(+Parenthesis(+Value 5), +Terminal)"));
    auto *log = static_cast<Log_Object *>(line->root);
    QVERIFY(log->natural);
    QVERIFY(std::isnan(log->Evaluate(QString(), 0)));

    Node_Object *base = log->FillEmptyBase();
    // The returned node is the new base, already linked in place of the empty one as the last
    // child.
    QCOMPARE(log->lastChild, base);
    QCOMPARE(base->type, int(NodeType::Literal));
    // The base is a literal and not a rounded number, yet it evaluates without any variable being
    // named.
    QVERIFY(std::fabs(base->Evaluate(QString(), 0) - std::exp(1.0)) < 1e-12);
    QCOMPARE(log->name, QStringLiteral("log"));
    QVERIFY(log->natural);
    QCOMPARE(TreeText::LinkErrors(log), QString());
    // With e in place the general quotient applies: ln 5 / ln e = ln 5, about 1.609.
    QVERIFY(std::fabs(log->Evaluate(QString(), 0) - std::log(5.0)) < 1e-12);

    std::unique_ptr<Tree_Object> common =
        TreeText::Line(QStringLiteral("+Log(+Parenthesis(+Value 1000), +Terminal)"));
    log = static_cast<Log_Object *>(common->root);
    // Without the natural flag the empty base becomes the number 10, so the logarithm of 1000
    // evaluates to 3.
    QCOMPARE(TreeText::Write(log->FillEmptyBase()), QStringLiteral("+Value 10"));
    QCOMPARE(log->name, QStringLiteral("log"));
    QVERIFY(std::fabs(log->Evaluate(QString(), 0) - 3.0) < 1e-12);
}

void FunctionsTest::logarithmConstructors()
{
    // With true the constructor builds both places, the bracket for the argument and the empty
    // base after it. With the parent pointer alone, as for bare below, it builds no children.
    auto *natural = new Log_Object(nullptr, true);
    QCOMPARE(TreeText::Write(natural),
             QStringLiteral("+Log ln(+Parenthesis(+Terminal), +Terminal)"));
    QCOMPARE(natural->String(), QStringLiteral("ln"));
    QCOMPARE(TreeText::LinkErrors(natural), QString());
    Node_Object::DeleteSubtree(natural);
    Log_Object bare(nullptr);
    QCOMPARE(bare.String(), QStringLiteral("log"));
    QVERIFY(!bare.natural);
    QCOMPARE(bare.childCount, 0);
}

void FunctionsTest::trigMathML()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Trig sinInv(+Parenthesis(+Terminal))"));
    // The child's own markup is taken as given, so the comparison fixes only what the function
    // node puts around it.
    const QString argument = line->root->firstChild->ToMathML();
    QCOMPARE(line->root->ToMathML(), QStringLiteral("<mrow><mi>sin</mi><mrow>") + argument +
                                         QStringLiteral("</mrow></mrow>"));

    std::unique_ptr<Tree_Object> sum =
        TreeText::Line(QStringLiteral("+Plus(-Trig cos(+Value 1), -Trig tan(+Value 2))"));
    // A minus at the start of a sum is a sign and is marked as a prefix operator. The same minus
    // on a later term stands between two operands and is written without the form attribute, as
    // the next check shows.
    QVERIFY(sum->root->firstChild->ToMathML().startsWith(
        QStringLiteral("<mo form=\"prefix\">&#x2212;</mo><mrow><mi>cos</mi>")));
    QVERIFY(sum->root->lastChild->ToMathML().startsWith(
        QStringLiteral("<mo>&#x2212;</mo><mrow><mi>tan</mi>")));
}

void FunctionsTest::logMathML()
{
    std::unique_ptr<Tree_Object> empty =
        TreeText::Line(QStringLiteral("+Log ln(+Parenthesis(+Literal x), +Terminal)"));
    const QString argument = empty->root->firstChild->ToMathML();
    // An empty base leaves no trace in the markup: the name stands alone, without msub and without
    // a placeholder.
    QCOMPARE(empty->root->ToMathML(), QStringLiteral("<mrow><mi>ln</mi><mrow>") + argument +
                                          QStringLiteral("</mrow></mrow>"));

    std::unique_ptr<Tree_Object> based =
        TreeText::Line(QStringLiteral("-Log(+Parenthesis(+Literal x), +Value 2)"));
    const QString base = based->root->lastChild->ToMathML();
    // The base is the last child but is written before the argument, as the subscript of the name.
    // The node's own minus stays outside the mrow that holds the logarithm.
    QCOMPARE(based->root->ToMathML(),
             QStringLiteral("<mo form=\"prefix\">&#x2212;</mo><mrow><msub><mi>log</mi><mrow>") +
                 base + QStringLiteral("</mrow></msub><mrow>") +
                 based->root->firstChild->ToMathML() + QStringLiteral("</mrow></mrow>"));
}

void FunctionsTest::inverseArgumentEndsWithTheNode_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::newRow("sin") << "+Trig sin(+Parenthesis(+Literal x))";
    QTest::newRow("inverse sin") << "+Trig sinInv(+Parenthesis(+Literal x))";
    QTest::newRow("inverse tan of a sum") << "+Trig tanInv(+Parenthesis(+Plus(+Literal x, +Value 1)))";
    // clang-format on
}

void FunctionsTest::inverseArgumentEndsWithTheNode()
{
    QFETCH(QString, tree);
    std::unique_ptr<Tree_Object> line = LaidOut(tree);
    auto *node = static_cast<Trig_Object *>(line->root);
    const SizeRecord &argument = node->argumentRecord;
    // The argument ends where the node ends, so nothing after the node is
    // drawn over, and it starts after the name and the raised "-1".
    QCOMPARE(argument.x + argument.width, node->size.x + node->size.width);
    // The raised "-1" is tucked 3 pixels back over the end of the name, so the argument of an
    // inverse function is allowed to begin up to 3 pixels earlier.
    QVERIFY(argument.x >= node->nameRecord.x + node->nameRecord.width - (node->inverse ? 3 : 0));
    if (node->inverse) {
        // For a node at x = 10 with a name 20 pixels wide, the raised part starts at 27. The
        // argument follows it directly, with no gap.
        QCOMPARE(node->superscriptRecord.x, node->size.x + node->nameRecord.width - 3);
        QCOMPARE(argument.x, node->superscriptRecord.x + node->superscriptRecord.width);
        // Vertical positions grow downwards, so a smaller baseline is a higher one.
        QVERIFY(node->superscriptRecord.baseline < node->size.baseline);
    } else {
        QCOMPARE(node->superscriptRecord.width, 0);
    }
    // The bracket lies inside the argument row, one pixel of margin in.
    QCOMPARE(node->firstChild->size.x, argument.x + 1);
    QVERIFY(node->size.descent >= node->nameRecord.descent);
}

void FunctionsTest::scriptLevelUsesSmallFont()
{
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Trig sinInv(+Parenthesis(+Literal x))"));
    auto *node = static_cast<Trig_Object *>(line->root);
    // Measure chooses the fonts from sizeLevel, so the level has to be set before each call.
    node->sizeLevel = 0;
    node->Measure();
    // The second Measure overwrites the records, so the values of the first are kept in locals.
    const int normalAscent = node->nameRecord.ascent;
    const int superscriptAscent = node->superscriptRecord.ascent;
    // A text record is 3 pixels taller than the ascent of its font.
    QCOMPARE(normalAscent, QFontMetrics(line->NodeFont(0)).ascent() + 3);
    node->sizeLevel = 2;
    node->Measure();
    // Node levels are not font numbers: a node at level 2 draws its name in font 1.
    QCOMPARE(node->nameRecord.ascent, QFontMetrics(line->NodeFont(1)).ascent() + 3);
    QVERIFY(node->nameRecord.ascent < normalAscent);
    QFont ten = line->NodeFont(0);
    ten.setPointSize(10);
    // At the normal level the raised "-1" uses the line's font set to 10 points, not the next
    // smaller font of the line.
    QCOMPARE(superscriptAscent, QFontMetrics(ten).ascent() + 3);
}

// The base is lowered in two ways. A stacked base such as a fraction is hung by its top, while a
// plain number is placed by its baseline, so the depth of the node follows a different formula in
// each case.
void FunctionsTest::logDepthFollowsTheBase()
{
    std::unique_ptr<Tree_Object> fraction =
        LaidOut(QStringLiteral("+Log(+Parenthesis(+Literal x), +Dive(+Value 1, +Value 2))"));
    auto *log = static_cast<Log_Object *>(fraction->root);
    // Since 5 pixels of the base stand above the main baseline, the rest lies below it. A base
    // with ascent 20 and descent 15 reaches 30 pixels down.
    QCOMPARE(log->size.descent, log->baseRecord.ascent + log->baseRecord.descent - 5);
    // The stacked base's top stands 5 pixels above the main baseline.
    QCOMPARE(log->baseRecord.baseline - log->baseRecord.ascent, log->size.baseline - 5);
    // Measured at the script level, whatever the node's own level.
    QCOMPARE(log->lastChild->sizeLevel, 2);
    QCOMPARE(log->sizeLevel, 0);

    std::unique_ptr<Tree_Object> number =
        LaidOut(QStringLiteral("+Log(+Parenthesis(+Literal x), +Value 2)"));
    log = static_cast<Log_Object *>(number->root);
    // With a plain base the depth adds up the descents of the argument and of the base, plus 2
    // pixels, and the height of the base plays no part.
    QCOMPARE(log->size.descent, log->argumentRecord.descent + log->baseRecord.descent + 2);
    QCOMPARE(log->baseRecord.baseline, log->size.baseline + log->nameRecord.descent + 1);
    QCOMPARE(log->size.ascent, log->argumentRecord.ascent);
    // Of the 3 extra pixels, one separates name and base, one separates base and argument, and one
    // is left after the argument. That is why the last check of this test allows the argument to
    // end before the node does.
    QCOMPARE(log->size.width,
             log->nameRecord.width + log->baseRecord.width + log->argumentRecord.width + 3);
    // Name, base and argument follow each other without overlapping.
    QCOMPARE(log->baseRecord.x, log->size.x + log->nameRecord.width + 1);
    QCOMPARE(log->argumentRecord.x, log->baseRecord.x + log->baseRecord.width + 1);
    QVERIFY(log->argumentRecord.x + log->argumentRecord.width <= log->size.x + log->size.width);
}

void FunctionsTest::clickOnNamePutsCursorBefore()
{
    std::unique_ptr<Tree_Object> trig =
        LaidOut(QStringLiteral("+Trig cosInv(+Parenthesis(+Literal x))"));
    auto *node = static_cast<Trig_Object *>(trig->root);
    // The click is set up by hand: ClickAt is called on the node directly, with the same point
    // stored in the line beforehand.
    trig->clickPending = true;
    // The right half of the name is still "before the function".
    const QRect name = BoxRect(node->nameRecord);
    trig->clickPoint = QPoint(name.right(), name.center().y());
    node->ClickAt(trig->clickPoint.x(), trig->clickPoint.y());
    QCOMPARE(trig->cursorNode, trig->root);
    QCOMPARE(node->cursorSide, 1);

    // Cleared so that the second click has to set the side itself and cannot pass on the result of
    // the first.
    node->cursorSide = 0;
    const QRect raised = BoxRect(node->superscriptRecord);
    trig->clickPoint = raised.center();
    node->ClickAt(trig->clickPoint.x(), trig->clickPoint.y());
    QCOMPARE(node->cursorSide, 1);

    std::unique_ptr<Tree_Object> log =
        LaidOut(QStringLiteral("+Log(+Parenthesis(+Literal x), +Value 2)"));
    log->clickPending = true;
    log->clickPoint = BoxRect(static_cast<Log_Object *>(log->root)->nameRecord).center();
    log->root->ClickAt(log->clickPoint.x(), log->clickPoint.y());
    QCOMPARE(log->cursorNode, log->root);
    QCOMPARE(log->root->cursorSide, 1);
}

void FunctionsTest::shiftArrowsSelectTheWholeNode()
{
    std::unique_ptr<Tree_Object> line =
        LaidOut(QStringLiteral("+Plus(+Trig sin(+Parenthesis(+Literal x)), +Literal b)"));
    Node_Object *trig = line->root->firstChild;
    Node_Object *b = line->root->lastChild;
    // The key handlers work from the line's cursor and the node's cursorSide together, so a test
    // that places the cursor by assignment has to set both.
    line->cursorNode = line->currentNode = trig;
    trig->cursorSide = 1;
    KeyInput shiftRight;
    shiftRight.key = Qt::Key_Right;
    shiftRight.state = Qt::ShiftModifier;
    // The copy keeps the Shift modifier, and only the key is changed.
    KeyInput shiftLeft = shiftRight;
    shiftLeft.key = Qt::Key_Left;

    // The whole function, the cursor after it.
    trig->HandleKey(shiftRight);
    QVERIFY(trig->selected);
    QVERIFY(line->selecting);
    QCOMPARE(trig->cursorSide, 2);
    QCOMPARE(line->selectionBounds, BoxRect(trig->size));

    // Shift+Left undoes it; the rectangle left is too narrow to count.
    trig->HandleKey(shiftLeft);
    QVERIFY(!trig->selected);
    QVERIFY(!line->selecting);
    QCOMPARE(trig->cursorSide, 1);
    QVERIFY(line->selectionBounds.isEmpty());

    // Twice Shift+Right: the cursor goes on to b and the gap before it is added.
    trig->HandleKey(shiftRight);
    trig->HandleKey(shiftRight);
    QCOMPARE(line->cursorNode, b);
    QCOMPARE(line->selectionBounds.left(), trig->size.x);
    // The right edge of a QRect is its last column inside, so this says that the selection ends on
    // the pixel just before b and covers the gap where the plus stands.
    QCOMPARE(line->selectionBounds.right(), b->size.x - 1);

    // The same pair serves the logarithm and the matrix.
    std::unique_ptr<Tree_Object> log =
        LaidOut(QStringLiteral("+Log(+Parenthesis(+Literal x), +Value 2)"));
    log->cursorNode = log->root;
    // Starting after the logarithm and going left mirrors the first case: the node is taken whole
    // and the cursor lands before it.
    log->root->cursorSide = 2;
    log->root->HandleKey(shiftLeft);
    QVERIFY(log->root->selected);
    QCOMPARE(log->root->cursorSide, 1);
    std::unique_ptr<Tree_Object> matrix = LaidOut(QStringLiteral("+Matrix(+MatrixRow(+Value 1))"));
    matrix->cursorNode = matrix->root;
    matrix->root->cursorSide = 1;
    matrix->root->HandleKey(shiftRight);
    QVERIFY(matrix->root->selected);
    QCOMPARE(matrix->selectionBounds, BoxRect(matrix->root->size));
}

void FunctionsTest::arrowKeysMoveAroundAndInto()
{
    std::unique_ptr<Tree_Object> line =
        LaidOut(QStringLiteral("+Plus(+Literal a, +Trig cos(+Parenthesis(+Literal x)))"));
    Node_Object *trig = line->root->lastChild;
    // The bracket lies between the function and x, which is why moving out of the argument below
    // takes two steps.
    Node_Object *x = trig->firstChild->firstChild;
    KeyInput right;
    right.key = Qt::Key_Right;
    KeyInput left = right;
    left.key = Qt::Key_Left;

    // From before the function into its argument's bracket.
    line->cursorNode = line->currentNode = trig;
    trig->cursorSide = 1;
    trig->HandleKey(right);
    // The cursor stops at the near side of the bracket and does not jump to x, so each nested box
    // can be reached on its own.
    QCOMPARE(line->cursorNode, trig->firstChild);
    QCOMPARE(trig->firstChild->cursorSide, 1);
    // From after the function to the end of its argument.
    line->cursorNode = line->currentNode = trig;
    trig->cursorSide = 2;
    trig->HandleKey(left);
    QCOMPARE(line->cursorNode, trig->firstChild);
    QCOMPARE(trig->firstChild->cursorSide, 2);
    // From inside the argument out to the function's left side.
    line->cursorNode = x;
    line->SetCursorAtEdge(false);
    line->UpdateCursorLeftNode();
    line->MoveCursorLeft(false);
    QCOMPARE(line->cursorNode, trig->firstChild);
    // The first step left the cursor on the bracket. Only this one leaves the function's argument
    // and puts the cursor before the name.
    line->MoveCursorLeft(false);
    QCOMPARE(line->cursorNode, trig);
    QCOMPARE(trig->cursorSide, 1);
}

void FunctionsTest::paintStaysInsideTheBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("selected");
    QTest::newRow("inverse sin") << "+Trig sinInv(+Parenthesis(+Literal x))" << false;
    QTest::newRow("inverse sin selected") << "+Trig sinInv(+Parenthesis(+Literal x))" << true;
    QTest::newRow("log base 2") << "+Log(+Parenthesis(+Literal x), +Value 2)" << false;
    QTest::newRow("log with a fraction base selected") << "+Log(+Parenthesis(+Literal x), +Dive(+Value 1, +Value 2))" << true;
    // clang-format on
}

void FunctionsTest::paintStaysInsideTheBox()
{
    QFETCH(QString, tree);
    QFETCH(bool, selected);
    std::unique_ptr<Tree_Object> line = LaidOut(tree);
    Node_Object *node = line->root;
    node->selected = selected;
    QImage image(300, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Paint takes the position by reference and moves it on, so copies are passed to leave the
    // node's own record alone. Afterwards x stands one pixel past the node's box, where the next
    // node would be drawn.
    int x = node->size.x;
    int baseline = node->size.baseline;
    node->Paint(x, baseline, &painter);
    painter.end();
    QCOMPARE(x, node->size.x + node->size.width + 1);
    // Starts as a null rectangle, which united ignores, so it grows to the smallest rectangle
    // around the pixels that are no longer white.
    QRect ink;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            if (image.pixel(px, py) != qRgb(255, 255, 255))
                ink = ink.united(QRect(px, py, 1, 1));
        }
    }
    // A node that draws nothing is reported here as such, before the bounds are compared.
    QVERIFY(!ink.isEmpty());
    // A pixel of slack for the selection fill and glyph antialiasing.
    QVERIFY2(BoxRect(node->size).adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    line->ClearMarks();
}

// Creates the application object that fonts and painting depend on, then runs the slots. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(FunctionsTest)
#include "tst_functions.moc"
