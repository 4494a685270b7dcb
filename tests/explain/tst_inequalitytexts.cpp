// Step texts of the inequality solver: powers against zero, double-sided and absolute-value
// inequalities, systems.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"

#include <QtTest>

using EI = ExplanationInequality;
using PictureText::Parsed;
using PictureText::Picture;
using StepTextParts::kIndent;
using StepTextParts::Pictures;
using StepTextParts::Tag;

namespace {

// The three-part layout of every system text: opening, relations, conclusion.
QString SystemText(int relations, const QString &conclusion)
{
    QString text = QStringLiteral("<center><p>Solving this system of inequalities</p><p>is "
                                  "equivalent to finding all values of %1</p><p>that "
                                  "simultaneously satisfy the inequalities:</p>")
                       .arg(Tag(1));
    // Tag 1 is the variable and the relations take the tags from 2 on, so a conclusion starts at
    // tag relations + 2: tag 4 for a system of two relations, tag 5 for one of three.
    for (int k = 0; k < relations; ++k)
        text += QStringLiteral("<p> %1 </p>").arg(Tag(2 + k));
    return text + conclusion + QStringLiteral("</center>");
}

// Opening shared by the three texts in evenPowers_data. It stops at the comma, and each row
// continues the sentence. EvenPowerNonZero has a different opening, so its test writes the text
// out.
const QString kEvenStart =
    QStringLiteral("<center><p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> any number to "
                   "an even <a href = \"#EXPONENT\">exponent</a>,</p>");

} // namespace

// Runs the ExplanationInequality builders on small parsed inequalities and compares the html and
// the pictures behind its tags. An Explanation is usually created with the root of the answer
// line; the builder receives the step and, where it needs them, the given inequality, the system
// or the bounds. The parsed lines own these nodes, so a test keeps them in variables until the
// last check. Several tests write a tree out before and after the call to show that the builder
// left the caller's nodes as they were.
class TestInequalityTexts : public QObject
{
    Q_OBJECT

private slots:
    void evenPowers_data();
    void evenPowers();
    void evenPowerNonZeroUsesTheProblemsVariable_data();
    void evenPowerNonZeroUsesTheProblemsVariable();
    void oddPower_data();
    void oddPower();
    void splitAndIntervalNotation();
    void reducedToEqualityListsBothHalves();
    void doubleSidedNoSolution();
    void doubleSidedNoSolutionNeedsTwoRelations();
    void orderDoubleSided_data();
    void orderDoubleSided();
    void absoluteValueSplit_data();
    void absoluteValueSplit();
    void absoluteValueSplitOtherType();
    void systems_data();
    void systems();
    void conflictEqualEqualNamesTheFirstDifferentValue();
    void callerNodesStayUnchanged();
};

void TestInequalityTexts::evenPowers_data()
{
    // clang-format off
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("pictures");

    // The answer is entered as a product of x and two quoted names, which stands for x belonging
    // to the real numbers. The picture is the single letter R.
    QTest::newRow("x^2 >= 0: all reals")
        << "allReals" << "x*'belongsto'*'real'"
        << kEvenStart +
               "<p>we obtain a number that is greater or equal to zero.</p><p>That is why the "
               "solution to the given <a href = \"#INEQUALITY\">inequality</a></p><p>is the "
               "entire set of <a href = \"#REAL\">real numbers</a> " +
               Tag(1) + ".</p></center>"
        << "+Literal R";
    // An even power is zero or positive, so x^2 <= 0 is met only where it equals zero. The whole
    // answer line x=0 becomes the picture.
    QTest::newRow("x^2 <= 0: x = 0")
        << "solution" << "x=0"
        << kEvenStart +
               "<p>we obtain a number which is greater or equal to zero.</p><p>That is why the "
               "solution to the given <a href = \"#INEQUALITY\">inequality</a> is:</p><p>" +
               Tag(1) + ".</p></center>"
        << "+Equal =(+Literal x, +Value 0)";
    // The empty set is written as an HTML entity in the text, so no picture is made and the
    // pictures column is empty.
    QTest::newRow("x^2 < 0: empty")
        << "empty" << "x*'belongsto'*'null'"
        << kEvenStart +
               "<p>we obtain a number which is greater or equal to zero.</p><p>That is why the "
               "solution to the given <a href = \"#INEQUALITY\">inequality</a> is the empty set, "
               "&empty;.</p></center>"
        << "";
    // clang-format on
}

