// The entry rules of the match grid: the country-code check with the main league, the filing
// of typed leagues in the league directory, and the selection lists of the cells.
#include "fixtures/fixtures_fixture.h"

#include "core/bettype_values.h"
#include "fixtures/league_files.h"
#include "fixturewindow/league_directory.h"
#include "fixturewindow/match_entry.h"
#include "fixturewindow/team_check.h"
#include "fixtures/club_names.h"
#include "support/message_box_responder.h"

#include <QFile>
#include <QFileInfo>

using namespace kvtest;
using fixturewindow::MatchCell;
using fixturewindow::MatchRowTexts;

namespace {

class MatchEntryTest : public FixtureTest {
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        g_WETTART_sLigenOrdner = g_WETTART_sSpielplanOrdner + QStringLiteral("LIGEN\\");
        platform::createFolder(g_WETTART_sLigenOrdner);
        writeDirectory({QStringLiteral("DE  ;01;1. Bundesliga"), QStringLiteral("DE  ;02;2. Bundesliga"),
                        QStringLiteral("UK  ;01;Premier League")});
    }
    static void writeDirectory(const QStringList& lines)
    {
        ASSERT_TRUE(fixtures::writeLines(directory(), lines));
        SPIELPLAN_Liganamen_Einlesen();
    }
    static QString directory() { return g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Liganamen.txt"); }
};

TEST_F(MatchEntryTest, CountryCodesWithoutQuestions)
{
    struct Case {
        const char* typed;
        MatchRowTexts before;
        const char* code;
        MatchRowTexts after;
        bool mainLeague;
    };
    const Case cases[] = {
        {"XS", {}, "RS", {}, false}, // aliases are not checked further
        {"SC", {}, "SCO", {}, false},
        {"WM", {}, "FIFA", {}, false},
        {"LS", {}, "FIFA", {}, false},
        {"EM", {}, "UEFA", {}, false},
        {"UE", {}, "UEFA", {}, false},
        {"----", {{}, QStringLiteral("Liga X"), {}, {}}, "", {}, false}, // separator rows give an empty entry
        {"====", {{}, QStringLiteral("Liga X"), {}, {}}, "", {}, false},
        {"D", {}, "D", {}, false}, // one letter: the full country list opens
        {"DE", {}, "DE", {{}, QStringLiteral("1. Bundesliga"), {}, {}}, true},             // no teams: the main league
        {"AD", {}, "AD", {}, true},                                                 // no league in the directory
        {"DE", {{}, QStringLiteral("2.bundesliga"), {}, {}}, "DE", {{}, QStringLiteral("2. Bundesliga"), {}, {}}, false}, // the directory's spelling
        {"DE", {{}, QStringLiteral("Regionalliga"), {}, {}}, "DE", {{}, QStringLiteral("1. Bundesliga"), {}, {}}, true}, // unknown league, no teams
    };
    for (const Case& c : cases) {
        MessageBoxResponder boxes;
        MatchRowTexts row = c.before;
        const auto k = fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QString::fromUtf8(c.typed), row);
        EXPECT_EQ(k.code, QString::fromUtf8(c.code)) << c.typed;
        EXPECT_FALSE(k.correct) << c.typed;
        EXPECT_EQ(k.mainLeague, c.mainLeague) << c.typed;
        EXPECT_EQ(row.league, c.after.league) << c.typed;
        EXPECT_EQ(row.home, c.after.home) << c.typed;
    }
}

