// The explanations the circle wizard writes for its own lines: the formulas of the topics, the
// stages of the circle through three points, and the radius and centre of a typed equation.
#include "wizard/geometry/WizardCircleExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphTerms.h"
#include "graph/VariableScope.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"
#include "solve/StepPass.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/ConicExplanations.h"
#include "wizard/geometry/WizardCircle.h"

#include <memory>

namespace {

// Four non-breaking spaces, because HTML would collapse ordinary leading blanks and the lines of
// an example would lose their indent.
const QString kSpacer = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
const QString kBreak = QStringLiteral("<p> <br> </p>");
// The text is just (x1, y1), whatever the name says: the endpoints text uses it for the first
// endpoint, and the three-point text for the first of its points.
const QString kCenterPair = QStringLiteral("<b>(x<sub>1</sub>, y<sub>1</sub>)</b>");
const QString kSecondPair = QStringLiteral("<b>(x<sub>2</sub>, y<sub>2</sub>)</b>");
const QString kThirdPair = QStringLiteral("<b>(x<sub>3</sub>, y<sub>3</sub>)</b>");
const QString kA = QStringLiteral("<b>a</b>");
const QString kB = QStringLiteral("<b>b</b>");
const QString kR = QStringLiteral("<b>r</b>");
// The letters must stay the same as in kA, kB and kR, since the texts around this formula speak of
// a, b and r by those names. The typed-equation texts and the three-point texts share it, so a
// change here shows up in both groups.
const QString kGeneralFormula = QStringLiteral("(x + -a)^2 + (y + -b)^2 = r^2");

// The picture of the pair (u, v) made of copies of the two nodes.
QString PairImage(Explanation *step, Node_Object *u, Node_Object *v)
{
    // The pair is built from detached copies, so u and v stay where they are in their own trees or
    // in InputNodes. The pair is needed just long enough to draw it and is released before
    // returning; the caller gets a string to put into the HTML.
    Node_Object *pair = step->MakeOrderedPair(DetachedCopy(u), DetachedCopy(v));
    const QString picture = step->AddNodeImage(pair);
    Explanation::ReleaseOrderedPair(pair);
    return picture;
}

// The nodes of the box texts, owned by the line while a text is built.
class InputNodes
{
public:
    // The nodes come out in the order of the boxes, so values[i] belongs to the i-th box of the
    // list. A null box is read as empty text instead of being skipped, which keeps the later
    // indexes in step.
    InputNodes(Tree_Object *line, std::initializer_list<const InputBox *> boxes)
    {
        for (const InputBox *box : boxes)
            nodes.push_back(WizardObject::StringToNode(box ? box->text() : QString(), line));
    }
    // The nodes end with this object, at the closing brace of the Explain method that declared it.
    // A SetText method therefore has to take its pictures and numbers during the call and must not
    // keep the pointers.
    ~InputNodes()
    {
        for (Node_Object *node : nodes)
            Node_Object::DeleteSubtree(node);
    }
    // A copy would hold the same pointers, and its destructor would delete the same nodes a second
    // time.
    InputNodes(const InputNodes &) = delete;
    InputNodes &operator=(const InputNodes &) = delete;
    // The index is not checked; it must be below the number of boxes given to the constructor.
    Node_Object *operator[](size_t i) const { return nodes[i]; }
    // Gives the nodes as a plain array for SetSubstitutionText, valid as long as this object
    // lives.
    Node_Object *const *data() const { return nodes.data(); }

private:
    std::vector<Node_Object *> nodes;
};

} // namespace

WizardCircleExplanation::WizardCircleExplanation(Node_Object *target) : Explanation(target) {}

WizardCircleExplanation::~WizardCircleExplanation() = default;

// --- Texts of the topics -------------------------------------------------------------------

