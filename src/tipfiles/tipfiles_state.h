#pragma once
// The state of the tip files: the settings of the tip that only its settings file holds,
// the read markers of the tip reader and what a new tip is named from. The program's names
// refer to its members.
#include <QString>
#include <array>

struct TipFilesState {
    double g_TIPP_dEinsatzJeTipp = 0.0;
    QString g_TIPP_sNotizen;
    QString g_TIPP_sNotizenMega;
    QString g_TIPP_sLetzteBearbeitung;
    // Entry 0 the summary, 1..7 the guarantee of each prize rank; unknown for a new tip.
    std::array<QString, 8> g_TIPP_sGarantieProRang{"unbek.", "unbek.", "unbek.", "unbek.",
                                                   "unbek.", "unbek.", "unbek.", "unbek."};
    std::array<int, 16> g_TIPPREIHEN_nAnzReihenMitTreffern{};
    // Settings of the base-filter definition tool, kept with every tip (entry 0 unused).
    std::array<int, 8> g_BASISFILTER_iQuotenniveau{};
    std::array<int, 10> g_BASISFILTER_iAnzBlöcke81{};
    std::array<int, 10> g_BASISFILTER_iMindestdifferenz{};
    int g_BASISFILTER_iAnzTrefferJeFilterung = 0;
    std::array<int, 3> g_BASISFILTER_iFavoritensumme{0, 0, 999};
    std::array<QString, 1000> g_BASISFILTER_sBasiszeilen{};
    // Read markers 1..50 of the tip reader: "x" set, "" clear.
    std::array<QString, 51> g_TIPPDATEI_sEinlesePrüfung{};
    QString g_TIPPDATEI_sSpielplanNeuerTipp;
    // The rows file the tip in memory was read from or last written to; sections whose
    // owner is not built in are carried over from its settings file.
    QString loadedFrom;

    QString g_TIPPDATEI_sSpeicherArt; // variant of the save-as dialog

    void reset() { *this = TipFilesState(); }
};
inline TipFilesState tipFilesState;

inline auto& g_TIPP_dEinsatzJeTipp = tipFilesState.g_TIPP_dEinsatzJeTipp;
inline auto& g_TIPP_sNotizen = tipFilesState.g_TIPP_sNotizen;
inline auto& g_TIPP_sNotizenMega = tipFilesState.g_TIPP_sNotizenMega;
inline auto& g_TIPP_sLetzteBearbeitung = tipFilesState.g_TIPP_sLetzteBearbeitung;
inline auto& g_TIPP_sGarantieProRang = tipFilesState.g_TIPP_sGarantieProRang;
inline auto& g_TIPPREIHEN_nAnzReihenMitTreffern = tipFilesState.g_TIPPREIHEN_nAnzReihenMitTreffern;
inline auto& g_BASISFILTER_iQuotenniveau = tipFilesState.g_BASISFILTER_iQuotenniveau;
inline auto& g_BASISFILTER_iAnzBlöcke81 = tipFilesState.g_BASISFILTER_iAnzBlöcke81;
inline auto& g_BASISFILTER_iMindestdifferenz = tipFilesState.g_BASISFILTER_iMindestdifferenz;
inline auto& g_BASISFILTER_iAnzTrefferJeFilterung = tipFilesState.g_BASISFILTER_iAnzTrefferJeFilterung;
inline auto& g_BASISFILTER_iFavoritensumme = tipFilesState.g_BASISFILTER_iFavoritensumme;
inline auto& g_BASISFILTER_sBasiszeilen = tipFilesState.g_BASISFILTER_sBasiszeilen;
inline auto& g_TIPPDATEI_sEinlesePrüfung = tipFilesState.g_TIPPDATEI_sEinlesePrüfung;
inline auto& g_TIPPDATEI_sSpielplanNeuerTipp = tipFilesState.g_TIPPDATEI_sSpielplanNeuerTipp;
