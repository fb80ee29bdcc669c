/*
 * Turns the global tip, block-filter and bet-type state into ranks, decisions and display values,
 * which are mostly returned as plain structs for a window to show. The save question runs in two
 * steps: one function picks the texts and the action from a state struct, and the other fills that
 * struct, asks the user and carries out the action through the window interface. The count and
 * success values are read from counters that the filtering keeps, so they are only as current as
 * the last run. Arrays here mostly start at index 1, with index 0 unused or holding a total.
 */
#include "filters/tip_window_state.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "filters/block_filter_model.h"
#include "filters/pipeline.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"

#include <algorithm>

using namespace filters;

void TIPP_Rangfolge_Aus_Grundtipp_Errechnen()
{
    // The clamp keeps the game loops inside position, which has room for indexes 1 to 15.
    const int n = std::clamp(g_WETTART_iAnzHauptspiele, 0, 15);
    int position[16] = {};
    for (int g = 1; g <= n; ++g) {
        const QString& tip = g_TIPPPLAN_sGrundtipp[g];
        // Position 16 lies beyond the ranking loop, so a game without a base tip is left for the
        // final loop.
        if (tip.isEmpty()) {
            position[g] = 16;
            continue;
        }
        // The first matching combination wins, since a set position ends the loop. The order of
        // g_WETTART_sZeichenKombi is therefore the order of the ranks. A tip that matches none
        // keeps position 0.
        for (int p = 1; p <= 15 && !position[g]; ++p)
            if (!g_WETTART_sZeichenKombi[p].isEmpty() && tipplan::sameSigns(tip, g_WETTART_sZeichenKombi[p]))
                position[g] = p;
    }
    // All 15 entries are cleared, not just n: old ranks of games beyond n would stay otherwise,
    // and the last loop takes an empty text to mean unranked.
    for (int g = 1; g <= 15; ++g)
        g_TIPPPLAN_sRangfolge[g].clear();
    int r = 0;
    // Going through the positions outside and the games inside keeps game order within equal tips.
    // With n = 4, positions 2, 1, 16, 1 and ways in each game, the ranks are 3, 1, 4, 2.
    for (int p = 1; p <= n; ++p)
        for (int g = 1; g <= n; ++g)
            if (position[g] == p) {
                ++r;
                if (g_TIPP_iWegeJeSpiel[g] > 0)
                    g_TIPPPLAN_sRangfolge[g] = QString::number(r);
            }
    for (int g = 1; g <= n; ++g)
        if (g_TIPPPLAN_sRangfolge[g].isEmpty())
            g_TIPPPLAN_sRangfolge[g] = QString::number(++r);
}

bool TIPP_FUNC_logAlleErgebnisseVorhanden(const QStringList& sTotoKZ)
{
    // A list shorter than the last game number counts as incomplete. With a last game number of 0
    // the loop does not run and the answer is true.
    for (int g = 1; g <= g_WETTART_iLetzteSpielNr; ++g)
        if (g > sTotoKZ.size() || sTotoKZ.at(g - 1).trimmed().isEmpty())
            return false;
    return true;
}

