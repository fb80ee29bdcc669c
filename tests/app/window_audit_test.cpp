// Every window the program opens, at the opening size on a 1280 x 800 screen less its panel
// (the test screen) and again at its minimum size: it fits the screen with its title bar, no
// caption, button, check box, option or column heading shows less text than it holds (a
// button's menu arrow takes its room; a heading as its header draws it, bold where it
// highlights), no grid cell's text is cut (with a tip and a text file of rows in the tips
// folder), no button is cut at an edge, grids of the bet type's
// games show all their rows, at the opening size every grid shows its last
// column whole (also beside the scroll bar more rows bring), a line of figures stays on one
// line, a word broken over two captions shows both halves, no window's least size exceeds its
// largest, drop-down menus stay short and on the screen, and Qt's own texts are German. Return never deletes: no button that deletes or overwrites (by
// its caption or its menu) is a window's default. A window never shows below its own minimum, nor before it is laid
// out; it opens inside the screen, over its owner and only once its owner is on the screen. A
// failure names window, control and text.
// The audit runs offscreen and, registered apart, on an X server with and without a window
// manager (scripts/desktop-run), where the window system itself places, frames and stacks.
#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "evaluation/frm3resultattorwette.h"
#include "evaluation/grid_columns.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/grid_columns.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "platform/path_resolver.h"
#include "reductions/frm3zkparameter.h"
#include "shell/frm3main.h"
#include "shell/main_menu.h"
#include "shell/window_registry.h"
#include "support/destructive_defaults.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "tipfiles/tipfiles_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/message_box_window.h"
#include "widgets/screen_fit.h"
#include "widgets/text_box.h"
#include "widgets/window_opener.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QThread>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kTitleBar = 30; // the window manager's title bar

// Texts of Qt's own dialogs and menus that show when its German translation is missing.
const QStringList kEnglishQtTexts = {
    QStringLiteral("Look in:"), QStringLiteral("File name:"), QStringLiteral("Files of type:"), QStringLiteral("Cancel"),
    QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Close"),
    QStringLiteral("Apply"), QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Cut"), QStringLiteral("Copy"),
    QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("Select All"), QStringLiteral("Back"),
    QStringLiteral("Forward"), QStringLiteral("Parent Directory"), QStringLiteral("Create New Folder"),
    QStringLiteral("Detail View"), QStringLiteral("List View"), QStringLiteral("Name"), QStringLiteral("Size"),
    QStringLiteral("Date Modified"), QStringLiteral("Type"), QStringLiteral("Computer"), QStringLiteral("Password:")};

QString plain(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return text.remove(QChar(0x200B));
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(u'\n'))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// scripts/window-screenshots: with KV_SCREENSHOTS naming a folder, the window as the user sees
// it on the screen (frame and title bar) as a picture there, and a row of the folder's
// index.html table. Without it nothing is written.
void picture(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QEventLoop wait;
    QTimer::singleShot(400, &wait, &QEventLoop::quit); // the window manager places and paints it
    wait.exec();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frame = window->frameGeometry() & screen->geometry();
    const QString file = QString(name).replace(u' ', u'-').replace(u'/', u'-') + QStringLiteral(".png");
    screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(folder + u'/' + file);
    static QStringList rows; // of every window of this run
    rows << QStringLiteral("<tr><td>%1</td><td>%2 x %3</td><td><img src=\"%4\"></td></tr>")
                .arg(name.toHtmlEscaped()).arg(window->width()).arg(window->height()).arg(file.toHtmlEscaped());
    QFile index(folder + QStringLiteral("/index.html"));
    if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
        index.write((QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Fenster</title></head><body>\n"
                                    "<table border=\"1\">\n<tr><th>Fenster</th><th>Größe</th><th>Bild</th></tr>\n")
                     + rows.join(u'\n') + QStringLiteral("\n</table>\n</body></html>\n"))
                        .toUtf8());
}

// The window in front at the window's centre, unless it is the window itself or one the window
// opened (a dialog it asks with may stand in front of it).
QWidget* inFront(QWidget* window)
{
    QWidget* top = QApplication::topLevelAt(window->geometry().center());
    for (QWidget* owner = top; owner; owner = owner->parentWidget())
        if (owner == window)
            return nullptr;
    return top;
}

// What lies in front of the window once a move on its way has landed: the program may move a
// window once it is framed, and until the window system has moved it, the window's middle is
// where it goes, not where it stands. One still beneath another after 3 s stays there.
QWidget* inFrontAtRest(QWidget* window)
{
    QElapsedTimer waited;
    waited.start();
    QWidget* top = inFront(window);
    while (top && waited.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        top = inFront(window);
    }
    return top;
}

// Lets the window system show the window: on an X server until it is mapped and exposed and,
// under a window manager (scripts/desktop-run names one in KV_WINDOW_MANAGER), framed by it. A
// window manager frames, places and stacks a window before it maps the frame, which exposes the
// window: then its place and what lies in front of it are settled. A window manager that never
// answers leaves the run to the suite's time limit (scripts/desktop-run names the test).
void settle(QWidget* window)
{
    QApplication::processEvents();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const bool framed = !qEnvironmentVariableIsEmpty("KV_WINDOW_MANAGER");
    const auto shown = [window, framed] {
        const QWindow* handle = window->windowHandle();
        return handle && handle->isExposed() && (!framed || handle->frameMargins().top() > 0);
    };
    while (!shown())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

class Auditor {
public:
    explicit Auditor(const QRect& screen) : screen_(screen) {}

    // Checks one shown window with all its controls.
    void audit(QWidget* window, const QString& name)
    {
        window_ = window;
        name_ = name;
        if (window->width() > screen_.width() || window->height() + kTitleBar > screen_.height())
            fail(window, QStringLiteral("%1 x %2 does not fit the screen").arg(window->width()).arg(window->height()));
        if (const QSize least = smallest(window); window->width() < least.width() || window->height() < least.height())
            fail(window, QStringLiteral("%1 x %2 is below its minimum %3 x %4")
                             .arg(window->width()).arg(window->height()).arg(least.width()).arg(least.height()));
        english(window, window->windowTitle());
        title(window);
        sizeLimits(window);
        wholeWidths(window);
        if (overlapsChecked_) {
            overlaps(window);
            overlapsAcross(window);
        }
        brokenWords(window);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || insideItemView(w))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                button(b);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                groupBox(g);
            else if (auto* t = qobject_cast<QTableView*>(w))
                table(t);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                lineEdit(e);
        }
    }

    // Checks the window as the user sees it without scrolling any of its panels.
    void auditWithoutScrolling(QWidget* window, const QString& name)
    {
        scrolls_ = false;
        audit(window, name);
        scrolls_ = true;
        // Controls wholly beyond a scroll area's edge show no cut text: the area itself must
        // hold its contents.
        for (auto* area : window->findChildren<QScrollArea*>()) {
            const QWidget* inner = area->widget();
            if (!area->isVisibleTo(window) || !inner || !inner->isVisibleTo(window))
                continue;
            const QSize room = area->viewport()->size();
            if (inner->width() > room.width() + 1 || inner->height() > room.height() + 1)
                fail(area, QStringLiteral("scrolls: its contents take %1 x %2 px, it shows %3 x %4")
                               .arg(inner->width()).arg(inner->height()).arg(room.width()).arg(room.height()));
        }
    }

    // The window at its smallest size (within the screen), audited, then back at its size.
    void auditAtMinimum(QWidget* window, const QString& name)
    {
        const QSize opened = window->size();
        const QSize least = smallest(window).boundedTo(screen_.size() - QSize(0, kTitleBar));
        if (least == opened)
            return;
        window->resize(least);
        QApplication::processEvents();
        const QString atLeast = name + QStringLiteral(" at %1 x %2").arg(least.width()).arg(least.height());
        opening_ = false; // a window shrunk below its opening size may scroll its grids sideways
        audit(window, atLeast);
        opening_ = true;
        picture(window, atLeast);
        window->resize(opened);
        QApplication::processEvents();
    }

    // Opens the drop-down menus of the window's buttons as their arrows do and checks each: it lies
    // on the screen, is no taller than its items need, nor than three fifths of the screen (a
    // longer list covers the window it belongs to and is hard to read).
    void menus(QWidget* window, const QString& name)
    {
        window_ = window;
        name_ = name;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(window) || !b->isEnabled() || insideItemView(b))
                continue;
            if (auto* d = qobject_cast<widgets::DropDownButton*>(b))
                d->dropDownMenu()->popup(d->mapToGlobal(QPoint(0, d->height())));
            else if (b->objectName().endsWith(QStringLiteral("Pfeil")) && b->parentWidget() && !b->parentWidget()->objectName().isEmpty())
                b->click();
            else
                continue;
            QApplication::processEvents();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* menu = qobject_cast<QMenu*>(top);
                if (!menu || !menu->isVisible())
                    continue;
                const QRect g = menu->geometry();
                const QString what = QStringLiteral("menu of %1 items at %2,%3 %4 x %5").arg(menu->actions().size())
                                         .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
                if (!screen_.contains(g))
                    fail(b, what + QStringLiteral(" reaches beyond the screen"));
                else if (g.height() > menu->sizeHint().height() + 2)
                    fail(b, what + QStringLiteral(" is taller than its %1 px of items").arg(menu->sizeHint().height()));
                else if (g.height() > screen_.height() * 3 / 5)
                    fail(b, what + QStringLiteral(" covers most of the screen's height"));
                menu->hide();
            }
            QApplication::processEvents();
        }
    }

    // Where the opened window stands: its frame (title bar and borders where a window manager
    // draws them) inside the screen, and nothing in front of it (on an X server, which stacks
    // the windows; offscreen nothing is stacked).
    void placement(QWidget* window, const QString& name)
    {
        window_ = window;
        name_ = name;
        settle(window);
        statusBarInView(window);
        const QRect frame = window->frameGeometry();
        if (!screen_.contains(frame))
            fail(window, QStringLiteral("frame %1,%2 %3 x %4 reaches beyond the screen %5,%6 %7 x %8")
                             .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                             .arg(screen_.x()).arg(screen_.y()).arg(screen_.width()).arg(screen_.height()));
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        if (const QWidget* top = inFrontAtRest(window))
            fail(window, QStringLiteral("lies beneath %1").arg(top->objectName()));
    }

    // The main window's status bar, where the hints show, stays in view beside every window
    // framed by the window manager (one framed just now is moved within moments).
    void statusBarInView(QWidget* window, const QString& name)
    {
        window_ = window;
        name_ = name;
        statusBarInView(window);
    }
    void statusBarInView(QWidget* window)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("KV_WINDOW_MANAGER"))
            return;
        const QWidget* main = widgets::mainWindow();
        const QWidget* bar = main && main != window ? main->findChild<QWidget*>(QStringLiteral("StatusBar1")) : nullptr;
        if (!bar || !bar->isVisible() || window->isMaximized())
            return;
        const auto covered = [&] { return window->frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())); };
        if (covered())
            static_cast<void>(QTest::qWaitFor([&] { return !covered(); }, 1000));
        if (covered())
            fail(window, QStringLiteral("frame %1-%2 covers the main window's status bar from %3")
                             .arg(window->frameGeometry().top()).arg(window->frameGeometry().bottom()).arg(bar->mapToGlobal(QPoint(0, 0)).y()));
    }

    // At its first show: a window the program did not size before showing it is sized by Qt
    // while it is being shown, and the window system may keep the size it was created with
    // (Qt's 100 x 30 of a child, or only its least size); one opened while its owner is not yet
    // on the screen may end up beneath the owner.
    void firstShow(QWidget* window)
    {
        const QString name = window->objectName();
        const QSize least = smallest(window);
        if (!window->testAttribute(Qt::WA_Resized) || window->width() < least.width() || window->height() < least.height())
            findings_ << name + QStringLiteral(" / (window): shown at %1 x %2 before it is laid out (its contents ask %3 x %4)")
                                    .arg(window->width()).arg(window->height())
                                    .arg(window->sizeHint().width()).arg(window->sizeHint().height());
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (owner && (!owner->windowHandle() || !owner->windowHandle()->isVisible()))
            findings_ << name + QStringLiteral(" / (window): opened before its owner %1 is on the screen").arg(owner->objectName());
    }

    // Whether audit() looks for controls lying over each other.
    void checkOverlaps(bool on) { overlapsChecked_ = on; }

    const QStringList& findings() const { return findings_; }
    // The grids of the bet type's games that were audited while the user could see them.
    const QSet<QString>& shownGameGrids() const { return shownGameGrids_; }

