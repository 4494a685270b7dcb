// The right-triangle wizard's six ratios: each builder's routes in order, the intermediate steps
// they take on the way, and whole solutions that ask for ratios.
#include "app/MessageCatalogue.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/RightTriangleSheet.h"
#include "support/TreeText.h"
#include "wizard/trigonometry/TrigOptions.h"

#include <QtTest>

#include <cmath>
#include <memory>

using W = WizardGeometryTrigonometryRightTriangles;

namespace {

// Maps the short names used in the rows, such as sinA, B or c, to the wizard's quantities. QMap
// iterates in key order and capitals sort before small letters, which is why the expected states
// read "B,sinB" and "A,cosB" and not the other way round.
const QMap<QString, W::Quantity> &Names()
{
    return RightTriangleSheet::Names();
}

// Takes comma-separated pairs such as "a=3,c=5". A given value does not count as found: the first
// row of routes_data gives A, a and c and still expects just "found sinA".
void SetValues(W *wizard, const QString &given)
{
    RightTriangleSheet::SetValues(wizard, given);
}

// The found and wanted flags, then the step flags, then the count.
QString State(const W *wizard)
{
    // Names are gathered by walking the map, so the order in the text depends on the keys and not
    // on the order in which the wizard set its flags.
    QStringList found;
    QStringList wanted;
    for (auto it = Names().cbegin(); it != Names().cend(); ++it) {
        if (wizard->found[it.value()])
            found << it.key();
        if (wizard->wanted[it.value()])
            wanted << it.key();
    }
    // An empty list still leaves its label and the space after it, hence the expected text "found
    // ; wanted sinA" when nothing was found.
    QStringList state{"found " + found.join(','), "wanted " + wanted.join(',')};
    // A step flag adds its word when it is set and nothing when it is clear, so an expected state
    // without "otherAngle" or "thirdSide" also asserts that the flag stayed false.
    if (wizard->otherAngleStepDone)
        state << "otherAngle";
    if (wizard->thirdSideStepDone)
        state << "thirdSide";
    state << QStringLiteral("count %1").arg(wizard->quantityCount);
    return state.join(QStringLiteral("; "));
}

// In the written form of a tree, a node is its sign, its type and its text, with the children in
// brackets after it. The rows paste this piece into longer lines, so its spelling must match what
// TreeText::Write gives.
const QString kSinA = QStringLiteral("+Trig sin(+Parenthesis(+Literal A))");
const QString kSinB = QStringLiteral("+Trig sin(+Parenthesis(+Literal B))");

} // namespace

// Three levels of test: single calls of ComputeFirstWanted on a bare tree, complete solutions with
// a known last line, and complete solutions in which the numbers of all lines are held against one
// known triangle.
class TestRightTriangleRatios : public QObject
{
    Q_OBJECT

private slots:
    void routes_data();
    void routes();
    void doneStepsCloseTheirRoutes();
    void wholeSolution_data();
    void wholeSolution();
    void everyOfferedQuantityFitsTheTriangle_data();
    void everyOfferedQuantityFitsTheTriangle();
};

