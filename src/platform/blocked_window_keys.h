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

// What becomes of a key the window system sends to the native window `target` now: held back,
// passed on (the keyboard's owner now, a box, takes it even while keys typed for the windows
// behind it wait), or passed on in its turn (held behind keys held back, or sent again and not
// read back yet).
enum class BlockedKey { Hold, Pass, InTurn };
// `time` is when the X server had the key.
using BlockedKeyRule = std::function<BlockedKey(quintptr target, quint32 time)>;

// Sets the rule (the first call installs the filter on the application).
void holdBackBlockedKeys(BlockedKeyRule rule);
// Whether keys are held back now, or sent again and not read back yet.
bool blockedKeysHeld();
// Sends the keys held back again to their windows, through the window system, behind what it
// holds already; they are then read as keys typed now. A key for a native window that is gone
// (a dialog closed and deleted before its keys were read) goes to `instead`; without one, it
// and the keys after it stay held.
void sendBlockedKeysAgain(quintptr instead = 0);
// Whether the native window is one of the application's windows now.
bool nativeWindowAlive(quintptr window);
// Forgets the keys held back, and those sent again and not read back yet.
void dropBlockedKeys();
// A window that takes nothing typed before it was on the screen (a box): from now until
// forgetShowing(), the X server is asked to stamp the moment it is first exposed, and a close
// request the window manager made for it before that moment (Alt+F4 typed before it showed) is
// dropped. A key for it is judged by typedAfterShown().
void watchShowing(quintptr window);
void forgetShowing(quintptr window);
// Whether the X server had a key for the watched `window` at `time` once the window was on the
// screen: false before that moment is known.
bool typedAfterShown(quintptr window, quint32 time);
// Whether the moment the watched `window` was on the screen is known (true for a window not
// watched: there is nothing to wait for).
bool showingStamped(quintptr window);

// Whether a key with these native modifiers is one sent again here: read as typed now, it is
// still a key typed before, for the field it was typed into only.
bool keySentAgain(quint32 nativeModifiers);

} // namespace platform