void TestInequalityTexts::evenPowers()
{
    QFETCH(QString, builder);
    QFETCH(QString, answer);
    QFETCH(QString, html);
    QFETCH(QString, pictures);
    auto line = Parsed(answer);
    Explanation step(line->root);
    // An unmatched name falls through to EvenPowerEmpty, so a row for a further builder needs a
    // branch of its own here.
    if (builder == QLatin1String("allReals"))
        EI::EvenPowerAllReals(step);
    else if (builder == QLatin1String("solution"))
        EI::EvenPowerSolution(step);
    else
        EI::EvenPowerEmpty(step);
    QCOMPARE(step.html, html);
    QCOMPARE(Pictures(step), pictures);
}

void TestInequalityTexts::evenPowerNonZeroUsesTheProblemsVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("excluded");
    QTest::newRow("x^2 > 0") << "x<0;x>0" << "+Equal =(+Literal x, +Value 0)";
    // The second row uses y, so a builder with a fixed x in its picture would fail.
    QTest::newRow("y^2 > 0") << "y<0;y>0" << "+Equal =(+Literal y, +Value 0)";
    // clang-format on
}

void TestInequalityTexts::evenPowerNonZeroUsesTheProblemsVariable()
{
    QFETCH(QString, answer);
    QFETCH(QString, excluded);
    auto line = Parsed(answer);
    // The semicolon joins two relations under a Forest root, so the variable sits one level deeper
    // than in a single relation.
    QCOMPARE(line->root->type, static_cast<int>(NodeType::Forest));
    // Written out here and compared at the end: the builder makes the picture of the excluded
    // value for a variable found in this tree and must not change the tree in doing so.
    const QString before = TreeText::Write(line->root);
    Explanation step(line->root);
    EI::EvenPowerNonZero(step);
    QCOMPARE(Pictures(step), excluded);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> any "
                            "positive or negative number to an even <a href = \"#EXPONENT\">"
                            "exponent</a>,</p> <p>we obtain a number which is greater than "
                            "zero.</p><p>That is why the solution to the given <a href = "
                            "\"#INEQUALITY\">inequality</a></p><p>is the entire set of negative "
                            "and positive <a href = \"#REAL\">real numbers</a>.</p><p>In other "
                            "words, the only number that does not belong</p><p>to the solution "
                            "set of the given inequality is</p><p>") +
                 Tag(1) + QStringLiteral(".</p></center>"));
    QCOMPARE(TreeText::Write(line->root), before);
}

void TestInequalityTexts::oddPower_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("conclusion");
    // An odd power keeps the sign of its base, so the answer has the same relation to zero as the
    // power: x^3 < 0 gives x < 0. The four inequality rows share this sentence and differ in what
    // follows it.
    const QString start = QStringLiteral(
        "<p>That is why the solution to the given <a href = \"#INEQUALITY\">inequality</a></p>");
    QTest::newRow("x^3 >= 0") << "x>=0"
                              << start + "<p>is the set of <a href = \"#REAL\">real numbers</a>"
                                         "<p><p>which are greater or equal to zero.</p>";
    QTest::newRow("x^3 > 0") << "x>0"
                             << start + "<p>is the set of positive <a href = \"#REAL\">real "
                                        "numbers</a>.</p>";
    QTest::newRow("x^3 < 0") << "x<0"
                             << start + "<p>is the set of negative <a href = \"#REAL\">real "
                                        "numbers</a>.</p>";
    QTest::newRow("x^3 <= 0") << "x<=0"
                              << start + "<p>is the set of <a href = \"#REAL\">real numbers</a>"
                                         "</p><p>which are less or equal to zero.</p>";
    // The conclusion is chosen by the relation at the root of the answer. Equal is none of the
    // four, so the text goes from the general rule straight to the closing tag.
    QTest::newRow("an equation: no conclusion") << "x=0" << "";
    // clang-format on
}

