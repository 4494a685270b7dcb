// The paragraphs of the right-triangle wizard's explanation steps: which paragraph the names
// choose, what fills it, the formula pictures, the function names and the value lines.
#include "app/Translators.h"
#include "explain/Explanation.h"
#include "explain/glossary/DefinitionTexts.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTrianglesExplanation.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

using Texts = WizardGeometryTrigonometryRightTrianglesExplanation;
using StepTextParts::Tag;

namespace {

// A line whose root is the target of a new step.
struct StepOnLine
{
    // Builds the line from its written form and hangs a step on its root. The step takes the root
    // of the line, so the line must exist first; members are initialised in the order they are
    // declared, not in the order of this list.
    explicit StepOnLine(const QString &tree)
        : line(TreeText::Line(tree)), step(std::make_unique<Texts>(line->root))
    {
    }
    // Declared before the step on purpose: it is created first and destroyed last, so the step
    // never outlives the line it points to.
    std::unique_ptr<Tree_Object> line;
    std::unique_ptr<Texts> step;
};

// A target with no connection to the paragraphs. Tests that pass all names as arguments use it,
// and can then check that it was left unchanged.
const QString kEquation = QStringLiteral("+Equal(+Literal x, +Value 1)");

// Runs the paragraph builder named by the row with the row's texts.
void Build(Explanation *step, const QString &builder, const QStringList &a)
{
    // The list holds the arguments in the order of the builder's parameters, all as text. A "+"
    // becomes true and anything else false, and the last entry of the ratio builders is a number
    // that picks the form of the formula: in the rows 7 gives a product and 8 a quotient. A row
    // must supply as many entries as its branch reads, since the list is indexed without a check.
    if (builder == QLatin1String("RatioFromSides"))
        Texts::RatioFromSidesText(step, a[0], a[1], a[2], a[3]);
    else if (builder == QLatin1String("RatioFromOtherAngle"))
        Texts::RatioFromOtherAngleText(step, a[0], a[1], a[2]);
    else if (builder == QLatin1String("RatioViaPythagoras"))
        Texts::RatioViaPythagorasText(step, a[0], a[1], a[2], a[3], a[4],
                                      a[5] == QLatin1String("+"));
    else if (builder == QLatin1String("RatioViaOtherRatio"))
        Texts::RatioViaOtherRatioText(step, a[0], a[1], a[2], a[3], a[4], a[5], a[6].toInt());
    else if (builder == QLatin1String("RatioViaInverse"))
        Texts::RatioViaInverseText(step, a[0], a[1], a[2], a[3], a[4]);
    else if (builder == QLatin1String("SideByPythagoras"))
        Texts::SideByPythagorasText(step, a[0], a[1], a[2], a[3] == QLatin1String("+"));
    else if (builder == QLatin1String("SideFromRatio"))
        Texts::SideFromRatioText(step, a[0], a[1], a[2], a[3], a[4].toInt());
    else if (builder == QLatin1String("SideViaOtherSide"))
        Texts::SideViaOtherSideText(step, a[0], a[1], a[2], a[3], a[4], a[5].toInt());
    else if (builder == QLatin1String("SideFromAngle"))
        Texts::SideFromAngleText(step, a[0], a[1], a[2]);
    else if (builder == QLatin1String("AngleFromOtherAngle"))
        Texts::AngleFromOtherAngleText(step, a[0], a[1]);
    else if (builder == QLatin1String("AngleFromRatio"))
        Texts::AngleFromRatioText(step, a[0], a[1]);
    else if (builder == QLatin1String("AngleViaInverse"))
        Texts::AngleViaInverseText(step, a[0], a[1], a[2], a[3]);
    else if (builder == QLatin1String("AngleFromSides"))
        Texts::AngleFromSidesText(step, a[0], a[1], a[2], a[3], a[4]);
    else
        QFAIL(qPrintable(builder));
}

// The translator of a language whose "arccos" is "arccos*"; every other
// text stays as it is.
class FunctionTranslator : public QTranslator
{
public:
    // The null string for other texts makes Qt fall back to the source text, so "arccos" in the
    // context "Functions" is the one name that changes.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both the context and the text must match; the same word translated in another context
        // stays as it is.
        if (QLatin1String(context) == QLatin1String("Functions") &&
            QLatin1String(source) == QLatin1String("arccos"))
            return QStringLiteral("arccos*");
        return QString();
    }
    // No translation file is loaded, so the base class would report this translator as empty. It
    // has to say otherwise to be treated as one that has texts.
    bool isEmpty() const override { return false; }
};

const QString kSinAPicture = QStringLiteral("+Trig sin(+Parenthesis(+Literal A))");

} // namespace

// Most tests call a builder on a fresh step and look at two results: the html with its numbered
// picture places, and the pictures themselves. The data functions hold the cases, and the slot of
// the same name without "_data" runs once for each row.
class TestRightTriangleTexts : public QObject
{
    Q_OBJECT

private slots:
    void ratioFromAngleShowsTheArgument_data();
    void ratioFromAngleShowsTheArgument();
    void ratioFromAngleWholeText();
    void paragraphChoice_data();
    void paragraphChoice();
    void formulaTrees_data();
    void formulaTrees();
    void internalFunctionName_data();
    void internalFunctionName();
    void translatedInverseNameMapsToInternal();
    void givenValueLine_data();
    void givenValueLine();
    void substituteValuesIntroduction();
    void pythagorasOfALegSubtracts();
    void unknownFunctionNameWritesNothing();
    void inverseFunctionParagraphs();
    void isolateSide_data();
    void isolateSide();
    void acuteAngleLinkOpensADefinition();
};

