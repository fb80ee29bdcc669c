#pragma once
// The main menu as data: nine buttons, their drop-down entries numbered from 1, and what each
// entry needs to run (a window or a command of another area). Plus the small rules of the
// menu that do not need the window: appearance values, tip-window titles, recent-tip entries.

#include <QString>
#include <QStringList>
#include <vector>

namespace shell {

inline constexpr int kButtonCount = 9;

struct MenuEntry {
    QString caption;       // "-" is a separator line
    QString requirement;  // window class or command that must be available; empty: built here
    bool disabled = false; // a heading that is always disabled
    bool hidden = false; // hidden at design time
};

struct MenuButton {
    QString sKey;          // "mnuDateien", ...
    QString caption;       // "Tipps", ...
    bool dropDown = true;
    QString requirement;  // for plain buttons: what the click needs
    std::vector<MenuEntry> entries; // index 0 unused
};

// Buttons 1..9 (index 0 unused).
const std::vector<MenuButton>& mainMenuDefinition();

// Button and entry of the recent tips: entry 6 + k of button 1 for k = 1..20.
inline constexpr int kFirstRecentEntry = 7;
inline constexpr int kLastRecentEntry = 26;
// Bet-type entries 8..22 of button 7.
inline constexpr int kFirstBetTypeEntry = 8;

// Commands of other areas that the menu runs (registered like windows).
inline const QString kCommandNewTip = QStringLiteral("TIPPDATEI_Neuen_Tipp_Anlegen");
inline const QString kCommandFixtureDownload = QStringLiteral("SPIELPLAN_Spielpläne_Herunterladen");
inline const QString kCommandSwitchBetType = QStringLiteral("MAIN_Wettart_Wechseln");

// Button size in pixels for a symbol size 1..4; any other size counts as 4.
int iconPixels(int iSymbolgroesse);

// Caption colour of greyed menu-bar entries.
inline constexpr const char* kDisabledCaptionColor = "#4a4a4a";

// The title of a tip-window part code; an empty text for an unknown code.
QString tipWindowTitle(const QString& sTeilKZ);

// One shown recent-tip entry.
struct RecentEntry {
    int menuEntry = 0; // 7..26
    QString caption;       // the file name
    QString sHinweis;      // "Speicherort: " + folder with its last "\"
};

// The recent-tip entries to show for the list (entries 1..20 of g_TIPPDATEI_sTipphistory)
// and the stored count "Anzahl Dateien Tipphistory" (at most 20 are shown; entries
// without a "\" are skipped).
std::vector<RecentEntry> recentMenuEntries(const QStringList& sListe1bis20, int iAnzahl);

} // namespace shell
