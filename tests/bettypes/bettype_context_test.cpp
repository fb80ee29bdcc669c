// The bet-type context: every value of the shipped DE13 bet type, and the variants of other
// bet types, draw symbols, prize rules and missing files.
#include "bettypes/bettype_context.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipplan/row_matrix.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class BettypeContextTest : public ::testing::Test {
protected:
    // buildBetTypeContext() finds the program settings through this global, so it must be set
    // before a test calls it. The path is in the program's backslash form, while the fixture
    // writes the same file with forward slashes.
    void SetUp() override { g_MAIN_sProgrammIni = platform::programFolder() + QStringLiteral("\\INI\\KelvoraIII.INI"); }

    // Program settings naming the bet type, and its master file.
    void betType(const QString& sLand, int iSpiele, const QString& sMaster, const QString& sUser = QString())
    {
        // The file names carry the game count with two digits, the settings key without padding:
        // FR with 7 games gives WETTART-FR07.INI but "Anzahl Spiele=7".
        const QString kz = sLand + QString::number(iSpiele).rightJustified(2, QLatin1Char('0'));
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=%1\nLandname=Land %1\nAnzahl Spiele=%2\n").arg(sLand).arg(iSpiele));
        folder.writeText(QStringLiteral("INI/WETTART-") + kz + QStringLiteral(".INI"), sMaster);
        // Left out, sUser is a null string and no user file is written; the Austria test relies on
        // that to see the defaults.
        if (!sUser.isNull())
            folder.writeText(QStringLiteral("INI/USER-") + kz + QStringLiteral(".INI"), sUser);
    }

    kvtest::TempProgramFolder folder;
};