void TestInequalityTexts::oddPower()
{
    QFETCH(QString, answer);
    QFETCH(QString, conclusion);
    auto line = Parsed(answer);
    Explanation step(line->root);
    EI::OddPower(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> a "
                            "positive number to an odd <a href = \"#EXPONENT\">exponent</a>,</p>"
                            "<p>we obtain a positive number;</p><p>if we exponentiate a negative "
                            "number to an odd number,</p><p>we obtain a negative number.</p><p>"
                            "Zero exponentiated to any exponent is equal to zero.</p>") +
                 conclusion + QStringLiteral("</center>"));
    QCOMPARE(step.pictureCount, 0);
}

void TestInequalityTexts::splitAndIntervalNotation()
{
    auto line = Parsed(QStringLiteral("1<x;x<5"));
    Explanation step(line->root);
    EI::SplitSimultaneous(step, QStringLiteral("x"));
    QCOMPARE(step.html,
             QStringLiteral("<center><p>In order to solve these simultaneous <a href = "
                            "\"#INEQUALITY\">inequalities</a>,</p><p>we need to write them as two "
                            "separate inequalities,</p><p>and find the values of x that satisfy "
                            "both of them.<p></center>"));
    // The same step is used again. The comparison below expects only the new text, so the builder
    // must replace the html of SplitSimultaneous and not add to it.
    EI::IntervalNotation(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We have already found the solution to the <a href = "
                            "\"#INEQUALITY\">inequality</a>,</p> <p>but since we want to "
                            "represent the solution</p><p>in interval notation, we have changed "
                            "it.</p></center>"));
    QCOMPARE(step.pictureCount, 0);
}

void TestInequalityTexts::reducedToEqualityListsBothHalves()
{
    // The two bounds are nearly but not exactly equal, so the pictures can tell them apart. With 3
    // on both sides, a mix-up of the bounds would go unnoticed.
    auto given = Parsed(QStringLiteral("3<=x<=3.0000001"));
    auto result = Parsed(QStringLiteral("x=3"));
    const QString before = TreeText::Write(given->root);
    Explanation step(result->root);
    // A double-sided line is parsed as 3 <= (x <= 3.0000001). The first half therefore has to be
    // put together from the outer relation and the variable of the inner one, while the second
    // half is the inner relation itself.
    EI::ReducedToEquality(step, given->root, result->root);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>Solving this inequality is equivalent to finding all "
                            "values</p><p>of %1 that simultaneously satisfy the inequalities:</p>"
                            "<p>%2 and %3.</p><p>The only number satisfying both conditions is "
                            "%4.</p><p>That is why the inequality is reduced to an "
                            "equality.</p></center>")
                 .arg(Tag(1), Tag(2), Tag(3), Tag(4)));
    // The halves as given: 3 <= x and x <= 3.0000001, not one bound twice.
    QCOMPARE(Pictures(step),
             QStringLiteral("+Literal x | +LessThanOrEqual <=(+Value 3, +Literal x) | "
                            "+LessThanOrEqual <=(+Literal x, +Value 3.0000001) | "
                            "+Equal =(+Literal x, +Value 3)"));
    QCOMPARE(TreeText::Write(given->root), before);
}

void TestInequalityTexts::doubleSidedNoSolution()
{
    auto given = Parsed(QStringLiteral("5<x<3"));
    auto answer = Parsed(QStringLiteral("x*'belongsto'*'null'"));
    const QString before = TreeText::Write(given->root);
    Explanation step(answer->root);
    EI::DoubleSidedNoSolution(step, given->root);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>Solving the double-sided inequality</p><p>%1</p><p>is "
                            "equivalent to finding all the values of %2</p><p>that satisfy %3 "
                            "and %4 at the same time.</p><p>Since there is no number %5 that "
                            "is</p><p>greater than %6 and smaller than %7 at the same time,</p>"
                            "<p>then the given inequality has no solution.</p><p>We use the "
                            "symbol <b>&#8709;</b> to denote the empty set.</p></center>")
                 .arg(Tag(1), Tag(2), Tag(3), Tag(4), Tag(5), Tag(6), Tag(7)));
    // Each insert has its own picture, even a repeated one: x is both picture 2 and picture 5. The
    // first entry shows the nesting, with the relation x < 3 as the last child of the outer
    // relation.
    QCOMPARE(
        Pictures(step),
        QStringLiteral("+LessThan <(+Value 5, +LessThan <(+Literal x, +Value 3)) | "
                       "+Literal x | +LessThan <(+Value 5, +Literal x) | "
                       "+LessThan <(+Literal x, +Value 3) | +Literal x | +Value 5 | +Value 3"));
    QCOMPARE(TreeText::Write(given->root), before);
}

