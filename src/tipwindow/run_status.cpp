#include "tipwindow/run_status.h"

#include "evaluation/tip_fixture_grid.h"
#include "filters/frame_lock.h"
#include "filters/probability_panel.h"
#include "filters/tip_create_panel.h"
#include "reductions/random_panel.h"
#include "tipplan/tip_state.h"
#include "tipwindow/tip_info_panel.h"
#include "widgets/palette.h"

#include <QApplication>

namespace tipwindow {

void RunStatus::setBarVisible(bool visible) { create_.showProgress(visible); }
void RunStatus::setRange(int maximum) { create_.setProgressRange(maximum); }
void RunStatus::setValue(int value) { create_.setProgressValue(value); }
void RunStatus::setHint(const QString& text) { create_.showHintText(text); }

void RunStatus::setHintColoured(const QString& text, int colour)
{
    create_.showHintColour(widgets::windowsColour(unsigned(colour)));
    create_.showHintText(text);
}

void RunStatus::setHintColour(int colour) { create_.showHintColour(widgets::windowsColour(unsigned(colour))); }
bool RunStatus::cancelRequested() const { return g_TIPP_logAbbruchAngefordert; }
void RunStatus::processEvents() { QApplication::processEvents(); }

void RunStatus::lockFrames(const QString& sSperrKey, bool logSperren) { TIPP_Frames_Sperren(window_, functionSwitch_, sSperrKey, logSperren); }
void RunStatus::showRunning(bool logLäuft) { create_.FILTERUNG_Filterlauf_Anzeigen(logLäuft); }
void RunStatus::showCancelButton(bool logLäuft) { create_.FILTERUNG_Abbruchschalter_Anzeigen(logLäuft); }

void RunStatus::beginDriverRun(const QString&)
{
    if (views_.random)
        views_.random->showPercentView();
    runView_ = views_.info ? views_.info->viewToRestore() : std::pair<QString, QString>();
    if (views_.fixtureGrid)
        views_.fixtureGrid->SPIELPLAN_GridSpielplan_Anzeigen();
}

void RunStatus::markOddsAnalysis(bool logAnalyse)
{
    if (views_.probability)
        views_.probability->markOddsAnalysis(logAnalyse);
}

void RunStatus::endDriverRun(bool)
{
    if (views_.info && !runView_.first.isEmpty())
        views_.info->ANZEIGE_GridImMittelframe_Anzeigen(runView_.first, runView_.second, false);
    else if (views_.link)
        views_.link->refreshViews();
}

} // namespace tipwindow
