#pragma once
// Windows open at a size that the screen can show: the free area of the screen less the
// window manager's frame and title bar.
#include <QSize>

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

// Raises the window's minimum size to what keeps it usable, within the screen: its layout's
// minimum, the whole width of a scrolling content (no sideways scrolling) with some of its
// height, and the width its title needs; a smaller window grows to it.
void keepUsable(QWidget* window);

} // namespace widgets
