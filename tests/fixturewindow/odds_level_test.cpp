/*
 * Exercises the odds-level rating, which turns an event's stake and winner counts into quotes,
 * looks each quote up as a position in a stored list, and maps the position to a class from 1 to
 * 7, with 0 for unknown. The tests share one set of regular tables, so positions can be worked out
 * by hand, and each test damages its own copy. The first group checks parsing, the age check, the
 * class lookup and the rating alone. The later tests go through archived lists: first one week in
 * memory, then files written to a temporary folder and read back through ArchiveWeeks.
 */
#include "fixturewindow/archive_weeks.h"
#include "fixturewindow/odds_level.h"
#include "platform/file_io.h"
#include "platform/thread_pool.h"
#include "predictions/week_derivation.h"
#include "support/archive_weeks.h"
#include "support/program_folder_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

using namespace fixturewindow;

namespace {

// n values "v;" with value i x step at position i, closed by the end mark of the stored lists.
QString rankList(int n, double step)
{
    // The loop stops at n - 1 because the end mark takes the last position: rankList(500, 100.0)
    // holds 100 to 49900 and then the mark, 500 entries in all. QString::number writes a decimal
    // point whatever the locale, so it is replaced to get the decimal comma of the stored lists.
    QString s;
    for (int i = 1; i < n; ++i)
        s += QStringLiteral(" %1;").arg(QString::number(i * step, 'f', 4).replace(u'.', u','));
    return s + QStringLiteral("9999999999,9999;");
}

// The steps 1000, 100, 10 and 1 make every position a plain division: a rank-2 quote of 12000
// stands at 12000 / 100 = 120. Tests that expect a certain position rely on these steps, so
// changing one shifts the expected classes further down.
OddsLevelTexts tables500()
{
    OddsLevelTexts t;
    t.limits = QStringLiteral("71;143;214;286;357;429;9999;");
    t.sums = QStringLiteral("100;400;800;1000;1200;1600;99999;");
    t.ranks[1] = rankList(500, 1000.0);
    t.ranks[2] = rankList(500, 100.0);
    t.ranks[3] = rankList(500, 10.0);
    t.ranks[4] = rankList(500, 1.0);
    return t;
}

// The German bet type rating its levels by the tables above.
ArchiveWeekInputs germanInputs()
{
    ArchiveWeekInputs in;
    in.levelTables = parseOddsLevelTables(tables500());
    // With rating on, a level worked out from stake and winners replaces the stored one; a test
    // that wants to see the stored levels has to switch this off.
    in.rateLevels = true;
    in.prizeRanks = 4;
    in.mainGames = 13;
    in.german = true;
    return in;
}

} // namespace

TEST(OddsLevel, ReferenceQuotesOfTheRanks)
{
    // Ranks count from 1 and the array from 0, hence k - 1 below. The tolerance is half a unit of
    // the fourth decimal, the precision of the figures listed here.
    const double expected[] = {167403.915, 3679.2069, 306.6006, 52.2615};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(referenceQuote(k), expected[k - 1], 5e-5) << k;
    // A rank outside the four rated ones gets the neutral factor 1.
    EXPECT_EQ(referenceQuote(5), 1.0);
}

TEST(OddsLevel, ParsesTheStoredListsAndLeavesMissingKeysEmpty)
{
    // The lists are read into tables that count from 1: limits[1] is the first field, and position
    // 500 of rank 1 is the end mark itself, read as an ordinary number with a decimal comma.
    OddsLevelTexts texts = tables500();
    const OddsLevelTables t = parseOddsLevelTables(texts);
    EXPECT_EQ(t.limits[1], 71);
    EXPECT_EQ(t.limits[7], 9999);
    EXPECT_EQ(t.positions(), 500);
    EXPECT_DOUBLE_EQ(t.ranks[2][3], 300.0);
    EXPECT_DOUBLE_EQ(t.ranks[1][500], 9999999999.9999);
    ASSERT_EQ(t.sums.size(), 9u); // 7 numbers and the closing field: S(1..8), S(8) = 0
    EXPECT_EQ(t.sums[7], 99999);
    EXPECT_EQ(t.sums[8], 0);
    EXPECT_FALSE(oddsLevelTablesTooOld(texts));

    // A missing rank-3 key gives an empty rank-3 table, not the rank-2 quotes.
    texts.ranks[3].clear();
    const OddsLevelTables missing = parseOddsLevelTables(texts);
    EXPECT_EQ(missing.ranks[3][3], 0.0);
    // Rank 3 is still empty here, so the short rank-4 list alone decides: 498 entries are too few.
    texts.ranks[4] = rankList(498, 1.0);
    EXPECT_TRUE(oddsLevelTablesTooOld(texts));
}

