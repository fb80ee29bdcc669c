/*
 * Connects a tip with the system it is based on: finds the system's file, describes it in texts
 * and table columns, and applies its rows to the tip. Loading the basis counts the ways, looks for
 * a matching file, locks a tip whose system is gone, and finishes with the guarantee texts.
 * Applying a system reads its rows, checks every one against the plan, and only then marks the
 * matching tip rows as played. The g_TIPP_ and g_SYSTEM_ globals carry the state between these
 * steps, so the way counts must be current before they are used.
 */
#include "tipplan/tip_basis.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "tipplan/tip_state.h"
#include "platform/path_resolver.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/system_file.h"

#include <algorithm>

namespace tipplan {

namespace {
using platform::kCrLf;

QString lines(QStringList z)
{
    // The blank entry 0 shifts the text lines to 1 and up, and the count passed on is that of the
    // lines without it.
    z.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(z, int(z.size()) - 1);
}

int gamesOfBetType()
{
    // The limit of 15 keeps game numbers inside the 16-entry arrays used for signs and columns
    // further down.
    return std::clamp(g_WETTART_iAnzSpiele, 0, 15);
}
} // namespace

BasisView& noBasisView()
{
    static BasisView none;
    return none;
}

QString systemFile(int iArt, int iRang, int iZweiwege, int iDreiwege)
{
    // Kind 2, rank 3, 4 two-ways and 2 three-ways give "S3-04-02.SYSTEM" behind the folder. The
    // folder is joined without a separator, so it has to end with one. Kinds other than 2 and 3
    // give an empty path, which the search in TIPPBASIS_Basissystem_Laden skips.
    QString ordner;
    QString letter;
    if (iArt == 2) {
        ordner = g_SYSTEM_sStandardOrdner;
        letter = QStringLiteral("S");
    } else if (iArt == 3) {
        ordner = g_SYSTEM_sProfiOrdner;
        letter = QStringLiteral("P");
    } else {
        return QString();
    }
    return ordner + letter + QString::number(iRang) + QLatin1Char('-')
        + QStringLiteral("%1").arg(iZweiwege, 2, 10, QLatin1Char('0')) + QLatin1Char('-')
        + QStringLiteral("%1").arg(iDreiwege, 2, 10, QLatin1Char('0')) + QStringLiteral(".SYSTEM");
}

void guaranteeFrom100Percent(std::array<QString, 8>& texts)
{
    // The first rank at 100 percent decides for all lower prizes: with rank 3 covered, ranks 4 to
    // 7 become "100,00%" as well, whatever text they held. Without such a rank nothing changes.
    for (int k = 1; k <= 7; ++k)
        if (texts[k] == kHundredPercent) {
            for (int r = k + 1; r <= 7; ++r)
                texts[r] = kHundredPercent;
            return;
        }
}

QString basisKindText(int iArt)
{
    switch (iArt) {
    case 1: return QStringLiteral("Vollsystem");
    case 2: return QStringLiteral("Standardsys.");
    case 3: return QStringLiteral("Profisystem");
    case 4: return QStringLiteral("Eigensystem");
    case 5: return QStringLiteral("Importier. Tipp");
    default: return QString();
    }
}

QString basisRankText(int iRang, const QString& sUrsprung)
{
    // An imported origin counts as rank 0, so it reads as unknown even when a rank from 1 to 4 is
    // set.
    const int b = sUrsprung.startsWith(QLatin1String("import"), Qt::CaseInsensitive) ? 0 : iRang;
    if (b >= 1 && b <= 4)
        return QString::number(b) + QStringLiteral(". Rang Gar.");
    return QStringLiteral("Garant. unbek");
}

int markedColumn(int iArt, int iRang)
{
    // The result is a column of the info table, 0 for the full system. Kind 2 maps ranks 2 to 5 to
    // columns 1 to 4, kind 3 maps them to 5 to 8, so rank 3 gives 2 or 6. Ranks outside the range
    // fall back to column 0.
    const bool rang2bis5 = iRang >= 2 && iRang <= 5;
    switch (iArt) {
    case 1: return 0;
    case 2: return rang2bis5 ? iRang - 1 : 0;
    case 3: return rang2bis5 ? iRang + 3 : 0;
    case 4: return 9;
    default: return (iRang >= 2 && iRang <= 4) ? iRang + 2 : 0;
    }
}

QString systemOriginText(int iArt, const QString& sUrsprung)
{
    QString text;
    switch (iArt) {
    case 1: text = QStringLiteral("Vollsystem"); break;
    case 2:
    case 3: text = YV_FUNC_sDateiname(sUrsprung); break;
    case 4: {
        text = YV_FUNC_sDateiname(sUrsprung);
        text.replace(QStringLiteral(".SYSTEM"), QString());
        // Every run of the letters A to Z keeps its first letter in upper case.
        bool inRun = false;
        // Any other character ends a run, umlauts included: "MEIN-TEST" becomes "Mein-Test", but
        // "GRÖSSE" becomes "GrÖSse".
        for (QChar& c : text) {
            const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
            if (letter && inRun)
                c = c.toLower();
            inRun = letter;
        }
        break;
    }
    case 5: text = QStringLiteral("unbekannt"); break;
    default: break;
    }
    // Names of 20 characters or more lose the prefix to make room, and are cut at 40.
    if (text.size() < 20)
        return QStringLiteral("Basis-System: ") + text;
    return text.left(40);
}

SystemInfo systemInfo()
{
    SystemInfo info;
    if (g_SYSTEM_nSysInfoTab[255] == 0)
        return info;
    info.available = true;
    // Set before the check for games, so a tip without games still reports its marked column while
    // the row counts keep their defaults.
    info.markiert = markedColumn(g_TIPP_iBasisSystemart, g_TIPP_iBasisGarantie);
    if (g_TIPP_iAnzSpiele <= 0)
        return info;
    const int zw = std::clamp(g_TIPP_iAnzZweiwege, 0, 15);
    const int dw = std::clamp(g_TIPP_iAnzDreiwege, 0, 15);
    for (int m = 0; m <= 9; ++m)
        info.rows[m] = g_SYSTEM_nSysInfoTab(zw, dw, m);
    // An own system has no entry by way counts; its number is kept in the cell (0, 0, 9). When its
    // rank is not 2 to 7, the tip's own row count is first stored there, so this query also
    // changes the shared table, and the read below must follow that write.
    if (info.markiert == 9) {
        const int rang = g_TIPP_iBasisGarantie;
        if (rang >= 2 && rang <= 7) {
            info.rankText9 = QString::number(rang) + QStringLiteral(". Rg:");
        } else {
            info.rankText9 = QStringLiteral("?. Rg:");
            g_SYSTEM_nSysInfoTab(0, 0, 9) = g_TIPP_nAnzTippsVorTZ;
        }
        info.rows[9] = g_SYSTEM_nSysInfoTab(0, 0, 9);
    }
    return info;
}

// Gives each game 1..n its column in the system's rows: banks first, then two-ways, then
// three-ways, and by rank within a class. Games with 3, 1 and 2 ways get columns 3, 1 and 2. The
// caller keeps n within 0..15; entry 0 and the entries after n stay 0.
void systemColumns(int n, int (&column)[16])
{
    struct GameOrder { int signClass, rank, game; };
    GameOrder e[16];
    for (int g = 1; g <= n; ++g) {
        const int r = validRank(g, n);
        // A game without a valid rank sorts as 100 plus its number, behind the ranked games of its
        // class and in game order.
        e[g - 1] = {std::clamp(g_TIPP_iWegeJeSpiel[g], 0, 3), r ? r : 100 + g, g};
    }
    std::sort(e, e + n, [](const GameOrder& a, const GameOrder& b) {
        return a.signClass != b.signClass ? a.signClass < b.signClass : a.rank < b.rank;
    });
    std::fill(std::begin(column), std::end(column), 0);
    for (int q = 0; q < n; ++q)
        column[e[q].game] = q + 1;
}

} // namespace tipplan

