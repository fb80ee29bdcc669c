/*
 * Turns one stored tip row into what the list of tip rows shows: cell texts, colours and long
 * explanatory tooltips, and column headings with their help texts. A row's bytes are first decoded
 * into signs and base-tip classes, from which counts, longest runs, changes, probability and prize
 * quote are worked out; the cell texts and tooltips are built from these. A second path, prepare
 * followed by matches, tests whether a cell text starts with a typed text without building that
 * text. Both paths read shared program tables and the row matrix, and both address columns by
 * fixed numbers set by the key list, so the two must agree on what a column shows.
 */
#include "evaluation/tip_row_cells.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "fixtures/prediction_state.h"
#include "tipplan/row_matrix.h"
#include "evaluation/grid_columns.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace evaluation {

namespace {

using platform::kCrLf;

// A single digit gets two blanks in front, so 7 becomes three characters while 12 stays at two.
// From 100 on, the last two digits remain.
QString padded(int k)
{
    return k < 10 ? QStringLiteral("  ") + QString::number(k) : QString::number(k).right(2);
}

// The mask keeps the index within 0..3; entry 3 stands for the variants kind, while games carry
// signs 0..2.
QString sym(int s) { return g_WETTART_sTippzeichen[std::size_t(s & 3)]; }

// The signs and base-tip classes of a row, games 1..n.
struct RowView {
    // Both arrays are indexed from 1 and have 16 entries, so n may be at most 15. Entry 0 stays 0
    // and belongs to no game.
    int n = 0;
    int s[16] = {};
    int c[16] = {};
};

// Decodes row r of the matrix for the current bet type. The result is a copy, so later changes to
// the matrix or the class table don't reach it.
RowView viewOf(std::int32_t r)
{
    RowView v;
    v.n = g_WETTART_iAnzSpiele;
    const std::uint8_t* row = vvTipp.row(r);
    for (int g = 1; g <= v.n; ++g) {
        // A stored byte of 3 or more reads as sign 0; prepare and matches follow the same rule,
        // otherwise the prefix test and the cell text would disagree.
        v.s[g] = row[g] < 3 ? row[g] : 0;
        // The per-game tables are flat, with 16 entries for each sign: sign 2 in game 5 is entry 2
        // * 16 + 5 = 37.
        v.c[g] = g_TIPPREIHEN_iGrundtippArt[v.s[g] * 16 + g];
    }
    return v;
}

// Kind 3 collects the variants, signs 0 and 2; kinds 0 to 2 mean the sign itself.
bool ofSignKind(int kind, int s) { return kind == 3 ? s != 1 : s == kind; }
// Kind 4 collects the variants, classes 2 and 3; other kinds mean the class itself.
bool ofClassKind(int kind, int c) { return kind == 4 ? (c == 2 || c == 3) : c == kind; }

QString signName(int t, bool plural)
{
    return plural ? g_TIPPREIHEN_sZeichenNamePlural[std::size_t(t)] : g_TIPPREIHEN_sZeichenName[std::size_t(t)];
}
QString className(int u, bool plural)
{
    return plural ? g_TIPPREIHEN_sGrundtippNamePlural[std::size_t(u)] : g_TIPPREIHEN_sGrundtippName[std::size_t(u)];
}
// An index outside 0..4 gives an empty text instead of reading past the table; the name functions
// above have no such check, so their callers must pass a valid index.
QString letter(int u) { return u >= 0 && u <= 4 ? g_TIPP_sGrundtippZeichen[std::size_t(u)] : QString(); }

// Writes into run[g] how long the run of the kind is at game g and returns the longest. Signs 1,
// 1, 0, 1 with kind 1 give run = 1, 2, 0, 1 and the result 2. The caller must pass run zeroed,
// because game 1 builds on run[0] and entries beyond n are left as they are.
int longestRun(const RowView& v, bool classes, int kind, int run[16])
{
    int best = 0;
    for (int g = 1; g <= v.n; ++g) {
        const bool of = classes ? ofClassKind(kind, v.c[g]) : ofSignKind(kind, v.s[g]);
        run[g] = of ? run[g - 1] + 1 : 0;
        best = std::max(best, run[g]);
    }
    return best;
}

// Tooltip for a sign-run column. The longest run picks one of three headings (none, exactly one,
// several), then each game gets a line with its place in the run it belongs to.
QString signRunText(const RowView& v, int t)
{
    int run[16] = {};
    const int L = longestRun(v, false, t, run);
    // The variants kind has no sign of its own, so the heading names the two signs it covers; for
    // the other kinds this stays empty.
    const QString X = t == 3 ? QStringLiteral(" (") + sym(0) + QStringLiteral(" oder ") + sym(2) + u')' : QString();
    QString head;
    if (L == 0)
        head = QStringLiteral("In dieser Tippreihe gibt es keine ") + signName(t, true) + u':';
    else if (L == 1)
        head = QStringLiteral("Die höchste Folge an ") + signName(t, true) + QStringLiteral(" in dieser ") + kCrLf
               + QStringLiteral("Tippreihe ist nur 1 ") + signName(t, false) + X + u':';
    else
        head = QStringLiteral("Die höchste Folge an ") + signName(t, true) + QStringLiteral(" in dieser") + kCrLf
               + QStringLiteral("Tippreihe sind ") + QString::number(L) + u' ' + signName(t, true) + X + QStringLiteral(" hintereinander:");
    QString text = head + kCrLf + kCrLf;
    for (int g = 1; g <= v.n; ++g) {
        text += padded(g) + QStringLiteral(". Spiel: ") + sym(v.s[g]);
        // Games of the kind are numbered within their run, and the number starts again at 1 after
        // a game of another kind. The words for "in a row" appear from the second game of a run
        // on.
        if (run[g] > 0)
            text += QStringLiteral(" = ") + padded(run[g]) + QStringLiteral(". ") + signName(t, false)
                    + (run[g] > 1 ? QStringLiteral(" in Folge") : QString());
        text += kCrLf;
    }
    return text;
}

// The base-tip counterpart of signRunText. It runs on classes instead of signs, and its game lines
// show the sign in brackets followed by the class letter.
QString classRunText(const RowView& v, int u)
{
    int run[16] = {};
    const int L = longestRun(v, true, u, run);
    // For kind 4 the letters of classes 2 and 3 are named, since the variants are made up of those
    // two.
    const QString Y = u == 4 ? QStringLiteral(" (") + letter(2) + QStringLiteral(" oder ") + letter(3) + u')'
                             : QStringLiteral(" (") + letter(u) + u')';
    QString head;
    if (L == 0)
        head = QStringLiteral("In dieser Tippreihe gibt es keine ") + className(u, true) + QStringLiteral(" (") + letter(u) + QStringLiteral("):");
    else if (L == 1)
        head = QStringLiteral("Die höchste Folge an ") + className(u, true) + QStringLiteral(" in dieser") + kCrLf
               + QStringLiteral("Tippreihe ist 1 ") + className(u, false) + Y + u':';
    else
        head = QStringLiteral("Die höchste Folge an ") + className(u, true) + QStringLiteral(" in dieser") + kCrLf
               + QStringLiteral("Tippreihe sind ") + QString::number(L) + u' ' + className(u, true) + Y + QStringLiteral(" hintereinander:");
    QString text = head + kCrLf + kCrLf;
    for (int g = 1; g <= v.n; ++g) {
        text += padded(g) + QStringLiteral(". Spiel: (") + sym(v.s[g]) + QStringLiteral(")  ") + letter(v.c[g]);
        if (run[g] > 0)
            text += QStringLiteral(" = ") + padded(run[g]) + QStringLiteral(". ") + className(u, false)
                    + (run[g] > 1 ? QStringLiteral(" in Folge") : QString());
        text += kCrLf;
    }
    return text;
}

// Tooltip for the sign-change column; the number of changes also goes back through the reference.
// Signs 1, 1, 0, 2 give two changes, at games 3 and 4. The counter is reset here, so a caller may
// pass a variable that has been used before.
QString signChangeText(const RowView& v, int& changes)
{
    // The game lines are collected first because the heading in front of them needs the final
    // number of changes.
    QString lines;
    changes = 0;
    for (int g = 1; g <= v.n; ++g) {
        lines += padded(g) + QStringLiteral(". Spiel: ") + sym(v.s[g]);
        // Game 1 has no predecessor, so it is the start and can't count as a change.
        if (g == 1)
            lines += QStringLiteral(" = Start-Tippzeichen ");
        else if (v.s[g] == v.s[g - 1])
            lines += QStringLiteral(" = Kein Wechsel");
        else
            lines += QStringLiteral(" = ") + QString::number(++changes) + QStringLiteral(". Tippzeichenwechsel (von ") + sym(v.s[g - 1])
                     + QStringLiteral(" auf ") + sym(v.s[g]) + u')';
        lines += kCrLf;
    }
    return QStringLiteral("In dieser Tippreihe gibt es ") + (changes == 0 ? QStringLiteral("keinen") : QString::number(changes))
           + QStringLiteral(" Tippzeichenwechsel: ") + kCrLf + kCrLf + lines;
}

// Same procedure as signChangeText, but neighbouring classes are compared. The two counts can
// differ: the same sign may have different classes in two games, and different signs may share a
// class.
QString classChangeText(const RowView& v, int& changes)
{
    QString lines;
    changes = 0;
    for (int g = 1; g <= v.n; ++g) {
        lines += padded(g) + QStringLiteral(". Spiel: (") + sym(v.s[g]) + QStringLiteral(")  ") + letter(v.c[g]);
        if (g == 1)
            lines += QStringLiteral(" = Start mit ") + className(v.c[1], false);
        else if (v.c[g] == v.c[g - 1])
            lines += QStringLiteral(" = Kein Wechsel");
        else
            lines += QStringLiteral(" = ") + QString::number(++changes) + QStringLiteral(". Wechsel (von ") + className(v.c[g - 1], false)
                     + QStringLiteral(" auf ") + className(v.c[g], false) + u')';
        lines += kCrLf;
    }
    return QStringLiteral("In dieser Tippreihe gibt es ") + (changes == 0 ? QStringLiteral("keinen") : QString::number(changes))
           + QStringLiteral(" Wechsel der Grundtippart:") + kCrLf + kCrLf + lines;
}

// The clamp keeps the chosen forecast table within 0..13, the range that the lookups below and
// prognosisValue are laid out for.
int table() { return std::clamp(g_PROGNOSE_iTabElementNr, 0, 13); }

double probability(int g, int s) { return g_PROGNOSE_vvFairQuoteKehrwert[table()][g][s]; }
double fairOdds(int g, int s) { return g_PROGNOSE_vvFairQuote[table()][g][s]; }

// The unrounded p-value of a row: the base value times the probability of the tipped sign in each
// game. If the base is 3^n and each probability is exactly 1/3, the result is 1.
double rawPValue(const RowView& v)
{
    // The stored base value is a hundredfold one, so the product is divided by 100 at the end.
    double p = g_WETTART_nBasiswert100;
    for (int g = 1; g <= v.n; ++g)
        p *= probability(g, v.s[g]);
    return p / 100;
}

// The forecast behind a game's probability, in the form its table has: a fixed third for table 0,
// percentages for 1 to 6, odds for 7 to 12 and a tendency mark for 13.
QString prognosisValue(int g, int s)
{
    const int T = table();
    if (T == 0)
        return QStringLiteral(" (33%)");
    if (T <= 6)
        return QStringLiteral(" (") + g_PROGNOSE_vvProzent[T][g][s] + QStringLiteral("%)");
    // The odds tables are counted from 1 again, so table 7 reads entry 1 and table 12 entry 6.
    if (T <= 12)
        return QStringLiteral(" (") + core::Format(g_PROGNOSE_vvQuote[T - 6][g][s], u"#0.00") + u')';
    // The three marks of the tendency text stand at positions 0, 2 and 4, in the order home win,
    // draw, away win; the characters between them are skipped.
    const int at = s == 1 ? 0 : (s == 0 ? 2 : 4);
    return QStringLiteral(" (") + g_PROGNOSE_sTendenz[g].mid(at, 1) + u')';
}

} // namespace

