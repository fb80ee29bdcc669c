// The steering of the reproducible reduction by the blocks of the sequence filter: the nine
// groups of four-sign sequences, the block preparation, the open patterns and steered runs.
#include "rank_fixture.h"

#include "bettypes/base_files.h"
#include "core/main_state.h"
#include "filters/sequence_filter.h"
#include "reductions/sequence_steering.h"

#include <algorithm>
#include <set>

using namespace kvtest;
using namespace reductions;

namespace {

// Index of the sequence filter in the block filter tables; select, limits and
// g_BLOCKFILTER_iSpielauswahl are addressed with it below.
constexpr int kSq = 2;

// Sign values of a sequence text ("1", "0", "2").
std::array<int, 4> signsOf(const QString& text)
{
    std::array<int, 4> s{};
    for (int i = 0; i < 4; ++i)
        s[std::size_t(i)] = text.at(i).digitValue();
    return s;
}

int patternOf(const QString& text)
{
    const auto s = signsOf(text);
    return patternIndex(s[0], s[1], s[2], s[3]);
}

// Sequence number: the row of the full variation of four games, signs in the order 1, 0, 2.
int sequenceNumber(const QString& text)
{
    // Reads the text as a base-3 number with the digits 1 -> 0, 0 -> 1 and 2 -> 2. "1020" runs
    // through 0, 1, 5, 16 and so becomes number 17; "1111" is 1 and "2222" is 81. Starting at 1
    // leaves entry 0 of the selection table free for the count.
    int k = 0;
    for (QChar c : text)
        k = k * 3 + (c == u'1' ? 0 : (c == u'0' ? 1 : 2));
    return k + 1;
}

// Entry 0 is empty so that a group number is also the index. The nine groups of nine split the 81
// patterns without overlap, and within a group each sign stands three times in each place.
const char* const kGroups[10] = {
    "",
    "1111 1000 1222 0102 0021 0210 2120 2012 2201",
    "1120 1012 1201 0111 0000 0222 2102 2021 2210",
    "1102 1021 1210 0120 0012 0201 2111 2000 2222",
    "1110 1002 1221 0101 0020 0212 2122 2011 2200",
    "1122 1011 1200 0110 0002 0221 2101 2020 2212",
    "1101 1020 1212 0122 0011 0200 2110 2002 2221",
    "1112 1001 1220 0100 0022 0211 2121 2010 2202",
    "1121 1010 1202 0112 0001 0220 2100 2022 2211",
    "1100 1022 1211 0121 0010 0202 2112 2001 2220",
};

QStringList group(int g) { return QString::fromLatin1(kGroups[g]).split(u' '); }

class SteeringTest : public ReductionTest {
protected:
    // The base fixture comes first because the lines after it use its folder. The program INI is
    // an empty file there, so a setting looked up through g_MAIN_sProgrammIni finds no entry.
    void SetUp() override
    {
        ReductionTest::SetUp();
        ZK_Filterdaten_Initialisieren(true, true);
        g_TIPP_logAbbruchAngefordert = false;
        folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), QByteArray());
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        bettypes::fillSequenceTables(6, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")},
                                     QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    }
    void TearDown() override
    {
        // The steering settings are globals; without this reset they would still be set when the
        // next test starts.
        ZK_Filterdaten_Initialisieren(true, true);
        ReductionTest::TearDown();
    }

    // SQ block 1 over games 1..4 with the given sequences of length four selected.
    static void steerBlock1(const QStringList& sequences, const QString& min = QStringLiteral("1"), const QString& max = QString())
    {
        select(kSq, 1, {1, 2, 3, 4});
        limits(kSq, 1, 13, min, max);
        // Flags are set here but old ones are not cleared. A test that steers block 1 twice must
        // zero g_SQ_iSequenzAuswahl[1][4] in between.
        for (const QString& s : sequences)
            g_SQ_iSequenzAuswahl[1][4][sequenceNumber(s)] = 1;
        // Entry 0 holds the number of selected sequences. The list must be free of duplicates: a
        // repeated sequence would be counted twice but flagged once.
        g_SQ_iSequenzAuswahl[1][4][0] = short(sequences.size());
    }

