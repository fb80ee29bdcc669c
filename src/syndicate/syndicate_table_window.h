#pragma once
// The frame shared by the syndicate table windows: a grid of one table over the navigation
// panel, with the closing question that writes the table back.
#include "syndicate/syndicate_tables.h"

#include <QDialog>
#include <vector>

class QVBoxLayout;
namespace widgets {
class DataGrid;
}

namespace syndicate {

class NavigationPanel;

class SyndicateTableWindow : public QDialog {
    Q_OBJECT
public:
    SyndicateTableWindow(Table table, const QString& gridName, const QString& title, const QString& widthSection,
                         QWidget* parent);

    // One entry of a cell's selection list: what the list shows and what goes into the cell.
    struct Choice {
        QString shown;
        QString value;
    };
    // The list F10 opens on the current cell; empty when the column has none.
    virtual std::vector<Choice> selectionList(const widgets::ColumnKey& key) const;
    // Puts a chosen value into the current cell, as typing it would.
    void takeChoice(const QString& value);
    // Every member of the member table: name, first name and Kennung, the Kennung taken.
    static std::vector<Choice> memberChooser();

    widgets::DataGrid* grid() const { return grid_; }
    // True when closing now would ask about changes (the robot user's check).
    bool hasUnsavedChanges() const { return closingAsks(); }

protected:
    // Runs the calendar set-up, the column set-up and the first load; called by the windows'
    // constructors once they are complete.
    void start(bool sizeToScreen = true);
    virtual void loadTable() = 0;
    // Writes the table; false when it was refused (the window then stays open).
    virtual bool saveTable() = 0;
    // Writes the table through saveTable() once every row has its key field; a row without it
    // is told once and kept, the cursor in that field, for the player to complete or drop.
    bool writeTable();
    virtual void addRow();
    // After each completed edit of a cell of `row`.
    virtual void rowStored(int row);
    // Once a row's edit is taken over as a whole: "Änderung übernehmen?" answered Yes, a new row
    // left, or the row still open written with the table on closing. Not for discarded rows.
    virtual void rowKept(int row);
    virtual void rowsDeleted();
    // A row being added was taken back ("Abbrechen"): it is gone from the grid.
    virtual void newRowTakenBack();
    // False when closing needs no question (nothing changed).
    virtual bool closingAsks() const { return true; }
    // Places a panel between the grid and the navigation panel.
    void addPanel(QWidget* panel);
    void closeWithQuestion();
    // Escape and the title bar close as "Schließen" does, with its question.
    void reject() override;
    // Stores an open cell edit and asks "Änderungen speichern" when closingAsks(); false when
    // the user stays (Cancel, or a refused write).
    bool changesSettled();
    // Stores a cell edit that is still open, as the user's leaving the cell would; false when
    // the value was refused (told, and the cursor stays in its cell).
    bool storePendingEdit();
    // "PDF": writes the table, runs the statements of `code` (all members when empty), tells
    // where they were written and who was left out, and opens the PDF of a single member.
    void makeStatements(const QString& code, bool distribute);
    // Adds a row for "Hinzufügen"; its first cell must then begin with a customer number.
    int beginNewRow();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Table table_;
    widgets::DataGrid* grid_;
    NavigationPanel* nav_;
    QVBoxLayout* layout_;
    QString widthSection_;
    QString title_;
    int newRow_ = 0;

private:
    void cellChanged(int row, const widgets::ColumnKey& key);
    void showSelectionList();
    // The grid's popup menu: edit the cell, delete, add.
    void showPopupMenu(const QPoint& at);
    void saveWidths();
    void loadWidths();
    // Opens wide enough to show every column of its grids, within the screen (the rest scrolls).
    void widenToColumns();
    void deleteSelectedRows();
    void searchFrom(int fromRow, bool tell);
    // Row editing: a row whose cells the user changed is stored, or its changes discarded, as a
    // whole when it is left ("Änderung übernehmen?"), on "Abbrechen" and on closing.
    void currentRowChanged(int row, const widgets::ColumnKey& key);
    void rowBeforeEdit(int row);
    void endRowEdit();
    void keepNewRow();
    void discardRowEdit();
    // Asks "Änderung übernehmen?" for a row with unstored changes that is being left: false on
    // Cancel, the row still being edited.
    bool leaveRowEdit();
    // Ends the open cell edit and the row's edit before a button acts on the rows: false when
    // the value was refused or the user stays in the row.
    bool editsSettled();
    bool editorKey(QWidget* editor, int key, Qt::KeyboardModifiers modifiers);

    int editRow_ = 0;              // the row with unstored changes, 0 none
    QStringList editSnapshot_;     // its cells before the first change
    int shownRow_ = 0;             // the current row and its cells as it was entered
    QStringList shownSnapshot_;
    int beforeRow_ = 0;            // the row of the open cell editor and its cells before it
    QStringList beforeEdit_;
    bool asking_ = false;
};

} // namespace syndicate
