// Placeholder, number and literal leaves: text and value, names, MathML, drawing, leaf text and
// caret.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/ShortTexts.h"
#include "expr/SymbolGlyphs.h"
#include "expr/Tree_Object.h"
#include "expr/edit/NodeText.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/EditorPage.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/TreeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A leaf-like owner for a bare text record: it keeps the keys handed back
// to it and the messages it was asked to show.
class RecordingNode : public Node_Object
{
public:
    // The type is set straight on the node, so one record class can be tried under a number and
    // under a literal. The tests expect different answers from the two: a message for a full
    // number, a passed key for a full literal.
    RecordingNode(Tree_Object *line, int nodeType) : Node_Object(line) { type = nodeType; }
    // Part 2 is the small font with index 1, and every other part gets index 0. The lookup goes
    // through owner, so a record that is to be measured needs a node with a real line.
    QFont Font(int part) override { return owner->NodeFont(part == 2 ? 1 : 0); }
    // Returning true reports the key as handled. The list is what lets a test tell a key the
    // record used up from one it handed on.
    bool DefaultKey(KeyInput key) override
    {
        passed << key.key;
        return true;
    }
    void ShowError(int code) override { messages << code; }

    QList<int> passed;
    QList<int> messages;
};

// Builds the two sorts of key the records are given. With a text it is a typed character, as in
// Key('3', "3"); without one it counts as an editing key, as in Key(Qt::Key_Left).
KeyInput Key(int code, const QString &text = QString())
{
    KeyInput key;
    key.key = code;
    key.text = text;
    key.editingKey = text.isEmpty();
    return key;
}

// The page of these tests is the shared editor page as it is.
using Page = EditorPage;

// Holds a single UTF-16 unit, which is enough for both the symbol font's codes below 256 and
// characters such as 0x2208.
QString Code(ushort code)
{
    return QString(QChar(code));
}

// The white image the drawing tests draw on.
QImage Blank()
{
    // Images made here share one size and format, so two of them can be compared as a whole. A new
    // QImage has undefined pixels, which is why it must be filled before anything is drawn.
    QImage image(120, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The node drawn by itself at its place on a blank image.
QImage DrawnBy(Node_Object *node)
{
    QImage image = Blank();
    {
        // The inner block ends the painter before the image is returned. An image must not be
        // handed out or read while a painter is still active on it.
        QPainter painter(&image);
        node->Draw(&painter);
    }
    return image;
}

// Stands in the tables for "has no value". NaN is not equal to itself, so the tests look for it
// with std::isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Tests of the leaves of an expression tree, from the model up to the painted pixels. Qt Test runs
// each private slot, and a slot with a partner ending in _data runs once per row of that table.
// The early tests make leaves without a page, those on drawing and measuring use a page or a fake
// window, and the key tests drive a bare NodeText through RecordingNode.
class LeafNodesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void numberFromText_data();
    void numberFromText();
    void numberFromValue_data();
    void numberFromValue();
    void computedValueKeepsPrecision();
    void numberMathMLAndEvaluate();

    void literalNames_data();
    void literalNames();
    void subscriptedVariableEvaluatesByWholeName();
    void characterConstants();
    void literalCopyKeepsEverything();
    void commaRestartsRowWidth();
    void sharedShortTexts_data();
    void sharedShortTexts();
    void numberTextMatchesNumber_data();
    void numberTextMatchesNumber();
    void wholeNumberTextMatchesNumber();
    void sharedTextsSplitOffWhenEdited();

    void placeholderMathML();
    void placeholderDrawsGreyAwayFromCursor();
    void placeholderHiddenUnderLogAndRadical();

    void symbolCodesMapToUnicode_data();
    void symbolCodesMapToUnicode();
    void symbolLiteralMeasuresWithDrawnGlyph();
    void symbolLiteralDrawsUnicodeGlyph();
    void realsDrawUprightWithBar();

    void textKeys_data();
    void textKeys();
    void numberRefusesTenthCharacter();
    void secondPointRefused();
    void fullRecordPassesCharacterOn();
    void leftAtStartOfHeadPassesOn();
    void emptyActiveFieldKeepsSizeUnderCursor();
    void caretPositions();
};

void LeafNodesTest::init()
{
    // Qt Test calls init before each test function and each data row. The switch is global and
    // literalNames turns it off for one row, so without this reset later tests would read pi as p
    // with subscript i.
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

void LeafNodesTest::numberFromText_data()
{
    // clang-format off
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    // The value is a magnitude. The minus is kept apart in the sign column, so "-5" becomes text
    // "5", value 5 and sign '-'.
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("sign");
    QTest::newRow("plain") << "42" << "42" << 42.0 << '+';
    QTest::newRow("negative text") << "-5" << "5" << 5.0 << '-';
    QTest::newRow("decimal") << "2.5" << "2.5" << 2.5 << '+';
    // A number that is still being typed may end in its point. The point stays in the text while
    // the value is already 3.
    QTest::newRow("open point") << "3." << "3." << 3.0 << '+';
    // Text that is no number is kept as it was given and counts as 0.
    QTest::newRow("unreadable") << "abc" << "abc" << 0.0 << '+';
    QTest::newRow("infinity") << Code(0x221E) << Code(0x221E)
                              << std::numeric_limits<double>::infinity() << '+';
    // clang-format on
}

void LeafNodesTest::numberFromText()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(char, sign);
    // A number can be built and read without a line, as long as nothing is measured or drawn.
    Value_Object number(input, nullptr);
    QCOMPARE(number.text, text);
    QCOMPARE(number.value, value);
    QCOMPARE(number.sign, sign);
    QCOMPARE(number.String(), text);
}

void LeafNodesTest::numberFromValue_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("sign");
    // Texts carry at most nine significant digits, so one third is cut after the ninth 3.
    QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333" << '+';
    QTest::newRow("minus one half") << -0.5 << "0.5" << '-';
    QTest::newRow("minus five") << -5.0 << "5" << '-';
    QTest::newRow("two thousand million") << 2e9 << "2e+09" << '+';
    QTest::newRow("small") << 0.00001 << "1e-05" << '+';
    QTest::newRow("nine digits") << 123456789.0 << "123456789" << '+';
    // Ten digits do not fit into nine significant ones, so the text turns to an exponent and drops
    // the last 1. The row above, with exactly nine digits, is still written out.
    QTest::newRow("ten digits") << 1234567891.0 << "1.23456789e+09" << '+';
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << Code(0x221E) << '+';
    // clang-format on
}

