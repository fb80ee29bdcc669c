#include "bettypes/master_file.h"

#include "bettypes/bettype_context.h"
#include "core/ini_access.h"
#include "core/startup_tables.h"

namespace bettypes {

namespace {

const QString kAnfang = QStringLiteral("- Üblicher Anfangstag einer Veranstaltung");
const QString kStartErstes = QStringLiteral("- Übliche Startzeit des ersten Spiels");
const QString kEndetag = QStringLiteral("- Üblicher Endetag einer Veranstaltung");
const QString kStartLetztes = QStringLiteral("- Übliche Startzeit des letzten Spiels");

bool oneOf(const QString& s, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (s == QLatin1String(c))
            return true;
    return false;
}

} // namespace

bool isGerman(const QString& sLandKZ) { return oneOf(sLandKZ, {"DE", "GE"}); }

GeneralData defaults(const QString& K)
{
    const bool logDeutsch = isGerman(K);
    GeneralData a;
    a.sRemisSymbol = logDeutsch ? QStringLiteral("0") : QStringLiteral("X");
    a.iTippscheinDruck = 1;
    a.iDatenservice = logDeutsch ? 1 : 0;
    a.iSuperspiel = 0;
    a.logNummerierung[1] = oneOf(K, {"DE", "GE", "AT", "CH"});
    a.logNummerierung[2] = K == QLatin1String("ES");
    a.logNummerierung[3] = oneOf(K, {"MB", "FR", "1X", "SU", "BC"});
    a.iHoehererPreis = oneOf(K, {"1X", "MB"}) ? 1 : 0;
    a.iQuotenAutomatik = (logDeutsch || K == QLatin1String("SU")) ? 1 : 0;
    a.iSpielausfall = logDeutsch ? 1 : 2;
    a.logReihenfolge1X2 = K != QLatin1String("AT");
    a.logReihenfolge12X = K == QLatin1String("AT");
    a.sSpieldauer = QStringLiteral("01:55");
    a.sAnnahmePuffer = QStringLiteral("00:30");
    for (int i = 1; i <= 7; ++i) {
        Weekday& t = a.tage[i];
        t.sKZ = g_SPIELPLAN_sWochentagKZ[i];
        t.logAnfangstag = false;
        t.sStartErstes = QStringLiteral("00:00");
        t.sEndetag = t.sKZ;
        t.sStartLetztes = QStringLiteral("23:59");
    }
    return a;
}

GeneralData read(const QString& W, const QString& sLandKZ)
{
    GeneralData a = defaults(sLandKZ);
    a.sBezeichnung = INI_FUNC_sGetString(kWettart, QStringLiteral("Bezeichnung"), QString(), W);
    a.sRemisSymbol = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Remissymbol"), a.sRemisSymbol, W);
    a.iTippscheinDruck = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Tippscheindruck möglich"), a.iTippscheinDruck, W);
    a.iDatenservice = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Datenservice wird angeboten"), a.iDatenservice, W);
    a.iSuperspiel = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Superspiel"), a.iSuperspiel, W);
    a.logNummerierung[1] = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Jahr/Woche"), a.logNummerierung[1], W);
    a.logNummerierung[2] = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Saison/Nummer"), a.logNummerierung[2], W);
    a.logNummerierung[3] = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Nummer"), a.logNummerierung[3], W);
    a.iHoehererPreis = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("Höherer Tippreihenpreis möglich"), a.iHoehererPreis, W);
    a.iQuotenAutomatik = INI_FUNC_iGetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), a.iQuotenAutomatik, W);
    a.iSpielausfall = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Spielausfall"), a.iSpielausfall, W);
    a.logReihenfolge1X2 = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Reihenfolge 1X2"), a.logReihenfolge1X2, W);
    a.logReihenfolge12X = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Reihenfolge 12X"), a.logReihenfolge12X, W);
    a.sSpieldauer = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Übliche Gesamtspieldauer"), a.sSpieldauer, W);
    a.sAnnahmePuffer = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Übliche Zeitspanne Annahmeschluss"), a.sAnnahmePuffer, W);
    for (int i = 1; i <= 7; ++i) {
        Weekday& t = a.tage[i];
        t.logAnfangstag = INI_FUNC_iGetCheckBox(kAllgemein, t.sKZ + kAnfang, 0, W) != 0;
        t.sStartErstes = INI_FUNC_sGetString(kAllgemein, t.sKZ + kStartErstes, t.sStartErstes, W);
        t.sEndetag = INI_FUNC_sGetString(kAllgemein, t.sKZ + kEndetag, t.sEndetag, W);
        t.sStartLetztes = INI_FUNC_sGetString(kAllgemein, t.sKZ + kStartLetztes, t.sStartLetztes, W);
    }
    return a;
}

void write(const GeneralData& a, const QString& W, const QString& U, double dEinsatzJeTipp)
{
    IniWriteBatch batch;
    INI_SetString(kWettart, QStringLiteral("Bezeichnung"), a.sBezeichnung, W);
    INI_SetString(kAllgemein, QStringLiteral("Remissymbol"), a.sRemisSymbol, W);
    INI_SetCheckBox(kAllgemein, QStringLiteral("Tippscheindruck möglich"), a.iTippscheinDruck, W);
    g_WETTART_logTippscheindruck = a.iTippscheinDruck != 0;
    INI_SetCheckBox(kAllgemein, QStringLiteral("Datenservice wird angeboten"), a.iDatenservice, W);
    INI_SetCheckBox(kAllgemein, QStringLiteral("Superspiel"), a.iSuperspiel, W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Jahr/Woche"), a.logNummerierung[1], W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Saison/Nummer"), a.logNummerierung[2], W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Nummer"), a.logNummerierung[3], W);
    INI_SetCheckBox(kAllgemein, QStringLiteral("Höherer Tippreihenpreis möglich"), a.iHoehererPreis, W);
    if (a.iHoehererPreis == 0)
        INI_SetDouble(kAllgemein, QStringLiteral("Bevorzugter Einsatz je Tipp"), dEinsatzJeTipp, U);
    INI_SetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), a.iQuotenAutomatik, W);
    if (a.iQuotenAutomatik == 0)
        INI_SetString(kSpielplan, QStringLiteral("Quotenautomatik"), QStringLiteral("0"), U);
    INI_SetInteger(kAllgemein, QStringLiteral("Spielausfall"), a.iSpielausfall, W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Reihenfolge 1X2"), a.logReihenfolge1X2, W);
    INI_SetBoolean(kAllgemein, QStringLiteral("Reihenfolge 12X"), a.logReihenfolge12X, W);
    INI_SetString(kAllgemein, QStringLiteral("Übliche Gesamtspieldauer"), a.sSpieldauer, W);
    INI_SetString(kAllgemein, QStringLiteral("Übliche Zeitspanne Annahmeschluss"), a.sAnnahmePuffer, W);
    for (int i = 1; i <= 7; ++i) {
        const Weekday& t = a.tage[i];
        INI_SetBoolean(kAllgemein, t.sKZ + kAnfang, t.logAnfangstag, W);
        INI_SetString(kAllgemein, t.sKZ + kStartErstes, t.sStartErstes, W);
        INI_SetString(kAllgemein, t.sKZ + kEndetag, t.sEndetag, W);
        INI_SetString(kAllgemein, t.sKZ + kStartLetztes, t.sStartLetztes, W);
    }
}

} // namespace bettypes
