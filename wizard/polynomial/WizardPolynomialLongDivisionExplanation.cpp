// The long-division explanations: each recorded step told with pictures of the terms and
// polynomials it works on and links into the glossary, and the shorter printed paragraphs.
#include "wizard/polynomial/WizardPolynomialLongDivisionExplanation.h"

#include "document/Paper.h"
#include "expr/ExplanationVisibility.h"
#include "expr/Tree_Object.h"
#include "wizard/geometry/LineTrees.h"

namespace {

// The number is the position of a picture in the explanation's picture list, counted from 0, so
// the order in which a case makes its pictures decides which tag shows which one. The same number
// may be used twice to show one picture in two places.
QString Image(int n)
{
    return QStringLiteral("<img source=\"IMAGE%1\">").arg(n);
}

QString Centre(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

QString Red(const QString &content)
{
    return QStringLiteral("<font color=#d10000><b>") + content + QStringLiteral("</b></font>");
}

// The denominator is written only when it is not 1: -4/1 gives "-4" and 3/2 gives "3/2". A minus
// sign comes from the numerator, which is why TermsToHtml adds no sign of its own in front of most
// negative terms.
QString CoefficientText(const IntFraction &coefficient)
{
    QString text = QString::number(coefficient.numerator);
    if (coefficient.denominator != 1)
        text += QLatin1Char('/') + QString::number(coefficient.denominator);
    return text;
}

// Pictures made for the explanation: one line each on the page.
class PictureMaker
{
public:
    // Keeps a reference to the explanation, which must outlive this object; the finished lines
    // belong to the explanation, not to the maker.
    PictureMaker(Paper *page, LongDivisionExplanationText &out) : page(page), out(out) {}

    // Adds the next picture, so each call to this or to Terms uses up one image number. The line
    // is made before its nodes because TermToNode takes the line they are for.
    void Term(const QString &variable, const PolyTerm &term)
    {
        Tree_Object *line = NewLine();
        Set(line, TermToNode(line, variable, term));
    }

    void Terms(const QString &variable, const TermList &list)
    {
        Tree_Object *line = NewLine();
        // An empty quotient is the polynomial 0.
        Set(line, TermsToNode(line, variable,
                              list.empty() ? TermList{PolyTerm{IntFraction{0, 1}, 0}} : list));
    }

private:
    Tree_Object *NewLine()
    {
        // A null page is accepted and gives a line without a style. Each line is a separate heap
        // object, so the pointer returned below stays valid when the vector grows.
        out.pictures.push_back(
            std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page, nullptr));
        return out.pictures.back().get();
    }

    // The tree goes in before the line is measured, since the measurement has to cover the new
    // content.
    static void Set(Tree_Object *line, Node_Object *root)
    {
        LineTrees::SetRoot(line, root);
        line->Measure();
    }

    Paper *page;
    LongDivisionExplanationText &out;
};

// Reading past the end gives a default term instead of undefined behaviour, so an empty remainder
// or a step with fewer divisor terms than expected still yields a picture and the later image
// numbers do not shift.
PolyTerm TermAt(const TermList &list, size_t k)
{
    return k < list.size() ? list[k] : PolyTerm{};
}

} // namespace

LongDivisionExplanationText::LongDivisionExplanationText() = default;

// Defined here, where Tree_Object is a complete type, because destroying the unique pointers to
// the lines requires that.
LongDivisionExplanationText::~LongDivisionExplanationText() = default;

// Destroys the picture lines as well, so pointers obtained earlier from Pictures() must no longer
// be used.
void LongDivisionExplanationText::Clear()
{
    text.clear();
    pictures.clear();
}

// The pointers are borrowed and stand in image-number order: entry 0 is the line for IMAGE0.
QList<Tree_Object *> LongDivisionExplanationText::Pictures() const
{
    QList<Tree_Object *> lines;
    for (const std::unique_ptr<Tree_Object> &line : pictures)
        lines.append(line.get());
    return lines;
}