void TestInequalityTexts::doubleSidedNoSolutionNeedsTwoRelations()
{
    auto given = Parsed(QStringLiteral("x<3"));
    Explanation step(given->root);
    // All three calls write to the same step, so the two checks at the end cover them together. A
    // lone relation has a number as its last child where a double-sided one has a second relation,
    // and a null pointer has no relation at all. Both cases must leave the step without text and
    // pictures.
    EI::DoubleSidedNoSolution(step, given->root);
    EI::DoubleSidedNoSolution(step, nullptr);
    EI::ReducedToEquality(step, given->root, given->root);
    QVERIFY(step.html.isEmpty());
    QCOMPARE(step.pictureCount, 0);
}

void TestInequalityTexts::orderDoubleSided_data()
{
    // clang-format off
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<QString>("pictures");
    const QString less = QStringLiteral("+Literal <");
    const QString greater = QStringLiteral("+Literal >");
    // The symbols are drawn as literals and not as relation nodes. U+2264 is the
    // less-than-or-equal sign and U+2265 the greater-than-or-equal sign.
    const QString lessEqual = QStringLiteral("+Literal ") + QChar(0x2264);
    const QString greaterEqual = QStringLiteral("+Literal ") + QChar(0x2265);

    // Pictures: outer new, outer old, inner new, inner old.
    QTest::newRow("5 > x > 1 as 1 < x < 5")
        << "1<x<5" << Tag(4) + " symbol is replaced by " + Tag(3)
        << Tag(2) + " symbol is replaced by " + Tag(1)
        << QStringList{less, greater, less, greater}.join(" | ");
    // Only the rewritten form is passed in, so the old symbols come from turning the new ones
    // round. In 1 < x <= 5 the outer symbol < was > and the inner <= was >=. The sentence about
    // the inner symbol comes first because 5 >= x > 1, read from the left, begins with it: tag 4
    // is replaced by tag 3, then tag 2 by tag 1.
    QTest::newRow("5 >= x > 1 as 1 < x <= 5")
        << "1<x<=5" << Tag(4) + " symbol is replaced by " + Tag(3)
        << Tag(2) + " symbol is replaced by " + Tag(1)
        << QStringList{less, greater, lessEqual, greaterEqual}.join(" | ");
    // The inner relation is an equality and gets no tags, so the first sentence keeps only its
    // fixed words. The outer pair then takes pictures 1 and 2, the same tags as in the other rows.
    QTest::newRow("an equal sign has no symbols")
        << "1<x=5" << " symbol is replaced by " << Tag(2) + " symbol is replaced by " + Tag(1)
        << QStringList{less, greater}.join(" | ");
    // clang-format on
}

void TestInequalityTexts::orderDoubleSided()
{
    QFETCH(QString, rewritten);
    QFETCH(QString, firstLine);
    QFETCH(QString, secondLine);
    QFETCH(QString, pictures);
    auto line = Parsed(rewritten);
    Explanation step(line->root);
    EI::OrderDoubleSided(step, line->root);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>When working with a double-sided <a href = "
                            "\"#INEQUALITY\">inequality</a>,</p><p>we write the numbers in the "
                            "order 'smallest to largest'.</p><p>When we switch the order of the "
                            "numbers in this way, we also</p><p>change the inequality symbols in "
                            "order to preserve the relationship.</p></center><p>In our "
                            "example,</p><p>") +
                 kIndent + QLatin1Char(' ') + firstLine + QStringLiteral(" and</p><p>") + kIndent +
                 QLatin1Char(' ') + secondLine + QStringLiteral(".</p>"));
    QCOMPARE(Pictures(step), pictures);
}

