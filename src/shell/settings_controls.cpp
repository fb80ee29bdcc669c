// Small builders that the panels of the settings windows share.
#include "shell/settings_controls.h"

#include "widgets/control_tags.h"

#include <QLineEdit>
#include <QPushButton>

namespace shell::settingsui {

widgets::TextBox* textBox(QWidget* parent, const QString& name, int maxLength, int perChar, int minWidth)
{
    auto* t = named(new widgets::TextBox(parent), name);
    t->setMaxLength(maxLength);
    t->setMaximumWidth(qMax(minWidth, maxLength * perChar));
    return t;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

void hint(QWidget* w, const char* text) { widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(text)); }

void stopListening(QObject* receiver, QWidget* root)
{
    for (QLineEdit* field : root->findChildren<QLineEdit*>())
        QObject::disconnect(field, nullptr, receiver, nullptr);
}

} // namespace shell::settingsui
