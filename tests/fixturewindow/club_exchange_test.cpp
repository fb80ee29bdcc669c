// The club-name exchange table typed into the home and away cells of the match grid.
#include "fixtures/fixtures_fixture.h"

#include "core/bettype_values.h"
#include "fixtures/club_names.h"
#include "fixtures/league_files.h"
#include "fixturewindow/club_exchange.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "fixtures/fixture_file.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "fixturewindow/grid_columns.h"

#include <QFile>
#include <QLabel>

using namespace kvtest;

namespace {

// Checks how a short club name is filed in the user's exchange table, refused, deleted and
// replaced by the full name, first through the functions and then through the match grid. SetUp
// prepares the message catalogue and the league folder before the club names are read, since the
// tests depend on both. Tests that open the window call storeCurrentList first, so that it has a
// list to show. Results are read from the files on disk as well as from the grid and the global
// team array.
class ClubExchangeTest : public FixtureTest {
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        // The question of a new short name is a text of the message catalogue.
        QFile catalogue(QStringLiteral(KV_DATA_DIR "/INI/DEU-TEXTE.HTM"));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
        folder_->writeFile(QStringLiteral("INI/DEU-TEXTE.HTM"), catalogue.readAll());
        // The trailing backslash is needed because file names are appended to this folder
        // directly.
        g_WETTART_sLigenOrdner = g_WETTART_sSpielplanOrdner + QStringLiteral("LIGEN\\");
        platform::createFolder(g_WETTART_sLigenOrdner);
        SPIELPLAN_Clubnamen_Einlesen(true, true);
    }
    // An empty list of event 12/2019, recorded and chosen as the current list.
    static void storeCurrentList()
    {
        // The list is written before its path is recorded, so the recorded path already leads to a
        // file.
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = QStringLiteral("12/2019");
        const QString path = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-12.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(1, path);
        g_SPIELPLAN_iAnsicht = 1;
    }
    // Read from disk at each call, so the tests see what was really saved and not what is held in
    // memory.
    QStringList table() const { return fixtures::readLines(g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen-USER.txt")).lines; }
};

TEST_F(ClubExchangeTest, FilesCompletesRefusesAndDeletesShortNames)
{
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("SP-INF: NEUEINTRAG CLUBNAMEN AUSTAUSCH"), vbYes);
        // The input reads "full name=short name"; the part before "=" comes back as the cell's
        // text.
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sClubnamenAustausch(QStringLiteral("Borussia Mönchengladbach=Gladbach")),
                  u"Borussia Mönchengladbach");
    }
    // The file keeps the full name first and the short name in lower case: "Gladbach" becomes
    // "gladbach".
    EXPECT_EQ(table(), QStringList{QStringLiteral("Borussia Mönchengladbach;gladbach")});
    // The short name in any letter case gives the full name.
    EXPECT_EQ(fixturewindow::completeTeamName(QStringLiteral("GLADBACH")), u"Borussia Mönchengladbach");
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Dieser Begriff ist reserviert"))
            .expect(QStringLiteral("Die Kurzbezeichnung 'gladbach' ist bereits für die Mannschaft"));
        // A refused short name still returns the full name, so the typed team is not lost; GER is
        // reserved, and gladbach already belongs to another club.
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sClubnamenAustausch(QStringLiteral("Bayern München=GER")), u"Bayern München");
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sClubnamenAustausch(QStringLiteral("FC Bayern=gladbach")), u"FC Bayern");
    }
    EXPECT_EQ(table().size(), 1);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Aus 'gladbach' wird 'Borussia Mönchengladbach'"), vbYes);
        // Nothing after "=" asks to delete the entry, and once confirmed the result is empty
        // rather than the club's name.
        EXPECT_EQ(fixturewindow::SPIELPLAN_FUNC_sClubnamenAustausch(QStringLiteral("Borussia Mönchengladbach=")), QString());
    }
    EXPECT_TRUE(table().isEmpty());
    // With the entry gone, the name comes back exactly as typed.
    EXPECT_EQ(fixturewindow::completeTeamName(QStringLiteral("Gladbach")), u"Gladbach");
}

TEST_F(ClubExchangeTest, TheMatchGridCompletesATypedShortName)
{
    fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen-USER.txt"),
                         {QStringLiteral("Hamburger SV;hsv")});
    // SetUp read the names before this table was written, so they are read again.
    SPIELPLAN_Clubnamen_Einlesen(true, true);
    storeCurrentList();
    frm3SpielPlan w;
    showWindow(&w);
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE")); // the hint at the first Enter
    // Typed in capitals against the stored "hsv", which shows that letter case does not matter in
    // the grid either.
    typeIntoCell(gridSpielplanSP(w), 1, fixturewindow::columns::kGast, QStringLiteral("HSV"));
    EXPECT_EQ(gridSpielplanSP(w)->cellText(1, fixturewindow::columns::kGast), u"Hamburger SV");
    EXPECT_EQ(g_SPIELPLAN_sGast[1], u"Hamburger SV");
    boxes.allowAny(vbNo);
    w.hide();
}

TEST_F(ClubExchangeTest, AClickOnTheEventCaptionRebuildsTheTotalClubFile)
{
    // Written after SetUp read the club names, so the total file does not know this team until the
    // click.
    ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("DE-Bundesliga.TXT"), {QStringLiteral("Hamburger SV")}));
    storeCurrentList();
    frm3SpielPlan w;
    showWindow(&w);
    const QString total = g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen.TXT");
    EXPECT_FALSE(fixtures::readLines(total).lines.join(u'\n').contains(u"Hamburger SV"));
    MessageBoxResponder boxes;
    click(lblVA(w));
    EXPECT_TRUE(fixtures::readLines(total).lines.join(u'\n').contains(u"Hamburger SV"));
    // Any question raised while the window closes is answered with No.
    boxes.allowAny(vbNo);
    w.hide();
}

} // namespace
