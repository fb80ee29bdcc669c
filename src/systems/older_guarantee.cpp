/*
 * Turns the win cases of a guarantee computation into fixed-width text lists and percentages, and
 * stores, reloads, exports and prints them. computeTables runs the computation, on renumbered rows
 * where that helps, and feeds the win cases to Tables::add, which merges them and keeps sums per
 * best rank. buildLists lays the tables out in columns whose widths matter elsewhere: exportLine
 * finds total lines by them, and the print repeats the first two detail lines on each page.
 * storeResult and loadResult share keys and a one-character line mark, so they change together.
 */
#include "systems/older_guarantee.h"

#include "core/ini_access.h"
#include "core/numbers.h"
#include "platform/file_io.h"
#include "platform/print_target.h"
#include "platform/path_resolver.h"

#include <QRegularExpression>

#include <algorithm>

namespace systems::older {

namespace {
namespace calc {

// Start value for minima: std::min replaces it with the first smaller count, so it has to stay
// above the possible number of played rows.
constexpr std::int64_t kStartMin = 9999999;

// The number with one leading blank, right-aligned in w (cut from the left).
QString number(std::int64_t x, int w)
{
    const QString s = QString(w, u' ') + u' ' + QString::number(x);
    return s.right(w);
}

// Zero on both ends reads as a dash: (0, 0) gives -, (2, 2) gives 2 and (0, 3) gives 0-3.
QString range(std::int64_t lo, std::int64_t hi)
{
    if (lo == hi)
        return lo < 1 ? QStringLiteral("-") : QString::number(lo);
    return QString::number(lo) + u'-' + QString::number(hi);
}

QString rangeIn(std::int64_t lo, std::int64_t hi, int w) { return (QString(w, u' ') + range(lo, hi)).right(w); }

QString percent(std::int64_t x, std::int64_t base)
{
    // A base of zero gives 0 instead of a division by zero.
    const double p = base > 0 ? double(x * 100) / double(base) : 0.0;
    return core::Format(p, u"#0.00").rightJustified(8, u' ') + u'%';
}

QString rankHeading(int r, int w) { return (QString(w, u' ') + u' ' + QString::number(r) + QStringLiteral(".Rang")).right(w); }

// 21 characters, 12 for the count column and 9 for the percentage, so the heading stands over what
// number(x, 12) and percent print.
const QString kCasesPercent = QStringLiteral("       Fälle  Prozent");
const QString kFull = QStringLiteral("  100,00%");

// Four characters, as wide as the class prefix Tables::add puts before a line (two digits, a blank
// and the bar); empty without separation, where lines have no prefix.
QString classHeading(int separation)
{
    if (separation <= 2)
        return u'"' + QString::number(separation) + QStringLiteral("\"|");
    return separation == 3 ? QStringLiteral("GTF|") : QString();
}

QString padCut(const QString& s, int w) { return s.leftJustified(w, u' ', true); }

} // namespace calc
} // namespace

// Returning R + 1 for none spares the callers a special case: with 6 ranks and summaryFrom 0 the
// result is 7, and loops from S to R run zero times.
int Conditions::S() const
{
    if (summaryFrom <= 0 || summaryFrom > ranks + 1)
        return ranks + 1;
    return summaryFrom;
}

Tables::Tables(const Conditions& c) : cond(c)
{
    for (auto& row : bestMin)
        row.fill(calc::kStartMin);
}

// The text of class and counts below S is the key of a case: outcomes with the same text are
// merged, their other ranks kept as minimum and maximum. With S = 4, ranks 1 to 3 form the key and
// ranks 4 to 6 only widen ranges. perRank must be filled up to index R + 1.
void Tables::add(int classValue, const std::array<std::int64_t, 8>& perRank, std::int64_t times)
{
    const int R = cond.ranks;
    const int S = cond.S();
    QString line;
    int w = 10;
    if (cond.separation <= 3) {
        line = QString::number(classValue).rightJustified(2, u' ') + QStringLiteral(" |");
        w = 9;
    }
    for (int r = 1; r < S; ++r)
        line += calc::number(perRank[std::size_t(r)], w);
    // index_ stays sorted by line, so a binary search finds the case or the place to insert it;
    // the int is the position in cases, which keeps the order of arrival.
    auto at = std::lower_bound(index_.begin(), index_.end(), line,
                               [](const std::pair<QString, int>& e, const QString& l) { return e.first < l; });
    int k;
    if (at != index_.end() && at->first == line) {
        k = at->second;
    } else {
        // Checked before a counter is changed, so a refused outcome is missing from all sums and
        // the tables are incomplete; computeTables stops at this flag.
        if (int(cases.size()) >= kMaxCases) {
            overflow = true;
            return;
        }
        Case c;
        c.line = line;
        c.minPerRank.fill(calc::kStartMin);
        k = int(cases.size());
        cases.push_back(c);
        index_.insert(at, {line, k});
    }
    outcomes += times;
    Case& c = cases[std::size_t(k)];
    c.count += times;
    for (int r = S; r <= R; ++r) {
        c.minPerRank[std::size_t(r)] = std::min(c.minPerRank[std::size_t(r)], perRank[std::size_t(r)]);
        c.maxPerRank[std::size_t(r)] = std::max(c.maxPerRank[std::size_t(r)], perRank[std::size_t(r)]);
    }
    // R + 1 stands for an outcome that reaches no rank; otherwise the first rank with a row wins,
    // so counts 0, 0, 3, 8 give b = 3.
    int b = R + 1;
    for (int r = 1; r <= R; ++r)
        if (perRank[std::size_t(r)] > 0) {
            b = r;
            break;
        }
    bestCount[std::size_t(b)] += times;
    for (int r = 1; r <= R + 1; ++r) {
        auto& lo = bestMin[std::size_t(b)][std::size_t(r)];
        auto& hi = bestMax[std::size_t(b)][std::size_t(r)];
        lo = std::min(lo, perRank[std::size_t(r)]);
        hi = std::max(hi, perRank[std::size_t(r)]);
    }
}

Lists buildLists(const Tables& t)
{
    Lists out;
    const int R = t.cond.ranks;
    const int S = t.cond.S();
    const std::int64_t N = t.outcomes;
    // A line without classes has R * 10 + 21 characters, hence the two added to the rule there.
    // With classes and six ranks it has 4 + 6 * 9 + 21 = 79, which is 6 * 10 + 19.
    const QString dash(R * 10 + 19, u'-');
    const QString equals(R * 10 + 19, u'=');
    const bool classes = t.cond.separation <= 3;

    // Total list: one line per best rank reached.
    QString head;
    for (int r = 1; r <= R; ++r)
        head += calc::rankHeading(r, 10);
    out.total << head + calc::kCasesPercent << dash + QStringLiteral("--");
    for (int b = 1; b <= R + 1; ++b) {
        // Skipping ranks without outcomes also keeps the untouched kStartMin out of the list.
        if (t.bestCount[std::size_t(b)] == 0)
            continue;
        QString line;
        for (int r = 1; r <= R; ++r)
            line += calc::rangeIn(t.bestMin[std::size_t(b)][std::size_t(r)], t.bestMax[std::size_t(b)][std::size_t(r)], 10);
        out.total << line + calc::number(t.bestCount[std::size_t(b)], 12) + calc::percent(t.bestCount[std::size_t(b)], N);
    }
    out.total << dash + QStringLiteral("--") << QString(R * 10, u' ') + calc::number(N, 12) + calc::kFull
              << equals + QStringLiteral("==");

    // Detail list: the cases with their summarised ranges, in descending order of their lines.
    const int w = classes ? 9 : 10;
    std::vector<std::pair<QString, std::int64_t>> cases;
    cases.reserve(t.cases.size());
    for (const Case& c : t.cases) {
        QString line = c.line;
        for (int r = S; r <= R; ++r)
            line += calc::rangeIn(c.minPerRank[std::size_t(r)], c.maxPerRank[std::size_t(r)], w);
        // Zeros become dashes, yet a range from zero must keep its digit: " 0-3" first turns into
        // " --3", and the second replacement makes it " 0-3" again. The blank in the pattern
        // spares the zero in 10. A class value of 0 turns into a dash too.
        line.replace(QStringLiteral(" 0"), QStringLiteral(" -")).replace(QStringLiteral(" --"), QStringLiteral(" 0-"));
        cases.emplace_back(line, c.count);
    }
    // Counts are right-aligned in equal widths, so comparing text orders them like numbers, with
    // the dash below the digits. Lines of one class end up next to each other, which the grouping
    // below needs.
    std::stable_sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    QString detailHead = calc::classHeading(t.cond.separation);
    for (int r = 1; r <= R; ++r)
        detailHead += calc::rankHeading(r, w);
    out.detail << detailHead + calc::kCasesPercent;
    if (!classes) {
        out.detail << dash + QStringLiteral("--");
        for (const auto& [line, count] : cases)
            out.detail << line + calc::number(count, 12) + calc::percent(count, N);
        out.detail << dash + QStringLiteral("--") << QString(R * 10, u' ') + calc::number(N, 12) + calc::kFull
                   << equals + QStringLiteral("==");
    } else {
        // Groups of one class each, in the order met; only a group's first line names the class.
        struct Group { std::size_t first = 0, last = 0; std::int64_t total = 0; };
        std::vector<Group> groups;
        QString openClass;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The class is read before the replacement below blanks it.
            const QString cls = cases[i].first.left(2);
            if (groups.empty() || cls != openClass) {
                groups.push_back(Group{i, i, 0});
                openClass = cls;
            } else {
                cases[i].first.replace(0, 3, QStringLiteral("   "));
            }
            groups.back().last = i;
            groups.back().total += cases[i].second;
        }
        // Each percentage relates to its own class, not to all outcomes: counts 3 and 1 in a group
        // give 75,00% and 25,00%. A group of one line gets no total.
        for (const Group& g : groups) {
            out.detail << dash;
            for (std::size_t i = g.first; i <= g.last; ++i)
                out.detail << cases[i].first + calc::number(cases[i].second, 12) + calc::percent(cases[i].second, g.total);
            if (g.last > g.first)
                out.detail << QStringLiteral("   | ") + QString(R * 9, u' ') + QString(20, u'-')
                           << QStringLiteral("   |") + QString(R * 9, u' ') + calc::number(g.total, 12) + calc::kFull;
        }
        out.detail << equals;
    }

