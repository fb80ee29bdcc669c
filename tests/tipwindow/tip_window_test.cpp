// The tip-creation window offscreen, the way a new user takes it: a new tip from the main
// window, a plan, the rows, a tip-sign block, the rows view, results, hits and winnings.
#include "app/startup.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/pipeline.h"
#include "fixtures/fixture_list.h"
#include "shell/frm3main.h"
#include "shell/window_registry.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

void noExit() {}

class TipWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
            folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n"
                                        "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n"));
        folder.installLibrarySamples();
        API_Programm_Beenden_EndeSetzen(&noExit);
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        boxes.allowAny(vbNo);
        ASSERT_TRUE(MAIN_Starten());
        main = std::make_unique<frm3Main>();
        kvtest::showWindow(main.get());
        main->Form_Activate();
    }
    void TearDown() override
    {
        // Guarded: deleting a window also deletes its menus, which are top-level widgets too.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows << w;
        for (const QPointer<QWidget>& w : windows)
            if (w && w->objectName() == QLatin1String("frm3TippErstellung"))
                delete w.data();
        main.reset();
        MAIN_Instanzsperre_Freigeben();
        API_Programm_Beenden_EndeSetzen(nullptr);
        widgets::setOpenMode(widgets::OpenMode::Modal);
    }

    // The week's fixture list in memory: 13 games with their teams and the prize quotes.
    void fixtureList()
    {
        g_SPIELPLAN_sVAKennung = QStringLiteral("2026-11");
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sLandKZ[g] = QStringLiteral("D");
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        const double quotes[] = {0, 10000, 100, 10, 1, 0.5, 0, 0};
        for (int r = 1; r <= 7; ++r)
            g_SPIELPLAN_dGewinnquote[r] = quotes[r];
    }

    frm3TippErstellung* openNewTip(const QString& name)
    {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + name;
        main->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        kvtest::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm3TippErstellung") && w->isVisible())
                return static_cast<frm3TippErstellung*>(w);
        return nullptr;
    }

    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    std::unique_ptr<frm3Main> main;
};

TEST_F(TipWindowTest, NewTipPlanRowsBlockResultsHitsAndWinnings)
{
    ASSERT_TRUE(MAIN_FUNC_logFensterVorhanden(QStringLiteral("frm3TippErstellung")));
    fixtureList();
    frm3TippErstellung* w = openNewTip(QStringLiteral("2026-11 NEU.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(g_TIPP_logTippGeändert);
    EXPECT_EQ(w->fixtureGrid->gridSpielplan->gridRowCount(), 13);
    EXPECT_EQ(w->fixtureGrid->gridSpielplan->cellText(3, "Heim"), "Heim 3");

    // The plan: eleven banks and two three-ways, nine rows.
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = g <= 11 ? QStringLiteral("1") : QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = g <= 11 ? 1 : 3;
    }
    TIPPPLAN_Wege_Auswerten();
    FILTERUNG_FUNC_logTippZurücksetzenAb(*w, QStringLiteral("TP"));
    kvtest::click(w->cmdTippErstellen);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(w->tipRows->gridTippreihen->gridRowCount(), 9);
    EXPECT_EQ(w->lblHinweis->text(), "Die Tippreihen sind vollständig erzeugt!");

    // A tip-sign block through the block model: no away win in any game.
    for (int g = 1; g <= 13; ++g)
        g_BLOCKFILTER_iSpielauswahl[0][1][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[0][1][0] = 13;
    g_BLOCKFILTER_sMaximum[0][1][3] = QStringLiteral("0");
    FILTERUNG_FUNC_logTippZurücksetzenAb(*w, QStringLiteral("TZ"));
    kvtest::click(w->cmdTippErstellen);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 4);
    ASSERT_EQ(w->tipRows->gridTippreihen->gridRowCount(), 4);
    EXPECT_EQ(w->tipRows->gridTippreihen->cellText(1, "Tipp1"), "1");

    // Results: every home side wins.
    for (int g = 1; g <= 13; ++g)
        w->fixtureGrid->enterResult(g, QStringLiteral("TorErg"), QStringLiteral("2:1"));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[13], "1");
    EXPECT_EQ(w->tipRows->gridTippreihen->cellText(1, "Treffer").toInt() >= 11, true);

    kvtest::click(w->cmdTrefferbilanzAnzeigenX);
    const evaluation::HitBalance& b = w->hitBalance->balance();
    EXPECT_EQ(b.counts[13], 1);
    EXPECT_EQ(b.counts[12], 2);
    EXPECT_EQ(b.counts[11], 1);
    auto* grid = w->hitBalance->gridTrefferbilanz;
    EXPECT_EQ(grid->cellText(1, "TREFFER"), "1");
    EXPECT_EQ(grid->cellText(1, "GEWINN"), "10.000,00"); // paid from the hits, at the bet type's stake
    EXPECT_EQ(grid->cellText(2, "GEWINN"), "200,00");
    EXPECT_TRUE(w->hitBalance->lblFooter->text().contains(g_WETTART_iAnzRaenge >= 3 ? "10.210,00" : "10.200,00"));

    // The win evaluation lists the winning rows, the best first, with their winnings.
    kvtest::click(w->cmdProgrammfunktion(8));
    auto* gw = w->winEvaluation->gridGewinnauswertung;
    ASSERT_GE(gw->gridRowCount(), 3);
    EXPECT_EQ(gw->cellText(1, "Treffer"), "13");
    EXPECT_EQ(gw->cellText(1, "GEWINN"), "10.000,00");
}

TEST_F(TipWindowTest, ViewOptionsAndPlacementAreKept)
{
    fixtureList();
    frm3TippErstellung* w = openNewTip(QStringLiteral("2026-11 OPT.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(1024, 602));
    kvtest::click(w->chkTrefferFärben(1));
    kvtest::typeText(w->txtAnzTippfelder, "6");
    EXPECT_EQ(INI_FUNC_iGetCheckBox("DARSTELLUNG", "Treffer färben", 0, g_MAIN_sProgrammIni), 1);
    EXPECT_EQ(INI_FUNC_sGetString("SCHEINDRUCK", "Max. Druck Tipps je Schein", "", g_WETTART_sUserIni), "6");
    delete w;

    frm3TippErstellung* again = openNewTip(QStringLiteral("2026-11 OPT2.TIPP"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->chkTrefferFärben(4)->isChecked());
    EXPECT_EQ(again->txtAnzTippfelder->text(), "6");
}

} // namespace
