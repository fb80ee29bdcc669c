#pragma once
// "Anwenderdaten USER-<code>.INI": the user's own settings of the current bet type (tip-plan
// preset, stake, odds automation, the six prediction kinds with their limits, statistics
// ranges, fixture-list checks, the recent fixture lists and tips). Asks before closing when
// inputs changed; a missing settings file is set up with its defaults and the window closes.

#include "bettypes/user_settings_file.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frm3WettartUser : public QDialog {
    Q_OBJECT
public:
    explicit frm3WettartUser(QWidget* owner = nullptr);

    void WETTARTUSER_UserIni_Einlesen();
    void WETTARTUSER_UserIni_Schreiben();
    // True when the window may close (nothing changed, or the question answered).
    bool WETTARTUSER_FUNC_logSpeicherungsabfrage();
    // Keeps the preset summing to the number of games after the field was left.
    void countFieldLeft(int iFeld);

    QPushButton* cmdLand = nullptr;
    widgets::TextBox* txtBezeichnung = nullptr;
    widgets::TextBox* txtLandKZ = nullptr;
    widgets::TextBox* txtSpieleProTipp = nullptr;
    QLabel* lblZwischenAblage = nullptr;
    widgets::TextBox* txtMaxTippsZwischenablage = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdWettartUser = nullptr;
    widgets::CheckBox* chkTippplanVorschlagNeuanlageWettart = nullptr;
    std::array<widgets::TextBox*, 3> txtAnzahl{};   // banks, two-ways, three-ways
    std::array<QLabel*, 3> lblAnzahl{};
    widgets::TextBox* txtBevorzugterEinsJeTipp = nullptr;
    widgets::CheckBox* chkQuotenAutomatik = nullptr;
    widgets::CheckBox* chk12XDarstellung = nullptr;
    std::array<widgets::TextBox*, 7> txtPrognoseart{};       // (1..6) A..F
    std::array<widgets::TextBox*, 7> txtPrognoseartKurz{};
    widgets::ControlArray<widgets::OptionButton> optAuslosung;
    widgets::ControlArray<widgets::CheckBox> chkPrognoseSchutz;
    // Limits of kind (1..6) in the order of bettypes::limitKey.
    std::array<std::array<widgets::TextBox*, bettypes::kAnzGrenzen>, 7> txtGrenze{};
    std::array<widgets::TextBox*, 4> txtStatistikBez{}, txtStatistikVon{}, txtStatistikBis{};
    widgets::ControlArray<widgets::OptionButton> optSPPrüfen;
    widgets::TextBox* txtLigaOrdner = nullptr;
    std::array<widgets::TextBox*, 4> txtSpielplan{};          // (1) current, (2) previous, (3) next
    widgets::CheckBox* chkTippnamenÜberprüfung = nullptr;
    std::array<widgets::TextBox*, 21> txtAktuellerTipp{};     // (1..20)
    QPushButton* Command6 = nullptr;      // heading "Grenzwerte Prz."
    QPushButton* cmdGWQuotex = nullptr;   // heading "Grenzwerte Quo."
    QPushButton* cmdOverwriteKV3Ligen = nullptr;
    QPushButton* cmdStandard = nullptr;
    QPushButton* cmdUserSpeichern = nullptr;
    QPushButton* cmdTippscheinParameter = nullptr;
    QPushButton* cmdTipphistorieLöschen = nullptr;
    QPushButton* cmdBeenden = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void showSettings(const bettypes::Settings& s, bool logMitListen);
    bettypes::Settings collectSettings() const;
    void setUnits();
    void proposalClicked();
    void chooseFile(widgets::TextBox* target, const QString& sFilter, const QString& sOrdner);
    void overwriteLeagues();

    bettypes::Settings lastRead_;
    QString inputState_;
    bool closing_ = false;
    bool activated_ = false;
};
