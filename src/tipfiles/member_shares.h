#pragma once
// The members' lines of a syndicate tip's notes: "Notizen" names each member's rows, "Notizen
// MEGA" also the share in percent. One layout for the writer and every reader.
#include <QString>

namespace tipfiles {

// The share field after " = " (characters 29 to 36): three decimals, right-aligned.
constexpr int kMemberShareWidth = 8;

// "12345-AB:   12 Tippreihen"
QString memberNoteLine(const QString& code, int rows);
// "12345-AB:   12 Tippreihen =    8,500% Anteil"; the share in thousandths of a percent.
QString memberShareLine(const QString& code, int rows, qint64 shareThousandths);
// The rows (characters 10 to 14) and the share of a "Notizen MEGA" line. The share is read up
// to its "%", so lines of the older seven-character field read as they were written.
double memberShareRows(const QString& line);
double memberSharePercent(const QString& line);

} // namespace tipfiles
