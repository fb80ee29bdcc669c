/*
 * Judges the bounds of a sequence or difference filter block against the match results and turns
 * the verdict into marks, titles and tooltips for the two bound boxes. sequenceCheck and
 * differenceCheck report through BoundCheck which bound keeps the result row; the two
 * FILTERKONTROLLE functions first decide whether a check is possible, then combine the verdict
 * with the row's state in the tip. The selected games and the exchange table travel through
 * globals, so FILTERUNG_Spielauswahl_Ermitteln and the matching GT_Austauschtabelle call must run
 * for the block before those are read. Game indexes start at 1 in the shared arrays.
 */
#include "filters/result_checks.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "filters/difference_filter.h"
#include "filters/exchange_tables.h"
#include "filters/sequence_filter.h"
#include "filters/sign_criteria.h"
#include "filters/stage_helpers.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <algorithm>

namespace filters {

namespace {

// Whether the row string x stays with only one of the two bounds.
bool keepsWith(sq::BlockTest t, const std::uint8_t* x, bool minimumOnly)
{
    // t is a by-value copy, so loosening one bound here leaves the caller's test intact;
    // sequenceCheck relies on that when it calls this twice in a row with the same test.
    if (minimumOnly) {
        t.max = 999;
        t.maxEntered = false;
    } else {
        t.min = 0;
    }
    return sq::keeps(t, x);
}

} // namespace

// Returns false when there is nothing to judge: no game selected in the block, or no usable block
// test. True means that out holds a verdict. It replaces the global game selection with that of
// block b, so a caller must not expect an earlier block's selection to survive the call.
bool sequenceCheck(int b, const int* resultSigns, BoundCheck& out)
{
    out = BoundCheck{};
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, b);
    const int G = g_FILTERUNG_iAnzAuswahlSpiele;
    sq::BlockTest t;
    if (G == 0 || sequenceBlockTest(b, G, t) <= 0)
        return false;
    // Presence is taken from the entered text and set before the skip test below, so it is also
    // filled in when the block is skipped.
    out.minPresent = !g_BLOCKFILTER_sMinimum[kKindSQ][b][13].trimmed().isEmpty();
    out.maxPresent = !g_BLOCKFILTER_sMaximum[kKindSQ][b][13].trimmed().isEmpty();
    if (sequenceBlockSkipped(b, G))
        return true; // the run leaves every row of this block in the tip
    // The table has to be loaded for this block before the loop reads it; the sequence and
    // difference filters each load their own through the same global.
    GT_Austauschtabelle_Für_SQ(g_SQ_iTZoderGT[b] == 1);
    std::uint8_t x[16];
    for (int j = 0; j < G; ++j) {
        // The selection list counts from 1 while x counts from 0, hence j + 1. With games 2, 5 and
        // 9 selected, x[0] to x[2] hold their signs and the gaps vanish, so sequences run over the
        // selected games only.
        const int g = g_FILTERUNG_iAuswahlSpiele[std::size_t(j + 1)];
        // The result sign picks the table row and the game the column. An empty cell leaves the
        // sign as it is.
        const QString& c = g_GT_sAustauschtabelle[std::clamp(resultSigns[g], 0, 2)][g];
        const QChar ch = c.isEmpty() ? QLatin1Char(char('0' + std::clamp(resultSigns[g], 0, 2))) : c.at(0);
        // The block test works with positions in the order 1, 0, 2 and not with the sign values: a
        // home win becomes 0, a draw 1 and everything else 2. Signs 1, 0, 2 therefore arrive as 0,
        // 1, 2.
        x[j] = ch == QLatin1Char('1') ? 0 : ch == QLatin1Char('0') ? 1 : 2;
    }
    // With both bounds in force the row stays, so neither can be at fault and the fresh values of
    // out stand.
    if (sq::keeps(t, x))
        return true;
    // The row is lost, so each bound is tried alone to find the one that causes it. A bound that
    // would keep the row by itself is not blamed.
    out.minKept = keepsWith(t, x, true);
    out.maxKept = keepsWith(t, x, false);
    // Each bound alone would keep the row, yet together they drop it. No single culprit exists, so
    // both are reported as not keeping it; otherwise a lost row would show two favourable marks.
    if (out.minKept && out.maxKept)
        out.minKept = out.maxKept = false;
    return true;
}

