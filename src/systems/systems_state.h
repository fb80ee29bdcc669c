#pragma once
// Program-wide state of the betting systems: the system selection record (the tip window
// asks the system overview for a basis), the guarantee request record (read by the
// guarantee window) and the sign structure of the current system.
#include "systems/guarantee_state.h" // the guarantee request record

#include <QString>
#include <cstdint>

struct SystemsState {
    // Selection record: request fields written by the asking window, answer by the load
    // command of the overview.
    int g_SYSTEM_iAuswahlZW = 0;
    int g_SYSTEM_iAuswahlDW = 0;
    int g_SYSTEM_iAuswahlWege = 0;
    bool g_SYSTEM_logZeigeVoll = false;
    bool g_SYSTEM_logZeigeStandard = false;
    bool g_SYSTEM_logZeigeProfi = false;
    bool g_SYSTEM_logZeigeEigen = false;
    int g_SYSTEM_iAnzeigeUmfang = 0;
    int g_SYSTEM_iAuswahlBasisSystemKZ = 0;
    int g_SYSTEM_iAuswahlGarantieRangKZ = 0;
    QString g_SYSTEM_sAuswahlPfad;
    bool g_SYSTEM_logAufrufAusTipp = false;

    // Sign structure (sign 0 draw, 1 "1", 2 "2"; position 0 the whole system).
    int g_SYSTEM_nStrukturAnzahl[3][16] = {};
    double g_SYSTEM_dStrukturProzent[3][16] = {};

    void reset() { *this = SystemsState(); }
};
inline SystemsState systemsState;

inline auto& g_SYSTEM_iAuswahlZW = systemsState.g_SYSTEM_iAuswahlZW;
inline auto& g_SYSTEM_iAuswahlDW = systemsState.g_SYSTEM_iAuswahlDW;
inline auto& g_SYSTEM_iAuswahlWege = systemsState.g_SYSTEM_iAuswahlWege;
inline auto& g_SYSTEM_logZeigeVoll = systemsState.g_SYSTEM_logZeigeVoll;
inline auto& g_SYSTEM_logZeigeStandard = systemsState.g_SYSTEM_logZeigeStandard;
inline auto& g_SYSTEM_logZeigeProfi = systemsState.g_SYSTEM_logZeigeProfi;
inline auto& g_SYSTEM_logZeigeEigen = systemsState.g_SYSTEM_logZeigeEigen;
inline auto& g_SYSTEM_iAnzeigeUmfang = systemsState.g_SYSTEM_iAnzeigeUmfang;
inline auto& g_SYSTEM_iAuswahlBasisSystemKZ = systemsState.g_SYSTEM_iAuswahlBasisSystemKZ;
inline auto& g_SYSTEM_iAuswahlGarantieRangKZ = systemsState.g_SYSTEM_iAuswahlGarantieRangKZ;
inline auto& g_SYSTEM_sAuswahlPfad = systemsState.g_SYSTEM_sAuswahlPfad;
inline auto& g_SYSTEM_logAufrufAusTipp = systemsState.g_SYSTEM_logAufrufAusTipp;

inline auto& g_SYSTEM_nStrukturAnzahl = systemsState.g_SYSTEM_nStrukturAnzahl;
inline auto& g_SYSTEM_dStrukturProzent = systemsState.g_SYSTEM_dStrukturProzent;