// Runs on the files the fixture brings along and writes none itself, so the values checked here
// change when the shipped settings change.
TEST_F(BettypeContextTest, ShippedDE13FillsEveryValue)
{
    // No box is expected. The responder stands by to catch one, and the count at the end must be
    // 0.
    kvtest::MessageBoxResponder boxes;
    buildBetTypeContext(nullptr);
    const QString P = platform::programFolder();

    EXPECT_EQ(g_WETTART_sLandKZ, QStringLiteral("DE"));
    EXPECT_EQ(g_WETTART_sLandname, QStringLiteral("Deutschland"));
    EXPECT_EQ(g_WETTART_iAnzSpiele, 13);
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE13"));
    EXPECT_EQ(g_WETTART_iLetzteSpielNr, 13);
    EXPECT_EQ(g_WETTART_iAnzHauptspiele, 13);
    // Games are numbered from 1. Main games are white, and with 13 games all of them are main
    // games.
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(g_WETTART_nSpielFarbe[i], 0xFFFFFF);
    EXPECT_TRUE(g_WETTART_logDeutsch);
    EXPECT_EQ(g_WETTART_sUserIni, P + QStringLiteral("\\INI\\USER-DE13.INI"));
    EXPECT_EQ(g_WETTART_sWettartIni, P + QStringLiteral("\\INI\\WETTART-DE13.INI"));
    EXPECT_TRUE(g_WETTART_logTippscheindruck);
    // The folder values are in upper case and end in a backslash, so a file name can be appended
    // directly; the two INI paths above keep their case.
    EXPECT_EQ(g_WETTART_sTippOrdner, (P + QStringLiteral("\\TIPPS\\DE13\\")).toUpper());
    EXPECT_EQ(g_WETTART_sSpielplanOrdner, (P + QStringLiteral("\\SPIELPLAN\\DE13\\")).toUpper());
    EXPECT_EQ(g_WETTART_sLigenOrdner, (P + QStringLiteral("\\SPIELPLAN\\DEU-LIGEN\\")).toUpper());
    for (const char* sub : {"TIPPS/DE13", "TIPPS/IMPORT", "SPIELPLAN/DE13"})
        EXPECT_TRUE(platform::folderExists(P + QLatin1Char('/') + QString::fromLatin1(sub))) << sub;
    EXPECT_EQ(g_WETTART_sSpieldauer, QStringLiteral("01:55"));
    EXPECT_FALSE(g_WETTART_logSuperspiel);

    // 3^13 rows, and the same number times 100 for the base value.
    EXPECT_EQ(g_WETTART_nAnzVollTipps, 1594323);
    EXPECT_EQ(g_WETTART_nBasiswert100, 159432300);
    // Sign 0 against sign 1 at position 1 of a 13-game row: 3^12; sign 2 against 0 at 13: 1.
    EXPECT_EQ(g_TIPP_nReihenGewichtDiff[13 + 16 * 1 + 256 * (3 * 0 + 1)], 531441);
    EXPECT_EQ(g_TIPP_nReihenGewichtDiff[13 + 16 * 13 + 256 * (3 * 2 + 0)], 1);
    // Sign 1 against sign 2 at the last position: (0 - 2) * 3^0 = -2. The sign of the result tells
    // which row comes first.
    EXPECT_EQ(g_TIPP_nReihenGewichtDiff[13 + 16 * 13 + 256 * (3 * 1 + 2)], -2);
    EXPECT_EQ(g_TIPP_nReihenGewichtDiff[13 + 16 * 13 + 256 * (3 * 1 + 1)], 0);

    // The signs are indexed by their value in the rows, so the draw is entry 0 although it ranks
    // second in the row order.
    EXPECT_EQ(g_WETTART_sTippzeichen[0], QStringLiteral("0"));
    EXPECT_EQ(g_WETTART_sTippzeichen[1], QStringLiteral("1"));
    EXPECT_EQ(g_WETTART_sTippzeichen[2], QStringLiteral("2"));
    EXPECT_EQ(g_WETTART_sTippzeichen[3], QStringLiteral("V"));
    EXPECT_EQ(g_TIPPREIHEN_sZeichenName[0], QStringLiteral("Null"));
    EXPECT_EQ(g_TIPPREIHEN_sZeichenNamePlural[0], QStringLiteral("Nullen"));
    // Three single signs, then six pairs and six triples without repetition, each group in the row
    // order 1, draw, 2. The table starts at 1 and the split list at 0, hence i - 1 below.
    const QStringList kombi = QStringLiteral("1 0 2 10 12 01 02 21 20 102 120 012 021 210 201").split(QLatin1Char(' '));
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(g_WETTART_sZeichenKombi[i], kombi[i - 1]) << i;
    EXPECT_TRUE(g_WETTART_sZeichenKombi[16].isEmpty());

    struct Code { int code; const char* kz; const char* text; };
    // The rows fit twelve codes per block in blocks 1 to 3: 14 = 12 + 2 is the second sign of
    // block 2, 28 = 24 + 4 the variants of block 3, and 36 = 24 + 12 its last code. From 37 on a
    // block has one code, so 64 is block 4 + 27 = 31. The class letters repeat this pattern 64
    // codes higher: 36 becomes 100.
    const Code codes[] = {
        {0, "OK!", "OK!: Diese Tippreihe wird gespielt"},
        {1, "TA1", "TA1: Tippzeichen-Anzahl \"1\" im Block 1"},
        {14, "TA0", "TA0: Tippzeichen-Anzahl \"0\" im Block 2"},
        {28, "TAV", "TAV: Tippzchn.-Anzahl Varianten im Block 3"},
        {36, "TZV", "TZV: Tippz. Kracher+Bomben im Block 3"},
        {37, "TZF", "TZF: Tippzeichen-Filter im Block 4"},
        {64, "TZF", "TZF: Tippzeichen-Filter im Block 31"},
        {67, "GAÜ", "GAÜ: Grundtipp-Anz. Überraschung Block 1"},
        {100, "GTV", "GTV: Grund. Kracher+Bomben im Block 3"},
        {101, "GTF", "GTF: Grundtipp-Filter im Block 4"},
        {181, "SEQ", "SEQ: Sequenzen-Filter im Block 1"},
        {220, "DIF", "DIF: Differenzen-Filter im Block 20"},
        {233, "WHR", "WHR: Wahrscheinlichkeitsfilter"},
        {237, "QUO", "QUO: Quotenfilter"},
        {240, "RGK", "RGK: Rangkürzung"},
        {241, "ZFK", "ZFK: Zufallskürzung"},
        {129, "", ""},
        {255, "", ""},
    };
    for (const Code& c : codes) {
        // fromUtf8() is needed for the umlauts in the expected texts; fromLatin1() would turn each
        // into two characters.
        EXPECT_EQ(g_FILTERUNG_sFilterKZ[c.code], QString::fromUtf8(c.kz)) << c.code;
        EXPECT_EQ(g_FILTERUNG_sFilterText[c.code], QString::fromUtf8(c.text)) << c.code;
    }

    EXPECT_EQ(g_PROGNOSE_sArtName[1], QStringLiteral("[A] Buchmacher-Bestquoten"));
    EXPECT_EQ(g_PROGNOSE_sArtKurzname[6], QStringLiteral("[F] Eigene #3"));
    // Entry 0 means no forecast. Entry 2 is percentage table B and entry 12 fixed-odds table F,
    // which fits two runs of six letters before the official tendencies at 13.
    EXPECT_EQ(g_PROGNOSE_sTabellenName[0], QStringLiteral("Prognose: keine"));
    EXPECT_EQ(g_PROGNOSE_sTabellenName[2], QStringLiteral("Prognose: Proz. Chancen Tab. B"));
    EXPECT_EQ(g_PROGNOSE_sTabellenName[12], QStringLiteral("Prognose: Festquoten Tabelle F"));
    EXPECT_EQ(g_PROGNOSE_sTabellenName[13], QStringLiteral("Prognose: Amtliche Tendenzen"));
    EXPECT_EQ(g_WETTART_sVollBasisDatei, (P + QStringLiteral("\\BASEN\\")).toUpper() + QStringLiteral("VOLL102-13.TXT"));

    EXPECT_DOUBLE_EQ(g_WETTART_dEinsatzJeTipp, 0.5);
    EXPECT_EQ(g_WETTART_iAnzGewinnraenge, 4);
    EXPECT_EQ(g_WETTART_iAnzRaenge, 4);
    // A factor is the stored share of the rank times the stake, so 0.0625 at a stake of 0.5 stands
    // for a share of 0.125. Ranks above the stored count are 0.
    for (int k = 1; k <= 4; ++k)
        EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[k], 0.0625);
    EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[5], 0.0);
    EXPECT_FALSE(g_WETTART_vHoehererPreis.toBool());
    EXPECT_FALSE(g_WETTART_log12XDarstellung);
    EXPECT_FALSE(g_SPIELPLAN_logSpielplanschutz);
    EXPECT_FALSE(g_SPIELPLAN_logErgebnisschutz);
    EXPECT_FALSE(g_SPIELPLAN_logPrognoseschutz);
    EXPECT_FALSE(g_TIPP_logJJJJWWPruefen);

    // The full variation of 13 games: row 4 ends in draw, "1".
    ASSERT_EQ(vvTipp.games(), 13);
    EXPECT_EQ(vvTipp.lastRow(), 1594323);
    EXPECT_EQ(vvTipp(4, 12), 0);
    EXPECT_EQ(vvTipp(4, 13), 1);
    EXPECT_EQ(vvTipp(1594323, 1), 2);
    EXPECT_EQ(boxes.count(), 0);
}

