#pragma once
// Typing results into the results grid: only digits and ":" for a goal result, the draw
// symbol for "0", "X" or "N" as a sign, no entry on a cancelled game under the second
// cancellation rule, Tab and Shift+Tab over the games that are not cancelled and Enter down
// the same column.
#include "fixturewindow/handicap_rules.h"
#include "widgets/data_grid.h"

#include <QObject>

#include <optional>

class QLineEdit;

namespace widgets {
class DataGrid;
}

namespace fixturewindow {

class EntryDelegate;

// Why the goal result or sign typed for game `game` is refused (the box's text and title),
// nothing when the list takes it: a result is home goals, ":" and away goals, a sign 1, 2 or
// the draw ("0", "X", "N"); empty takes a result or sign back.
std::optional<widgets::CellRuleRefusal> resultRefusal(int game, const widgets::ColumnKey& key, const QString& typed);
// The pool sign of a typed result: "1" home win, the draw symbol, "2" away win; empty when the
// text is no result (the colouring's "no result" row names this case, not a text shown).
QString signOfResult(const QString& result);

class ResultsEntry : public QObject {
    Q_OBJECT
public:
    // The grid has the columns TorErg and TotoKZ.
    explicit ResultsEntry(widgets::DataGrid* grid);

    void setGames(int games) { games_ = games; }
    // Cancelled games (their weekday "XX"); they count only under the second rule.
    void setCancelled(CancelledGame cancelled) { cancelled_ = std::move(cancelled); }
    // Starts editing a cell (column 1 goal result, 2 sign).
    void startEditing(int game, int column);

signals:
    void rowMarked(int game);
    void backOut();    // Shift+Tab before the first game
    void forwardOut(); // Tab after the last game

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isCancelled(int game) const;
    bool handleKey(QLineEdit* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text);

    widgets::DataGrid* grid_;
    EntryDelegate* delegate_ = nullptr;
    CancelledGame cancelled_;
    int games_ = 0;
};

} // namespace fixturewindow
