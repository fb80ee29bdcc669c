#pragma once
// Program-wide switches of the tip window's save commands, the open tip window whose plan
// area follows every evaluation of the plan, and the window a back-test runs on.
#include <QPointer>

class frm3TippErstellung;
namespace tipwindow {
class PlanArea;
}

struct TipFileAreaState {
    // While true the save dialog saves at once under the current name (the back-testing
    // tools set it); no dialog, no message.
    bool g_TIPP_logSpeichernOhneDialog = false;

    QPointer<tipwindow::PlanArea> planWindow;

    // The window a back-test runs on, and whether it was to be closed since the run began.
    const frm3TippErstellung* backtestWindow = nullptr;
    bool backtestStopRequested = false;

    void reset() { *this = TipFileAreaState(); }
};
inline TipFileAreaState tipFileAreaState;

inline auto& g_TIPP_logSpeichernOhneDialog = tipFileAreaState.g_TIPP_logSpeichernOhneDialog;
// The quick-save switch of the fixture frame's menu is the same switch.
inline auto& g_TIPPDATEI_logSchnellspeichern = tipFileAreaState.g_TIPP_logSpeichernOhneDialog;
