#pragma once
// The handicap grid beside the results: per game the handicap "a:b" and the sign it favours.
// Edits follow the handicap rules and are stored into the fixture list at once; Tab, Shift+Tab
// and Enter move over the games that are not cancelled.
#include "fixturewindow/handicap_rules.h"
#include "widgets/column_key.h"

#include <QWidget>

#include <functional>

namespace widgets {
class DataGrid;
}

namespace fixturewindow {

class HandicapGrid : public QWidget {
    Q_OBJECT
public:
    explicit HandicapGrid(QWidget* parent = nullptr);

    // The game's goal result to keep after a valid handicap was entered (asks the user).
    using ResultCheck = std::function<void(int game, const QString& handicap)>;
    void setResultCheck(ResultCheck check) { resultCheck_ = std::move(check); }
    // Cancelled games under rule 2 (their weekday "XX").
    void setCancelled(CancelledGame cancelled) { cancelled_ = std::move(cancelled); }

    // Fills the rows from the fixture list.
    void showList(int games);
    // SPIELPLAN_Handicapzeile_Färben: the colours of row r after its cancellation changed.
    void SPIELPLAN_Handicapzeile_Färben(int r);
    // Starts editing the cell (column 1 handicap, 2 sign) of a game.
    void startEditing(int game, int column);

    QString handicap(int game) const;
    QString sign(int game) const;
    widgets::DataGrid* grid() const { return gridHandicap_; }

signals:
    void changed();              // a handicap or sign was stored
    void rowMarked(int game);    // the game's row is to be marked in the match grid
    void backOut();              // Shift+Tab before the first game
    void forwardOut();           // Tab after the last game

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class HandicapDelegate;
    bool isCancelled(int game) const;
    // A key in the cell editor (or in the grid); true when it was handled.
    bool handleKey(QWidget* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void cellChanged(int r, const widgets::ColumnKey& key);
    QString draw() const;

    widgets::DataGrid* gridHandicap_;
    ResultCheck resultCheck_;
    CancelledGame cancelled_;
    bool filling_ = false;
    int games_ = 0;
};

} // namespace fixturewindow
