/*
 * Builds the seven sunken panels of the status bar and keeps the date and the time in panels 6 and
 * 7 current. The constructor fills panels_ first, then writes the clock once and starts a
 * one-second timer that runs updateClock again and again. The labels are permanent widgets, so a
 * temporary message of QStatusBar does not cover them; panel() hands them out by number.
 */
#include "shell/main_status_bar.h"

#include "platform/clock.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace shell {

namespace {

constexpr int kStatusPanel = 2;

// As wide as its text, never narrower than its width: a status of the data service
// ("Fehler beim Verbindungsaufbau!") reads whole; the hint panel beside it gives the room.
class WideningPanel : public QLabel {
public:
    WideningPanel(int least, QWidget* parent) : QLabel(parent), least_(least) {}
    QSize sizeHint() const override { return wide(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return wide(QLabel::minimumSizeHint()); }

private:
    // Raises the width and leaves the height: with a least width of 12, a text needing 150 pixels
    // gets 150 and an empty one still gets 12.
    QSize wide(QSize s) const { return {std::max(s.width(), least_), s.height()}; }
    int least_;
};

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    // Entry 0 is a filler so that the index is the panel number; -1 marks the stretching panel 3,
    // the rest are pixels.
    static const int widths[8] = {0, 12, 130, -1, 180, 12, 80, 50};
    for (int i = 1; i <= 7; ++i) {
        QLabel* l = i == kStatusPanel ? new WideningPanel(widths[i], this) : new QLabel(this);
        l->setObjectName(QStringLiteral("StatusBar1_Panel") + QString::number(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (i == kStatusPanel)
            l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        else if (widths[i] > 0)
            l->setFixedWidth(widths[i]);
        else // takes the room the others leave, whatever its hint's length
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        addPermanentWidget(l, widths[i] > 0 ? 0 : 1);
        panels_[i] = l;
    }
    panels_[3]->setToolTip(QStringLiteral("Kurzbeschreibung der Programm-Funktion"));
    panels_[6]->setToolTip(QStringLiteral("Datum"));
    panels_[7]->setToolTip(QStringLiteral("Uhrzeit"));
    // Writes into panels 6 and 7, so it must follow the loop; without it both would stay blank
    // until the first tick.
    updateClock();
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("tmrUhr"));
    connect(clock, &QTimer::timeout, this, &MainStatusBar::updateClock);
    clock->start(1000);
}

QLabel* MainStatusBar::panel(int iPanel) const
{
    return iPanel >= 1 && iPanel <= 7 ? panels_[iPanel] : nullptr;
}

void MainStatusBar::updateClock()
{
    // One reading serves both panels, so date and time belong to the same moment even at midnight.
    const QDateTime t = platform::now();
    panels_[6]->setText(t.date().toString(QStringLiteral("dd.MM.yyyy")));
    panels_[7]->setText(t.time().toString(QStringLiteral("hh:mm")));
}

} // namespace shell
