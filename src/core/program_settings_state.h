#pragma once
// The state read from the program settings file.
#include <QString>
#include <array>

// The values of the program settings file; the names below refer to its members.
struct ShellState {
    std::array<QString, 5> g_TIPP_sGrundtippZeichen{};
    std::array<QString, 13> g_TZ_sFilterBezeichnung{};
    std::array<QString, 13> g_GT_sFilterBezeichnung{};
    bool g_SPIELPLAN_logAktualitätAutomatisch = false;
    bool g_SPIELPLAN_logArchivToTipp = false;
    bool g_SPIELPLAN_logArchivToTippAutomatik = false;
    bool g_SPIELPLAN_logTippToArchiv = false;
    int g_PROGNOSE_iGrundtippRegelNull = 0; // used as a Boolean
    bool g_PROGNOSE_logPrognosedatumAnzeigen = false;
    bool g_PROGNOSE_logWQRundung = false;
    int g_DF_logSchnellmodus = 0; // 0 or 1
    bool g_FILTERKONTROLLE_logDeaktiviert = false;
    int g_BLOCKFILTER_iMarkierteFunktion = 99; // 99: none
    int g_ZK_iWPKuerzungsziel = 0; // 0 least deviation, 1 higher coverage
    std::array<int, 2> g_ZK_iBlockdivisor{}; // (0) block divisor, (1) minimum percentage
    std::array<double, 3> g_ZK_dPrognoseGewichtung{}; // (1) from, (2) to
    double g_USER_dBevorzugterEinsatz = 0.0;
    int g_USER_iBevorzugtePrognoseart = 0;
    int g_USER_iWPBevorzugteVerteilung = 0;

    void reset() { *this = ShellState(); }
};
inline ShellState shellState;
