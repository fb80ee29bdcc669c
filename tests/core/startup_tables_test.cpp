/*
 * Checks the tables built at program start: the weights that number tip rows, the hit counts of
 * full systems, the vocabulary, and the system table filled from fixed-width records. The first
 * three are globals that a fill function writes and the tests read directly. Some tests read them
 * without filling them and rely on that having happened before. The record tests pass in a table
 * of their own and touch no global one.
 */
#include "core/startup_tables.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Adds the weights of all signs to 1. For "102" the signs have the ranks 0, 1 and 2, which gives 1
// + 0*9 + 1*3 + 2*1 = 6.
int rowNumber(const QString& signs)
{
    const int n = int(signs.size());
    int r = 1;
    for (int p = 1; p <= n; ++p)
        r += g_TIPP_nReihenGewicht(n, p, signs[p - 1].unicode()); // indexed by the digit's code
    return r;
}

TEST(RowWeights, NumberRowsInSignOrderOneDrawTwo)
{
    MAIN_Reihengewichte_Aufbauen();
    // The last row of 15 games has the number 3^15 = 14348907, so the numbers run without a gap
    // from 1 to the count of all rows.
    const struct { const char* row; int number; } cases[] = {
        {"111", 1}, {"110", 2}, {"112", 3}, {"101", 4}, {"100", 5}, {"102", 6}, {"222", 27},
        {"111111111111111", 1}, {"222222222222222", 14348907}};
    for (const auto& c : cases)
        EXPECT_EQ(rowNumber(QString::fromLatin1(c.row)), c.number) << c.row;
}

TEST(RowWeights, SignValueAndDigitKeysAgreeAndRestIsZero)
{
    // A weight is the rank of the sign (1, 0, 2 rank as 0, 1, 2) times 3^(n - p); the draw in the
    // first of 15 games therefore weighs 3^14 = 4782969.
    EXPECT_EQ(g_TIPP_nReihenGewicht(15, 1, 2), 9565938); // the largest weight, 2*3^14
    EXPECT_EQ(g_TIPP_nReihenGewicht(15, 1, 0), 4782969);
    EXPECT_EQ(g_TIPP_nReihenGewicht(3, 3, 0), 1);
    // 48 is the character code of the digit 0, so a table index may be either the sign's value or
    // its character.
    for (int n = 1; n <= 15; ++n)
        for (int p = 1; p <= n; ++p)
            for (int c = 0; c <= 2; ++c)
                ASSERT_EQ(g_TIPP_nReihenGewicht(n, p, c), g_TIPP_nReihenGewicht(n, p, 48 + c));
    EXPECT_EQ(g_TIPP_nReihenGewicht(3, 4, 2), 0);  // beyond the games
    EXPECT_EQ(g_TIPP_nReihenGewicht(0, 0, 0), 0);
    EXPECT_EQ(g_TIPP_nReihenGewicht(3, 1, 20), 0); // neither a sign value nor a digit
    // the flat index n + 16*p + 256*c addresses the same entry
    EXPECT_EQ(g_TIPP_nReihenGewicht[3 + 16 * 1 + 256 * 50], 18);
}

TEST(FullSystemHits, WorkedExamples)
{
    MAIN_Vollsystemtreffer_Aufbauen();
    // hits[n - 1] is the number of rows with n - 1 wrong games when the result lies within the
    // system. A two-way can be wrong in one way and a three-way in two, so 2/1 follows from (1 +
    // x)^2 * (1 + 2x) = 1 + 4x + 5x^2 + 2x^3.
    const struct { int i, j; int hits[7]; } cases[] = {
        {2, 1, {1, 4, 5, 2, 0, 0, 0}},
        {0, 15, {1, 30, 420, 3640, 21840, 96096, 320320}},
        {15, 0, {1, 15, 105, 455, 1365, 3003, 5005}},
        {0, 3, {1, 6, 12, 8, 0, 0, 0}},
    };
    for (const auto& c : cases)
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(g_GARANTIE_nVollsystemTreffer(c.i, c.j, n), c.hits[n - 1]) << c.i << "/" << c.j << " n=" << n;
    // With three games at most three can be wrong, so the seven counts cover every row: 2^2 * 3 =
    // 12.
    int sum = 0;
    for (int n = 1; n <= 7; ++n)
        sum += g_GARANTIE_nVollsystemTreffer(2, 1, n);
    EXPECT_EQ(sum, 12);
    // unused planes and pairs stay 0
    EXPECT_EQ(g_GARANTIE_nVollsystemTreffer(2, 1, 0), 0);
    EXPECT_EQ(g_GARANTIE_nVollsystemTreffer(0, 0, 1), 0);
    // Eight two-ways and eight three-ways would need 16 games, one more than the 15 of the largest
    // system.
    EXPECT_EQ(g_GARANTIE_nVollsystemTreffer(8, 8, 1), 0);
}

