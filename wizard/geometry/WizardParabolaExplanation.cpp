// The explanations the parabola wizard writes for its own lines: the formulas of the equation from
// given elements, and the properties read off a typed parabola.
#include "wizard/geometry/WizardParabolaExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/ConicExplanations.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/geometry/TextNodes.h"
#include "wizard/geometry/WizardParabola.h"

#include <QCoreApplication>

#include <vector>

namespace {

// Indents the lines of an example; it fills the first and third markers of the "In our example"
// texts, while the second and fourth take the pictures.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
// Closes the centre block as well as adding the blank paragraph, so a text that ends with it must
// have opened that block and must not close it again.
const QString kExampleEnd = QStringLiteral("</center><p> <br> </p>");
const QString kPoint1 = QStringLiteral("<b>(x<sub>1</sub>, y<sub>1</sub>)</b>");
const QString kPoint2 = QStringLiteral("<b>(x<sub>2</sub>, y<sub>2</sub>)</b>");
const QString kPoint3 = QStringLiteral("<b>(x<sub>3</sub>, y<sub>3</sub>)</b>");
// Stands for the vertex where the formula on show is the graphable one in h and k. Formulas with
// indexed letters use the numbered points above instead, and the label in the text has to match
// the letters in the picture.
const QString kVertexHK = QStringLiteral("<b>(h, k)</b>");
const QString kPointXY = QStringLiteral("<b>(x, y)</b>");
const QString kA = QStringLiteral("<b>a</b>");
const QString kB = QStringLiteral("<b>b</b>");
const QString kC = QStringLiteral("<b>c</b>");

// Formula text for AddFormulaImage, with a subtraction written as adding a negative. h goes with x
// and k with y in both orientations, so (h, k) names the vertex either way and the texts need no
// second label.
QString GraphableForm(bool vertical)
{
    return vertical ? QStringLiteral("y = a*(x + -h)^2 + k")
                    : QStringLiteral("x = a*(y + -k)^2 + h");
}

// Null counts as 0.0, so a caller that has to tell a missing node from a real zero must test the
// pointer first, as the vertex note and the opening direction do.
double ValueOf(Node_Object *node)
{
    return node ? node->EvaluateSigned(QString(), 0) : 0.0;
}

// True only for a node that is itself a plain value. An expression built from several nodes fails
// the test even when it contains no variable.
bool HasNumber(Node_Object *node)
{
    return node && node->type == NodeType::Value;
}

// The picture of the pair (x, y) of copies of the values.
QString PairImage(Explanation *step, Node_Object *x, Node_Object *y)
{
    // The pair is built from copies, because releasing it below takes its members along; the
    // caller's x and y stay whole and can be used again.
    Node_Object *pair =
        step->MakeOrderedPair(ConicTrees::CopyFor(x, nullptr), ConicTrees::CopyFor(y, nullptr));
    // The copies were made for no line, so the whole pair is given one owner before it is drawn.
    Node_Object::SetOwnerRecursive(pair->owner, pair);
    const QString picture = step->AddNodeImage(pair);
    // Only the picture text leaves this function; the pair is released once it has been drawn,
    // never before.
    Explanation::ReleaseOrderedPair(pair);
    return picture;
}

// A text of an explanation class, in its context (read by lupdate as
// translate).
QString Translate(const char *context, const char *source, const char *comment)
{
    // The free functions below have no tr() of their own, so they name the context themselves. It
    // must be the exact class name: when context and source text match no entry, Qt returns the
    // English source unchanged.
    return QCoreApplication::translate(context, source, comment);
}

// Whether the directrix y = k (or Y = k) makes the parabola vertical.
bool VerticalDirectrix(const Node_Object *directrix)
{
    // An equation without a single letter on its left falls to false, which the callers take as a
    // horizontal parabola. For y = -2 the left child is the letter y and the result is true; for x
    // = 3 it is false.
    if (!directrix || !directrix->firstChild || directrix->firstChild->type != NodeType::Literal)
        return false;
    // The cast is there only to call String() on a node received as const; the node is read for
    // its name.
    const QString name = const_cast<Node_Object *>(directrix->firstChild)->String();
    return name == QLatin1String("y") || name == QLatin1String("Y");
}

} // namespace

// --- Equations from given elements --------------------------------------------------------------

void WizardParabolaVertexFocusExplanation::Compose(Node_Object *vertexX, Node_Object *vertexY,
                                                   Node_Object *focusX, Node_Object *focusY,
                                                   bool vertical)
{
    // Index 1 is the focus and index 2 the vertex, as in the boxes. With focus (2, 5) and vertex
    // (2, 3) the factor is 1/(4(5 - 3)) = 1/8, giving y = 1/8 * (x^2 - 4x + 4) + 3. Using x_1 in
    // the square is right because both points of a vertical parabola share their x.
    const QString formula =
        vertical ? QStringLiteral("y = 1/(4(y_1 + -y_2)) * (x^2 + -2*x_1*x + x_1^2) + y_2")
                 : QStringLiteral("x = 1/(4(x_1 + -x_2)) * (y^2 + -2*y_1*y + y_1^2) + x_2");
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a href = "
              "\"#PARABOLA\">parabola</a></p><p>when its vertex and its focus are known,</p><p>we "
              "need to use the following formula:</p><p>%1,</p><p>where %2 is the focus of the "
              "parabola</p><p>and %3 is its vertex.</p>")
               .arg(AddFormulaImage(formula), kPoint1, kPoint2);
    // The focus is shown before the vertex, although the parameters come the other way round; the
    // order of the markers in the text below depends on this.
    const QString focus = PairImage(this, focusX, focusY);
    const QString vertex = PairImage(this, vertexX, vertexY);
    html += tr("<p>In our example,</p><p>%1 the focus is equal to %2</p><p>%3 and the vertex is "
               "equal to %4.</p>")
                .arg(kIndent, focus, kIndent, vertex) +
            kExampleEnd;
}

