// Step texts of the logarithm rules and of exponential and logarithmic equations.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationLog.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"

#include <QtTest>

using PictureText::Parsed;
using PictureText::Picture;
using StepTextParts::IsEqualTo;
using StepTextParts::IsEqualTo3;
using StepTextParts::kExample;
using StepTextParts::kIndent;
using StepTextParts::Tag;

namespace {

// Closes the example part for the rules that can take several logarithms. k is the number of the
// base's picture, which comes after the pictures of all the terms: with three factors in pictures
// 2 to 4, k is 5.
QString CommonBase(int k)
{
    // Both values go in through one arg call, so a percent sign with a digit inside the inserted
    // text would not be taken for a placeholder.
    return QStringLiteral("<p>%1 and the common base is b = %2</p>").arg(kIndent, Tag(k));
}

// log_base(argument) in the tree text, the argument in brackets.
QString Log(const QString &argument, const QString &base, char sign = '+')
{
    // The sign is the first character of the node's text. A difference is therefore written as a
    // Plus whose later term is built with '-', giving "-Log log(...)". Argument and base must be
    // complete node texts such as "+Value 2".
    return QStringLiteral("%1Log log(+Parenthesis(%2), %3)")
        .arg(QString(QLatin1Char(sign)), argument, base);
}

// The picture of log_base(argument) with letters, as the identities draw it.
QString LogPicture(const QString &argument, const QString &base, char sign = '+')
{
    // Unlike Log, this leaves out the "log" after the node name and puts "+Literal " in front of
    // the base itself. Callers pass a bare letter such as "b" here, but still a full node text for
    // the argument.
    return QStringLiteral("%1Log(+Parenthesis(%2), +Literal %3)")
        .arg(QString(QLatin1Char(sign)), argument, base);
}

// The identities are drawn with these two terms however many terms the tested step has.
const QString kT1 = QStringLiteral("+Literal T1");
const QString kT2 = QStringLiteral("+Literal T2");

} // namespace

// Each slot builds the tree of a step, wraps a node of it in an Explanation, calls one
// ExplanationLog function and compares the HTML and then the numbered pictures. In most slots the
// tree is the line after the rule was applied, so the example values are read back out of the
// result. No slot depends on another having run.
class TestLogTexts : public QObject
{
    Q_OBJECT

private slots:
    void productRuleListsEveryFactor();
    void quotientRule();
    void powerRuleThenLogOfBase();
    void coefficientToExponent();
    // Qt Test pairs this slot with evaluate() by the "_data" ending of its name and runs
    // evaluate() once for each row. Renaming one without the other breaks the pair.
    void evaluate_data();
    void evaluate();
    void combine_data();
    void combine();
    void exponentialEquation();
    void logarithmicEquation_data();
    void logarithmicEquation();
    void targetStaysUnchanged();
};

void TestLogTexts::productRuleListsEveryFactor()
{
    // Three terms are used because the identity shows only two: the third proves that the example
    // part follows the real number of factors.
    auto line =
        TreeText::Line(QStringLiteral("+Plus(%1, %2, %3)")
                           .arg(Log("+Literal x", "+Literal b"), Log("+Literal y", "+Literal b"),
                                Log("+Literal z", "+Literal b")));
    Explanation step(line->root);
    ExplanationLog::ProductRule(step);
    // Each arg call binds to its own literal before the parts are joined, so placeholder numbers
    // start again in every part. In the second literal %1 is the indent, used three times, and %2
    // to %4 are the tags of pictures 2 to 4.
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We can rewrite the logarithm of a <a href = "
                            "\"#PRODUCT\">product</a> as</p><p>the sum of logarithms with the "
                            "same base,</p><p>by using the following property:</p><p>%1.</p>"
                            "</center>")
                     .arg(Tag(1)) +
                 kExample +
                 QStringLiteral("<p>%1 T<sub>1</sub> = %2</p><p>%1 T<sub>2</sub> = %3</p>"
                                "<p>%1 T<sub>3</sub> = %4</p>")
                     .arg(kIndent, Tag(2), Tag(3), Tag(4)) +
                 CommonBase(5));
    QCOMPARE(Picture(step, 1), QStringLiteral("+Equal =(%1, +Plus +(%2, %3))")
                                   .arg(LogPicture("+Multiply *(" + kT1 + ", " + kT2 + ")", "b"),
                                        LogPicture(kT1, "b"), LogPicture(kT2, "b")));
    // The arguments keep their brackets; the base is the first logarithm's.
    QCOMPARE(Picture(step, 2), QStringLiteral("+Parenthesis(+Literal x)"));
    // Factor k sits in picture k + 1, because picture 1 holds the identity; the third factor is
    // thus picture 4.
    QCOMPARE(Picture(step, 4), QStringLiteral("+Parenthesis(+Literal z)"));
    QCOMPARE(Picture(step, 5), QStringLiteral("+Literal b"));
    // One identity, three factors and one base make five pictures, so an extra picture that no tag
    // mentions would also be noticed.
    QCOMPARE(step.pictureCount, 5);
}

