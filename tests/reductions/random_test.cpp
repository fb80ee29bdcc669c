// The random reduction: percentages and counts, desired figures, duration texts, the plain
// draw, the reproducible reduction and the attempts towards the desired percentages.
#include "rank_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "reductions/random_reduction.h"

#include <cmath>
#include <set>

using namespace kvtest;
using namespace reductions;

namespace {

// Percentages and counts both stand in the sign order 1, 0, 2, not in index order. The test from
// counts to percentages does not read n and leaves it at 0.
struct Split {
    int n, p1, p0, p2;
    int c1, c0, c2;
};

// Runs before and after every RandomTest. The abort flag is cleared here too because the cancel
// test sets it, and a flag left standing would reach the next test.
void resetRandomState()
{
    ZK_Filterdaten_Initialisieren(true, true);
    g_TIPP_logAbbruchAngefordert = false;
}

class RandomTest : public ReductionTest {
protected:
    void SetUp() override
    {
        ReductionTest::SetUp();
        resetRandomState();
        // The settings file starts out empty in the temporary folder, so a limit such as the one
        // the attempts test writes cannot come from or leak into another test.
        folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), QByteArray());
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    }
    void TearDown() override
    {
        resetRandomState();
        ReductionTest::TearDown();
    }
};

// Slot `kind` of every game 1..n: the same three percentages (signs 1, 0, 2).
void wish(int kind, int n, int p1, int p0, int p2)
{
    // Selects the slot as well as filling it. The last index of the table is the sign itself, so
    // the order 1, 0, 2 of the parameters maps to [1], [0], [2]. Games above n are not touched.
    g_ZK_iWunschprozentArt = kind;
    for (int g = 1; g <= n; ++g) {
        g_ZK_sWunschprozente[std::size_t(kind)][std::size_t(g)][1] = QString::number(p1) + QStringLiteral(" %");
        g_ZK_sWunschprozente[std::size_t(kind)][std::size_t(g)][0] = QString::number(p0) + QStringLiteral(" %");
        g_ZK_sWunschprozente[std::size_t(kind)][std::size_t(g)][2] = QString::number(p2) + QStringLiteral(" %");
    }
}

// A row counts as played when its state is 0. Rows come back in the order of vvPosNr, which is
// 1-based, so comparing two results compares the order as well.
std::vector<std::int32_t> playedRows()
{
    std::vector<std::int32_t> r;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (vvTipp.state(vvPosNr[k]) == 0)
            r.push_back(vvPosNr[k]);
    return r;
}

} // namespace

TEST(RandomCounts, PercentagesToCounts)
{
    // The counts add up to n in each case, even where the percentages do not reach 100. For 12
    // rows at 45/45/10 the shares are 5.4, 5.4 and 1.2; rounding gives 11, and the missing row
    // goes to sign 2. For 7 rows at 60/20/20 (4.2, 1.4, 1.4) it goes to sign 1.
    for (const Split& s : {Split{10, 34, 33, 33, 4, 3, 3}, Split{2, 34, 33, 33, 2, 0, 0}, Split{100, 34, 33, 33, 34, 33, 33},
                           Split{10, 34, 33, 0, 4, 3, 3}, Split{5, 0, 0, 0, 2, 2, 1}, Split{36, 50, 30, 20, 18, 11, 7},
                           Split{12, 45, 45, 10, 5, 5, 2}, Split{11, 40, 40, 20, 4, 4, 3}, Split{7, 60, 20, 20, 5, 1, 1},
                           Split{10, 20, 20, 20, 6, 2, 2}}) {
        int c1 = -1, c0 = -1, c2 = -1;
        EXPECT_TRUE(ZK_Prozente_In_Anzahlen_Umrechnen(s.n, s.p1, s.p0, s.p2, c1, c0, c2));
        EXPECT_EQ(std::make_tuple(c1, c0, c2), std::make_tuple(s.c1, s.c0, s.c2)) << s.n << " " << s.p1 << "/" << s.p0 << "/" << s.p2;
    }
    // With no rows the call succeeds without writing its outputs; the distinct start values make
    // any write visible.
    int c1 = 7, c0 = 8, c2 = 9;
    EXPECT_TRUE(ZK_Prozente_In_Anzahlen_Umrechnen(0, 0, 0, 0, c1, c0, c2));
    EXPECT_EQ(std::make_tuple(c1, c0, c2), std::make_tuple(7, 8, 9));
    MessageBoxResponder boxes;
    // The shares 2, 3 and 4 make 9 of 10 rows, and this split is refused with a message. Falling
    // short is not enough for that: 20/20/20 above lacks 4 rows and still succeeds.
    boxes.expect(QStringLiteral("Umrechnungsproblem"));
    EXPECT_FALSE(ZK_Prozente_In_Anzahlen_Umrechnen(10, 20, 30, 40, c1, c0, c2));
}

