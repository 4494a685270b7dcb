// The steps of a written long multiplication, and where its columns stand.
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersSolver.h"

#include <iterator>
#include <vector>

namespace {

enum Row : int { OperandsRow = 1, FirstPartialRow = 3 };

// The digit values of a number from its last digit to its first, the point
// left out.
std::vector<int> DigitsFromRight(const DigitList &cells)
{
    std::vector<int> digits;
    for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell)
        if (cell->kind == DigitCell::Digit)
            digits.push_back(cell->value);
    return digits;
}

// Where a digit's carry is written: above the multiplicand digit that the
// row multiplies next, in the carry row shared by all rows. Row j stands j
// columns left of the multiplicand, so that digit is j columns right of
// the written one, less one.
int CarryColumn(const MultiplyColumns &columns, int column, int j)
{
    for (int step = 0; step < j; ++step)
        column = columns.StepRight(column);
    return columns.StepLeft(column);
}

// A product's cells without the zeros in front of its first digit; a 0
// stays before the point and a product of zeros keeps one 0.
void TrimProduct(DigitList &product)
{
    while (product.size() > 1 && product.front().kind == DigitCell::Digit &&
           product.front().value == 0 && std::next(product.begin())->kind != DigitCell::Point)
        product.pop_front();
}

} // namespace

int DecimalPlaces(const DigitList &cells)
{
    int before = 0;
    int after = 0;
    CountParts(cells, before, after);
    return after;
}

int MultiplyColumns::StepLeft(int column) const
{
    --column;
    while (column > 0 && IsPointColumn(column))
        --column;
    return column;
}

int MultiplyColumns::StepRight(int column) const
{
    ++column;
    while (IsPointColumn(column))
        ++column;
    return column;
}

bool MultiplyColumns::IsPointColumn(int column) const
{
    return column > 0 && (column == pointA || column == pointB || column == pointR);
}

MultiplyColumns MultiplyPointColumns(const DigitList &multiplicand, const DigitList &multiplier)
{
    MultiplyColumns columns;
    columns.total = static_cast<int>(multiplicand.size() + multiplier.size()) + 1;
    const bool hasA = HasDecimalPoint(multiplicand);
    const bool hasB = HasDecimalPoint(multiplier);
    const int dA = DecimalPlaces(multiplicand);
    const int dB = DecimalPlaces(multiplier);
    if (hasA)
        columns.pointA = columns.total - dA;
    if (hasB)
        columns.pointB = columns.total - dB;
    if (dA + dB != 0)
        columns.pointR = columns.total - (dA + dB);
    // Each row passes over the other numbers' points: two points in
    // different columns push the left one and the product's further left.
    if (hasA && hasB) {
        if (columns.pointA != columns.pointB) {
            if (columns.pointA < columns.pointB)
                --columns.pointA;
            else
                --columns.pointB;
            columns.pointR -= 2;
        } else {
            --columns.pointR;
        }
    }
    return columns;
}

WizardBasicOpsMultiplyNumbersSolver::WizardBasicOpsMultiplyNumbersSolver() = default;

WizardBasicOpsMultiplyNumbersSolver::~WizardBasicOpsMultiplyNumbersSolver() = default;

