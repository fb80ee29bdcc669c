#pragma once
// The batch run over the base-filter lines of the tip's settings: each line becomes a base-tip
// block and a random reduction; the rows of all lines are collected and become the tip.
namespace filters {
class RunWindow;
}

namespace tipwindow {

class FilterArea;
class PartArrangement;
class PartCommands;
class TipLifeCycle;

class BaseFilterRun {
public:
    BaseFilterRun(filters::RunWindow& run, FilterArea& filter, PartCommands& commands, PartArrangement& parts, TipLifeCycle& lifeCycle);
    void run();

private:
    filters::RunWindow& run_;
    FilterArea& filter_;
    PartCommands& commands_;
    PartArrangement& parts_;
    TipLifeCycle& lifeCycle_;
};

} // namespace tipwindow
