#pragma once
// A control of a slip panel: its name, by which the layouts and tests know it, and its
// status-bar hint at level 0.
#include "core/control_hints.h"
#include "widgets/control_tags.h"
#include "widgets/text_box.h"

#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QString>

namespace printing {

template <class T>
T* namedControl(T* control, const QString& name, const QString& hint)
{
    control->setObjectName(name);
    if (!hint.isEmpty())
        widgets::setTag(control, QStringLiteral("0,") + hint);
    return control;
}

// The control's hint also as its tooltip, under a title, whatever the tooltip setting.
inline void setTitledTip(QWidget* control, const QString& title)
{
    control->setToolTip(title + QLatin1Char('\n') + widgets::tag(control).mid(2));
    control->setProperty(core::kOwnToolTipProperty, true);
}

// A question-mark button needs no more than its own width: the room goes to the inputs beside it.
inline void fitQuestionMark(QPushButton* button)
{
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 24);
}

// A whole-number input within its bounds.
inline widgets::TextBox* namedNumber(QWidget* parent, const QString& name, const QString& hint, int minimum, int maximum)
{
    auto* t = namedControl(new widgets::TextBox(parent), name, hint);
    // Digits only (a sign where the bounds allow one): a letter is never taken in.
    const QString pattern = minimum < 0 ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), t));
    t->setNumberFormat(QStringLiteral("0"));
    t->setLimits(minimum, maximum);
    return t;
}

} // namespace printing
