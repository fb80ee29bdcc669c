/*
 * Holds system rows as text cells that typed keys fill one by one, with the grid's own editing
 * switched off. Rows and columns count from 1 while the item model counts from 0, so calls to the
 * model convert. A key goes from keyPressEvent to the row and cell methods, which read and write
 * through sign and setSign. Columns come with the first row and depend on ways_, so setWays has to
 * precede it. appendRow and setRowSigns emit no rowsChanged themselves.
 */
#include "systems/system_editor_grid.h"

#include "core/bettype_values.h"
#include "systems/grid_columns.h"

#include <QKeyEvent>
#include <QPalette>
#include <set>

namespace systems {

namespace {

widgets::ColumnKey signKey(int way)
{
    return widgets::ColumnKey::numbered(u"System", way);
}

} // namespace

SystemEditorGrid::SystemEditorGrid(QWidget* parent) : widgets::DataGrid(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // the key handling fills the cells
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

void SystemEditorGrid::createColumns()
{
    // Two columns follow the sign columns, so a count of ways_ + 2 means the columns already fit
    // the current N.
    if (gridColumnCount() == ways_ + 2)
        return;
    if (gridRowCount() > 0 && gridColumnCount() > 0)
        return; // rows keep the columns they were typed in
    clearColumns();
    for (int i = 1; i <= ways_; ++i) {
        // Headers show one digit: way 10 reads 0 and way 11 reads 1.
        addColumn(signKey(i), QString::number(i % 10), 205, widgets::ColumnKind::Text, Qt::AlignCenter);
        setColumnHeaderLook(signKey(i), QColor(), QColor(), true);
    }
    addColumn(systems::columns::kZW0, QString(), 150, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(systems::columns::kBemerkung, QStringLiteral("Bemerkung"), 3000);
    widenColumnsToContents(); // the sign columns must hold a bold digit
}

int SystemEditorGrid::appendRow(const QString& remark)
{
    createColumns();
    const int r = addRow();
    // Without a positive number of games 15 is taken; ways beyond the number get a different
    // background.
    const int games = g_WETTART_iAnzSpiele > 0 ? g_WETTART_iAnzSpiele : 15;
    for (int i = 1; i <= ways_; ++i)
        setCellBackColor(r, signKey(i), i <= games ? QColor(Qt::white) : palette().color(QPalette::ToolTipBase));
    setCellBackColor(r, systems::columns::kZW0, palette().color(QPalette::Button));
    setCellText(r, systems::columns::kBemerkung, remark);
    return r;
}

void SystemEditorGrid::setRowSigns(int row, const QString& signs)
{
    for (int i = 1; i <= ways_; ++i)
        setSign(row, i, i <= signs.size() ? QString(signs[i - 1]) : QString());
}

QString SystemEditorGrid::sign(int row, int column) const
{
    return column <= ways_ ? cellText(row, signKey(column)) : cellText(row, columnKey(column));
}

void SystemEditorGrid::setSign(int row, int column, const QString& text)
{
    setCellText(row, column <= ways_ ? signKey(column) : columnKey(column), text);
}

void SystemEditorGrid::insertRowAt(int row)
{
    if (row < 1 || row > gridRowCount())
        return;
    const int last = appendRow();
    // The copy starts at the new bottom row, so each row is read before it is overwritten.
    // Inserting at 3 in five rows copies 5 to 6, 4 to 5 and 3 to 4. The opposite direction would
    // spread row 3 over the rows below.
    for (int e = last; e > row; --e)
        for (int c = 1; c <= gridColumnCount(); ++c)
            setSign(e, c, sign(e - 1, c));
    for (int i = 1; i <= ways_; ++i)
        setSign(row, i, QString());
    setCurrentCell(row, signKey(1));
    emit rowsChanged();
}

std::vector<int> SystemEditorGrid::selectedRowNumbers() const
{
    // The set reduces several selected cells of a row to one entry and sorts ascending, which
    // deleteSelectedRows relies on.
    std::set<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        rows.insert(i.row() + 1);
    return {rows.begin(), rows.end()};
}

void SystemEditorGrid::selectRows(const std::vector<int>& rows)
{
    clearSelection();
    for (int r : rows)
        selectionModel()->select(model()->index(r - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void SystemEditorGrid::deleteSelectedRows()
{
    const std::vector<int> rows = selectedRowNumbers();
    // Highest row first: a removal renumbers only the rows below it, so the numbers still to come
    // stay right.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        removeRow(*it);
    emit rowsChanged();
}

void SystemEditorGrid::removeEmptyRows()
{
    // A remark alone does not keep a row, since rowText joins only the sign cells.
    for (int r = gridRowCount(); r >= 1; --r)
        if (rowText(r).isEmpty())
            removeRow(r);
    emit rowsChanged();
}

void SystemEditorGrid::clearEditor()
{
    clearColumns();
    emit rowsChanged();
}

QString SystemEditorGrid::rowText(int row) const
{
    QString text;
    for (int i = 1; i <= ways_; ++i)
        text += sign(row, i);
    return text;
}

bool SystemEditorGrid::rowComplete(int row) const
{
    for (int i = 1; i <= ways_; ++i)
        if (sign(row, i).isEmpty())
            return false;
    return true;
}

int SystemEditorGrid::firstEmptySign(int row) const
{
    for (int i = 1; i <= ways_; ++i)
        if (sign(row, i).isEmpty())
            return i;
    return 1;
}

int SystemEditorGrid::completeRows() const
{
    int n = 0;
    for (int r = 1; r <= gridRowCount(); ++r)
        n += rowComplete(r) ? 1 : 0;
    return n;
}

int SystemEditorGrid::incompleteRows() const
{
    return gridRowCount() - completeRows();
}

void SystemEditorGrid::moveToNextCell()
{
    const int r = currentRowNumber();
    const int c = currentIndex().column() + 1;
    // c counts from 1, so as a model column it already names the cell to the right. After the last
    // column the cursor drops to the next row's first cell; in the last cell of the grid it stays.
    if (c < gridColumnCount())
        setCurrentIndex(model()->index(r - 1, c));
    else if (r < gridRowCount())
        setCurrentIndex(model()->index(r, 0));
}

// Takes out the sign before the cursor, or in column 1 the cell's own sign. With four ways holding
// 1 0 2 1 and the cursor in column 3, the row becomes 1 2 1 and an empty cell, and the cursor
// moves to column 2.
void SystemEditorGrid::backspace(int row, int column)
{
    if (column == 1 && sign(row, 2).isEmpty()) {
        setSign(row, 1, QString());
    } else {
        // The cells move one to the left; the last sign cell takes the empty "ZW0".
        for (int j = column == 1 ? 2 : column; j <= ways_; ++j)
            setSign(row, j - 1, sign(row, j));
        setSign(row, ways_, QString());
    }
    if (column > 1)
        setCurrentIndex(model()->index(row - 1, column - 2));
}

void SystemEditorGrid::keyPressEvent(QKeyEvent* event)
{
    const int r = currentRowNumber();
    const int c = currentIndex().column() + 1;
    switch (event->key()) {
    case Qt::Key_Escape:
        removeEmptyRows();
        return;
    case Qt::Key_Insert:
        insertRowAt(r);
        return;
    case Qt::Key_Delete:
        deleteSelectedRows();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveToNextCell();
        return;
    case Qt::Key_Backspace:
        if (r >= 1 && c <= ways_) {
            backspace(r, c);
            emit rowsChanged();
        }
        return;
    default:
        break;
    }
    const QString typed = event->text().toUpper();
    if (typed.size() != 1 || !typed[0].isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        widgets::DataGrid::keyPressEvent(event); // moving about
        return;
    }
    if (r < 1)
        return;
    QString signText;
    // The draw may be typed as 0, X or N; signText takes the configured symbol, or 0 when none is
    // set.
    if (typed == QLatin1String("0") || typed == QLatin1String("X") || typed == QLatin1String("N"))
        signText = g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
    else if (typed == g_WETTART_sTippzeichen[1] || typed == g_WETTART_sTippzeichen[2] || typed == QLatin1String("1")
             || typed == QLatin1String("2"))
        signText = typed;
    else
        return; // no sign
    if (c == ways_) {
        setSign(r, c, typed); // the last way keeps the letter as typed
        // The row below has to exist before the cursor can move into it.
        if (r == gridRowCount())
            appendRow();
        setCurrentCell(r + 1, signKey(1));
    } else {
        setSign(r, c, signText);
        moveToNextCell();
    }
    emit rowsChanged();
}

} // namespace systems
