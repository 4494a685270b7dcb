// Recycled memory for the expression nodes.
#pragma once

#include <cstddef>

// A pass makes and drops thousands of small nodes of a few sizes; the
// general allocator pays for each of them. Freed blocks are kept per size
// and handed out again, one list per thread. Every block comes from the
// global operator new on its own, so a block can always go back there.
// Under AddressSanitizer the blocks go straight back, so that a use after
// free is still caught.
// The lines and the explanation steps with their pictures and boxes come
// and go with the nodes and take their blocks from the same lists.
namespace NodePool {
void *Allocate(std::size_t size);
void Release(void *block, std::size_t size);
} // namespace NodePool
