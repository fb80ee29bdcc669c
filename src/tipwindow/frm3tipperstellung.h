#pragma once
// The tip-creation window: a frame that places the panels of the tip and wires them to the
// pipeline through the window interfaces of the filter layer. Its own views live in the
// evaluation layer; panels built elsewhere are placed into the named containers.
#include "filters/tip_window_state.h"
#include "widgets/control_array.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <memory>

namespace evaluation {
class TipFixtureGrid;
class TipRowsView;
class HitBalanceView;
class WinEvaluationView;
} // namespace evaluation
namespace tipplan {
class TipPlanInputGrid;
}
// Panels of the plan area.
namespace tipplan {
class TipBasisPanel;
class PrognosisPlanAccess;
} // namespace tipplan
namespace predictions {
class PrognosisGrid;
}
namespace filters {
class TipPlanFilterGrid;
}
class QMenu;
class QComboBox;
namespace tipwindow {
class TipFileSaveLink;
}
namespace widgets {
class DropDownButton;
class TextBox;
}
class QPlainTextEdit;

class frm3TippErstellung : public QDialog, public filters::SaveWindow {
    Q_OBJECT
public:
    explicit frm3TippErstellung(QWidget* owner = nullptr);
    ~frm3TippErstellung() override;

    // ---- frame areas (containers of the panels) ----
    QGroupBox* frameSpielplan;
    QGroupBox* frameTippplanFürEingabe;
    QGroupBox* frameTippreihenGW;
    QGroupBox* frameBlockfilter;          // block buttons of the block filters (placed by their area)
    QWidget* picBlockfilter;              // criterion inputs of TZ, GT, SQ, DF (placed by their area)
    widgets::ControlArray<QWidget> picSpRkZk; // 1 W/Q, 2 rank, 3 random reduction (placed by their areas)
    QGroupBox* frameTippDatei;            // tip-file frame (placed by its area)
    QGroupBox* frameINFO;
    QGroupBox* frameTippErstellen;
    QWidget* picWechsel;
    QStackedWidget* partPanels;

    // ---- controls ----
    widgets::ControlArray<QPushButton> cmdProgrammfunktion; // 0..10
    QPushButton* cmdTippErstellen;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdBitteWarten;
    QPushButton* cmdTippreihenAnzeigenX;
    QPushButton* cmdTrefferbilanzAnzeigenX;
    QProgressBar* progBar;
    QLabel* lblHinweis;
    QLabel* txtAnzTippsGespielt;
    widgets::ControlArray<QRadioButton> optTippreihenAnzeigen;   // 0..6
    widgets::ControlArray<QCheckBox> chkTrefferFärben;           // 0, 1, 4, 5
    QCheckBox* chkQuotenkorrektur;
    QLineEdit* txtEinsatzJeTipp;
    QLineEdit* txtAnzTippfelder;

    evaluation::TipFixtureGrid* fixtureGrid;
    evaluation::TipRowsView* tipRows;
    evaluation::HitBalanceView* hitBalance;
    evaluation::WinEvaluationView* winEvaluation;
    tipplan::TipPlanInputGrid* planGrid;

    // ---- life cycle ----
    void Form_Activate();
    void Tippfenster_Aktualisieren();
    // Refreshes the views of the tip (the display service of the window).
    void ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    // Shows one view of the INFO panel: "tippreihen" or "trefferbilanz".
    void ANZEIGE_GridImMittelframe_Anzeigen(const QString& sAnsicht);
    QString shownView() const { return shownView_; }
    void cmdProgrammfunktion_Click(int iIndex);
    void cmdTippErstellen_Click();

