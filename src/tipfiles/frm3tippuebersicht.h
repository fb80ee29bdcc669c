#pragma once
// "Tipp-Übersicht / Tipp laden": the tips of one folder with their key data; loading,
// deleting, printing, the Windows file choice and the week roll-over of a listed tip.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "filters/structure_grid.h"
#include "widgets/data_grid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace tipfiles {

// What the overview's print menu needs of the printing area (installed by the program):
// the slip-printing window, the tip list on paper and as PDF of the current tip, and whether
// the slip-printing window is part of the program (its item stays disabled until it is).
struct OverviewPrinting {
    std::function<void()> openSlipPrinting;
    std::function<void(QWidget* window)> printTipList;
    std::function<void(QWidget* window)> saveTipListPdf;
    std::function<bool()> slipPrintingAvailable;
};
void setOverviewPrinting(OverviewPrinting printing);

} // namespace tipfiles

class frm3TippUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit frm3TippUebersicht(QWidget* parent = nullptr);

    widgets::DataGrid* gridTippdateien = nullptr;
    QLabel* lblHinweisTippDateien = nullptr;
    QLineEdit* txtVerzeichnisWechseln = nullptr;
    QPushButton* cmdVerzeichnisWechseln = nullptr;
    QPushButton* cmdTippLaden = nullptr;
    QPushButton* cmdTippLöschen = nullptr;
    QPushButton* cmdDrucken = nullptr;
    QPushButton* cmdTippLadenÜberWindows = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QLineEdit* txtAktuellerTippOrdner = nullptr;
    QLineEdit* txtAktuellerTipp = nullptr;
    QLineEdit* txtAngezeigterTippOrdner = nullptr;
    QLineEdit* txtAngezeigterTipp = nullptr;
    QLabel* lblAngezeigterTippRechts = nullptr;
    QLineEdit* txtAngezeigterTippRechts = nullptr;
    QPushButton* cmdTabelleOnOff = nullptr;
    QPushButton* gridTippdateienCaption = nullptr; // the list's caption bar: a click lists the folder again
    widgets::Frame* frameStrukturAuswahl = nullptr;
    widgets::ControlArray<widgets::OptionButton> optStrukturAnzeigen;
    widgets::ControlArray<widgets::OptionButton> optStrukturProzAbs;
    widgets::DataGrid* gridStruktur = nullptr;
    QLabel* txtTRStrukturAuswahl = nullptr;
    filters::StructureGrid* structure = nullptr; // holds gridStruktur, txtTRStrukturAuswahl, lblNixDaHinweis
    QLabel* lblNixDaHinweis = nullptr;
    widgets::ProgressBar* progBar = nullptr;
    QLabel* lblHinweis = nullptr;

    QString m_sTippOrdner;
    QString m_sAktTippMitPfad;

    void TIPPUEBERSICHT_Tippdateien_Auflisten();
    void TIPPUEBERSICHT_Auswahl_Anzeigen();
    void TIPPUEBERSICHT_Tipp_Laden();
    void TIPPUEBERSICHT_Tipp_Löschen();
    void TIPPUEBERSICHT_Drucken(int iItem);
    void TIPPUEBERSICHT_Tipp_Laden_Über_Windows();
    void TIPPUEBERSICHT_Woche_Weiterschalten(int r);
    bool TIPPUEBERSICHT_FUNC_logBeenden_Prüfen();
    void cmdVerzeichnisWechseln_Click();
    void cmdTabelleOnOff_Click();
    void cmdBeenden_Click();
    // The row change of the list: folder and name of the row, its structure, the selection.
    void gridTippdateien_RowChange(int r);

    // The rows selected in the list, in the order of the selection.
    std::vector<int> selectedRows() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TIPPUEBERSICHT_Grid_Einrichten();
    void TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(int r);
    void showStructure();
    void rebase();
    // Closes without the close check.
    void closeUnchecked();
    bool closeChecked_ = false;
    bool listed_ = false;
    bool structureShown_ = true;
};