// RatioFromAngleText gets the names but not the value: the value comes from the right side of the
// line the step hangs on. The two rows differ in whether that value stands in a bracket.
void TestRightTriangleTexts::ratioFromAngleShowsTheArgument_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("picture");
    QTest::newRow("argument in a bracket")
        << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Trig sin(+Parenthesis(+Value 30)))"
        << "+Value 30";
    // The left side keeps its bracket while the right one has none, so the picture must come from
    // the function's argument itself and not from a fixed depth in the tree.
    QTest::newRow("argument without a bracket")
        << "+Equal(+Trig cos(+Parenthesis(+Literal B)), +Trig cos(+Value 45))" << "+Value 45";
    // clang-format on
}

void TestRightTriangleTexts::ratioFromAngleShowsTheArgument()
{
    QFETCH(QString, line);
    QFETCH(QString, picture);
    StepOnLine on(line);
    Texts::RatioFromAngleText(on.step.get(), QStringLiteral("sin"), QStringLiteral("A"));
    // Checked before the picture is read, so that picture 1 is known to exist and to be the only
    // one.
    QCOMPARE(on.step->pictureCount, 1);
    QCOMPARE(PictureText::Picture(*on.step, 1), picture);
}

// Compares the complete paragraph, where the other tests look for phrases. Wording, line breaks
// and the link to the angle are all fixed here.
void TestRightTriangleTexts::ratioFromAngleWholeText()
{
    StepOnLine on(QStringLiteral(
        "+Equal(+Trig tan(+Parenthesis(+Literal B)), +Trig tan(+Parenthesis(+Value 40)))"));
    // Text from before the call must be gone afterwards: the builder replaces the html and does
    // not add to it.
    on.step->html = QStringLiteral("old");
    Texts::RatioFromAngleText(on.step.get(), QStringLiteral("tan"), QStringLiteral("B"));
    QCOMPARE(on.step->html,
             QStringLiteral("<center><p>In order to find the value of <b>tan(B)</b> when <a href = "
                            "\"#ANGLE\">angle</a> <b>B</b> is known,</p><p>we need to substitute "
                            "the value of angle <b>B</b> in <b>tan(B)</b>.</p><p>In our example, "
                            "the value of angle <b>B</b> is ") +
                 Tag(1) + QStringLiteral(".</p></center>"));
}