// Counts, for each comparison row, the selected games in which it differs from the result, and
// remembers the first row that breaks each bound and the first that lies within both. Example with
// min 2, max 5 and differences 4, 1, 6: row 0 is within, row 1 breaks the minimum, row 2 the
// maximum. Normally both bounds then fail and row 1 is named; negated, both hold because of row 0.
// Returns false only when the block has no selected game.
bool differenceCheck(int b, const df::ComparisonRows& rows, const int* resultSigns, BoundCheck& out)
{
    out = BoundCheck{};
    FILTERUNG_Spielauswahl_Ermitteln(kKindDF, b);
    const int k = g_FILTERUNG_iAnzAuswahlSpiele;
    if (k == 0)
        return false;
    out.minPresent = !g_BLOCKFILTER_sMinimum[kKindDF][b][14].trimmed().isEmpty();
    out.maxPresent = !g_BLOCKFILTER_sMaximum[kKindDF][b][14].trimmed().isEmpty();
    const int min = boundValue(g_BLOCKFILTER_sMinimum[kKindDF][b][14], 0);
    const int max = boundValue(g_BLOCKFILTER_sMaximum[kKindDF][b][14], g_WETTART_iAnzSpiele);
    const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][b] == 1;
    GT_Austauschtabelle_Für_DF(g_DF_iTZoderGT[b] == 1);
    // Row indexes start at 0 in the comparison file, so -1 marks "no such row yet" and lets the
    // tests below keep the first hit only.
    int decideMin = -1, decideMax = -1, within = -1;
    int dMin = -1, dMax = -1, dWithin = -1, dLast = -1;
    for (int i = 0; i < rows.rows(); ++i) {
        int d = 0;
        for (int j = 1; j <= k; ++j) {
            const int g = g_FILTERUNG_iAuswahlSpiele[std::size_t(j)];
            // The comparison row is translated through the exchange table, the result signs are
            // not. The remainder keeps the table index within 0 to 2.
            const QString& c = g_GT_sAustauschtabelle[rows.row(i)[g] % 3][g];
            // digitValue gives -1 for a character that is no digit; the clamp turns that into 0.
            // An empty cell leaves the file's value unchanged.
            const int value = c.isEmpty() ? rows.row(i)[g] : std::clamp(c.at(0).digitValue(), 0, 2);
            d += value != resultSigns[g];
        }
        dLast = d;
        if (decideMin < 0 && d < min) {
            decideMin = i;
            dMin = d;
        }
        if (decideMax < 0 && d > max) {
            decideMax = i;
            dMax = d;
        }
        if (within < 0 && d >= min && d <= max) {
            within = i;
            dWithin = d;
        }
    }
    // Must come before the last row is taken as a fallback, since with no rows that index would be
    // -1.
    if (rows.rows() == 0)
        return true; // no comparison row removes nothing
    // Where no row decides, the last row read stands.
    const int last = rows.rows() - 1;
    // Negated, a single comparison row within both bounds is enough to keep the result row. That
    // is a joint verdict, so both fields get the same answer, the same row and the same
    // difference.
    if (negated) {
        out.minKept = out.maxKept = within >= 0;
        out.decidingRow = within >= 0 ? within : last;
        out.difference = within >= 0 ? dWithin : dLast;
        out.decidingMin = out.decidingMax = out.decidingRow;
        out.differenceMin = out.differenceMax = out.difference;
    } else {
        // Without negation every comparison row must respect the bound, so one offending row is
        // enough to lose it. Minimum and maximum are judged separately and may name different
        // rows; in the combined decidingRow the minimum goes first.
        out.minKept = decideMin < 0;
        out.maxKept = decideMax < 0;
        out.decidingRow = decideMin >= 0 ? decideMin : decideMax >= 0 ? decideMax : last;
        out.difference = decideMin >= 0 ? dMin : decideMax >= 0 ? dMax : dLast;
        out.decidingMin = decideMin >= 0 ? decideMin : last;
        out.differenceMin = decideMin >= 0 ? dMin : dLast;
        out.decidingMax = decideMax >= 0 ? decideMax : last;
        out.differenceMax = decideMax >= 0 ? dMax : dLast;
    }
    return true;
}

