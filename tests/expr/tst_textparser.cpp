// The linear-text parser: repairs of pasted text, the trees it builds, and bad input that must not
// hurt it.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TextParser.h"
#include "support/EditorPage.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

namespace {

// A line that owns what the parser makes; no page, no window.
std::unique_ptr<Tree_Object> ScratchLine()
{
    // Nodes made by the parser point to this line as their owner, so it has to outlive the trees.
    // The tests declare it before the parser, which is therefore destroyed first.
    return std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr);
}

// What the paste path does: nothing when Normalize refuses the text.
QString Pasted(const QString &text, Tree_Object *line)
{
    TextParser parser(text, line);
    // Normalize changes the parser's text in place and has to run before Parse. When it refuses,
    // the function returns before any tree is made, and the expected tree in the table is the word
    // "refused".
    if (!parser.Normalize())
        return QStringLiteral("refused");
    parser.Parse();
    // Result gives the tidied tree, not the raw one in parser.root as it was after Parse: the
    // Undefined placeholder round a lone operand is gone, and so is a Plus with a single operand.
    // The caller now owns the tree and deletes it once it is written out.
    Node_Object *tree = parser.Result();
    const QString written = TreeText::Write(tree);
    Node_Object::DeleteSubtree(tree);
    return written;
}

// What the explanation formulas and the old-file import do: no Normalize.
QString Formula(const QString &text, Tree_Object *line)
{
    TextParser parser(text, line);
    // Without the repairs the parser has to cope by itself with spaces, line breaks, missing
    // product signs and brackets without a partner. A text that yields no tree comes back as
    // "null".
    parser.Parse();
    Node_Object *tree = parser.Result();
    const QString written = TreeText::Write(tree);
    Node_Object::DeleteSubtree(tree);
    return written;
}

// Counts levels, not edges: no node is 0 and a leaf is 1. The raw tree of "x=1", Equal over
// Undefined over Value, has depth 3. It calls itself once per level, so it relies on the parser's
// depth bound for very long texts.
int Depth(const Node_Object *node)
{
    int deepest = 0;
    for (const Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next)
        deepest = std::max(deepest, Depth(child));
    return node ? deepest + 1 : 0;
}

// The first node below node (node included) with more operands than its
// kind takes: a fraction, a division sign, a power or a radical takes two.
const Node_Object *Overfull(const Node_Object *node)
{
    // Null is accepted because the parser can end without a tree, as it does for a single
    // separator. The parent is tested before its children, so the outermost offender is reported.
    if (!node)
        return nullptr;
    // Sums, products and placeholders are left out, as they may hold more than two operands:
    // "x*2#3" gives a product of three.
    const bool takesTwo = node->type == NodeType::Dive || node->type == NodeType::Divide ||
                          node->type == NodeType::Power || node->type == NodeType::Root;
    if (takesTwo && node->childCount > 2)
        return node;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (const Node_Object *found = Overfull(child))
            return found;
    }
    return nullptr;
}

// Parses without and with the repairs and checks that whatever comes back is
// a well-linked tree within the depth bound, with no node overfull.
void ParseSafely(const QString &text, Tree_Object *line)
{
    // Runs twice with a fresh parser, because Normalize rewrites the text and would hide from
    // Parse most of what the first pass is meant to try. A refused text is fine and skips the
    // second pass.
    for (bool normalize : {false, true}) {
        TextParser parser(text, line);
        if (normalize && !parser.Normalize())
            continue;
        parser.Parse();
        // The raw tree is checked before Result, while the parser still owns it, and the tidied
        // tree again afterwards. Tidying relinks nodes, so a sound raw tree doesn't prove that the
        // result is sound.
        QVERIFY2(TreeText::LinkErrors(parser.root).isEmpty(),
                 qPrintable(TreeText::LinkErrors(parser.root)));
        // The scan may add a few levels in its last step after reaching the bound, hence the
        // allowance of 3. The exact depths are fixed in stopsAtTheDepthBound_data().
        QVERIFY(Depth(parser.root) <= TextParser::kMaxDepth + 3);
        QVERIFY2(!Overfull(parser.root), qPrintable(TreeText::Write(Overfull(parser.root))));
        Node_Object *tree = parser.Result();
        QVERIFY2(TreeText::LinkErrors(tree).isEmpty(), qPrintable(TreeText::LinkErrors(tree)));
        QVERIFY2(!Overfull(tree), qPrintable(TreeText::Write(Overfull(tree))));
        Node_Object::DeleteSubtree(tree);
    }
}

} // namespace

// Tests the parser in layers. Normalize is checked by the text it leaves, Parse by the raw tree in
// parser.root, and Result by the tidied tree, once with the repairs (paste) and once without
// (formula). The bad, long and random texts have no expected tree and are checked for sound
// structure instead. Qt Test calls a slot ending in _data first to fill the table for the slot of
// the same name.
class TextParserTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void normalize_data();
    void normalize();

    void rawTree_data();
    void rawTree();

    void signsAndBars_data();
    void signsAndBars();
    void typedKeysBuildTheParsedTree_data();
    void typedKeysBuildTheParsedTree();

    void paste_data();
    void paste();

    void formula_data();
    void formula();

    void imaginaryUnitFollowsItsSwitch();
    void resultHandsTheTreeOver();
    void parserWithoutResultDeletesItsTree();

    void badInput_data();
    void badInput();
    void veryLongTexts_data();
    void veryLongTexts();
    void stopsAtTheDepthBound_data();
    void stopsAtTheDepthBound();
    void randomBytes();
};

