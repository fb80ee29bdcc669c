#include "systems/guarantee_table_view.h"

#include "core/numbers.h"

#include <algorithm>

namespace systems {
namespace {

QString number(std::int64_t x) { return core::Format(double(x), u"#,##0"); }
QString share(std::int64_t part, std::int64_t whole)
{
    return core::Format(double(part) * 100.0 / double(whole), u"#,##0.00") + u'%';
}

// Group number of each case 1..N (display order N..1); entry 0 the sentinel.
std::vector<int> groupCases(const std::vector<WinCase>& c, int summary, int shown)
{
    const int n = int(c.size());
    std::vector<int> group(std::size_t(n) + 1, 0);
    group[0] = 32000;
    auto at = [&](int k) -> const WinCase& { return c[std::size_t(k - 1)]; };
    int R = summary == 8 ? 1 : summary;
    int g = 1;
    if (n > 0)
        group[std::size_t(n)] = 1;
    for (int k = n - 1; k >= 1; --k) {
        if (R == 0) {
            group[std::size_t(k)] = ++g;
            continue;
        }
        int d = 0;
        if (at(k).classValue == at(k + 1).classValue) {
            d = kMaxRanks + 1;
            for (int r = 1; r <= kMaxRanks; ++r)
                if (at(k).counts[std::size_t(r)] != at(k + 1).counts[std::size_t(r)]) {
                    d = r;
                    break;
                }
        }
        std::int64_t z = 0;
        for (int r = 1; r <= R - 1; ++r)
            z += at(k).counts[std::size_t(r)];
        if (d < R) {
            ++g;
        } else if (d == R && R <= kMaxRanks && at(k).counts[std::size_t(R)] == 0 && z == 0 && R <= shown) {
            ++g;
            if (R < shown)
                ++R;
        }
        group[std::size_t(k)] = g;
    }
    return group;
}

} // namespace

std::vector<TableRow> buildTableRows(const GuaranteeTable& table, const TableOptions& o)
{
    std::vector<TableRow> rows;
    const auto& c = table.cases;
    const int n = int(c.size());
    if (n == 0 || table.total == 0)
        return rows;
    const std::vector<int> group = groupCases(c, o.summary, o.shownRanks);
    const bool ranged = o.view != kViewNormal && o.ranges;
    std::array<std::int64_t, 16> rangeTotal{};
    std::array<std::int32_t, kMaxRanks + 1> lo{}, hi{};
    lo.fill(999999);
    std::int64_t frequency = 0;

    auto closeRange = [&](int cls) {
        rows.back().intern = QStringLiteral("*");
        TableRow sum;
        sum.header = QString::number(cls);
        sum.classValue = cls;
        sum.intern = QStringLiteral("SUM:");
        sum.frequency = rangeTotal[std::size_t(std::clamp(cls, 0, 15))];
        sum.count = number(sum.frequency);
        sum.percent = QStringLiteral("100,00%");
        rows.push_back(sum);
    };
    for (int k = n; k >= 1; --k) {
        const WinCase& w = c[std::size_t(k - 1)];
        for (int r = 1; r <= kMaxRanks; ++r) {
            lo[std::size_t(r)] = std::min(lo[std::size_t(r)], w.counts[std::size_t(r)]);
            hi[std::size_t(r)] = std::max(hi[std::size_t(r)], w.counts[std::size_t(r)]);
        }
        frequency += w.frequency;
        if (group[std::size_t(k)] == group[std::size_t(k - 1)])
            continue;
        if (ranged && !rows.empty() && rows.back().classValue != w.classValue)
            closeRange(rows.back().classValue);
        TableRow row;
        int front = 8;
        for (int r = kMaxRanks; r >= 1; --r) {
            const auto i = std::size_t(r);
            if (lo[i] == 0 && hi[i] == 0) {
                row.ranks[i] = QStringLiteral("-");
                continue;
            }
            row.ranks[i] = lo[i] == hi[i] ? number(lo[i]) : number(lo[i]) + QStringLiteral(" - ") + number(hi[i]);
            front = r;
        }
        row.classValue = w.classValue;
        row.frequency = frequency;
        row.count = number(frequency);
        row.percent = share(frequency, table.total);
        row.header = o.view == kViewNormal ? QString::number(int(rows.size()) + 1) : QString::number(w.classValue);
        row.pairB = o.view == kViewNormal ? front % 2 == 0 : !ranged && w.classValue % 2 == 0;
        rangeTotal[std::size_t(std::clamp(w.classValue, 0, 15))] += frequency;
        rows.push_back(row);
        lo.fill(999999);
        hi.fill(0);
        frequency = 0;
    }
    if (ranged) {
        closeRange(rows.back().classValue);
        // Percentages per range: each row's count against the total of its range.
        for (TableRow& r : rows) {
            const std::int64_t total = rangeTotal[std::size_t(std::clamp(r.classValue, 0, 15))];
            if (r.intern != QLatin1String("SUM:") && total > 0)
                r.percent = share(r.frequency, total);
        }
    }
    return rows;
}

int shownRowCount(const std::vector<TableRow>& rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const TableRow& r) { return r.intern != QLatin1String("SUM:"); }));
}

std::array<QString, kMaxRanks + 1> footerTexts(const std::array<QString, 8>& t)
{
    std::array<QString, kMaxRanks + 1> f;
    for (int r = 1; r <= kMaxRanks; ++r)
        f[std::size_t(r)] = t[std::size_t(r)];
    if (f[1] == QLatin1String("100,00%"))
        f[1] = QStringLiteral("100%");
    return f;
}

} // namespace systems
