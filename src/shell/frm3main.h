#pragma once
// The main window: the program's only top-level window. Menu bar Coolbar1 at the top, status
// bar StatusBar1 with seven panels at the bottom, the logo in the centre of a colour-gradient
// surface, the release-information view and the wait notice. Every other window opens modally
// from its menu with this window as owner. A frame that places the three as panels of their
// own and wires their signals; the entries that change with the program's state are filled by
// main_menu_entries.

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QToolButton;

namespace shell {
class MainMenuBar;
class MainStatusBar;
class MainSurface;
} // namespace shell

class frm3Main : public QMainWindow {
    Q_OBJECT
public:
    explicit frm3Main(QWidget* parent = nullptr);
    ~frm3Main() override;

    // ---- public methods ----
    // Menu appearance: colour scheme 1 green / 2 blue, font size, bold, symbol size 1..4, visible.
    void MAIN_ToogleCoolbar(int iFarbschema, int iSchriftgroesse, bool logFett, int iSymbolgroesse, bool logSichtbar);
    // Loads the current bet type and everything derived from it.
    void MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen();
    // The bet-type part of the "Wettart" menu: the current bet type's entries and the other
    // bet types as entries 8..22.
    void MAIN_Menue_Wettarten_Aufbauen();
    // Switches to the bet type of the master file; a file whose contents do not match its
    // name is not switched to.
    void MAIN_Wettart_Wechseln(const QString& sPfad);
    // Reloads the current bet type with everything that depends on it.
    void MAIN_Wettart_Neu_Einlesen();
    // Puts the flag of the country code on a drop-down item (no flag: picture cleared).
    void MAIN_Menue_Landesflagge_Setzen(const QString& sLandKZ, int iButton, int iItem);

    // ---- events the program runs explicitly ----
    // Activation: runs when the window is shown at start, after a window it opened has closed,
    // after a bet-type switch and after the fixture-list download.
    void Form_Activate();
    void MAIN_Release_Informationen_Anzeigen();

    // ---- menu operations ----
    void MAIN_Menue_Darstellung_Einlesen();
    void MAIN_Menue_Spielplaene_Aktualisieren();
    void MAIN_Menue_Drucken_Einstellen();
    void fillRecentTipsMenu();
    void MAIN_Tippfenster_Oeffnen(const QString& sTeilKZ, bool logNeu);
    void MAIN_Neuen_Tipp_Anlegen();
    void MAIN_Tippdatei_Oeffnen();
    void MAIN_Spielplan_Datei_Oeffnen();
    void MAIN_Update_Starten();

    // Menu-bar events (button and entry numbers from 1).
    void Coolbar1_ButtonClick(int iButton);
    void Coolbar1_MenuAboutToOpen(int iButton);
    void Coolbar1_ItemClick(int iButton, int iItem);
    void Coolbar1_ItemHover(int iButton, int iItem);

    // ---- shared elements ----
    QLabel* Panel(int iPanel) const;            // StatusBar1 panels 1..7
    QAction* menuEntry(int iButton, int iItem) const;
    QToolButton* menuButton(int iButton) const;
    shell::MainMenuBar* coolbar() const { return Coolbar1; }
    int coolbarHeight() const;                   // windows are placed below it
    int symbolSize() const;
    void showLogo(bool logSichtbar);
    bool logoVisible() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    // One pass of the activation; false when a window it opened asks for the next pass.
    bool activationPass(int iDurchlauf);
    void wireMenu();
    QPoint centred(const QSize& size) const;
    void closeReleaseView();
    void openWindow(const QString& sFensterName, bool logWettartNeu = false);
    void runCommand(int iButton, int iItem);

    shell::MainMenuBar* Coolbar1 = nullptr;
    shell::MainStatusBar* StatusBar1 = nullptr;
    shell::MainSurface* surface_ = nullptr;
    bool commandRunning_ = false; // a chosen menu entry is running
    bool buildingBaseFiles_ = false; // the full-system base files are being written
    bool activationRunning_ = false;   // the activation is running
    bool activationAgain_ = false; // the activation was asked for while it ran
    bool fitted_ = false;     // the first placement was checked against the framed window
    std::array<QString, 16> betTypePath_{}; // (1..15) master file of bet-type entry 7 + j
};

// The main window while it exists (nullptr otherwise).
frm3Main* theMainWindow();
