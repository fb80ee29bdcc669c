#include "bettypes/bettype_context.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "predictions/conversions.h"
#include "predictions/prediction_tables.h"
#include "predictions/ranking.h"
#include "predictions/sign_order.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/profile_file.h"
#include "platform/thread_pool.h"
#include "neutral_predictions.h"
#include "support/message_box_responder.h"

#include <QStringList>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
#include "support/qstring_printer.h"
QT_END_NAMESPACE

using namespace predictions;

namespace {

class PredictionTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::neutralPredictions(13); }

    static void percentages(int t, int g, int h, int d, int a)
    {
        g_PROGNOSE_vvProzent[t][g][1] = QString::number(h);
        g_PROGNOSE_vvProzent[t][g][0] = QString::number(d);
        g_PROGNOSE_vvProzent[t][g][2] = QString::number(a);
    }
    static void odds(int t, int g, double h, double d, double a)
    {
        g_PROGNOSE_vvQuote[t][g][1] = h;
        g_PROGNOSE_vvQuote[t][g][0] = d;
        g_PROGNOSE_vvQuote[t][g][2] = a;
    }
};

} // namespace

TEST_F(PredictionTest, SignOrderFollowsLikelihoodAndTieRule)
{
    const struct {
        Kind kind;
        double h, d, a;
        bool tie;
        std::array<int, 3> order;
    } cases[] = {
        {Kind::Percentages, 34, 33, 33, true, {1, 0, 2}},  {Kind::Percentages, 34, 33, 33, false, {1, 0, 2}},
        {Kind::Percentages, 30, 35, 35, true, {2, 0, 1}},  {Kind::Percentages, 30, 35, 35, false, {0, 2, 1}},
        {Kind::Percentages, 33, 33, 34, true, {2, 0, 1}},  {Kind::Percentages, 33, 33, 34, false, {2, 0, 1}},
        {Kind::Percentages, 33, 34, 33, false, {0, 1, 2}}, {Kind::Odds, 2.10, 3.40, 3.40, false, {1, 0, 2}},
        {Kind::Odds, 3.40, 3.40, 2.10, false, {2, 0, 1}},  {Kind::Tendencies, 2, 3, 5, false, {2, 0, 1}},
    };
    for (const auto& c : cases) {
        const auto o = signOrder(c.kind, c.h, c.d, c.a, c.tie);
        EXPECT_EQ((std::array{o[1], o[2], o[3]}), c.order) << c.h << "/" << c.d << "/" << c.a << " " << c.tie;
    }
}

TEST_F(PredictionTest, MarksOfPercentagesOddsAndTendencies)
{
    const struct {
        Kind kind;
        double h, d, a;
        const char *baseTip, *bombe, *kracher;
    } cases[] = {
        {Kind::Percentages, 60, 30, 10, "1-0-2", "2", "-"}, {Kind::Percentages, 70, 20, 10, "1-0-2", "2", "0"},
        {Kind::Percentages, 50, 35, 15, "1-0-2", "-", "2"}, {Kind::Odds, 1.30, 5.00, 12.00, "1-0-2", "2", "0"},
        {Kind::Tendencies, 2, 3, 5, "2-0-1", "-", "1"},     {Kind::Tendencies, 7, 2, 1, "1-0-2", "2", "0"},
    };
    for (const auto& c : cases) {
        percentages(1, 1, int(c.h), int(c.d), int(c.a));
        odds(1, 1, c.h, c.d, c.a);
        g_PROGNOSE_sTendenz[1] = QStringLiteral("%1-%2-%3").arg(c.h).arg(c.d).arg(c.a);
        evaluateTable(c.kind, 1);
        const int table = c.kind == Kind::Tendencies ? 13 : c.kind == Kind::Odds ? 7 : 1;
        EXPECT_EQ(g_PROGNOSE_vvGrundtipp[table][1], QString::fromUtf8(c.baseTip)) << c.h;
        EXPECT_EQ(g_PROGNOSE_vvBombe[table][1], QString::fromUtf8(c.bombe)) << c.h;
        EXPECT_EQ(g_PROGNOSE_vvKracher[table][1], QString::fromUtf8(c.kracher)) << c.h;
    }
    EXPECT_EQ(g_PROGNOSE_vvFairProzent[1][1], QStringLiteral("95,0")); // 1,30 / 5,00 / 12,00

    // Extra games of DE15 get an order but no marks; an X draw shows in the text.
    g_WETTART_iAnzSpiele = 15;
    setDerivedBetTypeValues(QStringLiteral("X"));
    percentages(1, 14, 70, 20, 10);
    evaluateTable(Kind::Percentages, 1);
    EXPECT_EQ(g_PROGNOSE_vvGrundtipp[1][14], QStringLiteral("1-X-2"));
    EXPECT_EQ(g_PROGNOSE_vvBombe[1][14], QStringLiteral("-"));
    EXPECT_EQ(g_PROGNOSE_vvZeichenfolge[1][14][2], 0);
}

