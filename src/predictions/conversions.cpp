/*
 * Converts the forecasts of a fixture list between three notations held in g_prediction: tendency
 * texts such as "4-3-3", percentage texts and decimal odds. The functions at the top work out a
 * single game; those taking a type t loop over the games, read one table and write another. Apart
 * from the copy and the variant working on a passed-in state, they also show the new values if a
 * grid view exists. Outcome arrays are indexed by result, 1 home, 0 draw, 2 away, while texts and
 * parameter lists run home, draw, away. A type outside 1 to 6 leaves the tables alone.
 */
#include "predictions/conversions.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "predictions/prediction_tables.h"
#include "predictions/ranking.h"

#include <QStringList>

#include <cmath>

using fixtures::g_prediction;

namespace predictions {

namespace {

int roundHalfUp(double x) { return int(core::Int(x + 0.5)); }
// The test for 0 avoids a division by zero; odds of 4 give a share of 25.
double share(double odds) { return odds == 0 ? 0 : 100 / odds; }
bool validType(int t) { return t >= 1 && t <= 6; }

void tellGames(const QString& text, const QStringList& games, const QString& title)
{
    // With an empty list no box opens, so a caller can pass its list without testing it first.
    if (!games.isEmpty())
        yvMsgBoxText(text + QStringLiteral("\r\n") + games.join(QStringLiteral(", ")), vbExclamation, title);
}

} // namespace

QString percentFromTenth(const QString& tenth)
{
    return QString::number(core::CLngOrZero(core::Val(tenth)) * 10);
}

std::optional<std::array<double, 3>> oddsFromPercentages(double p1, double p0, double p2)
{
    if (p1 <= 0 || p0 <= 0 || p2 <= 0)
        return std::nullopt;
    // 34 and 33 would give 2.94 and 3.03, so the three neutral splits are mapped to exactly 3.0
    // each. That is the value percentagesFromOdds turns back into 34/33/33, whichever outcome held
    // the 34 before.
    const bool neutral = (p1 == 34 && p0 == 33 && p2 == 33) || (p1 == 33 && p0 == 34 && p2 == 33) ||
                         (p1 == 33 && p0 == 33 && p2 == 34);
    if (neutral)
        return std::array{3.0, 3.0, 3.0};
    return std::array{100 / p1, 100 / p0, 100 / p2}; // home, draw, away
}

// Each percentage is rounded to a tenth, and if the tenths miss the sum 10, one outcome takes up
// the difference. For 45/30/25 the tenths are 5, 3 and 3, which is 11. The 25 keeps its 3, then
// the lower of the other two keeps its 3, and home becomes 10 - 3 - 3 = 4, giving "4-3-3".
std::optional<QString> tendencyFromPercentages(double p1, double p0, double p2)
{
    const double p[3] = {core::RoundHalfEven(p1), core::RoundHalfEven(p0), core::RoundHalfEven(p2)}; // home, draw, away
    int t[3];
    bool fixed[3] = {false, false, false};
    for (int k = 0; k < 3; ++k) {
        t[k] = int(std::floor((p[k] + 5) / 10));
        // A tenth below 1 is raised to 1 and locked, so 4 percent still counts as 1 and a later
        // correction falls on the other outcomes.
        if (t[k] < 1) {
            t[k] = 1;
            fixed[k] = true;
        }
    }
    // 8 is the most one outcome can hold while the other two keep at least 1 each: 8 + 1 + 1 = 10.
    for (int k = 0; k < 3; ++k)
        if (t[k] > 8) {
            t[k] = 8;
            fixed[k] = true;
        }
    const auto sum = [&] { return t[0] + t[1] + t[2]; };
    if (sum() != 10) {
        // The lowest percentages keep their rounding.
        for (int k = 0; k < 3 && sum() != 10; ++k)
            if (!fixed[k] && p[k] <= p[(k + 1) % 3] && p[k] <= p[(k + 2) % 3])
                fixed[k] = true;
        // The correction needs two unlocked outcomes. For 50/25/25 the tenths add up to 11, but
        // both 25s tie as lowest and are locked, so no pair is left and the function returns
        // nothing.
        if (sum() != 10 && !(fixed[0] && fixed[1] && fixed[2])) {
            static const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
            for (const auto& pr : pairs) {
                const int a = pr[0], b = pr[1];
                if (fixed[a] || fixed[b])
                    continue;
                // On a tie the second of the pair keeps its value: 35/35/30 starts as 4, 4, 3 and
                // ends as "3-4-3". The index 3 - a - b is the third outcome, since 0, 1 and 2 add
                // up to 3.
                const int keeps = p[a] < p[b] ? a : b;
                const int other = keeps == a ? b : a;
                t[other] = 10 - t[keeps] - t[3 - a - b];
                fixed[a] = fixed[b] = true;
                break;
            }
        }
    }
    if (sum() != 10)
        return std::nullopt;
    return QStringLiteral("%1-%2-%3").arg(t[0]).arg(t[1]).arg(t[2]);
}

// One outcome receives what the others leave of 100, so the three add up to 100 even though the
// shares taken from bookmaker odds usually do not. With one-to-one odds of 2.0, 3.5 and 4.0, draw
// becomes 29, away 25 and home 46, not its own share of 50.
Percentages percentagesFromOdds(OddsMode mode, double o1, double o0, double o2)
{
    const double p1 = share(o1), p0 = share(o0), p2 = share(o2);
    Percentages r;
    if (mode == OddsMode::OneToOne) {
        if (o1 == 3.0 && o0 == 3.0 && o2 == 3.0) {
            r.home = 34;
            r.draw = r.away = 33;
        } else if (o1 == o0) {
            // Equal odds are to give equal percentages, so both partners are rounded directly and
            // the third outcome takes the remainder.
            r.home = roundHalfUp(p1);
            r.draw = roundHalfUp(p0);
            r.away = 100 - r.home - r.draw;
        } else if (o1 == o2) {
            r.home = roundHalfUp(p1);
            r.away = roundHalfUp(p2);
            r.draw = 100 - r.home - r.away;
        } else {
            r.draw = roundHalfUp(p0);
            r.away = roundHalfUp(p2);
            r.home = 100 - r.draw - r.away;
        }
        return r;
    }
    // Three equal odds of whatever size are neutral here. The one-to-one mode asks for exactly 3.0
    // and turns three odds of 2.9 into 34, 34 and 32.
    if (o1 == o0 && o0 == o2) {
        r.home = 34;
        r.draw = r.away = 33;
        return r;
    }
    if (o1 <= o0 && o1 <= o2) {
        r.home = roundHalfUp(p1);
        // A draw with lower odds than away gets its own share. Otherwise it takes half of the
        // rest, rounded up, so that it does not fall below away: home 51 leaves 49, of which the
        // draw gets 25 and away 24.
        r.draw = o0 < o2 ? roundHalfUp(p0) : roundHalfUp((100 - r.home) / 2.0);
        r.away = 100 - r.home - r.draw;
        // The remainder can still outgrow the draw: odds of 2.5, 3.6 and 4.0 give 40 and 28,
        // leaving 32 for away. The two are then swapped, and the digits in the note name the
        // swapped outcomes, 2 and 0. The trailing comma is there for the game number that
        // percentagesOfType appends.
        if (r.away > r.draw) {
            std::swap(r.away, r.draw);
            r.error = QStringLiteral("Umrechnungsfehler 20,");
        }
    } else if (o2 <= o0 && o2 <= o1) {
        // Mirror of the home branch, with home and away exchanged.
        r.away = roundHalfUp(p2);
        r.draw = o0 < o1 ? roundHalfUp(p0) : roundHalfUp((100 - r.away) / 2.0);
        r.home = 100 - r.away - r.draw;
        if (r.home > r.draw) {
            std::swap(r.home, r.draw);
            r.error = QStringLiteral("Umrechnungsfehler 10,");
        }
    } else {
        // Reached when the draw has strictly the lowest odds. The lower odds of home and away
        // decide which of them is rounded directly, and a swap keeps their percentages in the
        // order of their odds.
        r.draw = roundHalfUp(p0);
        if (o1 <= o2) {
            r.home = roundHalfUp(p1);
            r.away = 100 - r.home - r.draw;
            if (r.away > r.home) {
                std::swap(r.away, r.home);
                r.error = QStringLiteral("Umrechnungsfehler 21,");
            }
        } else {
            r.away = roundHalfUp(p2);
            r.home = 100 - r.away - r.draw;
            if (r.home > r.away) {
                std::swap(r.home, r.away);
                r.error = QStringLiteral("Umrechnungsfehler 12,");
            }
        }
    }
    if (r.error.isEmpty() && r.draw < r.home && r.draw < r.away)
        r.error = QStringLiteral("Umrechnungsfehler allgemein");
    return r;
}

} // namespace predictions

