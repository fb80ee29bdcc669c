// The back-test over ten years of generated weekly lists (13 games): weeks per second of the
// whole run (load the week, create the tip, evaluate, write the line) against one evaluation
// pass of the tip's rows per week.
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

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int kWeeks = 520;

QByteArray weekList(int year, int week, int level, std::mt19937& rnd)
{
    const auto games = [](auto value) {
        QString s;
        for (int g = 0; g <= 15; ++g)
            s += (g == 0 || g > 13 ? QString() : value(g)) + u';';
        return s;
    };
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=%1/%2\r\nQuotenniveau=%3\r\n").arg(week).arg(year).arg(level);
    t += QStringLiteral("Heim=") + games([](int g) { return QStringLiteral("Heimverein %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Gast=") + games([](int g) { return QStringLiteral("Gastverein %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Toto-Kennziffer=") + games([&](int) { return QString::number(rnd() % 3); }) + "\r\n";
    t += QStringLiteral("Anzahl Gewinner=;%1;%2;%3;%4;;;\r\n").arg(rnd() % 6).arg(20 + rnd() % 400).arg(400 + rnd() % 4000).arg(3000 + rnd() % 30000);
    t += QStringLiteral("Gewinnquoten=;%1,00;%2,50;%3,10;%4,20;;;\r\n").arg(5000 + rnd() % 90000).arg(100 + rnd() % 900).arg(10 + rnd() % 90).arg(1 + rnd() % 9);
    for (int type = 1; type <= 6; ++type) {
        int percent[16][3];
        for (auto& p : percent) {
            p[0] = 20 + int(rnd() % 30);
            p[1] = 20 + int(rnd() % 30);
            p[2] = 100 - p[0] - p[1];
        }
        for (int o = 0; o <= 2; ++o)
            t += QStringLiteral("Prognose ProzentArt %1/%2=").arg(type).arg(o) + games([&](int g) { return QString::number(percent[g][o]); }) + "\r\n";
    }
    return platform::toCp1252(t);
}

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
                                      weekList(2010 + i / 52, i % 52 + 1, i % 7 + 1, rnd));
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
    p.vonJahr = 2010;
    p.vonWoche = 1;
    p.bisJahr = 2019;
    p.bisWoche = 52;
    p.anzeigeAbfrage = 0;
    tools::writeParameters(p, folder.path() + QStringLiteral("/TIPPS/BACKTEST.INI"));

    setDerivedBetTypeValues(QStringLiteral("0"));
    g_TIPP_iBasisSystemart = 1; // the full system of the plan
    tools::BacktestHooks hooks;
    bool started = false;
    hooks.showSimulationWindow = [&started] {
        coreState.g_YV_logKeineMeldungen = !started; // the first showing starts, the second shows
        started = true;
    };
    int lines = 0;
    const double run = seconds([&] { lines = tools::SIMULATION_Wochen_Durchlaufen(hooks); });
    const int played = g_TIPP_nAnzTippsGespielt;
    double pass = 1e9;
    for (int r = 0; r < 3; ++r)
        pass = std::min(pass, seconds([] {
                            for (int w = 0; w < kWeeks; ++w)
                                tools::backtestEvaluate();
                        }));
    // Where a week's time goes: loading the list, creating the tip, evaluating it.
    double load = 0, create = 0, evaluate = 0;
    for (const tools::BacktestWeek& w : tools::backtestWeeks(p)) {
        load += seconds([&] { tools::backtestLoadWeek(w.datei); });
        create += seconds([] { tools::backtestCreateTip(); });
        evaluate += seconds([] { tools::backtestEvaluate(); });
    }
    std::printf("per week: load %.2f ms, create %.2f ms, evaluate %.3f ms\n", load * 1e3 / kWeeks, create * 1e3 / kWeeks,
                evaluate * 1e3 / kWeeks);
    std::printf("back-test 520 weeks of 13 games (%d played rows a week): %.0f ms, %.0f weeks/s, %d lines\n", played, run * 1e3,
                lines / run, lines);
    std::printf("one evaluation pass per week: %.1f ms, %.0f weeks/s; ratio %.0fx\n", pass * 1e3, kWeeks / pass, run / pass);
    return 0;
}
