/*
 * Checks the hit table, the corrected odds and the odds-level display with small tips whose
 * numbers can be worked out by hand. A test sets up a plan with results in the global state, adds
 * quotes and winner counts, and then computes the balance for one view and stake. The balance
 * combines hits per row, quotes per rank and the stake into rows and totals. The odds correction
 * is also called alone, with a table of row counts indexed by hits.
 */
#include "evaluation/hit_balance.h"
#include "evaluation/odds.h"

#include "core/numbers.h"
#include "evaluation_fixture.h"
#include "tipfiles/tipfiles_state.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

// Plan 1 / 10 / 102: six played rows. With the results 1, 0, 2 one row has 3 hits, three
// rows 2 and two rows 1.
void sixRows(const QStringList& results)
{
    kvtest::evaluationTip({"1", "10", "102"}, 2, results);
}

TEST(HitBalance, AllResultsKnownPaysFromTheCountsAtTheStake)
{
    sixRows({"1", "0", "2"});
    g_SPIELPLAN_dGewinnquote[1] = 1000;
    g_SPIELPLAN_dGewinnquote[2] = 12.345;
    const HitBalance b = computeHitBalance(6, 0.75, fromFixtureList()); // stake factor 1.5
    EXPECT_EQ(b.caption, "Treffer in gespielten Tippreihen");
    EXPECT_EQ(b.rowsCounted, 6);
    EXPECT_FALSE(b.mismatch);
    // One row for each level from 3 hits down to 0, so index 0 is the best level and index 3 is no
    // hit at all.
    ASSERT_EQ(b.rows.size(), 4u);
    EXPECT_EQ(b.rows[0].hitsText, "1");
    EXPECT_EQ(b.rows[1].hitsText, "3");
    EXPECT_EQ(b.rows[2].hitsText, "2");
    EXPECT_EQ(b.rows[3].hitsText, "0");
    EXPECT_EQ(b.rows[0].quoteText, "1000,00");
    EXPECT_EQ(b.rows[0].winnings, 1500.0);
    // 12.345 x 1.5 = 18.5175 is rounded to 18.52 before the three rows are paid.
    EXPECT_DOUBLE_EQ(b.rows[1].winnings, 55.56);
    // 1500.00 for the single row with 3 hits plus 55.56 for the three with 2. The foot groups
    // thousands, the quote column does not.
    EXPECT_EQ(b.footWinnings, "1.555,56");
    // The average over the counted rows: (1 x 3 + 3 x 2 + 2 x 1) / 6 = 11 / 6 = 1.83.
    EXPECT_EQ(b.footQuote, "Treffer ø:  1,83");
    EXPECT_EQ(b.footHits, "6");
    EXPECT_EQ(b.rows[0].back, kGreen);    // played rows that won
    EXPECT_EQ(b.rows[2].back, kLightOrange);
    EXPECT_EQ(b.rows[0].text, kBlue);
    // Computing the balance also fills this global table, which is indexed by the number of hits
    // and not by the row.
    EXPECT_EQ(g_TIPPREIHEN_nAnzReihenMitTreffern[2], 3);
    EXPECT_EQ(b.selection, "6 Tippreihen");
}

TEST(HitBalance, NoResultShowsEveryRowAsAChanceOnTheTopLevel)
{
    sixRows({});
    const HitBalance b = computeHitBalance(6, 0.5, fromFixtureList());
    EXPECT_EQ(b.open, 3);
    EXPECT_EQ(b.rows[3].hitsText, "6"); // level 0
    // With all three games open, each of the six rows has 0 certain hits but can still reach 3. It
    // is counted as a chance on that top level only, hence the 0 one level below.
    EXPECT_EQ(b.rows[0].chancesText, "6"); // level 3
    EXPECT_EQ(b.rows[1].chancesText, "0");
    EXPECT_EQ(b.total, 0.0);
    EXPECT_TRUE(b.rows[0].quoteText.isEmpty());
}

TEST(HitBalance, EmptyViewNamesTheStage)
{
    sixRows({"1", "0", "2"});
    const HitBalance b = computeHitBalance(5, 0.5, fromFixtureList());
    EXPECT_TRUE(b.empty);
    EXPECT_EQ(b.emptyText, "Zurzeit sind keine entfernten Tippreihen vorhanden");
}