// A row names a builder, its arguments, a phrase that only the right paragraph contains, and the
// pictures it must draw. Many rows differ just in which argument is "c", because that name is what
// tells the hypotenuse from a leg.
void TestRightTriangleTexts::paragraphChoice_data()
{
    // clang-format off
    QTest::addColumn<QString>("builder");
    // In the order of the builder's parameters; Build turns the signs and numbers into their
    // types.
    QTest::addColumn<QStringList>("args");
    // A phrase of the chosen paragraph with its filled places; empty when
    // no paragraph fits.
    QTest::addColumn<QString>("phrase");
    // All pictures of the step in one text. Empty means that the paragraph must draw none, also
    // when it does have words.
    QTest::addColumn<QString>("pictures");

    // In pictures the operators carry their symbol, as in "+Equal =" and "+Plus +", while the
    // trees written by TreeText in the other tests do not. The two forms cannot be exchanged.
    const QString sumPicture = QStringLiteral(
        "+Equal =(+Plus +(+Literal A, +Literal B, +Literal C), +Value 180)");
    // Shared by two rows below: a ratio and a side that both need the hypotenuse start from the
    // same formula.
    const QString hypotenusePicture = QStringLiteral(
        "+Equal =(+Power(+Literal c, +Value 2), +Plus +(+Power(+Literal a, +Value 2), +Power(+Literal b, +Value 2)))");

    // The arguments are function, angle, numerator and denominator, so the picture reads sin(A) =
    // a / c.
    QTest::newRow("ratio from sides")
        << "RatioFromSides" << QStringList{"sin", "A", "a", "c"}
        << "value of <b>sin(A)</b> when the side <b>a</b> and side <b>c</b> are known"
        << "+Equal =(" + kSinAPicture + ", +Dive(+Literal a, +Literal c))";
    // The second name is the angle wanted and the third the one known. The picture is the angle
    // sum, which does not depend on either of them.
    QTest::newRow("ratio from the other angle")
        << "RatioFromOtherAngle" << QStringList{"cos", "A", "B"}
        << "value of <b>cos(A)</b> when angle <b>B</b> is known,</p><p>we first need to find the "
           "value of angle <b>A</b>"
        << sumPicture;
    // Two arguments are "c" at once. The test of the first one wins, so the other two are called
    // legs, which gives the odd "leg c" in the phrase.
    QTest::newRow("pythagoras: p is c, first case")
        << "RatioViaPythagoras" << QStringList{"sin", "A", "c", "c", "b", "+"}
        << "value of <b>sin(A)</b> when leg <b>c</b> and leg <b>b</b> are known"
        << "+Equal =(+Power(+Literal c, +Value 2), +Plus +(+Power(+Literal c, +Value 2), +Power(+Literal b, +Value 2)))";
    // The third argument is the side to be found. As "c" it selects the paragraph about the
    // hypotenuse, and "+" makes the formula a sum.
    QTest::newRow("pythagoras: hypotenuse first")
        << "RatioViaPythagoras" << QStringList{"tan", "B", "c", "a", "b", "+"}
        << "when leg <b>a</b> and leg <b>b</b> are known,</p><p>we first need to find the value "
           "of the hypotenuse"
        << hypotenusePicture;
    // Now the first known side is the hypotenuse, so the words name it first and then leg b. The
    // "-" turns the sign of the last power.
    QTest::newRow("pythagoras: q is c")
        << "RatioViaPythagoras" << QStringList{"sin", "A", "a", "c", "b", "-"}
        << "when the hypotenuse and leg <b>b</b> are known,</p><p>we first need to find the value "
           "of leg <b>a</b>"
        << "+Equal =(+Power(+Literal a, +Value 2), +Plus +(+Power(+Literal c, +Value 2), -Power(+Literal b, +Value 2)))";
    // The hypotenuse is the last argument here. The words follow the order of the arguments, "leg
    // b and the hypotenuse", so this is a paragraph of its own and not the one above.
    QTest::newRow("pythagoras: r is c")
        << "RatioViaPythagoras" << QStringList{"sin", "A", "a", "b", "c", "-"}
        << "when leg <b>b</b> and the hypotenuse are known,</p><p>we first need to find the value "
           "of leg <b>a</b>"
        << "+Equal =(+Power(+Literal a, +Value 2), +Plus +(+Power(+Literal b, +Value 2), -Power(+Literal c, +Value 2)))";
    // Without a "c" no paragraph can say which side is the hypotenuse. The step then stays without
    // text and without a picture.
    QTest::newRow("pythagoras: no c") << "RatioViaPythagoras"
                                      << QStringList{"sin", "A", "a", "b", "a", "+"} << ""
                                      << "";
    // The arguments are the wanted ratio, the known ratio, the side to be found, the side known
    // and the form. With 8 the picture is the quotient c = b / sin(B).
    QTest::newRow("other ratio: hypotenuse")
        << "RatioViaOtherRatio" << QStringList{"sin", "A", "sin", "B", "c", "b", "8"}
        << "value of <b>sin(A)</b> when leg <b>b</b> and <b>sin(B)</b> are known"
        << "+Equal =(+Literal c, +Dive(+Literal b, +Trig sin(+Parenthesis(+Literal B))))";
    // The two sides have changed places and the form is 7, so the same relation appears as the
    // product b = c * sin(B).
    QTest::newRow("other ratio: leg")
        << "RatioViaOtherRatio" << QStringList{"sin", "A", "sin", "B", "b", "c", "7"}
        << "when the hypotenuse and <b>sin(B)</b> are known,</p><p>we first need to find the value "
           "of leg <b>b</b>"
        << "+Equal =(+Literal b, +Multiply *(+Literal c, +Trig sin(+Parenthesis(+Literal B))))";
    // The tangent routes use two legs: the formula is made and dropped.
    QTest::newRow("other ratio: two legs")
        << "RatioViaOtherRatio" << QStringList{"tan", "A", "tan", "B", "a", "b", "8"} << ""
        << "";
    // The names arrive with their bold tags and the identity as finished text. The builder itself
    // chooses the words and the links, "sine" and "arcsine", from the function name. This
    // paragraph has no picture.
    QTest::newRow("via inverse: sine")
        << "RatioViaInverse"
        << QStringList{"<b>sin(A)</b>", "<b>sin(B)</b>", "angle <b>B</b>", "sin",
                       "arcsin( sin(B) ) = B"}
        << "value of <b>sin(A)</b></p><p>when the value of <b>sin(B)</b> is known,</p><p>we first "
           "need to find the value of angle <b>B</b>.</p><p>This can be done by using the <a href "
           "= \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of sine called <a href = "
           "\"#ARCSIN\">arcsine</a>:</p><p><b>arcsin( sin(B) ) = B</b>."
        << "";
    // Checks the choice for the third function; the phrase is limited to the part that depends on
    // it.
    QTest::newRow("via inverse: tangent")
        << "RatioViaInverse"
        << QStringList{"<b>cos(B)</b>", "<b>tan(A)</b>", "angle <b>A</b>", "tan",
                       "arctan( tan(A) ) = A"}
        << "of tangent called <a href = \"#ARCTAN\">arctangent</a>" << "";
    // The first argument decides: "c" asks for the hypotenuse from two legs, so the paragraph
    // needs no side names.
    QTest::newRow("side: hypotenuse by pythagoras")
        << "SideByPythagoras" << QStringList{"c", "a", "b", "+"}
        << "length of the hypotenuse of a right triangle</p><p>when the lengths of the two legs "
           "are known"
        << hypotenusePicture;
    // The wanted side is a leg, so the words speak of the other leg and the hypotenuse, and the
    // formula subtracts: b^2 = c^2 - a^2.
    QTest::newRow("side: leg by pythagoras")
        << "SideByPythagoras" << QStringList{"b", "c", "a", "-"}
        << "length of one leg of a right triangle</p><p>when the lengths of the other leg and the "
           "hypotenuse are known"
        << "+Equal =(+Power(+Literal b, +Value 2), +Plus +(+Power(+Literal c, +Value 2), -Power(+Literal a, +Value 2)))";
    // A name that is none of the three sides selects no paragraph, and no picture is left behind
    // either.
    QTest::newRow("side: not a side") << "SideByPythagoras" << QStringList{"x", "a", "b", "+"}
                                      << "" << "";
    // Both sides are "c", which no real triangle asks for. The row pins down which test comes
    // first: the result is named as the hypotenuse, and so is the known side.
    QTest::newRow("side from ratio: both c")
        << "SideFromRatio" << QStringList{"sin", "A", "c", "c", "7"}
        << "length of the hypotenuse of a right triangle</p><p>when <b>sin(A)</b> and the "
           "hypotenuse are known"
        << "+Equal =(+Literal c, +Multiply *(+Literal c, " + kSinAPicture + "))";
    // In p = q * sin(A) the product computes p. Here p is a, a leg, and the known side q is the
    // hypotenuse.
    QTest::newRow("side from ratio: product computes p")
        << "SideFromRatio" << QStringList{"sin", "A", "a", "c", "7"}
        << "length of one leg of a right triangle</p><p>when <b>sin(A)</b> and the hypotenuse are "
           "known"
        << "+Equal =(+Literal a, +Multiply *(+Literal c, " + kSinAPicture + "))";
    // The same names with form 8: the quotient c = a / sin(A) computes q, so the wanted and the
    // known side change places in the words too.
    QTest::newRow("side from ratio: quotient computes q")
        << "SideFromRatio" << QStringList{"sin", "A", "a", "c", "8"}
        << "length of the hypotenuse of a right triangle</p><p>when <b>sin(A)</b> and leg <b>a</b> "
           "are known"
        << "+Equal =(+Literal c, +Dive(+Literal a, " + kSinAPicture + "))";
    // Neither side is the hypotenuse. The paragraph still exists for this builder and names the
    // known leg: a = b / tan(B).
    QTest::newRow("side from ratio: two legs")
        << "SideFromRatio" << QStringList{"tan", "B", "b", "a", "8"}
        << "length of one leg of a right triangle</p><p>when <b>tan(B)</b> and leg <b>b</b> are "
           "known"
        << "+Equal =(+Literal a, +Dive(+Literal b, +Trig tan(+Parenthesis(+Literal B))))";
    // The first argument is the side asked for in the end, a. The formula computes a different one
    // on the way: the product gives b from c and sin(B).
    QTest::newRow("via other side: product")
        << "SideViaOtherSide" << QStringList{"a", "sin", "B", "b", "c", "7"}
        << "value of leg <b>a</b></p><p>when <b>sin(B)</b> and the hypotenuse are known,</p><p>we "
           "first need to find the value of leg <b>b</b>"
        << "+Equal =(+Literal b, +Multiply *(+Literal c, +Trig sin(+Parenthesis(+Literal B))))";
    // With the quotient the step computes c from b instead, so the last sentence asks for the
    // hypotenuse and the middle one names leg b as known.
    QTest::newRow("via other side: quotient")
        << "SideViaOtherSide" << QStringList{"a", "sin", "B", "b", "c", "8"}
        << "value of leg <b>a</b></p><p>when <b>sin(B)</b> and leg <b>b</b> are known,</p><p>we "
           "first need to find the value of the hypotenuse"
        << "+Equal =(+Literal c, +Dive(+Literal b, +Trig sin(+Parenthesis(+Literal B))))";
    // The final side is the hypotenuse while both sides of the formula are legs: b = a / tan(A)
    // comes first, and c can follow from the two legs.
    QTest::newRow("via other side: hypotenuse wanted")
        << "SideViaOtherSide" << QStringList{"c", "tan", "A", "a", "b", "8"}
        << "value of hypotenuse</p><p>when <b>tan(A)</b> and leg <b>a</b> are known,</p><p>we "
           "first need to find the value of leg <b>b</b>"
        << "+Equal =(+Literal b, +Dive(+Literal a, +Trig tan(+Parenthesis(+Literal A))))";
    // No argument is "c", so no paragraph fits and the step stays empty, picture included.
    QTest::newRow("via other side: no c")
        << "SideViaOtherSide" << QStringList{"a", "tan", "A", "a", "b", "7"} << "" << "";
    // Only the words are made here. The ratio still has to be calculated, so there is no formula
    // to show yet.
    QTest::newRow("side from angle: hypotenuse")
        << "SideFromAngle" << QStringList{"c", "sin", "A"}
        << "value of the hypotenuse</p><p>when the value of angle <b>A</b> is known</p><p>we "
           "first need to calculate the value of <b>sin(A)</b>"
        << "";
    // For a leg the name is part of the sentence, and a comma follows it that the hypotenuse's
    // paragraph does not have.
    QTest::newRow("side from angle: leg")
        << "SideFromAngle" << QStringList{"b", "tan", "A"}
        << "value of leg <b>b</b>,</p><p>when the value of angle <b>A</b> is known" << "";
    // The wanted angle comes first and is named twice in the paragraph. The picture is the same
    // angle sum as for a ratio found from the other angle.
    QTest::newRow("angle from the other angle")
        << "AngleFromOtherAngle" << QStringList{"A", "B"}
        << "value of angle <b>A</b>,</p><p>when the value of angle <b>B</b> is known,</p><p>we "
           "can find the value of angle <b>A</b> by applying"
        << sumPicture;
    // The identity is taken over letter for letter, with its spacing, while the words "cosine" and
    // "arccosine" follow from the first argument.
    QTest::newRow("angle from its ratio: cosine")
        << "AngleFromRatio" << QStringList{"cos", "arccos( cos (A) ) = A"}
        << "when its cosine is known,</p><p>we need to employ the <a href = \"#INV_TRIG\">inverse "
           "trigonometric</a> function</p><p>of cosine called <a href = \"#ARCCOS\">arccosine</a>:"
           "</p><p><b>arccos( cos (A) ) = A</b>."
        << "";
    // The angle wanted is A, the ratio known belongs to B. The phrase checks that the two do not
    // get mixed up: tan(B) leads to B first.
    QTest::newRow("angle via inverse: tangent")
        << "AngleViaInverse" << QStringList{"angle <b>A</b>", "tan", "B", "arctan( tan(B) ) = B"}
        << "measure of angle <b>A</b>,</p><p>when we know the value of <b>tan(B)</b></p><p>we first "
           "need to calculate the value of angle <b>B</b>"
        << "";
    // The hypotenuse stands in the numerator here, so the words must put it first. The formula
    // simply follows the arguments.
    QTest::newRow("angle from sides: hypotenuse first")
        << "AngleFromSides" << QStringList{"angle <b>B</b>", "cos", "B", "c", "a"}
        << "when the values of the hypotenuse and leg <b>a</b> are known"
        << "+Equal =(+Trig cos(+Parenthesis(+Literal B)), +Dive(+Literal c, +Literal a))";
    // The usual place of the hypotenuse, below the fraction line: leg a is named first and sin(A)
    // = a / c is shown.
    QTest::newRow("angle from sides: hypotenuse second")
        << "AngleFromSides" << QStringList{"angle <b>A</b>", "sin", "A", "a", "c"}
        << "measure of angle <b>A</b>,</p><p>when the values of leg <b>a</b> and the hypotenuse "
           "are known,</p><p>we first need to calculate the value of <b>sin(A)</b>"
        << "+Equal =(" + kSinAPicture + ", +Dive(+Literal a, +Literal c))";
    // With two legs both are named, and the ratio to calculate is the tangent, a / b.
    QTest::newRow("angle from sides: two legs")
        << "AngleFromSides" << QStringList{"angle <b>A</b>", "tan", "A", "a", "b"}
        << "when the values of leg <b>a</b> and leg <b>b</b> are known,</p><p>we first need to "
           "calculate the value of <b>tan(A)</b>"
        << "+Equal =(+Trig tan(+Parenthesis(+Literal A)), +Dive(+Literal a, +Literal b))";
    // clang-format on
}