// A row gives the wizard one wanted ratio and some values, then states the line of the first call
// and, where "then" is filled, the line of a second call. Several rows give more values than
// needed or too few, since what they test is which route is taken first.
void TestRightTriangleRatios::routes_data()
{
    // clang-format off
    QTest::addColumn<QString>("wanted");
    // Values set before the first call, in the form SetValues reads. An empty text gives none.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("line"); // empty: no route, nothing changes
    // Text of State after the first call. In these rows the count is 1 when the line is an
    // intermediate step and 0 when it states the wanted ratio itself or when there is no route.
    QTest::addColumn<QString>("state");
    // Part of the step's paragraph. Empty with a line present means that the step must have no
    // text at all, not that the text goes unchecked.
    QTest::addColumn<QString>("phrase");
    // Values that stand in for the solved intermediate line, set before the second call. Empty
    // ends the row after the first call.
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("next");

    // The angle and both sides would each give sin A. The expected line takes the angle, so this
    // row fixes the order of the two routes.
    QTest::newRow("sin A from its angle first")
        << "sinA" << "A=30,a=3,c=5" << "+Equal(" + kSinA + ", +Trig sin(+Parenthesis(+Value 30)))"
        << "found sinA; wanted sinA; count 0"
        << "value of <b>sin(A)</b> when <a href = \"#ANGLE\">angle</a> <b>A</b> is known" << "" << "";
    // The line keeps a / c in letters; putting in 3 and 5 is not part of this step.
    QTest::newRow("sin A from two sides, in letters")
        << "sinA" << "a=3,c=5" << "+Equal(" + kSinA + ", +Dive(+Literal a, +Literal c))"
        << "found sinA; wanted sinA; count 0"
        << "value of <b>sin(A)</b> when the side <b>a</b> and side <b>c</b> are known" << "" << "";
    // The same sides as above with A = 0 added: the zero must not open the angle route, so the
    // line is again a / c.
    QTest::newRow("an angle of 0 is no angle")
        << "sinA" << "A=0,a=3,c=5" << "+Equal(" + kSinA + ", +Dive(+Literal a, +Literal c))"
        << "found sinA; wanted sinA; count 0" << "side <b>a</b> and side <b>c</b>" << "" << "";
    // tan A is a / b and b is missing, so the first line is b^2 = c^2 - a^2, with the minus
    // carried as the sign of the second power. It gives 25 - 9 = 16, so b = 4 is set and the
    // second call can write a / b.
    QTest::newRow("tan A: the third side first")
        << "tanA" << "a=3,c=5"
        << "+Equal(+Power(+Literal b, +Value 2), +Plus(+Power(+Literal c, +Value 2), -Power(+Literal a, +Value 2)))"
        << "found b; wanted tanA; thirdSide; count 1"
        << "value of <b>tan(A)</b> when the hypotenuse and leg <b>a</b> are known,</p><p>we first need to find the value of leg <b>b</b>"
        << "b=4" << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Dive(+Literal a, +Literal b))";
    // The mirror of the row before: tan B is b / a, so here a is the missing leg and the paragraph
    // has to name tan(B) and b.
    QTest::newRow("tan B: the third side names tan B")
        << "tanB" << "b=4,c=5"
        << "+Equal(+Power(+Literal a, +Value 2), +Plus(+Power(+Literal c, +Value 2), -Power(+Literal b, +Value 2)))"
        << "found a; wanted tanB; thirdSide; count 1"
        << "value of <b>tan(B)</b> when the hypotenuse and leg <b>b</b> are known,</p><p>we first need to find the value of leg <b>a</b>"
        << "" << "";
    // cos A is b / c. With both legs given, c^2 = 9 + 16 is a sum, so both powers carry a plus
    // sign.
    QTest::newRow("cos A: the hypotenuse first")
        << "cosA" << "a=3,b=4"
        << "+Equal(+Power(+Literal c, +Value 2), +Plus(+Power(+Literal a, +Value 2), +Power(+Literal b, +Value 2)))"
        << "found c; wanted cosA; thirdSide; count 1"
        << "value of <b>cos(A)</b> when leg <b>a</b> and leg <b>b</b> are known" << "" << "";
    // The relation is written with the known leg alone on the left: 4 = b / 0.75 gives b = 3, and
    // the second call then has both legs for a / b.
    QTest::newRow("tan A through tan B and a")
        << "tanA" << "tanB=0.75,a=4"
        << "+Equal(+Literal a, +Dive(+Literal b, +Trig tan(+Parenthesis(+Literal B))))"
        << "found tanB; wanted tanA; count 1" << ""
        << "b=3" << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Dive(+Literal a, +Literal b))";
    // With b known instead, the same relation is written as a product: 3 = a * 0.75, which gives a
    // = 4.
    QTest::newRow("tan A through tan B and b")
        << "tanA" << "tanB=0.75,b=3"
        << "+Equal(+Literal b, +Multiply(+Literal a, +Trig tan(+Parenthesis(+Literal B))))"
        << "found tanB; wanted tanA; count 1" << "" << "" << "";
    // This route takes two intermediate steps. First c = 3 / 0.6 = 5, then a^2 = 25 - 9 from the
    // second call; a / c could follow only after that.
    QTest::newRow("sin A through sin B and b")
        << "sinA" << "sinB=0.6,b=3" << "+Equal(+Literal c, +Dive(+Literal b, " + kSinB + "))"
        << "found sinB; wanted sinA; count 1"
        << "value of <b>sin(A)</b> when leg <b>b</b> and <b>sin(B)</b> are known"
        << "c=5" << "+Equal(+Power(+Literal a, +Value 2), +Plus(+Power(+Literal c, +Value 2), -Power(+Literal b, +Value 2)))";
    // With c given, the other form of the ratio is used: b = 5 * 0.6 = 3.
    QTest::newRow("sin A through sin B and c")
        << "sinA" << "sinB=0.6,c=5" << "+Equal(+Literal b, +Multiply(+Literal c, " + kSinB + "))"
        << "found sinB; wanted sinA; count 1"
        << "when the hypotenuse and <b>sin(B)</b> are known,</p><p>we first need to find the value of leg <b>b</b>"
        << "" << "";
    // No side ratio is possible from c alone, so the angle sum comes first. The line raises no
    // found flag, only otherAngle. Once A = 60 is set, the second call takes the angle route of
    // the first row.
    QTest::newRow("sin A from the other angle")
        << "sinA" << "B=30,c=10" << "+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 180)"
        << "found ; wanted sinA; otherAngle; count 1"
        << "value of <b>sin(A)</b> when angle <b>B</b> is known,</p><p>we first need to find the value of angle <b>A</b>"
        << "A=60" << "+Equal(" + kSinA + ", +Trig sin(+Parenthesis(+Value 60)))";
    // With neither side known, the line just restates sin B = 0.6 and the wizard adds B to the
    // wanted quantities itself. That is why the state lists B under wanted although the row asks
    // for sin A alone.
    QTest::newRow("sin A through only sin B")
        << "sinA" << "sinB=0.6" << "+Equal(" + kSinB + ", +Value 0.6)"
        << "found B,sinB; wanted B,sinA; count 1"
        << "value of <b>sin(A)</b></p><p>when the value of <b>sin(B)</b> is known,</p><p>we first need to find the value of angle <b>B</b>.</p>"
           "<p>This can be done by using the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of sine called "
           "<a href = \"#ARCSIN\">arcsine</a>:</p><p><b>arcsin( sin(B) ) = B</b>."
        << "" << "";
    // The identity is spaced differently here than in the row before, "arcsin (sin (B) )" against
    // "arcsin( sin(B) )". The comparison is literal, so both spellings are fixed by these rows.
    QTest::newRow("cos B through only sin B: spaced identity")
        << "cosB" << "sinB=0.6" << "+Equal(" + kSinB + ", +Value 0.6)"
        << "found B,sinB; wanted B,cosB; count 1" << "<b>arcsin (sin (B) ) = B</b>" << "" << "";
    // The ratio of one angle leads to that angle, here A, even though the wanted ratio belongs to
    // B.
    QTest::newRow("cos B through only cos A")
        << "cosB" << "cosA=0.8" << "+Equal(+Trig cos(+Parenthesis(+Literal A)), +Value 0.8)"
        << "found A,cosA; wanted A,cosB; count 1"
        << "value of <b>cos(B)</b></p><p>when the value of <b>cos(A)</b> is known,</p><p>we first need to find the value of angle <b>A</b>."
           "</p><p>This can be done by using the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of cosine called "
           "<a href = \"#ARCCOS\">arccosine</a>:</p><p><b>arccos( cos(A) ) = A</b>."
        << "" << "";
    QTest::newRow("tan B through only tan A")
        << "tanB" << "tanA=2" << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Value 2)"
        << "found A,tanA; wanted A,tanB; count 1" << "<b>arctan( tan(A) ) = A</b>" << "" << "";
    QTest::newRow("tan B from its angle")
        << "tanB" << "B=40" << "+Equal(+Trig tan(+Parenthesis(+Literal B)), +Trig tan(+Parenthesis(+Value 40)))"
        << "found tanB; wanted tanB; count 0" << "value of <b>tan(B)</b>" << "" << "";
    // An empty line means that ComputeFirstWanted must return false and leave the tree as it was.
    QTest::newRow("nothing to go on") << "sinA" << "" << "" << "found ; wanted sinA; count 0" << "" << "" << "";
    QTest::newRow("a ratio of 0 is no ratio") << "sinA" << "sinB=0" << "" << "found ; wanted sinA; count 0"
                                              << "" << "" << "";
    // clang-format on
}

