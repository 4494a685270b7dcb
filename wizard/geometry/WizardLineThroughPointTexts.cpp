// The explanation texts of the line topics on lines through a point and on the points of a line.
#include "wizard/geometry/WizardLineExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/Node_Object.h"
#include "wizard/geometry/LineTextParts.h"

#include <limits>

using namespace LineTextParts;

namespace {

// Words the texts for a line through a point parallel to a given line, for the perpendicular one,
// and for finding a point's missing coordinate on a line. Most methods assign html and then append
// to it, and helpers that only append rely on an assignment made before them. In the perpendicular
// topic the value of the given slope picks the path: zero and plus infinity are handled before the
// helper that writes the slope as a divisor is reached. In the last topic the presence of a
// coordinate node picks the wording.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
// Shared by the parallel and the perpendicular topic, so an edit changes the formula in both. With
// slope 2 and the point (1, 5) it reads y + -5 = 2 * (x + -1), that is y = 2x + 3.
const QString kPointSlope = QStringLiteral("y + -y_1 = m * (x + -x_1)");

double ValueOf(Node_Object *node)
{
    // A missing node counts as 0, so the callers below treat a missing slope like that of a
    // horizontal line and do not go on to picture it.
    return node ? node->EvaluateSigned(QString(), 0) : 0.0;
}

} // namespace

// --- Topic 13 -----------------------------------------------------------------------------------

void WizardLineParallelThroughPointExplanation::IntroText(Node_Object *term)
{
    // One block runs from here to the kCenterEnd of the last append, with kGap used inside it to
    // part the steps. A return added in the middle would leave the block open.
    html = kCenter +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of the <a href = "
              "\"#LINE\">line</a> passing through a <a href = \"#POINT\">point</a>,</p><p>that is "
              "parallel to another line,</p><p>we first need to find the <a href = \"#SLOPE\">"
              "slope</a> of the other line.</p><p>That can be done by converting it into <a href "
              "= \"#GRAPHABLE_FORM\">graphable form</a>,</p><p>%1,</p><p>where %2 is the slope."
              "</p>",
              "NOTE: %1 is the formula y = mx + b and %2 the name of the slope.")
               .arg(AddFormulaImage(kExplicitForm), QStringLiteral("<b>m</b>"));
    // The reason for the whole procedure: parallel to y = 2x + 1 through (1, 5) means slope 2
    // again, so the point-slope formula then has everything it needs.
    html += kGap +
            tr("<p>Since slopes of parallel lines are the same,</p><p>we can then use the "
               "point-slope formula</p><p>to find the equation of the required line.</p>",
               "NOTE: a paragraph without placeholders.") +
            kGap;
    html += tr("<p>In our example, term %1 will be moved to the left side.</p>",
               "NOTE: %1 is the term that moves.")
                .arg(AddNodeImage(term)) +
            kGap;
    // The sign rule follows from adding the opposite term to both sides: 2x + y = 5 becomes y = 5
    // - 2x.
    html += tr("<p>Notice that a term changes sign when it 'moves'</p><p>from one side of the "
               "equation to the other.</p>",
               "NOTE: a paragraph without placeholders.") +
            kCenterEnd;
}

