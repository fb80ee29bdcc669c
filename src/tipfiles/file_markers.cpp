/*
 * Works out which marks beside the file list are lit and paints them in red. The two free
 * functions build a FileMarkers value without touching a widget; the strip keeps the last value it
 * was given and repaints from it. Positions are read from the list and the paste button at paint
 * time, so both must still exist then.
 */
#include "tipfiles/file_markers.h"

#include "widgets/data_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tipfiles {

FileMarkers fileMarkers(const std::vector<int>& selected, int firstVisible, int rows, bool show)
{
    FileMarkers m;
    if (!show)
        return m;
    int lowest = 0;
    for (int r : selected) {
        // With row 5 at the top, row 7 gets mark 3; a selected row scrolled out of view gets none.
        const int at = r - firstVisible + 1;
        if (at >= 1 && at <= 19) {
            m.shown[std::size_t(at)] = true;
            lowest = std::max(lowest, at);
        }
    }
    if (rows > 0) {
        m.arrow = true;
        // Without a selected row in view the line runs to mark 1.
        m.lineTo = lowest > 0 ? lowest : 1;
    }
    return m;
}

FileMarkers clipboardMarkers()
{
    FileMarkers m;
    m.shown[kClipboardMarker] = true;
    m.arrow = true;
    m.lineTo = kClipboardMarker;
    return m;
}

FileMarkerStrip::FileMarkerStrip(widgets::DataGrid* files, QWidget* pasteButton, QWidget* parent)
    : QWidget(parent), files_(files), paste_(pasteButton)
{
    setObjectName(QStringLiteral("LineGridZeile"));
    setFixedWidth(24);
}

void FileMarkerStrip::setMarkers(const FileMarkers& m)
{
    markers_ = m;
    update();
}

int FileMarkerStrip::markerY(int marker) const
{
    // Both points are mapped to the window first; their difference is a y inside the strip.
    if (marker == kClipboardMarker)
        return paste_->mapTo(window(), QPoint(0, paste_->height() / 2)).y() - mapTo(window(), QPoint(0, 0)).y();
    // At a row height of 20, mark 3 lies 2 * 20 + 10 = 50 below the viewport's top. This needs
    // rows of the default height.
    const int rowHeight = files_->verticalHeader()->defaultSectionSize();
    const int top = files_->viewport()->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
    return top + (marker - 1) * rowHeight + rowHeight / 2;
}

void FileMarkerStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::red, 2));
    const int mid = width() / 2;
    for (int i = 1; i <= kClipboardMarker; ++i)
        if (markers_.shown[std::size_t(i)])
            p.drawLine(0, markerY(i), mid, markerY(i));
    if (!markers_.arrow)
        return;
    // The arrow points to the preview at the level of the list's header.
    const int arrowY = files_->mapTo(window(), QPoint(0, files_->horizontalHeader()->height() / 2)).y() - mapTo(window(), QPoint(0, 0)).y();
    p.drawLine(mid, arrowY, width() - 2, arrowY);
    QPainterPath head;
    head.moveTo(width(), arrowY);
    head.lineTo(width() - 7, arrowY - 5);
    head.lineTo(width() - 7, arrowY + 5);
    head.closeSubpath();
    p.fillPath(head, Qt::red);
    if (markers_.lineTo > 0)
        p.drawLine(mid, arrowY, mid, markerY(markers_.lineTo));
}

} // namespace tipfiles
