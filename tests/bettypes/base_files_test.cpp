// Full-system base files and sequence tables: exact records and sizes, the build of the
// missing files with its two messages and its progress, a failed build, and the sequence
// tables.
#include "bettypes/base_files.h"
#include "bettypes/bettype_context.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipplan/row_matrix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

// Pads the signs with spaces to 15 places and adds CR LF, so a record takes 17 bytes whatever the
// game count. "X1" becomes two signs, 13 spaces and the line end. The offsets (k - 1) * 17 in the
// tests rest on this.
QByteArray record(const char* zeichen)
{
    QByteArray s(zeichen);
    s += QByteArray(15 - s.size(), ' ');
    s += "\r\n";
    return s;
}

// What the build shows of itself: the hints, the twelfths, the window's turns.
struct RecordedProgress : core::Progress {
    QStringList hints;
    std::vector<int> values;
    int turns = 0;
    // Keeps the last state only, so a test can see whether the bar was left on at the end, not how
    // often it changed.
    bool barVisible = false;
    void setHint(const QString& text) override { hints << text; }
    void setValue(int value) override { values.push_back(value); }
    void setBarVisible(bool visible) override { barVisible = visible; }
    void processEvents() override { ++turns; }
};

class BaseFilesTest : public ::testing::Test {
protected:
    // Country code and game count go in first, because setDerivedBetTypeValues() works from them.
    // With the draw symbol 0 they give the names VOLL102-01.TXT to VOLL102-07.TXT that the build
    // tests look for.
    void SetUp() override
    {
        g_WETTART_sLandKZ = QStringLiteral("DE");
        g_WETTART_iAnzSpiele = 7;
        setDerivedBetTypeValues(QStringLiteral("0"));
    }
    // Takes the fault back even when a test stopped at a failed ASSERT. The fault is not held by
    // the fixture and would otherwise meet the writes of the next test.
    void TearDown() override { platform::setFileFaultForTest({}); }
    QString basesFile(const QString& name) const { return folder.file(QStringLiteral("BASEN/") + name); }
    kvtest::TempProgramFolder folder{false};
};

// Record k is k - 1 in base 3, the first game being the highest digit; the three signs passed
// stand for the digits 0, 1 and 2. Record 4 is 3, or 10 in base 3, hence X1; record 9 is 8, or 22,
// hence 22.
TEST_F(BaseFilesTest, RecordsFollowTheRowNumbering)
{
    const QString p1 = basesFile(QStringLiteral("one.txt"));
    const QString p2 = basesFile(QStringLiteral("two.txt"));
    platform::createFolder(folder.file(QStringLiteral("BASEN")));
    ASSERT_TRUE(bettypes::writeFullSystemFile(p1, 1, '1', 'X', '2'));
    ASSERT_TRUE(bettypes::writeFullSystemFile(p2, 2, '1', 'X', '2'));
    EXPECT_EQ(folder.readFile(QStringLiteral("BASEN/one.txt")), record("1") + record("X") + record("2"));
    const QByteArray zwei = folder.readFile(QStringLiteral("BASEN/two.txt"));
    ASSERT_EQ(zwei.size(), 9 * 17);
    EXPECT_EQ(zwei.mid(3 * 17, 17), record("X1"));
    EXPECT_EQ(zwei.mid(8 * 17, 17), record("22"));
}

// Compares the files with the nine-game matrix in memory. In its first 3^n rows the leading 9 - n
// games all hold sign 1, so the last n columns run through the whole n-game system. For n = 5
// these are rows 1 to 243 and columns 5 to 9.
TEST_F(BaseFilesTest, EveryRecordIsTheTailOfTheFullVariationRow)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(9));
    platform::createFolder(folder.file(QStringLiteral("BASEN")));
    for (int n : {9, 5}) {
        const QString p = basesFile(QStringLiteral("f.txt"));
        // The draw sign has to be '0' here: vvTipp holds 0 for a draw, and the expected text is
        // formed as '0' plus that value.
        ASSERT_TRUE(bettypes::writeFullSystemFile(p, n, '1', '0', '2'));
        const QByteArray b = folder.readFile(QStringLiteral("BASEN/f.txt"));
        int nAnz = 1;
        for (int i = 0; i < n; ++i)
            nAnz *= 3;
        ASSERT_EQ(b.size(), qsizetype(nAnz) * 17);
        for (int k = 1; k <= nAnz; ++k) {
            QByteArray erwartet;
            for (int g = 9 - n + 1; g <= 9; ++g)
                erwartet += char('0' + vvTipp(k, g));
            // ASSERT ends the test at the first wrong record; a shifted file of nine games could
            // otherwise report up to 19683 failures.
            ASSERT_EQ(b.mid(qsizetype(k - 1) * 17, 17), record(erwartet.constData())) << n << " " << k;
        }
    }
}