void convertTendenciesToPercentages(int t)
{
    if (!predictions::validType(t))
        return;
    for (int g = 1; g <= predictions::games(); ++g) {
        const QString& td = g_prediction.sTendenz[g];
        auto& z = g_prediction.vvProzent[t][g];
        // The tenths are single digits at positions 0, 2 and 4, so "4-3-3" gives 40, 30 and 30.
        z[1] = predictions::percentFromTenth(td.mid(0, 1));
        z[0] = predictions::percentFromTenth(td.mid(2, 1));
        z[2] = predictions::percentFromTenth(td.mid(4, 1));
        if (auto* v = predictions::gridView())
            v->showPercentages(g, z[1], z[0], z[2]);
    }
}

bool convertPercentagesToOdds(int t)
{
    if (!predictions::validType(t))
        return false;
    const int n = predictions::games();
    // Indexed by game number with slot 0 unused, so the list may hold at most 15 games.
    std::array<double, 3> odds[16];
    QStringList ohne;
    for (int g = 1; g <= n; ++g) {
        const auto& z = g_prediction.vvProzent[t][g];
        const auto q = predictions::oddsFromPercentages(core::Val(z[1]), core::Val(z[0]), core::Val(z[2]));
        if (!q)
            ohne << QStringLiteral("Spiel ") + QString::number(g);
        else
            odds[g] = *q;
    }
    // All games are checked before the first write, because a single unusable one must leave the
    // odds of the whole list as they were.
    if (!ohne.isEmpty()) {
        predictions::tellGames(QStringLiteral("Aus einem Prozentwert von 0 lassen sich keine Quoten errechnen. "
                                              "Es wurde nichts geändert. Bitte die Prozentwerte dieser Spiele prüfen:"),
                               ohne, QStringLiteral("Umrechnung Prozentwerte in Buchmacherquoten"));
        return false;
    }
    for (int g = 1; g <= n; ++g) {
        // The fair-odds pass works on the odds as the grid shows them: two decimals.
        double q1 = core::RoundHalfUp(odds[g][0], 2), q0 = core::RoundHalfUp(odds[g][1], 2),
               q2 = core::RoundHalfUp(odds[g][2], 2);
        predictions::normaliseOdds(q1, q0, q2, 8);
        auto& q = g_prediction.vvQuote[t][g];
        q[1] = q1;
        q[0] = q0;
        q[2] = q2;
        // The fair percentage is 100 divided by the sum of the reciprocal odds: a sum of 1.05
        // gives 95.2, a sum of 1 gives 100.0. It is taken from the same normalised values that go
        // into vvQuote.
        g_prediction.vvFairProzent[t][g] = core::Format(100 / (1 / q1 + 1 / q0 + 1 / q2), u"#0.0");
        if (auto* v = predictions::gridView())
            v->showOdds(g, q1, q0, q2);
    }
    return true;
}

