// Brackets and absolute value: content row, bracket kinds, clicks, selection strips, keys, values
// and MathML.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "support/EditorPage.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/FixedBox.h"
#include "support/KeyScript.h"
#include "support/MessageBoxRecorder.h"
#include "support/TreeText.h"
#include "support/WindowTestCase.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// (a + b) with two boxes of fixed size.
Par_Object *BracketOfSum(int kind, int a, int b)
{
    // With false the bracket starts without a placeholder, so the sum becomes its one child. The
    // two boxes hang below the plus node, not directly below the bracket.
    auto *bracket = new Par_Object(kind, nullptr, false);
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    Node_Object::InsertChildAfter(sum, bracket, nullptr);
    Node_Object::InsertChildAfter(new FixedBox(nullptr, a, 10, 3), sum, nullptr);
    // Inserting after nullptr puts a child first, so the second box has to name the first one to
    // land behind it.
    Node_Object::InsertChildAfter(new FixedBox(nullptr, b, 10, 3), sum, sum->firstChild);
    return bracket;
}

KeyInput DigitKey(char digit)
{
    KeyInput key;
    key.text = QString(QLatin1Char(digit));
    // Qt's digit key codes follow one another, so '5' gives Key_0 + 5, which is Key_5.
    key.key = Qt::Key_0 + (digit - '0');
    key.ascii = digit;
    key.digitKey = true;
    key.editingKey = false;
    return key;
}

} // namespace

// Measuring and placing are tested with boxes of fixed size, so that margins and gaps can be added
// up exactly. Keys, values and MathML are tested on lines read from tree text, where the result
// can be compared as text or as a number.
class BracketsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void emptyBracketHoldsPlaceholder();
    void contentRowWithGapsAndMargin();
    void contentPlacedInsideBrackets();
    void clickOnBracketOrContent_data();
    void clickOnBracketOrContent();
    void selectionStrips();
    void keyLeavesArgumentOnlyFromItsEnd();
    void keyInsideArgumentShowsMessage();
    void evaluate_data();
    void evaluate();
    void mathML_data();
    void mathML();
    void copyKeepsCharacters();
    void deepNestingMeasuresWithoutOverflow_data();
    void deepNestingMeasuresWithoutOverflow();
};

void BracketsTest::kinds_data()
{
    // clang-format off
    QTest::addColumn<int>("kind"); // -1: the characters below
    QTest::addColumn<QString>("characters");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");

    QTest::newRow("kind 0") << 0 << "()" << int(NodeType::Parenthesis) << 0;
    QTest::newRow("kind 1") << 1 << "[]" << int(NodeType::Parenthesis) << 1;
    QTest::newRow("kind 2") << 2 << "{}" << int(NodeType::Parenthesis) << 2;
    QTest::newRow("kind 3, absolute value") << 3 << "||" << int(NodeType::Abs) << 3;
    // A kind outside 0 to 3 does not fail but falls back to plain parentheses with style 0.
    QTest::newRow("kind 7 gives parentheses") << 7 << "()" << int(NodeType::Parenthesis) << 0;
    // Style and type are separate: < > shares style 3 with the bars but remains a Parenthesis and
    // does not become an absolute value.
    QTest::newRow("explicit < >") << -1 << "<>" << int(NodeType::Parenthesis) << 3;
    // For an unequal pair the opening character sets the style: [ gives 1, although the closing )
    // belongs to style 0.
    QTest::newRow("explicit [ )") << -1 << "[)" << int(NodeType::Parenthesis) << 1;
    // clang-format on
}

