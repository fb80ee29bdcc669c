/*
 * Builds the menu for exchanging fixture lists between a tip and the archive, and carries out the
 * chosen entry. An entry's mode is its index in the menu plus one. The modes read a list into
 * memory, write it out, or open a result cell for entry; those that leave the switch by break
 * share one tail, which rates the games, redraws the grid after a read and may offer a new
 * ranking. There the grid snapshot kept in the program-wide state decides whether the tip counts
 * as changed. After a new ranking, the block filters' marks move to the games that now hold the
 * old ranks.
 */
#include "evaluation/fixture_archive.h"

#include "core/bettype_values.h"
#include "core/recent_tips.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "evaluation/evaluation_state.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/result_differences.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "predictions/ranking.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "evaluation/grid_columns.h"

#include <QFileInfo>

namespace evaluation {

namespace {

// Passed to the read and to the archive write in place of the "SPIEL-PLAN" that the write into a
// tip uses.
const QString kStandAlone = QStringLiteral("_AKTUELLER-SPIELPLAN_");

// Joins with CRLF between the entries and none after the last. An empty entry gives a blank line,
// and a closing "" leaves one CRLF at the end: with the "\r\n" that the callers put before their
// question, this makes the blank line above it.
QString lines(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out.join(QStringLiteral("\r\n"));
}

// Reads a stand-alone fixture file into the list in memory. A missing file changes nothing
// and says so: the tip's list is never replaced by an empty one.
bool readFixtureFile(const QString& sDatei, bool logMitPrognosen)
{
    if (sDatei.isEmpty() || !platform::fileExists(sDatei)) {
        yvMsgBoxText(QStringLiteral("Die Spielplandatei\r\n") + platform::displayPath(sDatei)
                         + QStringLiteral("\r\nist nicht vorhanden. Der Spielplan des Tipps bleibt unverändert."),
                     vbExclamation, QStringLiteral("Spielplan laden"));
        return false;
    }
    // -1 reads the list without its prognoses, 0 with them.
    int iOhnePrognose = logMitPrognosen ? 0 : -1;
    TIPPINI_Spielplan_Einlesen(kStandAlone, sDatei, iOhnePrognose);
    return true;
}

// Rank of game k as a number. Text that is no number gives 0, which lies outside 1..n, so
// reassignBlockSelections passes over that game.
int rankOf(int k)
{
    bool ok = false;
    const int r = g_TIPPPLAN_sRangfolge[k].trimmed().toInt(&ok);
    return ok ? r : 0;
}

} // namespace

// Empty both when there is no path for iNr and when the file is absent; archiveMenu hides the
// entry of an empty id.
QString storedListId(int iNr)
{
    const QString sDatei = SPIELPLAN_FUNC_sAktualitätspfad(iNr);
    if (sDatei.isEmpty() || !platform::fileExists(sDatei))
        return QString();
    return INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), sDatei);
}

// storedIds comes in menu order: previous, current, next. This is not the order of the numbers
// storedListId takes, where current is 1 and previous is 2.
std::array<ArchiveMenuItem, 11> archiveMenu(const QString& sEventId, const std::array<QString, 3>& storedIds)
{
    std::array<ArchiveMenuItem, 11> m;
    const bool has = !sEventId.isEmpty();
    m[0] = {QStringLiteral("Spielplan ") + sEventId + QStringLiteral(" aus dem Archiv nachladen (nur Ergebnisse, keine Prognosen!)"), has};
    m[1] = {QStringLiteral("Spielplan ") + sEventId
                + QStringLiteral(" im Tipp speichern (keine Speicherung der Tippreihen und Filter-Einstellungen)!"),
            has};
    m[2] = {QStringLiteral("-"), has};
    m[3] = {QStringLiteral("Tor-Ergebnisse eingeben"), has};
    m[4] = {QStringLiteral("Toto-Kennziffern eingeben"), has};
    m[5] = {QStringLiteral("-"), true};
    const char* which[3] = {"letzten", "aktuellen", "folgenden"};
    bool ownAmongStored = false;
    for (int i = 0; i < 3; ++i) {
        const QString& id = storedIds[std::size_t(i)];
        // Without the test of has, a tip with no event id would match an empty stored id and be
        // captioned as its own list.
        const bool own = has && id == sEventId;
        ownAmongStored = ownAmongStored || (own && !id.isEmpty());
        m[std::size_t(7 + i)] = {QStringLiteral("Spielplan der ") + QLatin1String(which[i]) + QStringLiteral(" Veranstaltung (") + id
                                     + QStringLiteral(") incl. Prognosen ")
                                     + (own ? QStringLiteral("nachladen  (=Spielplan in diesem Tipp)") : QStringLiteral("einsetzen")),
                                 !id.isEmpty()};
    }
    // Filled after the loop because it depends on all three stored ids. If one of them is the
    // tip's own list, that entry already offers the reload and this one stays hidden. Example:
    // event 12 with stored ids 11, 12 and empty shows indexes 7 and 8, the latter as the reload,
    // and hides 9 and 6.
    m[6] = {QStringLiteral("Spielplan ") + sEventId + QStringLiteral(" aus dem Archiv incl. Prognosen nachladen  (=Spielplan in diesem Tipp)"),
            has && !ownAmongStored};
    // The stored captions "Spielplan XX in diesem Tipp speichern" and "Einen Spielplan aus dem Archiv incl. Prognosen
    // laden und in diesen Tipp einsetzen" are never shown: the set-up rewrites them, as it does the others.
    m[10] = {QStringLiteral("Spielplan aus dem Archiv incl. Prognosen laden und in diesen Tipp einsetzen"), true};
    return m;
}

