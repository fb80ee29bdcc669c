/*
 * Maps slot numbers 1 to 4 to key names, so that reading and saving a slot reach the same entry of
 * the settings file.
 */
#include "core/fixture_slots.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "platform/path_resolver.h"

namespace {

QString keyOf(int iNr)
{
    static const char* const keys[] = {"", "Aktuell", "Vorwoche", "Folgewoche", "Archiv"};
    return iNr >= 1 && iNr <= 4 ? QString::fromLatin1(keys[iNr]) : QString();
}

} // namespace

QString SPIELPLAN_FUNC_sAktualitätspfad(int iNr)
{
    const QString sKey = keyOf(iNr);
    // Must precede the array write below: a number outside 1..4 has no key and could index past
    // the five entries.
    if (sKey.isEmpty())
        return QString();
    const QString s = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), sKey, QString(), g_WETTART_sUserIni);
    // Upper-cased again after resolving, as the inserted program folder may bring lower-case
    // letters.
    const QString sPfad = s.isEmpty() ? QString() : platform::fromStoredPath(s.toUpper()).toUpper();
    g_SPIELPLAN_sAktualitätspfad[iNr] = sPfad;
    return sPfad;
}

void SPIELPLAN_Aktualitätspfad_Speichern(int iNr, const QString& sPfad)
{
    const QString sKey = keyOf(iNr);
    if (sKey.isEmpty())
        return;
    INI_SetString(QStringLiteral("SPIEL-PLAN"), sKey, sPfad.isEmpty() ? QString() : platform::toStoredPath(sPfad),
                  g_WETTART_sUserIni);
}
