/*
 * Converts the states of a tip plan's rows to and from a file of five-byte records: data first,
 * then a five-record trailer with storage kind, plan code and header. Writing picks the kind from
 * the run count, the plan size and a row count given by the caller, then encodes the states.
 * Reading goes through parseTrailer() and checkData(), then one of the two apply functions, once
 * the caller has filled the plan rows with initialState(). Counts made during the check stay in
 * the parsed file for the counting reader. The parallel loops join their results in part order.
 */
#include "tipfiles/rows_file.h"

#include "core/bettype_values.h"
#include "platform/thread_pool.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tipfiles {

namespace {

// The longest run a one-byte length can hold; a longer stretch of one state is split into several
// runs.
constexpr int kRunMax = 255;

std::int32_t readI32(const std::uint8_t* p)
{
    // Little-endian on every machine. The shifts are done unsigned to keep clear of the sign bit;
    // a set top bit comes out as a negative number and fails the range checks in checkData().
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                        | std::uint32_t(p[3]) << 24);
}

void writeI32(std::uint8_t* p, std::int32_t v)
{
    const std::uint32_t u = std::uint32_t(v);
    p[0] = std::uint8_t(u);
    p[1] = std::uint8_t(u >> 8);
    p[2] = std::uint8_t(u >> 16);
    p[3] = std::uint8_t(u >> 24);
}

// Counts runs as the encoder writes them: a change of state or a full run of 255 starts a new one.
// 600 equal states give 255 + 255 + 90, so 3 runs. `length` is 0 at the test just for the first
// row, which therefore opens a run.
std::int64_t countRuns(const PlanRows& rows)
{
    std::int64_t runs = 0;
    int length = 0;
    std::uint8_t last = 0;
    for (std::int64_t k = 1; k <= rows.plan; ++k) {
        const std::uint8_t s = rows.state(k);
        if (length == 0 || s != last || length == kRunMax) {
            ++runs;
            length = 0;
            last = s;
        }
        ++length;
    }
    return runs;
}

bool isOldKind(int kind) { return kind >= 0 && kind <= 2; }

// Fills 25 bytes: kind, first state, three zeros, 15 characters of plan code without a terminator,
// five header bytes. parseTrailer() also reads bytes 1 to 4 as one number, which the zeros make
// equal to the first state.
void writeTrailer(std::uint8_t* t, int kind, std::uint8_t s1, const char (&planCode)[15], const Header& header)
{
    t[0] = std::uint8_t(kind);
    t[1] = s1;
    t[2] = t[3] = t[4] = 0;
    std::memcpy(t + 5, planCode, 15);
    t[20] = std::uint8_t(header.games);
    t[21] = std::uint8_t(header.basisKind);
    t[22] = std::uint8_t(header.basisRank);
    t[23] = std::uint8_t(header.twoWays);
    t[24] = std::uint8_t(header.threeWays);
}

struct PlanCodeEntry {
    char code;
    const char* canonical; // draw written "0"
};

// The base tips of the plan code, each in the spelling with "0" for the draw.
constexpr PlanCodeEntry kPlanCodes[] = {
    {'1', "1"},   {'0', "0"},   {'2', "2"},   {'A', "10"},  {'B', "12"},  {'J', "01"},
    {'C', "02"},  {'K', "21"},  {'L', "20"},  {'D', "102"}, {'E', "120"}, {'F', "012"},
    {'G', "021"}, {'H', "210"}, {'I', "201"},
};

} // namespace

// Borrows raw pointers into the global state matrix and position list, so use the result before
// either is resized.
PlanRows currentPlanRows()
{
    PlanRows rows;
    rows.matrix = vvTipp.states(); // one state byte a row
    rows.stride = 1;
    rows.posNr = std::as_const(vvPosNr).data(); // read only: the list stays known as it is
    rows.plan = g_TIPP_nAnzKombiTippPlan;
    // True when plan row k is known to sit at matrix row k throughout the plan, which lets the
    // encoder copy states as a block.
    rows.natural = vvPosNr.knownIdentity() >= rows.plan;
    return rows;
}

// Compares a, twice the run count, b, a fifth of the plan, and c, the caller's row count. For 1000
// plan rows with 40 runs and c = 500, a = 80 and b = 200 lead to runs; with c = 60 positions win.
// A tie with c also goes to positions. encodeRowsFileChoosingKind() repeats this rule, so change
// both together.
int chooseKind(const PlanRows& rows, bool fullSystem, std::int64_t rowsBeforeTZ)
{
    if (fullSystem && rows.plan > 0) {
        const std::uint8_t s1 = rows.state(1);
        bool same = true;
        for (std::int64_t k = 2; k <= rows.plan && same; ++k)
            same = rows.state(k) == s1;
        if (same)
            return kKindConstant;
    }
    const std::int64_t a = 2 * countRuns(rows);
    const std::int64_t b = (rows.plan + 2) / 5; // P / 5 to the nearest; never halfway
    const std::int64_t c = rowsBeforeTZ;
    if (a < b)
        return a < c ? kKindRuns : kKindPositions;
    return b < c ? kKindBytes : kKindPositions;
}