// One slot serves all the builders, so what is checked here holds for each of the rows: the frame
// of the paragraph, filled places, the pictures and an unchanged target.
void TestRightTriangleTexts::paragraphChoice()
{
    QFETCH(QString, builder);
    QFETCH(QStringList, args);
    QFETCH(QString, phrase);
    QFETCH(QString, pictures);
    StepOnLine on(kEquation);
    Build(on.step.get(), builder, args);
    // A row without a phrase expects no html at all. Its pictures are still compared below, which
    // catches a formula that was drawn although no text refers to it.
    if (phrase.isEmpty()) {
        QCOMPARE(on.step->html, QString());
    } else {
        // The common opening and the closing tags show that a complete paragraph was chosen and
        // not a fragment.
        QVERIFY2(on.step->html.startsWith(QLatin1String("<center><p>In order to ")),
                 qPrintable(on.step->html));
        QVERIFY2(on.step->html.endsWith(QLatin1String(".</p></center>")),
                 qPrintable(on.step->html));
        QVERIFY2(on.step->html.contains(phrase), qPrintable(on.step->html));
        // A percent sign left over would be a place in the text that got no argument.
        QVERIFY(!on.step->html.contains(QLatin1Char('%')));
    }
    QCOMPARE(StepTextParts::Pictures(*on.step), pictures);
    // The formula trees were made on the target's line and are gone again.
    QCOMPARE(TreeText::Write(on.line->root), kEquation);
}

