// Step texts of the equation solver and the solution check: wording by relation type, plural
// counts, pictures.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationInequality.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

using EE = ExplanationEquation;
using StepTextParts::Pictures;
using StepTextParts::Tag;

namespace {

// Trees are written as text for TreeText::Line: a node has its sign, its type, and then its value
// or its children in brackets. This one reads x = 3.
const QString kEquationX3 = QStringLiteral("+Equal(+Literal x, +Value 3)");
// Same operands as kEquationX3 under another relation, so when rows swap one for the other, a
// change in wording can come only from the relation type.
const QString kInequalityX3 = QStringLiteral("+LessThan(+Literal x, +Value 3)");
// Expected tail of the full MoveTerms text. It is joined on after the picture tags are filled in,
// so the substitution runs only on the string before it.
const QString kNotice = QStringLiteral(
    "<center><p>Notice that a term changes sign when it 'moves'</p><p>from one side of the "
    "equation to the other.</p></center>");

} // namespace

// A typical test turns a textual tree into a line, builds a fresh Explanation on its root, lets
// one text function write into it and then checks step.html or the pictures. Qt Test runs the
// private slots by itself and ties a test to its rows by name alone: moveTermsOpening_data feeds
// moveTermsOpening, which runs once per row. Renaming one of the pair without the other breaks
// that link, and each QFETCH must match an addColumn in both name and type.
class SolverTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void moveTermsPluralList();
    void moveTermsOpening_data();
    void moveTermsOpening();
    void moveTermsPicturesShowSignsBeforeTheMove_data();
    void moveTermsPicturesShowSignsBeforeTheMove();
    void divideByCoefficientSignNotice_data();
    void divideByCoefficientSignNotice();
    void exponentiateByReciprocalBothFlags();
    void removeEqualTermsWithoutCount();
    void preliminarySolutionCounts_data();
    void preliminarySolutionCounts();
    void startCheckByType_data();
    void startCheckByType();
    void solutionSetAndSystemTexts();
};

// Two terms from the left and none from the right: only the right-side line,
// in the plural, the pictures separated by commas without a trailing one;
// the pictures show the terms as they stood before moving.
void SolverTextsTest::moveTermsPluralList()
{
    // Declared before step and so destroyed after it. Keep that order, since step is built on this
    // line's root.
    auto line = TreeText::Line(kEquationX3);
    // The signs are those after the move: -1 and -2x stood as +1 and +2x on the left side.
    auto moved = TreeText::Line("+Plus(-Value 1, -Multiply(+Value 2, +Literal x))");
    Explanation step(line->root);
    // The third argument is the number of moved terms, the fourth how many of them come from the
    // left. Here 2 - 2 = 0 come from the right, so no line about the left side may appear.
    EE::MoveTerms(step, moved->root, 2, 2, false, false, false, false);
    // The whole text is compared, so an extra line, a trailing comma or a lost notice fails. Both
    // tags go in through one arg call, which fills the two places in a single pass; chained calls
    // would also scan the text inserted before.
    QCOMPARE(
        step.html,
        QStringLiteral(
            "<center><p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
            "\"#LINEAR\">linear equation</a>,</p><p>we need to group all the <a href = "
            "\"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on one side,</p><p>and "
            "all the <a href = \"#CONSTANT\">constant</a> terms on the other side</p><p>of the "
            "equation.</p></center><p>In our example,</p><p> - 2 terms  %1, %2 will be moved "
            "to the right side.</p>")
                .arg(Tag(1), Tag(2)) +
            kNotice);
    // Both signs are the reverse of those in the moved tree. The picture form also writes
    // "Multiply *(" where TreeText::Write gives "Multiply(", so expected strings of the two kinds
    // cannot be swapped.
    QCOMPARE(Pictures(step), QStringLiteral("+Value 1 | +Multiply *(+Value 2, +Literal x)"));
    QVERIFY(step.highlightMinus);
    // The sign change is for display only: the caller's tree must still read -1 and -2x after the
    // call.
    QCOMPARE(TreeText::Write(moved->root),
             QStringLiteral("+Plus(-Value 1, -Multiply(+Value 2, +Literal x))"));
}

