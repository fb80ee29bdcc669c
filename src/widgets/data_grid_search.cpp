// The searches of the data grid: a row whose cell begins with a text, found for typed keys
// (type-ahead or the view's own search) and for the search row. Virtual rows can be millions:
// they are searched in turns, so that no key keeps the window from its events for long.
#include "widgets/data_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace widgets {

namespace {

// The time a turn of a search may take before the window serves its events again.
constexpr qint64 kSearchTurnMs = 20;
// Rows read at a go within a turn: grown while they take little time, shrunk when much.
constexpr int kLeastChunk = 256;
constexpr int kMostChunk = 1 << 22;

} // namespace

int DataGrid::findRow(int column, const QString& prefix, int fromRow, int toRow) const
{
    if (column < 1 || column > gridColumnCount())
        return 0;
    const int first = qMax(1, fromRow);
    const int last = toRow > 0 ? qMin(toRow, gridRowCount()) : gridRowCount();
    if (first > last)
        return 0;
    if (searchFunction_)
        if (const std::optional<int> row = searchFunction_(columnKey(column), prefix, first, last))
            return *row >= first && *row <= last ? *row : 0;
    // Rows read for the search may hold only that column's text: none of them stays cached.
    model_->searchColumn_ = column;
    model_->forgetCache();
    int found = 0;
    for (int r = first; r <= last && !found; ++r) {
        const std::vector<GridCell>& cells = model_->rowCells(r);
        if (column < static_cast<int>(cells.size()) && cells[column].text.startsWith(prefix, Qt::CaseInsensitive))
            found = r;
    }
    model_->searchColumn_ = 0;
    model_->forgetCache();
    return found;
}

// The current cell's column, else the first visible one.
int DataGrid::keySearchColumn() const
{
    const QModelIndex current = currentIndex();
    int column = current.isValid() ? current.column() + 1 : 0;
    if (model_->windowed())
        column = windowCurrent_ ? windowCurrentColumn_ : 0;
    for (int c = 1; !column && c <= gridColumnCount(); ++c)
        if (!isColumnHidden(c - 1))
            column = c;
    return column;
}

void DataGrid::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !search.at(0).isPrint()) {
        if (!typeAhead_ && !model_->isVirtual())
            QTableView::keyboardSearch(search);
        return;
    }
    // The pause between two keys, not the time their searches took, starts a new text.
    const bool fresh = !searchTimer_.isValid() || searchTimer_.elapsed() > QApplication::keyboardInputInterval();
    searchTimer_.start();
    if (!model_->isVirtual()) {
        if (!typeAhead_) {
            QTableView::keyboardSearch(search);
            return;
        }
        if (fresh)
            searchText_.clear();
        searchText_ += search;
        const int column = keySearchColumn();
        if (const int row = findRow(column, searchText_))
            setCurrentCell(row, columnKey(column));
        emit searchTyped(column, searchText_);
        return;
    }
    typedKeys_.push_back({search, fresh});
    serveSearches();
}

// A typed key's search over virtual rows. Type-ahead grids search from the first row. The
// others search as the view does: a new text from the row after the current one, a continued
// text from the current one, a key typed again from the next row on, wrapping round.
void DataGrid::startKeySearch(const TypedKey& key)
{
    const int rows = gridRowCount();
    const int column = keySearchColumn();
    if (typeAhead_) {
        if (key.fresh)
            searchText_.clear();
        searchText_ += key.text;
        run_ = SearchRun{column, searchText_, 1, rows, 0, true};
        return;
    }
    searchText_ = key.fresh ? key.text : searchText_ + key.text;
    if (rows == 0)
        return;
    const bool sameKey = searchText_.count(searchText_.back()) == searchText_.size();
    const int at = qMax(1, currentRowNumber());
    const int from = key.fresh || sameKey ? at % rows + 1 : at;
    const QString text = sameKey && !key.fresh ? QString(searchText_.back()) : searchText_;
    run_ = SearchRun{column, text, from, rows, from > 1 ? from - 1 : 0, false};
}

void DataGrid::serveSearches()
{
    // A key that arrives while a found row is made current waits in the queue of this turn.
    if (servingSearches_)
        return;
    const QScopedValueRollback<bool> serving(servingSearches_, true);
    QElapsedTimer turn;
    turn.start();
    while (turn.elapsed() < kSearchTurnMs) {
        if (!run_) {
            if (typedKeys_.empty())
                return;
            const TypedKey key = typedKeys_.front();
            typedKeys_.pop_front();
            startKeySearch(key);
            continue;
        }
        SearchRun& run = *run_;
        if (run.next > run.last) {
            if (run.wrapLast > 0) {
                run.next = 1;
                run.last = run.wrapLast;
                run.wrapLast = 0;
                continue;
            }
            finishSearch(0);
            continue;
        }
        const int to = static_cast<int>(std::min<qint64>(run.last, qint64(run.next) + searchChunk_ - 1));
        const qint64 before = turn.elapsed();
        const int row = findRow(run.column, run.text, run.next, to);
        const qint64 took = turn.elapsed() - before;
        if (took < kSearchTurnMs / 8)
            searchChunk_ = std::min(searchChunk_ * 2, kMostChunk);
        else if (took > kSearchTurnMs / 2)
            searchChunk_ = std::max(searchChunk_ / 2, kLeastChunk);
        if (row > 0)
            finishSearch(row);
        else
            run.next = to + 1;
    }
    if (!searching() || searchTurnPosted_)
        return;
    searchTurnPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        searchTurnPosted_ = false;
        serveSearches();
    });
}

void DataGrid::finishSearch(int row)
{
    const SearchRun run = *run_;
    run_.reset();
    if (row > 0)
        setCurrentCell(row, columnKey(run.column));
    if (run.typedKey)
        emit searchTyped(run.column, searchText_);
}

void DataGrid::stopSearches()
{
    run_.reset();
    typedKeys_.clear();
}

void DataGrid::searchRowEdited(int column, const QString& text)
{
    if (!model_->isVirtual()) {
        if (!text.isEmpty())
            if (const int row = findRow(column, text))
                setCurrentCell(row, columnKey(column));
    } else {
        // The text now in the edit replaces the one searched so far.
        run_.reset();
        if (!text.isEmpty())
            run_ = SearchRun{column, text, 1, gridRowCount(), 0, false};
        serveSearches();
    }
    emit filterTextChanged(column, text);
}

} // namespace widgets