TEST_F(PredictionTest, FairOddsWorkedExamplesAndRounding)
{
    double h = 0, d = 0, a = 0;
    EXPECT_EQ(fairOddsFromPercentages("50", "30", "20", h, d, a), FairOddsResult::Done);
    EXPECT_DOUBLE_EQ(h, 2.00);
    EXPECT_DOUBLE_EQ(d, 3.33);
    EXPECT_DOUBLE_EQ(a, 5.01);
    EXPECT_NEAR(100 / h + 100 / d + 100 / a, 99.99, 0.005);
    EXPECT_EQ(fairOddsFromPercentages("40", "30", "30", h, d, a), FairOddsResult::Done);
    EXPECT_DOUBLE_EQ(h, 2.50);
    EXPECT_DOUBLE_EQ(d, 3.33);
    EXPECT_DOUBLE_EQ(a, 3.34);
    for (const auto& neutral : {QStringList{"50", "50", "0"}, QStringList{"33", "33", "34"}}) {
        h = d = a = 0;
        EXPECT_EQ(fairOddsFromPercentages(neutral[0], neutral[1], neutral[2], h, d, a), FairOddsResult::Neutral);
        EXPECT_DOUBLE_EQ(h + d + a, 9.0);
    }
    h = d = a = 7;
    EXPECT_EQ(fairOddsFromPercentages("50", "30", "21", h, d, a), FairOddsResult::NotHundred);
    EXPECT_DOUBLE_EQ(h, 7);
    g_PROGNOSE_logWQRundung = true;
    EXPECT_EQ(fairOddsFromPercentages("60", "25", "15", h, d, a), FairOddsResult::Done);
    EXPECT_DOUBLE_EQ(h, 100.0 / 60);
    EXPECT_DOUBLE_EQ(d, 4.0);
    EXPECT_DOUBLE_EQ(a, 100.0 / 15);
}

TEST_F(PredictionTest, AllFairOddsTellWrongSumsOnceAndKeepNeutralOdds)
{
    percentages(2, 3, 50, 30, 21);
    percentages(4, 7, 10, 10, 10);
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Prozentwert nicht 100"));
    PROGNOSE_Alle_FairQuoten_Ermitteln();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Tabelle 2, Spiel 3")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Tabelle 4, Spiel 7")));
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvFairQuote[2][3][1], 3.0);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvFairQuote[13][1][1], 2.5); // tendency 4-3-3
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvFairQuoteKehrwert[0][5][0], 1.0 / 3);

    // After the global clear the odds are 0: every table gets 3.0.
    PROGNOSE_Alle_Prognosen_Zurücksetzen();
    PROGNOSE_Alle_FairQuoten_Ermitteln();
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvFairQuote[8][2][2], 3.0);
}

TEST_F(PredictionTest, RankingValuesAndChangeDetection)
{
    g_WETTART_iAnzHauptspiele = 13;
    EXPECT_TRUE(PROGNOSE_FUNC_logBewertungen_Errechnen());
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvBewertung[1][1][1], 34 + 0.00003 + 13e-6);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvBewertung[1][13][0], 33 + 0.000015 + 1e-6);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvBewertung[13][1][1], 40 + 0.00003 + 13e-6);
    EXPECT_TRUE(PROGNOSE_FUNC_logBewertungen_Errechnen());
    odds(3, 2, 150, 0.5, 3);
    EXPECT_FALSE(PROGNOSE_FUNC_logBewertungen_Errechnen());
    EXPECT_NEAR(g_PROGNOSE_vvBewertung[9][2][1], 10000.0 / 15000, 1e-4);
    EXPECT_NEAR(g_PROGNOSE_vvBewertung[9][2][0], 100, 1e-4);
}

