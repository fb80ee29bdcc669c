#include "support/desktop_user.h"
#include "support/ui_helpers.h"

#include "platform/shell.h"
#include "widgets/held_keys.h"
#include "widgets/message_box_window.h"
#include "widgets/window_opener.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QThread>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <QGuiApplication>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace kvtest {

namespace {

constexpr int kSettleMs = 250;

QString describeWindows()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << QStringLiteral("%1 \"%2\"").arg(w->objectName(), w->windowTitle());
    const auto name = [](QWidget* w) { return w ? w->objectName() : QStringLiteral("none"); };
    return QStringLiteral("shown: %1; active: %2; modal: %3; popup: %4")
        .arg(shown.join(QStringLiteral(", ")), name(QApplication::activeWindow()),
             name(QApplication::activeModalWidget()), name(QApplication::activePopupWidget()));
}

// Ends whatever window the person is stuck in, innermost first, without asking it anything.
void closeInnermostWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->QDialog::done(QDialog::Rejected);
}

// Windows shown in a loop of their own: modal windows and boxes, an open menu.
int openWindows()
{
    int n = QApplication::activePopupWidget() ? 1 : 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowModality() != Qt::NonModal)
            ++n;
    return n;
}

QWindow* windowOf(QWidget* w)
{
    QWidget* top = w->window();
    return top ? top->windowHandle() : nullptr;
}

} // namespace

bool onDesktop()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

DesktopUser::DesktopUser() : modeBefore_(int(widgets::openMode()))
{
    widgets::setOpenMode(widgets::OpenMode::Modal);
    // A document the program opens goes to no viewer, whose window would take the focus.
    platform::setDocumentOpenerForTest([](const QString&) { return true; });
    timer_.setInterval(20);
    watch_.excuse(&timer_);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

DesktopUser::~DesktopUser()
{
    platform::setDocumentOpenerForTest({});
    widgets::setOpenMode(widgets::OpenMode(modeBefore_));
}

DesktopUser& DesktopUser::in(const QString& window, std::function<void(QWidget*)> act)
{
    // A person acts once the window has settled: shown, focused and unblocked for a moment, so
    // that what the window opens at its start (a hint box, a deferred layout) has come.
    auto since = std::make_shared<QElapsedTimer>();
    const auto ready = [window, since] {
        QWidget* w = shown(window);
        QWidget* modal = QApplication::activeModalWidget();
        const bool now = w && w->windowHandle() && w->windowHandle()->isExposed() && QApplication::activeWindow() == w
            && (!modal || modal == w) && !QApplication::activePopupWidget();
        if (!now) {
            since->invalidate();
            return false;
        }
        if (!since->isValid())
            since->start();
        return since->elapsed() >= kSettleMs;
    };
    return once(window, ready, [window, act = std::move(act)] {
        if (QWidget* w = shown(window))
            act(w);
    });
}

DesktopUser& DesktopUser::once(const QString& what, std::function<bool()> ready, std::function<void()> act)
{
    steps_.push_back({what, std::move(ready), std::move(act)});
    return *this;
}

namespace {

// Whether the program is inside a box's call with no box on the screen: opening one (serving
// what waited before it), or answered and its loop still ending. A person cannot act in there;
// a step run there would run before the handler that asked for the box goes on.
bool insideAClosedBox()
{
    if (widgets::boxOpening())
        return true;
    if (!widgets::boxAsked())
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && (qobject_cast<const widgets::MessageBoxWindow*>(w) || qobject_cast<const QMessageBox*>(w));
    });
}

} // namespace

