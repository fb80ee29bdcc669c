#include "systems/control_lock.h"

#include <QWidget>

namespace {
// The mark of a control this lock disabled.
constexpr const char* kLocked = "kvSystemLocked";
} // namespace

void SYSTEM_Steuerelemente_Sperren(QWidget* oForm, bool logSperren)
{
    if (!oForm)
        return;
    for (QWidget* w : oForm->findChildren<QWidget*>()) {
        if (logSperren && !w->testAttribute(Qt::WA_Disabled)) {
            w->setProperty(kLocked, true);
            w->setEnabled(false);
        } else if (!logSperren && w->property(kLocked).toBool()) {
            w->setProperty(kLocked, QVariant());
            w->setEnabled(true);
        }
    }
}
