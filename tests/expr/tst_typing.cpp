// Typing through the line's key handling: the trees that key sequences build, the refusals, the
// selection keys.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeyInput.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/EditorPage.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/KeyFuzzInput.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"

#include <QKeyEvent>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

// The editor page, its line empty or holding the tree of a tree text, with
// the cursor on leaf number `leaf` (drawing order).
struct Page : EditorPage
{
    // A page made without a text has no leaf to go to, so the cursor is placed only when the line
    // has a root. The two defaults put it at the end of the first leaf.
    explicit Page(const QString &text = QString(), int leaf = 0, bool atEnd = true)
        : EditorPage(text)
    {
        if (line->root) {
            // A leaf number past the last one falls back to the root instead of failing. The edge
            // is set after the node, since SetCursorAtEdge is told only which end to take.
            line->cursorNode = Leaves().value(leaf, line->root);
            line->SetCursorAtEdge(atEnd);
            line->UpdateCursorLeftNode();
        }
    }

    // Types a key sequence: plain characters, and {Name} for the other keys
    // ({Left}, {Right}, {Up}, {Down}, {Home}, {End}, {Enter}, {Backspace},
    // {Delete}, {Tab}) with the prefixes S- for Shift and A- for Alt ({A-2}).
    void Type(const QString &keys) { KeyScript::Type(line, keys); }

    void Press(const KeyInput &key)
    {
        line->HandleKey(key);
        Layout();
    }

    static KeyInput Typed(QChar character) { return KeyScript::Typed(character); }
    static KeyInput Named(const QString &name) { return KeyScript::Named(name); }
};

// The data rows name messages by number, while the page records the texts that were shown. Turning
// the numbers into catalogue texts lets whole lists be compared, in order and with repeats.
QStringList Texts(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << MessageText(code);
    return texts;
}

// A line that counts how often it is measured.
class CountingLine : public Tree_Object
{
public:
    CountingLine(int x, int y, LineStyle *style, LineHost *host)
        : Tree_Object(x, y, style, host, nullptr)
    {
    }
    // The count goes up before the base class does the real work, so the line is measured just as
    // any other and only the number of calls is added.
    void Measure() override
    {
        ++measures;
        Tree_Object::Measure();
    }
    int measures = 0;
};

// Every link of the line agrees and the cursor and current node are in the tree.
QString Consistency(Tree_Object *line)
{
    // An empty result means that no problem was found; otherwise the text describes it. That is
    // why the tests compare the result with QString(), which makes a failure print the problem
    // itself.
    return KeyScript::Consistency(line);
}

// Numbers are multiplied with a visible sign: 2·3·4·5.
const QString kProduct = QStringLiteral("+Multiply(+Value 2, +Value 3, +Value 4, +Value 5)");

} // namespace

// Lets a test table hold a list of message numbers as a column and QFETCH read it back by type.
Q_DECLARE_METATYPE(QList<int>)

class TypingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keyEventRecord_data();
    void keyEventRecord();

    void typedSequences_data();
    void typedSequences();
    void keysOnGivenTrees_data();
    void keysOnGivenTrees();

    void ninthSystemLineRefused();
    void switchedOffStructureRefused_data();
    void switchedOffStructureRefused();
    void relationInsideFractionLeavesLineAsBefore();
    void refusedRelationFromSubscriptTouchesNoFreedNode();
    void altDigitJumpsToEquation();
    void shiftRightOverFractionSelectsIt();
    void gatedKeysChangeNothing();
    void relationSymbolOutsideTableInsertsNothing();
    void tabMovesBetweenEquations();
    void basicEditorExponentRule_data();
    void basicEditorExponentRule();
    void hiddenIndexOpensForTyping();
    void homeOnOpenDecimalPointRefused();
    void leadingPlaceholderGoesWithArrow();
    void shiftEndSelectsToLineEnd();
    void shiftHomeAndEndStopAtTheLineEdge_data();
    void shiftHomeAndEndStopAtTheLineEdge();
    void typingOverSelectionReplacesIt();
    void keyboardSelectionInTwoRowStructureKeepsItsRow_data();
    void keyboardSelectionInTwoRowStructureKeepsItsRow();
    void keyboardSelectionOfMatrixCellMarksThatCell();
    void selectionWithOperatorSignIsEdited_data();
    void selectionWithOperatorSignIsEdited();
    void typingOverNarrowSelectionTypesAtCaret();
    void backspaceRunsStructuralDeletion();
    void keyOnBoxInUndefinedPairMakesProduct_data();
    void keyOnBoxInUndefinedPairMakesProduct();
    void clickBesideUndefinedPairMakesProduct();
    void joinPairAsProductTouchesOnlyPairs_data();
    void joinPairAsProductTouchesOnlyPairs();
    void tidyTurnsUndefinedPairIntoProduct_data();
    void tidyTurnsUndefinedPairIntoProduct();
    void lineCountGoesThroughInsertion();
    void randomKeysKeepTreeConsistent();
    void fuzzedKeysKeepTreeConsistent_data();
    void fuzzedKeysKeepTreeConsistent();
    void operandBeforeMatrixRowEnds_data();
    void operandBeforeMatrixRowEnds();
};

// Qt Test runs this before every test function and again before every data row. The options live
// in one shared map that several tests switch off, so all of them are turned on again here;
// otherwise a refusal set up by one test would show up in the next.
void TypingTest::init()
{
    PackageValueMap &values = PackageValues();
    values[QStringLiteral("type/system")] = true;
    values[QStringLiteral("type/double-inequality")] = true;
    values[QStringLiteral("type/abs-literal")] = true;
    values[QStringLiteral("editor/advanced/power")] = true;
    values[QStringLiteral("action/LessThan")] = true;
    values[QStringLiteral("action/GreaterThan")] = true;
    values[QStringLiteral("action/Abs")] = true;
}

void TypingTest::keyEventRecord_data()
{
    // clang-format off
    QTest::addColumn<int>("code");
    // The first and third columns are the key code the event carries and the code the record must
    // hold. They differ only in the dead key row. The flags column lists the expected marks as
    // words in the fixed order digit, letter, symbol, operator, point, command, editing.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("flags");
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << int(Qt::Key_7) << "digit";
    QTest::newRow("letter") << int(Qt::Key_X) << "x" << int(Qt::Key_X) << "letter";
    QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << int(Qt::Key_Plus) << "symbol operator";
    QTest::newRow("bracket") << int(Qt::Key_ParenLeft) << "(" << int(Qt::Key_ParenLeft) << "symbol";
    QTest::newRow("point") << int(Qt::Key_Period) << "." << int(Qt::Key_Period) << "point";
    // The event carries the dead key's code but the text ^, and the record must come out as the
    // plain circumflex key, so that a keyboard with dead keys can type a power.
    QTest::newRow("circumflex from a dead key")
        << int(Qt::Key_Dead_Circumflex) << "^" << int(Qt::Key_AsciiCircum) << "symbol";
    QTest::newRow("home") << int(Qt::Key_Home) << "" << int(Qt::Key_Home) << "command";
    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << int(Qt::Key_Return) << "command";
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << "" << int(Qt::Key_Backtab) << "editing";
    // Escape sets no mark at all, which makes it the one row where the record must not reach the
    // editor.
    QTest::newRow("escape") << int(Qt::Key_Escape) << "" << int(Qt::Key_Escape) << "";
    // clang-format on
}

