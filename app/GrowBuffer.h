// A zero-filled heap block that callers grow and shrink as they go.
#pragma once

#include <cstddef>
#include <cstdint>

// The block behind data is always size + 16 bytes: the usable area and 16
// spare bytes after it. The buffer owns its block.
struct GrowBuffer
{
    unsigned char *data = nullptr;
    std::int32_t size = 0;
    std::int32_t count = 0; // for the block's users; every resize resets it

    GrowBuffer() = default;
    ~GrowBuffer();
    GrowBuffer(const GrowBuffer &) = delete;
    GrowBuffer &operator=(const GrowBuffer &) = delete;
};

// Gives the buffer a new zero-filled block of n usable bytes; with keep
// exactly 1 the first min(old size, n) bytes are carried over. When the heap
// is exhausted (or n is negative) a critical box says so, the buffer keeps
// its old block, size and count, and the result is false.
bool ResizeBuffer(GrowBuffer &buffer, std::int32_t n, int keep);

// Tests only: the allocator that ResizeBuffer uses (malloc when null). It must
// return memory that free() releases, or null.
using BufferAllocator = void *(*)(std::size_t bytes);
void SetBufferAllocatorForTests(BufferAllocator allocator);
