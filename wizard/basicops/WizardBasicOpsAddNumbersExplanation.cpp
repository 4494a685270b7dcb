// The explanation texts of the addition wizard: the popup text of each step and the printed
// opening and final paragraphs.
#include "wizard/basicops/WizardBasicOpsAddNumbersExplanation.h"

namespace {

// Tests only the front cell, since a column step holds one cell per operand. An empty list counts
// as no filler, so ColumnText would still show that operand.
bool IsFiller(const DigitList &cells)
{
    return !cells.empty() && cells.front().kind == DigitCell::Filler;
}

// Reads a column step's result, whose single cell can hold 0 to 19, because the leftmost column
// keeps its whole sum.
int FirstValue(const DigitList &cells)
{
    return cells.empty() ? 0 : cells.front().value;
}

// A zero that the alignment appended to an operand's fraction, where the
// operand as typed has no digit: its trailing zeros after the point were
// trimmed when it was read, so every such zero is the alignment's. Like a
// filler, it is no term of the column's sum.
bool IsAlignmentZero(const BasicOpsSteps &steps, const BasicOpsStep &step, bool first)
{
    // The column's own cell can only rule the case out. A 0 here may also be a typed digit, as in
    // 1.05, so the whole operand has to be looked at below.
    const DigitList &cell = first ? step.first : step.second;
    // The check for an empty list must come before steps.front() is read further down.
    if (steps.empty() || step.kind != BasicOpsKind::DecimalColumn || cell.empty() ||
        cell.front().kind != DigitCell::Digit || cell.front().value != 0)
        return false;
    // The list's first step holds the operands after alignment, so the appended zeros are still in
    // them.
    const DigitList &operand = first ? steps.front().first : steps.front().second;
    // Counts the zeros at the right end and stops at the point or at the first other digit. For
    // 1.5 + 2.25 the first operand is aligned to 1.50, which gives 1, so column 1 is an alignment
    // zero and column 2, the typed 5, is not.
    int trailingZeros = 0;
    for (auto it = operand.crbegin();
         it != operand.crend() && it->kind == DigitCell::Digit && it->value == 0; ++it)
        ++trailingZeros;
    // Columns are numbered from 1 at the right, and no point has been passed inside the fraction,
    // so the column number compares directly with the count of zeros.
    return HasDecimalPoint(operand) && step.column <= trailingZeros;
}

} // namespace

WizardBasicOpsAddNumbersExplanation::WizardBasicOpsAddNumbersExplanation() = default;

WizardBasicOpsAddNumbersExplanation::~WizardBasicOpsAddNumbersExplanation() = default;

QString WizardBasicOpsAddNumbersExplanation::Opening(const BasicOpsSteps &steps) const
{
    // Stands in for the first step when the list is empty. It must be a named local, because the
    // reference below is used until the return.
    const BasicOpsStep empty;
    const BasicOpsStep &first = steps.empty() ? empty : steps.front();
    return tr("<p>In order to add the given numbers,</p><p>we write the augend (%1)</p><p>and the "
              "addend (%2)</p><p>such that their respective digits</p><p>of equal weight are "
              "aligned</p><p>(ones under ones, tens under tens, etc.).</p>",
              "NOTE: %1 represents the augend and %2 represents the addend.")
        .arg(Red(DigitsText(first.first)), Red(DigitsText(first.second)));
}

