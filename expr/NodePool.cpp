// Recycled memory for the expression nodes.
#include "expr/NodePool.h"

#include <QtGlobal>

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
// Keeper below empties them when the thread ends. A list takes a block
// while it has room: every room is 0 until the thread keeps its first
// block, and again once the Keeper has emptied the lists, so the one test
// of the room also tells a thread without a Keeper, or past it.
struct Lists
{
    FreeBlock *head[kClasses];
    int room[kClasses];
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
            lists.room[i] = 0;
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

// A list without room: the thread's first block to keep brings its Keeper
// to life and opens every list, to give the blocks back when the thread
// ends; a full list, or a thread past its Keeper, gives the block back.
// Kept out of line, so that the common path stays small enough to be
// inlined into the nodes' destructors.
Q_NEVER_INLINE void ReleaseWithoutRoom(void *block, std::size_t index)
{
    if (lists.kept || lists.gone) {
        ::operator delete(block);
        return;
    }
    lists.kept = true;
    static_cast<void>(&keeper);
    for (std::size_t i = 0; i < kClasses; ++i)
        lists.room[i] = kMostKept;
    auto *free = static_cast<FreeBlock *>(block);
    free->next = lists.head[index];
    lists.head[index] = free;
    --lists.room[index];
}

} // namespace

// An empty list, past the Keeper too, hands out a new block.
void *NodePool::Allocate(std::size_t size)
{
    const std::size_t index = ClassOf(size);
    if (index >= kClasses)
        return ::operator new(size);
    if (FreeBlock *block = lists.head[index]) {
        lists.head[index] = block->next;
        ++lists.room[index];
        return block;
    }
    return ::operator new(index *kGrain);
}

void NodePool::Release(void *block, std::size_t size)
{
    if (!block)
        return;
    const std::size_t index = ClassOf(size);
    if (index >= kClasses) {
        ::operator delete(block);
        return;
    }
    if (lists.room[index] <= 0) {
        ReleaseWithoutRoom(block, index);
        return;
    }
    auto *free = static_cast<FreeBlock *>(block);
    free->next = lists.head[index];
    lists.head[index] = free;
    --lists.room[index];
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
