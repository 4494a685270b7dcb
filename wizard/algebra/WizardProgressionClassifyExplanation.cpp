// The explanation of a check line of the classification wizard: the difference or the ratio of two
// consecutive terms.
#include "wizard/algebra/WizardProgressionClassifyExplanation.h"

#include "explain/texts/ExplanationGeneral.h"

namespace {

// Each piece of text built below is a centred block of its own, so one put after another starts on
// a new line.
QString Centered(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// The name goes in as markup, not as plain text: Term() and the d<sub>1</sub> of the later checks
// rely on their subscript tags passing through unescaped.
QString Bold(const QString &name)
{
    return QStringLiteral("<b>") + name + QStringLiteral("</b>");
}

// The index is a string and not a number because the last check names its terms by n-1 and n.
// Term("3") gives a bold a with the subscript 3, Term("n-1") one with the subscript n-1.
QString Term(const QString &index)
{
    return Bold(QStringLiteral("a<sub>") + index + QStringLiteral("</sub>"));
}

} // namespace

WizardProgressionClassifyExplanation::WizardProgressionClassifyExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardProgressionClassifyExplanation::~WizardProgressionClassifyExplanation() = default;

// Differs from SetRatioCheckText() only in the flag it hands on; the choice of wording is made in
// SetCheckText().
void WizardProgressionClassifyExplanation::SetDifferenceCheckText(int k, bool last,
                                                                  Node_Object *earlier,
                                                                  Node_Object *later,
                                                                  Node_Object *previous)
{
    SetCheckText(false, k, last, earlier, later, previous);
}

void WizardProgressionClassifyExplanation::SetRatioCheckText(int k, bool last, Node_Object *earlier,
                                                             Node_Object *later,
                                                             Node_Object *previous)
{
    SetCheckText(true, k, last, earlier, later, previous);
}

// Picks one of three texts: the first check (k = 0) introduces d, the last one speaks of a_n and
// a_(n-1), and those between name their terms by number. The later two end with a paragraph on
// what follows from comparing d with d_1. The assignment to html starts the text afresh, so it has
// to come before the ExplanationGeneral calls and the closing paragraph.
void WizardProgressionClassifyExplanation::SetCheckText(bool ratio, int k, bool last,
                                                        Node_Object *earlier, Node_Object *later,
                                                        Node_Object *previous)
{
    const QString operation = ratio ? QStringLiteral(" / ") : QStringLiteral(" - ");
    // Tested before last, so a first check gets the introduction whatever last says. previous is
    // not read on this path, as there is no earlier value to compare with.
    if (k == 0) {
        // The formula is written with underscores for its indexes, unlike the HTML subscripts of
        // Term(). With the operation put in it reads d = a_2 - a_1 or d = a_2 / a_1.
        const QString formula =
            AddFormulaImage(QStringLiteral("d = a_2") + operation + QStringLiteral("a_1"));
        // Both sentences are written out in full because the article, the link and the noun change
        // together, and lupdate can only collect literals. The note is part of the key Qt looks a
        // translation up by, so changing a note detaches its translations just as changing the
        // text does.
        const QString text =
            ratio ? tr("<p>In order to determine if the given <a href=\"#SEQUENCE\">sequence</a> "
                       "is a</p>"
                       "<p><a href=\"#GEOMPROG\">geometric progression</a>, we need to verify if "
                       "the ratio</p>"
                       "<p>between any two consecutive terms is constant.</p><p>In this first "
                       "step, we define</p>"
                       "<p>%1.</p>",
                       "NOTE: %1 is an expression defining de distance (like 'd = a2/a1'). ")
                  : tr("<p>In order to determine if the given <a href=\"#SEQUENCE\">sequence</a> "
                       "is an</p>"
                       "<p><a href=\"#ARITHPROG\">arithmetic progression</a>, we need to verify if "
                       "the difference</p>"
                       "<p>between any two consecutive terms is constant.</p><p>In this first "
                       "step, we define</p>"
                       "<p>%1.</p>",
                       "NOTE: %1 is an expression defining de distance (like 'd = a2 - a1'). ");
        html = Centered(text.arg(formula));
        ExplanationGeneral::InOurExample(this);
        ExplanationGeneral::IsEqualTo2(this, Term(QStringLiteral("1")), earlier,
                                       Term(QStringLiteral("2")), later);
        // Leaves without a closing paragraph: the first value is the measure for the others and
        // decides nothing by itself.
        return;
    }
    // Keeps its %1 and %2 open until the end of the method, where both branches get the same two
    // formula images.
    QString closing;
    // The general indexes n and n-1 stand in the formula and the term names here, while earlier
    // and later still carry the actual values of the last pair.
    if (last) {
        const QString formula =
            AddFormulaImage(QStringLiteral("d = a_n") + operation + QStringLiteral("a_(n-1)"));
        const QString text =
            ratio ? tr("<p>We need to find the ratio between</p><p>the last two terms of the given "
                       "<a href=\"#SEQUENCE\">sequence</a>:</p><p>%1.</p>",
                       "NOTE: %1 is an expression defining de distance (like 'd = a2/a1'). ")
                  : tr("<p>We need to find the difference between</p><p>the last two terms of the "
                       "given "
                       "<a href=\"#SEQUENCE\">sequence</a>:</p><p>%1.</p>",
                       "NOTE: %1 is an expression defining de distance (like 'd = a2 - a1'). ");
        html = Centered(text.arg(formula));
        ExplanationGeneral::InOurExample(this);
        ExplanationGeneral::IsEqualTo3(this, Term(QStringLiteral("n-1")), earlier,
                                       Term(QStringLiteral("n")), later,
                                       Bold(QStringLiteral("d<sub>1</sub>")), previous);
        // After the last pair nothing is left to check, so this text states the verdict for both
        // outcomes, where the text for a middle pair speaks of going on or stopping.
        closing =
            ratio ? tr("<p>If %1 turns out to be equal to the originally defined ratio %2,</p>"
                       "<p>the given sequence is a <a href=\"#GEOMPROG\">geometric "
                       "progression</a>.</p>"
                       "<p>Otherwise, the given sequence is not a geometric progression.</p>",
                       "NOTE: %1 is the variable's name 'd' and %2 is the variable's name 'd_1'.")
                  : tr("<p>If %1 turns out to be equal to the originally defined difference %2,</p>"
                       "<p>the given sequence is an <a href=\"#ARITHPROG\">arithmetic "
                       "progression</a>.</p>"
                       "<p>Otherwise, the given sequence is not an arithmetic progression.</p>",
                       "NOTE: %1 is the variable's name 'd' and %2 is the variable's name 'd_1'.");
    } else {
        // k counts checks from 0 and terms count from 1: k = 1 is the second check and gives d =
        // a_3 - a_2, k = 2 gives d = a_4 - a_3.
        const QString later_ = QString::number(k + 2);
        const QString earlier_ = QString::number(k + 1);
        const QString formula = AddFormulaImage(QStringLiteral("d = a_") + later_ + operation +
                                                QStringLiteral("a_") + earlier_);
        html = Centered(
            ratio ? tr("<p>Now we need to find</p><p>%1.</p>",
                       "NOTE: %1 is an expression defining de distance (like 'd = a2/a1'). ")
                        .arg(formula)
                  : tr("<p>Now we need to find</p><p>%1.</p>",
                       "NOTE: %1 is an expression defining de distance (like 'd = a2 - a1'). ")
                        .arg(formula));
        ExplanationGeneral::InOurExample(this);
        // The earlier term is listed first, although the formula above begins with the later one;
        // each name has to stay next to its own value.
        ExplanationGeneral::IsEqualTo3(this, Term(earlier_), earlier, Term(later_), later,
                                       Bold(QStringLiteral("d<sub>1</sub>")), previous);
        closing =
            ratio
                ? tr("<p>If %1 turns out to be equal to</p><p>the originally defined ratio %2,</p>"
                     "<p>we can continue by verifying the ratio</p><p>between the next two "
                     "consecutive terms.</p>"
                     "<p>Otherwise, verification will stop because</p><p>the <a "
                     "href=\"#SEQUENCE\">sequence</a> "
                     "is not a <a href=\"#GEOMPROG\">geometric progression</a>.</p>",
                     "NOTE: %1 is the variable's name 'd' and %2 is the variable's name 'd_1'.")
                : tr("<p>If %1 turns out to be equal to</p><p>the originally defined difference "
                     "%2,</p>"
                     "<p>we can continue by verifying the difference</p><p>between the next two "
                     "consecutive terms.</p>"
                     "<p>Otherwise, verification will stop because</p><p>the <a "
                     "href=\"#SEQUENCE\">sequence</a> "
                     "is not an <a href=\"#ARITHPROG\">arithmetic progression</a>.</p>",
                     "NOTE: %1 is the variable's name 'd' and %2 is the variable's name 'd_1'.");
    }
    // Both images are made only here because the first check returns before it would need them.
    const QString d = AddFormulaImage(QStringLiteral("d"));
    const QString d1 = AddFormulaImage(QStringLiteral("d_1"));
    // The two-argument arg() fills both places in one pass, so a percent sign within the first
    // image's markup cannot be taken for the second place.
    html += Centered(closing.arg(d, d1));
}
