/*
 * Turns what is typed or clicked in a game's row into changes of the global plan arrays, and
 * builds the header tooltips of the same grid. Sign and rank edits arrive as the caller's cell
 * texts and are tidied in place before the plan takes them, so the caller can show the adjusted
 * cells. The order switch and the mark clicks work on the plan directly and rely on
 * g_TIPP_iWegeJeSpiel, so the ways must have been counted since the last change of a base tip. The
 * tooltips only read the bet type's signs and game count.
 */
#include "tipplan/plan_input.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/startup_tables.h"
#include "tipplan/plan_model.h"

#include <algorithm>

namespace tipplan {

// The closed-up cells are simply joined, so their order becomes the order of preference: {"1", "",
// "2"} is stored as "12". Only the counts are renewed here; the sign table and the plan views
// follow when TIPPPLAN_Wege_Auswerten runs.
void takeSignCells(int g, std::array<QString, 3>& cells)
{
    if (g < 1 || g > 15)
        return;
    // Moves B and C one place to the left: {"", "0", "2"} becomes {"0", "2", ""}. This has to come
    // before the test of B, because the shift decides what B holds.
    if (cells[0].isEmpty()) {
        cells[0] = cells[1];
        cells[1] = cells[2];
        cells[2].clear();
    }
    if (cells[1].isEmpty()) {
        cells[1] = cells[2];
        cells[2].clear();
    }
    // Marks belong to three-ways, so an empty third cell drops both. The test must follow the
    // shifting: {"1", "", "2"} loses its third cell only there.
    if (cells[2].isEmpty()) {
        g_TIPPPLAN_sKracher[g].clear();
        g_TIPPPLAN_sBomben[g].clear();
    }
    g_TIPPPLAN_sGrundtipp[g] = cells[0] + cells[1] + cells[2];
    TIPPPLAN_Wege_Zählen();
}

// A typed rank is taken away from the game that held it, and that game gets the smallest unused
// one. With n = 3 and ranks 1, 2, 3, a 1 typed for game 3 first turns game 1 into "0" and then
// into 3, giving 3, 2, 1. Only game r's rank is written to the plan here; the other games' new
// ranks stand in rf for the caller.
bool takeRankCell(int r, std::array<QString, 16>& rf, int n)
{
    n = std::clamp(n, 0, 15);
    if (r < 1 || r > n)
        return false;
    const QString typed = rf[r].trimmed();
    bool ok = false;
    const int rank = typed.toInt(&ok);
    // An emptied cell is not refused: it counts as unranked, and the last loop gives it the
    // smallest free rank.
    if (!typed.isEmpty() && (!ok || rank < 1 || rank > n)) {
        rf[r] = g_TIPPPLAN_sRangfolge[r]; // refused: the cell shows the plan's rank again
        return false;
    }
    bool taken[16] = {};
    // Reads a cell as 0..15, where 0 means no usable rank. The limit also keeps the result a valid
    // index into taken.
    const auto value = [&](int g) {
        bool okG = false;
        const int v = rf[g].trimmed().toInt(&okG);
        return okG && v >= 0 && v <= 15 ? v : 0;
    };
    // The previous holder must lose the rank before the taken ranks are collected, otherwise both
    // cells would look ranked and neither would get a new number.
    for (int g = 1; g <= n; ++g)
        if (g != r && rf[g] == rf[r])
            rf[g] = QStringLiteral("0");
    // Unranked cells set taken[0], which does no harm because the search for a free rank starts at
    // 1.
    for (int g = 1; g <= n; ++g)
        taken[value(g)] = true;
    for (int g = 1; g <= n; ++g) {
        if (value(g) != 0)
            continue;
        for (int k = 1; k <= n; ++k)
            if (!taken[k]) {
                rf[g] = QString::number(k);
                // Marked at once, so that the next unranked game cannot receive the same number.
                taken[k] = true;
                break;
            }
    }
    if (g_TIPPPLAN_sRangfolge[r] != rf[r])
        g_TIPPPLAN_sRangfolge[r] = rf[r];
    return true;
}

// Looks up the current base tip in the bet type's table of sign orders and steps to the next entry
// of the same way kind. The number of signs stays the same on such a step, so the way counts
// remain valid. A bank or two-way may however get different signs, and the sign table shows them
// only after TIPPPLAN_Wege_Auswerten.
bool switchOrder(int g)
{
    if (g < 1 || g > 15)
        return false;
    // First and last entry of each way kind in g_WETTART_sZeichenKombi, indexed by the number of
    // ways: 1 to 3 are banks, 4 to 9 two-ways, 10 to 15 three-ways. Index 0 is a filler, since
    // games without an entry have already returned.
    static const int kFirst[] = {0, 1, 4, 10};
    static const int kLast[] = {0, 3, 9, 15};
    const int wege = g_TIPP_iWegeJeSpiel[g];
    if (wege < 1 || wege > 3)
        return false; // no entry: there is no order to switch
    int next = 0;
    // Compared by sign value, so a base tip is found even if it spells the draw differently from
    // the table.
    for (int k = kFirst[wege]; k <= kLast[wege]; ++k)
        if (sameSigns(g_TIPPPLAN_sGrundtipp[g], g_WETTART_sZeichenKombi[k])) {
            // The last entry of a kind wraps to its first: a two-way at entry 9 goes on with entry
            // 4, not with the three-way at entry 10.
            next = k == kLast[wege] ? kFirst[wege] : k + 1;
            break;
        }
    const QString neu = next ? g_WETTART_sZeichenKombi[next] : QString();
    if (neu == g_TIPPPLAN_sGrundtipp[g])
        return false;
    g_TIPPPLAN_sGrundtipp[g] = neu;
    QString& k = g_TIPPPLAN_sKracher[g];
    QString& b = g_TIPPPLAN_sBomben[g];
    const QString second = neu.mid(1, 1);
    const QString third = neu.mid(2, 1);
    // Which marks are set stays the same; only their signs are taken anew from the new order. If
    // that is "120", a lone Kracher or a lone Bombe becomes "0", while with both set the Kracher
    // becomes "2" and the Bombe "0".
    if (!k.isEmpty() && b.isEmpty()) {
        k = third;
    } else if (!k.isEmpty()) {
        k = second;
        b = third;
    } else if (!b.isEmpty()) {
        b = third;
    }
    return true;
}

// Sets the Kracher on the third sign, or on the second when a Bombe is set: in "102" that is "2"
// or "0". Clicking again removes the Kracher and leaves the Bombe alone.
bool toggleKracher(int g)
{
    if (g < 1 || g > 15 || g_TIPP_iWegeJeSpiel[g] != 3)
        return false;
    QString& k = g_TIPPPLAN_sKracher[g];
    if (k.isEmpty())
        k = g_TIPPPLAN_sGrundtipp[g].mid(g_TIPPPLAN_sBomben[g].isEmpty() ? 2 : 1, 1);
    else
        k.clear();
    return true;
}

// Setting the Bombe puts it on the third sign and removes a Kracher, which as a lone mark stands
// on that same sign. To have both, the Bombe is set first and the Kracher after it.
bool toggleBombe(int g)
{
    if (g < 1 || g > 15 || g_TIPP_iWegeJeSpiel[g] != 3)
        return false;
    QString& k = g_TIPPPLAN_sKracher[g];
    QString& b = g_TIPPPLAN_sBomben[g];
    if (b.isEmpty()) {
        b = g_TIPPPLAN_sGrundtipp[g].mid(2, 1);
        k.clear();
    } else {
        // A Kracher beside a Bombe stands on the second sign; left alone it moves to the third. It
        // must copy the Bombe's sign before that is cleared.
        if (!k.isEmpty())
            k = b;
        b.clear();
    }
    return true;
}

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Puts an empty entry 0 ahead of the text, as orderLines does in its own list, so the first line
// of text is entry 1.
QString joinLines(std::initializer_list<QString> lines)
{
    QStringList l{QString()};
    l.append(QStringList(lines));
    return YV_FUNC_sZeilen_Verbinden(l, 0);
}

// The kind is passed as UTF-8 bytes because "Bänke" has an umlaut, which a Latin-1 conversion
// would garble.
QString signColumnText(const QString& c, const char* kind)
{
    return joinLines({QStringLiteral("Zusatzfunktion beim Klick auf die Spaltenüberschrift '") + c + QStringLiteral("':"),
                      QStringLiteral("In allen ") + QString::number(g_WETTART_iAnzSpiele) + QStringLiteral(" Spielen werden ")
                          + QString::fromUtf8(kind) + QStringLiteral(" eingesetzt, auf Wunsch"),
                      QStringLiteral("gleich an die aktuell eingestellte Prognose angepasst.")});
}

// Describes the steps that switchOrder makes, with the same wraps (3 to 1, 9 to 4, 15 to 10). The
// two must be changed together, or the tooltip announces an order that the click does not produce.
QString orderLines()
{
    QStringList l{QString(), QStringLiteral("Durch den Klick auf den grauen Wechselschalter kann die Grundtipp-"),
                  QStringLiteral("Reihenfolge innerhalb der jeweiligen Wegeart gewechselt werden:") + kBreak};
    const auto& z = g_WETTART_sZeichenKombi;
    for (int k = 1; k <= 15; ++k) {
        QString line;
        if (k <= 3)
            line = QStringLiteral("- Beim Klick auf die Bank '") + z[k] + QStringLiteral("' wechselt die Bank auf '")
                + z[k == 3 ? 1 : k + 1] + QStringLiteral("'");
        else if (k <= 9)
            line = QStringLiteral("- Beim Klick auf den Zweiweg '") + z[k] + QStringLiteral("' wechselt der Zweiweg auf '")
                + z[k == 9 ? 4 : k + 1] + QStringLiteral("'");
        else
            line = QStringLiteral("- Beim Klick auf den Dreiweg '") + z[k] + QStringLiteral("' wechselt der Dreiweg auf '")
                + z[k == 15 ? 10 : k + 1] + QStringLiteral("'");
        if (k == 3 || k == 9)
            line += kBreak;
        l << line;
    }
    return YV_FUNC_sZeilen_Verbinden(l, 0);
}

QString markFunctions()
{
    return joinLines({QStringLiteral("Zusatzfunktionen beim Klick auf die Spaltenüberschrift 'K' oder 'B':"),
                      QStringLiteral("- Sind bisher keine Kracher/Bomben gesetzt: Diese aufgrund der aktuellen Prognose einsetzen"),
                      QStringLiteral("- Sind Kracher/Bomben vorhanden: Alle löschen")});
}

// Used for both mark columns. It needs the caption of column C separately, because the caption
// handed in for those columns is their own.
QString surpriseLine(const QString& captionC)
{
    return QStringLiteral("die Überraschung '") + captionC
        + QStringLiteral("'. Kelvora bietet Filtermöglichkeiten für Kracher und Bomben an.") + kBreak;
}

} // namespace

