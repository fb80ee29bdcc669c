/*
 * Checks how a tip's fixture list and the archive file are matched: the menu offered, the block
 * filters after a change of ranking, and the modes that load, store or edit results. The tip lives
 * in global variables, which evaluationTip fills anew, so a test changes them after that call. The
 * file tests share a fixture that first writes the tip to an archive and replaces the window by
 * small callbacks. These count redraws, supply grid input and note which cell is opened, so a test
 * can tell what the matching did without a user interface.
 */
#include "evaluation/fixture_archive.h"

#include "core/ini_access.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "evaluation_fixture.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_file.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipplan/tip_state.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

TEST(FixtureArchive, MenuCaptionsAndVisibility)
{
    // No event id: only the separator 6, item 11 and the stored lists.
    auto m = archiveMenu(QString(), {QString(), QStringLiteral("12/2026"), QString()});
    // The array counts from 0 and the menu items from 1, so index 5 is item 6; the failure text
    // prints the item number.
    for (int i : {0, 1, 2, 3, 4, 6, 7, 9})
        EXPECT_FALSE(m[std::size_t(i)].visible) << i + 1;
    for (int i : {5, 8, 10})
        EXPECT_TRUE(m[std::size_t(i)].visible) << i + 1;
    EXPECT_EQ(m[8].caption, "Spielplan der aktuellen Veranstaltung (12/2026) incl. Prognosen einsetzen");

    // The stored current list is the tip's own event: item 9 reloads it and item 7 goes.
    m = archiveMenu(QStringLiteral("12/2026"), {QStringLiteral("11/2026"), QStringLiteral("12/2026"), QString()});
    EXPECT_EQ(m[0].caption, "Spielplan 12/2026 aus dem Archiv nachladen (nur Ergebnisse, keine Prognosen!)");
    EXPECT_TRUE(m[0].visible);
    EXPECT_FALSE(m[6].visible);
    EXPECT_EQ(m[8].caption, "Spielplan der aktuellen Veranstaltung (12/2026) incl. Prognosen nachladen  (=Spielplan in diesem Tipp)");
    EXPECT_EQ(m[7].caption, "Spielplan der letzten Veranstaltung (11/2026) incl. Prognosen einsetzen");
    EXPECT_FALSE(m[9].visible);
    m = archiveMenu(QStringLiteral("12/2026"), {});
    // With no stored lists, item 7 is back: it was hidden above because the stored current list
    // had the tip's own id.
    EXPECT_TRUE(m[6].visible);
}

TEST(FixtureArchive, BlocksKeepTheirGamesByRank)
{
    kvtest::evaluationTip({"102", "102", "102"}, 2);
    // The indexes are filter kind, block and game. Entry 0 of a block holds the number of chosen
    // games, entries from 1 on mark the games.
    auto& sel = g_BLOCKFILTER_iSpielauswahl;
    // TZ block 1: games 1 and 2 (ranks 3 and 1); GT block 2: all games; DF block 1: game 1.
    sel[0][1][0] = 2, sel[0][1][1] = 1, sel[0][1][2] = 1;
    sel[1][2][0] = 3, sel[1][2][1] = 1, sel[1][2][2] = 1, sel[1][2][3] = 1;
    sel[3][1][0] = 1, sel[3][1][1] = 1;
    const std::array<int, 16> oldRank{0, 3, 1, 2};
    const std::array<int, 16> newRank{0, 1, 2, 3}; // now game k has rank k
    // TZ block 1 holds games 1 and 2 with the old ranks 3 and 1; in the new order these ranks
    // belong to games 3 and 1. A block with all games stays full.
    reassignBlockSelections(oldRank, newRank, 3);
    // Ranks 3 and 1 are now games 3 and 1.
    EXPECT_EQ(sel[0][1][0], 2);
    EXPECT_EQ((std::array<int, 3>{sel[0][1][1], sel[0][1][2], sel[0][1][3]}), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ((std::array<int, 3>{sel[1][2][1], sel[1][2][2], sel[1][2][3]}), (std::array<int, 3>{1, 1, 1}));
    // The DF block keeps its game number: game 1 stays chosen although its rank went from 3 to 1.
    EXPECT_EQ((std::array<int, 3>{sel[3][1][1], sel[3][1][2], sel[3][1][3]}), (std::array<int, 3>{1, 0, 0}));
}

// Provides a three-game tip, an archive file holding the same list and a window made of callbacks.
// The folder is built before SetUp runs, and the callbacks may capture this because they live in
// the same object.
class FixtureArchiveFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::evaluationTip({"102", "102", "102"}, 2, {"1", "", ""});
        archive = folder.file(QStringLiteral("SPIELPLAN/ARCHIV.INI"));
        platform::createFolder(folder.file(QStringLiteral("SPIELPLAN")));
        platform::createFolder(folder.file(QStringLiteral("TIPPS")));
        // Written while game 1 has the result "1", so the archive knows this result even if a test
        // later clears it in the tip.
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(QStringLiteral("_AKTUELLER-SPIELPLAN_"), archive, -1));
        g_SPIELPLAN_sArchivdatei = archive;
        g_TIPP_sAktTippMitPfad = folder.file(QStringLiteral("TIPPS/MEIN.TIPP"));
        w.showGrid = [this] { ++shown; };
        // Stands for a user who has typed result 2 for game 2 in the grid. Together with the "1"
        // from the set-up the snapshot then reads "12".
        w.takeOverGrid = [] { g_SPIELPLAN_sTotoKZ[2] = QStringLiteral("2"); };
        w.snapshot = [] { return g_SPIELPLAN_sTotoKZ[1] + g_SPIELPLAN_sTotoKZ[2]; };
        w.editFirstResult = [this](const widgets::ColumnKey& key) { edited << key.text(); };
    }
    // An unreadable or missing archive counts as empty, so comparisons need no special case.
    QByteArray archiveBytes() const { return kvtest::readWholeFile(archive).value_or(QByteArray()); }

    kvtest::TempProgramFolder folder;
    QString archive;
    ArchiveWindow w;
    int shown = 0;
    QStringList edited;
};