    // ---- RunWindow ----
    void setBarVisible(bool visible) override;
    void setRange(int maximum) override;
    void setValue(int value) override;
    void setHint(const QString& text) override;
    bool cancelRequested() const override;
    void processEvents() override;
    void refreshViews() override;
    bool isTipWindow() const override { return true; }
    QString partShown() const override;
    void arrangeForPart(const QString& sTeil) override;
    void showHintState(bool logWarten, const QString& sHinweis) override;
    void clearRowGrids() override;
    void clearTipRows() override;
    void showRunning(bool logLäuft) override;
    filters::SaveState saveState() override;
    void saveTip() override;
    void saveResults() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- areas placed by files of their own (called at the end of buildLayout) ----
    // tip_window_tipfile.cpp: tip-file commands, save menu and dialog, new-tip presets.
    void placeTipFileArea();
    void tipFileCommandsWire();
    void buildSaveMenu();
    void tipFileAreaRefreshed();
    bool askLeaveTip(const QString& sAnlass);
    void reloadTip();
public:
    // The tip-file frame: load, save, delete, restore, new tip, the tip's notes and name.
    widgets::DropDownButton* cmdTippLaden = nullptr;
    widgets::DropDownButton* cmdTippSpeichern = nullptr;
    QPushButton* cmdDateiLöschen = nullptr;
    QPushButton* cmdWiederherstellen = nullptr;
    QPushButton* cmdDateiNeu = nullptr;
    QPlainTextEdit* txtEigeneNotiz = nullptr;
    widgets::TextBox* txtDateiname = nullptr;
    QPushButton* cmdTippDateiName = nullptr;
    widgets::TextBox* txtDateiDialogButton = nullptr; // hidden; its dialog serves every file dialog

    bool cmdTippLaden_DropDown();
    void cmdTippLaden_ItemClick(int iItem);
    void cmdTippLaden_Click();
    void cmdDateiNeu_Click();
    void cmdDateiLöschen_Click();
    void cmdWiederherstellen_Click();
    void frameTippdatei_WegenNotizen_Erweitern_OnOff(bool logErweitern);
    void cmdTippSpeichern_Click();
    void cmdTippSpeichern_DropDown();
    void cmdTippSpeichern_ItemClick(int iItem, const QString& sKey);
    void txtTippDateiSpeichern_ButtonClick(bool logCancel);
    // The new tip: presets from the user's settings, then the hint that tells them.
    void Neuanlage_Vorbelegen();
    void Hinweis_Tipp_Neuanlage_Anzeigen();
    // After a save: the file frame shows the saved tip.
    void tipFileSaved();
    void enableRestore(bool logEnabled) override;
    // The window's file dialog: the chosen path in upper case with one extension, "" when cancelled.
    QString fileDialog(const QString& sTitel, const QString& sFilter, const QString& sName, bool logSpeichern);
private:
    std::shared_ptr<tipwindow::TipFileSaveLink> saveLink_; // shared: its deleter is made where the link is complete
    QString presetFor_;      // the new tip whose presets were made
    bool notesWide_ = false;
    QWidget* notesPlace_ = nullptr; // holds the frame's place in the layout while it is wide
    int notesRow_ = -1, notesColumn_ = -1, notesRowSpan_ = 1, notesColumnSpan_ = 1;
    // -- end of the tip-file area --

    // tip_window_evaluation.cpp: win-evaluation panel, win-row export and odds levels.
    void placeEvaluationArea();
public:
    QPushButton* cmdGewinnAnzeigeGröße = nullptr;   // narrow / wide panel (picture 6309 / 6308)
    QLineEdit* txtGWEinsJeTipp = nullptr;           // stake per row, shown only
    class QToolButton* cmdGewinnreihenSpeichern = nullptr; // click: save as tip; arrow: the menu
    class QMenu* menuGewinnreihen = nullptr;
    QCheckBox* chkTrefferAutomatik = nullptr;
    QPushButton* cmdTrefferAuswerten = nullptr;
    class OddsLevelButtons* oddsLevels = nullptr;
    // The typing flag that the numeric boxes of the window share.
    bool logTastatureingabe = false;

