#include "tipwindow/tip_window_frame.h"

#include "core/main_state.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/probability_panel.h"
#include "filters/tip_create_panel.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/part_arrangement.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_info_panel.h"

namespace tipwindow {

// The part this window was last arranged for: a window opened from it (the simulation window)
// names itself in the program's shown-window code.
QString TipWindowFrame::partShown() const { return g_ANZEIGE_sAktTeil; }
void TipWindowFrame::arrangeForPart(const QString& sTeil) { p_.parts->arrange(sTeil); }
void TipWindowFrame::setCreateFrameCaption(const QString& sCaption) { p_.create->setCaption(sCaption); }
void TipWindowFrame::showHintState(bool logWarten, const QString& sHinweis) { p_.create->FILTERUNG_Hinweis_Setzen(logWarten, sHinweis); }

void TipWindowFrame::enableRestore(bool logEnabled)
{
    if (p_.tipFile)
        p_.tipFile->enableRestore(logEnabled);
}

void TipWindowFrame::clearRowGrids()
{
    p_.info->clearViews();
    p_.winEvaluation->TIPPREIHEN_GridGewinnauswertung_Leeren();
}

void TipWindowFrame::clearTipRows() { p_.info->tipRows()->TIPPREIHEN_GridTippreihen_Leeren(); }

void TipWindowFrame::showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert)
{
    p_.filter->showWQCounts(iZeile, sBetroffen, sGefiltert);
}
void TipWindowFrame::showWQBounds() { p_.filter->showWQBounds(); }
void TipWindowFrame::showSimulationNote(int iNr, const QString& sCaption)
{
    p_.filter->probabilityPanel()->showSimulationNote(iNr, sCaption);
}
void TipWindowFrame::redrawWQGrids() { p_.filter->redrawWQGrids(); }
void TipWindowFrame::setDifferenceModeCaption(const QString& sCaption) { p_.filter->setDifferenceModeCaption(sCaption); }

} // namespace tipwindow