void WizardLineParallelThroughPointExplanation::LineText(Node_Object *m, Node_Object *x1,
                                                         Node_Object *y1, bool vertical)
{
    // A vertical line has no usable m for the point-slope formula, so this case gets a separate
    // text in which m and y1 play no part. The flag comes from the caller and is not checked
    // against m.
    if (vertical) {
        VerticalLineText(x1);
        return;
    }
    html = kCenter +
           tr("<p>Since the <a href = \"#LINE\">lines</a> are parallel, the <a href = \"#SLOPE\">"
              "slope</a> of the required line</p><p>will be the same as the slope of the given "
              "line.</p>",
              "NOTE: a paragraph without placeholders.");
    // Continues the block opened above; it is closed at the start of the next append, so that the
    // example lies outside it.
    html += tr("<p>Since we know the <a href = \"#POINT\">point</a> through which the required "
               "line is passing,</p><p>the point-slope <a href = \"#EQUATION\">equation</a> can be "
               "used:</p><p>%1,</p><p>where %2 is the slope of the line.</p>",
               "NOTE: %1 is the point-slope formula and %2 the name of the slope.")
                .arg(AddFormulaImage(kPointSlope), QStringLiteral("<b>m</b>"));
    // The indents are passed as placeholders %1 and %4, which keeps the HTML spaces out of the
    // string that translators see. They must stay in those positions in the argument list, since
    // arg matches by number.
    html +=
        kCenterEnd + kGap +
        tr("<p>In our example,</p><p>%1 slope %2 is equal to %3</p><p>%4 and the given point "
           "is equal to %5.</p>",
           "NOTE: %1 and %4 are indents, %2 the name of the slope, %3 its value and %5 the "
           "given point.")
            .arg(kIndent, QStringLiteral("<b>m</b>"), AddNodeImage(m), kIndent, PairImage(x1, y1));
}

void WizardLineParallelThroughPointExplanation::VerticalLineText(Node_Object *x1)
{
    // For the given line x = 2 and the point (5, 1) the required line is x = 5: every point on it
    // has the x of the given point, and its y is irrelevant, which is why x1 is the sole node
    // passed in.
    html = kCenter +
           tr("<p>The absence of <a href = \"#VARIABLE\">variable</a> %1 on the right side of the "
              "<a href = \"#EQUATION\">equation</a></p><p>indicates that the <a href = \"#SLOPE\">"
              "slope</a> is infinite</p><p>(and the <a href = \"#LINE\">line</a> is parallel to "
              "the y-axis).</p><p>In such a case the required line equation becomes:</p><p>%2,"
              "</p><p>where %3 is the x-<a href = \"#COORDINATE\">coordinate</a> of the given "
              "point.</p>",
              "NOTE: %1 is the name of the variable x, %2 the form x = x1 and %3 the name of the "
              "point's x coordinate.")
               .arg(QStringLiteral("<b>x</b>"), QStringLiteral("<b>x = x<sub>1</sub></b>"),
                    QStringLiteral("<b>x<sub>1</sub></b>")) +
           kCenterEnd;
    html += kGap;
    // Both helpers receive this explanation, and the value of x1 follows the introductory words,
    // so the two calls must keep their order.
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo(this, QStringLiteral("<b>x<sub>1</sub></b>"), x1);
}

// --- Topic 14 -----------------------------------------------------------------------------------

QString WizardLinePerpendicularThroughPointExplanation::SlopeRule() const
{
    // Returns the sentence without a surrounding block, which the callers add. The formula comes
    // from m1 * m2 = -1: a given slope of 2 leads to -1/2. It is plain HTML and not a formula
    // picture.
    return tr("<p>Since the <a href = \"#LINE\">lines</a> need to be perpendicular,</p><p>the <a "
              "href = \"#SLOPE\">slope</a> of the required line is given by the following "
              "formula:</p><p>%1,</p><p>where %2 is the slope of the given line.</p>",
              "NOTE: %1 is the formula m2 = -1/m1 and %2 the name of the given line's slope.")
        .arg(QStringLiteral("<b>m<sub>2</sub> = -1/m<sub>1</sub></b>"), kM1);
}

