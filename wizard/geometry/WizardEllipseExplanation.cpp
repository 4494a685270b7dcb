// The explanations the ellipse wizard writes for its own lines: the formula of each topic, the axes
// relation and the centre of the foci topic.
#include "wizard/geometry/WizardEllipseExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/ConicExplanations.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/geometry/TextNodes.h"
#include "wizard/geometry/WizardEllipse.h"

#include <QCoreApplication>

#include <cmath>
#include <vector>

namespace {

// The symbol names are HTML fragments put into the translated texts through arg(), so a translator
// moves placeholders such as %3 and never has to retype the markup of a name.
const QString kA = QStringLiteral("<b>a</b>");
const QString kB = QStringLiteral("<b>b</b>");
const QString kC = QStringLiteral("<b>c</b>");
const QString kX0 = QStringLiteral("<b>x<sub>0</sub></b>");
const QString kY0 = QStringLiteral("<b>y<sub>0</sub></b>");
const QString kX1 = QStringLiteral("<b>x<sub>1</sub></b>");
const QString kY1 = QStringLiteral("<b>y<sub>1</sub></b>");
const QString kX2 = QStringLiteral("<b>x<sub>2</sub></b>");
const QString kY2 = QStringLiteral("<b>y<sub>2</sub></b>");
// Four non-breaking spaces, because HTML collapses ordinary ones; the pair lines of the
// axes-lengths topic put this in front of a symbol name.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// A text of an explanation class, in its context (read by lupdate as
// translate).
QString Translate(const char *context, const char *source, const char *comment)
{
    // The lookup finds a translation only when the context string equals the class name under
    // which lupdate filed the text. SetEndpointsText is a free function serving two classes, so it
    // names the context itself instead of relying on tr().
    return QCoreApplication::translate(context, source, comment);
}

// A null node counts as 0, so the midpoint and half-length sums need no checks of their own. The
// node is only read and stays with its owner.
double ValueOf(Node_Object *node)
{
    return node ? node->EvaluateSigned(QStringLiteral("x"), 0) : 0.0;
}

// y_0 = y_1 = y_2: the formula of name0 with its right side the formula of
// the two others, as a picture.
QString ChainImage(Explanation *step, const QString &name0, const QString &name1,
                   const QString &name2)
{
    // The letter k is a placeholder for the right side. For y_0, y_1 and y_2 the first parse gives
    // y_0 = k and the second y_1 = y_2; putting the second in place of k yields y_0 = y_1 = y_2.
    Node_Object *formula = step->ParseFormula(QStringLiteral(" %1 = k ").arg(name0));
    Node_Object *equal = step->ParseFormula(QStringLiteral(" %1 = %2 ").arg(name1, name2));
    // Either parse may fail without the other, so whichever tree exists is freed before leaving.
    // The caller then gets an empty string, and its paragraph shows nothing where the picture
    // would stand.
    if (!formula || !equal || !formula->lastChild) {
        if (formula)
            Node_Object::DeleteSubtree(formula);
        if (equal)
            Node_Object::DeleteSubtree(equal);
        return QString();
    }
    Node_Object *k = formula->lastChild;
    // From here on the second equation is part of the formula tree, so the one DeleteSubtree below
    // covers both. Deleting it separately, as the failure branch does, would free it twice.
    Node_Object::ReplaceBy(k, equal, true);
    // The picture has to be made before the tree is deleted; the returned string is what the
    // caller places in its text.
    const QString picture = step->AddNodeImage(formula);
    Node_Object::DeleteSubtree(formula);
    return picture;
}

} // namespace

WizardEllipseExplanation::WizardEllipseExplanation(Node_Object *target) : Explanation(target) {}

WizardEllipseExplanation::~WizardEllipseExplanation() = default;

