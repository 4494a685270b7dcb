// Keys on the leaves: typing into numbers and literals, splitting a number, refusals, keyboard
// selection.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/EditorPage.h"
#include "support/FakePage.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"

#include <QtTest>

// Test tables hold their cells as meta types, so the KeyInput column of
// openDecimalPointHoldsTheCaret needs this. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KeyInput)

namespace {

// The editor page with the cursor on leaf number `leaf` (in drawing order).
struct Page : EditorPage
{
    Page(const QString &text, int leaf) : EditorPage(text)
    {
        // value() gives a null pointer for a number past the last leaf, so the leaf must exist:
        // the tests use cursorNode at once. Because cursorNode is assigned directly,
        // UpdateCursorLeftNode has to follow to bring the line's left node in step.
        line->cursorNode = Leaves().value(leaf);
        line->UpdateCursorLeftNode();
    }
};

// A key record as the page makes it from a typed character.
KeyInput Typed(QChar character)
{
    KeyInput key;
    key.text = QString(character);
    // Qt's key codes for letters are those of the capitals, so x gives key 88 but ascii 120.
    key.key = character.toUpper().unicode();
    key.ascii = character.unicode();
    key.editingKey = false;
    // The operators are a subset of the symbols: a bracket, comma or semicolon sets symbolKey
    // alone, + sets both flags. The point is in neither list and has its own flag.
    key.symbolKey = QStringLiteral("+-*/=()[]{}^,;:<>|").contains(character);
    key.operatorKey = QStringLiteral("+-*/=:<>").contains(character);
    key.digitKey = character.isDigit();
    key.pointKey = character == QLatin1Char('.');
    key.letterKey = character.isLetter();
    return key;
}

Value_Object *Number(Node_Object *node)
{
    return static_cast<Value_Object *>(node);
}

Literal_Object *Literal(Node_Object *node)
{
    return static_cast<Literal_Object *>(node);
}

const QString kCannotInsert = QStringLiteral("Can not insert the operator here.");
const QString kDigitExpected = QStringLiteral("Digit expected.");

} // namespace

// A test builds a page from the text form of a tree, sets a caret directly, sends keys and
// compares the tree text, the messages, the caret or the selection. The sign before a node name
// belongs to that node, so -Value 34 is the number 34 with a minus. A key can put a new node at
// the root, so root and cursorNode are read from the line again after a split.
class LeafKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void splitNumberAtCaret_data();
    void splitNumberAtCaret();
    void bracketInsideNumberRefused();
    void relationInsideEquationSideRefused();
    void letterInsideNumberMakesProduct();
    void typingDigitsKeepsValueInStep();
    void tenthDigitRefused();
    void openDecimalPointHoldsTheCaret_data();
    void openDecimalPointHoldsTheCaret();
    void backspaceClosesDecimalPoint();

    void downEntersSubscript();
    void subscriptTakesDigitsAndLetters();
    void operatorLeavesSubscript();
    void fullSubscriptLeavesSubscript();
    void multiLetterNameLetsTheCaretOut_data();
    void multiLetterNameLetsTheCaretOut();

    void operatorOnPlaceholderInFunctionRefused();
    void shiftWithAltIsNoSelectionOnPlaceholder();
    void shiftRightSelectsNumberFromItsStart();
    void shiftLeftUndoesIt();
    void shiftRightFromNumberEndReachesNextTerm();
    void shiftRightFromLiteralStartSelectsIt();
    void shiftRightFromPlaceholderStartsAtItsEdge();
};

void LeafKeysTest::splitNumberAtCaret_data()
{
    // clang-format off
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QString>("tree");
    QTest::newRow("plus") << QChar('+') << "+Plus(+Value 12, +Value 34)";
    // A difference has no node of its own here: it is a sum whose second term carries the minus.
    QTest::newRow("minus") << QChar('-') << "+Plus(+Value 12, -Value 34)";
    QTest::newRow("times") << QChar('*') << "+Multiply(+Value 12, +Value 34)";
    QTest::newRow("equal") << QChar('=') << "+Equal(+Value 12, +Value 34)";
    QTest::newRow("less") << QChar('<') << "+LessThan(+Value 12, +Value 34)";
    // A symbol that is no operator leaves the number whole and, unlike the bracket in
    // bracketInsideNumberRefused, gives no message.
    QTest::newRow("unknown symbol") << QChar(';') << "+Value 1234";
    // clang-format on
}

