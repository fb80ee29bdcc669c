/*
 * Checks how the thread pool divides work, runs parts, hands errors to the caller and keeps to its
 * limits. The pool and its limit belong to the whole process, so tests restore the limit, and the
 * CPU count is checked in a separate process.
 */
#include "platform/thread_pool.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Zero lifts the limit. The destructor sets zero, not the former value, so guards must not be
// nested; it also runs when an ASSERT leaves the test early.
struct LimitGuard {
    explicit LimitGuard(int n) { platform::setPoolThreadLimit(n); }
    ~LimitGuard() { platform::setPoolThreadLimit(0); }
};

TEST(ThreadPoolTest, EveryPartRunsOnceAndTheRangesCoverTheWorkWhateverTheThreads)
{
    for (int limit : {1, 2, 0}) {
        LimitGuard guard(limit);
        // Covers no work, less than one block, and uneven ends: 1000 is 15 blocks of 64 plus 40
        // items.
        for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(1000), std::size_t(1594323)}) {
            std::vector<std::atomic<int>> seen(count);
            std::vector<std::size_t> bounds;
            const int parts = platform::partCount(count, 64);
            for (int p = 0; p < parts; ++p) {
                const auto r = platform::partRange(count, 64, parts, p);
                // Starting at multiples of 64 keeps two parts from sharing a block.
                EXPECT_EQ(r.begin % 64, 0u);
                bounds.push_back(r.begin);
            }
            platform::parallelRanges(count, 64, [&](std::size_t b, std::size_t e, int) {
                for (std::size_t i = b; i < e; ++i)
                    seen[i].fetch_add(1);
            });
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(seen[i].load(), 1) << "item " << i << " limit " << limit;
        }
    }
}

TEST(ThreadPoolTest, NestedRunsAndManyRunsInARowFinish)
{
    std::atomic<long> sum{0};
    for (int round = 0; round < 200; ++round)
        platform::runParts(16, [&](int p) {
            // The inner run starts inside a part of the outer one, so it must finish even with
            // every worker busy. p * 4 + q takes each value from 0 to 63 once, giving 2016 per
            // round.
            platform::runParts(4, [&](int q) { sum += p * 4 + q; });
        });
    EXPECT_EQ(sum.load(), 200L * (63 * 64 / 2));
}

TEST(ThreadPoolTest, TheFirstErrorReachesTheCallerAndThePoolStaysUsable)
{
    EXPECT_THROW(platform::runParts(64, [](int p) {
        if (p == 5)
            throw std::runtime_error("kaputt");
    }), std::runtime_error);
    // A second full run shows that the error left no part cancelled.
    std::atomic<int> ran{0};
    platform::runParts(64, [&](int) { ++ran; });
    EXPECT_EQ(ran.load(), 64);
}

TEST(ThreadPoolTest, ALimitOfOneRunsOnTheCallingThread)
{
    LimitGuard guard(1);
    EXPECT_EQ(platform::poolThreads(), 1);
    const auto caller = std::this_thread::get_id();
    bool elsewhere = false;
    platform::runParts(32, [&](int) { elsewhere |= std::this_thread::get_id() != caller; });
    EXPECT_FALSE(elsewhere);
}

// A process kept to fewer CPUs than the machine has (taskset, a container's cpuset) starts no
// more threads than it may run on; the pool is started in a fresh process pinned first.
TEST(ThreadPoolTest, ThePoolStartsNoMoreThreadsThanTheProcessMayUseCpus)
{
    // This style executes the test binary anew for the child, so no pool from earlier tests exists
    // there when the CPUs are pinned.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    for (const int cpus : {1, 2}) {
        if (CPU_COUNT(&allowed) < cpus)
            continue;
        // Exit code 2 means that pinning failed, 1 that the pool has the wrong number of threads.
        EXPECT_EXIT(
            {
                cpu_set_t few;
                CPU_ZERO(&few);
                for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < cpus; ++c)
                    if (CPU_ISSET(c, &allowed)) {
                        // Picks only from CPUs already allowed, as their numbers need not start at
                        // 0.
                        CPU_SET(c, &few);
                        ++taken;
                    }
                if (sched_setaffinity(0, sizeof few, &few) != 0)
                    std::exit(2);
                std::exit(platform::poolThreads() == cpus ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << cpus << " CPUs";
    }
}

} // namespace
