#pragma once
// The values of the current bet type: everything derived from the bet type chosen in the
// program settings file. The bet-type loader rebuilds them completely at the main window's
// load, at every bet-type switch and after a missing user settings file has been created;
// every other part of the program only reads them.
// Arrays keep their documented index base (index 0 unused where counting starts at 1).

#include "core/bettype_state.h"

#include <QString>
#include <QVariant>
#include <array>

// ---- identity, paths and folders ----
inline auto& g_WETTART_sLandKZ = betTypeState.g_WETTART_sLandKZ; // country code ("DE", "GE", "AT", ...)
inline auto& g_WETTART_sLandname = betTypeState.g_WETTART_sLandname; // country name
inline auto& g_WETTART_iAnzSpiele = betTypeState.g_WETTART_iAnzSpiele; // number of games 1..15
inline auto& g_WETTART_sWettartKZ = betTypeState.g_WETTART_sWettartKZ; // bet-type code, e.g. "DE13"
inline auto& g_WETTART_iLetzteSpielNr = betTypeState.g_WETTART_iLetzteSpielNr; // copy of the number of games: loop bound
inline auto& g_WETTART_iAnzHauptspiele = betTypeState.g_WETTART_iAnzHauptspiele; // main games (13 for DE15)
inline auto& g_WETTART_nSpielFarbe = betTypeState.g_WETTART_nSpielFarbe; // (1..15) row colour per game as a Windows colour value &HBBGGRR
inline auto& g_WETTART_logDeutsch = betTypeState.g_WETTART_logDeutsch; // country code DE or GE
inline auto& g_WETTART_sUserIni = betTypeState.g_WETTART_sUserIni; // <program folder>\INI\USER-<code>.INI
inline auto& g_WETTART_sWettartIni = betTypeState.g_WETTART_sWettartIni; // <program folder>\INI\WETTART-<code>.INI
inline auto& g_WETTART_logTippscheindruck = betTypeState.g_WETTART_logTippscheindruck; // tips can be printed on betting slips
inline auto& g_WETTART_sTippOrdner = betTypeState.g_WETTART_sTippOrdner; // <PROGRAM FOLDER>\TIPPS\<code>\ (upper case)
inline auto& g_WETTART_sSpielplanOrdner = betTypeState.g_WETTART_sSpielplanOrdner; // <PROGRAM FOLDER>\SPIELPLAN\<code>\ (upper case)
inline auto& g_WETTART_sLigenOrdner = betTypeState.g_WETTART_sLigenOrdner; // <PROGRAM FOLDER>\SPIELPLAN\<league folder>\ (upper case)
inline auto& g_WETTART_sSpieldauer = betTypeState.g_WETTART_sSpieldauer; // usual total match time "hh:mm"
inline auto& g_WETTART_logSuperspiel = betTypeState.g_WETTART_logSuperspiel;

// ---- rows and weights ----
inline auto& g_WETTART_nAnzVollTipps = betTypeState.g_WETTART_nAnzVollTipps; // 3^games
inline auto& g_WETTART_nBasiswert100 = betTypeState.g_WETTART_nBasiswert100; // 3^games * 100
// Change of the row number when one sign changes:
// entry n + 16*p + 256*(3*a + b) = weight(a) - weight(b) at position p of an n-game row.
inline auto& g_TIPP_nReihenGewichtDiff = betTypeState.g_TIPP_nReihenGewichtDiff;

// ---- signs and texts ----
inline auto& g_WETTART_sTippzeichen = betTypeState.g_WETTART_sTippzeichen; // (0) draw symbol, (1) "1", (2) "2", (3) "V"
inline auto& g_WETTART_sZeichenKombi = betTypeState.g_WETTART_sZeichenKombi; // (1..16) sign combinations of one game
inline auto& g_FILTERUNG_sFilterKZ = betTypeState.g_FILTERUNG_sFilterKZ; // short code of each removal code
inline auto& g_FILTERUNG_sFilterText = betTypeState.g_FILTERUNG_sFilterText; // description of each removal code
inline auto& g_PROGNOSE_sArtName = betTypeState.g_PROGNOSE_sArtName; // (1..6) "[A] " .. "[F] " + name
inline auto& g_PROGNOSE_sArtKurzname = betTypeState.g_PROGNOSE_sArtKurzname; // (1..6) the same with the short name
inline auto& g_PROGNOSE_sTabellenName = betTypeState.g_PROGNOSE_sTabellenName; // (0..13) "Prognose: ..."
inline auto& g_WETTART_sVollBasisDatei = betTypeState.g_WETTART_sVollBasisDatei; // full-system base file of the current game count

// ---- newest prize rule ----
inline auto& g_WETTART_dEinsatzJeTipp = betTypeState.g_WETTART_dEinsatzJeTipp;
inline auto& g_WETTART_iAnzGewinnraenge = betTypeState.g_WETTART_iAnzGewinnraenge; // prize ranks as stored
inline auto& g_WETTART_iAnzRaenge = betTypeState.g_WETTART_iAnzRaenge; // prize ranks evaluated
inline auto& g_WETTART_dRangFaktor = betTypeState.g_WETTART_dRangFaktor; // (1..7) share of one row's stake per rank
inline auto& g_WETTART_vHoehererPreis = betTypeState.g_WETTART_vHoehererPreis; // holds a bool once a rule was read
inline auto& g_WETTART_log12XDarstellung = betTypeState.g_WETTART_log12XDarstellung; // AT only: signs shown as 1, 2, draw

// Set by the main window right after the loader (bet-type switch).
inline auto& g_WETTART_logSpielausfall2 = betTypeState.g_WETTART_logSpielausfall2;
inline auto& g_WETTART_logSpielplanNummer = betTypeState.g_WETTART_logSpielplanNummer;

// ---- the user's protections of fixture data (user settings [SPIEL-PLAN]) ----
inline auto& g_SPIELPLAN_logSpielplanschutz = betTypeState.g_SPIELPLAN_logSpielplanschutz;
inline auto& g_SPIELPLAN_logErgebnisschutz = betTypeState.g_SPIELPLAN_logErgebnisschutz;
inline auto& g_SPIELPLAN_logPrognoseschutz = betTypeState.g_SPIELPLAN_logPrognoseschutz;
inline auto& g_TIPP_logJJJJWWPruefen = betTypeState.g_TIPP_logJJJJWWPruefen;

// Bet-type code: country code and the number of games as two digits ("DE13", "AT07").
QString composeBetTypeCode(const QString& sLandKZ, int iAnzSpiele);

// Flag picture number of a country code in the main window's image list (0: no flag).
int flagNumber(const QString& sLandKZ);
