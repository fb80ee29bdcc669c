// The row window of a grid of millions of virtual rows: the model holds the rows in view, the
// vertical scroll bar counts all rows and moves the window over them.
#include "widgets/data_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace widgets {

int DataGrid::rowOf(const QModelIndex& index) const
{
    return index.isValid() ? index.row() + 1 + model_->windowFirst : 0;
}

QModelIndex DataGrid::indexOf(int row, int column) const
{
    const int r = row - 1 - model_->windowFirst;
    if (r < 0 || r >= model_->rowCount())
        return QModelIndex();
    return model_->index(r, column - 1);
}

int DataGrid::windowPage(bool whole) const
{
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    const int height = viewport()->height();
    return std::max(1, whole ? height / rowHeight : (height + rowHeight - 1) / rowHeight);
}

void DataGrid::fitRowHeads()
{
    // The label column is at least as wide as the search row's label, and in a window as wide
    // as the last row's number, which the view sees only when the window reaches it: measured
    // as the header measures a section, in bold for a highlighted one.
    int least = filterVisible_ ? filterLabel_->sizeHint().width() + 4 : 0;
    if (model_->windowed()) {
        QHeaderView* heads = verticalHeader();
        QStyleOptionHeader option;
        option.initFrom(heads);
        option.orientation = Qt::Vertical;
        QFont bold = heads->font();
        bold.setBold(true);
        option.fontMetrics = QFontMetrics(bold);
        option.text = QString::number(model_->virtualRowCount);
        least = std::max(least, heads->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), heads).width());
    }
    verticalHeader()->setMinimumWidth(least);
}

void DataGrid::setBarToWindow()
{
    const QScopedValueRollback<bool> moving(windowMoving_, true);
    const int whole = windowPage(true);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, model_->virtualRowCount - whole));
    bar->setPageStep(whole);
    bar->setSingleStep(1);
    bar->setValue(model_->windowFirst);
}

void DataGrid::moveWindow(int first)
{
    if (!model_->windowed())
        return;
    const QScopedValueRollback<bool> moving(windowMoving_, true);
    const int total = model_->virtualRowCount;
    first = std::clamp(first, 0, std::max(0, total - windowPage(true)));
    const int want = std::clamp(total - first, 0, windowPage(false));
    const int had = model_->windowRows;
    const bool moved = first != model_->windowFirst;
    if (want < had) {
        model_->beginRemoveRows(QModelIndex(), want, had - 1);
        model_->windowRows = want;
        model_->endRemoveRows();
    }
    model_->windowFirst = first;
    model_->forgetCache();
    if (want > had) {
        model_->beginInsertRows(QModelIndex(), had, want - 1);
        model_->windowRows = want;
        model_->endInsertRows();
    }
    if (moved && want > 0) {
        emit model_->dataChanged(model_->index(0, 0), model_->index(want - 1, std::max(0, model_->columnCount() - 1)));
        emit model_->headerDataChanged(Qt::Vertical, 0, want - 1);
    }
    // The current cell stays on its row: shown where the row is in the window, else none.
    const QModelIndex current = windowCurrent_ ? indexOf(windowCurrent_, windowCurrentColumn_) : QModelIndex();
    if (current.isValid()) {
        if (currentIndex() != current)
            selectionModel()->setCurrentIndex(current, selectionCommand(current, nullptr));
    } else if (currentIndex().isValid()) {
        selectionModel()->clear();
    }
    setBarToWindow();
}

void DataGrid::showRowInWindow(int row, ScrollHint hint)
{
    const int whole = windowPage(true);
    int first = model_->windowFirst;
    switch (hint) {
    case PositionAtTop:
        first = row - 1;
        break;
    case PositionAtBottom:
        first = row - whole;
        break;
    case PositionAtCenter:
        first = row - 1 - (whole - 1) / 2;
        break;
    default:
        if (row - 1 < first)
            first = row - 1;
        else if (row > first + whole)
            first = row - whole;
        break;
    }
    moveWindow(first);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (model_->windowed() && current.isValid() && !windowMoving_) {
        windowCurrent_ = rowOf(current);
        windowCurrentColumn_ = current.column() + 1;
    }
    QTableView::currentChanged(current, previous);
}

void DataGrid::scrollContentsBy(int dx, int dy)
{
    if (!model_->windowed()) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    if (dy != 0 && !windowMoving_)
        moveWindow(verticalScrollBar()->value());
    if (dx != 0)
        QTableView::scrollContentsBy(dx, 0);
}

void DataGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!model_->windowed() || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    const int row = rowOf(index);
    const int column = index.column() + 1;
    showRowInWindow(row, hint);
    // The columns as the view scrolls them; the rows stay as the window shows them.
    {
        const QScopedValueRollback<bool> moving(windowMoving_, true);
        verticalScrollBar()->setValue(0);
        QTableView::scrollTo(indexOf(row, column), hint);
    }
    setBarToWindow();
}

QModelIndex DataGrid::moveWindowCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers, bool& handled)
{
    handled = false;
    if (!model_->windowed() || windowCurrent_ == 0)
        return QModelIndex();
    const int total = model_->virtualRowCount;
    const int whole = windowPage(true);
    const bool ctrl = modifiers & Qt::ControlModifier;
    int to = 0;
    switch (cursorAction) {
    case MoveUp:
        to = windowCurrent_ - 1;
        break;
    case MoveDown:
        to = windowCurrent_ + 1;
        break;
    case MovePageUp:
        to = windowCurrent_ - whole;
        break;
    case MovePageDown:
        to = windowCurrent_ + whole;
        break;
    case MoveHome:
        to = ctrl ? 1 : windowCurrent_;
        break;
    case MoveEnd:
        to = ctrl ? total : windowCurrent_;
        break;
    default:
        to = windowCurrent_;
        break;
    }
    to = std::clamp(to, 1, std::max(1, total));
    // The row the cursor goes to is in the window; the view then moves within it as always.
    showRowInWindow(to, EnsureVisible);
    if (cursorAction == MoveUp || cursorAction == MoveDown || cursorAction == MovePageUp || cursorAction == MovePageDown) {
        handled = true;
        return indexOf(to, windowCurrentColumn_);
    }
    if (ctrl && (cursorAction == MoveHome || cursorAction == MoveEnd)) {
        // The first row's first column, the last row's last column, as the view does.
        const int columns = gridColumnCount();
        int column = 0;
        for (int k = 1; k <= columns && column == 0; ++k) {
            const int c = cursorAction == MoveHome ? k : columns + 1 - k;
            if (!isColumnHidden(c - 1))
                column = c;
        }
        handled = column > 0;
        return handled ? indexOf(to, column) : QModelIndex();
    }
    return QModelIndex();
}

} // namespace widgets
