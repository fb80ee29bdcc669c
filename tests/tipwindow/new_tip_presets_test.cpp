// A new tip as a new user makes it: the program's default settings, the presets of the user
// settings, the proposal box answered, the window's own buttons. The tip gets the preset plan,
// is cut only when the settings ask for a reduction, and an empty plan makes no rows.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "filters/tip_create_panel.h"
#include "reductions/random_panel.h"
#include "reductions/reduction_state.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

class NewTipPresetsTest : public kvtest::TipWindowFixture {
protected:
    // `allgemein`: the random-reduction preferences of the general settings.
    void start(const QString& allgemein)
    {
        startProgram(allgemein);
        weekFixtureList();
    }

    // The preset plan of the user settings of the bet type.
    static void presetPlan(int banks, int twoWays, int threeWays)
    {
        const QString all = QStringLiteral("ALLGEMEIN");
        INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Bänke"), QString::number(banks), g_WETTART_sUserIni);
        INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Zweiwege"), QString::number(twoWays), g_WETTART_sUserIni);
        INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Dreiwege"), QString::number(threeWays), g_WETTART_sUserIni);
    }

    // A new tip opened from the main window, its proposal box answered with Yes.
    frm3TippErstellung* newTip(const QString& name)
    {
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbYes);
        return openTip(name);
    }

    static int gamesWithWays(int ways)
    {
        int n = 0;
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g)
            n += g_TIPP_iWegeJeSpiel[g] == ways;
        return n;
    }

    kvtest::MessageBoxResponder boxes;
};

TEST_F(NewTipPresetsTest, TheNewTipTakesThePresetPlanOfTheUserSettings)
{
    start(QString());
    const struct {
        int banks, twoWays, threeWays;
    } presets[] = {{0, 0, 13}, {3, 4, 6}, {13, 0, 0}};
    for (const auto& p : presets) {
        SCOPED_TRACE(testing::Message() << p.banks << "/" << p.twoWays << "/" << p.threeWays);
        presetPlan(p.banks, p.twoWays, p.threeWays);
        frm3TippErstellung* w = newTip(QStringLiteral("PLAN-%1-%2-%3.TIPP").arg(p.banks).arg(p.twoWays).arg(p.threeWays));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Dreiwege eingesetzt."))) << boxes.last().text.toStdString();
        EXPECT_EQ(gamesWithWays(1), p.banks);
        EXPECT_EQ(gamesWithWays(2), p.twoWays);
        EXPECT_EQ(gamesWithWays(3), p.threeWays);
        widgets::DataGrid* plan = panels::gridTippplanFürEingabe(*w->planGrid());
        EXPECT_EQ(plan->gridRowCount(), 13);
        // The sign switch shows its circle arrow in the grid's own font, not a letter of a symbol font.
        const QString symbol = plan->cellText(1, testgrid::kW);
        ASSERT_EQ(symbol.size(), 1);
        EXPECT_FALSE(symbol.at(0).isLetterOrNumber()) << symbol.toStdString();
        EXPECT_TRUE(QFontMetrics(plan->font()).inFont(symbol.at(0))) << symbol.toStdString();
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }
}

