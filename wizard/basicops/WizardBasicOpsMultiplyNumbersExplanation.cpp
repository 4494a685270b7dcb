// The explanation texts of the multiplication wizard: the popup text of each step and the printed
// opening and final paragraphs.
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersSolver.h"

namespace {

// Columns of a product with decimal places are counted ("the second
// column"); of a whole product they are named by their place value.
QString ColumnPhrase(const BasicOpsSteps &steps, int n)
{
    // The list must not be empty. ColumnText meets this because its step comes from the same list.
    // For 12.5 and 0.4 the places add up to 1 + 1 = 2, so the columns are counted; for 12 and 4
    // they add up to 0 and place values are used.
    const BasicOpsStep &first = steps.front();
    if (DecimalPlaces(first.first) + DecimalPlaces(first.second) > 0)
        return ExplanationGeneral::OrdinalColumn(n);
    return ExplanationGeneral::PlaceValueColumn(n, false);
}

} // namespace

WizardBasicOpsMultiplyNumbersExplanation::WizardBasicOpsMultiplyNumbersExplanation() = default;

WizardBasicOpsMultiplyNumbersExplanation::~WizardBasicOpsMultiplyNumbersExplanation() = default;

// Serves both the popup of the first step and the printed opening. Each passage is a separate
// message for translation, and one pair of centre tags goes round them all.
QString WizardBasicOpsMultiplyNumbersExplanation::Opening(const BasicOpsStep &first) const
{
    // Both operands go into one arg call, which fills %1 and %2 in a single pass, so text inserted
    // for the first is not searched for further markers.
    return Centre(
        tr("<p>In order to multiply the given numbers</p><p>we write the multiplicand (%1)</p><p>"
           "and the multiplier (%2)</p><p>as shown in the diagram.</p>",
           "NOTE: %1 represents the multiplicand and %2 represents the multiplier.")
            .arg(Red(DigitsText(first.first)), Red(DigitsText(first.second))) +
        tr("<p>The multiplication process consists of multiplying</p><p>the multiplicand by each "
           "of the digits in the multiplier</p><p>and writing each multiplication result on a "
           "separate line.</p>") +
        tr("<p>The multiplication result produced by any given digit in</p><p>the multiplier is "
           "written such that the least significant</p><p>digit of that result is right-aligned "
           "with the digit of the</p><p>multiplier used for that multiplication.</p>") +
        tr("<p>Lastly, to obtain the product, we add the multiplication results.</p>",
           "NOTE: this explanation is shown when all intermediate results (digit "
           "multiplications) are added to get the final result.") +
        QStringLiteral("<p><br></p>") +
        tr("<p>The result of the product of the given numbers</p><p>is displayed below the second "
           "horizontal line.</p>"));
}

// SetStepText appends this paragraph to the html, while SetPrintedText replaces the html with it.
QString WizardBasicOpsMultiplyNumbersExplanation::Final() const
{
    return Centre(tr("<p>We finally write the result</p><p>of the given multiplication.</p>"));
}

// Chooses the text by the step's kind and stores it in html. The step must be an iterator into
// steps; for the end iterator, and for kinds without a case here, html keeps its old content.
void WizardBasicOpsMultiplyNumbersExplanation::SetStepText(const BasicOpsSteps &steps,
                                                           BasicOpsSteps::const_iterator step)
{
    if (step == steps.end())
        return;
    switch (step->kind) {
    case BasicOpsKind::WriteOperands:
        html = Opening(*step);
        break;
    // The closing sentence is added to what html already holds, unlike the other kinds, which
    // replace it.
    case BasicOpsKind::WriteResult:
        html += Final();
        break;
    // A digit step names its two factors in lastCells. With fewer than two there is no
    // multiplication to describe and the step is explained as placing the point; this also
    // guarantees that DigitText finds a front and a back cell.
    case BasicOpsKind::PartialProductDigit:
        html = step->lastCells.size() < 2 ? PointText(*step) : DigitText(*step);
        break;
    case BasicOpsKind::StartSum:
        html = Centre(
            tr("<p>We are going to calculate final result by adding intermediate results.</p>"));
        break;
    // Sum steps tell the point apart by extra3, not by the number of cells, because a sum column
    // may have few digits or none.
    case BasicOpsKind::SumDigit:
        html = step->extra3 == DigitCell::Point ? PointText(*step) : ColumnText(steps, *step);
        break;
    default:
        break;
    }
}

