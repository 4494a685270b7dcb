// The steps of a written long division: the divisor made a whole number, then one quotient digit
// at a time with its product, its difference and the next digit brought down or a zero appended.
#include "wizard/basicops/WizardBasicOpsDivideNumbersSolver.h"

#include "wizard/basicops/DigitStrings.h"

#include <vector>

namespace {

using Kind = int;

DigitCell Digit(int value)
{
    return DigitCell{DigitCell::Digit, value};
}

bool IsAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// A number's text cut at its point (any other character than a digit
// stands for it): the digits before and after.
struct SplitText
{
    QString whole;
    QString fraction;
};

SplitText Split(const QString &text)
{
    SplitText split;
    bool afterPoint = false;
    for (const QChar character : text) {
        if (!IsAsciiDigit(character))
            afterPoint = true;
        else if (afterPoint)
            split.fraction += character;
        else
            split.whole += character;
    }
    return split;
}

bool HasNonZeroDigit(const QString &text)
{
    for (const QChar character : text)
        if (IsAsciiDigit(character) && character != QLatin1Char('0'))
            return true;
    return false;
}

// The position of the list's point, −1 without one.
int PointIndex(const DigitList &list)
{
    int index = 0;
    for (const DigitCell &cell : list) {
        if (cell.kind == DigitCell::Point)
            return index;
        ++index;
    }
    return -1;
}

void RemovePoint(DigitList &list)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->kind == DigitCell::Point) {
            list.erase(it);
            return;
        }
    }
}

int CellsAfterPoint(const DigitList &list)
{
    const int index = PointIndex(list);
    return index < 0 ? 0 : static_cast<int>(list.size()) - index - 1;
}

// Writes the records of one division. The grid: row 0 the quotient, row 1
// the divisor in columns 0 to m − 1, an empty bracket column m, the
// shifted dividend from m + 1; the k-th product in row 2k, its difference
// and the next digit in row 2k + 1. Each point has a column of its own
// (the dividend's and the quotient's share one when they stand at the
// same place); digits of the work rows never stand in a point's column.
class StepWriter
{
public:
    StepWriter(BasicOpsSteps &steps, const DigitList &dividend, const DigitList &divisor,
               const DigitList &quotient, int precision)
        : steps(steps), divisor(divisor), quotient(quotient), precision(precision)
    {
        m = static_cast<int>(divisor.size());
        for (const DigitCell &cell : dividend)
            if (cell.kind == DigitCell::Digit)
                work.push_back(cell.value);
        dividendPoint = PointIndex(dividend);
        wholeDigits = dividendPoint < 0 ? static_cast<int>(work.size()) : dividendPoint;
        const int iD = dividendPoint;
        const int iQ = PointIndex(quotient);
        pointD = iD < 0 ? 0 : m + 1 + iD + (iQ >= 0 && iQ < iD ? 1 : 0);
        pointQ = iQ < 0 ? 0 : m + 1 + iQ + (iD >= 0 && iD < iQ ? 1 : 0);
    }

    int QuotientPointColumn() const { return pointQ; }

    // Every record after the opening, up to the result.
    void WriteDivision(const DigitList &dividendAsRead, int decimalShift)
    {
        int index = FirstPartialLength() - 1;
        int k = 0;
        int n = 0;
        DigitList written;
        const int firstColumn = WorkColumn(index);
        for (auto element = quotient.cbegin(); element != quotient.cend(); ++element) {
            ++n;
            if (element->kind == DigitCell::Point)
                continue;
            ++k;
            written.push_back(*element);
            BasicOpsStep digit = Record(BasicOpsKind::QuotientDigit, k, written);
            SetCell(digit, 0, QuotientColumn(n), DigitCell::Digit, element->value);
            digit.carryOut = firstColumn;
            steps.push_back(digit);
            Subtract(k, index, element->value, written);
            auto next = std::next(element);
            if (next == quotient.cend())
                break;
            if (next->kind == DigitCell::Point) {
                written.push_back(*next);
                BasicOpsStep point = Record(BasicOpsKind::QuotientDigit, k, written);
                SetCell(point, 0, pointQ, DigitCell::Point, precision);
                point.carryOut = firstColumn;
                steps.push_back(point);
            }
            ++index;
            BringDownOrAppend(k, index, written);
        }
        BasicOpsStep last = Record(BasicOpsKind::WriteResult, k, quotient);
        last.first = dividendAsRead;
        last.moreCells = Remainder(decimalShift);
        last.cellRow = -1;
        last.cellColumn = -1;
        steps.push_back(last);
    }

private:
    BasicOpsStep Record(Kind kind, int k, const DigitList &written) const
    {
        BasicOpsStep step;
        step.kind = kind;
        step.first = WorkingDividend();
        step.second = divisor;
        step.result = written;
        step.column = k;
        return step;
    }

