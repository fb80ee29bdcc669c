/*
 * Loads, stores and, when it is absent, creates the INI file with the user's settings for the
 * chosen bet type. Defaults come from the bet-type globals and the master INI; reading lays the
 * stored user values over them, and writing puts the whole record back in one batch. Creation
 * chains these steps: history entries first, then the record read back and written with its
 * defaults, then a rebuild of the bet-type context. Both file paths are globals, so a bet type
 * must be set before anything here is called.
 */
#include "bettypes/user_settings_file.h"

#include "bettypes/master_file.h"
#include "bettypes/bettype_context.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "platform/path_resolver.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace bettypes {

namespace {

const QString kArten = QStringLiteral("Prognosearten");
constexpr int kMaxDateien = 10000;

// Index 0 is a filler, so that the index equals the kind number 1 to 6. kKurz holds the short
// names in the same order.
const char* const kName[7] = {"", "Buchmacher-Bestquoten", "Buchmacher-Durchschnitt", "Amtliche Tendenzen",
                              "Eigene Einschätzungen #1", "Eigene Einschätzungen #2", "Eigene Einschätzungen #3"};
const char* const kKurz[7] = {"", "Bestquoten", "Durchschnitt", "Amtl. Tendenz", "Eig. Progn. 1", "Eig. Progn. 2",
                              "Eig. Progn. 3"};

// Turns the numbers 1 to 6 into the letters A to F: 3 gives "Prognoseart C".
QString kindSection(int i) { return QStringLiteral("Prognoseart ") + QChar(u'A' + (i - 1)); }

QString s(const char* t) { return QString::fromUtf8(t); }

QString statKey(const char* header, int i) { return s(header) + QString::number(i); }

// The limits lie in groups of three that share a default, so i = 7 falls into group 7 / 3 = 2 and
// gets "5,00". An index above 11 would run past the table.
QString limitDefault(int i)
{
    static const char* const d[4] = {"24", "15", "5,00", "10,00"};
    return s(d[i / 3]);
}

// Functions instead of copies, so that each access sees the path the global holds at that moment,
// also after a change of the bet type.
const QString& U() { return g_WETTART_sUserIni; }
const QString& W() { return g_WETTART_sWettartIni; }

} // namespace

// The quotient picks the head of the key and the remainder the outcome, in the order 1, 0, 2: i =
// 7 gives "QuotexKracher 0". These names stand in existing user files, so another order would
// attach stored limits to the wrong outcome.
QString limitKey(int i)
{
    static const char* const kopf[4] = {"ProzentKracher ", "ProzentBombe ", "QuotexKracher ", "QuotexBombe "};
    static const char* const ausgang[3] = {"1", "0", "2"};
    return s(kopf[i / 3]) + s(ausgang[i % 3]);
}

// Builds the record without writing anything. read uses it twice, as the fallback for each key and
// as the starting record, which is how stakeEditable and oddsAutomationAllowed, which have no user
// key, reach its caller.
Settings defaults()
{
    const QString& K = g_WETTART_sLandKZ;
    Settings d;
    d.maxClipboardTips = 5000;
    d.bankers = QStringLiteral("0");
    d.twoWays = QStringLiteral("0");
    // With banks and two-ways at 0, all main games start as three-ways and the three counts add up
    // to the number of main games.
    d.threeWays = QString::number(g_WETTART_iAnzHauptspiele);
    d.stake = K == QLatin1String("MB") ? QStringLiteral("0,50") : core::Str(g_WETTART_dEinsatzJeTipp);
    d.oddsAutomation = INI_FUNC_iGetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), 0, W());
    d.display12X = K == QLatin1String("AT") ? 1 : 0;
    d.leagueFolder = (K == QLatin1String("1X") || K == QLatin1String("MB")) ? QStringLiteral("ENG-LIGEN")
                    : K == QLatin1String("FR")                             ? QStringLiteral("FRA-LIGEN")
                                                                           : QStringLiteral("DEU-LIGEN");
    d.checkFixtureInputYes = true;
    d.checkFixtureInputNo = false;
    d.drawChoice = 3;
    for (int i = 1; i <= 6; ++i) {
        d.predictionKinds[i].name = s(kName[i]);
        d.predictionKinds[i].shortName = s(kKurz[i]);
        for (int g = 0; g < kAnzGrenzen; ++g)
            d.predictionKinds[i].limits[g] = limitDefault(g);
    }
    const QString sBis = QString::number(g_WETTART_iAnzSpiele);
    // Areas count from 1, so index 0 is a filler. The defaults cover all games, games 1 to 7, and
    // game 8 to the last.
    d.statLabels = {QString(), QStringLiteral("Alle"), QStringLiteral("Favor."), QStringLiteral("Restl.")};
    d.statFrom = {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("8")};
    d.statTo = {QString(), sBis, QStringLiteral("7"), sBis};
    d.stakeEditable = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Höherer Tippreihenpreis möglich"), false, W());
    // The same master key that supplies the default of the odds automation above also serves as
    // the permission for it; read switches the user's choice off when this is false.
    d.oddsAutomationAllowed = INI_FUNC_logGetBoolean(kSpielplan, QStringLiteral("Quotenautomatik"), false, W());
    return d;
}

