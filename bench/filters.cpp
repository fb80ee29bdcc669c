// The tip-sign and base-tip filters over a full 15-game plan: one block with all twelve
// criterion rows, normal and negated, on all cores and on one, each alternated with the plain pass.
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "platform/thread_pool.h"

#include "full_plan.h"
#include "sequential_pass.h"

#include <string>
#include <vector>

namespace {

constexpr int kGames = 15;

void setUpPlan()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    bench::fullThreeWayPlan(kGames, [](int g) {
        if (g % 3 == 0)
            g_TIPPPLAN_sKracher[g] = QStringLiteral("2");
        if (g % 4 == 0)
            g_TIPPPLAN_sBomben[g] = QStringLiteral("0");
    });

    // Block 1 of both kinds: every game, all twelve rows with limits that remove a share of the rows.
    const char* const mins[13] = {"", "2", "2", "2", "5", "", "", "", "", "3", "", "", ""};
    const char* const maxs[13] = {"", "8", "8", "8", "12", "5", "5", "5", "7", "13", "4", "3", "5"};
    for (int kind = 0; kind < 2; ++kind) {
        for (int g = 1; g <= kGames; ++g)
            g_BLOCKFILTER_iSpielauswahl[kind][1][g] = 1;
        g_BLOCKFILTER_iSpielauswahl[kind][1][0] = kGames;
        for (int r = 1; r <= 12; ++r) {
            g_BLOCKFILTER_sMinimum[kind][1][r] = QString::fromLatin1(mins[r]);
            g_BLOCKFILTER_sMaximum[kind][1][r] = QString::fromLatin1(maxs[r]);
        }
    }
}

int g_kind = 0;

void runBlock()
{
    static const std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    filters::runCriteria(filters::noContext(), g_kind, 1, rows);
}

void resetBlock()
{
    tipplan::giveBackCodes(1, 254);
    clearBlockFilterData(g_kind, false, true, 1, 1, 12);
}

} // namespace

int main()
{
    setUpPlan();
    // Both kinds, negated once as well: the runs then test every run, not only the longest.
    for (const int kind : {0, 1})
        for (const bool negated : {false, true}) {
            g_kind = kind;
            g_BLOCKFILTER_iNegierung[kind][1] = negated ? 1 : 0;
            const std::string name = std::string(kind ? "base-tip" : "tip-sign") + " block 12 rows" + (negated ? " negated" : "");
            for (const int threads : {0, 1}) {
                platform::setPoolThreadLimit(threads);
                bench::compareWithPass(name + (threads ? " one core" : ""), threads ? 8 : 3, runBlock,
                                       [] { volatile auto s = bench::sequentialPass(); (void)s; }, 7, resetBlock);
            }
        }
    platform::setPoolThreadLimit(0);
    return 0;
}