TEST_F(MatchEntryTest, CountryCodesThatAsk)
{
    const MatchRowTexts teams{{}, {}, QStringLiteral("Heimteam"), QStringLiteral("Gastteam")};
    {   // An unknown code: Yes keeps it for correction, No drops it.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Es gibt kein Land oder Verband mit dem Ländercode 'ZZ'."), vbYes)
            .expect(QStringLiteral("Unbekannter Ländercode"), vbNo);
        MatchRowTexts row;
        EXPECT_TRUE(fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("ZZ"), row).correct);
        const auto k = fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("ZZ"), row);
        EXPECT_FALSE(k.correct);
        EXPECT_TRUE(k.code.isEmpty());
    }
    {   // A league not in the directory with teams: Yes empties the teams and puts in the main league.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("als Liga die '1. Bundesliga' eingesetzt werden?"), vbYes);
        MatchRowTexts row = teams;
        row.league = QStringLiteral("Oberliga");
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("DE"), row).code, u"DE");
        EXPECT_EQ(boxes.last().title.trimmed(), u"Liga nicht im DE-Liga-Verzeichnis");
        EXPECT_EQ(row.league, u"1. Bundesliga");
        EXPECT_TRUE(row.home.isEmpty() && row.away.isEmpty());
    }
    {   // "1. Bundesliga" is called "Bundesliga" with the German codes, here kept by No.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Liga 'Bundesliga' ist nicht im Liga-Verzeichnis von Georgien enthalten."), vbNo)
            .expect(QStringLiteral("Die Liga '1. Bundesliga' ist nicht im Liga-Verzeichnis von Andorra enthalten."), vbNo);
        MatchRowTexts row = teams;
        row.league = QStringLiteral("1. Bundesliga");
        fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("GE"), row);
        EXPECT_EQ(row.league, u"Bundesliga");
        row.league = QStringLiteral("1. Bundesliga");
        fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("AD"), row);
        EXPECT_EQ(row.league, u"1. Bundesliga");
    }
    {   // No keeps the league as typed.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Liga 'Oberliga' ist nicht im Liga-Verzeichnis von Deutschland enthalten."), vbNo);
        MatchRowTexts row = teams;
        row.league = QStringLiteral("Oberliga");
        fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("DE"), row);
        EXPECT_EQ(row.league, u"Oberliga");
        EXPECT_EQ(row.home, u"Heimteam");
    }
    {   // An empty league with teams: the main league after a question; the teams go on the second No.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll als Liga 'Premier League ' eingesetzt werden?"), vbYes)
            .expect(QStringLiteral("Sollen die angezeigten Mannschaften bestehen bleiben?"), vbNo);
        MatchRowTexts row = teams;
        const auto k = fixturewindow::SPIELPLAN_FUNC_sLandKZ_Prüfen(QStringLiteral("UK"), row);
        EXPECT_TRUE(k.mainLeague);
        EXPECT_EQ(row.league, u"Premier League");
        EXPECT_TRUE(row.home.isEmpty());
    }
}

TEST_F(MatchEntryTest, MovesAndRefusedCells)
{
    using fixturewindow::MatchEditRefusal;
    EXPECT_EQ(fixturewindow::matchEditRefusal({3, 2}, true, false), MatchEditRefusal::NoCountry);
    EXPECT_EQ(fixturewindow::matchEditRefusal({3, 2}, false, false), MatchEditRefusal::None);
    EXPECT_EQ(fixturewindow::matchEditRefusal({3, 4}, false, false), MatchEditRefusal::Fixed);
    EXPECT_EQ(fixturewindow::matchEditRefusal({14, 5}, false, true), MatchEditRefusal::Fixed);
    EXPECT_EQ(fixturewindow::matchEditRefusal({15, 3}, false, true), MatchEditRefusal::Fixed);
    EXPECT_EQ(fixturewindow::matchEditRefusal({15, 3}, false, false), MatchEditRefusal::None);

    EXPECT_FALSE(fixturewindow::previousMatchCell({1, 1}));
    EXPECT_EQ(*fixturewindow::previousMatchCell({4, 1}), (MatchCell{3, 5}));
    EXPECT_EQ(*fixturewindow::previousMatchCell({4, 5}), (MatchCell{4, 3})); // over the dash
    EXPECT_EQ(*fixturewindow::previousMatchCell({4, 3}), (MatchCell{4, 2}));

    EXPECT_EQ(fixturewindow::skipGoalCountCells({14, 5}, false, true), (MatchCell{15, 1}));
    EXPECT_EQ(fixturewindow::skipGoalCountCells({15, 3}, false, true), (MatchCell{15, 5}));
    EXPECT_EQ(fixturewindow::skipGoalCountCells({14, 5}, true, true), (MatchCell{14, 3}));
    EXPECT_EQ(fixturewindow::skipGoalCountCells({15, 3}, true, true), (MatchCell{15, 2}));
    EXPECT_EQ(fixturewindow::skipGoalCountCells({14, 5}, false, false), (MatchCell{14, 5}));
}

