// The explanation texts of the division wizard: the popup text of each step and the printed
// opening and final paragraphs.
#include "wizard/basicops/WizardBasicOpsDivideNumbersExplanation.h"

#include "wizard/basicops/DigitStrings.h"

#include <QStringList>

#include <iterator>

namespace {

// The runs of digits between the point cells of a selection's lastCells.
QList<DigitList> Groups(const DigitList &cells)
{
    // Starting with one empty group means that n points give n + 1 groups: 12, point, 13, point, 1
    // becomes the three groups 12, 13 and 1. A point at either end, or two in a row, leaves an
    // empty group, so the positions the callers count on do not shift.
    QList<DigitList> groups{DigitList()};
    for (const DigitCell &cell : cells) {
        if (cell.kind == DigitCell::Point)
            groups.append(DigitList());
        else
            groups.back().push_back(cell);
    }
    return groups;
}

// QList::value gives an empty list for an index out of range, so a step with fewer groups than
// expected leads to an empty number and not to an invalid access.
DigitList Group(const QList<DigitList> &groups, int index)
{
    return groups.value(index);
}

// Counts cells of any kind and returns 0 past the end. An opening step without lastCells therefore
// reads as code 0 and gets the short text for numbers that were not moved.
int Value(const DigitList &cells, int index)
{
    int i = 0;
    for (const DigitCell &cell : cells)
        if (i++ == index)
            return cell.value;
    return 0;
}

// a x b = c, each token red, one blank between tokens.
QString Equation(const QString &a, const QString &b, const QString &c)
{
    using E = WizardBasicOpsExplanation;
    return QStringList{E::Red(a), E::Red(QStringLiteral("x")), E::Red(b),
                       E::Red(QStringLiteral("=")), E::Red(c)}
        .join(QLatin1Char(' '));
}

// 10 to the power n as the explanations write it.
QString PowerOfTen(int n)
{
    // The superscript is rich text for the popup; SetPrintedText writes the power out as plain
    // digits instead.
    return QStringLiteral("10<sup>") + QString::number(n) + QStringLiteral("</sup>");
}

// The digits of a run of steps of one kind that ends just before step, a
// quotient's point between it and step passed over; left to right.
DigitList DigitsOfRunBefore(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step,
                            int kind)
{
    DigitList digits;
    auto it = step;
    // Only one step is passed over, and only when it is a quotient step that carries the point. A
    // quotient step with a digit ends the search, as the run before it belongs to an earlier
    // round.
    if (it != steps.begin() && std::prev(it)->kind == BasicOpsKind::QuotientDigit &&
        std::prev(it)->extra3 == DigitCell::Point)
        --it;
    // Walking back meets the leftmost digit first, so push_back already gives reading order: a
    // difference 13 was stored as the steps 3 and 1, and is collected as 1, then 3. The list stays
    // empty when the step before is of another kind.
    while (it != steps.begin() && std::prev(it)->kind == kind) {
        --it;
        // Written from the right: each earlier step is a digit further right.
        digits.push_back(DigitCell{DigitCell::Digit, it->extra4});
    }
    return digits;
}

} // namespace

WizardBasicOpsDivideNumbersExplanation::WizardBasicOpsDivideNumbersExplanation() = default;

WizardBasicOpsDivideNumbersExplanation::~WizardBasicOpsDivideNumbersExplanation() = default;

