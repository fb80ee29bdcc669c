/*
 * Turns entered percentages, odds and tendencies into fair odds with their inverses, ranking
 * values and a rank per game. Table 0 holds no prediction, 1 to 6 the percentages, 7 to 12 the
 * odds and 13 the tendencies; in the triples index 0 is the draw, 1 home and 2 away. The list in
 * memory goes through computeFairOdds and then ratingValues, both on g_prediction. A prepared list
 * gets its odds on a state of its own and reaches g_prediction later, when it is taken over; so
 * computeFairOdds gathers notes and leaves the messages to its callers.
 */
#include "predictions/ranking.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/profile_file.h"
#include "predictions/prediction_tables.h"
#include "predictions/sign_order.h"

#include <QStringList>
#include <algorithm>

using fixtures::g_prediction;

namespace predictions {

double round2(double x) { return core::Int(100 * x + 0.5) / 100; }

void normaliseOdds(double& q1, double& q0, double& q2, int passes)
{
    // A single 0 leaves all three untouched, since its inverse cannot be formed.
    if (q1 == 0 || q0 == 0 || q2 == 0)
        return;
    for (int i = 0; i < passes; ++i) {
        // Dividing by w makes the inverses sum to 1: 1.80, 3.60 and 3.60 give w = 0.9 and become
        // 2.00, 4.00 and 4.00. Rounding to two places shifts the sum a little again, hence the
        // repeated passes.
        const double w = 1 / (1 / q1 + 1 / q0 + 1 / q2);
        q1 = round2(q1 / w);
        q0 = round2(q0 / w);
        q2 = round2(q2 / w);
    }
}

FairOddsResult fairOddsFromPercentages(const QString& sHeim, const QString& sRemis, const QString& sGast,
                                       double& q1, double& q0, double& q2)
{
    return fairOddsFromPercentages(sHeim, sRemis, sGast, q1, q0, q2, g_PROGNOSE_logWQRundung);
}

FairOddsResult fairOddsFromPercentages(const QString& sHeim, const QString& sRemis, const QString& sGast,
                                       double& q1, double& q0, double& q2, bool wqRounding)
{
    const double p1 = core::Val(sHeim), p0 = core::Val(sRemis), p2 = core::Val(sGast);
    // Tested before the sum, so a game with a percentage below 1 gets neutral odds and is not
    // reported as missing 100.
    if (p1 < 1 || p0 < 1 || p2 < 1) {
        q1 = q0 = q2 = 3.0;
        return FairOddsResult::Neutral;
    }
    if (p1 + p0 + p2 != 100)
        return FairOddsResult::NotHundred;
    // The sum is known to be 100 here, so two values settle the third: these are the three ways of
    // spreading 34, 33 and 33.
    const bool neutral = (p1 == 34 && p0 == 33) || (p1 == 33 && p0 == 34) || (p1 == 33 && p0 == 33);
    if (neutral) {
        q1 = q0 = q2 = 3.0;
        return FairOddsResult::Neutral;
    }
    // Plain inverses of percentages that sum to 100 already form a fair book, so this way needs no
    // remainder, normalising or tolerance check; 40 percent gives 2.5.
    if (wqRounding) {
        q1 = 100 / p1;
        q0 = 100 / p0;
        q2 = 100 / p2;
        return FairOddsResult::Done;
    }
    // The smallest percentage takes the remainder; ties: away before draw before home.
    double* q[3] = {&q0, &q1, &q2};
    const double p[3] = {p0, p1, p2};
    const int rest = (p2 <= p0 && p2 <= p1) ? 2 : (p0 <= p1) ? 0 : 1;
    // With 50, 30 and 20 the away sign is the rest: the draw gets 3.33, which stands for 30.03
    // percent, and home 2.00 for 50. That leaves 19.97 for away, so its odds are 5.01 and not
    // 5.00.
    double implied = 0;
    for (int k = 0; k <= 2; ++k)
        if (k != rest) {
            *q[k] = round2(100 / p[k]);
            implied += round2(100 / *q[k]);
        }
    // Rounding can use up nearly the whole remainder: 98, 1 and 1 imply 98.04 + 1.00, leaving
    // 0.96. Below 1 the odds are set to 100 before the normalising, which also keeps a remainder
    // of 0 or less out of the division.
    const double r = 100 - implied;
    *q[rest] = r >= 1 ? round2(100 / r) : 100.0;
    normaliseOdds(q1, q0, q2, 30);
    // The book in percent, 100 when fair. Outside the tolerance the odds are handed over all the
    // same; the result just flags them.
    const double s = 100 / q1 + 100 / q0 + 100 / q2;
    return s < 99.86 || s > 100.14 ? FairOddsResult::OutOfTolerance : FairOddsResult::Done;
}

} // namespace predictions

