// The block-filter model: its tip-INI sections, the possible ranges of the criterion rows,
// the current block and the move of selections by rank.
#include "filter_fixture.h"

#include "core/ini_access.h"
#include "filters/exchange_tables.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>

using namespace kvtest;
using namespace filters;

namespace {

// EXPECT is used because ASSERT cannot stand in a function that returns a value. If the file does
// not open, the result is an empty array and the comparisons fail later.
QByteArray fixture()
{
    QFile f(QStringLiteral(KV_TEST_DATA_DIR "/filters/tip_sections.ini"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Each test gets its own temporary program folder and a bet type of 13 games, so nothing read or
// written here touches another test's files.
class BlockModel : public FilterTest {
protected:
    void SetUp() override
    {
        FilterTest::SetUp();
        betType(13);
    }
    TempProgramFolder folder{false};
};

// Two of the kinds have their own reading functions, the sequence kind goes through the general
// ones by section name, once for the inputs and once for the results. writeAll() is the exact
// counterpart and must cover the same sections.
void readAll(const QString& tip)
{
    TZ_Filterdaten_Einlesen(tip, true);
    GT_Filterdaten_Einlesen(tip, true);
    BLOCKFILTER_Eingabewerte_Einlesen(QStringLiteral("SQ-FILTER EINGABEWERTE"), tip);
    BLOCKFILTER_Ergebnisse_Einlesen(QStringLiteral("SQ-FILTER ERGEBNISSE"), tip);
}

void writeAll(const QString& tip)
{
    TZ_Filterdaten_Schreiben(tip);
    GT_Filterdaten_Schreiben(tip);
    BLOCKFILTER_Eingabewerte_Schreiben(QStringLiteral("SQ-FILTER EINGABEWERTE"), tip);
    BLOCKFILTER_Ergebnisse_Schreiben(QStringLiteral("SQ-FILTER ERGEBNISSE"), tip);
}

} // namespace

TEST_F(BlockModel, SectionsRoundTripByteForByte)
{
    // The functions take the path of the tip and work on the INI file with the same base name
    // beside it, so the fixture is stored as TEST.INI and addressed as TEST.TIPP.
    folder.writeFile(QStringLiteral("TIPPS/DE13/TEST.INI"), fixture());
    const QString tip = folder.file(QStringLiteral("TIPPS/DE13/TEST.TIPP"));
    readAll(tip);
    // Index 0 is the number of selected games, the indexes from 1 on are the flags of the games:
    // block 4 has four games, and game 13 is one of them.
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][4][0], 4);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][4][13], 1);
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[0][4], 1);
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][1][2], QStringLiteral("1"));
    EXPECT_EQ(g_BLOCKFILTER_sBereich[0][1][9], QStringLiteral("0...2"));
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[0][4][3], 43);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[1][2], 11);
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[2][1][13], QStringLiteral("1"));
    // Blocks without keys read back empty.
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][0], 0);
    EXPECT_TRUE(g_BLOCKFILTER_sMinimum[0][2][1].isEmpty());

    writeAll(tip);
    // Writing what was just read must not change a byte of the existing file, including its order
    // and line ends.
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/TEST.INI")), fixture());

    // Through a new file: written, read, written again, the same bytes.
    const QString copy = folder.file(QStringLiteral("TIPPS/DE13/COPY.TIPP"));
    writeAll(copy);
    const QByteArray first = folder.readFile(QStringLiteral("TIPPS/DE13/COPY.INI"));
    // The memory is emptied before reading. Otherwise a key missing from the new file would go
    // unnoticed, as the old value would still be there.
    for (int kindIndex = 0; kindIndex < 3; ++kindIndex)
        clearBlockFilterData(kindIndex, true, true, 0, 0, kRows);
    readAll(copy);
    const QString again = folder.file(QStringLiteral("TIPPS/DE13/AGAIN.TIPP"));
    writeAll(again);
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/AGAIN.INI")), first);
    // The list starts with a separator and has one entry per block, so the 1 in fourth place is
    // the negated block 4.
    EXPECT_TRUE(first.contains("Filter-Negierung=;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"));
}

