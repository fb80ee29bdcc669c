#pragma once
// "Tipp-Übersicht / Tipp laden": the tips of one folder with their key data; loading,
// deleting, printing, the Windows file choice and the week roll-over of a listed tip.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace tipfiles {

class TipStructurePanel;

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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TIPPUEBERSICHT_Tippdateien_Auflisten();
    void TIPPUEBERSICHT_Auswahl_Anzeigen();
    void TIPPUEBERSICHT_Tipp_Laden();
    void TIPPUEBERSICHT_Tipp_Löschen();
    void TIPPUEBERSICHT_Drucken(int iItem);
    void TIPPUEBERSICHT_Tipp_Laden_Über_Windows();
    void TIPPUEBERSICHT_Woche_Weiterschalten(int r);
    bool TIPPUEBERSICHT_FUNC_logBeenden_Prüfen();
    // Showing a listed tip's structure reads its sections over the open tip's: they are read
    // back before the open tip is used. False when the open tip's file is gone.
    bool readOpenTipBack();
    bool sectionsReplaced_ = false; // a structure was shown since the open tip was read back
    void cmdVerzeichnisWechseln_Click();
    void cmdTabelleOnOff_Click();
    void cmdBeenden_Click();
    // The row change of the list: folder and name of the row, its structure, the selection.
    void gridTippdateien_RowChange(int r);

    // The rows selected in the list, in the order of the selection.
    std::vector<int> selectedRows() const;
    void TIPPUEBERSICHT_Grid_Einrichten();
    void TIPPUEBERSICHT_Tipp_Struktur_Anzeigen(int r);
    void rebase();
    // Closes without the close check.
    void closeUnchecked();
    bool closeChecked_ = false;
    bool listed_ = false;
    bool structureShown_ = true;

    widgets::DataGrid* gridTippdateien_ = nullptr;
    QLabel* lblHinweisTippDateien_ = nullptr;
    QLineEdit* txtVerzeichnisWechseln_ = nullptr;
    QPushButton* cmdVerzeichnisWechseln_ = nullptr;
    QPushButton* cmdTippLaden_ = nullptr;
    QPushButton* cmdTippLöschen_ = nullptr;
    QPushButton* cmdDrucken_ = nullptr;
    QPushButton* cmdTippLadenÜberWindows_ = nullptr;
    QPushButton* cmdBeenden_ = nullptr;
    QLineEdit* txtAktuellerTippOrdner_ = nullptr;
    QLineEdit* txtAktuellerTipp_ = nullptr;
    QLineEdit* txtAngezeigterTippOrdner_ = nullptr;
    QLineEdit* txtAngezeigterTipp_ = nullptr;
    QPushButton* cmdTabelleOnOff_ = nullptr;
    QPushButton* gridTippdateienCaption_ = nullptr; // the list's caption bar: a click lists the folder again
    tipfiles::TipStructurePanel* structurePanel_ = nullptr;
    widgets::ProgressBar* progBar_ = nullptr;
    QLabel* lblHinweis_ = nullptr;

    QString m_sTippOrdner_;
    QString m_sAktTippMitPfad_;
};
