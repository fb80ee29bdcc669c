// The random-reduction panel and its two grids, offscreen.
#include "reductions/random_panel.h"
#include "reductions/rank_panel.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "filters/structure_count.h"
#include "reductions/panel_support.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "reductions/grid_columns.h"

#include <gtest/gtest.h>

using namespace reductions;
using kvtest::MessageBoxResponder;

namespace {

// The grids show the signs in the order 1, 0, 2, so column 2 is sign 0 and column 3 is sign 2.
// Arrays indexed by sign use the sign itself, not the column.
const widgets::ColumnKey &k1 = reductions::columns::kWPRZ1, &k0 = reductions::columns::kWPRZ0, &k2 = reductions::columns::kWPRZ2;
const QColor kWhite(Qt::white);

// Drives the panel through its click handlers and real controls against the global plan and
// reduction state. Each test gets a new panel, but the globals outlive it, so a test sets the ones
// it depends on.
class RandomPanelTest : public ::testing::Test {
protected:
    // The panel is a member and therefore already built when these globals are set; tests call the
    // fill methods themselves to bring the controls into step. The three games give one row kind
    // each: a full three-way, a two-way with sign 2 white, and a bank whose signs 1 and 0 are
    // white.
    void SetUp() override
    {
        ZK_Filterdaten_Initialisieren(true, true);
        g_WETTART_iAnzSpiele = 3;
        g_WETTART_nAnzVollTipps = 27;
        g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
        g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("102");   // three-way
        g_TIPPPLAN_sGrundtipp[2] = QStringLiteral("10");    // two-way on 1 and 0
        g_TIPPPLAN_sGrundtipp[3] = QStringLiteral("2");     // bank on 2
        // Child controls report isVisible() as true only while their parents are shown, so the
        // visibility checks need the shown panel.
        panel.show();
    }
    RandomPanel panel;
    // The panel's grids and table box, by their names.
    WishPercentGrid& wish() { return *kvtest::control<WishPercentGrid>(&panel, QStringLiteral("frameWunschprozente")); }
    RandomResultGrid& result() { return *kvtest::control<RandomResultGrid>(&panel, QStringLiteral("frameZufallskürzungResultat")); }
    widgets::TextBox* tableBox() { return kvtest::control<widgets::TextBox>(&panel, QStringLiteral("txtZKPrognTab")); }
    widgets::DataGrid& wg() { return *panels::gridWunschprozente(wish()); }
    widgets::DataGrid& rg() { return *panels::gridZufallskürzungResultat(result()); }
    QStringList row(widgets::DataGrid& g, int r) { return {g.cellText(r, k1), g.cellText(r, k0), g.cellText(r, k2)}; }
    // Cell editors open in the wish grid.
    int openEditors()
    {
        int n = 0;
        // Hidden edit fields in the viewport are not counted, so the result is the number of
        // entries really open to the user.
        for (QWidget* e : wg().viewport()->findChildren<QLineEdit*>())
            n += e->isVisible() ? 1 : 0;
        return n;
    }
    // Kind 1 with the official tendencies (no tendency known: 4-3-3) and the plan's ways.
    void randomWithTendencies()
    {
        // Gives 3, 2 and 1 ways, matching the plan set in SetUp. A game with 0 ways would make the
        // plan incomplete and stop the individual entry.
        for (int g = 1; g <= 3; ++g)
            g_TIPP_iWegeJeSpiel[g] = 4 - g;
        g_ZK_iKürzungsart = 1;
        g_ZK_iWunschprozentArt = 1;
        panel.ZK_Steuerelemente_Freigeben();
        wish().ZK_GridWunschprozente_Anzeigen(true, 0);
    }
};

} // namespace

TEST(WishRebalance, EditedSignGivesWayLast)
{
    // Values and flags are indexed by column 1 to 3, index 0 is unused, and an empty flag list
    // means that no column is fixed. A row must end at a sum of 100. In the second case 34 + 90 +
    // 33 is 57 too much: column 3 gives its 33, column 1 the remaining 24 and ends at 10.
    struct Case {
        int values[4];
        bool fixed[4];
        int edited;
        int expected[4];
    } cases[] = {
        {{0, 50, 33, 33}, {}, 1, {0, 50, 17, 33}},       // partner sign 0 takes the difference
        {{0, 34, 90, 33}, {}, 2, {0, 10, 90, 0}},        // sign 2 clamped to 0, then sign 1
        {{0, 150, 33, 33}, {}, 1, {0, 100, 0, 0}},       // above 100 ends at 100
        {{0, 70, 50, 0}, {false, false, false, true}, 1, {0, 70, 30, 0}},   // two-way, sign 2 outside the plan
        {{0, 0, 0, 40}, {false, true, true, false}, 3, {0, 0, 0, 100}},     // a bank always returns to 100
        {{0, 20, 30, 10}, {}, 3, {0, 20, 70, 10}},       // column 3 (sign 2) order: sign 0, sign 1, sign 2
    };
    // The row is rebalanced in place, so the case is taken by non-const reference.
    for (auto& c : cases) {
        rebalanceWishRow(c.values, c.fixed, c.edited);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(c.values[i], c.expected[i]) << "column " << i << " after editing " << c.edited;
    }
}

