// The context menus of the block frame and the fixture frame; the winnings-list entry.
#include "tipwindow/frame_switches.h"

#include "core/recent_tips.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/tip_file_area_state.h"
#include "widgets/popup_menu.h"

#include <QAction>
#include <QGroupBox>

namespace tipwindow {
namespace {
std::function<void(frm3TippErstellung&)>& switchesWinningsEntry()
{
    static std::function<void(frm3TippErstellung&)> entry;
    return entry;
}
} // namespace

void setWinningsListEntry(std::function<void(frm3TippErstellung&)> entry) { switchesWinningsEntry() = std::move(entry); }

QMenu* frameContextMenu(QGroupBox* frame, const QString& name, QAction* item, std::function<void()> prepare)
{
    auto* menu = new widgets::PopupMenu(frame);
    menu->setObjectName(name);
    menu->addAction(item);
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(frame, &QWidget::customContextMenuRequested, menu, [frame, menu, prepare](const QPoint& at) {
        if (prepare)
            prepare();
        menu->exec(frame->mapToGlobal(at));
    });
    return menu;
}

void enterIntoWinningsList(frm3TippErstellung& window)
{
    if (switchesWinningsEntry())
        switchesWinningsEntry()(window);
}
} // namespace tipwindow

void TIPPDATEI_Textdatei_Leeren()
{
    // Only a tip's own ".TIPP" name leads to its text file; anything else would empty the tip.
    const QString tip = g_TIPP_sAktTippMitPfad;
    if (!tip.endsWith(QStringLiteral(".TIPP"), Qt::CaseInsensitive))
        return;
    platform::writeFileAtomically(tip.chopped(5) + QStringLiteral(".TXT"), QByteArray());
}

void TIPPDATEI_Schnellspeichern_Umschalten() { g_TIPPDATEI_logSchnellspeichern = !g_TIPPDATEI_logSchnellspeichern; }

void tipwindow::placeFrameSwitches(QGroupBox* blockFrame, QGroupBox* fixtureFrame)
{
    auto* empty = new QAction(QStringLiteral("Textdatei des Tipps leeren"), blockFrame);
    empty->setObjectName(QStringLiteral("mnuTextdateiLeeren"));
    widgets::connectMenuItem(empty, empty, [] { TIPPDATEI_Textdatei_Leeren(); });
    tipwindow::frameContextMenu(blockFrame, QStringLiteral("mnuBlockfilter"), empty);

    auto* quick = new QAction(QStringLiteral("Schnellspeichern"), fixtureFrame);
    quick->setObjectName(QStringLiteral("mnuSchnellspeichern"));
    quick->setCheckable(true);
    widgets::connectMenuItem(quick, quick, [] { TIPPDATEI_Schnellspeichern_Umschalten(); });
    tipwindow::frameContextMenu(fixtureFrame, QStringLiteral("mnuSpielplan"), quick,
                                 [quick] { quick->setChecked(g_TIPPDATEI_logSchnellspeichern); });
}