// The settings keep a proposed row count beside the preferred reduction; with the preference
// "keine" the first creation of a new tip keeps every row of its plan.
TEST_F(NewTipPresetsTest, WithoutAPreferredReductionTheFirstCreationKeepsEveryRow)
{
    start(QStringLiteral("WP Vorschlag Tippreihenanzahl=36\nWP Bevorzugte Verteilung=0\n"));
    presetPlan(3, 4, 6);
    frm3TippErstellung* w = newTip(QStringLiteral("WOCHE.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_ZK_iKürzungsart, 0);
    EXPECT_TRUE(panels::optZKFilterungOnOff(*w->filterArea()->randomPanel(), 0)->isChecked());
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 11664);
    EXPECT_EQ(g_TIPP_nAnzEntfZK, 0);
    EXPECT_FALSE(boxes.saw(QStringLiteral("Zufallskürzung")));
}

// A preferred reduction is preset, and the panel shows it before anything runs.
TEST_F(NewTipPresetsTest, APreferredReductionIsShownInThePanel)
{
    start(QStringLiteral("WP Vorschlag Tippreihenanzahl=36\nWP Bevorzugte Verteilung=4\n"));
    presetPlan(3, 4, 6);
    frm3TippErstellung* w = newTip(QStringLiteral("WOCHE.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_ZK_iKürzungsart, 1);
    EXPECT_TRUE(panels::optZKFilterungOnOff(*w->filterArea()->randomPanel(), 1)->isChecked());
    EXPECT_EQ(panels::txtZKVorgabeTipps(*w->filterArea()->randomPanel())->value(), 36);
}

// An empty plan becomes all banks "1" when rows are created, after a notice; looking at
// another part before leaves it empty.
TEST_F(NewTipPresetsTest, CreatingOnAnEmptyPlanMakesEveryGameTheBankOneAfterANotice)
{
    start(QString());
    presetPlan(0, 0, 0);
    frm3TippErstellung* w = newTip(QStringLiteral("LEER.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gamesWithWays(0), 13);
    kvtest::click(w->cmdProgrammfunktion(7));
    kvtest::click(w->cmdProgrammfunktion(0));
    EXPECT_EQ(gamesWithWays(0), 13);
    boxes.expect(QStringLiteral("Tipp-Plan ist leer"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_TRUE(boxes.saw(QStringLiteral("Alle Spiele werden deshalb als Bank \"1\"")));
    EXPECT_EQ(gamesWithWays(1), 13);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_TIPPPLAN_sGrundtipp[g], QStringLiteral("1")) << g;
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 1);
    EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), QStringLiteral("Tippreihen vollständig"));
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
}

// A new tip opens with the plan's first cell as the current cell: what the player types at once,
// without a click, goes there, whether the hint was answered Yes or No or is switched off.
struct NewTipHint {
    const char* name;
    const char* allgemein;
    int answer; // to the hint; 0: no hint shown
};

class NewTipTyping : public NewTipPresetsTest, public ::testing::WithParamInterface<NewTipHint> {};

TEST_P(NewTipTyping, KeysTypedAtOnceLandInThePlan)
{
    start(QString::fromLatin1(GetParam().allgemein));
    presetPlan(0, 0, 0);
    if (GetParam().answer != 0)
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), GetParam().answer);
    frm3TippErstellung* w = openTip(QStringLiteral("TASTEN.TIPP"));
    ASSERT_NE(w, nullptr);
    widgets::DataGrid* plan = panels::gridTippplanFürEingabe(*w->planGrid());
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, plan) << (focus ? focus->objectName().toStdString() : "no focus");
    kvtest::typeAllAtOnce(QStringLiteral("1\n12\n210\n"));
    const char* const typed[] = {"1", "12", "210", ""};
    for (int g = 1; g <= 4; ++g) {
        QString signs;
        for (const widgets::ColumnKey& k : {testgrid::kA, testgrid::kB, testgrid::kC})
            signs += plan->cellText(g, k);
        EXPECT_EQ(signs, QString::fromLatin1(typed[g - 1])) << "game " << g;
    }
}

INSTANTIATE_TEST_SUITE_P(HintYesNoOrOff, NewTipTyping,
                         ::testing::Values(NewTipHint{"Yes", "", vbYes}, NewTipHint{"No", "", vbNo},
                                           NewTipHint{"Off", "Hinweis Tipp-Neuanlage anzeigen=0\n", 0}),
                         [](const ::testing::TestParamInfo<NewTipHint>& info) { return std::string(info.param.name); });

} // namespace

// A new tip opened while the tip of another week is shown, with no list of its own at hand,
// starts without a list: it shows none of the other tip's pairings, results or quotes.
TEST_F(NewTipPresetsTest, ANewTipWithoutAListOfItsOwnShowsNoneOfTheOtherTip)
{
    start(QString());
    frm3TippErstellung* w = newTip(QStringLiteral("2026-11 ERSTER.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(g_SPIELPLAN_sHeim[1], QStringLiteral("Heim 1"));
    // The new-tip button of the tip-file frame; no list of this week is there to download.
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("2026-12 ZWEITER"));
    boxes.allowAny(vbNo);
    kvtest::click(kvtest::tipFileControl<QPushButton>(w, QStringLiteral("cmdDateiNeu")));
    kvtest::processEvents();
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, g_WETTART_sTippOrdner + QStringLiteral("2026-12 ZWEITER.TIPP"));
    EXPECT_TRUE(g_SPIELPLAN_sVAKennung.isEmpty()) << g_SPIELPLAN_sVAKennung.toStdString();
    for (int g = 1; g <= 13; ++g) {
        EXPECT_TRUE(g_SPIELPLAN_sHeim[g].isEmpty()) << g;
        EXPECT_TRUE(g_SPIELPLAN_sGast[g].isEmpty()) << g;
    }
    EXPECT_EQ(g_SPIELPLAN_dGewinnquote[1], 0.0);
    const QString shown = w->fixtureGrid()->SPIELPLAN_FUNC_sGridSpielplanInhalt();
    EXPECT_FALSE(shown.contains(QStringLiteral("Heim 1"))) << shown.toStdString();
}