void WizardCircleCenterRadiusExplanation::SetText(Node_Object *x1, Node_Object *y1,
                                                  Node_Object *radius)
{
    // The text is built in two halves: the general formula first, then the user's own values. The
    // center tag opened here is closed by the second half, so the two must stay together. The NOTE
    // string is Qt's disambiguation argument and takes part in the lookup of the translation along
    // with the source text, so editing either one can lose an existing translation.
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a href = "
              "\"#CIRCLE\">circle</a></p><p>when its center and radius are known,</p><p>we need "
              "to use the following formula:</p><p>%1,</p><p>where %2 is the center of the "
              "circle</p><p>and %3 is its radius.</p>",
              "NOTE: %1 is the formula, %2 is the center point and %3 is the radius.")
               .arg(AddFormulaImage(QStringLiteral("(x + -x_1)^2 + (y + -y_1)^2 = r^2")),
                    kCenterPair, kR);
    // The pictures are made in statements of their own, which fixes the order in which they are
    // added to the step. As arguments of one arg() call they would be made in an unspecified
    // order.
    const QString radiusPicture = AddNodeImage(radius);
    const QString center = PairImage(this, x1, y1);
    html += QStringLiteral("</center><p> <br> </p>") +
            tr("<p>In our example,</p><p>%1 the radius is equal to %2</p><p>%3 and the center "
               "is equal to %4.</p>",
               "NOTE: %1 and %3 are spacers, %2 is the radius and %4 is the center point.")
                .arg(kSpacer, radiusPicture, kSpacer, center);
}

void WizardCircleCenterDiameterExplanation::SetText(Node_Object *x1, Node_Object *y1,
                                                    Node_Object *diameter)
{
    // The formula is the one of the centre and radius topic, because the circle equation needs r
    // and not the diameter; the sentence added below tells the reader how to get from one to the
    // other.
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a href = "
              "\"#CIRCLE\">circle</a></p><p>when its center and diameter are known,</p><p>we "
              "need to use the following formula:</p><p>%1,</p><p>where %2 is the center of the "
              "circle</p><p>and %3 is its radius.</p>",
              "NOTE: %1 is the formula, %2 is the center point and %3 is the radius.")
               .arg(AddFormulaImage(QStringLiteral("(x + -x_1)^2 + (y + -y_1)^2 = r^2")),
                    kCenterPair, kR);
    html += tr("<p>The radius can be found by dividing the diameter by 2.</p>");
    // The radius is shown as an undivided fraction, so the reader sees where it comes from. A
    // diameter of 7 gives the string "7/2", not 3.5. The format 'g' with 6 keeps up to six
    // significant digits and writes no trailing zeros. The diameter itself is drawn from its node
    // below, as it was entered.
    const double d = diameter->EvaluateSigned(QStringLiteral("x"), 0);
    const QString half = AddFormulaImage(QString::number(d, 'g', 6) + QStringLiteral("/2"));
    const QString diameterPicture = AddNodeImage(diameter);
    const QString center = PairImage(this, x1, y1);
    html += QStringLiteral("</center><p> <br> </p>") +
            tr("<p>In our example,</p><p>%1 the radius is equal to %2</p><p>%3 (since the "
               "diameter is equal to %4)</p><p>%5 and the center is equal to %6.</p>",
               "NOTE: %1, %3 and %5 are spacers, %2 is the radius, %4 is the diameter and %6 is "
               "the center point.")
                .arg(kSpacer, half, kSpacer, diameterPicture, kSpacer, center);
}

void WizardCircleCenterPointExplanation::SetText(Node_Object *x1, Node_Object *y1, Node_Object *x2,
                                                 Node_Object *y2)
{
    // No radius is given in this topic, so the right side of the formula is the squared distance
    // from the centre to the point. With centre (1, 2) and point (4, 6) it is 3^2 + 4^2 = 25,
    // which is r^2 without taking a root.
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a href = "
              "\"#CIRCLE\">circle</a></p><p>when its center and a <a href = \"#POINT\">point</a> "
              "on the circle are known,</p><p>we need to use the following formula:</p><p>%1,"
              "</p><p>where %2 is the center of the circle</p><p>and %3 is any point on the "
              "circle.</p>",
              "NOTE: %1 is the formula, %2 is the center point and %3 is the point on the "
              "circle.")
               .arg(AddFormulaImage(QStringLiteral(
                        "(x + -x_1)^2 + (y + -y_1)^2 = (x_2 + -x_1)^2 + (y_2 + -y_1)^2")),
                    kCenterPair, kSecondPair);
    // Argument order matters from here on: the first pair is the centre and the second the point
    // on the circle. Swapped, they would give the same radius but a circle around the wrong point.
    const QString center = PairImage(this, x1, y1);
    const QString point = PairImage(this, x2, y2);
    html += QStringLiteral("</center><p> <br> </p>") +
            tr("<p>In our example,</p><p>%1 the center is equal to %2</p><p>%3 and the point on "
               "the circle is %4.</p>",
               "NOTE: %1 and %3 are spacers, %2 is the center point and %4 is the point on the "
               "circle.")
                .arg(kSpacer, center, kSpacer, point);
}