// Has side effects beyond reading: it sets the global current tip and the global 12X display, and
// it writes "0" into the user file for a stored switch that the bet type does not permit.
Settings read()
{
    const Settings d = defaults();
    Settings r = d;
    for (int n = 1; n <= 20; ++n)
        r.recentTips[n] = TIPPDATEI_FUNC_sTipphistoryEintrag(n);
    // History entry 0 goes into the global and not into the record, whose recent tips are entries
    // 1 to 20. write starts at 1 as well and so leaves entry 0 alone.
    g_TIPP_sAktTippMitPfad = TIPPDATEI_FUNC_sTipphistoryEintrag(0);
    for (int i = 1; i <= 3; ++i)
        r.fixtureLists[i] = SPIELPLAN_FUNC_sAktualitätspfad(i);
    r.checkTipNames = INI_FUNC_iGetCheckBox(kSpielplan, QStringLiteral("JJJJ-WW im Tippnamen prüfen"), 0, U());
    r.maxClipboardTips = INI_FUNC_nGetLong(kAllgemein, QStringLiteral("Max. Tipps Zwischenablage"), d.maxClipboardTips, U());
    r.bankers = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Bevorzugte Anzahl Bänke"), d.bankers, U());
    r.twoWays = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Bevorzugte Anzahl Zweiwege"), d.twoWays, U());
    r.threeWays = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Bevorzugte Anzahl Dreiwege"), d.threeWays, U());
    r.stake = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Bevorzugter Einsatz je Tipp"), d.stake, U());

    r.oddsAutomation = INI_FUNC_iGetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), d.oddsAutomation, U());
    // The user file can hold a 1 that the master file does not permit. Record and file are reset
    // together, otherwise the next read would meet the same value again.
    if (r.oddsAutomation != 0 && !r.oddsAutomationAllowed) {
        r.oddsAutomation = 0;
        INI_SetString(kSpielplan, QStringLiteral("Quotenautomatik"), QStringLiteral("0"), U());
    }
    g_WETTART_log12XDarstellung = INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("12X Darstellung Austria"), d.display12X, U()) != 0;
    // Only the country code AT may use this display. The reset has to come before the global is
    // copied into the record below.
    if (g_WETTART_sLandKZ != QLatin1String("AT") && g_WETTART_log12XDarstellung) {
        INI_SetString(kAllgemein, QStringLiteral("12X Darstellung Austria"), QStringLiteral("0"), U());
        g_WETTART_log12XDarstellung = false;
    }
    r.display12X = g_WETTART_log12XDarstellung ? 1 : 0;
    r.leagueFolder = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Name Ligen-Ordner"), d.leagueFolder, U());
    r.checkFixtureInputYes = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan-Eingaben prüfen ja"), true, U());
    r.checkFixtureInputNo = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Spielplan-Eingaben prüfen nein"), false, U());
    r.drawChoice = INI_FUNC_iGetInteger(kArten, QStringLiteral("Auslosung"), 3, U());
    for (int i = 1; i <= 6; ++i) {
        const QString S = kindSection(i);
        PredictionKind& a = r.predictionKinds[i];
        a.protection = INI_FUNC_iGetCheckBox(S, QStringLiteral("Prognoseschutz"), 0, U());
        a.name = INI_FUNC_sGetString(S, QStringLiteral("Bezeichnung"), d.predictionKinds[i].name, U());
        a.shortName = INI_FUNC_sGetString(S, QStringLiteral("Kurzbezeichnung"), d.predictionKinds[i].shortName, U());
        for (int g = 0; g < kAnzGrenzen; ++g)
            a.limits[g] = INI_FUNC_sGetString(S, limitKey(g), d.predictionKinds[i].limits[g], U());
    }
    for (int i = 1; i <= 3; ++i)
        r.statLabels[i] = INI_FUNC_sGetString(kSpielplan, statKey("Statistik Bezeichnung Bereich ", i), d.statLabels[i], U());
    for (int i = 1; i <= 3; ++i) {
        r.statFrom[i] = INI_FUNC_sGetString(kSpielplan, statKey("Statistik Von-Bereich ", i), d.statFrom[i], U());
        r.statTo[i] = INI_FUNC_sGetString(kSpielplan, statKey("Statistik Bis-Bereich ", i), d.statTo[i], U());
    }
    return r;
}

