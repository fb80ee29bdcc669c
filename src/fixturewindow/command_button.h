#pragma once
// The push buttons of the fixture-list window: named, never the dialog's default, with their hint.
#include <QPushButton>

namespace fixturewindow {

inline QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

} // namespace fixturewindow
