// The values of a node's mark that several rule families share.
#pragma once

// A node the rules leave unchanged (a node's mark starts at 1).
constexpr int kKeepMark = 101;
