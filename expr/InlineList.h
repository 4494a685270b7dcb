// A list that holds its first N elements in itself and only a longer one on the heap.
#pragma once

#include <cstddef>
#include <vector>

// The rules list a term's few children or factors on every pass; with
// room for N of them in place, such a list allocates nothing. T is a
// plain value (a pointer, a small struct): the room in place is never
// constructed or destroyed element by element.
template <typename T, std::size_t N>
class InlineList
{
public:
    InlineList() = default;
    InlineList(const InlineList &) = delete;
    InlineList &operator=(const InlineList &) = delete;

    void push_back(const T &value)
    {
        if (count < N) {
            inPlace[count] = value;
        } else {
            // The first element past the room moves the whole list out.
            if (count == N)
                spill.assign(inPlace, inPlace + N);
            spill.push_back(value);
        }
        ++count;
    }
    void clear()
    {
        spill.clear();
        count = 0;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T *data() { return count > N ? spill.data() : inPlace; }
    const T *data() const { return count > N ? spill.data() : inPlace; }
    T &front() { return data()[0]; }
    T &back() { return data()[count - 1]; }
    T &operator[](std::size_t i) { return data()[i]; }
    const T &operator[](std::size_t i) const { return data()[i]; }
    T *begin() { return data(); }
    T *end() { return data() + count; }
    const T *begin() const { return data(); }
    const T *end() const { return data() + count; }

private:
    T inPlace[N];
    std::vector<T> spill;
    std::size_t count = 0;
};
