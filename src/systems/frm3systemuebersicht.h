#pragma once
// The system overview: every system of the ticked kinds in a list, the chosen system's
// rows and sign structure beside it. Opened from the main window as an overview (delete,
// guarantee table) or from the tip window as the choice of a new basis system. The window
// places the panels and runs the list, the loading and the print menu.
#include <QDialog>
#include <vector>

#include "systems/system_list.h"

class QAction;
namespace systems {
class OverviewCommandBar;
class OverviewHeadPanel;
class OverviewListPanel;
class OverviewTablesPanel;
}

class frm3SystemUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit frm3SystemUebersicht(QWidget* owner = nullptr);
    ~frm3SystemUebersicht() override;

    // Menu items of the print command by number; their data is the mark: 6428 missing
    // archive, 6429 current own-system display mode, 0 none.
    QAction* systemMenuItem(int item) const;
    // The list as filled, in grid order (row r is entry r - 1).
    const std::vector<systems::SystemListRow>& systemRows() const;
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
    void cmdSystemDrucken_DropDown();
    void cmdSystemDrucken_ItemClick(int item);
    void SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
    void SYSTEMUEBERSICHT_System_Drucken();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void connectPanels();
    void Form_Load();
    void chkSystemArt_Click();
    void optAnzeigeUmfang_Click(int index);
    void fitWidthToList();

    systems::OverviewHeadPanel* head_ = nullptr;
    systems::OverviewListPanel* list_ = nullptr;
    systems::OverviewTablesPanel* tables_ = nullptr;
    systems::OverviewCommandBar* commands_ = nullptr;
    int baseWidth_ = 0; // the window's one width where its list needs no more
    bool calledFromTip_ = false;
    bool tablesShown_ = true;
    bool m_logVonGarantieZurueck = false;
    bool loading_ = false; // controls set by the program: no change handling
    int m_iAnzeigeUmfang = 0;
    int m_iSystemZW = 0, m_iSystemDW = 0, m_iSystemWege = 0;
    QString m_sSystemDatei;
};
