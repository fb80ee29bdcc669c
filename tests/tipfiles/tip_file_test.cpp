// A whole tip written and read back: rows, plan, header and settings; damaged files,
// files of another installation, a save killed at random moments, deleting a set.
#include "tipfiles/tip_fixture.h"
#include "tipfiles/tip_results.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/thread_pool.h"
#include "support/clock_random.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/rows_file.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "core/program_settings_values.h"
#include "tipplan/tip_basis.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

#include <csignal>
#include <random>
#include <tuple>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvtest;

namespace {

// Saves whole tips into a temporary folder, reads them back and compares files byte by byte and
// the tip in memory. The open tip lives in globals: makeTip fills them, TIPPDATEI_Tipp_Schreiben
// stores them as a .TIPP file of rows and an .INI file of settings with the same stem, and
// TIPPDATEI_Tipp_Einlesen fills them again. Tests of reading mostly open a different tip in
// between, so that the old values cannot pass for read ones. States changed by hand need
// computeStageCounters before a check of the counters, and settings changed on disk need the
// profile cache cleared before they are read anew.
struct Snapshot {
    std::vector<std::uint8_t> codes;
    std::array<QString, 16> baseTip;
    std::array<int, 16> ways;
    int spiele, basis, rang, twoWays, threeWays, played, entfTZ, plan;
    double stake;
    QString notes;

    static Snapshot take()
    {
        // The values are matched to the fields by position. Most of the middle ones are ints, so a
        // swapped pair would still compile; a new field has to go to the same place in both lists.
        return {allCodes(), g_TIPPPLAN_sGrundtipp, g_TIPP_iWegeJeSpiel, g_TIPP_iAnzSpiele, g_TIPP_iBasisSystemart,
                g_TIPP_iBasisGarantie, g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege, g_TIPP_nAnzTippsGespielt,
                g_TIPP_nAnzEntfTZ, g_TIPP_nAnzKombiTippPlan, g_TIPP_dEinsatzJeTipp, g_TIPP_sNotizen};
    }
    // Compares every field. The stake is compared exactly, so it has to come back from its text
    // form as the same number.
    bool operator==(const Snapshot&) const = default;
};

class TipFile : public ::testing::Test {
protected:
    TempProgramFolder folder{false};
    kvtest::FixedClock clock; // saves that compare their bytes store the same time
    // Gives the name a place in the bet type's folder, which SetUp creates before each test.
    QString tipPath(const QString& name) const { return folder.path() + QStringLiteral("/TIPPS/DE13/") + name; }
    void SetUp() override { QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/DE13")); }
};

} // namespace

TEST_F(TipFile, WrittenAndReadBackGivesTheSameTipInEveryKind)
{
    // The rows at plan positions 1, 1 + every, 1 + 2 * every and so on get the code, the others 0;
    // with every = 0 all rows are played.
    struct Case {
        const char* name;
        int games, three, two, every;
        std::uint8_t code;
        int kind;
    };
    // A plan has 3^three * 2^two rows: 1, 729, 2916 and 81 here. One state for 729 rows suits
    // runs, a change at every third row suits a byte per row, and two rows left of 81 suit
    // positions.
    const Case cases[] = {
        {"plan of one row per game, all played", 13, 0, 0, 0, 0, tipfiles::kKindBytes},
        {"runs", 13, 6, 0, 0, 0, tipfiles::kKindRuns},
        {"a state per row", 13, 6, 2, 3, 5, tipfiles::kKindBytes},
        {"positions", 13, 4, 0, 1, 255, tipfiles::kKindPositions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeTip(c.games, planOf(c.games, c.three, c.two), c.every, c.code);
        // The case begins with all 81 rows removed; the rows at plan positions 2 and 7 come back
        // with states 0 and 70.
        if (c.kind == tipfiles::kKindPositions) {
            vvTipp.state(vvPosNr[2]) = 0;
            vvTipp.state(vvPosNr[7]) = 70;
            // The played count is part of the snapshot and is stored with the tip, so it has to
            // match the states just changed.
            computeStageCounters();
        }
        const QString path = tipPath(QStringLiteral("RUND.TIPP"));
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, c.games));
        const QByteArray rows = bytesOf(path);
        // The trailer is the last 25 bytes and starts with the kind. This makes sure that each
        // case really tests the kind it is named after.
        EXPECT_EQ(int(std::uint8_t(rows.at(rows.size() - 25))), c.kind);
        const Snapshot before = Snapshot::take();

        makeTip(c.games, planOf(c.games, 1, 1), 2, 9); // another tip is open
        ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, c.games));
        EXPECT_TRUE(Snapshot::take() == before);

        // Written again, the files have the same bytes.
        const QByteArray ini = bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI"));
        // A different name shows that neither file contains its own name or path.
        const QString again = tipPath(QStringLiteral("NOCHMAL.TIPP"));
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, again, c.games));
        EXPECT_EQ(bytesOf(again), rows);
        EXPECT_EQ(bytesOf(tipfiles::setStem(again) + QStringLiteral(".INI")), ini)
            << bytesOf(tipfiles::setStem(again) + QStringLiteral(".INI")).toStdString() << "\n----\n" << ini.toStdString();
    }
}

