#pragma once
// The entries of the main menu that change with the program's state: the bet types, the
// recent tips, the fixture lists of the current, previous and next event, the slip printing.
#include "shell/bettype_menu.h"

#include <QString>

#include <array>

namespace shell {

class MainMenuBar;

// The current bet type's entries and the other bet types as entries 8..22 of "Wettart";
// gives the master file behind each of those entries (1..15).
std::array<QString, kMaxBetTypeEntries + 1> showBetTypeEntries(MainMenuBar& bar);
// The recent tips as entries of "Tipps", with their folders as hints.
void showRecentTipEntries(MainMenuBar& bar);
// The week and year of the current, previous and next fixture list on their entries, and
// the download entries where the bet type offers the data service.
void showFixtureListEntries(MainMenuBar& bar);
// The slip-printing entries, where the bet type prints slips.
void showSlipPrintEntries(MainMenuBar& bar);

} // namespace shell
