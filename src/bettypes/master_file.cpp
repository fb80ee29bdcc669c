/*
 * Derives, loads and saves the general data of a bet type. defaults() builds a complete
 * GeneralData from the country code; read() starts from it and passes those values as fallbacks,
 * so an absent key keeps the country's default. write() stores the same keys again, sets a
 * program-wide flag and in two cases also writes to the user settings file. The key texts are the
 * storage format shared by read() and write(): respelling one in a single place would cut the
 * program off from saved values.
 */
#include "bettypes/master_file.h"

#include "bettypes/bettype_context.h"
#include "core/ini_access.h"
#include "core/startup_tables.h"

namespace bettypes {

namespace {

// Suffixes of the per-day keys, appended directly to the weekday code: "SO" gives "SO- Üblicher
// Anfangstag einer Veranstaltung". The missing space before the hyphen is part of the key.
const QString kAnfang = QStringLiteral("- Üblicher Anfangstag einer Veranstaltung");
const QString kStartErstes = QStringLiteral("- Übliche Startzeit des ersten Spiels");
const QString kEndetag = QStringLiteral("- Üblicher Endetag einer Veranstaltung");
const QString kStartLetztes = QStringLiteral("- Übliche Startzeit des letzten Spiels");

// The comparison is exact and case-sensitive, so "de" matches nothing and gets the defaults of an
// unlisted country.
bool oneOf(const QString& s, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (s == QLatin1String(c))
            return true;
    return false;
}

} // namespace

bool isGerman(const QString& sLandKZ) { return oneOf(sLandKZ, {"DE", "GE"}); }

// For example, "DE" yields draw symbol "0", data service and odds automation on and rule 1, while
// "AT" yields "X", both off, rule 2 and the 12X order.
GeneralData defaults(const QString& K)
{
    const bool logDeutsch = isGerman(K);
    GeneralData a;
    a.drawSymbol = logDeutsch ? QStringLiteral("0") : QStringLiteral("X");
    a.slipPrinting = 1;
    a.dataService = logDeutsch ? 1 : 0;
    a.superGame = 0;
    // Slot 0 of the array is not used. The three code lists do not overlap, so at most one
    // numbering is preset; an unlisted code such as "IT" leaves all three false.
    a.numbering[1] = oneOf(K, {"DE", "GE", "AT", "CH"});
    a.numbering[2] = K == QLatin1String("ES");
    a.numbering[3] = oneOf(K, {"MB", "FR", "1X", "SU", "BC"});
    a.higherRowPrice = oneOf(K, {"1X", "MB"}) ? 1 : 0;
    a.oddsAutomation = (logDeutsch || K == QLatin1String("SU")) ? 1 : 0;
    a.cancelledMatchRule = logDeutsch ? 1 : 2;
    // Exactly one of the two orders is true here, but read() loads them from separate keys, so a
    // file can hold another combination.
    a.order1X2 = K != QLatin1String("AT");
    a.order12X = K == QLatin1String("AT");
    a.matchDuration = QStringLiteral("01:55");
    a.acceptanceBuffer = QStringLiteral("00:30");
    // Days count from 1 to match the weekday table; slot 0 stays empty.
    for (int i = 1; i <= 7; ++i) {
        Weekday& t = a.days[i];
        // The code is never read from the file. read() builds its keys from it, so the table must
        // hold its codes before this runs.
        t.code = g_SPIELPLAN_sWochentagKZ[i];
        t.isStartDay = false;
        t.firstStart = QStringLiteral("00:00");
        // Without stored values a day's event ends on the day it starts.
        t.endDay = t.code;
        t.lastStart = QStringLiteral("23:59");
    }
    return a;
}

GeneralData read(const QString& W, const QString& sLandKZ)
{
    GeneralData a = defaults(sLandKZ);
    // The description has no country default: a missing key gives an empty text.
    a.description = INI_FUNC_sGetString(kWettart, QStringLiteral("Bezeichnung"), QString(), W);
    a.drawSymbol = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Remissymbol"), a.drawSymbol, W);
    a.slipPrinting = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Tippscheindruck möglich"), a.slipPrinting, W);
    a.dataService = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Datenservice wird angeboten"), a.dataService, W);
    a.superGame = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Superspiel"), a.superGame, W);
    a.numbering[1] = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Jahr/Woche"), a.numbering[1], W);
    a.numbering[2] = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Saison/Nummer"), a.numbering[2], W);
    a.numbering[3] = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Nummer"), a.numbering[3], W);
    a.higherRowPrice = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Höherer Tippreihenpreis möglich"), a.higherRowPrice, W);
    a.oddsAutomation = INI_FUNC_iGetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), a.oddsAutomation, W);
    a.cancelledMatchRule = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Spielausfall"), a.cancelledMatchRule, W);
    a.order1X2 = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Reihenfolge 1X2"), a.order1X2, W);
    a.order12X = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Reihenfolge 12X"), a.order12X, W);
    a.matchDuration = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Übliche Gesamtspieldauer"), a.matchDuration, W);
    a.acceptanceBuffer = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Übliche Zeitspanne Annahmeschluss"), a.acceptanceBuffer, W);
    for (int i = 1; i <= 7; ++i) {
        Weekday& t = a.days[i];
        t.isStartDay = INI_FUNC_iGetCheckBox(kAllgemein, t.code + kAnfang, 0, W) != 0;
        t.firstStart = INI_FUNC_sGetString(kAllgemein, t.code + kStartErstes, t.firstStart, W);
        t.endDay = INI_FUNC_sGetString(kAllgemein, t.code + kEndetag, t.endDay, W);
        t.lastStart = INI_FUNC_sGetString(kAllgemein, t.code + kStartLetztes, t.lastStart, W);
    }
    return a;
}