// Builds one tree for the row and calls ComputeFirstWanted on it once, or twice where "then" is
// filled. The QtTest macros return from the function when they fail, so a later check can rely on
// the earlier ones.
void TestRightTriangleRatios::routes()
{
    QFETCH(QString, wanted);
    QFETCH(QString, given);
    QFETCH(QString, line);
    QFETCH(QString, state);
    QFETCH(QString, phrase);
    QFETCH(QString, then);
    QFETCH(QString, next);
    RightTriangleSheet sheet;
    W *wizard = sheet.wizard;
    SetValues(wizard, given);
    // The flag is set directly, without the panel, so the call sees exactly one wanted quantity.
    wizard->wanted[Names().value(wanted)] = true;
    // The tree is given the sheet's page and style but is held by the test, so the expected text
    // covers this one line and nothing else on the page.
    auto work =
        std::make_unique<Tree_Object>(60, 500, sheet.page->style, sheet.page.get(), nullptr);
    Tree_Object *piece = work.get();
    // Text of the untouched tree, taken before the call so that a row without a route can prove
    // that nothing was written.
    const QString empty = TreeText::Write(piece->root);
    // The return value alone must tell whether a route exists; it is true for an intermediate step
    // as well as for the ratio itself.
    QCOMPARE(wizard->ComputeFirstWanted(piece), !line.isEmpty());
    QCOMPARE(State(wizard), state);
    // Rows without a route end here, since there is no step to look at below.
    if (line.isEmpty()) {
        QCOMPARE(TreeText::Write(piece->root), empty);
        QVERIFY(piece->explanations.empty());
        return;
    }
    QCOMPARE(TreeText::Write(piece->root), line);
    // Must hold before the first explanation is fetched in the next line.
    QCOMPARE(piece->explanations.size(), size_t(1));
    const Explanation *step = Explanation::Of(piece, 0);
    // The step has to point at the root of the line just written, which is a comparison of
    // pointers and not of text.
    QCOMPARE(step->target, piece->root);
    // The tangents' intermediate legs have no paragraph of their own.
    if (phrase.isEmpty())
        QCOMPARE(step->html, QString());
    else
        QVERIFY2(step->html.contains(phrase), qPrintable(step->html));
    QCOMPARE(TreeText::LinkErrors(piece->root), QString());
    if (then.isEmpty())
        return;
    // The same wizard and the same tree are used again, so the flags left by the first call are
    // part of what the second one is tested on. The comparison below also shows that the new line
    // replaces the old one.
    SetValues(wizard, then);
    QVERIFY(wizard->ComputeFirstWanted(piece));
    QCOMPARE(TreeText::Write(piece->root), next);
}