// Encodes a kind already chosen and replaces the content of `out`. The constant kind gets the
// trailer alone, whose first state then stands for all rows.
void encodeRowsFile(const PlanRows& rows, int kind, const char (&planCode)[15], const Header& header,
                    std::vector<std::uint8_t>& out)
{
    out.clear();
    const std::uint8_t s1 = rows.plan > 0 ? rows.state(1) : 0;
    std::size_t dataBytes = 0;
    if (kind == kKindRuns) {
        const std::int64_t runs = countRuns(rows);
        // Five entries fit a record, once for the states and once for the lengths: 7 runs need v =
        // 2, so 10 states, 10 lengths and 20 data bytes. Unused entries keep length 0, which makes
        // readers skip them.
        const std::int64_t v = (runs + 4) / 5;
        dataBytes = std::size_t(2 * v * kRecord);
        out.resize(dataBytes + 5 * kRecord);
        std::uint8_t* states = out.data();
        std::uint8_t* lengths = out.data() + v * kRecord;
        std::memset(states, 255, std::size_t(v * kRecord));
        std::memset(lengths, 0, std::size_t(v * kRecord));
        std::int64_t run = -1;
        int length = 0;
        std::uint8_t last = 0;
        for (std::int64_t k = 1; k <= rows.plan; ++k) {
            const std::uint8_t s = rows.state(k);
            if (run < 0 || s != last || length == kRunMax) {
                ++run;
                length = 0;
                last = s;
                states[run] = s;
            }
            // Overwritten at each row of the run, so the last write leaves the final length.
            lengths[run] = std::uint8_t(++length);
        }
    } else if (kind == kKindBytes) {
        // Rounded up to whole records: 12 rows take 3 records, and the last 3 bytes are filled
        // with 255.
        const std::int64_t d = (rows.plan + 4) / 5;
        dataBytes = std::size_t(d * kRecord);
        out.resize(dataBytes + 5 * kRecord);
        std::uint8_t* p = out.data();
        for (std::int64_t k = 1; k <= rows.plan; ++k)
            *p++ = rows.state(k);
        std::memset(p, 255, dataBytes - std::size_t(rows.plan));
    } else if (kind == kKindPositions) {
        // Rows in state 255 are not written; the reader takes the state of unlisted rows from
        // initialState(). They are counted first so that the output can be sized once.
        std::int64_t kept = 0;
        for (std::int64_t k = 1; k <= rows.plan; ++k)
            kept += rows.state(k) != 255;
        dataBytes = std::size_t(kept * kRecord);
        out.resize(dataBytes + 5 * kRecord);
        std::uint8_t* p = out.data();
        for (std::int64_t k = 1; k <= rows.plan; ++k) {
            const std::uint8_t s = rows.state(k);
            if (s == 255)
                continue;
            p[0] = s;
            writeI32(p + 1, rows.posNr[k]);
            p += kRecord;
        }
    } else {
        out.resize(5 * kRecord);
    }
    writeTrailer(out.data() + dataBytes, kind, s1, planCode, header);
}

