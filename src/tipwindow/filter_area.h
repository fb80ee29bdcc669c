#pragma once
// The filter area of the tip window: the panels of the block filters, the probability and odds
// filter and the two reductions, with their captions, menus and handlers. The window hands it
// the parents of its panels and the roles it uses, and places the panels itself; what the
// window must follow arrives by signals. The area is the block display of a run itself.
#include "filters/run_context.h"
#include "widgets/control_array.h"

#include <QChar>
#include <QObject>
#include <QString>

class QLabel;
class QMenu;
class QPushButton;
class QGroupBox;
class QWidget;
namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
class BlockFilterPanel;
class TipCreatePanel;
class DifferencePanel;
class ProbabilityAnalysisGrids;
class ProbabilityPanel;
class ProgramFunctionBar;
class ResultRowForecastView;
class SequencePanel;
class TipCountsPanel;
} // namespace filters
namespace reductions {
class RandomPanel;
class RankPanel;
} // namespace reductions

namespace tipwindow {

class FilterBlockInputs;
class PlanArea;
class RangePreviewPanel;

// The containers of the window that parent the area's panels; the window places the panels
// in them (the accessors below) and hides its own placeholder notes.
struct FilterAreaPlaces {
    QGroupBox* blockFrame = nullptr;  // frameBlockfilter: the block buttons
    QWidget* blockInputs = nullptr;   // picBlockfilter: the criterion inputs of TZ, GT, SQ, DF
    QWidget* probability = nullptr;   // picSpRkZk(1)
    QWidget* rank = nullptr;          // picSpRkZk(2)
    QWidget* random = nullptr;        // picSpRkZk(3)
};

class FilterArea : public QObject, public filters::BlockFilterView {
    Q_OBJECT
public:
    FilterArea(const filters::RunContext& run, evaluation::TipFixtureGrid& fixtureGrid, filters::ProgramFunctionBar& functions,
               PlanArea& plan, const FilterAreaPlaces& places, filters::TipCreatePanel& create, QWidget* window);
    // Clears the hooks that lead into the window: a box that loses the focus while the
    // window closes must not call back into it.
    ~FilterArea() override;

    filters::BlockFilterPanel* blockPanel() const { return blockPanel_; }
    filters::SequencePanel* sequencePanel() const { return sequencePanel_; }
    filters::DifferencePanel* differencePanel() const { return differencePanel_; }
    filters::TipCountsPanel* countsPanel() const { return countsPanel_; }
    filters::ProbabilityPanel* probabilityPanel() const { return probabilityPanel_; }
    // The W/Q page: the probability panel with its tools, forecast and analysis grids.
    QWidget* probabilityPage() const { return probabilityPage_; }
    filters::ProbabilityAnalysisGrids* wqAnalysis() const { return wqAnalysis_; }
    filters::ResultRowForecastView* wqForecast() const { return wqForecast_; }
    QMenu* mnuWQAnalyse() const { return mnuWQAnalyse_; } // items 1..5
    QLabel* lblGefiltertWQ(int iZeile) const { return lblGefiltertWQ_(iZeile); }
    reductions::RankPanel* rankPanel() const { return rankPanel_; }
    reductions::RandomPanel* randomPanel() const { return randomPanel_; }
    RangePreviewPanel* rangePreview() const { return rangePreview_; }
    FilterBlockInputs* blockInputs() const { return blockInputs_; }

    // The area follows the part shown.
    void filterAreaShown(const QString& sTeil);
    // The rank panel shows the tip's settings: the run's precondition and the mode loop read
    // its controls, so a tip read from its file must not wait for the part to be visited.
    void showRankInputs();

    // ---- BlockFilterView: the block display of the pipeline goes to the panel of the kind ----
    bool invalidLimit(int iZeile, QString& sTitel, QString& sTooltip) override;
    void showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen) override;
    void showSelection(int iArt, int iBlockNr) override;
    void showCounts(int iBlockNr) override;
    void showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen) override;
    void clearResultLabels(int iVonZeile, int iBisZeile) override;
    void showSequenceCounts(int iBlockNr, int iMaxH) override;
    void releaseColours() override;
    // The probability and odds bounds and analyses.
    void showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert);
    void showWQBounds();
    void redrawWQGrids();
    void setDifferenceModeCaption(const QString& sCaption);
    // The 27 creations with one to three nine-sequence files in the shown sequence block.
    void sequenceSimulationSeries();

signals:
    // The random-reduction panel's right click: the stored simulation rows are wanted.
    void simulationWanted();
    // The nine-sequence test series loaded the next file: the rows are to be created.
    void createWanted();
    // The random-reduction panel asks for the played structure in the INFO frame.
    void playedStructureWanted();
    // The sequence panel's right click: the simulation series is offered.
    void sequenceSimulationWanted();
    // The simulation series loaded the sequences of its next step, and ran all its steps.
    void seriesStepLoaded();
    void seriesFinished();

private:
    void optWQFilterungOnOff_click(int iIndex);
    void optWQPrognArt_Click(int iIndex);
    void txtWQPrognTab_Change();
    void cmdWQAnalyse_MenuItem(int iItem);
    void gridSequenzen_CaptionClick();
    void gridSequenzen_DoubleClick(int iZeile);
    void exportWQTable(int iItem);
    void quickExportWQTable(bool odds);
    // The user's optimal-mode default in its check box while no reduction is set.
    void showOptimalDefault();

    const filters::RunContext& run_;
    evaluation::TipFixtureGrid& fixtureGrid_;
    filters::ProgramFunctionBar& functions_;
    PlanArea& plan_;
    filters::TipCreatePanel& create_; // the create frame: whether rows may be created or edited
    QWidget* window_;

    filters::BlockFilterPanel* blockPanel_ = nullptr;
    filters::SequencePanel* sequencePanel_ = nullptr;
    filters::DifferencePanel* differencePanel_ = nullptr;
    filters::TipCountsPanel* countsPanel_ = nullptr;
    filters::ProbabilityPanel* probabilityPanel_ = nullptr;
    QWidget* probabilityPage_ = nullptr;
    filters::ProbabilityAnalysisGrids* wqAnalysis_ = nullptr;
    filters::ResultRowForecastView* wqForecast_ = nullptr;
    QMenu* mnuWQAnalyse_ = nullptr;
    widgets::ControlArray<QLabel> lblBetroffenWQ_; // 15, 16
    widgets::ControlArray<QLabel> lblGefiltertWQ_; // 15, 16
    widgets::ControlArray<QPushButton> cmdWQFilterINFO_; // 0..2
    reductions::RankPanel* rankPanel_ = nullptr;
    reductions::RandomPanel* randomPanel_ = nullptr;
    RangePreviewPanel* rangePreview_ = nullptr;
    FilterBlockInputs* blockInputs_ = nullptr;
    QChar sqSeriesLetter_; // the nine-sequence file the test series loaded last
};

} // namespace tipwindow