namespace {

// Every stage counter, per-block count and active-block flag the recount sets.
std::vector<int> stageCounters()
{
    // All counters go into one flat list, so a single comparison covers them; the order just has
    // to be the same each time.
    std::vector<int> out{g_TIPP_nAnzTippsGespielt, g_TIPP_nAnzEntfTZ, g_TIPP_nAnzEntfGT, g_TIPP_nAnzEntfSQ,
                         g_TIPP_nAnzEntfDF, g_TIPP_nAnzEntfWQ, g_TIPP_nAnzEntfRK, g_TIPP_nAnzEntfZK,
                         g_TIPP_nAnzEntfGesamt, g_TIPP_nAnzTippsVorTZ, g_TIPP_nAnzTippsVorGT, g_TIPP_nAnzTippsVorSQ,
                         g_TIPP_nAnzTippsVorDF, g_TIPP_nAnzTippsVorWQ, g_TIPP_nAnzTippsVorRK, g_TIPP_nAnzTippsVorZK};
    for (const auto& kind : g_BLOCKFILTER_nGefiltertProBlock)
        out.insert(out.end(), std::begin(kind), std::end(kind));
    out.insert(out.end(), g_STRUKTUR_iAktiveBlöcke.begin(), g_STRUKTUR_iAktiveBlöcke.end());
    return out;
}

} // namespace

// The reader counts the stages while it writes the states: its counters must be those of a
// recount, for full and partial plans, every storage kind and every known state.
TEST_F(TipFile, StageCountersAfterOpeningEqualARecount)
{
    std::vector<std::uint8_t> known;
    // The counter is an int because a byte would go from 255 back to 0 and the loop would not end.
    for (int c = 0; c < 256; ++c)
        if (tipfiles::knownState(std::uint8_t(c)))
            known.push_back(std::uint8_t(c));
    struct Case {
        const char* name;
        int three, two;
        std::int64_t runLength; // rows per state; 0: only every 997th row gets a state
        int kind;
    };
    // The full plan has 3^13 = 1594323 rows, the partial ones 78732 and 118098. With every 997th
    // row played, the full plan keeps 1599 rows, few enough for positions.
    const Case cases[] = {
        {"full plan, a state per row", 13, 0, 1, tipfiles::kKindBytes},
        {"full plan, long runs", 13, 0, 20000, tipfiles::kKindRuns},
        {"full plan, few rows played", 13, 0, 0, tipfiles::kKindPositions},
        {"partial plan, a state per row", 9, 2, 1, tipfiles::kKindBytes},
        {"partial plan, few rows played", 10, 1, 0, tipfiles::kKindPositions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeTip(13, planOf(13, c.three, c.two), 0, 0);
        for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
            // k is a plan position; vvPosNr turns it into the row of the matrix that holds its
            // state.
            std::uint8_t& cell = vvTipp.state(vvPosNr[k]);
            // With a run length of 20000, positions 1 to 20000 get the first known state and 20001
            // the second; after the last known state it begins again with the first.
            if (c.runLength > 0)
                cell = known[std::size_t((k - 1) / c.runLength) % known.size()];
            else
                cell = k % 997 == 0 ? known[std::size_t(k / 997) % known.size()] : 255;
        }
        computeStageCounters();
        // The values before the save, to be met by the reader from the file alone.
        const std::vector<int> saved = stageCounters();
        const std::vector<std::uint8_t> codes = allCodes();
        const QString path = tipPath(QStringLiteral("STUFEN.TIPP"));
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
        const QByteArray rows = bytesOf(path);
        EXPECT_EQ(int(std::uint8_t(rows.at(rows.size() - 25))), c.kind);

        makeTip(13, planOf(13, 2, 3), 3, 70); // another tip is open
        ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 13));
        EXPECT_TRUE(allCodes() == codes);
        const std::vector<int> opened = stageCounters();
        // The first comparison holds the reader's counters against those before the save, the
        // second against a recount of the rows it has just written. They must agree before the
        // recount overwrites what the reader set.
        EXPECT_EQ(opened, saved);
        computeStageCounters();
        EXPECT_EQ(stageCounters(), opened);
    }
}

// The largest plan in these tests, 3^15 = 14348907 rows, takes up the trailer and nothing more.
TEST_F(TipFile, FifteenGamesFullVariationIsKindTenAndReadsBack)
{
    makeTip(15, planOf(15, 15, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("VOLL.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 15));
    const QByteArray rows = bytesOf(path);
    ASSERT_EQ(rows.size(), 25);
    // The length is given because the text contains zero bytes, which would otherwise end it after
    // the first byte.
    EXPECT_EQ(rows.left(5), QByteArray("\x0a\0\0\0\0", 5));
    EXPECT_EQ(rows.mid(5, 15), QByteArray("DDDDDDDDDDDDDDD"));
    // Spoils one row in memory. The file lists no rows, so reading has to set the whole matrix
    // itself and not leave it as it is.
    vvTipp.state(5) = 7;
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 15));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 14348907);
    EXPECT_EQ(vvTipp.state(5), 0);
}

// The writer holds the frames locked only while it writes, and leaves its bar hidden and full.
TEST_F(TipFile, WriterLocksTheFramesWhileWritingAndHidesItsBar)
{
    // Records just the last value and visibility. The value starts at -1, so a bar that was never
    // moved cannot look like one that was.
    struct Bar : core::Progress {
        int value = -1;
        bool visible = false;
        void setValue(int v) override { value = v; }
        void setBarVisible(bool v) override { visible = v; }
    } bar;
    QStringList locks;
    // The file name is new in this test, so the file's existence tells whether the set is already
    // written: absent at "an", present at "aus".
    const tipfiles::LockFrames lock = [&](const QString& key, bool on) {
        locks << key + (on ? QStringLiteral(" an") : QStringLiteral(" aus"));
        // Locked before the set is written, unlocked after.
        EXPECT_EQ(QFileInfo::exists(tipPath(QStringLiteral("SPERRE.TIPP"))), !on);
    };
    makeTip(13, planOf(13, 3, 0), 0, 0);
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(bar, lock, tipPath(QStringLiteral("SPERRE.TIPP")), 13));
    // Exactly one lock and one unlock, both under the same key.
    EXPECT_EQ(locks, QStringList({QStringLiteral("KVX-Speichern an"), QStringLiteral("KVX-Speichern aus")}));
    EXPECT_EQ(bar.value, 12);
    EXPECT_FALSE(bar.visible);
}