// Text is appended to html, not assigned, so a caller runs this first and adds its own paragraphs
// behind it. The opened center element is left open on return.
void WizardEllipseExplanation::AddFormulaParagraph(bool fociHorizontal)
{
    const QString centre = QStringLiteral("<b>(x<sub>0</sub>, y<sub>0</sub>)</b>");
    html += QStringLiteral("<center>");
    if (fociHorizontal) {
        // With the foci side by side the longer half-axis lies along x, so a^2 stands under the x
        // term. Foci (-3, 0) and (3, 0) with a = 5 and b = 4 give x^2/25 + y^2/16 = 1. The early
        // return keeps the vertical wording from being added as well.
        html += tr("<p>The formula of an <a href = \"#ELLIPSE\">ellipse</a> centered at point "
                   "%1</p><p>whose foci lie on a <a href = \"#HORIZONTAL\">horizontal</a> <a href "
                   "= \"#LINE\">line</a> is as follows:</p><p>%2,</p><p>where %3 and %4 are the "
                   "lengths of the respective semimajor and semiminor axis.</p>",
                   "NOTE: %1 is the center point, %2 the formula, %3 and %4 the names of the "
                   "semi-axes.")
                    .arg(centre,
                         AddFormulaImage(QStringLiteral("(x + -x_0)^2/a^2 + (y + -y_0)^2/b^2 = 1")),
                         kA, kB);
        return;
    }
    // Foci one above the other: the semimajor axis a stands under y.
    html +=
        tr("<p>The formula of an <a href = \"#ELLIPSE\">ellipse</a> centered at point "
           "%1</p><p>whose foci lie on a <a href = \"#VERTICAL\">vertical</a> <a href = "
           "\"#LINE\">line</a> is as follows:</p><p>%2,</p><p>where %3 and %4 are the lengths "
           "of the respective semimajor and semiminor axis.</p>",
           "NOTE: %1 is the center point, %2 the formula, %3 and %4 the names of the "
           "semi-axes.")
            .arg(centre, AddFormulaImage(QStringLiteral("(x + -x_0)^2/b^2 + (y + -y_0)^2/a^2 = 1")),
                 kA, kB);
}

// --- The foci topic ------------------------------------------------------------------------------

void WizardEllipseFociPointExplanation::SetFormulaText(Node_Object *formula,
                                                       Node_Object *const values[6],
                                                       bool fociHorizontal)
{
    // The standard formula comes first because the next paragraph speaks of a and b, which that
    // formula introduces.
    AddFormulaParagraph(fociHorizontal);
    // The name a fills three places (%1, %3 and %7), so the argument order must follow the
    // placeholder numbers, not the order of the symbols. The formula tree is only drawn here and
    // remains with the caller.
    html += QStringLiteral("<center>") +
            tr("<p>We need to find the values of %1 and %2.</p><p>We first find %3 by using the "
               "following formula:</p><p>%4,</p><p>where %5 and %6 are foci, %7 is the length of "
               "the semimajor axis</p><p>and %8 represents a point on the ellipse.</p>",
               "NOTE: %1, %2, %3 and %7 are the names of the semi-axes, %4 the formula, %5 and %6 "
               "the foci and %8 a point.")
                .arg(kA, kB, kA, AddNodeImage(formula),
                     QStringLiteral("<b>(x<sub>1</sub>, y<sub>1</sub>)</b>"),
                     QStringLiteral("<b>(x<sub>2</sub>, y<sub>2</sub>)</b>"), kA,
                     QStringLiteral("<b>(x, y)</b>")) +
            QStringLiteral("<p> <br> </p></center>");
    ExplanationGeneral::InOurExample(this);
    // The six values come as x1, y1, x2, y2, x3, y3: the first four are listed as the foci, while
    // the last two are shown below as one ordered pair.
    ExplanationGeneral::IsEqualTo2(this, kX1, values[0], kY1, values[1]);
    ExplanationGeneral::IsEqualTo2(this, kX2, values[2], kY2, values[3]);
    // The values belong to the caller, so the pair is built from detached copies. It is released
    // after its picture has been taken, which leaves the caller's nodes untouched.
    Node_Object *pair = MakeOrderedPair(DetachedCopy(values[4]), DetachedCopy(values[5]));
    html += tr("<p>and point %1 lies on the ellipse.</p>", "NOTE: %1 is the point.")
                .arg(AddNodeImage(pair));
    ReleaseOrderedPair(pair);
}

