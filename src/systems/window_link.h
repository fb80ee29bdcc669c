#pragma once
// The one way the system windows open another window by name (the guarantee window):
// the main menu's window registry lies above this folder, so the program installs it.
#include <QString>
#include <functional>

namespace systems {

using WindowOpener = std::function<bool(const QString& sFensterName)>;
void setWindowOpener(WindowOpener opener);
// False when no opener is installed or the window is not available.
bool openWindow(const QString& sFensterName);

// Whether a window of that name is part of the program: entries that would open a window
// not built yet stay disabled.
using WindowQuery = std::function<bool(const QString& sFensterName)>;
void setWindowQuery(WindowQuery query);
bool windowAvailable(const QString& sFensterName);

} // namespace systems
