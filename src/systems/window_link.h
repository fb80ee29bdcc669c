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

// Whether a window of that name is registered; false before the program has installed its
// registry (tests of a single layer), where entries that open another window stay disabled.
using WindowQuery = std::function<bool(const QString& sFensterName)>;
void setWindowQuery(WindowQuery query);
bool windowAvailable(const QString& sFensterName);

} // namespace systems