// No bet type in the program settings, or a game count the tables cannot hold: DE13.
TEST_F(BettypeContextTest, MissingBetTypeFallsBackToDE13)
{
    const QString sText = QStringLiteral(
        "In der KelvoraIII.INI fehlten die Angaben zur aktuellen Wettart. Deshalb\r\n"
        "wurde als aktuelle Wettart die Wettart 'DE13' eingesetzt. Evtl. handelt\r\n"
        "es sich um eine unvollständige Installation.\r\n \r\n"
        "In der KelvoraIII.INI sind alle Anwender-Einstellungen gespeichert und\r\n"
        "können im Menüpunkt 'Wettart'-'Generelle Einstellungen' geändert werden.");
    // Three ways to fail: no bet type at all, and the counts 0 and 16 just outside the range 1 to
    // 15.
    for (const char* sIni : {"[ALLGEMEIN]\nA-B-C=-1\n", "[Wettart]\nLand-Kennzeichen=DE\nAnzahl Spiele=0\n",
                            "[Wettart]\nLand-Kennzeichen=DE\nAnzahl Spiele=16\n"}) {
        SCOPED_TRACE(sIni);
        // Each round has to write the settings anew, because the round before left them repaired.
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QString::fromLatin1(sIni));
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("In der KelvoraIII.INI fehlten die Angaben zur aktuellen Wettart."));
        buildBetTypeContext(nullptr);
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Hinweis - Installation evtl. unvollständig"));
        EXPECT_EQ(boxes.last().text, sText);
        EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE13"));
        EXPECT_EQ(g_WETTART_iAnzHauptspiele, 13);
        EXPECT_EQ(vvTipp.games(), 13);
        // The replacement is also written back to the settings file, so the next load finds a
        // complete bet type.
        const QString ini = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
        EXPECT_TRUE(ini.contains(QStringLiteral("Land-Kennzeichen=DE")));
        EXPECT_TRUE(ini.contains(QStringLiteral("Landname=Deutschland")));
        EXPECT_TRUE(ini.contains(QStringLiteral("Anzahl Spiele=13")));
    }
}

