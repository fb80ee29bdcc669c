#include "core/window_placement.h"

#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/main_state.h"
#include "widgets/screen_fit.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace core {

namespace {

int halfEven(double x)
{
    return static_cast<int>(core::RoundHalfEven(x));
}

const QString kSektion = QStringLiteral("MAINWINDOW");
const QString kMaximiert = QStringLiteral("MAXIMIERT");

// What the window system adds around the client area (title bar, borders): measured once the
// window has its frame, before that the style's title bar and border.
QMargins frameMargins(const QWidget* w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    if (f != g)
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    const int rand = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    const int titel = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return {rand, titel + rand, rand, rand};
}

// The work area less the frame: the room the client area has when the frame must fit too.
core::Twips clientArea(const QWidget* w)
{
    const QMargins m = frameMargins(w);
    core::Twips a = core::workAreaTwips(w);
    a.width -= widgets::pixelsToTwips(m.left() + m.right());
    a.height -= widgets::pixelsToTwips(m.top() + m.bottom());
    return a;
}

} // namespace

Twips formPosition(int mainWidth, int mainHeight, int coolbarHeight, int statusTop, int formWidth, int formHeight)
{
    Twips t;
    t.width = formWidth;
    t.height = formHeight;
    t.top = coolbarHeight + halfEven(((mainHeight - coolbarHeight) - formHeight) / 2.0);
    if (coolbarHeight > t.top)
        t.top = coolbarHeight;
    if (statusTop >= 0 && formHeight + t.top > statusTop) {
        t.top = statusTop - formHeight;
        if (t.top < 0)
            t.top = 0;
    }
    t.left = halfEven((mainWidth - formWidth) / 2.0);
    if (t.left < 0)
        t.left = 0;
    return t;
}

Twips mainWindowPosition(Twips s, Twips area)
{
    const int right = area.left + area.width;
    const int bottom = area.top + area.height;
    if (s.top < 0)
        s.top = area.top;
    if (s.left < 0)
        s.left = area.left;
    if (s.width < 500)
        s.width = area.width;
    if (s.height < 500)
        s.height = area.height;
    if (s.top > bottom - 500)
        s.top = area.top;
    if (s.left > right - 500)
        s.left = area.left;
    if (s.width > area.width) {
        s.left = area.left;
        s.width = area.width;
    }
    if (s.height > area.height) {
        s.top = area.top;
        s.height = area.height;
    }
    return s;
}

Twips workAreaTwips(const QWidget* w)
{
    QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {widgets::pixelsToTwips(r.left()), widgets::pixelsToTwips(r.top()), widgets::pixelsToTwips(r.width()),
            widgets::pixelsToTwips(r.height())};
}

} // namespace core

namespace {

// The top of the main window's status bar, where the hints show, from the top of its frame
// (-1: none in view).
int statusBarTop(const QWidget* main)
{
    const QWidget* status = main->findChild<QWidget*>(QStringLiteral("StatusBar1"));
    if (!status || !status->isVisibleTo(main))
        return -1;
    return status->mapTo(main, QPoint(0, 0)).y() + main->geometry().top() - main->frameGeometry().top();
}

} // namespace

int core::roomAboveStatusBar(const QWidget* frm)
{
    const QWidget* main = widgets::mainWindow();
    if (!frm || !main || frm == main)
        return -1;
    const int statusTop = statusBarTop(main);
    if (statusTop <= 0)
        return -1;
    const QMargins frame = core::frameMargins(frm);
    return statusTop - frame.top() - frame.bottom();
}

