// The explanation texts of the line topics on two points, a point and a slope, and the intercepts.
#include "wizard/geometry/WizardLineExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/Node_Object.h"
#include "wizard/geometry/LineTextParts.h"

using namespace LineTextParts;

// Builds the HTML shown by the line topics on two points, on a point with a slope, and on
// intercepts, one text per call. Each method assigns html afresh, so a call replaces the text of
// the call before it, and what a method adds after its first assignment belongs to the same text.
// Sentences pass through tr with numbered placeholders, which arg fills with names or with the
// results of AddFormulaImage and AddNodeImage. Methods that receive points add an example built
// from them. Which intercept verdict applies is settled by the caller, since nothing here inspects
// the equation.
void WizardLineMidpointExplanation::IntroText(Node_Object *x1, Node_Object *y1, Node_Object *x2,
                                              Node_Object *y2)
{
    // Just the symbolic formulas go into this paragraph; the numbers are left to TwoPointExample.
    // For (1, 2) and (5, 8) the formulas give (1 + 5) / 2 = 3 and (2 + 8) / 2 = 5.
    html = kCenter +
           tr("<p>We need to calculate the midpoint of two <a href = \"#POINT\">points</a></p>"
              "<p>by computing the averages of the x and y <a href = \"#COORDINATE\">"
              "coordinates</a>.</p><p>To calculate the x-coordinate, we employ the following "
              "formula:</p><p>%1,</p><p>and to calculate the y-coordinate, we employ the "
              "following formula:</p><p>%2.</p>",
              "NOTE: %1 and %2 are the formulas of the midpoint's x and y coordinates.")
               .arg(AddFormulaImage(QStringLiteral("(x_1 + x_2) / 2")),
                    AddFormulaImage(QStringLiteral("(y_1 + y_2) / 2"))) +
           kCenterEnd;
    // This has to follow the assignment, which would wipe out anything written to html earlier.
    TwoPointExample(x1, y1, x2, y2);
}

void WizardLineDistanceTwoPointsExplanation::IntroText(Node_Object *formula, Node_Object *x1,
                                                       Node_Object *y1, Node_Object *x2,
                                                       Node_Object *y2)
{
    // The distance formula arrives as a node, so it is pictured with AddNodeImage, where the other
    // two-point texts spell theirs as strings for AddFormulaImage.
    html = kCenter +
           tr("<p>In order to calculate the distance between two <a href = \"#POINT\">points</a>"
              "</p><p>we need to use the following formula:</p><p>%1.</p>",
              "NOTE: %1 is the distance formula.")
               .arg(AddNodeImage(formula)) +
           kCenterEnd;
    TwoPointExample(x1, y1, x2, y2);
}

void WizardLineSlopeLineTwoPointsExplanation::IntroText(Node_Object *x1, Node_Object *y1,
                                                        Node_Object *x2, Node_Object *y2)
{
    // Subtraction is spelled as adding a negated term. For (1, 2) and (3, 8) the formula reads (8
    // + -2) / (3 + -1) = 6 / 2 = 3.
    html = kCenter +
           tr("<p>The <a href = \"#SLOPE\">slope</a> of the <a href = \"#LINE\">line</a> "
              "passing through two points</p><p>is calculated by using the following formula:"
              "</p><p>%1.</p>",
              "NOTE: %1 is the slope formula.")
               .arg(AddFormulaImage(QStringLiteral("m = (y_2 + -y_1) / (x_2 + -x_1)"))) +
           kCenterEnd;
    TwoPointExample(x1, y1, x2, y2);
}

