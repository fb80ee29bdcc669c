#include "platform/memory_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace platform {

void* allocateLargeBlock(std::size_t bytes)
{
    constexpr std::size_t kHuge = std::size_t(2) << 20, kLine = 64;
    const bool gross = bytes >= 2 * kHuge;
    const std::size_t align = gross ? kHuge : kLine;
    const std::size_t size = (std::max<std::size_t>(bytes, 1) + align - 1) / align * align;
    void* p = std::aligned_alloc(align, size);
    if (!p)
        throw std::bad_alloc();
    if (gross)
        madvise(p, size, MADV_HUGEPAGE);
    return p;
}

} // namespace platform
