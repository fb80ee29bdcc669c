// The bet-type loader: reads the current bet type from the program settings file and builds
// the whole context from it, the bet-type master file and the user settings of the bet type.

#include "bettypes/bettype_context.h"
#include "bettypes/master_file.h"
#include "bettypes/prize_rules.h"

#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/main_state.h"
#include "core/read_failure.h"
#include "platform/file_io.h"
#include "core/startup_tables.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"

#include <QStringList>

namespace {

constexpr int kBufferSize = 2048;

using bettypes::kWettart;
using bettypes::kAllgemein;
const QString kInstallationTitle = QStringLiteral("Hinweis - Installation evtl. unvollständig");

QString programFolderPath() { return platform::programFolder(); }

QString readString(const QString& sSektion, const QString& sKey, const QString& sDefault, const QString& sDatei)
{
    return INI_FUNC_sGetString(sSektion, sKey, sDefault, sDatei, kBufferSize);
}

// An empty line of a message is written as one blank: the joiner drops empty entries.
void message(QStringList lines)
{
    lines.prepend(QString()); // entry 0 unused
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, kInstallationTitle);
}

// Steps 15-17: the newest prize rule and the prize factors.
void readPriceRule()
{
    const QString& W = g_WETTART_sWettartIni;
    // The rule in force is the newest by its begin, whatever number it was stored under.
    const int iRegel = bettypes::newestRule(W);
    if (iRegel == 0)
        return; // no rule: the values of the previous bet type stay
    const QString sRegel = bettypes::section(iRegel);

    const QString sEinsatz = QStringLiteral("Einsatz je Tipp");
    const QString sRaenge = QStringLiteral("Anzahl Gewinnränge");
    const QString& K = g_WETTART_sLandKZ;

    g_WETTART_dEinsatzJeTipp = INI_FUNC_dGetDouble(sRegel, sEinsatz, 0.5, W, kBufferSize);
    const bool logHoeherDefault = K == QLatin1String("1X") || K == QLatin1String("MB");
    g_WETTART_vHoehererPreis = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Höherer Tippreihenpreis möglich"), logHoeherDefault, W, kBufferSize);
    g_WETTART_iAnzGewinnraenge = INI_FUNC_iGetInteger(sRegel, sRaenge, 0, W, kBufferSize);
    g_WETTART_iAnzRaenge = g_WETTART_iAnzGewinnraenge;
    if (K == QLatin1String("GE"))
        g_WETTART_iAnzRaenge = 4;
    g_WETTART_log12XDarstellung = false;

    g_WETTART_dRangFaktor.fill(0.0);
    auto factor = [&](int k, double e) {
        return INI_FUNC_dGetDouble(sRegel, QStringLiteral("Faktor Anteil Rang ") + QString::number(k), 0.0, W, kBufferSize) * e;
    };
    if (K == QLatin1String("MB")) {
        static constexpr double kMB[8] = {0, 0.05174238955, 0.05227168672, 0.05438425971, 0.0677825793,
                                          0.1397680743, 0.2443960558, 0.289654953};
        for (int k = 1; k <= 7; ++k)
            g_WETTART_dRangFaktor[k] = kMB[k];
    } else if (K == QLatin1String("AT")) {
        const double e = INI_FUNC_dGetDouble(sRegel, sEinsatz, 0.0, W, kBufferSize);
        const int n = INI_FUNC_iGetInteger(sRegel, sRaenge, 0, W, kBufferSize);
        for (int k = 1; k <= n && k <= 7; ++k)
            g_WETTART_dRangFaktor[k] = factor(k, e);
        g_WETTART_log12XDarstellung =
            INI_FUNC_iGetCheckBox(kAllgemein, QStringLiteral("12X Darstellung Austria"), 1, g_WETTART_sUserIni, kBufferSize) == 1;
        g_WETTART_iAnzRaenge = n - 1;
    } else {
        const double e = INI_FUNC_dGetDouble(sRegel, sEinsatz, 0.0, W, kBufferSize);
        for (int k = 1; k <= 7; ++k)
            g_WETTART_dRangFaktor[k] = factor(k, e);
    }
}

} // namespace

namespace bettypes {

namespace {

// The steps of higher layers the bet-type context calls, installed at start-up.
struct ContextHooks {
    FullVariationBuilder builder = nullptr;
    LeagueLoader loader = nullptr;
};

ContextHooks& contextHooks()
{
    static ContextHooks h;
    return h;
}

} // namespace

FullVariationBuilder& fullVariationBuilder() { return contextHooks().builder; }

void setFullVariationBuilder(FullVariationBuilder builder)
{
    fullVariationBuilder() = builder;
}

LeagueLoader& leagueLoader() { return contextHooks().loader; }

void setLeagueLoader(LeagueLoader loader) { leagueLoader() = loader; }

} // namespace bettypes

