#pragma once
// Taking the listed win rows out of the tip window: the export menu with its formats and
// column lists, the names and texts of its dialogs and messages, and saving the listed rows
// as a tip file of their own without touching the open tip.
#include "evaluation/row_lists.h"
#include "widgets/grid_export.h"

#include <QString>
#include <array>
#include <vector>

namespace filters {
struct RunContext;
}

namespace tipwindow {

struct WinRowMenuItem {
    QString caption;
    QString format;     // "Text", "CSV", "Excel"; empty for the save as tip
    QString separator;
    bool complete = false;
};
// Items 1..7 of the menu of "Gewinnreihen speichern/exp." (entry 0 unused).
const std::array<WinRowMenuItem, 8>& winRowMenuItems();

// The columns of the win-row grid an export writes for a bet type of n games: the signs
// only, or the complete table (place, signs, hits, chance, winnings, counts, p-value and
// the first rank's odds).
std::vector<int> winRowExportColumns(int n, bool complete);
QString winRowExportExtension(const QString& format);
widgets::GridExportKind winRowExportKind(const QString& format);
QString winRowExportTitle(const QString& format, bool complete);
// The message after an export of `rows` rows.
QString winRowExportDone(int rows, const QString& format, const QString& path);

// The tooltip of a column of the win-row grid (empty for columns without one).
QString winRowColumnTip(const widgets::ColumnKey& key);

// The proposed name of the tip of the win rows: the tip's name with "-GEW" unless it has it.
QString winRowTipName(const QString& sDateiname);
// A chosen path in upper case, every doubled extension reduced to one, and the extension
// added when the name has none. Empty stays empty.
QString chosenPath(const QString& chosen, const QString& extension);

// Writes the rows of the records as an imported tip to `path`. The open tip (its row states,
// counters, basis and current path) is the same afterwards as before; false when the tip
// could not be written (the writer told the user).
bool saveWinRowsAsTip(const filters::RunContext& window, const QString& path, const std::vector<evaluation::TrfRecord>& rows);

} // namespace tipwindow