    static void wish34(int n)
    {
        g_ZK_iWunschprozentArt = 5;
        // The sign 1 gets 34 so that the three cells of a game add up to 100. The first index, 5,
        // is the same as the kind set in g_ZK_iWunschprozentArt.
        for (int g = 1; g <= n; ++g) {
            g_ZK_sWunschprozente[5][std::size_t(g)][1] = QStringLiteral(" 34 %");
            g_ZK_sWunschprozente[5][std::size_t(g)][0] = QStringLiteral(" 33 %");
            g_ZK_sWunschprozente[5][std::size_t(g)][2] = QStringLiteral(" 33 %");
        }
    }

    static void freeRowsOfThePlan(const std::set<int>& leaveOut = {})
    {
        // The list of free rows counts from 1, hence the extra entry and the increment before the
        // store. It holds row numbers from vvPosNr, not plan positions, and leaveOut is compared
        // with row numbers too.
        g_ZK_nFreieReihen.assign(std::size_t(g_TIPP_nAnzKombiTippPlan) + 1, 0);
        nAnzFrei = 0;
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
            if (!leaveOut.count(vvPosNr[k]))
                g_ZK_nFreieReihen[std::size_t(++nAnzFrei)] = vvPosNr[k];
    }

    static int patternOfRow(std::int32_t r)
    {
        // Looks at games 1 to 4 alone, the games of block 1. In a plan of five games, rows that
        // differ in the fifth game therefore share a pattern.
        return patternIndex(vvTipp(r, 1), vvTipp(r, 2), vvTipp(r, 3), vvTipp(r, 4));
    }
};

} // namespace

TEST(SequenceGroups, EveryPatternLiesInItsGroupOfTheTable)
{
    SQ_Sequenzgruppen_Aufbauen();
    for (int g = 1; g <= 9; ++g) {
        const QStringList members = group(g);
        ASSERT_EQ(members.size(), 9);
        for (const QString& s : members)
            EXPECT_EQ(g_SQ_iSequenzgruppe[std::size_t(patternOf(s))], g) << s.toStdString();
        // Any two patterns of one group differ in at least three positions.
        for (const QString& a : members)
            for (const QString& b : members) {
                // A pattern has 4 x 2 = 8 neighbours that differ in one sign. With a distance of
                // three these neighbourhoods cannot overlap, so the nine patterns of a group reach
                // 9 x 9 = 81, that is all patterns, with at most one wrong sign.
                int differ = 0;
                for (int i = 0; i < 4; ++i)
                    differ += a.at(i) != b.at(i);
                EXPECT_TRUE(a == b || differ >= 3) << a.toStdString() << " " << b.toStdString();
            }
    }
}