void WizardEllipseFociPointExplanation::SetAxesRelationText(Node_Object *a, Node_Object *c,
                                                            bool fociHorizontal)
{
    // The relation is shown as a sum, yet it is used to find b: with a = 5 and c = 3 it gives b^2
    // = 25 - 9 = 16, so b = 4.
    const QString formula = AddFormulaImage(QStringLiteral("a^2 = b^2 + c^2"));
    const char *note = "NOTE: %1 is the formula, %2, %3, %4, %5, %6 and %7 the names of a, b and "
                       "c.";
    // c comes from the coordinates in which the foci differ.
    const QString text =
        fociHorizontal
            ? tr("<p>The following formula holds for every ellipse:</p><p>%1,</p><p>where %2 is "
                 "the length of the semimajor axis,</p><p>%3 is the length of the semiminor axis "
                 "and</p><p>%4 is half the distance between foci.</p><p>We have just found the "
                 "value of %5,</p><p>and the value of %6 can be found</p><p>by subtracting the "
                 "x-coordinates of both foci,</p><p>and dividing by 2.</p><p>Therefore, we use "
                 "the above formula to find the value of %7.</p>",
                 note)
            : tr("<p>The following formula holds for every ellipse:</p><p>%1,</p><p>where %2 is "
                 "the length of the semimajor axis,</p><p>%3 is the length of the semiminor axis "
                 "and</p><p>%4 is half the distance between foci.</p><p>We have just found the "
                 "value of %5,</p><p>and the value of %6 can be found</p><p>by subtracting the "
                 "y-coordinates of both foci,</p><p>and dividing by 2.</p><p>Therefore, we use "
                 "the above formula to find the value of %7.</p>",
                 note);
    // Here html is assigned, so this text stands without the standard formula paragraph. The last
    // three arguments follow the story of the text: a is known, c comes from the foci, b is
    // wanted.
    html = QStringLiteral("<center>") + text.arg(formula, kA, kB, kC, kA, kC, kB) +
           QStringLiteral("</center>");
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo2(this, kA, a, kC, c);
}

void WizardEllipseFociPointExplanation::SetCenterText(Node_Object *const values[4],
                                                      bool fociHorizontal)
{
    // The computed numbers are made through this object on the line that owns the inputs. It is
    // declared at the top so that it lives until the last IsEqualTo2 call below. The first value
    // is dereferenced here and must not be null.
    TextNodes computed(values[0]->owner);
    QString xPicture, yPicture;
    Node_Object *x0 = nullptr;
    Node_Object *y0 = nullptr;
    if (fociHorizontal) {
        xPicture = AddFormulaImage(QStringLiteral("x_0 = (x_1 + x_2)/2"));
        // Foci on a horizontal line share their y, so nothing is averaged there and the chain y_0
        // = y_1 = y_2 is shown instead of a midpoint formula.
        yPicture =
            ChainImage(this, QStringLiteral("y_0"), QStringLiteral("y_1"), QStringLiteral("y_2"));
        // Foci (1, 2) and (7, 2) give x0 = (1 + 7)/2 = 4, and y0 = 2 is read from the first focus.
        x0 = computed.Number((ValueOf(values[0]) + ValueOf(values[2])) / 2);
        y0 = computed.Number(ValueOf(values[1]));
    } else {
        // The mirrored case: x is shared and y is averaged. Foci (3, -1) and (3, 5) give x0 = 3
        // and y0 = (-1 + 5)/2 = 2.
        xPicture =
            ChainImage(this, QStringLiteral("x_0"), QStringLiteral("x_1"), QStringLiteral("x_2"));
        yPicture = AddFormulaImage(QStringLiteral("y_0 = (y_1 + y_2)/2"));
        x0 = computed.Number(ValueOf(values[0]));
        y0 = computed.Number((ValueOf(values[1]) + ValueOf(values[3])) / 2);
    }
    // The text speaks of a^2 and b^2 because the line it explains has the squares as denominators;
    // what that line adds to the earlier results is the centre.
    html = QStringLiteral("<center>") +
           tr("<p>Now that we have found the values of %1 and %2,</p><p>we need to find the "
              "values of %3 and %4:</p><p>%5,</p><p>%6.</p>",
              "NOTE: %1 and %2 are the squares of the semi-axes, %3 and %4 the names of the "
              "center's coordinates, %5 and %6 their formulas.")
               .arg(QStringLiteral("<b>a<sup>2</sup></b>"), QStringLiteral("<b>b<sup>2</sup></b>"),
                    kX0, kY0, xPicture, yPicture) +
           QStringLiteral("<p> <br> </p></center>");
    // The foci are listed before the centre, so the reader meets the inputs first and can check
    // the two centre formulas against them.
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo2(this, kX1, values[0], kY1, values[1]);
    ExplanationGeneral::IsEqualTo2(this, kX2, values[2], kY2, values[3]);
    ExplanationGeneral::IsEqualTo2(this, kX0, x0, kY0, y0);
}