void LeafNodesTest::numberFromValue()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(char, sign);
    Value_Object number(value, nullptr);
    QCOMPARE(number.text, text);
    QCOMPARE(number.sign, sign);
    QCOMPARE(number.value, std::fabs(value));
    // The stored value has lost its minus and EvaluateSigned puts it back: -0.5 is held as 0.5
    // with sign '-' and comes out as -0.5.
    QCOMPARE(number.EvaluateSigned(QString(), 0.0), value);
    // Reading the text back gives the same number.
    Value_Object reread(number.text, nullptr);
    // The tolerance is absolute up to 1 and relative above it. For 1234567891 the text reads back
    // as 1234567890, off by 1, and about 1.23 is allowed. Infinity is compared directly, because
    // infinity minus infinity is NaN and would fail any limit.
    if (!std::isinf(value))
        QVERIFY(std::fabs(reread.value - std::fabs(value)) <=
                1e-9 * std::max(1.0, std::fabs(value)));
    else
        QCOMPARE(reread.value, value);
}

void LeafNodesTest::computedValueKeepsPrecision()
{
    Value_Object number(1.0 / 3.0, nullptr);
    // The text shows only 0.333333333. As long as it is still the text made from the value,
    // UpdateValue must keep the full value and not read the shorter text.
    number.UpdateValue();
    QCOMPARE(number.value, 1.0 / 3.0);
    // Above 1 as well: 13·cos 30° shows 11.2583302 and stays 11.2583302491977...
    const double side = 13 * std::cos(M_PI / 6);
    Value_Object longer(side, nullptr);
    QCOMPARE(longer.text, QStringLiteral("11.2583302"));
    longer.UpdateValue();
    // QCOMPARE lets doubles differ by a tiny relative amount, so == is used to demand exactly the
    // same number.
    QVERIFY(longer.value == side);
    // An edited text is read anew.
    longer.text = QStringLiteral("11.2583303");
    longer.UpdateValue();
    QVERIFY(longer.value == 11.2583303);
    number.text = QStringLiteral("0.5");
    number.UpdateValue();
    QCOMPARE(number.value, 0.5);

    // A negative text set by a rule moves its minus into the sign.
    number.text = QStringLiteral("-2.25");
    number.UpdateValue();
    QCOMPARE(number.value, 2.25);
    QCOMPARE(number.sign, '-');
    QCOMPARE(number.text, QStringLiteral("2.25"));

    // NaN has no magnitude to split a sign from. The text becomes "nan" and the sign set
    // beforehand must survive UpdateText.
    Value_Object nan(kNaN, nullptr);
    nan.sign = '-';
    nan.UpdateText();
    QCOMPARE(nan.text, QStringLiteral("nan"));
    QCOMPARE(nan.sign, '-');
}

void LeafNodesTest::numberMathMLAndEvaluate()
{
    // Two negative numbers are needed because the place in the row decides the markup: the first
    // minus is written as a prefix, the second as an operator between its neighbours.
    auto line = TreeText::Line(QStringLiteral("+Plus(-Value 5, -Value 2.5)"));
    Node_Object *first = line->root->firstChild;
    QCOMPARE(first->ToMathML(), QStringLiteral("<mo form=\"prefix\">&#x2212;</mo><mn>5</mn>"));
    QCOMPARE(first->next->ToMathML(), QStringLiteral("<mo>&#x2212;</mo><mn>2.5</mn>"));
    // Evaluate leaves the node's own sign out and EvaluateSigned applies it. The variable x = 7
    // plays no part for a number.
    QCOMPARE(first->Evaluate(QStringLiteral("x"), 7.0), 5.0);
    QCOMPARE(first->EvaluateSigned(QStringLiteral("x"), 7.0), -5.0);
}

