#include "platform/memory_block.h"

#include "platform/thread_pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kHuge = std::size_t(2) << 20, kLine = 64, kPage = 4096;

std::size_t roundedSize(std::size_t bytes)
{
    const std::size_t align = bytes >= 2 * kHuge ? kHuge : kLine;
    return (std::max<std::size_t>(bytes, 1) + align - 1) / align * align;
}

// Blocks of obtainLargeBlock by address with their size, and the spares kept, oldest first.
struct BlockRegistry {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> sizes;
    std::vector<void*> spares;
};

BlockRegistry& registry()
{
    static BlockRegistry* r = new BlockRegistry; // outlives every static matrix
    return *r;
}

constexpr std::size_t kSpareBlocks = 3; // a matrix: its signs, its states and its order

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older headers lack it
#endif

// Maps every page of the block from all pool threads, so that the kernel zeroes the pages in
// parallel instead of at the first write of the single thread that fills the block. Each part
// asks the kernel to populate its range in one call, which saves a fault per page; where the
// kernel refuses (EINVAL before 5.14) the part touches its pages instead. Parts are whole huge
// pages so that no two threads fault the same one.
void mapPages(void* block, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(block);
    parallelRanges(size / kHuge, 1, [bytes](std::size_t b, std::size_t e, int) {
        unsigned char* first = bytes + b * kHuge;
        const std::size_t length = (e - b) * kHuge;
        if (madvise(first, length, MADV_POPULATE_WRITE) == 0)
            return;
        volatile unsigned char* page = first;
        for (std::size_t at = 0; at < length; at += kPage)
            page[at] = 0;
    });
}

} // namespace

void* allocateLargeBlock(std::size_t bytes)
{
    const bool gross = bytes >= 2 * kHuge;
    const std::size_t align = gross ? kHuge : kLine;
    const std::size_t size = roundedSize(bytes);
    void* p = std::aligned_alloc(align, size);
    if (!p)
        throw std::bad_alloc();
    if (gross)
        madvise(p, size, MADV_HUGEPAGE);
    return p;
}

void* obtainLargeBlock(std::size_t bytes)
{
    const std::size_t size = roundedSize(bytes);
    BlockRegistry& r = registry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto it = r.spares.rbegin(); it != r.spares.rend(); ++it)
            if (r.sizes[*it] == size) {
                void* p = *it;
                r.spares.erase(std::next(it).base());
                return p;
            }
    }
    void* p = allocateLargeBlock(bytes);
    if (size >= 2 * kHuge)
        mapPages(p, size);
    std::lock_guard<std::mutex> lock(r.mutex);
    r.sizes[p] = size;
    return p;
}

void releaseLargeBlock(void* block) noexcept
{
    if (!block)
        return;
    BlockRegistry& r = registry();
    std::vector<void*> gone;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        if (r.sizes.count(block) == 0) {
            gone.push_back(block);
        } else {
            r.spares.push_back(block);
            while (r.spares.size() > kSpareBlocks) {
                gone.push_back(r.spares.front());
                r.sizes.erase(r.spares.front());
                r.spares.erase(r.spares.begin());
            }
        }
    }
    for (void* p : gone)
        std::free(p);
}

void mapBufferPages(void* buffer, std::size_t bytes)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t first = (begin + kHuge - 1) / kHuge * kHuge, last = (begin + bytes) / kHuge * kHuge;
    if (!buffer || last <= first)
        return;
    void* whole = reinterpret_cast<void*>(first);
    madvise(whole, last - first, MADV_HUGEPAGE);
    mapPages(whole, last - first);
}

void freeSpareBlocks() noexcept
{
    BlockRegistry& r = registry();
    std::vector<void*> gone;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        gone.swap(r.spares);
        for (void* p : gone)
            r.sizes.erase(p);
    }
    for (void* p : gone)
        std::free(p);
}

} // namespace platform