TEST_F(BlockModel, BlockWithoutGamesIsDeletedAndFlagsWithoutCountAreKept)
{
    folder.writeText(QStringLiteral("TIPPS/DE13/T.INI"), QString());
    const QString tip = folder.file(QStringLiteral("TIPPS/DE13/T.TIPP"));
    select(0, 1, {1, 2});
    limits(0, 1, 1, QStringLiteral("1"), QString());
    TZ_Filterdaten_Schreiben(tip);
    // Only the selection is emptied; the limit in row 1 was not cleared here. Saving must still
    // remove the keys that the first save wrote for block 1.
    select(0, 1, {});
    TZ_Filterdaten_Schreiben(tip);
    const QString text = folder.readText(QStringLiteral("TIPPS/DE13/T.INI"));
    EXPECT_FALSE(text.contains(QStringLiteral("Spielauswahl 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Minimum 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Betroffen 1")));

    // Flags set while the stored count is still 0: the selection survives saving.
    g_BLOCKFILTER_iSpielauswahl[0][3][5] = 1;
    g_BLOCKFILTER_iSpielauswahl[0][3][0] = 0;
    limits(0, 3, 2, QString(), QStringLiteral("4"));
    TZ_Filterdaten_Schreiben(tip);
    // Emptied so that flag and limit can only come from the file. The count then comes back as 1,
    // in line with the one flag and not with the old 0.
    clearBlockFilterData(0, true, true, 0, 0, kRows);
    TZ_Filterdaten_Einlesen(tip, true);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][3][5], 1);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][3][0], 1);
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][3][2], QStringLiteral("4"));
}

TEST_F(BlockModel, ShortListsAndUnknownSections)
{
    const QString tip = folder.file(QStringLiteral("TIPPS/DE13/S.TIPP"));
    // The minimum list ends after row 12 and the maximum list after row 1. The rows beyond the end
    // must read as empty, not as a repeated last value.
    folder.writeText(QStringLiteral("TIPPS/DE13/S.INI"),
                     QStringLiteral("[GT-FILTER EINGABEWERTE]\nMinimum 2=;1;2;3;4;5;6;7;8;9;10;11;12\nMaximum 2=;7\n"));
    GT_Filterdaten_Einlesen(tip, false);
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[1][2][12], QStringLiteral("12"));
    EXPECT_TRUE(g_BLOCKFILTER_sMinimum[1][2][13].isEmpty());
    EXPECT_TRUE(g_BLOCKFILTER_sMinimum[1][2][14].isEmpty());
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[1][2][1], QStringLiteral("7"));
    EXPECT_TRUE(g_BLOCKFILTER_sMaximum[1][2][2].isEmpty());

    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Bereich ungültig: XY-FILTER"));
    // A section name that belongs to no kind is reported by a message whose title names the
    // procedure.
    BLOCKFILTER_Eingabewerte_Schreiben(QStringLiteral("XY-FILTER"), tip);
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("BLOCKFILTER_Eingabewerte_Schreiben"));
}

// Computes how often each row's criterion can occur at most for the selected games. The order
// matters: kind and block are set, then the selection is evaluated, then the ranges are computed
// from it.
TEST_F(BlockModel, RangesOfTheCriterionRows)
{
    plan({"1", "10", "1", "0", "X", "102", "12", "20", "21", "1", "1", "2", "0"});
    g_TIPPPLAN_sKracher[2] = QStringLiteral("0");
    g_TIPPPLAN_sBomben[2] = QStringLiteral("0");
    g_TIPPPLAN_sBomben[6] = QStringLiteral("2");
    g_BLOCKFILTER_iFilterArtNr = kKindTZ;
    g_BLOCKFILTER_iAktBlockNr[0] = 1;
    select(0, 1, {1, 2, 3});
    FILTERUNG_Spielauswahl_Ermitteln(0, 1);
    ASSERT_TRUE(BLOCKFILTER_Bereiche_Errechnen());
    // Games 1 to 3 are "1", "10" and "1", which gives two neighbouring pairs. The "0" is possible
    // in game 2 only, so row 2 ends at 1, and no game has a "2", so row 3 ends at 0.
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[9], 2);   // bank, two-way, bank: both pairs can differ
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[1], 3);   // "1" occurs in each
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[2], 1);
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[3], 0);
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[12], 1);
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[14], 3);
    EXPECT_EQ(g_BLOCKFILTER_sBereich[0][1][9], QStringLiteral("0...2"));

    // Equal banks alone cannot change; "0" and "X" are the same sign.
    select(0, 2, {4, 5});
    g_BLOCKFILTER_iAktBlockNr[0] = 2;
    FILTERUNG_Spielauswahl_Ermitteln(0, 2);
    BLOCKFILTER_Bereiche_Errechnen();
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[9], 0);

    // Base-tip kind: runs along the selection list; rows 1 and 5 are always n.
    g_BLOCKFILTER_iFilterArtNr = kKindGT;
    g_BLOCKFILTER_iAktBlockNr[1] = 3;
    // Games 2, 7 and 9 are "10", "12" and "21": each has a second sign, so row 6 reaches 3, and
    // none has a third, so row 7 stays at 0.
    select(1, 3, {2, 7, 9});
    FILTERUNG_Spielauswahl_Ermitteln(1, 3);
    BLOCKFILTER_Bereiche_Errechnen();
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[6], 3);
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[7], 0);
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[1], 3);
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[5], 3);
    // The texts went to the base-tip block only, never to the blocks of the other kinds.
    EXPECT_EQ(g_BLOCKFILTER_sBereich[1][3][6], QStringLiteral("0...3"));
    EXPECT_TRUE(g_BLOCKFILTER_sBereich[0][3][6].isEmpty());
    EXPECT_TRUE(g_BLOCKFILTER_sBereich[2][0][6].isEmpty());
    EXPECT_EQ(g_BLOCKFILTER_sBereich[0][2][9], QStringLiteral("0...0"));

    // Kind 4 does not exist; the function refuses it and returns false.
    g_BLOCKFILTER_iFilterArtNr = 4;
    EXPECT_FALSE(BLOCKFILTER_Bereiche_Errechnen());
}