// Stores the complete record, not just what changed, so pass one that came from read; a freshly
// constructed one would overwrite the user's values. The two permissions taken from the master
// file are not stored.
bool write(const Settings& r)
{
    IniWriteBatch batch;
    for (int i = 1; i <= 3; ++i)
        SPIELPLAN_Aktualitätspfad_Speichern(i, r.fixtureLists[i]);
    INI_SetCheckBox(kSpielplan, QStringLiteral("JJJJ-WW im Tippnamen prüfen"), r.checkTipNames, U());
    for (int n = 1; n <= 20; ++n)
        TIPPDATEI_Tipphistory_Eintrag_Schreiben(n, r.recentTips[n]);
    INI_SetLong(kAllgemein, QStringLiteral("Max. Tipps Zwischenablage"), r.maxClipboardTips, U());
    // The record keeps the three counts as texts and they are converted to whole numbers here,
    // whereas the stake is stored as the text it is.
    INI_SetInteger(kAllgemein, QStringLiteral("Bevorzugte Anzahl Bänke"), YV_FUNC_iCIntOhneFehler(r.bankers), U());
    INI_SetInteger(kAllgemein, QStringLiteral("Bevorzugte Anzahl Zweiwege"), YV_FUNC_iCIntOhneFehler(r.twoWays), U());
    INI_SetInteger(kAllgemein, QStringLiteral("Bevorzugte Anzahl Dreiwege"), YV_FUNC_iCIntOhneFehler(r.threeWays), U());
    INI_SetString(kAllgemein, QStringLiteral("Bevorzugter Einsatz je Tipp"), r.stake, U());
    INI_SetCheckBox(kSpielplan, QStringLiteral("Quotenautomatik"), r.oddsAutomation, U());
    INI_SetCheckBox(kAllgemein, QStringLiteral("12X Darstellung Austria"), r.display12X, U());
    INI_SetString(kAllgemein, QStringLiteral("Name Ligen-Ordner"), r.leagueFolder, U());
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan-Eingaben prüfen ja"), r.checkFixtureInputYes, U());
    INI_SetBoolean(kAllgemein, QStringLiteral("Spielplan-Eingaben prüfen nein"), r.checkFixtureInputNo, U());
    // A choice outside 1 to 6 is stored as empty text instead of a number.
    INI_SetString(kArten, QStringLiteral("Auslosung"),
                  r.drawChoice >= 1 && r.drawChoice <= 6 ? QString::number(r.drawChoice) : QString(), U());
    for (int i = 1; i <= 6; ++i) {
        const QString S = kindSection(i);
        const PredictionKind& a = r.predictionKinds[i];
        INI_SetCheckBox(S, QStringLiteral("Prognoseschutz"), a.protection, U());
        INI_SetString(S, QStringLiteral("Bezeichnung"), a.name, U());
        INI_SetString(S, QStringLiteral("Kurzbezeichnung"), a.shortName, U());
        // For kind A the split at 6 follows the groups of limitKey: 0 to 5 are the "Prozent" keys,
        // stored as whole numbers, and from 6 on come the "Quotex" keys, stored as decimals. A
        // decimal text that cannot be parsed is stored as 0.
        for (int g = 0; g < kAnzGrenzen; ++g) {
            // Kind A stores its limits as numbers, the others as the texts shown.
            if (i > 1)
                INI_SetString(S, limitKey(g), a.limits[g], U());
            else if (g < 6)
                INI_SetInteger(S, limitKey(g), YV_FUNC_iCIntOhneFehler(a.limits[g]), U());
            else
                INI_SetDouble(S, limitKey(g), core::parseInForce(a.limits[g]).value_or(0.0), U());
        }
    }
    for (int i = 1; i <= 3; ++i)
        INI_SetString(kSpielplan, statKey("Statistik Bezeichnung Bereich ", i), r.statLabels[i], U());
    for (int i = 1; i <= 3; ++i) {
        INI_SetString(kSpielplan, statKey("Statistik Von-Bereich ", i), r.statFrom[i], U());
        INI_SetString(kSpielplan, statKey("Statistik Bis-Bereich ", i), r.statTo[i], U());
    }
    // Has to stay the last step, after all the writes that belong to the batch.
    return batch.commit();
}

