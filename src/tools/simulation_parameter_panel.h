#pragma once
// The strip under the simulation results: the tip's base-filter parameters and the tip
// file's name, date and place (the file labels are filled by the tip file's info display,
// which finds them by name).
#include <QWidget>

class QLabel;

namespace tools {

class SimulationParameterPanel : public QWidget {
    Q_OBJECT
public:
    explicit SimulationParameterPanel(QWidget* parent);

    // Shows the base-filter parameters of the tip in memory.
    void showBaseFilterParameters();

private:
    QLabel* lblQuotenNiveau_;
    QLabel* lbl81erBlöcke_;
    QLabel* lblMindestdifferenz_;
    QLabel* lblGruppierung_;
    QLabel* lblFavoritenSumme_;
    QLabel* lblFavoritenSummenBereich_;
};

} // namespace tools