// The settings name a valid bet type, so it is kept and not replaced by DE13; only its master file
// is made, and the user is told its path.
TEST_F(BettypeContextTest, MissingMasterFileIsCreatedProvisionally)
{
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[Wettart]\nLand-Kennzeichen=IT\nLandname=Italien\nAnzahl Spiele=9\n"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("fehlte jedoch und wurde jetzt provisorisch angelegt."));
    buildBetTypeContext(nullptr);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Lt. KelvoraIII.INI ist die aktuelle Wettart die Wettart:IT09\r\n \r\nDiese Datei ") +
                  platform::displayPath(platform::programFolder() + QStringLiteral("/INI/WETTART-IT09.INI")) +
                  QStringLiteral("\r\n"
                                 "fehlte jedoch und wurde jetzt provisorisch angelegt.\r\n"
                                 "Die Wettartdatei sollte umgehend bearbeitet werden damit Kelvora richtig arbeiten kann.\r\n"
                                 "Evtl. handelt es sich um eine unvollständige Installation - bitte überprüfen!"));
    const QString w = folder.readText(QStringLiteral("INI/WETTART-IT09.INI"));
    EXPECT_TRUE(w.contains(QStringLiteral("[Wettart]")));
    EXPECT_TRUE(w.contains(QStringLiteral("Anzahl Spiele=9")));
    // Every key takes its default; without a prize rule the rule values stay as they were.
    EXPECT_EQ(g_WETTART_sTippzeichen[0], QStringLiteral("0"));
    EXPECT_FALSE(g_WETTART_logTippscheindruck);
    // 3^9 = 19683: the row count comes from the game count and needs nothing from the new master
    // file.
    EXPECT_EQ(g_WETTART_nAnzVollTipps, 19683);
    EXPECT_EQ(g_WETTART_nBasiswert100, 1968300);
    // Italy ends up with the German league folder, though it is not a German bet type. The 11
    // characters are the folder name with both backslashes.
    EXPECT_EQ(g_WETTART_sLigenOrdner.right(11), QStringLiteral("\\DEU-LIGEN\\"));
}