bool TIPPBASIS_FUNC_logGarantieAnzeigen(tipplan::BasisView& oForm)
{
    // Stays empty for kind 1, whose texts are computed from the ways without reading a file.
    QString guaranteeFile;
    const int kind = g_TIPP_iBasisSystemart;
    switch (kind) {
    case 1:
        oForm.setGuaranteeButtonEnabled(g_TIPP_iAnzZweiwege > 0 || g_TIPP_iAnzDreiwege > 0);
        break;
    case 2:
    case 3:
        guaranteeFile = tipplan::systemFile(kind, g_TIPP_iBasisGarantie, g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege);
        guaranteeFile.replace(QStringLiteral(".SYSTEM"), QStringLiteral(".GAR"));
        oForm.setGuaranteeButtonEnabled(platform::fileExists(guaranteeFile));
        break;
    case 4:
        guaranteeFile = g_TIPP_sUrsprung;
        guaranteeFile.replace(QStringLiteral(".SYSTEM"), QStringLiteral(".GAR"));
        oForm.setGuaranteeButtonEnabled(!guaranteeFile.isEmpty() && platform::fileExists(guaranteeFile));
        break;
    case 5:
        oForm.setGuaranteeButtonEnabled(false);
        break;
    default:
        break;
    }
    // The button itself holds the decision and is read back here. For a kind outside 1 to 5 the
    // switch leaves it alone, so its earlier state counts.
    const bool an = oForm.guaranteeButtonEnabled();
    if (an) {
        // Read first, then extended: the stored texts may stop at the first covered rank, and the
        // second call carries 100 percent on to rank 7.
        SYSTEM_Garantie_Daten_Einlesen(guaranteeFile, kind, g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege);
        tipplan::guaranteeFrom100Percent(g_SYSTEM_sGarantieProRang);
    } else {
        for (int r = 1; r <= 7; ++r)
            g_SYSTEM_sGarantieProRang[r] = tipplan::kUnbekannt;
    }
    return an;
}

