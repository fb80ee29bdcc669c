#pragma once
// The program's settings of the control kit, made once at start-up: the text boxes'
// focus colour, click selection, date format and German numbers, and the status-bar hints.

namespace core {

void installKitDefaults();

} // namespace core
