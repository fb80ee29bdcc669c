/*
 * Lists the bet-type INI files the menu can offer, stores the switch to one of them, and reads two
 * rules of the current bet type. Listing and switch share the same keys: the caption is built from
 * country code and number of games, and the switch rebuilds the expected file name from them
 * before it accepts a path. The current bet type comes from the g_WETTART_ globals, so these must
 * be set before the listing or the two rule readers run. The rule readers leave their results in
 * such globals too.
 */
#include "shell/bettype_menu.h"

#include "bettypes/master_file.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "platform/clock.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace shell {

namespace {

using bettypes::kWettart;
const QString kWETTART = QStringLiteral("WETTART");
using bettypes::kAllgemein;

QString iniFolder() { return platform::programFolder() + QStringLiteral("\\INI\\"); }

// Pads to two places and keeps the last two characters: "9" gives "09", "13" stays "13", and an
// empty value gives "00".
QString twoDigits(const QString& sAnzahl) { return (QStringLiteral("00") + sAnzahl).right(2); }

} // namespace

std::vector<BetTypeEntry> betTypeMenuEntries()
{
    const QString& P = g_MAIN_sProgrammIni;
    const bool logAlphabetisch = INI_FUNC_logGetBoolean(kWETTART, QStringLiteral("Sortierung alphabetisch"), false, P);
    QString sAusgelassen = INI_FUNC_sGetString(kWETTART, QStringLiteral("Im Menü nicht anzeigen"), QString(), P);
    // The left-out list holds bet-type codes that each end in a semicolon, so the code is removed
    // together with its separator and the other entries stay intact.
    const QString sAktuell = g_WETTART_sWettartKZ + QLatin1Char(';');
    if (sAusgelassen.contains(sAktuell)) {
        sAusgelassen.remove(sAktuell);
        INI_SetString(kWETTART, QStringLiteral("Im Menü nicht anzeigen"), sAusgelassen, P);
    }

    QStringList sortiert;
    for (const QString& sName : platform::listEntries(iniFolder(), QStringLiteral("WETTART-????.INI"))) {
        if (sortiert.size() >= kMaxBetTypeEntries)
            break;
        // Everything is compared in upper case. "WETTART-" has 8 characters, so mid(8, 4) is the
        // four-character code: "WETTART-DE11.INI" gives "DE11".
        const QString sGross = sName.toUpper();
        if (sGross.contains(g_WETTART_sWettartKZ.toUpper()) || sAusgelassen.toUpper().contains(sGross.mid(8, 4)))
            continue;
        // The sort key must be exactly 15 characters wide, because the loop below cuts it off
        // again with mid(15). The time format has 8 + 1 + 6 = 15 characters; for alphabetical
        // order 15 blanks take its place, so the file name alone decides.
        const QString sSort = logAlphabetisch
                                  ? QString(15, QLatin1Char(' '))
                                  : QFileInfo(platform::resolvePath(iniFolder() + sName)).lastModified().toString(QStringLiteral("yyyyMMdd HHmmss"));
        sortiert << sSort + sName;
    }
    std::sort(sortiert.begin(), sortiert.end());
    // By time, the reversal puts the file changed last at the top of the menu.
    if (!logAlphabetisch)
        std::reverse(sortiert.begin(), sortiert.end());

    std::vector<BetTypeEntry> eintraege;
    for (const QString& s : sortiert) {
        BetTypeEntry e;
        e.sPfad = (iniFolder() + s.mid(15)).toUpper();
        e.sLandKZ = INI_FUNC_sGetString(kWettart, QStringLiteral("Land-Kennzeichen"), QString(), e.sPfad);
        const QString sAnzahl = INI_FUNC_sGetString(kWettart, QStringLiteral("Anzahl Spiele"), QString(), e.sPfad);
        const QString sLand = INI_FUNC_sGetString(kWettart, QStringLiteral("Landname"), QString(), e.sPfad);
        const QString sBez = INI_FUNC_sGetString(kWettart, QStringLiteral("Bezeichnung"), QString(), e.sPfad);
        e.caption = e.sLandKZ + twoDigits(sAnzahl) + QStringLiteral(" - ") + sLand;
        if (!sBez.isEmpty())
            e.caption += QStringLiteral(" - ") + sBez;
        eintraege.push_back(e);
    }
    return eintraege;
}

