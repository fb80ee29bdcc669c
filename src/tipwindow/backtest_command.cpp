/*
 * Holds one replaceable function for the back-test and runs it with two values of the shared
 * tipFileAreaState set: the window the run is on and whether a stop was asked for. A close of that
 * window during the run becomes a stop request, which backtestStopRequested reports.
 * backtestTipStored belongs before a run and backtestRestoreTip after it; runBacktestCommand calls
 * neither of them itself.
 */
#include "tipwindow/backtest_command.h"

#include "core/message_box.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/tip_life_cycle.h"
#include "tipwindow/tip_link.h"

namespace tipwindow {

namespace {
BacktestCommand& backtestCommandSlot()
{
    static BacktestCommand command;
    return command;
}
} // namespace

void installBacktestCommand(BacktestCommand command) { backtestCommandSlot() = std::move(command); }

bool backtestCommandInstalled() { return bool(backtestCommandSlot()); }

bool runBacktestCommand(frm3TippErstellung& w)
{
    // A copy: the command may be replaced while its run opens windows.
    const BacktestCommand command = backtestCommandSlot();
    if (!command)
        return false;
    // The members copy the old values on construction and the destructor writes them back on
    // return or on an exception, so a run started inside another one leaves the outer run its
    // window and its stop request.
    struct Running {
        const frm3TippErstellung* window = tipFileAreaState.backtestWindow;
        bool stopRequested = tipFileAreaState.backtestStopRequested;
        ~Running()
        {
            tipFileAreaState.backtestWindow = window;
            tipFileAreaState.backtestStopRequested = stopRequested;
        }
    } before;
    tipFileAreaState.backtestWindow = &w;
    tipFileAreaState.backtestStopRequested = false;
    return command(w);
}

// The tip was opened (and its hints shown) before the run: it is read back without them.
void backtestRestoreTip(frm3TippErstellung& w) { w.lifeCycle()->reload(false); }

bool backtestCloseStopsRun(const frm3TippErstellung& w)
{
    // During a run the window pointer matches only the window being tested, so other tip windows
    // close as usual.
    if (tipFileAreaState.backtestWindow != &w)
        return false;
    tipFileAreaState.backtestStopRequested = true;
    return true;
}

bool backtestStopRequested() { return tipFileAreaState.backtestStopRequested; }

bool backtestTipStored(frm3TippErstellung& w)
{
    TipLink& link = *w.tipLink();
    filters::SaveState st = link.saveState();
    if (st.tipExists && !st.tipChanged && !st.resultsChanged)
        return true;
    const QString text =
        QStringLiteral("Die Simulation ersetzt im Tipp-Fenster Woche für Woche Spielplan, Tippreihen und Auswertung und\r\n"
                       "zeigt danach wieder den gespeicherten Tipp. Ungespeicherte Änderungen gingen dabei verloren.\r\n\r\n"
                       "Soll der Tipp ")
        + st.name + QStringLiteral(" jetzt gespeichert und die Simulation gestartet werden?");
    if (yvMsgBoxText(text, vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Simulation")) != vbYes)
        return false;
    link.saveTip();
    // The state is read again after saving, because only a tip that exists without open changes
    // may let the run start.
    st = link.saveState();
    return st.tipExists && !st.tipChanged && !st.resultsChanged;
}

} // namespace tipwindow