// The column keys in their order, indexed from 1; entry 0 stays a default key. textOf, prepare,
// matches and fillTipRowCells use these positions as plain numbers, so moving, adding or removing
// a key means changing the numbers there as well. The list is built on the first call and then
// kept.
const std::array<widgets::ColumnKey, kTipRowColumns + 1>& tipRowKeys()
{
    static const std::array<widgets::ColumnKey, kTipRowColumns + 1> keys = [] {
        namespace c = evaluation::columns;
        std::array<widgets::ColumnKey, kTipRowColumns + 1> k;
        const widgets::ColumnKey fixed[] = {c::kReihennr, c::kSchein, c::kTippfeld, c::kZW0};
        for (int i = 1; i <= 4; ++i)
            k[std::size_t(i)] = fixed[i - 1];
        // Fifteen game columns are always present, at 5 to 19; with a bet type of fewer games the
        // surplus cells stay empty.
        for (int g = 1; g <= 15; ++g)
            k[std::size_t(4 + g)] = widgets::ColumnKey::numbered(u"Tipp", g);
        const widgets::ColumnKey rest[] = {c::kZW1, c::kTreffer, c::kChance, c::kZW2, c::kTZ_ANZ_1, c::kTZ_ANZ_0, c::kTZ_ANZ_2,
            c::kTZ_ANZ_V, c::kZW3, c::kTZ_FOL_1, c::kTZ_FOL_0, c::kTZ_FOL_2, c::kTZ_FOL_V, c::kZW4, c::kTZ_WECHSEL, c::kZW5, c::kGT_ANZ_A,
            c::kGT_ANZ_B, c::kGT_ANZ_C, c::kGT_ANZ_V, c::kZW6, c::kGT_FOL_A, c::kGT_FOL_B, c::kGT_FOL_C, c::kGT_FOL_V, c::kZW7,
            c::kGT_WECHSEL, c::kZW8, c::kPWERT, c::kQUOTE1, c::kZW9, c::kFKZ, c::kFILTER};
        // The 33 remaining keys fill positions 20 to 52.
        for (int i = 0; i < 33; ++i)
            k[std::size_t(20 + i)] = rest[i];
        return k;
    }();
    return keys;
}

