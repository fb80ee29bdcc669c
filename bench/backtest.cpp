// The back-test over ten years of generated weekly lists (13 games): the whole run (load the
// week, create the tip, evaluate, write the lines) against one evaluation pass of the tip's rows
// per week. The aim is 1,000 weeks a second, printed as the ratio that is on this machine.
#include "app/wiring.h"
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/main_state.h"
#include "bettypes/bettype_context.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "tools/backtest_run.h"

#include "full_plan.h"
#include "../tests/support/archive_weeks.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int kWeeks = 520;

double seconds(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::wireProgram();
    QTemporaryDir folder;
    platform::setProgramFolder(folder.path());
    core::setPresenter([](const widgets::MessageRequest&) { return widgets::MessageAnswer{}; });
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    g_WETTART_logDeutsch = true;
    g_WETTART_iAnzRaenge = 4;
    g_WETTART_sSpielplanOrdner = folder.path() + QStringLiteral("/SPIELPLAN/DE13/");
    g_MAIN_sProgrammIni = folder.path() + QStringLiteral("/INI/KelvoraIII.INI");
    platform::createFolder(folder.path() + QStringLiteral("/INI"));
    platform::createFolder(folder.path() + QStringLiteral("/TIPPS"));
    platform::createFolder(g_WETTART_sSpielplanOrdner);
    std::mt19937 rnd(35);
    for (int i = 0; i < kWeeks; ++i)
        platform::writeFileAtomically(g_WETTART_sSpielplanOrdner +
                                          QStringLiteral("DE13-SPIELPLAN-%1-%2.INI").arg(2010 + i / 52).arg(i % 52 + 1, 2, 10, QChar(u'0')),
                                      kvtest::archiveWeekList(2010 + i / 52, i % 52 + 1, i % 7 + 1, rnd));
    platform::profileClearCache();

    // Six banks and seven three-ways: 2,187 rows a week.
    bench::fullThreeWayPlan(13, [](int g) {
        if (g <= 6) {
            g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("1");
            g_TIPP_iWegeJeSpiel[g] = 1;
        }
    });
    g_TIPP_sAktTippMitPfad = folder.path() + QStringLiteral("/TIPPS/BACKTEST.TIPP");
    tools::BacktestParameters p;
    p.fromYear = 2010;
    p.fromWeek = 1;
    p.toYear = 2019;
    p.toWeek = 52;
    p.continueQuestionSeconds = 0;
    tools::writeParameters(p, folder.path() + QStringLiteral("/TIPPS/BACKTEST.INI"));

    setDerivedBetTypeValues(QStringLiteral("0"));
    g_TIPP_iBasisSystemart = 1; // the full system of the plan
    tools::BacktestHooks hooks;
    bool started = false;
    hooks.showSimulationWindow = [&started] {
        coreState.g_YV_logKeineMeldungen = !started; // the first showing starts, the second shows
        started = true;
    };
    // Three rounds, each the whole run and then the yardstick on the rows the run left: one
    // evaluation pass of the played rows per week. The result files start empty each round.
    int lines = 0;
    double run = 1e9, pass = 1e9;
    for (int r = 0; r < 3; ++r) {
        for (const char* name : {"/TIPPS/BACKTEST.TEST", "/TIPPS/BACKTEST-LIGA.TEST"})
            platform::removeFile(folder.path() + QString::fromLatin1(name));
        started = false;
        run = std::min(run, seconds([&] { lines = tools::SIMULATION_Wochen_Durchlaufen(hooks); }));
        pass = std::min(pass, seconds([] {
                            for (int w = 0; w < kWeeks; ++w)
                                tools::backtestEvaluate();
                        }));
    }
    const int played = g_TIPP_nAnzTippsGespielt;
    // Where a week's time goes: loading the list, creating the tip, evaluating it.
    double load = 0, create = 0, evaluate = 0;
    for (const tools::BacktestWeek& w : tools::backtestWeeks(p)) {
        load += seconds([&] { tools::backtestLoadWeek(w.file); });
        create += seconds([] { tools::backtestCreateTip(filters::noContext()); });
        evaluate += seconds([] { tools::backtestEvaluate(); });
    }
    std::printf("per week: load %.2f ms, create %.2f ms, evaluate %.3f ms\n", load * 1e3 / kWeeks, create * 1e3 / kWeeks,
                evaluate * 1e3 / kWeeks);
    // The aim, 1,000 weeks a second, as the ratio it makes to the yardstick on this machine.
    const double aim = kWeeks / 1000.0 / pass;
    std::printf("back-test 520 weeks of 13 games (%d played rows a week) %.0f ms %.0f weeks/s (%d lines) pass %.1f ms ratio %.1fx aim %.1fx\n",
                played, run * 1e3, lines / run, lines, pass * 1e3, run / pass, aim);
    return 0;
}