private:
    // The window's frame shows its title whole beside the frame's buttons (about 120 px),
    // unless the window is as wide as the screen.
    void title(QWidget* window)
    {
        const QString text = window->windowTitle();
        if (text.isEmpty())
            return;
        QFont bold = QApplication::font("QMdiSubWindowTitleBar"); // as window managers draw titles
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(text) + 120;
        if (need > window->width() + 1 && window->width() < screen_.width() - 16)
            fail(window, QStringLiteral("title \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(window->width()));
    }

    // A scroll area that holds controls, the window's own or a panel's, shows them at their
    // whole width (no sideways scrolling through a form) and some rows of them, also at the
    // window's least size: a window shrunk to its scroll bars leaves nothing to use.
    void wholeWidths(QWidget* window)
    {
        for (auto* area : window->findChildren<QScrollArea*>()) {
            const QWidget* inner = area->widget();
            if (!area->isVisibleTo(window) || !inner || !inner->isVisibleTo(window) || !area->widgetResizable())
                continue;
            const QSize need = inner->minimumSizeHint();
            const QSize room = area->viewport()->size();
            if (need.width() > room.width() + 1 || room.height() < std::min(need.height(), 120))
                fail(area, QStringLiteral("shows %1 x %2 px of its controls, which need %3 x %4")
                               .arg(room.width()).arg(room.height()).arg(need.width()).arg(need.height()));
        }
    }

    // Controls that a layout places side by side or one under the other never lie over each
    // other: a layout given less than its controls need stacks them.
    void overlaps(QWidget* window)
    {
        for (QWidget* parent : window->findChildren<QWidget*>()) {
            QLayout* l = parent->layout();
            if (!l || !parent->isVisibleTo(window) || insideItemView(parent))
                continue;
            QList<QWidget*> placed;
            for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(window) && !w->isWindow() && holds(l, w) && !w->size().isEmpty())
                    placed << w;
            for (int i = 0; i < placed.size(); ++i)
                for (int j = i + 1; j < placed.size(); ++j)
                    if (const QRect both = placed[i]->geometry() & placed[j]->geometry(); both.width() > 1 && both.height() > 1)
                        fail(placed[i], QStringLiteral("lies %1 x %2 px over %3").arg(both.width()).arg(both.height())
                                            .arg(placed[j]->objectName().isEmpty() ? QString::fromLatin1(placed[j]->metaObject()->className())
                                                                                   : placed[j]->objectName()));
        }
    }

    // The window manager is told a least size no larger than the largest: else it keeps
    // neither, and the window opens cut or too large.
    void sizeLimits(QWidget* window)
    {
        const QSize most = window->maximumSize();
        for (const QSize least : {window->minimumSize(), smallest(window)})
            if (least.width() > most.width() || least.height() > most.height()) {
                fail(window, QStringLiteral("least size %1 x %2 exceeds its largest %3 x %4")
                                 .arg(least.width()).arg(least.height()).arg(most.width()).arg(most.height()));
                return;
            }
    }

    // What of the control the user sees: the window's part that all its parents show.
    QRect seen(QWidget* w) const
    {
        QRect r(w->mapTo(window_, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            r &= QRect(p->mapTo(window_, QPoint(0, 0)), p->size());
        return r & window_->rect();
    }

    // Controls of different frames never lie over each other either: frames placed by hand,
    // or grown beyond their place, cover what stands beside them.
    void overlapsAcross(QWidget* window)
    {
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || insideItemView(w) || w->size().isEmpty())
                continue;
            const auto* l = qobject_cast<QLabel*>(w);
            if ((l && !plain(l->text()).trimmed().isEmpty()) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
                || qobject_cast<QLineEdit*>(w) || qobject_cast<QScrollBar*>(w))
                controls << w;
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget* a = controls[i];
                QWidget* b = controls[j];
                if (a->parentWidget() == b->parentWidget() || a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue; // siblings are the layout's (overlaps() above)
                if (const QRect both = seen(a) & seen(b); both.width() > 1 && both.height() > 1)
                    fail(a, QStringLiteral("lies %1 x %2 px over %3").arg(both.width()).arg(both.height()).arg(nameOf(b)));
            }
    }

    // A word broken over two captions shows both halves, the first above the second.
    void brokenWords(QWidget* window)
    {
        static const struct { const char* head; const char* tail; } words[] = {{"Einzel-", "fälle"}};
        for (const auto& [head, tail] : words)
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(window) || plain(b->text()) != QString::fromUtf8(tail))
                    continue;
                const QRect below = seen(b);
                bool above = false;
                for (QLabel* l : window->findChildren<QLabel*>())
                    if (l->isVisibleTo(window) && plain(l->text()) == QString::fromUtf8(head)) {
                        const QRect r = seen(l);
                        above = above || (r.bottom() <= below.top() + 2 && r.bottom() >= below.top() - 8 && r.left() < below.right()
                                          && r.right() > below.left());
                    }
                if (!above)
                    fail(b, QStringLiteral("\"%1\" stands without \"%2\" above it").arg(QString::fromUtf8(tail), QString::fromUtf8(head)));
            }
    }

    static QString nameOf(const QWidget* w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    // The least size the window takes: its own minimum, else what its layout needs (a layout
    // does not raise a minimum set on the window: the user can drag the window down to it).
    static QSize smallest(const QWidget* window)
    {
        QSize least = window->minimumSize();
        if (window->layout() && window->layout()->sizeConstraint() != QLayout::SetNoConstraint) {
            const QSize laidOut = window->layout()->totalMinimumSize();
            const bool fixedByLayout = window->layout()->sizeConstraint() != QLayout::SetDefaultConstraint;
            if (fixedByLayout || least.width() <= 0)
                least.setWidth(std::max(least.width(), laidOut.width()));
            if (fixedByLayout || least.height() <= 0)
                least.setHeight(std::max(least.height(), laidOut.height()));
        }
        return least;
    }

    void fail(QWidget* w, const QString& what)
    {
        const QString control = w == window_ ? QStringLiteral("(window)")
                                             : (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                          : w->objectName());
        // A control that shows alike on every page of its window's tabs is named once.
        const QString finding = control + QStringLiteral(": ") + what;
        if (!reported_.contains(finding)) {
            reported_.insert(finding);
            findings_ << name_ + QStringLiteral(" / ") + finding;
        }
    }

    void english(QWidget* w, const QString& text)
    {
        if (kEnglishQtTexts.contains(plain(text).trimmed()))
            fail(w, QStringLiteral("English text \"%1\"").arg(text));
    }

    // A caption broken inside a word ("Änderun- gen") reads as such on one line.
    void hyphenated(QWidget* w, const QString& text)
    {
        static const QRegularExpression broken(QStringLiteral("\\p{L}\\.?- (?!und |u\\. |oder |bzw)\\p{Ll}"));
        if (broken.match(text).hasMatch())
            fail(w, QStringLiteral("\"%1\" is broken inside a word").arg(text));
    }

    static bool insideItemView(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p))
                return true;
        return false;
    }

    // The part of the widget that its parents let show; scroll areas let their content scroll
    // unless the window is checked without scrolling.
    QRect shown(QWidget* w) const
    {
        QRect r(w->mapTo(window_, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget()) {
            if (scrolls_ && p->parentWidget() && qobject_cast<QScrollArea*>(p->parentWidget()))
                return r;
            r &= QRect(p->mapTo(window_, QPoint(0, 0)), p->size());
        }
        return r & window_->rect();
    }

    // A control that a layout places: such a control is never parked out of sight on purpose.
    static bool laidOut(const QWidget* w)
    {
        const QWidget* p = w->parentWidget();
        return p && p->layout() && holds(p->layout(), w);
    }
    static bool holds(QLayout* l, const QWidget* w)
    {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            if (item->widget() == w || (item->layout() && holds(item->layout(), w)))
                return true;
        }
        return false;
    }

    void cut(QWidget* w, const QString& text, int need, int room)
    {
        if (room <= 0 && !laidOut(w))
            return; // parked out of sight beyond its frame's edge
        fail(w, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room));
    }

    void label(QLabel* l)
    {
        const QString text = plain(l->text());
        if (text.trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        english(l, text);
        hyphenated(l, text);
        const QFontMetrics fm(l->font());
        const QRect area = shown(l);
        const int frame = l->width() - l->contentsRect().width() + 2 * l->margin() + std::max(0, l->indent());
        if (l->wordWrap()) {
            if (area.isEmpty())
                return; // parked out of sight beyond its frame's edge
            const int need = l->heightForWidth(l->contentsRect().width());
            if (need > area.height() + 2)
                fail(l, QStringLiteral("\"%1\" needs %2 px high, has %3").arg(text).arg(need).arg(area.height()));
            // A line of figures (no word in it) read on two lines puts a figure under the wrong one.
            static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
            const int lines = int(text.count(u'\n')) + 1;
            if (!word.match(text).hasMatch() && need > lines * fm.lineSpacing() + l->height() - l->contentsRect().height() + 2)
                fail(l, QStringLiteral("\"%1\" wraps onto a further line at %2 px wide").arg(text).arg(l->contentsRect().width()));
            return;
        }
        const int need = widest(fm, text) + frame;
        if (need > area.width() + 1)
            cut(l, text, need, area.width());
        const int lines = int(text.count(u'\n')) + 1;
        const int high = (lines - 1) * fm.lineSpacing() + fm.ascent();
        if (high > area.height() + 1 && area.height() > 0)
            fail(l, QStringLiteral("\"%1\" needs %2 px high, has %3").arg(text).arg(high).arg(area.height()));
    }

    void button(QAbstractButton* b)
    {
        const QString text = plain(b->text());
        if (text.trimmed().isEmpty())
            return;
        english(b, text);
        hyphenated(b, text);
        const QFontMetrics fm(b->font());
        const QStyle* st = b->style();
        int need = widest(fm, text);
        if (qobject_cast<QCheckBox*>(b))
            need += st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) + st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        else if (qobject_cast<QRadioButton*>(b))
            need += st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
                + st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        else if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            need = std::max(need, t->iconSize().width()) + 4;
        else
            need += 4 + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        need += menuIndicator(b);
        const QRect area = shown(b);
        if (need > area.width() + 1)
            cut(b, text, need, area.width());
        else if ((!area.isEmpty() || laidOut(b)) && (area.width() < b->width() || area.height() < b->height()))
            fail(b, QStringLiteral("\"%1\" shows %2 x %3 px of its %4 x %5").arg(text).arg(area.width()).arg(area.height())
                        .arg(b->width()).arg(b->height()));
        if (auto* p = qobject_cast<QPushButton*>(b); p && !area.isEmpty())
            underArrow(p, text, widest(fm, text));
        if (auto* p = qobject_cast<QPushButton*>(b))
            noDestroyingDefault(p, text);
        const int lines = int(text.count(u'\n')) + 1;
        const int high = (lines - 1) * fm.lineSpacing() + fm.ascent();
        if (high > area.height() + 1 && area.height() > 0)
            fail(b, QStringLiteral("\"%1\" needs %2 px high, has %3").arg(text).arg(high).arg(area.height()));
    }

    // A button that deletes or overwrites never takes Return.
    void noDestroyingDefault(QPushButton* b, const QString& text)
    {
        bool destroys = kvtest::destroyingCaption(text);
        if (b->menu())
            for (const QAction* a : b->menu()->actions())
                destroys = destroys || kvtest::destroyingCaption(a->text());
        if (!destroys)
            return;
        if (b->isDefault())
            fail(b, QStringLiteral("\"%1\" deletes or overwrites and is the window's default button").arg(text));
    }

    // A push button centres its caption in its contents: an arrow laid over its right edge must
    // not cover the caption's end.
    void underArrow(QPushButton* b, const QString& text, int width)
    {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const int right = contents.x() + (contents.width() + width) / 2;
        for (QToolButton* a : b->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (!a->isHidden() && a->geometry().right() >= b->width() - 4 && right > a->x() + 1)
                fail(b, QStringLiteral("\"%1\" runs %2 px under its menu arrow").arg(text).arg(right - a->x()));
    }

    // The room a button's menu takes from its caption: Qt's indicator of a push button with a
    // menu or of a tool button's menu part, or an arrow button laid over its right edge.
    static int menuIndicator(QAbstractButton* b)
    {
        const int indicator = b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b);
        if (auto* p = qobject_cast<QPushButton*>(b); p && p->menu())
            return indicator;
        if (auto* t = qobject_cast<QToolButton*>(b); t && t->menu() && t->popupMode() == QToolButton::MenuButtonPopup)
            return indicator;
        int arrow = 0;
        for (QToolButton* a : b->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (!a->isHidden() && a->geometry().right() >= b->width() - 4)
                arrow = std::max(arrow, b->width() - a->x());
        return arrow;
    }

    // A box shows its unit text whole beside its text, and an empty box its placeholder.
    void lineEdit(QLineEdit* e)
    {
        const auto* box = qobject_cast<widgets::TextBox*>(e);
        const QString unit = box ? box->unitText() : QString();
        const QString text = e->text().isEmpty() ? e->placeholderText() : (unit.isEmpty() ? QString() : e->text());
        if (unit.isEmpty() && text.isEmpty())
            return;
        const QFontMetrics fm(e->font());
        const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        const int need = fm.horizontalAdvance(text) + (unit.isEmpty() ? 0 : fm.horizontalAdvance(unit) + 6) + 2 * (frame + 2);
        const int room = shown(e).width();
        if (need > room + 1)
            cut(e, unit.isEmpty() ? text : text + QStringLiteral(" | ") + unit, need, room);
    }

    void groupBox(QGroupBox* g)
    {
        const QString text = plain(g->title());
        if (text.trimmed().isEmpty())
            return;
        const int need = QFontMetrics(g->font()).horizontalAdvance(text) + 16 + (g->isCheckable() ? 20 : 0);
        const int room = shown(g).width();
        if (need > room + 1)
            cut(g, text, need, room);
    }

    void table(QTableView* t)
    {
        const QAbstractItemModel* model = t->model();
        if (!model)
            return;
        const QHeaderView* h = t->horizontalHeader();
        if (h->isVisible()) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
                    continue;
                const QString text = plain(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
                if (text.trimmed().isEmpty())
                    continue;
                english(t, text);
                const int need = headingNeed(t, c);
                if (need > h->sectionSize(c))
                    fail(t, QStringLiteral("column \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(h->sectionSize(c)));
            }
            if (opening_)
                lastColumn(t);
        }
        cells(t);
        // A grid of the bet type's games shows all of them (also before it is filled), each
        // cell with its whole text; a grid that is to show some rows without scrolling shows them.
        const int least = t->property("kvRowsShown").toInt();
        const bool games = std::max(model->rowCount(), least) == g_WETTART_iAnzSpiele && g_WETTART_iAnzSpiele > 0;
        if (least > 0 || games) {
            const int rows = least > 0 ? least : model->rowCount();
            int need = 0;
            for (int r = 0; r < rows; ++r)
                need += r < model->rowCount() ? t->verticalHeader()->sectionSize(r) : t->verticalHeader()->defaultSectionSize();
            const int room = std::min(t->viewport()->height(), shown(t->viewport()).height());
            if (need > room + 1)
                fail(t, QStringLiteral("shows %1 px of the %2 px of its %3 rows").arg(room).arg(need).arg(rows));
            if (games)
                shownGameGrids_.insert(t->objectName());
        }
    }

    // At the opening size a grid shows its columns from the first to the last whole, without
    // scrolling sideways.
    void lastColumn(QTableView* t)
    {
        // Grids built wider than any place they get: they scroll sideways on purpose.
        static const QSet<QString> scrollSideways = {
            QStringLiteral("frm3Datenbank/gridDatenbank"),                 // every odds column of a season
            QStringLiteral("frm3Garantie/gridSystemDateien"),              // the ranks beside the guarantee table
            QStringLiteral("frm3ScheinDruck/gridTippschein"),              // the slip's columns side by side
            QStringLiteral("frm3Scheinparameter/gridTippfelder"),          // the fields of every slip column
            QStringLiteral("frm3SystemImport/gridSystemreihenImport"),     // a column per game
            QStringLiteral("frm3SystemImport/gridSystemreihenVorschau"),
            QStringLiteral("frm3TippImport/gridTippreihenImport"),
            QStringLiteral("frm3TippImport/gridTippreihenVorschau"),
            QStringLiteral("frm3TGMitspieler/gridTGMitspieler"),           // in a window as wide as the screen
            QStringLiteral("frm3TGVADaten/gridTGVADatenMitQuoten"),
            QStringLiteral("frm3TippErstellung/gridSpielplan"),            // the narrow frame starts at the home team
            QStringLiteral("frm3TippErstellung/gridTippreihen"),           // narrow until its menu widens it
            QStringLiteral("frm3TippErstellung/gridTippscheine"),
            QStringLiteral("frm3TippErstellung/gridGewinnauswertung"),     // a column per game
            QStringLiteral("frm3TippErstellung/gridFilterblöcke"),         // twenty blocks
            QStringLiteral("frm3TippErstellung/gridPrognose"),             // percentages and odds side by side
            QStringLiteral("frm3Wettarten/gridWettartRegelungen"),      // below the fold of its scrolled page
        };
        if (scrollSideways.contains(window_->objectName() + u'/' + t->objectName()))
            return;
        const QHeaderView* h = t->horizontalHeader();
        int last = -1;
        for (int v = h->count() - 1; v >= 0 && last < 0; --v)
            if (!h->isSectionHidden(h->logicalIndex(v)) && h->sectionSize(h->logicalIndex(v)) > 0)
                last = h->logicalIndex(v);
        if (last < 0)
            return;
        const QString caption = plain(t->model()->headerData(last, Qt::Horizontal, Qt::DisplayRole).toString());
        // Rows beyond the grid's height bring the vertical scroll bar, which takes its width
        // from the columns (a grid of the games shows them all, it never scrolls).
        const int rows = std::max(t->model()->rowCount(), t->property("kvRowsShown").toInt());
        const bool games = rows == g_WETTART_iAnzSpiele || t->property("kvRowsShown").toInt() > 0;
        const bool barToCome = !games && t->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !t->verticalScrollBar()->isVisible();
        const int bar = barToCome ? t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t) : 0;
        const int room = std::min(t->viewport()->width(), seen(t->viewport()).width()) - bar;
        const int right = h->sectionViewportPosition(last) + h->sectionSize(last);
        if (h->stretchLastSection()) {
            const QVariant f = t->model()->headerData(last, Qt::Horizontal, Qt::FontRole);
            const int need = widest(QFontMetrics(f.isValid() ? f.value<QFont>() : h->font()), caption)
                + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            if (need > h->sectionSize(last) - bar + 1)
                fail(t, QStringLiteral("the last column \"%1\" needs %2 px, has %3 beside the vertical scroll bar")
                            .arg(caption).arg(need).arg(h->sectionSize(last) - bar));
        } else if (right > room + 1 || h->offset() > 0) {
            fail(t, QStringLiteral("shows %1 px of its %2 px of columns, the last \"%3\" not whole").arg(room).arg(h->length()).arg(caption));
        }
    }

    // The room a heading takes as the header draws it: bold where the header highlights the
    // columns of selected cells, with the header's margins and the sort arrow where it shows.
    static int headingNeed(const QTableView* t, int section)
    {
        const QHeaderView* h = t->horizontalHeader();
        const bool arrow = h->isSortIndicatorShown() && h->sortIndicatorSection() == section;
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.state |= QStyle::State_Horizontal;
        opt.orientation = Qt::Horizontal;
        opt.section = section;
        opt.text = h->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        const QVariant f = h->model()->headerData(section, Qt::Horizontal, Qt::FontRole);
        QFont font = f.isValid() ? f.value<QFont>().resolve(h->font()) : h->font();
        if (h->highlightSections())
            font.setBold(true);
        opt.fontMetrics = QFontMetrics(font);
        opt.sortIndicator = arrow ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
        return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
    }

    // The first cell of each column whose text the column cuts, in the cell's own font, among
    // the first rows of a long grid: Qt's delegate keeps a margin of the focus frame and one
    // pixel on either side of the text, and the grid line takes a pixel of the column. A lone
    // character is never shortened to "…": it only has to fit the cell.
    void cells(QTableView* t)
    {
        // Columns that end a longer text in "…" on purpose, with the whole text shown elsewhere.
        static const QSet<QString> elided = {
            QStringLiteral("frm3SystemImport/gridTextdateien/Name der Textdatei"), // the box above the content names the file
        };
        const QAbstractItemModel* model = t->model();
        const QHeaderView* h = t->horizontalHeader();
        const qreal margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
        const int rows = std::min(model->rowCount(), 500);
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString heading = plain(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
            if (h->isSectionHidden(c) || h->sectionSize(c) <= 0
                || elided.contains(window_->objectName() + u'/' + t->objectName() + u'/' + heading))
                continue;
            for (int r = 0; r < rows; ++r) {
                const QModelIndex i = model->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const QVariant f = i.data(Qt::FontRole);
                const QFontMetricsF fm(f.isValid() ? f.value<QFont>().resolve(t->font()) : t->font());
                qreal need = 0;
                for (const QString& line : text.split(u'\n'))
                    need = std::max(need, fm.horizontalAdvance(line));
                need += text.size() > 1 ? margin : (t->showGrid() ? 1 : 0);
                if (need > h->sectionSize(c) + 0.01) {
                    fail(t, QStringLiteral("column %1 \"%2\": cell %3 \"%4\" needs %5 px, has %6")
                                .arg(c + 1).arg(heading).arg(r + 1).arg(text).arg(std::ceil(need)).arg(h->sectionSize(c)));
                    break;
                }
            }
        }
    }

    QRect screen_;
    bool scrolls_ = true;
    bool overlapsChecked_ = false;
    bool opening_ = true;
    QWidget* window_ = nullptr;
    QString name_;
    QStringList findings_;
    QSet<QString> reported_;
    QSet<QString> shownGameGrids_;
};