namespace {

// The equation from a point and the directrix: the vertex's formula, or
// with focus the focus's; each text in its class's context.
void ComposeWithDirectrix(Explanation *step, bool focus, Node_Object *pointX, Node_Object *pointY,
                          Node_Object *directrix, bool vertical)
{
    // Indexed by [focus][vertical], the two flags converting to 0 or 1. Vertex (2, 3) with y = 1
    // gives 1/(4(3 - 1)) = 1/8 and the constant 3. Focus (2, 5) with the same directrix gives
    // 1/(2(5 - 1)) = 1/8 and 1/2 * (5 + 1) = 3, the same parabola.
    const char *const formulas[2][2] = {
        {"x = 1/(4(x_1 + -k)) * (y^2 + -2*y_1*y + y_1^2) + x_1",
         "y = 1/(4(y_1 + -k)) * (x^2 + -2*x_1*x + x_1^2) + y_1"},
        {"x = 1/(2(x_1 + -k)) * (y^2 + -2*y_1*y + y_1^2) + 1/2*(x_1 + k)",
         "y = 1/(2(y_1 + -k)) * (x^2 + -2*x_1*x + x_1^2) + 1/2*(y_1 + k)"}};
    // The full English text is the lookup key, so changing a single character in either branch
    // loses its translation until the translation files are updated.
    const QString intro =
        focus
            ? Translate("WizardParabolaFocusDirectrixExplanation",
                        "<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a "
                        "href = \"#PARABOLA\">parabola</a></p><p>when its focus and its "
                        "directrix are known,</p><p>we need to use the following "
                        "formula:</p><p>%1,</p><p>where %2 is the focus of the parabola</p><p>and "
                        "%3 is the equation of its directrix.</p>",
                        nullptr)
            : Translate("WizardParabolaVertexDirectrixExplanation",
                        "<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a "
                        "href = \"#PARABOLA\">parabola</a></p><p>when its vertex and its "
                        "directrix are known,</p><p>we need to use the following "
                        "formula:</p><p>%1,</p><p>where %2 is the vertex of the parabola</p><p>and "
                        "%3 is the equation of its directrix.</p>",
                        nullptr);
    const QString example =
        focus ? Translate("WizardParabolaFocusDirectrixExplanation",
                          "<p>In our example,</p><p>%1 the focus is equal to %2</p><p>%3 and the "
                          "equation of directrix is equal to %4.</p>",
                          nullptr)
              : Translate("WizardParabolaVertexDirectrixExplanation",
                          "<p>In our example,</p><p>%1 the vertex is equal to %2</p><p>%3 and the "
                          "equation of directrix is equal to %4.</p>",
                          nullptr);
    // The k shown for the directrix is the k of the formulas above; the two must change together.
    // This assignment replaces whatever the step's html held.
    step->html =
        QStringLiteral("<center>") +
        intro.arg(step->AddFormulaImage(QString::fromLatin1(formulas[focus][vertical])), kPoint1,
                  vertical ? QStringLiteral("<b>y = k</b>") : QStringLiteral("<b>x = k</b>"));
    // The point's picture is made in a statement of its own, so it comes before the directrix's.
    // Within one argument list C++ leaves the order of the calls open.
    const QString point = PairImage(step, pointX, pointY);
    step->html += example.arg(kIndent, point, kIndent, step->AddNodeImage(directrix)) + kExampleEnd;
}

} // namespace

// The false selects the row of formulas and the translation context for a known vertex, so pointX
// and pointY are the vertex here.
void WizardParabolaVertexDirectrixExplanation::Compose(Node_Object *pointX, Node_Object *pointY,
                                                       Node_Object *directrix, bool vertical)
{
    ComposeWithDirectrix(this, false, pointX, pointY, directrix, vertical);
}

// Here the point is the focus. Passing a vertex would still give a well-formed text, but with the
// wrong factor: 1/2 in place of 1/4 of the distance's inverse.
void WizardParabolaFocusDirectrixExplanation::Compose(Node_Object *pointX, Node_Object *pointY,
                                                      Node_Object *directrix, bool vertical)
{
    ComposeWithDirectrix(this, true, pointX, pointY, directrix, vertical);
}

// For y = (x - 3)^2/8 + 2 the fraction is (x - 3)^2/8 and the product 1/8 * (x - 3)^2. Both nodes
// are drawn as they come, with no null test here.
void WizardParabolaGraphableFormExplanation::Compose(Node_Object *fraction, Node_Object *product)
{
    rule = "GraphableParabola";
    // The NOTE is the disambiguation argument of tr(). It takes part in the lookup together with
    // the text, so editing it also detaches the existing translation.
    html = QStringLiteral("<center>") +
           tr("<p>The equation already has the form of a parabola:</p><p>a square of the "
              "variable shifted by the vertex, plus a number.</p><p>We only write the fraction "
              "%1</p><p>as a coefficient multiplying the square, %2,</p><p>which gives the "
              "equation of the parabola in <a href = \"#GRAPHABLE_FORM\">graphable "
              "form</a>.</p>",
              "NOTE: %1 is the square over a number and %2 the same term as a coefficient times "
              "the square.")
               .arg(AddNodeImage(fraction), AddNodeImage(product)) +
           QStringLiteral("</center>");
}

