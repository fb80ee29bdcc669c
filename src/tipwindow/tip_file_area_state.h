#pragma once
// Program-wide switches of the tip window's save commands.

struct TipFileAreaState {
    // While true the save dialog saves at once under the current name (the back-testing
    // tools set it); no dialog, no message.
    bool g_TIPP_logSpeichernOhneDialog = false;

    void reset() { *this = TipFileAreaState(); }
};
inline TipFileAreaState tipFileAreaState;

inline auto& g_TIPP_logSpeichernOhneDialog = tipFileAreaState.g_TIPP_logSpeichernOhneDialog;
