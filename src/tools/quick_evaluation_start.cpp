#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "tipplan/tip_state.h"
#include "tools/frm3simulation.h"
#include "tools/quick_evaluation.h"
#include "widgets/window_opener.h"

namespace {

// The run request outlives neither a run nor the showing of the results that follows it:
// while it is set every message box answers Yes unseen.
struct QuickStartRequestClear {
    ~QuickStartRequestClear() { coreState.g_YV_logKeineMeldungen = false; }
};

// Shows the simulation window modally; true when its start command was given.
bool quickStartShowWindow()
{
    auto* window = new frm3Simulation(widgets::currentOwner());
    window->setAttribute(Qt::WA_DeleteOnClose);
    widgets::openWindow(window);
    return g_YV_logKeineMeldungen;
}

} // namespace

void SIMULATION_Schnellauswertung()
{
    QuickStartRequestClear clearAtEnd;
    coreState.g_YV_logKeineMeldungen = false;
    if (!tools::quickEvaluationPredictionFits()) {
        yvMsgBoxText(QStringLiteral("Für die Schnellauswertung muss die Prognose auf 1-0-2 in allen Spielen eingestellt sein!"),
                     vbOKOnly, QStringLiteral("Unerlaubte Eingabe"));
        return;
    }
    if (!quickStartShowWindow())
        return;
    const QString ini = API_FUNC_sErsetzen(g_TIPP_sAktTippMitPfad, QStringLiteral(".TIPP"), QStringLiteral(".INI"), 1, -1, 1);
    const QString statistics = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-Spezial.txt");
    const std::optional<int> written =
        tools::quickEvaluationRun(statistics, ini, tools::playedRowSigns(), g_TIPP_nAnzTippsGespielt);
    coreState.g_YV_logKeineMeldungen = false;
    if (!written) {
        // Without the statistics nothing was evaluated and the previous results stay.
        yvMsgBoxText(QStringLiteral("Die Archiv-Statistik \"%1\" ist nicht vorhanden oder nicht lesbar.\r\n\r\n"
                                    "Die Schnellauswertung braucht sie; sie wird mit der Spezialstatistik des "
                                    "Spielplan-Archivs erstellt.")
                         .arg(platform::displayPath(statistics)),
                     vbOKOnly | vbExclamation, QStringLiteral("Schnellauswertung"));
        return;
    }
    quickStartShowWindow();
}
