#pragma once
// The values of the current bet type: everything derived from the bet type chosen in the
// program settings file. The bet-type loader rebuilds them completely at the main window's
// load, at every bet-type switch and after a missing user settings file has been created;
// every other part of the program only reads them.
// Arrays keep their documented index base (index 0 unused where counting starts at 1).

#include <QString>
#include <QVariant>
#include <array>

// ---- identity, paths and folders ----
inline QString g_WETTART_sLandKZ;                 // country code ("DE", "GE", "AT", ...)
inline QString g_WETTART_sLandname;               // country name
inline int g_WETTART_iAnzSpiele = 0;              // number of games 1..15
inline QString g_WETTART_sWettartKZ;              // bet-type code, e.g. "DE13"
inline int g_WETTART_iLetzteSpielNr = 0;          // copy of the number of games: loop bound
inline int g_WETTART_iAnzHauptspiele = 0;         // main games (13 for DE15)
inline std::array<int, 16> g_WETTART_nSpielFarbe{}; // (1..15) row colour per game as a Windows colour value &HBBGGRR
inline bool g_WETTART_logDeutsch = false;         // country code DE or GE
inline QString g_WETTART_sUserIni;                // <program folder>\INI\USER-<code>.INI
inline QString g_WETTART_sWettartIni;             // <program folder>\INI\WETTART-<code>.INI
inline bool g_WETTART_logTippscheindruck = false; // tips can be printed on betting slips
inline QString g_WETTART_sTippOrdner;             // <PROGRAM FOLDER>\TIPPS\<code>\ (upper case)
inline QString g_WETTART_sSpielplanOrdner;        // <PROGRAM FOLDER>\SPIELPLAN\<code>\ (upper case)
inline QString g_WETTART_sLigenOrdner;            // <PROGRAM FOLDER>\SPIELPLAN\<league folder>\ (upper case)
inline QString g_WETTART_sSpieldauer;             // usual total match time "hh:mm"
inline bool g_WETTART_logSuperspiel = false;

// ---- rows and weights ----
inline int g_WETTART_nAnzVollTipps = 0;           // 3^games
inline int g_WETTART_nBasiswert100 = 0;           // 3^games * 100
// Change of the row number when one sign changes:
// entry n + 16*p + 256*(3*a + b) = weight(a) - weight(b) at position p of an n-game row.
inline std::array<int, 2304> g_TIPP_nReihenGewichtDiff{};

// ---- signs and texts ----
inline std::array<QString, 4> g_WETTART_sTippzeichen{};    // (0) draw symbol, (1) "1", (2) "2", (3) "V"
inline std::array<QString, 17> g_WETTART_sZeichenKombi{};  // (1..16) sign combinations of one game
inline std::array<QString, 256> g_FILTERUNG_sFilterKZ{};   // short code of each removal code
inline std::array<QString, 256> g_FILTERUNG_sFilterText{}; // description of each removal code
inline std::array<QString, 7> g_PROGNOSE_sArtName{};       // (1..6) "[A] " .. "[F] " + name
inline std::array<QString, 7> g_PROGNOSE_sArtKurzname{};   // (1..6) the same with the short name
inline std::array<QString, 14> g_PROGNOSE_sTabellenName{}; // (0..13) "Prognose: ..."
inline QString g_WETTART_sVollBasisDatei;                  // full-system base file of the current game count

// ---- newest prize rule ----
inline double g_WETTART_dEinsatzJeTipp = 0.0;
inline int g_WETTART_iAnzGewinnraenge = 0;        // prize ranks as stored
inline int g_WETTART_iAnzRaenge = 0;              // prize ranks evaluated
inline std::array<double, 8> g_WETTART_dRangFaktor{}; // (1..7) share of one row's stake per rank
inline QVariant g_WETTART_vHoehererPreis;         // holds a bool once a rule was read
inline bool g_WETTART_log12XDarstellung = false;  // AT only: signs shown as 1, 2, draw

// Set by the main window right after the loader (bet-type switch).
inline bool g_WETTART_logSpielausfall2 = false;
inline bool g_WETTART_logSpielplanNummer = false;

// ---- the user's protections of fixture data (user settings [SPIEL-PLAN]) ----
inline bool g_SPIELPLAN_logSpielplanschutz = false;
inline bool g_SPIELPLAN_logErgebnisschutz = false;
inline bool g_SPIELPLAN_logPrognoseschutz = false;
inline bool g_TIPP_logJJJJWWPruefen = false;

// Bet-type code: country code and the number of games as two digits ("DE13", "AT07").
QString WETTART_FUNC_sWettartKZ(const QString& sLandKZ, int iAnzSpiele);

// Flag picture number of a country code in the main window's image list (0: no flag).
int WETTART_FUNC_iFlaggenNr(const QString& sLandKZ);