void BracketsTest::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, characters);
    QFETCH(int, type);
    QFETCH(int, style);
    const char open = characters.at(0).toLatin1();
    const char close = characters.at(1).toLatin1();
    // The characters are passed to the constructor only for kind -1. In the other rows they are
    // just the expected result.
    std::unique_ptr<Par_Object> bracket(kind >= 0 ? new Par_Object(kind, nullptr, false)
                                                  : new Par_Object(open, close, nullptr));
    QCOMPARE(bracket->type, type);
    QCOMPARE(bracket->Style(), style);
    QCOMPARE(bracket->open, open);
    QCOMPARE(bracket->close, close);
    // Neither constructor call adds a child here: the first is told not to by false, the second
    // has no such argument.
    QCOMPARE(bracket->childCount, 0);
    QCOMPARE(bracket->innerMargin, 1);
    // The tests below count on these numbers: a margin of 1 around the content and a gap of 2
    // between the content and each bracket sign.
    QCOMPARE(bracket->layout.verticalMargin, 1);
    QCOMPARE(bracket->layout.bracketGap, 2);
}

void BracketsTest::emptyBracketHoldsPlaceholder()
{
    // Without the third argument the constructor puts in a placeholder, unlike the calls with
    // false.
    auto line = LineOf(new Par_Object(0, nullptr));
    auto *bracket = static_cast<Par_Object *>(line->root);
    QCOMPARE(bracket->childCount, 1);
    QCOMPARE(bracket->firstChild->type, int(NodeType::Terminal));
    QCOMPARE(bracket->firstChild->parent, static_cast<Node_Object *>(bracket));
    QVERIFY(!bracket->firstChild->next);

    bracket->Measure();
    // A second placeholder, measured on its own, gives the reference size, so the expected numbers
    // follow the font.
    Terminal_Object placeholder(line.get());
    placeholder.Measure();
    // A single item has no gaps, so the margin of 1 on each side is all that is added.
    QCOMPARE(bracket->contentRecord.width, placeholder.size.width + 2);
    QCOMPARE(bracket->contentRecord.ascent, placeholder.size.ascent + 1);
    QCOMPARE(bracket->contentRecord.descent, placeholder.size.descent + 1);
    // The brackets and their gaps come on top of the content.
    QCOMPARE(bracket->size.width, bracket->contentRecord.width + 2 * 2 +
                                      bracket->layout.part[1].width +
                                      bracket->layout.part[2].width);
    // Not an equality, because the bracket signs may rise above their content but must not be
    // lower than it.
    QVERIFY(bracket->size.ascent >= bracket->contentRecord.ascent);
}

void BracketsTest::contentRowWithGapsAndMargin()
{
    auto line = LineOf(BracketOfSum(0, 10, 12));
    auto *bracket = static_cast<Par_Object *>(line->root);
    bracket->Measure();
    Symbol_Object plus(QStringLiteral("+"), NodeType::Plus, line.get());
    plus.Measure();
    // Three items (two boxes and the plus sign): two gaps of 1 and a margin of 1 each side.
    QCOMPARE(bracket->contentRecord.width, 10 + plus.size.width + 12 + 2 + 2);
    QCOMPARE(bracket->contentRecord.ascent, std::max(10, plus.size.ascent) + 1);

    // At the script level the boxes are asked for level 2.
    int width = 0, ascent = 0, descent = 0, count = 0;
    // Level 2 has to travel from the bracket through the plus node down to the boxes. The totals
    // start at 0, so afterwards they hold this bracket alone.
    bracket->MeasureInRow(2, width, ascent, descent, count);
    QCOMPARE(static_cast<FixedBox *>(bracket->firstChild->firstChild)->measuredLevel, 2);
    QCOMPARE(static_cast<Symbol_Object *>(bracket->firstChild)->level, 2);
    // Whatever it contains, a bracket counts as one item in the row around it.
    QCOMPARE(count, 1);
    QCOMPARE(width, bracket->size.width);
}