// --- The endpoints topics
// --------------------------------------------------------------------------

namespace {

// The centre and half-axis of two endpoints: pictures and values, shared by both endpoint topics.
struct AxisFromEndpoints
{
    // The pictures are strings ready for the text, while the nodes come from the TextNodes object
    // of the caller. Nothing here frees them, so the struct must not be used after that object is
    // gone.
    QString xPicture, yPicture, halfPicture;
    Node_Object *x0 = nullptr, *y0 = nullptr, *half = nullptr;
};

// The parameter half is the letter of the given half-axis, a or b, and it becomes the left side of
// the length formula. The fifth value, the length of the other axis, is not used here;
// SetEndpointsText deals with it.
AxisFromEndpoints EndpointsAxis(Explanation *step, TextNodes &computed,
                                Node_Object *const values[5], bool horizontal, const QString &half)
{
    AxisFromEndpoints axis;
    const double x1 = ValueOf(values[0]), y1 = ValueOf(values[1]);
    const double x2 = ValueOf(values[2]), y2 = ValueOf(values[3]);
    if (horizontal) {
        axis.xPicture = step->AddFormulaImage(QStringLiteral("x_0 = (x_1 + x_2)/2"));
        axis.yPicture =
            ChainImage(step, QStringLiteral("y_0"), QStringLiteral("y_1"), QStringLiteral("y_2"));
        // The formula is put together from the letter, so a given major axis reads a = |x_2 -
        // x_1|/2 and a given minor one b = |x_2 - x_1|/2.
        axis.halfPicture = step->AddFormulaImage(half + QStringLiteral(" = |x_2 - x_1|/2"));
        axis.x0 = computed.Number((x1 + x2) / 2);
        axis.y0 = computed.Number(y1);
        // The absolute value makes the order of the endpoints irrelevant: x values 7 and 1 give |1
        // - 7|/2 = 3, the same as 1 and 7.
        axis.half = computed.Number(std::fabs(x2 - x1) / 2);
    } else {
        axis.xPicture =
            ChainImage(step, QStringLiteral("x_0"), QStringLiteral("x_1"), QStringLiteral("x_2"));
        axis.yPicture = step->AddFormulaImage(QStringLiteral("y_0 = (y_1 + y_2)/2"));
        // On a vertical axis the length comes from the y values: endpoints (2, -1) and (2, 5) give
        // the half-axis |5 - (-1)|/2 = 3 and the centre (2, 2).
        axis.halfPicture = step->AddFormulaImage(half + QStringLiteral(" = |y_2 - y_1|/2"));
        axis.x0 = computed.Number(x1);
        axis.y0 = computed.Number((y1 + y2) / 2);
        axis.half = computed.Number(std::fabs(y2 - y1) / 2);
    }
    return axis;
}

// The endpoints topics: the given axis from its endpoints (the major
// one, or the minor one), the other one from its length; each topic's
// texts in its class's context.
void SetEndpointsText(WizardEllipseExplanation *step, Node_Object *const values[5], bool horizontal,
                      bool major)
{
    // This object is created before the axis values and outlives them, since both EndpointsAxis
    // and the closing IsEqualTo calls work with nodes made through it.
    TextNodes computed(values[0]->owner);
    // The form asks for the full length of the other axis, while the formula uses half of it: an
    // input of 8 becomes 4.
    Node_Object *other = computed.Number(ValueOf(values[4]) / 2);
    const AxisFromEndpoints axis = EndpointsAxis(step, computed, values, horizontal,
                                                 major ? QStringLiteral("a") : QStringLiteral("b"));
    // The foci lie along the major axis, across a given minor one.
    step->AddFormulaParagraph(major ? horizontal : !horizontal);
    // The length entered is that of the axis whose endpoints were not given: with major set it is
    // the minor axis and yields b, otherwise the major axis and yields a. The context is written
    // out as a literal in each branch so that lupdate can read it.
    const QString length =
        major ? Translate("WizardEllipseEndpointsMajorAxisExplanation",
                          "<p>In our example, the length of the minor axis is %1, so %2 = %3.</p>",
                          "NOTE: %1 is the length, %2 the name of the semiminor axis and %3 its "
                          "value.")
              : Translate("WizardEllipseEndpointsMinorAxisExplanation",
                          "<p>In our example, the length of the major axis is %1, so %2 = %3.</p>",
                          "NOTE: %1 is the length, %2 the name of the semimajor axis and %3 its "
                          "value.");
    step->html +=
        QStringLiteral("<center>") +
        length.arg(step->AddNodeImage(values[4]), major ? kB : kA, step->AddNodeImage(other));
    // Both branches hold the same English words but look them up in different contexts. Merging
    // them would lose the translations filed under one of the two classes.
    const QString centre =
        major ? Translate("WizardEllipseEndpointsMajorAxisExplanation",
                          "<p>We also need to find values of %1 and %2, by using the following "
                          "equations:</p><p>%3,</p><p>%4,</p><p>%5.</p>",
                          "NOTE: %1 and %2 are the names of the center's coordinates, %3, %4 and "
                          "%5 the formulas.")
              : Translate("WizardEllipseEndpointsMinorAxisExplanation",
                          "<p>We also need to find values of %1 and %2, by using the following "
                          "equations:</p><p>%3,</p><p>%4,</p><p>%5.</p>",
                          "NOTE: %1 and %2 are the names of the center's coordinates, %3, %4 and "
                          "%5 the formulas.");
    step->html += centre.arg(kX0, kY0, axis.xPicture, axis.yPicture, axis.halfPicture) +
                  QStringLiteral("</center>");
    // The endpoints come first, then the centre and half-axis worked out from them. The other
    // half-axis is missing from this list because the length paragraph above has already given it.
    ExplanationGeneral::InOurExample(step);
    ExplanationGeneral::IsEqualTo2(step, kX1, values[0], kY1, values[1]);
    ExplanationGeneral::IsEqualTo2(step, kX2, values[2], kY2, values[3]);
    ExplanationGeneral::IsEqualTo2(step, kX0, axis.x0, kY0, axis.y0);
    ExplanationGeneral::IsEqualTo(step, major ? kA : kB, axis.half);
}

} // namespace

