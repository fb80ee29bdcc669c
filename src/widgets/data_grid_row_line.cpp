// The separator line of a data grid: a sunken line under one row that lives in the viewport,
// so it scrolls with the rows and follows row heights and the viewport's width.
#include "widgets/data_grid.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>

namespace widgets {

namespace {

// Re-places the line whenever the viewport changes its size.
class ViewportWatch : public QObject {
public:
    ViewportWatch(QObject* parent, std::function<void()> place) : QObject(parent), place_(std::move(place)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place_();
        return false;
    }

private:
    std::function<void()> place_;
};

} // namespace

QFrame* DataGrid::rowLine()
{
    if (rowLine_)
        return rowLine_;
    rowLine_ = new QFrame(viewport());
    rowLine_->setFrameShape(QFrame::HLine);
    rowLine_->setFrameShadow(QFrame::Sunken);
    rowLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    rowLine_->hide();
    const auto place = [this] { placeRowLine(); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, rowLine_, place);
    connect(verticalHeader(), &QHeaderView::sectionResized, rowLine_, place);
    connect(model_, &QAbstractItemModel::modelReset, rowLine_, place);
    connect(model_, &QAbstractItemModel::layoutChanged, rowLine_, place);
    connect(model_, &QAbstractItemModel::rowsInserted, rowLine_, place);
    connect(model_, &QAbstractItemModel::rowsRemoved, rowLine_, place);
    viewport()->installEventFilter(new ViewportWatch(rowLine_, place));
    return rowLine_;
}

void DataGrid::setLineAfterRow(int row)
{
    lineAfterRow_ = row > 0 ? row : 0;
    if (lineAfterRow_ || rowLine_)
        rowLine();
    placeRowLine();
}

void DataGrid::placeRowLine()
{
    if (!rowLine_)
        return;
    // Shown only while set and while the grid has a row after which it can stand.
    if (lineAfterRow_ < 1 || lineAfterRow_ >= gridRowCount()) {
        rowLine_->hide();
        return;
    }
    const int section = lineAfterRow_ - 1 - model_->windowFirst;
    if (section < 0 || section >= model_->rowCount()) {
        rowLine_->hide();
        return;
    }
    const int y = rowViewportPosition(section) + rowHeight(section);
    rowLine_->setGeometry(0, y - 1, viewport()->width(), 3);
    rowLine_->show();
    rowLine_->raise();
}

} // namespace widgets
