// Step texts of the fraction rules: trivial fractions, signs, complex fractions, division and reduction.
#include "explain/texts/ExplanationFraction.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

namespace {

const QChar kDivisionSign(0x00F7);

Node_Object *Inside(Node_Object *node)
{
    return node && node->type == NodeType::Parenthesis && node->firstChild ? node->firstChild
                                                                            : node;
}

} // namespace

void ExplanationFraction::TrivialFraction(Explanation &step, int kind)
{
    step.highlightMinus = true;
    if (kind == 2) {
        step.html = QStringLiteral("<center>") +
                    tr("<p>Any <a href = \"#FRACTION\">fraction</a> which has</p><p>its <a href = "
                       "\"#NUMERATOR\">numerator</a> equal to 0 is equal to 0.</p>") +
                    QStringLiteral("</center>");
        return;
    }
    const QString numerator =
        tr("NUM", "NOTE: it refers to the numerator of a fraction, and is used in a formula like "
                  "'NUM/1 = NUM'. Please translate it to an appropiate way, depending on your "
                  "language, and try to use no more than 3 or 4 letters.");
    const QString formula =
        step.AddFormulaImage(QStringLiteral("'%1'/1 = '%2'").arg(numerator, numerator));
    step.html = QStringLiteral("<center>") +
                tr("<p>Any <a href = \"#FRACTION\">fraction</a> which has</p><p>its <a href = "
                   "\"#DENOMINATOR\">denominator</a> equal to 1</p><p>is equal to its <a href = "
                   "\"#NUMERATOR\">numerator</a>.</p><p>In other words:</p>") +
                QStringLiteral("<p> %1 </p>").arg(formula) + QStringLiteral("</center>");
    step.html += tr("<p>In our example, the numerator is equal to %1.</p>",
                    "NOTE: %1 represents a number or a variable.")
                     .arg(step.AddNodeImage(Inside(step.target)));
}

void ExplanationFraction::CombineSigns(Explanation &step, bool numeratorNegative,
                                       bool denominatorNegative, bool fractionNegative)
{
    step.highlightMinus = true;
    QString text;
    if (numeratorNegative && denominatorNegative && fractionNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>negative denominator and "
                  "negative fraction</p><p>so our fraction becomes negative.</p>");
    else if (numeratorNegative && !denominatorNegative && fractionNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>positive denominator and "
                  "negative fraction.</p><p>Two negative signs will be reduced,</p><p>so our "
                  "fraction becomes positive.</p>");
    else if (!numeratorNegative && denominatorNegative && fractionNegative)
        text = tr("<p>In our example, we have positive numerator,</p><p>negative denominator and "
                  "negative fraction.</p><p>Two negative signs will be reduced,</p><p>so our "
                  "fraction becomes positive.</p>");
    else if (numeratorNegative && denominatorNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>negative denominator and "
                  "positive fraction.</p><p>Two negative signs will be reduced,</p><p>so our "
                  "fraction becomes positive.</p>");
    else if (numeratorNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>positive denominator and "
                  "positive fraction</p><p>so our fraction becomes negative.</p>");
    else if (denominatorNegative)
        text = tr("<p>In our example, we have positive numerator,</p><p>negative denominator and "
                  "positive fraction</p><p>so our fraction becomes negative.</p>");
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to combine the signs of the <a href = \"#FRACTION\">fraction</a> "
                   "itself,</p><p>its <a href = \"#DENOMINATOR\">denominator</a> and its <a href "
                   "= \"#NUMERATOR\">numerator</a>.</p>") +
                text + QStringLiteral("</center>");
}

void ExplanationFraction::ComplexFractionToDivision(Explanation &step)
{
    const QString formula =
        step.AddFormulaImage(QStringLiteral("A/B = 'A") + kDivisionSign + QStringLiteral("B'"));
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to convert this <a href = \"#COMPLEX_FRACTION\">complex "
                   "fraction</a></p><p>into a division problem</p><p>by replacing the main "
                   "fraction line</p><p>with the division symbol:</p><p>%1.</p>",
                   "NOTE: %1 represents the following identity A/B = 'A/B'")
                    .arg(formula) +
                QStringLiteral("</center>");
    Node_Object *division = step.target;
    if (!division || !division->firstChild)
        return;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), division->firstChild,
                                   QStringLiteral("B"), division->lastChild);
}

void ExplanationFraction::DivideByReciprocal(Explanation &step)
{
    const QString formula = step.AddFormulaImage(QStringLiteral("(A/B) * '") + kDivisionSign +
                                                 QStringLiteral("' * (C/D) = (A/B) * (D/C)"));
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to perform a division by multiplying</p><p>the <a href = "
                   "\"#DIVIDEND\">dividend</a> with the <a href = \"#RECIPROCAL\">reciprocal</a> "
                   "of the <a href = \"#DIVISOR\">divisor</a>.</p>") +
                ExplanationGeneral::RuleApplied(formula) + QStringLiteral("</center>");
    Node_Object *product = step.target;
    if (!product || product->childCount != 2)
        return;
    Node_Object *one = step.ParseFormula(QStringLiteral("1"));
    Node_Object *first = Inside(product->firstChild);
    Node_Object *second = Inside(product->lastChild);
    const bool firstFraction = first->type == NodeType::Dive;
    const bool secondFraction = second->type == NodeType::Dive;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"),
                                   firstFraction ? first->firstChild : first, QStringLiteral("B"),
                                   firstFraction ? first->lastChild : one);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("C"),
                                   secondFraction ? second->lastChild : one, QStringLiteral("D"),
                                   secondFraction ? second->firstChild : second);
    Node_Object::DeleteSubtree(one);
}

void ExplanationFraction::ReduceToLowestTerms(Explanation &step, Node_Object *commonFactor)
{
    step.highlightMinus = true;
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to reduce this <a href = \"#FRACTION\">fraction</a></p><p>to the "
                   "lowest <a href = \"#TERM\">terms</a>.</p><p>This is done by dividing out "
                   "those <a href = \"#FACTOR_NOUN\">factors</a></p><p>that appear both in the "
                   "<a href = \"#NUMERATOR\">numerator</a></p><p>and in the <a href = "
                   "\"#DENOMINATOR\">denominator</a>.</p><p>In our example, this is the common "
                   "factor:</p><p>%1.</p>",
                   "NOTE: %1 represents a number, the common factor.")
                    .arg(commonFactor ? step.AddNodeImage(commonFactor) : QString()) +
                QStringLiteral("</center>");
}