// Writes the terms in list order as coloured text, without pictures. For 3x^2 - x + 1 the pieces
// are "3x" with a raised 2, then "-" and "x", then "+" and "1". An empty list gives an empty
// string.
QString WizardPolynomialLongDivisionExplanation::TermsToHtml(const QString &variable,
                                                             const TermList &list)
{
    QString html;
    for (size_t i = 0; i < list.size(); ++i) {
        const PolyTerm &term = list[i];
        const bool unit = term.coefficient.IsOne() || term.coefficient.IsMinusOne();
        // A coefficient of -1 is not printed in front of a variable, so its minus sign must be
        // written separately. The constant -1 is left out here because CoefficientText already
        // supplies its sign. A zero coefficient counts as non-negative and gets a plus unless it
        // comes first.
        if (term.coefficient.IsMinusOne() && term.exponent >= 1)
            html += Red(QStringLiteral("-"));
        else if (i > 0 && term.coefficient.numerator >= 0)
            html += Red(QStringLiteral("+"));
        // The constant term is handled before the unit test, since a constant 1 or -1 must show
        // its number, while 1x is shortened to x.
        if (term.exponent == 0)
            html += Red(CoefficientText(term.coefficient));
        else if (unit)
            html += Red(variable);
        else
            html += Red(CoefficientText(term.coefficient) + variable);
        if (term.exponent > 1)
            html += Red(QStringLiteral("<sup>%1</sup>").arg(term.exponent));
    }
    return html;
}

// Shared by the panel, which passes image tags, and the printout, which passes polynomials as
// HTML. Both arguments are filled in one pass, so text inserted for the first is not searched for
// place markers.
QString WizardPolynomialLongDivisionExplanation::SetUpText(const QString &dividend,
                                                           const QString &divisor)
{
    return tr("<p>In order to divide the given polynomials</p><p>we write the <a "
              "href=\"#DIVIDEND\">dividend</a> %1</p><p>and the <a href=\"#DIVISOR\">divisor</a> "
              "%2</p><p>side by side as shown in this diagram.</p><p>The resulting quotient will "
              "be written</p><p>above the <a href=\"#DIVIDEND\">dividend</a>.</p>")
        .arg(dividend, divisor);
}

QString WizardPolynomialLongDivisionExplanation::FinalFormSentence()
{
    return tr("<p>We finally write the quotient %1 in the following form:</p><p>%2.</p>")
        .arg(QStringLiteral("<b>P(x) / D(x)</b>"),
             QStringLiteral("<b>P(x) / D(x) = Q(x) + R(x) / D(x)</b>"));
}