// Rebuilds the arithmetic from the two factors and the carry received. With factors 7 and 8 and
// carryIn 5, product is 56 and total is 61, so the text reads "7 times 8 equals 56, plus 5 that we
// carried equals 61". lastCells must not be empty.
QString WizardBasicOpsMultiplyNumbersExplanation::DigitText(const BasicOpsStep &step) const
{
    const int a = step.lastCells.front().value;
    const int b = step.lastCells.back().value;
    const int product = a * b;
    const int total = product + step.carryIn;
    QString text;
    // Without an incoming carry the total equals the product, so the shorter sentence is enough
    // and %4 and %5 are not needed.
    if (step.carryIn > 0)
        text = tr("<p>%1 times %2 equals %3,</p><p>plus %4 that we carried equals %5.</p>",
                  "NOTE: %1, %2, %3, %4, and %5 are digits.")
                   .arg(Red(QString::number(a)), Red(QString::number(b)),
                        Red(QString::number(product)), Red(QString::number(step.carryIn)),
                        Red(QString::number(total)));
    else
        text = tr("<p>%1 times %2 equals %3.</p>", "NOTE: %1, %2 and %3 are digits.")
                   .arg(Red(QString::number(a)), Red(QString::number(b)),
                        Red(QString::number(product)));
    // A row's last digit writes its whole number: nothing is carried.
    if (total > 9 && step.extra1 != 2)
        text += tr("<p>Since %1 is greater than %2,</p><p>we will have to carry the %3.</p>",
                   "NOTE: %1, %2 and %3 are digits.")
                    .arg(Red(QString::number(total)), Red(QStringLiteral("9")),
                         Red(QString::number(step.carryOut)));
    return Centre(text);
}

// Builds the text in three parts: which column is added, the sum written out, and where its digits
// go. The sum is worked out here from carryIn and lastCells, not read from the step.
QString WizardBasicOpsMultiplyNumbersExplanation::ColumnText(const BasicOpsSteps &steps,
                                                             const BasicOpsStep &step) const
{
    // The introduction counts the column in every case, while the placing sentence further down
    // uses ColumnPhrase and may name the same column by its place value.
    const QString phrase = ExplanationGeneral::OrdinalColumn(step.column);
    QString text;
    if (step.column == 1)
        text = tr("<p>We start by adding %1.</p>", "NOTE: %1 represents a column position.")
                   .arg(phrase);
    else
        text = tr("<p>Now we add %1.</p>", "NOTE: %1 represents a column position.").arg(phrase);
    text += tr("<p>Note that the absence of a digit in</p><p>one position should be treated</p>"
               "<p>as if there were a zero in that position.</p>");
    // Only the introduction is wrapped here; the parts added later bring their own centre tags, so
    // wrapping the whole text at the end would nest them.
    text = Centre(text);

    // The carry and the column's digits joined by "+"; a column that only
    // receives a carry shows that carry alone.
    QStringList terms;
    // sum and terms grow together so that the printed equation agrees with its total. With carryIn
    // 1 and digits 4 and 7 the line reads "1 + 4 + 7 = 12"; a zero carry is not shown, though a
    // zero digit is.
    int sum = step.carryIn;
    if (step.carryIn > 0)
        terms << Red(QString::number(step.carryIn));
    for (const DigitCell &digit : step.lastCells) {
        terms << Red(QString::number(digit.value));
        sum += digit.value;
    }
    // The blanks stand outside the red markup, so only the sign itself is coloured.
    const QString plus = QLatin1Char(' ') + Red(QStringLiteral("+")) + QLatin1Char(' ');
    text += tr("<p>In our example, we have:</p>") + QStringLiteral("<p><center>") +
            terms.join(plus) + QLatin1Char(' ') + Red(QStringLiteral("=")) + QLatin1Char(' ') +
            Red(QString::number(sum)) + QStringLiteral("</center></p>");
    // This general rule is shown just for sums of two digits; the sentence with the actual digits
    // follows it.
    if (sum > 9)
        text += Centre(tr("<p>If the sum of the digits is larger than 9,</p><p>we only place the "
                          "ones digit of the sum under</p><p>the line and carry 1 to the next "
                          "column on the left.</p>"));

    // Column numbers grow to the left, so column + 1 below is the neighbour that takes the tens.
    const QString here = ColumnPhrase(steps, step.column);
    const QString ones = Red(QString::number(sum % 10));
    QString placing;
    // Three endings are possible. A sum of up to 9 is simply placed. For 12 in column 3, a step
    // with extra1 equal to 2 writes the 2 in column 3 and the 1 directly in column 4, as no
    // further column is added; any other step puts the 1 on top of column 4 as a carry.
    if (sum <= 9)
        placing = tr("<p>Therefore, we place the %1 in %2.</p>",
                     "NOTE: %1 represents a digit, %2 is a phrase like 'the first column', "
                     "translated in context 'ExplanationGeneral'.")
                      .arg(ones, here);
    else if (step.extra1 == 2)
        placing = tr("<p>Therefore, we place the %1 in %2</p><p>and the %3 in %4.</p>",
                     "NOTE: %1 and %3 represent two digits, %2 and %4 are a phrase like 'the "
                     "first column', translated in context 'ExplanationGeneral'.")
                      .arg(ones, here, Red(QString::number(sum / 10)),
                           ColumnPhrase(steps, step.column + 1));
    else
        placing = tr("<p>Therefore, we place the %1 in %2</p><p>and carry the %3 by placing "
                     "it</p><p>on top of %4.</p>",
                     "NOTE: %1 and %3 represent two digits, %2 and %4 are a phrase like 'the "
                     "first column', translated in context 'ExplanationGeneral'.")
                      .arg(ones, here, Red(QString::number(sum / 10)),
                           ColumnPhrase(steps, step.column + 1));
    return text + Centre(placing);
}