void TextParserTest::init()
{
    // The package values are shared by the whole process, and imaginaryUnitFollowsItsSwitch()
    // leaves this one off. Qt Test runs init() before each test function and each data row, so the
    // order of the tests doesn't matter.
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void TextParserTest::normalize_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("repaired");
    QTest::addColumn<bool>("accepted");

    // A product sign is put between neighbours that a reader would multiply: number and letter,
    // two letters, an operand and a bracket. Digits and the point of one number stay together.
    QTest::newRow("number times letter") << "2x+3" << "2*x+3" << true;
    QTest::newRow("letters side by side") << "xy" << "x*y" << true;
    QTest::newRow("letter before bracket") << "x(y)" << "x*(y)" << true;
    QTest::newRow("brackets side by side") << "(a)(b)" << "(a)*(b)" << true;
    QTest::newRow("bracket before number") << "(a)2" << "(a)*2" << true;
    QTest::newRow("digits and point stay") << "12.5" << "12.5" << true;
    // A plus before a minus adds nothing and is dropped. After '*', '/' or '^' the operator has to
    // stay, because the minus is the sign of the next operand: dropping '*' from "x*-3" would turn
    // a product into a difference.
    QTest::newRow("plus before minus") << "x+-3" << "x-3" << true;
    // The minus is the sign of the 3: the product stays.
    QTest::newRow("times before minus") << "x*-3" << "x*-3" << true;
    QTest::newRow("over minus") << "4/-2" << "4/-2" << true;
    QTest::newRow("power of minus") << "(x+1)^-2" << "(x+1)^-2" << true;
    QTest::newRow("minus before minus") << "2 - -3" << "2--3" << true;
    QTest::newRow("three minus signs") << "---7" << "---7" << true;
    // One minus remains here, just as a trailing plus remains further down; Parse drops an
    // operator that has no operand. In the next row the bracket has no partner, so it goes
    // together with the operators before it.
    QTest::newRow("minus signs before nothing") << "x--" << "x-" << true;
    QTest::newRow("times before minus signs before nothing") << "x*-)" << "x" << true;
    QTest::newRow("operator before closing") << "(x+)" << "(x)" << true;
    // Of two relations in a row the first stays, but "<=" is a single relation and is kept whole.
    // A minus after a relation is a sign and stays too.
    QTest::newRow("relation after relation") << "x=<5" << "x=5" << true;
    QTest::newRow("less or equal kept") << "x<=5" << "x<=5" << true;
    QTest::newRow("minus after relation") << "x=-5" << "x=-5" << true;
    // The comma is dropped inside brackets, and the letters it leaves side by side get no '*',
    // although "xy" typed as such does. An operator right after the dropped separator or relation
    // goes with it, as the next two rows show.
    QTest::newRow("comma inside brackets") << "f(x,y)" << "f*(xy)" << true;
    QTest::newRow("separator inside brackets loses the operator after it")
        << "(x,+y)" << "(xy)" << true;
    QTest::newRow("relation inside brackets loses the operator after it")
        << "(x=*y)" << "(xy)" << true;
    // A single bracket without a partner is removed and the text accepted. With a pair nested
    // inside, as in "((x)", the text is refused and left as it was.
    QTest::newRow("unpartnered opening") << "(x+1" << "x+1" << true;
    QTest::newRow("unpartnered closing") << "x+1)" << "x+1" << true;
    QTest::newRow("operator before unpartnered closing") << "x+)" << "x" << true;
    QTest::newRow("nested without partner") << "((x)" << "((x)" << false;
    QTest::newRow("empty pairs removed") << "x()+[]1" << "x+1" << true;
    QTest::newRow("bars") << "|x-1|" << "|x-1|" << true;
    // Bars have no left and right form, so what stands before a bar decides whether it opens or
    // closes. A bar left over without a partner is dropped: "|x|y|" keeps its first two bars and
    // becomes |x| times y.
    QTest::newRow("bar without partner") << "|x" << "x" << true;
    QTest::newRow("bar after a number multiplies") << "-2|x-1|" << "-2*|x-1|" << true;
    QTest::newRow("bars side by side multiply") << "|x||y|" << "|x|*|y|" << true;
    QTest::newRow("bars of a difference") << "|x|-|y|" << "|x|-|y|" << true;
    QTest::newRow("bar inside a bar") << "||x|-1|" << "||x|-1|" << true;
    QTest::newRow("letter after a closing bar") << "|x|y" << "|x|*y" << true;
    // A bar opened inside a bracket is closed inside it. The third bar comes after the bracket and
    // so opens a new pair, with a product sign before it.
    QTest::newRow("bar in brackets closes there") << "(|x|)|y|" << "(|x|)*|y|" << true;
    QTest::newRow("empty bars removed") << "x+||" << "x+" << true;
    QTest::newRow("operator before the last closing bar") << "|x+|" << "|x|" << true;
    QTest::newRow("bar after a letter without partner") << "|x|y|" << "|x|*y" << true;
    // Quotes hold a name together: no '*' goes between its letters, and none is added before the
    // letter that follows the closing quote.
    QTest::newRow("quoted name not split") << "'img'x" << "'img'x" << true;
    QTest::newRow("middle dot is a product sign")
        << QString::fromUtf8("2^3\u00B73") << "2^3*3" << true;
    QTest::newRow("dot operator is a product sign")
        << QString::fromUtf8("3\u22C5x") << "3*x" << true;
    QTest::newRow("middle dot before minus") << QString::fromUtf8("3\u00B7-x") << "3*-x" << true;
    // The scan skips it; the repairs leave it.
    QTest::newRow("unknown character between operands") << "2^3#3" << "2^3#3" << true;
    QTest::newRow("trailing operator stays") << "x+" << "x+" << true;
    // A text without any letter or digit is refused. The text column still applies in that case:
    // "+-*" has been cut down to "*" by the time it is refused.
    QTest::newRow("lone plus") << "+" << "+" << false;
    QTest::newRow("lone letter") << "x" << "x" << true;
    QTest::newRow("lone digit") << "7" << "7" << true;
    QTest::newRow("spaces only") << "   " << "" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("no letter or digit") << "+-*" << "*" << false;
    QTest::newRow("spaces removed") << "2 x + 3" << "2*x+3" << true;
    // A line break becomes the separator between the rows of a system. The pair of carriage return
    // and line feed counts as one break, otherwise an empty row would come between the two
    // equations.
    QTest::newRow("line break becomes separator") << "x+y=3\nx-y=1" << "x+y=3;x-y=1" << true;
    QTest::newRow("carriage return and line feed") << "x=1\r\ny=2" << "x=1;y=2" << true;
    QTest::newRow("carriage return alone") << "x=1\ry=2" << "x=1;y=2" << true;
    // Spaces go first: what is left is one line break.
    QTest::newRow("space inside a line break") << "x=1\r \ny=2" << "x=1;y=2" << true;
    QTest::newRow("nothing to clean or drop") << "2x+3=7" << "2*x+3=7" << true;
    QTest::newRow("empty curly pair") << "x{}+1" << "x+1" << true;
    QTest::newRow("empty pair inside an empty pair") << "x+{()}1" << "x+1" << true;
    // The pairs go in a fixed order, each once: "()" is looked for before "{}" goes.
    QTest::newRow("empty pair left by a later pass") << "x+({})1" << "x+()*1" << true;
    // clang-format on
}