TEST_F(PredictionTest, GameRankingPicksTheLargestValueThenTheLargestSecond)
{
    g_WETTART_iAnzHauptspiele = 3;
    g_WETTART_iAnzSpiele = 5;
    percentages(1, 1, 50, 30, 20);
    percentages(1, 2, 60, 20, 20);
    percentages(1, 3, 60, 25, 15);
    SPIELPLAN_Rangfolge_Ermitteln(2);
    EXPECT_EQ(g_PROGNOSE_vvRang[1][3], 1);
    EXPECT_EQ(g_PROGNOSE_vvRang[1][2], 2);
    EXPECT_EQ(g_PROGNOSE_vvRangfolge[1][1], QStringLiteral("3"));
    EXPECT_EQ(g_PROGNOSE_vvRang[1][5], 5);
    SPIELPLAN_Rangfolge_Ermitteln(0);
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(g_PROGNOSE_vvRang[0][g], g);
}

TEST_F(PredictionTest, SettingOnePercentageSharesTheChange)
{
    double p1 = 50, p0 = 30, p2 = 20;
    ASSERT_TRUE(PROGNOSE_Prozent1_Setzen_Und_Ausgleichen(60, p1, p0, p2));
    EXPECT_DOUBLE_EQ(p1, 60);
    EXPECT_DOUBLE_EQ(p0, 24);
    EXPECT_DOUBLE_EQ(p2, 16);
    double q1 = 100, q0 = 0, q2 = 0;
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("nicht verteilt"));
    EXPECT_FALSE(PROGNOSE_Prozent1_Setzen_Und_Ausgleichen(60, q1, q0, q2));
    EXPECT_DOUBLE_EQ(q1, 100);
    EXPECT_DOUBLE_EQ(q0, 0);
}

TEST_F(PredictionTest, TendenciesToPercentages)
{
    g_PROGNOSE_sTendenz[1] = QStringLiteral("6-3-1");
    g_PROGNOSE_sTendenz[2] = QStringLiteral("5-3-3");
    g_PROGNOSE_sTendenz[3] = QStringLiteral("--3-3");
    convertTendenciesToPercentages(3);
    const auto row = [](int g) {
        return QStringList{g_PROGNOSE_vvProzent[3][g][1], g_PROGNOSE_vvProzent[3][g][0], g_PROGNOSE_vvProzent[3][g][2]};
    };
    EXPECT_EQ(row(1), (QStringList{"60", "30", "10"}));
    EXPECT_EQ(row(2), (QStringList{"50", "30", "30"}));
    EXPECT_EQ(row(3), (QStringList{"0", "30", "30"}));
    EXPECT_EQ(row(4), (QStringList{"40", "30", "30"}));
    EXPECT_EQ(g_PROGNOSE_vvProzent[1][1][1], QStringLiteral("34")); // other types untouched
}

TEST_F(PredictionTest, PercentagesToOdds)
{
    EXPECT_EQ(*oddsFromPercentages(50, 25, 25), (std::array{2.0, 4.0, 4.0}));
    const auto q = *oddsFromPercentages(40, 30, 30);
    EXPECT_EQ(core::Format(q[0], u"#0.00") + core::Format(q[1], u"#0.00"), QStringLiteral("2,503,33"));
    for (const auto& n : {std::array{34.0, 33.0, 33.0}, std::array{33.0, 34.0, 33.0}, std::array{33.0, 33.0, 34.0}})
        EXPECT_EQ(*oddsFromPercentages(n[0], n[1], n[2]), (std::array{3.0, 3.0, 3.0}));
    EXPECT_FALSE(oddsFromPercentages(100, 0, 0));

    percentages(2, 1, 50, 30, 20);
    ASSERT_TRUE(convertPercentagesToOdds(2));
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[2][1][1], 2.0);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[2][1][0], 3.33);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[2][1][2], 5.0);
    EXPECT_EQ(g_PROGNOSE_vvFairProzent[2][2], QStringLiteral("100,0"));
    // "33,5" reads as 33 and "33.5" as 33.5.
    g_PROGNOSE_vvProzent[2][3][1] = QStringLiteral("33,5");
    EXPECT_DOUBLE_EQ(core::Val(g_PROGNOSE_vvProzent[2][3][1]), 33);

    // A 0 percentage: one message for all such games, nothing changed.
    percentages(2, 4, 100, 0, 0);
    percentages(2, 6, 0, 50, 50);
    const double before = g_PROGNOSE_vvQuote[2][1][0];
    g_PROGNOSE_vvProzent[2][1][1] = QStringLiteral("60");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("keine Quoten"));
    EXPECT_FALSE(convertPercentagesToOdds(2));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Spiel 4, Spiel 6")));
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[2][1][0], before);
}

