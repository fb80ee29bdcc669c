#pragma once
// The settings menu of the fixture-list window: the entry hint, the automatic completion of
// the country, league and club tables, and the tooltips from the control hints. Both switches
// live in the user INI and are written as soon as the user changes them.
#include <QString>

namespace fixturewindow {

struct WindowSwitches {
    bool logFloskelautomatik = false;
    bool logToolTipps = false;
};

// Reads both switches (texts whose number is not 0 are "on").
WindowSwitches readWindowSwitches();

// Captions of the menu items 2 and 3 for the present state.
QString completionItemCaption(bool on);
QString tooltipItemCaption(bool on);

// Asks whether to invert the switch; on Yes inverts it, writes it and returns true.
bool askCompletionSwitch(bool& on);
bool askTooltipSwitch(bool& on);

// The hint on typing a fixture list, with the box "do not show again" written back.
void SPIELPLAN_Hinweis_Spielplaneingabe_Anzeigen();

} // namespace fixturewindow
