// A robot user: every window opened through the real modal path and used the way a person
// uses it, by seeded random steps: clicks on buttons, options, check boxes and grid cells,
// typing and pasting into fields, the keys a person presses, every message box answered with
// each of its buttons in turn, closing. After every step: no crash, no hang, message boxes
// with a title and without internal names, no letters in number boxes, no closing without a
// question while there are unsaved changes, no file changed outside the program folder, no
// handler that keeps the window thread busy without a progress display (window_thread_watch.h).
// A failure prints the seed and the steps to replay it. A hang is told by state: an event loop
// of the program waits for input while nothing shows that the robot could answer. KV_ROBOT_STEPS
// (steps per window) and KV_ROBOT_SEED run longer or other sequences; KV_ROBOT_LOG prints every
// step as it is taken.
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "platform/clipboard.h"
#include "platform/file_dialog.h"
#include "platform/secrets.h"
#include "platform/shell.h"
#include "fixtures/data_service.h"
#include "printing/frm3scheinparameter.h"
#include "shell/frm3main.h"
#include "shell/window_registry.h"
#include "support/fake_keyring.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/recorded_printer.h"
#include "support/ui_helpers.h"
#include "support/window_thread_watch.h"
#include "syndicate/syndicate_table_window.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/message_box_window.h"
#include "widgets/text_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

// The window under test: a registered window, or a part of the tip window (its function button).
struct Target {
    const char* window;
    int tipPart = 0;
};

const Target kTargets[] = {
    {"frm3About"}, {"frm3Basisfilter"}, {"frm3Datenbank"}, {"frm3Garantie"}, {"frm3GarantieBerechnen"},
    {"frm3GarantieTabelle"}, {"frm3ScheinDruck"}, {"frm3Scheinparameter"}, {"frm3Simulation"}, {"frm3SpielPlan"},
    {"frm3Spielsucht"}, {"frm3SystemImport"}, {"frm3SystemUebersicht"}, {"frm3TG"}, {"frm3TGBuchungen"},
    {"frm3TGEinzahlungen"}, {"frm3TGMitspieler"}, {"frm3TGTippdaten"}, {"frm3TGVADaten"}, {"frm3TippImport"},
    {"frm3TippUebersicht"}, {"frm3User"}, {"frm3WettartAnlegen"}, {"frm3WettartUser"}, {"frm3Wettarten"},
    {"frm3TippErstellung", 1}, {"frm3TippErstellung", 2}, {"frm3TippErstellung", 3}, {"frm3TippErstellung", 4},
    {"frm3TippErstellung", 5}, {"frm3TippErstellung", 6}, {"frm3TippErstellung", 7}, {"frm3TippErstellung", 8},
};

// Windows that tell whether they hold unsaved changes; closing them then must ask first.
bool unsavedChanges(QWidget* w)
{
    const QString name = w->objectName();
    if (name == QLatin1String("frm3TippErstellung"))
        return g_TIPP_logTippGeändert;
    if (auto* slip = qobject_cast<frm3Scheinparameter*>(w))
        return slip->unsavedChanges();
    if (auto* table = qobject_cast<syndicate::SyndicateTableWindow*>(w))
        return table->hasUnsavedChanges();
    return false;
}

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// ---- what a crash or a hang leaves behind: the replay, written from a signal handler ----

char g_replay[1 << 16];
std::atomic<size_t> g_replayLength{0};

void publishReplay(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const size_t n = std::min(sizeof g_replay, size_t(bytes.size()));
    g_replayLength = 0;
    std::memcpy(g_replay, bytes.constData(), n);
    g_replayLength = n;
}

void writeReplay(const char* why)
{
    [[maybe_unused]] ssize_t r = ::write(2, why, std::strlen(why));
    r = ::write(2, g_replay, g_replayLength);
}

extern "C" void robotFatalSignal(int sig)
{
    writeReplay("\nrobot user: the program crashed (fatal signal)\n");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// ---- the files outside the program folder ----

using FileStates = std::map<QString, std::pair<qint64, qint64>>;

FileStates fileStates(const QStringList& roots, const QString& except)
{
    FileStates states;
    for (const QString& root : roots) {
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == except || path.startsWith(except + u'/'))
                continue;
            const QFileInfo info = it.fileInfo();
            states[path] = {info.isDir() ? -1 : info.size(), info.lastModified().toMSecsSinceEpoch()};
        }
    }
    return states;
}

