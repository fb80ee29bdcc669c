#pragma once
// Control hints and tooltips from control tags ("<level>,<hint text>").
#include <QString>

class QLabel;
class QWidget;

// Shows the hint of a tag in the main window's status bar: panel 2 "Programm-Funktion: ",
// panel 3 the text after the first comma; a tag without a comma clears both panels.
// Lets pending events run and returns true.
bool ANZEIGE_Hinweis_In_Statuszeile(const QString& sTag, int iFlag = 0);

// Sets (show true) or removes the tooltips of a window's controls from their tags.
void YV_ToolTips_Aus_Tags_Setzen(QWidget* frm, bool logAnzeigen);

namespace core {

// Panel n (1-based) of the main window's status bar: the label "StatusBar1_Panel<n>" of
// the registered main window; nullptr when there is none.
QLabel* statusPanel(int panel);
void setStatusPanelText(int panel, const QString& text);
QString statusPanelText(int panel);

// The panel texts of a tag, without yielding (the hint filter calls it inside events).
void showHint(const QString& sTag);

// The property that stands for the balloon tooltip of a button.
inline constexpr const char* kBalloonTipProperty = "balloonTip";
// A control whose tooltip is its own (a hint under a title, always shown): switching the
// tooltips from the tags leaves it as it is.
inline constexpr const char* kOwnToolTipProperty = "ownToolTip";

} // namespace core
