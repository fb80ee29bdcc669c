#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "fixtures/fixture_list.h"
#include "predictions/evaluation.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_differences.h"
#include "predictions/statistics_areas.h"
#include "neutral_predictions.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
#include "support/qstring_printer.h"
QT_END_NAMESPACE

using namespace predictions;

namespace {

class EvaluationTest : public ::testing::Test {
protected:
    void SetUp() override { setGames(13, 13); }

    static void setGames(int n, int m)
    {
        kvtest::neutralPredictions(n);
        g_WETTART_iAnzHauptspiele = m;
        for (int g = 1; g <= 15; ++g)
            g_SPIELPLAN_sTotoKZ[g].clear();
    }
    static void results(const char* signs)
    {
        for (int g = 1; signs[g - 1]; ++g)
            g_SPIELPLAN_sTotoKZ[g] = signs[g - 1] == '.' ? QString() : QString(QChar(signs[g - 1]));
    }
    // Table 1 ordered 1, 0, 2 in every game, ranks = game numbers.
    static RankPositions plainTable()
    {
        for (int g = 1; g <= 15; ++g) {
            auto& z = fixtures::g_prediction.vvZeichenfolge[1][g];
            z[1] = 1, z[2] = 0, z[3] = 2;
            fixtures::g_prediction.vvRangfolge[1][g] = QString::number(g);
            fixtures::g_prediction.vvKracher[1][g] = fixtures::g_prediction.vvBombe[1][g] = QStringLiteral("-");
        }
        return rankPositions(1, games());
    }
    StatArea areas[4] = {{}, {1, 13}, {1, 7}, {8, 13}};
};

} // namespace

