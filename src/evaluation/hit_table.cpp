/*
 * Turns the results of the fixture cells into the hit table and the colours and texts that go with
 * it. The table holds a 1 for each sign that is right in a game, at index sign * 16 + game with
 * games from 1, and WordHits packs it into two words for counting whole rows.
 * TIPPREIHEN_Treffertabelle_Aufbauen also sets the number of open games, so it must run before
 * TIPPREIHEN_Treffertexte_Aufbauen, which builds its texts on that number. The results go into
 * global arrays.
 */
#include "evaluation/hit_table.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "fixtures/fixture_list.h"
#include "tipplan/plan_model.h"

namespace evaluation {

FixtureCells fromFixtureList()
{
    // Games are numbered from 1, so slot 0 of each array keeps its default.
    FixtureCells c;
    for (int g = 1; g <= 15; ++g) {
        c.number[g] = g_SPIELPLAN_sSpielnummer[g];
        c.countryCode[g] = g_SPIELPLAN_sLandKZ[g];
        c.home[g] = g_SPIELPLAN_sHeim[g];
        c.away[g] = g_SPIELPLAN_sGast[g];
        c.score[g] = g_SPIELPLAN_sTorErgebnis[g];
        c.resultSign[g] = g_SPIELPLAN_sTotoKZ[g];
        c.weekday[g] = g_SPIELPLAN_sSpieltag[g];
    }
    return c;
}

WordHits::WordHits(int n, const std::int16_t* tab, const std::uint8_t* matrixEnd) : n_(n), tab_(tab), end_(matrixEnd)
{
    // Byte g of the row (game g, 1..n) is counted where exactly one sign is right; a game
    // right for every sign adds one whatever its sign; open games never count.
    for (int g = 1; g <= n && g < 16; ++g) {
        // The sum tells the cases apart: 3 is right whatever the sign, 1 is a known result, 0 is
        // an open game and leaves its mask byte at 0.
        const int right = tab[g] + tab[16 + g] + tab[32 + g];
        if (right == 3) {
            ++constant_;
            continue;
        }
        if (right != 1)
            continue;
        const std::uint64_t sign = tab[g] ? 0 : (tab[16 + g] ? 1 : 2);
        // Game 10 with result sign 2 falls into word 1, byte 2: want_ gets 2 << 16 and mask_ gets
        // 1 << 16. Games stay below 16, so two words are enough.
        want_[g / 8] |= sign << (8 * (g % 8));
        mask_[g / 8] |= std::uint64_t(1) << (8 * (g % 8));
    }
}

namespace {

using platform::kCrLf;

// The sign a result cell names: 1, 0 (the draw symbol) or 2; -1 for anything else.
int resultSign(const QString& cell)
{
    // Compares with the sign texts of the bet type, so the draw symbol may differ between bet
    // types. An answer of -1 makes the caller treat the game as open.
    if (cell == g_WETTART_sTippzeichen[1])
        return 1;
    if (cell == g_WETTART_sTippzeichen[0])
        return 0;
    if (cell == g_WETTART_sTippzeichen[2])
        return 2;
    return -1;
}

// A game of the grid counted as right for every sign: cancelled under the bet type's rule 2.
// The rule is the bet type's own value, the one the fixture grid and result entry use too.
bool cancelledRight(const FixtureCells& cells, int g)
{
    return g_WETTART_logSpielausfall2 && cells.weekday[g] == QLatin1String("XX");
}

// The plan string completed to all three signs in its order of preference.
QString completedPlan(const QString& p)
{
    // One or two signs are filled up with the missing ones. With "0" as the draw symbol, "1"
    // becomes "102", "12" becomes "120" and "2" becomes "201". Any other text, such as an empty
    // one or one with three signs, is returned unchanged.
    const QString& d = g_WETTART_sTippzeichen[0];
    const QString one = QStringLiteral("1"), two = QStringLiteral("2");
    if (p == one || p == one + d)
        return one + d + two;
    if (p == d || p == d + one)
        return d + one + two;
    if (p == two || p == two + d)
        return two + d + one;
    if (p == one + two)
        return one + two + d;
    if (p == d + two)
        return d + two + one;
    if (p == two + one)
        return two + one + d;
    return p;
}

int signValue(QChar c)
{
    if (c == QLatin1Char('1'))
        return 1;
    if (c == QLatin1Char('2'))
        return 2;
    return 0; // the draw symbol, whatever letter it is
}

} // namespace
} // namespace evaluation

using namespace evaluation;

