#pragma once
// The games of the fixture-list window's list side by side: the match grid, the kick-offs, the
// results, the handicaps and the prize area, with the column heads above them. Typing moves
// from grid to grid; the panel keeps the list in memory in step with what is typed, marks the
// row of the match worked on and greys the results of cancelled games.
#include "widgets/column_key.h"

#include <QWidget>

#include <utility>

class QPushButton;

namespace widgets {
class DataGrid;
class DropDownButton;
} // namespace widgets

namespace fixturewindow {

class HandicapGrid;
class KickOffEntry;
class MatchGridEntry;
class ResultsEntry;
class StakesFrame;
struct ColumnDeletion;

class MatchGridsPanel : public QWidget {
    Q_OBJECT
public:
    // The selection lists of the match grid float in `window`.
    MatchGridsPanel(QWidget* window, QWidget* parent);

    // The prize area beside the grids.
    StakesFrame* stakes() const { return frameEinsatz_; }

    // Fills every grid from the list in memory (narrow kick-offs, cancelled results greyed).
    void showList();
    // The handicaps again from the list in memory.
    void showHandicaps();
    // SPIELPLAN_Spielzeile_Hervorheben: marks the match row of a game; 0 removes the mark.
    void markRow(int game);
    // Puts the editor onto the sign of a game (coming back from the prediction inputs).
    void focusSign(int game);
    // Puts the editor onto the home team of game 1, the keyboard in the match grid.
    void focusFirstPairing();
    // The setters of the imports: a sign, or a goal result with its sign, of a game, asking
    // first when it contradicts what is shown; false when refused.
    bool setImportedSign(int game, const QString& sign);
    bool setImportedGoals(int game, const QString& goals);
    // Empties the chosen columns of the list in memory and of the grids.
    void clearColumns(const ColumnDeletion& d);

    // The teams and handicaps as shown.
    QString homeTeam(int game) const;
    QString awayTeam(int game) const;
    QString handicap(int game) const;
    QString handicapGoals(int game) const;

signals:
    // A result, handicap or cancellation changed: the evaluation is due.
    void resultsChanged();
    // Tab after the last result or sign: on to the prediction inputs.
    void leftForward();
    // The game numbers were renumbered (Austrian lists).
    void gameNumbersChanged();
    // The user agreed to empty these columns.
    void columnDeletionChosen(const fixturewindow::ColumnDeletion& deletion);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGames();
    void matchEdited(int row, const widgets::ColumnKey& key);
    void kickOffEdited(int row, const widgets::ColumnKey& key);
    void resultEdited(int row, const widgets::ColumnKey& key);
    void handicapResultCheck(int game, const QString& handicap);
    // A click on a weekday marks the game cancelled ("XX") or lifts the mark, after a question.
    void toggleCancelledGame(int n);
    void clearResults(int n);
    // SPIELPLAN_Spielausfall_Färben: under rule 2 the result cells of a cancelled game are greyed.
    void colourCancelled(int n);
    bool isGoalRowLabel(int row, const widgets::ColumnKey& key) const;
    void raiseGameNumbers(int a);
    void showGameNumbers();
    void showKickOffHead();
    // The goal result and the sign a game shows.
    std::pair<QString, QString> shownResult(int game) const;

    widgets::DataGrid* gridSpielplanSP_;
    widgets::DataGrid* gridAnpfiffzeiten_;
    widgets::DataGrid* gridErgebnisse_;
    HandicapGrid* pnlHandicap_;
    StakesFrame* frameEinsatz_;
    widgets::DropDownButton* cmdLandKZ_; // column-delete menu
    QPushButton* cmdSpielbeginn_;        // narrow or expanded kick-offs
    QPushButton* cmdErgebnis_ = nullptr;
    MatchGridEntry* matchEntry_;
    KickOffEntry* kickOffEntry_;
    QWidget* kickOffPlace_ = nullptr; // the kick-off grid's place in the row of grids
    void placeKickOffs();
    ResultsEntry* resultsEntry_;
    QList<QWidget*> unmarkOnFocus_; // controls whose focus ends the mark of the match worked on
    int highlightedRow_ = 0;
    bool filling_ = false;
};

} // namespace fixturewindow