    // Per-rank texts: outcomes whose best rank is r or better.
    std::int64_t C = 0;
    for (int r = 1; r <= 6; ++r) {
        // C accumulates: with 20 outcomes, 1 of them best at rank 1 and 9 at rank 2, rank 1 gets
        // 5,0% and rank 2 gets 50,0%.
        C += t.bestCount[std::size_t(r)];
        const double p = N > 0 ? double(C * 100) / double(N) : 0.0;
        out.rankTexts[std::size_t(r)] = (QString(6, u' ') + core::Format(p, u"#0.0")).right(5) + u'%';
        out.storedTexts[std::size_t(r)] = core::Format(p, u"#0.00") + u'%';
    }
    return out;
}

int viewForSeparation(int separation)
{
    switch (separation) {
    case 0: return kViewTkz0;
    case 1: return kViewTkz1;
    case 2: return kViewTkz2;
    case 3: return kViewGtf;
    default: return kViewNormal;
    }
}

// A row number minus 1 is read as a base-3 number, position W being the lowest digit, with digit 0
// for the sign 1, 1 for the sign 0 and 2 for the sign 2. Each position gets its own permutation of
// the digits, applied to rows and outcomes alike, so their matches are preserved.
void mapToBaseTips(GuaranteeRows& rows)
{
    const int W = rows.ways;
    int perm[kMaxWays + 1][3] = {};
    for (int p = 1; p <= W; ++p) {
        bool used[3] = {};
        int next = 0;
        int to[3] = {-1, -1, -1};
        for (QChar ch : rows.baseTips[std::size_t(p)].left(3)) {
            const int digit = ch == u'1' ? 0 : ch == u'2' ? 2 : 1;
            if (to[digit] < 0) {
                to[digit] = next;
                used[next++] = true;
            }
        }
        // Signs absent from the base tip take the free digits in order, which completes the
        // permutation: base tip 02 maps sign 0 to digit 0, sign 2 to digit 1 and the missing sign
        // 1 to digit 2.
        for (int d = 0; d < 3; ++d)
            if (to[d] < 0) {
                int n = 0;
                while (used[n])
                    ++n;
                to[d] = n;
                used[n] = true;
            }
        for (int d = 0; d < 3; ++d)
            perm[p][d] = to[d];
    }
    // Two positions with base tips 0 and 1: row 4 has the digits 1 and 0, which both map to 0, so
    // it becomes row 1.
    auto mapRow = [&](std::int64_t row) {
        std::int64_t rest = row - 1, out = 0, weight = 1;
        for (int p = W; p >= 1; --p, rest /= 3, weight *= 3)
            out += perm[p][rest % 3] * weight;
        return out + 1;
    };
    for (auto& r : rows.rows)
        r = std::int32_t(mapRow(r));
    std::sort(rows.rows.begin(), rows.rows.end());
    // A separate table is filled because writing in place would overwrite states not yet moved;
    // entry 0 belongs to no outcome and stays 255.
    std::vector<std::uint8_t> states(rows.states.size(), 255);
    for (std::size_t o = 1; o < rows.states.size(); ++o)
        states[std::size_t(mapRow(std::int64_t(o)))] = rows.states[o];
    rows.states.swap(states);
}

