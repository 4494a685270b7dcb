// Step texts of polynomial factoring: prime factors of an integer and the greatest common factor.
#include "explain/texts/ExplanationFactorize.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

namespace {

QString Whole(double value)
{
    return QString::number(value, 'f', 0);
}

// One line of the example: how often prime goes into value.
QString TimesLine(int times, const QString &prime, const QString &value)
{
    static const char kComment[] = "NOTE: %1 is just an empty space, please do not remove it. %2 "
                                   "and %3 are number expressions.";
    const QString space = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    QString text;
    switch (times) {
    case 1:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 once.</p>", kComment);
        break;
    case 2:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 twice.</p>", kComment);
        break;
    case 3:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 three times.</p>", kComment);
        break;
    case 4:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 four times.</p>", kComment);
        break;
    case 5:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 five times.</p>", kComment);
        break;
    case 6:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 six times.</p>", kComment);
        break;
    case 7:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 seven times.</p>", kComment);
        break;
    case 8:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 eight times.</p>", kComment);
        break;
    case 9:
        text = QCoreApplication::translate("ExplanationFactorize",
                                           "<p>%1 Prime number %2 goes into %3 nine times.</p>", kComment);
        break;
    default:
        return QCoreApplication::translate(
                   "ExplanationFactorize", "<p>%1 Prime number %2 goes into %3 %4 times.</p>",
                   "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
                   "expressions and %4 is a number counting the times that %2 goes into %3.")
            .arg(space, prime, value, QString::number(times));
    }
    return text.arg(space, prime, value);
}

} // namespace

void ExplanationFactorize::PrimeFactorization(Explanation &step, const std::vector<double> &primes,
                                              double value)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> an <a href = "
                   "\"#INTEGER\">integer</a>,</p><p>we divide it repeatedly</p><p>by the "
                   "ascending sequence of <a href = \"#PRIME\">prime</a> numbers %1</p><p>for as "
                   "long as it remains the <a href = \"#DIVIDEND\">dividend</a>.</p><p>The number "
                   "of times each prime goes into the integer</p><p>becomes the <a href = "
                   "\"#EXPONENT\">exponent</a> of that prime.</p>",
                   "NOTE: %1 is a sequence of numbers like '(1, 3, 5, ...)'")
                    .arg(QStringLiteral("(2, 3, 5...)")) +
                QStringLiteral("</center>");
    if (primes.empty())
        return;
    ExplanationGeneral::InOurExample(&step);
    const QString valueImage = step.AddFormulaImage(Whole(value));
    for (size_t i = 0; i < primes.size();) {
        size_t end = i;
        while (end < primes.size() && primes[end] == primes[i])
            ++end;
        step.html += TimesLine(static_cast<int>(end - i), step.AddFormulaImage(Whole(primes[i])),
                               valueImage);
        i = end;
    }
}

void ExplanationFactorize::FactorOutGCF(Explanation &step)
{
    step.highlightMinus = true;
    QString gcf;
    Node_Object *product = step.target;
    if (product && product->childCount >= 2) {
        Node_Object *copy = product->CloneSubtree();
        if (copy) {
            copy->parent = copy->next = copy->previous = nullptr;
            Node_Object::Unlink(copy->lastChild, true);
            Node_Object *shown = copy->childCount == 1 ? copy->firstChild : copy;
            gcf = step.AddNodeImage(shown);
            Node_Object::DeleteSubtree(copy);
        }
    }
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> the <a href = "
                   "\"#GREATEST_COMMON_FACTOR\">GCF</a> (Greatest Common Factor).</p><p>The "
                   "resulting <a href = \"#TERM\">term</a> is a <a href = \"#PRODUCT\">product</a> "
                   "of the GCF</p><p>and the <a href = \"#EXPRESSION\">expression</a> divided by "
                   "the GCF.</p><p>In our example, the GCF is equal to %1.</p>")
                    .arg(gcf) +
                QStringLiteral("</center>");
}
