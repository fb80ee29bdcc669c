#pragma once
// The bet-type master file <program folder>\INI\WETTART-<code>.INI: identity, general data
// and usual match days, read with the defaults that follow from the country code. Keys of
// other owners (prize rules, slip geometry, odds levels) are never touched here.

#include <QString>
#include <array>

namespace bettypes {

inline const QString kWettart = QStringLiteral("Wettart");
inline const QString kAllgemein = QStringLiteral("ALLGEMEIN");
inline const QString kSpielplan = QStringLiteral("SPIEL-PLAN");

struct Weekday {
    QString code;            // "SO" .. "SA"
    bool isStartDay = false;
    QString firstStart;      // "hh:mm"
    QString endDay;          // weekday code
    QString lastStart;       // "hh:mm"
};

// The general data of the master-data window.
struct GeneralData {
    QString description;
    QString drawSymbol;
    int slipPrinting = 1;          // check boxes 0/1
    int dataService = 0;
    int superGame = 0;
    std::array<bool, 4> numbering{}; // (1) year/week, (2) season/number, (3) number
    int higherRowPrice = 0;
    int oddsAutomation = 0;
    int cancelledMatchRule = 1;
    bool order1X2 = true;
    bool order12X = false;
    QString matchDuration;
    QString acceptanceBuffer;
    std::array<Weekday, 8> days{}; // 1..7 Sunday first
};

// Country code "DE" or "GE".
bool isGerman(const QString& sLandKZ);

// The defaults of a missing key for a country code.
GeneralData defaults(const QString& sLandKZ);

// Reads [Wettart] "Bezeichnung", [ALLGEMEIN] and [SPIEL-PLAN] "Quotenautomatik".
GeneralData read(const QString& sDatei, const QString& sLandKZ);

// Writes what read() reads, in the documented order. With the higher-row-price box clear
// the user settings file gets the stake per row; with the odds automation clear its own
// "Quotenautomatik" "0". Sets g_WETTART_logTippscheindruck.
void write(const GeneralData& a, const QString& sDatei, const QString& sUserIni, double dEinsatzJeTipp);

} // namespace bettypes
