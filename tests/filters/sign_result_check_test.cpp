#include "filters/sign_result_check.h"

#include "filter_fixture.h"

using filters::CheckMark;
using ResultCheckTest = kvtest::FilterTest;

namespace {

struct Case {
    const char* name;
    int kind;
    int row;
    const char* min;
    const char* max;
    int selected;         // games 1..selected
    const char* results;  // per game: a sign, '-' no result, 'C' cancelled
    int range;            // possible range of the row
    CheckMark minMark;
    const char* minTitle;
    const char* minTip;
    CheckMark maxMark;
    const char* maxTitle;
    const char* maxTip;
};

const Case kCases[] = {
    {"three missing leave the max open", 0, 1, "", "5", 13, "111---2222222", 13, CheckMark::Keep, "", "",
     CheckMark::Open, "Die Filter-Einstellung kann noch eintreffen!",
     "Es fehlen noch 3 Ergebnisse, um zu entscheiden, ob richtig oder falsch."},
    {"two missing decide the max", 0, 1, "", "5", 13, "111--22222222", 13, CheckMark::Keep, "", "",
     CheckMark::Right, "Die Filter-Einstellung ist richtig!", "Es gab 3 Einser in den ausgewählten 13 Spielen"},
    {"too many hits", 0, 1, "", "2", 13, "111-222222222", 13, CheckMark::Keep, "", "",
     CheckMark::Wrong, "Die Filter-Einstellung trifft nicht zu!", "Es gab 3 Einser in den ausgewählten 13 Spielen"},
    {"a cancelled game counts for the min only", 0, 1, "3", "3", 3, "11C", 3, CheckMark::Right,
     "Diese Filter-Einstellung ist richtig!",
     "Es gab 3 Einser in den ausgewählten 3 Spielen\r\n\r\nHinweis: Es gab dabei ein ausgefallenes Spiel.\r\n"
     "Dieses wurde als richtig getippt bewertet!",
     CheckMark::Right, "Die Filter-Einstellung ist richtig!", "Es gab 2 Einser in den ausgewählten 3 Spielen"},
    {"min out of reach", 0, 1, "4", "", 13, "1--2222222222", 13, CheckMark::Wrong, "Diese Filter-Einstellung trifft nicht zu!",
     "Es gab bisher 1 Eins in den ausgewählten 13 Spielen\r\nund es können nur noch 2 auf max. 3 Einser  hinzukommen",
     CheckMark::Keep, "", ""},
    {"run min out of reach", 0, 5, "6", "", 13, "1121212222---", 13, CheckMark::Wrong,
     "Diese Filter-Einstellung trifft nicht zu!", "Es können max. 5 Einser in Folge in den ausgewählten 13 Spielen erreicht werden",
     CheckMark::Keep, "", ""},
    {"a missing result keeps a run open", 0, 5, "", "9", 13, "11-1222222222", 13, CheckMark::Keep, "", "",
     CheckMark::Open, "Die Filter-Einstellung kann noch eintreffen!",
     "Es fehlt noch ein Ergebnis, um zu entscheiden, ob richtig oder falsch."},
    {"no Kracher", 0, 10, "", "2", 13, "1111111111111", 13, CheckMark::Keep, "", "",
     CheckMark::Right, "Die Filter-Einstellung ist richtig!", "Es gab keinen Kracher in den ausgewählten 13 Spielen"},
    {"no Bombe", 0, 11, "", "2", 13, "1111111111111", 13, CheckMark::Keep, "", "",
     CheckMark::Right, "Die Filter-Einstellung ist richtig!", "Es gab keine Bomben in den ausgewählten 13 Spielen"},
    {"draws compare by sign", 0, 2, "2", "", 3, "X0N", 3, CheckMark::Right, "Diese Filter-Einstellung ist richtig!",
     "Es gab 3 Unentschieden in den ausgewählten 3 Spielen", CheckMark::Keep, "", ""},
    {"changes of signs", 0, 9, "", "1", 4, "1X12", 3, CheckMark::Keep, "", "",
     CheckMark::Wrong, "Die Filter-Einstellung trifft nicht zu!", "Es gab 3 Tippzeichenwechsel in den ausgewählten 4 Spielen"},
    {"above the possible range", 0, 3, "3", "3", 7, "2222222", 2, CheckMark::Inadmissible,
     "Diese Filter-Einstellung ist unzulässig!", "Der höchste Wert aufgrund der ausgewählten 7 Spiele darf nur 2 sein!",
     CheckMark::Inadmissible, "Die Filter-Einstellung ist unzulässig!",
     "Der höchste Wert aufgrund der ausgewählten 7 Spiele darf nur 2 sein!"},
    {"no result yet", 0, 1, "1", "3", 5, "-----", 5, CheckMark::Keep, "", "", CheckMark::Keep, "", ""},
    {"base tip hit in two games", 1, 1, "1", "", 2, "12", 2, CheckMark::Right, "Diese Filter-Einstellung ist richtig!",
     "Es gab einen A-Treffer (Grundtipp)\r\nin den beiden ausgewählten Spielen", CheckMark::Keep, "", ""},
    // Game 3 is the bank "2" (result 1: C), game 4 the two-way "10" (result 2: C).
    {"surprises of a bank and a two-way", 1, 3, "2", "", 4, "--12", 4, CheckMark::Right,
     "Diese Filter-Einstellung ist richtig!", "Es gab 2 C-Treffer (Überraschungen)\r\nin den ausgewählten 4 Spielen",
     CheckMark::Keep, "", ""},
    {"the draw of a bank is its alternative", 1, 2, "1", "", 1, "--0", 3, CheckMark::Right,
     "Diese Filter-Einstellung ist richtig!", "Es gab einen B-Treffer (Ausweichtipp)\r\nim ausgewählten Spiel",
     CheckMark::Keep, "", ""},
};

} // namespace

