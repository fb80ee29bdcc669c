#pragma once
// The tip window's frame as a run sees it: the part shown and its arrangement, the create
// frame's caption and hint state, the restore button, the row views cleared, and the W/Q
// displays of the filter area.
#include "filters/run_context.h"

namespace evaluation {
class WinEvaluationView;
}
namespace filters {
class TipCreatePanel;
}

namespace tipwindow {

class FilterArea;
class PartArrangement;
class TipFilePanel;
class TipInfoPanel;

class TipWindowFrame : public filters::WindowFrame {
public:
    struct Parts {
        PartArrangement* parts = nullptr;
        filters::TipCreatePanel* create = nullptr;
        TipFilePanel* tipFile = nullptr;
        TipInfoPanel* info = nullptr;
        evaluation::WinEvaluationView* winEvaluation = nullptr;
        FilterArea* filter = nullptr;
    };
    explicit TipWindowFrame(const Parts& parts) : p_(parts) {}

    bool isTipWindow() const override { return true; }
    QString partShown() const override;
    // ANZEIGE_Form_Anpassen: arranges the window for a part code.
    void arrangeForPart(const QString& sTeil) override;
    void setCreateFrameCaption(const QString& sCaption) override;
    void showHintState(bool logWarten, const QString& sHinweis) override;
    void enableRestore(bool logEnabled) override;
    void clearRowGrids() override;
    void clearTipRows() override;
    // ---- the probability and odds bounds and analyses of the filter area ----
    void showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert) override;
    void showWQBounds() override;
    void showSimulationNote(int iNr, const QString& sCaption) override;
    void redrawWQGrids() override;
    void setDifferenceModeCaption(const QString& sCaption) override;

private:
    Parts p_;
};

} // namespace tipwindow
