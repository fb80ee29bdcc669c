// The older calculator's run on a 13-way tip (3 banks, 4 two-ways, 6 three-ways: 11,664
// outcomes, a third of them played) against the described enumeration of every outcome
// against every played row, alternately with the run, both in full; both give the same lists. Prints the time against
// the enumeration as `ratio`, whose aim is 1/200.
#include "../tests/systems/older_enumeration.h"
#include "platform/thread_pool.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace {

double seconds(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main()
{
    std::vector<QString> tips;
    for (int p = 0; p < 13; ++p)
        tips.push_back(p < 3 ? QStringLiteral("1") : p < 7 ? QStringLiteral("10") : QStringLiteral("102"));
    systems::GuaranteeRows g = olderref::planRows(tips);
    std::mt19937 rng(13);
    std::vector<std::int32_t> plan;
    for (std::size_t o = 1; o < g.states.size(); ++o)
        if (g.states[o] == 0)
            plan.push_back(std::int32_t(o));
    for (std::int32_t o : plan) {
        if (rng() % 3 == 0)
            g.rows.push_back(o);
        else
            g.states[std::size_t(o)] = std::uint8_t(240 + rng() % 15); // reduced: still an outcome
    }
    const systems::older::Conditions c{6, 4, systems::older::kSeparationNone};

    // Both in full on the same tip, alternately; both give the same lists.
    for (const int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        double fast = 1e30, enumeration = 1e30;
        std::size_t cases = 0;
        bool same = true;
        for (int round = 0; round < 2; ++round) {
            systems::older::Tables expected(c);
            enumeration = std::min(enumeration, seconds([&] { expected = olderref::enumerate(g, c); }));
            systems::older::Tables t(c);
            fast = std::min(fast, seconds([&] {
                if (systems::older::computeTables(g, c, t) != systems::older::RunEnd::Done)
                    std::printf("computation failed\n");
            }));
            cases = t.cases.size();
            same = same && systems::older::buildLists(t).detail == systems::older::buildLists(expected).detail;
        }
        const std::string cores = platform::poolThreads() == 1 ? " one core" : "";
        std::printf("older calculator 13-way tip %zu outcomes %zu rows%s %.2f ms enumeration %.0f ms (%zu win cases, lists %s) "
                    "ratio %.5fx aim %.5fx\n",
                    plan.size(), g.rows.size(), cores.c_str(), fast * 1e3, enumeration * 1e3, cases, same ? "equal" : "DIFFER",
                    fast / enumeration, 1.0 / 200);
        std::fflush(stdout);
        if (!same)
            return 1;
    }
    return 0;
}