using bettypes::fullVariationBuilder;
using bettypes::leagueLoader;

void buildBetTypeContext(QWidget* /*owner*/)
{
    const QString& P = g_MAIN_sProgrammIni;
    const QString sOrdner = programFolderPath();

    // 1.-2. The current bet type; an incomplete entry falls back to DE13.
    g_WETTART_sLandKZ = readString(kWettart, QStringLiteral("Land-Kennzeichen"), QString(), P);
    g_WETTART_sLandname = readString(kWettart, QStringLiteral("Landname"), QString(), P);
    g_WETTART_iAnzSpiele = INI_FUNC_iGetInteger(kWettart, QStringLiteral("Anzahl Spiele"), 0, P, kBufferSize);
    // A game count outside 1..15 has no tables and no full variation: treated like a
    // missing entry.
    if (composeBetTypeCode(g_WETTART_sLandKZ, g_WETTART_iAnzSpiele).length() != 4 || g_WETTART_iAnzSpiele < 1 ||
        g_WETTART_iAnzSpiele > 15) {
        g_WETTART_sLandKZ = QStringLiteral("DE");
        g_WETTART_sLandname = QStringLiteral("Deutschland");
        g_WETTART_iAnzSpiele = 13;
        INI_SetString(kWettart, QStringLiteral("Land-Kennzeichen"), g_WETTART_sLandKZ, P);
        INI_SetString(kWettart, QStringLiteral("Landname"), g_WETTART_sLandname, P);
        INI_SetInteger(kWettart, QStringLiteral("Anzahl Spiele"), g_WETTART_iAnzSpiele, P);
        message({QStringLiteral("In der KelvoraIII.INI fehlten die Angaben zur aktuellen Wettart. Deshalb"),
                 QStringLiteral("wurde als aktuelle Wettart die Wettart 'DE13' eingesetzt. Evtl. handelt"),
                 QStringLiteral("es sich um eine unvollständige Installation."), QStringLiteral(" "),
                 QStringLiteral("In der KelvoraIII.INI sind alle Anwender-Einstellungen gespeichert und"),
                 QStringLiteral("können im Menüpunkt 'Wettart'-'Generelle Einstellungen' geändert werden.")});
    }

    // 3.-4. Code, files.
    const QString sKZ = composeBetTypeCode(g_WETTART_sLandKZ, g_WETTART_iAnzSpiele);
    g_WETTART_sUserIni = sOrdner + QStringLiteral("\\INI\\USER-") + sKZ + QStringLiteral(".INI");
    g_WETTART_sWettartIni = sOrdner + QStringLiteral("\\INI\\WETTART-") + sKZ + QStringLiteral(".INI");
    const QString& W = g_WETTART_sWettartIni;
    const QString& U = g_WETTART_sUserIni;

    // 5. A missing master file is created provisionally; one there that cannot be read is told and
    // left as it is (its keys read as their defaults, and nothing is written on their strength).
    const platform::FileRead wettart = platform::readFileAs(W, platform::FileKind::Settings);
    core::toldUnreadable(wettart, QStringLiteral("Die Wettart arbeitet mit Voreinstellungen; an der Datei wird nichts geändert."));
    core::toldUnreadable(platform::readFileAs(U, platform::FileKind::Settings),
                         QStringLiteral("Ihre Einstellungen zur Wettart gelten mit Voreinstellungen; an der Datei wird nichts geändert."));
    if (wettart.missing()) {
        INI_SetString(kWettart, QStringLiteral("Land-Kennzeichen"), g_WETTART_sLandKZ, W);
        INI_SetString(kWettart, QStringLiteral("Landname"), g_WETTART_sLandname, W);
        INI_SetInteger(kWettart, QStringLiteral("Anzahl Spiele"), g_WETTART_iAnzSpiele, W);
        message({QStringLiteral("Lt. KelvoraIII.INI ist die aktuelle Wettart die Wettart:") + sKZ, QStringLiteral(" "),
                 QStringLiteral("Diese Datei ") + platform::displayPath(W), QStringLiteral("fehlte jedoch und wurde jetzt provisorisch angelegt."),
                 QStringLiteral("Die Wettartdatei sollte umgehend bearbeitet werden damit Kelvora richtig arbeiten kann."),
                 QStringLiteral("Evtl. handelt es sich um eine unvollständige Installation - bitte überprüfen!")});
    }

    // 6.
    g_WETTART_logTippscheindruck = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Tippscheindruck möglich"), false, W, kBufferSize);

    // 7. Folders.
    const QString sOrdnerGross = sOrdner.toUpper();
    g_WETTART_sTippOrdner = sOrdnerGross + QStringLiteral("\\TIPPS\\") + sKZ + QStringLiteral("\\");
    g_WETTART_sSpielplanOrdner = sOrdnerGross + QStringLiteral("\\SPIELPLAN\\") + sKZ + QStringLiteral("\\");
    platform::createFolder(sOrdnerGross + QStringLiteral("\\TIPPS\\"));
    platform::createFolder(g_WETTART_sTippOrdner);
    platform::createFolder(sOrdnerGross + QStringLiteral("\\TIPPS\\IMPORT\\"));
    platform::createFolder(sOrdnerGross + QStringLiteral("\\SPIELPLAN\\"));
    platform::createFolder(g_WETTART_sSpielplanOrdner);

    // 8. League folder (its files are provided by the fixture-list area).
    QString sLigen = QStringLiteral("DEU-LIGEN");
    if (g_WETTART_sLandKZ == QLatin1String("1X") || g_WETTART_sLandKZ == QLatin1String("MB"))
        sLigen = QStringLiteral("ENG-LIGEN");
    else if (g_WETTART_sLandKZ == QLatin1String("FR"))
        sLigen = QStringLiteral("FRA-LIGEN");
    sLigen = readString(kAllgemein, QStringLiteral("Name Ligen-Ordner"), sLigen, U);
    g_WETTART_sLigenOrdner = (sOrdner + QStringLiteral("\\SPIELPLAN\\") + sLigen + QStringLiteral("\\")).toUpper();
    if (leagueLoader())
        leagueLoader()();

    // 9.-11. Everything that follows from code, game count and draw symbol.
    g_WETTART_sSpieldauer = readString(kAllgemein, QStringLiteral("Übliche Gesamtspieldauer"), QStringLiteral("01:55"), W);
    g_WETTART_logSuperspiel = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Superspiel"), false, W, kBufferSize);
    const QString sRemis = readString(kAllgemein, QStringLiteral("Remissymbol"), QStringLiteral("0"), W);
    MAIN_Reihengewichte_Aufbauen();
    setDerivedBetTypeValues(sRemis);

    // 12. The full variation of the bet type's games.
    if (fullVariationBuilder())
        fullVariationBuilder()(g_WETTART_iLetzteSpielNr);

    // 13. Full-system base file of the current game count.
    g_WETTART_sVollBasisDatei = (sOrdner + QStringLiteral("\\BASEN\\")).toUpper() + QStringLiteral("VOLL") +
                                g_WETTART_sTippzeichen[1] + g_WETTART_sTippzeichen[0] + g_WETTART_sTippzeichen[2] +
                                QStringLiteral("-") + sKZ.right(2) + QStringLiteral(".TXT");

    // 14. Prediction names.
    for (int i = 1; i <= 6; ++i) {
        const QChar c(u'A' + (i - 1));
        const QString sSektion = QStringLiteral("Prognoseart ") + c;
        const QString sVor = QStringLiteral("[") + c + QStringLiteral("] ");
        g_PROGNOSE_sArtName[i] = sVor + readString(sSektion, QStringLiteral("Bezeichnung"), QString(), U);
        g_PROGNOSE_sArtKurzname[i] = sVor + readString(sSektion, QStringLiteral("Kurzbezeichnung"), QString(), U);
    }

    // 15.-17. The newest prize rule.
    readPriceRule();

    // 18.-19. These do not depend on a prize rule: always read, so that a bet type without
    // a rule does not keep the protections and row count of the one loaded before.
    const QString sSP = QStringLiteral("SPIEL-PLAN");
    g_SPIELPLAN_logSpielplanschutz = INI_FUNC_logGetBoolean(sSP, QStringLiteral("Spielplanschutz"), false, U, kBufferSize);
    g_SPIELPLAN_logErgebnisschutz = INI_FUNC_logGetBoolean(sSP, QStringLiteral("Ergebnisschutz"), false, U, kBufferSize);
    g_SPIELPLAN_logPrognoseschutz = INI_FUNC_logGetBoolean(sSP, QStringLiteral("Prognoseschutz"), false, U, kBufferSize);
    g_TIPP_logJJJJWWPruefen = INI_FUNC_logGetBoolean(sSP, QStringLiteral("JJJJ-WW im Tippnamen prüfen"), false, U, kBufferSize);
    g_WETTART_nBasiswert100 = g_WETTART_nAnzVollTipps * 100;
}