    static void SetCell(BasicOpsStep &step, int row, int column, int cellKind, int value)
    {
        step.cellRow = row;
        step.cellColumn = column;
        step.extra3 = cellKind;
        step.extra4 = value;
    }

    bool IsPointColumn(int column) const
    {
        return column != 0 && (column == pointD || column == pointQ);
    }

    // The column of the index-th digit of the work rows: the columns from
    // m + 1 on, the points' columns passed over.
    int WorkColumn(int index) const
    {
        int column = m + 1;
        for (int counted = -1;; ++column) {
            if (IsPointColumn(column))
                continue;
            if (++counted == index)
                return column;
        }
    }

    int LeftOf(int column) const
    {
        do
            --column;
        while (IsPointColumn(column));
        return column;
    }

    // The n-th element of the quotient (from 1) stands in column m + n, one
    // further right from the dividend's point on; the point in its own.
    int QuotientColumn(int n) const
    {
        const int column = m + n;
        return pointD != 0 && pointD != pointQ && column >= pointD ? column + 1 : column;
    }

    // The digits of the first number divided: the whole part when the
    // quotient begins with 0, else as many digits as the divisor has, one
    // more when those make a smaller number.
    int FirstPartialLength() const
    {
        if (!quotient.empty() && quotient.front().kind == DigitCell::Digit &&
            quotient.front().value == 0)
            return wholeDigits;
        const int size = static_cast<int>(divisor.size());
        const QString first = WorkString(0, size - 1);
        return CompareDigitStrings(first, DigitListString(divisor)) < 0 ? size + 1 : size;
    }

    QString WorkString(int from, int to) const
    {
        QString digits;
        for (int i = from; i <= to && i < static_cast<int>(work.size()); ++i)
            digits += QLatin1Char(static_cast<char>('0' + work[static_cast<size_t>(i)]));
        return digits;
    }

    DigitList WorkingDividend() const
    {
        DigitList list;
        for (const int digit : work)
            list.push_back(Digit(digit));
        if (dividendPoint >= 0)
            InsertPointFromRight(list, static_cast<int>(work.size()) - dividendPoint);
        return list;
    }

    // The product of the divisor and the quotient digit under the partial
    // dividend (its digits up to index), the rule, and the difference in
    // its place.
    void Subtract(int k, int index, int digit, const DigitList &written)
    {
        const int last = WorkColumn(index);
        const DigitList product = MultiplyDigitsByDigit(divisor, digit);
        int column = last;
        for (auto cell = product.crbegin(); cell != product.crend(); ++cell) {
            BasicOpsStep step = Record(BasicOpsKind::PartialProductDigit, k, written);
            SetCell(step, 2 * k, column, DigitCell::Digit, cell->value);
            steps.push_back(step);
            column = LeftOf(column);
        }
        BasicOpsStep rule = Record(BasicOpsKind::StartSubtraction, k, written);
        rule.cellRow = 2 * k;
        rule.cellColumn = -1;
        steps.push_back(rule);

        QString difference = SubtractDigitStrings(WorkString(0, index), DigitListString(product));
        if (difference.isEmpty())
            difference = QStringLiteral("0");
        // The difference takes the partial dividend's place, right-aligned.
        for (int i = index, j = difference.size() - 1; i >= 0; --i, --j)
            work[static_cast<size_t>(i)] = j >= 0 ? difference.at(j).unicode() - '0' : 0;
        column = last;
        for (int j = difference.size() - 1; j >= 0; --j) {
            BasicOpsStep step = Record(BasicOpsKind::DifferenceDigit, k, written);
            SetCell(step, 2 * k + 1, column, DigitCell::Digit, difference.at(j).unicode() - '0');
            steps.push_back(step);
            column = LeftOf(column);
        }
    }

    void BringDownOrAppend(int k, int index, const DigitList &written)
    {
        Kind kind = BasicOpsKind::BringDownDigit;
        if (index >= static_cast<int>(work.size())) {
            work.push_back(0);
            kind = BasicOpsKind::AppendZero;
        }
        BasicOpsStep step = Record(kind, k, written);
        SetCell(step, 2 * k + 1, WorkColumn(index), DigitCell::Digit,
                work[static_cast<size_t>(index)]);
        steps.push_back(step);
    }

    // What is left of the working dividend, in the dividend's own scale:
    // the shifted dividend's point, moved back by the places the divisor
    // moved it.
    DigitList Remainder(int decimalShift) const
    {
        DigitList remainder;
        for (const int digit : work)
            remainder.push_back(Digit(digit));
        InsertPointFromRight(remainder,
                             static_cast<int>(work.size()) - (wholeDigits - decimalShift));
        TidyDigitList(remainder);
        return remainder;
    }

    BasicOpsSteps &steps;
    const DigitList &divisor;
    const DigitList &quotient;
    int precision;
    int m = 0;
    // The shifted dividend's digits, then the zeros appended to it.
    std::vector<int> work;
    int dividendPoint = -1;
    int wholeDigits = 0;
    int pointD = 0;
    int pointQ = 0;
};

} // namespace