namespace {

void tellNotHundred(const QStringList& where)
{
    if (where.isEmpty())
        return;
    yvMsgBoxText(QStringLiteral("Prozentwert nicht 100:\r\n") + where.join(QStringLiteral("\r\n")), vbExclamation,
                 QStringLiteral("FairQuoten_AufgrundProzente_Ermitteln"));
}

// Fair odds of table `table` for game g from percentage texts; failures are gathered.
void fairFromPercentages(fixtures::PredictionState& p, int table, int g, const QString& h, const QString& d, const QString& a,
                         bool wqRounding, predictions::FairOddsNotes& notes)
{
    // When the percentages miss 100, f keeps the 3.0 that computeFairOdds put there beforehand.
    auto& f = p.vvFairQuote[table][g];
    const auto r = predictions::fairOddsFromPercentages(h, d, a, f[1], f[0], f[2], wqRounding);
    if (r == predictions::FairOddsResult::NotHundred)
        notes.notHundred << QStringLiteral("Tabelle %1, Spiel %2").arg(table).arg(g);
    notes.outOfTolerance = notes.outOfTolerance || r == predictions::FairOddsResult::OutOfTolerance;
}

} // namespace

void FairQuoten_AufgrundProzente_Ermitteln(const QString& sHeim, const QString& sRemis, const QString& sGast,
                                           double& dQuoteHeim, double& dQuoteRemis, double& dQuoteGast)
{
    const auto r = predictions::fairOddsFromPercentages(sHeim, sRemis, sGast, dQuoteHeim, dQuoteRemis, dQuoteGast);
    if (r == predictions::FairOddsResult::NotHundred)
        yvMsgBoxText(QStringLiteral("Prozentwert nicht 100"), vbExclamation, QStringLiteral("FairQuoten_AufgrundProzente_Ermitteln"));
    else if (r == predictions::FairOddsResult::OutOfTolerance)
        yvMsgBoxText(QStringLiteral("Toleranz überschritten"));
}

