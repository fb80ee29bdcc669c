// Resets of a tip from a stage or a block, and the stage counters they leave.
#include "filter_fixture.h"

#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "support/run_roles.h"
#include "tipfiles/tipfiles_state.h"
#include "filters/pipeline.h"
#include "filters/stage.h"
#include "tipplan/tip_basis.h"
#include "platform/thread_pool.h"

#include <random>

using namespace kvtest;
using namespace filters;

namespace {

// Records what the resets and runs show.
struct RecordingWindow : kvtest::RunRoles {
    std::vector<int> values;
    QString hint;
    bool hintWithWait = false;
    // Each value is put behind the earlier ones, so a test can compare the whole course of the
    // progress with an expected list.
    void setValue(int v) override { values.push_back(v); }
    // A later hint overwrites an earlier one, so a check sees the text and flag of the latest
    // call.
    void showHintState(bool logWarten, const QString& sHinweis) override
    {
        hint = sHinweis;
        hintWithWait = logWarten;
    }
};

// Writes the codes in order onto the plan's rows 1..n (one code per row).
void paint(const std::vector<int>& codesInOrder)
{
    // Plan row i + 1 is turned into a table row through vvPosNr, which is used from index 1 on.
    // Rows behind the end of the list keep the code they had.
    for (std::size_t i = 0; i < codesInOrder.size(); ++i)
        vvTipp.state(vvPosNr[std::ptrdiff_t(i) + 1]) = std::uint8_t(codesInOrder[i]);
    // The codes go straight into the table, past the stage counters, so the counters are recounted
    // here. Tests that read counters after paint rely on it.
    computeStageCounters();
}

// Reads through the same list as paint, so index 0 of both vectors is plan row 1. The byte codes
// are widened to int to compare directly with the expected lists.
std::vector<int> painted(std::size_t n)
{
    std::vector<int> c;
    for (std::size_t i = 0; i < n; ++i)
        c.push_back(vvTipp.state(vvPosNr[std::ptrdiff_t(i) + 1]));
    return c;
}

// Gives the tests a plan of 3 x 3 x 3 x 3 = 81 rows, as "102" names three signs for a game. A test
// that needs another size calls plan again.
class Reset : public FilterTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just this override, so the setup of the base fixture has to be called
        // by hand.
        FilterTest::SetUp();
        plan({"102", "102", "102", "102"});
    }
};

} // namespace