namespace filters {

// Works on the passed state alone and shows nothing. Missing rows are handled before unsaved
// changes, so the question about creating rows also comes up when only a check is wanted.
SaveQuestion saveQuestion(const SaveState& st)
{
    SaveQuestion q;
    const QString br = QStringLiteral("\r\n");
    // Incomplete rows take precedence when both conditions hold. That choice matters for the
    // action too: only a finished run without played rows asks for a reset before the rows are
    // created.
    if (st.rowsIncomplete || st.played == 0) {
        q.ask = true;
        q.title = QStringLiteral("Tipp ") + st.name + QStringLiteral(" unvollständig");
        q.lines << QString()
                << (st.rowsIncomplete ? QStringLiteral("Die Tippreihen sind noch nicht vollständig erzeugt.")
                                      : QStringLiteral("Der Tipp ") + st.name + QStringLiteral(" enthält keine gespielten Tippreihen."))
                << st.reason << QStringLiteral("dafür aber die Tippreihen jetzt erzeugt werden?");
        q.onYes = st.rowsIncomplete ? SaveQuestion::OnYes::CreateRows : SaveQuestion::OnYes::ResetAndCreateRows;
        return q;
    }
    // Returns the defaults, ask false and result true, so the caller goes on without a message.
    if (st.onlyCheck || (!st.resultsChanged && !st.tipChanged))
        return q;

    q.ask = true;
    // Changed results bring the tip along: this action saves both even when the tip itself is
    // unchanged.
    q.onYes = st.resultsChanged ? SaveQuestion::OnYes::SaveTipAndResults : SaveQuestion::OnYes::SaveTip;
    const QString saveTitle = st.tipExists ? QStringLiteral("Tipp speichern") : QStringLiteral("Neuen Tipp speichern");
    const QString archiveSetting =
        QStringLiteral("[X] Eingaben/Änderungen im Tipp-Spielplan beim Speichern auch in den Archiv-Spielplan übertragen");
    const QString saveTipLine = QStringLiteral("Soll der Tipp ") + st.name + QStringLiteral(" gespeichert werden?");
    q.lines << QString();
    // The tip must have changed here, because the return above has already taken the case without
    // changes.
    if (!st.resultsChanged) {
        q.title = saveTitle;
        q.lines << saveTipLine;
    } else if (st.tipToArchive && !st.tipChanged) {
        q.title = QStringLiteral("Eingaben/Änderungen bei den Spielergebnissen speichern?");
        q.lines << QStringLiteral("Die geänderten Spielergebnisse können jetzt im Tipp und im Spielplan-Archiv gespeichert werden.") + br
                << QStringLiteral("In den Archiv-Spielplan ") + st.archiveName + QStringLiteral(" werden die neuen/geänderten Ergebnisse automatisch")
                << QStringLiteral("übertragen. Das beruht aufgrund der folgenden Einstellung bei 'Generelle Einstellungen' im Menü 'Wettart':")
                << archiveSetting + br << QStringLiteral("Sollen die geänderten Spielergebnisse gespeichert werden?");
    } else if (st.tipToArchive) {
        q.title = (st.tipExists ? QStringLiteral("Geänderten Tipp") : QStringLiteral("Neuen Tipp"))
            + QStringLiteral(" und Eingaben/Änderungen am Spielplan speichern");
        QString first = st.tipExists ? QStringLiteral("Die Änderung am Tipp werden") : QStringLiteral("Der neue Tipp wird");
        // Puts the tip's name behind the word, so "Der neue Tipp wird" reads "Der neue Tipp", the
        // name, "wird".
        first.replace(QStringLiteral("Tipp"), QStringLiteral("Tipp ") + YV_FUNC_sOhneEndung(st.name));
        q.lines << first + QStringLiteral(" gespeichert, zusätzlich werden die Eingaben/Änderungen")
                << QStringLiteral("bei den Spielergebnissen auch die Spielplan-Archivdatei: ") + st.archiveName + QStringLiteral(" übertragen.")
                << QStringLiteral("Das geschieht aufgrund der folgenden Einstellung bei 'Generelle Einstellungen' im Menü 'Wettart':")
                << archiveSetting + br << QStringLiteral("Sollen die Speicherungen durchgeführt werden?");
    } else {
        // Results changed, but they are not passed on to the archive. If the tip changed as well,
        // the title and the closing question speak of the tip; otherwise both speak of the
        // results.
        const bool both = st.tipChanged;
        q.title = both ? saveTitle : QStringLiteral("Änderungen am Spielplan speichern?");
        q.lines << QStringLiteral("Die geänderten Spielergebnisse können jetzt im Tipp gespeichert werden.") + br;
        if (both)
            q.lines << QStringLiteral("Der Spielplan im Archiv: ") + st.archiveName + QStringLiteral(" ist davon nicht betroffen.")
                    << QStringLiteral("Sollen die Änderungen auch dort gespeichert werden, kann das von hier aus wie folgt durchgeführt werden:") + br;
        else
            q.lines << QStringLiteral("Der Spielplan im Archiv ist davon nicht betroffen. Sollen die Änderungen auch dort")
                    << QStringLiteral("gespeichert werden, kann das von hier aus wie folgt durchgeführt werden:") + br;
        // Not "Klicken Sie oben auf [Spielplan] ..." with "'Der Spielplan" <week> "dieses Tipps in das Spielplan-Archiv
        // übertragen'" and "(es gibt dabei die Wahlmöglichkeit, ob mit oder ohne Prognosen übertragen wird).": the
        // tip's own list menu has no such item, so the way leads through the archive of the main menu.
        q.lines << QStringLiteral("Klicken Sie oben auf [Spielpläne] und wählen dann im aufscheinenden Menü den Punkt:")
                << QStringLiteral("'Spielplan-Archiv'. Öffnen Sie dort den Spielplan ") + st.weekYear +
                       QStringLiteral(", tragen Sie die Ergebnisse ein und speichern Sie ihn.") + br
                << QStringLiteral("Es gibt übrigens die Möglichkeit, dass künftig eingetragene Tor-Ergebnisse/Toto-Kennzeichen")
                << QStringLiteral("automatisch in den zugehörigen Spielplan im Archiv übernommen werden. Aktivieren Sie")
                << QStringLiteral("hierzu im Menü 'Wettart' - 'Generelle Einstellungen' das Kontrollkästchen bei:") + br
                << archiveSetting + br
                << (both ? saveTipLine : QStringLiteral("Sollen die Eingaben bzw. Änderungen der Spielergebnisse gespeichert werden?"));
    }
    return q;
}

} // namespace filters

