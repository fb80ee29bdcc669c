#pragma once
// The system editor: one row per system row, one cell per way, then "ZW0" and the row's
// origin ("Bemerkung"). Typing puts one sign into each cell and moves on; after the last
// way of the last row a new row follows. Backspace takes the sign before the cell out,
// Insert opens a row, Delete removes the selected rows, Escape removes the empty rows.
#include "widgets/data_grid.h"

#include <vector>

namespace systems {

class SystemEditorGrid : public widgets::DataGrid {
    Q_OBJECT
public:
    explicit SystemEditorGrid(QWidget* parent = nullptr);

    // N, the ways of a row; columns made for another N are made anew while the editor is empty.
    void setWays(int n) { ways_ = n; }
    int ways() const { return ways_; }
    void createColumns();                                              // when it has none
    int appendRow(const QString& remark = QStringLiteral("manuelle Eingabe")); // creates the columns when needed
    void setRowSigns(int row, const QString& signs);                    // one character per sign cell
    void insertRowAt(int row);       // an empty row at `row`; the rows from there move down
    void deleteSelectedRows();
    void removeEmptyRows();          // rows whose N sign cells are all empty
    void clearEditor();              // rows and columns

    QString rowText(int row) const;  // the N sign cells joined
    bool rowComplete(int row) const;
    int firstEmptySign(int row) const; // the way of the row's first empty sign cell; 1 when none
    int completeRows() const;
    int incompleteRows() const;
    std::vector<int> selectedRowNumbers() const;
    void selectRows(const std::vector<int>& rows);

signals:
    void rowsChanged(); // after every change of rows or cells the editor makes itself

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString sign(int row, int column) const;
    void setSign(int row, int column, const QString& text);
    void moveToNextCell();
    void backspace(int row, int column);

    int ways_ = 7;
};

} // namespace systems