// ---- marks of the bound inputs ----

namespace {

// The sign value of a result text: "1" and "2" as they are, the draw symbol and an empty
// text (a cancelled game) 0.
int resultValue(const QString& sign)
{
    // The lower limit of 0 catches a character that yields a negative value, so the result can be
    // used as a sign and as an array index.
    const QString t = sign.trimmed();
    return t.isEmpty() ? 0 : std::max(0, signValueOrNone(t.at(0)));
}

// The limit of 15 keeps loops from 1 to this count inside the 16-element sign arrays, whose
// element 0 stays unused.
int gameCount() { return std::clamp(g_WETTART_iAnzSpiele, 0, 15); }

using platform::kCrLf;

// Entry 0 of the joined array is not used.
QString joinLines(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

} // namespace

// Finds the result row in the tip. rowNumber and state are set only if every game has a sign and
// the row exists; rowsToBuild is set in any case. Callers therefore test rowNumber < 1 before they
// rely on the state.
ResultRowState resultRowState(const ResultCells& cells)
{
    ResultRowState st;
    st.rowsToBuild = g_TIPP_logErzeugenNotwendig;
    const int n = gameCount();
    QString text;
    for (int g = 1; g <= n; ++g) {
        // An empty cell ends the search even for a cancelled game, so with one cancelled game no
        // row number is found although SQ_FUNC_iSpieleMitErgebnis may count that game as known.
        if (cells.sign[g].trimmed().isEmpty())
            return st;
        // The signs are strung together in game order, so results 1, 0, 2 give the text "102",
        // from which the row number is worked out.
        text += QString::number(resultValue(cells.sign[g]));
    }
    const int r = n > 0 ? MAIN_FUNC_nReihenNrAusText(text) : 0;
    // Row 0 is not accepted, and the upper test keeps the state lookup inside the tip's rows.
    if (r < 1 || r >= vvTipp.rows())
        return st;
    st.rowNumber = r;
    st.state = vvTipp.state(r);
    return st;
}

// Counts the selected games of block b whose outcome is settled. A game without a sign counts too
// if its match day reads "XX" and g_WETTART_logSpielausfall2 is set. An invalid block gives 0.
int SQ_FUNC_iSpieleMitErgebnis(const ResultCells& cells, int b)
{
    if (b < 1 || b > kBlocks)
        return 0;
    int known = 0;
    for (int g = 1; g <= gameCount(); ++g)
        if (g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][g] != 0
            && (!cells.sign[g].trimmed().isEmpty()
                || (g_WETTART_logSpielausfall2 && cells.matchDay[g].trimmed() == QStringLiteral("XX"))))
            ++known;
    return known;
}

