// The steps of a written long division: the divisor made a whole number, then one quotient digit
// at a time with its product, its difference and the next digit brought down or a zero appended.
#pragma once

#include "wizard/basicops/WizardBasicOpsSolver.h"

// How the divisor was made a whole number: code 1 it was one; 2 the
// dividend had no point and b zeros were appended; 3 the dividend's point
// went and b zeros were appended after its a decimals; 4 the dividend's
// point moved a places right. a + b is the divisor's number of decimals.
struct DivisorShift
{
    int code = 1;
    int a = 0;
    int b = 0;
};

// The records it makes, in the fields of the shared step record:
//
//   kind        1 WriteOperands, 25 QuotientDigit (also the quotient's
//               point), 22 PartialProductDigit, 17 StartSubtraction, 18
//               DifferenceDigit, 19 BringDownDigit, 20 AppendZero, 2
//               WriteResult.
//   first       1: the shifted dividend; 2: the dividend as read; the
//               others: the working dividend (the shifted dividend with
//               the digits divided so far replaced by the last difference,
//               and the zeros appended so far).
//   second      the whole-number divisor, in every record.
//   result      1: the dividend as read; 2: the quotient; the others: the
//               quotient's elements written so far.
//   column      k, the number of the quotient digit worked on (from 1; the
//               point's record has the k of the digit before it).
//   extra3/4    the cell a record writes, as a digit cell's kind and value:
//               a digit (0, d), or the quotient's point (2, precision). The
//               opening holds the quotient point's column in extra4.
//   moreCells   1: the divisor as read; 2: the remainder, in the dividend's
//               own scale (dividend = divisor × quotient + remainder).
//   cellRow     the table row the record writes: 0 the quotient, 1 the
//   cellColumn  operands, 2k the k-th product, 2k + 1 its difference and
//               the digit brought down; and the column. The opening's place
//               is the divisor's last digit; the others without a cell
//               stand at (−1, −1).
//   carryOut    on QuotientDigit records: the column of the first partial
//               dividend's last digit.
//   lastCells   1: three digit cells whose values are the shift's code, a
//               and b; 25, 22 and 18: the digits the step works with, put
//               there from the table when the step is selected.
//
// The table's layout (divisor, bracket column, dividend from the column
// after it, one column for each point, the quotient above the dividend)
// is decided here, because the records carry their cells' places.
class WizardBasicOpsDivideNumbersSolver : public WizardBasicOpsSolver
{
public:
    WizardBasicOpsDivideNumbersSolver();
    ~WizardBasicOpsDivideNumbersSolver() override;

    // Appends the steps of dividend ÷ divisor, the quotient truncated (not
    // rounded) to precision places; answers 1 with no steps when the
    // divisor's value is zero, else 0.
    int Solve(const QString &dividendText, const QString &divisorText,
              BasicOpsSteps &steps) override;

    // Drops the divisor's point and leading zeros and moves the dividend's
    // point as many places (appending zeros where it has too few
    // decimals); the dividend then has no leading zeros but one before a
    // leading point.
    static DivisorShift MakeDivisorIntegral(DigitList &divisor, DigitList &dividend);
    // The whole part of dividendDigits ÷ divisorDigits digit by digit, as
    // on paper, leading zeros included. wholeDividend and wholeDivisor (the
    // operands' digits before their points) decide whether the first
    // number taken holds as many digits as the divisor (or one more) or a
    // single digit.
    static QString LongDivideDigits(const QString &dividendDigits, const QString &divisorDigits,
                                    const QString &wholeDividend, const QString &wholeDivisor);

    // Decimal places of the quotient, 0 to 10; the wizard sets it before
    // each Solve.
    int precision = 2;
};