void DesktopUser::tick()
{
    if (steps_.empty() || !waitingFor_.isEmpty())
        return;
    // A step still running may wait in the loop of a window it opened (a modal window, a box, a
    // menu) that is still shown: the next step acts there. Otherwise it is still busy (working
    // after a menu closed, returning from a window just closed), and the person waits.
    if (!running_.empty()
        && (QThread::currentThread()->loopLevel() <= running_.back().level || openWindows() <= running_.back().windows))
        return;
    if (insideAClosedBox() || !steps_.front().ready())
        return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    ++taken_;
    waitingFor_ = step.what;
    // Run from an event of its own: the step may open a window and stay in its loop, and the
    // timer must go on ticking there for the steps that act in that window.
    QTimer::singleShot(0, &timer_, [this, step] {
        waitingFor_.clear();
        // A box opening serves what waits from inside the handler that asked for it; a person
        // cannot act in there: the step waits until it is ready again after the box.
        if (insideAClosedBox()) {
            steps_.push_front(step);
            --taken_;
            return;
        }
        running_.push_back({QThread::currentThread()->loopLevel(), openWindows()});
        step.act();
        running_.pop_back();
    });
}

bool DesktopUser::run(int seconds)
{
    QEventLoop loop;
    QElapsedTimer sinceStep;
    sinceStep.start();
    std::size_t left = steps_.size();
    bool stuck = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (steps_.size() != left) {
            left = steps_.size();
            sinceStep.restart();
        }
        if (steps_.empty() && running_.empty() && waitingFor_.isEmpty()) {
            loop.quit();
            return;
        }
        if (!stuck && sinceStep.elapsed() > seconds * 1000) {
            stuck = true;
            const QString what = steps_.empty() ? QStringLiteral("the last step to return")
                                                : QStringLiteral("step %1, %2").arg(taken_ + 1).arg(steps_.front().what);
            ADD_FAILURE() << "the person waited " << seconds << " s for: " << what.toStdString() << " ("
                          << describeWindows().toStdString() << ")";
            steps_.clear();
        }
        if (stuck)
            closeInnermostWindow();
    });
    watch.start(50);
    timer_.start();
    loop.exec();
    timer_.stop();
    for (const QString& finding : watch_.takeFindings())
        ADD_FAILURE() << "the window thread was kept busy by " << finding.toStdString();
    return !stuck;
}

QWidget* DesktopUser::shown(const QString& window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == window)
            return w;
    return nullptr;
}

void DesktopUser::click(QWidget* w, Qt::MouseButton button, QPoint at)
{
    ASSERT_NE(w, nullptr);
    QWindow* window = windowOf(w);
    ASSERT_NE(window, nullptr) << w->objectName().toStdString() << " is in no shown window";
    // A check box or option takes a click on its mark or caption only: the person aims at the mark.
    if (at == QPoint(-1, -1))
        at = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ? QPoint(std::min(8, w->width() / 2), w->height() / 2)
                                                                            : w->rect().center();
    const QPoint pos = w->mapTo(w->window(), at);
    QTest::mouseMove(window, pos);
    QTest::mouseClick(window, button, Qt::NoModifier, pos);
}

namespace {

// Counts the releases of the mouse that reach a widget or its children from the window system.
class ReleaseCount : public QObject {
public:
    explicit ReleaseCount(QWidget* w) : w_(w) { qApp->installEventFilter(this); }
    ~ReleaseCount() override { qApp->removeEventFilter(this); }
    int releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && event->spontaneous() && watched->isWidgetType() && w_
            && (watched == w_ || w_->isAncestorOf(static_cast<QWidget*>(watched))))
            ++releases;
        return false;
    }

private:
    QPointer<QWidget> w_;
};