namespace {

// Plan rows per part of the parallel loops (part bounds depend on the plan alone).
constexpr std::size_t kRowGrain = 16384;

// Rounds up: 255 rows are 1 run, 256 are 2. An empty stretch gives 0, which joinedRuns() relies on
// before its first part.
std::int64_t runsOfStretch(std::int64_t length) { return (length + kRunMax - 1) / kRunMax; }

// One part of the gathered states as stretches of equal states: the run count of a
// stretch depends on its whole length, so stretches that cross parts are joined in part order.
struct PartStretches {
    std::uint8_t first = 0, last = 0;
    std::int64_t firstLength = 0, lastLength = 0;
    std::int64_t innerRuns = 0; // the stretches between the first and the last
    // With a single stretch the `last` fields repeat the first ones, so this flag is needed to
    // avoid counting it twice.
    bool single = true;
    std::int64_t kept = 0;      // states other than 255
};

// Needs at least one byte, as s[0] is read at once. Stretches touching either end are reported by
// length because they may continue in a neighbouring part; those between are complete and are
// turned into runs here.
PartStretches stretchesOf(const std::uint8_t* s, std::size_t n)
{
    PartStretches r;
    std::int64_t kept = 0;
    for (std::size_t i = 0; i < n; ++i)
        kept += s[i] != 255;
    r.kept = kept;
    r.first = s[0];
    std::size_t i = 1;
    while (i < n && s[i] == r.first)
        ++i;
    r.firstLength = std::int64_t(i);
    r.last = r.first;
    r.lastLength = r.firstLength;
    if (i == n)
        return r;
    r.single = false;
    std::int64_t inner = 0;
    for (;;) {
        const std::size_t start = i;
        const std::uint8_t v = s[i];
        while (i < n && s[i] == v)
            ++i;
        if (i == n) {
            r.last = v;
            r.lastLength = std::int64_t(i - start);
            break;
        }
        inner += runsOfStretch(std::int64_t(i - start));
    }
    r.innerRuns = inner;
    return r;
}

// stretchesOf for a part that changes its state within every 128 bytes: no stretch inside is
// longer than 255, so each is one run and the changes count them. Compares of neighbours
// vectorise; the walk from stretch to stretch mispredicts at every change. False, with `r`
// undefined, for a part with a longer stretch.
bool shortStretchesOf(const std::uint8_t* s, std::size_t n, PartStretches& r)
{
    // With a change in every chunk, neighbouring changes lie at most 255 apart: on the first byte
    // of one chunk and the last byte of the next.
    constexpr std::size_t kChunk = 128;
    if (n < 2 * kChunk)
        return false;
    std::int64_t changes = 0, kept = 0;
    for (std::size_t c = 0; c < n; c += kChunk) {
        const std::size_t end = std::min(c + kChunk, n);
        unsigned inChunk = 0, keptInChunk = 0;
        // The very first byte has no left neighbour. Later chunks compare across their front edge,
        // so a change on the boundary is counted too.
        for (std::size_t i = std::max<std::size_t>(c, 1); i < end; ++i)
            inChunk += s[i] != s[i - 1];
        for (std::size_t i = c; i < end; ++i)
            keptInChunk += s[i] != 255;
        if (inChunk == 0)
            return false;
        changes += inChunk;
        kept += keptInChunk;
    }
    std::size_t first = 1, last = n - 1;
    // Neither walk needs a bounds test, because the first and the last chunk are known to hold a
    // change.
    while (s[first] == s[0])
        ++first;
    while (s[last - 1] == s[n - 1])
        --last;
    r.kept = kept;
    r.first = s[0];
    r.firstLength = std::int64_t(first);
    r.last = s[n - 1];
    r.lastLength = std::int64_t(n - last);
    r.single = false;
    // Nine changes mean ten stretches; without the first and the last, eight remain.
    r.innerRuns = changes - 1;
    return true;
}

// The run count of the plan (countRuns) from the parts' stretches.
std::int64_t joinedRuns(const std::vector<PartStretches>& parts)
{
    // `open` is the length of the stretch still running at the end of the parts seen so far,
    // turned into runs once it is known to end. If 100 rows of a state close one part and 100 open
    // the next, they make 200 and 1 run, where counting each part alone would give 2.
    std::int64_t runs = 0, open = 0;
    std::uint8_t openState = 0;
    for (const PartStretches& p : parts) {
        const bool joins = open > 0 && openState == p.first;
        if (p.single) {
            if (joins) {
                open += p.firstLength;
                continue;
            }
            runs += runsOfStretch(open);
            open = p.firstLength;
            openState = p.first;
            continue;
        }
        // A front that continues the open stretch is rounded up together with it, otherwise each
        // is rounded up alone.
        runs += joins ? runsOfStretch(open + p.firstLength) : runsOfStretch(open) + runsOfStretch(p.firstLength);
        runs += p.innerRuns;
        open = p.lastLength;
        openState = p.last;
    }
    return runs + runsOfStretch(open);
}

// The runs of kind 11 from the gathered states, as encodeRowsFile writes them.
void writeRuns(const std::uint8_t* s, std::int64_t plan, std::uint8_t* states, std::uint8_t* lengths)
{
    // A stretch of 600 is written as 255, 255 and 90. The caller sizes both arrays from
    // joinedRuns() and prefills the unused entries, so both functions must split stretches alike.
    std::int64_t run = 0, k = 0;
    while (k < plan) {
        const std::uint8_t v = s[k];
        std::int64_t end = k + 1;
        while (end < plan && s[end] == v)
            ++end;
        for (std::int64_t left = end - k; left > 0; left -= kRunMax) {
            states[run] = v;
            lengths[run++] = std::uint8_t(std::min<std::int64_t>(left, kRunMax));
        }
        k = end;
    }
}

} // namespace