void WizardLinePerpendicularThroughPointExplanation::IntroText(Node_Object *term)
{
    // Built like the introduction of the parallel topic, as a single block closed by the last
    // append, but with the slope relation of perpendicular lines in place of equal slopes.
    html = kCenter +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of the <a href = "
              "\"#LINE\">line</a> passing through a <a href = \"#POINT\">point</a>,</p><p>that is "
              "perpendicular to another line,</p><p>we first have to find the <a href = "
              "\"#SLOPE\">slope</a> of the other line.</p><p>That can be done by converting it "
              "into <a href = \"#GRAPHABLE_FORM\">graphable form</a>,</p><p>%1,</p><p>where %2 "
              "is the slope.</p>",
              "NOTE: %1 is the formula y = mx + b and %2 the name of the slope.")
               .arg(AddFormulaImage(kExplicitForm), QStringLiteral("<b>m</b>"));
    // The closing paragraph tag travels inside the argument, because the sentence itself has none
    // after %1. A new value for %1 would have to bring the tag along.
    html +=
        kGap + tr("<p>Since slopes of perpendicular lines are related by %1<p>we can then use the "
                  "point-slope formula</p><p>to find the equation of the required line.</p>",
                  "NOTE: %1 is the formula m1 = -1/m2.")
                   .arg(QStringLiteral("<b>m<sub>1</sub> = -1/m<sub>2</sub></b></p>"));
    html += kGap + tr("<p>In our example, term %1 will be moved to the left side.</p>",
                      "NOTE: %1 is the term that moves.")
                       .arg(AddNodeImage(term));
    html += kGap +
            tr("<p>Notice that a term changes sign when it 'moves'</p><p>from one side of the "
               "equation to the other.</p>",
               "NOTE: a paragraph without placeholders.") +
            kCenterEnd;
}

// Appends the lines for a given slope of 0, where the required line is vertical. With opening true
// the sentence itself starts with "In our example"; with false the caller has already added those
// words through ExplanationGeneral, so they do not appear twice.
void WizardLinePerpendicularThroughPointExplanation::HorizontalSlopes(bool opening)
{
    const QString zero = AddFormulaImage(QStringLiteral("0"));
    const QString infinity = InfinityImage();
    // Both variants use the same seven placeholders in the same order, which lets one argument
    // list serve them. The parentheses are needed for arg to reach the first variant as well.
    html += (opening ? tr("<p>In our example,</p><p>%1 the slope of the original line %2 = %3</p>"
                          "<p>%4 the slope of the required line %5 = %6,</p><p>%7 which means "
                          "that the line is parallel to the y-axis.</p>",
                          "NOTE: %1, %4 and %7 are indents, %2 and %5 the names of the two "
                          "slopes, %3 and %6 their values.")
                     : tr("<p>%1 the slope of the original line %2 = %3</p><p>%4 the slope of "
                          "the required line %5 = %6,</p><p>%7 which means that the line is "
                          "parallel to the y-axis.</p>",
                          "NOTE: %1, %4 and %7 are indents, %2 and %5 the names of the two "
                          "slopes, %3 and %6 their values."))
                .arg(kIndent, kM1, zero, kIndent, kM2, infinity, kIndent);
}

void WizardLinePerpendicularThroughPointExplanation::PointSlopeParagraph()
{
    // Ends with kCenterEnd, and is left out for a given slope of 0, since a vertical line has no
    // finite m to put into the formula.
    html += tr("<p>Since we know the <a href = \"#POINT\">point</a> through which the required "
               "line is passing,</p><p>the point-slope equation can be used:</p><p>%1.</p>",
               "NOTE: %1 is the point-slope formula.")
                .arg(AddFormulaImage(kPointSlope)) +
            kCenterEnd;
}

void WizardLinePerpendicularThroughPointExplanation::SlopesWithPoint(Node_Object *m1,
                                                                     Node_Object *x1,
                                                                     Node_Object *y1)
{
    // Needs a finite slope other than 0, which both callers ensure by returning earlier for 0 and
    // for infinity. The value is written as a decimal with up to six significant digits and not
    // reduced: 4 gives -1/4, while a slope of one third gives -1/0.333333.
    const QString required =
        AddFormulaImage(QStringLiteral("-1/") + QString::number(ValueOf(m1), 'g', 6));
    // The given slope is pictured from its node and so keeps the form it has there, whereas the
    // required slope is pictured from the string built above.
    html += tr("<p>%1 the slope of the original line %2 = %3</p><p>%4 the slope of the required "
               "line %5 = %6,</p><p>%7 and the given point is equal to %8.</p>",
               "NOTE: %1, %4 and %7 are indents, %2 and %5 the names of the two slopes, %3 and "
               "%6 their values, %8 the given point.")
                .arg(kIndent, kM1, AddNodeImage(m1), kIndent, kM2, required, kIndent,
                     PairImage(x1, y1));
}

