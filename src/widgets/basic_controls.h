#pragma once
// The plain controls of the window layouts. They are the Qt controls under the names the
// layouts use; hint tags and tooltips work on them like on every control.
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace widgets {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr)
        : QRadioButton(caption, parent) {}
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = QString(), QWidget* parent = nullptr) : QCheckBox(caption, parent) {}
    // The stored form of the state: 1 ticked, 0 not.
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption = QString(), QWidget* parent = nullptr) : QGroupBox(caption, parent) {}
};

// A button that may be as narrow as its caption (or the longest caption it gets): the style's
// least button width is far more than a number or a short word needs.
inline void fitButtonToText(QPushButton* b, const QString& longest = QString())
{
    const int margin = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(longest.isEmpty() ? b->text() : longest) + margin + 4);
}

// A button that deletes or overwrites never takes Return: neither as the window's default nor
// after it had the focus (Qt keeps the last focused button as the default). It is pressed by a
// click or the space bar only.
inline void neverDefault(QPushButton* b)
{
    b->setAutoDefault(false);
    b->setDefault(false);
}

// A control that may give up height down to its text's line where its panel is short of room;
// with room to spare it keeps the height the style asks for.
inline void shrinkToTextHeight(QWidget* w)
{
    w->setMinimumHeight(w->fontMetrics().height() + 4);
    QSizePolicy policy = w->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Maximum);
    w->setSizePolicy(policy);
}

// Progress bar of a long run (named "progBar" in the windows); shows no percentage text.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) { setTextVisible(false); }
};

} // namespace widgets