TEST(ResultGridColours, DeviationOfTheReachedCount)
{
    // The difference is measured against the reached count, not the wanted one: 12 wanted and 10
    // reached is 2/10, or 20 %. A reached count of 0 has no such quotient and gets white. Colours
    // are written as 0xBBGGRR, so 0x0000FF is red.
    EXPECT_EQ(deviationColour(12, 12), kWinInfoBack);
    EXPECT_EQ(deviationColour(12, 11), 0x00FFFF);   // 9.09 %
    EXPECT_EQ(deviationColour(12, 10), 0xC0E0FF);   // 20 %
    EXPECT_EQ(deviationColour(12, 9), 0x0000FF);    // 33.3 %
    EXPECT_EQ(deviationColour(12, 7), 0xC000C0);    // 71.4 %
    EXPECT_EQ(deviationColour(12, 0), 0xFFFFFF);
    EXPECT_EQ(deviationColour(0, 5), 0xC000C0);     // a desired text without a number
}

TEST_F(RandomPanelTest, ResultGridViews)
{
    // No result yet: the plan's cells show "-", the switches are hidden.
    g_ZK_iKürzungsart = 1;
    // The second argument chooses the view: false fills the cells with percentages, true with
    // counts.
    result().ZK_GridZufallskürzungResultat_Anzeigen(true, false);
    result().ZK_ProzentAbsolut_Umschalter_Anzeigen();
    EXPECT_EQ(row(rg(), 2), (QStringList{"-", "-", ""}));
    EXPECT_EQ(rg().cellBackColor(2, k2), kWhite);
    EXPECT_FALSE(panels::optWPProzAbs(result(), 1)->isVisible());

    // A removed count above 0 stands for a finished reduction, which makes the grid show figures
    // instead of "-".
    g_TIPP_nAnzEntfZK = 100;
    g_TIPP_nAnzTippsGespielt = 36;
    // The reached counts lie in slot 6, indexed by game and then by sign; the wanted counts lie as
    // texts in slot 8 of the wish table. Game 2 has 11 + 25 = 36 rows, the number played, while
    // the 1400 of game 3 is there to test the thousands separator.
    for (int s : {0, 1, 2})
        g_STRUKTUR_nAnzDivStrukturen[6][1][s] = 12;
    g_STRUKTUR_nAnzDivStrukturen[6][2][1] = 11;
    g_STRUKTUR_nAnzDivStrukturen[6][2][0] = 25;
    g_STRUKTUR_nAnzDivStrukturen[6][3][2] = 1400;
    g_ZK_sWunschprozente[8][2][1] = QStringLiteral("12");
    g_ZK_sWunschprozente[8][2][0] = QStringLiteral("25");
    g_ZK_sWunschprozente[8][3][2] = QStringLiteral("1.500");
    g_STRUKTUR_sPrzDivStrukturen[6][3][2] = QStringLiteral("100 %");

    result().setTwoDecimals(true);
    result().ZK_GridZufallskürzungResultat_Anzeigen(true, false);
    // 12 of 36 is 33.33 % three times, which adds up to 99.99; the first column takes the missing
    // hundredth so that the row shows a full 100.
    EXPECT_EQ(row(rg(), 1), (QStringList{" 33,34%", " 33,33%", " 33,33%"}));

    result().ZK_GridZufallskürzungResultat_Anzeigen(true, true);
    EXPECT_EQ(row(rg(), 1), (QStringList{"12", "12", "12"}));
    EXPECT_EQ(rg().cellBackColor(2, k1), winColour(0x00FFFF));   // 12 wanted, 11 reached
    EXPECT_EQ(rg().cellBackColor(2, k0), winColour(kWinInfoBack));
    EXPECT_EQ(rg().cellText(3, k2), QStringLiteral("1.400"));
    // 1500 wanted against 1400 reached is off by 7.1 %. Were "1.500" read as 1, the deviation
    // would be 99.9 % and the colour 0xC000C0.
    EXPECT_EQ(rg().cellBackColor(3, k2), winColour(0x00FFFF));   // the thousands separator does not end the number

    // Whole percent with a result on the bank's sign: green, blue, bold; the rest white.
    result().setTwoDecimals(false);
    // The first callback supplies the result of a game; an empty string means that none is known,
    // so games 1 and 2 get no highlighting.
    panel.setGameSources([](int g) { return g == 3 ? QStringLiteral("2") : QString(); }, {});
    result().ZK_GridZufallskürzungResultat_Anzeigen(true, false);
    EXPECT_EQ(rg().cellText(3, k2), QStringLiteral("100 %"));
    EXPECT_EQ(rg().cellBackColor(3, k2), winColour(0xC0FFC0));
    EXPECT_EQ(rg().cellForeColor(3, k2), winColour(0xFF0000));
    EXPECT_TRUE(rg().cellBold(3, k2));
    EXPECT_EQ(rg().cellBackColor(3, k1), kWhite);
    result().ZK_ProzentAbsolut_Umschalter_Anzeigen();
    EXPECT_TRUE(panels::cmdWPDezimal(result())->isVisible());

    g_ZK_dAbweichungProzent = 3.456;
    result().ZK_Abweichung_Anzeigen(QString());
    EXPECT_EQ(panels::lblZKHinweis2(result())->text(), QStringLiteral("Abweichung: 3,46%"));
    // Under the sequence-steered reproducible reduction the label changes its form: the percent
    // sign goes and the stage follows after a slash.
    g_ZK_iStufe = 2;
    g_ZK_iKürzungsart = 2;
    g_ZK_logSequenzgesteuert = true;
    result().ZK_Abweichung_Anzeigen(QString());
    EXPECT_EQ(panels::lblZKHinweis2(result())->text(), QStringLiteral("Abweichung 3,46/2"));
}

