#include "tipplan/plan_rows.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/startup_tables.h"
#include "platform/parallel_rounds.h"
#include "platform/thread_pool.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The three-way in the order 1, draw, 2, whatever the draw is written as.
bool isFullThreeWay(const QString& baseTip)
{
    return baseTip.size() == 3 && tipplan::signValue(baseTip.at(0)) == 1
        && tipplan::signValue(baseTip.at(1)) == 0 && tipplan::signValue(baseTip.at(2)) == 2;
}

// Steps the sign indices (1..ways) of games first..last to the next combination, game last the
// fastest; returns the first game that changed, or first - 1 after the last combination.
int nextSigns(int* idx, const int* ways, int first, int last)
{
    int g = last;
    while (g >= first && idx[g] == ways[g]) {
        idx[g] = 1;
        --g;
    }
    if (g >= first)
        ++idx[g];
    return g;
}

void setAllCodes(std::uint8_t code)
{
    const std::ptrdiff_t last = vvTipp.lastRow();
    if (last > 0)
        std::memset(vvTipp.states() + 1, code, std::size_t(last));
}

} // namespace

void VollVariationTippPlan(int iAnzSpiele, std::uint8_t iFilterKZ, core::Progress& progress)
{
    const int n = std::clamp(iAnzSpiele, 0, 15);

    long long product = 1;
    for (int g = 1; g <= n; ++g)
        product *= std::clamp(g_TIPP_iWegeJeSpiel[g], 0, 3);
    progress.setRange(int(product));
    progress.setBarVisible(true);
    progress.setValue(0);
    progress.setHintVisible(true);

    int signs[16][4] = {};
    int waysPerGame[16] = {};
    g_TIPP_logVollsystem = true;
    long long combinations = 1;
    for (int g = 1; g <= n; ++g) {
        const QString& gt = g_TIPPPLAN_sGrundtipp[g];
        const int ways = std::clamp(g_TIPP_iWegeJeSpiel[g], 0, 3);
        waysPerGame[g] = ways;
        for (int k = 1; k <= ways; ++k)
            signs[g][k] = k <= gt.size() ? tipplan::signValue(gt.at(k - 1)) : 0;
        if (!isFullThreeWay(gt))
            g_TIPP_logVollsystem = false;
        combinations *= ways;
    }
    g_TIPP_nAnzKombiTippPlan = int(combinations);
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzKombiTippPlan;

    if (g_TIPP_logVollsystem) {
        progress.setHint(QStringLiteral("Tipp erzeugen ..."));
        const std::ptrdiff_t N = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
        std::uint8_t* p = vvTipp.states();
        for (std::ptrdiff_t r = 1; r <= N; ++r) {
            p[r] = iFilterKZ;
            vvPosNr[r] = std::int32_t(r);
        }
        vvPosNr.markIdentity(N);
        progress.setBarVisible(false);
        g_TIPP_nAnzTippsVorTZ = int(N);
        return;
    }

    // A plan of more games than the matrix holds: build it for them. The new
    // matrix has every code 0, so the rows outside the plan are marked 255 here.
    if (n > g_WETTART_iAnzSpiele || vvTipp.games() < n) {
        const int gespeichert = g_WETTART_iAnzSpiele;
        g_WETTART_iAnzSpiele = n;
        const bool built = TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
        g_WETTART_iAnzSpiele = gespeichert;
        if (!built) {
            progress.setBarVisible(false);
            return;
        }
        setAllCodes(255);
    }

    long long i = 0;
    if (combinations > 0 && n > 0) {
        // Positions run with game n fastest. The trailing games from `tailFrom` on make one
        // stretch of positions per combination of the leading games; the stretches are listed
        // in parallel, each from its own leading signs, so every position gets the same row
        // on any number of threads.
        const auto& weight = g_TIPP_nReihenGewicht;
        int tailFrom = n;
        long long stretch = waysPerGame[n];
        while (tailFrom > 1 && stretch < 16384)
            stretch *= waysPerGame[--tailFrom];
        const long long stretches = combinations / stretch;
        // The last games of a stretch (at most 256 sign combinations) as a table of row
        // offsets in listing order; the odometer then steps once per table.
        int innerFrom = n;
        int innerCount = waysPerGame[n];
        while (innerFrom > tailFrom && innerCount * waysPerGame[innerFrom - 1] <= 256)
            innerCount *= waysPerGame[--innerFrom];
        std::vector<int> inner;
        inner.reserve(std::size_t(innerCount));
        {
            int k[16] = {};
            for (int g = innerFrom; g <= n; ++g)
                k[g] = 1;
            for (;;) {
                int offset = 0;
                for (int g = innerFrom; g <= n; ++g)
                    offset += weight(n, g, signs[g][k[g]]);
                inner.push_back(offset);
                if (nextSigns(k, waysPerGame, innerFrom, n) < innerFrom)
                    break;
            }
        }
        std::uint8_t* p = vvTipp.states();
        const std::ptrdiff_t full = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
        const bool wasIdentity = full > 0 && vvPosNr.knownIdentity() >= full;
        std::int32_t* pos = vvPosNr.data();
        const auto listStretch = [&](long long s) {
            int idx[16] = {};
            int sum[16] = {};
            sum[0] = 1;
            // The leading games' signs of stretch s (game tailFrom - 1 its fastest digit).
            long long rest = s;
            for (int g = tailFrom - 1; g >= 1; --g) {
                idx[g] = int(rest % waysPerGame[g]) + 1;
                rest /= waysPerGame[g];
            }
            for (int g = 1; g < innerFrom; ++g) {
                if (g >= tailFrom)
                    idx[g] = 1;
                sum[g] = sum[g - 1] + weight(n, g, signs[g][idx[g]]);
            }
            const int* const offsets = inner.data();
            const std::uint8_t code = iFilterKZ;
            std::int32_t* out = pos + s * stretch + 1;
            for (;;) {
                const int basis = sum[innerFrom - 1];
                for (int j = 0; j < innerCount; ++j) {
                    const int r = basis + offsets[j];
                    p[r] = code;
                    out[j] = r;
                }
                out += innerCount;
                const int g = nextSigns(idx, waysPerGame, tailFrom, innerFrom - 1);
                if (g < tailFrom)
                    break;
                for (int h = g; h < innerFrom; ++h)
                    sum[h] = sum[h - 1] + weight(n, h, signs[h][idx[h]]);
            }
            return static_cast<long long>(out - (pos + s * stretch + 1));
        };
        std::vector<long long> listed(64, 0);
        platform::parallelRounds(std::size_t(stretches), 1, 64,
                                 [&](std::size_t begin, std::size_t, int slot) { listed[std::size_t(slot)] += listStretch(
                                                                                     static_cast<long long>(begin)); },
                                 [&](std::size_t reached) {
                                     progress.setValue(int(static_cast<long long>(reached) * stretch));
                                     return true;
                                 });
        for (const long long l : listed)
            i += l;
        if (wasIdentity && i <= full)
            vvPosNr.markIdentityAfter(std::ptrdiff_t(i), full);
        progress.setValue(int(i));
    }

    if (combinations != i)
        yvMsgBoxText(QStringLiteral("VollVariationTippPlan"));
    progress.setBarVisible(false);
}

