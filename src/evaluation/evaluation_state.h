#pragma once
// The program-wide state of the result views: the hit table and its colour and text tables,
// the stake factor, the corrected quotes, the marks of the plan check and the freshness flags
// of the views. The program's names refer to its members.
#include <QString>
#include <array>
#include <cstdint>

namespace evaluation {

// Colours as RGB values; kInfoBackground stands for the system colour of tool-tip
// backgrounds, which the views resolve from the palette.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) { return Colour((r << 16) | (g << 8) | b); }
constexpr Colour kInfoBackground = 0x80000018u;
constexpr Colour kButtonFace = 0x8000000Fu;
constexpr Colour kActiveBorder = 0x8000000Au;
constexpr Colour kLightGreen = rgb(192, 255, 192);
constexpr Colour kLightOrange = rgb(255, 224, 192);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

} // namespace evaluation

struct EvaluationState {
    // Entry sign * 16 + game: 1 when the sign counts as right in the game.
    std::array<std::int16_t, 48> g_TIPPREIHEN_iTrefferTab{};
    int g_TIPPREIHEN_iAnzOffeneSpiele = 0;
    int g_TIPPREIHEN_iLetztesOffenesSpiel = 0;
    std::array<int, 64> g_TIPPREIHEN_iGrundtippArt{}; // sign * 16 + game: 1 base tip, 2 alternative, 3 surprise
    std::array<evaluation::Colour, 48> g_TIPPREIHEN_nZeichenFarbe{};
    std::array<evaluation::Colour, 48> g_TIPPREIHEN_nZeichenFarbeGewinn{};
    std::array<evaluation::Colour, 16> g_TIPPREIHEN_nTrefferFarbe{};
    std::array<evaluation::Colour, 16> g_TIPPREIHEN_nChancenFarbe{};
    std::array<QString, 16> g_TIPPREIHEN_sTrefferText{};
    std::array<QString, 48> g_TIPPREIHEN_sSpielText{};
    double g_TIPPREIHEN_dEinsatzFaktor = 1.0;
    int g_TIPPREIHEN_iZeileEG = 0;
    std::array<double, 8> g_SPIELPLAN_dQuoteKorrigiert{}; // (1..7) quote in use per rank
    std::array<evaluation::Colour, 16> g_SPIELPLAN_nTotoKZFarbeVorne{};
    std::array<evaluation::Colour, 16> g_SPIELPLAN_nTotoKZFarbeHinten{};
    bool g_TIPPREIHEN_logTippreihenAktuell = false;
    bool g_TIPPREIHEN_logTrefferbilanzAktuell = false;
    bool g_TIPPREIHEN_logGewinnauswertungAktuell = false;
    bool g_TIPPREIHEN_logTippscheineAktuell = false;
    QString g_SPIELPLAN_sArchivdatei;  // the archive file of the shown tip's event
    QString g_SPIELPLAN_sGridInhalt;   // the fixture grid's snapshot at the last load or store

    void reset() { *this = EvaluationState(); }
};
inline EvaluationState evaluationState;

inline auto& g_TIPPREIHEN_iTrefferTab = evaluationState.g_TIPPREIHEN_iTrefferTab;
inline auto& g_TIPPREIHEN_iAnzOffeneSpiele = evaluationState.g_TIPPREIHEN_iAnzOffeneSpiele;
inline auto& g_TIPPREIHEN_iLetztesOffenesSpiel = evaluationState.g_TIPPREIHEN_iLetztesOffenesSpiel;
inline auto& g_TIPPREIHEN_iGrundtippArt = evaluationState.g_TIPPREIHEN_iGrundtippArt;
inline auto& g_TIPPREIHEN_nZeichenFarbe = evaluationState.g_TIPPREIHEN_nZeichenFarbe;
inline auto& g_TIPPREIHEN_nZeichenFarbeGewinn = evaluationState.g_TIPPREIHEN_nZeichenFarbeGewinn;
inline auto& g_TIPPREIHEN_nTrefferFarbe = evaluationState.g_TIPPREIHEN_nTrefferFarbe;
inline auto& g_TIPPREIHEN_nChancenFarbe = evaluationState.g_TIPPREIHEN_nChancenFarbe;
inline auto& g_TIPPREIHEN_sTrefferText = evaluationState.g_TIPPREIHEN_sTrefferText;
inline auto& g_TIPPREIHEN_sSpielText = evaluationState.g_TIPPREIHEN_sSpielText;
inline auto& g_TIPPREIHEN_dEinsatzFaktor = evaluationState.g_TIPPREIHEN_dEinsatzFaktor;
inline auto& g_TIPPREIHEN_iZeileEG = evaluationState.g_TIPPREIHEN_iZeileEG;
inline auto& g_SPIELPLAN_dQuoteKorrigiert = evaluationState.g_SPIELPLAN_dQuoteKorrigiert;
inline auto& g_SPIELPLAN_nTotoKZFarbeVorne = evaluationState.g_SPIELPLAN_nTotoKZFarbeVorne;
inline auto& g_SPIELPLAN_nTotoKZFarbeHinten = evaluationState.g_SPIELPLAN_nTotoKZFarbeHinten;
inline auto& g_TIPPREIHEN_logTippreihenAktuell = evaluationState.g_TIPPREIHEN_logTippreihenAktuell;
inline auto& g_TIPPREIHEN_logTrefferbilanzAktuell = evaluationState.g_TIPPREIHEN_logTrefferbilanzAktuell;
inline auto& g_TIPPREIHEN_logGewinnauswertungAktuell = evaluationState.g_TIPPREIHEN_logGewinnauswertungAktuell;
inline auto& g_TIPPREIHEN_logTippscheineAktuell = evaluationState.g_TIPPREIHEN_logTippscheineAktuell;
inline auto& g_SPIELPLAN_sArchivdatei = evaluationState.g_SPIELPLAN_sArchivdatei;
inline auto& g_SPIELPLAN_sGridInhalt = evaluationState.g_SPIELPLAN_sGridInhalt;