TEST_F(RandomPanelTest, WishGridEditingOnlyInTheIndividualKind)
{
    g_ZK_iKürzungsart = 1;
    g_ZK_iWunschprozentArt = 4;
    g_ZK_nAnzahlGewünscht = 10;
    panel.ZK_Eingabewerte_Anzeigen();
    wish().ZK_GridWunschprozente_Anzeigen(true, 0);
    // The first set-up names the kind; later refills do not.
    EXPECT_EQ(wish().gridCaption(), QStringLiteral("Wunschprozente 50%-33%"));
    wish().ZK_GridWunschprozente_Anzeigen(true, 0);
    EXPECT_EQ(wish().gridCaption(), QStringLiteral("Wunschprozente"));
    EXPECT_EQ(row(wg(), 1), (QStringList{"34 %", "33 %", "33 %"}));
    EXPECT_EQ(row(wg(), 2), (QStringList{"50 %", "50 %", ""}));
    EXPECT_EQ(wg().cellBackColor(3, k1), kWhite);
    EXPECT_FALSE(wish().editable());

    int resets = 0;
    QObject::connect(&panel, &reductions::RandomPanel::tipResetWanted, [&] { ++resets; });
    {
        // A white cell asks nothing; No leaves the kind.
        MessageBoxResponder boxes;
        // Row 3 is the bank on 2, so its column 1 is white. No answer is queued yet, and the count
        // of 1 below shows that this call opened no box.
        wish().ZK_Wunschprozente_Bearbeiten_Anfragen(3, 1);
        boxes.expect(QStringLiteral("Hinweis zur Bearbeitung"), vbNo);
        wish().ZK_Wunschprozente_Bearbeiten_Anfragen(1, 1);
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(g_ZK_iWunschprozentArt, 4);
        EXPECT_EQ(resets, 0);
    }
    {
        // The button takes the shown values over and grants the edit.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("individuell bearbeitet werden?"), vbYes);
        // Yes switches to kind 5, checks its option, unlocks the grid and asks once for a tip
        // reset, since the changed wishes make an earlier result obsolete.
        panel.cmdIndividuelleWP_Click();
        EXPECT_EQ(g_ZK_iWunschprozentArt, 5);
        EXPECT_TRUE(panels::optZKWunschPrz(panel, 5)->isChecked());
        EXPECT_EQ(resets, 1);
        EXPECT_TRUE(wish().editable());
        // This table is indexed by sign and then by game, the other way round from the wish texts,
        // which take slot, game and sign.
        EXPECT_EQ(g_ZK_iIndividuelleWP[1][1], 34);
    }
    // Typing 50 into sign 1 of the three-way: sign 0 gives way.
    wg().setCellText(1, k1, QStringLiteral("50"));
    wish().ZK_Individuelle_Wunschprozente_Übernehmen(1, 1);
    EXPECT_EQ(row(wg(), 1), (QStringList{"50 %", "17 %", "33 %"}));
    EXPECT_EQ(g_ZK_sWunschprozente[5][1][0], QStringLiteral("17 %"));
    EXPECT_EQ(g_ZK_iIndividuelleWP[0][1], 17);
    // The two-way with text behind the number and a value beyond 16 bits.
    wg().setCellText(2, k1, QStringLiteral("70 Prozent"));
    // Only the leading number of the text counts: 70 is kept and the partner sign falls to 30.
    // Sign 2 is outside the plan and its cell stays empty.
    wish().ZK_Individuelle_Wunschprozente_Übernehmen(2, 1);
    EXPECT_EQ(row(wg(), 2), (QStringList{"70 %", "30 %", ""}));
    // The value is held at 100 rather than wrapping round. The column passed is 2, which is sign
    // 0, so sign 1 is left with 0.
    wg().setCellText(2, k0, QStringLiteral("99999999999"));
    wish().ZK_Individuelle_Wunschprozente_Übernehmen(2, 2);
    EXPECT_EQ(row(wg(), 2), (QStringList{"0 %", "100 %", ""}));
}

