#pragma once
// Positions and sizes of the window layouts are given in twips; the screen has 15 twips
// to a pixel.
#include <cmath>

class QWidget;

namespace widgets {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Places a control at a rectangle given in twips (left, top, width, height).
void placeTwips(QWidget* control, int left, int top, int width, int height);

} // namespace widgets
