/*
 * Tests the matrix of all 3^n tip rows against a plain recursion, a weight rule and known row
 * numbers. The tests share global arrays: vvTipp holds one sign byte per game and a state per row,
 * vvPosNr a list of row numbers. A test that reads rows builds its matrix first, changes states or
 * positions, and then checks what sorting, listing, lending or rebuilding made of them. Signs
 * count in the order 1, 0, 2 and the last game changes fastest, so "102" has the digits 0, 1, 2
 * and the number 0*9 + 1*3 + 2 + 1 = 6.
 */
#include "tips_fixture.h"

#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/startup_tables.h"
#include "support/message_box_responder.h"
#include "platform/thread_pool.h"
#include "tipplan/plan_rows.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tipstest;

namespace {

// The enumeration exactly as described: fresh zero-filled arrays, then one
// recursive step per game level.
void fillAsDescribed(int n)
{
    // N becomes 3^n, for example 27 for three games. Rows count from 1, so the arrays carry one
    // more entry, number 0.
    std::ptrdiff_t N = 1;
    for (int i = 0; i < n; ++i)
        N *= 3;
    vvTipp.reshape(n);
    std::memset(vvTipp.data(), 0, vvTipp.bytes());
    std::memset(vvTipp.states(), 0, std::size_t(vvTipp.rows()));
    vvPosNr.resize(N);
    std::memset(vvPosNr.data(), 0, std::size_t(vvPosNr.size()) * sizeof(std::int32_t));
    std::fill(std::begin(g_TIPPBASIS_iZeichenVektor), std::end(g_TIPPBASIS_iZeichenVektor), 0);
    // The recursion takes its signs from this sequence at 1 to 3, which fixes the row order: 1
    // before 0 before 2.
    g_TIPPBASIS_iZeichenFolge[1] = 1;
    g_TIPPBASIS_iZeichenFolge[2] = 0;
    g_TIPPBASIS_iZeichenFolge[3] = 2;
    g_TIPPBASIS_iRekursionsTiefe = n;
    // The recursion counts rows in this global, so it must start at 1 before the first step; its
    // final value is compared as well.
    g_TIPPBASIS_nReihe = 1;
    TIPPBASIS_Vollvariation_Rekursiv_Bestücken(1);
}

} // namespace

TEST(RowMatrix, OneGameAndThreeGames)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(1));
    EXPECT_EQ(vvTipp.lastRow(), 3);
    EXPECT_EQ(signs(1), "1");
    EXPECT_EQ(signs(2), "0");
    EXPECT_EQ(signs(3), "2");

    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    // These are the first six of 27 rows: game 3 runs through 1, 0, 2 while game 2 moves on every
    // third row.
    const char* erste[] = {"111", "110", "112", "101", "100", "102"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(signs(r), erste[r - 1]) << r;
    EXPECT_EQ(signs(27), "222");
    for (int c = 0; c <= 3; ++c)
        EXPECT_EQ(vvTipp(0, c), 0);
    // A fresh matrix has state 0 in every row, and its position list is the identity.
    for (int r = 1; r <= 27; ++r) {
        EXPECT_EQ(vvTipp.state(r), 0);
        EXPECT_EQ(vvPosNr(r), r);
    }
}

// Up to twelve games (many parallel parts), over a matrix of the same size left full of other
// bytes, on one thread, two and all.
TEST(RowMatrix, FastBuildEqualsTheDescribedEnumeration)
{
    for (int n = 1; n <= 12; ++n) {
        fillAsDescribed(n);
        // The copy takes the whole block, so row 0 and any bytes of a row beyond its signs must
        // match too.
        const std::vector<std::uint8_t> asDescribed(vvTipp.data(), vvTipp.data() + vvTipp.bytes());
        const std::vector<std::uint8_t> statesDescribed(vvTipp.states(), vvTipp.states() + vvTipp.rows());
        // Entry 0 of the position list names no row and is left out of the comparison.
        const std::vector<std::int32_t> posDescribed(vvPosNr.data() + 1, vvPosNr.data() + vvPosNr.size());
        const int rowDescribed = g_TIPPBASIS_nReihe;
        for (const int threads : {1, 2, 0}) {
            // Each round starts from bytes the build would not write as signs, so a cell that one
            // of the parallel parts skips shows up as a difference.
            std::memset(vvTipp.data(), 0xab, vvTipp.bytes());
            std::memset(vvTipp.states(), 0x77, std::size_t(vvTipp.rows()));
            std::memset(vvPosNr.data(), 0xff, std::size_t(vvPosNr.size()) * sizeof(std::int32_t));
            platform::setPoolThreadLimit(threads);
            const bool built = TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
            // The limit is lifted before the assertion, because a failing ASSERT leaves the test
            // at once and later tests would run with this thread count.
            platform::setPoolThreadLimit(0);
            ASSERT_TRUE(built);
            EXPECT_EQ(std::vector<std::uint8_t>(vvTipp.data(), vvTipp.data() + vvTipp.bytes()), asDescribed)
                << n << " threads " << threads;
            EXPECT_EQ(std::vector<std::uint8_t>(vvTipp.states(), vvTipp.states() + vvTipp.rows()), statesDescribed)
                << n << " threads " << threads;
            EXPECT_EQ(std::vector<std::int32_t>(vvPosNr.data() + 1, vvPosNr.data() + vvPosNr.size()), posDescribed)
                << n << " threads " << threads;
            EXPECT_EQ(g_TIPPBASIS_nReihe, rowDescribed) << n;
        }
    }
}

