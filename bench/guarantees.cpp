// The guarantee computation at realistic sizes: a 13-way system of 10,000 rows and a
// 15-way tip of 100,000 rows, all five views, against the enumeration around every row
// that it replaces. The enumeration runs for 1,000 rows of 13 ways and is scaled by the
// rows (and by 3^2 for 15 ways, where every row's enumeration visits nine times as many
// outcomes); each line prints the time per view against the enumeration as `ratio` (at least
// 200 times faster: aim 1/200), all cores, then one.
#include "../tests/systems/guarantee_enumeration.h"
#include "platform/thread_pool.h"
#include "systems/guarantee_computation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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

template <typename F>
std::vector<double> times(int rounds, F f)
{
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(t.begin(), t.end());
    return t;
}

// Seconds of the enumeration of one view for 1,000 rows of 13 ways.
std::vector<double> enumeration13()
{
    const Rows r = randomRows(13, 1000);
    return times(2, [&] { (void)reference::enumerate(13, 7, 1, r.rows, r.states).cases.size(); });
}

void line(const std::vector<double>& enumeration, int W, int count, int R, int rounds)
{
    const Rows r = randomRows(W, count);
    std::size_t cases = 0;
    const std::vector<double> all = times(rounds, [&] {
        cases = 0;
        for (int view = 1; view <= 5; ++view) {
            systems::GuaranteeTable t;
            const systems::GuaranteeInput in{W, R, view, r.rows.data(), r.rows.size(), r.states.data()};
            if (systems::computeGuarantee(in, t) != systems::GuaranteeResult::Done)
                std::printf("computation failed\n");
            cases += t.cases.size();
        }
    });
    const double scale = double(count) / 1000.0 * double(systems::outcomeCount(W - 13));
    const double eMin = enumeration.front() * scale, eMedian = enumeration[enumeration.size() / 2] * scale;
    const double kMin = all.front() / 5, kMedian = all[all.size() / 2] / 5;
    const std::string cores = platform::poolThreads() == 1 ? " one core" : "";
    std::printf("guarantee %d ways %d rows rank limit %d per view%s %.2f ms (median %.2f ms) enumeration %.0f ms "
                "(median %.0f ms) (%zu win cases, all views) ratio %.5fx aim %.5fx\n",
                W, count, R, cores.c_str(), kMin * 1e3, kMedian * 1e3, eMin * 1e3, eMedian * 1e3, cases, kMin / eMin, 1.0 / 200);
    std::fflush(stdout);
}

} // namespace

int main()
{
    const std::vector<double> enumeration = enumeration13();
    for (const int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        line(enumeration, 13, 10000, 7, 5);
        line(enumeration, 13, 10000, 4, 5);
        line(enumeration, 15, 100000, 7, 1);
        line(enumeration, 15, 100000, 4, 2);
        line(enumeration, 15, 1000, 4, 2);
    }
    return 0;
}