void TypingTest::keyEventRecord()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, flags);
    const KeyInput record =
        KeyInput::FromKeyEvent(QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text));
    QCOMPARE(record.key, key);
    // The words are gathered in the same order as the data rows write them, since the joined
    // string is compared as a whole. A key with two marks, such as plus, gives "symbol operator".
    QStringList set;
    if (record.digitKey)
        set << QStringLiteral("digit");
    if (record.letterKey)
        set << QStringLiteral("letter");
    if (record.symbolKey)
        set << QStringLiteral("symbol");
    if (record.operatorKey)
        set << QStringLiteral("operator");
    if (record.pointKey)
        set << QStringLiteral("point");
    if (record.commandKey)
        set << QStringLiteral("command");
    if (record.editingKey)
        set << QStringLiteral("editing");
    QCOMPARE(set.join(QLatin1Char(' ')), flags);
    // A key must reach the editor exactly when at least one mark is set, so the expected answer is
    // derived from the flags column and needs no column of its own.
    QCOMPARE(KeyInput::ReachesEditor(record), !flags.isEmpty());
}

// In the tree texts the sign in front of a node's name is that node's own sign, and Undefined is
// the holder around content that has no operator yet. An empty line is therefore written
// +Undefined(), and a line with just x is +Undefined(+Literal x). The message column lists each
// refusal in the order it is shown.
void TypingTest::typedSequences_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QList<int>>("messages");
    const QList<int> none;
    QTest::newRow("2x+3") << "2x+3"
                          << "+Plus(+Multiply(+Value 2, +Literal x), +Value 3)" << none;
    QTest::newRow("product below a sum") << "a+b*c"
                                         << "+Plus(+Literal a, +Multiply(+Literal b, +Literal c))"
                                         << none;
    // There is no node for subtraction. The minus makes a sum whose new term carries the sign, so
    // x-5 is x plus the negative value 5.
    QTest::newRow("minus makes the next term negative")
        << "x-5" << "+Plus(+Literal x, -Value 5)" << none;
    QTest::newRow("leading minus") << "-5+x" << "+Plus(-Value 5, +Literal x)" << none;
    // The times sign leaves an empty factor behind it, and a minus typed there signs that factor
    // instead of starting a new term. The 3 then fills it and keeps the sign.
    QTest::newRow("minus on the empty factor makes it negative")
        << "x*-3" << "+Multiply(+Literal x, -Value 3)" << none;
    QTest::newRow("minus on the empty term after plus")
        << "x+-3" << "+Plus(+Literal x, -Value 3)" << none;
    // A term holds one sign only, so the second minus puts the negative term into a bracket and
    // signs the bracket. By value 2--3 is 2 - (-3) = 5, and the third minus in the next row turns
    // it into 2 - (-(-3)) = -1.
    QTest::newRow("second minus negates the negative term in a bracket")
        << "2--3" << "+Plus(+Value 2, -Parenthesis(+Plus(-Value 3)))" << none;
    QTest::newRow("third minus negates once more")
        << "2---3" << "+Plus(+Value 2, -Parenthesis(+Plus(-Parenthesis(+Plus(-Value 3)))))"
        << none;
    QTest::newRow("equation") << "2x=6"
                              << "+Equal(+Multiply(+Value 2, +Literal x), +Value 6)" << none;
    QTest::newRow("sum on both sides")
        << "a+1=b+2" << "+Equal(+Plus(+Literal a, +Value 1), +Plus(+Literal b, +Value 2))"
        << none;
    QTest::newRow("fraction typed as operator")
        << "1/2" << "+Dive(+Value 1, +Value 2)" << none;
    QTest::newRow("power typed as operator") << "x^2" << "+Power(+Literal x, +Value 2)" << none;
    QTest::newRow("bracket after a factor")
        << "2(x+1)" << "+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 1)))" << none;
    // The closing bracket moves the cursor behind the bracket. Without that step b would land
    // inside it, next to a, instead of becoming the second factor.
    QTest::newRow("closing bracket steps out")
        << "(a)b" << "+Multiply(+Parenthesis(+Literal a), +Literal b)" << none;
    // The refusals differ by what is already there: a second equality sign gives message 10,
    // mixing an equality with an inequality gives 11 in either order. The relation typed first
    // stays as it was.
    QTest::newRow("second equality sign") << "x=1=" << "+Equal(+Literal x, +Value 1)"
                                          << QList<int>{10};
    QTest::newRow("less after equal") << "x=1<" << "+Equal(+Literal x, +Value 1)"
                                      << QList<int>{11};
    QTest::newRow("equal after less") << "x<1=" << "+LessThan(+Literal x, +Value 1)"
                                      << QList<int>{11};
    // A double inequality is nested on the right: the outer relation holds 1 and a second
    // relation, which holds x and 5. The third sign in the next row would need one more level and
    // is refused with message 12.
    QTest::newRow("double inequality")
        << "1<x<5" << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))" << none;
    QTest::newRow("third inequality sign")
        << "1<x<5<" << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))" << QList<int>{12};
    // An operator needs an operand before it. On an empty line, and on the empty term left by x+,
    // it is refused with message 2 and the tree stays as it is.
    QTest::newRow("operator on an empty line") << "+" << "+Undefined()" << QList<int>{2};
    QTest::newRow("operator on a placeholder") << "x+*" << "+Plus(+Literal x, +Terminal)"
                                               << QList<int>{2};
    QTest::newRow("power on the empty line") << "^" << "+Undefined()" << QList<int>{2};
    QTest::newRow("semicolon makes a system")
        << "x=1;y=2" << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"
        << none;
    QTest::newRow("enter makes a system")
        << "x=1{Enter}" << "+Forest(+Equal(+Literal x, +Value 1), +Undefined())" << none;
    // The second semicolon is refused because the line it would close holds only y and no
    // relation. The y stays in its place in the system, so typing can go on there.
    QTest::newRow("new line needs a relation")
        << "x=1;y;" << "+Forest(+Equal(+Literal x, +Value 1), +Undefined(+Literal y))" << QList<int>{6};

    // Backspace behind a minus that follows a product stopped there for good.
    QTest::newRow("Backspace removes the minus typed after a product")
        << "5x-{Backspace}" << "+Multiply(+Value 5, +Literal x)" << none;
    QTest::newRow("three Backspaces after 5x- leave the line empty")
        << "5x-{Backspace}{Backspace}{Backspace}" << "+Undefined()" << none;
    // Four Backspaces take away 5, the equality sign, x and the minus in turn, which leaves 5x.
    // The next row presses seven times on six typed characters and must still end on the empty
    // line without a message.
    QTest::newRow("Backspaces go back through 5x-x=5 past its minus")
        << "5x-x=5{Backspace}{Backspace}{Backspace}{Backspace}"
        << "+Multiply(+Value 5, +Literal x)" << none;
    QTest::newRow("Backspaces go back through 5x-x=5 to the empty line")
        << "5x-x=5{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}"
        << "+Undefined()" << none;
    // Two steps left from the end put the cursor between the minus and the 3. Backspace removes
    // the sign and with it the border between the terms, so 2a and 3b become one product, with a
    // and 3 still held as an undefined pair inside it.
    QTest::newRow("Backspace before a negative product joins it as a positive one")
        << "2a-3b{Left}{Left}{Backspace}"
        << "+Multiply(+Value 2, +Undefined(+Literal a, +Value 3), +Literal b)" << none;
    QTest::newRow("Backspace behind the minus after a product still works with a plus")
        << "2a+{Backspace}" << "+Multiply(+Value 2, +Literal a)" << none;

    // A closing bracket with no bracket to close was dropped without a word.
    QTest::newRow("unmatched closing bracket is refused")
        << "x+1)*2" << "+Plus(+Literal x, +Multiply(+Value 1, +Value 2))" << QList<int>{11};
    QTest::newRow("closing bracket after the bracket was left is refused")
        << "(a))" << "+Parenthesis(+Literal a)" << QList<int>{11};
    // Here an open bracket does exist, but the cursor stands before b and not at the end of the
    // content, so the closing bracket is refused as if there were none.
    QTest::newRow("closing bracket inside the content is refused")
        << "(a+b{Left})" << "+Parenthesis(+Plus(+Literal a, +Literal b))" << QList<int>{11};
    QTest::newRow("unmatched square and curly brackets are refused")
        << "x]}" << "+Undefined(+Literal x)" << QList<int>{11, 11};

    // A tenth character of a number is refused as it is typed, and what
    // follows is typed after the nine that stay: the line holds what it shows.
    QTest::newRow("tenth digit refused") << "1234567890" << "+Undefined(+Value 123456789)"
                                         << QList<int>{210};
    // The tenth and the eleventh digit are refused one by one, which gives message 210 twice. The
    // cursor stays behind the ninth digit, and the times sign is applied to 123456789.
    QTest::newRow("digits past the ninth refused, the product typed after them")
        << "12345678901*3" << "+Multiply(+Value 123456789, +Value 3)" << QList<int>{210, 210};
    // The decimal point counts as a character: 1.2345678 is eight digits and a point, which makes
    // nine, so the 9 that follows is refused.
    QTest::newRow("tenth character of a decimal refused")
        << "1.23456789+x" << "+Plus(+Value 1.2345678, +Literal x)" << QList<int>{210};
    // The minus belongs to the term and is not counted, so a negative number also keeps nine
    // digits. The last two of the eleven typed are refused.
    QTest::newRow("tenth digit of a second term refused")
        << "x-12345678901" << "+Plus(+Literal x, -Value 123456789)" << QList<int>{210, 210};
    // Shift+End from the start of the line (or Shift+Home to it) takes the
    // minus in front of the first operand into the selection, as a drag over
    // the line does: what replaces the selection replaces the minus too.
    QTest::newRow("-5, Home, Shift+End, Delete") << "-5{Home}{S-End}{Delete}" << "+Undefined()"
                                               << none;
    QTest::newRow("-5, Home, Shift+End, 7") << "-5{Home}{S-End}7" << "+Undefined(+Value 7)"
                                          << none;
    QTest::newRow("-5, Shift+Home, Backspace") << "-5{S-Home}{Backspace}" << "+Undefined()"
                                             << none;
    // The selection covers both terms and the leading minus, so y is left alone in the line and is
    // not negative.
    QTest::newRow("-5+x, Home, Shift+End, y") << "-5+x{Home}{S-End}y" << "+Undefined(+Literal y)"
                                            << none;
    QTest::newRow("-x, Home, Shift+End, Delete") << "-x{Home}{S-End}{Delete}" << "+Undefined()"
                                               << none;
    // '/' after a product's last factor makes that factor the numerator; after
    // a division sign the whole division is the numerator (a division sign
    // goes below a fraction as it goes below a product).
    QTest::newRow("fraction typed after a product's last factor")
        << "2*3/4" << "+Multiply(+Value 2, +Dive(+Value 3, +Value 4))" << none;
    // The other side of the limit: exactly nine digits are taken without a message.
    QTest::newRow("nine digits taken") << "123456789*3" << "+Multiply(+Value 123456789, +Value 3)"
                                       << none;
    // clang-format on
}

