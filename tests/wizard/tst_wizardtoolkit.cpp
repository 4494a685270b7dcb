// What every wizard reads its input texts with and draws its form with: numbers and nodes from
// any text, the negative in brackets, the term of highest degree, wrapped titles and indexed names.
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/PictureText.h"
#include "support/RecordingWizard.h"
#include "support/TreeText.h"
#include "wizard/WizardObject.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A white image large enough for every form text the tests draw.
QImage Blank()
{
    // The size and format are fixed, so that two pictures can be compared pixel by pixel with ==.
    QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Has to give the same family, size and weight as the code under test, since a small difference in
// the font already changes the pixels.
QFont Arial(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// Draws each text at its baseline point in its font, as the expected picture.
struct Text
{
    QString text;
    // The left end of the baseline, as QPainter::drawText takes it for a point, and not the upper
    // corner of the text.
    QPoint at;
    QFont font;
};

QImage Expected(const QList<Text> &texts)
{
    QImage image = Blank();
    {
        // The braces end the painter before the image is handed back, so the drawing is complete
        // by then.
        QPainter painter(&image);
        for (const Text &each : texts) {
            painter.setFont(each.font);
            painter.drawText(each.at, each.text);
        }
    }
    return image;
}

// Whether drawn shows exactly the expected texts; a text one pixel off
// would not, and ink there must be (two blank images prove nothing).
bool DrawsExactly(const QImage &drawn, const QList<Text> &texts)
{
    const QImage expected = Expected(texts);
    // With no texts there is nothing to shift, and last() may not be called on an empty list; the
    // picture must simply be blank.
    if (texts.isEmpty())
        return drawn == expected;
    // Moves the last text by one pixel and requires that the picture then differs. This proves
    // that the comparison would notice so small an error.
    QList<Text> shifted = texts;
    shifted.last().at += QPoint(1, 0);
    return drawn == expected && drawn != Expected(shifted) && expected != Blank();
}

// The width of text in font on the image's painter.
int WidthOn(const QString &text, const QFont &font)
{
    // Measured through a painter on an image and not from the font alone, because the metrics
    // depend on the resolution of the device drawn on.
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(font);
    return painter.fontMetrics().horizontalAdvance(text);
}

// The wizards' forms lie on a page; drawing asks only the topic.
std::unique_ptr<RecordingWizard> WizardOfTopic(int topic)
{
    // Both pointers are null, so this wizard serves for drawing and not for solving steps.
    return std::make_unique<RecordingWizard>(WizardType(topic), nullptr, nullptr);
}

} // namespace

// The first group of slots checks reading text into numbers and nodes, the second checks drawing
// against pictures built by the helpers above.
class TestWizardToolkit : public QObject
{
    Q_OBJECT

private slots:
    void textToNumber_data();
    void textToNumber();
    void textToNode_data();
    void textToNode();
    void negativeGoesIntoBrackets_data();
    void negativeGoesIntoBrackets();
    void negativeInsideALineIsReplacedInPlace();
    void highestPower_data();
    void highestPower();

    void titleStandsAtItsPlace();
    void wrappedText_data();
    void wrappedText();
    void indexedName_data();
    void indexedName();
    void subscriptFollowsItsText();
};

// A minus zero compares equal to 0, so the value alone cannot show it; the third column says when
// the sign is expected.
void TestWizardToolkit::textToNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("negativeZero");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("empty") << "" << 0.0 << false;
    // No digits follow, yet the sign is kept: the result is minus zero.
    QTest::newRow("lone minus") << "-" << 0.0 << true;
    QTest::newRow("trailing point") << "3." << 3.0 << false;
    QTest::newRow("decimal") << "12.25" << 12.25 << false;
    QTest::newRow("negative fraction") << "-2/3" << -2.0 / 3.0 << false;
    // An odd number of minus signs anywhere makes the value negative.
    QTest::newRow("minus in the denominator") << "2/-3" << -2.0 / 3.0 << false;
    QTest::newRow("minus on both sides") << "-2/-3" << 2.0 / 3.0 << false;
    QTest::newRow("two minus signs") << "--5" << 5.0 << false;
    QTest::newRow("zero denominator") << "1/0" << infinity << false;
    QTest::newRow("negative zero denominator") << "-1/0" << -infinity << false;
    // A missing numerator is neither 0 nor 1: the text is read as the plain number 4.
    QTest::newRow("denominator alone") << "/4" << 4.0 << false;
    QTest::newRow("negative denominator alone") << "-/4" << -4.0 << false;
    QTest::newRow("numerator alone") << "5/" << 5.0 << false;
    QTest::newRow("lone slash") << "/" << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    // An unreadable numerator counts as 0, unlike an empty one, so the value is 0 / 2 = 0.
    QTest::newRow("letters over a number") << "x/2" << 0.0 << false;
    // The text is not worked out from left to right, which would give 0.125. The value expected is
    // the same as for 1/0.
    QTest::newRow("second slash") << "1/2/4" << infinity << false;
    // clang-format on
}

