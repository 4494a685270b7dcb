// The one value that names no message, for the catalogue and for the step state alike.
#pragma once

// No message: none is pending on a problem, none is shown, and a step's
// outcome carries none. Catalogue codes are positive.
constexpr int kNoMessage = -1;