void LeafKeysTest::splitNumberAtCaret()
{
    QFETCH(QChar, character);
    QFETCH(QString, tree);
    Page page(QStringLiteral("+Value 1234"), 0);
    Number(page.line->root)->textRecord.caret = 2;
    page.line->root->HandleKey(Typed(character));
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(TreeText::LinkErrors(page.line->root), QString());
    QVERIFY(page.Messages().isEmpty());
    if (page.line->root->type == NodeType::Value)
        return;
    auto *first = Number(page.line->root->firstChild);
    auto *second = Number(page.line->root->lastChild);
    QCOMPARE(first->value, 12.0);
    // Holds for the minus row too, because the sign is kept on the node and not in value.
    QCOMPARE(second->value, 34.0);
    QCOMPARE(page.line->cursorNode, static_cast<Node_Object *>(second));
    QCOMPARE(second->textRecord.caret, 0);
    QCOMPARE(page.line->currentNode, page.line->root);
}

void LeafKeysTest::bracketInsideNumberRefused()
{
    Page page(QStringLiteral("+Value 1234"), 0);
    Number(page.line->root)->textRecord.caret = 2;
    page.line->root->HandleKey(Typed('('));
    QCOMPARE(page.Tree(), QStringLiteral("+Value 1234"));
    QCOMPARE(page.Messages(), QStringList{kCannotInsert});
}

void LeafKeysTest::relationInsideEquationSideRefused()
{
    Page page(QStringLiteral("+Equal(+Literal x, +Value 1234)"), 1);
    Number(page.line->cursorNode)->textRecord.caret = 2;
    // A relation here would put a LessThan inside the Equal, so it is refused, while the same key
    // splits a number that stands alone.
    page.line->cursorNode->HandleKey(Typed('<'));
    QCOMPARE(page.Tree(), QStringLiteral("+Equal(+Literal x, +Value 1234)"));
    QCOMPARE(page.Messages(), QStringList{kCannotInsert});

    // Operators are fine there, and the sign stays with the product.
    Page product(QStringLiteral("+Equal(+Literal x, -Value 1234)"), 1);
    // Caret 1 cuts 1234 into 1 and 234. The minus moves from the number to the product, and both
    // factors end up positive.
    Number(product.line->cursorNode)->textRecord.caret = 1;
    product.line->cursorNode->HandleKey(Typed('*'));
    QCOMPARE(product.Tree(), QStringLiteral("+Equal(+Literal x, -Multiply(+Value 1, +Value 234))"));
}

void LeafKeysTest::letterInsideNumberMakesProduct()
{
    Page page(QStringLiteral("+Value 23"), 0);
    auto *number = Number(page.line->root);
    number->textRecord.caret = 1;
    number->HandleKey(Typed('x'));
    // The digits before the caret become a factor and the letter follows it.
    QCOMPARE(page.Tree(), QStringLiteral("+Multiply(+Value 2, +Literal x, +Value 3)"));
    QCOMPARE(page.line->cursorNode, number->next);
}

void LeafKeysTest::typingDigitsKeepsValueInStep()
{
    Page page(QStringLiteral("+Value 12"), 0);
    auto *number = Number(page.line->root);
    // The caret starts at 1 and goes to 2 after the 5, 3 after the point, 2 after Backspace and 1
    // after Left. Each key acts where the one before left the caret, so a caret that failed to
    // move would spoil the later texts.
    number->textRecord.caret = 1;
    number->HandleKey(Typed('5'));
    QCOMPARE(number->text, QStringLiteral("152"));
    QCOMPARE(number->value, 152.0);
    number->HandleKey(Typed('.'));
    QCOMPARE(number->text, QStringLiteral("15.2"));
    QCOMPARE(number->value, 15.2);
    number->HandleKey(KeyScript::Plain(Qt::Key_Backspace));
    QCOMPARE(number->text, QStringLiteral("152"));
    number->HandleKey(KeyScript::Plain(Qt::Key_Left));
    QCOMPARE(number->textRecord.caret, 1);
    QVERIFY(page.Messages().isEmpty());
}

void LeafKeysTest::tenthDigitRefused()
{
    Page page(QStringLiteral("+Value 123456789"), 0);
    auto *number = Number(page.line->root);
    // The caret is at the end and the text already has nine digits, the longest a number may be;
    // one more is refused with a message and changes nothing.
    number->textRecord.caret = 9;
    number->HandleKey(Typed('1'));
    QCOMPARE(number->text, QStringLiteral("123456789"));
    QCOMPARE(page.Messages(), QStringList{QStringLiteral("Number too long.")});
}