// Gives the same kind and bytes as chooseKind() followed by encodeRowsFile(), but gathers the
// states in one parallel pass and decides from that copy.
int encodeRowsFileChoosingKind(const PlanRows& rows, bool fullSystem, std::int64_t rowsBeforeTZ,
                               const char (&planCode)[15], const Header& header, std::vector<std::uint8_t>& out)
{
    const std::int64_t plan = std::max<std::int64_t>(rows.plan, 0);
    // Kind 12's data records: every state gathered once into the output, the rest decided from it.
    const std::int64_t byteRecords = (plan + 4) / 5;
    const std::size_t byteData = std::size_t(byteRecords * kRecord);
    out.resize(byteData + 5 * kRecord); // not cleared: every byte is written below
    std::uint8_t* states = out.data();
    const int parts = platform::partCount(std::size_t(plan), kRowGrain);
    std::vector<PartStretches> stretches(std::size_t(std::max(parts, 1)));
    platform::parallelRanges(std::size_t(plan), kRowGrain, [&](std::size_t b, std::size_t e, int part) {
        const std::uint8_t* m = rows.matrix;
        const std::ptrdiff_t stride = rows.stride;
        // Plan rows count from 1 and the gathered states from 0, so plan row k + 1 lands in
        // states[k].
        const std::int32_t* pos = rows.posNr + 1;
        if (rows.natural && stride == 1)
            std::memcpy(states + b, m + b + 1, e - b);
        else
            for (std::size_t k = b; k < e; ++k)
                states[k] = m[std::ptrdiff_t(pos[k]) * stride];
        // Each part has its own slot, so no lock is needed. The quick count gives up on long
        // stretches, and the general walk then sets every field anew.
        PartStretches& r = stretches[std::size_t(part)];
        if (!shortStretchesOf(states + b, e - b, r))
            r = stretchesOf(states + b, e - b);
    });
    const std::uint8_t s1 = plan > 0 ? states[0] : 0;

    int kind = 0;
    bool constant = fullSystem && plan > 0;
    // The plan is constant when each part is one stretch and all share the first state; no further
    // pass over the rows is needed.
    for (int p = 0; p < parts && constant; ++p)
        constant = stretches[std::size_t(p)].single && stretches[std::size_t(p)].first == s1;
    std::int64_t runs = 0;
    if (constant) {
        kind = kKindConstant;
    } else {
        runs = plan > 0 ? joinedRuns(stretches) : 0;
        const std::int64_t a = 2 * runs, b = (plan + 2) / 5, c = rowsBeforeTZ;
        kind = a < b ? (a < c ? kKindRuns : kKindPositions) : (b < c ? kKindBytes : kKindPositions);
    }

    if (kind == kKindBytes) {
        // The states already lie where this kind wants them, so filler and trailer complete the
        // file.
        std::memset(states + plan, 255, byteData - std::size_t(plan));
        writeTrailer(out.data() + byteData, kind, s1, planCode, header);
        return kind;
    }
    std::vector<std::uint8_t> gathered;
    // The other kinds use a different layout that would overwrite states still to be read. The
    // states therefore move to their own buffer, and `out` starts empty.
    gathered.swap(out);
    const std::uint8_t* s = gathered.data();
    std::size_t dataBytes = 0;
    if (kind == kKindRuns) {
        const std::int64_t v = (runs + 4) / 5;
        dataBytes = std::size_t(2 * v * kRecord);
        out.resize(dataBytes + 5 * kRecord);
        std::memset(out.data(), 255, std::size_t(v * kRecord));
        std::memset(out.data() + v * kRecord, 0, std::size_t(v * kRecord));
        writeRuns(s, plan, out.data(), out.data() + v * kRecord);
    } else if (kind == kKindPositions) {
        // Running sums in bytes give each part its own place to write: with 3 and 5 kept rows the
        // parts start at 0 and 15, and the data ends at 40. Both parallel loops must split the
        // plan alike for this to hold.
        std::vector<std::int64_t> offset(std::size_t(parts) + 1, 0);
        for (int p = 0; p < parts; ++p)
            offset[std::size_t(p) + 1] = offset[std::size_t(p)] + stretches[std::size_t(p)].kept * kRecord;
        dataBytes = std::size_t(offset[std::size_t(parts)]);
        out.resize(dataBytes + 5 * kRecord);
        std::uint8_t* data = out.data();
        platform::parallelRanges(std::size_t(plan), kRowGrain, [&](std::size_t b, std::size_t e, int part) {
            std::uint8_t* p = data + offset[std::size_t(part)];
            for (std::size_t k = b; k < e; ++k) {
                if (s[k] == 255)
                    continue;
                p[0] = s[k];
                writeI32(p + 1, rows.posNr[k + 1]);
                p += kRecord;
            }
        });
    } else {
        out.resize(5 * kRecord);
    }
    writeTrailer(out.data() + dataBytes, kind, s1, planCode, header);
    return kind;
}

// Checks length, kind and number of games; the records themselves are left to checkData(). On
// failure `reason` is set, and `out` may already be partly filled.
bool parseTrailer(const std::uint8_t* bytes, std::size_t size, ParsedRowsFile& out, QString& reason)
{
    if (size % kRecord != 0) {
        reason = QStringLiteral("Die Dateilänge von %1 Bytes ist kein Vielfaches von 5.").arg(size);
        return false;
    }
    const std::int64_t n = std::int64_t(size / kRecord);
    if (n < 5) {
        reason = QStringLiteral("Die Datei hat weniger als 5 Datensätze.");
        return false;
    }
    const std::uint8_t* t = bytes + (n - 5) * kRecord;
    out.kind = t[0];
    out.s1 = t[1];
    out.q = readI32(t + 1);
    std::memcpy(out.planCode, t + 5, 15);
    out.header = Header{t[20], t[21], t[22], t[23], t[24]};
    out.dataRecords = n - 5;
    // A borrowed pointer: the file's bytes must outlive the parsed result.
    out.data = bytes;
    if (!(isOldKind(out.kind) || (out.kind >= kKindConstant && out.kind <= kKindPositions))) {
        reason = QStringLiteral("Die Speicherart %1 ist unbekannt.").arg(out.kind);
        return false;
    }
    if (out.header.games < 1 || out.header.games > 15) {
        reason = QStringLiteral("Die Anzahl Spiele %1 ist ungültig.").arg(out.header.games);
        return false;
    }
    return true;
}