// The file is too old when its last list is short; a missing list reads as the one before it,
// so a file without any list is too old.
TEST(OddsLevel, TablesTooOldAlsoWhenTheirKeysAreMissing)
{
    // Each change works on a fresh copy of the full tables. The border lies between 498 and 499
    // entries, end mark included. With rank 4 missing, the 500 entries of rank 3 are counted
    // instead; with all ranks missing, the count falls back to the seven sums and the file is too
    // old.
    const struct {
        const char* what;
        std::function<void(OddsLevelTexts&)> change;
        bool tooOld;
    } cases[] = {
        {"complete", [](OddsLevelTexts&) {}, false},
        {"rank 4 short", [](OddsLevelTexts& t) { t.ranks[4] = rankList(498, 1.0); }, true},
        {"rank 4 just long enough", [](OddsLevelTexts& t) { t.ranks[4] = rankList(499, 1.0); }, false},
        {"rank 4 missing, rank 3 long", [](OddsLevelTexts& t) { t.ranks[4].clear(); }, false},
        {"ranks missing, short sums", [](OddsLevelTexts& t) { t.ranks = {}; }, true},
        {"no keys at all", [](OddsLevelTexts& t) { t = OddsLevelTexts{}; }, true},
    };
    for (const auto& c : cases) {
        OddsLevelTexts t = tables500();
        c.change(t);
        EXPECT_EQ(oddsLevelTablesTooOld(t), c.tooOld) << c.what;
    }
}

// A limit or threshold beyond a whole number gives no class: the level stays unknown.
TEST(OddsLevel, ValuesBeyondAWholeNumberGiveNoClass)
{
    const std::array<int, 8> previous{0, 0, 0, 0, 0, 6, 6, 6};
    // Every row rates the same event, whose positions are 3 for the sum and 210, 120, 120 and 150
    // for ranks 1 to 4. With the third limit unusable, 210 and 150 pass over it to the next one,
    // 286, and get class 4 instead of 3. Unusable sums cost only level 0, since the ranks do not
    // depend on them.
    const struct {
        const char* what;
        const char* limits;
        const char* sums;
        std::array<int, 5> levels;
    } cases[] = {
        {"readable", "71;143;214;286;357;429;9999;", "100;400;800;1000;1200;1600;99999;", {1, 3, 2, 2, 3}},
        {"limits beyond", "1e30;1e30;1e30;1e30;1e30;1e30;1e30;", "100;400;800;1000;1200;1600;99999;", {0, 0, 0, 0, 0}},
        {"a limit beyond", "71;143;3e9;286;357;429;9999;", "100;400;800;1000;1200;1600;99999;", {1, 4, 2, 2, 4}},
        {"sums beyond", "71;143;214;286;357;429;9999;", "1e30;-1e30;1e30;1e30;1e30;1e30;1e30;", {0, 3, 2, 2, 3}},
    };
    for (const auto& c : cases) {
        OddsLevelTexts texts = tables500();
        texts.limits = QString::fromLatin1(c.limits);
        texts.sums = QString::fromLatin1(c.sums);
        // Index 0 of the winner counts belongs to no rank; ranks 1 to 4 follow. In the result,
        // level 0 is the one for the sum of the positions.
        const auto r = rateOddsLevel(parseOddsLevelTables(texts), 1000000.0, {0, 1, 10, 100, 1000}, previous);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ((std::array<int, 5>{r->levels[0], r->levels[1], r->levels[2], r->levels[3], r->levels[4]}), c.levels) << c.what;
    }
}