void LeafKeysTest::openDecimalPointHoldsTheCaret_data()
{
    // clang-format off
    QTest::addColumn<KeyInput>("key");
    // The keys in this table would leave or extend the number while its point has no digit after
    // it. Backspace, which takes the point away, is allowed and has its own test below.
    QTest::newRow("left") << KeyScript::Plain(Qt::Key_Left);
    QTest::newRow("right") << KeyScript::Plain(Qt::Key_Right);
    QTest::newRow("delete") << KeyScript::Plain(Qt::Key_Delete);
    QTest::newRow("plus") << Typed('+');
    QTest::newRow("second point") << Typed('.');
    // clang-format on
}

void LeafKeysTest::openDecimalPointHoldsTheCaret()
{
    QFETCH(KeyInput, key);
    Page page(QStringLiteral("+Plus(+Value 3., +Literal y)"), 0);
    auto *number = Number(page.line->cursorNode);
    number->textRecord.caret = 2;
    number->HandleKey(key);
    QCOMPARE(page.Tree(), QStringLiteral("+Plus(+Value 3., +Literal y)"));
    QCOMPARE(page.line->cursorNode, static_cast<Node_Object *>(number));
    QCOMPARE(number->textRecord.caret, 2);
    QCOMPARE(page.Messages(), QStringList{kDigitExpected});
}

void LeafKeysTest::backspaceClosesDecimalPoint()
{
    Page page(QStringLiteral("+Value 3."), 0);
    auto *number = Number(page.line->root);
    number->textRecord.caret = 2;
    number->HandleKey(KeyScript::Plain(Qt::Key_Backspace));
    QCOMPARE(number->text, QStringLiteral("3"));
    QVERIFY(page.Messages().isEmpty());
}

void LeafKeysTest::downEntersSubscript()
{
    Page page(QStringLiteral("+Literal x12"), 0);
    auto *literal = Literal(page.line->root);
    // Head and subscript each have a caret and an active flag, and Down and Up hand the activity
    // from one to the other. The caret keeps its side: from after the x it enters behind the last
    // character of 12, at 2, and comes back to 1; from before the x it enters at 0 and comes back
    // to 0.
    literal->headRecord.caret = 1;
    literal->HandleKey(KeyScript::Plain(Qt::Key_Down));
    QVERIFY(literal->subscriptRecord.active);
    QVERIFY(!literal->headRecord.active);
    QCOMPARE(literal->subscriptRecord.caret, 2);
    literal->HandleKey(KeyScript::Plain(Qt::Key_Up));
    QVERIFY(literal->headRecord.active);
    QCOMPARE(literal->headRecord.caret, 1);

    // From before the head the caret enters the subscript at its start.
    literal->headRecord.caret = 0;
    literal->HandleKey(KeyScript::Plain(Qt::Key_Down));
    QCOMPARE(literal->subscriptRecord.caret, 0);
    literal->HandleKey(KeyScript::Plain(Qt::Key_Up));
    QCOMPARE(literal->headRecord.caret, 0);

    // A literal without a subscript stays in its head.
    Page plain(QStringLiteral("+Literal y"), 0);
    Literal(plain.line->root)->headRecord.caret = 1;
    plain.line->root->HandleKey(KeyScript::Plain(Qt::Key_Down));
    QVERIFY(Literal(plain.line->root)->headRecord.active);
}

void LeafKeysTest::subscriptTakesDigitsAndLetters()
{
    Page page(QStringLiteral("+Literal x12"), 0);
    auto *literal = Literal(page.line->root);
    literal->headRecord.caret = 1;
    literal->HandleKey(KeyScript::Plain(Qt::Key_Down));
    literal->HandleKey(Typed('3'));
    literal->HandleKey(Typed('a'));
    // Neither the point nor Tab may end up in the name; 3 and a go in behind 12, where Down put
    // the caret.
    literal->HandleKey(Typed('.'));
    literal->HandleKey(KeyScript::Plain(Qt::Key_Tab));
    QCOMPARE(literal->subscript, QStringLiteral("123a"));
    QCOMPARE(literal->Text(), QStringLiteral("x123a"));
    QCOMPARE(literal->String(), QStringLiteral("x123a"));
}

void LeafKeysTest::operatorLeavesSubscript()
{
    Page page(QStringLiteral("+Literal x12"), 0);
    auto *literal = Literal(page.line->root);
    literal->HandleKey(KeyScript::Plain(Qt::Key_Down));
    // An operator cannot be part of a subscript, so the key brings the caret out behind the whole
    // name, at head caret 1, and leaves the name as it was.
    literal->HandleKey(Typed('+'));
    QVERIFY(literal->headRecord.active);
    QVERIFY(!literal->subscriptRecord.active);
    QCOMPARE(literal->headRecord.caret, 1);
    QCOMPARE(literal->Text(), QStringLiteral("x12"));
}

