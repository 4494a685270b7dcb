// The solve step of the wizards whose lines after the first come from the step engine.
#pragma once

class WizardObject;

// How a solve step ended: lines were added, the last line was already the
// end of the solution (the step changed nothing), or nothing could be done
// (no line, or a last line that cannot be tidied).
enum class RunStepsEnd { Added, Unchanged, Stopped };

// One Solve step: appends the lines the wizard's SimplifyStep makes from
// the problem's last line, one after the other, until it has appended one
// that the visibility level shows; the hidden ones stay in the problem.
// A step that changes nothing ends the solution: message 46 ("Further
// simplification is not possible.") and no line; a wizard that answers the
// end itself (with a graph window) passes reportEnd false. A last line that
// cannot be tidied ends the step without a line. A problem without lines is
// left alone. At most StepContext::kMaxPasses hidden lines are appended by
// one call (a step rule that never settles is reported as the engine's
// bounded loops report theirs).
RunStepsEnd RunStepsToEnd(WizardObject *wizard, bool reportEnd = true);
