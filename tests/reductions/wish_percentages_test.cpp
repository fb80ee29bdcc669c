// The desired percentages of the WP kinds, worked examples per kind and base tip.
#include "rank_fixture.h"

#include "reductions/random_reduction.h"
#include "reductions/wish_percentages.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "support/message_box_responder.h"

using namespace kvtest;
using namespace reductions;

namespace {

// Texts of game g in slot k as "sign1|sign0|sign2".
QString cells(int k, int g)
{
    // The inner index is the sign itself, so slot 0 holds sign 0. The text puts sign 1 first,
    // which is why the indices run 1, 0, 2.
    const auto& c = g_ZK_sWunschprozente[std::size_t(k)][std::size_t(g)];
    return c[1] + QLatin1Char('|') + c[0] + QLatin1Char('|') + c[2];
}

// One row of the table: kind is both the argument of the calculation and the slot its texts are
// read back from, and expected is in the order that cells() produces.
struct KindCase {
    int kind;
    const char* baseTip;
    const char* expected;
};

class WishTest : public ReductionTest {};

} // namespace

TEST_F(WishTest, KindsByBaseTip)
{
    betType(1);
    WishSources src;
    src.tendenz[1] = QStringLiteral("4-3-3");
    src.percent[1] = {QStringLiteral("33"), QStringLiteral("34"), QStringLiteral("33")};   // draw, home, away
    // The order is again sign 0, 1, 2. Kind 3 expects 46|29|25: 100 / 3.50 rounds to 29 for the
    // draw, 100 / 4.00 is 25 for the away win, and sign 1 gets the remaining 46 instead of the 91
    // its own odds would give.
    src.odds[1] = {3.50, 1.10, 4.00};
    // A sign missing from the base tip ends as "0 %" in kinds 1 and 2 but as an empty text in kind
    // 4. For kind 1 with "10" the 30 of sign 2 is spread in proportion: 40 + 30 * 40 / 70 = 57.
    for (const KindCase& c : {KindCase{1, "102", "40 %|30 %|30 %"}, KindCase{1, "10", "57 %|43 %|0 %"},
                              KindCase{2, "102", "34 %|33 %|33 %"}, KindCase{2, "10", "50 %|50 %|0 %"},
                              KindCase{2, "02", "0 %|50 %|50 %"}, KindCase{2, "1", "100 %|0 %|0 %"},
                              KindCase{3, "102", "46 %|29 %|25 %"}, KindCase{4, "2", "||100 %"},
                              KindCase{4, "02", "|50 %|50 %"}, KindCase{4, "102", "34 %|33 %|33 %"}}) {
        // The calculation takes the base tip from this global, so it has to be set before each
        // call.
        g_TIPPPLAN_sGrundtipp[1] = QString::fromLatin1(c.baseTip);
        ZK_Wunschprozente_Errechnen(src, c.kind);
        EXPECT_EQ(cells(c.kind, 1), QString::fromLatin1(c.expected)) << c.kind << " " << c.baseTip;
    }
    // Tendencies adding up to more than 100: the spread share is clamped to 100.
    src.tendenz[1] = QStringLiteral("6-1-6");
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("10");
    // Sign 1 would get 60 + 60 * 60 / 70 = 111, which the clamp cuts to 100, leaving 0 for sign 0.
    ZK_Wunschprozente_Errechnen(src, 1);
    EXPECT_EQ(cells(1, 1), QStringLiteral("100 %|0 %|0 %"));
    // Default odds 3,00 everywhere: 33/33/34 before the thirds rule.
    src.odds[1] = {3.0, 3.0, 3.0};
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("102");
    ZK_Wunschprozente_Errechnen(src, 3);
    EXPECT_EQ(cells(3, 1), QStringLiteral("34 %|33 %|33 %"));
}

TEST_F(WishTest, IndividualValuesAndTheStateAfterFilters)
{
    betType(2);
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("102");
    g_TIPPPLAN_sGrundtipp[2] = QStringLiteral("10");
    // These numbers are indexed by sign and then game, the reverse of the texts, which go by slot,
    // game and sign.
    g_ZK_iIndividuelleWP[1][1] = 40;
    g_ZK_iIndividuelleWP[0][1] = 40;
    g_ZK_iIndividuelleWP[2][1] = 10;   // 90: replaced by equal shares
    g_ZK_iIndividuelleWP[1][2] = 50;
    g_ZK_iIndividuelleWP[0][2] = 25;
    g_ZK_iIndividuelleWP[2][2] = 25;
    WishSources src;
    ZK_Wunschprozente_Errechnen(src, 5);
    EXPECT_EQ(cells(5, 1), QStringLiteral("34 %|33 %|33 %"));
    // The equal shares are also written back into the input numbers, so the individual values
    // themselves have changed after the call.
    EXPECT_EQ(g_ZK_iIndividuelleWP[1][1], 34);
    EXPECT_EQ(g_ZK_iIndividuelleWP[2][1], 33);
    // The sum is 100, so the values stay as entered, even the 25 for sign 2, which the base tip
    // "10" does not contain.
    EXPECT_EQ(cells(5, 2), QStringLiteral("50 %|25 %|25 %"));

    plan({"102", "10"});
    structureBeforeRandom(src);
    // Game 2 is planned as "10", so sign 2 has no share in the state and its text is empty, not "0
    // %".
    EXPECT_EQ(src.structure[2][2], QString());
    src.weekday[2] = QStringLiteral("XX");
    ZK_Wunschprozente_Errechnen(src, 6);
    EXPECT_EQ(cells(6, 1), QStringLiteral("34 %|33 %|33 %"));
    EXPECT_EQ(cells(6, 2), QStringLiteral("50|50|"));
    ZK_Wunschprozente_Errechnen(src, 0);
    EXPECT_EQ(cells(0, 2), QStringLiteral("-  |-  |"));
    // With a target the desired counts follow.
    g_ZK_nAnzahlGewünscht = 36;
    ZK_Wunschprozente_Errechnen(src, 4);
    // Slot 8 holds counts instead of percentages: 34 % of 36 is 12.24, giving 12, and 50 % of 36
    // is 18 for game 2.
    EXPECT_EQ(g_ZK_sWunschprozente[8][1][1], QStringLiteral("12"));
    EXPECT_EQ(g_ZK_sWunschprozente[8][2][0], QStringLiteral("18"));
}