TEST_F(PredictionTest, PercentagesToTendencies)
{
    const struct {
        int h, d, a;
        const char* tendency; // empty: by hand
    } cases[] = {
        {40, 30, 30, "4-3-3"}, {45, 30, 25, "4-3-3"}, {55, 25, 20, "5-3-2"}, {60, 25, 15, "5-3-2"}, {65, 20, 15, "6-2-2"},
        {90, 5, 5, "8-1-1"},   {35, 35, 30, "3-4-3"}, {20, 35, 45, "2-4-4"}, {34, 33, 33, ""},      {50, 25, 25, ""},
        {25, 50, 25, ""},      {15, 15, 70, ""},
    };
    for (const auto& c : cases) {
        const auto t = tendencyFromPercentages(c.h, c.d, c.a);
        EXPECT_EQ(t.value_or(QString()), QString::fromUtf8(c.tendency)) << c.h << "/" << c.d << "/" << c.a;
    }
    for (int g = 1; g <= 13; ++g)
        percentages(3, g, 40, 30, 30);
    percentages(3, 1, 55, 25, 20);
    percentages(3, 2, 34, 33, 33);
    percentages(3, 5, 50, 25, 25);
    g_PROGNOSE_sTendenz[2] = QStringLiteral("7-2-1");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Von Hand umsetzen"));
    convertPercentagesToTendencies(3);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Spiel 2, Spiel 5")));
    EXPECT_EQ(g_PROGNOSE_sTendenz[1], QStringLiteral("5-3-2"));
    EXPECT_EQ(g_PROGNOSE_sTendenz[2], QStringLiteral("7-2-1"));
}

TEST_F(PredictionTest, OddsToPercentagesInBothModes)
{
    const struct {
        double o1, o0, o2;
        std::array<int, 3> oneToOne, drawAware;
        const char* error;
    } cases[] = {
        {3.00, 3.00, 3.00, {34, 33, 33}, {34, 33, 33}, ""},
        {2.50, 2.50, 2.50, {40, 40, 20}, {34, 33, 33}, ""},
        {2.00, 4.00, 4.00, {50, 25, 25}, {50, 25, 25}, ""},
        {2.00, 3.40, 4.00, {46, 29, 25}, {50, 29, 21}, ""},
        {2.50, 3.20, 2.80, {33, 31, 36}, {40, 30, 30}, ""},
        {2.70, 3.10, 2.70, {37, 26, 37}, {37, 32, 31}, ""},
        {3.00, 2.80, 3.00, {33, 34, 33}, {33, 36, 31}, ""},
        {1.30, 8.70, 8.75, {78, 11, 11}, {77, 12, 11}, "Umrechnungsfehler 20,"},
        {3.10, 2.85, 3.10, {32, 36, 32}, {33, 35, 32}, "Umrechnungsfehler 21,"},
        {3.70, 2.20, 3.65, {28, 45, 27}, {27, 45, 28}, "Umrechnungsfehler 12,"},
        {3.70, 3.65, 2.20, {28, 27, 45}, {27, 28, 45}, "Umrechnungsfehler 10,"},
        {1.20, 6.00, 12.00, {75, 17, 8}, {83, 17, 0}, ""},
    };
    for (const auto& c : cases) {
        const auto a = percentagesFromOdds(OddsMode::OneToOne, c.o1, c.o0, c.o2);
        const auto b = percentagesFromOdds(OddsMode::DrawNotLowest, c.o1, c.o0, c.o2);
        EXPECT_EQ((std::array{a.home, a.draw, a.away}), c.oneToOne) << c.o1 << "/" << c.o0 << "/" << c.o2;
        EXPECT_EQ((std::array{b.home, b.draw, b.away}), c.drawAware) << c.o1 << "/" << c.o0 << "/" << c.o2;
        EXPECT_EQ(b.error, QString::fromUtf8(c.error)) << c.o1;
    }
    odds(4, 7, 1.30, 8.70, 8.75);
    odds(4, 9, 3.70, 2.20, 3.65);
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Umrechnungsfehler 20,7"));
    convertOddsToPercentages(4, OddsMode::DrawNotLowest);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Umrechnungsfehler 12,9")));
    EXPECT_EQ(g_PROGNOSE_vvProzent[4][7][0], QStringLiteral("12"));
}