// Works in two passes per block: collect the old ranks of the marked games, then mark the games
// that hold these ranks now. Example with n = 3: game 1 is marked and had rank 2; if game 3 has
// rank 2 in newRank, the mark moves from game 1 to game 3. Both rankings should be permutations of
// 1..n, since the count in sel[0] is not rewritten.
void reassignBlockSelections(const std::array<int, 16>& oldRank, const std::array<int, 16>& newRank, int n)
{
    // The rank arrays and marked have 16 elements with index 0 unused, so 15 games is the limit.
    n = std::clamp(n, 0, 15);
    for (int kind = 0; kind <= 2; ++kind)
        for (int block = 1; block <= 20; ++block) {
            int* sel = g_BLOCKFILTER_iSpielauswahl[kind][block];
            // sel[0] holds the number of selected games. With none or all n selected, a new
            // ranking cannot change the selection, so the block is left as it is.
            if (sel[0] <= 0 || sel[0] >= n)
                continue;
            bool marked[16] = {};
            for (int k = 1; k <= n; ++k)
                if (sel[k] != 0) {
                    if (oldRank[std::size_t(k)] >= 1 && oldRank[std::size_t(k)] <= n)
                        marked[oldRank[std::size_t(k)]] = true;
                    // Cleared while collecting, so that the second pass starts without old marks;
                    // setting new ones here could overwrite games not yet looked at.
                    sel[k] = 0;
                }
            for (int j = 1; j <= n; ++j) {
                if (!marked[j])
                    continue;
                // The first game with rank j takes the mark; a rank that no game holds now loses
                // it.
                for (int m = 1; m <= n; ++m)
                    if (newRank[std::size_t(m)] == j) {
                        sel[m] = 1;
                        break;
                    }
            }
        }
}