TEST_F(Reset, LaterStagesGiveBackTheirRanges)
{
    // The codes stand on both sides of the borders: 220 and 233 around the start of WQ, 239 and
    // 240 around RK, 240 and 241 around ZK. Code 254 goes back to 0 in all three cases.
    const std::vector<int> mix = {0, 1, 37, 65, 101, 181, 201, 220, 233, 237, 239, 240, 241, 254};
    struct Case {
        const char* part;
        std::vector<int> after;
    } cases[] = {
        {"WQ", {0, 1, 37, 65, 101, 181, 201, 220, 0, 0, 0, 0, 0, 0}},
        {"RK", {0, 1, 37, 65, 101, 181, 201, 220, 233, 237, 239, 0, 0, 0}},
        {"ZK", {0, 1, 37, 65, 101, 181, 201, 220, 233, 237, 239, 240, 0, 0}},
    };
    for (const Case& c : cases) {
        // Takes away the pending flags of the case before. A stage that is still pending would
        // turn the next reset into a mere marking of the tip, and the codes would stay.
        FILTERUNG_Filterstatus_Löschen();
        paint(mix);
        RecordingWindow w;
        FILTERUNG_FUNC_logTippZurücksetzenAb(w, QString::fromLatin1(c.part));
        EXPECT_EQ(painted(mix.size()), c.after) << c.part;
        EXPECT_EQ(w.hint, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
        EXPECT_TRUE(g_TIPP_logTippGeändert);
    }
    // The last case was ZK. The RK flag is down although the case before it reset from RK: the
    // status was cleared in between, and a reset does not mark the stage ahead of it.
    EXPECT_TRUE(g_TIPP_logZKAusstehend);
    EXPECT_FALSE(g_TIPP_logRKAusstehend);
}

TEST_F(Reset, SecondResetFromTheSameStageOnlyMarksTheTip)
{
    paint({240, 240, 0});
    RecordingWindow w;
    FILTERUNG_FUNC_logTippZurücksetzenAb(w, QStringLiteral("RK"));
    EXPECT_TRUE(g_TIPP_logRKAusstehend);
    // Puts back the codes that the first reset turned into 0. That they survive the second call
    // shows that it left the rows alone while RK was pending.
    paint({240, 240, 0});
    // Lowered by hand because the first reset had raised it, so the check below sees the work of
    // the second call.
    g_TIPP_logTippGeändert = false;
    FILTERUNG_FUNC_logTippZurücksetzenAb(w, QStringLiteral("RK"));
    EXPECT_EQ(painted(3), (std::vector<int>{240, 240, 0}));
    EXPECT_TRUE(g_TIPP_logTippGeändert);

    // A locked tip: nothing at all.
    g_TIPP_logTippGesperrt = true;
    g_TIPP_logTippGeändert = false;
    FILTERUNG_FUNC_logTippZurücksetzenAb(w, QStringLiteral("ZK"));
    EXPECT_FALSE(g_TIPP_logTippGeändert);
}

TEST_F(Reset, RemapInTwelfths)
{
    betType(7);
    plan({"102", "102", "102", "102", "102", "102", "12"}); // 1,458 rows
    for (int p = 1; p <= 1000; ++p)
        vvTipp.state(vvPosNr[p]) = 241;
    // Lowers the count from 1,458 to the 1,000 painted rows. This fixes the step of the progress:
    // 1000 / 12 is 83 in whole numbers.
    g_TIPP_nAnzKombiTippPlan = 1000;
    RecordingWindow w;
    FILTERUNG_FUNC_logTippZurücksetzenAb(w, QStringLiteral("ZK"));
    std::vector<int> expected;
    for (int i = 1; i <= 12; ++i)
        expected.push_back(83 * i);
    // Twelve steps of 83 end at 996, so the four rows left over need a closing value.
    expected.push_back(1000);
    // The first recorded value is left out; from the second on the list must be exactly 83, 166
    // and so on to 996, then 1000.
    EXPECT_EQ(std::vector<int>(w.values.begin() + 1, w.values.end()), expected);
    // Row 1000 lies behind the last twelfth at 996, so its 0 shows that the remainder was remapped
    // too.
    EXPECT_EQ(vvTipp.state(vvPosNr[1000]), 0);
}

TEST_F(Reset, FromPlanPutsEveryRowOutside)
{
    paint({0, 5, 70});
    RecordingWindow w;
    FILTERUNG_FUNC_logTippZurücksetzenAb(w, QStringLiteral("TP"));
    // Read by table row and not through vvPosNr, as the plan is full and has 81 rows. ASSERT ends
    // the test at the first wrong row instead of reporting up to 81 of them.
    for (int r = 1; r <= 81; ++r)
        ASSERT_EQ(vvTipp.state(r), 255);
    EXPECT_TRUE(g_TIPP_logErzeugenNotwendig);
    EXPECT_TRUE(g_TIPP_logTippPlanZurückgesetzt);
    // A return to the plan makes every stage pending, because filter results do not hold for rows
    // that have to be created again.
    for (int s = 0; s < kStageCount; ++s)
        EXPECT_TRUE(pendingFlag(s)) << s;
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 1);
    EXPECT_EQ(g_TIPP_iStartBlockWQ, 1);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsVorZK, 0);
}

