#pragma once
// The colours of the result tables on screen: system colours from the palette.
#include "evaluation/evaluation_state.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace evaluation {

inline QColor toQColor(Colour c)
{
    if (c == kInfoBackground)
        return QApplication::palette().color(QPalette::ToolTipBase);
    if (c == kButtonFace)
        return QApplication::palette().color(QPalette::Button);
    if (c == kActiveBorder)
        return QApplication::palette().color(QPalette::Active, QPalette::Mid);
    return QColor::fromRgb(QRgb(c | 0xFF000000u));
}

} // namespace evaluation
