/*
 * Reads type, notes, origin and row counts from a settings file into one FileFacts, deriving the
 * row total and the removed rows from the stored counts.
 */
#include "systems/older_guarantee_facts.h"

#include "core/ini_access.h"

namespace systems::older {

// The keys are read directly, so the open tip's state is never touched.
FileFacts readFileFacts(const QString& path)
{
    const QString allg = QStringLiteral("ALLGEMEIN");
    const QString eck = QStringLiteral("ECKDATEN");
    auto n = [&](const char* key) { return INI_FUNC_nGetLong(eck, QString::fromUtf8(key), 0, path); };
    FileFacts f;
    // Whatever is not exactly System counts as a tip, a missing key included.
    f.tip = INI_FUNC_sGetString(allg, QStringLiteral("System/Tipp"), QString(), path) != QLatin1String("System");
    f.notes = core::iniLineBreaksRestored(INI_FUNC_sGetStringLang(allg, QStringLiteral("Notizen"), QString(), path));
    f.origin = INI_FUNC_sGetString(allg, QStringLiteral("Ursprung"), QStringLiteral("unbekannt"), path);
    f.banks = n("Anzahl Baenke");
    f.twoWays = n("Anzahl Zweiwege");
    f.threeWays = n("Anzahl Dreiwege");
    f.played = n("Tippreihen Rest");
    // Uses f.played, so it has to follow that assignment.
    f.beforeFilters = n("Tippreihen Entf") + f.played;
    // Removed rows are kept as negative numbers: 12 and 3 give -15.
    f.removedTzGt = -(n("Entfernt GT-Filter") + n("Entfernt TZ-Filter"));
    f.removedSpecial = -(n("Entfernt DF-Filter") + n("Entfernt SQ-Filter") + n("Entfernt WQ-Filter"));
    f.removedReduction = -(n("Entfernt Zufallskürzung") + n("Entfernt Rangkürzung"));
    return f;
}

} // namespace systems::older
