#pragma once
// Destroying a widget deletes its children after the widget's own part is gone; a child that
// loses the focus on the way emits signals and passes events into handlers of the half-destroyed
// widget. Called first in such a widget's destructor.
class QWidget;

namespace widgets {

// Blocks the signals of every child of `owner` and takes `owner`'s event filter off them.
void silenceChildren(QWidget* owner);

} // namespace widgets