void WizardLinePerpendicularThroughPointExplanation::ConvertedLineText(Node_Object *m1,
                                                                       Node_Object *x1,
                                                                       Node_Object *y1)
{
    const double v = ValueOf(m1);
    html = kCenter + SlopeRule() + kCenterEnd;
    // Zero must be caught before the steps below, as -1/0 has no value. For y = 3 through (2, 5)
    // the required line is x = 2, so the text ends with the infinite slope.
    if (v == 0) {
        html += kGap;
        HorizontalSlopes(true);
        return;
    }
    PointSlopeParagraph();
    html += kGap;
    ExplanationGeneral::InOurExample(this);
    // For a vertical given line the required slope is stated directly as 0 and not built from the
    // formula. Through (2, 5), a line perpendicular to x = 4 is y = 5.
    if (v == std::numeric_limits<double>::infinity()) {
        html += tr("<p>%1 the slope of the original line %2 = %3</p><p>%4 the slope of the "
                   "required line %5 = %6</p>",
                   "NOTE: %1 and %4 are indents, %2 and %5 the names of the two slopes, %3 and "
                   "%6 their values.")
                    .arg(kIndent, kM1, InfinityImage(), kIndent, kM2,
                         AddFormulaImage(QStringLiteral("0")));
        return;
    }
    SlopesWithPoint(m1, x1, y1);
}

void WizardLinePerpendicularThroughPointExplanation::ExplicitLineText(Node_Object *m1,
                                                                      Node_Object *x1,
                                                                      Node_Object *y1)
{
    const double v = ValueOf(m1);
    // The zero case repeats the rule here and does not pass to ConvertedLineText, because the
    // introductory words are added separately and HorizontalSlopes is asked for the variant
    // without them.
    if (v == 0) {
        html = kCenter + SlopeRule() + kCenterEnd + kGap;
        ExplanationGeneral::InOurExample(this);
        HorizontalSlopes(false);
        return;
    }
    // An infinite slope is worded the same way for both kinds of input. Nothing has been written
    // to html yet, and ConvertedLineText evaluates m1 again and reaches its own infinity branch.
    if (v == std::numeric_limits<double>::infinity()) {
        ConvertedLineText(m1, x1, y1);
        return;
    }
    html = kCenter + SlopeRule() + kCenterEnd;
    // This sentence takes the place of the point-slope paragraph in ConvertedLineText: no
    // conversion was needed, so it tells the reader where to find the slope. In y = 2x + 1 it is
    // the 2.
    html += tr("<p>Since the given line is already in the point-slope form,</p><p>its slope (%1) "
               "is the numeric <a href = \"#COEFFICIENT\">coefficient</a> multiplying the x <a "
               "href = \"#VARIABLE\">variable</a>.</p>",
               "NOTE: %1 is the name of the given line's slope.")
                .arg(QStringLiteral("m<sub>1</sub>")) +
            kCenterEnd;
    html += kGap;
    ExplanationGeneral::InOurExample(this);
    SlopesWithPoint(m1, x1, y1);
}

// --- Topic 15 -----------------------------------------------------------------------------------