// Finds a column's number by its key text, ignoring case. 0 means not found, which is why the
// search and the numbering start at 1.
int tipRowColumn(const widgets::ColumnKey& key)
{
    const auto& keys = tipRowKeys();
    for (int i = 1; i <= kTipRowColumns; ++i)
        if (keys[std::size_t(i)].text().compare(key.text(), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// Gives the heading and the help text of a column. Signs, letters and names are taken from the
// tables at each call, so a change there shows up at the next one. Columns that have no entry
// here, such as the game columns, get an empty label.
ColumnLabel tipRowColumnLabel(const widgets::ColumnKey& key)
{
    const auto Z = [](int s) { return sym(s); };
    const auto P = [](int s) { return signName(s, true); };
    const auto G = [](int k) { return letter(k); };
    const auto GN = [](int k) { return className(k, false); };
    const auto GP = [](int k) { return className(k, true); };
    const QString& nl = kCrLf;
    // Shared texts of the sign runs and the base-tip runs.
    const auto signRun = [&](int s) {
        return QStringLiteral("Anzeige der höchsten Folge an ") + P(s) + QStringLiteral(" (") + Z(s)
               + QStringLiteral("), die in den aufgelisteten Tippreihen vorkommen.") + nl + QStringLiteral("Anders ausgedrückt: wie viele ")
               + P(s) + QStringLiteral(" kommen in einer Tippreihe maximal hintereinander vor.");
    };
    // The parameter which must begin with the quote and bracket that close the column letter
    // opened just before it; last goes on its own line below.
    const auto classRun = [&](int k, const QString& which, const QString& last) {
        return QStringLiteral("Anzeige der höchsten Folge an ") + GP(k) + QStringLiteral(" (") + G(k)
               + QStringLiteral("), die in den aufgelisteten Tippreihen vorkommen.") + nl + QStringLiteral("Anders ausgedrückt: wie viele ")
               + GP(k) + QStringLiteral(" kommen in einer Tippreihe maximal hintereinander vor.") + nl + QStringLiteral("Der '") + GN(k)
               + QStringLiteral("' (Spalte '") + G(k) + which + nl + last;
    };
    // This sentence is left open on purpose: the columns that use it append their own ending.
    const QString variants = QStringLiteral("Anzeige der höchsten Folge an GT-Varianten (") + G(2) + QStringLiteral(" und ") + G(3)
                             + QStringLiteral("), die in den gelisteten Tippreihen vorkommen.") + nl + QStringLiteral("Anders ausgedrückt: wie viele ")
                             + GP(2) + QStringLiteral(" und ") + GP(3);
    // The comparisons below use upper-case literals, so the key is brought to upper case first.
    const QString k = key.text().toUpper();
    if (k == QLatin1String("TZ_ANZ_1"))
        return {QStringLiteral("Anzahl Heimsiege (") + P(1) + u')',
                QStringLiteral("Anzeige der Anzahl an Heimsiege (") + Z(1) + QStringLiteral("), die in den gelisteten Tippreihen vorkommen.") + nl
                    + QStringLiteral("Anders ausgedrückt: auf wie viele Heimsiege wurden in einer Tippreihe getippt")};
    if (k == QLatin1String("TZ_ANZ_0"))
        return {QStringLiteral("Anzahl Unentschieden (") + P(0) + u')',
                QStringLiteral("Anzeige der Anzahl an Unentschieden (") + Z(0) + QStringLiteral("), die in den gelisteten Tippreihen vorkommen.")
                    + nl + QStringLiteral("Anders ausgedrückt: auf wie viele Unentschiedenn wurden in einer Tippreihe getippt")};
    if (k == QLatin1String("TZ_ANZ_2"))
        return {QStringLiteral("Anzahl Gastsiege (") + P(2) + u')',
                QStringLiteral("Angezeigt wird, wie viele ") + P(2) + QStringLiteral(" in der jeweiligen Tippreihe enthalten sind")};
    if (k == QLatin1String("TZ_ANZ_V"))
        return {QStringLiteral("Anzahl Varianten (") + P(0) + QStringLiteral(" und ") + P(2) + u')',
                QStringLiteral("Angezeigt wird, wie viele ") + P(0) + QStringLiteral(" und ") + P(2)
                    + QStringLiteral(" in der jeweiligen Tippreihe enthalten sind")};
    if (k == QLatin1String("TZ_FOL_1"))
        return {QStringLiteral("Heimsiege (") + P(1) + QStringLiteral(") hintereinander"), signRun(1)};
    if (k == QLatin1String("TZ_FOL_0"))
        return {QStringLiteral("Unentschieden (") + P(0) + QStringLiteral(") hintereinander"), signRun(0)};
    if (k == QLatin1String("TZ_FOL_2"))
        return {QStringLiteral("Gastsiege (") + P(2) + QStringLiteral(") hintereinander"), signRun(2)};
    if (k == QLatin1String("TZ_FOL_V"))
        return {QStringLiteral("Anzahl Varianten (") + P(0) + QStringLiteral(" und ") + P(2) + QStringLiteral(") hintereinander"),
                QStringLiteral("Anzeige der höchsten Folge an Varianten (") + Z(0) + QStringLiteral(" und ") + Z(2)
                    + QStringLiteral("), die in den gelisteten Tippreihen vorkommen.") + nl + QStringLiteral("Anders ausgedrückt: wie viele ")
                    + P(0) + QStringLiteral(" und ") + P(2) + QStringLiteral(" kommen in einer Tippreihe maximal hintereinander vor.")};
    if (k == QLatin1String("TZ_WECHSEL"))
        return {QStringLiteral("Wechsel der Tippkennzeichen"),
                QStringLiteral("Anzeige der Anzahl, wie oft das Tippkennzeichen in einer Tippreihe wechselt.") + nl
                    + QStringLiteral("Für jede Tippreihe wird der Verlauf der Wechsel von 1, ") + Z(0)
                    + QStringLiteral(",2 im Sprechblasentext angezeigt")};
    if (k == QLatin1String("GT_ANZ_A"))
        return {QStringLiteral("Anzahl Grundtipps (") + G(1) + u')',
                QStringLiteral("Anzeige der Anzahl, wie oft der Grundtipp in einer Tippreihe vorkommt.")};
    if (k == QLatin1String("GT_ANZ_B"))
        return {QStringLiteral("Anzahl Ausweichtipps (") + G(2) + u')',
                QStringLiteral("Anzeige der Anzahl, wie oft der Ausweichtipp in einer Tippreihe vorkommt.")};
    if (k == QLatin1String("GT_ANZ_C"))
        return {QStringLiteral("Anzahl Überraschungen (") + G(3) + u')',
                QStringLiteral("Anzeige der Anzahl, wie oft Überraschungen in einer Tippreihe vorkommen.")};
    if (k == QLatin1String("GT_ANZ_V"))
        return {QStringLiteral("Anzahl GT-Varianten (") + G(2) + QStringLiteral(" und ") + G(3) + u')',
                variants + QStringLiteral(" kommen in einer Tippreihe vor.")};
    if (k == QLatin1String("GT_FOL_A"))
        return {QStringLiteral("Grundtipps (") + G(1) + QStringLiteral(") hintereinander"),
                classRun(1,
                         QStringLiteral("') ist das linksstehende Tippkennzeichen im Tipp-Plan und steht für den"),
                         QStringLiteral("vom Tipper als der am wahrscheinlichsten betrachtete Spielausgang."))};
    if (k == QLatin1String("GT_FOL_B"))
        return {QStringLiteral("Ausweichtipps (") + G(2) + QStringLiteral(") hintereinander"),
                classRun(2,
                         QStringLiteral("') ist das zweite Tippkennzeichen im Tipp-Plan und steht für den"),
                         QStringLiteral("vom Tipper als der als zweitwahrscheinlichst betrachtete Spielausgang."))};
    if (k == QLatin1String("GT_FOL_C"))
        return {QStringLiteral("Überraschungen (") + G(3) + QStringLiteral(") hintereinander"),
                classRun(3,
                         QStringLiteral("') ist das dritte Tippkennzeichen im Tipp-Plan und steht für den"),
                         QStringLiteral("vom Tipper als der als unwahrscheinlichste betrachtete Spielausgang."))};
    if (k == QLatin1String("GT_FOL_V"))
        return {QStringLiteral("Anzahl der höchsten Folge an Grundtipp-Varianten"),
                variants + QStringLiteral(" kommen in einer Tippreihe maximal hintereinander vor.")};
    if (k == QLatin1String("GT_WECHSEL"))
        return {QStringLiteral("Wechsel der Grundtippart"),
                QStringLiteral("Anzeige der Anzahl, wie oft die Grundtippart in einer Tippreihe wechselt.") + nl
                    + QStringLiteral("Für jede Tippreihe wird der Verlauf der Wechsel von Grundtipp, Ausweichtipp") + nl
                    + QStringLiteral("und Überraschung im Sprechblasentext angezeigt.")};
    if (k == QLatin1String("PWERT"))
        return {QStringLiteral("Wahrscheinlichkeit"),
                QStringLiteral("Anzeige der Wahrscheinlichkeit mittels dem sogenannten 'p-Wert' dieser Tippreihe.") + nl
                    + QStringLiteral("Die Höhe des p-Wertes hängt von der zugrundeliegenden Prognoseart ab.")};
    if (k == QLatin1String("QUOTE1"))
        return {QStringLiteral("1. Rang-Quote"),
                QStringLiteral("Anzeige der Quote, die diese Tippreihe im 1. Rang theoretisch ") + nl
                    + QStringLiteral("erzielen würde, wenn sie als Gewinnreihe eintreffen würde.") + nl
                    + QStringLiteral("Die Höhe der 1. Rang-Quote hängt von der zugrundeliegenden Prognoseart ab.")};
    return {};
}

// The p-value as its column shows it, rounded to two places. The explanations start from rawPValue
// instead, so that rounding doesn't enter their figures.
double rowPValue(std::int32_t nReihe)
{
    return core::RoundHalfUp(rawPValue(viewOf(nReihe)), 2);
}

// The estimated first-rank quote: the factor of rank 1 times the fair odds of the tipped signs,
// rounded to a whole amount.
double rowQuote1(std::int32_t nReihe)
{
    const RowView v = viewOf(nReihe);
    double q = g_WETTART_dRangFaktor[1];
    for (int g = 1; g <= v.n; ++g)
        q *= fairOdds(g, v.s[g]);
    return core::RoundHalfUp(q, 0);
}

// The count explanation of a sign kind (classes false) or a base-tip kind (classes true).
static QString countExplanation(bool classes, int kind, std::int32_t nReihe)
{
    // Two passes over the games: the first counts the matches, because the heading states the
    // number and needs singular or plural; the second writes the game lines and numbers the
    // matches from 1.
    const RowView v = viewOf(nReihe);
    const auto of = [&](int g) { return classes ? ofClassKind(kind, v.c[g]) : ofSignKind(kind, v.s[g]); };
    const auto name = [&](bool plural) { return classes ? className(kind, plural) : signName(kind, plural); };
    int m = 0;
    for (int g = 1; g <= v.n; ++g)
        m += of(g) ? 1 : 0;
    QString text = m >= 1 ? QStringLiteral("In dieser Tippreihe gibt es ") + QString::number(m) + u' ' + name(m != 1) + u':'
                          : QStringLiteral("In dieser Tippreihe gibt es keine ") + name(true) + QStringLiteral(" (")
                                + (classes ? letter(kind) : sym(kind)) + QStringLiteral("):");
    text += kCrLf + kCrLf;
    int j = 0;
    for (int g = 1; g <= v.n; ++g) {
        // With sign kinds the sign appears twice, in brackets and after them; with base-tip kinds
        // the class letter takes the second place.
        text += padded(g) + QStringLiteral(". Spiel: (") + sym(v.s[g]) + QStringLiteral(")  ") + (classes ? letter(v.c[g]) : sym(v.s[g]));
        if (of(g))
            text += QStringLiteral(" = ") + padded(++j) + QStringLiteral(". ") + name(false);
        text += kCrLf;
    }
    return text;
}

// iArt is a sign kind from 0 to 3, with 3 for the variants.
QString TIPPREIHEN_FUNC_sTippzeichenAnzahlErklärung(int iArt, std::int32_t nReihe)
{
    return countExplanation(false, iArt, nReihe);
}

// iArt is a class from 1 to 4, with 4 for the variants.
QString TIPPREIHEN_FUNC_sGrundtippAnzahlErklärung(int iArt, std::int32_t nReihe)
{
    return countExplanation(true, iArt, nReihe);
}

// Spells out the multiplication behind the p-value, one line per game: the value so far, the
// factor and the new value. The last line therefore ends with the value that rawPValue yields,
// here formatted to two places.
QString TIPPREIHEN_FUNC_sPWertErklärung(std::int32_t nReihe)
{
    const RowView v = viewOf(nReihe);
    const double base = g_WETTART_nBasiswert100 / 100.0;
    QString text = QStringLiteral("Die Grundlage für die Berechnung der Wahrscheinlichkeit") + kCrLf
                   + QStringLiteral("ist die im Programmteil 'Tipp-Plan und Tipp-Basis'") + kCrLf + QStringLiteral("ausgewählte ")
                   + g_PROGNOSE_sTabellenName[std::size_t(table())] + kCrLf + kCrLf + QStringLiteral("Berechnet wird der 'p-Wert' wie folgt: 3^")
                   + QString::number(v.n) + QStringLiteral(" = ") + core::Format(base, u"#,###.00") + kCrLf
                   + QStringLiteral("Der Basiswert wird mit der jew. Spielprognose multipliziert:") + kCrLf + kCrLf;
    // The running value is carried on unrounded; rounding happens just in the printed text, so a
    // line multiplied by hand may differ in the last digit.
    double b = base;
    for (int g = 1; g <= v.n; ++g) {
        const double p = probability(g, v.s[g]);
        const double next = b * p;
        // Blanks in front and the cut to the last five characters align the factors: 0.33 is
        // printed with one leading blank.
        text += padded(g) + QStringLiteral(". Spiel: ") + sym(v.s[g]) + QStringLiteral("  ") + prognosisValue(g, v.s[g]) + QStringLiteral("  ")
                + core::Format(b, u"#,##0.00") + QStringLiteral("  x ") + (QStringLiteral("     ") + core::Format(p, u"0.00")).right(5)
                + QStringLiteral(" = ") + core::Format(next, u"#,##0.00") + u'p' + kCrLf;
        b = next;
    }
    return text;
}

// Shows the quote as a quotient of the theoretical quote and the p-value. Base value times rank
// factor, divided by base value times the probabilities, leaves the factor divided by the
// probabilities. This equals rowQuote1 as long as the probability table holds the reciprocals of
// the fair odds, so the two tables must be kept in step.
QString TIPPREIHEN_FUNC_sQuote1Erklärung(std::int32_t nReihe)
{
    const RowView v = viewOf(nReihe);
    const double theoretical = g_WETTART_nBasiswert100 / 100.0 * g_WETTART_dRangFaktor[1];
    return QStringLiteral("Errechnung der 1. Rang-Quote aufgrund des p-Wertes:") + kCrLf
           + QStringLiteral("Theoretische Quote : p-Wert = geschätzte 1. Rang-Quote") + kCrLf + core::Format(theoretical, u"#,###,###")
           + QStringLiteral(" Euro : ") + core::Format(rawPValue(v), u"0.00000000") + QStringLiteral("p = ")
           + core::Format(rowQuote1(nReihe), u"#,##0") + QStringLiteral(" Euro für den 1. Rang");
}

namespace {

// The figures of a row that its cell texts show.
struct RowFigures {
    // The decoded row is kept with the figures so that the texts of the game columns and the
    // tooltips needn't read the matrix again.
    RowView v;
    int hits = 0;
    int signCount[4] = {}, signRun[4] = {}, signChanges = 0;   // by sign kind 0, 1, 2, 3 (variants)
    int classCount[5] = {}, classRun[5] = {}, classChanges = 0; // by class 1..4 (4: variants)
};

// Works out the figures in one go, so that filling a whole line decodes the row and counts its
// kinds once for the cell texts.
RowFigures figuresOf(std::int32_t r)
{
    RowFigures f;
    f.v = viewOf(r);
    const RowView& v = f.v;
    for (int g = 1; g <= v.n; ++g) {
        // The hit table gives the amount that this sign adds in this game, and the sum over the
        // games is the number of hits.
        f.hits += g_TIPPREIHEN_iTrefferTab[v.s[g] * 16 + g];
        // A change needs a predecessor; without this test game 1 would be compared with the unused
        // entry 0.
        if (g > 1) {
            f.signChanges += v.s[g] != v.s[g - 1] ? 1 : 0;
            f.classChanges += v.c[g] != v.c[g - 1] ? 1 : 0;
        }
    }
    for (int t = 0; t <= 3; ++t) {
        int run[16] = {};
        f.signRun[t] = longestRun(v, false, t, run);
        for (int g = 1; g <= v.n; ++g)
            f.signCount[t] += ofSignKind(t, v.s[g]) ? 1 : 0;
    }
    // Classes are counted from 1, so entry 0 of the class arrays stays 0.
    for (int u = 1; u <= 4; ++u) {
        int run[16] = {};
        f.classRun[u] = longestRun(v, true, u, run);
        for (int g = 1; g <= v.n; ++g)
            f.classCount[u] += ofClassKind(u, v.c[g]) ? 1 : 0;
    }
    return f;
}

// The sign kinds of the count and run columns in their order: 1, draw, 2, variants.
constexpr int kSignKinds[4] = {1, 0, 2, 3};

// The text of one cell by column number. Signs 1, 1, 0, 2 give 2 in column 24 and 2 in column 27,
// the variants. The p-value, the quote and the filter state are fetched through r, the rest from f
// and place, so f must belong to the same row.
QString textOf(const RowFigures& f, int column, std::int32_t r, const LinePlace& place)
{
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    switch (column) {
    case 1: return QString::number(place.number);
    case 2: return QString::number(place.slip);
    case 3: return QString::number(place.field);
    case 21: return QString::number(f.hits);
    // The chances are the hits so far plus the open games: 8 hits with 3 games open give 11.
    // Without open games the cell stays empty.
    case 22: return o > 0 ? QString::number(f.hits + o) : QString();
    case 34: return QString::number(f.signChanges);
    case 46: return QString::number(f.classChanges);
    case 48: return core::Format(rowPValue(r), u"#0.00");
    case 49: return core::Format(rowQuote1(r), u"#,##0");
    case 51: return QString::number(vvTipp.state(r));
    case 52: return g_FILTERUNG_sFilterText[std::size_t(vvTipp.state(r))];
    default: break;
    }
    // Column 5 is game 1. A column beyond the bet type's number of games has no text.
    if (column >= 5 && column <= 19)
        return column - 4 <= f.v.n ? sym(f.v.s[column - 4]) : QString();
    // The columns follow the order of kSignKinds, not the sign values: column 25 has index 1 and
    // thus shows kind 0, the draws.
    if (column >= 24 && column <= 27)
        return QString::number(f.signCount[kSignKinds[column - 24]]);
    if (column >= 29 && column <= 32)
        return QString::number(f.signRun[kSignKinds[column - 29]]);
    // Classes stand in their own order, so column 36 is class 1 and column 39 the variants.
    if (column >= 36 && column <= 39)
        return QString::number(f.classCount[column - 35]);
    if (column >= 41 && column <= 44)
        return QString::number(f.classRun[column - 40]);
    // The separator columns end here, and so does a column number outside the list.
    return QString();
}

} // namespace

// Prepares the test whether the cells of a column start with text, so that matches needs just
// table lookups for each row. The result holds the bet type, hits, open games and matrix size of
// this moment; after a change to one of them it must be prepared again. On false the object keeps
// its earlier state, and the caller has to compare the cell texts itself.
bool TipRowPrefix::prepare(int column, const QString& text)
{
    // These columns show plain whole numbers. The p-value and the quote are formatted and the
    // filter text is free text, so they aren't handled here.
    const bool numeric = (column >= 1 && column <= 3) || column == 21 || column == 22 || (column >= 24 && column <= 27)
                         || (column >= 29 && column <= 32) || column == 34 || (column >= 36 && column <= 39)
                         || (column >= 41 && column <= 44) || column == 46 || column == 51;
    const bool sign = column >= 5 && column <= 19;
    if (text.isEmpty() || !(numeric || sign))
        return false;
    column_ = column;
    // The limit of 15 keeps the games within the 16-entry rows that the vector sum reads.
    games_ = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    never_ = false;
    // A sign column has three possible texts, so the answer for each sign is worked out in advance
    // and the number part is skipped.
    if (sign) {
        for (int s = 0; s < 3; ++s)
            signMatches_[s] = sym(s).startsWith(text, Qt::CaseInsensitive);
        return true;
    }
    // A number's text is ASCII digits (and a minus): no other character, and no letter, can
    // match, so the text is compared byte by byte.
    length_ = int(text.size());
    // A text as long as text_ or longer counts as matching nothing, which also keeps the copy loop
    // below from writing past the buffer.
    never_ = length_ >= int(sizeof text_);
    for (int i = 0; i < length_ && !never_; ++i) {
        const char16_t ch = text.at(i).unicode();
        never_ = ch >= 128;
        text_[i] = char(ch);
    }
    // Stores the answers for small values, so that matches mostly needs one lookup: the text "1"
    // fits 1 and 10 to 19, but not 2 or 21. digits has room for four characters, so small_ must
    // not grow beyond 10000 entries.
    for (int v = 0; v < int(std::size(small_)) && !never_; ++v) {
        char digits[4];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        small_[v] = end - digits >= length_ && std::memcmp(digits, text_, std::size_t(length_)) == 0;
    }
    // What each game adds for the byte stored for it (bytes beyond the signs read as sign 0),
    // as the cell texts count it.
    const auto byGame = [this](const auto& value) {
        // Filled for each of the 256 byte values, so matches can use the raw byte as an index
        // without testing it first.
        for (int g = 1; g <= games_; ++g)
            for (int b = 0; b < 256; ++b) {
                const int s = b < 3 ? b : 0;
                byGame_[g][b] = std::int16_t(value(g, s, g_TIPPREIHEN_iGrundtippArt[std::size_t(s * 16 + g)]));
            }
    };
    const auto hits = [](int g, int s, int) { return g_TIPPREIHEN_iTrefferTab[std::size_t(s * 16 + g)]; };
    added_ = 0;
    // The order of the branches matters. Columns 1 to 3, 21, 22 and 51 are taken out first, so "up
    // to 27" below means just 24 to 27, and "up to 32" just 29 to 32.
    if (column <= 3) {
        figure_ = Figure::Place;
    } else if (column == 21 || column == 22) {
        figure_ = Figure::Sum;
        byGame(hits);
        // The open games are the same for each row, so they are added once as a constant instead
        // of game by game.
        added_ = column == 22 ? g_TIPPREIHEN_iAnzOffeneSpiele : 0;
        never_ = never_ || (column == 22 && g_TIPPREIHEN_iAnzOffeneSpiele <= 0); // the cell stays empty
    } else if (column == 51) {
        figure_ = Figure::State;
    } else if (column <= 27 || (column >= 36 && column <= 39)) {
        figure_ = Figure::Sum;
        const int kind = column <= 27 ? kSignKinds[column - 24] : column - 35;
        byGame([&](int, int s, int c) { return (column <= 27 ? ofSignKind(kind, s) : ofClassKind(kind, c)) ? 1 : 0; });
    } else if (column <= 32 || (column >= 41 && column <= 44)) {
        // For runs the table says 1 or 0, whether the game belongs to the kind; matches then
        // counts the consecutive ones.
        figure_ = Figure::Run;
        const int kind = column <= 32 ? kSignKinds[column - 29] : column - 40;
        byGame([&](int, int s, int c) { return (column <= 32 ? ofSignKind(kind, s) : ofClassKind(kind, c)) ? 1 : 0; });
    } else {
        figure_ = Figure::Changes;
        // For changes the table holds the sign or class itself, not a 0 or 1, because matches
        // compares neighbouring games with each other.
        byGame([&](int, int s, int c) { return column == 34 ? s : c; });
    }
    // The vector sum is allowed just for sums in which each game adds 0 or 1. If the hit table
    // holds another value for one of the games, matches falls back to adding game by game.
    wordwise_ = figure_ == Figure::Sum;
    for (int g = 1; g <= games_; ++g)
        for (int s = 0; s < 3; ++s) {
            wordwise_ = wordwise_ && (byGame_[g][s] == 0 || byGame_[g][s] == 1);
            adds_[s][g] = std::uint8_t(byGame_[g][s] == 1 ? 1 : 0);
        }
    // The last row from which 16 bytes can be read without leaving the matrix. With 120 bytes and
    // a stride of 12 this is (120 - 16) / 12 = 8: row 8 starts at 96 and the read ends at 112,
    // while from row 9 it would end at 124. -1 switches the vector path off.
    const std::ptrdiff_t bytes = std::ptrdiff_t(vvTipp.bytes());
    lastWhole_ = bytes >= 16 && vvTipp.stride() > 0 ? (bytes - 16) / vvTipp.stride() : -1;
    return true;
}

#if defined(__SSE2__)
namespace {
// This load demands an address aligned to 16 bytes, so the rows of adds_ must stay aligned that
// way; an unaligned one can crash.
__m128i load(const std::uint8_t (&bytes)[16]) { return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes)); }
} // namespace
#endif

// The general comparison for values that small_ doesn't cover. The buffer is large enough for an
// int with its sign.
bool TipRowPrefix::numberMatches(int value) const
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return end - digits >= length_ && std::memcmp(digits, text_, std::size_t(length_)) == 0;
}

