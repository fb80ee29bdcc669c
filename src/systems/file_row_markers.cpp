#include "systems/file_row_markers.h"

#include "widgets/data_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <set>

namespace systems {

namespace {
constexpr int kArrowTop = 4;
constexpr int kArrowHeight = 12;
} // namespace

FileRowMarkers::FileRowMarkers(widgets::DataGrid* list, QWidget* parent) : QWidget(parent), list_(list)
{
    setObjectName(QStringLiteral("LineGridZeile"));
    setFixedWidth(18);
    setToolTip(QStringLiteral("Position einer ausgewählten Textdatei"));
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (arrow_ && (markers_.empty() || markers_.front() != kPastedMarker))
            showMarkers(true);
    });
}

void FileRowMarkers::showMarkers(bool show)
{
    markers_.clear();
    const int rows = list_->gridRowCount();
    arrow_ = show && rows > 0;
    if (arrow_) {
        std::set<int> selected;
        for (const QModelIndex& i : list_->selectionModel()->selectedIndexes())
            selected.insert(i.row() + 1);
        if (selected.empty() && list_->currentRowNumber() > 0)
            selected.insert(list_->currentRowNumber());
        const int first = std::max(0, list_->rowAt(0)) + 1;
        for (int c : selected) {
            const int p = c - first + 1;
            if (p > 0 && p < kPastedMarker)
                markers_.push_back(p);
        }
    }
    update();
}

void FileRowMarkers::showPastedMarker()
{
    arrow_ = true;
    markers_ = {kPastedMarker};
    update();
}

int FileRowMarkers::markerY(int position) const
{
    if (position == kPastedMarker)
        return height() - 4;
    const int row = std::max(0, list_->rowAt(0)) + position - 1;
    const QPoint inList(0, list_->rowViewportPosition(row) + list_->rowHeight(row) / 2);
    return mapFromGlobal(list_->viewport()->mapToGlobal(inList)).y();
}

void FileRowMarkers::paintEvent(QPaintEvent*)
{
    if (!arrow_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    const int x = width() / 2;
    p.setBrush(palette().color(QPalette::Highlight));
    p.drawPolygon(QPolygon({QPoint(2, kArrowTop), QPoint(width() - 2, kArrowTop + kArrowHeight / 2), QPoint(2, kArrowTop + kArrowHeight)}));
    int lowest = kArrowTop + kArrowHeight;
    for (int m : markers_) {
        const int y = markerY(m);
        p.drawLine(0, y, width(), y);
        lowest = std::max(lowest, y);
    }
    p.drawLine(x, kArrowTop + kArrowHeight, x, lowest);
}

void FileRowMarkers::mousePressEvent(QMouseEvent* event)
{
    if (arrow_ && event->position().y() <= kArrowTop + kArrowHeight + 2)
        emit arrowClicked();
    QWidget::mousePressEvent(event);
}

} // namespace systems
