// The rows file as bytes: storage kinds, their choice and layout, the plan code.
#include "tipfiles/rows_file.h"

#include "platform/thread_pool.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

using namespace tipfiles;

namespace {

// Plan rows held in a plain state array: plan position k is row k, one byte a row.
struct Plan {
    // Entry 0 is a filler in both arrays because plan positions count from 1: a plan of n rows has
    // n + 1 entries.
    std::vector<std::uint8_t> states{0};
    std::vector<std::int32_t> posNr{0};

    // Each pair is a count and a state, so {3, 255} appends three rows of state 255.
    explicit Plan(std::initializer_list<std::pair<int, std::uint8_t>> runs)
    {
        for (auto [count, s] : runs)
            for (int i = 0; i < count; ++i) {
                states.push_back(s);
                // The size before the append is the number of the new row: 1 for the first, as the
                // filler is already there.
                posNr.push_back(std::int32_t(posNr.size()));
            }
    }
    // The result points into the two vectors. It is valid while they neither grow nor go away, and
    // a copied Plan needs a rows() call of its own.
    PlanRows rows()
    {
        return PlanRows{states.data(), 1, posNr.data(), std::int64_t(states.size()) - 1};
    }
};

// The plan code goes into the file as given; the encoder is not handed anything here that would
// make it fit the rows.
const char kCode[15] = {'1', '1', '1', '1', '1', '1', '1', 'D', 'D', 'D', 'D', 'D', 'D', ' ', ' '};

// Cuts off the trailer of 25 bytes; the file has to be at least that long.
std::vector<std::uint8_t> dataPart(const std::vector<std::uint8_t>& file)
{
    return {file.begin(), file.end() - 25};
}

} // namespace

// The full variation of six three-way games has 3^6 = 729 rows. With one state throughout, the
// trailer says it all and no data stands before it.
TEST(RowsFile, FullVariationAllPlayedIsKindTenOfTwentyFiveBytes)
{
    Plan p({{729, 0}});
    PlanRows r = p.rows();
    EXPECT_EQ(chooseKind(r, true, 729), kKindConstant);
    std::vector<std::uint8_t> out;
    encodeRowsFile(r, kKindConstant, kCode, Header{6, 1, 1, 0, 6}, out);
    ASSERT_EQ(out.size(), 25u);
    // The trailer opens with the kind. The fifteen characters of the plan code lie between the two
    // slices compared here, at offsets 5 to 19, and the five header numbers close it with one byte
    // each.
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 5), (std::vector<std::uint8_t>{10, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 20, out.end()), (std::vector<std::uint8_t>{6, 1, 1, 0, 6}));
}

