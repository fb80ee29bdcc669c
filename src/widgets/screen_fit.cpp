#include "widgets/screen_fit.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QStyle>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace widgets {

namespace {

// Marks the scroll area that holds a window's whole content.
constexpr char kWholeContent[] = "kvWholeContent";
// The least height of a scrolling content shown: some rows of controls.
constexpr int kLeastContentHeight = 240;

} // namespace

QSize sizeOnScreen(const QWidget* window, QSize wanted)
{
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    // Room for the frame (left and right) and the title bar.
    return wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
}

QVBoxLayout* scrollingContent(QWidget* window, QWidget* content)
{
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->setProperty(kWholeContent, true);
    auto* outer = new QVBoxLayout(window);
    outer->addWidget(scroll, 1);
    return outer;
}


int titleBarWidth(const QString& title)
{
    // Window managers draw titles in bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 140;
}

namespace {

// The free area of the screen a window shows on; empty for a window the screen does not decide
// the place of (maximised, minimised, full screen).
QRect freeAreaOf(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || !window->isWindow() || window->isMaximized() || window->isMinimized() || window->isFullScreen())
        return QRect();
    return screen->availableGeometry();
}

} // namespace

bool keepFrameOnScreen(QWidget* window)
{
    const QRect area = freeAreaOf(window);
    const QRect frame = window->frameGeometry();
    if (area.isEmpty() || area.contains(frame))
        return false;
    const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x == frame.left() && y == frame.top())
        return false;
    window->move(x, y);
    return true;
}

bool keepTitleBarOnScreen(QWidget* window)
{
    const QRect area = freeAreaOf(window);
    if (area.isEmpty())
        return false;
    const QRect frame = window->frameGeometry();
    // The height of a title bar, and the width of it that a person needs to take hold of it.
    const int titleBar = std::max(window->geometry().top() - frame.top(), 1);
    constexpr int kHold = 120;
    int x = frame.left();
    int y = frame.top();
    if (y < area.top())
        y = area.top();
    else if (y + titleBar > area.bottom() + 1)
        y = std::max(area.top(), area.bottom() + 1 - frame.height());
    if (frame.right() < area.left() + kHold)
        x = area.left();
    else if (frame.left() > area.right() - kHold)
        x = std::max(area.left(), area.right() + 1 - frame.width());
    if (x == frame.left() && y == frame.top())
        return false;
    window->move(x, y);
    return true;
}

void keepUsable(QWidget* window)
{
    for (auto* area : window->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        if (!area->property(kWholeContent).toBool() || !area->widget())
            continue;
        const QSize content = area->widget()->minimumSizeHint();
        const int frame = 2 * area->frameWidth();
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        // A content wider than the screen scrolls sideways all the same.
        const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
        const int room = sizeOnScreen(window, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).width() - margins.left() - margins.right();
        area->setMinimumSize(std::min(content.width() + bar + frame, room),
                             std::min(content.height(), kLeastContentHeight) + frame);
    }
    QSize least = window->minimumSize();
    if (QLayout* layout = window->layout()) {
        layout->activate();
        least = least.expandedTo(layout->totalMinimumSize());
    }
    least.setWidth(std::max(least.width(), titleBarWidth(window->windowTitle())));
    least = sizeOnScreen(window, least).expandedTo(window->minimumSize()); // a window of a fixed size keeps it
    if (least != window->minimumSize())
        window->setMinimumSize(least);
    // A window of a fixed size whose contents need more grows with them: a least size above the
    // largest is kept by no window manager.
    if (const QSize most = window->maximumSize().expandedTo(least); most != window->maximumSize())
        window->setMaximumSize(most);
    if (window->width() < least.width() || window->height() < least.height())
        window->resize(window->size().expandedTo(least));
}

} // namespace widgets