void TestInequalityTexts::absoluteValueSplit_data()
{
    // clang-format off
    QTest::addColumn<QString>("split");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("interpretation");
    QTest::addColumn<QString>("joining");
    QTest::addColumn<QString>("formulas");

    // For >= and > the solution lies outside the two bounds, so the parts are joined by OR. The
    // third formula turns both the relation and the sign of B: |A| >= B gives A >= B or A <= -B.
    // With A = x-1 and B = 3 that is x >= 4 or x <= -2.
    QTest::newRow("|x-1| >= 3")
        << "x-1<=-3;x-1>=3" << static_cast<int>(NodeType::GreaterThanOrEqual)
        << "A such that the value of A is either <br>greater than or equal to B or <br>smaller "
           "than or equal to -B"
        << "OR"
        << "+GreaterThanOrEqual >=(+Parenthesis[||](+Literal A), +Literal B) | "
           "+GreaterThanOrEqual >=(+Literal A, +Literal B) | "
           "+LessThanOrEqual <=(+Literal A, -Literal B)";
    // For <= and < the solution lies between the bounds, so both parts must hold and are joined by
    // AND. With the same A and B, -3 <= x-1 <= 3 gives -2 <= x <= 4. The split writes the lower
    // part as -3<=x-1 while the formula has A >= -B; the two mean the same.
    QTest::newRow("|x-1| <= 3")
        << "-3<=x-1;x-1<=3" << static_cast<int>(NodeType::LessThanOrEqual)
        << "A such that the value of A is found in the closed interval [-B,B]"
        << "AND"
        << "+LessThanOrEqual <=(+Parenthesis[||](+Literal A), +Literal B) | "
           "+LessThanOrEqual <=(+Literal A, +Literal B) | "
           "+GreaterThanOrEqual >=(+Literal A, -Literal B)";
    QTest::newRow("|x-1| > 3")
        << "x-1<-3;x-1>3" << static_cast<int>(NodeType::GreaterThan)
        << "A such that the value of A is either <br>greater than B or smaller than -B"
        << "OR"
        << "+GreaterThan >(+Parenthesis[||](+Literal A), +Literal B) | "
           "+GreaterThan >(+Literal A, +Literal B) | +LessThan <(+Literal A, -Literal B)";
    // A strict relation leaves the ends out, so the interval is written with round brackets; the
    // <= row has square ones.
    QTest::newRow("|x-1| < 3")
        << "-3<x-1;x-1<3" << static_cast<int>(NodeType::LessThan)
        << "A such that the value of A is found in the open interval (-B,B)"
        << "AND"
        << "+LessThan <(+Parenthesis[||](+Literal A), +Literal B) | "
           "+LessThan <(+Literal A, +Literal B) | +GreaterThan >(+Literal A, -Literal B)";
    // clang-format on
}

void TestInequalityTexts::absoluteValueSplit()
{
    QFETCH(QString, split);
    QFETCH(int, type);
    QFETCH(QString, interpretation);
    QFETCH(QString, joining);
    QFETCH(QString, formulas);
    auto cases = Parsed(split);
    auto a = Parsed(QStringLiteral("x-1"));
    auto b = Parsed(QStringLiteral("3"));
    Explanation step(cases->root);
    // The nodes for A and B come from trees of their own. The type is that of the inequality
    // before the split and has to be passed separately, since the split itself holds two
    // relations.
    EI::AbsoluteValueSplit(step, cases->root, a->root, b->root, type);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>An inequality of the form</p><p>%1</p><p>can be "
                            "interpreted as:</p><p><i>\"%2\"</i></p><p>and this statement is "
                            "equivalent to these inequalities:</p><p>%3</p><p>%4</p><p>%5</p>"
                            "</center>")
                     .arg(Tag(1), interpretation, Tag(2), joining, Tag(3)) +
                 QStringLiteral("<p>In our example,</p><p>%1A is equal to %2 and</p><p>%1B is "
                                "equal to %3.</p><p>and that is why we split the given</p><p>"
                                "absolute value inequality into the following inequalities:</p>"
                                "<p> %4 </p><p> %5 </p>")
                     .arg(kIndent, Tag(4), Tag(5), Tag(6), Tag(7)));
    // The separator includes its spaces, so the bars in Parenthesis[||] do not break a picture's
    // text in two. The order is three formulas, A, B and the two relations of the split.
    QStringList all = Pictures(step).split(QStringLiteral(" | "));
    QCOMPARE(all.size(), 7);
    QCOMPARE(QStringList(all.mid(0, 3)).join(QStringLiteral(" | ")), formulas);
    QCOMPARE(all.at(3), QStringLiteral("+Plus +(+Literal x, -Value 1)"));
    QCOMPARE(all.at(4), QStringLiteral("+Value 3"));
    // Then the split itself, in its order.
    QVERIFY(all.at(5).startsWith(QLatin1Char('+') + NodeTypeName(cases->root->firstChild->type)));
    QVERIFY(all.at(6).startsWith(QLatin1Char('+') + NodeTypeName(cases->root->lastChild->type)));
}

