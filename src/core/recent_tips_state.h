#pragma once
// The state of the current tip file and the tip history.
#include <QString>
#include <array>

// The current tip and the recent tips; the names below refer to its members.
struct TipFileState {
    QString g_TIPP_sAktTippMitPfad;
    QString g_TIPP_sAktTippOhnePfad;
    std::array<QString, 22> g_TIPPDATEI_sTipphistory{};

    void reset() { *this = TipFileState(); }
};
inline TipFileState tipFileState;
