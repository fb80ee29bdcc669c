#pragma once
// Keys the window system delivers to a window that a modal window blocks never reach a widget:
// Qt drops them before any event filter sees them. A key typed into a window just before a box
// came up over it, and read only once the box was shown, would be lost that way. While the rule
// says so, such keys are held back here as the window system sent them, and sendAgain() hands
// them to the window system once more, in the order they came, for the window they were typed
// into. Only the X11 platform delivers keys this way; elsewhere nothing is held back.
#include <QtGlobal>

#include <functional>

namespace platform {

// Whether a key the window system sends to the native window `target` now is held back.
using BlockedKeyRule = std::function<bool(quintptr target)>;

// Sets the rule (the first call installs the filter on the application).
void holdBackBlockedKeys(BlockedKeyRule rule);
// Whether keys are held back now.
bool blockedKeysHeld();
// Sends the keys held back again to their windows, through the window system, behind what it
// holds already; they are then read as keys typed now.
void sendBlockedKeysAgain();
// Forgets the keys held back.
void dropBlockedKeys();

} // namespace platform
