// A count of the fonts that lines and formula pictures ask for to measure or draw with.
#include "expr/FontRequests.h"

#include <atomic>

namespace {

std::atomic<long> requests{0};

} // namespace

void FontRequests::Count()
{
    // Asked for on every box a line measures: a plain load and store keeps
    // it off the locked bus. Two threads counting at once may lose a count,
    // which a test asking whether any fonts were requested does not mind.
    requests.store(requests.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

long FontRequests::Total()
{
    return requests.load(std::memory_order_relaxed);
}
