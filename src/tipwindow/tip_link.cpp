/*
 * Answers the row engine and the save question for the tip window by passing their calls on to the
 * pipeline, the plan area, the fixture grid and the life cycle. The tip's state lives in globals:
 * saveState copies them into one struct, and saveTip resets the change flag and grid snapshot that
 * saveState reads. setLifeCycle must run before the first refreshViews, which goes through that
 * pointer.
 */
#include "tipwindow/tip_link.h"

#include "core/bettype_values.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_ops.h"
#include "filters/pipeline.h"
#include "filters/tip_create_panel.h"
#include "fixtures/fixture_file.h"
#include "platform/path_resolver.h"
#include "tipfiles/tip_file.h"
#include "tipplan/tip_state.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_life_cycle.h"

namespace tipwindow {

void TipLink::resetTipFrom(const QString& sTeil)
{
    // The returned value is not used: the plan area is told of the reset whatever the outcome.
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, sTeil);
    plan_.tipResetFrom(sTeil);
}

void TipLink::countsChanged(int iBlockNr) { BLOCKFILTER_Tippanzahlen_Anzeigen(run_, iBlockNr); }
void TipLink::refreshViews() { lifeCycle_->refreshViews(); }

filters::SaveState TipLink::saveState()
{
    filters::SaveState s;
    s.rowsIncomplete = create_.rowsMustBeCreated();
    s.played = g_TIPP_nAnzTippsGespielt;
    s.tipChanged = g_TIPP_logTippGeändert;
    // False for a new tip that has not been written yet.
    s.tipExists = platform::fileExists(g_TIPP_sAktTippMitPfad);
    s.tipToArchive = g_SPIELPLAN_logTippToArchiv;
    s.name = core::shownTipName(g_TIPP_sAktTippMitPfad);
    s.weekYear = g_SPIELPLAN_sVAKennung;
    // Results typed since the tip was shown or saved are found against the grid's snapshot.
    s.resultsChanged = fixtureGrid_.SPIELPLAN_FUNC_sGridSpielplanInhalt() != g_SPIELPLAN_sGridInhalt;
    s.archiveName = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_SPIELPLAN_sArchivdatei)).toUpper();
    return s;
}

void TipLink::saveTip()
{
    // Typed results must leave the grid before the write.
    fixtureGrid_.SPIELPLAN_GridSpielplan_Übernehmen();
    if (TIPPDATEI_Tipp_Schreiben(run_.progress(), tipfiles::frameLockOf(run_.display()), g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele)) {
        // Only a successful write clears the flag and renews the snapshot; after a failure
        // saveState still reports the changes.
        g_TIPP_logTippGeändert = false;
        g_SPIELPLAN_sGridInhalt = fixtureGrid_.SPIELPLAN_FUNC_sGridSpielplanInhalt();
    }
}

// The tip's save has written its results; by setting they go into the archive list as well.
void TipLink::saveResults()
{
    // Without the setting or an existing archive file nothing is written, so no archive is created
    // here.
    if (!g_SPIELPLAN_logTippToArchiv || !platform::fileExists(g_SPIELPLAN_sArchivdatei))
        return;
    fixtureGrid_.SPIELPLAN_GridSpielplan_Übernehmen();
    TIPPINI_Spielplan_Schreiben(QStringLiteral("_AKTUELLER-SPIELPLAN_"), g_SPIELPLAN_sArchivdatei, -1);
}

} // namespace tipwindow
