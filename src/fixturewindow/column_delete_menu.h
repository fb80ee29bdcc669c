#pragma once
// The column-delete menu over the match grid ("LK"): each item asks, then tells which columns
// of the shown list are to be emptied. The window's column heads open the same menu.
#include "fixturewindow/column_delete.h"
#include "widgets/column_key.h"
#include "widgets/drop_down_button.h"

#include <functional>

namespace widgets {
class DataGrid;
}

namespace fixturewindow {

class ColumnDeleteMenu : public widgets::DropDownButton {
    Q_OBJECT
public:
    explicit ColumnDeleteMenu(QWidget* parent);

signals:
    // The user agreed to empty these columns.
    void deletionChosen(const fixturewindow::ColumnDeletion& deletion);
};

// The grids whose columns a deletion empties; the goal-row labels of DE15 stay.
struct ColumnDeleteGrids {
    widgets::DataGrid* matches = nullptr;
    widgets::DataGrid* kickOffs = nullptr;
    widgets::DataGrid* results = nullptr;
    std::function<bool(int row, const widgets::ColumnKey& key)> goalRowLabel;
};

// Empties the chosen columns in the list in memory and in the grids at once, so that nothing
// deleted comes back.
void emptyColumns(const ColumnDeletion& d, const ColumnDeleteGrids& grids);

} // namespace fixturewindow
