#include "widgets/cell_input_delegate.h"

#include "widgets/data_grid.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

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
    // Later: an editor of the column may be committing through it.
    if (before)
        before->deleteLater();
}

bool hasInputRule(ColumnKind kind) { return kind != ColumnKind::Text && kind != ColumnKind::CheckBox; }

CellKindValidator::CellKindValidator(ColumnKind kind, QObject* parent) : QValidator(parent), kind_(kind) {}

namespace {

// Characters no cell holds: control characters and the line and paragraph separators.
bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
               || c.category() == QChar::Separator_Paragraph;
    });
}

} // namespace

namespace {

// The characters a value of the kind is written with. What a cell takes as it is typed: a value
// shaped wrongly ("60" in a week, a third decimal) stays in the editor and is refused whole when
// the edit ends, rather than being cut to another value key by key.
bool writtenWith(ColumnKind kind, const QString& t)
{
    const auto all = [&t](auto allowed) { return std::all_of(t.begin(), t.end(), allowed); };
    switch (kind) {
    case ColumnKind::Date:
        return all([](QChar c) { return c.isDigit() || c == u'.'; });
    case ColumnKind::Time:
        return all([](QChar c) { return c.isDigit() || c == u':'; });
    case ColumnKind::Year:
    case ColumnKind::Week:
        return all([](QChar c) { return c.isDigit(); });
    case ColumnKind::Whole:
    case ColumnKind::Decimal:
    case ColumnKind::Amount:
    case ColumnKind::Money:
        return all([](QChar c) { return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'%' || c == u' '; });
    case ColumnKind::Text:
    case ColumnKind::CheckBox:
        break;
    }
    return true;
}

} // namespace

QValidator::State CellKindValidator::shape(const QString& input) const
{
    if (kind_ == ColumnKind::Text || kind_ == ColumnKind::CheckBox)
        return Acceptable;
    const QString t = input.trimmed();
    // A year or week left empty would make its line no week of the table.
    if (t.isEmpty())
        return kind_ == ColumnKind::Year || kind_ == ColumnKind::Week ? Intermediate : Acceptable;
    static const QRegularExpression datePrefix(QStringLiteral("^\\d{0,2}(\\.(\\d{0,2}(\\.\\d{0,4})?)?)?$"));
    static const QRegularExpression timePrefix(QStringLiteral("^\\d{0,2}(:(\\d{0,2}(:\\d{0,2})?)?)?$"));
    // German amounts: thousands points only between groups of three digits ("1.234,56"), a
    // last group still being typed ("1.2") takes no comma yet. A percentage keeps the sign it
    // is shown with ("34 %").
    static const QRegularExpression numberPrefix(QStringLiteral(
        "^-?(?:(?:\\d*|\\d{1,3}(?:\\.\\d{3})+)(?:,\\d{0,2})?(?: ?%)?|\\d{1,3}(?:\\.\\d{3})*\\.\\d{0,2})$"));
    static const QRegularExpression number(QStringLiteral("^-?(?:\\d+|\\d{1,3}(?:\\.\\d{3})+)?(?:,\\d{1,2})?(?: ?%)?$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    switch (kind_) {
    case ColumnKind::Date:
        if (!datePrefix.match(t).hasMatch())
            return Invalid;
        return QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).isValid() ? Acceptable : Intermediate;
    case ColumnKind::Time:
        if (!timePrefix.match(t).hasMatch())
            return Invalid;
        return QTime::fromString(t, QStringLiteral("HH:mm:ss")).isValid() || QTime::fromString(t, QStringLiteral("HH:mm")).isValid()
                   ? Acceptable
                   : Intermediate;
    case ColumnKind::Amount:
    case ColumnKind::Decimal:
    case ColumnKind::Money: {
        // A minus only where an amount may be negative, a percentage only in a decimal.
        if ((t.front() == u'-' && kind_ != ColumnKind::Amount) || (t.back() == u'%' && kind_ != ColumnKind::Decimal)
            || !numberPrefix.match(t).hasMatch())
            return Invalid;
        const bool complete = number.match(t).hasMatch() && std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
        return complete && (t.back().isDigit() || (t.back() == u'%' && t.front().isDigit())) ? Acceptable : Intermediate;
    }
    case ColumnKind::Whole:
        return digits.match(t).hasMatch() ? Acceptable : Invalid;
    case ColumnKind::Year:
        if (t.size() > 4 || !digits.match(t).hasMatch())
            return Invalid;
        return t.size() == 4 && t.front() != u'0' ? Acceptable : Intermediate;
    case ColumnKind::Week: {
        if (t.size() > 2 || !digits.match(t).hasMatch())
            return Invalid;
        const int week = t.toInt();
        if (week > 53)
            return Invalid;
        return week >= 1 ? Acceptable : Intermediate; // "0" may still become "05"
    }
    case ColumnKind::Text:
    case ColumnKind::CheckBox:
        break;
    }
    return Acceptable;
}

QValidator::State CellKindValidator::validate(QString& input, int&) const
{
    if (hasControlCharacter(input) || !writtenWith(kind_, input.trimmed()))
        return Invalid;
    if (maxLength_ > 0 && input.size() > maxLength_)
        return Intermediate; // refused whole when the edit ends
    return shape(input) == Acceptable ? Acceptable : Intermediate;
}

void CellKindValidator::fixup(QString& input) const
{
    if (kind_ != ColumnKind::Week)
        return;
    const QString t = input.trimmed();
    if (t.size() == 1 && t.front() >= u'1' && t.front() <= u'9')
        input = u'0' + t;
}

std::optional<QString> CellKindValidator::storedValue(const QString& typed) const
{
    QString text = typed;
    fixup(text);
    int pos = 0;
    if (validate(text, pos) != Acceptable)
        return std::nullopt;
    // A number keeps no blank around it; a text is kept as typed.
    return hasInputRule(kind_) ? text.trimmed() : text;
}

CellRefusal CellKindValidator::refusalOf(const QString& typed) const
{
    if (maxLength_ > 0 && typed.size() > maxLength_)
        return CellRefusal::TooLong;
    if (impossibleDate(typed))
        return CellRefusal::NoDate;
    QString text = typed;
    fixup(text);
    return shape(text) == Intermediate ? CellRefusal::Incomplete : CellRefusal::NoValue;
}

bool CellKindValidator::mayBecomeValue(const QString& text) const
{
    QString t = text;
    int pos = 0;
    if (validate(t, pos) == Invalid)
        return false;
    fixup(t);
    return shape(t) != Invalid;
}

bool CellKindValidator::impossibleDate(const QString& typed) const
{
    static const QRegularExpression whole(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    const QString t = typed.trimmed();
    return kind_ == ColumnKind::Date && whole.match(t).hasMatch() && !QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).isValid();
}

int weeksOfYear(int year)
{
    return QDate(year, 12, 28).weekNumber();
}

} // namespace widgets