TEST(OddsLevel, ClassOfAPosition)
{
    const auto limits = parseOddsLevelTables(tables500()).limits;
    // A position belongs to the first limit that is not below it, so a limit still counts to its
    // own class: 71 gives 1 and 72 gives 2. Beyond the last limit, 9999, there is no class and the
    // result is 0.
    const struct {
        int position, level;
    } cases[] = {{1, 1}, {71, 1}, {72, 2}, {286, 4}, {430, 7}, {9999, 7}, {10000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(levelClass(limits, c.position), c.level) << c.position;
}

TEST(OddsLevel, RatesAnEventFromStakeAndWinners)
{
    // Entries 5 to 7 of the previous levels are set to 6 so that the test can tell a level carried
    // over from one that was rated.
    const OddsLevelTables t = parseOddsLevelTables(tables500());
    const std::array<int, 8> previous{0, 0, 0, 0, 0, 6, 6, 6};

    // Stake 1,000,000: rank 4 with 1000 winners has the quote 150 = position 150 (equal counts).
    auto r = rateOddsLevel(t, 1000000.0, {0, 1, 10, 100, 1000}, previous);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->levels[4], levelClass(t.limits, 150));
    EXPECT_EQ(r->levels[3], levelClass(t.limits, 120)); // 1200 -> position 120
    EXPECT_EQ(r->levels[2], levelClass(t.limits, 120)); // 12000 -> 120
    EXPECT_EQ(r->levels[1], levelClass(t.limits, 210)); // 210000 -> 210
    // The four positions add up to 210 + 120 + 120 + 150 = 600. The first threshold not below 600
    // is the third, 800, and position 3 falls into class 1.
    EXPECT_EQ(r->levels[0], levelClass(t.limits, 3));   // sum 600 -> S(3) = 800
    EXPECT_EQ(r->levels[5], 6);                         // ranks 5..7 are never rated
    EXPECT_EQ(r->classErrors, 0);

    // Winners only in rank 4: ranks 3..1 estimated by the reference ratios.
    r = rateOddsLevel(t, 1000000.0, {0, 0, 0, 0, 1000}, previous);
    ASSERT_TRUE(r);
    // The known rank-4 quote is scaled by the ratio of the reference quotes: 150 / 52.2615 x
    // 306.6006 is about 880. Divided by the rank-3 step of 10, that is a position near 88, class
    // 2.
    const double q3 = 150.0 / referenceQuote(4) * referenceQuote(3);
    EXPECT_EQ(r->levels[3], levelClass(t.limits, int(std::ceil(q3 / 10.0))));

    // Rank 4 without winners: quote 0, position 1.
    r = rateOddsLevel(t, 1000000.0, {0, 1, 10, 100, 0}, previous);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->levels[4], 1);

    // No rating: stake 0, or fewer than 500 events.
    EXPECT_FALSE(rateOddsLevel(t, 0.0, {0, 1, 1, 1, 1}, previous));
    // Only the rank-1 list is shortened, by a single entry, which is already enough to refuse the
    // rating.
    OddsLevelTexts small = tables500();
    small.ranks[1] = rankList(499, 1000.0);
    EXPECT_FALSE(rateOddsLevel(parseOddsLevelTables(small), 1000.0, {0, 1, 1, 1, 1}, previous));
}