TEST(RandomCounts, CountsToPercentages)
{
    // Three equal counts give 34/33/33, so the total stays 100, and 1/2/3 gives 16.67, 33.33 and
    // 50, rounded to 17/33/50. All counts zero must give zeros rather than divide by their sum.
    for (const Split& s : {Split{0, 34, 33, 33, 1, 1, 1}, Split{0, 67, 33, 0, 2, 1, 0}, Split{0, 17, 33, 50, 1, 2, 3},
                           Split{0, 0, 0, 100, 0, 0, 5}, Split{0, 0, 0, 0, 0, 0, 0}}) {
        int p1 = -1, p0 = -1, p2 = -1;
        EXPECT_TRUE(ZK_Anzahlen_In_Prozente_Umrechnen(p1, p0, p2, s.c1, s.c0, s.c2));
        EXPECT_EQ(std::make_tuple(p1, p0, p2), std::make_tuple(s.p1, s.p0, s.p2));
    }
}

TEST_F(RandomTest, DesiredFiguresOfATarget)
{
    betType(2);
    wish(4, 2, 34, 33, 33);
    g_ZK_nAnzahlGewünscht = 36;
    ZK_Wunschanzahlen_Errechnen(4);
    // Slot 8 receives the counts and slot 7 the percentages recomputed from them. 34 % of 36 is
    // 12.24 and 33 % is 11.88, so each sign gets 12 rows. A third each is then shown as 33,34 once
    // and 33,33 twice, which adds up to 100.
    EXPECT_EQ(g_ZK_sWunschprozente[8][1][1], QStringLiteral("12"));
    EXPECT_EQ(g_ZK_sWunschprozente[7][1][1], QStringLiteral(" 33,34%"));
    EXPECT_EQ(g_ZK_sWunschprozente[7][1][0], QStringLiteral(" 33,33%"));
    EXPECT_EQ(g_ZK_sWunschprozente[7][2][2], QStringLiteral(" 33,33%"));
}