void WizardEllipseEndpointsMajorAxisExplanation::SetText(Node_Object *const values[5],
                                                         bool horizontal)
{
    SetEndpointsText(this, values, horizontal, true);
}

void WizardEllipseEndpointsMinorAxisExplanation::SetText(Node_Object *const values[5],
                                                         bool horizontal)
{
    // With false the fifth value is read as the full major axis. Minor endpoints (-3, 0) and (3,
    // 0) with length 10 give b = 3, a = 5 and the formula for foci on a vertical line.
    SetEndpointsText(this, values, horizontal, false);
}

void WizardEllipseAxesLengthsCenterExplanation::SetText(Node_Object *const values[4],
                                                        bool fociHorizontal)
{
    TextNodes computed(values[0]->owner);
    // The third and fourth values are full axis lengths, so 10 and 6 become a = 5 and b = 3. The
    // inputs stay unchanged because they are shown as 2a and 2b further down.
    Node_Object *a = computed.Number(ValueOf(values[2]) / 2);
    Node_Object *b = computed.Number(ValueOf(values[3]) / 2);
    AddFormulaParagraph(fociHorizontal);
    // Ends the centred block that AddFormulaParagraph left open, so the example below is not
    // centred with it.
    html += QStringLiteral("</center>");
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo2(this, kX0, values[0], kY0, values[1]);
    // The lengths are repeated as entered, under the names 2a and 2b; the halved values follow
    // after the word Therefore.
    ExplanationGeneral::IsEqualTo2(this, QStringLiteral("<b>2a</b>"), values[2],
                                   QStringLiteral("<b>2b</b>"), values[3]);
    html += tr("<p>Therefore:</p>");
    // The pattern holds nothing but symbols and values, so it is not translated. It is used twice,
    // once for the centre and once for the half-axes.
    const QString pairLine = QStringLiteral("<p>%1 = %2, %3 = %4 </p>");
    html += pairLine.arg(kIndent + kX0, AddNodeImage(values[0]), kIndent + kY0,
                         AddNodeImage(values[1]));
    html += pairLine.arg(kIndent + kA, AddNodeImage(a), kIndent + kB, AddNodeImage(b));
}

// --- Which line gets which text
// ---------------------------------------------------------------------