// Every page of the window's visible tabs but the one in front, and the pages of tabs on
// those pages, in front in turn: `visit` sees the window with the page's name. Each tab shows
// the page it showed before afterwards.
void everyPage(QWidget* window, const QString& name, const std::function<void(const QString&)>& visit, QWidget* within = nullptr)
{
    QWidget* root = within ? within : window;
    for (QTabWidget* t : root->findChildren<QTabWidget*>()) {
        if (!t->isVisibleTo(window))
            continue;
        bool nested = false; // visited with the page that holds it
        for (QWidget* p = t->parentWidget(); p && p != root; p = p->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(p);
        if (nested)
            continue;
        const int before = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                continue;
            const QString page = name + QStringLiteral(" ") + plain(t->tabText(i));
            if (i != before) {
                t->setCurrentIndex(i);
                kvtest::processEvents();
                visit(page);
            }
            everyPage(window, page, visit, t->widget(i));
        }
        t->setCurrentIndex(before);
        kvtest::processEvents();
    }
}

enum class Scrolling { Yes, No };

// The window and every page of its tabs audited, and pictured, at the window's size; with
// Scrolling::No as the user sees them without scrolling any panel.
void auditEveryPage(Auditor& auditor, QWidget* window, const QString& name, Scrolling scrolling = Scrolling::Yes)
{
    const auto check = [&](const QString& page) {
        if (scrolling == Scrolling::Yes)
            auditor.audit(window, page);
        else
            auditor.auditWithoutScrolling(window, page);
        picture(window, page);
    };
    check(name);
    everyPage(window, name, check);
}