namespace {

// Positions at which every outcome and every played row has the same sign (a tip's banks)
// add no error and a fixed class: they are left out, so that the computation runs over
// 3^(W - k) outcomes instead of 3^W. Returns false when no position can go; `classOffset`
// is the class the constant signs add in the view.
bool dropConstantPositions(const GuaranteeRows& in, int view, GuaranteeRows& out, int& classOffset)
{
    const int W = in.ways;
    std::array<int, kMaxWays + 1> seen{}; // per position, a bit per digit met
    std::array<std::int64_t, kMaxWays + 1> weight{};
    weight[std::size_t(W)] = 1;
    for (int p = W - 1; p >= 1; --p)
        weight[std::size_t(p)] = weight[std::size_t(p + 1)] * 3;
    auto mark = [&](std::int64_t number) {
        std::int64_t rest = number - 1;
        for (int p = W; p >= 1; --p, rest /= 3)
            seen[std::size_t(p)] |= 1 << int(rest % 3);
    };
    for (std::int32_t r : in.rows)
        mark(r);
    for (std::size_t o = 1; o < in.states.size(); ++o)
        if (isOutcomeState(in.states[o]))
            mark(std::int64_t(o));
    std::array<int, 3> constant{}; // dropped positions per digit
    std::array<bool, kMaxWays + 1> drop{};
    int kept = W;
    // At least one position stays even if all are constant, so the reduced plan still has a
    // position to compute.
    for (int p = 1; p <= W && kept > 1; ++p) {
        const int bits = seen[std::size_t(p)];
        if (bits == 1 || bits == 2 || bits == 4) {
            drop[std::size_t(p)] = true;
            ++constant[std::size_t(bits == 1 ? 0 : bits == 2 ? 1 : 2)];
            --kept;
        }
    }
    if (kept == W)
        return false;
    // Taken from the dropped signs alone; computeTables adds it to each case, since the kept
    // positions no longer show them.
    classOffset = classValue(view, constant[0], constant[1], constant[2]);
    // Removes the dropped digits and closes the gaps: with three positions and the middle one
    // dropped, number 15 has the digits 1, 1, 2, leaving 1, 2, which is number 6. Numbers stay
    // distinct, since they differ only in kept digits.
    auto renumber = [&](std::int64_t number) {
        std::int64_t rest = number - 1, outNumber = 0, w = 1;
        for (int p = W; p >= 1; --p, rest /= 3)
            if (!drop[std::size_t(p)]) {
                outNumber += (rest % 3) * w;
                w *= 3;
            }
        return outNumber + 1;
    };
    // Only ways, states and rows are filled. The base tips are not carried over, so a mapping by
    // mapToBaseTips has to come first.
    out = GuaranteeRows();
    out.ways = kept;
    out.states.assign(std::size_t(outcomeCount(kept) + 1), 255);
    for (std::size_t o = 1; o < in.states.size(); ++o)
        if (isOutcomeState(in.states[o]))
            out.states[std::size_t(renumber(std::int64_t(o)))] = in.states[o];
    out.rows.reserve(in.rows.size());
    for (std::int32_t r : in.rows)
        out.rows.push_back(std::int32_t(renumber(r)));
    // Ascending as before: the kept digits keep their order.
    return true;
}

} // namespace

