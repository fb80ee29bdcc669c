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
#include <QPointer>
#include <QTimer>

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

constexpr char kFrameWatch[] = "kvFrameOnScreen";
// Title-bar corrections per showing: a window manager that keeps a window above the screen
// is not moved without end.
constexpr int kMostCorrections = 3;
// How often, and how many times per showing, a shown window is looked at until it is framed:
// the window system tells the frame without an event to the window.
constexpr int kFrameLookMs = 25;
constexpr int kMostFrameLooks = 200;
// More than any title bar and top border is high.
constexpr int kTitleBarRoom = 64;

std::function<void(QWidget*)>& keeper()
{
    static std::function<void(QWidget*)> keep;
    return keep;
}

// Watches a window while it shows (see keepFrameOnScreenWhenFramed).
class FrameOnScreen : public QObject {
public:
    explicit FrameOnScreen(QWidget* window) : QObject(window), window_(window)
    {
        look_.setInterval(kFrameLookMs);
        connect(&look_, &QTimer::timeout, this, [this] {
            if (++looks_ >= kMostFrameLooks)
                look_.stop();
            check();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            looks_ = 0;
            keep();
            check();
            break;
        case QEvent::Hide:
            framed_ = false;
            corrections_ = 0;
            look_.stop();
            break;
        case QEvent::Resize:
            keep();
            check();
            break;
        case QEvent::Move:
            check();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The program's rule, never from within itself (it moves and sizes the window).
    void keep()
    {
        if (!keeper() || keeping_ || !window_ || !window_->isVisible())
            return;
        keeping_ = true;
        keeper()(window_);
        keeping_ = false;
    }

    void check()
    {
        QWidget* w = window_;
        if (!w || !w->isVisible()) {
            look_.stop();
            return;
        }
        // The window system places such a window, for this showing, also once it is restored:
        // moved while its restored size is still on its way, it would keep the large size.
        if (w->isMaximized() || w->isMinimized() || w->isFullScreen()) {
            framed_ = true;
            corrections_ = kMostCorrections;
            look_.stop();
            return;
        }
        const QRect frame = w->frameGeometry();
        const QScreen* screen = w->screen();
        if (frame.topLeft() == w->geometry().topLeft()) { // not framed yet
            // Only an inside near the top of the screen can leave a title bar above it; the
            // program's rule wants the real frame of every window.
            const bool nearTop = screen && w->geometry().top() < screen->availableGeometry().top() + kTitleBarRoom;
            if ((nearTop || keeper()) && !look_.isActive() && looks_ < kMostFrameLooks)
                look_.start();
            else if (!nearTop && !keeper())
                look_.stop();
            return;
        }
        look_.stop();
        if (!framed_) {
            framed_ = true;
            keepFrameOnScreen(w);
            keep(); // with the frame it really has
            return;
        }
        // A move asked for before the frame was known may still land after it.
        if (screen && frame.top() < screen->availableGeometry().top() && corrections_ < kMostCorrections) {
            ++corrections_;
            w->move(frame.left(), screen->availableGeometry().top());
        }
    }

    QPointer<QWidget> window_;
    QTimer look_;
    int looks_ = 0;
    bool framed_ = false;
    bool keeping_ = false;
    int corrections_ = 0;
};

} // namespace

bool keepFrameOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || !window->isWindow() || window->isMaximized() || window->isMinimized() || window->isFullScreen())
        return false;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return false;
    const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x == frame.left() && y == frame.top())
        return false;
    window->move(x, y);
    return true;
}

void setWindowKeeper(std::function<void(QWidget*)> keep)
{
    keeper() = std::move(keep);
}

void keepFrameOnScreenWhenFramed(QWidget* window)
{
    if (window->property(kFrameWatch).toBool())
        return;
    window->setProperty(kFrameWatch, true);
    window->installEventFilter(new FrameOnScreen(window));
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
