#pragma once
// The syndicate's winnings list: one text line per evaluated tip, shared by all tips whose
// names begin with the same seven characters, kept in the leader's member folder.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class frm3TippErstellung;
namespace evaluation {
struct HitBalance;
}

namespace tools {

struct WinningsListEntry {
    QString tip;
    std::array<qint64, 5> hits{};  // rows with prize rank 1..4 (entry 0 unused)
    std::array<qint64, 5> winnings{};   // winnings of rank 1..4 in whole units
    qint64 total = 0;
    qint64 played = 0;
};

// The entry of a tip from its hit balance: rows 1..4 are the prize ranks; counts and
// winnings rounded to whole numbers, halves to the even neighbour.
WinningsListEntry winningsEntryOf(const QString& sTipp, const evaluation::HitBalance& b, qint64 nGespielt);

// Tips one list holds.
inline constexpr int kWinningsListTips = 9;

// The list of the tip's group inside the syndicate root; empty when no root is known or the
// tip's name would lead outside it.
QString winningsListPath(const QString& sTGOrdner, const QString& sTippname);

// One line of the list (without its line break) and its reading; nullopt for a line of
// other shape.
QString winningsListLine(const WinningsListEntry& e);
std::optional<WinningsListEntry> parseWinningsListLine(const QString& line);

enum class WinningsListOutcome { Written, NoFolder, Full, WriteFailed };

// Enters `e` as the last line of the list at `path`, replacing a line of the same tip; the
// other lines keep their order. The folder must exist; a full list takes no new tip.
WinningsListOutcome enterIntoWinningsList(const QString& path, const WinningsListEntry& e);

} // namespace tools

// The hit balance of the tip window entered into its group's list, with the message.
void TG_Gewinnliste_Eintragen(frm3TippErstellung& oForm);