TEST_F(RandomPanelTest, CellMovementWrapsAndSkipsWhiteCells)
{
    g_ZK_iKürzungsart = 1;
    g_ZK_iWunschprozentArt = 4;
    wish().ZK_GridWunschprozente_Anzeigen(true, 0);
    // Shift 0 moves forward and 1 backward. From game 1, column 3, the editable cells ahead are
    // (2,1), (2,2) and (3,3); the white ones between them are skipped, and after the last game the
    // search wraps to (1,1).
    struct Step {
        int shift;
        int row, column;
    } steps[] = {{0, 2, 1}, {0, 2, 2}, {0, 3, 3}, {0, 1, 1}, {1, 3, 3}, {1, 2, 2}};
    wg().setCurrentCell(1, k2);
    for (const Step& s : steps) {
        int key = 13;
        wish().ZK_GridWunschprozente_Zelle_Wechseln(key, s.shift);
        // The key comes back as 0, which marks Enter as used up so that it is not handled a second
        // time.
        EXPECT_EQ(key, 0);
        EXPECT_EQ(wg().currentRowNumber(), s.row);
        EXPECT_EQ(wg().columnNumber(wg().currentColumnKey()), s.column);
    }
    // No editable cell at all: the search ends.
    for (int g = 1; g <= 3; ++g)
        g_TIPPPLAN_sGrundtipp[std::size_t(g)].clear();
    wish().ZK_GridWunschprozente_Anzeigen(true, 0);
    int key = 13;
    wish().ZK_GridWunschprozente_Zelle_Wechseln(key, 0);
    EXPECT_EQ(key, 0);
}

