#include "tipwindow/backtest_command.h"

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
    return command(w);
}

} // namespace tipwindow
