// The desired percentages of the WP kinds, worked examples per kind and base tip.
#include "rank_fixture.h"

#include "reductions/random_reduction.h"
#include "reductions/wish_percentages.h"

using namespace kvtest;
using namespace reductions;

namespace {

// Texts of game g in slot k as "sign1|sign0|sign2".
QString cells(int k, int g)
{
    const auto& c = g_ZK_sWunschprozente[std::size_t(k)][std::size_t(g)];
    return c[1] + QLatin1Char('|') + c[0] + QLatin1Char('|') + c[2];
}

struct KindCase {
    int kind;
    const char* grundtipp;
    const char* expected;
};

class WishTest : public ReductionTest {};

} // namespace

TEST_F(WishTest, KindsByBaseTip)
{
    betType(1);
    WishSources src;
    src.tendenz[1] = QStringLiteral("4-3-3");
    src.prozent[1] = {QStringLiteral("33"), QStringLiteral("34"), QStringLiteral("33")};   // draw, home, away
    src.quote[1] = {3.50, 1.10, 4.00};
    for (const KindCase& c : {KindCase{1, "102", "40 %|30 %|30 %"}, KindCase{1, "10", "57 %|43 %|0 %"},
                              KindCase{2, "102", "34 %|33 %|33 %"}, KindCase{2, "10", "50 %|50 %|0 %"},
                              KindCase{2, "02", "0 %|50 %|50 %"}, KindCase{2, "1", "100 %|0 %|0 %"},
                              KindCase{3, "102", "46 %|29 %|25 %"}, KindCase{4, "2", "||100 %"},
                              KindCase{4, "02", "|50 %|50 %"}, KindCase{4, "102", "34 %|33 %|33 %"}}) {
        g_TIPPPLAN_sGrundtipp[1] = QString::fromLatin1(c.grundtipp);
        ZK_Wunschprozente_Errechnen(src, c.kind);
        EXPECT_EQ(cells(c.kind, 1), QString::fromLatin1(c.expected)) << c.kind << " " << c.grundtipp;
    }
    // Tendencies adding up to more than 100: the spread share is clamped to 100.
    src.tendenz[1] = QStringLiteral("6-1-6");
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("10");
    ZK_Wunschprozente_Errechnen(src, 1);
    EXPECT_EQ(cells(1, 1), QStringLiteral("100 %|0 %|0 %"));
    // Default odds 3,00 everywhere: 33/33/34 before the thirds rule.
    src.quote[1] = {3.0, 3.0, 3.0};
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("102");
    ZK_Wunschprozente_Errechnen(src, 3);
    EXPECT_EQ(cells(3, 1), QStringLiteral("34 %|33 %|33 %"));
}

TEST_F(WishTest, IndividualValuesAndTheStateAfterFilters)
{
    betType(2);
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("102");
    g_TIPPPLAN_sGrundtipp[2] = QStringLiteral("10");
    g_ZK_iIndividuelleWP[1][1] = 40;
    g_ZK_iIndividuelleWP[0][1] = 40;
    g_ZK_iIndividuelleWP[2][1] = 10;   // 90: replaced by equal shares
    g_ZK_iIndividuelleWP[1][2] = 50;
    g_ZK_iIndividuelleWP[0][2] = 25;
    g_ZK_iIndividuelleWP[2][2] = 25;
    WishSources src;
    ZK_Wunschprozente_Errechnen(src, 5);
    EXPECT_EQ(cells(5, 1), QStringLiteral("34 %|33 %|33 %"));
    EXPECT_EQ(g_ZK_iIndividuelleWP[1][1], 34);
    EXPECT_EQ(g_ZK_iIndividuelleWP[2][1], 33);
    EXPECT_EQ(cells(5, 2), QStringLiteral("50 %|25 %|25 %"));

    plan({"102", "10"});
    structureBeforeRandom(src);
    EXPECT_EQ(src.struktur[2][2], QString());
    src.spieltag[2] = QStringLiteral("XX");
    ZK_Wunschprozente_Errechnen(src, 6);
    EXPECT_EQ(cells(6, 1), QStringLiteral("34 %|33 %|33 %"));
    EXPECT_EQ(cells(6, 2), QStringLiteral("50|50|"));
    ZK_Wunschprozente_Errechnen(src, 0);
    EXPECT_EQ(cells(0, 2), QStringLiteral("-  |-  |"));
    // With a target the desired counts follow.
    g_ZK_nAnzahlGewünscht = 36;
    ZK_Wunschprozente_Errechnen(src, 4);
    EXPECT_EQ(g_ZK_sWunschprozente[8][1][1], QStringLiteral("12"));
    EXPECT_EQ(g_ZK_sWunschprozente[8][2][0], QStringLiteral("18"));
}