void WizardCircleEndPointsDiameterExplanation::SetText(Node_Object *x1, Node_Object *y1,
                                                       Node_Object *x2, Node_Object *y2)
{
    // The centre is the midpoint of the two endpoints, and the right side is divided by 4 because
    // the radius is half the diameter and the half gets squared. For (0, 0) and (6, 8) the centre
    // is (3, 4) and the right side is (36 + 64)/4 = 25. The endpoints enter symmetrically, so
    // their order does not change the circle.
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a href = "
              "\"#CIRCLE\">circle</a></p><p>when two <a href = \"#ENDPOINT\">endpoints</a> of a "
              "diameter are known,</p><p>we need to use the following formula:</p><p>%1,</p><p>"
              "where %2 and %3 are the endpoints of the diameter.</p>",
              "NOTE: %1 is the formula, %2 and %3 are the endpoints.")
               .arg(AddFormulaImage(QStringLiteral("(x + -(x_1 + x_2)/2)^2 + (y + -(y_1 + "
                                                   "y_2)/2)^2 = ((x_2 + -x_1)^2 + (y_2 + "
                                                   "-y_1)^2)/4")),
                    kCenterPair, kSecondPair);
    const QString first = PairImage(this, x1, y1);
    const QString second = PairImage(this, x2, y2);
    html += QStringLiteral("</center><p> <br> </p>") +
            tr("<p>In our example,</p><p>%1 %2 and %3 are the endpoints of the diameter.</p>",
               "NOTE: %1 is a spacer, %2 and %3 are the endpoints.")
                .arg(kSpacer, first, second);
}

// --- Texts of a typed equation ---------------------------------------------------------------

void WizardCircleFindRadiusExplanation::SetIntroText()
{
    // The intro is for lines on which the typed equation is still being transformed. It needs no
    // node and no picture, so it can be set before any result is known. It assigns html, so
    // whatever is to follow it must be added afterwards.
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the radius of the given <a href = \"#CIRCLE\">circle</a></p>"
              "<p>the <a href = \"#EQUATION\">equation</a> needs to be expressed in <a href = "
              "\"#GRAPHABLE_FORM\">graphable form</a>.</p>") +
           QStringLiteral("</center>");
}

void WizardCircleFindRadiusExplanation::SetText(Node_Object *radius)
{
    // This text belongs to the line that gives the answer. For a right side of 25 it explains the
    // radius 5; the node passed in is the finished radius, not the constant under the root.
    html = QStringLiteral("<center>") +
           tr("<p>Once the <a href = \"#CIRCLE\">circle</a> is written in <a href = "
              "\"#GRAPHABLE_FORM\">graphable form</a>:</p><p>%1,</p><p>the radius is given by the "
              "square root of the</p><p><a href = \"#CONSTANT\">constant</a> on the right side of "
              "the <a href = \"#EQUATION\">equation</a>.</p>",
              "NOTE: %1 is the formula of a circle.")
               .arg(AddFormulaImage(kGeneralFormula));
    html += tr("<p>In our example, the radius is equal to %1.</p>", "NOTE: %1 is the radius.")
                .arg(AddNodeImage(radius)) +
            QStringLiteral("</center>");
}

void WizardCircleFindCenterExplanation::SetIntroText()
{
    // Same role as the intro for the radius, with the centre as the goal; it also replaces the
    // text the step had before.
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the center of the given <a href = \"#CIRCLE\">circle</a></p>"
              "<p>the <a href = \"#EQUATION\">equation</a> needs to be expressed in <a href = "
              "\"#GRAPHABLE_FORM\">graphable form</a>.</p>") +
           QStringLiteral("</center>");
}