void TestLogTexts::quotientRule()
{
    // The minus belongs to the second logarithm, since a difference is a Plus with a negative
    // term. The base is a number here, not a letter.
    auto line =
        TreeText::Line(QStringLiteral("+Plus(%1, %2)")
                           .arg(Log("+Literal x", "+Value 3"), Log("+Literal y", "+Value 3", '-')));
    Explanation step(line->root);
    ExplanationLog::QuotientRule(step);
    // The last argument of IsEqualTo3 is the number of its first picture. Picture 1 is the
    // identity, so T1, T2 and b take pictures 2, 3 and 4.
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We can rewrite the logarithm of a quotient as</p><p>the "
                            "difference of two logarithms with the same base,</p><p>by using the "
                            "following property:</p><p>%1.</p></center>")
                     .arg(Tag(1)) +
                 kExample + IsEqualTo3("T<sub>1</sub>", "T<sub>2</sub>", "b", 2));
    QCOMPARE(Picture(step, 1), QStringLiteral("+Equal =(%1, +Plus +(%2, %3))")
                                   .arg(LogPicture("+Dive(" + kT1 + ", " + kT2 + ")", "b"),
                                        LogPicture(kT1, "b"), LogPicture(kT2, "b", '-')));
    // The arguments are expected without their Parenthesis node here, unlike in the product rule.
    QCOMPARE(Picture(step, 2), QStringLiteral("+Literal x"));
    QCOMPARE(Picture(step, 3), QStringLiteral("+Literal y"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Value 3"));
}

// Runs two rules in a row on one tree: first on the whole product, then on the logarithm inside
// it.
void TestLogTexts::powerRuleThenLogOfBase()
{
    // log_2(2^5) becomes 5*log_2(2) ...
    auto line =
        TreeText::Line(QStringLiteral("+Multiply(+Value 5, %1)").arg(Log("+Value 2", "+Value 2")));
    Explanation step(line->root);
    ExplanationLog::PowerRule(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We can rewrite the logarithm of a power</p><p>by using "
                            "the following property:</p><p>%1.</p></center>")
                     .arg(Tag(1)) +
                 kExample + IsEqualTo3("a", "n", "b", 2));
    QCOMPARE(Picture(step, 1), QStringLiteral("+Equal =(%1, +Multiply *(+Literal n, %2))")
                                   .arg(LogPicture("+Power(+Literal a, +Literal n)", "b"),
                                        LogPicture("+Literal a", "b")));
    // The pictures follow the order a, n, b of the text, not the order of the tree, where the
    // factor 5 comes first. Both a and b are 2 in this example, so pictures 2 and 4 are alike and
    // only n differs.
    QCOMPARE(Picture(step, 2), QStringLiteral("+Value 2"));
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 5"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Value 2"));

    // ... and log_2(2) becomes 1, with no example part.
    Explanation base(line->root->lastChild);
    // The step is built on the product's last child, the logarithm, so the rule has to work on a
    // node that is not the root. This also needs PowerRule to have left the tree as it was.
    ExplanationLog::LogOfBase(base);
    QCOMPARE(base.html,
             QStringLiteral("<center><p>If we apply the definition of logarithm,</p><p>we can see "
                            "that</p><p>%1</p><p>since</p><p>%2.</p><p>Notice that this is true "
                            "for every positive value of a.</p></center>")
                 .arg(Tag(1), Tag(2)));
    // One letter serves as both argument and base, which is what makes the value 1.
    QCOMPARE(Picture(base, 1),
             QStringLiteral("+Equal =(%1, +Value 1)").arg(LogPicture("+Literal a", "a")));
    QCOMPARE(Picture(base, 2),
             QStringLiteral("+Equal =(+Power(+Literal a, +Value 1), +Literal a)"));
    // Both pictures belong to the general statement; the 2 of the actual step is not drawn.
    QCOMPARE(base.pictureCount, 2);
}

void TestLogTexts::coefficientToExponent()
{
    // 3*log_b(x) becomes log_b(x^3).
    auto line = TreeText::Line(Log("+Power(+Literal x, +Value 3)", "+Literal b"));
    // The tree is the result of the rule, so a and n must come from the power inside the
    // logarithm's brackets: x and 3.
    Explanation step(line->root);
    ExplanationLog::CoefficientToExponent(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We can rewrite the <a href = \"#PRODUCT\">product</a></p>"
                            "<p>of a number and a logarithm as a single logarithm</p><p>by using "
                            "the following property:</p><p>%1.</p></center>")
                     .arg(Tag(1)) +
                 kExample + IsEqualTo3("a", "n", "b", 2));
    // The same identity as in the power rule with its two sides swapped.
    QCOMPARE(Picture(step, 1), QStringLiteral("+Equal =(+Multiply *(+Literal n, %1), %2)")
                                   .arg(LogPicture("+Literal a", "b"),
                                        LogPicture("+Power(+Literal a, +Literal n)", "b")));
    QCOMPARE(Picture(step, 2), QStringLiteral("+Literal x"));
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 3"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Literal b"));
}

