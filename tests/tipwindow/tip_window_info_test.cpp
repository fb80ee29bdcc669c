// The INFO panel of the tip window offscreen: the rows with hits or chances and the switch to
// the open matches, the wide layout, the stage views shown three times, the typed slip boxes.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "filters/open_matches_grid.h"
#include "filters/structure_grid.h"
#include "reductions/random_panel.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "support/filter_controls.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/tip_life_cycle.h"
#include "tipwindow/tip_info_panel.h"
#include "widgets/twips.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

class TipWindowInfoTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }

    // A new 13-game tip of nine rows (eleven banks "1", three-ways in games 12 and 13), created.
    frm3TippErstellung* createdTip(const QString& name)
    {
        weekFixtureList();
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbNo);
        frm3TippErstellung* w = openTip(name);
        if (!w)
            return nullptr;
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        return w;
    }

    static int pixels(int twips) { return widgets::twipsToPixels(twips); }

    // A picture of the window to look at (KV_SCREENSHOTS names the folder).
    static void snap(QWidget* w, const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("KV_SCREENSHOTS"); !folder.isEmpty())
            w->grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    kvtest::MessageBoxResponder boxes;
};

// Games 1..12 decided so that a row reaches the lowest rank's threshold only with "1" in game
// 12; game 13 stays open: three of the nine rows have hits or chances.
TEST_F(TipWindowInfoTest, RowsWithHitsOrChancesAndTheOpenMatches)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 INFO.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    EXPECT_EQ(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtTippreihenAuswahl")->text(), "9");
    EXPECT_FALSE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->isEnabled());
    if (!kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkTrefferFärben_1")->isChecked())
        kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkTrefferFärben_1")->click(); // the hits caption follows the coloured hit table only

    const int right = 12 - g_WETTART_iAnzRaenge; // games whose bank is right: the threshold itself
    ASSERT_GE(right, 1);
    for (int g = 1; g <= 11; ++g)
        w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, g <= right ? QStringLiteral("2:1") : QStringLiteral("0:1"));
    w->fixtureGrid()->enterResult(12, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
    EXPECT_EQ(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtTippreihenAuswahl")->text(), "9");
    EXPECT_FALSE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->isEnabled()); // all rows are listed

    kvtest::click(kvtest::infoControl<QRadioButton>(w->infoPanel(), "optTippreihenAnzeigenAlle_1"));
    widgets::DataGrid* rows = panels::gridTippreihen(*w->infoPanel()->tipRows());
    ASSERT_EQ(rows->gridRowCount(), 3);
    for (int line = 1; line <= 3; ++line)
        EXPECT_EQ(rows->cellText(line, testgrid::kTipp12), "1") << line;
    EXPECT_EQ(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtTippreihenAuswahl")->text(), "3");
    // The caption in the line of the prize quotes says what the colours show.
    QLabel* hitCaption = panels::lblDIV16(*w->fixtureGrid());
    EXPECT_EQ(hitCaption->text(), "Trefferchancen:");
    EXPECT_EQ(hitCaption->geometry().center().y(), panels::txtQuote(*w->fixtureGrid(), 1)->geometry().center().y());
    ASSERT_TRUE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->isEnabled());
    EXPECT_EQ(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->text(), "Offene Spiele");

    // The open matches in the place of the rows, and back.
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele"));
    EXPECT_EQ(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->text(), "Tippreihen");
    EXPECT_TRUE(w->infoPanel()->openMatches()->isVisible());
    EXPECT_FALSE(w->infoPanel()->tipRows()->isVisible());
    widgets::DataGrid* open = filtercontrols::gridStrukturOffeneSpiele(*w->infoPanel()->openMatches());
    EXPECT_EQ(open->cellText(13, testgrid::kABS1), "1");
    EXPECT_EQ(open->cellText(13, testgrid::kABS2), "1");
    EXPECT_EQ(open->cellText(12, testgrid::kABS1), ""); // decided: greyed, no counts
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele"));
    EXPECT_EQ(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->text(), "Offene Spiele");
    EXPECT_TRUE(w->infoPanel()->tipRows()->isVisible());
    EXPECT_FALSE(w->infoPanel()->openMatches()->isVisible());

    // The last open match gets its result while the open matches are shown: the rows come back.
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele"));
    ASSERT_TRUE(w->infoPanel()->openMatches()->isVisible());
    w->fixtureGrid()->enterResult(13, tipwindow::columns::kTorErg, QStringLiteral("1:1"));
    EXPECT_EQ(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->text(), "Offene Spiele");
    EXPECT_TRUE(w->infoPanel()->tipRows()->isVisible());
    EXPECT_FALSE(w->infoPanel()->openMatches()->isVisible());
    EXPECT_FALSE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdOffeneSpiele")->isEnabled());
    EXPECT_EQ(hitCaption->text(), "Treffer anzeigen:");

    kvtest::click(kvtest::infoControl<QRadioButton>(w->infoPanel(), "optTippreihenAnzeigenAlle_0"));
    EXPECT_EQ(rows->gridRowCount(), 9);
}

