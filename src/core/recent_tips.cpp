/*
 * Keeps the list of recent tips in step between memory and the user settings file. Paths are
 * stored in a portable form and brought into one program form when read, which lets plain string
 * comparison find duplicates. A rebuild gathers the current tip and the stored entries, drops what
 * no longer exists and writes the result back. The menu items are made from a fresh rebuild, so
 * asking for them can also change the settings file.
 */
#include "core/recent_tips.h"
#include "core/typed_names.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "platform/path_resolver.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kAktuell = QStringLiteral("AKTUELL");

QString recentKeyOf(int iEintrag)
{
    return iEintrag == 0 ? QStringLiteral("Aktueller Tipp") : QStringLiteral("Zuletzt verwendet ") + QString::number(iEintrag);
}

} // namespace

// Going to the stored form and back evens out different spellings of the same path.
QString programFormOfPath(const QString& sPfad)
{
    return sPfad.isEmpty() ? QString() : core::storedName(platform::fromStoredPath(platform::toStoredPath(sPfad)));
}

// The name form is applied again after resolving, so that it also covers the program folder put
// in.
QString TIPPDATEI_FUNC_sTipphistoryEintrag(int iEintrag)
{
    const QString s = INI_FUNC_sGetString(kAktuell, recentKeyOf(iEintrag), QString(), g_WETTART_sUserIni);
    return core::storedName(platform::fromStoredPath(core::storedName(s)));
}

void TIPPDATEI_Tipphistory_Eintrag_Schreiben(int iEintrag, const QString& sPfad)
{
    const QString sWert = sPfad.isEmpty() ? QString() : platform::toStoredPath(sPfad);
    // The list is stored at every activation: leave the file alone when nothing changed.
    const QString sAlt = INI_FUNC_sGetString(kAktuell, recentKeyOf(iEintrag), QStringLiteral("\x01"), g_WETTART_sUserIni);
    // The default "\x01" equals neither a path nor an empty value, so a missing key is still
    // written, even for an empty path.
    if (sAlt != sWert)
        INI_SetString(kAktuell, recentKeyOf(iEintrag), sWert, g_WETTART_sUserIni);
}

void TIPPDATEI_Tipphistory_Aktualisieren(bool logAktuellMerken)
{
    g_TIPP_sAktTippMitPfad = core::storedName(g_TIPP_sAktTippMitPfad);
    if (logAktuellMerken)
        TIPPDATEI_Tipphistory_Eintrag_Schreiben(0, g_TIPP_sAktTippMitPfad);

    QStringList list;
    auto take = [&](const QString& sEintrag) {
        // One form for all entries, so that a tip is listed once however its path was written.
        const QString sPfad = programFormOfPath(sEintrag);
        if (list.size() >= 20 || sPfad.isEmpty() || list.contains(sPfad))
            return;
        if (platform::fileExists(sPfad))
            list << sPfad;
    };
    // Taken first, the current tip gets slot 1 and its older entry is dropped as a duplicate:
    // current B with stored A, B, C gives B, A, C. With 20 other valid entries the last falls out.
    take(g_TIPP_sAktTippMitPfad);
    for (int i = 1; i <= 20; ++i) {
        const QString s = TIPPDATEI_FUNC_sTipphistoryEintrag(i);
        // The comparison is case-sensitive and relies on the entry having been read in upper case.
        if (s.endsWith(QLatin1String(".TIPP")))
            take(s);
    }

    for (auto& s : g_TIPPDATEI_sTipphistory)
        s.clear();
    // Writing starts only after all stored entries have been read, since it overwrites them. Slots
    // past the end of the list are emptied in the file too.
    for (int i = 1; i <= 20; ++i) {
        g_TIPPDATEI_sTipphistory[i] = i <= list.size() ? list.at(i - 1) : QString();
        TIPPDATEI_Tipphistory_Eintrag_Schreiben(i, g_TIPPDATEI_sTipphistory[i]);
    }
}

std::vector<RecentTipItem> recentTipMenuItems()
{
    TIPPDATEI_Tipphistory_Aktualisieren(false);
    // A setting of 25 is cut to 20, and a negative one gives an empty menu.
    const int n = std::clamp(INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Anzahl Dateien Tipphistory"), 20,
                                                  g_MAIN_sProgrammIni),
                             0, 20);
    std::vector<RecentTipItem> items;
    for (int k = 1; k <= n; ++k)
        if (const QString& slot = g_TIPPDATEI_sTipphistory[std::size_t(k)]; !slot.isEmpty())
            items.push_back({k, slot, YV_FUNC_sDateiname(slot)});
    return items;
}

// Only shows the message; the caller must itself leave the function that needs the tip.
void TIPPDATEI_Kein_Aktueller_Tipp_Melden(const QString& sZeile1)
{
    QStringList z{QString(), sZeile1, QStringLiteral("Deswegen kann diese Funktion nicht ausgeführt werden."),
                  QStringLiteral("Gehen Sie ins Datei-Menü und führen dort 'Tipp öffnen'"),
                  QStringLiteral("oder 'Neuen Tipp anlegen' aus.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Funktion kann nicht ausgeführt werden"));
}
