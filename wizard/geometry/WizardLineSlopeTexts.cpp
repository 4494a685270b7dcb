// The explanation texts of the line topics on a line's slope, its direction, and pairs of lines.
#include "wizard/geometry/WizardLineExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/Node_Object.h"
#include "wizard/geometry/LineTextParts.h"

#include <cmath>
#include <limits>

using namespace LineTextParts;

namespace {

// Produces the HTML for finding a line's slope, for telling whether a line is horizontal or
// vertical, and for telling whether two lines are parallel or perpendicular. Verdicts come in as
// flags and slopes as nodes; the code puts them into words and makes one test of its own, whether
// a slope is infinite. A text starts with an assignment to html and grows by appends. Shared
// paragraphs come from small helpers, some of which leave the kCenter block open or carry no block
// at all while others are complete blocks, so the pieces must be joined in the order shown.
const QString kM = QStringLiteral("<b>m</b>");
const QString kB = QStringLiteral("<b>b</b>");
// The texts on perpendicular lines print this name and not the computed product, so the reader
// multiplies the two slopes listed in the example.
const QString kProduct = QStringLiteral("<b>m<sub>1</sub> * m<sub>2</sub></b>");

// A vertical line's slope: the value plus infinity.
bool IsInfinite(Node_Object *slope)
{
    // The null check comes first so that a missing slope yields false without being evaluated.
    // Minus infinity and NaN yield false as well, because the comparison is with plus infinity
    // alone.
    return slope && slope->EvaluateSigned(QString(), 0) == std::numeric_limits<double>::infinity();
}

} // namespace

// --- Topic 8 ----------------------------------------------------------------------------------

void WizardLineFindSlopeExplanation::ExplicitFormParagraph()
{
    // Leaves the kCenter block open on purpose: IntroText and ExplicitSlopeText each append their
    // own paragraph and then kCenterEnd. Because it assigns html, it must be called before
    // anything else is added. For y = 2x + 3 the form gives m = 2 and b = 3.
    html = kCenter +
           tr("<p>In order to make the <a href = \"#SLOPE\">slope</a> in the <a href = \"#LINE\">"
              "line</a> <a href = \"#EQUATION\">equation</a> <a href = \"#EXPLICIT\">explicit</a>,"
              "</p><p>we need to convert it to this form:</p><p>%1,</p><p>where %2 is the slope "
              "and %3 is the <a href = \"#YINTERCEPT\">y-intercept</a>.</p>",
              "NOTE: %1 is the formula y = mx + b, %2 the name of the slope and %3 the name of "
              "the y-intercept.")
               .arg(AddFormulaImage(kExplicitForm), kM, kB);
}

// Returns its paragraphs without kCenter or kCenterEnd, since ExplicitSlopeText places them inside
// a block that is already open, while SlopeResultText supplies the block itself.
QString WizardLineFindSlopeExplanation::SlopeParagraph(Node_Object *slope)
{
    // The branch depends on the slope's value and not on a search for y in the equation. A line
    // such as x = 4 lands here when its slope node evaluates to plus infinity, and the value is
    // then described in words with no picture made of the node.
    if (IsInfinite(slope))
        return tr("<p>A missing %1 variable indicates that the slope is infinite</p><p>and that "
                  "the line is parallel to the y-axis.</p><p>In our example, the slope %2 is "
                  "infinite.</p>",
                  "NOTE: %1 is the name of the variable y and %2 the name of the slope.")
            .arg(QStringLiteral("<b>y</b>"), kM);
    // For y = 2x + 3 this says that m is equal to 2. A slope of 0 is an ordinary number and takes
    // this path too.
    return tr("<p>The slope is the numerical coefficient multiplying the %1 variable.</p><p>In "
              "our example, %2 is equal to %3.</p>",
              "NOTE: %1 is the name of the variable x, %2 the name of the slope and %3 its value.")
        .arg(QStringLiteral("<b>x</b>"), kM, AddNodeImage(slope));
}

void WizardLineFindSlopeExplanation::IntroText()
{
    ExplicitFormParagraph();
    // Continues the block opened by ExplicitFormParagraph and closes it. For 2x + y = 5 the
    // solving announced here leads to y = -2x + 5, from which the slope -2 can be read.
    html += tr("<p>We start this process by <a href = \"#SOLVE\">solving</a> the equation for "
               "%1.</p>",
               "NOTE: %1 is the name of the variable y.")
                .arg(QStringLiteral("<b>y</b>")) +
            kCenterEnd;
}