void WizardCircleFindCenterExplanation::SetText(Node_Object *center)
{
    // The centre arrives as one node that already holds both coordinates, so it is drawn directly
    // and PairImage is not needed.
    html = QStringLiteral("<center>") +
           tr("<p>Once the <a href = \"#CIRCLE\">circle</a> is in <a href = "
              "\"#GRAPHABLE_FORM\">graphable form</a>:</p><p>%1,</p><p>the center %2 can be read "
              "directly from</p><p>the circle <a href = \"#EQUATION\">equation</a>.</p>",
              "NOTE: %1 is the formula of a circle and %2 is the center point.")
               .arg(AddFormulaImage(kGeneralFormula), QStringLiteral("<b>(a, b)</b>"));
    html += tr("<p>In our example, the center point is equal to</p><p>%1.</p>",
               "NOTE: %1 is the center point.")
                .arg(AddNodeImage(center));
    // The reader gets this warning because the formula has -a and -b inside the brackets. In (x +
    // 2)^2 + (y + -3)^2 = 25 the centre is (-2, 3): x + 2 is x + -a with a = -2.
    html += tr("<p>Note that both %1 and %2 <a href = \"#COORDINATE\">coordinates</a> change "
               "sign</p><p>because of the negative sign that precedes them</p><p>in the standard "
               "circle equation.</p>",
               "NOTE: %1 and %2 are the names of the coordinates.")
                .arg(QStringLiteral("<b>x</b>"), QStringLiteral("<b>y</b>")) +
            QStringLiteral("</center>");
}

// --- Texts of the circle through three points --------------------------------------------------

void WizardCircleThreePointsExplanation::SetGeneralText()
{
    // Text for the first line of the solution, where the general equation is written three times,
    // once for each point. The values of the points are left for SetSubstitutionText on the next
    // line.
    html += QStringLiteral("<center>") +
            tr("<p>The <a href = \"#EQUATION\">equation</a> of a <a href = \"#CIRCLE\">circle</a> "
               "can be written as</p><p>%1</p><p>where %2 is the center of the circle,</p><p>%3 "
               "is its radius and</p><p>%4 represents any point on the circle.</p>",
               "NOTE: %1 is the formula, %2 is the center point, %3 is the radius and %4 is a "
               "point.")
                .arg(AddFormulaImage(kGeneralFormula), QStringLiteral("<b>(a, b)</b>"), kR,
                     QStringLiteral("<b>(x, y)</b>"));
    html += tr("<p>We know three %1 pairs</p><p>through which the circle passes.</p><p>Therefore, "
               "we write these three equations.</p>",
               "NOTE: %1 is a point.")
                .arg(QStringLiteral("<b>(x, y)</b>")) +
            QStringLiteral("</center>");
}

