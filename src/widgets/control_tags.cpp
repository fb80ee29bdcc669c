/*
 * Keeps a hint text on widgets as a dynamic property and passes it to one handler when a widget
 * gets the focus or the mouse. Tags are set directly or derived in one pass over a window from
 * button texts, neighbouring labels and group box titles. At run time the application's event
 * filter goes from the widget that got the event up to the nearest tagged one, asks that one's
 * focus and hover properties, and calls the handler with the whole tag, level included. Filter and
 * handler share one static record and can be set in either order; without both, nothing is shown.
 */
#include "widgets/control_tags.h"

#include "widgets/window_opener.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace widgets {

void setTag(QWidget* control, const QString& text)
{
    if (control)
        control->setProperty(kTagProperty, text);
}

QString tag(const QObject* control)
{
    return control ? control->property(kTagProperty).toString() : QString();
}

// A tag set to an empty text still counts: it keeps captions from replacing it and ends the search
// through the parents.
bool hasTag(const QObject* control)
{
    return control && control->property(kTagProperty).isValid();
}

QWidget* hintControl(QWidget* w)
{
    for (QWidget* c = w; c; c = c->parentWidget()) {
        if (hasTag(c)) {
            // A tagged label or group box ends the search too, so a tagged parent further out does
            // not answer for it.
            if (qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c))
                return nullptr;
            return c;
        }
        // Tested after the tag, so the window's own tag can still be the answer.
        if (c->isWindow())
            break;
    }
    return nullptr;
}

namespace {

// A doubled ampersand is parked as \x01 while the single shortcut marks are removed: "Save &&
// &Close" becomes "Save & Close". Line breaks and runs of spaces shrink to one space.
QString visibleText(const QString& caption)
{
    QString s = caption;
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s.simplified();
}

QString labelText(QLayoutItem* item)
{
    const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? visibleText(label->text()) : QString();
}

// The layout that holds w directly, and w's index in it.
QLayout* layoutHolding(QLayout* layout, const QWidget* w, int& index)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) {
            index = i;
            return layout;
        }
        // Widget and spacer items have no layout, so the null check above ends the recursion for
        // them; index is written only on a hit.
        if (QLayout* inner = layoutHolding(item->layout(), w, index))
            return inner;
    }
    return nullptr;
}

bool isInput(QLayoutItem* item)
{
    QWidget* w = item ? item->widget() : nullptr;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
           || qobject_cast<QAbstractItemView*>(w);
}

// The labels left and right of w in its layout; a label on the left that follows another
// control is that control's unit, not w's caption.
std::pair<QString, QString> labelsBeside(const QWidget* w)
{
    int index = -1;
    QLayout* layout = w->parentWidget() ? layoutHolding(w->parentWidget()->layout(), w, index) : nullptr;
    if (!layout)
        return {};
    QLayoutItem *left = nullptr, *beforeLeft = nullptr, *right = nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
        beforeLeft = column > 1 ? grid->itemAtPosition(row, column - 2) : nullptr;
        // Counts from the far edge of w: in column 1 with a span of 2, the label is looked for in
        // column 3.
        right = grid->itemAtPosition(row, column + columnSpan);
    } else {
        // An index outside the layout gives a null item, which reads as no label and no input.
        left = layout->itemAt(index - 1);
        beforeLeft = layout->itemAt(index - 2);
        right = layout->itemAt(index + 1);
    }
    // In a row "Width", edit, "mm", edit, the second edit finds "mm" on its left and an input
    // before that, so "mm" is dropped.
    return {isInput(beforeLeft) ? QString() : labelText(left), labelText(right)};
}

// The caption of an option's row (the first label before it in its layout) or group.
QString groupCaption(const QWidget* option)
{
    // Takes the first label, not the nearest, so that all options of one row share the caption at
    // its start.
    int index = -1;
    if (QLayout* layout = option->parentWidget() ? layoutHolding(option->parentWidget()->layout(), option, index) : nullptr)
        for (int i = 0; i < index; ++i)
            if (const QString s = labelText(layout->itemAt(i)); !s.isEmpty())
                return s;
    for (const QWidget* p = option->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(p); box && !box->title().isEmpty())
            return visibleText(box->title());
    return QString();
}

