#pragma once
// The plain controls of the window layouts. They are the Qt controls under the names the
// layouts use; hint tags and tooltips work on them like on every control.
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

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

// Progress bar of a long run (named "progBar" in the windows); shows no percentage text.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) { setTextVisible(false); }
};

} // namespace widgets
