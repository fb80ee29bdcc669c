#include "widgets/date_popup.h"

#include "platform/clock.h"
#include "widgets/control_tags.h"
#include "widgets/held_keys.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace widgets {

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
    QObject::connect(calendar, &QCalendarWidget::clicked, box, [box, calendar, chosen](QDate day) {
        box->setText(day.toString(QStringLiteral("dd.MM.yyyy")));
        calendar->close();
        // What the day leads to (a box that corrects it) runs once the calendar's click has
        // ended: a modal box run inside it would have the closed calendar deleted under it.
        // Keys typed meanwhile were typed before its box: they wait until it has run, and go
        // back as keys held around a box do, into a field only.
        if (chosen) {
            auto typedAhead = std::make_shared<KeysHeldForWindow>(box->window());
            QMetaObject::invokeMethod(
                box,
                [chosen, typedAhead]() mutable {
                    chosen();
                    typedAhead.reset();
                },
                Qt::QueuedConnection);
        }
    });
    calendar->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    calendar->show();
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
    return button;
}

} // namespace widgets
