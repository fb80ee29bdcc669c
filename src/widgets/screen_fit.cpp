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