TEST_F(MatchEntryTest, LeaguesFiledInTheDirectory)
{
    {   // A star makes the league the main league; the others of the country move up.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Neue Liga hinzufügen?"), vbYes);
        EXPECT_EQ(fixturewindow::SPIELPLAN_Liga_Hinzufügen(QStringLiteral("DE"), QStringLiteral("DFB-Pokal*")), u"DFB-Pokal");
    }
    EXPECT_EQ(fixtures::readLines(directory()).lines,
              (QStringList{QStringLiteral("DE  ;01;DFB-Pokal"), QStringLiteral("DE  ;02;1. Bundesliga"), QStringLiteral("DE  ;03;2. Bundesliga"),
                           QStringLiteral("UK  ;01;Premier League")}));
    EXPECT_EQ(g_SPIELPLAN_sLigaSpalte3[1], u"DFB-Pokal");
    {   // An existing league typed again keeps its number, also where a lower one is free, and
        // takes the new spelling; typed as it is filed, the directory is not written at all.
        writeDirectory({QStringLiteral("DE  ;01;DFB-Pokal"), QStringLiteral("DE  ;03;2. Bundesliga"), QStringLiteral("UK  ;01;Premier League")});
        MessageBoxResponder boxes;
        fixturewindow::SPIELPLAN_Liga_Hinzufügen(QStringLiteral("DE"), QStringLiteral("2.Bundesliga"));
        EXPECT_EQ(fixtures::readLines(directory()).lines[1], u"DE  ;03;2.Bundesliga");
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        {
            QFile f(platform::resolvePath(directory()));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
        }
        fixturewindow::SPIELPLAN_Liga_Hinzufügen(QStringLiteral("DE"), QStringLiteral("2.Bundesliga"));
        EXPECT_EQ(QFileInfo(platform::resolvePath(directory())).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    }
    {   // A new league refused leaves the directory as it was.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("ist noch nicht im Liga-Verzeichnis von"), vbNo);
        const QByteArray before = fixtures::readLines(directory()).lines.join(u'\n').toUtf8();
        fixturewindow::SPIELPLAN_Liga_Hinzufügen(QStringLiteral("UK"), QStringLiteral("Championship"));
        EXPECT_EQ(fixtures::readLines(directory()).lines.join(u'\n').toUtf8(), before);
    }
}

TEST_F(MatchEntryTest, ClubFilesAndSelectionLists)
{
    EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sLigaDateiname(QStringLiteral("DE-1. Bundesliga")), u"DE-1.BUNDESLIGA");
    EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sLigaDateiname(QStringLiteral("AT-Österr. Fußball: <Cup>?")), u"AT-OESTERR.FUSSBALLCUP");
    EXPECT_TRUE(fixturewindow::SPIELPLAN_FUNC_sClubdatei(QStringLiteral("DE"), QString()).isEmpty());
    EXPECT_TRUE(fixturewindow::SPIELPLAN_FUNC_sClubdatei(QString(), QString()).endsWith(u"_DEU-Clubnamen.txt"));
    // A club file named with the blanks of its league is found as well.
    ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("DE-1. BUNDESLIGA.TXT"),
                                     {QStringLiteral("Borussia Dortmund"), QStringLiteral("FC Bayern München"), QStringLiteral("SV Werder Bremen")}));
    ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen.txt"),
                                     {QStringLiteral("Borussia Dortmund;-;de;ger;dortmund"), QStringLiteral("Arsenal;-;uk;eng;arsenal")}));

    std::vector<MatchRowTexts> games(4);
    games[1] = {QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), QStringLiteral("FC Bayern München"), QStringLiteral("Borussia Dortmund")};
    games[2] = {QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), {}, {}};
    auto l = fixturewindow::matchSelectionList({2, 3}, games);
    EXPECT_EQ(l.items, QStringList{QStringLiteral("SV Werder Bremen")}); // clubs already used are left out
    EXPECT_EQ(l.header, u"'1. Bundesliga' - Restliche Clubs");
    EXPECT_TRUE(l.openAtOnce);
    l = fixturewindow::matchSelectionList({3, 5}, games); // no country, no league: every club with its country
    EXPECT_EQ(l.header, u"Clubnamen-Gesamtübersicht");
    EXPECT_EQ(l.items, (QStringList{QStringLiteral("Borussia Dortmund\tDE\tDeutschland"), QStringLiteral("Arsenal\tUK\tEngland")}));
    EXPECT_EQ(l.captions.size(), 3);

    l = fixturewindow::matchSelectionList({2, 2}, games);
    EXPECT_EQ(l.items, (QStringList{QStringLiteral("1. Bundesliga"), QStringLiteral("2. Bundesliga")}));
    EXPECT_TRUE(fixturewindow::matchSelectionList({3, 2}, games).isEmpty()); // no league list without a country

    games[3].country = QStringLiteral("AD"); // an unmarked country follows the short list after a separator
    l = fixturewindow::matchSelectionList({3, 1}, games);
    EXPECT_EQ(l.keyColumn, 1);
    EXPECT_FALSE(l.openAtOnce);
    ASSERT_GE(l.items.size(), 2);
    EXPECT_TRUE(l.items[l.items.size() - 2].startsWith(u"----\t---"));
    EXPECT_TRUE(l.items.last().startsWith(u"AD\tAndorra"));
    games[3].country = QStringLiteral("A");
    l = fixturewindow::matchSelectionList({3, 1}, games);
    EXPECT_EQ(l.keyColumn, 2);
    EXPECT_TRUE(l.openAtOnce);
    EXPECT_EQ(l.items.size(), g_SPIELPLAN_iAnzLänder);
}