// The same "TP" call as in the test before, but with iBasisSystemart at 5 it keeps the rows: codes
// 5 and 70 go back to 0, no new creation is demanded and the sign filter starts at block 1.
TEST_F(Reset, FromPlanOnAnImportedTipIsAResetFromTheSignFilter)
{
    g_TIPP_iBasisSystemart = 5;
    g_BLOCKFILTER_iAktBlockNr[0] = 1;
    // The fourth row is already outside, and 255 is not the code of a filter, so the reset must
    // not bring it back.
    paint({0, 5, 70, 255});
    RecordingWindow w;
    FILTERUNG_FUNC_logTippZurücksetzenAb(w, QStringLiteral("TP"));
    EXPECT_EQ(painted(4), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_FALSE(g_TIPP_logErzeugenNotwendig);
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 1);
}

TEST_F(Reset, SignFilterResetRules)
{
    // Start block 2: a reset from block 3 only marks the tip; 1: nothing at all;
    // 5 or 0: codes from 25 on (not 255) come back and the start block becomes 3.
    struct Case {
        int start;
        bool resets;
        bool changed;
    } cases[] = {{2, false, true}, {1, false, false}, {5, true, true}, {0, true, true}};
    for (const Case& c : cases) {
        // Painted anew for each case, as a case that resets leaves zeros behind. A block of this
        // filter takes twelve codes, so 24 is the last code of block 2 and 25 the first of block
        // 3.
        paint({24, 25, 36, 53, 65, 200, 255});
        g_TIPP_iStartBlockTZ = c.start;
        g_TIPP_logTippGeändert = false;
        TZ_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("3"));
        EXPECT_EQ(g_TIPP_logTippGeändert, c.changed) << c.start;
        if (c.resets) {
            // 65 and 200 belong to later stages and go back as well, since those stages worked on
            // what the sign filter had left.
            EXPECT_EQ(painted(7), (std::vector<int>{24, 0, 0, 0, 0, 0, 255})) << c.start;
            EXPECT_EQ(g_TIPP_iStartBlockTZ, 3);
            EXPECT_TRUE(g_TIPP_logTZAusstehend && g_TIPP_logZKAusstehend);
            EXPECT_EQ(g_TIPP_iStartBlockGT, 1);
        } else {
            EXPECT_EQ(painted(7), (std::vector<int>{24, 25, 36, 53, 65, 200, 255})) << c.start;
            EXPECT_EQ(g_TIPP_iStartBlockTZ, c.start);
        }
    }
}

TEST_F(Reset, BaseTipResetKeepsSignFilterRemovals)
{
    // GT begins at 65, and its block 1 reaches to 65 + 11 = 76. A reset from block 2 therefore
    // starts at 77, while 5 and 64 belong to TZ.
    paint({5, 64, 65, 76, 77, 101, 181, 255});
    g_TIPP_logTZAusstehend = false;
    // The indices are filter kind, block and a row of the block. One entry belongs to TZ, one to
    // the block being reset and one to the GT block ahead of it.
    g_BLOCKFILTER_nGefiltert[0][1][5] = 1;
    g_BLOCKFILTER_nGefiltert[1][2][1] = 1;
    g_BLOCKFILTER_nGefiltert[1][1][1] = 1;
    GT_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("2"));
    EXPECT_EQ(painted(8), (std::vector<int>{5, 64, 65, 76, 0, 0, 0, 255}));
    EXPECT_FALSE(g_TIPP_logTZAusstehend);
    EXPECT_TRUE(g_TIPP_logGTAusstehend && g_TIPP_logSQAusstehend);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[0][1][5], 1); // TZ results stay
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[1][1][1], 1); // GT block 1 stays
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[1][2][1], 0);
    // Two removals remain per filter after the reset: 5 and 64 for TZ, 65 and 76 for GT.
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 2);
    EXPECT_EQ(g_TIPP_nAnzEntfGT, 2);
}