// Chooses the text by the step's kind and leaves it in html. For the end of the list or an
// unlisted kind html keeps its former text, so a caller cannot take a change of html for granted.
void WizardBasicOpsDivideNumbersExplanation::SetStepText(const BasicOpsSteps &steps,
                                                         BasicOpsSteps::const_iterator step)
{
    if (step == steps.end())
        return;
    switch (step->kind) {
    case BasicOpsKind::WriteOperands:
        html = OpeningText(*step);
        break;
    case BasicOpsKind::QuotientDigit:
        html = QuotientDigitText(steps, step);
        break;
    case BasicOpsKind::PartialProductDigit:
        html = ProductText(steps, step);
        break;
    case BasicOpsKind::DifferenceDigit: {
        // Group 0 is the number taken away, group 1 the one it is taken from and group 2 the
        // result. Groups 12, 13 and 1 therefore read "13 minus 12", with 1 written in the diagram.
        const QList<DigitList> groups = Groups(step->lastCells);
        html = Centre(tr("<p>We subtract %1 minus %2 and</p><p>write the result, %3 in the "
                         "diagram.</p><p>Observe that no minus sign is drawn in</p><p>the diagram "
                         "for this subtraction.</p>",
                         "NOTE: %1, %2 represent intermediate results numbers and %3 represents "
                         "the result of subtracting the two previous numbers.")
                          .arg(Red(DigitsText(Group(groups, 1))), Red(DigitsText(Group(groups, 0))),
                               Red(DigitsText(Group(groups, 2)))));
        break;
    }
    // Both kinds lengthen the last difference by one digit and differ only in where that digit
    // comes from, so they share one method.
    case BasicOpsKind::BringDownDigit:
    case BasicOpsKind::AppendZero:
        html = NewNumberText(steps, step);
        break;
    case BasicOpsKind::WriteResult:
        html = Centre(tr("<p>We finally write the result</p><p>of the given division.</p>"));
        break;
    default:
        break;
    }
}