// The two formula builders by themselves. They return trees, so the expected texts are in
// TreeText's form, without the operators' symbols.
void TestRightTriangleTexts::formulaTrees_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("tree");
    // Form 7 puts the first side alone on the left: a = c * cos(B).
    QTest::newRow("ratio, product") << "ratio" << QStringList{"cos", "B", "a", "c", "7"}
                                    << "+Equal(+Literal a, +Multiply(+Literal c, +Trig cos(+Parenthesis(+Literal B))))";
    // Form 8 of RatioFormula leaves the function on the left, tan(A) = a / b. That is not the
    // quotient used to find a side, for which QuotientFormula exists.
    QTest::newRow("ratio, fraction") << "ratio" << QStringList{"tan", "A", "a", "b", "8"}
                                     << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Dive(+Literal a, +Literal b))";
    // Takes no form number; the first side is the result and the second is divided by the
    // function.
    QTest::newRow("quotient") << "quotient" << QStringList{"sin", "B", "c", "b"}
                              << "+Equal(+Literal c, +Dive(+Literal b, +Trig sin(+Parenthesis(+Literal B))))";
    // A name as it is shown to the user, "arcsin", must enter the tree under its internal name
    // "sinInv".
    QTest::newRow("shown inverse name") << "quotient" << QStringList{"arcsin", "B", "c", "b"}
                                        << "+Equal(+Literal c, +Dive(+Literal b, +Trig sinInv(+Parenthesis(+Literal B))))";
    // clang-format on
}