TEST_F(TipFile, SettingsSectionsStandInTheirFixedOrder)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("ORDNUNG.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    // All sections in their fixed order, including ones this tip does not write.
    QStringList expected;
    for (int order = 1; order <= tipfiles::kSectionOrders; ++order)
        expected << tipfiles::sectionNames(order);
    // The sections in the order in which the file has them.
    QStringList present = platform::profileSections(tipfiles::setStem(path) + QStringLiteral(".INI"));
    QStringList inOrder;
    for (const QString& s : expected)
        if (present.contains(s))
            inOrder << s;
    // inOrder holds the known sections the file has, in the fixed order. Equality therefore also
    // fails on a section that no order number names.
    EXPECT_EQ(present, inOrder);
    EXPECT_EQ(present.mid(0, 2), (QStringList{QStringLiteral("ALLGEMEIN"), QStringLiteral("ECKDATEN")}));
    // One number for each of fifteen games after a leading semicolon: three three-ways, ten games
    // with one way, and 0 for the two games the tip does not have.
    EXPECT_EQ(platform::profileGetString(QStringLiteral("ECKDATEN"), QStringLiteral("Wege"), {},
                                         tipfiles::setStem(path) + QStringLiteral(".INI")),
              QStringLiteral(";3;3;3;1;1;1;1;1;1;1;1;1;1;0;0"));
}

TEST_F(TipFile, FilesOfAnotherInstallationOpenUnchanged)
{
    makeTip(13, planOf(13, 5, 1), 4, 66);
    // Written in mixed case but opened below in upper case, with backslashes and a placeholder for
    // the program folder, as a path stored by another installation may look.
    const QString written = folder.path() + QStringLiteral("/Fremde Tipps/De13/mein-tipp.tipp");
    QDir().mkpath(folder.path() + QStringLiteral("/Fremde Tipps/De13"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, written, 13));
    const Snapshot before = Snapshot::take();
    const QByteArray rows = bytesOf(written);
    // Replaces the tip in memory, so the equality below can come from the file alone.
    makeTip(13, planOf(13, 1, 0), 0, 0);
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, QStringLiteral("<KV3-ORDNER>\\FREMDE TIPPS\\DE13\\MEIN-TIPP.TIPP"), 13));
    EXPECT_TRUE(Snapshot::take() == before);
    // Opening a file through a foreign path must not store it anew.
    EXPECT_EQ(bytesOf(written), rows);
}

TEST_F(TipFile, DamagedFileIsRefusedNamingItAndTheOpenTipStays)
{
    makeTip(13, planOf(13, 6, 0), 3, 5);
    const QString path = tipPath(QStringLiteral("KAPUTT.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    const QByteArray good = bytesOf(path);
    // A different tip is open while the damaged file is tried. It has to survive each attempt
    // whole.
    makeTip(13, planOf(13, 2, 2), 2, 17);
    const Snapshot open = Snapshot::take();
    // The file holds 3^6 = 729 rows. Two bytes less break the multiple of five; five bytes less
    // keep it, so the number of rows has to give the damage away. The last one sets the plan code
    // of the seventh game, at trailer offset 11, to D: the plan then has 2187 rows and the 729
    // stored ones no longer fill it.
    const std::vector<std::function<void(QByteArray&)>> damages = {
        [](QByteArray& b) { b.chop(2); },
        [](QByteArray& b) { b[b.size() - 25] = char(99); },
        [](QByteArray& b) { b[0] = char(150); },
        [](QByteArray& b) { b.remove(0, 5); },
        [](QByteArray& b) { b[b.size() - 14] = 'D'; }, // plan code of seven three-ways: more rows than stored
    };
    for (const auto& damage : damages) {
        // Each damage starts from the good bytes, so they do not add up.
        QByteArray b = good;
        damage(b);
        folder.writeFile(QStringLiteral("TIPPS/DE13/KAPUTT.TIPP"), b);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KAPUTT.TIPP"));
        EXPECT_FALSE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 13));
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("beschädigt")));
        // The reader has to check the file before it changes the open tip; a refusal halfway
        // through would show here as a mixture.
        EXPECT_TRUE(Snapshot::take() == open);
    }
}

TEST_F(TipFile, HeaderAgainstSettingsIsReportedAndTheSettingsRepaired)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("MARKER.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    const QString ini = tipfiles::setStem(path) + QStringLiteral(".INI");
    // Both values now contradict the trailer of the rows file, which holds system 1 and no
    // two-ways.
    platform::profileWriteString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Basis Systemart"), QStringLiteral("3"), ini);
    platform::profileWriteString(QStringLiteral("ECKDATEN"), QStringLiteral("Anzahl Zweiwege"), QStringLiteral("2"), ini);
    MessageBoxResponder boxes;
    // No to the question whether to end the program, so that reading goes on.
    boxes.expect(QStringLiteral("Fehler Einlesen"), vbNo);
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 13));
    // Both contradictions are gathered into one box, with a code for each.
    EXPECT_EQ(boxes.last().text, QStringLiteral(" - Fehler-Code 4, 6, \r\nProgramm beenden?"));
    // The rows file wins: its header replaces the two settings in memory, and below on disk as
    // well.
    EXPECT_EQ(g_TIPP_iBasisSystemart, 1);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 0);
    // Without this the values could come from the cache and say nothing about the file.
    platform::profileClearCache();
    EXPECT_EQ(platform::profileGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Basis Systemart"), {}, ini), QStringLiteral("1"));
    EXPECT_EQ(platform::profileGetString(QStringLiteral("ECKDATEN"), QStringLiteral("Anzahl Zweiwege"), {}, ini), QStringLiteral("0"));
}

