#pragma once
// The windows that the main menu opens, by class name. A window is built by its own area
// and registers a factory here; until then the menu entries that open it stay visible but
// disabled. Opening goes through the one window opener (modal, main window as owner).

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

using WindowFactory = std::function<QDialog*(QWidget* owner)>;

// Registers (or with an empty factory removes) the factory of a window such as "frm3SpielPlan".
void registerWindow(const QString& sFensterName, WindowFactory factory);

// The names of all registered windows, sorted.
QStringList registeredWindows();

// True when a factory for the window is registered.
bool windowExists(const QString& sFensterName);

// Loads the window and shows it modally with the main window as owner. Returns false when
// the window is not available; the dialog is deleted when it has closed.
bool openRegisteredWindow(const QString& sFensterName);

// Commands of other areas that the menu runs (a download, a new tip, a bet-type switch
// with its argument). Registered the same way; an empty function removes it.
using MenuCommand = std::function<void(const QString& sArgument)>;
void registerCommand(const QString& sBefehl, MenuCommand command);
// Runs the command; false when it is not available.
bool executeCommand(const QString& sBefehl, const QString& sArgument = QString());

// True when a window or a command of that name is available.
bool isWindowOrCommandAvailable(const QString& sName);