// Tells whether the cell of row r starts with the prepared text. It is valid just after prepare
// has returned true, and its counting must stay the same as in figuresOf and textOf.
bool TipRowPrefix::matches(std::int32_t r, const LinePlace& place) const
{
    if (never_)
        return false;
    const std::uint8_t* row = vvTipp.row(r);
    const int n = games_;
    if (column_ >= 5 && column_ <= 19) {
        const int g = column_ - 4;
        // A game column beyond the bet type's games has an empty cell, which can't start with the
        // non-empty text.
        return g <= n && signMatches_[row[g] < 3 ? row[g] : 0];
    }
    int value = 0;
    switch (figure_) {
    case Figure::Place:
        value = column_ == 1 ? place.number : column_ == 2 ? place.slip : place.field;
        break;
    case Figure::Sum:
        value = added_;
#if defined(__SSE2__)
        // Rows behind lastWhole_ take the plain loop below, since a 16-byte read there would run
        // past the end of the matrix. Both ways give the same sum.
        if (wordwise_ && r <= lastWhole_) {
            // The bytes holding sign 1, sign 2 and any other (sign 0), each picked out where
            // that sign adds 1, and the bytes summed.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
            const __m128i one = _mm_cmpeq_epi8(v, _mm_set1_epi8(1));
            const __m128i two = _mm_cmpeq_epi8(v, _mm_set1_epi8(2));
            const __m128i other = _mm_andnot_si128(_mm_or_si128(one, two), _mm_set1_epi8(-1));
            // A byte belongs to exactly one of the three masks, so joining the parts with "or"
            // loses nothing, and each byte of the result is 0 or 1.
            const __m128i adds = _mm_or_si128(_mm_or_si128(_mm_and_si128(other, load(adds_[0])), _mm_and_si128(one, load(adds_[1]))),
                                              _mm_and_si128(two, load(adds_[2])));
            // The sum of differences to zero adds up the bytes of each 8-byte half separately, so
            // the low and the high half are added afterwards.
            const __m128i sums = _mm_sad_epu8(adds, _mm_setzero_si128());
            value += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
            break;
        }
#endif
        for (int g = 1; g <= n; ++g)
            value += byGame_[g][row[g]];
        break;
    case Figure::Run:
        for (int g = 1, run = 0; g <= n; ++g) {
            // A game outside the kind resets the run, as in longestRun, and value keeps the
            // longest length reached.
            run = byGame_[g][row[g]] == 1 ? run + 1 : 0;
            value = std::max(value, run);
        }
        break;
    case Figure::Changes:
        // Starts at game 2, since the first game has no predecessor.
        for (int g = 2; g <= n; ++g)
            value += byGame_[g][row[g]] != byGame_[g - 1][row[g - 1]] ? 1 : 0;
        break;
    case Figure::State:
        value = vvTipp.state(r);
        break;
    }
    // Cast to unsigned, a negative value becomes very large and so goes to numberMatches instead
    // of indexing in front of the table.
    return unsigned(value) < std::size(small_) ? small_[value] : numberMatches(value);
}

