// Step texts of reordering linear systems and of dropping the denominator of an equation.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"

#include <QtTest>

using PictureText::Parsed;
using StepTextParts::kIndent;
using StepTextParts::Pictures;
using StepTextParts::Tag;

namespace {

// Checks the exact HTML and the numbered pictures that the explanation functions write into a
// step. Systems and equations are parsed from typed text, an Explanation is built on one of their
// nodes, and the function under test fills it. Expected sentences are assembled from Tag numbers,
// which count the step's pictures from 1 in the order they are added, so text and picture list
// have to agree. The reordering tests also cover input that must leave the step empty.
const QString kReorderOpening = QStringLiteral(
    "<center><p>Since some of the equations in the given system</p><p>do not contain all three "
    "variables,</p><p>it is helpful to reorder the equations</p><p>in such a way that the "
    "initial equations</p><p>contain the least number of variables.</p></center><p>In our "
    "example,</p>");

// Both arguments are picture numbers, not positions in the system: OnlyVariable(1, 2) expects the
// equation as picture 1 and its variable as picture 2.
QString OnlyVariable(int equation, int variable)
{
    return QStringLiteral("<p>%1%2 contains only variable %3.</p>")
        .arg(kIndent, Tag(equation), Tag(variable));
}

// The variables' pictures must directly follow one another: first = 4 and count = 2 give tags 4
// and 5.
QString OnlyVariables(int equation, int first, int count)
{
    QStringList names;
    // Each name brings its own leading space and the join adds bare commas, so two spaces stand
    // before the first name. The comparison is exact, so this spacing matters.
    for (int k = 0; k < count; ++k)
        names << QLatin1Char(' ') + Tag(first + k);
    return QStringLiteral("<p>%1%2 contains only variables ").arg(kIndent, Tag(equation)) +
           names.join(QLatin1Char(',')) + QStringLiteral("</p>");
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestEquationTexts : public QObject
{
    Q_OBJECT

private slots:
    void fewestVariablesFirst_data();
    void fewestVariablesFirst();
    void fewestVariablesFirstNeedsTwoSystemsOfOneSize_data();
    void fewestVariablesFirstNeedsTwoSystemsOfOneSize();
    void solvedFirst();
    void alphabeticalVariables();
    void dropDenominator();
};

void TestEquationTexts::fewestVariablesFirst_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    // Column names and types must match the QFETCH calls in fewestVariablesFirst.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("pictures");

    // Pictures run on across the sentences: z=1 is 1 and its z is 2, then y+z=3 is 3 with y as 4
    // and z as 5. The equation x+y+z=6 moves too but gets no sentence, as it holds all three
    // variables.
    QTest::newRow("all three moved")
        << "x+y+z=6;z=1;y+z=3" << "z=1;y+z=3;x+y+z=6"
        << OnlyVariable(1, 2) + OnlyVariables(3, 4, 2)
        << "+Equal =(+Literal z, +Value 1) | +Literal z | "
           "+Equal =(+Plus +(+Literal y, +Literal z), +Value 3) | +Literal y | +Literal z";
    // y+z=3 is second in both systems, so only z=1, which goes from third to first, is described.
    QTest::newRow("the middle equation kept its place")
        << "x+y+z=6;y+z=3;z=1" << "z=1;y+z=3;x+y+z=6" << OnlyVariable(1, 2)
        << "+Equal =(+Literal z, +Value 1) | +Literal z";
    QTest::newRow("a variable in several terms is named once")
        << "x+y+z=6;z=1;y+2*y+z=3" << "z=1;y+2*y+z=3;x+y+z=6"
        << OnlyVariable(1, 2) + OnlyVariables(3, 4, 2)
        << "+Equal =(+Literal z, +Value 1) | +Literal z | "
           "+Equal =(+Plus +(+Literal y, +Multiply *(+Value 2, +Literal y), +Literal z), "
           "+Value 3) | +Literal y | +Literal z";
    // With no moved equation the opening stands alone and no picture is added.
    QTest::newRow("nothing moved") << "z=1;y+z=3;x+y+z=6" << "z=1;y+z=3;x+y+z=6" << ""
                                   << "";
    // clang-format on
}

void TestEquationTexts::fewestVariablesFirst()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, lines);
    QFETCH(QString, pictures);
    auto old = Parsed(before);
    auto reordered = Parsed(after);
    // Both trees are written out before the call, so the last two comparisons can show that
    // explaining the step changed neither.
    const QString oldText = TreeText::Write(old->root);
    const QString newText = TreeText::Write(reordered->root);
    Explanation step(reordered->root);
    // The reordered system is passed before the old one, the reverse of the data columns.
    ExplanationSystemEquations::FewestVariablesFirst(step, reordered->root, old->root);
    QCOMPARE(step.html, kReorderOpening + lines);
    QCOMPARE(Pictures(step), pictures);
    QCOMPARE(TreeText::Write(old->root), oldText);
    QCOMPARE(TreeText::Write(reordered->root), newText);
}