    int gewinnAnzeigeBild() const;
    void cmdGewinnAnzeigeGröße_Click();
    void TIPPREIHEN_Gewinnauswertung_Breit_Schmal(bool logBreit);
    // Closes the wide views before another view of the middle frame is shown.
    void Breite_Ansichten_Zurücksetzen();
    void chkTrefferAutomatik_Click();
    void cmdTrefferAuswerten_Click();
    // Item 1 saves the listed rows as a tip, items 2..7 export them.
    void cmdGewinnreihenSpeichern_Menu(int iItem);
    void Gewinnreihen_Exportieren(const QString& sFormat, bool logKomplett, const QString& sTrenner);
    // The part shown changed: a wide panel is narrowed when another part is shown.
    void evaluationAreaShown(const QString& sTeil);

private:
    void gewinnreihenAlsTippSpeichern();
    void gwAnzTippfelderGeändert(bool logGetippt);
    // The hit evaluation on demand; the automatic switch empties the win list first.
    void trefferAuswerten(bool logGewinnlisteLeeren);
    int infoStretch_ = 0; // the INFO panel's column stretch while the panel is wide
    // -- end of the evaluation area --

    // tip_window_plan.cpp: basis choice, prognosis panel and the plan grids.
    void placePlanArea();
    void installPlanHost();
    std::shared_ptr<tipplan::PrognosisPlanAccess> prognosisAccess_;
    QString planShownTip_; // the tip whose prognosis origin the panel shows

public:
    tipplan::TipBasisPanel* basisPanel;
    QPushButton* cmdSystemLaden;
    QMenu* mnuSystemLaden;
    QGroupBox* framePrognoseAuswahl;
    widgets::ControlArray<QRadioButton> optPrognoseArt; // 0..3
    QComboBox* txtPrognTab;
    QPushButton* cmdPrognosenHinweis;
    QCheckBox* chkRangfolgeFärben;
    QCheckBox* chkAutomatik;
    QPushButton* cmdPrognoseÜbertragen;
    QPushButton* cmdGrundtippÜbertragen;
    QLabel* lblHinweisPrognose;
    predictions::PrognosisGrid* gridPrognose;
    QGroupBox* frameTippplanFürFilter;
    filters::TipPlanFilterGrid* planFilterGrid;

    // Basis choice.
    void optBasisSystem_Click(int iIndex);
    void optGarRang_Click(int iIndex);
    void cmdSystemLaden_DropDown();
    void cmdSystemLaden_MenuClick(int iItem);
    void cmdGarantieTabelle_Click();
    // Prognosis panel.
    void optPrognoseArt_Click(int iIndex);
    void txtPrognTab_Chosen();
    void chkAutomatik_Click();
    void cmdPrognoseÜbertragen_Click();
    void cmdGrundtippÜbertragen_Click();
    void framePrognoseAuswahl_DblClick();
    void PROGNOSE_Prognoseauswahl_Übernehmen(int iOption);
    void PROGNOSE_Prognose_Anzeigen();
    void PROGNOSE_Prognoseursprung_Anzeigen();
    void PROGNOSE_Steuerelemente_Einblenden();
    // Plan grids.
    void gridTippplanFürEingabe_DblClick(int iZeile);
    void gridTippplanImFilterfenster_Click(int iZeile);
    void gridTippplanImFilterfenster_HeaderClick(const QString& sKey);
    // The block selection of the current block was shown (the block panel calls it).
    void planFilterSelectionShown(int iBlockNr);
    // Shows the plan area for a part ("TP", the block filters, ...).
    void planAreaShown(const QString& sTeil);
    // After the plan was evaluated: the plan grids and the basis panel follow.
    void planChanged();
    // A plan changed by hand also ends the automatic transfer of the prognosis.
    void resetTipFrom(const QString& sTeil) override;

private:
    // -- end of the plan area --

    // tip_window_filters.cpp: the panels of the filter and reduction stages.
    void placeFilterArea();
    // -- end of the filter area --

    void buildLayout();
    void readDisplayOptions();
    void viewOptionChanged();
    void resultsChanged();

    QString sAngezeigterTipp;
    QString shownView_;
    bool logOhneSpeicherAbfrage = false;
    bool activating_ = false;
};