// Sees every window of the program show for the first time.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(Auditor& auditor) : auditor_(auditor) { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && qobject_cast<QDialog*>(w) && !w->property("kvShownOnce").toBool()) {
                w->setProperty("kvShownOnce", true);
                auditor_.firstShow(w);
            }
        }
        return false;
    }

private:
    Auditor& auditor_;
};

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// The fixture grid of the tip window shows home team, dash and away team whole in the part
// of it the user sees without scrolling, and no column beside them only in part: the view
// ends where a column ends. Each cut column is named with the pixels it spans.
QStringList teamsCut(QWidget* window, const QString& name)
{
    QStringList cut;
    auto* grid = window->findChild<widgets::DataGrid*>(QStringLiteral("gridSpielplan"));
    if (!grid || !grid->isVisibleTo(window))
        return {name + QStringLiteral(": no fixture grid shown")};
    QHeaderView* h = grid->horizontalHeader();
    const int shown = grid->viewport()->width();
    const QList<int> teams = {grid->columnNumber(evaluation::columns::kHeim) - 1, grid->columnNumber(evaluation::columns::kStrich) - 1,
                              grid->columnNumber(evaluation::columns::kGast) - 1};
    for (int section = 0; section < h->count(); ++section) {
        const int left = h->sectionViewportPosition(section);
        const int right = left + h->sectionSize(section);
        const bool team = teams.contains(section);
        if (h->isSectionHidden(section) || h->sectionSize(section) <= 0
            || (team ? left >= 0 && right <= shown : left >= shown || right <= shown))
            continue;
        cut << QStringLiteral("%1: column %2 spans %3..%4 px of the %5 px shown at a window %6 px wide")
                   .arg(name, h->model()->headerData(section, Qt::Horizontal).toString())
                   .arg(left).arg(right).arg(shown).arg(window->width());
    }
    return cut;
}

