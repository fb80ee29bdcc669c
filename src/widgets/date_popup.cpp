#include "widgets/date_popup.h"

#include "platform/clock.h"
#include "widgets/control_tags.h"
#include "widgets/held_keys.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace widgets {

namespace {

// F4 or Alt+Down in the date box opens its calendar, as the "..." button does: the button takes
// no focus, and a player without a mouse chooses the day with the keys.
class DateBoxKeys : public QObject {
public:
    DateBoxKeys(QToolButton* button, QLineEdit* box) : QObject(box), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if ((k->key() == Qt::Key_F4 && mods == Qt::NoModifier) || (k->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
                if (button_->isEnabled() && button_->isVisible())
                    button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* button_;
};

} // namespace

void showDatePopup(QWidget* anchor, QLineEdit* box, std::function<void()> chosen)
{
    auto* calendar = new QCalendarWidget(anchor);
    calendar->setObjectName(QStringLiteral("cal") + box->objectName().mid(3));
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setGridVisible(true);
    // Month and day names follow the program's language, not the desktop's.
    calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    calendar->setFirstDayOfWeek(Qt::Monday);
    const QDate d = QDate::fromString(box->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    calendar->setSelectedDate(d.isValid() ? d : platform::today());
    // A click on a day, or Return on the day the arrow keys moved to (and a double click): the
    // day is taken once, however many of these came.
    auto taken = std::make_shared<bool>(false);
    const auto take = [box, calendar, chosen, taken](QDate day) {
        if (*taken)
            return;
        *taken = true;
        box->setText(day.toString(QStringLiteral("dd.MM.yyyy")));
        calendar->close();
        // What the day leads to (a box that corrects it) runs once the calendar's click has
        // ended: a modal box run inside it would have the closed calendar deleted under it.
        // Keys typed meanwhile were typed before its box: they wait until it has run, and go
        // back as keys held around a box do, into a field only.
        if (chosen) {
            // A box asked meanwhile (a note found, a refusal told) is answered first.
            auto typedAhead = std::make_shared<KeysHeldForWindow>(box->window());
            afterBoxes(box, [chosen, typedAhead]() mutable {
                chosen();
                typedAhead.reset();
            });
        }
    };
    QObject::connect(calendar, &QCalendarWidget::clicked, box, take);
    QObject::connect(calendar, &QCalendarWidget::activated, box, take);
    calendar->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    calendar->show();
    // The keys go to the days at once: the arrows move the day, Return takes it, Escape closes.
    calendar->setFocus(Qt::PopupFocusReason);
}

QToolButton* dateButton(QLineEdit* box, QWidget* parent, std::function<void()> chosen)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(box->objectName() + QStringLiteral("Kalender"));
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    setTag(button, tag(box));
    QObject::connect(button, &QToolButton::clicked, box,
                     [button, box, chosen] { showDatePopup(button, box, chosen); });
    box->installEventFilter(new DateBoxKeys(button, box));
    return button;
}

} // namespace widgets