void BracketsTest::contentPlacedInsideBrackets()
{
    auto line = LineOf(BracketOfSum(1, 10, 12));
    auto *bracket = static_cast<Par_Object *>(line->root);
    // Arrange places things by the sizes that Measure leaves behind, so the order of the two calls
    // matters.
    bracket->Measure();
    int x = 30, y = 60;
    bracket->Arrange(x, y);
    // Arrange moves x past the node and one gap, ready for the next item: a bracket 50 wide at 30
    // leaves x at 30 + 50 + 1 = 81.
    QCOMPARE(x, 30 + bracket->size.width + 1);
    // part[0] holds the content's offset from the bracket's own position; parts 1 and 2 belong to
    // the two bracket signs.
    QCOMPARE(bracket->contentRecord.x, 30 + bracket->layout.part[0].xOffset);
    QCOMPARE(bracket->contentRecord.baseline, 60 + bracket->layout.part[0].yOffset);
    // In the tree both operands are children of the plus node, but in the row the sign stands
    // between them. The expected order is therefore first, plus, second.
    Node_Object *first = bracket->firstChild->firstChild;
    Node_Object *second = bracket->firstChild->lastChild;
    Node_Object *plus = bracket->firstChild;
    QCOMPARE(first->size.x, bracket->contentRecord.x + 1);
    QCOMPARE(plus->size.x, first->size.x + 10 + 1);
    QCOMPARE(second->size.x, plus->size.x + plus->size.width + 1);
    // The content lies inside the brackets' box.
    QVERIFY(BoxRect(bracket->size).contains(BoxRect(bracket->contentRecord)));
}

void BracketsTest::clickOnBracketOrContent_data()
{
    // clang-format off
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("side");

    QTest::newRow("left edge") << "left" << 1;
    QTest::newRow("just left of the middle") << "before middle" << 1;
    // The middle column already belongs to the right half. Side 1 is the left half, 2 the right
    // half, and 0 means that an item inside took the click.
    QTest::newRow("the middle") << "middle" << 2;
    QTest::newRow("right edge") << "right" << 2;
    QTest::newRow("content item") << "item" << 0;
    // clang-format on
}

void BracketsTest::clickOnBracketOrContent()
{
    QFETCH(QString, where);
    QFETCH(int, side);
    auto line = LineOf(BracketOfSum(0, 10, 13));
    auto *bracket = static_cast<Par_Object *>(line->root);
    bracket->Measure();
    bracket->SetPosition(20, 50);
    // Integer division rounds down: with a width of 41 the middle is 20 + 20 = 40, so x = 39 gives
    // side 1 and x = 40 side 2.
    const int middle = 20 + bracket->size.width / 2;
    // The points on the bracket lie one row below this top edge, where the click has to count for
    // the bracket and not for an item.
    const int top = 50 - bracket->size.ascent;
    QPoint point;
    if (where == "left")
        point = QPoint(20, top + 1);
    else if (where == "before middle")
        point = QPoint(middle - 1, top + 1);
    else if (where == "middle")
        point = QPoint(middle, top + 1);
    else if (where == "right")
        point = QPoint(20 + bracket->size.width - 1, top + 1);
    else
        point = BoxRect(bracket->firstChild->lastChild->size).center();

    // 7 is not a result any row expects, so the click must really write the side, including the 0
    // for a hit on the content.
    bracket->cursorSide = 7;
    Click(line.get(), bracket, point);
    QCOMPARE(bracket->cursorSide, side);
    QCOMPARE(bracket->clickHit, side == 0);
    if (side) {
        QCOMPARE(line->cursorNode, static_cast<Node_Object *>(bracket));
        QCOMPARE(line->currentNode, static_cast<Node_Object *>(bracket));
    } else {
        // The click must reach the item exactly once, not a second time by way of the bracket or
        // the plus node.
        QCOMPARE(static_cast<FixedBox *>(bracket->firstChild->lastChild)->clicks, 1);
    }
}

