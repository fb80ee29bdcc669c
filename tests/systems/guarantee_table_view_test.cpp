#include "systems/guarantee_computation.h"
#include "systems/guarantee_table_view.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace systems;

namespace {

GuaranteeTable table(std::vector<std::tuple<int, std::array<std::int32_t, 8>, int>> cases)
{
    GuaranteeTable t;
    for (const auto& [cls, counts, f] : cases) {
        WinCase w;
        w.classValue = cls;
        w.counts = counts;
        w.frequency = f;
        t.cases.push_back(w);
    }
    t.settleTotals();
    return t;
}

std::vector<QStringList> cells(const std::vector<TableRow>& rows, int ranks)
{
    std::vector<QStringList> out;
    for (const TableRow& r : rows) {
        QStringList l{r.header};
        for (int i = 1; i <= ranks; ++i)
            l << r.ranks[std::size_t(i)];
        l << r.count << r.percent << r.intern;
        out.push_back(l);
    }
    return out;
}

// The two win cases of rows 11, 00 and 22, and their split by base-tip errors.
const GuaranteeTable kNormal = table({{0, {0, 0, 2, 1}, 6}, {0, {0, 1, 0, 2}, 3}});
const GuaranteeTable kGtf = table({{0, {0, 1, 0, 2}, 1}, {1, {0, 0, 2, 1}, 4}, {2, {0, 0, 2, 1}, 2}, {2, {0, 1, 0, 2}, 2}});

const GuaranteeTable kMerge = table({{0, {0, 0, 1, 5}, 1}, {0, {0, 0, 3, 2}, 2}});

} // namespace

TEST(GuaranteeTableView, RowsPerViewAndSummary)
{
    struct Case {
        const GuaranteeTable* t;
        TableOptions o;
        std::vector<QStringList> expected;
    } cases[] = {
        // One row per front rank; the best cases first.
        {&kNormal, {kViewNormal, 8, 7, false},
         {{"1", "1", "-", "2", "3", "33,33%", ""}, {"2", "-", "2", "1", "6", "66,67%", ""}}},
        // From rank 1 on all cases with no row at rank 1 fall together.
        {&kGtf, {kViewGtf, 1, 3, false},
         {{"2", "1", "-", "2", "2", "22,22%", ""}, {"2", "-", "2", "1", "2", "22,22%", ""},
          {"1", "-", "2", "1", "4", "44,44%", ""}, {"0", "1", "-", "2", "1", "11,11%", ""}}},
        // Cases that agree before rank 2 and both hit rank 2 merge into their range of counts.
        {&kMerge, {kViewNormal, 2, 3, false}, {{"1", "-", "1 - 3", "2 - 5", "3", "100,00%", ""}}},
        // Ranges of 100 % each, closed by their sum rows.
        {&kGtf, {kViewGtf, 0, 3, true},
         {{"2", "1", "-", "2", "2", "50,00%", ""}, {"2", "-", "2", "1", "2", "50,00%", "*"},
          {"2", "", "", "", "4", "100,00%", "SUM:"}, {"1", "-", "2", "1", "4", "100,00%", "*"},
          {"1", "", "", "", "4", "100,00%", "SUM:"}, {"0", "1", "-", "2", "1", "100,00%", "*"},
          {"0", "", "", "", "1", "100,00%", "SUM:"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cells(buildTableRows(*c.t, c.o), 3), c.expected);
    EXPECT_EQ(shownRowCount(buildTableRows(kGtf, {kViewGtf, 0, 3, true})), 4);
    EXPECT_TRUE(buildTableRows(GuaranteeTable(), {}).empty());
}

TEST(GuaranteeTableView, FooterShowsNarrowHundredForRankOne)
{
    const auto f = footerTexts({"2. Rang", "100,00%", "100,00%", "-", "-", "-", "-", "-"});
    EXPECT_EQ(f[1], "100%");
    EXPECT_EQ(f[2], "100,00%");
}