void TIPPBASIS_Eigensystem_Laden(tipplan::BasisView& oForm)
{
    oForm.showOptions();
    // A missing file locks the tip but does not end the load; the info, the rank reduction and the
    // guarantee display are still brought up to date.
    if (!platform::fileExists(g_TIPP_sUrsprung)) {
        g_TIPP_logTippGesperrt = true;
        oForm.lockTip();
        yvMsgBoxText(tipplan::lines({QStringLiteral("Es fehlt das Eigensystem ") + platform::displayPath(g_TIPP_sUrsprung),
                                   QStringLiteral("Der Tipp kann deshalb nicht verändert werden! "),
                                   QStringLiteral("Die Gewinnauswertung kann jedoch durchgeführt werden! ")}),
                     vbOKOnly, QStringLiteral("Ausgewähltes Eigensystem ist nicht vorhanden"));
    }
    oForm.showInfo();
    oForm.switchOffRankReduction();
    TIPPBASIS_FUNC_logGarantieAnzeigen(oForm);
    oForm.showOptions();
}

void TIPPBASIS_Basissystem_Laden(tipplan::BasisView& oForm)
{
    // This branch leaves before the ways are counted, yet the guarantee display it ends with uses
    // the way counts, so they must already be right for an own system.
    if (g_TIPP_iBasisSystemart == 4) {
        TIPPBASIS_Eigensystem_Laden(oForm);
        return;
    }
    TIPPPLAN_Wege_Zählen();
    if (g_TIPP_iBasisSystemart == 5) {
        oForm.showOptions();
    } else {
        const int zw = g_TIPP_iAnzZweiwege;
        const int dw = g_TIPP_iAnzDreiwege;
        int gefunden = 1;
        // Searches from the wanted rank downwards and takes the first file that fits; 1 stands for
        // the full system when none does. Kind 1 has no file names, so each of its passes is
        // skipped.
        for (int r = g_TIPP_iBasisGarantie; r >= 2; --r) {
            const QString datei = tipplan::systemFile(g_TIPP_iBasisSystemart, r, zw, dw);
            if (datei.isEmpty() || !platform::fileExists(datei))
                continue;
            // The name alone is not enough: the way counts stored for the file must match too. A
            // missing key reads as 0 and so matches a plan that has no ways of that sort.
            if (INI_FUNC_iGetInteger(QStringLiteral("ECKDATEN"), QStringLiteral("Anzahl Zweiwege"), 0, datei) == zw
                && INI_FUNC_iGetInteger(QStringLiteral("ECKDATEN"), QStringLiteral("Anzahl Dreiwege"), 0, datei) == dw) {
                gefunden = r;
                break;
            }
        }
        if (zw == 0 && dw == 0) {
            // A plan of banks only is its own full combination.
            gefunden = 1;
            g_TIPP_iBasisGarantie = 1;
            g_TIPP_iBasisSystemart = 1;
        }
        g_TIPP_sUrsprung = gefunden == 1 ? QStringLiteral("Vollsystem")
                                         : tipplan::systemFile(g_TIPP_iBasisSystemart, gefunden, zw, dw);
        // With rank 4 wanted and only rank 3 on disk, gefunden is 3 and the tip is locked, because
        // its rows came from another system. A tip without rows has nothing to protect and stays
        // open.
        if (gefunden == g_TIPP_iBasisGarantie || g_TIPP_nAnzTippsVorTZ <= 0) {
            oForm.showOptions();
        } else {
            g_TIPP_logTippGesperrt = true;
            oForm.lockTip();
            oForm.showOptions();
            yvMsgBoxText(tipplan::lines({QStringLiteral("Es fehlt das Garantie-Kürzungssystem für den ")
                                           + QString::number(g_TIPP_iBasisGarantie) + QStringLiteral(". Rang "),
                                       QStringLiteral("für ") + QString::number(zw) + QStringLiteral(" Zweiwege und ")
                                           + QString::number(dw) + QStringLiteral(" Dreiwege.") + tipplan::kCrLf,
                                       QStringLiteral("Der Tipp kann deshalb nicht verändert werden! "),
                                       QStringLiteral("Die Gewinnauswertung kann jedoch durchgeführt werden! ")}),
                         vbOKOnly, QStringLiteral("Ausgewähltes Kürzungssystem ist nicht vorhanden"));
        }
    }
    oForm.showInfo();
    // Rank reduction is offered only on guarantee rank 1. This check and the guarantee display
    // come last because the plan of banks only may have changed rank and kind above.
    if (g_TIPP_iBasisGarantie != 1)
        oForm.switchOffRankReduction();
    else
        oForm.enableRankReduction();
    TIPPBASIS_FUNC_logGarantieAnzeigen(oForm);
}

