#pragma once
// The columns and the common look of the five syndicate grids, and the move of rows between
// a grid and the table logic (cells in record order).
#include "syndicate/syndicate_tables.h"

#include <QDate>
#include <vector>

#include "widgets/data_grid.h"

namespace syndicate {

// The kind of a column's cells (its editor's input rule): dates, times, years, weeks, amounts,
// whole numbers, row shares (a whole number or one with two decimals), or text.
widgets::ColumnKind inputKind(Table table, const widgets::ColumnKey& key);

// The rows reordered by the date in column `key` (stable, non-dates last), as the grid's own
// sort would order numbers.
void sortByDate(widgets::DataGrid* grid, Table table, const widgets::ColumnKey& key, Qt::SortOrder order);

// Sets up the grid's columns for a table and the common look.
void setUpColumns(widgets::DataGrid* grid, Table table);
// All rows of the grid as cells in record order (check boxes as "1" or "0").
std::vector<QStringList> gridRows(const widgets::DataGrid* grid, Table table);
QStringList gridRow(const widgets::DataGrid* grid, Table table, int row);
// Replaces the grid's rows, or appends them with `append`.
void fillGrid(widgets::DataGrid* grid, Table table, const std::vector<QStringList>& rows, bool append = false);
void setGridRow(widgets::DataGrid* grid, Table table, int row, const QStringList& cells);

} // namespace syndicate
