#pragma once
// The general-settings window: the settings of the program settings file that the user edits,
// with the current bet type shown read-only, the bet types of the menu and a live preview of
// the menu's look. Asks before closing when inputs changed and does not close while no
// initials were entered.

#include "core/utilities.h"
#include "reductions/zk_parameters.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace widgets {
class DataGrid;
}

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

    widgets::Frame* frameWettart = nullptr;
    widgets::TextBox* txtLandName = nullptr;
    widgets::TextBox* txtLandKZ = nullptr;
    widgets::TextBox* txtSpieleProTipp = nullptr;
    QComboBox* txtBundesland = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdWettartÖffnen = nullptr;

    widgets::Frame* frameDrucker = nullptr;
    QComboBox* txtDruckerTippscheine = nullptr;
    QComboBox* txtDruckerTipplisten = nullptr;
    widgets::CheckBox* chkHinweisVorProbedruck = nullptr;
    widgets::CheckBox* chkHinweisVorTippscheindruck = nullptr;
    widgets::TextBox* txtScheindruckEndeSekunden = nullptr;
    widgets::ControlArray<widgets::OptionButton> optDruckScheinNummer;
    widgets::TextBox* txtScheinNr = nullptr;
    widgets::TextBox* txtMaxStellenDateiname = nullptr;

    widgets::Frame* frameSpielplan = nullptr;
    widgets::ControlArray<widgets::OptionButton> optWASortierung;
    widgets::DataGrid* gridWettarten = nullptr;
    QLabel* lblWettarten = nullptr;
    widgets::ControlArray<widgets::OptionButton> optSPAutomatik;
    widgets::CheckBox* chkHinweisSpielplanDownload = nullptr;
    widgets::CheckBox* chkFloskelautomatik = nullptr;
    widgets::CheckBox* chkAbschlagBerücksichtigen = nullptr;
    widgets::CheckBox* chkHinweisSpielplan = nullptr;
    widgets::CheckBox* chkHinweisSpielplanErfassung = nullptr;
    widgets::CheckBox* chkSpielPlanArchivToTippAutomatik = nullptr;
    widgets::CheckBox* chkSpielPlanArchivToTipp = nullptr;
    widgets::CheckBox* chkSpielPlanTippToArchiv = nullptr;
    widgets::CheckBox* chkNullAlsGrundtipp = nullptr;
    widgets::CheckBox* chkPrognoseDatumAnzeigen = nullptr;
    widgets::CheckBox* chkFilterKontrolle = nullptr;
    widgets::CheckBox* chkAnzeigeBeiBlockEnde = nullptr;
    widgets::CheckBox* chkSpeichernUnterReihenanzahl = nullptr;
    widgets::TextBox* txtSpeichernUnterTrenntext = nullptr;
    widgets::ControlArray<widgets::OptionButton> optSpielErgebnisEinfärben;
    widgets::CheckBox* chkTrefferFärben = nullptr;
    widgets::CheckBox* chkRangfolgeFärben = nullptr;
    widgets::CheckBox* chkGrossschrift = nullptr;

    QTabWidget* tabSeiten = nullptr;   // the pages, whole frames each
    widgets::Frame* frameTipp = nullptr;
    widgets::Frame* frameTippWeitere = nullptr;   // frameTipp's lower half, on a page of its own
    widgets::CheckBox* chkHinweisNeuanlage = nullptr;
    widgets::TextBox* txtInitialen = nullptr;
    widgets::CheckBox* chkInitialen = nullptr;   // the check box built into txtInitialen
    widgets::CheckBox* chkTippplanVorschlagNeuanlage = nullptr;
    widgets::ControlArray<widgets::OptionButton> optBevorzugtesBasissystem;
    widgets::TextBox* txtBevorzugterGarantieRang = nullptr;
    widgets::ControlArray<widgets::OptionButton> optBevorzugtePrognArt;
    widgets::TextBox* txtBevorzugtePrognTab = nullptr;
    widgets::CheckBox* chkDreiwegsprung = nullptr;
    widgets::CheckBox* chkHinweisBearbeitenAnzeigen = nullptr;
    widgets::CheckBox* chkBearbeitungSofortFreigeben = nullptr;
    widgets::TextBox* txtTippHistory = nullptr;
    widgets::CheckBox* chkWechselSeq = nullptr;
    widgets::CheckBox* chkSQHinweisSeparierung = nullptr;
    widgets::CheckBox* chkDFSchnellmodus = nullptr;
    widgets::TextBox* txtFilterErfolgSekunden = nullptr;
    reductions::ZkParameterControls zk;   // optBevorzugteZufallskürzung, txtWP..., hidden fields
    widgets::ControlArray<widgets::OptionButton> optZKBrevalonKriterium;
    widgets::ControlArray<widgets::OptionButton> optGrundtippSymbole;
    widgets::OptionButton* optGrundtippSymbole1 = nullptr; // "A-B-C"
    widgets::OptionButton* optGrundtippSymbole2 = nullptr; // "G-A-Ü"
    widgets::CheckBox* chkKV3MehrfachStart = nullptr;
    widgets::CheckBox* chkToolTippsAnzeigen = nullptr;
    widgets::CheckBox* chkWQRundung = nullptr;
    widgets::ControlArray<widgets::OptionButton> optButtonSize;
    widgets::CheckBox* chkFettschrift = nullptr;
    widgets::TextBox* txtFontsize = nullptr;
    widgets::ControlArray<widgets::OptionButton> optCoolbarColor;

    QPushButton* cmdStandard = nullptr;
    QPushButton* cmdUserIniSpeichern = nullptr;
    QPushButton* cmdTippscheinParameter = nullptr;
    QPushButton* cmdBeenden = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void Form_Activate();
    void cmdStandard_Click();
    void cmdUserIniSpeichern_Click();
    void cmdBeenden_Click();
    void cmdWettartÖffnen_Click();
    void cmdTippscheinParameter_Click();
    void optDruckScheinNummer_Click(int index);
    void optBevorzugtesBasissystem_Click(int index);
    void optBevorzugtePrognArt_Click(int index);
    void chkTippplanVorschlagNeuanlage_Click();
    void presetPredictionTable();
    void readFrom(const QString& sDatei);
    void placeBetTypeList();
    InputState currentInputState();

    QWidget* listPlace_ = nullptr;   // the collapsed list's place in the layout
    InputState savedInputState_;   // the inputs as last read or saved
    bool closing_ = false;
    int baseSystem_ = 1;
    int guaranteeRank_ = 1;
};