// Describes the step before a is known: the point put in for (x, y) leaves a as the only unknown.
// Vertex (1, 2) and point (3, 10) give 10 = a * (3 - 1)^2 + 2, so a = 2.
void WizardParabolaVertexPointExplanation::Compose(Node_Object *vertexX, Node_Object *vertexY,
                                                   Node_Object *pointX, Node_Object *pointY,
                                                   bool vertical)
{
    html = QStringLiteral("<center>") +
           tr("<p>In order to find the <a href = \"#EQUATION\">equation</a> of a <a href = "
              "\"#PARABOLA\">parabola</a>,</p><p>passing through a <a href = "
              "\"#POINT\">point</a> when its vertex is known,</p><p>we need to use the following "
              "formula:</p><p>%1,</p><p>where %2 is the vertex of the parabola</p><p>and %3 is "
              "the point.</p>")
               .arg(AddFormulaImage(GraphableForm(vertical)), kVertexHK, kPointXY);
    // Both pictures come from copies, so the caller's nodes are still usable after this call.
    const QString vertex = PairImage(this, vertexX, vertexY);
    const QString point = PairImage(this, pointX, pointY);
    html += tr("<p>In our example,</p><p>%1 the vertex is equal to %2</p><p>%3 and the point is "
               "equal to %4.</p>")
                .arg(kIndent, vertex, kIndent, point) +
            kExampleEnd;
}

// The second half of the same path, once a is found. With a = 2 and vertex (1, 2) the equation
// becomes y = 2 * (x - 1)^2 + 2. It assigns html just as Compose does, so the two texts need
// separate steps; calling both on one step would leave only the later one.
void WizardParabolaVertexPointExplanation::ComposeLeadingCoefficient(Node_Object *a,
                                                                     Node_Object *vertexX,
                                                                     Node_Object *vertexY,
                                                                     bool vertical)
{
    html = QStringLiteral("<center>") +
           tr("<p>Now that we have found the value of %1,</p><p>all we need to do is substitute "
              "it in the equation:</p><p>%2,</p><p>where %3 is the vertex.</p>")
               .arg(kA, AddFormulaImage(GraphableForm(vertical)), kVertexHK);
    const QString vertex = PairImage(this, vertexX, vertexY);
    html += tr("<p>In our example,</p><p>%1 the vertex is equal to %2</p><p>%3 and %4 is equal "
               "to %5.</p>")
                .arg(kIndent, vertex, kIndent, kA, AddNodeImage(a)) +
            kExampleEnd;
}

// values holds x and y alternately, point by point. The point (2, 5) gives 5 = 4a + 2b + c for a
// vertical parabola and 2 = 25a + 5b + c for a horizontal one, which is why the orientation must
// be settled before the system is written.
void WizardParabolaThreePointsExplanation::Compose(Node_Object *const values[6], bool vertical)
{
    html = QStringLiteral("<center>");
    if (vertical) {
        html += tr("<p>The <a href = \"#EQUATION\">equation</a> of a vertical <a href = "
                   "\"#PARABOLA\">parabola</a> can be written as</p><p>%1.</p><p>This means the "
                   "equation is completely determined by the values of %2, %3 and %4.</p>")
                    .arg(AddFormulaImage(QStringLiteral("y = a*x^2 + b*x + c")), kA, kB, kC);
        html += tr("<p>In order to find the equation of a vertical parabola passing through "
                   "three points,</p><p>we need to substitute %1 for the points' "
                   "coordinates,</p><p>and <a href = \"#SOLVE\">solve</a> the resulting system of "
                   "three <a href = \"#LINEAR\">linear</a> equations</p><p>in <a href = "
                   "\"#VARIABLE\">variables</a> %2, %3 and %4.</p>")
                    .arg(kPointXY, kA, kB, kC);
    } else {
        // The source text names a, b and c itself; the arguments stay for
        // translations that place them.
        QString text = tr("<p>The <a href = \"#EQUATION\">equation</a> of a horizontal <a href = "
                          "\"#PARABOLA\">parabola</a> can be written as</p><p>%1.</p><p>This means "
                          "the equation is completely determined by the values of <b>a</b>, "
                          "<b>b</b> and <b>c</b>.</p>");
        // The same general form with x and y exchanged; a, b and c keep their roles, so the system
        // to solve looks alike in both orientations.
        const QString formula = AddFormulaImage(QStringLiteral("x = a*y^2 + b*y + c"));
        // replace() does nothing when a marker is absent, whereas arg() would print a warning for
        // each surplus argument. The English source has only the first marker.
        text.replace(QLatin1String("%1"), formula);
        text.replace(QLatin1String("%2"), kA);
        text.replace(QLatin1String("%3"), kB);
        text.replace(QLatin1String("%4"), kC);
        html += text;
        html += tr("<p>In order to find the equation of an horizontal parabola passing through "
                   "three points,</p><p>we need to substitute %1 for the points' "
                   "coordinates,</p><p>and <a href = \"#SOLVE\">solve</a> the resulting system of "
                   "three <a href = \"#LINEAR\">linear</a> equations</p><p>in <a href = "
                   "\"#VARIABLE\">variables</a> %2, %3 and %4.</p>")
                    .arg(kPointXY, kA, kB, kC);
    }
    // The centre block has to be closed before the shared example helpers write to the step.
    html += kExampleEnd;
    ExplanationGeneral::InOurExample(this);
    Node_Object *pairs[3];
    // Pair i takes the values at 2i and 2i + 1, so the second point uses indexes 2 and 3. Copies
    // are used because the pairs are released at the end, while the values stay with the caller.
    for (int i = 0; i < 3; ++i)
        pairs[i] = MakeOrderedPair(ConicTrees::CopyFor(values[2 * i], nullptr),
                                   ConicTrees::CopyFor(values[2 * i + 1], nullptr));
    // As in PairImage, the copies belong to no line yet and need the owner of their pair before
    // they are drawn.
    for (Node_Object *pair : pairs)
        Node_Object::SetOwnerRecursive(pair->owner, pair);
    ExplanationGeneral::IsEqualTo3(this, kPoint1, pairs[0], kPoint2, pairs[1], kPoint3, pairs[2]);
    // Only now, after the example has been written from all three pairs, may they be released.
    for (Node_Object *pair : pairs)
        ReleaseOrderedPair(pair);
}