QStringList changedFiles(const FileStates& before, const FileStates& after)
{
    QStringList changed;
    for (const auto& [path, state] : after) {
        const auto it = before.find(path);
        if (it == before.end())
            changed << QStringLiteral("new ") + path;
        else if (it->second != state)
            changed << QStringLiteral("changed ") + path;
    }
    for (const auto& [path, state] : before)
        if (!after.count(path))
            changed << QStringLiteral("removed ") + path;
    return changed;
}

// ---- texts a person types ----

// Names of the program's code that a person must never read: globals, window and control
// names, procedure names with underscores, typed variable names.
const QRegularExpression kInternalName(QStringLiteral(
    R"((?<![\w/\\.-])(g_\w+|frm3\w+|[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9]|(?:log|s|i|d)[A-Z][a-zäöüß]+[A-Z]\w*)(?![\w/\\]))"));

// The internal name in a text shown to a person, after paths and file names are taken out.
QString internalName(QString text, const QString& folder)
{
    text.replace(folder, QStringLiteral(" "));
    static const QRegularExpression path(QStringLiteral(R"(\S*[/\\]\S*)"));
    text.replace(path, QStringLiteral(" "));
    static const QRegularExpression fileName(QStringLiteral(R"(\S+\.[A-Za-z]{2,4}(?=[\s'",;:!?)]|$))"));
    text.replace(fileName, QStringLiteral(" "));
    const QRegularExpressionMatch m = kInternalName.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString describe(QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    text = text.simplified().left(30);
    QString name = w->objectName();
    for (QWidget* p = w; name.isEmpty() && p->parentWidget(); p = p->parentWidget())
        if (!p->parentWidget()->objectName().isEmpty())
            name = p->parentWidget()->objectName() + u'>' + QString::fromLatin1(w->metaObject()->className());
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + u'"';
}