namespace predictions {

FairOddsNotes computeFairOdds(fixtures::PredictionState& p, int n, bool wqRounding, int onlyTable)
{
    // The tables are independent of each other: one of them costs a fourteenth.
    const auto wanted = [&](int u) { return onlyTable < 0 || u == onlyTable; };
    // Neutral odds come first, because several cases below write nothing: table 0, percentages
    // that miss 100, and a list without odds in game 1.
    for (int u = 0; u <= 13; ++u)
        if (wanted(u))
            for (int g = 1; g <= n; ++g)
                for (double& q : p.vvFairQuote[u][g])
                    q = 3.0;
    FairOddsNotes notes;
    // If the type 1 home odds of game 1 are 0, no input is read at all and the wanted tables stay
    // at 3.0, percentages and tendencies included.
    if (p.vvQuote[1][1][1] != 0) {
        for (int g = 1; g <= n; ++g) {
            for (int t = 1; t <= 6; ++t) {
                if (wanted(t))
                    fairFromPercentages(p, t, g, p.vvProzent[t][g][1], p.vvProzent[t][g][0], p.vvProzent[t][g][2], wqRounding, notes);
                // Entered odds are copied as they are, without normalising, so the inverses of
                // tables 7 to 12 need not sum to 1.
                if (wanted(t + 6))
                    for (int o = 0; o <= 2; ++o)
                        p.vvFairQuote[t + 6][g][o] = p.vvQuote[t][g][o];
            }
            // A tendency text holds one digit of tenths at positions 0, 2 and 4; a 0 appended
            // makes it a percentage, so "5-3-2" is worked out as 50, 30 and 20.
            const QString& td = p.sTendenz[g];
            if (wanted(13))
                fairFromPercentages(p, 13, g, td.mid(0, 1) + u'0', td.mid(2, 1) + u'0', td.mid(4, 1) + u'0', wqRounding, notes);
        }
    }
    // Runs after the odds are final. Odds of 0, possible in the copied tables, are skipped to
    // avoid the division, and their inverse keeps its former value.
    for (int u = 0; u <= 13; ++u)
        if (wanted(u))
            for (int g = 1; g <= n; ++g)
                for (int o = 0; o <= 2; ++o)
                    if (p.vvFairQuote[u][g][o] != 0)
                        p.vvFairQuoteKehrwert[u][g][o] = 1 / p.vvFairQuote[u][g][o];
    return notes;
}

} // namespace predictions

void PROGNOSE_Alle_FairQuoten_Ermitteln()
{
    const predictions::FairOddsNotes notes = predictions::computeFairOdds(g_prediction, predictions::games(), g_PROGNOSE_logWQRundung);
    tellNotHundred(notes.notHundred);
    // Whole percentages that sum to 100 stay inside the tolerance; the odds computed are kept.
    if (notes.outOfTolerance)
        yvMsgBoxText(QStringLiteral("Toleranz überschritten"));
}

namespace {

// The ranking values of all 14 tables from the fair odds in memory; true when their sum is
// unchanged or was 0 before.
bool ratingValues()
{
    auto& p = g_prediction;
    const int nh = predictions::mainGames();
    // The old sum has to be taken before the values are overwritten. Both sums run in the same
    // order of table, game and sign, so unchanged values give exactly the same double and the
    // plain comparison at the end works.
    double alt = 0;
    for (int u = 0; u <= 13; ++u) {
        for (int g = 1; g <= nh; ++g)
            for (double v : p.vvBewertung[u][g])
                alt += v;
        for (int g = nh + 1; g <= predictions::games(); ++g)
            for (double& v : p.vvBewertung[u][g])
                v = 0;
    }
    // Tiny additions that separate equal bases without disturbing whole percentages: home before
    // draw before away, then the lower game number first. Among up to 15 main games the game part
    // differs by at most 0.000014, less than the step of 0.000015 between signs, so the sign
    // decides first.
    const double offset[3] = {0.000015, 0.00003, 0};
    double neu = 0;
    for (int u = 0; u <= 13; ++u)
        for (int g = 1; g <= nh; ++g) {
            // The values of a game without preference (draw 33, home 34, away 32). Table 0 keeps
            // them, as do percentages of 34, 33, 33 and odds of 3.0 throughout.
            double base[3] = {33, 34, 32};
            if (u >= 1 && u <= 6) {
                const auto& z = p.vvProzent[u][g];
                if (!(z[1] == u"34" && z[0] == u"33" && z[2] == u"33"))
                    for (int k = 0; k <= 2; ++k)
                        base[k] = core::Val(QString(z[k]).remove(u'%'));
            } else if (u >= 7 && u <= 12) {
                // Odds become percentages, 2.50 giving 40. Odds below 1 count as 1, which caps the
                // base at 100 and rules out a division by 0.
                const auto& q = p.vvQuote[u - 6][g];
                if (!(q[0] == 3.0 && q[1] == 3.0 && q[2] == 3.0))
                    for (int k = 0; k <= 2; ++k)
                        base[k] = 10000 / std::max(100 * q[k], 100.0);
            } else if (u == 13) {
                for (int k = 0; k <= 2; ++k)
                    base[k] = 10 * predictions::inputValue(predictions::Kind::Tendencies, 0, g, k);
            }
            for (int k = 0; k <= 2; ++k) {
                p.vvBewertung[u][g][k] = base[k] + offset[k] + double(nh - g + 1) / 1000000;
                neu += p.vvBewertung[u][g][k];
            }
        }
    return neu == alt || alt == 0;
}

} // namespace

