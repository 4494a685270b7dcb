// Recycled memory for the expression nodes and their text records.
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

struct Lists
{
    FreeBlock *head[kClasses] = {};
    int count[kClasses] = {};
    ~Lists();
};

// Set when the thread's lists are gone (a node freed while the thread's
// objects are destroyed goes straight back).
thread_local bool listsGone = false;
thread_local Lists lists;

Lists::~Lists()
{
    for (std::size_t i = 0; i < kClasses; ++i) {
        while (FreeBlock *block = head[i]) {
            head[i] = block->next;
            ::operator delete(block);
        }
        count[i] = 0;
    }
    listsGone = true;
}

// Class 0 is never used: a block must hold the free-list link.
std::size_t ClassOf(std::size_t size)
{
    return size ? (size + kGrain - 1) / kGrain : 1;
}

} // namespace

void *NodePool::Allocate(std::size_t size)
{
    const std::size_t index = ClassOf(size);
    if (index >= kClasses || listsGone)
        return ::operator new(size);
    if (FreeBlock *block = lists.head[index]) {
        lists.head[index] = block->next;
        --lists.count[index];
        return block;
    }
    return ::operator new(index * kGrain);
}

void NodePool::Release(void *block, std::size_t size)
{
    if (!block)
        return;
    const std::size_t index = ClassOf(size);
    if (index >= kClasses || listsGone || lists.count[index] >= kMostKept) {
        ::operator delete(block);
        return;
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
