// The guarantee computation against the enumeration around every row that it replaces, both
// in full on the same rows, rank limit and view, alternately in the same run: a 13-way system
// and a 15-way tip. The enumeration visits all 3^W outcomes around each row. Each line prints
// the computation's time against the enumeration's as `ratio` (at least 200 times faster: aim
// 1/200), all cores, then one, and says whether both gave the same table.
#include "../tests/systems/guarantee_enumeration.h"
#include "platform/thread_pool.h"
#include "systems/guarantee_computation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Rows {
    std::vector<std::int32_t> rows;
    std::vector<std::uint8_t> states;
};

// Distinct random rows of the full variation; every other row an outcome removed by a reduction.
Rows randomRows(int W, int count)
{
    const std::int64_t n = systems::outcomeCount(W);
    Rows r;
    r.states.assign(std::size_t(n + 1), 240);
    std::mt19937_64 rng(7);
    while (int(r.rows.size()) < count) {
        const auto o = std::int32_t(1 + rng() % std::uint64_t(n));
        if (r.states[std::size_t(o)] == 0)
            continue;
        r.states[std::size_t(o)] = 0;
        r.rows.push_back(o);
    }
    std::sort(r.rows.begin(), r.rows.end());
    return r;
}

double seconds(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The enumeration frees a string per outcome; the allocator merges those chunks at the next
// large request, a third of a second that would fall on the computation timed next. A large
// request (below the size the allocator maps on its own) has it done before that clock starts.
void mergeFreedChunks()
{
    void* volatile block = std::malloc(64 * 1024);
    std::free(block);
}

bool sameTable(const systems::GuaranteeTable& a, const systems::GuaranteeTable& b)
{
    if (a.total != b.total || a.cumulative != b.cumulative || a.cases.size() != b.cases.size())
        return false;
    for (std::size_t i = 0; i < a.cases.size(); ++i)
        if (a.cases[i].classValue != b.cases[i].classValue || a.cases[i].counts != b.cases[i].counts ||
            a.cases[i].frequency != b.cases[i].frequency)
            return false;
    return true;
}

// One input, rank limit and view: each round the enumeration, then the computation on all
// cores and on one; a line for each core setting.
void lines(int W, int count, int R, int rounds)
{
    const Rows r = randomRows(W, count);
    const int view = 1;
    std::vector<double> enumeration, kernel[2];
    bool same = true;
    std::size_t cases = 0;
    for (int round = 0; round < rounds; ++round) {
        systems::GuaranteeTable expected;
        enumeration.push_back(seconds([&] { expected = reference::enumerate(W, R, view, r.rows, r.states); }));
        mergeFreedChunks();
        for (const int one : {0, 1}) {
            platform::setPoolThreadLimit(one);
            systems::GuaranteeTable t;
            kernel[one].push_back(seconds([&] {
                const systems::GuaranteeInput in{W, R, view, r.rows.data(), r.rows.size(), r.states.data()};
                if (systems::computeGuarantee(in, t) != systems::GuaranteeResult::Done)
                    std::printf("computation failed\n");
            }));
            same = same && sameTable(expected, t);
            cases = t.cases.size();
        }
    }
    platform::setPoolThreadLimit(0);
    std::sort(enumeration.begin(), enumeration.end());
    const double eMin = enumeration.front(), eMedian = enumeration[enumeration.size() / 2];
    for (const int one : {0, 1}) {
        std::vector<double>& k = kernel[one];
        std::sort(k.begin(), k.end());
        std::printf("guarantee %d ways %d rows rank limit %d%s %.2f ms (median %.2f ms) enumeration %.0f ms "
                    "(median %.0f ms) (%zu win cases, %s) ratio %.5fx aim %.5fx\n",
                    W, count, R, one ? " one core" : "", k.front() * 1e3, k[k.size() / 2] * 1e3, eMin * 1e3, eMedian * 1e3,
                    cases, same ? "equal" : "DIFFER", k.front() / eMin, 1.0 / 200);
    }
    std::fflush(stdout);
}

} // namespace

// The enumeration takes about a tenth of a second per row of 13 ways (nine times that for
// 15 ways) and half a minute for the outcomes of 15 ways alone: the inputs are the sizes it
// enumerates within minutes.
int main()
{
    lines(13, 1000, 7, 2);
    lines(13, 1000, 4, 2);
    lines(15, 100, 4, 1);
    return 0;
}
