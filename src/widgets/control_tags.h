#pragma once
// Control hints: every control carries a tag "<level>,<hint text>" (the Qt property
// "tag"). One application-wide event filter shows the hint of the control that gets the
// focus or the mouse in the main window's status bar.
#include <QString>

class QLabel;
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

// Panel n (1-based) of the main window's status bar: the label "StatusBar1_Panel<n>" of
// the registered main window; nullptr when there is none.
QLabel* statusPanel(int panel);
void setStatusPanelText(int panel, const QString& text);
QString statusPanelText(int panel);

} // namespace widgets
