#pragma once
// The bet-type part of the "Wettart" menu and the bet-type switch, as far as they need no
// window: which bet-type files the menu lists, what a switch stores, and the two rules the
// reload reads itself (numbering of fixture lists, cancelled matches).

#include <QString>
#include <vector>

namespace shell {

inline constexpr int kMaxBetTypeEntries = 15;

struct BetTypeEntry {
    QString sPfad;     // full path in upper case
    QString sLandKZ;
    QString caption;   // "<code> - <country>[ - <description>]"
};

// The other bet types for entries 8..22, in menu order. Takes the current bet type off the
// list of bet types the menu leaves out (and writes that list back).
std::vector<BetTypeEntry> betTypeMenuEntries();

// Steps of the switch that store it: clears the current tip, checks that the file's contents
// match its name, writes the new bet type into the program settings and "Letzter Aufruf"
// into the file. False when the file cannot be switched to.
bool saveBetTypeSwitch(const QString& sPfad);

// Reads the numbering keys of the bet-type file into g_WETTART_logSpielplanNummer; a file
// without any numbering gets year/week written, with a message.
void MAIN_Spielplan_Nummerierung_Einlesen();

// Reads the cancelled-match rule into g_WETTART_logSpielausfall2.
void readCancelledGames();

} // namespace shell