TEST_F(RandomPanelTest, ControlStatesAndStateLabelByReductionKind)
{
    // Thirteen games replace the three of SetUp, so the row count is 3^13 = 1594323, the maximum
    // checked for the reproducible target further down.
    g_WETTART_iAnzSpiele = 13;
    g_WETTART_nAnzVollTipps = 1594323;
    g_ZK_iKürzungsart = 0;
    g_ZK_iWunschprozentArt = 3;
    g_ZK_iPrognoseTab = 2;
    g_ZK_iSimTippreihenBis = 99;
    panel.ZK_Eingabewerte_Anzeigen();
    EXPECT_EQ(panels::txtQKSim(panel, 2)->text(), QStringLiteral("99"));
    // With no reduction chosen, the stored source 3 is dropped too, so neither the options nor the
    // global keep a stale choice.
    EXPECT_EQ(g_ZK_iWunschprozentArt, 0);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_FALSE(panels::optZKWunschPrz(panel, i)->isChecked()) << i;
        EXPECT_FALSE(panels::optZKWunschPrz(panel, i)->isEnabled()) << i;
    }
    EXPECT_FALSE(panels::txtZKVorgabeTipps(panel)->isEnabled());
    EXPECT_EQ(panels::lblZKHinweis0(panel)->text(), QStringLiteral("Zufallskürzung ist nicht ausgewählt."));
    EXPECT_EQ(g_ZK_sHinweis, panels::lblZKHinweis0(panel)->text());
    EXPECT_FALSE(panels::cmdIndividuelleWP(wish())->isVisible());

    // Reproducible: no "keine", at most 3^13 rows; the preset kind and target.
    g_TIPP_nAnzTippsVorZK = 300;
    // Clicking the option runs the whole chain: kind and reproducible flag are set, source 0 gives
    // way to 1, the empty target gets the suggested 36, and the label is drawn again.
    panels::optZKFilterungOnOff(panel, 2)->click();
    EXPECT_EQ(g_ZK_iKürzungsart, 2);
    EXPECT_TRUE(g_ZK_logReproduzierbar);
    EXPECT_EQ(g_ZK_iWunschprozentArt, 1);
    EXPECT_EQ(g_ZK_nAnzahlGewünscht, 36);
    EXPECT_FALSE(panels::optZKWunschPrz(panel, 0)->isEnabled());
    EXPECT_TRUE(panels::optZKWunschPrz(panel, 6)->isEnabled());
    EXPECT_EQ(panels::txtZKVorgabeTipps(panel)->maximum(), std::optional<double>(1594323));
    EXPECT_EQ(panels::lblZKHinweis0(panel)->text(), QStringLiteral("Kürzung wurde noch nicht durchgeführt!"));
    EXPECT_EQ(panels::lblZKHinweis0(panel)->alignment(), Qt::AlignCenter);

    // The rows before the reduction are also 300. A target must lie below that number, so equality
    // is enough for the red notice.
    panels::txtZKVorgabeTipps(panel)->setValue(300);
    panel.txtZKVorgabeTipps_Change();
    EXPECT_EQ(panels::lblZKHinweis0(panel)->text(), QStringLiteral("Kürzung ist nicht möglich, Anzahl zu hoch!"));
    EXPECT_EQ(panels::lblZKHinweis0(panel)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(RandomPanelTest, ViewSwitchesRefillBothGrids)
{
    g_ZK_iKürzungsart = 1;
    g_ZK_iWunschprozentArt = 4;
    // 10 rows removed and 17 left, all of them on the bank's sign 2: the same cell reads 17 as a
    // count and 100 % as a share.
    g_TIPP_nAnzEntfZK = 10;
    g_TIPP_nAnzTippsGespielt = 17;
    g_ZK_nAnzahlGewünscht = 17;
    g_STRUKTUR_nAnzDivStrukturen[6][3][2] = 17;
    // "abs.": counts on both sides, the decimal switch hidden.
    panels::optWPProzAbs(result(), 2)->click();
    EXPECT_FALSE(panels::cmdWPDezimal(result())->isVisible());
    EXPECT_EQ(rg().cellText(3, k2), QStringLiteral("17"));
    // The switch sits in the result grid but changes the wish grid as well, which now takes its
    // texts from slot 8, the wanted counts.
    EXPECT_EQ(wg().cellText(3, k2), g_ZK_sWunschprozente[8][3][2]);
    // "proz.": whole percent again.
    panels::optWPProzAbs(result(), 1)->click();
    EXPECT_TRUE(panels::cmdWPDezimal(result())->isVisible());
    EXPECT_FALSE(result().twoDecimals());
    EXPECT_EQ(wg().cellText(3, k2), QStringLiteral("100 %"));
    // The decimal switch explains itself once and shows slot 7.
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Hinweise rund um die Wunschprozente"));
    panels::cmdWPDezimal(result())->click();
    // 15 lines with an empty line after lines 2, 8 and 11.
    const QStringList lines = boxes.last().text.split(QStringLiteral("\r\n"));
    // 15 lines and 3 empty ones make 18. Counted from 0, the empty ones are at 2, then at 8 + 1 =
    // 9, then at 11 + 2 = 13.
    ASSERT_EQ(lines.size(), 18);
    for (int empty : {2, 9, 13})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    EXPECT_TRUE(lines[17].endsWith(QStringLiteral("= 0,89% Abweichung.")));
    EXPECT_TRUE(result().twoDecimals());
    EXPECT_EQ(wg().cellText(3, k2), g_ZK_sWunschprozente[7][3][2]);
    EXPECT_EQ(rg().cellText(3, k2), QStringLiteral("100,00%"));
}

TEST_F(RandomPanelTest, NoSourceUnderTheReproducibleReductionAsksToSwitch)
{
    int resets = 0;
    QObject::connect(&panel, &reductions::RandomPanel::tipResetWanted, [&] { ++resets; });
    panel.optZKFilterungOnOff_Click(2);
    ASSERT_EQ(g_ZK_iWunschprozentArt, 1);
    // No has to come first: it leaves the reproducible reduction in place, so the second round
    // starts from the same state. After Yes the random reduction is active and the question would
    // no longer apply.
    for (int answer : {vbNo, vbYes}) {
        resets = 0;
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Auswahl ist unzulässig"), answer);
        panel.optZKWunschPrz_Click(0);
        EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("sinnvoll. \r\n\r\nSoll die 'Zufallskürzung ausgewählt werden?")));
        // The source is never changed by the refused choice; Yes switches to the random reduction.
        EXPECT_EQ(g_ZK_iWunschprozentArt, 1);
        EXPECT_TRUE(panels::optZKWunschPrz(panel, 1)->isChecked());
        EXPECT_FALSE(panels::optZKWunschPrz(panel, 0)->isChecked());
        EXPECT_EQ(g_ZK_iKürzungsart, answer == vbYes ? 1 : 2);
        EXPECT_EQ(g_ZK_logReproduzierbar, answer != vbYes);
        EXPECT_EQ(resets, answer == vbYes ? 1 : 0);
    }
}