void SolverTextsTest::moveTermsOpening_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("flag"); // 0 none, 1 non-linear, 2 radical, 3 elimination, 4 graphable
    QTest::addColumn<QString>("opening");

    // Flag 0 sets none of the four booleans, which selects the linear wording. For an inequality,
    // "linear" and "inequality" are two links, whereas the equation text in moveTermsPluralList
    // has one link over "linear equation".
    QTest::newRow("linear inequality")
        << kInequalityX3 << 0
        << "<center><p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
           "\"#LINEAR\">linear</a> <a href = \"#INEQUALITY\">inequality</a>,</p><p>we need to "
           "group all the <a href = \"#VARIABLE\">variable</a> <a href = \"#TERM\">terms</a> on "
           "one side,</p><p>and all the <a href = \"#CONSTANT\">constant</a> terms on the other "
           "side</p><p>of the inequality.</p></center>";
    QTest::newRow("non-linear")
        << kEquationX3 << 1
        << "<center><p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
           "\"#NON_LINEAR\">non-linear equation</a>,</p><p>we need to move all the <a href = "
           "\"#TERM\">terms</a> to the left side.</p></center>";
    QTest::newRow("radical")
        << kEquationX3 << 2
        << "<center><p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
           "\"#RADICAL_EQUATION\">radical equation</a>,</p><p>we need to isolate the most <a "
           "href = \"#COMPLEX_NUMBER\">complex</a> <a href = \"#RADICAL\">radical</a>.</p></center>";
    // The graphable flag replaces the "solve" opening, while the noun still follows the target's
    // relation.
    QTest::newRow("graphable inequality")
        << kInequalityX3 << 4
        << "<center><p>In order to bring this <a href = \"#INEQUALITY\">inequality</a> to <a href "
           "= \"#GRAPHABLE_FORM\">graphable form</a>,</p><p>we need to move all the <a href = "
           "\"#TERM\">terms</a> to the left side.</p></center>";
    // clang-format on
}

// The opening chosen by the flags; one term from the right is singular in count.
void SolverTextsTest::moveTermsOpening()
{
    QFETCH(QString, target);
    QFETCH(int, flag);
    QFETCH(QString, opening);
    auto line = TreeText::Line(target);
    auto moved = TreeText::Line("+Plus(-Literal x)");
    Explanation step(line->root);
    // The row's single number becomes four booleans, at most one of them true. A total of 1 with 0
    // from the left means that the term comes from the right.
    EE::MoveTerms(step, moved->root, 1, 0, flag == 1, flag == 2, flag == 3, flag == 4);
    // Besides the opening itself, this requires the example to follow it directly, with nothing in
    // between.
    QVERIFY2(step.html.startsWith(opening + QStringLiteral("<p>In our example,</p>")),
             qPrintable(step.html));
    // The word stays "terms" for a count of 1, and a lone tag has no comma after it.
    QVERIFY(step.html.contains(
        QStringLiteral("<p> - 1 terms  %1 will be moved to the left side.</p>").arg(Tag(1))));
    // Nothing comes from the left, so the line for the opposite direction must be absent. None of
    // the expected openings contains this phrase, so they cannot trip the check.
    QVERIFY(!step.html.contains(QStringLiteral("right side.</p>")));
}

void SolverTextsTest::moveTermsPicturesShowSignsBeforeTheMove_data()
{
    // clang-format off
    QTest::addColumn<QString>("moved");
    QTest::addColumn<int>("fromLeft");
    QTest::addColumn<QString>("pictures");

    QTest::newRow("one term") << "-Literal x" << 1 << "+Literal x";
    // One term comes from each side and both are flipped, -x to +x and +3 to -3, so the direction
    // of the move plays no part in the sign.
    QTest::newRow("sum, both sides") << "+Plus(-Literal x, +Value 3)" << 1
                                     << "+Literal x | -Value 3";
    // Neither the brackets nor the sum counts as a term. The two addends inside are pictured one
    // by one, +2x as -2x and -5 as +5.
    QTest::newRow("brackets around a sum")
        << "+Parenthesis(+Plus(+Multiply(+Value 2, +Literal x), -Value 5))" << 0
        << "-Multiply *(+Value 2, +Literal x) | +Value 5";
    // clang-format on
}