void LeafKeysTest::fullSubscriptLeavesSubscript()
{
    Page page(QStringLiteral("+Literal x123456789"), 0);
    auto *literal = Literal(page.line->root);
    literal->HandleKey(KeyScript::Plain(Qt::Key_Down));
    QVERIFY(literal->subscriptRecord.active);
    // The subscript holds nine characters already. The tenth is not added, and instead of staying
    // the caret goes back to the head.
    literal->HandleKey(Typed('5'));
    QCOMPARE(literal->subscript, QStringLiteral("123456789"));
    QVERIFY(literal->headRecord.active);
    QVERIFY(!literal->subscriptRecord.active);
}

void LeafKeysTest::operatorOnPlaceholderInFunctionRefused()
{
    Page page(QStringLiteral("+Log log(+Terminal, +Literal x)"), 0);
    Node_Object *placeholder = page.line->cursorNode;
    // Makes sure that leaf 0 is the empty argument before the key is sent. QCOMPARE wants the same
    // type on both sides, and type is an int, hence the cast.
    QCOMPARE(placeholder->type, int(NodeType::Terminal));
    placeholder->HandleKey(Typed('+'));
    QCOMPARE(page.Messages(), QStringList{kCannotInsert});
    QCOMPARE(page.Tree(), QStringLiteral("+Log log(+Terminal, +Literal x)"));
}

void LeafKeysTest::shiftWithAltIsNoSelectionOnPlaceholder()
{
    Page page(QStringLiteral("+Plus(+Terminal, +Value 5)"), 0);
    // The second modifier matters: Shift+Right alone does start a selection here, as
    // shiftRightFromPlaceholderStartsAtItsEdge shows. Bounds equal to a null QRect mean that
    // nothing is selected.
    page.line->cursorNode->HandleKey(
        KeyScript::Plain(Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier));
    QVERIFY(!page.line->selecting);
    QCOMPARE(page.line->selectionBounds, QRect());
}

void LeafKeysTest::shiftRightSelectsNumberFromItsStart()
{
    Page page(QStringLiteral("+Plus(+Value 12, +Value 34)"), 0);
    auto *number = Number(page.line->cursorNode);
    number->textRecord.caret = 0;
    number->HandleKey(KeyScript::Plain(Qt::Key_Right, Qt::ShiftModifier));
    QVERIFY(page.line->selecting);
    // One key takes the whole number, from caret 0 to 2, not a digit at a time, so the selection
    // is exactly the number's box.
    QCOMPARE(number->textRecord.caret, 2);
    QCOMPARE(page.line->selectionBounds, BoxRect(number->size));
}

void LeafKeysTest::shiftLeftUndoesIt()
{
    Page page(QStringLiteral("+Plus(+Value 12, +Value 34)"), 0);
    auto *number = Number(page.line->cursorNode);
    number->textRecord.caret = 0;
    number->HandleKey(KeyScript::Plain(Qt::Key_Right, Qt::ShiftModifier));
    // The flag is set by hand in place of a paint; otherwise the check that Shift+Left clears it
    // would prove nothing.
    number->selected = true; // the next paint marks it
    number->HandleKey(KeyScript::Plain(Qt::Key_Left, Qt::ShiftModifier));
    QCOMPARE(number->textRecord.caret, 0);
    QVERIFY(!number->selected);
    QVERIFY(!page.line->selecting);
    QCOMPARE(page.line->selectionBounds, QRect());
}

void LeafKeysTest::shiftRightFromNumberEndReachesNextTerm()
{
    Page page(QStringLiteral("+Plus(+Value 12, +Value 34)"), 0);
    auto *first = Number(page.line->cursorNode);
    auto *second = Number(page.Leaves().at(1));
    first->textRecord.caret = 2;
    first->HandleKey(KeyScript::Plain(Qt::Key_Right, Qt::ShiftModifier));
    QVERIFY(page.line->selecting);
    QCOMPARE(page.line->cursorNode, static_cast<Node_Object *>(second));
    // Reached at its start, the number adds the gap up to it.
    const QRect bounds = page.line->selectionBounds;
    QCOMPARE(second->textRecord.caret, 0);
    QCOMPARE(bounds.left(), first->size.x + first->size.width);
    // The bounds begin one pixel past the box of 12 and end one before that of 34, so they cover
    // the gap with the plus sign and neither number.
    QCOMPARE(bounds.right(), second->size.x - 1);
    QCOMPARE(bounds.top(), second->size.baseline - second->size.ascent);
}