TEST(OddsLevel, AQuoteAboveTheTableKeepsTheRanksClass)
{
    // The end mark would take in even the largest quote, so it is swapped for 500. The extra "1;"
    // in front keeps the list at 500 entries, without which nothing would be rated. The rank-1
    // quote of 210000 then finds no position, and the previous level 3 stays.
    OddsLevelTexts texts = tables500();
    texts.ranks[1] = QStringLiteral("1;") + rankList(499, 1.0); // highest value below the quote
    texts.ranks[1].replace(QStringLiteral("9999999999,9999;"), QStringLiteral("500;"));
    const OddsLevelTables t = parseOddsLevelTables(texts);
    const auto r = rateOddsLevel(t, 1000000.0, {0, 1, 10, 100, 1000}, {0, 3, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->levels[1], 3);
}

TEST(OddsLevel, MissingLimitsCountAsClassErrors)
{
    // Without limits no position has a class, but the rating still returns a result: the sum and
    // the four ranks each count one error, which makes five.
    OddsLevelTexts texts = tables500();
    texts.limits.clear();
    const auto r = rateOddsLevel(parseOddsLevelTables(texts), 1000000.0, {0, 1, 10, 100, 1000}, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->classErrors, 5);
    EXPECT_EQ(r->levels[0], 0);
}

// An archived list whose "Anzahl Gewinner" is beyond any count keeps its stored level; a
// readable one is rated.
TEST(OddsLevel, ArchivedWinnersBeyondAWholeNumberRateNothing)
{
    // The readable case gives the known event with position sum 600, so its level is the class of
    // position 3, which is 1. The stored 5 differs from that, which shows whether a rating took
    // place. One unreadable count in rank 1 is enough to keep the stored level, though ranks 2 to
    // 4 are readable.
    ArchiveWeekInputs in = germanInputs();
    predictions::ArchivedWeek w;
    w.stake = 1000000.0;
    w.levels = {5, 5, 5, 5, 5, 0, 0, 0};
    struct Case { double rank1; bool unreadable; int level; } const cases[] = {
        {1, false, levelClass(in.levelTables.limits, 3)},
        {1e10, true, 5},
        {-1e10, true, 5},
        {std::nan(""), true, 5},
    };
    for (const Case& c : cases) {
        w.winners = {0, c.rank1, 10, 100, 1000, 0, 0, 0};
        const ArchiveWeek a = archiveWeek(w, in);
        EXPECT_EQ(a.winnersUnreadable, c.unreadable) << c.rank1;
        EXPECT_EQ(a.special.level, c.level) << c.rank1;
    }
}

// A stored level beyond the seven classes is damage: the week counts as unrated and is named.
TEST(OddsLevel, ArchivedLevelsBeyondTheClassesAreRefusedAndTheirListsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 rnd(3);
    // One bad value voids the whole week: in the second row the level 4 is valid, but rank 2 holds
    // 12, so both read as 0. The values 7 and 0 are the ends of the allowed range and must not be
    // reported.
    const struct {
        int level;
        const char* rank2;
        bool damaged;
    } cases[] = {{9, "0", true}, {4, "12", true}, {-3, "0", true}, {7, "7", false}, {0, "0", false}};
    QStringList paths, damaged;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString path = dir.path() + QStringLiteral("/DE13-SPIELPLAN-2020-%1.INI").arg(i + 10);
        QByteArray list = kvtest::archiveWeekList(2020, i + 10, -1, rnd);
        list += "Quotenniveau=" + QByteArray::number(cases[i].level) + "\r\nQuotenniveau Rang 2=" + cases[i].rank2 + "\r\n";
        ASSERT_TRUE(platform::writeFileAtomically(path, list));
        paths << path;
        if (cases[i].damaged)
            damaged << path;
    }
    ArchiveWeekInputs in = germanInputs();
    // Rating is off so that the levels written into the files come through unchanged.
    in.rateLevels = false;
    in.week.shape.games = in.week.shape.mainGames = 13;
    const ArchiveWeeks weeks(paths, in);
    // The list of damaged paths is compared in sorted order.
    damaged.sort();
    EXPECT_EQ(weeks.damagedLevels(), damaged);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const ArchiveWeek* w = weeks.find(paths[i]);
        ASSERT_NE(w, nullptr) << i;
        const int expected = cases[i].damaged ? 0 : cases[i].level;
        EXPECT_EQ(w->level.level[0], expected) << i;
        EXPECT_EQ(w->level.level[2], cases[i].damaged ? 0 : QByteArray(cases[i].rank2).toInt()) << i;
        EXPECT_EQ(w->special.level, expected) << i;
    }
}

namespace {

// Compares field by field instead of whole objects, so a failure names the field and, through
// `where`, the option, thread count and list. Values are compared exactly, without tolerance: the
// pool must give the very same numbers as the single derivation.
void expectSameArchiveWeek(const ArchiveWeek& a, const ArchiveWeek& b, const std::string& where)
{
    const auto sameGames = [&](const std::array<fixtures::RankedGame, 16>& x, const std::array<fixtures::RankedGame, 16>& y) {
        for (std::size_t g = 0; g < x.size(); ++g) {
            EXPECT_EQ(x[g].rank, y[g].rank) << where << " game " << g;
            EXPECT_EQ(x[g].likelySign, y[g].likelySign) << where << " game " << g;
            EXPECT_EQ(x[g].hitClass, y[g].hitClass) << where << " game " << g;
            EXPECT_EQ(x[g].result, y[g].result) << where << " game " << g;
            EXPECT_EQ(x[g].percent, y[g].percent) << where << " game " << g;
        }
    };
    sameGames(a.level.games, b.level.games);
    sameGames(a.special.games, b.special.games);
    EXPECT_EQ(a.level.valid, b.level.valid) << where;
    EXPECT_EQ(a.level.level, b.level.level) << where;
    EXPECT_EQ(a.level.endDate + a.level.eventText + a.level.league3 + a.level.pValueText,
              b.level.endDate + b.level.eventText + b.level.league3 + b.level.pValueText) << where;
    EXPECT_EQ(a.level.prizeTexts, b.level.prizeTexts) << where;
    EXPECT_EQ(a.special.eventKey + a.special.winners, b.special.eventKey + b.special.winners) << where;
    EXPECT_EQ(a.special.level, b.special.level) << where;
    EXPECT_EQ(a.special.quotes, b.special.quotes) << where;
    EXPECT_EQ(a.special.stake, b.special.stake) << where;
    EXPECT_EQ(a.special.jackpot1 + a.special.jackpot2, b.special.jackpot1 + b.special.jackpot2) << where;
    EXPECT_EQ(a.classErrors, b.classErrors) << where;
    EXPECT_EQ(a.winnersUnreadable, b.winnersUnreadable) << where;
}

} // namespace

