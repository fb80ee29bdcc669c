#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "tipplan/tip_state.h"
#include "tools/frm3simulation.h"
#include "tools/quick_evaluation.h"
#include "widgets/window_opener.h"

#include <QPointer>

#include <optional>

namespace {

// The run request outlives neither a run nor the showing of the results that follows it:
// while it is set every message box answers Yes unseen.
struct QuickStartRequestClear {
    ~QuickStartRequestClear() { coreState.g_YV_logKeineMeldungen = false; }
};

// Shows the simulation window modally as the quick evaluation's, with the result of the run
// before (none: not run yet); true when its start command was given.
bool quickStartShowWindow(QWidget* owner, const std::optional<tools::QuickEvaluationOutcome>& run)
{
    coreState.g_YV_logKeineMeldungen = false;
    auto* window = new frm3Simulation(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QString caption;
    if (!run)
        caption = QStringLiteral("Schnellauswertung über die Archiv-Statistik: noch nicht gestartet. Sie rechnet mit "
                                 "\"Schnellauswertung starten\"; das Ergebnis erscheint dann hier.");
    else if (run->written == 0)
        caption = QStringLiteral("Ergebnis der Schnellauswertung: keine Woche ausgewertet (siehe Meldung).");
    else
        caption = QStringLiteral("Ergebnis der Schnellauswertung über die Archiv-Statistik: %1 Wochen.")
                      .arg(core::Format(run->written, u"#,##0"));
    window->showAsQuickEvaluation(caption, run && run->written > 0);
    widgets::openWindow(window, owner);
    return g_YV_logKeineMeldungen;
}

// The closing message of every started run: how it ended and how many weeks it wrote.
void quickStartTellEnd(const tools::QuickEvaluationOutcome& o, const QString& statistics, const QString& ini)
{
    QStringList z;
    switch (o.end) {
    case tools::QuickEvaluationEnd::Through:
        z << QStringLiteral("Die Schnellauswertung ist abgeschlossen: alle Wochen der Archiv-Statistik wurden ausgewertet.");
        break;
    case tools::QuickEvaluationEnd::StatisticsMissing:
        // Without the statistics nothing was evaluated and the previous results stay.
        z << QStringLiteral("Die Archiv-Statistik \"%1\" ist nicht vorhanden oder nicht lesbar.\r\n\r\n"
                            "Die Schnellauswertung braucht sie; sie wird mit der Spezialstatistik des "
                            "Spielplan-Archivs erstellt.")
                 .arg(platform::displayPath(statistics));
        break;
    case tools::QuickEvaluationEnd::FileRefused:
        z << QStringLiteral("Die Schnellauswertung wurde beendet: die Ergebnisse konnten nicht vollständig in")
          << platform::displayPath(ini) << QStringLiteral("gespeichert werden.");
        break;
    case tools::QuickEvaluationEnd::LineLimit:
        z << QStringLiteral("Die Schnellauswertung endet nach %1 Wochen: mehr Ergebniszeilen fasst der Tipp nicht.")
                 .arg(core::Format(o.written, u"#,##0"))
          << QStringLiteral("Nicht mehr ausgewertet ab ") + o.firstBeyondLimit + u'.';
        break;
    }
    z << QString() << QStringLiteral("Geschriebene Wochen: %1.").arg(o.written);
    if (o.end == tools::QuickEvaluationEnd::Through && o.written == 0)
        z << QStringLiteral("Die Archiv-Statistik enthält keine Woche.");
    const bool fault = o.end != tools::QuickEvaluationEnd::Through;
    yvMsgBoxText(z.join(QStringLiteral("\r\n")), vbOKOnly | (fault ? vbExclamation : vbInformation),
                 QStringLiteral("Schnellauswertung"));
}

} // namespace

void SIMULATION_Schnellauswertung(QWidget* owner, int lineLimit)
{
    // The tip window may go while a box of the run is shown: it is reached through a guard.
    const QPointer<QWidget> tip(owner);
    QuickStartRequestClear clearAtEnd;
    coreState.g_YV_logKeineMeldungen = false;
    if (!tools::quickEvaluationPredictionFits()) {
        yvMsgBoxText(QStringLiteral("Für die Schnellauswertung muss die Prognose auf 1-0-2 in allen Spielen eingestellt sein!"),
                     vbOKOnly, QStringLiteral("Unerlaubte Eingabe"));
        return;
    }
    // The window comes back after every run with its results; a start given there runs again.
    std::optional<tools::QuickEvaluationOutcome> last;
    while (quickStartShowWindow(tip ? tip.data() : widgets::currentOwner(), last)) {
        const QString ini = API_FUNC_sErsetzen(g_TIPP_sAktTippMitPfad, QStringLiteral(".TIPP"), QStringLiteral(".INI"), 1, -1, 1);
        const QString statistics = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-Spezial.txt");
        const tools::QuickEvaluationOutcome o =
            tools::quickEvaluationRun(statistics, ini, tools::playedRowSigns(), g_TIPP_nAnzTippsGespielt, lineLimit);
        coreState.g_YV_logKeineMeldungen = false;
        quickStartTellEnd(o, statistics, ini);
        last = o;
    }
}