// The pictures show each moved term with the sign it had before the move;
// the moved terms themselves are left as they were.
void SolverTextsTest::moveTermsPicturesShowSignsBeforeTheMove()
{
    QFETCH(QString, moved);
    QFETCH(int, fromLeft);
    QFETCH(QString, pictures);
    auto line = TreeText::Line(kEquationX3);
    auto terms = TreeText::Line(moved);
    // The count is derived, not a column: pictures are joined with '|', so n separators mean n + 1
    // terms, and "+Literal x | -Value 3" gives 1 + 1 = 2. This works only while no picture
    // contains a '|' of its own.
    const int total = pictures.count(QLatin1Char('|')) + 1;
    Explanation step(line->root);
    EE::MoveTerms(step, terms->root, total, fromLeft, false, false, false, false);
    QCOMPARE(Pictures(step), pictures);
    // The result is compared with the row's own text, so a row must spell its tree exactly as
    // TreeText::Write prints it, or the check fails even when nothing was changed.
    QCOMPARE(TreeText::Write(terms->root), moved);
}

void SolverTextsTest::divideByCoefficientSignNotice_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<bool>("notice");

    QTest::newRow("equation, negative") << kEquationX3 << "-Value 2" << false;
    // The one row that joins an inequality with a negative divisor, where the relation turns
    // round: -2x < 6 becomes x > -3. An equation or a positive divisor leaves the sign alone.
    QTest::newRow("inequality, negative") << kInequalityX3 << "-Value 2" << true;
    QTest::newRow("inequality, positive") << kInequalityX3 << "+Value 2" << false;
    // clang-format on
}

void SolverTextsTest::divideByCoefficientSignNotice()
{
    QFETCH(QString, target);
    QFETCH(QString, coefficient);
    QFETCH(bool, notice);
    auto line = TreeText::Line(target);
    auto value = TreeText::Line(coefficient);
    Explanation step(line->root);
    EE::DivideByCoefficient(step, value->root);
    // Holds for all three rows, because the division sentence depends on neither the relation nor
    // the sign.
    QVERIFY(step.html.contains(QStringLiteral("<p>This can be accomplished</p><p>if both sides "
                                              "are divided by %1.</p></center>")
                                   .arg(Tag(1))));
    // Comparing with the flag tests both directions: a row with false requires that the text does
    // not end with the sign notice.
    QCOMPARE(step.html.endsWith(
                 QStringLiteral("<center><p>Notice that the inequality sign has changed.</p>"
                                "</center>")),
             notice);
}

void SolverTextsTest::exponentiateByReciprocalBothFlags()
{
    auto line = TreeText::Line(kEquationX3);
    auto exponent = TreeText::Line("+Value 2");
    Explanation step(line->root);
    // With both flags set, several wordings compete. The text must settle on the two-solutions
    // sentence and leave out the other two phrases, or the step would contradict itself.
    EE::ExponentiateByReciprocal(step, exponent->root, true, true);
    QVERIFY(step.html.contains(QStringLiteral("two distinct solutions have been created.")));
    QVERIFY(!step.html.contains(QStringLiteral("only one solution")));
    QVERIFY(!step.html.contains(QStringLiteral("should have been created")));
}

void SolverTextsTest::removeEqualTermsWithoutCount()
{
    auto line = TreeText::Line(kEquationX3);
    Explanation step(line->root);
    // For a count of 0 the text stops after the general sentence. The exact comparison rules out a
    // line such as "there are 0 such terms".
    EE::RemoveEqualTerms(step, 0);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We need to remove equivalent <a href = \"#TERM\">terms</a>"
                            "</p><p>that are found on both sides of this <a href = "
                            "\"#EQUATION\">equation</a>.</p></center>"));
    // A second Explanation on the same root keeps the first text out of the check for the count.
    Explanation counted(line->root);
    EE::RemoveEqualTerms(counted, 2);
    QVERIFY(
        counted.html.contains(QStringLiteral("<p>In our example, there are 2 such terms:</p>")));
}