// The weeks derived on the pool equal each list derived alone with every prediction key read,
// at any number of threads; a path written in another case is found as the resolver finds it,
// a missing file gives no week.
TEST(OddsLevel, ArchiveWeeksOnThePoolEqualEachListDerivedAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fixed seed makes the random lists the same on every run, so a failure can be repeated.
    std::mt19937 rnd(11);
    QStringList paths;
    for (int w = 1; w <= 40; ++w) {
        QByteArray list = kvtest::archiveWeekList(2020, w, w % 9 - 1, rnd);
        // Stakes and jackpots that rate the level; every fifth week beyond any winner count.
        list += QStringLiteral("Gesamter Spieleinsatz=%1,50\r\nJP Vorwoche Rang 16=;%2;;;;;;\r\nVA Ende Datum=%3.01.2020\r\n")
                    .arg(500000 + rnd() % 900000)
                    .arg(rnd() % 2 ? 0 : 100000)
                    .arg(w % 28 + 1)
                    .toLatin1();
        // The field before the first semicolon is empty, so the inserted number becomes the rank-1
        // count. It is far beyond a 32-bit int, which makes weeks 5, 10, up to 40 unreadable:
        // eight lists.
        if (w % 5 == 0)
            list.replace("Anzahl Gewinner=;", "Anzahl Gewinner=;99999999999;");
        const QString path = dir.path() + QStringLiteral("/DE13-SPIELPLAN-2020-%1.INI").arg(w, 2, 10, QChar(u'0'));
        ASSERT_TRUE(platform::writeFileAtomically(path, list));
        paths << path;
    }
    // These get indexes 40 to 42: week 7 in lower case, a file that does not exist, and week 8
    // with a redundant "/./". Neither 7 nor 8 is a multiple of five, so they add nothing to the
    // eight unreadable lists.
    paths << dir.path() + QStringLiteral("/de13-spielplan-2020-07.ini") << dir.path() + QStringLiteral("/DE13-SPIELPLAN-2021-01.INI")
          << dir.path() + QStringLiteral("/./DE13-SPIELPLAN-2020-08.INI");
    ArchiveWeekInputs in = germanInputs();
    in.week.shape.games = in.week.shape.mainGames = 13;
    in.week.shape.draw = QStringLiteral("0");
    for (int option = 0; option <= 3; ++option) {
        in.week.option = option;
        // Options 0, 1, 2 and 3 give the shown types 1, 3, 5 and 1.
        in.week.shownType = 1 + option % 3 * 2;
        // Holds one entry per path at the same index, empty where no week could be derived. It is
        // built once per option, outside the thread loop, so every thread count is measured
        // against the same results.
        std::vector<std::optional<ArchiveWeek>> alone;
        for (const QString& path : paths) {
            const auto bytes = kvtest::readWholeFile(path);
            const auto week = bytes ? predictions::deriveArchivedWeekFromEveryKey(*bytes, in.week) : std::nullopt;
            alone.push_back(week ? std::optional(archiveWeek(*week, in)) : std::nullopt);
        }
        ASSERT_TRUE(alone[40] && !alone[41] && alone[42]);
        for (int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            const ArchiveWeeks weeks(paths, in);
            int classErrors = 0;
            QStringList unreadable;
            for (int i = 0; i < paths.size(); ++i) {
                const std::string where = "option " + std::to_string(option) + " threads " + std::to_string(threads) + " list " + std::to_string(i);
                const ArchiveWeek* w = weeks.find(paths[i]);
                // The pool must agree on absence too; only then may a path without a week be
                // skipped.
                ASSERT_EQ(w != nullptr, alone[std::size_t(i)].has_value()) << where;
                if (!w)
                    continue;
                expectSameArchiveWeek(*w, *alone[std::size_t(i)], where);
                classErrors += w->classErrors;
                if (w->winnersUnreadable)
                    unreadable << paths[i];
            }
            // The paths were gathered in the order of the input, while the result is expected
            // sorted, whatever the number of threads.
            unreadable.sort();
            EXPECT_EQ(weeks.classErrors(), classErrors);
            EXPECT_EQ(weeks.unreadableWinners(), unreadable);
            EXPECT_EQ(unreadable.size(), 8);
        }
    }
    platform::setPoolThreadLimit(0);
}
