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
    virtual void arrangeForPart(const QString& sTeil) {}
    virtual void showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen) {}
    virtual void showCounts(int iBlockNr) {}
    virtual void showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen) {}
    virtual void setCreateFrameCaption(const QString& sCaption) {}
    virtual void refreshViews() {}
    // After a reset: grids of rows, hit balance, win evaluation, open games, slips and
    // desired percentages cleared.
    virtual void clearRowGrids() {}
    virtual void clearResultLabels(int iVonZeile, int iBisZeile) {}
    // The "Erzeugen notwendig" state: the hint with the wait button (logWarten) or the
    // create button.
    virtual void showHintState(bool logWarten, const QString& sHinweis) {}
    virtual void enableRestore(bool logEnabled) {}

    // The driver's run on the window: frames locked under a key, the running state, the
    // cancel button; before the stages the window remembers its view and part, after them
    // it arranges itself for that part again, shows its block and restores the view.
    virtual void lockFrames(const QString& sSperrKey, bool logSperren) {}
    virtual void showRunning(bool logLäuft) {}
    virtual void showCancelButton(bool logLäuft) {}
    virtual void beginDriverRun(const QString& sBisTeil) {}
    virtual void endDriverRun(bool logAbbruch) {}
};

// A window that shows nothing and never cancels.
RunWindow& noWindow();

} // namespace filters