int WizardBasicOpsMultiplyNumbersSolver::Solve(const QString &multiplicand,
                                               const QString &multiplier, BasicOpsSteps &steps)
{
    DigitList a;
    DigitList b;
    TextToDigits(multiplicand, a);
    TextToDigits(multiplier, b);
    const MultiplyColumns columns = MultiplyPointColumns(a, b);
    const std::vector<int> digitsA = DigitsFromRight(a);
    const std::vector<int> digitsB = DigitsFromRight(b);
    const int n = static_cast<int>(digitsA.size());
    const int m = static_cast<int>(digitsB.size());
    // The partial products by place, from the right; −1 where a row has no
    // digit. A product of n and m digits has at most n + m places.
    const int places = n + m + 1;
    std::vector<std::vector<int>> grid(static_cast<size_t>(m),
                                       std::vector<int>(static_cast<size_t>(places), -1));
    DigitList product;

    // One record filled in place and appended again and again: a field
    // keeps what an earlier step wrote unless the step sets it.
    BasicOpsStep step;
    step.first = a;
    step.second = b;

    step.kind = BasicOpsKind::WriteOperands;
    step.cellRow = OperandsRow;
    step.cellColumn = columns.total;
    step.extra3 = DigitCell::Digit;
    step.extra4 = columns.pointR;
    step.moreCells = a;
    steps.push_back(step);

    for (int j = 0; j < m; ++j) {
        const int row = FirstPartialRow + j;
        int column = columns.total;
        for (int shift = 0; shift < j; ++shift)
            column = columns.StepLeft(column);
        int carry = 0;
        bool innerCarry = false;
        for (int i = 0; i < n; ++i) {
            // a(i) × b(j) + carry ≤ 9 × 9 + 8.
            const int x = digitsA[static_cast<size_t>(i)] * digitsB[static_cast<size_t>(j)] + carry;
            const bool last = i == n - 1;
            step.kind = BasicOpsKind::PartialProductDigit;
            step.cellRow = row;
            step.cellColumn = column;
            step.lastCells =
                DigitList{DigitCell{DigitCell::Digit, digitsB[static_cast<size_t>(j)]},
                          DigitCell{DigitCell::Digit, digitsA[static_cast<size_t>(i)]}};
            step.extra1 = 0;
            step.extra3 = DigitCell::Digit;
            step.extra4 = x % 10;
            step.carryIn = carry;
            step.carryOut = x / 10;
            step.extra2 = step.carryOut > 0 ? CarryColumn(columns, column, j) : 0;
            grid[static_cast<size_t>(j)][static_cast<size_t>(j + i)] = x % 10;
            if (m == 1)
                product.push_front(DigitCell{DigitCell::Digit, x % 10});
            if (!last) {
                innerCarry = innerCarry || step.carryOut > 0;
                step.result = product;
                steps.push_back(step);
                column = columns.StepLeft(column);
            } else if (step.carryOut > 0) {
                // The row's last carry is its leading digit, in the row
                // itself; a hidden step of its own writes it.
                const int leading = step.carryOut;
                step.extra1 = 2;
                step.extra2 = columns.StepLeft(column);
                step.result = product;
                steps.push_back(step);
                step.extra1 = 1;
                step.cellColumn = columns.StepLeft(column);
                step.lastCells.clear();
                step.carryIn = 0;
                step.carryOut = 0;
                step.extra2 = 0;
                step.extra4 = leading;
                grid[static_cast<size_t>(j)][static_cast<size_t>(n + j)] = leading;
                if (m == 1)
                    product.push_front(DigitCell{DigitCell::Digit, leading});
                step.result = product;
                steps.push_back(step);
            } else {
                step.result = product;
                steps.push_back(step);
            }
            carry = x / 10;
        }
        if (innerCarry) {
            step.kind = BasicOpsKind::ClearCarries;
            step.cellRow = row;
            step.extra1 = 0;
            steps.push_back(step);
        }
    }

    int sumRow = FirstPartialRow;
    if (m > 1) {
        step.kind = BasicOpsKind::StartSum;
        step.cellRow = FirstPartialRow + m - 1;
        step.extra1 = 0;
        steps.push_back(step);

        sumRow = FirstPartialRow + m;
        int leftmost = -1;
        for (int k = 0; k < places; ++k)
            for (int j = 0; j < m; ++j)
                if (grid[static_cast<size_t>(j)][static_cast<size_t>(k)] >= 0)
                    leftmost = k;
        int column = columns.total;
        int carry = 0;
        bool sumCarried = false;
        for (int k = 0; k < places; ++k) {
            DigitList digits;
            int count = 0;
            int s = -1;
            for (int j = 0; j < m; ++j) {
                const int value = grid[static_cast<size_t>(j)][static_cast<size_t>(k)];
                if (value >= 0) {
                    digits.push_back(DigitCell{DigitCell::Digit, value});
                    s = (s < 0 ? 0 : s) + value;
                    ++count;
                } else if (count > 0) {
                    // The place the rows below leave empty counts as 0.
                    digits.push_back(DigitCell{DigitCell::Digit, 0});
                }
            }
            if (s >= 0)
                s += carry;
            else if (carry > 0)
                s = carry;
            if (s < 0)
                continue;
            step.kind = BasicOpsKind::SumDigit;
            step.column = k + 1;
            step.cellRow = sumRow;
            step.cellColumn = column;
            step.lastCells = digits;
            step.extra3 = DigitCell::Digit;
            step.carryIn = carry;
            step.extra2 = columns.StepLeft(column);
            if (k == leftmost && s > 9 && (count == 1 || (count == 2 && k > 2))) {
                // The leftmost column writes its whole sum.
                step.extra1 = 2;
                step.extra4 = s % 10;
                step.carryOut = s / 10;
                product.push_front(DigitCell{DigitCell::Digit, s % 10});
                product.push_front(DigitCell{DigitCell::Digit, s / 10});
                carry = 0;
            } else {
                step.extra1 = 0;
                step.extra4 = s % 10;
                step.carryOut = s / 10;
                sumCarried = sumCarried || s > 9;
                product.push_front(DigitCell{DigitCell::Digit, s % 10});
                carry = s / 10;
            }
            step.result = product;
            steps.push_back(step);
            column = columns.StepLeft(column);
        }
        step.extra1 = 0;
        if (sumCarried) {
            step.kind = BasicOpsKind::ClearCarries;
            step.cellRow = sumRow;
            steps.push_back(step);
        }
    }

    step.extra1 = 0;
    if (columns.pointR != 0) {
        step.kind = BasicOpsKind::SumDigit;
        step.cellRow = sumRow;
        step.cellColumn = columns.pointR;
        step.extra3 = DigitCell::Point;
        step.extra4 = 0;
        // The point carries nothing and adds no digits.
        step.carryIn = 0;
        step.carryOut = 0;
        step.extra2 = 0;
        step.lastCells.clear();
        steps.push_back(step);
        const int decimals = DecimalPlaces(a) + DecimalPlaces(b);
        while (static_cast<int>(product.size()) <= decimals)
            product.push_front(DigitCell{DigitCell::Digit, 0});
        auto at = product.end();
        for (int back = 0; back < decimals; ++back)
            --at;
        product.insert(at, DigitCell{DigitCell::Point, 0});
    }
    // Zeros at the end of the decimal part stay: 12.5 × 0.4 = 5.00.
    TrimProduct(product);

    step.kind = BasicOpsKind::WriteResult;
    step.extra3 = DigitCell::Digit;
    step.result = product;
    steps.push_back(step);
    return 0;
}