TEST_F(SteeringTest, BlockPreparationRecordsQualifyingBlocksOnly)
{
    struct Case {
        const char* what;
        std::vector<int> games;
        int length;           // of the selected sequences
        const char* min;
        const char* max;
        bool qualifies;
    };
    // Taken together the rows say when a block qualifies: its sequences are as long as it has
    // games, its games are main games, and its limits are a minimum of 1 or a maximum of 0. Seven
    // games are too many even with sequences of the greatest length looked at, six.
    const Case cases[] = {
        {"three games, length three, minimum 1", {2, 5, 7}, 3, "1", "", true},
        {"minimum 2, no maximum", {2, 5, 7}, 3, "2", "", false},
        {"minimum 1 and maximum 0", {2, 5, 7}, 3, "1", "0", true},
        {"maximum 0 alone", {1, 9, 12, 13}, 4, "", "0", true},
        {"seven games", {1, 2, 3, 4, 5, 6, 7}, 6, "1", "", false},
        {"four games, sequences of length three", {1, 2, 3, 4}, 3, "1", "", false},
        {"a game after the main games", {3, 13, 14}, 3, "1", "", false},
    };
    for (const Case& c : cases) {
        // Two games lie after the 13 main games, so game 14 exists and can be selected without
        // being a main game.
        g_WETTART_iAnzSpiele = 15;
        g_WETTART_iAnzHauptspiele = 13;
        const int b = 7;
        const int e = int(c.games.size());
        for (int g = 0; g < 16; ++g)
            g_BLOCKFILTER_iSpielauswahl[kSq][b][g] = 0;
        for (int g : c.games)
            g_BLOCKFILTER_iSpielauswahl[kSq][b][g] = 1;
        g_BLOCKFILTER_iSpielauswahl[kSq][b][0] = e;
        limits(kSq, b, 13, QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        for (auto& byLength : g_SQ_iSequenzAuswahl[b])
            byLength[0] = 0;
        g_SQ_iSequenzAuswahl[b][c.length][0] = 1;
        // Filled with 9 beforehand, so that a 0 found afterwards must come from the preparation
        // and not from an untouched table.
        for (auto& byLength : g_ZK_iSequenzblockSpiele[std::size_t(b)])
            byLength.fill(9);
        for (int g = 1; g <= 15; ++g)
            g_ZK_sWunschprozente[5][std::size_t(g)] = {QStringLiteral(" 20 %"), QStringLiteral(" 60 %"), QStringLiteral(" 20 %")};

        ZK_Sequenzblöcke_Vorbereiten();

        for (int L = 2; L <= 6; ++L)
            for (int pos = 1; pos <= 6; ++pos) {
                // For the games 2, 5, 7 the entries of length 3 are 2, 5, 7, 0, 0, 0 and those of
                // the other lengths are 0. A block that does not qualify has zeros throughout.
                const int want = c.qualifies && L == e && pos <= e ? c.games[std::size_t(pos - 1)] : 0;
                EXPECT_EQ(g_ZK_iSequenzblockSpiele[std::size_t(b)][std::size_t(L)][std::size_t(pos)], want)
                    << c.what << ", length " << L << ", position " << pos;
            }
        for (int g : c.games) {
            const auto& cells = g_ZK_sWunschprozente[5][std::size_t(g)];
            // The preparation also replaces the wish percentages of a qualifying block's games by
            // even thirds; for the other blocks the 20/60/20 set above must survive.
            const std::array<QString, 3> want = c.qualifies
                ? std::array<QString, 3>{QStringLiteral(" 33 %"), QStringLiteral(" 34 %"), QStringLiteral(" 33 %")}
                : std::array<QString, 3>{QStringLiteral(" 20 %"), QStringLiteral(" 60 %"), QStringLiteral(" 20 %")};
            EXPECT_EQ(cells, want) << c.what << ", game " << g;
        }
    }
}

TEST_F(SteeringTest, OpenPatternsAreTheSelectedSequencesOfBlockOne)
{
    ZK_Sequenzmuster_Einlesen();
    EXPECT_EQ(std::count(g_ZK_iSequenzmusterOffen.begin(), g_ZK_iSequenzmusterOffen.end(), 1), 0);
    // With a minimum of 2 the block would fail the preparation test above, yet its patterns are
    // read: the selection flags alone decide here.
    steerBlock1({QStringLiteral("1111"), QStringLiteral("1020"), QStringLiteral("2222")}, QStringLiteral("2"));
    g_SQ_iSequenzAuswahl[2][4][sequenceNumber(QStringLiteral("0000"))] = 1;   // another block: not looked at
    ZK_Sequenzmuster_Einlesen();
    std::set<int> open;
    for (int p = 0; p < 81; ++p)
        if (g_ZK_iSequenzmusterOffen[std::size_t(p)] == 1)
            open.insert(p);
    EXPECT_EQ(open, (std::set<int>{patternOf(QStringLiteral("1111")), patternOf(QStringLiteral("1020")),
                                   patternOf(QStringLiteral("2222"))}));
}

TEST_F(SteeringTest, SteeredStageKeepsExactlyTheSelectedGroup)
{
    // Four games with all three signs make 81 rows, one for each pattern, so the set of kept
    // patterns below loses no row.
    plan({"102", "102", "102", "102"});
    wish34(4);
    steerBlock1(group(1));
    g_ZK_iKürzungsart = 2;
    g_ZK_logSequenzgesteuert = true;
    g_ZK_nAnzahlGewünscht = 9;
    MessageBoxResponder boxes;
    ZK_Zufallskürzung_Durchführen(window);
    EXPECT_EQ(g_ZK_iStufe, 3);
    // In group 1 each sign comes three times in nine rows for each game, which matches the even
    // thirds of wish34.
    EXPECT_DOUBLE_EQ(g_ZK_dAbweichungProzent, 0.0);
    std::set<int> kept;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (vvTipp.state(vvPosNr[k]) == 0)
            kept.insert(patternOfRow(vvPosNr[k]));
    std::set<int> want;
    for (const QString& s : group(1))
        want.insert(patternOf(s));
    EXPECT_EQ(kept, want);
}

TEST_F(SteeringTest, KeptRowsRunThroughTheSelectedSequencesGroupByGroupInCycles)
{
    struct Case {
        const char* what;
        QStringList plan;
        QStringList selected;
        int target;
    };
    // 18 picks are two runs of nine. In the first case each run uses up one of the two groups; in
    // the second the plan has 243 rows, three for each pattern, so the same group can be run
    // through twice.
    const Case cases[] = {
        {"two groups, one cycle", {"102", "102", "102", "102"}, group(4) + group(2), 18},
        {"one group, two cycles", {"102", "102", "102", "102", "102"}, group(7), 18},
    };
    for (const Case& c : cases) {
        plan(c.plan);
        wish34(int(c.plan.size()));
        // Without this the groups 4 and 2 of the first case would stay selected in the second.
        for (auto& k : g_SQ_iSequenzAuswahl[1][4])
            k = 0;
        steerBlock1(c.selected);
        Quotas Q0{};
        ASSERT_TRUE(wishQuotas(c.target, Q0));
        freeRowsOfThePlan();
        const ReproducibleChoice choice = reproducibleChoice(window, c.target, Q0, 1, &blockSequenceSteering());
        ASSERT_EQ(choice.end, ReproducibleChoice::Done) << c.what;
        ASSERT_EQ(int(choice.chosen.size()), c.target);
        for (int run = 0; run < c.target / 9; ++run) {
            std::set<int> groups, patterns;
            for (int i = run * 9; i < run * 9 + 9; ++i) {
                const int p = patternOfRow(choice.chosen[std::size_t(i)]);
                groups.insert(g_SQ_iSequenzgruppe[std::size_t(p)]);
                patterns.insert(p);
                EXPECT_TRUE(c.selected.contains(QString::number(vvTipp(choice.chosen[std::size_t(i)], 1)) +
                                                QString::number(vvTipp(choice.chosen[std::size_t(i)], 2)) +
                                                QString::number(vvTipp(choice.chosen[std::size_t(i)], 3)) +
                                                QString::number(vvTipp(choice.chosen[std::size_t(i)], 4))))
                    << c.what;
            }
            // One group and nine different patterns in nine picks mean that the run holds the
            // whole group, none twice.
            EXPECT_EQ(groups.size(), 1u) << c.what << ", picks " << run * 9 + 1 << " to " << run * 9 + 9;
            EXPECT_EQ(patterns.size(), 9u) << c.what;
        }
    }
}

TEST_F(SteeringTest, NoRowWithASelectedSequenceLeftStopsAtOnce)
{
    plan({"102", "102", "102", "102"});
    wish34(4);
    steerBlock1(group(1), QString(), QStringLiteral("0"));
    std::set<int> carrying;
    for (const QString& s : group(1))
        carrying.insert(rowOf(s));
    Quotas Q0{};
    ASSERT_TRUE(wishQuotas(9, Q0));
    // The nine rows that carry a selected sequence are missing, but 72 others stay free. The stop
    // therefore comes from the steering and not from a lack of rows.
    freeRowsOfThePlan(carrying);
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Abbruch Reprod. Kürzung"));
    const ReproducibleChoice choice = reproducibleChoice(window, 9, Q0, 1, &blockSequenceSteering());
    EXPECT_EQ(choice.end, ReproducibleChoice::Stopped);
    EXPECT_TRUE(choice.chosen.empty());
}