void WizardBasicOpsAddNumbersExplanation::SetStepText(const BasicOpsSteps &steps,
                                                      BasicOpsSteps::const_iterator step)
{
    // An end iterator leaves the previous text in place and must not be dereferenced.
    if (step == steps.end())
        return;
    switch (step->kind) {
    case BasicOpsKind::WriteOperands:
        html = Centre(Opening(steps) +
                      tr("<p>The addition process proceeds from right to left,</p><p>adding the "
                         "digits which appear</p><p>in each respective column.</p><p>If the sum "
                         "of the added digits is greater than 9,</p><p>we carry the excess "
                         "value</p><p>into the next column to the left.</p><p>The result of the "
                         "addition is displayed</p><p>below the horizontal line.</p>"));
        break;
    case BasicOpsKind::WriteResult:
        html = Centre(tr("<p>We finally write the result</p><p>of the given sum.</p>"));
        break;
    case BasicOpsKind::DecimalColumn:
    case BasicOpsKind::IntegerColumn:
        // ColumnText centres its own paragraphs, so the result isn't wrapped in Centre again. The
        // repeat step of a carrying column has the same kind and also comes here.
        html = ColumnText(steps, step);
        break;
    default:
        break;
    }
}

QString WizardBasicOpsAddNumbersExplanation::ColumnText(const BasicOpsSteps &steps,
                                                        BasicOpsSteps::const_iterator step) const
{
    int n = 0;
    bool pointFlag = false;
    // Besides the phrase, this call fills n and pointFlag. Placing needs both to name this column
    // and its left neighbour in the same way.
    const QString phrase = StepColumnPhrase(steps, step, &n, &pointFlag);
    // Rebuilds the full sum from the stored digit. For 8 + 7 the step holds 5 with a carry, giving
    // 5 + 10 = 15. In the leftmost column the result is already 15 and carryOut is 0, so nothing
    // is added. Ten is enough because 9 + 9 + 1 = 19 can't carry more than 1.
    const int sum = FirstValue(step->result) + (step->carryOut > 0 ? 10 : 0);
    QString text;
    // Column 1 is the rightmost digit column, where the addition begins.
    if (step->column == 1)
        text = Centre(tr("<p>We start by adding %1.</p>",
                         "NOTE: %1 is a phrase like 'the ones column', translated in context "
                         "'ExplanationGeneral'.")
                          .arg(phrase));
    else
        text = Centre(tr("<p>Now we add %1.</p>",
                         "NOTE: %1 is a phrase like 'the tenths column', translated in context "
                         "'ExplanationGeneral'.")
                          .arg(phrase));
    // The carry rule appears only where a carry happens. A leftmost sum of 10 to 19 has carryOut 0
    // and gets no such paragraph.
    if (step->carryOut > 0)
        text += Centre(tr("<p>If the sum of the digits is larger than 9,</p><p>we only place the "
                          "ones digit of the sum under the line</p><p>and carry 1 to the next "
                          "column on the left.</p>"));
    text += Terms(*step, sum, !IsFiller(step->first) && !IsAlignmentZero(steps, *step, true),
                  !IsFiller(step->second) && !IsAlignmentZero(steps, *step, false));
    text += Placing(*step, step->kind, n, pointFlag);
    return text;
}

QString WizardBasicOpsAddNumbersExplanation::Terms(const BasicOpsStep &step, int sum,
                                                   bool firstShown, bool secondShown) const
{
    // The carry from the right counts as a term of its own, so a carry next to a single operand
    // digit still makes an equation.
    const int terms = (step.carryIn > 0 ? 1 : 0) + (firstShown ? 1 : 0) + (secondShown ? 1 : 0);
    // With one term there is nothing to add, so the digit itself is shown. The tests below pick
    // the carry first, then the second operand if the first isn't shown, else the first. With no
    // term at all the second operand's cell is printed.
    if (terms < 2) {
        QString digit;
        if (step.carryIn != 0)
            digit = QString::number(step.carryIn);
        else if (!firstShown)
            digit = DigitsText(step.second);
        else
            digit = DigitsText(step.first);
        return tr("<p>In our example, we have only one digit: %1</p>",
                  "NOTE: %1 represents a digit to add.")
            .arg(Red(digit));
    }
    const QString plus = Red(QStringLiteral("+"));
    // The terms are joined in the order carry, first operand, second operand. A carry of 1 with 5
    // and 7 gives "1 + 5 + 7 = 13".
    QString equation;
    // The plus sign can be added at once, because at least two terms are known here and so an
    // operand must follow the carry.
    if (step.carryIn != 0)
        equation += Red(QString::number(step.carryIn)) + QLatin1Char(' ') + plus + QLatin1Char(' ');
    if (firstShown) {
        equation += Red(DigitsText(step.first));
        // Without a second operand only a space is needed before the equals sign, as in "1 + 9 =
        // 10".
        equation += secondShown ? QLatin1Char(' ') + plus + QLatin1Char(' ') : QStringLiteral(" ");
    }
    if (secondShown)
        equation += Red(DigitsText(step.second)) + QLatin1Char(' ');
    equation += Red(QStringLiteral("=")) + QLatin1Char(' ') + Red(QString::number(sum));
    return tr("<p>In our example, we have:</p>") + QStringLiteral("<p><center>") + equation +
           QStringLiteral("</p></center>");
}