void TextParserTest::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, repaired);
    QFETCH(bool, accepted);
    auto line = ScratchLine();
    TextParser parser(text, line.get());
    // The text is compared even when Normalize refuses it, so the table also fixes what is left in
    // the parser then.
    QCOMPARE(parser.Normalize(), accepted);
    QCOMPARE(parser.text, repaired);
}

void TextParserTest::rawTree_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    QTest::newRow("sum of product")
        << "2+3*4" << "+Plus(+Value 2, +Multiply(+Value 3, +Value 4))";
    QTest::newRow("product then sum")
        << "2*3+4" << "+Plus(+Multiply(+Value 2, +Value 3), +Value 4)";
    // The right side of a relation starts as an Undefined placeholder that collects operands, and
    // a lone operand remains inside it in the raw tree. An operator on that side replaces the
    // placeholder, as "x=-5" in signsAndBars_data() shows.
    QTest::newRow("equation") << "x=1" << "+Equal(+Literal x, +Undefined(+Value 1))";
    // A double inequality nests to the right: the inner relation is the second operand of the
    // outer one, so x is stored once.
    QTest::newRow("chained inequality")
        << "1<x<5"
        << "+LessThan(+Value 1, +LessThan(+Literal x, +Undefined(+Value 5)))";
    QTest::newRow("bracket times letter")
        << "(a+b)*c"
        << "+Multiply(+Parenthesis(+Plus(+Literal a, +Literal b)), +Literal c)";
    QTest::newRow("system")
        << "x+y=3;x-y=1"
        << "+Forest(+Equal(+Plus(+Literal x, +Literal y), +Undefined(+Value 3)), "
           "+Equal(+Plus(+Literal x, -Literal y), +Undefined(+Value 1)))";
    // An equation may have one relation sign and an inequality two. At the next one the scan stops
    // and the rest of the text is dropped, but the tree read so far is kept.
    QTest::newRow("second equal ends the parse")
        << "x=y=z" << "+Equal(+Literal x, +Undefined(+Literal y))";
    QTest::newRow("third relation ends the parse")
        << "1<x<5<6"
        << "+LessThan(+Value 1, +LessThan(+Literal x, +Undefined(+Value 5)))";
    QTest::newRow("fractions group from the left")
        << "a/b/c" << "+Dive(+Dive(+Literal a, +Literal b), +Literal c)";
    // Powers group from the left like fractions, so 2^3^4 means (2^3)^4 = 4096, not 2 to the power
    // of 81 as the usual convention has it.
    QTest::newRow("powers group from the left")
        << "2^3^4" << "+Power(+Power(+Value 2, +Value 3), +Value 4)";
    QTest::newRow("product over a letter")
        << "x*y/z" << "+Dive(+Multiply(+Literal x, +Literal y), +Literal z)";
    QTest::newRow("power binds tighter than a fraction")
        << "a/b^2" << "+Dive(+Literal a, +Power(+Literal b, +Value 2))";
    // The power takes its operand before the sign is placed, so this is -(x^2): for x = 3 it is
    // -9, not 9. A leading minus makes a Plus with one operand.
    QTest::newRow("negative power")
        << "-x^2" << "+Plus(-Power(+Literal x, +Value 2))";
    QTest::newRow("fraction in a sum")
        << "1+a/b" << "+Plus(+Value 1, +Dive(+Literal a, +Literal b))";
    // The minus before the first factor ends up on the whole product, so the sum sees one negative
    // operand and both factors are positive.
    QTest::newRow("negative factor gives its sign to the product")
        << "1-2*x" << "+Plus(+Value 1, -Multiply(+Value 2, +Literal x))";
    QTest::newRow("minus makes the operand negative")
        << "a-b" << "+Plus(+Literal a, -Literal b)";
    QTest::newRow("plus minus") << "A+-B" << "+Plus(+Literal A, -Literal B)";
    QTest::newRow("colon is plus") << "a:b" << "+Plus(+Literal a, +Literal b)";
    QTest::newRow("dash is minus")
        << QString::fromUtf8("a\u2212b") << "+Plus(+Literal a, -Literal b)";
    // The parser reads character 0x00D7 as Divide, a node type of its own beside the fraction
    // (Dive) that '/' makes.
    QTest::newRow("division sign")
        << QString(QStringLiteral("a")) + QChar(0x00D7) + QStringLiteral("b")
        << "+Divide(+Literal a, +Literal b)";
    // Character 0x00DD stands between its operands like an ordinary operator, with the radicand on
    // the left: this is the cube root of x.
    QTest::newRow("radical: radicand then index")
        << QString(QStringLiteral("x")) + QChar(0x00DD) + QStringLiteral("3")
        << "+Root(+Literal x, +Value 3)";
    // Operands side by side stay in the placeholder as long as no operator follows. As soon as one
    // does, they become a product, as in "2x+1" further down.
    QTest::newRow("juxtaposition stays undefined")
        << "2x" << "+Undefined(+Value 2, +Literal x)";
    QTest::newRow("less or equal") << "x<=5" << "+LessThanOrEqual(+Literal x, +Undefined(+Value 5))";
    QTest::newRow("double equal is equal") << "x==5" << "+Equal(+Literal x, +Undefined(+Value 5))";
    // A "<=" that ends the text is one relation, not two signs.
    QTest::newRow("less or equal at the end") << "x<=" << "+LessThanOrEqual(+Literal x, +Undefined())";
    QTest::newRow("greater or equal at the end") << "x>=" << "+GreaterThanOrEqual(+Literal x, +Undefined())";
    QTest::newRow("closing without opening") << "x)+1" << "+Plus(+Literal x, +Value 1)";
    // The kind of bracket is set by its opening sign: /1 is a square bracket even though a round
    // one closes it here. A closing sign with nothing open is skipped, as in the row before.
    QTest::newRow("any closing closes the innermost")
        << "[a+b)*c"
        << "+Multiply(+Parenthesis/1(+Plus(+Literal a, +Literal b)), +Literal c)";
    QTest::newRow("negative bracket")
        << "x-(y)" << "+Plus(+Literal x, -Parenthesis(+Undefined(+Literal y)))";
    QTest::newRow("unknown characters skipped") << "x#+@1" << "+Plus(+Literal x, +Value 1)";
    // An operand right after another, outside a placeholder, multiplies it,
    // as '*' would: no power, radical or fraction gets a third operand.
    QTest::newRow("unknown character after an exponent")
        << "2^3#3" << "+Multiply(+Power(+Value 2, +Value 3), +Value 3)";
    QTest::newRow("letter after an exponent")
        << "x^2y" << "+Multiply(+Power(+Literal x, +Value 2), +Literal y)";
    QTest::newRow("bracket after an exponent")
        << "x^2(y)"
        << "+Multiply(+Power(+Literal x, +Value 2), +Parenthesis(+Undefined(+Literal y)))";
    QTest::newRow("quoted name after an exponent")
        << "x^2'ab'" << "+Multiply(+Power(+Literal x, +Value 2), +Literal ab)";
    QTest::newRow("unknown character after a denominator")
        << "x/2#y" << "+Multiply(+Dive(+Literal x, +Value 2), +Literal y)";
    QTest::newRow("unknown character after a divisor")
        << QString(QStringLiteral("a")) + QChar(0x00D7) + QStringLiteral("b#c")
        << "+Multiply(+Divide(+Literal a, +Literal b), +Literal c)";
    QTest::newRow("unknown character after an index")
        << QString(QStringLiteral("x")) + QChar(0x00DD) + QStringLiteral("3#2")
        << "+Multiply(+Root(+Literal x, +Value 3), +Value 2)";
    QTest::newRow("unknown character in a sum")
        << "x+2#3" << "+Plus(+Literal x, +Multiply(+Value 2, +Value 3))";
    // As in "1-2*x", the sign passes from the first factor to the new product.
    QTest::newRow("letter after a negative number")
        << "-2x" << "+Plus(-Multiply(+Value 2, +Literal x))";
    QTest::newRow("unknown character in a product")
        << "x*2#3" << "+Multiply(+Literal x, +Value 2, +Value 3)";
    // The right side is still a placeholder here, which may hold several operands, so no product
    // is made.
    QTest::newRow("unknown character on a relation side")
        << "y=2#x" << "+Equal(+Literal y, +Undefined(+Value 2, +Literal x))";
    // The power takes just the operand next to it: 2x^2 is 2*(x^2), which is 18 for x = 3. The
    // fraction in the next row takes the whole product, so 2x/3 is (2x)/3.
    QTest::newRow("power after operands side by side")
        << "2x^2" << "+Multiply(+Value 2, +Power(+Literal x, +Value 2))";
    QTest::newRow("fraction after operands side by side")
        << "2x/3" << "+Dive(+Multiply(+Value 2, +Literal x), +Value 3)";
    QTest::newRow("sum after operands side by side")
        << "2x+1" << "+Plus(+Multiply(+Value 2, +Literal x), +Value 1)";
    QTest::newRow("relation after operands side by side")
        << "2x=4" << "+Equal(+Multiply(+Value 2, +Literal x), +Undefined(+Value 4))";
    QTest::newRow("middle dot after an exponent")
        << QString::fromUtf8("2^3\u00B73") << "+Multiply(+Power(+Value 2, +Value 3), +Value 3)";
    // Even an empty text leaves a root, the bare placeholder. It is Result that turns a tree
    // without operands into null.
    QTest::newRow("empty") << "" << "+Undefined()";
    QTest::newRow("curly bracket") << "{x}" << "+Undefined(+Parenthesis/2(+Undefined(+Literal x)))";
    QTest::newRow("numbers of one, two and three digits")
        << "7+42+100+0.5" << "+Plus(+Value 7, +Value 42, +Value 100, +Value 0.5)";
    // The digits after the underscore are joined to the letter as one name, and the underscore
    // itself is dropped.
    QTest::newRow("subscripts of two and three digits")
        << "x_12+y_123" << "+Plus(+Literal x12, +Literal y123)";
    // clang-format on
}