// Each case goes both ways: the plan is encoded and compared byte by byte, then the bytes are read
// into a plan wiped beforehand.
TEST(RowsFile, KindsAndDataRecordsOfTheExamples)
{
    struct Case {
        const char* name;
        Plan plan;
        bool full;
        int vorTZ;
        int kind;
        std::vector<std::uint8_t> records;
    };
    // Runs store all states first, filled up with 255 to a multiple of five, then all lengths,
    // filled up with 0. A length fits one byte, so 600 rows become 255 + 255 + 90, and six runs
    // take ten states and ten lengths. Kind bytes stores one state a row, filled up with 255.
    // Positions stores five bytes a row, the state and then the position with its lowest byte
    // first; rows 1 and 5 are listed, the removed ones are not.
    const std::vector<Case> cases = {
        {"729 played, plan not the full variation", Plan({{729, 0}}), false, 729, kKindRuns,
         {0, 0, 0, 255, 255, 255, 255, 219, 0, 0}},
        {"a stretch of 600", Plan({{600, 3}}), false, 600, kKindRuns, {3, 3, 3, 255, 255, 255, 255, 90, 0, 0}},
        {"six runs", Plan({{40, 1}, {40, 2}, {40, 3}, {40, 4}, {40, 5}, {40, 6}}), false, 240, kKindRuns,
         {1, 2, 3, 4, 5, 6, 255, 255, 255, 255, 40, 40, 40, 40, 40, 40, 0, 0, 0, 0}},
        {"five runs", Plan({{40, 1}, {40, 2}, {40, 3}, {40, 4}, {40, 5}}), false, 200, kKindRuns,
         {1, 2, 3, 4, 5, 40, 40, 40, 40, 40}},
        {"P = 7", Plan({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}), false, 7, kKindBytes,
         {1, 2, 3, 4, 5, 6, 7, 255, 255, 255}},
        {"P = 1", Plan({{1, 0}}), false, 1, kKindBytes, {0, 255, 255, 255, 255}},
        {"few rows in the basis", Plan({{1, 0}, {3, 255}, {1, 65}, {5, 255}}), false, 2, kKindPositions,
         {0, 1, 0, 0, 0, 65, 5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because rows() needs a plan that can be changed and the cases are const.
        Plan plan = c.plan;
        PlanRows r = plan.rows();
        const int kind = chooseKind(r, c.full, c.vorTZ);
        EXPECT_EQ(kind, c.kind);
        std::vector<std::uint8_t> out;
        encodeRowsFile(r, kind, kCode, Header{13, 5, 0, 0, 6}, out);
        EXPECT_EQ(dataPart(out), c.records);
        EXPECT_EQ(out[out.size() - 25], kind);
        // The byte after the kind holds the state of the first row.
        EXPECT_EQ(out[out.size() - 24], plan.states[1]);

        // Read back into a fresh plan of the same size.
        ParsedRowsFile f;
        QString reason;
        // Parsing fills f, which the check and the reader below work from, so a failure has to end
        // the test here.
        ASSERT_TRUE(parseTrailer(out.data(), out.size(), f, reason)) << reason.toStdString();
        ASSERT_TRUE(checkData(f, r.plan, r.plan, reason)) << reason.toStdString();
        Plan back = c.plan;
        PlanRows b = back.rows();
        // The copy already holds the expected states. They are overwritten first, or a reader that
        // does nothing would pass; rows a positions file does not list keep this initial state.
        for (std::int64_t k = 1; k <= b.plan; ++k)
            b.at(k) = initialState(f, false);
        applyData(f, b, back.states.data(), 1);
        EXPECT_EQ(back.states, plan.states);
    }
}

TEST(RowsFile, DamagedDataIsRefusedWithAReason)
{
    // Seven rows of state 0 give ten data bytes and the trailer, 35 bytes in all.
    Plan p({{7, 0}});
    PlanRows r = p.rows();
    std::vector<std::uint8_t> good;
    encodeRowsFile(r, kKindBytes, kCode, Header{13, 5, 0, 0, 6}, good);
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::int64_t plan;
    };
    // Offsets from the end reach the trailer: 25 back is the kind, 5 back the number of games. One
    // byte more breaks the multiple of five. Read as runs, the ten data bytes are five states and
    // five lengths, so byte 5 is the first length, and 200 exceeds the plan of 7. Read as
    // positions, bytes 1 to 4 give 0x7f0000ff. The undamaged file fails against a plan of 3 rows.
    const std::vector<Case> cases = {
        {"length", [](auto& b) { b.push_back(0); }, 7},
        {"unknown kind", [](auto& b) { b[b.size() - 25] = 14; }, 7},
        {"games", [](auto& b) { b[b.size() - 5] = 0; }, 7},
        {"state outside the table", [](auto& b) { b[0] = 150; }, 7},
        {"more rows than the plan", [](auto&) {}, 3},
        {"runs longer than the plan", [](auto& b) { b[b.size() - 25] = kKindRuns; b[5] = 200; }, 7},
        {"position beyond the rows", [](auto& b) { b[b.size() - 25] = kKindPositions; b[1] = 0xff; b[4] = 0x7f; }, 7},
        {"too short", [](auto& b) { b.resize(20); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> b = good;
        c.damage(b);
        ParsedRowsFile f;
        QString reason;
        // Damage may show in the trailer or in the data; the check runs only after a trailer that
        // could be parsed. Either step has to give the reason.
        const bool ok = parseTrailer(b.data(), b.size(), f, reason) && checkData(f, c.plan, 27, reason);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST(RowsFile, OlderKindsAreReadAsTheirMeaning)
{
    // Kind 1: removed rows by plan position; kind 2: played rows by plan position;
    // kind 0: row numbers with state 1 for removed.
    const std::vector<std::uint8_t> trailer = {0, 0, 0, 0, 0, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1',
                                               '1', '1', '1', ' ', ' ', 3, 5, 0, 0, 0};
    struct Case {
        int kind;
        std::vector<std::uint8_t> records;
        std::vector<std::uint8_t> expected; // states of rows 1..5
    };
    // Kind 1 lists positions 2 and 4, which become 127 while the rest is played. Kind 2 lists
    // position 2 as the one played row. Kind 0 gives row 1 state 0 and turns the stored 1 of row 3
    // into 127; rows it does not list become 255.
    const std::vector<Case> cases = {
        {1, {0, 2, 0, 0, 0, 0, 4, 0, 0, 0}, {0, 127, 0, 127, 0}},
        {2, {0, 2, 0, 0, 0}, {127, 0, 127, 127, 127}},
        {0, {0, 1, 0, 0, 0, 1, 3, 0, 0, 0}, {0, 255, 127, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::uint8_t> bytes = c.records;
        bytes.insert(bytes.end(), trailer.begin(), trailer.end());
        // The trailer follows the records directly, so this index is its kind byte.
        bytes[c.records.size()] = std::uint8_t(c.kind);
        ParsedRowsFile f;
        QString reason;
        ASSERT_TRUE(parseTrailer(bytes.data(), bytes.size(), f, reason));
        ASSERT_TRUE(checkData(f, 5, 27, reason)) << reason.toStdString();
        // Rows not listed are never touched by the data, so the plan has to start with the initial
        // state of the kind.
        Plan back({{5, initialState(f, false)}});
        PlanRows b = back.rows();
        applyData(f, b, back.states.data(), 1);
        EXPECT_EQ(std::vector<std::uint8_t>(back.states.begin() + 1, back.states.end()), c.expected);
    }
}

TEST(RowsFile, PlanCodeTable)
{
    struct Case {
        const char* tip;
        char code;
        const char* back;
    };
    // The order of the signs counts: "12" is B and "21" is K. X, N and 0 all mean the same sign
    // and come back as 0. A small x, a repeated sign or four signs give a blank, and a blank gives
    // an empty base tip.
    const Case cases[] = {
        {"1", '1', "1"},     {"0", 'X', "0"},     {"X", 'X', "0"},     {"N", 'X', "0"},     {"2", '2', "2"},
        {"1X", 'A', "10"},   {"1N", 'A', "10"},   {"12", 'B', "12"},   {"X1", 'J', "01"},   {"02", 'C', "02"},
        {"21", 'K', "21"},   {"2N", 'L', "20"},   {"1X2", 'D', "102"}, {"12X", 'E', "120"}, {"X12", 'F', "012"},
        {"021", 'G', "021"}, {"21X", 'H', "210"}, {"2X1", 'I', "201"}, {"x", ' ', ""},      {"11", ' ', ""},
        {"", ' ', ""},       {"1X2X", ' ', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(planCodeChar(QString::fromUtf8(c.tip), u'X'), c.code);
        EXPECT_EQ(planCodeBaseTip(c.code), QString::fromUtf8(c.back));
    }
    EXPECT_EQ(planCodeBaseTip('Q'), QString());
}

namespace {

// A random tip of `plan` rows in a shuffled order, drawn so that every storage kind comes up:
// stretches of one state longer than a run and across the parts of the parallel loops,
// mostly removed rows, one state throughout.
struct RandomTip {
    // The two other columns stay 0, so a reader that writes beside the state column shows up when
    // whole matrices are compared.
    std::vector<std::uint8_t> matrix; // stride 3, state in column 0
    std::vector<std::int32_t> posNr;
    // Points into the two vectors above; a copy of the tip still points into the original until it
    // is set anew.
    PlanRows rows;

    RandomTip(std::int64_t plan, int pattern, std::mt19937& random)
        : matrix(std::size_t(plan + 1) * 3, 0), posNr(std::size_t(plan + 1), 0)
    {
        for (std::int64_t k = 1; k <= plan; ++k)
            posNr[std::size_t(k)] = std::int32_t(k);
        // Odd patterns shuffle the rows, even ones keep the natural order. The tests rely on this
        // when they take the block path. Entry 0 stays out of the shuffle.
        if (pattern % 2 == 1)
            std::shuffle(posNr.begin() + 1, posNr.end(), random);
        const std::uint8_t states[] = {0, 1, 5, 127, 200, 255};
        std::uint8_t s = states[random() % 6];
        std::int64_t left = 0;
        for (std::int64_t k = 1; k <= plan; ++k) {
            // A value of n gives a stretch of n + 1 rows, since the row that draws it counts too:
            // 2 covers three rows.
            if (left-- <= 0) {
                left = pattern < 2 ? std::int64_t(random() % 3)
                     : pattern < 4 ? std::int64_t(random() % 40000)
                     : pattern == 8 ? std::int64_t(10 + random() % 100) // stored as runs, each shorter than an entry holds
                                    : plan;
                // Steps one to five places on in the six states, round the end, so the same state
                // cannot be drawn twice running.
                if (pattern == 8) // a new state at every change
                    s = states[(std::find(states, states + 6, s) - states + 1 + random() % 5) % 6];
                else if (pattern < 4)
                    s = states[random() % 6];
            }
            // About one row in fifty stays in the tip.
            const bool removed = pattern == 6 && random() % 50 != 0;
            if (pattern == 7) // any known state in any row
                s = std::uint8_t(random() % 129);
            matrix[std::size_t(posNr[std::size_t(k)]) * 3] = removed ? 255 : s;
        }
        rows = PlanRows{matrix.data(), 3, posNr.data(), plan};
    }
};

} // namespace

TEST(RowsFile, OneParallelPassGivesTheKindAndBytesOfThePlainWriter)
{
    // The fixed seed repeats the same sequence of tips, so a combination named by the trace can be
    // run again.
    std::mt19937 random(28);
    // The empty plan, tiny ones, one on each side of 16384 and large ones.
    const std::int64_t plans[] = {0, 1, 7, 16383, 16385, 70001, 300000};
    for (int threads : {1, 2, 0}) {
        platform::setPoolThreadLimit(threads);
        for (std::int64_t plan : plans)
            for (int pattern : {0, 1, 2, 3, 4, 5, 6, 8})
                for (bool full : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "threads " << threads << " plan " << plan << " pattern "
                                                    << pattern << " voll " << full);
                    RandomTip tip(plan, pattern, random);
                    // Pattern 5 reports a hundredth of the plan as its basis, 3000 for 300000 rows
                    // and 0 for plans below 100.
                    const std::int64_t beforeTZ = pattern == 5 ? plan / 100 : plan;
                    const Header h{13, 5, 0, 2, 6};
                    // The output starts with old bytes, which the writer has to replace and not
                    // append to.
                    std::vector<std::uint8_t> plain, fast(3, 9);
                    const int kind = chooseKind(tip.rows, full, beforeTZ);
                    encodeRowsFile(tip.rows, kind, kCode, h, plain);
                    EXPECT_EQ(encodeRowsFileChoosingKind(tip.rows, full, beforeTZ, kCode, h, fast), kind);
                    ASSERT_EQ(fast, plain);
                    if (pattern % 2 == 0) {
                        // The states of a plan in natural order, one byte a row, taken as a block.
                        std::vector<std::uint8_t> states(std::size_t(plan + 1), 77);
                        // Entry 0 keeps its 77 and belongs to no row; a block taken one entry too
                        // early would change the bytes.
                        for (std::int64_t k = 1; k <= plan; ++k)
                            states[std::size_t(k)] = tip.rows.state(k);
                        const PlanRows natural{states.data(), 1, tip.posNr.data(), plan, true};
                        EXPECT_EQ(encodeRowsFileChoosingKind(natural, full, beforeTZ, kCode, h, fast), kind);
                        ASSERT_EQ(fast, plain);
                    }
                }
    }
    // The limit holds for the whole process, so it is lifted for the tests that follow.
    platform::setPoolThreadLimit(0);
}

TEST(RowsFile, ParallelReadGivesTheStatesAndCountsOfThePlainReader)
{
    // Kinds 11 and 12 written in parts: the matrix and the counts per state of the plain
    // applyData, in plan order and in a shuffled order.
    std::mt19937 random(12);
    for (int threads : {1, 2, 0}) {
        platform::setPoolThreadLimit(threads);
        for (std::int64_t plan : {1, 16385, 300000})
            for (int pattern : {0, 1, 2, 3, 4, 7})
                for (int kind : {kKindRuns, kKindBytes}) {
                    SCOPED_TRACE(testing::Message() << "threads " << threads << " plan " << plan << " pattern "
                                                    << pattern << " kind " << kind);
                    RandomTip tip(plan, pattern, random);
                    std::vector<std::uint8_t> bytes;
                    encodeRowsFile(tip.rows, kind, kCode, Header{13, 5, 0, 2, 6}, bytes);
                    ParsedRowsFile f;
                    QString reason;
                    ASSERT_TRUE(parseTrailer(bytes.data(), bytes.size(), f, reason));
                    ASSERT_TRUE(checkData(f, plan, plan, reason)) << reason.toStdString();
                    const bool natural = pattern % 2 == 0;
                    // The copies still point into the arrays of tip. Without the new pointers
                    // below, all three readers would write to one matrix.
                    RandomTip plain = tip, fast = tip, uncounted = tip;
                    for (RandomTip* t : {&plain, &fast, &uncounted}) {
                        t->rows.matrix = t->matrix.data();
                        t->rows.posNr = t->posNr.data();
                        for (std::int64_t k = 1; k <= plan; ++k)
                            t->rows.at(k) = 3;
                    }
                    applyData(f, plain.rows, plain.matrix.data(), 3);
                    // Left unset on purpose of the compare below: the reader has to fill all 256
                    // entries, those of unused states with 0.
                    int perCode[256];
                    EXPECT_TRUE(applyDataCounting(f, fast.rows, fast.matrix.data(), 3, 3, natural ? plan : 0, perCode));
                    ASSERT_EQ(fast.matrix, plain.matrix);
                    // Counted from the plain reader's matrix, from position 1 on, so the unused
                    // row 0 stays out.
                    int expected[256] = {};
                    for (std::int64_t k = 1; k <= plan; ++k)
                        ++expected[plain.rows.state(k)];
                    EXPECT_TRUE(std::equal(std::begin(perCode), std::end(perCode), std::begin(expected)));
                    // The same when the reader counts the states itself (a file not counted by the check).
                    ParsedRowsFile notCounted = f;
                    notCounted.counted = false;
                    EXPECT_TRUE(applyDataCounting(notCounted, uncounted.rows, uncounted.matrix.data(), 3, 3,
                                                  natural ? plan : 0, perCode));
                    ASSERT_EQ(uncounted.matrix, plain.matrix);
                    EXPECT_TRUE(std::equal(std::begin(perCode), std::end(perCode), std::begin(expected)));
                }
    }
    platform::setPoolThreadLimit(0);
}
