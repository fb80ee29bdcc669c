#include "widgets/text_box.h"

#include <algorithm>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QValidator>

namespace widgets {

namespace {
TextBoxDefaults& programDefaults()
{
    static TextBoxDefaults d;
    return d;
}

std::optional<double> parseNumber(const QString& text)
{
    if (const auto& parse = programDefaults().parse)
        return parse(text);
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A number box refuses a change that would put a letter into it; everything else stays
// acceptable, so that leaving the box still runs its number rules.
class NoLetters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (c.isLetter())
                return Invalid;
        return Acceptable;
    }
};

QString formatNumber(double v, const QString& pattern)
{
    if (const auto& format = programDefaults().format)
        return format(v, pattern);
    return QString::number(v, 'g', 15);
}
} // namespace

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent), focusColor_(programDefaults().focusColor),
      autoSelectClick_(programDefaults().autoSelectClick), dateFormat_(programDefaults().dateFormat)
{
}

void TextBox::setDefaults(const TextBoxDefaults& defaults)
{
    programDefaults() = defaults;
}

const TextBoxDefaults& TextBox::defaults()
{
    return programDefaults();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The press has placed the cursor already; the click that brought the focus selects all.
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        if (!hasSelectedText())
            selectAll();
    }
}

void TextBox::setUnitText(const QString& unit)
{
    const int width = unit.isEmpty() ? 0 : fontMetrics().horizontalAdvance(unit) + 6;
    // The unit shown already stays: margins set again, even the same, lay the box's window out
    // anew and repaint it (the list header shows its units at every save check).
    if (unit == unit_ && textMargins() == QMargins(0, 0, width, 0))
        return;
    unit_ = unit;
    setTextMargins(0, 0, width, 0);
    update();
}

int TextBox::widthFor(const QString& text, const QString& unit) const
{
    const QFontMetrics fm = fontMetrics();
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    // The line edit's own margin of 2 px and the cursor's pixel on either side of the text.
    return fm.horizontalAdvance(text) + (unit.isEmpty() ? 0 : fm.horizontalAdvance(unit) + 6) + 2 * (frame + 2) + 2;
}

void TextBox::fitNumbersUpTo(qint64 largest)
{
    const QString digits(QString::number(std::max<qint64>(largest, 0)).size(), u'0');
    setMinimumWidth(widthFor(digits, unit_));
}

void TextBox::setNumberFormat(const QString& pattern)
{
    format_ = pattern;
    refuseLetters();
}

void TextBox::setLimits(std::optional<double> minimum, std::optional<double> maximum)
{
    min_ = minimum;
    max_ = maximum;
    refuseLetters();
}

void TextBox::refuseLetters()
{
    // A window's own, stricter validator stays.
    if (isNumberBox() && !validator())
        setValidator(new NoLetters(this));
}

double TextBox::value() const
{
    return parseNumber(text()).value_or(0.0);
}

void TextBox::setValue(double v)
{
    setText(formatNumber(v, format_));
}

void TextBox::applyNumberRules()
{
    if (format_.isEmpty() && !min_ && !max_)
        return;
    const std::optional<double> parsed = parseNumber(text());
    if (!parsed)
        return;
    double v = *parsed;
    if (min_ && v < *min_)
        v = *min_;
    if (max_ && v > *max_)
        v = *max_;
    if (v != *parsed || !format_.isEmpty())
        setValue(v);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    selectOnRelease_ = autoSelectClick_ && event->reason() == Qt::MouseFocusReason;
    normalPalette_ = palette();
    if (focusColor_.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, focusColor_);
        setPalette(pal);
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    selectOnRelease_ = false;
    if (focusColor_.isValid())
        setPalette(normalPalette_);
    applyNumberRules();
    QLineEdit::focusOutEvent(event);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (unit_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::PlaceholderText));
    p.drawText(rect().adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, unit_);
}

} // namespace widgets