// Fifteen games: German pools with two extra games, and the bookmakers' bet type.
TEST_F(BettypeContextTest, FifteenGameBetTypes)
{
    struct Case {
        const char* land;
        const char* master;
        int mainGames;
        const char* combi4;
        const char* leagues;
        bool german, higher;
        double factor1;
    };
    // Amounts use a decimal comma, so "0,5" must be read as 0.5. For DE the first factor is 0.2 *
    // 0.5 = 0.1; for MB it is a fixed value, with no share stored in the rule.
    const Case cases[] = {
        {"DE", "[ALLGEMEIN]\nRemissymbol=0\n[Regelung 1]\nBeginnjahr=2020\nEinsatz je Tipp=0,5\nAnzahl Gewinnränge=2\n"
               "Faktor Anteil Rang 1=0,2\n",
         13, "10", "DEU-LIGEN", true, false, 0.1},
        {"MB", "[ALLGEMEIN]\nRemissymbol=X\n[Regelung 1]\nBeginnjahr=2020\nEinsatz je Tipp=1\nAnzahl Gewinnränge=7\n",
         15, "1X", "ENG-LIGEN", false, true, 0.05174238955},
    };
    for (const Case& f : cases) {
        SCOPED_TRACE(f.land);
        betType(QString::fromLatin1(f.land), 15, QString::fromUtf8(f.master));
        // A marker that is no valid result here: without it, white left by the bet type before
        // could pass as freshly set.
        g_WETTART_nSpielFarbe.fill(7);
        kvtest::MessageBoxResponder boxes;
        buildBetTypeContext(nullptr);
        const QString kz = QString::fromLatin1(f.land) + QStringLiteral("15");
        const QString P = platform::programFolder().toUpper();
        EXPECT_EQ(g_WETTART_sWettartKZ, kz);
        EXPECT_EQ(g_WETTART_iLetzteSpielNr, 15);
        EXPECT_EQ(g_WETTART_iAnzHauptspiele, f.mainGames);
        EXPECT_EQ(g_WETTART_nSpielFarbe[13], 0xFFFFFF);
        // For DE games 14 and 15 lie beyond the 13 main games and get the second colour; for MB
        // all 15 are main games and stay white.
        for (int i = 14; i <= 15; ++i)
            EXPECT_EQ(g_WETTART_nSpielFarbe[i], i <= f.mainGames ? 0xFFFFFF : 0xF8E4D8) << i;
        EXPECT_EQ(g_WETTART_logDeutsch, f.german);
        EXPECT_EQ(g_WETTART_sTippOrdner, P + QStringLiteral("\\TIPPS\\") + kz + QStringLiteral("\\"));
        EXPECT_EQ(g_WETTART_sLigenOrdner, P + QStringLiteral("\\SPIELPLAN\\") + QString::fromLatin1(f.leagues) + QStringLiteral("\\"));
        EXPECT_EQ(g_WETTART_sZeichenKombi[4], QString::fromLatin1(f.combi4));
        EXPECT_EQ(g_WETTART_nAnzVollTipps, 14348907);
        // The largest case: 3^15 * 100 still fits a signed 32-bit integer, while 3^16 * 100 =
        // 4304672100 would not.
        EXPECT_EQ(g_WETTART_nBasiswert100, 1434890700);
        // Sign 2 against sign 1 at position 1: (2 - 0) * 3^14 = 2 * 4782969.
        EXPECT_EQ(g_TIPP_nReihenGewichtDiff[15 + 16 * 1 + 256 * (3 * 2 + 1)], 2 * 4782969);
        // The file name takes its middle sign from the draw symbol, so DE looks for VOLL102-15.TXT
        // and MB for VOLL1X2-15.TXT.
        EXPECT_EQ(g_WETTART_sVollBasisDatei.right(14), QStringLiteral("VOLL1") + g_WETTART_sTippzeichen[0] + QStringLiteral("2-15.TXT"));
        EXPECT_EQ(g_WETTART_vHoehererPreis.toBool(), f.higher);
        EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[1], f.factor1);
        EXPECT_EQ(vvTipp.games(), 15);
        EXPECT_EQ(vvTipp.lastRow(), 14348907);
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(BettypeContextTest, AustriaUsesStoredRanksAndThe12XFlag)
{
    // The only rule is number 2, so the search must not stop because number 1 is absent.
    betType(QStringLiteral("AT"), 12,
            QStringLiteral("[Regelung 2]\nBeginnjahr=2021\nEinsatz je Tipp=0,4\nAnzahl Gewinnränge=5\n"
                           "Faktor Anteil Rang 1=0,5\nFaktor Anteil Rang 5=0,25\nFaktor Anteil Rang 6=0,9\n"));
    kvtest::MessageBoxResponder boxes;
    buildBetTypeContext(nullptr);
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("AT12"));
    EXPECT_EQ(g_WETTART_iAnzHauptspiele, 12);
    EXPECT_FALSE(g_WETTART_logDeutsch);
    EXPECT_EQ(g_WETTART_iAnzGewinnraenge, 5);
    // Five ranks are stored but four are used as the rank count. The factors still run to the
    // stored count: rank 5 gives 0.25 * 0.4 = 0.1.
    EXPECT_EQ(g_WETTART_iAnzRaenge, 4);
    EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[1], 0.2);
    EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[5], 0.1);
    EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[6], 0.0); // above the stored ranks
    EXPECT_TRUE(g_WETTART_log12XDarstellung);      // user settings missing: on
    // The master file names no draw symbol, so 0 applies. The word "Null" is kept for German bet
    // types; others show the sign in quotes.
    EXPECT_EQ(g_TIPPREIHEN_sZeichenName[0], QStringLiteral("'0'"));
}