class WindowAudit : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes_.allowAny(vbOK).relaxed(); // also the notes of a bet type's first start
        program_ = std::make_unique<kvtest::StartedProgram>(folder_, QString(), games_);
        ASSERT_TRUE(program_->started());
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 768));
        } else {
            ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
        }
    }
    void TearDown() override
    {
        kvtest::deleteOpenDialogs();
        program_.reset();
    }

    enum class Size { Opening, OpeningWithoutScrolling, Least };

    // Every part of the tip window, with a tip whose rows are created, at its opening or its
    // least size.
    void auditTipWindowParts(Size size)
    {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 AUDIT.TIPP");
        kvtest::TipWindowFixture::weekFixtureList();
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) { // names as long as real clubs have
            g_SPIELPLAN_sLandKZ[g] = QStringLiteral("D");
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Borussia Mönchengladbach");
            g_SPIELPLAN_sGast[g] = QStringLiteral("1. FC Heidenheim 1846");
        }
        // A new tip takes its list from the disk.
        const QString list = folder_.path() + QStringLiteral("/LISTE-DES-NEUEN-TIPPS.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
        g_TIPPDATEI_sSpielplanNeuerTipp = list;
        program_->mainWindow()->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        kvtest::processEvents();
        auto* w = static_cast<frm3TippErstellung*>(shownWindow(QStringLiteral("frm3TippErstellung")));
        ASSERT_NE(w, nullptr);
        auditor_.checkOverlaps(true);
        // The main window's status bar, where the hints of the controls show, stays in view, also
        // beside the plan of 15 games (its last games scroll where they have no room).
        if (size == Size::Opening) {
            const QWidget* status = program_->mainWindow()->findChild<QWidget*>(QStringLiteral("StatusBar1"));
            ASSERT_NE(status, nullptr);
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) // the title bar counts (none on a bare desktop)
                static_cast<void>(QTest::qWaitFor([w] { return w->frameGeometry().top() < w->geometry().top(); }, 2000));
            const QRect bar(status->mapToGlobal(QPoint(0, 0)), status->size());
            const QRect frame = w->frameGeometry();
            EXPECT_FALSE(frame.intersects(bar)) << "frame " << frame.y() << "-" << frame.bottom() << ", status bar from " << bar.y();
        }
        // A new tip before its rows: the plan is still empty, the INFO frame tells it on two lines.
        const QString newTip = QStringLiteral("frm3TippErstellung TP neu") + (games_ != 13 ? QStringLiteral(" %1 Spiele").arg(games_) : QString());
        if (size == Size::Opening)
            auditEveryPage(auditor_, w, newTip);
        else if (size == Size::Least)
            auditor_.auditAtMinimum(w, newTip);
        for (int g = 14; g <= g_WETTART_iAnzSpiele; ++g) { // banks in the games beyond the thirteenth
            g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("1");
            g_TIPP_iWegeJeSpiel[g] = 1;
        }
        kvtest::TipWindowFixture::nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        kvtest::processEvents();
        // "Garantie" of the basis opens the guarantee table alone: the table stands at the
        // window's left margin, no empty place of the system list beside it.
        if (size == Size::Opening && games_ == 13) {
            kvtest::click(w->findChild<QPushButton*>(QStringLiteral("cmdGarantieTabelle")));
            kvtest::processEvents();
            QWidget* table = shownWindow(QStringLiteral("frm3Garantie"));
            ASSERT_NE(table, nullptr);
            const QString name = QStringLiteral("frm3Garantie Tipp-Basis");
            auditor_.placement(table, name);
            auditEveryPage(auditor_, table, name);
            for (QWidget* panel : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (panel->inherits("systems::GuaranteeTablePanel")) {
                    EXPECT_LE(panel->x(), table->layout()->contentsRect().left() + 1);
                }
            table->close();
            kvtest::processEvents();
        }
        const auto check = [&](QString name) {
            if (games_ != 13)
                name += QStringLiteral(" %1 Spiele").arg(games_);
            if (size == Size::Least) {
                auditor_.auditAtMinimum(w, name);
            } else {
                auditor_.placement(w, name);
                auditEveryPage(auditor_, w, name, size == Size::Opening ? Scrolling::Yes : Scrolling::No);
            }
        };
        check(QStringLiteral("frm3TippErstellung TP"));
        if (size == Size::Opening) {
            auditor_.menus(w, QStringLiteral("frm3TippErstellung TP"));
            // The audit's long club names stand whole beside each other, at the opening size
            // and maximised.
            QStringList cut = teamsCut(w, QStringLiteral("geöffnet"));
            const QRect opened = w->geometry();
            w->showMaximized();
            kvtest::processEvents();
            // Under a window manager (the window is framed), the maximised size comes in its own
            // time; restored before, its late maximised size would stay.
            const bool managed = w->frameGeometry() != w->geometry();
            for (int i = 0; i < 1000 && managed && w->geometry().size() == opened.size(); ++i)
                QTest::qWait(10);
            cut << teamsCut(w, QStringLiteral("maximiert"));
            picture(w, QStringLiteral("frm3TippErstellung TP maximiert"));
            w->showNormal();
            w->setGeometry(opened);
            // The window manager takes back the maximised frame in its own time.
            const QRect area = w->screen()->availableGeometry();
            for (int i = 0; i < 1000 && (w->isMaximized() || w->geometry() != opened || !area.contains(w->frameGeometry())); ++i)
                QTest::qWait(10);
            kvtest::processEvents();
            // The flag widens the fixture frame: the grid starts at its first column.
            auto* flag = w->findChild<QLabel*>(QStringLiteral("Image1"));
            ASSERT_NE(flag, nullptr);
            kvtest::click(flag);
            kvtest::processEvents();
            cut << teamsCut(w, QStringLiteral("breit"));
            check(QStringLiteral("frm3TippErstellung TP Spielplan breit"));
            kvtest::click(flag);
            kvtest::processEvents();
            cut << teamsCut(w, QStringLiteral("wieder schmal"));
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        }
        // Each view of the middle frame with its choice frame below it (the win view is a part).
        const char* const views[] = {"cmdPrognosenAnzeigenX", "cmdStrukturAnzeigenX", "cmdSonstigesX", "cmdTippreihenAnzeigenX",
                                     "cmdTippscheineAnzeigenX"};
        for (const char* view : views) {
            auto* b = w->findChild<QPushButton*>(QString::fromLatin1(view));
            ASSERT_NE(b, nullptr) << view;
            kvtest::click(b);
            kvtest::processEvents();
            check(QStringLiteral("frm3TippErstellung TP ") + b->text().remove(u'&'));
        }
        // Button 9 prints the slips: it leaves the tip window for the slip window.
        const char* const parts[] = {"", "TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK", "GW"};
        for (int part = 1; part <= 8; ++part) {
            kvtest::click(w->cmdProgrammfunktion(part));
            kvtest::processEvents();
            ASSERT_EQ(g_MAIN_sFensterKZ, QLatin1String(parts[part])) << "button " << part;
            check(QStringLiteral("frm3TippErstellung ") + g_MAIN_sFensterKZ);
            // The range preview in the place of the plan, the win evaluation in its wide layout:
            // opened, checked and closed again.
            const struct { int part; const char *open, *name, *close; } turns[] = {
                {1, "cmdVorschau", "TZ Vorschau", "cmdZumTippplan"},
                {8, "cmdGewinnAnzeigeGröße", "GW breit", "cmdGewinnAnzeigeGröße"},
            };
            for (const auto& t : turns) {
                if (t.part != part)
                    continue;
                kvtest::click(w, QString::fromUtf8(t.open));
                kvtest::processEvents();
                check(QStringLiteral("frm3TippErstellung ") + QString::fromUtf8(t.name));
                kvtest::click(w, QString::fromUtf8(t.close));
                kvtest::processEvents();
            }
        }
        // Outside the plan part the prognosis choice informs: its hint instead of the transfer.
        kvtest::click(w->findChild<QPushButton*>(QStringLiteral("cmdPrognosenAnzeigenX")));
        kvtest::processEvents();
        check(QStringLiteral("frm3TippErstellung GW Prognose"));
        // Button 9 prints the tip's slips: the slip window shows the tip's long club names, above
        // the main window's status bar also with 15 games (its last games scroll there).
        if (size == Size::Opening) {
            kvtest::click(w->cmdProgrammfunktion(9));
            kvtest::processEvents();
            QWidget* slips = shownWindow(QStringLiteral("frm3ScheinDruck"));
            EXPECT_NE(slips, nullptr);
            if (slips) {
                const QString name = QStringLiteral("frm3ScheinDruck mit Tipp") + (games_ != 13 ? QStringLiteral(" %1 Spiele").arg(games_) : QString());
                auditor_.placement(slips, name);
                auditEveryPage(auditor_, slips, name);
                slipWindowGrowing(slips, name);
            }
        }
        auditor_.checkOverlaps(false);
        report(auditor_);
    }

    // The slip window at its least size, left by the user just above the main window's status
    // bar, grows while it reads a large tip from its file: the tip frame shows the progress bar
    // and the wait hint below its lines. The window moves up clear of the bar.
    void slipWindowGrowing(QWidget* slips, const QString& name)
    {
        const QWidget* status = program_->mainWindow()->findChild<QWidget*>(QStringLiteral("StatusBar1"));
        ASSERT_NE(status, nullptr);
        const QSize least = slips->minimumSize().expandedTo(slips->minimumSizeHint());
        const int frame = slips->frameGeometry().height() - slips->height();
        slips->resize(least);
        slips->move(slips->frameGeometry().left(), status->mapToGlobal(QPoint(0, 0)).y() - least.height() - frame - 2);
        static_cast<void>(QTest::qWaitFor([&] { return slips->size() == least; }, 2000));
        kvtest::processEvents();
        const QStringList reading = {QStringLiteral("progBar"), QStringLiteral("lblHinweis")};
        for (const QString& shown : reading)
            kvtest::control<QWidget>(slips, shown)->show();
        kvtest::processEvents();
        const QString grown = name + QStringLiteral(" liest");
        EXPECT_GT(slips->height(), least.height()) << "the slip window did not grow";
        auditor_.statusBarInView(slips, grown);
        auditor_.audit(slips, grown);
        picture(slips, grown);
        for (const QString& shown : reading)
            kvtest::control<QWidget>(slips, shown)->hide();
        kvtest::processEvents();
    }

    void report(const Auditor& a) const
    {
        EXPECT_TRUE(a.findings().isEmpty()) << a.findings().join(u'\n').toStdString();
    }

    int games_ = 13; // of the bet type the program starts with
    Auditor auditor_{QGuiApplication::primaryScreen()->availableGeometry()};
    ShowWatcher shows_{auditor_};
    kvtest::TempProgramFolder folder_;
    kvtest::MessageBoxResponder boxes_;
    std::unique_ptr<kvtest::StartedProgram> program_;
};

} // namespace