void WizardLineThroughTwoPointsExplanation::IntroText(Node_Object *x1, Node_Object *y1,
                                                      Node_Object *x2, Node_Object *y2)
{
    // The third formula is the first with m replaced by the right side of the second, so a change
    // to one string must be carried through to the others. For (1, 2) and (3, 8) it gives y + -2 =
    // 3 * (x + -1), that is y = 3x - 1.
    html = kCenter +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of the <a href = "
              "\"#LINE\">line</a> that passes through two <a href = \"#POINT\">points</a>,</p>"
              "<p>we need to use the point-slope formula:</p><p>%1.</p><p>However, since we "
              "don't know the <a href = \"#SLOPE\">slope</a> (<b>m</b>),</p><p>we need to "
              "replace it with the slope formula:</p><p>%2.</p><p>This gives us the final "
              "formula for the line passing through two points:</p><p>%3.</p>",
              "NOTE: %1 is the point-slope formula, %2 the slope formula and %3 the two-point "
              "formula.")
               .arg(AddFormulaImage(QStringLiteral("y + -y_1 = m(x + -x_1)")),
                    AddFormulaImage(QStringLiteral("m = (y_2 + -y_1) / (x_2 + -x_1)")),
                    AddFormulaImage(
                        QStringLiteral("y + -y_1 = (y_2 + -y_1) / (x_2 + -x_1) * (x + -x_1)"))) +
           kCenterEnd;
    TwoPointExample(x1, y1, x2, y2);
}

void WizardLineThroughTwoPointsExplanation::SimplifyTermsText()
{
    // The second argument of tr is Qt's disambiguation and part of the key by which a translation
    // is found, so rewording a NOTE detaches existing translations just as rewording the sentence
    // does.
    html = kCenter +
           tr("<p>Numerical <a href = \"#TERM\">terms</a> need to be <a href = \"#SIMPLIFY\">"
              "simplified</a> first.</p>",
              "NOTE: a paragraph without placeholders.") +
           kCenterEnd;
}

// Covers the case the slope formula of IntroText cannot: for (4, 1) and (4, 7) its denominator 4 +
// -4 is 0. The coordinates are not compared here, so the caller must already know that they are
// equal.
void WizardLineThroughTwoPointsExplanation::VerticalText()
{
    html =
        kCenter +
        tr("<p>Since %1 and %2 are equal, the line is vertical.</p>",
           "NOTE: %1 and %2 are the names of the two x coordinates.")
            .arg(QStringLiteral("<b>x<sub>1</sub></b>"), QStringLiteral("<b>x<sub>2</sub></b>")) +
        kCenterEnd;
}

void WizardLinePointSlopeExplanation::IntroText(Node_Object *m, Node_Object *x1, Node_Object *y1)
{
    // Kept in a variable because it serves twice, as %3 of the sentence and as the label of the
    // pair in the example lines.
    const QString point = QStringLiteral("<b>(x<sub>1</sub>, y<sub>1</sub>)</b>");
    html = kCenter +
           tr("<p>In order to find the <a href = \"#POINT\">point</a>-<a href = \"#SLOPE\">slope"
              "</a> <a href = \"#LINE\">line</a> <a href = \"#EQUATION\">equation</a>,</p><p>we "
              "need to employ the following identity:</p><p>%1,</p><p>where %2 is the line slope "
              "and %3 is</p><p>a point through which the line passes.</p>",
              "NOTE: %1 is the point-slope formula, %2 the name of the slope and %3 the name of "
              "the point.")
               .arg(AddFormulaImage(QStringLiteral("y + -y_1 = m * (x + -x_1)")),
                    QStringLiteral("<b>m</b>"), point) +
           kCenterEnd;
    html += QStringLiteral("<p> <br> </p>");
    // The pair is pictured by its contents: the two numbers and a comma.
    Node_Object *pair = CopiedPair(x1, y1);
    ExampleLines(QStringLiteral("<b>m</b>"), m, point, pair);
    // The pair exists for the picture alone and may be released only after ExampleLines has used
    // it. A return added between the two calls would skip the release.
    ReleaseOrderedPair(pair);
}

void WizardLineXInterceptExplanation::IntroText()
{
    // For y = 2x - 6, putting 0 for y gives 0 = 2x - 6 and so x = 3.
    html = kCenter +
           tr("<p>In order to find the <a href = \"#XINTERCEPT\">x-intercept</a> of a given <a "
              "href = \"#LINE\">line</a>,</p><p>we need to substitute %1 for %2 in the line <a "
              "href = \"#EQUATION\">equation</a>,</p><p>and then <a href = \"#SOLVE\">solve</a> "
              "for %3.</p>",
              "NOTE: %1 is the value 0, %2 the variable replaced by it and %3 the variable "
              "solved for.")
               .arg(QStringLiteral("<b>0</b>"), QStringLiteral("<b>y</b>"),
                    QStringLiteral("<b>x</b>")) +
           kCenterEnd;
}

