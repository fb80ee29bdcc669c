#pragma once
// What a filter run needs of the window that started it, one small role per concern:
// progress (core::Progress), the link of the row engine (tipplan::TipWindowLink), the
// block-filter view, the window frame, the run display and the views of the rank and
// random reductions. The tip-creation window fills every role; a role left unset falls
// back to an empty one, so tests, benchmarks and other windows pass only what they show.
// A function takes the single role it uses, or the context where it needs several.
#include "core/progress.h"
#include "tipplan/tip_window_link.h"

#include <QString>

namespace reductions {
class RankView;
class RandomView;
} // namespace reductions

namespace filters {

// The block display of the block-filter kinds.
class BlockFilterView {
public:
    virtual ~BlockFilterView() = default;
    // The minimum or maximum field of criterion row iZeile of the shown block is marked
    // inadmissible; gives the field's tool-tip title and text.
    virtual bool invalidLimit(int iZeile, QString& sTitel, QString& sTooltip) { return false; }
    // The block display of a kind up to its results: status hint, block grid scrolled, block
    // buttons, inputs, frame titles, counts and results of block iBlockNr.
    virtual void showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen) {}
    // After the selection of a block was taken over (its count and ranges are stored): the
    // preview closed, the selection marked in the fixture grid, the block grid and the plan
    // grid of the filter view, the ranges on the range buttons, the program-function
    // captions, the inputs enabled and the filter check of the block.
    virtual void showSelection(int iArt, int iBlockNr) {}
    virtual void showCounts(int iBlockNr) {}
    virtual void showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen) {}
    virtual void clearResultLabels(int iVonZeile, int iBisZeile) {}
    // The sequence table shows the analysis counts g_SQ_nAnalyseAnzahl for h = 0..iMaxH
    // (iMaxH < 0: the count columns hidden).
    virtual void showSequenceCounts(int iBlockNr, int iMaxH) {}
    // Once the window is free again (run ended, tip released): the criterion fields of the
    // current kind marked in muted colours get the same marking in normal colours.
    virtual void releaseColours() {}
};

// The frame of the tip window: its parts, captions, hint state and row views.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    // True for the tip-creation window: only it shows the block filters and the counts.
    virtual bool isTipWindow() const { return false; }
    // The part shown ("TP", "TZ", ..., "GW"); empty on windows without parts.
    virtual QString partShown() const { return {}; }
    // Arranges the window for a part; it also sets g_BLOCKFILTER_iFilterArtNr for that part.
    virtual void arrangeForPart(const QString& sTeil) {}
    virtual void setCreateFrameCaption(const QString& sCaption) {}
    // The "Erzeugen notwendig" state: the hint with the wait button (logWarten) or the
    // create button.
    virtual void showHintState(bool logWarten, const QString& sHinweis) {}
    virtual void enableRestore(bool logEnabled) {}
    // After a reset: grids of rows, hit balance, win evaluation, open games, slips and
    // desired percentages cleared.
    virtual void clearRowGrids() {}
    // Before the stages of a run: only the grid of the tip rows cleared.
    virtual void clearTipRows() {}
    // The number of betting slips for the rows played.
    virtual void recountSlips() {}
    // The affected and removed counts of the W/Q criterion rows 15 and 16 (texts, empty when unset).
    virtual void showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert) {}
    // The W/Q bound inputs show g_WQ_sMin / g_WQ_sMax again; the simulation notes (1 the
    // probability, 2 the odds analysis) show a caption, empty to hide them; the analysis
    // grids are redrawn from the analysis results.
    virtual void showWQBounds() {}
    virtual void showSimulationNote(int iNr, const QString& sCaption) {}
    virtual void redrawWQGrids() {}
    // The caption of the difference filter's quick-mode box during a run.
    virtual void setDifferenceModeCaption(const QString& sCaption) {}
};

// The driver's run on the window: frames locked under a key, the running state, the cancel
// button; before the stages the window remembers the view of its middle frame and marks the
// W/Q headings for an odds analysis or a real run, after them it restores that view.
class RunDisplay {
public:
    virtual ~RunDisplay() = default;
    virtual void lockFrames(const QString& sSperrKey, bool logSperren) {}
    virtual void showRunning(bool logLäuft) {}
    virtual void showCancelButton(bool logLäuft) {}
    // The random reduction's result back to whole percentages, the view of the middle frame
    // remembered and the fixture grid drawn afresh.
    virtual void beginDriverRun(const QString& sBisTeil) {}
    // logAnalyse: the run only prepares the odds analysis, whose simulation notes show for the
    // filters with bounds and whose headings count "entfernbar" rows; otherwise the notes hide
    // and the headings count the rows "entfernt".
    virtual void markOddsAnalysis(bool logAnalyse) {}
    // The remembered view comes back (without one, every view is refreshed).
    virtual void endDriverRun(bool logAbbruch) {}
};

// The roles of one run. Built by the window that starts it and passed down by const
// reference; the roles themselves are not owned.
struct RunContext {
    core::Progress* progressRole = nullptr;
    tipplan::TipWindowLink* linkRole = nullptr;
    BlockFilterView* blockViewRole = nullptr;
    WindowFrame* frameRole = nullptr;
    RunDisplay* displayRole = nullptr;
    reductions::RankView* rankViewRole = nullptr;     // unset: the reduction's settings view
    reductions::RandomView* randomViewRole = nullptr; // unset: nothing shown

    core::Progress& progress() const;
    // Unset: the pipeline's own link, resetting the tip without showing anything.
    tipplan::TipWindowLink& link() const;
    BlockFilterView& blockView() const;
    WindowFrame& frame() const;
    RunDisplay& display() const;
};

// A context with every role empty: shows nothing and never cancels.
const RunContext& noContext();

// The row engine's link where no window shows the rows: resets and recounts through the
// pipeline in the given context.
class PipelineLink : public tipplan::TipWindowLink {
public:
    explicit PipelineLink(const RunContext& context) : context_(context) {}
    void resetTipFrom(const QString& sTeil) override;
    void countsChanged(int iBlockNr) override;

private:
    const RunContext& context_;
};

} // namespace filters