void WizardPolynomialLongDivisionExplanation::StepExplanationText(const LongDivisionSteps &steps,
                                                                  LongDivisionStepIt step,
                                                                  const QString &dividendVariable,
                                                                  const QString &divisorVariable,
                                                                  int visibilityLevel, Paper *page,
                                                                  LongDivisionExplanationText &out)
{
    // Clearing first makes image numbers start at 0 again and leaves an empty explanation when the
    // step is the end iterator. The step must otherwise be an iterator into steps, as the searches
    // below run back to its beginning.
    out.Clear();
    if (step == steps.end())
        return;
    PictureMaker pictures(page, out);
    // Terms of the dividend, quotient and remainder are drawn with this variable, those of the
    // divisor with divisorVariable.
    const QString &x = dividendVariable;
    const LongDivisionStepKind kind = step->kind;
    switch (kind) {
    case LongDivisionStepKind::Simplified:
        out.text = Centre(tr("<p>We first need to simplify the fraction.</p>"));
        break;
    case LongDivisionStepKind::ZerosWritten:
        out.text = Centre(
            tr("<p>Before performing the long division</p><p>we need to make sure both "
               "polynomials</p><p>are written in standard form:</p><p>%1.</p><p>We explicitly "
               "write terms with 0 coefficients,</p><p>to make the long division process "
               "easier.</p>")
                .arg(QStringLiteral("<b> a<sub>n</sub>x<sup>n</sup> + "
                                    "a<sub>n-1</sub>x<sup>n-1</sup> + ... + a<sub>1</sub>x + "
                                    "a<sub>0</sub> </b>")));
        break;
    case LongDivisionStepKind::SetUp:
        pictures.Terms(x, step->dividend);
        pictures.Terms(divisorVariable, step->divisor);
        out.text = Centre(SetUpText(Image(0), Image(1)));
        break;
    case LongDivisionStepKind::QuotientTerm:
        // Image 0 is the new quotient term, used for both the first and the second place in the
        // sentence; images 1 and 2 are the leading terms divided. With remainder 6x^2 + 5x and
        // divisor 2x + 1 they are 3x, 6x^2 and 2x.
        pictures.Term(x, step->term);
        pictures.Term(x, TermAt(step->remainder, 0));
        pictures.Term(divisorVariable, TermAt(step->divisor, 0));
        out.text = Centre(
            tr("<p>In order to find the %1 term of the resulting</p><p>quotient polynomial we "
               "need to divide the</p><p>remainder's leading term by the</p><p><a "
               "href=\"#DIVISOR\">divisor</a>'s leading term.</p><p>In our example, we obtain "
               "%2</p><p>by dividing %3 by %4.</p>",
               "NOTE: %1 is a term in the result (like '3x^2', '8x', '5', etc.). %2 is the same "
               "term than %1. %3 is a term in the remainder and %4 is a term in the divisor.")
                .arg(Image(0), Image(0), Image(1), Image(2)));
        break;
    case LongDivisionStepKind::Product: {
        const LongDivisionStepIt quotientTerm =
            FindStepBackward(step, steps.begin(), LongDivisionStepKind::QuotientTerm);
        // The count of products since the latest quotient term serves as the index into the
        // divisor. This relies on the products being recorded one per divisor term and in the
        // divisor's order.
        const int k = CountStepsOfKind(quotientTerm, step, LongDivisionStepKind::Product);
        // The last quotient term is the one being multiplied. The empty test is needed because
        // back() on an empty list is undefined.
        pictures.Term(x, step->quotient.empty() ? PolyTerm{} : step->quotient.back());
        pictures.Term(divisorVariable, TermAt(step->divisor, static_cast<size_t>(k)));
        pictures.Term(x, step->term);
        out.text = Centre(
            tr("<p>We need to multiply the %1 term</p><p>of the quotient polynomial by the <a "
               "href=\"#DIVISOR\">divisor</a>.</p><p>We multiply the %2 term of the <a "
               "href=\"#DIVISOR\">divisor</a></p><p>by the term in the quotient that we just "
               "found.</p><p>In our example, we obtain %3</p><p>by multiplying the %4 term of "
               "the <a href=\"#DIVISOR\">divisor</a></p><p>by %5.</p>",
               "NOTE: %1 is a term (like '3x^2', '5', etc.). %2 is a term in the divisor (like "
               "'2x', etc.). %3 is the term resulting from the product of %1 and %2. %4 is the "
               "same term than %2 and %5 is the same term than %1.")
                .arg(Image(0), Image(1), Image(2), Image(1), Image(0)));
        break;
    }
    case LongDivisionStepKind::SubtractStart:
        pictures.Terms(x, CollectProducts(steps, step));
        pictures.Terms(x, step->remainder);
        out.text = Centre(tr("<p>We are going to subtract polynomial %1</p><p>from polynomial "
                             "%2.</p>")
                              .arg(Image(0), Image(1)));
        break;
    case LongDivisionStepKind::Difference: {
        const TermList products = CollectProducts(steps, step);
        const LongDivisionStepIt rule =
            FindStepBackward(step, steps.begin(), LongDivisionStepKind::SubtractStart);
        // The polynomial subtracted from is read from the SubtractStart step, so one must have
        // been recorded before any Difference. Subtracting 6x^2 + 3x from 6x^2 + 5x, the
        // difference 2x has degree 1, which picks 3x as the product and 5x as the term above it.
        const TermList &line = rule->remainder;
        pictures.Terms(x, products);
        pictures.Terms(x, line);
        // The terms of this difference's column: the product of that degree
        // (0 for a term brought down) and the line's term. Found by degree,
        // since zero differences at the front of a line are not written.
        PolyTerm product{IntFraction{0, 1}, step->term.exponent};
        for (const PolyTerm &term : products)
            if (term.exponent == step->term.exponent)
                product = term;
        // Stays 0 with the column's degree when the line has no term of that degree, so the
        // sentence still has something to subtract from.
        PolyTerm from{IntFraction{0, 1}, step->term.exponent};
        for (const PolyTerm &term : line)
            if (term.exponent == step->term.exponent)
                from = term;
        pictures.Term(x, product);
        pictures.Term(x, from);
        pictures.Term(x, step->term);
        // Both sentences number their places from %1, so each gets its arguments before they are
        // joined. Images 0 and 1 are the whole polynomials, 2 to 4 the single column.
        out.text = QStringLiteral("<center>") +
                   tr("<p>We are going to subtract polynomial %1</p><p>from polynomial %2.</p>")
                       .arg(Image(0), Image(1)) +
                   tr("<p>In our example, we subtract %1 from %2 to obtain %3.</p>")
                       .arg(Image(2), Image(3), Image(4)) +
                   QStringLiteral("</center>");
        break;
    }
    case LongDivisionStepKind::Result:
    case LongDivisionStepKind::ZerosRemoved:
        // At the finest level this step is shown by itself and gets its own short sentence. At
        // coarser levels it can be the last step of a group and stand for the whole result, so it
        // falls to the full explanation below. The level matters in this case only.
        if (kind == LongDivisionStepKind::ZerosRemoved && visibilityLevel >= kVisibilityAll) {
            out.text = Centre(tr("<p>Remove the 0 terms from the result.</p>"));
            break;
        }
        // The order P, D, Q, R fixes images 0 to 3 in the sentence below. An empty quotient or
        // remainder is drawn as 0.
        pictures.Terms(x, step->dividend);
        pictures.Terms(divisorVariable, step->divisor);
        pictures.Terms(x, step->quotient);
        pictures.Terms(x, step->remainder);
        out.text = Centre(FinalFormSentence()) + QStringLiteral("<p><br></p>") +
                   tr("<p>In our example,</p><p>%1 = %2,</p><p>%3 = %4,</p><p>%5 = %6 "
                      "and</p><p>%7 = %8.</p>",
                      "%1, %3, %5 and %7 are variable names,and %2, %4, %6 and %8 are values.")
                       .arg(QStringLiteral("<b>P(x)</b>"), Image(0), QStringLiteral("<b>D(x)</b>"),
                            Image(1), QStringLiteral("<b>Q(x)</b>"), Image(2),
                            QStringLiteral("<b>R(x)</b>"), Image(3));
        break;
    }
}

