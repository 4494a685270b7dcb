// Recycled memory for the expression nodes.
#include "expr/NodePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUELVAR_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVAR_NODE_POOL 0
#endif
#endif
#ifndef QUELVAR_NODE_POOL
#define QUELVAR_NODE_POOL 1
#endif

#if QUELVAR_NODE_POOL

namespace {

// Sizes are rounded up to a multiple of kGrain; larger blocks than
// kLargest are not kept.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain + 1;
// Enough for the scratch trees of the longest problems; a list never holds
// more, so a burst of nodes does not stay with the thread for good.
constexpr int kMostKept = 8192;

struct FreeBlock
{
    FreeBlock *next;
};

// Plain data, so that a thread reaches its lists without a guard; the
// Keeper below empties them when the thread ends.
struct Lists
{
    FreeBlock *head[kClasses];
    int count[kClasses];
    bool kept; // the thread's Keeper exists
    bool gone; // the Keeper has emptied the lists: blocks go straight back
};

thread_local Lists lists;

struct Keeper
{
    ~Keeper()
    {
        for (std::size_t i = 0; i < kClasses; ++i) {
            while (FreeBlock *block = lists.head[i]) {
                lists.head[i] = block->next;
                ::operator delete(block);
            }
            lists.count[i] = 0;
        }
        lists.gone = true;
    }
};

thread_local Keeper keeper;

// Class 0 is never used: a block must hold the free-list link.
std::size_t ClassOf(std::size_t size)
{
    return size ? (size + kGrain - 1) / kGrain : 1;
}

} // namespace

void *NodePool::Allocate(std::size_t size)
{
    const std::size_t index = ClassOf(size);
    if (index >= kClasses || lists.gone)
        return ::operator new(size);
    if (FreeBlock *block = lists.head[index]) {
        lists.head[index] = block->next;
        --lists.count[index];
        return block;
    }
    return ::operator new(index *kGrain);
}

void NodePool::Release(void *block, std::size_t size)
{
    if (!block)
        return;
    const std::size_t index = ClassOf(size);
    if (index >= kClasses || lists.gone || lists.count[index] >= kMostKept) {
        ::operator delete(block);
        return;
    }
    if (!lists.kept) {
        // The first block kept on this thread: its Keeper comes to life,
        // to give the blocks back when the thread ends.
        lists.kept = true;
        static_cast<void>(&keeper);
    }
    auto *free = static_cast<FreeBlock *>(block);
    free->next = lists.head[index];
    lists.head[index] = free;
    ++lists.count[index];
}

#else

void *NodePool::Allocate(std::size_t size)
{
    return ::operator new(size);
}

void NodePool::Release(void *block, std::size_t)
{
    ::operator delete(block);
}

#endif