TEST_F(RandomPanelTest, ChoosingIndividualKeepsOrPresetsThePercentages)
{
    // The tendencies 4-3-3 give 40, 30 and 30 for the three-way. In the two-way only 4 and 3
    // count: 4/7 is 57 % and 3/7 is 43 %. No and Cancel both fall back to the even preset.
    struct Case {
        int answer;
        QStringList game1, game2;
    } cases[] = {
        {vbYes, {"40 %", "30 %", "30 %"}, {"57 %", "43 %", ""}},
        {vbNo, {"34 %", "33 %", "33 %"}, {"50 %", "50 %", ""}},
        {vbCancel, {"34 %", "33 %", "33 %"}, {"50 %", "50 %", ""}},
    };
    for (const Case& c : cases) {
        // The round before ended in kind 5, so kind, source and grid are set up again before the
        // next answer is tried.
        randomWithTendencies();
        ASSERT_EQ(row(wg(), 1), (QStringList{"40 %", "30 %", "30 %"}));
        // Shown are the exact shares of 10 rows (6 and 4 of the two-way): Yes keeps the wish percentages.
        g_ZK_nAnzahlGewünscht = 10;
        // Slot 7 derives its figures from whole rows: 4/7 of 10 rows is rounded to 6, so the
        // two-way shows 60 and 40. The 57 and 43 expected after Yes prove that the wish values are
        // kept and not these rounded shares.
        result().setTwoDecimals(true);
        wish().ZK_GridWunschprozente_Anzeigen(true, 7);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die angezeigten Werte erhalten bleiben?"), c.answer);
        kvtest::click(panels::optZKWunschPrz(panel, 5));
        EXPECT_EQ(boxes.last().buttons, vbYesNoCancel);
        EXPECT_EQ(g_ZK_iWunschprozentArt, 5);
        EXPECT_EQ(row(wg(), 1), c.game1) << c.answer;
        EXPECT_EQ(row(wg(), 2), c.game2) << c.answer;
        EXPECT_EQ(g_ZK_iIndividuelleWP[1][1], int(core::Val(c.game1[0])));
        // A new source shows whole percentages; the entry starts in game 1.
        EXPECT_FALSE(result().twoDecimals());
        EXPECT_TRUE(panels::optWPProzAbs(result(), 1)->isChecked());
        EXPECT_EQ(openEditors(), 1);
        EXPECT_EQ(wg().currentRowNumber(), 1);
    }
}

TEST_F(RandomPanelTest, LeavingTheWishTableShowsTheIndividualButtonAgain)
{
    randomWithTendencies();
    // Qt gives a widget the keyboard focus only in an active window, so showing and activating
    // come before the focus changes.
    kvtest::showWindow(&panel);
    panel.activateWindow();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("individuell bearbeitet werden?"), vbYes);
    panel.cmdIndividuelleWP_Click();
    EXPECT_FALSE(panels::cmdIndividuelleWP(wish())->isVisible());
    // The focus must really enter the table before it can leave it; the events are processed after
    // both steps so that the focus changes have reached the grid before the check.
    wg().setFocus();
    kvtest::processEvents();
    panels::txtZKVorgabeTipps(panel)->setFocus();
    kvtest::processEvents();
    EXPECT_TRUE(panels::cmdIndividuelleWP(wish())->isVisible());
}