TEST(HitBalance, OneOpenGameExplainsEachPrizeLevel)
{
    sixRows({"1", "0", ""});
    const HitBalance b = computeHitBalance(6, 0.5, fromFixtureList());
    // Three of the six rows already have both known games right. They differ in game 3, so each
    // possible result completes exactly one of them. The other three rows have one hit and can
    // still reach 2.
    EXPECT_EQ(b.rows[0].tooltip,
              "Insgesamt haben noch 3 Tippreihen Chancen auf 3 Richtige.\r\n"
              "Aufgrund des fehlenden Ergebnisses im Spiel Nr. 3 gibt es folgende Möglichkeiten:\r\n\r\n"
              "Bei Tippkennzeichen 1 (also wenn Heim3 gewinnt) gibt es 1 Dreier\r\n"
              "Bei Tippkennzeichen 0 (also wenn es unentschieden ausgeht) gibt es 1 Dreier\r\n"
              "Bei Tippkennzeichen 2 (also wenn Gast3 gewinnt) gibt es 1 Dreier\r\n");
    EXPECT_TRUE(b.rows[1].tooltip.startsWith("Es gibt 3 Tippreihen, die schon jetzt sicher mindestens 2 Richtige haben.\r\n"
                                             "Es gibt noch 3 weitere Tippreihen mit der Chance auf 2 Richtige.\r\n"));
    EXPECT_TRUE(computeHitBalance(0, 0.5, fromFixtureList()).rows[0].tooltip.isEmpty()); // other views: none
}

// 13 games, 11 banks and two two-ways: with all results 1 one row has 13 hits, two 12, one 11.
TEST(HitBalance, CountryGEShowsTheExtraRowAndPaysThirteenInOneOfTwoRows)
{
    QStringList plan(11, "1");
    plan << "12" << "12";
    kvtest::evaluationTip(plan, 4, QStringList(13, "1"));
    // Set after evaluationTip, which would put the country back to "DE".
    g_WETTART_sLandKZ = "GE";
    // Entry 0 is a filler, so that the index is the rank.
    const double quotes[] = {0, 100000, 5000, 300, 40, 5};
    for (int r = 1; r <= 5; ++r)
        g_SPIELPLAN_dGewinnquote[r] = quotes[r];
    struct Case {
        double winners1;
        QString eg, thirteen;
        double total;
    };
    // The winner count of rank 1 decides where the row with 13 hits is paid. With one winner it
    // counts as EG: 100000 + 2 x 300 + 40 = 100640. With two it falls to level 13 and rank 2: 5000
    // + 600 + 40 = 5640.
    for (const Case& c : {Case{1, "1", "0", 100640}, Case{2, "0", "1", 5640}}) {
        g_SPIELPLAN_dAnzGewinner[1] = c.winners1;
        const HitBalance b = computeHitBalance(6, 0.5, fromFixtureList());
        ASSERT_TRUE(b.egRow);
        // The EG row stands above the 14 levels from 13 down to 0, so each level sits one index
        // lower than without it.
        ASSERT_EQ(b.rows.size(), 15u);
        EXPECT_EQ(b.rows[0].level, "EG");
        EXPECT_EQ(b.rows[0].hitsText, c.eg);
        EXPECT_EQ(b.rows[1].hitsText, c.thirteen);
        EXPECT_EQ(b.rows[2].hitsText, "2");     // level 12, paid with the quote of rank 3
        EXPECT_EQ(b.rows[2].quoteText, "300,00");
        EXPECT_EQ(b.rows[4].quoteText, "5,00");    // level 10, rank 5
        EXPECT_EQ(b.total, c.total);
        EXPECT_TRUE(b.rows[4].bold);
    }
}

TEST(HitBalance, WaitHintOnlyAboveElevenGamesOfRows)
{
    sixRows({"1", "0", "2"});
    EXPECT_TRUE(computeHitBalance(6, 0.5, fromFixtureList()).waitText.isEmpty());
}