TEST(EvaluationFormat, ProductAndSumTexts)
{
    const struct {
        double p;
        const char* text;
    } cases[] = {{1.0, "1,00"},         {99.5, "99,50"},         {100, "100"},           {1234.4, "1.234"},
                 {1e6, "1,0 Mio"},      {3.21e6, "3,2 Mio"},     {12.4e6, "12 Mio"},     {1.5e9, "1,5 Mrd"},
                 {0, "0,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatProduct(c.p), QString::fromUtf8(c.text)) << c.p;
    EXPECT_EQ(figureText(ShowPercentages, 127), u"127");
    EXPECT_EQ(figureText(ShowOdds, 2.5), u"2,50");
}

TEST_F(EvaluationTest, DefaultTablesCountOnlyTheResultsWithoutPrognosis)
{
    results("1102011110220");
    kvtest::MessageBoxResponder boxes;
    const Evaluation e = evaluate(ShowPercentages, areas);
    ASSERT_TRUE(e.complete);
    EXPECT_EQ(e.shownTable, 1);
    EXPECT_TRUE(e.hasData[0]);
    for (int t = 1; t <= 13; ++t)
        EXPECT_FALSE(e.hasData[t]) << t;
    // No prognosis: A ones, B draws, C twos.
    EXPECT_EQ(e.option[0].hits[1], 6);
    EXPECT_EQ(e.option[0].hits[2], 4);
    EXPECT_EQ(e.option[0].hits[3], 3);
    EXPECT_EQ(e.option[0].areaHits[3][1] + e.option[0].areaHits[3][2] + e.option[0].areaHits[3][3], 6);
    for (int o = 1; o <= 3; ++o) {
        EXPECT_EQ(e.option[o].hits, (std::array<int, 7>{})) << o;
        EXPECT_EQ(e.option[o].areaHits[1][1] + e.option[o].areaHits[2][2], 0) << o;
        EXPECT_EQ(figureText(o, e.option[o].whole), o == ShowOdds ? u"1,00" : u"0") << o;
    }
    EXPECT_EQ(e.differences, (std::array<bool, 4>{}));
}

TEST_F(EvaluationTest, ChangesCountOnlyWhenEveryMainResultIsIn)
{
    setGames(6, 6);
    const RankPositions rp = plainTable();
    double values[16][3] = {};
    fixtures::g_prediction.vvKracher[1][5] = QStringLiteral("2");
    fixtures::g_prediction.vvBombe[1][4] = QStringLiteral("X"); // text, so result "0" is no hit
    results("110021"); // classes A A B B C A
    OptionFigures f = evaluateOption(ShowPercentages, 1, true, rp, areas, values);
    EXPECT_EQ(f.hits, (std::array<int, 7>{0, 3, 2, 1, 3, 1, 0}));
    EXPECT_EQ(f.gameClass[5], 3);

    results("11002.");
    f = evaluateOption(ShowPercentages, 1, true, rp, areas, values);
    EXPECT_EQ(f.hits[4], 0);
    EXPECT_EQ(f.hits[1] + f.hits[2] + f.hits[3], 5);

    // No data: nothing counts, whatever the results.
    f = evaluateOption(ShowPercentages, 1, false, rp, areas, values);
    EXPECT_EQ(f.hits, (std::array<int, 7>{}));
}

TEST_F(EvaluationTest, SumsRoundEachStepAndProductsMultiplyTheOutcomeThatOccurred)
{
    setGames(4, 4);
    const RankPositions rp = plainTable();
    results("102.");
    double values[16][3] = {};
    values[1][1] = 2.5, values[2][0] = 0.5, values[3][2] = 40, values[4][1] = 99;
    const StatArea a[4] = {{}, {1, 4}, {2, 3}, {3, 2}}; // area 3 empty: first above last
    OptionFigures f = evaluateOption(ShowPercentages, 1, true, rp, a, values);
    EXPECT_EQ(f.whole, 42); // 2.5 -> 2, 2.5 -> 2, 42
    EXPECT_EQ(f.area[2], 40);
    EXPECT_EQ(f.area[3], 0);
    EXPECT_EQ(f.areaHits[2][2] + f.areaHits[2][3], 2);
    values[1][1] = 1.5, values[2][0] = 3.2, values[3][2] = 0;
    f = evaluateOption(ShowOdds, 1, true, rp, a, values);
    EXPECT_NEAR(f.whole, 0, 1e-12); // a missing odds value makes the product 0
    EXPECT_DOUBLE_EQ(f.area[1], 0);
    EXPECT_EQ(figureText(ShowOdds, f.area[3]), u"1,00");
    results("10..");
    f = evaluateOption(ShowOdds, 1, true, rp, a, values);
    EXPECT_DOUBLE_EQ(f.whole, 4.8);
}

TEST_F(EvaluationTest, EnteredPercentagesAndOddsAreRankedAndScored)
{
    g_PROGNOSE_vvProzent[1][4][1] = QStringLiteral("60");
    g_PROGNOSE_vvProzent[1][4][0] = QStringLiteral("25");
    g_PROGNOSE_vvProzent[1][4][2] = QStringLiteral("15");
    g_PROGNOSE_vvQuote[1][4][1] = 1.5;
    g_PROGNOSE_vvQuote[1][4][0] = 4.0;
    g_PROGNOSE_vvQuote[1][4][2] = 6.0;
    results("...0.........");
    const StatArea a[4] = {{}, {1, 13}, {1, 1}, {2, 13}};
    kvtest::MessageBoxResponder boxes;
    const Evaluation e = evaluate(ShowOdds, a);
    ASSERT_TRUE(e.complete);
    EXPECT_EQ(e.shownTable, 7);
    // Game 4 is the most certain game of both tables: rank position 1, the draw a B hit.
    EXPECT_EQ(e.option[2].hits[2], 1);
    EXPECT_EQ(e.option[2].areaHits[2][2], 1);
    EXPECT_EQ(e.option[2].whole, 25);
    EXPECT_EQ(e.option[2].area[3], 0);
    EXPECT_EQ(figureText(ShowOdds, e.option[3].whole), u"4,00");
    EXPECT_EQ(figureText(ShowOdds, e.option[3].area[2]), u"4,00");
    EXPECT_EQ(e.option[3].gameClass[4], 2);
}

TEST_F(EvaluationTest, ExtraGamesCountOnlyInAreasThatReachThem)
{
    setGames(15, 13);
    results("111111111111111");
    const StatArea a[4] = {{}, {1, 15}, {14, 15}, {1, 13}};
    kvtest::MessageBoxResponder boxes;
    const Evaluation e = evaluate(ShowNoPrognosis, a);
    ASSERT_TRUE(e.complete);
    EXPECT_EQ(e.option[0].hits[1], 13);
    EXPECT_EQ(e.option[0].areaHits[1][1], 15);
    EXPECT_EQ(e.option[0].areaHits[2][1], 2);
    EXPECT_EQ(e.option[0].areaHits[3][1], 13);
}

TEST_F(EvaluationTest, TypedPercentagesCountAsDataAndUnrankedGamesTakeThePosition)
{
    g_PROGNOSE_vvProzent[3][5][1] = QStringLiteral("34,0");
    g_PROGNOSE_sTendenz[2] = QStringLiteral("5-3-2");
    const auto flags = tablesWithData();
    EXPECT_TRUE(flags[3]);
    EXPECT_TRUE(flags[13]);
    EXPECT_FALSE(flags[9]);

    setGames(3, 3);
    auto& rank = fixtures::g_prediction.vvRangfolge[2];
    rank[1] = QStringLiteral("2"), rank[2] = QString(), rank[3] = QStringLiteral("1");
    RankPositions rp = rankPositions(2, 3);
    EXPECT_EQ(rp.game[1], 2); // the unranked game is met first
    EXPECT_TRUE(rp.unranked[2]);
    EXPECT_EQ(rp.missingPosition, 0);
    rank[2] = QStringLiteral("1");
    rp = rankPositions(2, 3);
    EXPECT_EQ(rp.missingPosition, 3);
}

TEST(EvaluationButtons, ShownTypeIsColouredEvenWithoutData)
{
    std::array<bool, 14> data{};
    data[9] = true; // odds of type C
    using C = TypeButtonColour;
    const struct {
        int a, shown;
        bool prot;
        C colour;
    } cases[] = {{1, 2, true, C::Plain},      {2, 2, true, C::LightOrange}, {2, 2, false, C::LightGreen},
                 {3, 2, false, C::LightGreen}, {3, 2, true, C::LightOrange}};
    for (const auto& c : cases)
        EXPECT_EQ(typeButtonColour(c.a, c.shown, data, c.prot), c.colour) << c.a << " " << c.prot;
}

class StatisticsAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[SPIEL-PLAN]\n"));
        g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));
    }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(StatisticsAreaTest, DefaultsTypedRangesAndLimits)
{
    auto areas = readStatisticsAreas(13);
    EXPECT_EQ(areas[1].boxText, u"01-13");
    EXPECT_EQ(areas[2].boxText, u"01-07");
    EXPECT_EQ(areas[3].boxText, u"08-13");
    EXPECT_EQ(areas[2].name, u"Favor.");
    EXPECT_EQ(areas[3].range.from, 8);
    EXPECT_EQ(areas[3].range.to, 13);

    QString box = QStringLiteral("00-20");
    StatArea a = storeAreaText(2, box, 13);
    EXPECT_EQ(box, u"01-13");
    EXPECT_EQ(a.from, 1);
    EXPECT_EQ(a.to, 13);
    const QString ini = g_WETTART_sUserIni;
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Statistik Von-Bereich 2"), {}, ini), u"00");
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Statistik Bis-Bereich 2"), {}, ini), u"20");

    box = QStringLiteral("09-05");
    a = applyAreaText(box, 13);
    EXPECT_EQ(box, u"09-05");
    EXPECT_GT(a.from, a.to);
    box = QStringLiteral("03-12");
    applyAreaText(box, 9);
    EXPECT_EQ(box, u"03- 9");
    areas = readStatisticsAreas(13);
    EXPECT_EQ(areas[2].boxText, u"01-13");
}