TEST_F(BettypeContextTest, PrizeRulesByCountry)
{
    struct Case {
        const char* land;
        const char* master;
        int ranksStored, ranks;
        double stake, factor1;
        bool higher;
    };
    // In the DE case rules 1 and 3 both lead to a first factor of 0.1 (0.1 * 1 and 0.2 * 0.5), so
    // it is the four ranks and the stake of 0.5 that show which rule was taken. MB ignores the
    // stored share of 0.9, and GE stores seven ranks but uses four.
    const Case cases[] = {
        // The newest rule with a begin year wins; an empty begin year is skipped.
        {"DE", "[Regelung 1]\nBeginnjahr=2010\nEinsatz je Tipp=1\nAnzahl Gewinnränge=3\nFaktor Anteil Rang 1=0,1\n"
               "[Regelung 3]\nBeginnjahr=2015\nEinsatz je Tipp=0,5\nAnzahl Gewinnränge=4\nFaktor Anteil Rang 1=0,2\n"
               "[Regelung 4]\nBeginnjahr=\nAnzahl Gewinnränge=6\n",
         4, 4, 0.5, 0.1, false},
        // Bookmakers: fixed factors, higher row price on by default.
        {"MB", "[Regelung 1]\nBeginnjahr=2020\nEinsatz je Tipp=2\nAnzahl Gewinnränge=7\nFaktor Anteil Rang 1=0,9\n",
         7, 7, 2.0, 0.05174238955, true},
        {"GE", "[Regelung 1]\nBeginnjahr=2020\nEinsatz je Tipp=1\nAnzahl Gewinnränge=7\nFaktor Anteil Rang 1=0,3\n",
         7, 4, 1.0, 0.3, false},
        // No stake stored: 0.5 as the stake, but every factor 0.
        {"CH", "[Regelung 1]\nBeginnjahr=2020\nAnzahl Gewinnränge=3\nFaktor Anteil Rang 1=0,3\n", 3, 3, 0.5, 0.0, false},
    };
    for (const Case& f : cases) {
        betType(QString::fromLatin1(f.land), 9, QString::fromUtf8(f.master));
        kvtest::MessageBoxResponder boxes;
        buildBetTypeContext(nullptr);
        SCOPED_TRACE(f.land);
        EXPECT_EQ(g_WETTART_iAnzGewinnraenge, f.ranksStored);
        EXPECT_EQ(g_WETTART_iAnzRaenge, f.ranks);
        EXPECT_DOUBLE_EQ(g_WETTART_dEinsatzJeTipp, f.stake);
        EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[1], f.factor1);
        EXPECT_EQ(g_WETTART_vHoehererPreis.toBool(), f.higher);
    }
    // CH ran last with three ranks, so rank 7 must hold nothing from the seven-rank bet types
    // before it.
    EXPECT_DOUBLE_EQ(g_WETTART_dRangFaktor[7], 0.0);
}

TEST_F(BettypeContextTest, BetTypeWithoutRuleKeepsRuleValuesButNotItsRowCount)
{
    // The first bet type leaves its traces in the globals: stake 0.75, three ranks and the result
    // protection, which -1 switches on. The second load shows which of them survive.
    betType(QStringLiteral("DE"), 9, QStringLiteral("[Regelung 1]\nBeginnjahr=2020\nEinsatz je Tipp=0,75\nAnzahl Gewinnränge=3\n"),
            QStringLiteral("[SPIEL-PLAN]\nErgebnisschutz=-1\n"));
    kvtest::MessageBoxResponder boxes;
    buildBetTypeContext(nullptr);
    EXPECT_TRUE(g_SPIELPLAN_logErgebnisschutz);

    // This master file has no rule section, so the loader has no stake or rank count to set.
    betType(QStringLiteral("FR"), 7, QStringLiteral("[ALLGEMEIN]\nRemissymbol=N\n"), QStringLiteral(""));
    buildBetTypeContext(nullptr);
    EXPECT_DOUBLE_EQ(g_WETTART_dEinsatzJeTipp, 0.75); // from the bet type before
    EXPECT_EQ(g_WETTART_iAnzRaenge, 3);
    EXPECT_EQ(g_WETTART_nBasiswert100, 218700);      // 3^7 * 100, not the 9-game value
    // User settings do not carry over: the protection switched on for DE09 is off again for FR07.
    EXPECT_FALSE(g_SPIELPLAN_logErgebnisschutz);
    EXPECT_EQ(g_WETTART_sLigenOrdner.right(11), QStringLiteral("\\FRA-LIGEN\\"));
    // Draw symbol N on a non-German bet type: singular and plural alike.
    EXPECT_EQ(g_TIPPREIHEN_sZeichenName[0], QStringLiteral("'N'"));
    EXPECT_EQ(g_TIPPREIHEN_sZeichenNamePlural[0], QStringLiteral("'N'"));
}

