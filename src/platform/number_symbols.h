#pragma once
// The number symbols. The program formats and reads numbers with the symbols of its own
// process; the start-up switch and the restore at exit change only these, never the
// user's system settings.
#include <QString>

namespace platform {

struct NumberSymbols {
    QString decimal;   // e.g. ","
    QString thousands; // e.g. "."; empty when numbers are not grouped
    bool operator==(const NumberSymbols&) const = default;
};

// The symbols of the user's system locale (what the program finds before it switches).
NumberSymbols systemNumberSymbols();

// The symbols in force in this process; the system's until they are set.
NumberSymbols processNumberSymbols();

// Sets the process symbols; false (and nothing changed) when the switch is refused,
// which only happens when a test asks for it.
bool setProcessNumberSymbols(const QString& decimal, const QString& thousands);

// Test hooks: pretend the system locale has other symbols (empty decimal = the real
// ones again), and make every switch fail.
void setSystemNumberSymbolsForTest(const NumberSymbols& symbols);
void setNumberSymbolSwitchFailsForTest(bool fails);

} // namespace platform
