/*
 * Tabulates the begin and end of the stored rules and derives the free numbers from that table,
 * while the rule in force comes from newestRule, which reads the file itself.
 */
#include "bettypes/rule_overview.h"

namespace bettypes {

RuleOverview readOverview(const QString& sDatei)
{
    RuleOverview o;
    for (int n = 1; n <= kMaxRules; ++n) {
        const Rule r = read(sDatei, n);
        o[n] = RuleRow{r.beginYear, r.beginWeek, r.beginDate, r.endYear, r.endWeek, r.endDate};
    }
    return o;
}

// With rules 1, 2 and 4 set the run is 2, and firstFreeRule gives 3.
int ruleRun(const RuleOverview& o)
{
    int n = 0;
    while (n < kMaxRules && !o[n + 1].beginYear.isEmpty())
        ++n;
    return n;
}

int firstFreeRule(const RuleOverview& o)
{
    for (int n = 1; n <= kMaxRules; ++n)
        if (o[n].beginYear.isEmpty())
            return n;
    return 0;
}

int ruleShownFirst(const QString& sDatei)
{
    const int n = newestRule(sDatei);
    return n > 0 ? n : 1;
}

bool mayDeleteRule(const QString& sDatei, int n) { return n > 0 && n == newestRule(sDatei); }

} // namespace bettypes