// The values that follow from code, game count and draw symbol alone.
TEST(BettypeDerived, DrawSymbolsAndGameCounts)
{
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = 15;
    g_WETTART_nSpielFarbe.fill(7);
    setDerivedBetTypeValues(QStringLiteral("N"));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE15"));
    EXPECT_EQ(g_WETTART_iAnzHauptspiele, 13);
    EXPECT_EQ(g_WETTART_nSpielFarbe[13], 0xFFFFFF);
    EXPECT_EQ(g_WETTART_nSpielFarbe[14], 0xF8E4D8);
    EXPECT_EQ(g_WETTART_nSpielFarbe[15], 0xF8E4D8);
    EXPECT_EQ(g_WETTART_nAnzVollTipps, 14348907);
    // With the draw symbol N a German bet type has "Null" as the plural, where symbol 0 gives
    // "Nullen".
    EXPECT_EQ(g_TIPPREIHEN_sZeichenNamePlural[0], QStringLiteral("Null"));

    g_WETTART_sLandKZ = QStringLiteral("1X");
    g_WETTART_iAnzSpiele = 7;
    g_WETTART_nSpielFarbe.fill(7);
    setDerivedBetTypeValues(QStringLiteral("X"));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("1X07"));
    EXPECT_EQ(g_WETTART_nSpielFarbe[7], 0xFFFFFF);
    EXPECT_EQ(g_WETTART_nSpielFarbe[8], 7); // above the game count: left as it was
    // The same 15 combinations in the same order as for symbol 0, with X in place of the draw.
    const QStringList kombi = QStringLiteral("1 X 2 1X 12 X1 X2 21 2X 1X2 12X X12 X21 21X 2X1").split(QLatin1Char(' '));
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(g_WETTART_sZeichenKombi[i], kombi[i - 1]) << i;
    // The draw symbol also becomes the last letter of the filter code: 14 is TA0 in the DE13 test
    // and TAX here.
    EXPECT_EQ(g_FILTERUNG_sFilterKZ[14], QStringLiteral("TAX"));
    EXPECT_EQ(g_FILTERUNG_sFilterKZ[18], QStringLiteral("TFX"));
    EXPECT_EQ(g_FILTERUNG_sFilterText[2], QStringLiteral("TAX: Tippzeichen-Anzahl \"X\" im Block 1"));
    EXPECT_EQ(g_TIPPREIHEN_sZeichenName[0], QStringLiteral("'X'"));
    // For X the plural differs from the singular, unlike for N, where both are the quoted sign.
    EXPECT_EQ(g_TIPPREIHEN_sZeichenNamePlural[0], QStringLiteral("'X-er'"));
}

// Several codes may share a flag: DE and GE have 2, MB and 1X have 5. A code without a flag, such
// as IT, gives 0, so 0 must not be used as the number of a real flag.
TEST(BettypeDerived, FlagNumbers)
{
    struct Case { const char* kz; int nr; };
    for (const Case& f : {Case{"FR", 1}, Case{"DE", 2}, Case{"GE", 2}, Case{"ES", 3}, Case{"CH", 4}, Case{"MB", 5},
                          Case{"1X", 5}, Case{"AT", 6}, Case{"SU", 7}, Case{"IT", 0}, Case{"", 0}})
        EXPECT_EQ(flagNumber(QString::fromLatin1(f.kz)), f.nr) << f.kz;
}

} // namespace
