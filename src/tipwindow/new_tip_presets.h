#pragma once
// A new tip's presets from the user's settings (stake, fixture list, prognosis, ways, basis,
// reduction proposal) and the hint that tells them.
namespace evaluation {
class TipFixtureGrid;
}
namespace reductions {
class RandomPanel;
}
namespace tipplan {
class TipPlanInputGrid;
class TipWindowLink;
} // namespace tipplan

namespace tipwindow {

class PlanArea;
class TipFilePanel;

class NewTipPresets {
public:
    struct Parts {
        PlanArea* plan = nullptr;
        tipplan::TipPlanInputGrid* planGrid = nullptr;
        reductions::RandomPanel* random = nullptr; // may be missing
        TipFilePanel* tipFile = nullptr;
        evaluation::TipFixtureGrid* fixtureGrid = nullptr;
    };
    NewTipPresets(const Parts& parts, tipplan::TipWindowLink& link);

    void preset();
    // The hint on the presets; refusing them leaves an empty plan, no prognosis, the full system.
    void showHint();

private:
    Parts p_;
    tipplan::TipWindowLink& link_;
};

} // namespace tipwindow
