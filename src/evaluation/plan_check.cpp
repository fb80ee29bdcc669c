/*
 * Compares the tip plan with the results game by game and records the findings as colours in the
 * globals and as tooltips and a column tag in the marks. A main game is wrong when its plan lacks
 * the result's sign, or when the plan has it but no played row does. The two goal games are then
 * judged together, and their text also names the main games marked red. The red background is
 * therefore more than display: it is the state the second step reads, so the main games must be
 * checked first.
 */
#include "evaluation/plan_check.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"

namespace evaluation {

namespace {

using platform::kCrLf;

// The phrase ends with an open quote mark, which the caller closes after the plan's signs: two
// ways and the plan "10" give "ein Zweiweg '10' getippt".
QString wayPhrase(int ways)
{
    switch (ways) {
    case 1: return QStringLiteral("eine Bank '");
    case 2: return QStringLiteral("ein Zweiweg '");
    default: return QStringLiteral("ein Dreiweg '");
    }
}

int signOf(const QString& r)
{
    if (r == QLatin1String("1"))
        return 1;
    if (r == QLatin1String("2"))
        return 2;
    return 0; // the draw symbol, whatever letter
}

// No played row carries the result's sign in the game (only judged outside a run and with rows).
bool noPlayedRowWith(int g, const QString& r)
{
    return !g_TIPP_logFilterungLäuft && g_TIPP_nAnzTippsGespielt > 0 && g_STRUKTUR_nAnzDivStrukturen[6][g][signOf(r)] == 0;
}

void setNormal(int g)
{
    g_SPIELPLAN_nTotoKZFarbeVorne[g] = kBlue;
    g_SPIELPLAN_nTotoKZFarbeHinten[g] = kGreen;
}

void setError(int g)
{
    // checkSuperMatch looks for exactly this red background to find the wrong main games, so
    // another error colour here would have to be changed there too.
    g_SPIELPLAN_nTotoKZFarbeVorne[g] = kYellow;
    g_SPIELPLAN_nTotoKZFarbeHinten[g] = kRed;
}

QString joinLines(QStringList lines)
{
    lines.prepend(QString()); // entry 0 unused
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

// The verdict lines of one goal game (14 or 15) from line index first; true when wrong.
bool goalVerdict(QStringList& lines, int first, int g)
{
    // The verdict takes one line, or two when the sign was planned but not played, so the caller
    // must leave lines first and first + 1 free. The returned flag decides whether the super match
    // as a whole counts as wrong.
    const QString& r = g_SPIELPLAN_sTotoKZ[g];
    const bool met = r.isEmpty() || g_TIPPPLAN_sGrundtipp[g].contains(r);
    if (!met) {
        lines[first] = QStringLiteral("Diese Vorhersage traf nicht ein!");
        return true;
    }
    if (!r.isEmpty() && noPlayedRowWith(g, r)) {
        lines[first] = QStringLiteral("Diese Vorhersage traf zwar ein, aber in den gespielten Tippreihen befinden sich");
        lines[first + 1] = QStringLiteral("keine Tippreihen mit dieser Toranzahl.");
        return true;
    }
    lines[first] = QStringLiteral("Diese Vorhersage traf ein!");
    return false;
}

void checkSuperMatch(PlanCheckMarks& marks)
{
    setNormal(14);
    setNormal(15);
    if (g_SPIELPLAN_sTotoKZ[14].isEmpty() && g_SPIELPLAN_sTotoKZ[15].isEmpty()) {
        marks.columnTag.clear();
        marks.tooltip[14].clear();
        marks.tooltip[15].clear();
        return;
    }
    // Each part has fixed slots: 0..3 the home team, 4..7 the away team, 8..10 why the pair is
    // wrong, 11..13 the faulty main games. The parts are filled independently of each other, and a
    // part that does not apply leaves its slots empty.
    QStringList lines(14); // lines 1..14 at indices 0..13
    bool wrong = false;
    if (!g_TIPPPLAN_sGrundtipp[14].isEmpty()) {
        lines[0] = QStringLiteral("Lt. Tipp-Plan wurde für die Heimmannschaft getippt, dass sie");
        lines[1] = SPIELPLAN_FUNC_sTorbedingungText(14);
        wrong |= goalVerdict(lines, 2, 14);
    }
    if (!g_TIPPPLAN_sGrundtipp[15].isEmpty()) {
        // The leading line break separates this part from the home team's; it is dropped when that
        // part is missing, so the text does not begin with a gap.
        lines[4] = (lines[0].isEmpty() ? QString() : kCrLf) + QStringLiteral("Lt. Tipp-Plan wurde für die Gastmannschaft getippt, dass sie");
        lines[5] = SPIELPLAN_FUNC_sTorbedingungText(15);
        wrong |= goalVerdict(lines, 6, 15);
    }
    // The numbers come from the stored colours, not from a new comparison, so errors found by an
    // earlier check of other games are listed too.
    QStringList faulty;
    for (int g = 1; g <= g_WETTART_iAnzHauptspiele; ++g)
        if (g_SPIELPLAN_nTotoKZFarbeHinten[g] == kRed)
            faulty << QString::number(g);
    const QString list = faulty.join(QStringLiteral(", "));
    // Tells one game from several by the length of the text: a single number has at most two
    // characters ("9", "13"), while two numbers have at least four ("1, 2"). It selects between
    // "einen Fehler im Spiel" and "Fehler in den Spielen".
    const bool shortList = list.size() < 3;
    if (wrong) {
        marks.columnTag = QStringLiteral("Das Superspiel wurde falsch getippt!");
        lines[8] = kCrLf + QStringLiteral("Damit das Superspiel als richtig getippt bewertet wird, müssen");
        lines[9] = QStringLiteral("sowohl die geschossenen Tore von der Heim- als auch von der");
        lines[10] = QStringLiteral("Gastmannschaft richtig getippt worden sein - das war nicht der Fall!");
        if (!list.isEmpty()) {
            lines[11] = kCrLf + QStringLiteral("Dieser Fehler hat keine Auswirkungen, denn das Superspiel kommt");
            lines[12] = QStringLiteral("ja erst dann zur Auswertung, wenn alle anderen Spiele richtig");
            lines[13] = (shortList ? QStringLiteral("getippt worden sind. Es gibt aber einen Fehler im Spiel ")
                                   : QStringLiteral("getippt worden sind. Es gibt aber Fehler in den Spielen ")) + list + u'.';
        }
        // Both goal games turn red even if only one was missed, because the bet counts only as a
        // pair; they share one tooltip for the same reason.
        setError(14);
        setError(15);
    } else {
        marks.columnTag = QStringLiteral("Das Superspiel wurde richtig getippt!");
        if (!list.isEmpty()) {
            lines[11] = kCrLf + QStringLiteral("Das richtige Tippen des Superspiels nützt leider nichts, denn es");
            lines[12] = QStringLiteral("kommt ja erst dann zur Anwendung, wenn alle anderen Spiele");
            lines[13] = (shortList ? QStringLiteral("richtig getippt wurden. Es gibt aber einen Fehler im Spiel ")
                                   : QStringLiteral("richtig getippt wurden. Es gibt aber Fehler in den Spielen ")) + list + u'.';
        }
    }
    marks.tooltip[14] = marks.tooltip[15] = joinLines(lines);
}

} // namespace

void checkPlanAgainstResults(PlanCheckMarks& marks, int gridRows, int iVonSpiel, int iBisSpiel)
{
    // A grid whose row count differs from the last game number is left alone, with all marks as
    // they were.
    if (gridRows != g_WETTART_iLetzteSpielNr)
        return;
    // An end of 0 stands for the last main game. The loop below also keeps the range within 1..15,
    // the indices the marks have room for.
    if (iBisSpiel == 0)
        iBisSpiel = g_WETTART_iAnzHauptspiele;
    for (int g = std::max(1, iVonSpiel); g <= iBisSpiel && g <= 15; ++g) {
        // Each game in the range is reset before it is judged, so a mark from an earlier result
        // goes away once the game is right or has no result.
        setNormal(g);
        marks.tooltip[g].clear();
        const QString& r = g_SPIELPLAN_sTotoKZ[g];
        if (r.isEmpty())
            continue;
        const QString& plan = g_TIPPPLAN_sGrundtipp[g];
        const int ways = g_TIPP_iWegeJeSpiel[g];
        if (!plan.contains(r)) {
            if (ways == 0)
                continue; // nothing planned for this game yet: nothing to mark, the others are still checked
            marks.tooltip[g] = joinLines({QStringLiteral("Lt. Tipp-Plan wurde in diesem Spiel ") + wayPhrase(ways) + plan + QStringLiteral("' getippt."),
                                          QStringLiteral("Das war leider falsch, denn das Spiel wird mit ")
                                              + (r == QLatin1String("N") || r == QLatin1String("X") ? QStringLiteral("einem '") : QStringLiteral("einer '"))
                                              + r + QStringLiteral("' gewertet.")});
            marks.columnTag = QStringLiteral("Fehler im Tipp-Plan!");
            setError(g);
        } else if (noPlayedRowWith(g, r)) {
            marks.tooltip[g] = joinLines({QStringLiteral("Lt. Tipp-Plan wurde in diesem Spiel zwar ") + wayPhrase(ways) + plan + QStringLiteral("' getippt,"),
                                          QStringLiteral("es wurde jedoch keine einzige Tippreihe mit dem Tippkennzeichen ") + r + QStringLiteral(" gespielt!")});
            marks.columnTag = QStringLiteral("Tippkennzeichen ist nicht im Tipp vorhanden!");
            setError(g);
        }
    }
    // Runs after the loop because it reads the colours set there. If the range reached games 14
    // and 15, their single marks are replaced by the joint ones.
    if (g_WETTART_iAnzHauptspiele != g_WETTART_iLetzteSpielNr && g_WETTART_iLetzteSpielNr >= 15)
        checkSuperMatch(marks);
}

} // namespace evaluation

// Turns the signs planned for a goal game into a sentence: "1" is exactly one goal, the draw
// symbol none, "2" two or more, and two signs together join their conditions.
QString SPIELPLAN_FUNC_sTorbedingungText(int iSpiel)
{
    const QString& p = g_TIPPPLAN_sGrundtipp[iSpiel];
    const QString& d = g_WETTART_sTippzeichen[0];
    const auto is = [&](std::initializer_list<QString> signs) {
        // The order of the signs does not matter, so "12" and "21" read the same. The length test
        // keeps a plan with all three signs from passing as a pair; it counts one character per
        // sign.
        if (p.size() != qsizetype(signs.size()))
            return false;
        for (const QString& s : signs)
            if (!p.contains(s))
                return false;
        return true;
    };
    const QString one = QStringLiteral("1"), two = QStringLiteral("2");
    if (p == one)
        return QStringLiteral("genau ein Tor schiessen muss.");
    // Without the test for an empty symbol, an empty plan would equal it and read as "no goal".
    if (!d.isEmpty() && p == d)
        return QStringLiteral("kein Tor schiessen darf.");
    if (p == two)
        return QStringLiteral("zwei oder mehr Tore schiessen muss.");
    if (is({one, d}))
        return QStringLiteral("maximal ein Tor schiessen darf.");
    if (is({one, two}))
        return QStringLiteral("mindestens ein Tor schiessen muss.");
    if (is({d, two}))
        return QStringLiteral("kein Tor schiessen darf oder mindestens 2 Tore schiessen muss.");
    return QStringLiteral("es egal ist, ob oder wie viele Tore sie schiesst.");
}
