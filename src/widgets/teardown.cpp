/*
 * Mutes and unhooks the whole widget tree below an owner, grandchildren included.
 */
#include "widgets/teardown.h"

#include <QWidget>

namespace widgets {

void silenceChildren(QWidget* owner)
{
    for (QWidget* w : owner->findChildren<QWidget*>()) {
        w->blockSignals(true);
        w->removeEventFilter(owner);
    }
}

} // namespace widgets
