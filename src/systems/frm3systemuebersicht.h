#pragma once
// The system overview: every system of the ticked kinds in a list, the chosen system's
// rows and sign structure beside it. Opened from the main window as an overview (delete,
// guarantee table) or from the tip window as the choice of a new basis system.
#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "systems/step_spin_box.h"
#include "systems/system_list.h"
#include "widgets/control_array.h"

class QCheckBox;
class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
namespace widgets {
class DataGrid;
}

class frm3SystemUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit frm3SystemUebersicht(QWidget* owner = nullptr);
    ~frm3SystemUebersicht() override;

    widgets::ControlArray<QRadioButton> optAnzeigeUmfang; // 1 only fitting, 2 free ranges
    widgets::ControlArray<QCheckBox> chkSystemArt;        // 1 full .. 4 own
    widgets::ControlArray<QRadioButton> optStrukturProzAbs; // 1 percent, 2 counts
    systems::StepSpinBox* txtZWVon = nullptr;
    systems::StepSpinBox* txtZWBis = nullptr;
    systems::StepSpinBox* txtDWVon = nullptr;
    systems::StepSpinBox* txtDWBis = nullptr;
    // The clickable captions "ZW:" and "DW:" of the "von" boxes: a click resets the pair.
    QPushButton* txtZWVonCaption = nullptr;
    QPushButton* txtDWVonCaption = nullptr;
    QSpinBox* txtMaxGewinnRängeAnzeigen = nullptr;
    QLineEdit* txtAktuellerTipp = nullptr;
    QLineEdit* txtBasisSystem = nullptr;
    QLabel* lblBasisSystemZWDWTippGarantie = nullptr;
    QLineEdit* txtAktuellesSystem = nullptr;
    QLabel* lblAktuellesSystem = nullptr; // caption of txtAktuellesSystem
    QLabel* lblSystemZWDWTipps = nullptr;
    QLabel* lblSystempfadUeb = nullptr;
    QLabel* lblSystempfad = nullptr;
    QLabel* lblHinweisSystemDateien = nullptr;
    QLineEdit* txtTRStrukturAuswahl = nullptr;
    QLabel* lblStrukturFusszeile = nullptr; // the averages under the structure grid: "ø" and one per sign
    QPushButton* cmdVorschauDateiInhalt = nullptr;
    QPushButton* cmdTabelleOnOff = nullptr;
    QPushButton* cmdSystemLaden = nullptr;
    QPushButton* cmdGarantieTabelle = nullptr;
    QPushButton* cmdSystemLöschen = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QPushButton* cmdSystemDrucken = nullptr;
    QMenu* mnuSystemDrucken = nullptr;
    // Menu items of cmdSystemDrucken by number; their data is the mark: 6428 missing
    // archive, 6429 current own-system display mode, 0 none.
    QAction* systemMenuItem(int item) const;
    widgets::DataGrid* gridSystemDateien = nullptr;
    widgets::DataGrid* gridSystemreihen = nullptr;
    widgets::DataGrid* gridStruktur = nullptr;

    // The list as filled, in grid order (row r is entry r - 1).
    const std::vector<systems::SystemListRow>& systemRows() const { return rows_; }
    bool tipRole() const { return calledFromTip_; }
    bool tablesShown() const { return tablesShown_; }

    void SYSTEM_Systemliste_Füllen();
    void SYSTEM_Rangspalten_Anzeigen();
    void SYSTEMUEBERSICHT_Systemreihen_Laden();
    void SYSTEMUEBERSICHT_Tabellen_Umschalten();
    void Form_Activate();

    void cmdSystemLaden_Click();
    void cmdGarantieTabelle_Click();
    void cmdSystemLöschen_Click();
    void gridSystemDateien_RowChange(int row);
    void gridSystemDateien_HeaderClick(int column);
    void SYSTEM_Grid_Zeilen_Färben();
    void SYSTEM_Grid_Sortieren_Und_Markieren(bool logGruppenFärben);
    void cmdSystemDrucken_DropDown();
    void cmdSystemDrucken_ItemClick(int item);
    void SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
    void SYSTEMUEBERSICHT_System_Drucken();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* rangeFrom(int pair) const;
    QSpinBox* rangeTo(int pair) const;
    void Form_Load();
    void setUpListColumns();
    bool isTipSystem(const systems::SystemListRow& s) const;
    bool groupColours() const;
    void sortList(const std::function<void()>& sort);
    void colourRows(const std::vector<int>& groups);
    void setUpRowColumns();
    void showStructure();
    void applyScope();
    void checkRangeChange();
    void storePair(int pair);
    void rangeEdited(int pair, bool vonChanged);
    void rangeStepped(int pair, bool onVon, int proposed, bool up);
    void rangeCaptionClicked(int pair);
    void setHints();
    void chkSystemArt_Click();
    void optAnzeigeUmfang_Click(int index);
    const systems::SystemListRow* currentRow() const;

    void setUpSystemMenu();

    std::map<int, QAction*> menuItems_;
    std::vector<systems::SystemListRow> rows_;
    bool calledFromTip_ = false;
    bool tablesShown_ = true;
    QWidget* tablesBox_ = nullptr;
    bool m_logVonGarantieZurueck = false;
    bool sorting_ = false; // the grid is moving its rows: no row change handling
    bool loading_ = false; // controls set by the program: no change handling
    int m_iAnzeigeUmfang = 0;
    int m_iZWVonFrei = 0, m_iZWBisFrei = 0, m_iDWVonFrei = 0, m_iDWBisFrei = 0;
    int lastBoxValues_[4] = {};
    int m_iSystemZW = 0, m_iSystemDW = 0, m_iSystemWege = 0;
    QString m_sSystemDatei;
};