RunEnd computeTables(const GuaranteeRows& rows, const Conditions& cond, Tables& out, const GuaranteeProgress& progress)
{
    out = Tables(cond);
    GuaranteeTable table;
    GuaranteeResult result;
    const int view = viewForSeparation(cond.separation);
    GuaranteeRows mapped;
    const GuaranteeRows* source = &rows;
    if (cond.separation == 3) {
        mapped = rows;
        mapToBaseTips(mapped);
        source = &mapped;
    }
    // compact and mapped have to live until computeGuarantee is done, because source may point at
    // either.
    GuaranteeRows compact;
    int classOffset = 0;
    if (dropConstantPositions(*source, view, compact, classOffset))
        source = &compact;
    result = computeGuarantee(source->input(cond.ranks, view), table, progress);
    for (WinCase& c : table.cases)
        c.classValue += classOffset;
    if (result == GuaranteeResult::Cancelled)
        return RunEnd::Cancelled;
    if (result != GuaranteeResult::Done)
        return RunEnd::Failed;
    const std::int64_t played = std::int64_t(rows.rows.size());
    for (const WinCase& c : table.cases) {
        std::array<std::int64_t, 8> perRank{};
        std::int64_t sum = 0;
        for (int r = 1; r <= cond.ranks; ++r)
            sum += perRank[std::size_t(r)] = c.counts[std::size_t(r)];
        // The rows that reach none of the ranks: with 10 played rows and 1 + 2 + 3 in the ranks, 4
        // remain.
        perRank[std::size_t(cond.ranks + 1)] = played - sum;
        out.add(c.classValue, perRank, c.frequency);
        if (out.overflow)
            return RunEnd::TooManyCases;
    }
    return out.outcomes == 0 ? RunEnd::NoOutcome : RunEnd::Done;
}

