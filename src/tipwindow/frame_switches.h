#pragma once
// Small tools behind the context menus of three frames of the tip window: the syndicate's
// winnings list (hit-balance choice), emptying the tip's text file (block frame) and the
// quick-save switch (fixture frame).
#include <functional>

class frm3TippErstellung;
class QGroupBox;

namespace tipwindow {
// The winnings-list entry lives in a higher layer; the program installs it.
void setWinningsListEntry(std::function<void(frm3TippErstellung&)> entry);
// Gives the hit-balance choice, the block frame and the fixture frame their context menus;
// the winnings-list item hands `window` to the installed entry.
void placeFrameSwitches(frm3TippErstellung& window, QGroupBox* hitBalanceChoice, QGroupBox* blockFrame, QGroupBox* fixtureFrame);
} // namespace tipwindow

// Empties the current tip's text file (<name>.TXT); a missing file is created empty.
void TIPPDATEI_Textdatei_Leeren();
// Inverts the quick-save switch.
void TIPPDATEI_Schnellspeichern_Umschalten();
