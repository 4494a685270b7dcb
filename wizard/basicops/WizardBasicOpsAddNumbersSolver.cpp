// The steps of a written column addition.
#include "wizard/basicops/WizardBasicOpsAddNumbersSolver.h"

#include <iterator>

WizardBasicOpsAddNumbersSolver::WizardBasicOpsAddNumbersSolver() = default;

WizardBasicOpsAddNumbersSolver::~WizardBasicOpsAddNumbersSolver() = default;

int WizardBasicOpsAddNumbersSolver::Solve(const QString &first, const QString &second,
                                          BasicOpsSteps &steps)
{
    // Steps are appended without clearing the list, so it must come in empty for the opening to be
    // its first entry, as the wizard's code expects.
    DigitList a;
    DigitList b;
    TextToDigits(first, a);
    TextToDigits(second, b);
    // Both operands must be read before alignment, which fits them to each other. The steps below
    // store the aligned forms.
    const bool hasFraction = AlignOperands(a, b);

    BasicOpsStep opening;
    opening.kind = BasicOpsKind::WriteOperands;
    opening.first = a;
    opening.second = b;
    steps.push_back(opening);

    int carry = 0;
    int column = 0;
    int kind = hasFraction ? BasicOpsKind::DecimalColumn : BasicOpsKind::IntegerColumn;
    DigitList result;
    // Aligned operands have the same cells, so the two walks end together.
    auto cellA = a.crbegin();
    auto cellB = b.crbegin();
    for (; cellA != a.crend() && cellB != b.crend(); ++cellA, ++cellB) {
        // The point is copied to the result without a step or a column number. Looking at one
        // operand is enough, as both have it in the same place.
        if (cellA->kind == DigitCell::Point) {
            result.push_front(DigitCell{DigitCell::Point, 0});
            kind = BasicOpsKind::IntegerColumn;
            continue;
        }
        ++column;
        // Filler cells are added like digits, so their value has to be 0.
        const int sum = cellA->value + cellB->value + carry;
        // The leftmost column writes its whole sum and carries nothing.
        const bool leftmost = std::next(cellA) == a.crend();
        // For 58 + 67 the first column gives 15, so digit 5 and carry 1. The leftmost gives 5 + 6
        // + 1 = 12 and keeps 12 in a single cell.
        const int digit = leftmost ? sum : sum % 10;
        const int carryOut = leftmost ? 0 : sum / 10;

        BasicOpsStep step;
        step.kind = kind;
        step.column = column;
        step.carryIn = carry;
        step.carryOut = carryOut;
        step.first = DigitList{*cellA};
        step.second = DigitList{*cellB};
        step.result = DigitList{DigitCell{DigitCell::Digit, digit}};
        step.subKind =
            carryOut != 0 ? BasicOpsSubKind::ColumnWithCarry : BasicOpsSubKind::ColumnWithoutCarry;
        steps.push_back(step);
        result.push_front(DigitCell{DigitCell::Digit, digit});
        if (carryOut != 0) {
            // The repeat is a copy that differs only in its sub-kind, so it keeps the column
            // number.
            step.subKind = BasicOpsSubKind::CarryRepeat;
            steps.push_back(step);
        }
        carry = carryOut;
    }

    BasicOpsStep last;
    last.kind = BasicOpsKind::WriteResult;
    last.first = a;
    last.second = b;
    last.result = result;
    // One past the last digit column, so a comparison by column tells the final step from the
    // leftmost one.
    last.column = column + 1;
    steps.push_back(last);
    return 0;
}
