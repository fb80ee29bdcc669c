#pragma once
// The simulation window: the back-test parameters of the current tip and the results of the
// last run. It runs nothing itself: its start command stores the parameters, raises the run
// request (the silent mode) and closes; the caller runs when the request is set afterwards.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QDialog>
#include <QLabel>
#include <array>

namespace tools {
class SimulationParameterPanel;
}

class frm3Simulation : public QDialog {
    Q_OBJECT
public:
    explicit frm3Simulation(QWidget* parent = nullptr);

    // The tip's settings file the window reads and writes.
    QString tipIni() const { return sTippIni_; }

    // The window as the quick evaluation shows it: titled and started as the quick evaluation,
    // its result caption saying what the grid shows. Without `ownResult` (no run yet, or a run
    // that evaluated no week) the grid shows no lines: those stored belong to an earlier run.
    void showAsQuickEvaluation(const QString& resultCaption, bool ownResult);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void optSimZeitraum_Click(int iIndex);
    void cmdSimulationStarten_Click();
    void cmdBeenden_Click();
    void Form_Load();
    void Form_Activate();
    void SIMULATION_Grid_Vorbereiten();
    void SIMULATION_Grid_Einrichten();
    void SIMULATION_Ergebnisse_Anzeigen();
    void setPeriodBoxes(bool editable);
    void clearResults();

    QString sTippIni_;
    bool activated_ = false;
    bool quick_ = false;

    QWidget* Picture1_ = nullptr;
    QLabel* sevLabelAuswertezeitrraum_ = nullptr;
    widgets::TextBox* txtJJJJvonAW_ = nullptr;
    widgets::TextBox* txtWWvonAW_ = nullptr;
    widgets::TextBox* txtJJJJBisAW_ = nullptr;
    widgets::TextBox* txtWWbisAW_ = nullptr;
    QLabel* lblRücklaufProzente14_ = nullptr;
    QLabel* lblRücklaufProzente24_ = nullptr;
    widgets::Frame* frameSimulation_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optSimZeitraum_; // 1..3
    widgets::TextBox* txtJJJJVon_ = nullptr;
    widgets::TextBox* txtWWVon_ = nullptr;
    widgets::TextBox* txtJJJJBis_ = nullptr;
    widgets::TextBox* txtWWBis_ = nullptr;
    widgets::TextBox* txtQuotenNiveauVon_ = nullptr;
    widgets::TextBox* txtQuotenNiveauBis_ = nullptr;
    widgets::CheckBox* chkQuotenkorrektur_ = nullptr;
    widgets::CheckBox* chkScheingebühr_ = nullptr;
    widgets::TextBox* txtScheingebühr_ = nullptr;
    widgets::TextBox* txtAbbruchAbfrageSekunden_ = nullptr;
    QPushButton* cmdSimulationStarten_ = nullptr;
    QPushButton* cmdBeenden_ = nullptr;
    QLabel* lblSimulationsergebnis_ = nullptr;
    widgets::DataGrid* gridSimulationsErgebnis_ = nullptr;
    // The footer row of the grid, one label per column (1..16; entry 0 unused).
    std::array<QLabel*, 17> gridFooter_{};
    // The tip's base-filter parameters and file information under the results.
    tools::SimulationParameterPanel* parameters_ = nullptr;
};
