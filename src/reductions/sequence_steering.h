#pragma once
// The tables through which the blocks of the sequence filter steer the sequence-steered
// reproducible reduction: the nine groups of the 81 four-sign patterns, the games of the
// qualifying blocks and the patterns still open in the current cycle.
#include "reductions/random_reduction.h"

inline auto& g_SQ_iSequenzgruppe = reductionState.g_SQ_iSequenzgruppe;
inline auto& g_ZK_iSequenzmusterOffen = reductionState.g_ZK_iSequenzmusterOffen;
inline auto& g_ZK_iSequenzblockSpiele = reductionState.g_ZK_iSequenzblockSpiele;

// Groups 1..9: the cosets of the ternary Hamming code of length 4.
void SQ_Sequenzgruppen_Aufbauen();
// Records the selected games of every SQ block whose game count is a selected sequence length
// and that demands ("1" minimum) or forbids ("0" maximum) the sequences; those games get
// 34/33/33 in the individual desired percentages.
void ZK_Sequenzblöcke_Vorbereiten();
// Opens the selected sequences of length four of SQ block 1.
void ZK_Sequenzmuster_Einlesen();

namespace reductions {

// Pattern index of four sign values (1 = "1", 0 = draw, 2 = "2").
inline int patternIndex(int s1, int s2, int s3, int s4) { return s1 + 3 * s2 + 9 * s3 + 27 * s4; }

// The steering the reproducible reduction uses: on when SQ block 1 selects sequences of
// length four and qualifies with four games; the kept rows run through the selected
// sequences group by group, in cycles.
class BlockSequenceSteering : public SequenceSteering {
public:
    bool begin(std::array<int, 4>& games) override;
    bool admissible(int pattern) const override;
    void kept(int pattern) override;

private:
    std::array<std::int16_t, 81> groupSet_{};
    bool groupCycle_ = false;
};
BlockSequenceSteering& blockSequenceSteering();

} // namespace reductions
