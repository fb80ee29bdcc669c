/*
 * Reads the program settings file and the user file of the bet type into global values. The
 * general read first needs the file itself and then entered initials; if one is missing, it shows
 * a message, opens the general settings and leaves before the switches are read. Otherwise it sets
 * the base-tip letters and labels, builds the sequence tables from those letters and then fills
 * the single switches, so the letters have to come before the tables. The preferred stake is read
 * apart from this, with the stake of the bet type as its fallback, and a stake that may not stand
 * can be replaced in the user file as well.
 */
#include "shell/program_settings.h"

#include "bettypes/base_files.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/main_state.h"
#include "core/utilities.h"
#include "filters/sign_filter.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "shell/window_registry.h"
#include "widgets/window_opener.h"

namespace {

constexpr int kPuffer = 2048;

// Looked up again at each call, so a read uses the path the global holds at that moment.
QString ini() { return g_MAIN_sProgrammIni; }

// Keys pass through fromUtf8 because several contain umlauts, such as "Grundtipp-Regelung für
// NULL"; the other helpers here do the same.
bool readBool(const char* sSektion, const char* sKey, bool logDefault)
{
    return INI_FUNC_logGetBoolean(QString::fromUtf8(sSektion), QString::fromUtf8(sKey), logDefault, ini(), kPuffer);
}

// Gives the number behind a check box, not a bool, so the caller decides which numbers count as
// set.
int iCheckBox(const char* sSektion, const char* sKey, int iDefault)
{
    return INI_FUNC_iGetCheckBox(QString::fromUtf8(sSektion), QString::fromUtf8(sKey), iDefault, ini(), kPuffer);
}

int readInt(const char* sSektion, const char* sKey, int iDefault)
{
    return INI_FUNC_iGetInteger(QString::fromUtf8(sSektion), QString::fromUtf8(sKey), iDefault, ini(), kPuffer);
}

double readDouble(const char* sSektion, const char* sKey, double dDefault)
{
    return INI_FUNC_dGetDouble(QString::fromUtf8(sSektion), QString::fromUtf8(sKey), dDefault, ini(), kPuffer);
}

// Sends the user to the general settings; when that window has closed the main window's
// activation runs again and reads the settings as they were saved.
void openGeneralSettings()
{
    // Only a modal window has closed again when the opening call returns. In another mode nothing
    // can have been saved yet, so no activation is forced.
    if (openRegisteredWindow(QStringLiteral("frm3User")) && widgets::openMode() == widgets::OpenMode::Modal) {
        if (frm3Main* frm = theMainWindow())
            frm->Form_Activate();
    }
}

} // namespace