namespace {
// Bytes per part when counting states. Each part clears and adds up 1024 counters of its own, a
// cost that has to stay small beside the counting.
constexpr std::size_t kCheckGrain = 65536;
} // namespace

namespace {

// Counts per state code of one part, in four lanes so that a stretch of one state is no chain
// of dependent increments.
struct PartCounts {
    int lanes[4][256];
};

// The bytes equal to v: byte counters for up to 255 steps of 32 bytes, which vectorise (a
// table increment per byte does not, and waits on the increment before it).
std::size_t countEqual(const std::uint8_t* p, std::size_t n, std::uint8_t v)
{
    constexpr std::size_t kLanes = 32;
    std::size_t total = 0, i = 0;
    while (i + kLanes <= n) {
        std::uint8_t acc[kLanes] = {};
        // A byte counter holds at most 255, so a round ends after 255 steps (8160 bytes) and is
        // added to the total. 10000 bytes take rounds of 255 and 57 steps, then 16 single bytes.
        const std::size_t steps = std::min<std::size_t>((n - i) / kLanes, 255);
        for (std::size_t step = 0; step < steps; ++step, i += kLanes)
            for (std::size_t l = 0; l < kLanes; ++l)
                acc[l] += std::uint8_t(p[i + l] == v);
        for (std::uint8_t a : acc)
            total += a;
    }
    for (; i < n; ++i)
        total += p[i] == v;
    return total;
}

// A part holds few distinct states as a rule: those of its first bytes are counted one by
// one; false when they are more than a few or the part holds others as well.
bool countFewStates(const std::uint8_t* p, std::size_t n, int (&lane)[256])
{
    constexpr int kMaxStates = 4;
    std::uint8_t states[kMaxStates];
    int distinct = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 64); ++i) {
        if (std::find(states, states + distinct, p[i]) != states + distinct)
            continue;
        if (distinct == kMaxStates)
            return false;
        states[distinct++] = p[i];
    }
    std::size_t counted = 0, found[kMaxStates] = {};
    for (int k = 0; k < distinct; ++k)
        counted += found[k] = countEqual(p, n, states[k]);
    // A byte equals at most one of the distinct states, so the counts reach n exactly when no
    // other state occurs. `lane` is still untouched here, so a refusal leaves the caller's cleared
    // counters as they were.
    if (counted != n)
        return false;
    for (int k = 0; k < distinct; ++k)
        lane[states[k]] += int(found[k]);
    return true;
}

// The states of bytes [b, e) per code into `c` (cleared first).
void countPart(const std::uint8_t* p, std::size_t b, std::size_t e, PartCounts& c)
{
    std::memset(&c, 0, sizeof c);
    if (countFewStates(p + b, e - b, c.lanes[0]))
        return;
    std::size_t i = b;
    for (; i + 4 <= e; i += 4) {
        ++c.lanes[0][p[i]];
        ++c.lanes[1][p[i + 1]];
        ++c.lanes[2][p[i + 2]];
        ++c.lanes[3][p[i + 3]];
    }
    for (; i < e; ++i)
        ++c.lanes[0][p[i]];
}

// Adds the states of bytes [0, n) per code to `total`, counting in parallel parts.
void countStates(const std::uint8_t* p, std::size_t n, std::array<int, 256>& total)
{
    std::vector<PartCounts> counts(std::size_t(std::max(platform::partCount(n, kCheckGrain), 1)));
    platform::parallelRanges(n, kCheckGrain,
                             [&](std::size_t b, std::size_t e, int part) { countPart(p, b, e, counts[std::size_t(part)]); });
    for (const PartCounts& c : counts)
        for (const auto& lane : c.lanes)
            for (int v = 0; v < 256; ++v)
                total[std::size_t(v)] += lane[v];
}

} // namespace