// --- Properties of a typed parabola -----------------------------------------------------------

void WizardParabolaFindVertexExplanation::Compose(Node_Object *vertex, bool vertical)
{
    // Shows the vertex as (x_1, y_1), so that the coordinate in the square visibly carries a minus
    // sign, which is what the note further down refers to. In y = 2 * (x - 3)^2 + 1 the vertex is
    // (3, 1).
    const QString formula = vertical ? QStringLiteral("y = a*(x + -x_1)^2 + y_1")
                                     : QStringLiteral("x = a*(y + -y_1)^2 + x_1");
    // Appends to the step's html and does not replace it. Without a vertex node the last marker
    // becomes empty and the sentence remains.
    html += QStringLiteral("<center>") +
            tr("<p>We can read the vertex directly from the equation.</p><p>Given the standard "
               "<a href = \"#EQUATION\">equation</a> of the <a href = "
               "\"#PARABOLA\">parabola</a>:</p><p>%1,</p><p>the vertex is equal to %2.</p><p>In "
               "our example, the vertex is equal to %3.</p>")
                .arg(AddFormulaImage(formula), kPoint1, vertex ? AddNodeImage(vertex) : QString()) +
            QStringLiteral("</center>");
    // The note on the sign: the coordinate inside the square is the one
    // that appears with its sign turned round in the equation.
    Node_Object *pair =
        vertex && vertex->type == NodeType::Parenthesis ? vertex->firstChild : nullptr;
    // The note needs a parenthesis around exactly two members; any other shape skips it. The x
    // decides for a vertical parabola and the y for a horizontal one, since that is the coordinate
    // standing inside the square.
    Node_Object *deciding = nullptr;
    if (pair && pair->childCount == 2)
        deciding = vertical ? pair->firstChild : pair->lastChild;
    // Without a plain number there is no sign to speak of, so the explanation ends after the first
    // block, which is already complete and closed.
    if (!deciding || !HasNumber(deciding))
        return;
    const double value = ValueOf(deciding);
    // A zero coordinate leaves a bare square such as x^2, with no sign turned round. Otherwise
    // vertex (3, 1) comes from (x - 3)^2 and gets the "positive" note, and vertex (-3, 1) comes
    // from (x + 3)^2 and gets the "negative" one.
    if (value == 0)
        return;
    QString note;
    if (vertical)
        note = value > 0 ? tr("<p>Notice that the <a href = \"#XINTERCEPT\">x-intercept</a> "
                              "becomes positive because of</p><p>the minus sign preceding it in "
                              "the standard parabola equation.</p>")
                         : tr("<p>Notice that the <a href = \"#XINTERCEPT\">x-intercept</a> "
                              "becomes negative because of</p><p>the minus sign preceding it in "
                              "the standard parabola equation.</p>");
    else
        note = value > 0 ? tr("<p>Notice that the <a href = \"#YINTERCEPT\">y-intercept</a> "
                              "becomes positive because of</p><p>the minus sign preceding it in "
                              "the standard parabola equation.</p>")
                         : tr("<p>Notice that the <a href = \"#YINTERCEPT\">y-intercept</a> "
                              "becomes negative because of</p><p>the minus sign preceding it in "
                              "the standard parabola equation.</p>");
    html += QStringLiteral("<center>") + note + QStringLiteral("</center>");
}

namespace {
// f = (h, 1/(4a) + k) or its horizontal form, the picture of it.
QString FocusFormula(Explanation *step, bool vertical)
{
    // The x is a placeholder that is swapped for the ordered pair below; it never appears in the
    // picture.
    Node_Object *formula = step->ParseFormula(QStringLiteral("f = x"));
    // The shift 1/(4a) goes to the coordinate along the axis: the second one when vertical, the
    // first when horizontal. With a = 1/8 and vertex (2, 3), 1/(4 * 1/8) = 2 and the focus is (2,
    // 5).
    Node_Object *first =
        step->ParseFormula(vertical ? QStringLiteral("h") : QStringLiteral("1/(4*a) + h"));
    Node_Object *second =
        step->ParseFormula(vertical ? QStringLiteral("1/(4*a) + k") : QStringLiteral("k"));
    QString picture;
    // If any part fails to parse, the picture stays an empty string and the cleanup below still
    // frees the parts that did parse.
    if (formula && first && second && formula->lastChild) {
        Node_Object *pair = step->MakeOrderedPair(first, second);
        // The copy is made for the formula's own line before the pair is released; the formula
        // must not hold nodes of the released pair.
        Node_Object *copy = ConicTrees::CopyFor(pair, formula->owner);
        Explanation::ReleaseOrderedPair(pair);
        // The pair took both members with it, so the pointers are cleared; otherwise the loop
        // below would delete them a second time.
        first = second = nullptr;
        Node_Object::ReplaceBy(formula->lastChild, copy, true);
        picture = step->AddNodeImage(formula);
    }
    // After a normal run only the formula is left to delete, and the copied pair goes with it
    // because it is now part of that tree.
    for (Node_Object *node : {formula, first, second})
        if (node)
            Node_Object::DeleteSubtree(node);
    return picture;
}

// "In our example," with h, k and a.
void ExampleValues(Explanation *step, Node_Object *h, Node_Object *k, Node_Object *a)
{
    // Expects the caller's centre block to be open and closes it, so the focus and directrix texts
    // have no closing of their own.
    step->html += kExampleEnd;
    ExplanationGeneral::InOurExample(step);
    ExplanationGeneral::IsEqualTo3(step, QStringLiteral("<b>h</b>"), h, QStringLiteral("<b>k</b>"),
                                   k, kA, a);
}
} // namespace

