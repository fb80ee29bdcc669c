// The sequence filter (mix, all, any at 1, 10 and 100 sequences) and the difference filter
// (normal and quick at 10, 1,000 and 10,000 comparison rows) over a full 15-game plan, each
// alternated with the plain pass over the same rows: on all cores and on one.
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "filters/difference_filter.h"
#include "filters/run_context.h"
#include "filters/sequence_filter.h"
#include "platform/thread_pool.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include "full_plan.h"
#include "sequential_pass.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kGames = 15;

void fullPlan() { bench::fullThreeWayPlan(kGames); }

void allGames(int kind)
{
    for (int g = 1; g <= kGames; ++g)
        g_BLOCKFILTER_iSpielauswahl[kind][1][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[kind][1][0] = kGames;
}

// The kernel on all cores (aim 3x) and on one (aim 8x); the rows are played again before
// every round. An argument runs only the names that contain it.
std::string g_only; // a part of the names to run (all when empty)

void compare(const std::string& name, const std::function<void()>& kernel)
{
    if (name.find(g_only) == std::string::npos)
        return;
    const auto replay = [] { tipplan::giveBackCodes(1, 254); };
    const auto pass = [] { volatile auto s = bench::sequentialPass(); (void)s; };
    platform::setPoolThreadLimit(0);
    bench::compareWithPass(name, 3.0, kernel, pass, 5, replay);
    platform::setPoolThreadLimit(1);
    bench::compareWithPass(name + "_1core", 8.0, kernel, pass, 3, replay);
    platform::setPoolThreadLimit(0);
}

// `count` sequences spread evenly over every sequence of length 2 to 4 (9 + 27 + 81).
void chooseSequences(int count)
{
    for (int L = 0; L <= 6; ++L)
        for (short& s : g_SQ_iSequenzAuswahl[1][L])
            s = 0;
    std::vector<std::pair<int, int>> all;
    for (int L = 2, size = 9; L <= 4; ++L, size *= 3)
        for (int k = 1; k <= size; ++k)
            all.emplace_back(L, k);
    for (int i = 0; i < count; ++i) {
        const auto [L, k] = all[std::size_t(i) * all.size() / std::size_t(count)];
        g_SQ_iSequenzAuswahl[1][L][k] = 1;
        ++g_SQ_iSequenzAuswahl[1][L][0];
    }
}

void sequenceBenchmarks()
{
    const char* const methods[3] = {"mix", "all", "any"};
    const char* const mins[3] = {"3", "1", "1"};
    const char* const maxs[3] = {"5", "2", "2"};
    for (int method = 0; method < 3; ++method)
        for (int count : {1, 10, 100}) {
            SQ_Filterdaten_Initialisieren(true, true, 1, 1);
            allGames(tipplan::kKindSQ);
            chooseSequences(count);
            g_SQ_iFiltermethode[1] = method;
            g_SQ_iSeparat[1] = 1;
            g_BLOCKFILTER_sMinimum[tipplan::kKindSQ][1][13] = QString::fromLatin1(mins[method]);
            g_BLOCKFILTER_sMaximum[tipplan::kKindSQ][1][13] = QString::fromLatin1(maxs[method]);
            compare(std::string("sequence_") + methods[method] + "_" + std::to_string(count), [] {
                SQ_Filterdaten_Initialisieren(false, true, 1, 1);
                SQ_Filterung_EinBlock(filters::noContext(), 1);
            });
        }
}

void differenceBenchmarks()
{
    for (int count : {10, 1000, 10000}) {
        filters::df::ComparisonRows rows;
        rows.games = kGames;
        std::mt19937 rng(7);
        for (int i = 0; i < count; ++i) {
            rows.values.push_back(0);
            for (int g = 1; g <= kGames; ++g)
                rows.values.push_back(std::uint8_t(rng() % 3));
        }
        DF_Filterdaten_Initialisieren(true, true, 1, 1);
        allGames(tipplan::kKindDF);
        g_BLOCKFILTER_sMinimum[tipplan::kKindDF][1][14] = QStringLiteral("3");
        g_BLOCKFILTER_sMaximum[tipplan::kKindDF][1][14] = QString();
        for (bool quick : {false, true})
            compare(std::string("difference_") + (quick ? "quick_" : "normal_") + std::to_string(count), [&rows, quick] {
                DF_Filterdaten_Initialisieren(false, true, 1, 1);
                filters::differenceBlock(filters::noContext(), 1, rows, quick);
            });
    }
}

} // namespace

int main(int argc, char** argv)
{
    g_only = argc > 1 ? argv[1] : "";
    fullPlan();
    sequenceBenchmarks();
    differenceBenchmarks();
    return 0;
}