TEST_F(BlockModel, CurrentBlockAndRankMove)
{
    select(0, 7, {3});
    select(0, 12, {4});
    g_BLOCKFILTER_iAktBlockNr[0] = 5;
    g_BLOCKFILTER_iAktBlockNr[1] = 0;
    // One call checks both kinds. Block 5 of kind 0 is not in use, so 7 takes over, the first of
    // the two used blocks. Kind 1 has no used block and falls back to 1.
    BLOCKFILTER_Aktuellen_Block_Prüfen(0, 1);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[0], 7);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[1], 1);

    // Games 1 and 2 had the ranks 4 and 7 in the other tip; here games 3 and 8 have them.
    folder.writeText(QStringLiteral("TIPPS/DE13/OTHER.INI"),
                     QStringLiteral("[TIPP-PLAN]\nRangfolge=;4;7;1;2;3;5;6;8;9;10;11;12;13\n"));
    for (int g = 1; g <= 13; ++g)
        g_TIPPPLAN_sRangfolge[g] = QString::number(g == 3 ? 4 : g == 8 ? 7 : g == 4 ? 3 : g == 7 ? 8 : g);
    select(1, 1, {1, 2});
    select(1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    select(1, 3, {6}); // rank 5 in the other tip, given to no game here
    // Set after the loop, which gave rank 5 to game 5. With 14 in its place no game here has rank
    // 5 any more.
    g_TIPPPLAN_sRangfolge[5] = QStringLiteral("14");
    BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen(folder.file(QStringLiteral("TIPPS/DE13/OTHER.TIPP")), 1);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][1][g], g == 3 || g == 8 ? 1 : 0) << g;
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][1][0], 2);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][2][13], 1); // all games: left as it is
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][3][g], 0) << g; // the rank is gone: the game drops out
}

// Each game has a small table that replaces one sign by another. The sequence form turns a game's
// first sign into 1, its second into 0 and its third into 2; the difference form leads from these
// places back to the signs.
TEST_F(BlockModel, ExchangeTables)
{
    plan({"021", "1", "0", "2", "X1", "12", "20"});
    GT_Austauschtabelle_Für_SQ(true);
    // Joins the replacements for 1, 0 and 2 in this order, so "102" means that nothing is
    // exchanged.
    auto row = [](int g) {
        return g_GT_sAustauschtabelle[1][g] + g_GT_sAustauschtabelle[0][g] + g_GT_sAustauschtabelle[2][g];
    };
    // Game 1 is "021": 0 becomes 1, 2 becomes 0 and 1 becomes 2, read in the order 1, 0, 2 as
    // "210". The difference form below gives "021" for it. In "X1" the X counts as 0.
    const char* const sq[8] = {"", "210", "102", "210", "021", "012", "120", "201"};
    for (int g = 1; g <= 7; ++g)
        EXPECT_EQ(row(g), QString::fromLatin1(sq[g])) << g;
    GT_Austauschtabelle_Für_DF(true);
    const char* const df[8] = {"", "021", "102", "012", "201", "012", "120", "201"};
    for (int g = 1; g <= 7; ++g)
        EXPECT_EQ(row(g), QString::fromLatin1(df[g])) << g;
    GT_Austauschtabelle_Für_SQ(false);
    for (int g = 1; g <= 7; ++g)
        EXPECT_EQ(row(g), QStringLiteral("102")) << g;

    // A game without ways keeps its entries and is reported.
    g_TIPP_iWegeJeSpiel[4] = 0;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("GT_Austauschtabelle"));
    GT_Austauschtabelle_Für_SQ(true);
    EXPECT_EQ(row(4), QStringLiteral("102"));
    EXPECT_EQ(row(1), QStringLiteral("210"));
}