// The sign of a decides the side on which the focus lies. With a = -1/4 and vertex (0, 0), 1/(4a)
// = -1, so the focus is (0, -1), below the vertex of a parabola that opens down.
void WizardParabolaFindFocusExplanation::Compose(Node_Object *h, Node_Object *k, Node_Object *a,
                                                 bool vertical)
{
    const QString form = AddFormulaImage(GraphableForm(vertical));
    // FocusFormula may return an empty string; the sentence is then written without its formula.
    const QString focus = FocusFormula(this, vertical);
    html += QStringLiteral("<center>");
    if (vertical)
        html += tr("<p>The focus of a vertical <a href = \"#PARABOLA\">parabola</a></p><p>that is "
                   "written in <a href = \"#GRAPHABLE_FORM\">graphable form</a>:</p><p>%1,</p><p>"
                   "where %2 represents the vertex of a parabola,</p><p>can be written "
                   "as:</p><p>%3.</p>")
                    .arg(form, kVertexHK, focus);
    else
        html += tr("<p>The focus of an horizontal <a href = \"#PARABOLA\">parabola</a></p><p>that "
                   "is written in <a href = \"#GRAPHABLE_FORM\">graphable form</a>:</p><p>%1,</p>"
                   "<p>where %2 represents the vertex of a parabola,</p><p>can be written "
                   "as:</p><p>%3.</p>")
                    .arg(form, kVertexHK, focus);
    ExampleValues(this, h, k, a);
}

// Takes the same h, k and a as the focus text, so the two explanations of one parabola can be
// compared value by value.
void WizardParabolaFindDirectrixExplanation::Compose(Node_Object *h, Node_Object *k, Node_Object *a,
                                                     bool vertical)
{
    const QString form = AddFormulaImage(GraphableForm(vertical));
    // The same distance as for the focus, taken on the other side of the vertex. With a = 1/8 and
    // vertex (2, 3) the directrix is y = -2 + 3 = 1, while the focus lies at y = 5.
    const QString directrix = AddFormulaImage(vertical ? QStringLiteral("y = -1/(4a) + k")
                                                       : QStringLiteral("x = -1/(4a) + h"));
    html += QStringLiteral("<center>");
    if (vertical)
        html += tr("<p>The directrix of a vertical <a href = \"#PARABOLA\">parabola</a></p><p>that "
                   "is written in <a href = \"#GRAPHABLE_FORM\">graphable form</a>:</p><p>%1,</p>"
                   "<p>where %2 represents the vertex of a parabola,</p><p>can be written "
                   "as:</p><p>%3.</p>")
                    .arg(form, kVertexHK, directrix);
    else
        html += tr("<p>The directrix of an horizontal <a href = \"#PARABOLA\">parabola</a></p><p>"
                   "that is written in <a href = \"#GRAPHABLE_FORM\">graphable form</a>:</p><p>"
                   "%1,</p><p>where %2 represents the vertex of a parabola,</p><p>can be written "
                   "as:</p><p>%3.</p>")
                    .arg(form, kVertexHK, directrix);
    ExampleValues(this, h, k, a);
}

// value is the number alone and axis the whole equation holding it: for x = 3 the example reads h
// = 3 and then x = 3. Either may be null and then leaves its place empty.
void WizardParabolaFindAxisExplanation::Compose(Node_Object *value, Node_Object *axis,
                                                bool vertical)
{
    html += QStringLiteral("<center>");
    if (vertical)
        html += tr("<p>The axis of symmetry of a vertical <a href=\"#PARABOLA\">parabola</a></p>"
                   "<p>is a <a href=\"#VERTICAL\">vertical</a> <a href=\"#LINE\">line</a> and "
                   "therefore has the form</p><p>%1</p><p>where %2 is the x-coordinate of the "
                   "vertex of the parabola.</p>")
                    .arg(AddFormulaImage(QStringLiteral("x = h")),
                         AddFormulaImage(QStringLiteral("h")));
    else
        html += tr("<p>The axis of symmetry of a horizontal <a href=\"#PARABOLA\">parabola</a></p>"
                   "<p>is a <a href=\"#HORIZONTAL\">horizontal</a> <a href=\"#LINE\">line</a> and "
                   "therefore has the form</p><p>%1</p><p>where %2 is the y-coordinate of the "
                   "vertex of the parabola.</p>")
                    .arg(AddFormulaImage(QStringLiteral("y = k")),
                         AddFormulaImage(QStringLiteral("k")));
    // The source text's "of<p><p>the axis" is its translation key as it stands.
    html +=
        tr("<p>Once the parabola equation is in its standard form</p><p>%1</p><p>we know that "
           "%2 represents the vertex of the parabola.</p><p>In our example, %3 = %4, "
           "therefore the equation of<p><p>the axis of symmetry of the parabola is</p><p>"
           "%5.</p>")
            .arg(AddFormulaImage(GraphableForm(vertical)), kVertexHK,
                 vertical ? QStringLiteral("<b>h</b>") : QStringLiteral("<b>k</b>"),
                 value ? AddNodeImage(value) : QString(), axis ? AddNodeImage(axis) : QString()) +
        QStringLiteral("</center>");
}

