#pragma once
// What the program wires together at start-up: the seams that lower layers declare and
// higher layers fill, the stages of the filter pipeline and the windows of the menu.
// Registered here explicitly, because a registration that sits in an otherwise unreferenced
// file of a static library would be dropped by the linker.

namespace app {

void wireProgram();

// Every subsystem's program-wide state back to its start values (tests, a new start).
void resetProgramState();

} // namespace app
