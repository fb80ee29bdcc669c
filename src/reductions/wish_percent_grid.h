#pragma once
// The left-hand table of the random-reduction panel ("Wunschprozente"): per game and sign
// the desired percentages of the WP kind in use (or the exact percentages, slot 7, or the
// desired counts, slot 8). In WP kind 5 the user edits it; every edit brings the game back
// to 100 % by a fixed order of the signs. Enter and Tab move between the editable cells.
#include "reductions/wish_percentages.h"
#include "widgets/data_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace reductions {

class RandomResultGrid;

// What the grid asks of the panel that holds it: whether its WP kind "Individuell" is chosen,
// the choice of a WP kind on its options (100: recolour only; gives the chosen kind, -1 none),
// the result grid, and what the tip window gives.
struct WishGridHost {
    std::function<bool()> individualChosen;
    std::function<int(int)> chooseWishKind;
    RandomResultGrid* resultGrid = nullptr;
    std::function<WishSources()> wishSources;        // the prediction tables of the tip
    std::function<QStringList()> resultSigns;        // column "TotoKZ", game 1 first
    std::function<QString()> tableLetter;            // the letter in txtZKPrognTab
};

class WishPercentGrid : public QWidget {
    Q_OBJECT
public:
    explicit WishPercentGrid(QWidget* parent = nullptr);

    void setHost(WishGridHost host) { host_ = std::move(host); }

    QString gridCaption() const { return caption_->text(); }
    bool editable() const { return editable_; }
    // Hidden while the entry the button started runs; leaving the table shows it again.
    void hideIndividualButton() { cmdIndividuelleWP->setVisible(false); }

    void ZK_GridWunschprozente_Anzeigen(bool logLeeren, int iSlot);
    void ZK_GridWunschprozente_Vorbereiten();
    void ZK_GridWunschprozente_Einrichten();
    void ZK_GridWunschprozente_Freigeben();
    void ZK_Wunschprozente_Bearbeiten_Anfragen(int nZeile, int iSpalte);
    void ZK_Individuelle_Wunschprozente_Übernehmen(int nZeile, int iSpalte);
    void ZK_GridWunschprozente_Zelle_Wechseln(int& iTaste, int iShift);
    // Starts editing game 1 in its first sign of the tip plan (individual entry).
    void editFirstGame();

signals:
    void individualClicked();                        // cmdIndividuelleWP
    // The individual entry started: the tip is reset from the random reduction on.
    void tipResetWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* gridWunschprozente;
    QPushButton* cmdIndividuelleWP;
    WishGridHost host_;
    // The focus left the grid (and its cell editor): the view returns to its left edge.
    void focusLeft();
    bool white(int row, int column) const;
    void setEditable(bool on);
    void startEdit(int row, int column);
    QLabel* caption_;
    bool editable_ = false;
};

// The re-balancing of one game after an edit of column 1..3 (signs 1, 0, 2): values by
// column, fixed[c] for cells outside the plan (they stay 0).
void rebalanceWishRow(int values[4], const bool fixed[4], int editedColumn);

} // namespace reductions
