#pragma once
// The cell editor of a data-grid column with an input mask and a length limit.
#include <QStyledItemDelegate>

namespace widgets {

class CellInputDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CellInputDelegate(const QString& inputMask, int maxLength, QObject* parent);

    QString inputMask() const { return mask_; }
    int maxLength() const { return maxLength_; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A masked editor hands over its text as shown, blanks included, so that a place left
    // empty (" :3") can be told from a missing one.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QString mask_;
    int maxLength_;
};

} // namespace widgets