TEST_F(MatchEntryTest, TeamsCheckedAgainstTheLeaguesClubFiles)
{
    const QString first = g_WETTART_sLigenOrdner + QStringLiteral("DE-1.BUNDESLIGA.TXT");
    ASSERT_TRUE(fixtures::writeLines(first, {QStringLiteral("Borussia Dortmund")}));
    ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("DE-2.BUNDESLIGA.TXT"), {QStringLiteral("Hamburger SV")}));
    SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
    MatchRowTexts placed{QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), {}, {}};
    {   // "+" takes a club into the game's league, "-" takes it out again and empties the cell.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll die Mannschaft 'VfL Bochum' in die '1. Bundesliga' aufgenommen werden?"), vbYes)
            .expect(QStringLiteral("Soll die Mannschaft 'VfL Bochum' aus der '1. Bundesliga' gelöscht werden?"), vbYes);
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sMannschaft_Prüfen(QStringLiteral("VfL Bochum+"), placed, 3, true), u"VfL Bochum");
        EXPECT_EQ(fixtures::readLines(first).lines, (QStringList{QStringLiteral("Borussia Dortmund"), QStringLiteral("VfL Bochum")}));
        EXPECT_TRUE(fixturewindow::SPIELPLAN_FUNC_sMannschaft_Prüfen(QStringLiteral("VfL Bochum-"), placed, 3, true).isEmpty());
        EXPECT_EQ(fixtures::readLines(first).lines, QStringList{QStringLiteral("Borussia Dortmund")});
    }
    {   // A club of the league passes without a question; one of another league offers that league.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("befindet sich in der Liga '2. Bundesliga' von"), vbNo);
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sMannschaft_Prüfen(QStringLiteral("Borussia Dortmund"), placed, 1, true), u"Borussia Dortmund");
        MatchRowTexts open;
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sMannschaft_Prüfen(QStringLiteral("Hamburger SV"), open, 2, true), u"Hamburger SV");
        EXPECT_EQ(open.country, u"DE");
        EXPECT_EQ(open.league, u"2. Bundesliga");
        EXPECT_EQ(boxes.count(), 1);
    }
    {   // An unknown club in a league offers to take it in; without the check nothing is asked.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Mannschaft kann auch jetzt direkt in dieses Mannschaftsverzeichnis aufgenommen werden."), vbYes);
        fixturewindow::SPIELPLAN_FUNC_sMannschaft_Prüfen(QStringLiteral("Unbekannt"), placed, 4, true);
        fixturewindow::SPIELPLAN_FUNC_sMannschaft_Prüfen(QStringLiteral("Unbekannt"), placed, 4, false);
        EXPECT_EQ(boxes.count(), 1);
    }
}

} // namespace
