// The window's service of opening a determinant in a worksheet of its own, for the inverse rules.
#include "simplify/DeterminantWorksheet.h"

namespace {
DeterminantWorksheet *installed = nullptr;
} // namespace

DeterminantWorksheet *DeterminantWorksheet::Installed()
{
    return installed;
}

void DeterminantWorksheet::Install(DeterminantWorksheet *service)
{
    installed = service;
}
