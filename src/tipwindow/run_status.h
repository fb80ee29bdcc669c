#pragma once
// The progress and status of a run in the tip window's create frame: the bar, the hint line,
// the running and cancel buttons, and the window's frames locked while a run or a save works.
#include "filters/run_context.h"

class QWidget;
namespace filters {
class TipCreatePanel;
}

namespace tipwindow {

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
    bool cancelRequested() const override;
    void processEvents() override;

    // ---- RunDisplay ----
    void lockFrames(const QString& sSperrKey, bool logSperren) override;
    void showRunning(bool logLäuft) override;
    void showCancelButton(bool logLäuft) override;

private:
    QWidget* window_;
    filters::TipCreatePanel& create_;
    QWidget* functionSwitch_;
};

} // namespace tipwindow