void TestEquationTexts::fewestVariablesFirstNeedsTwoSystemsOfOneSize_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("sizes differ") << "x+y=1;y=2;x=3" << "y=2;x+y=1";
    // A single equation stands against a system of two.
    QTest::newRow("not a system") << "x+y=1" << "y=2;x+y=1";
    // clang-format on
}

void TestEquationTexts::fewestVariablesFirstNeedsTwoSystemsOfOneSize()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto old = Parsed(before);
    auto reordered = Parsed(after);
    Explanation step(reordered->root);
    ExplanationSystemEquations::FewestVariablesFirst(step, reordered->root, old->root);
    // Swapping the arguments puts the unsuitable tree on the other side. The three calls share one
    // step, so text or a picture from any of them fails the checks below.
    ExplanationSystemEquations::FewestVariablesFirst(step, old->root, reordered->root);
    ExplanationSystemEquations::FewestVariablesFirst(step, nullptr, reordered->root);
    QVERIFY(step.html.isEmpty());
    QCOMPARE(step.pictureCount, 0);
}

void TestEquationTexts::solvedFirst()
{
    auto system = Parsed(QStringLiteral("z=1;x+y+z=6;y+z=3"));
    Explanation step(system->root->firstChild);
    // The solved equation itself, z=1, is passed rather than the system, and it becomes picture 1,
    // which the sentence refers to.
    ExplanationSystemEquations::SolvedFirst(step, system->root->firstChild);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We reorder the equations, placing the solved equations "
                            "first.</p><p>In our example, the equation %1 is already solved.</p>"
                            "</center>")
                 .arg(Tag(1)));
    QCOMPARE(Pictures(step), QStringLiteral("+Equal =(+Literal z, +Value 1)"));
}

void TestEquationTexts::alphabeticalVariables()
{
    auto system = Parsed(QStringLiteral("y+x=1;x-y=3"));
    // The step sits on the left side of the first equation, y+x, two levels below the system's
    // root.
    Explanation step(system->root->firstChild->firstChild);
    ExplanationSystemEquations::AlphabeticalVariables(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We reorder variables in alphabetical order</p><p>in "
                            "order to make it easier to decide</p><p>which variable we are going "
                            "to eliminate first.</p></center>"));
    QCOMPARE(step.pictureCount, 0);
}

void TestEquationTexts::dropDenominator()
{
    // x/(x + 1) = 0 becomes x = 0.
    auto line = Parsed(QStringLiteral("x=0"));
    // The step is built on the resulting line x=0; the fraction from the example is never parsed,
    // since the function receives only the step.
    Explanation step(line->root);
    ExplanationEquation::DropDenominator(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>Since the right side of this <a href = \"#EQUATION\">"
                            "equation</a> is equal to zero,</p><p>we can get rid of the <a href "
                            "= \"#DENOMINATOR\">denominator<a/></p><p>on the left side.</p>"
                            "</center>"));
    QVERIFY(step.html.contains(QStringLiteral("\"#EQUATION\"")));
    QVERIFY(step.html.contains(QStringLiteral("\"#DENOMINATOR\"")));
    // The links in this text name fixed targets instead of numbered pictures, so the count stays
    // zero.
    QCOMPARE(step.pictureCount, 0);
}

// The Q_OBJECT class is defined in this .cpp, so its generated moc code has to be included here,
// after the class, for the test to link.
QTEST_MAIN(TestEquationTexts)
#include "tst_equationtexts.moc"
