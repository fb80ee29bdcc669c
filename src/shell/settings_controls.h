#pragma once
// Small builders that the panels of the settings windows share: named controls and hints.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"

#include <QString>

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

} // namespace shell::settingsui