TEST_F(TipWindowInfoTest, WideLayoutAndBack)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 BREIT.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    ASSERT_FALSE(w->infoPanel()->wideTipDisplay());
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->width(), pixels(2820));

    // The size button toggles: wide over the whole window, then back to the panel's place.
    const struct {
        bool wide;
        int left, width, grid;
    } layouts[] = {{true, 60, 15015, 14830}, {false, 5365, 3060, 2820}};
    snap(w, QStringLiteral("INFO-normal"));
    for (const auto& l : layouts) {
        kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippAnzeigeGröße"));
        snap(w, l.wide ? QStringLiteral("INFO-breit") : QStringLiteral("INFO-zurück"));
        EXPECT_EQ(w->infoPanel()->wideTipDisplay(), l.wide);
        EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->width(), pixels(l.grid)) << l.wide;
        EXPECT_EQ(w->infoPanel()->geometry(), QRect(pixels(l.left), w->infoPanel()->y(), pixels(l.width), w->infoPanel()->height()));
        EXPECT_EQ(w->frameSpielplan()->isVisible(), !l.wide);
        EXPECT_EQ(w->frameTippplanFürEingabe()->isVisible(), !l.wide);
        EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->gridRowCount(), 9);
    }

    // Every item of the button's list widens the panel, from another view too; a second choice keeps it wide.
    const QList<QAction*> items = kvtest::infoControl<QMenu>(w->infoPanel(), "mnuTippreihenAnzeigenX")->actions();
    ASSERT_EQ(items.size(), 3);
    for (QAction* item : items) {
        w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Struktur"));
        EXPECT_FALSE(w->infoPanel()->wideTipDisplay()) << item->text().toStdString();
        item->trigger();
        EXPECT_TRUE(w->infoPanel()->wideTipDisplay());
        EXPECT_EQ(w->infoPanel()->shownView(), "tippreihen");
        item->trigger();
        EXPECT_TRUE(w->infoPanel()->wideTipDisplay());
    }
}

// The no-rows hint stands centred over the INFO panel in the normal and in the wide layout.
TEST_F(TipWindowInfoTest, NoRowsHintCentredInBothLayouts)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 HINWEIS.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    kvtest::click(kvtest::infoControl<QRadioButton>(w->infoPanel(), "optTippreihenAnzeigen_5")); // nothing removed: the view is empty
    QLabel* hint = panels::lblNixDaHinweis(*w->infoPanel()->tipRows());
    for (bool wide : {false, true, false}) {
        if (w->infoPanel()->wideTipDisplay() != wide)
            kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippAnzeigeGröße"));
        ASSERT_TRUE(hint->isVisible()) << wide;
        EXPECT_EQ(hint->text(), "Zurzeit sind keine entfernten Tippreihen vorhanden");
        EXPECT_TRUE(hint->alignment() & Qt::AlignHCenter);
        const int hintCentre = hint->mapTo(w, hint->rect().center()).x();
        const int frameCentre = w->infoPanel()->mapTo(w, w->infoPanel()->rect().center()).x();
        EXPECT_NEAR(hintCentre, frameCentre, 2) << wide;
    }
}

// The odds-correction box carries its short caption and is offered for German bet types only.
TEST_F(TipWindowInfoTest, OddsCorrectionBoxOnlyForGermanBetTypes)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 QUOTE.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkQuotenkorrektur")->text(), "Test/Quot.Korrektur");
    for (const bool german : {false, true}) {
        g_WETTART_logDeutsch = german;
        w->lifeCycle()->showTip();
        EXPECT_EQ(kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkQuotenkorrektur")->isVisibleTo(kvtest::infoControl<QGroupBox>(w->infoPanel(), "frameTrefferbilanzAuswahl")), german);
        w->runContext().frame().arrangeForPart(QStringLiteral("GW"));
        EXPECT_EQ(kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkQuotenkorrektur")->isVisibleTo(kvtest::infoControl<QGroupBox>(w->infoPanel(), "frameTrefferbilanzAuswahl")), german);
    }
}

// The game grids separate the super match under game 13 for "DE15" only.
TEST_F(TipWindowInfoTest, SuperMatchLinesOnlyForDE15)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 LINIE.TIPP"));
    ASSERT_NE(w, nullptr);
    widgets::DataGrid* const grids[] = {filtercontrols::gridStruktur(*w->infoPanel()->structureView()), panels::gridTippscheine(*w->infoPanel()->tipSlips()),
                                        filtercontrols::gridStrukturOffeneSpiele(*w->infoPanel()->openMatches()), panels::gridTippplanFürEingabe(*w->planGrid())};
    for (const char* kz : {"DE15", "DE13"}) {
        g_WETTART_sWettartKZ = QString::fromLatin1(kz);
        w->lifeCycle()->showTip();
        for (widgets::DataGrid* g : grids)
            EXPECT_EQ(g->lineAfterRow(), QLatin1String(kz) == QLatin1String("DE15") ? 13 : 0) << g->objectName().toStdString();
    }
}

