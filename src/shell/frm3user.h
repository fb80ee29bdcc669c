#pragma once
// The general-settings window: the settings of the program settings file that the user edits,
// with the current bet type shown read-only, the bet types of the menu and a live preview of
// the menu's look. Asks before closing when inputs changed and does not close while no
// initials were entered. A frame that shows its panels on pages and wires their signals.

#include "core/utilities.h"
#include "reductions/zk_parameters.h"

#include <QDialog>

class QPushButton;
class QTabWidget;
namespace shell {
class FixtureSettingsFrame;
class MoreSettingsFrame;
class NewTipSettingsFrame;
class PrinterSettingsFrame;
class SettingsBetTypeFrame;
} // namespace shell

class frm3User : public QDialog {
    Q_OBJECT
public:
    explicit frm3User(QWidget* owner = nullptr);

    // Fills the controls from the program settings file (missing keys: the values the
    // program uses) and writes them back.
    void USER_Einstellungen_Einlesen();
    void USER_Einstellungen_Schreiben();
    // False when the window must stay open (no initials, or the save question cancelled).
    bool USER_FUNC_logSchliessenErlaubt();
    void USER_Menüdarstellung_Anwenden();
    void USER_Wettartenliste_Aufbauen();
    void USER_Wettartenliste_Umschalten(bool logAufklappen);
    bool isBetTypeListExpanded() const;
    // Codes of the unticked bet types, each followed by ";".
    QString USER_FUNC_sAusgeblendeteWettarten() const;
    // Brings the page holding the control to the front.
    void showPage(QWidget* control);

    // ---- the pages and panels (read by the tests) ----
    QTabWidget* pages() const { return tabSeiten_; }
    shell::SettingsBetTypeFrame* betTypeFrame() const { return betType_; }
    shell::PrinterSettingsFrame* printerFrame() const { return printer_; }
    shell::FixtureSettingsFrame* fixtureFrame() const { return fixture_; }
    shell::NewTipSettingsFrame* tipFrame() const { return tip_; }
    shell::MoreSettingsFrame* moreFrame() const { return more_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    QWidget* buildButtons(QWidget* parent);
    void Form_Activate();
    void standardClicked();
    void saveClicked();
    // Closes once the user allows it; false when the window stays open.
    bool closeAllowed();
    void readFrom(const QString& sDatei);
    void readSpecialKey(const QString& sControl, const QString& sSek, const QString& sKey, const QString& P);
    void writeSpecialKey(const QString& sControl, const QString& sSek, const QString& sKey, const QString& P);
    InputState currentInputState();

    QTabWidget* tabSeiten_ = nullptr;   // the pages, whole frames each
    shell::SettingsBetTypeFrame* betType_ = nullptr;
    shell::PrinterSettingsFrame* printer_ = nullptr;
    shell::FixtureSettingsFrame* fixture_ = nullptr;
    shell::NewTipSettingsFrame* tip_ = nullptr;
    shell::MoreSettingsFrame* more_ = nullptr;
    reductions::ZkParameterControls zk_;   // the random reduction's controls on the tip pages
    InputState savedInputState_;   // the inputs as last read or saved
    bool closing_ = false;
};
