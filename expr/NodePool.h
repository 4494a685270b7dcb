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

// For the short lists that live and die with the nodes, such as a step's
// pictures: their buffers come from the same lists as the nodes.
template <typename T>
struct Allocator
{
    using value_type = T;
    Allocator() noexcept = default;
    template <typename U>
    Allocator(const Allocator<U> &) noexcept
    {
    }
    T *allocate(std::size_t n) { return static_cast<T *>(Allocate(n * sizeof(T))); }
    void deallocate(T *block, std::size_t n) noexcept { Release(block, n * sizeof(T)); }
    template <typename U>
    bool operator==(const Allocator<U> &) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const Allocator<U> &) const noexcept
    {
        return false;
    }
};
} // namespace NodePool
