// The solve step of the wizards whose lines after the first come from the step engine.
#pragma once

class WizardObject;

// One Solve step: appends the lines the wizard's SimplifyStep makes from
// the problem's last line, one after the other, until it has appended one
// that the visibility level shows; the hidden ones stay in the problem.
// A step that changes nothing ends the solution: message 46 ("Further
// simplification is not possible.") and no line. A last line that cannot
// be tidied ends the step without a line. A problem without lines is left
// alone. At most StepContext::kMaxPasses hidden lines are appended by one
// call (a step rule that never settles is reported as the engine's bounded
// loops report theirs).
void RunStepsToEnd(WizardObject *wizard);
