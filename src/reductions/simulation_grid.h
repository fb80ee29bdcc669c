#pragma once
// The grid of the Brevalon simulation rows that the tip's settings file holds, with the
// buttons that clear and print them. The rows are kept, shown, stored, printed and cleared
// here; nothing in the program computes them.
#include "widgets/control_array.h"
#include "widgets/data_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <vector>

namespace reductions {

class SimulationGrid : public QWidget {
    Q_OBJECT
public:
    explicit SimulationGrid(QWidget* parent = nullptr);

    // The grid and the buttons 1 (clear) and 2 (print), for the tests' clicks and reads.
    widgets::DataGrid* gridBrevalonSimulation() const { return grid_; }
    QPushButton* cmdDiverserButton(int i) const { return buttons_(i); }

    void ZK_GridSimulation_Einrichten();
    void ZK_GridSimulation_Vorbereiten();
    // Empties the grid, then adds the stored rows up to the first empty one.
    void fillFromStoredRows();
    // Empties the grid; the stored rows stay.
    void clearShownRows();
    void ZK_GridSimulation_Löschen();
    void ZK_GridSimulation_Drucken();
    // The cells of every grid line, in column order.
    std::vector<QStringList> gridLines() const;

signals:
    // The user double-clicked the grid: the area is to be hidden.
    void hideWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* grid_;
    widgets::ControlArray<QPushButton> buttons_;
    QLabel* caption_;
};

} // namespace reductions