TEST_F(RandomPanelTest, IndividualEntryWaitsForACompletePlan)
{
    randomWithTendencies();
    // A game without ways makes the plan incomplete. The two boxes come in the queued order, first
    // the question about the values and then this warning.
    g_TIPP_iWegeJeSpiel[2] = 0;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Sollen die angezeigten Werte erhalten bleiben?"), vbYes);
    boxes.expect(QStringLiteral("Tipp-Plan ist unvollständig"));
    kvtest::click(panels::optZKWunschPrz(panel, 5));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Der Tipp-Plan ist unvollständig. Die Eingabe individueller Wunsch-\r\n"
                                                "Prozente sollte erst dann vorgenommen werden, wenn der Tipp-Plan\r\nkomplett ist."));
    // The warning does not undo the choice: kind 5 stays selected, but no cell is opened for
    // typing.
    EXPECT_EQ(g_ZK_iWunschprozentArt, 5);
    EXPECT_EQ(openEditors(), 0);
}

TEST_F(RandomPanelTest, OnlyANewTargetResetsTheStage)
{
    int resets = 0;
    QObject::connect(&panel, &reductions::RandomPanel::tipResetWanted, [&] { ++resets; });
    panel.optZKFilterungOnOff_Click(1);
    ASSERT_EQ(g_ZK_nAnzahlGewünscht, 27);   // the suggested 36, held at the 27 rows of three games
    EXPECT_TRUE(panels::txtZKVorgabeTipps(panel)->isEnabled());
    // Choosing the reduction may itself have asked for a reset, so the counter starts again before
    // the typing.
    resets = 0;
    // Entering the value already held is no change and must not discard the stage; 12 differs from
    // 27 and asks for exactly one reset.
    kvtest::typeText(panels::txtZKVorgabeTipps(panel), QStringLiteral("27"));
    EXPECT_EQ(resets, 0);
    kvtest::typeText(panels::txtZKVorgabeTipps(panel), QStringLiteral("12"));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(g_ZK_nAnzahlGewünscht, 12);
    // "keine Kürzung" empties the target.
    panel.optZKFilterungOnOff_Click(0);
    EXPECT_EQ(panels::txtZKVorgabeTipps(panel)->value(), 0);
    EXPECT_EQ(g_ZK_nAnzahlGewünscht, 0);
    EXPECT_FALSE(panels::txtZKVorgabeTipps(panel)->isEnabled());
}

TEST(ReductionInfoBoxes, OnlyInTheirPartAndTheCheckBoxIsKept)
{
    kvtest::TempProgramFolder folder;
    // The settings path points into the temporary folder, because the check box of the info is
    // written to that file.
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    int released = 0;
    auto release = [&] { ++released; };
    {
        MessageBoxResponder boxes;   // any box fails the test: another part is shown
        g_MAIN_sFensterKZ = QStringLiteral("TP");
        RK_Info_Anzeigen(20, false, release);
        ZK_Info_Anzeigen(20, false, release);
    }
    MessageBoxResponder boxes;
    // The third value ticks the box's check box. The tick is stored as 0, which turns the notice
    // off, and Yes calls the release callback.
    boxes.expect(QStringLiteral("Infos zur Rangkürzung"), vbYes, 1);
    g_MAIN_sFensterKZ = QStringLiteral("RK");
    RK_Info_Anzeigen(20, false, release);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(boxes.last().checkBox);
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen=0")));
    // The title keeps its [SEK] mark while a countdown is given; with 0 seconds it has none.
    // Neither of these two boxes releases anything, so the counter stays at 1.
    boxes.expect(QStringLiteral("ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN [SEK]"), vbNo);
    g_MAIN_sFensterKZ = QStringLiteral("ZK");
    ZK_Info_Anzeigen(20, false, release);
    EXPECT_EQ(boxes.last().countdown, 20);
    boxes.expect(QStringLiteral("ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN"));
    ZK_Info_Anzeigen(0, false, release);
    EXPECT_EQ(released, 1);
}

TEST_F(RandomPanelTest, SequenceSteeringIsSwitchedUnderTheReproducibleKindOnly)
{
    int resets = 0;
    QObject::connect(&panel, &reductions::RandomPanel::tipResetWanted, [&] { ++resets; });
    panel.optZKFilterungOnOff_Click(1);
    EXPECT_FALSE(panels::chkZKSequenzgesteuert(panel)->isEnabled());
    panel.optZKFilterungOnOff_Click(2);
    ASSERT_TRUE(panels::chkZKSequenzgesteuert(panel)->isEnabled());
    // Switching the reduction kind is not what is counted here; the one reset expected below
    // belongs to the check box alone.
    resets = 0;
    kvtest::click(panels::chkZKSequenzgesteuert(panel));
    EXPECT_TRUE(g_ZK_logSequenzgesteuert);
    EXPECT_EQ(resets, 1);
    // A tip read without the switch shows it off.
    g_ZK_logSequenzgesteuert = false;
    panel.ZK_Eingabewerte_Anzeigen();
    EXPECT_FALSE(panels::chkZKSequenzgesteuert(panel)->isChecked());
    ZK_Filterdaten_Initialisieren(true, true);
}

