#pragma once
// Every window of the program is a dialog opened modally with the main window as owner.
// Tests switch the opener to a non-blocking show, so that a test can act on the window
// and close it itself.
class QDialog;
class QWidget;

namespace widgets {

// The main window registers itself here when it is created (nullptr when it goes);
// this also switches the control hints on (status bar labels "StatusBar1_Panel<n>").
void setMainWindow(QWidget* mainWindow);
QWidget* mainWindow();

// The owner of a box or window opened now: the active modal window, else the main window.
QWidget* currentOwner();

enum class OpenMode { Modal, NonBlocking };
void setOpenMode(OpenMode mode);
OpenMode openMode();

// Opens a window with the given owner (the main window when none is given). Modal: returns the dialog's result when it
// has closed. Non-blocking: shows it and returns -1 at once. A close request that comes while
// the window still handles the one before (its close question is open), or from the window
// system while a modal window stands above it, is ignored; so for the main window too.
int openWindow(QDialog* window, QWidget* owner = nullptr);

// Shows a window in front of the others and active, its owners restored first when minimised:
// a modal window shown over a minimised owner, or stacked below the active window by a window
// manager, would block the program where the user cannot see it.
void showInFront(QWidget* window);

// Runs a window modally until it closes; then its owner is the active window again when no
// shown window is (a window system may hand the focus to none when the modal window goes).
int execModal(QDialog* window);

} // namespace widgets