void WizardLineFindSlopeExplanation::NoYVariableText()
{
    // An equation like 2x = 8 cannot be solved for y, so the text aims at x = k instead, here x =
    // 4. The absence of y is taken for granted, so the caller has to establish it first.
    html = kCenter +
           tr("<p>Since the given <a href = \"#LINE\">line</a> equation has no %1 variable,</p>"
              "<p>in order to find its slope we will put it in the form %2.</p><p>We start this "
              "process by <a href = \"#SOLVE\">solving</a> the equation for %3.</p>",
              "NOTE: %1 is the name of the variable y, %2 the form x = k and %3 the name of the "
              "variable x.")
               .arg(QStringLiteral("<b>y</b>"), QStringLiteral("<b>x = k</b>"),
                    QStringLiteral("<b>x</b>")) +
           kCenterEnd;
}

void WizardLineFindSlopeExplanation::ExplicitSlopeText(Node_Object *slope)
{
    ExplicitFormParagraph();
    // The slope paragraphs go inside the block left open by the call above, and kCenterEnd then
    // closes the form and the slope together.
    html += SlopeParagraph(slope) + kCenterEnd;
}

void WizardLineFindSlopeExplanation::VerticalNoSlopeText()
{
    // One of two wordings for a vertical line. This one says that the slope is missing or infinite
    // and shows the infinity sign, while UndefinedSlopeText calls it undefined and shows no value.
    html = kCenter +
           tr("<p>Every <a href = \"#LINE\">line</a> of the form %1 is a <a href = \"#VERTICAL\">"
              "vertical</a> line.</p><p>Therefore, we say that it has no slope</p><p>or that its "
              "slope is equal to %2.</p>",
              "NOTE: %1 is the form x = k and %2 the infinity sign.")
               .arg(QStringLiteral("<b>x = k</b>"), InfinityImage()) +
           kCenterEnd;
}

void WizardLineFindSlopeExplanation::UndefinedSlopeText()
{
    // With the points (4, 1) and (4, 7) of the line x = 4, the slope would be (7 - 1) / (4 - 4) =
    // 6 / 0, which is the division the text refers to.
    html = kCenter +
           tr("<p>The <a href = \"#LINE\">line</a> has the form %1:</p><p>it is a <a href = "
              "\"#VERTICAL\">vertical</a> line, parallel to the y-axis.</p><p>Two of its points "
              "have the same x, so the slope %2 would be a division by zero:</p><p>the slope of a "
              "vertical line is undefined.</p>",
              "NOTE: %1 is the form x = k and %2 the name of the slope.")
               .arg(QStringLiteral("<b>x = k</b>"), kM) +
           kCenterEnd;
}

void WizardLineFindSlopeExplanation::SlopeResultText(Node_Object *slope)
{
    html = kCenter + SlopeParagraph(slope) + kCenterEnd;
}

// --- Topics 9 and 10 ----------------------------------------------------------------------------

void WizardLineDetermineIfHorizontalExplanation::IntroText(Node_Object *v, Node_Object *w)
{
    // Each placeholder has a picture of its own.
    const QString first = AddNodeImage(v);
    // C++ does not fix the order in which the arguments of a call are evaluated, so separate
    // statements also settle the order in which the pictures are requested: v, v, w, v.
    const QString second = AddNodeImage(v);
    const QString other = AddNodeImage(w);
    const QString fourth = AddNodeImage(v);
    // The reasoning with v as y and w as x: 2y = 6 becomes y = 3, which has no x, so the line is
    // horizontal; y = 2x + 1 keeps an x, so it is not; x = 4 cannot be solved for y, so it is not
    // either.
    html = kCenter +
           tr("<p>In order to determine whether the given <a href = \"#LINE\">line</a> is <a "
              "href = \"#HORIZONTAL\">horizontal</a>,</p><p>we first need to try to <a href = "
              "\"#SOLVE\">solve</a> the line <a href = \"#EQUATION\">equation</a> for %1.</p>"
              "<p>Once %2 is <a href = \"#EXPLICIT\">explicitly</a> expressed on the left side of "
              "the equation,</p><p>we need to determine if <a href = \"#VARIABLE\">variable</a> "
              "%3 appears on its right side.</p><p>If it does, the line is not horizontal. "
              "Otherwise it is.</p><p>If the line equation can not be solved for %4,</p><p>that "
              "also tells us that the line is not horizontal.</p>",
              "NOTE: %1, %2 and %4 are the variable solved for, %3 the other variable.")
               .arg(first, second, other, fourth) +
           kCenterEnd;
}

