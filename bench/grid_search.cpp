// The search of a row grid for a typed text over a full 15-game tip (3^15 lines, every row
// listed in the win list): a text no line begins with, so every line is tested, in the columns
// of the place, a sign, the hits, a count and the row's ID, each alternated with the plain pass
// over the row matrix. A key's search runs in turns of 20 ms; these lines say how many turns
// a search through every line takes.
#include "core/bettype_values.h"
#include "evaluation/grid_columns.h"
#include "evaluation/hit_table.h"
#include "evaluation/line_search.h"
#include "evaluation/row_lists.h"
#include "fixtures/fixture_list.h"

#include "full_plan.h"
#include "sequential_pass.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kGames = 15;

const std::vector<evaluation::TrfRecord>& allLines()
{
    static const std::vector<evaluation::TrfRecord> lines = [] {
        g_WETTART_iAnzRaenge = 4;
        bench::fullThreeWayPlan(kGames, [](int g) { g_SPIELPLAN_sTotoKZ[g] = g_WETTART_sTippzeichen[g % 3]; });
        TIPPREIHEN_Treffertabelle_Aufbauen(evaluation::fromFixtureList());
        return evaluation::selectWinRows(0, true, true, 12);
    }();
    return lines;
}

struct Search {
    const char* name;
    const widgets::ColumnKey* key;
    const char* text;
};

const Search kSearches[] = {
    {"line number", &evaluation::columns::kReihennr, "0"}, {"sign of game 1", &evaluation::columns::kTipp1, "Q"},
    {"hits", &evaluation::columns::kTreffer, "99"},        {"count of ones", &evaluation::columns::kTZ_ANZ_1, "99"},
    {"row ID", &evaluation::columns::kPosNr, "0"},
};

int searchAll(const Search& s)
{
    const auto& lines = allLines();
    return evaluation::findWinLine(lines, *s.key, QString::fromLatin1(s.text), 1, int(lines.size())).value_or(-1);
}

void printRatios()
{
    std::printf("win list of %zu lines\n", allLines().size());
    for (const Search& s : kSearches)
        bench::compareWithPass(std::string("win list search, no hit: ") + s.name, 4, [&s] {
            volatile int found = searchAll(s);
            (void)found;
        });
}

void BM_WinListSearch(benchmark::State& state)
{
    const Search& s = kSearches[state.range(0)];
    state.SetLabel(s.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchAll(s));
}
BENCHMARK(BM_WinListSearch)->DenseRange(0, int(std::size(kSearches)) - 1)->Unit(benchmark::kMillisecond);

void BM_PlainPass(benchmark::State& state)
{
    allLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::sequentialPass());
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::ratiosThenBenchmarks(argc, argv, printRatios);
}