// Builds the text from the opening step alone. Its first and second hold the dividend and divisor
// as the diagram shows them, result and moreCells the same two as given, and lastCells the code
// that picks the wording followed by the counts a and b.
QString WizardBasicOpsDivideNumbersExplanation::OpeningText(const BasicOpsStep &opening) const
{
    const QString shifted = DigitsText(opening.first);
    const QString divisor = DigitsText(opening.second);
    const QString givenDividend = DigitsText(opening.result);
    const QString givenDivisor = DigitsText(opening.moreCells);
    const int code = Value(opening.lastCells, 0);
    const int a = Value(opening.lastCells, 1);
    const int b = Value(opening.lastCells, 2);
    // Codes up to 1 mean that the numbers are shown as given, so nothing about a power of ten is
    // said and a and b are not used.
    if (code <= 1)
        return Centre(tr("<p>In order to divide the given numbers we write both of them,</p><p>%1 "
                         "(dividend)</p><p>and %2 (divisor),</p><p>side by side, as shown in the "
                         "diagram.</p><p>The resulting quotient will be written above the "
                         "dividend.</p>",
                         "NOTE: %1 represents the dividend and %2 the divisor.")
                          .arg(Red(givenDividend), Red(givenDivisor)));
    // The power covers the places the point moves and the zeros added together: a 1 and b 2 give
    // 10 to the power 3.
    const int places = a + b;
    const QString power = PowerOfTen(places);
    QString text = Centre(
        tr("<p>As we begin to divide the given numbers, we first make certain</p><p>that the "
           "divisor is an integer. If we multiply the</p><p>divisor by some number in order to "
           "convert it to an integer,</p><p>then we must also multiply the dividend by that same "
           "number.</p>"));
    text += Centre(
        tr("<p>In this example, if we multiply by %1 we obtain:</p><p>%2 for the divisor "
           "and</p><p>%3 for the dividend.</p>",
           "NOTE: %1 represents a power of ten number, %2 represents a multiplication equation "
           "'a*b=c' where 'a','b' and 'c' were replaced by the divisor, %1 and the result of this "
           "multiplication respectively, %3 represents a multiplication equation 'a*b=c' where "
           "'a','b' and 'c' were replaced by the dividend, %1 and the result of this "
           "multiplication respectively.")
            .arg(Red(power), Equation(givenDivisor, power, divisor),
                 Equation(givenDividend, power, shifted)));
    // The code picks how the dividend's change is told: 2 only adds zeros, 3 moves the point and
    // then adds zeros, and the rest only move the point. For code 3 with a 1 and b 2, 1.5 becomes
    // 1500; cutting the last b characters gives 15, the value between the two moves. The count
    // fills %n inside tr, and arg then hands its arguments to the remaining markers in rising
    // order, so the gap at %2 does no harm.
    if (code == 2)
        text += Centre(tr("<p>Notice that multiplying the dividend by %1</p><p>is equivalent to "
                          "adding %n zeros at the end of %2,</p><p>which leads us to %3.</p>",
                          "NOTE: %1 represents a power of ten number, %n represents a number, %2 "
                          "represents the divisor and %3 represents the divisor multiplied by %1.",
                          places)
                           .arg(Red(power), Red(givenDividend), Red(shifted)));
    else if (code == 3)
        text += Centre(
            tr("<p>Notice that multiplying the dividend by %1</p><p>is equivalent to moving the "
               "decimal point</p><p>%n places to the right in %3</p><p>and then adding %4 zeros "
               "at the end of %5,</p><p>which leads us to %6.</p>",
               "NOTE: %1 represents a power of ten number, %n represents a number, %3 represents "
               "the divisor and %4 represents a number, %5 represents an intermediate result of "
               "multiply the divisor by %1 and %6 represents the divisor multiplied by %1.",
               a)
                .arg(Red(power), Red(givenDividend), QString::number(b),
                     Red(shifted.left(shifted.size() - b)), Red(shifted)));
    else
        text += Centre(tr("<p>Notice that multiplying the dividend by %1</p><p>is equivalent to "
                          "moving the decimal point</p><p>%n places to the right in %3</p><p>which "
                          "changes it to %4.</p>",
                          "NOTE: %1 represents a power of ten number, %n represents a number of "
                          "places, %3 represents the dividend and %4 represents an intermediate "
                          "result number in multiplying the dividend by %1.",
                          places)
                           .arg(Red(power), Red(givenDividend), Red(shifted)));
    // The dividend comes before the divisor in both pairs: %1 and %2 are the numbers in the
    // diagram, %3 and %4 the given ones. A translation has to keep to this order of meaning.
    text +=
        Centre(tr("<p>That is why the diagram shows %1 and %2</p><p>instead of showing the "
                  "given numbers %3 and %4.</p>",
                  "NOTE: %1, %2 represent the divisor and the dividend multiplied by a power of "
                  "ten and %3, %4 represent the orignal values of the divisor and the "
                  "dividend.")
                   .arg(Red(shifted), Red(divisor), Red(givenDividend), Red(givenDivisor)));
    // A blank paragraph sets the last sentence apart.
    const QString blank = QStringLiteral("<p><br></p>");
    // The two branches differ only in the opening words of the sentence. The dividend is passed
    // twice, since the quotient is written above it.
    if (code == 4)
        text += Centre(blank + tr("<p>We divide %1 divided by %2,</p><p>and write the final "
                                  "result above %3.</p>",
                                  "NOTE: %1, %2 represent the divisor and the dividend multiplied "
                                  "by a power of ten and %3 represent the divisor multiplied by a "
                                  "power of ten.")
                                   .arg(Red(shifted), Red(divisor), Red(shifted)));
    else
        text += Centre(blank + tr("<p>Finally, we divide %1 divided by %2,</p><p>and write the "
                                  "final result above %3.</p>",
                                  "NOTE: %1 and %2 represent the divisor and the dividend "
                                  "multiplied by a power of ten and %3 represents the result of "
                                  "the division of the two previous numbers.")
                                   .arg(Red(shifted), Red(divisor), Red(shifted)));
    return text;
}