namespace {

// The texts of the intercept topics; with onY the y-intercept's, each in
// its class's context.
void ComposeIntercept(Explanation *step, bool onY, bool vertical)
{
    // The variable set to 0 is the other one: x for the y-intercepts, y for the x-intercepts. The
    // intro covers both orientations, since the possible number of intercepts depends on which one
    // applies.
    const QString intro =
        onY ? Translate(
                  "WizardParabolaFindYInterceptExplanation",
                  "<p>In order to find the <a href = \"#YINTERCEPT\">y-intercept</a> of the "
                  "given <a href = \"#PARABOLA\">parabola</a>,</p><p>we need to substitute "
                  "the value 0 for %1.</p><p>If the parabola is horizontal, there can be 0, 1, "
                  "or 2 y-intercepts.</p><p>If the parabola is vertical, there is always a "
                  "single y-intercept.</p>",
                  nullptr)
            : Translate("WizardParabolaFindXInterceptExplanation",
                        "<p>In order to find the <a href = \"#XINTERCEPT\">x-intercept</a> of the "
                        "given <a href = \"#PARABOLA\">parabola</a>,</p><p>we need to substitute "
                        "the value 0 for %1.</p><p>If the parabola is vertical,</p><p>there can be "
                        "0, 1, or 2 x-intercepts.</p><p>If the parabola is horizontal,</p><p>there "
                        "is always a single x-intercept.</p>",
                        nullptr);
    step->html += QStringLiteral("<center>") +
                  intro.arg(onY ? QStringLiteral("<b>x</b>") : QStringLiteral("<b>y</b>"));
    // Tells the reader which of the two cases in the intro applies. For a vertical parabola that
    // means one y-intercept, but up to two x-intercepts. The centre block opened with the intro is
    // still open here.
    if (onY)
        step->html +=
            vertical ? Translate("WizardParabolaFindYInterceptExplanation",
                                 "<p>In our example, the parabola is vertical.</p>", nullptr)
                     : Translate("WizardParabolaFindYInterceptExplanation",
                                 "<p>In our example, the parabola is horizontal.</p>", nullptr);
    else
        step->html +=
            vertical ? Translate("WizardParabolaFindXInterceptExplanation",
                                 "<p>In our example, the parabola is vertical.</p>", nullptr)
                     : Translate("WizardParabolaFindXInterceptExplanation",
                                 "<p>In our example, the parabola is horizontal.</p>", nullptr);
    step->html += QStringLiteral("</center>");
}

// Covers one or two intercepts; having none is a separate text. With y = 0, y = (x - 3)^2 has the
// single solution 3, whereas y = x^2 - 4 has the two solutions 2 and -2. The caller decides which
// applies, as nothing is counted here.
void ComposeInterceptCount(Explanation *step, bool onY, bool one)
{
    QString text;
    if (onY)
        text =
            one ? Translate("WizardParabolaFindYInterceptExplanation",
                            "<p>Since the <a href = \"#EQUATION\">equation</a> has only one "
                            "solution,</p><p>the given <a href = \"#PARABOLA\">parabola</a> has "
                            "a single <a href = \"#YINTERCEPT\">y-intercept</a>.</p>",
                            nullptr)
                : Translate("WizardParabolaFindYInterceptExplanation",
                            "<p>Since the <a href = \"#EQUATION\">equation</a> has two different "
                            "solutions,</p><p>the given <a href = \"#PARABOLA\">parabola</a> has "
                            "two <a href = \"#YINTERCEPT\">y-intercepts</a>.</p>",
                            nullptr);
    else
        text =
            one ? Translate("WizardParabolaFindXInterceptExplanation",
                            "<p>Since the <a href = \"#EQUATION\">equation</a> has only one "
                            "solution,</p><p>the given <a href = \"#PARABOLA\">parabola</a> has "
                            "a single <a href = \"#XINTERCEPT\">x-intercept</a>.</p>",
                            nullptr)
                : Translate("WizardParabolaFindXInterceptExplanation",
                            "<p>Since the <a href = \"#EQUATION\">equation</a> has two different "
                            "solutions,</p><p>the given <a href = \"#PARABOLA\">parabola</a> has "
                            "two <a href = \"#XINTERCEPT\">x-intercepts</a>.</p>",
                            nullptr);
    // A complete centre block of its own, appended, so it can follow text already on the step or
    // stand alone.
    step->html += QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// For a quadratic without real solutions. y = x^2 + 1 with y = 0 has the discriminant 0 - 4 * 1 *
// 1 = -4, so the curve never meets the x-axis.
void ComposeNoIntercept(Explanation *step, bool onY)
{
    const QString text =
        onY ? Translate("WizardParabolaFindYInterceptExplanation",
                        "<p>Since the discriminant of this <a href = \"#EQUATION\">equation</a> is "
                        "negative,</p><p>the given <a href = \"#PARABOLA\">parabola</a> has no <a "
                        "href = \"#YINTERCEPT\">y-intercepts</a>.</p>",
                        nullptr)
            : Translate("WizardParabolaFindXInterceptExplanation",
                        "<p>Since the discriminant of this <a href = \"#EQUATION\">equation</a> is "
                        "negative,</p><p>the given <a href = \"#PARABOLA\">parabola</a> has no <a "
                        "href = \"#XINTERCEPT\">x-intercepts</a>.</p>",
                        nullptr);
    step->html += QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

} // namespace

// This class passes false for onY in all three of its methods; a true in one of them would mix the
// y-intercept's text and translation context into this topic.
void WizardParabolaFindXInterceptExplanation::Compose(bool vertical)
{
    ComposeIntercept(this, false, vertical);
}

void WizardParabolaFindXInterceptExplanation::ComposeCount(bool one)
{
    ComposeInterceptCount(this, false, one);
}

void WizardParabolaFindXInterceptExplanation::ComposeNone()
{
    ComposeNoIntercept(this, false);
}

// The counterpart for the y-intercepts, with onY true in each of its methods.
void WizardParabolaFindYInterceptExplanation::Compose(bool vertical)
{
    ComposeIntercept(this, true, vertical);
}

void WizardParabolaFindYInterceptExplanation::ComposeCount(bool one)
{
    ComposeInterceptCount(this, true, one);
}

void WizardParabolaFindYInterceptExplanation::ComposeNone()
{
    ComposeNoIntercept(this, true);
}

// term is the square without its factor, and coefficient is the factor with the sign already
// applied. The verdict comes from the coefficient alone, so a minus left on the term would not be
// noticed here.
void WizardParabolaDetermineHowOpensExplanation::Compose(Node_Object *term,
                                                         Node_Object *coefficient, bool vertical)
{
    // The three pictures are made one after another before any text is put together, so they do
    // not depend on the order in which arguments are evaluated.
    const QString form = AddFormulaImage(GraphableForm(vertical));
    const QString termImage = term ? AddNodeImage(term) : QString();
    const QString valueImage = coefficient ? AddNodeImage(coefficient) : QString();
    html += QStringLiteral("<center>");
    if (vertical)
        html +=
            tr("<p>In order to determine whether a vertical <a href = "
               "\"#PARABOLA\">parabola</a> of the form</p><p>%1,</p><p>opens up or down, we "
               "need to evaluate</p><p>the <a href = \"#COEFFICIENT\">coefficient</a> of the "
               "leading term</p><p>%2.</p><p>If this coefficient is positive, then the parabola "
               "opens up;</p><p>if it is negative, it opens down.</p><p>In our example, %3 = "
               "%4.</p>")
                .arg(form, termImage, kA, valueImage);
    else
        html += tr("<p>In order to determine whether an horizontal <a href = "
                   "\"#PARABOLA\">parabola</a> of the form</p><p>%1,</p><p>opens toward right or "
                   "left, we need to evaluate</p><p>the <a href = \"#COEFFICIENT\">coefficient</a> "
                   "of the leading term</p><p>%2.</p><p>If this coefficient is positive, then the "
                   "parabola opens toward right;</p><p>if it is negative, it opens toward "
                   "left.</p><p>In our example, %3 = %4.</p>")
                    .arg(form, termImage, kA, valueImage);
    // Only a value above zero gives "up" or "right". With a = -2 a vertical parabola opens down
    // and a horizontal one to the left; a missing coefficient takes that same branch.
    const bool up = coefficient && ValueOf(coefficient) > 0;
    if (vertical)
        html += up ? tr("<p>Therefore, the parabola opens up.</p>")
                   : tr("<p>Therefore, the parabola opens down.</p>");
    else
        html += up ? tr("<p>Therefore, the parabola opens toward right.</p>")
                   : tr("<p>Therefore, the parabola opens toward left.</p>");
    html += QStringLiteral("</center>");
}

// --- The wizard's operations ------------------------------------------------------------------

void WizardParabola::ExplainVertexFocus(Tree_Object *line)
{
    TextNodes nodes(line);
    auto *step = NewStep<WizardParabolaVertexFocusExplanation>(line);
    // Compares only the y values and relies on the two points sharing one coordinate. Focus (2, 5)
    // and vertex (2, 3) differ in y, so the parabola is vertical; equal y values make it
    // horizontal.
    const bool vertical = GeometryForm::Value(y1) != GeometryForm::Value(y2);
    // The boxes hold the focus first and the vertex second, while Compose takes the vertex first,
    // so the pairs are crossed on purpose.
    step->Compose(nodes.Input(x2), nodes.Input(y2), nodes.Input(x1), nodes.Input(y1), vertical);
}

void WizardParabola::ExplainVertexDirectrix(Tree_Object *line)
{
    // The directrix is the problem's first line, not the line being explained. If nothing is
    // there, the function returns before a step is created, so no empty explanation is left
    // behind.
    Tree_Object *typed = problem->FirstLine();
    if (!typed || !typed->root)
        return;
    TextNodes nodes(line);
    // Works on a copy, so the typed line keeps its own tree. The orientation and the picture are
    // both taken from this copy.
    Node_Object *directrix = nodes.Copy(typed->root);
    auto *step = NewStep<WizardParabolaVertexDirectrixExplanation>(line);
    step->Compose(nodes.Input(x1), nodes.Input(y1), directrix, VerticalDirectrix(directrix));
}

// Runs like the vertex and directrix case, but the first pair of boxes holds the focus here, which
// is why another explanation class with other formulas is used.
void WizardParabola::ExplainFocusDirectrix(Tree_Object *line)
{
    Tree_Object *typed = problem->FirstLine();
    if (!typed || !typed->root)
        return;
    TextNodes nodes(line);
    Node_Object *directrix = nodes.Copy(typed->root);
    auto *step = NewStep<WizardParabolaFocusDirectrixExplanation>(line);
    step->Compose(nodes.Input(x1), nodes.Input(y1), directrix, VerticalDirectrix(directrix));
}

void WizardParabola::ExplainVertexPoint(Tree_Object *line)
{
    TextNodes nodes(line);
    auto *step = NewStep<WizardParabolaVertexPointExplanation>(line);
    // The orientation comes from the user's choice, because the points do not settle it: vertex
    // (0, 0) and point (2, 2) fit both y = 1/2 * x^2 and x = 1/2 * y^2. It must therefore have
    // been chosen before this is called.
    step->Compose(nodes.Input(x1), nodes.Input(y1), nodes.Input(x2), nodes.Input(y2), !horizontal);
}

void WizardParabola::ExplainLeadingCoefficient(Tree_Object *line)
{
    // The line is a = A, or the equation the value went into, whose first
    // term is A·(…)^2.
    Node_Object *root = line->root;
    Node_Object *right = root ? root->lastChild : nullptr;
    TextNodes nodes(line);
    Node_Object *a = nullptr;
    // Recognises the equation that a has been put into: a sum whose first term is a product, with
    // the coefficient as its first factor.
    if (right && right->type == NodeType::Plus && right->firstChild &&
        right->firstChild->type == NodeType::Multiply) {
        a = nodes.Copy(right->firstChild->firstChild);
        // The minus can sit on the product and not on its first factor. In y = -2 * (x - 1)^2 + 3
        // the factor is copied as 2 and becomes -2 here; a factor that is itself negative turns
        // positive. Only the copy changes.
        if (right->firstChild->sign == '-')
            a->sign = a->sign == '-' ? '+' : '-';
    } else if (right) {
        // For a line a = A the right side is the value itself, sign included.
        a = nodes.Copy(right);
    }
    // Tested before the step is created, so a line with no usable right side gets no explanation
    // at all.
    if (!a)
        return;
    auto *step = NewStep<WizardParabolaVertexPointExplanation>(line);
    step->ComposeLeadingCoefficient(a, nodes.Input(x1), nodes.Input(y1), !horizontal);
}

void WizardParabola::ExplainThreePoints(Tree_Object *line)
{
    TextNodes nodes(line);
    Node_Object *values[6];
    const QList<InputBox *> boxes = Boxes();
    // The order of Boxes() must be x and y alternately, point by point, because Compose pairs
    // neighbouring values. value(i) gives a null pointer for an index past the end, where
    // operator[] must not be used.
    for (int i = 0; i < 6; ++i)
        values[i] = nodes.Input(boxes.value(i));
    auto *step = NewStep<WizardParabolaThreePointsExplanation>(line);
    step->Compose(values, !horizontal);
}

void WizardParabola::ExplainVertex(Tree_Object *line, bool vertical)
{
    Node_Object *root = line->root;
    auto *step = NewStep<WizardParabolaFindVertexExplanation>(line);
    // The right side of the vertex line is the pair in parentheses that Compose looks into for its
    // note on the sign. It is lent, not copied, and stays part of the line.
    step->Compose(root ? root->lastChild : nullptr, vertical);
}

void WizardParabola::ExplainAxis(Tree_Object *line, bool vertical)
{
    Node_Object *root = line->root;
    auto *step = NewStep<WizardParabolaFindAxisExplanation>(line);
    // One tree serves both purposes: its right side is the coordinate and its root the finished
    // equation of the axis, so the line must already be complete.
    step->Compose(root ? root->lastChild : nullptr, root, vertical);
}

void WizardParabola::ExplainXIntercepts(Tree_Object *line, bool vertical)
{
    // Writes only the intro and the orientation. The number of intercepts has texts of its own,
    // ComposeCount and ComposeNone, for when the equation has been solved.
    NewStep<WizardParabolaFindXInterceptExplanation>(line)->Compose(vertical);
}

void WizardParabola::ExplainYIntercepts(Tree_Object *line, bool vertical)
{
    NewStep<WizardParabolaFindYInterceptExplanation>(line)->Compose(vertical);
}

// Splits the right side into the square and its factor. Each branch first notes the sign of the
// leading term, and the end of the function moves that sign onto the coefficient, so the
// explanation can judge the direction from one node.
void WizardParabola::ExplainHowOpens(Tree_Object *line, bool vertical)
{
    Node_Object *root = line ? line->root : nullptr;
    // A line that is no equation leaves right null; none of the branches then applies, and Compose
    // gets two null nodes, which it shows as empty places.
    Node_Object *right = root && root->type == NodeType::Equal ? root->lastChild : nullptr;
    TextNodes nodes(line);
    Node_Object *coefficient = nullptr;
    Node_Object *term = nullptr;
    char sign = '+';
    // The usual form with a constant. Only the first term of the sum is looked at, so the square
    // has to come first, as in y = -2 * (x - 1)^2 + 3.
    if (right && right->type == NodeType::Plus && right->firstChild) {
        Node_Object *first = right->firstChild;
        sign = first->sign;
        if (first->type == NodeType::Multiply) {
            // Takes the outer factors of the product: the first as the coefficient and the last as
            // the square.
            coefficient = nodes.Copy(first->firstChild);
            term = nodes.Copy(first->lastChild);
        } else {
            // A square without a factor has the coefficient 1, which has no node in the tree and
            // is created here. For y = -(x - 1)^2 + 4 it becomes -1 at the end.
            coefficient = nodes.Keep(ConicTrees::SignedNumber(1.0, line));
            term = nodes.Copy(first);
        }
    } else if (right && right->type == NodeType::Multiply) {
        // No constant after the square, as in y = 2 * (x - 1)^2: the product is the entire right
        // side and carries the sign itself.
        sign = right->sign;
        coefficient = nodes.Copy(right->firstChild);
        term = nodes.Copy(right->lastChild);
    } else if (right && right->type == NodeType::Power) {
        // Neither factor nor constant, as in x = -(y - 2)^2; the sign sits on the power.
        sign = right->sign;
        coefficient = nodes.Keep(ConicTrees::SignedNumber(1.0, line));
        term = nodes.Copy(right);
    } else if (right) {
        // Any other right side (a lone letter) has the coefficient 1.
        sign = right->sign;
        coefficient = nodes.Keep(ConicTrees::SignedNumber(1.0, line));
        term = nodes.Copy(right);
    }
    // The sign has been read already. Left on the term, it would show in the picture of the square
    // and again in the coefficient.
    if (term)
        term->sign = '+';
    // Flips the sign and does not simply set a minus, because the factor may be negative too: a
    // minus before a product with the factor -2 gives the coefficient +2, and the parabola opens
    // up or to the right.
    if (coefficient && sign == '-')
        coefficient->sign = coefficient->sign == '-' ? '+' : '-';
    auto *step = NewStep<WizardParabolaDetermineHowOpensExplanation>(line);
    step->Compose(term, coefficient, vertical);
}