void TestWizardToolkit::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, negativeZero);
    const double read = WizardObject::StringToDouble(text);
    QCOMPARE(read, value);
    // QCOMPARE takes 0 and minus zero as equal, so the sign bit is compared on its own. It must be
    // set for a negative value or where the row asks for minus zero.
    QCOMPARE(std::signbit(read), std::signbit(value) || negativeZero);
}

// The tree column gives each node as its sign, its type, then its text or its children in
// brackets. The value is checked beside it, so that a well-shaped tree with a wrong meaning is
// caught.
void TestWizardToolkit::textToNode_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<double>("value");
    // The node is there but has no digits, which differs from the digit 0 that unreadable text
    // gets in the last row.
    QTest::newRow("empty") << "" << "+Value" << 0.0;
    QTest::newRow("lone minus") << "-" << "-Value" << 0.0;
    QTest::newRow("integer") << "7" << "+Value 7" << 7.0;
    QTest::newRow("negative decimal") << "-0.5" << "-Value 0.5" << -0.5;
    QTest::newRow("trailing point kept as typed") << "3." << "+Value 3." << 3.0;
    QTest::newRow("negative fraction") << "-2/3" << "-Dive(+Value 2, +Value 3)" << -2.0 / 3.0;
    // The sign of the whole fraction, never of its denominator.
    QTest::newRow("minus in the denominator") << "2/-3" << "-Dive(+Value 2, +Value 3)"
                                              << -2.0 / 3.0;
    QTest::newRow("minus on both sides") << "-2/-3" << "+Dive(+Value 2, +Value 3)" << 2.0 / 3.0;
    QTest::newRow("zero denominator") << "1/0" << "+Dive(+Value 1, +Value 0)"
                                      << std::numeric_limits<double>::infinity();
    // With one side missing no fraction is built: the sign goes straight onto the number.
    QTest::newRow("denominator alone") << "-/4" << "-Value 4" << -4.0;
    QTest::newRow("numerator alone") << "5/" << "+Value 5" << 5.0;
    QTest::newRow("lone slash") << "/" << "+Value" << 0.0;
    // No letters reach a line: an unreadable text is the number 0.
    QTest::newRow("letters") << "abc" << "+Value 0" << 0.0;
    // clang-format on
}

void TestWizardToolkit::textToNode()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QFETCH(double, value);
    // The new node needs a line to belong to. What this line itself holds plays no part in the
    // test.
    auto line = TreeText::Line(QStringLiteral("+Value 1"));
    // The node is made for the line but is not hung into its tree, so deleting the line would not
    // free it. The pointer therefore deletes the whole subtree by itself.
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> node(
        WizardObject::StringToNode(text, line.get()), Node_Object::DeleteSubtree);
    QVERIFY(node);
    QCOMPARE(TreeText::Write(node.get()).trimmed(), tree);
    // Evaluated with the sign of the node included, so -2/3 must come out negative although both
    // of its children are positive.
    QCOMPARE(node->EvaluateSigned(QString(), 0.0), value);
    QVERIFY(TreeText::OwnedBy(node.get(), line.get()));
    QCOMPARE(TreeText::LinkErrors(node.get()), QString());
}

// The minus stays on the inner node and the bracket around it is positive; moving the sign out or
// doubling it would change the value.
void TestWizardToolkit::negativeGoesIntoBrackets_data()
{
    // clang-format off
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("result");
    QTest::newRow("negative number") << "-Value 3" << "+Parenthesis(-Value 3)";
    QTest::newRow("negative fraction") << "-Dive(+Value 2, +Value 3)"
                                       << "+Parenthesis(-Dive(+Value 2, +Value 3))";
    QTest::newRow("positive number") << "+Value 3" << "+Value 3";
    // clang-format on
}