void WizardLineYInterceptExplanation::IntroText()
{
    // The wording is that of the x-intercept text with the roles of x and y exchanged in the
    // arguments: y = 2x - 6 at x = 0 gives y = -6.
    html = kCenter +
           tr("<p>In order to find the <a href = \"#YINTERCEPT\">y-intercept</a> of a given <a "
              "href = \"#LINE\">line</a>,</p><p>we need to substitute %1 for %2 in the line <a "
              "href = \"#EQUATION\">equation</a>,</p><p>and then <a href = \"#SOLVE\">solve</a> "
              "for %3.</p>",
              "NOTE: %1 is the value 0, %2 the variable replaced by it and %3 the variable "
              "solved for.")
               .arg(QStringLiteral("<b>0</b>"), QStringLiteral("<b>x</b>"),
                    QStringLiteral("<b>y</b>")) +
           kCenterEnd;
}

void WizardLineXInterceptExplanation::NoInterceptText(Node_Object *equation)
{
    // A line such as y = 3 becomes 0 = 3 once 0 replaces y, which no x satisfies. The line y = 0
    // is parallel to the axis too, but it belongs to AxisText.
    html = kCenter +
           tr("<p>Since <a href = \"#LINE\">line</a> %1 is parallel to the x-axis,</p><p>there "
              "is no <a href = \"#XINTERCEPT\">x-intercept</a>.</p>",
              "NOTE: %1 is the line's equation.")
               .arg(AddNodeImage(equation)) +
           kCenterEnd;
}

void WizardLineYInterceptExplanation::NoInterceptText(Node_Object *equation)
{
    // Here the example is x = 3, which becomes 0 = 3 when 0 replaces x.
    html = kCenter +
           tr("<p>Since <a href = \"#LINE\">line</a> %1 is parallel to the y-axis,</p><p>there "
              "is no <a href = \"#YINTERCEPT\">y-intercept</a>.</p>",
              "NOTE: %1 is the line's equation.")
               .arg(AddNodeImage(equation)) +
           kCenterEnd;
}

void WizardLineXInterceptExplanation::AxisText(Node_Object *equation)
{
    // For y = 0 the substitution leaves 0 = 0, which holds for every x, so there is no single
    // intercept to name.
    html = kCenter +
           tr("<p>Since %1 is the <a href = \"#EQUATION\">equation</a> of the x-axis,</p><p>all "
              "the values of %2 are <a href = \"#XINTERCEPT\">x-intercepts</a>.</p>",
              "NOTE: %1 is the line's equation and %2 the name of the variable x.")
               .arg(AddNodeImage(equation), QStringLiteral("<b>x</b>")) +
           kCenterEnd;
}

void WizardLineYInterceptExplanation::AxisText(Node_Object *equation)
{
    html = kCenter +
           tr("<p>Since %1 is the <a href = \"#EQUATION\">equation</a> of the y-axis,</p><p>all "
              "the values of %2 are <a href = \"#YINTERCEPT\">y-intercepts</a>.</p>",
              "NOTE: %1 is the line's equation and %2 the name of the variable y.")
               .arg(AddNodeImage(equation), QStringLiteral("<b>y</b>")) +
           kCenterEnd;
}

void WizardLineXInterceptExplanation::ConclusionText()
{
    html = kCenter +
           tr("<p>This is the <a href = \"#XINTERCEPT\">x-intercept</a> of the given line.</p>",
              "NOTE: a paragraph without placeholders.") +
           kCenterEnd;
}

void WizardLineYInterceptExplanation::ConclusionText()
{
    html = kCenter +
           tr("<p>This is the <a href = \"#YINTERCEPT\">y-intercept</a> of the given line.</p>",
              "NOTE: a paragraph without placeholders.") +
           kCenterEnd;
}