bool insideItemView(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

class Robot : public QObject {
public:
    Robot(const Target& target, unsigned seed, int steps, kvtest::TempProgramFolder& folder, frm3Main* main,
          QStringList watched)
        : target_(target), seed_(seed), steps_(steps), folder_(folder), main_(main), watched_(std::move(watched)),
          rng_(seed), idle_([this] { waiting(); })
    {
        name_ = QString::fromLatin1(target.window);
        if (target.tipPart)
            name_ += QStringLiteral(" part %1").arg(target.tipPart);
        files_ = fileStates(watched_, folder_.path());
        platform::setFileDialogResponder([this](const platform::FileDialogRequest& r) { return fileDialog(r); });
        platform::setDocumentOpenerForTest([this](const QString& path) {
            log(QStringLiteral("  (document opened: ") + path + u')');
            return true;
        });
        core::setPresenter({}); // the real box, answered where it shows
        watch_.excuse(this);
        previousHandler() = qInstallMessageHandler(quiet);
    }
    ~Robot() override
    {
        platform::setFileDialogResponder({});
        platform::setDocumentOpenerForTest({});
        kvtest::installMessageBoxGuard();
        kvtest::installFileDialogGuard();
        qInstallMessageHandler(previousHandler());
    }

    void run()
    {
        widgets::setOpenMode(widgets::OpenMode::Modal);
        std::signal(SIGSEGV, robotFatalSignal);
        std::signal(SIGABRT, robotFatalSignal);
        std::signal(SIGFPE, robotFatalSignal);
        std::signal(SIGBUS, robotFatalSignal);
        int emptyOpenings = 0;
        while (step_ < steps_ && findings_.isEmpty() && emptyOpenings < 3) {
            const int before = step_;
            opened_ = false;
            log(QStringLiteral("open ") + name_);
            open();
            if (!opened_ || step_ == before)
                ++emptyOpenings;
        }
        ending_ = true;
        // Boxes still shown after the window has gone (a closing run) are answered too.
        kvtest::processEvents();
        for (int i = 0; i < 50 && inFront(); ++i) {
            windDown(inFront());
            kvtest::processEvents();
        }
        stopped_ = true;
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
            std::signal(sig, SIG_DFL);
    }

    const QStringList& findings() const { return findings_; }
    // The handlers that kept the window thread busy, by "receiver, event" (see runRobot).
    const std::map<QString, QString>& slowHandlers() const { return slow_; }
    bool windowShown() const { return shownOnce_; }

    // What a person needs to replay the run.
    QString replay() const
    {
        const QString test = QString::fromLatin1(target_.window) + (target_.tipPart ? QStringLiteral("_%1").arg(target_.tipPart) : QString());
        return QStringLiteral("replay: KV_ROBOT_SEED=%1 KV_ROBOT_STEPS=%2 ./test_app --gtest_filter='Windows/RobotUser.UsesTheWindowAsAPerson/%3'\n"
                              "steps of %4:\n")
                   .arg(seed_)
                   .arg(steps_)
                   .arg(test, name_)
            + log_.join(u'\n');
    }

private:
    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    // Widgets that let a click or key pass to their parent are no news.
    static void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("not accepted by receiving widget")))
            return;
        if (previousHandler())
            previousHandler()(type, context, message);
    }

    void open()
    {
        if (!target_.tipPart) {
            if (!openRegisteredWindow(QString::fromLatin1(target_.window)))
                fail(QStringLiteral("the window is not registered"));
            return;
        }
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 ROBOTER.TIPP");
        main_->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
    }

    void log(const QString& line)
    {
        if (qEnvironmentVariableIsSet("KV_ROBOT_LOG"))
            std::cerr << line.toStdString() << std::endl;
        log_ << line;
        publishReplay(replay());
    }

    void fail(const QString& what)
    {
        findings_ << QStringLiteral("step %1 (%2): %3").arg(step_).arg(current_, what);
        log(QStringLiteral("  FAILED: ") + what);
    }

    QString fileDialog(const platform::FileDialogRequest& r)
    {
        // Every other dialog is cancelled; the others choose a file in the program folder.
        if (++fileDialogs_ % 2)
            return QString();
        QString pattern = r.filter.section(u'|', 1, 1).section(u';', 0, 0);
        QString suffix = pattern.contains(u'.') ? pattern.section(u'.', -1) : QStringLiteral("txt");
        if (suffix.contains(u'*'))
            suffix = QStringLiteral("txt");
        const QString path = r.folder ? folder_.path() : folder_.path() + QStringLiteral("/ROBOTER.") + suffix;
        log(QStringLiteral("  (file dialog \"") + r.title + QStringLiteral("\" answered ") + path + u')');
        return path;
    }

    // The widget a person acts on now: an open popup, else the topmost modal window.
    static QWidget* inFront()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() ? modal : nullptr;
    }

    QWidget* windowUnderTest() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().compare(QLatin1String(target_.window), Qt::CaseInsensitive) == 0)
                return w;
        return nullptr;
    }

    // The robot looks again on the next pass of the event loop.
    void schedule()
    {
        if (tickPosted_)
            return;
        tickPosted_ = true;
        QTimer::singleShot(0, this, [this] {
            tickPosted_ = false;
            tick();
        });
    }

    // Runs on every pass while something shows that the robot acts on. With nothing in front, or
    // with its step still running on the widget in front (a long run serving its events), it
    // leaves the loop to go idle: waiting() then looks again.
    void tick()
    {
        if (stopped_)
            return;
        QWidget* front = inFront();
        if (!front || (!running_.empty() && running_.back().on == front))
            return;
        schedule();
        if (!findings_.isEmpty() || ending_) {
            windDown(front);
            return;
        }
        act(front);
    }

    // An event loop of the program, inside the run, waits for input. It waits for the robot when
    // something shows in front that the robot acts on; it hangs when nothing shows, or when the
    // step that is still running waits in a loop of its own under the widget it acted on: nothing
    // the robot or a person could do ends that loop.
    void waiting()
    {
        if (stopped_)
            return;
        QWidget* front = inFront();
        if (!front)
            hung(QStringLiteral("an event loop waits while no window, box or menu shows"));
        else if (!running_.empty() && running_.back().on == front && QThread::currentThread()->loopLevel() > running_.back().level)
            hung(QStringLiteral("the step waits in an event loop while nothing new shows in front of ") + describe(front));
        else
            schedule();
    }

    [[noreturn]] void hung(const QString& what)
    {
        log(QStringLiteral("  HANG: ") + what);
        writeReplay(QStringLiteral("\nrobot user: HANG, step %1 (%2) did not return: %3\n").arg(step_).arg(current_, what).toUtf8().constData());
        ::_exit(3);
    }

    // Runs one step on a widget; nested steps run on the boxes and windows it opens.
    template <class F>
    void step(QWidget* on, const QString& what, F&& action)
    {
        ++step_;
        const QString outer = current_;
        current_ = what;
        log(QStringLiteral("%1%2 %3").arg(QString(int(running_.size()) * 2, u' ')).arg(step_).arg(what));
        running_.push_back({on, QThread::currentThread()->loopLevel()});
        action();
        running_.pop_back();
        checkAfterStep();
        current_ = outer;
    }

    void act(QWidget* front)
    {
        // A popup whose owner was disabled meanwhile takes no click: a hand clicks beside it.
        if (front->windowFlags().testFlag(Qt::Popup) && !front->isEnabled()) {
            step(front, QStringLiteral("click beside the disabled popup ") + describe(front), [front] { front->close(); });
            return;
        }
        if (!front->isEnabled()) {
            fail(describe(front) + QStringLiteral(" is disabled: it takes no click and no key"));
            return;
        }
        if (auto* box = qobject_cast<widgets::MessageBoxWindow*>(front))
            return answer(box);
        if (auto* menu = qobject_cast<QMenu*>(front))
            return chooseFromMenu(menu);
        if (front->windowFlags().testFlag(Qt::Popup))
            return choosePopup(front);
        QWidget* under = windowUnderTest();
        if (under == front && !opened_) {
            opened_ = shownOnce_ = true;
            actions_[front] = 0;
            closeTries_[front] = 0;
            if (target_.tipPart) {
                auto* tip = static_cast<frm3TippErstellung*>(front);
                QPushButton* part = tip->cmdProgrammfunktion(target_.tipPart);
                step(front, QStringLiteral("click ") + describe(part), [part] { QTest::mouseClick(part, Qt::LeftButton); });
                return;
            }
        }
        const int done = ++actions_[front];
        const bool budgetUsed = front == under ? step_ >= steps_ : done > 12;
        if (budgetUsed) {
            const int tries = ++closeTries_[front];
            if (tries == 1)
                boxesAtClose_[front] = boxes_;
            QPointer<QWidget> closing(front);
            close(front, tries % 3 == 0);
            if (tries > 30 && closing && closing->isVisible()) {
                // A window that says each time what it still needs (a required input) is no dead
                // end; one that refuses silently is.
                if (boxes_ == boxesAtClose_[front])
                    fail(QStringLiteral("the window does not close and does not say why"));
                else
                    log(QStringLiteral("  (the window still wants an input: the robot leaves it)"));
                if (auto* d = qobject_cast<QDialog*>(closing.data()))
                    d->done(QDialog::Rejected);
            }
            return;
        }
        randomAction(front);
    }

    // Everything clickable or editable that a person sees in the window.
    struct Controls {
        std::vector<QAbstractButton*> buttons;
        std::vector<QAbstractItemView*> grids;
        std::vector<QWidget*> fields;
        std::vector<QComboBox*> lists;
    };

    Controls controls(QWidget* window) const
    {
        Controls c;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->window() != window)
                continue;
            if (!QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(window->rect()))
                continue; // parked out of sight
            if (insideItemView(w)) {
                if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
                    c.fields.push_back(e); // an open cell editor
                continue;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (target_.tipPart && b->objectName().startsWith(QLatin1String("cmdProgrammfunktion")))
                    continue; // the robot stays in its part of the tip window
                c.buttons.push_back(b);
            } else if (auto* g = qobject_cast<QAbstractItemView*>(w)) {
                if (g->model() && g->model()->rowCount() > 0 && g->model()->columnCount() > 0)
                    c.grids.push_back(g);
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (!e->isReadOnly())
                    c.fields.push_back(e);
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                if (!p->isReadOnly())
                    c.fields.push_back(p);
            } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
                if (!t->isReadOnly())
                    c.fields.push_back(t);
            } else if (auto* l = qobject_cast<QComboBox*>(w)) {
                c.lists.push_back(l);
            }
        }
        return c;
    }

    int random(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }

    template <class T>
    T* pick(const std::vector<T*>& v) { return v[size_t(random(int(v.size())))]; }

    QString typedText()
    {
        // Capitals come only as umlauts, so that a typed name echoed in a message never reads
        // like a name of the code.
        static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        static const QString kDigits = QStringLiteral("0123456789");
        static const QString kSigns = QStringLiteral("+-,.;:!?%&/()=*#'\"<>@$ ");
        static const QString kUmlauts = QStringLiteral("äöüÄÖÜßµé");
        const auto some = [this](const QString& from, int n) {
            QString s;
            for (int i = 0; i < n; ++i)
                s += from[random(int(from.size()))];
            return s;
        };
        switch (random(7)) {
        case 0: return some(kLetters, 1 + random(8));
        case 1: return some(kDigits, 1 + random(6));
        case 2: return some(kSigns, 1 + random(4));
        case 3: return some(kUmlauts, 1 + random(5));
        case 4: return some(kLetters + kDigits + kSigns + kUmlauts, 300);
        case 5: return some(kDigits, 1 + random(3)) + QStringLiteral(",") + some(kDigits, 2);
        default: return some(kDigits, 1 + random(2)) + some(kLetters, 1 + random(3));
        }
    }

    // Keys go where the focus is, as on a keyboard.
    QWidget* focusIn(QWidget* window) const
    {
        QWidget* f = QApplication::focusWidget();
        return f && f->window() == window ? f : window;
    }

    void typeChars(QWidget* window, const QString& text)
    {
        for (const QChar c : text) {
            QPointer<QWidget> w = focusIn(window);
            if (!w)
                return;
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key(0), QString(c), Qt::NoModifier);
            if (w)
                QTest::sendKeyEvent(QTest::Release, w, Qt::Key(0), QString(c), Qt::NoModifier);
        }
    }

    void randomAction(QWidget* window)
    {
        if (!window->isActiveWindow())
            window->activateWindow();
        const Controls c = controls(window);
        enum Kind { Button, Cell, Field, Paste, List, Key, Close };
        std::vector<std::pair<Kind, int>> kinds = {{Key, 12}, {Close, 2}};
        if (!c.buttons.empty())
            kinds.push_back({Button, 30});
        if (!c.grids.empty())
            kinds.push_back({Cell, 16});
        if (!c.fields.empty()) {
            kinds.push_back({Field, 24});
            kinds.push_back({Paste, 4});
        }
        if (!c.lists.empty())
            kinds.push_back({List, 6});
        int total = 0;
        for (const auto& k : kinds)
            total += k.second;
        int r = random(total);
        Kind kind = Key;
        for (const auto& k : kinds) {
            if (r < k.second) {
                kind = k.first;
                break;
            }
            r -= k.second;
        }
        QPointer<QWidget> win(window);
        switch (kind) {
        case Button: {
            QAbstractButton* b = pick(c.buttons);
            step(window, QStringLiteral("click ") + describe(b), [b] { QTest::mouseClick(b, Qt::LeftButton); });
            break;
        }
        case Cell: {
            QAbstractItemView* g = pick(c.grids);
            const QAbstractItemModel* m = g->model();
            const int row = random(m->rowCount());
            std::vector<int> columns;
            auto* table = qobject_cast<QTableView*>(g);
            for (int col = 0; col < m->columnCount(); ++col)
                if (!table || !table->isColumnHidden(col))
                    columns.push_back(col);
            if (columns.empty())
                return;
            const int col = columns[size_t(random(int(columns.size())))];
            const bool twice = random(4) == 0;
            const QModelIndex index = m->index(row, col);
            g->scrollTo(index);
            const QPoint at = g->visualRect(index).center();
            step(window,
                 QStringLiteral("%1 cell row %2 column %3 \"%4\" of %5")
                     .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
                     .arg(row + 1)
                     .arg(col + 1)
                     .arg(m->headerData(col, Qt::Horizontal).toString().simplified(), describe(g)),
                 [g = QPointer<QAbstractItemView>(g), at, twice] {
                     if (twice)
                         QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
                     else
                         QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
                 });
            break;
        }
        case Field: {
            QWidget* f = pick(c.fields);
            const QString text = typedText();
            const bool replace = random(2) == 0;
            step(window,
                 QStringLiteral("type \"%1\" into %2%3").arg(text, describe(f), replace ? QStringLiteral(" (all selected)") : QString()),
                 [this, f = QPointer<QWidget>(f), win, text, replace] {
                     QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(4, f->height() / 2));
                     if (f && replace)
                         QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
                     if (win)
                         typeChars(win, text);
                 });
            break;
        }
        case Paste: {
            QWidget* f = pick(c.fields);
            const QString text = random(2) ? typedText() : QStringLiteral("Zeile eins\r\n12\t3,5\r\nZeile drei ÄÖÜ");
            step(window, QStringLiteral("paste \"%1\" into %2").arg(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\\n")), describe(f)),
                 [f = QPointer<QWidget>(f), text] {
                     platform::setClipboardText(text);
                     QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(4, f->height() / 2));
                     if (f)
                         QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
                 });
            break;
        }
        case List: {
            QComboBox* l = pick(c.lists);
            const bool down = random(3) != 0;
            if (random(2))
                step(window, QStringLiteral("open the list ") + describe(l), [l] { QTest::mouseClick(l, Qt::LeftButton); });
            else
                step(window, QStringLiteral("key %1 in the list %2").arg(down ? "Down" : "Up", describe(l)), [l, down] {
                    l->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(l, down ? Qt::Key_Down : Qt::Key_Up);
                });
            break;
        }
        case Key: {
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Shift+Tab"}, {Qt::Key_Return, "Enter"},
                {Qt::Key_Escape, "Escape"}, {Qt::Key_F10, "F10"},           {Qt::Key_Delete, "Delete"},
                {Qt::Key_Down, "Down"},     {Qt::Key_Space, "Space"},       {Qt::Key_F2, "F2"},
            };
            const auto& [key, keyName] = keys[random(int(std::size(keys)))];
            QWidget* to = focusIn(window);
            const Qt::KeyboardModifiers mods = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            const auto press = [to = QPointer<QWidget>(to), key, mods] {
                if (to)
                    QTest::keyClick(to, key, mods);
            };
            const QString what = QStringLiteral("key %1 on %2").arg(QLatin1String(keyName), describe(to));
            if (key == Qt::Key_Escape)
                closing(window, what, press);
            else
                step(window, what, press);
            break;
        }
        case Close:
            close(window, false);
            break;
        }
    }

    // Closing by the title bar's close button or by Escape.
    void close(QWidget* window, bool escape)
    {
        QPointer<QWidget> w(window);
        if (escape)
            closing(window, QStringLiteral("key Escape on ") + describe(focusIn(window)), [w, this] {
                if (w)
                    QTest::keyClick(focusIn(w), Qt::Key_Escape);
            });
        else
            closing(window, QStringLiteral("close ") + describe(window), [w] {
                if (w)
                    w->close();
            });
    }

    // A step that may close the window: with unsaved changes it must ask first.
    template <class F>
    void closing(QWidget* window, const QString& what, F&& action)
    {
        QPointer<QWidget> w(window);
        const QString name = window->objectName();
        const bool unsaved = unsavedChanges(window);
        const int boxes = boxes_;
        step(window, what, action);
        if (unsaved && (!w || !w->isVisible()) && boxes_ == boxes)
            fail(name + QStringLiteral(" closed by \"") + what + QStringLiteral("\" without a question although it had unsaved changes"));
    }

    void answer(widgets::MessageBoxWindow* box)
    {
        const auto* label = box->findChild<QLabel*>(QStringLiteral("lblText"));
        const QString text = label ? QString(label->text()).remove(QChar(0x200B)) : QString();
        const QString title = box->windowTitle().trimmed();
        std::vector<QPushButton*> buttons;
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        ++boxes_;
        static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
        const QString shown = QString(text).replace(lineBreaks, QStringLiteral(" / ")).left(160);
        if (buttons.empty()) {
            step(box, QStringLiteral("close box \"%1\" \"%2\"").arg(title, shown), [box] { box->close(); });
            return;
        }
        QPushButton* b = buttons[size_t(cycle_[title + u'\n' + text]++ % int(buttons.size()))];
        const QString owner = windowUnderTest() ? windowUnderTest()->objectName() : name_;
        step(box, QStringLiteral("answer box \"%1\" \"%2\" with %3").arg(title, shown, describe(b)), [this, b, title, text, owner] {
            if (title.isEmpty())
                fail(QStringLiteral("message box without a title: \"%1\"").arg(text.left(200)));
            const QString internal = internalName(title + u'\n' + text, folder_.path());
            if (!internal.isEmpty())
                fail(QStringLiteral("message box shows the internal name \"%1\": \"%2\"").arg(internal, text.left(200)));
            b->click();
        });
    }

    void chooseFromMenu(QMenu* menu)
    {
        std::vector<QAction*> items;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->menu())
                items.push_back(a);
        if (items.empty() || random(6) == 0) {
            step(menu, QStringLiteral("key Escape on the menu"), [menu] { QTest::keyClick(menu, Qt::Key_Escape); });
            return;
        }
        QAction* a = pick(items);
        step(menu, QStringLiteral("choose menu item \"%1\"").arg(a->text()), [menu, a] {
            // A menu takes a click only once the mouse has moved onto it, as a hand does.
            QTest::mouseMove(menu, menu->actionGeometry(a).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        });
    }

    void choosePopup(QWidget* popup)
    {
        auto* view = popup->findChild<QAbstractItemView*>();
        if (!view || !view->model() || view->model()->rowCount() == 0 || random(6) == 0) {
            step(popup, QStringLiteral("key Escape on the popup ") + describe(popup),
                 [popup] { QTest::keyClick(popup, Qt::Key_Escape); });
            return;
        }
        const int row = random(view->model()->rowCount());
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        step(popup, QStringLiteral("choose entry %1 \"%2\" of the popup").arg(row + 1).arg(index.data().toString()),
             [view, index] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center()); });
    }

    // After the run or a finding: out of every box and window, answering with the last button.
    void windDown(QWidget* front)
    {
        if (auto* box = qobject_cast<widgets::MessageBoxWindow*>(front)) {
            const auto buttons = box->findChildren<QPushButton*>();
            if (!buttons.isEmpty())
                buttons.last()->click();
            else
                box->close();
        } else if (front->windowFlags().testFlag(Qt::Popup)) {
            front->close();
        } else if (auto* d = qobject_cast<QDialog*>(front)) {
            d->done(QDialog::Rejected);
        } else {
            front->close();
        }
    }

    void checkAfterStep()
    {
        // A slow handler does not end the run: whether it counts is told by a second run.
        for (const QString& finding : watch_.takeFindings()) {
            const QString text = QStringLiteral("step %1 (%2): the window thread was kept busy by %3").arg(step_).arg(current_, finding);
            slow_.emplace(finding.left(finding.lastIndexOf(QLatin1String(": "))), text);
            log(QStringLiteral("  SLOW: ") + finding);
        }
        // A number box never holds letters.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (widgets::TextBox* t : top->findChildren<widgets::TextBox*>()) {
                if (!t->isNumberBox() || !t->isVisible())
                    continue;
                const QString text = t->text();
                if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
                    fail(QStringLiteral("the number box %1 of %2 holds \"%3\"").arg(describe(t), top->objectName(), text));
            }
        }
        // Nothing outside the program folder changes once a person's action has returned (a
        // temporary folder used and removed within the action is no change).
        if (!running_.empty())
            return;
        FileStates now = fileStates(watched_, folder_.path());
        const QStringList changed = changedFiles(files_, now);
        if (!changed.isEmpty()) {
            fail(QStringLiteral("files outside the program folder: ") + changed.join(QStringLiteral(", ")));
            files_ = std::move(now);
        }
    }

    Target target_;
    QString name_;
    unsigned seed_;
    int steps_;
    kvtest::TempProgramFolder& folder_;
    frm3Main* main_;
    QStringList watched_;
    std::mt19937 rng_;
    kvtest::WhenNestedLoopWaits idle_;
    kvtest::WindowThreadWatch watch_;
    FileStates files_;
    int step_ = 0;
    QString current_;
    struct Running {
        QPointer<QWidget> on;
        int level; // of the event loop the step began in
    };
    std::vector<Running> running_;
    bool tickPosted_ = false;
    std::map<QWidget*, int> actions_;
    std::map<QWidget*, int> closeTries_;
    std::map<QWidget*, int> boxesAtClose_;
    std::map<QString, int> cycle_;
    int boxes_ = 0;
    int fileDialogs_ = 0;
    bool opened_ = false;
    bool shownOnce_ = false;
    bool ending_ = false;
    bool stopped_ = false;
    QStringList log_;
    QStringList findings_;
    std::map<QString, QString> slow_;
};