void BracketsTest::selectionStrips()
{
    auto line = LineOf(BracketOfSum(3, 10, 12));
    auto *bracket = static_cast<Par_Object *>(line->root);
    bracket->Measure();
    int x = 30, y = 60;
    bracket->Arrange(x, y);
    const QRect content = BoxRect(bracket->contentRecord);

    // A rectangle inside the content leaves the bracket to its items.
    line->selecting = true;
    // Pulled in by 3 pixels at the sides and 2 at top and bottom, the rectangle stays clear of the
    // strips beside the brackets.
    line->selectionRect = content.adjusted(3, 2, -3, -2);
    // Arrange reports the selection through these bounds. They are emptied before each pass so
    // that nothing from an earlier one is left in them.
    line->selectionBounds = QRect();
    // Arrange has moved x on, so it goes back to 30 before each further call. Otherwise the
    // bracket would wander to the right and the rectangles would miss it.
    x = 30;
    bracket->Arrange(x, y);
    // The items may add their own boxes to the bounds, so the check is not for empty bounds but
    // for bounds that do not cover the whole bracket.
    QVERIFY(!line->selectionBounds.contains(BoxRect(bracket->size)));

    // One reaching over the left bracket's strip takes the whole node.
    line->selectionRect = QRect(QPoint(content.left() - 2, content.top()),
                                QPoint(content.left() + 3, content.top() + 3));
    line->selectionBounds = QRect();
    x = 30;
    bracket->Arrange(x, y);
    QVERIFY(line->selectionBounds.contains(BoxRect(bracket->size)));

    // Painted selected only when the bounds meet the strips on both sides.
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // These bounds run from 2 pixels left of the content to 2 pixels inside it. They meet the left
    // strip but not the right one, so the bracket stays unselected.
    line->selectionBounds = QRect(content.left() - 2, content.top(), 5, 4);
    x = 30;
    bracket->Paint(x, y, &painter);
    QVERIFY(!bracket->selected);
    line->selectionBounds = BoxRect(bracket->size);
    x = 30;
    bracket->Paint(x, y, &painter);
    QVERIFY(bracket->selected);
    // The plus sign between the items is drawn selected with its operand.
    QVERIFY(bracket->firstChild->lastChild->signSelected);
    // Paint moves x on by the same amount as Arrange, width plus 1, so painted and arranged rows
    // agree.
    QCOMPARE(x, 30 + bracket->size.width + 1);
}

void BracketsTest::keyLeavesArgumentOnlyFromItsEnd()
{
    auto line = Line(QStringLiteral("+Log(+Parenthesis(+Literal x), +Value 10)"));
    Node_Object *log = line->root;
    auto *argument = static_cast<Par_Object *>(log->firstChild);

    // The text of the whole tree serves as a snapshot: comparing it later shows any change to
    // structure, sign or value.
    const QString before = TreeText::Write(line->root);
    line->cursorNode = line->currentNode = argument;
    // Side 1 is the start of the argument. A digit typed there must change neither the tree nor
    // the cursor.
    argument->cursorSide = 1;
    argument->HandleKey(DigitKey('5'));
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(argument));
    QCOMPARE(argument->cursorSide, 1);
    QCOMPARE(TreeText::Write(line->root), before);

    // From the end the digit is typed after the logarithm, as a factor.
    argument->cursorSide = 2;
    argument->HandleKey(DigitKey('5'));
    // The old text returns unchanged as the first factor, so the logarithm was wrapped in a
    // product and not altered.
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Multiply(") + before + QStringLiteral(", +Value 5)"));
    // The old pointer is still used: the logarithm's node itself moved into the product, and the
    // cursor went on to the new 5 beside it.
    QCOMPARE(line->cursorNode, log->next);
}

