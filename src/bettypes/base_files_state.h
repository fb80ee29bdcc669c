#pragma once
// The state of the bet type's base files.
#include <QString>
#include <array>

// The program-wide values of the bet-type files: the sequence tables and whether the
// installation has given its notices in this run.
struct BetTypeFilesState {
    // (L = 1..6, j = 1..3^L) sequence j of length L in sign symbols and in class letters.
    std::array<std::array<QString, 730>, 7> g_SQ_sSequenzZeichen{};
    std::array<std::array<QString, 730>, 7> g_SQ_sSequenzGT{};
    bool installationNotesShown = false;

    void reset() { *this = BetTypeFilesState(); }
};
inline BetTypeFilesState betTypeFilesState;
