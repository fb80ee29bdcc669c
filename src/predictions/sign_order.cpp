/*
 * Orders the three signs of a game by likelihood and derives from that order the tip text and the
 * surprise marks. evaluateTable reads the three values through inputValue, has signOrder sort them
 * and writes order, text and marks into the table's rows. The short overloads run on g_prediction
 * with the shape in force; the long ones take state and shape from the caller, so they can work on
 * another list.
 */
#include "predictions/sign_order.h"

#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "predictions/prediction_tables.h"

namespace predictions {

std::array<int, 4> signOrder(Kind kind, double h, double d, double a, bool tieRule)
{
    const bool odds = kind == Kind::Odds;
    // Smaller odds mean a likelier sign, so both comparisons flip for them and the branches below
    // serve every kind.
    const auto atLeast = [odds](double x, double y) { return odds ? x <= y : x >= y; };
    const auto more = [odds](double x, double y) { return odds ? x < y : x > y; };
    // Home wins any tie for the lead, and the draw comes before away: 40/40/20 gives 1, 0, 2. The
    // leading 0 of the arrays is the unused index.
    if (atLeast(h, d) && atLeast(h, a))
        return atLeast(d, a) ? std::array{0, 1, 0, 2} : std::array{0, 1, 2, 0};
    // Reached only when home does not lead. With 30/35/35 the tie rule lets away through to the
    // last line (2, 0, 1); without it the draw leads (0, 2, 1).
    if (tieRule ? more(d, a) : atLeast(d, a))
        return atLeast(h, a) ? std::array{0, 0, 1, 2} : std::array{0, 0, 2, 1};
    return more(h, d) ? std::array{0, 2, 1, 0} : std::array{0, 2, 0, 1};
}

double inputValue(Kind kind, int t, int game, int sign) { return inputValue(fixtures::g_prediction, kind, t, game, sign); }

// Filled by position, so this list must follow the field order of DerivationShape.
DerivationShape currentShape() { return {games(), mainGames(), symbol(0), g_PROGNOSE_iGrundtippRegelNull != 0, g_PROGNOSE_logWQRundung}; }

double inputValue(const fixtures::PredictionState& p, Kind kind, int t, int game, int sign)
{
    switch (kind) {
    case Kind::Percentages:
        return core::Val(p.vvProzent[t][game][sign]);
    case Kind::Odds:
        return p.vvQuote[t][game][sign];
    case Kind::Tendencies: {
        // Tenths at character positions 1, 3, 5 for home, draw, away.
        const int pos = sign == 1 ? 0 : sign == 0 ? 2 : 4;
        return core::Val(p.sTendenz[game].mid(pos, 1));
    }
    }
    return 0;
}

void evaluateTable(Kind kind, int t) { evaluateTable(fixtures::g_prediction, currentShape(), kind, t); }

void evaluateTable(fixtures::PredictionState& p, const DerivationShape& shape, Kind kind, int t)
{
    const auto symbol = [&](int sign) { return sign == 0 ? shape.draw : QString::number(sign); };
    const int table = kind == Kind::Tendencies ? 13 : kind == Kind::Odds ? t + 6 : t;
    if (table < 1 || table > 13 || (kind != Kind::Tendencies && (t < 1 || t > 6)))
        return;
    const bool odds = kind == Kind::Odds;
    for (int g = 1; g <= shape.games; ++g) {
        double v[3];
        for (int s = 0; s <= 2; ++s)
            v[s] = inputValue(p, kind, t, g, s);
        // v is indexed by sign, while signOrder expects home, draw, away.
        const auto order = signOrder(kind, v[1], v[0], v[2], shape.tieRule);
        for (int k = 1; k <= 3; ++k)
            p.vvZeichenfolge[table][g][k] = order[k];
        p.vvGrundtipp[table][g] = symbol(order[1]) + u'-' + symbol(order[2]) + u'-' + symbol(order[3]);
        // Both marks are reset for every game, so extra games and games without a surprise do not
        // keep old ones.
        p.vvKracher[table][g] = QStringLiteral("-");
        p.vvBombe[table][g] = QStringLiteral("-");
        if (g <= shape.mainGames) {
            const int b = order[2], c = order[3];
            const double vB = v[b], vC = v[c];
            bool bombe = false, kracherB = false, kracherC = false;
            switch (kind) {
            case Kind::Percentages:
                bombe = vC <= p.vvBombeProzent[t][c];
                kracherB = vB <= p.vvKracherProzent[t][b];
                kracherC = vC <= p.vvKracherProzent[t][c];
                break;
            case Kind::Odds:
                bombe = vC >= p.vvBombeQuote[t][c];
                kracherB = vB >= p.vvKracherQuote[t][b];
                kracherC = vC >= p.vvKracherQuote[t][c];
                break;
            case Kind::Tendencies:
                bombe = vC == 1;
                kracherB = vB <= 2;
                kracherC = vC <= 2;
                break;
            }
            // A Bombe sits on the least likely sign C, which frees the Kracher for B; otherwise C
            // alone can be the Kracher. Tendencies 7-2-1 give Bombe away and Kracher draw, while
            // 6-2-2 gives just Kracher away.
            if (bombe) {
                p.vvBombe[table][g] = symbol(c);
                if (kracherB)
                    p.vvKracher[table][g] = symbol(b);
            } else if (kracherC) {
                p.vvKracher[table][g] = symbol(c);
            }
        }
        // The share the odds pay back: 1.80, 3.60 and 3.60 give 90 percent. With any odds at 0 the
        // former text stays.
        if (odds && v[0] != 0 && v[1] != 0 && v[2] != 0)
            p.vvFairProzent[t][g] = core::Format(100.0 / (1 / v[1] + 1 / v[0] + 1 / v[2]), u"##0.0");
    }
}

} // namespace predictions

void SPIELPLAN_Prozent_Zeichenfolge_Ermitteln()
{
    predictions::evaluateTable(predictions::Kind::Percentages, g_PROGNOSE_iPrognTab);
}

void SPIELPLAN_Quoten_Zeichenfolge_Ermitteln()
{
    predictions::evaluateTable(predictions::Kind::Odds, g_PROGNOSE_iPrognTab);
}

void SPIELPLAN_Tendenz_Zeichenfolge_Ermitteln()
{
    predictions::evaluateTable(predictions::Kind::Tendencies, 0);
}
