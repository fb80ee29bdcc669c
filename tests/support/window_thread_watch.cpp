#include "support/window_thread_watch.h"

#include <QAbstractEventDispatcher>
#include <QMetaEnum>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

namespace kvtest {

namespace {

// Handlers allowed to take longer, each with its reason: a finding ("receiver in window,
// event") that holds an entry's text is no finding.
const char* const kAllowed[] = {
    // A widget's first paint in the process loads fonts and the style's images once; Qt
    // restyles every control of a window that gains or loses the focus.
    ", Paint",
    ", WindowActivate",
    ", WindowDeactivate",
    // The same restyle when a modal window blocks or frees its owner; an expose or update
    // request paints the whole window (the paints inside it are no finding either), a layout
    // request places all its controls anew: Qt's work, sized by the window, not a handler's.
    ", WindowBlocked",
    ", WindowUnblocked",
    ", Expose",
    ", UpdateRequest",
    ", LayoutRequest",
    // Leaving the slip layout checks every print position of the slip first; not mended yet.
    "cmdBeenden in frm3Scheinparameter, MouseButtonRelease",
    "frm3Scheinparameter, Close",
};

#if defined(__SANITIZE_ADDRESS__)
// A sanitized build checks memory, not speed: its handlers run up to ten times slower (a tip
// window's resize took about 1 s), so only a stall counts there.
constexpr int kLimit = 2500;
#else
constexpr int kLimit = 100;
#endif

qint64 microseconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

bool isProgressDisplay(const QObject* o)
{
    const QString name = o->objectName();
    return name == QLatin1String("progBar") || name == QLatin1String("cmdTmpHinweis");
}

QString nameOf(const QObject* o, const char* className)
{
    const QString own = o->objectName().isEmpty() ? QString::fromLatin1(className) : o->objectName();
    if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->window())
        return own + QStringLiteral(" in ") + nameOf(w->window(), w->window()->metaObject()->className());
    if (o->parent() && !o->isWidgetType())
        return own + QStringLiteral(" of ") + nameOf(o->parent(), o->parent()->metaObject()->className());
    return own;
}

QString eventName(QEvent::Type type)
{
    if (type == QEvent::MetaCall)
        return QStringLiteral("queued call");
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QStringLiteral("event %1").arg(int(type));
}

} // namespace

struct WindowThreadWatch::State {
    struct Frame {
        QPointer<QObject> receiver;
        const char* className;
        QEvent::Type type;
        qint64 wallSince, threadSince; // microseconds
        bool progress;
        bool reported;
    };
    std::vector<Frame> frames;
    // The thread's own time is a system call (over a microsecond, for each of the many events
    // a window test sends); the wall clock is not. A handler is timed on the wall clock first:
    // the thread's time can only be shorter. Only one longer than the limit there is timed by
    // the thread's time, from a reading taken at most a millisecond before it began.
    qint64 readAtWall = std::numeric_limits<qint64>::min() / 2, threadRead = 0;
    std::vector<QPointer<QObject>> progressShown;
    QStringList findings;
    std::vector<const QObject*> excused;
    QMetaObject::Connection awake, aboutToBlock;

    bool progressVisible()
    {
        std::erase_if(progressShown, [](const QPointer<QObject>& o) { return !o; });
        return !progressShown.empty();
    }

    // The wall clock now and the thread's time at most 1 ms before.
    std::pair<qint64, qint64> now()
    {
        const qint64 wall = microseconds(CLOCK_MONOTONIC);
        if (wall - readAtWall >= 1000) {
            readAtWall = wall;
            threadRead = microseconds(CLOCK_THREAD_CPUTIME_ID);
        }
        return {wall, threadRead};
    }

    // The thread went back to an event loop: every handler still running counts anew.
    void turn()
    {
        const auto [wall, thread] = now();
        for (Frame& f : frames) {
            f.wallSince = wall;
            f.threadSince = thread;
        }
    }

