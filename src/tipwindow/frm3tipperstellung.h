#pragma once
// The tip-creation window: a frame that builds its layout, places the panels of the tip per
// part and wires their signals. The life cycle of the tip, the part arrangement, the commands,
// the fixture frame and the hit evaluation are controllers of their own, and so is each role
// that a run sees of the window.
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
class RunStatus;
class TipFilePanel;
class TipFileSaveLink;
class TipInfoPanel;
class TipLifeCycle;
class TipLink;
class TipWindowFrame;
class WinEvaluationPanel;
} // namespace tipwindow

// The window places the panels and controllers; the roles of a run are small objects of
// their own that it owns and hands out through runContext().
class frm3TippErstellung : public QDialog {
    Q_OBJECT
public:
    explicit frm3TippErstellung(QWidget* owner = nullptr);
    ~frm3TippErstellung() override;

    // ---- frames, panels and controls (read by the tests and the program's wiring) ----
    QGroupBox* frameSpielplan() const { return frameSpielplan_; }
    QGroupBox* frameTippplanFürEingabe() const { return frameTippplanFürEingabe_; }
    QWidget* picBlockfilter() const { return picBlockfilter_; }
    QGroupBox* frameBrevalonSimulation() const { return frameBrevalonSimulation_; }
    QLineEdit* txtEinsatzJeTipp() const { return txtEinsatzJeTipp_; }
    QLineEdit* txtEinsatzJeSchein() const { return txtEinsatzJeSchein_; }
    evaluation::TipFixtureGrid* fixtureGrid() const { return fixtureGrid_; }
    evaluation::WinEvaluationView* winEvaluation() const;
    tipplan::TipPlanInputGrid* planGrid() const { return planGrid_; }
    filters::TipCreatePanel* tipCreate() const { return tipCreate_; }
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
    // The row engine's link and the save role of the window.
    tipwindow::TipLink* tipLink() const { return tipLink_.get(); }
    // The roles of a run on this window.
    const filters::RunContext& runContext() const { return context_; }

    // Shows the current tip unless it is shown already.
    void Form_Activate();

signals:
    // The window was arranged for a part.
    void partArranged(const QString& sTeil);
    // The stake per row was typed (sEinsatz as typed); g_TIPP_dEinsatzJeTipp holds its value.
    void stakePerRowChanged(const QString& sEinsatz);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildBottomStrip();
    void buildAreas();
    void placePlanPanels();
    void placeFilterPanels();
    void placeFrames();
    void adoptPlacedControls();
    void createControllers();
    void connectAreas();
    // The window's height that shows every game of the plan without scrolling.
    int wholePlanHeight() const;

    // The frames and panels the window places.
    QGroupBox* frameSpielplan_ = nullptr;
    QGroupBox* frameTippplanFürEingabe_ = nullptr;
    QGroupBox* frameBlockfilter_ = nullptr;        // block buttons of the block filters (placed by their area)
    QGroupBox* frameBasissystemMini_ = nullptr;    // short basis display (placed by the plan area)
    QGroupBox* frameBrevalonSimulation_ = nullptr; // stands in for the fixture and middle frames while a simulation shows
    QWidget* picBlockfilter_ = nullptr;            // criterion inputs of TZ, GT, SQ, DF (placed by their area)
    widgets::ControlArray<QWidget> picSpRkZk_;     // 1 W/Q, 2 rank, 3 random reduction (placed by their areas)
    QWidget* picBlockfilterNote_ = nullptr;        // the containers' placeholder notes, hidden once filled
    widgets::ControlArray<QWidget> picSpRkZkNote_;
    QWidget* partPanels_ = nullptr;                // the right-hand area that holds the part containers
    QLineEdit* txtEinsatzJeTipp_ = nullptr;
    QLineEdit* txtEinsatzJeSchein_ = nullptr; // the stake of a full slip, from the stake per row
    void showSlipStake();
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
    // The roles of a run; made before the controllers that use them, and gone after them.
    std::unique_ptr<tipwindow::RunStatus> runStatus_;
    std::unique_ptr<tipwindow::TipWindowFrame> frame_;
    std::unique_ptr<tipwindow::TipLink> tipLink_;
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
    int screenLeastHeight_ = 0; // the least height the screen allows, before the main window's status bar
    // The roles of a run; the block display is the filter area, the reduction views its panels.
    filters::RunContext context_;
};