TEST_F(ResultCheckTest, SignCheckAgainstResults)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        kvtest::freshState();
        kvtest::betType(13, QStringLiteral("0"));
        g_WETTART_logSpielausfall2 = true;
        g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("1");
        g_TIPPPLAN_sGrundtipp[2] = QStringLiteral("10");
        g_TIPPPLAN_sGrundtipp[3] = QStringLiteral("2");
        g_TIPPPLAN_sGrundtipp[4] = QStringLiteral("10");
        for (int g = 1; g <= 4; ++g)
            g_TIPP_iWegeJeSpiel[g] = int(g_TIPPPLAN_sGrundtipp[g].size());
        g_BLOCKFILTER_iFilterArtNr = c.kind;
        std::vector<int> games;
        const QString results = QString::fromLatin1(c.results);
        filters::ResultCells cells;
        // The case's games; for the shorter two-game and one-game cases the last ones.
        const int first = results.size() - c.selected + 1;
        for (int i = 0; i < c.selected; ++i)
            g_BLOCKFILTER_iSpielauswahl[c.kind][1][first + i] = 1;
        for (int g = 1; g <= results.size(); ++g) {
            const QChar r = results[g - 1];
            if (r == QLatin1Char('C'))
                cells.matchDay[g] = QStringLiteral("XX");
            else if (r != QLatin1Char('-'))
                cells.sign[g] = QString(r);
        }
        kvtest::limits(c.kind, 1, c.row, QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        g_BLOCKFILTER_iBereichMax[c.row] = c.range;

        const filters::RowCheck check = filters::checkSignRow(c.kind, 1, c.row, cells);
        EXPECT_EQ(check.min.mark, c.minMark);
        EXPECT_EQ(check.min.title, QString::fromUtf8(c.minTitle));
        EXPECT_EQ(check.min.tip, QString::fromUtf8(c.minTip));
        EXPECT_EQ(check.max.mark, c.maxMark);
        EXPECT_EQ(check.max.title, QString::fromUtf8(c.maxTitle));
        EXPECT_EQ(check.max.tip, QString::fromUtf8(c.maxTip));
    }
}

TEST_F(ResultCheckTest, CancelledGamesAndRowsOutsideTheCheck)
{
    kvtest::betType(5);
    g_WETTART_logSpielausfall2 = true;
    kvtest::select(0, 2, {1, 2, 3});
    filters::ResultCells cells;
    cells.sign[1] = QStringLiteral("1");
    cells.matchDay[2] = cells.matchDay[3] = cells.matchDay[5] = QStringLiteral("XX");
    QString hint;
    int count = 0;
    EXPECT_EQ(FILTERKONTROLLE_FUNC_iAusgefalleneSpiele(cells, 2, hint, count), 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(hint, QStringLiteral("\r\n\r\nHinweis: Es gab 2 ausgefallene Spiele.\r\nDiese wurden als richtig getippt bewertet!"));
    // The W/Q check passes block 99: nothing selected, the settled games still counted.
    EXPECT_EQ(FILTERKONTROLLE_FUNC_iAusgefalleneSpiele(cells, 99, hint, count), 4);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(hint.isEmpty());

    // Rows 13 and 14 and the other kinds are not this check's.
    kvtest::limits(0, 2, 13, QStringLiteral("1"), QString());
    EXPECT_FALSE(filters::checkSignRow(0, 2, 13, cells).evaluated);
    EXPECT_FALSE(filters::checkSignRow(2, 2, 1, cells).evaluated);
}