void WizardLineDetermineIfHorizontalExplanation::VerdictText(Node_Object *equation, bool horizontal)
{
    // This sentence is common to both verdicts and closes no block; the verdict appended below
    // ends it.
    html = kCenter +
           tr("<p>Every <a href = \"#HORIZONTAL\">horizontal</a> line can be written in the form "
              "%1</p><p>where %2 is any real number.</p>",
              "NOTE: %1 is the form y = k and %2 the name k.")
               .arg(QStringLiteral("<b>y = k</b>"), QStringLiteral("k"));
    const QString picture = AddNodeImage(equation);
    // The parentheses around the choice matter: arg must apply to whichever sentence is picked.
    // Without them it would bind to the second tr alone, and a horizontal line would be announced
    // with a bare %1. Each verdict is a whole sentence of its own, so a translator never has to
    // fit a "not" into a fixed frame.
    html += (horizontal ? tr("<p>Since the equation of our line is</p><p>%1,</p><p>therefore it "
                             "is horizontal.</p>",
                             "NOTE: %1 is the line's equation.")
                        : tr("<p>Since the equation of our line is</p><p>%1,</p><p>therefore it "
                             "is not horizontal.</p>",
                             "NOTE: %1 is the line's equation."))
                .arg(picture) +
            kCenterEnd;
}

void WizardLineDetermineIfVerticalExplanation::VerdictText(Node_Object *equation, bool vertical)
{
    // The counterpart of the horizontal verdict, with x = k as the form: 2x = 8 can be written as
    // x = 4, while y = 2x + 1 cannot be brought to it.
    html = kCenter +
           tr("<p>Every <a href = \"#VERTICAL\">vertical</a> line can be written in the form %1"
              "</p><p>where %2 is any real number.</p>",
              "NOTE: %1 is the form x = k and %2 the name k.")
               .arg(QStringLiteral("<b>x = k</b>"), QStringLiteral("k"));
    const QString picture = AddNodeImage(equation);
    // As in the horizontal verdict, the parentheses make arg fill the picture into either
    // sentence.
    html += (vertical ? tr("<p>Since the equation of our line is</p><p>%1,</p><p>therefore it is "
                           "vertical.</p>",
                           "NOTE: %1 is the line's equation.")
                      : tr("<p>Since the equation of our line is</p><p>%1,</p><p>therefore it is "
                           "not vertical.</p>",
                           "NOTE: %1 is the line's equation."))
                .arg(picture) +
            kCenterEnd;
}

// --- Topic 11 -----------------------------------------------------------------------------------

QString WizardLineDetermineIfParallelExplanation::ConclusionParagraph(bool parallel)
{
    // A complete block with its own kCenter and kCenterEnd, so it may be appended only where the
    // previous block has been closed. The flag is trusted as given: slopes 2 and 2 should come
    // with true, 2 and 3 with false.
    return kCenter +
           (parallel ? tr("<p>Since %1 is equal to %2,</p><p>the given lines are parallel.</p>",
                          "NOTE: %1 and %2 are the names of the two slopes.")
                     : tr("<p>Since %1 is not equal to %2,</p><p>the given lines are not "
                          "parallel.</p>",
                          "NOTE: %1 and %2 are the names of the two slopes."))
               .arg(kM1, kM2) +
           kCenterEnd;
}

void WizardLineDetermineIfParallelExplanation::IntroText()
{
    // The block opened here stays open through the next two appends and is closed after the last
    // paragraph, so a paragraph added in between needs no block of its own.
    html = kCenter +
           tr("<p>Two <a href = \"#LINE\">lines</a> are parallel if their <a href = \"#SLOPE\">"
              "slopes</a> are equal.</p>",
              "NOTE: a paragraph without placeholders.");
    // The wording repeats ExplicitFormParagraph of the slope topic, which is a member of another
    // class, so a change to the sentence has to be made in both places.
    html += tr("<p>In order to make the <a href = \"#SLOPE\">slope</a> in the <a href = \"#LINE\">"
               "line</a> <a href = \"#EQUATION\">equation</a> <a href = \"#EXPLICIT\">explicit</a>,"
               "</p><p>we need to convert it to this form:</p><p>%1,</p><p>where %2 is the slope "
               "and %3 is the <a href = \"#YINTERCEPT\">y-intercept</a>.</p>",
               "NOTE: %1 is the formula y = mx + b, %2 the name of the slope and %3 the name of "
               "the y-intercept.")
                .arg(AddFormulaImage(kExplicitForm), kM, kB);
    html += tr("<p>We start this process by <a href = \"#SOLVE\">solving</a> both equations for "
               "%1.</p>",
               "NOTE: %1 is the name of the variable y.")
                .arg(QStringLiteral("<b>y</b>")) +
            kCenterEnd;
}

