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
inline const QColor kHeaderBlue(216, 227, 248);  // &HF8E3D8, the user list's heading
inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kLightViolet(128, 128, 255);
inline const QColor kAqua(128, 255, 255);        // &HFFFF80
inline const QColor kPaleSky(185, 240, 255);
inline const QColor kGreen(0, 255, 0);
inline const QColor kLightYellow(255, 255, 128);
inline const QColor kPaleYellow(255, 255, 180);
inline const QColor kInfoYellow(255, 255, 225);  // the tooltip background
inline const QColor kPink(255, 192, 255);
inline const QColor kLightSalmon(253, 206, 187);
inline const QColor kSalmon(243, 168, 134);
inline const QColor kSilver(192, 192, 192);
inline const QColor kLightGrey(224, 224, 224);
inline const QColor kOliveGrey(161, 161, 146);   // &H92A1A1, text of a switched-off part

// A Windows colour value 0x00BBGGRR as a colour.
inline QColor windowsColour(unsigned bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace widgets