void TIPPREIHEN_Treffertabelle_Aufbauen(const FixtureCells& cells, bool logTrefferFärben, QString* sLabel)
{
    const int n = g_WETTART_iAnzSpiele;
    // Both values are built up in the loop below, so they start from 0 on each call.
    g_TIPPREIHEN_iAnzOffeneSpiele = 0;
    g_TIPPREIHEN_iLetztesOffenesSpiel = 0;
    for (int g = 1; g <= n; ++g) {
        // A cancelled game is right for all three signs and counts as known, so it is not added to
        // the open games even if its result cell is empty.
        const bool cancelled = cancelledRight(cells, g);
        for (int s = 0; s < 3; ++s)
            g_TIPPREIHEN_iTrefferTab[s * 16 + g] = cancelled ? 1 : 0;
        if (cancelled)
            continue;
        const int s = resultSign(cells.resultSign[g]);
        if (s >= 0) {
            g_TIPPREIHEN_iTrefferTab[s * 16 + g] = 1;
        } else {
            ++g_TIPPREIHEN_iAnzOffeneSpiele;
            // Ends up as the highest open game number: with games 5 and 9 open the count is 2 and
            // this is 9. It names the open game exactly only when the count is 1.
            g_TIPPREIHEN_iLetztesOffenesSpiel = g;
        }
    }

    for (int g = 1; g <= n; ++g) {
        // Stores the place of each sign in the plan's order of preference, 1 to 3. With "0" for
        // the draw, "21" becomes "210", so sign 2 gets 1, sign 1 gets 2 and the draw gets 3.
        const QString p = completedPlan(g_TIPPPLAN_sGrundtipp[g]);
        for (int i = 0; i < p.size() && i < 3; ++i)
            g_TIPPREIHEN_iGrundtippArt[signValue(p[i]) * 16 + g] = i + 1;
    }

    // Without colouring everything gets the neutral background. The hit table and the open games
    // are finished by now, so counting does not depend on this switch; sLabel is left untouched.
    if (!logTrefferFärben) {
        for (int k = 0; k <= n; ++k)
            g_TIPPREIHEN_nTrefferFarbe[k] = g_TIPPREIHEN_nChancenFarbe[k] = kInfoBackground;
        for (int g = 1; g <= n; ++g)
            for (int s = 0; s < 3; ++s)
                g_TIPPREIHEN_nZeichenFarbe[s * 16 + g] = g_TIPPREIHEN_nZeichenFarbeGewinn[s * 16 + g] = kInfoBackground;
        return;
    }

    for (int g = 1; g <= n; ++g) {
        const bool allRight = g_TIPPREIHEN_iTrefferTab[g] && g_TIPPREIHEN_iTrefferTab[16 + g] && g_TIPPREIHEN_iTrefferTab[32 + g];
        // All three signs are right only in a cancelled game, and its result cell must not decide
        // the colours then.
        const int right = allRight ? -1 : resultSign(cells.resultSign[g]);
        for (int s = 0; s < 3; ++s) {
            // These values stay for an open game, which is neither right nor wrong yet.
            Colour plain = kInfoBackground, prize = kInfoBackground;
            if (allRight) {
                plain = kLightGreen;
                prize = kGreen;
            } else if (right >= 0) {
                plain = s == right ? kLightGreen : kLightOrange;
                prize = s == right ? kGreen : kLightOrange;
            }
            g_TIPPREIHEN_nZeichenFarbe[s * 16 + g] = plain;
            g_TIPPREIHEN_nZeichenFarbeGewinn[s * 16 + g] = prize;
        }
    }

    // L is the highest number of hits without a prize: 13 games with 4 ranks give 9, so prizes
    // start at 10.
    const int L = n - g_WETTART_iAnzRaenge;
    for (int k = 0; k <= n; ++k) {
        const bool prize = k > L;
        g_TIPPREIHEN_nTrefferFarbe[k] = prize ? kGreen : kLightOrange;
        g_TIPPREIHEN_nChancenFarbe[k] = prize ? kYellow : kLightOrange;
    }
    // Levels that can still rise to a prize turn yellow. With L = 9 and 2 open games these are 8
    // and 9; without open games the loop does not run. The lower limit of 0 holds when more games
    // are open than levels exist below the prizes.
    for (int k = std::max(0, L + 1 - g_TIPPREIHEN_iAnzOffeneSpiele); k <= L; ++k)
        g_TIPPREIHEN_nTrefferFarbe[k] = kYellow;

    // With all results known there are no chances to mark, so the chance colours set above are
    // replaced by white.
    if (g_TIPPREIHEN_iAnzOffeneSpiele == 0) {
        if (sLabel)
            *sLabel = QStringLiteral("Treffer anzeigen:");
        for (int k = 0; k <= n; ++k)
            g_TIPPREIHEN_nChancenFarbe[k] = kWhite;
    } else if (sLabel) {
        *sLabel = QStringLiteral("Trefferchancen:");
    }
}