TEST_F(RandomPanelTest, SimulationBoxesHandAllFiveRangesOverWhenOneIsLeft)
{
    panel.ZK_Eingabewerte_Anzeigen();
    // Index 0 is a filler, since the boxes are numbered from 1 to 5.
    const QStringList typed = {QString(), QStringLiteral("24"), QStringLiteral("96"), QStringLiteral("6"),
                               QStringLiteral("2"), QStringLiteral("4")};
    for (int i = 1; i <= 5; ++i)
        panels::txtQKSim(panel, i)->setText(typed[i]);
    // The signal comes from box 3 alone, yet all five texts must arrive: leaving one box hands the
    // whole set over, so the ranges never mix old and new entries.
    emit panels::txtQKSim(panel, 3)->editingFinished();
    const int held[6] = {0, g_ZK_iSimTippreihenVon, g_ZK_iSimTippreihenBis, g_ZK_iSimTippreihenStep,
                         g_ZK_iSimMindestdifferenzVon, g_ZK_iSimMindestdifferenzBis};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(held[i], typed[i].toInt()) << i;
}

// Sources 2 and 3 need a table letter: the box's own, else the window's table, else the preferred
// one of the settings; other sources empty and lock the box. A typed letter is upper-cased and
// resets the stage.
TEST_F(RandomPanelTest, TableBoxTakesTheWindowsTableThenThePreferredOne)
{
    kvtest::TempProgramFolder folder;
    // The folder vanishes at the end of the test, so the former settings path is kept and put back
    // as the last step.
    const QString ini = g_MAIN_sProgrammIni;
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    QString windowTable;
    int resets = 0;
    // The callback reads the variable by reference, so each case can set another window table
    // without registering it again.
    panel.setWindowPrognosisTable([&] { return windowTable; });
    QObject::connect(&panel, &reductions::RandomPanel::tipResetWanted, [&] { ++resets; });
    // Letters and numbers correspond from A = 1, so a preferred "4" becomes D and "e" becomes E.
    // Table 0 stands for no table and goes with an empty, locked box.
    struct Case {
        int kind;
        QString shown, window, preferred, typed;
        QString letter;
        int table;
        bool enabled;
        int resets;
    } cases[] = {
        {2, "", "C", "", "", "C", 3, true, 0},      // the window's table
        {3, "F", "C", "", "", "F", 6, true, 0},     // the box keeps its own
        {3, "", "", "4", "", "D", 4, true, 0},      // the preferred table by number
        {2, "", "", "e", "", "E", 5, true, 0},      // ... or by letter
        {2, "", "", "9", "", "A", 1, true, 0},      // no table of that number: the first
        {1, "C", "C", "", "", "", 0, false, 0},     // other sources read no table
        {4, "", "C", "", "", "", 0, false, 0},
        {3, "A", "C", "", "b", "B", 2, true, 2},    // typing and leaving the box reset twice
    };
    for (const Case& c : cases) {
        windowTable = c.window;
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Prognosetabelle"), c.preferred, g_MAIN_sProgrammIni);
        tableBox()->setText(c.shown);
        g_ZK_iKürzungsart = 1;
        g_ZK_iWunschprozentArt = c.kind;
        // This call settles the letter from the box, the window or the settings; the text, the
        // table number and the lock checked below follow from it.
        panel.ZK_Steuerelemente_Freigeben();
        // Resets are counted from here on, so the cases without typing must show that settling the
        // letter asks for none.
        resets = 0;
        if (!c.typed.isEmpty())
            kvtest::typeText(tableBox(), c.typed);
        EXPECT_EQ(tableBox()->text(), c.letter) << c.kind << " " << c.typed.toStdString();
        EXPECT_EQ(g_ZK_iPrognoseTab, c.table) << c.kind << " " << c.typed.toStdString();
        EXPECT_EQ(tableBox()->isEnabled(), c.enabled) << c.kind;
        EXPECT_EQ(resets, c.resets) << c.kind;
    }
    g_MAIN_sProgrammIni = ini;
}