void BracketsTest::keyInsideArgumentShowsMessage()
{
    // Set up before any key is handled, so that the message box is recorded and its text can be
    // read afterwards.
    TestSupport::MessageBoxRecorder boxes;
    FakePage page(Window());
    auto *line = new Tree_Object(
        0, 0, Window(), &page,
        TreeText::Read(QStringLiteral("+Log(+Parenthesis(+Literal x), +Value 10)"), nullptr));
    // The line is handed to the page's data and not deleted here. The cursor is set afterwards, on
    // the argument's start as in the test above.
    page.data->AppendLine(line, true);
    auto *argument = static_cast<Par_Object *>(line->root->firstChild);
    line->cursorNode = line->currentNode = argument;
    argument->cursorSide = 1;
    argument->HandleKey(DigitKey('7'));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().front().text, QStringLiteral("Can not insert the operator here."));
    QCOMPARE(line->cursorNode, static_cast<Node_Object *>(argument));

    // An editing key is not refused.
    KeyInput right;
    // Only the key code is set; the other fields keep their defaults, in contrast to DigitKey,
    // which clears editingKey explicitly.
    right.key = Qt::Key_Right;
    argument->HandleKey(right);
    // Still one message, the one for the digit: the arrow key has added none.
    QCOMPARE(boxes.shown().size(), 1);
}

void BracketsTest::evaluate_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // "value" is the result without the node's own sign, "signedValue" the result with it. The two
    // differ only in rows whose root is negative.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("signedValue");

    QTest::newRow("|x - 5| at 2") << "+Abs(+Plus(+Literal x, -Value 5))" << 3.0 << 3.0;
    // At x = 2 the content is 2 - 5 = -3 and its absolute value 3. The minus in front acts
    // afterwards, which gives -3.
    QTest::newRow("-|x - 5| at 2") << "-Abs(+Plus(+Literal x, -Value 5))" << 3.0 << -3.0;
    QTest::newRow("(x - 5) at 2") << "+Parenthesis(+Plus(+Literal x, -Value 5))" << -3.0 << -3.0;
    // Here the content keeps its sign: Evaluate gives -3, and the bracket's own minus turns that
    // into 3.
    QTest::newRow("-(x - 5) at 2") << "-Parenthesis(+Plus(+Literal x, -Value 5))" << -3.0 << 3.0;
    // This minus belongs to the letter inside, so it is applied before the bars: -2 becomes 2, and
    // no sign is left for the root.
    QTest::newRow("|-x| at 2") << "+Abs(-Literal x)" << 2.0 << 2.0;
    // The /1 in the tree text picks the square brackets, which do not affect the value.
    QTest::newRow("[x] at 2") << "+Parenthesis/1(+Literal x)" << 2.0 << 2.0;
    // clang-format on
}

void BracketsTest::evaluate()
{
    QFETCH(QString, tree);
    QFETCH(double, value);
    QFETCH(double, signedValue);
    auto line = Line(tree);
    QCOMPARE(line->root->Evaluate(QStringLiteral("x"), 2.0), value);
    QCOMPARE(line->root->EvaluateSigned(QStringLiteral("x"), 2.0), signedValue);

    // Without content there is no value.
    Par_Object empty(0, nullptr, false);
    // Built with false, so there is not even a placeholder inside. The result has to be NaN, since
    // a 0 would look like a real value.
    QVERIFY(std::isnan(empty.Evaluate(QString(), 0.0)));
}

void BracketsTest::mathML_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("child"); // -1 the root, else the root's child
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("minus");

    // A minus in front of the first term is marked as a prefix operator. After another term the
    // plain form is used, which MathML then reads as a sign between two operands.
    const QString first = QStringLiteral("<mo form=\"prefix\">&#x2212;</mo>");
    const QString after = QStringLiteral("<mo>&#x2212;</mo>");
    QTest::newRow("parentheses") << "+Parenthesis(+Value 2)" << -1 << "(" << ")" << "";
    QTest::newRow("square") << "+Parenthesis/1(+Value 2)" << -1 << "[" << "]" << "";
    QTest::newRow("curly") << "+Parenthesis/2(+Value 2)" << -1 << "{" << "}" << "";
    QTest::newRow("absolute value") << "+Abs(+Value 2)" << -1 << "|" << "|" << "";
    QTest::newRow("negative first") << "+Plus(-Parenthesis(+Value 2), +Value 2)" << 0 << "("
                                    << ")" << first;
    QTest::newRow("negative after") << "+Plus(+Value 2, -Abs(+Value 2))" << 1 << "|" << "|"
                                    << after;
    // clang-format on
}

