#include "tipwindow/tip_file_save_link.h"

#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "tipfiles/tipfiles_state.h"
#include "tipwindow/tip_file_panel.h"

namespace tipwindow {

QString TipFileSaveLink::fileNameText() { return panel_.tipName(); }
void TipFileSaveLink::takeFixtureGrid()
{
    fixtureGrid_.SPIELPLAN_GridSpielplan_Übernehmen();
    // Notes still being typed go into the saved tip.
    g_TIPP_sNotizen = panel_.ownNote();
}
void TipFileSaveLink::showSaved()
{
    TIPPDATEI_Dateiname_In_Statusleiste();
    // The saved tip holds the results shown: they count as changed again only when typed anew.
    g_SPIELPLAN_sGridInhalt = fixtureGrid_.SPIELPLAN_FUNC_sGridSpielplanInhalt();
}
void TipFileSaveLink::saveAs() { panel_.saveAs(false); }
filters::SaveState TipFileSaveLink::saveState()
{
    filters::SaveState s = w_.saveState();
    s.name = core::shownTipName(g_TIPP_sAktTippMitPfad);
    return s;
}
// The save question's Yes writes the whole set with the user's last-tip keys.
void TipFileSaveLink::saveTip() { TIPPDATEI_Tipp_Speichern(*this); }
void TipFileSaveLink::saveResults() { w_.saveResults(); }

core::Progress& TipFileSaveLink::progress() { return w_.run().progress(); }
tipfiles::LockFrames TipFileSaveLink::frameLock() { return tipfiles::frameLockOf(w_.run().display()); }
const filters::RunContext& TipFileSaveLink::run() { return w_.run(); }

} // namespace tipwindow