bool tipplan::listFullPlanOrder(int iAnzSpiele)
{
    const int n = std::clamp(iAnzSpiele, 0, 15);
    long long combinations = 1;
    for (int g = 1; g <= n; ++g) {
        if (!isFullThreeWay(g_TIPPPLAN_sGrundtipp[g]))
            return false;
        combinations *= std::clamp(g_TIPP_iWegeJeSpiel[g], 0, 3);
    }
    const std::ptrdiff_t N = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    if (combinations != N)
        return false;
    g_TIPP_logVollsystem = true;
    g_TIPP_nAnzKombiTippPlan = int(combinations);
    g_TIPP_nAnzTippsVorTZ = int(N);
    if (vvPosNr.knownIdentity() >= N)
        return true;
    // The caller's own pass over the rows runs on every core; this one as well. The listing
    // is mostly the identity already (an earlier listing left it): reading it costs half of
    // writing it, so a part is written only where it differs.
    std::int32_t* pos = vvPosNr.data() + 1;
    platform::parallelRanges(std::size_t(N), 65536, [pos](std::size_t b, std::size_t e, int) {
        constexpr std::size_t kStep = 1024;
        for (std::size_t s = b; s < e; s += kStep) {
            const std::size_t t = std::min(s + kStep, e);
            std::uint32_t differs = 0;
            for (std::size_t i = s; i < t; ++i)
                differs |= std::uint32_t(pos[i]) ^ std::uint32_t(i + 1);
            if (differs == 0)
                continue;
            for (std::size_t i = s; i < t; ++i)
                pos[i] = std::int32_t(i + 1);
        }
    });
    vvPosNr.markIdentity(N);
    return true;
}

