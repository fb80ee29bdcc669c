#pragma once
// Small tools behind the context menus of the tip window's frames: the syndicate's winnings
// list (asked for by the info panel's hit-balance choice), emptying the tip's text file
// (block frame) and the quick-save switch (fixture frame).
#include <functional>

class frm3TippErstellung;
class QAction;
class QGroupBox;
class QMenu;
class QString;

namespace tipwindow {
// The winnings-list entry lives in a higher layer; the program installs it.
void setWinningsListEntry(std::function<void(frm3TippErstellung&)> entry);
// Hands `window` to the installed winnings-list entry, if there is one.
void enterIntoWinningsList(frm3TippErstellung& window);
// A menu of one item opened by a right click on `frame`; `prepare` runs before it shows.
QMenu* frameContextMenu(QGroupBox* frame, const QString& name, QAction* item, std::function<void()> prepare = {});
// Gives the block frame and the fixture frame their context menus.
void placeFrameSwitches(QGroupBox* blockFrame, QGroupBox* fixtureFrame);
} // namespace tipwindow

// Empties the current tip's text file (<name>.TXT); a missing file is created empty.
void TIPPDATEI_Textdatei_Leeren();
// Inverts the quick-save switch.
void TIPPDATEI_Schnellspeichern_Umschalten();
