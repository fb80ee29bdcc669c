// The reductions on a full plan of three-ways (15 games unless told): the rank reduction at ranks 2 and 3
// in every mode, the optimal-mode search and the random reduction towards desired
// percentages, each against a plain sequential pass over the same bytes.
#include "app/wiring.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "filters/pipeline.h"
#include "filters/run_context.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_base_files.h"
#include "reductions/rank_reduction.h"
#include "reductions/stages.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "sequential_pass.h"

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <algorithm>
#include <string>

namespace {

// 15 games by default, the user's case with the matrix in memory (13 fits in the cache, which
// flatters every kernel); `--games <n>` measures another size.
int kGames = 15;
// `--only <text>`: just the rank lines whose name holds the text (profiling one mode).
std::string g_only;

struct TipWindow : filters::WindowFrame {
    bool isTipWindow() const override { return true; }
};

TipWindow g_frame;
const filters::RunContext g_window{.frameRole = &g_frame};
QTemporaryDir* g_folder = nullptr;

// A full plan of three-ways over n games.
void setUpPlan(int games = 0)
{
    if (games == 0)
        games = kGames;
    static int done = 0;
    if (done == games)
        return;
    if (done == 0) {
        // The pauses of the runs (the progress bar shown full) move a clock that stands still.
        static platform::ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        platform::installClock(&clock);
        g_folder = new QTemporaryDir;
        platform::setProgramFolder(g_folder->path());
        reductions::registerStages();
    }
    done = games;
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzHauptspiele = games;
    g_WETTART_nAnzVollTipps = int(reductions::power3(games));
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(games);
    for (int g = 1; g <= games; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = 3;
    }
    g_TIPP_iBasisSystemart = 1;
    TIPPPLAN_Wege_Auswerten();
    TIPP_Vollvariation_Zurücksetzen(true);
    VollVariationTippPlan(games, 0);
    computeStageCounters();
    reductions::ensureBaseFiles(games);
    g_MAIN_sProgrammIni = g_folder->path() + QStringLiteral("/INI/KelvoraIII.INI");
    QDir().mkpath(g_folder->path() + QStringLiteral("/INI"));
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("WP Maximal Durchläufe"), 1, g_MAIN_sProgrammIni);
}

using bench::sequentialPass;

double passSeconds()
{
    static double best = 0.0;
    if (best == 0.0)
        for (int i = 0; i < 5; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(sequentialPass());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (best == 0.0 || s < best)
                best = s;
        }
    return best;
}

void restore()
{
    TIPP_Reduktionen_Zurücknehmen();
    computeStageCounters();
}

// Times `run` on a restored plan; reports the best time, the ratio and the rows played.
template <typename Run>
void measure(benchmark::State& state, Run run)
{
    setUpPlan();
    const double pass = passSeconds();
    double best = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        restore();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        run();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (best == 0.0 || s < best)
            best = s;
    }
    state.counters["rows"] = double(g_TIPP_nAnzKombiTippPlan);
    state.counters["played"] = double(g_TIPP_nAnzTippsGespielt);
    state.counters["pass_ms"] = pass * 1e3;
    state.counters["run_ms"] = best * 1e3;
    state.counters["ratio"] = best / pass;
}

void rank(int iRang, int iModus)
{
    g_RK_iGewünscht = 1;
    g_RK_iRang = iRang;
    g_RK_iModus = iModus;
    g_RK_iVorgabeProzBis = 100;
    g_RK_nVorgabeTipps = 0;
    g_RK_logModusOptimal = false;
    RK_Rangkürzung_Durchführen(g_window);
}

void BM_SequentialPass(benchmark::State& state)
{
    setUpPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(sequentialPass());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(vvTipp.bytes()));
}

void rankOptimal(int iRang)
{
    g_RK_iGewünscht = 1;
    g_RK_iRang = iRang;
    g_RK_iModus = 0;
    g_RK_iVorgabeProzBis = 100;
    g_RK_nVorgabeTipps = 0;
    g_RK_logModusOptimal = true;
    g_TIPP_logRKAusstehend = true;
    g_ZK_iKürzungsart = 0;
    TIPP_Gesamt_Filterung_Durchführen(g_window);
}

