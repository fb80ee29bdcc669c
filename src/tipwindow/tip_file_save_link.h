#pragma once
// The tip window as the save routines of the tip files see it: the writer's progress and
// frame lock, and the window a Yes of the save question runs on; the save itself writes the
// whole file set and reports the saved state there.
#include "tipfiles/tip_save.h"

namespace evaluation {
class TipFixtureGrid;
}
namespace tipwindow {
class TipFilePanel;
}

namespace tipwindow {

class TipFileSaveLink : public tipfiles::TipSaveWindow {
public:
    // window: the tip window's own save role, whose run shows the writer's progress and locks.
    TipFileSaveLink(filters::SaveWindow& window, TipFilePanel& panel, evaluation::TipFixtureGrid& fixtureGrid)
        : w_(window), panel_(panel), fixtureGrid_(fixtureGrid)
    {
    }

    // ---- TipSaveWindow ----
    QString fileNameText() override;
    void takeFixtureGrid() override;
    void showSaved() override;
    void saveAs() override;
    filters::SaveState saveState() override;
    void saveTip() override;
    void saveResults() override;

    // ---- what the writer and the save question need of the window ----
    core::Progress& progress() override;
    tipfiles::LockFrames frameLock() override;
    const filters::RunContext& run() override;

private:
    filters::SaveWindow& w_;
    TipFilePanel& panel_;
    evaluation::TipFixtureGrid& fixtureGrid_;
};

} // namespace tipwindow
