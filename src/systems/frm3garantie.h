#pragma once
// The guarantee window: in its list layout the systems or tips with their guarantees and
// the table of the current row, computed for one view or all five, for one entry or the
// list from it on; in its table layout (a request of another window) only the table. The
// window places the panels and runs the reading, computing and printing of the tables.
#include <QDialog>

#include "systems/guarantee_computation.h"
#include "systems/guarantee_list.h"
#include "systems/guarantee_table_view.h"

namespace systems {
class GuaranteeCommandBar;
class GuaranteeListPanel;
class GuaranteeTablePanel;
}

class frm3Garantie : public QDialog {
    Q_OBJECT
public:
    explicit frm3Garantie(QWidget* owner = nullptr);

    void GARANTIE_Systemliste_Füllen();
    void GARANTIE_Garantietabelle_Einlesen(int row);
    void GARANTIE_Tabelle_Aufbauen();
    void GARANTIE_Tabelle_Leeren();
    void GARANTIE_Sortierung_Wählen(int view);
    void GARANTIE_Zusammenfassung_Optionen_Anzeigen();
    void GARANTIE_Tabelle_Drucken(bool logMitMindestgarantie, bool logMitZusammenfassung, bool logAlleSortierungen);
    void GARANTIE_Tabelle_Exportieren(const QString& sArt, const QString& sTrenner);
    void cmdGarantieBerechnen_Menu(int item);
    void cmdSystemDrucken_Menu(int item);
    void cmdTabelleOnOff_Click();
    void cmdAbbrechen_Click();
    void cmdBeenden_Click();
    void optSystemOderTipp_Click(int index);
    void chkSystemArt_Click();
    void txtVerzeichnisWechseln_Click();

    const systems::GuaranteeTable& table() const { return table_; }
    const std::vector<systems::TableRow>& shownRows() const { return rows_; }
    bool busy() const { return busy_; }

    // Titles, then the list filled (list layout) or the requested table read (table layout).
    void Form_Activate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void connectPanels();
    void waitHint(const QString& text); // shown over the table, then the pause
    void readSettings();
    void writeSettings();
    void takeRequestFromRow(int row);
    void showNotComputed();
    void setBusy(bool on);
    void lockControls(bool locked);
    void selectListRow(int row);
    void addRequestedSystem(std::vector<systems::ListEntry>& entries, int mainGames) const;
    void markView(int view);

    systems::GuaranteeListPanel* list_ = nullptr;
    systems::GuaranteeTablePanel* tablePanel_ = nullptr;
    systems::GuaranteeCommandBar* commands_ = nullptr;
    systems::GuaranteeTable table_;
    std::vector<systems::TableRow> rows_;
    int view_ = 1;
    int summary_ = 8;
    int shownRanks_ = 4;
    int listRow_ = 0;
    bool cancel_ = false;
    bool busy_ = false;
    bool batchViews_ = false;
    bool singleRun_ = false;
    bool recompute_ = false;
    bool tableShown_ = true; // the toggle's state
};