bool PROGNOSE_FUNC_logBewertungen_Errechnen()
{
    PROGNOSE_Alle_FairQuoten_Ermitteln();
    return ratingValues();
}

predictions::PreparedPredictions predictions::preparePredictions(const QByteArray& bytes, int n, bool wqRounding)
{
    const platform::ProfileText text(bytes);
    const auto get = [&](const QString& key, const QString& def) { return text.get(QStringLiteral("SPIEL-PLAN"), key, def); };
    // The tables are large: on the heap, not on a worker's stack.
    auto state = std::make_shared<fixtures::PredictionState>();
    fixtures::readPredictionKeys(get, *state);
    PreparedPredictions out;
    // Has to precede the move below, after which this pointer is empty.
    out.notes = computeFairOdds(*state, n, wqRounding);
    out.infoTitle = get(QStringLiteral("INFO-Titel"), QString());
    out.infoText = get(QStringLiteral("INFO-Text"), QString());
    out.state = std::move(state);
    return out;
}

bool PROGNOSE_FUNC_logBewertungen_Übernehmen(const predictions::PreparedPredictions& prepared)
{
    const fixtures::PredictionState& from = *prepared.state;
    auto& p = g_prediction;
    // The input values must be in g_prediction before ratingValues runs at the end, as it takes
    // its bases from them and not from the fair odds.
    fixtures::takePredictionKeys(from, p);
    g_SPIELPLAN_sInfoTitel = prepared.infoTitle;
    g_SPIELPLAN_sInfoText = prepared.infoText;
    // As computed on the list in memory: the odds of games 1..n, an inverse only where the odds
    // are not 0; the rest stays as it was.
    const int n = std::clamp(predictions::games(), 0, 15);
    for (int u = 0; u <= 13; ++u)
        for (int g = 1; g <= n; ++g)
            for (int o = 0; o <= 2; ++o) {
                p.vvFairQuote[u][g][o] = from.vvFairQuote[u][g][o];
                if (from.vvFairQuote[u][g][o] != 0)
                    p.vvFairQuoteKehrwert[u][g][o] = from.vvFairQuoteKehrwert[u][g][o];
            }
    tellNotHundred(prepared.notes.notHundred);
    if (prepared.notes.outOfTolerance)
        yvMsgBoxText(QStringLiteral("Toleranz überschritten"));
    return ratingValues();
}

void SPIELPLAN_Rangfolge_Ermitteln(int iOption)
{
    predictions::rankOptionTable(g_prediction, predictions::currentShape(), iOption, g_PROGNOSE_iPrognTab);
}