// The signs of operands and the bars of absolute values, read as a textbook
// prints them (raw trees, before tidying).
void TextParserTest::signsAndBars_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    QTest::newRow("times minus") << "x*-3" << "+Multiply(+Literal x, -Value 3)";
    QTest::newRow("over minus") << "4/-2" << "+Dive(+Value 4, -Value 2)";
    QTest::newRow("negative exponent")
        << "(x+1)^-2" << "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), -Value 2)";
    QTest::newRow("negative letter exponent") << "2^-x" << "+Power(+Value 2, -Literal x)";
    QTest::newRow("times minus one") << "y*-1" << "+Multiply(+Literal y, -Value 1)";
    QTest::newRow("power times minus")
        << "y^3*-2" << "+Multiply(+Power(+Literal y, +Value 3), -Value 2)";
    // The first minus goes to the whole product, while the one before y stays with its factor.
    // Moving it as well would be the work of tidying, which has not run yet.
    QTest::newRow("negative times negative")
        << "-x*-y" << "+Plus(-Multiply(+Literal x, -Literal y))";
    QTest::newRow("negative over negative")
        << "-10*y/-25" << "+Plus(-Dive(+Multiply(+Value 10, +Literal y), -Value 25))";
    QTest::newRow("minus after equal") << "x=-5" << "+Equal(+Literal x, +Plus(-Value 5))";
    QTest::newRow("minus after an opening bracket")
        << "(-x)" << "+Undefined(+Parenthesis(+Plus(-Literal x)))";
    QTest::newRow("minus of a power") << "x*-y^2"
                                      << "+Multiply(+Literal x, -Power(+Literal y, +Value 2))";
    QTest::newRow("plus minus is minus") << "x+-3" << "+Plus(+Literal x, -Value 3)";
    // A node has a single sign, so a second minus needs a node to carry it: the parser adds a
    // bracket that was not in the text. In general n minus signs give n - 1 added brackets, two
    // for "---7" below.
    QTest::newRow("subtracting a negative")
        << "2--3" << "+Plus(+Value 2, -Parenthesis(+Plus(-Value 3)))";
    QTest::newRow("dash then minus")
        << QString::fromUtf8("2\u2212-3") << "+Plus(+Value 2, -Parenthesis(+Plus(-Value 3)))";
    QTest::newRow("three minus signs")
        << "---7" << "+Plus(-Parenthesis(+Plus(-Parenthesis(+Plus(-Value 7)))))";
    // Three brackets result, of which one was typed: the outer pair of signs adds one, the typed
    // bracket carries the second of these signs, and the pair inside adds another.
    QTest::newRow("two minus signs before a bracket of two")
        << "--(--x)"
        << "+Plus(-Parenthesis(+Plus(-Parenthesis(+Plus(-Parenthesis(+Plus(-Literal x)))))))";
    QTest::newRow("times two minus signs")
        << "x*--3" << "+Multiply(+Literal x, -Parenthesis(+Plus(-Value 3)))";
    // Minus signs bind looser than a power: --x^2 is -(-(x^2)).
    QTest::newRow("two minus signs before a power")
        << "--x^2" << "+Plus(-Parenthesis(+Plus(-Power(+Literal x, +Value 2))))";
    // The bracket of a sign ends with its operand.
    QTest::newRow("two minus signs then a sum")
        << "--x+1" << "+Plus(-Parenthesis(+Plus(-Literal x)), +Value 1)";
    // The first minus moves to the product as usual. The added bracket stays behind as a positive
    // factor holding -x, so the value is still x*y.
    QTest::newRow("two minus signs then a product")
        << "--x*y" << "+Plus(-Multiply(+Parenthesis(+Plus(-Literal x)), +Literal y))";
    QTest::newRow("two minus signs in a bracket")
        << "(--x)*2"
        << "+Multiply(+Parenthesis(+Plus(-Parenthesis(+Plus(-Literal x)))), +Value 2)";
    QTest::newRow("two minus signs on a relation side")
        << "x=--3" << "+Equal(+Literal x, +Plus(-Parenthesis(+Plus(-Value 3))))";
    QTest::newRow("two minus signs in a bar")
        << "|--x|" << "+Undefined(+Abs(+Plus(-Parenthesis(+Plus(-Literal x)))))";
    // Normalize leaves "x-", and the remaining minus finds no operand. The Plus it opened stays in
    // the raw tree with x alone.
    QTest::newRow("minus signs before nothing") << "x--" << "+Plus(+Literal x)";
    // The '*' between 2 and the bar comes from Normalize, so the parser meets an ordinary product.
    // The same holds for the bars side by side in the next row.
    QTest::newRow("number before a bar")
        << "-2|x-1|" << "+Plus(-Multiply(+Value 2, +Abs(+Plus(+Literal x, -Value 1))))";
    QTest::newRow("bars side by side")
        << "|x||y|" << "+Multiply(+Abs(+Undefined(+Literal x)), +Abs(+Undefined(+Literal y)))";
    QTest::newRow("difference of bars")
        << "|x|-|y|" << "+Plus(+Abs(+Undefined(+Literal x)), -Abs(+Undefined(+Literal y)))";
    QTest::newRow("sum of bars")
        << "-2|x-1|+|3|"
        << "+Plus(-Multiply(+Value 2, +Abs(+Plus(+Literal x, -Value 1))), "
           "+Abs(+Undefined(+Value 3)))";
    QTest::newRow("bar inside a bar")
        << "||x|-1|" << "+Undefined(+Abs(+Plus(+Abs(+Undefined(+Literal x)), -Value 1)))";
    QTest::newRow("bar after a bracket")
        << "(x)|y|"
        << "+Multiply(+Parenthesis(+Undefined(+Literal x)), +Abs(+Undefined(+Literal y)))";
    QTest::newRow("bars in brackets")
        << "(|x|)|y|"
        << "+Multiply(+Parenthesis(+Undefined(+Abs(+Undefined(+Literal x)))), "
           "+Abs(+Undefined(+Literal y)))";
    // clang-format on
}

