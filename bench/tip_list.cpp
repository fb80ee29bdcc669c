// Composing the tip list of a full 13-game tip (every row played) against writing the list's
// text flushed, as the tip save is measured against writing its files.
#include "core/bettype_values.h"
#include "printing/tip_list.h"
#include "platform/file_io.h"
#include "platform/thread_pool.h"
#include "full_plan.h"
#include "sequential_pass.h"
#include "tipplan/tip_state.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

struct CountingSink : printing::TipListSink {
    long long characters = 0;
    int pages = 1;
    void line(const QString& text) override { characters += text.size(); }
    void newPage() override { ++pages; }
};

// Keeps the lines as the bytes of a text file.
struct TextSink : printing::TipListSink {
    QByteArray bytes;
    void line(const QString& text) override
    {
        bytes += text.toUtf8();
        bytes += '\n';
    }
    void newPage() override { bytes += '\f'; }
};

void fullTip()
{
    if (vvTipp.games() == 13)
        return;
    g_WETTART_iAnzSpiele = 13;
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(13);
    g_TIPP_nAnzKombiTippPlan = int(vvTipp.lastRow());
    g_TIPP_nAnzTippsGespielt = g_TIPP_nAnzKombiTippPlan;
}

void BM_TipListFull13(benchmark::State& state)
{
    fullTip();
    for (auto _ : state) {
        CountingSink sink;
        printing::writeTipList(sink, printing::TipListMedium::Pdf);
        benchmark::DoNotOptimize(sink.characters);
        state.counters["pages"] = sink.pages;
    }
}

void BM_PlainPass13(benchmark::State& state)
{
    fullTip();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::sequentialPass());
}

// The line a script checks: composing the list of every row against writing its text flushed,
// alternately (the aims of the tip save, which is measured the same way).
void printRatios()
{
    fullTip();
    QByteArray text;
    {
        TextSink sink;
        printing::writeTipList(sink, printing::TipListMedium::Pdf);
        text = sink.bytes;
    }
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/TIPLIST.TXT");
    // The list as the program composes it; the text sink's own conversion is left out.
    auto list = [] {
        CountingSink sink;
        printing::writeTipList(sink, printing::TipListMedium::Pdf);
        volatile long long n = sink.characters;
        (void)n;
    };
    auto writeText = [&] { platform::writeFileAtomically(path, text, platform::Durability::Flushed); };
    std::printf("tip list 13 games text %lld bytes\n", static_cast<long long>(text.size()));
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        bench::compareWithPass(std::string("tip list 13 games") + (threads == 0 ? "" : " one core"), threads == 0 ? 3 : 8,
                               list, writeText);
    }
    platform::setPoolThreadLimit(0);
}

} // namespace

BENCHMARK(BM_TipListFull13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass13)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::ratiosThenBenchmarks(argc, argv, printRatios); }