void TestInequalityTexts::absoluteValueSplitOtherType()
{
    auto cases = Parsed(QStringLiteral("x-1=-3;x-1=3"));
    auto a = Parsed(QStringLiteral("x-1"));
    auto b = Parsed(QStringLiteral("3"));
    Explanation step(cases->root);
    // The interpretation is chosen by this argument, and Equal has none. The builder then leaves
    // the step without text or pictures, although the split and both sides are given.
    EI::AbsoluteValueSplit(step, cases->root, a->root, b->root, NodeType::Equal);
    QVERIFY(step.html.isEmpty());
    QCOMPARE(step.pictureCount, 0);
}

// The upper, lower and equal columns hold the bounds for the builders that take them; a column
// stays empty where its bound is not used. The html starts with the common opening, and
// conclusionPictures lists only the pictures after those for the variable and the relations.
void TestInequalityTexts::systems_data()
{
    // clang-format off
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("equal");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("conclusionPictures");

    // The conditions x <= 3 and x >= 3 meet in 3 alone. The variable and the two relations use
    // tags 1 to 3, so the conclusion starts at tag 4.
    QTest::newRow("x <= 3, x >= 3: single number")
        << "singleNumber" << "x<=3;x>=3" << "x=3" << "" << "" << ""
        << SystemText(2, "<p>The only number satisfying</p><p>all conditions is " + Tag(4) +
                             ".</p><p>That is why the system is reduced to</p><p>such a simple "
                             "equation.</p>")
        << "+Equal =(+Literal x, +Value 3)";
    // The conclusion names the variable, the lower bound, the upper bound and then the answer as a
    // whole, so 1 comes before 4 although the builder takes the upper bound first.
    QTest::newRow("x > 1, x < 4: between")
        << "between" << "x>1;x<4" << "1<x<4" << "4" << "1" << ""
        << SystemText(2, QStringLiteral("<p>Since %1 must be greater than %2 and less than "
                                        "%3,</p><p>we can write the given system</p><p>as one "
                                        "single inequality:</p><p>%4.</p>")
                             .arg(Tag(4), Tag(5), Tag(6), Tag(7)))
        << "+Literal x | +Value 1 | +Value 4 | "
           "+LessThan <(+Value 1, +LessThan <(+Literal x, +Value 4))";
    // The bound x < 4 is the tighter one: a number below 4 is also below 7. The same answer is
    // shown twice and gets two tags, 4 and 5.
    QTest::newRow("x < 4, x < 7: single inequality")
        << "singleInequality" << "x<4;x<7" << "x<4" << "" << "" << ""
        << SystemText(2, QStringLiteral("<p>Every number satisfying %1</p><p>also satisfies all "
                                        "the other conditions.</p><p>Therefore, the system is "
                                        "reduced</p><p>to a single inequality:</p><p>%2.</p>")
                             .arg(Tag(4), Tag(5)))
        << "+LessThan <(+Literal x, +Value 4) | +LessThan <(+Literal x, +Value 4)";
    QTest::newRow("x < 2, x > 5: less-greater conflict")
        << "lessGreater" << "x<2;x>5" << "" << "2" << "5" << ""
        << SystemText(2, QStringLiteral("<p>These inequalities have conflicting requirements</p>"
                                        "<p>and since, for example, %1 can not be both</p><p>less "
                                        "than %2 and greater than %3,</p><p>the answer is the "
                                        "empty set.</p>")
                             .arg(Tag(4), Tag(5), Tag(6)))
        << "+Literal x | +Value 2 | +Value 5";
    // Equal bounds conflict as well when one of them is strict: 3 meets x >= 3 but not x < 3, so
    // no number is left.
    QTest::newRow("x < 3, x >= 3: less-greater conflict on 3")
        << "lessGreater" << "x<3;x>=3" << "" << "3" << "3" << ""
        << SystemText(2, QStringLiteral("<p>These inequalities have conflicting requirements</p>"
                                        "<p>and since, for example, %1 can not be both</p><p>less "
                                        "than %2 and greater than %3,</p><p>the answer is the "
                                        "empty set.</p>")
                             .arg(Tag(4), Tag(5), Tag(6)))
        << "+Literal x | +Value 3 | +Value 3";
    QTest::newRow("x <= 3, x = 5: less-equal conflict")
        << "lessEqual" << "x<=3;x=5" << "" << "3" << "" << "5"
        << SystemText(2, QStringLiteral("<p>These inequalities have conflicting requirements</p>"
                                        "<p>and since, for example, %1 can not be both</p><p>less "
                                        "than %2 and equal to %3,</p><p>the answer is the empty "
                                        "set.</p>")
                             .arg(Tag(4), Tag(5), Tag(6)))
        << "+Literal x | +Value 3 | +Value 5";
    QTest::newRow("x > 3, x = 1: greater-equal conflict")
        << "greaterEqual" << "x>3;x=1" << "" << "" << "3" << "1"
        << SystemText(2, QStringLiteral("<p>These inequalities have conflicting requirements</p>"
                                        "<p>and since, for example, %1 can not be both</p><p>"
                                        "greater than %2 and equal to %3,</p><p>the answer is the "
                                        "empty set.</p>")
                             .arg(Tag(4), Tag(5), Tag(6)))
        << "+Literal x | +Value 3 | +Value 1";
    // Three relations take tags 2 to 4, so the conclusion runs from 5 to 8. The conflict is
    // between x < 4 and x = 6; x > 1 alone would allow 6.
    QTest::newRow("x > 1, x < 4, x = 6: greater-less-equal conflict")
        << "greaterLessEqual" << "x>1;x<4;x=6" << "" << "4" << "1" << "6"
        << SystemText(3, QStringLiteral("<p>These inequalities have conflicting requirements</p>"
                                        "<p>and since, for example, %1 can not be</p><p>greater "
                                        "than %2, less than %3 and equal to %4,</p><p>the answer "
                                        "is the empty set.</p>")
                             .arg(Tag(5), Tag(6), Tag(7), Tag(8)))
        << "+Literal x | +Value 1 | +Value 4 | +Value 6";
    // clang-format on
}