// The texts are put together on each call, so they follow the signs and game count of the current
// bet type. Columns 3 to 5 are the sign cells and match kColA to kColC in plan_keys.h, so
// renumbering the grid affects both places.
ColumnInfo planColumnInfo(int column, const QString& caption, const QString& captionC)
{
    switch (column) {
    case 1:
        return {QStringLiteral("Bank, Zweiweg oder Dreiweg - Infotext mit Wechselfunktion"),
                joinLines({QStringLiteral("Aufgrund der Wegeart wird angezeigt, ob es sich um eine Bank,"),
                           QStringLiteral("einen Zwei- oder Dreiweg handelt. Beim Klick auf das Wort wird"),
                           QStringLiteral("die Art des Weges gewechselt.") + kBreak,
                           QStringLiteral("- Beim Klick auf 'Bank' wird aus der Bank ein 'Zweiweg'"),
                           QStringLiteral("- Beim Klick auf 'Zweiweg' wird aus dem Zweiweg ein 'Dreiweg'"),
                           QStringLiteral("- Beim Klick auf 'Dreiweg' wird aus dem Dreiweg eine 'Bank'") + kBreak,
                           QStringLiteral("Zusatzfunktion beim Klick auf die Spaltenüberschrift 'B/Z/D':"),
                           QStringLiteral("Der Tipp-Plan kann vollkommen gelöscht werden")})};
    case 2:
        return {QStringLiteral("Wechsel der Grundtipp-Reihenfolge"), orderLines()};
    case 3:
        return {QStringLiteral("'") + caption + QStringLiteral("' = Wahrscheinlichstes Ergebnis (Grundtipp)"),
                signColumnText(caption, "Bänke")};
    case 4:
        return {QStringLiteral("'") + caption + QStringLiteral("' = Zweitwahrscheinlichstes Ergebnis (Ausweichtipp)"),
                signColumnText(caption, "Zweiwege")};
    case 5:
        return {QStringLiteral("'") + caption + QStringLiteral("' = Drittwahrscheinlichstes Ergebnis (Überraschung)"),
                signColumnText(caption, "Dreiwege")};
    case 6:
        return {QStringLiteral("'K' = Kracher (große Überraschung)"),
                joinLines({QStringLiteral("Ein Kracher ist eine große Überraschung im Ausgang eines Spiels. Schon ein"),
                           QStringLiteral("Unentschieden, das ein Außenseiter gegen den klaren Favoriten erreicht, ist ein"),
                           QStringLiteral("Kracher; sein Sieg wäre dann die Bombe. Ist der Favorit weniger überlegen, gilt"),
                           QStringLiteral("der Sieg des Außenseiters als Kracher. Kracher und Bomben können nur in Dreiwegen"),
                           QStringLiteral("gesetzt werden und verfeinern"),
                           surpriseLine(captionC),
                           QStringLiteral("Kracher können manuell durch einen Mausklick in der Spalte 'K' gesetzt bzw. gelöscht"),
                           QStringLiteral("werden, sofern bei dem betreffenden Spiel ein Dreiweg eingesetzt ist.") + kBreak,
                           markFunctions()})};
    case 7:
        return {QStringLiteral("'B' = Bombe (Sensation)"),
                joinLines({QStringLiteral("Eine Bombe ist eine sensationelle Überraschung: ein totaler Außenseiter schlägt"),
                           QStringLiteral("den Favoriten. Ein Unentschieden in einer solchen Begegnung wäre ein Kracher."),
                           QStringLiteral("Kracher und Bomben können nur in Dreiwegen gesetzt werden und verfeinern"),
                           surpriseLine(captionC),
                           QStringLiteral("Bomben können manuell durch einen Mausklick in der Spalte 'B' gesetzt bzw. gelöscht"),
                           QStringLiteral("werden, sofern bei dem betreffenden Spiel ein Dreiweg eingesetzt ist.") + kBreak,
                           markFunctions()})};
    case 8:
        return {QStringLiteral("'RF' = Rangfolge"),
                joinLines({QStringLiteral("Die Rangfolge gibt die Reihenfolge der Favoriten an und ist für viele Tipper ein"),
                           QStringLiteral("wichtiges Kriterium. Das Spiel mit dem stärksten Favoriten erhält Rang 1, die"),
                           QStringLiteral("ausgeglichenste Begegnung wird durch die höchste"),
                           QStringLiteral("Rangfolgen-Nr. ") + QString::number(g_WETTART_iAnzSpiele)
                               + QStringLiteral(" symbolisiert. Kelvora legt großen Wert auf gute Prognose-Hilfsmittel"),
                           QStringLiteral("Anhand der vom Anwender gewählten Prognose-Tabelle und den Eingaben im Tipp-Plan"),
                           QStringLiteral("wird die Rangfolgen-Nummer im Tipp-Plan automatisch vergeben. Dabei haben beispiels-"),
                           QStringLiteral("weise Bänke Vorrang vor Zweiwegen und Zweiwege Vorrang vor Dreiwegen.")})};
    case 9:
        // Column 9 has two swap modes, told apart by its caption alone: "D" gets the direct mode's
        // text, and any other caption gets the text for "V".
        if (caption == QLatin1String("D"))
            return {QStringLiteral("'D' = Direkt-Tauschmodus"),
                    joinLines({QStringLiteral("Durch den Klick auf zwei Kontroll-Kästchen werden die beiden Spiele direkt"),
                               QStringLiteral("miteinander vertauscht. Das ist vor allem bei importierten Tipps wichtig, deren"),
                               QStringLiteral("Tipp-Plan in seiner Zusammensetzung nicht geändert werden darf: so lassen sich"),
                               QStringLiteral("Bänke auf andere Positionen bringen. Der Wechselschalter ändert dann das Zeichen"),
                               QStringLiteral("bzw. die Reihenfolge des Grundtipps. Reihenfolge ändern.") + kBreak,
                               QStringLiteral("Zusatzfunktion beim Klick auf die Spaltenüberschrift 'D':"),
                               QStringLiteral("Wechsel in den Verschiebe-Tauschmodus 'V'")})};
        return {QStringLiteral("'V' = Verschiebe-Tauschmodus"),
                joinLines({QStringLiteral("Das zuerst angeklickte Spiel wird an die Stelle des als zweites angeklickten"),
                           QStringLiteral("Spiels verschoben. Alle dazwischen liegenden Spiele rücken um eine Position in"),
                           QStringLiteral("Tauschrichtung weiter. Das Verschieben kann"),
                           QStringLiteral("von oben nach unten oder von unten nach oben stattfinden.") + kBreak,
                           QStringLiteral("Zusatzfunktion beim Klick auf die Spaltenüberschrift 'V':"),
                           QStringLiteral("Wechsel in den Direkt-Tauschmodus 'D'")})};
    default:
        return {};
    }
}

} // namespace tipplan
