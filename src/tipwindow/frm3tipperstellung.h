#pragma once
// The tip-creation window: a frame that places the panels of the tip and wires them to the
// pipeline through the window interfaces of the filter layer. Its own views live in the
// evaluation layer; panels built elsewhere are placed into the named containers.
#include "filters/tip_window_state.h"
#include "tipwindow/size_picture.h"
#include "tipwindow/window_display.h"
#include "widgets/control_array.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QGroupBox>
#include <QFrame>
#include <QLineEdit>
#include <memory>
#include <functional>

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
class OddsLevelButtons;
namespace tipwindow {
class TipFileSaveLink;
class TipFilePanel;
class WinEvaluationPanel;
class FixtureListButton;
class TipInfoPanel;
class AuxiliaryArea;
class PlanArea;
class FilterArea;
} // namespace tipwindow
namespace widgets {
class DropDownButton;
class TextBox;
}
class QPlainTextEdit;
namespace filters {
class TipCreatePanel;
class TipCountsPanel;
class ProgramFunctionBar;
class StructureGrid;
class OpenMatchesGrid;
} // namespace filters
namespace widgets {
class DataGrid;
}


// The measures of a grid that place the separator line under its thirteenth game: its place in
// twips, the rest in pixels as the grid reports them (scroll bars: 1 vertical, 2 horizontal, 3 both).
struct GridLineMeasures {
    int left = 0, top = 0, width = 0;
    bool captionVisible = false;
    int captionHeight = 0;
    bool headersVisible = true;
    int headerHeight = 0;
    int rowHeight = 0;
    int gridLineWidth = 0;
    int scrollBars = 0;
    int scrollBarSize = 0;
};
// Left, top and width (twips) of the separator line of "DE15"; an empty rect for other bet types.
QRect superGameLine(const GridLineMeasures& m, const QString& sWettartKZ);
// Lays the line oLinie across oGrid under its thirteenth row (the container form adds the
// container's place); hidden for bet types other than "DE15".
void ANZEIGE_Superspiel_Trennlinie_Setzen_Direkt(widgets::DataGrid* oGrid, QFrame* oLinie);
void ANZEIGE_Superspiel_Trennlinie_Setzen(QWidget* oContainer, widgets::DataGrid* oGrid, QFrame* oLinie);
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
class SimulationGrid;
} // namespace reductions
namespace widgets {
class TextBox;
}
class QMenu;
namespace tipwindow {
class RangePreviewPanel;
class FilterBlockInputs;
class AuxiliaryMenu;
} // namespace tipwindow
namespace evaluation {
class TipSlipsView;
}