void SolverTextsTest::preliminarySolutionCounts_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");

    // The count comes from the problem, not from the target: the forest holds three equations,
    // while the target is a single one.
    QTest::newRow("three equations")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2), +Equal(+Literal "
           "z, +Value 3))"
        << kEquationX3
        << "<center><p>This is the preliminary solution</p><p>for the given 3 <a href = "
           "\"#EQUATION\">equations</a>.</p><p>We still need to verify if it is the actual "
           "solution</p><p>of the given equations.</p></center>";
    // The target is a product with belongsto between x and the bracketed values 2 and -3, which
    // selects the set wording. The noun stays plural for a count of 1.
    QTest::newRow("one equation, a set")
        << kEquationX3
        << "+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2(+Multiply(+Value 2, "
           "+Literal comma, -Value 3)))"
        << "<center><p>This is the preliminary solution set</p><p>for the given 1 <a href = "
           "\"#EQUATION\">equations</a>.</p><p>We still need to verify if all of its elements</p>"
           "<p>are actual solutions of the given equations.</p></center>";
    // An inequality as the problem brings its own noun and no count, even though the target is an
    // equation.
    QTest::newRow("an inequality")
        << kInequalityX3 << kEquationX3
        << "<center><p>This is the preliminary solution</p><p>for the given <a href = "
           "\"#INEQUALITY\">inequality</a>.</p><p>We still need to verify if it is the actual "
           "solution</p><p>of the given inequality.</p></center>";
    // A lone literal is neither a relation nor a belongsto product, so neither the single-solution
    // nor the set wording fits it.
    QTest::newRow("any other target keeps the text") << kEquationX3 << "+Literal x" << "";
    // clang-format on
}

void SolverTextsTest::preliminarySolutionCounts()
{
    QFETCH(QString, problem);
    QFETCH(QString, target);
    QFETCH(QString, text);
    auto problemLine = TreeText::Line(problem);
    auto line = TreeText::Line(target);
    Explanation step(line->root);
    // Two trees take part: the step's target decides between a solution and a solution set, and
    // the problem supplies the noun and the count.
    ExplainPreliminarySolution(step, problemLine->root);
    QCOMPARE(step.html, text);
}

void SolverTextsTest::startCheckByType_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    // Only the tail of the sentence, up to its closing paragraph tag. The test adds the shared
    // opening and the closing center tag.
    QTest::addColumn<QString>("copied");

    QTest::newRow("equation") << kEquationX3 << "given <a href = \"#EQUATION\">equation</a>.</p>";
    // A forest of equations is announced as a set, without the count that the preliminary solution
    // text gives.
    QTest::newRow("system") << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"
                            << "given set of <a href = \"#EQUATION\">equations</a>.</p>";
    QTest::newRow("inequality")
        << kInequalityX3 << "given <a href = \"#INEQUALITY\">inequality</a>.</p>";
    // clang-format on
}

void SolverTextsTest::startCheckByType()
{
    QFETCH(QString, target);
    QFETCH(QString, copied);
    auto line = TreeText::Line(target);
    Explanation step(line->root);
    ExplainStartCheck(step);
    QCOMPARE(step.html, QStringLiteral("<center><p>In order to start the solution <a href = "
                                       "\"#CHECK\">check</a> process,</p><p>we first copy the ") +
                            copied + QStringLiteral("</center>"));
}

void SolverTextsTest::solutionSetAndSystemTexts()
{
    auto line = TreeText::Line(kEquationX3);
    // Each text gets its own Explanation on the same root, so every exact comparison sees one text
    // alone.
    Explanation set(line->root);
    ExplanationInequality::EquationSolutionSet(set);
    QCOMPARE(set.html, QStringLiteral("<center><p>This is the solution set</p><p>to the given <a "
                                      "href = \"#EQUATION\">equation</a>.</p></center>"));
    Explanation order(line->root);
    ExplanationSystemEquations::AlphabeticalSolutions(order);
    QCOMPARE(order.html, QStringLiteral("<center><p>Finally, we reorder the solutions so that "
                                        "they show in alphabetical order.</p></center>"));
    Explanation consistent(line->root);
    ExplanationSystemEquations::Consistent(consistent);
    QCOMPARE(consistent.html, QStringLiteral("<center><p>The given system of equations is "
                                             "consistent.</p></center>"));
    // Takes a node instead of a step, and for x = 3 gives the name of the literal on the left.
    QCOMPARE(ExplanationCheckSolution::SolutionVariableName(line->root), QStringLiteral("x"));
}

// Supplies main for this test program. The moc include after it must stay, because a Q_OBJECT
// class defined in a .cpp file needs its generated code compiled where the definition is visible.
QTEST_MAIN(SolverTextsTest)
#include "tst_solvertexts.moc"