// Must succeed before the data is applied, because applyRecords() uses the positions as indexes
// without testing them against the matrix. `plan` is the expected number of plan rows and
// `fullRows` the highest matrix row a record may name.
bool checkData(ParsedRowsFile& f, std::int64_t plan, std::int64_t fullRows, QString& reason)
{
    f.counted = false;
    const std::int64_t d = f.dataRecords;
    const std::uint8_t* p = f.data;
    auto badState = [&](std::uint8_t s) {
        reason = QStringLiteral("Der Zustand %1 einer Tippreihe ist ungültig.").arg(s);
        return false;
    };
    auto notFitting = [&]() {
        reason = QStringLiteral("Die Tippreihen passen nicht zum Tipp-Plan von %1 Reihen.").arg(plan);
        return false;
    };
    switch (f.kind) {
    case kKindConstant:
        if (d != 0)
            return notFitting();
        return knownState(f.s1) ? true : badState(f.s1);
    case kKindRuns: {
        if (d % 2 != 0)
            return notFitting();
        const std::int64_t entries = d / 2 * kRecord;
        std::int64_t sum = 0;
        for (std::int64_t i = 0; i < entries; ++i) {
            const std::uint8_t len = p[entries + i];
            // The state of an entry with length 0 is filler and is not checked.
            if (len != 0 && !knownState(p[i]))
                return badState(p[i]);
            sum += len;
        }
        return sum == plan ? true : notFitting();
    }
    case kKindBytes:
        // 12 and 13 rows both need 3 records, so the test is exact to a record. Bytes beyond the
        // plan are not looked at.
        if (d != (plan + 4) / 5)
            return notFitting();
    {
        // Every part counts its states; an unknown one shows in the counts, and the first is
        // looked for only when there is one. The reader takes the counts.
        std::array<int, 256>& total = f.perCode;
        total.fill(0);
        countStates(p, std::size_t(std::max<std::int64_t>(plan, 0)), total);
        for (int s = 0; s < 256; ++s)
            if (total[std::size_t(s)] > 0 && !knownState(std::uint8_t(s)))
                for (std::int64_t i = 0; i < plan; ++i)
                    if (!knownState(p[i]))
                        return badState(p[i]);
        f.counted = true;
        // Kept with the counts so that the reader can tell whether they belong to its own plan
        // size.
        f.countedRows = plan;
        return true;
    }
    case kKindPositions:
    case 0:
        for (std::int64_t r = 0; r < d; ++r) {
            const std::uint8_t* rec = p + r * kRecord;
            const std::int32_t pos = readI32(rec + 1);
            // These kinds name matrix rows, hence the bound `fullRows`; kinds 1 and 2 below name
            // plan positions and are bounded by the plan.
            if (pos < 1 || pos > fullRows)
                return notFitting();
            if (!knownState(rec[0]))
                return badState(rec[0]);
        }
        return true;
    default: // 1, 2: plan positions
        for (std::int64_t r = 0; r < d; ++r) {
            const std::int32_t pos = readI32(p + r * kRecord + 1);
            if (pos < 1 || pos > plan)
                return notFitting();
        }
        return true;
    }
}

// The state the plan rows must hold before the records are applied. Kind 1 lists the rows that
// become 127 over 0, kind 2 those that become 0 over 127. For the constant kind this is the whole
// content, as its file has no data records.
std::uint8_t initialState(const ParsedRowsFile& f, bool guaranteeWindow)
{
    switch (f.kind) {
    case 0: return 255;
    case 2: return 127;
    case kKindConstant: return f.s1;
    case kKindPositions: return guaranteeWindow ? 241 : 255;
    default: return 0;
    }
}

namespace {

// Writes states without counting.
struct PlainWrites {
    // The same two calls as in CountingWrites, so that applyRecords() serves both without a test
    // per row.
    void fill(std::uint8_t& cell, std::uint8_t s) { cell = s; }
    void put(std::uint8_t& cell, std::uint8_t s) { cell = s; }
};

// Counts the states per code while writing. fill() is for a plan row written exactly once, counted
// as holding the initial state before (whatever it held): four lanes, so that a run of one state
// is no chain of dependent increments.
struct CountingWrites {
    int (&perCode)[256];
    int lanes[4][256] = {};
    std::int64_t filled = 0;

