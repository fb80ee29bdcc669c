/*
 * Draws a check box at the aligned place of its cell and toggles the model's check state by mouse
 * or key. Painting and mouse handling both take the place from boxRect, so the area that reacts is
 * the box that is seen. Both first fill a copy of the option from the index, because the alignment
 * boxRect needs comes from there.
 */
#include "widgets/check_cell_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace widgets {

namespace {

// An option without a widget falls back to the application's style.
const QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

QRect CheckCellDelegate::boxRect(const QStyleOptionViewItem& option)
{
    const QStyle* style = styleOf(option);
    const QSize box(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                    style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    Qt::Alignment align = option.displayAlignment;
    // Without a vertical flag alignedRect would leave the box at the top of the cell.
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    // With a focus margin of 2 the box stays 3 pixels off the left and right edges.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
    return QStyle::alignedRect(option.direction, align, box, option.rect.adjusted(margin, 0, -margin, 0));
}

void CheckCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QStyle* style = styleOf(cell);
    // Background, selection and focus as every cell; the box is drawn in its own place.
    QStyleOptionViewItem back(cell);
    // Left set, this feature would make the style draw a second box at its own place.
    back.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &back, painter, cell.widget);
    // A cell without a check state gets its background only.
    if (!(cell.features & QStyleOptionViewItem::HasCheckIndicator))
        return;
    QStyleOptionViewItem box(cell);
    box.rect = boxRect(cell);
    box.state &= ~QStyle::State_HasFocus;
    box.state |= cell.checkState == Qt::Checked         ? QStyle::State_On
                 : cell.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                           : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, cell.widget);
}

bool CheckCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // Returning false leaves the event unhandled, so a disabled or uncheckable cell never changes
    // here.
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
        return false;
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid())
        return false;
    switch (event->type()) {
    // A double-click brings two releases and so toggles the box twice.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        if (mouse->button() != Qt::LeftButton || !boxRect(cell).contains(mouse->position().toPoint()))
            return false;
        // Press and double-click on the box are taken so that the release alone ticks it.
        if (event->type() != QEvent::MouseButtonRelease)
            return true;
        break;
    }
    case QEvent::KeyPress: {
        // Keys need no position test, as they act on the cell as a whole.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // A partially checked box counts as not checked and becomes checked.
    const bool checked = static_cast<Qt::CheckState>(state.toInt()) == Qt::Checked;
    // The model has the last word: if it refuses the value, the event counts as unhandled.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace widgets