void TestRightTriangleTexts::formulaTrees()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, args);
    QFETCH(QString, tree);
    StepOnLine on(kEquation);
    // The third and fourth arguments have different roles in the two builders, as the rows show,
    // so the same list cannot be passed to both.
    Node_Object *formula =
        kind == QLatin1String("ratio")
            ? Texts::RatioFormula(on.step.get(), args[0], args[1], args[2], args[3],
                                  args[4].toInt())
            : Texts::QuotientFormula(on.step.get(), args[0], args[1], args[2], args[3]);
    QCOMPARE(TreeText::Write(formula), tree);
    // The formula must come back detached. If it hung on the line, the text of the target would
    // change and the deletion below would cut into a tree still in use.
    QVERIFY(!formula->parent);
    // Although it has no parent, the tree has to belong to the step's line.
    QVERIFY(TreeText::OwnedBy(formula, on.line.get()));
    QCOMPARE(TreeText::LinkErrors(formula), QString());
    // Nothing above the formula would delete it, so the caller has to. It happens here while the
    // line it belongs to still exists.
    Node_Object::DeleteSubtree(formula);
}

// Covers shown names, names that are already internal, and names the function does not know.
void TestRightTriangleTexts::internalFunctionName_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("internal");
    QTest::newRow("arcsin") << "arcsin" << "sinInv";
    QTest::newRow("arccos") << "arccos" << "cosInv";
    QTest::newRow("arctan") << "arctan" << "tanInv";
    QTest::newRow("cos") << "cos" << "cos";
    QTest::newRow("sin") << "sin" << "sin";
    // An internal name maps to itself, so applying the function twice does no harm.
    QTest::newRow("tanInv") << "tanInv" << "tanInv";
    QTest::newRow("cosInv") << "cosInv" << "cosInv";
    // Unknown names come back unchanged, and so does the empty one. There is no error value that a
    // caller would have to check.
    QTest::newRow("log passes") << "log" << "log";
    QTest::newRow("empty passes") << "" << "";
    // clang-format on
}

void TestRightTriangleTexts::internalFunctionName()
{
    QFETCH(QString, name);
    QFETCH(QString, internal);
    QCOMPARE(Texts::InternalFunctionName(name), internal);
}

// A shown name may be a translated one. The test installs a language in which arccos looks
// different and expects both spellings to lead to the same internal name.
void TestRightTriangleTexts::translatedInverseNameMapsToInternal()
{
    FunctionTranslator translator;
    Translators::Install(&translator);
    // Makes sure that the translator is active; without this the next lines could fail for a
    // reason that has nothing to do with the mapping.
    QCOMPARE(QCoreApplication::translate("Functions", "arccos"), QStringLiteral("arccos*"));
    QCOMPARE(Texts::InternalFunctionName(QStringLiteral("arccos*")), QStringLiteral("cosInv"));
    // The untranslated name must keep working while another language is installed.
    QCOMPARE(Texts::InternalFunctionName(QStringLiteral("arccos")), QStringLiteral("cosInv"));
    // The star alone means nothing: arcsin is not translated here, so "arcsin*" is an unknown name
    // and passes through.
    QCOMPARE(Texts::InternalFunctionName(QStringLiteral("arcsin*")), QStringLiteral("arcsin*"));
    // The translator is a local object and must be taken out before it goes out of scope, and
    // before other tests compare texts.
    Translators::Remove(&translator);
    // With the translator gone, the three shown names are the plain ones again.
    QCOMPARE(TranslatedSinName(), QStringLiteral("sin"));
    QCOMPARE(TranslatedCosName(), QStringLiteral("cos"));
    QCOMPARE(TranslatedTanName(), QStringLiteral("tan"));
}

// The values are numbers, and the picture must show them as a user would write them, not with the
// digits of their binary form.
void TestRightTriangleTexts::givenValueLine_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("picture");
    QTest::newRow("0.1") << 0.1 << "+Value 0.1";
    QTest::newRow("3.3") << 3.3 << "+Value 3.3";
    // As a double, the float nearest to 0.6 is about 0.600000024. Six significant digits bring it
    // back to 0.6.
    QTest::newRow("float of 0.6") << double(0.6f) << "+Value 0.6";
    // A value without a short decimal form shows the limit itself: six digits and no more.
    QTest::newRow("one third") << 1.0 / 3.0 << "+Value 0.333333";
    QTest::newRow("30") << 30.0 << "+Value 30";
    // clang-format on
}

void TestRightTriangleTexts::givenValueLine()
{
    QFETCH(double, value);
    QFETCH(QString, picture);
    StepOnLine on(kEquation);
    // Unlike the paragraph builders, GivenValueLine adds to the text. The introduction set here
    // must still stand in front afterwards.
    on.step->html = QStringLiteral("<center>intro</center>");
    // The name comes with its own words and tags; the builder adds the value as a picture.
    Texts::GivenValueLine(on.step.get(), QStringLiteral("side <b>a</b>"), value);
    QCOMPARE(on.step->html, QStringLiteral("<center>intro</center>") +
                                StepTextParts::IsEqualTo(QStringLiteral("side <b>a</b>"), 1));
    QCOMPARE(StepTextParts::Pictures(*on.step), picture);
}

void TestRightTriangleTexts::substituteValuesIntroduction()
{
    StepOnLine on(kEquation);
    // Old text that must disappear: this builder starts the paragraph anew, and the example
    // heading follows it.
    on.step->html = QStringLiteral("old");
    Texts::SubstituteValuesText(on.step.get());
    QCOMPARE(on.step->html, QStringLiteral("<center><p>We proceed by substituting the given "
                                           "values</p><p>into the formula.</p></center>") +
                                StepTextParts::kExample);
}

