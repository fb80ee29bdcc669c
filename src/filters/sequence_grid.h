#pragma once
// The sequence table of the sequence-filter panel: the sequences of the current block's
// length with a tick for the block's selection, their signs, the analysis counts and the
// hidden sequence number, and the two display options "alle" / "gewählt" as counters.
// A tick or a header click changes the selection flags at once and then reports
// selectionChanged; the panel answers with its refresh (tip reset from the block, rule
// sentence, check, refill).
#include "widgets/data_grid.h"

#include <QRadioButton>
#include <QWidget>

namespace filters {

class SequenceGrid : public QWidget {
    Q_OBJECT
public:
    explicit SequenceGrid(QWidget* parent = nullptr);

    // chkSQGTSequenzen of the panel: base-tip class letters instead of the signs.
    void setShowBaseTipClasses(bool on) { showBaseTipClasses_ = on; }

    void SQ_GridSequenzen_Anzeigen(int iBlockNr);
    void SQ_GridSequenzen_Einrichten();
    // Header click on a column (1 = "Nehmen": all sequences of the length on or off).
    void SQ_Alle_Sequenzen_Umschalten(int iSpalte);
    void SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(int iBlockNr);
    // A changed tick in row nZeile of column nSpalte into the selection.
    void SQ_Sequenzauswahl_Übernehmen(int nZeile, int nSpalte);

    // Shows the analysis count columns "Anz0".."Anz<iMaxH>" (iMaxH < 0: none).
    void showAnalysisColumns(int iMaxH);

    // Whether the table shows all sequences ("alle") rather than the chosen ones.
    bool showsAll() const { return optAlle_->isChecked(); }
    // The display option of a block: the chosen sequences only, or all.
    void showDisplayOption(bool chosenOnly) { (chosenOnly ? optGewählt_ : optAlle_)->setChecked(true); }
    // Neither display option stands (a block without sequence length).
    void clearDisplayOption();
    // The table and its display options usable.
    void enableInputs(bool on);
    // Ticks the rows whose signs (games 1..iLänge) equal one of the lines, into the selection
    // of block iBlockNr.
    void tickSignRows(const QStringList& lines, int iBlockNr, int iLänge);

signals:
    void selectionChanged(int iBlockNr);
    // One of the display options was clicked (after the table followed it).
    void displayClicked();
    // Row iZeile was double-clicked.
    void rowDoubleClicked(int iZeile);

private:
    widgets::DataGrid* gridSequenzen_;
    QRadioButton* optAlle_;     // optSequenzenAnzeigen(0)
    QRadioButton* optGewählt_;  // optSequenzenAnzeigen(1)
    bool showBaseTipClasses_ = false;
    // First visible row to restore at the next fill (0: none).
    int g_SQ_nGridTopRow_ = 0;
    bool filling_ = false;
};

// Every sequence of the lengths iVonLänge..iBisLänge in blocks iVonBlock..iBisBlock
// selected or not, with the count elements 3^L or 0.
void SQ_Sequenzauswahl_Setzen(int iVonBlock, int iBisBlock, int iVonLänge, int iBisLänge, bool logAuswahl);

} // namespace filters