void TypingTest::typedSequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    QFETCH(QList<int>, messages);
    Page page;
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    // The whole list is compared, so a message that nobody expected fails the row just as a
    // missing one does.
    QCOMPARE(page.Messages(), Texts(messages));
    QCOMPARE(Consistency(page.line), QString());
}

// The leaf column counts the leaves in drawing order from 0, and atEnd chooses the side of that
// leaf. In the product 2·3·4·5 leaf 1 at its end is the place between the 3 and the times sign
// before the 4.
void TypingTest::keysOnGivenTrees_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("leaf");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QList<int>>("messages");
    const QList<int> none;
    // The plus splits the product at the cursor. The sign between 3 and 4 was a visible one, so
    // the second product keeps an empty factor in front of the 4; the next row shows x filling it,
    // which gives 2·3 + x·4·5.
    QTest::newRow("plus after 3 in a product")
        << kProduct << 1 << true << "+"
        << "+Plus(+Multiply(+Value 2, +Value 3), +Multiply(+Terminal, +Value 4, +Value 5))"
        << none;
    QTest::newRow("then x fills the new factor")
        << kProduct << 1 << true << "+x"
        << "+Plus(+Multiply(+Value 2, +Value 3), +Multiply(+Literal x, +Value 4, +Value 5))"
        << none;
    // Letters stand side by side without a sign, so the split leaves no empty factor: c simply
    // becomes the first factor of the new term. The same holds further down for 2x, which turns
    // into 2+x.
    QTest::newRow("plus between factors written side by side in abcd")
        << "+Multiply(+Literal a, +Literal b, +Literal c, +Literal d)" << 1 << true << "+"
        << "+Plus(+Multiply(+Literal a, +Literal b), +Multiply(+Literal c, +Literal d))" << none;
    QTest::newRow("plus at the end of the last term")
        << "+Plus(+Literal a, +Literal b)" << 1 << true << "+"
        << "+Plus(+Literal a, +Literal b, +Terminal)" << none;
    // The new empty term goes in front of b and takes over its minus, and b is left positive. The
    // signs thus keep their places in the line: a, minus, the empty term, plus, b.
    QTest::newRow("plus at the start of a negative term takes its sign")
        << "+Plus(+Literal a, -Literal b)" << 1 << false << "+"
        << "+Plus(+Literal a, -Terminal, +Literal b)" << none;
    QTest::newRow("times at the end of a term")
        << "+Plus(+Literal a, +Literal b)" << 0 << true << "*"
        << "+Plus(+Multiply(+Literal a, +Terminal), +Literal b)" << none;
    QTest::newRow("equal inside a numerator")
        << "+Dive(+Literal a, +Literal b)" << 0 << true << "="
        << "+Dive(+Literal a, +Literal b)" << QList<int>{4};
    // The cursor starts in the exponent, and the arrow takes it out behind the whole power. The
    // circumflex then raises the power itself, which needs a bracket to keep x² together as the
    // base.
    QTest::newRow("power on a power is bracketed")
        << "+Power(+Literal x, +Value 2)" << 1 << true << "{Right}^"
        << "+Power(+Parenthesis(+Power(+Literal x, +Value 2)), +Terminal)" << none;
    // The cursor stands at the start of x, yet the digit joins the number on its left, giving 25x
    // and not a product of 2, 5 and x.
    QTest::newRow("digit joins the number before a letter")
        << "+Multiply(+Value 2, +Literal x)" << 1 << false << "5"
        << "+Multiply(+Value 25, +Literal x)" << none;
    QTest::newRow("plus between factors written side by side")
        << "+Multiply(+Value 2, +Literal x)" << 0 << true << "+"
        << "+Plus(+Value 2, +Literal x)" << none;
    // A bracket is open here but of the other kind, and the key is ignored without a message. With
    // no bracket open at all, as in x], the same key is refused with message 11.
    QTest::newRow("closing square bracket in parentheses does nothing")
        << "+Parenthesis(+Literal a)" << 0 << true << "]"
        << "+Parenthesis(+Literal a)" << none;
    // The two letters have no operator yet. A digit typed between them makes the holder a product
    // of three factors in the order they are seen.
    QTest::newRow("digit beside operands typed side by side")
        << "+Undefined(+Literal a, +Literal b)" << 0 << true << "3"
        << "+Multiply(+Literal a, +Value 3, +Literal b)" << none;
    // Two steps left from the end of 1234 put the cursor between 12 and 34. The plus first cuts
    // the number in two, and the product then binds tighter than the sum: 5·12 stays together and
    // 34 becomes a term of its own, 94 by value.
    QTest::newRow("split number settles by precedence")
        << "+Multiply(+Value 5, +Value 1234)" << 1 << true << "{Left}{Left}+"
        << "+Plus(+Multiply(+Value 5, +Value 12), +Value 34)" << none;
    // The numerator is a product, and the key is tried between its factors before the refusal
    // comes. The row checks that 2x is put together again in the same shape.
    QTest::newRow("relation refused after the factors were regrouped")
        << "+Dive(+Multiply(+Value 2, +Literal x), +Literal c)" << 0 << true << "="
        << "+Dive(+Multiply(+Value 2, +Literal x), +Literal c)" << QList<int>{4};
    // Where the slash stands decides what goes into the fraction. At the end of the divisor the
    // whole division becomes the numerator, before the divisor only b becomes the denominator, and
    // at the end of the dividend only a becomes the numerator. In each case the division and the
    // fraction keep two children.
    QTest::newRow("fraction typed at the end of a division keeps two parts")
        << "+Divide(+Literal a, +Literal b)" << 1 << true << "/"
        << "+Dive(+Divide(+Literal a, +Literal b), +Terminal)" << none;
    QTest::newRow("fraction typed after 6 ÷ 3 takes the division as numerator")
        << "+Divide(+Value 6, +Value 3)" << 1 << true << "/4"
        << "+Dive(+Divide(+Value 6, +Value 3), +Value 4)" << none;
    QTest::newRow("fraction typed before the divisor keeps two parts")
        << "+Divide(+Literal a, +Literal b)" << 1 << false << "/"
        << "+Divide(+Literal a, +Dive(+Terminal, +Literal b))" << none;
    QTest::newRow("fraction typed at the end of a dividend keeps two parts")
        << "+Divide(+Literal a, +Literal b)" << 0 << true << "/"
        << "+Divide(+Dive(+Literal a, +Terminal), +Literal b)" << none;
    // Leaf 2 is b, as the leaves are 1, a and b. The division becomes the numerator, while the 1
    // stays outside as the other term of the sum.
    QTest::newRow("fraction typed after a division in a sum keeps two parts")
        << "+Plus(+Value 1, +Divide(+Literal a, +Literal b))" << 2 << true << "/"
        << "+Plus(+Value 1, +Dive(+Divide(+Literal a, +Literal b), +Terminal))" << none;
    // Deleting in the empty part takes the fraction away and puts the part that was filled back in
    // its place. This row and the next one undo the two ways of typing the slash.
    QTest::newRow("Delete in the empty numerator of a fraction typed before the divisor")
        << "+Divide(+Literal a, +Literal b)" << 1 << false << "/{Delete}"
        << "+Divide(+Literal a, +Literal b)" << none;
    QTest::newRow("Backspace in the empty denominator of a fraction typed after a division")
        << "+Divide(+Literal a, +Literal b)" << 1 << true << "/{Backspace}"
        << "+Divide(+Literal a, +Literal b)" << none;
    // The pair already has two operands, so the relation takes over a and b as its sides and adds
    // no empty one.
    QTest::newRow("operator typed into an undefined pair")
        << "+Undefined(+Literal a, +Literal b)" << 0 << true << "="
        << "+Equal(+Literal a, +Literal b)" << none;
    // clang-format on
}