void TestWizardToolkit::negativeGoesIntoBrackets()
{
    QFETCH(QString, node);
    QFETCH(QString, result);
    // Standing alone as its line's expression, as a wizard's first value does.
    auto line = TreeText::Line(node);
    Node_Object *given = line->root;
    // The node is the root of its line and has no parent, so the line's root pointer itself must
    // be changed to the new bracket.
    Node_Object *made = WizardObject::ParenthesizeNegative(given);
    QCOMPARE(TreeText::Write(made), result);
    QCOMPARE(line->root, made);
    // A positive node comes back as the same object, a negative one inside a new bracket. The
    // leading sign of the row's text tells which is expected.
    QCOMPARE(made == given, node.startsWith(QLatin1Char('+')));
    QVERIFY(TreeText::OwnedBy(line->root, line.get()));
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void TestWizardToolkit::negativeInsideALineIsReplacedInPlace()
{
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 1, -Value 3, +Literal x)"));
    // The middle child is taken on purpose, as it has a neighbour on both sides whose links must
    // still be right afterwards.
    Node_Object *three = line->root->ChildAt(1);
    Node_Object *bracket = WizardObject::ParenthesizeNegative(three);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Plus(+Value 1, +Parenthesis(-Value 3), +Literal x)"));
    QCOMPARE(line->root->ChildAt(1), bracket);
    QCOMPARE(bracket->parent, line->root);
    // The bracket takes the place of the number, so the count stays at three; an inserted bracket
    // would make it four.
    QCOMPARE(line->root->childCount, 3);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QVERIFY(TreeText::OwnedBy(line->root, line.get()));
}

// The degree of a term is the sum of the exponents of its variables, and the term found is the
// whole product with its coefficient.
void TestWizardToolkit::highestPower_data()
{
    // clang-format off
    QTest::addColumn<QString>("polynomial");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QString>("term"); // "null" for none
    QTest::newRow("quadratic") << "3*x^2+5*x-1" << 2
                               << "+Multiply(+Value 3, +Power(+Literal x, +Value 2))";
    // x^2*y has degree 2 + 1 = 3 and so beats x with 1, although its highest single exponent is 2.
    QTest::newRow("total degree of a product") << "x^2*y+x" << 3
                                               << "+Multiply(+Power(+Literal x, +Value 2), +Literal y)";
    QTest::newRow("number") << "7" << 0 << "null";
    QTest::newRow("lone variable") << "x" << 1 << "+Literal x";
    QTest::newRow("power alone") << "x^3+x" << 3 << "+Power(+Literal x, +Value 3)";
    // 2*x*y has 1 + 1 = 2, the same as x^2; a later term must be greater to replace the first.
    QTest::newRow("ties keep the first") << "2*x*y+x^2" << 2 << "+Multiply(+Value 2, +Literal x, +Literal y)";
    // 2.5 is cut to 2 and so ties with x^2. The first term is kept because of its place, not
    // because of its larger exponent.
    QTest::newRow("fractional exponent truncated") << "x^2.5+x^2" << 2
                                                   << "+Power(+Literal x, +Value 2.5)";
    // clang-format on
}

void TestWizardToolkit::highestPower()
{
    QFETCH(QString, polynomial);
    QFETCH(int, degree);
    QFETCH(QString, term);
    auto line = PictureText::Parsed(polynomial);
    QVERIFY(line && line->root);
    // The results come back through these two pointers. They start as no term and degree 0, which
    // is also what a plain number must leave in them.
    Node_Object *found = nullptr;
    int foundDegree = 0;
    WizardObject::FindHighestPower(line->root, &found, &foundDegree);
    QCOMPARE(foundDegree, degree);
    QCOMPARE(TreeText::Write(found), term);
}

// Neither the text nor the font moves the title: a long bold one and an empty one in another size
// both get the same point.
void TestWizardToolkit::titleStandsAtItsPlace()
{
    const QFontMetrics metrics(Arial(16, true));
    QCOMPARE(WizardObject::TitlePosition(QStringLiteral("Distance between two points"), metrics),
             QPoint(100, 50));
    QCOMPARE(WizardObject::TitlePosition(QString(), QFontMetrics(Arial(40, false))),
             QPoint(100, 50));
}

