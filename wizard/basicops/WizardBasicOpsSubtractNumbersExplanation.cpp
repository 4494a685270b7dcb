// The explanation texts of the subtraction wizard: the popup text of each step and the printed
// opening and final paragraphs.
#include "wizard/basicops/WizardBasicOpsSubtractNumbersExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersSolver.h"

namespace {

// Turns a digit value into text for the sentences below. A column's top may be above 9 after a
// borrow, so the result can have more than one character.
QString Number(int value)
{
    return QString::number(value);
}

// Looks at the first cell alone, which is enough for the one-cell bottom of a column step. An
// empty list counts as no filler, so a caller reading the digit must still handle the empty case.
bool IsFiller(const DigitList &cells)
{
    return !cells.empty() && cells.front().kind == DigitCell::Filler;
}

// "x - y" with both numbers and the sign in red.
QString RedMinus(const QString &x, const QString &y)
{
    // Each piece gets its own red markup, so the blanks around the sign stay outside it. The order
    // is the reading order: RedMinus("5", "8") reads 5 - 8.
    return WizardBasicOpsExplanation::Red(x) + QLatin1Char(' ') +
           WizardBasicOpsExplanation::Red(QStringLiteral("-")) + QLatin1Char(' ') +
           WizardBasicOpsExplanation::Red(y);
}

// "-(x - y)" in red; closing ends the last number and adds the bracket.
QString MinusBracket(const QString &x, const QString &y, const QString &closing)
{
    // The markup opened for y is left open here, and closing has to end it. Pass one of the two
    // bracket constants below: a plain ")" would leave the bold and font tags unclosed. With x = 8
    // and y = 5 the text reads -(8 - 5).
    return QStringLiteral("<font color=#d10000><b>-(</b></font><font color=#d10000><b>") + x +
           QStringLiteral("</b></font> <font color=#d10000><b>-</b></font> "
                          "<font color=#d10000><b>") +
           y + closing;
}

// The bracket of a rewritten subtraction ends in three ways: joined to the
// last number, after a blank, or joined and followed by a full stop; the
// texts' own full stops follow their placeholders.
const QString kJoinedBracket = QStringLiteral("</b></font><font color=#d10000><b>)</b></font>");
const QString kSpacedBracket = QStringLiteral("</b></font> <font color=#d10000><b>)</b></font>");

// The italic tags go inside the red markup, so letters and whole identities such as a - b look
// like the example numbers but slanted.
QString Italic(const QString &text)
{
    return WizardBasicOpsExplanation::Red(QStringLiteral("<i>") + text + QStringLiteral("</i>"));
}

// Past the ninth column, whether a whole-number place says "before
// decimal point": only when the subtraction has decimals.
bool PointInPlay(const BasicOpsSteps &steps)
{
    // The first set-up step decides and ends the search. Checking both operands costs nothing,
    // although alignment gives both a point as soon as one has fraction digits: 7 and 2.5 become
    // 7.0 and 2.5.
    for (const BasicOpsStep &step : steps)
        if (step.kind == BasicOpsKind::WriteOperands)
            return HasDecimalPoint(step.first) || HasDecimalPoint(step.second);
    // Without a set-up step the subtraction is treated as one of whole numbers.
    return false;
}

// Unpacks a place for the phrase "the ... column". The caller chooses the flag, because not every
// text wants the addition about the decimal point.
QString Column(const ColumnPlace &place, bool pointFlag)
{
    return BasicOpsColumnPhrase(place.letter, place.number, pointFlag);
}

// Unpacks a place for the phrase of an amount, as in "5 tenths"; digit may be 10 or more, since
// the borrow texts speak of 10 units of a place.
QString Count(const ColumnPlace &place, int digit, bool pointFlag)
{
    return BasicOpsCountPhrase(place.letter, place.number, digit, pointFlag);
}

} // namespace

// Only 'D' selects the decimal names. Every other marker, the 'X' of a step without a column
// included, falls through to the whole-number names, so callers should pass a place that was
// really found. The flag has no effect on decimal places, whose names already tell the side of the
// point.
QString BasicOpsColumnPhrase(char marker, int n, bool pointFlag)
{
    if (marker == 'D')
        return ExplanationGeneral::DecimalPlaceColumn(n);
    return ExplanationGeneral::PlaceValueColumn(n, pointFlag);
}