WizardBasicOpsDivideNumbersSolver::WizardBasicOpsDivideNumbersSolver() = default;

WizardBasicOpsDivideNumbersSolver::~WizardBasicOpsDivideNumbersSolver() = default;

DivisorShift WizardBasicOpsDivideNumbersSolver::MakeDivisorIntegral(DigitList &divisor,
                                                                    DigitList &dividend)
{
    DivisorShift shift;
    const int d = CellsAfterPoint(divisor);
    if (d == 0)
        return shift;
    RemovePoint(divisor);
    TrimLeadingZeros(divisor);
    const int e = CellsAfterPoint(dividend);
    if (PointIndex(dividend) < 0) {
        shift = DivisorShift{2, 0, d};
        for (int i = 0; i < d; ++i)
            dividend.push_back(Digit(0));
    } else if (d > e) {
        shift = DivisorShift{3, e, d - e};
        RemovePoint(dividend);
        for (int i = 0; i < d - e; ++i)
            dividend.push_back(Digit(0));
    } else {
        shift = DivisorShift{4, d, 0};
        RemovePoint(dividend);
        InsertPointFromRight(dividend, e - d);
    }
    TrimLeadingZeros(dividend);
    return shift;
}

QString WizardBasicOpsDivideNumbersSolver::LongDivideDigits(const QString &dividendDigits,
                                                            const QString &divisorDigits,
                                                            const QString &wholeDividend,
                                                            const QString &wholeDivisor)
{
    int used = 0;
    QString current;
    if (CompareDigitStrings(wholeDividend, wholeDivisor) >= 0) {
        used = std::min(static_cast<int>(divisorDigits.size()),
                        static_cast<int>(dividendDigits.size()));
        current = dividendDigits.left(used);
        if (CompareDigitStrings(current, divisorDigits) < 0 && used < dividendDigits.size())
            current += dividendDigits.at(used++);
    } else {
        used = std::min(1, static_cast<int>(dividendDigits.size()));
        current = dividendDigits.left(used);
    }
    QString quotient;
    // One digit per pass; the dividend's length bounds the passes.
    for (;;) {
        quotient += NextQuotientDigit(current, divisorDigits);
        if (used >= dividendDigits.size())
            break;
        current += dividendDigits.at(used++);
        int start = 0;
        while (start < current.size() - 1 && current.at(start) == QLatin1Char('0'))
            ++start;
        current.remove(0, start);
    }
    return quotient;
}

int WizardBasicOpsDivideNumbersSolver::Solve(const QString &dividendText,
                                             const QString &divisorText, BasicOpsSteps &steps)
{
    if (!HasNonZeroDigit(divisorText))
        return 1;
    const int places = std::max(0, std::min(precision, 10));

    // The quotient from digit strings: the dividend's digits up to as many
    // decimals as the divisor has plus the places asked for, divided by
    // the divisor's digits.
    const SplitText dividendParts = Split(dividendText);
    const SplitText divisorParts = Split(divisorText);
    const int decimals = divisorParts.fraction.size() + places;
    QString fraction = dividendParts.fraction.left(decimals);
    fraction += QString(decimals - fraction.size(), QLatin1Char('0'));
    QString divisorDigits = divisorParts.whole + divisorParts.fraction;
    while (divisorDigits.startsWith(QLatin1Char('0')))
        divisorDigits.remove(0, 1);
    const QString digits = LongDivideDigits(dividendParts.whole + fraction, divisorDigits,
                                            dividendParts.whole, divisorParts.whole);
    DigitList quotient = DigitStringList(digits);
    InsertPointFromRight(quotient, places);
    TrimLeadingZeros(quotient);

    DigitList dividendAsRead;
    DigitList divisorAsRead;
    TextToDigits(dividendText, dividendAsRead);
    TextToDigits(divisorText, divisorAsRead);
    DigitList dividend = dividendAsRead;
    DigitList divisor = divisorAsRead;
    const DivisorShift shift = MakeDivisorIntegral(divisor, dividend);

    StepWriter writer(steps, dividend, divisor, quotient, places);
    BasicOpsStep opening;
    opening.kind = BasicOpsKind::WriteOperands;
    opening.first = dividend;
    opening.second = divisor;
    opening.result = dividendAsRead;
    opening.moreCells = divisorAsRead;
    opening.extra4 = writer.QuotientPointColumn();
    opening.cellRow = 1;
    opening.cellColumn = static_cast<int>(divisor.size()) - 1;
    opening.lastCells = DigitList{Digit(shift.code), Digit(shift.a), Digit(shift.b)};
    steps.push_back(opening);
    writer.WriteDivision(dividendAsRead, shift.a + shift.b);
    return 0;
}