// The array holds x1, y1, x2, y2, x3, y3 in this order. As a parameter it is a plain pointer, so
// the 6 is not enforced by the compiler and the caller must supply all six nodes.
void WizardCircleThreePointsExplanation::SetSubstitutionText(Node_Object *const coordinates[6])
{
    html += QStringLiteral("<center>") +
            tr("<p>The <a href = \"#EQUATION\">equation</a> of a <a href = \"#CIRCLE\">circle</a> "
               "can be written as</p><p>%1,</p><p>where %2 is the center of the circle,</p><p>%3 "
               "is its radius and</p><p>%4 represents any point on the circle.</p>",
               "NOTE: %1 is the formula, %2 is the center point, %3 is the radius and %4 is a "
               "point.")
                .arg(AddFormulaImage(kGeneralFormula), QStringLiteral("<b>(a, b)</b>"), kR,
                     QStringLiteral("<b>(x, y)</b>"));
    html += tr("<p>This means the equation is completely determined</p><p>by the values of %1, "
               "%2 and %3.</p>",
               "NOTE: %1, %2 and %3 are the names of the unknowns.")
                .arg(kA, kB, kR);
    const QString first = PairImage(this, coordinates[0], coordinates[1]);
    const QString second = PairImage(this, coordinates[2], coordinates[3]);
    const QString third = PairImage(this, coordinates[4], coordinates[5]);
    // One arg() call fills all nine markers in a single pass. Chained calls would search the text
    // already inserted as well, and a percent sign followed by a digit in it could be taken for a
    // marker.
    html += tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of the <a href = "
               "\"#CIRCLE\">circle</a> passing through three points,</p><p>we need to "
               "substitute</p><p>%1 for %2,</p><p>%3 for %4 and</p><p>%5 for %6,</p><p>and <a "
               "href = \"#SOLVE\">solve</a> the resulting system of three equations in <a href = "
               "\"#VARIABLE\">variables</a> %7, %8 and %9.</p>",
               "NOTE: %1, %3 and %5 are point names, %2, %4 and %6 their values, %7, %8 and %9 "
               "the names of the unknowns.")
                .arg(kCenterPair, first, kSecondPair, second, kThirdPair, third, kA, kB, kR);
    // This outlines the stages that follow, so it has to be kept in line with them when the way
    // the system is solved changes.
    html += tr("<p>In order to solve the system,</p><p>we first reduce the second equation to "
               "the first one</p><p>to calculate the values of %1 and %2,</p><p>then we replace "
               "the calculated values of %3 and %4</p><p>in the third equation to obtain the "
               "value of %5.</p>",
               "NOTE: %1 to %5 are the names of the unknowns.")
                .arg(kA, kB, kA, kB, kR);
    html += tr("<p>Finally we substitute the values of %1, %2 and %3 in the general circle "
               "equation,</p><p>to obtain the final equation of the circle.</p>",
               "NOTE: %1, %2 and %3 are the names of the unknowns.")
                .arg(kA, kB, kR) +
            QStringLiteral("</center>");
}

void WizardCircleThreePointsExplanation::SetSubtractionText(Node_Object *firstRow,
                                                            Node_Object *secondRow)
{
    html += QStringLiteral("<center>") +
            tr("<p>We have a system of three <a href = \"#NON_LINEAR\">non-linear</a> <a href = "
               "\"#EQUATION\">equations</a></p><p>in variables %1, %2 and %3.</p>",
               "NOTE: %1, %2 and %3 are the names of the unknowns.")
                .arg(kA, kB, kR);
    // Expanded, each equation holds a^2 + b^2 on the left and r^2 on the right, so a difference of
    // two cancels all the squares. With (2, 0) as first point and (0, 0) as third, 4 - 4a + a^2 +
    // b^2 = r^2 minus a^2 + b^2 = r^2 leaves 4 - 4a = 0, so a = 1.
    html += tr("<p>Since %1, %2 and %3 are present with</p><p>the same <a href = "
               "\"#COEFFICIENT\">coefficient</a> in all three equations,</p><p>subtracting any "
               "two equations from each other</p><p>produces one linear equation in variables %4 "
               "and %5.</p>",
               "NOTE: %1, %2 and %3 are the squares of the unknowns, %4 and %5 two unknowns.")
                .arg(QStringLiteral("<b>a<sup>2</sup></b>"), QStringLiteral("<b>b<sup>2</sup></b>"),
                     QStringLiteral("<b>r<sup>2</sup></b>"), kA, kB);
    // The rows are drawn as they stand, so they must already be the results of the subtraction
    // when this is called.
    html += tr("<p>In our example, we subtract</p><p>the third equation from the first one "
               "and</p><p>the third equation from the second one</p><p>and obtain these two "
               "linear equations:</p><p>%1,</p><p>%2.</p><p>In subsequent steps of this "
               "solution, we will</p><p>solve the above 2x2 system of linear equations.</p>",
               "NOTE: %1 and %2 are the two linear equations.")
                .arg(AddNodeImage(firstRow), AddNodeImage(secondRow));
}