void LeafNodesTest::literalNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("piSwitch");
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("mathml");
    // The name handed to Evaluate together with the value 2. A row that passes "x" to some other
    // name expects NaN, since the literal is not that variable.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<double>("value"); // Evaluate with the variable at 2
    QTest::addColumn<bool>("constant");

    const double pi = 3.141592653589793;
    QTest::newRow("pi") << "pi" << true << "pi" << "<mi>&#x03C0;</mi>" << "x" << pi << true;
    // With the switch off, pi is an ordinary name: p with subscript i in MathML, and a variable
    // called "pi" that takes the value 2.
    QTest::newRow("pi switched off")
        << "pi" << false << "pi" << "<msub><mi>p</mi><mrow><mi>i</mi></mrow></msub>" << "pi" << 2.0
        << false;
    // The variable is named "e" on purpose. A constant must ignore it and give 2.718..., not the 2
    // that is passed in.
    QTest::newRow("exp") << "exp" << true << "Ex" << "<mi>&#x2147;</mi>" << "e" << 2.718281828459045
                         << true;
    // The imaginary unit has no real value, so the result is NaN even though a variable "i" is
    // offered.
    QTest::newRow("img") << "img" << true << "Im" << "<mi>&#x2148;</mi>" << "i" << kNaN << true;
    QTest::newRow("belongsto") << "belongsto" << true << "belongsto"
                               << "<mo>&#x2208;</mo>"
                               << "x" << kNaN << true;
    QTest::newRow("union") << "union" << true << "union"
                           << "<mo>&#x222a;</mo>"
                           << "x" << kNaN << true;
    QTest::newRow("comma word") << "comma" << true << "comma"
                                << "<mo separator=\"true\">,</mo>"
                                << "x" << kNaN << true;
    // The sign itself and the word "comma" above lead to the same literal, with the same string
    // and markup.
    QTest::newRow("comma") << "," << true << "comma"
                           << "<mo separator=\"true\">,</mo>"
                           << "x" << kNaN << true;
    // The symbol font's code stays in the model; MathML has the character.
    QTest::newRow("null") << "null" << true << Code(198) << QString("<mi>%1</mi>").arg(Code(0x2205))
                          << "x" << kNaN << false;
    QTest::newRow("infinity") << "infinity" << true << Code(0x221E)
                              << QString("<mi>%1</mi>").arg(Code(0x221E)) << "x" << kNaN << false;
    QTest::newRow("real") << "real" << true << "R" << "<mi>R</mi>" << "x" << kNaN << false;
    QTest::newRow("variable") << "x" << true << "x" << "<mi>x</mi>" << "x" << 2.0 << false;
    QTest::newRow("other variable") << "y" << true << "y" << "<mi>y</mi>" << "x" << kNaN << false;
    QTest::newRow("subscripted") << "x12" << true << "x12"
                                 << "<msub><mi>x</mi><mrow><mi>12</mi></mrow></msub>" << "x12" << 2.0
                                 << false;
    // A character that markup reserves is escaped, in the subscript too.
    QTest::newRow("escaped subscript") << "a&b" << true << "a&b"
                                       << "<msub><mi>a</mi><mrow><mi>&amp;b</mi></mrow></msub>"
                                       << "x" << kNaN << false;
    // clang-format on
}

void LeafNodesTest::literalNames()
{
    QFETCH(QString, name);
    QFETCH(bool, piSwitch);
    QFETCH(QString, string);
    QFETCH(QString, mathml);
    QFETCH(QString, variable);
    QFETCH(double, value);
    QFETCH(bool, constant);
    // Set before the literal is made, so that building it and all later calls see the same switch.
    PackageValues()[QStringLiteral("type/Literal/pi")] = piSwitch;
    Literal_Object literal(name, nullptr, true);
    QCOMPARE(literal.type, int(NodeType::Literal));
    QCOMPARE(literal.constant, constant);
    QCOMPARE(literal.String(), string);
    QCOMPARE(literal.ToMathML(), mathml);
    // Written into a text, the MathML comes after what the text holds.
    QString written = QStringLiteral("<mrow>");
    literal.WriteMathML(written);
    QCOMPARE(written, QStringLiteral("<mrow>") + mathml);
    const double result = literal.Evaluate(variable, 2.0);
    if (std::isnan(value))
        QVERIFY(std::isnan(result));
    else
        QCOMPARE(result, value);
}

void LeafNodesTest::subscriptedVariableEvaluatesByWholeName()
{
    Literal_Object literal(QStringLiteral("x1"), nullptr, true);
    QCOMPARE(literal.head, QStringLiteral("x"));
    QCOMPARE(literal.subscript, QStringLiteral("1"));
    // x1 is a variable of its own. Giving x a value must not reach it, so only the whole name "x1"
    // matches on the next line.
    QVERIFY(std::isnan(literal.Evaluate(QStringLiteral("x"), 3.0)));
    QCOMPARE(literal.Evaluate(QStringLiteral("x1"), 3.0), 3.0);
    literal.sign = '-';
    QCOMPARE(literal.EvaluateSigned(QStringLiteral("x1"), 3.0), -3.0);
    // A literal with nothing before it writes its minus as a prefix, ahead of the msub element and
    // not inside it.
    QVERIFY(
        literal.ToMathML().startsWith(QStringLiteral("<mo form=\"prefix\">&#x2212;</mo><msub>")));

    // The last argument decides whether a name is split. With false the whole "abc" stays in the
    // head, where true would leave only "a".
    Literal_Object whole(QStringLiteral("abc"), nullptr, false);
    QCOMPARE(whole.head, QStringLiteral("abc"));
    QVERIFY(whole.subscript.isEmpty());

    Literal_Object letter(QStringLiteral("y"), nullptr, true);
    QCOMPARE(letter.head, QStringLiteral("y"));
    // Comparing with an empty string would also accept a null QString, so isNull is asked
    // separately. An unsplit name must end up with a subscript that is empty but not null.
    QVERIFY(letter.subscript.isEmpty() && !letter.subscript.isNull());
}

