#include "widgets/control_tags.h"

#include "widgets/window_opener.h"

#include <QAbstractItemView>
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

bool hasTag(const QObject* control)
{
    return control && control->property(kTagProperty).isValid();
}

QWidget* hintControl(QWidget* w)
{
    for (QWidget* c = w; c; c = c->parentWidget()) {
        if (hasTag(c)) {
            if (qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c))
                return nullptr;
            return c;
        }
        if (c->isWindow())
            break;
    }
    return nullptr;
}

namespace {

HintHandler& hintHandler()
{
    static HintHandler h;
    return h;
}

class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::FocusIn || type == QEvent::Enter) && watched->isWidgetType()) {
            // Grids show their hint under the mouse only, check boxes on the focus only.
            QWidget* control = hintControl(static_cast<QWidget*>(watched));
            const bool shows = control
                               && (type == QEvent::FocusIn ? !qobject_cast<QAbstractItemView*>(control)
                                                           : !qobject_cast<QCheckBox*>(control));
            if (shows && hintHandler())
                hintHandler()(tag(control));
        }
        return false;
    }
};

} // namespace

void installHintFilter()
{
    static HintFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HintFilter(qApp);
    qApp->installEventFilter(filter);
}

void setHintHandler(HintHandler handler)
{
    hintHandler() = std::move(handler);
}

} // namespace widgets