void TIPPBASIS_Tippbasis_Aktualisieren(tipplan::BasisView& oForm)
{
    oForm.showFileInfo();
    TIPPPLAN_Wege_Auswerten();
    TIPPBASIS_Basissystem_Laden(oForm);
}

bool TIPPBASIS_System_Auf_Tipp_Umstellen(core::Progress& progress, tipplan::TipWindowLink& link, const QString& sSystemDatei)
{
    if (!platform::fileExists(sSystemDatei)) {
        yvMsgBoxText(QStringLiteral("System fehlt"), vbFehlerHinweis);
        return false;
    }
    // Every game of the bet type takes part, so the tip rows are rows of the matrix.
    const int n = tipplan::gamesOfBetType();
    // T[g][v] is the tip sign that replaces the system's sign v in game g. The first sign of the
    // plan stands for 1, the second for 0, the third for 2: in a game tipped "20" a system 1
    // becomes the 2 and a system 0 stays 0.
    int T[16][3] = {};
    for (int g = 1; g <= n; ++g) {
        const int ways = g_TIPP_iWegeJeSpiel[g];
        if (ways == 0) {
            yvMsgBoxText(QStringLiteral("Spielvorhersage für Spiel Nr") + QString::number(g) + QStringLiteral("fehlt"));
            return false;
        }
        const QString& gt = g_TIPPPLAN_sGrundtipp[g];
        auto signs = [&](int k) { return k < gt.size() ? tipplan::signValue(gt.at(k)) : 0; };
        T[g][1] = signs(0);
        if (ways >= 2)
            T[g][0] = signs(1);
        if (ways >= 3)
            T[g][2] = signs(2);
    }
    // On success this replaces the global system rows, and they stay replaced even if the system
    // is refused further down.
    if (!SYSTEM_Systemdatei_Einlesen(progress, sSystemDatei))
        return false;
    if (vvTipp.games() != n && !TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n))
        return false;

    // Which system column each game follows; the system must fit the plan's ways:
    // its rows lie in the full combination of the plan's ways, a bank reads only
    // "1" and a two-way never "2".
    int column[16];
    tipplan::systemColumns(n, column);
    const int W = g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege;
    long long maxRow = 1;
    for (int i = 0; i < W; ++i)
        maxRow *= 3;
    const int N = g_SYSTEM_nAnzReihen;
    const auto& reihen = g_SYSTEM_nReihenPosNr;
    for (int i = 1; i <= N; ++i) {
        const std::int32_t p = reihen[std::size_t(i)];
        // Both limits matter: 3^W is the range of the plan's ways, the last row that of the
        // matrix. The loop below tests passt before each access, so a row number out of range
        // never indexes the matrix.
        bool passt = p <= maxRow && p <= vvTipp.lastRow();
        for (int g = 1; g <= n && passt; ++g) {
            const int v = vvTipp(p, column[g]);
            const int ways = g_TIPP_iWegeJeSpiel[g];
            passt = ways >= 3 || (ways == 2 && v != 2) || (ways == 1 && v == 1);
        }
        if (!passt) {
            yvMsgBoxText(tipplan::lines({QStringLiteral("Das System ") + platform::displayPath(sSystemDatei),
                                       QStringLiteral("passt nicht zum Tippplan mit ") + QString::number(g_TIPP_iAnzZweiwege)
                                           + QStringLiteral(" Zweiwegen und ") + QString::number(g_TIPP_iAnzDreiwege)
                                           + QStringLiteral(" Dreiwegen."),
                                       QStringLiteral("Die Tippreihen wurden nicht verändert.")}));
            return false;
        }
    }

    // Comes after the last refusal, whose message promises unchanged tip rows, and before the loop
    // that writes the state codes of the played rows.
    VollVariationTippPlan(n, 255, progress);

    progress.setBarVisible(true);
    progress.setValue(0);
    progress.setRange(N);
    progress.setHint(QStringLiteral("System umstellen ..."));
    progress.setHintVisible(true);
    // Chunks of a twelfth (whole part), at least one row.
    const int c = std::max(1, N / 12);
    const auto& weight = g_TIPP_nReihenGewicht;
    for (int i = 1; i <= N; ++i) {
        const std::int32_t p = reihen[std::size_t(i)];
        // Rows count from 1, so the sum of the weights of the translated signs is added to 1.
        // State 0 then marks the resulting row as played.
        int r = 1;
        for (int g = 1; g <= n; ++g)
            r += weight(n, g, T[g][vvTipp(p, column[g])]);
        vvTipp.state(r) = 0;
        if (i % c == 0 || i == N) {
            progress.setValue(i);
            progress.processEvents();
        }
    }

    // The rows now come straight from the system, so every filter stage starts with all N rows and
    // has removed none. The counts must be complete before the link is told about them.
    g_TIPP_nAnzTippsGespielt = N;
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsVorGT = g_TIPP_nAnzTippsVorSQ = g_TIPP_nAnzTippsVorDF = N;
    g_TIPP_nAnzTippsVorWQ = g_TIPP_nAnzTippsVorRK = g_TIPP_nAnzTippsVorZK = N;
    g_TIPP_nAnzEntfTZ = g_TIPP_nAnzEntfGT = g_TIPP_nAnzEntfSQ = g_TIPP_nAnzEntfDF = 0;
    g_TIPP_nAnzEntfWQ = g_TIPP_nAnzEntfRK = g_TIPP_nAnzEntfZK = g_TIPP_nAnzEntfGesamt = 0;
    link.countsChanged(0);
    link.refreshViews();
    return true;
}