// The step flags keep a route from being taken twice. This test sets them by hand and expects the
// routes behind them to be closed.
void TestRightTriangleRatios::doneStepsCloseTheirRoutes()
{
    // With a Pythagoras step written already, tan A from a and c has no
    // route left; with the angle sum written, sin A from B has none either.
    RightTriangleSheet sheet;
    W *wizard = sheet.wizard;
    auto work =
        std::make_unique<Tree_Object>(60, 500, sheet.page->style, sheet.page.get(), nullptr);
    Tree_Object *piece = work.get();
    // The same values as the row "tan A: the third side first", where they do give a route. Only
    // the flag set below makes the difference.
    SetValues(wizard, "a=3,c=5");
    wizard->wanted[W::TanA] = true;
    wizard->thirdSideStepDone = true;
    QVERIFY(!wizard->ComputeFirstWanted(piece));
    // Clears the values of the first half, so that a and c cannot offer sin A another route.
    wizard->ResetValues();
    SetValues(wizard, "B=30");
    wizard->wanted[W::SinA] = true;
    wizard->otherAngleStepDone = true;
    QVERIFY(!wizard->ComputeFirstWanted(piece));
    // The next wanted quantity with a route is taken instead.
    wizard->wanted[W::AngleA] = false;
    // Still no route for sin A, but sin B follows directly from B = 30. A wanted quantity that is
    // stuck must not stop the search.
    wizard->wanted[W::SinB] = true;
    QVERIFY(wizard->ComputeFirstWanted(piece));
    QCOMPARE(TreeText::Write(piece->root),
             "+Equal(" + kSinB + ", +Trig sin(+Parenthesis(+Value 30)))");
    QVERIFY(wizard->found[W::SinB]);
    // Passing over sin A must not mark it as found.
    QVERIFY(!wizard->found[W::SinA]);
}