void LeafNodesTest::characterConstants()
{
    // Made from a single character, 'i' and 'e' become the constants that literalNames reaches
    // through the words "img" and "exp". Made from a string, a single letter such as "x" is a
    // variable.
    Literal_Object i(QChar('i'), nullptr);
    QVERIFY(i.constant);
    QCOMPARE(i.kind, 2);
    QVERIFY(!i.special);
    QCOMPARE(i.String(), QStringLiteral("Im"));
    QCOMPARE(i.subscriptRecord.maxLength, 1);
    Literal_Object e(QChar('e'), nullptr);
    QCOMPARE(e.String(), QStringLiteral("Ex"));
    QCOMPARE(e.Evaluate(QString(), 0.0), 2.718281828459045);
}

void LeafNodesTest::literalCopyKeepsEverything()
{
    Page page(QStringLiteral("+Plus(+Literal x12, +Literal belongsto)"));
    auto *variable = static_cast<Literal_Object *>(page.line->root->firstChild);
    // The caller owns the tree that CloneSubtree returns, so it goes straight into a unique_ptr.
    // The original stays with the page's line.
    std::unique_ptr<Node_Object> copy(variable->CloneSubtree());
    auto *literal = static_cast<Literal_Object *>(copy.get());
    QCOMPARE(literal->text, QStringLiteral("x12"));
    QCOMPARE(literal->subscript, QStringLiteral("12"));
    // The caret stands after both characters of "12". The copy's record must carry over its own
    // state as well as the text.
    QCOMPARE(literal->subscriptRecord.caret, 2);
    QCOMPARE(literal->subscriptRecord.fontPart, 2);
    // The copy has not been measured, so an equal width shows that the size was copied too.
    QCOMPARE(literal->size.width, variable->size.width);
    auto *symbol = static_cast<Literal_Object *>(page.line->root->lastChild);
    std::unique_ptr<Node_Object> symbolCopy(symbol->CloneSubtree());
    QCOMPARE(symbolCopy->String(), QStringLiteral("belongsto"));
}

void LeafNodesTest::sharedShortTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << QStringLiteral("x");
    QTest::newRow("capital") << QStringLiteral("Z");
    QTest::newRow("space") << QStringLiteral(" ");
    QTest::newRow("tilde") << QStringLiteral("~");
    QTest::newRow("operator") << QStringLiteral("+");
    QTest::newRow("digit") << QStringLiteral("0");
    QTest::newRow("ten") << QStringLiteral("10");
    QTest::newRow("ninety-nine") << QStringLiteral("99");
    // Two digits, yet not the number 5. A lookup that went by numeric value would return "5" and
    // lose the zero.
    QTest::newRow("leading zero") << QStringLiteral("05");
    // The first number beyond the 0 to 99 that SharedSmallNumber is tried with below.
    QTest::newRow("hundred") << QStringLiteral("100");
    QTest::newRow("subscripted name") << QStringLiteral("x1");
    QTest::newRow("division sign") << QStringLiteral("/:");
    QTest::newRow("symbol code") << Code(kElementOfCode);
    QTest::newRow("infinity") << Code(kInfinityCode);
    QTest::newRow("empty") << QString();
    // clang-format on
}

// Whatever the text, the shared copy reads the same; the numbers 0 to 99
// read as their digits.
void LeafNodesTest::sharedShortTexts()
{
    QFETCH(QString, text);
    QCOMPARE(SharedShortText(text), text);
    QCOMPARE(SharedShortText(text).size(), text.size());
    // Read in place from a longer string, the same text comes back.
    const QString longer = QStringLiteral("(") + text + QStringLiteral(")");
    // The view has no terminator of its own and is followed by ")", so the lookup must go by the
    // view's length. The longer string is a named variable because a view does not keep its
    // characters alive.
    QCOMPARE(SharedShortText(QStringView(longer).mid(1, text.size())), text);
    for (int n = 0; n <= 99; ++n)
        QCOMPARE(SharedSmallNumber(n), QString::number(n));
    for (ushort c = ' '; c <= '~'; ++c)
        QCOMPARE(SharedShortText(QString(QChar(c))), QString(QChar(c)));
}