// The function wraps by an estimate of 16 pixels per letter and not by the real width of the font,
// so the rows hold whatever the letters measure.
void TestWizardToolkit::wrappedText_data()
{
    // clang-format off
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // drawn at baselines 50, 100, ...
    // The baseline for whatever is drawn next: 50 plus 50 for each line, so two lines give 150.
    QTest::addColumn<int>("next");
    // Each four-letter word is estimated at 16 * 4 = 64 pixels.
    QTest::newRow("one line") << 200 << "abcd efgh ijkl" << QStringList{"abcd efgh ijkl"} << 100;
    QTest::newRow("third word wraps") << 150 << "abcd efgh ijkl"
                                      << QStringList{"abcd efgh", "ijkl"} << 150;
    QTest::newRow("extra blanks dropped") << 150 << "  abcd   efgh  ijkl "
                                          << QStringList{"abcd efgh", "ijkl"} << 150;
    // Two words make 2 * 64 = 128, and the sum must be less than the width, not equal to it.
    QTest::newRow("exact fit wraps") << 128 << "abcd efgh" << QStringList{"abcd", "efgh"} << 150;
    // A word too wide for any line is drawn whole. No empty line comes before it, although its 128
    // pixels exceed the width from the start.
    QTest::newRow("word wider than the width") << 50 << "abcdefgh ij"
                                               << QStringList{"abcdefgh", "ij"} << 150;
    QTest::newRow("nothing") << 200 << "   " << QStringList{} << 50;
    // clang-format on
}

void TestWizardToolkit::wrappedText()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(int, next);
    QImage drawn = Blank();
    int returned = 0;
    {
        QPainter painter(&drawn);
        returned = WizardObject::DrawWrappedText(&painter, width, text);
    }
    // The returned position is checked apart from the picture, since a wrong one would not show in
    // the drawing.
    QCOMPARE(returned, next);
    QList<Text> expected;
    for (int i = 0; i < lines.size(); ++i)
        expected << Text{lines.at(i), QPoint(100, 50 + 50 * i), Arial(16, true)};
    QVERIFY(DrawsExactly(drawn, expected));
}

// The topic and the length of the name choose the font; the index chooses whether a subscript is
// drawn.
void TestWizardToolkit::indexedName_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("subscript"); // empty for none
    QTest::addColumn<bool>("large");        // Arial 22 bold, else Arial 14
    QTest::newRow("index") << 1 << "x" << 2 << "2" << false;
    // An index of 0 means no subscript, so a name that needs a written 0 has to ask for it with
    // -1.
    QTest::newRow("index -1 draws 0") << 1 << "x" << -1 << "0" << false;
    QTest::newRow("index 0 draws nothing") << 1 << "x" << 0 << "" << false;
    QTest::newRow("other negatives draw nothing") << 1 << "y" << -2 << "" << false;
    QTest::newRow("two digits") << 28 << "r" << 12 << "12" << false;
    QTest::newRow("ratio names are large") << 49 << "ab" << 1 << "1" << true;
    QTest::newRow("one-letter proportion name") << 50 << "a" << 3 << "3" << true;
    // In topic 50 just the one-letter name is large, whereas topic 49 uses the large font for two
    // letters as well.
    QTest::newRow("longer proportion name") << 50 << "ab" << 3 << "3" << false;
    // clang-format on
}

void TestWizardToolkit::indexedName()
{
    QFETCH(int, topic);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, subscript);
    QFETCH(bool, large);
    const QFont nameFont = large ? Arial(22, true) : Arial(14, false);
    QImage drawn = Blank();
    {
        QPainter painter(&drawn);
        WizardOfTopic(topic)->DrawIndexedName(name, index, &painter, QPoint(100, 200));
    }
    // The name alone is expected at first. An index that draws nothing adds no entry, so a stray
    // subscript would spoil the comparison.
    QList<Text> expected{{name, QPoint(100, 200), nameFont}};
    if (!subscript.isEmpty())
        expected << Text{subscript, QPoint(100 + WidthOn(name, nameFont) + 1, 206),
                         Arial(10, false)};
    QVERIFY(DrawsExactly(drawn, expected));
}

// Checks the drawing of a subscript directly, without a wizard, a topic or a choice of font.
void TestWizardToolkit::subscriptFollowsItsText()
{
    QImage drawn = Blank();
    {
        QPainter painter(&drawn);
        WizardObject::DrawSubscript(&painter, QStringLiteral("AB"), QStringLiteral("1"),
                                    QPoint(40, 80));
    }
    // The subscript begins one pixel after the measured end of the text and 6 pixels lower: from
    // (40, 80) it goes to x = 40 + width + 1 and y = 86.
    const int width = WidthOn(QStringLiteral("AB"), Arial(14, false));
    QVERIFY(
        DrawsExactly(drawn, {{QStringLiteral("AB"), QPoint(40, 80), Arial(14, false)},
                             {QStringLiteral("1"), QPoint(40 + width + 1, 86), Arial(10, false)}}));
}

QTEST_MAIN(TestWizardToolkit)
#include "tst_wizardtoolkit.moc"
