/*
 * Turns the sequence filter's selection into a steering for row reduction. begin() rebuilds the
 * block games, the group table and the open patterns in the shared reduction state, admissible()
 * tests a row's pattern, and kept() records it and moves the cycle on. begin() has to run first,
 * since the other two read what it fills. Patterns are numbered 0 to 80 by patternIndex().
 */
#include "reductions/sequence_steering.h"

#include "bettypes/base_files.h"
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "filters/sequence_filter.h"

#include <algorithm>

namespace {

constexpr int kSqKind = 2;       // the sequence filter's blocks in the block-filter model
constexpr int kCriterionRow = 13;

// Sign value to its place in the order 1, draw, 2.
int placeOf(int sign) { return sign == 1 ? 0 : (sign == 0 ? 1 : 2); }

} // namespace

void SQ_Sequenzgruppen_Aufbauen()
{
    for (int p = 0; p < 81; ++p) {
        // Splits the index back into its four signs, the reverse of patternIndex(), and ranks
        // each. Pattern 40 is four 1s: all places are 0 and the group is 1. Pattern 0 is four
        // draws: all places are 1, so 3 % 3 = 0 and 4 % 3 = 1 give group 2. Patterns of one group
        // differ in at least three signs.
        const int r1 = placeOf(p % 3), r2 = placeOf(p / 3 % 3), r3 = placeOf(p / 9 % 3), r4 = placeOf(p / 27);
        g_SQ_iSequenzgruppe[std::size_t(p)] = std::int16_t(1 + 3 * ((r2 + r3 + r4) % 3) + (r1 + r2 + 2 * r3) % 3);
    }
}

void ZK_Sequenzblöcke_Vorbereiten()
{
    const int mainGames = std::clamp(g_WETTART_iAnzHauptspiele, 0, 15);
    for (int b = 1; b <= 20; ++b) {
        auto& block = g_ZK_iSequenzblockSpiele[std::size_t(b)];
        // Cleared before the checks, so a block that fails one reads as zeros, which begin() takes
        // as no steering.
        for (int L = 2; L <= 6; ++L)
            std::fill(block[std::size_t(L)].begin() + 1, block[std::size_t(L)].end(), std::int16_t(0));
        const int e = g_BLOCKFILTER_iSpielauswahl[kSqKind][b][0];
        if (e < 2 || e > 6 || g_SQ_iSequenzAuswahl[b][e][0] < 1)
            continue;
        if (g_BLOCKFILTER_sMinimum[kSqKind][b][kCriterionRow] != QLatin1String("1") &&
            g_BLOCKFILTER_sMaximum[kSqKind][b][kCriterionRow] != QLatin1String("0"))
            continue;
        std::array<int, 7> games{};
        int k = 0;
        // ++k runs for each marked game but only the first e are stored, so games[] is not overrun
        // and a surplus still shows as k != e.
        for (int g = 1; g <= mainGames; ++g)
            if (g_BLOCKFILTER_iSpielauswahl[kSqKind][b][g] == 1 && ++k <= e)
                games[std::size_t(k)] = g;
        // A block that also selects games beyond the main games (or whose stored count is off)
        // would steer with a part of its games only: it is passed over.
        if (k != e)
            continue;
        for (int pos = 1; pos <= e; ++pos) {
            const std::size_t g = std::size_t(games[std::size_t(pos)]);
            block[std::size_t(e)][std::size_t(pos)] = std::int16_t(g);
            g_ZK_sWunschprozente[5][g][1] = QStringLiteral(" 34 %");
            g_ZK_sWunschprozente[5][g][0] = QStringLiteral(" 33 %");
            g_ZK_sWunschprozente[5][g][2] = QStringLiteral(" 33 %");
        }
    }
}

void ZK_Sequenzmuster_Einlesen()
{
    g_ZK_iSequenzmusterOffen.fill(0);
    for (int k = 1; k <= 81; ++k) {
        if (g_SQ_iSequenzAuswahl[1][4][k] != 1)
            continue;
        const QString& text = g_SQ_sSequenzZeichen[4][std::size_t(k)];
        if (text.size() != 4)
            continue;
        int s[4];
        for (int i = 0; i < 4; ++i)
            s[i] = text.at(i) == u'1' ? 1 : (text.at(i) == u'2' ? 2 : 0);
        // The text 1021 gives 1 + 0 + 18 + 27 = 46.
        g_ZK_iSequenzmusterOffen[std::size_t(reductions::patternIndex(s[0], s[1], s[2], s[3]))] = 1;
    }
}

namespace reductions {

bool BlockSequenceSteering::begin(std::array<int, 4>& games)
{
    if (g_SQ_iSequenzAuswahl[1][4][0] < 1)
        return false;
    ZK_Sequenzblöcke_Vorbereiten();
    groupSet_.fill(0);
    SQ_Sequenzgruppen_Aufbauen();
    ZK_Sequenzmuster_Einlesen();
    groupCycle_ = false;
    for (int pos = 1; pos <= 4; ++pos)
        games[std::size_t(pos - 1)] = g_ZK_iSequenzblockSpiele[1][4][std::size_t(pos)];
    // Block 1 has either all four games entered or none, so the first one decides.
    return games[0] != 0;
}

bool BlockSequenceSteering::admissible(int pattern) const
{
    if (pattern < 0 || pattern >= 81)
        return false;
    return (groupCycle_ ? groupSet_ : g_ZK_iSequenzmusterOffen)[std::size_t(pattern)] == 1;
}

void BlockSequenceSteering::kept(int pattern)
{
    if (pattern < 0 || pattern >= 81)
        return;
    const auto p = std::size_t(pattern);
    // The first kept pattern after a closed group opens all nine of its own group; it is struck
    // out below, which leaves eight.
    if (!groupCycle_) {
        for (std::size_t q = 0; q < 81; ++q)
            groupSet_[q] = g_SQ_iSequenzgruppe[q] == g_SQ_iSequenzgruppe[p] ? 1 : 0;
        groupCycle_ = true;
    }
    groupSet_[p] = 0;
    g_ZK_iSequenzmusterOffen[p] = 0;
    if (std::none_of(groupSet_.begin(), groupSet_.end(), [](std::int16_t v) { return v != 0; }))
        groupCycle_ = false;
    // With the last open pattern gone, the selection is read in again and a half-used group is
    // dropped.
    if (std::none_of(g_ZK_iSequenzmusterOffen.begin(), g_ZK_iSequenzmusterOffen.end(), [](std::int16_t v) { return v != 0; })) {
        groupSet_.fill(0);
        ZK_Sequenzmuster_Einlesen();
        groupCycle_ = false;
    }
}

BlockSequenceSteering& blockSequenceSteering()
{
    static BlockSequenceSteering steering;
    return steering;
}

} // namespace reductions
