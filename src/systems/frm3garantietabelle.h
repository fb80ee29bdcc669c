#pragma once
// The stand-alone guarantee table of one system: its five views with summary and rank
// settings, print and export. It shows the system the opening window handed over (from the
// menu: the open tip), or one the user chooses; the program-wide request, the open tip and its
// row matrix are given back as they were.
#include <QDialog>
#include <vector>

#include "systems/guarantee_sheet.h"
#include "systems/guarantee_sheet_panels.h"
#include "systems/guarantee_state.h"

class frm3GarantieTabelle : public QDialog {
    Q_OBJECT
public:
    explicit frm3GarantieTabelle(QWidget* owner = nullptr);

    // The window's own request read again, its view loaded and the table built.
    void Form_Activate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void GARANTIETABELLE_Gewinnfälle_Einlesen();
    void GARANTIETABELLE_Tabelle_Aufbauen();
    void GARANTIETABELLE_Zusammenfassung_Einrichten();
    void GARANTIETABELLE_Sortierung_Wählen(int view);
    void optZusammenfassenAbRang_Click(int summary);
    void txtMaxGewinnRängeAnzeigen_Change(int ranks);
    void GARANTIETABELLE_Drucken(bool logAlleSortierungen);
    void GARANTIETABELLE_Exportieren(const QString& sFormat, const QString& sTrennzeichen);
    void cmdSystemWählen_Click();
    void showHeader();

    systems::sheet::SettingsPanel* settings_;
    systems::sheet::TablePanel* table_;
    systems::sheet::CommandPanel* commands_;
    systems::SheetRequest request_;
    systems::SheetView loaded_;
    int iSortierung_ = 1;
    int iZusammenfassungAb_ = 8;
    int iMaxRänge_ = 7;
    const GuaranteeState given_; // the request as the asking window left it
};
