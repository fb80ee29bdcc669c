#pragma once
// "Anwenderdaten USER-<code>.INI": the user's own settings of the current bet type (tip-plan
// preset, stake, odds automation, the six prediction kinds with their limits, statistics
// ranges, fixture-list checks, the recent fixture lists and tips). Asks before closing when
// inputs changed; a missing settings file is set up with its defaults and the window closes.
// A frame that places its panels and the window's buttons.

#include "bettypes/user_settings_file.h"

#include <QDialog>

class QPushButton;
namespace shell {
class BetTypeUserHeader;
class BetTypeUserSettingsFrame;
class RecentFixtureListsFrame;
class TipHistoryFrame;
} // namespace shell

class frm3WettartUser : public QDialog {
    Q_OBJECT
public:
    explicit frm3WettartUser(QWidget* owner = nullptr);

    void WETTARTUSER_UserIni_Einlesen();
    void WETTARTUSER_UserIni_Schreiben();
    // True when the window may close (nothing changed, or the question answered).
    bool WETTARTUSER_FUNC_logSpeicherungsabfrage();

    // ---- the panels (read by the tests) ----
    shell::BetTypeUserHeader* header() const { return header_; }
    shell::BetTypeUserSettingsFrame* settingsFrame() const { return settings_; }
    shell::RecentFixtureListsFrame* fixtureListsFrame() const { return fixtureLists_; }
    shell::TipHistoryFrame* tipHistoryFrame() const { return tipHistory_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void showSettings(const bettypes::Settings& s, bool logMitListen);
    bettypes::Settings collectSettings() const;
    // Closes after the question about unsaved inputs; false when the user stays.
    bool closeAsked();

    shell::BetTypeUserHeader* header_ = nullptr;
    shell::BetTypeUserSettingsFrame* settings_ = nullptr;
    shell::RecentFixtureListsFrame* fixtureLists_ = nullptr;
    shell::TipHistoryFrame* tipHistory_ = nullptr;
    bettypes::Settings lastRead_;
    QString inputState_;
    bool closing_ = false;
    bool activated_ = false;
};