// Opening writes nothing but a stored stake of 0, which becomes the preferred stake for good.
TEST_F(TipFile, OpeningWritesNothingButAStakeOfZero)
{
    // Each triple is the stored text, the stake expected in memory and the text expected on disk.
    // A stake of 0,5 is left alone, although the preferred one is 1,25.
    for (const auto& [stored, read, written] : std::vector<std::tuple<const char*, double, const char*>>{
             {"0", 1.25, "1,25"}, {"0,5", 0.5, "0,5"}}) {
        makeTip(13, planOf(13, 3, 0), 0, 0);
        const QString path = tipPath(QStringLiteral("LESEN.TIPP"));
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
        const QString ini = tipfiles::setStem(path) + QStringLiteral(".INI");
        platform::profileWriteString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Einsatz je Tipp"), QLatin1String(stored), ini);
        // Percentages without a .GAR file beside them. They are not shown after opening, but they
        // have to stay in the file.
        platform::profileWriteString(QStringLiteral("GARANTIE"), QStringLiteral("Pro Rang"),
                                     QStringLiteral(";45,00%;100,00%;unbek.;unbek.;unbek.;unbek.;unbek."), ini);
        const QByteArray iniBefore = bytesOf(ini), rowsBefore = bytesOf(path);
        // With the line end, so that "0" cannot match the beginning of "0,5".
        const QByteArray storedLine = QByteArray("Einsatz je Tipp=") + stored + "\r\n";
        ASSERT_TRUE(iniBefore.contains(storedLine)) << stored;
        // Has to be set before opening, as the reader takes it in place of the stored 0.
        g_USER_dBevorzugterEinsatz = 1.25;
        ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 13));
        EXPECT_EQ(g_TIPP_dEinsatzJeTipp, read) << stored;
        EXPECT_EQ(g_TIPP_sGarantieProRang[0], QStringLiteral("<keine>")); // no guarantee file
        platform::profileClearCache();
        // The whole file is compared with just the stake line exchanged. For 0,5 both lines are
        // the same, so the file must not have changed at all.
        EXPECT_EQ(bytesOf(ini), QByteArray(iniBefore).replace(storedLine, QByteArray("Einsatz je Tipp=") + written + "\r\n"))
            << stored;
        EXPECT_EQ(bytesOf(path), rowsBefore);
    }
}

TEST_F(TipFile, GuaranteeFileBelongsToTheSet)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("GAR.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    // The first save had no guarantee. The file is added by hand, and the second save under the
    // same name has to leave it in place.
    folder.writeFile(QStringLiteral("TIPPS/DE13/GAR.GAR"), "garantie");
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/GAR.GAR")), QByteArray("garantie"));
    // Saved under another name, the guarantee goes along; over a tip with its own, it replaces it.
    folder.writeFile(QStringLiteral("TIPPS/DE13/ANDERS.GAR"), "alt");
    // The open tip comes from GAR.TIPP, so its guarantee is taken along and replaces the "alt" of
    // the target name.
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(QStringLiteral("ANDERS.TIPP")), 13));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/ANDERS.GAR")), QByteArray("garantie"));
    // Names with "~" are those of a save in progress; hidden files are listed too, so none can be
    // overlooked.
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/TIPPS/DE13")).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("~")).isEmpty());
}

TEST_F(TipFile, DeletingRemovesExactlyTheFilesOfTheSet)
{
    folder.writeFile(QStringLiteral("TIPPS/A.TIPP"), "x");
    folder.writeFile(QStringLiteral("TIPPS/A.INI"), "x");
    // The dot in the folder name is the trap: a stem cut at the first dot of the path would reach
    // TIPPS/A.* and delete the wrong set. MEIN.X.TIPP starts with the same letters and is a tip of
    // its own.
    folder.writeFile(QStringLiteral("TIPPS/A.B/MEIN.TIPP"), "x");
    folder.writeFile(QStringLiteral("TIPPS/A.B/MEIN.INI"), "x");
    folder.writeFile(QStringLiteral("TIPPS/A.B/MEIN.TXT"), "x");
    folder.writeFile(QStringLiteral("TIPPS/A.B/MEIN.X.TIPP"), "x");
    folder.writeFile(QStringLiteral("TIPPS/A.TXT"), "x");
    TIPPDATEI_Tippdateien_Löschen(folder.path() + QStringLiteral("/TIPPS/A.B/MEIN"));
    // The text file is deleted by a call of its own, after the one for the tip files; both take
    // the path without an ending.
    TIPPDATEI_Textdatei_Löschen(folder.path() + QStringLiteral("/TIPPS/A.B/MEIN"));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/A.TIPP")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/A.INI")));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/A.B/MEIN.TIPP")));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/A.B/MEIN.INI")));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/A.B/MEIN.TXT")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/A.TXT")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/A.B/MEIN.X.TIPP")));
}

