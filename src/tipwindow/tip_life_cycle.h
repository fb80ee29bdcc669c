#pragma once
// The life cycle of the tip shown in the tip window: opening (a stored tip is read, a new one
// preset), the views refreshed after a load or a run, results typed in the fixture grid, the
// hints of a stored tip, and leaving with or without the save question.
#include <QObject>
#include <QString>
#include <functional>

class QDialog;
namespace evaluation {
class TipFixtureGrid;
class WinEvaluationView;
} // namespace evaluation
namespace filters {
class ProgramFunctionBar;
struct RunContext;
class SaveWindow;
class TipCreatePanel;
} // namespace filters
namespace tipplan {
class TipPlanInputGrid;
}

namespace tipwindow {

class AuxiliaryArea;
class FilterArea;
class FixtureFrame;
class HitEvaluation;
class NewTipPresets;
class PlanArea;
class TipFilePanel;
class TipInfoPanel;

class TipLifeCycle : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QDialog* window = nullptr;
        TipInfoPanel* info = nullptr;
        evaluation::TipFixtureGrid* fixtureGrid = nullptr;
        tipplan::TipPlanInputGrid* planGrid = nullptr;
        PlanArea* plan = nullptr;
        FilterArea* filter = nullptr;
        TipFilePanel* tipFile = nullptr;
        evaluation::WinEvaluationView* winEvaluation = nullptr;
        filters::TipCreatePanel* create = nullptr;
        // The window's stake box: shows the tip's stake, editable where the bet type allows it.
        std::function<void(const QString&)> showStake;
        std::function<void(bool)> enableStake;
        AuxiliaryArea* auxiliary = nullptr;
        filters::ProgramFunctionBar* functions = nullptr;
        FixtureFrame* fixtureFrame = nullptr;
        HitEvaluation* hits = nullptr;
        NewTipPresets* presets = nullptr;
    };
    // run: the pipeline's view of the window; save: what the save question asks and runs.
    TipLifeCycle(const Parts& parts, const filters::RunContext& run, filters::SaveWindow& save, QObject* parent);

    // Form_Activate: shows the current tip unless it is shown already.
    void open();
    // Reads the tip shown again; withHints false: without the hints of opening a stored tip
    // (the window reads back the tip it was opened on, after a run that replaced its rows).
    void reload(bool withHints = true);
    // Tippfenster_Aktualisieren: every area shows the tip read or preset.
    void showTip();
    // Refreshes every view of the tip (after a run, a result entry, a reset, a new basis).
    void refreshViews();
    // A result (game iSpiel; 0 all deleted, -1 a prize quote) was typed in the fixture grid.
    void resultsChanged(int iSpiel);
    // The list in memory holds new results (typed, or read again from a file): the result
    // views are built anew, the win evaluation as its automatic says.
    void resultsArrived();
    // The odds forecast of the result row with the W/Q check, then the bound check of the block shown.
    void resultForecastAndChecks();
    // The display options and the user's settings that runs and loading read from memory.
    void readDisplayOptions();
    // The save question before leaving; false keeps the tip open.
    bool askLeave(const QString& sAnlass);
    // Closes the window without the save question (it was asked or is not wanted).
    void closeQuietly();
    // True when a close of the window must ask the save question first.
    bool closeAsks() const;

private:
    void tipFileShown();
    void showEditingHints();
    void checkTipNameWeek();
    Parts p_;
    const filters::RunContext& run_;
    filters::SaveWindow& save_;
    QString shownTip_;       // the tip the window shows
    QString presetFor_;      // the new tip whose presets were made
    bool activating_ = false;
    bool closeQuietly_ = false;
    bool quietOpening_ = false; // the opening shows no editing hints
};

} // namespace tipwindow