// The boundaries of the whole numbers written as digits, each side.
void LeafNodesTest::numberTextMatchesNumber_data()
{
    // clang-format off
    QTest::addColumn<double>("value");

    QTest::newRow("zero") << 0.0;
    // -0.0 equals 0.0 in a comparison, so a shortcut for whole numbers cannot tell them apart by
    // value. The text still has to be the one QString::number gives.
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("one") << 1.0;
    QTest::newRow("six digits") << 100000.0;
    QTest::newRow("seven digits") << 1000000.0;
    QTest::newRow("largest nine digits") << 999999999.0;
    // With nine significant digits this is the first whole number written with an exponent, as
    // 1e+09, while 999999999 above is written out.
    QTest::newRow("ten digits") << 1e9;
    QTest::newRow("ten digits and one") << 1000000001.0;
    // Lies below 1e9 but rounds up to it at nine digits, so the text is 1e+09. A limit tested on
    // the value alone would go wrong here.
    QTest::newRow("just below ten digits") << 999999999.5;
    QTest::newRow("half") << 0.5;
    QTest::newRow("two and a half") << 2.5;
    QTest::newRow("negative whole") << -3.0;
    QTest::newRow("small") << 1e-7;
    QTest::newRow("large") << 1e300;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    // clang-format on
}

void LeafNodesTest::numberTextMatchesNumber()
{
    QFETCH(double, value);
    // QString::number with nine digits is the reference. Any quicker way NumberText takes must
    // give exactly the same characters.
    QCOMPARE(NumberText(value), QString::number(value, 'g', 9));
}

void LeafNodesTest::wholeNumberTextMatchesNumber()
{
    // 99 and 100 lie on either side of the shared small numbers. The largest value does not fit a
    // signed 64-bit integer, so a conversion through one would show as a wrong text.
    for (const std::uint64_t value :
         {std::uint64_t(0), std::uint64_t(9), std::uint64_t(10), std::uint64_t(99),
          std::uint64_t(100), std::uint64_t(360), std::numeric_limits<std::uint64_t>::max()})
        QCOMPARE(WholeNumberText(value), QString::number(value));
}

// Leaves share their short texts: typing into one copy changes that copy
// alone, and leaves made afterwards start from the text as it was.
void LeafNodesTest::sharedTextsSplitOffWhenEdited()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Value_Object number(QStringLiteral("7"), &line);
    std::unique_ptr<Node_Object> numberCopy(number.CloneSubtree());
    auto *copiedNumber = static_cast<Value_Object *>(numberCopy.get());
    // No caret is set here, and the result "73" shows that a copied number's caret starts behind
    // its text.
    QVERIFY(copiedNumber->textRecord.HandleKey(Key(Qt::Key_3, QStringLiteral("3"))));
    QCOMPARE(copiedNumber->text, QStringLiteral("73"));
    QCOMPARE(number.text, QStringLiteral("7"));
    // New leaves are made both from the text and from the value, so a change that had leaked into
    // the shared "7" would show on either way.
    QCOMPARE(Value_Object(QStringLiteral("7"), &line).text, QStringLiteral("7"));
    QCOMPARE(Value_Object(7.0, &line).text, QStringLiteral("7"));

    Literal_Object variable(QStringLiteral("x"), &line, true);
    std::unique_ptr<Node_Object> variableCopy(variable.CloneSubtree());
    auto *copiedVariable = static_cast<Literal_Object *>(variableCopy.get());
    // The two records are edited one after the other: typing fills the empty subscript, then
    // Backspace empties the head. Neither edit may touch the other field or the original literal.
    QVERIFY(copiedVariable->subscriptRecord.HandleKey(Key(Qt::Key_1, QStringLiteral("1"))));
    QVERIFY(copiedVariable->headRecord.HandleKey(Key(Qt::Key_Backspace)));
    QCOMPARE(copiedVariable->subscript, QStringLiteral("1"));
    QCOMPARE(copiedVariable->head, QString());
    QCOMPARE(variable.head, QStringLiteral("x"));
    QCOMPARE(variable.subscript, QString());
    Literal_Object fresh(QStringLiteral("x"), &line, true);
    QCOMPARE(fresh.text, QStringLiteral("x"));
    QCOMPARE(fresh.head, QStringLiteral("x"));
}

void LeafNodesTest::commaRestartsRowWidth()
{
    FakeWindow window;
    Tree_Object line(0, 0, &window, nullptr, nullptr);
    Literal_Comma comma(&line);
    QCOMPARE(comma.Text(), QStringLiteral("."));
    // The arguments are running totals of the row, updated in place. The width starts at 40 so
    // that a restart can be told from an addition: the comma leaves 1, not 40 plus its own width.
    int width = 40;
    int ascent = 0;
    int descent = 0;
    int count = 0;
    comma.MeasureInRow(0, width, ascent, descent, count);
    QCOMPARE(width, 1);
    QCOMPARE(count, 1);
    // Only the row's total restarts. The comma still has a width of its own, and its ascent raises
    // the row's from 0.
    QVERIFY(comma.size.width > 0);
    QCOMPARE(ascent, comma.size.ascent);
}

void LeafNodesTest::placeholderMathML()
{
    auto line = TreeText::Line(QStringLiteral("+Plus(-Terminal, -Terminal)"));
    QCOMPARE(line->root->firstChild->ToMathML(),
             QStringLiteral("<mo form=\"prefix\">&#x2212;</mo><mi>&#x25a1;</mi>"));
    QCOMPARE(line->root->lastChild->ToMathML(),
             QStringLiteral("<mo>&#x2212;</mo><mi>&#x25a1;</mi>"));
    // An empty place has no text and no value, although its MathML shows a square for it.
    QCOMPARE(line->root->firstChild->String(), QString());
    QVERIFY(std::isnan(line->root->firstChild->Evaluate(QString(), 0.0)));
}