void WizardLineEvaluateExplanation::IntroText(Node_Object *equation, Node_Object *x, Node_Object *y)
{
    // The node that is present is the known coordinate. If both are given, x wins and y is
    // ignored; if both are null, neither branch runs and html keeps its previous text.
    if (x) {
        // For y = 2x + 1 and x = 3 the steps give y = 2 * 3 + 1 = 7. The name of x fills two
        // placeholders because the sentence mentions it once in general and once for the example.
        html =
            kCenter +
            tr("<p>In order to find the y-coordinate of a point given its x-coodinate,</p><p>we "
               "need to substitute the given value for %1 in the line <a href = \"#EQUATION\">"
               "equation</a>,</p><p>and then <a href = \"#SOLVE\">solve</a> for %2.</p><p>In our "
               "example, we substitute %3 for %4 in the equation</p><p>%5.</p>",
               "NOTE: %1 and %4 are the name of the variable x, %2 that of y, %3 the given "
               "value and %5 the line's equation.")
                .arg(QStringLiteral("<b>x</b>"), QStringLiteral("<b>y</b>"), AddNodeImage(x),
                     QStringLiteral("<b>x</b>"), AddNodeImage(equation)) +
            kCenterEnd;
    } else if (y) {
        // The reverse direction with x and y exchanged in both the sentence and the arguments: for
        // y = 2x + 1 and y = 7, 7 = 2x + 1 gives x = 3.
        html =
            kCenter +
            tr("<p>In order to find the x-coordinate of a point given its y-coodinate,</p><p>we "
               "need to substitute the given value for %1 in the line <a href = \"#EQUATION\">"
               "equation</a>,</p><p>and then <a href = \"#SOLVE\">solve</a> for %2.</p><p>In our "
               "example, we substitute %3 for %4 in the equation</p><p>%5.</p>",
               "NOTE: %1 and %4 are the name of the variable y, %2 that of x, %3 the given "
               "value and %5 the line's equation.")
                .arg(QStringLiteral("<b>y</b>"), QStringLiteral("<b>x</b>"), AddNodeImage(y),
                     QStringLiteral("<b>y</b>"), AddNodeImage(equation)) +
            kCenterEnd;
    }
}

void WizardLineEvaluateExplanation::NextPointText()
{
    // A bridge between two points of the same exercise. It takes no nodes, so it names neither the
    // coordinate nor the equation.
    html = kCenter +
           tr("<p>We still need to find another unknown coordinate.</p><p>Therefore, we write "
              "the equation of the given line.</p>",
              "NOTE: a paragraph without placeholders.") +
           kCenterEnd;
}

void WizardLineEvaluateExplanation::PointFoundGivenXText(Node_Object *equation, Node_Object *x,
                                                         Node_Object *y)
{
    // The coordinate x is pictured twice, once inside the pair and once by itself as the value
    // that was given. The pair is the result, with y as the part that was found.
    html = kCenter +
           tr("<p>We conclude that point %1 is the point</p><p>whose x-coordinate is equal to %2"
              "</p><p>and belongs to equation %3.</p>",
              "NOTE: %1 is the point found, %2 its given x coordinate and %3 the line's equation.")
               .arg(PairImage(x, y), AddNodeImage(x), AddNodeImage(equation)) +
           kCenterEnd;
}

void WizardLineEvaluateExplanation::PointNotOnLineText(Node_Object *equation, Node_Object *x,
                                                       Node_Object *y, Node_Object *substituted)
{
    // Applies when both coordinates are already known. For y = 2x + 1 and the point (1, 5) the
    // substituted equation is 5 = 2 * 1 + 1, that is 5 = 3. The caller supplies that equation and
    // has to make sure that it is false.
    html = kCenter +
           tr("<p>Point %1 does not belong to equation %2:</p><p>when we substitute its "
              "coordinates in the equation, we get</p><p>%3,</p><p>which is not true.</p>",
              "NOTE: %1 is the given point, %2 the line's equation and %3 the equation with the "
              "point's coordinates substituted.")
               .arg(PairImage(x, y), AddNodeImage(equation), AddNodeImage(substituted)) +
           kCenterEnd;
}

void WizardLineEvaluateExplanation::PointFoundGivenYText(Node_Object *equation, Node_Object *x,
                                                         Node_Object *y)
{
    // The pair keeps the order x, y even though x is now the part that was found; what changes
    // from the text for a given x is the second argument, which shows y.
    html = kCenter +
           tr("<p>We conclude that point %1 is the point</p><p>whose y-coordinate is equal to %2"
              "</p><p>and belongs to equation %3.</p>",
              "NOTE: %1 is the point found, %2 its given y coordinate and %3 the line's equation.")
               .arg(PairImage(x, y), AddNodeImage(y), AddNodeImage(equation)) +
           kCenterEnd;
}

void WizardLineEvaluateExplanation::GraphText()
{
    html = kCenter +
           tr("<p>Before graphing the equation of the given line</p><p>we first need to write it."
              "</p>",
              "NOTE: a paragraph without placeholders.") +
           kCenterEnd;
}