// Marks the bound boxes of sequence block b; an invalid b falls back to block 1. The tests run
// from "no results yet" to the real check, and the first that applies decides the marks. Unlike
// the difference check it needs results only for the block's own games, so a verdict can appear
// while other games are still open.
BoundMarks SQ_FILTERKONTROLLE_Durchführen(int b, const ResultCells& cells)
{
    BoundMarks marks;
    if (b < 1 || b > kBlocks)
        b = 1;
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, b);
    // Copied right away, because sequenceCheck determines the selection again through the same
    // global.
    const int G = g_FILTERUNG_iAnzAuswahlSpiele;
    const bool present[2] = {!g_BLOCKFILTER_sMinimum[kKindSQ][b][13].trimmed().isEmpty(),
                             !g_BLOCKFILTER_sMaximum[kKindSQ][b][13].trimmed().isEmpty()};
    FieldCheck* field[2] = {&marks.min, &marks.max};
    // Puts the same open mark on both boxes or, with onlyPresent, just on those holding a bound,
    // and returns the marks so that the caller can leave in one statement.
    auto open = [&](bool onlyPresent, const char* title, const char* tip) {
        for (int i = 0; i < 2; ++i)
            if (present[i] || !onlyPresent)
                *field[i] = {CheckMark::Open, QString::fromUtf8(title), QString::fromUtf8(tip)};
        return marks;
    };
    const int known = SQ_FUNC_iSpieleMitErgebnis(cells, b);
    if (known == 0)
        return open(false, "Filterung nicht möglich!", "Es sind noch keine Ergebnisse der ausgewählten Spiele bekannt");
    // Some but not all of the games are settled. With 3 of 5 known the row can still go either
    // way, so only boxes with an entry are shown as open.
    if (known < G)
        return open(true, "Die Prüfung dieser Filter-Einstellung ist noch offen!",
                    "Bei den in diesem Filterblock ausgewählten Spielen fehlen noch Ergebnisse");
    int selected = 0;
    for (int L = 2; L <= 6; ++L)
        selected += g_SQ_iSequenzAuswahl[b][L][0];
    if (selected == 0)
        return open(false, "Es sind keine Sequenzen ausgewählt", "Ohne ausgewählte Sequenezen ist eine Filterung ergebnislos");
    sq::BlockTest t;
    // Only a negative value is an error worth a message. Zero passes here, and sequenceCheck then
    // returns false, which leaves the boxes unmarked.
    if (sequenceBlockTest(b, G, t) < 0) {
        yvMsgBoxText(QStringLiteral("Sequenzenfilterung Fehler iSeqAnz<>iSeqZZ"));
        return marks;
    }
    // Placed after the open cases, so these are still shown while a filter run has the check
    // switched off; only the real verdict is left out.
    if (g_TIPP_logFilterungLäuft && g_FILTERKONTROLLE_logDeaktiviert)
        return marks;

    // A cancelled game has an empty cell and so enters the check as 0, a draw.
    int signs[16] = {};
    for (int g = 1; g <= gameCount(); ++g)
        signs[g] = resultValue(cells.sign[g]);
    BoundCheck check;
    if (!sequenceCheck(b, signs, check))
        return marks;

    // A row with a removal code while the rows are still to be built gets its tooltip without the box
    // "Fehler FILTERKONTROLLE_Durchführen": it would tell the user nothing they could act on.
    const ResultRowState row = resultRowState(cells);
    // While rows are still to be built the outcome is hypothetical, so the wording turns
    // conditional: "wäre" and "würde" in place of "war" and "wurde".
    const bool c = row.rowsToBuild;
    const QString V1 = c ? QStringLiteral("wäre") : QStringLiteral("war");
    const QString V2 = c ? QStringLiteral("würde") : QStringLiteral("wurde");
    const QString V3 = c ? QStringLiteral("könnte") : QStringLiteral("kann");
    const QString V4 = c ? QStringLiteral(" werden.") : QStringLiteral(".");
    // A row removed by this block carries the state 180 + b, and filters that ran earlier leave
    // lower codes. For block 3 that is 183: state 182 means removed before, 184 removed after, and
    // 183 itself adds no remark.
    const int w = 180 + b;
    const int s = row.state;
    const QString notInTip = QStringLiteral("Sie ") + V3 + QStringLiteral(" aber nicht gefiltert werden, weil sie nicht im Tipp enthalten ist.");
    const QString earlier = QStringLiteral("Sie wurde aber bereits durch eine vorangegangene Filterung herausgefiltert.");
    const bool kept[2] = {check.minKept, check.maxKept};
    for (int i = 0; i < 2; ++i) {
        if (!present[i])
            continue;
        FieldCheck& f = *field[i];
        if (kept[i]) {
            f.mark = CheckMark::Right;
            f.title = QStringLiteral("Diese Filter-Einstellung ") + V1 + QStringLiteral(" günstig!");
            f.tip = QStringLiteral("Die Ergebnisreihe ") + V2 + QStringLiteral(" durch diese Filtereinstellung nicht aus dem Tipp entfernt") + V4;
            if (row.rowNumber >= 1) {
                // 255 has to be tested before s > w, because it is also greater than w but means
                // that the row is not in the tip at all.
                if (s == 255)
                    f.tip += kCrLf + notInTip;
                else if (s > w)
                    f.tip += kCrLf + QStringLiteral("Sie wurde allerdings durch eine nachfolgende Filterung herausgefiltert.");
                else if (s > 0 && s < w)
                    f.tip += kCrLf + earlier;
            }
            continue;
        }
        f.mark = CheckMark::Wrong;
        f.title = QStringLiteral("Diese Filter-Einstellung ") + V1 + QStringLiteral(" ungünstig!");
        // The block's own games are settled but the complete result row is not known, so the text
        // says that the remaining results cannot change the verdict and mentions no state.
        if (row.rowNumber < 1) {
            f.tip = QStringLiteral("Egal, wie die restlichen Ergebnisse sein werden, durch diese Filtereinstellung ") + kCrLf + V2
                  + QStringLiteral(" die Ergebnisreihe aus dem Tipp herausgefiltert") + V4;
        } else if (s > 0 && s < w) {
            f.tip = QStringLiteral("Die Ergebnisreihe würde durch diese Filtereinstellung aus dem Tipp entfernt werden.") + kCrLf + earlier;
        } else {
            f.tip = QStringLiteral("Die Ergebnisreihe ") + V2 + QStringLiteral(" durch diese Filtereinstellung aus dem Tipp entfernt") + V4;
            if (s == 255)
                f.tip += kCrLf + notInTip;
            else if (s > w)
                f.tip += kCrLf + QStringLiteral("Sie würde allerdings auch durch eine nachfolgende Filterung herausgefiltert werden.");
        }
    }
    return marks;
}

