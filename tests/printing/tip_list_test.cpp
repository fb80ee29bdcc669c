// The lines of the tip list: page header, fixture block, blocks of 72 rows in groups of 12,
// page breaks by the number of games, the member-share page, and the PDF's differences.
#include "core/numbers.h"
#include "filters/structure_count.h"
#include "platform/thread_pool.h"
#include "printing/tip_list_fixture.h"

#include <QRegularExpression>

using namespace kvtest;
using printing::TipListMedium;

namespace {

const QString kRule = QString(87, QLatin1Char('='));

// Lines starting with the range text of a block.
QStringList rangeLines(const QStringList& page)
{
    return page.filter(QRegularExpression(QStringLiteral("^     Tippreihen ")));
}

int countPages(const std::vector<QStringList>& pages) { return int(pages.size()); }

class TipList : public TipListFixture {};

} // namespace

TEST_F(TipList, ThirtyRowsMakeOnePageWithTheFixtureBlockAndOneBlock)
{
    playRows(30);
    g_SPIELPLAN_sHeim[1] = QStringLiteral("Borussia Dortmund");
    g_SPIELPLAN_sGast[1] = QStringLiteral("Schalke 04");
    g_STRUKTUR_nAnzDivStrukturen[6][1][1] = 30;
    g_STRUKTUR_sPrzDivStrukturen[6][1][1] = QStringLiteral("100 %");
    const auto pages = compose(TipListMedium::Paper);
    ASSERT_EQ(countPages(pages), 1);
    const QStringList& p = pages[0];
    ASSERT_EQ(p.size(), 1 + 2 + 2 + 18 + 2 + 2 + 13);
    EXPECT_EQ(p[0], QString()); // the paper list starts one line down
    EXPECT_EQ(p[1], kRule);
    EXPECT_EQ(p[2], QStringLiteral("KelvoraIII-Tippdatei: WOCHE11") + QString(21, QLatin1Char(' '))
                        + QStringLiteral("          14.03.2026   Seite: 1 von 1"));
    EXPECT_EQ(p[2].size(), 87);
    EXPECT_EQ(p[3], kRule);
    EXPECT_EQ(p[4], QString());
    EXPECT_TRUE(p[5].startsWith(QStringLiteral("Deutschland 13er-Ergebniswette ")) && p[5].contains(QStringLiteral(" 2026-11 vom"))) << p[5].toStdString();
    EXPECT_EQ(p[8], QStringLiteral(" 1:  Borussia Dortmund   - Schalke 04            100%   0%   0%      30       0       0"));
    EXPECT_TRUE(p[22].endsWith(QStringLiteral("30 Tippreihen ges."))) << p[22].toStdString();
    EXPECT_EQ(p[23], QString());
    EXPECT_EQ(p[24], QString());
    // The whole list fits into one block: no total in the range line.
    EXPECT_EQ(p[25], QStringLiteral("     Tippreihen 1 bis 30"));
    EXPECT_EQ(p[26], QStringLiteral("     ------------  ------------  ------"));
    // Plan positions 3, 6, 9, ...: game 13 always shows the third sign, game 12 turns every row.
    EXPECT_EQ(p[39], QStringLiteral("13:  222222222222  222222222222  222222"));
    EXPECT_EQ(p[38], QStringLiteral("12:  102102102102  102102102102  102102"));
    EXPECT_EQ(p[27], QStringLiteral(" 1:  111111111111  111111111111  111111"));
}