void TextParserTest::signsAndBars()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    auto line = ScratchLine();
    TextParser parser(text, line.get());
    // Parse needs the product signs put in by Normalize to read these rows as written, so a
    // refusal fails the row at once.
    QVERIFY(parser.Normalize());
    parser.Parse();
    QCOMPARE(TreeText::Write(parser.root), tree);
    QCOMPARE(TreeText::LinkErrors(parser.root), QString());
}

// What a user types on a page is what the parser reads from the same keys.
void TextParserTest::typedKeysBuildTheParsedTree_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tree"); // as the editor builds it, before tidying

    QTest::newRow("x*-3") << "x*-3" << "+Multiply(+Literal x, -Value 3)";
    QTest::newRow("y^3*-2") << "y^3*-2" << "+Multiply(+Power(+Literal y, +Value 3), -Value 2)";
    QTest::newRow("2--3") << "2--3" << "+Plus(+Value 2, -Parenthesis(+Plus(-Value 3)))";
    QTest::newRow("x+-3") << "x+-3" << "+Plus(+Literal x, -Value 3)";
    // clang-format on
}

// Compares two routes to the same tree, the editor's key handling and the parser. First both have
// to give the raw tree of the table, then both are tidied and compared node by node. A change to
// the sign rules on one side alone shows up here.
void TextParserTest::typedKeysBuildTheParsedTree()
{
    QFETCH(QString, keys);
    QFETCH(QString, tree);
    EditorPage page;
    KeyScript::Type(page.line, keys);
    QCOMPARE(page.Tree(), tree);
    QVERIFY(page.Messages().isEmpty());

    // The parser gets the page's own line, so both trees have the same owner, but its tree is not
    // put on the page.
    TextParser parser(keys, page.line);
    QVERIFY(parser.Normalize());
    parser.Parse();
    QCOMPARE(TreeText::Write(parser.root), tree);
    // Tidied alike, as every step starts: the same tree.
    Node_Object *parsed = parser.Result();
    // Tidying can replace the root, so the returned node has to be stored in the line again.
    // Otherwise the page would go on using a node that is no longer the root.
    Node_Object *typed = page.line->TidyParentheses(page.line->root, false);
    page.line->root = typed;
    QVERIFY2(EqualTrees(typed, parsed),
             qPrintable(TreeText::Write(typed) + " / " + TreeText::Write(parsed)));
    // The parsed tree was handed over by Result and belongs to this test. The typed one stays with
    // the page's line and is not deleted here.
    Node_Object::DeleteSubtree(parsed);
}