// Rows for complete solutions: what is typed, what is chosen in the panel, and the text of the
// very last line on the sheet.
void TestRightTriangleRatios::wholeSolution_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("wanted");
    // Compared as exact text, so it also fixes how many digits a result is written with: nine
    // significant ones for the sides and ratios here, two decimals for the angle.
    QTest::addColumn<QString>("last");

    // b^2 = 75 ends at a decimal like every other value of the triangle.
    QTest::newRow("A = 30, c = 10: sin A, a and b")
        << "A=30,c=10" << "sinA,a,b" << "+Equal(+Literal b, +Value 8.66025404)";
    // arcsin 0.6 gives B = 36.87, and A = 90 - 36.87 = 53.13 is the last line.
    QTest::newRow("sin B and c: sin A and A")
        << "sinB=0.6,c=5" << "sinA,A" << "+Equal(+Literal A, +Value 53.13)";
    // The last line belongs to the last ratio of the list: tan B = 4 / 3.
    QTest::newRow("a and b: the six ratios")
        << "a=3,b=4" << "sinA,sinB,cosA,cosB,tanA,tanB"
        << "+Equal(+Trig tan(+Parenthesis(+Literal B)), +Value 1.33333333)";
    // The leg found by Pythagoras serves the ratio after it.
    QTest::newRow("a = 5, c = 10: tan A through an exact leg")
        << "a=5,c=10" << "tanA" << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Value 0.577350269)";
    // Here b is asked for itself and is also needed by the second wish: cos A = sqrt(75) / 10 =
    // 0.866025404.
    QTest::newRow("a = 5, c = 10: b, then cos A from it")
        << "a=5,c=10" << "b,cosA" << "+Equal(+Trig cos(+Parenthesis(+Literal A)), +Value 0.866025404)";
    // clang-format on
}

