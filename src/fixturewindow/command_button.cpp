#include "fixturewindow/command_button.h"

#include <QPushButton>

namespace fixturewindow {

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

} // namespace fixturewindow