TEST(OddsCorrection, WorkedExamples)
{
    kvtest::freshState();
    g_WETTART_iAnzSpiele = 13;
    g_WETTART_iAnzRaenge = 4;
    g_WETTART_logDeutsch = true;
    g_SPIELPLAN_iQuotenkorrektur = 1;
    g_TIPP_dEinsatzJeTipp = 0.5;
    std::array<int, 16> counts{};

    g_SPIELPLAN_dGesamtEinsatz = 1000000;
    g_TIPP_nAnzTippsGespielt = 100;
    g_SPIELPLAN_dAnzGewinner[1] = 2;
    counts[13] = 1;
    SPIELPLAN_Quotenkorrektur_Errechnen(counts);
    // The tip's own stake and winner are added first: (1,000,000 + 100 x 0.50) x 0.21 / (2 + 1) =
    // 70,003.50.
    EXPECT_EQ(core::Format(g_SPIELPLAN_dQuoteKorrigiert[1], u"#,##0.00"), "70.003,50");

    g_SPIELPLAN_dGesamtEinsatz = 2000000;
    g_SPIELPLAN_dGewinnquote[2] = 1234.5;
    g_SPIELPLAN_dAnzGewinner[2] = 6;
    counts[12] = 1;
    g_TIPP_nAnzTippsGespielt = 0;
    SPIELPLAN_Quotenkorrektur_Errechnen(counts);
    // Without played rows the official quote of the rank is kept.
    EXPECT_EQ(g_SPIELPLAN_dQuoteKorrigiert[2], 1234.5);
    g_TIPP_nAnzTippsGespielt = 100;
    SPIELPLAN_Quotenkorrektur_Errechnen(counts);
    // (2,000,000 + 50) x 0.12 / (6 + 1) = 34,286.57, cut down to full ten cents.
    EXPECT_EQ(core::Format(g_SPIELPLAN_dQuoteKorrigiert[2], u"#,##0.00"), "34.286,50");

    // Winner counts with a fraction: halves to the even neighbour.
    counts.fill(0);
    g_SPIELPLAN_dGesamtEinsatz = 1000000;
    // No own stake and no own hits, so the pool is 210,000. Winners of 2.5 round to 2 and give
    // 105,000; 3.5 rounds to 4 and gives 52,500.
    g_TIPP_dEinsatzJeTipp = 0;
    for (auto [winners, quote] : {std::pair{2.5, 105000.0}, std::pair{3.5, 52500.0}}) {
        g_SPIELPLAN_dAnzGewinner[1] = winners;
        SPIELPLAN_Quotenkorrektur_Errechnen(counts);
        EXPECT_EQ(g_SPIELPLAN_dQuoteKorrigiert[1], quote) << winners;
    }

    g_WETTART_logDeutsch = false; // other bet types keep the official quotes
    g_SPIELPLAN_dGewinnquote[1] = 7;
    SPIELPLAN_Quotenkorrektur_Errechnen(counts);
    EXPECT_EQ(g_SPIELPLAN_dQuoteKorrigiert[1], 7);
}

TEST(HitBalance, CorrectedQuotesPayWhenTheCorrectionIsOn)
{
    sixRows({"1", "0", "2"});
    g_SPIELPLAN_dGewinnquote[1] = 1000;
    g_SPIELPLAN_dGesamtEinsatz = 1000;
    g_SPIELPLAN_iQuotenkorrektur = 1;
    // Six rows at 0.50 add 3.00 to the 1,000.00 of stakes. The share of 210.63 is then cut to
    // 210.60.
    g_TIPP_dEinsatzJeTipp = 0.5;
    const HitBalance b = computeHitBalance(6, 0.5, fromFixtureList());
    // Pool 1,003.00 x 0.21 shared by the tip's one winner.
    EXPECT_EQ(b.rows[0].quoteText, "210,60");
    EXPECT_DOUBLE_EQ(b.rows[0].winnings, 210.6);
}

TEST(OddsLevel, PicturesPlacesAndCaption)
{
    struct Case {
        int level;
        std::array<int, 3> pictures;
        int left1;
    };
    // With width 1000 the first picture starts at 730, 595 or 460 for one, two or three pictures,
    // 135 further left for each. Levels 0 and 9 share one picture, but 9 starts at 460.
    for (const Case& c : {Case{1, {6954, 6954, 6954}, 460}, Case{2, {6954, 6954, 0}, 595}, Case{4, {6936, 0, 0}, 730},
                          Case{7, {6206, 6206, 6206}, 460}, Case{0, {6939, 0, 0}, 730}, Case{9, {6939, 0, 0}, 460}}) {
        const OddsLevelPictures p = oddsLevelPictures(c.level, 1000);
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(p.picture[b], c.pictures[std::size_t(b - 1)]) << c.level;
        EXPECT_EQ(p.left[1], c.left1) << c.level;
    }
    // Level 0 drops both number and rank, and rank 0 drops only the rank in front.
    EXPECT_EQ(oddsLevelCaption(0, 2), "Quoten-Niveau");
    EXPECT_EQ(oddsLevelCaption(3, 0), "Quoten-Niveau 3");
    EXPECT_EQ(oddsLevelCaption(5, 2), "2. Rang Quo.Niv. 5");
}

} // namespace
