// The explanations of the synthetic-division wizard: the standard form, the tested zero, the three
// rows of the table, the meaning of the third row and the clean-up of the result.
#include "wizard/algebra/WizardPolynomialSyntheticDivisionExplanation.h"

#include "expr/Node_Object.h"

namespace {

// HTML folds ordinary blanks into one, so the indent is made of four non-breaking ones.
const QString kSpacer = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// The tests for zero and one compare this double exactly, without a tolerance. The node is
// dereferenced at once, so the rows must not hold null entries.
double SignedValue(Node_Object *node)
{
    return node->EvaluateSigned(QString(), 0);
}

} // namespace

WizardPolynomialSyntheticDivisionExplanation::WizardPolynomialSyntheticDivisionExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardPolynomialSyntheticDivisionExplanation::~WizardPolynomialSyntheticDivisionExplanation() =
    default;

// Expects at least one flag to be true: the last branch is taken whenever hasZero is false and
// reports a simplification without looking at changed. The new text replaces what html held
// before.
void WizardPolynomialSyntheticDivisionExplanation::BuildStandardFormText(bool hasZero, bool changed)
{
    html =
        QStringLiteral("<center>") +
        tr("<p>Before performing the synthetic division</p><p>we need to make sure the "
           "polynomial is written in standard form</p><p>%1.</p>")
            .arg(AddFormulaImage(QStringLiteral("a_n*x^n + a_(n-1)*x^(n-1) + ... + a_1*x + a_0")));
    // The case with both flags has to be tested first, since the plain hasZero test below would
    // catch it too and leave out the sentence about the simplification.
    if (hasZero && changed)
        html += tr("<p>In our example, the polynomial was first simplified.</p><p>We also "
                   "explicitly wrote terms with 0 coefficients,</p><p>to make the synthetic "
                   "division process easier.</p>");
    else if (hasZero)
        html += tr("<p>In our example, we explicitly write terms with 0 coefficients,</p><p>to "
                   "make the synthetic division process easier.</p>");
    else
        html += tr("<p>In our example, the polynomial was simplified.</p>");
    html += QStringLiteral("</center>");
}

void WizardPolynomialSyntheticDivisionExplanation::BuildTestedZeroText(Node_Object *testedZero)
{
    html = QStringLiteral("<center>") +
           tr("<p>Synthetic division is used to test if a particular value is a zero of a <a "
              "href = \"#POLYNOMIAL\">polynomial</a>.</p><p>In our example, the 'tested zero' is "
              "equal to %1.</p><p>This number is placed in the leftmost top corner.</p>")
               .arg(AddNodeImage(testedZero)) +
           QStringLiteral("</center>");
}

// The notes on recorded zeros and ones depend on the values alone, not on how the dividend was
// typed. For x^3 - 2x + 4 the row is 1, 0, -2, 4, so the note that covers both is chosen.
void WizardPolynomialSyntheticDivisionExplanation::BuildRowsText(
    const std::vector<Node_Object *> &firstRow)
{
    // This string ends with an open paragraph, which the joined pictures fill and close below. A
    // translation has to leave it open too.
    html =
        QStringLiteral("<center>") +
        tr("<p>There are three rows of numbers present in the synthetic division 'calculation "
           "table'.</p><p>The first row represents all the <a href = "
           "\"#COEFFICIENT\">coefficients</a> of the <a href = \"#DIVIDEND\">dividend</a>.</p><p>"
           "In our example, these are:</p><p>");
    bool zeroSeen = false;
    bool oneSeen = false;
    QStringList pictures;
    for (Node_Object *value : firstRow) {
        pictures << QStringLiteral(" ") + AddNodeImage(value);
        const double signedValue = SignedValue(value);
        if (signedValue == 0)
            zeroSeen = true;
        else if (signedValue == 1)
            oneSeen = true;
    }
    html += pictures.join(QLatin1Char(',')) + QStringLiteral("</p>");
    if (zeroSeen && oneSeen)
        html += tr("<p>Note that if a particular <a href = \"#TERM\">term</a> doesn't exist, its "
                   "coefficient is explicitly recorded as <b>0</b>,</p><p>and if a coefficient "
                   "doesn't exist, it is explicitly recorded as <b>1</b>.</p>");
    else if (zeroSeen)
        html += tr("<p>Note that if a particular <a href = \"#TERM\">term</a> doesn't exist, its "
                   "coefficient is explicitly recorded as <b>0</b>.</p>");
    else if (oneSeen)
        html += tr("<p>Note that if a particular coefficient doesn't exist, it is explicitly "
                   "recorded as <b>1</b>.</p>");
    // With the tested zero -2 and the first row 1, 0, -2, 4, the second row is 0, -2, 4, -4 and
    // the third 1, -2, 2, 0. In the second column, 1 * -2 = -2 stands under the 0, and 0 + -2 = -2
    // is the sum.
    html += tr("<p>Each value in the second row represents the product of the third row "
               "number</p><p>found in the previous column, and the polynomial's tested "
               "zero.</p><p>The item in the first column of the second row is always a zero, "
               "since there is no 'previous column'.</p><p>Finally, each value on the third row "
               "is the sum of the other two values on that same column.</p>") +
            QStringLiteral("</center>");
}

