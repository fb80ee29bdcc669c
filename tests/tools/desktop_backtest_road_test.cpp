// A back-test on a real desktop: a new tip of the preset plan created, the simulation over the
// archived lists chosen from the tip-file frame's context menu with the right mouse button, a
// span and an odds-level range typed, the new tip stored first, the run answered at its continue
// questions, the results shown and stored with the tip, and the window holding its own tip again.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "support/tool_window_controls.h"
#include "support/archive_weeks.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/file_dialog_responder.h"
#include "support/shown_box_responder.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "tipwindow/tip_file_panel.h"
#include "tools/frm3simulation.h"
#include "tools/result_files.h"
#include "widgets/data_grid.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <random>

using namespace toolcontrols;

namespace {

class DesktopBacktestRoad : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        startProgram();
    }
    // Weeks 1..count of 2010 archived at the level `level` gives each, the list of this week that
    // a new tip takes, and new tips of nine rows (11 banks, 2 three-ways) preset.
    static void archiveAndPreset(int count, const std::function<int(int)>& level, unsigned seed)
    {
        std::mt19937 rnd(seed);
        for (int week = 1; week <= count; ++week)
            ASSERT_TRUE(platform::writeFileAtomically(
                g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2010-%1.INI").arg(week, 2, 10, QChar(u'0')),
                kvtest::archiveWeekList(2010, week, level(week), rnd)));
        ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI"),
                                                  kvtest::archiveWeekList(2026, 11, 1, rnd)));
        platform::profileClearCache();
        const QString all = QStringLiteral("ALLGEMEIN");
        INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Bänke"), QStringLiteral("11"), g_WETTART_sUserIni);
        INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Zweiwege"), QStringLiteral("0"), g_WETTART_sUserIni);
        INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Dreiwege"), QStringLiteral("2"), g_WETTART_sUserIni);
    }
    // The span of 2010, the level range and the continue question typed into the simulation window.
    static void typeRun(frm3Simulation* w, const char* fromWeek, const char* toWeek, const char* levelFrom, const char* levelTo,
                        const char* question)
    {
        kvtest::DesktopUser::click(optSimZeitraum(*w, 3));
        const std::pair<QWidget*, const char*> fields[] = {
            {txtJJJJVon(*w), "2010"}, {txtWWVon(*w), fromWeek}, {txtJJJJBis(*w), "2010"}, {txtWWBis(*w), toWeek},
            {txtQuotenNiveauVon(*w), levelFrom}, {txtQuotenNiveauBis(*w), levelTo}, {txtAbbruchAbfrageSekunden(*w), question}};
        for (const auto& [field, text] : fields)
            kvtest::typeIntoField(field, QString::fromLatin1(text));
    }
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::FileDialogResponder dialogs;
};

TEST_F(DesktopBacktestRoad, SpanOfArchivedWeeksFromTheTipFileFrame)
{
    using kvtest::DesktopUser;
    // Weeks 1..8 of 2010 archived, week w at odds level (w - 1) % 7 + 1.
    archiveAndPreset(8, [](int week) { return (week - 1) % 7 + 1; }, 35);

    frm3Main* main = mainWindow();
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    QString tipIni;
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("backtest"));
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), QStringLiteral("cmdJa"));
        kvtest::chooseMainMenu(main, 1, QStringLiteral("Neuen Tipp anlegen"));
    });
    user.in(QStringLiteral("frm3TippErstellung"), [&](QWidget* window) {
        auto* w = static_cast<frm3TippErstellung*>(window);
        DesktopUser::click(kvtest::cmdTippErstellen(w));
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
        tipIni = g_TIPP_sAktTippMitPfad;
        tipIni.chop(5);
        tipIni += QStringLiteral(".INI");
        tipwindow::TipFilePanel* frame = w->tipFilePanel();
        EXPECT_EQ(frame->findChild<QAction*>(QStringLiteral("mnuSimulation"))->text(), QStringLiteral("Simulation über archivierte Spielpläne ..."));
        DesktopUser::choose(frame, kvtest::control<QMenu>(frame, QStringLiteral("mnuTippDatei")), frame->findChild<QAction*>(QStringLiteral("mnuSimulation")), Qt::RightButton, DesktopUser::bareSpot(frame));
    });
    // Levels 3..7 of weeks 2..6 take weeks 3 to 6; the No at the second question ends the run
    // after week 4.
    user.in(QStringLiteral("frm3Simulation"), [&](QWidget* window) {
        auto* w = static_cast<frm3Simulation*>(window);
        typeRun(w, "2", "6", "3", "7", "99");
        boxes.expect(QStringLiteral("Soll der Tipp BACKTEST jetzt gespeichert und die Simulation gestartet werden?"), QStringLiteral("cmdJa"))
            .expect(QStringLiteral("Simulation fortführen"), QStringLiteral("cmdJa"))
            .expect(QStringLiteral("Simulation fortführen"), QStringLiteral("cmdNein"))
            .expect(QStringLiteral("Die Simulation wurde mit 'Nein' bei 'Simulation fortführen' beendet."));
        DesktopUser::click(cmdSimulationStarten(*w));
    });
    user.in(QStringLiteral("frm3Simulation"), [&](QWidget* window) {
        auto* w = static_cast<frm3Simulation*>(window);
        EXPECT_EQ(gridSimulationsErgebnis(*w)->gridRowCount() - 8, 2); // the two weeks run
        DesktopUser::click(cmdBeenden(*w));
    });
    // The window holds the tip as stored before the run, its own week's list included; leaving
    // asks nothing.
    user.in(QStringLiteral("frm3TippErstellung"), [&](QWidget* w) {
        EXPECT_EQ(kvtest::cmdTippErstellen(static_cast<frm3TippErstellung*>(w))->text(), QStringLiteral("Tippreihen vollständig"));
        EXPECT_EQ(g_SPIELPLAN_sVAKennung, QStringLiteral("11/2026"));
        DesktopUser::click(static_cast<frm3TippErstellung*>(w)->cmdProgrammfunktion(10));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
    const QStringList lines = tools::readResultLines(tipIni);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2010;03;3;"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2010;04;4;"))) << lines[1].toStdString();
}

