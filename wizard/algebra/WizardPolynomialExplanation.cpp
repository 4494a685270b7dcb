// The explanations of the polynomial wizard's answers: degree, leading coefficient, type, and the
// two rewrites of completing the square.
#include "wizard/algebra/WizardPolynomialExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/TreeHelpers.h"

#include <vector>

namespace {

const QString kCenterEnd = QStringLiteral("</center>");

// The exponents that make up the degree of a term: 1 for each variable
// factor, the exponent of each power factor; numbers give none.
std::vector<Node_Object *> ExponentsOf(const Node_Object *term, Tree_Object *owner)
{
    // The nodes collected are new or detached copies that belong to the caller, who must delete
    // them. For 3x^2y the result is 2 and 1: the number 3 adds nothing, x^2 gives its exponent and
    // y gives a new 1.
    std::vector<Node_Object *> exponents;
    const auto add = [&](const Node_Object *factor) {
        if (factor->type == NodeType::Literal)
            exponents.push_back(new Value_Object(QStringLiteral("1"), owner));
        else if (factor->type == NodeType::Power && factor->lastChild)
            exponents.push_back(DetachedCopy(factor->lastChild));
    };
    // A product is searched one level deep, factor by factor. Any other term is treated as a
    // single factor itself, so a lone x gives 1 and a lone x^4 gives 4.
    if (term->type == NodeType::Multiply) {
        for (const Node_Object *factor = term->firstChild; factor; factor = factor->next)
            add(factor);
    } else {
        add(term);
    }
    return exponents;
}

} // namespace

// --- Degree ------------------------------------------------------------------------------

WizardPolynomialDegreeExplanation::WizardPolynomialDegreeExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardPolynomialDegreeExplanation::~WizardPolynomialDegreeExplanation() = default;

// Builds the text in order: the definitions with the leading term, the exponents found in it, and
// the result. The term must not be null, as its owner is used for the new nodes, and the degree is
// shown as passed in, so it has to agree with the exponents listed.
void WizardPolynomialDegreeExplanation::BuildText(Node_Object *leadingTerm, Node_Object *degree)
{
    html =
        QStringLiteral("<center>") +
        tr("<p>The <a href = \"#DEGREE\">degree</a> of a <a href = \"#POLYNOMIAL\">polynomial</a> "
           "is the highest degree of any of its <a href = \"#TERM\">terms</a>.</p><p>The degree "
           "of an individual term is the sum of the <a href = \"#EXPONENT\">exponents</a> of its "
           "non-numerical <a href = \"#FACTOR_NOUN\">factors</a>.</p><p>In our example, the "
           "highest degree term is %1.</p>")
            .arg(AddNodeImage(leadingTerm));
    // An empty result is possible, for a term that is neither a product, a letter nor a power;
    // neither paragraph below is then written, and the text goes straight on to the degree.
    std::vector<Node_Object *> exponents = ExponentsOf(leadingTerm, leadingTerm->owner);
    if (exponents.size() >= 2) {
        // Drawn as the values separated by commas.
        Node_Object *list =
            new Symbol_Object(QStringLiteral(","), NodeType::Multiply, leadingTerm->owner);
        for (Node_Object *exponent : exponents) {
            // This overwrites the sign of a detached copy only, so the term in the worksheet stays
            // as it is.
            exponent->sign = '+';
            AppendChild(list, exponent);
        }
        // Both values go into one arg call, which fills the two places in a single pass; a percent
        // sign inside the image's markup cannot be taken for a place. For 3x^2y this says 2
        // values, drawn as 2, 1, and the degree passed in should be 3.
        html += tr("<p>The degree is found by adding up the following %1 exponent values: %2.</p>")
                    .arg(QString::number(exponents.size()), AddNodeImage(list));
        // The image has to be made before the list goes. AddNodeImage does not take the node over,
        // so it is freed here, and the exponents go with it as the list's children.
        Node_Object::DeleteSubtree(list);
    } else if (exponents.size() == 1) {
        html += tr("<p>The degree is determined by the exponent: %1.</p>")
                    .arg(AddNodeImage(exponents.front()));
        // A single exponent was never put into a list, so it has no parent to free it and is
        // deleted on its own.
        Node_Object::DeleteSubtree(exponents.front());
    }
    // Written for every term. The closing note explains why a plain letter appeared above as the
    // value 1, and the centre block opened at the start is closed here.
    html +=
        tr("<p>Therefore the degree of the given polynomial is equal to %1.</p><p>Note that the "
           "absence of an exponent in a factor indicates the value of 1.</p>")
            .arg(AddNodeImage(degree)) +
        kCenterEnd;
}

// --- Leading coefficient -------------------------------------------------------------------

WizardPolynomialLeadingCoefficientExplanation::WizardPolynomialLeadingCoefficientExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardPolynomialLeadingCoefficientExplanation::~WizardPolynomialLeadingCoefficientExplanation() =
    default;