// 3^7 = 2187 records of 17 bytes make 37179 bytes, and 3^13 = 1594323 records make 27103491.
TEST_F(BaseFilesTest, SizesOfSevenAndThirteenGames)
{
    platform::createFolder(folder.file(QStringLiteral("BASEN")));
    ASSERT_TRUE(bettypes::writeFullSystemFile(basesFile(QStringLiteral("a")), 7, '1', '0', '2'));
    EXPECT_EQ(QFileInfo(basesFile(QStringLiteral("a"))).size(), 37179);
    ASSERT_TRUE(bettypes::writeFullSystemFile(basesFile(QStringLiteral("b")), 13, '1', '0', '2'));
    // Reads just the first and the last record instead of loading the whole file; the last one
    // begins 17 bytes before the end.
    QFile f(basesFile(QStringLiteral("b")));
    EXPECT_EQ(f.size(), 27103491);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(17), record("1111111111111"));
    f.seek(27103491 - 17);
    EXPECT_EQ(f.read(17), record("2222222222222"));
}

TEST_F(BaseFilesTest, FirstLoadBuildsAllMissingFilesOnce)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("VOLL102-07.TXT")).expect(QStringLiteral("erfolgreich angelegt"));
    RecordedProgress progress;
    MAIN_Vollbasisdateien_Aufbauen(progress);
    // ASSERT, because the lines below index both boxes.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].countdown, 5);
    EXPECT_TRUE(boxes.boxes()[0].title.contains(QStringLiteral("KelvoraIII Installation ")));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("fertig ist. \r\n\r\nDie Wettart-Datei VOLL102-07.TXT wird jetzt angelegt")));
    // The folder as the user finds it, with the separators of this computer.
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral(" im Ordner ") + platform::displayPath(platform::programFolder() + QStringLiteral("/BASEN/"))
                                               + QStringLiteral(" fehlt")));
    // The paths kept in the globals carry backslashes, so one put into the text without
    // displayPath() would show up here.
    EXPECT_FALSE(boxes.boxes()[0].text.contains(u'\\'));
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(folder.exists(QStringLiteral("BASEN/VOLL102-0%1.TXT").arg(n))) << n;
    EXPECT_EQ(g_WETTART_sVollBasisDatei, (platform::programFolder() + QStringLiteral("\\BASEN\\VOLL102-07.TXT")).toUpper());
    // Each file named while it is written, the twelfths rising to the end, a turn for the
    // window at each of them; nothing left shown.
    QStringList hints;
    // The build runs from the largest file down to the one-game file, so the hints are expected in
    // that order.
    for (int n = 7; n >= 1; --n)
        hints << QStringLiteral("VOLL102-0%1.TXT wird angelegt -").arg(n);
    EXPECT_EQ(progress.hints, hints);
    // back() needs at least one value, and an empty list would pass as sorted. Equal neighbours
    // are accepted, as is_sorted() only rejects a drop.
    ASSERT_FALSE(progress.values.empty());
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_EQ(progress.values.back(), 12);
    EXPECT_GE(progress.turns, int(progress.values.size()));
    EXPECT_FALSE(progress.barVisible);
    // Second load: with all seven files in place neither the announcement nor the success box may
    // appear.
    boxes.clear();
    MAIN_Vollbasisdateien_Aufbauen();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BaseFilesTest, OnlyTheMissingLargerFilesAreBuiltAndANewDrawSymbolMakesANewSet)
{
    // "kept" is no full-system record. Finding it unchanged afterwards shows that an existing file
    // is neither rejected for its content nor rewritten.
    for (int n = 1; n <= 5; ++n)
        folder.writeFile(QStringLiteral("BASEN/VOLL102-0%1.TXT").arg(n), "kept");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("VOLL102-07.TXT")).expect(QStringLiteral("erfolgreich"));
        MAIN_Vollbasisdateien_Aufbauen();
    }
    EXPECT_TRUE(folder.exists(QStringLiteral("BASEN/VOLL102-06.TXT")));
    EXPECT_EQ(folder.readFile(QStringLiteral("BASEN/VOLL102-05.TXT")), QByteArray("kept"));

    // The draw symbol is part of the file name, so the whole VOLL1X2 set is missing although the
    // VOLL102 set is complete.
    setDerivedBetTypeValues(QStringLiteral("X"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("VOLL1X2-07.TXT")).expect(QStringLiteral("erfolgreich"));
    MAIN_Vollbasisdateien_Aufbauen();
    EXPECT_EQ(folder.readFile(QStringLiteral("BASEN/VOLL1X2-01.TXT")), record("1") + record("X") + record("2"));
}