// The systems that come with the program carry this origin.
static const QString kSupplierOrigin = QStringLiteral("KELVORA-BIBLIOTHEK");

// Upper case comes first, as the searched words are in capitals; the replacements then bring back
// a readable spelling. An origin that ends up empty reads unbekannt.
QString originText(const QString& origin)
{
    QString s = origin.toUpper();
    s = platform::fileNameOf(s);
    s.replace(QStringLiteral(".SYSTEM"), QString());
    s.replace(QStringLiteral("VOLLSYSTEM"), QStringLiteral("Vollsystem"));
    s.replace(QStringLiteral("IMPORTIERTER TIPP"), QStringLiteral("Import"));
    s.replace(QStringLiteral("UNBEKANNT"), QStringLiteral("unbekannt"));
    s.replace(kSupplierOrigin, QStringLiteral("unbekannt"));
    if (s.isEmpty())
        s = QStringLiteral("unbekannt");
    return QStringLiteral("Ursprung:  ") + s;
}

QString waysPatternPart(const QString& boxText)
{
    QString t = boxText.isEmpty() ? QStringLiteral("*") : boxText;
    if (t == QLatin1String("*") || t == QLatin1String("**"))
        t = QStringLiteral("??");
    else if (t.size() == 1)
        t = u'0' + t;
    return u'-' + t.left(2);
}

