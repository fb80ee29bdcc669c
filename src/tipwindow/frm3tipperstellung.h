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

namespace evaluation {
class TipFixtureGrid;
class TipRowsView;
class HitBalanceView;
class WinEvaluationView;
} // namespace evaluation
namespace tipplan {
class TipPlanInputGrid;
}
// Panels of the filter area.
namespace filters {
class BlockFilterPanel;
class SequencePanel;
class DifferencePanel;
class TipCountsPanel;
class ProbabilityPanel;
class ProbabilityAnalysisGrids;
class ResultRowForecastView;
} // namespace filters
namespace reductions {
class RankPanel;
class RandomPanel;
} // namespace reductions
namespace widgets {
class TextBox;
}
class QMenu;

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
    // -- end of the tip-file area --

    // tip_window_evaluation.cpp: win-evaluation panel, win-row export and odds levels.
    void placeEvaluationArea();
    // -- end of the evaluation area --

    // tip_window_plan.cpp: basis choice, prognosis panel and the plan grids.
    void placePlanArea();
    // -- end of the plan area --

    // tip_window_filters.cpp: the panels of the filter and reduction stages.
    void placeFilterArea();
public:
    filters::BlockFilterPanel* blockPanel = nullptr;         // in frameBlockfilter
    filters::SequencePanel* sequencePanel = nullptr;         // frameFilterart(5)
    filters::DifferencePanel* differencePanel = nullptr;     // frameFilterart(6)
    filters::TipCountsPanel* countsPanel = nullptr;
    QPushButton* cmdSequenzenCaption = nullptr;              // the clickable caption of gridSequenzen
    widgets::TextBox* txtFileSequenzen = nullptr;
    QPushButton* cmdFileSequenzen = nullptr;                 // the button of txtFileSequenzen
    filters::ResultRowForecastView* wqForecast = nullptr;
    filters::ProbabilityPanel* probabilityPanel = nullptr;   // in picSpRkZk(1)
    filters::ProbabilityAnalysisGrids* wqAnalysis = nullptr;
    QMenu* mnuWQAnalyse = nullptr;                           // items 1..5
    widgets::ControlArray<QPushButton> cmdWQFilterINFO;      // 0..2
    widgets::ControlArray<QLabel> lblBetroffenWQ;            // 15, 16
    widgets::ControlArray<QLabel> lblGefiltertWQ;
    reductions::RankPanel* rankPanel = nullptr;              // in picSpRkZk(2)
    reductions::RandomPanel* randomPanel = nullptr;          // in picSpRkZk(3)

    // The filter area follows the part shown (called at the end of arrangeForPart).
    void filterAreaShown(const QString& sTeil);
    void optWQFilterungOnOff_click(int iIndex);
    void optWQPrognArt_Click(int iIndex);
    void txtWQPrognTab_Change();
    void cmdWQAnalyse_MenuItem(int iItem);
    void optRKModusABCDE_GotFocus(int iIndex);
    void optRKModusABCDE_Click(int iIndex);
    void gridSequenzen_CaptionClick();
    void gridSequenzen_DoubleClick(int iZeile);

    // ---- BlockFilterView: the block display goes to the panel of the kind ----
    bool invalidLimit(int iZeile, QString& sTitel, QString& sTooltip) override;
    void showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen) override;
    void showSelection(int iArt, int iBlockNr) override;
    void showCounts(int iBlockNr) override;
    void showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen) override;
    void clearResultLabels(int iVonZeile, int iBisZeile) override;
    void showSequenceCounts(int iBlockNr, int iMaxH) override;
    // ---- WindowFrame: the probability and odds bounds and analyses ----
    void showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert) override;
    void showWQBounds() override;
    void redrawWQGrids() override;

private:
    void exportWQTable(int iItem);
    void quickExportWQTable(bool odds);
    // The bound of row 15 or 16 deleted: the tip reset from W/Q when it held one.
    void deleteWQBound(int iZeile);
    // The user's optimal-mode default in its check box while no reduction is set.
    void showOptimalDefault();
    void checkBoundsAgainstResults(int iArt, int iBlockNr);
    QChar sqSeriesLetter_;   // the nine-sequence file the test series loaded last
    // Disarms the panels' calls into the window before its members go: a box that loses
    // the focus while the dialog closes must not call back into a half-destroyed window.
    void disarmFilterArea();
    struct FilterAreaGuard {
        frm3TippErstellung* window = nullptr;
        ~FilterAreaGuard()
        {
            if (window)
                window->disarmFilterArea();
        }
    } filterAreaGuard_;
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