TEST_F(Reset, CounterChain)
{
    // The removals are taken off one after the other, each from what the stage before left: 1000 -
    // 100 = 900, then 900 - 50 = 850, down to 750 - 5 = 745.
    setCounters(1000, {100, 50, 40, 30, 20, 10, 5});
    EXPECT_EQ(g_TIPP_nAnzTippsVorGT, 900);
    EXPECT_EQ(g_TIPP_nAnzTippsVorSQ, 850);
    EXPECT_EQ(g_TIPP_nAnzTippsVorDF, 810);
    EXPECT_EQ(g_TIPP_nAnzTippsVorWQ, 780);
    EXPECT_EQ(g_TIPP_nAnzTippsVorRK, 760);
    EXPECT_EQ(g_TIPP_nAnzTippsVorZK, 750);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 745);
    // The sum of the seven removals, equal to 1000 - 745. That it matches the code for rows
    // outside is chance.
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 255);

    // All rows outside: the played counter takes the value of the rows before TZ.
    TIPP_Vollvariation_Zurücksetzen(false);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 1000);
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 0);

    // The recount from the codes.
    plan({"102", "102", "102", "102"});
    // In order: 1 and 37 count for TZ, 65 for GT, 190 for SQ, 205 for DF, 233 and 237 for WQ, 240
    // for RK and 241 for ZK.
    paint({1, 37, 65, 190, 205, 233, 237, 240, 241});
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 81);
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 2);
    EXPECT_EQ(g_TIPP_nAnzEntfGT, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfSQ, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfDF, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfWQ, 2);
    EXPECT_EQ(g_TIPP_nAnzEntfRK, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfZK, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 9);
    // The 72 rows that were not painted count as played: 81 - 9.
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 72);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, g_TIPP_nAnzTippsVorZK - g_TIPP_nAnzEntfZK);
    // Code 1 lies in block 1 and 37 = 3 x 12 + 1 in block 4. SQ has one code per block from 181
    // on, so 190 is block 10.
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[0][1], 1);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[0][4], 1);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[2][10], 1);

    // A working mark of the reductions is removed, not played.
    plan({"102", "102", "102", "102"});
    paint({239, 254});
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 79);
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 2);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 81);
}

TEST_F(Reset, UndoOfReductions)
{
    paint({240, 241, 254, 239, 255, 233});
    g_TIPP_nAnzEntfZK = 1;
    FILTERUNG_Zufallskürzung_Zurücknehmen();
    // Gives back 241 and the working mark 254. 240 belongs to the other reduction and stays.
    EXPECT_EQ(painted(6), (std::vector<int>{240, 0, 0, 239, 255, 233}));
    paint({240, 241, 254, 239, 255, 233});
    TIPP_Reduktionen_Zurücknehmen();
    EXPECT_EQ(painted(6), (std::vector<int>{0, 0, 0, 239, 255, 233}));
    EXPECT_EQ(g_TIPP_nAnzEntfRK, 0);
}