// Chooses between decimal and whole-number names by the same test as the column phrase, so that a
// sentence using both names one place consistently.
QString BasicOpsCountPhrase(char marker, int n, int digit, bool pointFlag)
{
    if (marker == 'D')
        return ExplanationGeneral::DecimalPlaceCount(n, digit);
    return ExplanationGeneral::PlaceValueCount(n, digit, pointFlag);
}

// Entry point for callers that hold only a pointer; a null explanation is ignored. The step must
// be an iterator into this same list, because the text is worked out from the neighbouring steps
// too.
void SubtractionStepText(WizardBasicOpsSubtractNumbersExplanation *explanation,
                         const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step)
{
    if (explanation)
        explanation->SetStepText(steps, step);
}

WizardBasicOpsSubtractNumbersExplanation::WizardBasicOpsSubtractNumbersExplanation() = default;

WizardBasicOpsSubtractNumbersExplanation::~WizardBasicOpsSubtractNumbersExplanation() = default;

// Expects a step that stores the exchanged order, larger number first, as the rewriting and set-up
// steps do. The result step stores the typed order and must not be passed here. For 5 - 8 the step
// holds 8 and then 5, so b = 8, a = 5, and the example reads 5 - 8 rewritten as -(8 - 5).
QString WizardBasicOpsSubtractNumbersExplanation::Identity(const BasicOpsStep &step,
                                                           const QString &closing) const
{
    // The exchanging steps hold the larger number b first.
    const QString b = DigitsText(step.first);
    const QString a = DigitsText(step.second);
    // All six values go in through one arg call, which replaces the placeholders in a single pass,
    // so inserted text is not searched for placeholders again. The English source text is also the
    // key of its translations: changing a word of it detaches them.
    return tr("<p>In order to subtract %1</p><p>when %2 is smaller than %3,</p><p>we need to "
              "apply the following identity:</p><p>%4.</p><p>In our example, we rewrite</p><p>"
              "%5</p><p>as</p><p>%6.</p>",
              "NOTE: %1 represents the subtraction equation 'a-b', %2 represents the 'a' in the "
              "above equation, %3 represents the 'b' in the above equation, %4 represents the "
              "following identity 'a-b=-(b-a)' and %5 and %6 represent the substitution of 'a' "
              "and 'b' by the specific example values in the above equation.")
        .arg(Italic(QStringLiteral("a - b")), Italic(QStringLiteral("a")),
             Italic(QStringLiteral("b")), Italic(QStringLiteral("a - b = -(b - a)")),
             RedMinus(a, b), MinusBracket(b, a, closing));
}

// Chooses the text by the step's kind and stores it in html. The end iterator and kinds of other
// operations leave html as it was, so an explanation object that is reused keeps its previous text
// in those cases.
void WizardBasicOpsSubtractNumbersExplanation::SetStepText(const BasicOpsSteps &steps,
                                                           BasicOpsSteps::const_iterator step)
{
    if (step == steps.end())
        return;
    switch (step->kind) {
    case BasicOpsKind::WriteOperands:
        // An exchanged list always starts with the rewriting step, which
        // explains the exchange; a list without it explains it here.
        if (step->subKind == BasicOpsSubKind::Exchanged &&
            steps.front().kind != BasicOpsKind::Reversal) {
            html = Centre(Identity(*step, kJoinedBracket));
            break;
        }
        // Reached with an exchanged step only when the rewriting step leads the list. The larger
        // number is then named as the minuend, which is right for the rewritten subtraction inside
        // the bracket.
        html = Centre(SetUpText(*step) + ProcessText());
        break;
    case BasicOpsKind::Reversal:
        html = Centre(Identity(*step, kSpacedBracket));
        break;
    case BasicOpsKind::SubtractDecimalColumn:
    case BasicOpsKind::SubtractIntegerColumn:
        html = ColumnText(steps, step);
        break;
    case BasicOpsKind::FirstBorrow:
        html = FirstBorrowText(steps, step);
        break;
    case BasicOpsKind::FurtherBorrow:
        html = FurtherBorrowText(steps, step);
        break;
    case BasicOpsKind::WriteResult:
        // The texts' own full stop follows the bracket.
        html = FinalText(*step, kJoinedBracket);
        break;
    default:
        break;
    }
}

