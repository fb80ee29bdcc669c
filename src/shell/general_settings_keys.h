#pragma once
// The keys of the program settings file that the general-settings window edits, in the order
// the window writes them, with the control that shows each key and the value a missing key
// shows. Read and written generically by control kind; the few keys with rules of their own
// are marked Special and handled by the window.

#include <QString>
#include <span>

class QWidget;

namespace shell::generalsettings {

enum class Kind { Boolean, CheckBox, Integer, Text, Special };

struct Key {
    const char* section;
    const char* key;
    Kind kind;
    const char* control;       // object name of the control in the window
    const char* missingValue;  // what a missing key shows
};

std::span<const Key> keys();

// Fills the control of one key from the file / writes the control's value to the file.
// Option buttons are only ever switched on here (the last key that is on wins).
void readKey(QWidget* window, const Key& k, const QString& iniFile);
void writeKey(QWidget* window, const Key& k, const QString& iniFile);

} // namespace shell::generalsettings