bool FILTERUNG_FUNC_logSpeicherAbfrage(SaveWindow& oForm, const QString& sAnlass, bool logNurPrüfen)
{
    // The window supplies what only it knows. The four fields set below overwrite its values with
    // the arguments and the global run state.
    SaveState st = oForm.saveState();
    st.reason = sAnlass;
    st.onlyCheck = logNurPrüfen;
    st.played = g_TIPP_nAnzTippsGespielt;
    st.tipChanged = g_TIPP_logTippGeändert;
    SaveQuestion q = saveQuestion(st);
    if (!q.ask)
        return q.result;
    // Entry 0 is unused, so size() - 1 is the index of the last text line.
    const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(q.lines, int(q.lines.size()) - 1), vbYesNoCancel, q.title);
    // Cancel stops the caller, while No lets it go on without saving.
    if (answer == vbCancel)
        return false;
    if (answer != vbYes)
        return true;
    switch (q.onYes) {
    // Both row-creating actions return false even after a Yes: the caller must not give up the
    // tip, which now has new rows and has not been saved here.
    case SaveQuestion::OnYes::CreateRows:
        TIPP_Gesamt_Filterung_Durchführen(oForm.run());
        return false;
    case SaveQuestion::OnYes::ResetAndCreateRows:
        // The reset has to come before the new run, since the finished run left no played rows.
        FILTERUNG_FUNC_logTippZurücksetzenAb(oForm.run(), QStringLiteral("TP"));
        TIPP_Gesamt_Filterung_Durchführen(oForm.run());
        return false;
    case SaveQuestion::OnYes::SaveTip:
        oForm.saveTip();
        return true;
    case SaveQuestion::OnYes::SaveTipAndResults:
        // The tip is saved first, then the results that belong to it.
        oForm.saveTip();
        oForm.saveResults();
        return true;
    // saveQuestion sets another action whenever it asks; this case completes the switch.
    case SaveQuestion::OnYes::Nothing:
        break;
    }
    return true;
}