void TIPPREIHEN_Treffertexte_Aufbauen()
{
    const int n = g_WETTART_iAnzSpiele;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    const int L = n - g_WETTART_iAnzRaenge;
    const auto num = [](int v) { return QString::number(v); };
    // reach is the number of hits if all open games come right. With L = 9 and 2 open games, 7
    // hits reach 9 and win nothing, while 8 hits reach 10 and are still in the running.
    const auto possible = [&](int reach) {
        return reach > L ? kCrLf + QStringLiteral("Möglich sind max. ") + num(reach) + QStringLiteral(" Richtige.")
                         : kCrLf + QStringLiteral("Es ist kein Treffer mehr möglich.");
    };
    for (int i = 0; i <= n; ++i) {
        QString t;
        // Tested first, since n is also above L and would otherwise get the general prize text.
        // The cases 0 and 1 come before i <= L because their sentences are worded differently.
        if (i == n && n >= 2) {
            t = QStringLiteral("Volltreffer - in dieser Tippreihe sind alle Spiele richtig getippt worden!");
        } else if (i == 0) {
            if (o == 0)
                t = QStringLiteral("Kein Treffer! In dieser Tippreihe sind keine Spiele richtig.");
            else if (o == n)
                t = QStringLiteral("Es sind noch keine Ergebnisse bekannt.") + kCrLf + QStringLiteral("Deshalb sind noch ")
                    + num(n) + QStringLiteral(" Richtige möglich");
            else
                t = QStringLiteral("In dieser Tippreihe sind bisher keine Spiele richtig.") + possible(o);
        } else if (i == 1) {
            t = o == 0 ? QStringLiteral("Kein Treffer! In dieser Tippreihe ist nur ein Spiel richtig.")
                       : QStringLiteral("In dieser Tippreihe ist bisher ein Spiel richtig.") + possible(o + 1);
        } else if (i <= L) {
            t = o == 0 ? QStringLiteral("Kein Treffer! In dieser Tippreihe sind nur ") + num(i) + QStringLiteral(" Spiele richtig.")
                       : QStringLiteral("In dieser Tippreihe sind bisher ") + num(i) + QStringLiteral(" Spiele richtig.")
                             + possible(o + i);
        } else {
            t = o == 0 ? QStringLiteral("Treffer! In dieser Tippreihe sind ") + num(i) + QStringLiteral(" Spiele richtig.")
                       : QStringLiteral("Treffer! In dieser Tippreihe sind bisher ") + num(i) + QStringLiteral(" Spiele richtig.")
                             + kCrLf + QStringLiteral("Möglich sind max. ") + num(o + i) + QStringLiteral(" Richtige.");
        }
        g_TIPPREIHEN_sTrefferText[i] = t;
    }
}

void TIPPREIHEN_Spieltexte_Aufbauen(const FixtureCells& cells)
{
    const int n = g_WETTART_iAnzSpiele;
    // All texts are cleared first, so nothing old remains when the function returns early or when
    // a game beyond the main games gets no text.
    for (int g = 1; g <= n; ++g)
        for (int s = 0; s < 3; ++s)
            g_TIPPREIHEN_sSpielText[s * 16 + g].clear();
    // An empty country code in game 1 is taken as an empty fixture list.
    if (cells.countryCode[1].isEmpty())
        return;
    for (int g = 1; g <= g_WETTART_iAnzHauptspiele && g <= n; ++g) {
        QString head = QStringLiteral("Spiel Nr. ") + cells.number[g] + kCrLf + cells.home[g] + QStringLiteral(" - ") + cells.away[g];
        if (!cells.score[g].isEmpty())
            head += u' ' + cells.score[g];
        if (!cells.resultSign[g].isEmpty())
            head += QStringLiteral(" = ") + cells.resultSign[g];
        head += kCrLf + QStringLiteral("Getippt wurde ");
        const bool cancelled = cancelledRight(cells, g);
        const int right = resultSign(cells.resultSign[g]);
        // The head is shared by the three signs; only the tipped sign and the verdict differ.
        // Cancellation is tested before the result, so such a game is called right for every sign.
        for (int s = 0; s < 3; ++s) {
            QString verdict;
            if (cancelled)
                verdict = kCrLf + QStringLiteral("(wird als richtig gewertet wegen") + kCrLf + QStringLiteral("Spielausfall bzw. Spielabbruch)");
            else if (right < 0)
                verdict = QStringLiteral(" (Ergebnis unbekannt)");
            else
                verdict = s == right ? QStringLiteral(" (richtig!)") : QStringLiteral(" (falsch!)");
            g_TIPPREIHEN_sSpielText[s * 16 + g] = head + g_WETTART_sTippzeichen[s] + verdict;
        }
    }
}
