#pragma once
// Control hints: every control carries a tag "<level>,<hint text>" (the Qt property
// "tag"). One application-wide event filter hands the tag of the control that gets the
// focus or the mouse to the hint handler the program installs.
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace widgets {

inline constexpr const char* kTagProperty = "tag";

void setTag(QWidget* control, const QString& tag);
QString tag(const QObject* control);
bool hasTag(const QObject* control);

// The control whose hint an event on `w` shows: `w` or the nearest parent holding a tag
// (inner parts of a text box or grid), not crossing its window; labels and frames show
// none. nullptr when there is none.
QWidget* hintControl(QWidget* w);

// Gives every control of the window that has no tag one derived from the texts the user
// sees with it, "0," followed by: for a button or check box its caption; for an option its
// caption after the caption of its row or group ("Sortierung: Alphabetisch"); for a text
// box, list or grid the labels beside it in its layout (caption on the left, unit on the
// right). Controls with a tag keep it; a control with no text around it gets none.
void tagControlsFromCaptions(QWidget* window);

// Check boxes show their hint on the focus only, unless set to show it under the mouse too;
// the second sets that for every check box of a window. Set to false, the property keeps any
// other control's hint from the mouse as well; kHintOnFocusProperty false keeps it from the focus.
inline constexpr const char* kHintOnHoverProperty = "hintOnHover";
inline constexpr const char* kHintOnFocusProperty = "hintOnFocus";
void showCheckBoxHintsOnHover(QWidget* window);

// Installs the one hint filter on the application (repeated calls do nothing);
// registering the main window installs it.
void installHintFilter();

// What shows the hint of a tag (the program's status bar); installed at start-up.
using HintHandler = std::function<void(const QString& tag)>;
void setHintHandler(HintHandler handler);

} // namespace widgets
