#pragma once
// The text box of the window layouts: a line edit that changes its background while it
// has the focus, can hold a number with a format pattern and limits, and shows a unit
// text at its right end.
#include <QColor>
#include <QLineEdit>
#include <functional>
#include <optional>

namespace widgets {

// Program-wide defaults that every text box takes when it is created (set at start-up).
struct TextBoxDefaults {
    QColor focusColor = QColor(255, 255, 0);
    bool autoSelectClick = true; // a click that brings the focus selects the whole text
    QString dateFormat = QStringLiteral("dd.mm.yyyy");
    // The program's number notation: a number formatted with a pattern, and the number
    // of a text (none when it is no number). Unset: the C notation.
    std::function<QString(double value, const QString& pattern)> format;
    std::function<std::optional<double>(const QString& text)> parse;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    static void setDefaults(const TextBoxDefaults& defaults);
    static const TextBoxDefaults& defaults();

    void setAutoSelectClick(bool on) { autoSelectClick_ = on; }
    bool autoSelectClick() const { return autoSelectClick_; }
    QString dateFormat() const { return dateFormat_; }

    // Background while the box has the focus (invalid: no change).
    void setFocusColor(const QColor& color) { focusColor_ = color; }
    QColor focusColor() const { return focusColor_; }

    // Text shown right-aligned inside the box ("Sek.", "%"); not part of the text.
    void setUnitText(const QString& unit);
    QString unitText() const { return unit_; }
    // The least width that shows `text` and beside it the unit text `unit` whole.
    int widthFor(const QString& text, const QString& unit) const;
    // Never narrower than the whole numbers up to `largest` need beside the unit text: a box
    // that scrolls a number shows another number.
    void fitNumbersUpTo(qint64 largest);

    // Number pattern of the numbers module ("#,##0.00"); empty: plain text box. A box with a
    // pattern or limits is a number box: it takes no letters, neither typed nor pasted.
    void setNumberFormat(const QString& pattern);
    QString numberFormat() const { return format_; }

    // Limits of a number box; a number outside is set to the nearer limit when the box
    // is left.
    void setLimits(std::optional<double> minimum, std::optional<double> maximum);
    std::optional<double> minimum() const { return min_; }
    std::optional<double> maximum() const { return max_; }
    bool isNumberBox() const { return !format_.isEmpty() || min_ || max_; }

    // The number of the text in the notation in force (0 when it is none).
    double value() const;
    // Sets the number, formatted with the pattern.
    void setValue(double v);

    // Limits and pattern applied to the current text (the box runs it when it is left).
    void applyNumberRules();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refuseLetters();

    QColor focusColor_;
    bool autoSelectClick_ = true;
    bool selectOnRelease_ = false;
    QString dateFormat_;
    QPalette normalPalette_;
    QString unit_;
    QString format_;
    std::optional<double> min_;
    std::optional<double> max_;
};

} // namespace widgets
