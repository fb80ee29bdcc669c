#include "widgets/cell_input_delegate.h"

#include "widgets/data_grid.h"

#include <QLineEdit>

namespace widgets {

CellInputDelegate::CellInputDelegate(const QString& inputMask, int maxLength, QObject* parent)
    : QStyledItemDelegate(parent), mask_(inputMask), maxLength_(maxLength)
{
}

QWidget* CellInputDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (!mask_.isEmpty())
            line->setInputMask(mask_);
        if (maxLength_ > 0)
            line->setMaxLength(maxLength_);
    }
    return editor;
}

void CellInputDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && !mask_.isEmpty())
        model->setData(index, line->displayText(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

void DataGrid::setColumnInput(const ColumnKey& key, const QString& inputMask, int maxLength)
{
    const int column = columnNumber(key);
    if (column == 0)
        return;
    auto* before = qobject_cast<CellInputDelegate*>(itemDelegateForColumn(column - 1));
    setItemDelegateForColumn(column - 1, inputMask.isEmpty() && maxLength <= 0 ? nullptr
                                                                              : new CellInputDelegate(inputMask, maxLength, this));
    delete before;
}

} // namespace widgets
