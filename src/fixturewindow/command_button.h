#pragma once
// The plain command buttons of the fixture-list window's panels: named, never the default
// button of the dialog, with their hint when one is given.
#include <QString>

class QPushButton;
class QWidget;

namespace fixturewindow {

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint = QString());

} // namespace fixturewindow