// Goes the user's way through the sheet. The order matters: typing and solving bring up the choice
// of quantities, and the steps run to the end after that choice is made.
void TestRightTriangleRatios::wholeSolution()
{
    QFETCH(QString, given);
    QFETCH(QString, wanted);
    QFETCH(QString, last);
    RightTriangleSheet sheet;
    sheet.Type(given);
    sheet.Solve();
    QList<W::Quantity> chosen;
    for (const QString &name : wanted.split(QLatin1Char(',')))
        chosen << Names().value(name);
    QVERIFY(sheet.Choose(chosen));
    sheet.SolveToEnd();
    // A complete solution must leave this one message and no other.
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    QCOMPARE(sheet.Lines().last(), last);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // Every value a line gave back fits the triangle.
    const auto &v = sheet.wizard->values;
    // The check needs c in each row. An unset value is -1, so a missing hypotenuse would fail the
    // Pythagoras test below instead of passing unseen.
    const double c = v[W::SideC];
    // A leg that no line gave back is worked out from the other two sides; the test for > 0 leaves
    // out the -1 of an unset value.
    const double a = v[W::SideA] > 0 ? v[W::SideA] : std::sqrt(c * c - v[W::SideB] * v[W::SideB]);
    const double b = v[W::SideB] > 0 ? v[W::SideB] : std::sqrt(c * c - a * a);
    // The tolerance grows with c^2, because the sides come back from written decimals: 8.66025404
    // squared is not exactly 75.
    QVERIFY(std::fabs(a * a + b * b - c * c) < 1e-6 * c * c);
    const double angleA = std::asin(a / c) * 180 / M_PI;
    const QList<QPair<W::Quantity, double>> expected{
        {W::SinA, a / c}, {W::SinB, b / c}, {W::CosA, b / c},    {W::CosB, a / c},
        {W::TanA, a / b}, {W::TanB, b / a}, {W::AngleA, angleA}, {W::AngleB, 90 - angleA}};
    // Quantities the solution never reached stay at -1 and are skipped. The tolerance is just
    // above 0.005, the largest error of an angle rounded to two decimals.
    for (const auto &pair : expected)
        if (v[pair.first] > 0)
            QVERIFY2(std::fabs(v[pair.first] - pair.second) < 0.006,
                     qPrintable(QStringLiteral("%1: %2").arg(pair.first).arg(v[pair.first])));
    // The last line's side, whatever its form, is the triangle's.
    const Node_Object *right = sheet.page->data->LastLine()->root->lastChild;
    // Evaluated with no values for letters, so the last right side has to be a number by itself.
    const double lastValue = EqualityCheck::EvaluateAt(right, {});
    QVERIFY(std::isfinite(lastValue) && lastValue > 0);
}

void TestRightTriangleRatios::everyOfferedQuantityFitsTheTriangle_data()
{
    // clang-format off
    // The triangle a = 3, b = 4, c = 5, given by two or three of its
    // quantities as the boxes hold them; every quantity the panel offers
    // is asked for.
    QTest::addColumn<int>("unit"); // 0 degrees, 1 radians
    QTest::addColumn<QString>("given");
    // The angles are 36.87 and 53.13 degrees, and 4 / 3 is typed as 1.3333. The rows with a single
    // angle or ratio leave the size of the triangle open; the test asks just for what the panel
    // offers, so it needs no special case for them.
    for (const char *given :
         {"a=3,b=4", "a=3,c=5", "b=4,c=5", "A=36.87,c=5", "A=36.87,a=3", "A=36.87,b=4", "B=53.13,c=5",
          "B=53.13,a=3", "B=53.13,b=4", "A=36.87,B=53.13,c=5", "sinA=0.6,c=5", "sinA=0.6,a=3",
          "cosA=0.8,b=4", "cosA=0.8,c=5", "tanA=0.75,a=3", "tanA=0.75,b=4", "sinB=0.8,b=4",
          "sinB=0.8,c=5", "cosB=0.6,a=3", "cosB=0.6,c=5", "tanB=1.3333,a=3", "tanB=1.3333,b=4",
          "A=36.87", "B=53.13", "sinA=0.6", "cosB=0.6", "tanA=0.75"})
        QTest::newRow(given) << 0 << QString::fromLatin1(given);
    // The same triangle with its angles in radians, 0.6435 and 0.9273. The prefix keeps the row
    // names apart, since "a=3,b=4" occurs in both lists.
    for (const char *given : {"a=3,b=4", "A=0.6435,c=5", "B=0.9273,a=3", "A=0.6435,B=0.9273,b=4",
                              "sinA=0.6,c=5", "tanB=1.3333,b=4", "A=0.6435", "cosB=0.6"})
        QTest::newRow(qPrintable(QStringLiteral("radians: ") + given)) << 1 << QString::fromLatin1(given);
    // clang-format on
}