void LeafNodesTest::placeholderDrawsGreyAwayFromCursor()
{
    Page page(QStringLiteral("+Plus(+Terminal, +Terminal)"));
    Node_Object *first = page.line->root->firstChild;
    Node_Object *second = page.line->root->lastChild;
    const QFontMetrics metrics(page.window.Font(0));
    // The placeholder has no text to measure, so it takes the width of one space plus 5, and the
    // full ascent of the font.
    QCOMPARE(first->size.width, metrics.horizontalAdvance(QLatin1Char(' ')) + 5);
    QCOMPARE(first->size.ascent, metrics.ascent());
    // The cursor must be set before painting, because it decides which placeholder is left white.
    page.line->cursorNode = first;
    const QImage image = page.Painted();
    const QRect under = BoxRect(first->size);
    const QRect away = BoxRect(second->size);
    QCOMPARE(image.pixel(away.center()), qRgb(220, 220, 220));
    // The corner is checked as well as the centre, so the grey has to fill the whole box.
    QCOMPARE(image.pixel(away.topLeft()), qRgb(220, 220, 220));
    QCOMPARE(image.pixel(under.center()), qRgb(255, 255, 255));
}

void LeafNodesTest::placeholderHiddenUnderLogAndRadical()
{
    FakeWindow window;
    Tree_Object line(0, 0, &window, nullptr, nullptr);
    // The tree is read for the line but is not made its root, so the test frees it itself with
    // DeleteSubtree at the end.
    auto *log = TreeText::Read(QStringLiteral("+Log log(+Terminal, +Literal x)"), &line);
    auto *placeholder = log->firstChild;
    // Measuring comes before placing, since the box read below depends on both the size and the
    // position.
    placeholder->Measure();
    placeholder->SetPosition(10, 40);
    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        placeholder->Draw(&painter);
    }
    // The pixel would be grey for an ordinary placeholder away from the cursor. As the first child
    // of a log it leaves the image white.
    QCOMPARE(image.pixel(BoxRect(placeholder->size).center()), qRgb(255, 255, 255));
    Node_Object::DeleteSubtree(log);
}

void LeafNodesTest::symbolCodesMapToUnicode_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unicode");
    QTest::newRow("empty set") << Code(198) << Code(0x2205);
    QTest::newRow("union") << Code(200) << Code(0x222A);
    QTest::newRow("element of") << Code(206) << Code(0x2208);
    QTest::newRow("pi") << "p" << Code(0x03C0);
    QTest::newRow("less or equal") << Code(163) << Code(0x2264);
    QTest::newRow("infinity code") << Code(165) << Code(0x221E);
    // Text that is already Unicode passes through unchanged, so the mapping can be applied to
    // either form. The infinity code above reaches the same character.
    QTest::newRow("infinity already unicode") << Code(0x221E) << Code(0x221E);
    QTest::newRow("comma") << "," << ",";
    QTest::newRow("digits") << "12" << "12";
    // clang-format on
}

void LeafNodesTest::symbolCodesMapToUnicode()
{
    QFETCH(QString, code);
    QFETCH(QString, unicode);
    QCOMPARE(SymbolTextToUnicode(code), unicode);
    // QFont keeps the family name it was asked for, so this works whether or not the font is
    // installed.
    const QFont symbol(QStringLiteral("Symbol"), 14);
    QVERIFY(IsSymbolFont(symbol));
    QCOMPARE(GlyphText(symbol, code), unicode);
    // Other fonts draw the text as it is.
    QCOMPARE(GlyphText(QFont(QStringLiteral("Arial")), code), code);
    // GlyphText and GlyphFont belong together. Once a code has become a Unicode character it must
    // be drawn in a font that is not the symbol font, at the same size.
    QVERIFY(!IsSymbolFont(GlyphFont(symbol)));
    QCOMPARE(GlyphFont(symbol).pointSize(), 14);
}

void LeafNodesTest::symbolLiteralMeasuresWithDrawnGlyph()
{
    Page page(QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal pi)"));
    auto *element = static_cast<Literal_Object *>(page.line->root->firstChild->next);
    auto *pi = static_cast<Literal_Object *>(page.line->root->lastChild);
    QCOMPARE(pi->text, QStringLiteral("p")); // the model keeps the Symbol code
    const QFont drawn = GlyphFont(page.window.Font(2));
    const QFontMetrics metrics(drawn);
    // The width is that of the character really drawn, plus 5. Measured by the stored code in
    // another font, the box would not match the glyph.
    QCOMPARE(element->size.width, metrics.horizontalAdvance(Code(0x2208)) + 5);
    QCOMPARE(pi->size.width, metrics.horizontalAdvance(Code(0x03C0)) + 5);
    QCOMPARE(pi->size.ascent, metrics.ascent());
}

