#include "platform/number_symbols.h"

#include <QLocale>

#include <optional>

namespace platform {

namespace {

// The system's symbols as a test sets them, the ones this process switched to, and a
// switch a test makes fail.
struct SymbolSettings {
    std::optional<NumberSymbols> systemOverride;
    std::optional<NumberSymbols> process;
    bool switchFails = false;
};
constinit SymbolSettings g_symbols;

} // namespace

NumberSymbols systemNumberSymbols()
{
    if (g_symbols.systemOverride)
        return *g_symbols.systemOverride;
    const QLocale locale = QLocale::system();
    NumberSymbols symbols{locale.decimalPoint(), locale.groupSeparator()};
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        symbols.thousands.clear();
    return symbols;
}

NumberSymbols processNumberSymbols()
{
    return g_symbols.process ? *g_symbols.process : systemNumberSymbols();
}

bool setProcessNumberSymbols(const QString& decimal, const QString& thousands)
{
    if (g_symbols.switchFails)
        return false;
    g_symbols.process = NumberSymbols{decimal, thousands};
    return true;
}

void setSystemNumberSymbolsForTest(const NumberSymbols& symbols)
{
    if (symbols.decimal.isEmpty())
        g_symbols.systemOverride.reset();
    else
        g_symbols.systemOverride = symbols;
    g_symbols.process.reset();
}

void setNumberSymbolSwitchFailsForTest(bool fails)
{
    g_symbols.switchFails = fails;
}

} // namespace platform
