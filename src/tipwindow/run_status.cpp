#include "tipwindow/run_status.h"

#include "filters/frame_lock.h"
#include "filters/tip_create_panel.h"
#include "tipplan/tip_state.h"

#include <QApplication>

namespace tipwindow {

void RunStatus::setBarVisible(bool visible) { create_.showProgress(visible); }
void RunStatus::setRange(int maximum) { create_.setProgressRange(maximum); }
void RunStatus::setValue(int value) { create_.setProgressValue(value); }
void RunStatus::setHint(const QString& text) { create_.showHintText(text); }
bool RunStatus::cancelRequested() const { return g_TIPP_logAbbruchAngefordert; }
void RunStatus::processEvents() { QApplication::processEvents(); }

void RunStatus::lockFrames(const QString& sSperrKey, bool logSperren) { TIPP_Frames_Sperren(window_, functionSwitch_, sSperrKey, logSperren); }
void RunStatus::showRunning(bool logLäuft) { create_.FILTERUNG_Filterlauf_Anzeigen(logLäuft); }
void RunStatus::showCancelButton(bool logLäuft) { create_.FILTERUNG_Abbruchschalter_Anzeigen(logLäuft); }

} // namespace tipwindow