void LeafNodesTest::symbolLiteralDrawsUnicodeGlyph()
{
    Page page(QStringLiteral("+Literal pi"));
    auto *pi = static_cast<Literal_Object *>(page.line->root);
    // The position is the left end of the baseline, the same point that drawText takes, so both
    // drawings use 30 and 50.
    pi->SetPosition(30, 50);
    const QImage drawnByNode = DrawnBy(pi);
    QImage expected = Blank();
    {
        QPainter painter(&expected);
        painter.setPen(page.window.ColorEntry(1)); // constants draw in colour part 3
        painter.setFont(GlyphFont(page.window.Font(2)));
        painter.drawText(30, 50, Code(0x03C0));
    }
    // Two blank images would also be equal, so this first makes sure that something was drawn at
    // all.
    QVERIFY(drawnByNode != Blank());
    QCOMPARE(drawnByNode, expected);
}

void LeafNodesTest::realsDrawUprightWithBar()
{
    Page page(QStringLiteral("+Literal real"));
    auto *real = static_cast<Literal_Object *>(page.line->root);
    real->SetPosition(30, 50);
    const QImage drawnByNode = DrawnBy(real);
    QImage expected = Blank();
    {
        QPainter painter(&expected);
        painter.setPen(page.window.ColorEntry(0));
        QFont font = page.window.Font(4);
        font.setItalic(false);
        painter.setFont(font);
        painter.drawText(30, 50, QStringLiteral("R"));
        // The bar is a plain "I" three pixels to the left of the "R", at 27 instead of 30. The
        // painter keeps its own copy of the font, so the changed weight needs a second setFont.
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(27, 50, QStringLiteral("I"));
    }
    QCOMPARE(drawnByNode, expected);
}

void LeafNodesTest::textKeys_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<int>("resultCaret");
    // True when the key must reach the owner's DefaultKey, which happens when a move or a deletion
    // finds nothing left in this field in its direction.
    QTest::addColumn<bool>("passed");
    QTest::newRow("insert") << "124" << 2 << int('3') << "3" << "1234" << 3 << false;
    QTest::newRow("backspace") << "123" << 2 << int(Qt::Key_Backspace) << "" << "13" << 1 << false;
    // Backspace at the start changes nothing and is not passed on, unlike Delete at the end and
    // Left at the start.
    QTest::newRow("backspace at start") << "123" << 0 << int(Qt::Key_Backspace) << "" << "123" << 0
                                        << false;
    QTest::newRow("delete") << "123" << 1 << int(Qt::Key_Delete) << "" << "13" << 1 << false;
    QTest::newRow("delete at end") << "123" << 3 << int(Qt::Key_Delete) << "" << "123" << 3 << true;
    QTest::newRow("left") << "123" << 2 << int(Qt::Key_Left) << "" << "123" << 1 << false;
    QTest::newRow("left at start") << "123" << 0 << int(Qt::Key_Left) << "" << "123" << 0 << true;
    QTest::newRow("right") << "123" << 2 << int(Qt::Key_Right) << "" << "123" << 3 << false;
    QTest::newRow("right at end") << "123" << 3 << int(Qt::Key_Right) << "" << "123" << 3 << true;
    // Tab is used up by the record: it neither moves the caret nor reaches the owner.
    QTest::newRow("tab") << "123" << 1 << int(Qt::Key_Tab) << "" << "123" << 1 << false;
    // clang-format on
}

void LeafNodesTest::textKeys()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, resultText);
    QFETCH(int, resultCaret);
    QFETCH(bool, passed);
    RecordingNode owner(nullptr, NodeType::Value);
    QString field = text;
    // The record edits the string through this pointer, so the string has to outlive it. The 9 is
    // the most characters the field may hold.
    NodeText record(&field, 9, owner.size);
    // Owner and caret are set before the key is sent, because the record hands keys and messages
    // to its owner and edits at the caret.
    record.owner = &owner;
    record.caret = caret;
    record.HandleKey(Key(key, keyText));
    QCOMPARE(field, resultText);
    QCOMPARE(record.caret, resultCaret);
    QCOMPARE(owner.passed.size(), passed ? 1 : 0);
    QVERIFY(owner.messages.isEmpty());
}

void LeafNodesTest::numberRefusesTenthCharacter()
{
    RecordingNode number(nullptr, NodeType::Value);
    QString field = QStringLiteral("123456789");
    NodeText record(&field, 9, number.size);
    record.owner = &number;
    record.caret = 9;
    record.HandleKey(Key('1', QStringLiteral("1")));
    QCOMPARE(field, QStringLiteral("123456789"));
    // The full number is refused with message 210, and the key stops there and is not passed on.
    QCOMPARE(number.messages, QList<int>{210});
    QVERIFY(number.passed.isEmpty());
}

void LeafNodesTest::secondPointRefused()
{
    RecordingNode number(nullptr, NodeType::Value);
    // Three of nine characters are used, so there is room. It is the second point that is refused,
    // with a message of its own.
    QString field = QStringLiteral("3.5");
    NodeText record(&field, 9, number.size);
    record.owner = &number;
    record.caret = 3;
    record.HandleKey(Key('.', QStringLiteral(".")));
    QCOMPARE(field, QStringLiteral("3.5"));
    QCOMPARE(number.messages, QList<int>{211});
}