// One line per rank and mode and for the optimal-mode search (five runs and the best once
// more), each run on a restored plan against the plain pass; all cores, then one.
void rankLines()
{
    setUpPlan();
    const auto pass = [] { benchmark::DoNotOptimize(sequentialPass()); };
    const auto line = [&](const std::string& name, double aim, const std::function<void()>& run, int rounds) {
        if (g_only.empty() || name.find(g_only) != std::string::npos)
            bench::compareWithPass(name, aim, run, pass, rounds, restore);
    };
    for (const int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        const std::string cores = threads == 1 ? " one core" : "";
        for (int iRang = 2; iRang <= 3; ++iRang) {
            // Rank 2 mode A on all cores within 10 passes; the search within 40.
            for (int iModus = 1; iModus <= reductions::kModes; ++iModus)
                line("rank reduction rank " + std::to_string(iRang) + " mode " +
                         reductions::modeLetter(iModus).toStdString() + cores,
                     threads == 0 && iRang == 2 && iModus == 1 ? 10 : 30, [&] { rank(iRang, iModus); }, 5);
            // The search runs all five modes (and the best once more).
            line("rank reduction rank " + std::to_string(iRang) + " optimal mode" + cores,
                 threads == 0 ? 40 : reductions::kModes * 30, [&] { rankOptimal(iRang); }, 3);
        }
    }
    platform::setPoolThreadLimit(0);
}

// Rows every mode plays on full plans of 4 to 15 games at ranks 2 and 3 (covering radius
// 1 and 2), beside the smallest covering codes known (K3(n, R); "-": none at hand) and the
// sphere-covering bound 3^n / |ball| below which no code can go.
void rowsTable()
{
    static const std::int64_t knownRadius1[16] = {0, 1, 3, 5, 9, 27, 73, 186, 486, 1269, 3645, 9477, 27702, 59049, 177147, 531441};
    static const std::int64_t knownRadius2[16] = {0, 1, 1, 3, 3, 8, 0, 0, 0, 0, 0, 729, 2187, 6561, 19683, 59049};
    std::printf("games rank    A       B       C       D       E    best known  sphere bound\n");
    for (int n = 4; n <= 15; ++n) {
        setUpPlan(n);
        for (int iRang = 2; iRang <= 3; ++iRang) {
            std::printf("%5d %4d", n, iRang);
            for (int iModus = 1; iModus <= reductions::kModes; ++iModus) {
                restore();
                rank(iRang, iModus);
                std::printf(" %7d", g_TIPP_nAnzTippsGespielt);
            }
            const std::int64_t all = reductions::power3(n);
            std::int64_t ball = 1 + 2 * n;
            if (iRang == 3)
                ball += 2 * n * (n - 1);
            const std::int64_t known = iRang == 2 ? knownRadius1[n] : knownRadius2[n];
            std::printf(" %13s %13lld\n", known > 0 ? std::to_string(known).c_str() : "-",
                        static_cast<long long>((all + ball - 1) / ball));
            std::fflush(stdout);
        }
    }
}

// Two attempts (the limit of one attempt after the first result) of 36 rows out of 1,594,323.
void BM_RandomTowardsDesiredPercentages(benchmark::State& state)
{
    measure(state, [] {
        SilentMessages silent;
        g_ZK_iKürzungsart = 1;
        g_ZK_nAnzahlGewünscht = 36;
        g_ZK_iWunschprozentArt = 4;
        for (int g = 1; g <= kGames; ++g)
            g_ZK_sWunschprozente[4][std::size_t(g)] = {QStringLiteral("30 %"), QStringLiteral("45 %"), QStringLiteral("25 %")};
        reductions::fixNextRunSeed(1);
        ZK_Zufallskürzung_Durchführen(g_window);
    });
}

} // namespace

BENCHMARK(BM_SequentialPass)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RandomTowardsDesiredPercentages)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app::wireProgram();
    if (argc > 2 && std::string(argv[1]) == "--games") {
        kGames = std::max(4, std::min(15, std::atoi(argv[2])));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (argc > 2 && std::string(argv[1]) == "--only") {
        g_only = argv[2];
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (argc > 1 && std::string(argv[1]) == "--rows-table") {
        rowsTable();
        delete g_folder;
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    rankLines();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_folder;
    return 0;
}