void WizardLineDetermineIfParallelExplanation::ExplicitVerdictText(Node_Object *m1, Node_Object *m2,
                                                                   bool parallel)
{
    // For equations given as y = mx + b from the start. The rule, the form and the question share
    // one block, which ends before the example so that the slopes and the conclusion stand apart.
    html = kCenter +
           tr("<p>Two <a href = \"#LINE\">lines</a> are parallel if their <a href = \"#SLOPE\">"
              "slopes</a> are equal.</p>",
              "NOTE: a paragraph without placeholders.");
    html += tr("<p>In our example, <a href = \"#EQUATION\">equations</a> are already in the form"
               "</p><p>%1,</p><p>where %2 is the slope and %3 is the <a href = \"#YINTERCEPT\">"
               "y-intercept</a>.</p><p>Therefore, we can check whether %4 is equal to %5.</p>",
               "NOTE: %1 is the formula y = mx + b, %2 and %3 the names of the slope and the "
               "y-intercept, %4 and %5 the names of the two slopes.")
                .arg(AddFormulaImage(kExplicitForm), kM, kB, kM1, kM2) +
            kCenterEnd;
    html += kGap;
    // The label and the node of each slope go in together, so the pairs must stay matched:
    // swapping the nodes alone would print the first line's slope under the second line's name.
    ExampleLines(kM1, m1, kM2, m2);
    html += kGap + ConclusionParagraph(parallel);
}

void WizardLineDetermineIfParallelExplanation::VerdictText(Node_Object *m1, Node_Object *m2,
                                                           bool parallel)
{
    // Used once the equations have been converted, so it leaves out the rule on equal slopes that
    // IntroText has already given. The form is written as plain HTML here, so no formula picture
    // is made.
    html = kCenter +
           tr("<p>Now that both <a href = \"#EQUATION\">equations</a> are in the form %1,</p><p>"
              "we can check whether %2 is equal to %3.</p>",
              "NOTE: %1 is the form y = mx + b, %2 and %3 the names of the two slopes.")
               .arg(QStringLiteral("<b>y = mx + b</b>"), kM1, kM2) +
           kCenterEnd;
    html += kGap;
    ExampleLines(kM1, m1, kM2, m2);
    html += kGap + ConclusionParagraph(parallel);
}

// --- Topic 12 -----------------------------------------------------------------------------------

QString WizardLineDetermineIfPerpendicularExplanation::ConclusionParagraph(bool perpendicular)
{
    // The product form of the parallel conclusion, again a complete block. Slopes 2 and -1/2 give
    // 2 * (-1/2) = -1 and belong with true; slopes 2 and 1/2 give 1 and belong with false.
    return kCenter +
           (perpendicular ? tr("<p>Since %1 is equal to -1,</p><p>the given lines are "
                               "perpendicular.</p>",
                               "NOTE: %1 is the product of the two slopes.")
                          : tr("<p>Since %1 is not equal to -1,</p><p>the given lines are not "
                               "perpendicular.</p>",
                               "NOTE: %1 is the product of the two slopes."))
               .arg(kProduct) +
           kCenterEnd;
}

void WizardLineDetermineIfPerpendicularExplanation::IntroText()
{
    html = kCenter +
           tr("<p>Two <a href = \"#LINE\">lines</a> are perpendicular</p><p>if the <a href = "
              "\"#PRODUCT\">product</a> of their <a href = \"#SLOPE\">slopes</a> is equal to -1."
              "</p>",
              "NOTE: a paragraph without placeholders.");
    // Here the paragraph on the form and the invitation to solve for y are a single translated
    // sentence group, where the parallel topic uses two, so the two topics do not share these
    // strings.
    html += tr("<p>In order to make the slope in the line <a href = \"#EQUATION\">equations</a> "
               "<a href = \"#EXPLICIT\">explicit</a>,</p><p>we need to convert them to this form :"
               "</p><p>%1,</p><p>where %2 is the slope and %3 is the <a href = \"#YINTERCEPT\">"
               "y-intercept</a>.</p><p>We start this process by solving both equations for %4."
               "</p>",
               "NOTE: %1 is the formula y = mx + b, %2 and %3 the names of the slope and the "
               "y-intercept, %4 the name of the variable y.")
                .arg(AddFormulaImage(kExplicitForm), kM, kB, QStringLiteral("<b>y</b>")) +
            kCenterEnd;
}

