/*
 * Paints a flag chosen by number on a white pixmap: two lambdas lay stripes across or upright, and
 * the two cross flags are built from plain rectangles.
 */
#include "core/flags.h"

#include <QPainter>
#include <QPixmap>

#include <initializer_list>

namespace core {

// Flag pictures, 32 x 32: stripes in the country colours.
QIcon flagIcon(int iNr)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    // The stripes share 24 rows, with 4 white ones above and below: three colours give h = 8, at y
    // = 4, 12 and 20.
    auto across = [&](std::initializer_list<QColor> colours) {
        int i = 0;
        const int h = 24 / int(colours.size());
        for (const QColor& c : colours)
            p.fillRect(0, 4 + i++ * h, 32, h, c);
    };
    // The added 1 makes up for the rounded-down division: three colours give b = 11, at x = 0, 11
    // and 22, the last clipped by one column; 10 would leave two columns white.
    auto upright = [&](std::initializer_list<QColor> colours) {
        int i = 0;
        const int b = 32 / int(colours.size()) + 1;
        for (const QColor& c : colours)
            p.fillRect(i++ * b, 4, b, 24, c);
    };
    switch (iNr) {
    case 1: upright({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}); break;        // FR
    case 2: across({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}); break;            // DE
    case 3: across({QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}); break; // ES
    case 4:                                                                                 // CH
        // Covers the margins too, unlike the other flags; both arms are centred.
        p.fillRect(0, 0, 32, 32, QColor(218, 41, 28));
        p.fillRect(13, 6, 6, 20, Qt::white);
        p.fillRect(6, 13, 20, 6, Qt::white);
        break;
    case 5: across({QColor(0, 102, 51), QColor(255, 255, 255), QColor(0, 102, 51)}); break; // bookmakers
    case 6: across({QColor(200, 16, 46), Qt::white, QColor(200, 16, 46)}); break;           // AT
    case 7:                                                                                 // SU (Finland)
        p.fillRect(0, 4, 32, 24, Qt::white);
        p.fillRect(9, 4, 5, 24, QColor(0, 47, 108));
        p.fillRect(0, 14, 32, 5, QColor(0, 47, 108));
        break;
    default: return QIcon();
    }
    return QIcon(pm);
}

} // namespace core