// Explains either the point of the quotient or one of its digits. A digit's text is put together
// from up to three parts: how the first part of the dividend was chosen, why the next larger digit
// is too much, and why this one fits.
QString
WizardBasicOpsDivideNumbersExplanation::QuotientDigitText(const BasicOpsSteps &steps,
                                                          BasicOpsSteps::const_iterator step) const
{
    // A point has no digit to justify, so its reason is read from the step that follows: an
    // appended zero means the dividend is used up, anything else is taken as its first digit after
    // the point.
    if (step->extra3 == DigitCell::Point) {
        const auto next = std::next(step);
        if (next != steps.end() && next->kind == BasicOpsKind::AppendZero)
            return Centre(tr("<p>The fact that we have used all the digits</p><p>of the dividend "
                             "does not indicate</p><p>that the division process has "
                             "finished.</p><p>In fact, we need to give the result</p><p>correct "
                             "to %n decimal places.</p><p>We start this part of the process by "
                             "placing</p><p>the decimal point in the quotient.</p>",
                             "NOTE: %n represents the number of decimal places required in the "
                             "final result of the division.",
                             step->extra4));
        // The digit about to be brought down is stored in the following step, not in this one; at
        // the end of the list 0 is shown.
        const int digit = next != steps.end() ? next->extra4 : 0;
        return Centre(tr("<p>In order to go on performing the division,</p><p>we need to add a "
                         "decimal point in the quotient.</p><p>This is because the next digit of "
                         "the dividend</p><p>that we need to use, %1, is the first digit after "
                         "the decimal point.</p>",
                         "NOTE: %1 represents a dividend digit.")
                          .arg(Red(QString::number(digit))));
    }
    // Taken from the opening step and so the dividend as the diagram shows it, after any move of
    // the point.
    const QString dividend = steps.empty() ? QString() : DigitsText(steps.front().first);
    // Group 0 is the divisor and group 1 the part of the dividend it is divided into. ProductText
    // finds its numbers in another order, so the indexes cannot be copied between the two.
    const QList<DigitList> groups = Groups(step->lastCells);
    const DigitList divisorCells = Group(groups, 0);
    const QString divisor = DigitsText(divisorCells);
    const QString partial = DigitsText(Group(groups, 1));
    // The last cell of result is the digit this step is about; an empty result counts as 0 and
    // leads to the text for a zero.
    const int q = step->result.empty() ? 0 : step->result.back().value;
    // Only the first quotient digit, in column 1, needs the choice of leading dividend digits
    // explained. Later ones work on the number formed by the last difference and one more digit.
    const bool first = step->column == 1;
    QString text;
    // For 3 divided by 8 even the whole dividend is smaller than the divisor, so the text says
    // that all of it is taken. For 138 divided by 12 the second text applies: two digits are
    // chosen, giving 13.
    if (first && CompareDigitStrings(partial, divisor) < 0)
        text += Centre(tr("<p>We want to choose the minimum number of digits</p><p>from the "
                          "dividend (%1)</p><p>such that the divisor (%2) is smaller</p><p>than "
                          "the number formed by these digits.</p><p>Here, however, the dividend "
                          "is the smaller number,</p><p>so we choose the entire dividend "
                          "(%3).</p>",
                          "NOTE: %1 represents the dividend.")
                           .arg(Red(dividend), Red(divisor), Red(partial)));
    else if (first)
        text += Centre(tr("<p>We need to choose the minimum number of digits</p><p>from the "
                          "dividend (%1)</p><p>such that the divisor (%2) is smaller</p><p>than "
                          "the number formed by these digits.</p><p>In our example, we must "
                          "choose %n digits,</p><p>giving us the number %4.</p>",
                          "NOTE: %n represents a number of digits and %2 represents a number (a "
                          "part of the dividend).",
                          static_cast<int>(Group(groups, 1).size()))
                           .arg(Red(dividend), Red(divisor), Red(partial)));
    // Returns before the comparison of products, as a zero is explained by the divisor being
    // larger. For a first digit the introduction above still stands in front, as with 3 divided by
    // 8.
    if (q == 0)
        return text + Centre(tr("<p>Since %1 is larger than %2,</p><p>we place a %3 above the "
                                "%4</p><p>as the next digit in our quotient.</p><p>This zero means "
                                "that %5 does not go into %6.</p>",
                                "NOTE: %1 and %5 represent the divisor, %2 and %6 represents a "
                                "number (a part of the dividend), %3 is '0' (zero) and %4 "
                                "represents the dividend.")
                                 .arg(Red(divisor), Red(partial), Red(QStringLiteral("0")),
                                      Red(dividend), Red(divisor), Red(partial)));
    // Holds the next larger digit, used to show that it would be too much. For 85 divided by 12, q
    // is 7 and 12 x 8 = 96 exceeds 85, while 12 x 7 = 84 does not.
    QString more = QString::number(q);
    IncrementDigitString(more);
    // The count q fills %n, which stands in the place of a %3. The four arguments of arg then go
    // to %1, %2, %4 and %5 in that order, so renumbering the markers in a translation would change
    // which number appears where.
    text += Centre(tr("<p>We find that %1 goes into %2 no more than %n times</p><p>(%4 is greater "
                      "than %5, however</p>",
                      "NOTE: %1 represents the divisor, %2 represents a number (a part of the "
                      "dividend), %3 represents a number of times, %4 represents a multiplication "
                      "equation 'a*b=c' where 'a','b' and 'c' were replaced by %1, %2 and %3 "
                      "respectively and %5 represents a number (a part of the dividend). The "
                      "unclosed '(' will be closed in other text that will be shown with this.",
                      q)
                       .arg(Red(divisor), Red(partial),
                            Equation(divisor, more,
                                     DigitsText(MultiplyDigitsByDigit(divisorCells, more.toInt()))),
                            Red(partial)));
    // Worked out afresh from the divisor's cells, so this text does not depend on the product
    // steps that come later in the list.
    const QString product = DigitsText(MultiplyDigitsByDigit(divisorCells, q));
    // The same comment for both, as one sentence goes on in either.
    const QString closing =
        first
            ? tr("<p>%1 is less than or equal to %2),</p><p>so we place a %3 above the "
                 "%4</p><p>as the first digit in our quotient.</p>",
                 "NOTE: %1 represents a multiplication equation 'a*b=c' where 'a','b' and 'c' were "
                 "replaced by the divisor, a number and the result of this multiplication "
                 "respectively, %2 represents a number(a part of the dividend), %3 represents "
                 "the result digit calculated in this explained step and %4 represents the "
                 "dividend. This text continues after other text, that's why there is only a "
                 "')' and not the corresponding '('.")
            : tr("<p>%1 is less than or equal to %2),</p><p>so we place a %3 above the "
                 "%4</p><p>as the next digit in our quotient.</p>",
                 "NOTE: %1 represents a multiplication equation 'a*b=c' where 'a','b' and 'c' were "
                 "replaced by the divisor, a number and the result of this multiplication "
                 "respectively, %2 represents a number(a part of the dividend), %3 represents "
                 "the result digit calculated in this explained step and %4 represents the "
                 "dividend. This text continues after other text, that's why there is only a "
                 "')' and not the corresponding '('.");
    // The equation shows the product that fits, closing the bracket opened by the part before; the
    // two parts have to be appended together and in this order.
    return text + Centre(closing.arg(Equation(divisor, QString::number(q), product), Red(partial),
                                     Red(QString::number(q)), Red(dividend)));
}

