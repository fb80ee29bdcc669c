#pragma once
// The prediction input grids of the fixture-list window: official tendencies, percentages and
// odds of the shown type, and the book percentage of each game's odds. An edited cell is
// balanced with its partners, stored in the prediction tables, and the window is told so that
// it runs the evaluation again.
#include "widgets/data_grid.h"

#include <QColor>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace predictions {

// Colour of a book percentage: grey when fair (99,9..100,1), light green and green above,
// light orange and red below, magenta outside or between the bands.
QColor fairPercentColour(double bookPercent);

class PredictionInputGrids : public QWidget {
public:
    explicit PredictionInputGrids(QWidget* parent = nullptr);

    // Fills the grids from the tables: the tendencies and the shown type g_PROGNOSE_iPrognTab.
    void showType();
    // Called after an accepted change of the tables.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Called with display option 1, 2 or 3 when a grid gets the focus.
    void setOptionFocus(std::function<void(int option)> focus) { focus_ = std::move(focus); }
    // Highlights the row of a game in the window's match grid (0: none).
    void setRowHighlight(std::function<void(int game)> highlight) { highlight_ = std::move(highlight); }
    // Shift+TAB out of the first input cell: the window's results grid, row `game`.
    void setBackOut(std::function<void(int game)> backOut) { backOut_ = std::move(backOut); }

    // The fair-odds command: game 1..n with a question when the odds change, 0 all games with
    // a question, 16 all games silently.
    void fairOdds(int game);
    // The fair-odds button of game 1..n beside its book percentage, enabled while the game's
    // odds are not fair (nullptr for other numbers).
    QPushButton* cmdPrz(int game) const;

    // The grids: official tendencies, percentages and odds of the shown type, book percentages.
    widgets::DataGrid* tendencyGrid() const { return gridTendenzen; }
    widgets::DataGrid* percentGrid() const { return gridProzentPrognose; }
    widgets::DataGrid* oddsGrid() const { return gridQuotenPrognose; }
    widgets::DataGrid* fairPercentGrid() const { return gridFairProzente; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key typed in an input grid or its cell editor: Enter and TAB move along the chain,
    // a tenth moves on after its digit. True when the key was used (or dropped).
    bool inputKey(widgets::DataGrid* grid, QWidget* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text);

private:
    widgets::DataGrid* gridTendenzen = nullptr;
    widgets::DataGrid* gridProzentPrognose = nullptr;
    widgets::DataGrid* gridQuotenPrognose = nullptr;
    widgets::DataGrid* gridFairProzente = nullptr;

    void tendencyEdited(int row, const widgets::ColumnKey& key);
    void percentEdited(int row, const widgets::ColumnKey& key);
    void oddsEdited(int row);
    void showFair(int game);
    void placeFairButtons();
    void tell();
    void moveTo(int grid, int row, int column);

    friend class ChainDelegate;

    bool filling_ = false;
    std::function<void()> changed_;
    std::function<void(int)> focus_;
    std::function<void(int)> highlight_;
    std::function<void(int)> backOut_;
};

} // namespace predictions
