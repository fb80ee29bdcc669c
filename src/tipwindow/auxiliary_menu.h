#pragma once
// The drop-down menu of the tip window's "S&onst." button: deleting all filter settings,
// showing the filter blocks, three hint switches of the program INI, taking over filter
// conditions from another tip, and the forum texts for the clipboard.
#include "tipwindow/forum_text.h"

#include "widgets/popup_menu.h"

#include <QAction>
#include <array>
#include <functional>

namespace tipwindow {

// What the menu needs of the tip window.
struct AuxiliaryMenuHooks {
    std::function<void()> deleteAllFilters;             // after its own confirmation
    std::function<bool()> filterBlocksShown;            // gridFilterblöcke visible
    std::function<void()> showFilterBlocks;
    std::function<void()> releaseTipForEditing;         // cmdTippBearbeiten, when shown and the tip not locked
    std::function<QString(const QString& title)> chooseTip; // open dialog for a tip; empty when cancelled
    // Takes over one of the parts "TZ" .. "WQ" from the chosen tip; byRank moves block games by rank.
    std::function<void(const QString& part, const QString& source, bool byRank)> takeOverPart;
    // Resets the current tip from a part on (before the settings of RK or ZK are copied).
    std::function<void(const QString& part)> resetFromPart;
    std::function<std::array<QString, 16>()> homeTeams, awayTeams; // the fixture grid's pairings
    std::function<QString()> playedRows;                 // text of txtAnzTippsGespielt
};

// Copies the input values of part sTeilKZ ("RK", "ZK") from the settings file of sQuellTipp
// into that of sZielTipp, whose input and result sections of the part are dropped first; all
// in one write. False when the target could not be written (the INI layer has told the user).
bool Filtereingabewerte_Kopieren(const QString& sTeilKZ, const QString& sQuellTipp, const QString& sZielTipp);

class AuxiliaryMenu : public widgets::PopupMenu {
public:
    explicit AuxiliaryMenu(AuxiliaryMenuHooks hooks, QWidget* parent = nullptr);

    // Items 1..20 (index 0 = item 1).
    QAction* item(int n) const { return items_[std::size_t(n - 1)]; }
    // Captions of the three switches as the window shows them after loading (item 5 with "künftig").
    void setLoadCaptions();
    // Carries out item n as if it was chosen.
    void choose(int n);

private:
    void refreshSwitchCaptions(bool logLaden);
    void takeOverConditions(int n);
    void forumTextToClipboard(int n);

    AuxiliaryMenuHooks hooks_;
    std::array<QAction*, 20> items_{};
};

} // namespace tipwindow
