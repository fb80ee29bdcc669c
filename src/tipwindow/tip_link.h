#pragma once
// The tip window as the row engine and the save question see it: a reset of the tip from a
// part on, the counts shown anew, the views refreshed, and the tip and its results saved.
#include "filters/tip_window_state.h"
#include "tipplan/tip_window_link.h"

namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
class TipCreatePanel;
}

namespace tipwindow {

class PlanArea;
class TipLifeCycle;

class TipLink : public tipplan::TipWindowLink, public filters::SaveWindow {
public:
    TipLink(const filters::RunContext& run, PlanArea& plan, evaluation::TipFixtureGrid& fixtureGrid, filters::TipCreatePanel& create)
        : run_(run), plan_(plan), fixtureGrid_(fixtureGrid), create_(create)
    {
    }
    // The life cycle is made after the link (its presets reset through the link).
    void setLifeCycle(TipLifeCycle& lifeCycle) { lifeCycle_ = &lifeCycle; }

    // ---- TipWindowLink ----
    // A plan changed by hand also ends the automatic transfer of the prognosis.
    void resetTipFrom(const QString& sTeil) override;
    void countsChanged(int iBlockNr) override;
    void refreshViews() override;

    // ---- SaveWindow ----
    const filters::RunContext& run() override { return run_; }
    filters::SaveState saveState() override;
    void saveTip() override;
    void saveResults() override;

private:
    const filters::RunContext& run_;
    PlanArea& plan_;
    evaluation::TipFixtureGrid& fixtureGrid_;
    filters::TipCreatePanel& create_;
    TipLifeCycle* lifeCycle_ = nullptr;
};

} // namespace tipwindow
