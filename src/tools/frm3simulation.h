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

class frm3Simulation : public QDialog {
    Q_OBJECT
public:
    explicit frm3Simulation(QWidget* parent = nullptr);

    QWidget* Picture1;
    QLabel* sevLabelAuswertezeitrraum;
    widgets::TextBox* txtJJJJvonAW;
    widgets::TextBox* txtWWvonAW;
    widgets::TextBox* txtJJJJBisAW;
    widgets::TextBox* txtWWbisAW;
    QLabel* lblRücklaufProzente14;
    QLabel* lblRücklaufProzente24;
    widgets::Frame* frameSimulation;
    widgets::ControlArray<widgets::OptionButton> optSimZeitraum; // 1..3
    widgets::TextBox* txtJJJJVon;
    widgets::TextBox* txtWWVon;
    widgets::TextBox* txtJJJJBis;
    widgets::TextBox* txtWWBis;
    widgets::TextBox* txtQuotenNiveauVon;
    widgets::TextBox* txtQuotenNiveauBis;
    widgets::CheckBox* chkQuotenkorrektur;
    widgets::CheckBox* chkScheingebühr;
    widgets::TextBox* txtScheingebühr;
    widgets::TextBox* txtAbbruchAbfrageSekunden;
    QPushButton* cmdSimulationStarten;
    QPushButton* cmdBeenden;
    widgets::DataGrid* gridSimulationsErgebnis;
    // The footer row of the grid, one label per column (1..16; entry 0 unused).
    std::array<QLabel*, 17> gridFooter{};
    QLabel* lblQuotenNiveau;
    QLabel* lbl81erBlöcke;
    QLabel* lblMindestdifferenz;
    QLabel* lblGruppierung;
    QLabel* lblFavoritenSumme;
    QLabel* lblFavoritenSummenBereich;
    QLabel* lblDateiNameOhnePfad;
    QLabel* lblStandVom;
    QLabel* lblStandVomDatum;
    QLabel* lblStandvomUhrzeit;
    QLabel* lblSpeicherort;

    void optSimZeitraum_Click(int iIndex);
    void cmdSimulationStarten_Click();
    void cmdBeenden_Click();

    // The tip's settings file the window reads and writes.
    QString tipIni() const { return sTippIni_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void SIMULATION_Grid_Vorbereiten();
    void SIMULATION_Grid_Einrichten();
    void SIMULATION_Ergebnisse_Anzeigen();
    void showBaseFilterParameters();
    void setPeriodBoxes(bool editable);

    QString sTippIni_;
    bool activated_ = false;
};
