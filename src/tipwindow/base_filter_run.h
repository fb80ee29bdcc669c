#pragma once
// The batch run over the base-filter lines of the tip's settings: each line becomes a base-tip
// block and a random reduction; the rows of all lines are collected and become the tip.
namespace filters {
struct RunContext;
}

namespace tipwindow {

class FilterArea;
class PartArrangement;
class PartCommands;
class TipLifeCycle;

class BaseFilterRun {
public:
    BaseFilterRun(const filters::RunContext& run, FilterArea& filter, PartCommands& commands, PartArrangement& parts, TipLifeCycle& lifeCycle);
    void run();

private:
    const filters::RunContext& run_;
    FilterArea& filter_;
    PartCommands& commands_;
    PartArrangement& parts_;
    TipLifeCycle& lifeCycle_;
};

} // namespace tipwindow