void TIPPPLAN_Alle_Spiele_Auf_Zweiweg_Setzen()
{
    for (int g = 1; g <= 15; ++g)
        g_TIPP_iWegeJeSpiel[g] = 2;
    g_TIPP_iAnzBänke = 0;
    g_TIPP_iAnzDreiwege = 0;
    g_TIPP_iAnzZweiwege = 15;
    g_TIPP_iAnzWege = 15;
}

void TIPPBASIS_TippPlan_Rekursiv_Markieren(std::uint8_t byCode, int iAnzSpiele)
{
    g_TIPPBASIS_iZeichenFolge[1] = 1;
    g_TIPPBASIS_iZeichenFolge[2] = 0;
    g_TIPPBASIS_iZeichenFolge[3] = 2;
    const int n = std::clamp(iAnzSpiele != 0 ? iAnzSpiele : g_WETTART_iLetzteSpielNr, 1, 15);
    g_TIPPBASIS_iRekursionsTiefe = n;
    g_TIPPBASIS_byKennziffer = byCode;
    g_TIPPBASIS_nReihe = 1;
    g_TIPPBASIS_nAnzMarkiert = 0;
    g_TIPP_nAnzKombiTippPlan = 1;

    // The marking reads the signs of the full variation of n games.
    if (vvTipp.games() != n && !TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n))
        return;
    std::memset(vvPosNr.data(), 0, std::size_t(vvPosNr.size()) * sizeof(std::int32_t));
    setAllCodes(255);
    std::fill(std::begin(g_TIPPBASIS_iZeichenVektor), std::end(g_TIPPBASIS_iZeichenVektor), 0);

    TIPPPLAN_Alle_Spiele_Auf_Zweiweg_Setzen();
    long long combinations = 1;
    for (int g = 1; g <= n; ++g) {
        const QString& gt = g_TIPPPLAN_sGrundtipp[g];
        if (!gt.isEmpty()) {
            int erlaubt[3] = {};
            for (QChar c : gt)
                erlaubt[tipplan::signValue(c)] = 1;
            for (int v = 0; v <= 2; ++v)
                g_TIPPBASIS_iZeichenErlaubt[g][v] = erlaubt[v];
        }
        combinations *= g_TIPP_iWegeJeSpiel[g];
    }
    g_TIPP_nAnzKombiTippPlan = int(combinations);
    long long voll = 1;
    for (int g = 1; g <= iAnzSpiele; ++g)
        voll *= 3;
    g_TIPP_logVollsystem = combinations == voll;

    TIPPBASIS_TippPlan_Rekursiv_Prüfen(1);
}

void TIPPBASIS_TippPlan_Rekursiv_Prüfen(int iStufe)
{
    for (int i = 1; i <= 3; ++i) {
        g_TIPPBASIS_iZeichenVektor[iStufe] = g_TIPPBASIS_iZeichenFolge[i];
        if (iStufe < g_TIPPBASIS_iRekursionsTiefe) {
            TIPPBASIS_TippPlan_Rekursiv_Prüfen(iStufe + 1);
            continue;
        }
        const int r = g_TIPPBASIS_nReihe;
        int sum = 0;
        for (int g = 1; g <= g_TIPPBASIS_iRekursionsTiefe; ++g)
            sum += g_TIPPBASIS_iZeichenErlaubt[g][g_TIPPBASIS_iZeichenVektor[g]];
        if (sum == g_TIPPBASIS_iRekursionsTiefe) {
            vvTipp.state(r) = g_TIPPBASIS_byKennziffer;
            ++g_TIPPBASIS_nAnzMarkiert;
            vvPosNr(g_TIPPBASIS_nAnzMarkiert) = r;
        } else {
            vvTipp.state(r) = 255;
        }
        ++g_TIPPBASIS_nReihe;
    }
}