// Removes blanks and underscores, then sets a blank after each third sign up to the twelfth, and
// none at the end. "1021102011201" becomes "102 110 201 120 1", so rows already grouped can be
// passed in again without change.
QString DF_FUNC_sReiheGliedern(const QString& sReihe)
{
    QString plain = sReihe;
    plain.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    QString out;
    for (int i = 0; i < plain.size(); ++i) {
        out += plain.at(i);
        if (i + 1 < plain.size() && (i + 1) % 3 == 0 && i + 1 <= 12)
            out += QLatin1Char(' ');
    }
    return out;
}

namespace {

// The explanation of one difference field; `favourable` green, else red.
QString differenceText(const DifferenceTextContext& c, bool negated, bool favourable, const QString& M, const QString& X, int d)
{
    if (M.isEmpty() && X.isEmpty())
        return {};
    const bool red = !favourable;
    const int m = M.isEmpty() ? 0 : boundValue(M, 0);
    const int x = X.isEmpty() ? 0 : boundValue(X, 0);
    QStringList l;
    // Introduction.
    if (!negated) {
        l << QStringLiteral("Normal-Filterung: Damit eine Tippreihe erhalten bleibt, muss sie den Ver-")
          << QStringLiteral("gleich mit allen Tippreihen aus der Vergleichsdatei komplett überstehen.")
          << (red ? QStringLiteral("Das Ziel ist, damit gleiche oder allzu ähnliche Tippreihen zu entfernen.")
                  : QStringLiteral("Das Ziel ist, damit gleiche oder allzu ähnliche Tippreihen wegzufiltern."));
        l << kCrLf + QStringLiteral("Bei dieser Filtereinstellung bleibt eine Tippreihe nur dann erhalten, wenn ");
    } else {
        l << QStringLiteral("Filter-Negierung: Damit eine Tippreihe erhalten bleibt, genügt es, wenn sie")
          << QStringLiteral("den Vergleich mit einer einzigen Tippreihe aus der Vergleichsdatei besteht.")
          << QStringLiteral("Das Ziel ist, möglichst gleiche oder sehr ähnliche Tippreihen zu behalten.");
        l << kCrLf + QStringLiteral("Eine Tippreihe bleibt dann erhalten, wenn sich in der Vergleichsdatei eine");
    }
    // The condition.
    const QString identical = QStringLiteral("Reihe befindet, die genau identisch ist.");
    // Chosen from the entered bounds in the order minimum only, maximum only, both equal, real
    // range. 0 and 1 have sentences of their own for sense and singular. Bounds 2 and 5 give "in 2
    // bis 5 Positionen", 3 and 3 give "in genau 3 Positionen".
    QString cond;
    if (!M.isEmpty() && X.isEmpty()) {
        if (m == 0)
            cond = negated ? identical : QStringLiteral("gleich oder unterschiedlich sind (diese Einstellung hat keine Filterwirkung)");
        else if (m == 1)
            cond = negated ? QStringLiteral("Reihe befindet, die sich in mindestens einer Position unterscheidet.")
                 : red     ? QStringLiteral("sich alle Vergleichstippreihen in mindestens einer Position zu ihr unterscheiden.")
                           : QStringLiteral("sich alle Vergleichstippreihen in mind. einer Position zu ihr unterscheiden.");
        else
            cond = negated ? QStringLiteral("Reihe befindet, die sich in mindestens ") + M + QStringLiteral(" Positionen zu ihr unterscheidet.")
                           : QStringLiteral("sich alle Vergleichstippreihen in mind. ") + M + QStringLiteral(" Positionen zu ihr unterscheiden.");
    } else if (M.isEmpty()) {
        if (x == 0)
            cond = negated ? identical
                 : red     ? QStringLiteral("alle Vergleichstippreihen genau gleich sind (Anmerkung: Das ist unsinnig)")
                           : QStringLiteral("alle Vergleichstippreihen genau gleich sind (Anmerkung: Das ist eine unsinnige Einstellung)");
        else if (x == 1)
            cond = negated ? QStringLiteral("Reihe befindet, die sich maximal in einer Position zu ihr unterscheidet.")
                           : QStringLiteral("sich alle Vergleichstippreihen in maximal einer Position zu ihr unterscheiden");
        else
            cond = negated ? QStringLiteral("Reihe befindet, die sich maximal in ") + X + QStringLiteral(" Positionen zu ihr unterscheidet.")
                           : QStringLiteral("sich alle Vergleichstippreihen in maximal ") + X + QStringLiteral(" Positionen ihr unterscheiden.");
    } else if (m == x && m == 0) {
        cond = negated ? identical
                       : QStringLiteral("alle Tippreihen aus der Vergleichsdatei genau gleich sind") + kCrLf
                             + (red ? QStringLiteral("(Anmerkung: Das ist unsinnig)")
                                    : QStringLiteral("(Anmerkung: Das ist eine unsinnige Einstellung)"));
    } else if (m == x && m == 1) {
        cond = negated ? QStringLiteral("Reihe befindet, die sich in genau einer Position zu ihr unterscheidet.")
                       : QStringLiteral("sich alle Vergleichstippreihen in genau einer Position zu ihr unterscheiden.");
    } else if (m == x) {
        cond = negated ? QStringLiteral("Reihe befindet, die sich in genau ") + M + QStringLiteral(" Positionen zu ihr unterscheidet.")
                       : QStringLiteral("sich alle Vergleichstippreihen in genau ") + M + QStringLiteral(" Positionen zu ihr unterscheiden.");
    } else {
        cond = negated ? QStringLiteral("Reihe befindet, die sich in ") + M + QStringLiteral(" bis ") + X + QStringLiteral(" Positionen zu ihr unterscheidet.")
                       : QStringLiteral("sich alle Vergleichsreihen in ") + M + QStringLiteral(" bis ") + X + QStringLiteral(" Positionen zu ihr unterscheiden.");
    }
    l << cond;
    l << kCrLf + (red ? QStringLiteral("Die rote Hintergrundfarbe des Eingabefeldes symbolisiert, dass diese Ein-")
                      : QStringLiteral("Die grüne Hintergrundfarbe des Eingabefeldes symbolisiert, dass diese Ein-"));
    // The state of the result row.
    const QString A = (red ? QStringLiteral("stellung ungünstig wäre, weil dadurch die Ergebnisreihe ")
                           : QStringLiteral("stellung günstig wäre, weil dadurch die Ergebnisreihe ")) + c.resultRow;
    // Conditional wording is the rule; only the last branch, where the row was in a finished tip
    // and no other filter took it, switches to the past tense.
    c.conditional = true;
    // The order counts: a row outside the tip is reported as such even if the tip is still to be
    // built. The removal flags are false for an unbuilt tip, so that case falls through to
    // notCreated.
    if (!c.inPlan) {
        l << A << (red ? QStringLiteral("gefiltert würde. Sie ist aber im Tipp gar nicht enthalten.")
                       : QStringLiteral("nicht gefiltert würde. Sie ist aber im Tipp gar nicht enthalten."));
    } else if (c.removedEarlier) {
        // Both variants say the same apart from "bereits"; they differ in where the lines break.
        if (red == !negated)
            l << A << (red ? QStringLiteral("aus dem Tipp entfernt würde. Sie wurde allerdings durch eine vorange-")
                           : QStringLiteral("nicht aus dem Tipp entfernt würde. Sie wurde allerdings durch eine vorange-"))
              << QStringLiteral("gangene Filterung herausgefiltert.");
        else
            l << A << (red ? QStringLiteral("aus dem Tipp entfernt würde. Sie wurde allerdings bereits durch eine vor-")
                           : QStringLiteral("nicht aus dem Tipp entfernt würde. Sie wurde allerdings bereits durch eine"))
              << (red ? QStringLiteral("angegangene Filterung herausgefiltert.") : QStringLiteral("vorangegangene Filterung herausgefiltert."));
    } else if (c.removedLater) {
        if (red)
            l << A << QStringLiteral("aus dem Tipp entfernt würde. Sie wurde allerdings durch eine nachfolgende")
              << QStringLiteral("Filterung herausgefiltert.");
        else if (!negated)
            l << A << QStringLiteral("nicht aus dem Tipp entfernt würde. Sie wurde allerdings durch eine nachfolgende")
              << QStringLiteral("Filterung herausgefiltert.");
        else
            l << A << QStringLiteral("nicht aus dem Tipp entfernt würde. Sie wurde allerdings durch eine nach-")
              << QStringLiteral("folgende Filterung herausgefiltert.");
    } else if (c.notCreated) {
        l << A << (red ? QStringLiteral("aus dem Tipp entfernt würde.") : QStringLiteral("im Tipp verbleiben würde."));
    } else {
        c.conditional = false;
        l << (red ? QStringLiteral("stellung ungünstig war, weil dadurch die Ergebnisreihe ")
                  : QStringLiteral("stellung günstig war, weil dadurch die Ergebnisreihe ")) + c.resultRow
          << (red ? QStringLiteral("aus dem Tipp entfernt wurde.") : QStringLiteral("im Tipp verblieben ist."));
    }
    // The comparison row that decided, where one did.
    if (red != negated) {
        // One row can be named only where one was enough: a normal filter that lost the result row
        // through a row outside the bounds, or a negated one that kept it through a row within
        // them. In the other two cases all comparison rows together led to the verdict.
        l << kCrLf + QStringLiteral("Verursacht ") + (c.conditional ? QStringLiteral("würde") : QStringLiteral("wurde"))
                 + (red ? QStringLiteral(" die Filterung durch die Vergleichsreihe ") : QStringLiteral(" der Erhalt durch die Vergleichsreihe "))
                 + c.decidingRow + QStringLiteral(",");
        if (d == 0)
            l << (red ? QStringLiteral("die genau gleich wie die Ergebnisreihe ist, also keine Differenz hat.")
                      : QStringLiteral("die genau gleich wie die Ergebnisreihe ist, also keine Differenz zu dieser hat."));
        else if (d == 1)
            l << QStringLiteral("die eine Differenz zur Ergebnisreihe hat.");
        else
            l << QStringLiteral("die ") + QString::number(d) + QStringLiteral(" Differenzen zur Ergebnisreihe hat.");
    }
    if (c.notCreated)
        l << kCrLf + QStringLiteral("Hinweis: Diese Information ist vorläufig, weil der Tipp noch nicht bzw. erst")
          << QStringLiteral("teilweise erstellt worden ist (deswegen die Beschreibung mit wäre & würde).");
    return joinLines(l);
}

} // namespace