void WizardPolynomialSyntheticDivisionExplanation::BuildInterpretationText(
    const std::vector<Node_Object *> &thirdRow)
{
    // An empty row has no remainder to read, so html is left as it was.
    if (thirdRow.empty())
        return;
    // The row 1, -2, 2, 0 has four entries, so m is 3: the first three belong to the quotient x^2
    // - 2x + 2 and the last is the remainder.
    const int m = static_cast<int>(thirdRow.size()) - 1;
    html = QStringLiteral("<center>") +
           tr("<p>Once the entire third row is calculated, we can interpret its values as "
              "follows:</p>") +
           QStringLiteral("</center>");
    // tr gets m as its count, which fills %n and lets a translation choose its plural form. The
    // paragraph stays open until the pictures and the end tag are added.
    html += tr("<p> <b>-</b> the first %n values are the coefficients of the resulting <a href = "
               "\"#POLYNOMIAL\">polynomial</a>:",
               "NOTE: '<b>-</b>' is a bullet, please, don't remove it. %n is the number of values. "
               "This string will be completed with the list of values after the ':', that's why "
               "there's no end-point and '</p>'.",
               m);
    QStringList pictures;
    for (int i = 0; i < m; ++i)
        pictures << QStringLiteral(" ") + AddNodeImage(thirdRow[size_t(i)]);
    html += pictures.join(QLatin1Char(',')) + QStringLiteral(".</p>");
    html += tr("<p>%1 Note that the degree of the resulting polynomial is one less than the "
               "original dividend.</p>")
                .arg(kSpacer);
    Node_Object *remainder = thirdRow.back();
    // A remainder of 0 means the division came out even, so the tested value is a zero of the
    // polynomial. Both arguments go into one arg call here, which keeps text inside the picture's
    // markup from being read as a placeholder.
    if (SignedValue(remainder) == 0)
        html += tr("<p> <b>-</b> the last value %1, is the remainder which indicates that the "
                   "tested zero is indeed a zero of the polynomial,</p><p>%2 since there is no "
                   "remaining fractional part.</p>",
                   "NOTE: '<b>-</b>' is a bullet, please, don't remove it. %1 is a value and %2 is "
                   "a white space, please, don't remove it.")
                    .arg(AddNodeImage(remainder), kSpacer);
    else
        html += tr("<p> <b>-</b> the last value %1, is the remainder and will become the dividend "
                   "of the remainder fraction.</p>",
                   "NOTE: '<b>-</b>' is a bullet, please, don't remove it. %1 is a value.")
                    .arg(AddNodeImage(remainder));
    html += QStringLiteral("</center>");
}

// When no quotient coefficient is 0 or 1, html is not touched, so whatever it held before the call
// stays.
void WizardPolynomialSyntheticDivisionExplanation::BuildCleanupText(
    const std::vector<Node_Object *> &thirdRow)
{
    bool oneSeen = false;
    bool zeroSeen = false;
    // The bound i + 1 < size() leaves out the remainder and also copes with an empty row, where
    // size() - 1 would wrap around. In 1, -2, 2, 0 the final 0 is the remainder, so just oneSeen
    // is set.
    for (size_t i = 0; i + 1 < thirdRow.size(); ++i) {
        const double value = SignedValue(thirdRow[i]);
        if (value == 1)
            oneSeen = true;
        else if (value == 0)
            zeroSeen = true;
    }
    QString text;
    if (oneSeen && zeroSeen)
        text = tr("<p>To obtain the final result we need to delete all the <a href = "
                  "\"#TERMS\">terms</a> with zero coefficient</p><p> and delete all the <a href = "
                  "\"#COEFFICIENT\">coefficients</a> whose value is equal to <b>1</b>.</p>");
    else if (oneSeen)
        text = tr("<p>To obtain the final result we need to delete all the <a href = "
                  "\"#COEFFICIENT\">coefficients</a> whose value is equal to <b>1</b>.</p>");
    else if (zeroSeen)
        text = tr("<p>To obtain the final result we need to delete all the <a href = "
                  "\"#TERMS\">terms</a> with zero coefficient.</p>");
    if (!text.isEmpty())
        html = QStringLiteral("<center>") + text + QStringLiteral("</center>");
}