void predictions::rankOptionTable(fixtures::PredictionState& p, const DerivationShape& shape, int iOption, int t)
{
    // For options 2 and 3 the type has to be checked as well: type 7 under option 2 would
    // otherwise give table 7, which belongs to the odds.
    const int table = iOption == 1 ? 13 : iOption == 2 ? t : iOption == 3 ? t + 6 : 0;
    if (table < 0 || table > 13 || ((iOption == 2 || iOption == 3) && (t < 1 || t > 6)))
        return;
    const int nh = shape.mainGames;
    float value[16][3] = {};
    for (int g = 1; g <= nh; ++g)
        for (int s = 0; s <= 2; ++s) {
            // A larger value must mean a likelier sign, so odds are turned round: 1.50 becomes
            // 98.5 and 4.00 becomes 96. Without a prediction all games get the same three values,
            // and the ranks follow the game numbers.
            switch (iOption) {
            case 1: value[g][s] = float(inputValue(p, Kind::Tendencies, 0, g, s)); break;
            case 2: value[g][s] = float(inputValue(p, Kind::Percentages, t, g, s)); break;
            case 3: value[g][s] = float(100 - p.vvQuote[t][g][s]); break;
            default: value[g][s] = s == 1 ? 1.f : s == 0 ? 0.f : 2.f; break;
            }
        }
    // Leading sign and tie-breaking sign of each pass. Best and tie carry over from pass to pass,
    // so a later pass wins only with a higher leading value or, at the same one, a higher second
    // value. With 50/30/20, 50/20/30 and 50/40/10 the third game ranks first; the first then comes
    // before the second, because an equal tie does not replace the earlier choice.
    static const int passes[6][2] = {{1, 0}, {1, 2}, {0, 1}, {0, 2}, {2, 0}, {2, 1}};
    for (int r = 1; r <= nh; ++r) {
        float best = 0, tie = 0;
        int chosen = 0;
        for (const auto& pass : passes)
            for (int j = 1; j <= nh; ++j) {
                const float v = value[j][pass[0]];
                if (v > best) {
                    best = v;
                    tie = 0;
                }
                if (v >= best && value[j][pass[1]] > tie) {
                    chosen = j;
                    tie = value[j][pass[1]];
                }
            }
        // Nothing is chosen while no value exceeds 0; in a table of zeros each game thus gets its
        // own number as rank.
        if (chosen == 0)
            chosen = r;
        p.vvRangfolge[table][chosen] = QString::number(r);
        p.vvRang[table][chosen] = r;
        // Takes the ranked game out of the following rounds, as a value of 0 cannot beat the
        // starting best and tie. The array is a local copy, so the input stays intact.
        value[chosen][0] = value[chosen][1] = value[chosen][2] = 0;
    }
    for (int g = nh + 1; g <= shape.games; ++g) {
        p.vvRangfolge[table][g] = QString::number(g);
        p.vvRang[table][g] = g;
    }
}

namespace {

// x becomes dNeu; the first partner takes its share of the change, the second the rest.
bool setAndShare(double dNeu, double& x, double& first, double& second)
{
    // Both at 0 would make the share below 0 / 0. This is the state after a value was set to 100.
    if (first + second == 0) {
        yvMsgBoxText(QStringLiteral("Die beiden anderen Prozentwerte sind 0; die Änderung kann nicht verteilt werden."),
                     vbExclamation, QStringLiteral("Prozentwert ändern"));
        return false;
    }
    // Needs the old x, so x is set afterwards. Lowering 50 to 40 beside 30 and 20 gives the first
    // 30 + 30/50 * 10 = 36 and the second 100 - 40 - 36 = 24. Taking the second as remainder
    // brings the sum to 100 even if it was not before.
    first = first + first / (first + second) * (x - dNeu);
    x = dNeu;
    second = 100 - dNeu - first;
    return true;
}

} // namespace

bool PROGNOSE_Prozent1_Setzen_Und_Ausgleichen(double dNeu, double& dP1, double& dP0, double& dP2)
{
    return setAndShare(dNeu, dP1, dP0, dP2);
}

bool PROGNOSE_Prozent0_Setzen_Und_Ausgleichen(double dNeu, double& dP1, double& dP0, double& dP2)
{
    // Here away takes the proportional share and home the remainder; the parameters still come in
    // the order home, draw, away.
    return setAndShare(dNeu, dP0, dP2, dP1);
}

bool PROGNOSE_Prozent2_Setzen_Und_Ausgleichen(double dNeu, double& dP1, double& dP0, double& dP2)
{
    return setAndShare(dNeu, dP2, dP1, dP0);
}
