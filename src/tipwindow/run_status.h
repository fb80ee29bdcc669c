#pragma once
// The progress and status of a run in the tip window's create frame: the bar, the hint line,
// the running and cancel buttons, and the window's frames locked while a run or a save works.
#include "filters/run_context.h"

#include <utility>

class QWidget;
namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
class ProbabilityPanel;
class TipCreatePanel;
} // namespace filters
namespace reductions {
class RandomPanel;
}

namespace tipwindow {

class TipInfoPanel;

class RunStatus : public core::Progress, public filters::RunDisplay {
public:
    // window: whose frames a lock disables, with its part switch functionSwitch; create: the
    // frame with the bar, hint and buttons.
    RunStatus(QWidget* window, filters::TipCreatePanel& create, QWidget* functionSwitch)
        : window_(window), create_(create), functionSwitch_(functionSwitch)
    {
    }

    // ---- Progress ----
    void setBarVisible(bool visible) override;
    void setRange(int maximum) override;
    void setValue(int value) override;
    void setHint(const QString& text) override;
    void setHintColoured(const QString& text, int colour) override;
    void setHintColour(int colour) override;
    bool cancelRequested() const override;
    void processEvents() override;

    // ---- RunDisplay ----
    void lockFrames(const QString& sSperrKey, bool logSperren) override;
    void showRunning(bool logLäuft) override;
    void showCancelButton(bool logLäuft) override;
    void beginDriverRun(const QString& sBisTeil) override;
    void markOddsAnalysis(bool logAnalyse) override;
    void endDriverRun(bool logAbbruch) override;

    // The panels a driver run resets, marks and brings back; given once they exist.
    struct Views {
        TipInfoPanel* info = nullptr;
        evaluation::TipFixtureGrid* fixtureGrid = nullptr;
        filters::ProbabilityPanel* probability = nullptr;
        reductions::RandomPanel* random = nullptr;
        tipplan::TipWindowLink* link = nullptr;
    };
    void setViews(const Views& views) { views_ = views; }

private:
    QWidget* window_;
    filters::TipCreatePanel& create_;
    QWidget* functionSwitch_;
    Views views_;
    std::pair<QString, QString> runView_; // view and choice frame of the middle frame at the run's start
};

} // namespace tipwindow