bool saveBetTypeSwitch(const QString& sPfad)
{
    // The current tip is cleared before the check, so it is gone even when the function returns
    // false.
    g_TIPP_sAktTippMitPfad.clear();
    const QString sLandKZ = INI_FUNC_sGetString(kWettart, QStringLiteral("Land-Kennzeichen"), QString(), sPfad);
    const QString sLand = INI_FUNC_sGetString(kWettart, QStringLiteral("Landname"), QString(), sPfad);
    const QString sAnzahl = twoDigits(INI_FUNC_sGetString(kWettart, QStringLiteral("Anzahl Spiele"), QString(), sPfad));
    // Country code "DE" and "11" games must be found in WETTART-DE11.INI. Both paths are
    // normalized and put in upper case first, so spelling differences in case do not reject a
    // file.
    const QString sErwartet = iniFolder() + QStringLiteral("WETTART-") + sLandKZ + sAnzahl + QStringLiteral(".INI");
    if (sPfad.isEmpty() || platform::normalizedPath(sPfad).toUpper() != platform::normalizedPath(sErwartet).toUpper())
        return false;
    IniWriteBatch batch;
    INI_SetString(kWettart, QStringLiteral("Land-Kennzeichen"), sLandKZ, g_MAIN_sProgrammIni);
    INI_SetString(kWettart, QStringLiteral("Landname"), sLand, g_MAIN_sProgrammIni);
    INI_SetString(kWettart, QStringLiteral("Anzahl Spiele"), sAnzahl, g_MAIN_sProgrammIni);
    // Unlike the three values above, the time of the last use goes into the bet type's own file,
    // not into the program settings.
    INI_SetString(kWettart, QStringLiteral("Letzter Aufruf"),
                  QLocale(QLocale::German).toString(platform::now(), QStringLiteral("dd.MM.yyyy HH:mm:ss")), sPfad);
    return batch.commit();
}

void MAIN_Spielplan_Nummerierung_Einlesen()
{
    const QString& W = g_WETTART_sWettartIni;
    const bettypes::GeneralData d = bettypes::defaults(g_WETTART_sLandKZ);
    g_WETTART_logSpielplanNummer = false;
    // A missing key takes the default for the country, so the message below appears only when all
    // three are still false after the defaults have been applied.
    const bool logJahrWoche = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Jahr/Woche"), d.numbering[1], W);
    const bool logSaison = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Saison/Nummer"), d.numbering[2], W);
    const bool logNummer = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan Nummer"), d.numbering[3], W);
    // In the fallback below this stays false, which agrees with the values written there.
    g_WETTART_logSpielplanNummer = logNummer;
    if (!logJahrWoche && !logSaison && !logNummer) {
        yvMsgBoxText(QStringLiteral("In der Wettart fehlte die Definition der Spielplan-Nummerierung"), vbOKOnly,
                     QStringLiteral("Jahr/Woche wird als Standard gesetzt"));
        IniWriteBatch batch;
        INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Jahr/Woche"), true, W);
        INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Saison/Nummer"), false, W);
        INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan Nummer"), false, W);
    }
}

void readCancelledGames()
{
    // Without a stored value, Austria and the German bet types get rule 1, the others rule 2.
    const bool logRegel1 = g_WETTART_sLandKZ == QLatin1String("AT") || bettypes::isGerman(g_WETTART_sLandKZ);
    const QString s = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Spielausfall"),
                                          logRegel1 ? QStringLiteral("1") : QStringLiteral("2"), g_WETTART_sWettartIni);
    g_WETTART_logSpielausfall2 = YV_FUNC_iCIntOhneFehler(s) == 2;
}

} // namespace shell