// For a single cell the whole set of figures is still worked out; for a full line fillTipRowCells
// is the cheaper way.
QString tipRowCellText(int column, std::int32_t r, const LinePlace& place)
{
    return textOf(figuresOf(r), column, r, place);
}

// Fills the cells of one line, indexed by column number from 1: texts first, then colours and
// tooltips. cells needs room up to index kTipRowColumns. The order matters towards the end, where
// tooltips are put together from cells already filled.
void fillTipRowCells(RowCells& cells, std::int32_t r, const LinePlace& place, bool withSlipColours)
{
    // The cells may come from another line, and not each column gets a colour or tooltip below, so
    // leftovers are cleared first.
    for (RowCell& c : cells)
        c = RowCell();
    const RowFigures f = figuresOf(r);
    const RowView& v = f.v;
    const int n = v.n;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    for (int i = 1; i <= kTipRowColumns; ++i)
        cells[std::size_t(i)].text = textOf(f, i, r, place);
    if (withSlipColours) {
        // Lines of the same slip share a background and the next slip number gets the other one,
        // so the slips stand out as bands in the first three columns.
        const Colour slip = place.slip % 2 == 0 ? rgb(216, 228, 248) : kButtonFace;
        cells[1].back = cells[2].back = cells[3].back = slip;
    }
    const int h = f.hits;
    // The row wins if its hits reach the lowest prize rank: with 14 games and 3 ranks that is more
    // than 11, thus 12, 13 or 14. The game cells then take their colours from the prize table.
    const bool prize = h > n - g_WETTART_iAnzRaenge;
    for (int g = 1; g <= n; ++g) {
        RowCell& c = cells[std::size_t(4 + g)];
        c.tip = g_TIPPREIHEN_sSpielText[std::size_t(v.s[g] * 16 + g)];
        c.back = prize ? g_TIPPREIHEN_nZeichenFarbeGewinn[std::size_t(v.s[g] * 16 + g)] : g_TIPPREIHEN_nZeichenFarbe[std::size_t(v.s[g] * 16 + g)];
    }
    cells[21].back = g_TIPPREIHEN_nTrefferFarbe[std::size_t(h)];
    cells[21].tip = g_TIPPREIHEN_sTrefferText[std::size_t(h)];
    // Hits plus open games are capped at 15 to stay within the colour table.
    cells[22].back = g_TIPPREIHEN_nChancenFarbe[std::size_t(std::min(h + o, 15))];
    cells[22].tip = g_TIPPREIHEN_sTrefferText[std::size_t(h)];
    for (int i = 0; i < 4; ++i) {
        cells[std::size_t(24 + i)].tip = TIPPREIHEN_FUNC_sTippzeichenAnzahlErklärung(kSignKinds[i], r);
        cells[std::size_t(29 + i)].tip = signRunText(v, kSignKinds[i]);
    }
    // Just a place for the counts that the two change texts hand back; the cells already have
    // theirs from f.
    int changes = 0;
    cells[34].tip = signChangeText(v, changes);
    for (int u = 1; u <= 4; ++u) {
        cells[std::size_t(35 + u)].tip = TIPPREIHEN_FUNC_sGrundtippAnzahlErklärung(u, r);
        cells[std::size_t(40 + u)].tip = classRunText(v, u);
    }
    cells[46].tip = classChangeText(v, changes);
    cells[48].tip = TIPPREIHEN_FUNC_sPWertErklärung(r);
    // Reuses the tooltip of column 48, which therefore has to be set before this line.
    cells[49].tip = QStringLiteral("Zuerst wird die Wahrscheinlichkeit mittels p-Wert errechnet.") + kCrLf + cells[48].tip + kCrLf
                    + TIPPREIHEN_FUNC_sQuote1Erklärung(r);
    // Uses the cell's own text, which the loop over the columns has filled above.
    cells[51].tip = QStringLiteral("Interne Filterkennziffer ") + cells[51].text;
}

} // namespace evaluation
