#pragma once
// The data grid of the window layouts: columns addressed by key, rows numbered from 1,
// cells with text, colours, bold and tooltip, check-box columns, locked drawing with an
// explicit refresh, and virtual rows whose cells a callback supplies when they are drawn.
#include "widgets/column_key.h"
#include <QAbstractTableModel>
#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

class QFrame;
class QStyledItemDelegate;
class QMouseEvent;
class QWindow;

namespace widgets {

struct GridCell {
    QString text;
    QColor backColor;       // invalid: the column's or grid's default
    QColor foreColor;
    bool bold = false;
    bool checked = false;   // check-box columns
    QString toolTip;
    bool hidden = false;    // shown empty (its value is kept)
};

// What a column's cells hold. The editor of a number kind refuses what cannot become a value
// of its kind as it is typed, and commits only a value of its kind (or, where allowed, none):
// Whole digits; Decimal digits with thousands points between groups of three and up to two
// decimals after a comma (a percentage may keep its " %"); Amount a Decimal with an optional
// minus and no percentage; Money a Decimal without a percentage (prizes, winnings: never
// negative); Date dd.mm.yyyy; Time hh:mm[:ss]; Year four digits; Week 1 to 53, kept with two
// digits, and no later than the last week of the year in the nearest Year column to its left.
// Year and Week cells are never left empty. No cell takes a control character.
enum class ColumnKind { Text, CheckBox, Whole, Decimal, Amount, Date, Time, Year, Week, Money };

// Why a cell refused what was typed or pasted (the texts are the program's). Typed values are
// refused when the edit ends, however it ends.
enum class CellRefusal {
    PasteTooLong,  // longer than the field: `limit` characters
    PasteNoValue,  // the text with the paste is no value of the column's kind
    Incomplete,    // a value not yet complete ("0" in a week, "12.01." in a date)
    NoDate,        // a whole date that no calendar has ("31.02.2021")
    WeekOfYear,    // `limit` is the year, whose last week is before the week typed
    TooLong,       // typed longer than the field: `limit` characters
    NoValue,       // no value of the column's kind ("2,345" in an amount, "60" in a week)
    Rule,          // the grid owner's rule refused it: `text` is its message
};
// Tells the user of a refusal: `text` is what would have been stored or pasted (for Rule the
// message, with `title` or, when that is empty, the window's). Installed at start-up; without
// one a refusal is silent (the cell keeps its value either way).
using CellRefusalHandler =
    std::function<void(QWidget* grid, CellRefusal why, const QString& text, int limit, const QString& title)>;

// An owner's refusal of a cell value: its message and the title of the box telling it (empty:
// the window's).
struct CellRuleRefusal {
    QString text;
    QString title;
};
void setCellRefusalHandler(CellRefusalHandler handler);
// A button whose property of this name is true takes back a refused value of an open cell editor
// at its press (the cell keeps what it held) and goes on, where any other button is stopped by
// it: a row's "Abbrechen".
inline constexpr char kDropsRefusedEdit[] = "kvDropsRefusedEdit";

class DataGrid;
class SearchHeader;

class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        ColumnKey key;
        QString caption;
        ColumnKind kind = ColumnKind::Text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool editable = false;
        QColor headerBack; // invalid: the header's own colours
        QColor headerFore;
        bool headerBold = false;
        QString tag;         // short label: the tooltip of its cells that have none
        QString toolTipText; // the header's tooltip
        QColor back;         // background of its cells that have none of their own
    };
    // Fills the cells of one row (index by column number, 1..columns; entry 0 unused).
    using RowDataFunction = std::function<void(int row, std::vector<GridCell>& cells)>;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    std::vector<Column> columns;            // model column c is columns[c]
    std::vector<std::vector<GridCell>> rows; // stored rows, row r at rows[r - 1], cells by column number
    int virtualRowCount = 0;
    RowDataFunction rowData;
    bool locked = false;
    // A grid of millions of virtual rows holds only the rows in view as model rows: model row i
    // is grid row windowFirst + i + 1 (windowRows < 0: every row is a model row).
    int windowFirst = 0;
    int windowRows = -1;
    bool windowed() const { return windowRows >= 0; }

    bool isVirtual() const { return static_cast<bool>(rowData); }
    // The cells of a row (from the callback for virtual rows, cached for one row).
    const std::vector<GridCell>& rowCells(int row) const;
    GridCell* storedCell(int row, int column);
    void cellChanged(int row, int column);
    void reset();
    void forgetCache() { cachedRow_ = 0; }
    // The column whose text alone a search reads from many virtual rows (0 otherwise): the
    // row-data function may then fill just that cell's text.
    int searchColumn() const { return searchColumn_; }