// Explains the point by counting decimal places: 12.25 and 0.5 give 2 + 1 = 3. The operands are
// read from the step passed in, not from the list's first step, so a point step has to carry both
// of them in first and second.
QString WizardBasicOpsMultiplyNumbersExplanation::PointText(const BasicOpsStep &step) const
{
    const int placesA = DecimalPlaces(step.first);
    const int placesB = DecimalPlaces(step.second);
    const QString multiplicand = Red(DigitsText(step.first));
    const QString multiplier = Red(DigitsText(step.second));
    QString text = Centre(tr("<p>In order to find the place</p><p>where the decimal point "
                             "goes,</p><p>we need to add the number of decimal places</p><p>of "
                             "the multiplicand and the multiplier.</p>"));
    // A translated message can take its plural form from one number only, the %n, which here is
    // the multiplier's count. The multiplicand's singular therefore needs a message of its own; a
    // count of 0 goes to the other branch with the plurals.
    if (placesA == 1)
        text += Centre(tr("<p>In our example,</p><p>%1 has one decimal place and</p><p>%2 has %n "
                          "decimal places.</p>",
                          "NOTE: %1 represents the multiplicand, %2 represents the multiplier "
                          "and %n represents the number of decimal digits of the multiplier.",
                          placesB)
                           .arg(multiplicand, multiplier));
    else
        text += Centre(tr("<p>In our example,</p><p>%1 has %2 decimal places and</p><p>%3 has %n "
                          "decimal places.</p>",
                          "NOTE: %1 represents the multiplicand, %2 represents the number of "
                          "decimal digits of the multiplicand (it is not 1), %3 represents the "
                          "multiplier and %n represents the number of decimal digits of the "
                          "multiplier.",
                          placesB)
                           .arg(multiplicand, QString::number(placesA), multiplier));
    // Here %n stands for the sum, so the plural form follows the number of places in the result.
    text += Centre(tr("<p>Therefore, our result will have %1 + %2 = %n</p><p>decimal places.</p>",
                      "NOTE: %1, %2 and %n represents the sum equation 'a+b=c' where 'a','b' and "
                      "'c' were replaced by the number of decimal digits of the multiplicand, "
                      "the number of decimal digits of the multiplicand and their sum "
                      "respectively.",
                      placesA + placesB)
                       .arg(QString::number(placesA), QString::number(placesB)));
    return text;
}

// The opening needs the first step and is skipped for an empty list; the final paragraph needs no
// step. In the remaining cases html is left alone, which matters because FillPrinted copies it in
// beforehand and back afterwards.
void WizardBasicOpsMultiplyNumbersExplanation::SetPrintedText(const BasicOpsSteps &steps, int which)
{
    if (which == 1 && !steps.empty())
        html = Opening(steps.front());
    else if (which == 2)
        html = Final();
}
