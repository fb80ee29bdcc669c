#pragma once
// The tip plan beside the block view of the block filters: per game the three signs, the
// surprise marks and the rank, with the games of the current block ticked and, for those
// games, the signs that came true highlighted and counted in the footer.
// It reads the block selection, so it lives with the block-filter model.
#include "widgets/data_grid.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <utility>

namespace filters {

class TipPlanFilterGrid : public QWidget {
    Q_OBJECT
public:
    explicit TipPlanFilterGrid(QWidget* parent = nullptr);

    // The entered result sign of a game (default: "TotoKZ" of the fixture list); empty: none.
    void setResultSign(std::function<QString(int game)> sign) { resultSign_ = std::move(sign); }
    QString resultSign(int game) const { return resultSign_ ? resultSign_(game) : QString(); }
    // The caption of the selection column: "+" chooses all games, "-" none.
    void showSelectionSign(bool plus);
    // The game numbers as row labels; the line under the main games (after row iNachZeile).
    void showGameNumbers();
    void setSuperMatchLine(int iNachZeile) { gridTippplanImFilterfenster_->setLineAfterRow(iNachZeile); }

    void TIPPPLAN_GridTippplanImFilterfenster_Einrichten();
    void TIPPPLAN_GridTippplanImFilterfenster_Spalten_Anlegen();
    void TIPPPLAN_GridTippplanImFilterfenster_Anzeigen();
    void TIPPPLAN_Spielauswahl_Im_Filterfenster_Anzeigen(int iBlockNr);

    // The footer texts: index 0 the fixed column ("S:"), 1..5 the counts.
    QString footerText(int column) const { return column >= 0 && column <= 5 ? footer_[column] : QString(); }

signals:
    // A click on game row iZeile.
    void gameClicked(int iZeile);
    // A click on the selection column's caption; deselect: it shows "-".
    void selectionHeaderClicked(bool deselect);

private:
    widgets::DataGrid* gridTippplanImFilterfenster_;
    // Footer of the grid: "S:" and the hits of columns 1 to 5.
    QLabel* lblFooter_;
    std::function<QString(int game)> resultSign_;
    QString footer_[6];
};

} // namespace filters