void TestLogTexts::evaluate_data()
{
    // clang-format off
    QTest::addColumn<QString>("logarithm");
    QTest::newRow("log_2(8)") << Log("+Value 8", "+Value 2");
    // Written out by hand because Log always adds the Parenthesis node. Both rows share one set of
    // expected values, so the brackets must make no difference to the pictures.
    QTest::newRow("argument without brackets") << "+Log log(+Value 8, +Value 2)";
    // clang-format on
}

void TestLogTexts::evaluate()
{
    QFETCH(QString, logarithm);
    // Two trees are needed: the result is just 3 and no longer holds the base or the argument, so
    // these come from the logarithm passed as the second argument of Evaluate.
    auto before = TreeText::Line(logarithm);
    auto line = Parsed(QStringLiteral("3"));
    Explanation step(line->root);
    ExplanationLog::Evaluate(step, before->root);
    // There is no identity picture in this text, so the example pictures start at 1 and not at 2.
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We evaluate the logarithmic function.</p><p>In other "
                            "words, we substitute C for log <sub>a</sub> (b),</p><p>in such a way "
                            "that a <sup>c</sup> = b.</p></center>") +
                 kExample + IsEqualTo3("A", "B", "C", 1));
    // The order is base, argument, result: A = 2, B = 8 and C = 3, which fits 2^3 = 8.
    QCOMPARE(Picture(step, 1), QStringLiteral("+Value 2"));
    QCOMPARE(Picture(step, 2), QStringLiteral("+Value 8"));
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 3"));
}

void TestLogTexts::combine_data()
{
    // clang-format off
    QTest::addColumn<bool>("difference");
    // The argument is in ordinary notation for the parser, while the parts are in tree text
    // because they are compared with pictures directly.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("log x + log y + log z")
        << false << "x*y*z" << QStringList{"+Literal x", "+Literal y", "+Literal z"};
    // The two subtracted logarithms end up as one product in the denominator, so there are two
    // parts and not three: the numerator x and the whole denominator y*z.
    QTest::newRow("log x - log y - log z")
        << true << "x/(y*z)"
        << QStringList{"+Literal x", "+Multiply *(+Literal y, +Literal z)"};
    // clang-format on
}

void TestLogTexts::combine()
{
    QFETCH(bool, difference);
    QFETCH(QString, argument);
    QFETCH(QStringList, parts);
    // The argument is parsed as a tree of its own and then written into the logarithm of the
    // step's line. The rule thus gets the argument through a separate root, while the base 10
    // occurs only in the step's tree.
    auto combined = Parsed(argument);
    auto line = TreeText::Line(Log(TreeText::Write(combined->root), "+Value 10"));
    Explanation step(line->root);
    QString text;
    QString identity;
    if (difference) {
        ExplanationLog::CombineDifference(step, combined->root);
        text = QStringLiteral("<p>We can rewrite the difference of two logarithms</p><p>with "
                              "same base, as a single logarithm</p><p>by using the following "
                              "property:</p>");
        identity = QStringLiteral("+Equal =(+Plus +(%1, %2), %3)")
                       .arg(LogPicture(kT1, "b"), LogPicture(kT2, "b", '-'),
                            LogPicture("+Dive(" + kT1 + ", " + kT2 + ")", "b"));
    } else {
        ExplanationLog::CombineSum(step, combined->root);
        text = QStringLiteral("<p>We can rewrite the sum of logarithms</p><p>with same base, as "
                              "a single logarithm</p><p>by using the following property:</p>");
        identity = QStringLiteral("+Equal =(+Plus +(%1, %2), %3)")
                       .arg(LogPicture(kT1, "b"), LogPicture(kT2, "b"),
                            LogPicture("+Multiply *(" + kT1 + ", " + kT2 + ")", "b"));
    }
    QString expected = QStringLiteral("<center>") + text +
                       QStringLiteral("<p>%1.</p></center>").arg(Tag(1)) + kExample;
    // Picture 1 is the identity, so part k is announced with picture k + 1.
    for (int k = 1; k <= parts.size(); ++k)
        expected += IsEqualTo(QStringLiteral("T<sub>%1</sub>").arg(k), k + 1);
    // The base follows the last part: picture 5 for the sum with three parts, picture 4 for the
    // difference with two.
    expected += CommonBase(parts.size() + 2);
    QCOMPARE(step.html, expected);
    QCOMPARE(Picture(step, 1), identity);
    // The pictures count from 1 and the list from 0, hence k + 1 on one side and k - 1 on the
    // other.
    for (int k = 1; k <= parts.size(); ++k)
        QCOMPARE(Picture(step, k + 1), parts.at(k - 1));
    QCOMPARE(Picture(step, parts.size() + 2), QStringLiteral("+Value 10"));
}

