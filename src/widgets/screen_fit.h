#pragma once
// Windows open at a size that the screen can show: the free area of the screen less the
// window manager's frame and title bar.
#include <QSize>

#include <functional>

class QString;

class QVBoxLayout;
class QWidget;

namespace widgets {

// `wanted` bounded by the free area of the screen that `window` shows on.
QSize sizeOnScreen(const QWidget* window, QSize wanted);

// Puts `content` into a frameless scroll area that fills `window` from the top and returns the
// window's layout, for the command bar that stays in view below it.
QVBoxLayout* scrollingContent(QWidget* window, QWidget* content);

// The width a window's frame needs to show `title` whole beside its buttons.
int titleBarWidth(const QString& title);

// Moves a window whose frame reaches beyond the screen's free area back into it, as far as it
// fits (its top left first); false when it lay inside or the window system places it
// (maximised, minimised, full screen).
bool keepFrameOnScreen(QWidget* window);

// From now on, each time the window shows: once the window manager has framed it, its frame
// is brought onto the screen (keepFrameOnScreen), and while it shows its title bar is kept
// from above the screen. A window moved before its frame was known is placed by its inside,
// so that its title bar would stand above the screen; such a move may land after the framing,
// and the frame may become known without an event to the window, so that a window not yet
// framed is looked at again shortly, for a few seconds at most.
void keepFrameOnScreenWhenFramed(QWidget* window);

// The program's own rule for where its windows may stand, installed once: it is applied to a
// window watched by keepFrameOnScreenWhenFramed when it shows, once it is framed, and each time
// it changes its size while it shows (a window that grows with what it shows).
void setWindowKeeper(std::function<void(QWidget*)> keep);

// Raises the window's minimum size to what keeps it usable, within the screen: its layout's
// minimum, the whole width of a scrolling content (no sideways scrolling) with some of its
// height, and the width its title needs; a smaller window grows to it.
void keepUsable(QWidget* window);

} // namespace widgets