// A message of the test's own that the X server passes on after the events sent before it:
// once the program has read it, those events wait in the program's queue.
class XMark : public QAbstractNativeEventFilter {
public:
    explicit XMark(xcb_connection_t* connection) : connection_(connection)
    {
        const char name[] = "KV_TEST_MARK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        type_ = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XMark() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    void send(xcb_window_t to)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = to;
        e.type = type_;
        xcb_send_event(connection_, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(connection_);
    }
    bool read = false;

protected:
    bool nativeEventFilter(const QByteArray& kind, void* message, qintptr*) override
    {
        if (kind != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE || reinterpret_cast<const xcb_client_message_event_t*>(e)->type != type_)
            return false;
        read = true;
        return true;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t type_ = XCB_ATOM_NONE;
};

} // namespace

namespace {

// Press and release of the left button at `local` in the X window `target` (`global` on the
// screen), sent to that window at once.
void sendXButton(xcb_connection_t* connection, xcb_window_t target, QPoint local, QPoint global)
{
    for (const bool press : {true, false}) {
        xcb_button_press_event_t e{}; // a release has the same layout
        e.response_type = press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
        e.detail = XCB_BUTTON_INDEX_1;
        e.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        e.event = target;
        e.root_x = int16_t(global.x());
        e.root_y = int16_t(global.y());
        e.event_x = int16_t(local.x());
        e.event_y = int16_t(local.y());
        e.state = press ? uint16_t(0) : uint16_t(XCB_BUTTON_MASK_1);
        e.same_screen = 1;
        xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    }
    xcb_flush(connection);
}

// Press and release of the left button at `at` in `w` (its middle by default), sent to its
// window through the X server at once; the X window they went to.
xcb_window_t sendXClick(xcb_connection_t* connection, QWidget* w, QPoint at)
{
    const DesktopUser::XStep click = DesktopUser::XStep::clickOn(w, at);
    // Sent to the window itself: the client that made it receives them, whatever it listens to.
    sendXButton(connection, click.window, click.local, click.global);
    return click.window;
}

} // namespace

void DesktopUser::quickClick(QWidget* w, QPoint at)
{
    ASSERT_NE(w, nullptr);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "a quick click needs the X server (scripts/desktop-run)";
    xcb_connection_t* connection = x11->connection();
    ReleaseCount count(w);
    XMark mark(connection);
    const xcb_window_t target = sendXClick(connection, w, at);
    mark.send(target);
    // Everything but the input runs until the mark is read: then press and release both wait.
    for (int i = 0; i < 2000 && !mark.read; ++i) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!mark.read)
            QThread::msleep(2);
    }
    ASSERT_TRUE(mark.read) << "the X server passed nothing on";
    // The input held back waits for the loop to be woken.
    QAbstractEventDispatcher::instance()->wakeUp();
    for (int i = 0; i < 2000 && count.releases == 0; ++i)
        QApplication::processEvents();
    ASSERT_GT(count.releases, 0) << "the release never reached " << w->objectName().toStdString();
    QApplication::processEvents();
}

namespace {

// The key code and Shift state that type a character on the X server's keyboard.
struct XKey {
    xcb_keycode_t code = 0;
    uint16_t state = 0;
};

xcb_keysym_t keysymOf(QChar c)
{
    switch (c.unicode()) {
    case u'\n': return 0xff0d; // Return
    case u'\t': return 0xff09; // Tab
    case 0x1b: return 0xff1b;   // Escape
    case u'\b': return 0xff08; // BackSpace
    default: return c.unicode(); // Latin-1 keysyms are their code points
    }
}

XKey xKeyOf(xcb_connection_t* connection, QChar c)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, xcb_keycode_t(first), uint8_t(count)), nullptr);
    XKey found;
    if (!map)
        return found;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    const int per = map->keysyms_per_keycode;
    const xcb_keysym_t wanted = keysymOf(c);
    for (int k = 0; k < count && found.code == 0; ++k)
        for (int level = 0; level < std::min(per, 2); ++level)
            if (syms[k * per + level] == wanted) {
                found = {xcb_keycode_t(first + k), uint16_t(level == 1 ? XCB_MOD_MASK_SHIFT : 0)};
                break;
            }
    std::free(map);
    return found;
}

xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window that has the X input focus now; none while the window manager hands it on.
xcb_window_t xFocus(xcb_connection_t* connection)
{
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_NONE);
    std::free(focus);
    return window > XCB_INPUT_FOCUS_POINTER_ROOT ? window : xcb_window_t(XCB_NONE);
}