TEST_F(WindowAudit, MainWindowAndEveryRegisteredWindow)
{
    auditor_.placement(program_->mainWindow(), QStringLiteral("frm3Main"));
    auditor_.audit(program_->mainWindow(), QStringLiteral("frm3Main"));
    picture(program_->mainWindow(), QStringLiteral("frm3Main"));
    // The menu bar shows all its buttons: none hides in the bar's overflow.
    for (int b = 1; b <= shell::kButtonCount; ++b)
        EXPECT_TRUE(program_->mainWindow()->menuButton(b)->isVisibleTo(program_->mainWindow())) << b;
    // The system import lists its files: one with a name longer than its column.
    for (const char* name : {"Sieben Wege mit drei Dreiwegen und vier Zweiwegen", "SIEBEN"})
        folder_.writeText(QStringLiteral("EigenSysteme/%1.TXT").arg(QString::fromUtf8(name)), QStringLiteral("1,0,2,X,N,1,1\n2 2 2 1 1 1 1\n"));
    // The tip lists show a stored tip (an imported one, as the basis column names it, from its
    // settings beside it) and a text file of rows to import, each with the time it was last written.
    const struct { const char* name; const char* text; } tipFiles[] = {
        {"2026-51 AUDIT.TIPP", ""},
        {"2026-51 AUDIT.INI", "[ALLGEMEIN]\r\nUrsprung=Importierter Tipp\r\nBasis Systemart=5\r\n"},
        {"AUDIT-TIPPREIHEN.TXT", "1111111111111\r\n2222222222222\r\n"},
    };
    for (const auto& [file, text] : tipFiles) {
        QFile f(platform::resolvePath(g_WETTART_sTippOrdner + QString::fromUtf8(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
        f.write(text);
    }
    const QStringList names = registeredWindows();
    ASSERT_FALSE(names.isEmpty());
    // Windows whose controls are also looked at for lying over each other.
    const QStringList overlapsChecked = {QStringLiteral("frm3Garantie"), QStringLiteral("frm3GarantieBerechnen"), QStringLiteral("frm3ScheinDruck"),
                                         QStringLiteral("frm3SystemImport"), QStringLiteral("frm3TippImport"),
                                         QStringLiteral("frm3TippUebersicht"), QStringLiteral("frm3SystemUebersicht")};
    for (const QString& name : names) {
        if (name == QLatin1String("frm3TippErstellung"))
            continue; // its parts are audited one by one below
        ASSERT_TRUE(openRegisteredWindow(name)) << name.toStdString();
        kvtest::processEvents();
        QWidget* w = shownWindow(name);
        if (!w) // windows that refuse to open in this state (a message said why)
            continue;
        auditor_.checkOverlaps(overlapsChecked.contains(name));
        auditor_.placement(w, name);
        auditEveryPage(auditor_, w, name);
        auditor_.auditAtMinimum(w, name);
        auditor_.checkOverlaps(false);
        kvtest::deleteWindows(w->objectName());
    }
    report(auditor_);
}

TEST_F(WindowAudit, EveryPartOfTheTipWindow)
{
    auditTipWindowParts(Size::Opening);
}

// The same at the tip window's least size (1240 x 700): where a part's controls need more room
// than that, they scroll.
TEST_F(WindowAudit, EveryPartOfTheTipWindowAtItsMinimumSize)
{
    auditTipWindowParts(Size::Least);
}

// At the opening size no part needs scrolling to show a caption or a game whole.
TEST_F(WindowAudit, EveryPartOfTheTipWindowWithoutScrolling)
{
    auditTipWindowParts(Size::OpeningWithoutScrolling);
}

namespace {

// The program of the bet type of 15 games: its tip window has a taller plan and the tip-file
// frame lists 15 games.
class WindowAuditFifteenGames : public WindowAudit {
protected:
    WindowAuditFifteenGames() { games_ = 15; }
};

} // namespace

TEST_F(WindowAuditFifteenGames, EveryPartOfTheTipWindow)
{
    auditTipWindowParts(Size::Opening);
}

// Two rows more in the plan raise the least height, as far as the screen holds them.
TEST_F(WindowAuditFifteenGames, EveryPartOfTheTipWindowAtItsMinimumSize)
{
    auditTipWindowParts(Size::Least);
}

// Dialogs that menus and windows open besides the registered windows, Qt's own dialogs and
// menus, and message boxes with long texts and titles.
TEST_F(WindowAudit, DialogsQtDialogsAndMessageBoxes)
{
    std::vector<std::pair<QString, QWidget*>> dialogs = {
        {QStringLiteral("frm3ZKParameter"), new frm3ZKParameter(program_->mainWindow())},
        {QStringLiteral("frm3SpielplanAnlegenNeu"), new frm3SpielplanAnlegenNeu(program_->mainWindow())},
        {QStringLiteral("frm3ResultatTorwette"), new evaluation::frm3ResultatTorwette(program_->mainWindow())},
    };
    auto* files = new QFileDialog(program_->mainWindow(), QStringLiteral("Öffnen..."), folder_.path(), QStringLiteral("*.TIPP"));
    files->setOption(QFileDialog::DontUseNativeDialog);
    dialogs.emplace_back(QStringLiteral("Dateiauswahl"), files);
    auto* password = new QInputDialog(program_->mainWindow());
    password->setLabelText(QStringLiteral("Kennwort für benutzer auf ftp.example.org:"));
    password->setTextEchoMode(QLineEdit::Password);
    dialogs.emplace_back(QStringLiteral("Kennwort"), password);
    const QString path = QStringLiteral("/home/benutzer/KelvoraIII/Tipps/DE13/").repeated(6);
    const struct { const char* name; QString text, title; } boxes[] = {
        {"Meldung langer Pfad", QStringLiteral("Die Datei\r\n") + path + QStringLiteral("2026-11 A.TIPP\r\nbesteht bereits."),
         QStringLiteral("Datei besteht, jedoch ungültig - nicht kompatibel!")},
        {"Meldung langer Text", QStringLiteral("Die Ausgabe in diese Datei wird deshalb nicht zugelassen! ").repeated(30),
         QStringLiteral("Löschen mehrerer Dateien - Sicherheitsabfrage mit einem sehr langen Titel der Meldung")},
    };
    for (const auto& b : boxes) {
        widgets::MessageRequest r;
        r.text = b.text;
        r.title = b.title;
        r.buttons = vbYesNoCancel;
        dialogs.emplace_back(QString::fromUtf8(b.name), new widgets::MessageBoxWindow(r, program_->mainWindow()));
    }
    for (auto& [name, w] : dialogs) {
        // Opened as the program opens its windows (Qt's dialogs get their size in their exec).
        widgets::openWindow(static_cast<QDialog*>(w));
        kvtest::processEvents();
        auditor_.placement(w, name);
        auditEveryPage(auditor_, w, name);
        auditor_.auditAtMinimum(w, name);
        delete w;
    }
    // The context menu of every text field.
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) {
            EXPECT_FALSE(kEnglishQtTexts.contains(plain(a->text()).section(u'\t', 0, 0))) << a->text().toStdString();
        }
    report(auditor_);
}

// The fixture-list window opened for a new list asks for the list first: the new-list dialog
// opens over the window once the window is on the screen.
TEST_F(WindowAudit, NewListDialogOverTheFixtureListWindow)
{
    g_SPIELPLAN_iAnsicht = 99;
    ASSERT_TRUE(openRegisteredWindow(QStringLiteral("frm3SpielPlan")));
    kvtest::processEvents();
    QWidget* w = shownWindow(QStringLiteral("frm3SpielplanAnlegenNeu"));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(shownWindow(QStringLiteral("frm3SpielPlan")), nullptr);
    const QString name = QStringLiteral("frm3SpielplanAnlegenNeu über frm3SpielPlan");
    auditor_.placement(w, name);
    auditor_.audit(w, name);
    picture(w, name);
    report(auditor_);
}

namespace {

// The program of a bet type of 13 or 15 games.
class FixtureListAudit : public WindowAudit, public ::testing::WithParamInterface<int> {
protected:
    FixtureListAudit() { games_ = GetParam(); }
};

} // namespace

// The fixture-list window with a whole list open (long club names, kick-offs, results, fair
// odds), at its opening size and at the size of the screen: every grid of the games shows all
// its rows and every cell whole inside the visible window, on one page or another, and the
// match grid takes the room the larger window gives.
TEST_P(FixtureListAudit, FixtureListWindowWithAListOpen)
{
    g_SPIELPLAN_sVAKennung = QStringLiteral("51/2026");
    for (int g = 1; g <= games_; ++g) {
        g_SPIELPLAN_sLandKZ[g] = QStringLiteral("DE");
        g_SPIELPLAN_sBemerkungen[g] = QStringLiteral("1. Bundesliga");
        g_SPIELPLAN_sHeim[g] = QStringLiteral("Borussia Mönchengladbach");
        g_SPIELPLAN_sGast[g] = QStringLiteral("Borussia Dortmund");
        g_SPIELPLAN_sSpieldatum[g] = QStringLiteral("19.12.2026");
        g_SPIELPLAN_sSpieltag[g] = QStringLiteral("Sa");
        g_SPIELPLAN_sSpielzeit[g] = QStringLiteral("20:30");
        g_SPIELPLAN_sTorErgebnis[g] = QStringLiteral("10:10");
        g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("0");
        for (int t = 1; t <= 6; ++t) {
            for (int o = 0; o <= 2; ++o) {
                g_PROGNOSE_vvProzent[t][g][o] = o == 1 ? QStringLiteral("34") : QStringLiteral("33");
                g_PROGNOSE_vvQuote[t][g][o] = 3.0;
            }
            g_PROGNOSE_vvFairProzent[t][g] = QStringLiteral("100,0");
        }
    }
    const QString list = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-2026-51.INI");
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
    SPIELPLAN_Aktualitätspfad_Speichern(1, list);
    fixtures::g_fixtureList.reset();
    fixtures::g_prediction.reset();
    g_SPIELPLAN_iAnsicht = 1;
    ASSERT_TRUE(openRegisteredWindow(QStringLiteral("frm3SpielPlan")));
    kvtest::processEvents();
    QWidget* w = shownWindow(QStringLiteral("frm3SpielPlan"));
    ASSERT_NE(w, nullptr);
    auto* matches = w->findChild<QTableView*>(QStringLiteral("gridSpielplanSP"));
    ASSERT_NE(matches, nullptr);
    ASSERT_EQ(matches->model()->index(0, 3).data().toString(), QStringLiteral("Borussia Mönchengladbach"));
    const QString name = QStringLiteral("frm3SpielPlan %1 Spiele").arg(games_);
    auditor_.placement(w, name);
    const QSet<QString> gameGrids = {QStringLiteral("gridSpielplanSP"), QStringLiteral("gridAnpfiffzeiten"),
                                     QStringLiteral("gridErgebnisse"), QStringLiteral("gridHandicap"),
                                     QStringLiteral("gridTendenzen"), QStringLiteral("gridProzentPrognose"),
                                     QStringLiteral("gridQuotenPrognose"), QStringLiteral("gridFairProzente"),
                                     QStringLiteral("gridPrognose")};
    auditEveryPage(auditor_, w, name, Scrolling::No);
    EXPECT_EQ(auditor_.shownGameGrids(), gameGrids);
    const int homeColumn = matches->columnWidth(3);
    // Maximised: the screen less the title bar.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(0, kTitleBar);
    ASSERT_LT(w->width(), screen.width());
    w->resize(screen);
    kvtest::processEvents();
    auditEveryPage(auditor_, w, name + QStringLiteral(" maximiert"), Scrolling::No);
    EXPECT_GT(matches->columnWidth(3), homeColumn);
    auditor_.auditAtMinimum(w, name);
    report(auditor_);
}

INSTANTIATE_TEST_SUITE_P(Games, FixtureListAudit, ::testing::Values(13, 15));

namespace {

// Every file below the folder with its contents' digest.
std::map<QString, QByteArray> filesBelow(const QString& root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QCryptographicHash digest(QCryptographicHash::Sha1);
        if (f.open(QIODevice::ReadOnly))
            digest.addData(&f);
        files[f.fileName().mid(root.size() + 1)] = digest.result();
    }
    return files;
}

} // namespace

// A window opened and closed at once, with nothing changed, writes nothing into the program
// folder: no changed settings, no tables, no empty files.
TEST_F(WindowAudit, EveryWindowClosedRightAfterOpeningWritesNothing)
{
    // Windows that store their settings on closing, as they are to: the first closing adds the
    // keys that the shipped settings lack. (Left as they are for now.)
    const QStringList storesSettings = {QStringLiteral("frm3GarantieBerechnen"), QStringLiteral("frm3GarantieTabelle"),
                                        QStringLiteral("frm3ScheinDruck"), QStringLiteral("frm3Scheinparameter")};
    QStringList written;
    for (const QString& name : registeredWindows()) {
        if (storesSettings.contains(name))
            continue;
        const auto before = filesBelow(folder_.path());
        {
            kvtest::MessageBoxResponder boxes; // a question at the opening is answered No
            boxes.allowAny(vbNo).relaxed();
            ASSERT_TRUE(openRegisteredWindow(name)) << name.toStdString();
            kvtest::processEvents();
            if (QWidget* w = shownWindow(name))
                w->close();
            kvtest::processEvents();
            kvtest::deleteOpenDialogs();
        }
        const auto after = filesBelow(folder_.path());
        QStringList changed;
        for (const auto& [file, stamp] : after)
            if (auto b = before.find(file); b == before.end() || b->second != stamp)
                changed << file;
        for (const auto& [file, stamp] : before)
            if (!after.count(file))
                changed << file + QStringLiteral(" (gelöscht)");
        if (!changed.isEmpty())
            written << name + QStringLiteral(": ") + changed.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(written.isEmpty()) << written.join(u'\n').toStdString();
}

// Grids whose columns their window shows whole at its opening size: it opens wide enough for
// them, or as wide as the screen lets it (the rest scrolls sideways).
TEST_F(WindowAudit, GridsShowTheirColumnsAtTheOpeningSize)
{
    const struct {
        const char* window;
        std::vector<const char*> grids;
    } windows[] = {
        {"frm3ScheinDruck", {"gridSpielplan"}},
        {"frm3SystemImport", {"gridTextdateien"}},
        {"frm3TGEinzahlungen", {"gridTGEinzahlungen"}},
        {"frm3TGMitspieler", {"gridTGMitspieler"}},
        {"frm3TGTippdaten", {"gridTGTippdaten"}},
        {"frm3TGVADaten", {"gridTGVADatenMitQuoten"}},
        {"frm3TGBuchungen", {"gridTGTippdaten", "gridTGBuchungen"}},
    };
    QStringList cut;
    for (const auto& [window, grids] : windows) {
        const QString name = QString::fromLatin1(window);
        ASSERT_TRUE(openRegisteredWindow(name)) << window;
        kvtest::processEvents();
        QWidget* w = shownWindow(name);
        ASSERT_NE(w, nullptr) << window;
        const int widest = widgets::sizeOnScreen(w, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).width();
        for (const char* grid : grids) {
            auto* g = w->findChild<QTableView*>(QString::fromLatin1(grid));
            ASSERT_NE(g, nullptr) << window << " " << grid;
            const int need = g->horizontalHeader()->length();
            if (need > g->viewport()->width() && w->width() < widest)
                cut << QStringLiteral("%1 / %2: shows %3 px of its %4 px of columns at %5 px wide")
                           .arg(name, QString::fromLatin1(grid)).arg(g->viewport()->width()).arg(need).arg(w->width());
        }
        kvtest::deleteWindows(w->objectName());
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// The main window's status bar at the opening size shows every status of the data service
// whole; the hint panel beside it gives the room.
TEST_F(WindowAudit, StatusBarShowsTheDataServiceStatusWhole)
{
    const char* const statuses[] = {"Fehler beim Verbindungsaufbau!", "Der Server bietet keine verschlüsselte Verbindung an",
                                    "Die Datei ist auf dem Server nicht vollständig angekommen.", "Fehler beim Löschen auf dem Server!"};
    for (const char* status : statuses) {
        core::setStatusPanelText(2, QString::fromUtf8(status));
        kvtest::processEvents();
        const QString name = QStringLiteral("frm3Main ") + QString::fromUtf8(status);
        auditor_.audit(program_->mainWindow(), name);
        picture(program_->mainWindow(), name);
    }
    QStringList cut;
    for (const QString& finding : auditor_.findings())
        if (!finding.contains(QStringLiteral("StatusBar1_Panel3")))
            cut << finding;
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}


// The fixture-list window keeps its size while a new list is typed in: no control grows with
// what it shows so far that the window widens or its content scrolls sideways.
TEST_F(WindowAudit, FixtureListWindowKeepsItsSizeWhileAListIsTyped)
{
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo).relaxed();
        program_->chooseMenu(2, 6);
        QWidget* neu = shownWindow(QStringLiteral("frm3SpielplanAnlegenNeu"));
        ASSERT_NE(neu, nullptr);
        kvtest::click(neu, QStringLiteral("cmdNeuanlage"));
        kvtest::processEvents();
    }
    QWidget* w = shownWindow(QStringLiteral("frm3SpielPlan"));
    ASSERT_NE(w, nullptr);
    const QSize opened = w->size();
    auto* area = w->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const struct {
        const char* grid;
        int row;
        widgets::ColumnKey key;
        const char* typed;
    } cells[] = {
        {"gridSpielplanSP", 1, fixturewindow::columns::kLandKZ, "de"},
        {"gridSpielplanSP", 1, fixturewindow::columns::kLiga, "1. Bundesliga"},
        {"gridSpielplanSP", 1, fixturewindow::columns::kHeim, "Borussia Mönchengladbach"},
        {"gridSpielplanSP", 1, fixturewindow::columns::kGast, "Borussia Dortmund"},
        {"gridAnpfiffzeiten", 2, fixturewindow::columns::kSpielzeit, "18:30"},
        {"gridErgebnisse", 1, fixturewindow::columns::kTorErg, "2:1"},
    };
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbOK).relaxed();
    const auto sameSize = [&](const char* typed) {
        kvtest::processEvents();
        EXPECT_EQ(w->size(), opened) << typed;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << typed;
    };
    for (const auto& c : cells) {
        kvtest::typeIntoCell(w->findChild<widgets::DataGrid*>(QString::fromLatin1(c.grid)), c.row, c.key, QString::fromUtf8(c.typed));
        sameSize(c.typed);
    }
    kvtest::typeText(w, QStringLiteral("txtEinsGesamt"), QStringLiteral("1234567,50"));
    sameSize("1234567,50");
}

// ---- Figures: every number shows whole ----

namespace {

// A text that is a number as the program shows one: digits with thousands points and a
// decimal comma, perhaps a sign, a per cent or a euro sign.
bool isFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^\\s*[-+]?\\d[\\d.,]*\\s*(%|€)?\\s*$"));
    return figure.match(text).hasMatch();
}

const QRegularExpression kDigit(QStringLiteral("\\d"));

// The text a label shows (without the markup of a rich text).
QString shownText(const QLabel* l)
{
    return Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                                                                               : l->text();
}

// Every number that a box, a caption or a visible cell of a grid shows in the window, and
// that has less room than its digits need: a cut number reads as another number.
QStringList figuresCut(QWidget* window, const QString& name)
{
    QStringList cut;
    const auto tell = [&](QWidget* w, const QString& what, const QString& text, int need, int room) {
        cut << QStringLiteral("%1 / %2%3: \"%4\" needs %5 px, has %6")
                   .arg(name, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), what, text)
                   .arg(need).arg(room);
    };
    const auto insideView = [](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(p))
                return true;
        return false;
    };
    // The width of `w` that its frames leave in sight (a scrolling frame shows the rest on demand).
    const auto inSight = [window](QWidget* w) {
        QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
                break;
            seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        }
        return std::max(seen.width(), 0);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || insideView(w))
            continue;
        const bool holdsText = qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w);
        const QString text = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                             : qobject_cast<QLabel*>(w) ? shownText(static_cast<QLabel*>(w))
                                                        : QString();
        if (holdsText && text.contains(kDigit) && inSight(w) < w->width()) {
            tell(w, QStringLiteral(" (vom Rahmen verdeckt)"), text, w->width(), inSight(w));
            continue;
        }
        if (auto* e = qobject_cast<QLineEdit*>(w); e && isFigure(e->text())) {
            // A box scrolls a longer text: the first digits go out of sight.
            QStyleOptionFrame opt;
            opt.initFrom(e);
            opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
            const QMargins m = e->textMargins();
            const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right();
            const int need = QFontMetrics(e->font()).horizontalAdvance(e->text()) + 2 * 2 + 1; // margins and cursor
            if (need > room)
                tell(e, QString(), e->text(), need, room);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && isFigure(l->text())) {
            const int need = QFontMetrics(l->font()).horizontalAdvance(l->text()) + 2 * l->margin() + std::max(0, l->indent());
            if (need > l->contentsRect().width() + 1)
                tell(l, QString(), l->text(), need, l->contentsRect().width());
        } else if (auto* c = qobject_cast<QLabel*>(w); c && shownText(c).contains(kDigit)) {
            // A caption that holds figures among its words: on its line, or on the lines it breaks into.
            if (c->wordWrap()) {
                const int need = c->heightForWidth(c->width());
                if (need > c->height())
                    tell(c, QStringLiteral(" (Zeilen)"), shownText(c), need, c->height());
            } else if (c->sizeHint().width() > c->width()) {
                tell(c, QString(), shownText(c), c->sizeHint().width(), c->width());
            }
        } else if (auto* t = qobject_cast<QTableView*>(w); t && t->model()) {
            const QAbstractItemModel* model = t->model();
            const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
            const int first = std::max(0, t->rowAt(0));
            int last = t->rowAt(t->viewport()->height() - 1);
            if (last < 0)
                last = model->rowCount() - 1;
            for (int c = 0; c < model->columnCount(); ++c) {
                if (t->isColumnHidden(c) || t->columnWidth(c) <= 0)
                    continue;
                for (int r = first; r <= last; ++r) {
                    const QModelIndex i = model->index(r, c);
                    const QString text = i.data(Qt::DisplayRole).toString();
                    if (!isFigure(text))
                        continue;
                    const QVariant f = i.data(Qt::FontRole);
                    const int need = QFontMetrics(f.isValid() ? f.value<QFont>() : t->font()).horizontalAdvance(text) + margin;
                    if (need > t->columnWidth(c)) {
                        tell(t, QStringLiteral(" column \"%1\" row %2").arg(model->headerData(c, Qt::Horizontal).toString()).arg(r + 1),
                             text, need, t->columnWidth(c));
                        break; // one cut cell names its column
                    }
                }
            }
        }
    }
    return cut;
}