// Where no trash can be made, deleting a tip says so once and leaves its whole set in place.
TEST_F(TipFile, DeletingWithoutATrashKeepsTheWholeSet)
{
    QTemporaryDir home;
    const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
    // A plain file stands where the data folder would need a directory, so "datei/share" and the
    // trash in it cannot be created.
    QFile blocker(home.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("datei/share"))));
    for (const char* ext : {".TIPP", ".INI", ".GAR"})
        folder.writeFile(QStringLiteral("TIPPS/MEIN") + QLatin1String(ext), "x");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Löschen nicht möglich"));
        TIPPDATEI_Tippdateien_Löschen(folder.path() + QStringLiteral("/TIPPS/MEIN"));
        // Three files are to be deleted, but the failure is told once. It has to stop the deletion
        // as a whole, or part of the set would be gone.
        EXPECT_EQ(boxes.count(), 1);
    }
    // The environment belongs to the whole process, so it is put back before the checks and the
    // tests that follow.
    qputenv("XDG_DATA_HOME", dataHomeBefore);
    for (const char* ext : {".TIPP", ".INI", ".GAR"})
        EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/MEIN") + QLatin1String(ext))) << ext;
}

TEST_F(TipFile, SaveKilledAtAnyMomentLeavesTheOldOrTheNewTip)
{
    // Two tips A and B of the same name, each saved once on its own for its bytes.
    struct Tip {
        int every;
        QByteArray rows, ini;
    };
    // Tip A has all rows played, tip B removes every second one. Both have the same plan of 3^7 =
    // 2187 rows.
    Tip tips[2] = {{0, {}, {}}, {2, {}, {}}};
    const QStringList tipPlan = planOf(13, 7, 0);
    for (int i = 0; i < 2; ++i) {
        makeTip(13, tipPlan, tips[i].every, 9);
        const QString p = tipPath(QStringLiteral("MUSTER%1.TIPP").arg(i));
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, p, 13));
        tips[i].rows = bytesOf(p);
        tips[i].ini = bytesOf(tipfiles::setStem(p) + QStringLiteral(".INI"));
    }
    // If the rows were equal, a mixture of the two tips could not be told from a whole one.
    ASSERT_NE(tips[0].rows, tips[1].rows);
    const QString path = tipPath(QStringLiteral("KILL.TIPP"));
    makeTip(13, tipPlan, 0, 9);
    // The first round needs a complete set to fall back on, as the child may be killed before its
    // first save is done.
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));

    std::mt19937 random(1234);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int rounds = 0;
    // Three seconds, and at least 21 kills however slow the machine (sanitized runs are).
    while (rounds <= 20 || std::chrono::steady_clock::now() < end) {
        // The child gets its own copy of the open tip, so what it changes never reaches the
        // globals of this process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no end: the child saves A and B in turn until it is killed and never returns
            // into the test framework.
            for (int i = 0;; ++i) {
                const int t = i % 2;
                // Sets the states as makeTip did for the two reference tips. For B, positions 1,
                // 3, 5 and so on get 9, so its rows file has the bytes stored above.
                for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
                    vvTipp.state(vvPosNr[k]) = tips[t].every > 0 && (k - 1) % tips[t].every == 0 ? 9 : 0;
                computeStageCounters();
                // A time left from the save before must not get into the settings, which are
                // compared byte by byte.
                g_TIPP_sLetzteBearbeitung.clear();
                tipFilesState.loadedFrom = path;
                TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13);
            }
        }
        // Between 0.2 and 20 milliseconds, so the kill hits different steps of a save, or the gap
        // between two.
        usleep(useconds_t(std::uniform_int_distribution<int>(200, 20000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Nothing may be read before the child is really gone. The wait also clears its process
        // entry, one for each round.
        waitpid(child, &status, 0);
        ++rounds;

        // The child wrote behind this process's back, so settings cached in an earlier round are
        // out of date.
        platform::profileClearCache();
        // A killed save can leave pending files behind. They are settled first, as an opening
        // would do, and only then does the set have to be whole.
        ASSERT_TRUE(tipfiles::settlePendingSave(path));
        const QByteArray rows = bytesOf(path), ini = bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI"));
        // Rows and settings have to be from the same tip. Rows of A beside settings of B would
        // fail both tests.
        const bool isA = rows == tips[0].rows && ini == tips[0].ini;
        const bool isB = rows == tips[1].rows && ini == tips[1].ini;
        ASSERT_TRUE(isA || isB) << "round " << rounds;
    }
    // After the last kill the set must also open, not just have the right bytes.
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 13));
}

