#pragma once
// The colours that many grids and panels share, so each is defined once.
#include <QColor>

namespace widgets {

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kOrange(255, 224, 192);      // &HC0E0FF
inline const QColor kLightOrange = kOrange;
inline const QColor kLightCyan(192, 255, 255);   // &HFFFFC0
inline const QColor kLightGreen(192, 255, 192);
inline const QColor kPanelBlue(216, 228, 248);   // &HF8E4D8

} // namespace widgets
