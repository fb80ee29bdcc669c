#pragma once
// The printed filter statistics of the archive: per number of banks and block of following
// ranking positions, in how many weeks of each odds level a minimum or maximum filter on a
// hit class would have removed the winning row; and the limit tables of the four
// lowest-ranked games per level.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace platform {
class PrintTarget;
}

namespace printing {

// The class rows of the levels 1..7 (index 0 unused).
using LevelRows = std::array<QStringList, 8>;

// Reads Tipps\Import\RANG<r>-RF-NIV-<L>-<n>FAVX.TXT for L = 1..7; a missing file is an empty level.
LevelRows readLevelRows(int iRang, int iFavoriten);

// The lines of the page for bk banks and the i games after them.
QStringList filterStatisticsPage(const LevelRows& rows, int bk, int i);

// Weeks of a level whose ranking positions 10..13 hold nA "1", nB "0" and nC "2".
int limitCount(const QStringList& rows, int nA, int nB, int nC);
// The lines of a level's limit table, in print zones of 14 characters.
QStringList limitTablePage(const QStringList& rows, int level);

// Every page on the target, then the end of the document; false when it failed.
bool printPages(platform::PrintTarget& t, const std::vector<QStringList>& pages);

} // namespace printing
