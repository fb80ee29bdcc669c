#include "platform/memory_block.h"
#include "platform/thread_pool.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace platform;

TEST(MemoryBlock, GivenBackBlocksAreTakenAgainBySize)
{
    freeSpareBlocks();
    constexpr std::size_t kMatrix = std::size_t(9) << 20, kList = std::size_t(5) << 20;
    for (int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads);
        setPoolThreadLimit(threads);
        auto* a = static_cast<std::uint8_t*>(obtainLargeBlock(kMatrix));
        auto* b = static_cast<std::uint8_t*>(obtainLargeBlock(kList));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % (std::size_t(2) << 20), 0u);
        std::memset(a, 7, kMatrix); // every byte usable
        releaseLargeBlock(a);
        releaseLargeBlock(b);
        // The same size (up to whole huge pages) gets the same block back; another size a new one.
        EXPECT_EQ(obtainLargeBlock(kMatrix - 100), a);
        void* c = obtainLargeBlock(kMatrix + (std::size_t(4) << 20));
        EXPECT_NE(c, a);
        EXPECT_NE(c, b);
        EXPECT_EQ(obtainLargeBlock(kList), b);
        releaseLargeBlock(a);
        releaseLargeBlock(b);
        releaseLargeBlock(c); // the oldest spare (a) is freed: at most two are kept
        EXPECT_EQ(obtainLargeBlock(kList), b);
        releaseLargeBlock(b);
        freeSpareBlocks();
    }
    setPoolThreadLimit(0);
    releaseLargeBlock(nullptr);
    releaseLargeBlock(allocateLargeBlock(100)); // a plain block is freed
}

// A new block of the large sizes comes with its pages mapped, so that the first build does not
// take its page faults one by one.
TEST(MemoryBlock, NewLargeBlockHasEveryPageMapped)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t sizes[] = {std::size_t(4) << 20, (std::size_t(9) << 20) + 100, std::size_t(64) << 20};
    for (int threads : {1, 2, 0}) {
        setPoolThreadLimit(threads);
        for (std::size_t bytes : sizes) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << bytes << " bytes");
            freeSpareBlocks();
            void* block = obtainLargeBlock(bytes);
            std::vector<unsigned char> resident((bytes + page - 1) / page);
            ASSERT_EQ(mincore(block, bytes, resident.data()), 0);
            std::size_t missing = 0;
            for (unsigned char r : resident)
                missing += (r & 1) == 0;
            EXPECT_EQ(missing, 0u);
            releaseLargeBlock(block);
        }
    }
    freeSpareBlocks();
    setPoolThreadLimit(0);
}