void convertPercentagesToTendencies(int t)
{
    if (!predictions::validType(t))
        return;
    QStringList vonHand;
    for (int g = 1; g <= predictions::games(); ++g) {
        const auto& z = g_prediction.vvProzent[t][g];
        const auto td = predictions::tendencyFromPercentages(core::Val(z[1]), core::Val(z[0]), core::Val(z[2]));
        // A game that cannot be converted is skipped while the others are still written, unlike
        // the odds conversion, which is all or nothing.
        if (!td) {
            vonHand << QStringLiteral("Spiel ") + QString::number(g);
            continue;
        }
        g_prediction.sTendenz[g] = *td;
        if (auto* v = predictions::gridView())
            v->showTendency(g, *td);
    }
    predictions::tellGames(QStringLiteral("Von Hand umsetzen:"), vonHand, QStringLiteral("Umrechnung in Amtliche Tendenzen"));
}

namespace predictions {
// Works on the state passed in and neither opens a message nor refreshes a view; the overload
// below adds the refresh for g_prediction.
QStringList percentagesOfType(fixtures::PredictionState& p, int games, int t, OddsMode mode)
{
    QStringList fehler;
    if (t < 1 || t > 6)
        return fehler;
    for (int g = 1; g <= games; ++g) {
        const auto& q = p.vvQuote[t][g];
        const auto r = percentagesFromOdds(mode, q[1], q[0], q[2]);
        auto& z = p.vvProzent[t][g];
        z[1] = QString::number(r.home);
        z[0] = QString::number(r.draw);
        z[2] = QString::number(r.away);
        if (!r.error.isEmpty())
            fehler << (r.error.endsWith(u',') ? r.error + QString::number(g) : r.error + QStringLiteral(" (Spiel ") + QString::number(g) + u')');
    }
    return fehler;
}

QStringList percentagesOfType(int t, OddsMode mode)
{
    const QStringList fehler = percentagesOfType(g_prediction, games(), t, mode);
    // The range is tested again because the call above returns an empty list for a bad type, just
    // as it does on success, and t serves as an index here.
    if (auto* v = gridView(); v && t >= 1 && t <= 6)
        for (int g = 1; g <= games(); ++g) {
            const auto& z = g_prediction.vvProzent[t][g];
            v->showPercentages(g, z[1], z[0], z[2]);
        }
    return fehler;
}
} // namespace predictions

