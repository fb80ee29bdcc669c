/*
 * Checks what the cells of a single tip row show (text, tooltip, background) on a small tip of
 * three three-way games with two known results. The tip, the odds and the hit tables live in
 * globals, so the fixture fills them before each test. A test then finds its matrix row by the
 * signs, has the whole line filled and looks cells up by column key. The last test holds the
 * function for one cell's text against that whole line.
 */
#include "evaluation/tip_row_cells.h"

#include "core/bettype_values.h"
#include "core/program_settings_values.h"
#include "evaluation_fixture.h"
#include "fixtures/prediction_state.h"
#include "tipplan/row_matrix.h"
#include "evaluation/grid_columns.h"
#include "test_grid_columns.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

// The row of the matrix whose signs are given (games 1..n).
std::int32_t rowWith(const std::vector<int>& signs)
{
    // Signs are compared only as far as the list goes, so a list shorter than the tip finds the
    // first row with that beginning. 0 means no match, as rows count from 1.
    for (std::int32_t r = 1; r <= vvTipp.lastRow(); ++r) {
        bool same = true;
        for (std::size_t g = 0; g < signs.size() && same; ++g)
            same = vvTipp(r, int(g + 1)) == signs[g];
        if (same)
            return r;
    }
    return 0;
}

class TipRowCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::evaluationTip({"102", "102", "102"}, 2, {"1", "1", ""});
        g_TIPP_sGrundtippZeichen = {"A-B-C", "A", "B", "C", "V"};
        for (int g = 1; g <= 3; ++g)
            for (int s = 0; s < 3; ++s) {
                // Equal values for every sign: the odds cannot make one row differ from another.
                g_PROGNOSE_vvFairQuoteKehrwert[0][g][s] = 1.0 / 3;
                g_PROGNOSE_vvFairQuote[0][g][s] = 3.0;
            }
        g_WETTART_nBasiswert100 = 2700;
        g_WETTART_dRangFaktor[1] = 0.5;
        // The hit table is built from the fixture's results, so the tip has to be set up first.
        TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
        TIPPREIHEN_Treffertexte_Aufbauen();
    }
    const RowCell& cell(const RowCells& c, const widgets::ColumnKey& key) { return c[std::size_t(tipRowColumn(key))]; }
};

TEST_F(TipRowCells, RowOfOnlyOnes)
{
    RowCells c;
    // Three three-ways give 27 rows, so the 30 expected in the first column can only be the number
    // handed over, not a matrix row.
    fillTipRowCells(c, rowWith({1, 1, 1}), {30, 3, 6}, true);
    EXPECT_EQ(cell(c, evaluation::columns::kReihennr).text, "30");
    EXPECT_EQ(cell(c, testgrid::kTipp2).text, "1");
    EXPECT_EQ(cell(c, evaluation::columns::kTreffer).text, "2");
    // Two games are hit and the open third still can be: 2 + 1 = 3.
    EXPECT_EQ(cell(c, evaluation::columns::kChance).text, "3");
    EXPECT_EQ(cell(c, evaluation::columns::kTZ_ANZ_1).text, "3");
    EXPECT_EQ(cell(c, evaluation::columns::kTZ_ANZ_0).text, "0");
    EXPECT_EQ(cell(c, evaluation::columns::kTZ_FOL_1).text, "3");
    EXPECT_TRUE(cell(c, evaluation::columns::kTZ_FOL_1)
                    .tip.startsWith("Die höchste Folge an Einser in dieser\r\nTippreihe sind 3 Einser hintereinander:"));
    EXPECT_TRUE(cell(c, evaluation::columns::kTZ_ANZ_2).tip.startsWith("In dieser Tippreihe gibt es keine Zweier (2):"));
    EXPECT_EQ(cell(c, evaluation::columns::kTZ_WECHSEL).text, "0");
    EXPECT_TRUE(cell(c, evaluation::columns::kTZ_WECHSEL).tip.startsWith("In dieser Tippreihe gibt es keinen Tippzeichenwechsel: \r\n\r\n"
                                                     "  1. Spiel: 1 = Start-Tippzeichen \r\n  2. Spiel: 1 = Kein Wechsel"));
    EXPECT_EQ(cell(c, evaluation::columns::kPWERT).text, "1,00");
    EXPECT_EQ(cell(c, evaluation::columns::kQUOTE1).text, "14"); // 3^3 x 0.5 = 13.5, halves up
    EXPECT_EQ(cell(c, evaluation::columns::kFKZ).text, "0");
    EXPECT_EQ(cell(c, evaluation::columns::kGT_ANZ_A).text, "3");
}

TEST_F(TipRowCells, VariantRunAcrossDrawsAndAwayWins)
{
    RowCells c;
    fillTipRowCells(c, rowWith({0, 2, 0}), {1, 1, 1}, false);
    // All three signs form one variant run, although 0 to 2 and 2 to 0 are two changes and the
    // longest run of draws is a single one.
    EXPECT_EQ(cell(c, evaluation::columns::kTZ_FOL_V).text, "3");
    EXPECT_EQ(cell(c, evaluation::columns::kTZ_WECHSEL).text, "2");
    EXPECT_TRUE(cell(c, evaluation::columns::kTZ_FOL_V).tip.contains("Tippreihe sind 3 Varianten (0 oder 2) hintereinander:"));
    EXPECT_TRUE(cell(c, evaluation::columns::kTZ_FOL_0).tip.contains("Tippreihe ist nur 1 Null:"));
    EXPECT_EQ(cell(c, evaluation::columns::kTreffer).text, "0");
    EXPECT_EQ(cell(c, evaluation::columns::kTreffer).back, g_TIPPREIHEN_nTrefferFarbe[0]);
}

} // namespace

TEST_F(TipRowCells, OneCellsTextIsTheTextOfTheWholeLine)
{
    g_TIPPREIHEN_iAnzOffeneSpiele = 1;
    // Samples every fourth row (1, 5 and so on up to 25) in all columns, which count from 1.
    for (std::int32_t r = 1; r <= vvTipp.lastRow(); r += 4) {
        RowCells c;
        fillTipRowCells(c, r, {r, 2, 5}, false);
        for (int i = 1; i <= kTipRowColumns; ++i)
            EXPECT_EQ(tipRowCellText(i, r, {r, 2, 5}), c[std::size_t(i)].text) << "row " << r << " column " << i;
    }
}