void WizardPolynomialLeadingCoefficientExplanation::BuildText(Node_Object *coefficient,
                                                              Node_Object *leadingTerm)
{
    html = QStringLiteral("<center>") +
           tr("<p>To find the <a href = \"#POLYNOMIAL\">polynomial's</a> leading <a href = "
              "\"#COEFFICIENT\">coefficient</a>,</p><p>we first need to determine the highest <a "
              "href = \"#DEGREE\">degree</a> <a href = \"#TERM\">term</a>.</p><p>The degree of an "
              "individual term is the sum of the <a href = \"#EXPONENT\">exponents</a> of its <a "
              "href = \"#FACTOR_NOUN\">factors</a>.</p><p>In our example, the highest degree term "
              "is %1.</p>")
               .arg(AddNodeImage(leadingTerm));
    // The image is made once, ahead of the choice, because both wordings show it.
    const QString value = AddNodeImage(coefficient);
    // Only a value of exactly 1 gets the wording about a missing coefficient. For x^2 the
    // coefficient is 1 and that text applies; for -x^2 it is -1, so the other text names -1 as the
    // constant.
    if (coefficient->EvaluateSigned(QString(), 0) == 1)
        html += tr("<p>Because there is no numerical coefficient multiplying the highest degree "
                   "term,</p><p>the polynomial's leading coefficient is equal to %1.</p>")
                    .arg(value);
    else
        html += tr("<p>The numerical <a href = \"#CONSTANT\">constant</a> %1 multiplying the "
                   "term</p><p>is the polynomial's leading coefficient.</p>")
                    .arg(value);
    html += kCenterEnd;
}

// --- Type ------------------------------------------------------------------------------------

WizardPolynomialTypeExplanation::WizardPolynomialTypeExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardPolynomialTypeExplanation::~WizardPolynomialTypeExplanation() = default;

// Needs only the number of terms, since the wording names no part of the polynomial itself. The
// caller must count at least one term.
void WizardPolynomialTypeExplanation::BuildText(int terms)
{
    QString text;
    switch (terms) {
    case 1:
        text = tr("<p>The given <a href = \"#POLYNOMIAL\">polynomial</a> has a single "
                  "term;</p><p>therefore we call it a monomial.</p>");
        break;
    case 2:
        text = tr("<p>The given <a href = \"#POLYNOMIAL\">polynomial</a> has two "
                  "terms;</p><p>therefore we call it a binomial.</p>");
        break;
    case 3:
        text = tr("<p>The given <a href = \"#POLYNOMIAL\">polynomial</a> has three "
                  "terms;</p><p>therefore we call it a trinomial.</p>");
        break;
    // Takes whatever is not 1, 2 or 3, so a count of 0 would also be described as more than three
    // terms.
    default:
        text = tr("<p>The given <a href = \"#POLYNOMIAL\">polynomial</a> has more than three "
                  "terms.</p><p>For such polynomials we do not use special names.</p>");
        break;
    }
    html = QStringLiteral("<center>") + text + kCenterEnd;
}

// --- Completing the square -----------------------------------------------------------------

WizardPolynomialCompleteSquareExplanation::WizardPolynomialCompleteSquareExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardPolynomialCompleteSquareExplanation::~WizardPolynomialCompleteSquareExplanation() = default;

// The formulas are drawn from fixed text in A and B, while a and b are the actual coefficients
// shown below them. For 2x^2 + 12x, A is 2 and B is 12, so the rewritten form is 2(x^2 + 12/2 x),
// which is 2(x^2 + 6x).
void WizardPolynomialCompleteSquareExplanation::BuildFactorOutText(Node_Object *a, Node_Object *b)
{
    html = QStringLiteral("<center>") +
           tr("<p>In order to <a href = \"#COMPLETE_SQUARE\">complete the square</a></p><p>we "
              "first rewrite the given <a href = \"#BINOMIAL\">binomial</a> as</p><p>%1,</p><p>by "
              "factoring out %2,</p><p>the <a href = \"#COEFFICIENT\">coefficient</a> of %3.</p>")
               .arg(AddFormulaImage(QStringLiteral("A*(x^2 + B/A *x)")),
                    AddFormulaImage(QStringLiteral("A")), AddFormulaImage(QStringLiteral("x^2"))) +
           QStringLiteral("</center><p><br></p>");
    // These calls come after the assignment to html because the assignment replaces the whole
    // text; anything added earlier would be lost. The centre block is already closed, so the
    // example stands outside it.
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo2(this, QStringLiteral("<b>A</b>"), a, QStringLiteral("<b>B</b>"),
                                   b);
}

// The square is completed on an expression whose leading coefficient is already 1, so A is the
// variable and B the linear coefficient. For x^2 + 6x, B/2 is 3: the second term becomes 2(3x) and
// the added square is 9, giving x^2 + 6x + 9.
void WizardPolynomialCompleteSquareExplanation::BuildPerfectSquareText(Node_Object *variable,
                                                                       Node_Object *b,
                                                                       Node_Object *addedSquare)
{
    html = QStringLiteral("<center>") +
           tr("<p>In order to convert an <a href = \"#EXPRESSION\">expression</a> of the "
              "form</p><p>%1,</p><p>into a <a href = \"#PERFECT_SQUARE\">perfect square</a> <a "
              "href = \"#TRINOMIAL\">trinomial</a>,</p><p>we need to rewrite the second <a href = "
              "\"#TERM\">term</a> as</p><p>%2,</p><p>and also add the square of %3.</p>")
               .arg(AddFormulaImage(QStringLiteral("A^2 + B*A")),
                    AddFormulaImage(QStringLiteral("2*(B/2 * A)")),
                    AddFormulaImage(QStringLiteral("B/2"))) +
           QStringLiteral("</center><p> <br> </p>");
    ExplanationGeneral::InOurExample(this);
    ExplanationGeneral::IsEqualTo2(this, QStringLiteral("<b>A</b>"), variable,
                                   QStringLiteral("<b>B</b>"), b);
    // Appended rather than assigned, to keep the formulas and the example above, and set in a
    // centre block of its own. For x^2 + 6x the node shown is the added 9, the amount by which the
    // trinomial differs from the original expression.
    html += QStringLiteral("<center><p> <br> </p>") +
            tr("<p>Note that the original expression is not equivalent</p><p>to the resulting "
               "perfect square trinomial,</p><p>because we had to add %1.</p>")
                .arg(AddNodeImage(addedSquare)) +
            kCenterEnd;
}
