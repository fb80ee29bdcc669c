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

// Installs the one hint filter on the application (repeated calls do nothing);
// registering the main window installs it.
void installHintFilter();

// What shows the hint of a tag (the program's status bar); installed at start-up.
using HintHandler = std::function<void(const QString& tag)>;
void setHintHandler(HintHandler handler);

} // namespace widgets
