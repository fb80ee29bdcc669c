#pragma once
// Small helpers the panels of the system windows build their controls with.
#include "widgets/control_tags.h"

#include <QString>
#include <QWidget>

namespace systems::panel {

// The control with its object name: tests and the window audit find it by that name.
template <class T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// The hint the status bar shows for the control.
inline void hint(QWidget* w, const QString& text)
{
    widgets::setTag(w, QStringLiteral("0,") + text);
}

inline void hint(QWidget* w, const char* text)
{
    hint(w, QString::fromUtf8(text));
}

// A panel's layout: the panel adds no margin to the place the window gives it.
template <class Layout>
Layout* bare(QWidget* panel)
{
    auto* l = new Layout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

} // namespace systems::panel