void LeafKeysTest::shiftRightFromLiteralStartSelectsIt()
{
    Page page(QStringLiteral("+Plus(+Literal x, +Value 3)"), 0);
    auto *literal = Literal(page.line->cursorNode);
    literal->headRecord.caret = 0;
    literal->HandleKey(KeyScript::Plain(Qt::Key_Right, Qt::ShiftModifier));
    QCOMPARE(literal->headRecord.caret, 1);
    QVERIFY(page.line->selecting);
    QCOMPARE(page.line->selectionBounds, BoxRect(literal->size));
    // Shift+Left takes it back, and the narrow rest is no selection.
    literal->selected = true;
    literal->HandleKey(KeyScript::Plain(Qt::Key_Left, Qt::ShiftModifier));
    QCOMPARE(literal->headRecord.caret, 0);
    QVERIFY(!literal->selected);
    QVERIFY(!page.line->selecting);
    QCOMPARE(page.line->selectionBounds, QRect());
}

void LeafKeysTest::shiftRightFromPlaceholderStartsAtItsEdge()
{
    Page page(QStringLiteral("+Plus(+Terminal, +Value 5)"), 0);
    Node_Object *placeholder = page.line->cursorNode;
    placeholder->HandleKey(KeyScript::Plain(Qt::Key_Right, Qt::ShiftModifier));
    QVERIFY(page.line->selecting);
    Node_Object *reached = page.line->cursorNode;
    QVERIFY(reached != placeholder);
    const QRect bounds = page.line->selectionBounds;
    // The placeholder itself is left out: the selection starts at its right edge and takes its top
    // from the node reached.
    QCOMPARE(bounds.left(), placeholder->size.x + placeholder->size.width);
    QCOMPARE(bounds.top(), reached->size.baseline - reached->size.ascent);
}

void LeafKeysTest::multiLetterNameLetsTheCaretOut_data()
{
    // clang-format off
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("keys");
    QTest::newRow("right at the end") << true << "{Right}";
    QTest::newRow("delete at the end") << true << "{Delete}";
    QTest::newRow("left at the start") << false << "{Left}";
    QTest::newRow("backspace at the start") << false << "{Backspace}";
    // The first Right has to cross the whole name and the second leave it; a caret that stopped
    // after each letter would still be inside bcd.
    QTest::newRow("right at the start") << false << "{Right}{Right}";
    QTest::newRow("typing at the end") << true << "7";
    QTest::newRow("select to the end") << false << "{S-Right}{S-Right}{Delete}";
    // clang-format on
}

void LeafKeysTest::multiLetterNameLetsTheCaretOut()
{
    // A quoted name keeps all its letters in the head; the caret stands
    // before or after the whole name, as after the one letter of b.
    QFETCH(bool, atEnd);
    QFETCH(QString, keys);
    const QString start = QStringLiteral("+Plus(+Literal a, +Literal b, +Literal c)");
    QString trees[2];
    QString cursors[2];
    // Run 0 types the keys at the one-letter b, run 1 at bcd in its place. The expected result is
    // not written down: whatever b does, bcd must do as well.
    for (int run = 0; run < 2; ++run) {
        EditorPage page(start);
        Node_Object *name = page.Leaves().at(1);
        if (run == 1) {
            name = new Literal_Object(QStringLiteral("bcd"), page.line, false);
            // Makes sure the name was not split into a head b and a subscript cd, or the run would
            // test something else.
            QCOMPARE(static_cast<Literal_Object *>(name)->head, QStringLiteral("bcd"));
            page.line->ReplaceNode(page.Leaves().at(1), name, true);
            // The new node needs a layout to be measured, and the selecting keys work with the
            // boxes of the nodes.
            page.Layout();
        }
        page.line->cursorNode = name;
        page.line->SetCursorAtEdge(atEnd);
        page.line->UpdateCursorLeftNode();
        QCOMPARE(page.line->IsCursorAtEnd(), atEnd);
        KeyScript::Type(page.line, keys);
        // Renaming makes the two trees comparable, and it works on a longer name too: bcd7 turns
        // into b7.
        trees[run] =
            page.Tree().replace(QStringLiteral("Literal bcd"), QStringLiteral("Literal b"));
        // The side is added because the two runs can stop at the same node and still differ in
        // where the caret stands.
        cursors[run] =
            TreeText::Write(page.line->cursorNode)
                .replace(QStringLiteral("bcd"), QStringLiteral("b")) +
            (page.line->IsCursorAtEnd() ? QStringLiteral(" at end") : QStringLiteral(" at start"));
    }
    QCOMPARE(trees[1], trees[0]);
    QCOMPARE(cursors[1], cursors[0]);
}

QTEST_MAIN(LeafKeysTest)
#include "tst_leafkeys.moc"
