#pragma once
// The columns and the common look of the five syndicate grids, and the move of rows between
// a grid and the table logic (cells in record order).
#include "syndicate/syndicate_tables.h"

#include <QDate>
#include <QValidator>
#include <vector>

namespace widgets {
class DataGrid;
}

namespace syndicate {

// What a column's cells accept: dates dd.mm.yyyy, times hh:mm[:ss], amounts with a decimal comma,
// whole numbers (years, weeks, counts), row shares (a whole number or one with two decimals).
enum class InputKind { Text, Date, Time, Amount, Whole, Share };
InputKind inputKind(Table table, const widgets::ColumnKey& key);

// Lets through what may still become a value of its kind; acceptable only when it is one (or empty).
class CellKindValidator : public QValidator {
public:
    CellKindValidator(InputKind kind, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    InputKind kind_;
};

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