void BracketsTest::mathML()
{
    QFETCH(QString, tree);
    QFETCH(int, child);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, minus);
    auto line = Line(tree);
    Node_Object *node = child < 0 ? line->root : line->root->ChildAt(child);
    // The content's markup comes from the child itself, so the test checks just the wrapping: the
    // minus, the row and the two fences.
    const QString content = node->firstChild->ToMathML();
    QCOMPARE(node->ToMathML(), minus + "<mrow><mo form=\"prefix\" fence=\"true\">" + open +
                                   "</mo>" + content + "<mo form=\"postfix\" fence=\"true\">" +
                                   close + "</mo></mrow>");
}

void BracketsTest::copyKeepsCharacters()
{
    // This constructor adds no placeholder, so the test puts one in to have a child that must be
    // copied as well.
    auto line = LineOf(new Par_Object('<', '>', nullptr));
    Node_Object::InsertChildAfter(new Terminal_Object(line.get()), line->root, nullptr);
    line->root->sizeLevel = 2;
    // The copy does not become part of the line, so it is deleted by hand at the end, together
    // with its children.
    Node_Object *copy = line->root->CloneSubtree();
    auto *bracket = dynamic_cast<Par_Object *>(copy);
    QVERIFY(bracket);
    // None of the kinds tested above gives < >, so a copy made from the kind alone would lose
    // these characters.
    QCOMPARE(bracket->open, '<');
    QCOMPARE(bracket->close, '>');
    QCOMPARE(bracket->sizeLevel, 2);
    QCOMPARE(bracket->childCount, 1);
    QCOMPARE(bracket->firstChild->type, int(NodeType::Terminal));
    Node_Object::DeleteSubtree(copy);
}

// Starts the tests once the application exists. The two functions defined below it still belong to
// the class and run with the others, since their slots are declared there.
QTEST_MAIN(BracketsTest)
#include "tst_brackets.moc"

void BracketsTest::deepNestingMeasuresWithoutOverflow_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    // Only opening brackets are typed, each inside the one before, so the x ends up at the
    // innermost level.
    QTest::newRow("84 parentheses") << QString(84, QLatin1Char('(')) + QStringLiteral("x");
    QTest::newRow("120 bars") << QString(120, QLatin1Char('|')) + QStringLiteral("x");
    // Each round types ^ and x and then presses the right arrow, a hundred times over, starting
    // from a single x.
    QTest::newRow("powers of powers") << QStringLiteral("x") + QStringLiteral("^x{Right}").repeated(100);
    // clang-format on
}

void BracketsTest::deepNestingMeasuresWithoutOverflow()
{
    // Each bracket level scales the height of its content; deep nesting
    // must give large but sane sizes, with no arithmetic overflow.
    QFETCH(QString, keys);
    // Switches on the action for absolute values, which the row with the bars is about, before the
    // page is created.
    PackageValues()[QStringLiteral("action/Abs")] = true;
    EditorPage page;
    KeyScript::Type(page.line, keys);
    page.Layout();
    const SizeRecord size = page.line->root->size;
    // A signed overflow would typically show up as a negative or zero size. The descent may be 0,
    // the ascent and the width may not.
    QVERIFY(size.ascent > 0);
    QVERIFY(size.descent >= 0);
    QVERIFY(size.width > 0);
    QVERIFY(BoxRect(size).height() > 0);
    // The image may be much smaller than the picture, as the painter clips what lies outside. Its
    // pixels are not examined, so it is not filled first; painting just has to get through.
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    page.line->Paint(&painter);
}
