#pragma once
// The entries of the guarantee window's list: full systems, system files of the ticked
// kinds or the tips of a folder, each with its ways, rows and guarantee texts.
#include <QString>
#include <array>
#include <vector>

namespace systems {

struct ListEntry {
    int kind = 0;          // 0 tip, 1 full system, 2 standard, 3 profi, 4 own system
    QString folder;        // with a trailing separator; "(Vollsystem hat keinen Pfad)"
    QString name;          // file name without its extension; "Vollsystem"
    QString banks;         // tips: games - two-ways - three-ways; systems "0"; full systems empty
    int twoWays = 0, threeWays = 0;
    std::int64_t rows = 0;
    std::array<QString, 8> texts{}; // minimum guarantee and ranks 1..7
    QString designation;

    QString path() const;  // folder + name + the kind's extension (empty for a full system)
};

QString kindExtension(int kind); // ".TIPP", "virtuell", ".SYSTEM"

// Full systems of up to `mainGames` ways: every pair with 1 <= ZW + DW <= mainGames.
std::vector<ListEntry> fullSystemEntries(int mainGames);

// The .SYSTEM or .TIPP files of a folder whose trailer is whole and whose ways fit the
// main games; texts from the [GARANTIE] sections (a tip's read without touching the open tip).
std::vector<ListEntry> fileEntries(int kind, const QString& folder, int mainGames, int games);

} // namespace systems