TEST(StatisticsLabels, ClicksChooseTheOptionExceptColumnHeads)
{
    const struct {
        EvaluationLabel label;
        int i, option;
    } cases[] = {{EvaluationLabel::RowHead, 0, 0},      {EvaluationLabel::AreaHits1, 2, 2},
                 {EvaluationLabel::StatisticsHead, 5, 2}, {EvaluationLabel::Figure1, 0, -1},
                 {EvaluationLabel::Figure3, 3, 3},      {EvaluationLabel::AreaHits3, 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(optionOfLabelClick(c.label, c.i), c.option) << int(c.label) << " " << c.i;
}

TEST_F(EvaluationTest, DifferencesBetweenPercentagesAndOddsOfTheShownType)
{
    auto& p = fixtures::g_prediction;
    for (int g = 1; g <= 15; ++g)
        for (int t : {2, 8}) {
            p.vvGrundtipp[t][g] = QStringLiteral("1-0-2");
            p.vvRangfolge[t][g] = QString::number(g);
            p.vvKracher[t][g] = p.vvBombe[t][g] = QStringLiteral("-");
        }
    g_PROGNOSE_iPrognTab = 2;
    p.vvRangfolge[8][7] = QStringLiteral("8");
    EXPECT_EQ(differenceText(1, 2), u"Unterschiede in der Rangfolge im Spiel: 7");
    EXPECT_EQ(differenceFlags(2, 13), (std::array<bool, 4>{false, true, false, false}));

    p.vvRangfolge[8][7] = QStringLiteral("7");
    p.vvGrundtipp[8][2] = p.vvGrundtipp[8][11] = QStringLiteral("0-1-2");
    EXPECT_EQ(differenceText(1, 2), u"Unterschiede in der Grundtipp-Reihenfolge in den Spielen: 2,  11\r\n");
    p.vvBombe[2][14] = QStringLiteral("2");
    EXPECT_EQ(differenceText(3, 2), u"Unterschiede bzgl. Bomben im Spiel: 14");
    // The buttons look at the games of the bet type only.
    EXPECT_FALSE(differenceFlags(2, 13)[3]);
    EXPECT_TRUE(differenceFlags(2, 15)[3]);

    g_PROGNOSE_sArtName[2] = QStringLiteral("[B] Experten");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Unterschiede in Prognose-Art:  [B] Experten"));
    showDifferences(3);
    EXPECT_TRUE(boxes.last().text.endsWith(u"Buchmacherquoten:\r\n\r\nUnterschiede bzgl. Bomben im Spiel: 14"));
}

namespace {

// Classes by game (0: no result); letters grouped by three, runs skip games without a class.
TEST(HitSequence, LettersAndLongestRuns)
{
    const struct {
        std::array<int, 16> classes;
        int n;
        const char* letters;
        std::array<int, 5> longest;
    } cases[] = {
        {{}, 13, "---_---_---_----", {0, 0, 0, 0, 0}},
        {{0, 1, 1, 0, 1, 2, 3, 2, 2, 2, 1, 3, 3, 1}, 13, "AA-_ABC_BBB_ACCA", {0, 3, 3, 2, 5}},
        {{0, 2, 3, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3}, 15, "BCA_BB-_---_----CC", {0, 1, 2, 2, 4}},
    };
    for (const auto& c : cases) {
        const predictions::HitSequence s = predictions::hitSequence(c.classes, c.n);
        EXPECT_EQ(s.letters, QString::fromLatin1(c.letters));
        EXPECT_EQ(s.longest, c.longest) << c.letters;
    }
}

} // namespace
