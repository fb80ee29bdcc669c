#pragma once
// What a filter run needs of the window that started it, beyond progress and cancel:
// the displays it refreshes between blocks and the marking of inadmissible limits.
// Every member has an empty default, so tests, benchmarks and windows other than the
// tip-creation window pass a plain instance.
#include "tips/progress.h"

#include <QString>

namespace filters {

class RunWindow : public tips::Progress {
public:
    // True for the tip-creation window: only it shows the block filters and the counts.
    virtual bool isTipWindow() const { return false; }

    // Hint line with its colour (Windows colour value: 255 red, 0 black).
    virtual void setHintColoured(const QString& text, int colour) { setHint(text); }

    // The minimum or maximum field of criterion row iZeile of the shown block is marked
    // inadmissible; gives the field's tool-tip title and text.
    virtual bool invalidLimit(int iZeile, QString& sTitel, QString& sTooltip) { return false; }

    // Displays of the tip window (arrangement for a part, block, counts, results, views).
    // The part shown ("TP", "TZ", ..., "GW"); empty on windows without parts.
    virtual QString partShown() const { return {}; }
    // Arranges the window for a part; it also sets g_BLOCKFILTER_iFilterArtNr for that part.
    virtual void arrangeForPart(const QString& sTeil) {}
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
    virtual void setCreateFrameCaption(const QString& sCaption) {}
    virtual void refreshViews() {}
    // After a reset: grids of rows, hit balance, win evaluation, open games, slips and
    // desired percentages cleared.
    virtual void clearRowGrids() {}
    // Before the stages of a run: only the grid of the tip rows cleared.
    virtual void clearTipRows() {}
    // Colour of the hint line, its text kept.
    virtual void setHintColour(int colour) {}
    // The number of betting slips for the rows played.
    virtual void recountSlips() {}
    virtual void clearResultLabels(int iVonZeile, int iBisZeile) {}
    // The "Erzeugen notwendig" state: the hint with the wait button (logWarten) or the
    // create button.
    virtual void showHintState(bool logWarten, const QString& sHinweis) {}
    virtual void enableRestore(bool logEnabled) {}

    // The driver's run on the window: frames locked under a key, the running state, the
    // cancel button; before the stages the window remembers the view of its middle frame
    // (and sets the labels of the odds analysis), after them it restores that view.
    virtual void lockFrames(const QString& sSperrKey, bool logSperren) {}
    virtual void showRunning(bool logLäuft) {}
    virtual void showCancelButton(bool logLäuft) {}
    virtual void beginDriverRun(const QString& sBisTeil) {}
    virtual void endDriverRun(bool logAbbruch) {}
};

// A window that shows nothing and never cancels.
RunWindow& noWindow();

} // namespace filters