TEST_F(WishTest, WeightedMixOfPrognosisAndStateAfterFilters)
{
    betType(3);
    g_ZK_dPrognoseGewichtung[0] = 0;
    g_ZK_iBlockdivisor[1] = 0;
    WishSources src;
    // Takes the shares in reading order 1, 0, 2 and stores them by sign, so that inputs and the
    // expected cells() texts line up.
    auto set = [](std::array<QString, 3>& t, const char* s1, const char* s0, const char* s2) {
        t = {QString::fromLatin1(s0), QString::fromLatin1(s1), QString::fromLatin1(s2)};
    };
    set(src.percentA[1], "50 %", "30 %", "20 %");
    set(src.structure[1], "40 %", "30 %", "30 %");
    set(src.percentA[2], "50 %", "30 %", "20 %");
    set(src.structure[2], "40 %", "60 %", "");       // sign 2 gone: the prognosis is fitted to 63/37/0
    set(src.percentA[3], "10 %", "10 %", "80 %");
    set(src.structure[3], "", "", "100 %");          // only sign 2 left
    // The prognosis counts 2.25 times and the state once: for sign 1 of game 1, (2.25 * 50 + 40) /
    // 3.25 = 46.9, shown as 47. The result goes to slot 5, padded to three digits.
    ASSERT_TRUE(mixWishPercentagesWeighted(src));
    EXPECT_EQ(g_ZK_dPrognoseGewichtung[0], 2.25);
    EXPECT_EQ(cells(5, 1), QStringLiteral(" 47 %| 30 %| 23 %"));
    EXPECT_EQ(cells(5, 2), QStringLiteral(" 56 %| 44 %|  0 %"));
    EXPECT_EQ(cells(5, 3), QStringLiteral("  0 %|  0 %|100 %"));

    // The minimum share raises a small share and the larger partner gives way.
    g_ZK_iBlockdivisor[1] = 10;
    set(src.percentA[1], "88 %", "5 %", "7 %");
    set(src.structure[1], "88 %", "5 %", "7 %");
    // Both sources agree, so the mix alone would give 88|5|7. With a minimum of 10 the small
    // shares gain 5 and 3, and sign 1 falls by 8 to 80.
    ASSERT_TRUE(mixWishPercentagesWeighted(src));
    EXPECT_EQ(cells(5, 1), QStringLiteral(" 80 %| 10 %| 10 %"));

    // Two rounded shares above 100: the message, and the mix ends there.
    MessageBoxResponder boxes;
    // 60 and 45 make 105, so the share left for the third sign is 100 - 105 = -5, the number in
    // the message.
    boxes.expect(QStringLiteral("Fehler: dPrz bei Gewichtung ist -5"));
    g_ZK_iBlockdivisor[1] = 0;
    set(src.percentA[1], "60 %", "45 %", "0 %");
    set(src.structure[1], "60 %", "45 %", "1 %");
    // A marker in game 2: the mix stops at game 1, so this text must survive the failed call.
    g_ZK_sWunschprozente[5][2][1] = QStringLiteral("kept");
    EXPECT_FALSE(mixWishPercentagesWeighted(src));
    EXPECT_EQ(g_ZK_sWunschprozente[5][2][1], QStringLiteral("kept"));
}

TEST_F(WishTest, MixWeightFromTheTipName)
{
    // The stored weight 9.0 comes back where the file name has no matching mark. The third name
    // shows that case does not matter, the fourth that "-YV" in the folder part does not count.
    struct Case {
        const char* name;
        double weight;
    } cases[] = {{"C:\\TIPPS\\MEIN-TIPP.TIPP", 9.0}, {"C:\\TIPPS\\2026-YV-B.E..TIPP", 1.375},
                 {"C:\\TIPPS\\x-yv-a.tipp", 2.25}, {"C:\\A.-YV\\PLAIN.TIPP", 9.0}};
    for (const Case& c : cases) {
        // Set again for each name, so that no row depends on the one before it.
        g_ZK_dPrognoseGewichtung[0] = 9.0;
        g_TIPP_sAktTippMitPfad = QString::fromLatin1(c.name);
        EXPECT_EQ(mixWeight(), c.weight) << c.name;
    }
}