// The flag false stands for a leg. A mix-up of the sign would still give a well-formed picture, so
// the whole tree is compared.
void TestRightTriangleTexts::pythagorasOfALegSubtracts()
{
    StepOnLine on(kEquation);
    Texts::RatioViaPythagorasText(on.step.get(), QStringLiteral("sin"), QStringLiteral("A"),
                                  QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b"),
                                  false);
    // a^2 = c^2 + -b^2 reads as a² = c² − b².
    QCOMPARE(
        PictureText::Picture(*on.step, 1),
        QStringLiteral("+Equal =(+Power(+Literal a, +Value 2), +Plus +(+Power(+Literal c, +Value "
                       "2), -Power(+Literal b, +Value 2)))"));
}

// A function without an inverse paragraph must not produce half a text. Three builders stay
// completely silent, while InverseFunctionText drops just its opening part.
void TestRightTriangleTexts::unknownFunctionNameWritesNothing()
{
    const QString log = QStringLiteral("log");
    // A new line and step for each builder, so that one builder's output cannot hide in the next
    // one's check.
    for (int builder = 0; builder < 3; ++builder) {
        StepOnLine on(kEquation);
        if (builder == 0)
            Texts::AngleFromRatioText(on.step.get(), log, QStringLiteral("x"));
        else if (builder == 1)
            Texts::AngleViaInverseText(on.step.get(), QStringLiteral("angle <b>A</b>"), log,
                                       QStringLiteral("B"), QStringLiteral("x"));
        else
            Texts::RatioViaInverseText(on.step.get(), QStringLiteral("<b>sin(A)</b>"),
                                       QStringLiteral("<b>log(B)</b>"),
                                       QStringLiteral("angle <b>B</b>"), log, QStringLiteral("x"));
        QCOMPARE(on.step->html, QString());
        // No text alone is not enough: a picture without a place in the text would be left over.
        QCOMPARE(on.step->pictureCount, 0);
    }
    // The inverse step keeps its identity and its example.
    StepOnLine on(kEquation);
    // Three separate lines supply the pictures: the identity, the value given and the result.
    // Their content is arbitrary here, since only the text is compared. They are local to the test
    // and outlive the call.
    auto identity = TreeText::Line(QStringLiteral("+Equal(+Literal y, +Literal x)"));
    auto given = TreeText::Line(QStringLiteral("+Equal(+Literal x, +Value 2)"));
    auto result = TreeText::Line(QStringLiteral("+Equal(+Literal y, +Value 3)"));
    // The target stays out of this builder's text; all it shows comes from the three lines passed
    // in.
    Texts::InverseFunctionText(on.step.get(), QStringLiteral("x"), log, identity.get(), given.get(),
                               result.get());
    // The sentence that would name the function and its inverse is missing, and the paragraph
    // starts at "In other words". The places are filled in one pass, so %2, the indent, may occur
    // twice while the pictures keep the numbers 1, 2 and 3.
    QCOMPARE(
        on.step->html,
        QStringLiteral("<center><p>In other words, we will use the following "
                       "identity:</p><p>%1</p><p>where <b>x</b> is an acute angle.</p></center>"
                       "<p>In our example,</p><p>%2%3.</p><p>Therefore,</p><p>%2%4.</p>")
            .arg(Tag(1), StepTextParts::kIndent, Tag(2), Tag(3)));
}

// The same builder with a function it knows: now the opening sentences appear in front, with the
// link chosen from "sin", and the rest is the same as for an unknown name.
void TestRightTriangleTexts::inverseFunctionParagraphs()
{
    StepOnLine on(kEquation);
    auto identity = TreeText::Line(QStringLiteral(
        "+Equal(+Trig sinInv(+Parenthesis(+Trig sin(+Parenthesis(+Literal A)))), +Literal A)"));
    auto given =
        TreeText::Line(QStringLiteral("+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 0.5)"));
    // The result line chains two equations, A = arcsin(0.5) = 30, which the tree holds as an
    // equation on the right side of another.
    auto result = TreeText::Line(QStringLiteral(
        "+Equal(+Literal A, +Equal(+Trig sinInv(+Parenthesis(+Value 0.5)), +Value 30))"));
    Texts::InverseFunctionText(on.step.get(), QStringLiteral("A"), QStringLiteral("sin"),
                               identity.get(), given.get(), result.get());
    QCOMPARE(
        on.step->html,
        QStringLiteral("<center><p>Now that we found the value of <b>sin(A)</b>,</p><p>we are "
                       "ready to find the measure of angle <b>A</b></p><p>by applying the "
                       "inverse trigonometric function</p><p><a href = \"#ARCSIN\">arcsine</a> "
                       "to each side of the equation.</p><p>In other words, we will use the "
                       "following identity:</p><p>%1</p><p>where <b>A</b> is an acute "
                       "angle.</p></center><p>In our example,</p><p>%2%3.</p><p>Therefore,"
                       "</p><p>%2%4.</p>")
            .arg(Tag(1), StepTextParts::kIndent, Tag(2), Tag(3)));
    // The third picture must show the whole chain and not stop at the first equation.
    QCOMPARE(PictureText::Picture(*on.step, 3),
             QStringLiteral("+Equal =(+Literal A, +Equal =(+Trig sinInv(+Parenthesis(+Value 0.5)), "
                            "+Value 30))"));
}

