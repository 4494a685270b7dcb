// A zero-filled heap block that callers grow and shrink as they go.
#include "app/GrowBuffer.h"

#include "app/MessagePresenter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
constexpr std::size_t kSpareBytes = 16;

BufferAllocator &Allocator()
{
    static BufferAllocator allocator = nullptr;
    return allocator;
}

void *Allocate(std::size_t bytes)
{
    const BufferAllocator allocator = Allocator();
    return allocator ? allocator(bytes) : std::malloc(bytes);
}
} // namespace

GrowBuffer::~GrowBuffer()
{
    std::free(data);
}

bool ResizeBuffer(GrowBuffer &buffer, std::int32_t n, int keep)
{
    void *block = n < 0 ? nullptr : Allocate(static_cast<std::size_t>(n) + kSpareBytes);
    if (!block) {
        // The caller decides whether to go on; its data stays intact so that
        // nothing is lost when it does.
        MessagePresenter::Show(QStringLiteral("Error"),
                               QStringLiteral("An internal (memory) error occurred."),
                               MessageIcon::Critical, MessageButton::Ok | MessageButton::Default);
        return false;
    }
    auto *fresh = static_cast<unsigned char *>(block);
    std::memset(fresh, 0, static_cast<std::size_t>(n));
    if (buffer.data) {
        if (keep == 1 && buffer.size > 0)
            std::memcpy(fresh, buffer.data, static_cast<std::size_t>(std::min(buffer.size, n)));
        std::free(buffer.data);
    }
    buffer.data = fresh;
    buffer.size = n;
    buffer.count = 0;
    return true;
}

void SetBufferAllocatorForTests(BufferAllocator allocator)
{
    Allocator() = allocator;
}
