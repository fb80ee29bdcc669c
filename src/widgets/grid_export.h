#pragma once
// The export operation of the data grid: chosen columns of every row into a text, CSV or
// Excel file, written whole through a temporary file or not at all.
#include "widgets/data_grid.h"

#include <QString>
#include <vector>

namespace widgets {

enum class GridExportKind { Text = 0, Csv = 1, Excel = 2 };

// Writes the rows of the grid with the columns given by number (from 1), in that order.
// Text and CSV are Windows-1252 with CR LF, the fields of a line joined by the separator
// (CSV quotes a field holding the separator, a quote or a line break); Excel is a
// SpreadsheetML sheet. With headings, the first line holds the column captions.
// False when the file could not be written; an existing file is then left as it was.
bool exportGrid(const DataGrid& grid, const QString& path, GridExportKind kind, const std::vector<int>& columns,
                bool withHeadings, const QString& separator);

} // namespace widgets
