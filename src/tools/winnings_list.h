#pragma once
// The syndicate's winnings list: one line per tip with its prize-rank hits, winnings, total and
// played rows, shared by all tips whose names begin with the same 7 characters. Entering a tip
// again replaces its line, which moves to the end.
#include "evaluation/hit_balance.h"

#include <QString>
#include <vector>

namespace tools {

struct WinningsEntry {
    QString tipp;
    int treffer[5] = {};    // ranks 1..4
    double gewinn[5] = {};  // ranks 1..4, in cents as evaluated
    double total = 0;
    int gespielt = 0;
};

// "<syndicate>_Marvento\<W>-KV3-TG\<W>-KV3-TG-Gewinne.txt" with W the first 7 characters of the tip's name.
QString winningsListFile(const QString& sTippOhnePfad);
// One line of the list; numbers never cut to their column width.
QString winningsListLine(const WinningsEntry& e);
// The entries of the list's text (lines that do not hold 11 fields are dropped).
std::vector<WinningsEntry> winningsListEntries(const QString& sInhalt);

enum class WinningsListWrite { Written, NoFolder, WriteFailed };
// Enters the tip with the hit balance of its win evaluation, and tells the user.
WinningsListWrite TG_Gewinnliste_Eintragen(const QString& sTippOhnePfad, const evaluation::HitBalance& balance, int nGespielt);

} // namespace tools