TEST_F(Reset, DeletingBlocks)
{
    select(0, 2, {1, 2});
    limits(0, 2, 1, QStringLiteral("1"), QString());
    select(0, 3, {3});
    // 13, 25 and 37 are the first codes of blocks 2, 3 and 4, so a reset from block 2 has to give
    // back all three.
    paint({0, 13, 25, 37});
    g_BLOCKFILTER_iFilterArtNr = kKindTZ;
    // Set to 3 so that the 2 checked after the question can come from the call alone.
    g_BLOCKFILTER_iAktBlockNr[0] = 3;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Soll der Filterblock Nr. 2 des Tippzeichenfilters gelöscht werden?"), vbNo);
    BLOCKFILTER_Filterblock_Löschen(noContext(), 2);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[0], 2); // shown before the question
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][0], 2);

    boxes.expect(QStringLiteral("Löschung eines Filterblockes"), vbYes);
    BLOCKFILTER_Filterblock_Löschen(noContext(), 2);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][0], 0);
    EXPECT_TRUE(g_BLOCKFILTER_sMinimum[0][2][1].isEmpty());
    // The block behind the deleted one keeps its number and its game; nothing moves up.
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][3][3], 1);
    EXPECT_EQ(painted(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 2);

    boxes.expect(QStringLiteral("Sollen alle Filterblöcke des Grundtippfilters gelöscht werden?"), vbYes);
    g_BLOCKFILTER_iFilterArtNr = kKindGT;
    select(1, 5, {1});
    // 21 lies behind the last block, 20, and stands for all blocks, as the wording of the question
    // shows.
    BLOCKFILTER_Filterblock_Löschen(noContext(), 21);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][5][1], 0);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[1], 1);
    // The transfer of base filters deletes without asking.
    select(1, 6, {1});
    GT_Filterblock_Löschen(noContext(), 1, 20, true);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][6][1], 0);

    g_BLOCKFILTER_iFilterArtNr = 4;
    boxes.expect(QStringLiteral("g_BLOCKFILTER_iFilterArtNr =4"));
    BLOCKFILTER_Filterblock_Anzeigen(noContext(), 1);
    boxes.expect(QStringLiteral("Blockfilter_Tippergebnisse_Zurücksetzen"));
    Blockfilter_Tippergebnisse_Zurücksetzen(noContext(), 1);
}

TEST_F(Reset, AllTipDataAndDeletingAllSettings)
{
    // The settings get values other than their empty state, since a field that is already empty
    // would pass without being reset.
    select(0, 1, {1});
    limits(0, 1, 1, QStringLiteral("1"), QString());
    g_BLOCKFILTER_nBetroffen[1][2][3] = 5;
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("1");
    paint({0, 1, 66});
    g_TIPP_logTZAusstehend = true;
    // What the tip before read with its list and its basis.
    g_SPIELPLAN_sVAKennung = QStringLiteral("11/2026");
    g_SPIELPLAN_sHeim[1] = QStringLiteral("Heim 1");
    g_PROGNOSE_iOptionNr = g_PROGNOSE_iOptionNrAnzeige = 3;
    g_PROGNOSE_iTabElementNr = 7;
    g_PROGNOSE_vvRang[7][1] = 4;
    g_PROGNOSE_vvRangfolge[7][1] = QStringLiteral("4");
    g_BASISFILTER_iQuotenniveau[1] = 5;
    g_BASISFILTER_sBasiszeilen[1] = QStringLiteral("1-0-2");
    TIPP_Alle_Tippdaten_Initialisieren();
    EXPECT_TRUE(g_SPIELPLAN_sVAKennung.isEmpty());
    EXPECT_TRUE(g_SPIELPLAN_sHeim[1].isEmpty());
    EXPECT_EQ(g_PROGNOSE_iOptionNr, 0);
    EXPECT_EQ(g_PROGNOSE_iOptionNrAnzeige, 0);
    EXPECT_EQ(g_PROGNOSE_iTabElementNr, 0);
    EXPECT_EQ(g_PROGNOSE_vvRang[7][1], 0);
    EXPECT_TRUE(g_PROGNOSE_vvRangfolge[7][1].isEmpty());
    EXPECT_EQ(g_BASISFILTER_iQuotenniveau[1], 0);
    EXPECT_TRUE(g_BASISFILTER_sBasiszeilen[1].isEmpty());
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][1][1], 0);
    EXPECT_TRUE(g_BLOCKFILTER_sMinimum[0][1][1].isEmpty());
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[1][2][3], 0);
    EXPECT_TRUE(g_TIPPPLAN_sGrundtipp[1].isEmpty());
    EXPECT_EQ(g_TIPP_iWegeJeSpiel[1], 0); // no stale ways: the next create fills banks again
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 0);
    EXPECT_EQ(g_TIPP_iBasisSystemart, 0);
    EXPECT_EQ(g_TIPP_sUrsprung, QStringLiteral("unbekannt"));
    EXPECT_EQ(vvTipp.state(1), 255);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 0);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 0);
    EXPECT_TRUE(g_TIPP_logTZAusstehend); // the run state is not touched

    // The data reset left no plan rows, so a new plan is needed before codes can be painted.
    plan({"102", "102", "102", "102"});
    select(1, 4, {2});
    limits(1, 4, 2, QString(), QStringLiteral("0"));
    paint({0, 101, 5});
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Komplett-Löschung aller Filter-Einstellungen"), vbNo);
    TIPP_Alle_Filtereinstellungen_Löschen(noContext());
    // The part it returns to is named as its button reads.
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Danach wird zum Programmteil Tipp-Plan Tipp-Basis gewechselt.")));
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][4][2], 1);
    boxes.expect(QStringLiteral("Sollen alle Filter-Einstellungen gelöscht werden?"), vbYes);
    TIPP_Alle_Filtereinstellungen_Löschen(noContext());
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][4][2], 0);
    EXPECT_TRUE(g_BLOCKFILTER_sMaximum[1][4][2].isEmpty());
    EXPECT_EQ(painted(3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 0);
}