    void fill(std::uint8_t& cell, std::uint8_t s)
    {
        ++lanes[filled++ & 3][s];
        cell = s;
    }
    void put(std::uint8_t& cell, std::uint8_t s)
    {
        // Takes back the state the cell held, so a row listed twice counts once, with its last
        // state. The old state must have been counted before, which is not so for a row outside
        // the plan.
        --perCode[cell];
        ++perCode[s];
        cell = s;
    }
    void finish(std::uint8_t initial)
    {
        // Filled rows were counted under the initial state, so they leave that code before the
        // lanes are added.
        perCode[initial] -= int(filled);
        for (const auto& lane : lanes)
            for (int c = 0; c < 256; ++c)
                perCode[c] += lane[c];
    }
};

// Gives the plan rows their states. The runs and the bytes give every plan row its state once;
// when the first `listedRows` plan rows are known to be in natural order (vvPosNr[k] == k) and
// cover the plan, they are addressed directly. False when a row number of kind 13 or 0 lies
// beyond `listedRows` (the caller then recounts).
template <class Writes>
bool applyRecords(const ParsedRowsFile& f, PlanRows& rows, std::uint8_t* matrix, int stride,
                  std::int64_t listedRows, Writes& w)
{
    const std::int64_t d = f.dataRecords;
    const std::uint8_t* p = f.data;
    const bool natural = listedRows >= rows.plan;
    auto cell = [&](std::int64_t k) -> std::uint8_t& {
        return natural ? rows.matrix[std::ptrdiff_t(k) * rows.stride] : rows.at(k);
    };
    bool inPlan = true;
    switch (f.kind) {
    case kKindRuns: {
        const std::int64_t entries = d / 2 * kRecord;
        std::int64_t k = 1;
        // Entries of length 0 write nothing, and the test against the plan keeps the writes inside
        // it even if the lengths add up to more.
        for (std::int64_t i = 0; i < entries; ++i)
            for (int n = p[entries + i]; n > 0 && k <= rows.plan; --n)
                w.fill(cell(k++), p[i]);
        break;
    }
    case kKindBytes:
        for (std::int64_t k = 1; k <= rows.plan; ++k)
            w.fill(cell(k), p[k - 1]);
        break;
    case kKindPositions:
    case 0:
        for (std::int64_t r = 0; r < d; ++r) {
            const std::uint8_t* rec = p + r * kRecord;
            // In kind 0 a stored 1 stands for 127; kind 13 stores its states as they are.
            const std::uint8_t s = f.kind == 0 && rec[0] == 1 ? 127 : rec[0];
            const std::int32_t pos = readI32(rec + 1);
            // A row beyond the listed ones still gets its state, but it was not among the counted
            // plan rows, so the counts no longer hold.
            inPlan &= pos <= listedRows;
            w.put(matrix[std::ptrdiff_t(pos) * stride], s);
        }
        break;
    case 1:
    case 2:
        for (std::int64_t r = 0; r < d; ++r)
            w.put(rows.at(readI32(p + r * kRecord + 1)), std::uint8_t(f.kind == 1 ? 127 : 0));
        break;
    default:
        break;
    }
    return inPlan;
}

} // namespace

void applyData(const ParsedRowsFile& f, PlanRows& rows, std::uint8_t* matrix, int stride)
{
    PlainWrites w;
    // With 0 listed rows the plan rows are addressed through the position list. The result
    // concerns counts alone and is not needed here.
    applyRecords(f, rows, matrix, stride, 0, w);
}

namespace {

// Kinds 11 and 12 write every plan row once: in parallel parts of the plan (bytes) or of the
// runs, each part counting its own states. Returns the rows written.
std::int64_t fillPlanRowsCounting(const ParsedRowsFile& f, PlanRows& rows, bool natural, int (&perCode)[256])
{
    const std::uint8_t* p = f.data;
    const std::int64_t plan = std::max<std::int64_t>(rows.plan, 0);
    std::uint8_t* const m = rows.matrix;
    const std::ptrdiff_t stride = rows.stride;
    const std::int32_t* const pos = rows.posNr;
    const bool counted = f.counted && f.countedRows == plan;
    auto at = [&](std::int64_t k) -> std::uint8_t& {
        return m[(natural ? std::ptrdiff_t(k) : std::ptrdiff_t(pos[k])) * stride];
    };
    std::vector<PartCounts> counts;
    // Adds to perCode instead of replacing it: applyDataCounting() has put the whole plan under
    // the initial state and subtracts the returned number of rows afterwards.
    auto sum = [&](std::int64_t written) {
        for (const PartCounts& c : counts)
            for (const auto& lane : c.lanes)
                for (int v = 0; v < 256; ++v)
                    perCode[v] += lane[v];
        return written;
    };
    if (f.kind == kKindBytes) {
        if (!counted)
            counts.resize(std::size_t(std::max(platform::partCount(std::size_t(plan), kRowGrain), 1)));
        // Parts write to the matrix without locks, which requires that the position list leads
        // different plan rows to different matrix rows.
        platform::parallelRanges(std::size_t(plan), kRowGrain, [&](std::size_t b, std::size_t e, int part) {
            if (natural && stride == 1)
                std::memcpy(m + b + 1, p + b, e - b);
            else if (natural)
                for (std::size_t i = b; i < e; ++i)
                    m[std::ptrdiff_t(i + 1) * stride] = p[i];
            else
                for (std::size_t i = b; i < e; ++i)
                    m[std::ptrdiff_t(pos[i + 1]) * stride] = p[i];
            if (counted)
                return;
            // Counted afterwards from the file's bytes, which the part has just brought into the cache.
            countPart(p, b, e, counts[std::size_t(part)]);
        });
        if (counted) {
            for (int v = 0; v < 256; ++v)
                perCode[v] += f.perCode[std::size_t(v)];
            return plan;
        }
        return sum(plan);
    }
    // Runs: the first plan row of each part of the run entries from the lengths before it.
    const std::size_t entries = std::size_t(f.dataRecords / 2 * kRecord);
    const std::uint8_t* lengths = p + entries;
    constexpr std::size_t kRunGrain = 4096;
    const int parts = platform::partCount(entries, kRunGrain);
    // Part sums of 300, 200 and 500 become the starts 0, 300 and 500 with the total 1000 behind
    // them, so the second part begins at plan row 301. The loop that writes must split the entries
    // as the summing loop did.
    std::vector<std::int64_t> first(std::size_t(parts) + 1, 0);
    platform::parallelRanges(entries, kRunGrain, [&](std::size_t b, std::size_t e, int part) {
        std::int64_t n = 0;
        for (std::size_t i = b; i < e; ++i)
            n += lengths[i];
        first[std::size_t(part) + 1] = n;
    });
    for (int q = 0; q < parts; ++q)
        first[std::size_t(q) + 1] += first[std::size_t(q)];
    counts.resize(std::size_t(std::max(parts, 1)));
    platform::parallelRanges(entries, kRunGrain, [&](std::size_t b, std::size_t e, int part) {
        PartCounts& c = counts[std::size_t(part)];
        std::memset(&c, 0, sizeof c);
        std::int64_t k = first[std::size_t(part)] + 1;
        for (std::size_t i = b; i < e; ++i) {
            const std::uint8_t v = p[i];
            // `end` is exclusive, so plan + 1 cuts a run off after the last plan row. An entry
            // starting beyond the plan gives end <= k and writes nothing.
            const std::int64_t end = std::min<std::int64_t>(k + lengths[i], plan + 1);
            if (end > k)
                c.lanes[i & 3][v] += int(end - k);
            if (natural && stride == 1 && end > k) {
                std::memset(m + k, v, std::size_t(end - k));
                k = end;
            }
            for (; k < end; ++k)
                at(k) = v;
        }
    });
    return sum(std::min<std::int64_t>(first[std::size_t(parts)], plan));
}

} // namespace

