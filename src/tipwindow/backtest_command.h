#pragma once
// The back-test started from the tip-file frame belongs to a layer above the tip window; the
// program installs it here at start-up. Until then the frame's menu item stays disabled.
#include <functional>

class frm3TippErstellung;

namespace tipwindow {

// Gives true when the run was started (and so replaced the window's list, rows and evaluation).
using BacktestCommand = std::function<bool(frm3TippErstellung&)>;
// Installs (or with an empty function removes) the back-test.
void installBacktestCommand(BacktestCommand command);
bool backtestCommandInstalled();
// Runs the back-test on the window; true when it ran, false when it did not or none is installed.
bool runBacktestCommand(frm3TippErstellung& w);
// Before a run: the window's tip must be stored as it stands, since the run replaces its list,
// rows and evaluation week by week and the window then reads the stored tip back. Unsaved work
// is offered for saving; false when the tip is not stored afterwards.
bool backtestTipStored(frm3TippErstellung& w);
// After a run: the window reads its tip back as stored, so that nothing of the run's last week
// stays shown or can be saved into the tip.
void backtestRestoreTip(frm3TippErstellung& w);
// A close of the window the back-test runs on ends the run after its week instead (true);
// false when no run is on that window.
bool backtestCloseStopsRun(const frm3TippErstellung& w);
// Whether the window of the running back-test was to be closed since the run began.
bool backtestStopRequested();

} // namespace tipwindow