QString systemPattern(const QString& rankText, const QString& twoWaysText, const QString& threeWaysText)
{
    QString rank = rankText.isEmpty() ? QStringLiteral("*") : rankText.left(1);
    rank.replace(u'*', u'?');
    return u'?' + rank + waysPatternPart(twoWaysText) + waysPatternPart(threeWaysText) + QStringLiteral(".SYSTEM");
}

QString lineKey(int i) { return i < 1000 ? QString::number(i).rightJustified(3, u'0') : QString::number(i); }

QString exportLine(const QString& line)
{
    if (line.contains(QStringLiteral("==")) || line.contains(QStringLiteral("--")))
        return QString();
    // A total line has nothing but blanks and the class bar before its count and "100,00%".
    if (line.endsWith(calc::kFull) && line.size() > 21) {
        // The tail is 12 characters of count and 9 of percentage, 21 in all. The front is checked
        // too, since a case with 100,00% ends alike but has counts or dashes there and is
        // exported.
        const QString front = line.left(line.size() - 21);
        if (std::all_of(front.begin(), front.end(), [](QChar c) { return c == u' ' || c == u'|'; }))
            return QString();
    }
    QString out;
    for (QChar c : line) {
        const QChar d = c == u' ' ? u';' : c;
        // A run of blanks gives one separator: "  3 |    1" becomes ;3;|;1.
        if (d == u';' && out.endsWith(u';'))
            continue;
        out += d;
    }
    return out;
}

namespace {
namespace calc {
const QString kTotal = QStringLiteral("GARANTIE-TOTAL");
const QString kDetail = QStringLiteral("GARANTIE-DETAIL");
const QString kGar = QStringLiteral("GARANTIE");
const QString kCount = QStringLiteral("Anzahl Positionen");

QString exportText(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines) {
        const QString e = exportLine(l);
        if (!e.isEmpty())
            text += e + QStringLiteral("\r\n");
    }
    return text;
}
} // namespace calc
} // namespace

QString totalExportPath(const QString& iniPath) { return QString(iniPath).replace(QStringLiteral(".INI"), QStringLiteral("-GAR-TOTAL.TXT")); }
QString detailExportPath(const QString& iniPath) { return QString(iniPath).replace(QStringLiteral(".INI"), QStringLiteral("-GAR-DETAIL.TXT")); }

bool storeResult(const QString& iniPath, const Stored& r)
{
    // Checked before anything is written: a half-stored result would not match its lists.
    const std::optional<int> ranks = core::plainDigits(r.ranks), summaryFrom = core::plainDigits(r.summaryFrom);
    if (!ranks || !summaryFrom)
        return false;
    bool ok = true;
    {
        IniWriteBatch batch;
        QStringList parts;
        for (const QString& s : r.rankTexts)
            parts << s;
        // The call stands left of && so that it runs whatever ok holds.
        ok = INI_SetString(calc::kGar, QStringLiteral("Pro Rang"), parts.join(u';'), iniPath) && ok;
        // Deleted first, or lines of a longer earlier list would stay behind the new ones.
        iniDeleteSection(calc::kTotal, iniPath);
        ok = INI_SetInteger(calc::kTotal, QStringLiteral("Anzahl Gewinnraenge"), *ranks, iniPath) && ok;
        INI_SetInteger(calc::kTotal, calc::kCount, int(r.total.size()), iniPath);
        // The leading star is cut off again by mid(1) in loadResult.
        for (int i = 1; i <= int(r.total.size()); ++i)
            INI_SetString(calc::kTotal, lineKey(i), u'*' + r.total.at(i - 1), iniPath);
        iniDeleteSection(calc::kDetail, iniPath);
        INI_SetInteger(calc::kDetail, calc::kCount, int(r.detail.size()), iniPath);
        INI_SetInteger(calc::kDetail, QStringLiteral("Zusammenfassen ab Rang"), *summaryFrom, iniPath);
        INI_SetInteger(calc::kDetail, QStringLiteral("Separierung"), r.separation, iniPath);
        for (int i = 1; i <= int(r.detail.size()); ++i)
            INI_SetString(calc::kDetail, lineKey(i), u'*' + r.detail.at(i - 1), iniPath);
        ok = batch.commit() && ok;
    }
    ok = platform::writeCp1252File(totalExportPath(iniPath), calc::exportText(r.total)) && ok;
    ok = platform::writeCp1252File(detailExportPath(iniPath), calc::exportText(r.detail)) && ok;
    return ok;
}

