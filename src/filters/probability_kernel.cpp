#include "filters/probability_kernel.h"

#include <algorithm>
#include <cmath>

namespace filters::wq {

Table evenTable()
{
    Table t;
    for (int g = 0; g < 16; ++g)
        for (int s = 0; s < 3; ++s) {
            t.probability[g][s] = 1.0 / 3.0;
            t.fairOdds[g][s] = 3.0;
        }
    return t;
}

Prefixes prefixes(const Table& t, int n, double base, double rankFactor1)
{
    Prefixes pre;
    pre.games = std::min(n, 8);
    pre.p.assign(1, base);
    pre.q.assign(1, rankFactor1);
    for (int g = 1; g <= pre.games; ++g) {
        std::vector<double> p(pre.p.size() * 3), q(pre.q.size() * 3);
        for (std::size_t i = 0; i < pre.p.size(); ++i)
            for (int s = 0; s < 3; ++s) {
                p[i * 3 + std::size_t(s)] = pre.p[i] * t.probability[g][s];
                q[i * 3 + std::size_t(s)] = pre.q[i] * t.fairOdds[g][s];
            }
        pre.p.swap(p);
        pre.q.swap(q);
    }
    return pre;
}

RowValues rowValues(const Table& t, const std::uint8_t* signs, int n, double base, double rankFactor1)
{
    double p = base;
    double q = rankFactor1;
    for (int g = 1; g <= n; ++g) {
        const int s = signs[g] % 3;
        p *= t.probability[g][s];
        q *= t.fairOdds[g][s];
    }
    return {roundPValue(p), roundOdds(q)};
}

double firstHundredthsAtLeast(double m)
{
    double k = std::floor(m * 100.0) - 2;
    for (int i = 0; i < 8 && k / 100.0 < m; ++i)
        k += 1;
    return k;
}

double lastHundredthsAtMost(double m)
{
    double k = std::floor(m * 100.0) + 2;
    for (int i = 0; i < 8 && k / 100.0 > m; ++i)
        k -= 1;
    return k;
}

namespace {

struct Forecast {
    int n;
    double p1[16], alt[16][2];
    bool anyZero;
    double sum;

    // Sets of `left` more games above `from`, with the running product (the terms in the
    // order of the described sum: each game of the set divides out its own sign and
    // multiplies in an alternative, in ascending game order).
    void walk(int from, int left, double term, bool* inSet)
    {
        if (left == 0) {
            if (!anyZero) {
                sum += term;
                return;
            }
            // Plain product: no division by a probability of 0.
            double prod = term;
            for (int g = 1; g <= n; ++g)
                if (!inSet[g])
                    prod *= p1[g];
            sum += prod;
            return;
        }
        for (int g = from; g <= n - left + 1; ++g)
            for (int a = 0; a < 2; ++a) {
                inSet[g] = true;
                const double next = anyZero ? term * alt[g][a] : term / p1[g] * alt[g][a];
                walk(g + 1, left - 1, next, inSet);
                inSet[g] = false;
            }
    }
};

} // namespace

void forecast(const Table& t, const std::uint8_t* signs, int n, int iAnzRänge, int iRängeWettart,
              const double* rankFactor, bool logDeutsch, double* dGewichtJeRang, double* dQuoteJeRang)
{
    const int K = iAnzRänge == 0 ? 1 : iAnzRänge;
    Forecast f{};
    f.n = n;
    double base = 1;
    for (int g = 1; g <= n; ++g)
        base *= 3;
    double w1 = base;
    for (int g = 1; g <= n; ++g) {
        const int s = signs[g];
        const int own = s == 1 ? 1 : s == 0 ? 0 : 2;
        const int o1 = s == 1 ? 0 : s == 0 ? 1 : 1; // second probability
        const int o2 = s == 1 ? 2 : s == 0 ? 2 : 0; // third probability
        f.p1[g] = t.probability[g][own];
        f.alt[g][0] = t.probability[g][o1];
        f.alt[g][1] = t.probability[g][o2];
        f.anyZero = f.anyZero || f.p1[g] == 0.0;
        w1 *= f.p1[g];
    }
    dGewichtJeRang[1] = w1;
    for (int k = 2; k <= K && k <= iRängeWettart && k <= 7; ++k) {
        f.sum = 0;
        bool inSet[16] = {};
        f.walk(1, k - 1, f.anyZero ? base : w1, inSet);
        dGewichtJeRang[k] = f.sum;
    }
    for (int k = 1; k <= K && k <= 7; ++k) {
        if (dGewichtJeRang[k] == 0.0)
            continue;
        double q = base / dGewichtJeRang[k] * rankFactor[k];
        if (logDeutsch)
            q = std::floor(q * 10.0) / 10.0;
        dQuoteJeRang[k] = q;
    }
}

} // namespace filters::wq
