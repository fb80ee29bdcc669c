#pragma once
// The rules overview of the master-data window: the validity of the nine rule numbers, how
// many form the run from 1, the number a new rule takes, and which rule is shown first and
// may be deleted (the rule in force, by its dates, so a new rule can never hide below an
// older one).

#include "bettypes/prize_rules.h"

#include <array>

namespace bettypes {

struct RuleRow {
    QString beginYear, beginWeek, beginDate, endYear, endWeek, endDate;
};

using RuleOverview = std::array<RuleRow, kMaxRules + 1>; // (1..9)

RuleOverview readOverview(const QString& sDatei);

// Leading numbers from 1 with a begin year (0 to 9).
int ruleRun(const RuleOverview& o);

// The lowest number without a begin year; 0 when all nine are used.
int firstFreeRule(const RuleOverview& o);

// The rule the window opens on: the rule in force, 1 when there is none.
int ruleShownFirst(const QString& sDatei);

// Only the rule in force may be deleted.
bool mayDeleteRule(const QString& sDatei, int n);

} // namespace bettypes