QString WizardBasicOpsAddNumbersExplanation::Placing(const BasicOpsStep &step, int kind, int n,
                                                     bool pointFlag) const
{
    // The kind comes as a separate argument because ColumnLeftOf may have to change it: the column
    // left of the tenths is an integer column.
    const QString phrase = ColumnPhraseByKind(kind, n, pointFlag);
    int leftKind = 0;
    int leftN = 0;
    ColumnLeftOf(kind, n, leftKind, leftN);
    // Worked out for all three wordings, although the last one has no use for it.
    const QString leftPhrase = ColumnPhraseByKind(leftKind, leftN, pointFlag);
    const QString result = DigitsText(step.result);
    // A carrying column has a one-digit result, so this case and the two-digit case below can't
    // both apply.
    if (step.carryOut > 0)
        return Centre(
            tr("<p>Therefore, we place the %1 in %2</p><p>and carry the %3 by placing it</p><p>on "
               "top of %4.</p>",
               "NOTE: %1 represents a result digit of the sum, %2 is a phrase like 'the tenths "
               "column', translated in context 'ExplanationGeneral'. %3 represents the carry "
               "digit of the sum and %4 is a phrase like 'the tenths column', translated in "
               "context 'ExplanationGeneral'. ")
                .arg(Red(result), phrase, Red(QString::number(step.carryOut)), leftPhrase));
    // Two characters mean the leftmost column with a sum of 10 to 19. For 12 the character at
    // index 1, the 2, goes into this column and the leading 1 into the column to its left, with no
    // talk of a carry.
    if (result.size() == 2)
        return Centre(
            tr("<p>Therefore, we place the %1 in %2</p><p>and the %3 in %4.</p>",
               "NOTE: %1 represents a result digit of the sum, %2 is a phrase like 'the tenths "
               "column', translated in context 'ExplanationGeneral'. %3 represents a result digit "
               "of the sum and %4 is a phrase like 'the tenths column', translated in context "
               "'ExplanationGeneral'.")
                .arg(Red(result.mid(1, 1)), phrase, Red(result.left(1)), leftPhrase));
    return Centre(tr("<p>Therefore, we place the %1 in %2.</p>",
                     "NOTE: %1 represents a result digit of the sum and %2 is a phrase like 'the "
                     "tenths column', translated in context 'ExplanationGeneral'.")
                      .arg(Red(result), phrase));
}

void WizardBasicOpsAddNumbersExplanation::SetPrintedText(const BasicOpsSteps &steps, int which)
{
    // The steps are needed only for the opening, which quotes the operands. The final paragraph is
    // the same for every sum.
    if (which == 1)
        html = Centre(Opening(steps) +
                      tr("<p>Then, we add digits that appear</p><p>in the same column, from right "
                         "to left.</p><p>If the sum of the column digits is larger than 9,</p><p>"
                         "we place the ones digit of the sum under the line</p><p>and carry 1 to "
                         "the next column on the left.</p><p>The sum of the given numbers is "
                         "displayed</p><p>below the horizontal line.</p>"));
    else if (which == 2)
        html = Centre(tr("<p>We finally write the result</p><p>of the given sum.</p>"));
}
