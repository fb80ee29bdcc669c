// The user settings file of a bet type: set-up of a missing file with every default and the
// recent lists from the folders, the reading corrections, a byte-exact round trip, and the
// repair of missing prediction names.
#include "bettypes/bettype_context.h"
#include "bettypes/user_settings_file.h"
#include "core/ini_access.h"
#include "platform/path_resolver.h"
#include "core/recent_tips.h"
#include "core/main_state.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The fixture object is new for each test, so each test works on its own temporary program folder.
// The folder member is constructed before SetUp runs, and both SetUp and load depend on that.
class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_MAIN_sProgrammIni = platform::programFolder() + QStringLiteral("\\INI\\KelvoraIII.INI");
        // The tests for DE with 13 matches start without their user file. A leftover would let the
        // set-up tests find a file where they need none.
        platform::removeFile(folder.file(QStringLiteral("INI/USER-DE13.INI")));
    }
    // Chooses the bet type: writes the program INI anew with country and number of matches, then
    // builds the context from it. DE and 13 lead to USER-DE13.INI, CH and 13 to USER-CH13.INI.
    // Call it before anything in bettypes, which works on the chosen bet type; a second call in
    // the same test switches to another one.
    void load(const QString& land, int spiele)
    {
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=%1\nLandname=X\nAnzahl Spiele=%2\n").arg(land).arg(spiele));
        // This responder ends with load, so boxes from building the context do not count among
        // those the test itself examines by index.
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny();
        buildBetTypeContext(nullptr);
    }
    kvtest::TempProgramFolder folder;
};