// Seven games, and fifteen (rows of one full vector each), rebuilt over other bytes on one
// thread and on all: every row carries its number by the weight rule and column 0 stays 0.
TEST(RowMatrix, EveryRowCarriesItsNumberByTheWeightRule)
{
    for (const int n : {7, 15}) {
        setBetType(n);
        // This first build gives the matrix its size, so that the fill below covers exactly the
        // bytes that the second build has to write.
        ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n));
        for (const int threads : {1, 0}) {
            std::memset(vvTipp.data(), 0xab, vvTipp.bytes());
            platform::setPoolThreadLimit(threads);
            const bool built = TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
            platform::setPoolThreadLimit(0);
            ASSERT_TRUE(built);
            // Row 0 carries no tip, so 0 can stand for "no wrong row"; the first mismatch is kept
            // and ends the loop.
            std::ptrdiff_t wrong = 0;
            for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow() && wrong == 0; ++r) {
                // The number is 1 plus the weight of each sign at its game, so the row of ones,
                // with the number 1, gets nothing added.
                int number = 1;
                for (int g = 1; g <= n; ++g)
                    number += g_TIPP_nReihenGewicht(n, g, vvTipp(r, g));
                if (number != r || vvTipp(r, 0) != 0)
                    wrong = r;
            }
            ASSERT_EQ(wrong, 0) << n << " games, threads " << threads << ", row " << signs(wrong).toStdString();
        }
    }
    vvTipp.clear();
    vvPosNr.clear();
}

TEST(RowMatrix, RowNumberOfText)
{
    setBetType(3);
    // Blanks and underscores are skipped, and X or N count as a draw: "1X2" is read as 102, which
    // is row 6. Too few or too many signs give 0.
    const struct { const char* text; int nr; } fälle[] = {
        {"1 0 2", 6}, {"222", 27}, {"1X2", 6}, {"1N2", 6}, {"1_0_2", 6}, {"111", 1},
        {"11", 0}, {"1112", 0}, {"", 0},
        {"132", 0}, // a digit that is no sign names no row
    };
    for (const auto& f : fälle)
        EXPECT_EQ(nr(f.text), f.nr) << f.text;

    setBetType(13);
    EXPECT_EQ(nr("102 021 210 111 0"), nr("1020212101110"));
    // Without this check the comparison above would also pass if both texts were refused with 0.
    EXPECT_GT(nr("1020212101110"), 0);
    EXPECT_EQ(nr("102 021 210 111 "), 0);
}

TEST(RowMatrix, SortByStateCode)
{
    setBetType(3);
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    // With one code for all rows the sort must leave the ascending order untouched, and no row has
    // a lower code than 255.
    allCodes(255);
    MAIN_vvPosNr_Nach_Filterkennziffer_Sortieren();
    for (int k = 1; k <= 27; ++k)
        EXPECT_EQ(vvPosNr(k), k);
    EXPECT_EQ(g_MAIN_nAnzahlVorCode[255], 0);
    EXPECT_EQ(g_STRUKTUR_nAnzahlJeCode[255], 27);

    // Played rows first in ascending order, then the others; codes in between grouped.
    for (int r : {4, 9, 20})
        vvTipp.state(r) = 0;
    vvTipp.state(2) = 7;
    vvTipp.state(26) = 7;
    MAIN_vvPosNr_Nach_Filterkennziffer_Sortieren();
    // Code 0 brings rows 4, 9, 20, code 7 rows 2 and 26, then code 255 starts with 1, 3, 5. Five
    // rows therefore lie before code 255 and three before code 7.
    const int erwartet[] = {4, 9, 20, 2, 26, 1, 3, 5};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(vvPosNr(k), erwartet[k - 1]) << k;
    EXPECT_EQ(vvPosNr(27), 27);
    EXPECT_EQ(g_MAIN_nAnzahlVorCode[255], 5);
    EXPECT_EQ(g_STRUKTUR_nAnzahlJeCode[0], 3);
    EXPECT_EQ(g_MAIN_nAnzahlVorCode[7], 3);
}