// Gives the same text for each digit of one product, because the numbers come from the groups and
// from the whole row of product digits, not from the single digit that the step wrote.
QString
WizardBasicOpsDivideNumbersExplanation::ProductText(const BasicOpsSteps &steps,
                                                    BasicOpsSteps::const_iterator step) const
{
    // Here group 0 is the quotient digit, group 1 the divisor and group 2 the part of the dividend
    // that the product is written under.
    const QList<DigitList> groups = Groups(step->lastCells);
    const QString q = DigitsText(Group(groups, 0));
    const QString divisor = DigitsText(Group(groups, 1));
    const QString partial = DigitsText(Group(groups, 2));
    // The product's digits were written from the right, one step each.
    DigitList productCells;
    // The search runs over the whole list, past the given step too, so the full product is named
    // even at its first digit. The row keeps the products of other rounds out. Steps 4 and 8 in
    // one row become 84, each later digit going in front.
    for (const BasicOpsStep &each : steps)
        if (each.kind == BasicOpsKind::PartialProductDigit && each.cellRow == step->cellRow)
            productCells.push_front(DigitCell{DigitCell::Digit, each.extra4});
    const QString product = DigitsText(productCells);
    // The part of the dividend and the product are each passed twice, first for where the product
    // is placed and then for the subtraction that follows.
    return Centre(tr("<p>We have already discovered that %1</p><p>goes into %2 no more than %3 "
                     "times.</p><p>We now calculate that %4,</p><p>so we place %5 underneath %6. "
                     "Now we</p><p>must find the difference between %7 and %8.</p>",
                     "NOTE: %1 represents the divisor, %2 represents a number (a part of the "
                     "dividend), %3 represents a number of times, %4 represents a multiplication "
                     "equation 'a*b=c' where 'a','b' and 'c' were replaced by %1, %2 and %3 "
                     "respectively and %5 represents a result digit, %6 represents a intermediate "
                     "result digit, %7 represents a intermediate result digit and %8 represents a "
                     "result digit.")
                      .arg(Red(divisor), Red(partial), Red(q), Equation(divisor, q, product),
                           Red(product), Red(partial), Red(partial), Red(product)));
}