// Overwrites both global tables, so call it again whenever the letter set or the draw sign D
// changes. Beyond its arguments it reads no setting.
void setBaseTipSignsAndFilterNames(bool logABC, const QString& D)
{
    // The letter A sits in slot 1 of one set and in slot 2 of the other. Code that means the base
    // tip has to compare with the slot, not with a fixed letter.
    auto& z = g_TIPP_sGrundtippZeichen;
    if (logABC) {
        z[1] = QStringLiteral("A");
        z[2] = QStringLiteral("B");
        z[3] = QStringLiteral("C");
    } else {
        z[1] = QStringLiteral("G");
        z[2] = QStringLiteral("A");
        z[3] = QStringLiteral("Ü");
    }
    z[4] = QStringLiteral("V");
    // Slot 0 joins the three letters, giving "A-B-C" or "G-A-Ü", so it has to be built after them.
    // The V of slot 4 stays out of it.
    z[0] = z[1] + QLatin1Char('-') + z[2] + QLatin1Char('-') + z[3];

    const QString &L1 = z[1], &L2 = z[2], &L3 = z[3];
    // The labels carry the letters in force: entry 4 reads "GT-Varianten (B+C)" with logABC and
    // "GT-Varianten (A+Ü)" without it. Entries 9 to 12 carry no letter.
    auto& gt = g_GT_sFilterBezeichnung;
    gt[1] = QStringLiteral("Grundtipp (") + L1 + QLatin1Char(')');
    gt[2] = QStringLiteral("Ausweichtipp (") + L2 + QLatin1Char(')');
    gt[3] = QStringLiteral("Überraschung (") + L3 + QLatin1Char(')');
    gt[4] = QStringLiteral("GT-Varianten (") + L2 + QLatin1Char('+') + L3 + QLatin1Char(')');
    gt[5] = QStringLiteral("Zeichenfolge (") + L1 + QLatin1Char(')');
    gt[6] = QStringLiteral("Zeichenfolge (") + L2 + QLatin1Char(')');
    gt[7] = QStringLiteral("Zeichenfolge (") + L3 + QLatin1Char(')');
    gt[8] = QStringLiteral("Zeichenfolge (") + L2 + QLatin1Char('+') + L3 + QLatin1Char(')');
    gt[9] = QStringLiteral("GT-Zeichen-Wechsel");
    gt[10] = QStringLiteral("Kracher");
    gt[11] = QStringLiteral("Bomben");
    gt[12] = QStringLiteral("Kracher und Bomben");

    // Same layout as the table above, but with the tip signs 1, D and 2. With D = "X", entry 4
    // reads "Tippzchn.Anzahl X+2".
    auto& tz = g_TZ_sFilterBezeichnung;
    tz[1] = QStringLiteral("Tippzeichenanzahl 1");
    tz[2] = QStringLiteral("Tippzeichenanzahl ") + D;
    tz[3] = QStringLiteral("Tippzeichenanzahl 2");
    tz[4] = QStringLiteral("Tippzchn.Anzahl ") + D + QStringLiteral("+2");
    tz[5] = QStringLiteral("Tippzeichenfolge 1");
    tz[6] = QStringLiteral("Tippzeichenfolge ") + D;
    tz[7] = QStringLiteral("Tippzeichenfolge 2");
    tz[8] = QStringLiteral("Tippzchn.Folge ") + D + QStringLiteral("+2");
    tz[9] = QStringLiteral("Tippzeichen-Wechsel");
    tz[10] = QStringLiteral("Anzahl Kracher");
    tz[11] = QStringLiteral("Anzahl Bomben");
    tz[12] = QStringLiteral("Anz. Kracher+Bomben");
}

void MAIN_Generelle_Einstellungen_Einlesen()
{
    // 1. Without the file nothing is read: the user is sent to the general settings.
    if (!platform::fileExists(g_MAIN_sProgrammIni)) {
        // One placeholder pair, the token and the folder to show for it, set before the message
        // box is called.
        g_YV_iAnzPlatzhalter = 1;
        g_YV_sPlatzhalter[1][1] = QStringLiteral("#INI-ORDNER#");
        g_YV_sPlatzhalter[1][2] = platform::displayPath(YV_FUNC_sOrdner(g_MAIN_sProgrammIni));
        yvMsgBox(QStringLiteral("KV-MSG: KELVORA.INI FEHLT"), vbOKOnly,
                 QStringLiteral("Die generelle Einstellungsdatei ") + YV_FUNC_sDateiname(g_MAIN_sProgrammIni) +
                     QStringLiteral(" fehlt."));
        openGeneralSettings();
        return;
    }

    // 2. No initials entered yet: the same.
    const QString sInitialen = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Namensvorschlag Initialen-Text"),
                                                   QStringLiteral("INITIALEN"), ini(), kPuffer);
    // The default of the read is the very word compared here, so a missing entry and an entry
    // still holding that word both count as no initials.
    if (sInitialen == QLatin1String("INITIALEN")) {
        yvMsgBox(QStringLiteral("KV-MSG: HINWEIS INITIALEN"), vbOKOnly);
        openGeneralSettings();
        // Leave at once: after a modal settings window the nested activation has already done its
        // own read, and going on here would add nothing to it.
        return;
    }

    // 3.-5. Base-tip letters and the criterion labels.
    setBaseTipSignsAndFilterNames(readBool("ALLGEMEIN", "A-B-C", true), g_WETTART_sTippzeichen[0]);

    // 6. The sequence tables for the draw symbol and these letters.
    buildSequenceTables(g_TIPP_sGrundtippZeichen[1], g_TIPP_sGrundtippZeichen[2], g_TIPP_sGrundtippZeichen[3]);

    // 7. The switches, in this order.
    g_SPIELPLAN_logArchivToTippAutomatik = readBool("SPIEL-PLAN", "Spielplan ArchivToTipp Automatik", false);
    g_SPIELPLAN_logArchivToTipp = readBool("SPIEL-PLAN", "Spielplan ArchivToTipp", false);
    g_SPIELPLAN_logTippToArchiv = readBool("SPIEL-PLAN", "Spielplan TippToArchiv", false);
    // A set switch is stored as -1, so test this value against 0 and not against 1.
    g_PROGNOSE_iGrundtippRegelNull = readBool("SPIEL-PLAN", "Grundtipp-Regelung für NULL", false) ? -1 : 0;
    g_PROGNOSE_logPrognosedatumAnzeigen = readBool("SPIEL-PLAN", "Prognosedatum anzeigen", true);
    g_SPIELPLAN_logAktualitätAutomatisch = readBool("SPIEL-PLAN", "Aktualität automatisch", true);
    // Passed on without a comparison with 1, unlike the two filter switches at the end, where a
    // number other than 1 counts as off.
    g_DF_logSchnellmodus = iCheckBox("ALLGEMEIN", "Differenzenfilter Schnellmodus", 0);
    g_ZK_iWPKuerzungsziel = readInt("ALLGEMEIN", "WP Kürzungsziel Abw/Abd", 0);
    // The two slots differ in kind: 0 holds the divisor, 1 a minimum percentage.
    g_ZK_iBlockdivisor[0] = readInt("BREVALON", "Blockdivisor", 18);
    g_ZK_iBlockdivisor[1] = readInt("BREVALON", "Mindestprozentanteil", 0);
    g_ZK_dPrognoseGewichtung[1] = readDouble("BREVALON", "Prognose-Gewichtung von", 1.6667);
    g_ZK_dPrognoseGewichtung[2] = readDouble("BREVALON", "Prognose-Gewichtung bis", 2.0);
    // "Prognose-Gewichtung Schritt" is not read: no part of the program steps through the weights.
    g_PROGNOSE_logWQRundung = readBool("ALLGEMEIN", "WQ Rundung", false);
    g_FILTERKONTROLLE_logDeaktiviert = iCheckBox("FILTER-VERHALTEN", "FILTERKONTROLLE_Durchführen deaktivieren", 0) == 1;
    g_FILTERUNG_logErfolgBeiBlockende = iCheckBox("FILTER-VERHALTEN", "Filtererfolge erst bei Blockende anzeigen", 0) == 1;
}