TEST(RowMatrix, SizesOf15Games)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(15));
    // 3^15 + 1 = 14348908 rows, with row 0 counted, times a stride of 16 bytes: column 0 and 15
    // signs. The position list takes 4 bytes for each of them.
    EXPECT_EQ(vvTipp.bytes(), 229582528u);
    EXPECT_EQ(std::size_t(vvPosNr.size()) * sizeof(std::int32_t), 57395632u);
    EXPECT_EQ(vvTipp.stride(), 16);
    EXPECT_EQ(signs(vvTipp.lastRow()), "222222222222222");
    EXPECT_EQ(signs(2), "111111111111110");

    // The last rows of 3^15 by text and by a plan listing.
    setBetType(15);
    EXPECT_EQ(nr("222 222 222 222 222"), 14348907);
    // The listing follows the order of the signs in the base tip, not the row order: 0, 2, 1 in
    // the last game gives the rows 14348906, 14348907, 14348905.
    setPlan({"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "021"});
    VollVariationTippPlan(15, 0);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 3);
    EXPECT_EQ(vvPosNr(1), 14348906);
    EXPECT_EQ(vvPosNr(2), 14348907);
    EXPECT_EQ(vvPosNr(3), 14348905);
    EXPECT_EQ(vvTipp.state(14348907), 0);
    vvTipp.clear();
    vvPosNr.clear();
}

TEST(RowMatrix, LoanGivesTheTipsMatrixBack)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    // A state of 42 and a first position of 5 differ from what a fresh build leaves, so the checks
    // at the end can tell the returned matrix from a rebuilt one.
    vvTipp.state(5) = 42;
    vvPosNr(1) = 5;
    g_TIPP_nAnzKombiTippPlan = 1;
    g_TIPP_nAnzTippsVorTZ = 1;
    {
        // The loan sets the matrix, the positions and both counters aside; leaving this block
        // destroys it and puts them back over the five-game values.
        tipplan::RowMatrixLoan loan;
        EXPECT_TRUE(vvTipp.empty());
        ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(5));
        g_TIPP_nAnzKombiTippPlan = 243;
        g_TIPP_nAnzTippsVorTZ = 243;
        EXPECT_EQ(vvTipp.games(), 5);
    }
    EXPECT_EQ(vvTipp.games(), 3);
    EXPECT_EQ(vvTipp.state(5), 42);
    EXPECT_EQ(vvPosNr(1), 5);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 1);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 1);
}

// The states lie beside the signs: writing them leaves every sign byte as built, and a
// rebuild into the reused blocks starts every state at 0 again.
TEST(RowMatrix, StatesLieBesideTheSigns)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(4));
    const std::vector<std::uint8_t> signs(vvTipp.data(), vvTipp.data() + vvTipp.bytes());
    // Odd rows are written through state(), even ones through column 0, and both must reach the
    // same byte. The values run from 1 to 7, so a state that was missed would still read 0.
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        (r % 2 ? vvTipp.state(r) : vvTipp(r, 0)) = std::uint8_t(r % 7 + 1);
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r) {
        ASSERT_EQ(vvTipp(r, 0), r % 7 + 1) << r;
        ASSERT_EQ(vvTipp.states()[r], r % 7 + 1) << r;
    }
    EXPECT_EQ(std::vector<std::uint8_t>(vvTipp.data(), vvTipp.data() + vvTipp.bytes()), signs);

    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(4));
    for (std::ptrdiff_t r = 0; r <= vvTipp.lastRow(); ++r)
        ASSERT_EQ(vvTipp.state(r), 0) << r;
    EXPECT_EQ(std::vector<std::uint8_t>(vvTipp.data(), vvTipp.data() + vvTipp.bytes()), signs);
}

namespace {
bool g_beendet = false;
void noteExit() { g_beendet = true; }
} // namespace

TEST(RowMatrix, ZeroGamesEndsTheProgramAfterTheMessage)
{
    // A two-game matrix stands beforehand, so that the last check can see that the refused call
    // left it alone.
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(2));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("iAnzSpiele=0"));
    // The replaced exit function lets the test run go on and just notes the call; it is taken out
    // again before the results are checked.
    setProgramExitFunction(&noteExit);
    g_beendet = false;
    EXPECT_FALSE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(0));
    setProgramExitFunction(nullptr);
    EXPECT_TRUE(g_beendet);
    EXPECT_EQ(vvTipp.games(), 2); // nothing else changed
}