// The rows reach the disk on a worker while the settings are written: at one, two and all
// threads a save leaves the same files and nothing beside them.
TEST_F(TipFile, ASaveWritesTheSameFilesOnAnyNumberOfThreads)
{
    // The rows against the plain encoder and the settings against the settings written on
    // their own, on random tips at 1, 2 and all threads.
    std::mt19937 random(48);
    const QString path = tipPath(QStringLiteral("THREADS.TIPP"));
    const QString reference = tipPath(QStringLiteral("PLAIN.TIPP"));
    // The plans have 59049, 39366 and 26244 rows. Every second to tenth row gets a state from 1 to
    // 60.
    for (int round = 0; round < 3; ++round) {
        makeTip(13, planOf(13, 10 - round, round), 2 + int(random() % 9), std::uint8_t(1 + random() % 60));
        for (const int threads : {1, 2, 0}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " threads " << threads);
            platform::setPoolThreadLimit(threads);
            tipFilesState.loadedFrom = path;
            // The save would otherwise start from the time of the round before, and the settings
            // written beforehand might differ from it.
            g_TIPP_sLetzteBearbeitung.clear();
            // The settings the save is to write, written on their own beforehand from the same source.
            {
                // Gathers the writes of all sections; they are carried out together by commit, so
                // the file is complete before the save is compared with it.
                platform::ProfileWriteBatch batch;
                tipfiles::writeAllSections(reference, path, true);
                ASSERT_TRUE(batch.commit());
            }
            ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
            // Fifteen characters are copied one by one because the encoder takes a plain array
            // without an end mark.
            const QString planCode = TIPPDATEI_FUNC_sTippPlanCode(13);
            char code[15];
            for (int i = 0; i < 15; ++i)
                code[i] = char(planCode.at(i).toLatin1());
            const tipfiles::PlanRows rows = tipfiles::currentPlanRows();
            std::vector<std::uint8_t> plain;
            // The same inputs the save has, given to the encoder that works in one thread.
            tipfiles::encodeRowsFile(rows, tipfiles::chooseKind(rows, g_TIPP_logVollsystem, g_TIPP_nAnzTippsVorTZ), code,
                                     tipfiles::Header{g_TIPP_iAnzSpiele, g_TIPP_iBasisSystemart, g_TIPP_iBasisGarantie,
                                                      g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege},
                                     plain);
            EXPECT_EQ(bytesOf(path), QByteArray(reinterpret_cast<const char*>(plain.data()), qsizetype(plain.size())));
            EXPECT_EQ(bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI")),
                      bytesOf(tipfiles::setStem(reference) + QStringLiteral(".INI")));
            // The reference has to go before the folder is listed, since the next line expects
            // exactly the two files of the set.
            ASSERT_TRUE(platform::removeFile(tipfiles::setStem(reference) + QStringLiteral(".INI")));
            EXPECT_EQ(QDir(folder.path() + QStringLiteral("/TIPPS/DE13")).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{QStringLiteral("THREADS.INI"), QStringLiteral("THREADS.TIPP")}));
        }
    }
    // Gives the pool all its threads back for later tests.
    platform::setPoolThreadLimit(0);
}

namespace {

// Looks at the file itself and not at the target of a link. A missing file gives 0, which none of
// the modes compared here equals.
unsigned modeOfFile(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

} // namespace

TEST_F(TipFile, SaveKeepsThePermissionsAndLinksOfTheSet)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    // Two modes, so that the one a new file happens to get by default cannot pass for both.
    for (const unsigned mode : {0600u, 0640u}) {
        SCOPED_TRACE(mode);
        const QString path = tipPath(QStringLiteral("RECHTE.TIPP"));
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
        for (const char* ext : {".TIPP", ".INI"})
            ASSERT_EQ(::chmod(QFile::encodeName(tipfiles::setStem(path) + QLatin1String(ext)).constData(), mode), 0);
        // The second save replaces files whose mode was changed after the first. New content may
        // come as a new file, so the mode has to be carried over.
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
        for (const char* ext : {".TIPP", ".INI"})
            EXPECT_EQ(modeOfFile(tipfiles::setStem(path) + QLatin1String(ext)), mode) << ext;
    }
    // Set files that are links stay links; the new content reaches their targets.
    const QString away = folder.path() + QStringLiteral("/ANDERSWO");
    QDir().mkpath(away);
    const QString path = tipPath(QStringLiteral("LINK.TIPP"));
    // A template saved once gives valid files for the link targets, which lie in another folder.
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(QStringLiteral("VORLAGE.TIPP")), 13));
    for (const char* ext : {".TIPP", ".INI"}) {
        ASSERT_TRUE(QFile::copy(tipPath(QStringLiteral("VORLAGE")) + QLatin1String(ext), away + QStringLiteral("/ZIEL") + QLatin1String(ext)));
        ASSERT_TRUE(QFile::link(away + QStringLiteral("/ZIEL") + QLatin1String(ext), tipPath(QStringLiteral("LINK")) + QLatin1String(ext)));
    }
    // A text that the template lacks, so finding it in the target proves that the save went
    // through the link.
    g_TIPP_sNotizen = QStringLiteral("neu");
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    // Renaming a new file over the link would leave a plain file here and the old content in the
    // target.
    for (const char* ext : {".TIPP", ".INI"})
        EXPECT_TRUE(QFileInfo(tipPath(QStringLiteral("LINK")) + QLatin1String(ext)).isSymLink()) << ext;
    EXPECT_TRUE(bytesOf(away + QStringLiteral("/ZIEL.INI")).contains("neu"));
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/TIPPS/DE13")).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("~")).isEmpty());
}

TEST_F(TipFile, ReadOnlySetIsNotReplacedAndTheFailureIsTold)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("GESCHUETZT.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    const QByteArray rows = bytesOf(path), ini = bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI"));
    // The folder itself stays writable, so a rename over the files would still be possible. The
    // writer has to respect the mode of the files.
    for (const char* ext : {".TIPP", ".INI"})
        ASSERT_EQ(::chmod(QFile::encodeName(tipfiles::setStem(path) + QLatin1String(ext)).constData(), 0444), 0);
    // Notes and rows are both changed, so replacing either of the two files would show in its
    // bytes.
    g_TIPP_sNotizen = QStringLiteral("geändert");
    for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; k += 2)
        vvTipp.state(vvPosNr[k]) = 9;
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("konnte nicht gespeichert werden"));
        // The failure has to reach both the user, through the box, and the caller, through the
        // result.
        EXPECT_FALSE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    }
    EXPECT_EQ(bytesOf(path), rows);
    EXPECT_EQ(bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI")), ini);
    for (const char* ext : {".TIPP", ".INI"})
        EXPECT_EQ(modeOfFile(tipfiles::setStem(path) + QLatin1String(ext)), 0444u) << ext;
}