QString testName(const Target& t)
{
    return QString::fromLatin1(t.window) + (t.tipPart ? QStringLiteral("_%1").arg(t.tipPart) : QString());
}

// GoogleTest names the window, not the bytes of the parameter, in its lists and failures.
void PrintTo(const Target& t, std::ostream* os)
{
    *os << testName(t).toStdString();
}

// Lines of the settings files below `folder` that name it absolutely: a path stored so would
// not follow the folder (paths inside it are stored in the "<KV3-ORDNER>" form).
QStringList absolutePathsInSettings(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromLatin1(f.readAll()).split(u'\n');
        for (const QString& line : lines)
            if (QString(line).replace(u'\\', u'/').contains(folder, Qt::CaseInsensitive))
                found << QStringLiteral("absolute path in %1: %2").arg(QDir(folder).relativeFilePath(path), line.trimmed());
    }
    return found;
}

class RobotFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A home and a temporary folder of the run's own, so that every file the program
        // writes outside its folder shows (the program folder lies in the temporary folder).
        home_ = qgetenv("HOME");
        tmp_ = qgetenv("TMPDIR");
        qputenv("HOME", fakeHome_.path().toUtf8());
        qputenv("TMPDIR", fakeTmp_.path().toUtf8());
        folder_ = std::make_unique<kvtest::TempProgramFolder>();
        platform::installSecretStore(&keyring_);
        fixtures::setPasswordPrompt([](const QString&, const QString&) { return std::optional<QString>(); });
        program_ = std::make_unique<kvtest::StartedProgram>(*folder_);
        ASSERT_TRUE(program_->started());
        printouts_ = kvtest::recordedPrinter();
    }
    // The thread's time on a virtual machine now and then holds about 100 ms that no handler
    // spent (seen on a scroll bar's WindowBlocked); a handler of the program that is slow is
    // slow again when the same steps run again. So a run whose only findings are slow handlers
    // runs once more, in a new program folder, and a handler counts when it was slow both times.
    void runRobot(const Target& target, unsigned seed, int steps)
    {
        auto robot = std::make_unique<Robot>(target, seed, steps, *folder_, program_->mainWindow(),
                                             QStringList{fakeHome_.path(), fakeTmp_.path()});
        robot->run();
        QStringList findings = robot->findings();
        if (findings.isEmpty() && !robot->slowHandlers().empty()) {
            const std::map<QString, QString> first = robot->slowHandlers();
            QStringList once;
            for (const auto& [handler, text] : first)
                once << text;
            robot.reset();
            TearDown();
            SetUp();
            if (HasFatalFailure())
                return;
            robot = std::make_unique<Robot>(target, seed, steps, *folder_, program_->mainWindow(),
                                            QStringList{fakeHome_.path(), fakeTmp_.path()});
            robot->run();
            findings = robot->findings();
            for (const auto& [handler, text] : robot->slowHandlers())
                if (first.count(handler))
                    findings << text + QStringLiteral(" (the first run too)");
            if (findings.isEmpty())
                std::cout << "robot user: slow once, not again in a second run (not counted):\n"
                          << once.join(u'\n').toStdString() << std::endl;
        } else {
            for (const auto& [handler, text] : robot->slowHandlers())
                findings << text;
        }
        findings << absolutePathsInSettings(folder_->path());
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString() << "\n" << robot->replay().toStdString();
    }

    void TearDown() override
    {
        kvtest::deleteOpenDialogs();
        program_.reset();
        folder_.reset();
        platform::installSecretStore(nullptr);
        qputenv("HOME", home_);
        qputenv("TMPDIR", tmp_);
    }

    QTemporaryDir fakeHome_, fakeTmp_;
    QByteArray home_, tmp_;
    kvtest::FakeKeyring keyring_;
    std::unique_ptr<kvtest::TempProgramFolder> folder_;
    std::unique_ptr<kvtest::StartedProgram> program_;
    std::shared_ptr<platform::PrintRecord> printouts_;
};

