// The readers of the program settings file: defaults, letters and labels, refusals, preferred settings.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "filters/sign_filter.h"
#include "platform/program_folder.h"
#include "shell/program_settings.h"
#include "bettypes/base_files.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The readers put their results into globals that outlive a test. A test therefore first gives the
// values it checks a start that differs from the expected result, or writes a file that sets them.
class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The readers find their files through these globals, while the tests write them through
        // folder; both paths must lead to the same files.
        g_MAIN_sProgrammIni = platform::programFolder() + QStringLiteral("\\INI\\KelvoraIII.INI");
        g_WETTART_sUserIni = platform::programFolder() + QStringLiteral("\\INI\\USER-DE13.INI");
        // The draw symbol goes into labels and sequence tables, and another test may have left a
        // different one.
        g_WETTART_sTippzeichen[0] = QStringLiteral("0");
    }
    // The notices open the general settings; left open they would answer the next test's menu.
    void TearDown() override { kvtest::deleteWindows(QStringLiteral("frm3User")); }
    // Replaces the whole file, so a key not named in the text is missing for the reader.
    void settings(const QString& sText) { folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), sText); }

    kvtest::TempProgramFolder folder;
};

TEST_F(ProgramSettingsTest, MissingKeysTakeTheReadersDefaults)
{
    // The initials are the one entry that must be there: without them the reader stops with a
    // notice before it reads any value, and no default would be set.
    settings(QStringLiteral("[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n"));
    // Values the reader must overwrite.
    g_SPIELPLAN_logArchivToTipp = g_SPIELPLAN_logArchivToTippAutomatik = g_SPIELPLAN_logTippToArchiv = true;
    g_PROGNOSE_iGrundtippRegelNull = -1;
    g_PROGNOSE_logPrognosedatumAnzeigen = g_SPIELPLAN_logAktualitätAutomatisch = false;
    g_DF_logSchnellmodus = 1;
    g_ZK_iWPKuerzungsziel = 1;
    // Both elements differ from their defaults 18 and 0, so one left untouched is noticed.
    g_ZK_iBlockdivisor = {0, 9};
    g_ZK_dPrognoseGewichtung = {0, 0, 0};
    g_PROGNOSE_logWQRundung = g_FILTERKONTROLLE_logDeaktiviert = g_FILTERUNG_logErfolgBeiBlockende = true;

    kvtest::MessageBoxResponder boxes;
    MAIN_Generelle_Einstellungen_Einlesen();

    EXPECT_FALSE(g_SPIELPLAN_logArchivToTippAutomatik);
    EXPECT_FALSE(g_SPIELPLAN_logArchivToTipp);
    EXPECT_FALSE(g_SPIELPLAN_logTippToArchiv);
    EXPECT_EQ(g_PROGNOSE_iGrundtippRegelNull, 0);
    EXPECT_TRUE(g_PROGNOSE_logPrognosedatumAnzeigen);
    EXPECT_TRUE(g_SPIELPLAN_logAktualitätAutomatisch);
    EXPECT_EQ(g_DF_logSchnellmodus, 0);
    EXPECT_EQ(g_ZK_iWPKuerzungsziel, 0);
    EXPECT_EQ(g_ZK_iBlockdivisor[0], 18);
    EXPECT_EQ(g_ZK_iBlockdivisor[1], 0);
    EXPECT_DOUBLE_EQ(g_ZK_dPrognoseGewichtung[1], 1.6667);
    EXPECT_DOUBLE_EQ(g_ZK_dPrognoseGewichtung[2], 2.0);
    EXPECT_FALSE(g_PROGNOSE_logWQRundung);
    EXPECT_FALSE(g_FILTERKONTROLLE_logDeaktiviert);
    EXPECT_FALSE(g_FILTERUNG_logErfolgBeiBlockende);
    // With no A-B-C key the letters are A, B and C; a stored 0 switches to G-A-Ü, as the next test
    // shows. Element 0 holds the whole set.
    EXPECT_EQ(g_TIPP_sGrundtippZeichen[0], QStringLiteral("A-B-C"));
    EXPECT_EQ(g_TIPP_sGrundtippZeichen[4], QStringLiteral("V"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ProgramSettingsTest, StoredValuesAreRead)
{
    // The values come in the forms the reader has to accept: 1 and -1 both count as true, and 1,5
    // with a decimal comma is read as 1.5.
    settings(QStringLiteral("[ALLGEMEIN]\nNamensvorschlag Initialen-Text=initialen\nDifferenzenfilter Schnellmodus=1\n"
                                 "WP Kürzungsziel Abw/Abd=1\nWQ Rundung=-1\nA-B-C=0\n"
                                 "[SPIEL-PLAN]\nSpielplan ArchivToTipp=1\nAktualität automatisch=0\nGrundtipp-Regelung für NULL=1\n"
                                 "[BREVALON]\nBlockdivisor=12\nMindestprozentanteil=5\nPrognose-Gewichtung von=1,5\n"
                                 "[FILTER-VERHALTEN]\nFILTERKONTROLLE_Durchführen deaktivieren=1\n"
                                 "Filtererfolge erst bei Blockende anzeigen=1\n"));
    // Game count and symbols must stand before the reader runs, because it builds the sequence
    // tables from the symbols.
    g_WETTART_iAnzSpiele = 13;
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    kvtest::MessageBoxResponder boxes; // "initialen" in small letters counts as entered
    MAIN_Generelle_Einstellungen_Einlesen();
    // The sequence tables follow the draw symbol and the letters G-A-Ü.
    EXPECT_EQ(g_SQ_sSequenzZeichen[2][4], QStringLiteral("01"));
    EXPECT_EQ(g_SQ_sSequenzGT[2][4], QStringLiteral("AG"));
    EXPECT_TRUE(g_SPIELPLAN_logArchivToTipp);
    EXPECT_FALSE(g_SPIELPLAN_logAktualitätAutomatisch);
    // Checks only for a value other than 0, so the exact number is left open.
    EXPECT_NE(g_PROGNOSE_iGrundtippRegelNull, 0);
    EXPECT_EQ(g_DF_logSchnellmodus, 1);
    EXPECT_EQ(g_ZK_iWPKuerzungsziel, 1);
    EXPECT_EQ(g_ZK_iBlockdivisor[0], 12);
    // The second element comes from a key of its own, Mindestprozentanteil, not from Blockdivisor.
    EXPECT_EQ(g_ZK_iBlockdivisor[1], 5);
    EXPECT_DOUBLE_EQ(g_ZK_dPrognoseGewichtung[1], 1.5);
    EXPECT_TRUE(g_PROGNOSE_logWQRundung);
    EXPECT_TRUE(g_FILTERKONTROLLE_logDeaktiviert);
    EXPECT_TRUE(g_FILTERUNG_logErfolgBeiBlockende);
    EXPECT_EQ(g_TIPP_sGrundtippZeichen[0], QStringLiteral("G-A-Ü"));
    // Label 4 joins the second and third letter: A+Ü here, B+C with the letters A-B-C.
    EXPECT_EQ(g_GT_sFilterBezeichnung[4], QStringLiteral("GT-Varianten (A+Ü)"));
}

// Needs no fixture: letters and draw symbol are passed in as arguments.
TEST(BaseTipLetters, LabelsFollowLettersAndDrawSymbol)
{
    setBaseTipSignsAndFilterNames(true, QStringLiteral("X"));
    // The table is held by reference, so a row reads the global itself; scheme is the index into
    // it.
    struct Case { const std::array<QString, 13>& table; int scheme; const char* text; };
    const Case cases[] = {
        {g_GT_sFilterBezeichnung, 1, "Grundtipp (A)"},   {g_GT_sFilterBezeichnung, 2, "Ausweichtipp (B)"},
        {g_GT_sFilterBezeichnung, 3, "Überraschung (C)"}, {g_GT_sFilterBezeichnung, 4, "GT-Varianten (B+C)"},
        {g_GT_sFilterBezeichnung, 7, "Zeichenfolge (C)"}, {g_GT_sFilterBezeichnung, 8, "Zeichenfolge (B+C)"},
        {g_GT_sFilterBezeichnung, 9, "GT-Zeichen-Wechsel"}, {g_GT_sFilterBezeichnung, 12, "Kracher und Bomben"},
        {g_TZ_sFilterBezeichnung, 1, "Tippzeichenanzahl 1"}, {g_TZ_sFilterBezeichnung, 2, "Tippzeichenanzahl X"},
        {g_TZ_sFilterBezeichnung, 4, "Tippzchn.Anzahl X+2"}, {g_TZ_sFilterBezeichnung, 6, "Tippzeichenfolge X"},
        {g_TZ_sFilterBezeichnung, 8, "Tippzchn.Folge X+2"}, {g_TZ_sFilterBezeichnung, 12, "Anz. Kracher+Bomben"},
    };
    for (const Case& f : cases)
        EXPECT_EQ(f.table[f.scheme], QString::fromUtf8(f.text)) << f.scheme;
}

TEST_F(ProgramSettingsTest, MissingFileOrInitialsSendTheUserToTheSettings)
{
    QFile::remove(folder.file(QStringLiteral("INI/KelvoraIII.INI")));
    // The files below store 1, so 7 survives only if the reader stops before this key.
    g_DF_logSchnellmodus = 7;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KV-MSG: KELVORA.INI FEHLT"));
        MAIN_Generelle_Einstellungen_Einlesen();
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Die generelle Einstellungsdatei KELVORAIII.INI fehlt."));
        EXPECT_EQ(boxes.last().buttons, vbOKOnly);
    }
    EXPECT_EQ(g_DF_logSchnellmodus, 7); // nothing read

    // The first text has no initials, the second has INITIALEN in capitals, which counts as not
    // entered. The same word in small letters is accepted in StoredValuesAreRead.
    for (const char* sInhalt : {"[ALLGEMEIN]\nDifferenzenfilter Schnellmodus=1\n",
                                "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=INITIALEN\nDifferenzenfilter Schnellmodus=1\n"}) {
        settings(QString::fromUtf8(sInhalt));
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KV-MSG: HINWEIS INITIALEN"));
        MAIN_Generelle_Einstellungen_Einlesen();
        EXPECT_EQ(g_DF_logSchnellmodus, 7);
    }
}

TEST_F(ProgramSettingsTest, PreferredSettings)
{
    // Prediction type and distribution come from the program settings, the stake per tip from the
    // user file written in the loop.
    settings(QStringLiteral("[ALLGEMEIN]\nBevorzugte Prognoseart=2\nWP Bevorzugte Verteilung=7\n"));
    g_WETTART_dEinsatzJeTipp = 0.5;
    // A null stored means the key is missing; writtenBack tells whether the user file must hold
    // the stake 0,5 afterwards.
    struct Case { const char* stored; bool higher; double result; bool writtenBack; };
    const Case cases[] = {
        {"0", true, 0.5, true},     // 0 is replaced by the bet type's stake
        {"0,8", true, 0.8, false},  // a higher price is allowed: it stays
        {"0,8", false, 0.5, true},  // not allowed: replaced
        {nullptr, false, 0.5, false},
    };
    for (const Case& f : cases) {
        QString user = QStringLiteral("[Prognoseart A]\nBezeichnung=X\n");
        if (f.stored)
            user += QStringLiteral("[ALLGEMEIN]\nBevorzugter Einsatz je Tipp=") + QString::fromLatin1(f.stored) + QLatin1Char('\n');
        // Written anew for each case, so a 0,5 written back in one case cannot pass for the result
        // of the next.
        folder.writeText(QStringLiteral("INI/USER-DE13.INI"), user);
        g_WETTART_vHoehererPreis = f.higher;
        kvtest::MessageBoxResponder boxes;
        USER_Bevorzugte_Einstellungen_Einlesen();
        SCOPED_TRACE(f.stored ? f.stored : "-");
        EXPECT_DOUBLE_EQ(g_USER_dBevorzugterEinsatz, f.result);
        // The stake is written with a decimal comma. In the last case the result is also 0.5, but
        // a missing key is not added to the file.
        EXPECT_EQ(folder.readText(QStringLiteral("INI/USER-DE13.INI")).contains(QStringLiteral("Bevorzugter Einsatz je Tipp=0,5")),
                  f.writtenBack);
    }
    EXPECT_EQ(g_USER_iBevorzugtePrognoseart, 2);
    EXPECT_EQ(g_USER_iWPBevorzugteVerteilung, 7);
}

} // namespace