// A click in any of the three stage arrays selects the same view in all three.
TEST_F(TipWindowInfoTest, TheStageViewIsOneChoiceShownThreeTimes)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 STUFE.TIPP"));
    ASSERT_NE(w, nullptr);
    const struct {
        const char* array;
        int index;
    } clicks[] = {{"optTrefferBilanzAnzeigen", 4}, {"optStrukturAnzeigen", 2}, {"optTippreihenAnzeigen", 5}, {"optTrefferBilanzAnzeigen", 6}};
    const auto option = [&w](const char* array, int index) {
        return kvtest::infoControl<QRadioButton>(w->infoPanel(), QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index));
    };
    for (const auto& c : clicks) {
        kvtest::click(option(c.array, c.index));
        for (const char* array : {"optStrukturAnzeigen", "optTippreihenAnzeigen", "optTrefferBilanzAnzeigen"})
            EXPECT_TRUE(option(array, c.index)->isChecked()) << c.index;
        EXPECT_EQ(w->infoPanel()->tipRows()->view(), c.index);
    }
}

// The random reduction's played structure: the grid shows what its options then say
// (played rows, in counts), whatever stage and measure were chosen before.
TEST_F(TipWindowInfoTest, PlayedStructureShowsTheStageItsOptionsSay)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 GESPIELT.TIPP"));
    ASSERT_NE(w, nullptr);
    tipwindow::TipInfoPanel* info = w->infoPanel();
    info->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Struktur"));
    kvtest::click(kvtest::infoControl<QRadioButton>(info, "optStrukturAnzeigen_2"));
    kvtest::click(kvtest::infoControl<QRadioButton>(info, "optStrukturProzAbs_1"));
    ASSERT_EQ(info->structureView()->chosenView(), 2);
    emit w->filterArea()->randomPanel()->playedStructureWanted();
    EXPECT_TRUE(kvtest::infoControl<QRadioButton>(info, "optStrukturAnzeigen_6")->isChecked());
    EXPECT_TRUE(kvtest::infoControl<QRadioButton>(info, "optStrukturProzAbs_2")->isChecked());
    EXPECT_EQ(info->structureView()->chosenView(), 6);
    EXPECT_EQ(info->structureView()->chosenDisplay(), 2);
}

// The prognosis button shows the filter results under the grid in the filter parts and the
// prognosis choice elsewhere, with the information box about the tip's prognosis; the
// hit-balance button switches to the win evaluation.
TEST_F(TipWindowInfoTest, ViewButtonsOfPrognosisAndHitBalance)
{
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 KNOPF.TIPP"));
    ASSERT_NE(w, nullptr);
    const struct {
        int part;
        const char* choice;
    } cases[] = {{0, "prognose"}, {1, "filter"}, {5, "filter"}, {6, "prognose"}};
    for (const auto& c : cases) {
        kvtest::click(w->cmdProgrammfunktion(c.part));
        kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdStrukturAnzeigenX"));
        ASSERT_EQ(w->infoPanel()->shownView(), "struktur");
        boxes.expect(QStringLiteral("INFO zu den Prognosen"));
        kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdPrognosenAnzeigenX"));
        EXPECT_EQ(w->infoPanel()->shownView(), "prognose") << c.part;
        EXPECT_EQ(w->infoPanel()->shownChoice(), c.choice) << c.part;
    }
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
    EXPECT_EQ(g_MAIN_sFensterKZ, "GW");
    EXPECT_EQ(w->infoPanel()->shownView(), "trefferbilanz");
}

// Typing into the slip number or the rows per slip waits until the box is left.
TEST_F(TipWindowInfoTest, TypedSlipBoxesApplyWhenLeft)
{
    g_WETTART_logTippscheindruck = true;
    frm3TippErstellung* w = createdTip(QStringLiteral("2026-11 SCHEIN.TIPP"));
    ASSERT_NE(w, nullptr);
    const auto setting = [] { return INI_FUNC_sGetString("SCHEINDRUCK", "Max. Druck Tipps je Schein", "", g_WETTART_sUserIni); };
    const QString before = setting();
    kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder")->setText(QStringLiteral("2")); // set by code: at once, no setting written
    EXPECT_EQ(setting(), before);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippscheineAnzeigenX"));
    evaluation::TipSlipsView* slips = w->infoPanel()->tipSlips();
    ASSERT_EQ(slips->slips(), 5);
    const QString first = panels::lblTippsVonBis(*slips)->text();

    kvtest::typeText(panels::txtAktuellerScheinNr(*slips), QStringLiteral("3"), true, false);
    EXPECT_EQ(panels::lblTippsVonBis(*slips)->text(), first);
    kvtest::typeText(panels::txtAktuellerScheinNr(*slips), QString(), false, true);
    EXPECT_EQ(slips->currentSlip(), 3);
    EXPECT_NE(panels::lblTippsVonBis(*slips)->text(), first);
    EXPECT_FALSE(w->typingFlag());

    kvtest::typeText(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder"), QStringLiteral("3"), true, false);
    EXPECT_EQ(slips->rowsPerSlip(), 2);
    kvtest::typeText(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder"), QString(), false, true);
    EXPECT_EQ(slips->rowsPerSlip(), 3);
    EXPECT_EQ(slips->slips(), 3);
    EXPECT_EQ(setting(), "3");
}

} // namespace