// The continue question at 0 s: the run goes through the span unasked, also while the tip window
// lies minimised; its closing message comes in front, the simulation window comes back active,
// and the tip window holds its own week again.
TEST_F(DesktopBacktestRoad, ZeroSecondQuestionEndsInFrontOfTheUser)
{
    using kvtest::DesktopUser;
    archiveAndPreset(5, [](int) { return 3; }, 36);
    frm3Main* main = mainWindow();
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "tip window minimised" : "tip window in front");
        kvtest::ShownBoxResponder boxes;
        DesktopUser user;
        frm3TippErstellung* tip = nullptr;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
            dialogs.answer(g_WETTART_sTippOrdner + (minimised ? QStringLiteral("nullsek2") : QStringLiteral("nullsek1")));
            boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), QStringLiteral("cmdJa"));
            kvtest::chooseMainMenu(main, 1, QStringLiteral("Neuen Tipp anlegen"));
        });
        user.in(QStringLiteral("frm3TippErstellung"), [&](QWidget* window) {
            tip = static_cast<frm3TippErstellung*>(window);
            DesktopUser::click(kvtest::cmdTippErstellen(tip));
            tipwindow::TipFilePanel* frame = tip->tipFilePanel();
            DesktopUser::choose(frame, kvtest::control<QMenu>(frame, QStringLiteral("mnuTippDatei")),
                                frame->findChild<QAction*>(QStringLiteral("mnuSimulation")), Qt::RightButton, DesktopUser::bareSpot(frame));
        });
        user.in(QStringLiteral("frm3Simulation"), [&](QWidget* window) {
            typeRun(static_cast<frm3Simulation*>(window), "1", "5", "1", "7", "0");
            boxes.expect(QStringLiteral("jetzt gespeichert und die Simulation gestartet werden?"), QStringLiteral("cmdJa"))
                .expect(QStringLiteral("Die Simulation ist abgeschlossen"));
            DesktopUser::click(cmdSimulationStarten(*static_cast<frm3Simulation*>(window)));
            if (minimised)
                tip->showMinimized();
        });
        user.in(QStringLiteral("frm3Simulation"), [&](QWidget* window) {
            EXPECT_EQ(gridSimulationsErgebnis(*static_cast<frm3Simulation*>(window))->gridRowCount() - 8, 5);
            EXPECT_EQ(boxes.texts().size(), 3);
            DesktopUser::click(cmdBeenden(*static_cast<frm3Simulation*>(window)));
        });
        user.in(QStringLiteral("frm3TippErstellung"), [&](QWidget* w) {
            EXPECT_EQ(g_SPIELPLAN_sVAKennung, QStringLiteral("11/2026"));
            DesktopUser::click(static_cast<frm3TippErstellung*>(w)->cmdProgrammfunktion(10));
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run());
    }
}

} // namespace
