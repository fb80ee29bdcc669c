#pragma once
// The prediction inputs of the fixture-list window: the conversion commands, the input grids of
// the shown type, the Kracher and Bombe limits with their menu, and the display-option switch.
#include "fixturewindow/prediction_commands.h"

#include <QWidget>

#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace predictions {
class PredictionInputGrids;
}

namespace fixturewindow {

class PredictionInputsPanel : public QWidget {
    Q_OBJECT
public:
    explicit PredictionInputsPanel(QWidget* parent);

    // The input grids (frameProzente), for the window's save, imports and row marks.
    predictions::PredictionInputGrids* inputGrids() const { return frameProzente; }
    // The limits of type t into their boxes.
    void showLimits(int t);
    // The number typed into limit box row r (Kracher %, Bombe %, Kracher odds, Bombe odds) of outcome o.
    double limitNumber(int r, int o) const;
    // The Kracher and Bombe limits as shown for display option 1..3 (tendencies, percent, odds).
    std::pair<QString, QString> limitTexts(int option) const;

signals:
    void tendenciesToPercentRequested();
    void percentMenuItem(int item);
    void oddsMenuItem(int item);
    void resetMenuItem(int item);
    // A control that works on display option `option` was entered or opened.
    void optionWanted(int option);
    void nextOptionRequested();
    void inputsChanged();
    void rowMarked(int game);
    // Shift+TAB out of the first input cell, at game `game`.
    void backOut(int game);
    // A click on the input frame: the batch conversion over the archive.
    void batchRequested();
    void specialStatisticsRequested();
    void limitTablesRequested();
    void limitMenuItem(int item);
    void limitEdited(int r, int o);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class MenuKind { Percent, Odds, Reset };
    void buildLimits(QGridLayout* g);
    // `option` (1..3, 0 none) is shown when an item other than the closing one is chosen.
    void popupMenu(QPushButton* b, const std::vector<MenuItem>& items, MenuKind kind, int option = 0);
    void resetMenu(int option);

    QPushButton* cmdProzentHead1 = nullptr;
    predictions::PredictionInputGrids* frameProzente = nullptr;
    QLineEdit* limitBox_[4][3] = {}; // Kracher %, Bombe %, Kracher odds, Bombe odds by outcome
    QLineEdit* txtTendenzKracher = nullptr;
    QLineEdit* txtTendenzBombe = nullptr;
    QLabel* lblSevDiv_[2] = {};
};

} // namespace fixturewindow