Stored loadResult(const QString& iniPath)
{
    Stored r;
    const QStringList f = INI_FUNC_sGetString(calc::kGar, QStringLiteral("Pro Rang"),
                                              QStringLiteral(";unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek."), iniPath)
                              .split(u';');
    // Entry 0 may be empty and is kept as found; for 1 to 7 a missing or empty part becomes unbek.
    for (int k = 0; k <= 7; ++k)
        r.rankTexts[std::size_t(k)] = k < f.size() && !(k > 0 && f.at(k).isEmpty()) ? f.at(k) : QStringLiteral("unbek.");
    // Only a percentage for the first rank is a computed guarantee ("-" and the like are not):
    // otherwise every rank is unknown, and the window does not say it has been computed.
    static const QRegularExpression percentage(QStringLiteral("^ *\\d+,\\d+%$"));
    if (!percentage.match(r.rankTexts[1]).hasMatch())
        std::fill(r.rankTexts.begin() + 1, r.rankTexts.end(), QStringLiteral("unbek."));
    r.ranks = INI_FUNC_sGetString(calc::kTotal, QStringLiteral("Anzahl Gewinnraenge"), QStringLiteral("6"), iniPath);
    const int n = INI_FUNC_iGetInteger(calc::kTotal, calc::kCount, 0, iniPath);
    for (int i = 1; i <= n; ++i)
        r.total << INI_FUNC_sGetString(calc::kTotal, lineKey(i), QString(), iniPath).mid(1);
    r.summaryFrom = INI_FUNC_sGetString(calc::kDetail, QStringLiteral("Zusammenfassen ab Rang"), QStringLiteral("4"), iniPath);
    // Hand-edited counts that are no whole numbers are shown as the defaults; the window tells.
    if (!core::plainDigits(r.ranks) || !core::plainDigits(r.summaryFrom)) {
        r.numbersUnreadable = true;
        r.ranks = Stored().ranks;
        r.summaryFrom = Stored().summaryFrom;
    }
    const int m = INI_FUNC_iGetInteger(calc::kDetail, calc::kCount, 0, iniPath);
    const double sep = core::Val(INI_FUNC_sGetString(calc::kDetail, QStringLiteral("Separierung"), QStringLiteral("4"), iniPath));
    r.separation = sep >= 0 && sep < 5 ? int(sep) : kSeparationNone; // an unknown value means no separation
    for (int i = 1; i <= m; ++i)
        r.detail << INI_FUNC_sGetString(calc::kDetail, lineKey(i), QString(), iniPath).mid(1);
    return r;
}

namespace {
namespace calc {

// Prints one document with a single call of run. It holds references only, so target and data must
// outlive it, as they do in layoutPrint.
class CalculatorPrint {
public:
    CalculatorPrint(platform::PrintTarget& t, const PrintData& d) : t_(t), d_(d) {}