void TypingTest::keysOnGivenTrees()
{
    QFETCH(QString, start);
    QFETCH(int, leaf);
    QFETCH(bool, atEnd);
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    QFETCH(QList<int>, messages);
    Page page(start, leaf, atEnd);
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(page.Messages(), Texts(messages));
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::ninthSystemLineRefused()
{
    Page page;
    page.Type(QStringLiteral("a=1;b=2;c=3;d=4;e=5;f=6;g=7;h=8"));
    QCOMPARE(page.line->root->type, int(NodeType::Forest));
    // Eight lines must be accepted without a message first. Only then does the refusal of the
    // ninth show where the limit lies.
    QCOMPARE(page.line->root->childCount, 8);
    QVERIFY(page.Messages().isEmpty());
    const QString before = page.Tree();
    page.Type(QStringLiteral(";"));
    QCOMPARE(page.Tree(), before);
    QCOMPARE(page.Messages(), Texts({9}));
}

void TypingTest::switchedOffStructureRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("message");
    QTest::newRow("systems switched off")
        << "type/system" << "x=1;" << "+Equal(+Literal x, +Value 1)" << 253;
    QTest::newRow("double inequality switched off")
        << "type/double-inequality" << "1<x<" << "+LessThan(+Value 1, +Literal x)" << 252;
    // Only the letter is refused. The 2 typed after it still lands between the bars, which shows
    // that the refusal left the cursor inside the absolute value.
    QTest::newRow("letter inside an absolute value switched off")
        << "type/abs-literal" << "|x2" << "+Abs(+Value 2)" << 255;
    // clang-format on
}

