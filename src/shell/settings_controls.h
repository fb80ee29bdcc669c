#pragma once
// Small builders that the panels of the settings windows share: named controls, hints and
// the rows of the general settings' pages.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QString>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace shell::settingsui {

template <class T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// A text box of that name and length, perChar pixels wide a character and at least minWidth.
widgets::TextBox* textBox(QWidget* parent, const QString& name, int maxLength, int perChar, int minWidth);
// The text boxes of the bet type's user settings and of its master data.
inline widgets::TextBox* userBox(QWidget* parent, const QString& name, int maxLength) { return textBox(parent, name, maxLength, 10, 36); }
inline widgets::TextBox* masterBox(QWidget* parent, const QString& name, int maxLength) { return textBox(parent, name, maxLength, 11, 40); }
// A button that does not take Return from the window's fields.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
// The hint the control shows under the mouse and on the focus.
void hint(QWidget* w, const char* text);


// Stops every text field under root from calling receiver: a field reports its last edit when
// the focus leaves it, which can happen while the window is torn down.
void stopListening(QObject* receiver, QWidget* root);

// The builders of the general settings' pages: rows of a column, bold headings, check boxes,
// captioned fields with a unit, option groups that exclude only each other.
QHBoxLayout* row(QBoxLayout* l);
void heading(QBoxLayout* l, const QString& text, QWidget* parent);
widgets::CheckBox* check(QBoxLayout* l, QWidget* parent, const char* name, const QString& caption);
// A text box with a caption on its left and a unit on its right.
widgets::TextBox* field(QBoxLayout* l, QWidget* parent, const char* name, const QString& caption, const QString& unit, int maxLength);
void wholeNumber(widgets::TextBox* t, int lo, int hi);
// Letters, digits and a few signs only; upper: lower case typed shows in upper case.
void allowedCharacters(QLineEdit* t, int maxLength, bool upper);
// An option group in a container of its own (base + "Rahmen"), its buttons base + index.
QWidget* options(QBoxLayout* l, QWidget* parent, widgets::ControlArray<widgets::OptionButton>& arr, const char* base,
                 const QString& caption, std::initializer_list<std::pair<int, const char*>> items);
// The index of the checked option, none when no option is checked.
int selected(const widgets::ControlArray<widgets::OptionButton>& arr, int none);

} // namespace shell::settingsui
