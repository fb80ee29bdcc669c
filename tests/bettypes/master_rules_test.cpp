// The bet-type master file's general data and its prize rules: country defaults, round trip,
// what the general writer does to the user settings, the rule check and the rule in force.
#include "bettypes/bettype_context.h"
#include "bettypes/master_file.h"
#include "bettypes/prize_rules.h"
#include "core/ini_access.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

// Exercises the bet-type master INI through its readers and writers, in a temporary program folder
// that gtest builds anew for each fixture test. A test puts INI text in place, calls the general
// or the rule functions, then compares the returned struct or the raw file text. The master and
// user paths go together because writing general data can also change the user file. The rule
// check needs no folder, so its table test stands outside the fixture.
class MasterFileTest : public ::testing::Test {
protected:
    QString W() const { return folder.file(QStringLiteral("INI/WETTART-XX13.INI")); }
    QString U() const { return folder.file(QStringLiteral("INI/USER-XX13.INI")); }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(MasterFileTest, MissingKeysTakeTheDefaultsOfTheCountry)
{
    // Expected values for one country code; the numbering is held here as the one index of the
    // flag array that must be set.
    struct Case {
        const char* land;
        const char* draw;
        int datenservice;
        int nummerierung;
        int cancelledGames;
        bool reihenfolge12X;
        int quotes;
        int higher;
    };
    // The table varies the country over an unchanged file, so a difference between rows can only
    // come from the code passed to the reader. AT is the one row that expects the 12X order.
    const Case cases[] = {
        {"AT", "X", 0, 1, 2, true, 0, 0}, {"DE", "0", 1, 1, 1, false, 1, 0}, {"GE", "0", 1, 1, 1, false, 1, 0},
        {"ES", "X", 0, 2, 2, false, 0, 0}, {"CH", "X", 0, 1, 2, false, 0, 0}, {"MB", "X", 0, 3, 2, false, 0, 1},
        {"SU", "X", 0, 3, 2, false, 1, 0},
    };
    // Only the description is present, so every other value checked below has to come from a
    // default.
    folder.writeText(QStringLiteral("INI/WETTART-XX13.INI"), QStringLiteral("[Wettart]\nBezeichnung=Test\n"));
    for (const Case& f : cases) {
        const bettypes::GeneralData a = bettypes::read(W(), QString::fromLatin1(f.land));
        EXPECT_EQ(a.description, QStringLiteral("Test"));
        EXPECT_EQ(a.drawSymbol, QString::fromLatin1(f.draw)) << f.land;
        EXPECT_EQ(a.slipPrinting, 1) << f.land;
        EXPECT_EQ(a.dataService, f.datenservice) << f.land;
        // The numbering flags count from 1 and exactly one is set: for ES with 2, slot 2 is true
        // and slots 1 and 3 are false.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(a.numbering[i], i == f.nummerierung) << f.land << i;
        EXPECT_EQ(a.cancelledMatchRule, f.cancelledGames) << f.land;
        EXPECT_EQ(a.order12X, f.reihenfolge12X) << f.land;
        EXPECT_EQ(a.order1X2, !f.reihenfolge12X) << f.land;
        EXPECT_EQ(a.oddsAutomation, f.quotes) << f.land;
        EXPECT_EQ(a.higherRowPrice, f.higher) << f.land;
        // The day slots count from 1 too: Monday is slot 2, and the next test finds Saturday in
        // slot 7.
        EXPECT_EQ(a.days[2].code, QStringLiteral("MO"));
        EXPECT_FALSE(a.days[2].isStartDay);
        EXPECT_EQ(a.days[2].firstStart, QStringLiteral("00:00"));
        EXPECT_EQ(a.days[2].endDay, QStringLiteral("MO"));
        EXPECT_EQ(a.days[2].lastStart, QStringLiteral("23:59"));
    }
}

TEST_F(MasterFileTest, WritingGeneralDataKeepsRulesAndTellsTheUserSettings)
{
    const QString rest = QStringLiteral("[Regelung 1]\nBeginnjahr=2020\nEinsatz je Tipp=0,5\n"
                                        "[TIPPSCHEIN-EINGABEWERTE DE-NW-0]\nA=1\n[SPIEL-PLAN]\nQUOTEN-NIVEAU GRENZEN=1;2\n");
    folder.writeText(QStringLiteral("INI/WETTART-XX13.INI"), rest);
    folder.writeText(QStringLiteral("INI/USER-XX13.INI"), QStringLiteral("[SPIEL-PLAN]\nQuotenautomatik=1\n[ALLGEMEIN]\nBevorzugter Einsatz je Tipp=2\n"));
    bettypes::GeneralData a = bettypes::read(W(), QStringLiteral("DE"));
    // The file has no such key, so the read returned the DE default 1. Setting 0 differs from both
    // that default and the 1 in the user file, so a missed write would show in either file.
    a.oddsAutomation = 0;
    bettypes::write(a, W(), U(), 0.5);
    const QString w = folder.readText(QStringLiteral("INI/WETTART-XX13.INI"));
    // Existing sections must stay in front, in their order and with their values, and the new key
    // joins the end of the existing section instead of opening a second one. The prefix match
    // leaves open what the writer appends afterwards.
    EXPECT_TRUE(w.startsWith(QStringLiteral("[Regelung 1]\r\nBeginnjahr=2020\r\nEinsatz je Tipp=0,5\r\n[TIPPSCHEIN-EINGABEWERTE DE-NW-0]\r\nA=1\r\n"
                                            "[SPIEL-PLAN]\r\nQUOTEN-NIVEAU GRENZEN=1;2\r\nQuotenautomatik=0\r\n")));
    const QString u = folder.readText(QStringLiteral("INI/USER-XX13.INI"));
    EXPECT_TRUE(u.contains(QStringLiteral("Quotenautomatik=0")));
    // The higher row price is 0 by default for DE, so the preferred stake of 2 is replaced by the
    // 0.5 passed to the writer, stored with a decimal comma.
    EXPECT_TRUE(u.contains(QStringLiteral("Bevorzugter Einsatz je Tipp=0,5")));
    EXPECT_TRUE(g_WETTART_logTippscheindruck);

    // Read back: the same values; writing them again changes no byte.
    const bettypes::GeneralData b = bettypes::read(W(), QStringLiteral("DE"));
    EXPECT_EQ(b.oddsAutomation, 0);
    EXPECT_EQ(b.days[7].code, QStringLiteral("SA"));
    const QByteArray vorher = folder.readFile(QStringLiteral("INI/WETTART-XX13.INI"));
    bettypes::write(b, W(), U(), 0.5);
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/WETTART-XX13.INI")), vorher);

    // With the higher price allowed the user's stake stays.
    folder.writeText(QStringLiteral("INI/USER-XX13.INI"), QStringLiteral("[ALLGEMEIN]\nBevorzugter Einsatz je Tipp=2\n"));
    // Here the user file has no odds automation key. The exact comparison below therefore also
    // proves that none is added while the automation is 1.
    bettypes::GeneralData c = b;
    c.higherRowPrice = 1;
    c.oddsAutomation = 1;
    bettypes::write(c, W(), U(), 0.5);
    EXPECT_EQ(folder.readText(QStringLiteral("INI/USER-XX13.INI")), QStringLiteral("[ALLGEMEIN]\r\nBevorzugter Einsatz je Tipp=2\r\n"));
}

TEST_F(MasterFileTest, ShippedMasterFilesRoundTripByteForByte)
{
    kvtest::TempProgramFolder shipped;
    // The first two characters are the country and the rest is the number given to the rule
    // writer: DE13 splits into DE and 13.
    for (const char* kz : {"DE13", "DE15", "MB15", "AT12", "CH13", "ES15", "FR15", "SU13", "GE13"}) {
        const QString rel = QStringLiteral("INI/WETTART-") + QString::fromLatin1(kz) + QStringLiteral(".INI");
        ASSERT_TRUE(shipped.exists(rel)) << kz;
        const QByteArray vorher = shipped.readFile(rel);
        const QString w = shipped.file(rel);
        const QString land = QString::fromLatin1(kz).left(2);
        // The user path names a separate file, so changes to user settings can't disturb the byte
        // comparison of the master file.
        bettypes::write(bettypes::read(w, land), w, shipped.file(QStringLiteral("INI/USER-X.INI")), 0.5);
        const int n = bettypes::newestRule(w);
        // Zero means that no rule counts, and the rule read and write below need a real number.
        ASSERT_GT(n, 0) << kz;
        const bettypes::Rule r = bettypes::read(w, n);
        // The country name is taken from the file itself, so the rule writer gets back the text
        // that already stood there.
        bettypes::write(w, n, r, land, INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Landname"), QString(), w),
                          QString::fromLatin1(kz).mid(2).toInt());
        EXPECT_EQ(shipped.readFile(rel), vorher) << kz;
        // The stored factors are what the check derives from the shares.
        const bettypes::RuleCheck p = bettypes::check(r.beginYear, QString::number(r.rankCount),
                                                         QString::number(r.payoutPercent), r.sharePercent, r.basis[1]);
        ASSERT_TRUE(p.ok) << kz << p.sMeldung.toStdString();
        // The stored factors have passed through decimal text, hence a tolerance instead of exact
        // equality.
        for (int i = 1; i <= 7; ++i)
            EXPECT_NEAR(p.factor[i], r.factor[i], 1e-12) << kz << i;
    }
}

// Shares and factors are indexed by rank from 1; slot 0 is only a filler and isn't compared.
struct CheckCase {
    const char* name;
    const char* ranks;
    const char* payout;
    std::array<int, 8> shares;
    bool stakeReference;
    bool ok;
    const char* message;
    std::array<double, 8> factor;
};

TEST(PrizeRuleCheck, MessagesAndFactorsOfTheExamples)
{
    // With the stake as reference a factor is share / 100, so 25 gives 0.25, and the shares must
    // add up to the payout: 25 + 15 + 5 = 45 is refused against 50. With the payout as reference
    // the share is scaled by it: 50 % of 50 % is also 0.25. The last row accepts a single rank of
    // 35, giving 0.35 * 0.5 = 0.175.
    const CheckCase cases[] = {
        {"A", "3", "50", {0, 50, 30, 0}, false, false,
         "Es ist ausgewählt, dass es 3 Gewinnränge gibt.\r\nFür den 3. Rang ist jedoch kein Prozentsatz angegeben.\r\nDie Speicherung wird abgelehnt.", {}},
        {"B", "3", "50", {0, 50, 30, 20, 5}, false, false,
         "Es ist ausgewählt, dass es 3 Gewinnränge gibt.\r\nFür den 4. Rang ist jedoch ein Prozentsatz angegeben.\r\nDie Speicherung wird abgelehnt", {}},
        {"C", "3", "50", {0, 25, 15, 5}, true, false,
         "Es ist ausgewählt, dass sich die Prozentangaben auf den Spieleinsatz beziehen.\r\n"
         "Als Gesamt-Prozentsatz für die Ausschüttung ist 50 Prozent vorgegeben.\r\n"
         "Diese Summe muss durch die Addition der Prozentsätze je Rang erreicht werden.\r\n"
         "Das tut es jedoch nicht, die Summe in diesen Feldern ergibt 45 Prozent.\r\n"
         "Entweder die Prozentsätze korrigieren oder unten 'Ausschüttung' als Bezug wählen.\r\n"
         "Die Speicherung wird abgelehnt.", {}},
        {"stake", "3", "50", {0, 25, 15, 10}, true, true, "", {0, 0.25, 0.15, 0.1}},
        {"payout", "3", "50", {0, 50, 30, 20}, false, true, "", {0, 0.25, 0.15, 0.1}},
        {"first rank", "1", "50", {0, 35}, false, true, "", {0, 0.175}},
    };
    for (const CheckCase& c : cases) {
        const bettypes::RuleCheck p = bettypes::check(QStringLiteral("2020"), QString::fromLatin1(c.ranks),
                                                         QString::fromLatin1(c.payout), c.shares, c.stakeReference);
        EXPECT_EQ(p.ok, c.ok) << c.name;
        // The whole text is compared, down to the final full stop that row B lacks; an accepted
        // rule has an empty message.
        EXPECT_EQ(p.sMeldung, QString::fromUtf8(c.message)) << c.name;
        // Refused rows list no factors, so all seven must be zero.
        for (int i = 1; i <= 7; ++i)
            EXPECT_DOUBLE_EQ(p.factor[i], c.factor[i]) << c.name << i;
    }
    // A rule without its begin year would silently stop counting: refused.
    EXPECT_FALSE(bettypes::check(QString(), QStringLiteral("1"), QStringLiteral("50"), {0, 100}, false).ok);
}

TEST_F(MasterFileTest, RuleInForceIsTheNewestByItsBegin)
{
    folder.writeText(QStringLiteral("INI/WETTART-XX13.INI"),
                     QStringLiteral("[Regelung 1]\nBeginnjahr=2019\nBeginnwoche=10\n[Regelung 2]\nBeginnjahr=2021\nBeginnwoche=1\n"
                                    "[Regelung 3]\nBeginnjahr=2020\nBeginnwoche=30\n[Regelung 4]\nBeginnjahr=\n"));
    // Rule 2 wins with 2021 week 1 over 2020 week 30: the year decides before the week, and
    // neither a higher rule number nor a later place in the file matters. Rule 4 has no begin year
    // and doesn't count.
    EXPECT_EQ(bettypes::newestRule(W()), 2);
    folder.writeText(QStringLiteral("INI/WETTART-XX13.INI"), QStringLiteral("[Regelung 1]\nBeginnjahr=\n"));
    EXPECT_EQ(bettypes::newestRule(W()), 0);

    // A deleted rule keeps its section with every key at its reading default.
    bettypes::write(W(), 1, bettypes::emptyRule(), QStringLiteral("DE"), QStringLiteral("Deutschland"), 13);
    const QString t = folder.readText(QStringLiteral("INI/WETTART-XX13.INI"));
    EXPECT_TRUE(t.contains(QStringLiteral("Beginnjahr=\r\n")));
    // The default isn't zero for every key: this one is 1. Matching the three lines as one string
    // also fixes their order.
    EXPECT_TRUE(t.contains(QStringLiteral("JP Rang 7=1\r\nAusschüttungsbezug 1=0\r\nAusschüttungsbezug 2=0\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Faktor Anteil Rang 3=0\r\n")));
}

} // namespace
