/*
 * Disables the frames of a window for a long operation and later gives each its former state back.
 * Both directions share one record in filterState: locking fills it with names and states by
 * position, and releasing walks the frames in the same order to read it.
 */
#include "filters/frame_lock.h"

#include "core/message_box.h"
#include "filters/filter_state.h"
#include "widgets/basic_controls.h"

#include <QWidget>

namespace {

// The window's frames in a fixed order (the order of its widget tree), the same on both walks.
QList<widgets::Frame*> framesOf(QWidget* oForm)
{
    return oForm->findChildren<widgets::Frame*>();
}

} // namespace

void TIPP_Frames_Sperren(QWidget* oForm, QWidget* functionSwitch, const QString& sSperrKey, bool logSperren)
{
    if (!oForm)
        return;
    FrameLockRecord& lock = filterState.m_TIPP_tFrameSperre;
    if (logSperren) {
        // A second lock would record the disabled frames as their former state.
        if (!lock.sSperrKey.isEmpty())
            return;
        lock.iAnzahl = 0;
        for (widgets::Frame* f : framesOf(oForm)) {
            if (lock.iAnzahl >= FrameLockRecord::kMax)
                break;
            ++lock.iAnzahl;
            lock.sFrameName[lock.iAnzahl] = f->objectName();
            lock.iEnabled[lock.iAnzahl] = f->isEnabled();
            // The exempt frame is recorded too, so positions still match on release.
            if (f->objectName() != QLatin1String("frameTippErstellen"))
                f->setEnabled(false);
        }
        lock.sSperrKey = sSperrKey.toLower();
        if (functionSwitch)
            functionSwitch->setEnabled(false);
        return;
    }
    if (sSperrKey.toLower() != lock.sSperrKey)
        return;
    int i = 0;
    for (widgets::Frame* f : framesOf(oForm)) {
        // Frames beyond the recorded number were never disabled.
        if (++i > lock.iAnzahl)
            break;
        // A different name is reported, but the state is still restored by position.
        if (f->objectName() != lock.sFrameName[i])
            yvMsgBoxText(QStringLiteral("Programmierfehler: SPERRE-Frames ") + lock.sFrameName[i] + QLatin1Char(' ') + f->objectName());
        f->setEnabled(lock.iEnabled[i]);
        lock.sFrameName[i].clear();
        lock.iEnabled[i] = false;
    }
    lock.sSperrKey.clear();
    lock.iAnzahl = 0;
    if (functionSwitch)
        functionSwitch->setEnabled(true);
}