TEST_F(PredictionTest, TableNumbersOfAChoice)
{
    EXPECT_EQ(PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(3, 0, QStringLiteral("C")), 9);
    EXPECT_EQ(PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(2, 4, QString()), 4);
    EXPECT_EQ(PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(1, 0, QString()), 13);
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Inhalt: G"));
    EXPECT_EQ(PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(2, 0, QStringLiteral("G")), 0);
}

TEST_F(PredictionTest, TableResetsTouchOnlyTheirTypes)
{
    g_PROGNOSE_iPrognTab = 3;
    percentages(5, 2, 60, 30, 10);
    g_PROGNOSE_vvGrundtipp[5][2] = QStringLiteral("2-0-1");
    g_PROGNOSE_vvGrundtipp[8][14] = QStringLiteral("x");
    SPIELPLAN_Prozentprognose_Zurücksetzen(1, 6);
    EXPECT_EQ(g_PROGNOSE_vvProzent[5][2][1], QStringLiteral("34"));
    EXPECT_EQ(g_PROGNOSE_vvGrundtipp[5][2], QStringLiteral("1-0-2"));
    odds(2, 2, 1.5, 4, 6);
    g_PROGNOSE_vvFairProzent[2][2] = QStringLiteral("95,0");
    SPIELPLAN_Quotenprognose_Zurücksetzen(1, 6);
    EXPECT_EQ(g_PROGNOSE_vvFairProzent[2][2], QStringLiteral("100,0"));
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[2][2][1], 3.0);
    EXPECT_EQ(g_PROGNOSE_vvGrundtipp[8][14], QStringLiteral("x")); // beyond the 13 games

    PROGNOSE_Alle_Prognosen_Zurücksetzen();
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[1][1][1], 0);
    EXPECT_TRUE(g_PROGNOSE_sTendenz[1].isEmpty());
}

namespace {

// Every field of a prediction state as text, numbers to the last bit.
template <typename T>
void dumpInto(QString& out, const T& v)
{
    if constexpr (std::is_array_v<T>) {
        for (const auto& e : v)
            dumpInto(out, e);
    } else if constexpr (std::is_same_v<T, QString>) {
        out += v + u'|';
    } else {
        out += QString::number(double(v), 'g', 17) + u'|';
    }
}

QString dump(const fixtures::PredictionState& p)
{
    QString s;
    dumpInto(s, p.sTendenz), dumpInto(s, p.vvProzent), dumpInto(s, p.vvQuote), dumpInto(s, p.vvFairProzent);
    dumpInto(s, p.vvKracherProzent), dumpInto(s, p.vvBombeProzent), dumpInto(s, p.vvKracherQuote), dumpInto(s, p.vvBombeQuote);
    dumpInto(s, p.vvZeichenfolge), dumpInto(s, p.vvGrundtipp), dumpInto(s, p.vvKracher), dumpInto(s, p.vvBombe);
    dumpInto(s, p.vvRangfolge), dumpInto(s, p.vvRang), dumpInto(s, p.vvBewertung), dumpInto(s, p.vvFairQuote);
    dumpInto(s, p.vvFairQuoteKehrwert);
    return s + g_SPIELPLAN_sInfoTitel + u'|' + g_SPIELPLAN_sInfoText;
}

// A list whose predictions are drawn at random: percentages summing to 100 or not, neutral or
// missing ones, odds of 0 or 3,00, tendencies, ranks and base tips.
QByteArray randomPredictionList(std::mt19937& rnd)
{
    const auto games = [&](auto value) {
        QString s;
        for (int g = 0; g <= 15; ++g)
            s += (g == 0 ? QString() : value(g)) + u';';
        return s;
    };
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=01/2020\r\nINFO-Titel=Titel %1\r\n").arg(rnd() % 100);
    t += QStringLiteral("Amtliche Tendenzen=") + games([&](int) { return QStringLiteral("%1-%2-%3").arg(rnd() % 10).arg(rnd() % 10).arg(rnd() % 10); }) + "\r\n";
    for (int type = 1; type <= 6; ++type) {
        int percent[16][3];
        for (auto& p : percent) {
            p[0] = int(rnd() % 60);
            p[1] = int(rnd() % 40);
            p[2] = rnd() % 4 == 0 ? int(rnd() % 50) : 100 - p[0] - p[1];
            if (rnd() % 8 == 0)
                p[0] = 33, p[1] = 34, p[2] = 33;
        }
        for (int o = 0; o <= 2; ++o) {
            t += QStringLiteral("Prognose ProzentArt %1/%2=").arg(type).arg(o) + games([&](int g) { return QString::number(percent[g][o]); }) + "\r\n";
            t += QStringLiteral("Prognose QuotenArt %1/%2=").arg(type).arg(o) + games([&](int) {
                const int kind = int(rnd() % 6);
                return kind == 0 ? QStringLiteral("0,00") : kind == 1 ? QStringLiteral("3,00") : QStringLiteral("%1,%2").arg(1 + rnd() % 6).arg(rnd() % 100, 2, 10, QChar(u'0'));
            }) + "\r\n";
        }
    }
    for (int u = 0; u <= 13; u += 1 + int(rnd() % 4))
        t += QStringLiteral("Prognose-Ergebnis Rangfolge%1=").arg(u == 0 ? QString() : QStringLiteral(" %1").arg(u)) +
             games([&](int) { return QString::number(1 + rnd() % 13); }) + "\r\n";
    return t.toLatin1();
}

} // namespace

