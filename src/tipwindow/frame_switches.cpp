// The context menus of the hit-balance choice, the block frame and the fixture frame.
#include "tipwindow/frame_switches.h"

#include "core/recent_tips.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/tip_file_area_state.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

namespace tipwindow {
namespace {
std::function<void(frm3TippErstellung&)>& switchesWinningsEntry()
{
    static std::function<void(frm3TippErstellung&)> entry;
    return entry;
}

// A menu of one item opened by a right click on `frame`; `prepare` runs before it shows.
QMenu* switchesFrameMenu(QGroupBox* frame, const QString& name, QAction* item, std::function<void()> prepare = {})
{
    auto* menu = new QMenu(frame);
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
} // namespace

void setWinningsListEntry(std::function<void(frm3TippErstellung&)> entry) { switchesWinningsEntry() = std::move(entry); }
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

void tipwindow::placeFrameSwitches(frm3TippErstellung& window, QGroupBox* hitBalanceChoice, QGroupBox* blockFrame,
                                   QGroupBox* fixtureFrame)
{
    auto* enter = new QAction(QStringLiteral("In TG-Gewinnliste eintragen"), hitBalanceChoice);
    enter->setObjectName(QStringLiteral("mnuTGGewinnlisteEintragen"));
    QObject::connect(enter, &QAction::triggered, enter, [&window] {
        if (tipwindow::switchesWinningsEntry())
            tipwindow::switchesWinningsEntry()(window);
    });
    tipwindow::switchesFrameMenu(hitBalanceChoice, QStringLiteral("mnuTrefferbilanzAuswahl"), enter);

    auto* empty = new QAction(QStringLiteral("Textdatei des Tipps leeren"), blockFrame);
    empty->setObjectName(QStringLiteral("mnuTextdateiLeeren"));
    QObject::connect(empty, &QAction::triggered, empty, [] { TIPPDATEI_Textdatei_Leeren(); });
    tipwindow::switchesFrameMenu(blockFrame, QStringLiteral("mnuBlockfilter"), empty);

    auto* quick = new QAction(QStringLiteral("Schnellspeichern"), fixtureFrame);
    quick->setObjectName(QStringLiteral("mnuSchnellspeichern"));
    quick->setCheckable(true);
    QObject::connect(quick, &QAction::triggered, quick, [] { TIPPDATEI_Schnellspeichern_Umschalten(); });
    tipwindow::switchesFrameMenu(fixtureFrame, QStringLiteral("mnuSpielplan"), quick,
                                 [quick] { quick->setChecked(g_TIPPDATEI_logSchnellspeichern); });
}