// One key, press and release, to the window that has the X input focus.
void sendXKey(xcb_connection_t* connection, xcb_window_t window, QChar c)
{
    const XKey key = xKeyOf(connection, c);
    ASSERT_NE(key.code, 0) << "no key types '" << QString(c).toStdString() << "'";
    for (const bool press : {true, false}) {
        xcb_key_press_event_t e{}; // a release has the same layout
        e.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        e.detail = key.code;
        e.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        e.event = window;
        e.state = key.state;
        e.same_screen = 1;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    }
    xcb_flush(connection);
}

} // namespace

void DesktopUser::typeThroughX(const QString& text)
{
    xcb_connection_t* connection = xConnection();
    ASSERT_NE(connection, nullptr) << "typing through the X server needs it (scripts/desktop-run)";
    const xcb_window_t window = xFocus(connection);
    ASSERT_NE(window, xcb_window_t(XCB_NONE)) << "no window has the X input focus";
    for (const QChar c : text)
        sendXKey(connection, window, c);
}

bool DesktopUser::hasXFocus(QWidget* w)
{
    xcb_connection_t* connection = xConnection();
    return connection && w && xFocus(connection) == xcb_window_t(w->window()->winId());
}

void DesktopUser::clickThroughX(QWidget* w, QPoint at)
{
    ASSERT_NE(w, nullptr);
    xcb_connection_t* connection = xConnection();
    ASSERT_NE(connection, nullptr) << "a click through the X server needs it (scripts/desktop-run)";
    sendXClick(connection, w, at);
}

void DesktopUser::waitForX()
{
    xcb_connection_t* connection = xConnection();
    ASSERT_NE(connection, nullptr);
    QWidget* any = QApplication::topLevelWidgets().value(0);
    ASSERT_NE(any, nullptr);
    XMark mark(connection);
    mark.send(xcb_window_t(any->winId()));
    for (int i = 0; i < 4000 && !mark.read; ++i) {
        QApplication::processEvents();
        if (!mark.read)
            QThread::msleep(2);
    }
    ASSERT_TRUE(mark.read) << "the X server passed nothing on";
}

bool DesktopUser::keyThroughX(QChar c)
{
    xcb_connection_t* connection = xConnection();
    const xcb_window_t window = connection ? xFocus(connection) : xcb_window_t(XCB_NONE);
    if (window == XCB_NONE)
        return false;
    sendXKey(connection, window, c);
    return true;
}

namespace {

xcb_atom_t atomOf(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

} // namespace

void DesktopUser::closeRequests(QWidget* w, int count)
{
    ASSERT_NE(w, nullptr);
    xcb_connection_t* connection = xConnection();
    ASSERT_NE(connection, nullptr) << "close requests need the X server (scripts/desktop-run)";
    const auto atom = [connection](const char* name) { return atomOf(connection, name); };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
    const xcb_window_t target = xcb_window_t(w->window()->winId());
    for (int i = 0; i < count; ++i) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = target;
        e.type = protocols;
        e.data.data32[0] = deleteWindow;
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    }
    xcb_flush(connection);
}

void DesktopUser::minimise(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    xcb_connection_t* connection = xConnection();
    ASSERT_NE(connection, nullptr) << "minimising needs the X server (scripts/desktop-run)";
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(w->window()->winId());
    e.type = atomOf(connection, "WM_CHANGE_STATE");
    e.data.data32[0] = 3; // IconicState
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(connection);
}

void DesktopUser::doubleClick(QWidget* w, QPoint at)
{
    ASSERT_NE(w, nullptr);
    QWindow* window = windowOf(w);
    ASSERT_NE(window, nullptr);
    const QPoint pos = w->mapTo(w->window(), at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, pos);
}

void DesktopUser::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_NE(focus, nullptr) << "no window has the keyboard focus (" << describeWindows().toStdString() << ")";
    QString text;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: text = QStringLiteral("\r"); break;
    case Qt::Key_Tab: text = QStringLiteral("\t"); break;
    case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
    default: break;
    }
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key), text, modifiers);
}