// Returns false and does nothing when the file exists. True means that it was missing and that its
// history was filled from the files found in the two folders, even if there were none. The other
// settings are left to createMissing.
bool WETTARTUSER_FUNC_logUserIniAnlegen()
{
    if (platform::fileExists(U()))
        return false;
    const QString sDatei = YV_FUNC_sDateiname(U());
    // The count must match the number of pairs set below; index 1 of a pair is the token, index 2
    // its replacement. The table is global, so it has to be filled before the message is shown.
    g_YV_iAnzPlatzhalter = 3;
    g_YV_sPlatzhalter[1][1] = QStringLiteral("#WETTART#");
    g_YV_sPlatzhalter[1][2] = g_WETTART_sWettartKZ;
    g_YV_sPlatzhalter[2][1] = QStringLiteral("#WETTART-DATEI#");
    g_YV_sPlatzhalter[2][2] = sDatei;
    g_YV_sPlatzhalter[3][1] = QStringLiteral("#WETTART-PFAD#");
    g_YV_sPlatzhalter[3][2] = platform::displayPath(YV_FUNC_sOrdner(U()));
    yvMsgBox(QStringLiteral("WA-MSG: WETTARTDATEI FEHLT"), vbOKOnly,
             QStringLiteral("Die Anwender bezogene Wettart-Datei ") + sDatei + QStringLiteral(" fehlte"), QString(), 0, 0,
             QString(), -2, 60);

    // Recent fixture lists: the last three by name.
    QStringList spielplaene = platform::listEntries(g_WETTART_sSpielplanOrdner, g_WETTART_sWettartKZ + QStringLiteral("*.INI"));
    if (spielplaene.size() > kMaxDateien)
        spielplaene = spielplaene.mid(spielplaene.size() - kMaxDateien);
    // Ascending order puts the highest name at the end, and that one goes into slot 1. The size
    // tests below keep the indexes from going negative when the folder holds only a few lists.
    std::sort(spielplaene.begin(), spielplaene.end());
    const qsizetype n = spielplaene.size();
    if (n >= 1)
        SPIELPLAN_Aktualitätspfad_Speichern(1, g_WETTART_sSpielplanOrdner + spielplaene[n - 1]);
    if (n >= 2)
        SPIELPLAN_Aktualitätspfad_Speichern(2, g_WETTART_sSpielplanOrdner + spielplaene[n - 2]);
    if (n >= 3)
        SPIELPLAN_Aktualitätspfad_Speichern(4, g_WETTART_sSpielplanOrdner + spielplaene[n - 3]);

    // Recent tips: the 20 most recently modified, the newest first.
    QStringList eintraege;
    for (const QString& sName : platform::listEntries(g_WETTART_sTippOrdner, QStringLiteral("*.TIPP"))) {
        // The listing gives bare names, so the folder is put in front here for the time stamp and
        // again below for the history entry.
        const QFileInfo info(platform::resolvePath(g_WETTART_sTippOrdner + sName));
        // Stamp format "yyyymmdd hhnnss", so that the entries sort by time.
        eintraege << info.lastModified().toString(QStringLiteral("yyyyMMdd HHmmss")) + sName;
    }
    std::sort(eintraege.begin(), eintraege.end());
    int k = 0;
    // Walks backwards because the newest entry is last, and stops after 20. mid(15) cuts off the
    // stamp of 8 date digits, a space and 6 time digits; a change to the stamp format must change
    // this number too.
    for (qsizetype i = eintraege.size() - 1; i >= 0 && k < 20; --i)
        TIPPDATEI_Tipphistory_Eintrag_Schreiben(++k, core::storedName(g_WETTART_sTippOrdner + eintraege[i].mid(15)));
    return true;
}