// Chooses whatever the panel offers, solves to the end and then reads the written lines back. Two
// things must hold: no line states a wrong number, and no chosen quantity goes without a line.
void TestRightTriangleRatios::everyOfferedQuantityFitsTheTriangle()
{
    QFETCH(int, unit);
    QFETCH(QString, given);
    RightTriangleSheet sheet(unit);
    sheet.Type(given);
    sheet.Solve();
    // The panel has to be there before its texts are read; otherwise an empty offer could not be
    // told from a missing panel.
    QVERIFY(sheet.Panel());
    QList<W::Quantity> offered;
    // A quantity counts as offered when the text of its check box is among the panel's texts, so
    // the list follows the panel and is not repeated in the test.
    for (int quantity = 0; quantity < W::QuantityCount; ++quantity)
        if (sheet.PanelTexts().contains(
                TrigOptions::CheckBoxText(static_cast<W::Quantity>(quantity))))
            offered << static_cast<W::Quantity>(quantity);
    QVERIFY(sheet.Choose(offered));
    // The choice alone must already write a first line, before the remaining steps are run.
    QVERIFY(sheet.LineCount() > 0);
    sheet.SolveToEnd();
    QCOMPARE(sheet.Messages(), QStringList{MessageText(46)});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));

    const double rightAngle = unit == 0 ? 90 : M_PI / 2;
    // atan gives radians; the factor turns them into the sheet's unit. In degrees 0.6435 * 90 /
    // 1.5708 = 36.87, in radians the factor is 1.
    const double angleA = std::atan(0.75) * rightAngle / (M_PI / 2);
    const QMap<W::Quantity, double> triangle{{W::SinA, 0.6},
                                             {W::SinB, 0.8},
                                             {W::CosA, 0.8},
                                             {W::CosB, 0.6},
                                             {W::TanA, 0.75},
                                             {W::TanB, 4.0 / 3},
                                             {W::SideA, 3},
                                             {W::SideB, 4},
                                             {W::SideC, 5},
                                             {W::AngleA, angleA},
                                             {W::AngleB, rightAngle - angleA}};
    // Typed to five digits; degrees to the two decimals of the inverse function.
    const auto fits = [&triangle, unit](W::Quantity quantity, double value) {
        // Relies on the enumeration: the two angles must come after all ratios and sides. A
        // quantity added behind them would be given the tolerance for degrees.
        const bool degrees = quantity >= W::AngleA && unit == 0;
        // Relative for everything but degrees: for tan B the limit is about 0.00013, and the typed
        // 1.3333 is off by 0.00003.
        const double tolerance = degrees ? 0.011 : 1e-4 * triangle[quantity];
        return std::fabs(value - triangle[quantity]) <= tolerance;
    };
    // Every line that states a quantity's number states the triangle's.
    QSet<W::Quantity> stated;
    // A second sheet lends its wizard as a reader, so that reading the lines does not disturb the
    // values of the sheet under test.
    RightTriangleSheet reader;
    for (const auto &line : sheet.page->data->lines) {
        // Without the reset, a value read from an earlier line would be reported again for this
        // one.
        reader.wizard->ResetValues();
        reader.wizard->RecordSolvedValue(line.get());
        for (int each = 0; each < W::QuantityCount; ++each) {
            const auto quantity = static_cast<W::Quantity>(each);
            const double value = reader.wizard->values[quantity];
            // -1 is the mark of an unset value. It is stored and not computed, so the exact
            // comparison is sound.
            if (value == -1.0)
                continue;
            stated << quantity;
            QVERIFY2(fits(quantity, value), qPrintable(QStringLiteral("%1 = %2 in %3")
                                                           .arg(W::FileName(quantity))
                                                           .arg(value)
                                                           .arg(TreeText::Write(line->root))));
        }
    }
    // Every quantity asked for is stated by a line.
    for (const W::Quantity quantity : offered)
        QVERIFY2(stated.contains(quantity),
                 qPrintable(W::FileName(quantity) + QLatin1Char('\n') + sheet.Lines().join('\n')));
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// below it for the slots to be found.
QTEST_MAIN(TestRightTriangleRatios)
#include "tst_righttriangleratios.moc"