namespace filters {

// Converting to double before negating avoids integer overflow. A count of 1234 is formatted as
// -1234.
QString removedText(int n) { return core::Format(-double(n), u"#,##0 "); }

TipCounts tipCounts()
{
    // Must run first, so that the removal totals read below are up to date.
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
    TipCounts c;
    c.blocks[1] = g_STRUKTUR_iAktiveBlöcke[1];
    c.blocks[2] = g_STRUKTUR_iAktiveBlöcke[2];
    c.blocks[3] = g_STRUKTUR_iAktiveBlöcke[3] + g_STRUKTUR_iAktiveBlöcke[4] + g_STRUKTUR_iAktiveBlöcke[5]
        + g_STRUKTUR_iAktiveBlöcke[6];
    // Both arrays use the same stage index 1 to 5. Stage 3 is one stage for three filters, so its
    // removals are the sum of DF, SQ and WQ.
    const int before[6] = {0, g_TIPP_nAnzTippsVorTZ, g_TIPP_nAnzTippsVorGT, g_TIPP_nAnzTippsVorSQ, g_TIPP_nAnzTippsVorRK,
                           g_TIPP_nAnzTippsVorZK};
    const int removedCount[6] = {0, g_TIPP_nAnzEntfTZ, g_TIPP_nAnzEntfGT,
                             g_TIPP_nAnzEntfDF + g_TIPP_nAnzEntfSQ + g_TIPP_nAnzEntfWQ, g_TIPP_nAnzEntfRK,
                             g_TIPP_nAnzEntfZK};
    for (int i = 1; i <= 5; ++i) {
        c.before[i] = before[i];
        c.removedCount[i] = -removedCount[i];
        // A stage ends with what the next one starts with, and the fifth with the played rows. If
        // stage 1 starts with 1000 and stage 2 with 400, after[1] is 400, whatever the removal
        // counter says.
        c.after[i] = i < 5 ? before[i + 1] : g_TIPP_nAnzTippsGespielt;
    }
    c.played = g_TIPP_nAnzTippsGespielt;
    // 0 and 2 to 9999 use the long plural; from 10000 on the shorter word and width apply.
    if (c.played == 1) {
        c.unit = QStringLiteral("Tippreihe");
        c.unitWidth = 810;
    } else if (c.played > 9999) {
        c.unit = QStringLiteral("Tipps");
        c.unitWidth = 450;
    } else {
        c.unit = QStringLiteral("Tippreihen");
        c.unitWidth = 810;
    }
    return c;
}

SuccessPanel successPanel(int iProgrammfunktion, int iBlockNr)
{
    SuccessPanel s;
    const int kindIndex = g_BLOCKFILTER_iFilterArtNr;
    // Returns an empty panel with filled false, before the kind is used as an index.
    if (iProgrammfunktion == 5 || iProgrammfunktion == 6 || kindIndex < 0 || kindIndex > 3)
        return s;
    const int b = iBlockNr > 0 ? iBlockNr : g_BLOCKFILTER_iAktBlockNr[kindIndex];
    if (b < 1 || b > kBlocks)
        return s;
    s.blockCaption = QStringLiteral("Block ") + QString::number(b);
    // The kinds from kKindSQ on share one caption. g_FILTERUNG_sTeilKZ counts the kinds from 1,
    // hence the + 1.
    s.frameCaption = kindIndex >= kKindSQ ? QStringLiteral("SP-Filter-Erfolge")
                                    : g_FILTERUNG_sTeilKZ[kindIndex + 1] + QStringLiteral("-Filter-Erfolge");
    auto rowsSum = [](int kind, int block, int from, int to) {
        int sum = 0;
        for (int r = from; r <= to; ++r)
            sum += g_BLOCKFILTER_nGefiltert[kind][block][r];
        return sum;
    };
    auto allBlocks = [&](int kind, int from, int to) {
        int sum = 0;
        for (int blk = 1; blk <= kBlocks; ++blk)
            sum += rowsSum(kind, blk, from, to);
        return sum;
    };
    if (iProgrammfunktion == 1 || iProgrammfunktion == 2) {
        s.filled = true;
        // The wording and the counters follow the current filter kind, not the number of the
        // program function.
        const QString t = kindIndex == kKindTZ ? QStringLiteral("Tippzeichen") : QStringLiteral("Grundtipp");
        s.unit[1] = t + QStringLiteral("-Anzahl");
        s.unit[2] = t + QStringLiteral("-Folge");
        s.unit[3] = t + QStringLiteral("-Wechsel");
        s.unit[4] = QStringLiteral("Kracher und Bomben");
        static const int groups[5][2] = {{0, 0}, {1, 4}, {5, 8}, {9, 9}, {10, 12}};
        s.block[0] = removedText(g_BLOCKFILTER_nGefiltertProBlock[kindIndex][b]);
        s.total[0] = removedText(kindIndex == kKindTZ ? g_TIPP_nAnzEntfTZ : g_TIPP_nAnzEntfGT);
        for (int i = 1; i <= 4; ++i) {
            s.block[i] = removedText(rowsSum(kindIndex, b, groups[i][0], groups[i][1]));
            s.total[i] = removedText(allBlocks(kindIndex, groups[i][0], groups[i][1]));
        }
    } else if (iProgrammfunktion == 3 || iProgrammfunktion == 4) {
        s.filled = true;
        s.blockVisible[0] = false;
        s.unit[1] = QStringLiteral("Sequenzen-Filter");
        s.unit[2] = QStringLiteral("Differenzen-Filter");
        s.unit[3] = QStringLiteral("Wahrscheinlichkeit");
        s.unit[4] = QStringLiteral("Quoten-Filter");
        // Row 13 holds the sequence removals and row 14 the difference removals, each under its
        // own kind. Both lines are filled whichever of the two kinds is current.
        const int sq = allBlocks(kKindSQ, 13, 13);
        const int df = allBlocks(kKindDF, 14, 14);
        s.block[1] = removedText(g_BLOCKFILTER_nGefiltert[kKindSQ][b][13]);
        s.total[1] = removedText(sq);
        s.block[2] = removedText(g_BLOCKFILTER_nGefiltert[kKindDF][b][14]);
        s.total[2] = removedText(df);
        // These two lines get a dash instead of a block count, and their block and total texts
        // stay empty here.
        s.blockUnit[3] = s.blockUnit[4] = QStringLiteral("-");
        s.block[0] = removedText(g_BLOCKFILTER_nGefiltertProBlock[kindIndex][b]);
        s.total[0] = removedText(g_TIPP_nAnzEntfDF + g_TIPP_nAnzEntfSQ + g_TIPP_nAnzEntfWQ);
        // Cross-check of the sum over the blocks against the counter of the run. A counter of 125
        // and a sum of 120 add a title and a text ending in "125/120"; the panel values stay as
        // they are.
        if (sq != g_TIPP_nAnzEntfSQ)
            s.deviations << QStringLiteral("Abweichung SQ")
                         << QStringLiteral(" g_TIPP_nAnzEntfSQ:") + QString::number(g_TIPP_nAnzEntfSQ) + QLatin1Char('/') + QString::number(sq);
        if (df != g_TIPP_nAnzEntfDF)
            s.deviations << QStringLiteral("Abweichung DF")
                         << QStringLiteral(" g_TIPP_nAnzEntfDF:") + QString::number(g_TIPP_nAnzEntfDF) + QLatin1Char('/') + QString::number(df);
    }
    return s;
}

QString programFunctionCaption(int i)
{
    static const char* const base[5] = {"", "&Tippzeich.- Filter ", "&Grundtipp- Filter ", "&Sequenz- Filter ",
                                        "&Differenz- Filter "};
    if (i < 1 || i > 4)
        return QString();
    int used = 0;
    // Games count from 1, so element 0 is free for a value of the block itself; above 0 the block
    // counts as used. Button i belongs to kind i - 1.
    for (int b = 1; b <= kBlocks; ++b)
        used += g_BLOCKFILTER_iSpielauswahl[i - 1][b][0] > 0;
    QString caption = QString::fromLatin1(base[i]);
    // The base text ends in a space, so three used blocks give "&Grundtipp- Filter [3]". Without
    // used blocks the brackets are left out.
    if (used > 0)
        caption += QLatin1Char('[') + QString::number(used) + QLatin1Char(']');
    return caption;
}

} // namespace filters
