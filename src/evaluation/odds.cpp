/*
 * Lays out the picture buttons and caption of an odds level, and recomputes the quote of each rank
 * as if the tip's own rows had been in the pool. The two parts share no state. The correction
 * reads the stakes, winners and carried amounts from the globals and leaves its result in
 * g_SPIELPLAN_dQuoteKorrigiert.
 */
#include "evaluation/odds.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "evaluation/evaluation_state.h"
#include "fixtures/fixture_list.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"

#include <cmath>

namespace evaluation {

OddsLevelPictures oddsLevelPictures(int level, int x3)
{
    static constexpr int kPictures[8][3] = {
        {6939, 0, 0}, {6954, 6954, 6954}, {6954, 6954, 0}, {6954, 0, 0},
        {6936, 0, 0}, {6206, 0, 0},       {6206, 6206, 0}, {6206, 6206, 6206},
    };
    OddsLevelPictures p;
    const int row = level >= 0 && level <= 7 ? level : 0;
    for (int b = 0; b < 3; ++b)
        p.picture[b + 1] = kPictures[row][b];
    p.left[3] = x3;
    // The visible pictures stay centred on x3 - 270. With x3 = 3000, three stand at 2460, 2730 and
    // 3000, two at 2595 and 2865, and one at 2730.
    if (level == 1 || level == 7 || level < 0 || level > 7) {
        p.left[1] = x3 - 540;
        p.left[2] = x3 - 270;
    } else if (level == 2 || level == 6) {
        p.left[1] = x3 - 405;
        p.left[2] = x3 - 135;
    } else {
        p.left[1] = x3 - 270;
        p.left[2] = x3 - 270;
    }
    return p;
}

QString oddsLevelCaption(int level, int rank)
{
    if (level <= 0)
        return QStringLiteral("Quoten-Niveau");
    if (rank == 0)
        return QStringLiteral("Quoten-Niveau ") + QString::number(level);
    return QString::number(rank) + QStringLiteral(". Rang Quo.Niv. ") + QString::number(level);
}

} // namespace evaluation

void SPIELPLAN_Quotenkorrektur_Errechnen(const std::array<int, 16>& nAnzReihen)
{
    static constexpr double kShare[8] = {0, 0.21, 0.12, 0.12, 0.15, 0, 0, 0};
    const int R = std::min(g_WETTART_iAnzRaenge, 7);
    const int n = g_WETTART_iAnzSpiele;
    // The plain quotes are copied first, so the early return below leaves them as the result.
    for (int r = 1; r <= R; ++r)
        g_SPIELPLAN_dQuoteKorrigiert[r] = g_SPIELPLAN_dGewinnquote[r];
    if (g_SPIELPLAN_iQuotenkorrektur == 0 || !g_WETTART_logDeutsch || g_SPIELPLAN_dGesamtEinsatz == 0 || g_TIPP_nAnzTippsGespielt == 0)
        return;
    const double pool = double(g_TIPP_nAnzTippsGespielt) * g_TIPP_dEinsatzJeTipp + g_SPIELPLAN_dGesamtEinsatz;
    for (int r = R; r >= 1; --r) {
        // Rank 1 needs all n games right: with n = 13, rank 3 takes the rows with 11 hits.
        const int level = n - r + 1;
        const double own = level >= 0 && level <= 15 ? nAnzReihen[level] : 0;
        double winners = core::RoundHalfEven(own + g_SPIELPLAN_dAnzGewinner[r]);
        // At least one winner, which also keeps the division below from dividing by zero.
        if (winners < 1)
            winners = 1;
        const double q = (pool * kShare[r] + g_SPIELPLAN_dJPVorwoche[r]) / winners;
        // Cut down to a multiple of 0.10; the rounding first keeps 70,003.5 from reading 70,003.4999...
        g_SPIELPLAN_dQuoteKorrigiert[r] = std::floor(core::RoundHalfEven(10 * q, 6)) / 10;
    }
}