// False means that the file was already there and nothing was touched, so a caller can tell a
// first visit from a normal one.
bool createMissing()
{
    if (!WETTARTUSER_FUNC_logUserIniAnlegen())
        return false;
    // read returns the defaults together with the history entries just stored, so writing its
    // result back gives the new file a value for each of the settings.
    write(read());
    // Comes after the write, so that the file is complete when the context is rebuilt.
    buildBetTypeContext(nullptr);
    // The last line is not "Das Programm wird wieder verlassen": the bet type stays chosen and the user
    // read it as the program quitting.
    QStringList z{QString(),
                  QStringLiteral("Die Wettart-Datei mit den Anwender-Einstellungen fehlte und wurde mit Vorgabewerten"),
                  QStringLiteral("eingerichtet. Ein Besuch hier ist dann sinnvoll, wenn Sie die Angaben auf linken"),
                  QStringLiteral("Seite ändern wollen, z.B. Ihre Lieblingsanzahl gespielte Bänke, Zwei- und Dreiwege"),
                  QStringLiteral("bei der Neuanlage eines Tipps voreingestellt haben wollen oder wenn Sie eigene "),
                  QStringLiteral("Prognosen machen und Ihre Progrnosetabellen vor dem Überschreiben schützen wollen.\r\n"),
                  QStringLiteral("Die Wettart bleibt gewählt und Sie können weiterarbeiten. Die Einstellungen ändern Sie "
                                 "jederzeit im Menü 'Wettart' unter 'Anwenderdaten und -Einstellungen'.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly,
                 QStringLiteral("Datei ") + YV_FUNC_sDateiname(U()) + QStringLiteral(" wurde automatisch angelegt"), QString(), 0,
                 0, QString(), -2, 20);
    return true;
}

// An empty name of kind A triggers the repair for all six kinds; when it is filled, the others are
// not looked at. A missing file is left alone, since filling a new one is the work of
// createMissing. True means that the batch was committed.
bool repairPredictionNames()
{
    if (!platform::fileExists(U()) ||
        !INI_FUNC_sGetString(kindSection(1), QStringLiteral("Bezeichnung"), QString(), U()).isEmpty())
        return false;
    IniWriteBatch batch;
    for (int i = 1; i <= 6; ++i) {
        const QString S = kindSection(i);
        // Name and short name are tested separately, so a text the user entered stays and only an
        // empty one gets its default.
        if (INI_FUNC_sGetString(S, QStringLiteral("Bezeichnung"), QString(), U()).isEmpty())
            INI_SetString(S, QStringLiteral("Bezeichnung"), s(kName[i]), U());
        if (INI_FUNC_sGetString(S, QStringLiteral("Kurzbezeichnung"), QString(), U()).isEmpty())
            INI_SetString(S, QStringLiteral("Kurzbezeichnung"), s(kKurz[i]), U());
    }
    return batch.commit();
}

} // namespace bettypes