// A return inside the switch skips the rating and the ranking question at the end, a break does
// not, even if nothing was read. logAbbruch is only ever set to true here, so the caller has to
// start it as false. The callbacks showGrid, takeOverGrid and snapshot are called without a test
// and must be set for the modes that reach them; the other callbacks may be left empty.
void SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(const ArchiveWindow& w, int iModus, bool logFrage, bool& logAbbruch)
{
    const QString sArchiv = g_SPIELPLAN_sArchivdatei.isEmpty() ? SPIELPLAN_FUNC_sArchivdatei() : g_SPIELPLAN_sArchivdatei;
    bool logGelesen = false;
    bool logGelesenVorbereitet = false; // the list read without its predictions, which come prepared
    switch (iModus) {
    case 1: {
        if (!platform::fileExists(sArchiv))
            return;
        if (logFrage) {
            const QString text = lines({"Bei der Erstellung dieses Tipps wurde der zu diesem Zeitpunkt aktuelle Spielplan",
                                        "im Archiv auch in diesem Tipp mit abgespeichert. Wurde danach der Spielplan im",
                                        "Archiv geändert, beispielsweise aufgrund bekanntgewordener Spielergebnisse oder",
                                        "Gewinnquoten, so können diese Änderungen jetzt auch in den Spielplan dieses",
                                        "dieses Tipps übernommen und dieser somit aktualisiert werden.", "",
                                        "HINWEIS: Es werden keine Prognosen in den Tipp übertragen!",
                                        "Die Übertragung hat somit keinerlei Einfluss auf bestehende Tippreihen!", ""})
                                 + QStringLiteral("\r\nSoll der Spielplan ") + w.sEventId
                                 + QStringLiteral(" (ohne Prognosen) aus dem Archiv nachgeladen werden?");
            if (yvMsgBoxText(text, vbYesNo | vbQuestion, QStringLiteral("Spielplan nachladen/aktualisieren - ohne Prognosen")) != vbYes)
                return;
        } else {
            // The automatic reload stops here when the archive brings no differences, so merely
            // showing a tip causes no read. The comparison runs before the read replaces the list
            // in memory.
            bool logQuoteGeändert = false;
            if (SPIELPLAN_FUNC_sErgebnisAbweichungen(sArchiv, logQuoteGeändert).isEmpty())
                return;
            if (logQuoteGeändert)
                g_TIPP_logTippGeändert = true;
        }
        if (!readFixtureFile(sArchiv, false))
            return;
        logGelesen = true;
        if (g_SPIELPLAN_logArchivToTipp) {
            // The snapshot is taken from the grid, so the grid has to show the new list first.
            // Pairings, kick-off times and results are written in turn, and the first write that
            // fails stops the rest.
            w.showGrid();
            const QString sTipp = g_TIPP_sAktTippMitPfad;
            if (SPIELPLAN_Spielpaarungen_Schreiben(sTipp) && SPIELPLAN_Anpfiffzeiten_Schreiben(sTipp)
                && SPIELPLAN_Ergebnisse_Schreiben(sTipp))
                g_SPIELPLAN_sGridInhalt = w.snapshot();
        }
        break;
    }
    case 2: {
        if (!platform::fileExists(sArchiv))
            return;
        int antwort;
        if (g_SPIELPLAN_logTippToArchiv) {
            const QString text =
                lines({"Die Eingaben/Änderungen der Spielergebnisse können jetzt in diesem Tipp gespeichert werden.", "",
                       "Im Spielplan des Archivs werden diese Daten ebenfalls gespeichert. Das beruht aufgrund",
                       "der folgenden Einstellung in den Benutzerdaten - siehe [Wettart - Generelle Einstellungen]:",
                       "[X] Eingaben/Änderungen im Tipp-Spielplan beim Speichern auch in den Archiv-Spielplan übertragen", "",
                       "Sollen die Eingaben bzw. Änderungen sowohl im Spielplan des Tipps als auch im Spielplan"})
                + QStringLiteral("\r\n") + QFileInfo(sArchiv).completeBaseName().toUpper()
                + QStringLiteral(" im Spielplan-Archiv gespeichert werden?");
            antwort = yvMsgBoxText(text, vbYesNoCancel | vbQuestion, QStringLiteral("Änderungen in den Spielplänen speichern?"));
        } else {
            // The placeholder has to be in place before the stored message is shown, as its text
            // is to carry the event id.
            g_YV_iAnzPlatzhalter = 1;
            g_YV_sPlatzhalter[1][1] = QStringLiteral("#SPIELPLAN-VA#");
            g_YV_sPlatzhalter[1][2] = w.sEventId;
            antwort = yvMsgBox(QStringLiteral("TP-MSG: SPIELERGEBNISSE SPEICHERN"), vbYesNoCancel | vbQuestion);
        }
        if (antwort == vbCancel) {
            logAbbruch = true;
            return;
        }
        // "No" stores nothing but still goes on to the rating below; only "Cancel" is reported to
        // the caller.
        if (antwort != vbYes)
            break;
        // The write works from the list in memory, so the entries in the grid must be brought
        // there first.
        w.takeOverGrid();
        // A failed write has told the user; the snapshot stays, so the change is still seen.
        if (!TIPPINI_Spielplan_Schreiben(g_TIPP_sAktTippMitPfad, QStringLiteral("SPIEL-PLAN"), 0))
            return;
        g_SPIELPLAN_sGridInhalt = w.snapshot();
        // Reached only after the tip itself was written. The archive gets -1 as last argument, the
        // value with which the read leaves out the prognoses.
        if (g_SPIELPLAN_logTippToArchiv) {
            w.takeOverGrid();
            TIPPINI_Spielplan_Schreiben(kStandAlone, sArchiv, -1);
        }
        break;
    }
    case 4:
    case 5: {
        const bool tor = iModus == 4;
        const QString text = lines({tor ? "Die Tor-Ergebnisse können im Spielplan eingetragen werden. Diese Eingaben"
                                        : "Die Toto-Kennziffern können im Spielplan eingetragen werden. Diese Eingaben",
                                    "beziehen sich nur für diesen Tipp und nicht für andere Tipps, die auch für",
                                    "diese Veranstaltung erstellt worden sind. Diese Eingaben können anschließend",
                                    "auch in den entsprechenden Spielplan im Archiv übertragen werden.", "",
                                    tor ? "Möchten Sie jetzt Tor-Ergebnisse im Spielplan dieses Tipps eingeben/ändern?"
                                        : "Möchten Sie jetzt Toto-Kennziffern für diesen Tipp eingeben/ändern?"});
        const QString title = tor ? QStringLiteral("Tor-Ergebnisse für diesen Tipp eingeben/ändern")
                                  : QStringLiteral("Toto-Kennziffern für diesen Tipp eingeben/ändern");
        if (yvMsgBoxText(text, vbYesNo | vbQuestion, title) != vbYes)
            break;
        // The tip counts as changed from the "Yes" on, before anything is typed. The return then
        // leaves the opened cell to the user without a new rating or question.
        g_TIPP_logTippGeändert = true;
        if (w.editFirstResult)
            w.editFirstResult(tor ? evaluation::columns::kTorErg : evaluation::columns::kTotoKZ);
        return;
    }
    case 7: {
        const QString text = lines({"Bei der Erstellung dieses Tipps wurde der zu diesem Zeitpunkt aktuelle Spielplan",
                                    "im Archiv auch in diesem Tipp mit abgespeichert. Wurde danach der Spielplan im",
                                    "Archiv geändert, beispielsweise aufgrund neuer Prognosewerte, bekanntgewordener",
                                    "Spielergebnisse oder Gewinnquoten, so können diese Änderungen jetzt auch in den",
                                    "Spielplan dieses Tipps übernommen und dieser somit aktualisiert werden.", "",
                                    "HINWEIS: Es werden auch die Prognosen aus der Archivdatei in den Tipp übertragen!",
                                    "Das kann sich auf die Ihre Tippreihen jedoch nur dann auswirken, sollte sich die",
                                    "benützte Prognose seither geändert haben, Sie diese per Schalter [Prognose ...]",
                                    "oder [Grundtipp ... übertragen] und danach [Tippreihen erstellen] ausgeführt haben.", ""})
                             + QStringLiteral("\r\nSoll der Spielplan ") + w.sEventId
                             + QStringLiteral(" incl. Prognosen aus dem Archiv nachgeladen werden?");
        if (yvMsgBoxText(text, vbYesNo | vbQuestion, QStringLiteral("Spielplan nachladen/aktualisieren - mit Prognosen")) == vbYes)
            logGelesen = readFixtureFile(sArchiv, true);
        break;
    }
    case 8:
    case 9:
    case 10:
        // Translates menu order into path numbers: mode 8 (previous) is 2, mode 9 (current) is 1,
        // mode 10 (next) is 3.
        logGelesen = readFixtureFile(SPIELPLAN_FUNC_sAktualitätspfad(iModus == 8 ? 2 : iModus == 9 ? 1 : 3), true);
        break;
    case 11: {
        const QString sDatei = w.chooseFile ? w.chooseFile() : QString();
        // A cancelled dialog ends quietly here; readFixtureFile would report the empty path as a
        // missing file.
        if (!sDatei.isEmpty())
            logGelesen = readFixtureFile(sDatei, true);
        break;
    }
    // Prognoses are read from the file only when none come prepared. The flag becomes true only if
    // the file was found and prepared ones exist; otherwise the ratings are calculated below.
    // logGelesen stays false, so this mode neither redraws the grid nor marks the tip as changed.
    case 12:
        // Only a name: the file stays inside the fixture folder.
        if (!w.sSimulationDatei.isEmpty())
            logGelesenVorbereitet = readFixtureFile(g_WETTART_sSpielplanOrdner + platform::fileNameOf(w.sSimulationDatei), !w.prepared)
                                    && w.prepared;
        break;
    default:
        break;
    }

    // Runs before the views are refreshed, so that they show the new ratings. The result also
    // decides whether the ranking question is asked.
    const bool logBewertungGleich = logGelesenVorbereitet ? PROGNOSE_FUNC_logBewertungen_Übernehmen(*w.prepared)
                                                          : PROGNOSE_FUNC_logBewertungen_Errechnen();
    if (logGelesen) {
        w.showGrid();
        const QString snap = w.snapshot();
        // Reloading a list with the same content leaves the snapshot equal, and the tip is not
        // marked as changed.
        if (snap != g_SPIELPLAN_sGridInhalt) {
            g_SPIELPLAN_sGridInhalt = snap;
            // Written into the tip at once by the setting: nothing left unsaved.
            if (!(iModus == 1 && g_SPIELPLAN_logArchivToTipp))
                g_TIPP_logTippGeändert = true;
        }
        if (w.refreshViews)
            w.refreshViews();
    }
    if (!w.sEventId.isEmpty() && !logBewertungGleich
        && yvMsgBox(QStringLiteral("TP-MSG: NEUZUORDNUNG SPIELPLAN"), vbYesNo | vbQuestion) == vbYes) {
        const int n = std::min(g_WETTART_iAnzSpiele, 15);
        // The old ranks must be read before the transfer, which replaces the ranking they come
        // from. Without that callback both arrays are equal and the blocks keep their games.
        std::array<int, 16> oldRank{}, newRank{};
        for (int k = 1; k <= n; ++k)
            oldRank[std::size_t(k)] = rankOf(k);
        if (w.transferPrognosisToPlan)
            w.transferPrognosisToPlan();
        for (int k = 1; k <= n; ++k)
            newRank[std::size_t(k)] = rankOf(k);
        reassignBlockSelections(oldRank, newRank, n);
    }
}

} // namespace evaluation