TEST_F(TipFile, FailedWriteOfTheNewRowsLeavesTheOldSetAndNoStrayFile)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("STOERUNG.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    const QByteArray rows = bytesOf(path), ini = bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI"));
    // Hidden files count as well, so that a temporary file left behind cannot go unseen.
    const QStringList before = QDir(tipfiles::setFolder(path)).entryList(QDir::Files | QDir::Hidden);
    // Resolved to the name on disk because the fault hook below gets local paths, not the
    // program's own form.
    const QString pendingRows = QFileInfo(platform::resolvePath(tipfiles::pendingPath(path, QStringLiteral(".TIPP")))).fileName();
    // One round for each step of writing a file, since each leaves a different state to clean up:
    // nothing yet, a partial file, or a complete one not yet renamed.
    for (const platform::FileStep failing : {platform::FileStep::Open, platform::FileStep::Write, platform::FileStep::Sync,
                                             platform::FileStep::Close, platform::FileStep::Rename}) {
        SCOPED_TRACE(int(failing));
        // The rows file of the new set fails; its temporary file carries the pending name.
        platform::setFileFaultForTest([&](platform::FileStep step, const QString& local) {
            // Other files and steps get 0 and go on as usual, so the settings may already be
            // written when the rows fail.
            return step == failing && local.contains(pendingRows) ? EIO : 0;
        });
        // Makes the new settings differ from the old, or keeping the old ones could not be seen.
        g_TIPP_sNotizen = QStringLiteral("geändert");
        {
            MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("konnte nicht gespeichert werden"));
            EXPECT_FALSE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
        }
        // Taken out before the checks; it also refers to the variables of this round.
        platform::setFileFaultForTest({});
        EXPECT_EQ(bytesOf(path), rows);
        EXPECT_EQ(bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI")), ini);
        EXPECT_EQ(QDir(tipfiles::setFolder(path)).entryList(QDir::Files | QDir::Hidden), before);
    }
}

TEST_F(TipFile, AnotherInstanceWaitsWhileASaveIsBetweenItsFiles)
{
    // A second instance opening the tip while this one has written the pending settings but
    // not yet the pending rows must wait, not drop the pending settings.
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("ZWEI.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    // The child waits on this pipe, so it starts exactly when the save has reached the critical
    // point.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    // Done before the hook is set, so the child works without it and stands for an undisturbed
    // second instance.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        char c;
        ::close(go[1]);
        // If this process closes the pipe without writing, the read returns 0 and the child ends
        // with 2 instead of waiting for ever.
        if (::read(go[0], &c, 1) != 1)
            ::_exit(2);
        ::_exit(tipfiles::settlePendingSave(path) ? 0 : 1);
    }
    ::close(go[0]);
    bool otherWaited = false;
    bool signalled = false;
    const QString pendingIni = tipfiles::pendingPath(path, QStringLiteral(".INI"));
    // The hook never lets a step fail. It serves as a stop in the middle of the save, where the
    // other instance is let loose.
    platform::setFileFaultForTest([&](platform::FileStep step, const QString&) {
        // Waits for the first folder sync after the pending settings exist; other steps and later
        // syncs pass through.
        if (signalled || step != platform::FileStep::SyncFolder || !platform::fileExists(pendingIni))
            return 0;
        signalled = true;
        EXPECT_EQ(::write(go[1], "x", 1), 1);
        ::usleep(300000);
        int status = 0;
        // A result of 0 means the child is still running after 0.3 seconds, so it is held up by
        // the save and has not settled anything.
        otherWaited = ::waitpid(other, &status, WNOHANG) == 0;
        return 0;
    });
    g_TIPP_sNotizen = QStringLiteral("zweiter Stand");
    const bool saved = TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13);
    platform::setFileFaultForTest({});
    ::close(go[1]);
    // Once the save is finished the other instance has to come free and end with 0, which stands
    // for a settled set.
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(signalled);
    EXPECT_TRUE(otherWaited);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The text is from the new notes, so the other instance has not dropped the pending settings.
    EXPECT_TRUE(bytesOf(tipfiles::setStem(path) + QStringLiteral(".INI")).contains("zweiter Stand"));
}

TEST_F(TipFile, BacktestSectionsSurviveASaveAndASaveUnderAnotherName)
{
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString path = tipPath(QStringLiteral("SIM.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, path, 13));
    const QString ini = tipfiles::setStem(path) + QStringLiteral(".INI");
    // Written straight into the file, beside the open tip: the save cannot know these sections
    // from memory and has to take them from the file.
    platform::profileWriteString(QStringLiteral("BREVALON"), QStringLiteral("SIM von Jahr"), QStringLiteral("2011"), ini);
    platform::profileWriteString(QStringLiteral("BREVALON"), QStringLiteral("SIM Scheingebühr"), QStringLiteral("0,5"), ini);
    platform::profileWriteString(QStringLiteral("SIMULATION"), QStringLiteral("#0001"), QStringLiteral("2011;05;3;x"), ini);
    platform::profileWriteString(QStringLiteral("SIMULATION"), QStringLiteral("#0002"), QStringLiteral("2011;06;4;y"), ini);
    // The opening should read what is on disk, not what the writes above left in the cache.
    platform::profileClearCache();
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, path, 13));
    const QString other = tipPath(QStringLiteral("KOPIE.TIPP"));
    // First over its own file, then under a new name, where the sections have to come along from
    // the tip it was opened from.
    for (const QString& target : {path, other}) {
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, target, 13));
        platform::profileClearCache();
        const QString written = tipfiles::setStem(target) + QStringLiteral(".INI");
        // All keys and their order are compared, so a key that is lost, added or moved shows.
        EXPECT_EQ(platform::profileKeys(QStringLiteral("BREVALON"), written),
                  (QStringList{QStringLiteral("SIM von Jahr"), QStringLiteral("SIM Scheingebühr")}));
        EXPECT_EQ(platform::profileGetString(QStringLiteral("SIMULATION"), QStringLiteral("#0002"), {}, written),
                  QStringLiteral("2011;06;4;y"));
    }
}

