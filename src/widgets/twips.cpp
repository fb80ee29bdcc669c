/*
 * Places controls in pixels, rounding each twip value by itself: 100 becomes 7.
 */
#include "widgets/twips.h"

#include <QWidget>

namespace widgets {

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace widgets
