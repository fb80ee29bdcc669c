#include "widgets/window_opener.h"

#include "platform/input_focus.h"
#include "widgets/control_tags.h"
#include "widgets/held_keys.h"
#include "widgets/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace widgets {

namespace {

// The main window that owns the windows opened without an owner, and how they open.
struct Opening {
    QPointer<QWidget> mainWindow;
    OpenMode mode = OpenMode::Modal;
    QPointer<QObject> returnOnButtons; // the filter installed on the application
};

Opening& opening()
{
    static Opening o;
    return o;
}

// Escape closes a window the way the close button of its title bar does: through its close
// event, where a window asks about unsaved changes. QDialog's own Escape would hide it at once.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::KeyPress || !dialog || !dialog->isVisible()
            || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return false;
        dialog->close();
        return true;
    }
};

// Return (or Enter) on a button that has the keyboard focus presses it, in every window, as
// the space bar does: a button that deletes is no window's default and takes no Return typed
// elsewhere, but a person who moved the focus onto it presses it either way.
class ReturnPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key typed before a box and going back after it presses no button (held_keys.h).
        if (event->type() != QEvent::KeyPress || goesBack(event))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) || !button->hasFocus()
            || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

void installReturnOnButtons()
{
    QPointer<QObject>& filter = opening().returnOnButtons;
    if (filter || !qApp)
        return;
    filter = new ReturnPressesFocusedButton(qApp);
    qApp->installEventFilter(filter);
}

// Shows a dialog without the default button Qt would choose for it: a dialog that has none
// makes the first push button of its focus chain the default, so that Return in a grid or a
// text box presses whatever button comes first, a delete button as well. A window of the
// program has no default button; a push button takes Return while it has the focus.
void showWithoutChosenDefault(QWidget* window)
{
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog || dialog->isVisible()) {
        window->show();
        return;
    }
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (const QPushButton* b : buttons)
        if (b->isDefault() && b->window() == dialog) {
            window->show();
            return;
        }
    QList<QPointer<QPushButton>> held;
    for (QPushButton* b : buttons)
        if (b->autoDefault() && b->window() == dialog) {
            b->setAutoDefault(false);
            held.append(b);
        }
    window->show();
    for (const QPointer<QPushButton>& b : held)
        if (b)
            b->setAutoDefault(true);
}

// Keeps the window usable at its least size whenever it shows, its title changes (a window
// names its tip or list in the title once it is open) or its layout asks for more room than
// the least size taken before (a window fills its controls once it is shown).
class KeepsUsable : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show || type == QEvent::WindowTitleChange)
            keepUsable(window);
        else if (type == QEvent::LayoutRequest && window->isVisible() && window->layout()) {
            const QSize laidOut = window->layout()->totalMinimumSize();
            if (laidOut.width() > window->minimumWidth() || laidOut.height() > window->minimumHeight())
                keepUsable(window);
        }
        return false;
    }
};

// A window's close request while its close question is open is ignored, so that the question
// is answered to the window it asks for. Two kinds of requests come then: one from the window
// system (Alt+F4, the title bar's close) while a modal box or window stands above the window,
// such as the question itself; and any close request while the window still handles the one
// before, which Qt would take as granted and take the window off the screen, the question still
// open. Nor is a window minimised while a modal window stands above it. Installed on the window
// and on its window-system window.
class ClosesOnce : public QObject {
public:
    explicit ClosesOnce(QWidget* window) : QObject(window), window_(window) {}

    // Watches the window-system window too once it exists (from the first showing on).
    void watchSystemWindow()
    {
        QWindow* handle = window_ ? window_->windowHandle() : nullptr;
        if (handle && handle != handle_) {
            handle_ = handle;
            handle->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            watchSystemWindow();
        // Minimised while a modal window stands above it, the window manager takes the modal
        // window (its transient) along: the program would run its loop with no window on the
        // screen. A window a modal one blocks is no more minimised than it is closed.
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized() && blockedByModal())
            QTimer::singleShot(0, this, [this] {
                if (!window_ || !window_->isMinimized() || !blockedByModal())
                    return;
                window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
                showInFront(QApplication::activeModalWidget());
            });
        if (event->type() != QEvent::Close)
            return false;
        if (watched == window_) {
            if (!event->spontaneous() || !blockedByModal())
                return false;
            event->ignore();
            return true;
        }
        if (watched != handle_)
            return false;
        if (handling_) {
            event->ignore();
            return true;
        }
        // The window's own handling runs here, so that it is known when it has ended.
        const QPointer<ClosesOnce> alive(this);
        handling_ = true;
        static_cast<QObject*>(watched)->event(event);
        if (alive)
            handling_ = false;
        return true;
    }

private:
    // Whether a modal window other than this one (or one of its own windows) is shown.
    bool blockedByModal() const
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !window_)
            return false;
        for (QWidget* w = window_; w; w = w->parentWidget())
            if (w == modal)
                return false;
        return true;
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    bool handling_ = false;
};

