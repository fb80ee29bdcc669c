#pragma once
// The rule of the program's defaults: a question whose answer deletes, empties or overwrites
// what was stored has the safe answer as its default, so that Return never destroys work.
#include <QString>

namespace kvtest {

// Why the default answer (`defaultButton`, a vb code) of a box of these texts and button
// codes destroys stored work; empty when it does not. A box asks about destroying when the
// sentence that asks speaks of deleting, emptying, overwriting or losing; the answer that destroys
// is "Ja" (or "OK") unless the text names "Nein" as the destroying one ("NEIN = überschreiben").
QString destructiveDefault(const QString& text, const QString& title, int buttons, int defaultButton);

// True when a window's button with this caption deletes or overwrites.
bool destroyingCaption(const QString& caption);

} // namespace kvtest
