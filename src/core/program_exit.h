#pragma once
// The single-instance rule and the one exit routine of the program.

#include <QString>

namespace core {
// The program file's name: it names the settings file and the instance lock.
inline const QString kProgramName = QStringLiteral("KelvoraIII");
} // namespace core

// Single-instance rule. Returns true when this instance may run.
bool checkSingleInstance();
// Takes the instance lock without a question: false when a running instance holds it, or when
// the lock file cannot be read (and so not taken) while no running program holds it.
bool takeInstanceLock();
// The lock file that the latest takeInstanceLock could not read while no running program held
// it (a start with sudo leaves one owned by root): told with its path, its cause and the way
// out; false when there was none.
bool tellUnreadableInstanceLock();
// Releases the instance lock (exit routine, tests).
void releaseInstanceLock();

// The exit routine. Restores the number symbols, deletes the temporary list files of the
// loaded bet type's tips folder, unloads every window and ends the process at once.
// It does not return, except when a test has replaced the process end.
void API_Programm_Beenden();

// The part of the exit routine that runs before the process ends (tests call it directly).
void cleanUpOnExit();

// Seam for tests: replaces the final process end (default: end the process at once).
// nullptr restores the default.
using ProgramExitFunction = void (*)();
void setProgramExitFunction(ProgramExitFunction pfEnde);