class RobotUser : public RobotFixture, public ::testing::WithParamInterface<Target> {};

} // namespace

TEST_P(RobotUser, UsesTheWindowAsAPerson)
{
    const Target target = GetParam();
    const unsigned seed = unsigned(envNumber("KV_ROBOT_SEED", 4401));
    const int steps = envNumber("KV_ROBOT_STEPS", 200);
    runRobot(target, seed, steps);
}

INSTANTIATE_TEST_SUITE_P(Windows, RobotUser, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return testName(info.param).toStdString(); });

// Runs that once found a fault, replayed as they were.
struct Replay {
    Target target;
    unsigned seed;
    int steps;
};

const Replay kReplays[] = {
    // The print arrow's menu of the tip window opened while the quote field's leaving served
    // events; the robot's choice then closed it before its loop began, which never ended.
    {{"frm3GarantieBerechnen"}, 7, 400},
};

class RobotUserReplay : public RobotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RobotUserReplay, EndsWithoutFindings)
{
    const Replay r = kReplays[GetParam()];
    runRobot(r.target, r.seed, r.steps);
}

INSTANTIATE_TEST_SUITE_P(Runs, RobotUserReplay, ::testing::Range(0, int(std::size(kReplays))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const Replay& r = kReplays[info.param];
                             return QStringLiteral("%1_seed%2_steps%3").arg(testName(r.target)).arg(r.seed).arg(r.steps).toStdString();
                         });

// A window registered later is driven by the robot too.
TEST(RobotUserTargets, EveryRegisteredWindowIsDriven)
{
    QStringList driven;
    for (const Target& t : kTargets)
        driven << QString::fromLatin1(t.window);
    for (const QString& name : registeredWindows())
        EXPECT_TRUE(driven.contains(name)) << name.toStdString();
}
