#pragma once
// The rank-class lookup of the tip window: the classes that the results hit, game by game in
// the order of the games' ranks, looked up in the user's pattern file "GTX-FILTER.TXT".
#include <QString>
#include <QStringList>
#include <vector>

namespace evaluation {

// One row of the prognosis grid: the game's rank (0 when none) and the class whose sign the
// result hit: '1' base tip, '0' alternative, '2' surprise, a null character when none.
struct RankedGame {
    int rank = 0;
    QChar hitClass;
};

// The class of the prognosis sign that the result hit: '1' the base tip (sign A), '0' the
// alternative (B), '2' the surprise (C); a null character for an unknown result or none hit.
// The draw may be written "0", "X" or as the bet type's draw symbol.
QChar hitClass(const QString& signA, const QString& signB, const QString& signC, const QString& result,
               const QString& drawSymbol);

// The rank-class row for n games: for rank k = 1..n the class of the first row with that
// rank; a rank without a row or a row without a hit adds nothing (the row is then shorter).
QString rankClassRow(const std::vector<RankedGame>& rows, int n);

// The last line of the pattern file that matches the row: after the running number, the
// minimum difference and the target rows, fields 3..11 (split at ";", counted from 0) hold
// the classes of ranks 1..9; an empty or missing field ends the comparison of a line, which
// matches when at least one field was compared and all compared fields equal the row.
// Empty when none matches.
QString rankClassMatch(const QString& row, const QStringList& lines);

// The whole lookup for n games: the match is looked up only when the row is complete and
// the file exists in the folder. The message text "RF-Reihe: ...\r\nSequenz: ...".
QString rankClassLookupText(const QString& row, int n, const QString& folder);

} // namespace evaluation
