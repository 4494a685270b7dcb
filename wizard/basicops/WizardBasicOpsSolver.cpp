// What turns two operand texts into the steps of one column operation, and the alignment the
// column operations share.
#include "wizard/basicops/WizardBasicOpsSolver.h"

#include <cstdlib>

WizardBasicOpsSolver::~WizardBasicOpsSolver() = default;

bool WizardBasicOpsSolver::AlignOperands(DigitList &a, DigitList &b)
{
    int beforeA = 0;
    int afterA = 0;
    int beforeB = 0;
    int afterB = 0;
    CountParts(a, beforeA, afterA);
    CountParts(b, beforeB, afterB);
    for (; beforeA < beforeB; ++beforeA)
        a.push_front(DigitCell{DigitCell::Filler, 0});
    for (; beforeB < beforeA; ++beforeB)
        b.push_front(DigitCell{DigitCell::Filler, 0});
    if (afterA != afterB) {
        DigitList &shorter = afterA < afterB ? a : b;
        if (!HasDecimalPoint(shorter))
            shorter.push_back(DigitCell{DigitCell::Point, 0});
        for (int missing = std::abs(afterA - afterB); missing > 0; --missing)
            shorter.push_back(DigitCell{DigitCell::Digit, 0});
    }
    return afterA > 0 || afterB > 0;
}