// Puts all plan rows under `initial` and then moves counts as records are applied: 12 rows,
// initial 255 and two different rows set to 127 end as 10 and 2. For the kinds that list rows, the
// plan rows must already hold `initial`, because put() reads the old state from the cell. On false
// the counts must not be used.
bool applyDataCounting(const ParsedRowsFile& f, PlanRows& rows, std::uint8_t* matrix, int stride,
                       std::uint8_t initial, std::int64_t listedRows, int (&perCode)[256])
{
    for (int& c : perCode)
        c = 0;
    perCode[initial] = int(std::max<std::int64_t>(rows.plan, 0));
    if (f.kind == kKindBytes || f.kind == kKindRuns) {
        const std::int64_t written = fillPlanRowsCounting(f, rows, listedRows >= rows.plan, perCode);
        perCode[initial] -= int(written);
        return true;
    }
    CountingWrites w{perCode};
    const bool inPlan = applyRecords(f, rows, matrix, stride, listedRows, w);
    w.finish(initial);
    return inPlan;
}

// Spells the tip with "0" for the draw and looks it up: "X2" becomes "02" and gives 'C'. Order
// matters, as "20" gives 'L'. An empty or overlong tip, a repeated sign or a foreign one gives a
// blank.
char planCodeChar(const QString& baseTip, QChar drawSymbol)
{
    if (baseTip.isEmpty() || baseTip.size() > 3)
        return ' ';
    char canon[4] = {};
    for (int i = 0; i < baseTip.size(); ++i) {
        const QChar c = baseTip.at(i);
        if (c == u'1' || c == u'2')
            canon[i] = char(c.unicode());
        else if (c == u'0' || c == u'X' || c == u'N')
            canon[i] = '0';
        else
            return ' ';
    }
    // A lone draw returns the bet type's own symbol, or '0' if that lies outside ASCII, as the
    // code has one byte a game.
    for (const PlanCodeEntry& e : kPlanCodes)
        if (std::strcmp(e.canonical, canon) == 0)
            return e.code == '0' ? char(drawSymbol.unicode() < 128 ? drawSymbol.unicode() : '0') : e.code;
    return ' ';
}

// Reverses planCodeChar(), with the draw spelled "0" whatever symbol was used: 'C' gives "02", 'X'
// gives "0". A blank or unknown character gives an empty text.
QString planCodeBaseTip(char c)
{
    if (c == 'X' || c == 'N')
        c = '0';
    for (const PlanCodeEntry& e : kPlanCodes)
        if (e.code == c)
            return QString::fromLatin1(e.canonical);
    return {};
}

} // namespace tipfiles

QString TIPPDATEI_FUNC_sTippPlanCode(int iAnzSpiele)
{
    return tipfiles::planCode(g_TIPPPLAN_sGrundtipp, iAnzSpiele);
}

QString tipfiles::planCode(const std::array<QString, 16>& baseTips, int games)
{
    const QChar draw = g_WETTART_sTippzeichen[0].isEmpty() ? QChar(u'0') : g_WETTART_sTippzeichen[0].at(0);
    QString code;
    // Games count from 1, so entry 0 of `baseTips` is not read, and games beyond 15 are ignored.
    for (int g = 1; g <= games && g <= 15; ++g)
        code += QChar::fromLatin1(planCodeChar(baseTips[std::size_t(g)], draw));
    // Brings the code to exactly 15 characters, the width of its field in the trailer: "1", "X2"
    // and "102" give "1CD" and 12 blanks.
    return code.leftJustified(15, u' ', true);
}
