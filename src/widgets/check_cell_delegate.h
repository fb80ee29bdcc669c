#pragma once
// The cells of a data grid's check-box column: the box stands where the column aligns its
// cells (the item view would always draw it at the left), and a click or the space bar on it
// ticks it.
#include <QStyledItemDelegate>

namespace widgets {

class CheckCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the box of the cell is drawn.
    static QRect boxRect(const QStyleOptionViewItem& option);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;
};

} // namespace widgets
