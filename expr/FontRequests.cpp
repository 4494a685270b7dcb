// A count of the fonts that lines and formula pictures ask for to measure or draw with.
#include "expr/FontRequests.h"

#include <atomic>

namespace {

std::atomic<long> requests{0};

} // namespace

void FontRequests::Count()
{
    requests.fetch_add(1, std::memory_order_relaxed);
}

long FontRequests::Total()
{
    return requests.load(std::memory_order_relaxed);
}