TEST_F(UserSettingsTest, MissingFileIsSetUpWithEveryDefault)
{
    load(QStringLiteral("DE"), 13);
    kvtest::MessageBoxResponder boxes;
    // The index into boxes() follows this order: 0 is the notice that the file is missing, 1 the
    // report that it was created.
    boxes.expect(QStringLiteral("WA-MSG: WETTARTDATEI FEHLT")).expect(QStringLiteral("wurde automatisch angelegt"));
    ASSERT_TRUE(bettypes::createMissing());
    EXPECT_EQ(boxes.boxes()[0].countdown, 60);
    EXPECT_TRUE(boxes.boxes()[0].title.contains(QStringLiteral("Die Anwender bezogene Wettart-Datei USER-DE13.INI fehlte")));
    // The folder as the user finds it on this computer.
    const QString shown = platform::displayPath(platform::programFolder() + QStringLiteral("/INI/"));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(shown)) << boxes.boxes()[0].text.toStdString();
    // The box must show the folder in the computer's own notation, without the backslashes of the
    // paths stored in the INI files.
    EXPECT_FALSE(boxes.boxes()[0].text.contains(u'\\'));
    EXPECT_EQ(boxes.boxes()[1].countdown, 20);
    // The program goes on with the bet type: the box says so and where the settings are.
    EXPECT_TRUE(boxes.boxes()[1].text.contains(QStringLiteral("schützen wollen.\r\n\r\nDie Wettart bleibt gewählt und Sie können weiterarbeiten.")));
    EXPECT_FALSE(boxes.boxes()[1].text.contains(QStringLiteral("verlassen")));

    const QString t = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    // The line end belongs to each fragment, so a value must match to its end: "Quotenautomatik=1"
    // would otherwise also accept 10. Fragments of several lines fix the order of the keys too.
    // QuotexBombe 2 is wanted both as 10 and as 10,00, so both notations must occur in the file;
    // which section holds which is not checked.
    for (const char* zeile : {"Aktuell=\r\n", "Vorwoche=\r\n", "Folgewoche=\r\n", "JJJJ-WW im Tippnamen prüfen=0\r\n",
                              "Zuletzt verwendet 20=\r\n", "Max. Tipps Zwischenablage=5000\r\n", "Bevorzugte Anzahl Bänke=0\r\n",
                              "Bevorzugte Anzahl Dreiwege=13\r\n", "Bevorzugter Einsatz je Tipp=0,5\r\n", "Quotenautomatik=1\r\n",
                              "12X Darstellung Austria=0\r\n", "Name Ligen-Ordner=DEU-LIGEN\r\n",
                              "Spielplan-Eingaben prüfen ja=-1\r\n", "Spielplan-Eingaben prüfen nein=0\r\n",
                              "[Prognosearten]\r\nAuslosung=3\r\n",
                              "[Prognoseart A]\r\nPrognoseschutz=0\r\nBezeichnung=Buchmacher-Bestquoten\r\nKurzbezeichnung=Bestquoten\r\n"
                              "ProzentKracher 1=24\r\nProzentKracher 0=24\r\nProzentKracher 2=24\r\nProzentBombe 1=15\r\n",
                              "QuotexKracher 1=5\r\n", "QuotexBombe 2=10\r\n",
                              "[Prognoseart F]\r\nPrognoseschutz=0\r\nBezeichnung=Eigene Einschätzungen #3\r\nKurzbezeichnung=Eig. Progn. 3\r\n",
                              "QuotexKracher 0=5,00\r\n", "QuotexBombe 2=10,00\r\n",
                              "Statistik Bezeichnung Bereich 1=Alle\r\n", "Statistik Bezeichnung Bereich 3=Restl.\r\n",
                              "Statistik Von-Bereich 3=8\r\nStatistik Bis-Bereich 3=13\r\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(zeile))) << zeile;
    // Aktuell, Vorwoche and Folgewoche are written even when empty, but Archiv is left out when
    // there is no older match plan.
    EXPECT_FALSE(t.contains(QStringLiteral("Archiv=")));
    // The file exists by now, so a second set-up has nothing to do and reports false.
    EXPECT_FALSE(bettypes::WETTARTUSER_FUNC_logUserIniAnlegen());
}

TEST_F(UserSettingsTest, RecentListsComeFromTheFolders)
{
    load(QStringLiteral("DE"), 13);
    // The weeks are written out of order, so the result has to come from sorting them. Week 03
    // becomes Aktuell, 02 Vorwoche and 01 Archiv.
    for (const char* n : {"DE13-SPIELPLAN-2024-01.INI", "DE13-SPIELPLAN-2024-03.INI", "DE13-SPIELPLAN-2024-02.INI",
                          "DE13-SPIELPLAN-2023-50.INI"})
        folder.writeText(QStringLiteral("SPIELPLAN/DE13/") + QString::fromLatin1(n), QStringLiteral("[SPIEL-PLAN]\n"));
    const QDateTime basis(QDate(2024, 5, 1), QTime(12, 0, 0));
    for (int i = 1; i <= 25; ++i) {
        const QString rel = QStringLiteral("TIPPS/DE13/T%1.TIPP").arg(i, 2, 10, QLatin1Char('0'));
        folder.writeFile(rel, "x");
        QFile f(folder.file(rel));
        // Qt sets a file time only on an open file. ReadWrite keeps the content, and the time is
        // set last because writing would change it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // T24 and T25 share the newest time stamp.
        f.setFileTime(basis.addSecs(std::min(i, 24) * 60), QFileDevice::FileModificationTime);
    }
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    ASSERT_TRUE(bettypes::WETTARTUSER_FUNC_logUserIniAnlegen());
    const QString t = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    EXPECT_TRUE(t.contains(QStringLiteral("Aktuell=<KV3-ORDNER>\\SPIELPLAN\\DE13\\DE13-SPIELPLAN-2024-03.INI")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vorwoche=<KV3-ORDNER>\\SPIELPLAN\\DE13\\DE13-SPIELPLAN-2024-02.INI")));
    EXPECT_TRUE(t.contains(QStringLiteral("Archiv=<KV3-ORDNER>\\SPIELPLAN\\DE13\\DE13-SPIELPLAN-2024-01.INI")));
    // With match plans found but none for a following week the key is missing altogether, whereas
    // the set-up from empty folders writes it with an empty value.
    EXPECT_FALSE(t.contains(QStringLiteral("Folgewoche")));
    // On equal times the higher name comes first, so T25 stands before T24. Twenty places are
    // filled from T25 down to T06; T05 to T01 drop out.
    EXPECT_TRUE(t.contains(QStringLiteral("Zuletzt verwendet 1=<KV3-ORDNER>\\TIPPS\\DE13\\T25.TIPP")));
    EXPECT_TRUE(t.contains(QStringLiteral("Zuletzt verwendet 2=<KV3-ORDNER>\\TIPPS\\DE13\\T24.TIPP")));
    EXPECT_TRUE(t.contains(QStringLiteral("Zuletzt verwendet 20=<KV3-ORDNER>\\TIPPS\\DE13\\T06.TIPP")));
    EXPECT_FALSE(t.contains(QStringLiteral("Zuletzt verwendet 21")));
    EXPECT_FALSE(t.contains(QStringLiteral("Aktueller Tipp")));
}

TEST_F(UserSettingsTest, DefaultsFollowTheBetType)
{
    load(QStringLiteral("DE"), 15);
    bettypes::Settings d = bettypes::defaults();
    // The preferred number of three-ways stays 13 although the bet type has 15 matches, while the
    // upper ends of statistic ranges 1 and 3 follow the number of matches.
    EXPECT_EQ(d.threeWays, QStringLiteral("13"));
    EXPECT_EQ(d.statTo[1], QStringLiteral("15"));
    EXPECT_EQ(d.statTo[3], QStringLiteral("15"));
    EXPECT_EQ(d.stake, QStringLiteral("0,5"));
    load(QStringLiteral("MB"), 15);
    // The settings are a copy, so they must be fetched again after the bet type changes. The stake
    // is text, and its notation depends on the bet type: "0,50" here, "0,5" for DE.
    d = bettypes::defaults();
    EXPECT_EQ(d.stake, QStringLiteral("0,50"));
    EXPECT_EQ(d.leagueFolder, QStringLiteral("ENG-LIGEN"));
    EXPECT_TRUE(d.stakeEditable);
    load(QStringLiteral("AT"), 12);
    EXPECT_EQ(bettypes::defaults().display12X, 1);
}

TEST_F(UserSettingsTest, ReadingCorrectsForbiddenSwitchesAtOnce)
{
    load(QStringLiteral("CH"), 13);
    // Both switches are stored as 1 although this bet type allows neither, so the read has
    // something to correct.
    folder.writeText(QStringLiteral("INI/USER-CH13.INI"),
                     QStringLiteral("[SPIEL-PLAN]\nQuotenautomatik=1\n[ALLGEMEIN]\n12X Darstellung Austria=1\n"));
    const bettypes::Settings r = bettypes::read();
    EXPECT_EQ(r.oddsAutomation, 0);
    EXPECT_FALSE(r.oddsAutomationAllowed);
    EXPECT_FALSE(g_WETTART_log12XDarstellung);
    // The whole file is compared: reading turns both values to 0 and writes CRLF line ends, but
    // adds none of the missing keys.
    EXPECT_EQ(folder.readText(QStringLiteral("INI/USER-CH13.INI")),
              QStringLiteral("[SPIEL-PLAN]\r\nQuotenautomatik=0\r\n[ALLGEMEIN]\r\n12X Darstellung Austria=0\r\n"));
}

TEST_F(UserSettingsTest, UnchangedRoundTripKeepsEveryByteAndOtherSections)
{
    load(QStringLiteral("DE"), 13);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny();
        bettypes::createMissing();
    }
    // Foreign content that has to survive the write: a key in a section of its own and a value
    // with two decimals, which would change if the write brought numbers into one notation.
    INI_SetString(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Fremd"), QStringLiteral("bleibt"), g_WETTART_sUserIni);
    INI_SetString(QStringLiteral("Prognoseart B"), QStringLiteral("QuotexKracher 1"), QStringLiteral("5,00"), g_WETTART_sUserIni);
    // Taken after the two additions, so they belong to the bytes that must stay the same.
    const QByteArray vorher = folder.readFile(QStringLiteral("INI/USER-DE13.INI"));
    bettypes::write(bettypes::read());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/USER-DE13.INI")), vorher);
}

TEST_F(UserSettingsTest, EmptyPredictionNameIsRepairedNotDeleted)
{
    load(QStringLiteral("DE"), 13);
    // Section A has an empty name, B a name of the user's own. Only A may receive its default; B
    // and the recent list must stay, which shows that the file is mended and not set up anew.
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"),
                     QStringLiteral("[AKTUELL]\nZuletzt verwendet 1=<KV3-ORDNER>\\TIPPS\\DE13\\A.TIPP\n[Prognoseart A]\nBezeichnung=\n"
                                    "[Prognoseart B]\nBezeichnung=Meine\n"));
    EXPECT_TRUE(bettypes::repairPredictionNames());
    const QString t = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    EXPECT_TRUE(t.contains(QStringLiteral("Zuletzt verwendet 1=<KV3-ORDNER>\\TIPPS\\DE13\\A.TIPP")));
    EXPECT_TRUE(t.contains(QStringLiteral("[Prognoseart A]\r\nBezeichnung=Buchmacher-Bestquoten\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bezeichnung=Meine\r\n")));
    // The result tells whether anything was repaired, so a second run reports false.
    EXPECT_FALSE(bettypes::repairPredictionNames());
}

} // namespace