// On plans large enough to be undone part by part on the pool: the same codes as the plain
// row-by-row form through the list, for a full plan (every row listed) and a plan of part of
// the rows, on any number of threads.
TEST_F(Reset, UndoOfReductionsOnLargePlansEqualsTheRowByRowForm)
{
    // A fixed seed gives the same codes on every run, as the standard lays down the output of
    // mt19937.
    std::mt19937 rng(4811);
    const int mix[] = {0, 1, 5, 201, 233, 237, 239, 240, 241, 254};
    QStringList part(12, QStringLiteral("102"));
    // Ten games with three ways and two with two make 59,049 x 4 = 236,196 rows. The full plan has
    // 3^11 = 177,147.
    part[0] = part[5] = QStringLiteral("10");
    for (const QStringList& tips : {QStringList(11, QStringLiteral("102")), part}) {
        plan(tips);
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
            vvTipp.state(vvPosNr[k]) = std::uint8_t(mix[rng() % std::size(mix)]);
        const std::vector<std::uint8_t> start = codes();
        // The undo of both reductions, and the working mark given back alone.
        for (const int from : {tipplan::kCodeRK, tipplan::kCodeZK, 254}) {
            // Starts as a copy of the whole table, so rows the list does not name are expected to
            // stay as they were.
            std::vector<std::uint8_t> expected = start;
            for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
                std::uint8_t& code = expected[std::size_t(vvPosNr[k])];
                // 255 is left out at the top, so rows outside the plan's tip are not given back.
                // With 254 as the lower bound just the working mark matches.
                if (code >= from && code <= 254)
                    code = 0;
            }
            for (const int threads : {1, 2, 0}) {
                SCOPED_TRACE(std::to_string(tips.size()) + " games, from " + std::to_string(from) + ", " +
                             std::to_string(threads) + " threads");
                platform::setPoolThreadLimit(threads);
                // Restores the whole table and not just the listed rows, so a stray write of one
                // run cannot carry over into the next.
                for (std::ptrdiff_t r = 1; r < vvTipp.rows(); ++r)
                    vvTipp.state(r) = start[std::size_t(r)];
                // The codes were written past the recount, so the removal counters of both
                // reductions are set by hand.
                g_TIPP_nAnzEntfRK = g_TIPP_nAnzEntfZK = 1;
                if (from == tipplan::kCodeRK)
                    TIPP_Reduktionen_Zurücknehmen();
                else if (from == tipplan::kCodeZK)
                    FILTERUNG_Zufallskürzung_Zurücknehmen();
                else
                    tipplan::giveBackCodes(254, 254);
                EXPECT_TRUE(codes() == expected);
            }
        }
    }
    // The limit belongs to the pool and not to this fixture, so it is left at 0 for the tests that
    // follow.
    platform::setPoolThreadLimit(0);
}