void WizardCircleThreePointsExplanation::SetCenterValuesText(Node_Object *a, Node_Object *b)
{
    html += QStringLiteral("<center>") +
            tr("<p>Now that we know the values of %1 and %2</p><p>we substitute them into the "
               "third <a href = \"#EQUATION\">equation</a></p><p>in order to find the value of "
               "%3.</p>",
               "NOTE: %1, %2 and %3 are the names of the unknowns.")
                .arg(kA, kB, kR);
    ExplanationGeneral::InOurExample(this);
    // The names go in as ready HTML and the values as nodes; each name must be followed by its own
    // value.
    ExplanationGeneral::IsEqualTo2(this, kA, a, kB, b);
}

void WizardCircleThreePointsExplanation::SetPositiveRootText()
{
    // The exponent 1/2 is written out as a fixed formula because the unknown here is r^2, whose
    // exponent 2 has the reciprocal 1/2.
    html = QStringLiteral("<center>") +
           tr("<p>In this <a href = \"#NON_LINEAR\">non-linear</a> <a href = "
              "\"#EQUATION\">equation</a>, the <a href = \"#VARIABLE\">variable</a> needs to be "
              "isolated.</p><p>This is accomplished when both sides are <a href = "
              "\"#EXPONENTIATE\">exponentiated</a> by</p><p>the <a href = "
              "\"#RECIPROCAL\">reciprocal</a> of the variable's <a href = "
              "\"#EXPONENT\">exponent</a>,</p><p>which in our example is equal to %1.</p>",
              "NOTE: %1 is the exponent.")
               .arg(AddFormulaImage(QStringLiteral("1/2")));
    // This tells the reader why the line shows one solution where a square root would give two:
    // r^2 = 25 has the roots 5 and -5, but a radius is a length, so just r = 5 goes on to the
    // final equation.
    html += kBreak +
            tr("<p>Notice that since we exponentiated a <a href = \"#FRACTION\">fraction</a> with "
               "an even <a href = \"#DENOMINATOR\">denominator</a>,</p><p>two distinct solutions "
               "should have been created.</p><p>However, since %1 represents the radius of the "
               "circle,</p><p>which is always a positive value,</p><p>we only keep the positive "
               "solution.</p>",
               "NOTE: %1 is the name of the radius.")
                .arg(kR) +
            QStringLiteral("</center>");
}

void WizardCircleThreePointsExplanation::SetFinalText(Node_Object *a, Node_Object *b,
                                                      Node_Object *r)
{
    html += QStringLiteral("<center>") +
            tr("<p>We mentioned that the <a href = \"#EQUATION\">equation</a> of a <a href = "
               "\"#CIRCLE\">circle</a> can be written as</p><p>%1.</p><p>Now that we know the "
               "values of %2, %3 and %4</p><p>we substitute them into the circle equation.</p>",
               "NOTE: %1 is the formula, %2, %3 and %4 are the names of the unknowns.")
                .arg(AddFormulaImage(kGeneralFormula), kA, kB, kR);
    // The centred part ends here, before the example, so the values of a, b and r are not centred
    // with the general text.
    html += QStringLiteral("</center><p> <br> </p>");
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo3(this, kA, a, kB, b, kR, r);
}

// --- Which line gets which text ----------------------------------------------------------------

void WizardCircle::AttachExplanation(Tree_Object *line)
{
    // The topics with boxes quote the user's input. The two typed-equation topics instead read the
    // answer from the line itself, so the line must be filled in before this is called. A topic
    // without a case gets no explanation.
    switch (topic) {
    case WizardCircleCenterRadius:
        ExplainCenterRadius(line);
        break;
    case WizardCircleCenterDiameter:
        ExplainCenterDiameter(line);
        break;
    case WizardCircleCenterPoint:
        ExplainCenterPoint(line);
        break;
    case WizardCircleEndPointsDiameter:
        ExplainEndpoints(line);
        break;
    case WizardCircleFindRadius:
        ExplainRadius(line);
        break;
    case WizardCircleFindCenter:
        ExplainCenter(line);
        break;
    case WizardCircleThreePoints:
        ExplainThreePoints(line);
        break;
    default:
        break;
    }
}

void WizardCircle::ExplainCenterRadius(Tree_Object *line)
{
    // The order of the boxes has to match the parameters of SetText. The nodes are made from the
    // box texts, not from the line, so the explanation shows the values as entered even if the
    // line has already changed them.
    const InputNodes values(line, {box1, box2, radiusBox});
    NewStep<WizardCircleCenterRadiusExplanation>(line)->SetText(values[0], values[1], values[2]);
}

