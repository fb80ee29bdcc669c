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

} // namespace tipwindow