void WizardLineDetermineIfPerpendicularExplanation::ExplicitVerdictText(Node_Object *m1,
                                                                        Node_Object *m2,
                                                                        bool perpendicular)
{
    html = kCenter +
           tr("<p>Two <a href = \"#LINE\">lines</a> are perpendicular</p><p>if the <a href = "
              "\"#PRODUCT\">product</a> of their <a href = \"#SLOPE\">slopes</a> is equal to -1."
              "</p>",
              "NOTE: a paragraph without placeholders.");
    // The last placeholder is the name of the product, because the test for perpendicular lines
    // looks at one number, unlike the parallel text, which compares two.
    html += tr("<p>In our example, <a href = \"#EQUATION\">equations</a> are already in the form"
               "</p><p>%1,</p><p>where %2 is the slope and %3 is the <a href = \"#YINTERCEPT\">"
               "y-intercept</a>.</p><p>Therefore, we can check whether %4 is equal to -1.</p>",
               "NOTE: %1 is the formula y = mx + b, %2 and %3 the names of the slope and the "
               "y-intercept, %4 the product of the two slopes.")
                .arg(AddFormulaImage(kExplicitForm), kM, kB, kProduct) +
            kCenterEnd;
    html += kGap;
    ExampleLines(kM1, m1, kM2, m2);
    // The order is question, slopes, conclusion: the reader needs both values from the example to
    // check the product that the conclusion speaks of.
    html += kGap + ConclusionParagraph(perpendicular);
}

void WizardLineDetermineIfPerpendicularExplanation::VerdictText(Node_Object *m1, Node_Object *m2,
                                                                bool perpendicular)
{
    // Like its parallel counterpart, this follows a conversion and goes straight to the check
    // without repeating the rule.
    html = kCenter +
           tr("<p>Since the <a href = \"#SLOPE\">slope</a> <a href = \"#COEFFICIENT\">coefficients"
              "</a> are <a href = \"#EXPLICIT\">explicitly</a> expressed,</p><p>we can check "
              "whether %1 is equal to -1.</p>",
              "NOTE: %1 is the product of the two slopes.")
               .arg(kProduct) +
           kCenterEnd;
    html += kGap;
    ExampleLines(kM1, m1, kM2, m2);
    html += kGap + ConclusionParagraph(perpendicular);
}

void WizardLineDetermineIfPerpendicularExplanation::VerticalVerdictText(Node_Object *m1,
                                                                        Node_Object *m2,
                                                                        bool perpendicular)
{
    // A vertical line needs a text of its own because the product rule breaks down: in
    // floating-point arithmetic infinity times 0 is NaN, and infinity times any other slope is
    // infinite or NaN, so -1 can never come out even for x = 4 and y = 3, which are perpendicular.
    html = kCenter +
           tr("<p>A <a href = \"#VERTICAL\">vertical</a> line has an infinite <a href = "
              "\"#SLOPE\">slope</a>,</p><p>so no product of slopes can tell whether it is "
              "perpendicular to another line.</p><p>A vertical line is perpendicular exactly to "
              "the <a href = \"#HORIZONTAL\">horizontal</a> lines,</p><p>whose slope is equal to "
              "0.</p>",
              "NOTE: a paragraph without placeholders.") +
           kCenterEnd;
    html += kGap;
    ExampleLines(kM1, m1, kM2, m2);
    // The parentheses keep the choice together, since + binds more tightly than the conditional
    // operator. The second sentence also covers two vertical lines such as x = 1 and x = 4: one is
    // vertical and the other is not horizontal.
    html += kGap + kCenter +
            (perpendicular ? tr("<p>Since one line is vertical and the other is horizontal,</p>"
                                "<p>the given lines are perpendicular.</p>",
                                "NOTE: a paragraph without placeholders.")
                           : tr("<p>Since one line is vertical and the other is not horizontal,"
                                "</p><p>the given lines are not perpendicular.</p>",
                                "NOTE: a paragraph without placeholders.")) +
            kCenterEnd;
}
