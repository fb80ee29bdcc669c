#pragma once
// The tip-creation window: a frame that builds its layout, places the panels of the tip per
// part and wires their signals. The life cycle of the tip, the part arrangement, the commands,
// the fixture frame and the hit evaluation are controllers of their own; the window serves the
// pipeline's roles and hands them on.
#include "filters/tip_window_state.h"
#include "tipwindow/size_picture.h"
#include "tipwindow/window_display.h"
#include "widgets/control_array.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

namespace evaluation {
class TipFixtureGrid;
class WinEvaluationView;
} // namespace evaluation
namespace tipplan {
class TipPlanInputGrid;
}
namespace filters {
class TipCreatePanel;
class ProgramFunctionBar;
} // namespace filters
namespace reductions {
class SimulationGrid;
}
class OddsLevelButtons;
namespace tipwindow {
class AuxiliaryArea;
class BaseFilterRun;
class FilterArea;
class FixtureFrame;
class HitEvaluation;
class NewTipPresets;
class PartArrangement;
class PartCommands;
class PlanArea;
class TipFilePanel;
class TipFileSaveLink;
class TipInfoPanel;
class TipLifeCycle;
class WinEvaluationPanel;
} // namespace tipwindow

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

    // ---- frames, panels and controls (read by the tests and the program's wiring) ----
    QGroupBox* frameSpielplan() const { return frameSpielplan_; }
    QGroupBox* frameTippplanFürEingabe() const { return frameTippplanFürEingabe_; }
    QWidget* picBlockfilter() const { return picBlockfilter_; }
    QGroupBox* frameBrevalonSimulation() const { return frameBrevalonSimulation_; }
    QGroupBox* frameTippErstellen() const;
    QWidget* picWechsel() const;
    QPushButton* cmdTippErstellen() const;
    QPushButton* cmdTippBearbeiten() const;
    QPushButton* cmdBitteWarten() const;
    QLabel* lblHinweis() const;
    QLineEdit* txtEinsatzJeTipp() const { return txtEinsatzJeTipp_; }
    evaluation::TipFixtureGrid* fixtureGrid() const { return fixtureGrid_; }
    evaluation::WinEvaluationView* winEvaluation() const;
    tipplan::TipPlanInputGrid* planGrid() const { return planGrid_; }
    filters::TipCreatePanel* tipCreate() const { return tipCreate_; }
    QCheckBox* chkTrefferAutomatik() const;
    QPushButton* cmdTrefferAuswerten() const;
    OddsLevelButtons* oddsLevels() const;
    QWidget* picSpRkZk(int i) const { return picSpRkZk_(i); }
    QPushButton* cmdProgrammfunktion(int i) const;
    // The typing flag that the numeric boxes of the window share.
    bool typingFlag() const { return typing_; }
    tipwindow::TipFilePanel* tipFilePanel() const { return tipFile_; }
    tipwindow::TipInfoPanel* infoPanel() const { return info_; }
    tipwindow::WinEvaluationPanel* winEvaluationPanel() const { return winPanel_; }
    tipwindow::PlanArea* planArea() const { return plan_; }
    tipwindow::FilterArea* filterArea() const { return filter_; }
    tipwindow::AuxiliaryArea* auxiliaryArea() const { return auxiliary_; }
    tipwindow::TipLifeCycle* lifeCycle() const { return lifeCycle_; }
    tipwindow::NewTipPresets* newTipPresets() const { return presets_.get(); }

    // Shows the current tip unless it is shown already.
    void Form_Activate();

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
    void enableRestore(bool logEnabled) override;
    // A plan changed by hand also ends the automatic transfer of the prognosis.
    void resetTipFrom(const QString& sTeil) override;
    void countsChanged(int iBlockNr) override;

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildBottomStrip();
    void buildAreas();
    void placeFrames();
    void adoptPlacedControls();
    void createControllers();
    void connectAreas();

    // The frames and panels the window places.
    QGroupBox* frameSpielplan_ = nullptr;
    QGroupBox* frameTippplanFürEingabe_ = nullptr;
    QGroupBox* frameBlockfilter_ = nullptr;        // block buttons of the block filters (placed by their area)
    QGroupBox* frameBasissystemMini_ = nullptr;    // short basis display (placed by the plan area)
    QGroupBox* frameBrevalonSimulation_ = nullptr; // stands in for the fixture and middle frames while a simulation shows
    QWidget* picBlockfilter_ = nullptr;            // criterion inputs of TZ, GT, SQ, DF (placed by their area)
    widgets::ControlArray<QWidget> picSpRkZk_;     // 1 W/Q, 2 rank, 3 random reduction (placed by their areas)
    QWidget* partPanels_ = nullptr;                // the right-hand area that holds the part containers
    QWidget* createPage_ = nullptr;                // the create frame's controls at fixed places
    QLineEdit* txtEinsatzJeTipp_ = nullptr;
    evaluation::TipFixtureGrid* fixtureGrid_ = nullptr;
    tipplan::TipPlanInputGrid* planGrid_ = nullptr;
    filters::TipCreatePanel* tipCreate_ = nullptr;
    filters::ProgramFunctionBar* programFunctions_ = nullptr;
    reductions::SimulationGrid* simulationGrid_ = nullptr;
    tipwindow::TipFilePanel* tipFile_ = nullptr;
    tipwindow::TipInfoPanel* info_ = nullptr;
    tipwindow::WinEvaluationPanel* winPanel_ = nullptr;
    tipwindow::PlanArea* plan_ = nullptr;
    tipwindow::FilterArea* filter_ = nullptr;
    tipwindow::AuxiliaryArea* auxiliary_ = nullptr;
    // The controllers.
    tipwindow::PartArrangement* parts_ = nullptr;
    tipwindow::FixtureFrame* fixtureFrame_ = nullptr;
    tipwindow::HitEvaluation* hits_ = nullptr;
    tipwindow::TipLifeCycle* lifeCycle_ = nullptr;
    tipwindow::PartCommands* commands_ = nullptr;
    std::unique_ptr<tipwindow::NewTipPresets> presets_;
    std::unique_ptr<tipwindow::BaseFilterRun> baseFilterRun_;
    std::shared_ptr<tipwindow::TipFileSaveLink> saveLink_; // shared: its deleter is made where the link is complete
    bool typing_ = false;
    // The window as each role of a run; the reduction views are added with the filter area.
    filters::RunContext context_{.progressRole = this,
                                 .linkRole = this,
                                 .blockViewRole = this,
                                 .frameRole = this,
                                 .displayRole = this};
};
