#pragma once
// The shapes of the start-up tables and what fills them: the row weights that number the
// rows of the full combination, the hit counts of full systems, the system information and
// the vocabulary.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>

namespace core {

// A three-index table laid out with the first index varying fastest, so that an entry
// can be addressed either as (a, b, c) or by the flat index a + A*b + A*B*c.
template <typename T, int A, int B, int C>
struct Table3 {
    static constexpr int kDim1 = A, kDim2 = B, kDim3 = C;
    static constexpr std::size_t kSize = std::size_t(A) * B * C;
    std::array<T, kSize> v{};

    static constexpr std::size_t flat(int a, int b, int c) { return std::size_t(a) + std::size_t(A) * (std::size_t(b) + std::size_t(B) * std::size_t(c)); }
    constexpr T& operator()(int a, int b, int c) { return v[flat(a, b, c)]; }
    constexpr const T& operator()(int a, int b, int c) const { return v[flat(a, b, c)]; }
    constexpr T& operator[](std::size_t i) { return v[i]; }
    constexpr const T& operator[](std::size_t i) const { return v[i]; }
    constexpr T* data() { return v.data(); }
    constexpr const T* data() const { return v.data(); }
    constexpr void fill(const T& x) { v.fill(x); }
};

using RowWeightTable = Table3<int, 16, 16, 51>;   // (games n, position p, sign key c)
using FullSystemHitTable = Table3<int, 16, 16, 8>; // (two-ways i, three-ways j, rank plane n)
using SysInfoTable = Table3<int, 16, 16, 10>;      // (two-ways i, three-ways j, plane)

// Row weights: sign key 1/49 -> 0, 0/48 -> 3^(n-p), 2/50 -> 2*3^(n-p) for 1 <= p <= n <= 15.
constexpr RowWeightTable buildRowWeights()
{
    RowWeightTable t{};
    for (int n = 15; n >= 1; --n) {
        int power = 1; // 3^k with k = n - p
        for (int p = n; p >= 1; --p) {
            t(n, p, 1) = 0;
            t(n, p, 49) = 0;
            t(n, p, 0) = power;
            t(n, p, 48) = power;
            t(n, p, 2) = 2 * power;
            t(n, p, 50) = 2 * power;
            power *= 3;
        }
    }
    return t;
}

constexpr long long binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    long long r = 1;
    for (int f = 1; f <= k; ++f)
        r = r * (n - k + f) / f;
    return r;
}

// Rows of the full system of i two-ways and j three-ways with exactly n-1 wrong signs.
constexpr FullSystemHitTable buildFullSystemHits()
{
    FullSystemHitTable t{};
    for (int i = 0; i <= 15; ++i)
        for (int j = 0; j <= 15; ++j) {
            if (i + j <= 0 || i + j >= 16)
                continue;
            for (int n = 1; n <= 7; ++n) {
                long long sum = 0;
                for (int l = 0; l <= n - 1 && l <= j; ++l) {
                    const int k = n - 1 - l;
                    if (k > i)
                        continue;
                    sum += binomial(i, k) * binomial(j, l) * (1LL << l);
                }
                t(i, j, n) = int(sum);
            }
        }
    return t;
}

// Reads the fixed 80-byte records of the system information file into `table`
// (records of a pair outside 0..15 are skipped; a trailing partial record is ignored).
void loadSysInfoRecords(const QByteArray& bytes, SysInfoTable& table);

} // namespace core

namespace core {
std::array<QString, 6> tipKinds();
std::array<QString, 256> authors();
std::array<QString, 17> federalStates();
std::array<QString, 17> federalStateCodes();
std::array<QString, 8> partCodes();
std::array<QString, 8> partNames();
std::array<QString, 4> wayKinds();
std::array<QString, 16> hitNames();
std::array<QString, 4> signNames();
std::array<QString, 4> signNamesPlural();
std::array<QString, 5> baseTipNames();
std::array<QString, 5> baseTipNamesPlural();
std::array<QString, 5> fixtureListAges();
std::array<QString, 8> weekdayCodes();
std::array<int, 5> stepWidths();
std::array<int, 3> signSuccessors();
std::array<int, 3> signPredecessors();
std::array<int, 256> filterKinds();
std::array<QString, 4> blockFilterCodes();
} // namespace core