// Tells how the next number to divide is formed from the last difference and one more digit, which
// is either brought down from the dividend or an added zero.
QString
WizardBasicOpsDivideNumbersExplanation::NewNumberText(const BasicOpsSteps &steps,
                                                      BasicOpsSteps::const_iterator step) const
{
    // Has to be read back from the steps before this one, since each difference digit is a step of
    // its own.
    DigitList difference = DigitsOfRunBefore(steps, step, BasicOpsKind::DifferenceDigit);
    const QString last = DigitsText(difference);
    // Appending after last was taken keeps both numbers: with 138 divided by 12, the difference 1
    // stays in last and the digit 8 makes joined 18.
    difference.push_back(DigitCell{DigitCell::Digit, step->extra4});
    const QString joined = DigitsText(difference);
    const QString divisor = DigitsText(step->second);
    // The wording of this branch names the digit 0 itself, while joined ends in the step's extra4;
    // the two agree only as long as such a step carries 0 there.
    if (step->kind == BasicOpsKind::AppendZero)
        return Centre(tr("<p>Since we have used all the digits of the divisor,</p><p>we add a 0 "
                         "next to the last remainder, %1.</p><p>We are ready to divide this new "
                         "number, %2,</p><p>by the divisor, %3.</p>",
                         "NOTE: %1 represents the las remainder, %2 represents a number(a part of "
                         "the dividend), %3 represents the divisor.")
                          .arg(Red(last), Red(joined), Red(divisor)));
    // Unlike the branch above, the digit itself is passed as the first argument, as it may be any
    // digit of the dividend.
    return Centre(
        tr("<p>We need to go on performing the division.</p><p>We place the next unused "
           "digit of the dividend,</p><p>which in our example, is the number "
           "%1,</p><p>next to the result of the last subtraction,</p><p>which in our "
           "example, is the number %2.</p><p>Now we are ready to go on with the "
           "division process,</p><p>that consists of dividing the number %3</p><p>by "
           "the divisor %4.</p>",
           "NOTE: %1 represents a number(a part of the dividend), %2 represents the "
           "result of the las subtraction, %3 represents a number(a part of the "
           "dividend), %4 represents the divisor.")
            .arg(Red(QString::number(step->extra4)), Red(last), Red(joined), Red(divisor)));
}

