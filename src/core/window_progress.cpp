/*
 * Drives a window's progress bar and hint label during a long run. Both are looked up once and
 * held by guarded pointers, so calls for a control that is missing or destroyed do nothing.
 * cancelRequested sees a click only after processEvents has let the button's handler run.
 */
#include "core/window_progress.h"

#include "widgets/palette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace core {

WindowProgress::WindowProgress(QWidget* window, const bool* cancelFlag, const QString& hintName)
    : bar_(window ? window->findChild<QProgressBar*>(QStringLiteral("progBar")) : nullptr),
      hint_(window ? window->findChild<QLabel*>(hintName) : nullptr),
      cancelFlag_(cancelFlag)
{
}

void WindowProgress::setBarVisible(bool visible)
{
    if (bar_)
        bar_->setVisible(visible);
}

void WindowProgress::setRange(int maximum)
{
    if (bar_)
        bar_->setRange(0, qMax(0, maximum));
}

void WindowProgress::setValue(int value)
{
    // QProgressBar ignores a value outside its range, so it is bounded: 120 of 100 shows 100.
    if (bar_)
        bar_->setValue(qBound(bar_->minimum(), value, bar_->maximum()));
}

void WindowProgress::setHint(const QString& text)
{
    if (hint_) {
        hint_->setText(text);
        // Paints now, as a busy run may not return to the event loop soon.
        hint_->repaint();
    }
}

void WindowProgress::setHintColoured(const QString& text, int colour)
{
    // Colour first, because setHint repaints at once.
    setHintColour(colour);
    setHint(text);
}

void WindowProgress::setHintColour(int colour)
{
    if (hint_) {
        QPalette p = hint_->palette();
        p.setColor(QPalette::WindowText, widgets::windowsColour(unsigned(colour)));
        hint_->setPalette(p);
    }
}

void WindowProgress::setHintVisible(bool visible)
{
    if (hint_)
        hint_->setVisible(visible);
}

bool WindowProgress::cancelRequested() const
{
    return cancelFlag_ && *cancelFlag_;
}

void WindowProgress::processEvents()
{
    QCoreApplication::processEvents();
}

} // namespace core
