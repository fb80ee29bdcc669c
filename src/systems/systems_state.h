#pragma once
// Program-wide state of the betting systems: the system selection record (the tip window
// asks the system overview for a basis), the guarantee request record (read by the
// guarantee window) and the sign structure of the current system.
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

    // Guarantee request record.
    int g_GARANTIE_nAnzZW = 0;
    int g_GARANTIE_nAnzDW = 0;
    int g_GARANTIE_nAnzWege = 0;
    int g_GARANTIE_nAnzTipps = 0;
    QString g_GARANTIE_sPfad;
    bool g_GARANTIE_logAufrufVonAussen = false;
    int g_GARANTIE_iBasisSystemKZ = 0;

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

inline auto& g_GARANTIE_nAnzZW = systemsState.g_GARANTIE_nAnzZW;
inline auto& g_GARANTIE_nAnzDW = systemsState.g_GARANTIE_nAnzDW;
inline auto& g_GARANTIE_nAnzWege = systemsState.g_GARANTIE_nAnzWege;
inline auto& g_GARANTIE_nAnzTipps = systemsState.g_GARANTIE_nAnzTipps;
inline auto& g_GARANTIE_sPfad = systemsState.g_GARANTIE_sPfad;
inline auto& g_GARANTIE_logAufrufVonAussen = systemsState.g_GARANTIE_logAufrufVonAussen;
inline auto& g_GARANTIE_iBasisSystemKZ = systemsState.g_GARANTIE_iBasisSystemKZ;

inline auto& g_SYSTEM_nStrukturAnzahl = systemsState.g_SYSTEM_nStrukturAnzahl;
inline auto& g_SYSTEM_dStrukturProzent = systemsState.g_SYSTEM_dStrukturProzent;