TEST_F(TipFile, GuaranteeAndBacktestGoOnlyWithTheRowsTheyWereComputedFor)
{
    // The tip A is stored with a guarantee and a back-test, opened again and saved: under its
    // name or another, its rows unchanged or edited, over a tip that has results of its own.
    struct Case {
        const char* what;
        bool edit;
        const char* target;
        bool targetHasOwn;
        bool kept;
        bool textsCleared = false; // in memory, as a filter run whose rows came out the same does
    };
    // Whether results are kept depends on the edit alone, not on the target's name or on what the
    // target had before. The last two cases add that cleared texts in memory are no sign of
    // changed rows.
    const Case cases[] = {
        {"unchanged, same name", false, "A.TIPP", false, true},
        {"edited, same name", true, "A.TIPP", false, false},
        {"unchanged, new name", false, "B.TIPP", false, true},
        {"edited, new name", true, "B.TIPP", false, false},
        {"unchanged, over a tip with results", false, "B.TIPP", true, true},
        {"edited, over a tip with results", true, "B.TIPP", true, false},
        {"unchanged, texts cleared, same name", false, "A.TIPP", false, true, true},
        {"unchanged, texts cleared, new name", false, "B.TIPP", false, true, true},
    };
    const QString a = tipPath(QStringLiteral("A.TIPP"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases use the same two names, so files and cached settings of the case before have
        // to go first.
        QDir(folder.path() + QStringLiteral("/TIPPS/DE13")).removeRecursively();
        QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/DE13"));
        platform::profileClearCache();
        const QString target = tipPath(QString::fromLatin1(c.target));
        if (c.targetHasOwn) {
            makeTip(13, planOf(13, 2, 1), 0, 0);
            ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, target, 13));
            // Results marked B: after the save neither they nor their parameters may remain,
            // whether A brings its own or not.
            giveResults(target, QStringLiteral("B"));
        }
        makeTip(13, planOf(13, 3, 0), 4, 5);
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, a, 13));
        giveResults(a, QStringLiteral("A"));
        // The results were put into the files only; opening brings their percentages into memory.
        ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, a, 13));
        ASSERT_EQ(g_TIPP_sGarantieProRang[1], QStringLiteral("97,50%"));
        // Puts the texts into the state they have without results. With the rows unchanged, the
        // save has to restore them from the stored tip.
        if (c.textsCleared)
            g_TIPP_sGarantieProRang.fill(QStringLiteral("unbek."));
        if (c.edit) {
            // makeTip gave plan position 1 the state 5. One changed row is enough to make the
            // results those of another tip.
            vvTipp.state(vvPosNr[1]) = 0; // a removed row played again
            computeStageCounters();
        }
        // Taken after the edit in memory but before the save, to show that a save under another
        // name leaves the file of A alone.
        const QByteArray rowsOfA = bytesOf(a);
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, target, 13));
        EXPECT_EQ(resultsOf(target), c.kept ? QStringLiteral("A") : QString());
        EXPECT_EQ(backtestParametersOf(target), QStringLiteral("A")); // settings, not results: they stay
        // The save also brings the texts in memory into line with what it stored.
        EXPECT_EQ(g_TIPP_sGarantieProRang[1], c.kept ? QStringLiteral("97,50%") : QStringLiteral("unbek."));
        if (target != a) {
            EXPECT_EQ(bytesOf(a), rowsOfA);
            EXPECT_EQ(resultsOf(a), QStringLiteral("A")); // the tip saved from keeps its own
        }
        // The results read back as the save left them.
        ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, target, 13));
        EXPECT_EQ(g_TIPP_sGarantieProRang[1], c.kept ? QStringLiteral("97,50%") : QStringLiteral("unbek."));
        EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/TIPPS/DE13")).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("~")).isEmpty());
    }
}

TEST_F(TipFile, AnOlderKindStoredAnewKeepsItsResults)
{
    // The same three played rows of a 27-row plan as kind 2 (played rows by plan position):
    // reading stores them anew in a current kind; they are still the rows the results are of.
    makeTip(13, planOf(13, 3, 0), 0, 0);
    const QString a = tipPath(QStringLiteral("ALT.TIPP"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, a, 13));
    QByteArray old;
    // Each entry has five bytes: the state 0, then the position with its lowest byte first. The
    // positions are below 256, so the last three bytes are 0.
    for (char position : {1, 5, 9})
        old += QByteArray::fromRawData("\0", 1) + char(position) + QByteArray(3, '\0');
    // Plan code and header are taken from a file just written, so they fit the 27 rows; only the
    // kind and the removed count are changed.
    QByteArray trailer = bytesOf(a).right(25);
    trailer[0] = 2;
    trailer[1] = 24; // removed rows: 27 - 3
    ASSERT_TRUE(platform::writeFileAtomically(a, old + trailer));
    // Has to come after the old rows are in place, so that the results belong to these three rows
    // and not to the full plan saved first.
    giveResults(a, QStringLiteral("A"));
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, a, 13));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 3);
    // Shows that reading really stored the file anew; otherwise the last check would say nothing
    // about results surviving the change of kind.
    EXPECT_NE(std::uint8_t(bytesOf(a).right(25).at(0)), 2u);
    EXPECT_EQ(resultsOf(a), QStringLiteral("A"));
}