void TextParserTest::rawTree()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    auto line = ScratchLine();
    TextParser parser(text, line.get());
    // Normalize is left out on purpose, so the table shows what the parser makes of the text as it
    // stands. The tree is read in place and stays with the parser, which deletes it.
    parser.Parse();
    QCOMPARE(TreeText::Write(parser.root), tree);
    QCOMPARE(TreeText::LinkErrors(parser.root), QString());
}

void TextParserTest::paste_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    QTest::newRow("2x+3")
        << "2x+3" << "+Plus(+Multiply(+Value 2, +Literal x), +Value 3)";
    // The plus without a second operand is dropped by the parser, and tidying then removes the
    // Plus that holds x alone.
    QTest::newRow("trailing plus") << "x+" << "+Literal x";
    QTest::newRow("lone plus") << "+" << "refused";
    QTest::newRow("spaces only") << "   " << "refused";
    QTest::newRow("unpartnered opening") << "(x+1" << "+Plus(+Literal x, +Value 1)";
    QTest::newRow("unpartnered closing") << "x+1)" << "+Plus(+Literal x, +Value 1)";
    QTest::newRow("nested without partner") << "((x)" << "refused";
    QTest::newRow("square bracket")
        << "[x+1]*2"
        << "+Multiply(+Parenthesis/1(+Plus(+Literal x, +Value 1)), +Value 2)";
    QTest::newRow("curly bracket")
        << "{x+1}*2" << "+Multiply(+Parenthesis/2(+Plus(+Literal x, +Value 1)), +Value 2)";
    QTest::newRow("absolute value")
        << "|x-1|" << "+Abs(+Plus(+Literal x, -Value 1))";
    QTest::newRow("sum with absolute value")
        << "x+|y|" << "+Plus(+Literal x, +Abs(+Literal y))";
    // The number keeps the form it was typed in: no zero is put before the point.
    QTest::newRow("point number on the right") << "x=.5" << "+Equal(+Literal x, +Value .5)";
    QTest::newRow("point number in a sum") << "x+.5" << "+Plus(+Literal x, +Value .5)";
    QTest::newRow("colon") << "a:b" << "+Plus(+Literal a, +Literal b)";
    // x*(-3): the minus goes to the product as tidying moves it.
    QTest::newRow("times minus") << "x*-3" << "-Multiply(+Literal x, +Value 3)";
    QTest::newRow("over minus") << "4/-2" << "-Dive(+Value 4, +Value 2)";
    // The sign of an exponent stays where it is. Moving it out, as is done for a product or a
    // fraction, would change the value: 2^-1 is 0.5, but -(2^1) is -2.
    QTest::newRow("negative exponent")
        << "(x+1)^-2" << "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), -Value 2)";
    // Tidying removes the one-operand Plus inside the added bracket but keeps the bracket, since
    // two signs still need two nodes.
    QTest::newRow("subtracting a negative")
        << "2 - -3" << "+Plus(+Value 2, -Parenthesis(-Value 3))";
    QTest::newRow("three minus signs") << "---7" << "-Parenthesis(-Parenthesis(-Value 7))";
    QTest::newRow("number before a bar")
        << "-2|x-1|" << "-Multiply(+Value 2, +Abs(+Plus(+Literal x, -Value 1)))";
    QTest::newRow("bars side by side")
        << "|x||y|" << "+Multiply(+Abs(+Literal x), +Abs(+Literal y))";
    QTest::newRow("relation repaired") << "x=<5" << "+Equal(+Literal x, +Value 5)";
    QTest::newRow("middle dot after a power")
        << QString::fromUtf8("2^3\u00B73") << "+Multiply(+Power(+Value 2, +Value 3), +Value 3)";
    QTest::newRow("dot operator after a power")
        << QString::fromUtf8("2^3\u22C53") << "+Multiply(+Power(+Value 2, +Value 3), +Value 3)";
    QTest::newRow("middle dot after a power of a letter")
        << QString::fromUtf8("x^2\u00B7y") << "+Multiply(+Power(+Literal x, +Value 2), +Literal y)";
    QTest::newRow("middle dot before a power")
        << QString::fromUtf8("3\u00B7x^2") << "+Multiply(+Value 3, +Power(+Literal x, +Value 2))";
    QTest::newRow("middle dot before minus")
        << QString::fromUtf8("3\u00B7-x") << "-Multiply(+Value 3, +Literal x)";
    // Normalize leaves the unknown character between the operands, so no '*' is put in. It is the
    // parser that skips it and makes the product, with the same tree as for the middle dot above.
    QTest::newRow("unknown character in a power")
        << "2^3#3" << "+Multiply(+Power(+Value 2, +Value 3), +Value 3)";
    QTest::newRow("unknown character in a fraction")
        << "x/2#y" << "+Multiply(+Dive(+Literal x, +Value 2), +Literal y)";
    QTest::newRow("unknown character before a power")
        << "2#x^2" << "+Multiply(+Value 2, +Power(+Literal x, +Value 2))";
    QTest::newRow("quoted name after a number in a power")
        << "x^2'ab'" << "+Multiply(+Power(+Literal x, +Value 2), +Literal ab)";
    QTest::newRow("line breaks make a system")
        << "x+y=3\nx-y=1"
        << "+Forest(+Equal(+Plus(+Literal x, +Literal y), +Value 3), "
           "+Equal(+Plus(+Literal x, -Literal y), +Value 1))";
    // clang-format on
}