void USER_Bevorzugte_Einstellungen_Einlesen()
{
    // The stake comes from the user settings of the bet type; before a bet type is loaded
    // there is no such file and the bet type's stake stands.
    if (g_WETTART_sUserIni.isEmpty()) {
        g_USER_dBevorzugterEinsatz = g_WETTART_dEinsatzJeTipp;
    } else {
        const QString sSektion = QStringLiteral("ALLGEMEIN"), sKey = QStringLiteral("Bevorzugter Einsatz je Tipp");
        g_USER_dBevorzugterEinsatz = INI_FUNC_dGetDouble(sSektion, sKey, g_WETTART_dEinsatzJeTipp, g_WETTART_sUserIni, kPuffer);
        // An unset variant counts as false, and then only the stake of the bet type itself is
        // accepted below.
        const bool logHigher = g_WETTART_vHoehererPreis.isValid() && g_WETTART_vHoehererPreis.toBool();
        // With a bet type stake of 0.5, a stored 1.0 stays if logHigher is true and becomes 0.5 if
        // it is false; a stored 0 becomes 0.5 either way. The last comparison avoids a needless
        // write when both stakes are already equal.
        if ((g_USER_dBevorzugterEinsatz == 0.0 || !logHigher) && g_USER_dBevorzugterEinsatz != g_WETTART_dEinsatzJeTipp) {
            // The value in memory is replaced in either case; the file follows only if the test
            // below allows it.
            g_USER_dBevorzugterEinsatz = g_WETTART_dEinsatzJeTipp;
            // The bet type's stake replaces the player's only when neither file is there unread: a
            // master file that could not be read gives a stake of its defaults (its load told it).
            const auto unread = [](const QString& file) {
                // An empty path counts as not unread, so it does not hold back the write.
                return !file.isEmpty() && platform::readFileAs(file, platform::FileKind::Settings).failedThere();
            };
            if (!unread(g_WETTART_sWettartIni) && !unread(g_WETTART_sUserIni))
                INI_SetDouble(sSektion, sKey, g_USER_dBevorzugterEinsatz, g_WETTART_sUserIni);
        }
    }
    // Unlike the stake, these two come from the program settings file and are read with or without
    // a loaded bet type.
    g_USER_iBevorzugtePrognoseart = readInt("ALLGEMEIN", "Bevorzugte Prognoseart", 0);
    g_USER_iWPBevorzugteVerteilung = readInt("ALLGEMEIN", "WP Bevorzugte Verteilung", 0);
}