void TestLogTexts::exponentialEquation()
{
    // 2^x = 5 becomes x = log_2(5); the text follows what the step holds.
    auto line =
        TreeText::Line(QStringLiteral("+Equal(+Literal x, %1)").arg(Log("+Value 5", "+Value 2")));
    Explanation step(line->root);
    // Text set beforehand shows that the rule appends to the HTML instead of replacing it. It
    // holds no picture, so numbering still begins at 1.
    step.html = QStringLiteral("<p>before</p>");
    ExplanationLog::ExponentialEquation(step);
    // The statement uses two pictures, one for each equivalent form, so the example starts at 3.
    QCOMPARE(step.html,
             QStringLiteral("<p>before</p><center><p>In order to solve this <a href = "
                            "\"EXPONENTIAL_EQUATION\">exponential equation</a>,</p><p>we need to "
                            "use that:</p><p>%1 is equivalent to %2.</p></center>")
                     .arg(Tag(1), Tag(2)) +
                 kExample + IsEqualTo3("a", "b", "c", 3));
    QCOMPARE(Picture(step, 1),
             QStringLiteral("+Equal =(+Power(+Literal a, +Literal c), +Literal b)"));
    QCOMPARE(Picture(step, 2),
             QStringLiteral("+Equal =(+Literal c, %1)").arg(LogPicture("+Literal b", "a")));
    // For x = log_2(5) the base gives a = 2, the argument gives b = 5 and the left side gives c =
    // x.
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 2"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Value 5"));
    QCOMPARE(Picture(step, 5), QStringLiteral("+Literal x"));
}

void TestLogTexts::logarithmicEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("result");
    QTest::newRow("log_2(x) = 3: 2^3 = x") << "+Equal(+Power(+Value 2, +Value 3), +Literal x)";
    // Both rows must give the same pictures, so the brackets around x are expected to be dropped
    // from picture 4.
    QTest::newRow("argument kept in brackets")
        << "+Equal(+Power(+Value 2, +Value 3), +Parenthesis(+Literal x))";
    // clang-format on
}

void TestLogTexts::logarithmicEquation()
{
    QFETCH(QString, result);
    auto line = TreeText::Line(result);
    Explanation step(line->root);
    ExplanationLog::LogarithmicEquation(step);
    // The comparison is exact down to white space: this text has a blank between the first two
    // paragraphs, which the exponential one does not have.
    QCOMPARE(step.html,
             QStringLiteral("<center><p>In order to solve this logarithmic <a href = "
                            "\"EQUATION\">equation</a>,</p> <p>we need to use that:</p><p>%1 is "
                            "equivalent to %2.</p></center>")
                     .arg(Tag(1), Tag(2)) +
                 kExample + IsEqualTo3("a", "b", "c", 3));
    QCOMPARE(Picture(step, 1),
             QStringLiteral("+Equal =(%1, +Literal c)").arg(LogPicture("+Literal b", "a")));
    QCOMPARE(Picture(step, 2),
             QStringLiteral("+Equal =(+Power(+Literal a, +Literal c), +Literal b)"));
    // The pictures go by a, b, c and not by position in the tree: 2^3 = x gives a = 2, b = x and c
    // = 3, so the right side comes before the exponent.
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 2"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Literal x"));
    QCOMPARE(Picture(step, 5), QStringLiteral("+Value 3"));
}

// Writing an explanation must only read the step's tree. Two rules run on the same line one after
// the other, and their texts are not compared here.
void TestLogTexts::targetStaysUnchanged()
{
    const QString text = QStringLiteral("+Plus(%1, %2)")
                             .arg(Log("+Literal x", "+Literal b"), Log("+Literal y", "+Literal b"));
    auto line = TreeText::Line(text);
    Explanation product(line->root);
    ExplanationLog::ProductRule(product);
    Explanation quotient(line->root);
    ExplanationLog::QuotientRule(quotient);
    // Equal text shows that nodes, signs and order are the same as before. The link check adds
    // what the text alone may not show, namely that the nodes are still connected properly.
    QCOMPARE(TreeText::Write(line->root), text);
    QVERIFY(TreeText::LinkErrors(line->root).isEmpty());
}

// Supplies main() and runs the slots. The moc include after it is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestLogTexts)
#include "tst_logtexts.moc"