void TextParserTest::paste()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    auto line = ScratchLine();
    QCOMPARE(Pasted(text, line.get()), tree);
}

void TextParserTest::formula_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    // The quoted name img becomes the letter Im, the same node that character 0x00D0 gives in
    // imaginaryUnitFollowsItsSwitch(). Other quoted names keep their text.
    QTest::newRow("negative imaginary unit") << "-'img'" << "-Literal Im";
    QTest::newRow("equation with imaginary unit")
        << "x='img'" << "+Equal(+Literal x, +Literal Im)";
    QTest::newRow("quoted ellipsis") << "'...'" << "+Literal ...";
    // A quote without a partner and a pair with nothing inside are both skipped. In the second
    // case the plus loses its operand and goes as well.
    QTest::newRow("quote without partner") << "x'" << "+Literal x";
    QTest::newRow("empty quotes name nothing") << "x+''" << "+Literal x";
    QTest::newRow("subscript digits") << "A_12" << "+Literal A12";
    QTest::newRow("subscript letters") << "x_ab+1" << "+Plus(+Literal xab, +Value 1)";
    // The brackets merely mark the extent of the subscript and leave no node. Without the closing
    // one the text after the underscore is no subscript, and the 1 in the next row becomes an
    // operand of its own.
    QTest::newRow("subscript in brackets") << "x_(ab)" << "+Literal xab";
    QTest::newRow("subscript bracket without partner") << "x_(1" << "+Undefined(+Literal x, +Value 1)";
    QTest::newRow("underscore at the end") << "x_" << "+Literal x";
    // A number takes no subscript, so the underscore is skipped and two separate values remain.
    QTest::newRow("underscore after a number") << "2_3" << "+Undefined(+Value 2, +Value 3)";
    // The scan takes digits and points as one run and does not check that they form a valid
    // number.
    QTest::newRow("several points") << "1.2.3" << "+Value 1.2.3";
    QTest::newRow("name after an exponent")
        << "x^2y" << "+Multiply(+Power(+Literal x, +Value 2), +Literal y)";
    QTest::newRow("less or equal") << "x<=5" << "+LessThanOrEqual(+Literal x, +Value 5)";
    QTest::newRow("greater or equal") << "x>=5" << "+GreaterThanOrEqual(+Literal x, +Value 5)";
    QTest::newRow("chained inequality")
        << "1<x<5" << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))";
    // No operand at all means no tree: Result returns null, which TreeText writes as "null".
    QTest::newRow("single separator") << ";" << "null";
    QTest::newRow("only an opening bracket") << "(" << "null";
    // The parser takes line breaks as separators itself, since Normalize has not replaced them
    // here. The carriage return and line feed together still make one break, hence three rows and
    // no empty one.
    QTest::newRow("three lines")
        << "x=1\ny=2\r\nz=3"
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2), "
           "+Equal(+Literal z, +Value 3))";
    // Covers spaces, a plus before a minus, a sign in front of a power and a product of two
    // brackets in one text, all without help from Normalize.
    QTest::newRow("squared difference")
        << "A^2 + -B^2 = (A + -B)*(A + B)"
        << "+Equal(+Plus(+Power(+Literal A, +Value 2), -Power(+Literal B, +Value 2)), "
           "+Multiply(+Parenthesis(+Plus(+Literal A, -Literal B)), "
           "+Parenthesis(+Plus(+Literal A, +Literal B))))";
    // clang-format on
}

void TextParserTest::formula()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    auto line = ScratchLine();
    QCOMPARE(Formula(text, line.get()), tree);
}

void TextParserTest::imaginaryUnitFollowsItsSwitch()
{
    auto line = ScratchLine();
    const QString text = QStringLiteral("x+") + QChar(0x00D0);
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
    QCOMPARE(Formula(text, line.get()), QStringLiteral("+Plus(+Literal x, +Literal Im)"));
    // The second parse has to see the changed value, so the switch must be looked up again and not
    // remembered from the first. With the unit off its character is skipped, and the plus left
    // without an operand goes with it.
    PackageValues()[QStringLiteral("type/Literal/Im")] = false;
    QCOMPARE(Formula(text, line.get()), QStringLiteral("+Literal x"));
}

void TextParserTest::resultHandsTheTreeOver()
{
    auto line = ScratchLine();
    Node_Object *tree = nullptr;
    {
        // The inner block ends the parser's life before the tree is used. If the parser still
        // deleted the tree after Result, the checks below would read freed nodes. Inside the
        // block, root still points to the tree that was handed over.
        TextParser parser(QStringLiteral("x+1"), line.get());
        parser.Parse();
        tree = parser.Result();
        QCOMPARE(parser.root, tree);
    }
    // The parser is gone; the tree is still whole and belongs to the line.
    QCOMPARE(TreeText::Write(tree), QStringLiteral("+Plus(+Literal x, +Value 1)"));
    // A child is checked as well as the root, because the owner is stored in the nodes one by one.
    QCOMPARE(tree->owner, line.get());
    QCOMPARE(tree->firstChild->owner, line.get());
    Node_Object::DeleteSubtree(tree);
}

void TextParserTest::parserWithoutResultDeletesItsTree()
{
    // The sanitizer build reports a leak when the parser keeps the tree.
    auto line = ScratchLine();
    // Brackets, a product, a relation, a fraction and a second line give a tree of several node
    // types and levels. Result is not called, so the parser's destructor has to free all of it,
    // and it runs while the line still exists.
    TextParser parser(QStringLiteral("(a+b)*c=d/e;f"), line.get());
    parser.Parse();
    QVERIFY(parser.root);
}