bool TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(const QString& sFensterKZ, bool logBearbeitungSofortFreigeben)
{
    const QString key = QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen");
    // Returning false means that the tip is not to be released; it also covers the cases where no
    // hint is shown. A missing INI key counts as true, so the hint appears until it is switched
    // off.
    if (sFensterKZ != QLatin1String("TP")
        || !INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), key, true, g_MAIN_sProgrammIni))
        return false;
    QStringList z{
        QStringLiteral("Ein Tipp kann jederzeit verändert werden. Sobald eine Änderung vorgenommen wird, werden die Filte-"),
        QStringLiteral("rungen ganz oder teilweise zurückgesetzt. Zurückgesetzt werden nur die Filter-Ergebnisse, nicht die "),
        QStringLiteral("gemachten Eingaben. Die Rücksetzung beginnt ab dem Bereich, der gerade bearbeitet wird. Es kann sich"),
        QStringLiteral("somit - je nach Filterart - nur um eine Teilrücksetzung handeln. Das hat natürlich große Vorteile,"),
        QStringLiteral("besonders bei Filterarten, die zuletzt durchgeführt werden. So kann eine neue Zufallskürzung durchge-"),
        QStringLiteral("führt werden, ohne dass alle zuvor liegenden Filtermaßnahmen erneut abgearbeitet werden müssen. Das "),
        QStringLiteral("ist unter Umständen ein großer Zeitgewinn.") + tipplan::kCrLf,
        QStringLiteral("Auf Wunsch können alle gemachten Eingaben und Einstellungen des Tipps ebenfalls zurückgesetzt werden:"),
        // "Schalter [Sonst.] im Mittelfenster, dann die Position: 'Alle Filter-Eingaben löschen' auswählen.": the
        // button's face shows the filter view and its arrow opens the menu, whose item reads "Alle
        // Filter-Einstellungen löschen"; so the hint leads there.
        QStringLiteral("Schalter [Sonst.] im Mittelfenster, dann über seinen Pfeil die Position: 'Alle Filter-Einstellungen löschen'"),
        QStringLiteral("auswählen."),
    };
    const QString titel = QStringLiteral("Info zur Bearbeitung eines bestehenden Tipps");
    const QString checkbox = QStringLiteral("Hinweis künftig nicht mehr anzeigen");
    int antwort = 0;
    bool yesNo = false;
    if (logBearbeitungSofortFreigeben) {
        antwort = yvMsgBoxText(tipplan::lines(z), vbOKOnly, titel, QString(), 0, -1, checkbox);
    } else {
        z << tipplan::kCrLf + QStringLiteral("Um ungewollte Veränderungen zu verhindern, ist der Tipp momentan für die Bearbeitung gesperrt.")
          << QStringLiteral("Ausnahme: Spielergebnisse können jederzeit eingegeben werden. Nicht gesperrt ist das Betrachten aller")
          << QStringLiteral("Informationen rund um den Tipp: Prognosen, Strukturen, Filter-Einstellungen, Filter-Erfolge und Treffer.")
          << QStringLiteral("Nach den Klick auf den roten Schalter [Bearbeitung ist gesperrt] kann der Tipp verändert werden.") + tipplan::kCrLf
          << QStringLiteral("Sperre sofort aufheben: Wollen Sie den Tipp jetzt gleich für die Bearbeitung freigeben?");
        antwort = yvMsgBoxText(tipplan::lines(z), vbYesNo, titel, QString(), 0, -1, checkbox);
        yesNo = true;
    }
    // Applies to both forms of the box: a tick stores 0 under the key tested at the top, which
    // suppresses the hint from then on, whichever button was pressed.
    if (g_YV_iCheckboxWert == 1)
        INI_SetCheckBox(QStringLiteral("ALLGEMEIN"), key, 0, g_MAIN_sProgrammIni);
    // Only the form with the question can release the tip; the plain hint gives false whatever the
    // box returned.
    return yesNo && antwort == vbYes;
}