// This and the three functions after it fix the negation and the verdict for differenceText. They
// also share its side effect on c.conditional.
QString DF_FUNC_sTextNormalUngünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz)
{
    return differenceText(c, false, false, sMin, sMax, iDifferenz);
}

QString DF_FUNC_sTextNegiertUngünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz)
{
    return differenceText(c, true, false, sMin, sMax, iDifferenz);
}

QString DF_FUNC_sTextNormalGünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz)
{
    return differenceText(c, false, true, sMin, sMax, iDifferenz);
}

QString DF_FUNC_sTextNegiertGünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz)
{
    return differenceText(c, true, true, sMin, sMax, iDifferenz);
}

// Marks the bound boxes of difference block b; an invalid b falls back to block 1. It needs the
// complete result row, its number in the tip and a readable comparison file. A missing result
// gives an open mark, the other gaps leave the boxes unmarked.
BoundMarks DF_FILTERKONTROLLE_Durchführen(int b, const ResultCells& cells)
{
    BoundMarks marks;
    if (b < 1 || b > kBlocks)
        b = 1;
    const QString& M = g_BLOCKFILTER_sMinimum[kKindDF][b][14];
    const QString& X = g_BLOCKFILTER_sMaximum[kKindDF][b][14];
    const bool present[2] = {!M.trimmed().isEmpty(), !X.trimmed().isEmpty()};
    FieldCheck* field[2] = {&marks.min, &marks.max};
    if (g_TIPP_logFilterungLäuft && g_FILTERKONTROLLE_logDeaktiviert)
        return marks;
    // No "Diff.-Filterkontrolle" wait hint and no frame lock under "DF-FILTERKONTROLLE_Durchführen": the check
    // handles no window events while it reads the comparison file, so nothing can start meanwhile.
    const int n = gameCount();
    // Every game must have a sign, including those not selected in the block, because the texts
    // quote the whole row and its place in the tip. A cancelled game with an empty cell therefore
    // keeps this check open.
    for (int g = 1; g <= n; ++g)
        if (cells.sign[g].trimmed().isEmpty()) {
            for (int i = 0; i < 2; ++i)
                if (present[i])
                    *field[i] = {CheckMark::Open, QStringLiteral("Die Prüfung dieser Filtereinstellung ist noch offen!"),
                                 QStringLiteral("Es müssen alle Spiel-Ergebnisse bekannt sein")};
            return marks;
        }
    const ResultRowState row = resultRowState(cells);
    // Leaves before the comparison file is read, so no file access happens for a row that cannot
    // be found.
    if (row.rowNumber < 1)
        return marks;
    // A file that cannot be read or is damaged decides nothing; its own display tells why.
    df::ComparisonRows rows;
    if (g_DF_sVergleichsdatei[b].isEmpty() || !readComparisonFile(g_DF_sVergleichsdatei[b], n, rows, false) || rows.rows() == 0)
        return marks;
    int signs[16] = {};
    QString resultText;
    for (int g = 1; g <= n; ++g) {
        signs[g] = resultValue(cells.sign[g]);
        resultText += QString::number(signs[g]);
    }
    BoundCheck check;
    if (!differenceCheck(b, rows, signs, check))
        return marks;
    const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][b] == 1;
    const int s = row.state;
    DifferenceTextContext c;
    c.resultRow = DF_FUNC_sReiheGliedern(resultText);
    c.inPlan = s != 255;
    c.notCreated = row.rowsToBuild;
    // This block's own code is 200 + b. For block 3, state 183 counts as removed earlier, 207 as
    // removed later, and 203 as neither, so the text then speaks of this filter itself. 255 is
    // kept out of both because inPlan covers it.
    c.removedEarlier = !c.notCreated && s >= 1 && s <= 254 && s < 200 + b;
    c.removedLater = !c.notCreated && s > 200 + b && s < 255;
    const bool kept[2] = {check.minKept, check.maxKept};
    // Each box gets its own deciding row and difference, not the combined ones, so its tooltip
    // explains exactly the bound typed there.
    const int deciding[2] = {check.decidingMin, check.decidingMax};
    const int difference[2] = {check.differenceMin, check.differenceMax};
    for (int i = 0; i < 2; ++i) {
        if (!present[i])
            continue;
        QString C;
        // The file is known to have rows at this point, so the clamp has a valid range.
        const std::uint8_t* r = rows.row(std::clamp(deciding[i], 0, rows.rows() - 1));
        for (int g = 1; g <= n; ++g)
            C += QChar(u'0' + r[g]);
        c.decidingRow = DF_FUNC_sReiheGliedern(C);
        FieldCheck& f = *field[i];
        f.mark = kept[i] ? CheckMark::Right : CheckMark::Wrong;
        // Has to come before the title: differenceText sets c.conditional, which chooses between
        // "wäre" and "war" below.
        f.tip = differenceText(c, negated, kept[i], M, X, difference[i]);
        f.title = QStringLiteral("Diese Filtereinstellung ") + (c.conditional ? QStringLiteral("wäre") : QStringLiteral("war"))
                + (kept[i] ? QStringLiteral(" günstig") : QStringLiteral(" ungünstig"));
    }
    return marks;
}

} // namespace filters