    bool run()
    {
        t_.setUnit(platform::PrintUnit::Twips);
        t_.setOrientation(platform::PrintOrientation::Portrait);
        t_.setOrigin(2900, 300);
        t_.setFont(platform::PrintFont{QStringLiteral("Courier New"), 8.0, true});
        // The first line of each list is its heading, whose length sets the width of the rules
        // around it; an empty list gives rules of length zero.
        const int wTotal = d_.total.isEmpty() ? 0 : int(d_.total.at(0).size());
        const int wDetail = d_.detail.isEmpty() ? 0 : int(d_.detail.at(0).size());
        pageHeader();
        line(QString(60, u'='));
        line(QStringLiteral("Mindest-Garantie für das Erreichen pro Rang:"));
        line(QStringLiteral("   1. Rang   2. Rang   3. Rang   4. Rang   5. Rang   6. Rang"));
        line(QString(60, u'-'));
        QString texts;
        // Ten characters per rank, under the ten-character headings above; six of them make the 60
        // of the rules.
        for (int r = 1; r <= 6; ++r)
            texts += d_.rankTexts[std::size_t(r)].rightJustified(10, u' ');
        line(texts);
        line(QString(60, u'='));
        line();
        line();
        line(QString(wTotal, u'='));
        line(QStringLiteral("Zusammenfassung aller Gewinnfälle pro Rang:"));
        for (const QString& l : d_.total)
            line(l);
        line();
        line();
        line(QString(wDetail, u'='));
        line(QStringLiteral("Einzelpositionen bzw. Detail-Darstellung:"));
        QString sepText;
        if (d_.separation <= 2)
            sepText = QStringLiteral("Unterteilung aufgrund dem Vorkommen von \"") + QString::number(d_.separation) + u'"';
        else if (d_.separation == 3)
            sepText = QStringLiteral("Unterteilung aufgrund von Grundtipp-Fehler");
        if (!sepText.isEmpty()) {
            line(sepText);
            line(QString(wDetail, u'-'));
            line();
            line(QStringLiteral("Anz."));
        } else {
            line(QString(wDetail, u'-'));
        }
        detailHead();
        // The count starts at 29 on the first page, so 26 detail lines are printed before it
        // reaches 56; a later page takes 56. The loop begins at 2 because detailHead has printed
        // the first two lines.
        int row = 29;
        for (int i = 2; i < d_.detail.size(); ++i) {
            if (++row >= 56) {
                t_.newPage();
                pageHeader();
                detailHead();
                row = 0;
            }
            line(d_.detail.at(i));
        }
        return t_.endDoc();
    }

private:
    void line(const QString& text = QString()) { t_.printLine(text); }
    void detailHead()
    {
        for (int i = 0; i < std::min<int>(2, int(d_.detail.size())); ++i)
            line(d_.detail.at(i));
    }
    // The frame is 52 wide: 33 for the tip's label, 17 for the name and 2 for the end, or 36, 14
    // and 2 for a system. A changed label needs another name width.
    void pageHeader()
    {
        ++page_;
        line();
        line(QString(52, u'*'));
        if (d_.tip)
            line(QStringLiteral("* Garantie-Tabelle für den Tipp: ") + padCut(d_.name, 17) + QStringLiteral(" *"));
        else
            line(QStringLiteral("* Garantie-Tabelle für Toto-System: ") + padCut(d_.name, 14) + QStringLiteral(" *"));
        line(QStringLiteral("* Zweiwege: ") + QString::number(d_.twoWays) + QStringLiteral("    Dreiwege: ")
             + QString::number(d_.threeWays) + QStringLiteral("    Tippreihen:") + d_.rows.rightJustified(7, u' ')
             + QStringLiteral(" *"));
        line(QString(52, u'*'));
        line();
        if (page_ == 1) {
            line(QStringLiteral("Voraussetzung für die Garantie-Berechnung sind"));
            line(QStringLiteral("richtige Bänke und Zweiwege (sofern vorhanden)"));
            line();
            if (!d_.notes.isEmpty()) {
                line(QStringLiteral("Notizen: ") + padCut(d_.notes, 41));
                line();
            }
        }
    }

    platform::PrintTarget& t_;
    const PrintData& d_;
    int page_ = 0;
};

} // namespace calc
} // namespace

bool layoutPrint(platform::PrintTarget& target, const PrintData& data) { return calc::CalculatorPrint(target, data).run(); }

} // namespace systems::older