// The predictions of archived weeks prepared on the pool and taken over give what reading each
// list and rating it gives, week after week (values of the week before that stay where it says
// so), with the same messages, on one thread, two and all.
TEST_F(PredictionTest, PreparedPredictionsGiveWhatReadingAndRatingGives)
{
    g_WETTART_iAnzHauptspiele = 11;
    std::mt19937 rnd(48);
    std::vector<QByteArray> lists;
    for (int w = 0; w < 12; ++w)
        lists.push_back(randomPredictionList(rnd));
    const auto start = std::make_unique<fixtures::PredictionState>(fixtures::g_prediction);
    for (bool rounding : {false, true}) {
        g_PROGNOSE_logWQRundung = rounding;
        fixtures::g_prediction = *start;
        std::vector<QString> plain;
        std::vector<bool> plainSame;
        std::vector<int> plainBoxes;
        for (const QByteArray& list : lists) {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbOK);
            const platform::ProfileText text(list);
            fixtures::readPredictionKeys([&](const QString& k, const QString& d) { return text.get(QStringLiteral("SPIEL-PLAN"), k, d); },
                                         fixtures::g_prediction);
            g_SPIELPLAN_sInfoTitel = text.get(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), QString());
            g_SPIELPLAN_sInfoText = text.get(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), QString());
            plainSame.push_back(PROGNOSE_FUNC_logBewertungen_Errechnen());
            plain.push_back(dump(fixtures::g_prediction));
            plainBoxes.push_back(boxes.count());
        }
        for (int threads : {1, 2, 0}) {
            SCOPED_TRACE(testing::Message() << "rounding " << rounding << " threads " << threads);
            platform::setPoolThreadLimit(threads);
            std::vector<predictions::PreparedPredictions> prepared(lists.size());
            platform::parallelRanges(lists.size(), 1, [&](std::size_t b, std::size_t e, int) {
                for (std::size_t i = b; i < e; ++i)
                    prepared[i] = predictions::preparePredictions(lists[i], predictions::games(), rounding);
            });
            platform::setPoolThreadLimit(0);
            fixtures::g_prediction = *start;
            for (std::size_t w = 0; w < lists.size(); ++w) {
                kvtest::MessageBoxResponder boxes;
                boxes.allowAny(vbOK);
                EXPECT_EQ(PROGNOSE_FUNC_logBewertungen_Übernehmen(prepared[w]), plainSame[w]) << w;
                EXPECT_EQ(dump(fixtures::g_prediction), plain[w]) << w;
                EXPECT_EQ(boxes.count(), plainBoxes[w]) << w;
            }
        }
    }
    g_PROGNOSE_logWQRundung = false;
}
