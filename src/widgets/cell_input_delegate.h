#pragma once
// The cell editor of a data-grid column with an input mask and a length limit, and the input
// rule of a column's kind.
#include "widgets/data_grid.h"

#include <QStyledItemDelegate>
#include <QValidator>

#include <optional>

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

// Lets through what is written with the characters of its column's kind and is acceptable only
// when it is a value of the kind within the field's length; what is not stays in the editor, to
// be refused whole when the edit ends. fixup() gives a value its stored form (a week "9"
// becomes "09"). No kind takes a control character (a tab or a line break would split the line
// of a table).
class CellKindValidator : public QValidator {
    Q_OBJECT
public:
    CellKindValidator(ColumnKind kind, QObject* parent);
    ColumnKind kind() const { return kind_; }
    // The most characters the field holds (0: no limit).
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int maxLength() const { return maxLength_; }
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    // The text stored for `typed`, nothing when the kind refuses it.
    std::optional<QString> storedValue(const QString& typed) const;
    // Why `typed` is refused when no value is stored for it: longer than the field, a date no
    // calendar has, a value still to be completed, or none of the kind.
    CellRefusal refusalOf(const QString& typed) const;
    // Whether `text` is, or may still become, a value of the kind (a paste that makes none is
    // refused as it is pasted).
    bool mayBecomeValue(const QString& text) const;
    // A date typed whole ("31.02.2021") that no calendar has: nothing more typed makes it one.
    bool impossibleDate(const QString& typed) const;

private:
    // Acceptable for a value of the kind, Intermediate for what may still become one, Invalid
    // for what never does (length aside).
    State shape(const QString& input) const;
    ColumnKind kind_;
    int maxLength_ = 0;
};

// Whether cells of the kind take a typed text under a rule (not Text or CheckBox).
bool hasInputRule(ColumnKind kind);

// The ISO weeks of a year (52 or 53).
int weeksOfYear(int year);

} // namespace widgets
