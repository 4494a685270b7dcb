// What the pre-algebra and unit-conversion wizards share in their life on the page: giving up a
// solution when the user agrees, and the replay of a loaded worksheet, which ends at the saved
// lines.
#pragma once

#include <functional>

class QDomElement;
class WizardObject;

namespace PreAlgebraLifecycle {
// Asks the catalogue question (268 or 269) when the problem has lines; on
// Yes the solution goes and the inputs may be edited again. True when the
// lines are gone or there were none.
bool DropSolutionIfAgreed(WizardObject *wizard, int question);

// The saved "count" is the number of lines the problem had, hidden ones
// included, while each replayed Solve appends lines up to the next shown
// one: a solution saved at a low visibility level would reopen longer than
// it was saved. The replay therefore stops at the saved number of lines.
//
// The number of lines the page element says were saved; -1 without a
// readable count.
int SavedLines(const QDomElement &element);
// One Solve of the wizard (solve). While the page is busy loading, a
// replayed Solve is skipped once the problem has savedLines lines, and
// lines it adds past that number go again; a negative savedLines sets no
// end.
void SolveOrReplay(WizardObject *wizard, int savedLines, const std::function<void()> &solve);
} // namespace PreAlgebraLifecycle