void WizardEllipse::ExplainFociPointFormula(Tree_Object *line)
{
    // The general focal equation on a scratch line of its own.
    Tree_Object scratch(0, 0, line->style, line->host, nullptr);
    using ConicTrees::IndexedLetter;
    // The builder replaces the expression of the line it is given, so the symbolic version goes on
    // the scratch line and the numeric equation of the explained line survives. Being declared
    // first, the scratch line outlives the drawing of its root.
    BuildFociPointEquation(IndexedLetter(QStringLiteral("x1"), &scratch),
                           IndexedLetter(QStringLiteral("y1"), &scratch),
                           IndexedLetter(QStringLiteral("x2"), &scratch),
                           IndexedLetter(QStringLiteral("y2"), &scratch),
                           ConicTrees::Letter(QStringLiteral("x"), &scratch),
                           ConicTrees::Letter(QStringLiteral("y"), &scratch), &scratch);
    TextNodes values(line);
    Node_Object *nodes[6];
    const InputBox *boxes[6] = {box1, box2, box3, box4, box5, box6};
    // Box order equals value order here: x1, y1, x2, y2, then the point on the ellipse.
    // SetFormulaText relies on that order.
    for (int i = 0; i < 6; ++i)
        nodes[i] = values.Input(boxes[i]);
    NewStep<WizardEllipseFociPointExplanation>(line)->SetFormulaText(scratch.root, nodes,
                                                                     FociHorizontal());
}

void WizardEllipse::ExplainAxesRelation(Tree_Object *line)
{
    // The value of a is read back from the line itself: the left side of 5^2 = b^2 + 3^2 is a
    // power whose base is 5. BuildAxesRelation must therefore have filled the line first.
    Node_Object *root = line->root;
    Node_Object *power = root ? root->firstChild : nullptr;
    TextNodes values(line);
    // The base still belongs to the line, so a detached copy is handed to the text nodes. If the
    // line lacks the expected shape, 0 is shown.
    Node_Object *a = power && power->firstChild ? values.Keep(DetachedCopy(power->firstChild))
                                                : values.Number(0);
    // The value comes from the boxes through the same method that supplied c to the relation, so
    // text and line agree.
    Node_Object *c = values.Number(FocalHalfDistance());
    NewStep<WizardEllipseFociPointExplanation>(line)->SetAxesRelationText(a, c, FociHorizontal());
}

void WizardEllipse::ExplainFociCenter(Tree_Object *line)
{
    TextNodes values(line);
    // The foci are taken from the boxes because the line by now holds the centre and no longer the
    // foci. The point on the ellipse plays no part in the centre and is left out.
    Node_Object *nodes[4] = {values.Input(box1), values.Input(box2), values.Input(box3),
                             values.Input(box4)};
    NewStep<WizardEllipseFociPointExplanation>(line)->SetCenterText(nodes, FociHorizontal());
}

void WizardEllipse::ExplainMajorAxisEndpoints(Tree_Object *line)
{
    TextNodes values(line);
    Node_Object *nodes[5] = {values.Input(box1), values.Input(box2), values.Input(box3),
                             values.Input(box4), values.Input(box5)};
    // Differing x values mean a horizontal axis, the same test BuildEndpointsEquation uses to
    // place the half-axes. The two must stay in step, or the text would describe another ellipse
    // than the line. Both count on endpoints that share a coordinate.
    NewStep<WizardEllipseEndpointsMajorAxisExplanation>(line)->SetText(
        nodes, GeometryForm::Value(box1) != GeometryForm::Value(box3));
}

void WizardEllipse::ExplainMinorAxisEndpoints(Tree_Object *line)
{
    TextNodes values(line);
    Node_Object *nodes[5] = {values.Input(box1), values.Input(box2), values.Input(box3),
                             values.Input(box4), values.Input(box5)};
    // The flag describes the given minor axis, not the foci; SetEndpointsText turns it round when
    // it picks the formula.
    NewStep<WizardEllipseEndpointsMinorAxisExplanation>(line)->SetText(
        nodes, GeometryForm::Value(box1) != GeometryForm::Value(box3));
}

void WizardEllipse::ExplainAxesLengthsCenter(Tree_Object *line)
{
    TextNodes values(line);
    Node_Object *nodes[4] = {values.Input(box1), values.Input(box2), values.Input(box3),
                             values.Input(box4)};
    // Option 3 belongs with option 0 because a minor axis parallel to y leaves the major axis
    // parallel to x. BuildCenterLengthsEquation groups the options in the same way, and a change
    // to one needs the other.
    NewStep<WizardEllipseAxesLengthsCenterExplanation>(line)->SetText(nodes,
                                                                      option == 0 || option == 3);
}