void WizardCircle::ExplainCenterDiameter(Tree_Object *line)
{
    // The third value is the diameter, not the radius; SetText does the halving for the text.
    const InputNodes values(line, {box1, box2, diameterBox});
    NewStep<WizardCircleCenterDiameterExplanation>(line)->SetText(values[0], values[1], values[2]);
}

void WizardCircle::ExplainCenterPoint(Tree_Object *line)
{
    // Boxes 1 and 2 hold the centre here and boxes 3 and 4 the point on the circle.
    const InputNodes values(line, {box1, box2, box3, box4});
    NewStep<WizardCircleCenterPointExplanation>(line)->SetText(values[0], values[1], values[2],
                                                               values[3]);
}

void WizardCircle::ExplainEndpoints(Tree_Object *line)
{
    // The same four boxes as in the centre and point topic, but here both pairs are endpoints and
    // neither is the centre.
    const InputNodes values(line, {box1, box2, box3, box4});
    NewStep<WizardCircleEndPointsDiameterExplanation>(line)->SetText(values[0], values[1],
                                                                     values[2], values[3]);
}

void WizardCircle::ExplainRadius(Tree_Object *line)
{
    // The answer is the last child of the root, the right side of a line that states the radius.
    // Called on a line still in circle form, this would show the constant on the right side
    // instead.
    Node_Object *root = line->root;
    NewStep<WizardCircleFindRadiusExplanation>(line)->SetText(root ? root->lastChild : nullptr);
}

void WizardCircle::ExplainCenter(Tree_Object *line)
{
    // As with the radius, the last child of the root is the answer, here the pair of coordinates.
    Node_Object *root = line->root;
    NewStep<WizardCircleFindCenterExplanation>(line)->SetText(root ? root->lastChild : nullptr);
}

void WizardCircle::ExplainThreePoints(Tree_Object *line)
{
    auto *step = NewStep<WizardCircleThreePointsExplanation>(line);
    // Counts the lines already in the solution, so this must run before the new line is appended.
    // With no line yet, LastIndex() is -1 and the count is 0, which picks the general text. Had
    // the line been appended first, the count would be 1 and it would get the substitution text.
    const int before = problem->LastIndex() + 1;
    if (before == 0) {
        step->SetGeneralText();
    } else if (before == 1) {
        const InputNodes values(line, {box1, box2, box3, box4, box5, box6});
        step->SetSubstitutionText(values.data());
    } else {
        // The values of a, b and r are the right sides of the last line's rows.
        Node_Object *rows = problem->LastLine()->root;
        // These nodes belong to the previous line and are just read here. The rows must be in the
        // order a, b, r; if one is missing, no final text is set.
        Node_Object *a = rows ? rows->ChildAt(0) : nullptr;
        Node_Object *b = rows ? rows->ChildAt(1) : nullptr;
        Node_Object *r = rows ? rows->ChildAt(2) : nullptr;
        if (a && b && r)
            step->SetFinalText(a->lastChild, b->lastChild, r->lastChild);
    }
}

void WizardCircle::ExplainSubtraction(Tree_Object *line)
{
    // The rows come from the line being explained, not from the last line of the solution as in
    // ExplainThreePoints. So this must be called after the subtraction has changed the line. The
    // first two rows are the linear equations; a third row is not quoted.
    Node_Object *rows = line->root;
    if (!rows || rows->childCount < 2)
        return;
    NewStep<WizardCircleThreePointsExplanation>(line)->SetSubtractionText(rows->ChildAt(0),
                                                                          rows->ChildAt(1));
}

void WizardCircle::ExplainSubstituteCenter(Tree_Object *line)
{
    // The first two rows must be solved by now, in the form a = value and b = value, because the
    // last child of each is quoted as the value. With a row such as a = 3 the text shows 3.
    Node_Object *rows = line->root;
    if (!rows || rows->childCount < 2)
        return;
    NewStep<WizardCircleThreePointsExplanation>(line)->SetCenterValuesText(
        rows->ChildAt(0)->lastChild, rows->ChildAt(1)->lastChild);
}

