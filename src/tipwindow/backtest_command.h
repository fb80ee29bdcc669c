#pragma once
// The back-test started from the tip-file frame belongs to a layer above the tip window; the
// program installs it here at start-up. Until then the frame's menu item stays disabled.
#include <functional>

class frm3TippErstellung;

namespace tipwindow {

// Gives true when the run created the window's tip anew.
using BacktestCommand = std::function<bool(frm3TippErstellung&)>;
// Installs (or with an empty function removes) the back-test.
void installBacktestCommand(BacktestCommand command);
bool backtestCommandInstalled();
// Runs the back-test on the window; true when it created the tip anew, false when none is installed.
bool runBacktestCommand(frm3TippErstellung& w);

} // namespace tipwindow