void TextParserTest::badInput_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");

    // No result is expected for these texts. A row passes when ParseSafely() finds the links
    // sound, the depth within bounds and no node with too many operands.
    QTest::newRow("only closing brackets") << ")))]]}}";
    QTest::newRow("only opening brackets") << "(((([[{{";
    QTest::newRow("stray operators") << "+*/^-:";
    QTest::newRow("operators before operands") << "*2/^3";
    QTest::newRow("relations everywhere") << "=<>=<=>==";
    QTest::newRow("relation inside brackets") << "(x=1)+|y<2|";
    QTest::newRow("separators everywhere") << ";;,;x;;";
    // Bars and brackets overlap here instead of nesting, so a closing sign meets something else as
    // the innermost open one.
    QTest::newRow("bars interleaved") << "|(|)|[|]|";
    QTest::newRow("power of nothing") << "^^^^";
    QTest::newRow("radical of nothing") << QString(3, QChar(0x00DD));
    QTest::newRow("subscripts everywhere") << "_x__1_(_)";
    QTest::newRow("lone quote") << "'";
    QTest::newRow("relation then line") << "x<;y>=";
    QTest::newRow("brackets inside relation side") << "x=(|y|)(z";
    QTest::newRow("unknown characters between operands")
        << QString::fromUtf8("2^3#3/4@5\u00DD6~7\u00D78$9^x\u00B2y");
    // clang-format on
}

void TextParserTest::badInput()
{
    QFETCH(QString, text);
    auto line = ScratchLine();
    ParseSafely(text, line.get());
}

void TextParserTest::veryLongTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // The repeat counts divide this by the length of the pattern, so the texts are all about
    // 100000 characters long: "a*b+c^d/" has 8 characters and is repeated 12500 times.
    const int n = 100000;

    QTest::newRow("long sum") << QStringLiteral("x+").repeated(n / 2);
    // Without a depth bound this would give 50000 nested brackets, and code that walks the tree by
    // calling itself, as Depth() does, could run out of stack.
    QTest::newRow("deep brackets")
        << QString(n / 2, QLatin1Char('(')) + QString(n / 2, QLatin1Char(')'));
    QTest::newRow("unclosed brackets") << QString(n, QLatin1Char('('));
    QTest::newRow("power tower") << QStringLiteral("2^").repeated(n / 2);
    QTest::newRow("fraction chain") << QStringLiteral("a/").repeated(n / 2);
    QTest::newRow("mixed precedence") << QStringLiteral("a*b+c^d/").repeated(n / 8);
    QTest::newRow("long number") << QString(n, QLatin1Char('9'));
    QTest::newRow("long subscript") << QStringLiteral("x_") + QString(n, QLatin1Char('a'));
    QTest::newRow("many lines") << QStringLiteral("x=1;").repeated(n / 4);
    QTest::newRow("nested bars") << QStringLiteral("|x").repeated(n / 2);
    // clang-format on
}

void TextParserTest::veryLongTexts()
{
    QFETCH(QString, text);
    auto line = ScratchLine();
    ParseSafely(text, line.get());
}

// The scan stops at the same step whatever path made the tree deep.
void TextParserTest::stopsAtTheDepthBound_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("normalize");
    QTest::addColumn<int>("depth");

    // The repeat counts are chosen to go well past the bound. A bracket with its placeholder adds
    // two levels, so 150 of them would give over 300, and so would 300 powers of one level each.
    QTest::newRow("brackets") << QString(150, QLatin1Char('(')) + QStringLiteral("x") << false << 203;
    QTest::newRow("power tower") << QStringLiteral("x^").repeated(300) << false << 202;
    QTest::newRow("power tower repaired") << QStringLiteral("x^").repeated(300) << true << 202;
    QTest::newRow("minus signs before brackets")
        << QStringLiteral("--(").repeated(100) + QStringLiteral("x") << false << 203;
    QTest::newRow("minus signs before brackets repaired")
        << QStringLiteral("--(").repeated(100) + QStringLiteral("x") << true << 203;
    // One repeat adds three levels, a product, a bracket and a sum, so 100 repeats would reach
    // about 300. The depth has to be counted across different kinds of node for the scan to stop
    // in time.
    QTest::newRow("sums in products") << QStringLiteral("a*(b+").repeated(100) << false << 202;
    QTest::newRow("bars") << QStringLiteral("|x-").repeated(150) << false << 202;
    // clang-format on
}

void TextParserTest::stopsAtTheDepthBound()
{
    QFETCH(QString, text);
    QFETCH(bool, normalize);
    QFETCH(int, depth);
    auto line = ScratchLine();
    TextParser parser(text, line.get());
    if (normalize)
        QVERIFY(parser.Normalize());
    parser.Parse();
    // The exact depth is compared, not just a limit as in ParseSafely(), so a change in where the
    // scan stops shows up here even if the trees stay harmless.
    QCOMPARE(Depth(parser.root), depth);
}

void TextParserTest::randomBytes()
{
    // A fixed seed keeps the run repeatable.
    QRandomGenerator random(20261214);
    // Holds the characters that mean something to the parser and few plain ones, so that short
    // texts are full of operators, brackets, bars, quotes and separators in odd orders.
    const QString alphabet = QStringLiteral("xy12.+-*/^:=<>()[]{}|,;'_ \n") + QChar(0x00D7) +
                             QChar(0x00DD) + QChar(0x00D0) + QChar(0x2212);
    auto line = ScratchLine();
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // The upper limit is excluded, so the length runs from 0 to 39 and the empty text occurs
        // too.
        const int length = random.bounded(40);
        for (int k = 0; k < length; ++k) {
            // About one character in eight comes from the whole range 1 to 0xD7FE, which leaves
            // out the null character and the surrogates that start at 0xD800. Adding or reordering
            // calls to the generator changes all the texts that follow, even with the same seed.
            if (random.bounded(8) == 0)
                text += QChar(static_cast<ushort>(random.bounded(1, 0xD7FF)));
            else
                text += alphabet[random.bounded(alphabet.size())];
        }
        // A failed check inside ParseSafely() returns from that function alone, so the loop has to
        // ask whether the test has failed. It prints the text first and then stops, which makes
        // the failing text the last one shown.
        ParseSafely(text, line.get());
        if (QTest::currentTestFailed())
            qWarning() << "failing text:" << text;
        QVERIFY(!QTest::currentTestFailed());
    }
}

QTEST_MAIN(TextParserTest)
#include "tst_textparser.moc"
