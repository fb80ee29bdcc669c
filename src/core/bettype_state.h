#pragma once
// The state of the current bet type, rebuilt by the bet-type loader.
#include <QString>
#include <QVariant>
#include <array>

// Everything the bet-type loader sets; the names below refer to its members.
struct BetTypeState {
    QString g_WETTART_sLandKZ; // country code ("DE", "GE", "AT", ...)
    QString g_WETTART_sLandname; // country name
    int g_WETTART_iAnzSpiele = 0; // number of games 1..15
    QString g_WETTART_sWettartKZ; // bet-type code, e.g. "DE13"
    int g_WETTART_iLetzteSpielNr = 0; // copy of the number of games: loop bound
    int g_WETTART_iAnzHauptspiele = 0; // main games (13 for DE15)
    std::array<int, 16> g_WETTART_nSpielFarbe{}; // (1..15) row colour per game as a Windows colour value &HBBGGRR
    bool g_WETTART_logDeutsch = false; // country code DE or GE
    QString g_WETTART_sUserIni; // <program folder>\INI\USER-<code>.INI
    QString g_WETTART_sWettartIni; // <program folder>\INI\WETTART-<code>.INI
    bool g_WETTART_logTippscheindruck = false; // tips can be printed on betting slips
    QString g_WETTART_sTippOrdner; // <PROGRAM FOLDER>\TIPPS\<code>\ (upper case)
    QString g_WETTART_sSpielplanOrdner; // <PROGRAM FOLDER>\SPIELPLAN\<code>\ (upper case)
    QString g_WETTART_sLigenOrdner; // <PROGRAM FOLDER>\SPIELPLAN\<league folder>\ (upper case)
    QString g_WETTART_sSpieldauer; // usual total match time "hh:mm"
    bool g_WETTART_logSuperspiel = false;
    int g_WETTART_nAnzVollTipps = 0; // 3^games
    int g_WETTART_nBasiswert100 = 0; // 3^games * 100
    std::array<int, 2304> g_TIPP_nReihenGewichtDiff{};
    std::array<QString, 4> g_WETTART_sTippzeichen{}; // (0) draw symbol, (1) "1", (2) "2", (3) "V"
    std::array<QString, 17> g_WETTART_sZeichenKombi{}; // (1..16) sign combinations of one game
    std::array<QString, 256> g_FILTERUNG_sFilterKZ{}; // short code of each removal code
    std::array<QString, 256> g_FILTERUNG_sFilterText{}; // description of each removal code
    std::array<QString, 7> g_PROGNOSE_sArtName{}; // (1..6) "[A] " .. "[F] " + name
    std::array<QString, 7> g_PROGNOSE_sArtKurzname{}; // (1..6) the same with the short name
    std::array<QString, 14> g_PROGNOSE_sTabellenName{}; // (0..13) "Prognose: ..."
    QString g_WETTART_sVollBasisDatei; // full-system base file of the current game count
    double g_WETTART_dEinsatzJeTipp = 0.0;
    int g_WETTART_iAnzGewinnraenge = 0; // prize ranks as stored
    int g_WETTART_iAnzRaenge = 0; // prize ranks evaluated
    std::array<double, 8> g_WETTART_dRangFaktor{}; // (1..7) share of one row's stake per rank
    QVariant g_WETTART_vHoehererPreis; // holds a bool once a rule was read
    bool g_WETTART_log12XDarstellung = false; // AT only: signs shown as 1, 2, draw
    bool g_WETTART_logSpielausfall2 = false;
    bool g_WETTART_logSpielplanNummer = false;
    bool g_SPIELPLAN_logSpielplanschutz = false;
    bool g_SPIELPLAN_logErgebnisschutz = false;
    bool g_SPIELPLAN_logPrognoseschutz = false;
    bool g_TIPP_logJJJJWWPruefen = false;

    void reset() { *this = BetTypeState(); }
};
inline BetTypeState betTypeState;