void TestInequalityTexts::systems()
{
    QFETCH(QString, builder);
    QFETCH(QString, system);
    QFETCH(QString, answer);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, equal);
    QFETCH(QString, html);
    QFETCH(QString, conclusionPictures);

    auto copy = Parsed(system);
    QCOMPARE(copy->root->type, static_cast<int>(NodeType::Forest));
    // The conflict rows have no answer of their own, and the step still needs a root, so they get
    // the empty-set line.
    auto answerLine = Parsed(answer.isEmpty() ? QStringLiteral("x*'belongsto'*'null'") : answer);
    // Declared outside the if statements so that the trees live until the end of the test; u, l
    // and e below only point into them.
    std::unique_ptr<Tree_Object> upperLine;
    std::unique_ptr<Tree_Object> lowerLine;
    std::unique_ptr<Tree_Object> equalLine;
    if (!upper.isEmpty())
        upperLine = Parsed(upper);
    if (!lower.isEmpty())
        lowerLine = Parsed(lower);
    if (!equal.isEmpty())
        equalLine = Parsed(equal);
    Node_Object *u = upperLine ? upperLine->root : nullptr;
    Node_Object *l = lowerLine ? lowerLine->root : nullptr;
    Node_Object *e = equalLine ? equalLine->root : nullptr;
    Node_Object *s = copy->root;
    Node_Object *a = answerLine->root;

    Explanation step(a);
    // The bounds have a fixed order in these calls: upper before lower, and equal last. They are
    // all plain node pointers, so swapping two of them would still compile and only show up in the
    // pictures.
    if (builder == QLatin1String("singleNumber"))
        EI::SystemSingleNumber(step, s, a);
    else if (builder == QLatin1String("between"))
        EI::SystemBetween(step, s, a, u, l);
    else if (builder == QLatin1String("singleInequality"))
        EI::SystemSingleInequality(step, s, a);
    else if (builder == QLatin1String("lessGreater"))
        EI::ConflictLessGreater(step, s, u, l);
    else if (builder == QLatin1String("lessEqual"))
        EI::ConflictLessEqual(step, s, u, e);
    else if (builder == QLatin1String("greaterEqual"))
        EI::ConflictGreaterEqual(step, s, l, e);
    else
        EI::ConflictGreaterLessEqual(step, s, u, l, e);

    QCOMPARE(step.html, html);
    // The opening names the variable; then one picture per relation.
    QCOMPARE(Picture(step, 1), QStringLiteral("+Literal x"));
    // Picture 1 was the variable. The loop moves k along with the relations and leaves it at the
    // first picture of the conclusion, 4 for two relations, where the loop after it goes on.
    int k = 2;
    for (Node_Object *relation = s->firstChild; relation; relation = relation->next, ++k)
        QCOMPARE(Picture(step, k).section(QLatin1Char(' '), 0, 0),
                 QLatin1Char('+') + NodeTypeName(relation->type));
    QStringList rest;
    for (; k <= step.pictureCount; ++k)
        rest << Picture(step, k);
    QCOMPARE(rest.join(QStringLiteral(" | ")), conclusionPictures);
}

