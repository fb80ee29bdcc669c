#include "predictions/odds_completeness.h"

#include "core/bettype_values.h"
#include "fixtures/prediction_state.h"

#include <algorithm>

bool predictions::oddsComplete(const fixtures::PredictionState& p, int games, int iTyp)
{
    if (iTyp < 1 || iTyp > 6)
        return false;
    for (int g = 1; g <= std::min(games, 15); ++g) {
        const double* q = p.vvQuote[iTyp][g];
        if (q[1] == 3.0 && q[0] == 3.0 && q[2] == 3.0)
            return false;
    }
    return true;
}

bool PROGNOSE_FUNC_logQuotenVollständig(int iTyp) { return predictions::oddsComplete(fixtures::g_prediction, g_WETTART_iAnzSpiele, iTyp); }