signals:
    void cellEdited(int row, int column);

private:
    friend class DataGrid;
    mutable int cachedRow_ = 0;
    int searchColumn_ = 0;
    mutable std::vector<GridCell> cache_;
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // ---- columns, numbered from 1 ----
    int addColumn(const ColumnKey& key, const QString& caption, int widthTwips = 0,
                  ColumnKind kind = ColumnKind::Text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void clearColumns();                             // removes rows as well
    int gridColumnCount() const;
    int columnNumber(const ColumnKey& key) const;    // 0 when there is no such column
    ColumnKey columnKey(int column) const;           // no column (empty key) outside 1..columns
    void setColumnCaption(const ColumnKey& key, const QString& caption);
    QString columnCaption(const ColumnKey& key) const;
    void setColumnVisible(const ColumnKey& key, bool visible);
    void setColumnEditable(const ColumnKey& key, bool editable);
    ColumnKind columnKind(const ColumnKey& key) const; // Text for no such column
    void setColumnWidthTwips(const ColumnKey& key, int widthTwips);
    // Colours and weight of a column's header cell (invalid colours: the header's own).
    void setColumnHeaderLook(const ColumnKey& key, const QColor& back, const QColor& fore, bool bold);
    QColor columnHeaderBackColor(const ColumnKey& key) const;
    QColor columnHeaderForeColor(const ColumnKey& key) const;
    bool columnHeaderBold(const ColumnKey& key) const;
    // A column's label (Tag): the tooltip of its cells that have no tooltip of their own.
    void setColumnTag(const ColumnKey& key, const QString& tag);
    QString columnTag(const ColumnKey& key) const;
    // The tooltip of a column's header; the header shows the Tag when this is empty.
    void setColumnToolTipText(const ColumnKey& key, const QString& text);
    QString columnToolTipText(const ColumnKey& key) const;
    // Background of the column's cells that have no colour of their own.
    void setColumnBackColor(const ColumnKey& key, const QColor& color);
    QColor columnBackColor(const ColumnKey& key) const;

    // ---- rows, numbered from 1 ----
    // The grid is never lower than `rows` rows with its heading (the games of a bet type).
    void showRowsWithoutScrolling(int rows);
    void setRowCount(int rows);
    int gridRowCount() const;
    int addRow();
    void removeRow(int row);
    void clearRows();

    // ---- cells ----
    QString cellText(int row, const ColumnKey& key) const;
    void setCellText(int row, const ColumnKey& key, const QString& text);
    bool cellChecked(int row, const ColumnKey& key) const;
    void setCellChecked(int row, const ColumnKey& key, bool checked);
    QColor cellBackColor(int row, const ColumnKey& key) const;
    void setCellBackColor(int row, const ColumnKey& key, const QColor& color);
    QColor cellForeColor(int row, const ColumnKey& key) const;
    void setCellForeColor(int row, const ColumnKey& key, const QColor& color);
    bool cellBold(int row, const ColumnKey& key) const;
    void setCellBold(int row, const ColumnKey& key, bool bold);
    QString cellToolTip(int row, const ColumnKey& key) const;
    void setCellToolTip(int row, const ColumnKey& key, const QString& toolTip);
    void setRowBackColor(int row, const QColor& color);
    GridCell cell(int row, const ColumnKey& key) const;

    // ---- fixed label column (the row headers; cell 0 of a row) ----
    // An empty label shows the row number.
    QString rowLabel(int row) const;
    void setRowLabel(int row, const QString& text);
    void setRowLabelBold(int row, bool bold);
    void setRowLabelBackColor(int row, const QColor& color);
    void setCellHidden(int row, const ColumnKey& key, bool hidden);
    bool cellHidden(int row, const ColumnKey& key) const;
    // ---- drawing ----
    // While locked, cell changes are stored but not drawn; refresh() draws everything.
    void setLockUpdate(bool locked);
    bool lockUpdate() const;
    void refresh();

    // ---- virtual rows ----
    // The grid has `rows` rows whose cells `rowData` fills when they are needed; stored
    // cells are dropped. An empty function goes back to stored rows.
    // From kWindowRows rows on, a grid that selects one cell at a time shows them through a
    // window of the rows in view: the view would otherwise keep an entry for every row in its
    // row header (a hundred MB and a third of a second for 14 million rows). Row numbers,
    // scrolling, the current cell and searches are the same; its scroll bar counts rows.
    void setVirtualRows(int rows, DataGridModel::RowDataFunction rowData);
    bool isVirtual() const;
    static constexpr int kWindowRows = 1 << 22;
    // Whether the grid shows its rows through such a window.
    bool inRowWindow() const { return model_->windowed(); }

    // ---- current cell ----
    int currentRowNumber() const;                    // 0 when none
    ColumnKey currentColumnKey() const;              // empty when none
    void setCurrentCell(int row, const ColumnKey& key);

    // ---- widths ----
    // Widens each visible column that is too narrow for its caption or the texts of its
    // first `sampleRows` rows and its last row in the grid's font (bold where bold); never
    // narrows one.
    void widenColumnsToContents(int sampleRows = 500);
    // Widens the column so that `sample` (bold, the widest a cell shows) fits; never narrows it.
    void widenColumnFor(const ColumnKey& key, const QString& sample);
    // The room a cell keeps beside its text (focus frame and margins).
    int cellPadding() const;
    // The width that shows every visible column and the row heads without scrolling.
    int widthOfColumns() const;
    // A least width of widthOfColumns() and the vertical scroll bar that more rows bring: the
    // layout gives the grid the room to show its last column whole.
    void keepColumnsInView();
    // Narrows the column, not below `least` pixels, until every column fits the grid's width
    // beside a vertical scroll bar; a longer text in it ends in "…".
    void fitColumnIntoView(const ColumnKey& key, int least);

    // ---- sorting ----
    // Stored rows are reordered (stable; cells, colours and row labels move with their row).
    // Cells that read as numbers ("1.024", "12,5%") compare as numbers and before text;
    // other text compares without regard to case. Virtual rows are not reordered: the
    // sort state is only recorded, and the owner sorts its source on headerClicked.
    void sortRows(int column, Qt::SortOrder order = Qt::AscendingOrder);
    void sortRows(const std::vector<ColumnKey>& keys, Qt::SortOrder order = Qt::AscendingOrder); // by the first key, ties by the next
    void sortRows(std::initializer_list<ColumnKey> keys, Qt::SortOrder order = Qt::AscendingOrder)
    {
        sortRows(std::vector<ColumnKey>(keys), order);
    }
    // A click on a column header sorts by that column, ascending on the first click,
    // the other way round on a further click of the same column; headerClicked follows.
    void setHeaderClickSorting(bool on);
    bool headerClickSorting() const { return headerSorting_; }
    int sortColumn() const { return sortColumn_; }   // column number of the last sort, 0 none
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    // The sort order a column reports as a number: 0 not sorted by it, 1 ascending, 2 descending.
    int columnSortValue(int column) const;
    static Qt::SortOrder sortOrderOfValue(int value) { return value == 2 ? Qt::DescendingOrder : Qt::AscendingOrder; }

    // ---- type-ahead search ----
    // Typed characters (outside editing) gather into a search text, which starts anew after a
    // pause of the keyboard input interval between two keys; the first row whose cell in the
    // current column begins with it (case ignored) becomes current. searchTyped reports every step.
    void setTypeAheadSearch(bool on) { typeAhead_ = on; }
    bool typeAheadSearch() const { return typeAhead_; }
    QString searchText() const { return searchText_; }
    // The first row from `fromRow` to `toRow` (0: the last row) whose cell begins with `prefix`
    // (case ignored), 0 when none.
    int findRow(int column, const QString& prefix, int fromRow = 1, int toRow = 0) const;
    // A faster search the grid's owner may install for many virtual rows: (column key, text,
    // from row, to row) -> the row findRow would find in that range, 0 when none; nullopt
    // leaves that search to the cell texts. Without a function every search reads the texts.
    using SearchFunction = std::function<std::optional<int>(const ColumnKey& key, const QString& text, int fromRow, int toRow)>;
    void setSearchFunction(SearchFunction search) { searchFunction_ = std::move(search); }
    const SearchFunction& searchFunction() const { return searchFunction_; }

    // Type-ahead grids search as described above; a grid of virtual rows searches the rows
    // through findRow (so the search function or a single cell's text), never whole lines.
    // Searches of virtual rows (typed keys and the search row) run in turns of a few
    // milliseconds between which the window serves its events: keys typed meanwhile wait
    // for their turn, in order, and a new search-row text replaces the one searched.
    void keyboardSearch(const QString& search) override;
    // A search of virtual rows has turns still to run.
    bool searching() const { return run_.has_value() || !typedKeys_.empty(); }
    using QTableView::edit;

    // ---- search row ----
    // An optional row of one edit per column between the header and the rows, with `label`
    // (left-aligned) in the fixed label column. A text typed into column c's edit makes the
    // first row whose cell in c begins with it (case ignored, as findRow) the current row;
    // an empty text, or one no row begins with, changes nothing. Virtual rows are asked one by
    // one up to the first hit. filterTextChanged follows every change.
    void setFilterVisible(bool visible);
    bool filterVisible() const { return filterVisible_; }
    void setAllowFilterEdit(bool allow); // false: the edits are shown disabled (grey)
    bool allowFilterEdit() const { return allowFilterEdit_; }
    void setFilterLabel(const QString& text);
    QString filterLabel() const;
    QLineEdit* filterEdit(const ColumnKey& key) const; // nullptr without a search row

    // ---- current row look and horizontal position ----
    // No highlight: the current row and cell are drawn like the others.
    void setNoHighlight(bool on);
    bool noHighlight() const { return noHighlight_; }
    // The horizontal scroll position in pixels from the left edge of the first column.
    void setScrollLeft(int pixels);
    int scrollLeft() const;

    DataGridModel* gridModel() const { return model_; }

    // ---- separator line ----
    // A line under row `row` (from 1) that scrolls with the rows; shown only while set and while
    // a row follows it. 0 takes it away. rowLine() is the line itself (created hidden on demand).
    void setLineAfterRow(int row);
    int lineAfterRow() const { return lineAfterRow_; }
    QFrame* rowLine();

protected:
    // Tab and Shift+Tab go from input cell to input cell in a grid that has inputs.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A key its column's kind refuses opens no editor; an opened line editor takes the kind's input rule.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
protected slots:
    // Writes the editor's value in its kind's stored form, or nothing when its kind refuses it.
    // The editor, its delegate and the grid outlive the write: a handler of the edit may run a
    // message box in whose event loop the grid is rebuilt.
    void commitData(QWidget* editor) override;
    // Closes an editor the grid still holds open.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

protected:
    // A cell editor's paste, and Enter or Tab on a value not yet complete.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void updateGeometries() override;
    // A grid in a row window scrolls its rows by moving the window (see setVirtualRows).
    void scrollContentsBy(int dx, int dy) override;
    // The window's current row follows before the view scrolls to it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

public:
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    // Whether the grid holds `editor` open. An editor that lost the focus is committed and
    // closed by its delegate a moment later; the grid may have let go of it meanwhile with the
    // rows it rebuilt, and such a late commit or close is no edit of this grid.
    bool holdsEditor(const QWidget* editor) const;

public:
    // ---- input of a column's cell editor ----
    // A Qt input mask (its blank character stays in the edited text) and a maximum number of
    // characters; an empty mask and 0 take both back.
    void setColumnInput(const ColumnKey& key, const QString& inputMask, int maxLength);
    // What a cell editor held was refused and is still to be told; its cell's editor then
    // opens again with it.
    bool refusalPending() const { return refusalPending_; }

    // ---- the end of a cell edit ----
    // Every way an edit ends (Tab, Enter, a click elsewhere, a button, the window's closing)
    // passes one check: the column kind's rule, the week against its row's year, and the
    // owner's rule. A refused value is told once, after the event that ended the edit, and
    // stays in its editor in its cell: the click or button press that ended it does nothing
    // else, and the window's closing stops. Another window taking the focus (a box, another
    // program) ends no edit of a refused value.
    // The owner's rule: why it refuses `value` for cell (row, key), nothing when the cell takes it.
    using CellRule = std::function<std::optional<CellRuleRefusal>(int row, const ColumnKey& key, const QString& value)>;
    void setCellRule(CellRule rule) { cellRule_ = std::move(rule); }
    // Ends the open cell edit as leaving the cell does: true when none was open or its value
    // was stored; false when the value was refused (told once, and its editor stays open) or
    // a refusal is still to be told.
    bool endEdit();
    // The grid's open cell editor, nullptr when none is open.
    QLineEdit* openEditor() const;
    // Tells a refusal of what was typed into the grid (`tell` shows it) and drops with it the
    // keys typed after the refused entry that wait now: each would go into the refused cell and
    // bring the refusal again, or reach a cell, button or box it was not typed for. Every
    // refusal of the grid's own check is told here; an owner refusing with a box of its own
    // tells it through this too.
    void tellRefusal(const std::function<void()>& tell);

signals:
    void cellClicked(int row, const ColumnKey& key);
    void cellDoubleClicked(int row, const ColumnKey& key);
    void cellEntered(int row, const ColumnKey& key); // the mouse moved onto a cell
    void cellEdited(int row, const ColumnKey& key);
    void currentCellChanged(int row, const ColumnKey& key);
    void headerClicked(int column);                   // after the sort of header-click sorting
    void searchTyped(int column, const QString& text); // after the type-ahead step
    void filterTextChanged(int column, const QString& text); // after the search-row step
    // The focus went to a widget outside the grid (its search row and cell editors count as the
    // grid), other than while a refused value is told, after which its editor has it again.
    void focusLost();
    // A button marked kDropsRefusedEdit took back the refused value of cell (row, key).
    void refusedEditDropped(int row, const ColumnKey& key);

private:
    GridCell* editableCell(int row, const ColumnKey& key);
    GridCell* labelCell(int row);
    void changed(int row, const ColumnKey& key);
    void searchRowEdited(int column, const QString& text);
    void pasteIntoCell(QLineEdit* line);
    // A press on a button marked kDropsRefusedEdit takes back the open editor's refused value.
    void dropRefusedEditFor(QWindow* pressed, QMouseEvent* press);
    void refuseInput(QLineEdit* line, CellRefusal why, const QString& text, int limit, const QString& title = QString());
    int yearTooShort(int row, int column, const QString& value) const;
    struct Refusal {
        CellRefusal why;
        QString text;
        int limit = 0;
        QString title;
    };
    // The one check of an editor's value: why the cell refuses it, nothing when it takes it.
    std::optional<Refusal> refusalOf(const QLineEdit* line) const;
    void refuse(QLineEdit* line, const Refusal& refusal) { refuseInput(line, refusal.why, refusal.text, refusal.limit, refusal.title); }
    // What the window does while a cell editor is open (see the end of a cell edit).
    class EditWatch;
    bool watchEvent(QObject* watched, QEvent* event);
    std::vector<QPointer<QObject>> editWatches_;
    CellRule cellRule_;
    bool refusalPending_ = false;
    bool tellingRefusal_ = false; // the box telling a refusal has the focus: the grid keeps it
    int keySearchColumn() const;
    // The row window (data_grid_window.cpp).
    int rowOf(const QModelIndex& index) const; // grid row of a model index, 0 when invalid
    QModelIndex indexOf(int row, int column) const; // invalid outside the window
    int windowPage(bool whole) const;          // rows in view: whole ones, or with the cut one
    void moveWindow(int first);                // also fits the window to the rows in view
    void fitRowHeads();
    void showRowInWindow(int row, ScrollHint hint);
    void setBarToWindow();
    QModelIndex moveWindowCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers, bool& handled);
    int windowCurrent_ = 0;       // the current row, also outside the window
    int windowCurrentColumn_ = 0; // its column (from 1)
    bool windowMoving_ = false;   // the window or Qt's bar is set: no scrolling of rows follows
    // Searches of virtual rows in turns (data_grid_search.cpp).
    struct TypedKey {
        QString text;
        bool fresh = false; // after a pause: a new search text
    };
    struct SearchRun {
        int column = 0;
        QString text;
        int next = 0, last = 0;
        int wrapLast = 0;      // > 0: then rows 1 to wrapLast
        bool typedKey = false; // searchTyped follows
    };
    void startKeySearch(const TypedKey& key);
    void serveSearches();
    void finishSearch(int row);
    void stopSearches();
    std::deque<TypedKey> typedKeys_;
    std::optional<SearchRun> run_;
    int searchChunk_ = 4096;
    bool searchTurnPosted_ = false;
    bool servingSearches_ = false;

    DataGridModel* model_;
    QStyledItemDelegate* checkCells_ = nullptr;
    bool doubleClickSeen_ = false;
    bool headerSorting_ = false;
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool typeAhead_ = false;
    QString searchText_;
    QElapsedTimer searchTimer_;
    SearchHeader* header_;
    QLabel* filterLabel_;
    bool filterVisible_ = false;
    bool allowFilterEdit_ = true;
    bool noHighlight_ = false;
    SearchFunction searchFunction_;
    // separator line
    void placeRowLine();
    int lineAfterRow_ = 0;
    QFrame* rowLine_ = nullptr;
    // The header's geometry reaction of showRowsWithoutScrolling; the header outlives the grid's
    // own part of its destruction and reports geometry changes while it is hidden.
    QMetaObject::Connection headerFit_;
};

// Ends the open cell edit of every grid in `root` (see DataGrid::endEdit): false when a value
// was refused, which is told once and stays open in its cell.
bool endCellEdits(QWidget* root);

// Widens the columns of grids that stand one under the other (a table and its footer) to
// their contents, each column to the wider of its widths, so their cells stay aligned.
void widenAlignedColumnsToContents(std::initializer_list<DataGrid*> grids);

} // namespace widgets