TEST_F(FixtureArchiveFiles, StoringWritesTheArchiveOnlyBySetting)
{
    // The order matters: with the setting off, the new result reaches only the tip's own file. The
    // archive therefore still lacks it in the second round, and writing it must change the bytes.
    for (bool toArchive : {false, true}) {
        g_SPIELPLAN_logTippToArchiv = toArchive;
        const QByteArray before = archiveBytes();
        kvtest::MessageBoxResponder boxes;
        boxes.expect(toArchive ? QStringLiteral("Änderungen in den Spielplänen speichern?")
                               : QStringLiteral("TP-MSG: SPIELERGEBNISSE SPEICHERN"),
                     vbYes);
        bool abbruch = false;
        SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 2, true, abbruch);
        EXPECT_FALSE(abbruch);
        EXPECT_TRUE(platform::fileExists(INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad)));
        EXPECT_EQ(g_SPIELPLAN_sGridInhalt, "12");
        EXPECT_EQ(archiveBytes() != before, toArchive) << toArchive;
    }
    // Cancel reports back and stores nothing.
    g_SPIELPLAN_logTippToArchiv = false;
    // Emptied so that a snapshot taken in spite of the cancel would be noticed.
    g_SPIELPLAN_sGridInhalt.clear();
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("TP-MSG: SPIELERGEBNISSE SPEICHERN"), vbCancel);
    bool abbruch = false;
    SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 2, true, abbruch);
    EXPECT_TRUE(abbruch);
    EXPECT_TRUE(g_SPIELPLAN_sGridInhalt.isEmpty());
}

TEST_F(FixtureArchiveFiles, AMissingFileChangesNothingAndSaysSo)
{
    // Differs from the archived name "Heim1", so any loading of the list would overwrite it.
    g_SPIELPLAN_sHeim[1] = QStringLiteral("Eigene");
    bool abbruch = false;
    {
        // Modes 1 and 2 end silently without the archive file.
        kvtest::MessageBoxResponder boxes;
        g_SPIELPLAN_sArchivdatei = folder.file(QStringLiteral("SPIELPLAN/FEHLT.INI"));
        SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 1, true, abbruch);
        SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 2, true, abbruch);
        EXPECT_EQ(boxes.count(), 0);
    }
    {
        kvtest::MessageBoxResponder boxes;
        // Mode 7 asks first and reports the missing file only after Yes. Mode 11 takes its file
        // from chooseFile and goes straight to the report.
        boxes.expect(QStringLiteral("Spielplan nachladen/aktualisieren - mit Prognosen"), vbYes);
        boxes.expect(QStringLiteral("ist nicht vorhanden"));
        SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 7, true, abbruch);
        w.chooseFile = [this] { return folder.file(QStringLiteral("SPIELPLAN/WEG.INI")); };
        boxes.expect(QStringLiteral("ist nicht vorhanden"));
        SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 11, true, abbruch);
    }
    EXPECT_EQ(g_SPIELPLAN_sHeim[1], "Eigene");
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    // A cancelled file dialog does nothing at all.
    kvtest::MessageBoxResponder none;
    w.chooseFile = [] { return QString(); };
    SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 11, true, abbruch);
    EXPECT_EQ(none.count(), 0);
}

TEST_F(FixtureArchiveFiles, EnteringResultsAsksAndOpensTheFirstCell)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Toto-Kennziffern für diesen Tipp eingeben/ändern"), vbNo);
    boxes.expect(QStringLiteral("Tor-Ergebnisse für diesen Tipp eingeben/ändern"), vbYes);
    bool abbruch = false;
    SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 5, true, abbruch);
    // Answering No must leave the tip unchanged. The list checked at the end holds a single entry,
    // so the No opened no cell either.
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 4, true, abbruch);
    EXPECT_TRUE(g_TIPP_logTippGeändert);
    EXPECT_EQ(edited, QStringList({"TorErg"}));
}

TEST_F(FixtureArchiveFiles, ReloadWithoutPrognosesTakesTheArchiveResults)
{
    g_SPIELPLAN_sTotoKZ[1] = QString(); // the tip lost its result; the archive has it
    g_SPIELPLAN_logArchivToTipp = false;
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Spielplan nachladen/aktualisieren - ohne Prognosen"), vbYes);
    bool abbruch = false;
    SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(w, 1, true, abbruch);
    // The "1" can only come from the archive, as the tip's own value was cleared above.
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], "1");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(g_TIPP_logTippGeändert); // the grid changed
}

} // namespace
