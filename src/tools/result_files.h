#pragma once
// The tip result file: one line per evaluated tip with quotes, hits, winnings, cost and the
// running balances over all lines of the file (S0) and per odds level 1..7 (S1..S7). All tips
// whose names differ only in their first 8 characters write into one file.
#include "evaluation/hit_balance.h"

#include <QString>
#include <array>
#include <optional>

namespace tools {

// What a line is made of: the hit balance of the win evaluation and the tip's figures.
struct TipResultInput {
    QString sTippMitPfad;   // upper case, ending ".TIPP"
    int niveau = 0;         // odds level of the event, 1..7
    int gespielt = 0;       // played rows P
    int raenge = 4;         // prize ranks n
    evaluation::HitBalance balance;
};

// The file of a tip: its folder and its name without the first 8 characters, ".TEST" for ".TIPP"
// (the whole name when nothing would be left of it).
QString tipResultFile(const QString& sTippMitPfad);
// Cost of P rows: 0,50 a row plus 0,35 per started slip of 12 rows.
double tipResultCost(int nGespielt);
// S0..S7 from the last line of the file's text; none when that line does not hold them.
std::optional<std::array<double, 8>> tipResultSums(const QString& sInhalt, int raenge);
// The line with the sums after adding this tip's balance.
QString tipResultLine(const TipResultInput& in, std::array<double, 8>& sums);

enum class TipResultWrite { Written, NotEvaluable, SumsUnreadable, WriteFailed };
// Appends the tip's line (only for an event with an odds level and complete odds). A file whose
// last line gives no running balances is left alone: new sums from 0 would be wrong for ever.
TipResultWrite TESTDATEI_Tippzeile_Schreiben(const TipResultInput& in);

} // namespace tools
