// A small fixed array of values that few objects ever set, made on first write.
#pragma once

#include <memory>

// Reads of an array never written give default values and allocate
// nothing; the first write through the non-const operator[] makes all N
// elements, default-constructed. Nodes carry their matrix highlight boxes
// this way: the engine makes thousands of nodes that never show one.
template <typename T, int N>
class OnDemandArray
{
public:
    OnDemandArray() = default;
    OnDemandArray(const OnDemandArray &) = delete;
    OnDemandArray &operator=(const OnDemandArray &) = delete;

    T &operator[](int i)
    {
        if (!items)
            items.reset(new T[N]());
        return items[i];
    }
    const T &operator[](int i) const
    {
        static const T none{};
        return items ? items[i] : none;
    }

private:
    std::unique_ptr<T[]> items;
};
