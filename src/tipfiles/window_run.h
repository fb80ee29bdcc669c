#pragma once
// A window other than the tip-creation window that reads or writes a tip: its "progBar"
// and "lblHinweis" show the progress; it has no frames to lock.
#include "core/window_progress.h"
#include "filters/run_context.h"

namespace tipfiles {

class WindowRun : public core::Progress, public filters::RunDisplay {
public:
    explicit WindowRun(QWidget* window) : progress_(window) {}
    void setBarVisible(bool visible) override { progress_.setBarVisible(visible); }
    void setRange(int maximum) override { progress_.setRange(maximum); }
    void setValue(int value) override { progress_.setValue(value); }
    void setHint(const QString& text) override { progress_.setHint(text); }
    void setHintColoured(const QString& text, int colour) override { progress_.setHintColoured(text, colour); }
    void setHintColour(int colour) override { progress_.setHintColour(colour); }
    void setHintVisible(bool visible) override { progress_.setHintVisible(visible); }
    bool cancelRequested() const override { return progress_.cancelRequested(); }
    void processEvents() override { progress_.processEvents(); }

private:
    core::WindowProgress progress_;
};

} // namespace tipfiles