// Chooses between three sentences: nothing below the top digit, top greater, or top equal. For 7
// over 4 it says that 7 is greater than 4, that we subtract 7 - 4 and that the result is 3.
QString
WizardBasicOpsSubtractNumbersExplanation::ColumnText(const BasicOpsSteps &steps,
                                                     BasicOpsSteps::const_iterator step) const
{
    const int top = SubtractStep::CurrentTop(*step);
    // A column step without a bottom cell counts as having a 0 there; reading front() of an empty
    // list would be undefined.
    const int bottom = step->second.empty() ? 0 : step->second.front().value;
    const QString result = DigitsText(step->result);
    // The flag is fixed at false, so this text names the column without the addition about the
    // decimal point even when the operands have decimals.
    const QString place = Column(WizardBasicOpsSolver::ClassifyColumn(steps, step), false);
    // This test has to come before the comparison. A filler carries the value 0, so in 45 - 3,
    // aligned as 45 over _3, the tens column would otherwise claim that we subtract 0 from 4. A
    // zero appended after the point is a real digit and does take the comparison text.
    if (IsFiller(step->second))
        return Centre(tr("<p>Since the second number does not have</p><p>any digit in %1,</p><p>"
                         "we simply move the %2 to the result.</p>",
                         "NOTE: %1 represents a column position ([ones, tenths...]) and %2 "
                         "represents a result digit.")
                          .arg(place, Red(result)));
    // A column that needs no borrow has a top digit greater than or equal to its bottom one.
    const QString text =
        top > bottom
            ? tr("<p>Since %1 is greater than %2,</p><p>we subtract %3</p><p>and place the "
                 "result, %4,</p><p>in %5.</p>",
                 "NOTE: %1 represents a minuend digit, %2 represents a subtrahend digit, %3 "
                 "represents the subtraction equation 'a-b' where 'a' and 'b' are %1 and %2 "
                 "values respectively,%4 represents a result digit and %5 represents the column "
                 "position of %4 in the diagram, like 'the tens column' translated in "
                 "'ExplanationGeneral'.")
            : tr("<p>Since %1 is equal to %2,</p><p>we subtract %3</p><p>and place the result, "
                 "%4,</p><p>in %5.</p>",
                 "NOTE: %1 represents a minuend digit, %2 represents a subtrahend digit, %3 "
                 "represents the subtraction equation 'a-b' where 'a' and 'b' are %1 and %2 "
                 "values respectively,%4 represents a result digit and %5 represents the column "
                 "position of %4 in the diagram, like 'the tens column' translated in "
                 "'ExplanationGeneral'.");
    // Both variants number their placeholders alike, so one argument list serves them; a changed
    // placeholder in one needs the same change in the other.
    return Centre(text.arg(Red(Number(top)), Red(Number(bottom)),
                           RedMinus(Number(top), Number(bottom)), Red(result), place));
}

// Explains the start of a borrow in up to four paragraphs: the digits that force it, what is
// borrowed from the left neighbour, the longer chain if that neighbour holds 0, and the digits the
// borrow leaves. In 503 - 7 the ones need a ten, the tens hold 0, and the hundreds lend: 1 hundred
// is borrowed, 4 hundreds stay and the tens get 10.
QString
WizardBasicOpsSubtractNumbersExplanation::FirstBorrowText(const BasicOpsSteps &steps,
                                                          BasicOpsSteps::const_iterator step) const
{
    // The at() calls below need two compared and two written digits. Without them the present html
    // is returned, so the assignment in SetStepText changes nothing.
    if (!step->borrow || step->borrow->compared.size() < 2 || step->borrow->written.size() < 2)
        return html;
    const BorrowMarks &marks = *step->borrow;
    const bool point = PointInPlay(steps);
    const int top = marks.compared.at(0).value;
    const int bottom = marks.compared.at(1).value;
    // The column that cannot be subtracted yet and the one on its left, found from the table
    // position of the compared top digit.
    const auto [borrowing, left] =
        WizardBasicOpsSolver::ColumnAndLeftNeighbour(steps, marks.compared.at(0).position);
    // The pair between which this step really moves a unit. It equals the pair above for a simple
    // borrow, but lies further left when zeros stand between: in 503 - 7 it is tens and hundreds,
    // not ones and tens.
    const auto [receiving, lending] = WizardBasicOpsSolver::LendingColumns(steps, step);

    QString text =
        tr("<p>We need to subtract %1</p><p>from %2.</p><p>Since %3 is smaller than %4,</p><p>we "
           "must begin a borrowing process.</p>",
           "NOTE: %1 represent a subtrahend digit and a column position in the diagram([ones, "
           "tens...]), %2 represents a minuend digit and a column position in the "
           "diagram([ones, tens...]), %3 represents a minuend digit and %4 represents a "
           "subtrahend digit.")
            .arg(Count(borrowing, bottom, point), Count(borrowing, top, point), Red(Number(top)),
                 Red(Number(bottom)));
    // The 10 and the 1 are fixed because one unit of a place is worth ten of the place on its
    // right, across the decimal point as well: 10 tenths are 1 one.
    text += tr("<p>In order to have %1,</p><p>we borrow %2.</p>",
               "NOTE: %1 and %2 represent a column position in the diagram, like '10 tenths'.  "
               "%2 is the column exactly before the %1 column.")
                .arg(Count(borrowing, 10, point), Count(left, 1, point));
    // The neighbour holds 0: the chain goes on to the lender.
    if (!(lending == left))
        text += tr("<p>In this case, we have %1.</p><p>Therefore, we must extend the borrowing "
                   "process</p><p>to %2.</p>",
                   "NOTE: %1 and %2 represent a column position in the diagram, like 'the tenths "
                   "column'.  %2 is the column exactly before the %1 column.")
                    .arg(Count(left, 0, point), Column(lending, false));
    // Uses the lending pair, not the borrowing one, since only those two columns change in this
    // step. The first written digit belongs to the lender and the second to the receiver; swapping
    // them would give each column the other's digit.
    text += tr("<p>In our example, we borrow %1,</p><p>which leaves us %2</p><p>and gives us "
               "%3.</p>",
               "NOTE: %1, %2 and %3 represent column positions in the diagram, like '5 tenths' or "
               "'8 hundreds'. ")
                .arg(Count(lending, 1, point), Count(lending, marks.written.at(0).value, point),
                     Count(receiving, marks.written.at(1).value, point));
    return Centre(text);
}