void core::keepAboveStatusBar(QWidget* frm)
{
    QWidget* main = widgets::mainWindow();
    if (!frm || !main || frm == main || !frm->isWindow() || !main->isVisible() || main->isMinimized()
        || (frm->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QWidget* status = main->findChild<QWidget*>(QStringLiteral("StatusBar1"));
    if (!status || !status->isVisibleTo(main))
        return;
    const QRect bar(status->mapToGlobal(QPoint(0, 0)), status->size());
    const QMargins frame = core::frameMargins(frm);
    const QRect outer = frm->geometry().marginsAdded(frame);
    if (!outer.intersects(bar))
        return;
    const QScreen* screen = frm->screen() ? frm->screen() : QGuiApplication::primaryScreen();
    const int areaTop = screen ? screen->availableGeometry().top() : 0;
    const int room = bar.top() - areaTop - frame.top() - frame.bottom();
    const int least = std::max(frm->minimumHeight(), frm->minimumSizeHint().height());
    if (frm->height() > room && frm->height() > least)
        frm->resize(frm->width(), std::max(room, least));
    const int top = std::max(areaTop, bar.top() - frm->height() - frame.top() - frame.bottom());
    // A framed window moves by its frame; one not yet framed by its inside, its frame still to come around it.
    if (frm->frameGeometry() != frm->geometry())
        frm->move(outer.left(), top);
    else
        frm->move(frm->geometry().left(), top + frame.top());
}

void ANZEIGE_Form_Positionieren(QWidget* frm)
{
    QWidget* main = widgets::mainWindow();
    if (!frm || !main || frm == main || frm->isMinimized())
        return;
    const QWidget* coolbar = main->findChild<QWidget*>(QStringLiteral("Coolbar1"));
    // A menu bar switched off keeps its height, so windows keep their place below it.
    const int coolbarHeight = coolbar ? widgets::pixelsToTwips(coolbar->height()) : 0;
    const QRect mainFrame = main->frameGeometry();
    // All in the main window's frame: its status bar below its title bar, the window with the
    // frame it has or will get.
    const int statusTop = statusBarTop(main);
    const QMargins frame = core::frameMargins(frm);
    // A window taller than the room above the status bar, where the hints show, is made lower,
    // never below its least height.
    const int room = core::roomAboveStatusBar(frm);
    if (room > 0) {
        const int least = std::max(frm->minimumHeight(), frm->minimumSizeHint().height());
        if (frm->height() > room && frm->height() > least && !(frm->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            frm->resize(frm->width(), std::max(room, least));
    }
    const QSize formFrame(frm->frameGeometry().width(), frm->height() + frame.top() + frame.bottom());
    const core::Twips t = core::formPosition(
        widgets::pixelsToTwips(mainFrame.width()), widgets::pixelsToTwips(mainFrame.height()), coolbarHeight,
        statusTop < 0 ? -1 : widgets::pixelsToTwips(statusTop), widgets::pixelsToTwips(formFrame.width()),
        widgets::pixelsToTwips(formFrame.height()));
    frm->move(mainFrame.left() + widgets::twipsToPixels(t.left), mainFrame.top() + widgets::twipsToPixels(t.top));
    if (frm->frameGeometry() == frm->geometry() && frm->isVisible()) // not framed yet
        widgets::keepFrameOnScreenWhenFramed(frm);
}

void ANZEIGE_Hauptfenster_Position_Laden(QWidget* frmMain)
{
    if (!frmMain)
        return;
    core::Twips stored;
    stored.height = INI_FUNC_nGetLong(core::kSektion, QStringLiteral("HEIGHT"), 15600, g_MAIN_sProgrammIni);
    stored.width = INI_FUNC_nGetLong(core::kSektion, QStringLiteral("WIDTH"), 13920, g_MAIN_sProgrammIni);
    stored.top = INI_FUNC_nGetLong(core::kSektion, QStringLiteral("TOP"), 0, g_MAIN_sProgrammIni);
    stored.left = INI_FUNC_nGetLong(core::kSektion, QStringLiteral("LEFT"), 0, g_MAIN_sProgrammIni);
    // The sizes are those of the client area; the frame around it must fit on the screen too.
    const core::Twips t = core::mainWindowPosition(stored, core::clientArea(frmMain));
    frmMain->move(widgets::twipsToPixels(t.left), widgets::twipsToPixels(t.top));
    frmMain->resize(widgets::twipsToPixels(t.width), widgets::twipsToPixels(t.height));
    if (INI_FUNC_nGetLong(core::kSektion, core::kMaximiert, 0, g_MAIN_sProgrammIni) == 1)
        frmMain->setWindowState(frmMain->windowState() | Qt::WindowMaximized);
}

void fitMainWindow(QWidget* frmMain)
{
    if (!frmMain || frmMain->isMaximized() || frmMain->isMinimized() || frmMain->isFullScreen())
        return;
    const QScreen* screen = frmMain->screen() ? frmMain->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect f = frmMain->frameGeometry();
    if (area.contains(f))
        return;
    const QMargins m = core::frameMargins(frmMain);
    const int w = qMin(frmMain->width(), area.width() - m.left() - m.right());
    const int h = qMin(frmMain->height(), area.height() - m.top() - m.bottom());
    frmMain->resize(w, h);
    const int x = qBound(area.left(), f.left(), area.right() + 1 - (w + m.left() + m.right()));
    const int y = qBound(area.top(), f.top(), area.bottom() + 1 - (h + m.top() + m.bottom()));
    frmMain->move(x, y);
}

void ANZEIGE_Hauptfenster_Position_Speichern(QWidget* frmMain)
{
    if (!frmMain)
        return;
    const QString& ini = g_MAIN_sProgrammIni;
    // A maximised window keeps the place it comes back to when it is restored.
    const bool logMaximiert = frmMain->isMaximized();
    QRect r = frmMain->geometry();
    QPoint pos = frmMain->pos();
    if (logMaximiert && frmMain->normalGeometry().isValid()) {
        r = frmMain->normalGeometry();
        const QMargins m = core::frameMargins(frmMain);
        pos = r.topLeft() - QPoint(m.left(), m.top());
    }
    INI_SetLong(core::kSektion, QStringLiteral("HEIGHT"), widgets::pixelsToTwips(r.height()), ini);
    INI_SetLong(core::kSektion, QStringLiteral("WIDTH"), widgets::pixelsToTwips(r.width()), ini);
    INI_SetLong(core::kSektion, QStringLiteral("TOP"), widgets::pixelsToTwips(pos.y()), ini);
    INI_SetLong(core::kSektion, QStringLiteral("LEFT"), widgets::pixelsToTwips(pos.x()), ini);
    INI_SetLong(core::kSektion, core::kMaximiert, logMaximiert ? 1 : 0, ini);
}

void ANZEIGE_Formgroesse_Merken(QWidget* frm)
{
    if (!frm)
        return;
    g_ANZEIGE_nFormGroesse[0] = widgets::pixelsToTwips(frm->frameGeometry().width());
    g_ANZEIGE_nFormGroesse[1] = widgets::pixelsToTwips(frm->frameGeometry().height());
}