TEST(Vocabulary, TablesHoldTheirTexts)
{
    fillTipKindsAndAuthors();
    fillVocabularyTables();
    EXPECT_EQ(g_SYSTEM_sTippArt[5], "Importierter Tipp");
    // The author names checked here begin at 251; the empty entry before them catches a block
    // filled one place too early.
    EXPECT_TRUE(g_SYSTEM_sAutor[250].isEmpty());
    for (int k = 251; k <= 255; ++k)
        EXPECT_TRUE(g_SYSTEM_sAutor[k].startsWith("Autor ")) << k;
    EXPECT_EQ(g_DRUCKEN_sBundesland[0], "<kein Bundesland>");
    EXPECT_EQ(g_DRUCKEN_sBundesland[16], QString::fromUtf8("Thüringen"));
    EXPECT_EQ(g_DRUCKEN_sBundeslandKZ[15], "SL"); // shares Saarland's code
    EXPECT_EQ(g_DRUCKEN_sBundeslandKZ[12], "SL");
    EXPECT_EQ(g_FILTERUNG_sTeilKZ[7], "ZK");
    EXPECT_EQ(g_FILTERUNG_sTeilName[5], "Wahrscheinlichkeits- und Quoten-Filter");
    EXPECT_EQ(g_TIPPPLAN_sWegArt[3], "Dreiweg");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferName[13], "Dreizehner");
    EXPECT_EQ(g_TIPPREIHEN_sZeichenNamePlural[1], "Einser");
    EXPECT_EQ(g_TIPPREIHEN_sGrundtippNamePlural[3], QString::fromUtf8("Überraschungen"));
    EXPECT_EQ(g_SPIELPLAN_sAktualitaet[4], "Archiv");
    // The week starts with Sunday as 1, unlike Qt's dayOfWeek, where Monday is 1.
    EXPECT_EQ(g_SPIELPLAN_sWochentagKZ[1], "SO");
    EXPECT_EQ(g_SPIELPLAN_sWochentagKZ[7], "SA");
    EXPECT_EQ(g_SCHEINDRUCK_iSchrittweite[4], 10);
    EXPECT_EQ(g_BLOCKFILTER_sFilterArtKZ[3], "DF");
}

TEST(Vocabulary, SignSuccessorAndPredecessor)
{
    // The signs form the ring 1, 0, 2 and back to 1, the same order that numbers the rows. Each
    // predecessor undoes the successor.
    const struct { int sign, next, prev; } cases[] = {{1, 0, 2}, {0, 2, 1}, {2, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(g_TIPP_iZeichenNachfolger[c.sign], c.next);
        EXPECT_EQ(g_TIPP_iZeichenVorgaenger[c.sign], c.prev);
    }
}

TEST(Vocabulary, FilterKindOfEveryRemovalCode)
{
    // The codes sit mostly at the ends of ranges: 64 is the last of kind 1, 65 the first of kind
    // 2. Kind 9 covers the gaps between the ranges, such as 129 to 180.
    const struct { int code, kind; } cases[] = {
        {0, 0}, {1, 1}, {64, 1}, {65, 2}, {128, 2}, {129, 9}, {180, 9}, {181, 3}, {200, 3},
        {201, 4}, {220, 4}, {221, 9}, {233, 5}, {237, 6}, {240, 7}, {241, 8}, {254, 9}, {255, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(g_FILTERUNG_iFilterArt[c.code], c.kind) << c.code;
}

// Builds one record in the fixed column widths. The two zeros fill columns that belong to no
// plane, one after p4 and one after p8. The widths are only minimums, so a number too long for its
// column would shift all that follow; the size check catches that.
QByteArray record(int i, int j, int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7, int p8)
{
    const QByteArray r = QString::asprintf("%2d%3d%9d%7d%6d%5d%4d%3d%7d%6d%5d%4d%3d%14s\r\n", i, j, p0, p1, p2, p3,
                                           p4, 0, p5, p6, p7, p8, 0, "")
                             .toLatin1();
    EXPECT_EQ(r.size(), 80);
    return r;
}

TEST(SysInfoRecords, FieldsGoToTheirPlanes)
{
    core::SysInfoTable t{};
    QByteArray bytes = record(2, 1, 12, 5, 3, 2, 1, 4, 3, 2, 1) + record(0, 3, 27, 5, 3, 1, 1, 5, 3, 1, 1);
    bytes += record(2, 1, 12, 6, 3, 2, 1, 4, 3, 2, 1); // a later record of the same pair wins
    bytes += record(16, 1, 99, 99, 99, 99, 99, 99, 99, 99, 99); // no place in the table: skipped
    // The fragment already holds the pair 1/1 and a complete row count of 3, so the 0 expected for
    // that pair below shows that it was dropped as a whole.
    bytes += QByteArray(" 1  1        3"); // trailing partial record ignored
    core::loadSysInfoRecords(bytes, t);
    const int expected[] = {12, 6, 3, 2, 1, 4, 3, 2, 1};
    for (int plane = 0; plane <= 8; ++plane)
        EXPECT_EQ(t(2, 1, plane), expected[plane]) << plane;
    EXPECT_EQ(t(0, 3, 0), 27);
    EXPECT_EQ(t(1, 1, 0), 0);
    EXPECT_EQ(t(15, 15, 0), 0); // the loaded flag is the reader's business
}

TEST(SysInfoRecords, EmptyInputLoadsNothing)
{
    core::SysInfoTable t{};
    core::loadSysInfoRecords(QByteArray(), t);
    // The flat index reaches every element, including those no pair of a real system uses.
    for (std::size_t k = 0; k < core::SysInfoTable::kSize; ++k)
        ASSERT_EQ(t[k], 0);
}

} // namespace
