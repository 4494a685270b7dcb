// Step texts of the graphing process.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"

#include <QtTest>

using PictureText::Parsed;
using StepTextParts::kExample;
using StepTextParts::kIndent;
using StepTextParts::Pictures;
using StepTextParts::Tag;

// Checks the step texts that ExplanationGraph writes for graphing. Each test parses a line, hands
// its root to an Explanation and calls one builder, which fills the step's html and, where needed,
// its numbered pictures. The test then compares the html, where Tag(n) stands for the nth picture,
// and in several cases the pictures written out as text. The parsed line owns the nodes passed to
// the builder, so it stays in scope until the checks are done.
class TestGraphTexts : public QObject
{
    Q_OBJECT

private slots:
    void graphableFormOfAParabola();
    void graphableFormWithOnlyAConstant();
    void rearrangeTerms_data();
    void rearrangeTerms();
    void rearrangeTermsOfAnInequality();
    void numbersToRightSideListsTheTermsAsTheyWereOnTheLeft();
    void numbersToRightSideOfOneTerm();
    void completeTheSquareNamesBothGroupsInOrder();
    void perfectSquareRuleLeavesItsCentreOpen();
};

void TestGraphTexts::graphableFormOfAParabola()
{
    auto line = Parsed(QStringLiteral("y=(1/3)*x^2-1/3"));
    Node_Object *sum = line->root->lastChild;
    Explanation step(line->root);
    // The first node argument is the coefficient, reached by going down the first children of the
    // sum into (1/3); the second is the constant term. The flag true makes the text say parabola,
    // while false in the next test makes it say line.
    ExplanationGraph::GraphableForm(step, sum->firstChild->firstChild->firstChild, sum->lastChild,
                                    true);
    QVERIFY(step.html.startsWith(
        QStringLiteral("<center><p>We need to rewrite the <a href = \"#EQUATION\">equation</a> of "
                       "this <a href = \"#PARABOLA\">parabola</a></p><p>in a <a href = "
                       "\"#GRAPHABLE_FORM\">graphable form</a>. </center><center><p>This can be "
                       "accomplished by <a href = \"#SIMPLIFY\">simplifying</a> the left side")));
    QVERIFY(step.html.endsWith(
        kExample +
        QStringLiteral("<p>%1 the coefficient of the variable term is equal to %2</p><p>%1 and the "
                       "constant term is equal to %3.</p>")
            .arg(kIndent, Tag(1), Tag(2))));
    QCOMPARE(step.pictureCount, 2);
}

void TestGraphTexts::graphableFormWithOnlyAConstant()
{
    auto line = Parsed(QStringLiteral("y=5/2"));
    Explanation step(line->root);
    // With no variable term the coefficient is null. Its sentence and picture are then left out,
    // so the constant takes tag 1 instead of tag 2.
    ExplanationGraph::GraphableForm(step, nullptr, line->root->lastChild, false);
    QVERIFY(step.html.contains(QLatin1String("<a href = \"#LINE\">line</a>")));
    QVERIFY(step.html.endsWith(
        kExample +
        QStringLiteral("<p>%1 the constant term is equal to %2.</p>").arg(kIndent, Tag(1))));
    QCOMPARE(Pictures(step), QStringLiteral("+Dive(+Value 5, +Value 2)"));
}

void TestGraphTexts::rearrangeTerms_data()
{
    // clang-format off
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("constants");
    QTest::addColumn<bool>("xFirst");
    QTest::addColumn<QString>("details");

    QTest::newRow("x first, all three")
        << 2 << 1 << 1 << true
        << QStringLiteral("<p>%1 the first 2 terms contains variable x,</p><p>%1 the next 1 terms "
                          "contain variable y</p><p>%1 and the last term is <a href = "
                          "\"#CONSTANT\">constant</a>.</p>")
               .arg(kIndent);
    // A group with count 0 loses its sentence, while the wording of the second group stays fixed:
    // it says "the next 3 terms" whether or not a first group was named.
    QTest::newRow("only the second variable")
        << 0 << 3 << 0 << true
        << QStringLiteral("<p>%1 the next 3 terms contain variable y</p>").arg(kIndent);
    // With xFirst false the groups change places: the 2 terms in y are named first and the 1 term
    // in x follows. The counts stay with their letters.
    QTest::newRow("y first")
        << 1 << 2 << 0 << false
        << QStringLiteral("<p>%1 the first 2 terms contains variable y,</p><p>%1 the next 1 terms "
                          "contain variable x</p>")
               .arg(kIndent);
    // clang-format on
}

void TestGraphTexts::rearrangeTerms()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, constants);
    QFETCH(bool, xFirst);
    QFETCH(QString, details);
    // One line serves all rows, because the counts come from the arguments and are not taken from
    // the tree: a row with 0, 3 and 0 does not describe this line. Its root only makes the text
    // say equation.
    auto line = Parsed(QStringLiteral("x^2+y^2+2x=4"));
    Explanation step(line->root);
    ExplanationGraph::RearrangeTerms(step, x, y, constants, xFirst);
    QVERIFY(step.highlightMinus);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We need to rearrange the left side of this <a href = "
                            "\"#EQUATION\">equation</a></p><p>so that the <a href = "
                            "\"#TERM\">terms</a> containing the same <a href = "
                            "\"#VARIABLE\">variable</a></p><p>are placed together and in "
                            "descending order.</p></center>") +
                 kExample + details);
}

