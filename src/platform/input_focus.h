#pragma once
// The keyboard focus as the window system itself has it.
class QWindow;

namespace platform {

// When `window` holds the window system's keyboard focus, tells the program so once more,
// through the window system behind what is on its way from there, and returns true. A window
// asked to take the focus it already holds hears nothing from the window system, so a program
// that lost track of it (a window closed before it got the focus) would never learn it.
// False where the window system cannot be asked (offscreen) and for a window not yet created.
bool repeatInputFocus(const QWindow* window);

} // namespace platform
