#pragma once
// One archived list as the fixture-list window reads and evaluates it, derived from the file's
// bytes alone: no program-wide state is read or written, so that the weeks of an archive can be
// derived side by side on the thread pool.
#include "fixtures/fixture_list.h"
#include "fixtures/special_statistics.h"
#include "predictions/sign_order.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace predictions {

// What a derivation takes of the program: taken once, before the weeks are derived.
struct WeekOptions {
    DerivationShape shape;
    int option = 0;    // display option 0..3 whose ranking the games carry
    int shownType = 1; // the percentage and odds type shown (1..6)
    QString today;     // "dd.MM.yyyy", for a date stored as "00:00:00"
};
WeekOptions currentWeekOptions(int option);

struct ArchivedWeek {
    // Per game: ranking position and likely sign of the option's table, the result sign, its
    // hit class and the percentages of the shown type.
    std::array<fixtures::RankedGame, 16> games{};
    QString eventKey, endDate;
    std::array<QString, 16> leagues;
    double stake = 0;
    fixtures::RankValues winners{}, quotes{}, jackpots{};
    QString winnersText;               // "Anzahl Gewinner" as stored
    std::array<int, 8> storedLevels{}; // "Quotenniveau" and "Quotenniveau Rang r" of the file
    std::array<int, 8> levels{};       // as the list reads them: none without any prize quote
    bool oddsComplete1 = false;        // the odds of type 1 are not all 3,00 in any game
    // Fair odds and their inverses of the option's table, from this week's own predictions:
    // what the p-value of its result row is computed on.
    double fairOdds[16][3] = {};
    double fairInverse[16][3] = {};
};
std::optional<ArchivedWeek> deriveArchivedWeek(const QByteArray& bytes, const WeekOptions& o);
// The same with every prediction key of the list read, as the window reads a list: what the
// derivation must equal.
std::optional<ArchivedWeek> deriveArchivedWeekFromEveryKey(const QByteArray& bytes, const WeekOptions& o);

// The games of the list at `path` in the display option; nothing when the file is missing.
std::optional<std::array<fixtures::RankedGame, 16>> archivedWeekGames(const QString& path, int option);

} // namespace predictions