// The window plays every role of a filter run itself and hands itself in as each of them
// through runContext(); the rank and random views are its filter area's panels.
class frm3TippErstellung : public QDialog,
                           public core::Progress,
                           public tipplan::TipWindowLink,
                           public filters::BlockFilterView,
                           public filters::WindowFrame,
                           public filters::RunDisplay,
                           public filters::SaveWindow {
    Q_OBJECT
public:
    explicit frm3TippErstellung(QWidget* owner = nullptr);
    ~frm3TippErstellung() override;

    // ---- frame areas and controls (built by the window, read by its tests and areas) ----
    QGroupBox* frameSpielplan() const { return frameSpielplan_; }
    QGroupBox* frameTippplanFürEingabe() const { return frameTippplanFürEingabe_; }
    QWidget* picBlockfilter() const { return picBlockfilter_; }
    QGroupBox* frameBrevalonSimulation() const { return frameBrevalonSimulation_; }
    QGroupBox* frameTippErstellen() const { return frameTippErstellen_; }
    QWidget* picWechsel() const { return picWechsel_; }
    QPushButton* cmdTippErstellen() const { return cmdTippErstellen_; }
    QPushButton* cmdTippBearbeiten() const { return cmdTippBearbeiten_; }
    QPushButton* cmdAbbrechen() const { return cmdAbbrechen_; }
    QPushButton* cmdBitteWarten() const { return cmdBitteWarten_; }
    QProgressBar* progBar() const { return progBar_; }
    QLabel* lblHinweis() const { return lblHinweis_; }
    QLineEdit* txtEinsatzJeTipp() const { return txtEinsatzJeTipp_; }
    evaluation::TipFixtureGrid* fixtureGrid() const { return fixtureGrid_; }
    evaluation::WinEvaluationView* winEvaluation() const { return winEvaluation_; }
    tipplan::TipPlanInputGrid* planGrid() const { return planGrid_; }
    filters::TipCreatePanel* tipCreate() const { return tipCreate_; }
    QCheckBox* chkTrefferAutomatik() const { return chkTrefferAutomatik_; }
    QPushButton* cmdTrefferAuswerten() const { return cmdTrefferAuswerten_; }
    OddsLevelButtons* oddsLevels() const { return oddsLevels_; }
    QFrame* LineGrid0() const { return LineGrid0_; }
    reductions::SimulationGrid* simulationGrid() const { return simulationGrid_; }
    QWidget* picSpRkZk(int i) const { return picSpRkZk_(i); }
    QPushButton* cmdProgrammfunktion(int i) const { return cmdProgrammfunktion_(i); }
    // The typing flag that the numeric boxes of the window share.
    bool typingFlag() const { return logTastatureingabe_; }

    // ---- life cycle ----
    void Form_Activate();
    void Tippfenster_Aktualisieren();
    // Refreshes every view of the tip (after a run, a result entry, a reset, a new basis).
    void ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    // Shows or hides the block-filter area and the plan-input area.
    void ANZEIGE_Blockfilterbereich_Anzeigen(bool logBlockfilter, bool logTippplanEingabe);
    // Closes the simulation area when it is shown, bringing the fixture and middle frames back.
    void ANZEIGE_Simulationsbereich_Anzeigen();
    // True shows the stored simulation rows in place of the fixture and middle frames, false hides them.
    void ZK_GridSimulation_Anzeigen(bool logAnzeigen);
    // The random-reduction frame's right click: asks "Simulation" and shows the rows on Yes.
    void frameFilterart_Simulation(int iFrame);
    void cmdProgrammfunktion_Click(int iIndex);
    void cmdProgrammfunktion_MenuClick(int iItem);
    void cmdTippErstellen_Click();
    // The click of the tip-file name: the base-filter window first, then the stored lines.
    void BASISFILTER_Stapellauf_Durchführen();
    void frameTippErstellen_DblClick();
    void cmdTippBearbeiten_Click();

signals:
    // The window was arranged for a part.
    void partArranged(const QString& sTeil);

public:

    // ---- the roles of a run ----
    void setBarVisible(bool visible) override;
    void setRange(int maximum) override;
    void setValue(int value) override;
    void setHint(const QString& text) override;
    bool cancelRequested() const override;
    void processEvents() override;
    void refreshViews() override;
    bool isTipWindow() const override { return true; }
    QString partShown() const override;
    // ANZEIGE_Form_Anpassen: arranges the window for a part code.
    void arrangeForPart(const QString& sTeil) override;
    void setCreateFrameCaption(const QString& sCaption) override;
    void setDifferenceModeCaption(const QString& sCaption) override;
    void showHintState(bool logWarten, const QString& sHinweis) override;
    void clearRowGrids() override;
    void clearTipRows() override;
    void showRunning(bool logLäuft) override;
    void showCancelButton(bool logLäuft) override;
    void lockFrames(const QString& sSperrKey, bool logSperren) override;
    const filters::RunContext& run() override { return context_; }
    const filters::RunContext& runContext() const { return context_; }
    filters::SaveState saveState() override;
    void saveTip() override;
    void saveResults() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- areas placed by files of their own (called at the end of buildLayout) ----
    // tip_window_tipfile.cpp: the tip-file panel wired to the window.
    void placeTipFileArea();
    void tipFileAreaRefreshed();
    bool askLeaveTip(const QString& sAnlass);
    void reloadTip();
    // The window makes room for the notes: the fixture frame steps aside while they are typed.
    void widenForNotes(bool logBreit);
public:
    tipwindow::TipFilePanel* tipFilePanel() const { return tipFile_; }
    tipwindow::TipInfoPanel* infoPanel() const { return info_; }
    // The new tip: presets from the user's settings, then the hint that tells them.
    void Neuanlage_Vorbelegen();
    void Hinweis_Tipp_Neuanlage_Anzeigen();
    // After a save: the file frame shows the saved tip.
    void tipFileSaved();
    void enableRestore(bool logEnabled) override;
private:
    tipwindow::TipFilePanel* tipFile_ = nullptr;
    tipwindow::TipInfoPanel* info_ = nullptr;
    // The INFO frame grows over the part area or gives it back.
    void infoWidthChanged(bool logBreit);
    void infoRowsPerSlipChanged(bool logGetippt);
    // The super match's separator under game 13 of the game grids (bet type "DE15" only).
    void placeSuperMatchLines();
    std::shared_ptr<tipwindow::TipFileSaveLink> saveLink_; // shared: its deleter is made where the link is complete
    QString presetFor_;      // the new tip whose presets were made
    QWidget* notesPlace_ = nullptr; // holds the frame's place in the layout while it is wide
    int notesRow_ = -1, notesColumn_ = -1, notesRowSpan_ = 1, notesColumnSpan_ = 1;
    // -- end of the tip-file area --

    // tip_window_evaluation.cpp: the win-evaluation panel wired to the window, the hit
    // evaluation of the create frame and the odds levels.
    void placeEvaluationArea();
    void widenEvaluation(bool logBreit);
public:
    tipwindow::WinEvaluationPanel* winEvaluationPanel() const { return winPanel_; }

    // Closes the wide views before another view of the middle frame is shown.
    void Breite_Ansichten_Zurücksetzen();
    void chkTrefferAutomatik_Click();
    void cmdTrefferAuswerten_Click();
    // The part shown changed: a wide panel is narrowed when another part is shown.
    void evaluationAreaShown(const QString& sTeil);


    // tip_window_fixture.cpp: wide and normal width of the fixture grid.
    // The fixture grid counts as wide when it is more than 7000 twips wide.
    bool spielplanBreit() const;
    void SPIELPLAN_GridSpielplan_Größe_Anpassen(bool logBreit);
    // The fixture frame's controls: the flag switches the grid's width (a result being typed
    // is kept), the labels open the guarantee table, the tip's folder, the rank-class lookup.
    void Image1_Click();
    void lblDIV_Click(int iIndex);
    // Austrian bet types: the fixture's game numbers in the row headers of the grids with a row per game.
    void SPIELPLAN_Tippgrids_Spielnummern_Setzen();

private:
    void gwAnzTippfelderGeändert(const QString& sFelder, bool logGetippt);
    tipwindow::WinEvaluationPanel* winPanel_ = nullptr;
    // The hit evaluation on demand; the automatic switch empties the win list first.
    void trefferAuswerten(bool logGewinnlisteLeeren);
    QRect narrowPanels_; // the place of the part containers while the panel is narrow
    // Each result view colours hits as its own "Treffer färben" box says (after every view exists).
    void installHitColouring();
    // -- end of the evaluation area --

    // tip_window_fixture.cpp
    void placeFixtureArea();
    void fixtureGridFilled();

    // The plan area: basis choice, prognosis panel and the plan beside the blocks.
    void placePlanArea();
    tipwindow::PlanArea* plan_ = nullptr;

public:
    tipwindow::PlanArea* planArea() const { return plan_; }
    // A plan changed by hand also ends the automatic transfer of the prognosis.
    void resetTipFrom(const QString& sTeil) override;
    void countsChanged(int iBlockNr) override;

private:
    // -- end of the plan area --

    // The filter area: the panels of the filter and reduction stages with their handlers.
    void placeFilterArea();
    tipwindow::FilterArea* filter_ = nullptr;

public:
    tipwindow::FilterArea* filterArea() const { return filter_; }

    // ---- BlockFilterView: the block display goes to the filter area ----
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
    // -- end of the filter area --

    // The auxiliary menu and the fixture-list button.
    void placeAuxiliaryArea();
    void placeFrameSwitches();
public:
    tipwindow::AuxiliaryArea* auxiliaryArea() const { return auxiliary_; }
private:
    tipwindow::AuxiliaryArea* auxiliary_ = nullptr;
    // -- end of the auxiliary area --

    // Life cycle of a shown tip: results, settings read at load, editing hints, name check.
    void resultForecastAndChecks();
    void showEditingHints();
    void checkTipNameWeek();
    void showAutomaticTooltip();

    void buildLayout();
    void readDisplayOptions();
    void resultsChanged(int iSpiel);

    QString sAngezeigterTipp;
    void buildBottomStrip();
    void placeFrames();
    void tipStateSet(bool released);
    void gameChosen(int g);
    void setFrameTitles(const QString& sTeil);
    void adoptPlacedControls();
    void connectAreas();
    bool logOhneSpeicherAbfrage = false;
    // Frames and controls the window places and wires but shows to nobody else.
    QGroupBox* frameBlockfilter;          // block buttons of the block filters (placed by their area)
    QGroupBox* frameBasissystemMini;      // short basis display (placed by the plan area)
    QWidget* frameFilterErfolge;          // the counts per stage (the filter area's panel when it has one)
    QWidget* partPanels;                  // the right-hand area that holds the part containers
    QWidget* createPage;                                         // the create frame's controls at fixed places
    filters::ProgramFunctionBar* programFunctions;               // picWechsel
    // The window's frames and controls (read through the accessors above).
    QGroupBox* frameSpielplan_ = nullptr;
    QGroupBox* frameTippplanFürEingabe_ = nullptr;
    QWidget* picBlockfilter_ = nullptr;             // criterion inputs of TZ, GT, SQ, DF (placed by their area)
    widgets::ControlArray<QWidget> picSpRkZk_;      // 1 W/Q, 2 rank, 3 random reduction (placed by their areas)
    QGroupBox* frameBrevalonSimulation_ = nullptr;  // stands in for the fixture and middle frames while a simulation shows
    QGroupBox* frameTippErstellen_ = nullptr;
    QWidget* picWechsel_ = nullptr;
    widgets::ControlArray<QPushButton> cmdProgrammfunktion_; // 0..10
    QPushButton* cmdTippErstellen_ = nullptr;
    QPushButton* cmdTippBearbeiten_ = nullptr;
    QPushButton* cmdAbbrechen_ = nullptr;
    QPushButton* cmdBitteWarten_ = nullptr;
    QProgressBar* progBar_ = nullptr;
    QLabel* lblHinweis_ = nullptr;
    QLineEdit* txtEinsatzJeTipp_ = nullptr;
    evaluation::TipFixtureGrid* fixtureGrid_ = nullptr;
    evaluation::WinEvaluationView* winEvaluation_ = nullptr;
    tipplan::TipPlanInputGrid* planGrid_ = nullptr;
    filters::TipCreatePanel* tipCreate_ = nullptr;  // frameTippErstellen
    QCheckBox* chkTrefferAutomatik_ = nullptr;
    QPushButton* cmdTrefferAuswerten_ = nullptr;
    OddsLevelButtons* oddsLevels_ = nullptr;
    QFrame* LineGrid0_ = nullptr;                   // the super match's separator line of the fixture grid (its own)
    reductions::SimulationGrid* simulationGrid_ = nullptr;
    bool logTastatureingabe_ = false;
    bool activating_ = false;
    // The window as each role of a run; the reduction views are added with the filter area.
    filters::RunContext context_{.progressRole = this,
                                 .linkRole = this,
                                 .blockViewRole = this,
                                 .frameRole = this,
                                 .displayRole = this};
};