// Lets a window take one close request at a time (see ClosesOnce); once per window.
void closeOnce(QWidget* window)
{
    if (window->property("kvClosesOnce").toBool())
        return;
    window->setProperty("kvClosesOnce", true);
    auto* filter = new ClosesOnce(window);
    window->installEventFilter(filter);
    filter->watchSystemWindow();
}

QPointer<QWidget>& mainWindowRef() { return opening().mainWindow; }
OpenMode& modeRef() { return opening().mode; }

} // namespace

void setMainWindow(QWidget* w)
{
    mainWindowRef() = w;
    if (w) {
        installHintFilter();
        closeOnce(w);
        installReturnOnButtons();
        watchKeysAroundBoxes();
    }
}

QWidget* mainWindow()
{
    return mainWindowRef().data();
}

QWidget* currentOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return mainWindow();
}

void setOpenMode(OpenMode mode)
{
    modeRef() = mode;
}

OpenMode openMode()
{
    return modeRef();
}

int openWindow(QDialog* window, QWidget* owner)
{
    if (!window)
        return -1;
    installReturnOnButtons();
    watchKeysAroundBoxes();
    if (!owner)
        owner = mainWindow();
    if (owner && owner != window && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags() | Qt::Dialog);
    window->setWindowModality(Qt::ApplicationModal);
    // Never shown below what its layout needs: taking an owner leaves a window at Qt's
    // 100 x 30 of a child, and a size set by hand may be smaller than its controls need.
    if (QLayout* layout = window->layout()) {
        layout->activate();
        const QSize least = layout->totalMinimumSize().expandedTo(window->minimumSize());
        if (window->width() < least.width() || window->height() < least.height()) {
            const bool laidOut = window->width() >= 160 && window->height() >= 60;
            window->resize(sizeOnScreen(window, (laidOut ? window->size() : window->sizeHint()).expandedTo(least)));
        }
    }
    // A window the program did not size gets the size its contents ask before it is shown:
    // sized only while being shown, the window system may keep the size the window was
    // created with.
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->ensurePolished();
        window->adjustSize();
    }
    if (!window->property("kvEscapeCloses").toBool()) {
        window->installEventFilter(new EscapeCloses(window));
        window->setProperty("kvEscapeCloses", true);
        window->installEventFilter(new KeepsUsable(window));
    }
    closeOnce(window);
    if (modeRef() == OpenMode::NonBlocking) {
        showInFront(window);
        return -1;
    }
    // A window that closes itself while it opens (nothing to edit) must not leave a modal
    // loop running behind a hidden window: it is shown first and run only while visible.
    QPointer<QDialog> guard(window);
    showInFront(window);
    if (!guard || !guard->isVisible())
        return guard ? guard->result() : QDialog::Rejected;
    return execModal(window);
}

void showInFront(QWidget* window)
{
    for (QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr; owner;
         owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr)
        if (owner->isMinimized())
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    keepFrameOnScreenWhenFramed(window);
    showWithoutChosenDefault(window);
    window->raise();
    window->activateWindow();
}

int execModal(QDialog* window)
{
    QPointer<QWidget> owner = window->parentWidget() ? window->parentWidget()->window() : mainWindow();
    const int result = window->exec();
    QWidget* active = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    if (owner && owner->isVisible() && (!active || !active->isVisible()) && (!modal || modal == owner)) {
        // A window closed before the window manager handed it the keyboard leaves the keyboard
        // with its owner: asked to activate it, the window system sees no change and says
        // nothing, and no window of the program would ever be active again.
        if (!platform::repeatInputFocus(owner->windowHandle()))
            owner->activateWindow();
    }
    return result;
}

} // namespace widgets