// Every grid whose rows or columns reach beyond its view without a scroll bar to reach them.
QStringList hiddenWithoutScrollBar(QWidget* window, const QString& name)
{
    QStringList hidden;
    for (QTableView* t : window->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(window) || !t->model() || t->model()->rowCount() == 0 || t->model()->columnCount() == 0)
            continue;
        const int rows = t->model()->rowCount(), columns = t->model()->columnCount();
        // What the window shows of the view: frames around it may cut it.
        const QRect seen = t->viewport()->visibleRegion().boundingRect();
        const bool rowsCut = t->rowViewportPosition(rows - 1) + t->rowHeight(rows - 1) > seen.bottom() + 2;
        const bool columnsCut = t->columnViewportPosition(columns - 1) + t->columnWidth(columns - 1) > seen.right() + 2;
        const auto reachable = [](const QScrollBar* bar) { return bar->isVisible() && !bar->visibleRegion().isEmpty(); };
        if (rowsCut && !reachable(t->verticalScrollBar()))
            hidden << QStringLiteral("%1 / %2: rows beyond what it shows, no scroll bar").arg(name, t->objectName());
        if (columnsCut && !reachable(t->horizontalScrollBar()))
            hidden << QStringLiteral("%1 / %2: columns beyond what it shows, no scroll bar").arg(name, t->objectName());
    }
    return hidden;
}