// A structure whose option is off is refused with its message and the line
// keeps what was typed before it.
void TypingTest::switchedOffStructureRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    QFETCH(int, message);
    // The option is switched off before any key is typed, and init() turns it on again before the
    // next row.
    PackageValues()[option] = false;
    Page page;
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(page.Messages(), Texts({message}));
}

void TypingTest::relationInsideFractionLeavesLineAsBefore()
{
    // '=' typed after the sum a+b in a numerator is placed first and only
    // refused while it is settled: the line goes back to what it was.
    const QString start = QStringLiteral("+Dive(+Plus(+Literal a, +Literal b), +Literal c)");
    Page page(start, 1, true);
    page.Type(QStringLiteral("="));
    QCOMPARE(page.Tree(), start);
    QCOMPARE(page.Messages(), Texts({4}));
    QCOMPARE(Consistency(page.line), QString());
    // The leaf is looked up in the tree as it stands after the refusal, so the check also holds if
    // the nodes were replaced. The cursor must be back at the end of b, where the key was typed.
    QCOMPARE(page.line->cursorNode, page.Leaves().at(1));
    QVERIFY(page.line->IsCursorAtEnd());
}

void TypingTest::refusedRelationFromSubscriptTouchesNoFreedNode()
{
    // '<' leaves the subscript through the head's text record, which hands
    // it to the insertion; the refusal inside the bracket puts back a copy
    // of the line, and the literal that owns the record is gone.
    Page page;
    // The bracket is left open on purpose: the relation typed later is refused because the cursor
    // is still inside it.
    page.Type(QStringLiteral("(-x"));
    page.line->InsertObject(23);
    page.Layout();
    page.Type(QStringLiteral("1"));
    const QString before = page.Tree();
    page.Type(QStringLiteral("<"));
    QCOMPARE(page.Tree(), before);
    QCOMPARE(page.Messages().size(), 1);
    QCOMPARE(Consistency(page.line), QString());
    // Typing goes on after the refusal, because a cursor that still pointed at a freed node would
    // only do harm when the next key uses it.
    page.Type(QStringLiteral("+2"));
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::altDigitJumpsToEquation()
{
    Page page;
    page.Type(QStringLiteral("x=1;y=2{A-1}"));
    // The leaves are x, 1, y and 2, so leaf 0 starts the first equation and leaf 2 the second. The
    // jump goes to the start of the equation and not to its end.
    QCOMPARE(page.line->cursorNode, page.Leaves().at(0));
    QVERIFY(!page.line->IsCursorAtEnd());
    page.Type(QStringLiteral("{A-2}"));
    QCOMPARE(page.line->cursorNode, page.Leaves().at(2));
    QVERIFY(!page.line->IsCursorAtEnd());
    // There is no third equation.
    page.Type(QStringLiteral("{A-3}"));
    // A number without an equation leaves the cursor where the last jump put it, and no message is
    // shown.
    QCOMPARE(page.line->cursorNode, page.Leaves().at(2));
    QVERIFY(page.Messages().isEmpty());
}

void TypingTest::shiftRightOverFractionSelectsIt()
{
    Page page(QStringLiteral("+Plus(+Literal a, +Dive(+Value 1, +Value 2))"), 0, true);
    Node_Object *fraction = page.line->root->lastChild;
    page.Type(QStringLiteral("{Right}"));
    // The arrow stops on the fraction as a whole before it goes into the numerator. Side 1 is in
    // front of the fraction and side 2 behind it, and Shift+Right steps from one to the other,
    // selecting what lies between.
    QCOMPARE(page.line->cursorNode, fraction);
    QCOMPARE(fraction->cursorSide, 1);
    page.Type(QStringLiteral("{S-Right}"));
    QVERIFY(fraction->selected);
    QVERIFY(page.line->selecting);
    QCOMPARE(fraction->cursorSide, 2);
    QVERIFY(page.line->selectionBounds.contains(BoxRect(fraction->size)));
    page.Type(QStringLiteral("{S-Left}"));
    QVERIFY(!fraction->selected);
    QVERIFY(!page.line->selecting);
    // Going back over the same node takes the selection away completely: the flags are cleared and
    // the rectangle is the null one again, not one of zero width left at the old place.
    QCOMPARE(page.line->selectionBounds, QRect());
}

void TypingTest::gatedKeysChangeNothing()
{
    PackageValues()[QStringLiteral("action/LessThan")] = false;
    PackageValues()[QStringLiteral("action/Abs")] = false;
    Page page;
    // Keys whose action is switched off are dropped in silence. This differs from a structure
    // whose option is off, which is refused with a message.
    page.Type(QStringLiteral("x<|:"));
    QCOMPARE(page.Tree(), QStringLiteral("+Undefined(+Literal x)"));
    QVERIFY(page.Messages().isEmpty());
}

// In the basic editor an exponent holds one number or letter with an optional sign. The cursor
// starts at the end of the exponent, leaf 1, in each row.
void TypingTest::basicEditorExponentRule_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QList<int>>("messages");
    const QString empty = QStringLiteral("+Power(+Literal x, +Terminal)");
    const QString squared = QStringLiteral("+Power(+Literal x, +Value 2)");
    QTest::newRow("minus on an empty exponent") << empty << "-"
                                                << "+Power(+Literal x, -Terminal)" << QList<int>{};
    // The first minus is taken as the sign of the empty exponent. The second would need a bracket
    // and a sum inside it, which the basic editor refuses with message 250.
    QTest::newRow("second minus") << empty << "--" << "+Power(+Literal x, -Terminal)"
                                  << QList<int>{250};
    QTest::newRow("letter into the exponent") << empty << "n" << "+Power(+Literal x, +Literal n)"
                                              << QList<int>{};
    QTest::newRow("operator on an empty exponent") << empty << "*" << empty << QList<int>{250};
    // At the end of a filled exponent the plus is not refused: it leaves the power and starts a
    // new term behind it. Between the 2 and the 3 of the next row it would split the exponent, so
    // there it is refused.
    QTest::newRow("plus after the exponent leaves it")
        << squared << "+" << "+Plus(+Power(+Literal x, +Value 2), +Terminal)" << QList<int>{};
    QTest::newRow("plus between digits of the exponent")
        << "+Power(+Literal x, +Value 23)" << "{Left}+" << "+Power(+Literal x, +Value 23)"
        << QList<int>{250};
    // clang-format on
}

void TypingTest::basicEditorExponentRule()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    QFETCH(QList<int>, messages);
    PackageValues()[QStringLiteral("editor/advanced/power")] = false;
    Page page(start, 1, true);
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(page.Messages(), Texts(messages));
}

// Moving through a hidden index must not open it, but typing does. The typed 3 replaces the 2 that
// nobody could see, instead of making 23, and the hidden mark goes.
void TypingTest::hiddenIndexOpensForTyping()
{
    const QString hidden = QStringLiteral("+Root/hidden(+Literal x, +Value 2)");
    Page arrows(hidden, 1, true);
    arrows.Type(QStringLiteral("{Up}{Down}"));
    QCOMPARE(arrows.Tree(), hidden);
    Page page(hidden, 1, true);
    page.Type(QStringLiteral("3"));
    QCOMPARE(page.Tree(), QStringLiteral("+Root(+Literal x, +Value 3)"));
}