    void begin(QObject* receiver, QEvent* event)
    {
        if (isProgressDisplay(receiver)) {
            if (event->type() == QEvent::Show) {
                progressShown.emplace_back(receiver);
                for (Frame& f : frames)
                    f.progress = true;
            } else if (event->type() == QEvent::Hide) {
                std::erase_if(progressShown, [receiver](const QPointer<QObject>& o) { return o == receiver; });
            }
        }
        const auto [wall, thread] = now();
        frames.push_back({receiver, receiver->metaObject()->className(), event->type(), wall, thread, progressVisible(), false});
    }

    void end()
    {
        const Frame f = frames.back();
        frames.pop_back();
        if (f.reported || f.progress || (microseconds(CLOCK_MONOTONIC) - f.wallSince) / 1000 <= kLimit)
            return;
        const qint64 took = (microseconds(CLOCK_THREAD_CPUTIME_ID) - f.threadSince) / 1000;
        if (took <= kLimit || progressVisible() || took <= limitMs())
            return;
        if (std::find(excused.begin(), excused.end(), f.receiver.data()) != excused.end())
            return;
        for (Frame& outer : frames)
            outer.reported = true;
        const QString what = (f.receiver ? nameOf(f.receiver, f.className) : QString::fromLatin1(f.className) + QStringLiteral(" (deleted)"))
            + QStringLiteral(", ") + eventName(f.type);
        for (const char* allowed : kAllowed)
            if (what.contains(QString::fromUtf8(allowed)))
                return;
        const QString finding = what + QStringLiteral(": %1 ms").arg(took);
        if (!findings.contains(finding))
            findings << finding;
    }
};

namespace {

double& assumedLoad()
{
    static double perCore = 0;
    return perCore;
}

WindowThreadWatch::State*& running()
{
    static WindowThreadWatch::State* state = nullptr;
    return state;
}

} // namespace

bool TestApplication::notify(QObject* receiver, QEvent* event)
{
    WindowThreadWatch::State* watch = running();
    if (!watch || !receiver || receiver->thread() != thread())
        return QApplication::notify(receiver, event);
    watch->begin(receiver, event);
    const bool result = QApplication::notify(receiver, event);
    if (running() == watch)
        watch->end();
    return result;
}

WindowThreadWatch::WindowThreadWatch() : state_(new State)
{
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(qApp->thread())) {
        state_->awake = QObject::connect(d, &QAbstractEventDispatcher::awake, [s = state_] { s->turn(); });
        state_->aboutToBlock = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [s = state_] { s->turn(); });
    }
    running() = state_;
}

WindowThreadWatch::~WindowThreadWatch()
{
    running() = nullptr;
    QObject::disconnect(state_->awake);
    QObject::disconnect(state_->aboutToBlock);
    delete state_;
}

void WindowThreadWatch::excuse(const QObject* receiver)
{
    state_->excused.push_back(receiver);
}

QStringList WindowThreadWatch::takeFindings()
{
    return std::exchange(state_->findings, {});
}

int WindowThreadWatch::limitMs()
{
    // Threads that share a core's caches and pipelines with others run slower for the same
    // work: on a machine loaded beyond its cores (many test binaries at once) the limit grows
    // with the load, to three times at most. The load is read when a handler runs long, both
    // as the minute's average and as the threads running right now, since the average lags
    // behind a test run that has just begun.
    if (assumedLoad() > 0)
        return int(kLimit * std::clamp(assumedLoad(), 1.0, 3.0));
    const auto read = [](const char* path, const char* key, double& value) {
        value = 0;
        FILE* f = std::fopen(path, "r");
        if (!f)
            return;
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            if (!*key) {
                std::sscanf(line, "%lf", &value);
                break;
            }
            if (std::strncmp(line, key, std::strlen(key)) == 0) {
                std::sscanf(line + std::strlen(key), "%lf", &value);
                break;
            }
        }
        std::fclose(f);
    };
    double average = 0, running = 0;
    read("/proc/loadavg", "", average);
    read("/proc/stat", "procs_running ", running);
    const double perCore = std::max(average, running) / std::max(1, QThread::idealThreadCount());
    return int(kLimit * std::clamp(perCore, 1.0, 3.0));
}

void WindowThreadWatch::assumeLoadPerCore(double perCore)
{
    assumedLoad() = perCore;
}

} // namespace kvtest