// The program of a bet type of 13 or 15 games with the largest tip it makes: all games
// three-way, the full variation of 1,594,323 or 14,348,907 rows.
class FigureAudit : public WindowAudit, public ::testing::WithParamInterface<int> {
protected:
    FigureAudit() { games_ = GetParam(); }
};

} // namespace

// The row counts of the basis, the structure counted absolutely and the win evaluation's row,
// slip and position numbers of the largest tip show every digit at the tip window's opening
// size: the last rows of the tip win, so the largest numbers are in view.
TEST_P(FigureAudit, EveryFigureOfTheLargestTipShowsWhole)
{
    g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 VOLL.TIPP");
    kvtest::TipWindowFixture::weekFixtureList();
    const QString list = folder_.path() + QStringLiteral("/LISTE-DES-NEUEN-TIPPS.INI");
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
    g_TIPPDATEI_sSpielplanNeuerTipp = list;
    program_->mainWindow()->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
    kvtest::processEvents();
    auto* w = static_cast<frm3TippErstellung*>(shownWindow(QStringLiteral("frm3TippErstellung")));
    ASSERT_NE(w, nullptr);
    kvtest::TipWindowFixture::fullPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    kvtest::processEvents();
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, games_ == 15 ? 14348907 : 1594323);
    const QString name = QStringLiteral("frm3TippErstellung %1 Spiele voll").arg(games_);
    QStringList cut = figuresCut(w, name + QStringLiteral(" TP"));
    picture(w, name + QStringLiteral(" TP"));
    // The slips of the tip with the last one shown: its number, the count beside ">|", its rows.
    kvtest::click(w->findChild<QPushButton*>(QStringLiteral("cmdTippscheineAnzeigenX")));
    kvtest::processEvents();
    auto* slipsView = w->findChild<QWidget*>(QStringLiteral("viewTippscheine"));
    ASSERT_NE(slipsView, nullptr);
    kvtest::click(slipsView->findChild<QPushButton*>(QStringLiteral("cmdEnde")));
    kvtest::processEvents();
    cut << figuresCut(w, name + QStringLiteral(" Scheine"));
    picture(w, name + QStringLiteral(" Scheine"));
    kvtest::click(w->findChild<QPushButton*>(QStringLiteral("cmdStrukturAnzeigenX")));
    kvtest::processEvents();
    auto* counts = w->findChild<QRadioButton*>(QStringLiteral("optStrukturProzAbs_2"));
    ASSERT_NE(counts, nullptr);
    kvtest::click(counts);
    kvtest::processEvents();
    cut << figuresCut(w, name + QStringLiteral(" Struktur absolut"));
    // The three counts of a game stand side by side in the grid's view.
    auto* structure = w->findChild<QTableView*>(QStringLiteral("gridStruktur"));
    ASSERT_NE(structure, nullptr);
    for (int c = 0; c < structure->model()->columnCount(); ++c) {
        const int left = structure->columnViewportPosition(c);
        if (!structure->isColumnHidden(c) && left >= 0 && left < structure->viewport()->width()) {
            EXPECT_LE(left + structure->columnWidth(c), structure->viewport()->width() + 1) << "Struktur column " << c;
        }
    }
    picture(w, name + QStringLiteral(" Struktur absolut"));
    // Every away side wins: the last row of the variation ("2" in every game) wins most.
    for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g)
        w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, QStringLiteral("0:1"));
    kvtest::click(w->cmdProgrammfunktion(8));
    kvtest::processEvents();
    cut << figuresCut(w, name + QStringLiteral(" GW"));
    picture(w, name + QStringLiteral(" GW"));
    // The hit balance with its footer: rows counted, average hits, winnings.
    kvtest::click(w->findChild<QPushButton*>(QStringLiteral("cmdTrefferbilanzAnzeigenX")));
    kvtest::processEvents();
    cut << figuresCut(w, name + QStringLiteral(" Gewinne"));
    picture(w, name + QStringLiteral(" Gewinne"));
    // The slip-printing window prints the tip in memory: its last slip in the preview, and the
    // counts of rows and slips.
    tipFilesState.loadedFrom = g_TIPP_sAktTippMitPfad;
    ASSERT_TRUE(openRegisteredWindow(QStringLiteral("frm3ScheinDruck")));
    kvtest::processEvents();
    QWidget* printing = shownWindow(QStringLiteral("frm3ScheinDruck"));
    ASSERT_NE(printing, nullptr);
    const QString slips = kvtest::control<QLineEdit>(printing, QStringLiteral("txtTippscheineGesamt"))->text();
    ASSERT_GT(slips.toInt(), 100000);
    kvtest::typeText(printing, QStringLiteral("txtAktuellerScheinNr"), slips);
    kvtest::processEvents();
    const QString printingName = QStringLiteral("frm3ScheinDruck %1 Spiele voll").arg(games_);
    auditor_.placement(printing, printingName);
    cut << figuresCut(printing, printingName);
    picture(printing, printingName);
    // At its least size as well: the figures whole, and the slip's games and fields in sight or
    // in reach of a scroll bar.
    const QSize opened = printing->size();
    printing->resize(printing->minimumSizeHint().expandedTo(printing->minimumSize()));
    kvtest::processEvents();
    const QString leastName = printingName + QStringLiteral(" kleinste Größe");
    cut << figuresCut(printing, leastName);
    cut << hiddenWithoutScrollBar(printing, leastName);
    picture(printing, leastName);
    printing->resize(opened);
    kvtest::processEvents();
    printing->close(); // before the tip window whose rows it shows
    kvtest::processEvents();
    report(auditor_);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, FigureAudit, ::testing::Values(13, 15));