TEST(RandomTexts, DurationText)
{
    struct Case { const char* time; const char* stem; int seconds; const char* text; };
    // The verb follows the duration: one hour alone takes "ist", while 1 hour and 1 minute takes
    // "sind". Minutes above 59 carry over, so 00:90 reads as 1 hour and 30 minutes, and a zero
    // duration leaves just the stem and the verb.
    for (const Case& c : {Case{"00:05", "nach dem Start der Zufallskürzung vergangen", 300,
                               "5 Minuten nach dem Start der Zufallskürzung vergangen sind"},
                          Case{"01:01", "nach der letzten Verbesserung vergangen", 3660,
                               "1 Stunde und 1 Minute nach der letzten Verbesserung vergangen sind"},
                          Case{"02:30", "X", 9000, "2 Stunden und 30 Minuten X sind"}, Case{"01:00", "X", 3600, "1 Stunde X ist"},
                          Case{"00:90", "X", 5400, "1 Stunde und 30 Minuten X sind"}, Case{"00:00", "X", 0, "X ist"}}) {
        // The text goes in as the stem and comes out as the whole sentence, so each case needs a
        // fresh copy.
        QString text = QString::fromUtf8(c.stem);
        int seconds = -1;
        ZK_Zeitdauer_Text_Bilden(QString::fromLatin1(c.time), text, seconds);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

TEST_F(RandomTest, PlainDrawKeepsExactlyTheTargetAndRepeatsBySeed)
{
    // The targets lie below, at and above 9, half of the 18 rows, so both few and many removals
    // are covered.
    for (int target : {5, 6, 1, 9, 10, 12}) {
        SCOPED_TRACE(target);
        plan({"102", "102", "10"});   // 18 rows
        g_ZK_iKürzungsart = 1;
        g_ZK_nAnzahlGewünscht = target;
        fixNextRunSeed(42);
        ZK_Zufallskürzung_Durchführen(window);
        const std::vector<std::int32_t> first = playedRows();
        EXPECT_EQ(int(first.size()), std::min(target, 18));
        EXPECT_EQ(g_TIPP_nAnzEntfZK, 18 - int(first.size()));
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, int(first.size()));
        // The seed has to be fixed again before the repeat: it holds for one run only, as the two
        // unfixed runs after the loop show by differing.
        fixNextRunSeed(42);
        ZK_Zufallskürzung_Durchführen(window);
        EXPECT_EQ(playedRows(), first) << "the same seed keeps the same rows";
    }
    // A run without a fixed seed draws a fresh one.
    ZK_Zufallskürzung_Durchführen(window);
    const std::uint64_t a = lastRunSeed();
    ZK_Zufallskürzung_Durchführen(window);
    EXPECT_NE(lastRunSeed(), a);
}

TEST(RandomGenerator, SameSeedSameNumbersOnEveryMachine)
{
    // Fixed values: the generator is our own integer arithmetic.
    ZkRandom r(1);
    EXPECT_EQ(r.next64(), 0x910A2DEC89025CC1ULL);
    EXPECT_EQ(r.next64(), 0xBEEB8DA1658EEC67ULL);
    // Two generators with one seed must stay in step, so they can share no state. The upper bound
    // is exclusive: a draw of 1.0 scaled to a number of rows would point one past the last.
    ZkRandom a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST_F(RandomTest, ReproducibleReductionPicksByScore)
{
    plan({"102", "102"});
    g_ZK_iKürzungsart = 2;
    g_ZK_nAnzahlGewünscht = 3;
    g_ZK_iWunschprozentArt = 5;
    auto& slot = g_ZK_sWunschprozente[5];
    // The initialiser runs in index order 0, 1, 2, unlike the arguments of wish(). The empty text
    // stands for no share of sign 2 at game 1.
    slot[1] = {QStringLiteral("50 %"), QStringLiteral("50 %"), QString()};     // signs 0, 1, 2
    slot[2] = {QStringLiteral("33 %"), QStringLiteral("34 %"), QStringLiteral("33 %")};
    ZK_Zufallskürzung_Durchführen(window);
    // For 3 rows these picks give game 1 the signs 1, 1, 0 and game 2 one of each sign. That meets
    // the quotas exactly, hence the deviation of 0 below.
    std::vector<std::int32_t> expected = {rowOf(QStringLiteral("11")), rowOf(QStringLiteral("10")), rowOf(QStringLiteral("02"))};
    std::sort(expected.begin(), expected.end());
    std::vector<std::int32_t> played = playedRows();
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, expected);
    EXPECT_DOUBLE_EQ(g_ZK_dAbweichungProzent, 0.0);
    // Rows 11 and 10 differ in one game only, so a larger minimum difference would rule out this
    // result.
    EXPECT_EQ(g_ZK_iInterneMindestdifferenz, 1);
    EXPECT_EQ(g_ZK_sHinweis, QStringLiteral("Durch die reproduzierbare Kürzung wurden 6 Tippreihen entfernt.\r\n"
                                            "Dadurch bleiben 3 Tippreihen übrig."));
}

TEST_F(RandomTest, AttemptsTowardsDesiredPercentagesStopByTheirRules)
{
    // The bank of game 6 cannot meet its quotas: every attempt deviates, the rules must end it.
    plan({"102", "102", "102", "102", "102", "1"});
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("WP Maximal Durchläufe"), 3, g_MAIN_sProgrammIni);
    g_ZK_iKürzungsart = 1;
    g_ZK_nAnzahlGewünscht = 36;
    wish(4, 6, 50, 30, 20);
    MessageBoxResponder boxes;
    // The answer must be registered before the run asks. Yes lets the attempts go on until the
    // limit of 3 from the settings file ends them.
    boxes.expect(QStringLiteral("Soll die Zufallskürzung fortgeführt werden?"), vbYes);
    fixNextRunSeed(9);
    ZK_Zufallskürzung_Durchführen(window);
    const std::vector<std::int32_t> played = playedRows();
    ASSERT_EQ(int(played.size()), 36);
    EXPECT_TRUE(g_ZK_sHinweis.startsWith(QStringLiteral("Abbruch nach 3 Durchläufen.\r\n(siehe Einstellung")))
        << g_ZK_sHinweis.toStdString();
    // The deviation reported is the one of the rows kept.
    const int quota[3] = {11, 18, 7};   // signs 0, 1, 2 of 36 rows at 50/30/20
    // Recomputes the mean over 6 games times 3 signs, 18 cells. The bank alone adds 300: sign 1 is
    // kept 36 times against a quota of 18, a deviation of 100, and signs 0 and 2 are kept 0 times,
    // 100 each. The mean therefore cannot fall below 300 / 18, about 16.67.
    double sum = 0;
    for (int g = 1; g <= 6; ++g)
        for (int s = 0; s < 3; ++s) {
            int kept = 0;
            for (std::int32_t r : played)
                kept += vvTipp(r, g) == s;
            sum += std::fabs(100.0 - kept * 100.0 / quota[s]);
        }
    EXPECT_NEAR(g_ZK_dAbweichungProzent, sum / 18, 1e-9);
    // The same seed gives the same rows.
    boxes.expect(QStringLiteral("Soll die Zufallskürzung fortgeführt werden?"), vbYes);
    fixNextRunSeed(9);
    ZK_Zufallskürzung_Durchführen(window);
    EXPECT_EQ(playedRows(), played);
}

