/*
 * Measures how the forecasts did against the results in g_SPIELPLAN_sTotoKZ. evaluate runs the
 * display options in order: it derives the option's table, turns the ranking into a list of games
 * by position, loads the values and has evaluateOption count hits and figures. The derivation must
 * come first, since hit classes and rank positions are read from the tables in
 * fixtures::g_prediction. Those are numbered 0 for no forecast, 1 to 6 for percentages, 7 to 12
 * for odds and 13 for tendencies. Smaller helpers turn the figures into texts, flags and colours
 * for display.
 */
#include "predictions/evaluation.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "fixtures/fixture_list.h"
#include "predictions/prediction_tables.h"
#include "predictions/ranking.h"
#include "predictions/sign_order.h"

#include <QStringList>

#include <algorithm>

namespace predictions {

int optionTable(int option, int shownType)
{
    switch (option) {
    case ShowTendencies: return 13;
    case ShowPercentages: return shownType;
    // Type 2 therefore has its percentage results in table 2 and its odds results in table 8.
    case ShowOdds: return shownType + 6;
    default: return 0;
    }
}

// An empty text yields 0, the same as a draw, so callers test for an empty result before they use
// the value.
int resultValue(const QString& sTotoKZ) { return core::CLngOrZero(core::Int(core::Val(sTotoKZ))); }

std::array<bool, 14> tablesWithData()
{
    const auto& p = fixtures::g_prediction;
    std::array<bool, 14> flag{};
    flag[0] = true;
    const int n = games();
    // One differing outcome in one game is enough to mark a table as filled.
    for (int t = 1; t <= 6; ++t)
        for (int g = 1; g <= n; ++g) {
            // A text comparison on purpose: "34,0" is something the user typed.
            if (p.vvProzent[t][g][1] != u"34" || p.vvProzent[t][g][0] != u"33" || p.vvProzent[t][g][2] != u"33")
                flag[t] = true;
            if (p.vvQuote[t][g][1] != 3.0 || p.vvQuote[t][g][0] != 3.0 || p.vvQuote[t][g][2] != 3.0)
                flag[t + 6] = true;
        }
    for (int g = 1; g <= n; ++g)
        if (p.sTendenz[g] != u"4-3-3")
            flag[13] = true;
    return flag;
}

// For each position the games are scanned from 1 upwards and the first match wins. A game without
// a rank matches whichever position is being sought, so it can take several of them. With ranks 1,
// 1 and 3 no game holds position 2: it is reported as missing, and the later positions stay 0.
RankPositions rankPositions(int table, int n)
{
    RankPositions rp;
    // The arrays have 16 slots and slot 0 is unused, hence 15 at most.
    n = std::clamp(n, 0, 15);
    for (int r = 1; r <= n; ++r) {
        for (int g = 1; g <= n; ++g) {
            const int v = core::CLngOrZero(core::Int(core::Val(fixtures::g_prediction.vvRangfolge[table][g])));
            if (v == 0)
                rp.unranked[g] = true;
            if (v == 0 || v == r) {
                rp.game[r] = g;
                break;
            }
        }
        if (rp.game[r] == 0) {
            rp.missingPosition = r;
            break;
        }
    }
    return rp;
}

int hitClass(int table, int game, int k)
{
    const auto& order = fixtures::g_prediction.vvZeichenfolge[table][game];
    // Whatever is neither the first nor the second sign counts as class C: with the order 1, 0, 2
    // a result of 2 gives 3.
    return k == order[1] ? 1 : k == order[2] ? 2 : 3;
}

namespace {

// Adds (sum) or multiplies (product) the value of the outcome that occurred.
void addFigure(int option, double& figure, const double values[16][3], int game, int k)
{
    // k indexes the three outcomes, so a result with another number is left out of the figure.
    if (k < 0 || k > 2)
        return;
    // Sums are rounded to a whole number after each addition, not at the end: 33.5 and 33.5 give
    // 34, then 67.5 becomes 68.
    if (option == ShowOdds)
        figure *= values[game][k];
    else
        figure = core::RoundHalfEven(figure + values[game][k]);
}

} // namespace

OptionFigures evaluateOption(int option, int table, bool hasData, const RankPositions& positions,
                             const StatArea areas[4], const double values[16][3])
{
    OptionFigures f;
    const auto& results = g_SPIELPLAN_sTotoKZ;
    const int n = games(), m = mainGames();
    const auto& p = fixtures::g_prediction;
    if (hasData) {
        // The three true entries keep the first finished game from counting as a change.
        // Afterwards just the class of the last finished game is true, so A, A, C, B gives two
        // changes.
        bool previous[4] = {false, true, true, true};
        for (int g = 1; g <= m; ++g) {
            if (results[g].isEmpty())
                continue;
            const int c = hitClass(table, g, resultValue(results[g]));
            ++f.hits[c];
            if (!previous[c])
                ++f.hits[4];
            for (int i = 1; i <= 3; ++i)
                previous[i] = i == c;
            // The marks are compared with the result as text. An empty mark cannot score, because
            // games without a result were skipped above.
            if (p.vvKracher[table][g] == results[g])
                ++f.hits[5];
            if (p.vvBombe[table][g] == results[g])
                ++f.hits[6];
        }
        // Changes are shown only once every main result is in.
        for (int g = 1; g <= m; ++g)
            if (results[g].isEmpty())
                f.hits[4] = 0;
        // Classes are recorded for the whole list, including games beyond the main ones counted
        // above.
        for (int g = 1; g <= n; ++g)
            if (!results[g].isEmpty())
                f.gameClass[g] = hitClass(table, g, resultValue(results[g]));
    }
    // 1 and 0 are the neutral starts of a product and a sum, so an area without a finished game
    // ends with that value.
    const double start = option == ShowOdds ? 1.0 : 0.0;
    f.whole = start;
    // This walks rank positions 1 to m, so the ranking decides which games enter the figure.
    if (hasData)
        for (int r = 1; r <= m; ++r) {
            const int g = positions.game[r];
            if (g > 0 && !results[g].isEmpty())
                addFigure(option, f.whole, values, g, resultValue(results[g]));
        }
    for (int a = 1; a <= 3; ++a) {
        f.area[a] = start;
        // A start of 0 or less marks an unused area. An area reaching past the list is cut at n.
        if (!hasData || areas[a].from <= 0)
            continue;
        for (int r = areas[a].from; r <= std::min(areas[a].to, n); ++r) {
            const int g = positions.game[r];
            if (g <= 0 || results[g].isEmpty())
                continue;
            const int k = resultValue(results[g]);
            ++f.areaHits[a][hitClass(table, g, k)];
            addFigure(option, f.area[a], values, g, k);
        }
    }
    return f;
}

// For the classes 1, 1, 2, 0, 3 the letters are "AAB_-C". The longest runs are A 2, B 1 and C 1,
// while V reaches 2, since the game without a class is passed over between B and C.
HitSequence hitSequence(const std::array<int, 16>& gameClass, int n)
{
    HitSequence s;
    std::array<int, 5> run{};
    for (int g = 1; g <= std::min(n, 15); ++g) {
        const int c = gameClass[std::size_t(g)];
        s.letters += c >= 1 && c <= 3 ? QChar(u'A' + (c - 1)) : QChar(u'-');
        if (g == 3 || g == 6 || g == 9)
            s.letters += u'_';
        if (c < 1 || c > 3)
            continue;
        for (int k = 1; k <= 3; ++k)
            run[std::size_t(k)] = k == c ? run[std::size_t(k)] + 1 : 0;
        run[4] = c == 1 ? 0 : run[4] + 1;
        for (int k = 1; k <= 4; ++k)
            s.longest[std::size_t(k)] = std::max(s.longest[std::size_t(k)], run[std::size_t(k)]);
    }
    return s;
}

// Row 0 is set to zero as well, so that the array is fully defined; evaluate passes it in
// uninitialised.
void optionValues(int option, int shownType, double values[16][3])
{
    for (int g = 0; g <= 15; ++g)
        for (int k = 0; k <= 2; ++k)
            values[g][k] = g == 0 || option == ShowNoPrognosis ? 0.0
                           : option == ShowTendencies          ? inputValue(Kind::Tendencies, 0, g, k)
                           : option == ShowPercentages         ? inputValue(Kind::Percentages, shownType, g, k)
                                                           : inputValue(Kind::Odds, shownType, g, k);
}

QString formatProduct(double p)
{
    // The limits are tested from the largest down. From ten million on the decimal is dropped, so
    // 12345678 becomes "12 Mio", and values from 100 up to a million are rounded half up to whole
    // numbers.
    if (p >= 1e9)
        return core::Format(p / 1e9, u"0.0") + QStringLiteral(" Mrd");
    if (p >= 1e7)
        return core::Format(p / 1e6, u"0") + QStringLiteral(" Mio");
    if (p >= 1e6)
        return core::Format(p / 1e6, u"0.0") + QStringLiteral(" Mio");
    if (p >= 100)
        return core::Format(core::Int(p + 0.5), u"##,##0");
    return core::Format(p, u"0.00");
}

QString figureText(int option, double figure)
{
    // The cast cuts nothing off a sum, because addFigure already leaves whole numbers.
    return option == ShowOdds ? formatProduct(figure) : QString::number(qint64(figure));
}

std::array<bool, 4> differenceFlags(int shownType, int n)
{
    std::array<bool, 4> flag{};
    if (shownType < 1 || shownType > 6)
        return flag;
    const auto& p = fixtures::g_prediction;
    // Both result tables of one type are compared game by game; they lie six apart.
    const int a = shownType, b = shownType + 6;
    for (int g = 1; g <= std::clamp(n, 0, 15); ++g) {
        if (p.vvGrundtipp[a][g] != p.vvGrundtipp[b][g] || p.vvRangfolge[a][g] != p.vvRangfolge[b][g])
            flag[1] = true;
        if (p.vvKracher[a][g] != p.vvKracher[b][g])
            flag[2] = true;
        if (p.vvBombe[a][g] != p.vvBombe[b][g])
            flag[3] = true;
    }
    return flag;
}

TypeButtonColour typeButtonColour(int a, int shownType, const std::array<bool, 14>& hasData, bool isProtected)
{
    // The range test comes first because a and a + 6 index hasData.
    const bool filled = a >= 1 && a <= 6 && (hasData[a] || hasData[a + 6]);
    if (!filled && a != shownType)
        return TypeButtonColour::Plain;
    return isProtected ? TypeButtonColour::LightOrange : TypeButtonColour::LightGreen;
}

void deriveOptionTable(int option)
{
    switch (option) {
    case ShowNoPrognosis: PROGNOSE_Ergebnistabelle_Zurücksetzen(0); break;
    case ShowTendencies: SPIELPLAN_Tendenz_Zeichenfolge_Ermitteln(); break;
    case ShowPercentages: SPIELPLAN_Prozent_Zeichenfolge_Ermitteln(); break;
    default: SPIELPLAN_Quoten_Zeichenfolge_Ermitteln(); break;
    }
    // The ranking follows the sign derivation, and evaluate relies on both being done before it
    // reads positions.
    SPIELPLAN_Rangfolge_Ermitteln(option);
}

Evaluation evaluate(int shownOption, const StatArea areas[4])
{
    Evaluation e;
    // Clamped because the type becomes a table index.
    const int t = std::clamp(g_PROGNOSE_iPrognTab, 1, 6);
    const int n = games();
    e.hasData = tablesWithData();
    for (int o = ShowNoPrognosis; o <= ShowOdds; ++o) {
        const int table = optionTable(o, t);
        deriveOptionTable(o);
        // Set before the checks below, so a run that stops at the shown option still names its
        // table.
        if (o == shownOption)
            e.shownTable = table;
        const RankPositions positions = rankPositions(table, n);
        QStringList unranked;
        for (int g = 1; g <= n; ++g)
            if (positions.unranked[g])
                unranked << QString::number(g);
        // One message for all games of the table, not one per rank position.
        if (!unranked.isEmpty())
            yvMsgBoxText(QStringLiteral("Fehler 1985\r\nSpiele ohne Rangfolge: ") + unranked.join(QStringLiteral(", ")));
        if (positions.missingPosition > 0) {
            yvMsgBoxText(QStringLiteral("SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen\r\nRangplatz ")
                         + QString::number(positions.missingPosition)
                         + QStringLiteral(" gehört zu keinem Spiel; die Auswertung wurde abgebrochen."));
            // Leaves complete false and the differences unset. evaluatedOptions holds the number
            // of options finished before the stop, so a stop at option 2 returns 2.
            return e;
        }
        double values[16][3];
        optionValues(o, t, values);
        e.option[o] = evaluateOption(o, table, e.hasData[table], positions, areas, values);
        e.evaluatedOptions = o + 1;
    }
    e.differences = differenceFlags(t, n);
    e.complete = true;
    return e;
}

} // namespace predictions
