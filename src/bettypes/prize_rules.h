#pragma once
// Prize rules [Regelung 1] .. [Regelung 9] of the bet-type master file: the record, its
// reader and writer, the check before storing (with the rank factors it derives) and the
// choice of the rule in force.

#include <QString>
#include <array>

namespace bettypes {

inline constexpr int kMaxRules = 9;

struct Rule {
    QString beginYear, beginWeek, beginDate;
    QString endYear, endWeek, endDate;
    QString currency;
    double stakePerTip = 0.0;
    double minimumPayout = 0.0;
    double roundingStep = 0.0;
    bool commercialRounding = false;
    bool roundDown = false;
    double extraDeductionLimit = 0.0;
    int extraDeductionPercent = 0;
    int rankCount = 0;
    int payoutPercent = 0;
    int singleWinner = 0;
    int extraSecondRank = 0;
    std::array<int, 8> sharePercent{};      // (1..7)
    std::array<double, 8> factor{};         // (1..7)
    std::array<int, 8> jackpot{};           // (1..7) 1..3, 0 for no choice
    std::array<bool, 3> basis{};            // (1) stake, (2) payout

    bool isSet() const { return !beginYear.isEmpty(); }
};

// The section name "Regelung <n>".
QString section(int n);

// Reads [Regelung n] with the reading defaults of the window (n = 0 gives all defaults).
Rule read(const QString& sDatei, int n);

// Writes [Wettart] identity (as given) and every key of [Regelung n] in the documented order.
void write(const QString& sDatei, int n, const Rule& r, const QString& sLandKZ, const QString& sLandname,
           int iAnzSpiele);

// The deleted form of a rule: every field at its reading default, factors 0.
Rule emptyRule();

struct RuleCheck {
    bool ok = false;
    QString sMeldung;                 // lines joined by CR LF; empty when accepted
    std::array<double, 8> factor{};   // (1..7) fraction of the whole stake per rank
};

// The check before storing. `sRaenge` and `sAusschuettung` are the texts of the two fields
// (used in the messages); `share` the shares 1..7; `logBezugEinsatz` the stake reference.
// A rule without a begin year is refused: it would silently stop being a rule.
RuleCheck check(const QString& sBeginnjahr, const QString& sRaenge, const QString& sAusschuettung,
               const std::array<int, 8>& share, bool logBezugEinsatz);

// The rule in force: among the rules with a begin year the newest by begin year, week and
// date (equal begins: the higher number); 0 when there is none.
int newestRule(const QString& sDatei);

} // namespace bettypes
