// A count of the fonts that lines and formula pictures ask for to measure or draw with.
#pragma once

// The engine must never lay text out: a line or picture that nobody shows
// stays unmeasured. Every font request of the measuring code passes here,
// so a test can see that a solve asked for none.
namespace FontRequests {

// One more font asked for.
void Count();
// How many were asked for since the program started.
long Total();

} // namespace FontRequests