void WizardCircle::ExplainPositiveRoot(Tree_Object *line)
{
    // The step is made for the third row instead of the line as a whole, since that is the row in
    // which r is isolated; the first two already give a and b.
    Node_Object *rows = line->root;
    Node_Object *third = rows ? rows->ChildAt(2) : nullptr;
    NewStep<WizardCircleThreePointsExplanation>(line, third)->SetPositiveRootText();
}

void WizardCircle::ExplainGraphableForm(Tree_Object *line, StepContext *context)
{
    // The root is checked here because both its stage and its children are read below.
    if (!context->explain || !line->root)
        return;
    // This is the stage of the line's root node. The local name hides the wizard's own field
    // stage, which counts the steps of the three-point solution and plays no part here. Values
    // other than the two tested below leave the line's explanations untouched.
    const int stage = line->root->stage;
    // The return type is spelled out because the two branches return pointers to different
    // classes, from which the compiler could not deduce a common one. Every topic but the radius
    // one gets the centre's intro, so this is meant for the two typed-equation topics. The caller
    // takes over the new step and must hand it to a line.
    const auto intro = [this, line]() -> Explanation * {
        if (topic == WizardCircleFindRadius) {
            auto *step = new WizardCircleFindRadiusExplanation(line->root);
            step->SetIntroText();
            return step;
        }
        auto *step = new WizardCircleFindCenterExplanation(line->root);
        step->SetIntroText();
        return step;
    };
    if (stage == 2) {
        // Explanations already attached to the line are dropped first, so the intro replaces them
        // instead of being listed after them.
        line->explanations.clear();
        line->explanations.emplace_back(intro());
    } else if (stage == 20) {
        line->explanations.clear();
        // The paragraph counts the left side's x terms, y terms and numbers.
        StepContext scopeContext(problem, true, problem->RealArithmetic(), &RunStepPass);
        // The scope is given the address of scopeContext, so it is declared after it and thus
        // destroyed before it.
        VariableScope scope(&scopeContext);
        int xTerms = 0, yTerms = 0, numbers = 0;
        bool xFirst = false;
        Node_Object *left = line->root->firstChild;
        // Brings the left side into one shape for the loop: a sum gives its children in order, a
        // single term gives a list of one, and a missing left side gives an empty list, with which
        // all counts stay 0.
        const QList<Node_Object *> terms = [left]() {
            QList<Node_Object *> list;
            if (left && left->type == NodeType::Plus) {
                for (Node_Object *term = left->firstChild; term; term = term->next)
                    list.append(term);
            } else if (left) {
                list.append(left);
            }
            return list;
        }();
        // A term counts for a variable when it is its square or linear in it. The coefficient flag
        // is required by both helpers, but its value is not used here.
        const auto isTermOf = [&scope](const QString &name, Node_Object *term) {
            bool coefficient = false;
            return IsSquareTerm(scope, name, term, coefficient) ||
                   IsLinearTerm(name, term, coefficient);
        };
        // The tests form one chain, so a term is counted at most once, and one that fits none of
        // them is left out. For x^2 + 6x + y^2 + 4y + 3 the result is two x terms, two y terms and
        // one number, with xFirst true.
        for (int i = 0; i < terms.size(); ++i) {
            Node_Object *term = terms.at(i);
            if (isTermOf(QStringLiteral("x"), term)) {
                ++xTerms;
                // Records whether the left side begins with an x term. It stays false when a y
                // term, a number or something uncounted comes first.
                if (i == 0)
                    xFirst = true;
            } else if (isTermOf(QStringLiteral("y"), term)) {
                ++yTerms;
            } else if (IsNumber(term)) {
                ++numbers;
            }
        }
        // The intro has to come before the paragraph on rearranging, because SetIntroText assigns
        // html and would wipe out text added earlier.
        Explanation *step = intro();
        ExplanationGraph::RearrangeTerms(*step, xTerms, yTerms, numbers, xFirst);
        // The line's list takes the step over here; until then this method holds the sole pointer
        // to it.
        line->explanations.emplace_back(step);
    }
}
