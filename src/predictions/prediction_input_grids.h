#pragma once
// The prediction input grids of the fixture-list window: official tendencies, percentages and
// odds of the shown type, and the book percentage of each game's odds. An edited cell is
// balanced with its partners, stored in the prediction tables, and the window is told so that
// it runs the evaluation again.
#include "widgets/data_grid.h"

#include <QWidget>

#include <functional>

namespace predictions {

class PredictionInputGrids : public QWidget {
public:
    explicit PredictionInputGrids(QWidget* parent = nullptr);

    // Fills the grids from the tables: the tendencies and the shown type g_PROGNOSE_iPrognTab.
    void showType();
    // Called after an accepted change of the tables.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Called with display option 1, 2 or 3 when a grid gets the focus.
    void setOptionFocus(std::function<void(int option)> focus) { focus_ = std::move(focus); }

    // The fair-odds command: game 1..n with a question when the odds change, 0 all games with
    // a question, 16 all games silently.
    void fairOdds(int game);

    widgets::DataGrid* gridTendenzen = nullptr;
    widgets::DataGrid* gridProzentPrognose = nullptr;
    widgets::DataGrid* gridQuotenPrognose = nullptr;
    widgets::DataGrid* gridFairProzente = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tendencyEdited(int row, const QString& key);
    void percentEdited(int row, const QString& key);
    void oddsEdited(int row);
    void showFair(int game);
    void tell();

    bool filling_ = false;
    std::function<void()> changed_;
    std::function<void(int)> focus_;
};

} // namespace predictions