void DesktopUser::type(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\n') {
            key(Qt::Key_Return);
            continue;
        }
        if (c == u'\t') {
            key(Qt::Key_Tab);
            continue;
        }
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_NE(focus, nullptr) << "no window has the keyboard focus (" << describeWindows().toStdString() << ")";
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(c.toUpper().unicode()), QString(c),
                            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void DesktopUser::choose(QWidget* opener, QMenu* menu, QAction* item, Qt::MouseButton button, QPoint at)
{
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(item, nullptr);
    // The menu opens on the press, in a loop of its own or not: once it shows, the item is
    // clicked on the event loop's next pass. A menu that never opens leaves the step unfinished.
    const auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(menu, &QMenu::aboutToShow, menu, [once, menu, item] {
        QObject::disconnect(*once);
        QTimer::singleShot(0, menu, [menu, item] { clickWhenShown(menu, item); });
    });
    click(opener, button, at);
}

QPoint DesktopUser::bareSpot(QWidget* w)
{
    for (int y = 2; y < w->height(); y += 4)
        for (int x = 2; x < w->width(); x += 4)
            if (!w->childAt(x, y))
                return QPoint(x, y);
    ADD_FAILURE() << w->objectName().toStdString() << " has no spot free of its children";
    return QPoint(1, 1);
}

void DesktopUser::clickWhenShown(QMenu* menu, QAction* item)
{
    if (!menu->isVisible())
        return; // closed before the person got to it
    // Not laid out or still being shown: on a later pass.
    if (!menuTakesClicks(menu) || menu->actionGeometry(item).isEmpty()) {
        QTimer::singleShot(0, menu, [menu, item] { clickWhenShown(menu, item); });
        return;
    }
    click(menu, Qt::LeftButton, menu->actionGeometry(item).center());
}

DesktopUser::XStep DesktopUser::XStep::clickOn(QWidget* w, QPoint at)
{
    QWidget* top = w->window();
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    XStep step;
    step.local = w->mapTo(top, at);
    step.global = w->mapToGlobal(at);
    step.window = quint32(top->winId());
    QTest::mouseMove(windowOf(w), step.local);
    return step;
}

std::vector<DesktopUser::XStep> DesktopUser::XStep::keys(const QString& text)
{
    std::vector<XStep> steps;
    for (const QChar c : text)
        steps.push_back({c, 0, {}, {}});
    return steps;
}

DesktopUser::XTypist::XTypist(std::vector<XStep> steps, int msPerStep, std::function<void(std::size_t)> beforeStep,
                              bool pauseFirst, std::function<void(std::size_t)> afterStep)
{
    thread_ = std::thread([this, steps = std::move(steps), msPerStep, beforeStep = std::move(beforeStep), pauseFirst,
                           afterStep = std::move(afterStep)] {
        // A connection of its own: the program's handlers never hold the keyboard up.
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (!connection || xcb_connection_has_error(connection)) {
            failed_ = true;
        } else {
            for (std::size_t i = 0; i < steps.size() && !failed_; ++i) {
                if ((i > 0 || pauseFirst) && msPerStep > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(msPerStep));
                if (beforeStep)
                    beforeStep(i);
                const XStep& step = steps[i];
                if (step.window != 0) {
                    sendXButton(connection, xcb_window_t(step.window), step.local, step.global);
                } else {
                    // The window with the X input focus at the key's turn; none while the window
                    // manager hands it on, when the key waits a moment for it.
                    xcb_window_t window = XCB_NONE;
                    for (int tries = 0; tries < 500 && (window = xFocus(connection)) == XCB_NONE; ++tries)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    if (window == XCB_NONE || xKeyOf(connection, step.key).code == 0)
                        failed_ = true;
                    else
                        sendXKey(connection, window, step.key);
                }
                if (afterStep && !failed_) {
                    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
                    afterStep(i);
                }
            }
        }
        if (connection) {
            // Done once the X server has passed every step on: a round trip behind them.
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            xcb_disconnect(connection);
        }
        done_ = true;
    });
}

DesktopUser::XTypist::~XTypist()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace kvtest