TEST_F(RandomTest, CancelBeforeAnyResultRemovesNothing)
{
    plan({"102", "102", "102", "102"});
    g_ZK_iKürzungsart = 1;
    g_ZK_nAnzahlGewünscht = 10;
    wish(4, 4, 34, 33, 33);
    g_TIPP_logAbbruchAngefordert = true;
    struct CancelWindow : TipWindow {
        bool cancelRequested() const override { return true; }
    } cancelling;
    ZK_Zufallskürzung_Durchführen(cancelling);
    // All 3 * 3 * 3 * 3 = 81 rows stay in play: a run cancelled before its first result must not
    // leave a partial removal.
    EXPECT_EQ(int(playedRows().size()), 81);
    EXPECT_TRUE(g_ZK_sHinweis.startsWith(QStringLiteral("Vorzeitiger Abbruch durch Anwender!")));
}

TEST_F(RandomTest, NoAnswerKeepsTheFirstAttempt)
{
    plan({"102", "102", "102", "1"});
    g_ZK_iKürzungsart = 1;
    g_ZK_nAnzahlGewünscht = 10;
    // Game 4 has only sign 1, so 50/30/20 is out of reach and the question is certain to come.
    // Answering No still applies the 10 rows of the first attempt, and the hint then opens with
    // the deviation instead of an abort.
    wish(2, 4, 50, 30, 20);
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Soll die Zufallskürzung fortgeführt werden?"), vbNo);
    ZK_Zufallskürzung_Durchführen(window);
    EXPECT_EQ(int(playedRows().size()), 10);
    EXPECT_TRUE(g_ZK_sHinweis.startsWith(QStringLiteral("Die durchschnittliche Abweichung zur Wunschverteilung liegt bei ")))
        << g_ZK_sHinweis.toStdString();
}

namespace {

// The free-row list of the plan rows in their order, as the run builds it.
void freeRowsOfThePlan()
{
    // Entry 0 stays unused because the list is 1-based like vvPosNr. The count must restart at 0,
    // or rows of an earlier plan would shift the new ones. Call it after plan(), whose rows it
    // copies.
    g_ZK_nFreieReihen.assign(std::size_t(g_TIPP_nAnzKombiTippPlan) + 1, 0);
    nAnzFrei = 0;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        g_ZK_nFreieReihen[std::size_t(++nAnzFrei)] = vvPosNr[k];
}

std::vector<std::int32_t> rowsOf(const QStringList& signs)
{
    std::vector<std::int32_t> rows;
    for (const QString& s : signs)
        rows.push_back(rowOf(s));
    return rows;
}

// Admits each of its patterns once (the four games 1..4), then nothing.
struct OnceEach : SequenceSteering {
    std::set<int> open;
    std::vector<int> keptOrder;
    bool begin(std::array<int, 4>& games) override
    {
        games = {1, 2, 3, 4};
        return true;
    }
    // Only asks and changes nothing; a pattern closes when kept() reports that its row was really
    // taken, so a candidate that loses stays open.
    bool admissible(int pattern) const override { return open.count(pattern) != 0; }
    void kept(int pattern) override
    {
        open.erase(pattern);
        keptOrder.push_back(pattern);
    }
};

} // namespace