void LeafNodesTest::fullRecordPassesCharacterOn()
{
    // A literal's head holds one character: a '.' or a letter goes on to the
    // insertion logic instead of a message.
    RecordingNode literal(nullptr, NodeType::Literal);
    QString head = QStringLiteral("x");
    NodeText record(&head, 1, literal.size);
    record.owner = &literal;
    record.caret = 1;
    record.HandleKey(Key('.', QStringLiteral(".")));
    record.HandleKey(Key('y', QStringLiteral("y")));
    QCOMPARE(head, QStringLiteral("x"));
    // Both keys arrive in the order they were typed. The extra parentheses keep the macro from
    // splitting the braces at the comma.
    QCOMPARE(literal.passed, (QList<int>{'.', 'y'}));
    QVERIFY(literal.messages.isEmpty());
}

void LeafNodesTest::leftAtStartOfHeadPassesOn()
{
    RecordingNode literal(nullptr, NodeType::Literal);
    QString head = QStringLiteral("x");
    NodeText record(&head, 1, literal.size);
    record.owner = &literal;
    // With this set, the Left that brings the caret from 1 to 0 is also passed on. In textKeys,
    // without it, Left goes to the owner only when the caret is already at 0.
    record.leaveAtStart = 1;
    record.caret = 1;
    record.HandleKey(Key(Qt::Key_Left));
    QCOMPARE(record.caret, 0);
    QCOMPARE(literal.passed, QList<int>{Qt::Key_Left});
}

void LeafNodesTest::emptyActiveFieldKeepsSizeUnderCursor()
{
    Page page(QStringLiteral("+Plus(+Literal x, +Value 2)"));
    auto *literal = static_cast<Literal_Object *>(page.line->root->firstChild);
    NodeText *subscript = &literal->subscriptRecord;
    const QFontMetrics small(page.window.Font(1));
    // The field is empty and needs two things to keep a size: it must be active, and its node must
    // hold the cursor. It then takes the width of an "X" in the small font.
    subscript->active = true;
    page.line->cursorNode = literal;
    subscript->Measure();
    QCOMPARE(subscript->size.width, small.horizontalAdvance(QLatin1Char('X')));
    QCOMPARE(subscript->size.ascent, small.ascent());
    // The record is still active, but the cursor is now on the number, so the empty subscript
    // shrinks to nothing.
    page.line->cursorNode = page.line->root->lastChild;
    subscript->Measure();
    QCOMPARE(subscript->size.width, 0);
    QCOMPARE(subscript->size.descent, 0);
}

void LeafNodesTest::caretPositions()
{
    Page page(QStringLiteral("+Plus(+Value 123, +Literal x12)"));
    auto *number = static_cast<Value_Object *>(page.line->root->firstChild);
    auto *literal = static_cast<Literal_Object *>(page.line->root->lastChild);
    NodeText *digits = &number->textRecord;
    const QFontMetrics metrics(page.window.Font(0));
    digits->caret = 0;
    // At either end of the full-size text the caret stands 4 pixels clear of it: 100 - 4 = 96
    // here, and 4 past the last digit below. Between two digits there is no gap.
    QCOMPARE(digits->CaretX(100), 96);
    digits->caret = 3;
    QCOMPARE(digits->CaretX(100), 100 + metrics.horizontalAdvance(QStringLiteral("123")) + 4);
    digits->caret = 1;
    QCOMPARE(digits->CaretX(100), 100 + metrics.horizontalAdvance(QStringLiteral("1")));
    // A small field's caret touches its text.
    digits->fontPart = 2;
    const QFontMetrics small(page.window.Font(1));
    digits->caret = 0;
    QCOMPARE(digits->CaretX(100), 100);
    digits->caret = 3;
    QCOMPARE(digits->CaretX(100), 100 + small.horizontalAdvance(QStringLiteral("123")));
    // After the head of x12 the caret stands after the subscript.
    NodeText *head = &literal->headRecord;
    head->caret = 1;
    // The caret after the head skips the subscript: the width of "x", the subscript's measured
    // width and the gap of 4 are added to 100.
    QCOMPARE(head->CaretX(100), 100 + metrics.horizontalAdvance(QStringLiteral("x")) +
                                    literal->subscriptRecord.size.width + 4);

    // The caret is drawn only for the cursor's active record.
    page.line->cursorNode = number;
    // Undoes the small font set above, so that the caret is drawn at the full-size place computed
    // below.
    digits->fontPart = 0;
    digits->caret = 3;
    QImage image(300, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        digits->DrawCaret(&painter, 100, 60);
        // This record's node is not the cursor node, so the call must leave the image untouched.
        head->DrawCaret(&painter, 200, 60);
    }
    const int cx = 100 + metrics.horizontalAdvance(QStringLiteral("123")) + 4;
    QCOMPARE(image.pixel(cx, 60), qRgb(0, 0, 0));
    // Together with the pixel before it, this shows that the caret runs from the baseline up to
    // the top of the font's ascent.
    QCOMPARE(image.pixel(cx, 60 - metrics.ascent() + 1), qRgb(0, 0, 0));
    // Row 58 lies just above the baseline at 60, where a caret would cross it. The scan starts
    // left of 200, so a caret drawn for the head would be found even at the near end of its text.
    for (int x = 180; x < 300; ++x)
        QCOMPARE(image.pixel(x, 58), qRgb(255, 255, 255));
}

// Creates the application object that fonts and painting need before any test runs. The moc file
// is included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(LeafNodesTest)
#include "tst_leafnodes.moc"