QString
WizardPolynomialLongDivisionExplanation::PrintExplanationText(const LongDivisionSteps &steps,
                                                              int section)
{
    // The printed polynomials are written in x, like the P(x) and D(x) of the formula, whatever
    // variables the panel uses.
    const QString x = QStringLiteral("x");
    // Section 1 describes the set-up from the first recorded step, section 2 the final form from
    // the Result step, and section 3 the removal of zeros without looking at the steps. An empty
    // string means there is nothing to print, either because the needed step is absent or the
    // number is unknown.
    switch (section) {
    case 1:
        if (steps.empty())
            return QString();
        return Centre(SetUpText(TermsToHtml(x, steps.front().dividend),
                                TermsToHtml(x, steps.front().divisor)));
    case 2: {
        const LongDivisionStepIt result =
            FindStepForward(steps.begin(), steps.end(), LongDivisionStepKind::Result);
        if (result == steps.end())
            return QString();
        return Centre(FinalFormSentence()) + QStringLiteral("<center><p><br></p>") +
               tr("<p>In our example,</p><p>%1,</p><p>%2,</p><p>%3 and</p><p>%4.</p>",
                  "NOTE: %1, %2, %3 and %4 are the enumeration of the quotient.")
                   .arg(QStringLiteral("<b>P(x)</b> = ") + TermsToHtml(x, result->dividend),
                        QStringLiteral("<b>D(x)</b> = ") + TermsToHtml(x, result->divisor),
                        QStringLiteral("<b>Q(x)</b> = ") + TermsToHtml(x, result->quotient),
                        QStringLiteral("<b>R(x)</b> = ") + TermsToHtml(x, result->remainder));
    }
    case 3:
        return Centre(tr("<p>Remove the 0 terms from the result.</p>"));
    default:
        return QString();
    }
}