TEST_F(TipList, PagesByRowsAndGames)
{
    struct Case {
        int games, rows;
        bool members;
        int pages;
    };
    // 13 games: two blocks on the first page, four on every further page.
    const Case cases[] = {{13, 144, false, 1}, {13, 145, false, 2}, {13, 432, false, 2}, {13, 433, false, 3},
                          {13, 30, true, 2},   {15, 144, false, 1}, {15, 361, false, 3}, {6, 288, false, 1},
                          {6, 289, false, 2},  {3, 289, false, 2},  {7, 649, false, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(printing::tipListPageCount(c.rows, c.games, c.members), c.pages) << c.games << " games, " << c.rows << " rows";

    // The composed list breaks where the count says, and every header names the count.
    for (int R : {144, 145, 433}) {
        playRows(R);
        const auto pages = compose(TipListMedium::Paper);
        const int m = printing::tipListPageCount(R, 13, false);
        ASSERT_EQ(countPages(pages), m) << R;
        for (int k = 1; k <= m; ++k) {
            const QStringList& page = pages[std::size_t(k - 1)];
            EXPECT_TRUE(page.filter(QStringLiteral("Seite: %1 von %2").arg(k).arg(m)).size() == 1) << R << " page " << k;
            EXPECT_EQ(rangeLines(page).size(), k == 1 ? std::min(2, (R + 71) / 72) : std::min(4, (R - 144 - 288 * (k - 2) + 71) / 72));
        }
        // Exactly one fixture block, on page 1.
        int blocks = 0;
        for (const QStringList& page : pages)
            blocks += page.filter(QStringLiteral("Tippreihen ges.")).size();
        EXPECT_EQ(blocks, 1);
    }
}

TEST_F(TipList, BlocksOf72RowsNameTheTotalAndEndWithTheLastRow)
{
    playRows(73);
    auto pages = compose(TipListMedium::Paper);
    ASSERT_EQ(countPages(pages), 1);
    const QStringList& p = pages[0];
    EXPECT_EQ(rangeLines(p), (QStringList{QStringLiteral("     Tippreihen 1 bis 72 von insgesamt 73"),
                                         QStringLiteral("     Tippreihen 73 bis 73 von insgesamt 73")}));
    const int first = int(p.indexOf(rangeLines(p)[0]));
    const int second = int(p.indexOf(rangeLines(p)[1]));
    // A full block: six groups, 87 characters, no blanks after the last group.
    EXPECT_EQ(p[first + 1], QStringLiteral("     ") + QStringList(6, QString(12, QLatin1Char('-'))).join(QStringLiteral("  ")));
    EXPECT_EQ(p[first + 2], QStringLiteral(" 1:  ") + signsOf(1, 1, 72));
    EXPECT_EQ(p[first + 2].size(), 87);
    // 13 game lines, then one empty line (13 games) before the next block.
    EXPECT_EQ(second, first + 2 + 13 + 1);
    EXPECT_EQ(p[second - 1], QString());
    EXPECT_EQ(p[second + 1], QStringLiteral("     -"));
    EXPECT_EQ(p[second + 2], QStringLiteral(" 1:  ") + signsOf(1, 73, 73));
    EXPECT_EQ(p.last(), QStringLiteral("13:  2"));

    playRows(1000);
    pages = compose(TipListMedium::Paper);
    const QStringList ranges = rangeLines(pages[0]);
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[1], QStringLiteral("     Tippreihen 73 bis 144 von insgesamt 1.000"));
    EXPECT_EQ(rangeLines(pages.back()).last(), QStringLiteral("     Tippreihen 937 bis 1.000 von insgesamt 1.000"));
}

TEST_F(TipList, DrawSymbolOfTheBetTypeAndAPlanWithFewerRowsThanCounted)
{
    g_WETTART_sTippzeichen[0] = QStringLiteral("X");
    // The count says 50 but the plan holds 30 played rows: the list ends with the plan.
    playRows(30, 50);
    EXPECT_EQ(printing::tipListRowCount(), 30);
    const auto pages = compose(TipListMedium::Paper);
    ASSERT_EQ(countPages(pages), 1);
    EXPECT_EQ(rangeLines(pages[0]), QStringList{QStringLiteral("     Tippreihen 1 bis 30")});
    EXPECT_TRUE(pages[0].contains(QStringLiteral("12:  1X21X21X21X2  1X21X21X21X2  1X21X2")));

    // No played row at all: no list.
    playRows(0, 5);
    EXPECT_EQ(printing::tipListRowCount(), 0);
    EXPECT_TRUE(compose(TipListMedium::Paper)[0].isEmpty());
}

TEST_F(TipList, SyndicateTipStartsWithTheMemberShares)
{
    playRows(30);
    g_TIPP_sNotizenMega = QStringLiteral("KV3S-A      20 Tippreihen = 66,6667%\r\n"
                                         "KV3S-B      10 Tippreihen = 33,3333%\r\n");
    ASSERT_EQ(g_TIPP_sNotizenMega.mid(9, 5), QStringLiteral("   20"));
    ASSERT_EQ(g_TIPP_sNotizenMega.mid(28, 7), QStringLiteral("66,6667"));
    struct Case {
        TipListMedium medium;
        QString sum;
        int closingRule;
    };
    const Case cases[] = {{TipListMedium::Paper, QStringLiteral("Summen:     30 Tippreihen =  100,00000%"), 45},
                          {TipListMedium::Pdf, QStringLiteral("Summen:     30 Tippreihen =  100,000%"), 46}};
    for (const Case& c : cases) {
        const auto pages = compose(c.medium);
        ASSERT_EQ(countPages(pages), 2);
        QStringList first = pages[0];
        if (c.medium == TipListMedium::Paper)
            first.removeFirst();
        const QString dashes(46, QLatin1Char('-'));
        EXPECT_EQ(first.mid(2), (QStringList{kRule, QString(), QStringLiteral("Kennung   Anz. Tippreihen =     Prozent Anteil"), dashes,
                                             QStringLiteral("KV3S-A      20 Tippreihen = 66,6667%"),
                                             QStringLiteral("KV3S-B      10 Tippreihen = 33,3333%"), dashes, c.sum,
                                             QString(c.closingRule, QLatin1Char('='))}));
        EXPECT_TRUE(first[1].endsWith(QStringLiteral("Seite: 1 von 2")));
        // Page 2 carries the fixture block and the rows; with member shares the single block
        // names its total.
        EXPECT_TRUE(pages[1][1].endsWith(QStringLiteral("Seite: 2 von 2")));
        EXPECT_EQ(pages[1].filter(QStringLiteral("Tippreihen ges.")).size(), 1);
        EXPECT_EQ(rangeLines(pages[1]), QStringList{QStringLiteral("     Tippreihen 1 bis 30 von insgesamt 30")});
    }
}

TEST_F(TipList, PdfStartsAtTheRuleAndShowsHandicapsWhenAGameHasOne)
{
    playRows(30);
    auto pages = compose(TipListMedium::Pdf);
    ASSERT_EQ(countPages(pages), 1);
    EXPECT_EQ(pages[0][0], kRule);
    const QString plain = QStringLiteral("Nr.  Heim-Mannschaft     - Gast-Mannschaft       prozent. Vert.     absolute Verteilung");
    EXPECT_TRUE(pages[0].contains(plain));
    // Without a handicap result the fixture block equals the paper's.
    EXPECT_EQ(pages[0], compose(TipListMedium::Paper)[0].mid(1));

    g_SPIELPLAN_sTorErgebnisHCP[4] = QStringLiteral("0:1");
    g_SPIELPLAN_sHeim[4] = QStringLiteral("Eintracht Frankfurt");
    pages = compose(TipListMedium::Pdf);
    EXPECT_FALSE(pages[0].contains(plain));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Nr.  Heim-Mannschaft   - Gast-Mannschaft    Hcp  prozent. Vert.     absolute Verteilung")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("---  -----------------   -----------------  ---  --------------   ---------------------")));
    const QStringList game4 = pages[0].filter(QStringLiteral(" 4:  Eintracht"));
    ASSERT_EQ(game4.size(), 1);
    // The shares are those of the listed rows: all thirty carry a 1 in game 4.
    ASSERT_EQ(signsOf(4, 1, 30).count(g_WETTART_sTippzeichen[1]), 30);
    EXPECT_EQ(game4[0], QStringLiteral(" 4:  Eintracht Frankfu - Gast-Mannschaft    0:1  100%   0%   0%      30       0       0"));
    // The paper list keeps the plain block.
    EXPECT_TRUE(compose(TipListMedium::Paper)[0].contains(plain));
}

TEST_F(TipList, SameListOnEveryNumberOfThreads)
{
    // The blocks are composed on the pool; the lists must not differ by a byte. Lists of
    // thousands of blocks break pages inside the pool's parts and span several rounds; the
    // played rows are gathered in rounds too, and the count ends the list within the plan.
    struct Case {
        int rows, stored;
        bool members;
        TipListMedium medium;
        QString draw, two;
    };
    const Case cases[] = {{30, 30, false, TipListMedium::Paper, QStringLiteral("0"), QStringLiteral("2")},
                          {100000, 100000, true, TipListMedium::Pdf, QStringLiteral("0"), QStringLiteral("2")},
                          {531441, 400000, false, TipListMedium::Paper, QStringLiteral("0"), QStringLiteral("2")},
                          // A blank sign leaves out game 13, which shows it in every row.
                          {170000, 170000, false, TipListMedium::Paper, QStringLiteral("X"), QStringLiteral(" ")},
                          // Signs of more than one character.
                          {5000, 5000, false, TipListMedium::Pdf, QStringLiteral("0"), QStringLiteral("2?")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        playRows(c.rows, c.stored);
        g_TIPP_sNotizenMega = c.members ? QStringLiteral("KV3S-A  100000 Tippreihen = 100,0000%\r\n") : QString();
        g_WETTART_sTippzeichen[0] = c.draw;
        g_WETTART_sTippzeichen[2] = c.two;
        platform::setPoolThreadLimit(1);
        const auto one = compose(c.medium);
        EXPECT_EQ(countPages(one), printing::tipListPageCount(c.stored, 13, c.members));
        EXPECT_TRUE(rangeLines(one.back()).last().contains(QStringLiteral(" bis %1").arg(core::Format(c.stored, u"###,###"))));
        if (c.two == QStringLiteral(" ")) {
            EXPECT_TRUE(one[1].filter(QRegularExpression(QStringLiteral("^13:"))).isEmpty());
        }
        for (int threads : {2, 0}) {
            platform::setPoolThreadLimit(threads);
            const auto pages = compose(c.medium);
            ASSERT_EQ(pages.size(), one.size()) << threads << " threads";
            for (std::size_t k = 0; k < pages.size(); ++k)
                ASSERT_EQ(pages[k], one[k]) << threads << " threads, page " << k + 1;
        }
    }
    platform::setPoolThreadLimit(0);
}

TEST_F(TipList, HeaderNamesTheTipWhoseRowsItPrintsWithoutExtension)
{
    // Whatever the name kept beside the path says (another tip's, or with ".TIPP"), the header
    // names the tip the rows in memory are of: read from or stored in, else the current one.
    struct Case {
        const char* rowsFrom;
        const char* current;
        const char* kept;
        const char* shown;
    };
    const Case cases[] = {
        {"TW-001.TIPP", "IMPORT300.TIPP", "IMPORT300", "TW-001"},
        {"tw-001.tipp", "TW-001.TIPP", "TW-001.TIPP", "TW-001"},
        {"", "Neu.TIPP", "ALT", "NEU"},
        {"", "", "TW-001.TIPP", "TW-001"},
        {"TW.001.TIPP", "TW.001.TIPP", "TW.001", "TW.001"},
    };
    playRows(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowsFrom);
        const auto path = [this](const char* name) {
            return *name ? g_WETTART_sTippOrdner + QString::fromLatin1(name) : QString();
        };
        tipFilesState.loadedFrom = path(c.rowsFrom);
        g_TIPP_sAktTippMitPfad = path(c.current);
        g_TIPP_sAktTippOhnePfad = QString::fromLatin1(c.kept);
        EXPECT_EQ(printing::tipListName(), QString::fromLatin1(c.shown));
        for (TipListMedium medium : {TipListMedium::Paper, TipListMedium::Pdf}) {
            const QStringList page = compose(medium)[0];
            EXPECT_EQ(page.filter(QStringLiteral("KelvoraIII-Tippdatei: ")),
                      QStringList{(QStringLiteral("KelvoraIII-Tippdatei: ") + QString::fromLatin1(c.shown)).leftJustified(50)
                                  + QStringLiteral("          14.03.2026   Seite: 1 von 1")});
        }
    }
    tipFilesState.loadedFrom.clear();
}
