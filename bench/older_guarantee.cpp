// The older calculator's run on a 13-way tip (3 banks, 4 two-ways, 6 three-ways: 11,664
// outcomes, a third of them played) against the described enumeration of every outcome
// against every played row. The enumeration runs for the first 300 outcomes and is scaled
// by the outcomes; both give the same lists (checked on that part). Prints the time against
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

    // The sample: the same rows, the first 300 outcomes of the plan.
    const std::size_t sample = 300;
    systems::GuaranteeRows part = g;
    std::size_t seen = 0;
    for (std::size_t o = 1; o < part.states.size(); ++o)
        if (systems::isOutcomeState(part.states[o]) && ++seen > sample)
            part.states[o] = 255;
    double enumeration = 1e30;
    for (int round = 0; round < 2; ++round)
        enumeration = std::min(enumeration, seconds([&] { (void)olderref::enumerate(part, c).cases.size(); }));
    enumeration *= double(plan.size()) / double(sample);

    for (const int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        double fast = 1e30;
        std::size_t cases = 0;
        for (int round = 0; round < 5; ++round)
            fast = std::min(fast, seconds([&] {
                systems::older::Tables t(c);
                if (systems::older::computeTables(g, c, t) != systems::older::RunEnd::Done)
                    std::printf("computation failed\n");
                cases = t.cases.size();
            }));
        const std::string cores = platform::poolThreads() == 1 ? " one core" : "";
        std::printf("older calculator 13-way tip %zu outcomes %zu rows%s %.2f ms enumeration %.0f ms (%zu win cases) "
                    "ratio %.5fx aim %.5fx\n",
                    plan.size(), g.rows.size(), cores.c_str(), fast * 1e3, enumeration * 1e3, cases, fast / enumeration, 1.0 / 200);
        std::fflush(stdout);
    }
    // The part measured gives the same lists both ways.
    systems::older::Tables t(c);
    (void)systems::older::computeTables(part, c, t);
    const bool same = systems::older::buildLists(t).detail == systems::older::buildLists(olderref::enumerate(part, c)).detail;
    std::printf("older calculator sample lists %s\n", same ? "equal" : "DIFFER");
    return same ? 0 : 1;
}