void TypingTest::homeOnOpenDecimalPointRefused()
{
    Page page;
    // A number that ends in a point is not finished. Home is refused with message 1, and the
    // cursor stays behind the point, so the digits can still be typed.
    page.Type(QStringLiteral("x+3."));
    Node_Object *number = page.line->cursorNode;
    page.Type(QStringLiteral("{Home}"));
    QCOMPARE(page.Messages(), Texts({1}));
    QCOMPARE(page.line->cursorNode, number);
    QVERIFY(page.line->IsCursorAtEnd());
}

void TypingTest::leadingPlaceholderGoesWithArrow()
{
    Page page(QStringLiteral("+Plus(+Terminal, -Literal x)"), 0, false);
    page.Type(QStringLiteral("{Right}"));
    // The empty first term disappears when the cursor moves off it. The sum stays as a node with
    // one child, which keeps its minus, and x is now leaf 0 with the cursor in front of it.
    QCOMPARE(page.Tree(), QStringLiteral("+Plus(-Literal x)"));
    QCOMPARE(page.line->cursorNode, page.Leaves().at(0));
    QVERIFY(!page.line->IsCursorAtEnd());
}

void TypingTest::shiftEndSelectsToLineEnd()
{
    Page page(QStringLiteral("+Plus(+Literal a, +Literal b, +Literal c)"), 0, false);
    const QList<Node_Object *> leaves = page.Leaves();
    page.Type(QStringLiteral("{S-End}"));
    QVERIFY(page.line->selecting);
    QCOMPARE(page.line->selectionStart, leaves.at(0));
    QCOMPARE(page.line->selectionEnd, leaves.at(2));
    QVERIFY(page.line->selectionBounds.contains(BoxRect(leaves.at(2)->size)));
}

void TypingTest::shiftHomeAndEndStopAtTheLineEdge_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("selectedLeaf");
    // selectedLeaf: the one leaf selected, -2 for none, -1 unchecked.
    for (const char *key : {"S-Home", "S-End"}) {
        // The key is wrapped in a QByteArray so that the characters are compared; two plain char
        // pointers would be compared by address.
        const bool home = QByteArray(key) == "S-Home";
        QTest::addRow("second equation, %s", key)
            << "x=1;z" << QList<int>() << "" << key << (home ? 2 : -2);
        QTest::addRow("first equation, %s", key) << "x=1;z{A-1}" << QList<int>() << "" << key << -1;
        QTest::addRow("constant and relation, %s", key)
            << "7" << QList<int>{22, 17} << "{S-Right}" << key << -1;
    }
    // clang-format on
}

void TypingTest::shiftHomeAndEndStopAtTheLineEdge()
{
    QFETCH(QString, before);
    QFETCH(QList<int>, commands);
    QFETCH(QString, after);
    QFETCH(QString, key);
    QFETCH(int, selectedLeaf);
    Page page;
    // The page's own line is replaced by the counting one, and page.line must point to it, because
    // the helpers that type, lay out and read the tree go through that pointer.
    auto *line = new CountingLine(20, 60, &page.window, &page.paper);
    page.paper.data->AppendLine(line, true);
    page.line = line;
    page.Type(before);
    for (int command : commands) {
        page.line->InsertObject(command);
        page.Layout();
    }
    page.Type(after);
    const QString tree = page.Tree();
    // The setup measures the line as well, so the count starts again just before the one key under
    // test.
    line->measures = 0;
    // The key goes straight to the line, without a layout afterwards. The count then holds only
    // what the key handling itself measured, and the layout follows once the limit is checked.
    page.line->HandleKey(Page::Named(key));
    // The walk only moves the cursor and the selection rectangle; a walk
    // that ran on past the edge measured the line at every one of its steps.
    QVERIFY2(line->measures <= 4, qPrintable(QString::number(line->measures)));
    page.Layout();
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(Consistency(page.line), QString());
    // With -2 the expected leaf is null, so both ends of the selection must be unset. With -1 only
    // the tree, the links and the number of measurements are checked.
    if (selectedLeaf != -1) {
        Node_Object *leaf = selectedLeaf >= 0 ? page.Leaves().at(selectedLeaf) : nullptr;
        QCOMPARE(page.line->selectionStart, leaf);
        QCOMPARE(page.line->selectionEnd, leaf);
    }
}

void TypingTest::typingOverSelectionReplacesIt()
{
    Page page(QStringLiteral("+Plus(+Literal a, +Literal b, +Literal c)"), 0, true);
    page.Type(QStringLiteral("{S-End}"));
    // The rectangle must be wider than 4 for the key to replace the selection. The narrow
    // selection in a later test has exactly that width and is not replaced.
    QVERIFY(page.line->selectionBounds.width() > 4);
    // The selection "+b+c" takes its plus signs along; y goes after a.
    page.Type(QStringLiteral("y"));
    QCOMPARE(page.Tree(), QStringLiteral("+Multiply(+Literal a, +Literal y)"));
    QVERIFY(!page.line->selecting);
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::keyboardSelectionInTwoRowStructureKeepsItsRow_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("leaf");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    // The two rows of a fraction lie above each other, so a selection made in one must not be
    // edited in the other. With b selected in a/b, x gives a/x, and deleting leaves an empty
    // denominator rather than taking the fraction apart.
    const QString fraction = QStringLiteral("+Dive(+Literal a, +Literal b)");
    QTest::newRow("typing over the denominator")
        << fraction << 1 << false << "{S-Right}x" << "+Dive(+Literal a, +Literal x)";
    QTest::newRow("backspace on the denominator")
        << fraction << 1 << false << "{S-Right}{Backspace}" << "+Dive(+Literal a, +Terminal)";
    // The leaves are y, 1 and 2, so leaf 2 is the denominator, and only that part may become
    // empty.
    QTest::newRow("delete on the denominator of a term")
        << "+Plus(+Literal y, +Dive(+Value 1, +Value 2))" << 2 << false << "{S-Right}{Delete}"
        << "+Plus(+Literal y, +Dive(+Value 1, +Terminal))";
    QTest::newRow("typing over the numerator")
        << fraction << 0 << false << "{S-Right}x" << "+Dive(+Literal x, +Literal b)";
    // clang-format on
}