TEST_F(BlockModel, StageCountersInTheKeyData)
{
    folder.writeText(QStringLiteral("TIPPS/DE13/C.INI"), QStringLiteral("[ECKDATEN]\nWege=;3;3\n"));
    const QString tip = folder.file(QStringLiteral("TIPPS/DE13/C.TIPP"));
    g_TIPP_nAnzKombiTippPlan = 729;
    // 729 tips less 100 leave 629, less 50 leave 579; the stages with 0 change nothing, and the
    // last 9 leave 570. In total 159 are removed.
    setCounters(729, {100, 50, 0, 0, 0, 0, 9});
    tipplan::writeCounterKeys(tip);
    const QString text = folder.readText(QStringLiteral("TIPPS/DE13/C.INI"));
    EXPECT_TRUE(text.contains(QStringLiteral("Tipps vor Rangkürzung=579")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tippreihen Rest=570")));
    // The key that was there before must survive when the counters are written into the same
    // section.
    EXPECT_TRUE(text.contains(QStringLiteral("Wege=;3;3")));
    // Set to zero, so the numbers checked below are read or worked out from the file.
    setCounters(0, {});
    g_TIPP_nAnzKombiTippPlan = 0;
    tipplan::readCounterKeys(tip);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 729);
    EXPECT_EQ(g_TIPP_nAnzEntfZK, 9);
    EXPECT_EQ(g_TIPP_nAnzTippsVorGT, 629);
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 159);
}

TEST_F(BlockModel, NumbersBeyondAnIntReadAsZero)
{
    // Hand-edited numbers that no int holds: none may turn a block negated or select a game.
    folder.writeText(QStringLiteral("TIPPS/DE13/BIG.INI"),
                     QStringLiteral("[TIPP-PLAN]\r\n"
                                    "Rangfolge=;8E9;101;-9E18;1E400\r\n"
                                    "[SQ-FILTER EINGABEWERTE]\r\n"
                                    "Filter-Negierung=;9999999999;0;-3000000000\r\n"
                                    "Anzahl Spiele pro Block=;1E10;2\r\n"
                                    "Spielauswahl 1=;1E12;1;-1E300\r\n"
                                    "[SQ-FILTER ERGEBNISSE]\r\n"
                                    "Betroffen 1=;5E9;7\r\n"
                                    "Gefiltert pro Block=;1E309\r\n"));
    const QString tip = folder.file(QStringLiteral("TIPPS/DE13/BIG.TIPP"));
    BLOCKFILTER_Eingabewerte_Einlesen(QStringLiteral("SQ-FILTER EINGABEWERTE"), tip);
    BLOCKFILTER_Ergebnisse_Einlesen(QStringLiteral("SQ-FILTER ERGEBNISSE"), tip);
    // A number out of range becomes 0 on its own and leaves its neighbours in place: the 2, the 1
    // and the 7 next to such entries are still read at their positions.
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[kKindSQ][1], 0);
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[kKindSQ][3], 0);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][0], 0);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][2][0], 2);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][1], 0);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][2], 1);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][3], 0);
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[kKindSQ][1][1], 0);
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[kKindSQ][1][2], 7);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][1], 0);

    // Ranks of the plan, old (from the file) and new, that no int holds select nothing.
    g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][0] = 1;
    g_TIPPPLAN_sRangfolge[1] = QStringLiteral("8E9");
    g_TIPPPLAN_sRangfolge[2] = QStringLiteral("-1E19");
    // The same file now serves as the other tip. Game 2 had rank 101 there, and the new ranks of
    // games 1 and 2 fit no int, so the selection ends up empty.
    BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen(tip, kKindSQ);
    for (int g = 1; g <= kGames; ++g)
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][g], 0) << g;

    BLOCKFILTER_Eingabewerte_Schreiben(QStringLiteral("SQ-FILTER EINGABEWERTE"), tip);
    // Saving writes the zeros that were read, so the oversized numbers are gone from the file.
    EXPECT_TRUE(folder.readText(QStringLiteral("TIPPS/DE13/BIG.INI"))
                    .contains(QStringLiteral("Filter-Negierung=;0;0;0;0;")));
}