void TestInequalityTexts::conflictEqualEqualNamesTheFirstDifferentValue()
{
    auto copy = Parsed(QStringLiteral("x=2;x=2;x=5"));
    auto answer = Parsed(QStringLiteral("x*'belongsto'*'null'"));
    // The right-hand values are collected in the order of the relations. They are borrowed from
    // copy, and the list does not own them.
    QList<Node_Object *> values;
    for (Node_Object *relation = copy->root->firstChild; relation; relation = relation->next)
        values << relation->lastChild;
    Explanation step(answer->root);
    // The first two values are both 2, so the builder has to go on to 5 to find a pair that
    // differs. Taking the first two entries would give a conflict between 2 and 2.
    EI::ConflictEqualEqual(step, copy->root, values);
    QCOMPARE(step.html,
             SystemText(3, QStringLiteral("<p>These inequalities have conflicting requirements</p>"
                                          "<p>and since, for example, %1 can not be both</p><p>"
                                          "equal to %2 and equal to %3,</p><p>the answer is the "
                                          "empty set.</p>")
                               .arg(Tag(5), Tag(6), Tag(7))));
    QCOMPARE(Picture(step, 6), QStringLiteral("+Value 2"));
    QCOMPARE(Picture(step, 7), QStringLiteral("+Value 5"));

    // -2 and 2 differ by their signs.
    auto signs = Parsed(QStringLiteral("x=-2;x=2"));
    // The list still points at the values of the first system; without clearing it, 2 and 5 would
    // be found first again.
    values.clear();
    for (Node_Object *relation = signs->root->firstChild; relation; relation = relation->next)
        values << relation->lastChild;
    // A new step starts the numbering again: after two relations the variable is picture 4, and
    // the two values are 5 and 6.
    Explanation second(answer->root);
    EI::ConflictEqualEqual(second, signs->root, values);
    QCOMPARE(Picture(second, 5), QStringLiteral("-Value 2"));
    QCOMPARE(Picture(second, 6), QStringLiteral("+Value 2"));
}

void TestInequalityTexts::callerNodesStayUnchanged()
{
    auto copy = Parsed(QStringLiteral("x>1;x<4"));
    auto answer = Parsed(QStringLiteral("1<x<4"));
    const QString system = TreeText::Write(copy->root);
    const QString result = TreeText::Write(answer->root);
    Explanation step(answer->root);
    // The bounds are nodes of the system itself, 4 from the last relation and 1 from the first,
    // not of separate trees as in systems. The builder may use copies of them in its pictures but
    // must not move the nodes out of the system.
    EI::SystemBetween(step, copy->root, answer->root, copy->root->lastChild->lastChild,
                      copy->root->firstChild->lastChild);
    QCOMPARE(TreeText::Write(copy->root), system);
    QCOMPARE(TreeText::Write(answer->root), result);
    // The written text covers the content of the tree; this check asks in addition that the
    // system's links are still in order after the call.
    QVERIFY(TreeText::LinkErrors(copy->root).isEmpty());
}

QTEST_MAIN(TestInequalityTexts)
#include "tst_inequalitytexts.moc"