// Sets html for paper: 1 gives the opening paragraph and 2 the final one. Any other number, or an
// opening asked for without steps, leaves html as it was.
void WizardBasicOpsDivideNumbersExplanation::SetPrintedText(const BasicOpsSteps &steps, int which)
{
    // Handled before the steps are looked at, so the closing sentence is available for an empty
    // list too.
    if (which == 2) {
        html = Centre(tr("<p>We finally write the result</p><p>of the given division.</p>"));
        return;
    }
    if (which != 1 || steps.empty())
        return;
    const BasicOpsStep &opening = steps.front();
    // When the numbers were not moved there is no power of ten to write differently, so paper and
    // popup share the same text.
    if (Value(opening.lastCells, 0) <= 1) {
        html = OpeningText(opening);
        return;
    }
    const QString shifted = DigitsText(opening.first);
    const QString divisor = DigitsText(opening.second);
    const QString givenDividend = DigitsText(opening.result);
    const QString givenDivisor = DigitsText(opening.moreCells);
    // Sum of the same two counts as in OpeningText; a sum of 2 makes the power below 100, a 1
    // followed by two zeros.
    const int places = Value(opening.lastCells, 1) + Value(opening.lastCells, 2);
    // On paper the power of ten is written out.
    const QString power = QLatin1Char('1') + QString(places, QLatin1Char('0'));
    // Assigned and not appended, so that a text left from an earlier call is dropped; the
    // paragraphs after it are added to this one.
    html = Centre(
        tr("<p>In order to divide the given numbers, we first make certain</p><p>that the divisor "
           "is an integer. If we multiply the</p><p>divisor by some number in order to convert "
           "it to an integer,</p><p>then we must also multiply the dividend by that same "
           "number.</p><p>In our example, if we multiply by %1 we obtain:</p><p>%2 for the "
           "divisor and</p><p>%3 for the dividend.</p>",
           "NOTE: %1 represents a power of ten number, %2 represents a multiplication equation "
           "'a*b=c' where 'a','b' and 'c' were replaced by the divisor, %1 and the result of this "
           "multiplication respectively, %3 represents a multiplication equation 'a*b=c' where "
           "'a','b' and 'c' were replaced by the dividend, %1 and the result of this "
           "multiplication respectively.")
            .arg(Red(power), Equation(givenDivisor, power, divisor),
                 Equation(givenDividend, power, shifted)));
    // One wording serves the codes above 1 here, where the popup chooses among three. It holds for
    // added zeros as well: 12 with its point moved 2 places to the right is 1200.
    html += Centre(tr("<p>Notice that multiplying the dividend by %1</p><p>is equivalent to "
                      "moving the decimal point</p><p>%n places to the right in %3</p><p>which "
                      "changes it to %4.</p>",
                      "NOTE: %1 represents a power of ten number, %n represents a number of "
                      "places, %3 represents the dividend and %4 represents an intermediate "
                      "result number in multiplying the dividend by %1.",
                      places)
                       .arg(Red(power), Red(givenDividend), Red(shifted)));
    html += Centre(tr("<p>That is why the diagram shows %1 and %2</p><p>instead of showing the "
                      "given numbers %3 and %4.</p>",
                      "NOTE: %1 and %2 represent the divisor and the dividend multiplied by a "
                      "power of ten and %3 and %4 represent the orginal values of the divisor and "
                      "the dividend.")
                       .arg(Red(shifted), Red(divisor), Red(givenDividend), Red(givenDivisor)));
    // The third number is the dividend again and not the quotient, because it names the place
    // above which the result is written.
    html += Centre(tr("<p>Finally, we divide %1 divided by %2,</p><p>and write the final result "
                      "above %3.</p>",
                      "NOTE: %1 represents the dividend, %2 represents the divisor and %3 "
                      "represents the result of the division.")
                       .arg(Red(shifted), Red(divisor), Red(shifted)));
}