// The target is the line after the root was taken, and the line before it is always c^2 = 25. The
// rows vary the left side of the target, since that is where the exponent and the variable are
// looked up.
void TestRightTriangleTexts::isolateSide_data()
{
    // clang-format off
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<int>("variablePicture"); // 0: left out
    // The second picture in each row: the equation before the step, passed in separately from the
    // target.
    const QString before =
        QStringLiteral("+Equal =(+Power(+Literal c, +Value 2), +Value 25)");
    // The left side is already just c. It holds no exponent, yet 1 / 2 is shown, and the variable
    // can be taken as it stands.
    QTest::newRow("the variable alone")
        << "+Equal(+Literal c, +Value 5)"
        << "+Dive(+Value 1, +Value 2) | " + before + " | +Value 5 | -Value 5 | +Literal c" << 5;
    // The left side is still (c^2)^(1/2). The exponent is its last child, and the variable is
    // reached through the bracket and the inner power.
    QTest::newRow("the bracketed power")
        << "+Equal(+Power(+Parenthesis(+Power(+Literal c, +Value 2)), +Dive(+Value 1, +Value 2)), "
           "+Value 5)"
        << "+Dive(+Value 1, +Value 2) | " + before + " | +Value 5 | -Value 5 | +Literal c" << 5;
    // Any other shape leaves the variable out instead of guessing.
    QTest::newRow("a power without its bracket")
        << "+Equal(+Power(+Literal c, +Dive(+Value 1, +Value 2)), +Value 5)"
        << "+Dive(+Value 1, +Value 2) | " + before + " | +Value 5 | -Value 5" << 0;
    // The first picture is again the last child of the left side, which is 0 in this sum. The
    // variable is not taken from the bracket, because the bracket does not hold a power.
    QTest::newRow("a bracket without a power")
        << "+Equal(+Plus(+Parenthesis(+Literal c), +Value 0), +Value 5)"
        << "+Value 0 | " + before + " | +Value 5 | -Value 5" << 0;
    // clang-format on
}

void TestRightTriangleTexts::isolateSide()
{
    QFETCH(QString, kept);
    QFETCH(QString, pictures);
    QFETCH(int, variablePicture);
    // The step hangs on the line after the root was taken, while the equation before it is a line
    // of its own and is handed over by its root.
    StepOnLine on(kept);
    auto before = TreeText::Line(QStringLiteral("+Equal(+Power(+Literal c, +Value 2), +Value 25)"));
    Texts::IsolateSideText(on.step.get(), before->root);
    // Compares the pictures in their order, which is also the numbering that the tags in the text
    // refer to.
    QCOMPARE(StepTextParts::Pictures(*on.step), pictures);
    const QString html = on.step->html;
    QVERIFY(html.startsWith(
        QLatin1String("<center><p>In this <a href = \"#NON_LINEAR\">non-linear</a>")));
    // Picture 1, the exponent, belongs to the sentence about the power both sides are raised to.
    QVERIFY(html.contains(
        QStringLiteral("which in this example is equal to:</p><p>%1.</p>").arg(Tag(1))));
    // The equation c^2 = 25 has the solutions 5 and -5: picture 2 is the equation, 3 and 4 are the
    // two values.
    QVERIFY(html.contains(
        QStringLiteral("<p>Notice that %1 has two distinct solutions,</p><p>%2 and %3.</p>")
            .arg(Tag(2), Tag(3), Tag(4))));
    // Without a variable the text must not point to a fifth picture that does not exist, so the
    // place in the last sentence stays empty.
    const QString variable = variablePicture ? Tag(variablePicture) : QString();
    QVERIFY(html.endsWith(
        QStringLiteral("since %1 stands for the length of a side of a triangle.</p></center>")
            .arg(variable)));
    // The negated copy is the text's own; the target keeps its sign.
    QCOMPARE(on.line->root->lastChild->sign, '+');
}

// A link is useful only if the glossary knows its key. The test checks both ends: the key written
// by the paragraphs and the definition found under it.
void TestRightTriangleTexts::acuteAngleLinkOpensADefinition()
{
    const QStringList names{"sin", "cos", "tan"};
    // Each function has its own paragraph, so the link has to be checked in all three.
    for (const QString &f : names) {
        StepOnLine on(kEquation);
        Texts::AngleFromRatioText(on.step.get(), f, QStringLiteral("identity"));
        QVERIFY(
            on.step->html.contains(QLatin1String("<a href = \"#ACUTE_ANGLE\">acute</a> angle")));
        // The closing quotation mark is part of the search, so "#ACUTE_ANGLE" does not match and
        // only the shorter key would.
        QVERIFY(!on.step->html.contains(QLatin1String("\"#ACUTE\"")));
    }
    DefinitionTexts glossary;
    // A known key has a number above 0.
    QVERIFY(glossary.KeyNumber(QStringLiteral("ACUTE_ANGLE")) > 0);
    const QString definition = glossary.DefinitionText(QStringLiteral("ACUTE_ANGLE"));
    // Trimmed first, so that blanks do not count; a definition has to be more than a word or two.
    QVERIFY(definition.trimmed().size() > 10);
}

// As in the ratio tests, the test class lives in the .cpp file and needs its moc code included
// after it.
QTEST_MAIN(TestRightTriangleTexts)
#include "tst_righttriangletexts.moc"
