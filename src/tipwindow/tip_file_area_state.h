#pragma once
// Program-wide switches of the tip window's save commands, and the open tip window whose
// plan views follow every evaluation of the plan.
#include <QPointer>

class frm3TippErstellung;

struct TipFileAreaState {
    // While true the save dialog saves at once under the current name (the back-testing
    // tools set it); no dialog, no message.
    bool g_TIPP_logSpeichernOhneDialog = false;

    QPointer<frm3TippErstellung> planWindow;

    void reset() { *this = TipFileAreaState(); }
};
inline TipFileAreaState tipFileAreaState;

inline auto& g_TIPP_logSpeichernOhneDialog = tipFileAreaState.g_TIPP_logSpeichernOhneDialog;