QString derivedHint(QWidget* c)
{
    const auto join = [](const QString& a, const QString& b) { return (a + QLatin1Char(' ') + b).trimmed(); };
    // Must come before the general button case, since a radio button is a QAbstractButton as well
    // and would lose its group caption.
    if (auto* option = qobject_cast<QRadioButton*>(c)) {
        const QString group = groupCaption(option);
        const QString own = visibleText(option->text());
        if (group.isEmpty())
            return own;
        // A caption "Sort by:" with the option "Name" gives "Sort by: Name"; without its colon the
        // caption gives the same text.
        return group.endsWith(QLatin1Char(':')) ? join(group, own) : group + QStringLiteral(": ") + own;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(c); button && !visibleText(button->text()).isEmpty())
        return visibleText(button->text());
    // A button gets here only without visible text, for instance with just an icon, and is then
    // described by its labels like a field.
    if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)
        || qobject_cast<QAbstractItemView*>(c)) {
        const auto [left, right] = labelsBeside(c);
        return join(left, right);
    }
    return QString();
}

class HintFilter;

// Where hints go, and the filter on the application that shows them.
struct Hints {
    HintHandler handler;
    HintFilter* filter = nullptr;
};

Hints& hints()
{
    // Created at the first call, so a handler may be set before the filter is installed.
    static Hints h;
    return h;
}

HintHandler& hintHandler() { return hints().handler; }

class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Leaving a control is not reported, and a control without a hint causes no call, so the
    // handler never hears from here that a hint should go.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::FocusIn || type == QEvent::Enter) && watched->isWidgetType()) {
            // Grids show their hint under the mouse only, check boxes on the focus only, unless
            // the control says otherwise.
            QWidget* control = hintControl(static_cast<QWidget*>(watched));
            // Reads the properties of the tagged control, not of the inner part that got the
            // event. It dereferences control, so the null test in shows has to stay in front.
            const auto says = [control](const char* property, bool otherwise) {
                const QVariant v = control->property(property);
                return v.isValid() ? v.toBool() : otherwise;
            };
            const bool shows = control
                               && (type == QEvent::FocusIn ? says(kHintOnFocusProperty, !qobject_cast<QAbstractItemView*>(control))
                                                           : says(kHintOnHoverProperty, !qobject_cast<QCheckBox*>(control)));
            if (shows && hintHandler())
                hintHandler()(tag(control));
        }
        // The event is only observed; returning true would keep it from its widget.
        return false;
    }
};

} // namespace

void tagControlsFromCaptions(QWidget* window)
{
    if (!window)
        return;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (hasTag(c) || qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c))
            continue;
        bool inner = false;   // the parts of a list box, grid or spin box show their owner's hint
        for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
            inner = inner || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p)
                    || qobject_cast<QAbstractSpinBox*>(p);
        // Child dialogs are windows of their own and are left out; window itself must be a real
        // window, or no control matches.
        if (inner || c->window() != window)
            continue;
        // A derived tag is a tag like any other afterwards: a second call keeps it even if the
        // caption has changed.
        if (const QString hint = derivedHint(c); !hint.isEmpty())
            setTag(c, QStringLiteral("0,") + hint);
    }
}

void showCheckBoxHintsOnHover(QWidget* window)
{
    // Reaches only the check boxes that exist at the call; ones added later keep the default.
    if (window)
        for (QCheckBox* c : window->findChildren<QCheckBox*>())
            c->setProperty(kHintOnHoverProperty, true);
}

void installHintFilter()
{
    // A reference to the shared pointer, so the assignment below is what makes later calls return
    // early. A call before the application object exists leaves it null, and a later call can
    // still install.
    HintFilter*& filter = hints().filter;
    if (filter || !qApp)
        return;
    filter = new HintFilter(qApp);
    qApp->installEventFilter(filter);
}

void setHintHandler(HintHandler handler)
{
    // An empty handler turns the hints off, as the filter tests it before each call.
    hintHandler() = std::move(handler);
}

} // namespace widgets