TEST_F(BaseFilesTest, AFileThatCannotBeWrittenIsToldAndNotCalledDone)
{
    // A plain file named BASEN stands where the folder has to be, so already the first file of the
    // build, VOLL102-07.TXT, fails.
    folder.writeFile(QStringLiteral("BASEN"), "a file where the folder should be");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("VOLL102-07.TXT")).expect(QStringLiteral("nicht angelegt"));
    MAIN_Vollbasisdateien_Aufbauen();
    EXPECT_FALSE(boxes.saw(QStringLiteral("erfolgreich")));
}

// A full disk halfway: the files written before stay, the one that met the full disk is not
// left half written, nothing is called done, and the next load builds what is missing.
TEST_F(BaseFilesTest, AFullDiskStopsTheBuildAndLeavesNoHalfFile)
{
    // The hook returns an errno value to make a step fail and 0 to let it pass. contains() also
    // catches a longer name built around the file name.
    platform::setFileFaultForTest([](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Write && path.contains(QStringLiteral("VOLL102-05.TXT")) ? ENOSPC : 0;
    });
    RecordedProgress progress;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("VOLL102-07.TXT wird jetzt angelegt"))
            .expect(QStringLiteral("Die Wettart-Datei VOLL102-05.TXT konnte im Ordner"));
        MAIN_Vollbasisdateien_Aufbauen(progress);
        EXPECT_EQ(boxes.count(), 2);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("freien Speicherplatz")));
    }
    EXPECT_FALSE(progress.barVisible);
    const QDir basen(folder.file(QStringLiteral("BASEN")));
    // Files 07 and 06 were written before 05 failed. Hidden entries are listed too, so a leftover
    // temporary file with a leading dot would break the comparison.
    EXPECT_EQ(basen.entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{QStringLiteral("VOLL102-06.TXT"), QStringLiteral("VOLL102-07.TXT")}));

    platform::setFileFaultForTest({});
    kvtest::MessageBoxResponder boxes;
    // The announcement names the largest file still missing, which is now 05 and not 07.
    boxes.expect(QStringLiteral("VOLL102-05.TXT wird jetzt angelegt")).expect(QStringLiteral("erfolgreich angelegt"));
    MAIN_Vollbasisdateien_Aufbauen();
    EXPECT_EQ(basen.entryList(QDir::Files | QDir::Hidden).size(), 7);
}

// The tables are indexed by length and by number from 1, in the order of the file records. Number
// 4 of length 2 is 3, or 10 in base 3: X1 in signs and BA in class letters. Number 729 = 3^6 is
// the last of length 6.
TEST_F(BaseFilesTest, SequenceTables)
{
    setDerivedBetTypeValues(QStringLiteral("X"));
    buildSequenceTables(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    EXPECT_EQ(g_SQ_sSequenzZeichen[2][4], QStringLiteral("X1"));
    EXPECT_EQ(g_SQ_sSequenzGT[2][4], QStringLiteral("BA"));
    EXPECT_EQ(g_SQ_sSequenzZeichen[6][729], QStringLiteral("222222"));
    EXPECT_EQ(g_SQ_sSequenzZeichen[1][2], QStringLiteral("X"));
    // New class letters take effect at once.
    buildSequenceTables(QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("Ü"));
    EXPECT_EQ(g_SQ_sSequenzGT[3][6], QStringLiteral("GAÜ"));
    // Fewer than six games: only the lengths up to the game count.
    g_WETTART_iAnzSpiele = 4;
    setDerivedBetTypeValues(QStringLiteral("0"));
    buildSequenceTables(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    EXPECT_EQ(g_SQ_sSequenzZeichen[4][81], QStringLiteral("2222"));
    // The seven-game builds above filled the longer lengths, so the build has to empty what lies
    // beyond the game count.
    EXPECT_TRUE(g_SQ_sSequenzZeichen[5][1].isEmpty());
}

} // namespace
