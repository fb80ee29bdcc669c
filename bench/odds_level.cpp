// The archive tools over ten years of generated weekly lists, against reading their files once:
// the odds-level table and the results history, and the tools of the fixture-list window that
// derive each week's predictions from its file (special statistics, level hit-class files,
// week details) and the odds-to-percent batch.
#include "app/wiring.h"
#include "bettypes/bettype_context.h"
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "fixturewindow/archive_weeks.h"
#include "fixturewindow/archive_tools_panel.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/level_files_panel.h"
#include "fixturewindow/frm3spielplan.h"
#include "fixtures/odds_level_table.h"
#include "fixtures/results_history.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"
#include "predictions/week_derivation.h"
#include "sequential_pass.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWeeks = 520;

QTemporaryDir* g_folder = nullptr;
QStringList g_files;
std::vector<QByteArray> g_contents;

// A list as the fixture window stores it: header, pairings, results, prize data and the
// prediction tables, about the size of a real one.
QByteArray weekFile(int week, std::mt19937& rnd)
{
    const auto games = [&](auto value) {
        QString s;
        for (int g = 0; g <= 15; ++g)
            s += (g == 0 ? QString() : value(g)) + u';';
        return s;
    };
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=%1/%2\r\n").arg(week % 52 + 1).arg(2010 + week / 52);
    t += QStringLiteral("Heim=") + games([](int g) { return QStringLiteral("Heimverein %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Gast=") + games([](int g) { return QStringLiteral("Gastverein %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Toto-Kennziffer=") + games([&](int) { return QString::number(rnd() % 3); }) + "\r\n";
    t += QStringLiteral("VA Beginn Datum=01.01.2015\r\n");
    t += QStringLiteral("Tor-Ergebnis=") + games([&](int) { return QStringLiteral("%1:%2").arg(rnd() % 4).arg(rnd() % 3); }) + "\r\n";
    const double stake = 600000 + rnd() % 900000;
    t += QStringLiteral("Gesamter Spieleinsatz=%1\r\n").arg(stake, 0, 'f', 2).replace(u'.', u',');
    t += QStringLiteral("Anzahl Gewinner=;%1;%2;%3;%4;;;\r\n")
             .arg(rnd() % 6)
             .arg(20 + rnd() % 400)
             .arg(400 + rnd() % 4000)
             .arg(3000 + rnd() % 30000);
    for (int type = 1; type <= 6; ++type) {
        // The three percentages of a game add up to 100, as the window's predictions expect.
        int percent[16][3];
        for (auto& p : percent) {
            p[0] = 20 + int(rnd() % 30);
            p[1] = 20 + int(rnd() % 30);
            p[2] = 100 - p[0] - p[1];
        }
        for (int o = 0; o <= 2; ++o) {
            t += QStringLiteral("Prognose ProzentArt %1/%2=").arg(type).arg(o) +
                 games([&](int g) { return QString::number(percent[g][o]); }) + "\r\n";
            t += QStringLiteral("Prognose QuotenArt %1/%2=").arg(type).arg(o) +
                 games([&](int) { return QStringLiteral("%1,%2").arg(1 + rnd() % 6).arg(rnd() % 100, 2, 10, QChar(u'0')); }) +
                 "\r\n";
        }
    }
    return platform::toCp1252(t);
}

void setUpArchive()
{
    if (g_folder)
        return;
    g_folder = new QTemporaryDir;
    // KV_BENCH_KEEP keeps the folder with the files the tools wrote, to compare them.
    if (qEnvironmentVariableIsSet("KV_BENCH_KEEP")) {
        g_folder->setAutoRemove(false);
        std::printf("program folder %s\n", qPrintable(g_folder->path()));
    }
    platform::setProgramFolder(g_folder->path());
    core::setPresenter([](const widgets::MessageRequest&) { return widgets::MessageAnswer{}; });
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    g_WETTART_logDeutsch = true;
    g_WETTART_iAnzSpiele = g_WETTART_iAnzHauptspiele = 13;
    g_WETTART_iAnzRaenge = 4;
    setDerivedBetTypeValues(QStringLiteral("0")); // sign symbols the predictions show
    g_WETTART_sWettartIni = g_folder->path() + QStringLiteral("/INI/WETTART-DE13.INI");
    g_WETTART_sSpielplanOrdner = g_folder->path() + QStringLiteral("/SPIELPLAN/DE13/");
    g_MAIN_sProgrammIni = g_folder->path() + QStringLiteral("/INI/KelvoraIII.INI");
    // The user settings file holds the slot of the list the window opens with.
    g_WETTART_sUserIni = g_folder->path() + QStringLiteral("/INI/USER-DE13.INI");
    platform::createFolder(g_folder->path() + QStringLiteral("/INI"));
    platform::createFolder(g_WETTART_sSpielplanOrdner);
    std::mt19937 rnd(30);
    for (int w = 0; w < kWeeks; ++w) {
        g_files.append(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-%1-%2.INI").arg(2010 + w / 52).arg(w % 52 + 1, 2, 10, QChar(u'0')));
        g_contents.push_back(weekFile(w, rnd));
    }
}

// Every list without classes again, nothing cached: the state of a first run.
void freshArchive()
{
    for (int w = 0; w < kWeeks; ++w)
        platform::writeFileAtomically(g_files[w], g_contents[size_t(w)]);
    platform::removeFile(g_WETTART_sWettartIni);
    platform::profileClearCache();
}

void readOnce()
{
    qsizetype bytes = 0;
    for (const QString& f : g_files)
        bytes += platform::readLocalFileAs(f, platform::FileKind::Any).bytes.size();
    benchmark::DoNotOptimize(bytes);
}

void BM_OddsLevelTable(benchmark::State& state)
{
    setUpArchive();
    for (auto _ : state) {
        state.PauseTiming();
        freshArchive();
        state.ResumeTiming();
        SPIELPLAN_Quotenniveau_Tabelle_Erstellen();
    }
    state.counters["weeks/s"] = benchmark::Counter(kWeeks * double(state.iterations()), benchmark::Counter::kIsRate);
}

// A first run writes the classes into all 520 files (each a flushed atomic write); a rerun
// over an unchanged archive writes nothing and shows the reading and ranking alone.
void printRatios()
{
    setUpArchive();
    const auto run = [] { SPIELPLAN_Quotenniveau_Tabelle_Erstellen(); };
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        const std::string cores = threads == 0 ? "" : " one core";
        // Left out (KV_BENCH_LINE), the first run still leaves the archive the later lines read.
        if (bench::compareWithPass("odds-level table 520 weeks first run" + cores, 2000, run, readOnce, 3, freshArchive) == 0) {
            freshArchive();
            run();
        }
        bench::compareWithPass("odds-level table 520 weeks rerun" + cores, threads == 0 ? 5 : 6, run, readOnce, 3,
                               platform::profileClearCache);
    }
    platform::setPoolThreadLimit(0);
    for (int threads : {1, 0}) {
        platform::setPoolThreadLimit(threads);
        bench::compareWithPass(std::string("results history 520 weeks") + (threads ? " one core" : ""), threads ? 8 : 3,
                               [] { SPIELPLAN_Gewinnzahlen_Dateien_Schreiben(); }, readOnce, 3);
    }
}

// The window's tools derive every week from its file alone, on the pool; each runs three times
// per core setting, alternately with a read of the archive.
void printWindowToolRatios()
{
    setUpArchive();
    freshArchive();
    SPIELPLAN_Quotenniveau_Tabelle_Erstellen(); // the levels the hit-class files select by
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("0"), g_MAIN_sProgrammIni);
    SPIELPLAN_Aktualitätspfad_Speichern(1, g_files.back());
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    w.show();
    w.activateWindow();
    QCoreApplication::processEvents();
    const QString shown = w.findChild<QLineEdit*>(QStringLiteral("txtWWJJJJ"))->text();
    if (shown != u"52/2019")
        std::printf("the window shows no list (%s)\n", qPrintable(shown));
    // The tools as a user starts them: the archive-tools row and the level-files row.
    auto* tools = w.findChild<fixturewindow::ArchiveToolsPanel*>(QStringLiteral("pnlArchivwerkzeuge"));
    auto* levelFiles = w.findChild<fixturewindow::LevelFilesPanel*>(QStringLiteral("pnlNiveauDateien"));
    const auto runLevelFiles = [levelFiles](int item, int rank, int from, int to) {
        const std::pair<const char*, int> boxes[] = {{"spnRang", rank}, {"spnNiveauVon", from}, {"spnNiveauBis", to}, {"spnFavoriten", -1}};
        for (const auto& [name, value] : boxes)
            levelFiles->findChild<QSpinBox*>(QString::fromLatin1(name))->setValue(value);
        levelFiles->runItem(item);
    };
    const auto seconds = [](const std::function<void()>& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    // The lines written show that every week went through.
    const auto lines = [](const QString& path) { return int(platform::readFileAs(path, platform::FileKind::Any).bytes.count("\r\n")); };
    // Three rounds, each a read of the archive and then the tool (a rerun rewrites its files as
    // a user's second run does); the fastest of each.
    const auto timed = [&](const std::string& name, double aim, const std::function<void()>& tool, const QString& output) {
        if (!bench::wanted(name))
            return;
        double s = 1e9, read = 1e9;
        for (int round = 0; round < 3; ++round) {
            read = std::min(read, seconds(readOnce));
            s = std::min(s, seconds(tool));
        }
        std::printf("%s %.0f ms %.0f weeks/s (%d lines) pass %.1f ms ratio %.0fx aim %.0fx\n", name.c_str(), s * 1e3, kWeeks / s,
                    output.isEmpty() ? 0 : lines(output), read * 1e3, s / read, aim);
        std::fflush(stdout);
    };
    const QString import = g_folder->path() + QStringLiteral("/TIPPS/IMPORT/");
    // Aims: a week's derivation parses its ~17 kB list into a profile document, looks up the
    // about 30 keys its option's table is derived from (not all 120 prediction keys of the
    // list), orders and ranks 13 games and computes the p-value of its result row: on one core
    // about 0.06 ms a week, 5-8x a plain read of its bytes. The tools make their lines on the
    // pool too; the window's thread keeps the save check, the listing of the folder, the
    // joining of the lines and the writing of the files (the favourite series goes through the
    // weeks once and writes its 44 files as one set, each flushed). The pool divides the
    // derivation by the cores that are free, which on this shared machine are seldom all eight.
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        const std::string cores = threads == 0 ? " all cores" : " one core";
        // Within 5x one read of the archive on all cores.
        const double aim = threads == 0 ? 5 : 70;
        timed("week derivation 520 weeks" + cores, aim, [&] {
            fixturewindow::ArchiveWeekInputs in;
            in.week = predictions::currentWeekOptions(0);
            const fixturewindow::ArchiveWeeks weeks(fixturewindow::archiveFiles(), in);
            benchmark::DoNotOptimize(weeks.find(g_files.front()));
        }, QString());
        timed("special statistics 520 weeks" + cores, aim, [&] { tools->writeSpecialStatistics(); },
              g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-Spezial.txt"));
        timed("level hit-class files 520 weeks (favourite series, 4 passes)" + cores, aim,
              [&] { runLevelFiles(2, 1, 1, 7); }, import + QStringLiteral("RANG1-RFc-NIV-1234567-0FAVX.TXT"));
        timed("level week details 520 weeks" + cores, aim, [&] { runLevelFiles(3, 1, 0, 7); },
              import + QStringLiteral("RANG1-RF-NIV-01234567.TXT"));
    }
    platform::setPoolThreadLimit(0);
    // The batch's pass over the archive (every list older than a name after the newest), each
    // round on the archive as generated, so that every list changes and is written, its old
    // files on the disk first; alternately with a read of the archive. Aim: 2,000 weeks a
    // second, that is 260 ms for the 520 weeks, expressed against the fastest read.
    const auto archiveOnDisk = [] {
        freshArchive();
        const int fd = ::open(QFile::encodeName(g_folder->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    };
    for (int threads : {0, 2, 1}) {
        const std::string cores = threads == 0 ? "" : threads == 1 ? " one core" : " two cores";
        if (!bench::wanted("odds-to-percent batch 520 weeks" + cores))
            continue;
        platform::setPoolThreadLimit(threads);
        std::vector<double> batch, pass;
        int converted = 0;
        for (int round = 0; round < 3; ++round) {
            pass.push_back(seconds(readOnce));
            archiveOnDisk();
            batch.push_back(seconds([&] {
                converted = fixturewindow::convertOlderLists(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-9999-99.INI"), 1)
                                .converted;
            }));
        }
        const bench::Timing b = bench::summarise(batch), p = bench::summarise(pass);
        std::printf("odds-to-percent batch 520 weeks%s (%d lists converted) %.0f ms (median %.0f ms) %.0f weeks/s pass %.1f ms "
                    "(median %.1f ms) ratio %.0fx aim %.0fx\n",
                    cores.c_str(), converted, b.min * 1e3, b.median * 1e3, kWeeks / b.min, p.min * 1e3, p.median * 1e3,
                    b.min / p.min, kWeeks / 2000.0 / p.min);
        std::fflush(stdout);
    }
    platform::setPoolThreadLimit(0);
    w.hide();
}

} // namespace

BENCHMARK(BM_OddsLevelTable)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::wireProgram();
    printRatios();
    printWindowToolRatios();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_folder;
    return 0;
}