// Explains a later link of a borrow chain, where a column that has just received its ten lends one
// unit on to the right. In 503 - 7 the tens, now 10, are crossed out and left with 9, and the unit
// goes to the ones because 1 ten = 10 ones.
QString WizardBasicOpsSubtractNumbersExplanation::FurtherBorrowText(
    const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const
{
    // This text also quotes the crossed-out digit, so it needs one more entry than the first
    // borrow does; otherwise the present html is kept.
    if (!step->borrow || step->borrow->compared.size() < 2 || step->borrow->written.size() < 2 ||
        step->borrow->crossed.isEmpty())
        return html;
    const BorrowMarks &marks = *step->borrow;
    const bool point = PointInPlay(steps);
    const auto [receiving, lending] = WizardBasicOpsSolver::LendingColumns(steps, step);
    // The lending column is named twice in the sentence, for the digit crossed out and for the one
    // left there.
    const QString lendingColumn = Column(lending, point);
    // Two separately centred blocks: the subtraction that still has to wait, then what this step
    // changes.
    return Centre(tr("<p>We are not ready to subtract %1 minus %2, yet.</p><p>We need to go on "
                     "with the borrowing process.</p>",
                     "NOTE: %1 represents a minuend digit and %2 represents a subtrahend digit.")
                      .arg(Red(Number(marks.compared.at(0).value)),
                           Red(Number(marks.compared.at(1).value)))) +
           Centre(tr("<p>In our example,</p><p>we cross out the %1 in %2,</p><p>leave a %3 in %4 "
                     "and finally</p><p>place a %5 in %6</p><p>(this is because %7 = %8).</p>",
                     "NOTE: %1 represents a minuend digit,%2, %4, %6, %7 and %8 represent column "
                     "positions in the diagram, like 'the ones column' translated in "
                     "'ExplanationGeneral'. %3 and %5 represent digits.")
                      .arg(Red(Number(marks.crossed.at(0).value)), lendingColumn,
                           Red(Number(marks.written.at(0).value)), lendingColumn,
                           Red(Number(marks.written.at(1).value)), Column(receiving, point),
                           Count(lending, 1, point), Count(receiving, 10, point)));
}

// The closing paragraph; the note on the minus sign is added only for an exchanged subtraction.
QString WizardBasicOpsSubtractNumbersExplanation::FinalText(const BasicOpsStep &step,
                                                            const QString &closing) const
{
    QString text = tr("<p>We finally write the result</p><p>of the given subtraction.</p>");
    if (step.subKind == BasicOpsSubKind::Exchanged) {
        // The final step holds the operands as typed: a first.
        const QString a = DigitsText(step.first);
        // The order is the opposite of the one in Identity. For 5 - 8 the step holds 5, 8 and the
        // result 3 without a sign, so the minus is put in front here, and the note says that -3
        // appears because 5 - 8 was rewritten as -(8 - 5).
        const QString b = DigitsText(step.second);
        text += tr("<p>Note that the minus sign in the answer, %1,</p><p>appears because in the "
                   "first step</p><p>we rewrote %2 as %3.</p>",
                   "NOTE: %1 represents a digit, %2 represents the subtraction equation 'a-b' "
                   "with specific example values substituted in 'a' and 'b' and %3 represents "
                   "the equivalent equation -(b-a) with specific example values substituted in "
                   "'a' and 'b' too.")
                    .arg(Red(QStringLiteral("-")) + Red(DigitsText(step.result)), RedMinus(a, b),
                         MinusBracket(b, a, closing));
    }
    return Centre(text);
}

// Fills html with the opening paragraph for 1 or the final one for 2. Any other number, or an
// empty list, leaves html unchanged.
void WizardBasicOpsSubtractNumbersExplanation::SetPrintedText(const BasicOpsSteps &steps, int which)
{
    if (steps.empty() || (which != 1 && which != 2))
        return;
    // Takes the last step as the result step, so the list must be complete: FinalText reads its
    // operands in the typed order.
    if (which == 2) {
        html = FinalText(steps.back(), kJoinedBracket);
        return;
    }
    // The front step is the rewriting step or the set-up step. Both hold the larger number first
    // when the operands were exchanged, so the code below need not tell them apart.
    const BasicOpsStep &first = steps.front();
    QString opening;
    if (first.subKind == BasicOpsSubKind::Exchanged) {
        // Close to Identity but a text of its own, with "less than" for "smaller than" and the
        // first letter a in italics without red. The two have separate translations, so they
        // cannot simply be merged.
        opening =
            tr("<p>In order to subtract %1</p><p>when %2 is less than %3,</p><p>we need to apply "
               "the following identity:</p><p>%4.</p><p>In our example, we rewrite</p><p>%5</p>"
               "<p>as</p><p>%6.</p>",
               "NOTE: %1 represents the subtraction equation 'a-b',%2 represents the 'a' in the "
               "above equation,%3 represents the 'b' in the above equation,%4 represents the "
               "following identity 'a-b=-(b-a)' and %5 and %6 represent the substitution of 'a' "
               "and 'b' by the specific example values in the above equation.")
                .arg(Italic(QStringLiteral("a - b")), QStringLiteral("<i>a</i>"),
                     Italic(QStringLiteral("b")), Italic(QStringLiteral("a - b = -(b - a)")),
                     RedMinus(DigitsText(first.second), DigitsText(first.first)),
                     MinusBracket(DigitsText(first.first), DigitsText(first.second),
                                  kJoinedBracket));
    } else {
        opening = SetUpText(first);
    }
    // The description of the process follows the identity as well, unlike in the popup of the
    // rewriting step, because this one paragraph has to introduce the whole printed solution.
    html = Centre(opening + ProcessText());
}

// Names step.first as the minuend, which matches the typed subtraction only if nothing was
// exchanged; callers deal with the exchanged case before they come here.
QString WizardBasicOpsSubtractNumbersExplanation::SetUpText(const BasicOpsStep &step) const
{
    return tr("<p>In order to subtract the given numbers,</p><p>we write the minuend (%1)</p><p>"
              "and the subtrahend (%2)</p><p>in such a way that their respective digits</p><p>of "
              "equal weight are aligned</p><p>(ones under ones, tens under tens, etc.).</p>",
              "NOTE: %1 represents the minuend and %2 represents the subtrahend.")
        .arg(Red(DigitsText(step.first)), Red(DigitsText(step.second)));
}

// Shared by the set-up popup and the printed opening, so a change shows in both. It is two
// separately translated texts joined together, without placeholders.
QString WizardBasicOpsSubtractNumbersExplanation::ProcessText() const
{
    return tr("<p>The subtraction process proceeds from right to left,</p><p>subtracting the "
              "bottom digit from the top digit</p><p>in each respective column.</p><p>If the "
              "bottom digit is greater than the top digit,</p><p>we must begin a borrowing "
              "process</p><p>in order to be able to perform the subtraction.</p>") +
           tr("<p>The result of the subtraction</p><p>is displayed below the horizontal "
              "line.</p>");
}
