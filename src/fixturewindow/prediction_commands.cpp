/*
 * Builds the menus of the percentage and odds tables and carries out the item that was clicked,
 * working directly on the global prediction tables. A click function gets the shown type and the
 * item number, usually asks first, then changes the tables and returns an After value that tells
 * the window what to redraw or evaluate. The item numbers are positions in the menu vectors, so a
 * menu builder and its click function must be changed together. Copy items carry their target type
 * in the menu entry, and the click functions rebuild the menu to find it.
 */
#include "fixturewindow/prediction_commands.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "predictions/conversions.h"
#include "predictions/prediction_tables.h"
#include "reductions/odds_grid.h"

namespace fixturewindow {

namespace {

// The lines joined by line breaks (the joiner skips entry 0).
QString joined(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

// Each command asked here overwrites the list's percentages or odds: Return answers No.
bool ask(const QStringList& lines, const QString& title)
{
    // Anything other than Yes counts as a refusal, so closing the box leaves the tables alone.
    return yvMsgBoxText(joined(lines), vbYesNo | vbQuestion | vbDefaultButton2, title) == vbYes;
}

// Fills five entries in a row from first on, one for each type except t, and leaves no gap for the
// skipped type. With first = 2 and t = 3, items 2 and 3 lead to types 1 and 2, items 4 to 6 to
// types 4 to 6. The menu must already have these entries, and t must be 1 to 6, or six would be
// written.
void copyItems(std::vector<MenuItem>& menu, int first, int t, const QString& prefix)
{
    int item = first;
    for (int u = 1; u <= 6; ++u)
        if (u != t)
            menu[item++] = {prefix + g_PROGNOSE_sArtName[u], u};
}

// Copies type t into u after the question and tells that it was done; false on No.
bool copyType(int t, int u)
{
    const QString from = QStringLiteral("Die Prozentwerte und Quoten der Prognoseart '") + g_PROGNOSE_sArtName[t] + u'\'';
    if (!ask({QStringLiteral("Sollen die Prozentwerte und Quoten der Prognoseart '") + g_PROGNOSE_sArtName[t] + u'\'',
              QStringLiteral("in die Prognoseart '") + g_PROGNOSE_sArtName[u] + QStringLiteral("' übertragen werden?")},
             QStringLiteral("Übertragung in andere Prognoseart")))
        return false;
    copyPredictionKind(t, u);
    QStringList z{from, QStringLiteral("wurden komplett in die Prognoseart '") + g_PROGNOSE_sArtName[u] + QStringLiteral("' übertragen.")};
    yvMsgBoxText(joined(z), vbOKOnly, QStringLiteral("Übertragung wurde durchgeführt"));
    return true;
}

// The odds of type u rewritten from those of type t on the random reduction's coarse grid.
void oddsOnGrid(int t, int u)
{
    // The converter takes arrays of one type indexed by game, so the rows of t and u are copied
    // out of the global tables first. Entry 0 stays unused.
    std::array<reductions::Odds, 16> quelle{}, ziel{};
    std::array<QString, 16> spieltag{};
    for (int g = 1; g <= 15; ++g)
        for (int o = 0; o <= 2; ++o) {
            quelle[g][o] = g_PROGNOSE_vvQuote[t][g][o];
            // The target starts with the odds u already has, so a game the converter does not
            // touch gets its own values back in the loop below.
            ziel[g][o] = g_PROGNOSE_vvQuote[u][g][o];
            spieltag[g] = g_SPIELPLAN_sSpieltag[g];
        }
    // A block divisor of 0 or less counts as not set and is replaced by 18.
    const int divisor = g_ZK_iBlockdivisor[0] > 0 ? g_ZK_iBlockdivisor[0] : 18;
    ZK_Quoten_In_Prozente_Umrechnen(quelle, ziel, spieltag, predictions::games(), divisor);
    for (int g = 1; g <= 15; ++g)
        for (int o = 0; o <= 2; ++o)
            g_PROGNOSE_vvQuote[u][g][o] = ziel[g][o];
}

} // namespace

// The setting is read afresh on each call, so a change in the user file takes effect at once. A
// missing entry gives 3, and so does a number outside 1 to 6 such as 0 or 7, which keeps the
// result usable as a table index.
int tendencyType()
{
    const int t = INI_FUNC_iGetInteger(QStringLiteral("Prognosearten"), QStringLiteral("Auslosung"), 3, g_WETTART_sUserIni);
    return t >= 1 && t <= 6 ? t : 3;
}

int tendenciesToPercentages()
{
    // Read once and kept, so the question, the conversion and the returned type all speak of the
    // same type.
    const int t = tendencyType();
    if (!ask({QStringLiteral("Die amtlichen Tendenzen können in Prozentwerte umgerechnet werden."),
              QStringLiteral("Lt. der Wettartdatei für ") + g_WETTART_sLandname + QStringLiteral(" korrespondiert die Prognoseart "),
              u'\'' + g_PROGNOSE_sArtName[t] + QStringLiteral("' mit den amtlichen Tendenzen."), QString(),
              QStringLiteral("Soll in die Prozent-Tabelle dieser Prognoseart übertragen werden?")},
             QStringLiteral("Umrechnung Tendenzen in Prozentwerte")))
        return 0;
    convertTendenciesToPercentages(t);
    return t;
}

std::vector<MenuItem> percentMenu(int t)
{
    // Nine entries let the item number serve directly as the index, with entry 0 left empty.
    std::vector<MenuItem> menu(9);
    menu[1] = {QStringLiteral("Prozente in Quoten umrechnen für: ") + g_PROGNOSE_sArtName[t]};
    copyItems(menu, 2, t, QStringLiteral("Prozente && Quoten übertragen nach: "));
    // For other types entry 7 keeps its empty caption, which hides it and also makes
    // percentMenuClick ignore it.
    if (t == tendencyType())
        menu[7] = {QStringLiteral("Umrechnung in Amtliche Tendenzen")};
    menu[8] = {QStringLiteral("Schließen")};
    return menu;
}

std::vector<MenuItem> oddsMenu(int t)
{
    std::vector<MenuItem> menu(9);
    menu[1] = {QStringLiteral("Quoten 1:1 in Prozente umrechnen")};
    menu[2] = {QStringLiteral("Quoten in Prozente umrechnen, Remis darf nicht niedrigster Wert werden")};
    // The copies start one place later than in the percentage menu because two conversions come
    // first. For t = 1 item 3 leads to type 2 and item 7 to type 6.
    copyItems(menu, 3, t, QStringLiteral("Quoten && Prozente übertragen nach: "));
    menu[8] = {QStringLiteral("Schließen ")};
    return menu;
}

// Every head of the percentage and odds tables opens the menu of the head "-1-", so every one offers these seven
// items. The second head's own menu with the one item "Die Prozentwerte für diese Tabelle auf 34-33-33
// zurücksetzen" is never opened by any click, so it is not built.
std::vector<MenuItem> resetMenu()
{
    // The order percentages, odds, both is repeated for one type and for all types. resetMenuClick
    // computes its action from this order, so an item cannot be moved here alone.
    return {{},
            {QStringLiteral("Die Prozentwerte für diese Prognoseart zurücksetzen (34-33-33)")},
            {QStringLiteral("Die Quoten für diese Prognoseart zurücksetzen (3,00-3,00-3,00)")},
            {QStringLiteral("Die Prozentwerte und Quoten für diese Prognoseart zurücksetzen")},
            {QStringLiteral("Die Prozentwerte für alle Prognosearten zurücksetzen (34-33-33)")},
            {QStringLiteral("Die Quoten für alle Prognosearten zurücksetzen (3,00-3,00-3,00)")},
            {QStringLiteral("Die Prozentwerte und Quoten für alle Prognosearten zurücksetzen")},
            {QStringLiteral("Schließen")}};
}

After resetMenuClick(int t, int item)
{
    if (item < 1 || item > 6)
        return After::Nothing;
    const bool all = item >= 4;
    // Item 5 gives all = true and (5 - 1) % 3 = 1, the odds of types 1 to 6. Item 3 gives all =
    // false and 2 % 3 = 2, both tables of the shown type.
    const int kind = (item - 1) % 3; // 0 percentages, 1 odds, 2 both
    const QString scope = all ? QStringLiteral("alle Prognosearten") : QStringLiteral("diese Prognoseart");
    // Kind 2 shares the percentage wording here, and its second line adds the odds to the
    // question.
    const QString first = kind == 1 ? QStringLiteral("Sollen die Quoten für ") + scope + QStringLiteral(" auf die Standardwerte")
                                    : QStringLiteral("Sollen die Prozentwerte für ") + scope + QStringLiteral(" auf die Standardwerte");
    const QString second = kind == 0   ? QStringLiteral("34%-33%-33% zurückgesetzt werden?")
                           : kind == 1 ? QStringLiteral("3,00-3,00-3,00 zurückgesetzt werden?")
                                       : QStringLiteral("34%-33%-33% und die Quoten auf 3,00-3,00-3,00 zurückgesetzt werden?");
    const QString title = !all ? QStringLiteral("Prognoseart: ") + g_PROGNOSE_sArtName[t]
                          : item == 6 ? QStringLiteral("Komplettlöschung aller Tabellen")
                                      : QStringLiteral("Komplettlöschung");
    if (ask({first, second}, title)) {
        // The reset functions take a first and a last type, both included; a single type is the
        // range from t to t.
        const int von = all ? 1 : t, bis = all ? 6 : t;
        if (kind != 1)
            SPIELPLAN_Prozentprognose_Zurücksetzen(von, bis);
        if (kind != 0)
            SPIELPLAN_Quotenprognose_Zurücksetzen(von, bis);
    }
    return After::ShowAndEvaluate;
}

// The caller must pass the type for which the menu was opened, since the copy targets depend on
// it.
After percentMenuClick(int t, int item)
{
    const auto menu = percentMenu(t);
    if (item == 1) {
        if (!ask({QStringLiteral("Sollen die Quoten aufgrund den Prozentwerten errechnet werden?")},
                 QStringLiteral("Umrechnung Prozentwerte in Buchmacherquoten")))
            return After::Nothing;
        // A game without a usable percentage is told and nothing changes.
        return convertPercentagesToOdds(t) ? After::ShowOdds : After::Nothing;
    }
    if (item >= 2 && item <= 6 && menu[item].target) {
        // The answer is not needed: a copy changes the tables of the target type, so the shown
        // type looks the same after Yes and No.
        copyType(t, menu[item].target);
        return After::Nothing;
    }
    // This conversion runs without a question, and only for the type whose menu offers the item.
    if (item == 7 && !menu[7].caption.isEmpty()) {
        convertPercentagesToTendencies(t);
        return After::ShowAndEvaluate;
    }
    return After::Nothing;
}

After oddsMenuClick(int t, int item)
{
    const auto menu = oddsMenu(t);
    // Both items convert all odds of the type; they differ in the explanation put before the
    // question and in how the draw is treated.
    if (item == 1 || item == 2) {
        QStringList z;
        if (item == 2)
            z << QStringLiteral("Die Prozentwerte werden aufgrund der Buchmacher-Quoten errechnet. Dabei wird ")
              << QStringLiteral("jedoch so vorgegangen, dass der Prozentwert für das Unentschieden nicht der")
              << QStringLiteral("niedrigste der drei Werte sein darf.") << QString();
        z << QStringLiteral("Sollen die Prozentwerte aufgrund den Quoten errechnet werden?");
        if (!ask(z, QStringLiteral("Umrechnung Buchmacher-Quoten in Prozentwerte")))
            return After::Nothing;
        convertOddsToPercentages(t, item == 1 ? predictions::OddsMode::OneToOne : predictions::OddsMode::DrawNotLowest);
        return After::ShowAndEvaluate;
    }
    // This menu's copy also puts the odds of the target on the coarse grid and shows the target.
    if (item >= 3 && item <= 7 && menu[item].target && copyType(t, menu[item].target)) {
        // The copy has to come first: it fills u with the exact odds of t, and this step then
        // replaces them by their grid values. The odds of t stay exact. After a No the condition
        // above fails and neither step happens.
        oddsOnGrid(t, menu[item].target);
        return After::ShowTarget;
    }
    return After::Nothing;
}

} // namespace fixturewindow
