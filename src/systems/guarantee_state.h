#pragma once
// The guarantee request (which system or tip the guarantee window shows or computes)
// and the per-rank texts of the entry shown.
#include <QString>
#include <array>
#include <optional>

namespace systems {

// The guarantee request of the table window (kind 0 tip, 1 full, 2 standard, 3 profi, 4 own system).
struct SheetRequest {
    int kind = 1;
    int twoWays = 0;
    int threeWays = 0;
    int ways = 0;
    QString path; // the .SYSTEM or .TIPP file; empty for a full system
};

} // namespace systems

struct GuaranteeState {
    bool g_GARANTIE_logAufrufVonAussen = false;
    QString g_GARANTIE_sPfad;
    int g_GARANTIE_nAnzZW = 0;
    int g_GARANTIE_nAnzDW = 0;
    int g_GARANTIE_nAnzBänke = 0;
    int g_GARANTIE_nAnzWege = 0;
    int g_GARANTIE_nAnzTipps = 0;
    int g_GARANTIE_iBasisSystemKZ = 0; // 0 tip, 1 full system, 2 standard, 3 profi, 4 own system
    std::array<QString, 8> g_GARANTIE_sProRang{};
    QString g_GARANTIE_sMindestgarantie;
    bool rankLimit = false; // the window's rank-limit box, read when texts are settled
    // A system handed over to the window (the import's saved system): its next list shows it
    // even when its kind is not ticked or it lies outside the system folders.
    bool listHandedOverSystem = false;
    // The request a window hands to the table window it is opening (SheetRequestHandOver).
    std::optional<systems::SheetRequest> sheetHandOver;

    void reset() { *this = GuaranteeState(); }
};
inline GuaranteeState guaranteeState;

inline auto& g_GARANTIE_logAufrufVonAussen = guaranteeState.g_GARANTIE_logAufrufVonAussen;
inline auto& g_GARANTIE_sPfad = guaranteeState.g_GARANTIE_sPfad;
inline auto& g_GARANTIE_nAnzZW = guaranteeState.g_GARANTIE_nAnzZW;
inline auto& g_GARANTIE_nAnzDW = guaranteeState.g_GARANTIE_nAnzDW;
inline auto& g_GARANTIE_nAnzBänke = guaranteeState.g_GARANTIE_nAnzBänke;
inline auto& g_GARANTIE_nAnzWege = guaranteeState.g_GARANTIE_nAnzWege;
inline auto& g_GARANTIE_nAnzTipps = guaranteeState.g_GARANTIE_nAnzTipps;
inline auto& g_GARANTIE_iBasisSystemKZ = guaranteeState.g_GARANTIE_iBasisSystemKZ;
inline auto& g_GARANTIE_sProRang = guaranteeState.g_GARANTIE_sProRang;
inline auto& g_GARANTIE_sMindestgarantie = guaranteeState.g_GARANTIE_sMindestgarantie;
