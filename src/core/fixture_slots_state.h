#pragma once
// The state of the fixture slots.
#include <QString>
#include <array>

// The fixture lists the program points at and the game numbers of the current list; the names refer to its members.
struct FixtureState {
    std::array<QString, 5> g_SPIELPLAN_sAktualitätspfad{};
    std::array<QString, 16> g_SPIELPLAN_sSpielnummer;
    int g_SPIELPLAN_iAnsicht = 0;

    void reset() { *this = FixtureState(); }
};
inline FixtureState fixtureState;
