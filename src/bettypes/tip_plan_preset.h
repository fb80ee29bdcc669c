#pragma once
// The tip-plan preset of a bet type's user settings: banks, two-ways and three-ways of a new
// tip, kept summing to the number of games when one of them is edited.

#include <QString>

namespace bettypes {

enum class PresetField { Banks, TwoWays, ThreeWays };

struct PresetCounts {
    int banks = 0;
    int twoWays = 0;
    int threeWays = 0;
};

// The field just left keeps its value and a partner takes the rest; counts that already sum
// to the number of games are left alone.
PresetCounts balancePreset(PresetCounts c, PresetField left, int games);

// "Bank"/"Bänke", "Zweiweg"/"Zweiwege", "Dreiweg"/"Dreiwege": singular for 1 only.
QString presetUnit(PresetField f, int count);

} // namespace bettypes
