#pragma once
// The printout of a system's rows as lines of a fixed-pitch page: a header with the name
// and counts, blocks of 48 rows side by side (one line per position), a footer with the
// page number. The lines are laid out here; printing them is the print target's.
#include <QString>
#include <cstdint>
#include <vector>

namespace systems {

struct PrintLine {
    QString text;
    int underlineFrom = -1; // the text from this character on is underlined; -1 none
};
using PrintPage = std::vector<PrintLine>;

// The counts line: "7 Zweiwege und 3 Dreiwege in 3.456 Systemreihen".
QString printCountsLine(int twoWays, int dw, int rows);

// Pages of a system of W = zw + dw ways; rows as row numbers in the full combination.
std::vector<PrintPage> systemPrintPages(const QString& sName, int twoWays, int dw, const std::int32_t* rows, int count);

} // namespace systems