void convertOddsToPercentages(int t, predictions::OddsMode mode)
{
    const QStringList fehler = predictions::percentagesOfType(t, mode);
    if (!fehler.isEmpty())
        yvMsgBoxText(fehler.join(QStringLiteral("\r\n")), vbOKOnly, QStringLiteral("Umrechnung Buchmacher-Quoten in Prozentwerte"));
}

// The result tables at index u + 6, which belong to the odds, keep what was derived from the
// former odds of u until they are derived again. No view is refreshed here.
void copyPredictionKind(int t, int u)
{
    if (!predictions::validType(t) || !predictions::validType(u) || t == u)
        return;
    auto& p = g_prediction;
    for (int g = 1; g <= predictions::games(); ++g) {
        for (int o = 0; o <= 2; ++o) {
            p.vvProzent[u][g][o] = p.vvProzent[t][g][o];
            p.vvQuote[u][g][o] = p.vvQuote[t][g][o];
        }
        p.vvFairProzent[u][g] = p.vvFairProzent[t][g];
        for (int k = 1; k <= 3; ++k)
            p.vvZeichenfolge[u][g][k] = p.vvZeichenfolge[t][g][k];
        p.vvGrundtipp[u][g] = p.vvGrundtipp[t][g];
        p.vvKracher[u][g] = p.vvKracher[t][g];
        p.vvBombe[u][g] = p.vvBombe[t][g];
        p.vvRangfolge[u][g] = p.vvRangfolge[t][g];
        p.vvRang[u][g] = p.vvRang[t][g];
    }
}