void TypingTest::keyboardSelectionInTwoRowStructureKeepsItsRow()
{
    QFETCH(QString, start);
    QFETCH(int, leaf);
    QFETCH(bool, atEnd);
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    Page page(start, leaf, atEnd);
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::keyboardSelectionOfMatrixCellMarksThatCell()
{
    Page page(QStringLiteral("+Plus(+Literal a, +Matrix(+MatrixRow(+Value 1, +Value 2), "
                             "+MatrixRow(+Value 3, +Value 4)))"),
              1, false);
    // The leaves are a, 1, 2, 3 and 4. The cursor starts before the 1, and cells.at(3) is the 3
    // right below it, which must stay unselected when only the 1 is marked.
    const QList<Node_Object *> cells = page.Leaves();
    page.Type(QStringLiteral("{S-Right}"));
    QVERIFY(page.line->selecting);
    QCOMPARE(page.line->selectionStart, cells.at(1));
    QCOMPARE(page.line->selectionEnd, cells.at(1));
    QVERIFY(!cells.at(3)->selected);
    page.Type(QStringLiteral("{S-Right}"));
    QVERIFY(page.line->selecting);
    QVERIFY(page.line->selectionStart);
    // The second step may mark either the start node itself or just the operator sign in front of
    // it, and both count as a visible selection.
    QVERIFY(page.line->selectionStart->selected || page.line->selectionStart->signSelected);
}

void TypingTest::selectionWithOperatorSignIsEdited_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    QTest::newRow("backspace") << "{Backspace}" << "+Plus(+Literal a, +Literal b)";
    QTest::newRow("delete") << "{Delete}" << "+Plus(+Literal a, +Literal b)";
    // The first Backspace removes the selected +c and leaves the cursor behind b. The second is
    // then an ordinary one: it deletes b and leaves the empty term.
    QTest::newRow("second backspace")
        << "{Backspace}{Backspace}" << "+Plus(+Literal a, +Terminal)";
    QTest::newRow("typing") << "z" << "+Plus(+Literal a, +Multiply(+Literal b, +Literal z))";
    // clang-format on
}

void TypingTest::selectionWithOperatorSignIsEdited()
{
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    Page page(QStringLiteral("+Plus(+Literal a, +Literal b, +Literal c)"), 2, true);
    // The first step selects c and the second takes in the plus in front of it.
    page.Type(QStringLiteral("{S-Left}{S-Left}"));
    // The start moves back to b, whose end is where the deletion stops.
    QVERIFY(page.line->selecting);
    QCOMPARE(page.line->selectionStart, page.Leaves().at(1));
    QCOMPARE(page.line->selectionEnd, page.Leaves().at(2));
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::typingOverNarrowSelectionTypesAtCaret()
{
    Page page(QStringLiteral("+Plus(+Literal a, +Literal b)"), 1, true);
    page.line->selecting = true;
    // The selection is set by hand to a rectangle 4 wide, the kind a slight drag of the mouse
    // leaves. It is dropped, nothing is deleted, and y goes in behind b.
    page.line->selectionBounds = QRect(0, 0, 4, 10);
    page.Type(QStringLiteral("y"));
    QCOMPARE(page.Tree(), QStringLiteral("+Plus(+Literal a, +Multiply(+Literal b, +Literal y))"));
    QVERIFY(!page.line->selecting);
}

void TypingTest::backspaceRunsStructuralDeletion()
{
    Page page;
    // The first Backspace empties the second term. The second removes the plus with that empty
    // term, and a is left in the holder of a line without an operator.
    page.Type(QStringLiteral("a+b{Backspace}{Backspace}"));
    QCOMPARE(page.Tree(), QStringLiteral("+Undefined(+Literal a)"));
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::relationSymbolOutsideTableInsertsNothing()
{
    const QString start = QStringLiteral("+Plus(+Literal a, +Literal b)");
    Page page(start, 1, true);
    // The codes are passed directly to the line, since no key is involved. None of them stands for
    // a relation, so the tree and the cursor must stay as they are.
    for (int code : {0, 2, 8, 10, 13, 19, 25, 99})
        page.line->MakeRelationSymbol(code);
    QCOMPARE(page.Tree(), start);
    QCOMPARE(page.line->cursorNode, page.Leaves().at(1));
}

void TypingTest::tabMovesBetweenEquations()
{
    Page page;
    page.Type(QStringLiteral("x=1;y=2{A-1}{Tab}"));
    // From the first equation Tab goes to the second, and from the last one it comes round to the
    // first again.
    QVERIFY(page.line->CursorWithin(page.line->root->lastChild));
    page.Type(QStringLiteral("{Tab}"));
    QVERIFY(page.line->CursorWithin(page.line->root->firstChild));
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::keyOnBoxInUndefinedPairMakesProduct_data()
{
    // clang-format off
    QTest::addColumn<QString>("box");
    QTest::newRow("fraction") << "+Dive(+Value 1, +Value 2)";
    QTest::newRow("matrix") << "+Matrix(+MatrixRow(+Value 1, +Value 2))";
    // clang-format on
}

void TypingTest::keyOnBoxInUndefinedPairMakesProduct()
{
    QFETCH(QString, box);
    Page page("+Undefined(" + box + ", +Literal x)");
    Node_Object *node = page.line->root->firstChild;
    // The cursor is put on the box itself, which the page's constructor cannot do because it picks
    // leaves. Side 2 is behind the box, so the 5 must land between the box and x.
    page.line->cursorNode = page.line->currentNode = node;
    node->cursorSide = 2;
    page.Type(QStringLiteral("5"));
    QCOMPARE(page.Tree(), "+Multiply(" + box + ", +Value 5, +Literal x)");
    QCOMPARE(Consistency(page.line), QString());
}

void TypingTest::clickBesideUndefinedPairMakesProduct()
{
    Page page(QStringLiteral("+Undefined(+Literal a, +Literal b)"), 1, true);
    Node_Object *b = page.Leaves().at(1);
    // The click needs a point inside b, so the rectangle is read from the line as drawn and its
    // centre is used. No key is typed: the click alone makes the pair a product.
    const QRect box = BoxRect(b->size);
    page.line->ClickAt(box.center().x(), box.center().y());
    QCOMPARE(page.Tree(), QStringLiteral("+Multiply(+Literal a, +Literal b)"));
    QCOMPARE(Consistency(page.line), QString());
}

// The leaf column is a path of child numbers counted from 0: "1" is the second child of the root
// and "0.0" the first child of its first child.
void TypingTest::joinPairAsProductTouchesOnlyPairs_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("leaf");
    QTest::addColumn<QString>("tree");
    QTest::newRow("pair") << "+Undefined(+Value 2, +Literal x)" << "1"
                          << "+Multiply(+Value 2, +Literal x)";
    QTest::newRow("sum") << "+Plus(+Value 2, +Literal x)" << "1"
                         << "+Plus(+Value 2, +Literal x)";
    QTest::newRow("pair in a sum") << "+Plus(+Undefined(+Literal a, +Literal b), +Value 1)"
                                   << "0.0" << "+Plus(+Multiply(+Literal a, +Literal b), +Value 1)";
    // clang-format on
}

void TypingTest::joinPairAsProductTouchesOnlyPairs()
{
    QFETCH(QString, start);
    QFETCH(QString, leaf);
    QFETCH(QString, tree);
    Page page(start);
    page.PutCursor(leaf, 0);
    Node_Object *node = page.At(leaf);
    QVERIFY(node);
    // True is expected for the sum as well, where nothing is joined. The result therefore does not
    // tell whether the tree was changed; the tree text does.
    QVERIFY(page.line->JoinPairAsProduct(node));
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(Consistency(page.line), QString());
    QVERIFY(page.Messages().isEmpty());
}

void TypingTest::tidyTurnsUndefinedPairIntoProduct_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("tree");
    QTest::newRow("line") << "+Undefined(+Value 2, +Literal x)"
                          << "+Multiply(+Value 2, +Literal x)";
    QTest::newRow("term of a sum") << "+Plus(+Undefined(+Literal a, +Literal b), +Value 1)"
                                   << "+Plus(+Multiply(+Literal a, +Literal b), +Value 1)";
    // A product directly inside a product is not kept. The factors a and b move up into the outer
    // one in their order, which gives four factors side by side.
    QTest::newRow("factor of a product melts into it")
        << "+Multiply(+Value 2, +Undefined(+Literal a, +Literal b), +Literal c)"
        << "+Multiply(+Value 2, +Literal a, +Literal b, +Literal c)";
    // A holder with a single operand has nothing to multiply, so it is taken away and a becomes
    // the direct content of the bracket.
    QTest::newRow("lone operand loses its holder")
        << "+Plus(+Parenthesis(+Undefined(+Literal a)), +Value 1)"
        << "+Plus(+Parenthesis(+Literal a), +Value 1)";
    // clang-format on
}

void TypingTest::tidyTurnsUndefinedPairIntoProduct()
{
    QFETCH(QString, start);
    QFETCH(QString, tree);
    Page page(start);
    QVERIFY(page.line->Tidy(page.line->root));
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(Consistency(page.line), QString());
    QVERIFY(page.Messages().isEmpty());
}

void TypingTest::lineCountGoesThroughInsertion()
{
    Page page;
    page.Type(QStringLiteral("x+1"));
    // Both halves pass the same value. The sum x+1 may stand beside empty lines and gets two of
    // them; the equation gets one, and the next is refused with message 6.
    page.line->SetLineCount(33);
    QCOMPARE(page.Tree(), QStringLiteral("+Forest(+Plus(+Literal x, +Value 1), +Undefined(), "
                                         "+Undefined())"));
    QVERIFY(page.Messages().isEmpty());
    // Beside an equation the empty second line must become one first.
    Page equation;
    equation.Type(QStringLiteral("x=1"));
    equation.line->SetLineCount(33);
    QCOMPARE(equation.Tree(),
             QStringLiteral("+Forest(+Equal(+Literal x, +Value 1), +Undefined())"));
    QCOMPARE(equation.Messages(), Texts({6}));
    QCOMPARE(Consistency(equation.line), QString());
}

void TypingTest::randomKeysKeepTreeConsistent()
{
    const QStringList keys = KeyScript::RandomKeys();
    // The fixed seed gives the same keys on each run, so a failure that names a round and a key
    // can be repeated.
    QRandomGenerator random(20261214);
    for (int round = 0; round < 40; ++round) {
        // Every other round runs with the basic editor and without double
        // inequalities, so their refusals are walked too.
        PackageValues()[QStringLiteral("editor/advanced/power")] = round % 2 == 0;
        PackageValues()[QStringLiteral("type/double-inequality")] = round % 2 == 0;
        Page page;
        page.paper.busy = 1; // refusals are not shown while the page is busy
        for (int press = 0; press < 150; ++press) {
            const QString key = KeyScript::RandomKey(random, keys);
            page.Type(key);
            // The tree is checked after each of the 40 times 150 key presses. A broken link is
            // then reported with the key that caused it, and not many keys later when something
            // stumbles over it.
            const QString problem = Consistency(page.line);
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("round %1, key %2 (%3): %4 in %5")
                                     .arg(round)
                                     .arg(press)
                                     .arg(key, problem, page.Tree())));
        }
    }
}

