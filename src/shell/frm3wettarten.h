#pragma once
// "Wettart-Stammdaten": the master data of the current bet type (identity, general data) and
// its prize rules (overview, new/edit/delete). Every way out asks before unsaved input is
// lost: the rule being edited first (checked before it is stored), then the general data.

#include "bettypes/master_file.h"
#include "bettypes/prize_rules.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QDialog>
#include <array>

class QGroupBox;
class WeekdayGrid;
class QLabel;
class QPushButton;
class QToolButton;

class frm3Wettarten : public QDialog {
    Q_OBJECT
public:
    explicit frm3Wettarten(QWidget* owner = nullptr);
    // The validity fields report their last edit when the focus leaves them, which can happen
    // while the window is torn down: the window stops listening first.
    ~frm3Wettarten() override;

    // Reads the overview, the general data and the rule shown first; back to browsing.
    void activate();
    void WETTARTEN_Regelung_Einlesen(int n);
    void WETTARTEN_Regelung_Schreiben(int n);
    bool WETTARTEN_FUNC_logRegelungPrüfen();
    // False only when the user cancels.
    bool WETTARTEN_FUNC_logRegelungSpeicherungsabfrage();
    // True when the window may close (nothing unsaved, or every question answered).
    bool WETTARTEN_FUNC_logSpeicherungsabfrage();
    void WETTARTEN_Allgemein_Einlesen();
    void WETTARTEN_Allgemein_Schreiben();

    bool isEditing() const { return editing_; }
    int ruleNumber() const { return ruleNumber_; }

    QPushButton* cmdWettartDatei = nullptr;
    widgets::TextBox* txtLand = nullptr;
    widgets::TextBox* txtLandKZ = nullptr;
    widgets::TextBox* txtSpieleProTipp = nullptr;
    QPushButton* cmdWettartNeu = nullptr;
    QLabel* Image1 = nullptr;

    QGroupBox* frameWettartAllgemein = nullptr;
    QLabel* lblInfoSpieltage = nullptr;
    widgets::ControlArray<widgets::OptionButton> optReihenfolge;
    widgets::ControlArray<widgets::OptionButton> optSPNummerierung;
    widgets::ControlArray<widgets::OptionButton> optSpielausfall;
    widgets::TextBox* txtRemisSymbol = nullptr;
    widgets::TextBox* txtWABezeichnung = nullptr;
    widgets::CheckBox* chkSuperspiel = nullptr;
    widgets::CheckBox* chkTippscheinDruck = nullptr;
    widgets::CheckBox* chkQuotenAutomatik = nullptr;
    widgets::CheckBox* chkHöhererTippReihenpreis = nullptr;
    widgets::CheckBox* chkDatenservice = nullptr;
    widgets::TextBox* txtSpieldauer = nullptr;
    widgets::TextBox* txtAnnahmePuffer = nullptr;
    WeekdayGrid* gridSpieltage = nullptr;

    widgets::DataGrid* gridWettartRegelungen = nullptr;
    QPushButton* cmdRegelungNeuanlage = nullptr;
    QPushButton* cmdRegelungBearbeiten = nullptr;
    QPushButton* cmdRegelungLöschen = nullptr;
    QPushButton* cmdRegelungSpeichern = nullptr;
    QPushButton* cmdRegelungAbbrechen = nullptr;

    QGroupBox* frameWettartAusschüttung = nullptr;
    QPushButton* cmdRegelung = nullptr;
    widgets::TextBox *txtBeginnJJJJ = nullptr, *txtBeginnWW = nullptr, *txtBeginndatum = nullptr;
    QToolButton* cmdBeginndatum = nullptr;   // the date button of txtBeginndatum
    widgets::TextBox *txtEndeJJJJ = nullptr, *txtEndeWW = nullptr, *txtEndeDatum = nullptr;
    widgets::TextBox* txtWährung = nullptr;
    widgets::TextBox* txtEinsatzJeTipp = nullptr;
    widgets::TextBox* txtAuszahlungsMinimum = nullptr;
    widgets::TextBox* txtRundungsstufe = nullptr;
    widgets::OptionButton* optKfmRunden = nullptr;
    widgets::OptionButton* optAbrunden = nullptr;
    widgets::TextBox* txtGrenzeZusatzAbschlag = nullptr;
    widgets::TextBox* txtProzentsatzZusatzabschlag = nullptr;
    widgets::TextBox* txtAnzahlGewinnränge = nullptr;
    widgets::TextBox* txtAusschüttungsProzentsatz = nullptr;
    std::array<widgets::TextBox*, 8> txtProzentAnteil{};                          // (1..7)
    std::array<widgets::ControlArray<widgets::OptionButton>, 8> optJackpotRang;   // (1..7), options 1..3
    widgets::ControlArray<widgets::OptionButton> optAusschüttungsBezug;           // (1) stake, (2) payout
    widgets::CheckBox* chkEinzelgewinner = nullptr;
    widgets::CheckBox* chkZusätzlichRang2 = nullptr;

    QPushButton* cmdSpeichern = nullptr;
    QPushButton* cmdBeenden = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    QWidget* ruleFields(QGroupBox* frame);
    void fillOverview();
    void rowChanged(int r);
    void beginEditing(int n);
    void addRule();
    void saveClicked();
    void cancelClicked();
    void deleteClicked();
    void rankCountChanged();
    void currencyChanged();
    void drawSymbolChanged();
    void applyValidity();
    void chooseBeginDate();
    // Leaves the rule editing: false when the user wants to go on editing.
    bool leaveRuleEditing();
    QString ruleState() const;
    QString generalState() const;

    bettypes::GeneralData general_;
    bettypes::Rule rule_;
    std::array<double, 8> rankShareFactor_{};
    int ruleNumber_ = 0;
    bool editing_ = false;
    bool activated_ = false;
    bool closing_ = false;
    bool filling_ = false;
    QString ruleState_;
    QString generalState_;
};
