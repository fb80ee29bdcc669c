#pragma once
// The calendar button of a date box: a small "..." button that opens a calendar below itself;
// a chosen day goes into the box as TT.MM.JJJJ and is then handled like a finished edit.
#include <functional>

class QLineEdit;
class QToolButton;
class QWidget;

namespace widgets {

// Creates the button (named "<box>Kalender", no focus, the box's hint) beside nothing: the
// caller places it. `chosen` runs after the box took the day. F4 or Alt+Down in the box opens
// the calendar as the button does.
QToolButton* dateButton(QLineEdit* box, QWidget* parent, std::function<void()> chosen);

// Opens the calendar below `anchor`, preset with the box's date (today when it holds none).
// The calendar has the keyboard: the arrow keys move the day, Return takes it as a click does,
// Escape closes it. `chosen` runs after the calendar has closed and its click or key has ended.
void showDatePopup(QWidget* anchor, QLineEdit* box, std::function<void()> chosen);

} // namespace widgets