void TypingTest::fuzzedKeysKeepTreeConsistent_data()
{
    // The inputs as the key fuzzer reads them (see tests/fuzz/seeds/fuzz_keys/).
    QTest::addColumn<QByteArray>("input");
    // A product with a bracket typed after x and 0, Home, Shift+Home and
    // Greater or equal: taking the invisible product away removed nothing,
    // and the insertion began again without end.
    QTest::newRow("relation between juxtaposed factors that stay joined")
        << QByteArray::fromHex("0afffe220317022500100000061d223bff");
    // y + 1/2 made a relation, a division sign (÷) and more put in from the
    // toolbar, Shift+End and Delete twice left the fraction 1/2 behind the
    // division sign; / typed there made a fraction of four parts, and
    // Delete in its empty numerator left the others pointing at it.
    QTest::newRow("fraction typed after a division sign, then Delete in its numerator")
        << QByteArray::fromHex("9273666e742d7461626c65030bff04222424252509242477");
}

void TypingTest::fuzzedKeysKeepTreeConsistent()
{
    QFETCH(QByteArray, input);
    FakeWindow window;
    // The run builds its own page from the bytes and needs only a window. It gives back an empty
    // text when the tree stayed consistent, so the text serves as the failure message too.
    const QString problem = KeyFuzzInput::Run(&window, input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TypingTest::operandBeforeMatrixRowEnds_data()
{
    // clang-format off
    QTest::addColumn<QString>("row");   // the row's path in a + [[1, 2], [3, 4]]
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree");
    // The text keeps a gap, %1, where the second row stands, and each data row fills in what has
    // become of it. The first matrix row and the a must stay the same in all of them.
    const QString matrix = QStringLiteral("+Plus(+Literal a, +Matrix(+MatrixRow(+Value 1, +Value 2), %1))");
    // A digit before the second row made an undefined operator that was then
    // filled with its own children, moving them round without end.
    QTest::newRow("digit before the second row")
        << "1.1" << "7" << matrix.arg("+Undefined(+Value 7, +MatrixRow(+Value 3, +Value 4))");
    QTest::newRow("letter before the second row")
        << "1.1" << "x" << matrix.arg("+Undefined(+Literal x, +MatrixRow(+Value 3, +Value 4))");
    // The second digit joins the first into 77. The holder that the first digit made around the
    // number and the matrix row has become a product by then.
    QTest::newRow("two digits before the second row")
        << "1.1" << "77" << matrix.arg("+Multiply(+Value 77, +MatrixRow(+Value 3, +Value 4))");
    // clang-format on
}

void TypingTest::operandBeforeMatrixRowEnds()
{
    QFETCH(QString, row);
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    Page page(QStringLiteral("+Plus(+Literal a, +Matrix(+MatrixRow(+Value 1, +Value 2), "
                             "+MatrixRow(+Value 3, +Value 4)))"));
    // The path 1.1 leads to the matrix as second child of the sum and to its second row. The
    // cursor is put on that row as a whole, not on one of its cells, which is what made typing
    // there a case of its own.
    page.PutCursor(row, 1);
    page.Type(keys);
    QCOMPARE(page.Tree(), tree);
    QCOMPARE(Consistency(page.line), QString());
}

// The test class is declared in a source file, so the code that moc generates for it is included
// below. Without it the class would lack the functions that Q_OBJECT declares and the program
// would not link.
QTEST_MAIN(TypingTest)
#include "tst_typing.moc"