void write(const GeneralData& a, const QString& W, const QString& U, double dEinsatzJeTipp)
{
    // Declared before the first write and alive until the function returns, so its scope spans the
    // writes to both files.
    IniWriteBatch batch;
    INI_SetString(kWettart, QStringLiteral("Bezeichnung"), a.description, W);
    INI_SetString(kAllgemein, QStringLiteral("Remissymbol"), a.drawSymbol, W);
    INI_SetCheckBox(kAllgemein, QStringLiteral("Tippscheindruck möglich"), a.slipPrinting, W);
    // Keeps the running program's flag in step with the stored check box; read() does not set it.
    g_WETTART_logTippscheindruck = a.slipPrinting != 0;
    INI_SetCheckBox(kAllgemein, QStringLiteral("Datenservice wird angeboten"), a.dataService, W);
    INI_SetCheckBox(kAllgemein, QStringLiteral("Superspiel"), a.superGame, W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Jahr/Woche"), a.numbering[1], W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Saison/Nummer"), a.numbering[2], W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Nummer"), a.numbering[3], W);
    INI_SetCheckBox(kAllgemein, QStringLiteral("Höherer Tippreihenpreis möglich"), a.higherRowPrice, W);
    // With the box set, dEinsatzJeTipp is ignored and the user's stored stake stays as it is.
    if (a.higherRowPrice == 0)
        INI_SetDouble(kAllgemein, QStringLiteral("Bevorzugter Einsatz je Tipp"), dEinsatzJeTipp, U);
    INI_SetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), a.oddsAutomation, W);
    // Switching the automation on leaves the user's own key alone, so an earlier "0" there
    // remains.
    if (a.oddsAutomation == 0)
        INI_SetString(kSpielplan, QStringLiteral("Quotenautomatik"), QStringLiteral("0"), U);
    INI_SetInteger(kAllgemein, QStringLiteral("Spielausfall"), a.cancelledMatchRule, W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Reihenfolge 1X2"), a.order1X2, W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Reihenfolge 12X"), a.order12X, W);
    INI_SetString(kAllgemein, QStringLiteral("Übliche Gesamtspieldauer"), a.matchDuration, W);
    INI_SetString(kAllgemein, QStringLiteral("Übliche Zeitspanne Annahmeschluss"), a.acceptanceBuffer, W);
    // The weekday code goes out only as part of the key. The data must therefore come from
    // defaults() or read(): with empty codes all seven days would write to the same four keys.
    for (int i = 1; i <= 7; ++i) {
        const Weekday& t = a.days[i];
        INI_SetBoolean(kAllgemein, t.code + kAnfang, t.isStartDay, W);
        INI_SetString(kAllgemein, t.code + kStartErstes, t.firstStart, W);
        INI_SetString(kAllgemein, t.code + kEndetag, t.endDay, W);
        INI_SetString(kAllgemein, t.code + kStartLetztes, t.lastStart, W);
    }
}

} // namespace bettypes