void TestGraphTexts::rearrangeTermsOfAnInequality()
{
    // The word and its link follow the type of the root, here a less-than relation.
    auto line = Parsed(QStringLiteral("x^2+y^2<4"));
    Explanation step(line->root);
    ExplanationGraph::RearrangeTerms(step, 1, 1, 0, true);
    QVERIFY(step.html.contains(QLatin1String("<a href = \"#INEQUALITY\">inequality</a>")));
}

void TestGraphTexts::numbersToRightSideListsTheTermsAsTheyWereOnTheLeft()
{
    auto line = Parsed(QStringLiteral("x^2+y^2=-4+5"));
    Explanation step(line->root);
    ExplanationGraph::NumbersToRightSide(step, true, QString());
    QCOMPARE(step.html,
             QStringLiteral("<center><p>In order to rewrite this <a href = "
                            "\"#EQUATION\">equation</a></p><p>in standard <a href = "
                            "\"#GRAPHABLE_FORM\">graphable form</a>,</p><p>we need to move all "
                            "the numerical <a href = \"#TERM\">terms</a> to its right "
                            "side.</p><p>In our example, the following 2 terms</p><p>are moved to "
                            "the right side:</p><p> %1, %2</p></center>")
                 .arg(Tag(1), Tag(2)));
    // The terms now stand on the right as -4 and +5. On the left they had the opposite signs, so
    // the pictures show +4 and -5.
    QCOMPARE(Pictures(step), QStringLiteral("+Value 4 | -Value 5"));
    // The signs turned for the pictures are back in the line.
    QCOMPARE(line->root->lastChild->firstChild->sign, '-');
    QCOMPARE(line->root->lastChild->lastChild->sign, '+');
}

void TestGraphTexts::numbersToRightSideOfOneTerm()
{
    // The right side is a single value and not a sum, so it has no list of terms to go through.
    // The text uses the singular, and 6 is shown as the -6 it was on the left.
    auto line = Parsed(QStringLiteral("2x=6"));
    Explanation step(line->root);
    // Here false selects the opening about solving for the named variable instead of the one about
    // the graphable form.
    ExplanationGraph::NumbersToRightSide(step, false, QStringLiteral("x"));
    QVERIFY(step.html.startsWith(QStringLiteral(
        "<center><p>In order to solve this <a href = \"#EQUATION\">equation</a> for x,</p>")));
    QVERIFY(step.html.endsWith(QStringLiteral("<p>In our example, the following term</p><p>is "
                                              "moved to the right side:</p><p>%1.</p></center>")
                                   .arg(Tag(1))));
    QCOMPARE(Pictures(step), QStringLiteral("-Value 6"));
}

void TestGraphTexts::completeTheSquareNamesBothGroupsInOrder()
{
    auto line = Parsed(QStringLiteral("(x^2+2*x+1-1)+(y^2+4*y+4-4)"));
    Explanation step(line->root);
    ExplanationGraph::CompleteTheSquare(step, QStringLiteral("x"), QStringLiteral("y"), true, true);
    // Filled twice, once per group. The numbers are the squares of half the linear coefficients,
    // (2/2)^2 = 1 for x and (4/2)^2 = 4 for y, and they have tags 3 and 4 because two pictures
    // come earlier in the text.
    const QString detail =
        QStringLiteral("<p>%1 is added and subtracted in the expression containing %2 terms.</p>");
    QVERIFY(step.html.endsWith(kExample + detail.arg(kIndent + Tag(3), QStringLiteral("x")) +
                               detail.arg(kIndent + Tag(4), QStringLiteral("y"))));
    QVERIFY(step.html.startsWith(QLatin1String("<center><p>In order to complete the <a href = "
                                               "\"#SQUARE\">square</a></p>")));
    QCOMPARE(step.pictureCount, 4);
    QCOMPARE(PictureText::Picture(step, 3), QStringLiteral("+Value 1"));
    QCOMPARE(PictureText::Picture(step, 4), QStringLiteral("+Value 4"));
}

void TestGraphTexts::perfectSquareRuleLeavesItsCentreOpen()
{
    auto line = Parsed(QStringLiteral("(x+1)^2-1=4"));
    Explanation step(line->root);
    ExplanationGraph::PerfectSquareRule(step, true, false);
    QVERIFY(step.html.startsWith(QLatin1String("<center><p>The first three")));
    QVERIFY(step.html.endsWith(QLatin1String(
        "<p>Notice that the fourth term in the parenthesized expression remains unchanged.</p>")));
    // The builder opens a centred block and leaves it open, so html added after this text is still
    // inside that block.
    QVERIFY(!step.html.contains(QLatin1String("</center>")));
}

QTEST_MAIN(TestGraphTexts)
#include "tst_graphtexts.moc"