TEST_F(RandomTest, MinimumDifferenceKeepsRowsApartOrStops)
{
    // T is the number of rows wanted, and `kept` lists them in the order of choice. In the last
    // case 1111, 0000 and 2222 block everything else: four games with three signs repeat some
    // sign, so any further row agrees with one of these in at least two games and differs in two
    // at most, not three.
    struct Case {
        QStringList plan;
        int T, minDiff;
        QStringList kept;
        bool stops;
    } cases[] = {
        {{"102", "102"}, 3, 2, {"11", "00", "22"}, false},
        {{"102", "102"}, 3, 3, {"11"}, true},
        {{"102", "102", "102"}, 9, 2, {"111", "000", "222", "102", "021", "210", "201", "120", "012"}, false},
        {{"102", "102", "102", "102"}, 9, 3, {"1111", "0000", "2222"}, true},
    };
    for (const Case& c : cases) {
        plan(c.plan);
        wish(5, int(c.plan.size()), 34, 33, 33);
        Quotas Q0{};
        // The quotas come from the percentages that wish() has just stored and selected, so this
        // order of calls matters.
        ASSERT_TRUE(wishQuotas(c.T, Q0));
        freeRowsOfThePlan();
        MessageBoxResponder boxes;
        if (c.stops)
            boxes.expect(QStringLiteral("Abbruch Reprod. Kürzung"));
        const ReproducibleChoice choice = reproducibleChoice(window, c.T, Q0, c.minDiff, nullptr);
        EXPECT_EQ(choice.end, c.stops ? ReproducibleChoice::Stopped : ReproducibleChoice::Done) << c.plan.size() << " games";
        // A stopped choice still hands back the rows found so far, for example only 11 when two
        // games should differ in three places.
        EXPECT_EQ(choice.chosen, rowsOf(c.kept)) << c.plan.size() << " games, minimum difference " << c.minDiff;
    }
}

TEST_F(RandomTest, SteeringAdmitsOnlyItsOpenPatterns)
{
    plan({"102", "102", "102", "102"});
    wish(5, 4, 34, 33, 33);
    Quotas Q0{};
    ASSERT_TRUE(wishQuotas(9, Q0));
    freeRowsOfThePlan();
    // Nine patterns: every sign pair at games 1 and 2, games 3 and 4 as in game 1.
    OnceEach steering;
    std::set<int> nine;
    // A pattern is a base-3 number with game 1 as the lowest digit. With a = 1 and b = 2 it is 1 +
    // 6 + 9 + 27 = 43, the signs 1, 2, 1, 1.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            nine.insert(a + 3 * b + 9 * a + 27 * a);
    steering.open = nine;
    // The minimum difference has to be 1 here, since patterns with the same a differ in game 2
    // alone. Nine rows from nine patterns can only be reached by using each pattern once.
    const ReproducibleChoice choice = reproducibleChoice(window, 9, Q0, 1, &steering);
    EXPECT_EQ(choice.end, ReproducibleChoice::Done);
    EXPECT_EQ(std::set<int>(steering.keptOrder.begin(), steering.keptOrder.end()), nine);
    // Nothing left open: the next run stops at once.
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Abbruch Reprod. Kürzung"));
    EXPECT_EQ(reproducibleChoice(window, 9, Q0, 1, &steering).end, ReproducibleChoice::Stopped);
}

TEST_F(RandomTest, SequenceSteeredStagesGoDownUntilOneIsAccepted)
{
    plan({"102", "102", "102", "102"});
    g_ZK_iKürzungsart = 2;
    g_ZK_logSequenzgesteuert = true;
    g_ZK_nAnzahlGewünscht = 9;
    wish(5, 4, 34, 33, 33);
    MessageBoxResponder boxes;
    // The two messages belong to stage 3, which stops short and is reported as not carried out;
    // the run then goes down to stage 2 and ends there without another message.
    boxes.expect(QStringLiteral("Abbruch Reprod. Kürzung"));
    boxes.expect(QStringLiteral("Reduktion 3 wurde nicht durchgeführt"));
    ZK_Zufallskürzung_Durchführen(window);
    EXPECT_EQ(g_ZK_iStufe, 2);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    // 9 rows at 34/33/33 make quotas of 3 for each sign, and the accepted stage meets them in all
    // four games.
    EXPECT_DOUBLE_EQ(g_ZK_dAbweichungProzent, 0.0);
    // Every two rows kept differ in at least two games.
    const std::vector<std::int32_t> kept = playedRows();
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t j = i + 1; j < kept.size(); ++j) {
            int same = 0;
            for (int g = 1; g <= 4; ++g)
                same += vvTipp(kept[i], g) == vvTipp(kept[j], g);
            // Two rows have four games to agree in, so at most 2 equal signs means at least 2
            // different ones.
            EXPECT_LE(same, 2);
        }
}
